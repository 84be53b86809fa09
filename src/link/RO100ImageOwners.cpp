/*
 * Turns a byte that differs between sending and reading back into the code of the parameter that
 * owns it. Each section of the table is expanded into the byte positions and bit masks it stores
 * in the given layout, and the sections are searched in table order for the first that covers a
 * differing bit. The expansion has to follow the image writer: a change in where a section stores
 * its bytes belongs in both places.
 */
#include "link/RO100ImageOwners.h"

#include <vector>

namespace orvane::link {

namespace {

// One byte a section stores, with the bits of it that are the section's (all eight for a value).
struct Owned {
    ImagePos pos;
    std::uint8_t bits = 0xFF;
    // Indexes the list from parameterCodes, so both must count alike: control 2 of the
    // multi-speeds is A23.
    std::size_t control = 0; // the section's control it belongs to
};

bool isFlag(const ImageSection &s, ImageLayout layout)
{
    switch (s.coding) {
    case Coding::ListBit:
    case Coding::OptionBit:
    case Coding::StopKeyBit:
        return true;
    case Coding::ListBitOrByte:
        return layout == ImageLayout::Z100Layout;
    default:
        return false;
    }
}

void addCopy(const ImageSection &s, ImageLayout layout, std::vector<Owned> &out)
{
    const ImagePos pos = layout == ImageLayout::Z100Layout ? s.copy.z100 : s.copy.ro100;
    if (s.copy.part == CopyPart::None || pos.none())
        return;
    out.push_back({pos});
    if (s.copy.part == CopyPart::Both)
        out.push_back({{pos.block, pos.index + 1}});
}

// Every byte a section stores in a layout.
std::vector<Owned> ownedBytes(const ImageSection &s, ImageLayout layout)
{
    std::vector<Owned> out;
    if (!s.stores(layout))
        return out;
    const ImagePos pos = s.at(layout);
    switch (s.coding) {
    case Coding::MultiSpeeds:
        for (int k = 0; k < s.count; ++k) {
            const ImagePos p = multiSpeedPos(layout, k);
            out.push_back({p, 0xFF, static_cast<std::size_t>(k)});
            out.push_back({{p.block, p.index + 1}, 0xFF, static_cast<std::size_t>(k)});
        }
        return out;
    case Coding::InputFunctions: {
        const int n = layout == ImageLayout::RO100Layout ? s.count + 1 : s.count;
        for (int k = 0; k < n; ++k)
            out.push_back({{pos.block, pos.index + k}, 0xFF, static_cast<std::size_t>(k)});
        return out;
    }
    case Coding::Word:
        out.push_back({pos});
        out.push_back({{pos.block, pos.index + 1}});
        // The rate bytes come from the same slider as the pair, so a difference there is put down
        // to this parameter.
        if (s.rate && layout == ImageLayout::Z100Layout)
            for (int i = 32; i <= 35; ++i)
                out.push_back({B1(i)});
        break;
    default:
        if (pos.none())
            return out;
        // Bit 3 gives mask 0x08, which tells apart the sections that share a flag byte.
        out.push_back({pos, isFlag(s, layout) ? static_cast<std::uint8_t>(1u << s.bit) : std::uint8_t{0xFF}});
        break;
    }
    addCopy(s, layout, out);
    return out;
}

} // namespace

std::string RO100ParameterAt(ImageLayout layout, int block, int index, std::uint8_t sent, std::uint8_t back)
{
    // Sent 0x12 and back 0x10 leave 0x02, so a flag on bit 4 is passed over.
    const auto differing = static_cast<std::uint8_t>(sent ^ back);
    for (const ImageSection &s : imageSections()) {
        for (const Owned &o : ownedBytes(s, layout)) {
            if (o.pos.block != block || o.pos.index != index || !(o.bits & differing))
                continue;
            const std::vector<std::string> codes = s.parameterCodes(layout);
            if (o.control < codes.size())
                return codes[o.control];
            return std::string(s.code);
        }
    }
    return {};
}

} // namespace orvane::link
