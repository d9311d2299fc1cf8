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

inline void VaDialogAktionAusfuehren()
{
    std::function<void()> f = VaDialogAktion();
    VaDialogAktion() = nullptr;
    Set_CallSometimesFunc_to_PS(nullptr);
    if (f)
        f();
}

/* Runs f once inside the next dialog, while it waits for its first event
** (the page is built): a mouse move far from any sheet is queued, and the
** host calls f after taking it. f may queue further events. */
inline void ImDialog(std::function<void()> f)
{
    VaDialogAktion() = std::move(f);
    Set_CallSometimesFunc_to_PS(VaDialogAktionAusfuehren);
    ZAMScriptMove(1, 1);
}

/* A click on the contents point (x, y) of a shown view area. */
inline void KlickInSeite(int area, int x, int y)
{
    int ax = 0, ay = 0, ox = 0, oy = 0;
    Inquire_Scrollable_View_Area_Position(area, &ax, &ay);
    Inquire_Scrollable_View_Area_Sliders(area, &ox, &oy);
    ZAMScriptClick(ax + x - ox, ay + y - oy);
}

/* A click in the middle of member handle of the current sheet. */
inline void KlickAufMember(int handle)
{
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (ZAMSheetMemberRect(handle, &x1, &y1, &x2, &y2))
        ZAMScriptClick((x1 + x2) / 2, (y1 + y2) / 2);
}

#endif
