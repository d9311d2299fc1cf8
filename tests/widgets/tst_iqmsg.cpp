/* tst_iqmsg.cpp -- message and question boxes, answered by timers. */
#include "iqmsg.h"
#include "widgets_test.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>

namespace {

// Adds nothing of its own: each test runs with the setup and teardown of WidgetsTest.
class IQMsgTest : public WidgetsTest {};

/* What the box showed when it came up. */
struct Gesehen {
    QString titel;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // True when the box shows a pixmap of its own instead of one of the standard icons; the
    // standard icon then reads NoIcon.
    bool bildIcon = false;
    QSize bildGroesse;
    bool fensterIcon = false;
    QStringList knoepfe;          /* texts, or tool tips of pictured buttons */
    // Holds one role per entry of knoepfe, at the same index, so a role is found through the
    // position of its button's name.
    QList<QMessageBox::ButtonRole> rollen;
};

// Returns a default Gesehen, with empty strings, NoIcon and no buttons, when the widget is not a
// QMessageBox.
Gesehen ansehen(QWidget *w)
{
    Gesehen g;
    QMessageBox *box = qobject_cast<QMessageBox *>(w);
    if (!box)
        return g;
    g.titel = box->windowTitle();
    g.text = box->text();
    g.icon = box->icon();
    g.bildIcon = !box->iconPixmap().isNull();
    g.bildGroesse = box->iconPixmap().size();
    g.fensterIcon = !box->windowIcon().isNull();
    for (QAbstractButton *b : box->buttons()) {
        // Pictured buttons carry no text, so their tool tip names them; knopf matches buttons by
        // the same rule.
        g.knoepfe << (b->text().isEmpty() ? b->toolTip() : b->text());
        g.rollen << box->buttonRole(b);
    }
    return g;
}

/* The button of the box with the given text or tool tip. */
QAbstractButton *knopf(QWidget *w, const QString &name)
{
    // A button with text is matched only by its text; its tool tip counts only when the text is
    // empty. Returns nullptr when no button matches.
    QMessageBox *box = qobject_cast<QMessageBox *>(w);
    for (QAbstractButton *b : box->buttons())
        if (b->text() == name || (b->text().isEmpty() && b->toolTip() == name))
            return b;
    return nullptr;
}

// With messages switched off, Frage and Msg both return false without showing a box, so the
// handler never runs and gesehen() stays false.
TEST_F(IQMsgTest, SwitchedOffReturnsFalseUnseen)
{
    IQMsg::setMsgOn(false);
    // Should a box come up after all, the handler closes it.
    ModalAntwort antwort([](QWidget *w) { w->close(); });
    IQMsg m;
    m.AddText("Weiter?");
    EXPECT_FALSE(m.Frage());
    EXPECT_FALSE(m.Msg());
    EXPECT_FALSE(m.isVisible());
    EXPECT_FALSE(antwort.gesehen());
}

TEST_F(IQMsgTest, TitleOfInformationsAndQuestions)
{
    // titelVorher is set before IstFrage and titelNachher after it; a null pointer skips that
    // SetTitel call.
    struct Fall { const char *name; const char *titelVorher; bool frage; const char *titelNachher; const char *erwartet; };
    const Fall FAELLE[] = {
        {"information", nullptr, false, nullptr, "Hinweis"},
        {"question without title", nullptr, true, nullptr, "Nachfrage"},
        {"title before question", "Achtung", true, nullptr, "Achtung"},
        {"title after question", nullptr, true, "Achtung", "Achtung"},
    };
    // An information box gets "Hinweis" and a question gets "Nachfrage", but a title given by
    // SetTitel wins whether it comes before or after IstFrage.
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        Gesehen g;
        // Escape answers the box without choosing a button; only the title is checked.
        ModalAntwort antwort([&g](QWidget *w) { g = ansehen(w); QTest::keyClick(w, Qt::Key_Escape); });
        IQMsg m;
        if (f.titelVorher)
            m.SetTitel(f.titelVorher);
        m.IstFrage(f.frage);
        if (f.titelNachher)
            m.SetTitel(f.titelNachher);
        m.Msg();
        ASSERT_TRUE(antwort.gesehen());
        EXPECT_EQ(g.titel, QString::fromLatin1(f.erwartet));
    }
}

TEST_F(IQMsgTest, FourArgumentFormKeepsTitleForQuestion)
{
    Gesehen g;
    ModalAntwort antwort([&g](QWidget *w) { g = ansehen(w); knopf(w, "ja")->click(); });
    IQMsg m;
    m.AddText("alter Text");
    // The four arguments set title, text, question and symbol at once: the text replaces "alter
    // Text", the question keeps the given title instead of "Nachfrage", clicking "ja" makes Msg
    // return true, and MSG_FEHLER shows a pixmap.
    EXPECT_TRUE(m.Msg("Fehler bei der Berechnung", "Es ist folgender Fehler aufgetreten ...", true, IQMsg::MSG_FEHLER));
    EXPECT_EQ(g.titel, "Fehler bei der Berechnung");
    EXPECT_EQ(g.text, "Es ist folgender Fehler aufgetreten ...");
    EXPECT_TRUE(g.bildIcon);
}

TEST_F(IQMsgTest, InformationBoxHasOneButtonAndAnswersFalse)
{
    // Enter and Escape must each close the one-button box, and Msg returns false either way.
    for (Qt::Key taste : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(taste == Qt::Key_Return ? "Enter" : "Escape");
        Gesehen g;
        bool geschlossen = false;
        ModalAntwort antwort([&](QWidget *w) {
            g = ansehen(w);
            QTest::keyClick(w, taste);
            geschlossen = !w->isVisible();
        });
        IQMsg m;
        // AddText appends with no separator of its own, so the newline given here is the only one:
        // "Zeile 1\n" plus "Zeile 2" gives "Zeile 1\nZeile 2".
        m.AddText("Zeile 1\n");
        m.AddText(QStringLiteral("Zeile 2"));
        EXPECT_FALSE(m.Msg());
        EXPECT_TRUE(geschlossen);
        EXPECT_EQ(g.text, "Zeile 1\nZeile 2");
        EXPECT_EQ(g.knoepfe, QStringList{"weiter"});
        ASSERT_EQ(g.rollen.size(), 1);
        // The single "weiter" button has YesRole, yet Msg still answers false.
        EXPECT_EQ(g.rollen[0], QMessageBox::YesRole);
    }
}

TEST_F(IQMsgTest, WordedQuestionAnswers)
{
    struct Fall { const char *name; std::function<void(QWidget *)> antwort; bool erwartet; };
    const Fall FAELLE[] = {
        {"Enter takes ja", [](QWidget *w) { QTest::keyClick(w, Qt::Key_Return); }, true},
        {"click on ja", [](QWidget *w) { knopf(w, "ja")->click(); }, true},
        {"click on nein", [](QWidget *w) { knopf(w, "nein")->click(); }, false},
        {"Escape", [](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); }, false},
        {"close button", [](QWidget *w) { w->close(); }, false},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        Gesehen g;
        ModalAntwort antwort([&](QWidget *w) { g = ansehen(w); f.antwort(w); });
        IQMsg m;
        m.AddText("Wirklich?");
        // Enter takes the default "ja" and gives true; "nein", Escape and the window's close
        // button all give false.
        EXPECT_EQ(m.Frage(), f.erwartet);
        ASSERT_TRUE(antwort.gesehen());
        EXPECT_EQ(g.knoepfe.size(), 2);
        EXPECT_TRUE(g.knoepfe.contains("ja"));
        EXPECT_TRUE(g.knoepfe.contains("nein"));
        // Roles are looked up through indexOf, so the test does not depend on the order in which
        // the box lays out its buttons.
        EXPECT_EQ(g.rollen[g.knoepfe.indexOf("ja")], QMessageBox::YesRole);
        EXPECT_EQ(g.rollen[g.knoepfe.indexOf("nein")], QMessageBox::NoRole);
    }
}

TEST_F(IQMsgTest, PicturedQuestionButtons)
{
    // The a umlaut is given as a Unicode escape, so the comparison does not depend on how the
    // source file is encoded.
    const QString bestaetigen = QStringLiteral("best\u00E4tigen");
    struct Fall { const char *name; Qt::Key taste; bool erwartet; };
    const Fall FAELLE[] = {{"Enter", Qt::Key_Return, true}, {"Escape", Qt::Key_Escape, false}};
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        Gesehen g;
        QSize iconGroesse;
        bool bilderDa = false;
        ModalAntwort antwort([&](QWidget *w) {
            g = ansehen(w);
            QAbstractButton *ja = knopf(w, bestaetigen);
            QAbstractButton *nein = knopf(w, "abbrechen");
            // Checked so that a missing button leaves bilderDa false and fails the expectations
            // below instead of crashing.
            if (ja && nein) {
                iconGroesse = ja->iconSize();
                bilderDa = !ja->icon().isNull() && !nein->icon().isNull();
            }
            QTest::keyClick(w, f.taste);
        });
        IQMsg m;
        // Without worded buttons the question shows pictured ones, named only by their tool tips
        // "bestätigen" and "abbrechen".
        m.SetFrageTextButtons(false);
        m.AddText("Speichern?");
        EXPECT_EQ(m.Frage(), f.erwartet);
        ASSERT_EQ(g.knoepfe.size(), 2);
        EXPECT_TRUE(g.knoepfe.contains("abbrechen"));
        EXPECT_TRUE(g.knoepfe.contains(bestaetigen));
        EXPECT_EQ(g.rollen[g.knoepfe.indexOf(bestaetigen)], QMessageBox::YesRole);
        EXPECT_EQ(iconGroesse, QSize(23, 21));
        EXPECT_TRUE(bilderDa);
    }
}

/* A question whose "ja" deletes data: Enter must answer no. */
TEST_F(IQMsgTest, DefaultNoForQuestionsThatDelete)
{
    // bKlickJa picks a click on the yes button over a key; taste is Key_unknown in those cases and
    // is not used.
    struct Fall { const char *name; bool bText; const char *zJa; Qt::Key taste; bool bKlickJa; bool erwartet; };
    const Fall FAELLE[] = {
        {"worded, Enter", true, "ja", Qt::Key_Return, false, false},
        {"worded, ja clicked", true, "ja", Qt::Key_unknown, true, true},
        {"pictured, Enter", false, "best\u00E4tigen", Qt::Key_Return, false, false},
        {"pictured, confirmed", false, "best\u00E4tigen", Qt::Key_unknown, true, true},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        QString standard;
        ModalAntwort antwort([&](QWidget *w) {
            QMessageBox *box = qobject_cast<QMessageBox *>(w);
            QPushButton *d = box->defaultButton();
            // The default button is named by its text, or by its tool tip when it is pictured;
            // with no default button the name stays empty.
            standard = d ? (d->text().isEmpty() ? d->toolTip() : d->text()) : QString();
            if (f.bKlickJa)
                knopf(w, QString::fromUtf8(f.zJa))->click();
            else
                QTest::keyClick(w, f.taste);
        });
        IQMsg m;
        m.SetFrageTextButtons(f.bText);
        m.SetFrageStandardNein(true);
        m.AddText("Wirklich alle Zeilen l\xF6schen ?");
        EXPECT_EQ(m.Frage(), f.erwartet);
        // SetFrageStandardNein makes the no button the default, so Enter answers false, while a
        // click on yes still answers true.
        EXPECT_EQ(standard, f.bText ? QStringLiteral("nein") : QStringLiteral("abbrechen"));
    }
}

TEST_F(IQMsgTest, Symbols)
{
    // symbol is cast to MsgSymbol; bild means a 60 by 65 pixmap together with a window icon in
    // place of a standard icon.
    struct Fall { int symbol; QMessageBox::Icon icon; bool bild; };
    const Fall FAELLE[] = {
        {1, QMessageBox::Information, false},
        {2, QMessageBox::NoIcon, true},
        {3, QMessageBox::NoIcon, true},
        {4, QMessageBox::Critical, false},
        {5, QMessageBox::Question, false},
        {6, QMessageBox::NoIcon, true},
        {0, QMessageBox::NoIcon, false},
        {7, QMessageBox::NoIcon, false},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(testing::Message() << "symbol " << f.symbol);
        Gesehen g;
        ModalAntwort antwort([&g](QWidget *w) { g = ansehen(w); w->close(); });
        IQMsg m;
        m.SetSymbol(static_cast<IQMsg::MsgSymbol>(f.symbol));
        m.Msg();
        ASSERT_TRUE(antwort.gesehen());
        // Symbols 2, 3 and 6 show the pixmap; 1, 4 and 5 show a standard icon; 0 and 7 show
        // neither a standard icon nor a pixmap.
        if (f.bild) {
            EXPECT_TRUE(g.bildIcon);
            EXPECT_EQ(g.bildGroesse, QSize(60, 65));
            EXPECT_TRUE(g.fensterIcon);
        } else {
            EXPECT_EQ(g.icon, f.icon);
            if (f.icon == QMessageBox::NoIcon) {
                EXPECT_FALSE(g.bildIcon);
            }
        }
    }
}

TEST_F(IQMsgTest, TextIsReadAsLatin1)
{
    Gesehen g;
    ModalAntwort antwort([&g](QWidget *w) { g = ansehen(w); w->close(); });
    IQMsg m;
    // Title and text are given as Latin-1 bytes, \xE4 being the a umlaut, and must come out as the
    // matching Unicode characters.
    m.SetTitel("M\xE4ngel");
    // The literal is split after \xFC so that the following "b" is not read as another hex digit
    // of that escape.
    m.AddText("L\xE4nge \xFC" "ber 5 m");
    m.Msg();
    EXPECT_EQ(g.titel, QString::fromUtf16(u"M\u00E4ngel"));
    EXPECT_EQ(g.text, QString::fromUtf16(u"L\u00E4nge \u00FCber 5 m"));
}

TEST_F(IQMsgTest, BoxIsCentredOverActiveWindow)
{
    QWidget fenster;
    fenster.setGeometry(100, 80, 801, 601);
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));

    /* positions of frames, sizes of the client areas, as move() and x() have them */
    QRect box;
    // The box's position is taken from its frame and its size from its client area, matching what
    // move() and x() use in the centring.
    ModalAntwort antwort([&box](QWidget *w) { box = QRect(w->pos(), w->size()); w->close(); });
    IQMsg m;
    m.AddText("Mitte");
    m.Msg();
    ASSERT_TRUE(antwort.gesehen());
    // Integer division decides the offset: a box 300 wide over a window 801 wide at x 100 lands at
    // 100 + (801 - 300) / 2 = 350.
    EXPECT_EQ(box.x(), fenster.x() + (fenster.width() - box.width()) / 2);
    EXPECT_EQ(box.y(), fenster.y() + (fenster.height() - box.height()) / 2);
}

} // namespace
