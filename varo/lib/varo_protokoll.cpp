/* varo_protokoll.cpp -- the input protocol of the print list.
**
** The protocol repeats the input as the calculation uses it: the working
** copies after the run switched off what does not apply, before the engine
** input cuts the layers. Vertical moves are in text lines (0.38 cm) unless a
** name says cm.
*/
#include "varo_protokoll.h"

#include <math.h>
#include <string.h>

#include "oli_erl.h"
#include "oli_grafik.h"
#include "oli_layout.h"
#include "oli_lk.h"
#include "oli_tabelle.h"
#include "oli_text.h"
#include "oli_ueberschrift.h"
#include "runden.h"
#include "varivivoziz.h"
#include "varo_erddr.h"
#include "varo_kurzbez.h"
#include "varo_lauf.h"
#include "varo_system.h"
#include "zamalloc.h"
#include "zamconsole.h"
#include "zeze.h"

using namespace VaroLauf;

// MK opens and closes the bold markup in print-list texts; M3 and M2 are the unit strings kN/m³
// and kN/m².
#define MK CP850_MARKUP
#define M3 "kN/m" CP850_HOCH3
#define M2 "kN/m" CP850_HOCH2

// Passed to OliMasstabWaehlen as the width limit; OLI_H_CM is the height limit.
#define SYSTEMBILD_BREITE 15.0   /* width available to the system drawing, cm */

// Both redistribution sections finish this sentence with the kind of wall motion and
// "ausgegangen".
static const char PRAEFIX_WANDBEWEGUNG[] = "Bei der Art der Wandbewegung wird von einer";

/* ---------------------------------------------------------------------------
** Small helpers
** ------------------------------------------------------------------------- */

/* A column of doubles. */
static void zahlSpalte(OLITABSPALTE *c, const char *header, const char *einheit, int breite, int nk,
                       const double *werte)
{
    // The table reads the row values from werte with a stride of one double, so werte must stay
    // allocated until tabelle has run. Every caller frees its arrays only after that call. nk is
    // the number of decimals.
    snprintf(c->header, sizeof c->header, "%s", header);
    snprintf(c->typ, sizeof c->typ, "%s", einheit);
    c->breite = breite;
    c->nk = nk;
    c->data = werte;
    c->stride = sizeof(double);
}

/* A text column of elements of elemLen bytes, stride bytes apart. */
static void textSpalte(OLITABSPALTE *c, const char *header, int breite, const void *data, int elemLen,
                       int stride)
{
    // For a TXT column nk holds the element length in bytes. stride lets the table read a field
    // inside an array of structs: bodenschichten reads the layer names straight from SYS.schicht
    // with a stride of sizeof(VARO_SCHICHT).
    snprintf(c->header, sizeof c->header, "%s", header);
    snprintf(c->typ, sizeof c->typ, "TXT");
    c->breite = breite;
    c->nk = elemLen;
    c->data = data;
    c->stride = stride;
}

static void zaehlSpalte(OLITABSPALTE *c, const char *header, int breite)
{
    snprintf(c->header, sizeof c->header, "%s", header);
    // A "ZZ" column has no data pointer; the table numbers the rows itself.
    snprintf(c->typ, sizeof c->typ, "ZZ");
    c->breite = breite;
}

static void tabelle(FILE *f, int nSpalten, int nZeilen, const OLITABSPALTE *spalten)
{
    // Passes only the columns and the row count, with NULL or 0 for every further argument of
    // OliTabelleSZUEK.
    OliTabelleSZUEK(f, nSpalten, nZeilen, spalten, NULL, NULL, 0, 0, NULL, NULL, 0, NULL);
}

static double *zahlen(int n)
{
    // Allocates at least one element, so a count of 0 or a negative count still yields a block
    // that FREEN_ can release.
    return (double *)ReallocCheck_(NULL, (size_t)(n > 0 ? n : 1) * sizeof(double));
}

/* ---------------------------------------------------------------------------
** Kind of calculation
** ------------------------------------------------------------------------- */

static const char *suffix(void)
{
    // Passive pressure names only redistribution, because the compaction section is written only
    // for non-passive kinds. Active pressure with redistribution and compaction gives " mit
    // Verdichtung und Umlagerung". Pressure at rest can name only compaction.
    if (P.art == VARO_ART_PASSIV) return _UmlagerungVorhanden() ? " mit Umlagerung" : "";
    if (P.art == VARO_ART_AKTIV && _UmlagerungVorhanden())
        return P.verdichtung ? " mit Verdichtung und Umlagerung" : " mit Umlagerung";
    return P.verdichtung ? " mit Verdichtung" : "";
}

static void berechnungsart(FILE *f)
{
    // The suffix is worked out once and appended to whichever heading is chosen below.
    const char *zSuffix = suffix();
    double s = _AnteilAktiv();
    if (P.art == VARO_ART_PASSIV) {
        // Passive pressure counts as spatial only when the system is not computed per metre and
        // P.raeumlich is set.
        if (!SYS.proMeter && P.raeumlich)
            OliUeberschrift(f, 0, "Berechnung des r" CP850_ae "umlichen Erdwiderstandes%s", zSuffix);
        else
            OliUeberschrift(f, 0, "Berechnung des Erdwiderstandes%s", zSuffix);
        if (P.gekruemmt)
            OliTxtZeile(f, "f" CP850_ue "r gekr" CP850_ue "mmte Gleitfl" CP850_ae "chen");
        else
            OliTxtZeile(f, "f" CP850_ue "r ebene Gleitfl" CP850_ae "chen");
    } else if (P.art == VARO_ART_RUHE) {
        OliUeberschrift(f, 0, "Berechnung des Erdruhedruckes%s", zSuffix);
    } else if (roundXY(s, 2) < 1) {
        OliUeberschrift(f, 0, "Berechnung des erh" CP850_oe "hten aktiven Erddruckes%s", zSuffix);
        const char *zStuetze = NULL;
        if (roundXY(s - 0.75, 2) == 0) zStuetze = "wenig nachgiebige";
        else if (roundXY(s - 0.5, 2) == 0) zStuetze = "ann" CP850_ae "hernd nachgiebige";
        else if (roundXY(s - 0.25, 2) == 0) zStuetze = "unachgiebige";
        if (zStuetze)
            OliTxtZeile(f, "F" CP850_ue "r eine " MK "b%s" MK "r St" CP850_ue "tzkonstruktion", zStuetze);
        Oli2SpaltenStart(0, 18);
        OliSpaltenTxt(f, "Anteil aktiver Erddruck ");
        // The shares are printed without decimals: s = 0.75 gives "75%" here and "25%" for the
        // at-rest share.
        OliSpaltenTxt(f, "%.0f%%", 100 * s);
        OliSpaltenTxt(f, "Anteil Erdruhedruck ");
        OliSpaltenTxt(f, "%.0f%%", 100 * (1 - s));
        OliSpaltenEnde(f);
    } else {
        OliUeberschrift(f, 0, "Berechnung des aktiven Erddruckes%s", zSuffix);
    }
}

/* ---------------------------------------------------------------------------
** System
** ------------------------------------------------------------------------- */

/* The system drawing at the largest scale that fits; returns its width in
** cm, 0 when none fits. */
static double systembild(FILE *f)
{
    // Chooses a scale from the extent of the system coordinates and the 15 cm by OLI_H_CM frame.
    // An index outside MASSTAEBE means no scale fits, so nothing is drawn and 0 is returned.
    double xMin = 0, xMax = 0, zMin = 0, zMax = 0;
    _GetMinMaxSysKoord(&xMin, &xMax, &zMin, &zMax);
    int i = OliMasstabWaehlen(SYSTEMBILD_BREITE, OLI_H_CM, xMax - xMin, zMax - zMin);
    if (i < 0 || i >= VARO_N_MASSTAEBE) return 0.0;
    // Room for the drawing height plus 1 cm is reserved before the scale line, so the scale line
    // and the drawing are placed together.
    OLI_reserveSpaceCM(f, (float)(OLI.systemHoehe + 1));
    OliTxtZeileS(f, "Ma" CP850_sz "stab 1:%.0f", MASSTAEBE[i]);
    return _OliSystemAnsicht(f, i);
}

/* The engine takes no slope steeper than the friction angle of a layer
** (beta' = min(beta, phi') per layer); the protocol says so in one line when
** the steepest slope |beta| exceeds phi' of a layer the wall reaches. */
static void boeschungBegrenzt(FILE *f, double betaMax)
{
    // Walks down the layers from SYS.zSchicht. A layer is skipped when it is not the first one and
    // its top lies at or below the wall foot. For example, with the wall head at 0, a height of 5
    // and layer thicknesses of 3, 4 and 2, layers 0 and 1 are checked and layer 2 (top at 7) ends
    // the walk.
    double zFuss = SYS.zWandkopf + SYS.hoehe;
    double z = SYS.zSchicht;
    double phiMin = 0, phiMax = 0;
    int nBegrenzt = 0;
    for (int i = 0; i < SYS.anzSchicht; i++) {
        const VARO_SCHICHT *s = &SYS.schicht[i];
        // The check comes before z grows, so z is the top of layer i.
        if (i > 0 && roundXY(z - zFuss, 2) >= 0) break;
        z += s->dicke;
        // A layer whose phi' is at least the slope is not limited and does not count.
        if (roundXY(betaMax - s->phi, 2) <= 0) continue;
        if (nBegrenzt == 0 || s->phi < phiMin) phiMin = s->phi;
        if (nBegrenzt == 0 || s->phi > phiMax) phiMax = s->phi;
        nBegrenzt++;
    }
    if (nBegrenzt == 0) return;
    // When every limited layer has the same phi' after rounding, that value is printed. Otherwise
    // one general line is printed.
    if (roundXY(phiMax - phiMin, 2) == 0)
        OliTxtZeile(f, "Rechnerisch " ZEZE_beta "' = " ZEZE_phi "' = %.2f" CP850_GRAD
                       " (B" CP850_oe "schung steiler als " ZEZE_phi "')", phiMin);
    else
        OliTxtZeile(f, "Rechnerisch " ZEZE_beta "' = " ZEZE_phi "' in Schichten mit " ZEZE_phi
                       "' < " ZEZE_beta " (B" CP850_oe "schung steiler als " ZEZE_phi "')");
}

void _OliProtokollOberflaeche(FILE *f)
{
    if (!f) return;
    // No section is written for a constant slope of zero, for a broken surface without segments,
    // or for any other surface kind.
    if (SYS.oberflaeche == 1 && roundXY(SYS.beta, 2) == 0) return;
    if (SYS.oberflaeche == 2 && SYS.anzBoeschung <= 0) return;
    if (SYS.oberflaeche != 1 && SYS.oberflaeche != 2) return;

    OliLineReserve(f, 5);
    OliUeberschrift(f, 0, "Oberfl" CP850_ae "che");
    if (SYS.oberflaeche == 1) {
        OliTxtZeile(f, "B" CP850_oe "schung mit konstantem Anstieg von " ZEZE_beta " = %.2f" CP850_GRAD,
                    SYS.beta);
        // The absolute value is passed, so a falling slope is limited as well.
        boeschungBegrenzt(f, fabs(SYS.beta));
        OliLinePos(f, 0.5);
        return;
    }

    OliTxtZeile(f, "gebrochener Verlauf");
    OliLinePos(f, 0.3);
    int n = SYS.anzBoeschung;
    double *aX = zahlen(n), *aA = zahlen(n), *aL = zahlen(n), *aH = zahlen(n);
    double *aBeta = zahlen(n), *aGamma = zahlen(n);
    double x = 0.0;
    double betaMax = 0.0;
    for (int i = 0; i < n; i++) {
        const VRAO_BOESCHUNG *b = &SYS.boeschung[i];
        // A segment with zero length and zero height is skipped, since atan2(0, 0) gives no
        // inclination. A vertical segment counts as 90°, and betaMax keeps the steepest absolute
        // inclination.
        if (b->laenge > 0 || b->hoehe != 0) {
            double eps = fabs(atan2(b->hoehe, b->laenge) * 180.0 / M_PI);
            if (eps > betaMax) betaMax = eps;
        }
        // x is where the segment's berm starts, and each segment moves it on by abstand + laenge.
        // Segments (a = 2, l = 3) and (a = 1, l = 4) start at x = 0 and x = 5.
        aX[i] = x;
        aA[i] = b->abstand;
        aL[i] = b->laenge;
        aH[i] = b->hoehe;
        // A length that rounds to zero shows dashes instead of dividing by zero. Otherwise the
        // angle keeps the sign of the height.
        aBeta[i] = roundXY(b->laenge, 2) == 0 ? OLITAB_STRICHE : atan(b->hoehe / b->laenge) * 180.0 / M_PI;
        aGamma[i] = b->wichte;
        x += b->abstand + b->laenge;
    }
    OLITABSPALTE *sp = NULL;
    InitAllocOLITABSPALTE(7, &sp);
    zaehlSpalte(&sp[0], "Berme", 3);
    zahlSpalte(&sp[1], "x", "m", 6, 2, aX);
    zahlSpalte(&sp[2], "a", "m", 6, 2, aA);
    zahlSpalte(&sp[3], "l", "m", 6, 2, aL);
    zahlSpalte(&sp[4], "h", "m", 6, 2, aH);
    zahlSpalte(&sp[5], ZEZE_beta, CP850_GRAD, 5, 1, aBeta);
    zahlSpalte(&sp[6], ZEZE_gamma, M3, 6, 2, aGamma);
    // The arrays are freed only after this call, because the columns point into them.
    tabelle(f, 7, n, sp);
    FREEN_(&sp);
    FREEN_(&aX);
    FREEN_(&aA);
    FREEN_(&aL);
    FREEN_(&aH);
    FREEN_(&aBeta);
    FREEN_(&aGamma);

    StartOliErl();
    AddOliErl("a", "Abstand");
    AddOliErl("l", "L" CP850_ae "nge");
    AddOliErl("h", "H" CP850_oe "he");
    AddOliErl(ZEZE_beta, "Neigungswinkel");
    AddOliErl(ZEZE_gamma, "Wichte");
    OliLinePos(f, -0.5);
    WriteOliErl(f);
    // The limit line uses the steepest segment of the broken surface.
    boeschungBegrenzt(f, betaMax);
}

void _OliProtokollGrundwasser(FILE *f)
{
    if (!f) return;
    // Each side is listed only when its water level counts as above the wall foot. When neither
    // side does, a single line says there is no groundwater. systemtexte calls this only when
    // _GrundwasserVorhanden is true.
    int bVorn = _WasserUeberWandfuss(SYS.zWasserVorn);
    int bHinten = _WasserUeberWandfuss(SYS.zWasserHinten);
    OliLineReserve(f, 3);
    OliUeberschrift(f, 0, "Grundwasser");
    if (bVorn || bHinten) {
        Oli3SpaltenStart(0, 13, 22);
        if (bVorn) {
            OliSpaltenTxt(f, "Vor der Wand");
            OliSpaltenTxt(f, "bei z" ZEZE_IDX("W,links"));
            OliSpaltenTxt(f, "= %.2f m", SYS.zWasserVorn);
        }
        if (bHinten) {
            OliSpaltenTxt(f, "Hinter der Wand");
            OliSpaltenTxt(f, "bei z" ZEZE_IDX("W,rechts"));
            OliSpaltenTxt(f, "= %.2f m", SYS.zWasserHinten);
        }
        OliSpaltenEnde(f);
    } else {
        OliTxtZeile(f, "Grundwasser steht nicht an");
    }
    OliLinePos(f, 0.5);
}

void _OliProtokollKohaesion(FILE *f)
{
    // No section is written for pressure at rest or when no layer has cohesion. The percentage
    // comes from the passive or the active setting, depending on the kind.
    if (!f || P.art == VARO_ART_RUHE || !_KohaesionVorhanden()) return;
    int iProzent = P.art == VARO_ART_PASSIV ? P.kohaesionProzentPassiv : P.kohaesionProzent;
    OliUeberschrift(f, 0, "Koh" CP850_ae "sion");
    if (iProzent == 100)
        OliTxtZeile(f, "Koh" CP850_ae "sion wird voll ber" CP850_ue "cksichtigt");
    else if (P.art == VARO_ART_PASSIV)
        OliTxtZeile(f, "Koh" CP850_ae "sion wird mit  %d%%%% ber" CP850_ue "cksichtigt", iProzent);
    else
        OliTxtZeile(f, "Koh" CP850_ae "sion wird mit %d%%%% ber" CP850_ue "cksichtigt", iProzent);
    // The lines on tension from cohesion and on minimum earth pressure belong to active pressure
    // only.
    if (P.art == VARO_ART_AKTIV) {
        OliTxtZeile(f,
                    "Rechnerische " MK "bZugspannungen" MK "r aus Koh" CP850_ae "sion werden " MK
                    "b%s angesetzt" MK "r",
                    P.zugspannungen ? "mit" : "nicht");
        if (P.mindesterddruck)
            OliTxtZeile(f, MK "bMindesterddruck" MK "r wird in allen bindigen Schichten " CP850_ue
                           "berpr" CP850_ue "ft");
        else
            OliTxtZeile(f, MK "bMindesterddruck" MK "r wird " MK "bnicht" MK "r ber" CP850_ue
                           "cksichtigt");
    }
    OliLinePos(f, 0.5);
}

static void systemtexte(FILE *f)
{
    // The wall width is shown only when the system is not computed per metre.
    if (!SYS.proMeter) {
        OliLineReserve(f, 3);
        OliUeberschrift(f, 0, "Wandl" CP850_ae "nge");
        OliTxtZeile(f, "Berechnung f" CP850_ue "r eine Breite von b = %.2f m", SYS.breite);
        OliLinePos(f, 0.5);
    }
    if (roundXY(SYS.wandneigung, 2) != 0) {
        OliLineReserve(f, 3);
        OliUeberschrift(f, 0, "Wandneigung");
        OliTxtZeile(f, "Kontaktfl" CP850_ae "che zum Erdk" CP850_oe "rper geneigt mit " ZEZE_alpha
                       " = %.2f" CP850_GRAD,
                    SYS.wandneigung);
        OliLinePos(f, 0.5);
    }
    // Order of the system texts: wall friction, surface, groundwater, cohesion.
    _OliProtokollWandreibung(f, P.art, NULL, NULL);
    _OliProtokollOberflaeche(f);
    if (_GrundwasserVorhanden()) _OliProtokollGrundwasser(f);
    _OliProtokollKohaesion(f);
}

/* ---------------------------------------------------------------------------
** Layers
** ------------------------------------------------------------------------- */

#define BODENART_LEN 12

static void bodenschichten(FILE *f)
{
    // The heading is written even when there are no layers; the function returns right after it in
    // that case.
    int n = SYS.anzSchicht;
    OliLineReserve(f, 5);
    OliUeberschrift(f, 0, "Bodenschichten");
    if (n <= 0) return;

    double *aD = zahlen(n), *aG = zahlen(n), *aGa = zahlen(n), *aPhi = zahlen(n), *aC = zahlen(n);
    char(*aArt)[BODENART_LEN] = (char(*)[BODENART_LEN])ReallocCheck_(NULL, (size_t)n * BODENART_LEN);
    int nNameBreite = 0;
    for (int i = 0; i < n; i++) {
        const VARO_SCHICHT *s = &SYS.schicht[i];
        // A layer counts as cohesive when its cohesion rounds above zero. Non-cohesive layers show
        // dashes in the c' column.
        int bBindig = roundXY(s->kohaesion, 2) > 0;
        int w = OliTabelle_TXT_erfSpaltenbreite(s->name);
        if (w > nNameBreite) nNameBreite = w;
        snprintf(aArt[i], BODENART_LEN, "%s", bBindig ? "bindig" : "nichtbindig");
        // The last layer shows dashes instead of a thickness.
        aD[i] = i == n - 1 ? OLITAB_STRICHE : s->dicke;
        aG[i] = s->wichte;
        aGa[i] = s->wichteAuftrieb;
        aPhi[i] = s->phi;
        aC[i] = bBindig ? s->kohaesion : OLITAB_STRICHE;
    }

    OLITABSPALTE *sp = NULL;
    InitAllocOLITABSPALTE(8, &sp);
    zaehlSpalte(&sp[0], "Schicht", 3);
    // The name column is as wide as the widest layer name plus one.
    textSpalte(&sp[1], "Bezeichnung", nNameBreite + 1, SYS.schicht[0].name, VARO_SCHICHT_NAME_LEN,
               (int)sizeof(VARO_SCHICHT));
    textSpalte(&sp[2], "Bodenart", 12, aArt, BODENART_LEN, BODENART_LEN);
    zahlSpalte(&sp[3], "d", "m", 6, 2, aD);
    zahlSpalte(&sp[4], ZEZE_gamma, M3, 6, 2, aG);
    zahlSpalte(&sp[5], ZEZE_gamma "'", M3, 6, 2, aGa);
    zahlSpalte(&sp[6], ZEZE_phi "'", CP850_GRAD, 6, 2, aPhi);
    zahlSpalte(&sp[7], "c'", M2, 6, 2, aC);
    tabelle(f, 8, n, sp);
    FREEN_(&sp);
    FREEN_(&aD);
    FREEN_(&aG);
    FREEN_(&aGa);
    FREEN_(&aPhi);
    FREEN_(&aC);
    FREEN_(&aArt);

    StartOliErl();
    AddOliErl("d", "Schichtdicke");
    AddOliErl(ZEZE_gamma, "Wichte");
    AddOliErl(ZEZE_gamma "'", "Wichte unter Auftrieb");
    AddOliErl(ZEZE_phi "'", "innerer Reibungswinkel des drainierten Bodens");
    AddOliErl("c'", "Koh" CP850_ae "sion des drainierten Bodens");
    OliLinePos(f, -0.5);
    WriteOliErl(f);
}

/* ---------------------------------------------------------------------------
** Compaction and redistribution
** ------------------------------------------------------------------------- */

static void umlagerungPassiv(FILE *f)
{
    // AddOliQuelle returns the number that the literature list gives the source, and the text
    // cites it in brackets.
    int nDin = AddOliQuelle(VARO_QUELLE_DIN4085);
    OliUeberschrift(f, 0, "Umlagerung");
    // A wall-head rotation (2) uses the fixed factor 3/4. A wall-foot rotation (0) uses
    // P.faktorEpgh and adds the wall-friction line. Any other value leaves only the heading.
    if (P.wandbewegungPassiv == 2) {
        OliTxtZeile(f, "%s " MK "bDrehung um den Wandkopf" MK "r ausgegangen.", PRAEFIX_WANDBEWEGUNG);
        OliTxtZeile(f, "Es wird eine Umlagerung vorgenommen nach [%d], " MK "bTabelle D.1, Zeile c)" MK "r.",
                    nDin);
        OliTxtZeile(f, "Der resultiernde horizontale Erdwiderstand reduziert sich dabei zu " MK "bE" ZEZE_IDX(
                           "pgh,Umlagerung") MK "b = 3/4" ZEZE_EXP(".") MK "bE" ZEZE_IDX("pgh") ".");
    } else if (P.wandbewegungPassiv == 0) {
        OliTxtZeile(f, "%s " MK "bDrehung um den Wandfu" CP850_sz MK "r ausgegangen.", PRAEFIX_WANDBEWEGUNG);
        OliTxtZeile(f, "Es wird eine Umlagerung vorgenommen nach [%d], " MK "bTabelle D.1, Zeile a)" MK "r.",
                    nDin);
        OliTxtZeile(f,
                    "Der resultiernde horizontale Erdwiderstand reduziert sich dabei zu " MK
                    "bE" ZEZE_IDX("pgh,Umlagerung") MK "b = %.2f" ZEZE_EXP(".") MK "bE" ZEZE_IDX("pgh") ".",
                    P.faktorEpgh);
        OliTxtZeile(f, "Die Wandreibung nach Umlagerung wird angenommen mit " MK "b" ZEZE_delta ZEZE_IDX(
                           "p,mittel") MK "b = 3/4" ZEZE_EXP(".") MK "b" ZEZE_delta ZEZE_IDX("p,min"));
    }
    OliLinePos(f, 0.5);
}

#define TXT_EVH "e" ZEZE_IDX("vh")
#define TXT_ZEILE1 TXT_EVH " = %.1f " M2 " bis zur Einflusstiefe von z" ZEZE_IDX("a") " = %.2f m"
#define TXT_ZEILE2 TXT_EVH " = %.1f " M2

static void verdichtung(FILE *f)
{
    OliUeberschrift(f, 0, "Verdichtung");
    // The yielding share is clamped to [0, 1], and x is the unyielding share that remains.
    double y = _AnteilAktiv();   /* yielding share */
    if (y < 0) y = 0;
    if (y > 1) y = 1;
    double x = 1 - y;
    switch (P.verdichtungArt) {
    case 0:
        // For intensive compaction the fill width is shown with pressure at rest or with a
        // yielding share below 1.
        if (P.art == VARO_ART_RUHE || roundXY(y, 2) < 1)
            OliTxtZeile(f, MK "bIntensive" MK "r Verdichtung mit einer Breite des zu verf" CP850_ue
                           "llenden Raums von B = %.2f m",
                        P.verfuellbreite);
        else
            OliTxtZeile(f, MK "bIntensive" MK "r Verdichtung");
        break;
    case 1:
        OliTxtZeile(f, MK "bLeichte" MK "r Verdichtung mit eine Vibrationsplatte von weniger als 250 kg "
                          "Betriebsmasse");
        break;
    default:
        break;
    }

    /* The values the calculation uses: the stored ones, whatever the kind. */
    double e1 = P.evhNachgiebig, za = P.einflusstiefe, e2 = P.evhUnnachgiebig;
    // A fully yielding wall shows e1 with its influence depth, and a yielding share up to 0.25
    // shows the unyielding value. Beyond that, a negative value leaves out its line. When both
    // values are set, both lines are printed with their shares: for y = 0.5, the lines "50 %" with
    // e1 and "50 %" with e2.
    if (roundXY(x, 2) == 0) {
        OliTxtZeile(f, TXT_ZEILE1, e1, za);
    } else if (roundXY(y - 0.25, 2) <= 0) {
        if (e2 < 0) OliTxtZeile(f, TXT_ZEILE1, -1.0, -1.0);
        else OliTxtZeile(f, TXT_ZEILE2, e2);
    } else if (e2 < 0) {
        OliTxtZeile(f, TXT_ZEILE1, e1, za);
    } else if (e1 < 0) {
        OliTxtZeile(f, TXT_ZEILE2, e2);
    } else {
        OliTxtZeile(f, "Anteil nachgiebig     (%3.0f %%%%) " TXT_ZEILE1, 100 * y, e1, za);
        OliTxtZeile(f, "Anteil unnachgiebig (%3.0f %%%%) " TXT_ZEILE2, 100 * (1 - y), e2);
    }
    OliLinePos(f, 0.5);
}

static void umlagerungAktiv(FILE *f)
{
    int nDin = AddOliQuelle(VARO_QUELLE_DIN4085);
    OliUeberschrift(f, 0, "Umlagerung");
    // Called only when a redistribution exists. 2 is head rotation, 3 is bending and 1 is parallel
    // motion; any other value is printed as foot rotation with no redistribution needed.
    switch (P.wandbewegung) {
    case 2:
        OliTxtZeile(f, "%s " MK "bDrehung um den Wandkopf" MK "r ausgegangen.", PRAEFIX_WANDBEWEGUNG);
        OliTxtZeile(f, "Es wird eine Umlagerung vorgenommen nach [%d], " MK "bTabelle B.1, Zeile c)" MK "r.",
                    nDin);
        break;
    case 3:
        OliTxtZeile(f, "%s " MK "bDurchbiegung" MK "r ausgegangen.", PRAEFIX_WANDBEWEGUNG);
        OliTxtZeile(f, "Es wird eine Umlagerung vorgenommen nach [%d], " MK "bTabelle B.1, Zeile d)" MK "r.",
                    nDin);
        break;
    case 1:
        OliTxtZeile(f, "%s " MK "bparallelen Bewegung" MK "r ausgegangen.", PRAEFIX_WANDBEWEGUNG);
        OliTxtZeile(f, "Es wird eine Umlagerung vorgenommen nach [%d], " MK "bTabelle B.1, Zeile b)" MK "r.",
                    nDin);
        break;
    default:
        OliTxtZeile(f, "%s Drehung um den Wandfu" CP850_sz " ausgegangen.", PRAEFIX_WANDBEWEGUNG);
        OliTxtZeile(f, "Ein Umlagerung ist " MK "bnicht notwendig" MK "r.");
        break;
    }
    OliLinePos(f, 0.5);
}

/* ---------------------------------------------------------------------------
** Loads
** ------------------------------------------------------------------------- */

#define LTXT_LEN 48   /* bytes of a text cell of the load tables */

/* Distribution as the tables show it; values outside the list count as the
** DIN 4085 rule, as the engine input treats them. */
static int verteilung(const VARO_LASTBILD *b)
{
    // Keeps the value a valid index into VERTEILUNG_TEXT.
    return b->verteilung >= 0 && b->verteilung <= 4 ? b->verteilung : 0;
}

/* Registers the footnote of the distribution v (none for the rectangle). */
static void fussnoteVerteilung(int v)
{
    // The marker is the next footnote number, so with two footnotes already registered it reads
    // "3)". The footnote is registered under the key v.
    char zMarke[16], zText[200];
    switch (v) {
    case 1:
        snprintf(zText, sizeof zText,
                 "entspr. [%d], Tabelle C.2, Zeile 2 (unabh" CP850_ae "ngig von Wandbewegung)",
                 AddOliQuelle(VARO_QUELLE_DIN4085));
        break;
    case 2:
        return;
    case 3:
        snprintf(zText, sizeof zText, "entspr. [%d], Abschn. 6.02.4.3", AddOliQuelle(VARO_QUELLE_TAMSEL));
        break;
    case 4:
        snprintf(zText, sizeof zText, "entspr. [%d], Bild 2", AddOliQuelle(VARO_QUELLE_RIL836));
        break;
    default:
        snprintf(zText, sizeof zText,
                 "entspr. [%d], Tabelle C.2 (Form abh" CP850_ae "ngig von Wandbewegung)",
                 AddOliQuelle(VARO_QUELLE_DIN4085));
        break;
    }
    snprintf(zMarke, sizeof zMarke, "%d)", OliTabelle_AnzFussnoten() + 1);
    OliTabelle_AddFussnote(v, zMarke, zText);
}

// Indexed by the value that verteilung returns, 0 to 4.
static const char *VERTEILUNG_TEXT[5] = {"DIN 4085", "Trapez", "Rechteck", "Tamsel/Wirka/Brosen",
                                         "Ril 836"};

/* The table of the load images of one type. */
static void lasttabelle(FILE *f, int typ, int bMitH)
{
    // These three arrays are indexed by the load type that _OliProtokollBelastung loops over.
    static const char *const UEBERSCHRIFT[4] = {"Fl" CP850_ae "chenlasten", "Streifenlasten", "Blocklasten",
                                                "Linienlasten"};
    static const char *const KOPF[4] = {"p", "p'", "P", MK "^p" MK "r"};
    static const char *const EINHEIT[4] = {M2, M2, "kN", "kN/m "};

    // First counts the load images of this type; a type with no loads gets no table.
    int n = 0;
    for (int i = 0; i < L.anzLastbild; i++)
        if (L.lastbild[i].typ == typ) n++;
    if (n == 0) return;

    int *aIdx = (int *)ReallocCheck_(NULL, (size_t)n * sizeof(int));
    for (int i = 0, k = 0; i < L.anzLastbild; i++)
        if (L.lastbild[i].typ == typ) aIdx[k++] = i;

    char(*aNr)[LTXT_LEN] = (char(*)[LTXT_LEN])ReallocCheck_(NULL, (size_t)n * LTXT_LEN);
    char(*aName)[LTXT_LEN] = (char(*)[LTXT_LEN])ReallocCheck_(NULL, (size_t)n * LTXT_LEN);
    char(*aP)[LTXT_LEN] = (char(*)[LTXT_LEN])ReallocCheck_(NULL, (size_t)n * LTXT_LEN);
    char(*aEin)[LTXT_LEN] = (char(*)[LTXT_LEN])ReallocCheck_(NULL, (size_t)n * LTXT_LEN);
    char(*aVert)[LTXT_LEN] = (char(*)[LTXT_LEN])ReallocCheck_(NULL, (size_t)n * LTXT_LEN);
    double *aFl = zahlen(n), *aH = zahlen(n), *aA = zahlen(n), *aL = zahlen(n), *aB = zahlen(n);
    int *aFuss = (int *)ReallocCheck_(NULL, (size_t)n * sizeof(int));

    int bNamen = 0, nNameBreite = 0, nVertBreite = 0;
    double pMax = -1e300;
    for (int k = 0; k < n; k++) {
        const VARO_LASTBILD *b = &L.lastbild[aIdx[k]];
        // The name column appears only if at least one load has a name other than "-".
        if (strcmp(b->name, "-") != 0) bNamen = 1;
        int w = (int)strnlen(b->name, VARO_LASTBILD_NAME_MAX);
        if (w > nNameBreite) nNameBreite = w;
        if (b->p > pMax) pMax = b->p;
    }
    /* Field of the ordinate: the digits of the largest ordinate and ".00". */
    double pGerundet = roundXY(pMax, 2);
    int nZiffern = pGerundet >= 1e9 ? 10 : ZiffernInt((int)pGerundet);
    if (nZiffern > 10) nZiffern = 10;

    for (int k = 0; k < n; k++) {
        const VARO_LASTBILD *b = &L.lastbild[aIdx[k]];
        int v = verteilung(b);
        _LastKurzname(&L, aIdx[k], aNr[k], LTXT_LEN);
        snprintf(aName[k], LTXT_LEN, "%.*s", VARO_LASTBILD_NAME_MAX, b->name);
        snprintf(aP[k], LTXT_LEN, "%*.2f %s", nZiffern + 3, b->p, EINHEIT[typ]);
        double dFlaeche = b->laenge * b->breite;
        // The area ordinate is the load divided by l·b. For example, P = 100 kN on 2 m by 2.5 m
        // gives 20 kN/m². It is 0 when the area rounds to zero.
        aFl[k] = roundXY(dFlaeche, 2) != 0 ? b->p / dFlaeche : 0.0;
        aH[k] = b->h;
        aA[k] = b->a;
        aL[k] = b->laenge;
        aB[k] = b->breite;
        // A load applied at the surface is labelled as such; otherwise its depth z is shown.
        if (b->aufOberflaeche) snprintf(aEin[k], LTXT_LEN, "Oberfl" CP850_ae "che");
        else snprintf(aEin[k], LTXT_LEN, "z = %.2f", b->z);
        snprintf(aVert[k], LTXT_LEN, "%s", VERTEILUNG_TEXT[v]);
        int w = (int)strlen(aVert[k]);
        if (w > nVertBreite) nVertBreite = w;
        fussnoteVerteilung(v);
        aFuss[k] = v == 2 ? 0 : v;
    }

    OliUeberschrift(f, 2, "%s", UEBERSCHRIFT[typ]);
    OliLinePos(f, 0.2);

    OLITABSPALTE *sp = NULL;
    InitAllocOLITABSPALTE(12, &sp);
    int c = 0;
    // Columns are added by load type. At most ten are used, within the twelve allocated.
    textSpalte(&sp[c++], "Nr.", 4, aNr, LTXT_LEN, LTXT_LEN);
    if (bNamen) textSpalte(&sp[c++], "Bezeichnung", nNameBreite + 1, aName, LTXT_LEN, LTXT_LEN);
    textSpalte(&sp[c++], KOPF[typ], nZiffern + 10, aP, LTXT_LEN, LTXT_LEN);
    if (typ == VARO_LASTTYP_BLOCK) zahlSpalte(&sp[c++], "p'", M2, 6, 2, aFl);
    if (bMitH) zahlSpalte(&sp[c++], "H", "kN/m", 6, 2, aH);
    if (typ != VARO_LASTTYP_FLAECHE) zahlSpalte(&sp[c++], "a", "m", 6, 2, aA);
    if (typ == VARO_LASTTYP_STREIFEN || typ == VARO_LASTTYP_BLOCK) zahlSpalte(&sp[c++], "l", "m", 6, 2, aL);
    if (typ == VARO_LASTTYP_BLOCK) zahlSpalte(&sp[c++], "b", "m", 6, 2, aB);
    if (typ != VARO_LASTTYP_FLAECHE) textSpalte(&sp[c++], "Einleitung", 13, aEin, LTXT_LEN, LTXT_LEN);
    if (typ == VARO_LASTTYP_STREIFEN || typ == VARO_LASTTYP_BLOCK) {
        textSpalte(&sp[c], "Erddruckverteilung", nVertBreite + 1, aVert, LTXT_LEN, LTXT_LEN);
        sp[c++].fussnote = aFuss;
    }
    tabelle(f, c, n, sp);
    OliLinePos(f, -0.3);
    // The footnotes are cleared after each table, so the numbering starts again for the next load
    // type.
    OliTabelle_ClrFussnoten();

    FREEN_(&sp);
    FREEN_(&aIdx);
    FREEN_(&aNr);
    FREEN_(&aName);
    FREEN_(&aP);
    FREEN_(&aEin);
    FREEN_(&aVert);
    FREEN_(&aFl);
    FREEN_(&aH);
    FREEN_(&aA);
    FREEN_(&aL);
    FREEN_(&aB);
    FREEN_(&aFuss);
}

void _OliProtokollBelastung(FILE *f)
{
    if (!f) return;
    // These flags choose the legend entries. bH also decides whether every table gets an H column.
    int bH = 0, bStreifen = 0, bBlock = 0, bLinie = 0;
    for (int i = 0; i < L.anzLastbild; i++) {
        const VARO_LASTBILD *b = &L.lastbild[i];
        if (roundXY(b->h, 2) > 0) bH = 1;
        if (b->typ == VARO_LASTTYP_STREIFEN) bStreifen = 1;
        if (b->typ == VARO_LASTTYP_BLOCK) bBlock = 1;
        if (b->typ == VARO_LASTTYP_LINIE) bLinie = 1;
    }
    StartOliErl();
    AddOliErl("p", "Lastordinate");
    if (bH) AddOliErl("H", "resultierende Horizontallast");
    if (bStreifen || bBlock || bLinie) AddOliErl("a", "Abstand Wandkopf");
    if (bStreifen || bBlock) AddOliErl("l", "L" CP850_ae "nge " ZEZE_senkrecht " zur Wand");
    if (bBlock) AddOliErl("b", "Breite " ZEZE_parallel " zur Wand");
    WriteOliErl(f);
    OLI_setYPositionCM(f, 1, -0.4f);

    // One table per load type in a fixed order, with a small gap before every table after the
    // first.
    for (int typ = VARO_LASTTYP_FLAECHE; typ <= VARO_LASTTYP_LINIE; typ++) {
        if (typ > VARO_LASTTYP_FLAECHE) OliLinePos(f, 0.3);
        lasttabelle(f, typ, bH);
    }
}

/* The load-combination table: soil weight, water and the load images as
** components with their switches as first and their factors as second
** factor; the short labels name them. */
static void lastkombinationen(FILE *f)
{
    // The two extra components are soil weight and water, numbered 100 and 101; the load images
    // follow as 1 to n.
    int nKomp = L.anzLastbild + 2;
    OLI_PROTKOLL_LK rec;
    InitAlloc_OLI_PROTKOLL_LK(nKomp, L.anzLk, &rec);
    /* The combinations' names are shown; an earth-pressure module has no
    ** design situations to show. */
    rec.ohneBezeichnung = 0;
    rec.ohneSituation = 1;
    rec.lfName = _LfKurzBez_lokal;
    rec.lfnr[0] = 100;
    rec.lfnr[1] = 101;
    for (int j = 0; j < L.anzLastbild; j++) rec.lfnr[j + 2] = j + 1;
    for (int k = 0; k < L.anzLk; k++) {
        const VARO_LK *lk = &L.lk[k];
        OLI_PROTKOLL_LK_KOMB *r = &rec.lk[k];
        r->name = ZAMStrdup(lk->name);
        // faktor1 carries the on/off switch as 1 or 0, and faktor2 carries the factor.
        r->faktor1[0] = lk->g ? 1.0 : 0.0;
        r->faktor2[0] = lk->fg;
        r->faktor1[1] = lk->w ? 1.0 : 0.0;
        r->faktor2[1] = lk->fw;
        for (int j = 0; j < L.anzLastbild; j++) {
            // A missing switch or factor array of a combination counts as 0 for every load.
            r->faktor1[j + 2] = (lk->ein && lk->ein[j]) ? 1.0 : 0.0;
            r->faktor2[j + 2] = lk->faktor ? lk->faktor[j] : 0.0;
        }
    }
    OliProtokoll_LkFaktorisierung(f, &rec);
    Destroy_OLI_PROTKOLL_LK(&rec);
}

/* ---------------------------------------------------------------------------
** The protocol
** ------------------------------------------------------------------------- */

int OliProtokoll(FILE *f)
{
    // Returns 1 only when there is no file; every other path returns 0.
    if (!f) return 1;

    berechnungsart(f);
    OliLinePos(f, 0.5);
    OliLinePos(f, -0.75);
    OliUeberschrift(f, 1, "System");
    OliLinePos(f, 0.3);
    // The position is stored before the drawing, so that texts placed beside it can start at its
    // top.
    int iSlot = OliStoreYPos(f);

    double w = OLI.systemBild ? systembild(f) : 0.0;
    // A drawing at most 7.5 cm wide, which includes 0 when there is none, gets the texts beside
    // it. The left margin moves to the drawing width, and afterwards the lower end of both columns
    // is taken. A wider drawing drops the stored position and puts the texts below it.
    if (roundXY(w - 7.5, 2) <= 0) {
        /* Texts beside the drawing. */
        double dRand = OliGetLinkenRand();
        OliSetLinkenRand(f, w);
        if (iSlot >= 0) OliRestoreYPos(f, (unsigned int)iSlot);
        OLI_setYPositionCM(f, 1, 0.5f);
        systemtexte(f);
        OliSetLinkenRand(f, dRand);
        OliSetMaxYPos(f);
        OliSetYPosCM(f, -0.3);
    } else {
        OliClrYpos(iSlot);
        systemtexte(f);
    }

    bodenschichten(f);

    // Passive redistribution, compaction and active redistribution are mutually exclusive with
    // passive pressure, and come in this order.
    if (P.art == VARO_ART_PASSIV && _UmlagerungVorhanden()) umlagerungPassiv(f);
    if (P.art != VARO_ART_PASSIV && P.verdichtung) verdichtung(f);
    if (P.art == VARO_ART_AKTIV && _UmlagerungVorhanden()) umlagerungAktiv(f);

    OliSetMaxYPos(f);
    OliSetYPosCM(f, 0.3);
    // Without load images and without combinations the protocol ends after the layers.
    if (L.anzLastbild <= 0 && L.anzLk <= 0) return 0;

    OliLineReserve(f, 10);
    OliUeberschrift(f, 1, "Belastung");
    if (L.anzLastbild > 0) {
        OliLinePos(f, -0.2);
        _OliProtokollBelastung(f);
    }
    if (L.anzLk > 0) {
        // The combinations get more space when load tables come before them.
        OliLinePos(f, L.anzLastbild > 0 ? 0.5 : -0.2);
        OliUeberschrift(f, 2, "Lastkombinationen");
        OliTxtZeileS(f, "Aus Eigenlast des Bodens (G), Wasserdruck (W) und den " CP850_ae "u" CP850_sz
                        "eren Fl" CP850_ae "chen-(F), Streifen-(S), Linien-(L) oder Blocklasten (B)");
        OliLinePos(f, 0.2);
        lastkombinationen(f);
    }
    return 0;
}
