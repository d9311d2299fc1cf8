/* tst_ibak.cpp -- temporary and calculation backups and the change test. */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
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
    EXPECT_TRUE(DateiExistiert(cmp())); /* the compare file stays */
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

} // namespace
