/*
 * Gives the titan image tests a filled document, its conversion to and from the four EEPROM
 * arrays, and access to single bytes by EEPROM address. The section codes reported during a
 * conversion collect in steps, which encode and decode empty first. The second-set option is read
 * during a conversion, so a test sets it beforehand.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "document/da300/frmDocTitan.h"
#include "link/TransferSteps.h"
#include "link/da300/DA300ImageCodec.h"
#include "select/SelectFixture.h"
#include "shell/KYV32Main.h"

namespace orvane::linktest {

using document::da300::frmDocTitan;
using link::da300::DA300EepromImage;

inline constexpr const char *kTitanSizes[] = {">kTORVA< ZN titan 11", ">kTORVA< ZN titan 22", ">kTORVA< ZN titan 37"};

// Filled titan documents made by the creators, with every section step's code recorded (the
// composition root installs the shell's section steps and the settings' second-set option).
class EepromImageTest : public selecttest::SelectTest {
protected:
    EepromImageTest()
    {
        onStep = [this](const std::string &code) { steps.push_back(code); };
    }

    frmDocTitan &create(const std::string &model = kTitanSizes[1], bool german = false)
    {
        auto *doc = dynamic_cast<frmDocTitan *>(&newDocument(model, "400V", german));
        if (!doc)
            throw std::runtime_error("no titan document was created");
        return *doc;
    }

    // The options' "2nd/3rd Data" buttons: available or not.
    void setSecondSet(bool available) { options().AdvFeature(available ? 1 : 0).setValue(true); }

    // Without an image the document goes into a new file image; with one, for example a drive's,
    // the bytes that no section writes keep their values.
    DA300EepromImage encode(frmDocTitan &doc, DA300EepromImage image = link::da300::newFileImage())
    {
        steps.clear();
        link::da300::EncodeDA300Image(doc, image);
        return image;
    }
    void decode(frmDocTitan &doc, const DA300EepromImage &image)
    {
        steps.clear();
        link::da300::DecodeDA300Image(doc, image);
    }

    std::vector<std::string> steps;
};

// The element of an EEPROM address in its array.
struct EepromPlace {
    link::Bytes DA300EepromImage::*array;
    int element;
};
// The arrays hold consecutive address ranges from element 1 on; element 0 has no address. Address
// 0x23F lies in the third range: 0x23F - 0x1F8 + 1 = 72, so element 72 of Eprom5.
inline EepromPlace placeOf(int address)
{
    if (address < 0x0FC)
        return {&DA300EepromImage::Eprom3, address + 1};
    if (address < 0x1F8)
        return {&DA300EepromImage::Eprom4, address - 0x0FC + 1};
    if (address < 0x2DD)
        return {&DA300EepromImage::Eprom5, address - 0x1F8 + 1};
    return {&DA300EepromImage::Eprom6, address - 0x2DD + 1};
}
inline std::uint8_t &byteAt(DA300EepromImage &image, int address)
{
    const EepromPlace p = placeOf(address);
    return (image.*p.array).at(size_t(p.element));
}
// Works on a copy of the image, because byteAt needs one that can be changed.
inline std::vector<int> bytesAt(DA300EepromImage image, int address, int count)
{
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        out.push_back(byteAt(image, address + i));
    return out;
}

} // namespace orvane::linktest
