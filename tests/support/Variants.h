#pragma once

namespace orvane::testsupport {

// A model text with its voltage class, as File, New takes them.
struct Variant {
    const char *model;
    const char *voltageClass;
};

// One model of each variant: linnet, marabou, fulmar (the RO100 family) and titan.
inline constexpr Variant kVariants[] = {
    {">kTORVA< ZN linnet 0.4", "230V"},
    {">kTORVA< ZN marabou 2.2", "400V"},
    {">kTORVA< ZN fulmar 2.2", "400V"},
    {">kTORVA< ZN titan 11", "400V"},
};

} // namespace orvane::testsupport
