/* iqmsg.cpp -- message and question boxes with German buttons.
**
** The buttons are added when the box is shown, so the box's settings may be
** changed in any order before that.
*/
#include "iqmsg.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>

/* Three rounded corners; the bottom-right one stays square. */
static const char BUTTON_STYLE[] =
    "border: 1px solid grey;"
    "border-top-left-radius: 5px;"
    "border-top-right-radius: 5px;"
    "border-bottom-left-radius: 5px;";

IQMsg::IQMsg()
    : QMessageBox()
{
    init();
}

IQMsg::IQMsg(int, int)
    : QMessageBox()
{
    init();
}

void IQMsg::init()
{
    m_titel = QStringLiteral("Hinweis");
    m_titelGegeben = false;
    m_text.clear();
    m_frage = false;
    m_symbol = MSG_INFO;
    m_textButtons = true;
    m_standardNein = false;
}

void IQMsg::SetTitel(const char *titel)
{
    m_titel = QString::fromLatin1(titel);
    m_titelGegeben = true;
}

void IQMsg::AddText(const char *text)
{
    m_text += QString::fromLatin1(text);
}

void IQMsg::AddText(QString text)
{
    m_text += text;
}

void IQMsg::IstFrage(bool frage)
{
    m_frage = frage;
    if (frage && !m_titelGegeben)
        m_titel = QStringLiteral("Nachfrage");
}

void IQMsg::SetFrageTextButtons(bool textButtons)
{
    m_textButtons = textButtons;
}

void IQMsg::SetFrageStandardNein(bool nein)
{
    m_standardNein = nein;
}

void IQMsg::SetSymbol(IQMsg::MsgSymbol symbol)
{
    m_symbol = symbol;
}

void IQMsg::setMsgOn(bool on)
{
    MSG_ON = on;
}

bool IQMsg::Frage()
{
    IstFrage(true);
    return Msg();
}

bool IQMsg::Msg(const char *titel, const char *text, bool frage, IQMsg::MsgSymbol symbol)
{
    SetTitel(titel);
    m_text = QString::fromLatin1(text);
    m_frage = frage;
    m_symbol = symbol;
    return Msg();
}

bool IQMsg::Msg()
{
    if (!MSG_ON)
        return false;

    setWindowTitle(m_titel);
    const char *bild = nullptr;
    switch (m_symbol) {
    case MSG_INFO:     setIcon(QMessageBox::Information); break;
    case MSG_TIPP:     bild = ":/msg/tip60x65f.png"; break;
    case MSG_WARNUNG:  bild = ":/msg/warning60x65f.png"; break;
    case MSG_KRITISCH: setIcon(QMessageBox::Critical); break;
    case MSG_FRAGE:    setIcon(QMessageBox::Question); break;
    case MSG_FEHLER:   bild = ":/msg/error60x65f.png"; break;
    default:           setIcon(QMessageBox::NoIcon); break;
    }
    if (bild) {
        setIconPixmap(QPixmap(QString::fromLatin1(bild)));
        setWindowIcon(QIcon(QString::fromLatin1(bild)));
    }
    setText(m_text);

    const QString stil = QString::fromLatin1(BUTTON_STYLE);
    QPushButton *pJa = nullptr;
    if (!m_frage) {
        QPushButton *pWeiter = addButton(QStringLiteral("weiter"), QMessageBox::YesRole);
        pWeiter->setStyleSheet(stil);
        setDefaultButton(pWeiter);
        setEscapeButton(pWeiter);
    } else if (m_textButtons) {
        QPushButton *pNein = addButton(QStringLiteral("nein"), QMessageBox::NoRole);
        pJa = addButton(QStringLiteral("ja"), QMessageBox::YesRole);
        setDefaultButton(m_standardNein ? pNein : pJa);
        setEscapeButton(pNein);
    } else {
        QPushButton *pNein = addButton(QString(), QMessageBox::NoRole);
        pNein->setIcon(QIcon(QStringLiteral(":/dialog/abbrechen23x21f.png")));
        pNein->setToolTip(QStringLiteral("abbrechen"));
        pNein->setStyleSheet(stil);
        pNein->setIconSize(QSize(23, 21));
        pJa = addButton(QString(), QMessageBox::YesRole);
        pJa->setIcon(QIcon(QStringLiteral(":/dialog/bestaetigen22x21f.png")));
        pJa->setToolTip(QStringLiteral("best\u00E4tigen"));
        pJa->setStyleSheet(stil);
        pJa->setIconSize(QSize(23, 21));
        setDefaultButton(m_standardNein ? pNein : pJa);
        setEscapeButton(pNein);
    }

    /* The box is a window of its own without a parent: once it is gone,
    ** the window system may activate any window or none, and the keyboard
    ** would lose its place. The widget that had the focus gets it back. */
    QPointer<QWidget> pFokus = QApplication::focusWidget();
    exec();
    if (pFokus && pFokus->window() != this && pFokus->isVisible() && pFokus->isEnabled()) {
        pFokus->activateWindow();
        pFokus->setFocus(Qt::ActiveWindowFocusReason);
    }
    return pJa != nullptr && clickedButton() == pJa;
}

/* Centres the box over the active window; without one the window system
** places it. */
void IQMsg::showEvent(QShowEvent *event)
{
    QMessageBox::showEvent(event);
    QWidget *pAktiv = QApplication::activeWindow();
    if (!pAktiv || pAktiv == this)
        return;
    move(pAktiv->x() + (pAktiv->width() - width()) / 2,
         pAktiv->y() + (pAktiv->height() - height()) / 2);
}
