/* rivivizave.h -- stand-in for the host environment's window library.
**
** On Linux there is no host window system. The pixel layer draws into a screen
** image in memory, property sheets are tables of members tested against mouse
** presses, and all input comes from one queue of events that a script or the
** host window (rivivizave_skript.h) fills. Message windows write to standard
** error, the environment comes from the process environment. Colour indices
** come from one fixed palette, because they end up in the print list.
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
** decimals is clamped to 0..15. At most nOut bytes are written, the
** terminator included; a field that does not fit them is written as '*'
** (width of them, at most nOut - 1) rather than cut. */
int formatNumber(double value, int flags, int width, int digits, int decimals,
                 char *out, size_t nOut);

/* ---------------------------------------------------------------------------
** Message window (output mode 0 of the messages)
** ------------------------------------------------------------------------- */

/* Shows a text of at most 500 characters in the host's message window: here
** written to standard error followed by a line feed, in the console's
** character set (RivKonsoleZeile). */
void PrintMessage(const char *text);

/* Writes one line of host text (code page 850 with the host's signs) for a
** person at the console to f, followed by a line feed: converted to the
** character set of the locale the program runs in (UTF-8; Latin-1 for ISO
** 8859 and Windows sets, '?' where it lacks a character; unchanged for code
** page 850 and for a locale that names no character set, such as the plain C
** locale). Lines that a program reads keep the host's bytes and do not come
** here. Null text writes an empty line. */
void RivKonsoleZeile(FILE *f, const char *text);

/* Multi-line message window: Init_Message starts an empty message,
** Fill_Message adds one line (the text as it stands, no format),
** Set_Message_Symbol chooses its symbol, Draw_Message shows it and waits for
** the user (here: writes the lines to standard error, returns 0),
** Show_Message shows it without waiting (writes the lines), Quit_Message
** removes it. Set_Message_Title gives the next message a title (written
** before its lines; Init_Message clears it). Answer_is_Yes shows it as a question and returns the user's
** answer: the next answer event of the queue (non-zero yes), else the
** given default. */
void Init_Message(void);
void Fill_Message(const char *line);
void Set_Message_Symbol(int symbol, int a, int b, int c);
void Set_Message_Title(const char *title);
int Draw_Message(void);
void Show_Message(void);
void Quit_Message(void);
int Answer_is_Yes(int deflt);

/* ---------------------------------------------------------------------------
** Screen and pixel layer
**
** The screen is an image of NPIXEL_X x NPIXEL_Y pixels in memory (see
** rivivizave_skript.h for reading it back). Coordinates are pixels, y
** downwards; rectangles include both corners. Colours are palette indices; the
** negative host codes go through GetZAMColor. Every call is safe from any
** thread (the screen has one lock).
** ------------------------------------------------------------------------- */

extern int NPIXEL_X;    /* screen width in pixels (1280) */
extern int NPIXEL_Y;    /* screen height in pixels (1024) */

/* pxBuff(-1) returns the buffering state; pxBuff(state) sets it and returns
** the previous one. Drawing is immediate either way; pxFlsh shows it. */
int pxBuff(int state);
void pxFlsh(void);

/* Foreground and background colour; pxQFgc/pxQBgc return them. */
void pxFgc(int ci);
int pxQFgc(void);
void pxBgc(int ci);
int pxQBgc(void);

/* Raster operation: 3 exclusive or (drawing twice restores every pixel),
** anything else replaces the pixels. */
void pxSBop(int op);

/* Line style: 0 solid, 1 dashed, 2 dotted, 3 dash-dot, 4 dash-dot-dot, 5 the
** user pattern of pxSULn (16 bits, most significant first, 1 drawn). */
void pxSLn(int style);
void pxSULn(int pattern);

/* Fill style: 0 solid, any other value the user pattern of pxSUFA (16 rows of
** 16 bits in the low bits of each int, most significant bit leftmost). pxSUFA
** also selects the pattern. */
void pxSFA(int style);
void pxSUFA(const int *rows);

/* Clip rectangle ("view port") for all drawing; pxQVwp reads it back
** (outputs may be null). The start is the whole screen. */
void pxView(int x1, int y1, int x2, int y2);
void pxQVwp(int *x1, int *y1, int *x2, int *y2);
/* Fills the view port with the background colour. */
void pxCls(void);

void pxDot(int x, int y);
void pxLine(int x1, int y1, int x2, int y2);
/* Line of width pixels, flat ends. */
void pxTkLn(int x1, int y1, int x2, int y2, int width);
/* Filled rectangle between two corners in the fill style. */
void pxRect(int x1, int y1, int x2, int y2);
/* Filled polygon of n points (n < 1 draws nothing). */
void pxFill(int n, const int *xs, const int *ys);
/* One-bit mask (rows of bytesPerRow bytes, most significant bit first, 1
** drawn in the foreground colour) into the rectangle. */
void pxMask(int x1, int y1, int x2, int y2, const unsigned char *bits, int bytesPerRow);

/* ---------------------------------------------------------------------------
** Fonts and texts
**
** Font codes: the low 16 bits choose the font, 0x10000 bold, 0x20000 and
** 0x40000 the two shadow styles. Font 0, the editors' font, has a fixed
** advance of 8 pixels per character and 13 pixels per line, 4099, the text
** boxes' font, 7 and 14; the others are proportional (Liberation Sans, about
** 5.5 pixels per average character), the standard font 4096 and 4097 at 11
** pixels, 4098 (indices) at 9, with lines of 15 pixels. Bold keeps the regular advances
** and adds one pixel to a text's width (rivivizave_bildschirm.cpp has the
** table).
** Texts are host text (code page 850 with the host's codes) and are drawn
** through the one host character table (rivivizave_zeichen.h).
** ------------------------------------------------------------------------- */

/* Line height of the current font in pixels. */
extern int RFONT_HEIGHT;

/* Pop_RFont(font) selects a font for drawing and measuring and remembers the
** previous one; Push_RFont() returns to it (a stack of 32 levels; deeper
** levels are not recorded). pxSFnt selects a font without remembering.
** Get_RFont returns the selected font (4096 at the start). */
void Pop_RFont(int font);
void Push_RFont(void);
int Get_RFont(void);
void pxSFnt(int font);
void Set_RFont(int font);

/* Draws len characters of text with its baseline starting at (x, y). The
** pixel log line is "pxText left top width height text": the text's
** rectangle, from the first to the last glyph that shows ink (by their
** advances, bold one pixel wider) and over the rows they ink; a text of
** blanks has an empty one. Markup bytes are drawn as pxQTxX measures them:
** see rivivizave_bildschirm.cpp. */
void pxText(int x, int y, const char *text, int len);
/* Text extent of len characters in the current font: box[0] left (0),
** box[1] right (the sum of the advances), box[2] top (minus the ascent), box[3]
** bottom (descent). x, y and flag are not used. box needs 4 ints. */
void pxQTxX(const char *text, int len, int x, int y, int *box, int flag);

/* Text placed in the box (x1, y1)-(x2, y2) by a placement code: the low
** nibble 1 left, 2 centred, 4 right; the high nibble 0xC top, 0xD centred,
** 0xE bottom (201 top left, 210 centred, 228 bottom right). */
void pxBTxt(int x1, int y1, int x2, int y2, const char *text, int len, int code);

/* Graphic texts: exponent factor, spacing (fraction of the height),
** character height in pixels, orientation (radians: the text runs at the
** angle pi - orientation counter-clockwise on the screen, so pi gives
** ordinary horizontal text). pxQGTX gives the extent like pxQTxX at the
** graphic height (0.6 of it per character plus the spacing); pxGBTt places
** a graphic text like pxBTxt about the box's middle, turned. */
void pxExpF(double factor);
void pxSpac(double spacing);
void pxChH(double height);
void pxOrnt(double angle, double unused);
void pxQGTX(const char *text, int len, int *box);
void pxGBTt(int x1, int y1, int x2, int y2, const char *text, int len, int code);

/* ---------------------------------------------------------------------------
** Bitmaps and saved screen parts
**
** Bitmap files (BMP or PNG) are looked up in the bitmap folder: the variable
** ZAM_BITMAP_DIR, else the folder "bitmaps" beside the program; a name that
** begins with '/' is a full path. A '\' in a name counts as '/', and each
** part of the name is matched without regard to case. A missing or unreadable file draws nothing.
** ------------------------------------------------------------------------- */

/* Draws the whole bitmap from (x1, y1), cut to the target rectangle; pixels
** of RGB (red, green, blue) are left out. mode and b are not used. Returns 1
** when drawn, 0 when the file was not found. */
int pxDrawTransparentDIB(const char *file, int x1, int y1, int x2, int y2,
                         int mode, int b, int red, int green, int blue);

/* As pxDrawTransparentDIB with every pixel drawn. */
int pxDrawDIB(const char *file, int x1, int y1, int x2, int y2, int a, int b);

/* As pxDrawTransparentDIB for a part of the bitmap. Source rectangle, per
** axis: sx2 >= sx1 are two corners, a value sx2 < sx1 that is not negative
** is a width from sx1, a negative sx2 means the target's size. The target
** cuts what does not fit. */
int pxDrawPartialTransparentDIB(const char *file,
                                int sx1, int sy1, int sx2, int sy2,
                                int tx1, int ty1, int tx2, int ty2,
                                int mode, int b, int red, int green, int blue);

/* Save a screen rectangle into a caller buffer: pxQSvR gives the bytes it
** needs, pxSvRc fills it, pxStRc draws it back with its top-left at (x, y). */
int pxQSvR(int x1, int y1, int x2, int y2);
void pxSvRc(int x1, int y1, int x2, int y2, void *buffer);
void pxStRc(int x, int y, const void *buffer);

/* The host's own stack of saved rectangles: Restore_Screen_Rectangle draws
** back the last saved rectangle with the same corners and forgets it (and
** everything saved after it); nothing when none was saved. */
void Save_Screen_Rectangle(int x1, int y1, int x2, int y2);
void Restore_Screen_Rectangle(int x1, int y1, int x2, int y2);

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
extern int MENUE_CI;   /* sheet background, 7 */
extern int BUTTON_CI;  /* button face, 7 */

/* Index of the palette colour nearest to (red, green, blue) by squared
** distance; the lowest index among equally near colours. Channels outside
** 0..255 are clamped. Nearest_Color_Index is the same call. */
int Nearest_RGB_Color(int red, int green, int blue);
int Nearest_Color_Index(int red, int green, int blue);

/* Host colour codes, also taken by pxFgc and pxBgc: -1 the sheet background
** (silver, 7), -6 the text of a field shown only (grey, 8), -9 the sheet's
** text (BLACK_CI). Any other argument 0..255 returns itself; others give
** BLACK_CI. */
int GetZAMColor(int which);

/* Channels of palette entry ci into r, g, b (each may be null). Returns 1,
** or 0 for an index outside the palette (channels then 0). */
int pxQCR(int ci, int *r, int *g, int *b);

/* ---------------------------------------------------------------------------
** Mouse, keys and time
**
** All input comes from one queue of events (mouse moves, button presses and
** releases, wheel steps, keys, answers, menu picks), filled by a script or by
** the host window (rivivizave_skript.h). Each polling call takes the next
** event and applies it to the variables below; a key taken by a mouse call
** waits for the key calls. When the queue is empty (and no window waits for
** the user) the buttons are up, the wheel still, no key pends and the mouse
** stands far outside the screen (-10000, -10000), so every loop ends. While
** a window is open, a momentarily empty queue leaves buttons and mouse as
** they are (the user may hold a button still).
**
** Key codes: characters as their code, other keys 256 + PC scan code (the
** ZAM_KEY_... constants below).
** ------------------------------------------------------------------------- */

#define ZAM_KEY_CTRL_A     1
#define ZAM_KEY_CTRL_C     3
#define ZAM_KEY_BACKSPACE  8
#define ZAM_KEY_TAB        9
#define ZAM_KEY_ENTER      13
#define ZAM_KEY_CTRL_V     22
#define ZAM_KEY_CTRL_X     24
#define ZAM_KEY_ESC        27
#define ZAM_KEY_F1         315   /* 256 + 59 */
#define ZAM_KEY_HOME       327   /* 256 + 71 */
#define ZAM_KEY_UP         328   /* 256 + 72 */
#define ZAM_KEY_PAGE_UP    329   /* 256 + 73 */
#define ZAM_KEY_LEFT       331   /* 256 + 75 */
#define ZAM_KEY_RIGHT      333   /* 256 + 77 */
#define ZAM_KEY_END        335   /* 256 + 79 */
#define ZAM_KEY_DOWN       336   /* 256 + 80 */
#define ZAM_KEY_PAGE_DOWN  337   /* 256 + 81 */
#define ZAM_KEY_DEL        339   /* 256 + 83 */
#define ZAM_KEY_CTRL_END   373   /* 256 + 117 */
#define ZAM_KEY_CTRL_HOME  375   /* 256 + 119 */

/* Callers may write the button and position variables (a simulated click);
** they stay as written until the next event is taken, which puts them back
** to the mouse as the events left it. */
extern int M_LEFT;      /* left button held */
extern int M_RIGHT;     /* right button held */
extern int M_XPOS;      /* mouse position; callers may write it */
extern int M_YPOS;
extern int M_SCROLL;    /* wheel steps since last reset, positive upwards */

/* Takes the next event (see above). Returns 1 when one was taken, else 0. */
int Get_Mouse_Event(void);
/* Mouse state into the outputs (each may be null): position and buttons
** (bit 1 left, bit 2 right). Takes no event. */
void msStat(int *x, int *y, int *buttons);
/* Puts the mouse cursor at (x, y) (M_XPOS, M_YPOS follow). */
void msStCu(int x, int y);
void Save_Mouse_Position(void);
void Restore_Mouse_Position(void);
/* Confinement of the mouse and cursor shapes are only recorded here. */
void Init_Mouse_Move_Restriction(void);
void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
void Push_Mouse_Move_Restriction(void);
void setMouseCursor(int shape);
/* The shape last set with setMouseCursor (0 at the start). */
int currentMouseCursor(void);
/* Mouse cursor hidden (-1) or shown (0): only recorded here. */
void msVisi(int state);

/* Next key without taking it, -1 when none pends (a key at the head of the
** queue counts). getkey takes it (events before it are applied); -1 when no
** key comes. getkeymask: 1 when the caller should leave the input alone
** (never here), else 0. */
int hitkey(void);
int getkey(void);
int getkeymask(void);

/* Event record of GetZAMMessage. */
typedef struct ZAMMESSAGE {
    int art;        /* bits of the event taken (see below) */
    int x, y;       /* mouse position */
    int knoepfe;    /* buttons: bit 1 left, bit 2 right */
    int rad;        /* wheel steps */
    int taste;      /* key code of a key event */
    int warte;      /* with mask bit 0x40000000: longest wait in ms */
    int frei;
} ZAMMESSAGE;

/* Event bits of GetZAMMessage. */
#define ZAM_MSG_JETZT    0x1         /* do not wait: take what pends */
#define ZAM_MSG_LINKS    0x2         /* left button pressed */
#define ZAM_MSG_LOS      0x4         /* a button released */
#define ZAM_MSG_RECHTS   0x8         /* right button pressed */
#define ZAM_MSG_BEWEGT   0x20        /* mouse moved */
#define ZAM_MSG_RAD      0x4000      /* wheel step */
#define ZAM_MSG_TASTE    0x10000     /* key (stays pending for getkey) */
#define ZAM_MSG_FENSTER  0x80000     /* the window's close action */
#define ZAM_MSG_ZEIT     0x40000000  /* wait at most record->warte ms */

/* Zero-fills the record. */
void InitZAMMessage(ZAMMESSAGE *rec);
/* Takes events until one of the mask's bits comes (the others are applied
** and dropped) and returns its bits, with the record (may be null) filled.
** Mask bit 1 takes only one pending event and never waits; mask bit
** 0x40000000 waits at most rec->warte ms of the clock and then returns
** ZAM_MSG_ZEIT. An empty queue returns 0. */
int GetZAMMessage(int mask, ZAMMESSAGE *rec);

/* The host's clock: ZAMSleep(ms) advances it (the scripted host does not
** really wait; the window waits and keeps drawing). ZAMClock gives its
** milliseconds since the start. */
void ZAMSleep(int ms);
long ZAMClock(void);

/* ---------------------------------------------------------------------------
** Property sheets
**
** A sheet is a rectangle on the screen with members that the host tests
** against mouse presses: buttons, float fields, help and escape areas,
** registers, scrollable areas with sliders. Sheets nest: Define_Prop_Sheet
** saves the screen under the new sheet and makes it current; Undefine
** removes the current one and restores the screen. Handles count from 1
** per sheet; calls with an unknown handle (9999 too) are ignored.
** ------------------------------------------------------------------------- */

/* One-bit raster: the picture record of sheet buttons. */
typedef struct RASTERDEF {
    int breite;             /* width in pixels */
    int hoehe;              /* height in pixels */
    int bytes;              /* bytes per row; 0: an empty picture */
    unsigned char *bits;    /* rows, most significant bit first, 1 set */
} RASTERDEF;

extern RASTERDEF SYMBOLIC_BREAK_RASTER[1];   /* cross, 24 x 20 */
extern RASTERDEF SYMBOLIC_OK_RASTER[1];      /* tick, 24 x 20 */
extern RASTERDEF SYMBOLIC_MORE_RASTER[1];    /* three dots, 24 x 20 */

/* Key with which the last short editor was left (Enter, Tab, Esc, Up, Down);
** callers clear it. */
extern int LAST_SHEET_EDIT_KEY;

/* Fits a frame onto the screen (or the screen base set with
** Set_Prop_Sheet_Screen_Base): moves it so that it lies inside where it can
** (its size is kept). */
void Check_Prop_Sheet_Frames(int *x1, int *y1, int *x2, int *y2);
void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2);
/* The next sheet gets no frame and title bar. */
void Set_NoFrameFlag_to_Next_PropSheet(void);
void ZAMSetMinMaxSize(int minx, int miny, int maxx, int maxy);

/* Opens a sheet; a non-empty title gets a title bar of 20 pixels by which the
** user drags the sheet. a, b, members and c are the host's. Returns 1, or 0
** when 16 sheets are open already. */
int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int a, int b,
                      const char *title, int members, int c);
/* Draws the current sheet's members (called once after adding them). */
void Activate_Prop_Sheet(void);
void Undefine_Prop_Sheet(void);

/* A button at (x, y) showing the raster (its size plus a 1-pixel frame);
** a press ends Edit_Prop_Sheet with code. Returns its handle. */
int Add_Single_Button_to_PS(int x, int y, int a, int code, int b,
                            const RASTERDEF *picture, int c);
void Set_Comment_to_Button_PS(int button, const char *comment);
void Reset_Button_Frame(int button);
void Change_Action_State_PS(int button, int state);
void Snap_Colored_Layout_of_Single_Button(int button);
/* Activity of a member: 1 active, 0 grey (presses ignored), -1 shown only.
** A grey escape area, scrollable area or slider is not there at all: it
** reports nothing, and a press goes to what lies under it. */
void Change_Activity_PS(int member, int activity);
int ActivState_of_Button_PS(int button);
/* Puts the mouse cursor on the button, dx, dy from its top-left. */
void Move_Mouse_Cursor_to_Button_of_PS(int button, int dx, int dy);
/* A help button: a press shows the topic (Helpview) and the edit goes on. */
int Add_Help_to_PS(int x, int y, int a, int b, int c, const char *helpkey);
/* An area whose press ends the edit with code; with
** Set_Escape_Area_to_MouseMoveEvent the mouse leaving it ends it too. */
int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int a, int code);
void Set_Escape_Area_to_MouseMoveEvent(int area, int on);
/* Code of a press outside the sheet (0: such presses are ignored). */
void Set_ClickOutsideEvent_to_PS(int code);
/* Codes of the window's OK (Enter) and close (Esc) actions. */
void Set_Windows_OK_Button(int code);
void Set_Windows_Break_Button(int code);

/* A float field at (x, y), width characters of font 0 wide, showing *value
** with the printf format; a press opens the short editor and, after it,
** ends the edit with code. activity as for Change_Activity_PS. */
int Add_Float_to_PS(int x, int y, int width, const char *format, int activity,
                    int code, double *value);
/* Two step arrows right of the field: each press adds or takes step,
** keeping the value within min..max, and ends the edit with the field's code. */
void Add_SingleStep_to_Float(int field, double min, double step, double max);
/* In auto mode Tab and Down in a float's editor go on to the next field. */
void Set_Prop_Sheet_Edit_Float_Auto_Mode(int on);

/* A button of alternative choices without a label (the caller draws it
** beside the button), 11 x 11 pixels from (x, y), otherwise as a radio
** button. layout RADIO_BUTTON_LAYOUT draws it round, 0 square. */
#define RADIO_BUTTON_LAYOUT 1
int Add_Alternative_Button_to_PS(int x, int y, int layout, int value, int *target, int code);

/* Registers: the register control covers (x1, y1)-(x2, y2), its tabs stand
** in the row from y1 to rowBottom (the caller draws their labels).
** Add_Member_to_Register adds the tab from x1 to x2 that ends the edit with
** code (visible 0: a hidden tab that no press reaches) and returns its
** member number (1, 2, ...); a press on a tab selects it. */
int Add_Register_to_PS(int x1, int y1, int x2, int y2, int rowBottom);
int Add_Member_to_Register(int reg, int x1, int x2, int code, int visible);
void Set_Selected_Register_Member(int reg, int member);
int Inquire_Selected_Register_Member(int reg);

/* Radio buttons: a press sets *value to the button's value and ends the edit
** with code. */
int Add_Radio_Button_to_PS(int x, int y, const char *label, int value, int *target, int code);

/* Width of a slider strip beside a scrollable area, pixels. */
#define ZAM_SCHIEBER_BREITE 17

/* Scrollable areas: a rectangle whose contents (contents size, origin) the
** caller draws through the callback, called with the host value 0, the
** origin, the area's rectangle on the screen and the user pointer whenever
** the area is redrawn (activity set to 1, a slider moved, the sheet drawn);
** drawing is clipped to the area. A press inside ends the edit with code.
** Sliders add a strip of ZAM_SCHIEBER_BREITE pixels beside the area; a press
** on its first half scrolls back 10 pixels, on its second half forward. The
** origin stays within 0 .. contents size - visible size. Each call on areas
** and sliders, and Change_Activity_PS, writes a line to the pixel-layer log. */
typedef void (*ZAM_AREA_DRAW_FCT)(int value, int ox, int oy, int x1, int y1, int x2, int y2,
                                  void *user);
int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int a, int b,
                              int code, int d, ZAM_AREA_DRAW_FCT draw, void *user, int e);
int Add_VSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
int Add_HSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
void Set_VSlider_Speed(int slider, double a, double b);
void Set_HSlider_Speed(int slider, double a, double b);
void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2,
                                int a, int b, int c, int d);
void Resize_Origin_of_Scrollable_Area_PS(int area, int width, int height);
void Set_Scrollable_Area_PS(int area, int x, int y);
void Inquire_Scrollable_Area_PS(int area, int *x, int *y);
void Set_Scrollable_Area_PS_Frameflag(int area, int flag);

/* Sheet decoration: kind 1 raised, 2 sunk, 3 pressed, 4 an etched line or
** frame. */
void Draw_Funny_Line_to_PS(int kind, int x1, int y1, int x2, int y2);
void Draw_Funny_Area_to_PS(int kind, int x1, int y1, int x2, int y2, int fill);
void Draw_Funny_Text_to_PS(int x, int y, const char *text, int font, int colour);
void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2);

/* Runs the current sheet until the user operates a member and returns its
** code. With no event left it returns the sheet's way out: the close code,
** else the click-outside code, else the code of its button with the break
** raster, else of its only button; a sheet without any is reported and the
** process ends with status 3. */
int Edit_Prop_Sheet(void);
/* How far the user has moved the current sheet since it was defined.
** Prop_Sheet_Displacement also registers the two ints: the host updates them
** whenever the user moves the sheet, until the sheet is removed.
** Inquire_Prop_Sheet_Displacement only reads. */
void Prop_Sheet_Displacement(int *dx, int *dy);
void Inquire_Prop_Sheet_Displacement(int *dx, int *dy);

/* Installs the function that property sheets call from time to time while
** they wait for input (null: none). Get_CallSometimesFunc_of_PS returns it. */
typedef void (*ZAM_SOMETIMES_FCT)(void);
void Set_CallSometimesFunc_to_PS(ZAM_SOMETIMES_FCT fct);
ZAM_SOMETIMES_FCT Get_CallSometimesFunc_of_PS(void);
/* A function the host calls after every mouse move it takes from the input
** while it is switched on (a call from inside it is not repeated). */
void Define_Call_Allways_Function(ZAM_SOMETIMES_FCT fct);
void Activate_Call_Allways_Function(int on);

/* ---------------------------------------------------------------------------
** Short editors, menus, special characters, clipboard, user strings
** ------------------------------------------------------------------------- */

/* One-line editors at (x, y): keys replace the shown text (Backspace takes
** one back) until an end key (Enter, Tab, Esc, Up, Down); Esc keeps the old
** value. The end key goes to LAST_SHEET_EDIT_KEY. Returns 1 when the chain goes on
** to the next field (Tab), else 0: Up and Down end the chain, so that the
** caller can open the same field in the row above or below. A float's text is read in the C locale (a comma
** counts as the point); text that is no number keeps the old value. */
int Short_Edit_Float(int x, int y, const char *format, double *value);
int Short_Edit_Text(int x, int y, char *buffer, int visible, int flag);
/* Longest text of the next Short_Edit_Text. */
void Set_Short_Edit_Text_Scrollmode(int maximum);

/* Host menu record: a menu is {entry count, width in characters, 3 host
** values, entries}; an entry {text, active flag, sub-menu or null, key text,
** host value, action or null}. */
typedef struct ZAM_MENUE_EINTRAG {
    const char *text;
    int aktiv;
    struct ZAM_MENUE *unter;
    const char *taste;
    int frei;
    void (*aktion)(void);
} ZAM_MENUE_EINTRAG;
typedef struct ZAM_MENUE {
    int n;
    int breite;
    int a, b, c;
    ZAM_MENUE_EINTRAG *eintrag;
} ZAM_MENUE;

/* Shows the menu at the mouse and runs the chosen active entry's action
** (a sub-menu opens below its entry). The pick comes from the queue (a menu
** pick event: entry index, sub-menu entries as 100 x entry + sub entry + 100)
** or from a press on an entry; anything else closes the menu. Returns the
** chosen entry (1-based), or 0. */
int Menue_Manager(ZAM_MENUE *menu);

/* The special-character chooser: a table of the host's special characters;
** returns the chosen character code, or -1 when none was chosen. */
int Get_UserSelected_SpecialCharacter(void);

/* In-process clipboard: ZAMGetClipboardText copies at most size - 1 bytes
** and returns how many it placed. */
int ZAMGetClipboardText(char *buffer, int size);
void ZAMSetClipboardText(const char *text);

/* Host user strings ("UseSheetBreakShortKey", ...): the environment
** variable ZAM_USER_<name>, else null. */
const char *ZAMGetUserString(const char *name);

/* Answer of the next question from the queue (answer events), else -1. */
int ZAMNextAnswer(void);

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
** its exit status; mode 1 returns 0 at once; mode 2 returns the process id
** for CheckZAMProcess. -1 when it cannot be started. Children that were not
** waited for are reaped by CheckZAMProcess and by every later ZAMSpawnv. */
int ZAMSpawnv(int mode, const char *path, char *const argv[]);

/* State of a process started with mode 2: returns 1 and *state 1 while it
** runs; returns 1 and *state 0 once it has ended (its exit status then in
** ZAMProcessExitStatus); 0 for an id that is not a child of this process. */
int CheckZAMProcess(int id, int *state);
int ZAMProcessExitStatus(int id);
/* Windows of the host's tools. FindZAMWindow is non-zero while a window
** whose title begins with the first length characters of title exists: the
** stand-in knows the titles of the host's tools ("ZAM - Bauteilauswahl" of
** "Velmora.exe", "ZAM - Planbearbeitung" of "Kestrix.exe" and the Latin-1
** "ZAM - Schnittgr\xF6\xDFenauswahl" of "Quarnix.exe") and reports a tool's
** window while a child started (mode 1 or 2) from that program file runs,
** besides the windows a script opens (ZAMScriptWindow). No foreign window
** is ever searched. ShowZAMProcessWindow does nothing and returns 0. */
int FindZAMWindow(const char *title, int length);
int ShowZAMProcessWindow(int id, int mode);
/* Starts the program like ZAMSpawnv mode 0 with its standard output going
** to the file out (created or replaced; null: not redirected) and waits for
** its end. Returns its exit status, -1 when it cannot be started or out
** cannot be opened. */
int ZAMSpawnvOutput(const char *path, char *const argv[], const char *out);
/* Flushes every output stream (fflush(nullptr)); returns its result. */
int _flushall(void);

/* Program number of the host's current object: 0 (no host object here)
** until Set_CurOb_Application_Number gives one (for tests; the reset puts
** it back to 0). */
int CurOb_Application_Number(void);
void Set_CurOb_Application_Number(int number);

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

/* Told by Quick_OLI_View_Ex and Quick_OLI_Print_Ex when the program their
** variable names cannot be started or does not end with status 0, after the
** line on standard error: the program as the variable gives it, the
** print-list file (never null), 1 for printing, 0 for showing, and the
** status: RIV_OLI_NICHT_GESTARTET when it could not be started,
** RIV_OLI_ABGEBROCHEN when a signal ended it, else its exit status (above
** 0). Null tells no one. */
#define RIV_OLI_NICHT_GESTARTET (-1)
#define RIV_OLI_ABGEBROCHEN     (-2)
typedef void (*RIV_OLI_STARTFEHLER_FKT)(const char *programm, /* as the variable names it */
                                        const char *file,     /* the print list */
                                        int drucken,          /* 1 printing, 0 showing */
                                        int status);          /* see above */
extern RIV_OLI_STARTFEHLER_FKT RIV_OLI_STARTFEHLER;   /* null */

/* Puts RIV_OLI_STARTFEHLER back to null. Called by HOST_Reset_State. */
void RIVIVIZAVE_Oli_Reset_State(void);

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
