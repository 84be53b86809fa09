#include "link/TransferSteps.h"

namespace orvane::link {

namespace {
TransferSteps *g_steps = nullptr;
}

void setTransferSteps(TransferSteps *steps)
{
    g_steps = steps;
}

TransferSteps *transferSteps()
{
    return g_steps;
}

void enterSection(std::string_view code)
{
    if (g_steps)
        g_steps->enterSection(std::string(code));
}

void announceVerifying()
{
    if (g_steps)
        g_steps->verifying();
}

} // namespace orvane::link
