/* oli_lk.cpp -- the load-combination factor table of the print list.
**
** Factors are written by the host's number formatter in its trimmed form
** ("1.35", "1.5", never "1"), each followed by a raised dot.
*/
#include "oli_lk.h"

#include <string.h>

#include "oli_tabelle.h"
#include "rivivizave.h"
#include "txtpuf.h"
#include "varivivoziz.h"
#include "zamalloc.h"
#include "zamconsole.h"

/* ==== Process-wide state ================================================= */

char *TXTLKFAK = NULL;
// Stride of each text in TXTLKFAK; each table call recomputes it, within 10 to 75.
int TXTLKFAK_LEN = 10;
int OLILKFAK_NLK = -1;

#define LK_TXT_MIN   10   /* shortest element and column width */
#define LK_TXT_MAX   75   /* longest element and column width */
#define LK_NAME_LEN  30   /* element length of the name and situation columns */
#define LK_FAKTOR_FLAGS 882
#define LK_VIELE     10   /* more combinations get host flags 640 */

#define MK_PUNKT "\xCE/.\xCEr"   /* the raised dot after a factor */

/* ==== Record ============================================================= */

void InitAlloc_OLI_PROTKOLL_LK(int nlf, int nlk, OLI_PROTKOLL_LK *p)
{
    if (!p) return;
    if (nlf < 0) nlf = 0;
    if (nlk < 0) nlk = 0;
    memset(p, 0, sizeof *p);
    p->modus = 0;
    // By default the name column is left out and the situation column is shown.
    p->ohneBezeichnung = 1;
    p->ohneSituation = 0;
    p->nlf = nlf;
    p->nlk = nlk;
    if (nlf > 0) {
        p->lfnr = (int *)ReallocCheck_(NULL, (size_t)nlf * sizeof(int));
        // Load cases are numbered 1 to nlf by default; a number of -1 later removes a case from
        // every combination text.
        for (int j = 0; j < nlf; j++) p->lfnr[j] = j + 1;
    }
    if (nlk > 0) p->lk = (OLI_PROTKOLL_LK_KOMB *)ReallocCheck_(NULL, (size_t)nlk * sizeof *p->lk);
    for (int k = 0; k < nlk; k++) {
        OLI_PROTKOLL_LK_KOMB *c = &p->lk[k];
        c->name = NULL;
        c->situation = 0;
        c->faktor1 = NULL;
        c->faktor2 = NULL;
        if (nlf > 0) {
            c->faktor1 = (double *)ReallocCheck_(NULL, (size_t)nlf * sizeof(double));
            c->faktor2 = (double *)ReallocCheck_(NULL, (size_t)nlf * sizeof(double));
            // All factors start at 1.0, so a fresh combination prints its load cases as one group
            // with no factor.
            InitDouble(nlf, c->faktor1, 1.0);
            InitDouble(nlf, c->faktor2, 1.0);
        }
    }
}

void Destroy_OLI_PROTKOLL_LK(OLI_PROTKOLL_LK *p)
{
    if (!p) return;
    FREEN_(&p->lfnr);
    for (int k = 0; k < p->nlk && p->lk; k++) {
        FREEN_(&p->lk[k].name);
        FREEN_(&p->lk[k].faktor1);
        FREEN_(&p->lk[k].faktor2);
    }
    FREEN_(&p->lk);
    p->nlf = 0;
    p->nlk = 0;
    // The two callbacks are not freed, only forgotten.
    p->situationTxt = NULL;
    p->lfName = NULL;
}

/* ==== Combination texts ================================================== */

static void faktorText(TXTPUF *t, double faktor)
{
    char zZahl[64];
    formatNumber(faktor, LK_FAKTOR_FLAGS, 20, 5, 2, zZahl, sizeof zZahl);
    TxtPufAddS(t, zZahl);
    TxtPufAddS(t, MK_PUNKT);
}

/* The text of combination k: groups of load cases with equal factors, each
** group preceded by its factors other than 1. */
static void kombinationsText(const OLI_PROTKOLL_LK *p, int k, int *status, TXTPUF *t)
{
    const OLI_PROTKOLL_LK_KOMB *c = &p->lk[k];
    TxtPufLeeren(t);
    if (!c->faktor1 || !c->faktor2 || !p->lfnr) return;
    // status per load case: 0 not yet seen, 1 in the group being built, 2 already written.
    for (int j = 0; j < p->nlf; j++) status[j] = 0;

    for (int j = 0; j < p->nlf; j++) {
        double f1 = c->faktor1[j], f2 = c->faktor2[j];
        // A case with a zero factor or the number -1 is left out altogether.
        if (status[j] == 2 || f1 == 0.0 || f2 == 0.0 || p->lfnr[j] == -1) continue;
        int nGruppe = 0;
        for (int l = j; l < p->nlf; l++) {
            // Case j itself always joins; later cases join only with exactly equal factors,
            // compared without tolerance.
            if (l == j || (status[l] == 0 && p->lfnr[l] != -1 && c->faktor1[l] == f1 &&
                           c->faktor2[l] == f2)) {
                status[l] = 1;
                nGruppe++;
            }
        }
        int bFaktor = 0;
        if (f1 != 1.0) {
            faktorText(t, f1);
            bFaktor = 1;
        }
        if (f2 != 1.0) {
            faktorText(t, f2);
            bFaktor = 1;
        }
        // Brackets only when a factor precedes a group of several cases. Example: first factors
        // 1.35, 1.35, 1.5 and second factors 1 for Lf1 to Lf3 give 1.35 with the dot, (Lf1+Lf2),
        // +, 1.5 with the dot, Lf3.
        int bKlammer = nGruppe > 1 && bFaktor;
        if (bKlammer) TxtPufAddS(t, "(");
        for (int l = j; l < p->nlf; l++) {
            if (status[l] != 1) continue;
            const char *zName = NULL;
            if (p->lfName) {
                zName = p->lfName(l);
                TxtPufAddF(t, "%s+", zName ? zName : "???");
            } else {
                TxtPufAddF(t, "Lf%d+", p->lfnr[l]);
            }
            status[l] = 2;
        }
        // The group holds at least case j, so the last character is always the '+' the loop
        // appended.
        t->z[--t->n] = '\0'; /* the group's last "+" */
        if (bKlammer) TxtPufAddS(t, ")");
        TxtPufAddS(t, "+");
    }
    // Drops the final '+'; a combination with every case left out stays empty.
    if (t->n > 0) t->z[--t->n] = '\0';
}

/* ==== Table ============================================================== */

static int laengeBegrenzt(int n)
{
    return n < LK_TXT_MIN ? LK_TXT_MIN : (n > LK_TXT_MAX ? LK_TXT_MAX : n);
}

void OliProtokoll_LkFaktorisierung(FILE *stream, const OLI_PROTKOLL_LK *p)
{
    if (!p) return;
    int m = p->nlk > 0 && p->lk ? p->nlk : 0;
    // At least one element, so the allocation is never of size zero.
    int *status = (int *)ReallocCheck_(NULL, (size_t)(p->nlf > 0 ? p->nlf : 1) * sizeof(int));
    TXTPUF t = TXTPUF_LEER;

    /* First pass: element length and column width. */
    int nLaengste = 0, nNettoLaengste = 0;
    // Texts are built twice because the stride must be known before the flat array is allocated.
    for (int k = 0; k < m; k++) {
        kombinationsText(p, k, status, &t);
        if ((int)t.n > nLaengste) nLaengste = (int)t.n;
        int nNetto = StringLaengeNetto(TxtPufText(&t));
        if (nNetto > nNettoLaengste) nNettoLaengste = nNetto;
    }
    // One more than the longest text, clamped: a longest text of 30 gives 31, one of 90 gives 75.
    TXTLKFAK_LEN = laengeBegrenzt(nLaengste + 1);
    // The column width uses StringLaengeNetto's count, which may differ from the stored length.
    int nBreite = laengeBegrenzt(nNettoLaengste + 1);

    /* Second pass: the kept texts. */
    FREEN_(&TXTLKFAK);
    if (m > 0) TXTLKFAK = (char *)ReallocCheck_(NULL, (size_t)m * (size_t)TXTLKFAK_LEN);
    for (int k = 0; k < m; k++) {
        kombinationsText(p, k, status, &t);
        TxtKopieren(TXTLKFAK + (size_t)k * (size_t)TXTLKFAK_LEN, (size_t)TXTLKFAK_LEN,
                    TxtPufText(&t));
    }
    OLILKFAK_NLK = m;
    TxtPufFrei(&t);
    FREEN_(&status);

    // Without a stream the texts are still kept for GetTxt_LkFaktorisierung.
    if (!stream) return;

    /* Names and situation texts for their columns. */
    char *zNamen = NULL, *zSit = NULL;
    int nName = 0, nSit = 0;
    if (m > 0) {
        zNamen = (char *)ReallocCheck_(NULL, (size_t)m * LK_NAME_LEN);
        zSit = (char *)ReallocCheck_(NULL, (size_t)m * LK_NAME_LEN);
    }
    for (int k = 0; k < m; k++) {
        char *n = zNamen + (size_t)k * LK_NAME_LEN;
        char *s = zSit + (size_t)k * LK_NAME_LEN;
        const char *zS = p->situationTxt ? p->situationTxt(p->lk[k].situation) : NULL;
        TxtKopieren(n, LK_NAME_LEN, p->lk[k].name ? p->lk[k].name : "???");
        TxtKopieren(s, LK_NAME_LEN, zS ? zS : "???");
        if ((int)strlen(n) > nName) nName = (int)strlen(n);
        if ((int)strlen(s) > nSit) nSit = (int)strlen(s);
    }

    // More than ten combinations set flags 640 before the table; 896 is set after it in either
    // case.
    if (m > LK_VIELE) OLI_setFlags(stream, 640);
    OLITABSPALTE *sp = NULL;
    // Seven columns are allocated; at most four are filled.
    InitAllocOLITABSPALTE(7, &sp);
    int nsp = 0;
    strcpy(sp[nsp].header, "LK");
    strcpy(sp[nsp].typ, "ZZ");
    sp[nsp].breite = 3;
    nsp++;
    if (!p->ohneBezeichnung) {
        strcpy(sp[nsp].header, "Bezeichnung");
        strcpy(sp[nsp].typ, "TXT");
        sp[nsp].breite = nName + 1;
        sp[nsp].nk = LK_NAME_LEN;
        sp[nsp].data = zNamen;
        nsp++;
    }
    if (!p->ohneSituation) {
        strcpy(sp[nsp].header, "Bemessungssit.");
        strcpy(sp[nsp].typ, "TXT");
        sp[nsp].breite = nSit + 1;
        sp[nsp].nk = LK_NAME_LEN;
        sp[nsp].data = zSit;
        nsp++;
    }
    strcpy(sp[nsp].header, "Faktorisierung");
    strcpy(sp[nsp].typ, "TXT");
    sp[nsp].breite = nBreite;
    sp[nsp].nk = TXTLKFAK_LEN;
    sp[nsp].data = TXTLKFAK;
    nsp++;
    OliTabelleSZUEK(stream, nsp, m, sp, NULL, NULL, 0, p->modus == 0 ? 1u : 9u, NULL, NULL, 0, NULL);

    FREEN_(&sp);
    FREEN_(&zNamen);
    FREEN_(&zSit);
    OLI_setFlags(stream, 896);
}

const char *GetTxt_LkFaktorisierung(int k)
{
    if (k < 0 || k >= OLILKFAK_NLK || !TXTLKFAK) return "???";
    return TXTLKFAK + (size_t)k * (size_t)TXTLKFAK_LEN;
}

void OliLk_Reset_State(void)
{
    FREEN_(&TXTLKFAK);
    TXTLKFAK_LEN = 10;
    OLILKFAK_NLK = -1;
}
