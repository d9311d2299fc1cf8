/* scview.h -- scrollable view areas: the table of 20 areas on the host's
** property sheets, their element lists, drawing and mouse and key handling.
**
** Element coordinates are contents pixels (y downwards, origin at the
** contents' top-left corner); area rectangles are sheet pixels without the
** sheet's displacement. Texts are host text (code page 850).
*/
#ifndef SCVIEW_H
#define SCVIEW_H

struct RASTERDEF;
struct TREEVIEW_IMAGE;

/* ---------------------------------------------------------------------------
** Records
** ------------------------------------------------------------------------- */

#define SCVIEW_NAREA     20
#define SCVIEW_PREPARED  9999   /* area handle of a slot not shown yet */
#define SCVIEW_TEXTMAX   511    /* longest text formatted or copied for
                                ** drawing and editing */

/* Element types. */
#define SCVIEW_TEXT          1
#define SCVIEW_LINE          2
#define SCVIEW_PICTURE       3
#define SCVIEW_DRAWFUNC      4
#define SCVIEW_RASTER        5
#define SCVIEW_ROTTEXT       6
#define SCVIEW_LBUT          7    /* check button */
#define SCVIEW_ABUT          8    /* alternative button */
#define SCVIEW_SELTEXT       9    /* selectable text */
#define SCVIEW_FLOAT        10
#define SCVIEW_RECTANGLE    11
#define SCVIEW_SELAREA      12    /* selectable area */
#define SCVIEW_CONTROLPOINT 13
#define SCVIEW_TREEIMAGE    14
#define SCVIEW_EDITTEXT     15
#define SCVIEW_STRINGLIST   16
#define SCVIEW_SYMBOLLIST   17
#define SCVIEW_ACTIONBUTTON 18
#define SCVIEW_TEXTBOX_EL   19    /* text box */

/* Font flag bits that the adders strip from a font code. */
#define SCVIEW_FONT_BOLD    0x10000
#define SCVIEW_FONT_SHADOW1 0x20000   /* text style 2: shadow 35 % */
#define SCVIEW_FONT_SHADOW2 0x40000   /* text style 3: shadow 10 % */

/* Draw callback of a draw-function element: the element's rectangle on the
** screen and the caller's data. */
typedef void (*SCVIEW_DRAW_FCT)(int x1, int y1, int x2, int y2, void *data);
/* Police callbacks, called after the user changed an element's value:
** buttons and lists get the new value of their int, float fields the
** pointer to their double. The result is not used. */
typedef int (*SCVIEW_POLICE_FCT)(int value);
typedef int (*SCVIEW_FLOAT_POLICE_FCT)(double *number);
/* Releases data that an element owns for its adder (see
** Set_FreeFunc_to_last_Member_of_SVA). */
typedef void (*SCVIEW_FREE_FCT)(void *data);

/* One item of a string list; the caller owns the array and its texts. */
typedef struct SCVIEW_STRINGITEM {
    int colour;           /* colour index of the item's text */
    const char *text;
} SCVIEW_STRINGITEM;

struct SCVIEW_TEXTBOX;

/* One element of a view area. Which fields a type uses is listed at its
** adder; unused fields are 0. Texts marked "owned" are copies that the
** element frees; everything else behind a pointer is the caller's and must
** outlive the element. */
typedef struct SCVIEW_ELEMENT {
    int type;             /* SCVIEW_TEXT ... SCVIEW_TEXTBOX_EL */
    int colour;           /* colour index (string list: width in characters;
                          ** action button: mouse-cursor shape; picture:
                          ** the transparent colour) */
    int font;             /* host font code without flag bits (action
                          ** button: the code it stores) */
    int aux;              /* per type (field, maximum or pixel length, the
                          ** button's value, fixed-picture flag, ...) */
    int x1, y1;           /* contents position; texts: baseline start */
    int x2, y2;           /* second corner, or a style, flag or size */
    int aux2;             /* per type (mark colour, item or symbol count,
                          ** transparent colour, text-box background) */
    int *value;           /* caller int: button state, list index, target
                          ** of an action button's code */
    int *activity;        /* caller int: 0 grey, clicks ignored */
    double *number;       /* caller double of a float field */
    char *text;           /* owned copy, or an edit text's / text box's
                          ** caller buffer */
    char *text2;          /* owned: substitute text of an inactive field, or
                          ** an action button's tool-tip */
    SCVIEW_DRAW_FCT draw;
    SCVIEW_POLICE_FCT police;
    SCVIEW_FLOAT_POLICE_FCT policeFloat;
    void *user;           /* draw function's data */
    const struct RASTERDEF *raster;         /* raster element */
    const struct TREEVIEW_IMAGE *image1;    /* checked image of a button */
    const struct TREEVIEW_IMAGE *image2;    /* unchecked image of a button, or
                                            ** the tree image of type 14 */
    int selvalue;         /* value of a selectable text or area */
    struct SCVIEW_TEXTBOX *box;             /* text box's edit state (owned) */
    int *target;          /* caller int of a selectable text or area */
    const SCVIEW_STRINGITEM *items;         /* items of a string list */
    SCVIEW_FREE_FCT freefunc;  /* called with freedata when the element is */
    void *freedata;            /* freed (Set_FreeFunc_to_last_Member_of_SVA) */
    struct SCVIEW_ELEMENT *next;
} SCVIEW_ELEMENT;

/* One slot of the view-area table; the index is the area's handle. */
typedef struct SCVIEW_AREA {
    int x1, y1, x2, y2;   /* visible rectangle on the sheet, without the
                          ** slider strips (ZAM_SCHIEBER_BREITE each) */
    int bgcolor;          /* background colour index */
    int frameflag;        /* 1: the area gets a frame */
    int width, height;    /* contents size in pixels */
    int ox, oy;           /* scroll origin: contents point at the top-left */
    int handle;           /* -1 free, SCVIEW_PREPARED, else the host's handle */
    int vslider, hslider; /* host handles of the sliders, 0 for none */
    int activ;            /* 1 active: drawn and redrawn after clicks */
    int keyescape;        /* a pending key ends the hover phase */
    int rightescape;      /* the right button ends the hover phase */
    int *escapeflag;      /* caller int; non-zero ends the hover phase */
    int cursorflag;       /* 1: the hover phase is bounded by ... */
    int cx1, cy1, cx2, cy2;   /* ... this contents rectangle */
    int escvalue;         /* Esc short key: value stored into *esctarget */
    int *esctarget;
    int okvalue;          /* Enter short key */
    int *oktarget;
    int helpvalue;        /* F1 short key */
    int *helptarget;
    SCVIEW_ELEMENT *head, *tail;  /* elements in the order added */
} SCVIEW_AREA;

/* Edit state of a text box, owned by its element. */
typedef struct SCVIEW_TEXTBOX {
    int nlinemax;         /* line-table capacity (50, times 4 when full) */
    int nlines;           /* entries in use; the last one points at the
                          ** text's terminating zero */
    int cursorx, cursory; /* drawn cursor on the screen; x 0: none drawn */
    int x1, y1, x2, y2;   /* the box on the screen while edited */
    int font;             /* host font code (4099 at creation) */
    int bgcolor, fgcolor;
    int maxlen;           /* characters the buffer may hold */
    int len;              /* characters in the buffer */
    int visible;          /* visible lines */
    int first;            /* first visible line */
    char **lines;         /* start of each line */
    char *cursor;         /* cursor position in the text */
    char *start;          /* the buffer */
    char *markstart, *markend;   /* marked text [start, end) */
    SCVIEW_ELEMENT *element;
} SCVIEW_TEXTBOX;

/* ---------------------------------------------------------------------------
** Process-wide state
** ------------------------------------------------------------------------- */

extern SCVIEW_AREA SCVIEW[SCVIEW_NAREA];

/* Sheet short keys (0 off), read from the host user strings
** "UseSheetBreakShortKey", "UseSheetOkShortKey", "UseSheetHelpShortKey" and
** "UseSheetJumpShortKey" at the first Add_Scrollable_View_Area. */
extern int USE_BREAK_SHORTKEY;
extern int USE_OK_SHORTKEY;
extern int USE_HELP_SHORTKEY;
extern int USE_JUMP_SHORTKEY;

/* ---------------------------------------------------------------------------
** Areas
**
** Every operation takes the area index first; an index outside 0..19 or a
** free slot makes it return at once without effect (inquiries then leave
** their outputs alone). On a prepared slot (not shown yet) the operations
** that talk to the host change only the slot.
** ------------------------------------------------------------------------- */

/* A new area on the current sheet, with sliders as flagged (each takes
** ZAM_SCHIEBER_BREITE pixels off the rectangle). Returns the area index, or -1 with a line on
** standard output when all 20 slots are in use. */
int Add_Scrollable_View_Area(int x1, int y1, int x2, int y2, int hslider, int vslider);
/* Reserves a slot without a host area, so that elements can be added before
** the sheet exists; returns its index or -1 as above. */
int Prepare_Scrollable_View_Area(void);
/* Shows a prepared slot as Add_Scrollable_View_Area would create it; any
** other slot is left alone. */
void Show_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2, int hslider, int vslider);
/* New rectangle in screen coordinates (the slot keeps it without the sheet
** displacement). */
void Resize_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2);
/* Frees every element (an active area first keeps the host's origin); the
** area stays. */
void Clear_Scrollable_View_Area(int area);
/* As Clear, then the slot is free. */
void Free_Scrollable_View_Area(int area);
/* Frees every slot in use. */
void Destroy_Scrollable_View_Areas(void);

void Set_Scrollable_View_Area_BackgroundColor(int area, int ci);
/* The background colour index, -1 for a free slot or a bad index. */
int Inquire_Scrollable_View_Area_BackgroundColor(int area);
void Set_Scrollable_View_Area_FrameFlag(int area, int flag);
/* A changed state goes to the sliders and the area (1 redraws it). */
void Set_ActivState_of_Scrollable_View_Area(int area, int state);
void Set_Keyboard_Escape_Event_to_Scrollable_View_Area(int area, int value);
void Set_M_RIGHT_Escape_Event_to_Scrollable_View_Area(int area, int value);
void Set_EscapeFlag_to_Scrollable_View_Area(int area, int *flag);
/* Value stored into *target when Esc, Enter or F1 is used as a short key. */
void Add_ShortKey_BreakEvent_to_Scrollable_View_Area(int area, int value, int *target);
void Add_ShortKey_OKEvent_to_Scrollable_View_Area(int area, int value, int *target);
void Add_ShortKey_HelpEvent_to_Scrollable_View_Area(int area, int value, int *target);
/* The hover phase is bounded by this contents rectangle. */
void Set_MouseCursor_Control_Area(int area, int x1, int y1, int x2, int y2);

/* ---------------------------------------------------------------------------
** Elements
**
** Each adder appends one element and grows the contents size; font codes
** may carry SCVIEW_FONT_BOLD (texts also the shadow bits). Alignment 1
** right-aligns a text at x. The setters "to last" act only when the last
** element has the type they name.
** ------------------------------------------------------------------------- */

void Add_Text_to_Scrollable_View_Area(int area, int x, int y, const char *text, int font,
                                      int colour, int alignment);
/* angle 90, 180 or 270 degrees; any other angle draws horizontally. */
void Add_Rotated_Text_to_Scrollable_View_Area(int area, int x, int y, const char *text, int font,
                                              int colour, int angle);
void Add_Line_to_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2, int colour);
/* Filled rectangle. */
void Add_Rectangle_to_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2, int colour);
void Add_Picture_to_Scrollable_View_Area(int area, const char *file, int x1, int y1, int x2, int y2,
                                         int transparent);
/* The last picture stays in its place whatever the scroll origin. */
void Set_WaterProofFlag_to_last_Picture_of_SVA(int area);
void Add_TreeViewImage_to_Scrollable_View_Area(int area, const struct TREEVIEW_IMAGE *image,
                                               int x1, int y1, int x2, int y2, int colour);
void Add_RasterDef_to_Scrollable_View_Area(int area, int x, int y, const struct RASTERDEF *raster,
                                           int colour);
void Add_DrawFunc_to_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2, void *data,
                                          SCVIEW_DRAW_FCT draw);
/* Check button toggling *value between 0 and 1 while *activity is non-zero. */
void Add_LBUT_to_Scrollable_View_Area(int area, int x, int y, const char *text, int font,
                                      int colour, int *value, int *activity);
/* The last check or alternative button is drawn with these tree images. */
void Set_Buttons_to_last_LBUT_of_SVA(int area, const struct TREEVIEW_IMAGE *checked,
                                     const struct TREEVIEW_IMAGE *unchecked);
/* Alternative button storing buttonValue into *value. */
void Add_ABUT_to_Scrollable_View_Area(int area, int x, int y, const char *text, int font,
                                      int colour, int buttonValue, int *value, int *activity);
void Add_SingleSelectableText_to_Scrollable_View_Area(int area, int x, int y, const char *text,
                                                      int font, int colour, int alignment,
                                                      int markColour, int value, int *target);
void Add_SingleSelectableArea_to_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2,
                                                      int value, int *target);
void Add_MouseLayout_to_last_SingleSelectableArea_of_SVA(int area, int shape);
void Add_InfoText_to_last_SingleSelectableArea_of_SVA(int area, const char *text, int font,
                                                      int colour, int alignment);
/* Float field; its length is the length of the format applied to 0.0. */
void Add_Float_to_Scrollable_View_Area(int area, int x, int y, double *number, const char *format,
                                       int font, int colour, int *activity);
/* Edit text on the caller's buffer; its maximum length is the buffer's
** string length now. */
void Add_EditText_to_Scrollable_View_Area(int area, int x, int y, char *buffer, int font,
                                          int colour, int *activity);
void Reduce_VisibleSize_to_Last_EditText_of_SVA(int area, int n);
/* String list of count items, width characters of font 0 wide; an index
** outside 0..count-1 is set to 0. */
void Add_Stringlist_to_Scrollable_View_Area(int area, int x, int y, const SCVIEW_STRINGITEM *items,
                                            int font, int width, int count, int *index,
                                            int *activity);
/* Symbol list from a bitmap of count symbols one under the other, in two
** columns (active and inactive look). */
void Add_Symbollist_to_Scrollable_View_Area(int area, int x, int y, const char *file,
                                            int symbolWidth, int symbolHeight, int count,
                                            int value, int *index, int *activity);
void Set_InactivSubstituteText_to_last_Float_of_SVA(int area, const char *text);
/* Police callback of the last check button, alternative button, string list
** or symbol list; the second form for the last float field. */
void Add_PoliceFunc_to_last_Member_of_SVA(int area, SCVIEW_POLICE_FCT police);
void Add_PoliceFunc_to_last_Member_of_SVA(int area, SCVIEW_FLOAT_POLICE_FCT police);
/* Picture button of four frames (inactive, normal, hover, pressed) side by
** side in the bitmap from yOffset; a click stores code into *target. */
void Add_ActionButton_to_Scrollable_View_Area(int area, int x, int y, int width, int height,
                                              const char *file, int yOffset, int transparent,
                                              int shape, const char *tooltip, int code,
                                              int *target, int *activity);
/* Text box on a text-box buffer of maxlen characters. */
void Add_TextBox_to_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2, char *buffer,
                                         int maxlen, int textColour, int bgColour, int frameflag,
                                         int *activity);
void Set_Font_to_last_TextBox_of_SVA(int area, int font);
/* The last element (of any type) calls freefunc(data) when it is freed:
** for data an adder allocated for it, such as a list's item array. */
void Set_FreeFunc_to_last_Member_of_SVA(int area, SCVIEW_FREE_FCT freefunc, void *data);
void Add_ControllPoint_to_Scrollable_View_Area(int area, int id);
/* Frees the first control point with id and every element after it;
** nothing when there is none. */
void Restore_ControllPoint_of_Scrollable_View_Area(int area, int id);

/* ---------------------------------------------------------------------------
** Scrolling and inquiries
** ------------------------------------------------------------------------- */

/* Hands contents size and origin to the host, sets the sliders' activity
** and redraws the area. */
void Refresh_Scrollable_View_Area(int area);
/* Origin as a fraction 0..1 of what can be scrolled (negative: that
** direction stays); only the slot changes until the next Refresh. */
void Set_Scrollable_View_Area_Sliders(int area, double fx, double fy);
void Get_Scrollable_View_Area_Sliders(int area, double *fx, double *fy);
/* Moves the origin by *dx, *dy pixels within the contents; the steps are
** reduced by what was cut off. Only the slot changes. */
void Set_Scrollable_View_Area_Sliders_Incremental(int area, int *dx, int *dy);
void Inquire_Scrollable_View_Area_Sliders(int area, int *x, int *y);
void Froze_Current_Scrollable_View_Area_Sliders(int area);
void Inquire_Scrollable_View_Area_Position(int area, int *x, int *y);
void Inquire_Scrollable_View_Area_Size(int area, int *w, int *h);
void Inquire_Scrollable_View_Area_Contents_Size(int area, int *w, int *h);
/* Scrolls in 10 steps so that the contents rectangle becomes visible; no
** host call when it is visible already. */
void Move_ViewPort_of_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2);
/* Pixel width of the first n characters in the current font. */
int Get_TextLength_N(const char *text, int n);

/* ---------------------------------------------------------------------------
** Drawing, mouse and keys
** ------------------------------------------------------------------------- */

/* Draw callback of every area: (x1, y1, x2, y2) on the screen, the slot
** (a SCVIEW_AREA) last; draws only an active slot. */
void Draw_Scrollable_View_Area(int value, int ox, int oy, int x1, int y1, int x2, int y2,
                               void *slot);
/* Built-in marks, 1-bit masks of two bytes a row: check button checked and
** unchecked (12 x 12), alternative button chosen and not chosen (11 x 11),
** each with an empty row below. */
extern const unsigned char LBUT1_PIXEL[26];
extern const unsigned char LBUT0_PIXEL[26];
extern const unsigned char ABUT1_PIXEL[24];
extern const unsigned char ABUT0_PIXEL[24];
/* The user's action in the area: hover phase, click phase or short keys.
** Returns 1 when a value, state or code was stored, a field edited or a
** short key used; 0 otherwise and after text-box editing. */
int Check_Buttons_in_Scrollable_View_Area(int area);
/* The hover phase alone (cursor shapes, tool-tips). */
void Check_MouseCursors_in_Scrollable_View_Area(int area);

/* ---------------------------------------------------------------------------
** Text-box hooks (the text-box unit supplies them)
** ------------------------------------------------------------------------- */

/* A new edit state for the box element e on buffer (maxlen characters):
** current length = the buffer's string length, font 4099. Null when memory
** is short (the element then has no state and draws nothing inside). */
SCVIEW_TEXTBOX *SCVIEW_TextBox_New(SCVIEW_ELEMENT *e, char *buffer, int maxlen);
/* Draws the contents of the box element e in the screen rectangle. */
void SCVIEW_TextBox_Draw(SCVIEW_ELEMENT *e, int x1, int y1, int x2, int y2);
/* Edit mode of the box element e of area, shown at the screen rectangle,
** entered after a left click inside it; returns when editing ends. */
void SCVIEW_TextBox_Edit(int area, SCVIEW_ELEMENT *e, int x1, int y1, int x2, int y2);
/* Frees an element's edit state (null ignored). */
void SCVIEW_TextBox_Free(SCVIEW_TEXTBOX *box);

/* Puts the table, the short-key settings and the looked-up colours back to
** their start (SCVIEW_Reset_State calls it). Elements still allocated are
** freed. */
void SCVIEW_Area_Reset_State(void);

#endif
