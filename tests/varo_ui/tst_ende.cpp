/* tst_ende.cpp -- change detection, row counts in the sub-tab titles,
** saving, the ways to end the program, and the requests to compute, show
** and print the print list.
*/
#include "fenster_test.h"
#include "deutsches_gebiet.h"
#include "dialoglkedit.h"
#include "dialogoliparam.h"
#include "exitdialog.h"
#include "rivivizave.h"
#include "varo_lauf.h"
#include "zamalloc.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QMessageBox>
#include <QStatusBar>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QTest>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <signal.h>
#include <unistd.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>

#include "datei_ersetzen.h"
#include "datei_lesen.h"
#include "dateigrenze.h"
#include "ibak.h"
#include "ordner_sync.h"

namespace {

class Ende : public FensterTest
{
protected:
    /* A window whose input equals the input file: nothing to save. */
    MainWindow *starteGesichert()
    {
        MainWindow *w = baueFenster();
        QDATA.setQtData();
        QDATA.getQtData();
        eingabeAusVRD();
        w->setConnects();
        EXPECT_FALSE(w->actionDaten_sichern->isEnabled());
        return w;
    }

    QString reiterText(QTabWidget *tw, QWidget *seite) const { return tw->tabText(tw->indexOf(seite)); }
};

/* ==================== Change detection ==================== */

TEST_F(Ende, ChangeAndChangeBackDisablesSavingAgain)
{
    MainWindow *w = starteGesichert();
    const std::string gespeichert = DateiLesen(eingabe());
    EXPECT_EQ(DateiLesen(backup()), gespeichert);

    w->dsb_hoehe->setValue(w->dsb_hoehe->value() + 1.0);
    EXPECT_TRUE(w->actionDaten_sichern->isEnabled());
    /* the temporary backup holds the change, the input file not */
    EXPECT_NE(DateiLesen(backup()), gespeichert);
    EXPECT_EQ(DateiLesen(eingabe()), gespeichert);
    EXPECT_DOUBLE_EQ(VRD.system.hoehe, w->dsb_hoehe->value());

    w->dsb_hoehe->setValue(w->dsb_hoehe->value() - 1.0);
    EXPECT_FALSE(w->actionDaten_sichern->isEnabled());
    EXPECT_EQ(DateiLesen(backup()), gespeichert);
}

TEST_F(Ende, EveryKindOfInputIsWatched)
{
    MainWindow *w = starteGesichert();
    struct Fall { const char *name; std::function<void()> aendere; };
    const Fall FAELLE[] = {
        {"check box", [w] { w->grundAktiv->cb_verdichtung_gekruemmt->toggle(); }},
        {"group box", [w] { w->gb_gw->setChecked(!w->gb_gw->isChecked()); }},
        {"radio button", [w] { w->rb_modus_passiv->setChecked(true); }},
        {"choice", [w] { w->grundAktiv->cbb_mindesterddruck_mode->setCurrentIndex(0); }},
        {"table cell", [w] { setzeZelle(w->tabSchichten, 0, 1, QStringLiteral("4.50")); }},
        {"new table row", [w] { w->tabFlaechenlast->neuClicked(); }},
        {"test switch", [w] { w->cb_vglzumpo->toggle(); }},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        w->actionDaten_sichern->setEnabled(false);
        f.aendere();
        EXPECT_TRUE(w->actionDaten_sichern->isEnabled());
    }
}

TEST_F(Ende, MissingInputFileCountsAsChanged)
{
    MainWindow *w = starteFenster();
    EXPECT_FALSE(DateiExistiert(eingabe()));
    EXPECT_TRUE(w->actionDaten_sichern->isEnabled());
    EXPECT_TRUE(DateiExistiert(backup()));
}

TEST_F(Ende, RowCountsInTheTitlesOfTheSubTabsBehind)
{
    MainWindow *w = starteFenster();
    QTabWidget *tb = w->tab_belastung_tab;
    tb->setCurrentWidget(w->tab_belastung_tab_streifenlast);
    w->tabStreifenlast->neuClicked();
    w->tabStreifenlast->neuClicked();
    EXPECT_EQ(reiterText(tb, w->tab_belastung_tab_streifenlast), QStringLiteral("Streifenlasten"));

    tb->setCurrentWidget(w->tab_belastung_tab_flaechenlast);
    EXPECT_EQ(reiterText(tb, w->tab_belastung_tab_streifenlast), QStringLiteral("Streifenlasten (2)"));
    EXPECT_EQ(reiterText(tb, w->tab_belastung_tab_flaechenlast), QStringLiteral("Fl\u00E4chenlasten"));
    EXPECT_EQ(reiterText(tb, w->tab_belastung_tab_blocklast), QStringLiteral("Blocklasten"));

    QTabWidget *ts = w->tab_system_tab;
    ts->setCurrentWidget(w->tab_system_tab_schichten);
    EXPECT_EQ(reiterText(ts, w->tab_system_tab_schichten), QStringLiteral("Bodenschichten"));
    /* the slope table keeps at least one row */
    EXPECT_EQ(reiterText(ts, w->tab_system_tab_boeschung), QStringLiteral("B\u00F6schung"));
    w->tabSchichten->neuClicked();
    ts->setCurrentWidget(w->tab_system_tab_boeschung);
    EXPECT_EQ(reiterText(ts, w->tab_system_tab_schichten), QStringLiteral("Bodenschichten (2)"));
}

/* ==================== Saving ==================== */

TEST_F(Ende, SavingWritesTheInputAndKeepsTheBackup)
{
    MainWindow *w = starteGesichert();
    w->dsb_neigung->setValue(4.5);
    ASSERT_TRUE(w->actionDaten_sichern->isEnabled());
    w->actionDaten_sichern->trigger();
    EXPECT_FALSE(w->actionDaten_sichern->isEnabled());
    EXPECT_EQ(DateiLesen(eingabe()), DateiLesen(backup()));
    EXPECT_NE(DateiLesen(eingabe()).find(" 4.500000e+00 "), std::string::npos);
    EXPECT_TRUE(DateiExistiert(backup()));
    EXPECT_TRUE(DateiExistiert(INIFILENAME));
    EXPECT_TRUE(DateiExistiert(INIFILENAME_FONTS));
    EXPECT_EQ(AUFRUFE.nRechnung, 0);
}

/* Saving clears what killed writes of the position's files left (here, or in
** another window of the position while this one was open), and nothing else:
** the user's copies beside them stay byte for byte. */
TEST_F(Ende, SavingRemovesRemnantsOfKilledWritesAndKeepsTheUsersCopies)
{
    MainWindow *w = starteGesichert();
    const std::vector<std::string> kopien = doppelgaengerAnlegen(ordner.datei("wand_03"));
    for (const char *endung : ERSETZTE_ENDUNGEN)
        ASSERT_NE(abgebrochenesSchreiben(ordner.datei(std::string("wand_03") + endung), "halb"), "");
    w->dsb_neigung->setValue(4.5);
    ASSERT_EQ(tempDateien(ordner.pfad()).size(), std::size(ERSETZTE_ENDUNGEN));

    w->actionDaten_sichern->trigger();
    EXPECT_FALSE(w->actionDaten_sichern->isEnabled());
    EXPECT_NE(DateiLesen(eingabe()).find(" 4.500000e+00 "), std::string::npos);
    EXPECT_EQ(tempDateien(ordner.pfad()), std::vector<std::string>());
    EXPECT_EQ(doppelgaengerVeraendert(kopien), std::vector<std::string>());
}

TEST_F(Ende, FailedSaveShowsAnErrorAndKeepsTheStoredInput)
{
    MainWindow *w = starteGesichert();
    const std::string gespeichert = DateiLesen(eingabe());
    w->dsb_neigung->setValue(4.5);
    const std::string sicherung = DateiLesen(backup());

    QStringList titel;
    ModalAntwort boxen([&](QWidget *m) {
        titel << m->windowTitle();
        beantworte(m, true);
    });
    int rc;
    {
        Dateigrenze grenze(64);
        rc = w->speichern();
    }
    EXPECT_NE(rc, 0);
    EXPECT_EQ(titel, QStringList{QStringLiteral("Fehler beim Speichern")});
    EXPECT_TRUE(w->actionDaten_sichern->isEnabled());
    EXPECT_EQ(DateiLesen(eingabe()), gespeichert);
    EXPECT_EQ(DateiLesen(backup()), sicherung);
    EXPECT_FALSE(DateiExistiert(eingabe() + ".tmp"));
}

/* The text of the box of a failed save of the input file: the system's
** reason, and the temporary backup only where it holds the current input. */
QString speicherFehler(int nFehler, bool bSicherung)
{
    return QStringLiteral("Die Eingabedatei\n") + QDir::toNativeSeparators(QString::fromLocal8Bit(INPUT_FILE))
           + QStringLiteral("\nkonnte nicht geschrieben werden:\n") + QString::fromLocal8Bit(std::strerror(nFehler))
           + (bSicherung ? QStringLiteral(".\n\nDie Daten sind nicht gesichert; die tempor\u00E4re Sicherung bleibt erhalten.")
                         : QStringLiteral(".\n\nDie Daten sind nicht gesichert; auch eine tempor\u00E4re Sicherung "
                                          "konnte nicht angelegt werden."));
}

/* A failed save in a window that keeps no backup, because another window
** of the position keeps it, said that "a temporary backup could not be made
** either", which it never tried. It says what is true for it. */
TEST_F(Ende, FailedSaveInAWindowThatKeepsNoBackupSaysSo)
{
    /* the other window, keeping the backup, as its lock file carries it */
    const int fd = open(ordner.datei("wand_03.lck").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    struct flock fl = {};
    fl.l_whence = SEEK_SET;
    fl.l_len = 1;
    fl.l_type = F_RDLCK;
    fl.l_start = 1;
    ASSERT_EQ(fcntl(fd, F_OFD_SETLK, &fl), 0);
    fl.l_type = F_WRLCK;
    fl.l_start = 0;
    ASSERT_EQ(fcntl(fd, F_OFD_SETLK, &fl), 0);
    ASSERT_EQ(IBAK_BackupPruefen(), IBAK_IN_BENUTZUNG);

    MainWindow *w = starteGesichert();
    w->dsb_neigung->setValue(4.5);
    EXPECT_FALSE(DateiExistiert(backup()));
    QStringList texte;
    ModalAntwort boxen([&](QWidget *m) {
        texte << qobject_cast<QMessageBox *>(m)->text();
        beantworte(m, true);
    });
    {
        Dateigrenze grenze(64);
        EXPECT_NE(w->speichern(), 0);
    }
    close(fd);
    EXPECT_EQ(texte, QStringList{QStringLiteral("Die Eingabedatei\n")
                                 + QDir::toNativeSeparators(QString::fromLocal8Bit(INPUT_FILE))
                                 + QStringLiteral("\nkonnte nicht geschrieben werden:\n")
                                 + QString::fromLocal8Bit(std::strerror(EFBIG))
                                 + QStringLiteral(".\n\nDie Daten sind nicht gesichert. Dieses Fenster legt keine "
                                                  "tempor\u00E4re Sicherung an, solange ein anderes Fenster der "
                                                  "Position sie h\u00E4lt; jene Sicherung enth\u00E4lt nur die Daten "
                                                  "des anderen Fensters.")});
}

/* A full disk (here the file-size limit) while the input is written: the
** backup of the last change holds the input, and the box says so. */
TEST_F(Ende, FailedSaveGivesTheReasonAndTheBackupThatHoldsTheInput)
{
    MainWindow *w = starteGesichert();
    w->dsb_neigung->setValue(4.5);
    ASSERT_TRUE(DateiExistiert(backup()));
    QStringList texte;
    ModalAntwort boxen([&](QWidget *m) {
        texte << qobject_cast<QMessageBox *>(m)->text();
        beantworte(m, true);
    });
    {
        Dateigrenze grenze(64);
        EXPECT_NE(w->speichern(), 0);
    }
    EXPECT_EQ(texte, QStringList{speicherFehler(EFBIG, true)});
}

/* A position whose names leave no room for the temporary file name: neither
** the input nor its backup can be written, and the box promises no backup. */
TEST_F(Ende, FailedSaveWithoutABackupPromisesNone)
{
    /* Relative names, as the host gives them, so that the path fits. */
    char zAlt[PATH_MAX];
    ASSERT_NE(getcwd(zAlt, sizeof zAlt), nullptr);
    ASSERT_EQ(chdir(ordner.pfad().c_str()), 0);
    const std::string stamm(236, 'w');
    SetProjectName(stamm.c_str());
    std::snprintf(INPUT_FILE, sizeof INPUT_FILE, "%s_03.inp", stamm.c_str());
    IBAK_Init(testSchreibBackup, stamm.c_str(), "_03");
    eingabeAusVRD();

    MainWindow *w = starteFenster();
    w->dsb_neigung->setValue(4.5);
    QStringList texte;
    ModalAntwort boxen([&](QWidget *m) {
        texte << qobject_cast<QMessageBox *>(m)->text();
        beantworte(m, true);
    });
    EXPECT_NE(w->speichern(), 0);
    EXPECT_EQ(texte, QStringList{speicherFehler(ENAMETOOLONG, false)});
    EXPECT_FALSE(DateiExistiert(stamm + "_03.bak"));
    EXPECT_EQ(chdir(zAlt), 0);
}

/* The new input took the old one's place, but the folder could not be
** synced: the box says the file is written but not confirmed on the disk,
** with the reason, and the save counts as done. */
TEST_F(Ende, SaveNotConfirmedOnTheDiskSaysSoAndCountsAsSaved)
{
    MainWindow *w = starteGesichert();
    w->dsb_neigung->setValue(4.5);
    ASSERT_TRUE(w->actionDaten_sichern->isEnabled());
    QStringList texte;
    ModalAntwort boxen([&](QWidget *m) {
        texte << m->windowTitle() + QStringLiteral(": ") + qobject_cast<QMessageBox *>(m)->text();
        beantworte(m, true);
    });
    g_nOrdnerSyncFehler = EIO;
    const int rc = w->speichern();
    g_nOrdnerSyncFehler = 0;
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(texte, QStringList{QStringLiteral("Speichern: Die Eingabedatei\n")
                                 + QDir::toNativeSeparators(QString::fromStdString(eingabe()))
                                 + QStringLiteral("\nwurde geschrieben, aber nicht auf dem Datentr\u00E4ger best\u00E4tigt:\n")
                                 + QString::fromLocal8Bit(std::strerror(EIO))
                                 + QStringLiteral(".\n\nNach einem Absturz des Rechners kann der vorige Stand "
                                                  "wieder erscheinen.")});
    EXPECT_FALSE(w->actionDaten_sichern->isEnabled());
    EXPECT_NE(DateiLesen(eingabe()).find(" 4.500000e+00 "), std::string::npos);
    EXPECT_EQ(tempDateien(ordner.pfad()), std::vector<std::string>());
}

/* Where the folder cannot be synced, the temporary backup and the compare
** file are in place all the same: opening a position shows nothing to
** save, and a save that fails afterwards promises the backup that holds
** the input, not that none could be made. */
TEST_F(Ende, BackupInPlaceButNotConfirmedCountsAsWritten)
{
    struct SyncFehler {
        SyncFehler() { g_nOrdnerSyncFehler = EIO; }
        ~SyncFehler() { g_nOrdnerSyncFehler = 0; }
    } syncFehler;
    MainWindow *w = starteGesichert();
    w->dsb_neigung->setValue(4.5);
    EXPECT_TRUE(w->actionDaten_sichern->isEnabled());
    EXPECT_NE(DateiLesen(backup()).find(" 4.500000e+00 "), std::string::npos);
    QStringList texte;
    ModalAntwort boxen([&](QWidget *m) {
        texte << qobject_cast<QMessageBox *>(m)->text();
        beantworte(m, true);
    });
    {
        Dateigrenze grenze(64);
        EXPECT_NE(w->speichern(), 0);
    }
    EXPECT_EQ(texte, QStringList{speicherFehler(EFBIG, true)});
}

/* A save the runner may not make is refused with the file and the reason,
** and the input file stays byte for byte with its owner and mode: his own
** write-protected file (as another user, since root writes every file), a
** link to a pipe (never waited on). */
TEST_F(Ende, SaveThatIsRefusedGivesTheFileAndTheReason)
{
    ASSERT_EQ(chown(ordner.pfad().c_str(), NOBODY, NOGROUP), 0);
    struct Fall { const char *name; bool bNobody; bool bPipe; QString grund; };
    const Fall FAELLE[] = {
        {"his own write-protected input", true, false, QString::fromLocal8Bit(std::strerror(EACCES))},
        {"a link to a pipe", false, true, QStringLiteral("keine regul\u00E4re Datei")},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        if (f.bNobody && geteuid() != 0)
            continue;
        fenster.reset();
        for (const std::string &d : {eingabe(), backup(), vergleich()})
            std::remove(d.c_str());
        std::unique_ptr<AlsNobody> nobody(f.bNobody ? new AlsNobody() : nullptr);
        std::unique_ptr<PipeWaechter> waechter;
        std::string vorher;
        struct stat stVorher = {};
        if (f.bPipe) {
            waechter.reset(new PipeWaechter(ordner.datei("pipe")));
            std::filesystem::create_symlink(ordner.datei("pipe"), eingabe());
        } else {
            eingabeAusVRD();
            ASSERT_EQ(chmod(eingabe().c_str(), 0444), 0);
            vorher = DateiLesen(eingabe());
        }
        ASSERT_EQ(lstat(eingabe().c_str(), &stVorher), 0);
        MainWindow *w = starteFenster();
        w->dsb_neigung->setValue(4.5);
        ASSERT_TRUE(w->actionDaten_sichern->isEnabled());
        QStringList texte;
        {
            ModalAntwort boxen([&](QWidget *m) {
                texte << qobject_cast<QMessageBox *>(m)->text();
                beantworte(m, true);
            });
            EXPECT_NE(w->speichern(), 0);
        }
        EXPECT_EQ(texte, QStringList{QStringLiteral("Die Eingabedatei\n")
                                     + QDir::toNativeSeparators(QString::fromStdString(eingabe()))
                                     + QStringLiteral("\nkonnte nicht geschrieben werden:\n") + f.grund
                                     + QStringLiteral(".\n\nDie Daten sind nicht gesichert; die tempor\u00E4re "
                                                      "Sicherung bleibt erhalten.")});
        EXPECT_TRUE(w->actionDaten_sichern->isEnabled());
        fenster.reset();
        struct stat stNachher = {};
        ASSERT_EQ(lstat(eingabe().c_str(), &stNachher), 0);
        EXPECT_EQ(stNachher.st_ino, stVorher.st_ino);
        EXPECT_EQ(stNachher.st_uid, stVorher.st_uid);
        EXPECT_EQ(stNachher.st_mode, stVorher.st_mode);
        if (waechter) {
            EXPECT_FALSE(waechter->musste()) << "the window waited on the pipe";
            EXPECT_TRUE(waechter->istPipe());
        } else {
            EXPECT_EQ(DateiLesen(eingabe()), vorher);
        }
        nobody.reset();
        std::remove(eingabe().c_str());
    }
}

/* ==================== Program end ==================== */

TEST_F(Ende, EndPaths)
{
    struct Fall {
        const char *name;
        bool bAendern;                       /* unsaved changes before the end */
        std::function<void(MainWindow *)> ende;
        bool bEingabeGeschrieben;
        bool bFensterEinstellungen;          /* window settings saved */
        bool bSchrift;                       /* font settings saved */
    };
    const Fall FAELLE[] = {
        {"end with saving", true, [](MainWindow *w) { w->Progammende(true); }, true, true, true},
        {"end with saving, slot", true, [](MainWindow *w) { w->Progammende_mit_Speichern(); }, true, true, true},
        {"end without saving", true, [](MainWindow *w) { w->Progammende(false); }, false, false, false},
        {"end without saving after the settings", true, [](MainWindow *w) { w->Progammende_ohne_Speichern(); },
         false, true, false},
        {"end action without changes", false, [](MainWindow *w) { w->actionEnde->trigger(); }, false, true, false},
        {"exit dialog: with saving", true,
         [](MainWindow *w) {
             w->actionEnde->trigger();
             EXPECT_TRUE(w->exitDialog->isVisible());
             EXPECT_FALSE(w->isEnabled());
             w->exitDialog->pb_ende_mit_speichern->click();
         },
         true, true, true},
        {"exit dialog: without saving", true,
         [](MainWindow *w) {
             w->actionEnde->trigger();
             w->exitDialog->pb_ende_ohne_speichern->click();
         },
         false, false, false},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        fenster.reset();
        for (const std::string &d : {eingabe(), oli(), backup(), std::string(INIFILENAME), std::string(INIFILENAME_FONTS)})
            std::remove(d.c_str());
        AUFRUFE = Aufrufe();
        QDATA.init_data();
        MainWindow *w = starteGesichert();
        if (f.bAendern)
            w->dsb_neigung->setValue(7.25);
        const std::string vorher = DateiLesen(eingabe());
        ASSERT_TRUE(DateiSchreiben(oli(), "alte Druckliste\n"));
        bool bOliDa = true;
        VAROUI_CALC = [](const char *, const VARO *v) {
            AUFRUFE.nRechnung++;
            AUFRUFE.neigungBeiRechnung = v->system.wandneigung;
            AUFRUFE.datei = DateiExistiert(OLI_FILE) ? "da" : "weg";
            AUFRUFE.eingabeBeiRechnung = DateiLesen(INPUT_FILE);
            return 0;
        };

        EXPECT_EQ(laufeBisEnde([&] { f.ende(w); }), 0);
        bOliDa = AUFRUFE.datei == "da";
        EXPECT_EQ(AUFRUFE.nRechnung, 1);
        /* The old print list is never removed before the run: the new one
        ** replaces it. */
        EXPECT_TRUE(bOliDa);
        EXPECT_EQ(DateiLesen(eingabe()) != vorher, f.bEingabeGeschrieben);
        if (f.bEingabeGeschrieben) {
            EXPECT_NE(DateiLesen(eingabe()).find(" 7.250000e+00 "), std::string::npos);
            /* the print list is computed from what was saved */
            EXPECT_EQ(AUFRUFE.eingabeBeiRechnung, DateiLesen(eingabe()));
        }
        /* Every print list belongs to the stored input: an end without
        ** saving computes the input file as it stands, not the discarded
        ** change, and VRD keeps what the widgets show. */
        EXPECT_EQ(AUFRUFE.neigungBeiRechnung == 7.25, f.bEingabeGeschrieben);
        EXPECT_DOUBLE_EQ(VRD.system.wandneigung, w->dsb_neigung->value());
        EXPECT_EQ(DateiExistiert(INIFILENAME), f.bFensterEinstellungen);
        EXPECT_EQ(DateiExistiert(INIFILENAME_FONTS), f.bSchrift);
        EXPECT_FALSE(DateiExistiert(backup()));
        EXPECT_FALSE(DateiExistiert(vergleich()));
    }
}

TEST_F(Ende, EndWithSavingThatFailsKeepsTheBackups)
{
    MainWindow *w = starteGesichert();
    const std::string gespeichert = DateiLesen(eingabe());
    w->dsb_neigung->setValue(7.25);
    const std::string sicherung = DateiLesen(backup());

    int nBoxen = 0;
    ModalAntwort boxen([&](QWidget *m) {
        nBoxen++;
        beantworte(m, true);
    });
    int rc;
    {
        Dateigrenze grenze(64);
        rc = laufeBisEnde([w] { w->Progammende(true); });
    }
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(nBoxen, 1);
    EXPECT_EQ(AUFRUFE.nRechnung, 1);
    EXPECT_EQ(DateiLesen(eingabe()), gespeichert);
    /* the next start offers the temporary backup */
    EXPECT_EQ(DateiLesen(backup()), sicherung);
    EXPECT_TRUE(w->actionDaten_sichern->isEnabled());
}

/* A position that was never saved has no stored input a print list could
** belong to: ending without saving computes nothing and leaves none. */
TEST_F(Ende, EndWithoutSavingANewPositionLeavesNoPrintList)
{
    for (bool bSchliessen : {false, true}) {
        SCOPED_TRACE(bSchliessen ? "closing the window" : "end without saving");
        fenster.reset();
        AUFRUFE = Aufrufe();
        std::remove(eingabe().c_str());
        ASSERT_TRUE(DateiSchreiben(oli(), "alte Druckliste\n"));
        MainWindow *w = starteFenster();
        ASSERT_TRUE(w->actionDaten_sichern->isEnabled());
        ModalAntwort ja([&](QWidget *m) { beantworte(m, true); });
        EXPECT_EQ(laufeBisEnde([&] {
                      if (bSchliessen) {
                          QCloseEvent e;
                          QApplication::sendEvent(w, &e);
                      } else {
                          w->Progammende(false);
                      }
                  }),
                  0);
        EXPECT_EQ(AUFRUFE.nRechnung, 0);
        EXPECT_FALSE(DateiExistiert(oli()));
        EXPECT_FALSE(DateiExistiert(eingabe()));
        EXPECT_FALSE(DateiExistiert(backup()));
    }
}

TEST_F(Ende, ExitDialogBackToTheWindow)
{
    MainWindow *w = starteGesichert();
    w->dsb_neigung->setValue(7.25);
    w->actionEnde->trigger();
    ASSERT_TRUE(w->exitDialog->isVisible());
    w->exitDialog->pb_abbrechen->click();
    EXPECT_FALSE(w->exitDialog->isVisible());
    EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(w->actionDaten_sichern->isEnabled());
    EXPECT_EQ(AUFRUFE.nRechnung, 0);
}

TEST_F(Ende, ClosingTheWindowAsksFirst)
{
    MainWindow *w = starteGesichert();
    w->dsb_neigung->setValue(7.25);
    const std::string gespeichert = DateiLesen(eingabe());
    ASSERT_TRUE(DateiSchreiben(oli(), "alte Druckliste\n"));

    {
        QStringList texte;
        ModalAntwort nein([&](QWidget *m) {
            QMessageBox *box = qobject_cast<QMessageBox *>(m);
            texte << box->text();
            /* Enter keeps the changes */
            EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("nein"));
            QTest::keyClick(m, Qt::Key_Return);
        });
        QCloseEvent e;
        QApplication::sendEvent(w, &e);
        EXPECT_FALSE(e.isAccepted());
        EXPECT_EQ(texte, QStringList{QStringLiteral("Programm beenden\nohne vorherige\nDatensicherung ?")});
    }
    EXPECT_EQ(AUFRUFE.nRechnung, 0);
    EXPECT_TRUE(DateiExistiert(backup()));
    EXPECT_TRUE(DateiExistiert(oli()));

    ModalAntwort ja([&](QWidget *m) { beantworte(m, true); });
    bool bAngenommen = false;
    EXPECT_EQ(laufeBisEnde([&] {
                  QCloseEvent e;
                  QApplication::sendEvent(w, &e);
                  bAngenommen = e.isAccepted();
              }),
              0);
    EXPECT_TRUE(bAngenommen);
    EXPECT_EQ(ja.anzahl(), 1);
    EXPECT_EQ(AUFRUFE.nRechnung, 1);
    EXPECT_NE(AUFRUFE.neigungBeiRechnung, 7.25);
    EXPECT_FALSE(DateiExistiert(backup()));
    EXPECT_EQ(DateiLesen(eingabe()), gespeichert);
    EXPECT_TRUE(DateiExistiert(INIFILENAME));
}

TEST_F(Ende, FailingCalculationOnTheWayOutStillEnds)
{
    MainWindow *w = starteGesichert();
    AUFRUFE.rcRechnung = 1;
    QStringList titel;
    ModalAntwort boxen([&](QWidget *m) {
        titel << m->windowTitle();
        beantworte(m, true);
    });
    EXPECT_EQ(laufeBisEnde([w] { w->actionEnde->trigger(); }), 0);
    EXPECT_EQ(titel, QStringList{QStringLiteral("Fehler bei der Berechnung")});
}

/* ==================== Preview and print ==================== */

TEST_F(Ende, PreviewAndPrintShowTheBusyWindowDuringTheHostCall)
{
    MainWindow *w = starteFenster();
    w->show();
    struct Fall { const char *name; QAction *aktion; int anzeigen; int drucken; };
    const Fall FAELLE[] = {
        {"preview", w->actionDruckvorschau, 1, 0},
        {"print", w->actionDrucken, 0, 1},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        AUFRUFE = Aufrufe();
        f.aktion->trigger();
        EXPECT_EQ(AUFRUFE.nRechnung, 1);
        EXPECT_EQ(AUFRUFE.nAnzeigen, f.anzeigen);
        EXPECT_EQ(AUFRUFE.nDrucken, f.drucken);
        EXPECT_EQ(AUFRUFE.datei, oli());
        EXPECT_TRUE(AUFRUFE.bBusySichtbar);
        EXPECT_FALSE(busyFensterSichtbar());
    }
}

TEST_F(Ende, CalculationErrorShowsOneBoxAndNoHostCall)
{
    MainWindow *w = starteFenster();
    AUFRUFE.rcRechnung = 1;
    QStringList texte;
    ModalAntwort boxen([&](QWidget *m) {
        texte << m->windowTitle() + QStringLiteral(": ") + qobject_cast<QMessageBox *>(m)->text();
        beantworte(m, true);
    });
    w->Quick_OliView();
    w->Quick_OliPrint();
    EXPECT_EQ(texte, (QStringList{QStringLiteral("Fehler bei der Berechnung: Es ist folgender Fehler aufgetreten ..."),
                                  QStringLiteral("Fehler bei der Berechnung: Es ist folgender Fehler aufgetreten ...")}));
    EXPECT_EQ(AUFRUFE.nRechnung, 2);
    EXPECT_EQ(AUFRUFE.nAnzeigen + AUFRUFE.nDrucken, 0);
    EXPECT_FALSE(busyFensterSichtbar());
}

/* A viewer or printer that cannot be started is named in the window, with
** the file, and still on the console. */
TEST_F(Ende, ProgramThatCannotBeStartedShowsABox)
{
    MainWindow *w = starteFenster();
    VAROUI_OLI_VIEW = Quick_OLI_View_Ex;
    VAROUI_OLI_PRINT = Quick_OLI_Print_Ex;
    const std::string programm = ordner.datei("gibt_es_nicht");
    setenv("ZAM_OLI_VIEW_CMD", programm.c_str(), 1);
    setenv("ZAM_OLI_PRINT_CMD", programm.c_str(), 1);
    QStringList texte;
    ModalAntwort boxen([&](QWidget *m) {
        texte << m->windowTitle() + QStringLiteral(": ") + qobject_cast<QMessageBox *>(m)->text();
        beantworte(m, true);
    });
    testing::internal::CaptureStderr();
    w->Quick_OliView();
    w->Quick_OliPrint();
    const std::string konsole = testing::internal::GetCapturedStderr();
    unsetenv("ZAM_OLI_VIEW_CMD");
    unsetenv("ZAM_OLI_PRINT_CMD");
    const QString p = QString::fromStdString(programm), d = QString::fromStdString(oli());
    EXPECT_EQ(texte, (QStringList{
                         QStringLiteral("Druckvorschau: Das Programm\n") + p
                             + QStringLiteral("\nzum Anzeigen der Druckliste\n") + d
                             + QStringLiteral("\nkonnte nicht gestartet werden."),
                         QStringLiteral("Drucken: Das Programm\n") + p
                             + QStringLiteral("\nzum Drucken der Druckliste\n") + d
                             + QStringLiteral("\nkonnte nicht gestartet werden.")}));
    EXPECT_NE(konsole.find("Druckliste anzeigen: " + oli() + " (Programm nicht startbar: " + programm + ")"),
              std::string::npos);
    EXPECT_NE(konsole.find("Druckliste drucken: " + oli()), std::string::npos);
    EXPECT_FALSE(busyFensterSichtbar());
    /* the window does not keep listening to the host after the call */
    EXPECT_EQ(RIV_OLI_STARTFEHLER, nullptr);
}

/* A viewer or printer that starts but ends with an error gets the same box,
** with its exit status. */
TEST_F(Ende, ProgramThatFailsShowsABoxWithItsStatus)
{
    MainWindow *w = starteFenster();
    VAROUI_OLI_VIEW = Quick_OLI_View_Ex;
    VAROUI_OLI_PRINT = Quick_OLI_Print_Ex;
    const std::string programm = ordner.datei("scheitert.sh");
    ASSERT_TRUE(DateiSchreiben(programm, "#!/bin/sh\nexit 3\n"));
    ASSERT_EQ(chmod(programm.c_str(), 0700), 0);
    setenv("ZAM_OLI_VIEW_CMD", programm.c_str(), 1);
    setenv("ZAM_OLI_PRINT_CMD", "false", 1);
    QStringList texte;
    ModalAntwort boxen([&](QWidget *m) {
        texte << m->windowTitle() + QStringLiteral(": ") + qobject_cast<QMessageBox *>(m)->text();
        beantworte(m, true);
    });
    testing::internal::CaptureStderr();
    w->Quick_OliView();
    w->Quick_OliPrint();
    (void)testing::internal::GetCapturedStderr();
    unsetenv("ZAM_OLI_VIEW_CMD");
    unsetenv("ZAM_OLI_PRINT_CMD");
    const QString p = QString::fromStdString(programm), d = QString::fromStdString(oli());
    EXPECT_EQ(texte, (QStringList{
                         QStringLiteral("Druckvorschau: Das Programm\n") + p
                             + QStringLiteral("\nzum Anzeigen der Druckliste\n") + d
                             + QStringLiteral("\nendete mit dem Fehlerstatus 3."),
                         QStringLiteral("Drucken: Das Programm\nfalse\nzum Drucken der Druckliste\n") + d
                             + QStringLiteral("\nendete mit dem Fehlerstatus 1.")}));
    EXPECT_FALSE(busyFensterSichtbar());
}

TEST_F(Ende, RealCalculationWritesThePrintList)
{
    VAROUI_CALC = VARO_Calc;
    MainWindow *w = starteFenster();
    w->dsb_hoehe->setValue(4.0);
    setzeZelle(w->tabSchichten, 0, 1, QStringLiteral("6.00"));
    w->Quick_OliView();
    EXPECT_EQ(AUFRUFE.nAnzeigen, 1);
    const std::string liste = DateiLesen(oli());
    EXPECT_NE(liste.find("#CONTENTS"), std::string::npos);
}

/* A wall height of 0 typed into its field and F10: the error box keeps its
** title and text and gives beneath them the run's own messages, which name
** the field and its value; no viewer is started. */
TEST_F(Ende, CalculationErrorBoxGivesTheReason)
{
    VAROUI_CALC = VARO_Calc;
    MainWindow *w = starteFenster();
    ASSERT_NO_FATAL_FAILURE(aktivZeigen(w));
    w->tabWidget->setCurrentWidget(w->tab_system);
    w->dsb_hoehe->setFocus();
    QLineEdit *zeile = w->dsb_hoehe->findChild<QLineEdit *>();
    zeile->selectAll();
    QTest::keyClicks(zeile, QStringLiteral("0"));
    QTest::keyClick(w->dsb_hoehe, Qt::Key_Return);
    ASSERT_EQ(w->dsb_hoehe->value(), 0.0);

    QStringList texte;
    ModalAntwort boxen([&](QWidget *m) {
        texte << m->windowTitle() + QStringLiteral(": ") + qobject_cast<QMessageBox *>(m)->text();
        beantworte(m, true);
    });
    testing::internal::CaptureStdout();
    QTest::keyClick(w->dsb_hoehe, Qt::Key_F10);
    const std::string konsole = testing::internal::GetCapturedStdout();
    EXPECT_EQ(texte, QStringList{QStringLiteral("Fehler bei der Berechnung: Es ist folgender Fehler aufgetreten ...\n\n"
                                                "Fehler im bei der Berechnung!\n"
                                                "Keine Ergebnisse: Wand, H\u00F6he h = 0.00 m "
                                                "(sie muss gr\u00F6\u00DFer als 0 sein)")});
    EXPECT_EQ(AUFRUFE.nAnzeigen, 0);
    /* the messages still reach the console as before */
    EXPECT_NE(konsole.find("Fehler im bei der Berechnung!"), std::string::npos) << konsole;
}

/* ==================== An open cell editor ==================== */

/* γ of the first layer in the record the last calculation was given. */
double WICHTE_BEI_RECHNUNG = -1.0;

int wichteMerkendeRechnung(const char *, const VARO *v)
{
    AUFRUFE.nRechnung++;
    WICHTE_BEI_RECHNUNG = v && v->system.anzSchicht > 0 ? v->system.schicht[0].wichte : -1.0;
    return 0;
}

/* True when f asked the program's event loop to quit. f runs in a loop of
** its own inside the program's, which every quit ends too; a quit left over
** from an earlier end does not reach it. */
bool endetProgramm(const std::function<void()> &f)
{
    bool bEndet = false, bFrist = false;
    QTimer::singleShot(0, [&] {
        QEventLoop innen;
        QTimer::singleShot(0, &innen, [&] {
            f();
            if (innen.isRunning())
                innen.exit(1);
        });
        bEndet = innen.exec() == 0 && !bFrist;
        QCoreApplication::exit(0);
    });
    QTimer frist;
    frist.setSingleShot(true);
    QObject::connect(&frist, &QTimer::timeout, [&] {
        bFrist = true;
        QCoreApplication::exit(99);
    });
    frist.start(10000);
    (void)QApplication::exec();
    EXPECT_FALSE(bFrist) << "neither ended nor came back";
    return bEndet;
}

/* γ of the first layer as the input file holds it; -1 without a file. */
double gespeicherteWichte()
{
    FILE *f = std::fopen(INPUT_FILE, "r");
    if (f == nullptr)
        return -1.0;
    QDATA.init_data();
    EXPECT_EQ(QDATA.read_data(f), 0);
    std::fclose(f);
    return VRD.system.anzSchicht > 0 ? VRD.system.schicht[0].wichte : -1.0;
}

class OffenerEditor : public Ende
{
protected:
    /* The window shown and active on the layer table, its input saved with
    ** γ = 18.50 in the first layer. */
    MainWindow *zeige()
    {
        fenster.reset();
        for (const std::string &d : {eingabe(), oli(), backup(), vergleich()})
            std::remove(d.c_str());
        QDATA.init_data();
        EXPECT_GE(VRD.system.anzSchicht, 1);
        VRD.system.schicht[0].wichte = 18.5;
        MainWindow *w = starteGesichert();
        w->resize(900, 500);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        w->tabWidget->setCurrentWidget(w->tab_system);
        w->tab_system_tab->setCurrentWidget(w->tab_system_tab_schichten);
        return w;
    }

    static QModelIndex wichte(MainWindow *w)
    {
        return w->tabSchichten->model->index(0, w->tabSchichten->indexSpalte0() + 2);
    }

    static double zellWert(MainWindow *w) { return wichte(w).data(Qt::EditRole).toDouble(); }

    /* Opens γ's editor by F2 and types text over its value (Delete for the
    ** empty text). The editor stays open; it is returned. */
    static QWidget *tippe(MainWindow *w, const QString &text)
    {
        QTableView *v = w->tabSchichten->tv;
        v->setFocus();
        v->setCurrentIndex(wichte(w));
        QTest::keyClick(v, Qt::Key_F2);
        QWidget *editor = QApplication::focusWidget();
        if (!editor || !v->viewport()->isAncestorOf(editor)) {
            ADD_FAILURE() << "F2 opened no cell editor";
            return v;
        }
        QLineEdit *zeile = editor->findChild<QLineEdit *>();
        EXPECT_NE(zeile, nullptr);
        if (zeile)
            zeile->selectAll();
        if (text.isEmpty())
            QTest::keyClick(editor, Qt::Key_Delete);
        else
            QTest::keyClicks(editor, text);
        return editor;
    }
};

/* γ typed into its cell editor, and with the editor still open an action
** that uses the input: each takes the typed value over as leaving the cell
** would, then does its own work: saving writes it, the end action asks,
** closing asks, preview and print compute it. Both decimal signs, in both
** locales, by keys. */
TEST_F(OffenerEditor, EveryActionTakesOverWhatTheEditorHolds)
{
    enum Weg { SICHERN, ENDE_MIT, ENDE_OHNE, ENDE_FORTSETZEN, SCHLIESSEN_NEIN, SCHLIESSEN_JA, VORSCHAU, DRUCKEN };
    struct Fall {
        const char *name;
        Weg weg;
        bool bFrage;           /* the exit dialog or the close question came */
        bool bEndet;
        double wichteDatei;    /* γ in the input file afterwards */
        double wichteRechnung; /* γ the calculation was given; -1 none ran */
    };
    const Fall FAELLE[] = {
        {"Ctrl+S", SICHERN, false, false, 22.25, -1.0},
        {"Ctrl+F4, Beenden MIT Speichern", ENDE_MIT, true, true, 22.25, 22.25},
        /* the print list belongs to the stored input */
        {"Ctrl+F4, Beenden OHNE Speichern", ENDE_OHNE, true, true, 18.5, 18.5},
        {"Ctrl+F4, Programm fortsetzen", ENDE_FORTSETZEN, true, false, 18.5, -1.0},
        {"closing the window, no", SCHLIESSEN_NEIN, true, false, 18.5, -1.0},
        {"closing the window, yes", SCHLIESSEN_JA, true, true, 18.5, 18.5},
        {"F10", VORSCHAU, false, false, 18.5, 22.25},
        {"Ctrl+P", DRUCKEN, false, false, 18.5, 22.25},
    };
    int i = 0;
    for (bool deutsch : {false, true}) {
        DeutschesGebiet gebiet(deutsch);
        if (!gebiet.aktiv())
            continue;
        for (const Fall &f : FAELLE) {
            /* each sign in each locale and on each way */
            const QString text = (i++ + deutsch) % 2 ? QStringLiteral("22.25") : QStringLiteral("22,25");
            SCOPED_TRACE(std::string(deutsch ? "de_DE, " : "C, ") + f.name + ", \"" + text.toStdString() + "\"");
            MainWindow *w = zeige();
            AUFRUFE = Aufrufe();
            WICHTE_BEI_RECHNUNG = -1.0;
            VAROUI_CALC = wichteMerkendeRechnung;
            QStringList fragen;
            const bool bJa = f.weg == SCHLIESSEN_JA;
            ModalAntwort boxen([&](QWidget *m) {
                if (QMessageBox *box = qobject_cast<QMessageBox *>(m)) {
                    fragen << box->text();
                    beantworte(box, bJa);
                }
            });

            QWidget *editor = tippe(w, text);
            /* as after typing into a field: saving is at hand */
            EXPECT_TRUE(w->actionDaten_sichern->isEnabled());
            bool bDialog = false;
            const bool bEndet = endetProgramm([&] {
                switch (f.weg) {
                case SICHERN:
                    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
                    break;
                case ENDE_MIT:
                case ENDE_OHNE:
                case ENDE_FORTSETZEN: {
                    QTest::keyClick(editor, Qt::Key_F4, Qt::ControlModifier);
                    bDialog = w->exitDialog->isVisible();
                    if (!bDialog)
                        break;
                    ExitDialog *d = w->exitDialog;
                    QTest::mouseClick(f.weg == ENDE_MIT    ? d->pb_ende_mit_speichern
                                      : f.weg == ENDE_OHNE ? d->pb_ende_ohne_speichern
                                                           : d->pb_abbrechen,
                                      Qt::LeftButton);
                    break;
                }
                case SCHLIESSEN_NEIN:
                case SCHLIESSEN_JA:
                    (void)w->close();
                    break;
                case VORSCHAU:
                    QTest::keyClick(editor, Qt::Key_F10);
                    break;
                case DRUCKEN:
                    QTest::keyClick(editor, Qt::Key_P, Qt::ControlModifier);
                    break;
                }
            });

            EXPECT_EQ(bDialog || !fragen.isEmpty(), f.bFrage);
            EXPECT_EQ(bEndet, f.bEndet);
            /* the editor is closed and its cell holds what was typed */
            EXPECT_EQ(w->tabSchichten->tv->indexWidget(wichte(w)), nullptr);
            EXPECT_DOUBLE_EQ(zellWert(w), 22.25);
            EXPECT_EQ(AUFRUFE.nRechnung, f.wichteRechnung < 0 ? 0 : 1);
            EXPECT_DOUBLE_EQ(WICHTE_BEI_RECHNUNG, f.wichteRechnung);
            EXPECT_EQ(AUFRUFE.nAnzeigen, f.weg == VORSCHAU ? 1 : 0);
            EXPECT_EQ(AUFRUFE.nDrucken, f.weg == DRUCKEN ? 1 : 0);
            if (!bEndet) {
                EXPECT_TRUE(w->isEnabled());
                EXPECT_FALSE(w->exitDialog->isVisible());
                /* unsaved exactly while the file lacks the typed value */
                EXPECT_EQ(w->actionDaten_sichern->isEnabled(), f.wichteDatei != 22.25);
            }
            EXPECT_DOUBLE_EQ(gespeicherteWichte(), f.wichteDatei);
        }
    }
}

/* A cell editor cleared and the position saved with the editor still open:
** the cell keeps its value and the status bar says so, as when the cell is
** left. */
TEST_F(OffenerEditor, ClearedEditorKeepsItsValueWhenSaved)
{
    for (bool deutsch : {false, true}) {
        DeutschesGebiet gebiet(deutsch);
        if (!gebiet.aktiv())
            continue;
        SCOPED_TRACE(deutsch ? "de_DE" : "C");
        MainWindow *w = zeige();
        w->statusBar()->clearMessage();
        QWidget *editor = tippe(w, QString());
        QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(w->tabSchichten->tv->indexWidget(wichte(w)), nullptr);
        EXPECT_DOUBLE_EQ(zellWert(w), 18.5);
        EXPECT_EQ(w->statusBar()->currentMessage(),
                  QStringLiteral("\u03B3 [kN/m\u00B3]: Die Eingabe enth\u00E4lt keine Zahl; der bisherige Wert 18.50 bleibt."));
        EXPECT_FALSE(w->actionDaten_sichern->isEnabled());
        EXPECT_DOUBLE_EQ(gespeicherteWichte(), 18.5);
    }
}

/* Text typed into a cell editor counts as unsaved input while the editor
** is open; when the editor closes without a change (Escape, or the same
** value taken over) the save action goes off again. */
TEST_F(OffenerEditor, TypingIntoACellShowsUnsavedInputUntilTheEditorCloses)
{
    struct Fall { const char *name; const char *text; Qt::Key taste; };
    const Fall FAELLE[] = {
        {"Escape", "22,25", Qt::Key_Escape},
        {"the same value, Tab", "18.50", Qt::Key_Tab},
        {"the same value, Return", "18,5", Qt::Key_Return},
    };
    MainWindow *w = zeige();
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        ASSERT_FALSE(w->actionDaten_sichern->isEnabled());
        QWidget *editor = tippe(w, QString::fromLatin1(f.text));
        EXPECT_TRUE(w->actionDaten_sichern->isEnabled());
        QTest::keyClick(editor, f.taste);
        QApplication::processEvents();
        EXPECT_EQ(w->tabSchichten->tv->indexWidget(wichte(w)), nullptr);
        EXPECT_DOUBLE_EQ(zellWert(w), 18.5);
        EXPECT_FALSE(w->actionDaten_sichern->isEnabled());
    }
}

/* ==================== A save that fails on the way out ==================== */

/* "Beenden MIT Speichern" where the input file cannot be written. A
** temporary backup that holds the input makes good for it: the program ends
** and the next start offers the backup. Without one the program stays after
** the error box: the window takes input, the typed height and the save
** action are as they were, nothing is computed, and a later save still
** tries. Ended through the exit dialog by keys and through the slot. */
TEST_F(Ende, EndWithSavingThatFailsEndsOnlyWhereABackupHoldsTheInput)
{
    struct Fall { const char *name; bool bSicherung; bool bDialog; };
    const Fall FAELLE[] = {
        {"backup, exit dialog", true, true},
        {"backup, slot", true, false},
        {"no backup, exit dialog", false, true},
        {"no backup, slot", false, false},
    };
    const std::string keinOrdner = ordner.datei("kein_ordner");
    ASSERT_TRUE(DateiSchreiben(keinOrdner, "eine Datei\n"));
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        fenster.reset();
        AUFRUFE = Aufrufe();
        QDATA.init_data();
        MainWindow *w;
        if (f.bSicherung) {
            std::snprintf(INPUT_FILE, sizeof INPUT_FILE, "%s", eingabe().c_str());
            IBAK_Init(testSchreibBackup, ordner.datei("wand").c_str(), "_03");
            w = starteGesichert();
        } else {
            /* The position's folder is a plain file: nothing can be written
            ** there, whoever runs the test. */
            std::snprintf(INPUT_FILE, sizeof INPUT_FILE, "%s/wand_03.inp", keinOrdner.c_str());
            IBAK_Init(testSchreibBackup, (keinOrdner + "/wand").c_str(), "_03");
            w = starteFenster();
        }
        const std::string gespeichert = DateiLesen(INPUT_FILE);
        w->resize(900, 500);
        ASSERT_NO_FATAL_FAILURE(aktivZeigen(w));
        w->tabWidget->setCurrentWidget(w->tab_system);
        w->dsb_hoehe->setFocus();
        QLineEdit *zeile = w->dsb_hoehe->findChild<QLineEdit *>();
        zeile->selectAll();
        QTest::keyClicks(zeile, QStringLiteral("6.75"));
        QTest::keyClick(zeile, Qt::Key_Tab);
        ASSERT_DOUBLE_EQ(w->dsb_hoehe->value(), 6.75);
        ASSERT_TRUE(w->actionDaten_sichern->isEnabled());
        const std::string sicherung = f.bSicherung ? DateiLesen(backup()) : std::string();

        QStringList texte;
        ModalAntwort boxen([&](QWidget *m) {
            if (QMessageBox *box = qobject_cast<QMessageBox *>(m)) {
                texte << box->text();
                if (const char *bilder = std::getenv("VARO_BILDER_ORDNER"))
                    box->grab().save(QString::fromLocal8Bit(bilder) + QStringLiteral("/speicherfehler_%1.png")
                                                                          .arg(f.bSicherung ? 1 : 0));
                beantworte(box, true);
            }
        });
        bool bEndet;
        {
            /* with the backup: the disk fills up (the file-size limit) */
            std::unique_ptr<Dateigrenze> grenze(f.bSicherung ? new Dateigrenze(64) : nullptr);
            bEndet = endetProgramm([&] {
                if (!f.bDialog) {
                    w->Progammende(true);
                    return;
                }
                QTest::keyClick(w->dsb_hoehe, Qt::Key_F4, Qt::ControlModifier);
                ASSERT_TRUE(w->exitDialog->isVisible());
                /* Return takes the dialog's default button */
                QTest::keyClick(w->exitDialog->pb_ende_mit_speichern, Qt::Key_Return);
            });
        }
        EXPECT_EQ(texte, QStringList{speicherFehler(f.bSicherung ? EFBIG : ENOTDIR, f.bSicherung)});
        EXPECT_EQ(bEndet, f.bSicherung);
        EXPECT_EQ(DateiLesen(INPUT_FILE), gespeichert);
        EXPECT_TRUE(w->actionDaten_sichern->isEnabled());
        EXPECT_DOUBLE_EQ(w->dsb_hoehe->value(), 6.75);
        if (f.bSicherung) {
            /* the print list of the input the backup holds */
            EXPECT_EQ(AUFRUFE.nRechnung, 1);
            EXPECT_EQ(DateiLesen(backup()), sicherung);
            continue;
        }
        EXPECT_EQ(AUFRUFE.nRechnung, 0);
        EXPECT_TRUE(w->isEnabled());
        EXPECT_FALSE(w->exitDialog->isVisible());
        if (const char *bilder = std::getenv("VARO_BILDER_ORDNER")) {
            QApplication::processEvents();
            w->grab().save(QString::fromLocal8Bit(bilder) + QStringLiteral("/nach_speicherfehler_%1.png")
                                                                .arg(f.bDialog ? 1 : 0));
        }
        /* the window goes on: the next save tries again */
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        texte.clear();
        EXPECT_FALSE(endetProgramm([w] { QTest::keyClick(w->dsb_hoehe, Qt::Key_S, Qt::ControlModifier); }));
        EXPECT_EQ(texte, QStringList{speicherFehler(ENOTDIR, false)});
    }
}

/* The text of the question before a save over an input file that another
** window or program wrote meanwhile; was says what became of it. A file
** that was removed is not replaced but written anew. */
QString fremdGeaendert(const std::string &datei, const QString &was)
{
    return QStringLiteral("Die Eingabedatei\n") + QString::fromStdString(datei) + QStringLiteral("\nwurde ") + was
           + QStringLiteral(", seit dieses Fenster sie gelesen oder gespeichert hat (von einem anderen Fenster "
                            "oder Programm).\n\n")
           + (was == QStringLiteral("entfernt") ? QStringLiteral("Soll sie aus den Daten im Fenster neu geschrieben werden ?")
                                                : QStringLiteral("Soll sie durch die Daten im Fenster ersetzt werden ?"));
}

/* Two windows on one position overwrote each other without a word: A saved,
** then B saved its own older data over it. A save over an input file that
** changed on disk since the window read it or last saved it now asks first,
** naming the file, and "nein" (Escape, Enter alone) saves nothing: the
** window keeps its data and its save action. A file that holds the same
** bytes again is no change. */
TEST_F(Ende, SaveOverAnInputChangedOnDiskAsksFirst)
{
    enum Antwort { NEIN, JA, ESCAPE, ENTER };
    struct Fall {
        const char *name;
        std::function<void(const std::string &)> anderer;   /* what another window does to the file */
        Antwort antwort;
        const char *was;     /* in the question; null: no question */
        bool bGeschrieben;
    };
    const std::string datei = ordner.datei("wand_03.inp");
    auto aendern = [&](const std::string &gespeichert) {
        ASSERT_TRUE(DateiSchreiben(datei + ".neu", gespeichert + "# zweites Fenster\n"));
        ASSERT_EQ(std::rename((datei + ".neu").c_str(), datei.c_str()), 0);
    };
    const Fall FAELLE[] = {
        {"changed, no", aendern, NEIN, "ge\u00E4ndert", false},
        {"changed, Escape", aendern, ESCAPE, "ge\u00E4ndert", false},
        {"changed, Enter alone", aendern, ENTER, "ge\u00E4ndert", false},
        {"changed, yes", aendern, JA, "ge\u00E4ndert", true},
        {"removed, no", [&](const std::string &) { std::remove(datei.c_str()); }, NEIN, "entfernt", false},
        {"written again with the same bytes",
         [&](const std::string &gespeichert) {
             ASSERT_TRUE(DateiSchreiben(datei + ".neu", gespeichert));
             ASSERT_EQ(std::rename((datei + ".neu").c_str(), datei.c_str()), 0);
         },
         NEIN, nullptr, true},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        fenster.reset();
        std::remove(eingabe().c_str());
        QDATA.init_data();
        MainWindow *w = starteGesichert();
        const std::string gespeichert = DateiLesen(eingabe());
        w->dsb_neigung->setValue(7.25);
        f.anderer(gespeichert);
        const std::string seine = DateiLesen(eingabe());

        QStringList fragen;
        ModalAntwort boxen([&](QWidget *m) {
            QMessageBox *box = qobject_cast<QMessageBox *>(m);
            fragen << (box ? box->text() : QString());
            if (f.antwort == ESCAPE)
                QTest::keyClick(m, Qt::Key_Escape);
            else if (f.antwort == ENTER)
                QTest::keyClick(m, Qt::Key_Return);
            else
                beantworte(m, f.antwort == JA);
        });
        const int rc = w->speichern();
        EXPECT_EQ(fragen, f.was ? QStringList{fremdGeaendert(eingabe(), QString::fromUtf8(f.was))} : QStringList());
        EXPECT_EQ(rc == 0, f.bGeschrieben);
        EXPECT_EQ(w->actionDaten_sichern->isEnabled(), !f.bGeschrieben);
        EXPECT_DOUBLE_EQ(w->dsb_neigung->value(), 7.25);
        if (f.bGeschrieben) {
            EXPECT_NE(DateiLesen(eingabe()).find(" 7.250000e+00 "), std::string::npos);
        } else {
            EXPECT_EQ(DateiLesen(eingabe()), seine);
            EXPECT_EQ(DateiExistiert(eingabe()), !seine.empty());
        }
    }
}

/* Back in the window after the exit dialog or an error box, the keyboard
** is where it was: the field or the table cell that had the focus has it
** again, in the active window, and the arrow keys act there (no new start
** at the page tabs). The ways back: "Programm fortsetzen", Escape, the stay
** after "Beenden MIT Speichern" failed, and a failed Ctrl+S. The input
** cannot be written here (the position's folder is a plain file), so both
** saves fail and the program stays. */
TEST_F(Ende, KeyboardKeepsItsPlaceAfterTheExitDialogAndErrorBoxes)
{
    enum Weg { FORTSETZEN, ESCAPE, ENDE_MIT, STRG_S };
    const char *const WEGE[] = {"Programm fortsetzen", "Escape", "Beenden MIT Speichern failed", "Ctrl+S failed"};
    const std::string keinOrdner = ordner.datei("kein_ordner");
    ASSERT_TRUE(DateiSchreiben(keinOrdner, "eine Datei\n"));
    std::snprintf(INPUT_FILE, sizeof INPUT_FILE, "%s/wand_03.inp", keinOrdner.c_str());
    IBAK_Init(testSchreibBackup, (keinOrdner + "/wand").c_str(), "_03");
    MainWindow *w = starteFenster();
    w->resize(900, 500);
    ASSERT_NO_FATAL_FAILURE(aktivZeigen(w));
    w->tabWidget->setCurrentWidget(w->tab_system);
    w->tab_system_tab->setCurrentWidget(w->tab_system_tab_schichten);
    w->dsb_hoehe->setValue(6.75);
    ASSERT_TRUE(w->actionDaten_sichern->isEnabled());
    QTableView *tv = w->tabSchichten->tv;
    const int s0 = w->tabSchichten->indexSpalte0();

    /* the boxes only: the exit dialog is modal too */
    ModalAntwort boxen([](QWidget *m) {
        if (qobject_cast<QMessageBox *>(m))
            beantworte(m, true);
    });
    for (bool bZelle : {false, true}) {
        for (Weg weg : {FORTSETZEN, ESCAPE, ENDE_MIT, STRG_S}) {
            SCOPED_TRACE(std::string(bZelle ? "cell, " : "field, ") + WEGE[weg]);
            ASSERT_NO_FATAL_FAILURE(aktivZeigen(w));
            w->dsb_neigung->setValue(5.0);
            QWidget *ziel = bZelle ? (QWidget *)tv : (QWidget *)w->dsb_neigung;
            if (bZelle)
                tv->setCurrentIndex(w->tabSchichten->model->index(0, s0 + 2));
            ziel->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), ziel);

            EXPECT_FALSE(endetProgramm([&] {
                if (weg == STRG_S) {
                    QTest::keyClick(ziel, Qt::Key_S, Qt::ControlModifier);
                    return;
                }
                QTest::keyClick(ziel, Qt::Key_F4, Qt::ControlModifier);
                ExitDialog *d = w->exitDialog;
                ASSERT_TRUE(d->isVisible());
                if (weg == FORTSETZEN)
                    QTest::mouseClick(d->pb_abbrechen, Qt::LeftButton);
                else if (weg == ESCAPE)
                    QTest::keyClick(d, Qt::Key_Escape);
                else
                    QTest::keyClick(d->pb_ende_mit_speichern, Qt::Key_Return);
            }));
            EXPECT_FALSE(w->exitDialog->isVisible());
            EXPECT_TRUE(w->isEnabled());
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == ziel; }, 2000))
                << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
            EXPECT_TRUE(w->isActiveWindow());
            if (QApplication::focusWidget() != ziel)
                continue;
            if (bZelle) {
                EXPECT_EQ(tv->currentIndex(), w->tabSchichten->model->index(0, s0 + 2));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
                EXPECT_EQ(tv->currentIndex(), w->tabSchichten->model->index(0, s0 + 3));
            } else {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
                EXPECT_GT(w->dsb_neigung->value(), 5.0);
            }
        }
    }
}

/* The window's own saves are no change by another: saving again asks
** nothing. "nein" to the question on the way out ("Beenden MIT Speichern")
** saves nothing and ends nothing: the window stays with its data, and the
** print list is not recalculated. */
TEST_F(Ende, OwnSavesAskNothingAndNoOnTheWayOutKeepsTheWindow)
{
    MainWindow *w = starteGesichert();
    ASSERT_TRUE(DateiSchreiben(oli(), "alte Druckliste\n"));
    QStringList fragen;
    ModalAntwort boxen([&](QWidget *m) {
        QMessageBox *box = qobject_cast<QMessageBox *>(m);
        fragen << (box ? box->text() : QString());
        beantworte(m, false);
    });
    for (double neigung : {4.5, 5.5}) {
        w->dsb_neigung->setValue(neigung);
        EXPECT_EQ(w->speichern(), 0);
    }
    EXPECT_EQ(fragen, QStringList());

    w->dsb_neigung->setValue(7.25);
    const std::string seine = DateiLesen(eingabe()) + "# zweites Fenster\n";
    ASSERT_TRUE(DateiSchreiben(eingabe(), seine));
    const bool bEndet = endetProgramm([w] {
        w->actionEnde->trigger();
        ASSERT_TRUE(w->exitDialog->isVisible());
        w->exitDialog->pb_ende_mit_speichern->click();
    });
    EXPECT_FALSE(bEndet);
    EXPECT_EQ(fragen, QStringList{fremdGeaendert(eingabe(), QStringLiteral("ge\u00E4ndert"))});
    EXPECT_EQ(DateiLesen(eingabe()), seine);
    EXPECT_EQ(AUFRUFE.nRechnung, 0);
    EXPECT_EQ(DateiLesen(oli()), "alte Druckliste\n");
    EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(w->actionDaten_sichern->isEnabled());
    EXPECT_DOUBLE_EQ(w->dsb_neigung->value(), 7.25);
}

/* ==================== Input replaced by another ==================== */

/* The whole notice in the status bar: its tool tip where the line shows it
** shortened. */
QString ganzerHinweis(MainWindow *w)
{
    QStatusBar *pLeiste = w->statusBar();
    return pLeiste->toolTip().isEmpty() ? pLeiste->currentMessage() : pLeiste->toolTip();
}

/* Another program puts bytes in the input's place, by a new file renamed
** over it (as editors and this program save). */
void fremdSchreiben(const std::string &datei, const std::string &bytes)
{
    ASSERT_TRUE(DateiSchreiben(datei + ".neu", bytes));
    ASSERT_EQ(std::rename((datei + ".neu").c_str(), datei.c_str()), 0);
}

/* The same input written anew with Windows line ends holds what the window
** read: the change detection reads it as equal. The check at change and end
** compared raw bytes, so an untouched window said the file held another's
** data, turned its save action on, asked before it ended and before it
** saved. Now nothing is said or asked on any way. */
TEST_F(Ende, InputRewrittenWithWindowsLineEndsIsNoChangeOfAnother)
{
    enum Weg { AENDERN_UND_ZURUECK, ENDE, SCHLIESSEN, SPEICHERN };
    struct Fall { const char *name; Weg weg; };
    const Fall FAELLE[] = {
        {"a change and back", AENDERN_UND_ZURUECK},
        {"the end action", ENDE},
        {"closing the window", SCHLIESSEN},
        {"saving a change", SPEICHERN},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        fenster.reset();
        std::remove(eingabe().c_str());
        QDATA.init_data();
        MainWindow *w = starteGesichert();
        std::string crlf;
        for (char c : DateiLesen(eingabe()))
            crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        ASSERT_NO_FATAL_FAILURE(fremdSchreiben(eingabe(), crlf));

        QStringList boxen;
        ModalAntwort antwort([&](QWidget *m) {
            QMessageBox *box = qobject_cast<QMessageBox *>(m);
            boxen << (box ? box->text() : QString());
            beantworte(m, false);
        });
        bool bEndet = false, bDialog = false;
        const double fHoehe = w->dsb_hoehe->value();
        if (f.weg == AENDERN_UND_ZURUECK) {
            w->dsb_hoehe->setValue(fHoehe + 1.0);
            EXPECT_TRUE(w->actionDaten_sichern->isEnabled());
            w->dsb_hoehe->setValue(fHoehe);
            EXPECT_FALSE(w->actionDaten_sichern->isEnabled());
        } else if (f.weg == ENDE) {
            bEndet = endetProgramm([&] {
                w->actionEnde->trigger();
                bDialog = w->exitDialog->isVisible();
                if (bDialog)
                    w->exitDialog->pb_abbrechen->click();
            });
            EXPECT_TRUE(bEndet);
            EXPECT_FALSE(bDialog);
        } else if (f.weg == SCHLIESSEN) {
            EXPECT_TRUE(endetProgramm([&] { w->close(); }));
        } else {
            w->dsb_neigung->setValue(7.25);
            EXPECT_EQ(w->speichern(), 0);
            EXPECT_NE(DateiLesen(eingabe()).find(" 7.250000e+00 "), std::string::npos);
        }
        EXPECT_EQ(boxen, QStringList());
        EXPECT_FALSE(ganzerHinweis(w).contains(QStringLiteral("Eingabedatei"))) << ganzerHinweis(w).toStdString();
        if (f.weg != SPEICHERN) {
            EXPECT_FALSE(w->actionDaten_sichern->isEnabled());
            EXPECT_EQ(DateiLesen(eingabe()), crlf);
        }
    }
}

/* What cannot be read in the input's place was called "the data of another
** window or program". It is named now with the door's reason, at the next
** change, in the question before the window ends without saving and in the
** one before a save would replace it. */
TEST_F(Ende, UnreadableInputIsNamedWithItsReason)
{
    const std::string datei = eingabe();
    const std::string ziel = ordner.datei("ziel.inp");
    ASSERT_TRUE(DateiSchreiben(ziel, "Daten\n"));
    struct Fall {
        const char *name;
        std::function<bool()> anlegen;   /* puts it in the input's place; false: cannot here */
        QString grund;
    };
    const Fall FAELLE[] = {
        {"a FIFO", [&] { return mkfifo(datei.c_str(), 0644) == 0; },
         QStringLiteral("keine regul\u00E4re Datei")},
        {"a link to /dev/zero", [&] { return symlink("/dev/zero", datei.c_str()) == 0; },
         QStringLiteral("keine regul\u00E4re Datei")},
        {"a sparse file of 3 GiB",
         [&] {
             const int fd = open(datei.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
             const bool bOk = fd >= 0 && ftruncate(fd, 3LL << 30) == 0;
             if (fd >= 0)
                 close(fd);
             return bOk;
         },
         QStringLiteral("zu gro\u00DF (3221225472 Bytes, h\u00F6chstens 67108864)")},
        {"a link loop", [&] { return symlink("wand_03.inp", datei.c_str()) == 0; },
         QString::fromLocal8Bit(std::strerror(ELOOP))},
        {"another user's link",
         [&] {
             /* Only root can give a link to another user. */
             return geteuid() == 0 && symlink(ziel.c_str(), datei.c_str()) == 0
                    && lchown(datei.c_str(), 65534, 65534) == 0;
         },
         QStringLiteral("symbolic link of another user, not followed")},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        fenster.reset();
        std::remove(datei.c_str());
        QDATA.init_data();
        MainWindow *w = starteGesichert();
        w->statusBar()->clearMessage();
        ASSERT_EQ(std::remove(datei.c_str()), 0);
        if (!f.anlegen()) {
            std::printf("[  SKIPPED ] %s: cannot be made here\n", f.name);
            continue;
        }
        const QString name = QString::fromStdString(datei);
        const QString was = QStringLiteral("kann nicht mehr gelesen werden: ") + f.grund
                            + QStringLiteral(". Die Daten dieses Fensters sind in keiner lesbaren Datei gespeichert.");

        w->dsb_neigung->setValue(7.25);
        EXPECT_EQ(ganzerHinweis(w), QStringLiteral("Die Eingabedatei ") + name + QStringLiteral(" ") + was);
        EXPECT_TRUE(w->actionDaten_sichern->isEnabled());

        QStringList boxen;
        ModalAntwort antwort([&](QWidget *m) {
            QMessageBox *box = qobject_cast<QMessageBox *>(m);
            boxen << (box ? box->text() : QString());
            beantworte(m, false);
        });
        EXPECT_FALSE(endetProgramm([&] { w->close(); }));
        EXPECT_EQ(w->speichern(), 2);
        EXPECT_EQ(boxen, (QStringList{QStringLiteral("Die Eingabedatei\n") + name + QStringLiteral("\n") + was
                                          + QStringLiteral("\n\nProgramm beenden\nohne vorherige\nDatensicherung ?"),
                                      QStringLiteral("Die Eingabedatei\n") + name
                                          + QStringLiteral("\nkann nicht mehr gelesen werden:\n") + f.grund
                                          + QStringLiteral(".\n\nSoll sie durch die Daten im Fenster ersetzt werden ?")}));
        EXPECT_DOUBLE_EQ(w->dsb_neigung->value(), 7.25);
        fenster.reset();
        ASSERT_EQ(std::remove(datei.c_str()), 0);
    }
}

/* After Ctrl+S had written the input anew, the notice that another window or
** program had removed or replaced it, and that the window's data were in no
** file, still stood in the status bar. It goes with the save; a notice shown
** beside it stays, and the next change brings it back no more. */
TEST_F(Ende, SavingAnewTakesBackTheNoticeOfAnotherChange)
{
    struct Fall {
        const char *name;
        bool bEntfernt;
        const char *davor;   /* a notice on show before, or empty */
    };
    const Fall FAELLE[] = {
        {"removed, alone", true, ""},
        {"replaced, alone", false, ""},
        {"removed, beside another notice", true, "Ein anderer Hinweis."},
        {"replaced, beside another notice", false, "Ein anderer Hinweis."},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        fenster.reset();
        std::remove(eingabe().c_str());
        QDATA.init_data();
        MainWindow *w = starteGesichert();
        w->statusBar()->clearMessage();
        if (f.bEntfernt)
            ASSERT_EQ(std::remove(eingabe().c_str()), 0);
        else
            ASSERT_NO_FATAL_FAILURE(fremdSchreiben(eingabe(), DateiLesen(eingabe()) + "# zweites Fenster\n"));
        if (f.davor[0] != '\0')
            w->statusHinweis(QString::fromUtf8(f.davor));
        w->dsb_neigung->setValue(7.25);
        const QString fremd = QStringLiteral("Die Eingabedatei ") + QString::fromStdString(eingabe())
                              + (f.bEntfernt ? QStringLiteral(" wurde von einem anderen Fenster oder Programm entfernt")
                                             : QStringLiteral(" enth\u00E4lt jetzt die Daten eines anderen Fensters "
                                                              "oder Programms"))
                              + QStringLiteral("; die Daten dieses Fensters sind in keiner Datei gespeichert.");
        EXPECT_EQ(ganzerHinweis(w), f.davor[0] != '\0' ? QString::fromUtf8(f.davor) + QStringLiteral("  ") + fremd
                                                        : fremd);

        ModalAntwort ja([](QWidget *m) { beantworte(m, true); });
        ASSERT_EQ(w->speichern(), 0);
        EXPECT_EQ(ganzerHinweis(w), QString::fromUtf8(f.davor));
        w->dsb_neigung->setValue(8.5);
        EXPECT_EQ(ganzerHinweis(w), QString::fromUtf8(f.davor));
        EXPECT_TRUE(w->actionDaten_sichern->isEnabled());
    }
}

/* Reads of whole files, counted at the door's step. */
int LESUNGEN = 0;
void lesungZaehlen(int nSchritt)
{
    if (nSchritt == DATEI_SCHRITT_GANZ_LESEN)
        LESUNGEN++;
}

/* Waits, by the clock, until the file's last change lies more than the
** tick before now within which its times vouch for nothing. */
void wartenBisAlt(const std::string &datei)
{
    for (int i = 0; i < 100; i++) {
        struct stat st;
        struct timespec jetzt;
        ASSERT_EQ(stat(datei.c_str(), &st), 0);
        ASSERT_EQ(clock_gettime(CLOCK_REALTIME, &jetzt), 0);
        const long long nAlter = (jetzt.tv_sec - st.st_ctim.tv_sec) * 1000000000LL + (jetzt.tv_nsec - st.st_ctim.tv_nsec);
        if (nAlter > DATEI_ZEITKORN_NS + 100000000LL)
            return;
        QTest::qWait(50);
    }
    FAIL() << "the file stays new";
}

/* While the input was unsaved, every change read the input file again for
** the check whether another had replaced it: a position of a few hundred
** kB cost a sixth more, one near the bound over a second a key. The check
** looks at the file's identity, size and times and reads it only when they
** changed; the change test compares the file chunk by chunk and reads it
** into no block of its own. A change then reads the input whole no more. */
TEST_F(Ende, ReCheckReadsTheInputOnlyWhenItChanged)
{
    MainWindow *w = starteGesichert();
    ASSERT_NO_FATAL_FAILURE(wartenBisAlt(eingabe()));
    w->dsb_neigung->setValue(4.5);   /* the first look after the wait notes the file */
    ASSERT_TRUE(w->actionDaten_sichern->isEnabled());
    DATEI_SCHRITT_FKT = lesungZaehlen;
    for (double neigung : {5.0, 5.5, 6.0}) {
        SCOPED_TRACE(neigung);
        LESUNGEN = 0;
        w->dsb_neigung->setValue(neigung);
        EXPECT_EQ(LESUNGEN, 0);
    }
    EXPECT_FALSE(ganzerHinweis(w).contains(QStringLiteral("Eingabedatei")));

    /* another program writes the file: the next change reads it and says
    ** so */
    ASSERT_NO_FATAL_FAILURE(fremdSchreiben(eingabe(), DateiLesen(eingabe()) + "# zweites Fenster\n"));
    LESUNGEN = 0;
    w->dsb_neigung->setValue(6.5);
    EXPECT_EQ(LESUNGEN, 1);
    EXPECT_TRUE(ganzerHinweis(w).contains(QStringLiteral("enth\u00E4lt jetzt die Daten eines anderen Fensters")));
    DATEI_SCHRITT_FKT = nullptr;
}

} // namespace

/* The print-list settings write the record directly: confirming a change must
** run the change detection, or the change could be lost at the end. */
TEST_F(Ende, PrintListSettingsConfirmedRunTheChangeDetection)
{
    MainWindow *w = starteGesichert();
    w->actionDruckeinstellung->trigger();
    ASSERT_TRUE(w->dialogOliParam->isVisible());
    w->dialogOliParam->cb_erlaeuterungen->toggle();
    w->dialogOliParam->buttonBox->button(QDialogButtonBox::Ok)->click();
    EXPECT_FALSE(w->dialogOliParam->isVisible());
    EXPECT_TRUE(w->actionDaten_sichern->isEnabled());
}

/* A dialog confirmed with OK without a change changes nothing: the save
** action stays off and the stored values keep their digits, where the
** dialog's fields show fewer (the module's H_Erg of 70.5 % as 70 %, heights
** of 7.25 and 5.25 cm with one decimal, a factor of 1.355 with two). */
TEST_F(Ende, DialogsConfirmedWithoutAChangeChangeNothing)
{
    ASSERT_DOUBLE_EQ(VRD.oli.diagrammFaktor, 0.705);
    VRD.oli.systemHoehe = 7.25;
    VRD.oli.diagrammHoehe = 5.25;
    VRD.last.anzLk = 1;
    VRD.last.lk = (VARO_LK *)ReallocCheck_(nullptr, sizeof(VARO_LK));
    InitAlloc_VARO_LK(&VRD.last.lk[0], 0);
    std::snprintf(VRD.last.lk[0].name, sizeof VRD.last.lk[0].name, "Bau");
    VRD.last.lk[0].g = 1;
    VRD.last.lk[0].fg = 1.355;
    VRD.last.lk[0].fw = 1.005;
    MainWindow *w = starteGesichert();
    const std::string gespeichert = DateiLesen(eingabe());

    for (bool bLk : {false, true}) {
        SCOPED_TRACE(bLk ? "Lastkombination" : "Druckeinstellung");
        QDialog *d;
        if (bLk) {
            w->dialogLkEdit->showDialog(0);
            d = w->dialogLkEdit;
        } else {
            w->actionDruckeinstellung->trigger();
            d = w->dialogOliParam;
        }
        ASSERT_TRUE(d->isVisible());
        QTest::mouseClick(d->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
        EXPECT_FALSE(w->actionDaten_sichern->isEnabled());
        EXPECT_EQ(VRD.oli.diagrammFaktor, 0.705);
        EXPECT_EQ(VRD.oli.systemHoehe, 7.25);
        EXPECT_EQ(VRD.oli.diagrammHoehe, 5.25);
        EXPECT_EQ(VRD.last.lk[0].fg, 1.355);
        EXPECT_EQ(VRD.last.lk[0].fw, 1.005);
        EXPECT_EQ(DateiLesen(eingabe()), gespeichert);
    }
}

/* The ratio fields show two decimals; a saved 2/3 must not count as a change
** when a position is opened, nor turn into 0.67 when it is saved again. */
TEST_F(Ende, OpeningAPositionWithTwoThirdsChangesNothing)
{
    ASSERT_DOUBLE_EQ(VRD.param.deltaPhiAktiv, 2.0 / 3.0);
    eingabeAusVRD();
    MainWindow *w = starteFenster();
    QDATA.getQtData();
    EXPECT_FALSE(w->actionDaten_sichern->isEnabled());
    EXPECT_EQ(VRD.param.deltaPhiAktiv, 2.0 / 3.0);
    EXPECT_EQ(VRD.param.deltaPhiPassiv, 2.0 / 3.0);

    /* a value the user types is taken as typed */
    w->grundAktiv->dsb_fak_phi->setValue(0.5);
    QDATA.getQtData();
    EXPECT_EQ(VRD.param.deltaPhiAktiv, 0.5);
    EXPECT_TRUE(w->actionDaten_sichern->isEnabled());
}

/* ==================== Opening changes nothing ==================== */

/* Reads an input file into VRD as start-up does. */
static void eingabeLesen(const std::string &pfad)
{
    QDATA.init_data();
    FILE *f = std::fopen(pfad.c_str(), "r");
    ASSERT_NE(f, nullptr) << pfad;
    ASSERT_EQ(QDATA.read_data(f), 0) << pfad;
    std::fclose(f);
}

/* Every sample opens and closes without an edit as it is stored: no save
** action, the input file untouched. Its stored values also agree with the
** rules the window applies when the user changes what they depend on, so
** running every rule as a user change finds nothing to save either. */
TEST_F(Ende, SamplesOpenAndCloseWithoutAChange)
{
    for (const char *zStamm : {"wand_01", "wand_02", "wand_03", "wand_04", "wand_05"}) {
        SCOPED_TRACE(zStamm);
        fenster.reset();
        for (const std::string &d : {eingabe(), oli(), backup(), vergleich()})
            std::remove(d.c_str());
        const std::string gespeichert = DateiLesen(std::string(VARO_SOURCE_DIR "/examples/") + zStamm + ".inp");
        ASSERT_TRUE(DateiSchreiben(eingabe(), gespeichert));
        eingabeLesen(eingabe());
        MainWindow *w = starteFenster();
        EXPECT_FALSE(w->actionDaten_sichern->isEnabled());

        w->allgemeinAktivitaet();
        w->systemAktivitaet();
        w->Toolbar_ButtonAktivitat();
        EXPECT_FALSE(w->actionDaten_sichern->isEnabled());

        AUFRUFE = Aufrufe();
        EXPECT_EQ(laufeBisEnde([w] { w->actionEnde->trigger(); }), 0);
        EXPECT_FALSE(w->exitDialog->isVisible());
        EXPECT_EQ(AUFRUFE.nRechnung, 1);
        EXPECT_EQ(DateiLesen(eingabe()), gespeichert);
    }
}

/* A file whose stored values differ from what a rule would set (an older
** sample: e_vh = 40 at a fill width of 1.20 m, yielding-class shares from
** elsewhere) opens as it is: the window shows what the calculation takes,
** the save action stays off. The rules act once the user changes what they
** depend on. */
TEST_F(Ende, OpeningKeepsValuesARuleWouldChange)
{
    VRD.param.art = VARO_ART_AKTIV;
    VRD.param.erhoehterErddruck = 1;
    VRD.param.verdichtung = 1;
    VRD.param.verdichtungArt = 0;
    VRD.param.verfuellbreite = 1.2;
    VRD.param.evhUnnachgiebig = 40.0;
    VRD.param.nachgiebigkeit = 2;
    VRD.param.anteilAktiv = 0.9;
    VRD.param.anteilRuhe = 0.1;
    eingabeAusVRD();
    const std::string gespeichert = DateiLesen(eingabe());
    eingabeLesen(eingabe());
    MainWindow *w = starteFenster();
    VaroGrundeinstellungAktiv *a = w->grundAktiv;
    EXPECT_FALSE(w->actionDaten_sichern->isEnabled());
    EXPECT_DOUBLE_EQ(a->dsb_verdichtung_evh_unnachgiebig->value(), 40.0);
    /* the class fixes the shares the calculation takes */
    EXPECT_DOUBLE_EQ(a->dsb_fak_eah->value(), 0.5);
    QDATA.getQtData();
    EXPECT_DOUBLE_EQ(VRD.param.evhUnnachgiebig, 40.0);
    EXPECT_DOUBLE_EQ(VRD.param.anteilAktiv, 0.9);

    /* 40 - 10 x (1.50 - 1) */
    a->dsb_verdichtung_breite->setValue(1.5);
    EXPECT_DOUBLE_EQ(a->dsb_verdichtung_evh_unnachgiebig->value(), 35.0);
    EXPECT_DOUBLE_EQ(VRD.param.evhUnnachgiebig, 35.0);
    EXPECT_TRUE(w->actionDaten_sichern->isEnabled());
    EXPECT_EQ(DateiLesen(eingabe()), gespeichert);

    /* free shares are taken as shown */
    a->cb_nachgiebigbekeit->setCurrentIndex(4);
    a->dsb_fak_eah->setValue(0.3);
    EXPECT_DOUBLE_EQ(VRD.param.anteilAktiv, 0.3);
    EXPECT_DOUBLE_EQ(VRD.param.anteilRuhe, 0.7);
}
