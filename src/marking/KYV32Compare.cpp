#include "marking/KYV32Compare.h"

namespace orvane::marking {

std::int16_t CompareEnabled = 0;
std::int16_t MarkingSuppressed = 0;

// The comparison with the factory defaults is not in place yet: marking paints nothing.
void MarkRO100Changes() {}

void MarkDA300Changes() {}

} // namespace orvane::marking
