/* tst_fremde_links.cpp -- the files of a position in folders shared with
** other users: the stale print list is replaced, not removed past its
** protection, and no file behind a colleague's link is read, written or
** removed by a refresh or by any way through the window.
*/
#include "varo_ui_test.h"
#include "argumente.h"
#include "ibak.h"
#include "iqmsg.h"
#include "varo_start.h"
#include "zamconsole.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr uid_t KOLLEGE = 4242;   /* a colleague, no name needed */

/* ==================== Runs of the program in this process ==================== */

/* What a run showed. */
struct Lauf {
    std::string ausgabe;     /* standard output */
    QStringList boxen;       /* texts of the message boxes, in order */
    QString fenstertitel;
};

class FremdeLinks : public VaroUiTest
{
protected:
    void SetUp() override
    {
        VaroUiTest::SetUp();
        INIFILENAME[0] = '\0';
        INIFILENAME_FONTS[0] = '\0';
        for (const char *name : {"EXEC", "DATA", "DRAM", "TEMP", "_ZAM_CWD_"})
            unsetenv(name);
        ASSERT_EQ(chmod(ordner.pfad().c_str(), 0755), 0);
    }
    void TearDown() override
    {
        unsetenv("DRAM");
        setConsolePrintfOn(1);
        IQMsg::setMsgOn(true);
        VaroUiTest::TearDown();
    }

    /* Runs the program on the stem in window mode (or refresh mode). Every
    ** question gets the answer ja, every other box is confirmed; once the
    ** window shows, imFenster runs in it (the way to the end), and the
    ** event loop is asked to quit if the program did not. */
    Lauf starten(const std::string &stamm, bool bRefresh, bool bJa,
                 const std::function<void(MainWindow *)> &imFenster)
    {
        Lauf l;
        ModalAntwort boxen([&](QWidget *w) {
            QMessageBox *box = qobject_cast<QMessageBox *>(w);
            l.boxen << (box ? box->text() : QString());
            if (!box) {
                w->close();
                return;
            }
            QAbstractButton *pNein = nullptr, *pJa = nullptr;
            for (QAbstractButton *b : box->buttons()) {
                if (box->buttonRole(b) == QMessageBox::NoRole)
                    pNein = b;
                else if (box->buttonRole(b) == QMessageBox::YesRole || box->buttonRole(b) == QMessageBox::AcceptRole)
                    pJa = b;
            }
            QAbstractButton *b = pNein && !bJa ? pNein : pJa ? pJa : nullptr;
            if (b)
                b->click();
            else
                w->close();
        });
        QTimer schliessen;
        schliessen.setInterval(5);
        QObject::connect(&schliessen, &QTimer::timeout, [&]() {
            if (mainWin && mainWin->isVisible() && !QApplication::activeModalWidget()) {
                l.fenstertitel = mainWin->windowTitle();
                schliessen.stop();
                if (imFenster)
                    imFenster(mainWin);
                QCoreApplication::quit();
            }
        });
        schliessen.start();
        Argumente args = bRefresh ? Argumente{"varo", stamm, "1", "1", "plot", "-refresh"}
                                  : Argumente{"varo", stamm, "1", "1", "plot"};
        testing::internal::CaptureStdout();
        (void)VaroStart(args.argc(), args.argv());
        l.ausgabe = testing::internal::GetCapturedStdout();
        return l;
    }
};

/* Identity, owner, mode and bytes of a name (a link: where it points), the
** name itself not followed. */
struct Stand {
    bool bDa = false;
    ino_t ino = 0;
    uid_t uid = 0;
    mode_t modus = 0;
    std::string inhalt;
    bool operator==(const Stand &s) const
    {
        return bDa == s.bDa && ino == s.ino && uid == s.uid && modus == s.modus && inhalt == s.inhalt;
    }
};

Stand stand(const std::string &pfad)
{
    Stand s;
    struct stat st;
    if (lstat(pfad.c_str(), &st) != 0)
        return s;
    s = {true, st.st_ino, st.st_uid, st.st_mode, std::string()};
    if (S_ISLNK(st.st_mode))
        s.inhalt = fs::read_symlink(pfad).string();
    else if (S_ISREG(st.st_mode))
        s.inhalt = DateiLesen(pfad);
    return s;
}

void PrintTo(const Stand &s, std::ostream *os)
{
    if (!s.bDa) {
        *os << "missing";
        return;
    }
    *os << "ino " << s.ino << " uid " << s.uid << " mode 0" << std::oct << s.modus << std::dec << " \""
        << s.inhalt.substr(0, 80) << '"';
}

/* Every name below the folders with its state. */
std::map<std::string, Stand> bestand(std::initializer_list<std::string> ordner)
{
    std::map<std::string, Stand> m;
    for (const std::string &o : ordner)
        for (const auto &e : fs::recursive_directory_iterator(o))
            m[e.path().string()] = stand(e.path().string());
    return m;
}

std::string liesBeispiel()
{
    return DateiLesen(VARO_SOURCE_DIR "/examples/wand_01.inp");
}

/* ==================== The stale print list ==================== */

/* The ways on which the print list no longer belongs to what is stored:
** the start after a left-over backup, an end without saving, closing with
** unsaved changes. On each the list is not removed by its name before the
** run: the run's new list replaces it through a link (which stays), a list
** the runner may not write stays as it is and the calculation's box names
** it, and one that cannot be recalculated (no stored input) goes only where
** the runner could replace it, else a box says why it stays. */
TEST_F(FremdeLinks, StalePrintListIsReplacedOrLeftWithItsProtection)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as other users";
    const std::string pos = ordner.datei("pos");
    const std::string stamm = pos + "/wand";
    const std::string oli = stamm + "_01.oli", inp = stamm + "_01.inp", ziel = pos + "/liste.oli";
    const std::string notiz = "Notiz zur Druckliste\n";
    const QString verweigert = QString::fromLocal8Bit(std::strerror(EACCES));

    struct Weg {
        const char *name;
        bool bBackup;                              /* a left-over backup at start */
        bool bJa;                                  /* answer to the questions */
        std::function<void(MainWindow *)> ende;
    };
    const Weg WEGE[] = {
        {"start after a left-over backup", true, false, nullptr},
        {"end without saving", false, true,
         [](MainWindow *w) {
             w->dsb_neigung->setValue(7.25);
             w->Progammende(false);
         }},
        {"closing with unsaved changes", false, true,
         [](MainWindow *w) {
             w->dsb_neigung->setValue(7.25);
             w->close();
         }},
    };
    enum Ergebnis { ERSETZT, BLEIBT_RECHENBOX, BLEIBT_BOX, WEG };
    struct Fall {
        const char *name;
        bool bEingabe;          /* a stored input to calculate */
        uid_t uid;              /* owner of the list */
        mode_t modus;
        bool bLink;             /* the list a link of the runner to liste.oli */
        Ergebnis ergebnis;
    };
    const Fall FAELLE[] = {
        {"his own write-protected list", true, NOBODY, 0444, false, BLEIBT_RECHENBOX},
        {"his own link to his list", true, NOBODY, 0640, true, ERSETZT},
        {"a colleague's write-protected list", true, KOLLEGE, 0444, false, BLEIBT_RECHENBOX},
        {"his own list, nothing to calculate", false, NOBODY, 0644, false, WEG},
        {"his own write-protected list, nothing to calculate", false, NOBODY, 0444, false, BLEIBT_BOX},
    };
    for (const Weg &weg : WEGE) {
        for (const Fall &f : FAELLE) {
            SCOPED_TRACE(std::string(weg.name) + ": " + f.name);
            alleZuruecksetzen();
            fs::remove_all(pos);
            fs::create_directory(pos);
            ASSERT_EQ(chmod(pos.c_str(), 0777), 0);
            if (f.bEingabe) {
                ASSERT_TRUE(DateiSchreiben(inp, liesBeispiel()));
                ASSERT_EQ(chmod(inp.c_str(), 0644), 0);
            }
            if (weg.bBackup) {
                ASSERT_TRUE(DateiSchreiben(stamm + "_01.bak", liesBeispiel()));
                ASSERT_EQ(chown((stamm + "_01.bak").c_str(), NOBODY, NOGROUP), 0);
            }
            const std::string liste = f.bLink ? ziel : oli;
            ASSERT_TRUE(DateiSchreiben(liste, notiz));
            ASSERT_EQ(chown(liste.c_str(), f.uid, f.uid), 0);
            ASSERT_EQ(chmod(liste.c_str(), f.modus), 0);
            if (f.bLink) {
                ASSERT_EQ(symlink("liste.oli", oli.c_str()), 0);
                ASSERT_EQ(lchown(oli.c_str(), NOBODY, NOGROUP), 0);
            }
            const Stand vorher = stand(liste);
            const Stand linkVorher = stand(oli);

            Lauf l;
            {
                AlsNobody nobody;
                ASSERT_TRUE(nobody.ok());
                l = starten(stamm, false, weg.bJa, weg.ende);
            }
            EXPECT_FALSE(l.fenstertitel.isEmpty());
            const QString name = QString::fromStdString(oli);
            const QString rechenbox = QStringLiteral("Datei '") + name + QStringLiteral("': ") + verweigert;
            const QString box = QStringLiteral("Die Druckliste\n") + name
                                + QStringLiteral("\nist nicht mehr aktuell und konnte weder neu berechnet noch "
                                                 "entfernt werden:\n")
                                + verweigert + QStringLiteral(".");
            bool bRechenbox = false;
            for (const QString &b : l.boxen)
                bRechenbox |= b.startsWith(QStringLiteral("Es ist folgender Fehler aufgetreten")) && b.contains(rechenbox);
            EXPECT_EQ(bRechenbox, f.ergebnis == BLEIBT_RECHENBOX) << l.boxen.join("|").toStdString();
            EXPECT_EQ(l.boxen.contains(box), f.ergebnis == BLEIBT_BOX) << l.boxen.join("|").toStdString();
            switch (f.ergebnis) {
            case ERSETZT: {
                EXPECT_EQ(stand(oli), linkVorher);
                const Stand s = stand(ziel);
                EXPECT_NE(s.inhalt.find("#CONTENTS"), std::string::npos);
                EXPECT_EQ(s.modus, vorher.modus);
                EXPECT_EQ(s.uid, NOBODY);
                break;
            }
            case BLEIBT_RECHENBOX:
            case BLEIBT_BOX:
                EXPECT_EQ(stand(oli), vorher);
                break;
            case WEG:
                EXPECT_FALSE(stand(oli).bDa);
                break;
            }
            EXPECT_EQ(tempDateien(pos), std::vector<std::string>());
        }
    }
    fs::remove_all(pos);
}

/* ==================== Every file behind a colleague's link ==================== */

/* A shared position folder in which every file of the position (input,
** print list, position text, window settings, the backups) and the user's
** font settings are a colleague's links to files of the runner, each
** carrying a marker. A refresh and every way through the window (open,
** save, end with and without saving, close) neither show a marker (the
** files are not read) nor write or remove one of the files: links and
** files stay byte for byte and inode for inode, and nothing is added
** beside them. */
TEST_F(FremdeLinks, NoFileBehindAColleaguesLinkIsReadWrittenOrRemoved)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to give links to another user";
    const std::string pos = ordner.datei("pos");        /* shared, sticky */
    const std::string eigen = ordner.datei("eigen");    /* the runner's own files */
    const std::string dram = ordner.datei("benutzer");  /* the user's settings folder */
    for (const std::string &o : {pos, eigen, dram})
        fs::create_directory(o);
    ASSERT_EQ(chmod(pos.c_str(), 01777), 0);
    const std::string stamm = pos + "/wand";

    /* An input whose first layer carries the marker: read, it shows in the
    ** window's record. */
    auto eingabeMit = [](const char *zMarke) {
        std::string s = liesBeispiel();
        const std::string schicht = "Auff\x81llung";
        const size_t n = s.find(schicht);
        EXPECT_NE(n, std::string::npos);
        if (n != std::string::npos)
            s.replace(n, schicht.size(), zMarke);
        return s;
    };
    struct Datei {
        std::string link;
        std::string inhalt;
    };
    const std::vector<Datei> DATEIEN = {
        {stamm + "_01.inp", eingabeMit("MARKE_INP")},
        {stamm + "_01.oli", "MARKE_OLI\n"},
        {stamm + "_01.txt", "Projekt\n12\nMARKE_TXT\n"},
        {stamm + "_01.ini", "[General]\ncurrentTabIndex=2\nMARKE_INI=1\n"},
        {stamm + "_01.bak", eingabeMit("MARKE_BAK")},
        {stamm + "_01.cmp", eingabeMit("MARKE_CMP")},
        {stamm + "_01.clcbak", eingabeMit("MARKE_CLC")},
        {dram + "/varo_fonts", "[General]\nschriftgroesse=gross\ntoolbar=rechts\nMARKE_FONTS=1\n"},
    };
    int i = 0;
    for (const Datei &d : DATEIEN) {
        const std::string ziel = eigen + "/datei" + std::to_string(i++);
        ASSERT_TRUE(DateiSchreiben(ziel, d.inhalt));
        ASSERT_EQ(chmod(ziel.c_str(), 0600), 0);
        ASSERT_EQ(symlink(ziel.c_str(), d.link.c_str()), 0);
        ASSERT_EQ(lchown(d.link.c_str(), KOLLEGE, KOLLEGE), 0);
    }
    ASSERT_EQ(eingabeMit("x").find("MARKE"), std::string::npos);
    const std::map<std::string, Stand> vorher = bestand({pos, eigen, dram});

    struct Weg {
        const char *name;
        bool bRefresh;
        std::function<void(MainWindow *)> imFenster;
    };
    const Weg WEGE[] = {
        {"refresh", true, nullptr},
        {"open", false, nullptr},
        {"save", false,
         [](MainWindow *w) {
             w->dsb_neigung->setValue(7.25);
             (void)w->speichern();
         }},
        {"end with saving", false,
         [](MainWindow *w) {
             w->dsb_neigung->setValue(7.25);
             w->Progammende(true);
         }},
        {"end without saving", false,
         [](MainWindow *w) {
             w->dsb_neigung->setValue(7.25);
             w->Progammende(false);
         }},
        {"close", false,
         [](MainWindow *w) {
             w->dsb_neigung->setValue(7.25);
             w->close();
         }},
    };
    for (const Weg &weg : WEGE) {
        SCOPED_TRACE(weg.name);
        alleZuruecksetzen();
        setenv("DRAM", dram.c_str(), 1);
        QString seite, groesse;
        Lauf l = starten(stamm, weg.bRefresh, true, [&](MainWindow *w) {
            seite = w->tabWidget->currentWidget()->objectName();
            groesse = w->property("schriftgroesse").toString();
            if (weg.imFenster)
                weg.imFenster(w);
        });
        unsetenv("DRAM");

        /* Nothing read: no marker reached the console, a box, the title,
        ** the record or the window's settings. */
        EXPECT_EQ(l.ausgabe.find("MARKE"), std::string::npos) << l.ausgabe;
        for (const QString &b : l.boxen)
            EXPECT_FALSE(b.contains(QStringLiteral("MARKE"))) << b.toStdString();
        EXPECT_FALSE(l.fenstertitel.contains(QStringLiteral("MARKE")));
        ASSERT_NE(POSTEXT, nullptr);
        EXPECT_EQ(std::string(POSTEXT).find("MARKE"), std::string::npos);
        for (int k = 0; k < VRD.system.anzSchicht; k++)
            EXPECT_EQ(std::string(VRD.system.schicht[k].name).find("MARKE"), std::string::npos)
                << VRD.system.schicht[k].name;
        if (!weg.bRefresh) {
            EXPECT_NE(seite, QStringLiteral("tab_belastung"));
            EXPECT_EQ(groesse, QStringLiteral("mittel"));
        }
        /* Nothing written, removed or added. */
        const std::map<std::string, Stand> nachher = bestand({pos, eigen, dram});
        for (const auto &[pfad, s] : vorher) {
            const auto it = nachher.find(pfad);
            EXPECT_TRUE(it != nachher.end() && it->second == s) << pfad;
        }
        for (const auto &[pfad, s] : nachher) {
            /* The window's own lock file, empty and never written: removed
            ** by a regular end, left where the window was left without it. */
            if (pfad == stamm + "_01.lck" && !weg.bRefresh) {
                EXPECT_TRUE(S_ISREG(s.modus) && s.uid == geteuid() && s.inhalt.empty());
                continue;
            }
            EXPECT_TRUE(vorher.count(pfad) == 1) << "made: " << pfad;
        }
    }
}

} // namespace
