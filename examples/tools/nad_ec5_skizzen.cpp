/* nad_ec5_skizzen.cpp -- the sketch picture of the EN 1995 editor page: nine
** bands, one per sketch, each with its captions and an empty framed cell
** (or a place for a choice button) where the page lays a field over it.
**
** Coordinates in a band are those of the page's sketch area: the page draws
** a band with its top-left corner at the area's, so a field at page x, y
** lies at x - area x, y - area y in the band. Bands that share picture rows
** with their neighbour keep those rows empty. The background is the page's
** transparent colour, so the area shows through.
*/
#include "nad_ec5_skizzen.h"

#include <string>

#include "nad_pixelbild.h"

const char NAD_EC5_SKIZZEN[] = "EC5PelmoNads.bmp";

enum { GRUND, SCHWARZ, RAHMEN, WEISS, BAND, LINIE, LEER, NFARBEN };
static const int PALETTE[NFARBEN] = {0xFFFBF0, 0x000000, 0x808080, 0xFFFFFF, 0xD6E4F0, 0xB4B4B4, 0xDCDCDC};

#define SUB   "\xCE\\"
#define RESET "\xCE" "r"

/* One band of the picture: its first row; y of a band runs from there. */
struct Band {
    PixelBild &b;
    int oben;
    void text(int x, int y, const char *t, int fett = 0) { b.text(x, oben + y, t, fett); }
    void zelle(int x, int y, int n) { b.feld(x, oben + y, n, WEISS, RAHMEN); }
    void ohne(int x, int y, int n) { b.feld(x, oben + y, n, LEER, RAHMEN); }
    void linie(int x1, int x2, int y, int c = LINIE) { b.waagrecht(x1, x2, oben + y, c); }
    void senkrecht(int x, int y1, int y2, int c = LINIE) { b.rechteck(x, oben + y1, x, oben + y2, c); }
    void band(int x1, int y1, int x2, int y2) { b.rechteck(x1, oben + y1, x2, oben + y2, BAND); }
    void rahmen(int x1, int y1, int x2, int y2, int c = RAHMEN) { b.rahmen(x1, oben + y1, x2, oben + y2, c); }
};

/* Sketch 1: k mod of EN 1995-1-1 table 3.1, five load-duration classes in
** three service classes; the fields at x 78 + 54 c, y 51 + 18 r. */
static void kmod(Band s)
{
    static const char *const KLED[5] = {"st\x84ndig", "lang", "mittel", "kurz", "sehr kurz"};
    s.band(2, 0, 229, 34);
    s.text(4, 14, "Klasse der", 1);
    s.text(4, 28, "KLED", 1);
    s.text(106, 14, "Nutzungsklasse", 1);
    for (int c = 0; c < 3; c++)
        s.text(92 + 54 * c, 29, c == 0 ? "1" : c == 1 ? "2" : "3", 1);
    s.linie(2, 229, 35, SCHWARZ);
    for (int r = 0; r < 5; r++) {
        int y = 51 + 18 * r;
        s.text(4, y - 1, KLED[r]);
        for (int c = 0; c < 3; c++)
            s.zelle(78 + 54 * c, y, 4);
        s.linie(2, 62, y + 6);
    }
    s.senkrecht(64, 0, 128);
    s.text(238, 51, "Vollholz,");
    s.text(238, 63, "Brettschichtholz,");
    s.text(238, 75, "Balkenschichtholz,");
    s.text(238, 87, "Furnierschichtholz");
}

/* Sketch 2: the switch of table NA.1, index (b); the button at x 22, y 13. */
static void na1b(Band s)
{
    s.rahmen(0, 0, 366, 92, LINIE);
    s.text(26, 13, "Fu\xE1note (b) der Tabelle NA.1 anwenden", 1);
    s.text(26, 38, "Zuordnung der Einwirkungen zu den Klassen");
    s.text(26, 50, "der Lasteinwirkungsdauer nach");
    s.text(26, 62, "DIN EN 1995-1-1/NA, Tabelle NA.1");
}

/* Sketch 3: k def of table 3.2; the fields at x 76 + 54 c, y 52. */
static void kdef(Band s)
{
    s.band(2, 0, 229, 34);
    s.text(106, 14, "Nutzungsklasse", 1);
    for (int c = 0; c < 3; c++)
        s.text(90 + 54 * c, 29, c == 0 ? "1" : c == 1 ? "2" : "3", 1);
    s.linie(2, 229, 35, SCHWARZ);
    s.text(4, 51, "k" SUB "def" RESET);
    for (int c = 0; c < 3; c++)
        s.zelle(76 + 54 * c, 52, 4);
    s.senkrecht(64, 0, 58);
    s.text(238, 51, "Vollholz, BSH, LVL");
}

/* Sketch 4: deflection limits l / x of table 7.2; the fields at x 90 and
** 154, y 55, 76 and 97. */
static void grenzwerte(Band s)
{
    static const char *const W[3] = {"w" SUB "inst" RESET, "w" SUB "fin" RESET, "w" SUB "net,fin" RESET};
    s.band(2, 0, 190, 36);
    s.text(4, 14, "Grenzwerte der Durchbiegung");
    s.text(72, 31, "normal", 1);
    s.text(136, 31, "Kragarm", 1);
    s.linie(2, 190, 37, SCHWARZ);
    for (int r = 0; r < 3; r++) {
        int y = 55 + 21 * r;
        s.text(4, y - 1, W[r]);
        s.text(68, y - 1, "l/");
        s.zelle(90, y, 3);
        s.text(132, y - 1, "l/");
        s.zelle(154, y, 3);
    }
    s.senkrecht(64, 0, 103);
    s.text(200, 54, "l: St\x81tzweite bzw.");
    s.text(200, 66, "   Kragarml\x84nge");
}

/* Sketch 5: the partial factors of the material; the fields at x 185, y 36,
** 58 and 112. */
static void material(Band s)
{
    s.band(2, 0, 366, 17);
    s.text(4, 13, "Holzart", 1);
    s.text(190, 13, "\xC0" SUB "M" RESET, 1);
    s.text(236, 13, "Bemessungssituation", 1);
    s.linie(2, 366, 18, SCHWARZ);
    s.text(4, 35, "Vollholz");
    s.zelle(185, 36, 4);
    s.text(236, 35, "st\x84ndig und");
    s.text(4, 57, "Brettschichtholz");
    s.zelle(185, 58, 4);
    s.text(236, 57, "vor\x81" "bergehend");
    s.text(4, 79, "Holzwerkstoffe");
    s.ohne(185, 80, 4);
    s.text(236, 79, "s. Kapiteltabelle");
    s.linie(2, 366, 92);
    s.text(4, 111, "alle Holzarten");
    s.zelle(185, 112, 4);
    s.text(236, 111, "au\xE1" "ergew\x94hnlich");
}

/* Sketch 6: the crack factor; choice buttons at x 98, y 63 and 106, the
** value fields at x 171, y 62 and 80. Rows 0 and 1 belong to sketch 5 too. */
static void rissfaktor(Band s)
{
    s.band(2, 4, 370, 21);
    s.text(4, 17, "Rissfaktor k" SUB "cr" RESET " (6.1.7(2))", 1);
    s.text(4, 38, "wirksame Breite bei Querkraft: b" SUB "ef" RESET " = k" SUB "cr" RESET " b");
    s.text(4, 62, "Werte:");
    s.text(124, 61, "k" SUB "cr" RESET " =");
    s.zelle(171, 62, 4);
    s.text(216, 61, "Voll- und Brettschichtholz");
    s.text(124, 79, "k" SUB "cr" RESET " =");
    s.zelle(171, 80, 4);
    s.text(216, 79, "andere");
    s.linie(2, 370, 90);
    s.text(4, 105, "NA-DE:");
    s.text(104, 105, "nach DIN EN 1995-1-1/NA", 1);
    s.text(104, 120, "k" SUB "cr" RESET " = 2.0/f" SUB "v,k" RESET "   f\x81r Nadelholz");
    s.text(104, 132, "k" SUB "cr" RESET " = 0.67       f\x81r Laubholz");
    s.text(104, 144, "k" SUB "cr" RESET " = 2.5/f" SUB "v,k" RESET "   f\x81r Brettschichtholz");
}

/* Sketch 7: the net final deflection; choice buttons at x 144, y 84 and
** 105. */
static void netto(Band s)
{
    s.band(2, 2, 370, 19);
    s.text(4, 15, "Netto-Enddurchbiegung (EC5 (7.2))", 1);
    s.text(4, 36, "w" SUB "net,fin" RESET " = w" SUB "inst" RESET " + w" SUB "creep" RESET " - w" SUB "c" RESET);
    s.text(4, 58, "w" SUB "inst" RESET " aus der");
    s.text(148, 83, "charakteristischen Kombination");
    s.text(148, 104, "quasi-st\x84ndigen Kombination");
    s.text(148, 118, "(NA Deutschland, A1)");
}

/* Sketch 8: the partial factor of fire design; the field at x 184, y 35.
** Its last rows belong to sketch 9 too. */
static void brand(Band s)
{
    s.band(2, 0, 370, 16);
    s.text(4, 12, "Brandschutz (DIN EN 1995-1-2)", 1);
    s.linie(2, 370, 17, SCHWARZ);
    s.text(4, 34, "alle Holzarten");
    s.text(140, 34, "\xC0" SUB "M,fi" RESET);
    s.zelle(184, 35, 4);
    s.text(236, 34, "Brandfall");
    s.text(4, 62, "Teilsicherheitsbeiwert f\x81r Holz im Brandfall");
    s.text(4, 74, "(DIN EN 1995-1-2, 2.3)");
}

/* Sketch 9: k shape of torsion; the fields at x 274, y 80 and 98. Its
** first rows belong to sketch 8 too. */
static void torsion(Band s)
{
    s.band(2, 6, 370, 23);
    s.text(4, 19, "Torsion: Beiwert k" SUB "shape" RESET, 1);
    s.text(4, 42, "k" SUB "shape" RESET " = 1 + a h/b, h\x94" "chstens k" SUB "shape,max" RESET);
    s.text(4, 54, "Rechteckquerschnitt");
    /* The cross section, h upright. */
    s.rahmen(30, 62, 50, 100, SCHWARZ);
    s.text(54, 84, "h");
    s.text(38, 108 - 1, "b");
    s.text(150, 79, "Faktor a");
    s.zelle(274, 80, 4);
    s.text(150, 97, "k" SUB "shape,max" RESET);
    s.zelle(274, 98, 4);
}

int Nad_EC5_Skizzen_Schreiben(const char *ordner)
{
    PixelBild b(376, 1050);
    kmod(Band{b, 0});
    na1b(Band{b, 142});
    kdef(Band{b, 244});
    grenzwerte(Band{b, 310});
    material(Band{b, 418});
    rissfaktor(Band{b, 540});
    netto(Band{b, 700});
    brand(Band{b, 832});
    torsion(Band{b, 940});
    return PixelBild_Schreiben(std::string(ordner) + "/" + NAD_EC5_SKIZZEN, b, PALETTE, NFARBEN);
}
