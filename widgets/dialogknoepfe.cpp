/* dialogknoepfe.cpp -- the look every dialog gives its OK, Cancel and Help. */
#include "dialogknoepfe.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSize>

void setDialogKnoepfe(QDialogButtonBox *box, const char *zKontext)
{
    const struct { QDialogButtonBox::StandardButton knopf; const char *tipp; } KNOEPFE[] = {
        {QDialogButtonBox::Ok, "<p>best&auml;tigen</p>"},
        {QDialogButtonBox::Cancel, "abbrechen"},
        {QDialogButtonBox::Help, "Hilfe"},
    };
    for (const auto &k : KNOEPFE) {
        QPushButton *pKnopf = box->button(k.knopf);
        if (!pKnopf)
            continue;
        pKnopf->setText(QString());
        pKnopf->setFlat(true);
        pKnopf->setIconSize(QSize(30, 28));
        pKnopf->setToolTip(QCoreApplication::translate(zKontext, k.tipp));
    }
}
