/* ucomment.cpp -- user comments: the edit sheet, the print-list writers and
** the lines shown in a view area.
**
** The print list and the view area wrap the text the same way: at a pixel
** width of the current font, at the last blank that fits, a word wider than
** the width split after the character that made it too wide.
*/
#include "ucomment.h"

#include <cstdlib>
#include <cstring>

#include "oli_absatz.h"
#include "rivivizave.h"
#include "varivivoziz.h"
#include "zamconsole.h"

#define UCOM_MAXL_LOGO   600    /* wrap width beside the logo */
#define UCOM_MAXL_PLAIN  675    /* wrap width without logo */
#define UCOM_FONT        4096   /* font of the print-list text */
#define UCOM_STUECK      900    /* bytes per call of the text writer */

int UCOM_MAXL = UCOM_MAXL_LOGO;

/* The edit sheet's remembered centre (s_xm < 0: the screen's centre at the
** next call) and its two colours (-1: not yet looked up). */
static int s_xm = -1, s_ym = -1;
static int s_blattFarbe = -1, s_weiss = -1;

void UCOMMENT_Reset_State(void)
{
    UCOM_MAXL = UCOM_MAXL_LOGO;
    s_xm = s_ym = -1;
    s_blattFarbe = s_weiss = -1;
}

/* ==================== Wrapping ==================== */

/* Pixel width of the first n characters of s in the current font. */
static int breite(const char *s, int n)
{
    int box[4] = {0, 0, 0, 0};
    pxQTxX(s, n, 0, 0, box, 0);
    return box[1] - box[0];
}

/* The line that starts at r (not at the end of the text), wrapped at width
** pixels: returns its length in bytes (an empty line is the one byte "\n")
** and sets *weiter to the start of the next line. */
static int zeile(const char *r, int width, const char **weiter)
{
    int n;
    if (r[0] == '\n') {
        n = 1;
    } else {
        int k = 1;
        for (;;) {
            if (r[k] == '\0' || r[k] == '\n') {
                n = k;
                break;
            }
            if (breite(r, k) <= width) {
                k++;
                continue;
            }
            /* Too wide after k characters: end at the last blank of
            ** r[1 .. k], which stays at the line's end. */
            n = k;
            for (int j = k; j >= 1; j--)
                if (r[j] == ' ') {
                    n = j + 1;
                    break;
                }
            break;
        }
    }
    const char *p = r + n;
    if (*p == '\n')
        p++;
    *weiter = p;
    return n;
}

static bool nichtsZuSchreiben(const char *comment)
{
    return !comment || comment[0] == '\0' || strcmp(comment, " ") == 0 || strcmp(comment, "\n") == 0;
}

/* ==================== Print list ==================== */

/* One wrapped line into the open paragraph, in pieces the writer takes. */
static void druckZeile(FILE *stream, const char *a, int n)
{
    if (n == 1 && a[0] == '\n') {
        OLI_PRINTF_TEXT(stream, " \n");
        return;
    }
    while (n > UCOM_STUECK) {
        OLI_PRINTF_TEXT(stream, "%.*s", UCOM_STUECK, a);
        a += UCOM_STUECK;
        n -= UCOM_STUECK;
    }
    OLI_PRINTF_TEXT(stream, "%.*s\n", n, a);
}

void Print_User_Comment_Paragraph_Text(FILE *stream, const char *comment)
{
    if (!comment)
        return;
    const char *r = comment;
    while (*r) {
        const char *weiter;
        const int n = zeile(r, UCOM_MAXL, &weiter);
        druckZeile(stream, r, n);
        r = weiter;
    }
}

/* The text in font 4096 as one paragraph at the wrap width. */
static void absatz(FILE *stream, const char *comment, int width)
{
    UCOM_MAXL = width;
    Pop_RFont(UCOM_FONT);
    OLI_PRINTF_TEXT_Reset_State();
    Print_User_Comment_Paragraph_Text(stream, comment);
    OLI_PRINTF_TEXT_StdSpace();
    OLI_PRINTF_TEXT_End_Paragraph(stream);
    Push_RFont();
}

static void flaggen(FILE *stream)
{
    OLI_setFlags(stream, 0x1000000);
    OLI_setFlags(stream, 0x8000000);
    OLI_setFlags(stream, 0x200);
}

void Print_User_Comment(FILE *stream, const char *comment)
{
    if (nichtsZuSchreiben(comment))
        return;
    flaggen(stream);
    OLI_storeYPosition(stream, 1);
    /* The logo picture lives in the host's font folder; the viewer resolves
    ** the placeholder. */
    CFprintf(stream, "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n");
    CFprintf(stream, "27 0.0 0.0 %%FONT%%\\UserCommentLogo.ocm\n");
    CFprintf(stream, "-1\n");
    /* The text starts beside the logo. */
    OLI_pushMargins(stream);
    OLI_setMarginsCM(stream, 1, 1.4f, 0.0f);
    OLI_restoreYPosition(stream, 1);
    absatz(stream, comment, UCOM_MAXL_LOGO);
    OLI_popMargins(stream, 0x100000);
    OLI_setYPositionCM(stream, 4, 0.0f);
    OLI_setFlags(stream, 0x2000000);
}

void Print_User_Comment0(FILE *stream, const char *comment)
{
    if (nichtsZuSchreiben(comment))
        return;
    flaggen(stream);
    absatz(stream, comment, UCOM_MAXL_PLAIN);
    OLI_setFlags(stream, 0x2000000);
}
