#include "link/RO100Panel.h"

#include "forms/Services.h"
#include "link/LinkExchange.h"

namespace orvane::link {

namespace {
constexpr std::uint8_t PanelReadCount = 0x11;

int replyLength(Command command, std::uint8_t count) { return replyLengthFor(*findCommand(command), count); }

// One key press, under the watch when one is given. False on a time-out.
bool pressKey(platform::SerialPort &port, int timeoutSeconds, std::uint16_t key, StepWatch *watch)
{
    const Bytes body = keyWordBody(key);
    return !LinkExchange(port, exchangeFrames(CmdPanelKey, body), replyLength(CmdPanelKey, body.at(0)),
                         Deadline::perWait(timeoutSeconds), watch)
                .timedOut;
}

// One display read, under the watch when one is given. False on a time-out (the texts keep what
// they held).
bool readPanel(platform::SerialPort &port, int timeoutSeconds, std::string &PanelText, std::int16_t &Digit,
               StepWatch *watch)
{
    const ExchangeResult result =
        LinkExchange(port, exchangeFrames(CmdReadPanel, commandBody(PanelReadCount, 0x0000)),
                     replyLength(CmdReadPanel, PanelReadCount), Deadline::perWait(timeoutSeconds), watch);
    if (result.timedOut)
        return false;
    // The wait saw at least 19 bytes: the lead byte, 16 display characters, the digit, the check.
    const Bytes reply = platform::bytesOf(result.reply);
    PanelText = platform::latin1Text(Bytes(reply.begin() + 1, reply.begin() + 17));
    const std::uint8_t digit = reply[17];
    Digit = (digit >= '0' && digit <= '9') ? static_cast<std::int16_t>(digit - '0') : 0;
    return true;
}
} // namespace

void PressPanelKey(platform::SerialPort &port, int timeoutSeconds, std::uint16_t KeyWord, std::int16_t &TimedOut)
{
    TimedOut = 0;
    if (!pressKey(port, timeoutSeconds, KeyWord, nullptr))
        TimedOut = 1;
}

void ReadPanelText(platform::SerialPort &port, int timeoutSeconds, std::string &PanelText, std::int16_t &Digit,
                   std::int16_t &TimedOut)
{
    TimedOut = 0;
    if (!readPanel(port, timeoutSeconds, PanelText, Digit, nullptr))
        TimedOut = 1;
}

void DetectPanelModel(platform::SerialPort &port, int timeoutSeconds, bool german, std::string &Result)
{
    try {
        port.setInputMode(platform::InputModes::Text);
        port.setPortOpen(true);
        std::string detected = DetectedDunno;
        // The presses and reads are one reading in step with the drive: a byte that falls into
        // the wrong wait would move the display text under the tests. It stops at the first
        // exchange that times out or goes out of step.
        const ReadCheck reading = readInStep(port, [&](StepWatch &watch) {
            bool timedOut = false;
            const auto went = [&](bool answered) {
                timedOut = !answered;
                return answered && watch.inStep();
            };
            const auto press = [&](std::uint16_t key, int times) {
                for (int i = 0; i < times; ++i)
                    if (!went(pressKey(port, timeoutSeconds, key, &watch)))
                        return false;
                return true;
            };
            std::string text;
            std::int16_t digit = 0;
            const auto read = [&] { return went(readPanel(port, timeoutSeconds, text, digit, &watch)); };
            if (press(KeyPanel0200, 1) && press(KeyPanel0100, 6) && read()) {
                if (text.starts_with("/Hz"))
                    detected = DetectedZ100;
                if (press(KeyPanel0100, 8) && read() && text.starts_with("ADJ-O"))
                    detected = DetectedRO100;
            }
            return !timedOut;
        });
        if (reading == ReadCheck::OutOfStep)
            qCDebug(lcLink, "model detection out of step: not taken");
        Result = reading == ReadCheck::Same ? detected : std::string(DetectedFailed);
    } catch (const forms::RunTimeError &e) {
        qCDebug(lcLink, "model detection: error %d", e.number());
        forms::MsgBox(forms::errorReportText(e, german), forms::mb::Critical | forms::mb::OkOnly,
                      german ? "Kommunikations-Fehler" : "Communications Error");
        Result = DetectedFailed;
    }
    port.setPortOpen(false);
    qCDebug(lcLink, "model detection: %s", Result.c_str());
}

} // namespace orvane::link
