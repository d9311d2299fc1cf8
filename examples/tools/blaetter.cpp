/* blaetter.cpp -- opens a property sheet of the library by its name, on the
** scripted host or in the host's window.
**
**     zam_blaetter [--fenster] [--skript <file>] [--png <file>] <sheet>
**     zam_blaetter --liste
**
** Without --fenster the sheet runs on the host's screen in memory, fed by the
** script (one action per line: "klick x y", "ziehen x1 y1 x2 y2", "bewegen x
** y", "taste <code>", "text <characters>", "rad <steps>", "menue <pick>" for
** the next menu, "png <file>" to save the screen at that point, "rechtsklick
** x y" for the right button; '#' starts a comment). With --fenster the
** user operates it in the window. --png saves the screen after the sheet.
** The sheet's result is written to standard output.
*/
#include "bewehrung_blatt.h"
#include "blatt_sicherheit.h"
#include "blatt_material.h"
#include "blatt_werteditor.h"
#include "host_fenster.h"
#include "host_global.h"
#include "itools_global.h"
#include "nad_filter.h"
#include "nad_global.h"
#include "psmenue.h"
#include "rivivizave.h"
#include "rivivizave_skript.h"
#include "scview.h"
#include "scview_global.h"
#include "va_global.h"
#include "sctab.h"
#include "ucomment.h"
#include "projekt.h"
#include "zamlib_global.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

/* ==================== Sheets ==================== */

static void stabstahl(void)
{
    double a = EditCalcAsStabstahlPropertySheet();
    if (a < 0)
        printf("abgebrochen\n");
    else
        printf("As = %.6f m2 = %.2f cm2\n", a, a * 10000.0);
}

static const char *const MENUE_TEXTE[4] = {"Kreis", "Quadrat", "Dreieck", "Kreuz"};

static void menueH(void)
{
    int r = PSButtonMenueH(NPIXEL_X / 2 - 150, NPIXEL_Y / 2 - 100, NPIXEL_X / 2 - 70, NPIXEL_Y / 2 - 40,
                           "Form w\x84hlen", 24, 24, 4, MENUE_TEXTE, "menue_h.bmp");
    printf("Knopf %d\n", r);
}

static void menueV(void)
{
    int r = PSButtonMenueV(NPIXEL_X / 2 - 150, NPIXEL_Y / 2 - 100, NPIXEL_X / 2 - 70, NPIXEL_Y / 2 - 80,
                           "Form", 24, 24, 4, MENUE_TEXTE, "menue_v.bmp");
    printf("Knopf %d\n", r);
}

/* A table of soil layers in a view area: remove, duplicate and append rows,
** sort or fill the thickness column, Up/Down between the rows' fields. */
typedef struct SCHICHT {
    double dicke;      /* m */
    double gamma;      /* kN/m3 */
    char name[24];
} SCHICHT;

static int s_aktiv = 1;

static void schichtZeile(int, int area, int x, int y, void *record)
{
    SCHICHT *s = static_cast<SCHICHT *>(record);
    Add_Float_to_Scrollable_View_Area(area, x + 75, y + 15, &s->dicke, "%7.2f", 4096, BLACK_CI, &s_aktiv);
    Add_Float_to_Scrollable_View_Area(area, x + 150, y + 15, &s->gamma, "%6.1f", 4096, BLACK_CI, &s_aktiv);
    Add_Text_to_Scrollable_View_Area(area, x + 220, y + 15, s->name, 4096, BLACK_CI, 0);
}

static void tabelleLaufen(int maximum, int zeilen)
{
    const int X = NPIXEL_X / 2 - 200, Y = NPIXEL_Y / 2 - 170;
    Define_Prop_Sheet(X, Y, X + 399, Y + 339, 1, 1, "Schichten", 40, 1);
    int area = Add_Scrollable_View_Area(X + 10, Y + 30, X + 389, Y + 290, 0, 1);
    Add_Single_Button_to_PS(X + 12, Y + 305, 1, 2, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(X + 360, Y + 305, 1, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    int tab = Add_Tabel_to_Scrollable_View_Area(area, 34, 8, 350, 22, (int)sizeof(SCHICHT), schichtZeile);
    Use_Function_in_Scrollable_Table(tab, SCVT_REMOVE, 4, 3);
    Use_Function_in_Scrollable_Table(tab, SCVT_DUPLIC, 22, 3);
    Use_Function_in_Scrollable_Table(tab, SCVT_CREATE, 4, 2);
    Use_Function_in_Scrollable_Table(tab, SCVT_NUMBERS, 66, 15);
    Add_ColumnMenue_t0_Scrollable_Table(tab, 142, 14, 0, SCVT_SORT_ALLOWED | SCVT_FILL_ALLOWED, "%7.2f",
                                        (int)offsetof(SCHICHT, dicke));
    Set_Maximum_Size_of_Scrollable_Tabel(tab, maximum);
    SCHICHT neu = {1.0, 19.0, "neue Schicht"};
    Set_DefaultData_of_Scrollable_Table(tab, &neu);
    for (int i = 1; i <= zeilen; i++) {
        SCHICHT s = {0.5 * i, 17.0 + i, ""};
        snprintf(s.name, sizeof s.name, "Schicht %d", i);
        Fill_Line_of_Scrollable_Table(tab, &s);
    }
    int r = 0;
    do {
        Clear_Scrollable_View_Area(area);
        Add_Text_to_Scrollable_View_Area(area, 90, 19, "Dicke", 4096, BLACK_CI, 0);
        Add_Text_to_Scrollable_View_Area(area, 168, 19, "Wichte", 4096, BLACK_CI, 0);
        Add_Text_to_Scrollable_View_Area(area, 228, 19, "Name", 4096, BLACK_CI, 0);
        Refresh_Scrollable_Table(tab);
        Refresh_Scrollable_View_Area(area);
        /* A press in the area (its code 10) goes to the table. */
        while ((r = Edit_Prop_Sheet()) == 10 && Edit_Scrollable_Table(tab) == 0) {
        }
    } while (r != 1 && r != 2);
    if (r == 2)
        printf("abgebrochen\n");
    int k = 1;
    for (void *p = First_Line_of_Scrollable_Table(tab); p; p = Next_Line_of_Scrollable_Table(tab), k++) {
        const SCHICHT *s = static_cast<const SCHICHT *>(p);
        printf("%d: %.2f m  %.1f kN/m3  %s\n", k, s->dicke, s->gamma, s->name);
    }
    Free_Tabel_of_Scrollable_View_Area(tab);
    Free_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
}

static void tabelle(void)
{
    tabelleLaufen(0, 5);
}

static void tabelle3(void)
{
    tabelleLaufen(3, 2);
}

/* The user-comment editor twice: the first run's comment goes into a print
** list on standard output, the second run tells whether it changed it. */
static void kommentar(void)
{
    char *c = Edit_User_Comment(nullptr, "Anmerkung zum Bauteil");
    if (!c) {
        printf("abgebrochen\n");
        return;
    }
    printf("Kommentar:\n%s", c);
    printf("Druckliste:\n");
    fflush(stdout);
    Print_User_Comment(stdout, c);
    fflush(stdout);
    char *zweiter = Edit_User_Comment(c, "Anmerkung zum Bauteil");
    if (zweiter == c)
        printf("Zweiter Lauf: Kommentar unver\x84ndert\n");
    else
        printf("Zweiter Lauf: neuer Kommentar:\n%s", zweiter ? zweiter : "");
    free(zweiter);
}

/* The display filter of the annex pages; the programs' filter files come from
** the program folder EXEC. */
static void filter(void)
{
    Prepare_Filter();
    int r = Select_ProgFilter();
    printf("%s: %s, Programm %d, Teile %d\n", r ? "ok" : "abgebrochen", ALL_PROGS ? "alle Regeln" : "ein Programm",
           ACTIV_APPNUM, SELECTIONCODE);
}

typedef struct BLATT {
    const char *name;
    void (*lauf)(void);
    const char *was;
} BLATT;

/* Later sheets join this table. */
static const BLATT BLAETTER[] = {
    {"stabstahl", stabstahl, "Bew.flaeche Stabstahl: Stabzahlen je Durchmesser, Summe"},
    {"menueH", menueH, "waagrechtes Knopfmenue"},
    {"menueV", menueV, "senkrechtes Knopfmenue"},
    {"tabelle", tabelle, "Tabelle mit fuenf Zeilen: loeschen, duplizieren, anfuegen, Spaltenmenue"},
    {"tabelle3", tabelle3, "Tabelle mit hoechstens drei Zeilen"},
    {"kommentar", kommentar, "Anmerkung bearbeiten, Druckliste, zweiter Lauf"},
    {"filter", filter, "Darstellungsoptionen der NAD-Seiten (Filterdateien aus EXEC)"},
    {"werteditor", BlattWerteditor,
     "Registerdialog: Texte, Wertfelder, Knoepfe, Skizze, Tabellenkopf, Hinweise, Tabelle"},
    {"meldungspuffer", BlattMeldungspuffer, "Meldungspuffer im Registerdialog mit 'nicht nochmal anzeigen'"},
    {"din1054_1976", BlattSicherheit1976, "Globale Sicherheitsbeiwerte DIN 1054:1976"},
    {"din1054_2005", BlattSicherheit2005, "Teilsicherheitsbeiwerte DIN 1054:2005, Einwirkung und Widerstand"},
    {"din1054_2010", BlattSicherheit2010, "Teilsicherheitsbeiwerte DIN 1054:2010, Einwirkung und Widerstand"},
    {"material", BlattMaterial, "Beton- und Stahlsorten, freie Baustoffe im eigenen Dialog"},
};

/* ==================== Pictures ==================== */

/* The four faces of the menus' buttons, 24 x 24 each on the transparent
** silver, side by side (or one above the other). */
static bool knopfBilder(const QString &ordner)
{
    for (int senkrecht = 0; senkrecht < 2; senkrecht++) {
        QImage b(senkrecht ? 24 : 4 * 29, senkrecht ? 4 * 29 : 24, QImage::Format_RGB32);
        b.fill(QColor(192, 192, 192));
        QPainter p(&b);
        p.setPen(QPen(Qt::black, 2));
        for (int k = 0; k < 4; k++) {
            const int x = senkrecht ? 0 : 29 * k, y = senkrecht ? 29 * k : 0;
            p.setBrush(QColor(k == 0 ? 0xC00000 : k == 1 ? 0x0000C0 : k == 2 ? 0x008000 : 0x806000));
            if (k == 0)
                p.drawEllipse(x + 5, y + 5, 14, 14);
            else if (k == 1)
                p.drawRect(x + 5, y + 5, 14, 14);
            else if (k == 2)
                p.drawPolygon(QPolygon({QPoint(x + 12, y + 4), QPoint(x + 20, y + 19), QPoint(x + 4, y + 19)}));
            else {
                p.drawLine(x + 5, y + 5, x + 19, y + 19);
                p.drawLine(x + 19, y + 5, x + 5, y + 19);
            }
        }
        p.end();
        if (!b.save(ordner + (senkrecht ? "/menue_v.bmp" : "/menue_h.bmp"), "BMP"))
            return false;
    }
    /* The library's own bitmaps lie beside the program. */
    const QDir bitmaps(QCoreApplication::applicationDirPath() + "/bitmaps");
    for (const QString &name : bitmaps.entryList(QDir::Files))
        QFile::copy(bitmaps.filePath(name), ordner + "/" + name);
    return true;
}

/* ==================== Script ==================== */

static bool skriptLesen(const char *pfad)
{
    FILE *f = fopen(pfad, "r");
    if (!f) {
        fprintf(stderr, "Skript nicht lesbar: %s\n", pfad);
        return false;
    }
    char zeile[600];
    int nr = 0;
    bool ok = true;
    while (fgets(zeile, sizeof zeile, f)) {
        nr++;
        zeile[strcspn(zeile, "\r\n")] = '\0';
        char wort[32], rest[520];
        int a, b, c, d;
        if (zeile[0] == '#' || sscanf(zeile, "%31s", wort) != 1)
            continue;
        if (strcmp(wort, "klick") == 0 && sscanf(zeile, "%*s %d %d", &a, &b) == 2)
            ZAMScriptClick(a, b);
        else if (strcmp(wort, "rechtsklick") == 0 && sscanf(zeile, "%*s %d %d", &a, &b) == 2) {
            ZAMScriptEvent(ZAM_EV_DRUECKEN, a, b, 2);
            ZAMScriptEvent(ZAM_EV_LOSLASSEN, a, b, 2);
        } else if (strcmp(wort, "ziehen") == 0 && sscanf(zeile, "%*s %d %d %d %d", &a, &b, &c, &d) == 4)
            ZAMScriptDrag(a, b, c, d);
        else if (strcmp(wort, "bewegen") == 0 && sscanf(zeile, "%*s %d %d", &a, &b) == 2)
            ZAMScriptMove(a, b);
        else if (strcmp(wort, "taste") == 0 && sscanf(zeile, "%*s %d", &a) == 1)
            ZAMScriptKey(a);
        else if (strcmp(wort, "rad") == 0 && sscanf(zeile, "%*s %d", &a) == 1)
            ZAMScriptEvent(ZAM_EV_RAD, 0, 0, a);
        else if (strcmp(wort, "text") == 0 && sscanf(zeile, "%*s %519[^\n]", rest) == 1)
            ZAMScriptText(rest);
        else if (strcmp(wort, "menue") == 0 && sscanf(zeile, "%*s %d", &a) == 1)
            ZAMScriptMenu(a);
        else if (strcmp(wort, "png") == 0 && sscanf(zeile, "%*s %519s", rest) == 1)
            ZAMScriptSavePNG(rest);
        else {
            fprintf(stderr, "%s:%d: unbekannte Zeile: %s\n", pfad, nr, zeile);
            ok = false;
        }
    }
    fclose(f);
    return ok;
}

/* ==================== Main ==================== */

int main(int argc, char **argv)
{
    bool fenster = false;
    const char *skript = nullptr, *png = nullptr, *name = nullptr;
    for (int i = 1; i < argc; i++) {
        if (strcmp(argv[i], "--fenster") == 0)
            fenster = true;
        else if (strcmp(argv[i], "--skript") == 0 && i + 1 < argc)
            skript = argv[++i];
        else if (strcmp(argv[i], "--png") == 0 && i + 1 < argc)
            png = argv[++i];
        else if (strcmp(argv[i], "--liste") == 0) {
            for (const BLATT &b : BLAETTER)
                printf("%-12s %s\n", b.name, b.was);
            return 0;
        } else
            name = argv[i];
    }
    const BLATT *blatt = nullptr;
    for (const BLATT &b : BLAETTER)
        if (name && strcmp(b.name, name) == 0)
            blatt = &b;
    if (!blatt) {
        fprintf(stderr, "Aufruf: zam_blaetter [--fenster] [--skript <datei>] [--png <datei>] <blatt>\n"
                        "        zam_blaetter --liste\n");
        return 2;
    }
    /* Without the window the screen needs fonts, not a display. */
    if (!fenster && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    HOST_Reset_State();
    VALIB_Reset_State();
    ITOOLS_Reset_State();
    SCVIEW_Reset_State();
    ZAMLIB_Reset_State();
    ZAMInitStdioFct();
    NAD_Reset_State();

    QTemporaryDir bilder;
    if (qEnvironmentVariableIsEmpty("ZAM_BITMAP_DIR")) {
        if (!bilder.isValid() || !knopfBilder(bilder.path()) || !WerteditorBilder(bilder.path())
            || !MaterialBilder(bilder.path())) {
            fprintf(stderr, "Knopfbilder nicht angelegt\n");
            return 1;
        }
        ZAMSetBitmapFolder(bilder.path().toLocal8Bit().constData());
    }
    if (skript && !skriptLesen(skript))
        return 2;
    if (fenster && !ZAMFensterOeffnen(blatt->name)) {
        fprintf(stderr, "Kein Fenster\n");
        return 1;
    }
    blatt->lauf();
    fflush(stdout);
    int rc = 0;
    if (png && !ZAMScreenSavePNG(png, 0, 0, 0, 0)) {
        fprintf(stderr, "Bildschirm nicht gespeichert: %s\n", png);
        rc = 1;
    }
    ZAMFensterSchliessen();
    return rc;
}
