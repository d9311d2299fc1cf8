/* textdelegate.cpp -- editor of text cells.
**
** A cell's text becomes a name in the input file, one word there: the
** editor is given the rule of a word field.
*/
#include "textdelegate.h"
#include "iqtextvalidator.h"

#include <QLineEdit>

TextDelegate::TextDelegate(QObject *parent, int maxZeichen, const QString &feldname)
    : QStyledItemDelegate(parent), m_maxZeichen(maxZeichen), m_feldname(feldname)
{
    /* Escape throws the entry away: the notice about what it left out
    ** goes with it. Connected before any view, so the editor is still
    ** whole. */
    connect(this, &QAbstractItemDelegate::closeEditor, this, [](QWidget *editor, EndEditHint hint) {
        if (hint != RevertModelCache)
            return;
        if (QLineEdit *pZeile = qobject_cast<QLineEdit *>(editor))
            if (IQTextValidator *pRegel = qobject_cast<IQTextValidator *>(
                    const_cast<QValidator *>(pZeile->validator())))
                pRegel->eingabeVerwerfen();
    });
}

QWidget *TextDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    QWidget *pEditor = QStyledItemDelegate::createEditor(parent, option, index);
    if (QLineEdit *pZeile = qobject_cast<QLineEdit *>(pEditor)) {
        IQTextValidator *pRegel = new IQTextValidator(m_maxZeichen, IQTextValidator::WORT, pZeile);
        pRegel->setFeldname(m_feldname);
        pZeile->setValidator(pRegel);
    }
    return pEditor;
}
