/* sctab_spalte.cpp -- the column menu of scrollable tables: sorting the rows
** by a column and the sheet "Tabellenspalte belegen" that fills a column with
** a series of values.
**
** The actions work on WORK_TAB and WORK_COLUMN_MENUE, which the table's
** click handling sets while the host's menu manager runs.
*/
#include "rivivizave.h"
#include "sctab_intern.h"
#include "zamalloc.h"

#include <cmath>
#include <cstdio>
#include <cstring>

/* ==================== Menu records ==================== */

static ZAM_MENUE_EINTRAG s_sortEintraege[2] = {
    {"aufsteigend", 1, nullptr, " ", 0, SCVT_Sort_Column_Up},
    {"absteigend", 1, nullptr, " ", 0, SCVT_Sort_Column_Down},
};
ZAM_MENUE Column_Sort_Menue[1] = {{2, 11, 1, 0, 1, s_sortEintraege}};

static ZAM_MENUE_EINTRAG s_spaltenEintraege[2] = {
    {"Spalte sortieren", 1, Column_Sort_Menue, " ", 0, nullptr},
    {"Spalte belegen", 1, nullptr, " ", 0, SCVT_Fill_Column},
};
ZAM_MENUE Column_Menue[1] = {{2, 16, 1, 0, 1, s_spaltenEintraege}};

/* Centre of the fill sheet; -1 until it was first shown. */
static int s_mitteX = -1, s_mitteY = -1;

void SCVT_Spalte_Reset_State(void)
{
    s_mitteX = s_mitteY = -1;
    s_spaltenEintraege[0].aktiv = 1;
    s_spaltenEintraege[1].aktiv = 1;
}

/* ==================== Sorting ==================== */

/* Exchange sort: for every row i, every later row j whose value should stand
** before i's swaps its whole record with i's. */
static void sortiere(int absteigend)
{
    SCVT_TABLE *t = WORK_TAB;
    const SCVT_COLUMN_MENUE *m = WORK_COLUMN_MENUE;
    if (!t || !m || t->size <= 0)
        return;
    void *puffer = ZAMMalloc((size_t)t->size);
    if (!puffer)
        return;
    for (SCVT_LINE *i = t->first; i; i = i->next) {
        double vi = SCVT_Get_Value(m, i);
        for (SCVT_LINE *j = i->next; j; j = j->next) {
            double vj = SCVT_Get_Value(m, j);
            if (absteigend ? vi < vj : vi > vj) {
                memcpy(puffer, i->data, (size_t)t->size);
                memcpy(i->data, j->data, (size_t)t->size);
                memcpy(j->data, puffer, (size_t)t->size);
                vi = SCVT_Get_Value(m, i);
            }
        }
    }
    ZAMFree(puffer);
}

void SCVT_Sort_Column_Up(void)
{
    sortiere(0);
}

void SCVT_Sort_Column_Down(void)
{
    sortiere(1);
}

/* ==================== Filling ==================== */

/* A row number from a float field as the field shows it ("%5.0f" rounds
** like nearbyint), held within 1 .. n + 1 before it becomes an int, so that
** no typed value can overflow it; n + 1 stands for "beyond the last row". */
static int zeilenNummer(double v, int n)
{
    if (!(v >= 1.0))
        return 1;
    if (v > (double)n)
        return n + 1;
    return (int)nearbyint(v);
}

/* Characters of the column's format applied to 1.0: the width of the start
** value and increment fields. */
static int feldBreite(const char *format)
{
    char t[64];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    int n = snprintf(t, sizeof t, format, 1.0);
#pragma GCC diagnostic pop
    return n < 1 ? 1 : (n > (int)sizeof t - 1 ? (int)sizeof t - 1 : n);
}

void SCVT_Fill_Column(void)
{
    SCVT_TABLE *t = WORK_TAB;
    SCVT_COLUMN_MENUE *m = WORK_COLUMN_MENUE;
    if (!t || !m)
        return;
    if (s_mitteX < 0 || s_mitteY < 0) {
        s_mitteX = NPIXEL_X / 2;
        s_mitteY = NPIXEL_Y / 2;
    }
    int x1 = s_mitteX - 163, y1 = s_mitteY - 119, x2 = x1 + 325, y2 = y1 + 237;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    const int X = x1, Y = y1;
    /* The dialog's values start afresh at every call. */
    int wahl = 1, aktiv = -1;
    double erste = 1, letzte = 1000, start = 1, inkrement = 0;
    const int breite = feldBreite(m->format);

    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Tabellenspalte belegen", 20, 1);
    Draw_Funny_Text_to_PS(X + 21, Y + 60, "anwenden auf", 4096, BLACK_CI);
    Add_Alternative_Button_to_PS(X + 110, Y + 50, RADIO_BUTTON_LAYOUT, 1, &wahl, 3);
    Draw_Funny_Text_to_PS(X + 128, Y + 61, "gesamte Spalte", 4096, BLACK_CI);
    Add_Alternative_Button_to_PS(X + 110, Y + 67, RADIO_BUTTON_LAYOUT, 2, &wahl, 3);
    Draw_Funny_Text_to_PS(X + 128, Y + 78, "Zeilenausschnitt", 4096, BLACK_CI);
    Draw_Funny_Text_to_PS(X + 21, Y + 104, "erste Zeile", 4096, BLACK_CI);
    Draw_Funny_Text_to_PS(X + 168, Y + 104, "letzte Zeile", 4096, BLACK_CI);
    const int fErste = Add_Float_to_PS(X + 90, Y + 91, 5, "%5.0f", aktiv, 4, &erste);
    const int fLetzte = Add_Float_to_PS(X + 237, Y + 91, 5, "%5.0f", aktiv, 5, &letzte);
    Draw_Funny_Text_to_PS(X + 21, Y + 141, "Startwert", 4096, BLACK_CI);
    Draw_Funny_Text_to_PS(X + 22, Y + 153, "(f\x81r erste Zeile)", 4098, BLACK_CI);
    Add_Float_to_PS(X + 197, Y + 133, breite, m->format, 1, 6, &start);
    Draw_Funny_Text_to_PS(X + 21, Y + 173, "Inkrement", 4096, BLACK_CI);
    Draw_Funny_Text_to_PS(X + 22, Y + 185, "(Zuwachs f\x81r jede weitere Zeile)", 4098, BLACK_CI);
    Add_Float_to_PS(X + 197, Y + 165, breite, m->format, 1, 7, &inkrement);
    Add_Single_Button_to_PS(X + 19, Y + 210, 1, 2, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(X + 152, Y + 210, 1, 0, 0, "");
    Add_Single_Button_to_PS(X + 285, Y + 210, 1, 1, 0, SYMBOLIC_OK_RASTER, 0);
    msStCu(X + 27, Y + 218);
    Set_Prop_Sheet_Edit_Float_Auto_Mode(1);
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    int r;
    do {
        r = Edit_Prop_Sheet();
        if (r == 3) {
            aktiv = wahl == 2 ? 1 : -1;
            Change_Activity_PS(fErste, aktiv);
            Change_Activity_PS(fLetzte, aktiv);
        }
        if ((r == 3 || r == 4) && erste > letzte) {
            letzte = erste;
            Change_Activity_PS(fLetzte, aktiv);
        }
        if (r == 5 && erste > letzte) {
            erste = letzte;
            Change_Activity_PS(fErste, aktiv);
        }
    } while (r != 1 && r != 2);
    s_mitteX = X + dx + 163;
    s_mitteY = Y + dy + 119;
    Undefine_Prop_Sheet();
    if (r != 1 || t->nline < 1)
        return;

    int von = 1, bis = t->nline;
    if (wahl == 2) {
        /* Rows that do not exist are left out. */
        von = zeilenNummer(erste, t->nline);
        bis = zeilenNummer(letzte, t->nline);
        if (bis > t->nline)
            bis = t->nline;
    }
    int k = 1, i = 0;
    for (SCVT_LINE *l = t->first; l && k <= bis; l = l->next, k++)
        if (k >= von)
            SCVT_Set_Value(m, l, start + (i++) * inkrement);
}
