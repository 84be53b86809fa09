// The choice parameters of the RO100-family document: 33 drop-down lists and five groups of
// option buttons, their row labels and their click handling. The lists get their items from the
// document filler; here they are empty.
#include <initializer_list>
#include <string>
#include <string_view>

#include "document/ro100/PageRows.h"
#include "document/ro100/RO100Catalogue.h"
#include "document/ro100/frmDocument.h"

namespace orvane::document::ro100 {

namespace {

// Where a list stands in its row: to the right of its label, unless its row takes two pitches
// (rowPitches): then below its label, across the page for these lists.
enum class Place { Beside, Below, FullWidth };

Place placeOf(std::string_view code)
{
    if (rowPitches(code) == 1)
        return Place::Beside;
    for (std::string_view wide : {"B21", "C23", "B01"})
        if (code == wide)
            return Place::FullWidth;
    return Place::Below;
}

// A row's label on the left; a list or the buttons of a group to its right or below it.
constexpr int labelLeft = 120;
constexpr int labelWidth = 2835;
constexpr int valueLeft = 3015;
constexpr int valueWidth = 2760;
constexpr int fullWidth = 5655;
constexpr int listHeight = 315;
constexpr int lineHeight = 255;

} // namespace

forms::ComboBox &frmDocument::choiceList(int number)
{
    auto *list = dynamic_cast<forms::ComboBox *>(findControl("Combo" + std::to_string(number)));
    if (!list)
        forms::raise(forms::err::InvalidProcedureCall);
    return *list;
}

// The labels and places of the choice lists and option groups, in their design state; the
// handlers are bound once the design selections are made, which are no edits.
void frmDocument::createChoiceRows()
{
    for (const Parameter &p : catalogue().all()) {
        if (p.kind != ValueKind::List)
            continue;
        forms::ComboBox &list = p.list(*this);
        // Lists whose rows depend on the variant stand with the variant rows already.
        if (Tab1T.exists(p.label))
            continue;
        forms::Label &label = createLabel(p.label, std::string(p.description(language())), p.code);
        switch (placeOf(p.code)) {
        case Place::Beside:
            placeRow(p.code, Row{{{&label, labelLeft, 0, labelWidth, lineHeight},
                                  {&list, valueLeft, 0, valueWidth, listHeight}}});
            break;
        case Place::Below:
            placeRow(p.code, Row{{{&label, labelLeft, 0, fullWidth, lineHeight},
                                  {&list, labelLeft, RowPitch - 60, valueWidth, listHeight}},
                                 2});
            break;
        case Place::FullWidth:
            placeRow(p.code, Row{{{&label, labelLeft, 0, fullWidth, lineHeight},
                                  {&list, labelLeft, RowPitch - 60, fullWidth, listHeight}},
                                 2});
            break;
        }
    }

    const bool german = isGerman();
    for (const Parameter &p : catalogue().all()) {
        if (p.kind != ValueKind::Options)
            continue;
        forms::ControlArray<forms::OptionButton> &group = optionGroup(p.group);
        forms::Label &label = createLabel(p.label, std::string(p.description(language())), p.code);
        Row row{{{&label, labelLeft, 0, labelWidth, lineHeight}}};
        const bool stacked = &group == &AVR; // one below the other, under the label
        for (int i = 0; i < static_cast<int>(p.options.size()); ++i) {
            forms::OptionButton &button = group.Load(i);
            button.setCaption(std::string(german ? p.options[i].german : p.options[i].english));
            if (stacked)
                row.parts.push_back({&button, labelLeft + 120, (i + 1) * RowPitch, fullWidth - 120, lineHeight});
            else
                row.parts.push_back({&button, valueLeft + i * (valueWidth / 2), 0, valueWidth / 2, lineHeight});
        }
        if (stacked)
            row.parts.front().width = fullWidth;
        row.pitches = stacked ? 4 : 1;
        placeRow(p.code, row);
        group(p.initial).setValue(true);
    }

    for (const Parameter &p : catalogue().all()) {
        if (p.kind != ValueKind::List)
            continue;
        const int number = p.index;
        choiceList(number).Click = [this, number] { Combo_Click(number); };
    }
    wireOptionGroups();
}

// Every selection in a list is an edit. The capacity and pole lists of a motor set then fill
// that set's standard motor constants, after the marking, so the marks follow the new constants
// through the sliders' own change handling.
void frmDocument::Combo_Click(int Number)
{
    edited();
    if (Number == 27 || Number == 28)
        SetStandardMotorConstants(1);
    else if (Number == 29 || Number == 25)
        SetStandardMotorConstants(2);
}

// The selected button's index is the value; the handlers need not look at it.
} // namespace orvane::document::ro100
