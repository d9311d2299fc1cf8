/* tst_varo_start.cpp -- start-up in the test process: argument errors, the
** derived names and title, the environment, the input with its fallbacks, the
** left-over backup in window mode, and refresh mode with an input file that
** cannot be used. Whole runs of the program are in tst_varo_programm.cpp.
*/
#include "varo_ui_test.h"
#include "argumente.h"
#include "datei_strom.h"
#include "dateigrenze.h"
#include "exitdialog.h"
#include "ibak.h"
#include "inode_flags.h"
#include "kindprozess.h"
#include "iqmsg.h"
#include "iqtabelle.h"
#include "iqtablast.h"
#include "projekt.h"
#include "rivivizave.h"
#include "varo_data.h"
#include "varo_datei.h"
#include "varo_daten.h"
#include "varo_start.h"
#include "zamconsole.h"
#include "zammsg.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardItem>
#include <QStatusBar>
#include <QTest>
#include <algorithm>
#include <QThread>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

/* ==================== Helpers ==================== */

/* What a run of VaroStart showed. */
struct Lauf {
    int rc = -1;
    std::string ausgabe;          /* standard output */
    QStringList boxen;            /* texts of the message boxes, in order */
    QString fenstertitel;         /* title of the main window, when one opened */
    QList<bool> fensterBeiBox;    /* per box: the main window was shown */
};

/* The answer to a question box: its yes or its no button, the Escape key,
** or the Return key alone. */
enum class Antwort { Ja, Nein, Escape, Enter };

/* Clicks the button of the given role on a message box, or closes it. */
void antworten(QWidget *w, QMessageBox::ButtonRole rolle)
{
    QMessageBox *box = qobject_cast<QMessageBox *>(w);
    if (box) {
        for (QAbstractButton *b : box->buttons()) {
            if (box->buttonRole(b) == rolle) {
                b->click();
                return;
            }
        }
    }
    w->close();
}

/* ==================== Expected texts ==================== */

const QString NICHT_GESICHERT = QStringLiteral(".\n\n\u00C4nderungen an dieser Position k\u00F6nnen nicht gesichert werden.");

/* The start box of an input file that is there but could not be read. */
QString lesefehler(const std::string &datei, const QString &grund)
{
    return QStringLiteral("Die Eingabedatei ist fehlerhaft oder nicht vorhanden !\n\n") + QString::fromStdString(datei)
           + QStringLiteral(":\n") + grund + QStringLiteral("\n\nAlle Daten werden auf Default Werte gesetzt.");
}

/* The warning before the window when the input file itself cannot be
** written. */
QString dateiNichtSchreibbar(const std::string &datei, const QString &grund)
{
    return QStringLiteral("Die Eingabedatei\n") + QString::fromStdString(datei)
           + QStringLiteral("\nkann nicht geschrieben werden:\n") + grund + NICHT_GESICHERT;
}

/* The same when the folder takes no new file. */
QString ordnerNimmtNichts(const std::string &ordner, const QString &grund)
{
    return QStringLiteral("Der Ordner\n") + QString::fromStdString(ordner)
           + QStringLiteral("\nnimmt keine neue Datei auf:\n") + grund + NICHT_GESICHERT;
}

/* The question of the first save over an input that could not be read. */
QString ersetzenFrage(const std::string &datei, const QString &grund)
{
    return QStringLiteral("Die Eingabedatei\n") + QString::fromStdString(datei)
           + QStringLiteral("\nkonnte beim \u00D6ffnen der Position nicht gelesen werden:\n") + grund
           + QStringLiteral("\n\nSoll sie durch die Daten im Fenster ersetzt werden ?");
}

/* The box of a file that is left alone as no regular file. */
QString abgewiesen(const std::string &datei, const QString &folge)
{
    return QStringLiteral("Die Datei\n") + QString::fromStdString(datei)
           + QStringLiteral("\nist keine regul\u00E4re Datei und wird ") + folge + QStringLiteral(".");
}

/* The start's box for something in the backup's place that cannot be
** read. */
QString unlesbareSicherung(const std::string &bak, const QString &grund)
{
    return QStringLiteral("An der Stelle der tempor\u00E4ren Sicherung\n") + QString::fromStdString(bak)
           + QStringLiteral("\nsteht etwas, das nicht gelesen werden kann:\n") + grund
           + QStringLiteral(".\n\nEs wird nicht angeboten und bleibt unver\u00E4ndert; dieses Fenster legt keine "
                            "tempor\u00E4re Sicherung an, solange es dort steht.");
}

/* The save's error box when the temporary backup holds the input. */
QString speicherFehler(const std::string &datei, const QString &grund)
{
    return QStringLiteral("Die Eingabedatei\n") + QString::fromStdString(datei)
           + QStringLiteral("\nkonnte nicht geschrieben werden:\n") + grund
           + QStringLiteral(".\n\nDie Daten sind nicht gesichert; die tempor\u00E4re Sicherung bleibt erhalten.");
}

const QString KEINE_REGULAERE = QStringLiteral("keine regul\u00E4re Datei");
/* The same for something in the backup's place, which the window names. */
const QString EINE_PIPE = KEINE_REGULAERE + QStringLiteral(", sondern eine benannte Pipe");
const QString EIN_ORDNER = KEINE_REGULAERE + QStringLiteral(", sondern ein Ordner");
const QString KAPUTT = QStringLiteral("Fehler beim Lesen der Eingabedaten: Datenversionsnummer nicht lesbar!");

/* The system's text for an error number, as the window gives it. */
QString sys(int nFehler)
{
    return QString::fromLocal8Bit(std::strerror(nFehler));
}

/* Owner and permission bits of a file. */
struct Rechte {
    uid_t uid;
    mode_t modus;
    bool operator==(const Rechte &r) const { return uid == r.uid && modus == r.modus; }
};

Rechte rechte(const std::string &pfad)
{
    struct stat st;
    if (lstat(pfad.c_str(), &st) != 0)
        return {(uid_t)-1, 0};
    return {st.st_uid, st.st_mode & 07777};
}

void PrintTo(const Rechte &r, std::ostream *os)
{
    *os << "uid " << r.uid << " mode 0" << std::oct << r.modus << std::dec;
}

constexpr uid_t KOLLEGE = 4242;   /* a colleague, no name needed */

class VaroStartTest : public VaroUiTest
{
protected:
    void SetUp() override
    {
        VaroUiTest::SetUp();
        INIFILENAME[0] = '\0';
        INIFILENAME_FONTS[0] = '\0';
        for (const char *name : {"EXEC", "DATA", "DRAM", "TEMP", "_ZAM_CWD_"})
            unsetenv(name);
        /* The module folder with its default input. */
        exec = ordner.datei("exec");
        std::filesystem::create_directories(exec + "/NOVX-VARO");
        std::filesystem::copy_file(VARO_SOURCE_DIR "/examples/NOVX-VARO/varo.inp",
                                   exec + "/NOVX-VARO/varo.inp");
        setenv("EXEC", exec.c_str(), 1);
        stamm = ordner.datei("wand");
        VaroInitAll();
    }
    void TearDown() override
    {
        for (const char *name : {"EXEC", "DATA", "DRAM"})
            unsetenv(name);
        setConsolePrintfOn(1);
        IQMsg::setMsgOn(true);
        VaroUiTest::TearDown();
    }

    /* Runs VaroStart; a question box gets the given answer, every other box
    ** is confirmed, and a main window is closed as soon as it shows (after
    ** imFenster, when given, has run in it). */
    Lauf starten(Argumente args, Antwort frage = Antwort::Nein, const std::function<void()> &imFenster = nullptr)
    {
        Lauf l;
        ModalAntwort boxen([&](QWidget *w) {
            QMessageBox *box = qobject_cast<QMessageBox *>(w);
            l.boxen << (box ? box->text() : QString());
            l.fensterBeiBox << (mainWin != nullptr && mainWin->isVisible());
            bool istFrage = false;
            if (box)
                for (QAbstractButton *b : box->buttons())
                    istFrage |= box->buttonRole(b) == QMessageBox::NoRole;
            if (istFrage && frage == Antwort::Escape)
                QTest::keyClick(w, Qt::Key_Escape);
            else if (istFrage && frage == Antwort::Enter)
                QTest::keyClick(w, Qt::Key_Return);
            else
                antworten(w, istFrage && frage == Antwort::Nein ? QMessageBox::NoRole : QMessageBox::YesRole);
        });
        QTimer schliessen;
        schliessen.setInterval(5);
        QObject::connect(&schliessen, &QTimer::timeout, [&]() {
            /* Only from the window's own loop: a box just answered may
            ** still be in its loop, its caller waiting for it to return. */
            if (mainWin && mainWin->isVisible() && !QApplication::activeModalWidget()
                && QThread::currentThread()->loopLevel() == 1) {
                l.fenstertitel = mainWin->windowTitle();
                schliessen.stop();
                if (imFenster)
                    imFenster();
                QCoreApplication::quit();
            }
        });
        schliessen.start();

        testing::internal::CaptureStdout();
        l.rc = VaroStart(args.argc(), args.argv());
        l.ausgabe = testing::internal::GetCapturedStdout();
        return l;
    }

    /* Clears what a case left for the next one: the backups' state, the
    ** backup file bak and VRD. */
    static void fallAbschliessen(const std::string &bak)
    {
        IBAK_Reset_State();
        std::filesystem::remove(bak);
        VARO_Reset_State();
        VaroInitAll();
    }

    /* An input file whose only layer carries the given name. */
    static std::string eingabeMit(const char *schicht)
    {
        VARO_Reset_State();
        VaroInitAll();
        snprintf(VRD.system.schicht[0].name, sizeof VRD.system.schicht[0].name, "%s", schicht);
        FILE *f = tmpfile();
        VaroSchreibAll(f);
        std::string s;
        rewind(f);
        int c;
        while ((c = getc(f)) != EOF)
            s.push_back((char)c);
        fclose(f);
        VARO_Reset_State();
        VaroInitAll();
        return s;
    }

    std::string exec;    /* the host's program folder */
    std::string stamm;   /* the project name: folder and base name */
};

/* ==================== Command line ==================== */

TEST_F(VaroStartTest, UnusableArgumentsEndWithOneLineAndExitCodeZero)
{
    const std::string zuLang(ZAM_MAX_NAME + 1, 'w');
    /* Fits the project name, but not with the suffix and ".clcbak". */
    const std::string ohneBackup(ZAM_MAX_NAME - 5, 'w');
    struct Fall { const char *name; Argumente args; const char *zeile; int rc; };
    Fall FAELLE[] = {
        /* too few arguments: the usage line, which names "-refresh" too */
        {"three arguments", {"varo", "wand", "1", "1"},
         "usage: varo Bauteilkennung Nachweistyp ProcNr Plotfilename [-refresh]\n", 2},
        {"no arguments", {"/opt/varo"}, "usage: /opt/varo Bauteilkennung Nachweistyp ProcNr Plotfilename [-refresh]\n",
         2},
        {"verification type not a number", {"varo", "wand", "x", "1", "plot"}, "Nachweistyp nicht lesbar\n", 0},
        {"process number not a number", {"varo", "wand", "1", "abc", "plot"}, "ProzessNr. nicht lesbar\n", 0},
        {"process number beyond an int", {"varo", "wand", "1", "99999999999", "plot"}, "ProzessNr. nicht lesbar\n",
         0},
        {"suffix would not fit", {"varo", "wand", "1", "123456789", "plot"}, "ProzessNr. nicht lesbar\n", 0},
        {"refresh does not silence it", {"varo", "wand", "1", "", "plot", "-refresh"}, "ProzessNr. nicht lesbar\n",
         0},
        {"project name too long", {"varo", zuLang, "1", "1", "plot"}, "Bauteilkennung zu lang\n", 0},
        {"backup names would not fit", {"varo", ohneBackup, "1", "1", "plot"}, "Bauteilkennung zu lang\n", 0},
    };
    for (Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        alleZuruecksetzen();
        Lauf l = starten(f.args);
        EXPECT_EQ(l.rc, f.rc);
        EXPECT_EQ(l.ausgabe, f.zeile);
        EXPECT_FALSE(REFRESH_CALC);
        EXPECT_STREQ(PRESUFFIX, "");
        EXPECT_STREQ(INPUT_FILE, "");
        EXPECT_EQ(POSTEXT, nullptr);
        EXPECT_TRUE(l.boxen.isEmpty());
        EXPECT_EQ(CONSOLEPRINTF, 1);
    }
}

TEST_F(VaroStartTest, NumbersReadLikePercentD)
{
    struct Fall { const char *nummer; const char *suffix; };
    static const Fall FAELLE[] = {
        {"7", "_07"}, {"123", "_123"}, {" 4", "_04"}, {"12abc", "_12"}, {"-3", "_-3"}, {"12345678", "_12345678"},
    };
    ASSERT_TRUE(DateiSchreiben(stamm + "_07.inp", "kaputt\n"));
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.nummer);
        alleZuruecksetzen();
        /* A position input file that cannot be read ends refresh mode at once. */
        const std::string inp = stamm + f.suffix + ".inp";
        ASSERT_TRUE(DateiSchreiben(inp, "kaputt\n"));
        Lauf l = starten({"varo", stamm, " 2x", f.nummer, "plot", "-refresh"});
        EXPECT_EQ(l.rc, 1);
        EXPECT_STREQ(PRESUFFIX, f.suffix);
        EXPECT_STREQ(INPUT_FILE, inp.c_str());
        EXPECT_STREQ(OLI_FILE, (stamm + f.suffix + ".oli").c_str());
        EXPECT_STREQ(INIFILENAME, (stamm + f.suffix + ".ini").c_str());
    }
}

/* ==================== Title ==================== */

TEST_F(VaroStartTest, TitleFromThePositionTextFile)
{
    const std::string n97(97, '1'), n98(98, '1'), n120(120, '1'), t198(198, 'T');
    struct Fall { const char *name; const char *inhalt; std::string titel; };
    const Fall FAELLE[] = {
        {"number and title", "Projekt\n12\nWall A\n", "POS. 12: Wall A"},
        {"last line without line end", "Projekt\n12\nWall A", "POS. 12: Wall A"},
        {"host characters kept", "\n3\nSt\x81tzwand\n", "POS. 3: St\x81tzwand"},
        {"two lines only", "Projekt\n12\n", "???"},
        {"empty file", "", "???"},
        {"no file", nullptr, "???"},
        /* a longer number line goes on in the title's read */
        {"number line too long", nullptr, "POS. " + n98 + ": " + std::string(22, '1')},
        /* its line end is then read as the title */
        {"number fills its read", nullptr, "POS. " + n98 + ": "},
        {"title cut at 299 characters", nullptr, ("POS. " + n97 + ": " + t198).substr(0, 299)},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        alleZuruecksetzen();
        const std::string txt = stamm + "_01.txt";
        std::remove(txt.c_str());
        if (f.inhalt) {
            ASSERT_TRUE(DateiSchreiben(txt, f.inhalt));
        }
        if (std::string(f.name) == "number line too long") {
            ASSERT_TRUE(DateiSchreiben(txt, "P\n" + n120 + "\nT\n"));
        }
        if (std::string(f.name) == "number fills its read") {
            ASSERT_TRUE(DateiSchreiben(txt, "P\n" + n98 + "\nT\n"));
        }
        if (std::string(f.name) == "title cut at 299 characters") {
            ASSERT_TRUE(DateiSchreiben(txt, "P\n" + n97 + "\n" + t198 + "\n"));
        }
        ASSERT_TRUE(DateiSchreiben(stamm + "_01.inp", "kaputt\n"));

        Lauf l = starten({"varo", stamm, "1", "1", "plot", "-refresh"});
        ASSERT_NE(POSTEXT, nullptr);
        EXPECT_EQ(std::string(POSTEXT), f.titel);
        EXPECT_EQ(l.ausgabe.find("\nAktualisierung von '" + f.titel + "' gestartet.\n"), 0u);
    }
}

/* ==================== Window mode ==================== */

TEST_F(VaroStartTest, WindowModeWithFourArgumentsOrAnotherFifth)
{
    ASSERT_TRUE(DateiSchreiben(stamm + "_07.txt", "Projekt\n12\nWall A\n"));
    const std::string dram = ordner.datei("benutzer");
    setenv("DRAM", dram.c_str(), 1);
    /* The host hands the data path over as UTF-8. */
    setenv("DATA", "/daten/M\xC3\xBCller", 1);

    struct Fall { const char *name; Argumente args; };
    Fall FAELLE[] = {
        {"four arguments", {"varo", stamm, "1", "7", "plot"}},
        {"fifth not -refresh", {"varo", stamm, "1", "7", "plot", "-Refresh"}},
        {"refresh only as the fifth", {"varo", stamm, "1", "7", "plot", "x", "-refresh"}},
    };
    for (Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        alleZuruecksetzen();
        INIFILENAME[0] = '\0';
        /* The window of the case before was not ended by the user: its
        ** temporary backup would be offered. */
        std::remove((stamm + "_07.bak").c_str());
        Lauf l = starten(f.args);
        EXPECT_EQ(l.rc, 1);
        EXPECT_EQ(l.ausgabe, "");
        EXPECT_FALSE(REFRESH_CALC);
        EXPECT_EQ(l.fenstertitel, QStringLiteral("NOVX-VARO [POS. 12: Wall A]"));
        EXPECT_EQ(mainWin, nullptr);
        EXPECT_TRUE(l.boxen.isEmpty()) << l.boxen.join("|").toStdString();

        EXPECT_EQ(VARO_EXEC_PATH, QString::fromStdString(exec + "/NOVX-VARO"));
        EXPECT_STREQ(INIFILENAME_FONTS, (dram + "/varo_fonts").c_str());
        EXPECT_STREQ(INIFILENAME, (stamm + "_07.ini").c_str());
        /* Latin-1 for the host's own calls. */
        EXPECT_STREQ(CurOb_Privat_Datapath(), "/daten/M\xFCller/");
        EXPECT_STREQ(ZAM_Data_Path(), "/daten/M\xFCller/");
        /* The backups of this position are registered. */
        EXPECT_STREQ(BACKUP_DAT, (stamm + "_07.bak").c_str());
        /* The module's default input was read: no box, the default layer. */
        EXPECT_STREQ(VRD.system.schicht[0].name, "neue Schicht");
    }
}

/* Without a user folder there is no file for the font settings: the name
** stays empty, so that they are neither read nor written, and never
** "/varo_fonts" at the root of the file system (which a root window would
** write); the window opens and saves all the same. Whether "/varo_fonts"
** exists is not checked: another run on this machine may make it. */
TEST_F(VaroStartTest, FontSettingsWithoutAUserFolderAreNeitherReadNorWritten)
{
    struct Fall { const char *name; const char *dram; };
    const Fall FAELLE[] = {{"DRAM unset", nullptr}, {"DRAM empty", ""}};
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        alleZuruecksetzen();
        std::remove((stamm + "_01.bak").c_str());
        if (f.dram)
            setenv("DRAM", f.dram, 1);
        else
            unsetenv("DRAM");
        int rcSpeichern = -1;
        Lauf l = starten({"varo", stamm, "1", "1", "plot"}, Antwort::Nein, [&]() {
            mainWin->dsb_hoehe->setValue(mainWin->dsb_hoehe->value() + 1.0);
            rcSpeichern = mainWin->speichern();
        });
        EXPECT_EQ(l.rc, 1);
        EXPECT_EQ(rcSpeichern, 0);
        EXPECT_STREQ(INIFILENAME_FONTS, "");
    }
}

TEST_F(VaroStartTest, InputFallsBackToTheModuleThenToTheDefaults)
{
    const std::string regulaer = eingabeMit("Regulaer");
    const std::string modul = eingabeMit("Modul");
    const std::string inp = stamm + "_01.inp", vorgabe = exec + "/NOVX-VARO/varo.inp";
    const QString KEINE = QStringLiteral("Die Eingabedatei ist fehlerhaft oder nicht vorhanden !\n\n"
                                         "Alle Daten werden auf Default Werte gesetzt.");
    struct Fall {
        const char *name;
        const char *position;   /* the position's input, or none */
        const char *vorgabe;    /* the module's varo.inp, or none */
        const char *schicht;    /* the layer loaded */
        QStringList boxen;      /* the boxes shown */
    };
    const Fall FAELLE[] = {
        {"position file", regulaer.c_str(), modul.c_str(), "Regulaer", {}},
        {"module default input", nullptr, modul.c_str(), "Modul", {}},
        {"nothing: defaults", nullptr, nullptr, "neue Schicht", {KEINE}},
        /* a file that is there but cannot be read is named, with the
        ** reader's reason */
        {"damaged module input: defaults", nullptr, "kaputt\n", "neue Schicht", {lesefehler(vorgabe, KAPUTT)}},
        /* window mode keeps the window usable with the defaults */
        {"damaged position file: defaults", "kaputt\n", modul.c_str(), "neue Schicht", {lesefehler(inp, KAPUTT)}},
        {"too new position file: defaults", " 9.000000  # Datenversionsnummer\n", modul.c_str(), "neue Schicht",
         {lesefehler(inp, QStringLiteral("Alte Programmversion -> kann Daten nicht lesen!"))}},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        alleZuruecksetzen();
        INIFILENAME[0] = '\0';
        VaroInitAll();
        snprintf(VRD.system.schicht[0].name, sizeof VRD.system.schicht[0].name, "vorher");
        std::remove(inp.c_str());
        std::remove((stamm + "_01.bak").c_str());
        std::remove(vorgabe.c_str());
        if (f.position) {
            ASSERT_TRUE(DateiSchreiben(inp, f.position));
        }
        if (f.vorgabe) {
            ASSERT_TRUE(DateiSchreiben(vorgabe, f.vorgabe));
        }

        Lauf l = starten({"varo", stamm, "1", "1", "plot"});
        EXPECT_EQ(l.rc, 1);
        EXPECT_STREQ(VRD.system.schicht[0].name, f.schicht);
        EXPECT_EQ(l.boxen, f.boxen);
    }
}

/* An input file that is there but cannot be read (a pipe, which would block
** the start for ever, or a colleague's file the runner may not read) is
** named in the start box with the reason; the window then opens with the
** defaults, without waiting on anything. */
TEST_F(VaroStartTest, InputThatIsThereButCannotBeReadIsNamedWithTheReason)
{
    const bool bRoot = geteuid() == 0;
    ASSERT_EQ(chown(ordner.pfad().c_str(), NOBODY, NOGROUP), 0);
    const std::string inp = stamm + "_01.inp", vorgabe = exec + "/NOVX-VARO/varo.inp";
    const std::string modul = eingabeMit("Modul");
    const QString NICHT_LESBAR = QStringLiteral("Datei nicht lesbar: ") + sys(EACCES);
    struct Fall {
        const char *name;
        std::string pipe;        /* made a pipe, or none */
        mode_t nKollege;         /* the position's input a colleague's file of this mode, or 0 */
        QStringList boxen;
    };
    const Fall FAELLE[] = {
        {"position input a pipe", inp, 0, {lesefehler(inp, KEINE_REGULAERE), dateiNichtSchreibbar(inp, KEINE_REGULAERE)}},
        {"module input a pipe", vorgabe, 0, {lesefehler(vorgabe, KEINE_REGULAERE)}},
        /* run as another user: root reads every file */
        {"colleague's input he may neither read nor write", "", 0600,
         {lesefehler(inp, NICHT_LESBAR), dateiNichtSchreibbar(inp, sys(EACCES))}},
        {"colleague's input he may write but not read", "", 0602, {lesefehler(inp, NICHT_LESBAR)}},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        if (f.nKollege && !bRoot)
            continue;
        alleZuruecksetzen();
        INIFILENAME[0] = '\0';
        for (const std::string &d : {inp, vorgabe, stamm + "_01.bak", stamm + "_01.cmp"})
            std::remove(d.c_str());
        if (f.pipe != vorgabe) {
            ASSERT_TRUE(DateiSchreiben(vorgabe, modul));
        }
        if (f.nKollege) {
            ASSERT_TRUE(DateiSchreiben(inp, "Eingabe des Kollegen\n"));
            ASSERT_EQ(chown(inp.c_str(), KOLLEGE, KOLLEGE), 0);
            ASSERT_EQ(chmod(inp.c_str(), f.nKollege), 0);
        }
        std::unique_ptr<PipeWaechter> waechter;
        if (!f.pipe.empty())
            waechter.reset(new PipeWaechter(f.pipe));

        Lauf l;
        if (f.nKollege) {
            AlsNobody nobody;
            ASSERT_TRUE(nobody.ok());
            l = starten({"varo", stamm, "1", "1", "plot"});
        } else {
            l = starten({"varo", stamm, "1", "1", "plot"});
        }
        EXPECT_EQ(l.rc, 1);
        EXPECT_FALSE(l.fenstertitel.isEmpty());
        EXPECT_EQ(l.boxen, f.boxen);
        EXPECT_STREQ(VRD.system.schicht[0].name, "neue Schicht");
        if (waechter) {
            EXPECT_FALSE(waechter->musste()) << "the program waited on the pipe";
            EXPECT_TRUE(waechter->istPipe());
        }
        if (f.nKollege) {
            EXPECT_EQ(DateiLesen(inp), "Eingabe des Kollegen\n");
            EXPECT_EQ(rechte(inp), (Rechte{KOLLEGE, f.nKollege}));
        }
    }
}

/* The window shows the defaults in place of an input file it could not
** read: the first save asks before it replaces that file. "nein" keeps the
** file byte for byte and the save action; "ja" writes it (where the runner
** may), and the next save asks no more. */
TEST_F(VaroStartTest, FirstSaveOverAnInputThatCouldNotBeReadAsks)
{
    const bool bRoot = geteuid() == 0;
    ASSERT_EQ(chown(ordner.pfad().c_str(), NOBODY, NOGROUP), 0);
    const std::string dram = ordner.datei("benutzer");
    std::filesystem::create_directories(dram);
    ASSERT_EQ(chown(dram.c_str(), NOBODY, NOGROUP), 0);
    setenv("DRAM", dram.c_str(), 1);
    const std::string inp = stamm + "_01.inp";
    const QString NICHT_LESBAR = QStringLiteral("Datei nicht lesbar: ") + sys(EACCES);
    struct Fall {
        const char *name;
        mode_t nKollege;          /* a colleague's file of this mode, or 0: the runner's own damaged file */
        Antwort antwort;
        QStringList boxen;        /* at start and at the first save */
        bool bGeschrieben;
    };
    const Fall FAELLE[] = {
        {"own damaged file, no", 0, Antwort::Nein, {lesefehler(inp, KAPUTT), ersetzenFrage(inp, KAPUTT)}, false},
        {"own damaged file, yes", 0, Antwort::Ja, {lesefehler(inp, KAPUTT), ersetzenFrage(inp, KAPUTT)}, true},
        {"colleague's file he may write but not read, no", 0602, Antwort::Nein,
         {lesefehler(inp, NICHT_LESBAR), ersetzenFrage(inp, NICHT_LESBAR)}, false},
        /* asked, and then refused with the reason */
        {"colleague's file he may neither read nor write, yes", 0600, Antwort::Ja,
         {lesefehler(inp, NICHT_LESBAR), dateiNichtSchreibbar(inp, sys(EACCES)), ersetzenFrage(inp, NICHT_LESBAR),
          speicherFehler(inp, sys(EACCES))},
         false},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        if (f.nKollege && !bRoot)
            continue;
        alleZuruecksetzen();
        for (const std::string &d : {inp, stamm + "_01.bak", stamm + "_01.cmp", stamm + "_01.ini"})
            std::remove(d.c_str());
        const std::string alt = f.nKollege ? "Eingabe des Kollegen\n" : "kaputt\n";
        ASSERT_TRUE(DateiSchreiben(inp, alt));
        const Rechte vorher = f.nKollege ? Rechte{KOLLEGE, f.nKollege} : rechte(inp);
        if (f.nKollege) {
            ASSERT_EQ(chown(inp.c_str(), KOLLEGE, KOLLEGE), 0);
            ASSERT_EQ(chmod(inp.c_str(), f.nKollege), 0);
        }

        int rcErstes = -1, rcZweites = -1;
        bool bAktiv = false;
        Lauf l;
        auto imFenster = [&]() {
            rcErstes = mainWin->speichern();
            bAktiv = mainWin->actionDaten_sichern->isEnabled();
            if (f.bGeschrieben) {
                mainWin->dsb_hoehe->setValue(mainWin->dsb_hoehe->value() + 1.0);
                rcZweites = mainWin->speichern();
            }
        };
        if (f.nKollege) {
            AlsNobody nobody;
            ASSERT_TRUE(nobody.ok());
            l = starten({"varo", stamm, "1", "1", "plot"}, f.antwort, imFenster);
        } else {
            l = starten({"varo", stamm, "1", "1", "plot"}, f.antwort, imFenster);
        }
        /* after "ja" the next save asks no more: no box beyond these */
        EXPECT_EQ(l.boxen, f.boxen);
        EXPECT_EQ(rcErstes == 0, f.bGeschrieben);
        EXPECT_EQ(bAktiv, !f.bGeschrieben);
        if (f.bGeschrieben) {
            /* the defaults the window showed */
            EXPECT_NE(DateiLesen(inp).find("neue\x8CSchicht"), std::string::npos);
            EXPECT_EQ(rcZweites, 0);
        } else {
            EXPECT_EQ(DateiLesen(inp), alt);
            EXPECT_EQ(rechte(inp), vorher);
        }
    }
}

TEST_F(VaroStartTest, LeftOverBackupIsOfferedInWindowMode)
{
    const std::string regulaer = eingabeMit("Regulaer");
    const std::string backup = eingabeMit("Backup");
    const QString frage = QString::fromUtf8(
        "Es existiert noch eine tempor\u00E4re Sicherung, die w\u00E4hrend der letzten Bearbeitung angelegt "
        "wurde. Dies l\u00E4\u00DFt auf einen irregul\u00E4ren Abbruch der letzten Bearbeitung "
        "schlie\u00DFen.\n\nSoll die tempor\u00E4re Sicherung anstelle der \u00E4lteren regul\u00E4ren "
        "Sicherung geladen werden ?");
    /* The damaged backup is named, with the reader's reason. */
    const QString fehler = QStringLiteral("Die tempor\u00E4re Sicherung ist fehlerhaft !\n\n")
                           + QString::fromStdString(stamm + "_01.bak") + QStringLiteral(":\n") + KAPUTT
                           + QStringLiteral("\n\nEs wird die regul\u00E4re Sicherung geladen.");
    struct Fall { const char *name; const char *inhalt; Antwort antwort; const char *schicht; int boxen; };
    const Fall FAELLE[] = {
        {"yes: the backup", backup.c_str(), Antwort::Ja, "Backup", 1},
        {"no: the regular input", backup.c_str(), Antwort::Nein, "Regulaer", 1},
        {"Escape: the regular input", backup.c_str(), Antwort::Escape, "Regulaer", 1},
        {"yes, but damaged: the regular input", "kaputt\n", Antwort::Ja, "Regulaer", 2},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        alleZuruecksetzen();
        INIFILENAME[0] = '\0';
        ASSERT_TRUE(DateiSchreiben(stamm + "_01.inp", regulaer));
        ASSERT_TRUE(DateiSchreiben(stamm + "_01.bak", f.inhalt));
        ASSERT_TRUE(DateiSchreiben(stamm + "_01.oli", "alte Druckliste\n"));

        Lauf l = starten({"varo", stamm, "1", "1", "plot"}, f.antwort);
        EXPECT_EQ(l.rc, 1);
        EXPECT_STREQ(VRD.system.schicht[0].name, f.schicht);
        ASSERT_EQ(l.boxen.size(), f.boxen);
        EXPECT_EQ(l.boxen[0], frage);
        if (f.boxen > 1) {
            EXPECT_EQ(l.boxen[1], fehler);
        }
        /* Once the question was answered, the print list of the stored input
        ** replaces the old one, whatever was loaded. A backup that was loaded
        ** is the window's own from then on; one that was not stays as it
        ** was, nothing having been changed. */
        const std::string oli = DateiLesen(stamm + "_01.oli");
        EXPECT_NE(oli.find("#CONTENTS"), std::string::npos) << oli.substr(0, 200);
        EXPECT_NE(oli.find("Regulaer"), std::string::npos);
        EXPECT_EQ(oli.find("Backup"), std::string::npos);
        if (l.boxen.size() == 1 && f.antwort == Antwort::Ja) {
            EXPECT_NE(DateiLesen(stamm + "_01.bak").find(std::string(" ") + f.schicht + " "), std::string::npos);
        } else {
            EXPECT_EQ(DateiLesen(stamm + "_01.bak"), f.inhalt);
        }
    }
}

/* "nein" or Escape to the left-over backup rewrote it at once from the input
** that was loaded: the broken-off work was gone before anything had been
** changed. It now stays byte for byte, also through an end without a
** change, so that the next start offers it again; the first change replaces
** it, and the status bar says so. */
TEST_F(VaroStartTest, LeftOverBackupNotLoadedStaysUntilTheFirstChange)
{
    const std::string regulaer = eingabeMit("Regulaer");
    const std::string backup = eingabeMit("Backup");
    const QString ERSETZT = QStringLiteral("Die tempor\u00E4re Sicherung der abgebrochenen Bearbeitung ist jetzt "
                                           "durch die aktuelle Eingabe ersetzt.");
    struct Fall {
        const char *name;
        Antwort antwort;
        bool bAendern;
    };
    const Fall FAELLE[] = {
        {"no, nothing changed", Antwort::Nein, false},
        {"Escape, nothing changed", Antwort::Escape, false},
        {"no, then a change", Antwort::Nein, true},
        {"Escape, then a change", Antwort::Escape, true},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        alleZuruecksetzen();
        INIFILENAME[0] = '\0';
        ASSERT_TRUE(DateiSchreiben(stamm + "_01.inp", regulaer));
        ASSERT_TRUE(DateiSchreiben(stamm + "_01.bak", backup));

        std::string beimOeffnen, nachAenderung;
        QString status;
        Lauf l = starten({"varo", stamm, "1", "1", "plot"}, f.antwort, [&]() {
            beimOeffnen = DateiLesen(stamm + "_01.bak");
            /* the tab titles and the rules run the change detection again */
            mainWin->tab_belastung_tab->setCurrentIndex(1);
            mainWin->tab_belastung_tab->setCurrentIndex(0);
            if (f.bAendern) {
                mainWin->dsb_hoehe->setValue(mainWin->dsb_hoehe->value() + 1.0);
                status = mainWin->statusBar()->currentMessage();
            }
            nachAenderung = DateiLesen(stamm + "_01.bak");
            /* the end that leaves the input as it is */
            mainWin->Progammende(false);
        });
        EXPECT_EQ(l.boxen.size(), 1);
        EXPECT_STREQ(VRD.system.schicht[0].name, "Regulaer");
        EXPECT_EQ(beimOeffnen, backup);
        if (f.bAendern) {
            EXPECT_TRUE(status.contains(ERSETZT)) << status.toStdString();
            EXPECT_NE(nachAenderung.find(" Regulaer "), std::string::npos);
            /* the window's own backup goes with its end */
            EXPECT_FALSE(DateiExistiert(stamm + "_01.bak"));
        } else {
            EXPECT_EQ(nachAenderung, backup);
            EXPECT_EQ(DateiLesen(stamm + "_01.bak"), backup);
        }
    }
}

/* A backup loaded by "ja" went past the question that guards an input file
** that could not be read: the first save replaced that file unasked. */
TEST_F(VaroStartTest, BackupLoadedOverAnInputThatCouldNotBeReadStillAsksAtTheFirstSave)
{
    const std::string inp = stamm + "_01.inp";
    ASSERT_TRUE(DateiSchreiben(inp, "kaputt\n"));
    ASSERT_TRUE(DateiSchreiben(stamm + "_01.bak", eingabeMit("Backup")));
    int rcSpeichern = -1;
    Lauf l = starten({"varo", stamm, "1", "1", "plot"}, Antwort::Ja, [&]() {
        EXPECT_STREQ(VRD.system.schicht[0].name, "Backup");
        rcSpeichern = mainWin->speichern();
    });
    ASSERT_EQ(l.boxen.size(), 2) << l.boxen.join("|").toStdString();
    EXPECT_EQ(l.boxen[1], ersetzenFrage(inp, KAPUTT));
    /* "ja" to it as well: the window's data replace the file */
    EXPECT_EQ(rcSpeichern, 0);
    EXPECT_NE(DateiLesen(inp).find(" Backup "), std::string::npos);
}

/* The box of a window started while another has the position open. */
QString offenText(const std::string &inp)
{
    return QStringLiteral("Die Position\n") + QString::fromStdString(inp)
           + QStringLiteral("\nist bereits in einem anderen Fenster ge\u00F6ffnet.\n\n"
                            "Die tempor\u00E4re Sicherung legt immer nur ein Fenster an: Dieses Fenster "
                            "\u00FCbernimmt sie, sobald kein anderes sie mehr h\u00E4lt, und meldet das in der "
                            "Statuszeile. Speichern fragt, bevor es \u00C4nderungen eines anderen Fensters an der "
                            "Eingabedatei ersetzt.");
}

const QString UEBERNOMMEN = QStringLiteral("Das andere Fenster der Position h\u00E4lt die tempor\u00E4re Sicherung "
                                           "nicht mehr; dieses Fenster legt sie nun an.");
const QString UEBRIG_BEHALTEN = QStringLiteral("Die tempor\u00E4re Sicherung einer nicht regul\u00E4r beendeten "
                                               "Bearbeitung dieser Position enth\u00E4lt ungespeicherte Daten");

/* The whole notice in the status bar: its tool tip where the line shows it
** shortened. */
QString ganzerHinweis()
{
    QStatusBar *pLeiste = mainWin->statusBar();
    return pLeiste->toolTip().isEmpty() ? pLeiste->currentMessage() : pLeiste->toolTip();
}

/* Types text into the wall height and leaves the field with Tab, as a user
** does. */
void hoeheTippen(const QString &text)
{
    mainWin->tabWidget->setCurrentWidget(mainWin->tab_system);
    mainWin->dsb_hoehe->setFocus();
    QLineEdit *zeile = mainWin->dsb_hoehe->findChild<QLineEdit *>();
    zeile->selectAll();
    QTest::keyClicks(zeile, text);
    QTest::keyClick(zeile, Qt::Key_Tab);
}

const QString FRAGE_LADEN = QStringLiteral("Soll die tempor\u00E4re Sicherung in dieses Fenster geladen werden ?");
const QString ERSETZT_EIGENE = QStringLiteral("Laden ersetzt die ungespeicherten \u00C4nderungen dieses Fensters.");
const QString GELADEN = QStringLiteral("Die tempor\u00E4re Sicherung des abgebrochenen Fensters ist geladen; "
                                       "dieses Fenster legt sie nun an.");
const QString BEHALTEN = QStringLiteral("Die tempor\u00E4re Sicherung des abgebrochenen Fensters bleibt f\u00FCr das "
                                        "n\u00E4chste \u00D6ffnen der Position erhalten; dieses Fenster legt "
                                        "deshalb keine an.");

/* Another window's hold on the position as the lock file carries it: byte
** 1 shared while it has the position open, byte 0 exclusive while it keeps
** the backup. Let go with close. */
int anderesFenster(const std::string &sperre, bool bHaelt)
{
    const int fd = open(sperre.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    struct flock fl = {};
    fl.l_whence = SEEK_SET;
    fl.l_len = 1;
    fl.l_type = F_RDLCK;
    fl.l_start = 1;
    if (fd < 0 || fcntl(fd, F_OFD_SETLK, &fl) != 0)
        return -1;
    fl.l_type = F_WRLCK;
    fl.l_start = 0;
    if (bHaelt && fcntl(fd, F_OFD_SETLK, &fl) != 0)
        return -1;
    return fd;
}

/* A second window on a position took the first window's backup for the
** left-over of a broken-off session ("irregul\u00E4rer Abbruch"), and loading,
** rewriting and removing it took the first window's safety net away; a
** third window, started while only the second (which kept no backup) was
** open, was not told at all. Every window started while another has the
** position open says so, opens the input, and leaves that window's backup
** byte for byte while the other keeps it. A backup whose keeper is gone
** and that holds data found nowhere else is left alone on takeover until
** the user has answered whether it is loaded or kept. */
TEST_F(VaroStartTest, PositionOpenInAnotherWindowIsToldAndItsBackupLeftAlone)
{
    const std::string regulaer = eingabeMit("Regulaer");
    const std::string seine = eingabeMit("Anderes Fenster");
    struct Fall {
        const char *name;
        bool bHaelt;       /* the other window keeps the backup */
        Antwort antwort;   /* to the question about a left-over */
        const char *schicht;
    };
    const Fall FAELLE[] = {
        {"the other keeps the backup", true, Antwort::Ja, "Regulaer"},
        {"the other only has the position open, ja", false, Antwort::Ja, "Anderes Fenster"},
        {"the other only has the position open, nein", false, Antwort::Nein, "Regulaer"},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(DateiSchreiben(stamm + "_01.inp", regulaer));
        ASSERT_TRUE(DateiSchreiben(stamm + "_01.bak", seine));
        ASSERT_TRUE(DateiSchreiben(stamm + "_01.oli", "alte Druckliste\n"));
        const int fd = anderesFenster(stamm + "_01.lck", f.bHaelt);
        ASSERT_GE(fd, 0);

        bool bAktiv = true, bBeantwortet = false;
        std::string nachAenderung;
        QString status;
        Lauf l = starten({"varo", stamm, "1", "1", "plot"}, f.antwort, [&]() {
            /* nobody keeps the backup: the window took it over at once and
            ** asks about what it found there */
            if (!f.bHaelt)
                bBeantwortet = QTest::qWaitFor(
                    [] {
                        const QString h = ganzerHinweis();
                        return h.contains(GELADEN) || h.contains(BEHALTEN);
                    },
                    20000);
            bAktiv = mainWin->actionDaten_sichern->isEnabled();
            mainWin->dsb_hoehe->setValue(mainWin->dsb_hoehe->value() + 1.0);
            nachAenderung = DateiLesen(stamm + "_01.bak");
            status = mainWin->statusBar()->currentMessage();
            mainWin->Progammende(false);
        });
        close(fd);
        EXPECT_EQ(l.boxen.value(0), offenText(stamm + "_01.inp"));
        EXPECT_STREQ(VRD.system.schicht[0].name, f.schicht);
        if (f.bHaelt) {
            EXPECT_EQ(l.boxen.size(), 1);
            EXPECT_FALSE(bAktiv);
            EXPECT_EQ(nachAenderung, seine);
            EXPECT_EQ(DateiLesen(stamm + "_01.bak"), seine);
            EXPECT_FALSE(status.contains(UEBRIG_BEHALTEN)) << status.toStdString();
        } else {
            EXPECT_TRUE(bBeantwortet);
            ASSERT_EQ(l.boxen.size(), 2);
            EXPECT_TRUE(l.boxen[1].contains(FRAGE_LADEN));
            /* nothing typed here yet: loading replaces nothing */
            EXPECT_FALSE(l.boxen[1].contains(ERSETZT_EIGENE));
            if (f.antwort == Antwort::Ja) {
                /* the loaded data differ from the input file, and are the
                ** window's own backup from then on */
                EXPECT_TRUE(bAktiv);
                EXPECT_NE(nachAenderung.find(" Anderes"), std::string::npos);
                EXPECT_NE(nachAenderung, seine);
                EXPECT_FALSE(DateiExistiert(stamm + "_01.bak"));
            } else {
                EXPECT_FALSE(bAktiv);
                EXPECT_EQ(nachAenderung, seine);
                EXPECT_EQ(DateiLesen(stamm + "_01.bak"), seine);
            }
        }
        IBAK_Reset_State();
    }
}

/* A process of its own that has the position open as a window has it and
** keeps its backup, with the bytes daten in it, until it is told to end
** ('e', the regular end) or is killed. Told to save ('s'), it writes daten
** into the input file as a window's save does. */
class Erstfenster
{
public:
    Erstfenster(const std::string &stamm, const std::string &daten)
    {
        int aAuftrag[2], aAntwort[2];
        if (pipe(aAuftrag) != 0 || pipe(aAntwort) != 0)
            return;
        s_daten = daten;
        m_pid = fork();
        if (m_pid == 0) {
            /* A left-over it finds is replaced, as after the start's "ja". */
            char c = IBAK_Init(schreiben, stamm.c_str(), "_01") == 0 && IBAK_BackupPruefen() != IBAK_IN_BENUTZUNG
                             && (IBAK_UebrigErsetzen(), IBAK_Schreib() == 0)
                         ? 'j'
                         : 'n';
            if (write(aAntwort[1], &c, 1) != 1)
                _exit(1);
            while (read(aAuftrag[0], &c, 1) == 1 && c == 's') {
                c = eingabeSchreiben(stamm + "_01.inp") ? 'j' : 'n';
                if (write(aAntwort[1], &c, 1) != 1)
                    _exit(1);
            }
            if (c == 'e') {
                (void)IBAK_LoescheBackup();
                c = 'j';
                if (write(aAntwort[1], &c, 1) != 1)
                    _exit(1);
            }
            _exit(0);
        }
        close(aAuftrag[0]);
        close(aAntwort[1]);
        m_fdAuftrag = aAuftrag[1];
        m_fdAntwort = aAntwort[0];
        char c = 'n';
        m_bOk = m_pid > 0 && read(m_fdAntwort, &c, 1) == 1 && c == 'j';
    }
    ~Erstfenster()
    {
        toeten();
        close(m_fdAuftrag);
        close(m_fdAntwort);
    }
    bool ok() const { return m_bOk; }
    /* The regular end; true when it removed its backup and ended. */
    bool beenden()
    {
        char c = 'e';
        const bool bOk = m_pid > 0 && write(m_fdAuftrag, &c, 1) == 1 && read(m_fdAntwort, &c, 1) == 1 && c == 'j';
        if (m_pid > 0)
            waitpid(m_pid, nullptr, 0);
        m_pid = -1;
        return bOk;
    }
    void toeten() { kindToeten(&m_pid); }
    /* The save; true when the input file holds the window's bytes. */
    bool speichern()
    {
        char c = 's';
        return m_pid > 0 && write(m_fdAuftrag, &c, 1) == 1 && read(m_fdAntwort, &c, 1) == 1 && c == 'j';
    }

private:
    static int schreiben(FILE *f) { return fwrite(s_daten.data(), 1, s_daten.size(), f) == s_daten.size() ? 0 : 1; }
    /* Through the door, as the window's save replaces the input. */
    static bool eingabeSchreiben(const std::string &datei)
    {
        NEUE_DATEI neu;
        FILE *f = NeueDateiOeffnen(&neu, datei.c_str());
        if (f == nullptr)
            return false;
        NEUE_DATEI_ERGEBNIS erg;
        return NeueDateiBeenden(&neu, schreiben(f) == 0, &erg) != 0;
    }
    static std::string s_daten;
    pid_t m_pid = -1;
    int m_fdAuftrag = -1;
    int m_fdAntwort = -1;
    bool m_bOk = false;
};
std::string Erstfenster::s_daten;

/* Writes regulaer as the position's input file and starts a first window
** that keeps the backup with the bytes uebrig, for the test to kill. */
std::unique_ptr<Erstfenster> ersteFenster(const std::string &stamm, const std::string &regulaer,
                                          const std::string &uebrig)
{
    EXPECT_TRUE(DateiSchreiben(stamm + "_01.inp", regulaer));
    return std::make_unique<Erstfenster>(stamm, uebrig);
}

/* The second window never kept a backup, even after the first window had
** ended: the wall height typed into it was lost when it was killed, and the
** next start offered nothing. It now takes the backup over as soon as the
** first window let it go (at the next change, or after a moment when
** nothing is typed), says so, writes it, and the next start after it was
** killed offers what was typed. */
TEST_F(VaroStartTest, SecondWindowTakesTheBackupOverAndItsTypingSurvivesAKill)
{
    const std::string inp = stamm + "_01.inp";
    const std::string bak = stamm + "_01.bak";
    const std::string regulaer = eingabeMit("Regulaer");
    struct Fall {
        const char *name;
        bool bToeten;   /* the first window is killed rather than ended */
        bool bTippen;   /* the second window's user types after that */
    };
    const Fall FAELLE[] = {
        {"first ended, then typed", false, true},
        {"first killed, then typed", true, true},
        {"first ended, nothing typed", false, false},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(DateiSchreiben(inp, regulaer));
        /* the first window has changed nothing: its backup holds the input */
        Erstfenster erstes(stamm, regulaer);
        ASSERT_TRUE(erstes.ok());
        ASSERT_EQ(DateiLesen(bak), regulaer);

        QString status, gezeigt;
        std::string sicherung;
        Lauf l = starten({"varo", stamm, "1", "1", "plot"}, Antwort::Ja, [&]() {
            EXPECT_EQ(DateiLesen(bak), regulaer);
            /* a line too short for the notice: it ends in an ellipsis and
            ** shows whole as the tool tip */
            mainWin->resize(420, mainWin->height());
            EXPECT_GT(mainWin->statusBar()->fontMetrics().horizontalAdvance(UEBERNOMMEN), mainWin->width() - 40);
            if (f.bToeten)
                erstes.toeten();
            else
                EXPECT_TRUE(erstes.beenden());
            if (f.bTippen) {
                hoeheTippen(QStringLiteral("9.25"));
            } else {
                /* the window's clock takes it over */
                EXPECT_TRUE(QTest::qWaitFor([] { return IBAK_Wartet() == 0; }, 20000));
            }
            status = ganzerHinweis();
            gezeigt = mainWin->statusBar()->currentMessage();
            sicherung = DateiLesen(bak);
            /* the window is left without its end, as a kill leaves it */
        });
        EXPECT_EQ(l.boxen, QStringList{offenText(inp)});
        EXPECT_TRUE(status.contains(UEBERNOMMEN)) << status.toStdString();
        EXPECT_TRUE(gezeigt.endsWith(QChar(0x2026))) << gezeigt.toStdString();
        EXPECT_TRUE(status.startsWith(gezeigt.left(gezeigt.size() - 1))) << gezeigt.toStdString();
        EXPECT_EQ(sicherung.find(" 9.25") != std::string::npos, f.bTippen);
        EXPECT_EQ(sicherung.empty(), false);
        IBAK_Reset_State();   /* the second window is killed */
        if (!f.bTippen) {
            EXPECT_EQ(sicherung, regulaer);
            continue;
        }

        /* the next start offers what was typed */
        VARO_Reset_State();
        VaroInitAll();
        double fHoehe = 0;
        Lauf n = starten({"varo", stamm, "1", "1", "plot"}, Antwort::Ja, [&]() {
            fHoehe = mainWin->dsb_hoehe->value();
            mainWin->Progammende(false);
        });
        ASSERT_EQ(n.boxen.size(), 1);
        EXPECT_TRUE(n.boxen[0].startsWith(QStringLiteral("Es existiert noch eine tempor\u00E4re Sicherung")));
        EXPECT_DOUBLE_EQ(fHoehe, 9.25);
        EXPECT_FALSE(DateiExistiert(bak));
        EXPECT_FALSE(DateiExistiert(stamm + "_01.lck"));
        IBAK_Reset_State();
    }
}

/* The notice of a window whose input file another window or program
** replaced (or removed) after this window had saved it. */
QString fremdHinweis(const std::string &inp, bool bEntfernt)
{
    return QStringLiteral("Die Eingabedatei ") + QString::fromStdString(inp)
           + (bEntfernt ? QStringLiteral(" wurde von einem anderen Fenster oder Programm entfernt")
                        : QStringLiteral(" enth\u00E4lt jetzt die Daten eines anderen Fensters oder Programms"))
           + QStringLiteral("; die Daten dieses Fensters sind in keiner Datei gespeichert.");
}

/* The question before such a window ends without saving. */
QString fremdFrage(const std::string &inp, bool bEntfernt)
{
    return QStringLiteral("Die Eingabedatei\n") + QString::fromStdString(inp)
           + (bEntfernt ? QStringLiteral("\nwurde von einem anderen Fenster oder Programm entfernt")
                        : QStringLiteral("\nenth\u00E4lt jetzt die Daten eines anderen Fensters oder Programms"))
           + QStringLiteral("; die Daten dieses Fensters sind in keiner Datei gespeichert.\n\n"
                            "Programm beenden\nohne vorherige\nDatensicherung ?");
}

/* True when f, run in the window, asked the program to quit: every quit
** ends the loop f runs in. */
bool endetProgramm(const std::function<void()> &f)
{
    QEventLoop innen;
    QTimer::singleShot(0, &innen, [&] {
        f();
        if (innen.isRunning())
            innen.exit(1);
    });
    return innen.exec() == 0;
}

/* Window B's "ja" to replacing the input that window A had saved left A
** with its data and a grey save action: Ctrl+F4 and closing ended without a
** question, and A's data were in no file. A now tells at its next change
** and at its end that the file holds another's data (or is gone), counts
** as unsaved, and asks before it ends without saving: "ja" ends, "nein",
** Return and Escape keep the window with its data. Nothing of A reaches
** the file or B's backup. */
TEST_F(VaroStartTest, WindowWhoseSavedInputAnotherReplacedAsksBeforeItEnds)
{
    const std::string inp = stamm + "_01.inp";
    const std::string bak = stamm + "_01.bak";
    const std::string regulaer = eingabeMit("Regulaer");
    const std::string seine = eingabeMit("Anderes Fenster");
    enum Weg { AENDERN, STRG_F4, SCHLIESSEN };
    struct Fall {
        const char *name;
        bool bEntfernt;   /* another program removed the file instead */
        Weg weg;
        Antwort antwort;
    };
    const Fall FAELLE[] = {
        {"replaced, the next change", false, AENDERN, Antwort::Nein},
        {"replaced, Ctrl+F4, Return keeps", false, STRG_F4, Antwort::Enter},
        {"replaced, Ctrl+F4, ja ends", false, STRG_F4, Antwort::Ja},
        {"replaced, closing, Escape keeps", false, SCHLIESSEN, Antwort::Escape},
        {"replaced, closing, ja ends", false, SCHLIESSEN, Antwort::Ja},
        {"removed, the next change", true, AENDERN, Antwort::Nein},
        {"removed, Ctrl+F4, nein keeps", true, STRG_F4, Antwort::Nein},
        {"removed, closing, ja ends", true, SCHLIESSEN, Antwort::Ja},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(DateiSchreiben(inp, regulaer));
        /* window B keeps the backup with its own data */
        Erstfenster b(stamm, seine);
        ASSERT_TRUE(b.ok());

        bool bGespeichert = false, bAktiv = false, bDialog = false, bEndet = false, bFensterFrei = false;
        double fHoehe = 0.0;
        QString status;
        Lauf l = starten({"varo", stamm, "1", "1", "plot"}, f.antwort, [&]() {
            mainWin->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(mainWin));
            mainWin->tabWidget->setCurrentWidget(mainWin->tab_system);
            auto tippen = [](QWidget *feld, const QString &text) {
                feld->setFocus();
                QLineEdit *zeile = feld->findChild<QLineEdit *>();
                zeile->selectAll();
                QTest::keyClicks(zeile, text);
                QTest::keyClick(zeile, Qt::Key_Tab);
            };
            /* A saves its typing */
            tippen(mainWin->dsb_hoehe, QStringLiteral("9.25"));
            QTest::keyClick(mainWin->dsb_hoehe, Qt::Key_S, Qt::ControlModifier);
            bGespeichert = !mainWin->actionDaten_sichern->isEnabled();
            if (f.bEntfernt)
                EXPECT_EQ(std::remove(inp.c_str()), 0);
            else
                EXPECT_TRUE(b.speichern());

            if (f.weg == AENDERN) {
                tippen(mainWin->dsb_neigung, QStringLiteral("5.5"));
            } else if (f.weg == STRG_F4) {
                bEndet = endetProgramm([&] {
                    QTest::keyClick(mainWin->dsb_hoehe, Qt::Key_F4, Qt::ControlModifier);
                    bDialog = mainWin->exitDialog->isVisible();
                    if (bDialog)
                        QTest::keyClick(mainWin->exitDialog->pb_ende_ohne_speichern, Qt::Key_Return);
                });
            } else {
                bEndet = endetProgramm([&] { mainWin->close(); });
            }
            status = ganzerHinweis();
            bAktiv = mainWin->actionDaten_sichern->isEnabled();
            bFensterFrei = mainWin->isEnabled() && !mainWin->exitDialog->isVisible();
            fHoehe = mainWin->dsb_hoehe->value();
        });
        const bool bJa = f.antwort == Antwort::Ja;
        EXPECT_TRUE(bGespeichert);
        EXPECT_TRUE(status.contains(fremdHinweis(inp, f.bEntfernt))) << status.toStdString();
        if (f.weg == AENDERN) {
            EXPECT_EQ(l.boxen, QStringList{offenText(inp)});
        } else {
            EXPECT_EQ(l.boxen, (QStringList{offenText(inp), fremdFrage(inp, f.bEntfernt)}));
            EXPECT_EQ(bEndet, bJa);
        }
        EXPECT_EQ(bDialog, f.weg == STRG_F4);
        if (!bJa) {
            /* still in the window, with its data and unsaved */
            EXPECT_TRUE(bAktiv);
            EXPECT_TRUE(bFensterFrei);
            EXPECT_DOUBLE_EQ(fHoehe, 9.25);
        }
        EXPECT_EQ(DateiExistiert(inp), !f.bEntfernt);
        if (!f.bEntfernt) {
            EXPECT_EQ(DateiLesen(inp), seine);
        }
        EXPECT_EQ(DateiLesen(bak), seine);
        b.toeten();
        IBAK_Reset_State();
        VARO_Reset_State();
        VaroInitAll();
    }
}

/* The window that took a killed window's backup over discarded what had
** been typed there at its next change: the backup then held the new
** window's input, and the killed window's typing was in no file. Such a
** left-over is now left alone until the user has answered a question that
** comes from the event loop once: "ja" loads it, and the window's own
** backup follows at once; "nein", Escape or closing keep it for the next
** start, and the window keeps no backup meanwhile. */
TEST_F(VaroStartTest, AKilledWindowsTypingIsNeverDiscardedUnasked)
{
    const std::string inp = stamm + "_01.inp";
    const std::string bak = stamm + "_01.bak";
    const std::string regulaer = eingabeMit("Regulaer");
    const std::string getippt = eingabeMit("Getippt");   /* the first window's typing */
    struct Fall {
        const char *name;
        bool bTippen;      /* typed before the question: it comes at the change */
        Antwort antwort;
    };
    const Fall FAELLE[] = {
        {"typed at once, nein", true, Antwort::Nein},
        {"typed at once, Escape", true, Antwort::Escape},
        {"typed at once, ja", true, Antwort::Ja},
        {"nothing typed, the clock asks, nein", false, Antwort::Nein},
        {"nothing typed, the clock asks, ja", false, Antwort::Ja},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(DateiSchreiben(inp, regulaer));
        Erstfenster erstes(stamm, getippt);
        ASSERT_TRUE(erstes.ok());

        const bool bLaden = f.antwort == Antwort::Ja;
        QString status, schicht;
        std::string nachAntwort, nachTippen;
        bool bBeantwortet = false;
        Lauf l = starten({"varo", stamm, "1", "1", "plot"}, f.antwort, [&]() {
            erstes.toeten();
            if (f.bTippen)
                hoeheTippen(QStringLiteral("9.25"));
            bBeantwortet = QTest::qWaitFor(
                [] {
                    const QString h = ganzerHinweis();
                    return h.contains(GELADEN) || h.contains(BEHALTEN);
                },
                20000);
            status = ganzerHinweis();
            nachAntwort = DateiLesen(bak);
            /* the next change, which discarded the typing */
            hoeheTippen(QStringLiteral("8.5"));
            nachTippen = DateiLesen(bak);
            /* the change detection has copied the widgets into VRD */
            schicht = QString::fromLatin1(VRD.system.schicht[0].name);
            mainWin->Progammende(false);
        });
        ASSERT_TRUE(bBeantwortet);
        ASSERT_EQ(l.boxen.size(), 2) << l.boxen.join("|").toStdString();
        EXPECT_EQ(l.boxen[0], offenText(inp));
        EXPECT_TRUE(l.boxen[1].contains(FRAGE_LADEN)) << l.boxen[1].toStdString();
        EXPECT_TRUE(l.boxen[1].contains(QString::fromStdString(bak)));
        /* what loading replaces is named where there is something */
        EXPECT_EQ(l.boxen[1].contains(ERSETZT_EIGENE), f.bTippen);
        if (bLaden) {
            EXPECT_TRUE(status.contains(GELADEN)) << status.toStdString();
            EXPECT_EQ(schicht, QStringLiteral("Getippt"));
            /* the window's own backup at once, then with every change */
            EXPECT_NE(nachAntwort.find(" Getippt "), std::string::npos);
            EXPECT_NE(nachTippen.find(" Getippt "), std::string::npos);
            EXPECT_NE(nachTippen.find(" 8.5"), std::string::npos);
            EXPECT_FALSE(DateiExistiert(bak));
        } else {
            EXPECT_TRUE(status.contains(BEHALTEN)) << status.toStdString();
            EXPECT_EQ(schicht, QStringLiteral("Regulaer"));
            EXPECT_EQ(nachAntwort, getippt);
            EXPECT_EQ(nachTippen, getippt);
            /* and through the end, for the next start */
            EXPECT_EQ(DateiLesen(bak), getippt);
        }
        fallAbschliessen(bak);
    }
}

/* A dialog of the window that stays open until the test ends it: neither
** the harness's answer (it closes whatever modal window it finds) nor
** Escape ends it, so that the window's clock ticks while it is open. */
class OffenerDialog : public QDialog
{
public:
    explicit OffenerDialog(QWidget *eltern) : QDialog(eltern) { setModal(true); }
    void reject() override {}

protected:
    void closeEvent(QCloseEvent *e) override { e->ignore(); }
};

/* The one-second clock of a waiting window took the backup over inside a
** box or dialog of the window, and a question asked there would come
** between the user and that dialog. The takeover and its question wait
** until the dialog is closed, and the question comes once. */
TEST_F(VaroStartTest, TheTakeoverQuestionWaitsForAnOpenDialogAndComesOnce)
{
    const std::string bak = stamm + "_01.bak";
    const std::string getippt = eingabeMit("Getippt");
    const std::unique_ptr<Erstfenster> erstes = ersteFenster(stamm, eingabeMit("Regulaer"), getippt);
    ASSERT_TRUE(erstes->ok());

    std::string imDialog;     /* the backup while the dialog was open */
    bool bBeantwortet = false;
    Lauf l = starten({"varo", stamm, "1", "1", "plot"}, Antwort::Nein, [&]() {
        erstes->toeten();
        OffenerDialog d(mainWin);
        /* Long enough for the clock to tick twice inside. */
        QTimer::singleShot(2500, &d, [&]() {
            imDialog = DateiLesen(bak);
            d.done(0);
        });
        d.exec();
        bBeantwortet = QTest::qWaitFor([] { return ganzerHinweis().contains(BEHALTEN); }, 20000);
        /* More ticks: a question asked twice would come now. */
        QTest::qWait(2500);
        mainWin->Progammende(false);
    });
    ASSERT_TRUE(bBeantwortet);
    /* The harness records the open dialog as an empty text each time it
    ** tries to close it; the question must come after all of them. */
    int nLetzterDialog = -1, nFrage = -1, nFragen = 0;
    for (int i = 0; i < l.boxen.size(); i++) {
        if (l.boxen[i].isEmpty())
            nLetzterDialog = i;
        if (l.boxen[i].contains(FRAGE_LADEN)) {
            nFrage = i;
            nFragen++;
        }
    }
    EXPECT_GE(nLetzterDialog, 0) << "the dialog was never seen open";
    EXPECT_EQ(nFragen, 1) << l.boxen.join("|").toStdString();
    EXPECT_GT(nFrage, nLetzterDialog) << l.boxen.join("|").toStdString();
    /* nothing touched the left-over while the dialog was open, nor after */
    EXPECT_EQ(imDialog, getippt);
    EXPECT_EQ(DateiLesen(bak), getippt);
    IBAK_Reset_State();
    std::filesystem::remove(bak);
}

/* Sample position nr of examples/ as the input file holds it, with the
** wall height h where h is not 0. */
std::string beispiel(int nr, double h = 0.0)
{
    char zDatei[64];
    snprintf(zDatei, sizeof zDatei, "/examples/wand_%02d.inp", nr);
    const std::string text = DateiLesen(std::string(VARO_SOURCE_DIR) + zDatei);
    if (h == 0.0)
        return text;
    VARO_Reset_State();
    VaroInitAll();
    FILE *f = tmpfile();
    fwrite(text.data(), 1, text.size(), f);
    rewind(f);
    EXPECT_EQ(VaroLiesAll(f), 0) << zDatei;
    fclose(f);
    VRD.system.hoehe = h;
    f = tmpfile();
    EXPECT_EQ(VaroSchreibAll(f), 0);
    std::string s = inhalt(f);
    fclose(f);
    VARO_Reset_State();
    VaroInitAll();
    return s;
}

/* What a window shows after "ja" to a left-over: its input as the backup
** writer renders it, and the rows of its combination list. */
struct Geladen {
    std::string daten;
    QStringList kombinationen;
};

Geladen geladenImFenster()
{
    Geladen g;
    g.daten = datenImSpeicher().toStdString();
    IQTabelle *t = mainWin->tabLastkombinationen;
    for (int r = 0; r < t->anzahlZeilen(); r++) {
        QStringList zeile;
        for (int c = t->indexSpalte0(); c < t->model->columnCount(); c++)
            if (const QStandardItem *p = t->model->item(r, c))
                zeile << p->text();
        g.kombinationen << zeile.join(QStringLiteral(" | "));
    }
    return g;
}

/* "ja" at the takeover loaded a killed window's left-over without its load
** combinations: filling the list one row at a time rebuilt the record's
** combinations from the rows there were so far ("Lastkomb.1 | G + W"
** alone), and the refilled tables went on numbering their rows where the
** old ones had ended, so that every load image lost its place in the
** combinations and was written with another number. The takeover now loads
** through the start's loader and fills the window as a start does: for
** every sample position the window's input equals what the start's "ja"
** gives for the same left-over, and both equal the left-over itself. */
TEST_F(VaroStartTest, TheTakeoversJaLoadsALeftOverWholeAsTheStartsJaDoes)
{
    const std::string inp = stamm + "_01.inp";
    const std::string bak = stamm + "_01.bak";
    for (int nr = 1; nr <= 5; nr++) {
        SCOPED_TRACE("wand_0" + std::to_string(nr));
        const std::string regulaer = beispiel(nr);
        const std::string uebrig = beispiel(nr, 7.25);   /* the killed window's typing */
        ASSERT_NE(uebrig, regulaer);

        /* the start's "ja" to the left-over */
        ASSERT_TRUE(DateiSchreiben(inp, regulaer));
        ASSERT_TRUE(DateiSchreiben(bak, uebrig));
        Geladen start;
        Lauf s = starten({"varo", stamm, "1", "1", "plot"}, Antwort::Ja, [&]() {
            start = geladenImFenster();
            mainWin->Progammende(false);
        });
        ASSERT_EQ(s.boxen.size(), 1) << s.boxen.join("|").toStdString();
        fallAbschliessen(bak);

        /* the takeover's "ja" to the same left-over of a killed window */
        ASSERT_TRUE(DateiSchreiben(inp, regulaer));
        Erstfenster erstes(stamm, uebrig);
        ASSERT_TRUE(erstes.ok());
        Geladen uebernahme;
        QString status;
        Lauf u = starten({"varo", stamm, "1", "1", "plot"}, Antwort::Ja, [&]() {
            erstes.toeten();
            EXPECT_TRUE(QTest::qWaitFor([] { return ganzerHinweis().contains(GELADEN); }, 20000));
            status = ganzerHinweis();
            uebernahme = geladenImFenster();
            mainWin->Progammende(false);
        });
        EXPECT_TRUE(status.contains(GELADEN)) << status.toStdString();
        ASSERT_EQ(u.boxen.size(), 2) << u.boxen.join("|").toStdString();
        EXPECT_TRUE(u.boxen[1].contains(FRAGE_LADEN));
        EXPECT_EQ(uebernahme.kombinationen, start.kombinationen);
        EXPECT_EQ(uebernahme.daten, start.daten);
        EXPECT_EQ(start.daten, uebrig);
        fallAbschliessen(bak);
    }
}

/* A damaged left-over at the takeover was named only as "ist fehlerhaft":
** the reader's own reason, which the start names, was lost. Both now read
** through one loader, and the box names it; the window keeps its data and
** the left-over stays as it is. */
TEST_F(VaroStartTest, ADamagedLeftOverAtTheTakeoverIsNamedWithTheReadersReason)
{
    const std::string inp = stamm + "_01.inp";
    const std::string bak = stamm + "_01.bak";
    const std::string regulaer = eingabeMit("Regulaer");
    const std::string kaputt = "kaputt\n";
    ASSERT_TRUE(DateiSchreiben(inp, regulaer));
    Erstfenster erstes(stamm, kaputt);
    ASSERT_TRUE(erstes.ok());
    QString status, schicht;
    Lauf l = starten({"varo", stamm, "1", "1", "plot"}, Antwort::Ja, [&]() {
        erstes.toeten();
        EXPECT_TRUE(QTest::qWaitFor([] { return ganzerHinweis().contains(BEHALTEN); }, 20000));
        status = ganzerHinweis();
        (void)datenImSpeicher();
        schicht = QString::fromLatin1(VRD.system.schicht[0].name);
        mainWin->Progammende(false);
    });
    ASSERT_EQ(l.boxen.size(), 3) << l.boxen.join("|").toStdString();
    EXPECT_TRUE(l.boxen[1].contains(FRAGE_LADEN));
    EXPECT_EQ(l.boxen[2], QStringLiteral("Die tempor\u00E4re Sicherung ist fehlerhaft !\n\n") + QString::fromStdString(bak)
                              + QStringLiteral(":\n") + KAPUTT
                              + QStringLiteral("\n\nDas Fenster beh\u00E4lt seine Daten; die Sicherung bleibt "
                                               "unver\u00E4ndert f\u00FCr das n\u00E4chste \u00D6ffnen der Position."));
    EXPECT_EQ(schicht, QStringLiteral("Regulaer"));
    EXPECT_EQ(DateiLesen(bak), kaputt);
    IBAK_Reset_State();
    std::filesystem::remove(bak);
}

/* Sets the modification time of a file to now plus nSekunden. */
bool zeitSetzen(const std::string &pfad, int nSekunden)
{
    struct timespec jetzt;
    clock_gettime(CLOCK_REALTIME, &jetzt);
    struct timespec zeiten[2] = {jetzt, jetzt};
    zeiten[1].tv_sec += nSekunden;
    return utimensat(AT_FDCWD, pfad.c_str(), zeiten, 0) == 0;
}

/* After "nein" at a takeover the second window saved the input and ended;
** the killed window's left-over stayed. The next start asked whether it
** was to be loaded "anstelle der \u00E4lteren regul\u00E4ren Sicherung", with "ja" as
** the default, although the input was the newer file: Return, then Ctrl+F4
** and Return in the exit dialog put the older data over the newer. Where
** the input was written after the left-over the question now says so, and
** "nein" is its default; where the input is older or missing, the
** question and its default "ja" stay. */
TEST_F(VaroStartTest, ReturnKeepsAnInputWrittenAfterTheLeftOver)
{
    const std::string inp = stamm + "_01.inp";
    const std::string bak = stamm + "_01.bak";
    const std::string uebrig = beispiel(1, 7.25);
    const std::string gespeichert = beispiel(1, 8.5);
    const QString AELTER = QStringLiteral("Soll die tempor\u00E4re Sicherung anstelle der \u00E4lteren regul\u00E4ren "
                                          "Sicherung geladen werden ?");
    const QString NEUER = QStringLiteral("Die Eingabedatei wurde nach der tempor\u00E4ren Sicherung geschrieben; die "
                                         "regul\u00E4re Sicherung ist die neuere.\n\nSoll die tempor\u00E4re "
                                         "Sicherung trotzdem anstelle der neueren regul\u00E4ren Sicherung geladen "
                                         "werden ?");
    enum Eingabe { NEUER_ALS_SICHERUNG, AELTER_ALS_SICHERUNG, KEINE };
    struct Fall {
        const char *name;
        Eingabe eingabe;
        double fHoehe;   /* what Return loads */
    };
    const Fall FAELLE[] = {
        {"input written after the left-over", NEUER_ALS_SICHERUNG, 8.5},
        {"input older than the left-over", AELTER_ALS_SICHERUNG, 7.25},
        {"no input", KEINE, 7.25},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(DateiSchreiben(bak, uebrig));
        if (f.eingabe != KEINE) {
            ASSERT_TRUE(DateiSchreiben(inp, gespeichert));
            ASSERT_TRUE(zeitSetzen(f.eingabe == NEUER_ALS_SICHERUNG ? bak : inp, -60));
        }
        double fHoehe = 0.0;
        Lauf l = starten({"varo", stamm, "1", "1", "plot"}, Antwort::Enter, [&]() {
            fHoehe = mainWin->dsb_hoehe->value();
            (void)endetProgramm([&] {
                mainWin->activateWindow();
                QTest::keyClick(mainWin->dsb_hoehe, Qt::Key_F4, Qt::ControlModifier);
                if (mainWin->exitDialog->isVisible())
                    QTest::keyClick(mainWin->exitDialog, Qt::Key_Return);
            });
        });
        ASSERT_GE(l.boxen.size(), 1);
        EXPECT_TRUE(l.boxen[0].endsWith(f.eingabe == NEUER_ALS_SICHERUNG ? NEUER : AELTER))
            << l.boxen[0].toStdString();
        EXPECT_DOUBLE_EQ(fHoehe, f.fHoehe);
        if (f.eingabe == NEUER_ALS_SICHERUNG) {
            EXPECT_EQ(DateiLesen(inp), gespeichert);
        }
        std::filesystem::remove(inp);
        fallAbschliessen(bak);
    }
}

/* The takeover's question waits while a value is being typed: it would
** take the next keys. It comes once the field is left, and the typed value
** is the window's then. */
TEST_F(VaroStartTest, TheTakeoverQuestionWaitsWhileAFieldIsMidEntry)
{
    const std::string bak = stamm + "_01.bak";
    const std::string getippt = eingabeMit("Getippt");
    const std::unique_ptr<Erstfenster> erstes = ersteFenster(stamm, eingabeMit("Regulaer"), getippt);
    ASSERT_TRUE(erstes->ok());

    bool bGefragtBeimTippen = true, bUebernommen = false, bBeantwortet = false;
    QString imFeld;
    Lauf l = starten({"varo", stamm, "1", "1", "plot"}, Antwort::Nein, [&]() {
        mainWin->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(mainWin));
        mainWin->tabWidget->setCurrentWidget(mainWin->tab_system);
        mainWin->dsb_hoehe->setFocus();
        QLineEdit *zeile = mainWin->dsb_hoehe->findChild<QLineEdit *>();
        zeile->selectAll();
        QTest::keyClicks(zeile, QStringLiteral("9.2"));
        erstes->toeten();
        bUebernommen = QTest::qWaitFor([] { return IBAK_Wartet() == 0; }, 20000);
        /* Several ticks of the clock while the entry is open. */
        QTest::qWait(2500);
        const QString h = ganzerHinweis();
        bGefragtBeimTippen = h.contains(GELADEN) || h.contains(BEHALTEN);
        imFeld = zeile->text();
        QTest::keyClicks(zeile, QStringLiteral("5"));
        QTest::keyClick(zeile, Qt::Key_Tab);
        bBeantwortet = QTest::qWaitFor([] { return ganzerHinweis().contains(BEHALTEN); }, 20000);
        mainWin->Progammende(false);
    });
    ASSERT_TRUE(bUebernommen);
    ASSERT_TRUE(bBeantwortet);
    /* nothing asked before the field was left */
    EXPECT_FALSE(bGefragtBeimTippen);
    EXPECT_EQ(imFeld, QStringLiteral("9.2"));
    ASSERT_EQ(l.boxen.size(), 2) << l.boxen.join("|").toStdString();
    EXPECT_TRUE(l.boxen[1].contains(FRAGE_LADEN));
    EXPECT_EQ(DateiLesen(bak), getippt);
    IBAK_Reset_State();
    std::filesystem::remove(bak);
}

/* What may stand in the backup's place bak that cannot be read, each with
** the reason the window names. */
struct UnlesbarFall {
    const char *name;
    std::function<bool()> anlegen;
    QString grund;
};
std::vector<UnlesbarFall> unlesbareSicherungen(const std::string &bak)
{
    return {
        {"a pipe", [bak] { return mkfifo(bak.c_str(), 0600) == 0; }, EINE_PIPE},
        {"a sparse file of 3 GiB", [bak] { return DateiSchreiben(bak, "") && truncate(bak.c_str(), 3LL << 30) == 0; },
         QStringLiteral("zu gro\u00DF (3221225472 Bytes, h\u00F6chstens 67108864)")},
        {"a dangling link", [bak] { return symlink("weg.bak", bak.c_str()) == 0; }, sys(ENOENT)},
    };
}

/* Where the backup found at the takeover could not be read, the status bar
** said it held unsaved data that the next start would offer; neither was
** known, and a pipe is never offered. It now says what stands there and
** why it cannot be read, leaves it as it is, and keeps no backup. */
TEST_F(VaroStartTest, AnUnreadableLeftOverAtTheTakeoverIsNamedWithTheReason)
{
    const std::string inp = stamm + "_01.inp";
    const std::string bak = stamm + "_01.bak";
    const std::string regulaer = eingabeMit("Regulaer");
    const QString name = QString::fromStdString(bak);
    for (const UnlesbarFall &f : unlesbareSicherungen(bak)) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(DateiSchreiben(inp, regulaer));
        Erstfenster erstes(stamm, regulaer);
        ASSERT_TRUE(erstes.ok());
        std::filesystem::remove(bak);
        ASSERT_TRUE(f.anlegen());
        struct stat vorher;
        ASSERT_EQ(lstat(bak.c_str(), &vorher), 0);

        QString status;
        Lauf l = starten({"varo", stamm, "1", "1", "plot"}, Antwort::Ja, [&]() {
            erstes.toeten();
            EXPECT_TRUE(QTest::qWaitFor([] { return IBAK_Wartet() == 0; }, 20000));
            hoeheTippen(QStringLiteral("9.25"));
            status = ganzerHinweis();
            mainWin->Progammende(false);
        });
        EXPECT_EQ(l.boxen, QStringList{offenText(inp)});
        EXPECT_TRUE(status.contains(QStringLiteral("An ihrer Stelle steht ") + name
                                    + QStringLiteral(", das nicht gelesen werden kann: ") + f.grund))
            << status.toStdString();
        EXPECT_TRUE(status.contains(QStringLiteral("dieses Fenster legt deshalb keine tempor\u00E4re Sicherung an")));
        EXPECT_FALSE(status.contains(QStringLiteral("ungespeicherte Daten"))) << status.toStdString();
        struct stat nachher;
        ASSERT_EQ(lstat(bak.c_str(), &nachher), 0);
        EXPECT_EQ(nachher.st_ino, vorher.st_ino);
        EXPECT_EQ(nachher.st_size, vorher.st_size);
        fallAbschliessen(bak);
    }
}

/* A start offered anything in the backup's place, a pipe or a giant file
** included, with a question whose "ja" could only fail. Only what can be
** read is offered now; for anything else a box says what is there and why,
** and it is left as it is. */
TEST_F(VaroStartTest, AnUnreadableLeftOverIsNamedAtTheStartAndNotOffered)
{
    const std::string inp = stamm + "_01.inp";
    const std::string bak = stamm + "_01.bak";
    const QString name = QString::fromStdString(bak);
    for (const UnlesbarFall &f : unlesbareSicherungen(bak)) {
        SCOPED_TRACE(f.name);
        alleZuruecksetzen();
        INIFILENAME[0] = '\0';
        ASSERT_TRUE(DateiSchreiben(inp, eingabeMit("Regulaer")));
        std::filesystem::remove(bak);
        ASSERT_TRUE(f.anlegen());
        struct stat vorher;
        ASSERT_EQ(lstat(bak.c_str(), &vorher), 0);
        Lauf l = starten({"varo", stamm, "1", "1", "plot"}, Antwort::Ja, [&]() {
            hoeheTippen(QStringLiteral("9.25"));
            mainWin->Progammende(false);
        });
        ASSERT_EQ(l.boxen.size(), 1) << l.boxen.join("|").toStdString();
        EXPECT_EQ(l.boxen[0], unlesbareSicherung(bak, f.grund));
        EXPECT_STREQ(VRD.system.schicht[0].name, "Regulaer");
        struct stat nachher;
        ASSERT_EQ(lstat(bak.c_str(), &nachher), 0);
        EXPECT_EQ(nachher.st_ino, vorher.st_ino);
        EXPECT_EQ(nachher.st_size, vorher.st_size);
        IBAK_Reset_State();
        std::filesystem::remove(bak);
    }
}

/* Another user's left-over was offered as the temporary backup of the last
** edit without naming him, and a window that could not replace it kept no
** backup and said nothing (the status bar even said it was replaced). The
** question names the owner now, and the window says once that it keeps no
** backup, and why. */
TEST_F(VaroStartTest, AColleaguesLeftOverIsNamedAndABackupThatCannotBeWrittenIsTold)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to give files to other users";
    const std::string inp = stamm + "_01.inp";
    const std::string bak = stamm + "_01.bak";
    const std::string seine = eingabeMit("Kollege");
    ASSERT_TRUE(DateiSchreiben(inp, eingabeMit("Regulaer")));
    ASSERT_TRUE(DateiSchreiben(bak, seine));
    ASSERT_EQ(chown(bak.c_str(), KOLLEGE, KOLLEGE), 0);
    /* a file that no one may replace, root included */
    if (!inodeFlags(bak, FS_IMMUTABLE_FL, true))
        GTEST_SKIP() << "the file system or the process sets no inode flags here";
    QString status;
    Lauf l = starten({"varo", stamm, "1", "1", "plot"}, Antwort::Nein, [&]() {
        hoeheTippen(QStringLiteral("9.25"));
        status = ganzerHinweis();
        mainWin->Progammende(false);
    });
    EXPECT_TRUE(inodeFlags(bak, FS_IMMUTABLE_FL, false));
    ASSERT_EQ(l.boxen.size(), 1);
    EXPECT_TRUE(l.boxen[0].contains(QStringLiteral("Die Sicherung geh\u00F6rt dem Benutzer \u201E4242\u201C.")))
        << l.boxen[0].toStdString();
    EXPECT_TRUE(status.contains(QStringLiteral("Die tempor\u00E4re Sicherung ") + QString::fromStdString(bak)
                                + QStringLiteral(" kann nicht geschrieben werden: ")))
        << status.toStdString();
    EXPECT_TRUE(status.contains(QStringLiteral("Sie bleibt, wie sie ist, und dieses Fenster legt keine "
                                               "tempor\u00E4re Sicherung an.")));
    EXPECT_FALSE(status.contains(QStringLiteral("ersetzt"))) << status.toStdString();
    EXPECT_EQ(DateiLesen(bak), seine);
}

/* ==================== Whose backup ==================== */

/* The start's notice of a window that no lock tells of the others: what
** stands at the lock file lck (was) and why no lock can be set there. */
QString ohneSperre(const std::string &lck, const QString &was)
{
    return QStringLiteral("An der Stelle der Sperrdatei ") + QString::fromStdString(lck) + QStringLiteral(" steht ")
           + was + QStringLiteral("; dort kann keine Sperre gesetzt werden: ");
}
const QString NICHT_ERKENNBAR = QStringLiteral("Andere Fenster dieser Position kann dieses Fenster deshalb nicht "
                                               "erkennen; es schreibt, ersetzt und entfernt nur seine eigene "
                                               "tempor\u00E4re Sicherung.");
const QString IRREGULAER = QStringLiteral("Dies l\u00E4\u00DFt auf einen irregul\u00E4ren Abbruch der letzten "
                                          "Bearbeitung schlie\u00DFen.");
const QString VIELLEICHT_OFFEN = QStringLiteral("Sie kann auch zu einem anderen, noch offenen Fenster dieser "
                                                "Position geh\u00F6ren");
const QString FREMDE_SICHERUNG = QStringLiteral(" steht eine Datei, die dieses Fenster nicht geschrieben hat; sie "
                                                "kann einem anderen offenen Fenster dieser Position geh\u00F6ren. "
                                                "Sie bleibt unver\u00E4ndert; dieses Fenster legt keine "
                                                "tempor\u00E4re Sicherung an, solange sie dort steht.");

/* Where anything stood at the lock file that takes no lock, the second
** window called the first window's live backup the left-over of an
** irregular end, replaced it at its first change and removed it at its
** end: a kill of the first window then lost its typing. Such a window now
** says at its start what stands at the lock file and that it cannot see
** the others, asks without claiming an irregular end, and leaves a backup
** it did not write as it is, saying so once. */
TEST_F(VaroStartTest, AWindowThatCannotSeeTheOthersLeavesALiveWindowsBackupAlone)
{
    const std::string inp = stamm + "_01.inp";
    const std::string bak = stamm + "_01.bak";
    const std::string lck = stamm + "_01.lck";
    const std::string ziel = ordner.datei("ziel.lck");
    const std::string regulaer = eingabeMit("Regulaer");
    const std::string getippt = eingabeMit("Getippt");   /* the first window's typing */
    ASSERT_TRUE(DateiSchreiben(ziel, ""));
    const bool bRoot = geteuid() == 0;
    int fdKollege = -1;   /* the colleague's hold on his lock file */
    struct Fall {
        const char *name;
        std::function<bool()> anlegen;
        QString was;   /* as the notice names it */
        bool bNurRoot;
    };
    const Fall FAELLE[] = {
        {"a folder", [&] { return mkdir(lck.c_str(), 0755) == 0; }, QStringLiteral("ein Ordner"), false},
        {"a pipe", [&] { return mkfifo(lck.c_str(), 0644) == 0; }, QStringLiteral("eine benannte Pipe"), false},
        {"the runner's own link", [&] { return symlink(ziel.c_str(), lck.c_str()) == 0; },
         QStringLiteral("ein symbolischer Link"), false},
        {"a colleague's link",
         [&] { return symlink(ziel.c_str(), lck.c_str()) == 0 && lchown(lck.c_str(), KOLLEGE, KOLLEGE) == 0; },
         QStringLiteral("ein symbolischer Link des Benutzers \u201E4242\u201C"), true},
        /* he holds byte 1 against every other open of the file */
        {"a colleague's file whose lock he holds",
         [&] {
             if (!DateiSchreiben(lck, "") || chown(lck.c_str(), KOLLEGE, KOLLEGE) != 0)
                 return false;
             fdKollege = open(lck.c_str(), O_RDWR | O_CLOEXEC);
             struct flock fl = {};
             fl.l_type = F_WRLCK;
             fl.l_whence = SEEK_SET;
             fl.l_start = 1;
             fl.l_len = 1;
             return fdKollege >= 0 && fcntl(fdKollege, F_OFD_SETLK, &fl) == 0;
         },
         QStringLiteral("eine Datei des Benutzers \u201E4242\u201C"), true},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        if (f.bNurRoot && !bRoot)
            continue;
        std::filesystem::remove_all(lck);
        std::filesystem::remove_all(bak);
        ASSERT_TRUE(DateiSchreiben(inp, regulaer));
        ASSERT_TRUE(f.anlegen());
        /* the first window, alive, keeps its backup as well as it can */
        Erstfenster erstes(stamm, getippt);
        ASSERT_TRUE(erstes.ok());
        ASSERT_EQ(DateiLesen(bak), getippt);

        QString beimStart, nachTippen;
        std::string nachAenderung;
        Lauf l = starten({"varo", stamm, "1", "1", "plot"}, Antwort::Nein, [&]() {
            beimStart = ganzerHinweis();
            hoeheTippen(QStringLiteral("9.25"));
            hoeheTippen(QStringLiteral("8.5"));
            nachAenderung = DateiLesen(bak);
            nachTippen = ganzerHinweis();
            mainWin->Progammende(false);
        });
        ASSERT_EQ(l.boxen.size(), 1) << l.boxen.join("|").toStdString();
        EXPECT_TRUE(l.boxen[0].contains(VIELLEICHT_OFFEN)) << l.boxen[0].toStdString();
        EXPECT_FALSE(l.boxen[0].contains(IRREGULAER));
        EXPECT_TRUE(beimStart.contains(ohneSperre(lck, f.was))) << beimStart.toStdString();
        EXPECT_TRUE(beimStart.contains(NICHT_ERKENNBAR)) << beimStart.toStdString();
        /* the change does not replace the first window's backup, and says
        ** so once; the end does not remove it */
        EXPECT_EQ(nachAenderung, getippt);
        EXPECT_EQ(nachTippen.count(FREMDE_SICHERUNG), 1) << nachTippen.toStdString();
        EXPECT_EQ(DateiLesen(bak), getippt);
        /* the first window killed: its typing is in the backup */
        erstes.toeten();
        EXPECT_EQ(DateiLesen(bak), getippt);
        if (fdKollege >= 0)
            close(fdKollege);
        fdKollege = -1;
        IBAK_Reset_State();
        VARO_Reset_State();
        VaroInitAll();
    }
    std::filesystem::remove_all(lck);
}

/* A folder or a pipe in the backup's place made the failed save's box say
** that the backup of a window that had not ended regularly stayed there,
** and once it was removed the window still kept no backup, so a kill lost
** the typing. The box now names what stands there, and the next change
** after its removal writes the backup again. */
TEST_F(VaroStartTest, SomethingUnreadableInTheBackupsPlaceIsNamedAndTheBackupResumesOnceItIsGone)
{
    const std::string inp = stamm + "_01.inp";
    const std::string bak = stamm + "_01.bak";
    struct Fall {
        const char *name;
        std::function<bool()> anlegen;
        QString grund;
    };
    const Fall FAELLE[] = {
        {"a folder", [&] { return mkdir(bak.c_str(), 0755) == 0; }, EIN_ORDNER},
        {"a pipe", [&] { return mkfifo(bak.c_str(), 0600) == 0; }, EINE_PIPE},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        alleZuruecksetzen();
        INIFILENAME[0] = '\0';
        ASSERT_TRUE(DateiSchreiben(inp, eingabeMit("Regulaer")));
        std::filesystem::remove_all(bak);
        ASSERT_TRUE(f.anlegen());
        int rcSpeichern = -1;
        std::string danach;
        Lauf l = starten({"varo", stamm, "1", "1", "plot"}, Antwort::Ja, [&]() {
            hoeheTippen(QStringLiteral("9.25"));
            {
                Dateigrenze grenze(64);
                rcSpeichern = mainWin->speichern();
            }
            std::filesystem::remove(bak);
            hoeheTippen(QStringLiteral("8.5"));
            danach = DateiLesen(bak);
            /* the window is left without its end, as a kill leaves it */
        });
        EXPECT_NE(rcSpeichern, 0);
        ASSERT_EQ(l.boxen.size(), 2) << l.boxen.join("|").toStdString();
        EXPECT_EQ(l.boxen[0], unlesbareSicherung(bak, f.grund));
        EXPECT_EQ(l.boxen[1], QStringLiteral("Die Eingabedatei\n") + QString::fromStdString(inp)
                                  + QStringLiteral("\nkonnte nicht geschrieben werden:\n") + sys(EFBIG)
                                  + QStringLiteral(".\n\nDie Daten sind nicht gesichert. Dieses Fenster legt keine "
                                                   "tempor\u00E4re Sicherung an, solange an ihrer Stelle\n")
                                  + QString::fromStdString(bak)
                                  + QStringLiteral("\netwas steht, das nicht gelesen werden kann: ") + f.grund
                                  + QStringLiteral("."));
        EXPECT_NE(danach.find(" 8.5"), std::string::npos) << danach.substr(0, 200);
        IBAK_Reset_State();   /* killed */

        /* the next start offers what was typed */
        VARO_Reset_State();
        VaroInitAll();
        double fHoehe = 0;
        Lauf n = starten({"varo", stamm, "1", "1", "plot"}, Antwort::Ja, [&]() {
            fHoehe = mainWin->dsb_hoehe->value();
            mainWin->Progammende(false);
        });
        EXPECT_DOUBLE_EQ(fHoehe, 8.5);
        EXPECT_FALSE(DateiExistiert(bak));
        IBAK_Reset_State();
    }
}

/* Clears the immutable flag of a folder again, also after a failed
** assertion, so that the test's folder can go. */
struct UnveraenderlichZuruecksetzen {
    std::string pfad;
    ~UnveraenderlichZuruecksetzen() { (void)inodeFlags(pfad, FS_IMMUTABLE_FL, false); }
};

/* A left-over let go at the first change after the start's "nein" counted
** as replaced before its replacement was written: where that write failed,
** "Sie bleibt, wie sie ist" was soon untrue, and the next change replaced
** it without a word. It now counts as replaced only once the input is on
** the disk in its place, and that write says so. */
TEST_F(VaroStartTest, ALeftOverWhoseReplacementFailsStaysAndIsToldReplacedOnceWritten)
{
    const std::string inp = stamm + "_01.inp";
    const std::string bak = stamm + "_01.bak";
    const std::string backup = eingabeMit("Backup");
    ASSERT_TRUE(DateiSchreiben(inp, eingabeMit("Regulaer")));
    ASSERT_TRUE(DateiSchreiben(bak, backup));
    UnveraenderlichZuruecksetzen zurueck{ordner.pfad()};
    /* a folder that takes no new file, for root too */
    if (!inodeFlags(ordner.pfad(), FS_IMMUTABLE_FL, true))
        GTEST_SKIP() << "the file system or the process sets no inode flags here";
    ASSERT_TRUE(inodeFlags(ordner.pfad(), FS_IMMUTABLE_FL, false));

    QString gescheitert, ersetzt;
    std::string nachFehler, nachErsatz;
    Lauf l = starten({"varo", stamm, "1", "1", "plot"}, Antwort::Nein, [&]() {
        ASSERT_TRUE(inodeFlags(ordner.pfad(), FS_IMMUTABLE_FL, true));
        hoeheTippen(QStringLiteral("9.25"));
        gescheitert = ganzerHinweis();
        nachFehler = DateiLesen(bak);
        ASSERT_TRUE(inodeFlags(ordner.pfad(), FS_IMMUTABLE_FL, false));
        hoeheTippen(QStringLiteral("8.5"));
        ersetzt = ganzerHinweis();
        nachErsatz = DateiLesen(bak);
        mainWin->Progammende(false);
    });
    const QString ERSETZT = QStringLiteral("Die tempor\u00E4re Sicherung der abgebrochenen Bearbeitung ist jetzt "
                                           "durch die aktuelle Eingabe ersetzt.");
    EXPECT_TRUE(gescheitert.contains(QStringLiteral("Die tempor\u00E4re Sicherung ") + QString::fromStdString(bak)
                                     + QStringLiteral(" kann nicht geschrieben werden: ")))
        << gescheitert.toStdString();
    EXPECT_TRUE(gescheitert.contains(QStringLiteral("Sie bleibt, wie sie ist")));
    EXPECT_FALSE(gescheitert.contains(ERSETZT));
    EXPECT_EQ(nachFehler, backup);
    EXPECT_TRUE(ersetzt.contains(ERSETZT)) << ersetzt.toStdString();
    EXPECT_NE(nachErsatz.find(" 8.5"), std::string::npos);
    /* the window's own backup goes with its end */
    EXPECT_FALSE(DateiExistiert(bak));
}

/* In a folder the runner may not write, every compare file failed, so the
** window started with the save action on although nothing was typed, and
** "Beenden" asked what to do with unsaved data. Nothing unsaved now, and
** every end ends at once. */
TEST_F(VaroStartTest, ReadOnlyFolderWithNothingTypedHasNothingToSave)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    const std::string inp = stamm + "_01.inp";
    struct Fall {
        const char *name;
        std::function<void()> ende;
    };
    const Fall FAELLE[] = {
        {"the end action", [] { mainWin->actionEnde->trigger(); }},
        {"closing the window", [] { mainWin->close(); }},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        alleZuruecksetzen();
        VAROUI_CALC = [](const char *, const VARO *) { return 0; };
        INIFILENAME[0] = '\0';
        ASSERT_TRUE(DateiSchreiben(inp, eingabeMit("Ton")));
        ASSERT_EQ(chmod(inp.c_str(), 0644), 0);
        ASSERT_EQ(chmod(ordner.pfad().c_str(), 0755), 0);
        bool bAktiv = true, bDialog = true;
        int nBoxenImFenster = -1;
        Lauf l;
        {
            AlsNobody nobody;
            ASSERT_TRUE(nobody.ok());
            l = starten({"varo", stamm, "1", "1", "plot"}, Antwort::Nein, [&]() {
                const int nVorher = l.boxen.size();
                bAktiv = mainWin->actionDaten_sichern->isEnabled();
                f.ende();
                bDialog = mainWin->exitDialog->isVisible();
                nBoxenImFenster = l.boxen.size() - nVorher;
            });
        }
        EXPECT_FALSE(bAktiv);
        EXPECT_FALSE(bDialog);
        EXPECT_EQ(nBoxenImFenster, 0);
        EXPECT_FALSE(DateiExistiert(stamm + "_01.cmp"));
        EXPECT_FALSE(DateiExistiert(stamm + "_01.bak"));
    }
}

/* "nein" to replacing an input file that could not be read, after "Beenden
** MIT Speichern", ended the program without a word and recalculated the
** print list from the window's defaults: a list of another wall. The save
** did not happen, so the window stays with its data, and the print list is
** left as it is. */
TEST_F(VaroStartTest, NoToReplacingAnUnreadInputOnTheWayOutKeepsTheWindow)
{
    const std::string inp = stamm + "_01.inp";
    ASSERT_TRUE(DateiSchreiben(inp, "kaputt\n"));
    ASSERT_TRUE(DateiSchreiben(stamm + "_01.oli", "alte Druckliste\n"));
    static int nRechnung;
    nRechnung = 0;
    VAROUI_CALC = [](const char *, const VARO *) {
        nRechnung++;
        return 0;
    };
    bool bAktiv = false;
    double fHoehe = 0.0, fNachher = -1.0;
    Lauf l = starten({"varo", stamm, "1", "1", "plot"}, Antwort::Nein, [&]() {
        mainWin->dsb_hoehe->setValue(mainWin->dsb_hoehe->value() + 1.0);
        fHoehe = mainWin->dsb_hoehe->value();
        mainWin->exitDialog->starten();
        mainWin->exitDialog->pb_ende_mit_speichern->click();
        bAktiv = mainWin->actionDaten_sichern->isEnabled();
        fNachher = mainWin->dsb_hoehe->value();
    });
    ASSERT_EQ(l.boxen.size(), 2) << l.boxen.join("|").toStdString();
    EXPECT_EQ(l.boxen[1], ersetzenFrage(inp, KAPUTT));
    EXPECT_EQ(nRechnung, 0);
    EXPECT_EQ(DateiLesen(stamm + "_01.oli"), "alte Druckliste\n");
    EXPECT_EQ(DateiLesen(inp), "kaputt\n");
    EXPECT_TRUE(bAktiv);
    EXPECT_DOUBLE_EQ(fNachher, fHoehe);
    /* the backup holds the window's data for the next start */
    EXPECT_NE(DateiLesen(stamm + "_01.bak").find("neue\x8CSchicht"), std::string::npos);
}

/* ==================== Remnants of killed writes ==================== */

/* A save of the input killed halfway, and killed writes of the backups, left
** their temporary files. Opening the position removes them, a save leaves no
** new one, and the user's copies beside the position's files stay byte for
** byte through both. */
TEST_F(VaroStartTest, KilledSaveIsClearedByOpeningAndSavingLeavesNothingBehind)
{
    const std::string inhalt = eingabeMit("Ton");
    ASSERT_TRUE(DateiSchreiben(stamm + "_01.inp", inhalt));
    /* Saving writes the font settings into the user's folder. */
    const std::string dram = ordner.datei("benutzer");
    std::filesystem::create_directories(dram);
    setenv("DRAM", dram.c_str(), 1);
    const std::vector<std::string> kopien = doppelgaengerAnlegen(stamm + "_01");
    for (const char *endung : {".inp", ".bak", ".cmp"})
        ASSERT_NE(abgebrochenesSchreiben(stamm + "_01" + endung, inhalt.substr(0, 40)), "");
    ASSERT_EQ(tempDateien(ordner.pfad()).size(), 3u);

    std::vector<std::string> beimOeffnen;
    int rcSpeichern = -1;
    Lauf l = starten({"varo", stamm, "1", "1", "plot"}, Antwort::Nein, [&]() {
        beimOeffnen = tempDateien(ordner.pfad());
        rcSpeichern = mainWin->speichern();
    });
    EXPECT_EQ(l.rc, 1);
    EXPECT_TRUE(l.boxen.isEmpty()) << l.boxen.join("|").toStdString();
    EXPECT_EQ(beimOeffnen, std::vector<std::string>());
    EXPECT_EQ(rcSpeichern, 0);
    EXPECT_EQ(DateiLesen(stamm + "_01.inp"), inhalt);
    EXPECT_EQ(tempDateien(ordner.pfad()), std::vector<std::string>());
    EXPECT_EQ(doppelgaengerVeraendert(kopien), std::vector<std::string>());
}

/* A position whose input cannot be saved says so as it opens, before the
** window shows, with the system's reason, and names what is in the way: the
** folder (a link into a folder that is gone, a folder the runner may not
** write, a sticky folder with a colleague's input that he may not replace)
** or the input file (a name that leaves no room for the temporary file, the
** runner's own write-protected file, a pipe, a colleague's link). The window
** then opens as usual. */
TEST_F(VaroStartTest, PositionThatCannotBeSavedSaysSoBeforeTheWindowOpens)
{
    const bool bRoot = geteuid() == 0;
    char zAlt[PATH_MAX];
    ASSERT_NE(getcwd(zAlt, sizeof zAlt), nullptr);
    ASSERT_EQ(chown(ordner.pfad().c_str(), NOBODY, NOGROUP), 0);
    ASSERT_EQ(chdir(ordner.pfad().c_str()), 0);
    /* The folder as the system names it from here. */
    const std::string hier = std::filesystem::canonical(ordner.pfad()).string();
    const std::string lang(236, 'w');
    std::filesystem::create_symlink(ordner.datei("weg/link_01.inp"), ordner.datei("link_01.inp"));
    const std::string gut = eingabeMit("Ton");
    auto ordnerMit = [&](const char *name, mode_t modus, uid_t eigner) {
        std::filesystem::create_directory(ordner.datei(name));
        EXPECT_EQ(chown(ordner.datei(name).c_str(), eigner, eigner), 0);
        EXPECT_EQ(chmod(ordner.datei(name).c_str(), modus), 0);
    };
    auto eingabe = [&](const std::string &pfad, mode_t modus, uid_t eigner) {
        EXPECT_TRUE(DateiSchreiben(pfad, gut));
        EXPECT_EQ(chown(pfad.c_str(), eigner, eigner), 0);
        EXPECT_EQ(chmod(pfad.c_str(), modus), 0);
    };
    ordnerMit("ro", 0755, 0);
    ordnerMit("eigen", 0755, NOBODY);
    eingabe(ordner.datei("eigen/wand_01.inp"), 0444, NOBODY);
    ordnerMit("klebrig", 01777, 0);
    eingabe(ordner.datei("klebrig/wand_01.inp"), 0666, KOLLEGE);
    ordnerMit("pipe", 0755, 0);
    /* A colleague's link to a file that is not his: neither read nor
    ** replaced, as a save through it would write where he could not. */
    ordnerMit("fremd", 0755, NOBODY);
    eingabe(ordner.datei("fremd/ziel.inp"), 0644, NOBODY);
    std::filesystem::create_symlink("ziel.inp", ordner.datei("fremd/wand_01.inp"));
    EXPECT_EQ(lchown(ordner.datei("fremd/wand_01.inp").c_str(), KOLLEGE, KOLLEGE), 0);

    struct Fall {
        const char *name;
        std::string stamm;
        bool bNobody;            /* run as another user: root may write everywhere */
        QString warnung;         /* the warning before the window, or none */
    };
    const Fall FAELLE[] = {
        {"a position that can be saved", stamm, false, QString()},
        {"name too long for the temporary file", lang, false,
         dateiNichtSchreibbar(lang + "_01.inp", sys(ENAMETOOLONG))},
        /* the folder the link leads to */
        {"link into a folder that is gone", "link", false, ordnerNimmtNichts(ordner.datei("weg"), sys(ENOENT))},
        {"a folder he may not write", "ro/wand", true, ordnerNimmtNichts(hier + "/ro", sys(EACCES))},
        {"his own write-protected input", "eigen/wand", true, dateiNichtSchreibbar("eigen/wand_01.inp", sys(EACCES))},
        {"a colleague's input in a sticky folder", "klebrig/wand", true,
         QStringLiteral("Der Ordner\n") + QString::fromStdString(hier + "/klebrig")
             + QStringLiteral("\nerlaubt nur dem Eigent\u00FCmer der Eingabedatei oder des Ordners, sie zu ersetzen:\n")
             + sys(EPERM) + NICHT_GESICHERT},
        {"the input a pipe", "pipe/wand", false, dateiNichtSchreibbar("pipe/wand_01.inp", KEINE_REGULAERE)},
        {"the input a colleague's link", "fremd/wand", true,
         dateiNichtSchreibbar("fremd/wand_01.inp", QStringLiteral("symbolic link of another user, not followed"))},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        if (f.bNobody && !bRoot)
            continue;
        alleZuruecksetzen();
        std::unique_ptr<PipeWaechter> waechter;
        if (f.stamm == "pipe/wand")
            waechter.reset(new PipeWaechter(ordner.datei("pipe/wand_01.inp")));
        Lauf l;
        if (f.bNobody) {
            AlsNobody nobody;
            ASSERT_TRUE(nobody.ok());
            l = starten({"varo", f.stamm, "1", "1", "plot"});
        } else {
            l = starten({"varo", f.stamm, "1", "1", "plot"});
        }
        /* The warning is the last box before the window. */
        if (f.warnung.isEmpty()) {
            EXPECT_EQ(l.boxen, QStringList());
        } else {
            ASSERT_FALSE(l.boxen.isEmpty());
            EXPECT_EQ(l.boxen.last(), f.warnung);
            EXPECT_EQ(l.fensterBeiBox.last(), false);
        }
        EXPECT_FALSE(l.fenstertitel.isEmpty());
        EXPECT_EQ(tempDateien(ordner.pfad()), std::vector<std::string>());
        if (waechter) {
            EXPECT_FALSE(waechter->musste()) << "the program waited on the pipe";
        }
    }
    /* Nothing was replaced. */
    EXPECT_EQ(DateiLesen(ordner.datei("eigen/wand_01.inp")), gut);
    EXPECT_EQ(rechte(ordner.datei("eigen/wand_01.inp")), (Rechte{NOBODY, 0444}));
    EXPECT_EQ(DateiLesen(ordner.datei("klebrig/wand_01.inp")), gut);
    EXPECT_EQ(rechte(ordner.datei("klebrig/wand_01.inp")), (Rechte{KOLLEGE, 0666}));
    EXPECT_EQ(DateiLesen(ordner.datei("fremd/ziel.inp")), gut);
    EXPECT_TRUE(std::filesystem::is_symlink(ordner.datei("fremd/wand_01.inp")));
    EXPECT_EQ(chdir(zAlt), 0);
}

/* The folder link swapped by the seam, once, right after the door checked
** the folder: the link is put to point at g_tauschZiel. */
std::string g_tauschLink, g_tauschZiel;
int g_nGetauscht = 0;

void ordnerlinkTauschen(int nSchritt)
{
    if (nSchritt != DATEI_SCHRITT_GEPRUEFT || g_nGetauscht++ != 0)
        return;
    const std::string neu = g_tauschLink + ".neu";
    EXPECT_EQ(symlink(g_tauschZiel.c_str(), neu.c_str()), 0);
    EXPECT_EQ(rename(neu.c_str(), g_tauschLink.c_str()), 0);
}

/* The warning that the folder takes no new file names the folder the door
** checked and tests that folder itself: a folder link on the way swapped
** right after the check for one into a folder the runner may write changes
** neither the reason nor the name (which is the folder's own, not the
** link's text). */
TEST_F(VaroStartTest, TheFolderThatTakesNoNewFileIsTheOneTheDoorChecked)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to run as another user";
    ASSERT_EQ(chown(ordner.pfad().c_str(), NOBODY, NOGROUP), 0);
    const std::string hier = std::filesystem::canonical(ordner.pfad()).string();
    const std::string fest = ordner.datei("fest"), frei = ordner.datei("frei"), pos = ordner.datei("pos");
    std::filesystem::create_directory(fest);
    ASSERT_EQ(chmod(fest.c_str(), 0755), 0);
    std::filesystem::create_directory(frei);
    ASSERT_EQ(chown(frei.c_str(), NOBODY, NOGROUP), 0);
    const std::string gut = eingabeMit("Ton");
    ASSERT_TRUE(DateiSchreiben(fest + "/wand_01.inp", gut));
    struct Fall { const char *name; bool bTausch; };
    const Fall FAELLE[] = {{"no swap", false}, {"link swapped after the check", true}};
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        alleZuruecksetzen();
        std::filesystem::remove(pos);
        ASSERT_EQ(symlink(fest.c_str(), pos.c_str()), 0);
        g_tauschLink = pos;
        g_tauschZiel = frei;
        g_nGetauscht = 0;
        if (f.bTausch)
            DATEI_SCHRITT_FKT = ordnerlinkTauschen;
        Lauf l;
        {
            AlsNobody nobody;
            ASSERT_TRUE(nobody.ok());
            l = starten({"varo", pos + "/wand", "1", "1", "plot"});
        }
        DATEI_SCHRITT_FKT = nullptr;
        EXPECT_EQ(g_nGetauscht > 0, f.bTausch);
        ASSERT_FALSE(l.boxen.isEmpty());
        EXPECT_EQ(l.boxen.last(), ordnerNimmtNichts(hier + "/fest", sys(EACCES)));
        EXPECT_EQ(l.fensterBeiBox.last(), false);
        EXPECT_EQ(DateiLesen(fest + "/wand_01.inp"), gut);
        EXPECT_EQ(tempDateien(fest), std::vector<std::string>());
        EXPECT_EQ(tempDateien(frei), std::vector<std::string>());
    }
}

/* Every file start-up or the window reads is opened without waiting: one
** that is no regular file (here a pipe, which would block for ever) is left
** alone, named in a box, and the window opens and saves as usual. */
TEST_F(VaroStartTest, FilesThatAreNoRegularFilesAreLeftAloneWithABox)
{
    const std::string dram = ordner.datei("benutzer");
    std::filesystem::create_directories(dram);
    setenv("DRAM", dram.c_str(), 1);
    const std::string modul = exec + "/NOVX-VARO/";
    const std::string inp = stamm + "_01.inp", bak = stamm + "_01.bak";
    const std::string gut = eingabeMit("Ton");
    const QString NIE = QStringLiteral("weder gelesen noch geschrieben");
    struct Fall {
        const char *name;
        std::string pipe;       /* where the pipe is */
        std::string link;       /* a link to it, or none */
        bool bEingabe;          /* the position has its input file */
        Antwort antwort;
        QStringList boxen;
        const char *titel;
    };
    const Fall FAELLE[] = {
        {"position text file", stamm + "_01.txt", "", true, Antwort::Nein,
         {abgewiesen(stamm + "_01.txt", QStringLiteral("nicht gelesen; die Position erh\u00E4lt den Titel \u201E???\u201C"))},
         "NOVX-VARO [???]"},
        {"window settings", stamm + "_01.ini", "", true, Antwort::Nein, {abgewiesen(stamm + "_01.ini", NIE)}, nullptr},
        {"font settings", dram + "/varo_fonts", "", true, Antwort::Nein, {abgewiesen(dram + "/varo_fonts", NIE)},
         nullptr},
        {"style sheet of the window", modul + "varo.css", "", true, Antwort::Nein,
         {abgewiesen(modul + "varo.css", QStringLiteral("nicht gelesen"))}, nullptr},
        {"style sheet of the window and the dialog", modul + "zeze.css", "", true, Antwort::Nein,
         {abgewiesen(modul + "zeze.css", QStringLiteral("nicht gelesen"))}, nullptr},
        {"style sheet of the dialog", modul + "varo_dialog.css", "", true, Antwort::Nein,
         {abgewiesen(modul + "varo_dialog.css", QStringLiteral("nicht gelesen"))}, nullptr},
        {"module default input", modul + "varo.inp", "", false, Antwort::Nein,
         {lesefehler(modul + "varo.inp", KEINE_REGULAERE)}, nullptr},
        /* never offered: "ja" could only fail */
        {"left-over backup", bak, "", true, Antwort::Ja, {unlesbareSicherung(bak, EINE_PIPE)}, nullptr},
        /* compared after every change and saved: refused, never waited on */
        {"input file, a link to a pipe", ordner.datei("pipe.inp"), inp, false, Antwort::Ja,
         {lesefehler(inp, KEINE_REGULAERE), dateiNichtSchreibbar(inp, KEINE_REGULAERE),
          ersetzenFrage(inp, KEINE_REGULAERE), speicherFehler(inp, KEINE_REGULAERE)},
         nullptr},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        alleZuruecksetzen();
        for (const std::string &d : {inp, bak, stamm + "_01.cmp", stamm + "_01.ini", dram + "/varo_fonts",
                                     modul + "varo.inp"})
            std::remove(d.c_str());
        ASSERT_TRUE(DateiSchreiben(modul + "varo.inp", gut));
        if (f.bEingabe) {
            ASSERT_TRUE(DateiSchreiben(inp, gut));
        }
        if (f.pipe == modul + "varo.inp")
            std::remove(f.pipe.c_str());
        PipeWaechter waechter(f.pipe);
        if (!f.link.empty())
            std::filesystem::create_symlink(f.pipe, f.link);

        int rcSpeichern = -1;
        Lauf l = starten({"varo", stamm, "1", "1", "plot"}, f.antwort, [&]() {
            mainWin->dsb_hoehe->setValue(mainWin->dsb_hoehe->value() + 1.0);
            rcSpeichern = mainWin->speichern();
        });
        waechter.ende();
        EXPECT_EQ(l.rc, 1);
        EXPECT_FALSE(waechter.musste()) << "the program waited on the pipe";
        EXPECT_TRUE(waechter.istPipe());
        EXPECT_EQ(l.boxen, f.boxen);
        EXPECT_FALSE(l.fenstertitel.isEmpty());
        if (f.titel) {
            EXPECT_EQ(l.fenstertitel, QString::fromUtf8(f.titel));
        }
        /* the input is saved where it is a file */
        EXPECT_EQ(rcSpeichern == 0, f.link.empty());
        std::remove(f.pipe.c_str());
        if (!f.link.empty())
            std::remove(f.link.c_str());
    }
}

/* A file of the position that is a colleague's link is read only where
** the link gives him no reach he did not have: his link to root's title or
** input, or to his own file in a folder only root may enter, is not
** followed. Refresh mode names the file and the reason and recalculates
** nothing, so the old print list stays and nothing of the file behind the
** link reaches the console or a print list; the window names it in a box. */
TEST_F(VaroStartTest, AColleaguesLinkToAFileBeyondHisReachIsNotRead)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to give links to other users";
    ASSERT_EQ(chmod(ordner.pfad().c_str(), 0755), 0);
    const std::string pos = ordner.datei("pos"), geheim = ordner.datei("geheim");
    std::filesystem::create_directory(pos);
    ASSERT_EQ(chown(pos.c_str(), KOLLEGE, KOLLEGE), 0);
    std::filesystem::create_directory(geheim);
    ASSERT_EQ(chmod(geheim.c_str(), 0700), 0);
    const std::string stammPos = pos + "/wand", wand = stammPos + "_03";
    const std::string txt = wand + ".txt", inp = wand + ".inp", oli = wand + ".oli";
    ASSERT_TRUE(DateiSchreiben(geheim + "/titel.txt", "P\n9\nGeheim\n"));
    ASSERT_TRUE(DateiSchreiben(geheim + "/eingabe.inp", eingabeMit("Geheim")));
    ASSERT_TRUE(DateiSchreiben(geheim + "/seins.inp", eingabeMit("Seins")));
    ASSERT_TRUE(DateiSchreiben(geheim + "/seins.oli", "seine Liste\n"));
    for (const char *d : {"/titel.txt", "/eingabe.inp"})
        ASSERT_EQ(chmod((geheim + d).c_str(), 0600), 0);
    for (const char *d : {"/seins.inp", "/seins.oli"})
        ASSERT_EQ(chown((geheim + d).c_str(), KOLLEGE, KOLLEGE), 0);
    const std::string gut = eingabeMit("Ton");
    const std::string FREMD = "symbolic link of another user, not followed";
    const QString titelBox = QStringLiteral("Die Datei\n") + QString::fromStdString(txt)
                             + QStringLiteral("\nwird nicht gelesen; die Position erh\u00E4lt den Titel "
                                              "\u201E???\u201C:\n")
                             + QString::fromStdString(FREMD) + QStringLiteral(".");
    auto start = [](const std::string &titel) { return "\nAktualisierung von '" + titel + "' gestartet.\n"; };
    auto fehler = [](const std::string &titel) { return "Aktualisierung von '" + titel + "' beendet -> FEHLER!\n"; };
    struct Fall {
        const char *name;
        const char *link;      /* which file of the position is the link */
        const char *ziel;      /* its target in the root-only folder */
        bool bFenster;
        std::string ausgabe;   /* refresh mode's lines; "" in window mode */
        QStringList boxen;
    };
    const Fall FAELLE[] = {
        {"title: link to root's file", ".txt", "titel.txt", false,
         start("???") + "Die Positionstextdatei '" + txt + "' wird nicht gelesen: " + FREMD + "\n" + fehler("???"), {}},
        {"input: link to root's file", ".inp", "eingabe.inp", false,
         start("POS. 3: Wand") + "Die Eingabedatei '" + inp + "' ist fehlerhaft: Datei nicht lesbar: " + FREMD + "\n"
             + fehler("POS. 3: Wand"),
         {}},
        {"input: link to his own file in root's folder", ".inp", "seins.inp", false,
         start("POS. 3: Wand") + "Die Eingabedatei '" + inp + "' ist fehlerhaft: Datei nicht lesbar: " + FREMD + "\n"
             + fehler("POS. 3: Wand"),
         {}},
        /* the reason goes with the calculation's messages */
        {"print list: link to his own file in root's folder", ".oli", "seins.oli", false,
         start("POS. 3: Wand") + fehler("POS. 3: Wand"), {}},
        {"window: title, link to root's file", ".txt", "titel.txt", true, "", {titelBox}},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        alleZuruecksetzen();
        for (const std::string &d : {txt, inp, oli, wand + ".bak"})
            std::remove(d.c_str());
        ASSERT_TRUE(DateiSchreiben(txt, "P\n3\nWand\n"));
        ASSERT_TRUE(DateiSchreiben(inp, gut));
        ASSERT_TRUE(DateiSchreiben(oli, "alte Druckliste\n"));
        for (const std::string &d : {txt, inp, oli})
            ASSERT_EQ(chown(d.c_str(), KOLLEGE, KOLLEGE), 0);
        const std::string link = wand + f.link;
        std::remove(link.c_str());
        ASSERT_EQ(symlink((geheim + "/" + f.ziel).c_str(), link.c_str()), 0);
        ASSERT_EQ(lchown(link.c_str(), KOLLEGE, KOLLEGE), 0);

        Lauf l = f.bFenster ? starten({"varo", stammPos, "1", "3", "plot"})
                            : starten({"varo", stammPos, "1", "3", "plot", "-refresh"});
        EXPECT_EQ(l.rc, 1);
        if (f.bFenster) {
            EXPECT_EQ(l.boxen, f.boxen);
            EXPECT_EQ(l.fenstertitel, QStringLiteral("NOVX-VARO [???]"));
        } else {
            EXPECT_EQ(l.ausgabe, f.ausgabe);
        }
        EXPECT_EQ(l.ausgabe.find("Geheim"), std::string::npos);
        EXPECT_EQ(l.ausgabe.find("Seins"), std::string::npos);
        if (std::string(f.link) != ".oli") {
            EXPECT_EQ(DateiLesen(oli), "alte Druckliste\n");
        }
        EXPECT_EQ(DateiLesen(geheim + "/seins.oli"), "seine Liste\n");
        EXPECT_EQ(DateiLesen(geheim + "/titel.txt"), "P\n9\nGeheim\n");
        EXPECT_EQ(tempDateien(geheim), std::vector<std::string>());
        ASSERT_NE(POSTEXT, nullptr);
        EXPECT_EQ(std::string(POSTEXT).find("Geheim"), std::string::npos);
    }
}

/* An input whose name is there but leads through a link loop, or through
** more links than the system follows (41), is no missing input: refresh
** mode names it with the reason and keeps the old print list; the window
** names it in the start box, opens with the defaults (not the module's
** input), and its first save asks as over an input it could not read. A
** chain of 40 links is followed as the system follows it. */
TEST_F(VaroStartTest, AnInputBehindALinkLoopOrTooLongAChainIsNamedNotTakenForMissing)
{
    const std::string inp = stamm + "_01.inp", txt = stamm + "_01.txt", oli = stamm + "_01.oli";
    const std::string ende = ordner.datei("ende.inp");
    const std::string gut = eingabeMit("Kette");
    const std::string SCHLEIFE = "Too many levels of symbolic links";
    const QString NICHT_LESBAR = QStringLiteral("Datei nicht lesbar: ") + sys(ELOOP);
    /* The links of a chain of n: the input's name, then kette_1 ... */
    auto kette = [&](int n) {
        for (int i = 0; i < n; i++) {
            const std::string von = i == 0 ? inp : ordner.datei("kette_" + std::to_string(i));
            const std::string nach = i + 1 == n ? "ende.inp" : "kette_" + std::to_string(i + 1);
            ASSERT_EQ(symlink(nach.c_str(), von.c_str()), 0);
        }
    };
    auto schleife = [&](int) {
        ASSERT_EQ(symlink("schleife", inp.c_str()), 0);
        ASSERT_EQ(symlink("wand_01.inp", ordner.datei("schleife").c_str()), 0);
    };
    struct Fall {
        const char *name;
        std::function<void(int)> machen;
        int nLinks;
        bool bGelesen;           /* the file at the chain's end is read */
    };
    const Fall FAELLE[] = {
        {"a link loop", schleife, 0, false},
        {"a chain of 41 links", kette, 41, false},
        {"a chain of 40 links", kette, 40, true},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        for (bool bFenster : {false, true}) {
            SCOPED_TRACE(bFenster ? "window" : "refresh");
            alleZuruecksetzen();
            std::filesystem::remove(inp);
            std::filesystem::remove(ordner.datei("schleife"));
            for (int i = 1; i < 41; i++)
                std::filesystem::remove(ordner.datei("kette_" + std::to_string(i)));
            for (const std::string &d : {stamm + "_01.bak", stamm + "_01.ini"})
                std::remove(d.c_str());
            ASSERT_TRUE(DateiSchreiben(txt, "P\n1\nWand\n"));
            ASSERT_TRUE(DateiSchreiben(oli, "alte Druckliste\n"));
            ASSERT_TRUE(DateiSchreiben(ende, gut));
            f.machen(f.nLinks);

            if (!bFenster) {
                Lauf l = starten({"varo", stamm, "1", "1", "plot", "-refresh"});
                EXPECT_EQ(l.rc, 1);
                EXPECT_TRUE(l.boxen.isEmpty());
                const std::string anfang = "\nAktualisierung von 'POS. 1: Wand' gestartet.\n";
                if (f.bGelesen) {
                    EXPECT_EQ(l.ausgabe, anfang + "Aktualisierung von 'POS. 1: Wand' beendet -> OK\n");
                    EXPECT_NE(DateiLesen(oli).find("#CONTENTS"), std::string::npos);
                } else {
                    EXPECT_EQ(l.ausgabe, anfang + "Die Eingabedatei '" + inp + "' ist fehlerhaft: Datei nicht lesbar: "
                                             + SCHLEIFE + "\nAktualisierung von 'POS. 1: Wand' beendet -> FEHLER!\n");
                    EXPECT_EQ(DateiLesen(oli), "alte Druckliste\n");
                }
                continue;
            }

            int rcSpeichern = -1;
            std::string schicht;
            Lauf l = starten({"varo", stamm, "1", "1", "plot"}, Antwort::Nein, [&]() {
                schicht = VRD.system.schicht[0].name;
                rcSpeichern = mainWin->speichern();
            });
            EXPECT_EQ(l.rc, 1);
            EXPECT_FALSE(l.fenstertitel.isEmpty());
            if (f.bGelesen) {
                EXPECT_EQ(l.boxen, QStringList());
                EXPECT_EQ(schicht, "Kette");
                EXPECT_EQ(rcSpeichern, 0);
            } else {
                /* the defaults, and the first save asks as over an input
                ** that could not be read, answered "nein" */
                EXPECT_EQ(l.boxen, (QStringList{lesefehler(inp, NICHT_LESBAR), dateiNichtSchreibbar(inp, sys(ELOOP)),
                                                ersetzenFrage(inp, NICHT_LESBAR)}));
                EXPECT_EQ(schicht, "neue Schicht");
                EXPECT_NE(rcSpeichern, 0);
                EXPECT_EQ(DateiLesen(ende), gut);
            }
            EXPECT_TRUE(std::filesystem::is_symlink(inp));
            EXPECT_EQ(tempDateien(ordner.pfad()), std::vector<std::string>());
        }
    }
}

/* A position whose folder is a plain file has no input: the window starts
** from the module's input, names the folder that takes no file, and its
** first save asks nothing about an input that appeared meanwhile (there is
** none); it fails with the reason. */
TEST_F(VaroStartTest, APositionInAPlainFileHasNoInputThatCouldHaveAppeared)
{
    const std::string datei = ordner.datei("datei");
    ASSERT_TRUE(DateiSchreiben(datei, "eine Datei\n"));
    const std::string inp = datei + "/wand_01.inp";
    alleZuruecksetzen();
    int rcSpeichern = -1;
    Lauf l = starten({"varo", datei + "/wand", "1", "1", "plot"}, Antwort::Ja,
                     [&]() { rcSpeichern = mainWin->speichern(); });
    EXPECT_EQ(l.rc, 1);
    EXPECT_EQ(l.boxen, (QStringList{ordnerNimmtNichts(datei, sys(ENOTDIR)),
                                    QStringLiteral("Die Eingabedatei\n") + QString::fromStdString(inp)
                                        + QStringLiteral("\nkonnte nicht geschrieben werden:\n") + sys(ENOTDIR)
                                        + QStringLiteral(".\n\nDie Daten sind nicht gesichert; auch eine "
                                                         "tempor\u00E4re Sicherung konnte nicht angelegt werden.")}));
    EXPECT_NE(rcSpeichern, 0);
    EXPECT_EQ(DateiLesen(datei), "eine Datei\n");
}

/* The same for the module's default input behind a link loop, which is
** named in the start box instead of the box of no input at all, and for
** the input read beside a left-over backup that is loaded: the first save
** asks as over an input that could not be read, not as over one that
** appeared since. */
TEST_F(VaroStartTest, ALinkLoopInPlaceOfTheModulesInputOrBesideABackupIsNamed)
{
    const std::string inp = stamm + "_01.inp", bak = stamm + "_01.bak", vorgabe = exec + "/NOVX-VARO/varo.inp";
    const QString NICHT_LESBAR = QStringLiteral("Datei nicht lesbar: ") + sys(ELOOP);
    const QString BACKUP_FRAGE = QString::fromUtf8(
        "Es existiert noch eine tempor\u00E4re Sicherung, die w\u00E4hrend der letzten Bearbeitung angelegt "
        "wurde. Dies l\u00E4\u00DFt auf einen irregul\u00E4ren Abbruch der letzten Bearbeitung "
        "schlie\u00DFen.\n\nSoll die tempor\u00E4re Sicherung anstelle der \u00E4lteren regul\u00E4ren "
        "Sicherung geladen werden ?");
    struct Fall {
        const char *name;
        std::string schleife;     /* the name made a link loop */
        bool bBackup;             /* a left-over backup, loaded ("ja") */
        const char *schicht;
        QStringList boxen;        /* at start, and at the first save where one runs */
    };
    const Fall FAELLE[] = {
        {"module input a link loop", vorgabe, false, "neue Schicht", {lesefehler(vorgabe, NICHT_LESBAR)}},
        {"input a link loop beside a loaded backup", inp, true, "Backup",
         {BACKUP_FRAGE, dateiNichtSchreibbar(inp, sys(ELOOP)), ersetzenFrage(inp, NICHT_LESBAR),
          speicherFehler(inp, sys(ELOOP))}},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        alleZuruecksetzen();
        INIFILENAME[0] = '\0';
        for (const std::string &d : {inp, bak, vorgabe, ordner.datei("schleife"), stamm + "_01.cmp"})
            std::filesystem::remove(d);
        if (f.bBackup) {
            ASSERT_TRUE(DateiSchreiben(bak, eingabeMit("Backup")));
        }
        ASSERT_EQ(symlink(ordner.datei("schleife").c_str(), f.schleife.c_str()), 0);
        ASSERT_EQ(symlink(f.schleife.c_str(), ordner.datei("schleife").c_str()), 0);

        std::string schicht;
        int rcSpeichern = -1;
        /* "ja" loads the backup, and answers the save's question too: the
        ** write then fails on the loop, and the link stays. */
        Lauf l = starten({"varo", stamm, "1", "1", "plot"}, f.bBackup ? Antwort::Ja : Antwort::Nein, [&]() {
            schicht = VRD.system.schicht[0].name;
            if (f.bBackup)
                rcSpeichern = mainWin->speichern();
        });
        EXPECT_EQ(l.rc, 1);
        EXPECT_EQ(schicht, f.schicht);
        EXPECT_EQ(l.boxen, f.boxen);
        if (f.bBackup) {
            EXPECT_NE(rcSpeichern, 0);
        }
        EXPECT_TRUE(std::filesystem::is_symlink(f.schleife));
    }
}

/* An immutable or append-only input in the runner's own plain folder: the
** warning before the window gives the file and the system's reason, not the
** sticky folder's rule. */
TEST_F(VaroStartTest, AnImmutableOrAppendOnlyInputIsNamedWithTheSystemsReason)
{
    const std::string inp = stamm + "_05.inp";
    const std::string gut = eingabeMit("Ton");
    struct Fall { const char *name; int nFlags; };
    const Fall FAELLE[] = {{"immutable", FS_IMMUTABLE_FL}, {"append-only", FS_APPEND_FL}};
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        alleZuruecksetzen();
        std::remove((stamm + "_05.bak").c_str());
        ASSERT_TRUE(DateiSchreiben(inp, gut));
        if (!inodeFlags(inp, f.nFlags, true)) {
            GTEST_SKIP() << "the file system or the process sets no inode flags here";
        }
        Lauf l = starten({"varo", stamm, "1", "5", "plot"});
        ASSERT_TRUE(inodeFlags(inp, f.nFlags, false));
        EXPECT_EQ(l.boxen, QStringList{dateiNichtSchreibbar(inp, sys(EPERM))});
        EXPECT_EQ(DateiLesen(inp), gut);
        EXPECT_EQ(tempDateien(ordner.pfad()), std::vector<std::string>());
    }
}

/* A socket in a file's place does not open (ENXIO): it is no regular file
** either, named in a box, not skipped as if it were missing. */
TEST_F(VaroStartTest, ASocketInAFilesPlaceIsNamedInABox)
{
    const std::string modul = exec + "/NOVX-VARO/";
    const std::string txt = stamm + "_01.txt";
    ASSERT_TRUE(DateiSchreiben(stamm + "_01.inp", eingabeMit("Ton")));
    struct Fall { const char *name; std::string pfad; QStringList boxen; const char *titel; };
    const Fall FAELLE[] = {
        {"position text file", txt,
         {abgewiesen(txt, QStringLiteral("nicht gelesen; die Position erh\u00E4lt den Titel \u201E???\u201C"))},
         "NOVX-VARO [???]"},
        {"style sheet", modul + "varo.css", {abgewiesen(modul + "varo.css", QStringLiteral("nicht gelesen"))},
         nullptr},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        alleZuruecksetzen();
        std::remove((stamm + "_01.bak").c_str());
        const int fdSocket = socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(fdSocket, 0);
        struct sockaddr_un adr = {};
        adr.sun_family = AF_UNIX;
        ASSERT_LT(f.pfad.size(), sizeof adr.sun_path);
        std::strcpy(adr.sun_path, f.pfad.c_str());
        ASSERT_EQ(bind(fdSocket, (struct sockaddr *)&adr, sizeof adr), 0);
        Lauf l = starten({"varo", stamm, "1", "1", "plot"});
        close(fdSocket);
        std::remove(f.pfad.c_str());
        EXPECT_EQ(l.boxen, f.boxen);
        if (f.titel) {
            EXPECT_EQ(l.fenstertitel, QString::fromUtf8(f.titel));
        }
    }
}

/* A markup byte in the title of the position's text file is printed as "+"
** in the print list's contents entry, as in the names; the text file, the
** title and the console lines keep it. */
TEST_F(VaroStartTest, MarkupByteOfTheTitleReachesThePrintListAsPlus)
{
    const std::string txt = "P\n4\nWand \xCE" "bA\xCE" "r\n";
    ASSERT_TRUE(DateiSchreiben(stamm + "_04.txt", txt));
    ASSERT_TRUE(DateiSchreiben(stamm + "_04.inp", eingabeMit("Ton")));
    Lauf l = starten({"varo", stamm, "1", "4", "plot", "-refresh"});
    const std::string titel = "POS. 4: Wand \xCE" "bA\xCE" "r";
    EXPECT_EQ(l.ausgabe, "\nAktualisierung von '" + titel + "' gestartet.\nAktualisierung von '" + titel
                             + "' beendet -> OK\n");
    const std::string oli = DateiLesen(stamm + "_04.oli");
    const size_t nKopf = oli.find("#SHOWTABLE\n");
    ASSERT_NE(nKopf, std::string::npos);
    EXPECT_NE(oli.find("#CONTENTS\n POS. 4: Wand +bA+r\n#SHOWTABLE\n"), std::string::npos) << oli.substr(0, nKopf);
    EXPECT_EQ(oli.find("Wand \xCE"), std::string::npos);
    EXPECT_EQ(DateiLesen(stamm + "_04.txt"), txt);
    ASSERT_NE(POSTEXT, nullptr);
    EXPECT_EQ(std::string(POSTEXT), titel);
}

/* ==================== Refresh mode without a usable input ==================== */

/* ==================== Giant files ==================== */

/* A sparse file of n bytes: it costs no disk. */
bool riesig(const std::string &pfad, off_t n)
{
    const int fd = open(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const bool ok = ftruncate(fd, n) == 0;
    return close(fd) == 0 && ok;
}

constexpr off_t RIESIG = 3LL << 30;   /* 3 GiB */

/* The reason given for a file beyond its bound. */
QString zuGross(long long nGrenze)
{
    return QStringLiteral("zu gro\u00DF (%1 Bytes, h\u00F6chstens %2)").arg(RIESIG).arg(nGrenze);
}

/* A giant file in the place of a file the start reads whole (position
** input, the module's default input, position text, backup, window and font
** settings) is refused before it is read, naming the file and its size, and
** the window opens as for a file it could not read: no abort, no minutes
** spent reading zeros. */
TEST_F(VaroStartTest, GiantFileIsRefusedAtOnceAndTheWindowOpens)
{
    const std::string regulaer = eingabeMit("Regulaer");
    const std::string inp = stamm + "_01.inp", vorgabe = exec + "/NOVX-VARO/varo.inp";
    const std::string txt = stamm + "_01.txt", bak = stamm + "_01.bak", ini = stamm + "_01.ini";
    const std::string dram = ordner.datei("benutzer");
    std::filesystem::create_directories(dram);
    const std::string fonts = dram + "/varo_fonts";
    const QString EINGABE = QStringLiteral("Datei ") + zuGross(64LL << 20);
    struct Fall {
        const char *name;
        std::string riesig;      /* the giant file */
        bool bEingabe;           /* a readable position input beside it */
        Antwort antwort;
        QStringList boxen;       /* the boxes of the start */
        const char *schicht;     /* the layer loaded */
        QString status;          /* the status bar as the window shows */
    };
    const Fall FAELLE[] = {
        {"position input", inp, false, Antwort::Nein, {lesefehler(inp, EINGABE)}, "neue Schicht", QString()},
        {"module default input", vorgabe, false, Antwort::Nein, {lesefehler(vorgabe, EINGABE)}, "neue Schicht",
         QString()},
        {"position text", txt, true, Antwort::Nein,
         {QStringLiteral("Die Datei\n") + QString::fromStdString(txt)
          + QStringLiteral("\nwird nicht gelesen; die Position erh\u00E4lt den Titel \u201E???\u201C:\n")
          + zuGross(1LL << 20) + QStringLiteral(".")},
         "Regulaer", QString()},
        /* never offered: "ja" could only fail */
        {"backup", bak, true, Antwort::Ja, {unlesbareSicherung(bak, zuGross(64LL << 20))}, "Regulaer", QString()},
        {"window settings", ini, true, Antwort::Nein, {}, "Regulaer",
         QStringLiteral("Die Einstellungsdatei ") + QString::fromStdString(ini)
             + QStringLiteral(" wurde nicht gelesen: ") + zuGross(1LL << 20) + QStringLiteral(".")},
        {"font settings", fonts, true, Antwort::Nein, {}, "Regulaer",
         QStringLiteral("Die Einstellungsdatei ") + QString::fromStdString(fonts)
             + QStringLiteral(" wurde nicht gelesen: ") + zuGross(1LL << 20) + QStringLiteral(".")},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        alleZuruecksetzen();
        VaroInitAll();
        setenv("DRAM", dram.c_str(), 1);
        for (const std::string &d : {inp, vorgabe, txt, bak, ini, fonts})
            std::remove(d.c_str());
        if (f.bEingabe) {
            ASSERT_TRUE(DateiSchreiben(inp, regulaer));
        }
        ASSERT_TRUE(riesig(f.riesig, RIESIG));

        QString status;
        Lauf l = starten({"varo", stamm, "1", "1", "plot"}, f.antwort,
                         [&]() { status = mainWin->statusBar()->currentMessage(); });
        EXPECT_EQ(l.rc, 1);
        EXPECT_FALSE(l.fenstertitel.isEmpty());
        EXPECT_EQ(l.boxen, f.boxen);
        EXPECT_STREQ(VRD.system.schicht[0].name, f.schicht);
        if (!f.status.isEmpty()) {
            EXPECT_EQ(status, f.status);
        }
        /* The giant file is left as it was. */
        struct stat st;
        ASSERT_EQ(stat(f.riesig.c_str(), &st), 0);
        EXPECT_EQ(st.st_size, RIESIG);
        std::remove(f.riesig.c_str());
    }
    unsetenv("DRAM");
}

/* Refresh mode refuses a giant input at once, names it with its size and
** ends "-> FEHLER!", keeping the old print list; a giant position text file
** is named and the run goes on with the title "???". */
TEST_F(VaroStartTest, RefreshWithAGiantFileSaysSoAndDoesNotAbort)
{
    const std::string inp = stamm + "_02.inp", txt = stamm + "_02.txt";
    struct Fall { const char *name; std::string riesig; std::string ausgabe; };
    const Fall FAELLE[] = {
        {"input", inp,
         "\nAktualisierung von 'POS. 2: Wand' gestartet.\n"
         "Die Eingabedatei '" + inp + "' ist zu gro\xE1 (3221225472 Bytes, h\x94" "chstens 67108864).\n"
         "Aktualisierung von 'POS. 2: Wand' beendet -> FEHLER!\n"},
        {"position text", txt,
         "\nAktualisierung von '\?\?\?' gestartet.\n"
         "Die Positionstextdatei '" + txt + "' ist zu gro\xE1 (3221225472 Bytes, h\x94" "chstens 1048576) und "
         "wird nicht gelesen.\n"
         "Aktualisierung von '\?\?\?' beendet -> OK\n"},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        alleZuruecksetzen();
        ASSERT_TRUE(DateiSchreiben(txt, "P\n2\nWand\n"));
        ASSERT_TRUE(DateiSchreiben(inp, eingabeMit("Ton")));
        ASSERT_TRUE(DateiSchreiben(stamm + "_02.oli", "alte Druckliste\n"));
        ASSERT_TRUE(riesig(f.riesig, RIESIG));

        Lauf l = starten({"varo", stamm, "1", "2", "plot", "-refresh"});
        EXPECT_EQ(l.rc, 1);
        EXPECT_EQ(l.ausgabe, f.ausgabe);
        EXPECT_TRUE(l.boxen.isEmpty());
        if (f.riesig == inp) {
            EXPECT_EQ(DateiLesen(stamm + "_02.oli"), "alte Druckliste\n");
        } else {
            EXPECT_NE(DateiLesen(stamm + "_02.oli").find("#CONTENTS"), std::string::npos);
        }
        std::remove(f.riesig.c_str());
    }
}

/* ==================== Left-overs of killed windows ==================== */

/* A window killed while it wrote its settings left the temporary file of
** the position's window settings beside it and that of the user's font
** settings in his folder: the next start removes both, while the
** temporary file of a writer still at work stays. */
TEST_F(VaroStartTest, KilledSettingsWritesAreClearedAtTheStart)
{
    ASSERT_TRUE(DateiSchreiben(stamm + "_01.inp", eingabeMit("Ton")));
    const std::string dram = ordner.datei("benutzer");
    std::filesystem::create_directories(dram);
    setenv("DRAM", dram.c_str(), 1);
    const std::string ini = stamm + "_01.ini", fonts = dram + "/varo_fonts";
    for (const std::string &d : {ini, fonts})
        ASSERT_TRUE(DateiSchreiben(d, "[General]\n"));
    const std::string totIni = abgebrochenesSchreiben(ini, "[Gen");
    const std::string totFonts = abgebrochenesSchreiben(fonts, "[Gen");
    ASSERT_NE(totIni, "");
    ASSERT_NE(totFonts, "");
    /* A writer still at work holds its temporary file locked. */
    NEUE_DATEI lebend;
    ASSERT_NE(NeueDateiOeffnen(&lebend, fonts.c_str()), nullptr);
    const std::string lebendTmp = lebend.zTmp;

    std::vector<std::string> beimOeffnen, imBenutzer;
    Lauf l = starten({"varo", stamm, "1", "1", "plot"}, Antwort::Nein, [&]() {
        beimOeffnen = tempDateien(ordner.pfad());
        imBenutzer = tempDateien(dram);
    });
    EXPECT_EQ(l.rc, 1);
    EXPECT_EQ(beimOeffnen, std::vector<std::string>());
    EXPECT_EQ(imBenutzer, std::vector<std::string>{lebendTmp.substr(dram.size() + 1)});
    EXPECT_FALSE(DateiExistiert(totIni));
    EXPECT_FALSE(DateiExistiert(totFonts));
    (void)NeueDateiAbschliessen(&lebend, 0);
    unsetenv("DRAM");
}

/* A window killed while it held its settings left its private folder in the
** temporary folder. The next start removes exactly those of the runner's
** own whose process is gone and which nobody locks, and only when they
** hold nothing but his own files and links; the folder of a live process,
** one still locked, another user's, one holding more (a folder, a pipe,
** another user's file), and anything merely named alike stay whole. */
TEST_F(VaroStartTest, PrivateSettingsFoldersOfKilledWindowsAreRemovedAtTheStart)
{
    ASSERT_TRUE(DateiSchreiben(stamm + "_01.inp", eingabeMit("Ton")));
    const std::string tmp = ordner.datei("tmp");
    std::filesystem::create_directories(tmp);
    ASSERT_EQ(chmod(tmp.c_str(), 0755), 0);
    const char *zAlt = getenv("TMPDIR");
    const std::string alt = zAlt ? zAlt : "";
    setenv("TMPDIR", tmp.c_str(), 1);
    VARO_TMP_ERSATZ = "";

    /* A process id that is surely gone: a child that ended and was reaped. */
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0)
        _exit(0);
    ASSERT_EQ(waitpid(kind, nullptr, 0), kind);
    const std::string tot = std::to_string(kind), lebt = std::to_string(getppid());

    /* A folder that stays is left whole: everything in it stays. */
    auto datei = [](const std::string &pfad, uid_t uid) {
        ASSERT_TRUE(DateiSchreiben(pfad, "[General]\n"));
        ASSERT_EQ(chown(pfad.c_str(), uid, uid), 0);
    };
    struct Ordner {
        const char *name;
        std::string basis;
        bool bBleibt;
        std::function<void(const std::string &o)> fuellen;
    };
    std::vector<Ordner> ORDNER = {
        {"dead process", "varo-einstellungen." + tot + ".a1B2c3", false, nullptr},
        {"dead process, a file left in it", "varo-einstellungen." + tot + ".d4E5f6", false,
         [&](const std::string &o) { datei(o + "/einstellungen.ini", geteuid()); }},
        {"dead process, his own file and link in it", "varo-einstellungen." + tot + ".v1W2x3", false,
         [&](const std::string &o) {
             datei(o + "/einstellungen.ini.lock", geteuid());
             ASSERT_EQ(symlink("/nirgends", (o + "/verweis").c_str()), 0);
         }},
        {"live process", "varo-einstellungen." + lebt + ".g7H8i9", true, nullptr},
        {"dead process, still locked", "varo-einstellungen." + tot + ".j1K2l3", true, nullptr},
        {"dead process, a folder in it", "varo-einstellungen." + tot + ".m4N5o6", true,
         [](const std::string &o) { std::filesystem::create_directories(o + "/innen"); }},
        {"dead process, a file and a folder in it", "varo-einstellungen." + tot + ".y4Z5a6", true,
         [&](const std::string &o) {
             datei(o + "/einstellungen.ini", geteuid());
             std::filesystem::create_directories(o + "/innen");
         }},
        {"dead process, a file and a pipe in it", "varo-einstellungen." + tot + ".b7C8d9", true,
         [&](const std::string &o) {
             datei(o + "/einstellungen.ini", geteuid());
             ASSERT_EQ(mkfifo((o + "/rohr").c_str(), 0600), 0);
         }},
        {"no form of ours", "varo-einstellungen." + tot + ".kurz", true, nullptr},
        {"no form of ours either", "varo-einstellungen.x" + tot + ".p7Q8r9", true, nullptr},
    };
    if (geteuid() == 0)
        ORDNER.push_back({"dead process, his own file and another user's in it", "varo-einstellungen." + tot + ".e1F2g3",
                          true, [&](const std::string &o) {
                              datei(o + "/einstellungen.ini", 0);
                              datei(o + "/fremd.ini", KOLLEGE);
                          }});
    std::map<std::string, std::vector<std::string>> inhaltVorher;
    for (const Ordner &o : ORDNER) {
        const std::string pfad = tmp + "/" + o.basis;
        std::filesystem::create_directories(pfad);
        ASSERT_EQ(chmod(pfad.c_str(), 0700), 0);
        if (o.fuellen)
            o.fuellen(pfad);
        if (HasFatalFailure())
            return;
        for (const auto &e : std::filesystem::recursive_directory_iterator(pfad))
            inhaltVorher[o.basis].push_back(e.path().string());
    }
    const int fdSperre = open((tmp + "/" + ORDNER[4].basis).c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fdSperre, 0);
    ASSERT_EQ(flock(fdSperre, LOCK_EX), 0);
    std::string kollege;
    if (geteuid() == 0) {
        kollege = "varo-einstellungen." + tot + ".s1T2u3";
        std::filesystem::create_directories(tmp + "/" + kollege);
        ASSERT_EQ(chown((tmp + "/" + kollege).c_str(), KOLLEGE, KOLLEGE), 0);
    }

    Lauf l = starten({"varo", stamm, "1", "1", "plot"});
    EXPECT_EQ(l.rc, 1);
    for (const Ordner &o : ORDNER) {
        SCOPED_TRACE(o.name);
        EXPECT_EQ(std::filesystem::exists(tmp + "/" + o.basis), o.bBleibt);
        if (o.bBleibt && std::filesystem::exists(tmp + "/" + o.basis)) {
            std::vector<std::string> nachher;
            for (const auto &e : std::filesystem::recursive_directory_iterator(tmp + "/" + o.basis))
                nachher.push_back(e.path().string());
            std::sort(nachher.begin(), nachher.end());
            std::vector<std::string> vorher = inhaltVorher[o.basis];
            std::sort(vorher.begin(), vorher.end());
            EXPECT_EQ(nachher, vorher);
        }
    }
    if (!kollege.empty()) {
        EXPECT_TRUE(std::filesystem::exists(tmp + "/" + kollege)) << "another user's folder";
    }
    /* The window's own folder went with its settings. */
    int nEigene = 0;
    for (const auto &e : std::filesystem::directory_iterator(tmp))
        nEigene += e.path().filename().string().find("varo-einstellungen." + std::to_string(getpid()) + ".") == 0;
    EXPECT_EQ(nEigene, 0);
    close(fdSperre);
    if (zAlt)
        setenv("TMPDIR", alt.c_str(), 1);
    else
        unsetenv("TMPDIR");
}

TEST_F(VaroStartTest, RefreshWithAPositionFileThatCannotBeReadFails)
{
    const std::string gut = eingabeMit("Ton");
    const std::string inp = stamm + "_02.inp";
    struct Fall { const char *name; std::string inhalt; std::string grund; bool backup; };
    const Fall FAELLE[] = {
        {"cut short", gut.substr(0, gut.find("# VARO_LAST") + 5),
         "Fehler beim Lesen der Eingabedaten: Lastart nicht lesbar!", false},
        {"too new", " 1.490000  # Datenversionsnummer\n" + gut.substr(gut.find('\n') + 1),
         "Alte Programmversion -> kann Daten nicht lesen!", false},
        {"not an input file", "<html>\n", "Fehler beim Lesen der Eingabedaten: Datenversionsnummer nicht lesbar!",
         false},
        {"with a left-over backup", "kaputt\n",
         "Fehler beim Lesen der Eingabedaten: Datenversionsnummer nicht lesbar!", true},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        alleZuruecksetzen();
        ASSERT_TRUE(DateiSchreiben(stamm + "_02.txt", "P\n2\nWand\n"));
        ASSERT_TRUE(DateiSchreiben(inp, f.inhalt));
        ASSERT_TRUE(DateiSchreiben(stamm + "_02.oli", "alte Druckliste\n"));
        std::remove((stamm + "_02.bak").c_str());
        if (f.backup) {
            ASSERT_TRUE(DateiSchreiben(stamm + "_02.bak", gut));
        }

        Lauf l = starten({"varo", stamm, "1", "2", "plot", "-refresh"});
        EXPECT_EQ(l.rc, 1);
        EXPECT_TRUE(REFRESH_CALC);
        EXPECT_EQ(l.ausgabe, "\nAktualisierung von 'POS. 2: Wand' gestartet.\n"
                             "Die Eingabedatei '" + inp + "' ist fehlerhaft: " + f.grund + "\n"
                             "Aktualisierung von 'POS. 2: Wand' beendet -> FEHLER!\n");
        /* Nothing was shown and nothing recalculated: the print list is the old one. */
        EXPECT_TRUE(l.boxen.isEmpty());
        EXPECT_EQ(DateiLesen(stamm + "_02.oli"), "alte Druckliste\n");
        EXPECT_EQ(DateiExistiert(stamm + "_02.bak"), f.backup);
        EXPECT_EQ(CONSOLEPRINTF, 0);
        EXPECT_FALSE(IQMsg::MSG_ON);
    }
}

}  // namespace
