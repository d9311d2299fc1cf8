/* nad_seiten.cpp -- shows annex editor pages on the scripted host and saves
** the screen parts as PNG files: the EN 1996 page of program 94, and the
** EN 1990 page with both sections open (top, the buildings' combination
** factors, the bridges' header, the railway rows) and with the bridges
** section alone; the EN 1993 page of programs 150 and 151, the EN 1995 page
** of programs 220 and 242 (top and bottom) and the chapter table of a German
** EN 1995 block (program 73).
**
**     nad_seiten [--fenster] <data folder> <PNG folder>
**
** With --fenster each page opens in the host's window instead, for a person
** to scroll, fold, type and confirm: the tick goes on to the next page, the
** cross (or closing the window) ends the tool.
*/
#include "host_fenster.h"
#include "nad_filter.h"
#include "nad_global.h"
#include "nad_seiten.h"
#include "nad_seiten_lage.h"
#include "nad_werkzeug.h"
#include "rivivizave.h"
#include "rivivizave_skript.h"
#include "scview.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

/* Sheet, area and buttons on the screen; in the window inside the part of
** the screen that the window shows. */
static NadSeitenLage s_lage;

static int s_area = -1;
static bool s_fenster = false;
static bool s_ende = false;   /* the person ended the tour */

#define WEITER 1
#define ENDE 2

/* Every library back to its start, a fresh sheet with the page's area, and
** the host working in program nummer. */
static void zurueck(const char *daten, int nummer)
{
    Destroy_Scrollable_View_Areas();
    while (ZAMSheetCount() > 0)
        Undefine_Prop_Sheet();
    Nad_Werkzeug_Zurueck();
    ZAMSetBitmapFolder(daten);
    ZAMScreenClear();
    Set_CurOb_Application_Number(nummer);
    Prepare_Filter();
    const NadSeitenLage &l = s_lage;
    Define_Prop_Sheet(l.bx1, l.by1, l.bx2, l.by2, 1, 0, "Nationaler Anhang", 16, 1);
    s_area = Add_Scrollable_View_Area(l.x1, l.y1, l.x2, l.y2, 0, 1);
    Set_Scrollable_View_Area_BackgroundColor(s_area, WHITE_CI);
    if (s_fenster) {
        Add_Single_Button_to_PS(l.abbruchX, l.abbruchY, 1, ENDE, 0, SYMBOLIC_BREAK_RASTER, 0);
        Add_Single_Button_to_PS(l.okX, l.okY, 1, WEITER, 0, SYMBOLIC_OK_RASTER, 0);
    }
    Activate_Prop_Sheet();
}

/* In the window the person works the page until the tick or the cross; a
** press in the area goes to its buttons and fields, and a page whose fold
** or choice changed is filled anew. */
static void bedienen(const std::function<void()> &fuellen)
{
    if (!s_fenster || s_ende)
        return;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == 10) {
            if (Check_Buttons_in_Scrollable_View_Area(s_area))
                fuellen();
            continue;
        }
        if (code == WEITER)
            return;
        if (code == ENDE) {
            s_ende = true;
            return;
        }
    }
}

/* Scrolls the contents row y to the top and saves the sheet. */
static void speichern(const std::string &pfad, int y)
{
    if (s_fenster)
        return;
    const NadSeitenLage &l = s_lage;
    Move_ViewPort_of_Scrollable_View_Area(s_area, 0, y, 10, y + (l.y2 - l.y1) - 20);
    Refresh_Scrollable_View_Area(s_area);
    if (!ZAMScreenSavePNG(pfad.c_str(), l.bx1, l.by1, l.bx2, l.by2))
        fprintf(stderr, "%s nicht geschrieben\n", pfad.c_str());
}

static bool datei(const std::string &pfad, const char *text)
{
    FILE *f = fopen(pfad.c_str(), "w");
    if (f == nullptr)
        return false;
    fputs(text, f);
    return fclose(f) == 0;
}

int main(int argc, char **argv)
{
    if (!Nad_Werkzeug_Aufruf(argc, argv, &s_fenster))
        return 2;
    QApplication app(argc, argv);
    const std::string png = argv[2];
    s_lage = Nad_Seiten_Lage(NPIXEL_X, NPIXEL_Y, false);
    if (s_fenster) {
        if (!ZAMFensterOeffnen("Nationaler Anhang")) {
            fprintf(stderr, "Kein Fenster\n");
            return 1;
        }
        int breite, hoehe;
        ZAMFensterSichtbar(&breite, &hoehe);
        s_lage = Nad_Seiten_Lage(breite, hoehe, true);
    }

    /* Two programs' filter files: 94 with its own choice of rows (the mask
    ** of EN 1996), 7 with row strings that hide the EN 1990 buildings. */
    QTemporaryDir exec;
    const std::string ordner = exec.path().toStdString() + "/Statik";
    QDir().mkpath(QString::fromStdString(ordner));
    if (!exec.isValid() || !datei(ordner + "/APP0094.DEF", "#NADS 64\n")
        || !datei(ordner + "/APP0007.DEF", "#NADS -1\n01\n0 0 0 0 0 0 0\n")) {
        fprintf(stderr, "Programmordner nicht angelegt\n");
        return 1;
    }
    setenv("EXEC", exec.path().toUtf8().constData(), 1);

    zurueck(argv[1], 94);
    NAD_EC6_PARAMS ec6;
    Set_GermanDefault_NAD_EC6_Params(&ec6);
    Fill_NAD_EC6_Parameters_Area(s_area, &ec6, 1);
    bedienen([&] { Fill_NAD_EC6_Parameters_Area(s_area, &ec6, 1); });
    speichern(png + "/ec6_programm94.png", 0);

    NAD_EC0_PARAMS ec0;
    Set_Default_NAD_EC0_Params(&ec0);
    zurueck(argv[1], 0);
    Fill_NAD_EC0_Parameters_Area(s_area, &ec0, 1);
    bedienen([&] { Fill_NAD_EC0_Parameters_Area(s_area, &ec0, 1); });
    speichern(png + "/ec0_beide_oben.png", 0);
    speichern(png + "/ec0_beide_psi.png", 1000);
    speichern(png + "/ec0_beide_bruecken.png", 1400);
    speichern(png + "/ec0_beide_bahn.png", 1541 + 2239);

    /* The bridges section alone, read-only. */
    zurueck(argv[1], 7);
    Fill_NAD_EC0_Parameters_Area(s_area, &ec0, 0);
    bedienen([&] { Fill_NAD_EC0_Parameters_Area(s_area, &ec0, 0); });
    speichern(png + "/ec0_nur_bruecken.png", 0);

    /* EN 1993 and EN 1995 pages of programs with their own choice of rows. */
    for (const char *nummer : {"0150", "0151", "0220", "0242", "0073"}) {
        if (!datei(ordner + "/APP" + nummer + ".DEF", "#NADS 40\n")) {
            fprintf(stderr, "Programmordner nicht angelegt\n");
            return 1;
        }
    }
    NAD_EC3_PARAMS ec3;
    Set_GermanDefault_NAD_EC3_Params(&ec3);
    for (int nummer : {150, 151}) {
        zurueck(argv[1], nummer);
        Fill_NAD_EC3_Parameters_Area(s_area, &ec3, 1);
        bedienen([&] { Fill_NAD_EC3_Parameters_Area(s_area, &ec3, 1); });
        speichern(png + "/ec3_programm" + std::to_string(nummer) + ".png", 0);
    }
    NAD_EC5_PARAMS ec5;
    Set_Default_NAD_EC5_Params(&ec5);
    Set_NationFlag_EC5(&ec5, 1);
    for (int nummer : {220, 242}) {
        zurueck(argv[1], nummer);
        Fill_NAD_EC5_Parameters_Area(s_area, &ec5, 1);
        bedienen([&] { Fill_NAD_EC5_Parameters_Area(s_area, &ec5, 1); });
        speichern(png + "/ec5_programm" + std::to_string(nummer) + "_oben.png", 0);
        speichern(png + "/ec5_programm" + std::to_string(nummer) + "_unten.png", 880);
    }
    /* The timber programs' chapter table of a German block. */
    zurueck(argv[1], 73);
    Fill_NAD_EC5_Parameters_Area(s_area, &ec5, 1);
    bedienen([&] { Fill_NAD_EC5_Parameters_Area(s_area, &ec5, 1); });
    speichern(png + "/ec5_programm73_kapitel.png", 0);

    Destroy_Scrollable_View_Areas();
    while (ZAMSheetCount() > 0)
        Undefine_Prop_Sheet();
    NAD_Reset_State();
    ZAMFensterSchliessen();
    return 0;
}
