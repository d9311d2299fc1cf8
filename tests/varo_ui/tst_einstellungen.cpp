/* tst_einstellungen.cpp -- window and font settings: the two ini files, the
** font sizes and toolbar places with their style-sheet properties, and the
** font pass over all widgets.
*/
#include "fenster_test.h"
#include "optionsdialog.h"
#include "varo_einstellungen.h"
#include "datei_ersetzen.h"

#include <QDir>
#include <QFontDialog>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <sys/xattr.h>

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

/* ==================== The settings files and other users ==================== */

constexpr uid_t KOLLEGE = 4242;   /* a colleague, no name needed */
constexpr gid_t GRUPPE = 4343;    /* a group of colleagues */

/* Identity, owner, mode and bytes of a name (a link: where it points), the
** name itself not followed. */
struct Stand {
    bool bDa = false;
    ino_t ino = 0;
    uid_t uid = 0;
    gid_t gid = 0;
    mode_t modus = 0;
    std::string inhalt;
    bool operator==(const Stand &s) const
    {
        return bDa == s.bDa && ino == s.ino && uid == s.uid && gid == s.gid && modus == s.modus
               && inhalt == s.inhalt;
    }
};

Stand stand(const std::string &pfad)
{
    Stand s;
    struct stat st;
    if (lstat(pfad.c_str(), &st) != 0)
        return s;
    s = {true, st.st_ino, st.st_uid, st.st_gid, st.st_mode, std::string()};
    if (S_ISLNK(st.st_mode))
        s.inhalt = std::filesystem::read_symlink(pfad).string();
    else
        s.inhalt = DateiLesen(pfad);
    return s;
}

void PrintTo(const Stand &s, std::ostream *os)
{
    if (!s.bDa) {
        *os << "missing";
        return;
    }
    *os << "ino " << s.ino << " uid " << s.uid << " gid " << s.gid << " mode 0" << std::oct << s.modus << std::dec
        << " \"" << s.inhalt << '"';
}

/* The two settings files, each with the slot that saves it. */
struct Einstellungsdatei {
    const char *name;
    char *zName;                      /* INIFILENAME or INIFILENAME_FONTS */
    void (MainWindow::*speichern)();
};
const Einstellungsdatei DATEIEN[] = {
    {"window settings", INIFILENAME, &MainWindow::saveSettings},
    {"font settings", INIFILENAME_FONTS, &MainWindow::saveSettings_fonts_colors},
};

/* A settings file a save must not write: a colleague's link to a file the
** colleague could not write himself, his dangling link into a folder only
** the runner may write, the runner's own write-protected file, a
** colleague's file in a sticky folder, a file the runner may write but not
** read (its lines would be lost). Nothing of them changes, nothing is made
** beside them, and the status bar gives the file and the reason. */
TEST_F(Einstellungen, SettingsFileThatMayNotBeWrittenStaysAsItIs)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to give files to other users";
    ASSERT_EQ(chmod(ordner.pfad().c_str(), 0755), 0);
    const std::string geheim = ordner.datei("geheim");
    std::filesystem::create_directory(geheim);
    ASSERT_EQ(chmod(geheim.c_str(), 0700), 0);
    const std::string pos = ordner.datei("pos");
    struct Fall {
        const char *name;
        bool bNobody;
        mode_t modusOrdner;                          /* of pos/, owned by root */
        std::function<void(const std::string &datei)> anlegen;
        QString grund;
    };
    const std::string alt = "[General]\nandererSchluessel=1\n";
    auto datei = [&](const std::string &pfad, uid_t uid, mode_t modus) {
        ASSERT_TRUE(DateiSchreiben(pfad, alt));
        ASSERT_EQ(chown(pfad.c_str(), uid, uid), 0);
        ASSERT_EQ(chmod(pfad.c_str(), modus), 0);
    };
    auto link = [](const std::string &ziel, const std::string &name) {
        ASSERT_EQ(symlink(ziel.c_str(), name.c_str()), 0);
        ASSERT_EQ(lchown(name.c_str(), KOLLEGE, KOLLEGE), 0);
    };
    const QString fremd = QStringLiteral("symbolic link of another user, not followed");
    const QString verweigert = QString::fromLocal8Bit(std::strerror(EACCES));
    const Fall FAELLE[] = {
        {"a colleague's link to root's file", false, 0755,
         [&](const std::string &d) {
             datei(geheim + "/root.ini", 0, 0600);
             link(geheim + "/root.ini", d);
         },
         fremd},
        {"a colleague's dangling link into root's folder", false, 0755,
         [&](const std::string &d) { link(geheim + "/neu.ini", d); }, fremd},
        {"his own write-protected file", true, 0777, [&](const std::string &d) { datei(d, NOBODY, 0444); },
         verweigert},
        {"a colleague's file in a sticky folder", true, 01777, [&](const std::string &d) { datei(d, KOLLEGE, 0666); },
         QString::fromLocal8Bit(std::strerror(EPERM))},
        {"his own file he may not read", true, 0777, [&](const std::string &d) { datei(d, NOBODY, 0200); },
         verweigert},
    };
    for (const Einstellungsdatei &e : DATEIEN) {
        for (const Fall &f : FAELLE) {
            SCOPED_TRACE(std::string(e.name) + ": " + f.name);
            std::filesystem::remove_all(pos);
            std::filesystem::remove(geheim + "/root.ini");
            std::filesystem::create_directory(pos);
            ASSERT_EQ(chmod(pos.c_str(), f.modusOrdner), 0);
            const std::string d = pos + "/einstellungen.ini";
            std::snprintf(e.zName, VARO_DATEINAME_LEN, "%s", d.c_str());
            f.anlegen(d);
            if (HasFatalFailure())
                return;
            std::vector<std::pair<std::string, Stand>> vorher;
            for (const std::string &o : {pos, geheim})
                for (const auto &x : std::filesystem::directory_iterator(o))
                    vorher.emplace_back(x.path().string(), stand(x.path().string()));

            MainWindow *w = baueFenster();
            w->statusBar()->clearMessage();
            {
                std::unique_ptr<AlsNobody> nobody(f.bNobody ? new AlsNobody() : nullptr);
                (w->*e.speichern)();
            }
            EXPECT_EQ(w->statusBar()->currentMessage(),
                      QStringLiteral("Die Einstellungsdatei ") + QDir::toNativeSeparators(QString::fromStdString(d))
                          + QStringLiteral(" wurde nicht geschrieben: ") + f.grund + QStringLiteral("."));
            for (const auto &[pfad, s] : vorher)
                EXPECT_EQ(stand(pfad), s) << pfad;
            size_t n = 0;
            for (const std::string &o : {pos, geheim})
                n += (size_t)std::distance(std::filesystem::directory_iterator(o), std::filesystem::directory_iterator());
            EXPECT_EQ(n, vorher.size()) << "a file was made";
        }
    }
    std::filesystem::remove_all(pos);
}

/* A settings file that is replaced keeps what protected it and what the
** window does not know: the link stays a link to the same file, the file
** keeps mode, group and extended attributes, and keys of others stay. A
** second save that changes nothing does not write the file again. */
TEST_F(Einstellungen, ReplacedSettingsFileKeepsModeGroupLinkAndForeignKeys)
{
    const bool bRoot = geteuid() == 0;
    for (const Einstellungsdatei &e : DATEIEN) {
        SCOPED_TRACE(e.name);
        const std::string ziel = ordner.datei(std::string("ziel_") + (e.zName == INIFILENAME ? "fenster" : "schrift"));
        const std::string name = ordner.datei(std::string("link_") + (e.zName == INIFILENAME ? "fenster" : "schrift"));
        ASSERT_TRUE(DateiSchreiben(ziel, "[General]\nandererSchluessel=1\n\n[Fremd]\nwert=2\n"));
        ASSERT_EQ(chmod(ziel.c_str(), 0640), 0);
        if (bRoot) {
            ASSERT_EQ(chown(ziel.c_str(), 0, GRUPPE), 0);
        }
        const bool bAttribut = setxattr(ziel.c_str(), "user.varo_test", "A", 1, 0) == 0;
        ASSERT_EQ(symlink(ziel.c_str(), name.c_str()), 0);
        std::snprintf(e.zName, VARO_DATEINAME_LEN, "%s", name.c_str());
        struct stat vorher;
        ASSERT_EQ(stat(ziel.c_str(), &vorher), 0);

        MainWindow *w = baueFenster();
        w->set_application_font_gross();
        w->tabWidget->setCurrentIndex(2);
        (w->*e.speichern)();
        EXPECT_TRUE(std::filesystem::is_symlink(name));
        EXPECT_EQ(std::filesystem::read_symlink(name).string(), ziel);
        const std::string text = DateiLesen(ziel);
        EXPECT_NE(text.find(e.zName == INIFILENAME ? "currentTabIndex=2" : "schriftgroesse=gross"), std::string::npos)
            << text;
        EXPECT_NE(text.find("andererSchluessel=1"), std::string::npos) << text;
        EXPECT_NE(text.find("[Fremd]\nwert=2"), std::string::npos) << text;
        struct stat nachher;
        ASSERT_EQ(stat(ziel.c_str(), &nachher), 0);
        EXPECT_EQ(nachher.st_mode & 07777, 0640u);
        EXPECT_EQ(nachher.st_gid, vorher.st_gid);
        if (bAttribut) {
            char a[2] = {0, 0};
            EXPECT_EQ(getxattr(ziel.c_str(), "user.varo_test", a, 1), 1);
            EXPECT_EQ(a[0], 'A');
        }
        EXPECT_EQ(w->statusBar()->currentMessage(), QString());

        /* Nothing changed: the file is not written again. */
        (w->*e.speichern)();
        struct stat wieder;
        ASSERT_EQ(stat(ziel.c_str(), &wieder), 0);
        EXPECT_EQ(wieder.st_ino, nachher.st_ino);
        EXPECT_EQ(DateiLesen(ziel), text);
    }
}

/* A lock file that a crashed run of another user left beside a settings
** file is neither taken over, nor removed, nor waited on: the file is
** replaced without it. */
TEST_F(Einstellungen, LeftOverLockFileBesideASettingsFileIsLeftAlone)
{
    for (const Einstellungsdatei &e : DATEIEN) {
        SCOPED_TRACE(e.name);
        const std::string d = ordner.datei(std::string("sperre_") + (e.zName == INIFILENAME ? "fenster" : "schrift"));
        std::snprintf(e.zName, VARO_DATEINAME_LEN, "%s", d.c_str());
        /* pid, program and host of a run long gone, written long ago */
        const std::string sperre = d + ".lock";
        ASSERT_TRUE(DateiSchreiben(sperre, "999999\nvaro\nanderer-rechner\n"));
        const struct timespec alt[2] = {{1000000000, 0}, {1000000000, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, sperre.c_str(), alt, 0), 0);
        if (geteuid() == 0) {
            ASSERT_EQ(chown(sperre.c_str(), KOLLEGE, KOLLEGE), 0);
        }
        const Stand vorher = stand(sperre);

        MainWindow *w = baueFenster();
        w->set_application_font_klein();
        (w->*e.speichern)();
        EXPECT_NE(DateiLesen(d).find("[General]"), std::string::npos);
        EXPECT_EQ(stand(sperre), vorher);
        struct stat st;
        ASSERT_EQ(stat(sperre.c_str(), &st), 0);
        EXPECT_EQ(st.st_mtim.tv_sec, alt[1].tv_sec);
    }
}

/* A settings file that is there but cannot be read is told, and the window
** starts as without one. */
TEST_F(Einstellungen, SettingsFileThatCannotBeReadIsToldAndLeftOut)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    ASSERT_EQ(chmod(ordner.pfad().c_str(), 0777), 0);
    const QString verweigert = QString::fromLocal8Bit(std::strerror(EACCES));
    for (const Einstellungsdatei &e : DATEIEN) {
        SCOPED_TRACE(e.name);
        const std::string d = ordner.datei(std::string("geheim_") + (e.zName == INIFILENAME ? "fenster" : "schrift"));
        ASSERT_TRUE(DateiSchreiben(d, "[General]\ncurrentTabIndex=2\nschriftgroesse=gross\ntoolbar=rechts\n"));
        ASSERT_EQ(chown(d.c_str(), KOLLEGE, KOLLEGE), 0);
        ASSERT_EQ(chmod(d.c_str(), 0600), 0);
        std::snprintf(e.zName, VARO_DATEINAME_LEN, "%s", d.c_str());
        MainWindow *w = nullptr;
        {
            AlsNobody nobody;
            ASSERT_TRUE(nobody.ok());
            w = baueFenster();
            w->loadSettingsWindow();
        }
        EXPECT_EQ(w->statusBar()->currentMessage(),
                  QStringLiteral("Die Einstellungsdatei ") + QDir::toNativeSeparators(QString::fromStdString(d))
                      + QStringLiteral(" wurde nicht gelesen: ") + verweigert + QStringLiteral("."));
        EXPECT_EQ(w->tabWidget->currentIndex(), 0);
        EXPECT_EQ(eigenschaft(w, "schriftgroesse"), QStringLiteral("mittel"));
        EXPECT_EQ(eigenschaft(w, "toolbar"), QStringLiteral("oben"));
        EXPECT_EQ(w->font().family(), QStringLiteral("Arial"));
        e.zName[0] = '\0';
    }
}

/* The entries of the root folder of the file system. */
std::set<std::string> wurzel()
{
    std::set<std::string> namen;
    std::error_code ec;
    for (const auto &e : std::filesystem::directory_iterator("/", ec))
        namen.insert(e.path().filename().string());
    return namen;
}

/* The folder that holds the settings class's file: the copy is given to it
** through the private folder's descriptor, which the system resolves. */
std::string kopieOrdner(const QSettings *s)
{
    std::error_code ec;
    const std::filesystem::path p(s->fileName().toStdString());
    return std::filesystem::canonical(p.parent_path(), ec).string();
}

/* Puts $TMPDIR back as it was when the test ends, also after a failed
** assertion. */
struct TmpdirZurueck {
    const char *zAlt = getenv("TMPDIR");
    const std::string alt = zAlt ? zAlt : "";
    ~TmpdirZurueck()
    {
        if (zAlt)
            setenv("TMPDIR", alt.c_str(), 1);
        else
            unsetenv("TMPDIR");
    }
};

/* The settings need a private copy in a temporary folder. Where $TMPDIR is
** missing, no folder, or a folder that another user could swap the private
** folder in (one that others may write and that is not sticky, one of
** another user), the fallback folder takes it and the settings work as
** ever; a sticky folder that all may write, as /tmp, is used. Nothing is
** ever made at the root of the file system (an empty temporary path would
** put it there) or in a folder passed over. Where no temporary folder takes
** it, the status bar names the temporary folders and their reasons, not the
** settings file, which stays as it was. */
TEST_F(Einstellungen, UnusableTemporaryFolderIsNamedAndTheFallbackTakesTheCopy)
{
    const TmpdirZurueck tmpdirZurueck;
    const std::string fehlt = ordner.datei("fehlt"), datei = ordner.datei("keinordner");
    const std::string ersatz = ordner.datei("ersatz"), offen = ordner.datei("offen"), gruppe = ordner.datei("gruppe");
    const std::string klebrig = ordner.datei("klebrig"), fremd = ordner.datei("fremd");
    const bool bRoot = geteuid() == 0;
    for (const auto &[o, modus] : std::vector<std::pair<std::string, mode_t>>{
             {ersatz, 0755}, {offen, 0777}, {gruppe, 0775}, {klebrig, 01777}, {fremd, 0755}}) {
        std::filesystem::create_directories(o);
        ASSERT_EQ(chmod(o.c_str(), modus), 0);
    }
    if (bRoot) {
        ASSERT_EQ(chown(fremd.c_str(), KOLLEGE, KOLLEGE), 0);
    }
    ASSERT_TRUE(DateiSchreiben(datei, "x"));
    const std::string ersatzFehlt = ordner.datei("ersatz_fehlt");
    struct Fall {
        const char *name;
        std::string tmpdir;
        std::string ersatz;
        QString grund;      /* the status bar's reason; empty: the settings work */
        std::string ort;    /* where the copy goes when they work */
        bool bNurRoot;
    };
    const QString n = QString::fromLocal8Bit(std::strerror(ENOENT)), nd = QString::fromLocal8Bit(std::strerror(ENOTDIR));
    const QString einer = QStringLiteral("der tempor\u00E4re Ordner nimmt die Arbeitskopie nicht auf: ");
    const QString schreibbar = QStringLiteral(" (andere Benutzer d\u00FCrfen darin schreiben, und er hat kein Sticky-Bit)");
    const Fall FAELLE[] = {
        {"TMPDIR missing, fallback usable", fehlt, ersatz, QString(), ersatz, false},
        {"TMPDIR no folder, fallback usable", datei, ersatz, QString(), ersatz, false},
        {"TMPDIR missing, fallback missing", fehlt, ersatzFehlt,
         QStringLiteral("keiner der tempor\u00E4ren Ordner nimmt die Arbeitskopie auf: ") + QString::fromStdString(fehlt)
             + QStringLiteral(" (") + n + QStringLiteral("), ") + QString::fromStdString(ersatzFehlt)
             + QStringLiteral(" (") + n + QStringLiteral(")"),
         "", false},
        {"TMPDIR no folder, no fallback", datei, "",
         einer + QString::fromStdString(datei) + QStringLiteral(" (") + nd + QStringLiteral(")"), "", false},
        {"TMPDIR others may write, not sticky; fallback usable", offen, ersatz, QString(), ersatz, false},
        {"TMPDIR others may write, not sticky; no fallback", offen, "", einer + QString::fromStdString(offen) + schreibbar,
         "", false},
        {"TMPDIR the group may write, not sticky; fallback usable", gruppe, ersatz, QString(), ersatz, false},
        {"TMPDIR all may write, sticky", klebrig, "", QString(), klebrig, false},
        {"TMPDIR another user's, no fallback", fremd, "",
         einer + QString::fromStdString(fremd) + QStringLiteral(" (der Ordner geh\u00F6rt einem anderen Benutzer)"), "",
         true},
        {"TMPDIR the root of the file system, no fallback", "/", "",
         einer + QStringLiteral("/ (die Wurzel des Dateisystems nimmt keinen privaten Ordner auf)"), "", false},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        if (f.bNurRoot && !bRoot)
            continue;
        setenv("TMPDIR", f.tmpdir.c_str(), 1);
        VARO_TMP_ERSATZ = f.ersatz.c_str();
        ASSERT_TRUE(DateiSchreiben(INIFILENAME_FONTS, "[General]\nschriftgroesse=gross\n"));
        const std::set<std::string> vorher = wurzel();
        {
            VaroEinstellungsDatei d(INIFILENAME_FONTS);
            /* While the copy is in use. */
            EXPECT_EQ(wurzel(), vorher);
            EXPECT_EQ(d.settings() != nullptr, f.grund.isEmpty());
            if (d.settings()) {
                EXPECT_EQ(kopieOrdner(d.settings()).find(f.ort + "/varo-einstellungen."), 0u)
                    << d.settings()->fileName().toStdString() << " in " << kopieOrdner(d.settings());
                EXPECT_EQ(d.settings()->value(QStringLiteral("schriftgroesse")).toString(), QStringLiteral("gross"));
            }
        }
        MainWindow *w = baueFenster();
        EXPECT_EQ(eigenschaft(w, "schriftgroesse"), f.grund.isEmpty() ? QStringLiteral("gross") : QStringLiteral("mittel"));
        /* the whole notice: a line too short for it shows it shortened, its
        ** tool tip whole */
        const QString lesen = statusHinweisGanz(w);
        w->set_application_font_klein();
        w->saveSettings_fonts_colors();
        const QString schreiben = statusHinweisGanz(w);
        if (f.grund.isEmpty()) {
            EXPECT_TRUE(lesen.isEmpty()) << lesen.toStdString();
            EXPECT_NE(DateiLesen(INIFILENAME_FONTS).find("schriftgroesse=klein"), std::string::npos);
        } else {
            const QString name = QDir::toNativeSeparators(QString::fromLocal8Bit(INIFILENAME_FONTS));
            EXPECT_EQ(lesen, QStringLiteral("Die Einstellungsdatei ") + name + QStringLiteral(" wurde nicht gelesen: ")
                                 + f.grund + QStringLiteral("."));
            EXPECT_EQ(schreiben, QStringLiteral("Die Einstellungsdatei ") + name
                                     + QStringLiteral(" wurde nicht geschrieben: ") + f.grund + QStringLiteral("."));
            EXPECT_EQ(DateiLesen(INIFILENAME_FONTS), "[General]\nschriftgroesse=gross\n");
        }
        EXPECT_EQ(wurzel(), vorher);
        /* Nothing of the copy stays behind, and nothing was made in a
        ** folder passed over. */
        for (const std::string &o : {ersatz, offen, gruppe, klebrig, fremd})
            EXPECT_TRUE(std::filesystem::is_empty(o)) << o;
        fenster.reset();
        mainWin = nullptr;
    }
}

/* What a colleague who may write the temporary folder would do to each new
** private folder: rename it away and put a link to a folder only the runner
** may enter in its place, or (bOrdner) another folder of the runner's that
** holds a file. */
struct Tausch {
    static std::string tmp, geheim, weg;
    static int nSchritt;
    static int nGetauscht;
    static bool bOrdner;
    static int nAnders;   /* the folders put in place */
    static std::set<std::string> gesetzt;   /* their names */
    static const char INHALT[];
    static void tauschen(int n)
    {
        if (n != nSchritt)
            return;
        const std::string marke = "varo-einstellungen." + std::to_string(getpid()) + ".";
        std::vector<std::string> namen;
        for (const auto &e : std::filesystem::directory_iterator(tmp))
            if (e.path().filename().string().rfind(marke, 0) == 0 && !e.is_symlink() && e.is_directory()
                && gesetzt.count(e.path().string()) == 0)
                namen.push_back(e.path().string());
        for (const std::string &name : namen) {
            const std::string neu = weg + "/" + std::to_string(++nGetauscht);
            if (rename(name.c_str(), neu.c_str()) != 0)
                ADD_FAILURE() << "swap failed: " << std::strerror(errno);
            if (bOrdner) {
                const std::string anders = weg + "/anders" + std::to_string(++nAnders);
                if (mkdir(anders.c_str(), 0700) != 0 || !DateiSchreiben(anders + "/einstellungen.ini", INHALT)
                    || rename(anders.c_str(), name.c_str()) != 0)
                    ADD_FAILURE() << "swap failed: " << std::strerror(errno);
                gesetzt.insert(name);
            } else if (symlink(geheim.c_str(), name.c_str()) != 0) {
                ADD_FAILURE() << "swap failed: " << std::strerror(errno);
            }
        }
    }
};
std::string Tausch::tmp, Tausch::geheim, Tausch::weg;
int Tausch::nSchritt = 0;
int Tausch::nGetauscht = 0;
bool Tausch::bOrdner = false;
int Tausch::nAnders = 0;
std::set<std::string> Tausch::gesetzt;
const char Tausch::INHALT[] = "[General]\nschriftgroesse=klein\ntoolbar=rechts\n";

/* The private folder swapped for a link to a folder only the runner may
** enter, right after it was made and right after it was opened: the file
** behind the link that bears the copy's old name keeps its bytes, owner and
** mode, nothing is made beside it, and the real settings are read and
** written as ever (the fallback folder takes the copy where the folder was
** gone before it was opened). A folder of the runner's put in its place is
** refused and keeps what it holds. */
TEST_F(Einstellungen, PrivateFolderSwappedForALinkLeavesTheFolderBehindItAlone)
{
    const TmpdirZurueck tmpdirZurueck;
    Tausch::tmp = ordner.datei("tmp");
    Tausch::geheim = ordner.datei("geheim");
    Tausch::weg = ordner.datei("weg");
    const std::string ersatz = ordner.datei("ersatz");
    for (const std::string &o : {Tausch::tmp, Tausch::weg, ersatz}) {
        std::filesystem::create_directories(o);
        ASSERT_EQ(chmod(o.c_str(), 0755), 0);
    }
    std::filesystem::create_directories(Tausch::geheim);
    ASSERT_EQ(chmod(Tausch::geheim.c_str(), 0700), 0);
    const std::string geheimDatei = Tausch::geheim + "/einstellungen.ini";
    ASSERT_TRUE(DateiSchreiben(geheimDatei, Tausch::INHALT));
    ASSERT_EQ(chmod(geheimDatei.c_str(), 0600), 0);
    const Stand vorher = stand(geheimDatei);
    setenv("TMPDIR", Tausch::tmp.c_str(), 1);
    VARO_TMP_ERSATZ = ersatz.c_str();

    struct Fall { const char *name; int nSchritt; bool bOrdner; std::string ort; };
    const Fall FAELLE[] = {
        {"swapped for a link right after it was made", VARO_EINSTELLUNGEN_ANGELEGT, false, ersatz},
        {"swapped for a link right after it was opened", VARO_EINSTELLUNGEN_GEOEFFNET, false, Tausch::weg},
        {"swapped for another folder that holds a file", VARO_EINSTELLUNGEN_ANGELEGT, true, ersatz},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(DateiSchreiben(INIFILENAME_FONTS, "[General]\nschriftgroesse=gross\n"));
        Tausch::nSchritt = f.nSchritt;
        Tausch::bOrdner = f.bOrdner;
        DATEI_SCHRITT_FKT = Tausch::tauschen;
        {
            VaroEinstellungsDatei d(INIFILENAME_FONTS);
            ASSERT_NE(d.settings(), nullptr) << d.grund(d.lesefehler()).toStdString();
            EXPECT_EQ(kopieOrdner(d.settings()).find(f.ort + "/"), 0u) << kopieOrdner(d.settings());
            EXPECT_EQ(d.settings()->value(QStringLiteral("schriftgroesse")).toString(), QStringLiteral("gross"));
        }
        MainWindow *w = baueFenster();
        EXPECT_EQ(eigenschaft(w, "schriftgroesse"), QStringLiteral("gross"));
        EXPECT_EQ(eigenschaft(w, "toolbar"), QStringLiteral("oben"));
        w->set_application_font_mittel();
        w->saveSettings_fonts_colors();
        EXPECT_EQ(w->statusBar()->currentMessage(), QString());
        DATEI_SCHRITT_FKT = nullptr;
        EXPECT_GT(Tausch::nGetauscht, 0);
        const std::string text = DateiLesen(INIFILENAME_FONTS);
        EXPECT_NE(text.find("schriftgroesse=mittel"), std::string::npos) << text;
        EXPECT_NE(text.find("toolbar=oben"), std::string::npos) << text;

        EXPECT_EQ(stand(geheimDatei), vorher);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Tausch::geheim), std::filesystem::directory_iterator()),
                  1)
            << "a file was made beside it";
        /* The swapped folders hold nothing of the copies: each was emptied
        ** through its descriptor, or never used. */
        for (const auto &e : std::filesystem::directory_iterator(Tausch::weg))
            EXPECT_TRUE(std::filesystem::is_empty(e.path())) << e.path();
        EXPECT_TRUE(std::filesystem::is_empty(ersatz));
        /* The folders put in their place stay and keep what they hold. */
        int nAnders = 0;
        for (const auto &e : std::filesystem::directory_iterator(Tausch::tmp))
            if (!e.is_symlink()) {
                nAnders++;
                EXPECT_EQ(std::distance(std::filesystem::directory_iterator(e.path()), std::filesystem::directory_iterator()),
                          1) << e.path();
                EXPECT_EQ(DateiLesen(e.path().string() + "/einstellungen.ini"), Tausch::INHALT) << e.path();
            }
        EXPECT_EQ(nAnders, Tausch::nAnders);
        fenster.reset();
        mainWin = nullptr;
    }
}

/* ==================== Usual set-ups of the temporary folder ==================== */

/* Sets the umask while it lives and puts the old one back, also after a
** failed assertion. */
struct UmaskSetzen {
    const mode_t alt;
    explicit UmaskSetzen(mode_t neu)
        : alt(umask(neu))
    {
    }
    ~UmaskSetzen() { umask(alt); }
};

/* Fresh temporary folders of a test: $TMPDIR and the fallback, each made
** anew with the given mode. */
void tmpOrdnerAnlegen(const std::vector<std::string> &ordner, mode_t modus)
{
    for (const std::string &o : ordner) {
        std::filesystem::remove_all(o);
        std::filesystem::create_directory(o);
        ASSERT_EQ(chmod(o.c_str(), modus), 0) << o;
    }
}

/* Saving the position in a window as window mode starts it. */
using EinstellungenSpeichern = FensterTest;

/* A save where the private folder is made with other mode bits than 0700:
** under a umask that takes the owner's right to write (0500) or in a
** set-group-ID temporary folder, whose bit a new folder inherits (02700).
** Nobody swapped it: the settings are written (keys of others kept),
** nothing is left in the temporary folders, and the status bar stays empty.
** As another user, the owner's rights on the folder and on the copy are
** what the settings class needs. */
TEST_F(EinstellungenSpeichern, StrictUmaskOrSetGroupIdTemporaryFolderStillWritesTheSettings)
{
    const TmpdirZurueck tmpdirZurueck;
    const std::string tmp = ordner.datei("tmp"), ersatz = ordner.datei("ersatz");
    setenv("TMPDIR", tmp.c_str(), 1);
    VARO_TMP_ERSATZ = ersatz.c_str();
    struct Fall {
        const char *name;
        mode_t umaske;
        mode_t modusTmp;   /* of $TMPDIR and the fallback, owned by the runner */
        bool bNobody;
    };
    const Fall FAELLE[] = {
        {"umask 0277", 0277, 0755, false},
        {"set-group-ID TMPDIR", 022, 02755, false},
        {"umask 0277, another user", 0277, 01777, true},
        {"set-group-ID TMPDIR, another user", 022, 03777, true},
        {"umask 0277 and set-group-ID TMPDIR, another user", 0277, 03777, true},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        if (f.bNobody && geteuid() != 0)
            continue;
        /* the position's files of the row before go, the folders stay */
        for (const auto &e : std::filesystem::directory_iterator(ordner.pfad()))
            if (e.path() != tmp && e.path() != ersatz)
                std::filesystem::remove_all(e.path());
        ASSERT_NO_FATAL_FAILURE(tmpOrdnerAnlegen({tmp, ersatz}, f.modusTmp));
        /* settings files there before, with a key of others that stays */
        const uid_t uid = f.bNobody ? NOBODY : geteuid();
        const gid_t gid = f.bNobody ? NOGROUP : getegid();
        for (const char *zDatei : {INIFILENAME, INIFILENAME_FONTS}) {
            ASSERT_TRUE(DateiSchreiben(zDatei, "[General]\nandererSchluessel=1\n"));
            ASSERT_EQ(chown(zDatei, uid, gid), 0);
        }
        ASSERT_EQ(chown(ordner.pfad().c_str(), uid, gid), 0);
        int rc = -1;
        {
            std::unique_ptr<AlsNobody> nobody(f.bNobody ? new AlsNobody() : nullptr);
            ASSERT_TRUE(!nobody || nobody->ok());
            const UmaskSetzen umaske(f.umaske);
            MainWindow *w = starteFenster();
            w->set_application_font_gross();
            w->tabWidget->setCurrentIndex(2);
            w->dsb_neigung->setValue(4.5);
            w->statusBar()->clearMessage();
            rc = w->speichern();
            EXPECT_EQ(statusHinweisGanz(w), QString());
        }
        EXPECT_EQ(rc, 0);
        EXPECT_NE(DateiLesen(INIFILENAME).find("currentTabIndex=2"), std::string::npos) << DateiLesen(INIFILENAME);
        EXPECT_NE(DateiLesen(INIFILENAME_FONTS).find("schriftgroesse=gross"), std::string::npos)
            << DateiLesen(INIFILENAME_FONTS);
        for (const char *zDatei : {INIFILENAME, INIFILENAME_FONTS})
            EXPECT_NE(DateiLesen(zDatei).find("andererSchluessel=1"), std::string::npos) << zDatei;
        for (const std::string &o : {tmp, ersatz})
            EXPECT_TRUE(std::filesystem::is_empty(o)) << o;
        fenster.reset();
        mainWin = nullptr;
    }
}

/* The private folder made in the seam's step: where the test puts it. */
std::string g_privatOrdner;
mode_t g_privatModus = 0;

/* At the step after the private folder got its mode, gives it the mode
** g_privatModus back, as a file system that keeps modes of its own would. */
void modusZurueck(int nSchritt)
{
    if (nSchritt != VARO_EINSTELLUNGEN_GERICHTET)
        return;
    const std::string marke = "varo-einstellungen." + std::to_string(getpid()) + ".";
    for (const auto &e : std::filesystem::directory_iterator(std::getenv("TMPDIR")))
        if (e.path().filename().string().rfind(marke, 0) == 0) {
            g_privatOrdner = e.path().string();
            if (chmod(g_privatOrdner.c_str(), g_privatModus) != 0)
                ADD_FAILURE() << g_privatOrdner << ": " << std::strerror(errno);
        }
}

/* A private folder that cannot be given the mode 0700 (a file system that
** keeps its own), or not even opened (a umask that takes the owner's right
** to read it), is named with what is wrong with it, never as swapped, and
** is removed: nothing of this run stays in the temporary folder. */
TEST_F(Einstellungen, PrivateFolderWithoutItsModeIsNamedAndRemoved)
{
    const TmpdirZurueck tmpdirZurueck;
    const std::string tmp = ordner.datei("tmp");
    setenv("TMPDIR", tmp.c_str(), 1);
    VARO_TMP_ERSATZ = "";
    ASSERT_EQ(chmod(ordner.pfad().c_str(), 0755), 0);
    const QString einer = QStringLiteral("der tempor\u00E4re Ordner nimmt die Arbeitskopie nicht auf: ")
                          + QString::fromStdString(tmp) + QStringLiteral(" (");
    struct Fall {
        const char *name;
        mode_t umaske;
        mode_t modusZurueck;   /* the mode the file system keeps; 0: none */
        bool bNobody;
        std::function<QString()> grund;
    };
    const Fall FAELLE[] = {
        {"the file system keeps 0750", 022, 0750, false,
         [] {
             return QStringLiteral("der private Ordner ") + QString::fromStdString(g_privatOrdner)
                    + QStringLiteral(" hat die Rechte 0750 statt 0700");
         }},
        {"the file system keeps 0500", 022, 0500, false,
         [] {
             return QStringLiteral("der private Ordner ") + QString::fromStdString(g_privatOrdner)
                    + QStringLiteral(" hat die Rechte 0500 statt 0700");
         }},
        {"umask 0477, another user", 0477, 0, true, [] { return QString::fromLocal8Bit(std::strerror(EACCES)); }},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        if (f.bNobody && geteuid() != 0)
            continue;
        ASSERT_NO_FATAL_FAILURE(tmpOrdnerAnlegen({tmp}, 01777));
        g_privatOrdner.clear();
        g_privatModus = f.modusZurueck;
        DATEI_SCHRITT_FKT = f.modusZurueck != 0 ? modusZurueck : nullptr;
        {
            std::unique_ptr<AlsNobody> nobody(f.bNobody ? new AlsNobody() : nullptr);
            ASSERT_TRUE(!nobody || nobody->ok());
            const UmaskSetzen umaske(f.umaske);
            VaroEinstellungsDatei d(INIFILENAME_FONTS);
            EXPECT_EQ(d.settings(), nullptr);
            EXPECT_EQ(d.grund(d.lesefehler()), einer + f.grund() + QStringLiteral(")"));
        }
        DATEI_SCHRITT_FKT = nullptr;
        EXPECT_EQ(f.modusZurueck != 0, !g_privatOrdner.empty());
        EXPECT_TRUE(std::filesystem::is_empty(tmp)) << tmp;
    }
}

/* Both settings files fail in one save: the status bar tells of both, the
** font settings' notice beside the window settings', not in its place. */
TEST_F(EinstellungenSpeichern, BothSettingsFilesFailingInOneSaveAreBothTold)
{
    const std::string keinOrdner = ordner.datei("keinordner");
    ASSERT_TRUE(DateiSchreiben(keinOrdner, "x"));
    /* a folder that is not there, and a "folder" that is a file */
    std::snprintf(INIFILENAME, VARO_DATEINAME_LEN, "%s", ordner.datei("fehlt/wand_03.ini").c_str());
    std::snprintf(INIFILENAME_FONTS, VARO_DATEINAME_LEN, "%s", (keinOrdner + "/varo_fonts").c_str());
    MainWindow *w = starteFenster();
    w->dsb_neigung->setValue(4.5);
    w->statusBar()->clearMessage();
    EXPECT_EQ(w->speichern(), 0);
    const auto text = [](const char *zDatei, int nFehler) {
        return QStringLiteral("Die Einstellungsdatei ") + QDir::toNativeSeparators(QString::fromLocal8Bit(zDatei))
               + QStringLiteral(" wurde nicht geschrieben: ") + QString::fromLocal8Bit(std::strerror(nFehler))
               + QStringLiteral(".");
    };
    EXPECT_EQ(statusHinweisGanz(w), text(INIFILENAME, ENOENT) + QStringLiteral("  ") + text(INIFILENAME_FONTS, ENOTDIR));
    EXPECT_FALSE(w->actionDaten_sichern->isEnabled());
}

} // namespace
