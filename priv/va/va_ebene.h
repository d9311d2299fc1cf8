/* va_ebene.h -- the nesting depth of the register dialogs and the write-back
** of the value fields that belong to the innermost one.
**
** Scaled numbers, integer fields and limited numbers are registered per dialog
** level; the dialog writes them back into the caller's variables when it is
** confirmed or ends. At most VA_NPS_MAX dialogs are open at once.
*/
#ifndef VA_EBENE_H
#define VA_EBENE_H

#define VA_NPS_MAX 5

/* Number of open register dialogs, 0 when none; the innermost is level NPS. */
extern int NPS;

/* Confirm collection of level NPS: every scaled number is divided by its
** factor, every integer set to its copy rounded half away from zero, and
** these entries are removed. Nothing when no dialog is open. */
void VA_Ebene_WerteZurueck(void);
/* End of level NPS: as VA_Ebene_WerteZurueck, and its limited numbers are
** removed too. */
void VA_Ebene_Ende(void);

#endif
