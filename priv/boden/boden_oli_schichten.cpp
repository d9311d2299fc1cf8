/* boden_oli_schichten.cpp -- the layer table of a soil profile in the print
** list.
**
** Values are stored in kN units and printed in MN units (factor 0.001); a
** cell without a value holds the table writer's "---" token, an automatic
** wall friction angle or coefficient its "auto" token.
*/
#include "boden_oli_schichten.h"

#include <string.h>

#include "oli_erl.h"
#include "oli_layout.h"
#include "oli_tabelle.h"
#include "runden.h"
#include "zamalloc.h"
#include "zeze.h"

/* A raised unit exponent; the next field's reset ends it. */
#define HOCH(e) CP850_MARKUP "/" e
#define KN_M3 "kN/m" HOCH("3")
#define KN_M2 "kN/m" HOCH("2")
#define MN_M2 "MN/m" HOCH("2")
#define MN_M3 "MN/m" HOCH("3")
#define IDX(i) ZEZE_IDX(i)

#define SLOT_KURZ 5    /* short name: 4 characters and the terminator */
#define SLOT_TYP  13   /* "nicht bindig" and the terminator */
#define NAME_MAX  20   /* longest name printed */

/* Per-layer values that differ from what the layer stores. */
enum { W_D, W_C, W_CU, W_QC, W_QU, W_DA, W_DP, W_KAGH, W_KACH, W_KPGH, W_KPCH, W_ANZ };

/* The report's state while it fills the column descriptors. */
typedef struct {
    OLITABSPALTE *aSp;   /* descriptors */
    int nSp;             /* descriptors filled */
} OLI_SCHICHT_TAB;

/* Fills the next descriptor. */
static OLITABSPALTE *spalte(OLI_SCHICHT_TAB *t,
                            const char *header,  /* heading with markup */
                            const char *typ,     /* unit or "TXT" */
                            int breite,          /* width in characters */
                            int nk,              /* decimals or slot length */
                            const void *data,    /* first value */
                            int stride,          /* bytes per row, -1 packed */
                            double faktor) {     /* applied to the values */
    OLITABSPALTE *c = &t->aSp[t->nSp++];
    snprintf(c->header, sizeof c->header, "%s", header);
    snprintf(c->typ, sizeof c->typ, "%s", typ);
    c->breite = breite;
    c->nk = nk;
    c->data = data;
    c->stride = stride;
    c->faktor = faktor;
    return c;
}

/* An explanation line for a column, named by the column's header. Headers
** may come from the caller (columns 11 to 15), so their percent signs are
** doubled and the text goes in as an argument: neither is read as a format. */
static void erlaeuterung(const char *header, const char *text) {
    char sym[2 * sizeof(((OLITABSPALTE *)0)->header)];
    size_t n = 0;
    for (const char *z = header; *z && n + 2 < sizeof sym; z++) {
        if (*z == '%') sym[n++] = '%';
        sym[n++] = *z;
    }
    sym[n] = '\0';
    AddOliErl(sym, "%s", text);
}

/* A column of the layer records themselves. */
static void feld(OLI_SCHICHT_TAB *t, const void *erstes,
                 const char *header, const char *einheit, int breite, int nk, double faktor,
                 const char *text) {
    spalte(t, header, einheit, breite, nk, erstes, (int)sizeof(BODEN_SCHICHT), faktor);
    if (text) erlaeuterung(header, text);
}

/* A column of the per-layer values of the report. */
static void wert(OLI_SCHICHT_TAB *t, const double *aWert, const char *header,
                 const char *einheit, int breite, int nk, double faktor, const char *text) {
    spalte(t, header, einheit, breite, nk, aWert, -1, faktor);
    if (text) erlaeuterung(header, text);
}

/* Length of a text without its trailing blanks. */
static size_t laengeOhneBlanks(const char *z) {
    size_t n = strlen(z);
    while (n > 0 && z[n - 1] == ' ') n--;
    return n;
}

/* Moduli equal at four decimals: the layer's thickness is not needed. */
static int gleicheModuln(const BODEN_SCHICHT *s) { return roundXY(s->em_o - s->em_u, 4) == 0; }

void Oli_BODEN_PROFIL_SCHICHTEN(FILE *f, BODEN_PROFIL *p, const int *werte) {
    const int *m = Set_BODEN_SCHICHT_SAKTIVE(p->spalte, werte);
    Init_BODEN_BREITE();
    int n = p->anzahl;
    if (n <= 0 || p->schicht == NULL) return;
    const BODEN_SCHICHT *s = p->schicht;

    StartOliErl();
    OliLineReserve(f, 5);

    /* Names in slots of the longest name (at most 20 characters) plus one;
    ** the printed width leaves out trailing blanks. */
    size_t nName = 0, nNameNetto = 0;
    int aArt[3] = {0, 0, 0};
    for (int i = 0; i < n; i++) {
        size_t l = strlen(s[i].name), ln = laengeOhneBlanks(s[i].name);
        if (l > nName) nName = l;
        if (ln > nNameNetto) nNameNetto = ln;
        if (s[i].typ >= 0 && s[i].typ <= 2) aArt[s[i].typ] = 1;
    }
    int nSlot = (int)(nName < NAME_MAX ? nName : NAME_MAX) + 1;
    int nNameBreite = (int)(nNameNetto < NAME_MAX ? nNameNetto : NAME_MAX) + 1;

    char *aName = (char *)ReallocCheck_(NULL, (size_t)n * (size_t)nSlot);
    char *aKurz = (char *)ReallocCheck_(NULL, (size_t)n * SLOT_KURZ);
    char *aTyp = (char *)ReallocCheck_(NULL, (size_t)n * SLOT_TYP);
    double *aWert = (double *)ReallocCheck_(NULL, (size_t)n * W_ANZ * sizeof(double));
    double *w[W_ANZ];
    for (int j = 0; j < W_ANZ; j++) w[j] = aWert + (size_t)j * (size_t)n;

    for (int i = 0; i < n; i++) {
        const BODEN_SCHICHT *si = &s[i];
        Copy_String_Spaces(si->name, aName + (size_t)i * nSlot, nSlot, 0);
        Copy_String_Spaces(si->kurzname, aKurz + (size_t)i * SLOT_KURZ, SLOT_KURZ, 0);
        snprintf(aTyp + (size_t)i * SLOT_TYP, SLOT_TYP, "%s",
                 si->typ == BODEN_BINDIG   ? "bindig"
                 : si->typ == BODEN_FELSIG ? "felsig"
                                           : "nicht bindig");
        w[W_D][i] = i == n - 1 && gleicheModuln(si) ? OLITAB_STRICHE : si->d;
        w[W_C][i] = si->typ == BODEN_BINDIG && roundXY(si->c, 4) > 0 ? si->c : OLITAB_STRICHE;
        w[W_CU][i] = si->typ == BODEN_BINDIG ? si->cu : OLITAB_STRICHE;
        w[W_QC][i] = si->typ == BODEN_NICHTBINDIG ? si->qc : OLITAB_STRICHE;
        w[W_QU][i] = si->typ == BODEN_FELSIG ? si->qu : OLITAB_STRICHE;
        w[W_DA][i] = si->delta_a_vorgabe ? si->delta_a : OLITAB_AUTO;
        w[W_DP][i] = si->delta_p_vorgabe ? si->delta_p : OLITAB_AUTO;
        w[W_KAGH][i] = si->kagh_vorgabe ? si->kagh : OLITAB_AUTO;
        w[W_KACH][i] = si->kach_vorgabe ? si->kach : OLITAB_AUTO;
        w[W_KPGH][i] = si->kpgh_vorgabe ? si->kpgh : OLITAB_AUTO;
        w[W_KPCH][i] = si->kpch_vorgabe ? si->kpch : OLITAB_AUTO;
    }

    OLI_SCHICHT_TAB t = {NULL, 0};
    InitAllocOLITABSPALTE(BODEN_SPALTEN, &t.aSp);

    if (m[1]) spalte(&t, "-Schicht", "TXT", nNameBreite, nSlot, aName, -1, 1.0);
    if (m[2]) spalte(&t, "Kurzb.", "TXT", SLOT_KURZ, SLOT_KURZ, aKurz, -1, 1.0);
    if (m[0]) spalte(&t, "Typ", "TXT", SLOT_TYP, SLOT_TYP, aTyp, -1, 1.0);
    if (m[3] && !(n == 1 && gleicheModuln(&s[0]))) wert(&t, w[W_D], "d", "m", 6, 2, 1.0, NULL);
    if (m[4]) feld(&t, &s->gamma, ZEZE_gamma, KN_M3, 5, 2, 1.0, "Wichte");
    if (m[5])
        feld(&t, &s->gamma_auf, ZEZE_gamma "'", KN_M3, 5, 2, 1.0, "Wichte unter Auftrieb");
    if (m[6]) feld(&t, &s->phi, ZEZE_phi, CP850_GRAD, 5, 1, 1.0, "Reibungswinkel");
    if (m[7] && aArt[BODEN_BINDIG])
        wert(&t, w[W_C], "c" IDX("k"), KN_M2, 4, 1, 1.0,
             "char. Koh" CP850_ae "sion des dr" CP850_ae "nierten Bodens");
    if (m[8] && aArt[BODEN_BINDIG])
        wert(&t, w[W_CU], "c" IDX("u,k"), KN_M2, 4, 1, 1.0,
             "char. Koh" CP850_ae "sion bzw. Scherfestigkeit des undr" CP850_ae
             "nierten Bodens");
    if (m[9] && aArt[BODEN_NICHTBINDIG])
        wert(&t, w[W_QC], "q" IDX("c"), MN_M2, 5, 2, 0.001,
             "mittl. Spitzenwiederstand der Drucksonde (nichtbindig)");
    if (m[10] && aArt[BODEN_FELSIG])
        wert(&t, w[W_QU], "q" IDX("u,k"), MN_M2, 5, 2, 0.001, "Einaxiale Druckfestigkeit (Fels)");

    /* Pile columns take their captions from the column descriptors, which
    ** a calling module may have replaced. */
    for (int k = 11; k <= 15; k++) {
        if (!m[k]) continue;
        char header[sizeof t.aSp->header];
        snprintf(header, sizeof header, "%s" CP850_MARKUP "\\%s" CP850_MARKUP "r",
                 SPBEZ[k].Bezeichnung, SPBEZ[k].BezIndex);
        const double *erstes = k <= 13 ? &s->qbk[k - 11] : k == 14 ? &s->qsk_bruch : &s->qsk_grenz;
        feld(&t, erstes, header, SPBEZ[k].Einheit, BREITE[k], 1, 1.0, SPBEZ[k].Erlaeuterung);
    }

    if (m[16])
        feld(&t, &s->es_o, m[17] ? "E" IDX("s,o") : "E" IDX("s"), MN_M2, 5, 2, 0.001,
             m[17] ? "Steifemodul (oben)" : "Steifemodul");
    if (m[17]) feld(&t, &s->es_u, "E" IDX("s,u"), MN_M2, 5, 2, 0.001, "Steifemodul (unten)");
    if (m[18])
        feld(&t, &s->kappa, ZEZE_kappa, "-", 5, 2, 1.0,
             "Quotient aus Steifemodul und Zusammendr" CP850_ue "ckungsmodul");
    if (m[19])
        feld(&t, &s->em_o, m[20] ? "E" IDX("m,o") : "E" IDX("m"), MN_M2, 5, 2, 0.001,
             m[20] ? "mittl. Zusammendr" CP850_ue "ckungsmodul (oben)"
                   : "mittl. Zusammendr" CP850_ue "ckungsmodul");
    if (m[20])
        feld(&t, &s->em_u, "E" IDX("m,u"), MN_M2, 5, 2, 0.001,
             "mittl. Zusammendr" CP850_ue "ckungsmodul (unten)");
    if (m[21])
        feld(&t, &s->ks_o, "k" IDX("s,o"), MN_M3, 5, 2, 0.001, "Bettungsmodul an Schichtoberkante");
    if (m[22])
        feld(&t, &s->ks_u, "k" IDX("s,u"), MN_M3, 5, 2, 0.001,
             "Bettungsmodul an Schichtunterkante");
    if (m[23])
        wert(&t, w[W_DA], m[25] ? ZEZE_delta IDX("a") : ZEZE_delta, CP850_GRAD, 5, 1, 1.0,
             m[25] ? "Wandreibungswinkel auf der aktiven Seite" : "Wandreibungswinkel");
    if (m[24])
        feld(&t, &s->f_a, m[26] ? "f" IDX(ZEZE_delta ",a") : "f" IDX(ZEZE_delta), "-", 6, 3,
             1.0,
             m[26] ? "Faktor zur Berechnung des Wandreibungswinkels auf der aktiven Seite("
                     ZEZE_delta IDX("a") " = f" HOCH(".") CP850_MARKUP "r" ZEZE_phi ")"
                   : "Faktor zur Berechnung des Wandreibungswinkels (" ZEZE_delta
                     " = f" HOCH(".") CP850_MARKUP "r" ZEZE_phi ")");
    if (m[25])
        wert(&t, w[W_DP], ZEZE_delta IDX("p"), CP850_GRAD, 5, 1, 1.0,
             "Wandreibungswinkel auf der passiven Seite");
    if (m[26])
        feld(&t, &s->f_p, "f" IDX(ZEZE_delta ",p"), "-", 6, 3, 1.0,
             "Faktor zur Berechnung des Wandreibungswinkels auf der passiven Seite(" ZEZE_delta
             IDX("p") " = f" HOCH(".") CP850_MARKUP "r" ZEZE_phi ")");
    if (m[27]) wert(&t, w[W_KAGH], "K" IDX("agh"), "-", 6, 3, 1.0, "horiz. aktiver Erddruckbeiwert");
    if (m[28])
        wert(&t, w[W_KACH], "K" IDX("ach"), "-", 6, 3, 1.0,
             "horiz. aktiver Koh" CP850_ae "sionsbeiwert");
    if (m[29])
        wert(&t, w[W_KPGH], "K" IDX("pgh"), "-", 6, 3, 1.0, "horiz. passiver Erddruckbeiwert");
    if (m[30])
        wert(&t, w[W_KPCH], "K" IDX("pch"), "-", 6, 3, 1.0,
             "horiz. passiver Koh" CP850_ae "sionsbeiwert");

    OliTabelleSZUEK(f, t.nSp, n, t.aSp, NULL, NULL, 0, OLITAB_BREITE_WERTE, NULL, NULL, 0, NULL);
    OliLinePos(f, -0.5);
    WriteOliErl(f);

    FREEN_(&t.aSp);
    FREEN_(&aName);
    FREEN_(&aKurz);
    FREEN_(&aTyp);
    FREEN_(&aWert);
}
