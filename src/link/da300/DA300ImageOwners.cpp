/*
 * Turns a place in the EEPROM image back into the code of the parameter stored there, by searching
 * the writer's section table from its start.
 */
#include "link/da300/DA300ImageOwners.h"

#include <algorithm>

namespace orvane::link::da300 {

std::string DA300ParameterAt(int block, int index)
{
    // Blocks 1 to 4 are the arrays Eprom3 to Eprom6.
    const int array = block + 2;
    for (const EepromSection &s : eepromSections()) {
        if (s.at.array != array)
            continue;
        const std::vector<std::string> codes = s.parameterCodes();
        // Only numbers span several bytes. A022 has Eprom3 elements 17 to 20, so index 19 gives
        // "A022".
        const int width = s.coding == EepromCoding::Number ? s.width : 1;
        for (int k = 0; k < std::max(1, s.count); ++k) {
            const EepromPos p = s.place(k);
            if (index < p.element || index >= p.element + width)
                continue;
            // The region row has no parameter codes, so its own text "B085" is returned.
            return static_cast<std::size_t>(k) < codes.size() ? codes[static_cast<std::size_t>(k)] : std::string(s.code);
        }
    }
    return {};
}

} // namespace orvane::link::da300
