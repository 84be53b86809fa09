// The terminal pages of the RO100-family document: a function and a contact type for each input,
// the pool of free input functions, and the contact types of the outputs. Input functions move
// between the pool and the inputs; none is ever duplicated or lost.
#include <string>

#include "document/ro100/RO100Catalogue.h"
#include "document/ro100/frmDocument.h"
#include "forms/Services.h"
#include "forms/basic.h"

namespace orvane::document::ro100 {

namespace {

// The function text of input Index + 1.
forms::TextBox &inputFunction(const frmDocument &doc, int Index)
{
    return catalogue().findByControl("InputButton", Index)->valueBox(doc);
}

// Function codes the terminal rules look at: the first two characters of a function text.
constexpr std::string_view ResetCode = "18";
constexpr std::string_view ThermistorCode = "19";

bool hasCode(const std::string &functionText, std::string_view code) { return forms::Left(functionText, 2) == code; }

// The contact types, the same in both languages.
const std::string NormallyOpen = "NO";
const std::string NormallyClosed = "NC";

} // namespace

// One input's row: its button (caption the input's name, tool tip its code), the function text and
// the contact toggle.
void frmDocument::createInputRow(const Parameter &input, const Parameter &contact)
{
    forms::CommandButton &button = InputButton.Load(input.label);
    button.setCaption(std::string(input.description(language())));
    button.setToolTipText(input.code);
    forms::TextBox &function = createValueBox(input.index, input.initialText);
    function.setAlignment(0);
    forms::CommandButton &toggle = InputToggle.Load(contact.index);
    toggle.setCaption(contact.initialText);
    toggle.setToolTipText(contact.code);
    placeRow(input.code,
             Row{{{&button, 120, 0, 1215, 315}, {&function, 1395, 0, 1815, 315}, {&toggle, 3300, 0, 495, 315}}});
}

// Inputs 1 to 5 and the three output contact toggles in their design state; input 6 stands with
// the variant rows. The handlers are bound once the design texts are in place.
void frmDocument::createTerminalRows()
{
    const ParameterCatalogue &parameters = catalogue();
    for (const Parameter &p : parameters.all()) {
        if (p.kind != ValueKind::InputFunction || p.variant != Variant::All)
            continue;
        createInputRow(p, *parameters.findByControl("InputToggle", p.label));
    }
    InputList.setToolTipText("Input Selection Available");

    // Each output: its function list and its contact toggle.
    const std::pair<std::string_view, std::string_view> outputs[] = {{"C21", "C31"}, {"C22", "C32"}, {"C24", "C33"}};
    for (const auto &[code, contactCode] : outputs) {
        const Parameter &output = *parameters.find(code);
        const Parameter &contactParameter = *parameters.find(contactCode);
        forms::CommandButton &contact = OutputToggle.Load(contactParameter.index);
        contact.setCaption(contactParameter.initialText);
        contact.setToolTipText(contactParameter.code);
        placeRow(output.code, Row{{{&Tab1T(output.label), 120, 0, 1455, 255}, {&output.list(*this), 1635, 0, 3480, 315},
                                   {&contact, 5205, 0, 570, 315}}});
    }

    InputButton.on(&forms::CommandButton::Click, [this](int i) { InputButton_Click(i); });
    InputToggle.on(&forms::CommandButton::Click, [this](int i) { InputToggle_Click(i); });
    OutputToggle.on(&forms::CommandButton::Click, [this](int i) { OutputToggle_Click(i); });
    InputList.Click = [this] { InputList_Click(); };
}

// Moves the selected free function onto input Index + 1 and the input's former function back
// into the pool. The thermistor function is refused on inputs 1 to 4; a reset input is always
// normally open.
void frmDocument::InputButton_Click(int Index)
{
    if (InputList.ListIndex() < 0)
        return;
    const std::string chosen = InputList.Text();
    if (hasCode(chosen, ThermistorCode) && Index < 4) {
        const bool german = isGerman();
        forms::MsgBox(german ? "Kein PTC-Thermistor Für diesen Eingang zulässig"
                             : "PTC Thermistor not Valid for this Input!",
                      forms::mb::OkOnly | forms::mb::Exclamation | forms::mb::SystemModal,
                      german ? "Ungültige Auswahl" : "Invalid Selection");
        return;
    }

    forms::TextBox &function = inputFunction(*this, Index);
    // The sorted pool puts the former function in its code place; the selection stays on the
    // chosen one, which then leaves the pool.
    InputList.AddItem(function.Text());
    function.setText(chosen);
    InputList.RemoveItem(InputList.ListIndex());
    if (hasCode(function.Text(), ResetCode))
        InputToggle(Index).setCaption(NormallyOpen);
    edited();
}

// Switches an input between normally open and normally closed; a reset input can only be made
// normally open, and pressing it while it is changes nothing.
void frmDocument::InputToggle_Click(int Index)
{
    forms::CommandButton &contact = InputToggle(Index);
    if (contact.Caption() != NormallyOpen) {
        contact.setCaption(NormallyOpen);
    } else if (hasCode(inputFunction(*this, Index).Text(), ResetCode)) {
        return;
    } else {
        contact.setCaption(NormallyClosed);
    }
    edited();
}

void frmDocument::OutputToggle_Click(int Index)
{
    forms::CommandButton &contact = OutputToggle(Index);
    contact.setCaption(contact.Caption() == NormallyOpen ? NormallyClosed : NormallyOpen);
    edited();
}

// The German function names are long: the pool shows the chosen one whole as its tool tip.
void frmDocument::InputList_Click()
{
    if (isGerman())
        InputList.setToolTipText(InputList.Text());
}

} // namespace orvane::document::ro100
