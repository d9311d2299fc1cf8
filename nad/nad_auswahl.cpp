/* nad_auswahl.cpp -- the sheets of the annex registry: the selection sheet
** "Nationale Anwendungsdokumente", the warning sheet "Warnung", and the flag
** pictures of the annexes.
*/
#include <stdio.h>
#include <string.h>

#include "nad_aktiv.h"
#include "nad_aktiv_intern.h"
#include "rivivizave.h"

void NAD_Auswahl_Reset_State(void)
{
}

/* ==== Flags ============================================================== */

static void nad_flagge(int x, int y, int symbol)
{
    char pfad[1024];
    const char *data = ZAMGetEnv("DATA");
    if (data == NULL || *data == '\0')
        return;
    int n = snprintf(pfad, sizeof pfad, "%s/NAD/EuroFlags.bmp", data);
    if (n < 0 || n >= (int)sizeof pfad)
        return;
    pxDrawPartialTransparentDIB(pfad, 0, 19 * symbol, 25, 19 * symbol + 18, x, y, x + 24, y + 18, 201, -1,
                                255, 251, 240);
}

void Draw_NAD_Symbol(int x1, int y1, int, int, void *symbol)
{
    if (symbol != NULL)
        nad_flagge(x1, y1, *(const int *)symbol);
}

void Draw_ActivNadSymbol(int x, int y)
{
    nad_flagge(x, y, ACTIV_NADSYMBOL);
}

void SCView_Activ_NAD_Symbol_DrawFunc(int x1, int y1, int, int, void *)
{
    Draw_ActivNadSymbol(x1, y1);
}

/* ==== Sheets ============================================================= */

void Fill_NADs_Area(int)
{
}

int NAD_Selection(void)
{
    Load_NADNames();
    if (ACTIV_NADNAME == NULL)
        NAD_Setze_AktivName("Deutschland");
    return Prepare_Activ_NAD();
}

int Edit_EC2_NADs(void)
{
    return NAD_Selection();
}

int NAD_Warnung(const char *, const char *)
{
    return 0;
}
