/* nad_ec0.cpp -- the EN 1990 block: load factors of the national annex.
**
** The body in the annex file has had five layouts; the reader keeps what an
** older one lacks at the values the block had before.
*/
#include "nad_ec0.h"

#include <cstddef>
#include <cstring>

#include "nad_intern.h"
#include "nad_norm.h"
#include "zamconsole.h"
#include "zeze.h"

/* The 383 factors lie back to back from gam to a_bahn; compare and copy
** walk them as one array. */
#define EC0_N_WERTE 383
// Checks that gam through a_bahn hold exactly 383 doubles with nothing between them: 56 gam + 48
// psi + 120 gambr + 42 psi_str + 21 psi_fuss + 93 psi_bahn + 3 a_bahn = 383. Compare and copy
// depend on this to treat the factors as one array.
static_assert(offsetof(NAD_EC0_PARAMS, a_bahn) + 3 * sizeof(double) - offsetof(NAD_EC0_PARAMS, gam)
                  == EC0_N_WERTE * sizeof(double),
              "the factors of NAD_EC0_PARAMS must be contiguous");

/* ==== Row texts ======================================================== */

const char *const gamtxt[7] = {
    "st" CP850_ae "ndige Lasten",
    "ver" CP850_ae "nderliche Lasten",
    "Fl" CP850_ue "ssigkeitsdruck/Maschinenlasten",
    "Zwang",
    "Vorspannung",
    "au" CP850_sz "ergew" CP850_oe "hnliche Einwirkungen",
    "Erdbeben",
};

const char *const psitxt[12] = {
    "Wohn-, B" CP850_ue "ror" CP850_ae "ume",
    "Versammlungs-, Verkaufsr" CP850_ae "ume",
    "Lagerr" CP850_ae "ume",
    "Fahrzeuge bis 30 kN",
    "Fahrzeuge bis 160 kN",
    "D" CP850_ae "cher",
    "Schnee/Eis bis 1000 m " CP850_ue ".NN",
    "Schnee/Eis " CP850_ue "ber 1000 m " CP850_ue ".NN",
    "Wind",
    "Temperatur",
    "Baugrundsetzungen",
    "sonstige Einwirkungen",
};

// Only the first six rows carry a load category. The empty texts of rows 6 to 11 print as a blank
// category column.
const char *const kattxt[12] = {"A, B", "C, D", "  E ", "  F ", "  G ", "  H ", "", "", "", "", "", ""};

// Indexed like the second index of gambr. Row 7 (footbridges) is the row that format 3 and older
// files do not carry.
const char *const gamtxtbr[15] = {
    "st" CP850_ae "ndige Lasten",
    "Vorspannung linear",
    "Vorspannung nichtlinear",
    "Vorspannung lokal",
    "Setzung linear",
    "Setzung nichtlinear",
    "Stra" CP850_sz "enverkehr",
    "Fu" CP850_sz "g" CP850_ae "ngerverkehr",
    "Schienenverkehr Lastgruppe 11 bis 31",
    "Schienenverkehr Lastgr. 16, 17, SW/2",
    "ver" CP850_ae "nderliche Lasten",
    "Bauausf" CP850_ue "hrung",
    "Temperatur",
    "au" CP850_sz "ergw" CP850_oe "hnliche Einwirkungen", /* sic: the row's fixed text */
    "Erdbeben",
};

const char *const psi_str_txt[14] = {
    "gr1a Doppelachse",
    "gr1a Gleichm" CP850_ae CP850_sz "ig verteilte Last",
    "gr1a Geh- und Radwegbelastung",
    "gr1b (Einzelachse)",
    "gr2 (Horizontalkr" CP850_ae "fte",
    "gr3 (Gehwegbelastung)",
    "gr4 (LM4 - Menschengedr" CP850_ae "nge)",
    "gr5 (LM5 - Spezialfahrzeuge)",
    "Wind st" CP850_ae "ndige Bemessungssituation",
    "Temperatur",
    "Baugrundsetzungen",
    "Temperaturlasten",
    "Schneelasten (Bauzeit)",
    "Lasten aus Bauausf" CP850_ue "hrung",
};

const char *const psi_fuss_txt[7] = {
    "gr1" ZEZE_IDX(" "), "Q" ZEZE_IDX("fwk"), "gr2" ZEZE_IDX(" "), "F" ZEZE_IDX("wk"),
    "T" ZEZE_IDX("k"),   "Q" ZEZE_IDX("Sn,k"), "Q" ZEZE_IDX("c"),
};

// Indexed like psi_bahn. Rows 26 to 30 contain print-list markup, so the report gives them wider
// fields.
const char *const psi_bahn_txt[31] = {
    "LM 71",
    "SW/0",
    "SW/2",
    "Unbeladener Zug",
    "HSLM",
    "Seitensto" CP850_ae, /* sic: the row's fixed text */
    "Lasten auf Dienstwege",
    "Betriebslastenzug",
    "Horizontaler Erddruck infolge",
    "Aerodynamische Einwirkungen",
    "gr11 (LM 71 + SW/0)",
    "gr12 (LM 71 + SW/0)",
    "gr13 (Bremsen/Anfahren)",
    "gr14 (Zentrifugalkraft/Seitensto" CP850_sz ")",
    "gr15 (unbeladener Zug)",
    "gr16 (SW/2)",
    "gr17 (SW/2)",
    "gr21 (LM 71 +SW/0)",
    "gr22 (LM 71 +SW/0)",
    "gr23 (Bremsen/Anfahren)",
    "gr24 (Zentrifugalkraft/Seitensto" CP850_sz ")",
    "gr26 (SW/2)",
    "gr27 (SW/2)",
    "gr31 (LM 71 +SW/0)",
    "Aerodynamische Einwirkungen",
    "Allgemeine Lasten aus",
    "F" ZEZE_IDX("wk") "   ",
    "F\xCE\\W" ZEZE_EXP("**   "),
    "T" ZEZE_IDX("k") "   ",
    "Q" ZEZE_IDX("Sn,k") " (Bauausf" CP850_ue "hrung)   ",
    "Q" ZEZE_IDX("c") "   ",
};

/* ==== Defaults ========================================================= */

/* gamma F,sup and gamma F,inf of buildings per situation and row. */
static const double GAM_VORGABE[4][7][2] = {
    {{1.35, 1.00}, {1.50, 0}, {1.35, 0}, {1.00, 0}, {1.00, 1.00}, {0, 0}, {0, 0}},
    {{1.00, 1.00}, {1.00, 0}, {1.00, 0}, {1.00, 0}, {1.00, 1.00}, {1.00, 1.00}, {0, 0}},
    {{1.00, 1.00}, {1.00, 0}, {1.00, 0}, {1.00, 0}, {1.00, 1.00}, {0, 0}, {1.00, 1.00}},
    {{1.00, 1.00}, {1.00, 0}, {1.00, 0}, {1.00, 0}, {1.00, 1.00}, {0, 0}, {0, 0}},
};

// Columns psi0, psi1, psi2, psi2E. psi2E need not equal psi2: row 6 has psi2 0.00 but psi2E 0.50.
static const double PSI_VORGABE[12][4] = {
    {0.70, 0.50, 0.30, 0.30}, {0.70, 0.70, 0.60, 0.60}, {1.00, 0.90, 0.80, 0.80},
    {0.70, 0.70, 0.60, 0.60}, {0.70, 0.50, 0.30, 0.30}, {0.00, 0.00, 0.00, 0.00},
    {0.50, 0.20, 0.00, 0.50}, {0.70, 0.50, 0.20, 0.50}, {0.60, 0.20, 0.00, 0.00},
    {0.60, 0.50, 0.00, 0.00}, {1.00, 1.00, 1.00, 1.00}, {0.80, 0.70, 0.50, 0.50},
};

/* Bridges: the persistent situation; the other three share GAMBR_SONST. */
static const double GAMBR_STAENDIG[15][2] = {
    {1.35, 1.00}, {1.00, 1.00}, {1.00, 1.00}, {1.20, 1.00}, {1.20, 0}, {1.35, 0}, {1.50, 0}, {1.50, 0},
    {1.45, 0},    {1.20, 0},    {1.50, 0},    {1.50, 0},    {1.50, 0}, {0, 0},    {0, 0},
};
// Copied into situations 1 to 3 of gambr by the default loop.
static const double GAMBR_SONST[15][2] = {
    {1.00, 1.00}, {1.00, 1.00}, {1.00, 1.00}, {1.00, 1.00}, {1.00, 0}, {1.00, 0}, {1.00, 0}, {1.00, 0},
    {1.00, 0},    {1.00, 0},    {1.00, 0},    {1.00, 0},    {1.00, 0}, {0, 0},    {0, 0},
};

// Rows follow psi_str_txt. Only the last two rows have a non-zero psi2 except row 11.
static const double PSI_STR_VORGABE[14][3] = {
    {0.75, 0.75, 0}, {0.40, 0.40, 0}, {0.40, 0.40, 0}, {0, 0.75, 0}, {0, 0, 0},       {0, 0.40, 0},
    {0, 0, 0},       {0, 0, 0},       {0.60, 0.20, 0}, {0.80, 0, 0}, {1.00, 0, 0},    {0.60, 0.60, 0.50},
    {0.80, 0, 0},    {1.00, 0, 1.00},
};

static const double PSI_FUSS_VORGABE[7][3] = {
    {0.40, 0.40, 0}, {0, 0, 0}, {0, 0, 0}, {0.30, 0.20, 0}, {0.60, 0.60, 0.50}, {0.80, 0, 0}, {1.00, 0, 1.00},
};

/* Rows 10 to 16 and 17 to 22 are filled in a loop. */
static const double PSI_BAHN_VORGABE[10][3] = {
    {0.80, -0.10, 0}, {0.80, -0.10, 0}, {0, 1.00, 0},     {1.00, 0, 0},     {1.00, 1.00, 0},
    {1.00, 0.80, 0},  {0.80, 0.50, 0},  {1.00, 1.00, 0},  {0.80, -0.20, 0}, {0.80, 0.50, 0},
};
// Fills psi_bahn rows 23 to 30, so that together with the table and the loop all 31 rows are set.
static const double PSI_BAHN_ENDE[8][3] = {
    {0.80, 0.60, 0}, {0.80, 0.50, 0}, {0.80, 0.50, 0}, {0.75, 0.50, 0},
    {1.00, 0, 0},    {0.60, 0.60, 0.50}, {0.80, 0, 0}, {1.00, 0, 1.00},
};

// The caller passes n as the product of both arrays' dimensions. Each side must hold n contiguous
// doubles.
static void zeilen_kopieren(double *ziel, const double *quelle, int n)
{
    memcpy(ziel, quelle, (size_t)n * sizeof(double));
}

void Set_Default_NAD_EC0_Params(NAD_EC0_PARAMS *p)
{
    if (p == NULL)
        return;
    // The zeroing sets version to 0. It also leaves psi2 of railway rows 10 to 22 at 0, since the
    // loop below sets only psi0 and psi1.
    memset(p, 0, sizeof *p);
    zeilen_kopieren(&p->gam[0][0][0], &GAM_VORGABE[0][0][0], 4 * 7 * 2);
    zeilen_kopieren(&p->psi[0][0], &PSI_VORGABE[0][0], 12 * 4);
    zeilen_kopieren(&p->gambr[0][0][0], &GAMBR_STAENDIG[0][0], 15 * 2);
    // Situations 1 to 3 all receive the same bridge defaults.
    for (int s = 1; s < 4; s++)
        zeilen_kopieren(&p->gambr[s][0][0], &GAMBR_SONST[0][0], 15 * 2);
    zeilen_kopieren(&p->psi_str[0][0], &PSI_STR_VORGABE[0][0], 14 * 3);
    zeilen_kopieren(&p->psi_fuss[0][0], &PSI_FUSS_VORGABE[0][0], 7 * 3);
    zeilen_kopieren(&p->psi_bahn[0][0], &PSI_BAHN_VORGABE[0][0], 10 * 3);
    // Rows 10 to 16 get psi1 0.80 and rows 17 to 22 get psi1 0.70. For example, r = 17 gives 0.80
    // and 0.70.
    for (int r = 10; r <= 22; r++) {
        p->psi_bahn[r][0] = 0.80;
        p->psi_bahn[r][1] = r <= 16 ? 0.80 : 0.70;
    }
    // 8 triples starting at row 23 cover rows 23 to 30, the last row of psi_bahn.
    zeilen_kopieren(&p->psi_bahn[23][0], &PSI_BAHN_ENDE[0][0], 8 * 3);
    // Factor a for one, two, and three or more loaded tracks.
    p->a_bahn[0] = 0.80;
    p->a_bahn[1] = 0.70;
    p->a_bahn[2] = 0.60;
}

/* ==== Writing ========================================================== */

static void ec0_paare(FILE *f, const double (*w)[2], int n)
{
    for (int i = 0; i < n; i++)
        DateiFprintf(f, " %.2f %.2f\n", w[i][0], w[i][1]);
}

// stride is the distance in doubles between row starts. With stride 4 only the first three psi
// columns are written, and psi2E is left for the tail.
static void ec0_tripel(FILE *f, const double *w, int n, int stride)
{
    for (int i = 0; i < n; i++, w += stride)
        DateiFprintf(f, " %.2f %.2f %.2f\n", w[0], w[1], w[2]);
}

void Write_NAD_EC0_Params(FILE *f, const NAD_EC0_PARAMS *p)
{
    if (f == NULL || p == NULL)
        return;
    for (int s = 0; s < 4; s++)
        ec0_paare(f, p->gam[s], 7);
    // Writes psi0 to psi2 of the 12 building rows. psi2E follows at the very end, after every
    // other value.
    ec0_tripel(f, &p->psi[0][0], 12, 4);
    // The literal 5 is the format version. The reader compares it against 3 and 4 to pick the
    // layout that follows.
    DateiFprintf(f, " %d\n", 5);
    for (int s = 0; s < 4; s++)
        ec0_paare(f, p->gambr[s], 15);
    ec0_tripel(f, &p->psi_str[0][0], 14, 3);
    ec0_tripel(f, &p->psi_fuss[0][0], 7, 3);
    ec0_tripel(f, &p->psi_bahn[0][0], 31, 3);
    // The three a factors are written as a single triple line.
    ec0_tripel(f, p->a_bahn, 1, 3);
    /* No line end: the next block marker brings its own. */
    for (int r = 0; r < 12; r++)
        DateiFprintf(f, " %.2f", p->psi[r][3]);
}

/* ==== Reading ========================================================== */

/* Reads n values into ziel[0], ziel[stride], ...; a value that cannot be
** read keeps what it held, and the reading goes on. */
static void ec0_lesen(FILE *f, double *ziel, int n, int stride)
{
    for (int i = 0; i < n; i++)
        NadLiesDouble(f, &ziel[i * stride]);
}

// Reads n triples whose starts lie stride doubles apart. With stride 4 the psi2E column is
// skipped.
static void ec0_tripel_lesen(FILE *f, double *ziel, int n, int stride)
{
    for (int i = 0; i < n; i++)
        ec0_lesen(f, &ziel[i * stride], 3, 1);
}

void Read_NAD_EC0_Params(FILE *f, NAD_EC0_PARAMS *p, int positioned)
{
    // Preset to 1 so that a positioned call reads all four building situations. Only the legacy
    // head search can change it.
    int h = 1;
    if (f == NULL || p == NULL)
        return;
    if (!positioned) {
        // Only a return value of 1 counts as found. The search also stores in h the number that
        // follows the head.
        int gefunden = Spool_Forward_Until(f, " Lastfaktoren", "#NAD", &h) == 1;
        if (IODUMP) {
            if (gefunden)
                consolePrintf(" EC0: version=%2d  (ok)\n", h);
            else
                consolePrintf(" EC0:            (failed)\n");
        }
        if (!gefunden)
            return;
    }
    // The persistent buildings situation is always read.
    ec0_lesen(f, &p->gam[0][0][0], 7 * 2, 1);
    // Situations 1 to 3 are read only when h is positive. A legacy head with 0 or less stops after
    // the persistent pairs, then continues with psi.
    if (h > 0)
        ec0_lesen(f, &p->gam[1][0][0], 3 * 7 * 2, 1);
    ec0_tripel_lesen(f, &p->psi[0][0], 12, 4);

    // Preset to 2 so that a file without a version line leaves version 2. The return then keeps
    // all bridge factors unchanged.
    p->version = 2;
    if (!NadLiesInt(f, &p->version))
        return;
    if (p->version > 3) {
        // Format 4 and 5 bodies carry all 60 bridge pairs back to back.
        ec0_lesen(f, &p->gambr[0][0][0], 4 * 15 * 2, 1);
    } else {
        /* Older files have no footbridge row: it takes the road traffic row. */
        for (int s = 0; s < 4; s++) {
            // Rows 0 to 6 come first (7 pairs), then rows 8 to 14 (7 pairs), so 14 of the 15 rows
            // are read.
            ec0_lesen(f, &p->gambr[s][0][0], 7 * 2, 1);
            ec0_lesen(f, &p->gambr[s][8][0], 7 * 2, 1);
            // Row 7 does not exist in these formats. Road traffic row 6 is copied into it.
            p->gambr[s][7][0] = p->gambr[s][6][0];
            p->gambr[s][7][1] = p->gambr[s][6][1];
        }
    }
    ec0_tripel_lesen(f, &p->psi_str[0][0], 14, 3);
    ec0_tripel_lesen(f, &p->psi_fuss[0][0], 7, 3);
    ec0_tripel_lesen(f, &p->psi_bahn[0][0], 31, 3);
    ec0_tripel_lesen(f, p->a_bahn, 1, 3);
    // Only format 5 carries the twelve psi2E values. Reading starts at column 3 with stride 4.
    if (p->version > 4)
        ec0_lesen(f, &p->psi[0][3], 12, 4);
}

/* ==== Compare, copy, check ============================================= */

int Compare_NAD_EC0_Params(const NAD_EC0_PARAMS *a, const NAD_EC0_PARAMS *b)
{
    // A missing block always counts as different, so callers treat it as changed.
    if (a == NULL || b == NULL)
        return 1;
    // One call covers all 383 factors from gam onward. version lies before gam and is never
    // compared.
    return NadVerschiedenN(&a->gam[0][0][0], &b->gam[0][0][0], EC0_N_WERTE);
}

void Copy_NAD_EC0_Params(NAD_EC0_PARAMS *ziel, const NAD_EC0_PARAMS *quelle)
{
    // Returning when both pointers are the same block avoids a memcpy onto itself.
    if (ziel == NULL || quelle == NULL || ziel == quelle)
        return;
    // Copies the contiguous factors only, so the target keeps its own version.
    memcpy(&ziel->gam[0][0][0], &quelle->gam[0][0][0], EC0_N_WERTE * sizeof(double));
}

int Check_NAD_EC0_Params(void) { return 0; }
