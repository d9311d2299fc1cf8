/* tst_iqstring.cpp -- conversion between host text and QString. */
#include "iqstring.h"
#include "widgets_test.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

/* Converts a QString to host bytes as a std::string, freeing the block. */
std::string zuHost(const QString &s)
{
    char *p = convert_QString_2_char(s);
    std::string r(p);
    std::free(p);
    return r;
}

QString ausHost(const char *bytes)
{
    std::string kopie(bytes);
    return convert_char_2_QString(&kopie[0]);
}

QString zeichen(unsigned short u)
{
    return QString(QChar(u));
}

class IQStringTest : public WidgetsTest {};

struct HostCode { unsigned char code; unsigned short zeichen; unsigned char zurueck; };

/* Every host code with its character; the way back differs only where one
** character has two codes. */
const HostCode HOSTCODES[] = {
    {0xA0, 0x0391, 0xA0}, {0xA1, 0x0392, 0xA1}, {0xA2, 0x03A7, 0xA2}, {0xA3, 0x0394, 0xA3},
    {0xA4, 0x0395, 0xA4}, {0xA5, 0x03A6, 0xA5}, {0xA6, 0x0393, 0xA6}, {0xA7, 0x0397, 0xA7},
    {0xA8, 0x0399, 0xA8}, {0xA9, 0x0398, 0xA9}, {0xAA, 0x039A, 0xAA}, {0xD7, 0x039B, 0xD7},
    {0xD8, 0x039C, 0xD8}, {0xAD, 0x039D, 0xAD}, {0xAE, 0x039F, 0xAE}, {0xAF, 0x03A0, 0xAF},
    {0xB0, 0x0398, 0xA9}, {0xB1, 0x03A1, 0xB1}, {0xB2, 0x03A3, 0xB2}, {0xB3, 0x03A4, 0xB3},
    {0xD9, 0x03A5, 0xD9}, {0xB5, 0x0396, 0xB5}, {0xB6, 0x03A9, 0xB6}, {0xB7, 0x039E, 0xB7},
    {0xB8, 0x03A8, 0xB8}, {0xB9, 0x0396, 0xB5},
    {0xBA, 0x03B1, 0xBA}, {0xBB, 0x03B2, 0xBB}, {0xBC, 0x03C7, 0xBC}, {0xBD, 0x03B4, 0xBD},
    {0xBE, 0x03B5, 0xBE}, {0xBF, 0x03C6, 0xBF}, {0xC0, 0x03B3, 0xC0}, {0xC1, 0x03B7, 0xC1},
    {0xC2, 0x03B9, 0xC2}, {0xDA, 0x03C6, 0xBF}, {0xD5, 0x03BA, 0xD5}, {0xC5, 0x03BB, 0xC5},
    {0xC6, 0x03BC, 0xC6}, {0xC7, 0x03BD, 0xC7}, {0xC8, 0x03BF, 0xC8}, {0xC9, 0x03C0, 0xC9},
    {0xCA, 0x03B8, 0xCA}, {0xCB, 0x03C1, 0xCB}, {0xCC, 0x03C3, 0xCC}, {0xD6, 0x03C4, 0xD6},
    {0xD0, 0x03C9, 0xD0}, {0xD1, 0x03BE, 0xD1}, {0xD2, 0x03C8, 0xD2}, {0xD3, 0x03B6, 0xD3},
    {0xD4, 0x03C5, 0xD4},
    {0x89, 0x2030, 0x89}, {0x86, 0x2225, 0x86}, {0x87, 0x22A5, 0x87}, {0x88, 0x21D2, 0x88},
    {0xF2, 0x2265, 0xF2}, {0xF3, 0x2264, 0xF3}, {0xDF, 0x2022, 0xDF}, {0x8C, 0x2300, 0x8C},
    {0xFD, 0x00B2, 0xFD}, {0xFA, 0x00B3, 0xFA}, {0xF9, 0x2074, 0xF9}, {0xF1, 0x00B1, 0xF1},
    {0xAB, 0x00BD, 0xAB}, {0xAC, 0x00BC, 0xAC}, {0xF7, 0x2245, 0xF7}, {0xF8, 0x00B0, 0xF8},
};

TEST_F(IQStringTest, HostCodesGoToTheirCharacterAndBack)
{
    for (const HostCode &h : HOSTCODES) {
        SCOPED_TRACE(testing::Message() << "code 0x" << std::hex << (int)h.code);
        const char text[2] = {(char)h.code, 0};
        const QString s = ausHost(text);
        ASSERT_EQ(s.size(), 1);
        EXPECT_EQ(s.at(0).unicode(), h.zeichen);
        const std::string zurueck = zuHost(s);
        ASSERT_EQ(zurueck.size(), 1u);
        EXPECT_EQ((unsigned char)zurueck[0], h.zurueck);
    }
}

TEST_F(IQStringTest, OtherBytesShowTheirSubstitute)
{
    struct Fall { unsigned char byte; unsigned short zeichen; };
    const Fall FAELLE[] = {
        {0x0F, 0x00A4}, {0x14, 0x00B6}, {0x15, 0x00A7}, {0xB4, 0x00A6},
        {0xC3, '+'}, {0xC4, '-'}, {0xCD, '-'}, {0xCE, '+'},
        {0xDB, '_'}, {0xDC, '_'}, {0xFE, '_'}, {0xFF, ' '},
        /* bytes that keep their code page 850 character */
        {0x9F, 0x0192}, {0x8E, 0x00C4}, {0x84, 0x00E4}, {0x81, 0x00FC}, {0xE1, 0x00DF},
        {0x9C, 0x00A3}, {0xCF, 0x00A4}, {0xE6, 0x00B5}, {'A', 'A'}, {0x7E, '~'},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << (int)f.byte);
        const char text[2] = {(char)f.byte, 0};
        EXPECT_EQ(ausHost(text), zeichen(f.zeichen));
    }
}

TEST_F(IQStringTest, CharactersToHostBytes)
{
    struct Fall { const char *name; QString text; std::string host; };
    const Fall FAELLE[] = {
        {"A umlaut", zeichen(0x00C4), "\x8E"},
        {"euro", zeichen(0x20AC), "\x80"},
        {"per mille by the host code", zeichen(0x2030), "\x89"},
        {"greater or equal 5", zeichen(0x2265) + "5", "\xF2" "5"},
        {"four capitals", QString::fromUtf16(u"\u0391\u0392\u03A7\u0394"), "\xA0\xA1\xA2\xA3"},
        {"sharp s and u umlaut", QString::fromUtf16(u"Stra\u00DFe \u00FC"), "Stra\xE1" "e \x81"},
        {"no-break space", zeichen(0x00A0), " "},
        {"middle dot", zeichen(0x00B7), "\xDF"},
        {"low quote", zeichen(0x201E), ","},
        {"ellipsis", zeichen(0x2026), "_"},
        {"S caron", zeichen(0x0160), "S"},
        {"Y diaeresis", zeichen(0x0178), "Y"},
        {"dagger", zeichen(0x2020), "\xFD"},
        {"florin", zeichen(0x0192), "\x9F"},
        {"cyrillic", zeichen(0x042F), "?"},
        {"arrow other than implication", zeichen(0x2192), "?"},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(zuHost(f.text), f.host);
    }
}

/* A character outside the tables takes exactly one byte, so the bytes after
** it keep their places; the length in bytes is the length in characters. */
TEST_F(IQStringTest, UnknownCharacterDoesNotShiftFollowingBytes)
{
    const QString s = zeichen(0x042F) + zeichen(0x2265) + "5" + QString::fromUtf16(u"\U0001F600") + "x";
    const std::string host = zuHost(s);
    EXPECT_EQ(host, std::string("?\xF2" "5??x"));
    EXPECT_EQ((int)host.size(), s.size());
}

/* A character is held when host text gives it back as it was: a host code
** or a code page character is, a character that the host set stores as
** another or lacks is not. */
TEST_F(IQStringTest, HoldableCharactersComeBackUnchanged)
{
    struct Fall { const char *name; unsigned short zeichen; bool haltbar; };
    const Fall FAELLE[] = {
        {"a umlaut", 0x00E4, true},
        {"sharp s", 0x00DF, true},
        {"phi, host code", 0x03C6, true},
        {"capital theta, first of its two codes", 0x0398, true},
        {"greater or equal, host code", 0x2265, true},
        {"degree", 0x00B0, true},
        {"question mark itself", '?', true},
        {"euro, stored as C cedilla", 0x20AC, false},
        {"en dash, stored as '-'", 0x2013, false},
        {"no-break space, stored as a blank", 0x00A0, false},
        {"cyrillic ya", 0x042F, false},
        {"right arrow", 0x2192, false},
        {"high surrogate alone", 0xD83D, false},
        {"zero", 0x0000, false},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(convert_QChar_haltbar(QChar(f.zeichen)), f.haltbar);
    }
}

/* Whatever a host text shows can be typed back and saved as it is. */
TEST_F(IQStringTest, EveryCharacterShownForAByteIsHoldable)
{
    for (int b = 1; b < 256; b++) {
        SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << b);
        const char text[2] = {(char)b, 0};
        const QString s = ausHost(text);
        ASSERT_EQ(s.size(), 1);
        EXPECT_TRUE(convert_QChar_haltbar(s.at(0)));
    }
}

TEST_F(IQStringTest, EmptyAndEmbeddedZero)
{
    char *p = convert_QString_2_char(QString());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p[0], '\0');
    std::free(p);

    char leer[1] = {0};
    EXPECT_TRUE(convert_char_2_QString(leer).isEmpty());
    EXPECT_TRUE(convert_char_2_QString(nullptr).isEmpty());

    EXPECT_EQ(zuHost(QString::fromUtf16(u"ab\0cd", 5)), "ab");
}

/* Bytes that are neither host codes nor substitutes survive a trip to
** Unicode and back; the exceptions are the three doubled host codes, the
** substitute bytes and 0xFC, whose superscript three has the host code 0xFA. */
TEST_F(IQStringTest, CodePageBytesRoundTrip)
{
    /* 0xE0 is the annex pages' second code of alpha: it comes back as
    ** ZEZE_alpha, like the other second codes. */
    const unsigned char AUSNAHMEN[] = {0x0F, 0x14, 0x15, 0xB0, 0xB4, 0xB9, 0xC3, 0xC4,
                                       0xCD, 0xCE, 0xDA, 0xDB, 0xDC, 0xE0, 0xFC, 0xFE, 0xFF};
    for (int b = 1; b < 256; b++) {
        if (std::memchr(AUSNAHMEN, b, sizeof(AUSNAHMEN)))
            continue;
        SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << b);
        const char text[2] = {(char)b, 0};
        const std::string zurueck = zuHost(ausHost(text));
        ASSERT_EQ(zurueck.size(), 1u);
        EXPECT_EQ((unsigned char)zurueck[0], b);
    }
}

TEST_F(IQStringTest, EscapesAreReplaced)
{
    struct Fall { const char *ein; QString aus; };
    const Fall FAELLE[] = {
        {"Stra~sse", QString::fromUtf16(u"Stra\u00DFe")},
        {"~AEnderung", QString::fromUtf16(u"\u00C4nderung")},
        {"~Aenderung", "~Aenderung"},
        {"~ae~oe~ue~AE~OE~UE~ss", QString::fromUtf16(u"\u00E4\u00F6\u00FC\u00C4\u00D6\u00DC\u00DF")},
        {"kN/m~^3 m~^2", QString::fromUtf16(u"kN/m\u00B3 m\u00B2")},
        {"~gamma' ~phi' 30~grad", QString::fromUtf16(u"\u03B3' \u03C6' 30\u00B0")},
        {"~SS ~Gamma", "~SS ~Gamma"},
        {"", ""},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.ein);
        EXPECT_EQ(convertQString(QString::fromLatin1(f.ein)), f.aus);
    }
}

TEST_F(IQStringTest, ConstTextKeepsOneCopy)
{
    const char *text = "\xBA=30";
    EXPECT_EQ(convert_const_char_2_QString(text), QString::fromUtf16(u"\u03B1=30"));
    ASSERT_NE(IQSTRING_CONST_KOPIE, nullptr);
    EXPECT_NE(IQSTRING_CONST_KOPIE, text);
    EXPECT_STREQ(IQSTRING_CONST_KOPIE, text);

    /* the second call releases the first copy (the leak checker watches) */
    EXPECT_EQ(convert_const_char_2_QString("\xF3"), zeichen(0x2264));
    EXPECT_STREQ(IQSTRING_CONST_KOPIE, "\xF3");
}

TEST_F(IQStringTest, TripThroughHostSetGivesSubstitutes)
{
    struct Fall { const char *name; QString ein; QString aus; };
    const Fall FAELLE[] = {
        {"host letters stay", QString::fromUtf16(u"\u03A3 \u03C6 \u0398"), QString::fromUtf16(u"\u03A3 \u03C6 \u0398")},
        {"umlauts stay", QString::fromUtf16(u"\u00C4\u00F6\u00DF"), QString::fromUtf16(u"\u00C4\u00F6\u00DF")},
        {"cyrillic becomes ?", zeichen(0x042F), "?"},
        {"quotes become plain ones", QString::fromUtf16(u"\u201Ca\u201D"), "\"a\""},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(convert_const_QString_2_QString(f.ein), f.aus);
    }
}

} // namespace
