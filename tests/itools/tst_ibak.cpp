/* tst_ibak.cpp -- temporary and calculation backups and the change test. */
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "basis_test.h"
#include "ibak.h"
#include "temp_ordner.h"

/* fsync of a folder fails with it (the seam in tst_datei_ersetzen.cpp). */
extern int g_nOrdnerSyncFehler;

namespace {

/* How many entries the folder holds. */
size_t anzahlDateien(const std::string &ordner)
{
    size_t n = 0;
    for (const auto &e : std::filesystem::directory_iterator(ordner)) {
        (void)e;
        n++;
    }
    return n;
}

/* The "current data" the writer callback puts on the stream. */
std::string AKTUELL;
int WRITER_RC = 0;

int Schreiber(FILE *f)
{
    if (!AKTUELL.empty())
        fwrite(AKTUELL.data(), 1, AKTUELL.size(), f);
    return WRITER_RC;
}

class Ibak : public BasisTest {
protected:
    void SetUp() override
    {
        BasisTest::SetUp();
        AKTUELL = " 1.000000  # Datenversionsnummer\n 5 \n";
        WRITER_RC = 0;
        stamm_ = tmp_.datei("pos12");
        ASSERT_EQ(IBAK_Init(Schreiber, stamm_.c_str(), "_01"), 0);
    }
    std::string bak() const { return stamm_ + "_01.bak"; }
    std::string clc() const { return stamm_ + "_01.clcbak"; }
    std::string cmp() const { return stamm_ + "_01.cmp"; }

    TempOrdner tmp_;
    std::string stamm_;
};

TEST_F(Ibak, NamesFromStemAndSuffix)
{
    EXPECT_EQ(std::string(BACKUP_DAT), bak());
    EXPECT_EQ(std::string(CLC_BACKUP_DAT), clc());
    EXPECT_EQ(std::string(CMP_DAT), cmp());
}

TEST_F(Ibak, CalculationBackupMissingAtFirst)
{
    EXPECT_EQ(IBAK_cmpClc(), 1);
    EXPECT_EQ(IBAK_SchreibClc(), 0);
    EXPECT_EQ(DateiLesen(clc()), AKTUELL);
    EXPECT_EQ(IBAK_cmpClc(), 0);
}

TEST_F(Ibak, BackupWrittenAndCompared)
{
    EXPECT_EQ(IBAK_BackupExistiert(), 0);
    EXPECT_EQ(IBAK_oeffnen_zum_lesen(), nullptr);
    EXPECT_EQ(IBAK_Datenaenderung(), 1);
    EXPECT_EQ(IBAK_Schreib(), 0);
    EXPECT_EQ(IBAK_BackupExistiert(), 1);
    EXPECT_EQ(DateiLesen(bak()), AKTUELL);
    EXPECT_EQ(IBAK_Datenaenderung(), 0);
    AKTUELL += "x";
    EXPECT_EQ(IBAK_Datenaenderung(), 1);

    FILE *f = IBAK_oeffnen_zum_lesen();
    ASSERT_NE(f, nullptr);
    fclose(f);
}

TEST_F(Ibak, CompareWithAFile)
{
    struct Fall {
        const char *name;
        std::string aktuell;
        std::string datei;
        int erwartet;
    };
    const Fall FAELLE[] = {
        {"equal", "abc\n", "abc\n", 0},
        {"file one byte longer", "abc\n", "abc\nx", 1},
        {"file one byte shorter", "abc\n", "abc", 1},
        {"one byte differs", "abc\n", "abd\n", 1},
        {"both empty", "", "", 0},
        {"file written on Windows", "a\nb\n", "a\r\nb\r\n", 0},
        {"a lone carriage return counts", "a\nb\n", "a\rb\n", 1},
    };
    std::string pfad = tmp_.datei("pos12.inp");
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        AKTUELL = f.aktuell;
        ASSERT_TRUE(DateiSchreiben(pfad, f.datei));
        EXPECT_EQ(IBAK_cmpAktuell(pfad.c_str()), f.erwartet);
    }
    EXPECT_EQ(IBAK_cmpAktuell(tmp_.datei("fehlt.inp").c_str()), 1);
    EXPECT_EQ(IBAK_cmpAktuell(nullptr), 1);
}

TEST_F(Ibak, WriteToNamedFile)
{
    std::string pfad = tmp_.datei("pos12.inp");
    EXPECT_EQ(IBAK_SchreibDatei(pfad.c_str()), 0);
    EXPECT_EQ(DateiLesen(pfad), AKTUELL);
    EXPECT_EQ(IBAK_cmpAktuell(pfad.c_str()), 0);
    EXPECT_EQ(IBAK_SchreibDatei(tmp_.datei("kein/ordner.inp").c_str()), 1);
}

/* A backup or compare file whose folder could not be synced is in place
** all the same: written, and compared, not taken for a failure (a save
** would then deny the backup it made, an unchanged input count as
** changed). */
TEST_F(Ibak, AWrittenButUnconfirmedFileCountsAsWritten)
{
    const std::string eingabe = stamm_ + "_01.inp";
    ASSERT_TRUE(DateiSchreiben(eingabe, AKTUELL));
    g_nOrdnerSyncFehler = EIO;
    const int rcSchreib = IBAK_Schreib();
    const int rcVergleich = IBAK_cmpAktuell(eingabe.c_str());
    g_nOrdnerSyncFehler = 0;
    EXPECT_EQ(rcSchreib, 0);
    EXPECT_EQ(DateiLesen(bak()), AKTUELL);
    EXPECT_EQ(rcVergleich, 0);
}

TEST_F(Ibak, WriterFailure)
{
    ASSERT_EQ(IBAK_Schreib(), 0);
    WRITER_RC = 3;
    EXPECT_EQ(IBAK_Schreib(), 3);
    EXPECT_EQ(IBAK_Datenaenderung(), 1); /* a failed writer is a difference */
}

/* The backups were written in place: a writer failing half-way (a crash, a
** full disk) left a cut backup. The old one now stays byte for byte, and no
** temporary file is left beside it. */
TEST_F(Ibak, AFailedWriteKeepsTheOldBackupWhole)
{
    ASSERT_EQ(IBAK_Schreib(), 0);
    ASSERT_EQ(IBAK_SchreibClc(), 0);
    const std::string alt = AKTUELL;
    AKTUELL = " 1.000000  # Datenversionsnummer\n 6";
    WRITER_RC = 1;
    EXPECT_NE(IBAK_Schreib(), 0);
    EXPECT_NE(IBAK_SchreibClc(), 0);
    EXPECT_EQ(DateiLesen(bak()), alt);
    EXPECT_EQ(DateiLesen(clc()), alt);
    EXPECT_EQ(anzahlDateien(tmp_.pfad()), 2u);

    WRITER_RC = 0;
    EXPECT_EQ(IBAK_Schreib(), 0);
    EXPECT_EQ(DateiLesen(bak()), AKTUELL);
    EXPECT_EQ(anzahlDateien(tmp_.pfad()), 2u);
}

TEST_F(Ibak, SwitchedOff)
{
    ASSERT_EQ(IBAK_Schreib(), 0);
    ASSERT_EQ(IBAK_SchreibClc(), 0);
    ASSERT_EQ(IBAK_Datenaenderung(), 0);
    std::string pfad = tmp_.datei("pos12.inp");
    ASSERT_TRUE(DateiSchreiben(pfad, AKTUELL));
    /* as an earlier version left it */
    ASSERT_TRUE(DateiSchreiben(cmp(), AKTUELL));

    IBAK_Ausschalten();
    EXPECT_EQ(IBAK_Schreib(), 1);
    EXPECT_EQ(IBAK_SchreibClc(), 1);
    EXPECT_EQ(IBAK_SchreibDatei(pfad.c_str()), 1);
    EXPECT_EQ(IBAK_Datenaenderung(), 1);
    EXPECT_EQ(IBAK_cmpClc(), 1);
    EXPECT_EQ(IBAK_cmpAktuell(pfad.c_str()), 1);
    EXPECT_EQ(IBAK_oeffnen_zum_lesen(), nullptr);
    EXPECT_EQ(IBAK_BackupExistiert(), 1);
    EXPECT_EQ(IBAK_LoescheBackup(), 0);
    EXPECT_TRUE(DateiExistiert(bak()));
    EXPECT_TRUE(DateiExistiert(clc()));
    EXPECT_TRUE(DateiExistiert(cmp()));

    IBAK_Einschalten();
    EXPECT_EQ(IBAK_Datenaenderung(), 0);
    EXPECT_EQ(IBAK_cmpAktuell(pfad.c_str()), 0);
    FILE *f = IBAK_oeffnen_zum_lesen();
    ASSERT_NE(f, nullptr);
    fclose(f);
    EXPECT_EQ(IBAK_LoescheBackup(), 0);
    EXPECT_FALSE(DateiExistiert(bak()));
    EXPECT_FALSE(DateiExistiert(clc()));
    EXPECT_FALSE(DateiExistiert(cmp()));
    EXPECT_EQ(IBAK_BackupExistiert(), 0);
}

TEST_F(Ibak, NoWriterRegistered)
{
    ASSERT_EQ(IBAK_Init(nullptr, stamm_.c_str(), "_01"), 0);
    EXPECT_EQ(IBAK_Schreib(), 1);
    EXPECT_EQ(IBAK_Datenaenderung(), 1);
    EXPECT_FALSE(DateiExistiert(bak()));
    EXPECT_FALSE(DateiExistiert(cmp()));
}

/* A name cut to 260 characters would end in another file's name, so a stem
** that leaves no room for ".clcbak" is refused and nothing is written. */
TEST_F(Ibak, OverlongStemIsRefused)
{
    std::string ordner = tmp_.pfad() + "/";
    struct Fall {
        const char *name;
        size_t laenge; /* of stem and suffix together */
        int erwartet;
    };
    const Fall FAELLE[] = {
        {"clcbak name of 260 characters", 260 - 7, 0},
        {"clcbak name of 261 characters", 261 - 7, 1},
        {"far too long", 400, 1},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        std::string stamm = ordner + std::string(f.laenge - ordner.size() - 3, 'p');
        EXPECT_EQ(IBAK_Init(Schreiber, stamm.c_str(), "_01"), f.erwartet);
        if (f.erwartet == 0) {
            EXPECT_EQ(strlen(CLC_BACKUP_DAT), (size_t)260);
        } else {
            EXPECT_STREQ(BACKUP_DAT, "");
            EXPECT_EQ(IBAK_Schreib(), 1);
            EXPECT_EQ(IBAK_cmpClc(), 1);
            EXPECT_EQ(IBAK_BackupExistiert(), 0);
        }
    }
}

/* A pipe in the place of the input or of the temporary backup, or a link
** to one, is no file to compare or to write: a difference and a failed
** write, never a wait for a writer that does not come. */
TEST_F(Ibak, APipeIsADifferenceNotAWait)
{
    const std::string rohr = tmp_.datei("pos12_01.inp");
    const std::string link = tmp_.datei("link.inp");
    ASSERT_EQ(mkfifo(rohr.c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(bak().c_str(), 0600), 0);
    std::filesystem::create_symlink(rohr, link);
    EXPECT_EXIT(
        {
            alarm(10);
            exit(IBAK_cmpAktuell(rohr.c_str()) + 2 * IBAK_cmpAktuell(link.c_str()) + 4 * IBAK_Datenaenderung() +
                 8 * IBAK_Schreib());
        },
        ::testing::ExitedWithCode(15), "");
    struct stat st;
    ASSERT_EQ(lstat(bak().c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

/* The names in the folder. */
std::set<std::string> dateien(const std::string &ordner)
{
    std::set<std::string> namen;
    for (const auto &e : std::filesystem::directory_iterator(ordner))
        namen.insert(e.path().filename().string());
    return namen;
}

/* The compare file was written beside the position's files at every change:
** in a folder the runner may not write every compare failed, so input that
** nobody had touched counted as unsaved. The data are compared in memory now,
** and no comparison leaves a file behind. */
TEST_F(Ibak, ComparingWritesNothingBesideTheFiles)
{
    const std::string pfad = tmp_.datei("pos12_01.inp");
    ASSERT_TRUE(DateiSchreiben(pfad, AKTUELL));
    ASSERT_EQ(IBAK_Schreib(), 0);
    ASSERT_EQ(IBAK_SchreibClc(), 0);
    const std::set<std::string> vorher = dateien(tmp_.pfad());
    struct Fall {
        const char *name;
        std::function<int()> vergleich;
    };
    const Fall FAELLE[] = {
        {"with the input", [&] { return IBAK_cmpAktuell(pfad.c_str()); }},
        {"with the calculation backup", [] { return IBAK_cmpClc(); }},
        {"with the temporary backup", [] { return IBAK_Datenaenderung(); }},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.vergleich(), 0);
        EXPECT_EQ(dateien(tmp_.pfad()), vorher);
    }
}

/* The data as the writer gives them, in memory. */
TEST_F(Ibak, DataTextInMemory)
{
    char *zText = nullptr;
    size_t nText = 0;
    ASSERT_EQ(IBAK_DatenText(&zText, &nText), 0);
    EXPECT_EQ(std::string(zText, nText), AKTUELL);
    free(zText);

    WRITER_RC = 1;
    EXPECT_EQ(IBAK_DatenText(&zText, &nText), 1);
    EXPECT_EQ(zText, nullptr);
    EXPECT_EQ(nText, 0u);
}

/* 1 when a process other than the caller could take a shared lock on the
** file now, as a starting window tests the backup; 0 when a live process
** holds it; -1 when it cannot be opened. */
int freiFuerAndere(const std::string &pfad)
{
    const int fd = open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const int rc = flock(fd, LOCK_SH | LOCK_NB) == 0 ? 1 : errno == EWOULDBLOCK ? 0 : -1;
    close(fd);
    return rc;
}

/* A process of its own that writes the temporary backup of stamm, as a
** window does at each change, and then runs on until it is killed. */
class Schreibprozess
{
public:
    explicit Schreibprozess(const std::string &stamm)
    {
        int aRohr[2];
        if (pipe(aRohr) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            close(aRohr[0]);
            const char c = IBAK_Init(Schreiber, stamm.c_str(), "_01") == 0 && IBAK_Schreib() == 0 ? 'j' : 'n';
            if (write(aRohr[1], &c, 1) != 1)
                _exit(1);
            for (;;)
                pause();
        }
        close(aRohr[1]);
        char c = 'n';
        m_bOk = m_pid > 0 && read(aRohr[0], &c, 1) == 1 && c == 'j';
        close(aRohr[0]);
    }
    ~Schreibprozess() { toeten(); }
    bool ok() const { return m_bOk; }
    /* Kills it, as a crash or the task manager would. */
    void toeten()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    bool m_bOk = false;
};

/* The backup of a window still running on the position was taken for the
** left-over of a broken-off session: a second window offered to load it,
** rewrote it at once and removed it at its end. A process holds its backup
** while it runs; a backup whose process was killed is a left-over again. */
TEST_F(Ibak, BackupOfALiveProcessIsLeftAloneAndOfAKilledOneIsOffered)
{
    const std::string inp = tmp_.datei("pos12_01.inp");
    ASSERT_TRUE(DateiSchreiben(inp, AKTUELL));
    Schreibprozess anderer(stamm_);
    ASSERT_TRUE(anderer.ok());
    const std::string seine = DateiLesen(bak());
    ASSERT_EQ(seine, AKTUELL);

    AKTUELL = " 1.000000  # Datenversionsnummer\n 7 \n";
    EXPECT_EQ(IBAK_BackupPruefen(), IBAK_IN_BENUTZUNG);
    EXPECT_EQ(IBAK_Schreib(), 1);
    EXPECT_EQ(IBAK_oeffnen_zum_lesen(), nullptr);
    EXPECT_EQ(IBAK_LoescheBackup(), 0);
    EXPECT_EQ(DateiLesen(bak()), seine);
    /* the comparison with the input still works */
    EXPECT_EQ(IBAK_cmpAktuell(inp.c_str()), 1);
    ASSERT_TRUE(DateiSchreiben(inp, AKTUELL));
    EXPECT_EQ(IBAK_cmpAktuell(inp.c_str()), 0);

    anderer.toeten();
    ASSERT_EQ(IBAK_Init(Schreiber, stamm_.c_str(), "_01"), 0);
    EXPECT_EQ(IBAK_BackupPruefen(), IBAK_UEBRIG);
    /* taken by this process: the next one finds it in use */
    EXPECT_EQ(freiFuerAndere(bak()), 0);
    FILE *f = IBAK_oeffnen_zum_lesen();
    ASSERT_NE(f, nullptr);
    fclose(f);
    EXPECT_EQ(DateiLesen(bak()), seine);
}

/* The backup this process writes is held from the moment it is in place
** (also each new version of it) until it is removed or the hold let go. */
TEST_F(Ibak, WrittenBackupIsHeldUntilRemoved)
{
    EXPECT_EQ(IBAK_BackupPruefen(), IBAK_KEINE);
    struct Fall {
        const char *name;
        std::function<void()> schritt;
        int frei;   /* freiFuerAndere afterwards */
    };
    const Fall FAELLE[] = {
        {"written", [] { ASSERT_EQ(IBAK_Schreib(), 0); }, 0},
        {"written anew", [] { AKTUELL += "x"; ASSERT_EQ(IBAK_Schreib(), 0); }, 0},
        {"a failed write keeps the hold", [] { WRITER_RC = 1; EXPECT_EQ(IBAK_Schreib(), 1); WRITER_RC = 0; }, 0},
        {"removed", [] { EXPECT_EQ(IBAK_LoescheBackup(), 0); }, -1},
        {"written after the removal", [] { ASSERT_EQ(IBAK_Schreib(), 0); }, 0},
        {"reset", [] { IBAK_Reset_State(); }, 1},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        f.schritt();
        EXPECT_EQ(freiFuerAndere(bak()), f.frei);
    }
}

/* Left alone on request: neither read, written nor removed, until asked. */
TEST_F(Ibak, BackupLeftAloneOnRequest)
{
    ASSERT_EQ(IBAK_Schreib(), 0);
    const std::string alt = AKTUELL;
    AKTUELL += "neu\n";
    IBAK_BackupSchonen(1);
    EXPECT_EQ(IBAK_Schreib(), 1);
    EXPECT_EQ(IBAK_oeffnen_zum_lesen(), nullptr);
    EXPECT_EQ(IBAK_LoescheBackup(), 0);
    EXPECT_EQ(DateiLesen(bak()), alt);
    IBAK_BackupSchonen(0);
    EXPECT_EQ(IBAK_Schreib(), 0);
    EXPECT_EQ(DateiLesen(bak()), AKTUELL);
}

} // namespace
