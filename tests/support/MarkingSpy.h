#pragma once

#include <functional>

#include "document/common/ChangeMarking.h"

namespace orvane::testsupport {

// Stands in for the change marking while it lives: runs the test's function at each call.
class MarkingSpy : public document::ChangeMarking {
public:
    MarkingSpy() : m_previous(document::installChangeMarking(this)) {}
    ~MarkingSpy() override { document::installChangeMarking(m_previous); }
    MarkingSpy(const MarkingSpy &) = delete;
    MarkingSpy &operator=(const MarkingSpy &) = delete;

    void MarkRO100Changes() override
    {
        if (onRO100)
            onRO100();
    }
    void MarkDA300Changes() override
    {
        if (onDA300)
            onDA300();
    }

    std::function<void()> onRO100;
    std::function<void()> onDA300;

private:
    document::ChangeMarking *m_previous;
};

} // namespace orvane::testsupport
