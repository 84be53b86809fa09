/*
 * Builds the bytes the host sends and says how many to expect back. A body from commandBody goes
 * into dataFrame, which adds the start byte and check, while commandHeader announces that body's
 * length in a frame of its own. The command table supplies the reply lengths, directly or through
 * the count. Nothing here touches the port.
 */
#include "link/InverterLink.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "forms/RunTimeError.h"

namespace orvane::link {

Q_LOGGING_CATEGORY(lcLink, "orvane.link", QtWarningMsg)

namespace {
using Head = std::array<std::uint8_t, 3>;
}

const std::vector<CommandInfo> &commandTable()
{
    // Built on the first call and constant afterwards, so the row pointers findCommand hands out
    // stay valid while the program runs.
    static const std::vector<CommandInfo> table = {
        {CmdWriteRam, "CmdWriteRam", CommandFamily::RO100, 5, std::nullopt, true, 2},
        {CmdReadRam, "CmdReadRam", CommandFamily::All, 3, std::nullopt, false, std::nullopt},
        {CmdPanelKey, "CmdPanelKey", CommandFamily::RO100, 5, Head{0x02, 0x00, 0x00}, true, 2},
        {CmdReadPanel, "CmdReadPanel", CommandFamily::RO100, 3, Head{0x11, 0x00, 0x00}, false, 19},
        {CmdWriteBlock1, "CmdWriteBlock1", CommandFamily::RO100, 0x83, Head{0x80, 0x00, 0x00}, true, 2},
        {CmdReadBlock1, "CmdReadBlock1", CommandFamily::RO100, 3, Head{0x80, 0x00, 0x00}, false, 130},
        {CmdWriteBlock2, "CmdWriteBlock2", CommandFamily::RO100, 0x83, Head{0x80, 0x01, 0x00}, true, 2},
        {CmdReadBlock2, "CmdReadBlock2", CommandFamily::RO100, 3, Head{0x80, 0x01, 0x00}, false, 130},
        {CmdWriteEeprom, "CmdWriteEeprom", CommandFamily::DA300, std::nullopt, std::nullopt, true, 2},
        {CmdReadEeprom, "CmdReadEeprom", CommandFamily::DA300, 3, std::nullopt, false, std::nullopt},
        {CmdCommandWord, "CmdCommandWord", CommandFamily::DA300, 5, Head{0x02, 0x00, 0x00}, true, 2},
        {CmdGetOperatorText, "CmdGetOperatorText", CommandFamily::DA300, 3, Head{0x02, 0x00, 0x00}, false, 38},
    };
    return table;
}

const CommandInfo *findCommand(std::uint8_t code)
{
    const auto &table = commandTable();
    const auto it = std::find_if(table.begin(), table.end(), [code](const CommandInfo &c) { return c.code == code; });
    return it == table.end() ? nullptr : &*it;
}

std::uint8_t xorCheck(const Bytes &bytes)
{
    std::uint8_t check = 0;
    for (const std::uint8_t b : bytes)
        check ^= b;
    return check;
}

Bytes commandHeader(std::uint8_t command, int bodyLength)
{
    // The length travels in one byte, so it is checked before the cast; 256 would otherwise wrap
    // to 0.
    if (bodyLength < 0 || bodyLength > 255)
        throw forms::RunTimeError(forms::err::InvalidProcedureCall);
    const auto length = static_cast<std::uint8_t>(bodyLength);
    // Command 09 with a 5-byte body gives 01 09 05 00 0C, since 09 XOR 05 is 0C.
    return {SOH, command, length, 0x00, static_cast<std::uint8_t>(command ^ length ^ 0x00)};
}

Bytes dataFrame(const Bytes &body)
{
    Bytes frame;
    frame.reserve(body.size() + 2);
    frame.push_back(STX);
    frame.insert(frame.end(), body.begin(), body.end());
    // The check covers the body without STX: body 02 00 00 00 01 gives 03, so the frame is 02 02
    // 00 00 00 01 03.
    frame.push_back(xorCheck(body));
    return frame;
}

Bytes commandBody(std::uint8_t count, std::uint16_t address, const Bytes &data)
{
    // The address goes low byte first, unlike the key in keyWordBody. The count is taken as given
    // and not compared with the size of data.
    Bytes body{count, static_cast<std::uint8_t>(address & 0xFF), static_cast<std::uint8_t>(address >> 8)};
    body.insert(body.end(), data.begin(), data.end());
    return body;
}

Bytes keyWordBody(std::uint16_t key)
{
    return commandBody(2, 0x0000, {static_cast<std::uint8_t>(key >> 8), static_cast<std::uint8_t>(key & 0xFF)});
}

int replyLengthFor(const CommandInfo &command, std::uint8_t count)
{
    if (command.replyLength)
        return *command.replyLength;
    // A count of 16 gives 18; CmdReadEeprom with 31 gives 31 + 2 - 1 = 32.
    return count + 2 - lateBytesFor(command, count);
}

int lateBytesFor(const CommandInfo &command, std::uint8_t count)
{
    // The 31-byte EEPROM block is waited for without its check byte.
    return command.code == CmdReadEeprom && count == 31 ? 1 : 0;
}

std::string hexBytes(const Bytes &bytes)
{
    std::string text;
    text.reserve(bytes.size() * 3);
    // Room for a blank, two digits and the closing null.
    char buffer[4];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(buffer, sizeof buffer, i ? " %02X" : "%02X", bytes[i]);
        text += buffer;
    }
    return text;
}

Bytes fromHex(const std::string &text)
{
    Bytes bytes;
    std::istringstream in(text);
    std::string item;
    // Items split at white space, so empty text gives no bytes. An item that does not begin as a
    // hexadecimal number makes stoul throw, and a larger value keeps its low eight bits: 1FF
    // becomes FF.
    while (in >> item)
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(item, nullptr, 16)));
    return bytes;
}

} // namespace orvane::link
