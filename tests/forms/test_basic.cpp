/*
 * Checks the Basic-style conversion, arithmetic, formatting and text functions against tables of
 * inputs and expected results. Tables that mix several functions store each call as a lambda, so
 * one loop can run them all. Failing calls go through errorOf, which runs the call and gives back
 * the number of the error raised, to be compared with a constant from err. Numeric results are
 * compared exactly, without a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "forms/RunTimeError.h"
#include "support/Errors.h"
#include "forms/basic.h"

namespace {

using namespace orvane::forms;

using orvane::testsupport::errorOf;

// Reading stops at the first character that can't continue the number, and text without a leading
// number gives 0. Blanks, tabs and line breaks are skipped even between digits, so "1 2" is 12 and
// "\t-\n 4 5" is -45. Exponents are not read, so "1e3" is 1, and a second point ends the number.
TEST(Val, ReadsTheLeadingNumberOnly)
{
    const struct {
        std::string text;
        double expected;
    } cases[] = {
        {"08-3.0kW/4HP", 8},
        {" -1.5x", -1.5},
        {"1-", 1},
        {"None", 0},
        {"1e3", 1},
        {"22A", 22},
        {"%", 0},
        {"", 0},
        {"1 2", 12},
        {".5", 0.5},
        {"-.5", -0.5},
        {"+7", 7},
        {"--1", 0},
        {"-", 0},
        {".", 0},
        {"1.2.3", 1.2},
        {"\t-\n 4 5", -45},
        {"3 . 25 V", 3.25},
        {"230\r\n", 230},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Val(c.text), c.expected) << '"' << c.text << '"';
}

// The range is checked after rounding. 32767.4 becomes 32767 and fits CInt, while 32767.5 goes to
// the even 32768 and overflows. At the lower end -32768.5 goes to the even -32768 and still fits.
// In the same way CByte takes -0.5 as 0 but refuses -0.6, which rounds to -1.
TEST(Conversions, RoundHalfToEvenAndRaiseOverflowOutsideTheType)
{
    // The wrappers widen each result to long long so that one table can hold all three functions.
    // The conversion and its range check have already happened inside the call.
    const std::function<long long(double)> cint = [](double v) { return CInt(v); };
    const std::function<long long(double)> cbyte = [](double v) { return CByte(v); };
    const std::function<long long(double)> clng = [](double v) { return CLng(v); };
    const auto overflow = std::nullopt;
    const struct {
        const char *name;
        // This is a reference, so the named wrappers above must outlive the table. A lambda
        // written straight into a row would be turned into a temporary function object.
        const std::function<long long(double)> &convert;
        double value;
        std::optional<long long> expected; // nullopt: Overflow
    } cases[] = {
        {"CInt", cint, 122.5, 122},
        {"CInt", cint, 123.5, 124},
        {"CInt", cint, -2.5, -2},
        {"CInt", cint, 1.5, 2},
        {"CInt", cint, 0.5, 0},
        {"CInt", cint, 2.4999, 2},
        {"CInt", cint, 12.75 * 10, 128},
        {"CInt", cint, 294.4 * 100, 29440},
        {"CInt", cint, 32767.4, 32767},
        {"CInt", cint, 32767.5, overflow},
        {"CInt", cint, -32768.4, -32768},
        {"CInt", cint, -32768.5, -32768},
        {"CInt", cint, -32769, overflow},
        {"CInt", cint, std::numeric_limits<double>::quiet_NaN(), overflow},
        {"CByte", cbyte, 255.4, 255},
        {"CByte", cbyte, 254.5, 254},
        {"CByte", cbyte, 255.5, overflow},
        {"CByte", cbyte, -0.5, 0},
        {"CByte", cbyte, -0.6, overflow},
        {"CLng", clng, 2147483647.4, 2147483647},
        {"CLng", clng, 2147483647.5, overflow},
        {"CLng", clng, -2147483648.5, -2147483648LL},
        {"CLng", clng, 40000.5, 40000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + "(" + std::to_string(c.value) + ")");
        if (c.expected) {
            EXPECT_EQ(c.convert(c.value), *c.expected);
        } else {
            EXPECT_EQ(errorOf([&] { c.convert(c.value); }), err::Overflow);
        }
    }
}

// The two differ only for negative values with a fraction: -0.01 gives -1 with Int and 0 with Fix.
// The 1e20 row shows that the result stays a double and is not limited to an integer range.
TEST(Conversions, IntRoundsDownAndFixTowardZero)
{
    const struct {
        double value, intPart, fixPart;
    } cases[] = {
        {-1.5, -2, -1}, {1.5, 1, 1}, {-2, -2, -2}, {0.99, 0, 0}, {-0.01, -1, 0}, {1e20, 1e20, 1e20},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Int(c.value), c.intPart) << c.value;
        EXPECT_EQ(Fix(c.value), c.fixPart) << c.value;
    }
}

TEST(Arithmetic, DivisionRulesAndErrors)
{
    const struct {
        const char *expression;
        std::function<double()> evaluate;
        double expected;
        // Rows that leave this out expect a result. In rows that name an error, expected is a mere
        // filler and is not compared.
        int error = 0;
    } cases[] = {
        {"7 / 2", [] { return Divide(7, 2); }, 3.5},
        {"1 / 0", [] { return Divide(1, 0); }, 0, err::DivisionByZero},
        {"0 / 0", [] { return Divide(0, 0); }, 0, err::DivisionByZero},
        {"1e308 / 1e-308", [] { return Divide(1e308, 1e-308); }, 0, err::Overflow},
        {"7 \\ 2", [] { return IntDiv(7, 2); }, 3},
        {"-7 \\ 2", [] { return IntDiv(-7, 2); }, -3},
        {"7.5 \\ 2", [] { return IntDiv(7.5, 2); }, 4},
        {"6.5 \\ 2", [] { return IntDiv(6.5, 2); }, 3},
        {"9 \\ 2.5", [] { return IntDiv(9, 2.5); }, 4},
        {"5 \\ 0.4", [] { return IntDiv(5, 0.4); }, 0, err::DivisionByZero},
        {"-2147483648 \\ -1", [] { return IntDiv(-2147483648.0, -1); }, 0, err::Overflow},
        {"3e9 \\ 2", [] { return IntDiv(3e9, 2); }, 0, err::Overflow},
        {"7 Mod 3", [] { return Mod(7, 3); }, 1},
        {"-7 Mod 3", [] { return Mod(-7, 3); }, -1},
        {"7 Mod -3", [] { return Mod(7, -3); }, 1},
        {"5.5 Mod 2", [] { return Mod(5.5, 2); }, 0},
        {"1 Mod 0.2", [] { return Mod(1, 0.2); }, 0, err::DivisionByZero},
        {"-2147483648 Mod -1", [] { return Mod(-2147483648.0, -1); }, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expression);
        if (c.error == 0)
            EXPECT_EQ(c.evaluate(), c.expected);
        else
            EXPECT_EQ(errorOf([&] { c.evaluate(); }), c.error);
    }
}

// Fifteen significant digits hide binary noise: 0.1 + 0.2 is stored slightly above 0.3 and shows
// as ".3". Exponent form starts at 1E+15, where a whole number needs a sixteenth digit, and on the
// small side 0.00001 uses it while 0.0001 does not. Negative zero loses its sign.
TEST(NumText, ShowsFifteenDigitsWithoutLeadingZero)
{
    const struct {
        double value;
        const char *numText;
        const char *str;
    } cases[] = {
        {1590.0 / 1000, "1.59", " 1.59"},
        {2826.0 / 10 * 2, "565.2", " 565.2"},
        {0.1 + 0.2, ".3", " .3"},
        {1.0 / 3, ".333333333333333", " .333333333333333"},
        {2.0 / 3, ".666666666666667", " .666666666666667"},
        {100, "100", " 100"},
        {380, "380", " 380"},
        {0, "0", " 0"},
        {-0.0, "0", " 0"},
        {0.5, ".5", " .5"},
        {-0.5, "-.5", "-.5"},
        {-2, "-2", "-2"},
        {-1234.125, "-1234.125", "-1234.125"},
        {999999999999999, "999999999999999", " 999999999999999"},
        {1e15, "1E+15", " 1E+15"},
        {1e16, "1E+16", " 1E+16"},
        {123456789012345678.0, "1.23456789012346E+17", " 1.23456789012346E+17"},
        {1e100, "1E+100", " 1E+100"},
        {0.0001, ".0001", " .0001"},
        {0.00001, "1E-05", " 1E-05"},
        {-1.5e-7, "-1.5E-07", "-1.5E-07"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(NumText(c.value), c.numText) << c.value;
        // Str keeps the first place for the sign, so values that are not negative get a leading
        // blank, and negative ones match NumText.
        EXPECT_EQ(Str(c.value), c.str) << c.value;
    }
}

// Rounding works on the decimal digits, not on the stored binary value: 1.005 is held slightly
// below that number and still gives "1.01". Halves go away from zero, so 2.5 gives "3" where CInt
// would give 2. A # drops a digit that isn't needed, which turns 0 with "###" into empty text,
// while 0 pads, as in "07". The minus sign goes when the rounded result is zero, as for -0.04 with
// "0.0".
TEST(Format, DigitPatternsRoundTheDecimalFormHalfAwayFromZero)
{
    const struct {
        double value;
        const char *pattern;
        const char *expected;
    } cases[] = {
        {0.25, "###0.0", "0.3"},
        {19.05, "###0.0", "19.1"},
        {1.005, "0.00", "1.01"},
        {0.5, "###", "1"},
        {1.5, "###", "2"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0, "###", ""},
        {0.4, "###", ""},
        {0, "0.00", "0.00"},
        {7, "00", "07"},
        {123, "00", "123"},
        {3.14159, "0.00", "3.14"},
        {12345.678, "###0.0", "12345.7"},
        {1234567.891, "0.0", "1234567.9"},
        {-1234.5, "###", "-1235"},
        {9.96, "0.0", "10.0"},
        {99.95, "#0.0", "100.0"},
        {0.5, "#.0", ".5"},
        {-0.04, "0.0", "0.0"},
        {-0.05, "0.0", "-0.1"},
        {1.5, "0.0#", "1.5"},
        {1.25, "0.0#", "1.25"},
        {1.255, "0.0#", "1.26"},
        {0.000015, "0.00000", "0.00002"},
        {1e16, "0", "10000000000000000"},
        {230, "0 V", "230 V"},
        {12.34, "U=0.0V", "U=12.3V"},
        {0.5, "", ".5"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Format(c.value, c.pattern), c.expected)
            << c.value << " with \"" << c.pattern << '"';
}

TEST(Format, RejectsPatternsWithoutASingleDigitBlock)
{
    // The three patterns have no digit place at all, a second decimal point, and two digit blocks
    // split by text. Text before or after a single block is allowed, as "U=0.0V" shows above.
    for (const char *pattern : {"kW", "0.0.0", "0 to 0"})
        EXPECT_EQ(errorOf([&] { Format(1, pattern); }), err::InvalidProcedureCall) << pattern;
}

// The width matters for negative values: -1 gives two F digits at 8 bits and four at 16. It is a
// minimum and doesn't cut digits off: -70000 doesn't fit 16 bits and comes out in 32-bit form, and
// a large positive value keeps its eight digits.
TEST(Hex, UpperCaseWithTwosComplementForNegatives)
{
    const struct {
        long long value;
        int bits;
        const char *expected;
    } cases[] = {
        {-1, 16, "FFFF"},
        {255, 16, "FF"},
        {0, 16, "0"},
        {65535, 16, "FFFF"},
        {-32768, 16, "8000"},
        {-70000, 16, "FFFEEE90"},
        {-1, 8, "FF"},
        {-1, 32, "FFFFFFFF"},
        {-1, 64, "FFFFFFFFFFFFFFFF"},
        {3735928559LL, 16, "DEADBEEF"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Hex(c.value, c.bits), c.expected) << c.value << '/' << c.bits;
    EXPECT_EQ(errorOf([] { Hex(1, 0); }), err::InvalidProcedureCall);
}

// Lengths that reach past the end are clipped, and a start beyond the text gives empty text:
// Mid("Orvane", 6, 5) is "e". The trimming functions remove blanks but stop at tabs. UCase leaves
// bytes outside ASCII alone, so a UTF-8 letter passes through unchanged.
TEST(TextHelpers, OneBasedPositionsAndClipping)
{
    const struct {
        const char *expression;
        std::function<std::string()> evaluate;
        std::string expected;
    } cases[] = {
        {"Left 3", [] { return Left("Orvane", 3); }, "Orv"},
        {"Left beyond", [] { return Left("ab", 5); }, "ab"},
        {"Left 0", [] { return Left("ab", 0); }, ""},
        {"Right 3", [] { return Right("Orvane", 3); }, "ane"},
        {"Right beyond", [] { return Right("ab", 5); }, "ab"},
        {"Mid from 2", [] { return Mid("Orvane", 2); }, "rvane"},
        {"Mid 2,3", [] { return Mid("Orvane", 2, 3); }, "rva"},
        {"Mid clipped", [] { return Mid("Orvane", 6, 5); }, "e"},
        {"Mid just after end", [] { return Mid("Orvane", 7); }, ""},
        {"Mid far beyond", [] { return Mid("Orvane", 20, 2); }, ""},
        {"Trim", [] { return Trim("  a b  "); }, "a b"},
        {"LTrim", [] { return LTrim("  a b  "); }, "a b  "},
        {"RTrim", [] { return RTrim("  a b  "); }, "  a b"},
        {"Trim keeps tabs", [] { return Trim(" \ta\t "); }, "\ta\t"},
        {"Trim blanks only", [] { return Trim("   "); }, ""},
        {"UCase ASCII only", [] { return UCase("kW/\xC3\xA4"); }, "KW/\xC3\xA4"},
        {"LCase", [] { return LCase("MPPT-2"); }, "mppt-2"},
        {"Space", [] { return Space(3); }, "   "},
        {"String", [] { return String(3, '*'); }, "***"},
        {"Chr", [] { return Chr(65); }, "A"},
        {"Chr high byte", [] { return Chr(200); }, "\xC8"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.evaluate(), c.expected) << c.expression;
}

// InStr counts its result from the start of the whole text, not from the start argument: searching
// "abcabc" for "c" from 4 gives 6. An empty needle is found at the start position itself, up to
// one past the last character. Asc reads a byte as unsigned, so \xC8 is 200 and not negative.
TEST(TextHelpers, PositionsAndCodes)
{
    const struct {
        const char *expression;
        std::function<int()> evaluate;
        int expected;
    } cases[] = {
        {"Len", [] { return Len("Orvane"); }, 6},
        {"Len empty", [] { return Len(""); }, 0},
        {"InStr first", [] { return InStr(1, "abcabc", "c"); }, 3},
        {"InStr from 4", [] { return InStr(4, "abcabc", "c"); }, 6},
        {"InStr at needle", [] { return InStr(6, "abcabc", "c"); }, 6},
        {"InStr past end", [] { return InStr(7, "abcabc", "c"); }, 0},
        {"InStr longer needle", [] { return InStr("ab", "abc"); }, 0},
        {"InStr case-sensitive", [] { return InStr("Orvane", "o"); }, 0},
        {"InStr empty needle", [] { return InStr(2, "abc", ""); }, 2},
        {"InStr empty needle just after end", [] { return InStr(4, "abc", ""); }, 4},
        {"InStr empty needle past end", [] { return InStr(5, "abc", ""); }, 0},
        {"Asc", [] { return Asc("A"); }, 65},
        {"Asc high byte", [] { return Asc("\xC8x"); }, 200},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.evaluate(), c.expected) << c.expression;
}

// Too large a length is clipped, but a negative length or a start below 1 is an error. Chr accepts
// one byte, 0 to 255, and Asc needs at least one character.
TEST(TextHelpers, InvalidArgumentsRaiseInvalidProcedureCall)
{
    const struct {
        const char *expression;
        std::function<void()> call;
    } cases[] = {
        {"Left -1", [] { Left("ab", -1); }},
        {"Right -1", [] { Right("ab", -1); }},
        {"Mid start 0", [] { Mid("ab", 0); }},
        {"Mid length -1", [] { Mid("ab", 1, -1); }},
        {"InStr start 0", [] { InStr(0, "ab", "a"); }},
        {"Space -1", [] { Space(-1); }},
        {"String -1", [] { String(-1, 'x'); }},
        {"Chr 256", [] { Chr(256); }},
        {"Chr -1", [] { Chr(-1); }},
        {"Asc empty", [] { Asc(""); }},
    };
    for (const auto &c : cases)
        EXPECT_EQ(errorOf(c.call), err::InvalidProcedureCall) << c.expression;
}

// Both texts are cut to count characters and then compared, so either may be longer or shorter
// than count. "INV-" matches "INV-XYZ" at 4 because the rest is ignored, "AB" matches "AB" at 5
// because both end together, and "INV" fails against "INV-" at 4. A count of 0 compares nothing
// and is true.
TEST(StartsWithExact, ComparesTheFirstCountCharactersCaseSensitively)
{
    const struct {
        const char *text;
        const char *prefix;
        std::size_t count;
        bool expected;
    } cases[] = {
        {"INV-3000", "INV-", 4, true},
        {"inv-3000", "INV-", 4, false},
        {"INV", "INV-", 4, false},
        {"", "INV-", 4, false},
        {"INV-", "INV-XYZ", 4, true},
        {"ABC", "ABD", 2, true},
        {"ABC", "ABD", 3, false},
        {"AB", "AB", 5, true},
        {"INV-3000", "X", 0, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StartsWithExact(c.text, c.prefix, c.count), c.expected)
            << c.text << " / " << c.prefix << " / " << c.count;
}

} // namespace
