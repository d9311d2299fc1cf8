/* nad_ec2_seite_zeigen.cpp -- shows the EN 1992 editor page on the scripted
** host and saves the screen as PNG files: the EN set with every section and
** all parts open (in steps down the page), a German block, a read-only page,
** and a short session of a caller that fills the page again after every
** change: change gamma c, scroll with the slider, fold a part.
**
**     nad_ec2_seite <data folder> <PNG folder>
*/
#include "nad_ec2.h"
#include "nad_filter.h"
#include "nad_global.h"
#include "nad_seiten.h"
#include "nad_werkzeug.h"
#include "rivivizave.h"
#include "rivivizave_skript.h"
#include "scview.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

/* The sheet and the page's area on the screen. */
static const int SX1 = 20, SY1 = 10, SX2 = 470, SY2 = 1010;
static const int AX1 = SX1 + 10, AY1 = SY1 + 30, AX2 = SX2 - 10, AY2 = SY2 - 50;

static std::string PNG;

static void speichern(const char *name)
{
    std::string pfad = PNG + "/" + name;
    if (!ZAMScreenSavePNG(pfad.c_str(), SX1, SY1, SX2, SY2))
        fprintf(stderr, "%s nicht geschrieben\n", pfad.c_str());
}

/* The fold button with the title, or null. */
static const SCVIEW_ELEMENT *falter(int area, const char *titel)
{
    for (const SCVIEW_ELEMENT *e = SCVIEW[area].head; e; e = e->next)
        if (e->type == SCVIEW_LBUT && strcmp(e->text, titel) == 0)
            return e;
    return nullptr;
}

/* Scrolls the page to contents row y at the top and shows it. */
static void zeigeAb(int area, int y)
{
    int dx = 0, dy = y - SCVIEW[area].oy;
    Set_Scrollable_View_Area_Sliders_Incremental(area, &dx, &dy);
    Refresh_Scrollable_View_Area(area);
}

/* Program 7 with the EN 1992 row string zeilen becomes the current program. */
static bool programm(const std::string &exec, const std::string &zeilen)
{
    QDir().mkpath(QString::fromStdString(exec + "/Statik"));
    FILE *f = fopen((exec + "/Statik/APP0007.DEF").c_str(), "w");
    if (f == nullptr)
        return false;
    fprintf(f, "#NADS -1\n1 1 %s\n0 0 0 0 0 0 0\n", zeilen.c_str());
    if (fclose(f) != 0)
        return false;
    NAD_Filter_Reset_State();
    Set_CurOb_Application_Number(7);
    Prepare_Filter();
    return true;
}

static std::string zeilen(std::initializer_list<int> pos)
{
    std::string s(33, '0');
    for (int k : pos)
        s[k] = '1';
    return s;
}

int main(int argc, char **argv)
{
    if (!Nad_Werkzeug_Aufruf(argc, argv))
        return 2;
    QApplication app(argc, argv);
    setlocale(LC_NUMERIC, "C");
    Nad_Werkzeug_Zurueck();
    ZAMSetBitmapFolder(argv[1]);
    PNG = argv[2];

    QTemporaryDir tmp;
    const std::string exec = tmp.path().toStdString();
    setenv("EXEC", exec.c_str(), 1);
    Set_CurOb_Application_Number(0);   /* no filter entry: every section */

    static NAD_EC2_PARAMS p;
    Set_Default_NAD_EC2_Params(&p);

    ZAMScreenClear();
    Define_Prop_Sheet(SX1, SY1, SX2, SY2, 1, 0, "EN 1992", 16, 1);
    const int abbruch = Add_Single_Button_to_PS(SX1 + 16, SY2 - 40, 1, 3, 0, SYMBOLIC_BREAK_RASTER, 0);
    (void)abbruch;
    const int area = Add_Scrollable_View_Area(AX1, AY1, AX2, AY2, 0, 1);
    Fill_NAD_EC2_Parameters_Area(area, &p, 1);
    Activate_Prop_Sheet();
    /* The fire part starts folded: open it as its button would. */
    *falter(area, "EN 1992-1-2 (Eurocode 2, Brandfall)")->value = 1;
    Fill_NAD_EC2_Parameters_Area(area, &p, 1);
    int w = 0, h = 0;
    Inquire_Scrollable_View_Area_Contents_Size(area, &w, &h);
    printf("EN-Satz: Inhalt %d x %d\n", w, h);
    const int sicht = AY2 - AY1 - 20;
    for (int k = 0, y = 0; y < h; k++, y += sicht) {
        zeigeAb(area, y);
        char name[64];
        snprintf(name, sizeof name, "en_alle_%d.png", k + 1);
        speichern(name);
    }

    /* Read-only: the same page from its top. */
    Fill_NAD_EC2_Parameters_Area(area, &p, 0);
    zeigeAb(area, 0);
    speichern("nur_lesen_1.png");
    zeigeAb(area, 2450);
    speichern("nur_lesen_2.png");

    /* A German block with lambda lim, 9.2.1.1 as the annex's function,
    ** plain-concrete shear and the fire part. */
    if (!programm(exec, zeilen({8, 10, 13, 21, 27, 28, 29})))
        return 1;
    static NAD_EC2_PARAMS de;
    Set_Default_NAD_EC2_Params(&de);
    de.nation = 1;
    de.opt_asmin_balken = 2;
    de.k_hfb = 0.8;
    Fill_NAD_EC2_Parameters_Area(area, &de, 1);
    zeigeAb(area, 0);
    speichern("deutsch.png");
    printf("deutsch: k_hfb %.2f km_hfb %.2f\n", de.k_hfb, de.km_hfb);

    /* The caller's session on the EN set: gamma c changed in its field, the
    ** page scrolled by the slider, EN 1992-1-1 folded by its button. */
    if (!programm(exec, zeilen({0, 1, 2, 6, 27, 31})))
        return 1;
    Fill_NAD_EC2_Parameters_Area(area, &p, 1);
    zeigeAb(area, 0);
    speichern("sitzung_1.png");
    const int ax = AX1, ay = AY1;
    ZAMScriptClick(ax + 76 + 10, ay + 127 - 4);
    ZAMScriptMove(ax + 76 + 10, ay + 127 - 4);
    ZAMScriptText("1.60");
    ZAMScriptKey(ZAM_KEY_ENTER);
    ZAMScriptSavePNG((PNG + "/sitzung_2_gamma.png").c_str());
    for (int i = 0; i < 25; i++)
        ZAMScriptClick(AX2 - 8, AY2 - 20);
    ZAMScriptSavePNG((PNG + "/sitzung_3_gescrollt.png").c_str());
    for (int i = 0; i < 25; i++)
        ZAMScriptClick(AX2 - 8, AY1 + 20);
    ZAMScriptClick(ax + 26 - 5, ay + 20 - 5);
    ZAMScriptSavePNG((PNG + "/sitzung_4_gefaltet.png").c_str());
    ZAMScriptClick(SX1 + 20, SY2 - 35);
    for (int runde = 0; runde < 100; runde++) {
        int code = Edit_Prop_Sheet();
        if (code == 3)
            break;
        if (code == 10 && Check_Buttons_in_Scrollable_View_Area(area))
            Fill_NAD_EC2_Parameters_Area(area, &p, 1);
    }
    int ox = 0, oy = 0;
    Inquire_Scrollable_View_Area_Sliders(area, &ox, &oy);
    printf("Sitzung: gamc %.2f, EN 1992-1-1 %s, Ursprung %d\n", p.gamc[0],
           falter(area, "EN 1992-1-1 (Eurocode 2, Hochbau)") && *falter(area, "EN 1992-1-1 (Eurocode 2, Hochbau)")->value
               ? "offen"
               : "gefaltet",
           oy);
    Free_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
    NAD_Reset_State();
    return 0;
}
