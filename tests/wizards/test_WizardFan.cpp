/*
 * Drives the fan wizard through the main window's command on new RO100 and titan documents and
 * checks what it shows and what it writes back. Each test makes a document, sets the controls that
 * matter, acts in the wizard inside a callback while it is open, and then looks at the document
 * and the message boxes. The current slider is turned into the overload level, slider 33 of the
 * document, with a factor of 1.2: RO100 holds it in hundredths of an ampere, titan in tenths of a
 * percent of the rated current. Pressing Next twice reaches the summary, where Finish is enabled.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "WizardFixture.h"

namespace orvane::wizardtest {
namespace {

using wizards::WizardFan;

// ---------------------------------------------------------------- opening

struct Opening {
    const char *what;
    bool titan;
    const char *size; // RO100 model size
    int b12;          // -1: as the new document has it
    // Hundredths of an ampere. For the 2.5 A RO100 the range is 50 to 120 percent of the rated
    // current, 125 to 300; for the 22 A titan it is 20 to 120 percent, 440 to 2640.
    int min, max, value;
    // The read-out drops trailing zeros, so 500 shows as 5 and 2200 as 22.
    const char *readOut;
};

TEST_F(WizardTest, FanOpensWithTheDocumentsRangeAndOverloadLevel)
{
    // RO100 opens at B12 divided by 1.2: 600 gives 500, and 140 gives about 117, which is raised
    // to the minimum of 125. Titan opens at B012 percent of the rated current without that
    // division: 1090 is 109.0 percent, and 22 A x 1.09 is 23.98 A.
    const Opening cases[] = {
        {"RO100 2.5 A, new", false, "0.7", -1, 125, 300, 208, "2.08"},
        {"RO100 5.5 A, B12 600", false, "2.2", 600, 275, 660, 500, "5"},
        {"RO100 B12 below 1.2 x minimum opens at the minimum", false, "0.7", 140, 125, 300, 125, "1.25"},
        {"titan 22 A, new", true, "", -1, 440, 2640, 2200, "22"},
        {"titan B012 1090", true, "", 1090, 440, 2640, 2398, "23.98"},
    };
    for (const Opening &c : cases) {
        SCOPED_TRACE(c.what);
        SetupDocument &doc = c.titan ? titan() : ro100(c.size);
        if (c.b12 >= 0)
            slider(doc, 33).setValue(c.b12);
        // The checks run inside the callback, so a wizard that never opened would pass them all;
        // this flag catches that.
        bool shown = false;
        withFan([&](WizardFan &w) {
            shown = true;
            EXPECT_EQ(w.AmpScroll.Min(), c.min);
            EXPECT_EQ(w.AmpScroll.Max(), c.max);
            EXPECT_EQ(w.AmpScroll.Value(), c.value);
            EXPECT_EQ(w.FLCinAmps.Text(), c.readOut);
            EXPECT_EQ(w.shownPage(), 0);
            EXPECT_EQ(w.PageText.Text(), "0");
            EXPECT_FALSE(w.FinishBut.Enabled());
            // The wizard offers the same voltages as the document's own list, with the same one
            // chosen.
            EXPECT_EQ(w.ComboVoltage.items(), list(doc, "Combo7").items());
            EXPECT_EQ(w.ComboVoltage.Text(), list(doc, "Combo7").Text());
            w.CancelBut.userClick();
        });
        EXPECT_TRUE(shown);
        discard(doc);
    }
}

TEST_F(WizardTest, FanReadOutUsesAPointWhateverTheLocale)
{
    // Holds the default locale from before the change. The default is shared by the whole process,
    // so it is put back at the end for the tests that follow.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ro100("2.2");
    withFan([](WizardFan &w) {
        // A German locale would write 6,25 here. Both values lie within the 275 to 660 range of
        // this 5.5 A model.
        w.AmpScroll.userScroll(625);
        EXPECT_EQ(w.FLCinAmps.Text(), "6.25");
        w.AmpScroll.userScroll(630);
        EXPECT_EQ(w.FLCinAmps.Text(), "6.3");
        w.CancelBut.userClick();
    });
    QLocale::setDefault(before);
}

// ---------------------------------------------------------------- summary and Finish

struct Finish {
    const char *what;
    bool titan;
    const char *size;
    int amps; // the slider, in hundredths of an ampere
    // The value as the summary shows it, with a leading space. The line therefore has two spaces
    // after the colon.
    const char *row46;
    // The raw position of slider 33 after Finish.
    int b12;
};

TEST_F(WizardTest, FanSummaryAndFinishFollowTheOverloadLevel)
{
    // RO100 rounds: 1234 x 1.2 = 1480.8 gives 1481. It is also capped: 260 x 1.2 = 312 becomes 300
    // on the 2.5 A model. Titan cuts off instead: 20 A x 1.2 / 22 A is 109.09 percent, stored as
    // 1090, and the slider's maximum would give 144 percent but stops at 120.
    const Finish cases[] = {
        {"RO100 2.50 A", false, "0.7", 250, " 3", 300},
        {"RO100 2.60 A is capped at the maximum", false, "0.7", 260, " 3", 300},
        {"RO100 12.34 A rounds to the nearest", false, "7.5", 1234, " 14.81", 1481},
        {"titan 20.00 A", true, "", 2000, " 109.09", 1090},
        {"titan at the maximum gives 120 percent", true, "", 2640, " 120", 1200},
    };
    for (const Finish &c : cases) {
        SCOPED_TRACE(c.what);
        SetupDocument &doc = c.titan ? titan() : ro100(c.size);
        withFan([&](WizardFan &w) {
            w.AmpScroll.userScroll(c.amps);
            press(w.PageButton(1), 2);
            const auto summary = lines(w.ParaList);
            ASSERT_EQ(summary.size(), c.titan ? 11u : 9u);
            const std::string code = c.titan ? "B012" : "B12";
            EXPECT_EQ(summary[4], code + " " + doc.Tab1T(46).Caption() + ": " + c.row46);
            w.FinishBut.userClick();
        });
        EXPECT_EQ(slider(doc, 33).Value(), c.b12);
        discard(doc);
    }
}

TEST_F(WizardTest, FanSummaryLinesComeFromTheDocumentInItsLanguage)
{
    SetupDocument &doc = ro100("2.2");
    // Built from the document's captions before the wizard opens. The 5 A set below gives 6 A for
    // B12, and the lines stand in the order of their codes.
    auto expected = std::vector<std::string>{
        "A41 Torque Boost Method Selection: 01-Automatic",
        "A44 " + doc.Tab1T(22).Caption() + ": 1-Reduced Torque",
        "A82 " + doc.Tab1T(38).Caption() + ": " + list(doc, "Combo7").Text(),
        "B02 " + doc.Tab1T(54).Caption() + ": 5",
        "B12 Electronic Overload Setting in Amps:  6",
        "B13 " + doc.Tab1T(47).Caption() + ": 0-Reduced Torque",
        "B88 " + doc.Tab1T(65).Caption() + ": 1-Restart at Motor Speed",
        "F02 Acceleration Ramp in Seconds: 40",
        "F03 Deceleration Ramp in Seconds: 40",
    };
    withFan([&](WizardFan &w) {
        w.AmpScroll.userScroll(500);
        press(w.PageButton(1), 2);
        EXPECT_EQ(lines(w.ParaList), expected);
        w.CancelBut.userClick();
    });

    // The German wizard over the English document shows the same lines.
    setGerman(true);
    // The callback runs only for a WizardFan2, so without this flag the German half could pass
    // unseen.
    bool shown = false;
    withWizard<wizards::WizardFan2>(&shell::frmMain::mnuFanLoad_Click, [&](wizards::WizardFan2 &w) {
        shown = true;
        EXPECT_EQ(w.Caption(), "Umrichter Makro-Assistent - Pumpe, Lüfter");
        w.AmpScroll.userScroll(500);
        press(w.PageButton(1), 2);
        EXPECT_EQ(lines(w.ParaList), expected);
        w.CancelBut.userClick();
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(env.modalHost.shown.back(), "WizardFan2");
}

TEST_F(WizardTest, FanTitanSummaryEndsWithTheResetRestartAndPhaseLoss)
{
    SetupDocument &doc = titan();
    withFan([&](WizardFan &w) {
        press(w.PageButton(1), 2);
        const auto summary = lines(w.ParaList);
        ASSERT_EQ(summary.size(), 11u);
        // The same slider 43 stands behind this line for both kinds, in tenths: titan shows 1 for
        // its 10, RO100 shows 5 for its 50.
        EXPECT_EQ(summary[3], "B002 " + doc.Tab1T(54).Caption() + ": 1");
        EXPECT_EQ(summary[9], "C103 " + doc.Tab1T(273).Caption() + ": " + list(doc, "Combo78").List(1));
        EXPECT_EQ(summary[10], "B006 " + doc.Tab1T(150).Caption() + ": 1-Valid");
        w.CancelBut.userClick();
    });
}

TEST_F(WizardTest, FanFinishWritesEachParameterAsAnEditInOrderThenReports)
{
    struct Case {
        bool titan;
        std::vector<std::string> writes;
    };
    const std::set<std::string> watched = {"VBoost",  "Combo5",  "Combo7",  "HScroll1",
                                           "Combo11", "Combo18", "Combo78", "Combo45"};
    for (const bool isTitan : {false, true}) {
        SCOPED_TRACE(isTitan ? "titan" : "RO100");
        SetupDocument &doc = isTitan ? titan() : ro100();
        // Start from values the wizard changes, so that every write shows.
        option(doc, "VBoost", 0).setValue(true);
        list(doc, "Combo5").setText(list(doc, "Combo5").List(0));
        list(doc, "Combo11").setText(list(doc, "Combo11").List(1));
        list(doc, "Combo18").setText(list(doc, "Combo18").List(0));
        slider(doc, 43).setValue(5);
        if (isTitan) {
            list(doc, "Combo78").setText(list(doc, "Combo78").List(0));
            list(doc, "Combo45").setText(list(doc, "Combo45").List(0));
        }
        // Reset after the edits above, so that the Yes checked later comes from Finish.
        doc.FileChange.setText("No");
        // An item other than the chosen one, so that picking it is a real change and its write
        // shows in the log.
        const int other = list(doc, "Combo7").ListIndex() == 0 ? 1 : 0;
        const std::string voltage = list(doc, "Combo7").List(other);

        // Attached only now, so the starting values set above are not recorded.
        WriteLog log(doc, watched);
        bool hiddenDuringBox = false;
        // Runs while the message box is open, the only moment at which the wizard can be seen to
        // be hidden but still loaded.
        env.messageBox.whileOpen = [&](const auto &) {
            auto *w = forms::Workspace::current().loadedInstance<WizardFan>();
            hiddenDuringBox = w && !w->Visible();
        };
        withFan([&](WizardFan &w) {
            press(w.PageButton(1));
            w.ComboVoltage.userPick(other);
            press(w.PageButton(1));
            w.FinishBut.userClick();
        });
        env.messageBox.whileOpen = nullptr;

        // The order is part of the check: a write that moves, is missing or is done twice makes
        // the lists differ.
        std::vector<std::string> expected = {"VBoost(1)", "Combo5=" + list(doc, "Combo5").List(1), "Combo7=" + voltage};
        if (isTitan) {
            expected.insert(expected.end(),
                            {"HScroll1(33)=1200", "Combo11=" + list(doc, "Combo11").List(0), "HScroll1(2)=-9601",
                             "HScroll1(3)=-9601", "HScroll1(43)=10", "Combo18=" + list(doc, "Combo18").List(1),
                             "Combo78=" + list(doc, "Combo78").List(1), "Combo45=" + list(doc, "Combo45").List(1)});
        } else {
            expected.insert(expected.end(),
                            {"Combo11=" + list(doc, "Combo11").List(0), "HScroll1(2)=400", "HScroll1(3)=400",
                             "HScroll1(43)=50", "Combo18=" + list(doc, "Combo18").List(1)});
        }
        // The titan opens at its rated current, so B012 becomes 120 %; the RO100 B12 stays 250
        // (208 x 1.2 = 249.6 rounds to 250), so that write shows nothing.
        EXPECT_EQ(log.entries, expected);
        EXPECT_EQ(doc.FileChange.Text(), "Yes");
        // Both kinds read 40 here, although the slider behind it stands at 400 on RO100 and at
        // -9601 on titan.
        EXPECT_EQ(doc.Tab1P(2).Text(), "40");
        ASSERT_EQ(env.messageBox.calls.size(), 1u);
        EXPECT_EQ(env.messageBox.calls[0].text, "Inverter Setup Now Complete!");
        EXPECT_EQ(env.messageBox.calls[0].title, "Centrifugal Load Wizard");
        EXPECT_EQ(env.messageBox.calls[0].flags, forms::mb::Information);
        EXPECT_TRUE(hiddenDuringBox);
        EXPECT_EQ(forms::Workspace::current().loadedInstance<WizardFan>(), nullptr);
        discard(doc);
        env.messageBox.calls.clear();
    }
}

// Opening and finishing without touching the slider must not shift the level: 600 / 1.2 opens at
// 500, and 500 x 1.2 gives 600 again.
TEST_F(WizardTest, FanFinishWithB12UnchangedWritesItAgain)
{
    SetupDocument &doc = ro100("2.2");
    slider(doc, 33).setValue(600);
    withFan([&](WizardFan &w) {
        EXPECT_EQ(w.AmpScroll.Value(), 500);
        press(w.PageButton(1), 2);
        w.FinishBut.userClick();
    });
    EXPECT_EQ(slider(doc, 33).Value(), 600);
}

// ---------------------------------------------------------------- pages

TEST_F(WizardTest, FanPageButtonsMoveWithinThreePages)
{
    struct Step {
        int button;
        int page;
        bool finish;
    };
    const std::vector<Step> steps = {
        {0, 0, false},                              // back on page 0 stays
        {1, 1, false}, {1, 2, true},  {1, 2, true}, // next on page 2 stays and rebuilds
        {0, 1, false}, {0, 0, false}, {1, 1, false}, {1, 2, true},
    };
    ro100();
    withFan([&](WizardFan &w) {
        for (const Step &s : steps) {
            // Emptied before each press, so nine lines prove that this very press built the
            // summary, even when the wizard was already on page 2.
            w.ParaList.Clear();
            // The user focuses the button and presses it; Finish takes the focus on the summary.
            w.userFocus(&w.PageButton(s.button));
            press(w.PageButton(s.button));
            EXPECT_EQ(w.shownPage(), s.page);
            EXPECT_EQ(w.PageText.Text(), std::to_string(s.page));
            EXPECT_EQ(w.FinishBut.Enabled(), s.finish);
            EXPECT_EQ(w.ParaList.ListCount(), s.page == 2 ? 9 : 0);
            // Arriving on the summary moves the focus to Finish; on the other pages it stays on
            // the button pressed.
            EXPECT_EQ(w.ActiveControl(), s.page == 2 ? static_cast<forms::Control *>(&w.FinishBut)
                                                     : &w.PageButton(s.button));
        }
        w.CancelBut.userClick();
    });
}

TEST_F(WizardTest, FanCancelAndCloseLeaveTheDocumentAsItWas)
{
    SetupDocument &doc = titan();
    EXPECT_EQ(doc.FileChange.Text(), "No");
    // Three pages and two ways out make six openings. The slider is moved off its opening value of
    // 2200 first, so there is a change that leaving has to drop.
    expectLeavingChangesNothing<WizardFan>(doc, &shell::frmMain::mnuFanLoad_Click, 3,
                                           [](WizardFan &w) { w.AmpScroll.userScroll(2000); });
}

// ---------------------------------------------------------------- other document kinds and faults

TEST_F(WizardTest, FanTreatsADA300DocumentByItsKind)
{
    SetupDocument &doc = titan();
    // Only the model text changes. The range, the eleven lines and the values written must stay
    // those of a titan document, so the wizard cannot depend on the titan name.
    doc.InvModel.setText("DA300-110HFE");
    withFan([&](WizardFan &w) {
        EXPECT_EQ(w.AmpScroll.Max(), 2640);
        press(w.PageButton(1), 2);
        EXPECT_EQ(w.ParaList.ListCount(), 11);
        w.FinishBut.userClick();
    });
    EXPECT_EQ(slider(doc, 2).Value(), -9601);
    EXPECT_EQ(slider(doc, 3).Value(), -9601);
    EXPECT_EQ(slider(doc, 43).Value(), 10);
    EXPECT_EQ(doc.Tab1P(2).Text(), "40");
}

TEST_F(WizardTest, FanRefusesATitanDocumentWithoutARatedCurrent)
{
    for (const bool german : {false, true}) {
        SetupDocument &doc = titan();
        // Titan's range and overload level are both reckoned from the rated current, so without a
        // number there the wizard has nothing to work with.
        doc.InvCurrent.setText("None");
        setGerman(german);
        // Forgets forms shown earlier, so the empty list below speaks for this command alone.
        env.modalHost.shown.clear();
        withFan([](WizardFan &) { ADD_FAILURE() << "the wizard opened"; });
        EXPECT_TRUE(env.modalHost.shown.empty());
        ASSERT_EQ(env.messageBox.calls.size(), 1u);
        const auto &box = env.messageBox.calls[0];
        EXPECT_EQ(box.flags, forms::mb::Exclamation);
        EXPECT_EQ(box.text, german ? "Der Nennstrom dieses Setups ist nicht bekannt."
                                   : "The rated current of this set-up is not known.");
        EXPECT_EQ(box.title, german ? "Assistent für Rotationsmoment-Lasten" : "Centrifugal Load Wizard");
        discard(doc);
        env.messageBox.calls.clear();
    }
}

TEST_F(WizardTest, FanFinishWritesNothingWhenAListLacksItsItem)
{
    SetupDocument &doc = titan();
    // Combo45 is the last parameter Finish writes on a titan. Leaving it without items shows that
    // the ones before it are not left written either.
    list(doc, "Combo45").Clear();
    // Taken after the list is emptied, so the comparison covers only what Finish does.
    const auto before = dump(doc);
    bool stillOpen = false;
    withFan([&](WizardFan &w) {
        w.AmpScroll.userScroll(2000);
        press(w.PageButton(1), 2);
        w.FinishBut.userClick();
        // Read before Cancel closes the wizard: a refused Finish leaves it open and visible, so
        // the user can still go back or leave.
        stillOpen = w.isLoaded() && w.Visible();
        w.CancelBut.userClick();
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(dump(doc), before);
    EXPECT_EQ(doc.FileChange.Text(), "No");
    expectFinishRefused("Centrifugal Load Wizard");
}

} // namespace
} // namespace orvane::wizardtest
