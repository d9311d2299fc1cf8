/* stbmat.cpp -- the material record of a reinforced-concrete member, the
** material partial factors and the process-wide EN 1992 material record.
**
** A free grade is stored as the index 999 followed, outside mode 0, by its
** full DIN 1045-1 block.
*/
#include "stbmat.h"

#include <stdio.h>
#include <string.h>

#include "datei.h"
#include "nad_ec2.h"
#include "zammsg.h"
#include "zeze.h"

/* ==== Process-wide state ================================================ */

struct EC2NA EC2NA;
int INIT_EC2_NA_PARAM = 0;

/* Version written at the head of the record's block, and the one last read
** (kept for the family's modules; no field depends on it). */
static const double _SVERSNR_AKT = 1.0;
static double _SVERSNR_DAT = 0.0;

static char BEZ_PUFFER[STB_BEMSIT_TEXT];
static char KURZBEZ_PUFFER[STB_BEMSIT_TEXT];

void STBMAT_Reset_State(void)
{
    memset(&EC2NA, 0, sizeof EC2NA);
    INIT_EC2_NA_PARAM = 0;
    _SVERSNR_DAT = 0.0;
    BEZ_PUFFER[0] = '\0';
    KURZBEZ_PUFFER[0] = '\0';
}

/* ==== Design situations ================================================= */

static const char *const BEMSIT_NAME[STB_N_BEMSIT] = {
    "st" CP850_ae "ndig und vor" CP850_ue "bergehend",
    "au" CP850_sz "ergew" CP850_oe "hnlich",
    "Erdbeben",
    "Erm" CP850_ue "dung",
    "Brand",
};
static const char *const BEMSIT_KURZ[STB_N_BEMSIT] = {
    "st" CP850_ae "ndig", "au" CP850_sz "erg.", "Erdbeb.", "Erm" CP850_ue "d.", "Brand",
};

static const char *bemsitText(char *puffer, const char *const *tabelle, int sit)
{
    const char *t = sit >= 0 && sit < STB_N_BEMSIT ? tabelle[sit] : "???";
    snprintf(puffer, STB_BEMSIT_TEXT, "%s", t);
    return puffer;
}

const char *Bez_STB_BEMSIT(int sit) { return bemsitText(BEZ_PUFFER, BEMSIT_NAME, sit); }

const char *KurzBez_STB_BEMSIT(int sit) { return bemsitText(KURZBEZ_PUFFER, BEMSIT_KURZ, sit); }

/* ==== The material record =============================================== */

int InitSTBMAT(STBMAT *mat, int modus)
{
    mat->beton = modus == 0 ? 1 : 8;
    mat->stahl_biege = modus == 0 ? 2 : 3;
    mat->stahl_schub = mat->stahl_biege;
    InitBetonDIN1045(&mat->beton_alt, mat->beton);
    InitStahlDIN1045(&mat->stahl_biege_alt, mat->stahl_biege);
    InitStahlDIN1045(&mat->stahl_schub_alt, mat->stahl_schub);
    InitBetonDIN1045_1(&mat->beton_neu, 3, 0, DIN1045_1_RHO_NORMAL);
    if (modus == 1) {
        InitStahlDIN1045_1(&mat->stahl_biege_neu, 0);
        InitStahlDIN1045_1(&mat->stahl_schub_neu, 0);
    } else {
        Init_EC2_Stahl(&mat->stahl_biege_neu, 0);
        Init_EC2_Stahl(&mat->stahl_schub_neu, 0);
    }
    memset(mat->reserve, 0, sizeof mat->reserve);
    return 0;
}

STBMAT *CopySTBMAT(STBMAT *ziel, const STBMAT *quelle)
{
    if (ziel == quelle)
        return ziel;
    ziel->beton = quelle->beton;
    ziel->stahl_biege = quelle->stahl_biege;
    ziel->stahl_schub = quelle->stahl_schub;
    ziel->beton_alt = quelle->beton_alt;
    ziel->stahl_biege_alt = quelle->stahl_biege_alt;
    ziel->stahl_schub_alt = quelle->stahl_schub_alt;
    ziel->beton_neu = quelle->beton_neu;
    ziel->stahl_biege_neu = quelle->stahl_biege_neu;
    ziel->stahl_schub_neu = quelle->stahl_schub_neu;
    return ziel;
}

/* One old steel in mode 0: the index clamped to the table. */
static int liesStahlAlt(int *index, StahlDIN1045 *alt, StahlDIN1045_1 *neu, double alle)
{
    if (Lies(index, 'i', alle, 0) || *index < 0)
        return 1;
    if (*index > DIN1045_N_STAHL - 1)
        *index = DIN1045_N_STAHL - 1;
    InitStahlDIN1045(alt, *index);
    InitOldStahlDIN1045_1(neu, *index);
    return 0;
}

/* One steel in the other modes; the old record stays untouched. */
static int liesStahlNeu(int *index, StahlDIN1045_1 *neu, int modus, double alle)
{
    double reserviert;
    if (Lies(index, 'i', alle, 0) || *index < 0)
        return 1;
    if (*index == STBMAT_FREI_DATEI) {
        *index = STBMAT_STAHL_FREI;
        return LiesStahlDIN1045_1(neu);
    }
    if (Lies(&reserviert, 'd', alle, 0))
        return 1;
    if (*index >= DIN1045_N_STAHL) {
        if (modus == 1)
            InitStahlDIN1045_1(neu, *index - DIN1045_N_STAHL);
        else
            Init_EC2_Stahl(neu, *index - DIN1045_N_STAHL);
    } else {
        InitOldStahlDIN1045_1(neu, *index);
    }
    return 0;
}

/* A negative index can only come from a damaged file; it would index before
** the grade tables, so it is a read error. */
int LiesSTBMAT(STBMAT *mat, int modus)
{
    /* Every value is read whatever the version of the enclosing level. */
    double alle = GetDVersnr();
    if (Lies(&_SVERSNR_DAT, 'd', alle, 0) || Lies(&mat->beton, 'i', alle, 0) || mat->beton < 0)
        return 1;
    if (modus == 0) {
        if (mat->beton > DIN1045_N_BETON - 1)
            mat->beton = DIN1045_N_BETON - 1;
        InitBetonDIN1045(&mat->beton_alt, mat->beton);
        InitOldBetonDIN1045_1(&mat->beton_neu, mat->beton);
        if (liesStahlAlt(&mat->stahl_biege, &mat->stahl_biege_alt, &mat->stahl_biege_neu, alle) ||
            liesStahlAlt(&mat->stahl_schub, &mat->stahl_schub_alt, &mat->stahl_schub_neu, alle))
            return 1;
    } else {
        if (mat->beton == STBMAT_FREI_DATEI) {
            mat->beton = STBMAT_BETON_FREI;
            if (LiesBetonDIN1045_1(&mat->beton_neu))
                return 1;
        } else {
            int leicht;
            double rho, reserviert;
            if (Lies(&leicht, 'i', alle, 0) || Lies(&rho, 'd', alle, 0) || Lies(&reserviert, 'd', alle, 0))
                return 1;
            if (mat->beton >= DIN1045_N_BETON)
                InitBetonDIN1045_1(&mat->beton_neu, mat->beton - DIN1045_N_BETON, leicht, rho);
            else
                InitOldBetonDIN1045_1(&mat->beton_neu, mat->beton);
        }
        if (liesStahlNeu(&mat->stahl_biege, &mat->stahl_biege_neu, modus, alle) ||
            liesStahlNeu(&mat->stahl_schub, &mat->stahl_schub_neu, modus, alle))
            return 1;
    }
    memset(mat->reserve, 0, sizeof mat->reserve);
    return 0;
}

/* One index line of mode 0: a free grade is 999 alone, as the old writers
** write nothing. */
static int schreibIndexAlt(int index, int frei)
{
    int wert = index == frei ? STBMAT_FREI_DATEI : index;
    return Schreib(&wert, 'i') || SchreibLEnd();
}

static int schreibStahlNeu(int index, const StahlDIN1045_1 *neu)
{
    const double reserviert = 0.0;
    if (index == STBMAT_STAHL_FREI) {
        const int frei = STBMAT_FREI_DATEI;
        if (Schreib(&frei, 'i') || SchreibStahlDIN1045_1(neu))
            return 1;
    } else if (Schreib(&index, 'i') || Schreib(&reserviert, 'd')) {
        return 1;
    }
    return SchreibLEnd();
}

int SchreibSTBMAT(const STBMAT *mat, int modus)
{
    if (Schreib(&_SVERSNR_AKT, 'd'))
        return 1;
    if (modus == 0) {
        if (mat->beton == STBMAT_BETON_FREI)
            SchreibBetonDIN1045();
        if (schreibIndexAlt(mat->beton, STBMAT_BETON_FREI))
            return 1;
        if (mat->stahl_biege == STBMAT_STAHL_FREI)
            SchreibStahlDIN1045();
        if (schreibIndexAlt(mat->stahl_biege, STBMAT_STAHL_FREI))
            return 1;
        if (mat->stahl_schub == STBMAT_STAHL_FREI)
            SchreibStahlDIN1045();
        return schreibIndexAlt(mat->stahl_schub, STBMAT_STAHL_FREI);
    }
    const double reserviert = 0.0;
    if (mat->beton == STBMAT_BETON_FREI) {
        const int frei = STBMAT_FREI_DATEI;
        if (Schreib(&frei, 'i') || SchreibBetonDIN1045_1(&mat->beton_neu))
            return 1;
    } else if (Schreib(&mat->beton, 'i') || Schreib(&mat->beton_neu.leicht, 'i') ||
               Schreib(&mat->beton_neu.rho, 'd') || Schreib(&reserviert, 'd')) {
        return 1;
    }
    if (SchreibLEnd())
        return 1;
    if (schreibStahlNeu(mat->stahl_biege, &mat->stahl_biege_neu) ||
        schreibStahlNeu(mat->stahl_schub, &mat->stahl_schub_neu))
        return 1;
    return 0;
}

/* ==== Old grade indices ================================================= */

/* Old concrete of the new grades C12/15 to C40/50 (index 5 to 11). */
static const int BETON_NEU2ALT[7] = {0, 0, 1, 1, 2, 3, 3};

int IndexBetonNeu2Old(int index, const char *text)
{
    if (index <= DIN1045_N_BETON - 1)
        return index;
    int k = index - DIN1045_N_BETON;
    int alt = k < 7 ? BETON_NEU2ALT[k] : 1;
    if (text != NULL)
        Msg("Betong" CP850_ue "te %s (%s) wird in %s ge" CP850_ae "ndert",
            k < DIN1045_1_N_BETON ? CONCRETBEZ_1[k] : "", text, CONCRETBEZ[alt]);
    return alt;
}

int IndexStahlNeu2Old(int index, const char *text)
{
    if (index <= DIN1045_N_STAHL - 1)
        return index;
    int k = index - DIN1045_N_STAHL;
    const int alt = DIN1045_N_STAHL - 1;
    if (text != NULL)
        Msg("Stahlg" CP850_ue "te %s (%s) wird in %s ge" CP850_ae "ndert",
            k < DIN1045_1_N_STAHL ? STEELBEZ_1[k] : "", text, STEELBEZ[alt]);
    return alt;
}

/* ==== Material partial factors ========================================== */

/* The annex block orders its situations persistent/transient, fatigue,
** earthquake, accidental: its index for our situations 0 to 3. */
static const int EC2_BEMSIT[4] = {0, 3, 2, 1};

/* In annex mode the German factors come from the built-in German default
** set, the values the annex "Deutschland" holds. Switching the active annex
** to "Deutschland" and back instead would reload the caller's active annex
** from its file, losing changes made to it in memory, and could open a
** warning sheet in the middle of a calculation. */
int Init_STB_GAMMA_M(int modus, int frei, STB_GAMMA_M *gm)
{
    (void)frei;
    for (int i = 0; i < STB_N_BEMSIT; i++) {
        gm->gamma_c[i] = 1.0;
        gm->gamma_s[i] = 1.0;
    }
    if (modus == 0)
        return 0;
    if (modus == 1) {
        /* the fixed set is the one of normal-strength concrete, where the
        ** high-strength increase does not apply */
        for (int i = 0; i < STB_N_BEMSIT; i++) {
            gm->gamma_c[i] = GammaC_1045_1(25000.0, i);
            gm->gamma_s[i] = GammaS_1045_1(i);
        }
        return 1;
    }
    NAD_EC2_PARAMS deutsch;
    memset(&deutsch, 0, sizeof deutsch);
    Set_GermanDefault_NAD_EC2_Params(&deutsch);
    for (int i = 0; i < 4; i++) {
        gm->gamma_c[i] = deutsch.gamc[EC2_BEMSIT[i]];
        gm->gamma_s[i] = deutsch.gams[EC2_BEMSIT[i]];
    }
    return 0;
}

STB_GAMMA_M *Copy_STB_GAMMA_M(STB_GAMMA_M *ziel, const STB_GAMMA_M *quelle)
{
    if (ziel != quelle)
        memcpy(ziel, quelle, sizeof *ziel);
    return ziel;
}

#define VERSION_GAMMA_M 1.0

int Lies_STB_GAMMA_M(STB_GAMMA_M *gm)
{
    if (LiesStructStart(VERSION_GAMMA_M))
        return 1;
    double alle = GetDVersnr();
    for (int i = 0; i < 4; i++) {
        if (Lies(&gm->gamma_c[i], 'd', alle, 1.0))
            return 1;
    }
    for (int i = 0; i < 4; i++) {
        if (Lies(&gm->gamma_s[i], 'd', alle, 1.0))
            return 1;
    }
    LiesStructEnd();
    return 0;
}

int Schreib_STB_GAMMA_M(const STB_GAMMA_M *gm)
{
    if (SchreibStructStart(VERSION_GAMMA_M))
        return 1;
    for (int i = 0; i < 4; i++) {
        if (Schreib(&gm->gamma_c[i], 'd'))
            return 1;
    }
    for (int i = 0; i < 4; i++) {
        if (Schreib(&gm->gamma_s[i], 'd'))
            return 1;
    }
    return SchreibLEnd();
}

/* ==== The process-wide EN 1992 material record ========================== */

int Init_EC2_NA_PARAM(void)
{
    EC2NA.typ = 2;
    snprintf(EC2NA.land, sizeof EC2NA.land, "%s", "Deutschland");
    int r = Init_STB_GAMMA_M(2, 2, &EC2NA.gamma_m);
    INIT_EC2_NA_PARAM = 1;
    return r;
}
