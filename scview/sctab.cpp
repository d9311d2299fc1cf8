/* sctab.cpp -- scrollable tables: the table of 55 tables, their row lists,
** the elements a table adds to its view area and the handling of clicks on
** its icons.
**
** The icons' selectable areas store plain ints (a row number, CREATE_HIT, a
** column-menu number) that Edit_Scrollable_Table turns back into the row or
** the menu; they stay valid because the caller rebuilds the area after every
** change of the row list.
*/
#include "rivivizave.h"
#include "scview.h"
#include "sctab_intern.h"
#include "varivivoziz.h"
#include "zamalloc.h"

#include <cstdio>
#include <cstring>

/* ==================== Process-wide state ==================== */

SCVT_TABLE TAB[SCVT_NTAB];
// WORK_TAB and WORK_COLUMN_MENUE are set only by columnMenu, and only while Menue_Manager runs.
// freeTable also clears them when their table goes, so the sort and fill actions find null outside
// a menu run.
SCVT_TABLE *WORK_TAB = nullptr;
SCVT_COLUMN_MENUE *WORK_COLUMN_MENUE = nullptr;
// Any nonzero value would do: rowRequests only tests t->create for nonzero, and 0 means "no
// request" in every request int.
const int CREATE_HIT = 1;
// SCVT_Slot refuses every handle while this is 0. SCVT_Reset_State frees rows and menus only when
// it is set, because before that the slots hold nothing to free.
int SC_VIEW_TAB_INITIALIZED = 0;

/* Colours of the row background and the row numbers (looked up with the
** icons at the first table). */
static int s_zeilenGrau = 0;
// Both greys are looked up in Add_Tabel_to_Scrollable_View_Area at the first table; until then
// they stay 0.
static int s_nummerGrau = 0;

// These values are passed unchanged to the host calls in icon() as the info-text font and the
// mouse layout.
#define SCVT_INFO_FONT   266246
#define SCVT_CURSOR      18

static void freeTable(SCVT_TABLE *t);

// Freeing comes before the memset: freeTable follows the row, default and menu pointers that the
// memset would wipe, and those blocks would never be released. The fill sheet's remembered centre
// is reset as well.
void SCVT_Reset_State(void)
{
    if (SC_VIEW_TAB_INITIALIZED)
        for (int i = 0; i < SCVT_NTAB; i++)
            if (TAB[i].inuse)
                freeTable(&TAB[i]);
    memset(TAB, 0, sizeof TAB);
    WORK_TAB = nullptr;
    WORK_COLUMN_MENUE = nullptr;
    SC_VIEW_TAB_INITIALIZED = 0;
    SCVT_Spalte_Reset_State();
}

// Every public operation goes through this guard. A freed slot is zeroed (inuse 0), so an old
// handle to it gets null here. Indices like -1 or 55 also get null, as does any index before the
// first table exists.
SCVT_TABLE *SCVT_Slot(int tab)
{
    if (!SC_VIEW_TAB_INITIALIZED || tab < 0 || tab >= SCVT_NTAB || !TAB[tab].inuse)
        return nullptr;
    return &TAB[tab];
}

/* ==================== Rows ==================== */

/* A new row holding a copy of record, or zeros for a null record; null when
** the memory cannot be had. The record lies in the row's own block. */
static SCVT_LINE *newLine(const SCVT_TABLE *t, const void *record)
{
    // A size of 0 or less gives records of no bytes: the block is just the row header.
    size_t n = t->size > 0 ? (size_t)t->size : 0;
    SCVT_LINE *l = static_cast<SCVT_LINE *>(ZAMMalloc(sizeof(SCVT_LINE) + n));
    if (!l)
        return nullptr;
    // The record sits right after the header in the same block. One ZAMFree of the row releases
    // both, which is why no code frees data on its own.
    l->data = l + 1;
    l->prev = l->next = nullptr;
    if (record)
        memcpy(l->data, record, n);
    else
        memset(l->data, 0, n);
    return l;
}

/* Links l in after prev (at the head for a null prev). */
static void linkAfter(SCVT_TABLE *t, SCVT_LINE *prev, SCVT_LINE *l)
{
    // Example: on an empty list with prev null, next becomes first (null), so the row is both
    // first and last and nline becomes 1. With prev equal to last, next is null and the row
    // becomes the new last.
    l->prev = prev;
    l->next = prev ? prev->next : t->first;
    if (l->next)
        l->next->prev = l;
    else
        t->last = l;
    if (prev)
        prev->next = l;
    else
        t->first = l;
    t->nline++;
}

// The row and its record are freed here. The cursor is cleared if it pointed at this row, so
// Next_Line then returns null instead of following a freed row.
static void unlinkLine(SCVT_TABLE *t, SCVT_LINE *l)
{
    if (l->prev)
        l->prev->next = l->next;
    else
        t->first = l->next;
    if (l->next)
        l->next->prev = l->prev;
    else
        t->last = l->prev;
    if (t->cursor == l)
        t->cursor = nullptr;
    t->nline--;
    ZAMFree(l);
}

/* The row at 1-based position k, or null. */
static SCVT_LINE *lineAt(const SCVT_TABLE *t, int k)
{
    // The loop walks k-1 steps and stops early at the list's end. Example: k = 3 on two rows goes
    // first, second, null and gives null. A k of 0 or less gives null through the final test, even
    // though the loop leaves l at first.
    SCVT_LINE *l = t->first;
    for (int i = 1; l && i < k; i++)
        l = l->next;
    return k >= 1 ? l : nullptr;
}

// This uses the same 1-based walk as lineAt, over the column menus in creation order. The numbers
// therefore match the k that Refresh_Scrollable_Table stores in each menu icon.
static SCVT_COLUMN_MENUE *menueAt(const SCVT_TABLE *t, int k)
{
    SCVT_COLUMN_MENUE *m = t->firstmenue;
    for (int i = 1; m && i < k; i++)
        m = m->next;
    return k >= 1 ? m : nullptr;
}

// next is read before each free, because the row's block is gone after ZAMFree.
static void freeLines(SCVT_TABLE *t)
{
    SCVT_LINE *l = t->first;
    while (l) {
        SCVT_LINE *n = l->next;
        ZAMFree(l);
        l = n;
    }
    t->first = t->last = t->cursor = nullptr;
    t->nline = 0;
}

// The memset sets inuse to 0, so Add_Tabel_to_Scrollable_View_Area can hand this index out again.
static void freeTable(SCVT_TABLE *t)
{
    freeLines(t);
    ZAMFree(t->defaultdata);
    SCVT_COLUMN_MENUE *m = t->firstmenue;
    while (m) {
        SCVT_COLUMN_MENUE *n = m->next;
        ZAMFree(m);
        m = n;
    }
    if (WORK_TAB == t) {
        WORK_TAB = nullptr;
        WORK_COLUMN_MENUE = nullptr;
    }
    memset(t, 0, sizeof *t);
}

// The double is copied rather than read in place, since offset need not be aligned.
// Add_ColumnMenue_t0_Scrollable_Table has already checked that offset + 8 bytes lies within size.
double SCVT_Get_Value(const SCVT_COLUMN_MENUE *m, const SCVT_LINE *l)
{
    double v;
    memcpy(&v, static_cast<const char *>(l->data) + m->offset, sizeof v);
    return v;
}

void SCVT_Set_Value(const SCVT_COLUMN_MENUE *m, SCVT_LINE *l, double v)
{
    memcpy(static_cast<char *>(l->data) + m->offset, &v, sizeof v);
}

/* ==================== Tables ==================== */

int Add_Tabel_to_Scrollable_View_Area(int area, int y, int x1, int x2, int dy, int size,
                                      SCVT_DRAW_FCT draw)
{
    // The first table sets up the slots, the icon masks and the two greys. After SCVT_Reset_State
    // this block runs again, but SCVT_Init_Images returns at once on later calls.
    if (!SC_VIEW_TAB_INITIALIZED) {
        memset(TAB, 0, sizeof TAB);
        SCVT_Init_Images();
        s_zeilenGrau = Nearest_Color_Index(232, 232, 232);
        s_nummerGrau = Nearest_Color_Index(130, 130, 130);
        SC_VIEW_TAB_INITIALIZED = 1;
    }
    // The lowest free index is taken, so freed handles are reused. With all 55 slots in use the
    // result is -1.
    for (int i = 0; i < SCVT_NTAB; i++) {
        if (TAB[i].inuse)
            continue;
        SCVT_TABLE *t = &TAB[i];
        memset(t, 0, sizeof *t);
        t->inuse = 1;
        t->area = area;
        t->y = y;
        t->x1 = x1;
        t->x2 = x2;
        t->dy = dy;
        t->size = size;
        t->draw = draw;
        return i;
    }
    return -1;
}

// An unknown fct is ignored. A second call for the same fct only replaces its offsets, and no call
// switches a function off.
void Use_Function_in_Scrollable_Table(int tab, int fct, int dx, int dy)
{
    SCVT_TABLE *t = SCVT_Slot(tab);
    if (!t)
        return;
    switch (fct) {
    case SCVT_REMOVE:
        t->removeon = 1;
        t->removedx = dx;
        t->removedy = dy;
        break;
    case SCVT_DUPLIC:
        t->duplicon = 1;
        t->duplicdx = dx;
        t->duplicdy = dy;
        break;
    case SCVT_CREATE:
        t->createon = 1;
        t->createdx = dx;
        t->createdy = dy;
        break;
    case SCVT_NUMBERS:
        t->numberon = 1;
        t->numberdx = dx;
        t->numberdy = dy;
        break;
    default:
        break;
    }
}

// The buffer is allocated once and later calls overwrite it; this works because a table's size
// never changes after creation.
void Set_DefaultData_of_Scrollable_Table(int tab, const void *record)
{
    SCVT_TABLE *t = SCVT_Slot(tab);
    if (!t || !record || t->size <= 0)
        return;
    if (!t->defaultdata) {
        t->defaultdata = ZAMMalloc((size_t)t->size);
        if (!t->defaultdata)
            return;
    }
    memcpy(t->defaultdata, record, (size_t)t->size);
}

// Offset bound example: with a record size of 16, offset 8 is accepted (8 + 8 = 16) but offset 9
// is refused, as is any offset when the size is 0 or less.
SCVT_COLUMN_MENUE *Add_ColumnMenue_t0_Scrollable_Table(int tab, int x, int y, int value, int flags,
                                                       const char *format, int offset)
{
    SCVT_TABLE *t = SCVT_Slot(tab);
    if (!t)
        return nullptr;
    /* The column's double must lie inside the record. */
    if (offset < 0 || (size_t)offset + sizeof(double) > (size_t)(t->size > 0 ? t->size : 0))
        return nullptr;
    // ZAMCalloc leaves next null, which the append below relies on.
    SCVT_COLUMN_MENUE *m = static_cast<SCVT_COLUMN_MENUE *>(ZAMCalloc(1, sizeof *m));
    if (!m)
        return nullptr;
    // snprintf cuts a format longer than SCVT_FORMAT_MAX characters and always ends it with a
    // terminator.
    snprintf(m->format, sizeof m->format, "%s", format ? format : "%14.8f");
    m->x = x;
    m->y = y;
    m->value = value;
    m->offset = offset;
    // Only the two flag bits are read, stored as 0 or 1. columnMenu copies them straight into the
    // aktiv fields of the sort and fill entries.
    m->sort = (flags & SCVT_SORT_ALLOWED) != 0;
    m->fill = (flags & SCVT_FILL_ALLOWED) != 0;
    // Menus are appended at the tail, which keeps the creation order that menueAt and the icon
    // numbers depend on.
    if (t->lastmenue)
        t->lastmenue->next = m;
    else
        t->firstmenue = m;
    t->lastmenue = m;
    return m;
}

// maxline is read only in Refresh_Scrollable_Table. Fill_Line and the row requests add rows
// regardless of it.
void Set_Maximum_Size_of_Scrollable_Tabel(int tab, int maximum)
{
    SCVT_TABLE *t = SCVT_Slot(tab);
    if (t)
        t->maxline = maximum;
}

// Here a null record adds nothing, whereas the new-row icon passes a possibly null default and
// gets a zeroed row.
void Fill_Line_of_Scrollable_Table(int tab, const void *record)
{
    SCVT_TABLE *t = SCVT_Slot(tab);
    if (!t || !record)
        return;
    SCVT_LINE *l = newLine(t, record);
    if (l)
        linkAfter(t, t->last, l);
}

void Clear_TabLines_of_Scrollable_Table(int tab)
{
    SCVT_TABLE *t = SCVT_Slot(tab);
    if (t)
        freeLines(t);
}

// Each table has one shared cursor, so two walks over the same table move each other. Clearing the
// rows or removing the cursor's row sets it to null, and Next_Line then returns null.
void *First_Line_of_Scrollable_Table(int tab)
{
    SCVT_TABLE *t = SCVT_Slot(tab);
    if (!t)
        return nullptr;
    t->cursor = t->first;
    return t->cursor ? t->cursor->data : nullptr;
}

void *Next_Line_of_Scrollable_Table(int tab)
{
    SCVT_TABLE *t = SCVT_Slot(tab);
    if (!t || !t->cursor)
        return nullptr;
    t->cursor = t->cursor->next;
    return t->cursor ? t->cursor->data : nullptr;
}

int Inquire_Size_of_Scrollable_Tabel(int tab)
{
    SCVT_TABLE *t = SCVT_Slot(tab);
    return t ? t->nline : 0;
}

// The match is by address, not by contents, so record must be a pointer obtained from First_Line
// or Next_Line.
int Inquire_LineNumber_of_Scrollable_Table_Line(int tab, const void *record)
{
    SCVT_TABLE *t = SCVT_Slot(tab);
    if (!t || !record)
        return 0;
    int k = 1;
    for (SCVT_LINE *l = t->first; l; l = l->next, k++)
        if (l->data == record)
            return k;
    return 0;
}

// Example: moving from x1 10, y 100 to x1 30, y 80 gives dx 20 and dy -20. x2 and every menu icon
// shift by the same amounts, while rows get their positions from y at the next refresh.
void Move_Tabel_to_Scrollable_View_Area(int tab, int y, int x1)
{
    SCVT_TABLE *t = SCVT_Slot(tab);
    if (!t)
        return;
    const int dx = x1 - t->x1, dy = y - t->y;
    t->x1 = x1;
    t->x2 += dx;
    t->y = y;
    for (SCVT_COLUMN_MENUE *m = t->firstmenue; m; m = m->next) {
        m->x += dx;
        m->y += dy;
    }
}

void Free_Tabel_of_Scrollable_View_Area(int tab)
{
    SCVT_TABLE *t = SCVT_Slot(tab);
    if (t)
        freeTable(t);
}

// SCVT_Slot skips free slots, and before the first table it refuses every index.
void Free_All_Tabels_of_Scrollable_View_Area(int area)
{
    for (int i = 0; i < SCVT_NTAB; i++) {
        SCVT_TABLE *t = SCVT_Slot(i);
        if (t && t->area == area)
            freeTable(t);
    }
}

/* ==================== Refresh ==================== */

/* An icon with a selectable area on the same rectangle that stores value
** into *target, the hand cursor and an info text (none for null). */
static void icon(int area, TREEVIEW_IMAGE *image, int x1, int y1, int x2, int y2, int value,
                 int *target, const char *info)
{
    // The info text and mouse layout attach to the last selectable area, so they must follow the
    // call on the next line directly.
    Add_TreeViewImage_to_Scrollable_View_Area(area, image, x1, y1, x2, y2, -1);
    Add_SingleSelectableArea_to_Scrollable_View_Area(area, x1, y1, x2, y2, value, target);
    Add_MouseLayout_to_last_SingleSelectableArea_of_SVA(area, SCVT_CURSOR);
    if (info)
        Add_InfoText_to_last_SingleSelectableArea_of_SVA(area, info, SCVT_INFO_FONT, BLACK_CI, 0);
}

void Refresh_Scrollable_Table(int tab)
{
    SCVT_TABLE *t = SCVT_Slot(tab);
    if (!t)
        return;
    const int area = t->area;
    // Example: with maxline 5 and five rows, the duplicate icons appear greyed with no selectable
    // area, and the new-row icon is left out.
    const int voll = t->maxline > 0 && t->nline >= t->maxline;
    int y = t->y, k = 1;
    // k is the 1-based row number that the remove and duplicate icons store, matching lineAt. The
    // first row's background starts 6 pixels higher.
    for (SCVT_LINE *l = t->first; l; l = l->next, k++, y += t->dy) {
        Add_Rectangle_to_Scrollable_View_Area(area, t->x1, k == 1 ? y - 6 : y, t->x2, y + t->dy,
                                              s_zeilenGrau);
        if (t->draw)
            t->draw(1, area, t->x1, y, l->data);
        if (t->removeon) {
            int x = t->x1 + t->removedx, yy = y + t->removedy;
            icon(area, &SCVT_Remove_IMAGE, x, yy, x + 14, yy + 16, k, &t->lineremove,
                 "Zeile l\x94schen");
        }
        if (t->duplicon) {
            int x = t->x1 + t->duplicdx, yy = y + t->duplicdy;
            if (voll)
                Add_TreeViewImage_to_Scrollable_View_Area(area, &SCVT_DuplicX_IMAGE, x, yy, x + 18,
                                                          yy + 16, -1);
            else
                icon(area, &SCVT_Duplic_IMAGE, x, yy, x + 18, yy + 16, k, &t->lineduplic,
                     "Zeile duplizieren");
        }
        if (t->numberon) {
            char nummer[16];
            snprintf(nummer, sizeof nummer, "%d:", k);
            Add_Text_to_Scrollable_View_Area(area, t->x1 + t->numberdx, y + t->numberdy, nummer,
                                             4096, s_nummerGrau, 1);
        }
    }
    // After the loop, y is the row just below the last one, which is where the new-row strip goes.
    if (t->createon && !voll) {
        Add_Rectangle_to_Scrollable_View_Area(area, t->x1, y, t->x2, y + t->dy - 5, s_zeilenGrau);
        int x = t->x1 + t->createdx, yy = y + t->createdy;
        icon(area, &SCVT_Create_IMAGE, x, yy, x + 35, yy + 16, CREATE_HIT, &t->create,
             "neue Zeile anf\x81gen");
    }
    // k restarts at 1, so the number in column icon k is the one that menueAt(k) finds.
    k = 1;
    for (SCVT_COLUMN_MENUE *m = t->firstmenue; m; m = m->next, k++)
        icon(area, &SCVT_Cmenue_IMAGE, m->x - 14, m->y - 8, m->x + 14, m->y + 8, k,
             &t->chosenmenue, nullptr);
}

/* ==================== Editing ==================== */

static void waitForRelease(void)
{
    // Mouse events are pumped until the button is up, so the same press is not handled again on
    // the next call.
    while (M_LEFT)
        Get_Mouse_Event();
}

/* The requests that the icons stored: a changed row list gives 2, a request
** that changed nothing 1, none 0. */
static int rowRequests(SCVT_TABLE *t)
{
    // At most one request is served per call, in the order remove, duplicate, new row. Each
    // request int is reset before acting. A row number past the list's end (l null) falls through
    // to the next check.
    if (t->removeon && t->lineremove) {
        SCVT_LINE *l = lineAt(t, t->lineremove);
        t->lineremove = 0;
        if (l) {
            unlinkLine(t, l);
            return 2;
        }
    }
    if (t->duplicon && t->lineduplic) {
        SCVT_LINE *l = lineAt(t, t->lineduplic);
        t->lineduplic = 0;
        if (l) {
            /* Without memory for the copy the list stays as it was. */
            SCVT_LINE *n = newLine(t, l->data);
            if (!n)
                return 1;
            linkAfter(t, l, n);
            return 2;
        }
    }
    if (t->createon && t->create) {
        t->create = 0;
        /* Without a default row the new row is zero-filled. */
        SCVT_LINE *n = newLine(t, t->defaultdata);
        if (!n)
            return 1;
        linkAfter(t, t->last, n);
        return 2;
    }
    return 0;
}

static void columnMenu(SCVT_TABLE *t)
{
    // chosenmenue is reset first, so a later call does not reopen the menu.
    SCVT_COLUMN_MENUE *m = menueAt(t, t->chosenmenue);
    t->chosenmenue = 0;
    if (!m)
        return;
    WORK_TAB = t;
    WORK_COLUMN_MENUE = m;
    Column_Menue->eintrag[0].aktiv = m->sort;
    Column_Menue->eintrag[1].aktiv = m->fill;
    Menue_Manager(Column_Menue);
    WORK_TAB = nullptr;
    WORK_COLUMN_MENUE = nullptr;
}

int Edit_Scrollable_Table(int tab)
{
    SCVT_TABLE *t = SCVT_Slot(tab);
    if (!t)
        return 0;
    const int area = t->area;
    // With no press, the cursors are updated, and M_LEFT is tested again because a press may have
    // arrived meanwhile.
    if (!M_LEFT) {
        Check_MouseCursors_in_Scrollable_View_Area(area);
        if (!M_LEFT)
            return 0;
    }
    while (M_LEFT) {
        int ax = 0, ay = 0, aw = 0, ah = 0, ox = 0, oy = 0;
        Inquire_Scrollable_View_Area_Position(area, &ax, &ay);
        Inquire_Scrollable_View_Area_Size(area, &aw, &ah);
        Inquire_Scrollable_View_Area_Sliders(area, &ox, &oy);
        // The hit zone is in screen pixels: area position, minus slider offset, plus table
        // position. It reaches 25 pixels above the top when the table has menus, and extends over
        // nline rows plus the new-row strip. Example: ay 100, oy 40, y 200, three rows of dy 20
        // with createon and menus gives zy1 235 and zy2 340.
        const int zx1 = ax + t->x1 - ox, zx2 = ax + t->x2 - ox;
        const int zy1 = ay - oy + t->y - (t->firstmenue ? 25 : 0);
        const int zy2 = ay - oy + t->y + (t->nline + (t->createon ? 1 : 0)) * t->dy;
        if (M_XPOS < zx1 || M_XPOS > zx2 || M_YPOS < zy1 || M_YPOS > zy2)
            return 0;

        // The key is cleared before the button check, so a key seen afterwards belongs to this
        // press.
        LAST_SHEET_EDIT_KEY = 0;
        if (!Check_Buttons_in_Scrollable_View_Area(area)) {
            waitForRelease();
            return 1;
        }
        // A changed row list returns 2 at once, because every stored row number after the change
        // point is now stale.
        int r = rowRequests(t);
        if (r)
            return r;
        if (t->firstmenue && t->chosenmenue) {
            columnMenu(t);
            Refresh_Scrollable_View_Area(area);
            return 1;
        }

        /* A field left with Up or Down: a simulated click one row higher or
        ** lower opens the same field there, scrolling when it would leave
        ** the area. */
        const int key = LAST_SHEET_EDIT_KEY;
        LAST_SHEET_EDIT_KEY = 0;
        int schritt = 0;
        // Up moves the press one row higher and repeats the hit check and button check there. It
        // scrolls only when the point comes within 9 pixels of the area's top and the view is not
        // already at the top. Example: ay 100, M_YPOS 125, dy 20 gives 105, which is not above
        // 109, so with oy 40 the view scrolls by -20.
        if (key == ZAM_KEY_UP) {
            M_YPOS -= t->dy;
            M_LEFT = 1;
            if (M_YPOS > ay + 9 || oy <= 0)
                continue;
            schritt = -t->dy;
        } else if (key == ZAM_KEY_DOWN) {
            M_YPOS += t->dy;
            M_LEFT = 1;
            // Example: with ah 300 and dy 20, no scrolling happens while M_YPOS - ay stays at or
            // below 290.
            if (M_YPOS - ay <= ah - t->dy + 10)
                continue;
            schritt = t->dy;
        } else {
            return 1;
        }
        // After the slider call, M_YPOS moves back by sy, so the simulated press stays on the same
        // contents row once the view has scrolled.
        int sx = 0, sy = schritt;
        Set_Scrollable_View_Area_Sliders_Incremental(area, &sx, &sy);
        M_YPOS -= sy;
        Refresh_Scrollable_View_Area(area);
    }
    // This return is reached only once the button is up.
    return 0;
}
