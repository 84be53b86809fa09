#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "app/Composition.h"
#include "document/common/ChangeMarking.h"
#include "document/common/Region.h"
#include "document/da300/frmDocTitan.h"
#include "document/ro100/frmDocument.h"
#include "forms/Hook.h"
#include "forms/Workspace.h"
#include "link/SetupHost.h"
#include "link/TransferSteps.h"
#include "listing/ListingLines.h"
#include "compare/CompareHost.h"
#include "document/common/DocumentHost.h"
#include "wizards/WizardSLV.h"
#include "link/da300/DA300ImageCodec.h"
#include "platform/DataFolder.h"
#include "platform/ProcessLauncher.h"
#include "select/SelectionHost.h"
#include "select/frmSelect.h"
#include "shell/KYV32Main.h"
#include "shell/SetupTransfer.h"
#include "shell/ShellFixture.h"
#include "shell/frmMain.h"
#include "support/ScriptedServices.h"

using namespace orvane;

namespace {

// The program started as main starts it: the composition root with the shell tests' scripted
// services, then the start procedure, with a settings file of the test's choosing. The
// model-selection dialog that start-up shows is answered by the test.
class Program : public shelltest::ShellTest {
protected:
    Program()
    {
        // Wired afresh without the shell tests' stand-in for the model selection.
        program.reset();
        select::ResetSelectState();
    }
    ~Program() override { select::ResetSelectState(); }

    void writeSettings(const char *region)
    {
        writeIni(QByteArray("Port1\r\n") + region + "\r\nEnglish\r\nEnabled\r\nOFF\r\n");
    }

    // Starts the program; the first model-selection dialog creates model item of variant k.
    void start(int variant, int item)
    {
        env.modalHost.onShow = [&](forms::Form &form) {
            if (auto *dialog = dynamic_cast<select::frmSelect *>(&form)) {
                dialog->SelectInv(variant).userClick();
                dialog->modelList(variant).userPick(item);
                dialog->OKButton.userClick();
            }
        };
        program.emplace(app::composeProgram(programServices()));
        ASSERT_EQ(shell::Main(), shell::StartOutcome::Running);
        env.modalHost.onShow = nullptr;
        ASSERT_TRUE(env.messageBox.calls.empty()) << env.messageBox.calls.front().text;
    }

    static document::SetupDocument &active()
    {
        auto *doc = document::activeSetupDocument();
        if (!doc)
            throw std::runtime_error("no set-up document is active");
        return *doc;
    }

    // True when the user can reach the control: it and every container are visible and enabled.
    static bool reachable(const forms::Control &control)
    {
        for (const forms::Control *c = &control; c; c = c->Container())
            if (!c->Visible() || !c->Enabled())
                return false;
        return true;
    }

    // The user brings the page with the capacity list to the front and picks the item that
    // begins with code (as "02").
    static void pickCapacity(document::SetupDocument &doc, forms::ComboBox &list, const std::string &code)
    {
        for (int tab = 0; tab < doc.TabSetup.TabCount() && !reachable(list); ++tab)
            doc.TabSetup.userSelect(tab);
        ASSERT_TRUE(reachable(list)) << "the capacity list is on no page";
        for (int i = 0; i < list.ListCount(); ++i) {
            if (list.List(i).rfind(code + "-", 0) == 0) {
                list.userPick(i);
                return;
            }
        }
        std::string items;
        for (int i = 0; i < list.ListCount(); ++i)
            items += list.List(i) + "; ";
        FAIL() << "no capacity item " << code << " in " << items;
    }

    static std::vector<std::string> shownConstants(document::SetupDocument &doc, int count)
    {
        std::vector<std::string> out;
        for (int i = 80; i < 80 + count; ++i)
            out.push_back(doc.Tab1P(i).Text());
        return out;
    }

};

struct RegionCase {
    const char *settings;
    std::vector<std::string> fulmar; // code 02, 4 poles: R1, R2, L, IO
    std::vector<std::string> titan;  // code 04, 4 poles: R1, R2, L, Io, J
};

// With each region in the settings file, a capacity pick writes that region's standard motor
// constants in a new ZN fulmar and a new ZN titan document.
TEST_F(Program, ACapacityPickWritesTheMotorConstantsOfTheSettingsFilesRegion)
{
    const RegionCase cases[] = {
        {"Europe", {"25.332", "12.8", "110", "0.74"}, {"10.116", "5.321", "55.26", "1.3", "0.021"}},
        {"USA", {"22.8", "11.092", "182.8", "0.75"}, {"11.18", "5.396", "74.96", "1.19", "0.021"}},
        {"Japan", {"22.8", "11.092", "182.8", "0.75"}, {"11.18", "5.396", "74.96", "1.19", "0.021"}},
    };
    for (const RegionCase &c : cases) {
        SCOPED_TRACE(c.settings);
        program.reset();
        forms::Workspace::reset();
        writeSettings(c.settings);

        start(2, 6); // ZN fulmar 7.5
        auto &fulmar = dynamic_cast<document::ro100::frmDocument &>(active());
        EXPECT_EQ(fulmar.InvModel.Text(), ">kTORVA< ZN fulmar 7.5");
        pickCapacity(fulmar, fulmar.Combo27, "02");
        EXPECT_EQ(fulmar.Combo28.Text().rfind("4-", 0), 0u) << fulmar.Combo28.Text();
        EXPECT_EQ(shownConstants(fulmar, 4), c.fulmar);

        // File, New: a ZN titan 11.
        env.modalHost.onShow = [](forms::Form &form) {
            if (auto *dialog = dynamic_cast<select::frmSelect *>(&form)) {
                dialog->SelectInv(3).userClick();
                dialog->modelList(3).userPick(0);
                dialog->OKButton.userClick();
            }
        };
        shell::MainForm->LoadNewDoc();
        env.modalHost.onShow = nullptr;
        auto &titan = dynamic_cast<document::da300::frmDocTitan &>(active());
        EXPECT_EQ(titan.Combo28.Text().rfind("01 4-", 0), 0u) << titan.Combo28.Text();
        pickCapacity(titan, titan.Combo27, "04");
        EXPECT_EQ(shownConstants(titan, 5), c.titan);
    }
}

// The titan image walks carry the second motor set as line 5 of the settings file says.
TEST_F(Program, TheSecondMotorSetFollowsTheSettingsFile)
{
    for (const char *line : {"OFF", "ON"}) {
        SCOPED_TRACE(line);
        program.reset();
        forms::Workspace::reset();
        writeIni(QByteArray("Port1\r\nEurope\r\nEnglish\r\nEnabled\r\n") + line + "\r\n");
        start(3, 0);
        EXPECT_EQ(link::da300::secondMotorSetAvailable(), std::string(line) == "ON");
    }
}

// Every hook and service a lower layer calls names itself when the program was not wired (or
// its wiring has ended): no silent default stands in.
TEST_F(Program, EveryHookNamesItselfWhenNothingIsInstalled)
{
    { const app::Composition wiredAndGone = app::composeProgram(programServices()); }
    QTemporaryDir data;
    QFile help(data.path() + "/help.pdf");
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();
    qputenv("ORVANE_DATADIR", data.path().toUtf8());
    document::ro100::frmDocument &doc = forms::Workspace::current().create<document::ro100::frmDocument>();
    struct Case {
        const char *name;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"document::currentRegion", [] { document::currentRegion(); }},
        {"link::da300::secondMotorSetAvailable", [] { link::da300::secondMotorSetAvailable(); }},
        {"document::ChangeMarking", [] { document::changeMarking().MarkRO100Changes(); }},
        {"select::SelectionHost", [] { select::selectionHost().germanSelected(); }},
        {"link::SetupHost", [] { link::setupHost().germanSelected(); }},
        {"select::FillRO100Document", [&] { select::FillRO100Document(doc); }},
        {"select::FillRO100Document2", [&] { select::FillRO100Document2(doc); }},
        {"select::FillDA300Document", [&] { select::FillDA300Document(doc); }},
        {"select::FillDA300Document2", [&] { select::FillDA300Document2(doc); }},
        {"shell::ShowModelSelection", [] { shell::ShowModelSelection(); }},
        {"shell::OnProgramEnd", [] { shell::OnProgramEnd(); }},
        {"shell::OnArrange", [] { shell::OnArrange(shell::frmMain::Cascade); }},
        {"shell::StoreSetup",
         [] {
             std::string mode = "Download";
             shell::StoreSetup(document::DocumentFamily::RO100, mode);
         }},
        {"shell::LoadSetup",
         [] {
             std::string mode = "Upload";
             shell::LoadSetup(document::DocumentFamily::DA300, mode);
         }},
        {"platform::ProcessLauncher", [] { platform::processLauncher(); }},
        {"platform::DocumentOpener", [] { platform::openDataDocument("help.pdf"); }},
        {"platform::SerialLineFactory", [] { platform::serialLineFactory()(); }},
        {"platform::PrinterFactory", [] { platform::ThePrinter(); }},
        {"document::DocumentHost", [] { document::documentHost(); }},
        {"link::TransferSteps", [] { link::enterSection("A01"); }},
        {"listing::listingLineProbe", [] { listing::listingLineProbe()(0); }},
        {"shell::StepProgressProbe", [] { shell::StepProgressProbe("A01"); }},
        {"compare::CompareHost", [] { compare::compareHost(); }},
        {"wizards::AutotuneHost", [] { wizards::autotuneHost(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.call();
            ADD_FAILURE() << "no error";
        } catch (const forms::MissingHook &e) {
            EXPECT_EQ(e.hookName(), c.name);
            EXPECT_EQ(std::string(e.what()), std::string("The program hook '") + c.name + "' is not installed.");
        }
    }
    qunsetenv("ORVANE_DATADIR");

    // A change in a document of an unwired program stops at the missing marking instead of
    // going on unmarked.
    EXPECT_THROW(doc.HScroll1(80).setValue(-30000), forms::MissingHook);
}

// A partial root over the program puts its pieces in force while it lives and the program's back
// when it goes; the steps nobody watches leave the shell's current code alone.
TEST_F(Program, APartialRootPutsBackWhatWasThereWhenItGoes)
{
    program.emplace(app::composeProgram(programServices()));
    shell::CurrentParameterCode = "before";
    {
        link::NoTransferSteps unseen;
        std::vector<std::string> probed;
        app::LinkPieces pieces;
        pieces.steps = &unseen;
        pieces.stepProbe = [&](const std::string &code) { probed.push_back(code); };
        const app::Composition quiet = app::composeLink(pieces);
        link::enterSection("A01");
        EXPECT_EQ(shell::CurrentParameterCode, "before");
        std::string code = "A02";
        shell::StepProgress(code);
        EXPECT_EQ(probed, std::vector<std::string>{"A02"});
    }
    link::enterSection("A03");
    EXPECT_EQ(shell::CurrentParameterCode, "A03");
    std::string code = "A04";
    EXPECT_NO_THROW(shell::StepProgress(code)); // the program's probe does nothing
    program.reset();
    EXPECT_THROW(link::enterSection("A05"), forms::MissingHook);
}

// A program with one of its services missing is refused, naming the member, before anything
// is installed.
TEST_F(Program, AProgramWithAServiceMissingIsRefusedBeforeAnythingIsInstalled)
{
    struct Case {
        const char *member;
        std::function<void(app::ProgramServices &)> remove;
    };
    const Case cases[] = {
        {"forms.messageBox", [](app::ProgramServices &s) { s.forms.messageBox = nullptr; }},
        {"forms.sound", [](app::ProgramServices &s) { s.forms.sound = nullptr; }},
        {"forms.clock", [](app::ProgramServices &s) { s.forms.clock = nullptr; }},
        {"forms.dialogs", [](app::ProgramServices &s) { s.forms.dialogs = nullptr; }},
        {"forms.cursor", [](app::ProgramServices &s) { s.forms.cursor = nullptr; }},
        {"forms.modalHost", [](app::ProgramServices &s) { s.forms.modalHost = nullptr; }},
        {"forms.errorEscape", [](app::ProgramServices &s) { s.forms.errorEscape = nullptr; }},
        {"launcher", [](app::ProgramServices &s) { s.launcher = nullptr; }},
        {"serialLines", [](app::ProgramServices &s) { s.serialLines = nullptr; }},
        {"printers", [](app::ProgramServices &s) { s.printers = nullptr; }},
        {"documentOpener", [](app::ProgramServices &s) { s.documentOpener = nullptr; }},
        {"quit", [](app::ProgramServices &s) { s.quit = nullptr; }},
        {"arrangeWindows", [](app::ProgramServices &s) { s.arrangeWindows = nullptr; }},
        {"screenArea", [](app::ProgramServices &s) { s.screenArea = nullptr; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.member);
        app::ProgramServices s = programServices();
        c.remove(s);
        try {
            const app::Composition refused = app::composeProgram(s);
            ADD_FAILURE() << "composed";
        } catch (const forms::MissingHook &e) {
            EXPECT_EQ(e.hookName(), std::string("app::ProgramServices::") + c.member);
        }
        EXPECT_THROW(document::currentRegion(), forms::MissingHook);
        EXPECT_FALSE(shell::OnProgramEnd.installed());
    }
}

// The end of the main window ends the program through the service the root was given.
TEST_F(Program, ClosingTheMainWindowQuitsThroughTheGivenService)
{
    writeSettings("Europe");
    start(0, 0);
    EXPECT_TRUE(log.empty());
    shell::MainForm->Unload();
    EXPECT_EQ(log, std::vector<std::string>{"program end"});
    EXPECT_TRUE(shell::ProgramEnded());
}

} // namespace
