#include "marking/KYV32Compare.h"

namespace orvane::marking {

// The comparison with the factory defaults is not in place yet: marking paints nothing.
void MarkRO100Changes() {}

void MarkDA300Changes() {}

} // namespace orvane::marking
