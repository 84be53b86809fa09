#include "document/common/Region.h"

#include <utility>

namespace orvane::document {

namespace {
std::function<int()> &regionReader()
{
    static std::function<int()> reader;
    return reader;
}
} // namespace

void setRegionReader(std::function<int()> reader) { regionReader() = std::move(reader); }

int currentRegion() { return regionReader() ? regionReader()() : European; }

} // namespace orvane::document
