/*
 * Converts numbers, turns them into text and cuts and searches strings in the manner of classic
 * Basic. Negative counts, zero divisors and results out of range leave through raise with an error
 * code. Str builds on NumText; Format works on its own 15-digit decimal form and falls back on
 * NumText for an empty pattern or a non-finite value. String positions count from 1, with 0 for
 * not found, and lengths count bytes. Nothing here keeps state between calls.
 */
#include "forms/basic.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "forms/RunTimeError.h"

namespace orvane::forms {

namespace {

// std::nearbyint rounds in the current rounding mode, which the program never changes from
// round-to-nearest-even.
template <typename T>
T convertChecked(double value)
{
    const double rounded = std::nearbyint(value);
    // The range is tested after rounding: for CInt 32767.4 passes as 32767, while 32767.5 becomes
    // 32768 and overflows. The negated form also sends NaN to Overflow, since its comparisons are
    // false.
    if (!(rounded >= static_cast<double>(std::numeric_limits<T>::min())
          && rounded <= static_cast<double>(std::numeric_limits<T>::max())))
        raise(err::Overflow);
    return static_cast<T>(rounded);
}

// A finite number as its 15 significant decimal digits: the digits without trailing zeros
// (at least one) and the power of ten of the first digit.
struct Decimal15 {
    std::string digits;
    int exponent = 0;
};

// Precision 14 after the point gives 15 digits in all. 1234.5 prints as 1.23450000000000e+03 and
// comes back as digits "12345" with exponent 3. The value must be finite, as the code relies on
// finding an 'e'.
Decimal15 toDecimal15(double magnitude)
{
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::scientific, 14);
    const std::string_view text(buffer.data(), result.ptr - buffer.data()); // d.ddddde+XX
    const auto e = text.find('e');
    Decimal15 decimal;
    decimal.digits = std::string(text.substr(0, 1)) + std::string(text.substr(2, e - 2));
    // from_chars accepts a minus but no leading plus, so a plus is stepped over.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    decimal.exponent);
    const auto last = decimal.digits.find_last_not_of('0');
    decimal.digits.resize(last == std::string::npos ? 1 : last + 1);
    return decimal;
}

// Must run before a count is cast to size_t, where -1 would turn into a huge length.
void checkCount(int n)
{
    if (n < 0)
        raise(err::InvalidProcedureCall);
}

// substr clips a count beyond the end. The result is a view into the caller's text and lives no
// longer than that.
std::string_view clippedLeft(std::string_view text, int n)
{
    checkCount(n);
    return text.substr(0, static_cast<std::size_t>(n));
}

bool isPlaceholder(char c)
{
    return c == '#' || c == '0';
}

} // namespace

// --- Numbers ------------------------------------------------------------------------------

double Val(std::string_view text)
{
    // Collects the leading number and skips blanks even between digits: " 1 2.5x7" gives 12.5. An
    // exponent is not read, so "1e3" gives 1, and a second point ends the scan.
    std::string number;
    bool started = false; // a sign is only taken before everything else
    bool pointSeen = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\n')
            continue;
        if ((c == '-' || c == '+') && !started) {
            // A plus is dropped because from_chars would reject it.
            if (c == '-')
                number += '-';
        } else if (c >= '0' && c <= '9') {
            number += c;
        } else if (c == '.' && !pointSeen) {
            pointSeen = true;
            number += c;
        } else {
            break;
        }
        started = true;
    }
    double value = 0.0;
    // A lone sign or point reads no number and leaves value at 0.
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

std::int16_t CInt(double value)
{
    return convertChecked<std::int16_t>(value);
}

std::uint8_t CByte(double value)
{
    return convertChecked<std::uint8_t>(value);
}

std::int32_t CLng(double value)
{
    return convertChecked<std::int32_t>(value);
}

// Rounds towards minus infinity: -2.5 gives -3, where Fix gives -2.
double Int(double value)
{
    return std::floor(value);
}

double Fix(double value)
{
    return std::trunc(value);
}

double Divide(double a, double b)
{
    if (b == 0.0)
        raise(err::DivisionByZero);
    const double quotient = a / b;
    // Reached by a quotient too large for a double, such as 1e308 / 0.1, and by a NaN operand.
    if (!std::isfinite(quotient))
        raise(err::Overflow);
    return quotient;
}

// Both operands are rounded to whole numbers before dividing: 7.5 by 2 becomes 8 / 2 and gives 4.
// A divisor of 0.4 rounds to 0 and raises DivisionByZero. The quotient is cut towards zero, so -7
// by 2 gives -3.
std::int32_t IntDiv(double a, double b)
{
    const std::int32_t dividend = CLng(a);
    const std::int32_t divisor = CLng(b);
    if (divisor == 0)
        raise(err::DivisionByZero);
    // The quotient would be 2147483648, one more than the type holds, and the division is
    // undefined in C++.
    if (dividend == std::numeric_limits<std::int32_t>::min() && divisor == -1)
        raise(err::Overflow);
    return dividend / divisor;
}

std::int32_t Mod(double a, double b)
{
    const std::int32_t dividend = CLng(a);
    const std::int32_t divisor = CLng(b);
    if (divisor == 0)
        raise(err::DivisionByZero);
    // The remainder is 0 anyway, and the smallest dividend % -1 would be undefined. Otherwise the
    // sign follows the dividend: -7 Mod 3 gives -1.
    if (divisor == -1)
        return 0;
    return dividend % divisor;
}

std::string NumText(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Inf" : "Inf";
    if (value == 0.0)
        return "0"; // also for -0

    // The general form with 15 significant digits already has the wanted shape and switches to
    // the exponent form at the same limits; only the spelling differs.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 15);
    std::string text(buffer.data(), result.ptr);
    if (const auto e = text.find('e'); e != std::string::npos)
        text[e] = 'E';
    // Drops the zero before the point: 0.5 becomes ".5" and -0.25 becomes "-.25".
    if (text.starts_with("0."))
        text.erase(0, 1);
    else if (text.starts_with("-0."))
        text.erase(1, 1);
    return text;
}

// A blank takes the place of the missing sign: 5 gives " 5", -5 gives "-5".
std::string Str(double value)
{
    std::string text = NumText(value);
    if (!text.starts_with('-'))
        text.insert(text.begin(), ' ');
    return text;
}

std::string Format(double value, std::string_view pattern)
{
    if (pattern.empty())
        return NumText(value);

    // [literal prefix] [#|0]* [. [#|0]*] [literal suffix]
    const auto digitsStart = std::min(pattern.find_first_of("#0."), pattern.size());
    std::size_t at = digitsStart;
    while (at < pattern.size() && isPlaceholder(pattern[at]))
        ++at;
    const std::string_view integerPattern = pattern.substr(digitsStart, at - digitsStart);
    std::string_view fractionPattern;
    bool hasPoint = false;
    if (at < pattern.size() && pattern[at] == '.') {
        hasPoint = true;
        const std::size_t fractionStart = ++at;
        while (at < pattern.size() && isPlaceholder(pattern[at]))
            ++at;
        fractionPattern = pattern.substr(fractionStart, at - fractionStart);
    }
    const std::string_view prefix = pattern.substr(0, digitsStart);
    const std::string_view suffix = pattern.substr(at);
    // A pattern needs one unbroken run of placeholders. "#,##0" raises because placeholders follow
    // the comma, and a point in the prefix counts as the start of the number.
    if ((integerPattern.empty() && fractionPattern.empty())
        || suffix.find_first_of("#0") != std::string_view::npos)
        raise(err::InvalidProcedureCall);
    // Has to come before toDecimal15, which cannot take infinity or NaN, but after the pattern
    // check, so a bad pattern raises for these values too.
    if (!std::isfinite(value))
        return std::string(prefix) + NumText(value) + std::string(suffix);

    const std::size_t fractionDigits = fractionPattern.size();
    const auto lastRequired = fractionPattern.find_last_of('0');
    // Places up to the last '0' are always shown, later ones only when needed: "0.0#" shows 1.5 as
    // "1.5" and 1 as "1.0".
    const std::size_t requiredFraction =
        lastRequired == std::string_view::npos ? 0 : lastRequired + 1;
    const auto requiredInteger =
        static_cast<std::size_t>(std::count(integerPattern.begin(), integerPattern.end(), '0'));

    // All digits of |value| down to the last shown decimal place, plus one for rounding.
    std::string integerDigits;
    std::string fractionText;
    if (value != 0.0) {
        const Decimal15 decimal = toDecimal15(std::fabs(value));
        const int e = decimal.exponent;
        if (e >= 0) {
            const auto integerCount = static_cast<std::size_t>(e) + 1;
            integerDigits = decimal.digits.substr(0, integerCount);
            integerDigits.resize(integerCount, '0');
            if (decimal.digits.size() > integerCount)
                fractionText = decimal.digits.substr(integerCount);
        } else {
            // Restores the zeros after the point: 0.05 has digit "5" and exponent -2, which gives
            // "05".
            fractionText = std::string(static_cast<std::size_t>(-e - 1), '0') + decimal.digits;
        }
    }
    // Halves go away from zero, judged on the decimal digits and not the binary value: 1.005 with
    // "0.00" gives "1.01". This differs from CInt, which takes 2.5 to 2 where the pattern "0"
    // shows 3.
    const bool roundUp =
        fractionText.size() > fractionDigits && fractionText[fractionDigits] >= '5';
    fractionText.resize(fractionDigits, '0');
    std::string all = "0" + integerDigits + fractionText; // room for a carry
    if (roundUp) {
        auto digit = all.rbegin();
        // The added leading zero stops this loop at the latest: 9.996 with "0.00" turns "0999"
        // into "1000", shown as "10.00".
        while (*digit == '9')
            *digit++ = '0';
        ++*digit;
    }
    integerDigits = all.substr(0, all.size() - fractionDigits);
    fractionText = all.substr(all.size() - fractionDigits);

    // Tests the rounded digits, so -0.001 with "0.00" shows "0.00" without a minus.
    const bool nonZero = all.find_first_not_of('0') != std::string::npos;
    integerDigits.erase(0, std::min(integerDigits.find_first_not_of('0'), integerDigits.size()));
    if (integerDigits.size() < requiredInteger)
        integerDigits.insert(0, requiredInteger - integerDigits.size(), '0');
    const auto lastShown = fractionText.find_last_not_of('0');
    fractionText.resize(std::max(requiredFraction,
                                 lastShown == std::string::npos ? 0 : lastShown + 1));

    std::string text(prefix);
    if (value < 0 && nonZero)
        text += '-';
    text += integerDigits;
    // The point stays even when no decimals follow: 2 with "#.##" gives "2.".
    if (hasPoint)
        text += '.' + fractionText;
    text += suffix;
    return text;
}

std::string Hex(long long value, int bits)
{
    if (bits < 1 || bits > 64)
        raise(err::InvalidProcedureCall);
    auto bits64 = static_cast<unsigned long long>(value);
    if (value < 0) {
        // A negative value takes the first width that holds it, starting with bits. With 16 bits,
        // -1 gives FFFF, but -40000 does not fit and gives FFFF63C0 in 32. Positive values are not
        // cut to the width.
        for (const int width : {bits, 32, 64}) {
            if (width >= bits && (width == 64 || value >= -(1LL << (width - 1)))) {
                // Shifting by 64 would be undefined, and at that width there is nothing to mask.
                if (width < 64)
                    bits64 &= (1ULL << width) - 1;
                break;
            }
        }
    }
    std::array<char, 17> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), bits64, 16);
    std::string text(buffer.data(), result.ptr);
    return UCase(text);
}

// --- Texts ----------------------------------------------------------------------------------

std::string Left(std::string_view text, int n)
{
    return std::string(clippedLeft(text, n));
}

std::string Right(std::string_view text, int n)
{
    checkCount(n);
    // Without the limit the subtraction below would wrap around for a count longer than the text.
    const auto count = std::min(text.size(), static_cast<std::size_t>(n));
    return std::string(text.substr(text.size() - count));
}

std::string Mid(std::string_view text, int start)
{
    return Mid(text, start, std::numeric_limits<int>::max());
}

std::string Mid(std::string_view text, int start, int length)
{
    if (start < 1)
        raise(err::InvalidProcedureCall);
    checkCount(length);
    const auto from = static_cast<std::size_t>(start - 1);
    // Starting past the end gives an empty text; substr would throw for a position beyond the
    // size.
    if (from >= text.size())
        return {};
    return std::string(text.substr(from, static_cast<std::size_t>(length)));
}

int Len(std::string_view text)
{
    return static_cast<int>(text.size());
}

std::string Trim(std::string_view text)
{
    return LTrim(RTrim(text));
}

std::string LTrim(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string RTrim(std::string_view text)
{
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string UCase(std::string_view text)
{
    // Changes ASCII letters only, whatever the locale, and leaves other bytes as they are; LCase
    // does the same.
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return result;
}

std::string LCase(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return result;
}

int InStr(int start, std::string_view haystack, std::string_view needle)
{
    if (start < 1)
        raise(err::InvalidProcedureCall);
    const auto from = static_cast<std::size_t>(start - 1);
    // A start just past the end is still searched, so an empty needle is found there: InStr(4,
    // "abc", "") gives 4.
    if (from > haystack.size())
        return 0;
    const auto found = haystack.find(needle, from);
    return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

int InStr(std::string_view haystack, std::string_view needle)
{
    return InStr(1, haystack, needle);
}

std::string Space(int n)
{
    return String(n, ' ');
}

std::string String(int n, char ch)
{
    checkCount(n);
    return std::string(static_cast<std::size_t>(n), ch);
}

std::string Chr(int code)
{
    if (code < 0 || code > 255)
        raise(err::InvalidProcedureCall);
    return std::string(1, static_cast<char>(code));
}

int Asc(std::string_view text)
{
    if (text.empty())
        raise(err::InvalidProcedureCall);
    // Going through unsigned char keeps the result within 0 to 255, so Asc undoes Chr for codes
    // above 127 as well.
    return static_cast<unsigned char>(text.front());
}

bool StartsWithExact(std::string_view text, std::string_view prefix, std::size_t count)
{
    // Both sides are cut to count before comparing. A count longer than the prefix therefore
    // matches only when the text, cut the same way, equals the whole prefix; a count of 0 always
    // matches.
    return text.substr(0, count) == prefix.substr(0, count);
}

std::string OneLineText(std::string_view text)
{
    std::string line;
    line.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto code = static_cast<unsigned char>(text[i]);
        if (code == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue; // CR LF is one line break: its LF gives the space
        // The code is unsigned so that bytes from 128 up are kept and not taken for control
        // characters where char is signed.
        line += code < 32 || code == 127 ? ' ' : text[i];
    }
    return line;
}

} // namespace orvane::forms
