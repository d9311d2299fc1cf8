/* nad_ec0_bilder.cpp -- the pictures of the annex tables that the EN 1990
** editor page lays its fields over: one for the buildings, seven for the
** bridges, at the sizes the page draws them.
**
** Each table has a title band, a column heading and one row per action with
** its caption and a framed white (transparent) value cell where the page
** puts a field; a place without a field is grey, the railway factor a is
** written into its place. The files are 8-bit run-length BMPs in the pixel
** font of nad_pixelbild.h.
*/
#include "nad_ec0_bilder.h"

#include <cstdio>
#include <string>
#include <vector>

#include "nad_ec0.h"
#include "nad_pixelbild.h"

const char *const NAD_EC0_BILDER[8] = {
    "NAD-Kbws.bmp",           "NAD_bridge_str_b.bmp",   "NAD_bridge_ausser.bmp",   "NAD_bridge_erdbeben.bmp",
    "NAD_bridge_gebrauch.bmp", "NAD_bridge_str_psi.bmp", "NAD_bridge_fuss_psi.bmp", "NAD_bridge_bahn_psi.bmp",
};

/* ==== Colours =========================================================== */

enum { WEISS, SCHWARZ, RAHMEN, BAND, LEER, LINIE, NFARBEN };
static const int PALETTE[NFARBEN] = {0xFFFFFF, 0x000000, 0x808080, 0xD6E4F0, 0xDCDCDC, 0xB4B4B4};

/* ==== Picture ============================================================ */

typedef PixelBild Bild;

static int schreibeBmp(const std::string &pfad, const Bild &b)
{
    return PixelBild_Schreiben(pfad, b, PALETTE, NFARBEN);
}

/* ==== Tables ============================================================= */

/* Places of a row, picture x of the fields' left ends: the page's field x. */
static const int X_GAM[2] = {262, 321};
static const int X_PSI[4] = {231, 281, 331, 381};

/* Kind of a value place. */
enum { ZELLE, OHNE, FAKTOR_A };

/* The value cell of a field at x on the baseline y, n characters wide. */
static void zelle(Bild &b, int x, int y, int n, int art)
{
    b.feld(x, y, n, art == OHNE ? LEER : -1, RAHMEN);
    if (art == FAKTOR_A)
        b.text(x + 4 * n - 3, y - 1, "a");
}

/* Title band with one or two lines above the heading row of a table whose
** first row stands on y0; the heading row carries the column captions. */
static void kopf(Bild &b, int x2, int y0, const char *z1, const char *z2, const char *spalte0,
                 const std::vector<std::pair<int, const char *>> &spalten)
{
    b.rechteck(2, y0 - 60, x2, y0 - 34, BAND);
    if (z2 == nullptr) {
        b.text(6, y0 - 43, z1, 1);
    } else {
        b.text(6, y0 - 48, z1, 1);
        b.text(6, y0 - 37, z2);
    }
    b.text(6, y0 - 23, spalte0);
    for (const auto &s : spalten)
        b.text(s.first, y0 - 23, s.second);
    b.waagrecht(2, x2, y0 - 15, SCHWARZ);
}

/* A row caption and the line below the row. */
static void zeile(Bild &b, int x2, int y, const char *t, const char *zweite = nullptr, int tiefer = 0)
{
    if (zweite != nullptr && tiefer == 0) {
        /* Two lines inside one row. */
        b.text(6, y - 4, t);
        b.text(6, y + 5, zweite);
    } else {
        b.text(6, y - 1, t);
        if (zweite != nullptr)
            b.text(6, y - 1 + tiefer, zweite);
    }
    b.waagrecht(2, x2, y + 7 + tiefer, LINIE);
}

static const char GAM_SUP[] = "\xC0\xCE\\F,sup\xCEr";
static const char GAM_INF[] = "\xC0\xCE\\F,inf\xCEr";

static const char *const SITUATION[4] = {
    "der st\x84ndigen und vor\x81" "bergehenden Bemessungssituation",
    "der au\xE1" "ergew\x94hnlichen Bemessungssituation",
    "der Erdbebenbemessungssituation",
    "der Gebrauchstauglichkeits- und Erm\x81" "dungsnachweise",
};

/* A gamma table: rows listed with their y; zeilen -1 ends; the text table
** gives the captions. ohne lists rows that show their caption without a
** field. */
static void gammaTabelle(Bild &b, int x2, int situation, const int *zeilen, const int *ys, const char *const *text,
                         const int *ohne)
{
    kopf(b, x2, ys[0], "Teilsicherheitsbeiwerte f\x81r Einwirkungen", SITUATION[situation], "Einwirkung",
         {{X_GAM[0], GAM_SUP}, {X_GAM[1], GAM_INF}});
    for (int i = 0; zeilen[i] >= 0; i++) {
        int r = zeilen[i], y = ys[i];
        zeile(b, x2, y, text[r]);
        int art = ZELLE;
        for (int k = 0; ohne != nullptr && ohne[k] >= 0; k++)
            if (ohne[k] == r)
                art = OHNE;
        zelle(b, X_GAM[0], y, 5, art);
        zelle(b, X_GAM[1], y, 5, art);
    }
}

static Bild hochbau(void)
{
    Bild b(520, 1501);
    const int oben = 30;
    const int x2 = 517;
    static const int R04[] = {0, 1, 2, 3, 4, -1};
    static const int R05[] = {0, 1, 2, 3, 4, 5, -1};
    static const int R046[] = {0, 1, 2, 3, 4, 6, -1};
    const int y0[4] = {124, 369, 613, 861};
    const int *zeilen[4] = {R04, R05, R046, R04};
    for (int s = 0; s < 4; s++) {
        int ys[8];
        for (int i = 0; zeilen[s][i] >= 0; i++)
            ys[i] = y0[s] - oben + 22 * zeilen[s][i];
        gammaTabelle(b, x2, s, zeilen[s], ys, gamtxt, nullptr);
    }
    /* Combination factors: three groups of rows, one row apart. */
    int yp = 1113 - oben;
    kopf(b, x2, yp, "Kombinationsbeiwerte", nullptr, "Einwirkung",
         {{180, "Kat."}, {X_PSI[0], "\xD2\xCE\\0\xCEr"}, {X_PSI[1], "\xD2\xCE\\1\xCEr"}, {X_PSI[2], "\xD2\xCE\\2\xCEr"},
          {X_PSI[3], "\xD2\xCE\\2E\xCEr"}});
    for (int r = 0; r < 12; r++) {
        int g = r < 3 ? 0 : r < 6 ? 1 : 2;
        int y = yp + 22 * (r + g);
        zeile(b, x2, y, psitxt[r]);
        b.text(180, y - 1, kattxt[r]);
        for (int c = 0; c < 4; c++)
            zelle(b, X_PSI[c], y, 4, ZELLE);
    }
    return b;
}

/* The bridges' gamma picture of one situation. */
static Bild brueckeGamma(int situation, int oben, int y0)
{
    Bild b(382, 376 + (situation == 1 || situation == 2 ? 25 : 0));
    static const int ALLE[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, -1};
    /* Row 11 is never edited; 13 only in the accidental, 14 only in the
    ** seismic situation (in the place of 13). */
    int zeilen[16], ys[16], n = 0;
    for (int i = 0; ALLE[i] >= 0; i++) {
        int r = ALLE[i];
        if ((r == 13 && situation != 1) || (r == 14 && situation != 2))
            continue;
        zeilen[n] = r;
        ys[n] = y0 - oben + 22 * (r == 14 ? 13 : r);
        n++;
    }
    zeilen[n] = -1;
    static const int OHNE_11[] = {11, -1};
    gammaTabelle(b, 379, situation, zeilen, ys, gamtxtbr, OHNE_11);
    return b;
}

/* A psi picture of n rows; the railway one with its two-line rows and the
** factor a. */
static Bild psiBild(int hoehe, int y0, int n, const char *const *text, const char *titel, int bahn)
{
    Bild b(382, hoehe);
    kopf(b, 379, y0, titel, nullptr, "Einwirkung",
         {{X_PSI[0], "\xD2\xCE\\0\xCEr"}, {X_PSI[1], "\xD2\xCE\\1\xCEr"}, {X_PSI[2], "\xD2\xCE\\2\xCEr"}});
    for (int r = 0; r < n; r++) {
        int y = y0 + 22 * r;
        if (bahn && r >= 9)
            y = y0 + 216 + 22 * (r - 9);
        if (bahn && r == 8)
            zeile(b, 379, y, text[r], "\x9A" "berschreitung der Verkehrslasten", 18);
        else if (bahn && r == 25)
            zeile(b, 379, y, text[r], "Instandhaltung f\x81r Dienstgehwege");
        else
            zeile(b, 379, y, text[r]);
        int a = bahn && (r == 0 || r == 1 || r == 8);
        for (int c = 0; c < 3; c++)
            zelle(b, X_PSI[c], y, 4, a && c == 1 ? FAKTOR_A : ZELLE);
    }
    if (bahn) {
        int ya = 3044 - 2239;
        b.rechteck(2, ya - 36, 379, ya - 20, BAND);
        b.text(6, ya - 24, "Faktor a", 1);
        static const char *const GLEISE[3] = {"1 Gleis belastet", "2 Gleise gleichzeitig belastet",
                                              "3 und mehr Gleise gleichzeitig"};
        for (int k = 0; k < 3; k++) {
            zeile(b, 379, ya + 22 * k, GLEISE[k]);
            zelle(b, X_PSI[1], ya + 22 * k, 4, ZELLE);
        }
    }
    return b;
}

int Nad_EC0_Bilder_Schreiben(const char *ordner)
{
    const std::string o = std::string(ordner) + "/";
    int fehler = 0;
    fehler |= schreibeBmp(o + NAD_EC0_BILDER[0], hochbau());
    fehler |= schreibeBmp(o + NAD_EC0_BILDER[1], brueckeGamma(0, 29, 123));
    fehler |= schreibeBmp(o + NAD_EC0_BILDER[2], brueckeGamma(1, 415, 509));
    fehler |= schreibeBmp(o + NAD_EC0_BILDER[3], brueckeGamma(2, 823, 917));
    fehler |= schreibeBmp(o + NAD_EC0_BILDER[4], brueckeGamma(3, 1231, 1325));
    fehler |= schreibeBmp(o + NAD_EC0_BILDER[5],
                          psiBild(401, 1692 - 1617, 14, psi_str_txt, "Kombinationsbeiwerte Stra\xE1" "enbr\x81" "cken", 0));
    fehler |= schreibeBmp(o + NAD_EC0_BILDER[6],
                          psiBild(242, 2080 - 2005, 7, psi_fuss_txt,
                                  "Kombinationsbeiwerte Fu\xE1g\x84ngerbr\x81" "cken", 0));
    fehler |= schreibeBmp(o + NAD_EC0_BILDER[7],
                          psiBild(865, 2314 - 2239, 31, psi_bahn_txt, "Kombinationsbeiwerte Eisenbahnbr\x81" "cken", 1));
    return fehler ? 1 : 0;
}
