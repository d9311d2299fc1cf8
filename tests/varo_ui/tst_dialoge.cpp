/* tst_dialoge.cpp -- busy window, exit dialog and screen-settings dialog:
** centring over the main window, the ways back from the exit dialog, and
** the screen-settings buttons acting on the main window.
*/
#include "varo_ui_test.h"
#include "busy_window.h"
#include "dialogbemerkung.h"
#include "dialogoliparam.h"
#include "exitdialog.h"
#include "knopfleiste_test.h"
#include "optionsdialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <QToolBar>

namespace {

class Dialoge : public VaroUiTest
{
protected:
    // Builds a main window, places it, shows it and waits until it is exposed, so that tests
    // reading positions get the window's real geometry; an exposure failure is recorded but the
    // window is still returned.
    MainWindow *fensterBei(int x, int y, int breite, int hoehe)
    {
        MainWindow *w = baueFenster();
        /* the position is the frame's, the size the client area's */
        w->move(x, y);
        w->resize(breite, hoehe);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        return w;
    }
};

/* ==================== Busy window ==================== */

TEST_F(Dialoge, BusyWindowCentredOverTheMainWindow)
{
    MainWindow *w = fensterBei(100, 50, 1000, 700);
    ASSERT_EQ(w->pos(), QPoint(100, 50));
    ASSERT_EQ(w->size(), QSize(1000, 700));
    BUSY_WINDOW busy;
    busy.showBusyWindow(QStringLiteral(":/busy/busy_oli_print191x91.png"));
    EXPECT_EQ(busy.size(), QSize(191, 91));
    // Centring adds half the size difference to the window's position, truncated: 100 + (1000 -
    // 191) / 2 = 100 + 404 = 504 and 50 + (700 - 91) / 2 = 50 + 304 = 354.
    EXPECT_EQ(busy.pos(), QPoint(504, 354));
    EXPECT_EQ(busy.windowType(), Qt::SplashScreen);
    EXPECT_FALSE(busy.label_pixmap->pixmap(Qt::ReturnByValue).isNull());
}

TEST_F(Dialoge, BusyWindowLargerThanTheMainWindowLiesLeftAndAbove)
{
    MainWindow *w = fensterBei(100, 50, 600, 400);
    ASSERT_EQ(w->size(), QSize(600, 400));
    BUSY_WINDOW busy;
    // The busy window is made bigger than the main window so the size difference turns negative.
    busy.resize(801, 501);
    busy.showBusyWindow(QStringLiteral(":/busy/busy_oli_view191x91.png"));
    // Vertically (400 - 501) / 2 is -50, and 50 - 50 is 0, so both offsets cancel the main
    // window's own position.
    ASSERT_EQ(busy.size(), QSize(801, 501));
    /* (600 - 801) / 2 is -100: the division truncates towards zero */
    EXPECT_EQ(busy.pos(), QPoint(0, 0));
}

TEST_F(Dialoge, BusyWindowWithoutPictureStaysEmpty)
{
    // A shown main window is needed even though its position is not checked, because the busy
    // window is placed over it.
    fensterBei(0, 0, 1052, 797);
    BUSY_WINDOW busy;
    busy.showBusyWindow(QStringLiteral(":/busy/gibt_es_nicht.png"));
    EXPECT_TRUE(busy.isVisible());
    EXPECT_TRUE(busy.label_pixmap->pixmap(Qt::ReturnByValue).isNull());
    // With no pixmap on the label, nothing widens the busy window to the picture's 191 pixels.
    EXPECT_LT(busy.width(), 191);
}

/* ==================== Exit dialog ==================== */

TEST_F(Dialoge, ExitDialogCentredAndMainWindowDisabled)
{
    MainWindow *w = fensterBei(0, 0, 1052, 797);
    ExitDialog *d = w->exitDialog;
    d->starten();
    EXPECT_TRUE(d->isVisible());
    // While the exit dialog is up, the main window itself is disabled, on top of the dialog being
    // application modal.
    EXPECT_FALSE(w->isEnabled());
    EXPECT_EQ(d->size(), QSize(246, 153));
    // (1052 - 246) / 2 = 403 and (797 - 153) / 2 = 322; the main window sits at 0, 0.
    EXPECT_EQ(d->pos(), QPoint(403, 322));
    EXPECT_EQ(d->windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(d->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(d->windowType(), Qt::Tool);
    // The dialog is rejected so that the test ends with it closed.
    d->reject();
}

TEST_F(Dialoge, ExitDialogButtons)
{
    // Only texts, tips, sizes and icons are read here, so the window is not shown.
    MainWindow *w = baueFenster();
    ExitDialog *d = w->exitDialog;
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Beenden"));
    struct Knopf { QPushButton *pb; const char *text; const char *tipp; int breite; bool bild; };
    const Knopf KNOEPFE[] = {
        {d->pb_abbrechen, "Programm fortsetzen", "abbrechen", 151, false},
        {d->pb_ende_ohne_speichern, "Beenden OHNE Speichern", "Ende OHNE Speichern!", 181, true},
        {d->pb_ende_mit_speichern, "Beenden MIT Speichern", "Ende mit Speichern", 181, true},
    };
    for (const Knopf &k : KNOEPFE) {
        SCOPED_TRACE(k.text);
        EXPECT_EQ(k.pb->text(), QString::fromLatin1(k.text));
        EXPECT_EQ(k.pb->toolTip(), QString::fromLatin1(k.tipp));
        // All three buttons share a minimum height of 41; only the width differs.
        EXPECT_EQ(k.pb->minimumSize(), QSize(k.breite, 41));
        // Only the two buttons that end the program carry an icon.
        EXPECT_EQ(!k.pb->icon().isNull(), k.bild);
    }
    EXPECT_TRUE(d->pb_ende_mit_speichern->isDefault());
}

/* Every way back to the window enables it again; Escape used to leave the
** user locked out behind a closed dialog. */
TEST_F(Dialoge, EveryWayBackEnablesTheMainWindow)
{
    // One shown window serves all three cases in turn, so each case must leave it enabled for the
    // next to start from the same state.
    MainWindow *w = fensterBei(0, 0, 1052, 797);
    struct Fall { const char *name; std::function<void(ExitDialog *)> zurueck; };
    const Fall FAELLE[] = {
        {"Programm fortsetzen", [](ExitDialog *d) { QTest::mouseClick(d->pb_abbrechen, Qt::LeftButton); }},
        {"Escape", [](ExitDialog *d) { QTest::keyClick(d, Qt::Key_Escape); }},
        {"window closed", [](ExitDialog *d) { d->close(); }},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        // The save action stands for unsaved data; it is checked again afterwards to prove that
        // leaving the dialog neither saves nor discards.
        w->actionDaten_sichern->setEnabled(true);
        w->exitDialog->starten();
        // The dialog must be exposed before mouse and key events can reach it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w->exitDialog));
        ASSERT_FALSE(w->isEnabled());
        f.zurueck(w->exitDialog);
        EXPECT_FALSE(w->exitDialog->isVisible());
        EXPECT_TRUE(w->isEnabled());
        /* the unsaved state is left alone */
        EXPECT_TRUE(w->actionDaten_sichern->isEnabled());
    }
}

/* ==================== Screen-settings dialog ==================== */

TEST_F(Dialoge, ScreenSettingsButtonsShowOnlyTheirPictures)
{
    MainWindow *w = baueFenster();
    OptionsDialog *d = w->optionsDialog;
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Bildschirmeinstellungen"));
    EXPECT_EQ(d->windowModality(), Qt::ApplicationModal);
    EXPECT_FALSE(d->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    PruefeKnopfleiste(d->buttonBox);
    d->show_options();
    EXPECT_TRUE(d->isVisible());
    // Of the two group boxes, the font group stays hidden and the picture group is shown.
    EXPECT_FALSE(d->gb_schriftart->isVisible());
    EXPECT_TRUE(d->groupBox->isVisible());
    d->hide();
}

TEST_F(Dialoge, ScreenSettingsActOnTheMainWindow)
{
    MainWindow *w = baueFenster();
    OptionsDialog *d = w->optionsDialog;
    d->show_options();
    QTest::mouseClick(d->pb_schrift_gross, Qt::LeftButton);
    // The large font size gives 12 points, and the style-sheet property follows it.
    EXPECT_EQ(w->font().pointSize(), 12);
    EXPECT_EQ(w->property("schriftgroesse").toString(), QStringLiteral("gross"));
    QTest::mouseClick(d->pb_tool_rechts, Qt::LeftButton);
    EXPECT_EQ(w->toolBarArea(w->toolBar), Qt::RightToolBarArea);
    /* Cancel undoes nothing */
    d->buttonBox->button(QDialogButtonBox::Cancel)->click();
    // Cancel only hides the dialog; the font and toolbar changes made by the buttons stay.
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(w->font().pointSize(), 12);
    EXPECT_EQ(w->toolBarArea(w->toolBar), Qt::RightToolBarArea);

    d->show_options();
    QTest::mouseClick(d->pb_schrift_klein, Qt::LeftButton);
    QTest::mouseClick(d->pb_tools_oben, Qt::LeftButton);
    d->buttonBox->button(QDialogButtonBox::Ok)->click();
    EXPECT_FALSE(d->isVisible());
    // The small size is 8 points and the toolbar is back on top after OK.
    EXPECT_EQ(w->font().pointSize(), 8);
    EXPECT_EQ(w->property("schriftgroesse").toString(), QStringLiteral("klein"));
    EXPECT_EQ(w->toolBarArea(w->toolBar), Qt::TopToolBarArea);
}

TEST_F(Dialoge, ScreenSettingsConnectOnceHoweverOftenOpened)
{
    MainWindow *w = baueFenster();
    OptionsDialog *d = w->optionsDialog;
    // Opening and hiding the dialog three times would, if each opening made its connections again,
    // make one click open the font dialog several times.
    for (int i = 0; i < 3; i++) {
        d->show_options();
        d->hide();
    }
    d->show_options();
    // Each modal dialog that appears is rejected at once; exactly one must appear for the click.
    ModalAntwort antwort([](QWidget *fd) { static_cast<QDialog *>(fd)->reject(); });
    QTest::mouseClick(d->pb_bildschirmfont, Qt::LeftButton);
    EXPECT_EQ(antwort.anzahl(), 1);
    d->hide();
}

/* Each window owns its dialog: a second main window in the same process is
** wired to its own dialog, not left without connections. */
TEST_F(Dialoge, SecondMainWindowGetsConnectedToo)
{
    MainWindow *w1 = baueFenster();
    w1->optionsDialog->show_options();
    QTest::mouseClick(w1->optionsDialog->pb_schrift_gross, Qt::LeftButton);
    w1->optionsDialog->hide();
    EXPECT_EQ(w1->font().pointSize(), 12);

    // A second window built directly, not through the fixture, so the test owns it.
    std::unique_ptr<MainWindow> w2(new MainWindow());
    // The global main-window pointer is pointed at the second window while it is used, and set
    // back to the first before the second is destroyed at the end of the scope.
    mainWin = w2.get();
    w2->optionsDialog->show_options();
    QTest::mouseClick(w2->optionsDialog->pb_tool_rechts, Qt::LeftButton);
    w2->optionsDialog->hide();
    EXPECT_EQ(w2->toolBarArea(w2->toolBar), Qt::RightToolBarArea);
    mainWin = w1;
}

/* ==================== Focus on opening ==================== */

/* The dialogs are built once and shown again: each showing starts on the
** dialog's first control, never on its OK, where Space would confirm
** unseen; also after OK had the focus when the dialog was last closed. */
TEST_F(Dialoge, EveryDialogOpensOnItsFirstControl)
{
    MainWindow *w = fensterBei(100, 50, 1000, 700);
    // The main window must be active first, so that each dialog opens and becomes active over it.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    DialogOliParam *o = w->dialogOliParam;
    struct Fall {
        const char *name;
        QDialog *dlg;
        QDialogButtonBox *box;
        std::function<void()> oeffnen;
        QWidget *erste;
    };
    const Fall FAELLE[] = {
        {"screen settings", w->optionsDialog, w->optionsDialog->buttonBox,
         [w]() { w->optionsDialog->show_options(); }, w->optionsDialog->pb_tools_oben},
        {"print-list settings", o, o->buttonBox, [o]() { o->showOliParam(); }, o->pb_alles},
        {"remark", o->dialogBemerkung, o->dialogBemerkung->buttonBox,
         [o]() { o->dialogBemerkung->showDialogBemerkung(); }, o->dialogBemerkung->plainTextEdit},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        // Each dialog is opened twice: the second opening follows a close made with OK holding the
        // focus.
        for (int mal = 1; mal <= 2; mal++) {
            SCOPED_TRACE(mal);
            f.oeffnen();
            ASSERT_TRUE(f.dlg->isVisible());
            ASSERT_TRUE(QTest::qWaitForWindowActive(f.dlg));
            EXPECT_EQ(QApplication::focusWidget(), f.erste);
            /* closed by Space on OK, which keeps the focus into the next
            ** showing (the remark's editor takes Tab as a character) */
            QPushButton *ok = f.box->button(QDialogButtonBox::Ok);
            // Tab focus reason is used, as a keyboard user would reach OK.
            ok->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), ok);
            QTest::keyClick(ok, Qt::Key_Space);
            EXPECT_FALSE(f.dlg->isVisible());
            // Between openings the main window is made active again so the next dialog opens from
            // the same state.
            w->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        }
    }
}

TEST_F(Dialoge, HelpTopicsOfTheDialogs)
{
    MainWindow *w = baueFenster();
    // The help button reports its topic on standard error, which is captured to compare the exact
    // line.
    testing::internal::CaptureStderr();
    QTest::mouseClick(w->optionsDialog->buttonBox->button(QDialogButtonBox::Help), Qt::LeftButton);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Helpview: options\n");
}

} // namespace
