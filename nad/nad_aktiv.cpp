/* nad_aktiv.cpp -- the registry of national annexes: the annex list, the
** active record and its accessors, activation by name, the project-file
** entry and the export of the active annex.
**
** Every accessor first builds the display filter and, while no annex is
** active, activates "Deutschland". Each activation resets the active record
** to the defaults and reloads the annex file over them.
*/
#include "nad_aktiv.h"

#include <stdlib.h>
#include <string.h>

#include "datei.h"
#include "datei_ersetzen.h"
#include "nad_aktiv_intern.h"
#include "nad_filter.h"
#include "nad_norm.h"
#include "sctext.h"
#include "zamalloc.h"
#include "zamconsole.h"
#include "zeze.h"

/* ==== Process-wide state ================================================= */

NAD_DATA ACTIV_NAD_DATA = {-1, -1, -1, "", {}, {}, {}, {}, {}, {}, {}};
char *ACTIV_NADNAME = NULL;
int ACTIV_NADSYMBOL = 0;
char *NADNAME[NAD_MAX_NAMES];
int NADSYMBOL[NAD_MAX_NAMES];
int NADNUMBER[NAD_MAX_NAMES];
int N_NADNAMES = 0;

/* Set until the first reset of the active record, which builds the empty
** EN 1991 tables first. */
static int firsttime = 1;

/* The detailed name. */
static char DETAILNAME[64];

static const char *const NAME_STANDARD = "EC-Standardparameter";
static const char *const NAME_DEUTSCHLAND = "Deutschland";

void NAD_Aktiv_Reset_State(void)
{
    for (int i = 0; i < NAD_MAX_NAMES; i++) {
        FREEN_(&NADNAME[i]);
        NADSYMBOL[i] = 0;
        NADNUMBER[i] = 0;
    }
    N_NADNAMES = 0;
    FREEN_(&ACTIV_NADNAME);
    ACTIV_NADSYMBOL = 0;
    Free_NAD_EC1_Tabs(&ACTIV_NAD_DATA.ec1);
    memset(&ACTIV_NAD_DATA, 0, sizeof ACTIV_NAD_DATA);
    ACTIV_NAD_DATA.symbol = -1;
    ACTIV_NAD_DATA.userdef = -1;
    ACTIV_NAD_DATA.germanflag = -1;
    firsttime = 1;
    DETAILNAME[0] = '\0';
    NAD_Auswahl_Reset_State();
    NAD_EC2_Deutsch_Reset_State();
}

/* ==== Helpers ============================================================ */

/* A heap copy of name cut to NAD_NAME_MAX characters. */
static char *nad_name_kopie(const char *name)
{
    char *s = (char *)ReallocCheck_(NULL, NAD_NAME_MAX + 1);
    NAD_Name_Kuerzen(s, name);
    return s;
}

void NAD_Setze_AktivName(const char *name)
{
    char *neu = nad_name_kopie(name);
    FREEN_(&ACTIV_NADNAME);
    ACTIV_NADNAME = neu;
}

/* The active record back to the default record. */
static void nad_aktiv_vorgabe(void)
{
    if (firsttime)
        Build_NAD_EC1_Empty_Tabs(&ACTIV_NAD_DATA.ec1);
    NAD_Vorgabe_Satz(&ACTIV_NAD_DATA, 1);
    firsttime = 0;
}

/* ==== Annex list ========================================================= */

/* Reads symbol and name of user file k into entry N_NADNAMES; 0 when the
** file does not open. */
static int nad_user_eintrag(const char *dram, int k)
{
    char pfad[1024], zeile[200], name[NAD_NAME_LESEN];
    int n = snprintf(pfad, sizeof pfad, "%s/NADS/%d.NAD", dram, k);
    if (n < 0 || n >= (int)sizeof pfad)
        return 0;
    FILE *f = DateiLesenOeffnen(pfad);
    if (f == NULL)
        return 0;
    int symbol = 0;
    if (fgets(zeile, sizeof zeile, f) != NULL && strchr(zeile, '\n') == NULL) {
        /* the rest of an overlong version line */
        int c;
        while ((c = getc(f)) != EOF && c != '\n') {
        }
    }
    DateiFscanf(f, " %d", &symbol);
    Get_ZEZE_String(f, name);
    fclose(f);
    NADSYMBOL[N_NADNAMES] = symbol;
    NADNUMBER[N_NADNAMES] = k;
    NADNAME[N_NADNAMES] = nad_name_kopie(name);
    N_NADNAMES++;
    return 1;
}

void Load_NADNames(void)
{
    Safeguard_Proper_Version();
    /* Writes of annexes killed in the middle left their temporary files. */
    (void)NAD_ResteEntfernen();
    if (N_NADNAMES == 0) {
        NADNAME[0] = nad_name_kopie(NAME_STANDARD);
        NADSYMBOL[0] = 19;
        NADNUMBER[0] = 0;
        NADNAME[1] = nad_name_kopie(NAME_DEUTSCHLAND);
        NADSYMBOL[1] = 18;
        NADNUMBER[1] = 0;
    } else {
        for (int i = 2; i < N_NADNAMES; i++)
            FREEN_(&NADNAME[i]);
    }
    N_NADNAMES = 2;
    const char *dram = getenv("DRAM");
    if (dram == NULL)
        return;
    for (int k = 1; N_NADNAMES < NAD_MAX_NAMES && nad_user_eintrag(dram, k); k++) {
    }
    if (ACTIV_NADNAME == NULL)
        NAD_Setze_AktivName(NAME_DEUTSCHLAND);
}

int Prepare_Activ_NAD(void)
{
    int i;
    for (i = 0; i < N_NADNAMES; i++) {
        if (ACTIV_NADNAME != NULL && NADNAME[i] != NULL && strcmp(NADNAME[i], ACTIV_NADNAME) == 0)
            break;
    }
    if (i == N_NADNAMES) {
        if (IODUMP)
            consolePrintf("Can't find %s, taking Deutschland instead\n", ACTIV_NADNAME ? ACTIV_NADNAME : "");
        NAD_Setze_AktivName(NAME_DEUTSCHLAND);
        i = 1;
    }
    /* An empty list (nothing built yet) still loads the built-in file. */
    int nummer = i < N_NADNAMES ? NADNUMBER[i] : 0;
    ACTIV_NADSYMBOL = i < N_NADNAMES ? NADSYMBOL[i] : 18;
    const char *datei = i == 0 ? "Standard" : NAME_DEUTSCHLAND;
    nad_aktiv_vorgabe();
    return Load_NAD(nummer, datei, &ACTIV_NAD_DATA);
}

/* ==== Accessors ========================================================== */

/* Step 2 of the preamble: activate "Deutschland" while no name is set. */
static void nad_aktivieren_falls_noetig(void)
{
    if (ACTIV_NADNAME != NULL)
        return;
    Load_NADNames();
    NAD_Setze_AktivName(NAME_DEUTSCHLAND);
    if (IODUMP)
        consolePrintf("\nSET: Preparing %s ...\n", ACTIV_NADNAME);
    Prepare_Activ_NAD();
}

static void nad_praeambel(void)
{
    Prepare_Filter();
    nad_aktivieren_falls_noetig();
}

/* The preamble of the block accessors: a name set without a load gives the
** default record. */
static NAD_DATA *nad_satz(void)
{
    nad_praeambel();
    if (ACTIV_NAD_DATA.symbol < 0)
        nad_aktiv_vorgabe();
    return &ACTIV_NAD_DATA;
}

char *Inquire_ActivNadName(void)
{
    nad_praeambel();
    return ACTIV_NADNAME;
}

char *Inquire_DetailedActivNadName(void)
{
    nad_praeambel();
    if (strcmp(ACTIV_NADNAME, NAME_DEUTSCHLAND) == 0 || strcmp(ACTIV_NADNAME, NAME_STANDARD) == 0)
        return ACTIV_NADNAME;
    snprintf(DETAILNAME, sizeof DETAILNAME, "%s (benutzerdefiniert)", ACTIV_NADNAME);
    return DETAILNAME;
}

int Inquire_ActivNadSymbol(void)
{
    nad_praeambel();
    return ACTIV_NADSYMBOL;
}

NAD_EC0_PARAMS *Inquire_ActivNadEC0Params(void) { return &nad_satz()->ec0; }
NAD_EC1_PARAMS *Inquire_ActivNadEC1Params(void) { return &nad_satz()->ec1; }
NAD_EC2_PARAMS *Inquire_ActivNadEC2Params(void) { return &nad_satz()->ec2; }
NAD_EC3_PARAMS *Inquire_ActivNadEC3Params(void) { return &nad_satz()->ec3; }
NAD_EC5_PARAMS *Inquire_ActivNadEC5Params(void) { return &nad_satz()->ec5; }
NAD_EC6_PARAMS *Inquire_ActivNadEC6Params(void) { return &nad_satz()->ec6; }
NAD_EC9_PARAMS *Inquire_ActivNadEC9Params(void) { return &nad_satz()->ec9; }
int Inquire_Activ_GermanFlag(void) { return nad_satz()->germanflag; }

/* ==== Project entry and export =========================================== */

int Write_Activ_NAD_ID(FILE *f)
{
    nad_aktivieren_falls_noetig();
    if (f == NULL)
        return -1;
    DateiFprintf(f, "\n\nACTIV_NADNAME\n");
    return DateiFprintf(f, "\xAE%s\xAF\n", ACTIV_NADNAME);
}

int Write_Activ_NAD_Params(const char *basis)
{
    char pfad[1024];
    NEUE_DATEI neu;
    nad_aktivieren_falls_noetig();
    if (basis == NULL)
        return -1;
    int n = snprintf(pfad, sizeof pfad, "%s_EC2.NAD", basis);
    if (n < 0 || n >= (int)sizeof pfad)
        return -1;
    FILE *f = NeueDateiOeffnen(&neu, pfad);
    if (f == NULL)
        return -1;
    Write_NAD(f, &ACTIV_NAD_DATA);
    /* 2, in place but not confirmed on the disk, is written. */
    return NeueDateiBeenden(&neu, ferror(f) ? 0 : 1, NULL) ? 0 : -1;
}

void Load_VOKADIN_Special(void)
{
    Read_NAD_EC1_Params(0, "DIN 1055-(4+5)", &ACTIV_NAD_DATA.ec1);
}

/* ==== Activation by name ================================================= */

/* Activates name (heap copy, cut) with the trace; returns the load status. */
static int nad_aktivieren(const char *name)
{
    NAD_Setze_AktivName(name);
    if (IODUMP)
        consolePrintf("\nSET: Preparing %s ...\n", ACTIV_NADNAME);
    return Prepare_Activ_NAD();
}

int Set_Activ_NADName(const char *name)
{
    char gesucht[NAD_NAME_MAX + 1];
    /* Copied before the old name is freed: callers may pass the registry's
    ** own text. */
    int deutschland = name == NULL || strcmp(name, "lokale Definitionen") == 0;
    NAD_Name_Kuerzen(gesucht, deutschland ? NAME_DEUTSCHLAND : name);
    Load_NADNames();
    FREEN_(&ACTIV_NADNAME);
    if (deutschland)
        return nad_aktivieren(NAME_DEUTSCHLAND);
    nad_aktivieren(gesucht);
    if (strcmp(ACTIV_NADNAME, gesucht) == 0)
        return 0;
    return NAD_Warnung(gesucht, ACTIV_NADNAME);
}

int Read_Activ_NAD_ID(FILE *f)
{
    char name[NAD_NAME_LESEN];
    if (f != NULL && Spool_to_Keyword("ACTIV_NADNAME", f, NULL)) {
        Get_ZEZE_String(f, name);
        if (name[0] != '\0') {
            char kurz[NAD_NAME_MAX + 1];
            NAD_Name_Kuerzen(kurz, name);
            return Set_Activ_NADName(kurz);
        }
    }
    Load_NADNames();
    return nad_aktivieren(NAME_DEUTSCHLAND);
}
