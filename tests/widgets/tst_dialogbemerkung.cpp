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

std::vector<std::string> HILFE_THEMEN;

int merkeHilfe(const char *topic)
{
    HILFE_THEMEN.push_back(topic);
    return 0;
}

class DialogBemerkungTest : public WidgetsTest
{
protected:
    void SetUp() override
    {
        WidgetsTest::SetUp();
        HILFE_THEMEN.clear();
        dlg.titel = "Vorbemerkung";
        dlg.labelText = "Der nachstehende Text wird am Anfang des Druckdokumentes ausgegeben";
        dlg.bemerkung = "alt";
    }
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
** hold never reaches the editor's text, and the user is told under the
** dialog's title. */
int N_GEKUERZT = 0;

TEST_F(DialogBemerkungTest, RemarkTakesOnlyWhatTheFileHolds)
{
    WIDGETS_TEXT_GEKUERZT = [](const QString &feld, const QStringList &zeichen, const QString &, int) {
        N_GEKUERZT++;
        EXPECT_EQ(feld, QStringLiteral("Vorbemerkung"));
        EXPECT_EQ(zeichen, QStringList(QString::fromUtf16(u"\u20AC")));
    };
    N_GEKUERZT = 0;
    dlg.showDialogBemerkung();
    dlg.plainTextEdit->setFocus();
    dlg.plainTextEdit->moveCursor(QTextCursor::End);
    tippe(dlg.plainTextEdit, QString::fromUtf16(u" 5\u20AC"));
    EXPECT_EQ(N_GEKUERZT, 1);
    knopf(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(dlg.bemerkung, "alt 5");
}

TEST_F(DialogBemerkungTest, CancelKeepsOldRemarkAndNextShowingStartsFromIt)
{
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
    WIDGETS_HELPVIEW = merkeHilfe;
    dlg.showDialogBemerkung();
    knopf(QDialogButtonBox::Help)->click();
    ASSERT_EQ(HILFE_THEMEN.size(), 1u);
    EXPECT_EQ(HILFE_THEMEN[0], "IQBemerkung");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.bemerkung, "alt");

    /* without a help viewer the button does nothing */
    WIDGETS_HELPVIEW = nullptr;
    knopf(QDialogButtonBox::Help)->click();
    EXPECT_EQ(HILFE_THEMEN.size(), 1u);
}

TEST_F(DialogBemerkungTest, ButtonsArePictured)
{
    dlg.showDialogBemerkung();
    PruefeKnopfleiste(dlg.buttonBox);
}

} // namespace
