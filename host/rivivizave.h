/* rivivizave.h -- stand-in for the host environment's window library.
**
** On Linux there is no host window system: every call here does the least its
** callers rely on. Message windows write to standard error, property sheets
** and pixel drawing do nothing, questions return their default answer, the
** environment comes from the process environment. Colour indices come from one
** fixed palette (below), because they end up in the print list.
*/
#ifndef RIVIVIZAVE_H
#define RIVIVIZAVE_H

#include <cstdio>

/* ---------------------------------------------------------------------------
** Start-up, environment, stdio table
** ------------------------------------------------------------------------- */

/* Prepares the host library; called first at start-up with 0. Does nothing
** here and returns 1. */
int SetZAMDllDirectory(const char *dir);

/* Value of a host setting ("_ZAM_CWD_", "TEMP", "EXEC", "DATA", "DRAM", ...):
** read from the process environment. Null when unset or when name is null.
** The text belongs to the environment; callers copy it at once. */
char *ZAMGetEnv(const char *name);

/* The program's table of stdio functions. The host library and the print-list
** writer address the entries by position: a count (18) followed by the
** 18 functions in this order. The program fills one instance with its own C
** library functions and hands its address over with ZAMSetStdioFctPtr. */
typedef struct ZAM_STDIO_FCT_TAB {
    int n;                                                  /* 18 */
    FILE *(*pfopen)(const char *, const char *);
    int (*pfclose)(FILE *);
    size_t (*pfread)(void *, size_t, size_t, FILE *);
    size_t (*pfwrite)(const void *, size_t, size_t, FILE *);
    int (*pferror)(FILE *);
    int (*pfscanf)(FILE *, const char *, ...);
    int (*pfprintf)(FILE *, const char *, ...);
    int (*pfseek)(FILE *, long, int);
    long (*pftell)(FILE *);
    int (*pfsetpos)(FILE *, const fpos_t *);
    int (*pfgetpos)(FILE *, fpos_t *);
    char *(*pfgets)(char *, int, FILE *);
    int (*pfgetc)(FILE *);
    int (*pfputs)(const char *, FILE *);
    int (*pfputc)(int, FILE *);
    int (*pungetc)(int, FILE *);
    int (*psscanf)(const char *, const char *, ...);
    int (*psprintf)(char *, const char *, ...);
} ZAM_STDIO_FCT_TAB;

/* The host's pointer to the program's stdio table; null until
** ZAMSetStdioFctPtr was called. */
extern ZAM_STDIO_FCT_TAB *ZAM_STDIO_FCT;

/* Makes ZAM_STDIO_FCT point to the program's table. */
void ZAMSetStdioFctPtr(ZAM_STDIO_FCT_TAB *tab);

/* ---------------------------------------------------------------------------
** Number formatting
** ------------------------------------------------------------------------- */

/* Flag bits of formatNumber. */
#define FN_INTEGER 0x10   /* integer form: no decimals, no decimal point */
#define FN_TRIM    0x200  /* trimmed form: no padding, trailing zeros and a
                          ** trailing point removed ("1.35", "1", "0.5") */

/* Writes value into out in the C locale (decimal point '.') and returns the
** number of characters written.
**   - flags without FN_TRIM and with FN_INTEGER: the value rounded to an
**     integer, flush right in a field of width characters ("%*.0f");
**   - flags without FN_TRIM and FN_INTEGER: the value with decimals decimals,
**     flush right in width characters ("%*.*f");
**   - flags with FN_TRIM (882 is the factor form): the value with at most
**     decimals decimals, trailing zeros and a trailing point removed, no
**     padding; 1.0 gives exactly "1", 1.35 gives "1.35".
** Rounding is half away from zero on the value's extended-precision product
** (2.675 at 2 decimals stays 2.67, 0.125 gives 0.13); a value that rounds to
** zero is written without a minus sign. The fourth argument (digits) is not
** used by this stand-in. A field that does not fit width is written whole.
** decimals is clamped to 0..15. out must hold the field plus a terminator:
** max(width, length of the number) + 1 bytes; 32 bytes suffice for the
** factor form. */
int formatNumber(double value, int flags, int width, int digits, int decimals,
                 char *out);

/* ---------------------------------------------------------------------------
** Colours
**
** The palette has 256 entries:
**   0..15   black, dark red, dark green, olive, navy, purple, teal, silver
**           (192,192,192), grey (128,128,128), red, green, yellow, blue,
**           magenta, cyan, white;
**   16..231 a 6x6x6 colour cube, index 16 + 36 r + 6 g + b with the channel
**           levels 0, 95, 135, 175, 215, 255;
**   232..255 greys 8 + 10 k (k = 0..23).
** ------------------------------------------------------------------------- */

#define ZAM_PALETTE_SIZE 256

extern int BLACK_CI;   /* 0 */
extern int WHITE_CI;   /* 15 */

/* Index of the palette colour nearest to (red, green, blue) by squared
** distance; the lowest index among equally near colours. Channels outside
** 0..255 are clamped. */
int Nearest_RGB_Color(int red, int green, int blue);

/* GetZAMColor(-1): index of the property sheets' background colour (silver,
** 7). Any other argument 0..255 returns itself; others give BLACK_CI. */
int GetZAMColor(int which);

/* Channels of palette entry ci into r, g, b (each may be null). Returns 1,
** or 0 for an index outside the palette (channels then 0). */
int pxQCR(int ci, int *r, int *g, int *b);

/* ---------------------------------------------------------------------------
** Message window (output mode 0 of the messages)
** ------------------------------------------------------------------------- */

/* Shows a text of at most 500 characters in the host's message window: here
** written to standard error followed by a line feed. */
void PrintMessage(const char *text);

/* Multi-line message window: Init_Message starts an empty message,
** Fill_Message adds one line (the text as it stands, no format),
** Set_Message_Symbol chooses its symbol, Draw_Message shows it and waits for
** the user (here: writes the lines to standard error, returns 0),
** Show_Message shows it without waiting (writes the lines), Quit_Message
** removes it. Answer_is_Yes shows it as a question and returns the user's
** answer: without a user, the given default. */
void Init_Message(void);
void Fill_Message(const char *line);
void Set_Message_Symbol(int symbol, int a, int b, int c);
int Draw_Message(void);
void Show_Message(void);
void Quit_Message(void);
int Answer_is_Yes(int deflt);

/* ---------------------------------------------------------------------------
** Mouse and screen
** ------------------------------------------------------------------------- */

extern int M_LEFT;      /* left button held (always 0 here) */
extern int NPIXEL_X;    /* screen width in pixels (1280) */
extern int NPIXEL_Y;    /* screen height in pixels (1024) */

/* Updates the mouse variables; here nothing is ever pressed. Returns 0. */
int Get_Mouse_Event(void);

/* ---------------------------------------------------------------------------
** Pixel layer (draws nothing here)
** ------------------------------------------------------------------------- */

/* pxBuff(-1) returns the buffering state; pxBuff(state) sets it and returns
** the previous one. */
int pxBuff(int state);
void pxFgc(int ci);
void pxRect(int x1, int y1, int x2, int y2);
void pxSFnt(int font);
void pxBTxt(int x1, int y1, int x2, int y2, const char *text, int len, int mode);
void pxFlsh(void);
/* Draws part of a bitmap file with a transparent colour; returns 0. */
int pxDrawPartialTransparentDIB(const char *path, int a,
                                int sx1, int sy1, int sx2, int sy2,
                                int tx1, int ty1, int tx2, int ty2,
                                int mode, int b, int red, int green, int blue);
/* Pop_RFont(font) selects a font for text measuring, Push_RFont() restores
** the previous one (a stack of 32 levels; deeper levels are not recorded).
** Get_RFont returns the selected font (4096 when none was selected). */
void Pop_RFont(int font);
void Push_RFont(void);
int Get_RFont(void);

/* ---------------------------------------------------------------------------
** Property sheets (no window here: the calls record nothing and never block)
** ------------------------------------------------------------------------- */

extern const unsigned char SYMBOLIC_BREAK_RASTER[];
extern const unsigned char SYMBOLIC_OK_RASTER[];
extern const unsigned char SYMBOLIC_MORE_RASTER[];

/* Fits a frame onto the screen: moves it so that it lies inside
** 0..NPIXEL_X-1, 0..NPIXEL_Y-1 where it can (its size is kept). */
void Check_Prop_Sheet_Frames(int *x1, int *y1, int *x2, int *y2);
/* Opens a modal sheet; returns 1. */
int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int a, int b,
                      const char *title, int members, int c);
int Add_Single_Button_to_PS(int x, int y, int a, int code, int b,
                            const unsigned char *picture, int c);
int Add_Help_to_PS(int x, int y, int a, int b, int c, const char *helpkey);
int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int a, int code);
void Set_Escape_Area_to_MouseMoveEvent(int area, int on);
void Set_Windows_OK_Button(int code);
void Set_Windows_Break_Button(int code);
void Activate_Prop_Sheet(void);
void Move_Mouse_Cursor_to_Button_of_PS(int button, int dx, int dy);
/* The code of the next event: without a user, the code set with
** Set_Windows_Break_Button (the window's close action), else 0. */
int Edit_Prop_Sheet(void);
/* How far the user moved the sheet: always 0, 0. */
void Prop_Sheet_Displacement(int *dx, int *dy);
void Undefine_Prop_Sheet(void);

/* Installs the function that property sheets call from time to time while
** they wait for input (null: none). Get_CallSometimesFunc_of_PS returns it. */
typedef void (*ZAM_SOMETIMES_FCT)(void);
void Set_CallSometimesFunc_to_PS(ZAM_SOMETIMES_FCT fct);
ZAM_SOMETIMES_FCT Get_CallSometimesFunc_of_PS(void);

/* ---------------------------------------------------------------------------
** Files, programs, current object
** ------------------------------------------------------------------------- */

/* Copies the file src to dst. With flag non-zero an existing dst is not
** overwritten. The copy goes to a temporary file beside dst that is renamed
** over dst only when complete, so dst is never left half-written. Returns 1
** on success, 0 on failure. */
int ZAMCopyFile(const char *src, const char *dst, int flag);

/* File search. The pattern is a folder (optional, ending in '/') and a name
** pattern with the wildcards '*' and '?' (matched case-insensitively; "*.*"
** matches every name). DOSFindFirstFile finds regular files,
** DOSFindFirstDirectory folders other than "." and "..". Each returns 0 when
** something was found: name then points to the found name (without folder),
** valid until the next call on the record. DOSFindNext returns 0 for one more
** match. DOSFindClose releases the search; call it after every First call. */
typedef struct DOS_FIND_DATA {
    char *name;        /* the found name: must stay the first member */
    void *state;       /* the open search, owned by the record */
} DOS_FIND_DATA;

int DOSFindFirstFile(const char *pattern, DOS_FIND_DATA *fd);
int DOSFindFirstDirectory(const char *pattern, DOS_FIND_DATA *fd);
int DOSFindNext(DOS_FIND_DATA *fd);
void DOSFindClose(DOS_FIND_DATA *fd);

/* Starts the program path with the null-terminated argument vector (program
** path first; no shell is involved). Mode 0 waits for its end and returns
** its exit status; mode 1 returns 0 at once. -1 when it cannot be started. */
int ZAMSpawnv(int mode, const char *path, char *const argv[]);

/* Program number of the host's current object: 0 (no host object here). */
int CurOb_Application_Number(void);

/* Shows a print-list file in the host's viewer. There is no viewer here: it
** writes one console line naming the file. Returns 0. */
int Quick_OLI_View(const char *project, const char *file);

/* Shows (View) or prints (Print) a print-list file; the project name, the
** third argument and the flags are the host's and are not used here. When
** the environment variable ZAM_OLI_VIEW_CMD (View) or ZAM_OLI_PRINT_CMD
** (Print) names a program, that program is started without a shell with
** the file's path as its one argument, and the call waits for its end;
** otherwise one line "Druckliste anzeigen: <file>" or "Druckliste drucken:
** <file>" goes to standard output. Returns 1 when the program ran and
** ended with status 0, else 0. A null file counts as empty. */
int Quick_OLI_View_Ex(const char *project, const char *file, int a, int flags);
int Quick_OLI_Print_Ex(const char *project, const char *file, int a, int flags);

/* ---------------------------------------------------------------------------
** Help viewer and current object
** ------------------------------------------------------------------------- */

/* Registers the help file (folder and file name) that Helpview opens; null
** texts count as empty. The texts are copied (longer ones are cut). */
void Init_Helpview(const char *folder, const char *file);

/* Asks the help viewer for a topic. There is no help viewer here: when the
** environment variable ZAM_HELPVIEW_CMD names a program, that program is
** started without a shell with the topic as its one argument, and the call
** waits for its end (so it should be one that returns at once, such as
** xdg-open); otherwise "Helpview: <topic>" is written to standard error.
** Returns 1 when the program ran and ended with status 0, else 0. A null
** topic does nothing and returns 0. */
int Helpview(const char *topic);

/* Base name of the host's current object: always "" here (no host object).
** The text belongs to the stand-in. */
char *CurOb_Basicname(void);

/* Forgets the registered help file. Called by HOST_Reset_State. */
void RIVIVIZAVE_Hilfe_Reset_State(void);

/* Private data path of the host's current object, as a folder name ending
** with '/' (empty when unknown). Here it starts as the environment variable
** DATA with a '/' appended where missing, until Set_CurOb_Privat_Datapath
** replaces it. Never null; the text belongs to the stand-in. */
char *CurOb_Privat_Datapath(void);

/* Keeps path (null as empty) as the current object's private data path.
** A path longer than ZAM_HOST_PFAD_MAX characters is refused and the old
** one stays. Returns 1 when kept, else 0. */
int Set_CurOb_Privat_Datapath(const char *path);

/* Keeps path (null as empty) as the host's data path; refused like above.
** Returns 1 when kept, else 0. ZAM_Data_Path returns it (never null). */
int Set_ZAM_Data_Path(const char *path);
char *ZAM_Data_Path(void);

/* Further data of the host's current object for exchange-file headers,
** taken from the environment variables ZAM_CUROB_OBJECT_ID,
** ZAM_CUROB_FILERNAME, ZAM_CUROB_SUFFIXNAME, ZAM_CUROB_PROGRAMNAME,
** ZAM_CUROB_PROGRAMSTRING and ZAM_CUROB_VERSIONSTRING. The object id is 0
** and each text null when unset; the texts belong to the environment. */
int CurOb_Object_Id(void);
char *CurOb_Filername(void);
char *CurOb_Suffixname(void);
char *CurOb_Programname(void);
char *CurOb_Programstring(void);
char *CurOb_Versionstring(void);

#define ZAM_HOST_PFAD_MAX 519   /* longest data path the stand-in keeps */

/* Forgets both data paths. Called by HOST_Reset_State. */
void RIVIVIZAVE_Objekt_Reset_State(void);

/* Puts the stand-in's state (message lines, font stack, buffering state,
** periodic callback, break code) back to its start; ZAM_STDIO_FCT, the
** program's wiring, is kept. Called by HOST_Reset_State. */
void RIVIVIZAVE_Reset_State(void);

#endif
