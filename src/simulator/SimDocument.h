#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "document/common/SetupDocument.h"
#include "forms/Controls.h"

// How the virtual inverter reads the active set-up document: by control name, afresh at each use.
namespace orvane::simulator {

// The simulation class of a document: 3 for a document of the DA300 kind (titan rules), 1 for one
// of the RO100 kind. The kind decides, not the model text, so a DA300 set-up whose model text
// begins "DA300" runs on the titan rules its controls are made for.
int simulationClass(const document::SetupDocument &doc);

// The number formed by the first chars characters of a text; 0 when they do not begin with one.
double leadingNumber(std::string_view text, int chars);

// The control of the document with this name (and index, -1 for a single control). A control
// the document does not have raises error 340.
template <class T>
T &documentControl(const document::SetupDocument &doc, const char *name, int index = -1)
{
    auto *control = dynamic_cast<T *>(doc.findControl(name, index));
    if (!control)
        forms::raise(forms::err::ControlArrayElementMissing);
    return *control;
}

// The number of a choice list's text, read from its first character ("2-Start/Stop Buttons" is 2).
int choiceNumber(const document::SetupDocument &doc, const char *comboName);

// The code of a choice list's text, read from its first two characters ("05-Alarm Signal" is 5).
int choiceCode(const document::SetupDocument &doc, const char *comboName);

// The caption of a contact-type button ("NO" or "NC").
std::string contactCaption(const document::SetupDocument &doc, const char *arrayName, int index);

// The raw value of the parameter slider HScroll1(index).
int sliderValue(const document::SetupDocument &doc, int index);

// The text of the parameter box Tab1P(index).
std::string parameterText(const document::SetupDocument &doc, int index);

// The parameter boxes Tab1P(i) that hold the function texts of the input terminals a class
// evaluates: inputs 1 to 6 (Tab1P(36) to (41)), in class 3 also inputs 7 and 8 (Tab1P(42), (9)).
std::vector<int> inputFunctionBoxes(int cls);

// Whether the function text of any of those input terminals begins with the code.
bool anyInputCarries(const document::SetupDocument &doc, int cls, int code);

} // namespace orvane::simulator
