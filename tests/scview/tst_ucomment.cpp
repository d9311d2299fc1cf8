/* tst_ucomment.cpp -- user comments: the print-list writers with the logo
** block and the word wrap.
*/
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../itools/oli_fixture.h"
#include "oli_absatz.h"
#include "rivivizave.h"
#include "rivivizave_skript.h"
#include "scview.h"
#include "scview_elemente.h"
#include "projekt.h"
#include "ucomment.h"

#include <cstdlib>
#include <cstring>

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

/* 600 pixels of font 4096: a line is cut when the next character makes it
** too wide; the character before a line feed or the text end is not
** measured. The counts follow from the font's advances. */
TEST_F(UserCommentPrint, WrapsAtTheLastBlankAndSplitsLongWords)
{
    /* the "i" makes the blank after the widest line too wide */
    const std::string a80 = std::string(80, 'a') + "i ";
    const int b = ZAMTextWidth(4096, "b", 1), x = ZAMTextWidth(4096, "x", 1);
    const size_t k = (size_t)((600 - ZAMTextWidth(4096, a80.c_str(), (int)a80.size())) / b);
    const std::string passt = a80 + std::string(k, 'b');           /* the widest that fits */
    const std::string eins = a80 + std::string(k + 1, 'b');        /* one character more */
    const std::string zwei = a80 + std::string(k + 2, 'b');
    const std::string lang(200, 'x');
    const size_t n = (size_t)(600 / x + 1);                        /* the first too wide */
    std::vector<std::string> stuecke;
    for (size_t i = 0; i < lang.size(); i += n)
        stuecke.push_back(lang.substr(i, n));
    ASSERT_GE(stuecke.size(), 2u);
    struct Fall {
        const char *name;
        std::string comment;
        std::vector<std::string> zeilen;
    };
    const Fall FAELLE[] = {
        {"two line feeds give one empty line", "\n\n", {" "}},
        {"paragraphs", "eins\n\nzwei\n", {"eins", " ", "zwei"}},
        {"the widest line fits", passt + " c\n", {passt + " ", "c"}},
        {"one more before a line feed stays", eins + "\n", {eins}},
        {"the first measured character too many moves the word", zwei + "\n", {a80, std::string(k + 2, 'b')}},
        {"a long word is split after the character that made it too wide", lang,
         stuecke},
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

/* The text writer takes at most 999 characters per call: a line longer than
** that (a wide wrap width set by the caller) must still arrive whole. */
TEST_F(UserCommentPrint, LineLongerThanTheWritersLimitArrivesWhole)
{
    const std::string lang(2500, 'w');
    UCOM_MAXL = 1000000;
    Pop_RFont(4096);
    OLI_PRINTF_TEXT_Reset_State();
    Print_User_Comment_Paragraph_Text(f, (lang + "\nx").c_str());
    OLI_PRINTF_TEXT_End_Paragraph(f);
    Push_RFont();
    EXPECT_EQ(TextZeilen(Text()), (std::vector<std::string>{lang, "x"}));
}

/* ==================== View area ==================== */

using UserCommentShow = BasisTest;

TEST_F(UserCommentShow, EmptyLineAddsNoElementButAdvances)
{
    const int area = Prepare_Scrollable_View_Area();
    ASSERT_GE(area, 0);
    int y = 30;
    Show_User_Comment(area, 12, 400, &y, "eins\n\ndrei\n", 4096, 5, 17);
    EXPECT_EQ(y, 30 + 3 * 17);
    const auto el = SvaElemente(area);
    ASSERT_EQ(el.size(), 2u);
    EXPECT_STREQ(el[0]->text, "eins");
    EXPECT_EQ(el[0]->y1, 30);
    EXPECT_STREQ(el[1]->text, "drei");
    EXPECT_EQ(el[1]->y1, 30 + 2 * 17);
    for (const SCVIEW_ELEMENT *e : el) {
        EXPECT_EQ(e->type, SCVIEW_TEXT);
        EXPECT_EQ(e->x1, 12);
        EXPECT_EQ(e->font, 4096);
        EXPECT_EQ(e->colour, 5);
    }
    EXPECT_EQ(Get_RFont(), 4096);
}

TEST_F(UserCommentShow, WrapsAtTheWidthInTheFont)
{
    /* Font 0 has 8 pixels per character: 40 pixels hold 5. */
    const int area = Prepare_Scrollable_View_Area();
    int y = 0;
    Pop_RFont(4099);
    Show_User_Comment(area, 0, 40, &y, "ab cd efghijk", 0, 5, 10);
    EXPECT_EQ(Get_RFont(), 4099); /* the caller's font is back */
    Push_RFont();
    std::vector<std::string> t;
    for (const SCVIEW_ELEMENT *e : SvaElemente(area))
        t.push_back(e->text);
    EXPECT_EQ(t, (std::vector<std::string>{"ab cd ", "efghij", "k"}));
    EXPECT_EQ(y, 30);
    Show_User_Comment(area, 0, 40, nullptr, "x", 0, 5, 10); /* no position: nothing */
    EXPECT_EQ(SvaElemente(area).size(), 3u);
}

/* ==================== Edit sheet ==================== */

/* The sheet on the standard 1280 x 1024 screen: centred, 600 x 400; its view
** area lies 5 pixels inside below the title bar's 34 pixels. */
const int SX1 = 340, SY1 = 312, SX2 = 939, SY2 = 711;
const int AX1 = SX1 + 5, AY1 = SY1 + 34, AX2 = SX2 - 5;
const int VW = AX2 - AX1;
/* Action buttons (contents y 15, 36 pixels) and the text box (contents
** (5, 60) to (w - 5, h - 5)) on the screen. */
inline int KnopfX(int i) { return AX1 + VW - 120 + 40 * i + 18; }
const int KNOPF_Y = AY1 + 15 + 18;
const int BOX_X1 = AX1 + 5, BOX_Y1 = AY1 + 60;

class UserCommentEdit : public BasisTest {
protected:
    void SetUp() override
    {
        BasisTest::SetUp();
        ZAMScreenClear();
        ZAMSetBitmapFolder(VARO_SOURCE_DIR "/scview/bitmaps");
    }
    static char *Kommentar(const char *text) { return strdup(text); }
};

int s_blattX1, s_blattY1, s_blattX2, s_blattY2;
void blattMerken(void)
{
    ZAMSheetRect(&s_blattX1, &s_blattY1, &s_blattX2, &s_blattY2);
}

TEST_F(UserCommentEdit, SheetIsCentredAndLowScreensCutItsHeight)
{
    struct Fall {
        const char *name;
        int nx, ny;
        int x1, y1, x2, y2;
    };
    const Fall FAELLE[] = {
        {"standard screen", 1280, 1024, SX1, SY1, SX2, SY2},
        {"narrow screen: width - 50", 620, 1024, 310 - 285, 512 - 200, 310 - 285 + 569, 512 + 199},
        {"low screen: height - 50, width kept", 1280, 420, 340, 210 - 185, 939, 210 - 185 + 369},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        UCOMMENT_Reset_State();
        NPIXEL_X = f.nx;
        NPIXEL_Y = f.ny;
        s_blattX1 = s_blattY1 = s_blattX2 = s_blattY2 = -1;
        Set_CallSometimesFunc_to_PS(blattMerken);
        ZAMScriptMove(f.nx / 2, 5);
        char *c = Kommentar("x\n");
        EXPECT_EQ(Edit_User_Comment(c, "Anmerkung"), c);
        free(c);
        Set_CallSometimesFunc_to_PS(nullptr);
        EXPECT_EQ(s_blattX1, f.x1);
        EXPECT_EQ(s_blattY1, f.y1);
        EXPECT_EQ(s_blattX2, f.x2);
        EXPECT_EQ(s_blattY2, f.y2);
        EXPECT_EQ(ZAMSheetCount(), 0);
    }
}

TEST_F(UserCommentEdit, CancelReturnsTheSamePointerUnchanged)
{
    struct Fall {
        const char *name;
        void (*skript)();
    };
    const Fall FAELLE[] = {
        {"window closed", [] { ZAMScriptEvent(ZAM_EV_SCHLIESSEN, 0, 0, 0); }},
        {"Esc", [] { ZAMScriptKey(ZAM_KEY_ESC); }},
        {"no user any more", [] {}},
        {"cancel button after typing", [] {
             ZAMScriptClick(BOX_X1 + 30, BOX_Y1 + 12);
             ZAMScriptText("neu");
             ZAMScriptClick(KnopfX(0), KNOPF_Y);
         }},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        ZAMScriptClear();
        char *c = Kommentar("alt\n");
        f.skript();
        EXPECT_EQ(Edit_User_Comment(c, "Anmerkung"), c);
        EXPECT_STREQ(c, "alt\n");
        free(c);
        EXPECT_EQ(ZAMSheetCount(), 0);
        EXPECT_EQ(SvaElemente(0).size(), 0u); /* the area is free again */
    }
    /* A null comment stays null. */
    EXPECT_EQ(Edit_User_Comment(nullptr, "Anmerkung"), nullptr);
}

TEST_F(UserCommentEdit, ConfirmReturnsANewCopyEvenWhenUnchanged)
{
    char *c = Kommentar("alt\n");
    ZAMScriptClick(KnopfX(2), KNOPF_Y);
    char *neu = Edit_User_Comment(c, "Anmerkung");
    ASSERT_NE(neu, nullptr);
    EXPECT_NE(neu, c); /* c is freed (the sanitizer checks it) */
    EXPECT_STREQ(neu, "alt\n");
    free(neu);

    ZAMScriptClick(KnopfX(2), KNOPF_Y);
    neu = Edit_User_Comment(nullptr, "Anmerkung");
    ASSERT_NE(neu, nullptr);
    EXPECT_STREQ(neu, "\n");
    free(neu);
}

/* The press that ends typing in the box is the press on the confirm button:
** one click confirms. */
TEST_F(UserCommentEdit, ConfirmTakesOneClickWhileTheCursorIsInTheBox)
{
    char *c = Kommentar("alt\n");
    ZAMScriptClick(BOX_X1 + 30, BOX_Y1 + 12);
    ZAMScriptText("neu");
    ZAMScriptClick(KnopfX(2), KNOPF_Y);
    char *neu = Edit_User_Comment(c, "Anmerkung");
    ASSERT_NE(neu, nullptr);
    EXPECT_NE(neu, c);
    EXPECT_NE(strstr(neu, "neu"), nullptr) << neu;
    EXPECT_EQ(ZAMSheetCount(), 0);
    free(neu);
}

TEST_F(UserCommentEdit, HelpButtonOpensTheTopicAndTheSheetStays)
{
    char *c = Kommentar("alt\n");
    ZAMScriptClick(KnopfX(1), KNOPF_Y);
    ZAMScriptClick(KnopfX(0), KNOPF_Y);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Edit_User_Comment(c, "Anmerkung"), c);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Helpview: USER_COMMENT"), std::string::npos);
    free(c);
}


/* A new user's session: two paragraphs typed, a special character from the
** box menu, a word marked with the mouse, cut and pasted elsewhere,
** confirmed; the print list then holds the logo block and the wrapped
** lines. A second run that is cancelled gives the comment back unchanged. */
TEST_F(UserCommentEdit, NewUserWritesConfirmsAndCancelsASecondRun)
{
    const char *P1 = "Der Grundwasserspiegel liegt deutlich nach dem Bodengutachten unter der Sohle.";
    const char *P2 = "Bitte die Drainage hinter der Wand vor dem Verf\x81llen pr\x81" "fen; der Kies ist mit "
                     "einem Reibungswinkel von 35";
    /* x of the boundary before character i of the box's first line. */
    std::string zeile = P1;
    auto vor = [&zeile](int i) { return BOX_X1 + 9 + ZAMTextWidth(4099, zeile.c_str(), i); };
    const int zeile0 = BOX_Y1 + 12;

    ZAMScriptClick(BOX_X1 + 30, zeile0);
    ZAMScriptText(P1);
    ZAMScriptText("\r\r");
    ZAMScriptText(P2);
    /* Right button, the menu's only entry, the degree sign of the chooser
    ** (its 19th character: row 2, column 9 of cells 18 pixels wide). */
    const int mx = BOX_X1 + 300, my = BOX_Y1 + 100;
    ZAMScriptEvent(ZAM_EV_DRUECKEN, mx, my, 2);
    ZAMScriptEvent(ZAM_EV_LOSLASSEN, mx, my, 2);
    ZAMScriptClick(mx + 20, my + 10);
    ZAMScriptClick(NPIXEL_X / 2 - 90 + 2 + 8 * 18 + 9, NPIXEL_Y / 2 - 40 + 2 + 18 + 9);
    ZAMScriptText(" angesetzt.");
    /* "deutlich " (characters 29 to 37) marked, cut, and pasted before
    ** "unter" (then character 53). */
    ZAMScriptDrag(vor(29), zeile0, vor(38), zeile0);
    ZAMScriptKey(ZAM_KEY_CTRL_X);
    zeile = "Der Grundwasserspiegel liegt nach dem Bodengutachten unter der Sohle.";
    ZAMScriptClick(vor(53), zeile0);
    ZAMScriptKey(ZAM_KEY_CTRL_V);
    /* A click beside the box ends the editing, the next one confirms. */
    ZAMScriptClick(AX1 + 200, AY1 + 30);
    ZAMScriptClick(KnopfX(2), KNOPF_Y);

    char *c = Edit_User_Comment(nullptr, "Anmerkung zum Bauteil");
    ASSERT_NE(c, nullptr);
    const std::string erwartet = "Der Grundwasserspiegel liegt nach dem Bodengutachten deutlich unter der Sohle.\n"
                                 "\n"
                                 "Bitte die Drainage hinter der Wand vor dem Verf\x81llen pr\x81"
                                 "fen; der Kies ist mit einem Reibungswinkel von 35\xF8 angesetzt.\n";
    EXPECT_EQ(std::string(c), erwartet);
    EXPECT_EQ(ZAMScriptPending(), 0);
    EXPECT_EQ(ZAMSheetCount(), 0);

    /* The print list: the logo block, then the text beside it; each
    ** paragraph fits the 600 pixels of font 4096. */
    char *puffer = nullptr;
    size_t laenge = 0;
    FILE *f = open_memstream(&puffer, &laenge);
    ZAMInitStdioFct();
    Print_User_Comment(f, c);
    fclose(f);
    const std::string oli(puffer, laenge);
    free(puffer);
    EXPECT_NE(oli.find("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n-1\n"),
              std::string::npos);
    EXPECT_EQ(TextZeilen(oli),
              (std::vector<std::string>{
                  "Der Grundwasserspiegel liegt nach dem Bodengutachten deutlich unter der Sohle.",
                  " ",
                  "Bitte die Drainage hinter der Wand vor dem Verf\x81llen pr\x81" "fen; der Kies ist mit einem "
                  "Reibungswinkel von 35\xF8 angesetzt."}));

    /* Second run: typed into, then cancelled with one click from the box. */
    ZAMScriptClick(BOX_X1 + 30, zeile0);
    ZAMScriptText("Entwurf");
    ZAMScriptClick(KnopfX(0), KNOPF_Y);
    EXPECT_EQ(Edit_User_Comment(c, "Anmerkung zum Bauteil"), c);
    EXPECT_EQ(std::string(c), erwartet);
    EXPECT_EQ(ZAMScriptPending(), 0);
    free(c);
}

} // namespace
