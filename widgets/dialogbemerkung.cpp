/* dialogbemerkung.cpp -- remark dialog with pictured OK, Cancel and Help.
**
** Every showing starts from the stored remark; only OK copies the editor's
** text back. What the text could not take is told below it, in the dialog
** the user types in.
*/
#include "dialogbemerkung.h"
#include "dialogknoepfe.h"
#include "iqtextvalidator.h"
#include "widgets_global.h"

#include <QDialogButtonBox>

DialogBemerkung::DialogBemerkung()
    : QDialog(nullptr)
{
    setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    setDialogKnoepfe(buttonBox, "DialogBemerkung");
    /* The remark is saved with the input: it takes only what the file
    ** keeps, and says so below the text, where the user types. */
    la_hinweis->hide();
    IQTextValidator::anbringen(plainTextEdit, la_hinweis);

    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &DialogBemerkung::getData);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DialogBemerkung::showHelpview);
}

void DialogBemerkung::showDialogBemerkung()
{
    setWindowTitle(titel);
    label->setText(labelText);
    setData();
    show();
}

void DialogBemerkung::setData()
{
    plainTextEdit->setPlainText(bemerkung);
    IQTextValidator::neueEingabe(plainTextEdit);
}

void DialogBemerkung::getData()
{
    bemerkung = plainTextEdit->toPlainText();
}

void DialogBemerkung::showHelpview()
{
    WIDGETS_Helpview("IQBemerkung");
}
