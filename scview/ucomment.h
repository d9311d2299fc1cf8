/* ucomment.h -- user comments: a free text the user attaches to a component,
** edited in a sheet with a text box, written word-wrapped into the print list
** and shown word-wrapped in a view area.
**
** A comment is a zero-terminated host text (code page 850) with line feeds
** between paragraphs, on the C runtime's heap and owned by the caller.
*/
#ifndef UCOMMENT_H
#define UCOMMENT_H

#include <cstdio>

/* Wrap width in pixels of the print-list output (600 at the start);
** Print_User_Comment sets 600, Print_User_Comment0 675. */
extern int UCOM_MAXL;

/* Runs the edit sheet with the title. On confirmation returns a new heap copy
** of the edited text and frees comment; on cancel (button, Escape area,
** window close) returns comment unchanged (also null). */
char *Edit_User_Comment(char *comment, const char *title);

/* Writes the comment with the logo block beside it into the print list.
** Nothing for null, "", " " or "\n". */
void Print_User_Comment(FILE *stream, const char *comment);

/* Writes the comment as a plain paragraph, wrapped at 675 pixels, without
** logo, margins or positions. Nothing for null, "", " " or "\n". */
void Print_User_Comment0(FILE *stream, const char *comment);

/* Writes the comment's lines, wrapped at UCOM_MAXL pixels of the current
** font, into the open text paragraph; an empty line is written as " \n". */
void Print_User_Comment_Paragraph_Text(FILE *stream, const char *comment);

/* Adds the comment's lines, wrapped at width pixels of font, as text elements
** at x to the view area, the first at *y; *y advances by step per line (empty
** lines too, which add no element) and holds the next free position after. */
void Show_User_Comment(int area,            /* view area */
                       int x,               /* left edge of the lines */
                       int width,           /* wrap width in pixels */
                       int *y,              /* baseline of the first line, in and out */
                       const char *comment, /* the comment, null adds nothing */
                       int font,            /* host font code */
                       int colour,          /* colour index */
                       int step);           /* line step in pixels */

/* Forgets the edit sheet's remembered centre and colours and sets UCOM_MAXL
** back to 600 (SCVIEW_Reset_State calls it). */
void UCOMMENT_Reset_State(void);

#endif
