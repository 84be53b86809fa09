// Monitor, Online Monitor: the identification of the connected drive, its reports and the window
// it opens, against a scripted drive on the fake clock, with no document open.

#include "monitor/MonitorFixture.h"

using namespace orvane;
using namespace orvane::monitortest;

namespace {

const Bytes KeyHeader = link::fromHex("01 09 05 00 0C");
const Bytes PanelHeader = link::fromHex("01 0A 03 00 09");
// The last byte is the exclusive or of the bytes after the lead byte: 11 ^ 00 ^ 00 = 11. The third
// byte of the header, 03, matches the three bytes between the two.
const Bytes PanelFrame = link::fromHex("02 11 00 00 11");

// The key goes high byte first, unlike the address in readFrame. The two zero bytes do not change
// the check byte: key 0100 gives 02 ^ 01 ^ 00 = 03.
Bytes keyFrame(std::uint16_t key)
{
    const auto hi = static_cast<std::uint8_t>(key >> 8), lo = static_cast<std::uint8_t>(key & 0xFF);
    return {0x02, 0x02, 0x00, 0x00, hi, lo, static_cast<std::uint8_t>(0x02 ^ hi ^ lo)};
}

Bytes panelReply(std::string text)
{
    // Pads a short text with spaces, or cuts a long one, to 16 characters, so the reply has 19
    // bytes whatever the text.
    text.resize(16, ' ');
    Bytes reply{0x02};
    for (char c : text)
        reply.push_back(static_cast<std::uint8_t>(c));
    reply.push_back('0');
    reply.push_back(0x3C);
    return reply;
}

class OnlineMonitorCommand : public MonitorTest {
protected:
    OnlineMonitorCommand()
    {
        options().Language(0).setValue(true);
        // The handler notes the state and returns without touching the window, so the command runs
        // on to its end. An empty cursor history counts as not busy.
        env.modalHost.onShow = [this](forms::Form &form) {
            shown.push_back({form.Name(), shell::MonitorModel, main.MSComm1.PortOpen(),
                             env.cursor.history.empty() ? false : env.cursor.history.back(),
                             panel(1)});
        };
    }

    void german() { options().Language(1).setValue(true); }

    // The series probe answers with this series byte.
    void probeAnswers(std::uint8_t series) { expectRead(0x03F4, byte(series)); }
    // The panel-key detection finds these two displays.
    void panelShows(const std::string &first, const std::string &second)
    {
        // Seventeen exchanges: one key 0200, six keys 0100, the first display, eight more keys
        // 0100 and the second display. The peer is scripted in this order, so the detection has to
        // send exactly this sequence.
        for (int i = 0; i < 17; ++i) {
            if (i == 7 || i == 16)
                peer.exchange(PanelHeader, PanelFrame, panelReply(i == 7 ? first : second));
            else
                peer.exchange(KeyHeader, keyFrame(i == 0 ? 0x0200 : 0x0100), {0x02, 0x00});
        }
    }

    // A copy of the state at the moment of showing; panel 1, for one, has changed again when the
    // command returns.
    struct Shown {
        std::string window;
        std::string model;
        bool portOpen;
        bool busy;
        std::string panel1;
    };
    std::vector<Shown> shown;
};

const char *const CheckBoxEnglish = "Please Check Inverter is Powered On and Communications Lead Connected.";

TEST_F(OnlineMonitorCommand, ADA300OrAnR300IIsFoundByTheProbeAloneAndGetsTheWindow)
{
    const struct {
        std::uint8_t series;
        const char *model;
    } cases[] = {{0, "DA300"}, {1, "R300I"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.model);
        shown.clear();
        env.messageBox.calls.clear();
        env.cursor.history.clear();
        markSent();
        probeAnswers(c.series);
        main.mnuMonOnline.userClick();

        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].window, "frmMonitor");
        EXPECT_EQ(shown[0].model, c.model);
        EXPECT_FALSE(shown[0].portOpen);
        EXPECT_FALSE(shown[0].busy);
        EXPECT_EQ(shown[0].panel1, "Online Monitoring....");
        // The probe and nothing else: no panel key.
        EXPECT_EQ(sentHex(), "01 05 03 00 06 02 01 F4 03 F6 06");
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, CheckBoxEnglish);
        EXPECT_EQ(boxes()[0].title, "Online Monitor");
        EXPECT_EQ(boxes()[0].flags, forms::mb::Information | forms::mb::OkOnly);
        EXPECT_EQ(shell::MonitorModel, c.model);
        EXPECT_EQ(panel(1), "Offline Programming Mode");
        EXPECT_EQ(main.MSComm1.InputMode(), platform::InputModes::Text);
        // Busy is set once. The last entry at the time of showing was already false, so the window
        // does not open under a busy cursor.
        EXPECT_EQ(env.cursor.history, (std::vector<bool>{true, false, false}));
        EXPECT_FALSE(main.ActiveForm()); // no document was needed
    }
}

TEST_F(OnlineMonitorCommand, AFailedProbeIsReportedWithoutPanelDetection)
{
    // English comes first because german() is not undone within the test.
    for (bool inGerman : {false, true}) {
        SCOPED_TRACE(inGerman ? "German" : "English");
        if (inGerman)
            german();
        env.messageBox.calls.clear();
        markSent();
        std::vector<std::string> panelAtBox;
        // Panel 1 is read while each box is open, because it goes back to the offline text before
        // the command returns.
        env.messageBox.whileOpen = [&](const testsupport::ScriptedMessageBox::Call &) { panelAtBox.push_back(panel(1)); };
        main.mnuMonOnline_Click();

        EXPECT_TRUE(shown.empty());
        EXPECT_EQ(sentHex(), "01 05 03 00 06"); // the probe's header, unanswered
        ASSERT_EQ(boxes().size(), 2u);
        if (inGerman) {
            EXPECT_EQ(boxes()[0].text, "Bitte prüfen Sie ob der Umrichter an Netzspannung liegt und ob das "
                                       "Kommunikationskabel angeschlossen ist.");
            EXPECT_EQ(boxes()[1].text, "Kommunikation fehlgeschlagen\nÜberprüfen Sie ob der Umrichter eingeschaltet "
                                       "ist\nÜberprüfen Sie alle Kommunikationskabel");
            EXPECT_EQ(boxes()[1].title, "Online Monitor Messege");
            EXPECT_EQ(panelAtBox[1], "Kommunikation fehlgeschlagen");
            EXPECT_EQ(panel(1), "Offline Programmiermodus");
        } else {
            EXPECT_EQ(boxes()[1].text,
                      "Communications Failed !!\nCheck Inverter is Powered On.\nCheck All Communication Leads.");
            EXPECT_EQ(boxes()[1].title, "Online Monitor Message");
            EXPECT_EQ(panelAtBox[1], "Communications Failed !!");
            EXPECT_EQ(panel(1), "Offline Programming Mode");
        }
        EXPECT_EQ(boxes()[0].title, "Online Monitor");
        EXPECT_EQ(boxes()[1].flags, forms::mb::Critical | forms::mb::OkOnly);
        EXPECT_EQ(shell::MonitorModel, "?????");
        EXPECT_FALSE(main.MSComm1.PortOpen());
        EXPECT_EQ(main.MSComm1.InputMode(), platform::InputModes::Text);
        EXPECT_FALSE(env.cursor.history.back());
    }
}

// The two displays together decide: F001 alone does not make an RO100, as the next test gets no
// model from F001 and F002.
TEST_F(OnlineMonitorCommand, AnUnknownSeriesIsFollowedByThePanelDetection)
{
    const struct {
        const char *first;
        const char *second;
        const char *model;
    } cases[] = {{"/Hz  50.00", "F 01", "Z100"}, {"F001", "ADJ-O  0", "RO100"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.model);
        shown.clear();
        probeAnswers(0xFF);
        panelShows(c.first, c.second);
        main.mnuMonOnline_Click();
        // Both checks are needed: a detection that stopped early would leave steps, one that sent
        // other bytes would set mismatch.
        EXPECT_EQ(peer.stepsLeft(), 0u);
        EXPECT_FALSE(peer.mismatch);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].model, c.model);
        EXPECT_FALSE(shown[0].portOpen);
        EXPECT_EQ(panel(1), "Offline Programming Mode");
        EXPECT_EQ(main.MSComm1.InputMode(), platform::InputModes::Text);
    }
}

TEST_F(OnlineMonitorCommand, ADriveNeitherTestRecognisesIsReportedAndGetsNoWindow)
{
    for (bool inGerman : {false, true}) {
        SCOPED_TRACE(inGerman ? "German" : "English");
        if (inGerman)
            german();
        env.messageBox.calls.clear();
        shell::MonitorModel = "RO100"; // from an earlier run
        // Neither 0 nor 1, so the probe alone gives no model.
        probeAnswers(7);
        panelShows("F001", "F002");
        main.mnuMonOnline_Click();
        EXPECT_TRUE(shown.empty());
        ASSERT_EQ(boxes().size(), 2u);
        const char *text = inGerman ? "Software kann angeschlossenen Umrichter nicht identifizieren"
                                    : "Software does not recognise inverter connected !!";
        EXPECT_EQ(boxes()[1].text, text);
        EXPECT_EQ(boxes()[1].title, "Online Monitor Messege");
        EXPECT_EQ(boxes()[1].flags, forms::mb::Exclamation | forms::mb::OkOnly);
        EXPECT_EQ(shell::MonitorModel, "?????");
        EXPECT_EQ(panel(1), inGerman ? "Offline Programmiermodus" : "Offline Programming Mode");
    }
}

TEST_F(OnlineMonitorCommand, TheGermanOptionOpensTheGermanWindow)
{
    german();
    probeAnswers(0);
    main.mnuMonOnline_Click();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].window, "frmMonitor2");
    EXPECT_EQ(panel(1), "Offline Programmiermodus");
}

TEST_F(OnlineMonitorCommand, TheWindowMonitorsTheDriveTheCommandFound)
{
    probeAnswers(0xFF);
    panelShows("F001", "ADJ-O  0");
    // Replaces the recording handler of the fixture, so shown stays empty in this test and the
    // window is operated instead.
    env.modalHost.onShow = [this](forms::Form &form) {
        auto &m = static_cast<frmMonitor &>(form);
        switchOnRO100(m);
        // The frequency 0x09C4 is 2500, which is 25.00 of 50 Hz and so 50 %.
        scriptRO100Poll(0x09C4, 0x01F4, 1, 2, 0x0B0A);
        m.Timer1.tick();
        EXPECT_EQ(m.SpeedText.Text(), "50%");
        EXPECT_EQ(panel(4), "Online");
        m.ExitButton.press();
    };
    main.mnuMonOnline_Click();
    EXPECT_FALSE(forms::Workspace::current().loadedInstance<frmMonitor>());
    EXPECT_FALSE(main.MSComm1.PortOpen());
    EXPECT_EQ(panel(4), "Offline");
    // The model found outlives the window; closing it does not clear the word.
    EXPECT_EQ(shell::MonitorModel, "RO100");
    EXPECT_EQ(boxes().size(), 1u);
}

} // namespace
