/* nad_ec3.cpp -- the EN 1993 block: steel members, joints, plated elements,
** fatigue and crane runways.
*/
#include "nad_ec3.h"

#include "nad_intern.h"
#include "nad_norm.h"
#include "zamconsole.h"

/* ==== Defaults ========================================================= */

static void ec3_1_setzen(NAD_EC3_1_PARAMS *p, const double (*g)[3], int chi_lt_mod)
{
    // Version 2 is the layout that Write_NAD_EC3_1_Params writes. Defaults therefore take part in
    // Compare_NAD_EC3_1_Params like values read from a full record.
    p->version = 2;
    for (int s = 0; s < 2; s++) {
        for (int i = 0; i < 3; i++)
            p->gamma_m[s][i] = g[s][i];
    }
    p->chi_lt_mod = chi_lt_mod;
}

void Set_NAD_EC3_1_Default_Params(NAD_EC3_1_PARAMS *p)
{
    // The rows are [situation][gamma M0, M1, M2]. Here both situations get the same three factors.
    static const double g[2][3] = {{1.0, 1.0, 1.25}, {1.0, 1.0, 1.25}};
    if (p != NULL)
        ec3_1_setzen(p, g, 0);
}

void Set_NAD_EC3_1_GermanDefault_Params(NAD_EC3_1_PARAMS *p)
{
    // Only the German rows differ: gamma M1 is 1.1 in the persistent situation, and gamma M2 is
    // 1.15 in the accidental situation.
    static const double g[2][3] = {{1.0, 1.1, 1.25}, {1.0, 1.0, 1.15}};
    if (p != NULL)
        ec3_1_setzen(p, g, 1);
}

void Set_NAD_EC3_8_Default_Params(NAD_EC3_8_PARAMS *p)
{
    static const double g[6] = {1.25, 1.0, 1.0, 1.0, 1.1, 1.1};
    if (p == NULL)
        return;
    // Version 4 is the layout Write_NAD_EC3_8_Params writes, so every field below counts as
    // present.
    p->version = 4;
    for (int i = 0; i < 6; i++)
        p->gamma_m[i] = g[i];
    p->anmerkung = 3;
    p->eta = 1.2;
    // The indices are gamma_mf[consequence low, high][damage tolerant, safe life]. For example,
    // [1][1] = 1.35 is high consequence with safe life.
    p->gamma_mf[0][0] = 1.0;
    p->gamma_mf[0][1] = 1.15;
    p->gamma_mf[1][0] = 1.15;
    p->gamma_mf[1][1] = 1.35;
    p->gamma_m_ser = 1.0;
}

// No German values differ in this part, so the default setter is reused.
void Set_NAD_EC3_8_GermanDefault_Params(NAD_EC3_8_PARAMS *p)
{
    Set_NAD_EC3_8_Default_Params(p);
}

void Set_Default_NAD_EC3_Params(NAD_EC3_PARAMS *p)
{
    if (p == NULL)
        return;
    // The EN 1993 defaults go with nation 0. The German setter below pairs nation 1 with its own
    // values.
    p->nation = 0;
    Set_NAD_EC3_1_Default_Params(&p->ec3_1);
    Set_NAD_EC3_8_Default_Params(&p->ec3_8);
}

void Set_GermanDefault_NAD_EC3_Params(NAD_EC3_PARAMS *p)
{
    if (p == NULL)
        return;
    p->nation = 1;
    Set_NAD_EC3_1_GermanDefault_Params(&p->ec3_1);
    Set_NAD_EC3_8_GermanDefault_Params(&p->ec3_8);
}

void Set_NationFlag_EC3(NAD_EC3_PARAMS *p, int flag)
{
    if (p != NULL)
        p->nation = flag;
}

/* ==== Writing ========================================================== */

void Write_NAD_EC3_1_Params(FILE *f, const NAD_EC3_1_PARAMS *p)
{
    if (f == NULL || p == NULL)
        return;
    // The literal 2, not p->version, is written, because all three fields that version 2 requires
    // always follow. A record read back therefore never takes the older, shorter layouts.
    DateiFprintf(f, " %d", 2);
    for (int s = 0; s < 2; s++) {
        for (int i = 0; i < 3; i++)
            DateiFprintf(f, " %lf", p->gamma_m[s][i]);
    }
    DateiFprintf(f, " %d\n", p->chi_lt_mod);
}

void Write_NAD_EC3_8_Params(FILE *f, const NAD_EC3_8_PARAMS *p)
{
    if (f == NULL || p == NULL)
        return;
    // The layout is fixed at 4: version and six joint factors, then anmerkung and eta, then the
    // four fatigue factors row by row, then gamma M,ser, matching ec3_8_lesen.
    DateiFprintf(f, " %d", 4);
    for (int i = 0; i < 6; i++)
        DateiFprintf(f, " %lf", p->gamma_m[i]);
    DateiFprintf(f, "\n %d %lf\n", p->anmerkung, p->eta);
    DateiFprintf(f, " %lf %lf %lf %lf\n", p->gamma_mf[0][0], p->gamma_mf[0][1], p->gamma_mf[1][0],
                 p->gamma_mf[1][1]);
    DateiFprintf(f, " %lf\n", p->gamma_m_ser);
}

void Write_NAD_EC3_Params(FILE *f, const NAD_EC3_PARAMS *p)
{
    if (f == NULL || p == NULL)
        return;
    // These head lines are what Read_NAD_EC3_Params searches for. Changing their text breaks
    // reading back.
    DateiFprintf(f, " EC3-1 Parameter\n");
    Write_NAD_EC3_1_Params(f, &p->ec3_1);
    DateiFprintf(f, " EC3-8 Parameter\n");
    Write_NAD_EC3_8_Params(f, &p->ec3_8);
}

/* ==== Reading ========================================================== */

/* Reads n doubles; 0 at the first one missing (those before stay). */
static int ec3_doubles(FILE *f, double *ziel, int n)
{
    // Values read before a missing one are kept in ziel. The caller only learns that the sequence
    // was incomplete.
    for (int i = 0; i < n; i++) {
        if (!NadLiesDouble(f, &ziel[i]))
            return 0;
    }
    return 1;
}

static int ec3_1_lesen(FILE *f, NAD_EC3_1_PARAMS *p)
{
    int v;
    // A missing version leaves the whole part at its defaults with version 0.
    if (!NadLiesInt(f, &v))
        return 1;
    p->version = v;
    // Version 0 holds only the persistent row, version 1 adds the accidental row, and version 2
    // adds chi_lt_mod. For example, a version-1 record keeps chi_lt_mod at its default of 0.
    if (!ec3_doubles(f, p->gamma_m[0], 3))
        return 1;
    if (v > 0 && !ec3_doubles(f, p->gamma_m[1], 3))
        return 1;
    if (v > 1 && !NadLiesInt(f, &p->chi_lt_mod))
        return 1;
    return 0;
}

int Read_NAD_EC3_1_Params(FILE *f, NAD_EC3_1_PARAMS *p)
{
    if (p == NULL)
        return 1;
    // The defaults fill whatever the stream lacks. Version 0 marks the part as unread until
    // ec3_1_lesen stores the version it finds, and it keeps that version even when a later value
    // is missing.
    Set_NAD_EC3_1_Default_Params(p);
    p->version = 0;
    // A NULL stream counts as a failure and leaves the defaults with version 0.
    int fehler = f == NULL ? 1 : ec3_1_lesen(f, p);
    if (IODUMP) {
        if (fehler)
            consolePrintf(" EC3_1:              (failed)\n");
        else
            consolePrintf(" EC3_1: version=%2d  (ok)\n", p->version);
    }
    return fehler;
}

static int ec3_8_lesen(FILE *f, NAD_EC3_8_PARAMS *p, int *v)
{
    // Versions 0 and 1 hold only the six joint factors, version 2 adds anmerkung and eta, version
    // 3 adds the fatigue factors, and version 4 adds gamma M,ser.
    if (!NadLiesInt(f, v) || !ec3_doubles(f, p->gamma_m, 6))
        return 1;
    if (*v > 1 && (!NadLiesInt(f, &p->anmerkung) || !NadLiesDouble(f, &p->eta)))
        return 1;
    // The four fatigue factors are read as one contiguous run: [0][0], [0][1], [1][0], [1][1], the
    // order in which they are written.
    if (*v > 2 && !ec3_doubles(f, &p->gamma_mf[0][0], 4))
        return 1;
    if (*v > 3 && !NadLiesDouble(f, &p->gamma_m_ser))
        return 1;
    return 0;
}

int Read_NAD_EC3_8_Params(FILE *f, NAD_EC3_8_PARAMS *p)
{
    int v = 0;
    if (p == NULL)
        return 1;
    Set_NAD_EC3_8_Default_Params(p);
    p->version = 0;
    int fehler = f == NULL ? 1 : ec3_8_lesen(f, p, &v);
    // Unlike the EN 1993-1-1 part, the version is stored only after a complete read. A partial
    // record keeps version 0, so it compares equal to any part.
    if (!fehler)
        p->version = v;
    if (IODUMP) {
        if (fehler)
            consolePrintf(" EC3_8:              (failed)\n");
        else
            consolePrintf(" EC3_8: version=%2d  (ok)\n", v);
    }
    return fehler;
}

void Read_NAD_EC3_Params(FILE *f, NAD_EC3_PARAMS *p, int positioned)
{
    if (f == NULL || p == NULL)
        return;
    // Zeroing both versions marks both parts unread. A part whose head is missing then compares
    // equal to any other part.
    Set_Default_NAD_EC3_Params(p);
    p->ec3_1.version = 0;
    p->ec3_8.version = 0;

    if (!positioned) {
        // After the old " EC3 Parameter" head and the nation flag, control falls through to the
        // same head searches that a positioned stream uses.
        if (Spool_Forward_Until(f, " EC3 Parameter", "#NAD", NULL) == 1) {
            if (!NadLiesInt(f, &p->nation))
                return;
        } else if (Spool_Forward_Until(f, " EC3-8 Parameter", "#NAD", NULL) == 1) {
            /* The oldest layout: the EN 1993-1-1 part and the joint factors
            ** follow the nation flag without heads of their own. */
            if (!NadLiesInt(f, &p->nation) || Read_NAD_EC3_1_Params(f, &p->ec3_1) != 0)
                return;
            // The result is ignored because missing joint factors keep their defaults. This part
            // never gets a version here, so it compares equal to anything.
            ec3_doubles(f, p->ec3_8.gamma_m, 6);
            return;
        } else {
            return;
        }
    }
    // Each head search stops at a "#NAD" line. A missing EN 1993-1-1 head or a failed read of that
    // part ends the block before the EN 1993-1-8 part.
    if (Spool_Forward_Until(f, " EC3-1 Parameter", "#NAD", NULL) != 1
        || Read_NAD_EC3_1_Params(f, &p->ec3_1) != 0)
        return;
    if (Spool_Forward_Until(f, " EC3-8 Parameter", "#NAD", NULL) != 1)
        return;
    Read_NAD_EC3_8_Params(f, &p->ec3_8);
}

/* ==== Compare, copy, check ============================================= */

int Compare_NAD_EC3_1_Params(const NAD_EC3_1_PARAMS *a, const NAD_EC3_1_PARAMS *b)
{
    if (a == NULL || b == NULL)
        return 1;
    // Only parts that hold the full version-2 layout are compared. Older or unread parts count as
    // equal.
    if (a->version < 2 || b->version < 2)
        return 0;
    // gamma_m is laid out as six contiguous doubles, persistent row first, so a single call covers
    // both situations.
    return NadVerschiedenN(&a->gamma_m[0][0], &b->gamma_m[0][0], 6) || a->chi_lt_mod != b->chi_lt_mod;
}

int Compare_NAD_EC3_8_Params(const NAD_EC3_8_PARAMS *a, const NAD_EC3_8_PARAMS *b)
{
    if (a == NULL || b == NULL)
        return 1;
    if (a->version <= 0 || b->version <= 0)
        return 0;
    return NadVerschiedenN(a->gamma_m, b->gamma_m, 6) || NadVerschieden(a->eta, b->eta)
           || NadVerschiedenN(&a->gamma_mf[0][0], &b->gamma_mf[0][0], 4)
           || NadVerschieden(a->gamma_m_ser, b->gamma_m_ser) || a->anmerkung != b->anmerkung;
}

int Compare_NAD_EC3_Params(const NAD_EC3_PARAMS *a, const NAD_EC3_PARAMS *b)
{
    if (a == NULL || b == NULL)
        return 1;
    // The check stops at the first difference, so the EN 1993-1-8 part is only compared when the
    // first part and the nation flags agree.
    return Compare_NAD_EC3_1_Params(&a->ec3_1, &b->ec3_1) || a->nation != b->nation
           || Compare_NAD_EC3_8_Params(&a->ec3_8, &b->ec3_8);
}

void Copy_NAD_EC3_1_Params(NAD_EC3_1_PARAMS *ziel, const NAD_EC3_1_PARAMS *quelle)
{
    if (ziel == NULL || quelle == NULL)
        return;
    // The target's version survives the whole-struct copy. This keeps its read-state intact for
    // the Compare functions.
    int version = ziel->version;
    *ziel = *quelle;
    ziel->version = version;
}

void Copy_NAD_EC3_8_Params(NAD_EC3_8_PARAMS *ziel, const NAD_EC3_8_PARAMS *quelle)
{
    if (ziel == NULL || quelle == NULL)
        return;
    int version = ziel->version;
    *ziel = *quelle;
    ziel->version = version;
}

void Copy_NAD_EC3_Params(NAD_EC3_PARAMS *ziel, const NAD_EC3_PARAMS *quelle)
{
    if (ziel == NULL || quelle == NULL)
        return;
    Copy_NAD_EC3_1_Params(&ziel->ec3_1, &quelle->ec3_1);
    Copy_NAD_EC3_8_Params(&ziel->ec3_8, &quelle->ec3_8);
}

// No rule rejects any value, so callers always see success.
int Check_NAD_EC3_Params(void) { return 0; }
int Check_NAD_EC3_1_Params(void) { return 0; }
int Check_NAD_EC3_8_Params(void) { return 0; }
