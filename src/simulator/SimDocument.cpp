/*
 * Turns the controls of a set-up document into the plain numbers and texts the simulator works
 * with. The choice readers and anyInputCarries go through leadingNumber, so a list or function
 * text counts by the digits it begins with. Nothing is kept between calls, so a changed control
 * shows at the next read.
 */
#include "simulator/SimDocument.h"

#include "forms/ControlArray.h"
#include "forms/basic.h"

namespace orvane::simulator {

int simulationClass(const document::SetupDocument &doc)
{
    return doc.family() == document::DocumentFamily::DA300 ? 3 : 1;
}

double leadingNumber(std::string_view text, int chars) { return forms::Val(forms::Left(text, chars)); }

int choiceNumber(const document::SetupDocument &doc, const char *comboName)
{
    return static_cast<int>(leadingNumber(documentControl<forms::ComboBox>(doc, comboName).Text(), 1));
}

int choiceCode(const document::SetupDocument &doc, const char *comboName)
{
    return static_cast<int>(leadingNumber(documentControl<forms::ComboBox>(doc, comboName).Text(), 2));
}

std::string contactCaption(const document::SetupDocument &doc, const char *arrayName, int index)
{
    return documentControl<forms::CommandButton>(doc, arrayName, index).Caption();
}

int sliderValue(const document::SetupDocument &doc, int index) { return doc.HScroll1(index).Value(); }

std::string parameterText(const document::SetupDocument &doc, int index) { return doc.Tab1P(index).Text(); }

std::vector<int> inputFunctionBoxes(int cls)
{
    if (cls == 3)
        return {36, 37, 38, 39, 40, 41, 42, 9};
    return {36, 37, 38, 39, 40, 41};
}

// A text without a leading number reads as 0, so asking for code 0 would also match an empty box.
bool anyInputCarries(const document::SetupDocument &doc, int cls, int code)
{
    for (int box : inputFunctionBoxes(cls))
        if (leadingNumber(parameterText(doc, box), 2) == code)
            return true;
    return false;
}

} // namespace orvane::simulator
