/* oli_absatz.h -- paragraph blocks of the print list and the printf-style text
** writer that keeps the paragraph parameters as process-wide state.
**
** Lengths are in cm, numbers go out with %d and %.6g in the C locale. Every
** line is written through the fprintf entry of the host stdio table.
*/
#ifndef OLI_ABSATZ_H
#define OLI_ABSATZ_H

#include <stdio.h>
#include <type_traits>

/* A caller-defined writer of header lines: returns nonzero when written. */
typedef int (*OLI_PARAGRAPH_WRITER)(FILE *stream, void *user_data);

/* Parameters of one paragraph. Lengths in cm; the *_size_type words are
** size-type flags of which only bits 2 and 1 reach the file. */
typedef struct {
    int flags;                     /* caller flags; derived bits are recomputed */
    OLI_PARAGRAPH_WRITER writer1;  /* lines after the flags line (flag 0x1) */
    OLI_PARAGRAPH_WRITER writer2;  /* further lines after writer1 (flag 0x2) */
    int font;                      /* host font number */
    double space;                  /* vertical space before the paragraph */
    double line_space;             /* extra space between lines */
    int space_size_type;           /* size-type flags of space */
    int line_space_size_type;      /* size-type flags of line_space */
    double indent_left;            /* left indent */
    double indent_right;           /* right indent */
    int indent_left_size_type;     /* size-type flags of indent_left */
    int indent_right_size_type;    /* size-type flags of indent_right */
    double line_height_factor;     /* factor on the font's line height */
    int option1;                   /* passed through to the viewer */
    int option2;                   /* passed through to the viewer */
    OLI_PARAGRAPH_WRITER writer3;  /* the tab list (flag 0x40) */
    void *user_data;               /* handed to all three writers */
} OLI_PARAGRAPH_ARGS;
static_assert(std::is_trivially_copyable<OLI_PARAGRAPH_ARGS>::value, "");

/* What lies between two paragraphs of one block, or after the last one. */
typedef struct {
    int flags;            /* flags word of the transition or end line */
    double space;         /* space in cm; 0 writes no space line */
    int space_size_type;  /* size-type flags of space */
} OLI_PARAGRAPH_NEXT;
static_assert(std::is_trivially_copyable<OLI_PARAGRAPH_NEXT>::value, "");

/* Head of a graphic block. */
typedef struct {
    int flags;                     /* 0x10000: extent2 is present */
    OLI_PARAGRAPH_WRITER writer1;  /* first title line, or "0 0 0" when absent */
    OLI_PARAGRAPH_WRITER writer2;  /* second title line, or "0 0 0" when absent */
    int type;                      /* block type */
    double extent[4];              /* extent of the block */
    double type3_value;            /* written for type 3 only */
    double extent2[4];             /* second extent */
    void *user_data;               /* handed to both writers */
} OLI_GRAPHIC_ARGS;
static_assert(std::is_trivially_copyable<OLI_GRAPHIC_ARGS>::value, "");

/* Derived bits of the paragraph header word. */
#define OLI_PARA_WRITER1      0x1
#define OLI_PARA_WRITER2      0x2
#define OLI_PARA_NEXT         0x4
#define OLI_PARA_SPACE        0x10
#define OLI_PARA_INDENT       0x20
#define OLI_PARA_TABS         0x40
#define OLI_PARA_OPTIONS      0x200
#define OLI_PARA_LINEHEIGHT   0x400
#define OLI_PARA_LINESPACE    0x800
/* Bits of the transition and end lines. */
#define OLI_PARA_SPACE_LINE   0x1000
#define OLI_PARA_STDSPACE     0x2000

#define OLI_PRINTF_TEXT_MAXTABS 100

/* ---- Process-wide state of the text writer ---------------------------- */

/* 0 not initialised, 1 no block open, 2 block open at the start of a line,
** 3 block open in the middle of a line. */
extern int OLI_PRINTF_TEXT_STATE;
extern OLI_PARAGRAPH_ARGS OLI_PRINTF_TEXT_beginParagraph_Args;   /* pending */
extern OLI_PARAGRAPH_ARGS OLI_PRINTF_TEXT_currentParagraph_Args; /* being written */
/* 0 none, n > 0 explicit positions, -1 equidistant (distance in element 0). */
extern int N_OLI_PRINTF_TEXT_TABS;
extern double OLI_PRINTF_TEXT_POS[OLI_PRINTF_TEXT_MAXTABS];
extern int OLI_PRINTF_TEXT_SIZE_TYPE[OLI_PRINTF_TEXT_MAXTABS];
extern int OLI_PRINTF_TEXT_TABS_ID;          /* counts tab-list changes */
extern int CURRENT_OLI_PRINTF_TEXT_TABS_ID;  /* count the paragraph opened with */

/* ---- Text writer ------------------------------------------------------- */

/* Formats the text (printf rules, at most 999 characters) and writes it into
** the current paragraph, opening a block or a new paragraph first when the
** pending parameters differ from the current ones. A text without a final line
** feed leaves its output line open for the next text. Returns 0 when written
** (also for an empty text), -1 for a null stream, a text that does not fit or
** a failed write; nothing is written for the first two. */
int OLI_PRINTF_TEXT(FILE *stream, const char *format, ...)
    __attribute__((format(printf, 2, 3)));

/* Ends the open block. Returns 0 when written, -1 when no block is open, the
** stream is null or a write failed. In every case the pending parameters go
** back to the defaults (tab list and pending space dropped) and no block is
** open afterwards. */
int OLI_PRINTF_TEXT_End_Paragraph(FILE *stream);

/* Sets the pending parameters to the defaults and clears the tab list; an open
** block stays open. */
void OLI_PRINTF_TEXT_Reset_State(void);

/* Setters of the pending parameters (lengths in cm). SpaceCM adds to the
** pending space; the others store their value. */
void OLI_PRINTF_TEXT_Font(int font);
void OLI_PRINTF_TEXT_SpaceCM(double cm);
void OLI_PRINTF_TEXT_LineSpaceCM(double cm);
void OLI_PRINTF_TEXT_LineHeightFactor(double factor);
void OLI_PRINTF_TEXT_IndentLeftCM(double cm);
void OLI_PRINTF_TEXT_IndentRightCM(double cm);
/* Replaces the caller bits 0x188 of the pending flags by those of flags and
** returns the new pending flags word. */
unsigned OLI_PRINTF_TEXT_Flags(unsigned flags);
/* Asks for the standard spacing after the paragraph being written. */
void OLI_PRINTF_TEXT_StdSpace(void);

/* Getters of the pending parameters. */
int OLI_PRINTF_TEXT_GetFont(void);
double OLI_PRINTF_TEXT_GetLineSpaceCM(void);
double OLI_PRINTF_TEXT_GetLineHeightFactor(void);
double OLI_PRINTF_TEXT_GetIndentLeftCM(void);
double OLI_PRINTF_TEXT_GetIndentRightCM(void);

/* Tab list of the next paragraph. Positions in cm; size_types may be null,
** then every position takes size_type. At most 100 positions are kept; n <= 0
** or no positions clears a set list. */
void OLI_PRINTF_TEXT_Tabulator_List(int size_type,
                                    const int *size_types,
                                    const double *positions,
                                    int n);
/* Equidistant tab stops every distance cm; distance <= 0 clears a set list. */
void OLI_PRINTF_TEXT_Equidistant_Tabulator_List(int size_type, double distance);
void OLI_PRINTF_TEXT_No_Tabulator_List(void);

/* Header writer of the text writer's tab list. Returns 1 when written, 0 for
** a null stream or a failed write. */
int OLI_PRINTF_TEXT_Print_Tabs(FILE *stream, void *user_data);

/* ---- Record API ---------------------------------------------------------
** The paragraph functions return 0 when written and -1 for a null stream, a
** failed write or a writer callback that returned 0. A null OLI_PARAGRAPH_ARGS
** stands for the defaults. */

/* Empty line, "#SHOWPARA" and the paragraph header. */
int OLI_TEXT_Paragraph_begin(FILE *stream, const OLI_PARAGRAPH_ARGS *args);
/* "-1": the text lines follow. */
int OLI_TEXT_Paragraph_Begin_Of_Text(FILE *stream);
/* "#END_OF_TEXT". */
int OLI_TEXT_Paragraph_End_Of_Text(FILE *stream);
/* Transition to the next paragraph of the block and its header; a null next
** record writes the bare transition word. */
int OLI_TEXT_Paragraph_next(FILE *stream,
                            const OLI_PARAGRAPH_NEXT *next,
                            const OLI_PARAGRAPH_ARGS *args);
/* End of the block; a null record ends without space. */
int OLI_TEXT_Paragraph_end(FILE *stream, const OLI_PARAGRAPH_NEXT *next);

/* Tab lists for a writer callback. Return 1 when written, 0 for a null stream
** or a failed write. size_types may be null; n < 0 counts as 0. */
int OLI_TEXT_Print_Tabulator_List(FILE *stream,
                                  int size_type,
                                  const int *size_types,
                                  const double *positions,
                                  int n);
int OLI_TEXT_Print_Equidistant_Tabulator_List(FILE *stream, int size_type, double distance);

/* Head of a graphic block ("#SHOWGRAFIC", titles, type and extents); a null
** record writes the default head. Returns 0 when written, -1 for a null stream,
** a failed write or a title writer that returned 0. */
int OLI_GRAPHIC_beginGraphic(FILE *stream, const OLI_GRAPHIC_ARGS *args);
/* End of a graphic block: "0" and an empty line. 0 or -1 as above. */
int OLI_GRAPHIC_endGraphic(FILE *stream);

/* Puts the text writer's whole state back to its start value (state 0). */
void OliAbsatz_Reset_State(void);

#endif
