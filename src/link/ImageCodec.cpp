/*
 * Turns numbers into image bytes and numbers read back into list or option selections, which stay
 * unchanged when nothing matches.
 */
#include "link/ImageCodec.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "document/common/ParameterCatalogue.h"
#include "forms/Controls.h"

namespace orvane::link {

void SplitToTwoBytes(double Value, std::int16_t Factor, float &High, float &Low)
{
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const double p = std::nearbyint(Value * Factor);
    // Rounding down leaves the sign in High: 1000 gives 3 and 232, but -1 gives -1 and 255, so
    // toByte on High raises overflow.
    High = static_cast<float>(std::floor(p / 256));
    Low = static_cast<float>(p - 256 * static_cast<double>(High));
}

std::uint8_t toByte(double v)
{
    return forms::CByte(v);
}

int imageOffset(const document::Parameter &p, bool fromText)
{
    return fromText ? 0 : document::scaleFactors(p.scale).offset;
}

void putNumber(std::span<std::uint8_t> bytes, std::uint32_t value)
{
    // The size test comes first because shifting 32 bits by 32 or more is undefined. For two
    // bytes, 70000 >> 16 is 1, which raises.
    if (bytes.size() < sizeof value && value >> (8 * bytes.size()) != 0)
        forms::raise(forms::err::Overflow);
    // Filled from the last byte backwards, so spare leading bytes become 0.
    std::uint64_t rest = value;
    for (auto b = bytes.rbegin(); b != bytes.rend(); ++b) {
        *b = static_cast<std::uint8_t>(rest & 0xFF);
        rest >>= 8;
    }
}

int listCode(std::string_view itemText, int chars)
{
    return static_cast<int>(forms::Val(itemText.substr(0, static_cast<size_t>(chars))));
}

void selectListCode(forms::ListControl &list, double code, int chars)
{
    for (int i = 0; i < list.ListCount(); ++i) {
        const std::string item = list.List(i);
        // An item without a leading number reads as 0 and so matches code 0.
        if (forms::Val(std::string_view(item).substr(0, std::min<size_t>(item.size(), size_t(chars)))) == code) {
            if (auto *combo = dynamic_cast<forms::ComboBox *>(&list))
                combo->setText(item);
            else if (auto *box = dynamic_cast<forms::ListBox *>(&list))
                box->setText(item);
        }
    }
}

void selectOptionIndex(forms::ControlArray<forms::OptionButton> &group, double n)
{
    // The bounds are tested before int(n) to keep that conversion in range; exists covers gaps in
    // the indexes.
    if (n >= 0 && n == std::floor(n) && n <= group.UBound() && group.exists(int(n)))
        group(int(n)).setValue(true);
}

} // namespace orvane::link
