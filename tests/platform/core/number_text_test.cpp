/*
 * Fixes how numbers become display text and how text is parsed back. The tests cover single
 * patterns, composite strings with numbered arguments, and conversions that must ignore the C
 * locale of the process.
 */
#include <clocale>

#include <gtest/gtest.h>

#include "platform/core/number_text.h"

namespace {

using namespace platform;

TEST(NumberTextTest, DisplayPatterns) {
    struct Case {
        double value;
        const char* pattern;
        const char* shown;
    };
    // Halves round away from zero (2.5 gives 3, -2.5 gives -3), and a value that rounds to zero
    // loses its minus sign. A `#` shows no digit for zero, and characters other than placeholders
    // are copied through.
    const Case cases[] = {
        {7, " 000", " 007"},       {3, " 0", " 3"},       {1234, "00", "1234"},  {0, "#", ""},
        {0, "0", "0"},             {5, "#0", "5"},        {2.25, "0.0", "2.3"},  {2.5, "0", "3"},
        {-2.5, "0", "-3"},         {-7, " 000", " -007"}, {7, "x", "x"},         {7, " ", " "},
        {1.5, "0.##", "1.5"},      {1, "0.00", "1.00"},   {12.345, "#.#", "12.3"}, {7, "[0]", "[7]"},
        {-0.2, "0", "0"},          {125.7, "0", "126"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.value, c.pattern), c.shown) << c.value << " with '" << c.pattern << "'";
}

TEST(NumberTextTest, CompositePatterns) {
    EXPECT_EQ(FormatComposite("{0:00}:{1:00}", {int64_t{2}, int64_t{5}}), "02:05");
    // The digits before a colon are the argument index, so "00" means argument 0 and pads nothing.
    EXPECT_EQ(FormatComposite("{00}", {int64_t{125}}), "125");
    EXPECT_EQ(FormatComposite("{0:00}:{1:00}:{2:00}", {int64_t{2}, int64_t{5}, int64_t{78}}), "02:05:78");
    // Doubled braces stand for literal ones; the innermost pair is the placeholder.
    EXPECT_EQ(FormatComposite("{{{0}}}", {1.5}), "{1.5}");
    EXPECT_EQ(FormatComposite("{3} left", {int64_t{1}}), "{3} left") << "a missing argument stays as written";
    EXPECT_EQ(FormatComposite("{0", {int64_t{1}}), "{0");
}

TEST(NumberTextTest, ShortestRoundTripAndLocaleIndependentParsing) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string it returned.
    const std::string saved = previous ? previous : "C";
    // Where the locale is not installed, setlocale returns null and changes nothing, so the checks
    // then run under the locale already set.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // a comma locale where one is installed

    EXPECT_EQ(ToText(0.1f), "0.1");
    EXPECT_EQ(ToText(1.0 / 3.0), "0.3333333333333333");
    EXPECT_EQ(ToText(2.0f), "2");
    float f = 0;
    EXPECT_TRUE(ParseNumber("0.1", f));
    EXPECT_EQ(f, 0.1f);
    EXPECT_FALSE(ParseNumber("0,1", f));
    EXPECT_FALSE(ParseNumber("1x", f));
    EXPECT_FALSE(ParseNumber("", f));
    int32_t i = 0;
    EXPECT_TRUE(ParseNumber("-42", i));
    EXPECT_EQ(i, -42);
    EXPECT_TRUE(ParseNumber("+7", i));
    // Above the int32_t maximum of 2147483647, so parsing must fail rather than wrap.
    EXPECT_FALSE(ParseNumber("99999999999", i));
    uint32_t u = 0;
    EXPECT_FALSE(ParseNumber("-1", u));
    std::setlocale(LC_NUMERIC, saved.c_str());
}

} // namespace
