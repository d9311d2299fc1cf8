/* va_dienste.cpp -- property-sheet service stand-ins (first cut). */
#include "va_dienste.h"

#include <cstring>

const double DSTABSTAHL[10] = {0.006, 0.008, 0.010, 0.012, 0.014, 0.016, 0.020, 0.025, 0.028, 0.032};
int BUSY_ANIMATION_FLAG = 0;

int Add_Scrollable_View_Area(int, int, int, int, int, int) { return 0; }
void Set_Scrollable_View_Area_BackgroundColor(int, int) {}
void Clear_Scrollable_View_Area(int) {}
void Free_Scrollable_View_Area(int) {}
int Refresh_Scrollable_View_Area(int) { return 0; }
void Set_ActivState_of_Scrollable_View_Area(int, int) {}
int VA_ElementCount(int) { return 0; }
const VA_ELEMENT *VA_Element(int, int) { return nullptr; }
void VA_Area(int) {}
void VA_Fnt(int) {}
void VA_Fgc(int) {}
void VA_Bgc(int) {}
int VA_GetFgc(void) { return 0; }
int VATxtPixLen(const char *text, int) { return text ? 7 * (int)strlen(text) : 0; }
int VA_Text(int, int, const char *, int *) { return 0; }
int VA_TextB(int, int, const char *, int *) { return 0; }
int VA_TextAlign(int, int, const char *, int, int, int *) { return 0; }
int VA_LogBut(int, int, const char *, int *, int *) { return 0; }
void VA_Rechteck(double, double, double, double) {}
void VA_RechteckFill(double, double, double, double) {}
VA_PS *InitVA_PS(VA_PS *ps) { memset(ps, 0, sizeof *ps); ps->hoehe = 150; ps->breite = 200; return ps; }
void InitVA_REG(int n, VA_REG *reg) { for (int i = 0; i < n; i++) { memset(&reg[i], 0, sizeof reg[i]); reg[i].aktiv = 1; } }
int VA_EditPropertySheetRegister2(VA_PS *, int, VA_REG *) { return 0; }
int FarbHelligkeit(int ci, double) { return ci; }
int Start_BusyAnimation(int, int) { BUSY_ANIMATION_FLAG = 1; return 0; }
void Stop_BusyAnimation(void) { BUSY_ANIMATION_FLAG = 0; }
void VA_DIENSTE_Reset_State(void) {}
