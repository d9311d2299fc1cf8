/* va_register.h -- register property-sheet dialogs: a modal sheet with a row
** of registers (tabs), one scrollable view area per register and a button
** row, whose pages the registers' refresh callbacks write with the VA_ adders.
**
** The current register is rebuilt after every event. Dialogs nest (a callback
** may open another one); each open dialog is a level, at most VA_NPS_MAX at
** once (NPS in va_ebene.h). A dialog returns 1 when confirmed and 0 when
** cancelled; cancelling does not undo edits of bound fields.
**
** Scripting a dialog in a test: the dialog waits in Edit_Prop_Sheet, which
** takes the events of the host's queue (rivivizave_skript.h). Queue them
** before the call: a click on the confirm button (ZAMScriptClick on the
** member rectangle, or the sheet's bottom right, see below) confirms, a click
** on the cancel button cancels. Without any event the host takes the sheet's
** way out, its cancel button (mode 0, 5, 7), its only button (modes 1, 3, 6,
** 8). The simplest script needs no coordinates at all: a forced event
** (ps.forcedevent = 200 confirms, 100 cancels) is taken as the first event,
** and a callback may call VA_EditPropertySheetRegisterBestaetigen() or
** ...Abbrechen() to end the dialog after the event it handles. Buttons of a
** framed sheet (x1, y1)-(x2, y2): cancel at (x1 + left margin - 3, y2 - 29),
** confirm at (x2 - right margin - 23, y2 - 29), each 26 x 22 pixels;
** ZAMSheetRect gives the sheet's rectangle while it is open.
*/
#ifndef VA_REGISTER_H
#define VA_REGISTER_H

#include <type_traits>

#include "va_ebene.h"

/* ---------------------------------------------------------------------------
** Records
** ------------------------------------------------------------------------- */

/* Codes with which a dialog's own members end an edit, as the event callback
** sees them: the tab of register i, and a press on the page of register i. */
#define VA_REG_CODE_TAB    1000
#define VA_REG_CODE_SEITE  2000

/* Height of the register row when tabheight <= 0, and of a table row in a
** register area, pixels. */
#define VA_REG_TABHOEHE     30
#define VA_REG_ZEILENHOEHE  20

/* Callbacks of a sheet description. */
typedef void (*VA_PS_INFOTEXT)(char *text);        /* fills up to 199 characters */
typedef void (*VA_PS_NACHAUFBAU)(int x1, int y1, int x2, int y2);
typedef int (*VA_PS_EREIGNIS)(int code);           /* non-zero: handled */
typedef int (*VA_PS_FRAGE)(void);                  /* non-zero keeps the dialog open */
typedef int (*VA_PS_WECHSEL)(int alt, int neu);    /* non-zero refuses the change */
typedef void (*VA_PS_VORREFRESH)(int reg);
typedef void (*VA_PS_SCHLIESSEN)(void);

/* Sheet description; defaults set by InitVA_PS. */
typedef struct VA_PS {
    int mode;               /* button layout and sheet kind 0..8 (0) */
    int memberreserve;      /* host capacity = this + 5 x registers + 100 (40) */
    char title[100];        /* sheet title ("") */
    int height;             /* wanted height of the register areas, pixels (150) */
    int width;              /* wanted width of the register areas, pixels (200) */
    int topmargin;          /* space inside the sheet frame (8 each) */
    int bottommargin;
    int leftmargin;
    int rightmargin;
    int tabheight;          /* register row height; <= 0: VA_REG_TABHOEHE */
    int tabwidth;           /* width of one tab; <= 0: the row shared */
    char tabpicture[100];   /* bitmap drawn over the register row ("" none) */
    char helpkey[52];       /* help topic; "" no help button */
    VA_PS_INFOTEXT infotext;        /* text shown in the button row */
    VA_PS_NACHAUFBAU afterbuild;    /* once after the build, sheet rectangle */
    VA_PS_EREIGNIS event;           /* sees every event but the two buttons first */
    VA_PS_FRAGE confirm;            /* after a successful confirm */
    VA_PS_FRAGE cancel;             /* on cancel */
    VA_PS_WECHSEL registerchange;   /* (old, new) register */
    VA_PS_VORREFRESH beforerefresh; /* before every rebuild, the current register */
    VA_PS_SCHLIESSEN close;         /* when the dialog ends */
    int lastregister;       /* register shown last, set when the dialog ends (-1) */
    int forcedevent;        /* >= 0: taken once as the next event (-1) */
} VA_PS;
static_assert(std::is_trivially_copyable<VA_PS>::value, "");

/* Callbacks of a register. */
typedef void (*VA_REG_ZEILE)(int mode, int area, int x, int y, void *record);  /* = SCVT_DRAW_FCT */
typedef void (*VA_REG_TABELLE)(int table);
typedef void (*VA_REG_REFRESH)(int area, int table);
typedef int (*VA_REG_WERTE)(int table);

/* One register; InitVA_REG sets the defaults. */
typedef struct VA_REG {
    int activity;           /* 1 active, 0 inactive (tab shown), -2 hidden (1) */
    char uppername[50];     /* first tab line in the index font ("" one line) */
    char name[50];          /* tab label ("") */
    int labelcolour;        /* host colour of an active label (-9) */
    int inactivecolour;     /* host colour of an inactive label (-6) */
    int areax, areay;       /* sub-rectangle of the register area relative to */
    int areawidth, areaheight; /* its left and top edge; -1 / <= 0: whole (-1) */
    int hslider, vslider;   /* slider flags of the view area (0) */
    int hpos, vpos;         /* slider positions kept between dialogs (-1) */
    int tablerowsize;       /* bytes of a table row (0) */
    int tablewidth;         /* table ends at tablex + this; <= 0: area width - 10 (-1) */
    int tablex;             /* left edge of the table in the area (30) */
    int tabley;             /* top of the table in the area (10) */
    VA_REG_ZEILE rowcallback;       /* draws a table row */
    VA_REG_TABELLE tablecallback;   /* once after the build, with the table */
    VA_REG_REFRESH refresh;         /* writes the page; none: no area */
    VA_REG_WERTE values;            /* on confirm; non-zero refuses it */
} VA_REG;
static_assert(std::is_trivially_copyable<VA_REG>::value, "");

/* ---------------------------------------------------------------------------
** Process-wide state, per level (index NPS - 1 for the innermost dialog)
** ------------------------------------------------------------------------- */

extern VA_PS *REG_PS[VA_NPS_MAX];       /* the level's description */
extern VA_REG *REG_REG[VA_NPS_MAX];     /* its register array */
extern int NREG[VA_NPS_MAX];            /* register count */
extern int CURRENT_REG[VA_NPS_MAX];     /* current register */
extern int *REG_PAGE[VA_NPS_MAX];       /* tab member handle per register */
extern int *REG_TAB[VA_NPS_MAX];        /* table per register, -1 none */
extern int *REG_TABAKTIV[VA_NPS_MAX];   /* table refreshed with the register */
extern int *REG_AREA[VA_NPS_MAX];       /* view area per register, -1 none */
extern int *REG_ESC[VA_NPS_MAX];        /* escape area per register, 0 none */
extern int VA_PS_XM, VA_PS_YM;          /* sheet centre (screen centre at first) */
extern int XA, YA;                      /* the sheet's current top-left corner */
extern int VA_PS_REG_ABBRECHEN;         /* cancel requested by a callback */
extern int VA_PS_REG_BESTAETIGEN;       /* confirm requested by a callback */
extern int VA_SECREFR;                  /* one more rebuild requested */
extern int VA_POS_MAUSZEIGER;           /* 1: pointer to the default button */

/* ---------------------------------------------------------------------------
** Dialogs
** ------------------------------------------------------------------------- */

/* Defaults of the description (see the fields). Returns ps. */
VA_PS *InitVA_PS(VA_PS *ps);
/* Defaults for count registers. */
void InitVA_REG(int count, VA_REG *registers);

/* Runs the register dialog modally. Returns 1 when confirmed, 0 when
** cancelled; 0 at once for count < 1, a null description or register array,
** and when VA_NPS_MAX dialogs are open already (one console line). */
int VA_EditPropertySheetRegister2(VA_PS *ps, int count, VA_REG *registers);
/* The older dialog: sizes, title, info-text callback and help key as
** arguments, no mode and no further callbacks. Results as above. */
int VA_EditPropertySheetRegister(int height, int width, const char *title, int count,
                                 VA_REG *registers, VA_PS_INFOTEXT infotext, const char *helpkey);

/* Activity of a register of the innermost dialog (-2 hidden, 0 inactive, 1);
** Get returns 0 for a bad register or without a dialog. */
void Set_VA_REG_Aktivety(int reg, int activity);
int Get_VA_REG_Aktivety(int reg);
/* Makes reg current in the innermost dialog and selects its tab; a level's
** register-change callback refusing (old, new) restores the old one. */
void Set_VA_REG_CURRENT_REG(int reg);
/* The current register of the innermost dialog, 0 without a dialog. */
int Get_VA_REG_CURRENT_REG(void);
/* Whether the register's table is refreshed with the register. */
void VA_EditPropertySheetRegister_SetTableActivity(int reg, int flag);

/* Confirm collection of the innermost level (scaled numbers divided back,
** integers rounded, both removed), then the values callbacks of every open
** level, innermost first. Returns 0, or the first non-zero result; 0 at once
** without a dialog. */
int VA_EditPropertySheetRegister_GetAllValues(void);
/* The sheet's current top-left corner. */
void VA_EditPropertySheetRegister_GetXYA(int *x, int *y);

/* Requests from inside a callback: cancel, confirm, one more rebuild. */
void VA_EditPropertySheetRegisterAbbrechen(void);
void VA_EditPropertySheetRegisterBestaetigen(void);
void VA_SecondRefresh(void);

/* VA_POS_MAUSZEIGER: move the pointer to the default button when a dialog
** opens. */
void VA_EditPropertySheetRegister_SetMausZeigerPos(int flag);
void VA_EditPropertySheetRegister_SetMausZeigerPos_ON(void);
void VA_EditPropertySheetRegister_SetMausZeigerPos_OFF(void);

/* Puts the levels, the sheet centre and the flags back to their start; the
** levels' arrays are released. */
void VA_REGISTER_Reset_State(void);

#endif
