/*
 * Converts between a titan document and the byte arrays of its EEPROM image. Both directions walk
 * a table of sections; each section names its parameters, their places in the image and the coding
 * that picks the conversion. The encoder takes values from the document's controls and stores
 * bytes, the decoder sets the controls from the bytes, and the two must stay exact inverses in
 * offset, factor and sign. Sections of the second motor set are passed over when the option is
 * off, and on decoding also when the image holds none.
 */
#include "link/da300/DA300ImageCodec.h"

#include <cmath>
#include <optional>

#include <QLoggingCategory>

#include "document/common/Region.h"
#include "document/common/SetupDocument.h"
#include "document/common/ValueText.h"
#include "document/da300/DA300Catalogue.h"
#include "document/da300/frmDocTitan.h"
#include "forms/Hook.h"
#include "forms/RunTimeError.h"
#include "link/TransferSteps.h"

Q_LOGGING_CATEGORY(lcEepromImage, "orvane.link.eeprom", QtWarningMsg)

namespace orvane::link::da300 {

using document::Parameter;
using document::ValueKind;
using document::da300::frmDocTitan;

// --- Byte joiners and splitter -------------------------------------------------------------------

double JoinTwoBytes(const std::uint8_t &High, const std::uint8_t &Low)
{
    // The high byte comes first: 1 and 44 join to 300.
    return High * 256.0 + Low;
}

double JoinFourBytes(const std::uint8_t &Byte3, const std::uint8_t &Byte2, const std::uint8_t &Byte1,
                     const std::uint8_t &Byte0)
{
    // Double arithmetic holds the full 32-bit range exactly; in int, a top byte of 128 or more
    // would overflow.
    return Byte3 * 16777216.0 + Byte2 * 65536.0 + Byte1 * 256.0 + Byte0;
}

void SplitToFourBytes(double Value, std::int16_t Factor, float &Byte3, float &Byte2, float &Byte1, float &Byte0)
{
    // nearbyint rounds halves to the even neighbour in the default rounding mode. The parts are
    // computed in double precision: a float could not hold p itself.
    const double p = std::nearbyint(Value * Factor);
    // Each part is what remains after the higher ones are taken off: 70000 gives 0, 1, 17 and 112.
    // A negative p would leave Byte3 negative, because floor rounds down, so storeNumber adds 2^32
    // to negative signed values beforehand.
    const double b3 = std::floor(p / 16777216);
    const double b2 = std::floor((p - b3 * 16777216) / 65536);
    const double b1 = std::floor((p - (b3 * 16777216 + b2 * 65536)) / 256);
    const double b0 = p - (b3 * 16777216 + b2 * 65536 + b1 * 256);
    Byte3 = static_cast<float>(b3);
    Byte2 = static_cast<float>(b2);
    Byte1 = static_cast<float>(b1);
    Byte0 = static_cast<float>(b0);
}

DA300EepromImage newFileImage()
{
    // Zeros matter beyond being a blank start: sections the encoder skips keep them, and
    // carriesSecondSet relies on that.
    const Bytes zeros(256, 0);
    return {zeros, zeros, zeros, zeros};
}

// --- The second motor set ------------------------------------------------------------------------

forms::Hook<bool()> &secondMotorSetReader()
{
    static forms::Hook<bool()> reader("link::da300::secondMotorSetAvailable");
    return reader;
}

bool secondMotorSetAvailable()
{
    // Asks the installed reader anew on each call; the walks keep the first answer so that it
    // cannot change halfway.
    return secondMotorSetReader()();
}

namespace {

// --- Image access --------------------------------------------------------------------------------

constexpr double TwoTo32 = 4294967296.0;

Bytes &arrayOf(DA300EepromImage &image, int array)
{
    // Image positions name their array by the numbers 3, 4 and 5; another number raises an error
    // instead of reaching the remaining array.
    switch (array) {
    case 3:
        return image.Eprom3;
    case 4:
        return image.Eprom4;
    case 5:
        return image.Eprom5;
    default:
        forms::raise(forms::err::SubscriptOutOfRange);
    }
}

std::uint8_t &at(DA300EepromImage &image, EepromPos pos, int offset = 0)
{
    Bytes &bytes = arrayOf(image, pos.array);
    // The offset is added before the check, so a value of several bytes cannot run past the end.
    // The negative test must come first, since the conversion to size_t would turn -1 into a huge
    // index.
    const int i = pos.element + offset;
    if (i < 0 || size_t(i) >= bytes.size())
        forms::raise(forms::err::SubscriptOutOfRange);
    return bytes[size_t(i)];
}
std::uint8_t at(const DA300EepromImage &image, EepromPos pos, int offset = 0)
{
    // Reuses the bounds check of the overload above. The cast does not let the image be changed,
    // because the byte is returned by value.
    return at(const_cast<DA300EepromImage &>(image), pos, offset);
}

// The joined number of `width` bytes at pos.
double joined(const DA300EepromImage &image, EepromPos pos, int width)
{
    switch (width) {
    case 1:
        return at(image, pos);
    case 2:
        return JoinTwoBytes(at(image, pos), at(image, pos, 1));
    default:
        return JoinFourBytes(at(image, pos), at(image, pos, 1), at(image, pos, 2), at(image, pos, 3));
    }
}

// --- Document access -----------------------------------------------------------------------------

const Parameter &parameterNamed(std::string_view code)
{
    const Parameter *p = document::da300::catalogue().find(code);
    // A code in the section table that the catalogue lacks raises an error here, so callers may
    // use the reference without a test.
    if (!p)
        forms::raise(forms::err::InvalidProcedureCall);
    return *p;
}

// The parameters of a section's controls, in order.
std::vector<const Parameter *> parametersOf(const EepromSection &s)
{
    // The order must be kept: the k-th parameter belongs to the position s.place(k).
    std::vector<const Parameter *> out;
    for (const std::string &code : s.parameterCodes())
        out.push_back(&parameterNamed(code));
    return out;
}

// The region byte of the settings store: European 1, US 2, Japanese 0.
std::uint8_t regionByte()
{
    static constexpr std::uint8_t byRegion[] = {1, 2, 0};
    const int region = document::currentRegion();
    // A region outside 0 to 2 uses the first entry, 1.
    return byRegion[region >= 0 && region <= 2 ? region : 0];
}

// --- The writer ----------------------------------------------------------------------------------

void storeNumber(const EepromSection &s, const Parameter &p, const frmDocTitan &doc, DA300EepromImage &image,
                 EepromPos pos)
{
    // The value comes from the text box or the slider, as the section says, and imageOffset is
    // told which, because the offset may depend on it.
    const double v = s.fromText ? ParseNumber(p.valueBox(doc).Text()) : double(p.slider(doc).Value());
    // The sign is judged on the value itself, before the offset is added. Widths 1 and 4 use it;
    // width 2 has no sign step here or in decodedNumber.
    const bool complement = s.signedValue && v < 0;
    const int offset = imageOffset(p, s.fromText);
    switch (s.width) {
    case 1:
        // A negative value is stored as its complement to 256: with offset 0 and factor 1, -5
        // becomes 251.
        at(image, pos) = toByte((v + offset) * s.factor + (complement ? 256 : 0));
        return;
    case 2: {
        float high = 0, low = 0;
        SplitToTwoBytes(v + offset, static_cast<std::int16_t>(s.factor), high, low);
        // Both parts are converted before either is stored, so an error in toByte leaves the old
        // pair whole.
        const std::uint8_t h = toByte(high), l = toByte(low);
        at(image, pos) = h;
        at(image, pos, 1) = l;
        return;
    }
    default: {
        float b[4] = {};
        // The value is scaled here and passed with factor 1, since 2^32 must be added after
        // scaling. With offset 0 and factor 10, -1.5 becomes 4294967281, stored as 255, 255, 255,
        // 241.
        if (complement)
            SplitToFourBytes((v + offset) * s.factor + TwoTo32, 1, b[0], b[1], b[2], b[3]);
        else
            SplitToFourBytes(v + offset, static_cast<std::int16_t>(s.factor), b[0], b[1], b[2], b[3]);
        // All four parts are checked before any byte is stored.
        const std::uint8_t bytes[4] = {toByte(b[0]), toByte(b[1]), toByte(b[2]), toByte(b[3])};
        for (int i = 0; i < 4; ++i)
            at(image, pos, i) = bytes[i];
        return;
    }
    }
}

void encodeSection(const EepromSection &s, frmDocTitan &doc, DA300EepromImage &image)
{
    // This byte comes from the program's region setting, not from a control of the document, so no
    // parameters are looked up.
    if (s.coding == EepromCoding::Region) {
        at(image, s.at) = regionByte();
        return;
    }
    const std::vector<const Parameter *> parameters = parametersOf(s);
    for (size_t k = 0; k < parameters.size(); ++k) {
        const Parameter &p = *parameters[k];
        const EepromPos pos = s.place(int(k));
        switch (s.coding) {
        case EepromCoding::Number:
            storeNumber(s, p, doc, image, pos);
            break;
        case EepromCoding::ListCode:
            at(image, pos) = toByte(listCode(p.list(doc).Text(), s.digits));
            break;
        case EepromCoding::Options:
            // With no button selected the byte keeps what the image held.
            if (const int selected = forms::selectedIndex(doc.optionGroup(p.group)); selected >= 0)
                at(image, pos) = toByte(selected);
            break;
        case EepromCoding::InputFunctions: {
            const int code = listCode(p.valueBox(doc).Text(), 2);
            // No function, code 0 in the list, is stored as 255; readInputFunctions turns it back.
            at(image, pos) = code == 0 ? 255 : toByte(code);
            break;
        }
        case EepromCoding::Contacts:
            // A caption other than "NC" is stored as 0.
            at(image, pos) = p.toggle(doc).Caption() == "NC" ? 1 : 0;
            break;
        case EepromCoding::Region:
            break;
        }
    }
}

// --- The reader ----------------------------------------------------------------------------------

const EepromSection &sectionNamed(std::string_view code)
{
    return sectionWithCode(eepromSections(), code);
}

// The decoded number of a Number section's control p at pos.
double decodedNumber(const EepromSection &s, const Parameter &p, const DA300EepromImage &image, EepromPos pos)
{
    // Undoes the complement of storeNumber by size alone: in one byte 251 reads as -5, while 100
    // stays 100. A signed section can therefore carry raw numbers only up to 100, or 40000 in four
    // bytes, and still read them back as positive.
    double n = joined(image, pos, s.width);
    if (s.signedValue) {
        if (s.width == 4 && n > 40000)
            n -= TwoTo32;
        else if (s.width == 1 && n > 100)
            n -= 256;
    }
    // Reverses the writer's order: it added the offset and then scaled, so the factor is divided
    // out before the offset is taken off.
    return n / s.factor - imageOffset(p, s.fromText);
}

// Declared ahead because the two call each other: readNumber decodes a partner section through it.
void decodeSection(const EepromSection &s, frmDocTitan &doc, const DA300EepromImage &image);

void readNumber(const EepromSection &s, const Parameter &p, frmDocTitan &doc, const DA300EepromImage &image,
                EepromPos pos)
{
    const double x = decodedNumber(s, p, image, pos);
    // These values go into their text box directly and leave before the slider and partner steps.
    if (p.kind == ValueKind::MultiSpeed) {
        p.valueBox(doc).setText(document::numberText(x));
        return;
    }
    forms::ScrollBar &slider = p.slider(doc);
    if (s.rule == EepromReadRule::BelowPartner) {
        // The lower value stays below the upper one: a stored lower value at or above the present
        // upper value needs the stored upper value in place first, or a valid pair could not load.
        const EepromSection &partner = sectionNamed(s.partner);
        // Say the document holds 10 below 50 and the image 60 below 80: 60 is not under 50, so 80
        // goes in first and then 60 fits. The partner section must not point back with the same
        // rule, or the two could call each other without end.
        if (forms::CLng(x) >= parameterNamed(partner.parameter).slider(doc).Value()) {
            qCDebug(lcEepromImage) << "section" << s.code.data() << "puts" << s.partner.data() << "in first";
            decodeSection(partner, doc, image);
        }
    }
    slider.setValue(forms::CLng(x));
}

// The functions of inputs 1 to 5: the present ones go back to the free list, then each stored
// one is taken out of it again. The no-function item stays in the list once.
void readInputFunctions(const EepromSection &s, const std::vector<const Parameter *> &inputs, frmDocTitan &doc,
                        const DA300EepromImage &image)
{
    // All the present functions are returned before any is taken. Done input by input, a function
    // moving from input 2 to input 1 would still be missing from the list when input 1 looks for
    // it.
    for (const Parameter *p : inputs) {
        const std::string text = p->valueBox(doc).Text();
        // The no-function item is not removed below, so adding it here would double it.
        if (!text.starts_with("00"))
            doc.InputList.AddItem(text);
    }
    for (size_t k = 0; k < inputs.size(); ++k) {
        int code = at(image, s.place(int(k)));
        if (code == 255)
            code = 0;
        for (int i = 0; i < doc.InputList.ListCount(); ++i) {
            const std::string item = doc.InputList.List(i);
            // A code with no item in the list leaves that input's box as it was.
            if (listCode(item, 2) == code) {
                inputs[k]->valueBox(doc).setText(item);
                if (code != 0)
                    doc.InputList.RemoveItem(i);
                // The search must end here, because removing an item shifts the ones after it.
                break;
            }
        }
    }
}

void decodeSection(const EepromSection &s, frmDocTitan &doc, const DA300EepromImage &image)
{
    const std::vector<const Parameter *> parameters = parametersOf(s);
    // Handled as a group, not one by one, because the inputs draw on one shared list.
    if (s.coding == EepromCoding::InputFunctions) {
        readInputFunctions(s, parameters, doc, image);
        return;
    }
    for (size_t k = 0; k < parameters.size(); ++k) {
        const Parameter &p = *parameters[k];
        const EepromPos pos = s.place(int(k));
        switch (s.coding) {
        case EepromCoding::Number:
            readNumber(s, p, doc, image, pos);
            break;
        case EepromCoding::ListCode:
            selectListCode(p.list(doc), at(image, pos), 2);
            break;
        case EepromCoding::Options:
            // The stored byte is the index of the selected button, as the encoder wrote it.
            selectOptionIndex(doc.optionGroup(p.group), at(image, pos));
            break;
        case EepromCoding::Contacts: {
            const int b = at(image, pos);
            // A byte other than 0 or 1 leaves the caption unchanged.
            if (b == 0 || b == 1)
                p.toggle(doc).setCaption(b == 1 ? "NC" : "NO");
            break;
        }
        case EepromCoding::InputFunctions:
        case EepromCoding::Region:
            // Input functions have returned above, and the region byte is written but not loaded
            // into the document.
            break;
        }
    }
}

// An image whose second maximum frequency is 0 was made without the second motor set.
bool carriesSecondSet(const DA300EepromImage &image)
{
    const EepromPos a204 = sectionNamed("A204").at;
    // Either byte being set makes the joined number nonzero, so a small frequency held in the low
    // byte alone still counts.
    return at(image, a204) != 0 || at(image, a204, 1) != 0;
}

} // namespace

// --- Values by parameter code --------------------------------------------------------------------

std::span<std::uint8_t> valueBytes(DA300EepromImage &image, const EepromValuePlace &place)
{
    Bytes &bytes = arrayOf(image, place.pos.array);
    // A value may end exactly at the array's end: element 254 with width 2 is accepted in 256
    // bytes. The span returned points into the image itself, so writes through it change the
    // image, and it lasts only as long as that array is neither resized nor destroyed.
    if (place.pos.element < 0 || static_cast<std::size_t>(place.pos.element + place.width) > bytes.size())
        forms::raise(forms::err::SubscriptOutOfRange);
    return std::span(bytes).subspan(static_cast<std::size_t>(place.pos.element), static_cast<std::size_t>(place.width));
}

// --- The walks -----------------------------------------------------------------------------------

void EncodeDA300Image(frmDocTitan &doc, DA300EepromImage &image)
{
    // The option is read once, where the walk reaches the second motor set.
    std::optional<bool> secondSet;
    for (const EepromSection &s : eepromSections()) {
        if (s.secondSet) {
            if (!secondSet)
                secondSet = secondMotorSetAvailable();
            // The skipped bytes keep what the caller's image held; in one from newFileImage they
            // stay 0.
            if (!*secondSet)
                continue;
        }
        // The section is announced before its work, so an error raised while encoding is reported
        // under its code.
        enterSection(s.code);
        encodeSection(s, doc, image);
    }
}

void DecodeDA300Image(frmDocTitan &doc, const DA300EepromImage &image)
{
    std::optional<bool> secondSet;
    for (const EepromReaderSection &section : eepromReaderSections()) {
        // The first part decides for the whole reader section, so its parts must agree on
        // secondSet and there must be at least one.
        if (section.parts.front()->secondSet) {
            if (!secondSet) {
                // The image is looked at only when the option is on; both must hold, or the
                // document's second set stays as it is.
                secondSet = secondMotorSetAvailable() && carriesSecondSet(image);
                qCDebug(lcEepromImage) << "second motor set read:" << *secondSet;
            }
            if (!*secondSet)
                continue;
        }
        enterSection(section.code);
        for (const EepromSection *s : section.parts)
            decodeSection(*s, doc, image);
    }
}

frmDocTitan &activeTitanDocument()
{
    auto *doc = dynamic_cast<frmDocTitan *>(document::activeSetupDocument());
    // The cast gives null both when no document is active and when the active one is of another
    // kind, so both cases raise the same error.
    if (!doc)
        forms::raise(forms::err::ObjectVariableNotSet);
    return *doc;
}

void EncodeActiveDA300Document(DA300EepromImage &image)
{
    EncodeDA300Image(activeTitanDocument(), image);
}

void DecodeIntoActiveDA300Document(const DA300EepromImage &image)
{
    DecodeDA300Image(activeTitanDocument(), image);
}

} // namespace orvane::link::da300
