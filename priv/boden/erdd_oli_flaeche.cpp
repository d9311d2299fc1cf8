/* erdd_oli_flaeche.cpp -- one side of a pressure diagram: areas by sign, the
** minimum-pressure mark, lightning symbols for segments without a value,
** separator and joining lines, and the value texts beside the side.
**
** World x is the scaled ordinate measured from the wall line (positive values
** point away from the wall on both sides), world y the depth in m.
*/
#include "erdd_oli_diagramm_intern.h"

#include <math.h>
#include <stdlib.h>

#include "geometrie.h"
#include "oli_grafik.h"
#include "rivivizave.h"
#include "runden.h"
#include "zamalloc.h"
#include "zamconsole.h"

/* ====================================================== Drawing context */

namespace {

/* One side being drawn, with the working lists of its value texts. */
struct Seite {
    const ERDDR_DIAGRAMM *pDia;
    int n;
    const ERDDR_RES *aRes;
    double f;
    int nStellen;          /* decimals of the value texts */
    int side;              /* 0 left, 1 right */
    double dir;            /* +1 right, -1 left */
    double x_w, v_max, t, h, ux, uy;
    double x_t;            /* outer edge of the value-text column */
    double d;              /* 1/15 cm as a depth */
    const ERDDR_OLI_PARAM *P;
    int kind;
    int fillMain, fillInner;
    int pos, neg, pos2, neg2;

    /* Runs of one sign: length, peak and the peak's offset below the top. */
    int nLauf;
    double *aLaufLaenge, *aLaufPeak, *aLaufOffset;
    /* Depths of jumps and of value texts beside a boundary. */
    int nSprung, nText;
    double *aSprung, *aText;
    /* Kink candidates: measure, depth and (scaled) value. */
    int nKnick;
    double *aKnickMass, *aKnickZ, *aKnickWert;
};

}  // namespace

static bool istPositiv(double v) { return roundXY(v, 4) > 0; }
static bool istNegativ(double v) { return roundXY(v, 4) < 0; }

/* The ordinate a kind draws, at the top or the bottom of a segment. */
static double kindOrdinate(int kind, const ERDDR_RES *r, int unten) {
    switch (kind) {
    case 2: return unten ? r->ev_bottom : r->ev_top;
    case 4: return unten ? r->ew_bottom : r->ew_top;
    case 6: return unten ? r->ec_bottom : r->ec_top;
    case 7: return unten ? r->eh_bottom - r->ec_bottom : r->eh_top - r->ec_top;
    default: return unten ? r->eh_bottom : r->eh_top;
    }
}

static bool laufLabels(int kind) { return kind == 0 || kind == 3 || kind == 5; }

/* World x where a horizontal line for the ordinate a begins: at the wall or
** at the ordinate's end, whichever lies farther from the text column. */
static double linienStart(const Seite *s, double a) {
    double x1 = s->x_w + s->dir * a;
    if (s->side) return x1 < s->x_w ? x1 : s->x_w;
    return x1 > s->x_w ? x1 : s->x_w;
}

/* A horizontal line at depth z for the ordinate a, out to the text edge. */
static void markLinie(const Seite *s, double z, double a) {
    OliLine(linienStart(s, a), z, s->x_t, z);
}

/* A value text: the scaled ordinate a shown unscaled, in the text column. */
static void wertText(const Seite *s, double z, int vertikal, double a) {
    OliTextAlign(s->x_t, z, vertikal, s->side ? 1 : 3, "%.*f", s->nStellen, a / s->f);
}

static void pfeilWand(const Seite *s, double z) {
    OliLine(s->x_w, z, s->x_w + s->dir * s->ux / 10, z + s->uy / 20);
    OliLine(s->x_w, z, s->x_w + s->dir * s->ux / 10, z - s->uy / 20);
}

/* ====================================================== Areas */

/* The polygon between the wall and the ordinate pair (a1 at z1, a2 at z2)
** where the pair has the sign (positive when bPositiv, else negative), with
** its ordinate edge: the fill in fillFarbe, and for an inner area the colour
** set to kantenFarbe again before the edge. Returns the number of points,
** written into px, py (world). */
static int flaechePolygon(const Seite *s, double a1, double a2, double z1, double z2,
                          bool bPositiv, int style, int fillFarbe, bool bInnen,
                          int kantenFarbe, double *px, double *py) {
    bool b1 = bPositiv ? istPositiv(a1) : istNegativ(a1);
    bool b2 = bPositiv ? istPositiv(a2) : istNegativ(a2);
    double ka[2], kz[2];
    int n = 0;
    if (b1 && b2) {
        double oa[4] = {a1, a2, 0, 0}, oz[4] = {z1, z2, z2, z1};
        for (n = 0; n < 4; n++) { px[n] = oa[n]; py[n] = oz[n]; }
        ka[0] = a1; kz[0] = z1; ka[1] = a2; kz[1] = z2;
    } else {
        double z0 = z1 + (0 - a1) * (z2 - z1) / (a2 - a1);
        if (b1) {
            double oa[3] = {a1, 0, 0}, oz[3] = {z1, z0, z1};
            for (n = 0; n < 3; n++) { px[n] = oa[n]; py[n] = oz[n]; }
            ka[0] = a1; kz[0] = z1; ka[1] = 0; kz[1] = z0;
        } else {
            double oa[3] = {0, a2, 0}, oz[3] = {z0, z2, z2};
            for (n = 0; n < 3; n++) { px[n] = oa[n]; py[n] = oz[n]; }
            ka[0] = 0; kz[0] = z0; ka[1] = a2; kz[1] = z2;
        }
    }
    for (int i = 0; i < n; i++) px[i] = s->x_w + s->dir * px[i];
    OliSetFillStyle(style);
    OliSetFgc(fillFarbe);
    OliPolyFill(n, px, py);
    if (bInnen) OliSetFgc(kantenFarbe);
    OliLine(s->x_w + s->dir * ka[0], kz[0], s->x_w + s->dir * ka[1], kz[1]);
    return n;
}

/* ====================================================== Value texts */

/* Run bookkeeping of one drawn segment whose top lies at offset c below the
** top of the first drawn segment. */
static void laufBuchen(Seite *s, int i, double e1, double e2, double dz, double c) {
    int k = s->nLauf - 1;
    bool neg1 = e1 < 0, neg2 = e2 < 0;
    if (neg1 != neg2) {
        double dz0 = (0 - e1) * dz / (e2 - e1);
        if (i == 0) {
            s->aLaufPeak[k] = e1;
            s->aLaufOffset[k] = c;
        }
        s->aLaufLaenge[k] += dz0;
        k = s->nLauf++;
        s->aLaufPeak[k] = e2;
        s->aLaufOffset[k] = c + dz;
        s->aLaufLaenge[k] = dz - dz0;
    } else if (!neg1) {
        if (e1 <= e2 && e2 >= s->aLaufPeak[k]) {
            s->aLaufPeak[k] = e2;
            s->aLaufOffset[k] = c + dz;
        } else if (e1 > e2 && e1 >= s->aLaufPeak[k]) {
            s->aLaufPeak[k] = e1;
            s->aLaufOffset[k] = c;
        }
        s->aLaufLaenge[k] += dz;
    } else {
        if (e1 < e2 && e1 <= s->aLaufPeak[k]) {
            s->aLaufPeak[k] = e1;
            s->aLaufOffset[k] = c;
        } else if (e1 >= e2 && e2 <= s->aLaufPeak[k]) {
            s->aLaufPeak[k] = e2;
            s->aLaufOffset[k] = c + dz;
        }
        s->aLaufLaenge[k] += dz;
    }
}

/* Texts of a segment of the plain kinds: both values when the segment is
** long enough for two texts, else the larger one, else none. */
static void textePlain(const Seite *s, double z1, double z2, double e1, double e2) {
    double dz = z2 - z1;
    if (dz <= s->h + 2 * s->d) return;
    bool beide = dz > 2 * s->h + 2 * s->d;
    if (beide || e1 > e2) wertText(s, z1 + s->d, 0, e1);
    if (beide || e2 > e1) wertText(s, z2 - s->d, 2, e2);
}

static bool istSprung(const Seite *s, double a, double b) {
    double diff = fabs(a - b);
    return roundXY(diff, 2) != 0 && s->v_max != 0 && diff > 0.05 * s->v_max;
}

/* A kink candidate at the top of segment i: the slopes on paper into and out
** of the point, from the nearest depths above and below that differ. */
static void knickKandidat(Seite *s, int i, double z1, double e1) {
    const ERDDR_RES *a = s->aRes;
    double zb = 0, eb = 0, za = 0, ea = 0;
    bool bVor = false, bNach = false;
    /* Back: the previous segment's top, then bottom and top of the earlier ones. */
    for (int j = i - 1; j >= 0 && !bVor; j--) {
        if (j < i - 1 && roundXY(a[j].z_bottom - z1, 2) != 0) {
            zb = a[j].z_bottom;
            eb = s->f * a[j].eh_bottom;
            bVor = true;
        } else if (roundXY(a[j].z_top - z1, 2) != 0) {
            zb = a[j].z_top;
            eb = s->f * a[j].eh_top;
            bVor = true;
        }
    }
    /* Forward: the segment's own bottom, then top and bottom of the later ones. */
    for (int j = i; j < s->n && !bNach; j++) {
        if (j > i && roundXY(a[j].z_top - z1, 2) != 0) {
            za = a[j].z_top;
            ea = s->f * a[j].eh_top;
            bNach = true;
        } else if (roundXY(a[j].z_bottom - z1, 2) != 0) {
            za = a[j].z_bottom;
            ea = s->f * a[j].eh_bottom;
            bNach = true;
        }
    }
    if (!bVor || !bNach || !(fabs(e1) > 0.1 * fabs(s->v_max) / s->f)) return;
    for (int k = 0; k < s->nKnick; k++)
        if (roundXY(s->aKnickZ[k] - z1, 2) == 0) return;
    double sIn = ((e1 - eb) / s->ux) / ((z1 - zb) / s->uy);
    double sOut = ((ea - e1) / s->ux) / ((za - z1) / s->uy);
    if (sOut < sIn) {
        s->aKnickMass[s->nKnick] = fabs(sIn - sOut);
        s->aKnickZ[s->nKnick] = z1;
        s->aKnickWert[s->nKnick] = e1;
        s->nKnick++;
    }
}

/* Texts of a segment of the kinds 0, 3 and 5 (jumps, kinks, first and last
** values); bVorher tells whether a drawn segment (ep at zpb) came before. */
static void texteLauf(Seite *s, int i, double z1, double z2, double e1, double e2,
                      bool bVorher, double ep, double zpb) {
    bool oben = s->P->label_pos == 2;
    /* The first drawn segment has no boundary above it to test. */
    if (i == 0 || !bVorher) {
        wertText(s, z1 + s->d, oben ? 0 : 2, e1);
        s->aText[s->nText++] = z1;
        if (i == s->n - 1) {
            wertText(s, z2 - s->d, oben ? 2 : 0, e2);
            s->aText[s->nText++] = z2;
        }
        return;
    }
    if (istSprung(s, e1, ep)) {
        wertText(s, zpb - s->d, 2, ep);
        markLinie(s, z1, e1);
        wertText(s, z1 + s->d, 0, e1);
        s->aSprung[s->nSprung++] = z1;
        s->aText[s->nText++] = z1;
    } else if (roundXY(fabs(z1 - z2), 2) == 0 && istSprung(s, e2, e1)) {
        wertText(s, z1 - s->d / 2 - s->h, 2, e1);
        markLinie(s, z1, e1);
        wertText(s, z1 + s->d / 2 + s->h, 0, e2);
        s->aSprung[s->nSprung++] = z1;
        s->aText[s->nText++] = z1;
    } else {
        knickKandidat(s, i, z1, e1);
    }
    if (i == s->n - 1) {
        wertText(s, z2 - s->d, oben ? 2 : 0, e2);
        s->aText[s->nText++] = z2;
    }
}

/* The kind's ordinate at depth z, interpolated in the segment that holds it;
** 0 when none does. */
static double ordinateBei(const Seite *s, double z) {
    for (int i = 0; i < s->n; i++) {
        const ERDDR_RES *r = &s->aRes[i];
        if (r->z_top <= z && z < r->z_bottom) {
            double a = kindOrdinate(s->kind, r, 0), b = kindOrdinate(s->kind, r, 1);
            return a + (b - a) * (z - r->z_top) / (r->z_bottom - r->z_top);
        }
    }
    return 0;
}

/* A circled sign in the middle of a run. */
static void kreisZeichen(const Seite *s, double m, double peak) {
    double a = s->f * ordinateBei(s, m);
    if (!s->side) a = -a;
    double r = s->ux * s->h / s->uy;
    if (!(fabs(r) < fabs(a))) return;
    bool nurOhneFarbe = s->pDia->colour_mode != 2;
    if (nurOhneFarbe) {
        OliIfColor();
        OliElse();
    }
    OliPushState();
    OliSetFillStyle(0);
    OliKreisFillMX(s->x_w + a / 2, m, r);
    OliKreisAusschnittMX(s->x_w + a / 2, m, r, 0, 360);
    OliPopState();
    OliTextZentriert(s->x_w + a / 2, m, peak >= 0 ? "+" : "-");
    if (nurOhneFarbe) OliEndif();
}

/* Peak labels and circled signs of the runs, then the strongest kinks. */
static void laufTexteAbschluss(Seite *s) {
    bool oben = s->P->label_pos == 2;
    int nBelegt = 0;
    double *aBelegt = (double *)ReallocCheck_(
        NULL, (size_t)(2 + s->nSprung + s->nLauf + s->nKnick) * sizeof(double));
    double zAnfang = s->aRes[0].z_top;
    aBelegt[nBelegt++] = zAnfang;
    aBelegt[nBelegt++] = s->aRes[s->n - 1].z_bottom;
    for (int k = 0; k < s->nSprung; k++) aBelegt[nBelegt++] = s->aSprung[k];

    double b = zAnfang;
    for (int k = 0; k < s->nLauf; k++) {
        double peak = s->aLaufPeak[k], off = s->aLaufOffset[k];
        double zr = zAnfang + off;
        bool frei = true;
        for (int j = 0; j < s->nText && frei; j++)
            if (roundXY(fabs(zr - s->aText[j]), 1) == 0) frei = false;
        if (frei) {
            markLinie(s, zr, peak);
            if (off <= 0)
                wertText(s, oben ? zr + s->d : zr - s->d, 0, peak);
            else
                wertText(s, oben ? zr - s->d : zr + s->d, 2, peak);
            aBelegt[nBelegt++] = zr;
        }
        if (s->pDia->colour_mode) kreisZeichen(s, b + s->aLaufLaenge[k] / 2, peak);
        b += s->aLaufLaenge[k];
    }

    if (s->nKnick > 0) {
        int *aIdx = (int *)ReallocCheck_(NULL, (size_t)s->nKnick * sizeof(int));
        SortIndex(s->nKnick, s->aKnickMass, aIdx, 0);
        int nVersuch = (int)floor(0.33 * s->nKnick + 0.5);
        if (nVersuch > 3) nVersuch = 3;
        for (int k = 0; k < nVersuch && s->aKnickMass[aIdx[k]] >= 0.5; k++) {
            double zk = s->aKnickZ[aIdx[k]];
            bool frei = zk - aBelegt[0] >= 2 * s->h + 2 * s->d;
            for (int j = 0; j < nBelegt && frei; j++)
                if (fabs(zk - aBelegt[j]) < s->h + 2 * s->d) frei = false;
            if (!frei) continue;
            wertText(s, zk - s->d, oben ? 2 : 0, s->aKnickWert[aIdx[k]]);
            markLinie(s, zk, s->aKnickWert[aIdx[k]]);
            aBelegt[nBelegt++] = zk;
        }
        FREEN_(&aIdx);
    }
    FREEN_(&aBelegt);
}

/* ====================================================== Side */

static void farbenUndFuellung(Seite *s, const int aFarbe[6]) {
    /* aFarbe: brown, light brown, red, light red, blue, light blue. */
    const ERDDR_DIAGRAMM *d = s->pDia;
    int k = s->kind;
    bool braun = k == 1 || k == 2 || k == 6 || k == 7;
    if (braun) {
        s->pos = aFarbe[0]; s->neg = aFarbe[1]; s->pos2 = aFarbe[0]; s->neg2 = aFarbe[1];
    } else if (d->colour_mode) {
        s->pos = aFarbe[4]; s->neg = aFarbe[2]; s->pos2 = aFarbe[5]; s->neg2 = aFarbe[3];
    } else {
        s->pos = s->neg = s->pos2 = s->neg2 = BLACK_CI;
    }
    if (d->colour_pos >= 0) s->pos = d->colour_pos;
    if (d->colour_neg >= 0) s->neg = d->colour_neg;
    if (d->colour_pos2 >= 0) s->pos2 = d->colour_pos2;
    if (d->colour_neg2 >= 0) s->neg2 = d->colour_neg2;

    s->fillMain = (k >= 1 && k <= 7 && k != 2) ? 32 : k == 2 ? 12 : 19;
    s->fillInner = (k == 3 || k == 5) ? 29 : 11;
    if (d->fill_style >= 0) s->fillMain = d->fill_style;
    if (d->fill_style2 >= 0) s->fillInner = d->fill_style2;
}

/* Kind 2: a vertical arrow beside the wall, pointing down for a bottom value
** of 0 or more, up otherwise. */
static void vertikalPfeil(const Seite *s, double z1, double z2, double e2) {
    double sg = e2 >= 0 ? 1 : -1;
    double a = sg * (-s->dir) * s->ux / 10;
    double x = s->x_w;
    OliLine(x + a, z1 + s->uy / 20, x + a, z2 - s->uy / 20);
    if (e2 < 0) {
        OliLine(x + 0.5 * a, z1 + 1.5 * s->uy / 10, x + a, z1 + s->uy / 20);
        OliLine(x + 1.5 * a, z1 + 1.5 * s->uy / 10, x + a, z1 + s->uy / 20);
    } else {
        OliLine(x + 0.5 * a, z2 - 1.5 * s->uy / 10, x + a, z2 - s->uy / 20);
        OliLine(x + 1.5 * a, z2 - 1.5 * s->uy / 10, x + a, z2 - s->uy / 20);
    }
}

void _Erdd_Oli_Diagramm_Flaeche(const ERDDR_DIAGRAMM *d, int n, const ERDDR_RES *aRes,
                                double f, int decimals, int side, double x_w, double v_max,
                                double t, double h, double ux, double uy,
                                const ERDDR_OLI_PARAM *P) {
    /* OliSetFgc takes packed colour values, not palette indices. */
    const int aFarbe[6] = {
        Oli_GetCI(200, 80, 40),  Oli_GetCI(166, 117, 68),
        Oli_GetCI(255, 0, 0),    Oli_GetCI(255, 100, 100),
        Oli_GetCI(0, 0, 255),    Oli_GetCI(100, 100, 255),
    };
    if (roundXY(f, 3) <= 0 || n < 1 || !aRes) return;

    Seite s = {};
    s.pDia = d;
    s.n = n;
    s.aRes = aRes;
    s.f = f;
    s.nStellen = decimals;
    s.side = side ? 1 : 0;
    s.dir = side ? 1.0 : -1.0;
    s.x_w = x_w;
    s.v_max = v_max;
    s.t = t;
    s.h = h;
    s.ux = ux;
    s.uy = uy;
    s.x_t = x_w + s.dir * (v_max + t);
    s.d = uy / 15;
    s.P = P;
    s.kind = d->kind;
    farbenUndFuellung(&s, aFarbe);

    /* Working lists: a run may start in every segment, every segment may
    ** leave a jump, texts at both ends and one kink candidate. */
    size_t nPlatz = (size_t)(n < 2 ? 2 : n) * 3;
    double *aBlock = (double *)ReallocCheck_(NULL, 8 * nPlatz * sizeof(double));
    for (size_t k = 0; k < 8 * nPlatz; k++) aBlock[k] = 0;
    s.aLaufLaenge = aBlock;
    s.aLaufPeak = aBlock + nPlatz;
    s.aLaufOffset = aBlock + 2 * nPlatz;
    s.aSprung = aBlock + 3 * nPlatz;
    s.aText = aBlock + 4 * nPlatz;
    s.aKnickMass = aBlock + 5 * nPlatz;
    s.aKnickZ = aBlock + 6 * nPlatz;
    s.aKnickWert = aBlock + 7 * nPlatz;
    s.nLauf = 1;

    const double nv = d->no_value;
    const bool bInnen = d->with_ev || s.kind == 5;
    int nGezeichnet = 0;
    double xp = 0, zp = 0, ep = 0, jp = 0;   /* bottom end of the previous drawn segment */
    double c = 0;                             /* offset of the segment's top */

    for (int i = 0; i < n; i++) {
        const ERDDR_RES *r = &aRes[i];
        double e1 = kindOrdinate(s.kind, r, 0), e2 = kindOrdinate(s.kind, r, 1);
        if (e1 != nv) e1 *= f;
        if (e2 != nv) e2 *= f;
        double j1 = bInnen ? f * r->ev_top : e1, j2 = bInnen ? f * r->ev_bottom : e2;
        bool ohneWert = e1 == nv || e2 == nv;

        double z1 = r->z_top, z2 = r->z_bottom;
        if (z2 < P->z_from) continue;
        if (z1 < P->z_from) {
            if (!ohneWert) {
                double q = (P->z_from - z1) / (z2 - z1);
                e1 += (e2 - e1) * q;
                j1 += (j2 - j1) * q;
            }
            z1 = P->z_from;
        }
        if (z1 > P->z_to) continue;
        if (z2 > P->z_to) {
            if (!ohneWert) {
                double q = (P->z_to - z1) / (z2 - z1);
                e2 = e1 + (e2 - e1) * q;
                j2 = j1 + (j2 - j1) * q;
            }
            z2 = P->z_to;
        }
        double dz = z2 - z1;

        if (ohneWert) {
            int m = (int)floor(3 * fabs(dz) / uy + 0.5);
            if (m < 1) m = 1;
            for (int k = 0; k < m; k++) _OliBlitz(side, x_w, z1 + k * dz / m, ux, uy);
            _OliBlitz(side, x_w, z2, ux, uy);
            continue;
        }

        if (laufLabels(s.kind)) laufBuchen(&s, i, e1, e2, dz, c);

        /* Areas by sign, main pair first, each with its ordinate edge. */
        double px[4], py[4];
        int nPunkte = 0;
        double lo1 = fmin(e1, j1), hi1 = fmax(e1, j1), lo2 = fmin(e2, j2), hi2 = fmax(e2, j2);
        OliPushState();
        if (istNegativ(lo1) || istNegativ(lo2))
            nPunkte = flaechePolygon(&s, lo1, lo2, z1, z2, false, s.fillMain, s.neg, false, s.neg, px, py);
        if (istNegativ(hi1) || istNegativ(hi2))
            nPunkte = flaechePolygon(&s, hi1, hi2, z1, z2, false, s.fillInner, s.neg2, true, s.neg, px, py);
        if (istPositiv(hi1) || istPositiv(hi2))
            nPunkte = flaechePolygon(&s, hi1, hi2, z1, z2, true, s.fillMain, s.pos, false, s.pos, px, py);
        if (istPositiv(lo1) || istPositiv(lo2))
            nPunkte = flaechePolygon(&s, lo1, lo2, z1, z2, true, s.fillInner, s.pos2, true, s.pos, px, py);
        if (r->min_flag && nPunkte > 0) {
            double xs, ys;
            Polygon_Schwerpunkt(nPunkte, px, py, &xs, &ys);
            OliSetFgc(BLACK_CI);
            CFprintf(OFP, " 7 %d\n", 3);
            OliRTextZentriert(xs, ys, OLIDIAGRAMM_MINDESTERDDRUCK_SYMBOL);
            OLIDIAGRAMM_MINDESTERDDRUCK_MARKIERT = 1;
        }
        OliPopState();

        if (nGezeichnet == 0 || !laufLabels(s.kind)) markLinie(&s, z1, e1);
        if ((s.kind == 1 || s.kind == 4 || s.kind == 6 || s.kind == 7) &&
            e1 > s.dir * ux / 10 && dz > uy / 10)
            pfeilWand(&s, z1);

        if (s.kind == 2 && dz > 2 * uy / 10) vertikalPfeil(&s, z1, z2, e2);

        if (laufLabels(s.kind))
            texteLauf(&s, i, z1, z2, e1, e2, nGezeichnet > 0, ep, zp);
        else
            textePlain(&s, z1, z2, e1, e2);

        if (nGezeichnet > 0) {
            double x1 = x_w + s.dir * e1;
            if (!istPositiv(e1) && istNegativ(ep)) {
                OliSetFgc(s.neg);
                OliLine(x1, z1, xp, zp);
            } else if (!istPositiv(e1)) {
                OliSetFgc(s.neg);
                OliLine(x1, z1, x_w, zp);
                OliSetFgc(s.pos);
                OliLine(x_w, z1, xp, zp);
            } else if (!istPositiv(ep)) {
                OliSetFgc(s.pos);
                OliLine(x1, z1, x_w, zp);
                OliSetFgc(s.neg);
                OliLine(x_w, z1, xp, zp);
            } else {
                OliSetFgc(s.pos);
                OliLine(x1, z1, xp, zp);
            }
            OliSetFgc(BLACK_CI);
            if (bInnen) {
                bool bZeichnen = true;
                if (!istNegativ(j1) && !istNegativ(jp))
                    OliSetFgc(s.pos);
                else if (!istPositiv(j1) && !istPositiv(jp))
                    OliSetFgc(s.neg);
                else
                    bZeichnen = false;
                if (bZeichnen) {
                    OliLine(x_w + s.dir * j1, z1, x_w + s.dir * jp, zp);
                    OliSetFgc(BLACK_CI);
                }
            }
        }

        xp = x_w + s.dir * e2;
        zp = z2;
        ep = e2;
        if (roundXY(z1 - z2, 4) < 0) jp = j2;
        c += dz;
        nGezeichnet++;
    }

    /* Closing line at the last drawn bottom; none when nothing was drawn. */
    if (nGezeichnet > 0) {
        markLinie(&s, zp, ep);
        if (s.kind == 1 || s.kind == 7) pfeilWand(&s, zp);
        if (laufLabels(s.kind)) laufTexteAbschluss(&s);
    }
    FREEN_(&aBlock);
}

/* ====================================================== Lightning symbol */

void _OliBlitz(int side, double x, double y, double ux, double uy) {
    double px[7] = {0, 10, 5, 11, 5, 0, 4};
    double py[7] = {0, 11.5, 11.5, 20, 20, 9, 9};
    TransformXYL(px, py, 7, 0, 0, side ? M_PI / 2 : -M_PI / 2, 1.0);
    for (int i = 0; i < 7; i++) {
        px[i] = x + px[i] * 0.02 * ux;
        py[i] = y + py[i] * 0.02 * uy;
    }
    OliPushState();
    OliSetFillStyle(0);
    OliPolyFill(7, px, py);
    OliPoly(7, px, py);
    OliPopState();
}
