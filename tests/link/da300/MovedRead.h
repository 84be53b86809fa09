#pragma once

#include <cstdint>

#include "link/InverterLink.h"
#include "support/ScriptedPeer.h"

namespace orvane::testsupport {

// One memory read (CmdReadRam) of `data` at `address` from a drive whose answers come as a line
// brings them: each wait finds just the bytes it awaits, and `strays` bytes that come after the
// header answer move the data answer and the reply behind them; the bytes they push past the
// reply come 1 ms later. The value a read takes so is made of other bytes than the drive's.
inline void scriptMovedRead(ScriptedPeer &peer, std::uint16_t address, const link::Bytes &data, int strays)
{
    const auto n = static_cast<std::uint8_t>(data.size());
    const auto low = static_cast<std::uint8_t>(address & 0xFF), high = static_cast<std::uint8_t>(address >> 8);
    link::Bytes line{link::ACK};
    line.insert(line.end(), static_cast<std::size_t>(strays), 0xEE);
    line.insert(line.end(), {link::ACK, 0x00, 0x00, 0x00, 0x00, 0x00});
    line.insert(line.end(), data.begin(), data.end());
    line.push_back(0x00);
    const auto part = [&line](std::size_t from, std::size_t to) {
        return link::Bytes(line.begin() + static_cast<std::ptrdiff_t>(from),
                           line.begin() + static_cast<std::ptrdiff_t>(to));
    };
    const std::size_t replyEnd = 6 + data.size() + 2;
    peer.after(link::fromHex("01 05 03 00 06"), part(0, 1))
        .after({0x02, n, low, high, static_cast<std::uint8_t>(n ^ low ^ high)}, part(1, 6))
        .after({link::ACK}, part(6, replyEnd))
        .after({}, part(replyEnd, line.size()), 1);
}

} // namespace orvane::testsupport
