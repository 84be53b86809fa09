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

// Reads one block under the watch: the whole reply, or nullopt on a time-out.
std::optional<Bytes> readBlock(platform::SerialPort &port, Command command, std::uint16_t address,
                               const Deadline &deadline, StepWatch &watch)
{
    const ExchangeResult result =
        LinkExchange(port, exchangeFrames(command, commandBody(BlockCount, address)), replyLength(command), deadline,
                     &watch);
    if (result.timedOut)
        return std::nullopt;
    return platform::bytesOf(result.reply);
}

struct BlockRead {
    Command command;
    std::uint16_t address;
};
constexpr BlockRead BlockReads[2] = {{CmdReadBlock1, Block1Address}, {CmdReadBlock2, Block2Address}};

// One reading that keeps in step with the drive (StepWatch), of the blocks from `first` (0 or 1)
// on into blocks[], each the whole reply; a time-out leaves that block and the ones after it as
// they were.
ReadCheck readBlocksInStep(platform::SerialPort &port, int timeoutSeconds, Bytes *const blocks[2], int first)
{
    const Deadline deadline = Deadline::perWait(timeoutSeconds);
    return readInStep(port, [&](StepWatch &watch) {
        for (int b = first; b < 2; ++b) {
            std::optional<Bytes> reply = readBlock(port, BlockReads[b].command, BlockReads[b].address, deadline, watch);
            if (!reply)
                return false;
            *blocks[b] = std::move(*reply);
        }
        return true;
    });
}

} // namespace

ReadCheck ReadParameterBlocksInStep(platform::SerialPort &port, int timeoutSeconds, Bytes &Block1, Bytes &Block2)
{
    Bytes *const blocks[2] = {&Block1, &Block2};
    return readBlocksInStep(port, timeoutSeconds, blocks, 0);
}

void WriteParameterBlocks(platform::SerialPort &port, int timeoutSeconds, forms::StatusBar &statusBar,
                          const Bytes &Block1, const Bytes &Block2, std::int16_t &Status)
{
    statusBar.setPanelText(2, "");
    Status = BlocksDone;
    const Bytes data1 = blockData(Block1);
    const Bytes data2 = blockData(Block2);
    const Deadline deadline = Deadline::perWait(timeoutSeconds);
    // The refusal is read from the block-1 DataAnswer only when that exchange kept in step: a
    // stray byte before it would move the drive's acknowledgement into the place of the refusal.
    StepWatch watch(port);
    const ExchangeResult first =
        LinkExchange(port, exchangeFrames(CmdWriteBlock1, commandBody(BlockCount, Block1Address, data1)),
                     replyLength(CmdWriteBlock1), deadline, &watch);
    if (first.timedOut) {
        Status = BlocksTimedOut;
        return;
    }
    const Bytes answer = platform::bytesOf(first.dataAnswer);
    if (answer.size() > 1 && answer[1] == Refusal) {
        // A byte moved in front shows as one left over once the line has settled.
        watch.settle();
        if (watch.inStep()) {
            qCDebug(lcLink, "block 1 refused");
            Status = BlocksRefused;
        } else {
            qCDebug(lcLink, "a refusal out of step is not taken");
        }
    }
    const ExchangeResult second = LinkExchange(port, CmdWriteBlock2, commandBody(BlockCount, Block2Address, data2),
                                               replyLength(CmdWriteBlock2), deadline);
    if (second.timedOut)
        Status = BlocksTimedOut;
}

ReadCheck ReadParameterBlocksTwice(platform::SerialPort &port, int timeoutSeconds, Bytes &Block1, Bytes &Block2)
{
    Bytes first1, first2;
    const ReadCheck first = ReadParameterBlocksInStep(port, timeoutSeconds, first1, first2);
    if (first != ReadCheck::Same)
        return first;
    const ReadCheck second = ReadParameterBlocksInStep(port, timeoutSeconds, Block1, Block2);
    if (second != ReadCheck::Same)
        return second;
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
    ReadBack result;
    result.arrays.resize(2);
    Bytes *const back[2] = {&result.arrays[0], &result.arrays[1]};
    const int first = block1Refused ? 1 : 0;
    result.outcome = readBlocksInStep(port, timeoutSeconds, back, first);
    if (result.outcome != ReadCheck::Same)
        return {result.outcome, {}};
    const Bytes *const sent[2] = {&Block1, &Block2};
    for (int b = first; b < 2; ++b) {
        const int at = firstDifference(*sent[b], *back[b], 1, ParameterBlockSize);
        if (at >= 0) {
            qCDebug(lcLink, "block %d read back differs at element %d", b + 1, at);
            result.outcome = ReadCheck::Differs;
            break;
        }
    }
    return result;
}

} // namespace orvane::link
