/*
 * Keeps the region hook in a function-local static, built on first use.
 */
#include "document/common/Region.h"

namespace orvane::document {

forms::Hook<int()> &regionReader()
{
    static forms::Hook<int()> reader("document::currentRegion");
    return reader;
}

int currentRegion() { return regionReader()(); }

} // namespace orvane::document
