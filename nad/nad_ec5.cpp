/* nad_ec5.cpp -- the EN 1995 block: timber parameters of the national annex.
**
** The body in the annex file grew over 16 format versions; the reader takes
** what an older file carries and gives the rest defaults, some of them
** depending on the nation flag of the file.
*/
#include "nad_ec5.h"

#include "nad_intern.h"
#include "nad_norm.h"
#include "zamconsole.h"

/* ==== Defaults ========================================================= */

static const NAD_EC5_PARAMS EC5_VORGABE = {
    0,    /* nation */
    16,   /* version */
    0,    /* tab_na1 */
    0,    /* na11 */
    1.2,  /* gamma_m_lvl */
    1.3,  /* gamma_m_span */
    1.3,  /* gamma_m_hart */
    1.3,  /* gamma_m_mittelhart */
    1.3,  /* gamma_m_mdf */
    1.3,  /* gamma_m_weich */
    1.3,  /* gamma_m_verb */
    1.25, /* gamma_m_nagelpl */
    1.3,  /* gamma_m_stahl */
    1.3,  /* gamma_m_gips */
    0,    /* tab_na4 */
    0,    /* tab_na15 */
    0,    /* gewindestangen */
    0,    /* bdk_na */
    0,    /* vm_na */
    0,    /* kmod_na1b */
    1,    /* flag_v10 */
    1.3,  /* gamma_m_vollholz */
    1.25, /* gamma_m_bsh */
    1.0,  /* gamma_m_ausserg */
    1.0,  /* gamma_m_brand */
    {{0.60, 0.60, 0.50}, /* kmod: permanent */
     {0.70, 0.70, 0.55}, /* long-term */
     {0.80, 0.80, 0.65}, /* medium-term */
     {0.90, 0.90, 0.70}, /* short-term */
     {1.10, 1.10, 0.90}}, /* instantaneous */
    {0.6, 0.8, 2.0},     /* kdef */
    {{300, 150}, {200, 100}, {300, 150}}, /* w_grenz */
    1,    /* kcr_mode */
    1,    /* nettow_mode */
    0.67, /* kcr_vh_bsh */
    1.0,  /* kcr_andere */
    0,    /* na20 */
    0,    /* na21 */
    0,    /* na816 */
    0,    /* na7 */
    0.15, /* kshape_faktor */
    2.0,  /* kshape_max */
    1.0,  /* kipp_faktor */
};

// Copies the whole default block, version 16 included.
void Set_Default_NAD_EC5_Params(NAD_EC5_PARAMS *p)
{
    if (p != NULL)
        *p = EC5_VORGABE;
}

void Set_NationFlag_EC5(NAD_EC5_PARAMS *p, int flag)
{
    if (p != NULL)
        p->nation = flag;
}

/* ==== Writing ========================================================== */

#define EC5_SCHREIB(...)                          \
    do {                                          \
        if (DateiFprintf(f, __VA_ARGS__) < 0)     \
            return;                               \
    } while (0)

void Write_NAD_EC5_Params(FILE *f, const NAD_EC5_PARAMS *p)
{
    if (f == NULL || p == NULL)
        return;
    // Always format 16, whatever p->version holds.
    EC5_SCHREIB(" %d\n", 16);
    EC5_SCHREIB(" %d\n", p->nation);
    EC5_SCHREIB(" %d\n", p->tab_na1);
    /* Kept for older readers; this reader takes these values from line 18. */
    EC5_SCHREIB(" %d %lf %lf %lf\n", p->kcr_mode == 0 ? 1 : 0, p->kcr_vh_bsh, p->kcr_vh_bsh, p->kcr_andere);
    EC5_SCHREIB(" %d\n", p->na11);
    // The reader skips the first two values here and the last one of the next line, taking those
    // three factors from the later line instead.
    EC5_SCHREIB(" %lf %lf %lf %lf %lf %lf\n", p->gamma_m_vollholz, p->gamma_m_bsh, p->gamma_m_lvl,
                p->gamma_m_span, p->gamma_m_hart, p->gamma_m_mittelhart);
    EC5_SCHREIB(" %lf %lf %lf %lf %lf\n", p->gamma_m_mdf, p->gamma_m_weich, p->gamma_m_verb,
                p->gamma_m_nagelpl, p->gamma_m_ausserg);
    EC5_SCHREIB(" %lf %lf\n", p->gamma_m_stahl, p->gamma_m_gips);
    EC5_SCHREIB(" %d\n", p->tab_na4);
    EC5_SCHREIB(" %d\n", p->tab_na15);
    EC5_SCHREIB(" %d\n", p->gewindestangen);
    EC5_SCHREIB(" %d %d\n", p->bdk_na, p->vm_na);
    // These rounded copies of the solid, glued laminated and accidental factors are the ones read
    // back.
    EC5_SCHREIB(" %d %.2f %.2f %.2f\n", p->kmod_na1b, p->gamma_m_vollholz, p->gamma_m_bsh, p->gamma_m_ausserg);
    // One line per service class across the five load-duration classes, the order the reader loops
    // in.
    for (int s = 0; s < 3; s++) {
        EC5_SCHREIB(" %.2f %.2f %.2f %.2f %.2f\n", p->kmod[0][s], p->kmod[1][s], p->kmod[2][s], p->kmod[3][s],
                    p->kmod[4][s]);
    }
    EC5_SCHREIB(" %.2f %.2f %.2f\n", p->kdef[0], p->kdef[1], p->kdef[2]);
    // These writes end without a line break, so w_grenz, the k cr values, nettow_mode, flag_v10
    // and gamma_m_brand share one line; span limits come before cantilever ones, as the reader
    // expects.
    EC5_SCHREIB(" %.0f %.0f %.0f", p->w_grenz[0][0], p->w_grenz[1][0], p->w_grenz[2][0]);
    EC5_SCHREIB(" %.0f %.0f %.0f", p->w_grenz[0][1], p->w_grenz[1][1], p->w_grenz[2][1]);
    EC5_SCHREIB(" %d %.2f %.2f", p->kcr_mode, p->kcr_vh_bsh, p->kcr_andere);
    EC5_SCHREIB(" %d", p->nettow_mode);
    EC5_SCHREIB(" %d %.2f\n", p->flag_v10, p->gamma_m_brand);
    // na21 is written before na20, matching formats 11 and 12.
    EC5_SCHREIB(" %d  \n", p->na21);
    EC5_SCHREIB(" %d  \n", p->na20);
    EC5_SCHREIB(" %d  \n", p->na816);
    EC5_SCHREIB(" %d  \n", p->na7);
    EC5_SCHREIB(" %f %f %f\n", p->kshape_faktor, p->kshape_max, p->kipp_faktor);
}

/* ==== Reading ========================================================== */

#define EC5_INT(z)                     \
    do {                               \
        if (!NadLiesInt(f, (z)))       \
            return 1;                  \
    } while (0)
#define EC5_DOUBLE(z)                  \
    do {                               \
        if (!NadLiesDouble(f, (z)))    \
            return 1;                  \
    } while (0)
// Skips a value without storing it, and returns 1 like the other two when it is missing.
#define EC5_WEG()                      \
    do {                               \
        if (!NadUeberspringDouble(f))  \
            return 1;                  \
    } while (0)

/* The body behind the format version v and the nation flag; 0 when read
** completely, 1 at the first missing value. */
static int ec5_rumpf(FILE *f, NAD_EC5_PARAMS *p, int v)
{
    // Any non-zero nation counts as German annex.
    int g = p->nation != 0 ? 1 : 0;
    int ungenutzt;

    // Format 0 carries only this one skipped value, so for such a file only the nation-dependent
    // fields below change from the defaults.
    if (v == 0)
        EC5_WEG();
    if (v >= 1) {
        EC5_INT(&p->tab_na1);
        // Read only to keep the position; the value is not used.
        EC5_INT(&ungenutzt);
        EC5_WEG();
        EC5_WEG();
        EC5_WEG();
    }
    if (v >= 2)
        EC5_INT(&p->na11);
    if (v >= 3) {
        /* gamma M of solid and glued laminated timber come from line 13. */
        EC5_WEG();
        EC5_WEG();
        EC5_DOUBLE(&p->gamma_m_lvl);
        EC5_DOUBLE(&p->gamma_m_span);
        EC5_DOUBLE(&p->gamma_m_hart);
        EC5_DOUBLE(&p->gamma_m_mittelhart);
        EC5_DOUBLE(&p->gamma_m_mdf);
        EC5_DOUBLE(&p->gamma_m_weich);
        EC5_DOUBLE(&p->gamma_m_verb);
        EC5_DOUBLE(&p->gamma_m_nagelpl);
        EC5_WEG();
        EC5_DOUBLE(&p->gamma_m_stahl);
        EC5_DOUBLE(&p->gamma_m_gips);
        EC5_INT(&p->tab_na4);
    }
    if (v >= 4)
        EC5_INT(&p->tab_na15);
    if (v >= 5)
        EC5_INT(&p->gewindestangen);
    if (v >= 6) {
        EC5_INT(&p->bdk_na);
        EC5_INT(&p->vm_na);
    }
    if (v >= 7) {
        EC5_INT(&p->kmod_na1b);
        EC5_DOUBLE(&p->gamma_m_vollholz);
        EC5_DOUBLE(&p->gamma_m_bsh);
        EC5_DOUBLE(&p->gamma_m_ausserg);
        // Service class outer, load-duration class inner, the order the writer uses.
        for (int s = 0; s < 3; s++) {
            for (int k = 0; k < 5; k++)
                EC5_DOUBLE(&p->kmod[k][s]);
        }
        for (int s = 0; s < 3; s++)
            EC5_DOUBLE(&p->kdef[s]);
        // Span limits of all three kinds first, then cantilever limits.
        for (int j = 0; j < 2; j++) {
            for (int w = 0; w < 3; w++)
                EC5_DOUBLE(&p->w_grenz[w][j]);
        }
    }
    if (v >= 8) {
        EC5_INT(&p->kcr_mode);
        EC5_DOUBLE(&p->kcr_vh_bsh);
        EC5_DOUBLE(&p->kcr_andere);
    }
    if (v >= 9)
        EC5_INT(&p->nettow_mode);
    if (v >= 10) {
        EC5_INT(&p->flag_v10);
        EC5_DOUBLE(&p->gamma_m_brand);
    }
    /* What formats 11 to 15 added takes the German rules when the file
    ** belongs to a German annex. */
    if (v >= 11)
        EC5_INT(&p->na21);
    else
        p->na21 = g;
    if (v >= 12)
        EC5_INT(&p->na20);
    else
        p->na20 = g;
    if (v >= 13)
        EC5_INT(&p->na816);
    else
        p->na816 = g;
    if (v >= 14)
        EC5_INT(&p->na7);
    else
        p->na7 = g;
    // A format 12 file with a non-zero nation gets na816 = na7 = 1, k shape factor 0.05 and
    // maximum 1.3. A value missing earlier returns before here, so those fields then keep the
    // plain defaults whatever the nation.
    if (v >= 15) {
        EC5_DOUBLE(&p->kshape_faktor);
        EC5_DOUBLE(&p->kshape_max);
    } else {
        p->kshape_faktor = g ? 0.05 : 0.15;
        p->kshape_max = g ? 1.3 : 2.0;
    }
    // Older formats keep the default 1.0.
    if (v >= 16)
        EC5_DOUBLE(&p->kipp_faktor);
    return 0;
}

void Read_NAD_EC5_Params(FILE *f, NAD_EC5_PARAMS *p, int positioned)
{
    int v = 0, fehler = 1;
    if (p == NULL)
        return;
    // Set first, so a NULL stream changes only version, to 0.
    p->version = 0;
    if (f == NULL)
        return;
    *p = EC5_VORGABE;
    if (!positioned && Spool_Forward_Until(f, " EC5 Parameter", "#NAD", NULL) != 1)
        return;
    // nation goes into the block before the body, so the body's nation-dependent defaults follow
    // the file, not the default 0.
    if (NadLiesInt(f, &v) && NadLiesInt(f, &p->nation)) {
        // Set before the body, so a body failing midway still records the format read.
        p->version = v;
        fehler = ec5_rumpf(f, p, v);
    }
    // fehler stays 1 when the version or nation could not be read.
    if (IODUMP) {
        if (fehler)
            consolePrintf(" EC5:              (failed)\n");
        else
            consolePrintf(" EC5: version=%2d  (ok)\n", v);
    }
}

/* ==== Compare, copy, check ============================================= */

int Compare_NAD_EC5_Params(const NAD_EC5_PARAMS *a, const NAD_EC5_PARAMS *b)
{
    if (a == NULL || b == NULL)
        return 1;
    // When either format is 9 or less, the blocks count as equal without any field compared.
    if (a->version <= 9 || b->version <= 9)
        return 0;
#define EC5_ANDERS(x) (a->x != b->x)
    if (EC5_ANDERS(nation) || EC5_ANDERS(tab_na1) || EC5_ANDERS(na11) || EC5_ANDERS(gamma_m_lvl)
        || EC5_ANDERS(gamma_m_span) || EC5_ANDERS(gamma_m_hart) || EC5_ANDERS(gamma_m_mittelhart)
        || EC5_ANDERS(gamma_m_mdf) || EC5_ANDERS(gamma_m_weich) || EC5_ANDERS(gamma_m_verb)
        || EC5_ANDERS(gamma_m_nagelpl) || EC5_ANDERS(gamma_m_stahl) || EC5_ANDERS(gamma_m_gips)
        || EC5_ANDERS(tab_na4) || EC5_ANDERS(tab_na15) || EC5_ANDERS(gewindestangen) || EC5_ANDERS(bdk_na)
        || EC5_ANDERS(vm_na) || EC5_ANDERS(kmod_na1b) || EC5_ANDERS(flag_v10) || EC5_ANDERS(gamma_m_vollholz)
        || EC5_ANDERS(gamma_m_bsh) || EC5_ANDERS(gamma_m_ausserg) || EC5_ANDERS(gamma_m_brand)
        || EC5_ANDERS(kcr_mode) || EC5_ANDERS(nettow_mode) || EC5_ANDERS(kcr_vh_bsh) || EC5_ANDERS(kcr_andere)
        || EC5_ANDERS(na20) || EC5_ANDERS(na21) || EC5_ANDERS(na816) || EC5_ANDERS(na7)
        || EC5_ANDERS(kshape_faktor) || EC5_ANDERS(kshape_max) || EC5_ANDERS(kipp_faktor))
        return 1;
#undef EC5_ANDERS
    // The arrays are compared element by element, exactly.
    for (int k = 0; k < 5; k++) {
        for (int s = 0; s < 3; s++) {
            if (a->kmod[k][s] != b->kmod[k][s])
                return 1;
        }
    }
    for (int s = 0; s < 3; s++) {
        if (a->kdef[s] != b->kdef[s] || a->w_grenz[s][0] != b->w_grenz[s][0] || a->w_grenz[s][1] != b->w_grenz[s][1])
            return 1;
    }
    return 0;
}

void Copy_NAD_EC5_Params(NAD_EC5_PARAMS *ziel, const NAD_EC5_PARAMS *quelle)
{
    if (ziel == NULL || quelle == NULL)
        return;
    // The target keeps its own version; every other field, nation included, comes from the source.
    int version = ziel->version;
    *ziel = *quelle;
    ziel->version = version;
}

int Check_NAD_EC5_Params(void) { return 0; }
