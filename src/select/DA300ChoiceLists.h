#pragma once

#include <string>
#include <vector>

#include "document/common/SetupDocument.h"

// The choice lists of a new ZN titan (DA300-family) document as data: the items of every
// drop-down list and of the input-function list in both languages, the conditions under which an
// item is offered, and the default selections. The filler adds them to each new document.
namespace orvane::select::da300 {

// When a filler adds an item.
enum class Offered {
    Always,
    Never,
    // The model text begins "DA300" (a set-up of a plain DA300 opened from a file).
    DA300Model,
    // The region of the factory defaults, read from the options when the item is added.
    EuropeanRegion,
    USOrJapaneseRegion,
    USRegion,
    NotUSRegion,
};

// One item of a list. The English and the German filler may offer it under different
// conditions (the input functions); for all other lists both follow the same one.
struct ChoiceItem {
    ChoiceItem(std::string text, std::string germanText, Offered offered = Offered::Always);
    ChoiceItem(std::string text, Offered offered, std::string germanText, Offered germanOffered);

    std::string english;
    std::string german;
    Offered englishOffered;
    Offered germanOffered;

    const std::string &text(document::DocLanguage language) const;
    Offered offered(document::DocLanguage language) const;
};

// The list box of the input functions that no terminal carries, in place of a list number.
inline constexpr int InputFunctionList = 0;

// A list of the document: the drop-down list ComboN (or the input-function list) and the
// parameter it holds, with its items in the order they are added.
struct ChoiceList {
    int combo;
    std::string parameter;
    std::vector<ChoiceItem> items;
};

// Every list the filler adds, in its order: commands, analog inputs, control modes, ramps,
// overload, input and output functions, restart and keys; then stopping mode, fan, motor data,
// capacities and poles, braking, protection, operation mode, communication, signals and resets.
// The voltage list (Combo7) depends on the voltage class and is not among them.
const std::vector<ChoiceList> &titanChoiceLists();

// The AVR voltages (A082) of a voltage class: "230V" or "400V"; any other class has none.
const std::vector<std::string> &avrVoltages(const std::string &voltageClass);

// The default selection of a list, the same in every region and for every model.
struct DefaultChoice {
    int combo;
    std::string english;
    std::string german;

    const std::string &text(document::DocLanguage language) const
    {
        return language == document::DocLanguage::German ? german : english;
    }
};

// The defaults in the order they are selected. The voltage and capacity lists are chosen by the
// filler's own steps; the lists of outputs 13 to 15 have no default.
const std::vector<DefaultChoice> &titanDefaultChoices();

} // namespace orvane::select::da300
