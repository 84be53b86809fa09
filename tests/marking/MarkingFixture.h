#pragma once

#include <stdexcept>
#include <string>

#include "document/da300/frmDocTitan.h"
#include "document/ro100/frmDocument.h"
#include "forms/Controls.h"
#include "marking/KYV32Compare.h"
#include "select/SelectFixture.h"

namespace orvane::markingtest {

using document::ro100::frmDocument;

// The marks as the print-out and the user see them.
inline constexpr forms::Color Marked = 0xC0C0FF;
inline constexpr forms::Color Window = 0x80000005; // system colour: window background
inline constexpr forms::Color Face = 0x8000000F;   // system colour: button face

enum Region : int { EU = 0, US = 1, JP = 2 };

// RO100-family documents made as the user makes them: the program as its composition root wires
// it (the real fillers and change marking), change marking enabled.
class MarkingTest : public selecttest::SelectTest {
protected:
    MarkingTest()
    {
        shell::CompareEnabled = 1;
        realMarking = true;
        compose(selectPieces());
    }

    void setRegion(Region region) { options().Defaults(region).setValue(true); }

    frmDocument &create(const std::string &model, const std::string &voltageClass, bool german = false)
    {
        setGerman(german);
        (german ? select::frmSelect::LoadInverter2 : select::frmSelect::LoadInverter)(model, voltageClass, "NotFiled");
        auto *doc = dynamic_cast<frmDocument *>(active());
        if (!doc)
            throw std::runtime_error("no RO100-family document was created");
        return *doc;
    }

    // A ZN titan document as File, New makes it (English or German window).
    document::da300::frmDocTitan &createTitan(const std::string &model, bool german = false,
                                              const std::string &voltageClass = "400V")
    {
        setGerman(german);
        (german ? select::frmSelect::LoadInverter4 : select::frmSelect::LoadInverter3)(model, voltageClass, "NotFiled");
        auto *doc = dynamic_cast<document::da300::frmDocTitan *>(active());
        if (!doc)
            throw std::runtime_error("no DA300-family document was created");
        return *doc;
    }
};

} // namespace orvane::markingtest
