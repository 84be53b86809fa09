#pragma once

#include <string>

#include "link/da300/DA300ImageCodec.h"

namespace orvane::link::da300 {

// The parameter that owns element `index` of the EEPROM array of block `block` (1 to 4: Eprom3 to
// Eprom6), through the section tables: the code of the first section in the writer's order whose
// bytes take it in. Empty when no section owns the byte.
std::string DA300ParameterAt(int block, int index);

} // namespace orvane::link::da300
