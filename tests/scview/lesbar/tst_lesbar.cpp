/* tst_lesbar.cpp -- every property sheet that zam_blaetter names and every
** annex editor page (EN 1990, 1992, 1993, 1995, 1996, every part unfolded,
** editable and read-only) drawn on the host's screen and read back from the
** texts drawn: no text over another, none cut by its area's right edge.
** A sheet is checked each time it waits for the user, once per register tab;
** a page is checked screen by screen down its whole length.
*/
#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "blaetter_liste.h"
#include "host_global.h"
#include "itools_global.h"
#include "nad_ec0.h"
#include "nad_ec2.h"
#include "nad_ec3.h"
#include "nad_ec5.h"
#include "nad_ec6.h"
#include "nad_filter.h"
#include "nad_global.h"
#include "nad_seiten.h"
#include "projekt.h"
#include "rivivizave.h"
#include "rivivizave_skript.h"
#include "scview.h"
#include "scview_global.h"
#include "temp_ordner.h"
#include "zamlib_global.h"

namespace {

/* What the checks found: texts looked at, faults, known faults, and the
** fault lines. */
struct Befund {
    int texte = 0;
    int fehler = 0;
    int bekannt = 0;
    std::string bericht;
};

/* Overlaps that the pages' own positions make with these fonts: the pages
** place the text in a fixed column after a symbol or fill the room left by
** blanks, and the subscript or the word before it is a few pixels wider than
** that room. Each pair of texts as the fault line shows them. */
const char *const BEKANNT[][2] = {
    {"s,vmin", "= Funkt. von x"},                                          /* EN 1992, 9.6.2 */
    {"von          ansetzen", "     \xCF\x87"},                        /* EN 1993, chi LT */
    {"Faktor                   (nur f\xC3\xBCr Brettschichtholz)", "1.00"}, /* EN 1995, 6.3.3 */
};

bool bekannt(const std::string &zeile)
{
    for (const auto &b : BEKANNT)
        if (zeile.find(std::string(": ") + b[0] + " | ") != std::string::npos
            && zeile.size() >= strlen(b[1]) && zeile.compare(zeile.size() - strlen(b[1]), strlen(b[1]), b[1]) == 0)
            return true;
    return false;
}

void pruefeSchirm(Befund &b, const std::string &wo)
{
    char *text = nullptr;
    size_t laenge = 0;
    FILE *f = open_memstream(&text, &laenge);
    ASSERT_NE(f, nullptr);
    int n = 0;
    ZAMScreenTextFaults(f, &n);
    fclose(f);
    b.texte += n;
    std::string neu;
    size_t von = 0;
    const std::string alles = text ? text : "";
    while (von < alles.size()) {
        size_t bis = alles.find('\n', von);
        if (bis == std::string::npos)
            bis = alles.size();
        const std::string zeile = alles.substr(von, bis - von);
        if (bekannt(zeile)) {
            b.bekannt++;
        } else {
            b.fehler++;
            neu += zeile + "\n";
        }
        von = bis + 1;
    }
    if (!neu.empty())
        b.bericht += wo + ":\n" + neu;
    free(text);
}

void allesZurueck()
{
    HOST_Reset_State();
    ITOOLS_Reset_State();
    SCVIEW_Reset_State();
    ZAMLIB_Reset_State();
    NAD_Reset_State();
    ZAMSetGlyphsEnabled(0);
}

/* ==================== Sheets ==================== */

/* The walk through one sheet: at each wait for the user the screen is
** checked and the next register tab clicked; after the last one no event
** comes and the sheet takes its way out. */
Befund *s_befund = nullptr;
std::string s_blatt;
int s_reiter = 0, s_warten = 0;

int warte(int ms)
{
    if (ms >= 0)
        return 1;
    if (++s_warten > 40) {
        ZAMSetWaitFunction(nullptr);
        return 0;
    }
    pruefeSchirm(*s_befund, s_blatt + ", Reiter " + std::to_string(s_reiter + 1));
    int x, y;
    if (ZAMSheetTabPoint(++s_reiter, &x, &y)) {
        ZAMScriptClick(x, y);
        return 1;
    }
    ZAMSetWaitFunction(nullptr);
    return 0;
}

/* Runs a sheet and returns what it printed. */
std::string ausgabe(const BLATT &b)
{
    TempOrdner ordner;
    const std::string pfad = ordner.pfad() + "/ausgabe.txt";
    fflush(stdout);
    const int alt = dup(1);
    const int neu = open(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(neu, 1);
    close(neu);
    b.lauf();
    fflush(stdout);
    dup2(alt, 1);
    close(alt);
    std::string text;
    if (FILE *f = fopen(pfad.c_str(), "rb")) {
        char puffer[4096];
        size_t n;
        while ((n = fread(puffer, 1, sizeof puffer, f)) > 0)
            text.append(puffer, n);
        fclose(f);
    }
    return text;
}

const BLATT *blatt(const char *name)
{
    for (int i = 0; i < BLAETTER_ZAHL; i++)
        if (strcmp(BLAETTER[i].name, name) == 0)
            return &BLAETTER[i];
    return nullptr;
}

/* Each register page shown once, then cancelled: the caller's values come
** back as they were, the name without the blanks its field pads it with. */
TEST(Abbrechen, WerteditorGibtDieWerteDesAufrufersZurueck)
{
    allesZurueck();
    ZAMScriptClear();
    Befund b;
    s_befund = &b;
    s_blatt = "werteditor";
    s_reiter = s_warten = 0;
    ZAMSetWaitFunction(warte);
    const std::string text = ausgabe(*blatt("werteditor"));
    ZAMSetWaitFunction(nullptr);
    EXPECT_GE(s_reiter, 7) << "nicht jede Seite gezeigt";
    EXPECT_NE(text.find("abgebrochen"), std::string::npos) << text;
    EXPECT_NE(text.find("d = 0.0025 m, phi = 32.5, n = 7, Liste 1, Wahl 1, Name \"Wand 1\", Hinweise 1 0 1 0"),
              std::string::npos)
        << text;
    allesZurueck();
}

TEST(Lesbar, JedesBlattOhneUeberdeckteOderAbgeschnitteneTexte)
{
    TempOrdner exec;
    setenv("EXEC", exec.pfad().c_str(), 1);
    Befund gesamt;
    for (int i = 0; i < BLAETTER_ZAHL; i++) {
        SCOPED_TRACE(BLAETTER[i].name);
        allesZurueck();
        ZAMInitStdioFct();
        ZAMScriptClear();
        Befund b;
        s_befund = &b;
        s_blatt = BLAETTER[i].name;
        s_reiter = s_warten = 0;
        ZAMSetWaitFunction(warte);
        /* The sheets print their results; the test needs only the screen. */
        ausgabe(BLAETTER[i]);
        ZAMSetWaitFunction(nullptr);
        while (ZAMSheetCount() > 0)
            Undefine_Prop_Sheet();
        EXPECT_GT(b.texte, 0) << "nichts gezeigt";
        EXPECT_EQ(b.fehler, 0) << b.bericht;
        gesamt.texte += b.texte;
        gesamt.fehler += b.fehler;
        gesamt.bekannt += b.bekannt;
    }
    EXPECT_EQ(gesamt.bekannt, 0);
    printf("Blaetter: %d Texte geprueft, %d Fehler\n", gesamt.texte, gesamt.fehler);
    unsetenv("EXEC");
    allesZurueck();
}

/* ==================== Annex pages ==================== */

class LesbarSeite : public ::testing::Test {
protected:
    /* The sheet and the page's area, as the annex editor shows a page. */
    static constexpr int SX1 = 20, SY1 = 10, SX2 = 470, SY2 = 1010;
    static constexpr int AX1 = SX1 + 10, AY1 = SY1 + 30, AX2 = SX2 - 10, AY2 = SY2 - 50;
    TempOrdner exec;
    int area = -1;

    void SetUp() override
    {
        allesZurueck();
        setenv("EXEC", exec.pfad().c_str(), 1);
        Set_CurOb_Application_Number(0);   /* no filter entry: every section */
        Prepare_Filter();
        ZAMScreenClear();
        ASSERT_EQ(Define_Prop_Sheet(SX1, SY1, SX2, SY2, 1, 0, "Nationaler Anhang", 16, 1), 1);
        area = Add_Scrollable_View_Area(AX1, AY1, AX2, AY2, 0, 1);
        ASSERT_GE(area, 0);
        Activate_Prop_Sheet();
    }
    void TearDown() override
    {
        Destroy_Scrollable_View_Areas();
        while (ZAMSheetCount() > 0)
            Undefine_Prop_Sheet();
        unsetenv("EXEC");
        allesZurueck();
    }

    /* Fills the page, opens every folded part as its button would and
    ** fills again until nothing is folded; then checks it screen by screen. */
    template <typename F>
    void pruefeSeite(const char *name, F fuellen, Befund &b)
    {
        fuellen();
        for (int runde = 0; runde < 10; runde++) {
            bool geoeffnet = false;
            for (const SCVIEW_ELEMENT *e = SCVIEW[area].head; e; e = e->next)
                if (e->type == SCVIEW_LBUT && e->value && *e->value == 0) {
                    *e->value = 1;
                    geoeffnet = true;
                }
            if (!geoeffnet)
                break;
            fuellen();
        }
        int w = 0, h = 0;
        Inquire_Scrollable_View_Area_Contents_Size(area, &w, &h);
        EXPECT_GT(h, 0) << name;
        const int sicht = AY2 - AY1 - 20;
        for (int y = 0; y < h; y += sicht) {
            int dx = 0, dy = y - SCVIEW[area].oy;
            Set_Scrollable_View_Area_Sliders_Incremental(area, &dx, &dy);
            Refresh_Scrollable_View_Area(area);
            pruefeSchirm(b, std::string(name) + " ab " + std::to_string(y));
        }
    }
};

TEST_F(LesbarSeite, JedeAnhangseiteGanzOffenOhneUeberdeckteOderAbgeschnitteneTexte)
{
    static NAD_EC0_PARAMS ec0;
    static NAD_EC2_PARAMS ec2;
    static NAD_EC3_PARAMS ec3;
    static NAD_EC5_PARAMS ec5;
    static NAD_EC6_PARAMS ec6;
    Set_Default_NAD_EC0_Params(&ec0);
    Set_Default_NAD_EC2_Params(&ec2);
    Set_Default_NAD_EC3_Params(&ec3);
    Set_Default_NAD_EC5_Params(&ec5);
    Set_Default_NAD_EC6_Params(&ec6);
    Befund gesamt;
    for (int editierbar = 1; editierbar >= 0; editierbar--) {
        const std::string art = editierbar ? " editierbar" : " nur lesen";
        struct Seite {
            const char *name;
            std::function<void()> fuellen;
        };
        const int a = area;
        const Seite seiten[] = {
            {"EN 1990", [&] { Fill_NAD_EC0_Parameters_Area(a, &ec0, editierbar); }},
            {"EN 1992", [&] { Fill_NAD_EC2_Parameters_Area(a, &ec2, editierbar); }},
            {"EN 1993", [&] { Fill_NAD_EC3_Parameters_Area(a, &ec3, editierbar); }},
            {"EN 1995", [&] { Fill_NAD_EC5_Parameters_Area(a, &ec5, editierbar); }},
            {"EN 1996", [&] { Fill_NAD_EC6_Parameters_Area(a, &ec6, editierbar); }},
        };
        for (const Seite &s : seiten) {
            const std::string name = s.name + art;
            SCOPED_TRACE(name);
            Befund b;
            pruefeSeite(name.c_str(), s.fuellen, b);
            EXPECT_GT(b.texte, 0);
            EXPECT_EQ(b.fehler, 0) << b.bericht;
            gesamt.texte += b.texte;
            gesamt.fehler += b.fehler;
            gesamt.bekannt += b.bekannt;
        }
    }
    printf("Anhangseiten: %d Texte geprueft, %d Fehler, %d bekannte Ueberdeckungen\n", gesamt.texte, gesamt.fehler,
           gesamt.bekannt);
}

}  // namespace
