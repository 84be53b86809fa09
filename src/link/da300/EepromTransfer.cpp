/*
 * Moves the drive's parameter image over the link and checks it by reading it again. Reading,
 * writing and comparing all walk one block table in the same order, which ties an EEPROM address
 * to its byte counts and its array. The double reading and the read-back both rest on the single
 * reading: the first compares two readings with each other, the second compares one with what was
 * sent. Arrays keep the layout of the reply, so data starts at index 1 throughout.
 */
#include "link/da300/EepromTransfer.h"

#include <optional>

#include <QString>

#include "forms/RunTimeError.h"
#include "link/LinkExchange.h"
#include "link/TransferSteps.h"
#include "platform/Printer.h"

namespace orvane::link::da300 {

namespace {

constexpr int LabelColumn = 10;
constexpr int AddressColumn = 30;
constexpr int ValueColumn = 40;

void printBlock(platform::Printer &printer, const EepromBlock &block, const Bytes &bytes, bool last)
{
    const std::string label = std::string(block.arrayName) + ": ";
    // Index 1 belongs to the start address, hence the - 1 below: element 229 of Eprom5 is printed
    // with 1F8 + E4 = 2DC. The loop ends at the written count, so the byte at 2FB is read but not
    // printed.
    for (int i = 1; i <= block.bytesWritten; ++i) {
        const auto address = static_cast<unsigned>(block.start + i - 1);
        printer.printAt(LabelColumn, label + std::to_string(i));
        printer.printAt(AddressColumn, QString::number(address, 16).toUpper().toStdString());
        printer.printAt(ValueColumn, "= " + std::to_string(bytes.at(static_cast<std::size_t>(i))));
        printer.endLine();
    }
    if (last)
        printer.EndDoc();
    else
        printer.NewPage();
}

} // namespace

const std::array<EepromBlock, 4> &eepromBlocks()
{
    // The blocks follow each other without a gap: 000 + FC = 0FC, 0FC + FC = 1F8, 1F8 + E5 = 2DD.
    // The last one reads 31 bytes up to 2FB but writes 30, up to 2FA.
    static const std::array<EepromBlock, 4> blocks = {{
        {"Eprom3", 0x000, 252, 252, &DA300EepromImage::Eprom3},
        {"Eprom4", 0x0FC, 252, 252, &DA300EepromImage::Eprom4},
        {"Eprom5", 0x1F8, 229, 229, &DA300EepromImage::Eprom5},
        {"Eprom6", 0x2DD, 31, 30, &DA300EepromImage::Eprom6},
    }};
    return blocks;
}

namespace {

// Reads the four blocks into image under the watch, printing them on dump when there is one. False
// on a time-out.
bool readImage(const LinkContext &link, platform::DiagnosticPrintOut *dump, DA300EepromImage &image,
               StepWatch &watch)
{
    // Made once, outside the loop, so the four blocks share one budget; inside it, each block
    // would get a fresh one.
    const Deadline deadline = Deadline::perCall(link.timeoutSeconds);
    const CommandInfo &read = *findCommand(CmdReadEeprom);
    const auto &blocks = eepromBlocks();
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const EepromBlock &block = blocks[b];
        const auto count = static_cast<std::uint8_t>(block.bytesRead);
        const ExchangeResult result =
            LinkExchange(link.port, exchangeFrames(CmdReadEeprom, commandBody(count, block.start)),
                         replyLengthFor(read, count), deadline, &watch, lateBytesFor(read, count));
        if (result.timedOut)
            return false;
        // Stored after the time-out test, so a block that fails keeps its old contents, and before
        // the printing, which takes the bytes from this array.
        Bytes &array = image.*block.array;
        array = platform::bytesOf(result.reply);
        if (dump)
            dump->print([&](platform::Printer &printer) { printBlock(printer, block, array, b + 1 == blocks.size()); });
    }
    return true;
}

} // namespace

ReadCheck ReadEepromImageInStep(const LinkContext &link, const std::string &projectText, DA300EepromImage &image)
{
    std::optional<platform::DiagnosticPrintOut> dump;
    // Without the keyword the optional stays empty, and the reading gets a null pointer and prints
    // nothing.
    if (projectText == DumpMemoryKeyword)
        dump.emplace();
    const ReadCheck reading = readInStep(
        link.port, [&](StepWatch &watch) { return readImage(link, dump ? &*dump : nullptr, image, watch); });
    // A print-out that could not be made is said once the reading is over, and stops nothing.
    if (dump)
        dump->reportFailure(link.german);
    return reading;
}

int WriteEepromImage(const LinkContext &link, const DA300EepromImage &image)
{
    const Deadline deadline = Deadline::perCall(link.timeoutSeconds);
    for (const EepromBlock &block : eepromBlocks()) {
        const Bytes &array = image.*block.array;
        // One element more than the data, for the lead byte at index 0: Eprom6 needs 31 elements
        // for its 30 bytes. The test runs block by block, so a short later array is found after
        // the earlier blocks have gone out.
        if (static_cast<int>(array.size()) < block.bytesWritten + 1)
            forms::raise(forms::err::SubscriptOutOfRange);
        const Bytes data(array.begin() + 1, array.begin() + 1 + block.bytesWritten);
        const auto count = static_cast<std::uint8_t>(block.bytesWritten);
        if (LinkExchange(link.port, CmdWriteEeprom, commandBody(count, block.start, data), 2, deadline).timedOut)
            return 1;
    }
    return 0;
}

ReadCheck ReadEepromImageTwice(const LinkContext &link, const std::string &projectText, DA300EepromImage &image)
{
    DA300EepromImage first;
    // Goes into a local image, so a failed first reading leaves the caller's image untouched. The
    // second overwrites it directly, so the caller may use it only when the result is Same.
    const ReadCheck firstReading = ReadEepromImageInStep(link, projectText, first);
    if (firstReading != ReadCheck::Same)
        return firstReading;
    // Passes no project text, which keeps the dump from being printed a second time.
    const ReadCheck secondReading = ReadEepromImageInStep(link, {}, image);
    if (secondReading != ReadCheck::Same)
        return secondReading;
    for (const EepromBlock &block : eepromBlocks()) {
        // Runs from the lead byte at index 0 to the last data byte and leaves out the check byte.
        // The byte at 2FB is compared here, though it is never written.
        if (firstDifference(first.*block.array, image.*block.array, 0, block.bytesRead) >= 0) {
            qCDebug(lcLink, "two readings of %s differ", block.arrayName);
            return ReadCheck::Differs;
        }
    }
    return ReadCheck::Same;
}

ReadBack ReadBackEepromImage(const LinkContext &link, const DA300EepromImage &sent)
{
    announceVerifying();
    DA300EepromImage back;
    const ReadCheck reading = ReadEepromImageInStep(link, {}, back);
    if (reading != ReadCheck::Same)
        return {reading, {}};
    ReadBack result;
    const auto &blocks = eepromBlocks();
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const EepromBlock &block = blocks[b];
        // All four arrays are handed over in table order, even after a difference, so the loop
        // must not stop early.
        result.arrays.push_back(back.*block.array);
        // Starts at 1 and ends at the written count: the lead byte and the byte at 2FB were not
        // sent, so a difference there says nothing about the write.
        const int at = firstDifference(sent.*block.array, back.*block.array, 1, block.bytesWritten);
        if (at >= 0 && result.outcome == ReadCheck::Same) {
            qCDebug(lcLink, "%s read back differs at element %d", block.arrayName, at);
            result.outcome = ReadCheck::Differs;
        }
    }
    return result;
}

} // namespace orvane::link::da300
