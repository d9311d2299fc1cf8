/* iqmsg.h -- message and question boxes of the window side.
**
** A box lives on its caller's stack and is shown once. While IQMsg::MSG_ON is
** off (refresh mode) no box is shown and every question is answered "no".
*/
#ifndef IQMSG_H
#define IQMSG_H

#include <QMessageBox>
#include <QString>

class IQMsg : public QMessageBox
{
    Q_OBJECT

public:
    /* Symbol of the box; any value outside 1..6 shows no icon. */
    enum MsgSymbol : int {
        MSG_INFO = 1,       /* the standard information icon */
        MSG_TIPP = 2,       /* ":/msg/tip60x65f.png" */
        MSG_WARNUNG = 3,    /* ":/msg/warning60x65f.png" */
        MSG_KRITISCH = 4,   /* the standard critical icon */
        MSG_FRAGE = 5,      /* the standard question icon */
        MSG_FEHLER = 6      /* ":/msg/error60x65f.png" */
    };

    /* Boxes are shown only while this is true (the start value). */
    static bool MSG_ON;

    IQMsg();
    IQMsg(int, int);

    void init();
    void SetTitel(const char *titel);
    void AddText(const char *text);
    void AddText(QString text);
    void IstFrage(bool frage);
    void SetFrageTextButtons(bool textButtons);
    /* With nein true the question's default button (the one Enter presses)
    ** is "nein" instead of "ja". Questions whose "ja" deletes or discards
    ** data set it, so that Enter alone keeps the data. */
    void SetFrageStandardNein(bool nein);
    void SetSymbol(IQMsg::MsgSymbol symbol);

    /* Shows the box modally. Returns true only when the box was a question
    ** and the user confirmed it; false at once while MSG_ON is off. The
    ** widget that had the keyboard focus before has it again afterwards,
    ** in its window made active, where it is still shown and enabled. */
    bool Msg();

    /* Switches question mode on and returns Msg(). */
    bool Frage();

    /* Sets title (marked as given), text, question mode and symbol, then
    ** returns Msg(). Title and text are Latin-1. */
    bool Msg(const char *titel, const char *text, bool frage, IQMsg::MsgSymbol symbol);

    static void setMsgOn(bool on);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_titel;
    bool m_titelGegeben;
    QString m_text;
    bool m_frage;
    MsgSymbol m_symbol;
    bool m_textButtons;
    bool m_standardNein;
};

#endif
