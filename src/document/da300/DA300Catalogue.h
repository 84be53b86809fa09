#pragma once

#include "document/common/ParameterCatalogue.h"

namespace orvane::document::da300 {

// The parameters of a ZN titan set-up, as the DA300-family document window (frmDocTitan,
// frmDocTitan2) holds them. Order of all(): the parameter rows page by page in tab order and top
// to bottom within each panel; then the input terminals C001 to C008 with their contacts C011 to
// C018, the FW terminal's contact C019, the output functions C021 to C026 and their contacts
// C031 to C036.
//
// "F001 & A020" is found by either code as well.
const ParameterCatalogue &catalogue();

} // namespace orvane::document::da300
