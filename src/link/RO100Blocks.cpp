#include "link/RO100Blocks.h"

#include "link/LinkExchange.h"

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
        const ExchangeResult result = LinkExchange(port, read.command, commandBody(BlockCount, read.address),
                                                   replyLength(read.command), deadline);
        if (result.timedOut) {
            Status = BlocksTimedOut;
            return;
        }
        read.block = platform::bytesOf(result.reply);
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

} // namespace orvane::link
