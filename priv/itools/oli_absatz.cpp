/* oli_absatz.cpp -- paragraph blocks of the print list: the record API and the
** printf-style text writer that opens paragraphs by itself.
**
** Every line goes through the fprintf entry of the host stdio table, fetched at
** each write, so that the host library and the program share the stream.
*/
#include "oli_absatz.h"

#include <stdarg.h>
#include <string.h>

#include "rivivizave.h"

/* ==== Process-wide state ================================================= */

static const OLI_PARAGRAPH_ARGS OLI_PARAGRAPH_ARGS_DEFAULT = {
    0,       /* flags: no caller bits */
    NULL,    /* writer1 */
    NULL,    /* writer2 */
    4,       /* font: the viewer's text font */
    0.0,     /* space before the paragraph */
    0.0,     /* extra line space */
    2,       /* space size type: centimetres */
    2,       /* line-space size type: centimetres */
    0.0,     /* indent left */
    0.0,     /* indent right */
    2,       /* indent-left size type */
    2,       /* indent-right size type */
    1.0,     /* line-height factor */
    0,       /* option 1 */
    0,       /* option 2 */
    NULL,    /* writer3: no tab list */
    NULL,    /* user data */
};

// Used by OLI_GRAPHIC_beginGraphic when it gets NULL args: flags 0 write no "-999" prefix and no
// second extent, type 1 writes no type-3 value, and both titles come out as "0 0 0".
static const OLI_GRAPHIC_ARGS OLI_GRAPHIC_ARGS_DEFAULT = {
    0,                       /* flags: no second extent */
    NULL,                    /* writer1: "0 0 0" */
    NULL,                    /* writer2: "0 0 0" */
    1,                       /* type */
    {0.0, 10.0, 0.0, 5.0},   /* extent */
    50.0,                    /* type-3 value */
    {0.0, 0.0, 0.0, 0.0},    /* second extent */
    NULL,                    /* user data */
};

// The text writer's state: 0 not yet initialised, 1 no block open (the next text writes
// "#SHOWPARA"), 2 inside a paragraph at a line start, 3 inside a paragraph with an unfinished line
// whose leading blank is already written.
int OLI_PRINTF_TEXT_STATE = 0;
// The pending settings that the setters change; they take effect at the next text, when they are
// compared with the open paragraph's.
OLI_PARAGRAPH_ARGS OLI_PRINTF_TEXT_beginParagraph_Args = OLI_PARAGRAPH_ARGS_DEFAULT;
// A copy of the pending settings as they were when the open paragraph began; a difference from the
// pending record starts a new paragraph.
OLI_PARAGRAPH_ARGS OLI_PRINTF_TEXT_currentParagraph_Args = OLI_PARAGRAPH_ARGS_DEFAULT;
// Greater than 0: the count of explicit tab positions; -1: an equidistant list whose distance is
// POS[0]; 0: no tab list.
int N_OLI_PRINTF_TEXT_TABS = 0;
double OLI_PRINTF_TEXT_POS[OLI_PRINTF_TEXT_MAXTABS];
int OLI_PRINTF_TEXT_SIZE_TYPE[OLI_PRINTF_TEXT_MAXTABS];
// Raised at every tab change; CURRENT_OLI_PRINTF_TEXT_TABS_ID holds the value the open paragraph
// was written with, and a mismatch forces a new paragraph.
int OLI_PRINTF_TEXT_TABS_ID = 0;
int CURRENT_OLI_PRINTF_TEXT_TABS_ID = 0;

/* The bits the header writer derives from the record; all others are the
** caller's and pass unchanged. */
#define OLI_PARA_DERIVED (OLI_PARA_WRITER1 | OLI_PARA_WRITER2 | OLI_PARA_SPACE | \
                          OLI_PARA_INDENT | OLI_PARA_TABS | OLI_PARA_OPTIONS |  \
                          OLI_PARA_LINEHEIGHT | OLI_PARA_LINESPACE)
/* Caller bits that OLI_PRINTF_TEXT_Flags may set. */
#define OLI_PARA_CALLER_BITS 0x188

/* ==== Low-level writing ================================================== */

/* Writes n bytes of z. Returns 0, or -1 when the host table reports a failure
** or the host has no table yet. */
static int oliWriteN(FILE *f, const char *z, int n)
{
    // The table is read again at each write, so a table set up later is used from then on.
    ZAM_STDIO_FCT_TAB *tab = ZAM_STDIO_FCT;
    if (!tab || !tab->pfprintf) return -1;
    // "%.*s" writes at most n bytes, so z needs no terminator; a NUL inside the first n bytes ends
    // the output there.
    return tab->pfprintf(f, "%.*s", n, z) < 0 ? -1 : 0;
}

static int oliWriteS(FILE *f, const char *z)
{
    // z must be NUL-terminated.
    return oliWriteN(f, z, (int)strlen(z));
}

/* Formats one short layout line and writes it. Returns 0 or -1. */
static int oliWrite(FILE *f, const char *format, ...) __attribute__((format(printf, 2, 3)));
static int oliWrite(FILE *f, const char *format, ...)
{
    char zLine[256];
    va_list ap;
    va_start(ap, format);
    int n = vsnprintf(zLine, sizeof zLine, format, ap);
    va_end(ap);
    // A line of 256 bytes or more counts as a failure, and nothing of it is written.
    if (n < 0 || n >= (int)sizeof zLine) return -1;
    return oliWriteN(f, zLine, n);
}

/* Only bits 2 and 1 of a size-type word reach the file. */
static int oliSizeTypeCode(int sizeType)
{
    // A word of 3 gives 2, a word of 1 gives 1, and 0 or any word without these two bits gives 4.
    if (sizeType & 2) return 2;
    if (sizeType & 1) return 1;
    return 4;
}

static int oliHeaderFlags(const OLI_PARAGRAPH_ARGS *a)
{
    // The derived bits are cleared first, so a stale bit in the caller's word cannot announce a
    // line that is not written. The default record gives 0, and its header is "0x0" and "4".
    int flags = a->flags & ~OLI_PARA_DERIVED;
    if (a->writer1) flags |= OLI_PARA_WRITER1;
    if (a->writer2) flags |= OLI_PARA_WRITER2;
    if (a->space != 0.0) flags |= OLI_PARA_SPACE;
    if (a->indent_left != 0.0 || a->indent_right != 0.0) flags |= OLI_PARA_INDENT;
    if (a->writer3) flags |= OLI_PARA_TABS;
    if (a->option1 != 0 || a->option2 != 0) flags |= OLI_PARA_OPTIONS;
    if (a->line_height_factor != 1.0) flags |= OLI_PARA_LINEHEIGHT;
    if (a->line_space != 0.0) flags |= OLI_PARA_LINESPACE;
    return flags;
}

/* Writes the paragraph header: flags word, writer lines, font and the optional
** lines in their fixed order. Returns 0, or -1 on a failed write or a writer
** that returned 0. */
static int oliWriteHeader(FILE *f, const OLI_PARAGRAPH_ARGS *a)
{
    // The reader expects the lines in this fixed order, which is not the order in which
    // oliHeaderFlags tests the bits: the options line comes last.
    int flags = oliHeaderFlags(a);
    if (oliWrite(f, "0x%x\n", (unsigned)flags)) return -1;
    // A writer returns non-zero on success; 0 stops the header part-way, with the lines written so
    // far left on the stream.
    if ((flags & OLI_PARA_WRITER1) && !a->writer1(f, a->user_data)) return -1;
    if ((flags & OLI_PARA_WRITER2) && !a->writer2(f, a->user_data)) return -1;
    if (oliWrite(f, "%d\n", a->font)) return -1;
    if ((flags & OLI_PARA_SPACE) &&
        oliWrite(f, "%d %.6g\n", oliSizeTypeCode(a->space_size_type), a->space))
        return -1;
    if ((flags & OLI_PARA_INDENT) &&
        oliWrite(f, "%d %.6g %d %.6g\n", oliSizeTypeCode(a->indent_left_size_type),
                 a->indent_left, oliSizeTypeCode(a->indent_right_size_type),
                 a->indent_right))
        return -1;
    if ((flags & OLI_PARA_TABS) && !a->writer3(f, a->user_data)) return -1;
    if ((flags & OLI_PARA_LINEHEIGHT) && oliWrite(f, "%.6g\n", a->line_height_factor))
        return -1;
    if ((flags & OLI_PARA_LINESPACE) &&
        oliWrite(f, "%d %.6g\n", oliSizeTypeCode(a->line_space_size_type), a->line_space))
        return -1;
    if ((flags & OLI_PARA_OPTIONS) && oliWrite(f, "%d %d\n", a->option1, a->option2))
        return -1;
    return 0;
}

/* ==== Record API ========================================================= */

int OLI_TEXT_Paragraph_begin(FILE *stream, const OLI_PARAGRAPH_ARGS *args)
{
    if (!stream) return -1;
    // NULL args write the default header.
    if (!args) args = &OLI_PARAGRAPH_ARGS_DEFAULT;
    if (oliWriteS(stream, "\n#SHOWPARA\n")) return -1;
    return oliWriteHeader(stream, args);
}

int OLI_TEXT_Paragraph_Begin_Of_Text(FILE *stream)
{
    if (!stream) return -1;
    // The "-1" line follows a header and opens the paragraph's text.
    return oliWriteS(stream, "-1\n");
}

int OLI_TEXT_Paragraph_End_Of_Text(FILE *stream)
{
    if (!stream) return -1;
    return oliWriteS(stream, "#END_OF_TEXT\n");
}

// Writes a transition line with OLI_PARA_NEXT set and then the new paragraph's header. A non-zero
// space forces OLI_PARA_SPACE_LINE on and writes a size-type and space line; with space 0 the
// caller's OLI_PARA_SPACE_LINE bit is cleared, so no space line is announced.
int OLI_TEXT_Paragraph_next(FILE *stream,
                            const OLI_PARAGRAPH_NEXT *next,
                            const OLI_PARAGRAPH_ARGS *args)
{
    if (!stream) return -1;
    if (!args) args = &OLI_PARAGRAPH_ARGS_DEFAULT;
    if (!next) {
        if (oliWrite(stream, "0x%x\n", (unsigned)OLI_PARA_NEXT)) return -1;
    } else if (next->space != 0.0) {
        if (oliWrite(stream, "0x%x\n", (unsigned)(next->flags | OLI_PARA_SPACE_LINE | OLI_PARA_NEXT)))
            return -1;
        if (oliWrite(stream, "%d %.6g\n", oliSizeTypeCode(next->space_size_type), next->space))
            return -1;
    } else {
        if (oliWrite(stream, "0x%x\n",
                     (unsigned)((next->flags & ~OLI_PARA_SPACE_LINE) | OLI_PARA_NEXT)))
            return -1;
    }
    return oliWriteHeader(stream, args);
}

// The same line as in OLI_TEXT_Paragraph_next but with OLI_PARA_NEXT always cleared, followed by
// "-1" instead of a header.
int OLI_TEXT_Paragraph_end(FILE *stream, const OLI_PARAGRAPH_NEXT *next)
{
    if (!stream) return -1;
    if (!next) {
        if (oliWriteS(stream, "0x0\n")) return -1;
    } else if (next->space != 0.0) {
        if (oliWrite(stream, "0x%x\n",
                     (unsigned)((next->flags & ~OLI_PARA_NEXT) | OLI_PARA_SPACE_LINE)))
            return -1;
        if (oliWrite(stream, "%d %.6g\n", oliSizeTypeCode(next->space_size_type), next->space))
            return -1;
    } else {
        if (oliWrite(stream, "0x%x\n",
                     (unsigned)(next->flags & ~(OLI_PARA_NEXT | OLI_PARA_SPACE_LINE))))
            return -1;
    }
    return oliWriteS(stream, "-1\n");
}

// Follows the writer convention used for writer3: 1 on success, 0 on failure.
int OLI_TEXT_Print_Tabulator_List(FILE *stream,
                                  int size_type,
                                  const int *size_types,
                                  const double *positions,
                                  int n)
{
    if (!stream) return 0;
    // A negative n or NULL positions writes the empty list "0x0 0".
    if (n < 0 || !positions) n = 0;
    if (oliWrite(stream, "0x%x %d\n", 0u, n)) return 0;
    for (int i = 0; i < n; i++) {
        // Each entry takes its own size type when size_types is given, otherwise the shared one.
        int code = oliSizeTypeCode(size_types ? size_types[i] : size_type);
        if (oliWrite(stream, "%d %.6g\n", code, positions[i])) return 0;
    }
    return 1;
}

int OLI_TEXT_Print_Equidistant_Tabulator_List(FILE *stream, int size_type, double distance)
{
    if (!stream) return 0;
    // The header word 2 marks an equidistant list, followed by a single size-type and distance
    // line.
    if (oliWrite(stream, "0x%x\n", 2u)) return 0;
    if (oliWrite(stream, "%d %.6g\n", oliSizeTypeCode(size_type), distance)) return 0;
    return 1;
}

/* A title line from its writer, or the empty title "0 0 0". */
static int oliGraphicTitle(FILE *f, OLI_PARAGRAPH_WRITER writer, void *userData)
{
    // The writer's non-zero success becomes 0 here and its 0 becomes -1.
    if (writer) return writer(f, userData) ? 0 : -1;
    return oliWriteS(f, "0 0 0\n");
}

int OLI_GRAPHIC_beginGraphic(FILE *stream, const OLI_GRAPHIC_ARGS *args)
{
    if (!stream) return -1;
    if (!args) args = &OLI_GRAPHIC_ARGS_DEFAULT;
    if (oliWriteS(stream, "\n\n#SHOWGRAFIC\n")) return -1;
    if (oliGraphicTitle(stream, args->writer1, args->user_data)) return -1;
    if (oliGraphicTitle(stream, args->writer2, args->user_data)) return -1;
    /* The flags share their line with the type. */
    if (args->flags != 0 && oliWrite(stream, "-999 %d ", args->flags)) return -1;
    if (oliWrite(stream, "%d\n", args->type)) return -1;
    if ((args->flags & 0x10000) &&
        oliWrite(stream, "%.6g %.6g %.6g %.6g\n", args->extent2[0], args->extent2[1],
                 args->extent2[2], args->extent2[3]))
        return -1;
    if (oliWrite(stream, "%.6g %.6g %.6g %.6g\n", args->extent[0], args->extent[1],
                 args->extent[2], args->extent[3]))
        return -1;
    if (args->type == 3 && oliWrite(stream, "%.6g\n", args->type3_value)) return -1;
    return 0;
}

int OLI_GRAPHIC_endGraphic(FILE *stream)
{
    if (!stream) return -1;
    // A "0" line and a blank line close the graphic.
    return oliWriteS(stream, "0\n\n");
}

/* ==== Text writer ======================================================== */

static void oliInit(void)
{
    OLI_PRINTF_TEXT_beginParagraph_Args = OLI_PARAGRAPH_ARGS_DEFAULT;
    OLI_PRINTF_TEXT_currentParagraph_Args = OLI_PARAGRAPH_ARGS_DEFAULT;
    // State 1: initialised, with no block open yet.
    OLI_PRINTF_TEXT_STATE = 1;
    N_OLI_PRINTF_TEXT_TABS = 0;
    OLI_PRINTF_TEXT_TABS_ID = 0;
    CURRENT_OLI_PRINTF_TEXT_TABS_ID = 0;
}

static void oliInitIfNeeded(void)
{
    // Only state 0 initialises, and each setter calls this before storing its value, so the
    // initialisation cannot overwrite a value a setter has just set.
    if (OLI_PRINTF_TEXT_STATE == 0) oliInit();
}

/* Field by field: padding bytes of the record carry no meaning. */
static int oliArgsEqual(const OLI_PARAGRAPH_ARGS *a, const OLI_PARAGRAPH_ARGS *b)
{
    // Writer and user-data pointers are compared by address: another writer function starts a new
    // paragraph even when it writes the same lines.
    return a->flags == b->flags && a->writer1 == b->writer1 && a->writer2 == b->writer2 &&
           a->font == b->font && a->space == b->space && a->line_space == b->line_space &&
           a->space_size_type == b->space_size_type &&
           a->line_space_size_type == b->line_space_size_type &&
           a->indent_left == b->indent_left && a->indent_right == b->indent_right &&
           a->indent_left_size_type == b->indent_left_size_type &&
           a->indent_right_size_type == b->indent_right_size_type &&
           a->line_height_factor == b->line_height_factor && a->option1 == b->option1 &&
           a->option2 == b->option2 && a->writer3 == b->writer3 &&
           a->user_data == b->user_data;
}

/* Bits of a transition or end line that both kinds share. */
static int oliEndFlags(double space)
{
    const OLI_PARAGRAPH_ARGS *cur = &OLI_PRINTF_TEXT_currentParagraph_Args;
    const OLI_PARAGRAPH_ARGS *pend = &OLI_PRINTF_TEXT_beginParagraph_Args;
    // The standard-space bit comes from the open paragraph, 0x100 is set only when both the open
    // and the pending record carry 0x80, and OLI_PARA_SPACE_LINE is set only when a space line
    // follows.
    int flags = cur->flags & OLI_PARA_STDSPACE;
    if (cur->flags & pend->flags & 0x80) flags |= 0x100;
    if (space != 0.0) flags |= OLI_PARA_SPACE_LINE;
    return flags;
}

/* Opens the block or the next paragraph when needed, then writes the n bytes
** of z into the open paragraph. */
static int oliPrintfText(FILE *f, const char *z, int n)
{
    OLI_PARAGRAPH_ARGS *pend = &OLI_PRINTF_TEXT_beginParagraph_Args;

    oliInitIfNeeded();
    // A write that fails here returns before the state changes, so the next call writes the
    // opening again.
    if (OLI_PRINTF_TEXT_STATE == 1) {
        if (oliWriteS(f, "\n#SHOWPARA\n")) return -1;
        if (oliWriteHeader(f, pend)) return -1;
        if (oliWriteS(f, "-1\n")) return -1;
        OLI_PRINTF_TEXT_STATE = 2;
        OLI_PRINTF_TEXT_TABS_ID = 0;
        CURRENT_OLI_PRINTF_TEXT_TABS_ID = 0;
        // The pending space is used up by this opening, so later paragraphs do not repeat it; the
        // copy of the open paragraph's settings then holds space 0 too, which keeps the next
        // comparison equal.
        pend->space = 0.0;
        OLI_PRINTF_TEXT_currentParagraph_Args = *pend;
    } else if (!oliArgsEqual(pend, &OLI_PRINTF_TEXT_currentParagraph_Args) ||
               OLI_PRINTF_TEXT_TABS_ID != CURRENT_OLI_PRINTF_TEXT_TABS_ID) {
        if (OLI_PRINTF_TEXT_STATE == 3) {
            // An unfinished line is ended before "#END_OF_TEXT".
            if (oliWriteS(f, "\n")) return -1;
            OLI_PRINTF_TEXT_STATE = 2;
        }
        double space = pend->space;
        // The space moves into the transition line, always in size type 2, and is cleared before
        // the header is written, so the header carries no space line of its own.
        pend->space = 0.0;
        if (oliWriteS(f, "#END_OF_TEXT\n")) return -1;
        if (oliWrite(f, "0x%x\n", (unsigned)(oliEndFlags(space) | OLI_PARA_NEXT))) return -1;
        if (space != 0.0 && oliWrite(f, "%d %.6g\n", 2, space)) return -1;
        if (oliWriteHeader(f, pend)) return -1;
        if (oliWriteS(f, "-1\n")) return -1;
        OLI_PRINTF_TEXT_currentParagraph_Args = *pend;
        CURRENT_OLI_PRINTF_TEXT_TABS_ID = OLI_PRINTF_TEXT_TABS_ID;
    }

    /* Lines begin with one blank; an unfinished line stays open (state 3). */
    const char *p = z;
    const char *end = z + n;
    // From state 2 the text "a\nb" writes " a", a line end and " b", and leaves state 3; a text of
    // length 0 writes no line, though a paragraph may still be opened above.
    while (p < end) {
        const char *lf = (const char *)memchr(p, '\n', (size_t)(end - p));
        int len = (int)((lf ? lf : end) - p);
        if (OLI_PRINTF_TEXT_STATE == 2) {
            if (oliWriteS(f, " ")) return -1;
            OLI_PRINTF_TEXT_STATE = 3;
        }
        if (len > 0 && oliWriteN(f, p, len)) return -1;
        if (!lf) break;
        if (oliWriteS(f, "\n")) return -1;
        OLI_PRINTF_TEXT_STATE = 2;
        p = lf + 1;
    }
    return 0;
}

int OLI_PRINTF_TEXT(FILE *stream, const char *format, ...)
{
    char zText[1000];
    if (!stream || !format) return -1;
    va_list ap;
    va_start(ap, format);
    int n = vsnprintf(zText, sizeof zText, format, ap);
    va_end(ap);
    // Formatted text of 1000 bytes or more returns -1 and writes nothing, not even a paragraph
    // opening.
    if (n < 0 || n >= (int)sizeof zText) return -1;
    return oliPrintfText(stream, zText, n);
}

// Returns -1 without writing in state 0, in state 1 (nothing open) and when the stream is NULL; in
// states 2 and 3 it writes the end line without OLI_PARA_NEXT, with any pending space.
int OLI_PRINTF_TEXT_End_Paragraph(FILE *stream)
{
    int rc = -1;
    int state = OLI_PRINTF_TEXT_STATE;
    OLI_PARAGRAPH_ARGS *pend = &OLI_PRINTF_TEXT_beginParagraph_Args;

    if (state == 0) {
        OLI_PRINTF_TEXT_currentParagraph_Args = OLI_PARAGRAPH_ARGS_DEFAULT;
        CURRENT_OLI_PRINTF_TEXT_TABS_ID = 0;
    } else if (state >= 2 && stream) {
        rc = 0;
        if (state == 3 && oliWriteS(stream, "\n")) rc = -1;
        if (rc == 0 && oliWriteS(stream, "#END_OF_TEXT\n")) rc = -1;
        if (rc == 0 && oliWrite(stream, "0x%x\n", (unsigned)oliEndFlags(pend->space))) rc = -1;
        if (rc == 0 && pend->space != 0.0 && oliWrite(stream, "%d %.6g\n", 2, pend->space))
            rc = -1;
        if (rc == 0 && oliWriteS(stream, "-1\n")) rc = -1;
    }

    /* The block counts as ended even when a write failed. */
    *pend = OLI_PARAGRAPH_ARGS_DEFAULT;
    N_OLI_PRINTF_TEXT_TABS = 0;
    // The tab ID is raised, so a tab comparison after this call sees a change; opening the next
    // block sets both IDs back to 0 anyway.
    OLI_PRINTF_TEXT_TABS_ID = state == 0 ? 1 : OLI_PRINTF_TEXT_TABS_ID + 1;
    OLI_PRINTF_TEXT_STATE = 1;
    return rc;
}

// Puts the pending settings back to the defaults and drops the tab list, but neither closes an
// open paragraph nor changes the state; if a paragraph is open, the raised tab ID makes the next
// text start a new one.
void OLI_PRINTF_TEXT_Reset_State(void)
{
    oliInitIfNeeded();
    OLI_PRINTF_TEXT_beginParagraph_Args = OLI_PARAGRAPH_ARGS_DEFAULT;
    N_OLI_PRINTF_TEXT_TABS = 0;
    OLI_PRINTF_TEXT_TABS_ID++;
}

void OLI_PRINTF_TEXT_Font(int font)
{
    oliInitIfNeeded();
    OLI_PRINTF_TEXT_beginParagraph_Args.font = font;
}

void OLI_PRINTF_TEXT_SpaceCM(double cm)
{
    oliInitIfNeeded();
    // Adds to the pending space rather than replacing it: two calls with 0.5 give 1.0 cm, which is
    // used up when a paragraph opens or ends.
    OLI_PRINTF_TEXT_beginParagraph_Args.space += cm;
}

void OLI_PRINTF_TEXT_LineSpaceCM(double cm)
{
    oliInitIfNeeded();
    OLI_PRINTF_TEXT_beginParagraph_Args.line_space = cm;
}

void OLI_PRINTF_TEXT_LineHeightFactor(double factor)
{
    oliInitIfNeeded();
    // A factor of 1.0 is the default and writes no line-height line.
    OLI_PRINTF_TEXT_beginParagraph_Args.line_height_factor = factor;
}

void OLI_PRINTF_TEXT_IndentLeftCM(double cm)
{
    oliInitIfNeeded();
    OLI_PRINTF_TEXT_beginParagraph_Args.indent_left = cm;
}

void OLI_PRINTF_TEXT_IndentRightCM(double cm)
{
    oliInitIfNeeded();
    OLI_PRINTF_TEXT_beginParagraph_Args.indent_right = cm;
}

unsigned OLI_PRINTF_TEXT_Flags(unsigned flags)
{
    oliInitIfNeeded();
    unsigned cur = (unsigned)OLI_PRINTF_TEXT_beginParagraph_Args.flags;
    // Only bits 0x188 are taken from flags, and all other bits of the pending word are kept; from
    // 0, flags 0xFFFF give 0x188, which is returned.
    cur = (cur & ~(unsigned)OLI_PARA_CALLER_BITS) | (flags & OLI_PARA_CALLER_BITS);
    OLI_PRINTF_TEXT_beginParagraph_Args.flags = (int)cur;
    return cur;
}

void OLI_PRINTF_TEXT_StdSpace(void)
{
    // Marks the open paragraph rather than the pending one, without initialising; oliEndFlags
    // copies the bit into the next transition or end line, and when the pending record lacks the
    // bit, oliArgsEqual sees a difference and the next text starts a new paragraph.
    OLI_PRINTF_TEXT_currentParagraph_Args.flags |= OLI_PARA_STDSPACE;
}

int OLI_PRINTF_TEXT_GetFont(void)
{
    oliInitIfNeeded();
    return OLI_PRINTF_TEXT_beginParagraph_Args.font;
}

double OLI_PRINTF_TEXT_GetLineSpaceCM(void)
{
    oliInitIfNeeded();
    return OLI_PRINTF_TEXT_beginParagraph_Args.line_space;
}

double OLI_PRINTF_TEXT_GetLineHeightFactor(void)
{
    oliInitIfNeeded();
    return OLI_PRINTF_TEXT_beginParagraph_Args.line_height_factor;
}

double OLI_PRINTF_TEXT_GetIndentLeftCM(void)
{
    oliInitIfNeeded();
    return OLI_PRINTF_TEXT_beginParagraph_Args.indent_left;
}

double OLI_PRINTF_TEXT_GetIndentRightCM(void)
{
    oliInitIfNeeded();
    return OLI_PRINTF_TEXT_beginParagraph_Args.indent_right;
}

/* A changed tab list forces a new paragraph at the next text. The tab setters
** leave an uninitialised writer alone, so the initialisation drops a list set
** before it. */
static void oliTabsChanged(void)
{
    OLI_PRINTF_TEXT_TABS_ID++;
    // writer3 is set even when the list was just cleared, so the next header still announces a tab
    // list, and it is written as the empty list "0x0 0".
    OLI_PRINTF_TEXT_beginParagraph_Args.writer3 = OLI_PRINTF_TEXT_Print_Tabs;
}

void OLI_PRINTF_TEXT_Tabulator_List(int size_type,
                                    const int *size_types,
                                    const double *positions,
                                    int n)
{
    if (n > 0 && positions) {
        // Positions beyond OLI_PRINTF_TEXT_MAXTABS are dropped.
        if (n > OLI_PRINTF_TEXT_MAXTABS) n = OLI_PRINTF_TEXT_MAXTABS;
        for (int i = 0; i < n; i++) {
            OLI_PRINTF_TEXT_POS[i] = positions[i];
            OLI_PRINTF_TEXT_SIZE_TYPE[i] = size_types ? size_types[i] : size_type;
        }
        N_OLI_PRINTF_TEXT_TABS = n;
    } else if (N_OLI_PRINTF_TEXT_TABS != 0) {
        N_OLI_PRINTF_TEXT_TABS = 0;
    } else {
        return;
    }
    oliTabsChanged();
}

void OLI_PRINTF_TEXT_Equidistant_Tabulator_List(int size_type, double distance)
{
    // A distance of 0 or less clears an existing list instead.
    if (distance > 0.0) {
        N_OLI_PRINTF_TEXT_TABS = -1;
        OLI_PRINTF_TEXT_POS[0] = distance;
        OLI_PRINTF_TEXT_SIZE_TYPE[0] = size_type;
    } else if (N_OLI_PRINTF_TEXT_TABS != 0) {
        N_OLI_PRINTF_TEXT_TABS = 0;
    } else {
        return;
    }
    oliTabsChanged();
}

void OLI_PRINTF_TEXT_No_Tabulator_List(void)
{
    if (N_OLI_PRINTF_TEXT_TABS == 0) return;
    N_OLI_PRINTF_TEXT_TABS = 0;
    oliTabsChanged();
}

int OLI_PRINTF_TEXT_Print_Tabs(FILE *stream, void *user_data)
{
    (void)user_data;
    // A negative count selects the equidistant list stored in slot 0.
    if (N_OLI_PRINTF_TEXT_TABS < 0)
        return OLI_TEXT_Print_Equidistant_Tabulator_List(stream, OLI_PRINTF_TEXT_SIZE_TYPE[0],
                                                         OLI_PRINTF_TEXT_POS[0]);
    // The shared size type 0 is never used, because the per-entry array is always passed.
    return OLI_TEXT_Print_Tabulator_List(stream, 0, OLI_PRINTF_TEXT_SIZE_TYPE,
                                         OLI_PRINTF_TEXT_POS, N_OLI_PRINTF_TEXT_TABS);
}

void OliAbsatz_Reset_State(void)
{
    // Unlike OLI_PRINTF_TEXT_Reset_State, this returns to state 0 and writes nothing, so any open
    // block is simply forgotten.
    OLI_PRINTF_TEXT_STATE = 0;
    OLI_PRINTF_TEXT_beginParagraph_Args = OLI_PARAGRAPH_ARGS_DEFAULT;
    OLI_PRINTF_TEXT_currentParagraph_Args = OLI_PARAGRAPH_ARGS_DEFAULT;
    N_OLI_PRINTF_TEXT_TABS = 0;
    memset(OLI_PRINTF_TEXT_POS, 0, sizeof OLI_PRINTF_TEXT_POS);
    memset(OLI_PRINTF_TEXT_SIZE_TYPE, 0, sizeof OLI_PRINTF_TEXT_SIZE_TYPE);
    OLI_PRINTF_TEXT_TABS_ID = 0;
    CURRENT_OLI_PRINTF_TEXT_TABS_ID = 0;
}
