#include "ConsoleKit/ConsoleColor.h"
#include "ConsolePrinters.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ConsoleColorTests {

ConsoleColor hex(const char *text)
{
    const auto colour = ConsoleColor::fromHex(QString::fromUtf8(text));
    EXPECT_TRUE(colour.has_value()) << text;
    return colour.value_or(ConsoleColor::clear());
}

TEST(ConsoleColorTests, ColourTextIsReadAsTheThemeWritesIt)
{
    const ConsoleColor violet = hex("#a78bfa");
    EXPECT_EQ(violet, ConsoleColor::rgb(0xa7, 0x8b, 0xfa));
    for (const char *same : {"a78bfa", "#A78BFA", " \t#a78bfa\t ", "A78bFa"})
        EXPECT_EQ(hex(same), violet) << same;
    for (const char *none : {"#abc", "abc", "#a78bfa\n", "#a78bfa0", "#a78bfg", "", "#", "##a78bfa", "-00001", "+-0000"})
        EXPECT_FALSE(ConsoleColor::fromHex(QString::fromUtf8(none)).has_value()) << none;

    const ConsoleColor translucent = hex("#a78bfa80");
    EXPECT_NEAR(translucent.alpha, 0.502, 0.001);
    EXPECT_EQ(violet.alpha, 1.0);
    // What the unsigned integer reader takes: one "+", and "-" before zeros only.
    EXPECT_EQ(hex("+abcde"), hex("0abcde"));
    EXPECT_EQ(hex("-00000"), (ConsoleColor{0, 0, 0, 1}));

    const std::pair<ConsoleColor, const char *> written[] = {
        {{1, 0, 0, 1}, "#ff0000"}, {{0.5, 0.5, 0.5, 0.2}, "#808080"}, {{1.5, -0.2, 0, 1}, "#ff0000"}, {violet, "#a78bfa"}};
    for (const auto &[colour, text] : written)
        EXPECT_EQ(colour.hexString(), QString::fromLatin1(text)) << text;
    EXPECT_FALSE((ConsoleColor{std::nan(""), 0, 0, 1}).hexString().has_value());
}

TEST(ConsoleColorTests, ReadableKeepsTheContrastRuleOnTheWorkedCases)
{
    const ConsoleColor white{1, 1, 1, 1}, black{0, 0, 0, 1};
    EXPECT_DOUBLE_EQ(ConsoleColor::contrast(white, black), 21.0);
    for (const double minimum : {1.0, 4.5, 7.0, 21.0})
        EXPECT_EQ(white.readable(black, minimum), white) << minimum;

    // On 777777 (luminance about 0.184) the target is white, which gives only about 4.48:
    // after twenty blends the result is pure white, though black would have reached 4.69.
    const ConsoleColor mid = hex("777777");
    EXPECT_NEAR(mid.luminance(), 0.184, 0.001);
    EXPECT_NEAR(ConsoleColor::contrast(white, mid), 4.48, 0.01);
    EXPECT_NEAR(ConsoleColor::contrast(black, mid), 4.69, 0.01);
    EXPECT_EQ(mid.readable(mid, 4.5), white);
    EXPECT_EQ(hex("#ff5c57").readable(mid, 4.5), white);

    // Luminance above 0.4 (strictly) turns toward black, else toward white.
    const ConsoleColor light = hex("AAAAAA"), darker = hex("A9A9A9");
    EXPECT_NEAR(light.luminance(), 0.402, 0.001);
    EXPECT_NEAR(darker.luminance(), 0.397, 0.001);
    const ConsoleColor onLight = light.readable(light, 4.5);
    const ConsoleColor onDarker = darker.readable(darker, 4.5);
    EXPECT_LT(onLight.red, light.red);
    EXPECT_GE(ConsoleColor::contrast(onLight, light), 4.5);
    EXPECT_EQ(onDarker, white); // white on A9A9A9 reaches only about 2.4

    // The search stops at the first step of 0.05 that reaches the minimum, blending the
    // colour itself (not the last candidate) with the target.
    const ConsoleColor red = hex("#f47067"), paper = hex("#ffffff");
    const ConsoleColor adjusted = red.readable(paper, 4.5);
    EXPECT_GE(ConsoleColor::contrast(adjusted, paper), 4.5);
    int steps = 0;
    while (steps <= 20 && red.blended(steps * 0.05, black) != adjusted)
        ++steps;
    ASSERT_LE(steps, 20);
    EXPECT_GT(steps, 0);
    EXPECT_LT(ConsoleColor::contrast(red.blended((steps - 1) * 0.05, black), paper), 4.5);
    // A colour already readable stays as it is.
    EXPECT_EQ(hex("#202431").readable(paper, 4.5), hex("#202431"));
}

}
