/* ucomment.cpp -- user comments: the edit sheet, the print-list writers and
** the lines shown in a view area.
**
** The print list and the view area wrap the text the same way: at a pixel
** width of the current font, at the last blank that fits, a word wider than
** the width split after the character that made it too wide.
*/
#include "ucomment.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "oli_absatz.h"
#include "rivivizave.h"
#include "scview.h"
#include "txbpuffer.h"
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

/* One wrapped line into the open paragraph, in chunks the writer takes. */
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

/* ==================== View area ==================== */

void Show_User_Comment(int area, int x, int width, int *y, const char *comment, int font, int colour, int step)
{
    if (!y || !comment)
        return;
    Pop_RFont(font);
    const char *r = comment;
    while (*r) {
        const char *weiter;
        int n = zeile(r, width, &weiter);
        if (n > 0 && r[n - 1] == '\n')
            n--;
        if (n > 0) {
            char *text = static_cast<char *>(malloc((size_t)n + 1));
            if (text) {
                memcpy(text, r, (size_t)n);
                text[n] = '\0';
                Add_Text_to_Scrollable_View_Area(area, x, *y, text, font, colour, 0);
                free(text);
            }
        }
        *y += step;
        r = weiter;
    }
    Push_RFont();
}

/* ==================== Edit sheet ==================== */

#define UCOM_BREITE      600    /* sheet width */
#define UCOM_HOEHE       400    /* sheet height */
#define UCOM_PUFFER      5000   /* characters the text may hold at least */
#define UCOM_TEXTFONT    0x41003 /* the hint lines: box font, light shadow */
#define UCOM_KNOPF       36     /* size of the action buttons */

/* Codes of the action buttons. */
#define UCOM_ABBRECHEN   1
#define UCOM_HILFE       2
#define UCOM_BESTAETIGEN 3

/* Code of the sheet's way out (window close, Esc). */
#define UCOM_SCHLIESSEN  2

/* Sheet rectangle around the remembered centre, held on the screen by the
** host; the centre of the result is remembered. */
static void blattRechteck(int *x1, int *y1, int *x2, int *y2)
{
    if (s_xm < 0) {
        s_xm = NPIXEL_X / 2;
        s_ym = NPIXEL_Y / 2;
    }
    const int w = NPIXEL_X < UCOM_BREITE + 50 ? NPIXEL_X - 50 : UCOM_BREITE;
    /* On low screens the height gives way; the width keeps its rule. */
    const int h = NPIXEL_Y < UCOM_HOEHE + 50 ? NPIXEL_Y - 50 : UCOM_HOEHE;
    *x1 = s_xm - w / 2;
    *y1 = s_ym - h / 2;
    *x2 = *x1 + w - 1;
    *y2 = *y1 + h - 1;
    Check_Prop_Sheet_Frames(x1, y1, x2, y2);
    s_xm = *x1 + w / 2;
    s_ym = *y1 + h / 2;
}

/* The elements of the sheet's view area: the picture, the hint, the three
** buttons and the text box on buffer. */
static void elemente(int area, char *buffer, int n, int *knopf, int *aktiv)
{
    int w = 0, h = 0;
    Inquire_Scrollable_View_Area_Size(area, &w, &h);
    Add_Picture_to_Scrollable_View_Area(area, "UComment.bmp", 14, 5, 75, 70, s_blattFarbe);
    Add_Text_to_Scrollable_View_Area(area, 85, 20, "Geben Sie hier ihre Anmerkungen ein.", UCOM_TEXTFONT,
                                     BLACK_CI, 0);
    Add_Text_to_Scrollable_View_Area(area, 85, 35, "Diese werden an geeigneter Stelle", UCOM_TEXTFONT, BLACK_CI, 0);
    Add_Text_to_Scrollable_View_Area(area, 85, 50, "in der Druckliste ausgegeben.", UCOM_TEXTFONT, BLACK_CI, 0);
    static const char *const TIPP[3] = {"abbrechen", "Hilfe", "best\x84tigen"};
    for (int i = 0; i < 3; i++)
        Add_ActionButton_to_Scrollable_View_Area(area, w - 120 + 40 * i, 15, UCOM_KNOPF, UCOM_KNOPF, "Glory3.bmp",
                                                 UCOM_KNOPF * i, s_blattFarbe, 0, TIPP[i], i + 1, knopf, aktiv);
    Add_TextBox_to_Scrollable_View_Area(area, 5, 60, w - 5, h - 5, buffer, n, BLACK_CI, s_weiss, 1, aktiv);
}

char *Edit_User_Comment(char *comment, const char *title)
{
    if (s_blattFarbe < 0) {
        s_blattFarbe = Nearest_Color_Index(255, 251, 240);
        s_weiss = Nearest_Color_Index(255, 255, 255);
    }
    pxBuff(-1);
    int x1, y1, x2, y2;
    blattRechteck(&x1, &y1, &x2, &y2);
    if (!Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, title ? title : "", 10, 1))
        return comment;
    const int flucht = Add_Escape_Area_to_PS(x1 + 5, y1 + 34, x2 - 5, y2 - 5, 1, 1);
    Set_Escape_Area_to_MouseMoveEvent(flucht, 1);
    const int area = Add_Scrollable_View_Area(x1 + 5, y1 + 34, x2 - 5, y2 - 5, 0, 0);
    Set_Windows_Break_Button(UCOM_SCHLIESSEN);

    /* Room for 5000 characters, or four times the comment. */
    const size_t laenge = comment ? strlen(comment) : 0;
    const size_t n4 = laenge > (size_t)INT_MAX / 4 ? (size_t)INT_MAX : 4 * laenge;
    const int n = n4 > UCOM_PUFFER ? (int)n4 : UCOM_PUFFER;
    char *buffer = area >= 0 ? Create_TextBoxBuffer(comment, n) : nullptr;
    char *ergebnis = comment;
    if (buffer) {
        int knopf = 0, aktiv = 1;
        Activate_Prop_Sheet();
        elemente(area, buffer, n, &knopf, &aktiv);
        Refresh_Scrollable_View_Area(area);
        for (;;) {
            if (Edit_Prop_Sheet() == UCOM_SCHLIESSEN)
                break;
            Check_Buttons_in_Scrollable_View_Area(area);
            const int k = knopf;
            knopf = 0;
            if (k == UCOM_HILFE) {
                Helpview("USER_COMMENT");
            } else if (k == UCOM_BESTAETIGEN) {
                char *neu = strdup(buffer);
                if (neu) {
                    free(comment);
                    ergebnis = neu;
                }
                break;
            } else if (k == UCOM_ABBRECHEN) {
                break;
            }
        }
    }
    Free_TextBoxText(buffer);
    Free_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
    return ergebnis;
}
