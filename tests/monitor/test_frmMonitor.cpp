// The online monitor window against a scripted drive on the fake clock: the bytes of a poll, the
// values it shows, switching on and off, leaving the window and every failure.

#include <clocale>
#include <optional>

#include <QLocale>

#include "monitor/MonitorFixture.h"

using namespace orvane;
using namespace orvane::monitortest;
using monitor::DialValue;

namespace {

// --- Load and the resting view ---------------------------------------------------------------

struct LanguageCase {
    bool german;
    const char *status;
    // The text ends in a space because the voltage is appended to it, as in "DC Link Voltage
    // 565Vdc".
    const char *dcLink;
    const char *commsOn;
    const char *exit;
    const char *speedTitle;
    const char *currentTitle;
    const char *actual;
};

const LanguageCase kLanguages[] = {
    {false, RestingStatus, "DC Link Voltage ", "Press to Switch Monitor 'On'", "Exit", "Inverter Speed",
     "Inverter Current", "Actual"},
    {true, "Status: Keine Verbindung mit >kTORVA< Umrichter.", "DC-Bus Spannung ", "Drücke für Monitoring 'ON'",
     "Beenden", "Drehzahl", "Motorstrom", "Aktuell"},
};

// Panels 2 and 4 get marker texts first, so a load that wrote to either would show. The resting
// view is "%" without a number, needles at 250, which is 0 % on the dial scale, an empty voltage
// bar and frame 6.
TEST_F(MonitorTest, LoadShowsTheRestingViewInEachLanguageAndTouchesNeitherPortNorStatusBar)
{
    for (const LanguageCase &c : kLanguages) {
        SCOPED_TRACE(c.german ? "German" : "English");
        main.sbStatusBar.setPanelText(2, "two");
        main.sbStatusBar.setPanelText(4, "four");
        frmMonitor &m = openWindow("RO100", c.german);
        EXPECT_EQ(m.Name(), c.german ? "frmMonitor2" : "frmMonitor");
        EXPECT_EQ(m.Caption(), ">kTORVA< ZN Online Monitor.");
        EXPECT_FALSE(m.ControlBox());
        EXPECT_EQ(m.ScaleWidth(), 7320);
        EXPECT_EQ(m.ScaleHeight(), 5130);
        for (forms::TextBox *box : {&m.SpeedText, &m.CurrentText, &m.PeakSpeed, &m.PeakCurrent})
            EXPECT_EQ(box->Text(), "%") << box->Name();
        EXPECT_EQ(m.StatusText.Text(), c.status);
        EXPECT_EQ(m.DCLinkLabel.Caption(), c.dcLink);
        EXPECT_EQ(m.DCPeakLabel.Caption(), "");
        EXPECT_EQ(m.GaugeSpeed.Value(), 250);
        EXPECT_EQ(m.GaugeCurrent.Value(), 250);
        EXPECT_EQ(m.GaugeDCLink.Value(), 0);
        EXPECT_EQ(m.shownFrame(), 6);
        EXPECT_FALSE(m.Timer1.Enabled());
        EXPECT_EQ(m.Timer1.Interval(), 1);
        EXPECT_EQ(m.CommsOn.Caption(), c.commsOn);
        EXPECT_EQ(m.ExitButton.Caption(), c.exit);
        EXPECT_EQ(m.Label5.Caption(), c.speedTitle);
        EXPECT_EQ(m.Label6.Caption(), c.currentTitle);
        EXPECT_EQ(m.Label1.Caption(), c.actual);
        EXPECT_EQ(m.Label2.Caption(), "Peak");
        EXPECT_EQ(panel(2), "two");
        EXPECT_EQ(panel(4), "four");
        EXPECT_FALSE(main.MSComm1.PortOpen());
        EXPECT_EQ(peer.opens, 0);
        // Each language has its own window class, so this window is unloaded before the other is
        // loaded.
        m.Unload();
    }
}

// --- One tick -----------------------------------------------------------------------------------

TEST_F(MonitorTest, AnRO100TickWritesThenReadsInTableOrderAndShowsTheValues)
{
    // One poll is a set-up write of 13 bytes and five reads of 11: frequency, current, run state,
    // factor and DC link. The order is part of the test, since the peer answers its script step by
    // step.
    frmMonitor &m = openWindow("RO100");
    main.sbStatusBar.setPanelText(2, "untouched");
    switchOnRO100(m);
    EXPECT_EQ(m.CommsOn.Caption(), "Press to Switch Monitor 'Off'");
    EXPECT_EQ(panel(4), "Online");
    EXPECT_TRUE(main.MSComm1.PortOpen());
    EXPECT_EQ(main.MSComm1.InputMode(), platform::InputModes::Binary);
    // The RO100 sends its maximum frequency in 0.01 Hz, so the raw 5000 becomes 50.
    EXPECT_EQ(m.MaxHzText, 50);
    markSent();

    // 0x09C4 is 2500, 25.00 of 50 Hz or 50 %; 0x01F4 is 500, 50.0 %; 0x0B0A is 2826, and 282.6
    // times the factor 2 is 565.2 V, shown as 565.
    scriptRO100Poll(0x09C4, 0x01F4, 1, 2, 0x0B0A);
    m.Timer1.tick();

    // Each exchange is a header, a data frame and the closing 06. Addresses go low byte first: 40
    // FC is FC40, and the check byte is 02 ^ 40 ^ FC = BE.
    EXPECT_EQ(sentHex(), "01 01 05 00 04 02 02 16 FA F8 0C 1A 06 "
                         "01 05 03 00 06 02 02 40 FC BE 06 "
                         "01 05 03 00 06 02 02 6C F9 97 06 "
                         "01 05 03 00 06 02 01 8D FC 70 06 "
                         "01 05 03 00 06 02 01 B8 F8 41 06 "
                         "01 05 03 00 06 02 02 14 FA EC 06");
    EXPECT_FALSE(peer.mismatch);
    EXPECT_EQ(m.SpeedText.Text(), "50%");
    EXPECT_EQ(m.PeakSpeed.Text(), "50%");
    EXPECT_EQ(m.CurrentText.Text(), "50%");
    EXPECT_EQ(m.PeakCurrent.Text(), "50%");
    EXPECT_EQ(m.DCLinkLabel.Caption(), "DC Link Voltage 565Vdc");
    EXPECT_EQ(m.DCPeakLabel.Caption(), "565Vdc Peak");
    // The dial runs 2.5 units a percent from 250 and starts again after 300: 250 + 125 = 375, less
    // 300, is 75.
    EXPECT_EQ(m.GaugeSpeed.Value(), 75);
    EXPECT_EQ(m.GaugeCurrent.Value(), 75);
    EXPECT_EQ(m.GaugeDCLink.Value(), 565);
    EXPECT_EQ(m.StatusText.Text(), ForwardStatus);
    EXPECT_EQ(m.shownFrame(), 1);
    EXPECT_EQ(m.PicValue, 1);
    EXPECT_EQ(panel(2), "untouched");
    EXPECT_TRUE(m.Timer1.Enabled());
    EXPECT_TRUE(boxes().empty());
}

// The Z100 shares the maximum frequency's address F788 and the factor's F8B8 with the RO100; the
// other four reads and the set-up frame differ. Its maximum frequency arrives in whole Hz, so the
// raw 50 is used as it is.
TEST_F(MonitorTest, AZ100TickUsesItsAddressesAndPutsTheDCLinkInPanelTwoOnEveryTick)
{
    frmMonitor &m = openWindow("Z100");
    expectRead(0xF788, word(50)); // Hz, divisor 1
    m.CommsOn.press();
    ASSERT_TRUE(m.Timer1.Enabled());
    EXPECT_EQ(m.MaxHzText, 50);
    for (int tick = 1; tick <= 2; ++tick) {
        SCOPED_TRACE(tick);
        // Emptied before each tick, so the second tick has to write the panel again and cannot
        // inherit the first one's text.
        main.sbStatusBar.setPanelText(2, "");
        markSent();
        expectPrepare(PrepareZ100);
        expectRead(0xFC04, word(0x09C4));
        expectRead(0xF966, word(0x01F4));
        expectRead(0xFC50, byte(1));
        expectRead(0xF8B8, byte(2));
        expectRead(0xF9E6, word(0x0B0A));
        m.Timer1.tick();
        EXPECT_EQ(sentHex(), "01 01 05 00 04 02 02 E8 F9 FB CC 24 06 "
                             "01 05 03 00 06 02 02 04 FC FA 06 "
                             "01 05 03 00 06 02 02 66 F9 9D 06 "
                             "01 05 03 00 06 02 01 50 FC AD 06 "
                             "01 05 03 00 06 02 01 B8 F8 41 06 "
                             "01 05 03 00 06 02 02 E6 F9 1D 06");
        // Panel 2 keeps the decimal, 282.6 x 2 = 565.2, while the caption shows whole volts.
        EXPECT_EQ(panel(2), "565.2");
        EXPECT_EQ(m.SpeedText.Text(), "50%");
        EXPECT_EQ(m.DCLinkLabel.Caption(), "DC Link Voltage 565Vdc");
    }
    m.CommsOn.press();
    EXPECT_EQ(panel(2), "");
}

TEST_F(MonitorTest, TheGermanWindowShowsItsOwnTexts)
{
    frmMonitor &m = openWindow("RO100", true);
    switchOnRO100(m);
    // The button offers the opposite of the present state, so 'OFF' stands on it while monitoring
    // runs and 'ON' returns after the switch-off.
    EXPECT_EQ(m.CommsOn.Caption(), "Drücke für Monitoring 'OFF'");
    EXPECT_EQ(panel(4), "Online");
    scriptRO100Poll(0x09C4, 0x01F4, 1, 2, 0x0B0A);
    m.Timer1.tick();
    EXPECT_EQ(m.StatusText.Text(), "Status: Verbindung OK. Umrichter in Rechtslauf-Bewegung.");
    EXPECT_EQ(m.DCLinkLabel.Caption(), "DC-Bus Spannung 565Vdc");
    EXPECT_EQ(m.DCPeakLabel.Caption(), "565Vdc Peak");
    m.CommsOn.press();
    EXPECT_EQ(m.CommsOn.Caption(), "Drücke für Monitoring 'ON'");
    EXPECT_EQ(panel(4), "Offline");
}

// Switches the C run-time and Qt to German number forms for the life of the object.
class DecimalCommaLocale {
public:
    // setlocale with a null name asks for the current locale. Its result may be overwritten by the
    // next call, so it is copied into a string before the change.
    DecimalCommaLocale() : m_previous(std::setlocale(LC_ALL, nullptr))
    {
        // setlocale returns null for a locale the system lacks and changes nothing, so the names
        // are tried in turn. When none is installed, the C run-time keeps its old locale and just
        // Qt is switched.
        for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "German"})
            if (std::setlocale(LC_ALL, name))
                break;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    // The C run-time gets its saved locale back; Qt's default is set to the C locale and not to a
    // remembered one.
    ~DecimalCommaLocale()
    {
        std::setlocale(LC_ALL, m_previous.c_str());
        QLocale::setDefault(QLocale::c());
    }

private:
    std::string m_previous;
};

// The whole session, from switch-on to Exit, runs once under each number form and has to give the
// same texts and the same rated current of 7.5 A. The DA300 poll has no set-up write and no
// factor, so it is four reads.
TEST_F(MonitorTest, ADA300SwitchOnIdentifiesTheDriveAndScalesTheCurrentByItsRatedAmpsUnderAnyLocale)
{
    for (bool comma : {false, true}) {
        SCOPED_TRACE(comma ? "decimal comma" : "decimal point");
        // Filled in the comma pass. Leaving the loop body destroys it and restores the locales,
        // also when an ASSERT returns early.
        std::optional<DecimalCommaLocale> locale;
        if (comma)
            locale.emplace();
        frmMonitor &m = openWindow("DA300");
        markSent();
        scriptDA300SwitchOn(0, 3, 0, 0); // DA300 015 LF, no region letter
        m.CommsOn.press();
        ASSERT_TRUE(m.Timer1.Enabled());
        // 33 characters are eleven bytes of two digits and a space each: the first exchange, which
        // reads the maximum frequency at 00F8.
        EXPECT_EQ(sentHex().substr(0, 33), "01 05 03 00 06 02 02 F8 00 FA 06 ");
        EXPECT_EQ(panel(2), "DA300 015 LF");
        EXPECT_EQ(m.MaxAmps, 7.5);

        markSent();
        expectRead(0x0400, {0x00, 0x00, 0x61, 0xA8}); // 25.000 Hz
        expectRead(0x042C, word(30));                 // 3.0 A of 7.5 A
        expectRead(0x044A, byte(2));
        expectRead(0x043C, word(5652));
        m.Timer1.tick();
        EXPECT_EQ(sentHex(), "01 05 03 00 06 02 04 00 04 00 06 "
                             "01 05 03 00 06 02 02 2C 04 2A 06 "
                             "01 05 03 00 06 02 01 4A 04 4F 06 "
                             "01 05 03 00 06 02 02 3C 04 3A 06");
        EXPECT_EQ(m.SpeedText.Text(), "50%");
        // The raw 30 is 3.0 A, and 3.0 / 7.5 is 40 %. This drive reports amps and not a
        // percentage, so the figure depends on the identification.
        EXPECT_EQ(m.CurrentText.Text(), "40%");
        EXPECT_EQ(m.GaugeCurrent.Value(), 50); // 250 + 2.5 x 40 = 350, past the top of 300
        EXPECT_EQ(m.DCLinkLabel.Caption(), "DC Link Voltage 565Vdc");
        EXPECT_EQ(m.StatusText.Text(), "Status : Communications OK. Drive Currently in Reverse Run Condition.");
        EXPECT_EQ(panel(2), "DA300 015 LF");
        m.ExitButton.press();
        EXPECT_EQ(panel(2), "");
        EXPECT_FALSE(main.MSComm1.PortOpen());
    }
}

// --- Tables -----------------------------------------------------------------------------------

TEST(DialValue, PutsTheScaleOnTheNeedle)
{
    // A percentage p lands on 250 + 2.5p, less 300 once past 300: 20 % stays at 300, 20.4 % gives
    // 301 and so 1, 100 % gives 500 and so 200. The fraction is dropped, as 99.9 % gives 499.75
    // and shows 199, and 120 % is held at 200.
    const struct {
        double percent;
        int value;
    } cases[] = {{0, 250}, {20, 300}, {20.4, 1}, {50, 75}, {100, 200}, {120, 200}, {10, 275}, {99.9, 199}};
    for (const auto &c : cases)
        EXPECT_EQ(DialValue(c.percent), c.value) << c.percent;
}

// The limit belongs to the dial and not to the texts. 60 of 50 Hz is 120 %; without the limit the
// needle would land on 550 - 300 = 250, which is its position for 0 %.
TEST_F(MonitorTest, ASpeedAbove100PercentShowsInTheTextsWhileTheNeedleStaysAt100)
{
    frmMonitor &m = openWindow("RO100");
    switchOnRO100(m);
    scriptRO100Poll(6000, 1200, 0, 1, 0); // 60 of 50 Hz; 120.0 % current
    m.Timer1.tick();
    EXPECT_EQ(m.SpeedText.Text(), "120%");
    EXPECT_EQ(m.PeakSpeed.Text(), "120%");
    EXPECT_EQ(m.CurrentText.Text(), "120%");
    EXPECT_EQ(m.GaugeSpeed.Value(), 200);
    EXPECT_EQ(m.GaugeCurrent.Value(), 200);
}

// The peak is compared by the rounded speed: 45.8, 46.0 and 46.4 round to 46 and leave the box
// alone, 46.6 rounds to 47 and writes it once. Comparing the unrounded 46.4 with the 46 in the box
// would count as growth without a visible change.
TEST_F(MonitorTest, APeakOf46ChangesOnlyWhenTheRoundedSpeedGrows)
{
    frmMonitor &m = openWindow("RO100");
    switchOnRO100(m, 10000); // 100 Hz: the speed in % is the frequency in Hz
    const struct {
        unsigned frequency; // 0.01 Hz
        const char *peak;
        const char *shown;
    } cases[] = {{4580, "46%", "46%"}, {4600, "46%", "46%"}, {4640, "46%", "46%"}, {4660, "47%", "47%"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.frequency);
        m.PeakSpeed.setText("46%");
        int changes = 0;
        m.PeakSpeed.Change = [&changes] { ++changes; };
        scriptRO100Poll(c.frequency, 0, 0, 1, 0);
        m.Timer1.tick();
        EXPECT_EQ(m.PeakSpeed.Text(), c.peak);
        EXPECT_EQ(changes, c.frequency == 4660 ? 1 : 0);
        // The handler refers to changes, which ends with this pass; left attached, it could be
        // called on a dead variable by the next pass's setText.
        m.PeakSpeed.Change = nullptr;
    }
}

// The read-outs and the status line only show values: the peak is kept in its box, so typing
// there would change the peak the next poll compares with.
TEST_F(MonitorTest, TheReadOutsAndTheStatusLineTakeNoTypingWhileMonitoring)
{
    frmMonitor &m = openWindow("RO100");
    switchOnRO100(m);
    scriptRO100Poll(0x09C4, 0x01F4, 1, 2, 0x0B0A);
    m.Timer1.tick();
    ASSERT_EQ(m.PeakSpeed.Text(), "50%");
    for (forms::TextBox *box : {&m.SpeedText, &m.CurrentText, &m.PeakSpeed, &m.PeakCurrent, &m.StatusText}) {
        const std::string shown = box->Text();
        box->userEdit(shown + "6");
        EXPECT_EQ(box->Text(), shown) << box->Name();
        EXPECT_TRUE(box->Locked()) << box->Name();
    }
    scriptRO100Poll(0x09C4, 0x01F4, 1, 2, 0x0B0A);
    m.Timer1.tick();
    EXPECT_EQ(m.PeakSpeed.Text(), "50%");
    EXPECT_EQ(m.PeakCurrent.Text(), "50%");
}

// States 3 and 7 have no text of their own and leave the line as it was: 3 keeps the resting text
// although the speed is shown, and 7 keeps the stop text written by the 0 before it.
TEST_F(MonitorTest, ARunStateOfThreeLeavesTheStatusLine)
{
    frmMonitor &m = openWindow("RO100");
    switchOnRO100(m);
    scriptRO100Poll(2500, 500, 3, 2, 2826);
    m.Timer1.tick();
    EXPECT_EQ(m.StatusText.Text(), RestingStatus);
    EXPECT_EQ(m.SpeedText.Text(), "50%");
    scriptRO100Poll(2500, 500, 0, 2, 2826);
    m.Timer1.tick();
    EXPECT_EQ(m.StatusText.Text(), "Status : Communications OK. Drive Currently in Stop Condition.");
    scriptRO100Poll(2500, 500, 7, 2, 2826);
    m.Timer1.tick();
    EXPECT_EQ(m.StatusText.Text(), "Status : Communications OK. Drive Currently in Stop Condition.");
}

// Seven frames, 0 to 6, go round, and the first tick shows 1, so the eighth is back at 1.
// Switching off shows frame 6 but keeps PicValue, so the next session goes on with frame 2.
TEST_F(MonitorTest, TheAnimationRunsThroughItsFramesAndRestsOnSixWhenSwitchedOff)
{
    frmMonitor &m = openWindow("RO100");
    switchOnRO100(m);
    std::vector<int> frames;
    for (int tick = 0; tick < 8; ++tick) {
        scriptRO100Poll(2500, 500, 1, 2, 2826);
        m.Timer1.tick();
        frames.push_back(m.shownFrame());
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 0, 1}));
    m.CommsOn.press();
    EXPECT_EQ(m.shownFrame(), 6);
    EXPECT_EQ(m.PicValue, 1);
    switchOnRO100(m);
    scriptRO100Poll(2500, 500, 1, 2, 2826);
    m.Timer1.tick();
    EXPECT_EQ(m.shownFrame(), 2);
}

// The button is a toggle, so the second press ends the session and must undo what the first one
// set: timer, port, binary input mode and caption.
TEST_F(MonitorTest, SwitchOffClosesThePortAndRestsTheView)
{
    frmMonitor &m = openWindow("RO100");
    switchOnRO100(m);
    scriptRO100Poll(2500, 500, 1, 2, 2826);
    m.Timer1.tick();
    m.CommsOn.press();
    EXPECT_FALSE(m.Timer1.Enabled());
    EXPECT_FALSE(main.MSComm1.PortOpen());
    EXPECT_EQ(main.MSComm1.InputMode(), platform::InputModes::Text);
    EXPECT_EQ(m.CommsOn.Caption(), "Press to Switch Monitor 'On'");
    EXPECT_EQ(m.SpeedText.Text(), "%");
    EXPECT_EQ(m.PeakSpeed.Text(), "%");
    EXPECT_EQ(m.DCPeakLabel.Caption(), "");
    EXPECT_EQ(m.GaugeSpeed.Value(), 250);
    EXPECT_EQ(m.GaugeDCLink.Value(), 0);
    EXPECT_EQ(m.StatusText.Text(), RestingStatus);
    EXPECT_EQ(panel(4), "Offline");
    EXPECT_EQ(panel(2), "");
    // The peaks start afresh: the next tick sets them from its own values.
    switchOnRO100(m);
    // Readings lower than the first session's: 10 of 50 Hz is 20 %, and 100.0 x 2 is 200 V. Peaks
    // kept from before would still show 50% and 565Vdc.
    scriptRO100Poll(1000, 100, 1, 2, 1000);
    m.Timer1.tick();
    EXPECT_EQ(m.PeakSpeed.Text(), "20%");
    EXPECT_EQ(m.DCPeakLabel.Caption(), "200Vdc Peak");
}

// --- Failures ---------------------------------------------------------------------------------

TEST_F(MonitorTest, ATimeOutAtTheThirdReadShowsNothingOfTheTickAndOneBoxWithTheTimerOff)
{
    frmMonitor &m = openWindow("RO100");
    switchOnRO100(m);
    scriptRO100Poll(2500, 500, 1, 2, 2826);
    m.Timer1.tick();
    ASSERT_EQ(m.shownFrame(), 1);

    // The faulty tick reads 40.00 Hz and 80.0 %, values that must not reach the window: a tick
    // shows its readings after the last one has succeeded.
    expectPrepare(PrepareRO100);
    expectRead(0xFC40, word(4000));
    expectRead(0xF96C, word(800));
    // FC8D: never answered.
    struct AtBox {
        // Taken while the failure box is open, because the view is reset after the box closes and
        // the end state could not show the order.
        bool timerEnabled;
        std::string speed, current;
        bool portOpen;
    };
    std::vector<AtBox> seen;
    env.messageBox.whileOpen = [&](const testsupport::ScriptedMessageBox::Call &) {
        seen.push_back({m.Timer1.Enabled(), m.SpeedText.Text(), m.CurrentText.Text(), main.MSComm1.PortOpen()});
        m.Timer1.tick(); // a pending tick: runs nothing
    };
    const std::size_t sentBefore = peer.sent.size();
    m.Timer1.tick();

    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Communications Error!");
    EXPECT_EQ(boxes()[0].title, "Communications");
    EXPECT_EQ(boxes()[0].flags, forms::mb::Critical | forms::mb::OkOnly);
    ASSERT_EQ(seen.size(), 1u);
    // The timer is off and the port closed before the box opens: a box waits for the user, and
    // ticks during that wait would otherwise start new exchanges.
    EXPECT_FALSE(seen[0].timerEnabled);
    EXPECT_EQ(seen[0].speed, "50%");
    EXPECT_EQ(seen[0].current, "50%");
    EXPECT_FALSE(seen[0].portOpen);
    EXPECT_EQ(env.sound.beeps, 1);
    // Three exchanges begun; the third stopped at its header.
    EXPECT_EQ(peer.sent.size() - sentBefore, 13u + 11u + 11u + 5u);

    EXPECT_FALSE(m.Timer1.Enabled());
    EXPECT_EQ(m.SpeedText.Text(), "%");
    EXPECT_EQ(m.StatusText.Text(), RestingStatus);
    EXPECT_EQ(m.CommsOn.Caption(), "Press to Switch Monitor 'On'");
    EXPECT_EQ(panel(4), "Offline");
    EXPECT_EQ(panel(2), "");
    EXPECT_FALSE(main.MSComm1.PortOpen());
    EXPECT_EQ(m.shownFrame(), 1); // the animation keeps its frame
}

// A byte that comes after the header answer of the switch-on's read of the maximum frequency moves
// the answers behind it: the value taken would be made of other bytes, and every speed divided by
// it wrong for the whole session. The read is out of step and fails: the window goes straight back
// to Off with the read's beep and no box of its own, reads nothing more (no identification), and
// keeps no maximum frequency. Switched on again against a sound drive, it shows the true speed.
TEST_F(MonitorTest, ASwitchOnReadMovedByAStrayByteEndsOffAtOnceAndKeepsNoMaximumFrequency)
{
    // The RO100 sends hundredths of a Hz and the others whole Hz, so 50 Hz is raw 5000 or 50. Each
    // pass first fails the switch-on, then repeats it in the same window, to show that nothing of
    // the failed one is kept.
    const struct {
        const char *model;
        std::uint16_t address;
        unsigned maxRaw; // 50 Hz as the model reads it
    } cases[] = {{"RO100", 0xF788, 5000}, {"Z100", 0xF788, 50}, {"DA300", 0x00F8, 50}, {"R300I", 0x00F8, 50}};
    for (const auto &c : cases) {
        for (const int strays : {1, 3}) {
            SCOPED_TRACE(std::string(c.model) + ", " + std::to_string(strays) + " stray bytes");
            frmMonitor &m = openWindow(c.model);
            const int beeps = env.sound.beeps;
            markSent();
            expectMovedRead(c.address, word(c.maxRaw), strays);
            m.CommsOn.press();
            EXPECT_FALSE(m.Timer1.Enabled());
            EXPECT_FALSE(main.MSComm1.PortOpen());
            EXPECT_EQ(main.MSComm1.InputMode(), platform::InputModes::Text);
            EXPECT_EQ(env.sound.beeps, beeps + 1);
            EXPECT_TRUE(boxes().empty());
            EXPECT_EQ(m.MaxHzText, 0);
            EXPECT_EQ(m.MaxAmps, 0);
            EXPECT_EQ(m.CommsOn.Caption(), "Press to Switch Monitor 'On'");
            EXPECT_EQ(m.StatusText.Text(), RestingStatus);
            EXPECT_EQ(panel(4), "Offline");
            EXPECT_EQ(panel(2), "");
            // The read of the maximum frequency alone.
            EXPECT_EQ(sentHex(), "01 05 03 00 06 " + link::hexBytes(readFrame(c.address, 2)) + " 06");
            EXPECT_FALSE(peer.mismatch);

            // Again against a sound drive: the speed is divided by the true maximum frequency.
            const bool ro100Family = std::string(c.model) == "RO100" || std::string(c.model) == "Z100";
            if (ro100Family) {
                expectRead(c.address, word(c.maxRaw));
            } else {
                scriptDA300SwitchOn(1, 8, 1, 0); // R300I 110 HF, 22 A
            }
            m.CommsOn.press();
            ASSERT_TRUE(m.Timer1.Enabled());
            EXPECT_EQ(m.MaxHzText, 50);
            if (ro100Family) {
                expectPrepare(std::string(c.model) == "RO100" ? PrepareRO100 : PrepareZ100);
                for (const auto &[address, data] : std::vector<std::pair<std::uint16_t, Bytes>>{
                         {std::string(c.model) == "RO100" ? 0xFC40 : 0xFC04, word(2500)},
                         {std::string(c.model) == "RO100" ? 0xF96C : 0xF966, word(500)},
                         {std::string(c.model) == "RO100" ? 0xFC8D : 0xFC50, byte(1)},
                         {0xF8B8, byte(2)},
                         {std::string(c.model) == "RO100" ? 0xFA14 : 0xF9E6, word(2826)}})
                    expectRead(address, data);
            } else {
                // 25.000 of 50 Hz, and 11.0 A of the 22 A identified above, are 50 % each.
                expectRead(0x0400, {0x00, 0x00, 0x61, 0xA8});
                expectRead(0x042C, word(110));
                expectRead(0x044A, byte(1));
                expectRead(0x043C, word(5652));
            }
            m.Timer1.tick();
            EXPECT_EQ(m.SpeedText.Text(), "50%");
            EXPECT_EQ(m.StatusText.Text(), ForwardStatus);
            // Unloading a window that is still monitoring switches it off first, so the next pass
            // starts with a closed port.
            m.Unload();
            // No step may be left, or the next pass would start on this one's script.
            EXPECT_EQ(peer.stepsLeft(), 0u);
        }
    }
}

// A byte that comes after the header answer of any read of a poll: the read is out of step and
// counts as failed. The tick ends in the failure path at that read (the reads after it are not
// made), shows nothing of its values, and the status line never says the communications are OK.
struct MovedPollRead {
    const char *model;
    // Counted from 0 over the reads alone; the RO100's set-up write has no number here.
    std::size_t moved; // which read of the poll
    int strays;
};

// Each read of the two polls is moved by 1 and by 3 bytes: 5 x 2 cases for the RO100 and 4 x 2 for
// the R300I, 18 in all. The read counts have to agree with the lists in the test; a larger number
// would give cases in which no read is moved.
std::vector<MovedPollRead> movedPollReads()
{
    std::vector<MovedPollRead> cases;
    for (const auto &[model, reads] : {std::pair<const char *, std::size_t>{"RO100", 5}, {"R300I", 4}})
        for (std::size_t moved = 0; moved < reads; ++moved)
            for (const int strays : {1, 3})
                cases.push_back({model, moved, strays});
    return cases;
}

class MovedPollReadTest : public MonitorTest, public ::testing::WithParamInterface<MovedPollRead> {};

TEST_P(MovedPollReadTest, TakesTheFailurePathAndShowsNothingOfTheTick)
{
    using Read = std::pair<std::uint16_t, Bytes>;
    const MovedPollRead &c = GetParam();
    const bool ro100 = std::string(c.model) == "RO100";
    // The good tick shows 50 % and a forward run; the faulty tick's values differ.
    const std::vector<Read> good =
        ro100 ? std::vector<Read>{{0xFC40, word(2500)}, {0xF96C, word(500)}, {0xFC8D, byte(1)}, {0xF8B8, byte(2)},
                                  {0xFA14, word(2826)}}
              : std::vector<Read>{{0x0400, {0x00, 0x00, 0x61, 0xA8}}, {0x042C, word(110)}, {0x044A, byte(1)},
                                  {0x043C, word(5652)}};
    // The values differ from the good tick's: 100 % speed and current, stop instead of forward,
    // and 600 V (300.0 x 2, or 6000 tenths) instead of 565. One shown too early would therefore be
    // noticed.
    const std::vector<Read> faulty =
        ro100 ? std::vector<Read>{{0xFC40, word(5000)}, {0xF96C, word(1000)}, {0xFC8D, byte(0)}, {0xF8B8, byte(2)},
                                  {0xFA14, word(3000)}}
              : std::vector<Read>{{0x0400, {0x00, 0x00, 0xC3, 0x50}}, {0x042C, word(220)}, {0x044A, byte(0)},
                                  {0x043C, word(6000)}};

    frmMonitor &m = openWindow(c.model);
    if (ro100) {
        switchOnRO100(m);
    } else {
        scriptDA300SwitchOn(1, 8, 1, 0); // R300I 110 HF, 22 A
        m.CommsOn.press();
        ASSERT_TRUE(m.Timer1.Enabled());
    }
    if (ro100)
        expectPrepare(PrepareRO100);
    for (const auto &[address, data] : good)
        expectRead(address, data);
    m.Timer1.tick();
    ASSERT_EQ(m.SpeedText.Text(), "50%");
    ASSERT_EQ(m.StatusText.Text(), ForwardStatus);
    const int frame = m.shownFrame();
    const int beeps = env.sound.beeps;

    // The faulty tick: good reads up to the moved one, and answers for the reads after it that a
    // tick which went on would take.
    markSent();
    std::string frames;
    // Joins the frames with single spaces, the form sentHex() returns, so the two strings can be
    // compared directly.
    const auto add = [&frames](const Bytes &bytes) { frames += (frames.empty() ? "" : " ") + link::hexBytes(bytes); };
    if (ro100) {
        expectPrepare(PrepareRO100);
        for (const Bytes &b : {PrepareHeader, PrepareRO100, Bytes{link::ACK}})
            add(b);
    }
    for (std::size_t i = 0; i < faulty.size(); ++i) {
        const auto &[address, data] = faulty[i];
        if (i == c.moved)
            expectMovedRead(address, data, c.strays);
        else
            expectRead(address, data);
        // The moved read counts as sent in full, with its closing 06, because the stray bytes
        // follow the header's answer and do not stop the exchange. Reads after it are scripted but
        // must not appear among the sent bytes.
        if (i <= c.moved)
            for (const Bytes &b : {ReadRamHeader, readFrame(address, data.size()), Bytes{link::ACK}})
                add(b);
    }
    std::vector<std::string> atBox;
    env.messageBox.whileOpen = [&](const testsupport::ScriptedMessageBox::Call &) {
        atBox = {m.SpeedText.Text(), m.CurrentText.Text(), m.PeakSpeed.Text(), m.StatusText.Text(),
                 m.DCLinkLabel.Caption()};
        EXPECT_FALSE(m.Timer1.Enabled());
        EXPECT_FALSE(main.MSComm1.PortOpen());
    };
    m.Timer1.tick();

    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Communications Error!");
    EXPECT_EQ(boxes()[0].title, "Communications");
    EXPECT_EQ(env.sound.beeps, beeps + 1);
    // Nothing of the tick was shown before the box: the good tick's values.
    EXPECT_EQ(atBox, (std::vector<std::string>{"50%", "50%", "50%", ForwardStatus, "DC Link Voltage 565Vdc"}));
    EXPECT_EQ(sentHex(), frames);
    EXPECT_FALSE(peer.mismatch);
    EXPECT_FALSE(m.Timer1.Enabled());
    EXPECT_FALSE(main.MSComm1.PortOpen());
    EXPECT_EQ(m.SpeedText.Text(), "%");
    EXPECT_EQ(m.PeakSpeed.Text(), "%");
    EXPECT_EQ(m.StatusText.Text(), RestingStatus);
    EXPECT_EQ(m.CommsOn.Caption(), "Press to Switch Monitor 'On'");
    EXPECT_EQ(panel(4), "Offline");
    EXPECT_EQ(panel(2), "");
    EXPECT_EQ(m.shownFrame(), frame);
}

// GoogleTest needs names that are unique and made of letters, digits and underscores; the three
// fields give, for example, RO100_read0_1stray.
INSTANTIATE_TEST_SUITE_P(Reads, MovedPollReadTest, ::testing::ValuesIn(movedPollReads()), [](const auto &info) {
    return std::string(info.param.model) + "_read" + std::to_string(info.param.moved) + "_" +
           std::to_string(info.param.strays) + "stray";
});

TEST_F(MonitorTest, ASetUpWriteThatTimesOutTakesTheFailurePathWithoutABeep)
{
    frmMonitor &m = openWindow("Z100");
    expectRead(0xF788, word(50));
    m.CommsOn.press();
    // The header is answered and the data frame is not, so the wait runs out in the middle of the
    // write. The beep seen when a read fails is absent here.
    peer.after(PrepareHeader, {0x00}); // the data frame gets no answer
    m.Timer1.tick();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Communications Error!");
    EXPECT_EQ(env.sound.beeps, 0);
    EXPECT_FALSE(main.MSComm1.PortOpen());
    EXPECT_FALSE(m.Timer1.Enabled());
    EXPECT_EQ(panel(4), "Offline");
}

// Nothing is scripted, so the header of the first read gets no answer. At switch-on this ends with
// the beep alone, while a read that times out in a tick also brings up the failure box.
TEST_F(MonitorTest, ASilentDriveAtSwitchOnEndsOffWithTheReadsBeepAndNoBox)
{
    for (const char *model : {"RO100", "DA300"}) {
        SCOPED_TRACE(model);
        frmMonitor &m = openWindow(model);
        const int beeps = env.sound.beeps;
        m.CommsOn.press();
        EXPECT_EQ(env.sound.beeps, beeps + 1);
        EXPECT_TRUE(boxes().empty());
        EXPECT_FALSE(m.Timer1.Enabled());
        EXPECT_FALSE(main.MSComm1.PortOpen());
        EXPECT_EQ(m.CommsOn.Caption(), "Press to Switch Monitor 'On'");
        EXPECT_EQ(panel(4), "Offline");
        m.Unload();
    }
}

// The five switch-on reads succeed and it is the identification that fails, so there is no beep.
// The window still has to give up the port it opened.
TEST_F(MonitorTest, AnUnknownDA300EndsOffWithoutABeep)
{
    frmMonitor &m = openWindow("R300I");
    scriptDA300SwitchOn(1, 1, 0, 0); // no R300I has capacity code 1
    m.CommsOn.press();
    EXPECT_EQ(env.sound.beeps, 0);
    EXPECT_TRUE(boxes().empty());
    EXPECT_FALSE(m.Timer1.Enabled());
    EXPECT_FALSE(main.MSComm1.PortOpen());
    EXPECT_EQ(panel(2), "");
}

// Ruling: a maximum frequency of 0 gives a speed of 0 %.
TEST_F(MonitorTest, AMaximumFrequencyOfZeroShowsASpeedOfZero)
{
    frmMonitor &m = openWindow("RO100");
    switchOnRO100(m, 0);
    scriptRO100Poll(2500, 500, 1, 2, 2826);
    m.Timer1.tick();
    EXPECT_TRUE(boxes().empty());
    // Zero is written as "%" without a digit, so the speed looks as it does at rest; the 50 %
    // current and the running timer show that the tick was completed.
    EXPECT_EQ(m.SpeedText.Text(), "%");
    EXPECT_EQ(m.PeakSpeed.Text(), "%");
    EXPECT_EQ(m.GaugeSpeed.Value(), 250);
    EXPECT_EQ(m.CurrentText.Text(), "50%");
    EXPECT_TRUE(m.Timer1.Enabled());
}

// Ruling: a port that does not open shows the failure box and ends Off.
TEST_F(MonitorTest, APortThatDoesNotOpenShowsTheFailureBoxAndEndsOff)
{
    frmMonitor &m = openWindow("RO100");
    // Makes the open itself fail, before a byte is sent. Unlike a silent drive at switch-on, this
    // brings up the failure box.
    peer.openError = platform::serialerr::PortInUse;
    env.messageBox.whileOpen = [&](const testsupport::ScriptedMessageBox::Call &) {
        EXPECT_FALSE(m.Timer1.Enabled());
    };
    m.CommsOn.press();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text, "Communications Error!");
    EXPECT_EQ(boxes()[0].title, "Communications");
    EXPECT_FALSE(m.Timer1.Enabled());
    EXPECT_FALSE(main.MSComm1.PortOpen());
    EXPECT_EQ(main.MSComm1.InputMode(), platform::InputModes::Text);
    EXPECT_EQ(panel(4), "Offline");
    EXPECT_EQ(m.CommsOn.Caption(), "Press to Switch Monitor 'On'");
    EXPECT_TRUE(env.errors.errors.empty());
}

// Ruling: the bar shows 0 to 900; the texts keep the real voltage.
TEST_F(MonitorTest, TheDCLinkBarStopsAt900WhileTheTextsKeepTheVoltage)
{
    frmMonitor &m = openWindow("RO100");
    switchOnRO100(m);
    scriptRO100Poll(2500, 500, 1, 2, 5000); // 500.0 x 2 = 1000 V
    m.Timer1.tick();
    EXPECT_EQ(m.GaugeDCLink.Value(), 900);
    EXPECT_EQ(m.DCLinkLabel.Caption(), "DC Link Voltage 1000Vdc");
    EXPECT_EQ(m.DCPeakLabel.Caption(), "1000Vdc Peak");
    EXPECT_TRUE(env.errors.errors.empty());
}

// Ruling: a tick that finds another tick running returns at once.
TEST_F(MonitorTest, ATickDuringAReadsErrorBoxStartsNoExchange)
{
    frmMonitor &m = openWindow("DA300");
    scriptDA300SwitchOn(0, 3, 0, 0);
    m.CommsOn.press();
    ASSERT_TRUE(m.Timer1.Enabled());
    // A 4-byte value from 80000000 hex does not fit: the read reports a run-time error in its box.
    expectRead(0x0400, {0x80, 0x00, 0x00, 0x00});
    std::vector<std::size_t> sentDuringBoxes;
    env.messageBox.whileOpen = [&](const testsupport::ScriptedMessageBox::Call &) {
        const std::size_t before = peer.sent.size();
        // tick() goes through the timer, while Timer1_Timer() enters the handler directly and so
        // tests its guard even when the timer is off.
        m.Timer1.tick();
        m.Timer1_Timer();
        sentDuringBoxes.push_back(peer.sent.size() - before);
    };
    m.Timer1.tick();
    // The first box is the read's own report of the value that does not fit; the second comes from
    // the tick's failure path after that read.
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0].title, "Communications Error");
    EXPECT_EQ(boxes()[1].text, "Communications Error!");
    EXPECT_EQ(sentDuringBoxes, (std::vector<std::size_t>{0, 0}));
    EXPECT_FALSE(m.Timer1.Enabled());
    EXPECT_FALSE(main.MSComm1.PortOpen());
}

// --- Leaving the window -----------------------------------------------------------------------

TEST_F(MonitorTest, ExitCloseRequestAndUnloadSwitchOffFirst)
{
    enum class Way { Exit, CloseRequest, Unload };
    for (Way way : {Way::Exit, Way::CloseRequest, Way::Unload}) {
        SCOPED_TRACE(static_cast<int>(way));
        frmMonitor &m = openWindow("DA300");
        scriptDA300SwitchOn(0, 1, 0, 1);
        m.CommsOn.press();
        ASSERT_TRUE(main.MSComm1.PortOpen());
        EXPECT_EQ(panel(2), "DA300 004 LFE");
        switch (way) {
        case Way::Exit: m.ExitButton.press(); break;
        case Way::CloseRequest: m.userClose(); break;
        case Way::Unload: m.Unload(); break;
        }
        // m refers to a window that is gone by now, so the checks go through the workspace and the
        // main window.
        EXPECT_FALSE(forms::Workspace::current().loadedInstance<frmMonitor>());
        EXPECT_FALSE(main.MSComm1.PortOpen());
        EXPECT_EQ(main.MSComm1.InputMode(), platform::InputModes::Text);
        EXPECT_EQ(panel(4), "Offline");
        EXPECT_EQ(panel(2), "");
        EXPECT_TRUE(boxes().empty());
    }
}

// With monitoring off there is no session to end, so Exit must not write "Offline" over the marker
// text in panel 4.
TEST_F(MonitorTest, ExitWhileOffLeavesTheStatusBar)
{
    frmMonitor &m = openWindow("RO100");
    main.sbStatusBar.setPanelText(4, "as it was");
    m.ExitButton.press();
    EXPECT_FALSE(forms::Workspace::current().loadedInstance<frmMonitor>());
    EXPECT_EQ(panel(4), "as it was");
    EXPECT_EQ(peer.opens, 0);
}

} // namespace
