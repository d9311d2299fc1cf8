/* va_knopf.h -- picture and action buttons in the current view area, the
** roll-over buttons of register dialogs and the pop-up comments over fields.
**
** The roll-over effects are driven by _VA_CheckMousePos, which the host calls
** on every mouse move while at least one register area is registered
** (VA_RollOverStart). Button and comment positions are area pixels; the
** watcher maps them to the screen through the area-info entry that VA_Area
** took over (XA_COM, YA_COM and the sheet's displacement ints).
*/
#ifndef VA_KNOPF_H
#define VA_KNOPF_H

#define VA_NAREAINFO 20    /* area-info entries */
#define VA_NRO_BUT   100   /* roll-over buttons per page */
#define VA_NCOM      100   /* comments per page */
#define VA_COM_ZEILEN 5    /* lines of a comment */
#define VA_COM_ZEILE  100  /* bytes of a comment line: 99 characters */
#define VA_BILDNAME   128  /* bytes kept of a picture name */

/* One view area of an open register dialog taking part in roll-over effects. */
typedef struct VA_AREAINFO {
    int esc;             /* the host's escape area over the view area */
    int area;            /* view-area index */
    int x1, y1, x2, y2;  /* the area's rectangle on the sheet */
    int *dx, *dy;        /* the sheet's displacement ints (may be null) */
} VA_AREAINFO;

/* One roll-over button of the current page. */
typedef struct VA_RO_BUTTON {
    int esc;                        /* ESC_COM when added */
    char bild[VA_BILDNAME];         /* normal picture, "" none */
    char robild[VA_BILDNAME];       /* picture under the pointer, "" none */
    int x1, x2, y1, y2;             /* rectangle in area pixels */
    int transparent;                /* colour index left out of the pictures */
    char text[VA_COM_ZEILE];        /* caption, "" none */
    int font;                       /* caption font; 0x10000 draws it twice */
    int tx, ty;                     /* caption position in area pixels */
    int tfarbe;                     /* caption colour */
} VA_RO_BUTTON;

/* One pop-up comment of the current page. */
typedef struct VA_COMMENT {
    int esc;                        /* ESC_COM when added */
    int xl, xr, yo, yu;             /* the field's rectangle in area pixels */
    int nzeilen;                    /* 1 .. 5 */
    char zeile[VA_COM_ZEILEN][VA_COM_ZEILE];
    int breite, hoehe;              /* box size in pixels */
    int unten;                      /* non-zero: box 5 pixels below the field */
    int seite;                      /* 3: box ends at the field's centre */
} VA_COMMENT;

/* ---------------------------------------------------------------------------
** Process-wide state
** ------------------------------------------------------------------------- */

extern VA_AREAINFO AREAINFO[VA_NAREAINFO];
extern int NAREA;
extern VA_RO_BUTTON VA_RO_BUT[VA_NRO_BUT];
extern int N_RO_BUT;
extern VA_COMMENT COM[VA_NCOM];
extern int NCOM;
extern int ROLLOVER_AKITV;   /* 1 while the watcher is switched on */
/* Taken over by VA_Area from the area's entry (-1000 without one). */
extern int ESC_COM, XA_COM, YA_COM;
/* Comment target: the rectangle and activity of the last field or button. */
extern int XL_COM, XR_COM, YO_COM, YU_COM, ACTIVE_COM;

/* ---------------------------------------------------------------------------
** Picture buttons (x, y in area pixels, truncated)
** ------------------------------------------------------------------------- */

/* A picture of width x height: left at x - width (horizontal alignment 1),
** x - width / 2 (4) or x; top at y - height (vertical alignment 2),
** y - height / 2 (4) or y. Active (*active non-zero or null): the picture and
** a selectable area storing value into *target when clicked; inactive: the
** inactive picture only. Pictures may be null. */
void VAAddBildButton(int area, double x, double y, int height, int width, int valign, int halign,
                     const char *picture, const char *inactivePicture, int transparent,
                     int value, int *target, int *active);
/* An alternative button (chosen when *chosen == value) and a check button
** (on when *value non-zero) drawn as pictures from (x, y - 10) to
** (x + 12, y + 2) by state and activity. */
void VAAddAltBildButton(int area, double x, double y, int value, int *chosen,
                        const char *chosenPicture, const char *otherPicture,
                        const char *chosenInactive, const char *otherInactive, int *aktiv);
void VAAddLogBildButton(int area, double x, double y, int *value,
                        const char *onPicture, const char *offPicture,
                        const char *onInactive, const char *offInactive, int *aktiv);

/* ---------------------------------------------------------------------------
** Action buttons in the current area (code stored into *target when clicked)
** ------------------------------------------------------------------------- */

/* Deletes load tables: button at (x, y), text beside it; returns the text's
** width. */
int VA_ButtonTabelleLoeschen(int x, int y, const char *tooltip, int code, int *target, int *aktiv);
/* Imports internal forces from the host's selection tool: label (null: the
** default), the family's picture or name, "Programmen ...", then the button;
** active only while the tool can be started. Returns the pixels used. */
int VA_ButtonSchnittgroessenimportZEZE(int x, int y, const char *label, int code, int *target,
                                        int *aktiv);
/* Imports values from a file: label (null: the default) and " Datei ...",
** then the button; returns the pixels used. */
int VA_ButtonSchnittgroessenimportDatei(int x, int y, const char *label, int code, int *target,
                                        int *aktiv);
/* The explorer button, 38 x 38 at (x, y); returns 38. */
int VA_ButtonDateiFinden(int x, int y, int code, int *target, int *aktiv);

/* ---------------------------------------------------------------------------
** Roll-over effects
** ------------------------------------------------------------------------- */

/* Registers a view area of a register dialog (at most 20); the first one
** switches the watcher on. dx, dy are the sheet's displacement ints. */
void VA_RollOverStart(int esc, int area, int x1, int y1, int x2, int y2, int *dx, int *dy);
/* Switches the watcher on (when registered areas exist) or off. */
void VA_RollOverSwitch(int on);
/* Counts the entries down (not below 0); at 0 the watcher is switched off. */
void VA_RollOverEnd(void);

/* A picture button (as VAAddBildButton) that shows its roll-over picture
** while the pointer is over it. Registered only when its roll-over picture
** for the activity is not null; returns that picture, or null. */
const char *VA_RollOverBildButton(int area, double x, double y, int height, int width, int valign,
                                  int halign, const char *picture, const char *inactivePicture,
                                  const char *rollPicture, const char *inactiveRollPicture,
                                  int transparent, int value, int *target, int *active);
/* A framed caption button 18 pixels high and width pixels wide in the given
** colours; VA_RollOverTextButton adds a background picture. */
void VA_RollOverTextButtonCol(int area, double x, double y, int width, int valign, int halign,
                              int textColour, int frameColour, int reserved, const char *caption,
                              int value, int *target, int *active);
void VA_RollOverTextButton(int area, double x, double y, int width, int valign, int halign,
                           const char *caption, int value, int *target, int *active);
/* A comment for the last field or button: lines split at line feeds and after
** 99 characters, at most 5. below non-zero opens the box under the field;
** side 3 ends it at the field's centre. Only while the watcher is on and the
** target is active; at most 100 per page. */
void VA_RollOverAddComment(const char *text, int below, int side);

/* The watcher: shows the comment box or the roll-over look of what lies under
** the mouse pointer and restores the screen when the pointer leaves it. */
void _VA_CheckMousePos(void);

/* Puts buttons, comments, area-info entries and the watcher's saved screen
** parts back to their start (the saved parts are released). */
void VA_KNOPF_Reset_State(void);

#endif
