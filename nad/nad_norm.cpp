/* nad_norm.cpp -- designations of standards, the edition switches and the
** forward keyword search of the annex readers.
*/
#include "nad_norm.h"

#include <cstring>

#include "zamconsole.h"
#include "zeze.h"

/* ==== Process-wide state ============================================== */

int IODUMP = 0;
// Read by Normenbezeichnung and Normenliteratur on each call, so a change takes effect at the next
// designation or literature request.
int DIN_7_01 = 1;
// Normenliteratur reads it only for id 10.
int ENV_1992_1_2 = 0;

// Shared result of Normenbezeichnung; snprintf cuts a text longer than 63 characters.
static char NORMBEZ[NORMBEZ_BUF];

void NAD_Norm_Reset_State(void)
{
    IODUMP = 0;
    DIN_7_01 = 1;
    ENV_1992_1_2 = 0;
    NORMBEZ[0] = '\0';
}

/* ==== Edition switches ================================================= */

void Set_DIN_7_01(int on) { DIN_7_01 = on; }
int Get_DIN_7_01(void) { return DIN_7_01; }
void Set_ENV_1992_1_2(int on) { ENV_1992_1_2 = on; }
int Get_ENV_1992_1_2(void) { return ENV_1992_1_2; }

/* ==== Designations ===================================================== */

/* One standard: its four forms; the dated forms of the standards that follow
** DIN_7_01 have a second text for DIN_7_01 == 0 (NULL for all others). */
struct NORMBEZEICHNUNG {
    // Undated full form, for example DIN EN 1992-1-1 (EC 2, Hochbau) for id 4.
    const char *voll;
    const char *voll_datum;
    const char *kurz;
    const char *kurz_datum;
    // Dated forms used instead of voll_datum and kurz_datum while DIN_7_01 is 0; NULL means the
    // standard has only one dated form.
    const char *voll_datum_08;
    const char *kurz_datum_08;
};

// Entry for an id with no designation: every form is NULL, which gives the empty text.
#define NORM_OHNE {NULL, NULL, NULL, NULL, NULL, NULL}
// Technical report: the dated forms carry 3.03 and the _08 forms 3.09. Example: NORM_FB("102"),
// short and dated, gives DIN-Fb 102 (3.03) with DIN_7_01 at 1 and DIN-Fb 102 (3.09) with 0.
#define NORM_FB(n)                                                                    \
    {"DIN-Fachbericht " n, "DIN-Fachbericht " n " (3.03)", "DIN-Fb " n, "DIN-Fb " n " (3.03)", \
     "DIN-Fachbericht " n " (3.09)", "DIN-Fb " n " (3.09)"}
#define NORM_DATUM(voll, kurz, datum) {voll " (" datum ")", voll " (" datum ")", kurz, kurz " (" datum ")", NULL, NULL}
// Eurocode: the supplement goes only into the full forms, and the date into both dated forms.
// Example for id 12: full dated DIN EN 1993-1-1 (EC 3, 12.10), short dated EC 3 (12.10).
#define NORM_EC(voll, zusatz, kurz, datum) \
    {voll " (" zusatz ")", voll " (" zusatz ", " datum ")", kurz, kurz " (" datum ")", NULL, NULL}

/* Indexed by the standard id. */
static const NORMBEZEICHNUNG NORMEN[] = {
    /*  0 */ {"DIN 1045", "DIN 1045 (7.88)", "DIN 1045", "DIN 1045 (7.88)", NULL, NULL},
    /*  1 */ {"DIN 1045-1", "DIN 1045-1 (7.01) mit Ber.2 (6.05)", "DIN 1045-1", "DIN 1045-1 (7.01)",
              "DIN 1045-1 (8.08)", "DIN 1045-1 (8.08)"},
    /*  2 */ NORM_FB("102"),
    /*  3 */ {CP850_Oe "NORM B 4700", CP850_Oe "NORM B 4700 (6.01)", CP850_Oe "N B 4700",
              CP850_Oe "N B 4700 (6.01)", NULL, NULL},
    /*  4 */ NORM_EC("DIN EN 1992-1-1", "EC 2, Hochbau", "EC 2", "1.11"),
    /*  5 */ NORM_FB("101"),
    /*  6 */ NORM_FB("103"),
    /*  7 */ NORM_FB("104"),
    /*  8 */ {"DIN 1055-100", "DIN 1055-100 (3.01)", "DIN 1055-100", "DIN 1055-100 (3.01)", NULL, NULL},
    /*  9 */ {"DIN 1053-100", "DIN 1053-100 (9.07)", "DIN 1053-100", "DIN 1053-100 (9.07)", NULL, NULL},
    /* 10 */ NORM_EC("DIN EN 1992-1-2", "EC 2, Brandfall", "EC 2-1-2", "12.10"),
    /* 11 */ NORM_EC("DIN EN 1990", "EC 0", "EC 0", "12.10"),
    /* 12 */ NORM_EC("DIN EN 1993-1-1", "EC 3", "EC 3", "12.10"),
    /* 13 */ NORM_EC("DIN EN 1993-1-8", "EC 3, Anschl" CP850_ue "sse", "EC 3-1-8", "12.10"),
    /* 14 */ NORM_OHNE,
    /* 15 */ NORM_OHNE,
    /* 16 */ {"DIN 18800", "DIN 18800 (11.08)", "DIN 18800", "DIN 18800 (11.08)", NULL, NULL},
    /* 17 */ NORM_OHNE,
    /* 18 */ NORM_OHNE,
    /* 19 */ NORM_OHNE,
    /* 20 */ NORM_OHNE,
    /* 21 */ NORM_EC("DIN EN 1992-2", "EC 2, Betonbr" CP850_ue "cken", "EC 2-2", "12.10"),
    /* 22 */ NORM_EC("DIN EN 1996-1-1", "EC 6", "EC 6", "2.13"),
    /* 23 */ NORM_EC("DIN EN 1991", "EC 1", "EC 1", "12.10"),
    /* 24 */ NORM_EC("DIN EN 1993-1-5", "EC 3, Plattenbeulen", "EC 3-1-5", "10.19"),
    /* 25 */ {"DIN 18800", "DIN 18800 (11.08)", "DIN 18800", "DIN 18800 (11.08)", NULL, NULL},
    /* 26 */ NORM_EC("DIN EN 1993-1-9", "EC 3, Erm" CP850_ue "dung", "EC 3-1-9", "12.10"),
    /* 27 */ NORM_EC("DIN EN 1993-6", "EC 3, Kranbahnen", "EC 3-6", "12.10"),
    /* 28 */ NORM_OHNE,
    /* 29 */ NORM_EC("DIN EN 1999-1-1", "EC 9", "EC 9-1-1", "3.14"),
};

// 30 entries, ids 0 to 29; the literature table has 31.
#define N_NORMEN ((int)(sizeof NORMEN / sizeof NORMEN[0]))

char *Normenbezeichnung(int id, int datum, int kurz)
{
    const char *text = NULL;
    if (id >= 0 && id < N_NORMEN) {
        const NORMBEZEICHNUNG *n = &NORMEN[id];
        // The _08 text is taken only when DIN_7_01 is 0 and the entry has one; the undated forms
        // never depend on the switch.
        if (kurz)
            text = datum ? (DIN_7_01 || !n->kurz_datum_08 ? n->kurz_datum : n->kurz_datum_08) : n->kurz;
        else
            text = datum ? (DIN_7_01 || !n->voll_datum_08 ? n->voll_datum : n->voll_datum_08) : n->voll;
    }
    // text stays NULL for an id out of range or an empty entry, and the buffer then holds the
    // empty text.
    snprintf(NORMBEZ, sizeof NORMBEZ, "%s", text ? text : "");
    return NORMBEZ;
}

/* ==== Keyword search ==================================================== */

#define SPOOL_ZEILE 300   /* one read: 299 characters and the terminator */

// The start position is saved so that the stop and end-of-file cases leave f as found; only a
// keyword hit moves f on.
int Spool_Forward_Until(FILE *f, const char *keyword, const char *stop, int *zahl)
{
    char zeile[SPOOL_ZEILE];
    if (f == NULL || keyword == NULL)
        return 0;
    long start = ftell(f);
    size_t nkey = strlen(keyword);
    size_t nstop = stop ? strlen(stop) : 0;

    while (fgets(zeile, sizeof zeile, f) != NULL) {
        // Keyword is tested before stop, so a line matching both is a hit, and an empty keyword
        // matches the very first line. Example: keyword "NAD " and line "NAD 3" store 3 in *zahl.
        if (strncmp(zeile, keyword, nkey) == 0) {
            int n;
            if (zahl != NULL && sscanf(zeile + nkey, "%d", &n) == 1)
                *zahl = n;
            return 1;
        }
        // With stop NULL there is no stop line, and the search runs to the end of the file.
        if (stop != NULL && strncmp(zeile, stop, nstop) == 0) {
            fseek(f, start, SEEK_SET);
            return 2;
        }
        // Lines of one character, such as a bare newline, are not traced.
        if (IODUMP && strlen(zeile) > 1)
            consolePrintf("***** Spooling *****: %s", zeile);
    }
    // Clears the end-of-file indicator left by the failed fgets before f is set back.
    clearerr(f);
    fseek(f, start, SEEK_SET);
    return 0;
}
