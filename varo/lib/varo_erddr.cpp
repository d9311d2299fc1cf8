/* varo_erddr.cpp -- the engine's profile and wall from the run's working copies.
**
** The engine takes line loads as strips of 0.01 m, block loads as area
** ordinates and the wall friction as a ratio to the friction angle; these
** conversions and the engine's constants live here and nowhere else.
*/
#include "varo_erddr.h"

#include <math.h>
#include <stdio.h>

#include "boden_global.h"
#include "oli_layout.h"
#include "oli_text.h"
#include "oli_ueberschrift.h"
#include "runden.h"
#include "varo_lauf.h"
#include "zamconsole.h"
#include "zeze.h"

using namespace VaroLauf;

#define GRAD2RAD (M_PI / 180.0)

/* A line load becomes a strip of this width. */
#define LINIENLAST_BREITE 0.01

/* Sub-layers per layer for narrow pressure areas: one per 0.3 m, at least 2.
** The upper bound keeps an absurd thickness from a file from asking the
** engine for millions of sub-layers (and from overflowing the int). */
#define TEILSCHICHT_DICKE 0.3
#define TEILSCHICHT_MIN   2
#define TEILSCHICHT_MAX   1000

/* ---------------------------------------------------------------------------
** Small rules shared by the run's parts
** ------------------------------------------------------------------------- */

double _AnteilAktiv(void)
{
    if (P.art == VARO_ART_RUHE) return 0.0;
    if (P.art == VARO_ART_PASSIV) return 1.0;
    if (!P.erhoehterErddruck || P.nachgiebigkeit == 0) return 1.0;
    switch (P.nachgiebigkeit) {
    case 1: return 0.75;
    case 2: return 0.5;
    case 3: return 0.25;
    default: return P.anteilAktiv;
    }
}

int _UmlagerungVorhanden(void)
{
    if (P.art == VARO_ART_AKTIV) return P.umlagerung && P.wandbewegung;
    if (P.art == VARO_ART_PASSIV) return P.umlagerungPassiv && P.wandbewegungPassiv != 1;
    return 0;
}

int _WasserUeberWandfuss(double z)
{
    return roundXY(SYS.zWandkopf + SYS.hoehe - z, 2) > 0;
}

int _GrundwasserVorhanden(void)
{
    if (!SYS.grundwasser) return 0;
    return _WasserUeberWandfuss(SYS.zWasserVorn) || _WasserUeberWandfuss(SYS.zWasserHinten);
}

int _SchichtMitKohaesion(void)
{
    for (int i = 0; i < SYS.anzSchicht; i++)
        if (roundXY(SYS.schicht[i].kohaesion, 2) > 0) return 1;
    return 0;
}

int _KohaesionVorhanden(void)
{
    if (P.art == VARO_ART_AKTIV) return P.kohaesion && P.kohaesionProzent > 0 && _SchichtMitKohaesion();
    if (P.art == VARO_ART_PASSIV)
        return P.kohaesionPassiv && P.kohaesionProzentPassiv > 0 && _SchichtMitKohaesion();
    return 0;
}

/* ---------------------------------------------------------------------------
** Ground surface
** ------------------------------------------------------------------------- */

/* Depth of a broken ground line at x: the segments follow one another from
** the wall, each a level part of length abstand and then a slope that rises
** by hoehe over laenge. */
static double zGebrochen(double x)
{
    double xEnde = 0.0;     /* end of the previous segment */
    double anstieg = 0.0;   /* rise of all segments passed */
    for (int i = 0; i < SYS.anzBoeschung; i++) {
        const VRAO_BOESCHUNG *b = &SYS.boeschung[i];
        double xStart = xEnde + b->abstand;
        if (x <= xStart) return -anstieg;
        if (x < xStart + b->laenge) return -anstieg - b->hoehe * (x - xStart) / b->laenge;
        anstieg += b->hoehe;
        xEnde = xStart + b->laenge;
    }
    return -anstieg;
}

double _zOberflaeche(double x)
{
    switch (SYS.oberflaeche) {
    case 1: {
        double t = x * tan(SYS.beta * GRAD2RAD);
        return P.art == VARO_ART_PASSIV ? t : -t;
    }
    case 2:
        return zGebrochen(x);
    default:
        return 0.0;
    }
}

double _zOberflaecheTiefe(double x)
{
    return SYS.zWandkopf + _zOberflaeche(x);
}

/* ---------------------------------------------------------------------------
** Wall friction
** ------------------------------------------------------------------------- */

#define TXT_PHI_K ZEZE_phi "'" ZEZE_IDX("k")

double _OliProtokollWandreibung(FILE *f, int art, double *pMax, double *pMargin)
{
    int bPassiv = art == VARO_ART_PASSIV;
    int bUser = 0;           /* the ratio is printed as a number */
    double r = 2.0 / 3.0;
    double dMax = 99.0;
    double dMargin = 0.0;
    const char *zWort = "raue";
    const char *zRelation = "=";
    const char *zVerhaeltnis = "2/3" ZEZE_EXP(".") TXT_PHI_K;
    char zGrenze[120];

    int iOberflaeche = bPassiv ? P.wandreibungPassiv : P.wandreibungAktiv;
    if (art == VARO_ART_RUHE) {
        r = P.deltaPhiRuhe;
        bUser = 1;
    } else if (iOberflaeche == 4) {
        r = bPassiv ? P.deltaPhiPassiv : P.deltaPhiAktiv;
        bUser = 1;
    } else if (bPassiv && P.gekruemmt && (iOberflaeche == 2 || iOberflaeche == 3)) {
        /* Curved slip surfaces do not make a smooth or less rough wall rough:
        ** these keep their own ratio; the caps of a rough wall bound it where
        ** it would exceed them. */
        dMax = 27.5;
        dMargin = 2.5;
        if (iOberflaeche == 2) {
            r = 0.5;
            zWort = "weniger raue";
            zVerhaeltnis = "1/2" ZEZE_EXP(".") TXT_PHI_K;
        } else {
            r = 0.0;
            zWort = "glatte";
            zVerhaeltnis = "0.";
        }
    } else if (bPassiv && P.gekruemmt) {
        /* Curved slip surfaces take the full friction angle, a rough wall
        ** capped at 27.5 degrees and 2.5 degrees below phi'. */
        r = 1.0;
        if (iOberflaeche == 0) {
            zWort = "verzahnte";
            zVerhaeltnis = TXT_PHI_K;
        } else {
            dMax = 27.5;
            dMargin = 2.5;
            snprintf(zGrenze, sizeof zGrenze,
                     "%.1f" CP850_GRAD "  bzw.  " ZEZE_delta " " ZEZE_LEQ " " CP850_MARKUP "r" TXT_PHI_K
                     "-%.1f" CP850_GRAD,
                     27.5, 2.5);
            zRelation = ZEZE_LEQ;
            zVerhaeltnis = zGrenze;
        }
    } else {
        switch (iOberflaeche) {
        case 0:
            zWort = "verzahnte";
            break;
        case 2:
            r = 0.5;
            zWort = "weniger raue";
            zVerhaeltnis = "1/2" ZEZE_EXP(".") TXT_PHI_K;
            break;
        case 3:
            r = 0.0;
            zWort = "glatte";
            zVerhaeltnis = "0.";
            break;
        default:
            break;
        }
    }

    if (pMax) *pMax = dMax;
    if (pMargin) *pMargin = dMargin;
    if (!f) return r;

    const char *zVorzeichen = bPassiv ? "-" : "";
    OliUeberschrift(f, 0, "Wandreibung");
    if (bUser) {
        OliTxtZeile(f, "Wandreibungswinkel " ZEZE_delta " = %s%.2f" ZEZE_EXP(".") TXT_PHI_K,
                    zVorzeichen, r);
    } else {
        char zTeil1[120], zTeil2[200];
        snprintf(zTeil1, sizeof zTeil1,
                 "F" CP850_ue "r eine " CP850_MARKUP "b%s" CP850_MARKUP "r Wandoberfl" CP850_ae "che, ",
                 zWort);
        snprintf(zTeil2, sizeof zTeil2, "mit einem Wandreibungswinkel " ZEZE_delta " %s %s%s",
                 zRelation, zVorzeichen, zVerhaeltnis);
        if (StringLaengeNetto(zTeil1) + StringLaengeNetto(zTeil2) < OliMaxZeichenZeile()) {
            OliTxtZeile(f, "%s%s", zTeil1, zTeil2);
        } else {
            OliTxtZeile(f, "%s", zTeil1);
            OliTxtZeile(f, "%s", zTeil2);
        }
    }
    OliLinePos(f, 0.5);
    return r;
}

/* ---------------------------------------------------------------------------
** Profile
** ------------------------------------------------------------------------- */

/* Coefficient type of a load after DIN 4085, or after the worked-examples
** book when its formulas are switched on. */
static int lastBeiwertTyp(void)
{
    return TAMSEL_WIRKA ? ERDD_KTYP_LINIE_TAMSEL : ERDD_KTYP_LINIE;
}

/* Inclination of the ground surface between x1 and x2 > x1, degrees, positive
** where the ground rises away from the wall. */
static double oberflaechenNeigung(double x1, double x2)
{
    return atan((_zOberflaeche(x1) - _zOberflaeche(x2)) / (x2 - x1)) / GRAD2RAD;
}

/* A load on the ground surface from x1 to x2: its level at x1, the rise of the
** surface up to x2 as a depth offset and the surface's inclination for the
** coefficients. Only the part behind the wall (x >= 0) counts; a load without
** width there gets the level alone. */
static void aufOberflaeche(ERDDR_AUFLAST *e, double x1, double x2)
{
    if (x1 < 0) x1 = 0.0;
    e->z = _zOberflaecheTiefe(x1);
    if (!(x2 > x1)) return;
    e->dz_end = _zOberflaeche(x2) - _zOberflaeche(x1);
    e->beta = oberflaechenNeigung(x1, x2);
}

static void setzeLast(ERDDR_AUFLAST *a, const VARO_LASTBILD *b)
{
    int bRuhe = P.art == VARO_ART_RUHE;
    int bUmlagerung = _UmlagerungVorhanden();

    a->p = b->p;
    a->h = b->h > 0 ? b->h : 0.0;
    a->level_mode = -1;
    a->a = b->a;

    switch (b->typ) {
    case VARO_LASTTYP_LINIE:   /* line load: a strip of 0.01 m */
        a->p = b->p / LINIENLAST_BREITE;
        a->a_end = b->a + LINIENLAST_BREITE;
        if (b->aufOberflaeche) aufOberflaeche(a, b->a, a->a_end);
        else a->z = b->z;
        a->k_type = lastBeiwertTyp();
        a->shape = (!bRuhe && bUmlagerung) ? ERDD_FORM_RECHTECK_AUSLAUF : ERDD_FORM_DREIECK;
        break;
    case VARO_LASTTYP_STREIFEN:
    case VARO_LASTTYP_BLOCK:
        a->a_end = b->a + b->laenge;
        if (b->typ == VARO_LASTTYP_BLOCK) {
            double dFlaeche = b->laenge * b->breite;
            a->p = roundXY(dFlaeche, 2) > 0 ? b->p / dFlaeche : 0.0;
            a->length = b->breite;
        }
        if (b->aufOberflaeche) aufOberflaeche(a, b->a, a->a_end);
        else a->z = b->z;
        if (b->verteilung == 3) {
            a->k_type = ERDD_KTYP_AUTO;
            a->shape = ERDD_FORM_STANDARD;
        } else {
            a->k_type = lastBeiwertTyp();
            switch (b->verteilung) {
            case 2: a->shape = ERDD_FORM_RECHTECK_AUSLAUF; break;
            case 4: a->shape = ERDD_FORM_RIL836; break;
            case 1: a->shape = ERDD_FORM_TRAPEZ; break;
            default:
                a->shape = (bRuhe || !bUmlagerung) ? ERDD_FORM_TRAPEZ : ERDD_FORM_RECHTECK_AUSLAUF;
                break;
            }
        }
        break;
    case VARO_LASTTYP_FLAECHE: {
        /* An area load has no far edge: it reaches the wall foot whatever the
        ** friction angles. Its coefficients take the mean inclination of the
        ** surface over twice the wall height. */
        double x0 = b->a > 0 ? b->a : 0.0;
        a->a_end = -1.0;
        a->z = _zOberflaecheTiefe(x0);
        a->beta = SYS.hoehe > 0 ? oberflaechenNeigung(x0, x0 + 2.0 * SYS.hoehe) : 0.0;
        a->k_type = ERDD_KTYP_AUTO;
        a->shape = ERDD_FORM_STANDARD;
        break;
    }
    default:
        break;
    }
}

static void setzeOberflaeche(void)
{
    /* The segments carry the soil of the first layer; without a layer they
    ** keep the engine's defaults. */
    const VARO_SCHICHT *s0 = SYS.anzSchicht > 0 ? &SYS.schicht[0] : NULL;
    if (SYS.oberflaeche == 2) {
        for (int i = 0; i < EP.n_boeschung; i++) {
            ERDDR_BOESCHUNG *e = &EP.boeschung[i];
            const VRAO_BOESCHUNG *b = &SYS.boeschung[i];
            e->x = b->abstand;
            e->length = b->laenge;
            e->height = b->hoehe;
            if (s0) e->phi = s0->phi;
            e->gamma = b->wichte;
        }
    } else if (SYS.oberflaeche == 1 && EP.n_boeschung > 0) {
        ERDDR_BOESCHUNG *e = &EP.boeschung[0];
        double l = 3.0 * SYS.hoehe;
        e->x = 0.0;
        e->length = l;
        e->height = tan(SYS.beta * GRAD2RAD) * l;
        if (s0) {
            e->phi = s0->phi;
            e->gamma = s0->wichte;
        }
    }
}

static int teilschichten(double dicke)
{
    double n = dicke / TEILSCHICHT_DICKE;
    if (!(n < TEILSCHICHT_MAX)) return TEILSCHICHT_MAX;   /* also NaN */
    int i = (int)lround(n);
    return i < TEILSCHICHT_MIN ? TEILSCHICHT_MIN : i;
}

static void setzeSchichten(void)
{
    double dMax, dMargin;
    double r = _OliProtokollWandreibung(NULL, P.art, &dMax, &dMargin);
    double zFuss = SYS.zWandkopf + SYS.hoehe;
    double zOben = SYS.zSchicht;
    int n = SYS.anzSchicht;

    for (int k = 0; k < n; k++) {
        const VARO_SCHICHT *s = &SYS.schicht[k];
        ERDDR_SCHICHT *e = &EP.schicht[k];
        double d = s->dicke;
        double zUnten = zOben + s->dicke;
        if (roundXY(zUnten - zFuss, 2) > 0) {
            /* The layer reaches below the wall foot: it ends there and the
            ** layers below are not handed on. A layer that starts below the
            ** foot keeps thickness 0. */
            d -= zUnten - zFuss;
            if (d < 0) d = 0.0;
            SYS.anzSchicht = k + 1;
            n = k + 1;
        } else if (k == n - 1) {
            d += zFuss - zUnten;
        }
        zOben = zUnten;

        e->d = d;
        e->phi = s->phi;
        e->gamma = s->wichte;
        e->gamma_b = s->wichteAuftrieb;
        e->c = s->kohaesion;
        e->delta = -1.0;
        if (P.art == VARO_ART_PASSIV) {
            e->delta_p_ratio = r;
            e->delta_a_ratio = 999.0;
        } else {
            e->delta_a_ratio = r;
            e->delta_p_ratio = 999.0;
        }
        e->delta_p_max = dMax;
        e->delta_p_margin = dMargin;
        e->delta_rule = 0;
        e->alpha = -SYS.wandneigung;
        e->k_user = -1.0;
        e->k0_user = -1.0;
        e->kc_user = -1.0;
        e->n_sub = teilschichten(s->dicke);
    }
}

static void setzeDruck(void)
{
    EP.share = _AnteilAktiv();
    EP.c_factor_passive = 0.0;
    EP.c_factor_active = 0.0;
    EP.k_min = 0.0;
    EP.e_min_floor = 0.0;
    if (P.art == VARO_ART_AKTIV && P.kohaesion) {
        EP.c_factor_active = P.kohaesionProzent / 100.0;
        EP.k_min = (P.mindesterddruck && P.kohaesionProzent > 0 && _SchichtMitKohaesion()) ? -1.0 : 0.0;
        EP.e_min_floor = P.zugspannungen ? -1e100 : 0.0;
    } else if (P.art == VARO_ART_PASSIV && P.kohaesionPassiv) {
        EP.c_factor_passive = P.kohaesionProzentPassiv / 100.0;
    }
    EP.z_cut = -1.0;
    EP.min_factor = 1.0;
    EP.phi_curved = P.gekruemmt ? 0.0 : 99.0;
    EP.passive_method = 1;
    EP.c_mode = 1;
    EP.narrow_formula = 1;
    EP.narrow_per_width = 1;
}

void _Set_ERDDR_PROFIL(void)
{
    VGL_ZUMPO = TEST_VGL_ZUMPO;
    TAMSEL_WIRKA = TEST_TAMSEL_WIRKA;
    THETAZWANG = TEST_ZWANGSGLEITFLAECHE ? TEST_THETAZWANG : -1.0;

    int nBoeschung = 0;
    if (SYS.oberflaeche == 1) nBoeschung = 1;
    else if (SYS.oberflaeche == 2) nBoeschung = SYS.anzBoeschung;

    Erdd_Free_ERDDR_PROFIL(&EP);
    Erdd_Init_ERDDR_PROFIL(&EP, L.anzLastbild, nBoeschung, SYS.anzSchicht, NULL);
    EP.edition = 1;

    for (int i = 0; i < L.anzLastbild; i++) setzeLast(&EP.auflast[i], &L.lastbild[i]);
    setzeOberflaeche();
    setzeSchichten();

    EP.z_top = SYS.zWandkopf;
    EP.wall_inclination = SYS.wandneigung;
    EP.z_water = SYS.zWandkopf + SYS.hoehe + 99.0;
    if (_GrundwasserVorhanden()) EP.z_water = P.art == VARO_ART_PASSIV ? SYS.zWasserVorn : SYS.zWasserHinten;
    EP.plain_theta = 0;

    setzeDruck();
}

void _Set_ERDDR_WAND(void)
{
    Erdd_Free_ERDDR_WAND(&EW, NULL);
    Erdd_Init_ERDDR_WAND(&EW, NULL);
    EW.z_top = SYS.zWandkopf;
    EW.z_foot = SYS.zWandkopf + SYS.hoehe;
    EW.z_shadow = 99.0;
    EW.x_shadow = -1.0;
    EW.length = -1.0;
    EW.b_narrow = -1.0;
    EW.b_extra = -1.0;
    if (!SYS.proMeter) {
        EW.length = SYS.breite;
        if (P.art == VARO_ART_PASSIV && P.raeumlich) EW.b_narrow = SYS.breite;
    }
}
