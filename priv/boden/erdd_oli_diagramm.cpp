/* erdd_oli_diagramm.cpp -- the pressure diagram graphic: diagrams side by side
** over one depth scale, at a given or automatic horizontal scale, with their
** symbols, the level marks of the profile and the minimum-pressure legend.
**
** The horizontal scale is cm per unit of (scaled) ordinate, the vertical one
** cm per m of depth.
*/
#include "erdd_diagramm.h"
#include "erdd_oli_diagramm_intern.h"

#include <math.h>
#include <string.h>

#include "oli_achsen.h"
#include "oli_grafik.h"
#include "oli_layout.h"
#include "rivivizave.h"
#include "runden.h"
#include "varivivoziz.h"
#include "zamalloc.h"
#include "zamconsole.h"
#include "zeze.h"

/* ====================================================== Widths */

/* The kind's ordinate with an ordinate without value counted as 0. */
static double breitenOrdinate(const ERDDR_DIAGRAMM *d, const ERDDR_RES *r, int unten) {
    double v;
    // Kind 7 is the difference eh minus ec; every kind not listed, including 5, falls back to eh.
    switch (d->kind) {
    case 2: v = unten ? r->ev_bottom : r->ev_top; break;
    case 4: v = unten ? r->ew_bottom : r->ew_top; break;
    case 6: v = unten ? r->ec_bottom : r->ec_top; break;
    case 7: v = unten ? r->eh_bottom - r->ec_bottom : r->eh_top - r->ec_top; break;
    default: v = unten ? r->eh_bottom : r->eh_top; break;
    }
    // An ordinate equal to the diagram's no_value marker counts as 0, so it neither widens the
    // extent nor moves it off the axis.
    return v == d->no_value ? 0 : v;
}

/* Smallest and largest ordinate of a list times f, starting from 0, over
** every segment (also those outside the depth range); the vertical pair
** counts with with_ev or kind 5. */
static void minMaxListe(const ERDDR_DIAGRAMM *d, int n, const ERDDR_RES *aRes, double f,
                        double *pMin, double *pMax) {
    // Starting both bounds at 0 keeps the axis inside the extent: ordinates 3 and 5 with f 2 give
    // lo 0 and hi 10, not 6 and 10.
    double lo = 0, hi = 0;
    bool bInnen = d->with_ev || d->kind == 5;
    for (int i = 0; i < n; i++) {
        double v[4] = {breitenOrdinate(d, &aRes[i], 0), breitenOrdinate(d, &aRes[i], 1),
                       aRes[i].ev_top == d->no_value ? 0 : aRes[i].ev_top,
                       aRes[i].ev_bottom == d->no_value ? 0 : aRes[i].ev_bottom};
        // Only the first two values, the kind's own pair, count unless bInnen adds the vertical
        // pair.
        for (int k = 0; k < (bInnen ? 4 : 2); k++) {
            double w = f * v[k];
            if (w < lo) lo = w;
            if (w > hi) hi = w;
        }
    }
    *pMin = lo;
    *pMax = hi;
}

// A side is drawn and measured only when it has both a positive count and an array.
static bool hatLinks(const ERDDR_DIAGRAMM *d) { return d->n_l > 0 && d->res_l; }
static bool hatRechts(const ERDDR_DIAGRAMM *d) { return d->n_r > 0 && d->res_r; }

/* Width of a subscript estimated from its characters, in characters. */
static double indexBreite(const char *z) {
    // Each string groups characters of equal width; the matching entry of aBreite is that width in
    // 36ths of a plain character.
    static const char *const aGruppe[] = {
        "ijl", " ,/:;I", "ft", "-", "r", "1", "J", "cksvxyz", "+", "FZ",
        "ABEKPSVXY", "N", "CDRUw", "H", "T", "G", "OQ", "m", "M", "W",
    };
    static const int aBreite[] = {15, 18, 19, 22, 23, 32, 33, 34, 38, 40,
                                  44, 46, 48, 49, 50, 51, 52, 55, 56, 62};
    double w = 0;
    for (const unsigned char *p = (const unsigned char *)z; *p; p++) {
        // A character outside 0x20 to 0x7A or in no group counts as one full character (36/36).
        int b = 36;
        if (*p >= 0x20 && *p <= 0x7A)
            for (size_t g = 0; g < sizeof aBreite / sizeof aBreite[0]; g++)
                if (strchr(aGruppe[g], *p)) {
                    b = aBreite[g];
                    break;
                }
        // For example "m1" gives 55/36 + 32/36, about 2.42 characters.
        w += b / 36.0;
    }
    // One character is taken off for each byte that strlen counts and StringLaengeNetto does not.
    return w - (double)(strlen(z) - (size_t)StringLaengeNetto(z));
}

/* ====================================================== Scale */

namespace {

/* Working values of one call, shared by the drawing and the scale check. */
struct Lauf {
    int n;
    double *aFL, *aFR;                 /* factors of the left and right sides */
    // Extents per diagram after its factor, left and right side; they stay 0 for hidden diagrams
    // and absent sides.
    double *aLMin, *aLMax, *aRMin, *aRMax;
    int nL, nR;
    double A, B;                       /* width sums of right and left sides */
    // Horizontal scale in cm per ordinate unit, also published in MX_OLI_DIAGRAMM.
    double MX;
};

}  // namespace

static void laufFrei(Lauf *w) {
    // All six arrays share the one block that starts at aFL, so a single release frees them all.
    FREEN_(&w->aFL);
}

/* Steps common to the graphic and the scale check: factors, widths, the fit
** test at a given scale and the horizontal scale. P's spacing values are
** replaced by the shrunk ones of the automatic scale. Returns the result
** code. The caller releases w with laufFrei. */
static int masstabBestimmen(ERDDR_OLI_PARAM *P, int n, const ERDDR_DIAGRAMM *aD, Lauf *w) {
    int ergebnis = 0;
    int iArbeit = IL_OLI_DIAGRAMM;
    double *aBlock = (double *)ReallocCheck_(NULL, (size_t)n * 6 * sizeof(double));
    // Zeroing leaves hidden diagrams and absent sides with factor and extent 0.
    for (int k = 0; k < 6 * n; k++) aBlock[k] = 0;
    w->n = n;
    w->aFL = aBlock;
    w->aFR = aBlock + n;
    w->aLMin = aBlock + 2 * n;
    w->aLMax = aBlock + 3 * n;
    w->aRMin = aBlock + 4 * n;
    w->aRMax = aBlock + 5 * n;
    w->nL = w->nR = 0;
    w->A = w->B = 0;

    /* Factors. */
    if (P->equalize == 0) {
        for (int i = 0; i < n; i++) {
            w->aFL[i] = aD[i].factor_l;
            w->aFR[i] = aD[i].factor_r;
        }
    } else {
        double summe = 0;
        for (int i = 0; i < n; i++) {
            double lmin = 0, lmax = 0, rmin = 0, rmax = 0;
            w->aFL[i] = 1;   /* hidden diagrams, until an extent is known */
            if (!aD[i].show) continue;
            if (hatLinks(&aD[i])) minMaxListe(&aD[i], aD[i].n_l, aD[i].res_l, 1.0, &lmin, &lmax);
            if (hatRechts(&aD[i])) minMaxListe(&aD[i], aD[i].n_r, aD[i].res_r, 1.0, &rmin, &rmax);
            // The extent adds the larger reach on each side of the axis: lmin -4, lmax 0, rmin 0,
            // rmax 6 gives max(4, 6) + max(0, 0) = 6.
            double ausdehnung = fmax(fabs(lmin), fabs(rmax)) + fmax(fabs(lmax), fabs(rmin));
            w->aFL[i] = ausdehnung;   /* kept here until the mean is known */
            summe += ausdehnung;
        }
        // The mean divides by all n diagrams, hidden ones included with extent 0.
        double mittel = summe / n;
        for (int i = 0; i < n; i++) {
            double a = aD[i].show ? w->aFL[i] : 0;
            // Each shown diagram is scaled to the mean extent: extents 2 and 6 with n 2 give mean
            // 4 and factors 2 and 2/3; a zero extent or hidden diagram gets 1.
            w->aFL[i] = w->aFR[i] = a != 0 ? mittel / a : 1;
        }
    }

    /* Widths and the fit test at a given scale. */
    for (int i = 0; i < n; i++) {
        const ERDDR_DIAGRAMM *d = &aD[i];
        if (!d->show) continue;
        if (hatLinks(d)) {
            w->nL++;
            minMaxListe(d, d->n_l, d->res_l, w->aFL[i], &w->aLMin[i], &w->aLMax[i]);
            w->B += w->aLMax[i] - w->aLMin[i];
        }
        if (hatRechts(d)) {
            w->nR++;
            minMaxListe(d, d->n_r, d->res_r, w->aFR[i], &w->aRMin[i], &w->aRMax[i]);
            w->A += w->aRMax[i] - w->aRMin[i];
        }
        // The fit test runs only with a given scale and width and while iArbeit is below 0; the
        // first overflow at diagram i records i - 1, the last diagram that still fitted, and
        // result 1.
        if (P->scale_x > 0 && P->width > 0 && iArbeit < 0) {
            int N = w->nL + w->nR;
            // The free width is the page width less both margins, one text space per side and one
            // gap between neighbouring sides.
            double frei = P->width - (P->margin_left + P->margin_right + N * P->text_space +
                                      (N - 1) * P->gap);
            if (P->scale_x * (w->A + w->B) > frei) {
                iArbeit = i - 1;
                ergebnis = 1;
            }
        }
    }
    // IL_OLI_DIAGRAMM changes only on overflow; NL_OLI_DIAGRAMM is reset to one line on every
    // call.
    if (ergebnis == 1) IL_OLI_DIAGRAMM = iArbeit;
    NL_OLI_DIAGRAMM = 1;

    /* Horizontal scale; a scale of exactly 0 would divide by zero below, so
    ** it is chosen automatically like a negative one. */
    double T = w->A + w->B;
    if (P->scale_x > 0) {
        w->MX = P->scale_x;
    } else if (T <= 0.01) {
        w->MX = 10;
    } else {
        double ml = P->margin_left, mr = P->margin_right, gap = P->gap;
        double ts = P->text_space, th = P->text_height;
        int N = w->nL + w->nR;
        // The minimum width needed is 1 per left side and min_width per right side.
        double Wn = w->nL * 1.0 + w->nR * P->min_width;
        int k = 1;
        double q = 1;
        double frei;
        for (;;) {
            frei = k * P->width - (ml + mr + N * ts + (N - 1) * gap);
            if (Wn <= frei) break;
            // On the first line without keep_spacing the spacing shrinks step by step: q drops by
            // 0.1 each step and multiplies the already shrunk values, so the shrinkage compounds;
            // result -1 means it fits with shrunk spacing.
            if (k == 1 && P->keep_spacing == 0) {
                q = q - 0.1;
                // Once q reaches 0.4 or below, the diagrams go to two lines, keeping the spacing
                // as far as it was shrunk, and the result becomes 1.
                if (q <= 0.4) {
                    k = 2;
                    ergebnis = 1;
                    q = 1;
                } else {
                    ml *= q;
                    mr *= q;
                    gap *= q;
                    ts *= q;
                    th *= q;
                    ergebnis = -1;
                }
                // Text height never falls below 0.15; the text space grows by the same ratio, so
                // 0.12 raises it by 1.25.
                if (th < 0.15) {
                    ts *= 0.15 / th;
                    th = 0.15;
                }
            } else {
                // Each further line adds a full page width to the free width.
                k++;
                ergebnis = 1;
            }
        }
        if (k > 1) NL_OLI_DIAGRAMM = k;
        P->margin_left = ml;
        P->margin_right = mr;
        P->gap = gap;
        P->text_space = ts;
        P->text_height = th;
        // The scale spreads the free width over all lines across the total extent: 12 cm free over
        // T 60 gives 0.2 cm per unit.
        w->MX = frei / T;
    }
    MX_OLI_DIAGRAMM = w->MX;
    return ergebnis;
}

/* ====================================================== Graphic */

/* A level mark at depth z left of the first diagram, with its line to x 0. */
static void kote(double x, double z, const ERDDR_OLI_PARAM *P) {
    char zText[64];
    // The label gives the depth relative to z_ref with the profile's decimals and unit.
    snprintf(zText, sizeof zText, "%.*f %s", P->decimals, z - P->z_ref, P->unit);
    OliKote_(x, z, zText, 0, 0.6);
    OliLine(x, z, 0, z);
}

static void koten(const ERDDR_OLI_PARAM *P, const ERDDR_PROFIL *profil, double t,
                  const ERDDR_DIAGRAMM *aD) {
    OliSetFgc(BLACK_CI);
    CFprintf(OFP, " 4 %d\n", 1);
    kote(-t, P->z_from, P);
    // The profile top is marked only when it lies at or below z_from; layer bottoms only when
    // inside the depth range.
    if (roundXY(profil->z_top - P->z_from, 5) >= 0) kote(-t, profil->z_top, P);
    double z = profil->z_top;
    for (int i = 0; i < profil->n_schicht && profil->schicht; i++) {
        z += profil->schicht[i].d;
        if (roundXY(z - P->z_from, 5) >= 0 && roundXY(z - P->z_to, 5) <= 0) kote(-t, z, P);
    }
    kote(-t, P->z_to, P);
    int k = aD[0].kind;
    double zw = profil->z_water;
    // The groundwater mark is drawn only for kinds 1, 2 and 4 of the first diagram and only inside
    // the depth range.
    if ((k == 1 || k == 2 || k == 4) && roundXY(zw - P->z_from, 5) >= 0 &&
        roundXY(zw - P->z_to, 5) <= 0) {
        char zText[64];
        snprintf(zText, sizeof zText, "%.*f %s", P->decimals, zw - P->z_ref, P->unit);
        OliGWKotesize(0.5 * t, zw, zText, 0.6);
    }
}

int Erdd_Oli_Diagramm(FILE *f, ERDDR_OLI_PARAM P, const ERDDR_PROFIL *profil, int n,
                      const ERDDR_DIAGRAMM *aD) {
    // Any value but -100 is reset to -1 so the fit test starts afresh; -100 is the value
    // Erdd_Oli_Diagramm_MultiLines sets before its calls.
    if (IL_OLI_DIAGRAMM != -100) IL_OLI_DIAGRAMM = -1;
    if (n < 1 || !aD) return 0;
    OLIDIAGRAMM_MINDESTERDDRUCK_MARKIERT = 0;

    Lauf w = {};
    int ergebnis = masstabBestimmen(&P, n, aD, &w);
    // Result 1 (too wide for one line) or no file ends the call after the scale is found, without
    // drawing.
    if (ergebnis == 1 || !f) {
        laufFrei(&w);
        return ergebnis;
    }
    const double MXd = w.MX;
    double MYd;
    // The vertical scale is the given one, else the drawing height less label and foot margins
    // over the depth range, else 10.
    if (P.scale_y > 0)
        MYd = P.scale_y;
    else if (P.z_to - P.z_from > 0.01)
        MYd = (P.height - P.margin_label - P.margin_foot) / (P.z_to - P.z_from);
    else
        MYd = 10;

    /* The block. */
    const int N = w.nL + w.nR;
    // The text space converted from cm to ordinate units.
    const double t = P.text_space / MXd;
    // With a profile one more text space is left on the left for the level marks.
    double xMin = -P.margin_left / MXd - (profil ? t : 0);
    double xMax = P.layout_auto == 1
                      ? w.A + w.B + P.margin_right / MXd + N * t + (N - 1) * P.gap / MXd
                      : xMin + P.width / MXd + t;
    double y1, y2, ys, sg;
    // Label position 2 puts the symbols at z_from; otherwise they sit at z_to, and sg flips the
    // small vertical offset of the symbols accordingly.
    if (P.label_pos == 2) {
        y1 = P.z_to + (P.margin_foot + 0.5) / MYd;
        y2 = P.z_from - P.margin_label / MYd;
        ys = P.z_from;
        sg = 1;
    } else {
        y1 = P.z_to + P.margin_label / MYd;
        y2 = P.z_from - (P.margin_foot + 0.5) / MYd;
        ys = P.z_to;
        sg = -1;
    }
    StartMasOliPlotMXY(f, xMin, y1, xMax, y2, MXd, MYd, 0, NULL);
    OLIDIAGRAMM_GESAMT_BREITE_CM = (xMax - xMin) * MXd;
    CFprintf(f, " 13 %lf\n", P.text_height);
    CFprintf(f, " 8 %d\n", 6);
    CFprintf(f, " 38 %d %s %d\n", 0, " ", 0);

    /* The diagrams. */
    double x = P.layout_auto == 0 ? P.x_first / MXd : 0;
    for (int i = 0; i < n; i++) {
        const ERDDR_DIAGRAMM *d = &aD[i];
        bool bL = hatLinks(d), bR = hatRechts(d);
        if (!d->show || (!bL && !bR)) continue;
        if (P.layout_auto == 1) {
            // The axis moves right past the right side's negative reach and the left side's
            // positive reach plus a text space, so the diagram clears its neighbour.
            if (bR) x -= w.aRMin[i];
            if (bL) x += t + w.aLMax[i];
        }
        OliSetFgc(BLACK_CI);

        double xl = x - w.aLMax[i] - t;
        CFprintf(f, " 7 %d\n", 4);
        OliRTextAlign(xl, ys - sg * 0.06 / MYd, 2, 3, "%s", d->symbol_l);
        CFprintf(f, " 7 %d\n", 3);
        // The left index follows its symbol at 0.174 cm per symbol character.
        OliRTextAlign(xl + strlen(d->symbol_l) * 0.174 / MXd, ys, 2, 3, "%s", d->index_l);

        double xr = x + w.aRMax[i] + t;
        CFprintf(f, " 7 %d\n", 3);
        OliRTextAlign(xr, ys, 2, 1, "%s", d->index_r);
        double wIndex = indexBreite(d->index_r);
        CFprintf(f, " 7 %d\n", 4);
        // The right symbol is placed before its index by the estimated index width at 0.145 cm per
        // character.
        OliRTextAlign(xr - wIndex * 0.145 / MXd, ys - sg * 0.06 / MYd, 2, 1, "%s", d->symbol_r);

        CFprintf(f, " 4 %d\n", 1);
        CFprintf(f, " 7 %d\n", 4);
        _Erdd_Oli_Diagramm_Flaeche(d, d->n_l, d->res_l, w.aFL[i], d->decimals_l, 0, x,
                                   w.aLMax[i], t, P.text_height / MYd, 1 / MXd, 1 / MYd, &P);
        _Erdd_Oli_Diagramm_Flaeche(d, d->n_r, d->res_r, w.aFR[i], d->decimals_r, 1, x,
                                   w.aRMax[i], t, P.text_height / MYd, 1 / MXd, 1 / MYd, &P);
        OliSetFgc(BLACK_CI);
        CFprintf(f, " 4 %d\n", 3);
        OliLine(x, P.z_from, x, P.z_to);

        if (P.layout_auto == 1) {
            // After drawing, x moves past the right side's reach plus a text space, the left
            // side's negative reach and one gap.
            if (bR) x += t + w.aRMax[i];
            if (bL) x -= w.aLMin[i];
            x += P.gap / MXd;
        } else {
            x += P.x_step / MXd;
        }
    }

    if (profil) koten(&P, profil, t, aD);

    // The legend appears only when the flag cleared at the start was set while the diagrams were
    // drawn.
    bool bLegende = OLIDIAGRAMM_MINDESTERDDRUCK_MARKIERT != 0;
    if (bLegende) {
        OliSetFgc(BLACK_CI);
        CFprintf(f, " 7 %d\n", 3);
        OliRTextAlign(0, P.z_to + 0.3 / MYd, 2, 3, "%s - Mindesterddruck ma" CP850_sz "gebend",
                      OLIDIAGRAMM_MINDESTERDDRUCK_SYMBOL);
    }
    CFprintf(f, " -1\n");
    OLI_setYPositionCM(f, 1, bLegende ? -0.2f : -0.5f);
    laufFrei(&w);
    return ergebnis;
}

int Erdd_Oli_Diagramm_XSpaceCheck(ERDDR_OLI_PARAM P, const ERDDR_PROFIL *, int n,
                                  const ERDDR_DIAGRAMM *aD, int *zeilen, double *masstab) {
    // Without file and profile only the scale is found; the line count and scale are read from the
    // globals it sets.
    int ergebnis = Erdd_Oli_Diagramm(NULL, P, NULL, n, aD);
    if (zeilen) *zeilen = NL_OLI_DIAGRAMM;
    if (masstab) *masstab = MX_OLI_DIAGRAMM;
    return ergebnis;
}

int Erdd_Oli_Diagramm_MultiLines(FILE *f, ERDDR_OLI_PARAM P, const ERDDR_PROFIL *profil,
                                 int n, const ERDDR_DIAGRAMM *aD) {
    int r = Erdd_Oli_Diagramm(f, P, profil, n, aD);
    // A result of 0 or below means the first call has already drawn everything on one line;
    // without a page width there is nothing to split.
    if (r <= 0 || P.width <= 0) return r;
    // Every line reuses the automatic scale of the first call, so all lines share one horizontal
    // scale.
    P.scale_x = MX_OLI_DIAGRAMM;
    int s = 0, m = n;
    do {
        IL_OLI_DIAGRAMM = -100;
        r = Erdd_Oli_Diagramm(f, P, profil, m, aD + s);
        if (r < 1) {
            OliSetMaxYPos(f);
            return r;
        }
        // With no recorded overflow index the remaining diagrams cannot be split further and the
        // result is returned as is.
        if (IL_OLI_DIAGRAMM < 0) return r;
        // The c diagrams up to the recorded index fit at this scale and are drawn as one line; the
        // loop then continues with the rest.
        int c = IL_OLI_DIAGRAMM + 1;
        r = Erdd_Oli_Diagramm(f, P, profil, c, aD + s);
        if (r != 0) return r;
        m -= c;
        OliSetMaxYPos(f);
        s = n - m;
    } while (m > 0);
    return r;
}
