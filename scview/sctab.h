/* sctab.h -- scrollable tables: lists of equally sized caller records shown as
** rows of elements in a view area, with icons that remove, duplicate and
** append rows, row numbers and column menus (sort a column, fill it with a
** series of values).
**
** A table is an index into TAB; every operation ignores an index outside
** 0..54 or a free slot. Positions are contents pixels of the table's area.
*/
#ifndef SCTAB_H
#define SCTAB_H

struct TREEVIEW_IMAGE;
struct ZAM_MENUE;

/* ---------------------------------------------------------------------------
** Records
** ------------------------------------------------------------------------- */

#define SCVT_NTAB        55
#define SCVT_FORMAT_MAX  35   /* longest printf format of a column */

/* Row functions of Use_Function_in_Scrollable_Table. */
#define SCVT_REMOVE   1   /* the remove icon of every row */
#define SCVT_DUPLIC   2   /* the duplicate icon of every row */
#define SCVT_CREATE   3   /* the icon row that appends a new row */
#define SCVT_NUMBERS  4   /* the row number "%d:" */

/* Flag bits of a column menu. */
#define SCVT_SORT_ALLOWED 0x1
#define SCVT_FILL_ALLOWED 0x2

/* Adds one row's elements to the area: called with mode 1, the area, the
** table's left x, the row's y and the row record. */
typedef void (*SCVT_DRAW_FCT)(int mode, int area, int x, int y, void *record);

/* One row; the record follows in the same block and is owned by the row. */
typedef struct SCVT_LINE {
    void *data;                  /* the row record, row size bytes */
    struct SCVT_LINE *prev, *next;
} SCVT_LINE;

/* One column menu: its icon, the column's double and what it allows. */
typedef struct SCVT_COLUMN_MENUE {
    char format[SCVT_FORMAT_MAX + 1];  /* printf format of the values */
    int x, y;                    /* icon centre */
    int value;                   /* the caller's value, kept */
    int offset;                  /* byte offset of the double in the record */
    int sort;                    /* 1: sorting allowed */
    int fill;                    /* 1: filling allowed */
    struct SCVT_COLUMN_MENUE *next;
} SCVT_COLUMN_MENUE;

/* One slot of the table of tables; the index is the table's handle. The
** icons' selectable areas store into the three request ints: a row number
** (1-based), CREATE_HIT, a column-menu number (1-based); 0 is "none". */
typedef struct SCVT_TABLE {
    int inuse;                   /* 1 for a table in use */
    int area;                    /* view area that shows it */
    int nline;                   /* row count */
    int size;                    /* bytes of one row record */
    int y, x1, x2;               /* top y, left x, right x */
    int dy;                      /* row height in pixels */
    int create;                  /* new-row request */
    int maxline;                 /* maximum rows, 0 unlimited */
    int removeon, removedx, removedy;
    int duplicon, duplicdx, duplicdy;
    int createon, createdx, createdy;
    int numberon, numberdx, numberdy;
    int lineremove;              /* row whose remove icon was clicked */
    int lineduplic;              /* row whose duplicate icon was clicked */
    SCVT_DRAW_FCT draw;
    SCVT_COLUMN_MENUE *firstmenue, *lastmenue;
    int chosenmenue;             /* column menu whose icon was clicked */
    void *defaultdata;           /* record copied into a new row, or null */
    SCVT_LINE *first, *last;
    SCVT_LINE *cursor;           /* row reached by First/Next_Line */
} SCVT_TABLE;

/* ---------------------------------------------------------------------------
** Process-wide state
** ------------------------------------------------------------------------- */

extern SCVT_TABLE TAB[SCVT_NTAB];
/* The table and column menu of the menu action in progress, else null. */
extern SCVT_TABLE *WORK_TAB;
extern SCVT_COLUMN_MENUE *WORK_COLUMN_MENUE;
/* The value the new-row icon stores into its table's request. */
extern const int CREATE_HIT;
/* 1 once the first table was added (slots marked free, colours looked up). */
extern int SC_VIEW_TAB_INITIALIZED;

/* The column menu ("Spalte sortieren" with its sub-menu, "Spalte belegen")
** in the host menu manager's form. */
extern struct ZAM_MENUE Column_Menue[1];
extern struct ZAM_MENUE Column_Sort_Menue[1];

/* The layered icons (layer colours looked up at the first table). */
extern struct TREEVIEW_IMAGE SCVT_Remove_IMAGE;   /* 13 x 16 */
extern struct TREEVIEW_IMAGE SCVT_Duplic_IMAGE;   /* 17 x 16 */
extern struct TREEVIEW_IMAGE SCVT_DuplicX_IMAGE;  /* 17 x 16, duplicate not possible */
extern struct TREEVIEW_IMAGE SCVT_Create_IMAGE;   /* 35 x 16 */
extern struct TREEVIEW_IMAGE SCVT_Cmenue_IMAGE;   /* 27 x 16 */

/* ---------------------------------------------------------------------------
** Tables
** ------------------------------------------------------------------------- */

/* A new empty table in the area (no rows, row functions, column menus,
** default row or maximum). Returns its index, or -1 when all 55 are in use. */
int Add_Tabel_to_Scrollable_View_Area(int area, int y, int x1, int x2, int dy, int size,
                                      SCVT_DRAW_FCT draw);
/* Switches row function fct (SCVT_REMOVE ... SCVT_NUMBERS) on, its icon or
** number at (left x + dx, row y + dy). */
void Use_Function_in_Scrollable_Table(int tab, int fct, int dx, int dy);
/* Copies size bytes of record into the default row; nothing when the memory
** cannot be had. */
void Set_DefaultData_of_Scrollable_Table(int tab, const void *record);
/* Appends a column menu with its icon centred on (x, y) for the double at
** offset in the record; format null takes "%14.8f" (longer ones are cut).
** Returns the menu, or null (bad table, no memory). */
SCVT_COLUMN_MENUE *Add_ColumnMenue_t0_Scrollable_Table(int tab, int x, int y, int value,
                                                       int flags, const char *format,
                                                       int offset);
/* Maximum row count, 0 unlimited; it only hides the duplicate and new-row
** icons. */
void Set_Maximum_Size_of_Scrollable_Tabel(int tab, int maximum);
/* Appends a copy of the record as the last row; nothing when the memory
** cannot be had. */
void Fill_Line_of_Scrollable_Table(int tab, const void *record);
/* Frees every row; the table stays. */
void Clear_TabLines_of_Scrollable_Table(int tab);
/* The first row's record (null for none), starting the iteration; the next
** row's record, null at the end. */
void *First_Line_of_Scrollable_Table(int tab);
void *Next_Line_of_Scrollable_Table(int tab);
/* Row count, 0 for a bad index or a free slot. */
int Inquire_Size_of_Scrollable_Tabel(int tab);
/* 1-based position of the row whose record is at record, 0 when none. */
int Inquire_LineNumber_of_Scrollable_Table_Line(int tab, const void *record);
/* Puts the table's top-left at (x1, y); its right x and its column-menu
** icons move along. */
void Move_Tabel_to_Scrollable_View_Area(int tab, int y, int x1);
/* Adds the table's elements to its area (the caller clears the area before
** and refreshes it after). */
void Refresh_Scrollable_Table(int tab);
/* Handles the user's action on the table, called by the dialog's loop.
** Returns 0 when nothing concerned the table (no press, or a press outside
** its rows), 1 when the press was handled without changing the row list
** (an element, a menu, a press on nothing), 2 when a row was removed,
** duplicated or appended (the caller clears the area, refreshes the table
** and the area). */
int Edit_Scrollable_Table(int tab);
/* Frees the rows, the default row and the column menus; the slot is free. */
void Free_Tabel_of_Scrollable_View_Area(int tab);
/* The same for every table that the area shows. */
void Free_All_Tabels_of_Scrollable_View_Area(int area);

/* ---------------------------------------------------------------------------
** Column menu actions (on WORK_TAB and WORK_COLUMN_MENUE; nothing when either
** is null)
** ------------------------------------------------------------------------- */

/* Exchange sort of the rows by the column's double, ascending or descending;
** nothing when the swap buffer cannot be had. */
void SCVT_Sort_Column_Up(void);
void SCVT_Sort_Column_Down(void);
/* The sheet "Tabellenspalte belegen": fills the whole column, or rows first
** to last, with start + i x increment. */
void SCVT_Fill_Column(void);

/* Frees every table and puts the process-wide state back to its start
** (SCVIEW_Reset_State calls it). */
void SCVT_Reset_State(void);

#endif
