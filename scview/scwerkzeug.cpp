/* scwerkzeug.cpp -- starting the host's tools, their wait box, the result
** file of the object selection, 7-Zip extraction and the bitmap message.
*/
#include "scwerkzeug.h"

#include "rivivizave.h"
#include "sctext.h"
#include "scview_intern.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

// The one record Spawn_ZAM_Object_Selection fills in place and hands out, so each new selection
// overwrites what an earlier caller's pointer shows.
ZAMObjectSelection CURRENT_EXPORT_OBJECT;
// Takes ZAMSpawnv's return unchecked, so a failed start leaves a negative value, which Run_Lumivex
// treats the same as no viewer.
int LUMIVEX_WIN_ID = -1;

#define VELMORA_PROGRAMM "Velmora.exe"
#define VELMORA_TITEL    "ZAM - Bauteilauswahl"
#define VELMORA_ERGEBNIS "Velmora.tmp"
#define KESTRIX_PROGRAMM "Kestrix.exe"
#define KESTRIX_TITEL    "ZAM - Planbearbeitung"
#define LUMIVEX_PROGRAMM "LUMIVEX.EXE"
#define ARCHIVER         "7za"
#define ARCHIV_PROTOKOLL "7zprot.txt"

#define PFAD_MAX 1024

// After this, every text of the record is empty and the next Run_Lumivex starts a new viewer
// instead of looking for an old one.
void SCWERKZEUG_Reset_State(void)
{
    memset(&CURRENT_EXPORT_OBJECT, 0, sizeof CURRENT_EXPORT_OBJECT);
    LUMIVEX_WIN_ID = -1;
}

/* folder/file into path; 0 when folder is null or the path does not fit. */
static int verbinde(const char *folder, const char *file, char *path, int size)
{
    // Rejecting an empty folder also keeps folder[n - 1] below from reading before the string when
    // n is 0.
    if (!folder || !*folder || !file || !path || size <= 0)
        return 0;
    size_t n = strlen(folder);
    // A slash is added only when the folder lacks one, so "/opt/zam" and "/opt/zam/" with
    // "Kestrix.exe" both give "/opt/zam/Kestrix.exe".
    const char *trenner = folder[n - 1] == '/' ? "" : "/";
    int r = snprintf(path, (size_t)size, "%s%s%s", folder, trenner, file);
    // snprintf returns the length it needed, so r >= size means the path was cut: with size 8,
    // "/a" and "Kestrix.exe" give r = 14 and a result of 0, even though path holds a partial text.
    return r > 0 && r < size;
}

int ZAMToolProgramPath(const char *file, char *path, int size)
{
    return verbinde(ZAMGetEnv("EXEC"), file, path, size);
}

/* The message that a tool is open already: the first line names it. */
static void werkzeugAktiv(const char *zeile1)
{
    Init_Message();
    Fill_Message(zeile1);
    Fill_Message("ist bereits aktiv. Bitte schlie\xE1" "en Sie");
    Fill_Message("das Fenster und versuchen es erneut.");
    Draw_Message();
}

/* ==================== Wait box ==================== */

/* The outline of the rectangle (x1, y1)-(x2, y2) in the colour ci. */
static void umriss(int ci, int x1, int y1, int x2, int y2)
{
    pxFgc(ci);
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
}

/* Square k of the wait box, filled and outlined. */
static void quadrat(int k, int fuellung, int rand, int cy)
{
    // Same placement as the outlines in ZAMToolWaitBox: 16-pixel squares every 23 pixels from 110
    // left of the centre; k = 9 spans cx+97 to cx+112, inside the box edge at cx+130.
    int x = NPIXEL_X / 2 - 110 + 23 * k;
    pxFgc(fuellung);
    pxRect(x, cy, x + 15, cy + 15);
    umriss(rand, x, cy, x + 15, cy + 15);
}

void ZAMToolWaitBox(const char *title, int length, const char *text, int tx)
{
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    const int schwarz = Nearest_RGB_Color(0, 0, 0);
    const int weiss = Nearest_RGB_Color(255, 255, 255);
    const int blau = Nearest_RGB_Color(0, 128, 255);
    const int x1 = cx - 130, y1 = cy - 30, x2 = cx + 130, y2 = cy + 30;

    // The box's own rectangle is saved here and restored at the end, so both calls must keep the
    // same corners.
    Save_Screen_Rectangle(x1, y1, x2, y2);
    pxFgc(weiss);
    pxRect(x1, y1, x2, y2);
    umriss(schwarz, x1, y1, x2, y2);
    if (text) {
        Pop_RFont(4096);
        // The text is drawn twice one pixel apart, which thickens its strokes.
        pxText(cx + tx, cy - 10, text, (int)strlen(text));
        pxText(cx + tx + 1, cy - 10, text, (int)strlen(text));
        Push_RFont();
    }
    for (int k = 0; k < 10; k++) {
        const int x = cx - 110 + 23 * k;
        umriss(blau, x, cy, x + 15, cy + 15);
    }
    pxFlsh();

    setMouseCursor(6);
    // Waits up to 30 x 100 ms = 3 s for the tool's window; if it never appears, the loop below is
    // skipped and the box closes at once.
    for (int i = 0; i < 30 && !FindZAMWindow(title, length); i++)
        ZAMSleep(100);
    int zuletzt = 0;
    // This loop has no time limit and ends only when the window is gone; each round turns the last
    // square white and fills the next, with (9 + 1) % 10 wrapping back to square 0.
    while (FindZAMWindow(title, length)) {
        const int naechstes = (zuletzt + 1) % 10;
        quadrat(zuletzt, weiss, blau, cy);
        quadrat(naechstes, blau, schwarz, cy);
        zuletzt = naechstes;
        pxFlsh();
        ZAMSleep(120);
    }
    setMouseCursor(0);
    Restore_Screen_Rectangle(x1, y1, x2, y2);
    pxFlsh();
}

/* ==================== Object selection ==================== */

/* One quoted text into field (size bytes). A text longer than the reader
** takes is skipped to its closing byte, so that the texts after it are read
** from their own places. A first character other than the opening byte is
** consumed and the field keeps its content. */
static void liesText(FILE *f, char *feld, size_t size)
{
    char puffer[256];
    if (SCVIEW_ReadSpecialText(f, puffer) < 0)
        return;
    // The 256-byte text is cut to the field, so a 40-byte field keeps at most 39 characters.
    snprintf(feld, size, "%s", puffer);
}

static void liesErgebnis(FILE *f, ZAMObjectSelection *o)
{
    // The archive path is cleared first so a result without an archive keeps no path from an
    // earlier selection; the numbers and texts keep their old values if the file ends early.
    o->archiv[0] = '\0';
    int a;
    if (fscanf(f, "%d", &a) == 1)
        o->nummer1 = a;
    if (fscanf(f, "%d", &a) == 1)
        o->nummer2 = a;
    liesText(f, o->text1, sizeof o->text1);
    liesText(f, o->text2, sizeof o->text2);
    liesText(f, o->text3, sizeof o->text3);
    liesText(f, o->text4, sizeof o->text4);
    liesText(f, o->text5, sizeof o->text5);
    liesText(f, o->text6, sizeof o->text6);
    // The file holds two numbers, six quoted texts, then an archive flag; a missing flag counts as
    // 0 and the archive text is read only for a non-zero flag.
    if (fscanf(f, "%d", &a) != 1)
        a = 0;
    o->archiviert = a;
    if (a)
        liesText(f, o->archiv, sizeof o->archiv);
}

ZAMObjectSelection *Spawn_ZAM_Object_Selection(int kind)
{
    // 20 is the full length of VELMORA_TITEL, as 21 is for KESTRIX_TITEL below.
    if (FindZAMWindow(VELMORA_TITEL, 20)) {
        werkzeugAktiv("Das ZAM-Werkzeug zur Auswahl von Bauteilen");
        return nullptr;
    }
    char programm[PFAD_MAX];
    if (!ZAMToolProgramPath(VELMORA_PROGRAMM, programm, sizeof programm))
        return nullptr;
    char art[16];
    snprintf(art, sizeof art, "%d", kind);
    char *argv[] = {programm, art, nullptr};
    // Buffered output of this program is written out before the tool starts.
    _flushall();
    if (ZAMSpawnv(1, programm, argv) < 0)
        return nullptr;
    // The result file is read only after the tool's window has closed.
    ZAMToolWaitBox(VELMORA_TITEL, 20, "Bitte w\x84hlen Sie ein Bauteil aus", -110);

    char ergebnis[PFAD_MAX];
    if (!verbinde(ZAMGetEnv("TEMP"), VELMORA_ERGEBNIS, ergebnis, sizeof ergebnis))
        return nullptr;
    FILE *f = fopen(ergebnis, "rb");
    if (!f)
        return nullptr;
    liesErgebnis(f, &CURRENT_EXPORT_OBJECT);
    fclose(f);
    // Deleting the file means a later run that writes no result returns null instead of rereading
    // this selection.
    remove(ergebnis);
    return &CURRENT_EXPORT_OBJECT;
}

/* ==================== Plan and photo viewer ==================== */

int Spawn_ZAM_Kestrix_OpenFile(const char *file, const char *option)
{
    if (FindZAMWindow(KESTRIX_TITEL, 21)) {
        werkzeugAktiv("Das ZAM-Werkzeug zur Planbearbeitung");
        return 0;
    }
    char programm[PFAD_MAX];
    if (!ZAMToolProgramPath(KESTRIX_PROGRAMM, programm, sizeof programm))
        return 0;
    // A null option ends argv after file; a null file is passed as an empty text so the option
    // keeps its place.
    char *argv[] = {programm, const_cast<char *>(file ? file : ""), const_cast<char *>(option), nullptr};
    _flushall();
    if (ZAMSpawnv(1, programm, argv) < 0)
        return 0;
    ZAMToolWaitBox(KESTRIX_TITEL, 21, "Warte auf Ende des Planerstellungsmoduls", -130);
    // 1 only says the window was shown and closed; the tool's outcome is not checked.
    return 1;
}

int Spawn_ZAM_Kestrix(const char *file)
{
    return Spawn_ZAM_Kestrix_OpenFile(file, nullptr);
}

void Run_Lumivex(const char *file)
{
    int laeuft = 0;
    // The viewer is only brought forward when CheckZAMProcess returns 1 and reports it running; in
    // every other case a new one is started.
    if (LUMIVEX_WIN_ID >= 0 && CheckZAMProcess(LUMIVEX_WIN_ID, &laeuft) == 1 && laeuft) {
        ShowZAMProcessWindow(LUMIVEX_WIN_ID, 4);
        return;
    }
    char programm[PFAD_MAX];
    if (!ZAMToolProgramPath(LUMIVEX_PROGRAMM, programm, sizeof programm)) {
        Init_Message();
        Set_Message_Title("Installationsfehler");
        Fill_Message("Das EXEC-Verzeichnis");
        Fill_Message("ist nicht ermittelbar!");
        Draw_Message();
        return;
    }
    // Checking for the program first gives a message instead of a silent failed start; no wait box
    // follows, as the viewer runs on its own.
    if (access(programm, F_OK) != 0) {
        Init_Message();
        Set_Message_Title("Installationsproblem");
        Fill_Message("Das ZAM-Werkzeug");
        Fill_Message("- LUMIVEX -");
        Fill_Message("ist nicht installiert!");
        Draw_Message();
        return;
    }
    char *argv[] = {programm, const_cast<char *>(file ? file : ""), nullptr};
    LUMIVEX_WIN_ID = ZAMSpawnv(2, programm, argv);
}

/* ==================== Bitmap message ==================== */

/* The letters OK in rows 6 to 14 of a 32 x 21 raster. */
static unsigned char OK_BITS[21 * 4] = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x38, 0x22, 0x00, 0x00, 0x44, 0x24, 0x00, 0x00, 0x44, 0x28, 0x00,
    0x00, 0x44, 0x30, 0x00, 0x00, 0x44, 0x30, 0x00, 0x00, 0x44, 0x28, 0x00,
    0x00, 0x44, 0x24, 0x00, 0x00, 0x44, 0x22, 0x00, 0x00, 0x38, 0x22, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
};
// 32 bits per row match the 4 bytes each of the 21 rows of OK_BITS.
static const RASTERDEF OK_RASTER = {32, 21, 4, OK_BITS};

void Show_Message_Picture(const char *title, const char *bitmap, int w, int h)
{
    // The mode returned here is put back before Edit_Prop_Sheet waits for input.
    const int modus = pxBuff(-1);
    // The sheet is w + 4 by h + 66 pixels: for w = 200 and h = 100 it spans x to x + 203 and y to
    // y + 165, the picture sits 32 pixels below its top and the button 37 pixels below that.
    const int x = NPIXEL_X / 2 - (w + 4) / 2;
    const int y = NPIXEL_Y / 2 - (h + 66) / 2;
    Define_Prop_Sheet(x, y, x + w + 3, y + h + 65, 1, 1, title ? title : "", 1, 1);
    pxDrawDIB(bitmap, x + 2, y + 32, x + w + 1, y + h + 31, 0, 0);
    int knopf = Add_Single_Button_to_PS(NPIXEL_X / 2 - 18, y + h + 37, 1, 1, 0, &OK_RASTER, 0);
    Change_Action_State_PS(knopf, 0);
    Reset_Button_Frame(knopf);
    Move_Mouse_Cursor_to_Button_of_PS(knopf, 10, 5);
    Activate_Prop_Sheet();
    pxBuff(modus);
    Edit_Prop_Sheet();
    Undefine_Prop_Sheet();
}

/* ==================== Archives ==================== */

int GetFile_from_ExArchiv(const char *archive, const char *member, const char *folder)
{
    // The checks run in order, so the first failing one sets the code: an unreadable archive gives
    // 1 even when the folder is also unusable.
    if (!archive || access(archive, R_OK) != 0)
        return 1;
    if (!folder || access(folder, W_OK) != 0)
        return 2;
    const char *exec = ZAMGetEnv("EXEC");
    if (!exec || !*exec)
        return 3;
    const char *temp = ZAMGetEnv("TEMP");
    if (!temp || !*temp)
        return 4;
    char programm[PFAD_MAX], protokoll[PFAD_MAX], ziel[PFAD_MAX];
    if (!member || !verbinde(exec, ARCHIVER, programm, sizeof programm)
        || !verbinde(temp, ARCHIV_PROTOKOLL, protokoll, sizeof protokoll))
        return 5;
    // 7-Zip wants the output folder right after "-o" with no blank between them.
    int r = snprintf(ziel, sizeof ziel, "-o%s", folder);
    if (r < 0 || r >= (int)sizeof ziel)
        return 5;
    const int zeiger = currentMouseCursor();
    setMouseCursor(6);
    // "e" extracts without the archive's folder paths and "-y" answers yes to every prompt, so
    // files already in folder are overwritten.
    char *argv[] = {programm, const_cast<char *>("e"), const_cast<char *>(archive), const_cast<char *>(member),
                    ziel, const_cast<char *>("-y"), nullptr};
    int status = ZAMSpawnvOutput(programm, argv, protokoll);
    setMouseCursor(zeiger);
    // Any non-zero status from the archiver, including a failed start, becomes 5.
    return status != 0 ? 5 : 0;
}
