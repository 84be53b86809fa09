#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Number and text helpers with the classic run-time rules the program's logic was written
// against: lenient number reading, banker's rounding on conversion, the classic number display
// and 1-based text positions. Texts are byte strings; the text helpers count bytes.
namespace orvane::forms {

// --- Numbers ------------------------------------------------------------------------------

// Reads the number at the start of a text. Spaces, tabs and line feeds are ignored wherever they
// stand; an optional sign, digits and one "." are read; reading stops at the first other
// character (so "1e3" reads as 1). A text without a leading number reads as 0.
double Val(std::string_view text);

// Conversions that round halves to the even neighbour (2.5 -> 2, 3.5 -> 4) and raise Overflow (6)
// when the rounded value does not fit the target type.
std::int16_t CInt(double value);
std::uint8_t CByte(double value);
std::int32_t CLng(double value);

// Whole part rounded down (Int(-1.5) == -2) and toward zero (Fix(-1.5) == -1).
double Int(double value);
double Fix(double value);

// a / b; raises Division by zero (11) when b is 0 and Overflow (6) when the quotient does not fit.
double Divide(double a, double b);

// Integer division and remainder: both operands are first converted as by CLng, the quotient is
// truncated toward zero and the remainder takes the sign of a. A divisor rounding to 0 raises 11.
std::int32_t IntDiv(double a, double b);
std::int32_t Mod(double a, double b);

// The default display of a number: up to 15 significant digits, no trailing zeros, no zero before
// the point ("-.5"), always "." as the point, and E notation ("1E+16", "1.5E-05") when the
// decimal exponent is below -4 or above 14.
std::string NumText(double value);

// NumText with a leading blank for numbers that are not negative (" 380", "-2").
std::string Str(double value);

// Formats a number with a digit pattern: an integer part of '#' (optional digit) and '0'
// (required digit), optionally "." and a fraction part of '#'/'0'. Literal text may stand before
// and after the digits ("0.0 kW"). The value is rounded half away from zero on its 15-digit
// decimal form, so 0.25 gives "0.3" with "0.0". Integer digits beyond the pattern are all shown,
// an all-optional integer part shows nothing for a zero integer part, and a minus sign is shown
// only when a non-zero digit is. An empty pattern gives NumText. Raises 5 for other patterns.
std::string Format(double value, std::string_view pattern);

// Upper-case hexadecimal without leading zeros. Negative values are shown in two's complement of
// the given width, widened to 32 and then 64 bits when the value does not fit (Hex(-1) == "FFFF").
std::string Hex(long long value, int bits = 16);

// --- Texts (1-based positions) --------------------------------------------------------------

// The first / last n bytes (all of the text when it is shorter); n < 0 raises 5.
std::string Left(std::string_view text, int n);
std::string Right(std::string_view text, int n);

// The bytes from the 1-based position start on (to the end, or at most length bytes). A start
// beyond the end gives "", start < 1 or length < 0 raises 5.
std::string Mid(std::string_view text, int start);
std::string Mid(std::string_view text, int start, int length);

int Len(std::string_view text);

// Remove spaces (only spaces) at both ends, the left or the right end.
std::string Trim(std::string_view text);
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);

// ASCII letters only; other bytes are kept.
std::string UCase(std::string_view text);
std::string LCase(std::string_view text);

// The 1-based position of needle in haystack at or after start, or 0. An empty needle is found at
// start while start is within the text or just after it. start < 1 raises 5.
int InStr(int start, std::string_view haystack, std::string_view needle);
int InStr(std::string_view haystack, std::string_view needle);

// n spaces / n copies of a byte; n < 0 raises 5.
std::string Space(int n);
std::string String(int n, char ch);

// The one-byte text of a code 0..255 (else 5) and the code of a text's first byte (empty: 5).
std::string Chr(int code);
int Asc(std::string_view text);

// Whether the first count bytes of text equal the first count bytes of prefix, case-sensitively.
// A text shorter than count is compared whole, so it never matches a longer prefix.
bool StartsWithExact(std::string_view text, std::string_view prefix, std::size_t count);

// The text as one line: each line break (CR LF, CR or LF), tab and other control character
// (codes 0 to 31 and 127) becomes one space.
std::string OneLineText(std::string_view text);

} // namespace orvane::forms
