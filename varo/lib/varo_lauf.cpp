/* varo_lauf.cpp -- the calculation run: from the input record to the whole
** print list.
**
** The run copies the record into its working state, switches off what does
** not apply to the pressure kind, writes the head block, the remark and the
** input protocol, has the engine compute every diagram and writes the results.
** It never changes the caller's record.
*/
#include "varo_lauf.h"

#include <errno.h>
#include <math.h>
#include <string.h>

#include "datei_ersetzen.h"
#include "erdd_diagramm.h"
#include "oli_erl.h"
#include "oli_grafik.h"
#include "oli_layout.h"
#include "oli_absatz.h"
#include "oli_text.h"
#include "oli_ueberschrift.h"
#include "rivivizave.h"
#include "runden.h"
#include "txtpuf.h"
#include "varivivoziz.h"
#include "varo_app_global.h"
#include "varo_erddr.h"
#include "varo_ergebnis.h"
#include "varo_protokoll.h"
#include "varo_reste.h"
#include "varo_treiber.h"
#include "version.h"
#include "zamalloc.h"
#include "zamconsole.h"
#include "zammsg.h"
#include "zeze.h"

using namespace VaroLauf;

#define MK CP850_MARKUP

/* Host page layout and layout flags of the print list. */
#define OLI_LAYOUT_DRUCKLISTE 4115
#define OLI_FLAGS_NORMAL      896

/* ---------------------------------------------------------------------------
** Working copies
** ------------------------------------------------------------------------- */

/* Removes load image i from L; the combinations lose their entry for it. */
static void entferneLastbild(int i)
{
    int n = L.anzLastbild;
    memmove(&L.lastbild[i], &L.lastbild[i + 1], (size_t)(n - i - 1) * sizeof(VARO_LASTBILD));
    for (int k = 0; k < L.anzLk; k++) {
        VARO_LK *lk = &L.lk[k];
        if (lk->ein) memmove(&lk->ein[i], &lk->ein[i + 1], (size_t)(n - i - 1) * sizeof(int));
        if (lk->faktor) memmove(&lk->faktor[i], &lk->faktor[i + 1], (size_t)(n - i - 1) * sizeof(double));
    }
    L.anzLastbild = n - 1;
}

/* Turns every markup byte of z into "+", as the window does when it saves. */
static void markupEntschaerfen(char *z)
{
    for (; z && *z; z++)
        if (*z == CP850_MARKUP[0]) *z = '+';
}

/* Text from the input file (names and the remark) reaches the print list as
** it stands; a markup byte in it would start markup there. */
static void texteEntschaerfen(void)
{
    for (int i = 0; i < SYS.anzSchicht; i++) markupEntschaerfen(SYS.schicht[i].name);
    for (int i = 0; i < L.anzLastfall; i++) markupEntschaerfen(L.lastfall[i].name);
    for (int i = 0; i < L.anzLastbild; i++) markupEntschaerfen(L.lastbild[i].name);
    for (int i = 0; i < L.anzLk; i++) markupEntschaerfen(L.lk[i].name);
    markupEntschaerfen(OLI.text);
}

/* Switches off in the working copies what does not apply to the kind, and
** leaves out the load images that load nothing: the record keeps them with
** their combination factors until the user deletes them. */
static void optionenAnpassen(void)
{
    for (int i = 0; i < L.anzLastbild;) {
        if (!VaroLastbildWirkt(&L.lastbild[i])) entferneLastbild(i);
        else i++;
    }
    if (P.art == VARO_ART_PASSIV) {
        /* Passive pressure takes area loads only. */
        P.mindesterddruck = 0;
        P.verdichtung = 0;
        for (int i = 0; i < L.anzLastbild;) {
            if (L.lastbild[i].typ != VARO_LASTTYP_FLAECHE) entferneLastbild(i);
            else i++;
        }
    } else {
        P.raeumlich = 0;
        P.gekruemmt = 0;
        if (P.art == VARO_ART_RUHE) P.umlagerung = 0;
    }
    if (!_GrundwasserVorhanden())
        for (int k = 0; k < L.anzLk; k++) L.lk[k].fw = 0.0;
}

static void aufraeumen(void)
{
    for (int i = 0; ED && i < NED; i++) Erdd_Free_ERDDR_DIAGRAMM(&ED[i]);
    FREEN_(&ED);
    NED = 0;
    Erdd_Free_ERDDR_PROFIL(&EP);
    Erdd_Free_ERDDR_WAND(&EW, NULL);
    Destroy_VARO_PARAM(&P);
    Destroy_VARO_SYSTEM(&SYS);
    Destroy_VARO_OLI(&OLI);
}

/* ---------------------------------------------------------------------------
** Head block, remark, result heading
** ------------------------------------------------------------------------- */

static void kopf(FILE *f, const char *zVersion)
{
    /* The title comes from the position's text file as it stands: a markup
    ** byte in it is neutralised as in the names, in a copy of its own. */
    char *zTitel = NULL;
    if (DETAILNACHWEIS && POSTEXT) {
        size_t n = strlen(POSTEXT) + 1;
        zTitel = (char *)ReallocCheck_(NULL, n);
        memcpy(zTitel, POSTEXT, n);
        markupEntschaerfen(zTitel);
    }
    const char *zInhalt = DETAILNACHWEIS ? zTitel : CurOb_Basicname();
    CFprintf(f, "#CONTENTS\n %s\n", zInhalt ? zInhalt : "");
    FREEN_(&zTitel);
    CFprintf(f, "#SHOWTABLE\n 1 1 %d\n", zVersion ? 1 : 0);
    CFprintf(f, " Erddruckermittlung\n");
    CFprintf(f, " Nach %s und zugeh" CP850_oe "rigen Normen\n", "DIN 4085:2017-08");
    if (zVersion) CFprintf(f, " (%s)\n", zVersion);
    CFprintf(f, " 0 0 -1 -1\n");
    CFprintf(f, "#END_OF_TEXT\n");
    OliLinePos(f, -2);
}

/* The remark character by character: a blank before each line break, and a
** line break at the very end is left out. */
static void vorbemerkung(FILE *f)
{
    if (!OLI.vorbemerkung || !OLI.text) return;
    OliUeberschrift(f, 0, "Vorbemerkung");
    OliLinePos(f, 0.5);
    for (const char *p = OLI.text; *p; p++) {
        if (*p == '\n') {
            if (!p[1]) break;
            OLI_PRINTF_TEXT(f, " ");
        }
        OLI_PRINTF_TEXT(f, "%c", *p);
    }
    OLI_PRINTF_TEXT(f, "\n");
    OLI_PRINTF_TEXT_End_Paragraph(f);
    OliLinePos(f, 2);
}

static double diagrammHoehe(void)
{
    return OLI.diagrammRelativ ? OLI.systemHoehe * OLI.diagrammFaktor : OLI.diagrammHoehe;
}

static void ergebnisUeberschrift(FILE *f)
{
    OLI_reserveSpaceCM(f, (float)(diagrammHoehe() + 3));
    if (P.art == VARO_ART_RUHE) {
        OliUeberschrift(f, 1, "Erdruhedruck");
    } else if (P.art == VARO_ART_PASSIV) {
        OliUeberschrift(f, 1, "Erdwiderstand");
    } else {
        double dRuhe = fabs(1 - _AnteilAktiv());
        OliUeberschrift(f, 1, "%s", roundXY(dRuhe, 2) == 0 ? "Aktiver Erddruck" : "Erddruck");
    }
    OliLinePos(f, -0.3);
}

/* The failure block; zGrund says why, in the style of the print list. */
static void abbruch(FILE *f, const char *zGrund)
{
    AddOliTextbuffer(2, "%s", zGrund);
    Msg("Fehler im bei der Berechnung!\n");
    /* The reasons are messages as well: the window shows this run's
    ** messages, and the user should not need the print list to learn why
    ** there is none. */
    for (int i = 0; i < AnzLineOliTextbuffer(2); i++) {
        const char *zZeile = GetOliTextbuffer(2, i);
        if (zZeile && *zZeile) Msg("%s", zZeile);
    }
    OliSetLinkenRand(f, 0.0);
    OliLinePos(f, 3);
    OliTxtZeile(f, MK "bAbbruch der Berechnung nach folgendem Fehler:\n");
    if (AnzLineOliTextbuffer(2) > 0) WriteOliTextbuffer(2, 3, f);
}

/* Why the wall carries no earth pressure at all, or NULL: a wall without
** height, or no layer that reaches the wall (none given, or all of them
** below its foot). Such a run has no results and must not report success. */
static const char *ohneErgebnis(void)
{
    /* The wall's height under the name the window gives its field, with the
    ** value the run was given. */
    static char zHoehe[128];
    if (roundXY(SYS.hoehe, 2) <= 0) {
        snprintf(zHoehe, sizeof zHoehe,
                 "Keine Ergebnisse: Wand, H" CP850_oe "he h = %.2f m (sie muss gr" CP850_oe CP850_sz
                 "er als 0 sein)",
                 roundXY(SYS.hoehe, 2) == 0 ? 0.0 : SYS.hoehe);
        return zHoehe;
    }
    if (SYS.anzSchicht <= 0 || roundXY(SYS.zSchicht - (SYS.zWandkopf + SYS.hoehe), 2) >= 0)
        return "Keine Ergebnisse: keine Bodenschicht an der Wand";
    return NULL;
}

/* 1 when the numbers of segment r that reach the print list are finite. */
static int endlich(const ERDDR_RES *r)
{
    const double a[] = {r->z_top, r->z_bottom, r->sv_top, r->sv_bottom, r->svt_top, r->svt_bottom,
                        r->h_top, r->h_bottom, r->c_cal, r->kg_cal, r->kp_cal, r->kh_cal, r->kc,
                        r->slope_factor, r->ec_top, r->ec_bottom, r->ep_top, r->ep_bottom,
                        r->epv_top, r->epv_bottom, r->eH_top, r->eH_bottom, r->eHv_top,
                        r->eHv_bottom, r->ek_top, r->ek_bottom, r->e0_top, r->e0_bottom,
                        r->eh_top, r->eh_bottom, r->ev_top, r->ev_bottom, r->ew_top,
                        r->ew_bottom, r->ex_top, r->ex_bottom};
    for (double x : a)
        if (!isfinite(x)) return 0;
    return 1;
}

/* The layer of segment r as an index into SYS.schicht: its own, or else
** the one its middle lies in (segments of summed diagrams carry none); -1
** when there is none. */
static int schichtVon(const ERDDR_RES *r)
{
    if (r->layer >= 0 && r->layer < SYS.anzSchicht) return r->layer;
    double z = (r->z_top + r->z_bottom) / 2, zOben = SYS.zSchicht;
    for (int i = 0; isfinite(z) && i < SYS.anzSchicht; i++) {
        double zUnten = zOben + SYS.schicht[i].dicke;
        if (z >= zOben && z <= zUnten) return i;
        zOben = zUnten;
    }
    return -1;
}

/* The last guard against a formula at its limit: the layer (index into
** SYS.schicht, -1 for none) of the first segment of a diagram whose numbers
** are not finite, or -2 when all are. Such a print list would show "nan" or
** "inf" as a result. */
static int schichtNichtEndlich(void)
{
    for (int i = 0; ED && i < NED; i++) {
        const ERDDR_DIAGRAMM *d = &ED[i];
        for (int k = 0; d->res_l && k < d->n_l; k++)
            if (!endlich(&d->res_l[k])) return schichtVon(&d->res_l[k]);
        for (int k = 0; d->res_r && k < d->n_r; k++)
            if (!endlich(&d->res_r[k])) return schichtVon(&d->res_r[k]);
    }
    return -2;
}

static void ergebnisse(FILE *f)
{
    /* The soil-weight section once without output to find the smallest scale
    ** of its graphics, which all graphics of the print list then share. */
    double dMasstab = _OliErgebnisBodeneigenlast(NULL, -1.0);
    if (!(dMasstab < 1e100)) dMasstab = -1.0;
    _OliErgebnisBodeneigenlast(f, dMasstab);
    _OliErgebnisLasten(f, dMasstab);
    _OliErgebnisKombinationen(f, dMasstab);
    if (OLI.zusammenfassung) _OliZusammenfassung(f);
    if (AnzLineOliTextbuffer(0) > 0) {
        OliTxtZeile(f, MK "bAnmerkungen:");
        WriteOliTextbuffer(0, 1, f);
    }
    OliSetLinkenRand(f, 0.0);
    WriteOliQuellen(f);
}

/* ---------------------------------------------------------------------------
** The run
** ------------------------------------------------------------------------- */

int VARO_Calc(const char *zDatei, const VARO *vrd)
{
    char zVersion[256];
    const char *zV = Versionsnummer("NOVX-VARO");
    if (zV) snprintf(zVersion, sizeof zVersion, "%s", zV);

    if (!vrd) return 1;
    Copy_VARO_PARAM(&P, &vrd->param);
    Copy_VARO_SYSTEM(&SYS, &vrd->system);
    Copy_VARO_LAST(&L, &vrd->last);
    Copy_VARO_OLI(&OLI, &vrd->oli);
    texteEntschaerfen();
    optionenAnpassen();

    /* The print list is written beside the old one and takes its place only
    ** when complete: a full disk, a crash or a killed run leaves the old one,
    ** and a viewer never sees half a print list. */
    NEUE_DATEI neu;
    /* A run killed while writing left its temporary file (the size of a
    ** print list); one that a run still writes is locked and stays. A refresh
    ** has removed them at its start. */
    if (zDatei && !VaroOliResteFrisch(zDatei)) NeueDateiResteEntfernen(zDatei);
    FILE *f = zDatei ? NeueDateiOeffnen(&neu, zDatei) : NULL;
    if (!f) {
        const int nFehler = zDatei ? errno : EINVAL;
        Msg("Fehler beim " CP850_oe "ffnen des Ergebnisfiles!");
        if (zDatei) Msg("Datei '%s': %s", zDatei, DateiFehlerText(nFehler));
        aufraeumen();
        return 1;
    }

    /* The writers build thousands of short texts: recycle their blocks. */
    TxtPufRecycelnAn();
    OliSetFarbStatus(1);
    iMsgSetQt(1);
    OLIWRT_QUELLEN = OLIWRT_ERL = OLIWRT_TEXT_SMALL = OLI.erlaeuterungen ? 1 : 0;
    OLI_setLayout(f, OLI_LAYOUT_DRUCKLISTE);
    OLI_setFlags(f, OLI_FLAGS_NORMAL);
    OliClrAllYpos();
    OliTxtZeileFont(4);
    OliSpaltenTxtFont(4);
    StartOliTextbuffer(1);
    StartOliTextbuffer(0);
    StartOliTextbuffer(2);
    StartOliQuellenVerz();
    OliUeberschriftStart(3, 1, OLI.numerierung ? 1 : 3);

    kopf(f, zV ? zVersion : NULL);
    vorbemerkung(f);
    OLI_H_CM = OLI.systemHoehe;
    OliProtokoll(f);

    _Set_ERDDR_PROFIL();
    _Set_ERDDR_WAND();
    ergebnisUeberschrift(f);
    _InitDiagramme();

    int rc = 0, bBehalten = 0, iSchicht;
    const char *zOhne = ohneErgebnis();
    if (zOhne) {
        abbruch(f, zOhne);
        rc = 1;
    } else if (_InterfaceErddruckCalc() != 0) {
        abbruch(f, "Abbruch der Berechnung");
        rc = 1;
    } else if ((iSchicht = schichtNichtEndlich()) != -2) {
        /* No print list at all rather than one whose figures are "nan": the
        ** old one stays. */
        if (iSchicht >= 0)
            Msg("Kein endliches Ergebnis in Schicht %d (%s)!", iSchicht + 1, SYS.schicht[iSchicht].name);
        else
            Msg("Kein endliches Ergebnis!");
        rc = 1;
        bBehalten = 1;
    } else {
        ergebnisse(f);
    }

    OliUeberschriftEnde(f);
    OliClrFP(f);
    NEUE_DATEI_ERGEBNIS erg;
    (void)NeueDateiBeenden(&neu, !bBehalten, &erg);
    if (bBehalten) {
        /* The old print list stays, as the calculation decided. */
    } else if (erg.bUnbestaetigt) {
        /* The complete print list is in place and the host may show it; only
        ** its rename is not known to be on the disk. Not a failure, but
        ** said. */
        Msg("Datei '%s': geschrieben, aber nicht auf dem Datentr" CP850_ae "ger best" CP850_ae "tigt (%s)", zDatei,
            erg.zGrund);
    } else if (!erg.bGeschrieben) {
        /* A full disk, a refused rename, a folder moved away: the old print
        ** list stays, and the reason goes with the line. */
        Msg("Fehler beim Schreiben des Ergebnisfiles!");
        Msg("Datei '%s': %s", zDatei, erg.zGrund);
        rc = 1;
    }
    TxtPufRecycelnAus();
    aufraeumen();
    return rc;
}
