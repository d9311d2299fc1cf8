/* nad_anhang.cpp -- the annex file: writing, reading and loading one annex,
** saving and deleting a numbered user annex, and the one-time conversion of
** the legacy annex list into numbered files.
**
** Files are replaced through a temporary file beside them, so a failed save
** never leaves a half-written annex behind.
*/
#include "nad_anhang.h"

#include <errno.h>
#include <limits.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include "datei.h"
#include "datei_ersetzen.h"
#include "nad_norm.h"
#include "rivivizave.h"
#include "sctext.h"
#include "zamconsole.h"
#include "zeze.h"

/* The legacy conversion's scratch record. */
static NAD_DATA MYNAD;

/* Longest path the library builds. */
#define NAD_PFAD_MAX 1024

void NAD_Anhang_Reset_State(void)
{
    memset(&MYNAD, 0, sizeof MYNAD);
}

/* ==== Helpers =========================================================== */

void NAD_Name_Kuerzen(char *ziel, const char *quelle)
{
    size_t n = quelle ? strlen(quelle) : 0;
    if (n > NAD_NAME_MAX)
        n = NAD_NAME_MAX;
    if (n > 0)
        memcpy(ziel, quelle, n);
    ziel[n] = '\0';
}

/* A folder of the host's settings; NULL when unset or empty. */
static const char *nad_ordner(const char *eintrag)
{
    const char *s = ZAMGetEnv(eintrag);
    return (s != NULL && *s != '\0') ? s : NULL;
}

/* Formats a path into pfad (NAD_PFAD_MAX bytes); 0 when it does not fit. */
static int nad_pfad(char *pfad, const char *format, ...) __attribute__((format(printf, 2, 3)));
static int nad_pfad(char *pfad, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int n = vsnprintf(pfad, NAD_PFAD_MAX, format, ap);
    va_end(ap);
    return n >= 0 && n < NAD_PFAD_MAX;
}

/* Path of user annex nummer; 0 without a user folder. */
static int nad_user_pfad(char *pfad, int nummer)
{
    const char *dram = nad_ordner("DRAM");
    return dram != NULL && nad_pfad(pfad, "%s/NADS/%d.NAD", dram, nummer);
}

/* Writes the record as the file pfad through a temporary file; 0 when
** written and in place (also where its folder could not be synced: the new
** file is there, only not confirmed on the disk), -1 otherwise (an old file
** then stays). */
static int nad_datei_ersetzen(const char *pfad, const NAD_DATA *p)
{
    NEUE_DATEI neu;
    FILE *f = NeueDateiOeffnen(&neu, pfad);
    if (f == NULL)
        return -1;
    Write_NAD(f, p);
    return NeueDateiBeenden(&neu, ferror(f) ? 0 : 1, NULL) ? 0 : -1;
}

/* 1 for the base name of a numbered user annex, exactly as nad_user_pfad
** writes it ("12.NAD", not "012.NAD" or "+12.NAD"). */
static int nad_user_basis(const char *basis)
{
    char *ende;
    char form[32];
    errno = 0;
    long n = strtol(basis, &ende, 10);
    if (ende == basis || errno != 0 || n < INT_MIN || n > INT_MAX || strcmp(ende, ".NAD") != 0)
        return 0;
    snprintf(form, sizeof form, "%ld.NAD", n);
    return strcmp(form, basis) == 0;
}

int NAD_ResteEntfernen(void)
{
    char pfad[NAD_PFAD_MAX];
    const char *dram = nad_ordner("DRAM");
    if (dram == NULL || !nad_pfad(pfad, "%s/NADS", dram))
        return 0;
    return NeueDateiResteImOrdner(pfad, nad_user_basis) + NAD_EC1_ResteEntfernen();
}

void NAD_Vorgabe_Satz(NAD_DATA *p, int ec1)
{
    if (p == NULL)
        return;
    p->symbol = 19;
    p->userdef = 0;
    p->germanflag = 0;
    NAD_Name_Kuerzen(p->name, "EC-Standard");
    Set_Default_NAD_EC0_Params(&p->ec0);
    if (ec1)
        Set_Default_NAD_EC1_Params(&p->ec1);
    Set_Default_NAD_EC2_Params(&p->ec2);
    Set_Default_NAD_EC3_Params(&p->ec3);
    Set_Default_NAD_EC5_Params(&p->ec5);
    Set_Default_NAD_EC6_Params(&p->ec6);
    Set_Default_NAD_EC9_Params(&p->ec9);
}

/* ==== Writing and reading ================================================ */

void Write_NAD(FILE *f, const NAD_DATA *p)
{
    if (f == NULL || p == NULL)
        return;
    DateiFprintf(f, "NAD/Version %d\n\n", 1);
    DateiFprintf(f, " %d ", p->symbol);
    Put_ZEZE_String(f, p->name);
    DateiFprintf(f, " %d\n", p->germanflag);
    DateiFprintf(f, "\n\n#EC0\n");
    Write_NAD_EC0_Params(f, &p->ec0);
    DateiFprintf(f, "\n\n#EC2\n");
    Write_NAD_EC2_Params(f, &p->ec2);
    DateiFprintf(f, "\n\n#EC3\n");
    Write_NAD_EC3_Params(f, &p->ec3);
    DateiFprintf(f, "\n\n#EC5\n");
    Write_NAD_EC5_Params(f, &p->ec5);
    DateiFprintf(f, "\n\n#EC6\n");
    Write_NAD_EC6_Params(f, &p->ec6);
    DateiFprintf(f, "\n\n#EC9\n");
    Write_NAD_EC9_Params(f, &p->ec9);
}

int Read_NAD(FILE *f, NAD_DATA *p)
{
    int version;
    char name[NAD_NAME_LESEN];
    if (f == NULL || p == NULL)
        return 0;
    if (DateiFscanf(f, "NAD/Version %d", &version) != 1)
        return 0;
    /* The frame takes any header values: what cannot be read stays. */
    int symbol = p->symbol, flag = p->germanflag;
    DateiFscanf(f, "%d", &symbol);
    p->symbol = symbol;
    Get_ZEZE_String(f, name);
    NAD_Name_Kuerzen(p->name, name);
    DateiFscanf(f, "%d", &flag);
    p->germanflag = flag;

    if (Spool_to_Keyword("#EC0", f, NULL))
        Read_NAD_EC0_Params(f, &p->ec0, 1);
    if (Spool_to_Keyword("#EC2", f, NULL))
        Read_NAD_EC2_Params(f, &p->ec2);
    if (Spool_to_Keyword("#EC3", f, NULL))
        Read_NAD_EC3_Params(f, &p->ec3, 1);
    if (Spool_to_Keyword("#EC5", f, NULL))
        Read_NAD_EC5_Params(f, &p->ec5, 1);
    if (Spool_to_Keyword("#EC6", f, NULL))
        Read_NAD_EC6_Params(f, &p->ec6);
    if (Spool_to_Keyword("#EC9", f, NULL))
        Read_NAD_EC9_Params(f, &p->ec9);
    return 1;
}

int Load_NAD(int nummer, const char *name, NAD_DATA *p)
{
    char pfad[NAD_PFAD_MAX];
    if (p == NULL)
        return 0;
    if (nummer != 0) {
        if (!nad_user_pfad(pfad, nummer))
            return 0;
    } else {
        const char *data = nad_ordner("DATA");
        if (data == NULL || name == NULL || !nad_pfad(pfad, "%s/NAD/%s.NAD", data, name))
            return 0;
    }
    FILE *f = DateiLesenOeffnen(pfad);
    if (f == NULL)
        return 0;
    if (!Read_NAD(f, p)) {
        fclose(f);
        return 0;
    }
    p->userdef = nummer > 0 ? 1 : 0;
    Read_NAD_EC1_Params(nummer, p->name, &p->ec1);
    Set_NationFlag_EC1(&p->ec1, p->germanflag);
    Set_NationFlag_EC2(&p->ec2, p->germanflag);
    Set_NationFlag_EC3(&p->ec3, p->germanflag);
    Set_NationFlag_EC5(&p->ec5, p->germanflag);
    Set_NationFlag_EC6(&p->ec6, p->germanflag);
    Set_NationFlag_EC9(&p->ec9, p->germanflag);
    fclose(f);
    return 1;
}

int Save_NAD(int nummer, const NAD_DATA *p)
{
    char pfad[NAD_PFAD_MAX];
    if (!nad_user_pfad(pfad, nummer))
        return -1;
    if (p == NULL)
        return remove(pfad) == 0 ? 0 : -1;
    return nad_datei_ersetzen(pfad, p);
}

/* ==== Legacy conversion ================================================== */

void Safeguard_Proper_Version(void)
{
    char pfad[NAD_PFAD_MAX], zeile[300], name[NAD_NAME_LESEN];
    struct stat st;
    const char *dram = nad_ordner("DRAM");
    if (dram == NULL) {
        consolePrintf("Safeguard_Proper_Version: ERROR %d\n", 1);
        return;
    }
    if (!nad_pfad(pfad, "%s/NADS", dram)) {
        consolePrintf("Safeguard_Proper_Version: ERROR %d\n", 2);
        return;
    }
    if (stat(pfad, &st) == 0 && S_ISDIR(st.st_mode))
        return; /* converted before, or made by the annex editor */
    if (mkdir(pfad, 0777) != 0) {
        consolePrintf("Safeguard_Proper_Version: ERROR %d\n", 2);
        return;
    }
    if (stat(pfad, &st) != 0 || !S_ISDIR(st.st_mode)) {
        consolePrintf("Safeguard_Proper_Version: ERROR %d\n", 3);
        return;
    }
    if (!nad_pfad(pfad, "%s/NADs-EC2.DEF", dram))
        return;
    FILE *f = DateiLesenOeffnen(pfad);
    if (f == NULL)
        return;

    int k = 1;
    while (fgets(zeile, sizeof zeile, f) != NULL) {
        if (strncmp(zeile, "#NAD", 4) != 0)
            continue;
        int symbol = 0;
        /* Every entry starts from the defaults, so a block an entry lacks
        ** never takes the previous entry's values. */
        NAD_Vorgabe_Satz(&MYNAD, 0);
        DateiFscanf(f, " %d", &symbol);
        Get_ZEZE_String(f, name);
        Read_NAD_EC2_Params(f, &MYNAD.ec2);
        Read_NAD_EC3_Params(f, &MYNAD.ec3, 0);
        Read_NAD_EC5_Params(f, &MYNAD.ec5, 0);
        Read_NAD_EC0_Params(f, &MYNAD.ec0, 0);
        MYNAD.symbol = symbol;
        MYNAD.germanflag = 0;
        NAD_Name_Kuerzen(MYNAD.name, name);
        if (nad_user_pfad(pfad, k))
            nad_datei_ersetzen(pfad, &MYNAD);
        k++;
    }
    fclose(f);
}
