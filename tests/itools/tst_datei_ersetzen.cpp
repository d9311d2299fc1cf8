/* tst_datei_ersetzen.cpp -- input files that must be regular files, and a
** file replaced only when its new version is complete. */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <csignal>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>
#include <unistd.h>

#include "basis_test.h"
#include "datei_ersetzen.h"
#include "temp_ordner.h"

namespace {

namespace fs = std::filesystem;

class DateiErsetzen : public BasisTest {
protected:
    /* The names in the folder other than the given ones. */
    std::vector<std::string> andere(std::initializer_list<std::string> bekannt)
    {
        std::vector<std::string> v;
        for (const auto &e : fs::directory_iterator(tmp.pfad())) {
            const std::string name = e.path().filename().string();
            if (std::find(bekannt.begin(), bekannt.end(), name) == bekannt.end())
                v.push_back(name);
        }
        return v;
    }
    TempOrdner tmp;
};

TEST_F(DateiErsetzen, OnlyRegularFilesAreOpenedForReading)
{
    const std::string datei = tmp.datei("pos.inp");
    ASSERT_TRUE(DateiSchreiben(datei, "1.48\n"));
    FILE *f = DateiLesenOeffnen(datei.c_str());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(getc(f), '1');
    fclose(f);

    /* A link to a regular file is fine; a pipe without a writer would block
    ** a plain fopen for ever. */
    fs::create_symlink(datei, tmp.datei("link.inp"));
    f = DateiLesenOeffnen(tmp.datei("link.inp").c_str());
    EXPECT_NE(f, nullptr);
    if (f)
        fclose(f);
    ASSERT_EQ(mkfifo(tmp.datei("fifo.inp").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", tmp.datei("null.inp"));
    fs::create_directory(tmp.datei("ordner.inp"));
    for (const char *name : {"fifo.inp", "null.inp", "ordner.inp", "fehlt.inp"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(DateiLesenOeffnen(tmp.datei(name).c_str()), nullptr);
    }
    EXPECT_EQ(DateiLesenOeffnen(nullptr), nullptr);
}

TEST_F(DateiErsetzen, NewVersionReplacesTheFileOnlyWhenComplete)
{
    const std::string ziel = tmp.datei("wand.oli");
    ASSERT_TRUE(DateiSchreiben(ziel, "alt\n"));
    ASSERT_EQ(chmod(ziel.c_str(), 0640), 0);

    /* While it is written, the old file stays as it was. */
    NEUE_DATEI neu;
    FILE *f = NeueDateiOeffnen(&neu, ziel.c_str());
    ASSERT_NE(f, nullptr);
    fputs("neu\n", f);
    fflush(f);
    EXPECT_EQ(DateiLesen(ziel), "alt\n");
    EXPECT_EQ(andere({"wand.oli"}).size(), 1u);

    EXPECT_EQ(NeueDateiAbschliessen(&neu, 1), 0);
    EXPECT_EQ(DateiLesen(ziel), "neu\n");
    struct stat st;
    ASSERT_EQ(stat(ziel.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the new file keeps the old one's permissions";
    EXPECT_TRUE(andere({"wand.oli"}).empty());
    EXPECT_EQ(neu.zTmp, nullptr);

    /* Abandoned: the old file stays byte for byte, the temporary one goes. */
    f = NeueDateiOeffnen(&neu, ziel.c_str());
    ASSERT_NE(f, nullptr);
    fputs("halb", f);
    EXPECT_EQ(NeueDateiAbschliessen(&neu, 0), 1);
    EXPECT_EQ(DateiLesen(ziel), "neu\n");
    EXPECT_TRUE(andere({"wand.oli"}).empty());
}

TEST_F(DateiErsetzen, AFailedWriteKeepsTheOldFile)
{
    const std::string ziel = tmp.datei("wand.oli");
    ASSERT_TRUE(DateiSchreiben(ziel, "alt\n"));
    NEUE_DATEI neu;
    FILE *f = NeueDateiOeffnen(&neu, ziel.c_str());
    ASSERT_NE(f, nullptr);
    fputs("neu\n", f);
    /* As a full disk does: the stream reports an error. */
    (void)fgetc(f);
    ASSERT_TRUE(ferror(f));
    EXPECT_EQ(NeueDateiAbschliessen(&neu, 1), 1);
    EXPECT_EQ(DateiLesen(ziel), "alt\n");
    EXPECT_TRUE(andere({"wand.oli"}).empty());
}

TEST_F(DateiErsetzen, ALinkIsReplacedNotWrittenThrough)
{
    const std::string fremd = tmp.datei("fremd.txt");
    ASSERT_TRUE(DateiSchreiben(fremd, "fremd\n"));
    const std::string ziel = tmp.datei("wand.oli");
    fs::create_symlink(fremd, ziel);

    NEUE_DATEI neu;
    FILE *f = NeueDateiOeffnen(&neu, ziel.c_str());
    ASSERT_NE(f, nullptr);
    fputs("neu\n", f);
    EXPECT_EQ(NeueDateiAbschliessen(&neu, 1), 0);
    EXPECT_FALSE(fs::is_symlink(ziel));
    EXPECT_EQ(DateiLesen(ziel), "neu\n");
    EXPECT_EQ(DateiLesen(fremd), "fremd\n");
}

/* The temporary file is hidden beside the target and carries the program's
** word: no user's file is ever named like it. */
TEST_F(DateiErsetzen, TemporaryNameIsHiddenAndMarked)
{
    const std::string ziel = tmp.datei("wand_01.oli");
    NEUE_DATEI neu;
    ASSERT_NE(NeueDateiOeffnen(&neu, ziel.c_str()), nullptr);
    const std::vector<std::string> namen = andere({});
    ASSERT_EQ(namen.size(), 1u);
    const std::string &name = namen[0];
    const std::string vorne = ".wand_01.oli.varo-tmp.";
    ASSERT_EQ(name.size(), vorne.size() + 6) << name;
    EXPECT_EQ(name.compare(0, vorne.size(), vorne), 0) << name;
    EXPECT_TRUE(std::all_of(name.begin() + (long)vorne.size(), name.end(),
                            [](char c) { return std::isalnum((unsigned char)c) != 0; }))
        << name;
    EXPECT_EQ(std::string(neu.zTmp), tmp.datei(name));
    EXPECT_EQ(NeueDateiAbschliessen(&neu, 0), 1);
    EXPECT_TRUE(andere({}).empty());
}

/* A base name that leaves no room for the temporary name within the longest
** file name is refused whole: no file is made, none under a shortened name. */
TEST_F(DateiErsetzen, BaseNameTooLongForTheTemporaryNameIsRefused)
{
    const size_t nZusatz = std::string(".").size() + std::string(".varo-tmp.").size() + 6;
    struct Fall { size_t nBasis; bool bGeht; };
    const Fall FAELLE[] = {
        {NAME_MAX - nZusatz, true},
        {NAME_MAX - nZusatz + 1, false},
        {NAME_MAX, false},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.nBasis);
        const std::string ziel = tmp.datei(std::string(f.nBasis - 4, 'w') + ".oli");
        NEUE_DATEI neu;
        errno = 0;
        FILE *d = NeueDateiOeffnen(&neu, ziel.c_str());
        EXPECT_EQ(d != nullptr, f.bGeht);
        if (d == nullptr) {
            EXPECT_EQ(errno, ENAMETOOLONG);
            EXPECT_TRUE(andere({}).empty());
            continue;
        }
        fputs("neu\n", d);
        EXPECT_EQ(NeueDateiAbschliessen(&neu, 1), 0);
        EXPECT_EQ(DateiLesen(ziel), "neu\n");
        EXPECT_EQ(NeueDateiResteEntfernen(ziel.c_str()), 0);
        std::remove(ziel.c_str());
    }
    /* A folder is no target. */
    NEUE_DATEI neu;
    EXPECT_EQ(NeueDateiOeffnen(&neu, (tmp.pfad() + "/").c_str()), nullptr);
    EXPECT_TRUE(andere({}).empty());
}

TEST_F(DateiErsetzen, NoFolderNoFile)
{
    NEUE_DATEI neu;
    EXPECT_EQ(NeueDateiOeffnen(&neu, tmp.datei("fehlt/wand.oli").c_str()), nullptr);
    EXPECT_EQ(NeueDateiOeffnen(&neu, ""), nullptr);
    EXPECT_EQ(NeueDateiAbschliessen(&neu, 1), 1);
}

}  // namespace

namespace {

/* A run killed while writing left its temporary file beside the print list
** for good. The next run removes what no writer holds; the file of a run
** still writing, and everything not named like a temporary file, stay. */
TEST_F(DateiErsetzen, RemnantsOfKilledRunsAreRemovedLiveOnesKept)
{
    const std::string ziel = tmp.datei("pos.oli");
    ASSERT_TRUE(DateiSchreiben(ziel, "alt\n"));

    /* A writer killed by SIGKILL while it holds its temporary file. */
    int rohr[2];
    ASSERT_EQ(pipe(rohr), 0);
    pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        NEUE_DATEI neu;
        FILE *f = NeueDateiOeffnen(&neu, ziel.c_str());
        if (f != NULL) {
            fputs("halb", f);
            fflush(f);
        }
        (void)!write(rohr[1], "x", 1);
        for (;;)
            pause();
    }
    close(rohr[1]);
    char c;
    ASSERT_EQ(read(rohr[0], &c, 1), 1);
    close(rohr[0]);
    kill(kind, SIGKILL);
    waitpid(kind, NULL, 0);
    const std::vector<std::string> getoetet = andere({"pos.oli"});
    ASSERT_EQ(getoetet.size(), 1u);

    /* A run of this process still writing. */
    NEUE_DATEI lebend;
    ASSERT_NE(NeueDateiOeffnen(&lebend, ziel.c_str()), nullptr);
    const std::string lebendName = fs::path(lebend.zTmp).filename().string();

    struct Fall { const char *name; bool bEntfernt; };
    const Fall FAELLE[] = {
        {".pos.oli.varo-tmp.a1B2c3", true},    /* an unlocked remnant */
        {".pos.oli.varo-tmp.a1B2c", false},    /* five characters */
        {".pos.oli.varo-tmp.a1B2c34", false},  /* seven */
        {".pos.oli.varo-tmp.a1-2c3", false},   /* not a letter or digit */
        {"pos.oli.varo-tmp.a1B2c3", false},    /* not hidden */
        {".pos.oli.varo-tmp.", false},
        {".pos.oli.varo-tmpa1B2c3", false},
        {".xpos.oli.varo-tmp.a1B2c3", false},  /* another position */
        {".pos.inp.varo-tmp.a1B2c3", false},   /* another file of it */
        {".pos.oli.a1B2c3", false},
        /* The user's own copies, some in the form of earlier temporary
        ** names: they cannot be told from a user's file and stay. */
        {"pos.oli.a1B2c3", false},
        {"pos.oli.backup", false},
        {"pos.oli.old123", false},
        {"pos.oli.BACKUP", false},
        {"pos.oli.202412", false},
        {"pos.oli.Kopie1", false},
        {"pos.oli.bak", false},
        {"pos.oli.orig", false},
        {"pos.oli.backup1", false},
        {"pos.oli", false},
    };
    for (const Fall &f : FAELLE) {
        if (!DateiExistiert(tmp.datei(f.name))) {
            ASSERT_TRUE(DateiSchreiben(tmp.datei(f.name), "rest\n"));
        }
    }
    fs::create_symlink(ziel, tmp.datei(".pos.oli.varo-tmp.Link01"));
    fs::create_directory(tmp.datei(".pos.oli.varo-tmp.Ordnr1"));

    EXPECT_EQ(NeueDateiResteEntfernen(ziel.c_str()), 2);
    EXPECT_FALSE(DateiExistiert(tmp.datei(getoetet[0])));
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(DateiExistiert(tmp.datei(f.name)), !f.bEntfernt);
        if (!f.bEntfernt && std::string(f.name) != "pos.oli") {
            EXPECT_EQ(DateiLesen(tmp.datei(f.name)), "rest\n");
        }
    }
    EXPECT_TRUE(fs::is_symlink(tmp.datei(".pos.oli.varo-tmp.Link01")));
    EXPECT_TRUE(fs::is_directory(tmp.datei(".pos.oli.varo-tmp.Ordnr1")));
    EXPECT_TRUE(DateiExistiert(tmp.datei(lebendName)));

    /* The live run ends as usual. */
    fputs("neu\n", lebend.f);
    EXPECT_EQ(NeueDateiAbschliessen(&lebend, 1), 0);
    EXPECT_EQ(DateiLesen(ziel), "neu\n");
    EXPECT_FALSE(DateiExistiert(tmp.datei(lebendName)));

    /* A name without a folder is looked for in the working folder. */
    EXPECT_EQ(NeueDateiResteEntfernen("gibt_es_nicht.oli"), 0);
    EXPECT_EQ(NeueDateiResteEntfernen(tmp.datei("fehlt/pos.oli").c_str()), 0);
    EXPECT_EQ(NeueDateiResteEntfernen(nullptr), 0);
}

} // namespace
