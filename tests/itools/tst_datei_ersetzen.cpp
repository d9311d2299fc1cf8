/* tst_datei_ersetzen.cpp -- input files that must be regular files, and a
** file replaced only when its new version is complete. */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <grp.h>
#include <string>
#include <utility>
#include <sys/file.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <vector>
#include <unistd.h>

#include "basis_test.h"
#include "datei_ersetzen.h"
#include "inode_flags.h"
#include "temp_ordner.h"

/* fsync of a folder fails with it; the backups' tests use it too. */
int g_nOrdnerSyncFehler = 0;

/* Seams: renameat, fsync, syncfs, flock and fsetxattr of this test program
** go to the system as usual, and tell the tests below what is renamed (the
** new name's whole path, its folder as the system names it) and which folder
** or file system is synced, in order, let them act just before a rename, or
** fail as a file system may. */
namespace {
std::vector<std::string> *g_pAufrufe = nullptr;
std::function<void(const char *zNeu)> g_vorUmbenennen;
int g_nSyncfsFehler = 0;       /* syncfs fails with it */
int g_nSperrFehler = 0;        /* flock fails with it ... */
int g_nSperrArt = 0;           /* ... for these lock kinds (LOCK_EX, LOCK_SH) */
int g_nSperrMal = -1;          /* ... so many times (-1: always) */
const char *g_zAttrFehler = nullptr;   /* fsetxattr of this name fails */
/* Owner and permissions of each regular file at its sync, in order. */
std::vector<std::pair<uid_t, mode_t>> *g_pDateiSyncs = nullptr;
}  // namespace

extern "C" int renameat(int fdAlt, const char *zAlt, int fdNeu, const char *zNeu)
{
    std::string neu = zNeu;
    if (zNeu[0] != '/' && fdNeu != AT_FDCWD) {
        char zOrdner[PATH_MAX];
        const std::string zFd = "/proc/self/fd/" + std::to_string(fdNeu);
        const ssize_t n = readlink(zFd.c_str(), zOrdner, sizeof zOrdner - 1);
        neu = std::string(zOrdner, n > 0 ? (size_t)n : 0) + "/" + zNeu;
    }
    if (g_vorUmbenennen)
        g_vorUmbenennen(neu.c_str());
    if (g_pAufrufe)
        g_pAufrufe->push_back("rename " + neu);
    return (int)syscall(SYS_renameat2, fdAlt, zAlt, fdNeu, zNeu, 0);
}

extern "C" int fsync(int fd)
{
    struct stat st;
    const bool bStat = fstat(fd, &st) == 0;
    if (bStat && S_ISDIR(st.st_mode)) {
        if (g_pAufrufe) {
            char zPfad[PATH_MAX];
            const std::string zFd = "/proc/self/fd/" + std::to_string(fd);
            ssize_t n = readlink(zFd.c_str(), zPfad, sizeof zPfad - 1);
            g_pAufrufe->push_back("fsync " + std::string(zPfad, n > 0 ? (size_t)n : 0));
        }
        if (g_nOrdnerSyncFehler != 0) {
            errno = g_nOrdnerSyncFehler;
            return -1;
        }
    } else if (bStat && g_pDateiSyncs != nullptr && S_ISREG(st.st_mode)) {
        g_pDateiSyncs->emplace_back(st.st_uid, st.st_mode & 07777);
    }
    return (int)syscall(SYS_fsync, fd);
}

extern "C" int syncfs(int fd)
{
    if (g_pAufrufe)
        g_pAufrufe->push_back("syncfs");
    if (g_nSyncfsFehler != 0) {
        errno = g_nSyncfsFehler;
        return -1;
    }
    return (int)syscall(SYS_syncfs, fd);
}

extern "C" int flock(int fd, int nArt)
{
    if (g_nSperrFehler != 0 && (nArt & g_nSperrArt) != 0 && g_nSperrMal != 0) {
        if (g_nSperrMal > 0)
            g_nSperrMal--;
        errno = g_nSperrFehler;
        return -1;
    }
    return (int)syscall(SYS_flock, fd, nArt);
}

extern "C" int fsetxattr(int fd, const char *zName, const void *pWert, size_t n, int nFlags)
{
    if (g_zAttrFehler != nullptr && std::strcmp(zName, g_zAttrFehler) == 0) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return (int)syscall(SYS_fsetxattr, fd, zName, pWert, n, nFlags);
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
    /* A socket does not open at all (ENXIO): no regular file either, not
    ** a missing one. */
    const int fdSocket = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fdSocket, 0);
    struct sockaddr_un adr = {};
    adr.sun_family = AF_UNIX;
    const std::string socketName = tmp.datei("socket.inp");
    ASSERT_LT(socketName.size(), sizeof adr.sun_path);
    std::strcpy(adr.sun_path, socketName.c_str());
    ASSERT_EQ(bind(fdSocket, (struct sockaddr *)&adr, sizeof adr), 0);
    struct Fall { const char *name; int nFehler; };
    const Fall FAELLE[] = {
        {"fifo.inp", EINVAL}, {"null.inp", EINVAL}, {"ordner.inp", EINVAL},
        {"socket.inp", EINVAL}, {"fehlt.inp", ENOENT},
    };
    for (const Fall &fall : FAELLE) {
        SCOPED_TRACE(fall.name);
        errno = 0;
        EXPECT_EQ(DateiLesenOeffnen(tmp.datei(fall.name).c_str()), nullptr);
        EXPECT_EQ(errno, fall.nFehler) << std::strerror(errno);
    }
    close(fdSocket);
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
        {"wand.oli", echt, echt + "/wand.oli"},
        {"link.oli", echt + "/anders", echt + "/anders/wahr.oli"},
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
    const std::string echt = fs::canonical(tmp.pfad()).string() + "/pos.inp";
    std::vector<int> entfernt;
    g_vorUmbenennen = [&](const char *zNeu) {
        if (echt != zNeu)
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

/* A refusal at the end, after the whole file was written: 128 + errno. */
constexpr int SPAET = 128;

/* Writes "neu" as the new version of zZiel; 0 when written, else errno when
** refused at the open, SPAET + errno when it failed at the end. */
int neuSchreiben(const std::string &ziel)
{
    NEUE_DATEI neu;
    errno = 0;
    FILE *f = NeueDateiOeffnen(&neu, ziel.c_str());
    if (f == nullptr)
        return errno == DATEI_FREMDER_LINK ? 127 : errno != 0 ? errno : 255;
    fputs("neu\n", f);
    return NeueDateiAbschliessen(&neu, 1) == 0 ? 0 : (errno != 0 ? SPAET + errno : 255);
}

/* What neuSchreiben gives for a link of another user. */
constexpr int FREMD = 127;

/* Reads zName through DateiLesenOeffnen: 0 when it gives "alt\n", FREMD for
** a link of another user, else errno (or 255 for other content). */
int altLesen(const std::string &name)
{
    errno = 0;
    FILE *f = DateiLesenOeffnen(name.c_str());
    if (f == nullptr)
        return errno == DATEI_FREMDER_LINK ? FREMD : errno != 0 ? errno : 255;
    char z[16] = "";
    const bool bAlt = fgets(z, sizeof z, f) != nullptr && std::strcmp(z, "alt\n") == 0;
    fclose(f);
    return bAlt ? 0 : 255;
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
        mode_t modusNeu;
    };
    const Fall FAELLE[] = {
        {"root keeps owner and group", false, {}, 4242, 0640, 4242, GRUPPE, 0640},
        {"root keeps the set-group-id bit", false, {}, 4242, 02750, 4242, GRUPPE, 02750},
        {"a member of the group keeps the group", true, {GRUPPE}, 0, 0664, NOBODY, GRUPPE, 0664},
        {"anybody else writes with his own group", true, {}, 0, 0666, NOBODY, NOGROUP, 0666},
        /* As a write in place would: nobody's own file is not to run as
        ** him because it ran as root before. */
        {"... and without a set-user-id bit of his own", true, {}, 0, 04666, NOBODY, NOGROUP, 0666},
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
        EXPECT_EQ(st.st_mode & 07777, f.modusNeu);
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

/* ==== What protects a file ==== */

constexpr uid_t KOLLEGE = 4242;   /* another user, no name needed */

/* The owner of the name itself, a link not followed. */
void besitzer(const std::string &pfad, uid_t uid, gid_t gid)
{
    ASSERT_EQ(lchown(pfad.c_str(), uid, gid), 0) << pfad;
}

/* An access ACL as the kernel keeps it in its extended attribute: entries
** of tag, permissions and id, in the kernel's order. */
enum : unsigned { EIGNER = 0x01, BENUTZER = 0x02, GRUPPE_EIG = 0x04, GRUPPE_N = 0x08, MASKE = 0x10, ANDERE = 0x20 };
std::string acl(std::initializer_list<std::array<unsigned, 3>> eintraege)
{
    std::string a;
    auto le = [&a](unsigned v, int n) {
        for (int i = 0; i < n; i++)
            a.push_back((char)((v >> (8 * i)) & 0xFF));
    };
    le(2, 4);
    for (const auto &e : eintraege) {
        le(e[0], 2);
        le(e[1], 2);
        le(e[0] == BENUTZER || e[0] == GRUPPE_N ? e[2] : 0xFFFFFFFFu, 4);
    }
    return a;
}
const char *const ACL = "system.posix_acl_access";

/* The value of an extended attribute of the name, or nullopt. */
std::optional<std::string> attribut(const std::string &pfad, const char *zName)
{
    char a[4096];
    ssize_t n = lgetxattr(pfad.c_str(), zName, a, sizeof a);
    if (n < 0)
        return std::nullopt;
    return std::string(a, (size_t)n);
}

bool attributSetzen(const std::string &pfad, const char *zName, const std::string &wert)
{
    return lsetxattr(pfad.c_str(), zName, wert.data(), wert.size(), 0) == 0;
}

/* A folder on a file system that keeps user attributes and ACLs: below the
** test's own, else in /dev/shm or the working folder; empty when none does.
** Removed with the TempOrdner given (or when it is left). */
class AttributOrdner {
public:
    explicit AttributOrdner(const std::string &zuerst)
    {
        for (const std::string &basis : {zuerst, std::string("/dev/shm"), fs::current_path().string()}) {
            std::string muster = basis + "/varo_attr_XXXXXX";
            if (mkdtemp(&muster[0]) == nullptr)
                continue;
            const std::string probe = muster + "/probe";
            const bool bGeht = DateiSchreiben(probe, "") && attributSetzen(probe, "user.probe", "1") &&
                               attributSetzen(probe, ACL, acl({{EIGNER, 6, 0}, {BENUTZER, 4, KOLLEGE},
                                                              {GRUPPE_EIG, 0, 0}, {MASKE, 4, 0}, {ANDERE, 0, 0}}));
            std::remove(probe.c_str());
            if (bGeht) {
                pfad = muster;
                break;
            }
            fs::remove_all(muster);
        }
    }
    ~AttributOrdner()
    {
        std::error_code ec;
        if (!pfad.empty())
            fs::remove_all(pfad, ec);
    }
    std::string pfad;
};

/* A link of another user is followed only where it gives that user no reach
** he did not have: whoever owns the position's folder could otherwise make
** any runner's refresh (root's too) read, replace or create a file of the
** link's choosing. His own file counts only in a folder of his own: one in
** a folder only root may enter is out of his reach. Nothing is read or
** written then, and the reason is a text of its own. Reading follows the
** same links as writing. */
TEST_F(DateiErsetzen, ALinkOfAnotherUserIsFollowedOnlyToHisOwnFile)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to give links to other users";
    ASSERT_EQ(chmod(tmp.pfad().c_str(), 0755), 0);
    for (const char *o : {"geheim", "pos", "heim"})
        fs::create_directory(tmp.datei(o));
    ASSERT_EQ(chmod(tmp.datei("geheim").c_str(), 0700), 0);
    besitzer(tmp.datei("pos"), NOBODY, NOGROUP);
    besitzer(tmp.datei("heim"), NOBODY, NOGROUP);
    const std::string geheim = tmp.datei("geheim/root.txt");   /* root's, 0600 */
    const std::string seinsGeheim = tmp.datei("geheim/spool");  /* nobody's, 0666, in root's 0700 folder */
    const std::string eigen = tmp.datei("pos/eigen.oli");      /* nobody's, 0666 */
    const std::string profil = tmp.datei("heim/.profile");     /* nobody's, 0644 */
    const std::string wand = tmp.datei("pos/wand.oli");
    auto link = [](const std::string &ziel, const std::string &name, uid_t uid) {
        ASSERT_EQ(symlink(ziel.c_str(), name.c_str()), 0);
        besitzer(name, uid, uid == 0 ? 0 : NOGROUP);
    };
    struct Fall {
        const char *name;
        bool bNobody;                 /* runner nobody, else root */
        std::function<void()> links;  /* made in pos/ */
        int nErgebnis;                /* 0 written, FREMD refused */
        std::string zNeu;             /* the file that gets the new content */
    };
    const Fall FAELLE[] = {
        {"another user's link to root's file", false, [&] { link(geheim, wand, NOBODY); }, FREMD, ""},
        {"a chain with one link of another user", false,
         [&] {
             link("kette.oli", wand, 0);
             link(geheim, tmp.datei("pos/kette.oli"), NOBODY);
         },
         FREMD, ""},
        {"another user's dangling link", false, [&] { link(tmp.datei("geheim/neu.txt"), wand, NOBODY); }, FREMD,
         ""},
        {"a colleague's link to the runner's own file", true, [&] { link(profil, wand, KOLLEGE); }, FREMD, ""},
        {"a chain through a third user's link", false,
         [&] {
             link("kette.oli", wand, NOBODY);
             link("eigen.oli", tmp.datei("pos/kette.oli"), KOLLEGE);
         },
         FREMD, ""},
        {"the runner's own dangling link", false, [&] { link(tmp.datei("geheim/neu.txt"), wand, 0); }, 0,
         tmp.datei("geheim/neu.txt")},
        {"the runner's own link to another user's file", false, [&] { link(eigen, wand, 0); }, 0, eigen},
        {"another user's link to his own file", false, [&] { link("eigen.oli", wand, NOBODY); }, 0, eigen},
        {"another user's link to his own file in a folder he cannot enter", false,
         [&] { link(seinsGeheim, wand, NOBODY); }, FREMD, ""},
        {"a chain of his links to his own file", false,
         [&] {
             link("kette.oli", wand, NOBODY);
             link(eigen, tmp.datei("pos/kette.oli"), NOBODY);
         },
         0, eigen},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(DateiSchreiben(geheim, "alt\n"));
        ASSERT_EQ(chmod(geheim.c_str(), 0600), 0);
        ASSERT_TRUE(DateiSchreiben(eigen, "alt\n"));
        ASSERT_EQ(chmod(eigen.c_str(), 0666), 0);
        besitzer(eigen, NOBODY, NOGROUP);
        ASSERT_TRUE(DateiSchreiben(profil, "alt\n"));
        besitzer(profil, NOBODY, NOGROUP);
        ASSERT_TRUE(DateiSchreiben(seinsGeheim, "alt\n"));
        ASSERT_EQ(chmod(seinsGeheim.c_str(), 0666), 0);
        besitzer(seinsGeheim, NOBODY, NOGROUP);
        f.links();

        const int nGelesen = f.bNobody ? alsNobody({}, [&] { return altLesen(wand); }) : altLesen(wand);
        const int nLesen = f.nErgebnis == FREMD ? FREMD : DateiExistiert(f.zNeu) ? 0 : ENOENT;
        EXPECT_EQ(nGelesen, nLesen) << (nGelesen < SPAET ? std::strerror(nGelesen) : "");
        const int rc = f.bNobody ? alsNobody({}, [&] { return neuSchreiben(wand); }) : neuSchreiben(wand);
        EXPECT_EQ(rc, f.nErgebnis) << (rc < SPAET ? std::strerror(rc) : "");
        for (const std::string &d : {geheim, eigen, profil, seinsGeheim})
            EXPECT_EQ(DateiLesen(d), d == f.zNeu ? "neu\n" : "alt\n") << d;
        if (f.zNeu.empty()) {
            EXPECT_FALSE(DateiExistiert(tmp.datei("geheim/neu.txt")));
        }
        if (f.zNeu == eigen) {
            struct stat st;
            ASSERT_EQ(stat(eigen.c_str(), &st), 0);
            EXPECT_EQ(st.st_uid, NOBODY);
        }
        EXPECT_TRUE(fs::is_symlink(wand));
        for (const char *o : {"geheim", "pos", "heim"})
            for (const auto &e : fs::directory_iterator(tmp.datei(o)))
                EXPECT_EQ(e.path().filename().string().find(".varo-tmp."), std::string::npos) << e.path();
        for (const char *n : {"pos/wand.oli", "pos/kette.oli", "geheim/neu.txt"})
            std::remove(tmp.datei(n).c_str());
    }
    EXPECT_STREQ(DateiFehlerText(DATEI_FREMDER_LINK), "symbolic link of another user, not followed");
    EXPECT_STREQ(DateiFehlerText(ENOENT), "No such file or directory");

    /* The clean-up looks beside the link's own name, and beside its target
    ** only where the writer would follow the link. */
    link(geheim, wand, NOBODY);
    const std::string beiLink = tmp.datei("pos/.wand.oli.varo-tmp.a1B2c3");
    const std::string beiZiel = tmp.datei("geheim/.root.txt.varo-tmp.a1B2c3");
    ASSERT_TRUE(DateiSchreiben(beiLink, "rest\n"));
    ASSERT_TRUE(DateiSchreiben(beiZiel, "rest\n"));
    EXPECT_EQ(NeueDateiResteEntfernen(wand.c_str()), 1);
    EXPECT_FALSE(DateiExistiert(beiLink));
    EXPECT_TRUE(DateiExistiert(beiZiel));
}

/* A file that exists and that the runner may not write himself is not
** replaced, as writing it in place would not be: his own write-protected
** file, a colleague's he may only read or not even that, one an ACL keeps
** from him. In a sticky folder only the owners of file or folder may
** replace a file: refused at the open, not after the whole file was
** written. Root writes as before. Nothing is written, no temporary file
** is left. */
TEST_F(DateiErsetzen, AFileTheRunnerMayNotWriteIsNotReplaced)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as other users";
    AttributOrdner attr(tmp.pfad());
    const std::string basis = attr.pfad.empty() ? tmp.pfad() : attr.pfad;
    ASSERT_EQ(chmod(basis.c_str(), 0755), 0);
    ASSERT_EQ(chmod(tmp.pfad().c_str(), 0755), 0);
    const std::string ordner = basis + "/ordner", ziel = ordner + "/wand.oli";
    const std::string aclSchreiben =
        acl({{EIGNER, 6, 0}, {BENUTZER, 6, NOBODY}, {GRUPPE_EIG, 0, 0}, {MASKE, 6, 0}, {ANDERE, 0, 0}});
    const std::string aclLesen =
        acl({{EIGNER, 6, 0}, {BENUTZER, 4, NOBODY}, {GRUPPE_EIG, 6, 0}, {MASKE, 6, 0}, {ANDERE, 6, 0}});
    struct Fall {
        const char *name;
        bool bNobody;
        std::vector<gid_t> gruppen;
        uid_t uidOrdner;
        mode_t modusOrdner;
        uid_t uidDatei;
        mode_t modusDatei;
        std::string acl;
        int nErgebnis;   /* 0 written */
    };
    const Fall FAELLE[] = {
        {"his own write-protected file", true, {}, NOBODY, 0755, NOBODY, 0444, "", EACCES},
        {"a colleague's file he may only read", true, {GRUPPE}, NOBODY, 0755, KOLLEGE, 0640, "", EACCES},
        {"a colleague's file he may not read", true, {}, NOBODY, 0755, KOLLEGE, 0600, "", EACCES},
        {"an ACL keeps him from writing", true, {}, NOBODY, 0755, KOLLEGE, 0666, aclLesen, EACCES},
        {"an ACL lets him write", true, {}, NOBODY, 0755, KOLLEGE, 0600, aclSchreiben, 0},
        {"root replaces a write-protected file", false, {}, NOBODY, 0755, KOLLEGE, 0444, "", 0},
        {"sticky folder, a colleague's file", true, {}, 0, 01777, KOLLEGE, 0666, "", EPERM},
        {"sticky folder of his own", true, {}, NOBODY, 01777, KOLLEGE, 0666, "", 0},
        {"sticky folder, his own file", true, {}, 0, 01777, NOBODY, 0644, "", 0},
        {"root in a colleague's sticky folder", false, {}, KOLLEGE, 01777, KOLLEGE, 0644, "", 0},
    };
    bool bOhneAcl = false;
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        if (!f.acl.empty() && attr.pfad.empty()) {
            bOhneAcl = true;
            continue;
        }
        fs::create_directory(ordner);
        ASSERT_TRUE(DateiSchreiben(ziel, "alt\n"));
        besitzer(ziel, f.uidDatei, GRUPPE);
        ASSERT_EQ(chmod(ziel.c_str(), f.modusDatei), 0);
        if (!f.acl.empty()) {
            ASSERT_TRUE(attributSetzen(ziel, ACL, f.acl)) << std::strerror(errno);
        }
        besitzer(ordner, f.uidOrdner, GRUPPE);
        ASSERT_EQ(chmod(ordner.c_str(), f.modusOrdner), 0);

        const int rc = f.bNobody ? alsNobody(f.gruppen, [&] { return neuSchreiben(ziel); }) : neuSchreiben(ziel);
        EXPECT_EQ(rc, f.nErgebnis) << (rc < SPAET ? std::strerror(rc) : std::strerror(rc - SPAET));
        EXPECT_EQ(DateiLesen(ziel), f.nErgebnis == 0 ? "neu\n" : "alt\n");
        EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 1);
        struct stat st;
        ASSERT_EQ(stat(ziel.c_str(), &st), 0);
        if (f.nErgebnis == 0 && !f.bNobody) {
            EXPECT_EQ(st.st_uid, f.uidDatei);
            EXPECT_EQ(st.st_mode & 07777, f.modusDatei);
        }
        fs::remove_all(ordner);
    }
    if (bOhneAcl)
        GTEST_SKIP() << "the cases with an ACL: no file system here keeps ACLs";
}

/* The replaced file keeps the old one's extended attributes and its ACL
** (a named colleague may read it, the owning group may not). Where the
** group cannot be kept, the new group gets what others had, in the mode
** and in the ACL's entry of the owning group; an ACL that cannot be set is
** dropped with the group bits at what it gave the owning group, so that
** nobody gains; a folder's default ACL is not given to a file that had
** none. */
TEST_F(DateiErsetzen, ExtendedAttributesAndTheAclAreKept)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as other users";
    AttributOrdner attr(tmp.pfad());
    if (attr.pfad.empty())
        GTEST_SKIP() << "no file system here keeps user attributes and ACLs";
    ASSERT_EQ(chmod(tmp.pfad().c_str(), 0755), 0);
    ASSERT_EQ(chmod(attr.pfad.c_str(), 0755), 0);
    const std::string ordner = attr.pfad + "/ordner", ziel = ordner + "/wand.oli";
    /* A colleague may read, the owning group may not (the mode shows 0640,
    ** its group bits being the ACL's mask). */
    const std::string kollegeLiest =
        acl({{EIGNER, 6, 0}, {BENUTZER, 4, KOLLEGE}, {GRUPPE_EIG, 0, 0}, {MASKE, 4, 0}, {ANDERE, 0, 0}});
    const std::string gruppeLiest =
        acl({{EIGNER, 6, 0}, {BENUTZER, 4, KOLLEGE}, {GRUPPE_EIG, 4, 0}, {MASKE, 4, 0}, {ANDERE, 0, 0}});
    const std::string gruppeOhne =
        acl({{EIGNER, 6, 0}, {BENUTZER, 4, KOLLEGE}, {GRUPPE_EIG, 0, 0}, {MASKE, 4, 0}, {ANDERE, 0, 0}});
    const std::string kollegeSchreibt =
        acl({{EIGNER, 6, 0}, {BENUTZER, 6, KOLLEGE}, {GRUPPE_EIG, 0, 0}, {MASKE, 6, 0}, {ANDERE, 4, 0}});
    const std::string vorgabe =
        acl({{EIGNER, 6, 0}, {BENUTZER, 6, KOLLEGE}, {GRUPPE_EIG, 0, 0}, {MASKE, 6, 0}, {ANDERE, 0, 0}});
    struct Fall {
        const char *name;
        bool bNobody;
        std::vector<gid_t> gruppen;
        uid_t uidAlt;
        mode_t modusAlt;      /* before the ACL is set */
        std::string aclAlt;
        std::string aclOrdner;   /* the folder's default ACL */
        const char *zAttrFehler;
        gid_t gidNeu;
        mode_t modusNeu;
        std::optional<std::string> aclNeu;
    };
    const Fall FAELLE[] = {
        {"root keeps attribute and ACL", false, {}, KOLLEGE, 0600, kollegeLiest, "", nullptr, GRUPPE, 0640,
         kollegeLiest},
        {"the owner in the group keeps them", true, {GRUPPE}, NOBODY, 0600, kollegeLiest, "", nullptr, GRUPPE, 0640,
         kollegeLiest},
        {"the group not kept: its entry from the others'", true, {}, NOBODY, 0600, gruppeLiest, "", nullptr,
         NOGROUP, 0640, gruppeOhne},
        {"the group not kept, no ACL: group bits from other bits", true, {}, NOBODY, 0664, "", "", nullptr, NOGROUP,
         0644, std::nullopt},
        {"an ACL that cannot be set widens nothing", false, {}, KOLLEGE, 0600, kollegeSchreibt, "", ACL, GRUPPE,
         0604, std::nullopt},
        {"a folder's default ACL stays off a file without one", false, {}, KOLLEGE, 0600, "", vorgabe, nullptr,
         GRUPPE, 0600, std::nullopt},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        fs::create_directory(ordner);
        besitzer(ordner, NOBODY, GRUPPE);
        if (!f.aclOrdner.empty()) {
            ASSERT_TRUE(attributSetzen(ordner, "system.posix_acl_default", f.aclOrdner)) << std::strerror(errno);
        }
        ASSERT_TRUE(DateiSchreiben(ziel, "alt\n"));
        besitzer(ziel, f.uidAlt, GRUPPE);
        ASSERT_EQ(chmod(ziel.c_str(), f.modusAlt), 0);
        /* A file made in a folder with a default ACL has one already. */
        (void)lremovexattr(ziel.c_str(), ACL);
        if (!f.aclAlt.empty()) {
            ASSERT_TRUE(attributSetzen(ziel, ACL, f.aclAlt)) << std::strerror(errno);
        }
        ASSERT_TRUE(attributSetzen(ziel, "user.varo.titel", "Wand 1"));

        g_zAttrFehler = f.zAttrFehler;
        const int rc = f.bNobody ? alsNobody(f.gruppen, [&] { return neuSchreiben(ziel); }) : neuSchreiben(ziel);
        g_zAttrFehler = nullptr;
        EXPECT_EQ(rc, 0);
        EXPECT_EQ(DateiLesen(ziel), "neu\n");
        struct stat st;
        ASSERT_EQ(stat(ziel.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, f.uidAlt);
        EXPECT_EQ(st.st_gid, f.gidNeu);
        EXPECT_EQ(st.st_mode & 07777, f.modusNeu) << std::oct << (st.st_mode & 07777);
        EXPECT_EQ(attribut(ziel, ACL), f.aclNeu);
        EXPECT_EQ(attribut(ziel, "user.varo.titel"), std::optional<std::string>("Wand 1"));
        fs::remove_all(ordner);
    }
}

/* Only "would block" means that a clean-up holds the new file: the next
** name is tried. A file system that grants no locks gets the file without
** the lock (and its clean-up leaves what it cannot lock); any other failure
** of the lock is the reason, and the file just made goes. */
TEST_F(DateiErsetzen, ALockThatFailsIsToldFromOneThatIsHeld)
{
    const std::string ziel = tmp.datei("wand.oli");
    struct Fall {
        const char *name;
        int nFehler;
        int nMal;
        int nErgebnis;   /* 0 written */
        size_t nReste;   /* temporary files left */
    };
    const Fall FAELLE[] = {
        {"no locks on this file system", ENOLCK, -1, 0, 0},
        {"an error of the lock", EIO, -1, EIO, 0},
        {"another kind of error", EINVAL, -1, EINVAL, 0},
        {"held once by a clean-up, which removes it", EWOULDBLOCK, 1, 0, 1},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(DateiSchreiben(ziel, "alt\n"));
        g_nSperrFehler = f.nFehler;
        g_nSperrArt = LOCK_EX;
        g_nSperrMal = f.nMal;
        const int rc = neuSchreiben(ziel);
        g_nSperrFehler = 0;
        EXPECT_EQ(rc, f.nErgebnis) << (rc < SPAET ? std::strerror(rc) : "");
        EXPECT_EQ(DateiLesen(ziel), f.nErgebnis == 0 ? "neu\n" : "alt\n");
        EXPECT_EQ(andere({"wand.oli"}).size(), f.nReste);
        /* Here no clean-up held the file: the next one removes it. */
        EXPECT_EQ(NeueDateiResteEntfernen(ziel.c_str()), (int)f.nReste);
    }

    /* The clean-up where no lock is granted leaves the file. */
    const std::string rest = tmp.datei(".wand.oli.varo-tmp.a1B2c3");
    ASSERT_TRUE(DateiSchreiben(rest, "rest\n"));
    g_nSperrFehler = ENOLCK;
    g_nSperrArt = LOCK_SH | LOCK_EX;
    g_nSperrMal = -1;
    EXPECT_EQ(NeueDateiResteEntfernen(ziel.c_str()), 0);
    g_nSperrFehler = 0;
    EXPECT_EQ(DateiLesen(rest), "rest\n");
}

/* The folder is synced after the rename. When that fails, the new file is
** in place all the same: the result says "written, not confirmed" (2) with
** the reason, not "failed". A folder the runner may write but not read
** cannot be opened for it: its file system is synced instead. */
TEST_F(DateiErsetzen, AFolderSyncThatFailsSaysWrittenButNotConfirmed)
{
    struct Fall {
        const char *name;
        bool bNurSchreiben;   /* a folder nobody may write but not read */
        int nOrdnerFehler;
        int nSyncfsFehler;
        int nErgebnis;
        int nFehler;
        bool bSyncfs;   /* the file system was synced */
    };
    const Fall FAELLE[] = {
        {"sync of the folder fails", false, EIO, 0, 2, EIO, false},
        {"a file system that syncs no folders", false, EINVAL, 0, 0, 0, false},
        {"a write-only folder: its file system", true, 0, 0, 0, 0, true},
        {"a write-only folder whose file system fails", true, 0, EIO, 2, EIO, true},
    };
    const bool bRoot = geteuid() == 0;
    ASSERT_EQ(chmod(tmp.pfad().c_str(), 0755), 0);
    const std::string ordner = tmp.datei("ordner"), ziel = ordner + "/wand.oli";
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        if (f.bNurSchreiben && !bRoot) {
            GTEST_SKIP() << "needs root to act as another user";
        }
        fs::create_directory(ordner);
        ASSERT_TRUE(DateiSchreiben(ziel, "alt\n"));
        ASSERT_EQ(chmod(ziel.c_str(), 0666), 0);
        if (f.bNurSchreiben) {
            besitzer(ordner, NOBODY, NOGROUP);
            ASSERT_EQ(chmod(ordner.c_str(), 0300), 0);
        }
        auto schreiben = [&]() -> int {
            std::vector<std::string> aufrufe;
            NEUE_DATEI neu;
            FILE *d = NeueDateiOeffnen(&neu, ziel.c_str());
            if (d == nullptr)
                return 255;
            fputs("neu\n", d);
            g_nOrdnerSyncFehler = f.nOrdnerFehler;
            g_nSyncfsFehler = f.nSyncfsFehler;
            g_pAufrufe = &aufrufe;
            const int rc = NeueDateiAbschliessen(&neu, 1);
            const int nFehler = errno;
            g_pAufrufe = nullptr;
            g_nOrdnerSyncFehler = g_nSyncfsFehler = 0;
            const bool bSyncfs = std::find(aufrufe.begin(), aufrufe.end(), "syncfs") != aufrufe.end();
            /* One number through a child's exit status. */
            return rc * 64 + (rc != 0 ? nFehler : 0) + (bSyncfs ? 32 : 0);
        };
        const int nAus = f.bNurSchreiben ? alsNobody({}, schreiben) : schreiben();
        EXPECT_EQ(nAus / 64, f.nErgebnis);
        EXPECT_EQ(nAus % 32, f.nFehler) << std::strerror(nAus % 32);
        EXPECT_EQ((nAus & 32) != 0, f.bSyncfs);
        ASSERT_EQ(chmod(ordner.c_str(), 0755), 0);
        EXPECT_EQ(DateiLesen(ziel), "neu\n");
        EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 1);
        fs::remove_all(ordner);
    }
}

/* A run killed while it writes leaves a remnant of its own: owner, group
** and permissions of the old file come only just before the rename, so
** that a killed root run leaves root's file, which root's clean-up takes. */
TEST_F(DateiErsetzen, AKilledRootRunLeavesARemnantThatRootsCleanUpRemoves)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to give files to other users";
    const std::string ziel = tmp.datei("wand.oli");
    ASSERT_TRUE(DateiSchreiben(ziel, "alt\n"));
    besitzer(ziel, NOBODY, NOGROUP);
    ASSERT_EQ(chmod(ziel.c_str(), 0644), 0);
    pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        NEUE_DATEI neu;
        FILE *f = NeueDateiOeffnen(&neu, ziel.c_str());
        if (f == nullptr)
            _exit(1);
        fputs("halb", f);
        fflush(f);
        _exit(0);   /* killed before the end */
    }
    int st = 0;
    waitpid(kind, &st, 0);
    ASSERT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0);
    const std::vector<std::string> reste = andere({"wand.oli"});
    ASSERT_EQ(reste.size(), 1u);
    struct stat sr;
    ASSERT_EQ(stat(tmp.datei(reste[0]).c_str(), &sr), 0);
    EXPECT_EQ(sr.st_uid, 0u);
    EXPECT_EQ(sr.st_mode & 07777, 0600u) << "a part of a file is no one else's to read";
    EXPECT_EQ(NeueDateiResteEntfernen(ziel.c_str()), 1);
    EXPECT_TRUE(andere({"wand.oli"}).empty());
    EXPECT_EQ(DateiLesen(ziel), "alt\n");
}



/* The data reach the disk while the temporary file is still the writer's
** own and his alone: a root run killed in that long wait leaves root's
** remnant. Owner and permissions of the old file come after, and a second
** sync takes them to the disk before the rename. */
TEST_F(DateiErsetzen, DataAreSyncedBeforeTheFileIsGivenAway)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to give files to other users";
    const std::string ziel = tmp.datei("wand.oli");
    ASSERT_TRUE(DateiSchreiben(ziel, "alt\n"));
    besitzer(ziel, NOBODY, NOGROUP);
    ASSERT_EQ(chmod(ziel.c_str(), 0644), 0);
    std::vector<std::pair<uid_t, mode_t>> syncs;
    g_pDateiSyncs = &syncs;
    const int rc = neuSchreiben(ziel);
    g_pDateiSyncs = nullptr;
    EXPECT_EQ(rc, 0);
    const std::vector<std::pair<uid_t, mode_t>> erwartet = {{0, 0600}, {NOBODY, 0644}};
    EXPECT_EQ(syncs, erwartet);
    EXPECT_EQ(DateiLesen(ziel), "neu\n");
}

/* An immutable or append-only file cannot be replaced, by root neither:
** refused at the open with the system's reason, before a temporary file is
** made, not after the whole file was written. */
TEST_F(DateiErsetzen, AnImmutableOrAppendOnlyFileIsRefusedAtTheOpen)
{
    const std::string ziel = tmp.datei("wand.inp");
    struct Fall { const char *name; int nFlags; };
    const Fall FAELLE[] = {
        {"immutable", FS_IMMUTABLE_FL},
        {"append-only", FS_APPEND_FL},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(DateiSchreiben(ziel, "alt\n"));
        if (!inodeFlags(ziel, f.nFlags, true)) {
            GTEST_SKIP() << "the file system or the process sets no inode flags here";
        }
        const int rc = neuSchreiben(ziel);
        ASSERT_TRUE(inodeFlags(ziel, f.nFlags, false));
        EXPECT_EQ(rc, EPERM) << (rc < SPAET ? std::strerror(rc) : std::strerror(rc - SPAET));
        EXPECT_STREQ(DateiFehlerText(EPERM), "Operation not permitted");
        EXPECT_EQ(DateiLesen(ziel), "alt\n");
        EXPECT_TRUE(andere({"wand.inp"}).empty());
        std::remove(ziel.c_str());
    }
}

/* A new file in a folder with a default ACL gets what a plain create
** there gives (the default ACL cut to mode 0666, no umask), not the
** narrower rights the temporary file was made with. */
TEST_F(DateiErsetzen, ANewFileInAFolderWithADefaultAclGetsWhatACreateGives)
{
    AttributOrdner attr(tmp.pfad());
    if (attr.pfad.empty())
        GTEST_SKIP() << "no file system here keeps ACLs";
    const std::string ordner = attr.pfad + "/ordner";
    fs::create_directory(ordner);
    ASSERT_TRUE(attributSetzen(ordner, "system.posix_acl_default",
                               acl({{EIGNER, 7, 0}, {BENUTZER, 6, KOLLEGE}, {GRUPPE_EIG, 5, 0}, {MASKE, 7, 0},
                                    {ANDERE, 5, 0}})))
        << std::strerror(errno);
    const mode_t nUmask = umask(077);   /* the ACL, not the umask, decides */
    const std::string probe = ordner + "/probe.oli", ziel = ordner + "/wand.oli";
    const bool bProbe = DateiSchreiben(probe, "");
    const int rc = neuSchreiben(ziel);
    umask(nUmask);
    ASSERT_TRUE(bProbe);
    EXPECT_EQ(rc, 0);
    struct stat sp, sz;
    ASSERT_EQ(stat(probe.c_str(), &sp), 0);
    ASSERT_EQ(stat(ziel.c_str(), &sz), 0);
    EXPECT_EQ(sz.st_mode & 07777, sp.st_mode & 07777) << std::oct << (sz.st_mode & 07777);
    /* By hand: owner rw-, colleague rw-, owning group r-x (the mask rules
    ** it), mask rw-, others r--. */
    const std::string erwartet =
        acl({{EIGNER, 6, 0}, {BENUTZER, 6, KOLLEGE}, {GRUPPE_EIG, 5, 0}, {MASKE, 6, 0}, {ANDERE, 4, 0}});
    EXPECT_EQ(attribut(probe, ACL), std::optional<std::string>(erwartet));
    EXPECT_EQ(attribut(ziel, ACL), std::optional<std::string>(erwartet));
    EXPECT_EQ(sz.st_mode & 0777, 0664u);
}

} // namespace

namespace {

/* A folder that refuses the removal or the rename of a name (append-only)
** or any change (immutable), for root too, is found before a temporary
** file is made: it would stay there for good. The reason names the folder,
** not the file; nothing in it changes, nothing is replaced or removed. */
TEST_F(DateiErsetzen, AnImmutableOrAppendOnlyFolderIsRefusedBeforeATemporaryFile)
{
    const std::string ordner = tmp.datei("ordner"), ziel = ordner + "/wand.inp";
    struct Fall { const char *name; int nFlags; bool bDa; };
    const Fall FAELLE[] = {
        {"append-only, the file there", FS_APPEND_FL, true},
        {"append-only, a new file", FS_APPEND_FL, false},
        {"immutable, the file there", FS_IMMUTABLE_FL, true},
        {"immutable, a new file", FS_IMMUTABLE_FL, false},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        fs::create_directory(ordner);
        if (f.bDa) {
            ASSERT_TRUE(DateiSchreiben(ziel, "alt\n"));
        }
        if (!inodeFlags(ordner, f.nFlags, true)) {
            fs::remove_all(ordner);
            GTEST_SKIP() << "the file system or the process sets no inode flags here";
        }
        const int rc = neuSchreiben(ziel);
        errno = 0;
        const int rcEntfernen = DateiEntfernen(ziel.c_str());
        const int nEntfernen = errno;
        const std::vector<std::string> namen = [&] {
            std::vector<std::string> v;
            for (const auto &e : fs::directory_iterator(ordner))
                v.push_back(e.path().filename().string());
            return v;
        }();
        ASSERT_TRUE(inodeFlags(ordner, f.nFlags, false));
        EXPECT_EQ(rc, DATEI_ORDNER_GESPERRT) << (rc < SPAET ? std::strerror(rc) : std::strerror(rc - SPAET));
        EXPECT_EQ(rcEntfernen, 1);
        EXPECT_EQ(nEntfernen, f.bDa ? DATEI_ORDNER_GESPERRT : ENOENT) << std::strerror(nEntfernen);
        EXPECT_EQ(namen, f.bDa ? std::vector<std::string>{"wand.inp"} : std::vector<std::string>{});
        if (f.bDa) {
            EXPECT_EQ(DateiLesen(ziel), "alt\n");
        }
        fs::remove_all(ordner);
    }
    EXPECT_STREQ(DateiFehlerText(DATEI_ORDNER_GESPERRT), "folder is immutable or append-only");
}

}  // namespace

namespace {

/* The folder a new version would go to, resolved once by the door's rule:
** the descriptor is that folder (the same inode as the folder the name leads
** to), and its name is the system's name of it, also where the path's text
** would read otherwise (a folder link followed by ".."). A folder that does
** not open gives the reason and the path the walk read, from the working
** folder for a relative name; a link swapped after the call changes neither. */
TEST_F(DateiErsetzen, TheFolderOfAFileIsOpenedAndNamedAsTheDoorResolvesIt)
{
    const std::string basis = fs::canonical(tmp.pfad()).string();
    fs::create_directories(tmp.datei("a/b"));
    fs::create_directories(tmp.datei("c"));
    ASSERT_TRUE(DateiSchreiben(tmp.datei("c/ziel"), "x"));
    fs::create_symlink(tmp.datei("a/b"), tmp.datei("ordnerlink"));
    fs::create_symlink("c/ziel", tmp.datei("dateilink"));
    fs::create_symlink("schleife2", tmp.datei("schleife1"));
    fs::create_symlink("schleife1", tmp.datei("schleife2"));
    char zAlt[PATH_MAX];
    ASSERT_NE(getcwd(zAlt, sizeof zAlt), nullptr);
    ASSERT_EQ(chdir(tmp.pfad().c_str()), 0);
    struct Fall {
        const char *name;
        const char *datei;
        std::string ordner;   /* the folder's name; "" where none opens */
        int nFehler;
        std::string erreicht; /* the name given where none opens */
    };
    const Fall FAELLE[] = {
        {"a file in a folder", "a/b/x.inp", basis + "/a/b", 0, ""},
        {"a missing file", "a/neu.inp", basis + "/a", 0, ""},
        {"a file in the working folder", "x.inp", basis, 0, ""},
        {"a link in the last place: its file's folder", "dateilink", basis + "/c", 0, ""},
        {"a folder link on the way", "ordnerlink/x.inp", basis + "/a/b", 0, ""},
        /* ".." after a folder link is the link's target's parent */
        {"a folder link followed by ..", "ordnerlink/../x.inp", basis + "/a", 0, ""},
        {"a missing folder", "weg/x.inp", "", ENOENT, basis + "/weg"},
        {"a link loop", "schleife1", "", ELOOP, ""},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        char *zOrdner = reinterpret_cast<char *>(1);
        errno = 0;
        const int fd = DateiOrdnerDerDatei(f.datei, &zOrdner);
        const int nFehler = errno;
        const std::string ordner = zOrdner != nullptr ? zOrdner : "";
        free(zOrdner);
        if (f.nFehler != 0) {
            EXPECT_EQ(fd, -1);
            EXPECT_EQ(nFehler, f.nFehler);
            if (!f.erreicht.empty()) {
                EXPECT_EQ(ordner, f.erreicht);
            }
            continue;
        }
        ASSERT_GE(fd, 0);
        EXPECT_EQ(ordner, f.ordner);
        struct stat a, b;
        ASSERT_EQ(fstat(fd, &a), 0);
        ASSERT_EQ(stat(f.ordner.c_str(), &b), 0);
        EXPECT_TRUE(a.st_dev == b.st_dev && a.st_ino == b.st_ino);
        EXPECT_NE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
        close(fd);
    }

    /* A folder link swapped after the call: the descriptor stays on the
    ** folder that was checked. */
    char *zOrdner = nullptr;
    const int fd = DateiOrdnerDerDatei("ordnerlink/x.inp", &zOrdner);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(unlink(tmp.datei("ordnerlink").c_str()), 0);
    fs::create_symlink(tmp.datei("c"), tmp.datei("ordnerlink"));
    struct stat a, b;
    ASSERT_EQ(fstat(fd, &a), 0);
    ASSERT_EQ(stat(tmp.datei("a/b").c_str(), &b), 0);
    EXPECT_TRUE(a.st_dev == b.st_dev && a.st_ino == b.st_ino);
    EXPECT_STREQ(zOrdner, (basis + "/a/b").c_str());
    free(zOrdner);
    close(fd);
    EXPECT_EQ(chdir(zAlt), 0);
}

}  // namespace
