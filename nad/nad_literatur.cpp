/* nad_literatur.cpp -- the literature lines of the standards, by standard
** id. The lines of a national annex document are cited only while the
** German annex is active.
**
** Lines that begin with two blanks continue the reference above them.
*/
#include "nad_norm.h"

#include <string.h>

#include "nad_aktiv.h"
#include "zeze.h"

// Six pointers per standard: the largest entry, id 19, uses all six. Shorter entries leave the
// rest NULL through aggregate initialisation, and the reader stops at the first NULL.
#define LIT_ZEILEN 6   /* most lines of one standard */

/* The lines of one standard; the lines from na on cite national annex
** documents. */
typedef struct {
    // Index of the first line that cites a national annex document; every line from na on is left
    // out unless the German annex is active. An entry whose na equals its line count, such as id 0
    // with three lines and na 3, has no such lines and is shown whole in every case.
    int na;
    // Lines in order; a line starting with two blanks continues the one above. For id 19 every
    // line from index 3 on, three of them, comes only with the German annex.
    const char *zeile[LIT_ZEILEN];
} NORMLITERATUR;

/* Indexed by the standard id; ids 6 and 7 have no lines. Ids 1 and 10 in
** their start editions (DIN_7_01 1, ENV_1992_1_2 0). */
static const NORMLITERATUR LITERATUR[NORMLIT_IDS] = {
    /* 0 */ {3, {
        "DIN 1045 Beton und Stahlbeton: Bemessung und Ausf" CP850_ue "hrung, Ausgabe Juli 1988",
        "K.Ortwel, T.Lunfer: Erl" CP850_ae "uterungen zu DIN 1045 Beton und Stahlbeton, Ausgabe 07.88,",
        "  Heft 400, Deutscher Ausschuss f" CP850_ue "r Stahlbeton, Beuth Verlag GmbH, 1989",
    }},
    /* 1, DIN 1045-1 of 7.01 */ {4, {
        "DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion,",
        "  Ausgabe Juli 2001.  Berichtigung 2 zur DIN 1045-1 (7.01), Juni 2005",
        "Erl" CP850_ae "uterungen zu DIN 1045-1, Heft 525, Deutscher Ausschuss f" CP850_ue "r Stahlbeton, Beuth Verlag GmbH, 2003",
        "Berichtigung 1 zum DAfStb-Heft 525, Mai 2005",
    }},
    /* 2 */ {1, {
        "DIN-Fachbericht 102: Betonbr" CP850_ue "cken, M" CP850_ae "rz 2009",
    }},
    /* 3 */ {2, {
        CP850_Oe "NORM B 4700 Stahlbetontragwerke: EUROCODE-nahe Berechnung, Bemessung und konstruktive Durchbildung.",
        "  " CP850_Oe "sterreichisches Normungsinstitut, Ausgabe: 2001-06-01",
    }},
    /* 4 */ {3, {
        "DIN EN 1992-1-1, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetonbauteilen -",
        "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln f" CP850_ue "r den Hochbau;",
        "  Deutsche Fassung EN 1992-1-1:2004 + AC:2010, Ausgabe Januar 2011",
        "DIN EN 1992-1-1/NA, Nationaler Anhang zur DIN EN 1992-1-1, Ausgabe Januar 2011",
    }},
    /* 5 */ {1, {
        "DIN-Fachbericht 101: Einwirkungen auf Br" CP850_ue "cken, M" CP850_ae "rz 2009",
    }},
    /* 6 */ {0, {}},
    /* 7 */ {0, {}},
    /* 8 */ {2, {
        "DIN 1055-100 Einwirkungen auf Tragwerke - Teil 100:",
        "  Grundlagen der Tragwerksplanung, Sicherheitskonzept und Bemessungsregeln, Ausgabe M" CP850_ae "rz 2001",
    }},
    /* 9 */ {2, {
        "DIN 1053-100 Mauerwerk - Berechnung auf Grundlage des semiprobabilistischen Sicherheitskonzepts,",
        "  Ausgabe September 2007",
    }},
    /* 10 */ {3, {
        "DIN EN 1992-1-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -",
        "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung f" CP850_ue "r den Brandfall;",
        "  Deutsche Fassung EN 1992-1-2:2004 + AC:2008, Ausgabe Dezember 2010",
        "DIN EN 1992-1-2/NA, Nationaler Anhang zur DIN EN 1992-1-2, Ausgabe Dezember 2010",
    }},
    /* 11 */ {2, {
        "DIN EN 1990, Eurocode 0: Grundlagen der Tragwerksplanung;",
        "  Deutsche Fassung EN 1990:2002 + A1:2005 + A1:2005/AC:2010, Ausgabe Dezember 2010",
        "DIN EN 1990/NA, Nationaler Anhang zur DIN EN 1990, Ausgabe Dezember 2010",
    }},
    /* 12 */ {4, {
        "DIN EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
        "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln f" CP850_ue "r den Hochbau;",
        "  Deutsche Fassung EN 1993-1-1:2005 + AC:2009, Ausgabe Dezember 2010",
        "  DIN EN 1993-1-1/A1, Erg" CP850_ae "nzungen zur DIN EN 1993-1-1, Ausgabe Juli 2014",
        "DIN EN 1993-1-1/NA, Nationaler Anhang zur DIN EN 1993-1-1, Ausgabe September 2017",
    }},
    /* 13 */ {3, {
        "DIN EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
        "  Teil 1-8: Bemessung von Anschl" CP850_ue "ssen;",
        "  Deutsche Fassung EN 1993-1-8:2005 + AC:2009, Ausgabe Dezember 2010",
        "DIN EN 1993-1-8/NA, Nationaler Anhang zur DIN EN 1993-1-8, Ausgabe Dezember 2010",
    }},
    /* 14 */ {1, {
        "DIN 4085, Baugrund - Berechnung des Erddrucks, Oktober 2007",
    }},
    /* 15 */ {1, {
        "DIN 1054, Baugrund - Sicherheitsnachweise im Erd- und Grundbau, Januar 2005",
    }},
    /* 16 */ {4, {
        "DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008",
        "DIN 18800-2: Stahlbauten - Teil 2: Stabilit" CP850_ae "tsf" CP850_ae "lle - Knicken von St" CP850_ae "ben und Stabwerken,",
        "  Ausgabe November 2008",
        "DIN 18800-3: Stahlbauten - Teil 3: Stabilit" CP850_ae "tsf" CP850_ae "lle - Plattenbeulen, Ausgabe November 2008",
    }},
    /* 17 */ {2, {
        "DIN 1052 Teil 1: Holzbauwerke - Berechnung und Ausf" CP850_ue "hrung, Ausgabe April 1988",
        "DIN 1052-1/A 1 Holzbauwerke - Teil 1: Berechnung und Ausf" CP850_ue "hrung - " CP850_Ae "nderung 1, Ausgabe Oktober 1996",
    }},
    /* 18 */ {2, {
        "DIN 1052: Entwurf, Berechnung und Bemessung von Holzbauwerken - Allgemeine Bemessungsregeln",
        "  und Bemessungsregeln f" CP850_ue "r den Hochbau, Ausgabe Dezember 2008",
    }},
    /* 19 */ {3, {
        "DIN EN 1995-1-1, Eurocode 5: Bemessung und Konstruktion von Holzbauten -",
        "  Teil 1-1: Allgemeines - Allgemeine Regeln und Regeln f" CP850_ue "r den Hochbau;",
        "  Deutsche Fassung EN 1995-1-1:2004 + AC:2006 + A1:2008, Ausgabe Dezember 2010",
        "DIN EN 1995-1-1/NA, Nationaler Anhang zur DIN EN 1995-1-1, Ausgabe Dezember 2010",
        "DIN 1052-10: Herstellung und Ausf" CP850_ue "hrung von Holzbauwerken -",
        "  Teil 10: Erg" CP850_ae "nzende Bestimmungen, Ausgabe Mai 2012",
    }},
    /* 20 */ {3, {
        "DIN EN 1995-1-2, Eurocode 5: Bemessung und Konstruktion von Holzbauten -",
        "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung f" CP850_ue "r den Brandfall;",
        "  Deutsche Fassung EN 1995-1-2:2004 + AC:2009, Ausgabe Dezember 2010",
        "DIN EN 1995-1-2/NA, Nationaler Anhang zur DIN EN 1995-1-2, Ausgabe Dezember 2010",
    }},
    /* 21 */ {3, {
        "DIN EN 1992-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -",
        "  Teil 2: Betonbr" CP850_ue "cken - Bemessungs- und Konstruktionsregeln;",
        "  Deutsche Fassung EN 1992-2:2005 + AC:2008, Ausgabe Dezember 2010",
        "DIN EN 1992-2/NA, Nationaler Anhang zur DIN EN 1992-2, Ausgabe April 2013",
    }},
    /* 22 */ {3, {
        "DIN EN 1996-1-1, Eurocode 6: Bemessung und Konstruktion von Mauerwerksbauten -",
        "  Teil 1-1: Allgemeine Regeln f" CP850_ue "r bewehrtes und unbewehrtes Mauerwerk;",
        "  Deutsche Fassung EN 1996-1-1:2005 + A1:2012, Ausgabe Februar 2013",
        "DIN EN 1996-1-1/NA, Nationaler Anhang zur DIN EN 1996-1-1, Ausgabe Dezember 2019",
    }},
    /* 23 */ {2, {
        "DIN EN 1991, Eurocode 1: Einwirkungen auf Tragwerke;",
        "  Deutsche Fassung EN 1991:2010, Ausgabe Dezember 2010",
        "DIN EN 1991/NA, Nationaler Anhang zur DIN EN 1991, Ausgabe Dezember 2010",
    }},
    /* 24 */ {2, {
        "DIN EN 1993-1-5, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-5: Plattenf" CP850_oe "rmige Bauteile;",
        "  Deutsche Fassung EN 1993-1-5:2006 + AC:2009 + A1:2017 + A2:2019, Ausgabe Oktober 2019",
        "DIN EN 1993-1-5/NA, Nationaler Anhang zur DIN EN 1993-1-5, Ausgabe Dezember 2010",
    }},
    /* 25 */ {1, {
        "DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008",
    }},
    /* 26 */ {2, {
        "DIN EN 1993-1-9, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-9: Erm" CP850_ue "dung;",
        "  Deutsche Fassung EN 1993-1-9:2006 + AC:2009, Ausgabe Dezember 2010",
        "DIN EN 1993-1-9/NA, Nationaler Anhang zur DIN EN 1993-1-9, Ausgabe Dezember 2010",
    }},
    /* 27 */ {2, {
        "DIN EN 1993-6, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 6: Kranbahnen;",
        "  Deutsche Fassung EN 1993-6:2007 + AC:2009, Ausgabe Dezember 2010",
        "DIN EN 1993-6/NA, Nationaler Anhang zur DIN EN 1993-6, Ausgabe Dezember 2010",
    }},
    /* 28 */ {3, {
        "DIN EN 1991-3, Eurocode 1: Einwirkungen auf Tragwerke -",
        "  Teil 3: Einwirkungen infolge von Kranen und Maschinen;",
        "  Deutsche Fassung EN 1991-3:2006, Ausgabe Dezember 2010",
        "DIN EN 1991-3/NA, Nationaler Anhang zur DIN EN 1991-3, Ausgabe Dezember 2010",
    }},
    /* 29 */ {3, {
        "DIN EN 1999-1-1, Eurocode 9: Bemessung und Konstruktion von Aluminiumtragwerken -",
        "  Teil 1-1: Allgemeine Bemessungsregeln;",
        "  Deutsche Fassung EN 1999-1-1:2007 + A1:2009 + A2:2013, Ausgabe M" CP850_ae "rz 2014",
        "DIN EN 1999-1-1/NA, Nationaler Anhang zur DIN EN 1999-1-1, Ausgabe Mai 2013",
        "DIN EN 1999-1-1/NA - A1:2014 + A2:2015 + A3:2015, " CP850_Ae "nderungen",
    }},
    /* 30 */ {2, {
        "DAfStb-Richtlinie: Betonbau beim Umgang mit wassergef" CP850_ae "hrdenden Stoffen (WU-Richtlinie)",
        "  Ausgabe Dezember 2017",
    }},
};

// Replacement entry for id 1 while DIN_7_01 is 0. It is a one-element array so that it is used
// through the same pointer as an element of LITERATUR. With na 3 and three lines it is shown whole
// whatever annex is active.
static const NORMLITERATUR LITERATUR_DIN_1045_1_08[1] = {
    /* 1, DIN 1045-1 of 8.08 */ {3, {
        "DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion,",
        "  Ausgabe August 2008",
        "Erl" CP850_ae "uterungen zu DIN 1045-1, Heft 525, Deutscher Ausschuss f" CP850_ue "r Stahlbeton, Beuth Verlag GmbH, 2010",
    }},
};

// Replacement entry for id 10 while ENV_1992_1_2 is non-zero; its fourth line, the national
// document of the pre-standard, is shown only with the German annex.
static const NORMLITERATUR LITERATUR_ENV_1992_1_2[1] = {
    /* 10, the pre-standard */ {3, {
        "DIN V ENV 1992-1-2, Eurocode 2 (Vornorm): Planung von Stahlbeton- und Spannbetontragwerken -",
        "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung f" CP850_ue "r den Brandfall;",
        "  Deutsche Fassung ENV 1992-1-2:1995, Ausgabe Mai 1997",
        "DIN V ENV 1992-1-2/NA, Nationaler Anhang zur DIN V ENV 1992-1-2, DIN-Fachbericht 92, 2000",
    }},
};

// Holds the copies that Normenliteratur hands out: NORMLIT_MAX rows of NORMLIT_BUF bytes. Only the
// first LIT_ZEILEN rows are ever filled, and snprintf cuts a line longer than NORMLIT_BUF - 1
// characters.
static char LITERATUR_PUFFER[NORMLIT_MAX][NORMLIT_BUF];

// Zeroes every row, so a pointer kept from an earlier call then reads as an empty text.
void NAD_Literatur_Reset_State(void)
{
    memset(LITERATUR_PUFFER, 0, sizeof LITERATUR_PUFFER);
}

// Every call first clears the whole buffer, so the lines of the previous call vanish. It then
// picks the entry and copies its visible lines one by one.
int Normenliteratur(int id, char **lines)
{
    // Asked on every call, before the id is checked, so it is asked even for ids 6 and 7 and for
    // ids out of range.
    const char *aktiv = Inquire_ActivNadName();
    // Only the exact name Deutschland counts; a NULL name, meaning no active annex, counts as not
    // German.
    const int deutsch = aktiv != NULL && strcmp(aktiv, "Deutschland") == 0;
    const NORMLITERATUR *lit;
    int n = 0;

    // Clearing comes first so that the out-of-range case below can hand out row 0 as an empty text
    // and stale lines never show through a shorter result.
    memset(LITERATUR_PUFFER, 0, sizeof LITERATUR_PUFFER);
    // No lines for these ids: lines is not written, and the caller must not read any entry of it.
    if (id == 6 || id == 7)
        return 0;
    // An unknown id still gives one line, the cleared row 0, so a caller printing the returned
    // count of lines prints one empty line. For example, id 31 or -1 returns 1.
    if (id < 0 || id >= NORMLIT_IDS) {
        lines[0] = LITERATUR_PUFFER[0];
        return 1;
    }
    // Edition choice: id 1 uses LITERATUR[1] (7.01) unless DIN_7_01 is 0, which selects the 8.08
    // entry; id 10 uses the pre-standard entry only while ENV_1992_1_2 is set. Every other id
    // takes its own entry.
    if (id == 1 && !DIN_7_01)
        lit = LITERATUR_DIN_1045_1_08;
    else if (id == 10 && ENV_1992_1_2)
        lit = LITERATUR_ENV_1992_1_2;
    else
        lit = &LITERATUR[id];
    // Walks at most LIT_ZEILEN lines and stops at the first NULL. n and i step together, so n ends
    // as the number of copied lines.
    for (int i = 0; i < LIT_ZEILEN && lit->zeile[i] != NULL; i++) {
        // Break rather than continue: every line from na on is an annex line, so the rest can be
        // dropped at once. Example: id 12 has na 4 and five lines, giving 5 with the German annex
        // and 4 otherwise; id 19 gives 6 or 3.
        if (i >= lit->na && !deutsch)
            break;
        // The text is copied rather than pointed at, so the caller always sees the process-wide
        // buffer whichever entry the line came from. The "%s" format keeps a percent sign in the
        // text from being read as a conversion.
        snprintf(LITERATUR_PUFFER[n], NORMLIT_BUF, "%s", lit->zeile[i]);
        // lines needs room for at most LIT_ZEILEN pointers here, fewer than the NORMLIT_MAX the
        // header asks for.
        lines[n] = LITERATUR_PUFFER[n];
        n++;
    }
    // At least 1 for any id except 6 and 7: every other entry has na of 1 or more, so its first
    // line is always copied.
    return n;
}
