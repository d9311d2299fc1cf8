/* boden_eta.cpp -- the DIN 1054 (1976) global safety factors: standard values,
** Init/Copy, the data-file block, the standard-values test and the report.
*/
#include "boden_eta.h"

#include <string.h>

#include "boden_sicherheit_intern.h"
#include "datei.h"
#include "oli_erl.h"
#include "oli_text.h"
#include "oli_ueberschrift.h"
#include "zeze.h"

// Standard factors of one row each, indexed by load case (LF 1, LF 2, LF 3) like the columns of
// BODEN_ETA.eta.
const double ETAP[3] = {2.0, 1.5, 1.3};
const double ETAR[3] = {1.25, 1.15, 1.1};
const double ETAC[3] = {2.0, 1.5, 1.3};
const double ETAG[3] = {1.5, 1.35, 1.2};
const double ETAA[3] = {1.1, 1.1, 1.05};
const double ETA_PFAHL_DRUCK[3] = {2.0, 1.75, 1.5};
const double ETA_PFAHL_ZUG_2_1[3] = {2.0, 2.0, 1.75};
const double ETA_PFAHL_ZUG_1_1[3] = {1.75, 1.75, 1.5};
const double ETA_PFAHL_ZUG_DRUCK[3] = {2.0, 2.0, 1.75};
const double ETA_DIN4084[3] = {1.4, 1.3, 1.2};
const double ETA_GAMMA_TBWAND_GESAMT[3] = {1.5, 1.5, 1.5};
const double ETA_GAMMA_TBWAND_WIDERLAGER[3] = {2.0, 2.0, 2.0};
const double ETA_GAMMA_SPWAND_WIDERLAGER[3] = {1.5, 1.5, 1.5};

// Row r of the record takes its standard from entry r, so Init, the standard test and the report
// all rely on this order matching the record's rows.
const double *const BODEN_ETA_STANDARD[BODEN_ETA_N] = {
    ETAP, ETAR, ETAC, ETAG, ETAA, ETA_PFAHL_DRUCK, ETA_PFAHL_ZUG_2_1, ETA_PFAHL_ZUG_1_1,
    ETA_PFAHL_ZUG_DRUCK,
};

#define STRUKTUR_VERSION 1.0

BODEN_ETA *Init_BODEN_ETA(BODEN_ETA *e) {
    // Each row copies three doubles, the full size of one standard table.
    for (int r = 0; r < BODEN_ETA_N; r++) memcpy(e->eta[r], BODEN_ETA_STANDARD[r], sizeof e->eta[r]);
    return e;
}

BODEN_ETA *Copy_BODEN_ETA(BODEN_ETA *ziel, const BODEN_ETA *quelle) {
    // Copying a record onto itself is skipped, since memcpy needs non-overlapping buffers; the
    // record then stays as it was.
    if (ziel != quelle) memcpy(ziel, quelle, sizeof *ziel);
    return ziel;
}

int Lies_BODEN_ETA(BODEN_ETA *e) {
    if (LiesStructStart(STRUKTUR_VERSION) != 0) return 1;
    // Giving the block's own version as the version each value is present from makes all 27 values
    // required.
    double alle = GetDVersnr();
    // Load case is the outer loop: the file holds all nine rows of LF 1, then LF 2, then LF 3, and
    // Schreib_BODEN_ETA keeps the same order.
    for (int j = 0; j < 3; j++)
        for (int r = 0; r < BODEN_ETA_N; r++)
            if (Lies(&e->eta[r][j], 'd', alle, 0)) return 1;
    // The structure is closed only after all 27 values were read; an early failure returns before
    // this call.
    LiesStructEnd();
    return 0;
}

int Schreib_BODEN_ETA(const BODEN_ETA *e) {
    if (SchreibStructStart(STRUKTUR_VERSION)) return 1;
    for (int j = 0; j < 3; j++)
        for (int r = 0; r < BODEN_ETA_N; r++)
            if (Schreib(&e->eta[r][j], 'd')) return 1;
    return SchreibLEnd();
}

int Standard_BODEN_ETA(const BODEN_ETA *e) {
    for (int j = 0; j < 3; j++)
        for (int r = 0; r < BODEN_ETA_N; r++)
            if (Boden_Si_Abweichend(e->eta[r][j], BODEN_ETA_STANDARD[r][j])) return 0;
    return 1;
}

/* ==== Report ================================================================ */

#define ETA ZEZE_eta
#define IDX(i) ZEZE_IDX(i)
#define oe CP850_oe
#define sz CP850_sz

void Oli_BODEN_ETA(FILE *f, int ebene, const BODEN_ETA *e) {
    static const char *const LABEL[BODEN_ETA_N] = {
        "Grundbruch (Bezugsgr" oe sz "e Last)",
        "Grundbruch (Bezugsgr" oe sz "e Scherbeiwerte, Reibungswinkel)",
        "Grundbruch (Bezugsgr" oe sz "e Scherbeiwerte, Koh" CP850_ae "sion)",
        "Gleiten",
        "Auftrieb",
        "Druckpfahl",
        "Zugpfahl mit Neigung bis 2:1",
        "Zugpfahl mit Neigung bis 1:1",
        "Pfahl mit Wechselbeanspruchung",
    };
    static const char *const SYMBOL[BODEN_ETA_N] = {
        ETA IDX("p"), ETA IDX("r"), ETA IDX("c"), ETA IDX("g"), ETA IDX("a"), "", "", "", "",
    };
    static const char *const KOEPFE[3] = {"LF 1", "LF 2", "LF 3"};

    // A record at standard values produces no section at all, not even the heading.
    if (Standard_BODEN_ETA(e)) return;
    OliUeberschrift(f, ebene, "Erforderlich Sicherheiten");
    // The source number n returned here is the one the next sentence cites in brackets.
    int n = AddOliQuelle("DIN 1054: Baugrund, Zul" CP850_ae "ssige Belastung des Baugrunds, November 1976");
    OliTxtZeileS(f, "Die fettgedruckten Werte entsprechen nicht dem Standard nach [%d].", n);

    BODEN_SI_TAB t;
    Boden_Si_TabStart(&t, BODEN_ETA_N, 3, 71, 18);
    for (int r = 0; r < BODEN_ETA_N; r++)
        Boden_Si_TabFaktor(&t, LABEL[r], SYMBOL[r], e->eta[r], BODEN_ETA_STANDARD[r]);
    Boden_Si_TabSchreib(f, &t, "Nachweis", 65, 8, KOEPFE);
    Boden_Si_TabFrei(&t);
}
