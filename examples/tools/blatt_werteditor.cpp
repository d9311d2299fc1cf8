/* blatt_werteditor.cpp -- a register dialog of zam_blaetter that shows the
** value-editor layer: a register each for texts, value fields, buttons with
** pop-up comments, a sketch, a table header with legend, the hints page and
** a table; and a message buffer shown in a register dialog.
**
** The bound values are printed when the dialog ends.
*/
#include "blatt_werteditor.h"

#include "psmenue.h"
#include "rivivizave.h"
#include "scview.h"
#include "msgpuffer.h"
#include "sctab.h"
#include "va_register.h"
#include "va_knopf.h"
#include "va_tabkopf.h"
#include "va_text.h"
#include "va_wert.h"
#include "va_zeichnen.h"
#include "zeze.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <cstring>

/* ==================== Pictures ==================== */

static bool speichern(const QImage &b, const QString &ordner, const char *name)
{
    // Joins folder and name with "/" and returns QImage::save's result, so false means the BMP
    // file could not be written.
    return b.save(ordner + "/" + name, "BMP");
}

/* Four frames (inactive, normal, hover, pressed) of w x h side by side from
** y offset y0, on the transparent colour t, with a symbol per frame. */
static void rahmenBilder(QImage &b, int w, int h, int y0, QColor t, const char *text)
{
    // The painter lives until the function returns and ends there, so the caller saves a finished
    // image; frames taller than 25 pixels get 12-pixel text, the others 11.
    QPainter p(&b);
    QFont f = p.font();
    f.setPixelSize(h > 25 ? 12 : 11);
    p.setFont(f);
    for (int k = 0; k < 4; k++) {
        // Each look sits in a cell of w pixels: for w = 51 and h = 33 the face of look 2 runs from
        // x 104, 46 wide and 28 high, leaving 2 pixels of background at the top and left and 3 at
        // the right and bottom.
        QRect r(k * w + 2, y0 + 2, w - 5, h - 5);
        // Face colour by look: 0 grey, 2 warm yellow, 3 pale blue, 1 near white; the frame and
        // text of look 0 are grey too.
        p.fillRect(r, k == 0 ? QColor(225, 225, 225) : k == 2 ? QColor(255, 240, 190)
                                                   : k == 3 ? QColor(200, 215, 240) : QColor(245, 245, 245));
        p.setPen(QPen(k == 0 ? QColor(170, 170, 170) : QColor(60, 90, 140), 1));
        p.drawRect(r);
        p.setPen(k == 0 ? QColor(160, 160, 160) : QColor(30, 60, 110));
        p.drawText(r, Qt::AlignCenter, text);
    }
    (void)t;
}

// Every save is chained with &&, so after the first failed save the later files are not written at
// all and the result stays false.
bool WerteditorBilder(const QString &ordner)
{
    /* Import and delete buttons: frames 51 wide at y offsets 0, 36 and 76. */
    QImage imp(4 * 51, 112, QImage::Format_RGB32);
    // The background fill is left visible between and around the frames.
    imp.fill(QColor(198, 222, 228));
    // Three rows of looks: 33 high at 0, 36 high at 36 (to 72) and 36 high at 76, which ends
    // exactly at the image height of 112.
    rahmenBilder(imp, 51, 33, 0, QColor(198, 222, 228), "ZAM");
    rahmenBilder(imp, 51, 36, 36, QColor(198, 222, 228), "x");
    rahmenBilder(imp, 51, 36, 76, QColor(198, 222, 228), "ASCII");
    // The desk picture is 288 high but only its last 38 rows, from 250, get the four looks; the
    // rows above keep the fill colour.
    QImage desk(4 * 38, 288, QImage::Format_RGB32);
    desk.fill(QColor(255, 251, 240));
    rahmenBilder(desk, 38, 38, 250, QColor(255, 251, 240), "...");
    // One row of four looks, each 212 wide, for the hint-reactivation button.
    QImage hin(4 * 212, 21, QImage::Format_RGB32);
    hin.fill(QColor(255, 251, 240));
    rahmenBilder(hin, 212, 21, 0, QColor(255, 251, 240), "Hinweise wieder aktivieren");
    bool ok = speichern(imp, ordner, "QuarnixGrImportButton.bmp") && speichern(desk, ordner, "deskbuts.bmp")
              && speichern(hin, ordner, "but_hinweise_reaktivieren.bmp");
    /* Text-button backgrounds: a soft gradient, lighter under the pointer. */
    const struct {
        // Name of the file and the colours of its top and bottom row.
        const char *name;
        QColor oben, unten;
    } HG[] = {{"TextButtonBg.bmp", QColor(250, 250, 250), QColor(215, 220, 228)},
              {"TextButtonBg_ro.bmp", QColor(255, 250, 225), QColor(250, 215, 140)},
              {"TextButtonBgInaktive.bmp", QColor(240, 240, 240), QColor(230, 230, 230)},
              {"TextButtonBgInaktive_ro.bmp", QColor(240, 240, 240), QColor(230, 230, 230)}};
    for (const auto &h : HG) {
        QImage b(120, 19, QImage::Format_RGB32);
        for (int y = 0; y < 19; y++) {
            // f runs from 0 in the top row to 1 in row 18, so the last row is exactly unten; at y
            // = 9 the red of TextButtonBg is 250 * 0.5 + 215 * 0.5 = 232.5, cut to 232.
            double f = y / 18.0;
            QColor c((int)(h.oben.red() * (1 - f) + h.unten.red() * f), (int)(h.oben.green() * (1 - f) + h.unten.green() * f),
                     (int)(h.oben.blue() * (1 - f) + h.unten.blue() * f));
            for (int x = 0; x < 120; x++)
                b.setPixel(x, y, c.rgb());
        }
        // Skipped once ok is false, like every later save.
        ok = ok && speichern(b, ordner, h.name);
    }
    /* A round picture button and its roll-over look. */
    for (int ro = 0; ro < 2; ro++) {
        // ro 0 gives knopf.bmp, ro 1 the orange roll-over knopf_ro.bmp; both sit on the white that
        // seiteKnoepfe names as the button's transparent colour.
        QImage b(32, 32, QImage::Format_RGB32);
        b.fill(Qt::white);
        QPainter p(&b);
        // Antialiasing off keeps only the fill and pen colours, with no blended edge pixels.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setBrush(ro ? QColor(240, 160, 40) : QColor(60, 120, 190));
        p.setPen(QPen(QColor(40, 40, 40), 2));
        // The 25-pixel circle from (3, 3) has its centre near (16, 16), where the white plus is
        // crossed.
        p.drawEllipse(3, 3, 25, 25);
        p.setPen(QPen(Qt::white, 3));
        p.drawLine(10, 16, 22, 16);
        p.drawLine(16, 10, 16, 22);
        // Painting is ended before the image is saved.
        p.end();
        ok = ok && speichern(b, ordner, ro ? "knopf_ro.bmp" : "knopf.bmp");
    }
    return ok;
}

/* ==================== Pages ==================== */

static double s_d = 0.0025;          /* m, shown in mm */
// The static values are bound to the fields by address, so edits survive the dialog and the next
// run starts from them.
static double s_phi = 32.5;          /* limited 0 .. 45 */
static double s_nur = 18.0;          /* shown only */
static int s_n = 7;
// The choice of the three alternative buttons, values 1 to 3.
static int s_wahl = 1;
static int s_log = 1;
static int s_liste = 1;
static char s_name[21] = "Wand 1";
// Shared by the link and all buttons, so the count shown on the text page grows with any of them.
static int s_klick = 0;
// The four hint switches shown and edited on the Hinweise page.
static VA_HINWEISE s_hinweise = {{1, 0, 1, 0}};
// Passed as the last argument of each element: texts bound to s_aus are the ones the page labels
// as inactive and grey, and the shown-only value uses s_zeigen.
static int s_an = 1, s_aus = 0, s_zeigen = -1;
// Four names of 12 chars each; seiteWerte passes the same 12 and 4 with the first row.
static const char LISTE[4][12] = {"C20/25", "C25/30", "C30/37", "C35/45"};

// Redrawn on every refresh of its page.
static void seiteTexte(void)
{
    VA_Fgc(BLACK_CI);
    VA_TextB(10, 20, "Texte", &s_an);
    // Each VA_Text call returns the width it used, so x moves the next piece on the same line.
    int x = 10;
    x += VA_Text(x, 45, "Reibungswinkel", &s_an);
    x += VA_TextIndex(x, 45, ZEZE_phi, "k", &s_an);
    VA_Text(x, 45, "= 32.5 " CP850_GRAD, &s_an);
    x = 10;
    x += VA_TextIndexUO(x, 70, "K", "ah", "g", &s_an);
    VA_Text(x + 5, 70, "mit unterem und oberem Index", &s_an);
    x = 10;
    x += VA_Text(x, 95, "Markierung: \xCE" "Bfett\xCE" "r", &s_an);
    VA_Text(x, 95, "| hier endet die Breite", &s_an);
    VA_Fgc(Nearest_Color_Index(0, 0, 150));
    VA_Text_(10, 125, "unterstrichen", &s_an);
    VA_Bgc(Nearest_Color_Index(255, 240, 190));
    VA_TextU(130, 125, "hinterlegt", &s_an);
    VA_Fgc(BLACK_CI);
    VA_TextS(10, 150, "kleinere Schrift (Fnt + 2)", &s_an);
    VA_Text(10, 170, "inaktiv: grau", &s_aus);
    // The font goes back to 4096 right after, so only the next text is drawn with the other flag.
    VA_Fnt(4096 | 0x10000);
    VA_Text(10, 190, "fett", &s_an);
    VA_Fnt(4096);
    VA_TextAlign(380, 210, "rechtsb\x81ndig", 0, 1, &s_an);
    VA_TextZentriert(240, "zentriert im Bereich", &s_an);
    // The link counts into s_klick, which the next line shows.
    VA_TextLink(10, 265, "Verweis anklicken", 1, &s_klick, &s_an);
    VA_TextActive(10, 290, "Klicks auf den Verweis: %d", s_klick);
}

static void seiteWerte(void)
{
    VA_TextB(10, 20, "Wertfelder", &s_an);
    // The factor 1000 shows metres as millimetres: 0.0025 m appears as 2.50 mm and an entry is
    // stored back in m.
    VA_TxtIxFloatFTxt(10, 50, "Dicke d", "s", &s_d, 1000, 8, 2, "mm", &s_an);
    VA_Text(10, 75, "Reibungswinkel", &s_an);
    // Limited to 0 .. 45; the text is the field's name.
    VA_FloatFMM(130, 75, &s_phi, 1, 6, 1, 0, 45, "Reibungswinkel", &s_an);
    VA_Text(10, 100, "Anzahl", &s_an);
    VA_Int(130, 100, &s_n, 4, &s_an);
    VA_Text(10, 125, "nur gezeigt", &s_an);
    VA_Float(130, 125, &s_nur, 6, 1, &s_zeigen);
    VA_Text(10, 150, "Beton", &s_an);
    VA_StrLst(130, 150, LISTE[0], nullptr, 12, 4, &s_liste, &s_an);
    VA_Text(10, 175, "Name", &s_an);
    VA_EditTextKonstLen(130, 175, s_name, 12, &s_an);
    VA_LogBut(10, 205, "mit Wasserdruck", &s_log, &s_an);
    // All three buttons share s_wahl and set it to 1, 2 or 3; the third is bound to s_aus.
    VA_AltBut(10, 230, "aktiver Erddruck", 1, &s_wahl, &s_an);
    VA_AltBut(10, 250, "Erdruhedruck", 2, &s_wahl, &s_an);
    VA_AltBut(10, 270, "passiver Erddruck", 3, &s_wahl, &s_aus);
}

// Buttons need the view area they are drawn in, which the refresh passes on.
static void seiteKnoepfe(int area)
{
    VA_TextB(10, 20, "Kn\x94pfe", &s_an);
    // WHITE_CI matches the white background of the pictures written by WerteditorBilder.
    VA_RollOverBildButton(area, 10, 40, 32, 32, 0, 0, "knopf.bmp", nullptr, "knopf_ro.bmp", nullptr, WHITE_CI, 5,
                          &s_klick, &s_an);
    VA_RollOverAddComment("Bildknopf mit Roll-over\nzweite Zeile des Kommentars", 1, 0);
    VA_Text(50, 60, "Bildknopf (Roll-over)", &s_an);
    // Each button gets its own number, 5 to 10, and counts into s_klick.
    VA_RollOverTextButton(area, 10, 90, 90, 0, 0, "Weiter", 6, &s_klick, &s_an);
    VA_RollOverAddComment("Textknopf: Rahmen und Hintergrund", 1, 0);
    VA_RollOverTextButton(area, 110, 90, 90, 0, 0, "inaktiv", 7, &s_klick, &s_aus);
    VA_Text(10, 135, "Dicke", &s_an);
    VA_FloatF(70, 135, &s_d, 1000, 8, 2, &s_an);
    VA_RollOverAddComment("Wanddicke in mm;\nder Aufrufer erh\x84lt m", 0, 3);
    VA_ButtonTabelleLoeschen(10, 160, "alle Tabellen l\x94schen", 8, &s_klick, &s_an);
    VA_ButtonSchnittgroessenimportDatei(10, 235, nullptr, 9, &s_klick, &s_an);
    VA_ButtonDateiFinden(330, 160, 10, &s_klick, &s_an);
}

static void seiteSkizze(void)
{
    VA_TextB(10, 20, "Skizze", &s_an);
    /* Model in m, 40 pixels per m, origin 1 m from the left and 0.5 m down. */
    VA_TransformParamSet(-40.0, -50.0, 0.0, 40.0);
    const double bodenX[5] = {0.5, 8.5, 8.5, 0.5, 0.5}, bodenY[5] = {2.0, 2.0, 9.0, 9.0, 2.0};
    const double wandX[4] = {3.0, 3.6, 3.6, 3.0}, wandY[4] = {1.0, 1.0, 8.0, 8.0};
    VA_Bgc(Nearest_Color_Index(215, 175, 95));
    VA_PolyFill(4, bodenX, bodenY);
    VA_Bgc(Nearest_Color_Index(175, 175, 175));
    // Soil first, then wall, then outlines, so later drawing covers earlier.
    VA_PolyFill(4, wandX, wandY);
    VA_Fgc(BLACK_CI);
    VA_Poly(4, wandX, wandY);
    VA_Linie(0.5, 2.0, 8.5, 2.0);
    VA_Fgc(Nearest_Color_Index(0, 0, 200));
    // Dimension lines: wall width 3.0 to 3.6 m and height 1.0 to 8.0 m, the 0.60 m and 7.00 m
    // written at the end in pixels.
    VA_Masslinie(2, 3.0, 0.6, 3.6, 0.6, -10);
    VA_Masslinie(2, 4.2, 1.0, 4.2, 8.0, 10);
    VA_Fgc(BLACK_CI);
    VA_Bgc(Nearest_Color_Index(0, 95, 180));
    VA_KreisFill(6.5, 4.0, 0.4);
    VA_Kreis(6.5, 4.0, 0.6);
    VA_KreisAbschnitt(3.3, 8.0, 1.0, 0.0, M_PI);
    // Back to the identity transform so the following texts are placed in pixels.
    VA_TransformParamSet(0, 0, 0, 1);
    VA_Fgc(Nearest_Color_Index(0, 0, 200));
    VA_Text(92, 35, "0.60 m", &s_an);
    VA_Text(210, 220, "7.00 m", &s_an);
    VA_Fgc(BLACK_CI);
}

static void seiteTabelle(void)
{
    VA_TextB(10, 20, "Tabellenkopf", &s_an);
    VA_TAB_KOPF kopf = {};
    // The header is allocated for four columns on each refresh and freed at the end of it.
    VA_InitAlloc_Tab_Kopf2(&kopf, 4);
    kopf.x = 0;
    VA_Tab_Kopf_AddSpalte(&kopf, "Teilsicherheitsbeiwert st\x84ndig", ZEZE_gamma, "G", "-", 0, 63, 5);
    VA_Tab_Kopf_AddSpalte(&kopf, "Teilsicherheitsbeiwert ver\x84nderlich", ZEZE_gamma, "Q", "-", 0, 63, 5);
    VA_Tab_Kopf_AddSpalte(&kopf, "Kombinationsbeiwert", ZEZE_psi, "0", "-", 0, 63, 5);
    VA_Tab_Kopf_AddSpalte(&kopf, "", "Last", "", "kN/m", 0, 63, 5);
    kopf.linienende = 370;
    VA_Refresh_Tab_Kopf2(10, 90, &kopf);
    static const char *const ZEILEN[3][4] = {
        {"1.35", "1.50", "0.70", "12.0"}, {"1.20", "1.30", "0.50", "8.5"}, {"1.00", "1.00", "1.00", "3.2"}};
    for (int z = 0; z < 3; z++)
        for (int k = 0; k < 4; k++) {
            const VA_TAB_SPALTE *s = &kopf.spalte[k];
            // Each value is centred under its column: x is 10 + the column's x + half its width,
            // and rows lie 18 pixels apart from y 94.
            VA_TextAlign(10 + s->x + s->breite / 2, 90 + 18 * z + 4, ZEILEN[z][k], 2, 4, &s_an);
        }
    // The legend explains the header's symbols below the rows.
    VA_Refresh_Tab_Legende(10, 180, kopf.n, kopf.spalte);
    VA_Tab_Kopf_Free(&kopf);
}

/* ==================== Table ==================== */

typedef struct SCHICHT {
    double dicke;      /* m */
    double gamma;      /* kN/m3 */
    char name[24];
} SCHICHT;

// Row callback: draws the record's three values into the table's area at the row's origin.
static void schichtZeile(int, int area, int x, int y, void *record)
{
    SCHICHT *z = static_cast<SCHICHT *>(record);
    Add_Float_to_Scrollable_View_Area(area, x + 75, y + 15, &z->dicke, "%7.2f", 4096, BLACK_CI, &s_an);
    Add_Float_to_Scrollable_View_Area(area, x + 150, y + 15, &z->gamma, "%6.1f", 4096, BLACK_CI, &s_an);
    Add_Text_to_Scrollable_View_Area(area, x + 220, y + 15, z->name, 4096, BLACK_CI, 0);
}

/* The table's rows and icons, once after the dialog is built. */
static void tabelleFuellen(int tab)
{
    // Places the remove, duplicate, create and number functions of the table.
    Use_Function_in_Scrollable_Table(tab, SCVT_REMOVE, 4, 3);
    Use_Function_in_Scrollable_Table(tab, SCVT_DUPLIC, 22, 3);
    Use_Function_in_Scrollable_Table(tab, SCVT_CREATE, 4, 2);
    Use_Function_in_Scrollable_Table(tab, SCVT_NUMBERS, 66, 15);
    SCHICHT neu = {1.0, 19.0, "neue Schicht"};
    // New rows start from this record.
    Set_DefaultData_of_Scrollable_Table(tab, &neu);
    // Four rows: row 1 is 0.5 m, 18 kN/m3, "Schicht 1"; row 4 is 2.0 m, 21 kN/m3.
    for (int i = 1; i <= 4; i++) {
        SCHICHT z = {0.5 * i, 17.0 + i, ""};
        snprintf(z.name, sizeof z.name, "Schicht %d", i);
        Fill_Line_of_Scrollable_Table(tab, &z);
    }
}

// Only the headings over the columns; the rows are drawn by schichtZeile.
static void seiteTabelleZeilen(int)
{
    VA_TextB(10, 20, "Tabelle", &s_an);
    VA_Text(100, 40, "Dicke", &s_an);
    VA_Text(178, 40, "Wichte", &s_an);
    VA_Text(238, 40, "Name", &s_an);
}

/* The rows as they stand when the dialog is confirmed. */
static int tabelleWerte(int tab)
{
    // k numbers the rows from 1 as the iteration advances.
    int k = 1;
    for (void *p = First_Line_of_Scrollable_Table(tab); p; p = Next_Line_of_Scrollable_Table(tab), k++) {
        const SCHICHT *z = static_cast<const SCHICHT *>(p);
        printf("%d: %.2f m  %.1f kN/m3  %s\n", k, z->dicke, z->gamma, z->name);
    }
    return 0;
}

/* ==================== Dialog ==================== */

#define NSEITEN 7
// Width of the sheet, used for the dialog and for the hint page.
#define SEITE_B 460

// Adapters to the register refresh signature; only the Knöpfe and Hinweise pages use the first
// argument as area.
static void refreshTexte(int, int) { seiteTexte(); }
static void refreshWerte(int, int) { seiteWerte(); }
static void refreshKnoepfe(int area, int) { seiteKnoepfe(area); }
static void refreshSkizze(int, int) { seiteSkizze(); }
static void refreshKopf(int, int) { seiteTabelle(); }
static void refreshHinweise(int area, int) { VA_Hinweis_Refresh(area, &s_hinweise, SEITE_B); }
static void refreshTabelle(int, int tab) { seiteTabelleZeilen(tab); }

void BlattWerteditor(void)
{
    static const struct {
        const char *oben, *name;
        VA_REG_REFRESH refresh;
    } SEITEN[NSEITEN] = {
        {"", "Texte", refreshTexte},        {"Wert-", "felder", refreshWerte},
        {"", "Kn\x94pfe", refreshKnoepfe},  {"", "Skizze", refreshSkizze},
        {"Tabellen-", "kopf", refreshKopf}, {"", "Hinweise", refreshHinweise},
        {"", "Tabelle", refreshTabelle},
    };
    VA_PS ps;
    VA_REG reg[NSEITEN];
    InitVA_PS(&ps);
    // The registers are initialised before the loop fills names and callbacks.
    InitVA_REG(NSEITEN, reg);
    snprintf(ps.title, sizeof ps.title, "Werteditor");
    snprintf(ps.helpkey, sizeof ps.helpkey, "Werteditor");
    ps.width = SEITE_B;
    ps.height = 440;
    for (int k = 0; k < NSEITEN; k++) {
        snprintf(reg[k].uppername, sizeof reg[k].uppername, "%s", SEITEN[k].oben);
        snprintf(reg[k].name, sizeof reg[k].name, "%s", SEITEN[k].name);
        reg[k].refresh = SEITEN[k].refresh;
    }
    // reg[6] is the Tabelle page: slider, row size of SCHICHT, table position and the three
    // callbacks.
    reg[6].vslider = 1;
    reg[6].tablerowsize = (int)sizeof(SCHICHT);
    reg[6].tablex = 8;
    reg[6].tabley = 50;
    reg[6].tablewidth = 350;
    reg[6].rowcallback = schichtZeile;
    reg[6].tablecallback = tabelleFuellen;
    reg[6].values = tabelleWerte;
    /* The fields edit the values in place (the name is padded to its
    ** length as soon as its page is shown): a cancel puts back what the
    ** caller had. */
    const double d = s_d, phi = s_phi, nur = s_nur;
    // Snapshot of every bound value, taken before the dialog edits them in place.
    const int n = s_n, wahl = s_wahl, log = s_log, liste = s_liste, klick = s_klick;
    char name[sizeof s_name];
    memcpy(name, s_name, sizeof name);
    const VA_HINWEISE hinweise = s_hinweise;
    // Nonzero when confirmed; zero restores the snapshot below.
    int r = VA_EditPropertySheetRegister2(&ps, NSEITEN, reg);
    if (!r) {
        s_d = d;
        s_phi = phi;
        s_nur = nur;
        s_n = n;
        s_wahl = wahl;
        s_log = log;
        s_liste = liste;
        s_klick = klick;
        memcpy(s_name, name, sizeof name);
        s_hinweise = hinweise;
    }
    // Printed after any restore, so a cancel shows the caller's values again.
    printf("%s, zuletzt Register %d\n", r ? "best\x84tigt" : "abgebrochen", ps.lastregister);
    printf("d = %g m, phi = %g, n = %d, Liste %d, Wahl %d, Name \"%s\", Hinweise %d %d %d %d\n", s_d, s_phi, s_n,
           s_liste, s_wahl, s_name, s_hinweise.hinweis[0], s_hinweise.hinweis[1], s_hinweise.hinweis[2],
           s_hinweise.hinweis[3]);
}

/* A message buffer shown in a register dialog with the question whether the
** hint should come again. */
void BlattMeldungspuffer(void)
{
    // The buffer number is needed for the title and to close it after the question.
    int nr = MsgBufferOpen();
    MsgBufferTitel(nr, "Hinweis");
    MsgAddBuffer("^bDie Wand steht im Grundwasser.");
    MsgAddBuffer("Der Wasserdruck wird bis zur Wandunterkante angesetzt.");
    MsgAddBuffer("Die Wichte unter Auftrieb ist f\x81r jede Schicht anzugeben.");
    // Nonzero means the hint should come again, as the print shows.
    int r = MsgBufferVA_QuestionAgain();
    printf("%s\n", r ? "Hinweis wieder zeigen" : "Hinweis nicht mehr zeigen");
    MsgBufferClose(nr);
}
