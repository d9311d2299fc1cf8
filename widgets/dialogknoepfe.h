/* dialogknoepfe.h -- the look every dialog gives its OK, Cancel and Help. */
#ifndef DIALOGKNOEPFE_H
#define DIALOGKNOEPFE_H

class QDialogButtonBox;

/* Gives the box's OK, Cancel and Help buttons empty texts (only the style
** sheet's icons show), a flat look, 30 x 28 icons and the tooltips
** "<p>best&auml;tigen</p>", "abbrechen" and "Hilfe", translated in the
** context zKontext (the dialog's form). Buttons the box lacks are skipped. */
void setDialogKnoepfe(QDialogButtonBox *box, const char *zKontext);

#endif
