/* varo_lauf.cpp -- the calculation run: from the input record to the whole
** print list.
**
** The run copies the record into its working state, switches off what does
** not apply to the pressure kind, writes the head block, the remark and the
** input protocol, has the engine compute every diagram and writes the results.
** It never changes the caller's record.
*/
#include "varo_lauf.h"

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

/* Switches off in the working copies what does not apply to the kind. */
static void optionenAnpassen(void)
{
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
    const char *zInhalt = DETAILNACHWEIS ? POSTEXT : CurOb_Basicname();
    CFprintf(f, "#CONTENTS\n %s\n", zInhalt ? zInhalt : "");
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
    if (roundXY(SYS.hoehe, 2) <= 0)
        return "Keine Ergebnisse: Wandh" CP850_oe "he ist 0";
    if (SYS.anzSchicht <= 0 || roundXY(SYS.zSchicht - (SYS.zWandkopf + SYS.hoehe), 2) >= 0)
        return "Keine Ergebnisse: keine Bodenschicht an der Wand";
    return NULL;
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
    optionenAnpassen();

    /* The print list is written beside the old one and takes its place only
    ** when complete: a full disk, a crash or a killed run leaves the old one,
    ** and a viewer never sees half a print list. */
    NEUE_DATEI neu;
    FILE *f = zDatei ? NeueDateiOeffnen(&neu, zDatei) : NULL;
    if (!f) {
        Msg("Fehler beim " CP850_oe "ffnen des Ergebnisfiles!");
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

    int rc = 0;
    const char *zOhne = ohneErgebnis();
    if (zOhne) {
        abbruch(f, zOhne);
        rc = 1;
    } else if (_InterfaceErddruckCalc() != 0) {
        abbruch(f, "Abbruch der Berechnung");
        rc = 1;
    } else {
        ergebnisse(f);
    }

    OliUeberschriftEnde(f);
    OliClrFP(f);
    if (NeueDateiAbschliessen(&neu, 1) != 0) {
        Msg("Fehler beim Schreiben des Ergebnisfiles!");
        rc = 1;
    }
    TxtPufRecycelnAus();
    aufraeumen();
    return rc;
}
