#pragma once

#include <string>
#include <string_view>

#include "document/common/SetupDocument.h"
#include "forms/Controls.h"
#include "forms/RunTimeError.h"

// Reads of the main window's active set-up document by control name, as the listing and the
// print-out make them: the document is asked for anew at every read and no reference is kept.
// A read that finds no document raises 5; a missing element of a control array raises 340, a
// missing single control (or one of another kind) 5.
namespace orvane::document::active {

const SetupDocument &document();

forms::Control &control(const std::string &name, int index);

template <class T>
T &typed(const std::string &name, int index)
{
    if (auto *c = dynamic_cast<T *>(&control(name, index)))
        return *c;
    forms::raise(forms::err::InvalidProcedureCall);
}

// The caption of a label, command button or option button.
std::string caption(const std::string &name, int index);
std::string toolTip(const std::string &name, int index);
// Tab1P(i).Text.
std::string valueText(int i);
// Whether button `button` of the option group is selected.
bool selected(std::string_view group, int button);

} // namespace orvane::document::active
