/* tst_datei_ersetzen.cpp -- input files that must be regular files, and a
** file replaced only when its new version is complete. */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <vector>
#include <unistd.h>

#include "basis_test.h"
#include "datei_ersetzen.h"
#include "temp_ordner.h"

/* Seams: rename and fsync of this test program go to the system as usual,
** and tell the tests below what is renamed and which folder is synced, in
** order, or let them act just before a rename. */
namespace {
std::vector<std::string> *g_pAufrufe = nullptr;
std::function<void(const char *zNeu)> g_vorUmbenennen;
}  // namespace

extern "C" int rename(const char *zAlt, const char *zNeu)
{
    if (g_vorUmbenennen)
        g_vorUmbenennen(zNeu);
    if (g_pAufrufe)
        g_pAufrufe->push_back(std::string("rename ") + zNeu);
    return renameat(AT_FDCWD, zAlt, AT_FDCWD, zNeu);
}

extern "C" int fsync(int fd)
{
    struct stat st;
    if (g_pAufrufe && fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        char zPfad[PATH_MAX];
        const std::string zFd = "/proc/self/fd/" + std::to_string(fd);
        ssize_t n = readlink(zFd.c_str(), zPfad, sizeof zPfad - 1);
        g_pAufrufe->push_back("fsync " + std::string(zPfad, n > 0 ? (size_t)n : 0));
    }
    return (int)syscall(SYS_fsync, fd);
}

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

/* A target that is a symbolic link stands for the file it points to: that
** file is replaced (from a temporary file beside it) and the link stays a
** link. What a link cannot stand for is refused and nothing changes. A hard
** link is a name of its own: the other name keeps the old content. */
TEST_F(DateiErsetzen, ALinksTargetIsReplacedAndTheLinkStays)
{
    fs::create_directory(tmp.datei("anders"));
    const std::string wahr = tmp.datei("anders/wahr.oli");
    struct Fall {
        const char *name;
        std::function<void()> anlegen;
        int nFehler;           /* 0: written */
        std::string zNeu;      /* the file that gets the new content */
        std::vector<std::string> links;   /* stay links, as they were */
    };
    const Fall FAELLE[] = {
        {"absolute link into another folder",
         [&] { fs::create_symlink(wahr, tmp.datei("wand.oli")); }, 0, wahr, {"wand.oli"}},
        {"chain of relative links",
         [&] {
             fs::create_symlink("kette.oli", tmp.datei("wand.oli"));
             fs::create_symlink("anders/wahr.oli", tmp.datei("kette.oli"));
         },
         0, wahr, {"wand.oli", "kette.oli"}},
        {"link to a file not yet there",
         [&] { fs::create_symlink("anders/neu.oli", tmp.datei("wand.oli")); }, 0, tmp.datei("anders/neu.oli"),
         {"wand.oli"}},
        {"hard link", [&] { fs::create_hard_link(wahr, tmp.datei("wand.oli")); }, 0, tmp.datei("wand.oli"), {}},
        {"link to a folder", [&] { fs::create_directory_symlink(tmp.datei("anders"), tmp.datei("wand.oli")); },
         EISDIR, "", {"wand.oli"}},
        {"link to a device", [&] { fs::create_symlink("/dev/null", tmp.datei("wand.oli")); }, EINVAL, "",
         {"wand.oli"}},
        {"links in a ring",
         [&] {
             fs::create_symlink("ring.oli", tmp.datei("wand.oli"));
             fs::create_symlink("wand.oli", tmp.datei("ring.oli"));
         },
         ELOOP, "", {"wand.oli", "ring.oli"}},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(DateiSchreiben(wahr, "alt\n"));
        ASSERT_EQ(chmod(wahr.c_str(), 0640), 0);
        f.anlegen();
        std::vector<std::string> ziele;
        for (const std::string &l : f.links)
            ziele.push_back(fs::read_symlink(tmp.datei(l)).string());

        NEUE_DATEI neu;
        errno = 0;
        FILE *d = NeueDateiOeffnen(&neu, tmp.datei("wand.oli").c_str());
        if (f.nFehler != 0) {
            EXPECT_EQ(d, nullptr);
            EXPECT_EQ(errno, f.nFehler);
        } else {
            ASSERT_NE(d, nullptr);
            fputs("neu\n", d);
            EXPECT_EQ(NeueDateiAbschliessen(&neu, 1), 0);
            EXPECT_EQ(DateiLesen(f.zNeu), "neu\n");
            struct stat st;
            ASSERT_EQ(stat(f.zNeu.c_str(), &st), 0);
            if (f.zNeu == wahr || f.zNeu == tmp.datei("wand.oli")) {
                EXPECT_EQ(st.st_mode & 07777, 0640u);
            }
        }
        for (size_t i = 0; i < f.links.size(); i++) {
            EXPECT_TRUE(fs::is_symlink(tmp.datei(f.links[i]))) << f.links[i];
            EXPECT_EQ(fs::read_symlink(tmp.datei(f.links[i])).string(), ziele[i]);
        }
        /* The other name of a hard link, and a target not replaced, keep the
        ** old content. */
        if (f.zNeu != wahr) {
            EXPECT_EQ(DateiLesen(wahr), "alt\n");
        }
        EXPECT_TRUE(fs::is_character_file("/dev/null"));
        /* No temporary file is left, beside the link or beside its target. */
        for (const char *ordner : {"", "anders"})
            for (const auto &e : fs::directory_iterator(tmp.datei(ordner)))
                EXPECT_EQ(e.path().filename().string().find(".varo-tmp."), std::string::npos) << e.path();
        for (const char *name : {"wand.oli", "kette.oli", "ring.oli", "anders/neu.oli"})
            std::remove(tmp.datei(name).c_str());
    }
}

/* The rename that puts the new file in place is made durable: the folder
** is synced after it, before the write reports success; for a link, the
** folder of the file it points to. */
TEST_F(DateiErsetzen, RenameIsFollowedBySyncingTheFolder)
{
    fs::create_directory(tmp.datei("anders"));
    fs::create_symlink(tmp.datei("anders/wahr.oli"), tmp.datei("link.oli"));
    const std::string echt = fs::canonical(tmp.pfad()).string();
    struct Fall { const char *ziel; std::string ordner; std::string umbenannt; };
    const Fall FAELLE[] = {
        {"wand.oli", echt, tmp.datei("wand.oli")},
        {"link.oli", echt + "/anders", tmp.datei("anders/wahr.oli")},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.ziel);
        std::vector<std::string> aufrufe;
        NEUE_DATEI neu;
        FILE *d = NeueDateiOeffnen(&neu, tmp.datei(f.ziel).c_str());
        ASSERT_NE(d, nullptr);
        fputs("neu\n", d);
        g_pAufrufe = &aufrufe;
        const int rc = NeueDateiAbschliessen(&neu, 1);
        g_pAufrufe = nullptr;
        EXPECT_EQ(rc, 0);
        EXPECT_EQ(aufrufe, (std::vector<std::string>{"rename " + f.umbenannt, "fsync " + f.ordner}));
    }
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
    /* A remnant that a clean-up in another process holds at the same time
    ** (a shared lock) is a remnant all the same. */
    const std::string geteilt = tmp.datei(".pos.oli.varo-tmp.Teilt1");
    ASSERT_TRUE(DateiSchreiben(geteilt, "rest\n"));
    const int fdGeteilt = open(geteilt.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fdGeteilt, 0);
    ASSERT_EQ(flock(fdGeteilt, LOCK_SH | LOCK_NB), 0);
    fs::create_symlink(ziel, tmp.datei(".pos.oli.varo-tmp.Link01"));
    fs::create_directory(tmp.datei(".pos.oli.varo-tmp.Ordnr1"));

    EXPECT_EQ(NeueDateiResteEntfernen(ziel.c_str()), 3);
    close(fdGeteilt);
    EXPECT_FALSE(DateiExistiert(geteilt));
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

/* The remnants of several files are found in one pass per folder: each
** file's own, beside the file a link stands for too; nothing else. */
TEST_F(DateiErsetzen, RemnantsOfSeveralFilesAreRemovedTogether)
{
    fs::create_directory(tmp.datei("anders"));
    fs::create_symlink(tmp.datei("anders/wahr.bak"), tmp.datei("pos.bak"));
    const char *const REST[] = {".pos.inp.varo-tmp.a1B2c3", ".pos.oli.varo-tmp.Q9w8E7",
                                "anders/.wahr.bak.varo-tmp.x0Y1z2",
                                ".pos.bak.varo-tmp.a1B2c3"};  /* beside the link: from before it was one */
    const char *const BLEIBT[] = {".pos.ini.varo-tmp.a1B2c3",  /* a file not named */
                                  "pos.inp.Kopie1", "anders/wahr.bak.a1B2c3"};
    for (const char *n : REST)
        ASSERT_TRUE(DateiSchreiben(tmp.datei(n), "rest\n"));
    for (const char *n : BLEIBT)
        ASSERT_TRUE(DateiSchreiben(tmp.datei(n), "rest\n"));
    const std::string inp = tmp.datei("pos.inp"), oli = tmp.datei("pos.oli"), bak = tmp.datei("pos.bak");
    const char *const ZIELE[] = {inp.c_str(), nullptr, oli.c_str(), "", bak.c_str()};
    EXPECT_EQ(NeueDateienResteEntfernen(ZIELE, 5), 4);
    for (const char *n : REST)
        EXPECT_FALSE(DateiExistiert(tmp.datei(n))) << n;
    for (const char *n : BLEIBT)
        EXPECT_EQ(DateiLesen(tmp.datei(n)), "rest\n") << n;
    EXPECT_EQ(NeueDateienResteEntfernen(nullptr, 3), 0);
}

/* Names of a family of files (numbered ones) are handed to the caller's
** test only in the exact temporary form, without dot and mark. */
TEST_F(DateiErsetzen, RemnantsOfAFamilyOfFilesAreRemoved)
{
    for (const char *n : {".7.NAD.varo-tmp.a1B2c3", ".12.NAD.varo-tmp.Q9w8E7", ".x.NAD.varo-tmp.a1B2c3",
                          "7.NAD", ".7.NAD.varo-tmp.a1B2c", "7.NAD.varo-tmp.a1B2c3"})
        ASSERT_TRUE(DateiSchreiben(tmp.datei(n), "rest\n"));
    static std::vector<std::string> gefragt;
    gefragt.clear();
    auto nummer = [](const char *zBasis) -> int {
        gefragt.push_back(zBasis);
        return std::isdigit((unsigned char)zBasis[0]) ? 1 : 0;
    };
    EXPECT_EQ(NeueDateiResteImOrdner(tmp.pfad().c_str(), nummer), 2);
    std::sort(gefragt.begin(), gefragt.end());
    EXPECT_EQ(gefragt, (std::vector<std::string>{"12.NAD", "7.NAD", "x.NAD"}));
    for (const char *n : {".x.NAD.varo-tmp.a1B2c3", "7.NAD", ".7.NAD.varo-tmp.a1B2c", "7.NAD.varo-tmp.a1B2c3"})
        EXPECT_TRUE(DateiExistiert(tmp.datei(n))) << n;
    EXPECT_EQ(NeueDateiResteImOrdner((tmp.pfad() + "/").c_str(), nummer), 0);
    EXPECT_EQ(NeueDateiResteImOrdner(tmp.datei("fehlt").c_str(), nummer), 0);
}

/* The temporary file stays locked until it is renamed: a clean-up of
** another process that runs between the end of the writing and the rename,
** beside every one of a run of saves, takes nothing, and every save lands. */
TEST_F(DateiErsetzen, CleanUpBesideARunOfSavesTakesNoFinishedFile)
{
    const std::string ziel = tmp.datei("pos.inp");
    std::vector<int> entfernt;
    g_vorUmbenennen = [&](const char *zNeu) {
        if (ziel != zNeu)
            return;
        pid_t kind = fork();
        if (kind == 0)
            _exit(NeueDateiResteEntfernen(ziel.c_str()));
        int st = 0;
        waitpid(kind, &st, 0);
        entfernt.push_back(WIFEXITED(st) ? WEXITSTATUS(st) : -1);
    };
    for (int i = 0; i < 20; i++) {
        SCOPED_TRACE(i);
        NEUE_DATEI neu;
        FILE *f = NeueDateiOeffnen(&neu, ziel.c_str());
        ASSERT_NE(f, nullptr);
        fprintf(f, "Sicherung %d\n", i);
        EXPECT_EQ(NeueDateiAbschliessen(&neu, 1), 0);
        EXPECT_EQ(DateiLesen(ziel), "Sicherung " + std::to_string(i) + "\n");
    }
    g_vorUmbenennen = nullptr;
    EXPECT_EQ(entfernt, std::vector<int>(20, 0));
    EXPECT_TRUE(andere({"pos.inp"}).empty());
}

/* ==== Other users ==== */

constexpr uid_t NOBODY = 65534;
constexpr gid_t NOGROUP = 65534;
constexpr gid_t GRUPPE = 4343;   /* a group of colleagues, no name needed */

/* Runs fn in a child process as the user nobody with the supplementary
** groups given (root only), and returns fn's result, or -1. */
int alsNobody(const std::vector<gid_t> &gruppen, const std::function<int()> &fn)
{
    pid_t kind = fork();
    if (kind == 0) {
        if (setgroups(gruppen.size(), gruppen.data()) != 0 || setgid(NOGROUP) != 0 || setuid(NOBODY) != 0)
            _exit(250);
        _exit(fn());
    }
    int st = 0;
    waitpid(kind, &st, 0);
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

/* Writes "neu" as the new version of zZiel; 0 when written, else errno. */
int neuSchreiben(const std::string &ziel)
{
    NEUE_DATEI neu;
    errno = 0;
    FILE *f = NeueDateiOeffnen(&neu, ziel.c_str());
    if (f == nullptr)
        return errno != 0 ? errno : 255;
    fputs("neu\n", f);
    return NeueDateiAbschliessen(&neu, 1) == 0 ? 0 : (errno != 0 ? errno : 255);
}

/* The replaced file keeps the old file's owner and group as far as the
** writer may: root keeps both, a member of the file's group keeps the
** group, anybody else still writes the file (with his own). Mode kept. */
TEST_F(DateiErsetzen, ReplacedFileKeepsOwnerAndGroupWherePermitted)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to give files to other users";
    ASSERT_EQ(chmod(tmp.pfad().c_str(), 0755), 0);
    const std::string ordner = tmp.datei("ordner");
    fs::create_directory(ordner);
    ASSERT_EQ(chown(ordner.c_str(), NOBODY, NOGROUP), 0);
    struct Fall {
        const char *name;
        bool bNobody;
        std::vector<gid_t> gruppen;
        uid_t uidAlt;
        mode_t modus;
        uid_t uidNeu;
        gid_t gidNeu;
    };
    const Fall FAELLE[] = {
        {"root keeps owner and group", false, {}, 4242, 0640, 4242, GRUPPE},
        {"root keeps the set-group-id bit", false, {}, 4242, 02750, 4242, GRUPPE},
        {"a member of the group keeps the group", true, {GRUPPE}, 0, 0664, NOBODY, GRUPPE},
        {"anybody else writes with his own group", true, {}, 0, 0666, NOBODY, NOGROUP},
    };
    const std::string ziel = ordner + "/wand.oli";
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(DateiSchreiben(ziel, "alt\n"));
        ASSERT_EQ(chown(ziel.c_str(), f.uidAlt, GRUPPE), 0);
        ASSERT_EQ(chmod(ziel.c_str(), f.modus), 0);
        const int rc = f.bNobody ? alsNobody(f.gruppen, [&] { return neuSchreiben(ziel); }) : neuSchreiben(ziel);
        EXPECT_EQ(rc, 0) << std::strerror(rc);
        EXPECT_EQ(DateiLesen(ziel), "neu\n");
        struct stat st;
        ASSERT_EQ(stat(ziel.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, f.uidNeu);
        EXPECT_EQ(st.st_gid, f.gidNeu);
        EXPECT_EQ(st.st_mode & 07777, f.modus);
        std::remove(ziel.c_str());
    }
}

/* A file in a folder the writer may not write is refused with the system's
** reason before anything is written, and the old file stays. */
TEST_F(DateiErsetzen, FileThatMayNotBeWrittenIsRefusedWithTheReason)
{
    const bool bRoot = geteuid() == 0;
    ASSERT_EQ(chmod(tmp.pfad().c_str(), 0755), 0);
    fs::create_directory(tmp.datei("nur_lesen"));
    ASSERT_TRUE(DateiSchreiben(tmp.datei("nur_lesen/wand.oli"), "alt\n"));
    ASSERT_EQ(chmod(tmp.datei("nur_lesen/wand.oli").c_str(), 0666), 0);
    ASSERT_EQ(chmod(tmp.datei("nur_lesen").c_str(), 0555), 0);
    struct Fall { const char *name; const char *ziel; int nFehler; };
    const Fall FAELLE[] = {
        {"read-only folder", "nur_lesen/wand.oli", EACCES},
        {"missing folder", "fehlt/wand.oli", ENOENT},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        const std::string ziel = tmp.datei(f.ziel);
        const int rc = bRoot ? alsNobody({}, [&] { return neuSchreiben(ziel); }) : neuSchreiben(ziel);
        EXPECT_EQ(rc, f.nFehler) << std::strerror(rc);
        if (f.nFehler != ENOENT) {
            EXPECT_EQ(DateiLesen(ziel), "alt\n");
        }
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.datei("nur_lesen")), fs::directory_iterator()), 1);
    ASSERT_EQ(chmod(tmp.datei("nur_lesen").c_str(), 0755), 0);
}

/* A write that fails on the way gives its reason too: beyond the file-size
** limit, as on a full disk. */
TEST_F(DateiErsetzen, AFailedWriteGivesTheReason)
{
    const std::string ziel = tmp.datei("wand.oli");
    ASSERT_TRUE(DateiSchreiben(ziel, "alt\n"));
    pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit r = {4096, 4096};
        if (setrlimit(RLIMIT_FSIZE, &r) != 0)
            _exit(250);
        NEUE_DATEI neu;
        FILE *f = NeueDateiOeffnen(&neu, ziel.c_str());
        if (f == nullptr)
            _exit(251);
        for (int i = 0; i < 10000; i++)
            fputs("0123456789", f);
        _exit(NeueDateiAbschliessen(&neu, 1) == 1 ? errno : 252);
    }
    int st = 0;
    waitpid(kind, &st, 0);
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), EFBIG);
    EXPECT_EQ(DateiLesen(ziel), "alt\n");
    EXPECT_TRUE(andere({"wand.oli"}).empty());
}

} // namespace
