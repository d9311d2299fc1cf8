/* nad_ec1.cpp -- the EN 1991 block: load tables built from the definition
** file and filled from the values entries of an annex.
**
** Lines are read whole: the part of a line beyond the buffer is dropped, so a
** long line never turns into a second line that could look like a keyword.
*/
#include "nad_ec1.h"

#include <string.h>

#include "datei_ersetzen.h"
#include "nad_anhang.h"
#include "nad_intern.h"
#include "nad_norm.h"
#include "projekt.h"
#include "rivivizave.h"
#include "zamalloc.h"
#include "zamconsole.h"

#define EC1_DEF_ZEILE 200    /* definition file: 198 characters, line end */
#define EC1_VAL_ZEILE 300    /* values files: 298 characters, line end */
#define EC1_NAME_BUF NAD_NAME_LESEN   /* a name line is read through this */
#define EC1_PFAD 1024

static const char EC1_DEF_DATEI[] = "NAD/VOKA-Tabs.def";
static const char EC1_SYS_DATEI[] = "NAD/VOKA-Tabs.val";
static const char EC1_USER_DATEI[] = "VOKA-NADs.def";
static const char EC1_STANDARD[] = "EC-Standardparameter";

/* ==================== Helpers ==================== */

/* Reads one line into buf (size bytes) without its line end ("\n" or
** "\r\n"); the rest of a longer line is read and dropped. Returns 1 when a
** line was read, 0 at the end of the file. */
static int ec1_zeile(FILE *f, char *buf, int size)
{
    if (fgets(buf, size, f) == NULL)
        return 0;
    size_t n = strlen(buf);
    if (n > 0 && buf[n - 1] == '\n') {
        buf[--n] = '\0';
    } else {
        int c;
        while ((c = getc(f)) != EOF && c != '\n') {
        }
    }
    if (n > 0 && buf[n - 1] == '\r')
        buf[--n] = '\0';
    return 1;
}

/* The name as the values entries compare it: cut to the longest annex
** name, without trailing blanks. ziel holds NAD_NAME_MAX + 1 bytes. */
static void ec1_name(char *ziel, const char *name)
{
    NAD_Name_Kuerzen(ziel, name);
    size_t n = strlen(ziel);
    while (n > 0 && (ziel[n - 1] == ' ' || ziel[n - 1] == '\t'))
        ziel[--n] = '\0';
}

static void ec1_tab_frei(NAD_EC1_TAB **pt)
{
    NAD_EC1_TAB *t = *pt;
    if (t == NULL)
        return;
    FREEN_(&t->title1);
    FREEN_(&t->title2);
    FREEN_(&t->text);
    FREEN_(&t->name);
    FREEN_(&t->values);
    FREEN_(pt);
}

/* The file folder/name; 0 when the folder is not set or the path is too long. */
static int ec1_pfad(char *pfad, const char *umgebung, const char *name)
{
    const char *ordner = ZAMGetEnv(umgebung);
    if (ordner == NULL)
        return 0;
    return ZAMJoinPath(pfad, EC1_PFAD, ordner, name) != NULL;
}

static int ec1_gleiche_form(const NAD_EC1_TAB *a, const NAD_EC1_TAB *b)
{
    return a->nrow == b->nrow && a->ncol == b->ncol;
}

/* ==================== Building and freeing ==================== */

/* Reads the definition of one table after its "#TAB" line into t. Returns 1
** when complete, 0 when a line or number could not be read or the size is
** out of range. */
static int ec1_tab_lesen(FILE *f, NAD_EC1_TAB *t)
{
    char zeile[EC1_DEF_ZEILE];
    char name[EC1_NAME_BUF];
    int nrow, ncol;

    if (!ec1_zeile(f, zeile, sizeof zeile))
        return 0;
    t->title1 = NadKopie(zeile);
    if (!ec1_zeile(f, zeile, sizeof zeile))
        return 0;
    t->title2 = NadKopie(zeile);
    for (int i = 0; i < 8; i++) {
        if (!NadLiesInt(f, &t->layout[i]))
            return 0;
    }
    if (!NadLiesInt(f, &ncol) || !NadLiesInt(f, &nrow) || DateiFscanf(f, "%99s", name) != 1)
        return 0;
    t->name = NadKopie(name);
    /* Both counts size the value array: a count out of range is as unusable
    ** as one that cannot be read. */
    if (ncol < 1 || ncol > NAD_EC1_MAXDIM || nrow < 1 || nrow > NAD_EC1_MAXDIM)
        return 0;
    t->ncol = ncol;
    t->nrow = nrow;
    t->layout[4] -= t->layout[0];
    t->layout[5] -= t->layout[1];
    size_t n = (size_t)nrow * (size_t)ncol;
    t->values = (double *)ReallocCheck_(NULL, n * sizeof(double));
    for (size_t i = 0; i < n; i++)
        t->values[i] = 0.0;
    return 1;
}

int Build_NAD_EC1_Empty_Tabs(NAD_EC1_PARAMS *p)
{
    char pfad[EC1_PFAD];
    char zeile[EC1_DEF_ZEILE];
    FILE *f;
    int n = 0;

    if (p == NULL || !ec1_pfad(pfad, "DATA", EC1_DEF_DATEI))
        return 0;
    if ((f = DateiLesenOeffnen(pfad)) == NULL)
        return 0;
    Free_NAD_EC1_Tabs(p);
    for (int i = 0; i < NAD_EC1_NTAB99; i++)
        p->tab99[i] = 0;

    while (ec1_zeile(f, zeile, sizeof zeile)) {
        int k;
        if (strncmp(zeile, "#TAB", 4) != 0 || sscanf(zeile + 4, "%d", &k) != 1 || k < 1 ||
            k > NAD_EC1_NTAB)
            continue;
        /* A second definition of the same table replaces the first. */
        ec1_tab_frei(&p->tab[k - 1]);
        NAD_EC1_TAB *t = (NAD_EC1_TAB *)ReallocCheck_(NULL, sizeof(NAD_EC1_TAB));
        memset(t, 0, sizeof *t);
        p->tab[k - 1] = t;
        if (!ec1_tab_lesen(f, t))
            break;
        n++;
    }
    fclose(f);
    return n;
}

void Free_NAD_EC1_Tabs(NAD_EC1_PARAMS *p)
{
    if (p == NULL)
        return;
    for (int k = 0; k < NAD_EC1_NTAB; k++)
        ec1_tab_frei(&p->tab[k]);
}

/* ==================== Reading ==================== */

void Set_Default_NAD_EC1_Params(NAD_EC1_PARAMS *p)
{
    if (p == NULL)
        return;
    p->data1 = 2;
    p->data2 = 2;
    for (int i = 0; i < NAD_EC1_NTAB99; i++)
        p->tab99[i] = 0;
    /* Tables of the annex loaded before must not show through where the
    ** standard entry has none. */
    for (int k = 0; k < NAD_EC1_NTAB; k++) {
        if (p->tab[k] != NULL) {
            FREEN_(&p->tab[k]->text);
            p->tab[k]->filled = 0;
        }
    }
    Read_NAD_EC1_Params(0, EC1_STANDARD, p);
}

void Read_NAD_EC1_Params(int user, const char *annexname, NAD_EC1_PARAMS *p)
{
    char pfad[EC1_PFAD];
    if (annexname == NULL || p == NULL)
        return;
    if (user ? ec1_pfad(pfad, "DRAM", EC1_USER_DATEI) : ec1_pfad(pfad, "DATA", EC1_SYS_DATEI))
        Load_EC1_Data_From_File(pfad, annexname, p);
}

void Load_EC1_Data_From_File(const char *path, const char *annexname, NAD_EC1_PARAMS *p)
{
    char gesucht[NAD_NAME_MAX + 1];
    char zeile[EC1_VAL_ZEILE];
    char name[EC1_NAME_BUF];
    FILE *f;

    if (path == NULL || annexname == NULL || (f = DateiLesenOeffnen(path)) == NULL)
        return;
    ec1_name(gesucht, annexname);
    if (IODUMP)
        consolePrintf(" EC1: searching %s\n", gesucht);
    while (ec1_zeile(f, zeile, sizeof zeile)) {
        if (strncmp(zeile, "#NAD", 4) != 0 || !ec1_zeile(f, name, sizeof name))
            continue;
        char eintrag[NAD_NAME_MAX + 1];
        ec1_name(eintrag, name);
        /* The whole name must match: "Test" must not take the tables of a
        ** later entry "Test2". */
        if (strcmp(eintrag, gesucht) != 0)
            continue;
        if (p != NULL)
            NadLiesInt(f, &p->nation);
        Read_NAD_EC1_Data(f, p);
    }
    fclose(f);
}

/* The values of table t from f, across line ends. */
static void ec1_werte_lesen(FILE *f, NAD_EC1_TAB *t)
{
    size_t n = (size_t)t->nrow * (size_t)t->ncol;
    for (size_t i = 0; i < n; i++)
        NadLiesDouble(f, &t->values[i]);
}

void Read_NAD_EC1_Data(FILE *f, NAD_EC1_PARAMS *p)
{
    char zeile[EC1_VAL_ZEILE];
    if (f == NULL)
        return;
    if (IODUMP && p != NULL)
        consolePrintf(" EC1: reading ... ");
    for (;;) {
        long pos = ftell(f);
        if (!ec1_zeile(f, zeile, sizeof zeile))
            break;
        if (strncmp(zeile, "#NAD", 4) == 0) {
            /* The next entry belongs to the search. */
            fseek(f, pos, SEEK_SET);
            break;
        }
        if (p == NULL)
            continue;
        int k;
        if (strncmp(zeile, "~TAB", 4) == 0 && sscanf(zeile + 4, "%d", &k) == 1) {
            if (k >= 1 && k <= NAD_EC1_NTAB && p->tab[k - 1] != NULL) {
                NAD_EC1_TAB *t = p->tab[k - 1];
                if (!ec1_zeile(f, zeile, sizeof zeile))
                    break;
                FREEN_(&t->text);
                t->text = NadKopie(zeile);
                ec1_werte_lesen(f, t);
                t->filled = 1;
                if (IODUMP)
                    consolePrintf("%d.", k);
            } else if (k == 99) {
                int n, m;
                if (NadLiesInt(f, &n) && NadLiesInt(f, &m)) {
                    if (n > NAD_EC1_NTAB99)
                        n = NAD_EC1_NTAB99;
                    for (int i = 0; i < n; i++)
                        NadLiesInt(f, &p->tab99[i]);
                }
                if (IODUMP)
                    consolePrintf("99");
            }
        } else if (strncmp(zeile, "~DATA", 5) == 0) {
            int eins;
            if (NadLiesInt(f, &eins) && NadLiesInt(f, &p->data1))
                NadLiesInt(f, &p->data2);
        }
    }
    if (IODUMP && p != NULL)
        consolePrintf("\n");
}

/* ==================== Writing ==================== */

/* Appends the bytes of the file path to f; 1 when all were copied or the
** file does not exist, 0 on an error. */
static int ec1_anhaengen(FILE *f, const char *path)
{
    char puffer[4096];
    size_t n;
    int ok = 1;
    FILE *alt = DateiLesenOeffnen(path);
    if (alt == NULL)
        return 1;
    while ((n = fread(puffer, 1, sizeof puffer, alt)) > 0) {
        if (fwrite(puffer, 1, n, f) != n) {
            ok = 0;
            break;
        }
    }
    if (ferror(alt))
        ok = 0;
    fclose(alt);
    return ok;
}

int Write_NAD_EC1_Params(int append, const char *annexname, const NAD_EC1_PARAMS *p)
{
    char pfad[EC1_PFAD];
    NEUE_DATEI neu;
    FILE *f;
    int ok;

    if (annexname == NULL || p == NULL || !ec1_pfad(pfad, "DRAM", EC1_USER_DATEI))
        return 0;
    if ((f = NeueDateiOeffnen(&neu, pfad)) == NULL)
        return 0;
    ok = !append || ec1_anhaengen(f, pfad);
    ok = ok && DateiFprintf(f, "#NAD\n%s\n%d\n\n", annexname, p->nation) >= 0;
    ok = ok && Write_NAD_EC1_Data(f, p);
    /* 2, in place but not confirmed on the disk, is written: the list
    ** holds the appended set. */
    return NeueDateiBeenden(&neu, ok, NULL);
}

int NAD_EC1_ResteEntfernen(void)
{
    char pfad[EC1_PFAD];
    return ec1_pfad(pfad, "DRAM", EC1_USER_DATEI) ? NeueDateiResteEntfernen(pfad) : 0;
}

int Write_NAD_EC1_Data(FILE *f, const NAD_EC1_PARAMS *p)
{
    if (f == NULL || p == NULL)
        return 0;
    if (DateiFprintf(f, "~DATA\n%d %d %d\n\n", 1, p->data1, p->data2) < 0)
        return 0;
    for (int k = 0; k < NAD_EC1_NTAB; k++) {
        const NAD_EC1_TAB *t = p->tab[k];
        if (t == NULL || !t->filled)
            continue;
        if (DateiFprintf(f, "~TAB%d\n%s\n", k + 1, t->text ? t->text : "") < 0)
            return 0;
        for (int r = 0; r < t->nrow; r++) {
            for (int c = 0; c < t->ncol; c++) {
                if (DateiFprintf(f, " %6.3f", t->values[c + r * t->ncol]) < 0)
                    return 0;
            }
            if (DateiFprintf(f, "\n") < 0)
                return 0;
        }
        if (DateiFprintf(f, "\n") < 0)
            return 0;
    }
    if (DateiFprintf(f, "~TAB99\n %d 0", NAD_EC1_NTAB99) < 0)
        return 0;
    for (int i = 0; i < NAD_EC1_NTAB99; i++) {
        if (DateiFprintf(f, " %d", p->tab99[i]) < 0)
            return 0;
    }
    return DateiFprintf(f, "\n\n") >= 0;
}

/* ==================== Nation flag, compare, copy ==================== */

void Set_NationFlag_EC1(NAD_EC1_PARAMS *p, int german)
{
    if (p == NULL)
        return;
    p->nation = german ? 2 : 1;
    /* Tables 8 and 9 are alternatives: the German annex uses table 8. */
    NAD_EC1_TAB *t = p->tab[german ? 8 : 7];
    if (t != NULL) {
        FREEN_(&t->text);
        t->filled = 0;
    }
}

int Compare_NAD_EC1_Params(const NAD_EC1_PARAMS *a, const NAD_EC1_PARAMS *b)
{
    if (a == NULL || b == NULL)
        return 1;
    for (int k = 0; k < NAD_EC1_NTAB; k++) {
        const NAD_EC1_TAB *ta = a->tab[k], *tb = b->tab[k];
        if (ta == NULL || tb == NULL)
            continue;
        if (!ec1_gleiche_form(ta, tb) || (ta->filled != 0) != (tb->filled != 0))
            return 1;
        if (ta->filled && NadVerschiedenN(ta->values, tb->values, ta->nrow * ta->ncol))
            return 1;
    }
    for (int i = 0; i < NAD_EC1_NTAB99; i++) {
        if (a->tab99[i] != b->tab99[i])
            return 1;
    }
    return a->data1 != b->data1 || a->data2 != b->data2;
}

void Copy_NAD_EC1_Params(NAD_EC1_PARAMS *ziel, const NAD_EC1_PARAMS *quelle)
{
    if (ziel == NULL || quelle == NULL)
        return;
    for (int k = 0; k < NAD_EC1_NTAB; k++) {
        NAD_EC1_TAB *tz = ziel->tab[k];
        const NAD_EC1_TAB *tq = quelle->tab[k];
        if (tz == NULL)
            continue;
        if (tq != NULL && tq->filled && ec1_gleiche_form(tz, tq)) {
            FREEN_(&tz->text);
            tz->text = NadKopie(NAD_EC1_KOPIE_TEXT);
            size_t n = (size_t)tz->nrow * (size_t)tz->ncol;
            if (n > 0)
                memcpy(tz->values, tq->values, n * sizeof(double));
            tz->filled = 1;
        } else {
            tz->filled = 0;
        }
    }
    for (int i = 0; i < NAD_EC1_NTAB99; i++)
        ziel->tab99[i] = quelle->tab99[i];
    ziel->data1 = quelle->data1;
    ziel->data2 = quelle->data2;
}

int Check_NAD_EC1_Params(void) { return 0; }
