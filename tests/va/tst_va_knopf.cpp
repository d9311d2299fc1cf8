/* tst_va_knopf.cpp -- picture and action buttons, roll-over registration,
** pop-up comments and the watcher that shows them on the scripted screen.
*/
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rivivizave_skript.h"
#include "temp_ordner.h"
#include "va_fixture.h"
#include "va_knopf.h"
#include "va_text.h"

namespace {

using VaKnopf = VaTest;

TEST_F(VaKnopf, PictureButtonRectangleByAlignment)
{
    struct Fall {
        const char *name;
        int valign, halign;
        int x1, y1;
    };
    // The picture is 30 wide and 20 high, and its position is truncated to (100, 50). Left-top
    // alignment keeps that position, centre alignment moves it by half the size to (85, 40), and
    // right-bottom alignment moves it by the full size to (70, 30).
    const Fall FAELLE[] = {
        {"rechts unten", 2, 1, 70, 30},
        {"Mitte", 4, 4, 85, 40},
        {"links oben", 0, 0, 100, 50},
    };
    int ziel = 0;
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        Clear_Scrollable_View_Area(area);
        VAAddBildButton(area, 100.7, 50.9, 20, 30, f.valign, f.halign, "a.bmp", "i.bmp", 15, 4, &ziel,
                        nullptr);
        auto b = Typ(SCVIEW_PICTURE);
        auto s = Typ(SCVIEW_SELAREA);
        ASSERT_EQ(b.size(), 1u);
        ASSERT_EQ(s.size(), 1u);
        EXPECT_STREQ(b[0]->text, "a.bmp");
        EXPECT_EQ(b[0]->x1, f.x1);
        EXPECT_EQ(b[0]->y1, f.y1);
        // The selection area covers the same rectangle, from (x1, y1) to (x1 + 30, y1 + 20).
        EXPECT_EQ(s[0]->x2, f.x1 + 30);
        EXPECT_EQ(s[0]->y2, f.y1 + 20);
        EXPECT_EQ(s[0]->aux, 18);
        EXPECT_EQ(s[0]->selvalue, 4);
        // The left and bottom edges go to XL_COM and YU_COM. The roll-over tests below show these
        // as the comment anchor: xl 10 and yu 40 for a button at y 20 that is 20 high.
        EXPECT_EQ(XL_COM, f.x1);
        EXPECT_EQ(YU_COM, f.y1 + 20);
    }
    /* Inactive: only the inactive picture, or nothing without one. */
    int aus = 0;
    Clear_Scrollable_View_Area(area);
    VAAddBildButton(area, 0, 0, 20, 30, 0, 0, "a.bmp", "i.bmp", 15, 4, &ziel, &aus);
    VAAddBildButton(area, 0, 0, 20, 30, 0, 0, "a.bmp", nullptr, 15, 4, &ziel, &aus);
    auto el = SvaElemente(area);
    // The call with an inactive picture adds only that picture, and the call without one adds
    // nothing; ACTIVE_COM is left at 0.
    ASSERT_EQ(el.size(), 1u);
    EXPECT_STREQ(el[0]->text, "i.bmp");
    EXPECT_EQ(ACTIVE_COM, 0);
}

TEST_F(VaKnopf, StateButtonsShowThePictureOfTheirState)
{
    int wahl = 2, an = 1, aus = 0, wert = 1;
    // Value 2 equals wahl, so the first button shows its selected active picture, w1. Value 3 does
    // not match and its activity is 0, giving wi0. The log button, with wert 1 and active, shows
    // l1.
    VAAddAltBildButton(area, 10, 30, 2, &wahl, "w1", "w0", "wi1", "wi0", &an);
    VAAddAltBildButton(area, 10, 50, 3, &wahl, "w1", "w0", "wi1", "wi0", &aus);
    VAAddLogBildButton(area, 10, 70, &wert, "l1", "l0", "li1", "li0", &an);
    auto b = Typ(SCVIEW_PICTURE);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_STREQ(b[0]->text, "w1");
    EXPECT_STREQ(b[1]->text, "wi0");
    EXPECT_STREQ(b[2]->text, "l1");
    EXPECT_EQ(b[0]->x1, 10);
    // Given the position (10, 30), the picture spans (10, 20) to (22, 32).
    EXPECT_EQ(b[0]->y1, 20);
    EXPECT_EQ(b[0]->x2, 22);
    EXPECT_EQ(b[0]->y2, 32);
    auto a = Typ(SCVIEW_ABUT);
    ASSERT_EQ(a.size(), 2u);
    // Each state button also adds a select entry, inactive ones included, carrying its own value
    // in aux and a pointer to wahl; only the log button adds an SCVIEW_LBUT.
    EXPECT_EQ(a[0]->x1, 30);
    EXPECT_EQ(a[0]->aux, 2);
    EXPECT_EQ(a[0]->value, &wahl);
    EXPECT_EQ(Typ(SCVIEW_LBUT).size(), 1u);
}

TEST_F(VaKnopf, ActionButtons)
{
    int ziel = 0, an = 1, aus = 0;
    // Widths are measured with ZAMTextWidth in font 4096 over the exact character counts the
    // buttons use, so the expected returns follow the same metric.
    const int LOESCHEN = ZAMTextWidth(4096, ".... alle Lastkollektive l\x94schen", 32);
    const int IMPORT = ZAMTextWidth(4096, "Lastkollektive importieren aus Datei ...", 40);
    /* ".... alle Lastkollektive loeschen": 32 characters */
    EXPECT_EQ(VA_ButtonTabelleLoeschen(10, 20, "Tabellen l\x94schen", 5, &ziel, &an), LOESCHEN + 3);
    /* "Lastkollektive importieren aus Datei ...": 40 characters */
    EXPECT_EQ(VA_ButtonSchnittgroessenimportDatei(10, 80, nullptr, 6, &ziel, &aus), IMPORT + 3 + 54);
    EXPECT_EQ(VA_ButtonDateiFinden(300, 10, 7, &ziel, &an), 38);
    auto k = Typ(SCVIEW_ACTIONBUTTON);
    ASSERT_EQ(k.size(), 3u);
    // The delete button is 51 by 36 and keeps the font 5 and the caption it was given.
    EXPECT_EQ(k[0]->x2 - k[0]->x1, 51);
    EXPECT_EQ(k[0]->y2 - k[0]->y1, 36);
    EXPECT_EQ(k[0]->aux, 36);
    EXPECT_EQ(k[0]->font, 5);
    EXPECT_STREQ(k[0]->text2, "Tabellen l\x94schen");
    // IMPORT + 3 + 54 is the span from x to the button's right edge: x1 = 10 + IMPORT + 3 + 3,
    // plus the 51-wide button.
    EXPECT_EQ(k[1]->x1, 10 + IMPORT + 3 + 3);
    EXPECT_EQ(k[1]->y1, 64);
    EXPECT_EQ(k[1]->aux, 76);
    // Called with aus, the import button stays inactive.
    EXPECT_EQ(*k[1]->activity, 0);
    EXPECT_STREQ(k[1]->text2, "Werte aus ASCII-Datei\nimportieren");
    EXPECT_EQ(k[2]->aux, 250);
    auto t = Typ(SCVIEW_TEXT);
    ASSERT_EQ(t.size(), 2u);
    // The delete label starts at 61, directly right of the 51-wide button placed at 10.
    EXPECT_EQ(t[0]->x1, 61);
    EXPECT_EQ(t[0]->y1, 32);
    EXPECT_STREQ(t[1]->text, "Lastkollektive importieren aus Datei ...");
    // The label of the inactive import button is grey.
    EXPECT_EQ(t[1]->colour, Grau());
}

/* The internal-force import button is offered only while the host's
** selection tool lies in the program folder, whatever the caller's activity. */
TEST_F(VaKnopf, InternalForceImportButtonFollowsTheTool)
{
    TempOrdner exec;
    // An empty file is enough; the cases switch only whether EXEC names its folder.
    ASSERT_TRUE(DateiSchreiben(exec.datei("Quarnix.exe"), ""));
    struct Fall {
        const char *name;
        bool werkzeug;
        int aktiv;
        int erwartet;   /* activity of button and texts */
    } const FAELLE[] = {
        {"Werkzeug da, aktiv", true, 1, 1},
        {"Werkzeug da, Aufrufer inaktiv", true, 0, 0},
        {"kein Programmordner", false, 1, 0},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        // Overwrite is 1, so the value from an earlier case is replaced.
        if (f.werkzeug)
            setenv("EXEC", exec.pfad().c_str(), 1);
        else
            unsetenv("EXEC");
        Clear_Scrollable_View_Area(area);
        int ziel = 0, aktiv = f.aktiv;
        /* The two texts' widths W1 and W2 (3 more than their pixels), the
        ** logo's 21 between them: e = x + W1 + 21 + W2. */
        const int W1 = ZAMTextWidth(4096, "Lagergr\x94\xe1" "en importieren aus ", 28) + 3;
        const int W2 = ZAMTextWidth(4096, "Programmen ...", 14) + 3;
        // The return is the span to the button's right edge: W1 + 21 + W2, then a gap of 3, then
        // the 51-wide button.
        EXPECT_EQ(VA_ButtonSchnittgroessenimportZEZE(10, 80, nullptr, 9, &ziel, &aktiv), W1 + 21 + W2 + 54);
        auto k = Typ(SCVIEW_ACTIONBUTTON);
        ASSERT_EQ(k.size(), 1u);
        EXPECT_EQ(k[0]->x1, 10 + W1 + 21 + W2 + 3);
        EXPECT_EQ(k[0]->y1, 57);
        EXPECT_EQ(k[0]->x2 - k[0]->x1, 51);
        EXPECT_EQ(k[0]->y2 - k[0]->y1, 33);
        EXPECT_EQ(k[0]->aux, 0);
        // The button's activity is 1 only when the tool is present and the caller is active.
        EXPECT_EQ(*k[0]->activity, f.erwartet);
        EXPECT_STREQ(k[0]->text2, "Werte aus ZAM-Bauteil\nimportieren");
        auto t = Typ(SCVIEW_TEXT);
        auto b = Typ(SCVIEW_PICTURE);
        ASSERT_FALSE(t.empty());
        EXPECT_STREQ(t[0]->text, "Lagergr\x94\xe1" "en importieren aus ");
        // With the tool, a logo picture 55 wide stands at 10 + W1; without it, a grey text takes
        // that place and no picture is added.
        if (f.erwartet) {
            ASSERT_EQ(b.size(), 1u);
            EXPECT_STREQ(b[0]->text, "QuarnixNOVX.bmp");
            EXPECT_EQ(b[0]->x1, 10 + W1);
            EXPECT_EQ(b[0]->y1, 68);
            EXPECT_EQ(b[0]->x2, 10 + W1 + 55);
            ASSERT_EQ(t.size(), 2u);
        } else {
            EXPECT_TRUE(b.empty());
            ASSERT_EQ(t.size(), 3u);
            EXPECT_STREQ(t[1]->text, "NOVX-");
            EXPECT_EQ(t[1]->x1, 10 + W1);
            EXPECT_EQ(t[1]->colour, Grau());
        }
        // The last text always starts 21 after the end of the first.
        EXPECT_STREQ(t.back()->text, "Programmen ...");
        EXPECT_EQ(t.back()->x1, 10 + W1 + 21);
    }
    // Unset at the end so that later tests do not see a folder that is removed along with exec.
    unsetenv("EXEC");
}

TEST_F(VaKnopf, RegistrationSwitchesTheWatcher)
{
    int dx = 0, dy = 0;
    // Ending with no entry leaves the count at 0 and the watcher off.
    VA_RollOverEnd();   /* no entry: stays at 0 */
    EXPECT_EQ(NAREA, 0);
    EXPECT_EQ(ROLLOVER_AKITV, 0);
    // Starts one more entry than VA_NAREAINFO: the count stops at that capacity, and the watcher
    // is on.
    for (int i = 0; i < VA_NAREAINFO + 1; i++)
        VA_RollOverStart(1, area, 0, 0, 10, 10, &dx, &dy);
    EXPECT_EQ(NAREA, VA_NAREAINFO);
    EXPECT_EQ(ROLLOVER_AKITV, 1);
    for (int i = 0; i < VA_NAREAINFO; i++)
        VA_RollOverEnd();
    EXPECT_EQ(NAREA, 0);
    EXPECT_EQ(ROLLOVER_AKITV, 0);
}

/* A sheet with an escape area over a view area taking part in roll-over
** effects, its page current. */
class VaRollOver : public VaTest {
protected:
    // Handle of the escape area, passed to VA_RollOverStart and later to Change_Activity_PS.
    int esc = 0;
    // The watcher receives pointers to dx and dy, so values a test sets later still move the
    // highlight.
    int dx = 0, dy = 0;
    // The screen in its unhovered state, compared after every move away.
    std::vector<unsigned int> leer;

    void SetUp() override
    {
        VaTest::SetUp();
        ZAMScreenClear();
        Define_Prop_Sheet(100, 100, 700, 500, 1, 0, "", 100, 1);
        Free_Scrollable_View_Area(area);
        // A view area at (150, 150) under the same escape rectangle: the area point (60, 70) is
        // the screen point (210, 220).
        area = Add_Scrollable_View_Area(150, 150, 650, 450, 0, 0);
        esc = Add_Escape_Area_to_PS(150, 150, 650, 450, 1, 2000);
        VA_RollOverStart(esc, area, 150, 150, 650, 450, &dx, &dy);
        VA_Area(area);
        /* Something on the screen that the box covers. */
        for (int i = 0; i < 40; i++) {
            // Lines in changing colours, so that any pixel the box leaves behind makes the screen
            // differ from leer.
            pxFgc(16 + (i * 7) % 200);
            pxLine(120 + i * 5, 120, 400 + i * 3, 480);
        }
        leer = Bild();
    }

    static std::vector<unsigned int> Bild()
    {
        std::vector<unsigned int> b((size_t)NPIXEL_X * (size_t)NPIXEL_Y);
        ZAMScreenCopy(b.data());
        return b;
    }

    /* The mouse moves to (x, y) on the screen. */
    static void Maus(int x, int y)
    {
        ZAMScriptMove(x, y);
        // Get_Mouse_Event delivers the scripted move, and that is when the watcher runs.
        Get_Mouse_Event();
    }
};

TEST_F(VaRollOver, CommentLinesAreSplitAndCut)
{
    int an = 1, aus = 0, ziel = 0;
    std::string lang(150, 'x');
    struct Fall {
        const char *name;
        std::string text;
        int zeilen;
        std::vector<size_t> laengen;
    };
    // At most five lines of at most 99 characters each are kept: seven lines lose the last two,
    // and 150 characters wrap into 99 and 51.
    const Fall FAELLE[] = {
        {"sieben Zeilen", "1\n2\n3\n4\n5\n6\n7", 5, {1, 1, 1, 1, 1}},
        {"150 Zeichen", lang, 2, {99, 51}},
        {"eine Zeile", "abc", 1, {3}},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        VA_Area(area);
        VAAddBildButton(area, 10, 20, 20, 40, 0, 0, nullptr, nullptr, 15, 1, &ziel, &an);
        VA_RollOverAddComment(f.text.c_str(), 1, 0);
        ASSERT_EQ(NCOM, 1);
        EXPECT_EQ(COM[0].nzeilen, f.zeilen);
        for (int i = 0; i < f.zeilen; i++)
            EXPECT_EQ(strlen(COM[0].zeile[i]), f.laengen[(size_t)i]);
        // 12 pixels per line plus 6, so five lines give 66.
        EXPECT_EQ(COM[0].hoehe, f.zeilen * 12 + 6);
        // The width follows the first line only: its characters in font 4096, plus 3 and 6.
        EXPECT_EQ(COM[0].breite, ZAMTextWidth(4096, f.text.c_str(), (int)f.laengen[0]) + 3 + 6);
        // The anchor is the lower left corner of the last button added, (10, 20 + 20).
        EXPECT_EQ(COM[0].xl, 10);
        EXPECT_EQ(COM[0].yu, 40);
        EXPECT_EQ(COM[0].esc, esc);
    }
    /* A comment for an inactive target is not registered. */
    VA_Area(area);
    VAAddBildButton(area, 10, 20, 20, 40, 0, 0, nullptr, nullptr, 15, 1, &ziel, &aus);
    VA_RollOverAddComment("nichts", 1, 0);
    EXPECT_EQ(NCOM, 0);
    /* Nor without the watcher. */
    VA_RollOverEnd();
    VAAddBildButton(area, 10, 20, 20, 40, 0, 0, nullptr, nullptr, 15, 1, &ziel, &an);
    VA_RollOverAddComment("nichts", 1, 0);
    EXPECT_EQ(NCOM, 0);
}

TEST_F(VaRollOver, RollOverButtonWithoutPictureRegistersNoEntry)
{
    int an = 1, ziel = 0;
    // With no roll-over picture the button is still drawn, with its picture and selection area,
    // but the call returns null and adds no entry.
    EXPECT_EQ(VA_RollOverBildButton(area, 10, 10, 20, 20, 0, 0, "n.bmp", "i.bmp", nullptr, "iro.bmp", 15,
                                    1, &ziel, &an),
              nullptr);
    EXPECT_EQ(N_RO_BUT, 0);
    EXPECT_EQ(Typ(SCVIEW_PICTURE).size(), 1u);
    EXPECT_EQ(Typ(SCVIEW_SELAREA).size(), 1u);
    EXPECT_STREQ(VA_RollOverBildButton(area, 40, 10, 20, 20, 0, 0, "n.bmp", "i.bmp", "ro.bmp", "iro.bmp",
                                       15, 1, &ziel, &an),
                 "ro.bmp");
    // With a roll-over picture, its name is returned and the entry records the normal picture.
    EXPECT_EQ(N_RO_BUT, 1);
    EXPECT_STREQ(VA_RO_BUT[0].bild, "n.bmp");
    /* Without the watcher nothing is added. */
    VA_RollOverEnd();
    VA_RollOverBildButton(area, 40, 10, 20, 20, 0, 0, "n.bmp", "i.bmp", "ro.bmp", "iro.bmp", 15, 1, &ziel,
                          &an);
    // The count stays at 2: the third call adds no picture either.
    EXPECT_EQ(Typ(SCVIEW_PICTURE).size(), 2u);
}

TEST_F(VaRollOver, TextButtonLayout)
{
    int an = 1, aus = 0, ziel = 0;
    /* w = 59; centred: x1 = 200 - 29; caption "Weiter" 48 px in font 0 */
    VA_RollOverTextButtonCol(area, 200, 100, 60, 4, 4, 12, 9, 0, "Weiter", 3, &ziel, &an);
    // w = 59 centred on 200: the button runs from 200 - 29 = 171 to 230, and the four frame lines
    // take colour 9.
    auto l = Typ(SCVIEW_LINE);
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0]->x1, 171);
    EXPECT_EQ(l[0]->y1, 91);
    EXPECT_EQ(l[0]->x2, 230);
    EXPECT_EQ(l[0]->colour, 9);
    auto t = Typ(SCVIEW_TEXT);
    ASSERT_EQ(t.size(), 1u);
    // The caption's width of 48 + 3 = 51 is centred in 59 pixels: 171 + 4 = 175.
    EXPECT_EQ(t[0]->x1, 171 + (59 - 51) / 2);
    EXPECT_EQ(t[0]->y1, 105);
    EXPECT_EQ(t[0]->font, 0);
    EXPECT_EQ(t[0]->x2, 1);   /* bold while active */
    EXPECT_EQ(Typ(SCVIEW_SELAREA).size(), 1u);
    ASSERT_EQ(N_RO_BUT, 1);
    // The roll-over rectangle ends one pixel inside the frame, at 229.
    EXPECT_EQ(VA_RO_BUT[0].x2, 229);
    EXPECT_EQ(VA_RO_BUT[0].y2, 109);
    Clear_Scrollable_View_Area(area);
    // Inactive: a background picture instead of the frame, no selection area and a grey caption,
    // yet a roll-over entry is still added with the inactive roll-over picture.
    VA_RollOverTextButton(area, 10, 100, 60, 2, 0, "Weiter", 3, &ziel, &aus);
    auto b = Typ(SCVIEW_PICTURE);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_STREQ(b[0]->text, "TextButtonBgInaktive.bmp");
    EXPECT_EQ(b[0]->y1, 82);
    EXPECT_EQ(Typ(SCVIEW_SELAREA).size(), 0u);
    EXPECT_EQ(Typ(SCVIEW_TEXT)[0]->colour, Grau());
    EXPECT_STREQ(VA_RO_BUT[1].robild, "TextButtonBgInaktive_ro.bmp");
}

TEST_F(VaRollOver, CommentBoxComesAndTheScreenIsRestoredByteForByte)
{
    int an = 1, ziel = 0;
    // The field lies at area (40, 60) and is 80 wide and 20 high; its centre x is 80.
    VAAddBildButton(area, 40, 60, 20, 80, 0, 0, nullptr, nullptr, 15, 1, &ziel, &an);
    VA_RollOverAddComment("Erste Zeile\nzweite", 1, 0);
    VAAddBildButton(area, 300, 60, 20, 80, 0, 0, nullptr, nullptr, 15, 2, &ziel, &an);
    VA_RollOverAddComment("links oben", 0, 3);
    /* Over the first field: area (60, 70) is screen (210, 220). */
    Maus(210, 220);
    EXPECT_NE(Bild(), leer);
    /* left = centre 80 + 150, top = 5 below the field's bottom 80 + 150 */
    EXPECT_EQ(ZAMScreenColor(232, 240), WHITE_CI);
    const ZAM_TEXT_SATZ *t = ZAMScreenTextAt(233, 247, 233, 247);
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->text, "Erste Zeile");
    // The second comment line is 12 pixels lower.
    EXPECT_NE(ZAMScreenTextAt(233, 259, 233, 259), nullptr);
    /* Still over it: nothing changes; away: the screen as before. */
    Maus(215, 222);
    // Moving away must bring back every pixel of leer.
    Maus(600, 420);
    EXPECT_EQ(Bild(), leer);
    /* The second opens above, ending at the field's centre. */
    Maus(470, 220);
    int breite = ZAMTextWidth(4096, "links oben", 10) + 3 + 6;
    // The box ends at the second field's centre, 340 + 150 = 490, and 5 above its top at 210; a
    // pixel 2 inside the box's lower left corner is white.
    EXPECT_EQ(ZAMScreenColor(490 - breite + 2, 210 - 5 - 2), WHITE_CI);
    Maus(10, 10);
    EXPECT_EQ(Bild(), leer);
    /* Nothing while the sheet's escape area is not the shown one. */
    Change_Activity_PS(esc, 0);
    // leer is taken again after the activity change, so that only the hover is compared.
    leer = Bild();
    Maus(210, 220);
    EXPECT_EQ(Bild(), leer);
}

TEST_F(VaRollOver, HighlightFollowsTheSheetDisplacementAndRestores)
{
    int an = 1, ziel = 0;
    VA_RollOverTextButtonCol(area, 100, 100, 60, 0, 0, 12, 9, 0, "Weiter", 3, &ziel, &an);
    // Set after VA_RollOverStart; the watcher reads them through its pointers.
    dx = 7;
    dy = -3;
    leer = Bild();
    /* The button lies at area (100..158, 100..118): screen + 150 + displacement. */
    Maus(100 + 150 + 7 + 10, 100 + 150 - 3 + 9);
    // The mouse went to area point + 150 + displacement: 100 + 150 + 7 + 10 = 267 and 100 + 150 -
    // 3 + 9 = 256.
    const ZAM_TEXT_SATZ *t = ZAMScreenTextAt(250, 240, 320, 270);
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->text, "Weiter");
    EXPECT_EQ(t->farbe, 12);
    // The highlighted caption is redrawn in colour 12 on the shifted row 100 + 14 + 150 - 3 = 261.
    EXPECT_EQ(t->y, 100 + 14 + 150 - 3);
    Maus(640, 440);
    EXPECT_EQ(Bild(), leer);
    /* Switched off, the host no longer calls the watcher. */
    VA_RollOverSwitch(0);
    Maus(100 + 150 + 7 + 10, 100 + 150 - 3 + 9);
    EXPECT_EQ(Bild(), leer);
}

} // namespace
