#include "document/common/Region.h"

#include <utility>

#include "forms/Hook.h"

namespace orvane::document {

namespace {
forms::Hook<int()> &regionReader()
{
    static forms::Hook<int()> reader("document::currentRegion");
    return reader;
}
} // namespace

RegionReader setRegionReader(RegionReader reader) { return regionReader().install(std::move(reader)); }

int currentRegion() { return regionReader()(); }

} // namespace orvane::document
