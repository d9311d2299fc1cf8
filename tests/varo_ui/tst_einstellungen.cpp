/* tst_einstellungen.cpp -- window and font settings: the two ini files, the
** font sizes and toolbar places with their style-sheet properties, and the
** font pass over all widgets.
*/
#include "varo_ui_test.h"
#include "optionsdialog.h"

#include <QFontDialog>
#include <QSettings>
#include <QSplitter>
#include <QTest>
#include <QToolBar>

namespace {

class Einstellungen : public VaroUiTest
{
protected:
    static QString eigenschaft(QWidget *w, const char *name) { return w->property(name).toString(); }
};

TEST_F(Einstellungen, WithoutFontsFileArialMittelOben)
{
    ASSERT_FALSE(DateiExistiert(INIFILENAME_FONTS));
    MainWindow *w = baueFenster();
    EXPECT_EQ(w->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(w->font().pointSize(), 10);
    EXPECT_EQ(w->tabWidget->font().family(), QStringLiteral("Arial"));
    for (QWidget *x : {(QWidget *)w, (QWidget *)w->tabWidget}) {
        EXPECT_EQ(eigenschaft(x, "schriftgroesse"), QStringLiteral("mittel"));
        EXPECT_EQ(eigenschaft(x, "toolbar"), QStringLiteral("oben"));
    }
    EXPECT_EQ(w->toolBarArea(w->toolBar), Qt::TopToolBarArea);
    /* Building the window writes no settings. */
    EXPECT_FALSE(DateiExistiert(INIFILENAME_FONTS));
    EXPECT_FALSE(DateiExistiert(INIFILENAME));
}

TEST_F(Einstellungen, FontSizesSetThePropertyOnWindowAndPages)
{
    MainWindow *w = baueFenster();
    struct Fall { const char *name; void (MainWindow::*slot)(); int punkte; const char *groesse; };
    const Fall FAELLE[] = {
        {"klein", &MainWindow::set_application_font_klein, 8, "klein"},
        {"gross", &MainWindow::set_application_font_gross, 12, "gross"},
        {"mittel", &MainWindow::set_application_font_mittel, 10, "mittel"},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        (w->*f.slot)();
        EXPECT_EQ(w->font().pointSize(), f.punkte);
        EXPECT_EQ(w->font().family(), QStringLiteral("Arial"));
        EXPECT_EQ(w->dsb_hoehe->font().pointSize(), f.punkte);
        EXPECT_EQ(eigenschaft(w, "schriftgroesse"), QString::fromLatin1(f.groesse));
        EXPECT_EQ(eigenschaft(w->tabWidget, "schriftgroesse"), QString::fromLatin1(f.groesse));
    }
}

TEST_F(Einstellungen, DefaultFontKeepsTheSize)
{
    MainWindow *w = baueFenster();
    w->set_application_font_gross();
    w->updateAllWidgets(QFont(QStringLiteral("Courier New"), 12));
    ASSERT_EQ(w->font().family(), QStringLiteral("Courier New"));
    w->set_application_default_font();
    EXPECT_EQ(w->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(w->font().pointSize(), 12);
    EXPECT_EQ(w->tb_erlaeuterung->font().family(), QStringLiteral("Arial"));
}

TEST_F(Einstellungen, CancelledFontDialogChangesNothing)
{
    MainWindow *w = baueFenster();
    w->set_application_font_klein();
    ModalAntwort antwort([](QWidget *d) { static_cast<QDialog *>(d)->reject(); });
    w->set_application_font();
    EXPECT_EQ(antwort.anzahl(), 1);
    EXPECT_EQ(w->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(w->font().pointSize(), 8);
}

TEST_F(Einstellungen, ToolbarTopAndRight)
{
    MainWindow *w = baueFenster();
    w->toolbarRechts();
    EXPECT_EQ(w->toolBarArea(w->toolBar), Qt::RightToolBarArea);
    EXPECT_EQ(eigenschaft(w, "toolbar"), QStringLiteral("rechts"));
    EXPECT_EQ(eigenschaft(w->tabWidget, "toolbar"), QStringLiteral("rechts"));
    w->toolbarOben();
    EXPECT_EQ(w->toolBarArea(w->toolBar), Qt::TopToolBarArea);
    EXPECT_EQ(eigenschaft(w, "toolbar"), QStringLiteral("oben"));
    EXPECT_EQ(eigenschaft(w->tabWidget, "toolbar"), QStringLiteral("oben"));
}

TEST_F(Einstellungen, FontsAndToolbarRoundTripThroughTheFontsFile)
{
    {
        MainWindow *w = baueFenster();
        w->set_application_font_gross();
        w->toolbarRechts();
        w->saveSettings_fonts_colors();
    }
    const std::string text = DateiLesen(INIFILENAME_FONTS);
    EXPECT_NE(text.find("schriftgroesse=gross"), std::string::npos) << text;
    EXPECT_NE(text.find("toolbar=rechts"), std::string::npos) << text;
    EXPECT_NE(text.find("Font=@Variant("), std::string::npos) << text;

    MainWindow *w = baueFenster();
    EXPECT_EQ(w->font().pointSize(), 12);
    EXPECT_EQ(w->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(w->tabWidget->font().pointSize(), 12);
    EXPECT_EQ(eigenschaft(w, "schriftgroesse"), QStringLiteral("gross"));
    EXPECT_EQ(eigenschaft(w->tabWidget, "schriftgroesse"), QStringLiteral("gross"));
    EXPECT_EQ(eigenschaft(w, "toolbar"), QStringLiteral("rechts"));
    EXPECT_EQ(eigenschaft(w->tabWidget, "toolbar"), QStringLiteral("rechts"));
    EXPECT_EQ(w->toolBarArea(w->toolBar), Qt::RightToolBarArea);
}

TEST_F(Einstellungen, WindowSettingsRoundTripThroughThePositionFile)
{
    QList<int> groessen;
    QByteArray geometrie;
    {
        MainWindow *w = baueFenster();
        w->resize(900, 600);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        w->tabWidget->setCurrentWidget(w->tab_belastung);
        w->tab_system_tab->setCurrentWidget(w->tab_system_tab_schichten);
        w->splitter_2->setSizes({0, 700, 200});
        groessen = w->splitter_2->sizes();
        geometrie = w->saveGeometry();
        w->saveSettings();
    }
    QSettings s(QString::fromLocal8Bit(INIFILENAME), QSettings::IniFormat);
    EXPECT_EQ(s.value(QStringLiteral("currentTabIndex")).toInt(), 2);
    EXPECT_EQ(s.value(QStringLiteral("currentTabIndexSystem")).toInt(), 0);
    for (const char *k : {"mainwindowGeometry", "splitter", "splitter_2", "splitter_vert_links"})
        EXPECT_TRUE(s.contains(QString::fromLatin1(k))) << k;

    MainWindow *w = baueFenster();
    w->loadSettingsWindow();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(w->tabWidget->currentWidget(), w->tab_belastung);
    EXPECT_EQ(w->tab_system_tab->currentWidget(), w->tab_system_tab_schichten);
    EXPECT_EQ(w->size(), QSize(900, 600));
    EXPECT_EQ(w->splitter_2->sizes(), groessen);
}

TEST_F(Einstellungen, SplitterWithoutKeyKeepsItsSizes)
{
    {
        MainWindow *w = baueFenster();
        w->saveSettings();
    }
    MainWindow *w = baueFenster();
    QSplitter *neu = new QSplitter(w->tab_allgemein);
    neu->setObjectName(QStringLiteral("splitter_neu"));
    neu->addWidget(new QWidget());
    neu->addWidget(new QWidget());
    neu->resize(400, 100);
    w->tab_allgemein->layout()->addWidget(neu);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    neu->setSizes({123, 200});
    const QList<int> vorher = neu->sizes();
    w->loadSettingsWindow();
    EXPECT_EQ(neu->sizes(), vorher);
}

TEST_F(Einstellungen, MissingPageKeysGiveTheFirstPages)
{
    {
        QSettings s(QString::fromLocal8Bit(INIFILENAME), QSettings::IniFormat);
        s.setValue(QStringLiteral("andererSchluessel"), 1);
    }
    MainWindow *w = baueFenster();
    w->tabWidget->setCurrentIndex(3);
    w->loadSettingsWindow();
    EXPECT_EQ(w->tabWidget->currentIndex(), 0);
    EXPECT_EQ(w->tab_system_tab->currentIndex(), 0);
}

TEST_F(Einstellungen, FontButtonsOfTheScreenSettingsKeepTheirFonts)
{
    MainWindow *w = baueFenster();
    OptionsDialog *d = w->optionsDialog;
    w->set_application_font_gross();
    w->set_application_font_klein();
    EXPECT_EQ(d->pb_schrift_klein->font().pointSize(), 8);
    EXPECT_EQ(d->pb_schrift_mittel->font().pointSize(), 10);
    EXPECT_EQ(d->pb_schrift_gross->font().pointSize(), 12);
    EXPECT_EQ(d->pb_font_default->font().pointSize(), 10);
    /* the other buttons follow the window */
    EXPECT_EQ(d->pb_tools_oben->font().pointSize(), 8);
    EXPECT_EQ(d->pb_bildschirmfont->font().pointSize(), 8);
}

} // namespace
