/* blaetter_liste.cpp -- the property sheets that zam_blaetter opens by name:
** the library's small sheets written out here, the larger ones from their
** own files. Each prints its result to standard output.
*/
#include "blaetter_liste.h"

#include "bewehrung_blatt.h"
#include "blatt_material.h"
#include "blatt_sicherheit.h"
#include "blatt_werteditor.h"
#include "nad_filter.h"
#include "nad_global.h"
#include "psmenue.h"
#include "rivivizave.h"
#include "scview.h"
#include "sctab.h"
#include "ucomment.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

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
    /* The caller's rows; the table edits its own copies of them. */
    std::vector<SCHICHT> vorher;
    for (int i = 1; i <= zeilen; i++) {
        SCHICHT s = {0.5 * i, 17.0 + i, ""};
        snprintf(s.name, sizeof s.name, "Schicht %d", i);
        vorher.push_back(s);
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
    /* Confirmed, the rows are the table's; cancelled, the caller keeps its
    ** own. */
    std::vector<SCHICHT> nachher;
    if (r == 2) {
        printf("abgebrochen\n");
        nachher = vorher;
    } else {
        for (void *p = First_Line_of_Scrollable_Table(tab); p; p = Next_Line_of_Scrollable_Table(tab))
            nachher.push_back(*static_cast<const SCHICHT *>(p));
    }
    int k = 1;
    for (const SCHICHT &s : nachher)
        printf("%d: %.2f m  %.1f kN/m3  %s\n", k++, s.dicke, s.gamma, s.name);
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

/* Later sheets join this table. */
const BLATT BLAETTER[] = {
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

const int BLAETTER_ZAHL = (int)(sizeof BLAETTER / sizeof BLAETTER[0]);
