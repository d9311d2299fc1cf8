/* rivivizave.cpp -- stand-in for the host window library (first cut). */
#include "rivivizave.h"

#include <cstdlib>
#include <cstring>

ZAM_STDIO_FCT_TAB *ZAM_STDIO_FCT = nullptr;
int BLACK_CI = 0;
int WHITE_CI = 15;
int M_LEFT = 0;
int NPIXEL_X = 1280;
int NPIXEL_Y = 1024;
const unsigned char SYMBOLIC_BREAK_RASTER[] = {0};
const unsigned char SYMBOLIC_OK_RASTER[] = {0};
const unsigned char SYMBOLIC_MORE_RASTER[] = {0};

int SetZAMDllDirectory(const char *) { return 1; }
char *ZAMGetEnv(const char *name) { return name ? getenv(name) : nullptr; }
void ZAMSetStdioFctPtr(ZAM_STDIO_FCT_TAB *tab) { ZAM_STDIO_FCT = tab; }
int formatNumber(double value, int, int width, int, int decimals, char *out)
{ return sprintf(out, "%*.*f", width, decimals, value); }
int Nearest_RGB_Color(int, int, int) { return 0; }
int GetZAMColor(int) { return 7; }
int pxQCR(int, int *, int *, int *) { return 0; }
void PrintMessage(const char *text) { fprintf(stderr, "%s\n", text); }
void Init_Message(void) {}
void Fill_Message(const char *) {}
void Set_Message_Symbol(int, int, int, int) {}
int Draw_Message(void) { return 0; }
void Show_Message(void) {}
void Quit_Message(void) {}
int Answer_is_Yes(int deflt) { return deflt; }
int Get_Mouse_Event(void) { return 0; }
int pxBuff(int) { return 0; }
void pxFgc(int) {}
void pxRect(int, int, int, int) {}
void pxSFnt(int) {}
void pxBTxt(int, int, int, int, const char *, int, int) {}
void pxFlsh(void) {}
int pxDrawPartialTransparentDIB(const char *, int, int, int, int, int, int, int, int, int, int, int, int, int, int) { return 0; }
void Pop_RFont(int) {}
void Push_RFont(void) {}
int Get_RFont(void) { return 4096; }
void Check_Prop_Sheet_Frames(int *, int *, int *, int *) {}
int Define_Prop_Sheet(int, int, int, int, int, int, const char *, int, int) { return 1; }
int Add_Single_Button_to_PS(int, int, int, int, int, const unsigned char *, int) { return 0; }
int Add_Help_to_PS(int, int, int, int, int, const char *) { return 0; }
int Add_Escape_Area_to_PS(int, int, int, int, int, int) { return 0; }
void Set_Escape_Area_to_MouseMoveEvent(int, int) {}
void Set_Windows_OK_Button(int) {}
void Set_Windows_Break_Button(int) {}
void Activate_Prop_Sheet(void) {}
void Move_Mouse_Cursor_to_Button_of_PS(int, int, int) {}
int Edit_Prop_Sheet(void) { return 0; }
void Prop_Sheet_Displacement(int *dx, int *dy) { if (dx) *dx = 0; if (dy) *dy = 0; }
void Undefine_Prop_Sheet(void) {}
static ZAM_SOMETIMES_FCT s_fct = nullptr;
void Set_CallSometimesFunc_to_PS(ZAM_SOMETIMES_FCT fct) { s_fct = fct; }
ZAM_SOMETIMES_FCT Get_CallSometimesFunc_of_PS(void) { return s_fct; }
int ZAMCopyFile(const char *, const char *, int) { return 0; }
int DOSFindFirstFile(const char *, DOS_FIND_DATA *fd) { fd->name = nullptr; fd->state = nullptr; return 1; }
int DOSFindFirstDirectory(const char *, DOS_FIND_DATA *fd) { fd->name = nullptr; fd->state = nullptr; return 1; }
int DOSFindNext(DOS_FIND_DATA *) { return 1; }
void DOSFindClose(DOS_FIND_DATA *) {}
int ZAMSpawnv(int, const char *, char *const[]) { return -1; }
int CurOb_Application_Number(void) { return 0; }
int Quick_OLI_View(const char *, const char *) { return 0; }
