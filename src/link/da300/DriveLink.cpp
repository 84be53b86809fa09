/*
 * Reads numbers from the drive's memory and turns them into a series word or a model name with its
 * rated current. One general read does the serial work; the probe and the identification fetch
 * single bytes through it and compare the result with its failure value. A successful read leaves
 * the port as it found it, a failed one leaves it closed. The probe sets binary input mode itself,
 * while the identification counts on its caller for that.
 */
#include "link/da300/DriveLink.h"

#include "forms/RunTimeError.h"
#include "forms/Services.h"
#include "link/LinkExchange.h"

namespace orvane::link::da300 {

namespace {

constexpr std::uint16_t SeriesAddress = 0x03F4;
constexpr std::uint16_t CapacityAddress = 0x03F2;
constexpr std::uint16_t ClassAddress = 0x03F3;
constexpr std::uint16_t RegionAddress = 0x03F1;

// A number sent as one byte of a frame.
std::uint8_t frameByte(int value)
{
    // Raises an error where a plain cast would wrap: 256 would go out as 0 and ask for something
    // else.
    if (value < 0 || value > 255)
        forms::raise(forms::err::InvalidProcedureCall);
    return static_cast<std::uint8_t>(value);
}

// The data bytes 1 to n of the reply, joined most significant first in signed 32-bit arithmetic.
std::int32_t joinReply(const Bytes &reply, int nBytes)
{
    // Another byte count gives 0 without an error. Otherwise index 0 of the reply is the lead
    // byte, so n data bytes need n + 1 elements: the bytes 01 2C after the lead byte give 1 * 256
    // + 44 = 300.
    if (nBytes < 1 || nBytes > 4)
        return 0;
    if (static_cast<int>(reply.size()) < nBytes + 1)
        forms::raise(forms::err::SubscriptOutOfRange);
    // Tested before the loop because signed overflow there would be undefined. Three bytes reach
    // 16777215 at most and need no test.
    if (nBytes == 4 && reply[1] >= 0x80)
        forms::raise(forms::err::Overflow);
    std::int32_t value = 0;
    for (int i = 1; i <= nBytes; ++i)
        value = value * 256 + reply[static_cast<std::size_t>(i)];
    return value;
}

// An identification byte.
double readByte(const LinkContext &link, std::uint16_t address)
{
    // Splits the address into its two bytes: 03F4 becomes 03 and F4. With a divisor of 1 a
    // successful read gives 0 to 255, so it cannot be mistaken for the 9999 of a failure.
    return ReadDriveValue(link, static_cast<std::int16_t>(address >> 8), static_cast<std::int16_t>(address & 0xFF), 1,
                          1);
}

} // namespace

double ReadDriveValue(const LinkContext &link, std::int16_t addrHigh, std::int16_t addrLow, std::int16_t nBytes,
                      std::int16_t divisor)
{
    platform::SerialPort &port = link.port;
    try {
        // Remembers who opened the port, so that a successful read closes it only if this call
        // opened it.
        bool wasOpen = true;
        if (!port.PortOpen()) {
            port.setPortOpen(true);
            wasOpen = false;
        }
        // The low address byte goes before the high one: one byte at 03F4 is asked for as 1, F4,
        // 03. The frames are built inside the try, so a value that does not fit a byte ends as an
        // ordinary failed read.
        const ExchangeFrames frames =
            exchangeFrames(CmdReadRam, Bytes{frameByte(nBytes), frameByte(addrLow), frameByte(addrHigh)});
        const Deadline deadline = Deadline::perWait(link.timeoutSeconds);
        ExchangeResult result;
        const ReadCheck read = readInStep(port, [&](StepWatch &watch) {
            // Two bytes more than the data are awaited: the lead byte in front and the check byte
            // behind.
            result = LinkExchange(port, frames, nBytes + 2, deadline, &watch);
            return !result.timedOut;
        });
        if (read == ReadCheck::Same) {
            const std::int32_t value = joinReply(platform::bytesOf(result.reply), nBytes);
            // Needs its own test, because the floating-point division below would give an infinity
            // or a NaN instead of raising an error.
            if (divisor == 0)
                forms::raise(forms::err::DivisionByZero);
            const double scaled = static_cast<double>(value) / divisor;
            if (!wasOpen)
                port.setPortOpen(false);
            return scaled;
        }
        if (read == ReadCheck::OutOfStep)
            qCDebug(lcLink, "drive read out of step: not taken");
        forms::Beep();
    } catch (const forms::RunTimeError &e) {
        qCDebug(lcLink, "drive read failed: error %d %s", e.number(), e.description().c_str());
        forms::Beep();
        forms::MsgBox(forms::errorReportText(e, link.german), forms::mb::Critical | forms::mb::OkOnly,
                      link.german ? "Kommunikations-Fehler" : "Communications Error");
    }
    // Time-outs, reads out of step and run-time errors all end here. The port is closed even if
    // the caller had opened it; a further read finds it closed and opens it again.
    port.setPortOpen(false);
    return FailedValue;
}

std::string ProbeDriveSeries(const LinkContext &link)
{
    // Must come before the read, which expects binary mode but does not set it.
    link.port.setInputMode(platform::InputModes::Binary);
    const double series = readByte(link, SeriesAddress);
    if (series == 0)
        return "DA300";
    if (series == 1)
        return "R300I";
    if (series == FailedValue)
        return "Failed";
    return "Dunno";
}

const std::vector<DriveModelRow> &driveModelTable()
{
    // Built once, on the first call. A capacity code means nothing without its class: code 5 is
    // the 037 model in class 0 but the 040 model in class 1. The R300I rows start at code 8, so a
    // lower code of that series finds no row.
    static const std::vector<DriveModelRow> table = {
        {0, 0, 1, "DA300 004 LF", 3},        {0, 0, 2, "DA300 007 LF", 5},
        {0, 0, 3, "DA300 015 LF", 7.5},      {0, 0, 4, "DA300 022 LF", 10.5},
        {0, 0, 5, "DA300 037 LF", 16.5},     {0, 0, 6, "DA300 055 LF", 24},
        {0, 0, 7, "DA300 075 LF", 32},       {0, 0, 8, "DA300 110 LF", 46},
        {0, 0, 9, "DA300 150 LF", 64},       {0, 0, 10, "DA300 185 LF", 76},
        {0, 0, 11, "DA300 220 LF", 95},      {0, 0, 12, "DA300 300 LF", 121},
        {0, 0, 13, "DA300 370 LF", 145},     {0, 0, 14, "DA300 450 LF", 182},
        {0, 0, 15, "DA300 550 LF", 220},

        {0, 1, 1, "DA300 004 HF", 1},        {0, 1, 2, "DA300 007 HF", 2.5},
        {0, 1, 3, "DA300 015 HF", 3.8},      {0, 1, 4, "DA300 022 HF", 5.3},
        {0, 1, 5, "DA300 040 HF", 8.6},      {0, 1, 6, "DA300 055 HF", 12},
        {0, 1, 7, "DA300 075 HF", 16},       {0, 1, 8, "DA300 110 HF", 23},
        {0, 1, 9, "DA300 150 HF", 32},       {0, 1, 10, "DA300 185 HF", 39},
        {0, 1, 11, "DA300 220 HF", 48},      {0, 1, 12, "DA300 300 HF", 59},
        {0, 1, 13, "DA300 370 HF", 75},      {0, 1, 14, "DA300 450 HF", 90},
        {0, 1, 15, "DA300 550 HF", 110},     {0, 1, 16, "DA300 750 HF", 149},
        {0, 1, 17, "DA300 900 HF", 176},     {0, 1, 18, "DA300 1100 HF", 217},
        {0, 1, 19, "DA300 1320 HF", 260},

        {1, 0, 8, "R300I 110 LF", 44},       {1, 0, 9, "R300I 150 LF", 58},
        {1, 0, 10, "R300I 185 LF", 73},      {1, 0, 11, "R300I 220 LF", 85},
        {1, 0, 12, "R300I 300 LF", 113},     {1, 0, 13, "R300I 370 LF", 140},
        {1, 0, 14, "R300I 450 LF", 169},     {1, 0, 15, "R300I 550 LF", 210},

        {1, 1, 8, "R300I 110 HF", 22},       {1, 1, 9, "R300I 150 HF", 29},
        {1, 1, 10, "R300I 185 HF", 37},      {1, 1, 11, "R300I 220 HF", 43},
        {1, 1, 12, "R300I 300 HF", 57},      {1, 1, 13, "R300I 370 HF", 70},
        {1, 1, 14, "R300I 450 HF", 85},      {1, 1, 15, "R300I 550 HF", 105},
        {1, 1, 16, "R300I 750 HF", 149},     {1, 1, 17, "R300I 900 HF", 176},
        {1, 1, 18, "R300I 1100 HF", 217},    {1, 1, 19, "R300I 1320 HF", 260},
    };
    return table;
}

DriveIdentity IdentifyDrive(const LinkContext &link)
{
    DriveIdentity identity;
    double read[4];
    const std::uint16_t addresses[4] = {SeriesAddress, CapacityAddress, ClassAddress, RegionAddress};
    for (int i = 0; i < 4; ++i) {
        read[i] = readByte(link, addresses[i]);
        // Nothing has been stored in the identity yet, so the caller gets its defaults, and the
        // remaining addresses are not asked for.
        if (read[i] == FailedValue)
            return identity;
    }
    const double series = read[0], capacity = read[1], voltageClass = read[2], region = read[3];
    // Comparing doubles with the integer codes is exact here, as the values are whole bytes.
    // Series 0, class 1 and capacity 6 give "DA300 055 HF" and 12 A; region 2 then makes the name
    // "DA300 055 HFU". The table names must therefore stay without a region letter.
    for (const DriveModelRow &row : driveModelTable()) {
        if (row.series == series && row.voltageClass == voltageClass && row.capacityCode == capacity) {
            identity.modelName = row.name;
            identity.ratedAmps = row.ratedAmps;
            break;
        }
    }
    if (region == 1)
        identity.modelName += "E";
    else if (region == 2)
        identity.modelName += "U";
    return identity;
}

} // namespace orvane::link::da300
