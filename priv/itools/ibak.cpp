/* ibak.cpp -- temporary and calculation backups and the change test.
**
** Nothing here is reported to the user: every failure becomes the result 1,
** which callers read as "changed" or "not written".
*/
#include "ibak.h"
#include "datei_ersetzen.h"

#include <sys/stat.h>

/* ==== Process-wide state ============================================== */

char BACKUP_DAT[IBAK_NAME_BUF];
char CLC_BACKUP_DAT[IBAK_NAME_BUF];
char CMP_DAT[IBAK_NAME_BUF];
IBAK_SCHREIBFKT SCHREIBALLFKT = NULL;
int IBAK_ON = 1;

void IBAK_Reset_State(void)
{
    BACKUP_DAT[0] = '\0';
    CLC_BACKUP_DAT[0] = '\0';
    CMP_DAT[0] = '\0';
    SCHREIBALLFKT = NULL;
    IBAK_ON = 1;
}

/* ==== Internals ======================================================== */

/* name = stem + suffix + endung; 1 when it does not fit. */
static int ibak_name(char *name, const char *stamm, const char *suffix, const char *endung)
{
    int n = snprintf(name, IBAK_NAME_BUF, "%s%s%s", stamm, suffix, endung);
    return (n < 0 || n >= IBAK_NAME_BUF) ? 1 : 0;
}

/* Writes the current data into pfad. The file is written beside it under a
** temporary name and renamed over it only when complete and on the disk, so
** that a crash or a full disk while writing leaves the last backup whole.
** A file in place whose folder could not be synced (written, not confirmed
** on the disk) counts as written: it holds the current data. */
static int ibak_schreib(const char *pfad)
{
    if (!IBAK_ON || SCHREIBALLFKT == NULL || pfad == NULL || pfad[0] == '\0')
        return 1;
    NEUE_DATEI neu;
    FILE *f = NeueDateiOeffnen(&neu, pfad);
    if (f == NULL)
        return 1;
    int rc = SCHREIBALLFKT(f);
    if (NeueDateiAbschliessen(&neu, rc == 0) == 1 && rc == 0)
        rc = 1;
    return rc;
}

/* The next byte with "\r\n" read as "\n". */
static int ibak_getc(FILE *f)
{
    int c = getc(f);
    if (c == '\r') {
        int c2 = getc(f);
        if (c2 == '\n')
            return '\n';
        if (c2 != EOF)
            ungetc(c2, f);
    }
    return c;
}

/* 0 when both files hold the same bytes, 1 when they differ or one of them
** cannot be opened or is no regular file: a pipe in the input's place (or a
** link to one) would be waited on for ever. */
static int _cmpDatDat(const char *a, const char *b)
{
    FILE *fa = DateiLesenOeffnen(a);
    FILE *fb = DateiLesenOeffnen(b);
    int rc = 1;
    if (fa != NULL && fb != NULL) {
        for (;;) {
            int ca = ibak_getc(fa);
            int cb = ibak_getc(fb);
            if (ca != cb)
                break;
            if (ca == EOF) {
                rc = 0;
                break;
            }
        }
    }
    if (fa != NULL)
        fclose(fa);
    if (fb != NULL)
        fclose(fb);
    return rc;
}

/* Writes the current data into the compare file and compares it with pfad. */
static int ibak_vergleich(const char *pfad)
{
    if (!IBAK_ON || SCHREIBALLFKT == NULL || pfad == NULL || pfad[0] == '\0')
        return 1;
    if (ibak_schreib(CMP_DAT) != 0)
        return 1;
    return _cmpDatDat(pfad, CMP_DAT);
}

/* ==== Operations ======================================================= */

int IBAK_Init(IBAK_SCHREIBFKT fkt, const char *stamm, const char *suffix)
{
    if (stamm == NULL)
        stamm = "";
    if (suffix == NULL)
        suffix = "";
    if (ibak_name(BACKUP_DAT, stamm, suffix, ".bak") != 0 ||
        ibak_name(CLC_BACKUP_DAT, stamm, suffix, ".clcbak") != 0 ||
        ibak_name(CMP_DAT, stamm, suffix, ".cmp") != 0) {
        BACKUP_DAT[0] = CLC_BACKUP_DAT[0] = CMP_DAT[0] = '\0';
        SCHREIBALLFKT = NULL;
        return 1;
    }
    SCHREIBALLFKT = fkt;
    return 0;
}

void IBAK_Ausschalten(void) { IBAK_ON = 0; }

void IBAK_Einschalten(void) { IBAK_ON = 1; }

int IBAK_BackupExistiert(void)
{
    struct stat st;
    return (BACKUP_DAT[0] != '\0' && stat(BACKUP_DAT, &st) == 0) ? 1 : 0;
}

FILE *IBAK_oeffnen_zum_lesen(void)
{
    if (!IBAK_ON || BACKUP_DAT[0] == '\0')
        return NULL;
    /* A device or pipe in the backup's place would be read for ever. */
    return DateiLesenOeffnen(BACKUP_DAT);
}

int IBAK_Schreib(void) { return ibak_schreib(BACKUP_DAT); }

int IBAK_SchreibClc(void) { return ibak_schreib(CLC_BACKUP_DAT); }

int IBAK_SchreibDatei(const char *pfad) { return ibak_schreib(pfad); }

int IBAK_cmpAktuell(const char *pfad) { return ibak_vergleich(pfad); }

int IBAK_cmpClc(void) { return ibak_vergleich(CLC_BACKUP_DAT); }

int IBAK_Datenaenderung(void) { return ibak_vergleich(BACKUP_DAT); }

int IBAK_LoescheBackup(void)
{
    /* Removed only where they could be written: a colleague's link in a
    ** shared folder, or a file the runner may not write, stays. */
    if (IBAK_ON) {
        if (BACKUP_DAT[0] != '\0')
            (void)DateiEntfernen(BACKUP_DAT);
        if (CLC_BACKUP_DAT[0] != '\0')
            (void)DateiEntfernen(CLC_BACKUP_DAT);
        if (CMP_DAT[0] != '\0')
            (void)DateiEntfernen(CMP_DAT);
    }
    return 0;
}
