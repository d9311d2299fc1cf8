/* tst_iqtextvalidator.cpp -- text fields that take only what the input file
** keeps: characters that host text cannot hold or keeps as a plain twin, and
** the length of a field; the notice of one entry.
*/
#include "iqtextvalidator.h"
#include "tippen.h"
#include "widgets_test.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

/* What the fields told, one entry per notice. */
struct Gekuerzt {
    QString feld;
    WIDGETS_TEXT_MELDUNG m;
    QWidget *wer;
};
QList<Gekuerzt> GEKUERZT;

void merkeGekuerzt(const QString &feld, const WIDGETS_TEXT_MELDUNG &m, QWidget *wer)
{
    GEKUERZT.append({feld, m, wer});
}

/* The last notice: it holds all that the entry left out so far. */
WIDGETS_TEXT_MELDUNG letzte()
{
    return GEKUERZT.isEmpty() ? WIDGETS_TEXT_MELDUNG() : GEKUERZT.last().m;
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
** included. A dash, a typographic quote or apostrophe and a no-break space
** go in as their plain twin, which shows in the field, and are named with
** it. A name is one word in the file: tabs, line breaks and the diameter
** sign (whose byte marks a blank there) stay out of it as well, while a
** remark keeps tabs. */
TEST_F(IQTextValidatorTest, CharactersTheFileCannotHoldStayOutOrGoInAsTheirTwin)
{
    struct Fall {
        const char *name;
        IQTextValidator::Art art;
        QString vorher;            /* text in the field, cursor at its end */
        QString eingabe;
        bool einfuegen;            /* pasted, else typed key by key */
        QString erwartet;
        QStringList weggelassen;   /* named by the last notice, in order */
        QString ersetzt;           /* characters put in as a twin, in order */
        QString zwillinge;         /* their twins */
    };
    const QString EURO = u(u"\u20AC"), ZHE = u(u"\u0416"), UU = u(u"\u0443");
    const Fall FAELLE[] = {
        {"euro typed", IQTextValidator::WORT, "", u(u"2\u20AC"), false, "2", {EURO}, "", ""},
        {"en dash pasted", IQTextValidator::WORT, "Sand ", u(u"A\u2013B"), true, "Sand A-B", {}, u(u"\u2013"), "-"},
        {"axis typed with dash and low quotes", IQTextValidator::WORT, "", u(u"Achse A\u2013B \u201EAltbau\u201C"),
         false, "Achse A-B \"Altbau\"", {}, u(u"\u2013\u201E\u201C"), "-\"\""},
        {"em dash, apostrophes, single quotes, no-break space", IQTextValidator::WORT, "",
         u(u"a\u2014b\u2019s \u201Ac\u2018\u00A0\u201Dd\u201D"), true, "a-b's 'c' \"d\"", {},
         u(u"\u2014\u2019\u201A\u2018\u00A0\u201D"), "-''' \""},
        {"dash and euro in one entry", IQTextValidator::WORT, "Kies", u(u" \u2013 Kies 2\u20AC"), false,
         "Kies - Kies 2", {EURO}, u(u"\u2013"), "-"},
        {"cyrillic pasted, a letter twice", IQTextValidator::WORT, "", u(u"\u0416\u0443\u0443k"), true, "k",
         {ZHE, UU}, "", ""},
        {"greek letters, signs and umlauts stay", IQTextValidator::WORT, "",
         u(u"\u03C6' \u2265 30\u00B0 \u00C4\u00DF\u00B2"), true, u(u"\u03C6' \u2265 30\u00B0 \u00C4\u00DF\u00B2"),
         {}, "", ""},
        {"emoji is one character", IQTextValidator::WORT, "a", u(u"\U0001F600b"), true, "ab",
         {u(u"\U0001F600")}, "", ""},
        {"tab in a name", IQTextValidator::WORT, "", "a\tb", true, "ab", {"\t"}, "", ""},
        {"diameter sign in a name", IQTextValidator::WORT, "", u(u"\u2300 20"), true, " 20", {u(u"\u2300")}, "", ""},
        {"tab in a remark", IQTextValidator::TEXT, "", "a\tb", true, "a\tb", {}, "", ""},
        {"euro and dash in a remark", IQTextValidator::TEXT, "", u(u"5 \u20AC \u2013 netto"), true, "5  - netto",
         {EURO}, u(u"\u2013"), "-"},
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
        for (const Gekuerzt &g : GEKUERZT) {
            EXPECT_EQ(g.feld, QStringLiteral("Bezeichnung"));
            EXPECT_EQ(g.wer, z);
            EXPECT_TRUE(g.m.abgeschnitten.isEmpty());
        }
        const WIDGETS_TEXT_MELDUNG m = letzte();
        EXPECT_EQ(m.weggelassen, f.weggelassen);
        EXPECT_EQ(m.ersetzt.join(QString()), f.ersetzt);
        EXPECT_EQ(m.zwillinge.join(QString()), f.zwillinge);
        delete z;
    }
}

/* What the notice says of an entry: every character it put in as a twin,
** grouped by twin, those it left out and the whole text it cut, in that
** order; a quotation mark is quoted by others, a blank named. */
TEST_F(IQTextValidatorTest, NoticeNamesEverythingOfTheEntry)
{
    struct Fall {
        const char *name;
        QStringList weggelassen, ersetzt, zwillinge;
        QString abgeschnitten;
        QString text;
    };
    const Fall FAELLE[] = {
        {"one twin", {}, {u(u"\u2013")}, {"-"}, "", u(u"\u201E\u2013\u201C wurde als \u201E-\u201C \u00FCbernommen.")},
        {"twins grouped, quotes quoted by others", {}, {u(u"\u2013"), u(u"\u201E"), u(u"\u2014"), u(u"\u201C")},
         {"-", "\"", "-", "\""}, "",
         u(u"\u00DCbernommen wurden \u201E\u2013\u201C und \u201E\u2014\u201C als \u201E-\u201C, "
           u"\u00BB\u201E\u00AB und \u00BB\u201C\u00AB als \u00BB\"\u00AB.")},
        {"no-break space", {}, {u(u"\u00A0")}, {" "}, "",
         u(u"Gesch\u00FCtztes Leerzeichen wurde als Leerzeichen \u00FCbernommen.")},
        {"twin, two left out, text cut", {u(u"\u20AC"), u(u"\u0416")}, {u(u"\u2013")}, {"-"}, "gelagert, Schicht A1",
         u(u"\u201E\u2013\u201C wurde als \u201E-\u201C \u00FCbernommen. Die Zeichen \u201E\u20AC\u201C und "
           u"\u201E\u0416\u201C k\u00F6nnen in der Eingabedatei nicht gespeichert werden und wurden weggelassen. "
           u"Das Feld fasst h\u00F6chstens 49 Zeichen; \u201Egelagert, Schicht A1\u201C wurde weggelassen.")},
        {"nothing", {}, {}, {}, "", ""},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        WIDGETS_TEXT_MELDUNG m;
        m.weggelassen = f.weggelassen;
        m.ersetzt = f.ersetzt;
        m.zwillinge = f.zwillinge;
        m.abgeschnitten = f.abgeschnitten;
        m.maxZeichen = 49;
        EXPECT_EQ(IQTextValidator::meldungText(m), f.text);
    }
}

/* One entry is told as a whole: each notice names all the entry left out
** so far, also what earlier keys left out. The entry begins anew when the
** field takes the focus, not when its window comes back to the front. */
TEST_F(IQTextValidatorTest, NoticeTellsTheWholeEntryUntilTheFieldIsEnteredAgain)
{
    QLineEdit *z = feld(49, IQTextValidator::WORT);
    QLineEdit *anderes = new QLineEdit(&fenster);
    anderes->show();
    const QString eingabe = QStringLiteral("Sand, mitteldicht bis dicht, feucht, dann locker gelagert, Schicht A1");
    ASSERT_EQ(eingabe.size(), 69);
    tippe(z, eingabe);
    EXPECT_EQ(z->text(), eingabe.left(49));
    EXPECT_EQ(letzte().abgeschnitten, QStringLiteral("gelagert, Schicht A1"));

    /* the window comes back to the front: the same entry */
    z->clearFocus();
    z->setFocus(Qt::ActiveWindowFocusReason);
    z->setText(QStringLiteral("Kies"));
    tippe(z, u(u" \u2013 Kies 2\u20AC"));
    WIDGETS_TEXT_MELDUNG m = letzte();
    EXPECT_EQ(m.ersetzt, QStringList(u(u"\u2013")));
    EXPECT_EQ(m.weggelassen, QStringList(u(u"\u20AC")));
    EXPECT_EQ(m.abgeschnitten, QStringLiteral("gelagert, Schicht A1"));

    /* the user goes to another field and back: a new entry */
    anderes->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(anderes->hasFocus());
    z->setFocus(Qt::BacktabFocusReason);
    tippe(z, u(u"\u20AC"));
    m = letzte();
    EXPECT_EQ(m.weggelassen, QStringList(u(u"\u20AC")));
    EXPECT_TRUE(m.ersetzt.isEmpty());
    EXPECT_TRUE(m.abgeschnitten.isEmpty());
    /* a key that leaves out nothing tells nothing */
    GEKUERZT.clear();
    tippe(z, QStringLiteral("x"));
    EXPECT_TRUE(GEKUERZT.isEmpty());
    delete z;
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
        QString abgeschnitten;   /* all the entry cut, as the last notice names it */
    };
    const Fall FAELLE[] = {
        {"typed past the end", "abcdef", 6, "gh", false, "abcdefgh", 8, ""},
        {"typed into a full field", "abcdefgh", 8, "ijk", false, "abcdefgh", 8, "ijk"},
        {"typed in the middle of a full field", "abcdefgh", 3, "XY", false, "abcdefgh", 3, "XY"},
        {"pasted in the middle", "abcd", 2, "123456789", true, "ab1234cd", 6, "56789"},
        {"pasted over a selection", "abcdefgh", -1, "0123456789", true, "01234567", 8, "89"},
        {"umlauts count one each", "", 0, u(u"\u00E4\u00F6\u00FC\u00C4\u00D6\u00DC\u00DF\u00E9\u00E8"), true,
         u(u"\u00E4\u00F6\u00FC\u00C4\u00D6\u00DC\u00DF\u00E9"), 8, u(u"\u00E8")},
        {"a dash's twin counts", "abcdef", 6, u(u"\u2013xy"), false, "abcdef-x", 8, "y"},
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
        for (const Gekuerzt &g : GEKUERZT) {
            EXPECT_TRUE(g.m.weggelassen.isEmpty());
            EXPECT_EQ(g.m.maxZeichen, 8);
        }
        EXPECT_EQ(letzte().abgeschnitten, f.abgeschnitten);
        delete z;
    }
}

/* A remark has no length limit but keeps only what host text holds; line
** breaks are kept, a dash goes in as '-'. The notice of one entry names all
** it left out, in the label given, or without one under the title of the
** editor's window. */
TEST_F(IQTextValidatorTest, PlainTextEditorLeavesOutWhatTheFileCannotHold)
{
    for (bool bLabel : {false, true}) {
        SCOPED_TRACE(bLabel ? "label" : "window title");
        GEKUERZT.clear();
        QWidget w;
        QPlainTextEdit *e = new QPlainTextEdit(&w);
        QLabel *hinweis = bLabel ? new QLabel(&w) : nullptr;
        w.setWindowTitle(QStringLiteral("Vorbemerkung"));
        IQTextValidator::anbringen(e, hinweis);
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        e->setFocus();

        tippe(e, u(u"Preis 2\u20AC"));
        QTest::keyClick(e, Qt::Key_Return);
        QApplication::clipboard()->setText(u(u"Zeile \u2013 2\n\u0416\u00E4\u2013"));
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(e->toPlainText(), u(u"Preis 2\nZeile - 2\n\u00E4-"));
        const QString text = u(u"\u201E\u2013\u201C wurde als \u201E-\u201C \u00FCbernommen. Die Zeichen "
                               u"\u201E\u20AC\u201C und \u201E\u0416\u201C k\u00F6nnen in der Eingabedatei "
                               u"nicht gespeichert werden und wurden weggelassen.");
        if (bLabel) {
            EXPECT_TRUE(GEKUERZT.isEmpty());
            EXPECT_TRUE(hinweis->isVisible());
            EXPECT_EQ(hinweis->text(), text);
            /* a new entry clears the notice */
            IQTextValidator::neueEingabe(e);
            EXPECT_FALSE(hinweis->isVisible());
            tippe(e, QStringLiteral("\u00A0"));
            EXPECT_EQ(hinweis->text(), u(u"Gesch\u00FCtztes Leerzeichen wurde als Leerzeichen \u00FCbernommen."));
        } else {
            ASSERT_EQ(GEKUERZT.size(), 2);
            EXPECT_EQ(GEKUERZT.at(0).feld, QStringLiteral("Vorbemerkung"));
            EXPECT_EQ(GEKUERZT.at(0).m.weggelassen, QStringList(u(u"\u20AC")));
            EXPECT_EQ(IQTextValidator::meldungText(GEKUERZT.at(1).m), text);
            EXPECT_EQ(GEKUERZT.at(1).wer, e);
        }

        /* a text set by the program passes the same rule */
        GEKUERZT.clear();
        e->setPlainText(QStringLiteral("alt\nneu"));
        EXPECT_EQ(e->toPlainText(), QStringLiteral("alt\nneu"));
        EXPECT_TRUE(GEKUERZT.isEmpty());
    }
}

} // namespace
