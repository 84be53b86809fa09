#include "link/RO100Panel.h"

#include "forms/Services.h"
#include "link/LinkExchange.h"

namespace orvane::link {

namespace {
constexpr std::uint8_t PanelReadCount = 0x11;

int replyLength(Command command, std::uint8_t count) { return replyLengthFor(*findCommand(command), count); }
} // namespace

void PressPanelKey(platform::SerialPort &port, int timeoutSeconds, std::uint16_t KeyWord, std::int16_t &TimedOut)
{
    TimedOut = 0;
    const Bytes body = keyWordBody(KeyWord);
    const ExchangeResult result =
        LinkExchange(port, CmdPanelKey, body, replyLength(CmdPanelKey, body.at(0)), Deadline::perWait(timeoutSeconds));
    if (result.timedOut)
        TimedOut = 1;
}

void ReadPanelText(platform::SerialPort &port, int timeoutSeconds, std::string &PanelText, std::int16_t &Digit,
                   std::int16_t &TimedOut)
{
    TimedOut = 0;
    const ExchangeResult result = LinkExchange(port, CmdReadPanel, commandBody(PanelReadCount, 0x0000),
                                               replyLength(CmdReadPanel, PanelReadCount),
                                               Deadline::perWait(timeoutSeconds));
    if (result.timedOut) {
        TimedOut = 1;
        return;
    }
    // The wait saw at least 19 bytes: the lead byte, 16 display characters, the digit, the check.
    const Bytes reply = platform::bytesOf(result.reply);
    PanelText = platform::latin1Text(Bytes(reply.begin() + 1, reply.begin() + 17));
    const std::uint8_t digit = reply[17];
    Digit = (digit >= '0' && digit <= '9') ? static_cast<std::int16_t>(digit - '0') : 0;
}

void DetectPanelModel(platform::SerialPort &port, int timeoutSeconds, bool german, std::string &Result)
{
    std::int16_t timedOut = 0;
    try {
        port.setInputMode(platform::InputModes::Text);
        port.setPortOpen(true);
        Result = DetectedDunno;
        auto press = [&](std::uint16_t key, int times) {
            for (int i = 0; i < times && timedOut == 0; ++i)
                PressPanelKey(port, timeoutSeconds, key, timedOut);
            return timedOut == 0;
        };
        std::string text;
        std::int16_t digit = 0;
        auto read = [&] {
            ReadPanelText(port, timeoutSeconds, text, digit, timedOut);
            return timedOut == 0;
        };
        if (press(KeyPanel0200, 1) && press(KeyPanel0100, 6) && read()) {
            if (text.starts_with("/Hz"))
                Result = DetectedZ100;
            if (press(KeyPanel0100, 8) && read() && text.starts_with("ADJ-O"))
                Result = DetectedRO100;
        }
        if (timedOut != 0)
            Result = DetectedFailed;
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
