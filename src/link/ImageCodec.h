#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/ControlArray.h"
#include "forms/RunTimeError.h"
#include "forms/basic.h"

namespace orvane::forms {
class ListControl;
class OptionButton;
} // namespace orvane::forms
namespace orvane::document {
struct Parameter;
}

// The rules by which both families' image walks turn document values into image bytes and back:
// how a number is taken from a text, how a value is split into bytes, how a list item and an
// option button stand for a number.
namespace orvane::link {

// The number at the start of a text ("." as the only decimal point, blanks ignored, 0 when the text
// does not begin with a number).
inline double ParseNumber(std::string_view text)
{
    return forms::Val(text);
}

// Value × Factor rounded to a whole number (halves to even) and split into High and Low, most
// significant first. The caller converts both into bytes; that fails with overflow (6) unless the
// product lies in 0 to 65535.
void SplitToTwoBytes(double Value, std::int16_t Factor, float &High, float &Low);

// The byte rule: v rounded (halves to even); overflow (6) outside 0 to 255.
std::uint8_t toByte(double v);

// The offset a number carries in the image. A slider's value goes in with the offset of its
// parameter's scale added, so the drive keeps the unsigned number the document shows times the
// divisor (a ramp time in tenths of a second, a motor constant in thousandths); the reader takes
// it off again. A value read from the value box is in the shown units already and carries none.
int imageOffset(const document::Parameter &p, bool fromText);

// A whole number into bytes, most significant first; overflow (6) unless it fits them.
void putNumber(std::span<std::uint8_t> bytes, std::uint32_t value);

// The code a list item begins with: the number in its first `chars` characters.
int listCode(std::string_view itemText, int chars);

// The list rule of the reader: every item whose first `chars` characters read as code is selected
// in turn, so the last one stays selected; without such an item the list keeps its selection.
void selectListCode(forms::ListControl &list, double code, int chars = 2);

// The option rule of the reader: button n of the group is selected when n is the index of a
// button; any other number changes nothing.
void selectOptionIndex(forms::ControlArray<forms::OptionButton> &group, double n);

// --- Section tables ------------------------------------------------------------------------------

// The section of a writer's table with this code text; raises 5 (invalid procedure call) when
// there is none.
template <class Section>
const Section &sectionWithCode(std::span<const Section> sections, std::string_view code)
{
    for (const Section &s : sections)
        if (s.code == code)
            return s;
    forms::raise(forms::err::InvalidProcedureCall);
}

// The reader's sections made from a writer's table: a section whose rule is NotRead is left out;
// one with a reader code (readSection) is read under that code, merged with the section before
// when that one has the same code; one marked readBeforePrevious is read before the section that
// precedes it. A Reader holds the code text and the writer sections it reads (code, parts).
template <class Reader, class Section>
std::vector<Reader> readerOrder(std::span<const Section> sections)
{
    std::vector<Reader> out;
    for (const Section &s : sections) {
        if (s.rule == decltype(s.rule)::NotRead)
            continue;
        if (!s.readSection.empty() && !out.empty() && out.back().code == s.readSection) {
            out.back().parts.push_back(&s);
            continue;
        }
        out.push_back({std::string(s.readSection.empty() ? s.code : s.readSection), {&s}});
        if (s.readBeforePrevious && out.size() >= 2)
            std::swap(out[out.size() - 1], out[out.size() - 2]);
    }
    return out;
}

} // namespace orvane::link
