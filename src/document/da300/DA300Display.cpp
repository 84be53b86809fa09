/*
 * Finds a slider's scale, from a fixed case or its catalogue row.
 */
#include "document/da300/DA300Display.h"

#include "document/da300/DA300Catalogue.h"

namespace orvane::document::da300 {

std::optional<Scale> displayRule(int index)
{
    // Tested before the lookup, so slider 9 needs no catalogue row.
    if (index == MultiSpeedSlider)
        return Scale::Tenths;
    if (const Parameter *p = catalogue().findByControl("HScroll1", index))
        return p->scale;
    return std::nullopt;
}

} // namespace orvane::document::da300
