/* tst_ibak.cpp -- temporary and calculation backups and the change test. */
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "basis_test.h"
#include "datei_ersetzen.h"
#include "ibak.h"
#include "temp_ordner.h"
#include "kindprozess.h"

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

/* The data against a file, and the same two texts in memory both ways
** round (the one comparison of text): "\r\n" reads as "\n" on either
** side, and nothing else is folded. */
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
        {"data with Windows line ends", "a\r\nb\r\n", "a\nb\n", 0},
        {"both with Windows line ends", "a\r\nb\r\n", "a\r\nb\r\n", 0},
        {"mixed line ends", "a\r\nb\n", "a\nb\r\n", 0},
        {"carriage return at the very end", "a\n", "a\n\r", 1},
        {"carriage return twice", "a\r\n", "a\r\r\n", 1},
        {"one more line end", "a\n\n", "a\r\n", 1},
        {"empty data, a line end in the file", "", "\r\n", 1},
        {"every line end doubled in length", "\n\n\n", "\r\n\r\n\r\n", 0},
        /* the file is read in chunks of 8192 bytes */
        {"a line end across two chunks", std::string(8191, 'x') + "\ny\n", std::string(8191, 'x') + "\r\ny\r\n", 0},
        {"a lone carriage return ending a chunk", std::string(8191, 'x') + "\ny", std::string(8191, 'x') + "\ry", 1},
        {"a carriage return ending a chunk, then one byte more", std::string(8191, 'x') + "\r",
         std::string(8191, 'x') + "\r\r", 1},
    };
    std::string pfad = tmp_.datei("pos12.inp");
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        AKTUELL = f.aktuell;
        ASSERT_TRUE(DateiSchreiben(pfad, f.datei));
        EXPECT_EQ(IBAK_cmpAktuell(pfad.c_str()), f.erwartet);
        EXPECT_EQ(IBAK_TextVergleich(f.aktuell.data(), f.aktuell.size(), f.datei.data(), f.datei.size()), f.erwartet);
        EXPECT_EQ(IBAK_TextVergleich(f.datei.data(), f.datei.size(), f.aktuell.data(), f.aktuell.size()), f.erwartet);
    }
    EXPECT_EQ(IBAK_TextVergleich(nullptr, 0, "", 0), 0);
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
    /* the two backups and the position's lock file */
    EXPECT_EQ(anzahlDateien(tmp_.pfad()), 3u);

    WRITER_RC = 0;
    EXPECT_EQ(IBAK_Schreib(), 0);
    EXPECT_EQ(DateiLesen(bak()), AKTUELL);
    EXPECT_EQ(anzahlDateien(tmp_.pfad()), 3u);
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

/* ==================== Windows of one position ==================== */

/* What another process can do with the lock file's byte 0, which the keeper
** of the temporary backup holds: 1 take it, 0 not (it is held), -1 there is
** no lock file. */
int halterFrei(const std::string &sperre)
{
    const int fd = open(sperre.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct flock fl = {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 1;
    const int rc = fcntl(fd, F_OFD_SETLK, &fl) == 0 ? 1 : 0;
    close(fd);
    return rc;
}

/* The locks the system lists for the file pfad: how many on byte nByte are
** of the kind zArt ("READ", "WRITE"), by /proc/locks, which no process can
** keep from the list. */
int sperrenAuf(const std::string &pfad, long nByte, const char *zArt)
{
    struct stat st;
    if (stat(pfad.c_str(), &st) != 0)
        return 0;
    FILE *f = fopen("/proc/locks", "r");
    if (f == nullptr)
        return -1;
    char zZeile[256];
    int n = 0;
    while (fgets(zZeile, sizeof zZeile, f) != nullptr) {
        char zTyp[32], zArtGelesen[32], zGeraet[64], zAnfang[32];
        /* "1: OFDLCK  ADVISORY  WRITE -1 08:01:1234 0 0" */
        if (sscanf(zZeile, "%*s %31s %*s %31s %*s %63s %31s", zTyp, zArtGelesen, zGeraet, zAnfang) != 4)
            continue;
        /* The device as "major:minor" in hex, then the inode: an inode
        ** number alone may name a file of another file system, on which
        ** tests running beside this one hold locks of their own. */
        unsigned int nMajor = 0, nMinor = 0;
        unsigned long long nIno = 0;
        if (sscanf(zGeraet, "%x:%x:%llu", &nMajor, &nMinor, &nIno) != 3)
            continue;
        if (strcmp(zTyp, "OFDLCK") == 0 && nMajor == major(st.st_dev) && nMinor == minor(st.st_dev)
            && nIno == st.st_ino && strtol(zAnfang, nullptr, 10) == nByte && strcmp(zArtGelesen, zArt) == 0)
            n++;
    }
    fclose(f);
    return n;
}

/* The step at which a window's process stops while it opens the position,
** and its pipes: it says 'h' there and goes on at the next byte. */
int s_nHaltSchritt = 0;
int s_fdHaltSagen = -1;
int s_fdHaltWeiter = -1;

void haltSchritt(int nSchritt)
{
    char c = 'h';
    if (nSchritt != s_nHaltSchritt)
        return;
    s_nHaltSchritt = 0;
    if (write(s_fdHaltSagen, &c, 1) != 1 || read(s_fdHaltWeiter, &c, 1) != 1)
        _exit(1);
}

/* A window of its own process, reduced to its backup: it opens the position
** (IBAK_BackupPruefen), and then does what it is told, one letter per
** order, answering each with one letter:
**   u  IBAK_Uebernehmen     w  IBAK_Wartet      s  IBAK_Schreib
**   f  IBAK_UebrigErsetzen  g  IBAK_GrundLesen's reason
**   e  IBAK_LoescheBackup (the regular end), and the process ends. */
class Fensterprozess
{
public:
    /* nHalt: the step of opening (IBAK_SCHRITT_...) at which it stops until
    ** weiter(); 0 none. */
    Fensterprozess(const std::string &stamm, const std::string &daten, int nHalt = 0)
    {
        int aAuftrag[2], aAntwort[2];
        if (pipe(aAuftrag) != 0 || pipe(aAntwort) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            close(aAuftrag[1]);
            close(aAntwort[0]);
            AKTUELL = daten;
            char c = 0;
            if (IBAK_Init(Schreiber, stamm.c_str(), "_01") != 0)
                _exit(1);
            s_nHaltSchritt = nHalt;
            s_fdHaltSagen = aAntwort[1];
            s_fdHaltWeiter = aAuftrag[0];
            DATEI_SCHRITT_FKT = nHalt != 0 ? haltSchritt : nullptr;
            c = (char)('0' + IBAK_BackupPruefen());
            DATEI_SCHRITT_FKT = nullptr;
            while (write(aAntwort[1], &c, 1) == 1 && read(aAuftrag[0], &c, 1) == 1) {
                const char cAuftrag = c;
                switch (cAuftrag) {
                case 'u': c = (char)('0' + IBAK_Uebernehmen()); break;
                case 'w': c = (char)('0' + IBAK_Wartet()); break;
                case 's': c = (char)('0' + IBAK_Schreib()); break;
                case 'f': c = (char)('0' + IBAK_UebrigErsetzen()); break;
                case 'g': {
                    IBAK_GRUND grund;
                    IBAK_GrundLesen(&grund);
                    c = (char)('0' + grund.nGrund);
                    break;
                }
                case 'e': c = (char)('0' + IBAK_LoescheBackup()); break;
                default: c = '?';
                }
                if (cAuftrag == 'e') {
                    if (write(aAntwort[1], &c, 1) != 1)
                        _exit(1);
                    _exit(0);
                }
            }
            _exit(0);
        }
        close(aAuftrag[0]);
        close(aAntwort[1]);
        m_fdAuftrag = aAuftrag[1];
        m_fdAntwort = aAntwort[0];
    }
    ~Fensterprozess()
    {
        toeten();
        if (m_fdAuftrag >= 0)
            close(m_fdAuftrag);
        if (m_fdAntwort >= 0)
            close(m_fdAntwort);
    }
    /* Waits until it stopped at its step: true when it did. */
    bool angehalten()
    {
        char c;
        return m_pid > 0 && read(m_fdAntwort, &c, 1) == 1 && c == 'h';
    }
    /* Lets it go on from its step. */
    void weiter()
    {
        if (m_pid <= 0 || write(m_fdAuftrag, "g", 1) != 1)
            ADD_FAILURE() << "the window's process is gone";
    }
    /* What IBAK_BackupPruefen gave it (after its step, when it has one);
    ** -1 when it could not start. */
    int geoeffnet()
    {
        if (m_nGeoeffnet == -2)
            m_nGeoeffnet = antwort();
        return m_nGeoeffnet;
    }
    /* The answer to an order. */
    int auftrag(char c)
    {
        (void)geoeffnet();
        if (m_pid <= 0 || write(m_fdAuftrag, &c, 1) != 1)
            return -1;
        const int rc = antwort();
        if (c == 'e') {
            waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
        return rc;
    }
    /* Kills it, as a crash or the task manager would. */
    void toeten() { kindToeten(&m_pid); }

private:
    int antwort()
    {
        char c;
        return m_pid > 0 && read(m_fdAntwort, &c, 1) == 1 ? c - '0' : -1;
    }
    pid_t m_pid = -1;
    int m_fdAuftrag = -1;
    int m_fdAntwort = -1;
    int m_nGeoeffnet = -2;
};

/* Two windows started less than a moment apart both took themselves for the
** only one: each held a lock on a backup of its own making, and the end of
** one removed the backup the other was writing. The windows meet at the
** steps of their starts where that happened: at most one of them keeps the
** backup at any time, a window that does not is told at its start, and
** exactly one takes the backup over once they try. */
TEST_F(Ibak, TwoWindowsStartedAtOnceNeverBothKeepTheBackup)
{
    const std::string sperre = stamm_ + "_01.lck";
    struct Fall {
        const char *name;
        int nHaltA, nHaltB;   /* where each stops until both are there; 0 none */
        int nA, nB;           /* what IBAK_BackupPruefen gives each */
    };
    const Fall FAELLE[] = {
        {"both hold byte 1, neither asked yet", IBAK_SCHRITT_GETEILT, IBAK_SCHRITT_GETEILT, IBAK_IN_BENUTZUNG,
         IBAK_IN_BENUTZUNG},
        {"the first found none and takes byte 0 next, the second starts", IBAK_SCHRITT_HALTER, 0, IBAK_KEINE,
         IBAK_IN_BENUTZUNG},
        {"the first holds byte 1, the second starts and asks first", IBAK_SCHRITT_GETEILT, 0, IBAK_IN_BENUTZUNG,
         IBAK_IN_BENUTZUNG},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        std::remove(bak().c_str());
        Fensterprozess a(stamm_, "A\n", f.nHaltA);
        ASSERT_TRUE(a.angehalten());
        Fensterprozess b(stamm_, "B\n", f.nHaltB);
        if (f.nHaltB != 0)
            ASSERT_TRUE(b.angehalten());
        else
            EXPECT_EQ(b.geoeffnet(), f.nB);
        /* both have the position open, neither keeps the backup yet */
        EXPECT_EQ(sperrenAuf(sperre, 1, "READ"), 2);
        EXPECT_EQ(sperrenAuf(sperre, 0, "WRITE"), 0);
        a.weiter();
        if (f.nHaltB != 0)
            b.weiter();
        EXPECT_EQ(a.geoeffnet(), f.nA);
        EXPECT_EQ(b.geoeffnet(), f.nB);

        const int nWartend = a.auftrag('w') + b.auftrag('w');
        EXPECT_EQ(nWartend, (f.nA == IBAK_IN_BENUTZUNG) + (f.nB == IBAK_IN_BENUTZUNG));
        EXPECT_EQ(sperrenAuf(sperre, 0, "WRITE"), 2 - nWartend);
        /* each writes as it would after a change; only a keeper does */
        EXPECT_EQ((a.auftrag('s') == 0) + (b.auftrag('s') == 0), 2 - nWartend);

        /* both try to take the backup over: one has it afterwards */
        const int nUebernommen = a.auftrag('u') + b.auftrag('u');
        EXPECT_EQ(nUebernommen, nWartend == 2 ? 1 : 0);
        EXPECT_EQ(a.auftrag('w') + b.auftrag('w'), 1);
        EXPECT_EQ(sperrenAuf(sperre, 0, "WRITE"), 1);
        EXPECT_EQ(halterFrei(sperre), 0);
        EXPECT_EQ((a.auftrag('s') == 0) + (b.auftrag('s') == 0), 1);
    }
}

/* What a test does once when the start reaches IBAK_SCHRITT_GEOEFFNET. */
std::function<void()> s_beimOeffnen;

void einmalBeimOeffnen(int nSchritt)
{
    if (nSchritt != IBAK_SCHRITT_GEOEFFNET || !s_beimOeffnen)
        return;
    const std::function<void()> fn = std::move(s_beimOeffnen);
    s_beimOeffnen = nullptr;
    fn();
}

/* A start that opened the lock file just before the last window ended (and
** removed it), or before the file was replaced, held its locks on a file
** no name led to any more: the next window found the position free and
** kept the backup beside it. The start notices after its lock that the
** name no longer names its file, and opens the lock file anew. */
TEST_F(Ibak, AStartOpensTheLockFileAnewWhenItGoesBeforeTheLock)
{
    const std::string sperre = stamm_ + "_01.lck";
    struct Fall {
        const char *name;
        bool bFenster;   /* another window has the position open first */
        std::function<void(Fensterprozess *)> zwischen;   /* between the open and the lock */
    };
    const Fall FAELLE[] = {
        {"the last window ended", true, [](Fensterprozess *w) { EXPECT_EQ(w->auftrag('e'), 0); }},
        {"removed", false, [&](Fensterprozess *) { ASSERT_EQ(unlink(sperre.c_str()), 0); }},
        {"replaced by a new file", false,
         [&](Fensterprozess *) {
             const std::string neu = sperre + ".neu";
             ASSERT_TRUE(DateiSchreiben(neu, ""));
             ASSERT_EQ(rename(neu.c_str(), sperre.c_str()), 0);
         }},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        std::remove(bak().c_str());
        std::unique_ptr<Fensterprozess> w;
        if (f.bFenster) {
            w = std::make_unique<Fensterprozess>(stamm_, "W\n");
            ASSERT_EQ(w->geoeffnet(), IBAK_KEINE);
            ASSERT_EQ(w->auftrag('s'), 0);
        } else {
            ASSERT_TRUE(DateiSchreiben(sperre, ""));
        }
        s_beimOeffnen = [&] { f.zwischen(w.get()); };
        DATEI_SCHRITT_FKT = einmalBeimOeffnen;
        EXPECT_EQ(IBAK_BackupPruefen(), IBAK_KEINE);
        DATEI_SCHRITT_FKT = nullptr;
        EXPECT_FALSE(s_beimOeffnen);
        EXPECT_EQ(IBAK_Wartet(), 0);

        /* the locks are on the file the name names */
        EXPECT_EQ(sperrenAuf(sperre, 1, "READ"), 1);
        EXPECT_EQ(sperrenAuf(sperre, 0, "WRITE"), 1);
        EXPECT_EQ(halterFrei(sperre), 0);
        /* a window started now is told */
        Fensterprozess c(stamm_, "C\n");
        EXPECT_EQ(c.geoeffnet(), IBAK_IN_BENUTZUNG);
        EXPECT_EQ(c.auftrag('s'), 1);
        EXPECT_EQ(IBAK_Schreib(), 0);
        EXPECT_EQ(DateiLesen(bak()), AKTUELL);
        EXPECT_EQ(c.auftrag('e'), 0);
        EXPECT_EQ(IBAK_LoescheBackup(), 0);
        EXPECT_FALSE(DateiExistiert(sperre));
    }
}

/* The second window never kept a backup, even after the first had ended,
** so its typing was lost with a crash; and a third window, started while
** only the second was open, was not told. Every window started while
** another has the position open is told; the waiting window takes the
** backup over once its keeper ended, regularly or killed, writes it, and
** keeps it like a first window: its own end removes it. */
TEST_F(Ibak, AWindowTakesTheBackupOverOnceItsKeeperEnded)
{
    const std::string sperre = stamm_ + "_01.lck";
    struct Fall {
        const char *name;
        bool bToeten;   /* the keeper is killed rather than ended */
    };
    const Fall FAELLE[] = {{"ended", false}, {"killed", true}};
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        std::remove(bak().c_str());
        Fensterprozess a(stamm_, "A\n");
        ASSERT_EQ(a.geoeffnet(), IBAK_KEINE);
        ASSERT_EQ(a.auftrag('s'), 0);
        Fensterprozess b(stamm_, "B\n");
        EXPECT_EQ(b.geoeffnet(), IBAK_IN_BENUTZUNG);
        EXPECT_EQ(b.auftrag('s'), 1);
        EXPECT_EQ(b.auftrag('u'), 0);
        EXPECT_EQ(DateiLesen(bak()), "A\n");

        if (f.bToeten)
            a.toeten();
        else
            EXPECT_EQ(a.auftrag('e'), 0);
        /* a's end left the lock file to the window still open */
        EXPECT_TRUE(DateiExistiert(sperre));
        EXPECT_EQ(DateiExistiert(bak()), f.bToeten);
        Fensterprozess c(stamm_, "C\n");
        EXPECT_EQ(c.geoeffnet(), IBAK_IN_BENUTZUNG);

        EXPECT_EQ(b.auftrag('u'), 1);
        EXPECT_EQ(b.auftrag('w'), 0);
        EXPECT_EQ(c.auftrag('u'), 0);
        if (f.bToeten) {
            /* the killed keeper's backup is a left-over: kept until b
            ** lets it go, as its window does once the user has decided */
            EXPECT_EQ(b.auftrag('g'), IBAK_GRUND_UEBRIG);
            EXPECT_EQ(b.auftrag('s'), 1);
            EXPECT_EQ(DateiLesen(bak()), "A\n");
            EXPECT_EQ(b.auftrag('f'), 1);
        }
        EXPECT_EQ(b.auftrag('s'), 0);
        EXPECT_EQ(DateiLesen(bak()), "B\n");
        EXPECT_EQ(c.auftrag('s'), 1);

        /* b killed in turn: its backup is the one c takes over; an end
        ** that did not let it go keeps it, and the last window's end
        ** removes the lock file */
        b.toeten();
        EXPECT_EQ(DateiLesen(bak()), "B\n");
        EXPECT_EQ(c.auftrag('u'), 1);
        EXPECT_EQ(c.auftrag('e'), 0);
        EXPECT_EQ(DateiLesen(bak()), "B\n");
        EXPECT_FALSE(DateiExistiert(sperre));
    }
}

/* A written backup is kept by this process from its first write until the
** regular end lets it go; the last window's end removes the lock file. */
TEST_F(Ibak, WrittenBackupIsKeptUntilTheEnd)
{
    const std::string sperre = stamm_ + "_01.lck";
    struct Fall {
        const char *name;
        std::function<void()> schritt;
        int frei;   /* halterFrei afterwards */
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
        EXPECT_EQ(halterFrei(sperre), f.frei);
    }
}

/* The backup was opened for writing, following any link, and locked for the
** whole session: a colleague's link in its place to a root service's lock
** file made root's window take and keep the service's lock, or, where the
** service held it, say falsely that the position was open in another
** window. The backup is now only looked at: the service's file is neither
** opened for writing nor locked, read or replaced. */
TEST_F(Ibak, AColleaguesLinkInTheBackupsPlaceIsNeitherLockedNorFollowed)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    const std::string dienst = tmp_.datei("dienst");
    const std::string geteilt = tmp_.datei("geteilt");
    ASSERT_EQ(mkdir(dienst.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(geteilt.c_str(), 0777), 0);
    ASSERT_EQ(chmod(geteilt.c_str(), 01777), 0);
    const std::string sperrdatei = dienst + "/dienst.lock";
    ASSERT_TRUE(DateiSchreiben(sperrdatei, "4711\n"));
    ASSERT_EQ(chmod(sperrdatei.c_str(), 0600), 0);
    const std::string stamm = geteilt + "/wand";
    const std::string link = stamm + "_01.bak";
    ASSERT_EQ(symlink(sperrdatei.c_str(), link.c_str()), 0);
    ASSERT_EQ(lchown(link.c_str(), 4242, 4242), 0);
    ASSERT_EQ(IBAK_Init(Schreiber, stamm.c_str(), "_01"), 0);

    for (const bool bDienstSperrt : {true, false}) {
        SCOPED_TRACE(bDienstSperrt ? "the service holds its lock" : "the service's lock is free");
        const int fdDienst = open(sperrdatei.c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(fdDienst, 0);
        if (bDienstSperrt) {
            ASSERT_EQ(flock(fdDienst, LOCK_EX | LOCK_NB), 0);
        }
        ASSERT_EQ(IBAK_Init(Schreiber, stamm.c_str(), "_01"), 0);
        /* an entry is there, and no window has the position open */
        EXPECT_EQ(IBAK_BackupPruefen(), IBAK_UEBRIG);
        EXPECT_EQ(IBAK_Wartet(), 0);
        errno = 0;
        EXPECT_EQ(IBAK_oeffnen_zum_lesen(), nullptr);
        EXPECT_EQ(errno, DATEI_FREMDER_LINK);
        EXPECT_EQ(IBAK_Schreib(), 1);
        /* the service takes its lock as ever while the window is open */
        if (!bDienstSperrt) {
            const int fdNeu = open(sperrdatei.c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_GE(fdNeu, 0);
            EXPECT_EQ(flock(fdNeu, LOCK_EX | LOCK_NB), 0);
            close(fdNeu);
        }
        EXPECT_EQ(IBAK_LoescheBackup(), 0);
        close(fdDienst);
        EXPECT_EQ(DateiLesen(sperrdatei), "4711\n");
        struct stat st;
        ASSERT_EQ(stat(sperrdatei.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 0u);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        ASSERT_EQ(lstat(link.c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
        EXPECT_EQ(anzahlDateien(dienst), 1u);
    }
}

/* A link in the lock file's place was followed: root's windows locked a
** colleague's file (or another file of root's) behind it, and the last of
** them removed that file at its end. A lock needs no link: the windows keep
** their backup as if alone, and neither the link nor its target is
** locked, changed or removed. */
TEST_F(Ibak, ALinkInTheLockFilesPlaceIsNeverLockedNorRemoved)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    constexpr uid_t KOLLEGE = 4242;
    const std::string geteilt = tmp_.datei("geteilt");
    ASSERT_EQ(mkdir(geteilt.c_str(), 0777), 0);
    ASSERT_EQ(chmod(geteilt.c_str(), 01777), 0);
    const std::string kollege = tmp_.datei("kollege");
    ASSERT_EQ(mkdir(kollege.c_str(), 0755), 0);
    ASSERT_EQ(chown(kollege.c_str(), KOLLEGE, KOLLEGE), 0);
    const std::string privat = tmp_.datei("privat");
    ASSERT_EQ(mkdir(privat.c_str(), 0700), 0);
    const std::string stamm = geteilt + "/wand";
    const std::string link = stamm + "_01.lck";
    const std::string sicherung = stamm + "_01.bak";

    struct Fall {
        const char *name;
        std::string ziel;   /* the file the link leads to */
        uid_t uid;          /* owner of the link and of its target */
        mode_t nModus;      /* the target's mode */
    };
    const Fall FAELLE[] = {
        {"a colleague's link to his own file", kollege + "/seine.lck", KOLLEGE, 0644},
        {"the runner's own link to his own file", privat + "/andere.lck", 0, 0600},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(DateiSchreiben(f.ziel, "4711\n"));
        ASSERT_EQ(chown(f.ziel.c_str(), f.uid, f.uid), 0);
        ASSERT_EQ(chmod(f.ziel.c_str(), f.nModus), 0);
        ASSERT_EQ(symlink(f.ziel.c_str(), link.c_str()), 0);
        ASSERT_EQ(lchown(link.c_str(), f.uid, f.uid), 0);
        std::remove(sicherung.c_str());
        {
            Fensterprozess a(stamm, "A\n");
            EXPECT_EQ(a.geoeffnet(), IBAK_KEINE);
            EXPECT_EQ(a.auftrag('w'), 0);
            EXPECT_EQ(a.auftrag('s'), 0);
            EXPECT_EQ(DateiLesen(sicherung), "A\n");
            /* the second window cannot tell of the first either */
            Fensterprozess b(stamm, "B\n");
            EXPECT_EQ(b.geoeffnet(), IBAK_UEBRIG);
            EXPECT_EQ(b.auftrag('w'), 0);
            /* no lock on the target: another open of it takes either byte */
            EXPECT_EQ(sperrenAuf(f.ziel, 0, "WRITE"), 0);
            EXPECT_EQ(sperrenAuf(f.ziel, 1, "READ"), 0);
            EXPECT_EQ(halterFrei(f.ziel), 1);
            EXPECT_EQ(a.auftrag('e'), 0);
            EXPECT_EQ(b.auftrag('e'), 0);
        }
        struct stat st;
        ASSERT_EQ(lstat(link.c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
        EXPECT_EQ(st.st_uid, f.uid);
        const bool bZielDa = lstat(f.ziel.c_str(), &st) == 0;
        EXPECT_TRUE(bZielDa) << "the link's target was removed";
        if (bZielDa) {
            EXPECT_TRUE(S_ISREG(st.st_mode));
            EXPECT_EQ(st.st_uid, f.uid);
            EXPECT_EQ(st.st_mode & 07777, f.nModus);
            EXPECT_EQ(DateiLesen(f.ziel), "4711\n");
        }
        EXPECT_EQ(anzahlDateien(kollege) + anzahlDateien(privat), bZielDa ? 1u : 0u);
        ASSERT_EQ(unlink(link.c_str()), 0);
        (void)unlink(f.ziel.c_str());
    }
}

/* The backup's place was looked at with stat(), following any link: a
** dangling link counted as nothing there, and what stood there was never
** told apart from a backup that can be read. The look now goes by the
** door's rule and says what is there: nothing, a readable backup and its
** owner, or what the door refuses and why. */
TEST_F(Ibak, TheBackupsPlaceIsLookedAtByTheDoorsRule)
{
    const bool bRoot = geteuid() == 0;
    const std::string ziel = tmp_.datei("ziel.inp");
    ASSERT_TRUE(DateiSchreiben(ziel, AKTUELL));
    struct Fall {
        const char *name;
        std::function<bool()> anlegen;   /* puts something in the backup's place */
        int nArt;                        /* IBAK_PLATZ_... */
        int nFehler;                     /* the reason of UNLESBAR */
        uid_t uid;                       /* the owner of LESBAR */
        bool bNurRoot;
    };
    const Fall FAELLE[] = {
        {"nothing", [] { return true; }, IBAK_PLATZ_LEER, 0, 0, false},
        {"the runner's backup", [this] { return DateiSchreiben(bak(), AKTUELL); }, IBAK_PLATZ_LESBAR, 0,
         geteuid(), false},
        {"a colleague's backup", [this] { return DateiSchreiben(bak(), AKTUELL) && chown(bak().c_str(), 4242, 4242) == 0; },
         IBAK_PLATZ_LESBAR, 0, 4242, true},
        {"a pipe", [this] { return mkfifo(bak().c_str(), 0600) == 0; }, IBAK_PLATZ_UNLESBAR, EINVAL, 0, false},
        {"a folder", [this] { return mkdir(bak().c_str(), 0700) == 0; }, IBAK_PLATZ_UNLESBAR, EINVAL, 0, false},
        {"a sparse file of 3 GiB",
         [this] { return DateiSchreiben(bak(), "") && truncate(bak().c_str(), 3LL << 30) == 0; },
         IBAK_PLATZ_UNLESBAR, EFBIG, 0, false},
        {"a dangling link", [this] { return symlink("fehlt.bak", bak().c_str()) == 0; }, IBAK_PLATZ_UNLESBAR,
         ENOENT, 0, false},
        {"a colleague's link to root's file",
         [this, ziel] { return symlink(ziel.c_str(), bak().c_str()) == 0 && lchown(bak().c_str(), 4242, 4242) == 0; },
         IBAK_PLATZ_UNLESBAR, DATEI_FREMDER_LINK, 0, true},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        if (f.bNurRoot && !bRoot)
            continue;
        std::filesystem::remove_all(bak());
        ASSERT_TRUE(f.anlegen());
        struct stat vorher;
        const bool bDa = lstat(bak().c_str(), &vorher) == 0;
        EXPECT_EQ(IBAK_BackupExistiert(), bDa ? 1 : 0);
        IBAK_PLATZ platz;
        IBAK_BackupAnsehen(&platz);
        EXPECT_EQ(platz.nArt, f.nArt);
        if (f.nArt == IBAK_PLATZ_UNLESBAR) {
            EXPECT_EQ(platz.nFehler, f.nFehler);
        }
        if (f.nArt == IBAK_PLATZ_LESBAR) {
            EXPECT_EQ(platz.uidEigner, f.uid);
        }
        if (f.nFehler == EFBIG) {
            EXPECT_EQ(platz.umfang.nGroesse, 3LL << 30);
            EXPECT_EQ(platz.umfang.nGrenze, 64LL * 1024 * 1024);
        }
        /* looked at only: what is there stays as it was */
        struct stat nachher;
        ASSERT_EQ(lstat(bak().c_str(), &nachher) == 0, bDa);
        if (bDa) {
            EXPECT_EQ(nachher.st_ino, vorher.st_ino);
            EXPECT_EQ(nachher.st_size, vorher.st_size);
            EXPECT_EQ(nachher.st_mtime, vorher.st_mtime);
        }
    }
    std::filesystem::remove_all(bak());
}

/* ==================== Whose backup ==================== */

/* Puts a new file with the bytes daten in the place pfad, as another
** process writing a file of its own does: a new inode renamed over it. */
bool andereDatei(const std::string &pfad, const std::string &daten)
{
    const std::string neu = pfad + ".anderer";
    return DateiSchreiben(neu, daten) && rename(neu.c_str(), pfad.c_str()) == 0;
}

/* The reason as IBAK_GrundLesen gives it. */
IBAK_GRUND grund()
{
    IBAK_GRUND g;
    IBAK_GrundLesen(&g);
    return g;
}

/* A window wrote over, and at its end removed, whatever stood in the
** backup's place, a backup another process had written there included. It
** now writes over and removes only the file it wrote last: known by inode,
** and by its bytes where its times changed. */
TEST_F(Ibak, OnlyTheBackupThisProcessWroteIsReplacedOrRemoved)
{
    struct Fall {
        const char *name;
        std::function<bool(const std::string &)> danach;   /* done to the own backup */
        bool bEigene;                                      /* still counts as own */
    };
    const Fall FAELLE[] = {
        {"untouched", [](const std::string &) { return true; }, true},
        {"its times changed, its bytes the same",
         [](const std::string &p) {
             const struct timespec t[2] = {{1000000000, 0}, {1000000000, 0}};
             return utimensat(AT_FDCWD, p.c_str(), t, 0) == 0;
         },
         true},
        {"rewritten in place with other bytes of the same size",
         [](const std::string &p) {
             std::string d = DateiLesen(p);
             d[0] = d[0] == 'x' ? 'y' : 'x';
             FILE *f = fopen(p.c_str(), "r+");
             const bool ok = f != nullptr && fwrite(d.data(), 1, d.size(), f) == d.size();
             if (f != nullptr)
                 fclose(f);
             return ok;
         },
         false},
        {"another file with the same bytes", [](const std::string &p) { return andereDatei(p, DateiLesen(p)); },
         false},
        {"another file with other bytes", [](const std::string &p) { return andereDatei(p, "anderer\n"); }, false},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        IBAK_Reset_State();
        ASSERT_EQ(IBAK_Init(Schreiber, stamm_.c_str(), "_01"), 0);
        std::filesystem::remove(bak());
        AKTUELL = " 1.000000  # Datenversionsnummer\n 5 \n";
        ASSERT_EQ(IBAK_BackupPruefen(), IBAK_KEINE);
        ASSERT_EQ(IBAK_Schreib(), 0);
        ASSERT_TRUE(f.danach(bak()));
        const std::string vorher = DateiLesen(bak());
        AKTUELL += "neu\n";
        EXPECT_EQ(IBAK_Schreib(), f.bEigene ? 0 : 1);
        EXPECT_EQ(grund().nGrund, f.bEigene ? IBAK_GRUND_KEINER : IBAK_GRUND_FREMD);
        EXPECT_EQ(DateiLesen(bak()), f.bEigene ? AKTUELL : vorher);
        EXPECT_EQ(IBAK_LoescheBackup(), 0);
        EXPECT_EQ(DateiExistiert(bak()), !f.bEigene);
        if (!f.bEigene) {
            EXPECT_EQ(DateiLesen(bak()), vorher);
        }
    }
}

/* The end removed the backup by its name after it had checked it: a file
** put in its place between the check and the removal went instead. The
** removal now acts on the file it checked. */
TEST_F(Ibak, TheEndRemovesTheFileItCheckedNotOnePutInItsPlace)
{
    ASSERT_EQ(IBAK_BackupPruefen(), IBAK_KEINE);
    ASSERT_EQ(IBAK_Schreib(), 0);
    static std::string s_bak;
    s_bak = bak();
    DATEI_SCHRITT_FKT = [](int nSchritt) {
        if (nSchritt == DATEI_SCHRITT_ENTFERNEN)
            (void)andereDatei(s_bak, "anderer\n");
    };
    EXPECT_EQ(IBAK_LoescheBackup(), 0);
    DATEI_SCHRITT_FKT = nullptr;
    EXPECT_EQ(DateiLesen(bak()), "anderer\n");
}

/* A left-over found at the opening of the position is kept, byte for byte
** and through the end, until it is let go; it counts as replaced only once
** the current data are on the disk in its place, so a failed write leaves
** it noted as kept, and the next write that succeeds tells it replaced. */
TEST_F(Ibak, ALeftOverIsKeptUntilLetGoAndReplacedOnlyOnceWritten)
{
    const std::string alt = "alte Sicherung\n";
    ASSERT_TRUE(DateiSchreiben(bak(), alt));
    ASSERT_EQ(IBAK_BackupPruefen(), IBAK_UEBRIG);
    EXPECT_EQ(grund().nGrund, IBAK_GRUND_UEBRIG);
    EXPECT_EQ(grund().uidEigner, geteuid());
    EXPECT_EQ(IBAK_Schreib(), 1);
    EXPECT_EQ(grund().nGrund, IBAK_GRUND_UEBRIG);
    /* it can be read, for the question whether to load it */
    FILE *f = IBAK_oeffnen_zum_lesen();
    ASSERT_NE(f, nullptr);
    fclose(f);
    EXPECT_EQ(DateiLesen(bak()), alt);

    ASSERT_EQ(IBAK_UebrigErsetzen(), 1);
    WRITER_RC = 1;
    EXPECT_EQ(IBAK_Schreib(), 1);
    EXPECT_EQ(grund().nGrund, IBAK_GRUND_SCHREIBFEHLER);
    EXPECT_EQ(grund().bUebrig, 1);
    EXPECT_EQ(DateiLesen(bak()), alt);
    WRITER_RC = 0;
    EXPECT_EQ(IBAK_Schreib(), 0);
    EXPECT_EQ(grund().nGrund, IBAK_GRUND_KEINER);
    EXPECT_EQ(grund().bErsetzt, 1);
    EXPECT_EQ(DateiLesen(bak()), AKTUELL);
    /* told once: the next write replaces the window's own */
    EXPECT_EQ(IBAK_Schreib(), 0);
    EXPECT_EQ(grund().bErsetzt, 0);
    EXPECT_EQ(IBAK_UebrigErsetzen(), 0);
    EXPECT_EQ(IBAK_LoescheBackup(), 0);
    EXPECT_FALSE(DateiExistiert(bak()));

    /* not let go: the end keeps it */
    ASSERT_TRUE(DateiSchreiben(bak(), alt));
    ASSERT_EQ(IBAK_BackupPruefen(), IBAK_UEBRIG);
    EXPECT_EQ(IBAK_LoescheBackup(), 0);
    EXPECT_EQ(DateiLesen(bak()), alt);
}

/* A window that found something in the backup's place that it could not
** read kept no backup for the rest of its life, also once the place was
** free again, and a kill lost its typing. What stands in the place is
** looked at anew at every write: the backup resumes once it is free. */
TEST_F(Ibak, TheBackupResumesOnceItsPlaceIsFree)
{
    struct Fall {
        const char *name;
        std::function<bool()> anlegen;
        int nGrund;
        int nFehler;
    };
    const Fall FAELLE[] = {
        {"a folder", [this] { return mkdir(bak().c_str(), 0700) == 0; }, IBAK_GRUND_UNLESBAR, EINVAL},
        {"a pipe", [this] { return mkfifo(bak().c_str(), 0600) == 0; }, IBAK_GRUND_UNLESBAR, EINVAL},
        {"a left-over kept", [this] { return DateiSchreiben(bak(), "alt\n"); }, IBAK_GRUND_UEBRIG, 0},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        IBAK_Reset_State();
        ASSERT_EQ(IBAK_Init(Schreiber, stamm_.c_str(), "_01"), 0);
        std::filesystem::remove_all(bak());
        ASSERT_TRUE(f.anlegen());
        ASSERT_EQ(IBAK_BackupPruefen(), IBAK_UEBRIG);
        EXPECT_EQ(grund().nGrund, f.nGrund);
        for (int i = 0; i < 2; i++) {
            EXPECT_EQ(IBAK_Schreib(), 1);
            EXPECT_EQ(grund().nGrund, f.nGrund);
            EXPECT_EQ(grund().nFehler, f.nFehler);
        }
        std::filesystem::remove_all(bak());
        EXPECT_EQ(IBAK_Schreib(), 0);
        EXPECT_EQ(grund().nGrund, IBAK_GRUND_KEINER);
        EXPECT_EQ(grund().bErsetzt, 0);
        EXPECT_EQ(DateiLesen(bak()), AKTUELL);
        EXPECT_EQ(IBAK_LoescheBackup(), 0);
        EXPECT_FALSE(DateiExistiert(bak()));
    }
}

/* The reason of a process that keeps no backup for the switch, the names
** and its role in the position. */
TEST_F(Ibak, TheReasonFollowsTheSwitchAndTheRole)
{
    EXPECT_EQ(grund().nGrund, IBAK_GRUND_GESCHLOSSEN);
    ASSERT_EQ(IBAK_BackupPruefen(), IBAK_KEINE);
    EXPECT_EQ(grund().nGrund, IBAK_GRUND_KEINER);
    IBAK_Ausschalten();
    EXPECT_EQ(grund().nGrund, IBAK_GRUND_AUS);
    IBAK_Einschalten();
    EXPECT_EQ(grund().nGrund, IBAK_GRUND_KEINER);
    EXPECT_EQ(IBAK_LoescheBackup(), 0);
    EXPECT_EQ(grund().nGrund, IBAK_GRUND_GESCHLOSSEN);

    Fensterprozess a(stamm_, "A\n");
    ASSERT_EQ(a.geoeffnet(), IBAK_KEINE);
    ASSERT_EQ(a.auftrag('s'), 0);
    ASSERT_EQ(IBAK_BackupPruefen(), IBAK_IN_BENUTZUNG);
    EXPECT_EQ(grund().nGrund, IBAK_GRUND_ANDERES_FENSTER);
    EXPECT_EQ(IBAK_Schreib(), 1);
    EXPECT_EQ(grund().nGrund, IBAK_GRUND_ANDERES_FENSTER);
    EXPECT_EQ(IBAK_LoescheBackup(), 0);
    EXPECT_EQ(DateiLesen(bak()), "A\n");
    EXPECT_EQ(a.auftrag('e'), 0);

    ASSERT_EQ(IBAK_Init(nullptr, stamm_.c_str(), "_01"), 0);
    EXPECT_EQ(grund().nGrund, IBAK_GRUND_AUS);
}

/* With anything at the lock file that takes no lock, a window took a live
** window's backup for a left-over: its first change replaced it, its end
** removed it, and a kill of the other window lost that window's typing.
** Such a window now says why it has no lock, and writes, replaces and
** removes only the backup it wrote itself: the other's stays, also after
** "let go", and holds the other's typing when that is killed. */
TEST_F(Ibak, WithoutALockOnlyTheOwnBackupIsTouched)
{
    const std::string sperre = stamm_ + "_01.lck";
    const std::string ziel = tmp_.datei("ziel.lck");
    ASSERT_TRUE(DateiSchreiben(ziel, ""));
    struct Fall {
        const char *name;
        std::function<bool()> anlegen;
        mode_t nTyp;
    };
    const Fall FAELLE[] = {
        {"a folder", [&] { return mkdir(sperre.c_str(), 0700) == 0; }, S_IFDIR},
        {"a pipe", [&] { return mkfifo(sperre.c_str(), 0600) == 0; }, S_IFIFO},
        {"the runner's own link", [&] { return symlink(ziel.c_str(), sperre.c_str()) == 0; }, S_IFLNK},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        IBAK_Reset_State();
        ASSERT_EQ(IBAK_Init(Schreiber, stamm_.c_str(), "_01"), 0);
        std::filesystem::remove_all(bak());
        std::filesystem::remove_all(sperre);
        ASSERT_TRUE(f.anlegen());
        Fensterprozess a(stamm_, "A\n");
        ASSERT_EQ(a.geoeffnet(), IBAK_KEINE);
        ASSERT_EQ(a.auftrag('s'), 0);

        ASSERT_EQ(IBAK_BackupPruefen(), IBAK_UEBRIG);
        IBAK_SPERRE sp;
        IBAK_SperreGrund(&sp);
        EXPECT_EQ(sp.bOhne, 1);
        EXPECT_EQ(sp.nFehler, EINVAL);
        EXPECT_EQ(sp.nTyp, f.nTyp);
        EXPECT_EQ(sp.uidEigner, geteuid());
        EXPECT_EQ(grund().nGrund, IBAK_GRUND_FREMD);
        EXPECT_EQ(IBAK_UebrigErsetzen(), 0);
        EXPECT_EQ(IBAK_Schreib(), 1);
        EXPECT_EQ(grund().nGrund, IBAK_GRUND_FREMD);
        EXPECT_EQ(IBAK_LoescheBackup(), 0);
        EXPECT_EQ(DateiLesen(bak()), "A\n");
        /* A still keeps its own, and its typing survives its kill */
        ASSERT_EQ(a.auftrag('g'), IBAK_GRUND_KEINER);
        ASSERT_EQ(a.auftrag('s'), 0);
        a.toeten();
        EXPECT_EQ(DateiLesen(bak()), "A\n");

        /* the place freed, this window keeps a backup of its own */
        ASSERT_EQ(IBAK_BackupPruefen(), IBAK_UEBRIG);
        std::filesystem::remove(bak());
        EXPECT_EQ(IBAK_Schreib(), 0);
        EXPECT_EQ(IBAK_LoescheBackup(), 0);
        EXPECT_FALSE(DateiExistiert(bak()));
        IBAK_SperreGrund(&sp);
        EXPECT_EQ(sp.bOhne, 0);
    }
    std::filesystem::remove_all(sperre);
}

} // namespace
