/* va_dialog.h -- scripting register dialogs in tests: a look at the page
** while the dialog waits, clicks on elements and sheet members, and the
** page's elements kept as plain values (the dialog frees them when it ends).
*/
#ifndef VA_DIALOG_H
#define VA_DIALOG_H

#include <functional>
#include <string>
#include <vector>

#include "rivivizave.h"
#include "rivivizave_skript.h"
#include "scview.h"
#include "scview_elemente.h"

/* One element of a page, copied. */
struct VaElement {
    int type, x1, y1, x2, y2, font, colour;
    std::string text;
};

inline std::vector<VaElement> VaSeite(int area)
{
    std::vector<VaElement> v;
    for (const SCVIEW_ELEMENT *e : SvaElemente(area))
        v.push_back({e->type, e->x1, e->y1, e->x2, e->y2, e->font, e->colour, e->text ? e->text : ""});
    return v;
}

inline std::vector<VaElement> VaTyp(const std::vector<VaElement> &seite, int type)
{
    std::vector<VaElement> v;
    for (const VaElement &e : seite)
        if (e.type == type)
            v.push_back(e);
    return v;
}

/* The action of ImDialog and its runner, which the host calls from its wait. */
inline std::function<void()> &VaDialogAktion()
{
    static std::function<void()> f;
    return f;
}

/* The mouse position that the queued move of ImDialog takes the mouse to. */
#define VA_DIALOG_MARKE 1

inline void VaDialogAktionAusfuehren()
{
    /* The host calls this after every event it takes: the action waits for
    ** its own move, queued after what the script put before it. */
    if (M_XPOS != VA_DIALOG_MARKE || M_YPOS != VA_DIALOG_MARKE || M_LEFT)
        return;
    std::function<void()> f = VaDialogAktion();
    VaDialogAktion() = nullptr;
    Set_CallSometimesFunc_to_PS(nullptr);
    if (f)
        f();
}

/* Runs f once inside the dialog, when the host takes a mouse move to a
** corner far from any sheet, queued now after the events already queued:
** called before the dialog, f sees the first page built. f may queue further
** events and call ImDialog again for a later look. */
inline void ImDialog(std::function<void()> f)
{
    VaDialogAktion() = std::move(f);
    Set_CallSometimesFunc_to_PS(VaDialogAktionAusfuehren);
    ZAMScriptMove(VA_DIALOG_MARKE, VA_DIALOG_MARKE);
}

/* A click on the confirm button of a framed sheet of the newer dialog with
** the right margin rm. */
inline void KlickBestaetigen(int rm = 8)
{
    int x2 = 0, y2 = 0;
    ZAMSheetRect(nullptr, nullptr, &x2, &y2);
    ZAMScriptClick(x2 - rm - 23 + 12, y2 - 29 + 10);
}

/* A click on the contents point (x, y) of a shown view area. */
inline void KlickInSeite(int area, int x, int y)
{
    int ax = 0, ay = 0, ox = 0, oy = 0;
    Inquire_Scrollable_View_Area_Position(area, &ax, &ay);
    Inquire_Scrollable_View_Area_Sliders(area, &ox, &oy);
    ZAMScriptClick(ax + x - ox, ay + y - oy);
}

/* A click on the field at the contents point (x, y), the text typed over
** its value and Enter. The pointer moves once more before the keys: the
** editor drops keys typed ahead of the click's release. */
inline void FeldEingabe(int area, int x, int y, const char *text)
{
    KlickInSeite(area, x, y);
    int ax = 0, ay = 0, ox = 0, oy = 0;
    Inquire_Scrollable_View_Area_Position(area, &ax, &ay);
    Inquire_Scrollable_View_Area_Sliders(area, &ox, &oy);
    ZAMScriptMove(ax + x - ox, ay + y - oy);
    ZAMScriptText(text);
    ZAMScriptKey(ZAM_KEY_ENTER);
}

/* A click in the middle of member handle of the current sheet. */
inline void KlickAufMember(int handle)
{
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (ZAMSheetMemberRect(handle, &x1, &y1, &x2, &y2))
        ZAMScriptClick((x1 + x2) / 2, (y1 + y2) / 2);
}

#endif
