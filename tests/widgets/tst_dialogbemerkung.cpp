/* tst_dialogbemerkung.cpp -- the remark dialog. */
#include "dialogbemerkung.h"
#include "knopfleiste_test.h"
#include "tippen.h"
#include "widgets_test.h"

#include <QPushButton>
#include <QTextCursor>
#include <QTest>
#include <string>
#include <vector>

namespace {

// Topics that merkeHilfe received, in call order; SetUp clears the list, so each test counts only
// its own help requests.
std::vector<std::string> HILFE_THEMEN;

// Help viewer for WIDGETS_HELPVIEW that records the topic instead of showing anything and reports
// success with 0.
int merkeHilfe(const char *topic)
{
    HILFE_THEMEN.push_back(topic);
    return 0;
}

class DialogBemerkungTest : public WidgetsTest
{
protected:
    // Each test starts with title, label and the remark "alt" set before the first showing, so
    // tests can check that showing copies them and that cancelling keeps "alt".
    void SetUp() override
    {
        WidgetsTest::SetUp();
        HILFE_THEMEN.clear();
        dlg.titel = "Vorbemerkung";
        dlg.labelText = "Der nachstehende Text wird am Anfang des Druckdokumentes ausgegeben";
        dlg.bemerkung = "alt";
    }
    // The dialog's own button of a standard kind; the tests press Ok and Help through it.
    QPushButton *knopf(QDialogButtonBox::StandardButton b) { return dlg.buttonBox->button(b); }

    DialogBemerkung dlg;
};

TEST_F(DialogBemerkungTest, ShowFillsTitleLabelAndEditor)
{
    dlg.showDialogBemerkung();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.windowTitle(), "Vorbemerkung");
    EXPECT_EQ(dlg.label->text(), dlg.labelText);
    EXPECT_EQ(dlg.plainTextEdit->toPlainText(), "alt");
    EXPECT_EQ(dlg.windowModality(), Qt::ApplicationModal);
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowContextHelpButtonHint);
}

TEST_F(DialogBemerkungTest, OkStoresTextWithLineBreaks)
{
    dlg.showDialogBemerkung();
    dlg.plainTextEdit->setPlainText("Zeile 1\nZeile 2\n\nZeile 4");
    knopf(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(dlg.bemerkung, "Zeile 1\nZeile 2\n\nZeile 4");
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

/* The remark is saved with the input: a character that the file cannot
** hold never reaches the editor's text, a dash goes in as '-', and the
** user is told in the dialog, below the text, of all the entry left out.
** The notice goes with the dialog: the next showing starts without it. */
int N_GEKUERZT = 0;

TEST_F(DialogBemerkungTest, RemarkTakesOnlyWhatTheFileHoldsAndSaysSoInTheDialog)
{
    // Counts notices about left-out characters that would go to the main window; the test expects
    // none, because the dialog shows its notice itself.
    WIDGETS_TEXT_GEKUERZT = [](const QString &, const WIDGETS_TEXT_MELDUNG &, QWidget *) { N_GEKUERZT++; };
    N_GEKUERZT = 0;
    // The first round ends with Escape and the second with Ok; each round first sets the remark
    // back to "alt", so the check after the loop sees only the Ok round's result.
    for (auto ende : {+[](DialogBemerkung &d) { QTest::keyClick(&d, Qt::Key_Escape); },
                      +[](DialogBemerkung &d) { d.buttonBox->button(QDialogButtonBox::Ok)->click(); }}) {
        dlg.bemerkung = "alt";
        dlg.showDialogBemerkung();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        EXPECT_FALSE(dlg.la_hinweis->isVisible());
        dlg.plainTextEdit->setFocus();
        dlg.plainTextEdit->moveCursor(QTextCursor::End);
        // With the cursor after "alt", typing " 5€ – netto" drops the euro sign and turns the en
        // dash into '-', which leaves "alt 5 - netto" in the editor.
        tippe(dlg.plainTextEdit, QString::fromUtf16(u" 5\u20AC \u2013 netto"));
        EXPECT_EQ(dlg.plainTextEdit->toPlainText(), "alt 5 - netto");
        EXPECT_TRUE(dlg.la_hinweis->isVisible());
        EXPECT_EQ(dlg.la_hinweis->text(),
                  QString::fromUtf16(u"\u201E\u2013\u201C wurde als \u201E-\u201C \u00FCbernommen. Das Zeichen "
                                     u"\u201E\u20AC\u201C kann in der Eingabedatei nicht gespeichert werden und "
                                     u"wurde weggelassen."));
        /* the notice and the text do not cover each other */
        EXPECT_FALSE(dlg.la_hinweis->geometry().intersects(dlg.plainTextEdit->geometry()));
        // The notice must also stay clear of the buttons, not only of the text.
        EXPECT_FALSE(dlg.la_hinweis->geometry().intersects(dlg.buttonBox->geometry()));
        ende(dlg);
        EXPECT_FALSE(dlg.isVisible());
        // Showing again after either ending must start with the notice hidden and its text
        // emptied.
        dlg.showDialogBemerkung();
        EXPECT_FALSE(dlg.la_hinweis->isVisible());
        EXPECT_TRUE(dlg.la_hinweis->text().isEmpty());
        dlg.hide();
    }
    // Only the Ok round stores the typed text; the Escape round kept "alt".
    EXPECT_EQ(dlg.bemerkung, "alt 5 - netto");
    /* nothing went to the main window's status bar */
    EXPECT_EQ(N_GEKUERZT, 0);
}

TEST_F(DialogBemerkungTest, CancelKeepsOldRemarkAndNextShowingStartsFromIt)
{
    // Both the Cancel button and the Escape key must discard the edit, and the next showing must
    // load the stored "alt", not "verworfen".
    for (auto abbruch : {+[](DialogBemerkung &d) { d.buttonBox->button(QDialogButtonBox::Cancel)->click(); },
                         +[](DialogBemerkung &d) { QTest::keyClick(&d, Qt::Key_Escape); }}) {
        dlg.showDialogBemerkung();
        dlg.plainTextEdit->setPlainText("verworfen");
        abbruch(dlg);
        EXPECT_EQ(dlg.bemerkung, "alt");
        EXPECT_FALSE(dlg.isVisible());
        dlg.showDialogBemerkung();
        EXPECT_EQ(dlg.plainTextEdit->toPlainText(), "alt");
        dlg.hide();
    }
}

TEST_F(DialogBemerkungTest, HelpAsksForTopicAndStaysOpen)
{
    // The click must pass the dialog's topic to the viewer, and the dialog must neither close nor
    // change the remark.
    WIDGETS_HELPVIEW = merkeHilfe;
    dlg.showDialogBemerkung();
    knopf(QDialogButtonBox::Help)->click();
    ASSERT_EQ(HILFE_THEMEN.size(), 1u);
    EXPECT_EQ(HILFE_THEMEN[0], "IQBemerkung");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.bemerkung, "alt");

    /* without a help viewer the button does nothing */
    WIDGETS_HELPVIEW = nullptr;
    // With WIDGETS_HELPVIEW cleared, a second click must add no topic.
    knopf(QDialogButtonBox::Help)->click();
    EXPECT_EQ(HILFE_THEMEN.size(), 1u);
}

TEST_F(DialogBemerkungTest, ButtonsArePictured)
{
    dlg.showDialogBemerkung();
    PruefeKnopfleiste(dlg.buttonBox);
}

} // namespace
