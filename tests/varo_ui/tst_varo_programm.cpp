/* tst_varo_programm.cpp -- the program varo run as the host runs it: one
** process per position, the host's environment, the console lines as the
** only news, the print list as the result. Every run works on a copy of
** examples/ and has neither a display nor a chosen Qt platform.
*/
#include "varo_ui_test.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <clocale>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/* What one run of the program gave. */
struct ProgrammLauf {
    int rc = -1;            /* exit code; -1 when it did not end normally */
    std::string ausgabe;    /* standard output, bytes */
    std::string fehler;     /* standard error */
};

/* The sample positions: title of the position text file (host text) and the
** sections their print lists must hold, in this order. */
struct Beispiel {
    int nr;
    const char *titel;
    std::vector<std::string> abschnitte;
    int kombinationen;
};

const std::string AUS_BODEN = " \xCEH\xCE@3.1. Aus Bodeneigenlast\xCEr\n";
const std::string AUS_LASTEN = " \xCEH\xCE@3.2. Aus \x84u\xE1" "eren Lasten\xCEr\n";
const std::string AUS_LK = " \xCEH\xCE@3.3. Infolge Lastkombinationen\xCEr\n";
const std::string SUMME = " \xCE@4. Zusammenfassung\n";

const Beispiel BEISPIELE[] = {
    {1, "Kragwand in geschichtetem Boden mit Grundwasser und Verkehrslast",
     {" \xCEHGrundwasser\xCEr\n", " \xCE@3. Aktiver Erddruck\n", AUS_BODEN, AUS_LASTEN, AUS_LK, SUMME}, 3},
    {2, "Kellerwand, Erdruhedruck mit Verdichtungserddruck",
     {" \xCEHVerdichtung\xCEr\n", " \xCE@3. Erdruhedruck\n", AUS_BODEN, AUS_LASTEN, AUS_LK, SUMME}, 2},
    {3, "Verankerte Baugrubenwand, erh\x94hter aktiver Erddruck umgelagert",
     {" \xCEHVorbemerkung\xCEr\n", " \xCEHUmlagerung\xCEr\n", " \xCE@3. Erddruck\n", AUS_BODEN,
      " \xCEH\xCE@3.1.3. Erh\x94hter aktiver Erddruck und Umlagerung\xCEr\n", AUS_LASTEN, AUS_LK, SUMME},
     3},
    {4, "Erdwiderstand vor dem Wandfu\xE1, gekr\x81mmte Gleitfl\x84" "chen mit Koh\x84sion",
     {" \xCEHKoh\x84sion\xCEr\n", " \xCE@3. Erdwiderstand\n", AUS_BODEN, AUS_LASTEN, AUS_LK, SUMME}, 2},
    {5, "St\x81tzwand mit Bermen, Streifen-, Block- und Linienlast",
     {" \xCEHOberfl\x84" "che\xCEr\n", " \xCEH\xCE@2.3. Blocklasten\xCEr\n", " \xCEH\xCE@2.4. Linienlasten\xCEr\n",
      " \xCE@3. Aktiver Erddruck\n", AUS_BODEN, AUS_LASTEN, AUS_LK, SUMME},
     5},
};

/* The two console lines of a refresh run. */
std::string zeilen(const std::string &titel, const char *ergebnis)
{
    return "\nAktualisierung von '" + titel + "' gestartet.\nAktualisierung von '" + titel + "' beendet -> "
           + ergebnis + "\n";
}

/* Position i as text: "POS. <i>: <title>". */
std::string postext(const Beispiel &b)
{
    return "POS. " + std::to_string(b.nr) + ": " + b.titel;
}

/* Where each section stands in the print list; npos for the first one
** missing or out of order. */
size_t abschnitteInFolge(const std::string &oli, const std::vector<std::string> &abschnitte)
{
    size_t pos = 0;
    for (const std::string &a : abschnitte) {
        pos = oli.find(a, pos);
        if (pos == std::string::npos)
            return pos;
        pos += a.size();
    }
    return pos;
}

int zaehlen(const std::string &text, const std::string &was)
{
    int n = 0;
    for (size_t pos = text.find(was); pos != std::string::npos; pos = text.find(was, pos + 1))
        n++;
    return n;
}

class Programm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        /* The host's tree: the program folder with the module folder, the
        ** position's files in the project folder, the user's folder. */
        projekt = ordner.datei("projekt");
        fs::create_directories(projekt);
        fs::create_directories(ordner.datei("benutzer"));
        fs::create_directories(ordner.datei("temp"));
        fs::create_directories(ordner.datei("exec"));
        for (const auto &e : fs::directory_iterator(VARO_SOURCE_DIR "/examples")) {
            const std::string name = e.path().filename().string();
            if (name == "NOVX-VARO")
                fs::copy(e.path(), ordner.datei("exec/NOVX-VARO"), fs::copy_options::recursive);
            else if (e.is_regular_file())
                fs::copy_file(e.path(), projekt + "/" + name);
        }
    }

    /* The environment the host gives, without display or Qt platform. */
    QProcessEnvironment umgebung() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "LC_ALL", "LC_NUMERIC", "LANG"})
            env.remove(QString::fromLatin1(name));
        env.insert("EXEC", QString::fromStdString(ordner.datei("exec")));
        env.insert("DATA", QString::fromStdString(projekt));
        env.insert("TEMP", QString::fromStdString(ordner.datei("temp")));
        env.insert("DRAM", QString::fromStdString(ordner.datei("benutzer")));
        env.insert("_ZAM_CWD_", QString::fromStdString(projekt));
        env.insert("LSAN_OPTIONS", QStringLiteral("suppressions=" VARO_SOURCE_DIR "/tests/lsan.supp"));
        return env;
    }

    /* Starts the program in the test's folder (the host changes into the
    ** project folder through _ZAM_CWD_) and waits for its end. */
    ProgrammLauf starten(const QStringList &args, const QProcessEnvironment &env,
                         const QString &programm = QStringLiteral(VARO_PROGRAMM))
    {
        ProgrammLauf l;
        QProcess p;
        p.setProgram(programm);
        p.setArguments(args);
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(QString::fromStdString(ordner.pfad()));
        p.start();
        if (!p.waitForStarted(30000) || !p.waitForFinished(240000)) {
            p.kill();
            p.waitForFinished(5000);
            ADD_FAILURE() << "program did not run to its end";
            return l;
        }
        const QByteArray aus = p.readAllStandardOutput();
        const QByteArray err = p.readAllStandardError();
        l.ausgabe.assign(aus.constData(), (size_t)aus.size());
        l.fehler.assign(err.constData(), (size_t)err.size());
        l.rc = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        return l;
    }

    ProgrammLauf refresh(int position, const QProcessEnvironment &env)
    {
        return starten({"wand", "1", QString::number(position), "plot", "-refresh"}, env);
    }

    /* A refresh of the position run as the user nobody (root only: the
    ** system lets root write every file). False when the program cannot be
    ** run as that user here. */
    bool refreshAlsNobody(int position, ProgrammLauf *pLauf)
    {
        const QString programm = QStringLiteral(VARO_PROGRAMM);
        const QStringList nobody = {"--reuid=65534", "--regid=65534", "--clear-groups", programm};
        if (geteuid() != 0 || starten(nobody, umgebung(), QStringLiteral("/usr/bin/setpriv")).rc != 2)
            return false;
        *pLauf = starten(nobody + QStringList{"wand", "1", QString::number(position), "plot", "-refresh"}, umgebung(),
                         QStringLiteral("/usr/bin/setpriv"));
        return true;
    }

    std::string datei(const std::string &name) const { return projekt + "/" + name; }

    TempOrdner ordner;
    std::string projekt;
};

/* ==================== The sample positions ==================== */

TEST_F(Programm, EachSampleIsRecalculatedWithItsSections)
{
    for (const Beispiel &b : BEISPIELE) {
        SCOPED_TRACE(b.titel);
        char stamm[16];
        snprintf(stamm, sizeof stamm, "wand_%02d", b.nr);
        const std::string oli = datei(std::string(stamm) + ".oli");

        ProgrammLauf l = refresh(b.nr, umgebung());
        EXPECT_EQ(l.rc, 1) << l.fehler;
        EXPECT_EQ(l.ausgabe, zeilen(postext(b), "OK"));

        const std::string liste = DateiLesen(oli);
        ASSERT_FALSE(liste.empty());
        EXPECT_EQ(liste.find("#CONTENTS\n " + postext(b) + "\n"), liste.find("#CONTENTS"));
        EXPECT_NE(liste.find(" Erddruckermittlung\n Nach DIN 4085:2017-08 und zugeh\x94rigen Normen\n"
                             " (NOVX-VARO 1.00.a)\n"),
                  std::string::npos);
        EXPECT_NE(abschnitteInFolge(liste, b.abschnitte), std::string::npos);
        EXPECT_EQ(liste.find("Abbruch der Berechnung"), std::string::npos);
        /* The summary has one row per combination. */
        const std::string summe = liste.substr(std::min(liste.size(), liste.find(SUMME)));
        for (int k = 1; k <= b.kombinationen; k++)
            EXPECT_EQ(zaehlen(summe, "  LK " + std::to_string(k) + ": "), 1) << "LK " << k;
        /* Nothing else was left beside the position's files. */
        EXPECT_FALSE(DateiExistiert(datei(std::string(stamm) + ".bak")));
        EXPECT_FALSE(DateiExistiert(datei(std::string(stamm) + ".inp.tmp")));
    }
}

TEST_F(Programm, CommaLocaleWritesTheSamePrintList)
{
    locale_t de = newlocale(LC_ALL_MASK, "de_DE.UTF-8", (locale_t)0);
    if (de == (locale_t)0)
        GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    freelocale(de);

    QProcessEnvironment env = umgebung();
    env.insert("LC_ALL", "C");
    ProgrammLauf c = refresh(5, env);
    ASSERT_EQ(c.ausgabe, zeilen(postext(BEISPIELE[4]), "OK"));
    const std::string punkt = DateiLesen(datei("wand_05.oli"));
    ASSERT_NE(punkt.find("0.00"), std::string::npos);

    env.insert("LC_ALL", "de_DE.UTF-8");
    ProgrammLauf komma = refresh(5, env);
    EXPECT_EQ(komma.ausgabe, zeilen(postext(BEISPIELE[4]), "OK"));
    EXPECT_TRUE(DateiLesen(datei("wand_05.oli")) == punkt) << "print list differs under a comma locale";

    /* The input file is read with '.' too: an unchanged input gives the
    ** same print list, and no decimal comma was taken for a separator. */
    EXPECT_EQ(DateiLesen(datei("wand_05.inp")), DateiLesen(VARO_SOURCE_DIR "/examples/wand_05.inp"));
}

/* ==================== Command line ==================== */

TEST_F(Programm, UnusableArgumentsEndWithoutADisplay)
{
    /* No display and no platform chosen: the usage line comes before any
    ** window system is asked for; refresh mode never needs one. */
    QProcessEnvironment env = umgebung();
    const std::string USAGE = std::string("usage: ") + VARO_PROGRAMM
                              + " Bauteilkennung Nachweistyp ProcNr Plotfilename [-refresh]\n";
    struct Fall { const char *name; QStringList args; std::string zeile; int rc; const char *plattform; };
    const Fall FAELLE[] = {
        {"no arguments", {}, USAGE, 2, nullptr},
        {"three arguments", {"wand", "1", "1"}, USAGE, 2, nullptr},
        {"no arguments, a platform that needs a display", {}, USAGE, 2, "xcb"},
        {"process number unreadable", {"wand", "1", "x", "plot", "-refresh"}, "ProzessNr. nicht lesbar\n", 0, nullptr},
        {"process number too large", {"wand", "1", "4294967297", "plot", "-refresh"}, "ProzessNr. nicht lesbar\n", 0,
         nullptr},
        {"verification type unreadable", {"wand", "T", "1", "plot", "-refresh"}, "Nachweistyp nicht lesbar\n", 0,
         "xcb"},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        QProcessEnvironment e = env;
        if (f.plattform)
            e.insert("QT_QPA_PLATFORM", f.plattform);
        ProgrammLauf l = starten(f.args, e);
        EXPECT_EQ(l.rc, f.rc) << l.fehler;
        EXPECT_EQ(l.ausgabe, f.zeile);
    }
    /* No print list was made. */
    EXPECT_FALSE(DateiExistiert(datei("wand_01.oli")));
}

/* ==================== Input fallbacks and failures ==================== */

/* Without its input file a position has no wall to calculate: the module's
** defaults would write another wall's results under the position's title. */
TEST_F(Programm, MissingPositionFileFailsAndKeepsThePrintList)
{
    /* Position 9 has neither input nor text file. */
    ASSERT_TRUE(DateiSchreiben(datei("wand_09.oli"), "Druckliste der letzten Berechnung\n"));
    ProgrammLauf l = refresh(9, umgebung());
    EXPECT_EQ(l.rc, 1) << l.fehler;
    EXPECT_EQ(l.ausgabe, "\nAktualisierung von '??" "?' gestartet.\n"
                         "Die Eingabedatei 'wand_09.inp' ist nicht vorhanden.\n"
                         "Aktualisierung von '??" "?' beendet -> FEHLER!\n");
    EXPECT_EQ(DateiLesen(datei("wand_09.oli")), "Druckliste der letzten Berechnung\n");
    EXPECT_FALSE(DateiExistiert(datei("wand_09.inp")));
}

/* The reproducers of input files that once crashed refresh mode, computed
** nonsense or took a file without data for a wall: each is refused with
** the field it names, and the old print list stays byte for byte. */
TEST_F(Programm, UnusableValuesFailAndKeepThePrintList)
{
    struct Fall { const char *datei; std::string grund; };
    const std::string LESEN = "Fehler beim Lesen der Eingabedaten: ";
    const Fall FAELLE[] = {
        {"faktor_1e80.inp", LESEN + "Lastkombination Faktor au\xE1" "erhalb von 0 bis 99.99 (1e+80)!"},
        {"hoehe_inf.inp", LESEN + "Wandh\x94he nicht lesbar!"},
        {"dicke_1e308.inp", LESEN + "Schichtdicke au\xE1" "erhalb von 0 bis 99 (1e+308)!"},
        {"dicke_negativ.inp", LESEN + "Schichtdicke au\xE1" "erhalb von 0 bis 99 (-1.2)!"},
        {"phi_nan.inp", LESEN + "Schicht Reibungswinkel nicht lesbar!"},
        {"anzahl_4294967299.inp", LESEN + "Anzahl der Schichten nicht lesbar!"},
        {"nur_minus_eins.inp", "keine Daten"},
    };
    const std::string titel = postext(BEISPIELE[0]);
    const std::string alt = "Druckliste der letzten Berechnung\n";
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.datei);
        const std::string inhalt = DateiLesen(std::string(VARO_SOURCE_DIR "/tests/fuzz/regression/") + f.datei);
        ASSERT_FALSE(inhalt.empty());
        ASSERT_TRUE(DateiSchreiben(datei("wand_01.inp"), inhalt));
        ASSERT_TRUE(DateiSchreiben(datei("wand_01.oli"), alt));

        ProgrammLauf l = refresh(1, umgebung());
        EXPECT_EQ(l.rc, 1) << l.fehler;
        EXPECT_EQ(l.ausgabe, "\nAktualisierung von '" + titel + "' gestartet.\n"
                             "Die Eingabedatei 'wand_01.inp' ist fehlerhaft: " + f.grund + "\n"
                             "Aktualisierung von '" + titel + "' beendet -> FEHLER!\n");
        EXPECT_EQ(DateiLesen(datei("wand_01.oli")), alt);
    }
}

/* A device or a pipe in the input file's place is refused at once instead of
** being read for ever. */
TEST_F(Programm, InputThatIsNoRegularFileFails)
{
    const std::string titel = postext(BEISPIELE[0]);
    fs::remove(datei("wand_01.inp"));
    fs::create_symlink("/dev/zero", datei("wand_01.inp"));
    ASSERT_TRUE(DateiSchreiben(datei("wand_03.oli"), "alt\n"));
    ASSERT_EQ(mkfifo(datei("wand_03.inp.neu").c_str(), 0600), 0);
    fs::rename(datei("wand_03.inp.neu"), datei("wand_03.inp"));
    struct Fall { int pos; std::string titel; };
    for (const Fall &f : {Fall{1, titel}, Fall{3, postext(BEISPIELE[2])}}) {
        SCOPED_TRACE(f.pos);
        ProgrammLauf l = refresh(f.pos, umgebung());
        EXPECT_EQ(l.rc, 1) << l.fehler;
        EXPECT_EQ(l.ausgabe, "\nAktualisierung von '" + f.titel + "' gestartet.\n"
                             "Die Eingabedatei 'wand_0" + std::to_string(f.pos) + ".inp' ist fehlerhaft: "
                             "keine regul\x84re Datei\n"
                             "Aktualisierung von '" + f.titel + "' beendet -> FEHLER!\n");
    }
    EXPECT_EQ(DateiLesen(datei("wand_03.oli")), "alt\n");
}

/* ==================== The print list is replaced whole ==================== */

/* A refresh of position 1 runs under a file-size limit of a few kB, far below
** the print list's size, with the file-size signal ignored by the host or
** left at its default. Either way the writes fail as on a full disk: the run
** says so, the old print list stays and no temporary file is left. */
TEST_F(Programm, FullDiskOrFileSizeLimitKeepsTheOldPrintList)
{
    const std::string titel = postext(BEISPIELE[0]);
    ProgrammLauf gut = refresh(1, umgebung());
    ASSERT_EQ(gut.ausgabe, zeilen(titel, "OK"));
    const std::string alt = DateiLesen(datei("wand_01.oli"));
    ASSERT_GT(alt.size(), 20000u);
    /* A left-over backup must not cost the print list either. */
    ASSERT_TRUE(DateiSchreiben(datei("wand_01.bak"), DateiLesen(datei("wand_01.inp"))));

    auto begrenzt = [&](bool bSignalAus) {
        QProcessEnvironment env = umgebung();
        env.insert("VARO_TEST_PROGRAMM", QStringLiteral(VARO_PROGRAMM));
        const char *zSkript = bSignalAus ? "trap '' XFSZ; ulimit -f 8; exec \"$VARO_TEST_PROGRAMM\" \"$@\""
                                         : "ulimit -f 8; exec \"$VARO_TEST_PROGRAMM\" \"$@\"";
        return starten({"-c", zSkript, "sh", "wand", "1", "1", "plot", "-refresh"}, env, QStringLiteral("/bin/sh"));
    };

    for (bool bSignalAus : {true, false}) {
        SCOPED_TRACE(bSignalAus ? "signal ignored by the host" : "signal at its default");
        ProgrammLauf voll = begrenzt(bSignalAus);
        EXPECT_EQ(voll.rc, 1);
        EXPECT_EQ(voll.ausgabe, "\nAktualisierung von '" + titel + "' gestartet.\n"
                                "Fehler beim Schreiben des Ergebnisfiles!\n"
                                "Datei 'wand_01.oli': File too large\n"
                                "Aktualisierung von '" + titel + "' beendet -> FEHLER!\n");
        EXPECT_TRUE(DateiLesen(datei("wand_01.oli")) == alt) << "print list changed";
        EXPECT_TRUE(tempDateien(projekt).empty());
    }
}

/* A run killed while it writes the print list leaves its temporary file
** behind; the next run of the position removes it, and keeps the temporary
** file of a run that is still writing. */
TEST_F(Programm, KilledRunsTemporaryFileIsRemovedByTheNextRun)
{
    const std::string titel = postext(BEISPIELE[0]);
    ASSERT_TRUE(DateiSchreiben(datei("wand_01.oli"), "alt\n"));
    auto temporaere = [&]() {
        std::vector<std::string> namen;
        for (const std::string &n : tempDateien(projekt))
            if (n.rfind(".wand_01.oli.varo-tmp.", 0) == 0)
                namen.push_back(n);
        return namen;
    };

    /* Killed with SIGKILL as soon as its temporary file is there. */
    bool bGetoetet = false;
    for (int versuch = 0; versuch < 5 && !bGetoetet; versuch++) {
        QProcess p;
        p.setProgram(QStringLiteral(VARO_PROGRAMM));
        p.setArguments({"wand", "1", "1", "plot", "-refresh"});
        p.setProcessEnvironment(umgebung());
        p.setWorkingDirectory(QString::fromStdString(ordner.pfad()));
        p.start();
        ASSERT_TRUE(p.waitForStarted(30000));
        while (p.state() == QProcess::Running && temporaere().empty())
            p.waitForFinished(1);
        if (p.state() == QProcess::Running) {
            p.kill();
            bGetoetet = true;
        }
        p.waitForFinished(30000);
    }
    ASSERT_TRUE(bGetoetet) << "no run could be caught while writing";
    const std::vector<std::string> rest = temporaere();
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_EQ(DateiLesen(datei("wand_01.oli")), "alt\n");

    ProgrammLauf l = refresh(1, umgebung());
    EXPECT_EQ(l.ausgabe, zeilen(titel, "OK"));
    EXPECT_TRUE(temporaere().empty());
    EXPECT_NE(DateiLesen(datei("wand_01.oli")).find(" Erddruckermittlung\n"), std::string::npos);
}

/* The clean-up of killed writes takes only the program's own temporary
** names: a user's copies beside the position's files, also those ending in
** six letters or digits, stay byte for byte through a refresh, while the
** remnants of killed writes of each of the position's files go. Another
** position's remnant is left to that position. */
TEST_F(Programm, RefreshKeepsTheUsersCopiesAndRemovesRemnants)
{
    const std::vector<std::string> kopien = doppelgaengerAnlegen(datei("wand_01"));
    const char *const ZEICHEN[] = {"a1B2c3", "Q9w8E7", "zz11YY", "000000", "AAAAAA"};
    std::vector<std::string> reste;
    for (size_t i = 0; i < std::size(ERSETZTE_ENDUNGEN); i++) {
        reste.push_back(tempName(projekt, std::string("wand_01") + ERSETZTE_ENDUNGEN[i], ZEICHEN[i]));
        ASSERT_TRUE(DateiSchreiben(reste.back(), "halb"));
    }
    const std::string fremd = tempName(projekt, "wand_02.inp", "a1B2c3");
    ASSERT_TRUE(DateiSchreiben(fremd, "halb"));

    ProgrammLauf l = refresh(1, umgebung());
    EXPECT_EQ(l.ausgabe, zeilen(postext(BEISPIELE[0]), "OK"));
    EXPECT_EQ(doppelgaengerVeraendert(kopien), std::vector<std::string>());
    for (const std::string &r : reste)
        EXPECT_FALSE(DateiExistiert(r)) << r;
    EXPECT_EQ(DateiLesen(fremd), "halb");
}

/* Sample 5 with phi' = 0 in a layer: the print list showed "nan" and "inf"
** (the factor tan(beta) / tan(phi') of a berm steeper than phi') and the run
** said "-> OK". Such a run now fails naming the layer, and the old print list
** stays. */
TEST_F(Programm, PhiNullWithoutAFiniteResultFailsNamingTheLayer)
{
    const std::string titel = postext(BEISPIELE[4]);
    const std::string probe = DateiLesen(datei("wand_05.inp"));
    auto ersetzt = [](std::string s, const std::string &alt, const std::string &neu) {
        const size_t pos = s.find(alt);
        EXPECT_NE(pos, std::string::npos) << alt;
        if (pos != std::string::npos)
            s.replace(pos, alt.size(), neu);
        return s;
    };
    struct Fall { const char *name; std::string inhalt; std::string schicht; };
    const Fall FAELLE[] = {
        {"layer 1 (gravel), passive",
         ersetzt(ersetzt(probe, "# VARO START\n 0  0 \n", "# VARO START\n 2  0 \n"), "3.500000e+01  0.000000e+00",
                 "0.000000e+00  0.000000e+00"),
         "Schicht 1 (Kies, sandig)"},
        {"layer 2 (sand), active with layer-wise minimum pressure",
         ersetzt(probe, "3.000000e+01  2.000000e+00", "0.000000e+00  0.000000e+00"), "Schicht 2 (Sand, schluffig)"},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(DateiSchreiben(datei("wand_05.inp"), f.inhalt));
        ASSERT_TRUE(DateiSchreiben(datei("wand_05.oli"), "Druckliste der letzten Berechnung\n"));
        ProgrammLauf l = refresh(5, umgebung());
        EXPECT_EQ(l.rc, 1) << l.fehler;
        EXPECT_EQ(l.ausgabe, "\nAktualisierung von '" + titel + "' gestartet.\n"
                             "Kein endliches Ergebnis in " + f.schicht + "!\n"
                             "Aktualisierung von '" + titel + "' beendet -> FEHLER!\n");
        EXPECT_EQ(DateiLesen(datei("wand_05.oli")), "Druckliste der letzten Berechnung\n");
        EXPECT_TRUE(tempDateien(projekt).empty());
    }
}

/* A print list that is a symbolic link stands for the file it points to:
** that file gets the new print list, and the link stays. */
TEST_F(Programm, PrintListLinkStaysAndItsFileIsReplaced)
{
    fs::create_directories(datei("listen"));
    ASSERT_TRUE(DateiSchreiben(datei("listen/pos2.oli"), "alt\n"));
    fs::create_symlink("listen/pos2.oli", datei("wand_02.oli"));
    ProgrammLauf l = refresh(2, umgebung());
    EXPECT_EQ(l.ausgabe, zeilen(postext(BEISPIELE[1]), "OK"));
    EXPECT_TRUE(fs::is_symlink(datei("wand_02.oli")));
    EXPECT_EQ(fs::read_symlink(datei("wand_02.oli")).string(), "listen/pos2.oli");
    EXPECT_NE(DateiLesen(datei("listen/pos2.oli")).find(" Erddruckermittlung\n"), std::string::npos);
    EXPECT_TRUE(tempDateien(datei("listen")).empty());
}

/* The print list cannot be made: the line of the failure (a message of the
** host, on the error stream) is followed by the file and the system's reason. A position name too long for the temporary
** file; a folder the run may not write (as another user when run as root,
** who may write everywhere). */
TEST_F(Programm, PrintListThatCannotBeMadeGivesTheFileAndTheReason)
{
    const std::string lang(236, 'w');
    fs::copy_file(datei("wand_01.inp"), datei(lang + "_01.inp"));
    ProgrammLauf l = starten({QString::fromStdString(lang), "1", "1", "plot", "-refresh"}, umgebung());
    EXPECT_EQ(l.rc, 1);
    EXPECT_EQ(l.ausgabe, zeilen("???", "FEHLER!"));
    EXPECT_NE(l.fehler.find("Fehler beim \x94" "ffnen des Ergebnisfiles!\n"
                            "Datei '" + lang + "_01.oli': File name too long\n"),
              std::string::npos)
        << l.fehler;

    const std::string titel = postext(BEISPIELE[0]);
    const bool bListe = DateiExistiert(datei("wand_01.oli"));
    const std::string liste = DateiLesen(datei("wand_01.oli"));
    ASSERT_EQ(chmod(ordner.pfad().c_str(), 0755), 0);
    ASSERT_EQ(chmod(projekt.c_str(), 0555), 0);
    QStringList args = {"wand", "1", "1", "plot", "-refresh"};
    QString programm = QStringLiteral(VARO_PROGRAMM);
    if (geteuid() == 0) {
        /* The program must be reachable for that user. */
        if (starten({"--reuid=65534", "--regid=65534", "--clear-groups", programm}, umgebung(),
                    QStringLiteral("/usr/bin/setpriv")).rc != 2) {
            ASSERT_EQ(chmod(projekt.c_str(), 0755), 0);
            GTEST_SKIP() << "the program cannot be run as the user nobody here";
        }
        args = QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", programm} + args;
        programm = QStringLiteral("/usr/bin/setpriv");
    }
    ProgrammLauf ro = starten(args, umgebung(), programm);
    ASSERT_EQ(chmod(projekt.c_str(), 0755), 0);
    EXPECT_EQ(ro.rc, 1) << ro.fehler;
    EXPECT_EQ(ro.ausgabe, zeilen(titel, "FEHLER!"));
    EXPECT_NE(ro.fehler.find("Fehler beim \x94" "ffnen des Ergebnisfiles!\n"
                             "Datei 'wand_01.oli': Permission denied\n"),
              std::string::npos)
        << ro.fehler;
    EXPECT_EQ(DateiExistiert(datei("wand_01.oli")), bListe);
    EXPECT_EQ(DateiLesen(datei("wand_01.oli")), liste);
}

/* A print list the run may not replace is refused before anything is
** written, with the file and the system's reason, and stays byte for byte
** with its owner and mode: the runner's own write-protected list, and a
** colleague's list in a shared sticky folder, where the rename would be
** refused. */
TEST_F(Programm, PrintListThatMayNotBeReplacedIsRefusedWithTheReason)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to run the program as another user";
    ASSERT_EQ(chmod(ordner.pfad().c_str(), 0755), 0);
    const std::string titel = postext(BEISPIELE[0]);
    struct Fall { const char *name; mode_t ordnerModus; uid_t ordnerEigner; uid_t listenEigner; mode_t listenModus;
                  const char *grund; };
    const Fall FAELLE[] = {
        {"his own write-protected list", 0755, 65534, 65534, 0444, "Permission denied"},
        {"a colleague's list in a sticky folder", 01777, 0, 4242, 0666, "Operation not permitted"},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        const std::string liste = datei("wand_01.oli");
        ASSERT_TRUE(DateiSchreiben(liste, "Druckliste der letzten Berechnung\n"));
        ASSERT_EQ(chown(liste.c_str(), f.listenEigner, f.listenEigner), 0);
        ASSERT_EQ(chmod(liste.c_str(), f.listenModus), 0);
        ASSERT_EQ(chown(projekt.c_str(), f.ordnerEigner, f.ordnerEigner), 0);
        ASSERT_EQ(chmod(projekt.c_str(), f.ordnerModus), 0);
        ProgrammLauf l;
        if (!refreshAlsNobody(1, &l))
            GTEST_SKIP() << "the program cannot be run as the user nobody here";
        EXPECT_EQ(l.rc, 1) << l.fehler;
        const std::string anfang = "\nAktualisierung von '" + titel + "' gestartet.\n";
        const std::string ende = "Aktualisierung von '" + titel + "' beendet -> FEHLER!\n";
        EXPECT_EQ(l.ausgabe.rfind(anfang, 0), 0u) << l.ausgabe;
        EXPECT_EQ(l.ausgabe.size() >= ende.size() ? l.ausgabe.substr(l.ausgabe.size() - ende.size()) : l.ausgabe, ende);
        /* the line of the failure, then the file and the reason */
        EXPECT_NE((l.fehler + l.ausgabe).find("Ergebnisfiles!\nDatei 'wand_01.oli': " + std::string(f.grund) + "\n"),
                  std::string::npos)
            << l.fehler << l.ausgabe;
        EXPECT_EQ(DateiLesen(liste), "Druckliste der letzten Berechnung\n");
        struct stat st;
        ASSERT_EQ(stat(liste.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, f.listenEigner);
        EXPECT_EQ(st.st_mode & 07777, f.listenModus);
        EXPECT_TRUE(tempDateien(projekt).empty());
        ASSERT_EQ(chown(projekt.c_str(), 0, 0), 0);
        ASSERT_EQ(chmod(projekt.c_str(), 0755), 0);
        std::remove(liste.c_str());
    }
}

/* A pipe in the place of a file that a refresh reads (the position text
** file, the module's version file) would block the run for ever: it is
** not read, a line names it, and the run ends. */
TEST_F(Programm, PipeInThePlaceOfAFileTheRunReadsIsNamedAndNotWaitedOn)
{
    const std::string titel = postext(BEISPIELE[0]);
    struct Fall { const char *name; std::string pipe; std::string ausgabe; std::string fehler; bool bVersion; };
    const std::string version = ordner.datei("exec/NOVX-VARO/VERSION");
    const Fall FAELLE[] = {
        {"position text file", datei("wand_01.txt"),
         "\nAktualisierung von '??" "?' gestartet.\n"
         "Die Positionstextdatei 'wand_01.txt' ist keine regul\x84re Datei und wird nicht gelesen.\n"
         "Aktualisierung von '??" "?' beendet -> OK\n",
         "", true},
        {"version file of the module", version, zeilen(titel, "OK"), "Datei '" + version + "': keine regul\x84re Datei\n",
         false},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        const std::string alt = DateiLesen(f.pipe);
        ASSERT_FALSE(alt.empty());
        std::remove(f.pipe.c_str());
        ProgrammLauf l;
        bool bGewartet;
        {
            PipeWaechter waechter(f.pipe);
            l = refresh(1, umgebung());
            waechter.ende();
            bGewartet = waechter.musste();
        }
        EXPECT_FALSE(bGewartet) << "the program waited on the pipe";
        EXPECT_EQ(l.rc, 1) << l.fehler;
        EXPECT_EQ(l.ausgabe, f.ausgabe);
        EXPECT_NE(l.fehler.find(f.fehler), std::string::npos) << l.fehler;
        const std::string liste = DateiLesen(datei("wand_01.oli"));
        EXPECT_NE(liste.find(" Erddruckermittlung\n"), std::string::npos);
        EXPECT_EQ(liste.find(" (NOVX-VARO ") != std::string::npos, f.bVersion);
        std::remove(f.pipe.c_str());
        ASSERT_TRUE(DateiSchreiben(f.pipe, alt));
    }
}

TEST_F(Programm, DamagedOrTooNewPositionFileFailsAndKeepsThePrintList)
{
    const std::string gut = DateiLesen(datei("wand_02.inp"));
    struct Fall { const char *name; std::string inhalt; std::string grund; };
    const Fall FAELLE[] = {
        {"damaged", "kaputt\n", "Fehler beim Lesen der Eingabedaten: Datenversionsnummer nicht lesbar!"},
        {"cut off in the layers", gut.substr(0, gut.find("Sand,")),
         "Fehler beim Lesen der Eingabedaten: Schicht nicht lesbar!"},
        {"too new", " 1.490000  # Datenversionsnummer\n" + gut.substr(gut.find('\n') + 1),
         "Alte Programmversion -> kann Daten nicht lesen!"},
    };
    const std::string titel = postext(BEISPIELE[1]);
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(DateiSchreiben(datei("wand_02.inp"), f.inhalt));
        ASSERT_TRUE(DateiSchreiben(datei("wand_02.oli"), "Druckliste der letzten Berechnung\n"));

        ProgrammLauf l = refresh(2, umgebung());
        EXPECT_EQ(l.rc, 1) << l.fehler;
        EXPECT_EQ(l.ausgabe, "\nAktualisierung von '" + titel + "' gestartet.\n"
                             "Die Eingabedatei 'wand_02.inp' ist fehlerhaft: " + f.grund + "\n"
                             "Aktualisierung von '" + titel + "' beendet -> FEHLER!\n");
        EXPECT_EQ(DateiLesen(datei("wand_02.oli")), "Druckliste der letzten Berechnung\n");
        EXPECT_EQ(DateiLesen(datei("wand_02.inp")), f.inhalt);
    }
}

TEST_F(Programm, LeftOverBackupIsNeitherLoadedNorRemoved)
{
    /* A backup of another wall (active pressure) beside the passive position. */
    const std::string backup = DateiLesen(datei("wand_01.inp"));
    ASSERT_TRUE(DateiSchreiben(datei("wand_04.bak"), backup));
    ASSERT_TRUE(DateiSchreiben(datei("wand_04.oli"), "Druckliste der letzten Berechnung\n"));

    ProgrammLauf l = refresh(4, umgebung());
    EXPECT_EQ(l.rc, 1) << l.fehler;
    EXPECT_EQ(l.ausgabe, zeilen(postext(BEISPIELE[3]), "OK"));
    const std::string liste = DateiLesen(datei("wand_04.oli"));
    EXPECT_NE(liste.find(" \xCE@3. Erdwiderstand\n"), std::string::npos);
    EXPECT_EQ(liste.find("Verkehr"), std::string::npos);
    EXPECT_EQ(DateiLesen(datei("wand_04.bak")), backup);
}

}  // namespace
