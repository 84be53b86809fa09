/*
 * Gives the RO100 image tests a document created through the select form, and a way to move its
 * values into a parameter image and back. The section codes reported on the way collect in steps,
 * which encode and decode empty first, so after a call it holds that call's sections alone. A test
 * therefore creates its document, then encodes or decodes, then looks at steps.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "document/ro100/frmDocument.h"
#include "link/RO100ParameterImage.h"
#include "link/TransferSteps.h"
#include "select/RO100Filler.h"
#include "select/SelectFixture.h"
#include "shell/KYV32Main.h"

namespace orvane::linktest {

using document::ro100::frmDocument;
using link::ImageLayout;
using link::RO100ParameterImage;

struct ModelText {
    const char *model;
    const char *voltageClass;
};
inline constexpr ModelText kLinnet{">kTORVA< ZN linnet 0.4", "230V"};
inline constexpr ModelText kMarabou{">kTORVA< ZN marabou 2.2", "400V"};
inline constexpr ModelText kFulmar{">kTORVA< ZN fulmar 2.2", "400V"};

// Filled RO100-family documents made by the creators, with every section step's code recorded
// (the composition root installs the shell's section steps).
class RO100ImageTest : public selecttest::SelectTest {
protected:
    RO100ImageTest()
    {
        onStep = [this](const std::string &code) { steps.push_back(code); };
    }

    frmDocument &create(const ModelText &m, bool german = false)
    {
        setGerman(german);
        (german ? select::frmSelect::LoadInverter2 : select::frmSelect::LoadInverter)(m.model, m.voltageClass,
                                                                                       "NotFiled");
        // The cast gives null when the active document is of another family or there is none, and
        // the test then stops with an exception.
        auto *doc = dynamic_cast<frmDocument *>(active());
        if (!doc)
            throw std::runtime_error("no RO100-family document was created");
        return *doc;
    }

    // Takes the image by value: the caller's copy stays as it was and the filled one is returned.
    RO100ParameterImage encode(frmDocument &doc, RO100ParameterImage image = {})
    {
        steps.clear();
        link::EncodeRO100Image(doc, image);
        return image;
    }
    void decode(frmDocument &doc, const RO100ParameterImage &image)
    {
        steps.clear();
        link::DecodeRO100Image(doc, image);
    }

    std::vector<std::string> steps;
};

} // namespace orvane::linktest
