#pragma once

#include <cstdint>
#include <string>

#include "link/RO100ParameterImage.h"

namespace orvane::link {

// The parameter that owns a byte of the RO100-family image, through the section table: the code
// of the first section in the writer's order whose bytes (or, for a flag, whose bit) take in the
// byte at element `index` of Block1 (block 1) or Block2 (block 2) and differ between `sent` and
// `back`. Empty when no section owns the difference.
std::string RO100ParameterAt(ImageLayout layout, int block, int index, std::uint8_t sent, std::uint8_t back);

} // namespace orvane::link
