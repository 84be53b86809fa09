#pragma once

#include <functional>

#include "document/common/ChangeMarking.h"

namespace orvane::testsupport {

// Stands in for the change marking (app::DocumentPieces::marking): runs the test's function at
// each call, for the active document and for an edited one alike.
class MarkingSpy : public document::ChangeMarking {
public:
    MarkingSpy() = default;
    MarkingSpy(const MarkingSpy &) = delete;
    MarkingSpy &operator=(const MarkingSpy &) = delete;

    void MarkRO100Changes() override
    {
        if (onRO100)
            onRO100();
    }
    void MarkRO100Changes(document::SetupDocument &) override { MarkRO100Changes(); }
    void MarkDA300Changes() override
    {
        if (onDA300)
            onDA300();
    }
    void MarkDA300Changes(document::SetupDocument &) override { MarkDA300Changes(); }

    std::function<void()> onRO100;
    std::function<void()> onDA300;
};

} // namespace orvane::testsupport
