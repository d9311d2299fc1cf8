/* scview_textbox_default.cpp -- text boxes without an editor: the box keeps
** no edit state, shows its text as plain lines and ignores clicks. The text-box
** unit replaces this file. */
#include "scview.h"
#include "scview_intern.h"

#include "rivivizave.h"

SCVIEW_TEXTBOX *SCVIEW_TextBox_New(SCVIEW_ELEMENT *, char *, int)
{
    return nullptr;
}

void SCVIEW_TextBox_Draw(SCVIEW_ELEMENT *e, int x1, int y1, int x2, int y2)
{
    if (!e->text)
        return;
    int vx1, vy1, vx2, vy2;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    pxView(x1 + 1 > vx1 ? x1 + 1 : vx1, y1 + 1 > vy1 ? y1 + 1 : vy1, x2 - 1 < vx2 ? x2 - 1 : vx2,
           y2 - 1 < vy2 ? y2 - 1 : vy2);
    pxFgc(e->aux2);
    pxRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
    Pop_RFont(4099);
    pxFgc(e->colour);
    int k = 0;
    for (const char *p = e->text; *p; k++) {
        const char *q = p;
        while (*q && *q != '\n')
            q++;
        pxText(x1 + 7, y1 + 16 + 14 * k, p, (int)(q - p));
        p = *q ? q + 1 : q;
    }
    Push_RFont();
    pxView(vx1, vy1, vx2, vy2);
}

void SCVIEW_TextBox_Edit(int, SCVIEW_ELEMENT *, int, int, int, int)
{
}

void SCVIEW_TextBox_Free(SCVIEW_TEXTBOX *)
{
}
