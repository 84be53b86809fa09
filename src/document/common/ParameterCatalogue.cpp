/*
 * Converts raw parameter values to shown text and back, finds a parameter's controls in a
 * document, and indexes a family's parameters for lookup and page order. A parameter's kind
 * decides which controls carry its value, so the switches over the kind have to agree with one
 * another: control names used for access must match those put into the index. Parameters keep no
 * document; the one to read or change is passed to each call. The lookup maps point into the
 * catalogue's own vector, which must stay unchanged once they are built.
 */
#include "document/common/ParameterCatalogue.h"

#include <algorithm>
#include <optional>

#include "document/common/ValueText.h"
#include "document/da300/DA300Catalogue.h"
#include "document/ro100/RO100Catalogue.h"
#include "forms/RunTimeError.h"
#include "forms/basic.h"

namespace orvane::document {

// A shown value is (raw + offset) / divisor. With TimeTenths a raw -10000 becomes (-10000 + 10001)
// / 10 = 0.1.
ScaleFactors scaleFactors(Scale scale)
{
    switch (scale) {
    case Scale::Whole:
        return {0, 1};
    case Scale::Tenths:
        return {0, 10};
    case Scale::Hundredths:
        return {0, 100};
    case Scale::TimeTenths:
        return {10001, 10};
    case Scale::SpeedResponse:
        return {32769, 1000};
    case Scale::MotorThousandths:
        return {32768, 1000};
    case Scale::MotorHundredths:
        return {32768, 100};
    }
    return {0, 1};
}

std::string scaledText(int raw, Scale scale)
{
    // Whole values are written as integers and do not pass through floating point.
    if (scale == Scale::Whole)
        return std::to_string(raw);
    const ScaleFactors f = scaleFactors(scale);
    return numberText(static_cast<double>(raw + f.offset) / f.divisor);
}

// The inverse of scaledText: with TimeTenths 0.1 becomes 0.1 * 10 - 10001 = -10000. The offset is
// subtracted after the multiplication, as it counts raw units.
int scaledRaw(double value, Scale scale)
{
    const ScaleFactors f = scaleFactors(scale);
    return forms::CInt(value * f.divisor - f.offset);
}

int scaledRaw(std::string_view text, Scale scale) { return scaledRaw(forms::Val(text), scale); }

std::string Parameter::shownText(int raw) const
{
    // Raw values below 5 all show as "0", so the way back loses them: with a scale of offset 0,
    // raw 4 shows "0" and rawFromText returns 0.
    if (rule == ValueRule::PresetSpeed && raw < 5)
        return "0";
    return scaledText(raw, scale);
}

int Parameter::rawFromText(std::string_view text) const { return scaledRaw(text, scale); }

int Parameter::smallChange(int raw) const
{
    if (rule != ValueRule::Ramp)
        return 1;
    // Ramps step more coarsely from 10000 units up, counted after the offset. With TimeTenths raw
    // -2 gives 9999 and a step of 1, raw -1 gives 10000 and a step of 10.
    const ScaleFactors f = scaleFactors(scale);
    return raw + f.offset > 9999 ? 10 : 1;
}

// An index of -1 means that no array element is named: a list is a single control such as Combo3,
// and an option group stands for all its buttons.
std::pair<std::string, int> Parameter::valueControl() const
{
    switch (kind) {
    case ValueKind::Slider:
        return {"HScroll1", index};
    case ValueKind::List:
        return {"Combo" + std::to_string(index), -1};
    case ValueKind::Options:
        return {std::string(group), -1};
    case ValueKind::MultiSpeed:
    case ValueKind::InputFunction:
        return {"Tab1P", index};
    case ValueKind::InputContact:
        return {"InputToggle", index};
    case ValueKind::OutputContact:
        return {"OutputToggle", index};
    }
    return {};
}

namespace {

// A missing control and one of another type both raise, as dynamic_cast returns null for either.
// The reference is to the document's own control and must not outlive it.
template <class T>
T &controlOf(const SetupDocument &doc, const std::string &name, int index)
{
    if (auto *c = dynamic_cast<T *>(doc.findControl(name, index)))
        return *c;
    forms::raise(forms::err::InvalidProcedureCall);
}

// Stops an accessor used on the wrong kind. Without it, slider() on a list with index 3 would look
// up HScroll1(3), which may belong to another parameter.
void require(bool condition)
{
    if (!condition)
        forms::raise(forms::err::InvalidProcedureCall);
}

} // namespace

forms::ScrollBar &Parameter::slider(const SetupDocument &doc) const
{
    require(kind == ValueKind::Slider);
    return controlOf<forms::ScrollBar>(doc, "HScroll1", index);
}

forms::TextBox &Parameter::valueBox(const SetupDocument &doc) const
{
    require(kind == ValueKind::Slider || kind == ValueKind::MultiSpeed || kind == ValueKind::InputFunction);
    return controlOf<forms::TextBox>(doc, "Tab1P", index);
}

forms::ComboBox &Parameter::list(const SetupDocument &doc) const
{
    require(kind == ValueKind::List);
    return controlOf<forms::ComboBox>(doc, "Combo" + std::to_string(index), -1);
}

forms::OptionButton &Parameter::option(const SetupDocument &doc, int button) const
{
    require(kind == ValueKind::Options);
    return controlOf<forms::OptionButton>(doc, std::string(group), button);
}

forms::CommandButton &Parameter::toggle(const SetupDocument &doc) const
{
    require(kind == ValueKind::InputContact || kind == ValueKind::OutputContact);
    return controlOf<forms::CommandButton>(doc, valueControl().first, index);
}

forms::Control &Parameter::labelControl(const SetupDocument &doc) const
{
    // A negative label means that the parameter has none, so callers test it first, as
    // applyVariant does.
    require(label >= 0);
    switch (kind) {
    case ValueKind::MultiSpeed:
        return controlOf<forms::Control>(doc, "Multi", label);
    case ValueKind::InputFunction:
        return controlOf<forms::Control>(doc, "InputButton", label);
    default:
        return controlOf<forms::Control>(doc, "Tab1T", label);
    }
}

// One missing control makes the whole call raise, so a caller never gets a partial set. Option
// buttons come in index order from 0.
std::vector<forms::Control *> Parameter::valueControls(const SetupDocument &doc) const
{
    switch (kind) {
    case ValueKind::Slider:
        return {&slider(doc), &valueBox(doc)};
    case ValueKind::List:
        return {&list(doc)};
    case ValueKind::Options: {
        std::vector<forms::Control *> buttons;
        for (int i = 0; i < static_cast<int>(options.size()); ++i)
            buttons.push_back(&option(doc, i));
        return buttons;
    }
    case ValueKind::MultiSpeed:
    case ValueKind::InputFunction:
        return {&valueBox(doc)};
    case ValueKind::InputContact:
    case ValueKind::OutputContact:
        return {&toggle(doc)};
    }
    return {};
}

// After the switch exactly one of the two optionals is set, because Variant::All has returned. A
// new variant must set one as well, or the else branch reads an empty optional. With fulmar true,
// FulmarHidden hides the controls; with fulmar false, FulmarEnabled disables them.
void Parameter::applyVariant(const SetupDocument &doc, bool fulmar) const
{
    std::optional<bool> visible;
    std::optional<bool> enabled;
    switch (variant) {
    case Variant::All:
        return;
    case Variant::Hidden:
        visible = false;
        break;
    case Variant::FulmarShown:
        visible = fulmar;
        break;
    case Variant::FulmarHidden:
        visible = !fulmar;
        break;
    case Variant::FulmarEnabled:
        enabled = fulmar;
        break;
    }
    std::vector<forms::Control *> controls = valueControls(doc);
    if (visible) {
        // The label is hidden and shown together with the value, but the enabling branch below
        // leaves it alone.
        if (label >= 0)
            controls.insert(controls.begin(), &labelControl(doc));
        for (forms::Control *c : controls)
            c->setVisible(*visible);
    } else {
        for (forms::Control *c : controls)
            c->setEnabled(*enabled);
    }
}

std::string Parameter::shownValue(const SetupDocument &doc) const
{
    switch (kind) {
    case ValueKind::Slider:
    case ValueKind::MultiSpeed:
    case ValueKind::InputFunction:
        return valueBox(doc).Text();
    case ValueKind::List:
        return list(doc).Text();
    case ValueKind::Options:
        for (int i = 0; i < static_cast<int>(options.size()); ++i) {
            forms::OptionButton &b = option(doc, i);
            if (b.Value())
                return b.Caption();
        }
        // No button of the group is selected.
        return {};
    case ValueKind::InputContact:
    case ValueKind::OutputContact:
        return toggle(doc).Caption();
    }
    return {};
}

ParameterCatalogue::ParameterCatalogue(std::vector<Parameter> parameters) : m_parameters(std::move(parameters))
{
    for (const Parameter &p : m_parameters) {
        // emplace keeps an existing entry, so if two parameters share a code or a control, the one
        // earlier in the list is found.
        m_byCode.emplace(p.code, &p);
        // A label with two codes ("F01 & A20") is found by either of them too.
        if (p.code.find(" & ") != std::string::npos) {
            // For "F01 & A20" the first pass stores "F01" and drops 3 + 3 characters; the second
            // finds no separator, stores "A20" and ends.
            for (std::string_view rest = p.code;;) {
                const std::size_t amp = rest.find(" & ");
                m_byCode.emplace(std::string(rest.substr(0, amp)), &p);
                if (amp == std::string_view::npos)
                    break;
                rest.remove_prefix(amp + 3);
            }
        }
        switch (p.kind) {
        case ValueKind::Slider:
            // Slider and text box both lead to the same parameter, whichever of them is looked up.
            m_byControl.emplace(std::pair<std::string, int>{"HScroll1", p.index}, &p);
            m_byControl.emplace(std::pair<std::string, int>{"Tab1P", p.index}, &p);
            break;
        case ValueKind::List:
            m_byControl.emplace(std::pair<std::string, int>{"Combo" + std::to_string(p.index), -1}, &p);
            // The list is entered under both forms of its name: index 3 is found as "Combo3" with
            // -1 and as "Combo" with 3.
            m_byControl.emplace(std::pair<std::string, int>{"Combo", p.index}, &p);
            break;
        case ValueKind::Options:
            for (int i = 0; i < static_cast<int>(p.options.size()); ++i)
                m_byControl.emplace(std::pair<std::string, int>{std::string(p.group), i}, &p);
            break;
        case ValueKind::MultiSpeed:
        case ValueKind::InputFunction:
            m_byControl.emplace(std::pair<std::string, int>{"Tab1P", p.index}, &p);
            break;
        case ValueKind::InputContact:
        case ValueKind::OutputContact:
            m_byControl.emplace(p.valueControl(), &p);
            break;
        }
        if (p.label < 0)
            continue;
        // The same choice of label array by kind as in labelControl; the two must change together.
        const char *labelName = p.kind == ValueKind::MultiSpeed      ? "Multi"
                                : p.kind == ValueKind::InputFunction ? "InputButton"
                                                                     : "Tab1T";
        m_byControl.emplace(std::pair<std::string, int>{labelName, p.label}, &p);
    }
}

const Parameter *ParameterCatalogue::find(std::string_view code) const
{
    auto it = m_byCode.find(code);
    return it == m_byCode.end() ? nullptr : it->second;
}

// Returns null when no parameter uses the control, which callers have to expect.
const Parameter *ParameterCatalogue::findByControl(std::string_view name, int index) const
{
    auto it = m_byControl.find(std::pair<std::string, int>{std::string(name), index});
    return it == m_byControl.end() ? nullptr : it->second;
}

// Lists under their full name are keyed with -1, so they are found only if the control's Index()
// gives -1 for a single control.
const Parameter *ParameterCatalogue::findByControl(const forms::Control &control) const
{
    return findByControl(control.Name(), control.Index());
}

namespace {

bool isContact(const Parameter &p)
{
    return p.kind == ValueKind::InputContact || p.kind == ValueKind::OutputContact;
}

bool samePanel(const PageRef &a, const PageRef &b) { return a.panel == b.panel && a.index == b.index; }

} // namespace

std::vector<const Parameter *> ParameterCatalogue::inPageOrder() const
{
    // Where a row sorts: its page, then the page's own panel before those lying on it, the
    // panel, the row (for a contact: the last contact row of its panel), functions before
    // contacts, catalogue order.
    struct Place {
        int tab;
        bool onPanel;
        int panel;
        int row;
        bool contact;
        std::size_t at;
        // The defaulted comparison takes the members in the order they are declared, so moving one
        // changes the page order. As at differs for each parameter, no two places are equal and
        // the unstable std::sort still gives a fixed result.
        auto operator<=>(const Place &) const = default;
    };
    std::vector<std::pair<Place, const Parameter *>> places;
    for (std::size_t at = 0; at < m_parameters.size(); ++at) {
        const Parameter &p = m_parameters[at];
        // Contacts in rows 1 and 4 of one panel both sort at row 4: after a function in row 4,
        // before one in row 5, and between themselves in catalogue order.
        int row = p.page.row;
        if (isContact(p))
            for (const Parameter &other : m_parameters)
                if (isContact(other) && samePanel(other.page, p.page))
                    row = std::max(row, other.page.row);
        places.push_back({{p.page.tab, p.page.panel != "TabPic", p.page.index, row, isContact(p), at}, &p});
    }
    std::sort(places.begin(), places.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<const Parameter *> order;
    for (const auto &[place, p] : places)
        order.push_back(p);
    return order;
}

// Pairs a contact with the parameter on the same panel and row: an input contact with an input
// function, an output contact with a list. The first match wins, and null means that the contact
// stands alone.
const Parameter *ParameterCatalogue::terminalOf(const Parameter &contact) const
{
    const ValueKind function =
        contact.kind == ValueKind::InputContact ? ValueKind::InputFunction : ValueKind::List;
    for (const Parameter &p : m_parameters)
        if (p.kind == function && samePanel(p.page, contact.page) && p.page.row == contact.page.row)
            return &p;
    return nullptr;
}

RowShape ParameterCatalogue::rowShape(const Parameter &p) const
{
    switch (p.kind) {
    case ValueKind::Slider:
        return RowShape::Number;
    case ValueKind::List:
        return RowShape::Choice;
    case ValueKind::Options:
        // Two buttons make a pair; a group of any other size gets the Avr shape.
        return p.options.size() == 2 ? RowShape::OptionPair : RowShape::Avr;
    case ValueKind::MultiSpeed:
        return RowShape::MultiSpeed;
    case ValueKind::InputFunction:
        return RowShape::InputTerminal;
    case ValueKind::InputContact:
        // An input contact with no input function in its row gets a shape of its own.
        return terminalOf(p) ? RowShape::InputContact : RowShape::FwContact;
    case ValueKind::OutputContact:
        return RowShape::OutputContact;
    }
    return RowShape::Number;
}

bool listedIn(Listed listed, bool fulmar)
{
    switch (listed) {
    case Listed::All:
        return true;
    case Listed::FulmarOnly:
        return fulmar;
    case Listed::NotFulmar:
        return !fulmar;
    case Listed::Never:
        return false;
    }
    return false;
}

Listed listedFor(Variant variant)
{
    switch (variant) {
    case Variant::All:
        return Listed::All;
    case Variant::Hidden:
        return Listed::Never;
    case Variant::FulmarShown:
    // On other models such a control is disabled but still visible, yet it is left out of the
    // listing there just like a hidden one.
    case Variant::FulmarEnabled:
        return Listed::FulmarOnly;
    case Variant::FulmarHidden:
        return Listed::NotFulmar;
    }
    return Listed::All;
}

const ParameterCatalogue &catalogue(DocumentFamily family)
{
    // Any family but DA300 gets the RO100 catalogue, so a further family would need a branch of
    // its own here.
    return family == DocumentFamily::DA300 ? da300::catalogue() : ro100::catalogue();
}

} // namespace orvane::document
