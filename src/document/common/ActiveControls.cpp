/*
 * Resolves controls of the active set-up document by name and reads their texts and states. Every
 * read goes through control(), which starts from document(), so those two decide how a failed
 * lookup is raised.
 */
#include "document/common/ActiveControls.h"

namespace orvane::document::active {

const SetupDocument &document()
{
    const SetupDocument *doc = activeSetupDocument();
    if (!doc)
        forms::raise(forms::err::InvalidProcedureCall);
    return *doc;
}

forms::Control &control(const std::string &name, int index)
{
    forms::Control *c = document().findControl(name, index);
    // A negative index stands for a single control: a missing Tab1P(7) raises 340, a missing
    // control asked for with -1 raises 5.
    if (!c)
        forms::raise(index >= 0 ? forms::err::ControlArrayElementMissing : forms::err::InvalidProcedureCall);
    return *c;
}

std::string caption(const std::string &name, int index)
{
    forms::Control &c = control(name, index);
    // Each kind that has a caption is tried in turn; any other falls through to the raise.
    if (auto *l = dynamic_cast<forms::Label *>(&c))
        return l->Caption();
    if (auto *b = dynamic_cast<forms::CommandButton *>(&c))
        return b->Caption();
    if (auto *o = dynamic_cast<forms::OptionButton *>(&c))
        return o->Caption();
    forms::raise(forms::err::InvalidProcedureCall);
}

std::string toolTip(const std::string &name, int index) { return control(name, index).ToolTipText(); }

std::string valueText(int i) { return typed<forms::TextBox>("Tab1P", i).Text(); }

bool selected(std::string_view group, int button)
{
    return typed<forms::OptionButton>(std::string(group), button).Value();
}

} // namespace orvane::document::active
