/* rivivizave_objekt.cpp -- data paths of the host's current object.
**
** Without a host the private data path comes from the environment variable
** DATA, the folder in which the host keeps the object's own files.
*/
#include "rivivizave.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#define PFAD_BUF (ZAM_HOST_PFAD_MAX + 1)

static char s_privatPfad[PFAD_BUF] = "";
static int s_privatGesetzt = 0;       /* 0: still to be taken from DATA */
static char s_datenPfad[PFAD_BUF] = "";

void RIVIVIZAVE_Objekt_Reset_State(void)
{
    s_privatPfad[0] = '\0';
    s_privatGesetzt = 0;
    s_datenPfad[0] = '\0';
}

/* Copies path into ziel when it fits; 1 when copied, else 0 and ziel unchanged. */
static int pfadKopieren(char *ziel, const char *path)
{
    if (path == nullptr)
        path = "";
    size_t n = strlen(path);
    if (n > ZAM_HOST_PFAD_MAX)
        return 0;
    memcpy(ziel, path, n + 1);
    return 1;
}

char *CurOb_Privat_Datapath(void)
{
    if (!s_privatGesetzt) {
        s_privatGesetzt = 1;
        s_privatPfad[0] = '\0';
        const char *daten = ZAMGetEnv("DATA");
        size_t n = daten ? strlen(daten) : 0;
        /* A folder name ends with '/', so that a file name can follow it; a
        ** path that does not fit stays unknown. */
        if (n > 0) {
            int m = snprintf(s_privatPfad, sizeof s_privatPfad, "%s%s", daten, daten[n - 1] == '/' ? "" : "/");
            if (m < 0 || (size_t)m >= sizeof s_privatPfad)
                s_privatPfad[0] = '\0';
        }
    }
    return s_privatPfad;
}

int Set_CurOb_Privat_Datapath(const char *path)
{
    if (!pfadKopieren(s_privatPfad, path))
        return 0;
    s_privatGesetzt = 1;
    return 1;
}

int Set_ZAM_Data_Path(const char *path)
{
    return pfadKopieren(s_datenPfad, path);
}

char *ZAM_Data_Path(void)
{
    return s_datenPfad;
}

int CurOb_Object_Id(void)
{
    const char *wert = ZAMGetEnv("ZAM_CUROB_OBJECT_ID");
    return wert ? atoi(wert) : 0;
}

char *CurOb_Filername(void) { return ZAMGetEnv("ZAM_CUROB_FILERNAME"); }
char *CurOb_Suffixname(void) { return ZAMGetEnv("ZAM_CUROB_SUFFIXNAME"); }
char *CurOb_Programname(void) { return ZAMGetEnv("ZAM_CUROB_PROGRAMNAME"); }
char *CurOb_Programstring(void) { return ZAMGetEnv("ZAM_CUROB_PROGRAMSTRING"); }
char *CurOb_Versionstring(void) { return ZAMGetEnv("ZAM_CUROB_VERSIONSTRING"); }
