#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QLoggingCategory>

#include "platform/SerialPort.h"

// The frame grammar of the link to one inverter of either family: the frames the host sends,
// the answers it waits for, and the command set.
namespace orvane::link {

// Every frame sent and every answer read (debug level; off by default).
Q_DECLARE_LOGGING_CATEGORY(lcLink)

using Bytes = platform::SerialBytes;

inline constexpr std::uint8_t SOH = 0x01;
inline constexpr std::uint8_t STX = 0x02;
inline constexpr std::uint8_t ACK = 0x06;

// Answer lengths the host waits for before it goes on.
inline constexpr int HeaderAnswerLength = 1;
inline constexpr int DataAnswerLength = 5;

// A 16-bit key or command word, sent high byte first.
enum KeyWord : std::uint16_t {
    KeyStart = 0x0001,
    KeyCommand0002 = 0x0002,
    KeyReset = 0x0004,
    // Panel keys of the Z100/RO100 family.
    KeyPanel0100 = 0x0100,
    KeyPanel0200 = 0x0200,
    KeyPanel0400 = 0x0400,
    KeyPanel0800 = 0x0800,
    KeyPanel1000 = 0x1000,
    // Further command words of the DA300 family.
    KeyCommand2000 = 0x2000,
    KeyCommand4000 = 0x4000,
};

enum Command : std::uint8_t {
    CmdWriteRam = 0x01,
    CmdReadRam = 0x05,
    CmdPanelKey = 0x09,
    CmdReadPanel = 0x0A,
    CmdWriteBlock1 = 0x0B,
    CmdReadBlock1 = 0x0C,
    CmdWriteBlock2 = 0x15,
    CmdReadBlock2 = 0x16,
    CmdWriteEeprom = 0x21,
    CmdReadEeprom = 0x22,
    CmdCommandWord = 0x23,
    CmdGetOperatorText = 0x24,
};

// Which drives know a command.
enum class CommandFamily { All, RO100, DA300 };

// One row of the command set.
struct CommandInfo {
    Command code;
    const char *name;
    CommandFamily family;
    // L of the header: the body length, or nullopt when it follows the count byte (count + 3).
    std::optional<int> bodyLength;
    // The body head (count, address low, address high) when it is fixed.
    std::optional<std::array<std::uint8_t, 3>> head;
    // Whether the body carries data bytes after the head (a write).
    bool carriesData;
    // Reply length after the acknowledgement, or nullopt when it follows the count (count + 2).
    std::optional<int> replyLength;
};

// The whole command set, in code order.
const std::vector<CommandInfo> &commandTable();
// The row of a command code, or null for a code not in the set.
const CommandInfo *findCommand(std::uint8_t code);

// CommandHeader: 01, C, L, 00, C XOR L XOR 00. L above 255 raises error 5.
Bytes commandHeader(std::uint8_t command, int bodyLength);
// DataFrame: 02, the body, the XOR of the body.
Bytes dataFrame(const Bytes &body);
// XOR of the bytes, no start value.
std::uint8_t xorCheck(const Bytes &bytes);

// The body of a command: count, address low, address high, then the data bytes of a write.
Bytes commandBody(std::uint8_t count, std::uint16_t address, const Bytes &data = {});
// The body of a panel-key or command-word command: 02 00 00, key high, key low.
Bytes keyWordBody(std::uint16_t key);

// The reply length the host waits for after the acknowledgement for a command with this count:
// the table's length, or count + 2 (but 32, not 33, for the 31-byte EEPROM block).
int replyLengthFor(const CommandInfo &command, std::uint8_t count);
// The bytes a drive sends past that wait: the check byte of the 31-byte EEPROM block, else none.
int lateBytesFor(const CommandInfo &command, std::uint8_t count);

// A frame in hexadecimal, bytes separated by blanks ("01 09 05 00 0C").
std::string hexBytes(const Bytes &bytes);
// The bytes of a hexadecimal text such as "01 09 05 00 0C".
Bytes fromHex(const std::string &text);

} // namespace orvane::link
