#include <gtest/gtest.h>

#include <set>

#include "toolkit/cp437.h"
#include "toolkit/terminal_style.h"

using namespace toolkit;

TEST(Cp437, CharactersTheProgramDraws) {
    const struct {
        std::uint8_t c;
        char32_t u;
    } cases[] = {
        {0, U' '},      {4, U'\u2666'},  {24, U'\u2191'}, {25, U'\u2193'}, {'A', U'A'},      {0x7F, U'\u2302'},
        {176, U'\u2591'}, {179, U'\u2502'}, {186, U'\u2551'}, {187, U'\u2557'}, {188, U'\u255D'}, {191, U'\u2510'},
        {192, U'\u2514'}, {196, U'\u2500'}, {200, U'\u255A'}, {201, U'\u2554'}, {205, U'\u2550'}, {217, U'\u2518'},
        {218, U'\u250C'}, {240, U'\u2261'}, {0x81, U'\u00FC'}, {0xE1, U'\u00DF'},
    };
    for (const auto& c : cases) EXPECT_EQ(Cp437ToUnicode(c.c), c.u) << int(c.c);
    // Every character from 1 to 254 shows as its own glyph, and typing
    // that glyph gives the character back.
    std::set<char32_t> seen;
    for (int c = 1; c < 255; ++c) {
        const char32_t u = Cp437ToUnicode(static_cast<std::uint8_t>(c));
        EXPECT_TRUE(seen.insert(u).second) << c;
        if (c >= 0x20) {
            EXPECT_EQ(UnicodeToCp437(u), static_cast<std::uint8_t>(c)) << c;
        }
    }
    EXPECT_FALSE(UnicodeToCp437(U'\u4E00').has_value());
}

TEST(Cp437, AsciiFallbackForLinesAndBlocks) {
    const struct {
        std::uint8_t c;
        AsciiGlyph glyph;
        char ascii;
    } cases[] = {
        {201, AsciiGlyph::UpperLeft, '+'}, {218, AsciiGlyph::UpperLeft, '+'}, {188, AsciiGlyph::LowerRight, '+'},
        {205, AsciiGlyph::HLine, '-'},     {179, AsciiGlyph::VLine, '|'},     {176, AsciiGlyph::Shade, '#'},
        {4, AsciiGlyph::Diamond, '*'},     {24, AsciiGlyph::ArrowUp, '^'},    {'x', AsciiGlyph::Plain, 'x'},
        {240, AsciiGlyph::Plain, '='},     {0x82, AsciiGlyph::Plain, 'e'},    {0xE0, AsciiGlyph::Plain, '?'},
    };
    for (const auto& c : cases) {
        const AsciiFallback f = Cp437ToAscii(c.c);
        EXPECT_EQ(f.glyph, c.glyph) << int(c.c);
        EXPECT_EQ(f.ascii, c.ascii) << int(c.c);
    }
}

TEST(TerminalStyle, PcColoursOnEightAndSixteenColourTerminals) {
    // 0x4F: bright white on red; 0x30: black on cyan; 0x1E: yellow on blue.
    TerminalStyle s = ColourStyle(0x4F, 256);
    EXPECT_EQ(s.foreground, 15);
    EXPECT_EQ(s.background, 1);
    EXPECT_FALSE(s.bold);
    s = ColourStyle(0x4F, 8);
    EXPECT_EQ(s.foreground, 7);
    EXPECT_TRUE(s.bold);
    s = ColourStyle(0x30, 8);
    EXPECT_EQ(s.foreground, 0);
    EXPECT_EQ(s.background, 6);
    s = ColourStyle(0x1E, 16);
    EXPECT_EQ(s.foreground, 11);
    EXPECT_EQ(s.background, 4);
    s = ColourStyle(0xF1, 16);  // the blink bit is not a colour
    EXPECT_EQ(s.background, 7);
    EXPECT_EQ(s.foreground, 4);
}

TEST(TerminalStyle, MonoAttributes) {
    const struct {
        std::uint8_t attr;
        bool bold, reverse, underline, blank;
    } cases[] = {
        {0x07, false, false, false, false}, {0x0F, true, false, false, false}, {0x70, false, true, false, false},
        {0x09, true, false, true, false},   {0x01, false, false, true, false}, {0x00, false, false, false, true},
        {0x78, true, true, false, false},
    };
    for (const auto& c : cases) {
        const TerminalStyle s = MonoStyle(c.attr);
        EXPECT_EQ(s.bold, c.bold) << int(c.attr);
        EXPECT_EQ(s.reverse, c.reverse) << int(c.attr);
        EXPECT_EQ(s.underline, c.underline) << int(c.attr);
        EXPECT_EQ(s.blank, c.blank) << int(c.attr);
    }
    // 08, which a mono adapter shows barely, is dim: disabled menu items.
    EXPECT_TRUE(MonoStyle(0x08).dim);
    EXPECT_FALSE(MonoStyle(0x08).blank);
    EXPECT_FALSE(MonoStyle(0x07).dim);
}
