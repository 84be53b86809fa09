#include "document/common/ValueText.h"

#include "forms/basic.h"

namespace orvane::document {

std::string numberText(double value)
{
    std::string text = forms::NumText(value);
    if (text.starts_with('.'))
        text.insert(0, 1, '0');
    else if (text.starts_with("-."))
        text.insert(1, 1, '0');
    return text;
}

} // namespace orvane::document
