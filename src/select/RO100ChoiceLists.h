#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The choice lists of a new RO100-family document (ZN linnet, ZN marabou, ZN fulmar): the items
// of Combo1 to Combo33 and of the free input functions, by variant, voltage class, region and
// language, with the item each list starts on and the functions the input terminals start with.
namespace orvane::select {

// The region of the factory defaults, numbered as the settings store's Defaults buttons.
enum class RO100Region { European = 0, US = 1, Japanese = 2 };

// What the item sets of a new document depend on.
struct RO100ListContext {
    // The model text begins with ">kTORVA< ZN fulmar".
    bool fulmar = false;
    // The model is a ZN fulmar 5.5 or 7.5 (the first 22 characters of the model text), whose
    // motor lists go up to 11 kW.
    bool fulmarLarge = false;
    RO100Region region = RO100Region::European;
    bool german = false;
};

// The number that stands for the free input functions (InputList) among the list numbers.
inline constexpr int InputListNumber = 0;

// One list as a new document receives it: the list (ComboN, or InputListNumber), its items in
// the order they are added, and the item selected by its text afterwards ("" for none).
struct RO100List {
    int number = 0;
    std::vector<std::string> items;
    std::string selection;
};

// The lists that follow the variant layout, in the order they are filled: Combo1, Combo2, Combo3,
// Combo4, Combo5, Combo31, Combo6, Combo8, Combo32, Combo9, Combo10, Combo11, Combo33, Combo12,
// InputList, Combo13 to Combo24, Combo26, Combo30, Combo27, Combo29, Combo28, Combo25. The free
// input functions and the two motor kW lists carry no selection here: the terminals take their
// functions last and a ZN fulmar document selects its motor size on its own.
std::vector<RO100List> ro100ChoiceLists(const RO100ListContext &context);

// The voltage list Combo7 (A82) of a voltage class: "230V" and "400V" have their voltages, any
// other class has no items and no selection. The same texts in both languages.
RO100List ro100VoltageList(std::string_view voltageClass, RO100Region region);

// The functions inputs 1 to 6 (Tab1P(36) to Tab1P(41)) start with. None of them is among the
// free input functions of the same context; input 6 of a ZN linnet or ZN marabou document, which
// is not shown, carries the reset function of input 5.
std::array<std::string, 6> ro100InputDefaults(const RO100ListContext &context);

} // namespace orvane::select
