/* tst_ucomment.cpp -- user comments: the print-list writers with the logo
** block and the word wrap.
*/
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../itools/oli_fixture.h"
#include "oli_absatz.h"
#include "rivivizave.h"
#include "ucomment.h"

namespace {

using UserCommentPrint = OliTest;

/* The text lines of the paragraphs in the print list (between the "-1" after
** a paragraph header and "#END_OF_TEXT"), without their leading blank. */
std::vector<std::string> TextZeilen(const std::string &oli)
{
    std::vector<std::string> z;
    bool imText = false, nachKopf = false;
    size_t a = 0;
    while (a < oli.size()) {
        size_t e = oli.find('\n', a);
        if (e == std::string::npos)
            e = oli.size();
        const std::string zeile = oli.substr(a, e - a);
        a = e + 1;
        if (zeile == "#SHOWPARA") {
            nachKopf = true;
            continue;
        }
        if (nachKopf && zeile == "-1") {
            nachKopf = false;
            imText = true;
            continue;
        }
        if (zeile == "#END_OF_TEXT") {
            imText = false;
            continue;
        }
        if (imText)
            z.push_back(zeile.empty() ? zeile : zeile.substr(1));
    }
    return z;
}

TEST_F(UserCommentPrint, NothingForEmptyOrBlankComments)
{
    for (const char *c : {(const char *)nullptr, "", " ", "\n"}) {
        SCOPED_TRACE(c ? c : "null");
        Print_User_Comment(f, c);
        Print_User_Comment0(f, c);
        EXPECT_EQ(Text(), "");
    }
}

TEST_F(UserCommentPrint, TwoBlanksGiveTheLogoBlockAndOneLine)
{
    Print_User_Comment(f, "  ");
    const std::string oli = Text();
    const std::string kopf = "#OLI_FLAGS 0x1000000\n"
                             "#OLI_FLAGS 0x8000000\n"
                             "#OLI_FLAGS 0x200\n"
                             "#OLI_STOREYPOS 1\n"
                             "#SHOWGRAFIC\n"
                             "0 0 0\n"
                             "0 0 0\n"
                             "-1\n"
                             "0.0 1.2 1.2 0.0\n"
                             "27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n"
                             "-1\n"
                             "#OLI_PUSHMARGINS\n"
                             "#OLI_MARGINS 0x1 1.4 0\n"
                             "#OLI_RESTOREYPOS 1\n";
    EXPECT_EQ(oli.substr(0, kopf.size()), kopf);
    const std::string fuss = "#OLI_POPMARGINS 0x100000\n"
                             "#OLI_YPOS 4 0\n"
                             "#OLI_FLAGS 0x2000000\n";
    ASSERT_GE(oli.size(), fuss.size());
    EXPECT_EQ(oli.substr(oli.size() - fuss.size()), fuss);
    EXPECT_EQ(TextZeilen(oli), std::vector<std::string>{"  "});
    EXPECT_EQ(UCOM_MAXL, 600);
}

TEST_F(UserCommentPrint, PlainFormHasNoLogoMarginsOrPositions)
{
    Print_User_Comment0(f, "Text\n");
    const std::string oli = Text();
    EXPECT_EQ(oli.find("#SHOWGRAFIC"), std::string::npos);
    EXPECT_EQ(oli.find("MARGINS"), std::string::npos);
    EXPECT_EQ(oli.find("YPOS"), std::string::npos);
    EXPECT_EQ(oli.substr(0, 59), "#OLI_FLAGS 0x1000000\n#OLI_FLAGS 0x8000000\n#OLI_FLAGS 0x200\n");
    EXPECT_EQ(oli.substr(oli.size() - 21), "#OLI_FLAGS 0x2000000\n");
    EXPECT_EQ(TextZeilen(oli), std::vector<std::string>{"Text"});
    EXPECT_EQ(UCOM_MAXL, 675);
}

/* Font 4096 has 7 pixels per character: 600 pixels hold 85 characters, a
** line is cut when the 86th makes it too wide; the character before a line
** feed or the text end is not measured. */
TEST_F(UserCommentPrint, WrapsAtTheLastBlankAndSplitsLongWords)
{
    const std::string w85 = std::string(80, 'a') + " bbbb";    /* 85 characters */
    const std::string w86 = std::string(80, 'a') + " bbbbb";   /* 86 */
    const std::string w87 = std::string(80, 'a') + " bbbbbb";  /* 87 */
    const std::string lang(200, 'x');
    struct Fall {
        const char *name;
        std::string comment;
        std::vector<std::string> zeilen;
    };
    const Fall FAELLE[] = {
        {"two line feeds give one empty line", "\n\n", {" "}},
        {"paragraphs", "eins\n\nzwei\n", {"eins", " ", "zwei"}},
        {"85 characters fit", w85 + " c\n", {w85 + " ", "c"}},
        {"86 characters before a line feed stay", w86 + "\n", {w86}},
        {"the 86th measured character moves the word", w87 + "\n", {std::string(80, 'a') + " ", "bbbbbb"}},
        {"a long word is split after the character that made it too wide", lang,
         {lang.substr(0, 86), lang.substr(86, 86), lang.substr(172)}},
        {"no closing line feed", "ab", {"ab"}},
    };
    for (const Fall &fa : FAELLE) {
        SCOPED_TRACE(fa.name);
        NeuerStrom();
        Print_User_Comment(f, fa.comment.c_str());
        EXPECT_EQ(TextZeilen(Text()), fa.zeilen);
    }
}

TEST_F(UserCommentPrint, WrapWidthBelowOneCharacterGivesOneCharacterPerLine)
{
    UCOM_MAXL = 3;
    Pop_RFont(4096);
    OLI_PRINTF_TEXT_Reset_State();
    Print_User_Comment_Paragraph_Text(f, "abc\nde");
    OLI_PRINTF_TEXT_End_Paragraph(f);
    Push_RFont();
    EXPECT_EQ(TextZeilen(Text()), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
}

} // namespace
