/* tst_iqtextvalidator.cpp -- text fields that take only what the input file
** keeps: characters that host text cannot hold, and the length of a field.
*/
#include "iqtextvalidator.h"
#include "tippen.h"
#include "widgets_test.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

/* What the fields told, one entry per notice. */
struct Gekuerzt {
    QString feld;
    QStringList zeichen;
    QString abgeschnitten;
    int maxZeichen;
};
QList<Gekuerzt> GEKUERZT;

void merkeGekuerzt(const QString &feld, const QStringList &zeichen, const QString &abgeschnitten, int maxZeichen)
{
    GEKUERZT.append({feld, zeichen, abgeschnitten, maxZeichen});
}

class IQTextValidatorTest : public WidgetsTest
{
protected:
    void SetUp() override
    {
        WidgetsTest::SetUp();
        GEKUERZT.clear();
        WIDGETS_TEXT_GEKUERZT = merkeGekuerzt;
    }

    /* A line edit in a shown, active window, with the rule of a field. */
    QLineEdit *feld(int maxZeichen, IQTextValidator::Art art)
    {
        zeile = new QLineEdit(&fenster);
        IQTextValidator *v = new IQTextValidator(maxZeichen, art, zeile);
        v->setFeldname(QStringLiteral("Bezeichnung"));
        zeile->setValidator(v);
        fenster.show();
        fenster.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&fenster));
        zeile->setFocus();
        return zeile;
    }

    QWidget fenster;
    QLineEdit *zeile = nullptr;
};

QString u(const char16_t *text)
{
    return QString::fromUtf16(text);
}

/* Typed or pasted characters that host text cannot hold stay out of the
** field at once, each named once; what it does hold stays, host codes
** included. A name is one word in the file: tabs, line breaks and the
** diameter sign (whose byte marks a blank there) stay out of it as well,
** while a remark keeps tabs. */
TEST_F(IQTextValidatorTest, CharactersTheFileCannotHoldStayOut)
{
    struct Fall {
        const char *name;
        IQTextValidator::Art art;
        QString vorher;            /* text in the field, cursor at its end */
        QString eingabe;
        bool einfuegen;            /* pasted, else typed key by key */
        QString erwartet;
        QStringList zeichen;       /* named by the notices, in order */
    };
    const QString EURO = u(u"\u20AC"), GS = u(u"\u2013"), ZHE = u(u"\u0416"), UU = u(u"\u0443");
    const Fall FAELLE[] = {
        {"euro typed", IQTextValidator::WORT, "", u(u"2\u20AC"), false, "2", {EURO}},
        {"en dash pasted", IQTextValidator::WORT, "Sand ", u(u"A\u2013B"), true, "Sand AB", {GS}},
        {"cyrillic pasted, a letter twice", IQTextValidator::WORT, "", u(u"\u0416\u0443\u0443k"), true, "k",
         {ZHE, UU}},
        {"greek letters, signs and umlauts stay", IQTextValidator::WORT, "",
         u(u"\u03C6' \u2265 30\u00B0 \u00C4\u00DF\u00B2"), true, u(u"\u03C6' \u2265 30\u00B0 \u00C4\u00DF\u00B2"),
         {}},
        {"emoji is one character", IQTextValidator::WORT, "a", u(u"\U0001F600b"), true, "ab",
         {u(u"\U0001F600")}},
        {"tab in a name", IQTextValidator::WORT, "", "a\tb", true, "ab", {"\t"}},
        {"diameter sign in a name", IQTextValidator::WORT, "", u(u"\u2300 20"), true, " 20", {u(u"\u2300")}},
        {"tab in a remark", IQTextValidator::TEXT, "", "a\tb", true, "a\tb", {}},
        {"euro in a remark", IQTextValidator::TEXT, "", u(u"5 \u20AC"), true, "5 ", {EURO}},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        GEKUERZT.clear();
        QLineEdit *z = feld(0, f.art);
        z->setText(f.vorher);
        if (f.einfuegen) {
            QApplication::clipboard()->setText(f.eingabe);
            QTest::keyClick(z, Qt::Key_V, Qt::ControlModifier);
        } else {
            tippe(z, f.eingabe);
        }
        EXPECT_EQ(z->text(), f.erwartet);
        QStringList genannt;
        for (const Gekuerzt &g : GEKUERZT) {
            EXPECT_EQ(g.feld, QStringLiteral("Bezeichnung"));
            EXPECT_TRUE(g.abgeschnitten.isEmpty());
            genannt << g.zeichen;
        }
        EXPECT_EQ(genannt, f.zeichen);
        delete z;
    }
}

/* A field keeps as many characters as its field of the record: a key in a
** full field is refused, a paste loses its own end, not the text after the
** cursor; the user is told what was left out. */
TEST_F(IQTextValidatorTest, TextIsCutToTheCharactersTheFieldKeeps)
{
    struct Fall {
        const char *name;
        QString vorher;
        int cursor;
        QString eingabe;
        bool einfuegen;
        QString erwartet;
        int cursorNachher;
        QStringList abgeschnitten;   /* per notice */
    };
    const Fall FAELLE[] = {
        {"typed past the end", "abcdef", 6, "gh", false, "abcdefgh", 8, {}},
        {"typed into a full field", "abcdefgh", 8, "ij", false, "abcdefgh", 8, {"i", "j"}},
        {"typed in the middle of a full field", "abcdefgh", 3, "X", false, "abcdefgh", 3, {"X"}},
        {"pasted in the middle", "abcd", 2, "123456789", true, "ab1234cd", 6, {"56789"}},
        {"pasted over a selection", "abcdefgh", -1, "0123456789", true, "01234567", 8, {"89"}},
        {"umlauts count one each", "", 0, u(u"\u00E4\u00F6\u00FC\u00C4\u00D6\u00DC\u00DF\u00E9\u00E8"), true,
         u(u"\u00E4\u00F6\u00FC\u00C4\u00D6\u00DC\u00DF\u00E9"), 8, {u(u"\u00E8")}},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        GEKUERZT.clear();
        QLineEdit *z = feld(8, IQTextValidator::WORT);
        z->setText(f.vorher);
        if (f.cursor < 0)
            z->selectAll();
        else
            z->setCursorPosition(f.cursor);
        if (f.einfuegen) {
            QApplication::clipboard()->setText(f.eingabe);
            QTest::keyClick(z, Qt::Key_V, Qt::ControlModifier);
        } else {
            tippe(z, f.eingabe);
        }
        EXPECT_EQ(z->text(), f.erwartet);
        EXPECT_EQ(z->cursorPosition(), f.cursorNachher);
        QStringList abgeschnitten;
        for (const Gekuerzt &g : GEKUERZT) {
            EXPECT_TRUE(g.zeichen.isEmpty());
            EXPECT_EQ(g.maxZeichen, 8);
            abgeschnitten << g.abgeschnitten;
        }
        EXPECT_EQ(abgeschnitten, f.abgeschnitten);
        delete z;
    }
}

/* A remark has no length limit but keeps only what host text holds; line
** breaks are kept. The notice names the editor's window. */
TEST_F(IQTextValidatorTest, PlainTextEditorLeavesOutWhatTheFileCannotHold)
{
    QPlainTextEdit *e = new QPlainTextEdit(&fenster);
    fenster.setWindowTitle(QStringLiteral("Vorbemerkung"));
    IQTextValidator::anbringen(e);
    fenster.show();
    fenster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    e->setFocus();

    tippe(e, u(u"Preis 2\u20AC"));
    QTest::keyClick(e, Qt::Key_Return);
    QApplication::clipboard()->setText(u(u"Zeile \u2013 2\n\u0416\u00E4\u2013"));
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e->toPlainText(), u(u"Preis 2\nZeile  2\n\u00E4"));
    ASSERT_EQ(GEKUERZT.size(), 2);
    EXPECT_EQ(GEKUERZT.at(0).feld, QStringLiteral("Vorbemerkung"));
    EXPECT_EQ(GEKUERZT.at(0).zeichen, QStringList(u(u"\u20AC")));
    EXPECT_EQ(GEKUERZT.at(1).zeichen, (QStringList{u(u"\u2013"), u(u"\u0416")}));
    EXPECT_EQ(GEKUERZT.at(1).maxZeichen, 0);

    /* a text set by the program passes the same rule */
    GEKUERZT.clear();
    e->setPlainText(QStringLiteral("alt\nneu"));
    EXPECT_EQ(e->toPlainText(), QStringLiteral("alt\nneu"));
    EXPECT_TRUE(GEKUERZT.isEmpty());
}

} // namespace
