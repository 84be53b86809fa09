/*
 * Translates a drive's setup document into the two parameter blocks and back. Both walks go
 * section by section through a table: the document's inverter model picks the layout, the
 * section's coding picks how a control becomes bytes or bits, and its read rule says how a stored
 * number is checked before it reaches a slider. Reading mirrors writing, so a change to an offset,
 * a code map or the voltage halving in encodeSection needs its counterpart in decodeSection or
 * decodeNumber. valuePlace and valueBytes reach a single parameter's bytes without going through a
 * document.
 */
#include "link/RO100ParameterImage.h"

#include <algorithm>
#include <cmath>

#include <QLoggingCategory>

#include "document/common/Region.h"
#include "document/common/SetupDocument.h"
#include "document/common/ValueText.h"
#include "document/ro100/RO100Catalogue.h"
#include "document/ro100/frmDocument.h"
#include "forms/RunTimeError.h"
#include "forms/Services.h"
#include "link/TransferSteps.h"

Q_LOGGING_CATEGORY(lcImage, "orvane.link.image", QtWarningMsg)

namespace orvane::link {

using document::Parameter;
using document::ValueKind;
using document::ro100::frmDocument;

// --- Codec rules ---------------------------------------------------------------------------------

ImageLayout chooseLayout(const document::SetupDocument &doc)
{
    return document::model::isFulmar(doc.InvModel.Text()) ? ImageLayout::RO100Layout : ImageLayout::Z100Layout;
}

// Touches bit n alone, so sections sharing a byte can be written in turn. A value other than
// exactly 0 or 1 leaves the bit as the image held it.
void setBitWhen(std::uint8_t &b, int n, double v)
{
    if (v == 1)
        b = static_cast<std::uint8_t>(b | (1u << n));
    else if (v == 0)
        b = static_cast<std::uint8_t>(b & ~(1u << n));
}

// A code without an entry in the map is the same on both sides and passes through unchanged, here
// and in fromZ100InputCode.
int toZ100InputCode(int documentCode)
{
    for (const InputCodePair &p : Z100InputCodeMap)
        if (p.document == documentCode)
            return p.z100;
    return documentCode;
}

int fromZ100InputCode(int z100Code)
{
    for (const InputCodePair &p : Z100InputCodeMap)
        if (p.z100 == z100Code)
            return p.document;
    return z100Code;
}

int flagByteIndex(ImageLayout layout)
{
    return layout == ImageLayout::Z100Layout ? 96 : 94;
}

// Gives the high byte of speed k; the low byte follows it. The Z100 keeps its first speed at the
// end of block 1, so k = 1 is at 2 of block 2 there but at 4 in RO100Layout.
ImagePos multiSpeedPos(ImageLayout layout, int k)
{
    if (layout == ImageLayout::RO100Layout)
        return B2(2 * k + 2);
    return k == 0 ? B1(126) : B2(2 * k);
}

// --- The section table's questions ---------------------------------------------------------------

bool ImageSection::writes(ImageLayout layout) const
{
    switch (runs) {
    case Runs::Z100Only:
        return layout == ImageLayout::Z100Layout;
    case Runs::RO100Only:
        return layout == ImageLayout::RO100Layout;
    default:
        return true;
    }
}

// A StepOnlyInRO100 section takes part in the RO100 walk, so writes is true, but puts no byte in
// the image. In Z100Layout the comparison with RO100Only changes nothing, since writes has already
// turned those sections away.
bool ImageSection::stores(ImageLayout layout) const
{
    return writes(layout) && runs != (layout == ImageLayout::RO100Layout ? Runs::StepOnlyInRO100 : Runs::RO100Only);
}

bool ImageSection::reads(ImageLayout layout) const
{
    return rule != ReadRule::NotRead && stores(layout);
}

// The position in the list is the control number that RO100ParameterAt looks up, so the order must
// stay that of the stored controls. Numbers below 10 get a leading zero: the first input is C01.
// Region belongs to no parameter and gives an empty list.
std::vector<std::string> ImageSection::parameterCodes(ImageLayout layout) const
{
    std::vector<std::string> out;
    auto numbered = [&](const char *prefix, int first, int n) {
        for (int k = 0; k < n; ++k) {
            const int number = first + k;
            out.push_back(prefix + std::string(number < 10 ? "0" : "") + std::to_string(number));
        }
    };
    switch (coding) {
    case Coding::MultiSpeeds:
        numbered("A", 21, count);
        break;
    case Coding::InputFunctions:
        numbered("C", 1, layout == ImageLayout::RO100Layout ? count + 1 : count);
        break;
    case Coding::Contacts:
        numbered("C", parameter == "C11" ? 11 : 31, count);
        break;
    case Coding::Region:
        break;
    default:
        out.emplace_back(parameter);
    }
    return out;
}

namespace {

// --- Image access --------------------------------------------------------------------------------

std::uint8_t &at(RO100ParameterImage &image, ImagePos pos)
{
    return (pos.block == 1 ? image.Block1 : image.Block2).at(static_cast<size_t>(pos.index));
}
std::uint8_t at(const RO100ParameterImage &image, ImagePos pos)
{
    return (pos.block == 1 ? image.Block1 : image.Block2).at(static_cast<size_t>(pos.index));
}
ImagePos next(ImagePos pos)
{
    return {pos.block, pos.index + 1};
}

// The pair value × factor, high byte first; overflow (6) outside 0 to 65535.
std::array<std::uint8_t, 2> pairOf(double value, int factor)
{
    float high = 0, low = 0;
    SplitToTwoBytes(value, static_cast<std::int16_t>(factor), high, low);
    return {toByte(high), toByte(low)};
}

void storePair(RO100ParameterImage &image, ImagePos pos, const std::array<std::uint8_t, 2> &bytes)
{
    at(image, pos) = bytes[0];
    at(image, next(pos)) = bytes[1];
}

// Undoes storePair: bytes 19 and 136 give 19 * 256 + 136 = 5000.
int pairAt(const RO100ParameterImage &image, ImagePos pos)
{
    return at(image, pos) * 256 + at(image, next(pos));
}

bool bitAt(const RO100ParameterImage &image, ImagePos pos, int bit)
{
    return (at(image, pos) >> bit) & 1;
}

// --- Document access -----------------------------------------------------------------------------

const Parameter &parameterOf(const ImageSection &s)
{
    // A section naming a parameter that the catalogue lacks raises an error here, so callers can
    // use the reference without a check.
    const Parameter *p = document::ro100::catalogue().find(s.parameter);
    if (!p)
        forms::raise(forms::err::InvalidProcedureCall);
    return *p;
}

// The number v of a slider row: the text of its value box or the slider's value.
double numberOf(const ImageSection &s, const Parameter &p, const frmDocument &doc)
{
    return s.fromText ? ParseNumber(p.valueBox(doc).Text()) : double(p.slider(doc).Value());
}

int listCodeOf(const Parameter &p, const frmDocument &doc, int digits)
{
    return listCode(p.list(doc).Text(), digits);
}

int selectedOption(const Parameter &p, frmDocument &doc)
{
    return forms::selectedIndex(doc.optionGroup(p.group));
}

void selectOption(const Parameter &p, frmDocument &doc, double n)
{
    selectOptionIndex(doc.optionGroup(p.group), n);
}

forms::CommandButton &toggle(const ImageSection &s, frmDocument &doc, int k)
{
    return s.parameter == "C11" ? doc.InputToggle(k) : doc.OutputToggle(k);
}
// Inputs count their bits upwards, the outputs downwards.
int toggleBit(const ImageSection &s, int k)
{
    return s.parameter == "C11" ? s.bit + k : s.bit - k;
}

// The table's count is that of the Z100; RO100Layout has one input more. Writer and reader both
// take the number from here, and parameterCodes must agree with it.
int inputCount(const ImageSection &s, ImageLayout layout)
{
    return layout == ImageLayout::RO100Layout ? s.count + 1 : s.count;
}

void writeCopy(const ImageSection &s, ImageLayout layout, RO100ParameterImage &image,
               const std::array<std::uint8_t, 2> &bytes, bool pair)
{
    const ImagePos pos = layout == ImageLayout::Z100Layout ? s.copy.z100 : s.copy.ro100;
    if (s.copy.part == CopyPart::None || pos.none())
        return;
    // Single-byte callers pass the same byte twice, so Low and High give the same result for them;
    // only a pair has a separate low byte.
    const std::uint8_t low = pair ? bytes[1] : bytes[0];
    switch (s.copy.part) {
    case CopyPart::Low:
        at(image, pos) = low;
        break;
    case CopyPart::High:
        at(image, pos) = bytes[0];
        break;
    case CopyPart::Both:
        storePair(image, pos, bytes);
        break;
    case CopyPart::None:
        break;
    }
}

// The Z100 rate of B23: a zero byte and 393216000 / (50 v) in 24 bits, most significant first.
void storeRate(RO100ParameterImage &image, int v)
{
    // For v = 100 this is 393216000 / 5000 = 78643.2, cut to 78643, which is stored as 0, 1, 51,
    // 51. Even v = 1 gives 7864320, whose top byte is 120, so positive whole values fit in the 24
    // bits.
    const auto w = static_cast<std::int64_t>(std::floor(forms::Divide(393216000.0, 50.0 * v)));
    image.Block1[32] = 0;
    image.Block1[33] = toByte(double(w / 65536));
    image.Block1[34] = toByte(double((w % 65536) / 256));
    image.Block1[35] = toByte(double(w % 256));
}

// --- The writer ----------------------------------------------------------------------------------

void encodeSection(const ImageSection &s, ImageLayout layout, frmDocument &doc, RO100ParameterImage &image)
{
    const bool stores = s.stores(layout);
    const ImagePos pos = s.at(layout);
    if (s.coding == Coding::Region) {
        static constexpr std::uint8_t byRegion[] = {16, 32, 0};
        const int region = document::currentRegion();
        // A region number outside 0 to 2 is written as region 0.
        at(image, pos) = byRegion[region >= 0 && region <= 2 ? region : 0];
        return;
    }
    if (s.coding == Coding::MultiSpeeds || s.coding == Coding::InputFunctions) {
        const Parameter &first = parameterOf(s);
        const bool speeds = s.coding == Coding::MultiSpeeds;
        const int n = speeds ? s.count : inputCount(s, layout);
        for (int k = 0; k < n; ++k) {
            const std::string text = doc.Tab1P(first.index + k).Text();
            if (speeds) {
                // Speeds are stored in hundredths: 50 becomes 5000, bytes 19 and 136.
                storePair(image, multiSpeedPos(layout, k), pairOf(ParseNumber(text), 100));
            } else {
                int c = listCode(text, 2);
                // The document keeps its own function codes whatever the drive, so only the Z100
                // image needs the translation; decodeSection turns it back.
                if (layout == ImageLayout::Z100Layout)
                    c = toZ100InputCode(c);
                at(image, {pos.block, pos.index + k}) = toByte(c);
            }
        }
        return;
    }
    if (s.coding == Coding::Contacts) {
        // Only the caption "NC" sets the bit; any other caption clears it.
        for (int k = 0; k < s.count; ++k)
            setBitWhen(at(image, pos), toggleBit(s, k), toggle(s, doc, k).Caption() == "NC" ? 1 : 0);
        return;
    }

    const Parameter &p = parameterOf(s);
    switch (s.coding) {
    case Coding::Word: {
        const double v = numberOf(s, p, doc);
        // The offset is added before scaling, so decodeNumber has to divide first and subtract
        // afterwards.
        const auto bytes = pairOf(v + imageOffset(p, s.fromText), s.factor(layout));
        storePair(image, pos, bytes);
        writeCopy(s, layout, image, bytes, true);
        // The rate uses the slider's value even when the pair itself was taken from the text box.
        if (s.rate && layout == ImageLayout::Z100Layout)
            storeRate(image, p.slider(doc).Value());
        return;
    }
    case Coding::Byte: {
        const double v = numberOf(s, p, doc);
        if (!stores)
            return; // B32 in RO100Layout: its text is read, nothing is stored
        const std::uint8_t b = toByte(v);
        at(image, pos) = b;
        writeCopy(s, layout, image, {b, b}, false);
        return;
    }
    case Coding::ListByte: {
        const std::uint8_t b = toByte(listCodeOf(p, doc, s.digits));
        at(image, pos) = b;
        writeCopy(s, layout, image, {b, b}, false);
        return;
    }
    case Coding::OptionByte:
        at(image, pos) = toByte(selectedOption(p, doc));
        return;
    case Coding::ListBit:
        setBitWhen(at(image, pos), s.bit, listCodeOf(p, doc, 1));
        return;
    case Coding::OptionBit:
        setBitWhen(at(image, pos), s.bit, selectedOption(p, doc));
        return;
    case Coding::ListBitOrByte:
        if (layout == ImageLayout::Z100Layout)
            setBitWhen(at(image, pos), s.bit, listCodeOf(p, doc, 1));
        else
            at(image, pos) = toByte(listCodeOf(p, doc, 1));
        return;
    case Coding::StopKeyBit:
        // The test looks only at the first character, so a text that doesn't begin with 0, an
        // empty one included, sets the bit. Unlike ListBit, this never leaves the old bit
        // standing.
        setBitWhen(at(image, pos), s.bit, p.list(doc).Text().starts_with("0") ? 0 : 1);
        return;
    case Coding::RunDirection:
        at(image, pos) = toByte(listCodeOf(p, doc, 1) == 0 ? 1 : 2);
        return;
    case Coding::SupplyVoltage: {
        double w = ParseNumber(p.list(doc).Text());
        // Voltages above 240 are halved to fit in a byte: 380 is stored as 190 and 400 as 200. 415
        // halves to 207 after rounding down and is stored as 208, which the reader doubles to 416
        // and turns back into 415.
        if (w > 240)
            w = std::floor(w / 2);
        if (w == 207)
            w = 208;
        at(image, pos) = toByte(w);
        return;
    }
    default:
        return;
    }
}

// --- The reader ----------------------------------------------------------------------------------

const ImageSection &sectionNamed(std::string_view code)
{
    return sectionWithCode(imageSections(), code);
}

// Declared ahead because the two call each other: decodeSection hands numbers to decodeNumber,
// which may need the partner section decoded first.
void decodeSection(const ImageSection &s, ImageLayout layout, frmDocument &doc, const RO100ParameterImage &image);

// A04 bounds A03, the ramps' frequencies, the shared multi-speed slider, the frequency limits,
// the jump frequencies and C42/C43; multi-speeds above it come down to it.
void applyMaximumFrequency(frmDocument &doc, double f)
{
    // Slider 0 counts in whole units of f and the others in tenths, so f = 60 gives maxima of 60
    // and 600.
    doc.HScroll1(0).setMax(forms::CLng(f));
    for (int i : {4, 5, 6, document::ro100::MultiSpeedSlider, 17, 31, 32, 52, 53})
        doc.HScroll1(i).setMax(forms::CLng(f * 10));
    for (int k = 0; k < document::ro100::MultiSpeedCount; ++k) {
        forms::TextBox &box = doc.Tab1P(document::ro100::FirstMultiSpeedBox + k);
        if (ParseNumber(box.Text()) > f)
            box.setText(document::numberText(f));
    }
}

// Brings a stored number to its slider. The raw number is adjusted first, then scaled, then tested
// against the slider's range, and only then set; the rules that change a range must act before the
// value they make room for.
void decodeNumber(const ImageSection &s, ImageLayout layout, frmDocument &doc, const RO100ParameterImage &image)
{
    const Parameter &p = parameterOf(s);
    const ImagePos pos = s.at(layout);
    const bool word = s.coding == Coding::Word;
    double n = word ? pairAt(image, pos) : at(image, pos);
    // The limits apply to the number as stored, before factor and offset, so low and high in the
    // table are in image units.
    if (s.rule == ReadRule::Clamp)
        n = std::clamp(n, double(s.low), double(s.high));
    if (s.rule == ReadRule::ZeroAsEleven && n == 0)
        n = 11;
    // With factor 100 and no offset, a stored 5000 gives 50.
    const double x = n / s.factor(layout) - (word ? imageOffset(p, s.fromText) : 0);
    forms::ScrollBar &slider = p.slider(doc);
    switch (s.rule) {
    case ReadRule::InRangeOnly:
        // The slider keeps its old value and the walk goes on with the next section. The
        // comparison is made before rounding, so 400.3 is refused by a maximum of 400.
        if (x < slider.Min() || x > slider.Max()) {
            qCDebug(lcImage) << "section" << s.code.data() << "out of range:" << x;
            forms::Beep();
            return;
        }
        break;
    case ReadRule::RaiseMax:
        // The maximum is only ever raised here; a smaller value leaves the wider range in place.
        if (x > slider.Max())
            slider.setMax(forms::CLng(x));
        break;
    case ReadRule::BelowPartner: {
        // A13 must stay below A14: a stored A13 at or above the present A14 needs the stored A14
        // in place first, or a valid pair could not load.
        const ImageSection &partner = sectionNamed("A14");
        // When the new A13 already lies below the present A14, nothing needs to be done early.
        // Otherwise A14 is taken from the same image, by its own read rule, before A13 is set.
        if (x >= parameterOf(partner).slider(doc).Value())
            decodeSection(partner, layout, doc, image);
        break;
    }
    default:
        break;
    }
    slider.setValue(forms::CLng(x));
    // This follows the slider's own update, and sections decoded later are tested against the new
    // maxima. It must therefore come before the sections whose sliders it bounds.
    if (s.rule == ReadRule::MaximumFrequency)
        applyMaximumFrequency(doc, x);
}

void decodeSection(const ImageSection &s, ImageLayout layout, frmDocument &doc, const RO100ParameterImage &image)
{
    const ImagePos pos = s.at(layout);
    switch (s.coding) {
    case Coding::Word:
    case Coding::Byte:
        decodeNumber(s, layout, doc, image);
        return;
    case Coding::MultiSpeeds: {
        const Parameter &first = parameterOf(s);
        // The texts are set directly from the pairs, without a test against the maximum frequency.
        for (int k = 0; k < s.count; ++k)
            doc.Tab1P(first.index + k).setText(document::numberText(pairAt(image, multiSpeedPos(layout, k)) / 100.0));
        return;
    }
    case Coding::InputFunctions: {
        const Parameter &first = parameterOf(s);
        const int n = inputCount(s, layout);
        // InputList is the pool of functions not assigned to an input. All present assignments go
        // back into it before the first input is matched, or a function that merely moves from one
        // input to another could not be found.
        for (int k = 0; k < n; ++k)
            doc.InputList.AddItem(doc.Tab1P(first.index + k).Text());
        for (int k = 0; k < n; ++k) {
            int c = at(image, {pos.block, pos.index + k});
            if (layout == ImageLayout::Z100Layout)
                c = fromZ100InputCode(c);
            // Taking the item out of the pool keeps a later input from being given the same one. A
            // code with no item left leaves the box's text as it was. The loop must end after the
            // removal, because the items behind it move up.
            for (int i = 0; i < doc.InputList.ListCount(); ++i) {
                const std::string item = doc.InputList.List(i);
                if (listCode(item, 2) == c) {
                    doc.Tab1P(first.index + k).setText(item);
                    doc.InputList.RemoveItem(i);
                    break;
                }
            }
        }
        return;
    }
    case Coding::Contacts:
        for (int k = 0; k < s.count; ++k)
            toggle(s, doc, k).setCaption(bitAt(image, pos, toggleBit(s, k)) ? "NC" : "NO");
        return;
    // The writer takes this byte from the program's region setting, so there is no control to load
    // it into.
    case Coding::Region:
        return;
    default:
        break;
    }

    const Parameter &p = parameterOf(s);
    switch (s.coding) {
    case Coding::ListByte:
        selectListCode(p.list(doc), at(image, pos), s.matchChars);
        return;
    case Coding::OptionByte:
        selectOption(p, doc, at(image, pos));
        return;
    case Coding::OptionBit:
        selectOption(p, doc, bitAt(image, pos, s.bit));
        return;
    case Coding::ListBit:
    case Coding::StopKeyBit:
        selectListCode(p.list(doc), bitAt(image, pos, s.bit), s.matchChars);
        return;
    case Coding::ListBitOrByte:
        // The Z100 shares this byte with other flags and only its bit counts; in RO100Layout the
        // whole byte is the value, and anything but 0 is read as code 1.
        if (layout == ImageLayout::Z100Layout)
            selectListCode(p.list(doc), bitAt(image, pos, s.bit), s.matchChars);
        else
            selectListCode(p.list(doc), at(image, pos) == 0 ? 0 : 1, s.matchChars);
        return;
    case Coding::RunDirection: {
        int n = at(image, pos);
        // The writer stores codes 0 and 1 as 1 and 2. Other stored numbers go to the list lookup
        // unchanged.
        if (n == 1 || n == 2)
            n -= 1;
        selectListCode(p.list(doc), n, s.matchChars);
        return;
    }
    case Coding::SupplyVoltage: {
        int w = at(image, pos);
        forms::ComboBox &voltages = p.list(doc);
        // The byte doesn't tell whether it was halved, so the list's first item decides: with
        // "380V" there, 190 becomes 380 and 208 becomes 416, then 415. The list must be filled for
        // the right voltage class before this runs.
        if (voltages.ListCount() > 0 && voltages.List(0) == "380V") {
            w *= 2;
            if (w == 416)
                w = 415;
        }
        selectListCode(voltages, w, s.matchChars);
        return;
    }
    default:
        return;
    }
}

frmDocument &activeRO100Document()
{
    // The cast gives null both when there is no active document and when it is of another type, so
    // both cases raise error 91.
    auto *doc = dynamic_cast<frmDocument *>(document::activeSetupDocument());
    if (!doc)
        forms::raise(91);
    return *doc;
}

} // namespace

// --- Values by parameter code --------------------------------------------------------------------

ValuePlace valuePlace(std::string_view code, ImageLayout layout)
{
    // Sections are matched by catalogue entry rather than by comparing the code text. An unknown
    // code matches nothing and ends in the error below, as do the codings that hold several
    // controls or none, since they have no single place to return.
    const Parameter *wanted = document::ro100::catalogue().find(code);
    for (const ImageSection &s : imageSections()) {
        if (!wanted || !s.stores(layout) || s.parameter.empty() ||
            document::ro100::catalogue().find(s.parameter) != wanted)
            continue;
        switch (s.coding) {
        case Coding::Word:
            return {s.at(layout), 2};
        case Coding::ListBit:
        case Coding::OptionBit:
        case Coding::StopKeyBit:
            return {s.at(layout), 1, s.bit};
        case Coding::ListBitOrByte:
            // Bit -1 tells the caller that the value fills the whole byte.
            return {s.at(layout), 1, layout == ImageLayout::Z100Layout ? s.bit : -1};
        case Coding::MultiSpeeds:
        case Coding::InputFunctions:
        case Coding::Contacts:
        case Coding::Region:
            break;
        default:
            return {s.at(layout), 1};
        }
    }
    forms::raise(forms::err::InvalidProcedureCall);
}

std::span<std::uint8_t> valueBytes(std::vector<std::uint8_t> &block1, std::vector<std::uint8_t> &block2,
                                   const ValuePlace &place)
{
    std::vector<std::uint8_t> &block = place.pos.block == 1 ? block1 : block2;
    // The whole width must fit: a pair at 128 in a block of 129 elements ends at 130 and raises
    // the error. The span returned points into the caller's vector and is valid only until that
    // vector is resized or destroyed.
    if (place.pos.index < 0 || static_cast<std::size_t>(place.pos.index + place.width) > block.size())
        forms::raise(forms::err::SubscriptOutOfRange);
    return std::span(block).subspan(static_cast<std::size_t>(place.pos.index), static_cast<std::size_t>(place.width));
}

// --- The walks -----------------------------------------------------------------------------------

void EncodeRO100Image(frmDocument &doc, RO100ParameterImage &image)
{
    const ImageLayout layout = chooseLayout(doc);
    for (const ImageSection &s : imageSections()) {
        if (!s.writes(layout))
            continue;
        enterSection(s.code);
        encodeSection(s, layout, doc, image);
    }
}

// The layout comes from the model set in the document, not from the image, so the model must be
// right before loading. The order is that of readerSections, which may differ from the writer's.
// An error partway leaves the sections already decoded in the document.
void DecodeRO100Image(frmDocument &doc, const RO100ParameterImage &image)
{
    const ImageLayout layout = chooseLayout(doc);
    for (const ReaderSection &section : readerSections()) {
        // A reader section may join several table sections under one code; it is entered only if
        // at least one of them is read in this layout.
        if (std::none_of(section.parts.begin(), section.parts.end(),
                         [layout](const ImageSection *s) { return s->reads(layout); }))
            continue;
        enterSection(section.code);
        for (const ImageSection *s : section.parts)
            if (s->reads(layout))
                decodeSection(*s, layout, doc, image);
    }
}

void EncodeActiveRO100Document(RO100ParameterImage &image)
{
    EncodeRO100Image(activeRO100Document(), image);
}

void DecodeIntoActiveRO100Document(const RO100ParameterImage &image)
{
    DecodeRO100Image(activeRO100Document(), image);
}

} // namespace orvane::link
