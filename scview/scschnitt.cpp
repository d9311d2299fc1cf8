/* scschnitt.cpp -- import of internal forces from the internal-force
** selection tool's result file "Quarnix.res".
**
** Everything the file says about sizes is checked before it is used: the
** line and value counts must be positive, their product may not exceed what
** the file can hold, and every allocation is checked. A failed import
** returns 0 and the accessors hand out nothing of it.
*/
#include "scschnitt.h"

#include "rivivizave.h"
#include "sctext.h"
#include "scview_intern.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

/* One imported line. */
struct BEAMCUTRESULT_VALUE {
    // Lines are allocated zeroed with calloc, so every pointer below stays null until its read
    // succeeds; that lets Free_BeamCutResultValues free a line that was only partly read.
    int bemessungssituation;
    float kmod;
    float *values;          /* M values */
    char *name;             /* null when empty */
    char *comment;          /* null when empty */
    char *objectName;       /* null unless the info block gives it */
    char *objectUserName;
    char *matString;
    char *nachweisName;
    char *resultTitle;
};

// Array of BEAMCUTRESULT_N lines, each with BEAMCUTRESULT_M floats; null when no import is held.
static struct BEAMCUTRESULT_VALUE *BEAMCUTRESULT_VALUE = nullptr;
static int BEAMCUTRESULT_N = 0;
static int BEAMCUTRESULT_M = 0;
// Set only once every line was read; the accessors check it, so a partly read import shows nothing
// even while its memory is still held.
static int BEAMCUTRESULT_OK = 0;
ZAMObjectSelection *BEAMCUTRESULT_OBJECT = nullptr;
// A local copy, so the pointer stays valid after the caller's or the selection tool's object goes
// away.
static ZAMObjectSelection s_objekt;     /* what BEAMCUTRESULT_OBJECT points to */
static int N_CUTOBJCTS = 0;
static ZAMExportObject *CUTOBJECT[BEAMCUT_MAX_CUTS];
static int NCUT_EXTR[BEAMCUT_MAX_CUTS];

#define QUARNIX_PROGRAMM "Quarnix.exe"
#define QUARNIX_TITEL    "ZAM - Schnittgr\xF6\xDF" "enauswahl"   /* Latin-1 */
#define QUARNIX_ERGEBNIS "Quarnix.res"
#define ARCHIV_DATEI     "AAAA.EX2"
#define PFAD_MAX 1024

/* ==================== Freeing ==================== */

static void freeCuts(void)
{
    // N_CUTOBJCTS counts only the export objects that were actually read, so a multi-cut read that
    // stopped midway frees exactly those.
    for (int i = 0; i < N_CUTOBJCTS && i < BEAMCUT_MAX_CUTS; i++) {
        Free_ZAMExportObject(CUTOBJECT[i]);
        CUTOBJECT[i] = nullptr;
        NCUT_EXTR[i] = 0;
    }
    N_CUTOBJCTS = 0;
}

void Free_BeamCutResultValues(void)
{
    if (BEAMCUTRESULT_VALUE) {
        // This runs over BEAMCUTRESULT_N even when the read stopped early; the lines not reached
        // hold null pointers from calloc.
        for (int i = 0; i < BEAMCUTRESULT_N; i++) {
            struct BEAMCUTRESULT_VALUE *z = &BEAMCUTRESULT_VALUE[i];
            free(z->values);
            free(z->name);
            free(z->comment);
            free(z->objectName);
            free(z->objectUserName);
            free(z->matString);
            free(z->nachweisName);
            free(z->resultTitle);
        }
        free(BEAMCUTRESULT_VALUE);
    }
    // N and M are left as they are; Destroy_BeamCutResults resets them, and the accessors already
    // refuse a null array.
    BEAMCUTRESULT_VALUE = nullptr;
}

void Destroy_BeamCutResults(void)
{
    Free_BeamCutResultValues();
    freeCuts();
    BEAMCUTRESULT_N = 0;
    BEAMCUTRESULT_M = 0;
    // Clearing OK last makes every accessor return 0 or null until a new read succeeds.
    BEAMCUTRESULT_OK = 0;
}

void SCSCHNITT_Reset_State(void)
{
    Destroy_BeamCutResults();
    BEAMCUTRESULT_OBJECT = nullptr;
    // The cleared copy keeps nothing of the previous object once BEAMCUTRESULT_OBJECT is null.
    memset(&s_objekt, 0, sizeof s_objekt);
}

/* ==================== Reading ==================== */

/* A quoted text as a new string (null for the empty text) into *ziel; a
** text longer than 255 characters is cut. 1 when read, 0 when the quote is
** missing or memory runs out. */
static int liesText(FILE *f, char **ziel)
{
    char puffer[256];
    int n = SCVIEW_ReadSpecialText(f, puffer);
    if (n < 0)
        return 0;
    // An empty text leaves *ziel unchanged, which is null for the zeroed lines, so the accessors
    // return null, not "".
    if (n == 0)
        return 1;
    *ziel = strdup(puffer);
    return *ziel != nullptr;
}

/* Bytes from the current position to the end of the file. */
static long restBytes(FILE *f)
{
    struct stat st;
    long pos = ftell(f);
    // A failed ftell or fstat, or a position past the end, gives 0, so bereiteZeilen then refuses
    // any non-empty size.
    if (pos < 0 || fstat(fileno(f), &st) != 0 || st.st_size < pos)
        return 0;
    return (long)(st.st_size - pos);
}

/* Allocates N empty lines of M values each after checking that the file can
** hold them (every value takes at least two bytes); 1 when done. */
static int bereiteZeilen(FILE *f, int n, int m)
{
    if (n <= 0 || m <= 0)
        return 0;
    // The product is taken in size_t so that two large ints cannot overflow; for example n = 1000
    // and m = 6 need at least 12000 bytes left in the file.
    if ((size_t)n * (size_t)m > (size_t)restBytes(f) / 2)
        return 0;
    BEAMCUTRESULT_VALUE = static_cast<struct BEAMCUTRESULT_VALUE *>(calloc((size_t)n, sizeof *BEAMCUTRESULT_VALUE));
    if (!BEAMCUTRESULT_VALUE)
        return 0;
    // N and M are set only after the allocation succeeds, so the free loop never walks past the
    // array.
    BEAMCUTRESULT_N = n;
    BEAMCUTRESULT_M = m;
    return 1;
}

/* Reads the N lines; 1 when all were read. */
static int liesZeilen(FILE *f)
{
    const int m = BEAMCUTRESULT_M;
    for (int i = 0; i < BEAMCUTRESULT_N; i++) {
        struct BEAMCUTRESULT_VALUE *z = &BEAMCUTRESULT_VALUE[i];
        z->values = static_cast<float *>(malloc((size_t)m * sizeof(float)));
        if (!z->values)
            return 0;
        for (int j = 0; j < m; j++)
            if (fscanf(f, "%f", &z->values[j]) != 1)
                return 0;
        // After the M values each line gives its design situation as an integer and kmod as a
        // float, then two quoted texts: name and comment.
        if (fscanf(f, "%d %f", &z->bemessungssituation, &z->kmod) != 2)
            return 0;
        if (!liesText(f, &z->name) || !liesText(f, &z->comment))
            return 0;
    }
    return 1;
}

/* The optional info block, read as far as it goes. */
static void liesInfo(FILE *f)
{
    int anzahl;
    // Only the leading count is checked: it must equal N, or no info texts are read and they all
    // stay null.
    if (fscanf(f, "%d Info", &anzahl) != 1 || anzahl != BEAMCUTRESULT_N)
        return;
    for (int i = 0; i < BEAMCUTRESULT_N; i++) {
        struct BEAMCUTRESULT_VALUE *z = &BEAMCUTRESULT_VALUE[i];
        if (!liesText(f, &z->objectName) || !liesText(f, &z->objectUserName) || !liesText(f, &z->matString)
            || !liesText(f, &z->nachweisName) || !liesText(f, &z->resultTitle))
            return;
    }
}

static void liesEinSchnitt(FILE *f)
{
    int version, n, m;
    // The version is read and not used further; the header must give it before the line count n
    // and the value count m.
    if (fscanf(f, " V:%d", &version) != 1 || fscanf(f, "%d %d", &n, &m) != 2)
        return;
    if (!bereiteZeilen(f, n, m) || !liesZeilen(f))
        return;
    // OK is set before the info block, so a broken or missing info block still leaves the lines
    // usable.
    BEAMCUTRESULT_OK = 1;
    liesInfo(f);
}

static void liesMehrereSchnitte(FILE *f, int n)
{
    // INT_MIN marks that Spool_to_Keyword gave no count; the count is then read from the stream as
    // the next integer.
    int anzahl = INT_MIN;
    if (!Spool_to_Keyword("MULTICUT", f, &anzahl))
        return;
    if (anzahl == INT_MIN && fscanf(f, "%d", &anzahl) != 1)
        return;
    if (anzahl != n)
        return;
    int summe = 0;
    if (n > 0) {
        for (int i = 0; i < n; i++) {
            CUTOBJECT[i] = Read_ZAMExportObject(f);
            if (!CUTOBJECT[i])
                return;
            // Raised after each object, so freeCuts releases the objects read so far if a later
            // one fails.
            N_CUTOBJCTS = i + 1;
        }
        if (!Spool_to_Keyword("RESULTS", f, nullptr))
            return;
        for (int i = 0; i < n; i++) {
            // Each count must be non-negative and must fit into the running sum; for example 2, 3
            // and 4 lines give summe = 9.
            if (fscanf(f, "%d", &NCUT_EXTR[i]) != 1 || NCUT_EXTR[i] < 0 || NCUT_EXTR[i] > INT_MAX - summe)
                return;
            summe += NCUT_EXTR[i];
        }
    } else if (!Spool_to_Keyword("RESULTS", f, nullptr)) {
        return;
    }
    BEAMCUTRESULT_N = 0;
    // Each cut contributes six values per line; three cuts give M = 18, so callers of
    // Get_BeamCutResultValues need room for 18 floats.
    BEAMCUTRESULT_M = 6 * (n > 0 ? n : 0);
    // With n = 0 or a sum of 0 no lines are read and OK stays 0, so the read returns 0.
    if (BEAMCUTRESULT_M > 0 && summe > 0) {
        if (!bereiteZeilen(f, summe, BEAMCUTRESULT_M) || !liesZeilen(f))
            return;
        BEAMCUTRESULT_OK = 1;
    }
}

/* ==================== Import ==================== */

int BeamCutImportEnabled(void)
{
    char programm[PFAD_MAX];
    return ZAMToolProgramPath(QUARNIX_PROGRAMM, programm, sizeof programm) && access(programm, F_OK) == 0;
}

/* The object of this import: the given one, the previous one when the user
** keeps it, else one picked in the object selection. Null when none. */
static ZAMObjectSelection *waehleObjekt(const ZAMObjectSelection *object)
{
    if (object) {
        // Copying only for a different pointer avoids copying the copy onto itself when the
        // previous object is passed back in.
        if (object != &s_objekt)
            s_objekt = *object;
        BEAMCUTRESULT_OBJECT = &s_objekt;
        return BEAMCUTRESULT_OBJECT;
    }
    if (BEAMCUTRESULT_OBJECT) {
        char zeile[64];
        // The buffer holds 64 bytes; a longer text1 is cut by snprintf.
        snprintf(zeile, sizeof zeile, "(%s)", BEAMCUTRESULT_OBJECT->text1);
        Init_Message();
        Fill_Message("Gleiches Bauteil");
        Fill_Message(zeile);
        Fill_Message("wie zuvor?");
        // When the user declines, the object selection below runs instead.
        if (Answer_is_Yes(1))
            return BEAMCUTRESULT_OBJECT;
    }
    ZAMObjectSelection *neu = Spawn_ZAM_Object_Selection(3);
    if (!neu)
        return nullptr;
    s_objekt = *neu;
    BEAMCUTRESULT_OBJECT = &s_objekt;
    return BEAMCUTRESULT_OBJECT;
}

static int importiere(const ZAMObjectSelection *object, int p1, int p2, int p3, int p4, int mehrere, int n,
                      const char *const *names)
{
    // Any earlier import is dropped first, so a failure at any later step leaves no result behind.
    Destroy_BeamCutResults();
    if (mehrere && n > BEAMCUT_MAX_CUTS) {
        printf("Import_BeamCutMultiResults0: n=%d ? to much :-(\n", n);
        return 0;
    }
    const char *temp = ZAMGetEnv("TEMP");
    // The temporary folder holds the extracted data file and the tool's result file; without TEMP
    // nothing is imported.
    if (!temp || !*temp)
        return 0;
    char tempOrdner[PFAD_MAX];
    snprintf(tempOrdner, sizeof tempOrdner, "%s", temp);

    ZAMObjectSelection *o = waehleObjekt(object);
    if (!o)
        return 0;

    /* The object's data file, extracted from its archive when it lies in one. */
    char daten[PFAD_MAX];
    int entpackt = 0;
    // An archived object is extracted to the temporary folder and removed again once the tool has
    // ended; otherwise the file next to text4, with .EX2 appended, is passed to the tool.
    if (o->archiviert) {
        int r = snprintf(daten, sizeof daten, "%s/%s", tempOrdner, ARCHIV_DATEI);
        if (r < 0 || r >= (int)sizeof daten || GetFile_from_ExArchiv(o->archiv, ARCHIV_DATEI, tempOrdner) != 0)
            return 0;
        entpackt = 1;
    } else {
        int r = snprintf(daten, sizeof daten, "%s.EX2", o->text4);
        if (r < 0 || r >= (int)sizeof daten)
            return 0;
    }

    char ergebnis[PFAD_MAX];
    int r = snprintf(ergebnis, sizeof ergebnis, "%s/%s", tempOrdner, QUARNIX_ERGEBNIS);
    if (r < 0 || r >= (int)sizeof ergebnis) {
        if (entpackt)
            remove(daten);
        return 0;
    }

    char programm[PFAD_MAX];
    int bereit = 0;
    // When the tool's window is already open, only the message is shown, bereit stays 0 and the
    // import returns 0.
    if (FindZAMWindow(QUARNIX_TITEL, 26)) {
        Init_Message();
        Fill_Message("Das ZAM-Werkzeug zur Auswahl von Schnittgr\x94\xE1" "en-");
        Fill_Message("s\x84tzen ist bereits aktiv. Bitte schlie\xE1" "en Sie");
        Fill_Message("das Fenster und versuchen es erneut.");
        Draw_Message();
    } else if (ZAMToolProgramPath(QUARNIX_PROGRAMM, programm, sizeof programm)) {
        // Argument vector: program, data file, p1 to p4, for a multi-cut with n > 0 also n and the
        // n names, then null; at most 2 + 5 + 10 + 1 = 18 entries.
        char werte[5 + BEAMCUT_MAX_CUTS][16];
        const int pw[5] = {p1, p2, p3, p4, n};
        char *argv[8 + BEAMCUT_MAX_CUTS];
        int a = 0;
        argv[a++] = programm;
        argv[a++] = daten;
        for (int i = 0; i < (mehrere && n != 0 ? 5 : 4); i++) {
            snprintf(werte[i], sizeof werte[i], "%d", pw[i]);
            argv[a++] = werte[i];
        }
        for (int i = 0; mehrere && i < n; i++)
            argv[a++] = const_cast<char *>(names && names[i] ? names[i] : "");
        argv[a] = nullptr;
        // Pending stream output is flushed before the tool starts.
        _flushall();
        /* A result left by an earlier run must not pass for this one: a tool
        ** closed without a choice writes none, and nothing is imported. */
        remove(ergebnis);
        if (ZAMSpawnv(1, programm, argv) >= 0) {
            ZAMToolWaitBox(QUARNIX_TITEL, 26, "Bitte w\x84hlen Sie Schnittgr\x94\xE1" "en aus", -110);
            // The result file is read only when the spawn succeeded and the wait box returned.
            bereit = 1;
        }
    }
    if (entpackt)
        remove(daten);
    if (!bereit)
        return 0;

    FILE *f = fopen(ergebnis, "rb");
    if (!f)
        return 0;
    // The file is read in the same mode and with the same cut count the tool was started with.
    const int nZeilen = Read_BeamCutResults(f, mehrere, n);
    fclose(f);
    return nZeilen;
}

int Read_BeamCutResults(FILE *f, int mehrere, int n)
{
    Destroy_BeamCutResults();
    // Read_BeamCutResults can be called alone, so the cut count is checked again here, not only in
    // importiere.
    if (!f || (mehrere && (n < 0 || n > BEAMCUT_MAX_CUTS)))
        return 0;
    if (mehrere)
        liesMehrereSchnitte(f, n);
    else
        liesEinSchnitt(f);
    return BEAMCUTRESULT_OK ? BEAMCUTRESULT_N : 0;
}

int Import_BeamCutResults0(const ZAMObjectSelection *object, int p1, int p2, int p3, int p4)
{
    return importiere(object, p1, p2, p3, p4, 0, 0, nullptr);
}

int Import_BeamCutResults(int p1, int p2, int p3, int p4)
{
    return Import_BeamCutResults0(nullptr, p1, p2, p3, p4);
}

int Import_BeamCutMultiResults0(const ZAMObjectSelection *object, int p1, int p2, int p3, int p4, int n,
                                const char *const *names)
{
    return importiere(object, p1, p2, p3, p4, 1, n, names);
}

int Import_BeamCutMultiResults(int p1, int p2, int p3, int p4, int n, const char *const *names)
{
    return Import_BeamCutMultiResults0(nullptr, p1, p2, p3, p4, n, names);
}

/* ==================== Accessors ==================== */

static const struct BEAMCUTRESULT_VALUE *zeile(int line)
{
    // Every accessor goes through this guard, so an out-of-range line or an import that failed
    // gives 0 or null.
    if (!BEAMCUTRESULT_OK || !BEAMCUTRESULT_VALUE || line < 0 || line >= BEAMCUTRESULT_N)
        return nullptr;
    return &BEAMCUTRESULT_VALUE[line];
}

int Get_BeamCutResultValues(int line, float *out)
{
    const struct BEAMCUTRESULT_VALUE *z = zeile(line);
    if (!z || !out)
        return 0;
    // Copies exactly M floats; out must have room for M, which is 6 * n for a multi-cut import.
    memcpy(out, z->values, (size_t)BEAMCUTRESULT_M * sizeof(float));
    return 1;
}

int Get_BeamCutResultBemessungssituation(int line)
{
    const struct BEAMCUTRESULT_VALUE *z = zeile(line);
    return z ? z->bemessungssituation : 0;
}

float Get_BeamCutResultKmod(int line)
{
    const struct BEAMCUTRESULT_VALUE *z = zeile(line);
    return z ? z->kmod : 0.0f;
}

const char *Get_BeamCutResultName(int line)
{
    const struct BEAMCUTRESULT_VALUE *z = zeile(line);
    return z ? z->name : nullptr;
}

const char *Get_BeamCutResultComment(int line)
{
    const struct BEAMCUTRESULT_VALUE *z = zeile(line);
    return z ? z->comment : nullptr;
}

const char *Get_BeamCutResultObjectName(int line)
{
    const struct BEAMCUTRESULT_VALUE *z = zeile(line);
    return z ? z->objectName : nullptr;
}

const char *Get_BeamCutResultObjectUserName(int line)
{
    const struct BEAMCUTRESULT_VALUE *z = zeile(line);
    return z ? z->objectUserName : nullptr;
}

const char *Get_BeamCutResultObjectMatString(int line)
{
    const struct BEAMCUTRESULT_VALUE *z = zeile(line);
    return z ? z->matString : nullptr;
}

const char *Get_BeamCutResultObjectNachweisName(int line)
{
    const struct BEAMCUTRESULT_VALUE *z = zeile(line);
    return z ? z->nachweisName : nullptr;
}

const char *Get_BeamCutResultObjectResultTitle(int line)
{
    const struct BEAMCUTRESULT_VALUE *z = zeile(line);
    return z ? z->resultTitle : nullptr;
}

ZAMExportObject *Get_BeamCutObjectInfo(int cut)
{
    // Bounded by the number of objects actually read, not by n.
    if (!BEAMCUTRESULT_OK || cut < 0 || cut >= N_CUTOBJCTS)
        return nullptr;
    return CUTOBJECT[cut];
}

int Number_of_BeamCutDependResultlines(int cut)
{
    if (!BEAMCUTRESULT_OK || cut < 0 || cut >= N_CUTOBJCTS)
        return 0;
    return NCUT_EXTR[cut];
}
