/* dialogknoepfe.h -- the OK, Cancel and Help every dialog shows, and where
** a showing of the dialog puts the focus. */
#ifndef DIALOGKNOEPFE_H
#define DIALOGKNOEPFE_H

class QDialogButtonBox;

/* Gives the box's OK, Cancel and Help buttons empty texts (only the style
** sheet's icons show), a flat look, 30 x 28 icons and the tooltips
** "<p>best&auml;tigen</p>", "abbrechen" and "Hilfe", translated in the
** context zKontext (the dialog's form); buttons the box lacks are skipped.
** Reached by the keyboard, each shows the keyboard's frame (iqfokus.h).
** When the box already lies in its dialog, every showing of the
** dialog that would start with the focus on one of the box's buttons, or
** on none, starts on the dialog's first control in the order of Tab. */
void setDialogKnoepfe(QDialogButtonBox *box, const char *zKontext);

#endif
