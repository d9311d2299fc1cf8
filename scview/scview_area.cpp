/* scview_area.cpp -- the table of scrollable view areas, their element lists
** and the scrolling operations.
**
** The slot keeps what lies in an area; the host keeps the real scrollable
** area, its sliders and the origin the user has scrolled to. A prepared slot
** (not shown yet) never reaches the host: its handle is no host handle.
*/
#include "scview.h"
#include "scview_intern.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "rivivizave.h"
#include "sctext.h"
#include "varivivoziz.h"
#include "zamalloc.h"
#include "zamconsole.h"

/* ==================== Process-wide state ==================== */

/* SCVIEW[] and the short-key switches are defined in scview_global.cpp. */

static int s_shortKeysRead = 0;
// Stays -1 until defaultBackground first looks the colour up; a reset puts it back to -1, so the
// next new slot asks the host again.
static int s_defaultBg = -1;     /* nearest index to RGB 255, 251, 240 */

// Declared ahead because the reset below frees lists before the list helpers are defined.
static void freeElements(SCVIEW_AREA *a);

// Frees the elements of every slot in use or still holding a list, then zeroes the slot. The
// explicit -1 is needed because a zeroed handle of 0 would count as in use for SCVIEW_Slot. The
// short keys are read again at the next Add_Scrollable_View_Area, and the drawing and event units
// are reset with this one.
void SCVIEW_Area_Reset_State(void)
{
    for (int i = 0; i < SCVIEW_NAREA; i++) {
        // A slot whose memory is still all zero has handle 0 and no list, so this frees nothing
        // there.
        if (SCVIEW[i].handle >= 0 || SCVIEW[i].head)
            freeElements(&SCVIEW[i]);
        memset(&SCVIEW[i], 0, sizeof SCVIEW[i]);
        SCVIEW[i].handle = -1;
    }
    USE_BREAK_SHORTKEY = USE_OK_SHORTKEY = USE_HELP_SHORTKEY = USE_JUMP_SHORTKEY = 0;
    s_shortKeysRead = 0;
    s_defaultBg = -1;
    SCVIEW_Draw_Reset_State();
    SCVIEW_Event_Reset_State();
}

/* ==================== Shared helpers ==================== */

SCVIEW_AREA *SCVIEW_Slot(int area)
{
    // The common guard of every public operation: null for an index outside 0..19 or a free slot
    // (handle < 0). A prepared slot (handle 9999) is returned, so elements can be added to it.
    if (area < 0 || area >= SCVIEW_NAREA || SCVIEW[area].handle < 0)
        return nullptr;
    return &SCVIEW[area];
}

int SCVIEW_Shown(const SCVIEW_AREA *a)
{
    // True only for a slot that reached the host. Handle 0, which Add and Show set when the host
    // gave none, counts as shown.
    return a && a->handle >= 0 && a->handle != SCVIEW_PREPARED;
}

int SCVIEW_Activ(const SCVIEW_ELEMENT *e)
{
    // An element without an activity int always counts as active.
    return e->activity ? *e->activity : 1;
}

int SCVIEW_Even(int v)
{
    // Rounds an odd value up to the next even one: 7 gives 8, 8 stays 8. For a negative odd value
    // v % 2 is -1, so -3 gives -2.
    return v % 2 ? v + 1 : v;
}

// Copies at most n characters, clamped to 0..511, and stops at the first zero; out must hold n + 1
// bytes, 512 at most. A null text gives an empty string. For example, "abc" with n 10 copies 3
// characters, and "abcdef" with n 4 gives "abcd".
char *SCVIEW_CopyText(char *out, const char *text, int n)
{
    if (n > SCVIEW_TEXTMAX)
        n = SCVIEW_TEXTMAX;
    if (n < 0)
        n = 0;
    int len = 0;
    if (text)
        while (len < n && text[len])
            len++;
    memcpy(out, text ? text : "", (size_t)len);
    out[len] = '\0';
    return out;
}

char *SCVIEW_FloatText(const SCVIEW_ELEMENT *e, char *out)
{
    // Without a number or a format the result is the empty string.
    out[0] = '\0';
    if (!e->number || !e->text)
        return out;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // The element's owned text is the format, applied to the current value of the caller's double.
    snprintf(out, SCVIEW_TEXTMAX + 1, e->text, *e->number);
#pragma GCC diagnostic pop
    // aux is the length that the format gave for 0.0 in the adder, so a longer value is cut to
    // that width: with "%5.2f" aux is 5, and 1234.5 formats as "1234.50" but is shown as "1234.".
    if (e->aux >= 0 && e->aux < SCVIEW_TEXTMAX)
        out[e->aux] = '\0';
    return out;
}

// The slot keeps sheet coordinates; the current displacement of the sheet turns them into screen
// coordinates.
void SCVIEW_ScreenRect(const SCVIEW_AREA *a, int *x1, int *y1, int *x2, int *y2)
{
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    *x1 = a->x1 + dx;
    *y1 = a->y1 + dy;
    *x2 = a->x2 + dx;
    *y2 = a->y2 + dy;
}

// Looked up once and cached in s_defaultBg.
static int defaultBackground(void)
{
    if (s_defaultBg < 0)
        s_defaultBg = Nearest_Color_Index(255, 251, 240);
    return s_defaultBg;
}

/* The short-key settings, once per process. */
static void readShortKeys(void)
{
    // The guard keeps this to one read per process until a reset clears it.
    if (s_shortKeysRead)
        return;
    s_shortKeysRead = 1;
    struct {
        const char *name;
        int *setting;
    } const KEYS[] = {
        {"UseSheetBreakShortKey", &USE_BREAK_SHORTKEY},
        {"UseSheetOkShortKey", &USE_OK_SHORTKEY},
        {"UseSheetHelpShortKey", &USE_HELP_SHORTKEY},
        {"UseSheetJumpShortKey", &USE_JUMP_SHORTKEY},
    };
    for (const auto &k : KEYS) {
        // snprintf keeps at most 20 characters of the user string. A missing string or one without
        // a leading integer leaves the setting as it was (0 after a reset); "1" sets it to 1.
        char buf[21];
        const char *s = ZAMGetUserString(k.name);
        if (!s)
            continue;
        snprintf(buf, sizeof buf, "%s", s);
        int v = 0;
        if (sscanf(buf, "%d", &v) == 1)
            *k.setting = v;
    }
}

/* ==================== Elements ==================== */

static char *ownedCopy(const char *text)
{
    // Null stays null. Otherwise the copy, terminating zero included, lives on the heap until
    // freeElement releases it.
    if (!text)
        return nullptr;
    size_t n = strlen(text) + 1;
    char *p = static_cast<char *>(ReallocCheck_(nullptr, n));
    memcpy(p, text, n);
    return p;
}

// Releases the element's texts, its text-box state, then calls its free function, then releases
// the element itself.
static void freeElement(SCVIEW_ELEMENT *e)
{
    /* Edit texts and text boxes work on the caller's buffer. */
    if (e->type != SCVIEW_EDITTEXT && e->type != SCVIEW_TEXTBOX_EL)
        FREEN_(&e->text);
    FREEN_(&e->text2);
    if (e->box) {
        SCVIEW_TextBox_Free(e->box);
        e->box = nullptr;
    }
    // The free function runs for any element type that has one, after the element's own data is
    // gone.
    if (e->freefunc)
        e->freefunc(e->freedata);
    FREEN_(&e);
}

static void freeList(SCVIEW_ELEMENT *e)
{
    while (e) {
        // next is read before the element is freed, because freeing releases the node that holds
        // it.
        SCVIEW_ELEMENT *next = e->next;
        freeElement(e);
        e = next;
    }
}

static void freeElements(SCVIEW_AREA *a)
{
    freeList(a->head);
    // Both ends are reset, so the next adder starts a new list at head.
    a->head = a->tail = nullptr;
}

/* A zeroed element of type appended to the area's list; null for a bad or
** free area. */
static SCVIEW_ELEMENT *newElement(int area, int type)
{
    // The element is zeroed so that each field a type does not use is 0, and it is appended at the
    // tail, keeping the order of adding.
    SCVIEW_AREA *a = SCVIEW_Slot(area);
    if (!a)
        return nullptr;
    SCVIEW_ELEMENT *e = static_cast<SCVIEW_ELEMENT *>(ReallocCheck_(nullptr, sizeof *e));
    memset(e, 0, sizeof *e);
    e->type = type;
    if (a->tail)
        a->tail->next = e;
    else
        a->head = e;
    a->tail = e;
    return e;
}

// Only the tail is checked: when the last element has another type, the setters using this do
// nothing, even if an earlier element of the named type exists.
static SCVIEW_ELEMENT *lastOf(int area, int type)
{
    SCVIEW_AREA *a = SCVIEW_Slot(area);
    if (!a || !a->tail || a->tail->type != type)
        return nullptr;
    return a->tail;
}

/* touch(v, E): the contents reach 10 pixels beyond v. */
static void touch(int v, int *extent)
{
    // The extent ends at least 10 pixels past v. With extent 100, v 95 gives 104 >= 100, so the
    // extent becomes 105; v 80 gives 89 and leaves it at 100.
    if (v + 9 >= *extent)
        *extent = v + 10;
}

/* Width and height for an element whose text is w pixels wide at (x, y). */
static void growText(int area, int x, int y, int w)
{
    // Callers reach this only after newElement succeeded, so the index is valid. A text 60 pixels
    // wide at x 20 makes the width at least 90.
    SCVIEW_AREA *a = &SCVIEW[area];
    if (x + w + 10 > a->width)
        a->width = x + w + 10;
    touch(y, &a->height);
}

// All four coordinates are touched, so the order of the corners does not matter.
static void growBox(int area, int x1, int y1, int x2, int y2)
{
    SCVIEW_AREA *a = &SCVIEW[area];
    touch(x1, &a->width);
    touch(x2, &a->width);
    touch(y1, &a->height);
    touch(y2, &a->height);
}

static int maxOf3(int a, int b, int c)
{
    int m = a > b ? a : b;
    return m > c ? m : c;
}

static int textWidth(const char *text, int font)
{
    return text ? Get_TextLength_Using_Font(text, font) : 0;
}

/* Font code without flags, and the bold flag. */
static int plainFont(int font)
{
    // Drops the bold and both shadow bits; the remaining bits are the host font code.
    return font & ~(SCVIEW_FONT_BOLD | SCVIEW_FONT_SHADOW1 | SCVIEW_FONT_SHADOW2);
}

static int boldFlag(int font)
{
    return (font & SCVIEW_FONT_BOLD) ? 1 : 0;
}

void Add_Text_to_Scrollable_View_Area(int area, int x, int y, const char *text, int font,
                                      int colour, int alignment)
{
    SCVIEW_ELEMENT *e = newElement(area, SCVIEW_TEXT);
    if (!e)
        return;
    e->colour = colour;
    e->font = plainFont(font);
    // x2 holds the text style: 2 or 3 for the shadow bits, else 1 for bold or 0. A shadow bit
    // takes precedence, so bold plus SHADOW1 gives 2.
    e->x2 = (font & SCVIEW_FONT_SHADOW1) ? 2 : (font & SCVIEW_FONT_SHADOW2) ? 3 : boldFlag(font);
    // A null text is kept as an empty copy, so e->text is never null here.
    e->text = ownedCopy(text ? text : "");
    int w = textWidth(e->text, e->font);
    // With alignment 1 the caller's x is the right end: x 200 and a width of 50 store the start
    // 150.
    e->x1 = alignment == 1 ? x - w : x;
    e->y1 = y;
    growText(area, e->x1, y, w);
}

void Add_Rotated_Text_to_Scrollable_View_Area(int area, int x, int y, const char *text, int font,
                                              int colour, int angle)
{
    SCVIEW_ELEMENT *e = newElement(area, SCVIEW_ROTTEXT);
    if (!e)
        return;
    e->colour = colour;
    e->font = plainFont(font);
    e->x1 = x;
    e->y1 = y;
    e->x2 = boldFlag(font);
    // y2 holds the angle as 256, 512 or 1024; any other angle stores 0.
    e->y2 = angle == 90 ? 256 : angle == 180 ? 512 : angle == 270 ? 1024 : 0;
    e->text = ownedCopy(text ? text : "");
    int w = textWidth(e->text, e->font);
    // A horizontal text reaches w + 10 to the right and a 270-degree text w + 10 downwards; 90 and
    // 180 degrees reserve only 10 each way. A 40-pixel text at (10, 10) turned 270 degrees makes
    // the height at least 60 and the width at least 20.
    int da = 10, db = 10;
    if (angle == 270)
        db = w + 10;
    else if (angle != 90 && angle != 180)
        da = w + 10;
    SCVIEW_AREA *a = &SCVIEW[area];
    if (x + da > a->width)
        a->width = x + da;
    if (y + db > a->height)
        a->height = y + db;
}

// The shared adder of the elements given by two corners; colour carries whatever the caller puts
// in that field, such as a transparent colour or a cursor shape.
static SCVIEW_ELEMENT *addCorners(int area, int type, int x1, int y1, int x2, int y2, int colour)
{
    SCVIEW_ELEMENT *e = newElement(area, type);
    if (!e)
        return nullptr;
    e->colour = colour;
    e->x1 = x1;
    e->y1 = y1;
    e->x2 = x2;
    e->y2 = y2;
    return e;
}

void Add_Line_to_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2, int colour)
{
    if (addCorners(area, SCVIEW_LINE, x1, y1, x2, y2, colour))
        growBox(area, x1, y1, x2, y2);
}

void Add_Rectangle_to_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2, int colour)
{
    if (!addCorners(area, SCVIEW_RECTANGLE, x1, y1, x2, y2, colour))
        return;
    SCVIEW_AREA *a = &SCVIEW[area];
    // Unlike growBox, a rectangle grows the contents only to its largest coordinate, without the
    // 10-pixel margin.
    a->width = maxOf3(a->width, x1, x2);
    a->height = maxOf3(a->height, y1, y2);
}

void Add_Picture_to_Scrollable_View_Area(int area, const char *file, int x1, int y1, int x2, int y2,
                                         int transparent)
{
    SCVIEW_ELEMENT *e = addCorners(area, SCVIEW_PICTURE, x1, y1, x2, y2, transparent);
    if (!e)
        return;
    e->text = ownedCopy(file ? file : "");
    growBox(area, x1, y1, x2, y2);
}

void Set_WaterProofFlag_to_last_Picture_of_SVA(int area)
{
    // aux 1 is the water-proof flag of the picture.
    SCVIEW_ELEMENT *e = lastOf(area, SCVIEW_PICTURE);
    if (e)
        e->aux = 1;
}

void Add_TreeViewImage_to_Scrollable_View_Area(int area, const TREEVIEW_IMAGE *image, int x1, int y1,
                                               int x2, int y2, int colour)
{
    SCVIEW_ELEMENT *e = addCorners(area, SCVIEW_TREEIMAGE, x1, y1, x2, y2, colour);
    if (!e)
        return;
    e->image2 = image;
    growBox(area, x1, y1, x2, y2);
}

void Add_RasterDef_to_Scrollable_View_Area(int area, int x, int y, const RASTERDEF *raster, int colour)
{
    // A null raster gives a size of 0, so the rectangle runs from x to x - 1. A 32 x 16 raster at
    // (5, 5) covers (5, 5)-(36, 20).
    int w = raster ? raster->breite : 0, h = raster ? raster->hoehe : 0;
    SCVIEW_ELEMENT *e = addCorners(area, SCVIEW_RASTER, x, y, x + w - 1, y + h - 1, colour);
    if (!e)
        return;
    e->raster = raster;
    growBox(area, e->x1, e->y1, e->x2, e->y2);
}

void Add_DrawFunc_to_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2, void *data,
                                          SCVIEW_DRAW_FCT draw)
{
    SCVIEW_ELEMENT *e = addCorners(area, SCVIEW_DRAWFUNC, x1, y1, x2, y2, 0);
    if (!e)
        return;
    e->user = data;
    e->draw = draw;
    growBox(area, x1, y1, x2, y2);
}

// Works for any element type and replaces a free function set before.
void Set_FreeFunc_to_last_Member_of_SVA(int area, SCVIEW_FREE_FCT freefunc, void *data)
{
    SCVIEW_AREA *a = SCVIEW_Slot(area);
    if (!a || !a->tail)
        return;
    a->tail->freefunc = freefunc;
    a->tail->freedata = data;
}

/* Check and alternative buttons share their layout. */
static SCVIEW_ELEMENT *addButton(int area, int type, int x, int y, const char *text, int font,
                                 int colour, int *value, int *activity)
{
    SCVIEW_ELEMENT *e = newElement(area, type);
    if (!e)
        return nullptr;
    e->colour = colour;
    e->font = plainFont(font);
    e->x1 = x;
    e->y1 = y;
    e->x2 = boldFlag(font);
    e->value = value;
    e->activity = activity;
    e->text = ownedCopy(text);
    growText(area, x, y, textWidth(e->text, e->font));
    return e;
}

void Add_LBUT_to_Scrollable_View_Area(int area, int x, int y, const char *text, int font, int colour,
                                      int *value, int *activity)
{
    addButton(area, SCVIEW_LBUT, x, y, text, font, colour, value, activity);
}

void Add_ABUT_to_Scrollable_View_Area(int area, int x, int y, const char *text, int font, int colour,
                                      int buttonValue, int *value, int *activity)
{
    SCVIEW_ELEMENT *e = addButton(area, SCVIEW_ABUT, x, y, text, font, colour, value, activity);
    // aux holds the value this alternative button stores into *value.
    if (e)
        e->aux = buttonValue;
}

void Set_Buttons_to_last_LBUT_of_SVA(int area, const TREEVIEW_IMAGE *checked,
                                     const TREEVIEW_IMAGE *unchecked)
{
    SCVIEW_AREA *a = SCVIEW_Slot(area);
    // Both check and alternative buttons take the images.
    if (!a || !a->tail || (a->tail->type != SCVIEW_LBUT && a->tail->type != SCVIEW_ABUT))
        return;
    a->tail->image1 = checked;
    a->tail->image2 = unchecked;
}

void Add_SingleSelectableText_to_Scrollable_View_Area(int area, int x, int y, const char *text,
                                                      int font, int colour, int alignment,
                                                      int markColour, int value, int *target)
{
    SCVIEW_ELEMENT *e = newElement(area, SCVIEW_SELTEXT);
    if (!e)
        return;
    e->colour = colour;
    e->font = plainFont(font);
    e->x2 = boldFlag(font);
    // aux2 holds the mark colour.
    e->aux2 = markColour;
    e->text = ownedCopy(text ? text : "");
    e->selvalue = value;
    e->target = target;
    int w = textWidth(e->text, e->font);
    e->x1 = alignment == 1 ? x - w : x;
    e->y1 = y;
    growText(area, e->x1, y, w);
}

void Add_SingleSelectableArea_to_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2,
                                                      int value, int *target)
{
    SCVIEW_ELEMENT *e = addCorners(area, SCVIEW_SELAREA, x1, y1, x2, y2, 0);
    if (!e)
        return;
    e->selvalue = value;
    e->target = target;
    // The width grows from x2 and the height from y1 only.
    touch(x2, &SCVIEW[area].width);
    touch(y1, &SCVIEW[area].height);
}

void Add_MouseLayout_to_last_SingleSelectableArea_of_SVA(int area, int shape)
{
    SCVIEW_ELEMENT *e = lastOf(area, SCVIEW_SELAREA);
    // aux holds the mouse-cursor shape.
    if (e)
        e->aux = shape;
}

void Add_InfoText_to_last_SingleSelectableArea_of_SVA(int area, const char *text, int font,
                                                      int colour, int alignment)
{
    SCVIEW_ELEMENT *e = lastOf(area, SCVIEW_SELAREA);
    if (!e)
        return;
    // A second info text replaces the first; a null text leaves none.
    FREEN_(&e->text);
    e->text = ownedCopy(text);
    e->colour = colour;
    e->font = plainFont(font);
    // aux2 packs bold into bit 0 and right alignment into 16: a bold right-aligned text gives 17.
    e->aux2 = boldFlag(font) | (alignment == 1 ? 16 : 0);
}

void Add_Float_to_Scrollable_View_Area(int area, int x, int y, double *number, const char *format,
                                       int font, int colour, int *activity)
{
    SCVIEW_ELEMENT *e = newElement(area, SCVIEW_FLOAT);
    if (!e)
        return;
    e->colour = colour;
    // Float fields and edit texts also drop bit 0x1000 from the font code.
    e->font = plainFont(font) & ~0x1000;
    e->x1 = x;
    e->y1 = y;
    e->x2 = boldFlag(font);
    e->number = number;
    e->activity = activity;
    e->text = ownedCopy(format ? format : "%g");
    char buf[SCVIEW_TEXTMAX + 1];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // The length of 0.0 under the format, clamped to 0..511, with a negative result counting as 0;
    // "%8.3f" gives 8.
    int n = snprintf(buf, sizeof buf, e->text, 0.0);
#pragma GCC diagnostic pop
    e->aux = n < 0 ? 0 : (n > SCVIEW_TEXTMAX ? SCVIEW_TEXTMAX : n);
    // buf is reused: SCVIEW_FloatText formats the current value cut to aux characters, and that
    // text's width grows the contents.
    growText(area, x, y, textWidth(SCVIEW_FloatText(e, buf), e->font));
}

void Add_EditText_to_Scrollable_View_Area(int area, int x, int y, char *buffer, int font, int colour,
                                          int *activity)
{
    SCVIEW_ELEMENT *e = newElement(area, SCVIEW_EDITTEXT);
    if (!e)
        return;
    e->colour = colour;
    e->font = plainFont(font) & ~0x1000;
    e->x1 = x;
    e->y1 = y;
    e->x2 = boldFlag(font);
    e->activity = activity;
    // The buffer is used in place, not copied. Its current string length is the maximum length
    // (aux) and at first also the visible size (y2); a null buffer gives 0.
    e->text = buffer;
    e->aux = buffer ? (int)strlen(buffer) : 0;
    e->y2 = e->aux;
    growText(area, x, y, textWidth(buffer, e->font));
}

void Reduce_VisibleSize_to_Last_EditText_of_SVA(int area, int n)
{
    SCVIEW_ELEMENT *e = lastOf(area, SCVIEW_EDITTEXT);
    if (e)
        e->y2 = n < e->aux ? n : e->aux;
}

void Add_Stringlist_to_Scrollable_View_Area(int area, int x, int y, const SCVIEW_STRINGITEM *items,
                                            int font, int width, int count, int *index, int *activity)
{
    SCVIEW_ELEMENT *e = newElement(area, SCVIEW_STRINGLIST);
    if (!e)
        return;
    // colour holds the width in characters, and aux the pixel width: that count times the width of
    // a space in font 0, not the list's font, so 12 characters of 8-pixel spaces give 96.
    e->colour = width;
    e->font = plainFont(font);
    e->aux = width * Get_TextLength_Using_Font(" ", 0);
    e->x1 = x;
    e->y1 = y;
    e->x2 = boldFlag(font);
    e->aux2 = count;
    e->value = index;
    e->activity = activity;
    e->items = items;
    // With count 0 every index is out of range and is set to 0.
    if (index && (*index < 0 || *index >= count))
        *index = 0;
    growText(area, x, y, e->aux);
}

void Add_Symbollist_to_Scrollable_View_Area(int area, int x, int y, const char *file, int symbolWidth,
                                            int symbolHeight, int count, int value, int *index,
                                            int *activity)
{
    SCVIEW_ELEMENT *e = newElement(area, SCVIEW_SYMBOLLIST);
    if (!e)
        return;
    // x2 and y2 hold the symbol size and aux2 the count.
    e->aux = value;
    e->x1 = x;
    e->y1 = y;
    e->x2 = symbolWidth;
    e->y2 = symbolHeight;
    e->aux2 = count;
    e->value = index;
    e->activity = activity;
    e->text = ownedCopy(file ? file : "");
    if (index && (*index < 0 || *index >= count))
        *index = 0;
    SCVIEW_AREA *a = &SCVIEW[area];
    // The contents reach symbolWidth + 31 beyond x and symbolHeight + 16 beyond y: x 10 with
    // 20-pixel symbols makes the width at least 61.
    if (x + symbolWidth + 30 >= a->width)
        a->width = x + symbolWidth + 31;
    if (y + symbolHeight + 15 >= a->height)
        a->height = y + symbolHeight + 16;
}

void Set_InactivSubstituteText_to_last_Float_of_SVA(int area, const char *text)
{
    SCVIEW_AREA *a = SCVIEW_Slot(area);
    // Edit texts take a substitute text as well as float fields.
    if (!a || !a->tail || (a->tail->type != SCVIEW_FLOAT && a->tail->type != SCVIEW_EDITTEXT))
        return;
    FREEN_(&a->tail->text2);
    a->tail->text2 = ownedCopy(text);
}

void Add_PoliceFunc_to_last_Member_of_SVA(int area, SCVIEW_POLICE_FCT police)
{
    SCVIEW_AREA *a = SCVIEW_Slot(area);
    if (!a || !a->tail)
        return;
    int t = a->tail->type;
    // Only these four types take an int police function; any other last element leaves it unset.
    if (t == SCVIEW_LBUT || t == SCVIEW_ABUT || t == SCVIEW_STRINGLIST || t == SCVIEW_SYMBOLLIST)
        a->tail->police = police;
}

void Add_PoliceFunc_to_last_Member_of_SVA(int area, SCVIEW_FLOAT_POLICE_FCT police)
{
    SCVIEW_ELEMENT *e = lastOf(area, SCVIEW_FLOAT);
    if (e)
        e->policeFloat = police;
}

void Add_ActionButton_to_Scrollable_View_Area(int area, int x, int y, int width, int height,
                                              const char *file, int yOffset, int transparent,
                                              int shape, const char *tooltip, int code, int *target,
                                              int *activity)
{
    // The rectangle runs from (x, y) to (x + width, y + height); colour holds the cursor shape,
    // font the code, aux the frame offset, aux2 the transparent colour, value the target.
    SCVIEW_ELEMENT *e = addCorners(area, SCVIEW_ACTIONBUTTON, x, y, x + width, y + height, shape);
    if (!e)
        return;
    e->font = code;
    e->aux = yOffset;
    e->aux2 = transparent;
    e->value = target;
    e->activity = activity;
    e->text = ownedCopy(file ? file : "");
    // A null tool-tip stays null.
    e->text2 = ownedCopy(tooltip);
    SCVIEW_AREA *a = &SCVIEW[area];
    // As with rectangles, the contents grow to the largest corner without margin.
    a->width = maxOf3(a->width, e->x1, e->x2);
    a->height = maxOf3(a->height, e->y1, e->y2);
}

void Add_TextBox_to_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2, char *buffer,
                                         int maxlen, int textColour, int bgColour, int frameflag,
                                         int *activity)
{
    SCVIEW_ELEMENT *e = addCorners(area, SCVIEW_TEXTBOX_EL, x1, y1, x2, y2, textColour);
    if (!e)
        return;
    e->aux = frameflag;
    e->aux2 = bgColour;
    e->activity = activity;
    e->text = buffer;
    // The state can be null when memory is short; then the element draws nothing inside and
    // Set_Font_to_last_TextBox_of_SVA ignores it.
    e->box = SCVIEW_TextBox_New(e, buffer, maxlen);
    SCVIEW_AREA *a = &SCVIEW[area];
    // A 4-pixel margin past the far corner: x2 100 makes the width at least 104.
    if (x2 + 3 >= a->width)
        a->width = x2 + 4;
    if (y2 + 3 >= a->height)
        a->height = y2 + 4;
}

void Set_Font_to_last_TextBox_of_SVA(int area, int font)
{
    SCVIEW_ELEMENT *e = lastOf(area, SCVIEW_TEXTBOX_EL);
    // Overrides the state's font 4099 for the last text box only.
    if (e && e->box)
        e->box->font = font;
}

void Add_ControllPoint_to_Scrollable_View_Area(int area, int id)
{
    SCVIEW_ELEMENT *e = newElement(area, SCVIEW_CONTROLPOINT);
    if (e)
        e->aux = id;
}

void Restore_ControllPoint_of_Scrollable_View_Area(int area, int id)
{
    SCVIEW_AREA *a = SCVIEW_Slot(area);
    if (!a)
        return;
    SCVIEW_ELEMENT *before = nullptr;
    // The walk keeps the element before the current one, so the list can be cut in front of the
    // first matching control point.
    for (SCVIEW_ELEMENT *e = a->head; e; before = e, e = e->next) {
        if (e->type != SCVIEW_CONTROLPOINT || e->aux != id)
            continue;
        if (before)
            before->next = nullptr;
        else
            a->head = nullptr;
        // The control point itself is freed with the rest, so a later restore to the same id needs
        // it added again; the contents size stays as it was.
        a->tail = before;
        freeList(e);
        return;
    }
}

/* ==================== Areas ==================== */

static int freeSlot(void)
{
    // The lowest free index (handle < 0) wins.
    for (int i = 0; i < SCVIEW_NAREA; i++)
        if (SCVIEW[i].handle < 0)
            return i;
    consolePrintf("maximale Anzahl Scrollable_View_Areas erreicht\n");
    return -1;
}

/* A slot cleared for a new area: no contents, escapes, short keys, cursor
** area or elements. */
static void clearSlot(SCVIEW_AREA *a)
{
    // Zeroing also sets the handle to 0; each caller sets the handle afterwards. New slots have a
    // frame and the default background.
    memset(a, 0, sizeof *a);
    a->bgcolor = defaultBackground();
    a->frameflag = 1;
}

static void setRect(SCVIEW_AREA *a, int x1, int y1, int x2, int y2, int hslider, int vslider)
{
    a->x1 = x1;
    a->y1 = y1;
    // A slider strip comes off the right or bottom edge: x2 300 with a vertical slider keeps 300 -
    // ZAM_SCHIEBER_BREITE.
    a->x2 = vslider ? x2 - ZAM_SCHIEBER_BREITE : x2;
    a->y2 = hslider ? y2 - ZAM_SCHIEBER_BREITE : y2;
}

/* Registers the slot's area and its sliders with the host. */
static void registerArea(SCVIEW_AREA *a, int hslider, int vslider)
{
    // The slot itself is the callback data, so Draw_Scrollable_View_Area receives this
    // SCVIEW_AREA.
    a->handle = Add_Scrollable_Area_to_PS(a->x1, a->y1, a->x2, a->y2, 1, 0, 10, 10,
                                          Draw_Scrollable_View_Area, a, 1);
    // 0 marks a missing slider for the other operations.
    a->vslider = a->hslider = 0;
    if (vslider) {
        a->vslider = Add_VSlider_to_Scrollable_Area(a->handle, 5, 10, -1, 0);
        Set_VSlider_Speed(a->vslider, 0.1, 0.0);
    }
    if (hslider) {
        a->hslider = Add_HSlider_to_Scrollable_Area(a->handle, 5, 10, -1, 0);
        Set_HSlider_Speed(a->hslider, 0.1, 0.0);
    }
}

int Add_Scrollable_View_Area(int x1, int y1, int x2, int y2, int hslider, int vslider)
{
    // The short keys are read before the first area, once per process.
    readShortKeys();
    int i = freeSlot();
    if (i < 0)
        return -1;
    SCVIEW_AREA *a = &SCVIEW[i];
    clearSlot(a);
    setRect(a, x1, y1, x2, y2, hslider, vslider);
    a->activ = 1;
    registerArea(a, hslider, vslider);
    /* The host gives no handle without a sheet; the slot must still count
    ** as in use, or it would be handed out twice. */
    if (a->handle < 0)
        a->handle = 0;
    return i;
}

int Prepare_Scrollable_View_Area(void)
{
    int i = freeSlot();
    if (i < 0)
        return -1;
    clearSlot(&SCVIEW[i]);
    // The prepared handle marks the slot as in use without a host area; it stays inactive until
    // shown.
    SCVIEW[i].handle = SCVIEW_PREPARED;
    SCVIEW[i].activ = 0;
    return i;
}

void Show_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2, int hslider, int vslider)
{
    SCVIEW_AREA *a = SCVIEW_Slot(area);
    // Only a prepared slot is shown; an area shown already or a free slot is left alone.
    if (!a || a->handle != SCVIEW_PREPARED)
        return;
    readShortKeys();
    setRect(a, x1, y1, x2, y2, hslider, vslider);
    a->activ = 1;
    registerArea(a, hslider, vslider);
    if (a->handle < 0)
        a->handle = 0;
}

void Resize_Scrollable_View_Area(int area, int x1, int y1, int x2, int y2)
{
    SCVIEW_AREA *a = SCVIEW_Slot(area);
    if (!a)
        return;
    int dx = 0, dy = 0;
    // A prepared slot makes no host call and keeps the coordinates as given, since the
    // displacement stays 0.
    if (SCVIEW_Shown(a)) {
        Reshape_Scrollable_Area_PS(a->handle, x1, y1, x2, y2, 5, 10, 5, 10);
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
    }
    a->x1 = x1 - dx;
    a->y1 = y1 - dy;
    a->x2 = x2 - dx;
    a->y2 = y2 - dy;
}

void Clear_Scrollable_View_Area(int area)
{
    SCVIEW_AREA *a = SCVIEW_Slot(area);
    if (!a)
        return;
    // The host's current origin is saved first, so the next SCVIEW_ApplyOrigin puts the refilled
    // area back where the user had scrolled.
    if (a->activ == 1 && SCVIEW_Shown(a))
        Inquire_Scrollable_Area_PS(a->handle, &a->ox, &a->oy);
    freeElements(a);
    // The contents size restarts at 0 and grows again with the next adders.
    a->width = a->height = 0;
}

void Free_Scrollable_View_Area(int area)
{
    SCVIEW_AREA *a = SCVIEW_Slot(area);
    if (!a)
        return;
    Clear_Scrollable_View_Area(area);
    a->handle = -1;
}

void Destroy_Scrollable_View_Areas(void)
{
    for (int i = 0; i < SCVIEW_NAREA; i++)
        Free_Scrollable_View_Area(i);
}

void Set_Scrollable_View_Area_BackgroundColor(int area, int ci)
{
    SCVIEW_AREA *a = SCVIEW_Slot(area);
    if (a)
        a->bgcolor = ci;
}

int Inquire_Scrollable_View_Area_BackgroundColor(int area)
{
    SCVIEW_AREA *a = SCVIEW_Slot(area);
    return a ? a->bgcolor : -1;
}

void Set_Scrollable_View_Area_FrameFlag(int area, int flag)
{
    SCVIEW_AREA *a = SCVIEW_Slot(area);
    if (!a)
        return;
    a->frameflag = flag;
    if (SCVIEW_Shown(a))
        Set_Scrollable_Area_PS_Frameflag(a->handle, flag);
}

void Set_ActivState_of_Scrollable_View_Area(int area, int state)
{
    SCVIEW_AREA *a = SCVIEW_Slot(area);
    // An unchanged state returns at once, so the host hears only real changes.
    if (!a || a->activ == state)
        return;
    a->activ = state;
    // A prepared slot only records the state.
    if (!SCVIEW_Shown(a))
        return;
    if (a->vslider)
        Change_Activity_PS(a->vslider, state);
    if (a->hslider)
        Change_Activity_PS(a->hslider, state);
    Change_Activity_PS(a->handle, state);
}

void Set_Keyboard_Escape_Event_to_Scrollable_View_Area(int area, int value)
{
    SCVIEW_AREA *a = SCVIEW_Slot(area);
    // Stored as 0 or 1.
    if (a)
        a->keyescape = value != 0;
}

void Set_M_RIGHT_Escape_Event_to_Scrollable_View_Area(int area, int value)
{
    SCVIEW_AREA *a = SCVIEW_Slot(area);
    if (a)
        a->rightescape = value != 0;
}

void Set_EscapeFlag_to_Scrollable_View_Area(int area, int *flag)
{
    SCVIEW_AREA *a = SCVIEW_Slot(area);
    if (a)
        a->escapeflag = flag;
}

void Add_ShortKey_BreakEvent_to_Scrollable_View_Area(int area, int value, int *target)
{
    SCVIEW_AREA *a = SCVIEW_Slot(area);
    if (a) {
        a->escvalue = value;
        a->esctarget = target;
    }
}

void Add_ShortKey_OKEvent_to_Scrollable_View_Area(int area, int value, int *target)
{
    SCVIEW_AREA *a = SCVIEW_Slot(area);
    if (a) {
        a->okvalue = value;
        a->oktarget = target;
    }
}

void Add_ShortKey_HelpEvent_to_Scrollable_View_Area(int area, int value, int *target)
{
    SCVIEW_AREA *a = SCVIEW_Slot(area);
    if (a) {
        a->helpvalue = value;
        a->helptarget = target;
    }
}

void Set_MouseCursor_Control_Area(int area, int x1, int y1, int x2, int y2)
{
    SCVIEW_AREA *a = SCVIEW_Slot(area);
    if (!a)
        return;
    a->cursorflag = 1;
    a->cx1 = x1;
    a->cy1 = y1;
    a->cx2 = x2;
    a->cy2 = y2;
}

/* ==================== Scrolling ==================== */

void SCVIEW_ApplyOrigin(SCVIEW_AREA *a)
{
    // Nothing reaches the host for a prepared slot. The contents size is given first, then the
    // origin, then the origin is read back from the host into the slot.
    if (!SCVIEW_Shown(a))
        return;
    Resize_Origin_of_Scrollable_Area_PS(a->handle, a->width, a->height);
    Set_Scrollable_Area_PS(a->handle, a->ox, a->oy);
    Inquire_Scrollable_Area_PS(a->handle, &a->ox, &a->oy);
    // A slider is active (1) only when the contents exceed the visible extent, else -1: height 400
    // in a 300-pixel view gives 1.
    if (a->vslider)
        Change_Activity_PS(a->vslider, a->height > a->y2 - a->y1 ? 1 : -1);
    if (a->hslider)
        Change_Activity_PS(a->hslider, a->width > a->x2 - a->x1 ? 1 : -1);
    // The area itself is set active here, whatever the slot's activ value.
    Change_Activity_PS(a->handle, 1);
}

void Refresh_Scrollable_View_Area(int area)
{
    SCVIEW_AREA *a = SCVIEW_Slot(area);
    if (a)
        SCVIEW_ApplyOrigin(a);
}

static int scrollRange(int extent, int visible)
{
    // What can be scrolled, never below 0.
    return extent - visible > 0 ? extent - visible : 0;
}

void Set_Scrollable_View_Area_Sliders(int area, double fx, double fy)
{
    SCVIEW_AREA *a = SCVIEW_Slot(area);
    if (!a)
        return;
    // A negative fraction leaves the axis alone, one above 1 counts as 1, and an axis without a
    // slider is skipped. Width 1000 in a 400-pixel view gives a range of 600, so fx 0.5 sets ox
    // 300; the cast truncates.
    if (fx >= 0 && a->hslider)
        a->ox = (int)(scrollRange(a->width, a->x2 - a->x1) * (fx < 1 ? fx : 1.0));
    if (fy >= 0 && a->vslider)
        a->oy = (int)(scrollRange(a->height, a->y2 - a->y1) * (fy < 1 ? fy : 1.0));
}

void Get_Scrollable_View_Area_Sliders(int area, double *fx, double *fy)
{
    SCVIEW_AREA *a = SCVIEW_Slot(area);
    if (!a)
        return;
    // The inverse of the setter: ox 300 in a range of 600 gives 0.5. No slider or a range of 0
    // gives 0.0.
    int rx = scrollRange(a->width, a->x2 - a->x1), ry = scrollRange(a->height, a->y2 - a->y1);
    if (fx)
        *fx = a->hslider && rx > 0 ? (double)a->ox / rx : 0.0;
    if (fy)
        *fy = a->vslider && ry > 0 ? (double)a->oy / ry : 0.0;
}

static void hostOrigin(SCVIEW_AREA *a, int *x, int *y)
{
    *x = a->ox;
    *y = a->oy;
    // A shown slot takes the host's origin; otherwise the slot's own values stand.
    if (SCVIEW_Shown(a))
        Inquire_Scrollable_Area_PS(a->handle, x, y);
}

/* Adds *step to *origin within 0..range and cuts *step to what was done. */
static void stepOrigin(int *origin, int *step, int range)
{
    // Example: origin 550, step 100, range 600 gives target 650, cut to 600, so the step becomes
    // 50. Origin 20 with step -50 stops at 0 and the step becomes -20.
    int target = *origin + *step;
    int cut = target < 0 ? 0 : (target > range ? range : target);
    *step -= target - cut;
    *origin = cut;
}

void Set_Scrollable_View_Area_Sliders_Incremental(int area, int *dx, int *dy)
{
    SCVIEW_AREA *a = SCVIEW_Slot(area);
    if (!a)
        return;
    // Steps start from the host's origin, so they add to where the user has scrolled.
    hostOrigin(a, &a->ox, &a->oy);
    // An axis without a slider leaves its step unchanged.
    if (dx && a->hslider)
        stepOrigin(&a->ox, dx, scrollRange(a->width, a->x2 - a->x1));
    if (dy && a->vslider)
        stepOrigin(&a->oy, dy, scrollRange(a->height, a->y2 - a->y1));
}

void Inquire_Scrollable_View_Area_Sliders(int area, int *x, int *y)
{
    SCVIEW_AREA *a = SCVIEW_Slot(area);
    if (!a)
        return;
    int ox, oy;
    hostOrigin(a, &ox, &oy);
    if (x)
        *x = ox;
    if (y)
        *y = oy;
}

void Froze_Current_Scrollable_View_Area_Sliders(int area)
{
    SCVIEW_AREA *a = SCVIEW_Slot(area);
    // Copies the host's origin into the slot, so a later refresh keeps it.
    if (a)
        hostOrigin(a, &a->ox, &a->oy);
}

void Inquire_Scrollable_View_Area_Position(int area, int *x, int *y)
{
    SCVIEW_AREA *a = SCVIEW_Slot(area);
    if (!a)
        return;
    int dx = 0, dy = 0;
    // Sheet coordinates plus the current displacement give screen coordinates.
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    if (x)
        *x = dx + a->x1;
    if (y)
        *y = dy + a->y1;
}

void Inquire_Scrollable_View_Area_Size(int area, int *w, int *h)
{
    SCVIEW_AREA *a = SCVIEW_Slot(area);
    if (!a)
        return;
    // The size excludes slider strips, which setRect already took off x2 and y2.
    if (w)
        *w = a->x2 - a->x1;
    if (h)
        *h = a->y2 - a->y1;
}

void Inquire_Scrollable_View_Area_Contents_Size(int area, int *w, int *h)
{
    SCVIEW_AREA *a = SCVIEW_Slot(area);
    if (!a)
        return;
    if (w)
        *w = a->width;
    if (h)
        *h = a->height;
}

void Move_ViewPort_of_Scrollable_View_Area(int area, int bx1, int by1, int bx2, int by2)
{
    SCVIEW_AREA *a = SCVIEW_Slot(area);
    // SCVIEW_Shown also rejects the null of a bad index or free slot, so prepared slots do not
    // move either.
    if (!SCVIEW_Shown(a))
        return;
    int vw = a->x2 - a->x1, vh = a->y2 - a->y1;
    int ox = a->ox, oy = a->oy;
    if (by2 > a->height)
        by2 = a->height;
    // The target origin starts at the box's top-left corner, not below 0.
    int tx = bx1 > 0 ? bx1 : 0, ty = by1 > 0 ? by1 : 0;
    int keepY = 0;
    if (tx >= ox) {
        if (bx2 > a->width)
            bx2 = a->width;
        int narrow = bx2 - tx < vw;
        // When the box begins right of the origin and ends inside the view horizontally, a box
        // below the view top that also ends inside the view vertically is fully visible and
        // nothing moves. A box narrower than the view otherwise aligns its right edge with the
        // view's right edge.
        if (ox + vw >= bx2) {
            if (ty < oy) {
                if (narrow)
                    tx = bx2 - vw;
                else
                    keepY = 1;
            } else if (oy + vh >= by2) {
                return;   /* fully visible */
            } else if (narrow) {
                tx = bx2 - vw;
            }
        } else if (narrow) {
            tx = bx2 - vw;
        }
    }
    // A box shorter than the view that starts at or below the view top has its bottom put at the
    // view's bottom: by1 500, by2 540, view height 300 and oy 100 give ty 240, showing 240..540.
    if (!keepY && by2 - ty < vh && ty >= oy)
        ty = by2 - vh;
    /* Contents smaller than the view scroll nowhere: the origin stays >= 0. */
    int rx = scrollRange(a->width, vw), ry = scrollRange(a->height, vh);
    tx = tx < 0 ? 0 : (tx > rx ? rx : tx);
    ty = ty < 0 ? 0 : (ty > ry ? ry : ty);
    int dx = tx - ox, dy = ty - oy;
    // Ten steps 30 ms apart; k * dx / 10 reaches exactly dx at k 10. With dx 95 the origin moves
    // by 9, then 19, up to 95.
    for (int k = 1; k <= 10; k++) {
        a->ox = ox + k * dx / 10;
        a->oy = oy + k * dy / 10;
        SCVIEW_ApplyOrigin(a);
        ZAMSleep(30);
    }
}

int Get_TextLength_N(const char *text, int n)
{
    if (!text || n <= 0)
        return 0;
    // Only the first two ints of the host's extent are read; their difference is the width.
    int box[4] = {0, 0, 0, 0};
    pxQTxX(text, n, 0, 0, box, 0);
    return box[1] - box[0];
}

/* Every slot starts free, also before the first reset. */
static const int s_tableReady = (SCVIEW_Area_Reset_State(), 1);
