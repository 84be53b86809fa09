#pragma once

#include <functional>

// The document tests run without the program around the documents: every test starts with the
// documents wired with a change-marking spy and the European region (DocumentHooks.cpp) and may
// change both.
namespace orvane::documenttest {

// Runs hook at each call of the RO100-family change marking in this test (empty: nothing).
void setMarkRO100Hook(std::function<void()> hook);
// Runs hook at each call of the DA300-family change marking in this test (empty: nothing).
void setMarkDA300Hook(std::function<void()> hook);
// Wires the documents of this test again with this region of the factory defaults.
void setRegion(int region);

} // namespace orvane::documenttest
