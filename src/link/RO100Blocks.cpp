#include "link/RO100Blocks.h"

#include <optional>

#include "link/LinkExchange.h"
#include "link/TransferSteps.h"

namespace orvane::link {

namespace {

constexpr std::uint8_t BlockCount = ParameterBlockSize;
// The "address" that names the block in the command body.
constexpr std::uint16_t Block1Address = 0x0000;
constexpr std::uint16_t Block2Address = 0x0001;
// The second byte of a DataAnswer by which a drive refuses a block-1 write.
constexpr std::uint8_t Refusal = ACK;

int replyLength(Command command) { return replyLengthFor(*findCommand(command), BlockCount); }

// Elements 1 to 128 of a block array.
Bytes blockData(const Bytes &block)
{
    if (block.size() < static_cast<std::size_t>(ParameterBlockSize) + 1)
        forms::raise(forms::err::SubscriptOutOfRange);
    return Bytes(block.begin() + 1, block.begin() + 1 + ParameterBlockSize);
}

// Reads one block: the whole reply, or nullopt on a time-out.
std::optional<Bytes> readBlock(platform::SerialPort &port, Command command, std::uint16_t address,
                               const Deadline &deadline)
{
    const ExchangeResult result =
        LinkExchange(port, command, commandBody(BlockCount, address), replyLength(command), deadline);
    if (result.timedOut)
        return std::nullopt;
    return platform::bytesOf(result.reply);
}

} // namespace

void ReadParameterBlocks(platform::SerialPort &port, int timeoutSeconds, Bytes &Block1, Bytes &Block2,
                         std::int16_t &Status)
{
    Status = BlocksDone;
    const Deadline deadline = Deadline::perWait(timeoutSeconds);
    const struct {
        Command command;
        std::uint16_t address;
        Bytes &block;
    } reads[] = {{CmdReadBlock1, Block1Address, Block1}, {CmdReadBlock2, Block2Address, Block2}};
    for (const auto &read : reads) {
        std::optional<Bytes> reply = readBlock(port, read.command, read.address, deadline);
        if (!reply) {
            Status = BlocksTimedOut;
            return;
        }
        read.block = std::move(*reply);
    }
}

void WriteParameterBlocks(platform::SerialPort &port, int timeoutSeconds, forms::StatusBar &statusBar,
                          const Bytes &Block1, const Bytes &Block2, std::int16_t &Status)
{
    statusBar.setPanelText(2, "");
    Status = BlocksDone;
    const Bytes data1 = blockData(Block1);
    const Bytes data2 = blockData(Block2);
    const Deadline deadline = Deadline::perWait(timeoutSeconds);
    const ExchangeResult first = LinkExchange(port, CmdWriteBlock1, commandBody(BlockCount, Block1Address, data1),
                                              replyLength(CmdWriteBlock1), deadline);
    if (first.timedOut) {
        Status = BlocksTimedOut;
        return;
    }
    const Bytes answer = platform::bytesOf(first.dataAnswer);
    if (answer.size() > 1 && answer[1] == Refusal) {
        qCDebug(lcLink, "block 1 refused");
        Status = BlocksRefused;
    }
    const ExchangeResult second = LinkExchange(port, CmdWriteBlock2, commandBody(BlockCount, Block2Address, data2),
                                               replyLength(CmdWriteBlock2), deadline);
    if (second.timedOut)
        Status = BlocksTimedOut;
}

ReadCheck ReadParameterBlocksTwice(platform::SerialPort &port, int timeoutSeconds, Bytes &Block1, Bytes &Block2)
{
    std::int16_t status = BlocksDone;
    Bytes first1, first2;
    ReadParameterBlocks(port, timeoutSeconds, first1, first2, status);
    if (status != BlocksDone)
        return ReadCheck::TimedOut;
    SettleLine(port, SettleQuietMs, SettleLimitMs);
    ReadParameterBlocks(port, timeoutSeconds, Block1, Block2, status);
    if (status != BlocksDone)
        return ReadCheck::TimedOut;
    const bool same = firstDifference(first1, Block1, 0, ParameterBlockSize) < 0 &&
                      firstDifference(first2, Block2, 0, ParameterBlockSize) < 0;
    if (!same)
        qCDebug(lcLink, "two readings of the parameter blocks differ");
    return same ? ReadCheck::Same : ReadCheck::Differs;
}

ReadBack ReadBackParameterBlocks(platform::SerialPort &port, int timeoutSeconds, const Bytes &Block1,
                                 const Bytes &Block2, bool block1Refused)
{
    announceVerifying();
    SettleLine(port, SettleQuietMs, SettleLimitMs);
    const Deadline deadline = Deadline::perWait(timeoutSeconds);
    const struct {
        Command command;
        std::uint16_t address;
        const Bytes &sent;
    } reads[] = {{CmdReadBlock1, Block1Address, Block1}, {CmdReadBlock2, Block2Address, Block2}};
    ReadBack result;
    result.arrays.resize(2);
    for (int b = block1Refused ? 1 : 0; b < 2; ++b) {
        std::optional<Bytes> back = readBlock(port, reads[b].command, reads[b].address, deadline);
        if (!back)
            return {ReadCheck::TimedOut, {}};
        result.arrays[static_cast<std::size_t>(b)] = std::move(*back);
    }
    for (int b = block1Refused ? 1 : 0; b < 2; ++b) {
        const int at = firstDifference(reads[b].sent, result.arrays[static_cast<std::size_t>(b)], 1, ParameterBlockSize);
        if (at >= 0) {
            qCDebug(lcLink, "block %d read back differs at element %d", b + 1, at);
            result.outcome = ReadCheck::Differs;
            break;
        }
    }
    return result;
}

} // namespace orvane::link
