/*
 * Sends operator key commands to the drive and reads its display text, each as one exchange under
 * a single deadline. A time-out is returned as a value, 99 or "Failed", rather than raised.
 */
#include "link/da300/CommandWord.h"

#include <array>

#include "forms/RunTimeError.h"
#include "link/LinkExchange.h"

namespace orvane::link::da300 {

std::uint16_t commandWordOf(std::int16_t keyStep)
{
    static constexpr std::array<std::uint16_t, 10> words = {
        KeyStart,     KeyCommand0002, KeyReset,     KeyPanel0100,   KeyPanel0200,
        KeyPanel0400, KeyPanel0800,   KeyPanel1000, KeyCommand2000, KeyCommand4000,
    };
    // KeyStep counts from 1 and the table from 0, so step 3 takes entry 2, KeyReset.
    if (keyStep < 1 || keyStep > static_cast<int>(words.size()))
        forms::raise(forms::err::InvalidProcedureCall);
    return words[static_cast<std::size_t>(keyStep - 1)];
}

std::int16_t SendCommandWord(const LinkContext &link, std::int16_t keyStep)
{
    // The word is looked up while the frames are built, so a KeyStep out of range raises its error
    // before the port is used.
    const ExchangeFrames frames = exchangeFrames(CmdCommandWord, keyWordBody(commandWordOf(keyStep)));
    const Deadline deadline = Deadline::perCall(link.timeoutSeconds);
    const int replyLength = *findCommand(CmdCommandWord)->replyLength;
    return LinkExchange(link.port, frames, replyLength, deadline).timedOut ? KeyStepTimedOut : keyStep;
}

std::string FetchOperatorText(const LinkContext &link)
{
    const Deadline deadline = Deadline::perCall(link.timeoutSeconds);
    const CommandInfo &command = *findCommand(CmdGetOperatorText);
    const auto &head = *command.head;
    const ExchangeResult result =
        LinkExchange(link.port, CmdGetOperatorText, Bytes(head.begin(), head.end()), *command.replyLength, deadline);
    return result.timedOut ? std::string("Failed") : platform::textOf(result.reply);
}

} // namespace orvane::link::da300
