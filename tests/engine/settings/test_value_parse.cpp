// Tests of the locale-free whole and decimal number readers.
#include "ValueParse.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

namespace quorvale {
namespace {

// An input and the number it must give, or an empty optional when it must be refused.
struct WholeCase {
    std::string text;
    std::optional<int32_t> expected;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WholeCase. Without it a failure would show the struct as raw bytes.
void PrintTo(const WholeCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

// Shared by the three lists below, which differ in the inputs and not in the check.
class ParseWholeNumberTest : public testing::TestWithParam<WholeCase> {};

TEST_P(ParseWholeNumberTest, ReadsOrRejects) {
    // Comparing the optionals covers both outcomes at once: a refused text cannot pass for a 0
    // that was read.
    EXPECT_EQ(ParseWholeNumber(GetParam().text), GetParam().expected);
}

// Blanks and tabs before the number are skipped. The limit applies to the value and not to the
// digit count, so 14 zeros before 2147483647 are fine while 2147483648 is refused. -2147483648
// fits although its positive twin does not, so gathering the digits in an int32_t and negating
// afterwards would overflow.
INSTANTIATE_TEST_SUITE_P(Decimal, ParseWholeNumberTest,
                         testing::Values(WholeCase{"0", 0}, WholeCase{"12", 12},
                                         WholeCase{"+12", 12}, WholeCase{"-3", -3},
                                         WholeCase{"007", 7}, WholeCase{"   12", 12},
                                         WholeCase{"\t5", 5}, WholeCase{"2147483647", INT32_MAX},
                                         WholeCase{"-2147483648", INT32_MIN},
                                         WholeCase{"000000000000002147483647", INT32_MAX},
                                         WholeCase{"2147483648", std::nullopt},
                                         WholeCase{"-2147483649", std::nullopt},
                                         WholeCase{"99999999999999999999", std::nullopt}));

// The prefixes 0x, 0X, x, X and $ all start a hexadecimal number, and digits may be of either
// case. Leading zeros again do not count: 0x00000000FFFFFFFF fits in 32 bits and gives -1, while
// 0x100000000 needs a 33rd bit and is refused.
INSTANTIATE_TEST_SUITE_P(
    Hexadecimal, ParseWholeNumberTest,
    testing::Values(WholeCase{"0x0C", 12}, WholeCase{"0X0c", 12}, WholeCase{"$C", 12},
                    WholeCase{"$c", 12}, WholeCase{"x0c", 12}, WholeCase{"X1F", 31},
                    WholeCase{"0x1", 1}, WholeCase{"$0", 0}, WholeCase{"  $10", 16},
                    WholeCase{"0x7FFFFFFF", INT32_MAX},
                    // Read as a 32-bit pattern: the top bit makes it negative.
                    WholeCase{"0x80000000", INT32_MIN}, WholeCase{"$FFFFFFFF", -1},
                    WholeCase{"0x00000000FFFFFFFF", -1}, WholeCase{"0x100000000", std::nullopt}));

// The whole text must be the number. Blanks are accepted in front but not behind, so "12 " fails
// where "   12" passes. A sign goes with decimal digits alone, hence -0x1 and +$1 fail, and a hex
// digit such as C needs a prefix. A bare sign or prefix is no number and must not read as 0.
INSTANTIATE_TEST_SUITE_P(
    Rejected, ParseWholeNumberTest,
    testing::Values(WholeCase{"", std::nullopt}, WholeCase{"   ", std::nullopt},
                    WholeCase{"abc", std::nullopt}, WholeCase{"yes", std::nullopt},
                    WholeCase{"12abc", std::nullopt}, WholeCase{"12 ", std::nullopt},
                    WholeCase{"1 2", std::nullopt}, WholeCase{"+", std::nullopt},
                    WholeCase{"-", std::nullopt}, WholeCase{"- 3", std::nullopt},
                    WholeCase{"+-3", std::nullopt}, WholeCase{"1.0", std::nullopt},
                    WholeCase{"0x", std::nullopt}, WholeCase{"$", std::nullopt},
                    WholeCase{"x", std::nullopt}, WholeCase{"0xG", std::nullopt},
                    WholeCase{"-0x1", std::nullopt}, WholeCase{"+$1", std::nullopt},
                    WholeCase{"0x 1", std::nullopt}, WholeCase{"C", std::nullopt},
                    WholeCase{"1e3", std::nullopt}));

// The separator is a string, not a character, because it may take several bytes in UTF-8.
struct DecimalCase {
    std::string text;
    std::string separator;
    std::optional<double> expected;
};

// Prints the separator as well, since the same text can be right under one and wrong under
// another: "0.8" reads with a point and is refused with a comma.
void PrintTo(const DecimalCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" with separator \"" << c.separator << '"';
}

class ParseDecimalTest : public testing::TestWithParam<DecimalCase> {};

// Checks presence first, then the value, then its sign.
TEST_P(ParseDecimalTest, ReadsOrRejects) {
    const auto& c = GetParam();
    const auto value = ParseDecimal(c.text, c.separator);
    // ASSERT leaves the test on a mismatch. Past it both optionals are filled or both are empty,
    // so testing value alone is enough before both are dereferenced.
    ASSERT_EQ(value.has_value(), c.expected.has_value());
    if (value) {
        EXPECT_EQ(*value, *c.expected); // exact: the nearest double either way
        // 0.0 and -0.0 compare equal, so the line above cannot tell them apart. This one catches a
        // lost sign in "-0".
        EXPECT_EQ(std::signbit(*value), std::signbit(*c.expected));
    }
}

// 0.8, 8E-1 and 0.08e+1 must all end at the very same double. Scaling the digits by powers of ten
// in floating point can round twice and land one step beside it. Blanks are accepted on both sides
// here, unlike in ParseWholeNumber, and digits may be missing on one side of the point.
INSTANTIATE_TEST_SUITE_P(
    Point, ParseDecimalTest,
    testing::Values(DecimalCase{"0.75", ".", 0.75}, DecimalCase{"0.8", ".", 0.8},
                    DecimalCase{"8E-1", ".", 0.8}, DecimalCase{"8e-1", ".", 0.8},
                    DecimalCase{"0.08e+1", ".", 0.8}, DecimalCase{" 0.5 ", ".", 0.5},
                    DecimalCase{"\t0.5\t", ".", 0.5}, DecimalCase{"+0.5", ".", 0.5},
                    DecimalCase{"-0.2", ".", -0.2}, DecimalCase{"1", ".", 1.0},
                    DecimalCase{"0", ".", 0.0}, DecimalCase{"-0", ".", -0.0},
                    DecimalCase{".5", ".", 0.5}, DecimalCase{"5.", ".", 5.0},
                    DecimalCase{"1e-05", ".", 1e-05}, DecimalCase{"1.5E20", ".", 1.5e20},
                    DecimalCase{"0.333333333333333", ".", 0.333333333333333},
                    DecimalCase{"1e300", ".", 1e300}, DecimalCase{"00000.7", ".", 0.7}));

// With a comma as separator the point loses its meaning: "0.8" is refused, not read as 0.8 or 8.
// There is no digit grouping either, so "1.000,5" fails.
INSTANTIATE_TEST_SUITE_P(
    Comma, ParseDecimalTest,
    testing::Values(DecimalCase{"0,75", ",", 0.75}, DecimalCase{"0,8", ",", 0.8},
                    DecimalCase{"8E-1", ",", 0.8}, DecimalCase{" 0,5 ", ",", 0.5},
                    DecimalCase{"-0,2", ",", -0.2}, DecimalCase{",5", ",", 0.5},
                    DecimalCase{"1", ",", 1.0}, DecimalCase{"0.8", ",", std::nullopt},
                    DecimalCase{"1.000,5", ",", std::nullopt}));

// A separator of several bytes has to match in full: "0\xD9" ends after its first byte and is
// refused. The literal is split before 25 because those digits would otherwise become part of the
// hex escape.
INSTANTIATE_TEST_SUITE_P(OtherSeparators, ParseDecimalTest,
                         testing::Values(DecimalCase{"0.5", "", 0.5},
                                         // Arabic decimal separator, two bytes in UTF-8.
                                         DecimalCase{"0\xD9\xAB"
                                                     "25",
                                                     "\xD9\xAB", 0.25},
                                         DecimalCase{"0.25", "\xD9\xAB", std::nullopt},
                                         DecimalCase{"0\xD9", "\xD9\xAB", std::nullopt}));

// The size must be judged from digits and exponent together. 1000e-326 is 1e-323, still a denormal
// double, although the exponent alone looks too small; 0e99999 is zero whatever its exponent. Some
// exponents do not fit a 64-bit integer, so counting them up must not wrap round. A 2 with 308
// zeros is 2e308, above the largest double of about 1.8e308.
INSTANTIATE_TEST_SUITE_P(
    Range, ParseDecimalTest,
    testing::Values(DecimalCase{"1e400", ".", std::nullopt},
                    DecimalCase{"-1e400", ".", std::nullopt},
                    DecimalCase{"1e99999999999999999999", ".", std::nullopt},
                    // Too small for a double: zero of the same sign.
                    DecimalCase{"1e-400", ".", 0.0}, DecimalCase{"-1e-400", ".", -0.0},
                    DecimalCase{"0.0001e-99999999999", ".", 0.0},
                    DecimalCase{"1000e-326", ".", 1e-323}, DecimalCase{"0e99999", ".", 0.0},
                    // Too large although written out in full: a fraction does not make it small.
                    DecimalCase{"2" + std::string(308, '0') + ".5", ".", std::nullopt},
                    DecimalCase{"-2" + std::string(308, '0') + ".05e1", ".", std::nullopt}));

// At least one digit is needed before the exponent and at least one in it, and the exponent is
// whole. nan, inf and hexadecimal floats such as 0x1p-1 are listed because strtod would take them;
// the settings must not.
INSTANTIATE_TEST_SUITE_P(
    Rejected, ParseDecimalTest,
    testing::Values(
        DecimalCase{"", ".", std::nullopt}, DecimalCase{"   ", ".", std::nullopt},
        DecimalCase{"0,8", ".", std::nullopt}, DecimalCase{".", ".", std::nullopt},
        DecimalCase{"-", ".", std::nullopt}, DecimalCase{"-.", ".", std::nullopt},
        DecimalCase{"e5", ".", std::nullopt}, DecimalCase{"1e", ".", std::nullopt},
        DecimalCase{"1e+", ".", std::nullopt}, DecimalCase{"1e1.5", ".", std::nullopt},
        DecimalCase{"1.2.3", ".", std::nullopt}, DecimalCase{"1,000.5", ".", std::nullopt},
        DecimalCase{"1 000", ".", std::nullopt}, DecimalCase{"- 1", ".", std::nullopt},
        DecimalCase{"+-1", ".", std::nullopt}, DecimalCase{"nan", ".", std::nullopt},
        DecimalCase{"NaN", ".", std::nullopt}, DecimalCase{"inf", ".", std::nullopt},
        DecimalCase{"-infinity", ".", std::nullopt}, DecimalCase{"0x1p-1", ".", std::nullopt},
        DecimalCase{"0x1.8", ".", std::nullopt}, DecimalCase{"0.5abc", ".", std::nullopt},
        DecimalCase{"abc", ".", std::nullopt}));

// The settings file must read the same whatever numeric locale the process
// runs under, for instance one whose own decimal separator is a comma.
TEST(ParseDecimalLocale, IgnoresTheCLocale) {
    // Copied into a string because the storage setlocale points to may be overwritten by the next
    // call.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    bool switched = false;
    // Locale names differ between systems. A failed setlocale returns null and changes nothing, so
    // the loop can try on until one is installed.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, name)) {
            switched = true;
            break;
        }
    }
    // Under the old locale the checks would pass without proving anything, so the test is skipped
    // instead. Nothing has to be restored, as no call succeeded.
    if (!switched)
        GTEST_SKIP() << "no locale with a comma separator is installed";
    // Both texts are read before the old locale returns, and checked after it. The foreign locale
    // is thus gone by the time results are reported or other tests run.
    const auto point = ParseDecimal("0.75", ".");
    const auto comma = ParseDecimal("0,75", ".");
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(point, 0.75);
    // A reader that followed the C locale would accept the comma here and stop at the point above.
    EXPECT_EQ(comma, std::nullopt);
}

} // namespace
} // namespace quorvale
