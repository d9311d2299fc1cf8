/* tst_datei_sperre.cpp -- lock files: opened or made in the folder the
** link rule of reading leads to, never through a link in their own place,
** never anything but a regular file; removed only while the name still
** names the locked file. */
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "basis_test.h"
#include "datei_ersetzen.h"
#include "temp_ordner.h"

namespace {

constexpr uid_t KOLLEGE = 4242;   /* another user, no name needed */

/* Runs fn in a child process as the user KOLLEGE (root only) and returns
** its result, or -1. */
int alsKollege(const std::function<int()> &fn)
{
    const pid_t kind = fork();
    if (kind == 0) {
        if (setgroups(0, nullptr) != 0 || setresgid(KOLLEGE, KOLLEGE, KOLLEGE) != 0
            || setresuid(KOLLEGE, KOLLEGE, KOLLEGE) != 0)
            _exit(250);
        _exit(fn() & 0xFF);
    }
    int st = 0;
    waitpid(kind, &st, 0);
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

/* DateiSperreOeffnen's result as one number: how the file was opened
** (O_RDWR + 1 or O_RDONLY + 1) or its errno as a negative number. */
int oeffnen(const std::string &pfad)
{
    errno = 0;
    const int fd = DateiSperreOeffnen(pfad.c_str());
    if (fd < 0)
        return -errno;
    const int nArt = fcntl(fd, F_GETFL) & O_ACCMODE;
    close(fd);
    return nArt + 1;
}

class DateiSperre : public BasisTest {
protected:
    TempOrdner tmp_;
};

/* What the lock file's open gives, as the runner and as a colleague. */
TEST_F(DateiSperre, OpensOrMakesOnlyARegularFileByTheLinkRule)
{
    const mode_t nMaske = umask(022);
    const std::string neu = tmp_.datei("neu.lck");
    EXPECT_EQ(oeffnen(neu), O_RDWR + 1);
    struct stat st;
    ASSERT_EQ(stat(neu.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    /* opened again as it is */
    ASSERT_TRUE(DateiSchreiben(neu, "bleibt\n"));
    EXPECT_EQ(oeffnen(neu), O_RDWR + 1);
    EXPECT_EQ(DateiLesen(neu), "bleibt\n");

    /* a pipe is refused at once, not waited on */
    const std::string rohr = tmp_.datei("rohr.lck");
    ASSERT_EQ(mkfifo(rohr.c_str(), 0666), 0);
    EXPECT_EQ(oeffnen(rohr), -EINVAL);
    /* and so is a folder, as no regular file (it gave EISDIR) */
    const std::string ordner = tmp_.datei("ordner.lck");
    ASSERT_EQ(mkdir(ordner.c_str(), 0755), 0);
    EXPECT_EQ(oeffnen(ordner), -EINVAL);
    /* the runner's own folder link on the way is followed */
    ASSERT_EQ(mkdir(tmp_.datei("echt").c_str(), 0755), 0);
    ASSERT_EQ(symlink("echt", tmp_.datei("ordnerlink").c_str()), 0);
    EXPECT_EQ(oeffnen(tmp_.datei("ordnerlink/wand.lck")), O_RDWR + 1);
    EXPECT_TRUE(DateiExistiert(tmp_.datei("echt/wand.lck")));
    umask(nMaske);

    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    /* as root: a colleague's link to a folder only root may enter is not
    ** followed on the way */
    const std::string privat = tmp_.datei("privat");
    ASSERT_EQ(mkdir(privat.c_str(), 0700), 0);
    const std::string fremderOrdnerlink = tmp_.datei("fremder_ordner");
    ASSERT_EQ(symlink(privat.c_str(), fremderOrdnerlink.c_str()), 0);
    ASSERT_EQ(lchown(fremderOrdnerlink.c_str(), KOLLEGE, KOLLEGE), 0);
    EXPECT_EQ(oeffnen(fremderOrdnerlink + "/wand.lck"), -DATEI_FREMDER_LINK);
    EXPECT_FALSE(DateiExistiert(privat + "/wand.lck"));
    /* a colleague's own folder and file, and a file of root's */
    const std::string kollege = tmp_.datei("kollege");
    ASSERT_EQ(mkdir(kollege.c_str(), 0755), 0);
    ASSERT_EQ(chown(kollege.c_str(), KOLLEGE, KOLLEGE), 0);
    ASSERT_TRUE(DateiSchreiben(kollege + "/seine.lock", "4711\n"));
    ASSERT_EQ(chown((kollege + "/seine.lock").c_str(), KOLLEGE, KOLLEGE), 0);
    ASSERT_EQ(chmod((kollege + "/seine.lock").c_str(), 0644), 0);
    ASSERT_TRUE(DateiSchreiben(privat + "/dienst.lock", "0815\n"));
    ASSERT_EQ(chmod((privat + "/dienst.lock").c_str(), 0600), 0);

    /* A link in the lock file's own place is never followed, whoever owns
    ** it and wherever it leads: a lock needs none. Its target is neither
    ** opened, locked nor made, and it stays as it was. */
    struct Fall {
        const char *name;
        std::string ziel;    /* the link's text */
        uid_t uidLink;       /* its owner */
        uid_t uidZiel;       /* the target's owner; (uid_t)-1 where missing */
        mode_t nModus;       /* the target's mode */
        const char *zInhalt; /* the target's bytes */
    };
    const Fall FAELLE[] = {
        {"a colleague's link to his own file", kollege + "/seine.lock", KOLLEGE, KOLLEGE, 0644, "4711\n"},
        {"a colleague's link to a missing file of his", kollege + "/fehlt.lock", KOLLEGE, (uid_t)-1, 0, ""},
        {"a colleague's link to root's file", privat + "/dienst.lock", KOLLEGE, 0, 0600, "0815\n"},
        {"the runner's own link to his own file", privat + "/dienst.lock", 0, 0, 0600, "0815\n"},
        {"the runner's own link to a missing file", tmp_.datei("ziel.lck"), 0, (uid_t)-1, 0, ""},
    };
    int i = 0;
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        const std::string link = tmp_.datei("link" + std::to_string(i++) + ".lck");
        ASSERT_EQ(symlink(f.ziel.c_str(), link.c_str()), 0);
        ASSERT_EQ(lchown(link.c_str(), f.uidLink, f.uidLink), 0);
        EXPECT_EQ(oeffnen(link), -EINVAL);
        ASSERT_EQ(lstat(link.c_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode));
        if (f.uidZiel == (uid_t)-1) {
            EXPECT_FALSE(DateiExistiert(f.ziel));
            continue;
        }
        const std::string ziel = f.ziel[0] == '/' ? f.ziel : tmp_.datei(f.ziel);
        ASSERT_EQ(lstat(ziel.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, f.uidZiel);
        if (S_ISREG(st.st_mode)) {
            EXPECT_EQ(st.st_mode & 07777, f.nModus);
            EXPECT_EQ(DateiLesen(ziel), f.zInhalt);
        }
    }

    /* as the colleague: root's file he may only read is opened for reading;
    ** root's file in a sticky folder is not his to use */
    ASSERT_EQ(chmod(tmp_.pfad().c_str(), 0755), 0);
    const std::string nurLesbar = tmp_.datei("lesbar.lck");
    ASSERT_TRUE(DateiSchreiben(nurLesbar, ""));
    ASSERT_EQ(chmod(nurLesbar.c_str(), 0644), 0);
    EXPECT_EQ(alsKollege([&] { return oeffnen(nurLesbar) == O_RDONLY + 1 ? 0 : 1; }), 0);
    const std::string klebrig = tmp_.datei("klebrig");
    ASSERT_EQ(mkdir(klebrig.c_str(), 0777), 0);
    ASSERT_EQ(chmod(klebrig.c_str(), 01777), 0);
    ASSERT_TRUE(DateiSchreiben(klebrig + "/wand.lck", ""));
    ASSERT_EQ(chmod((klebrig + "/wand.lck").c_str(), 0666), 0);
    EXPECT_EQ(alsKollege([&] { return oeffnen(klebrig + "/wand.lck") == -EPERM ? 0 : 1; }), 0);
}

/* The last user of a lock file removes it only while its name still names
** the file he locked: a file made anew in its place by another process
** stays. */
TEST_F(DateiSperre, RemovedOnlyWhileTheNameNamesTheLockedFile)
{
    const std::string name = tmp_.datei("wand.lck");
    const int fd = DateiSperreOeffnen(name.c_str());
    ASSERT_GE(fd, 0);
    EXPECT_EQ(DateiGleicheDatei(fd, name.c_str()), 1);

    /* another process removed it and made a new one */
    ASSERT_EQ(unlink(name.c_str()), 0);
    EXPECT_EQ(DateiGleicheDatei(fd, name.c_str()), 0);
    ASSERT_TRUE(DateiSchreiben(name, "neu\n"));
    EXPECT_EQ(DateiGleicheDatei(fd, name.c_str()), 0);
    errno = 0;
    EXPECT_EQ(DateiSperreEntfernen(fd, name.c_str()), 1);
    EXPECT_EQ(errno, ESTALE);
    EXPECT_EQ(DateiLesen(name), "neu\n");
    close(fd);

    /* The locked file renamed and a link to it put in its name's place:
    ** the name no longer names a lock file, and neither the link nor the
    ** file it leads to is removed. */
    const int fdUmbenannt = DateiSperreOeffnen(name.c_str());
    ASSERT_GE(fdUmbenannt, 0);
    const std::string anders = tmp_.datei("anders.lck");
    ASSERT_EQ(rename(name.c_str(), anders.c_str()), 0);
    ASSERT_EQ(symlink("anders.lck", name.c_str()), 0);
    EXPECT_EQ(DateiGleicheDatei(fdUmbenannt, name.c_str()), 0);
    errno = 0;
    EXPECT_EQ(DateiSperreEntfernen(fdUmbenannt, name.c_str()), 1);
    EXPECT_EQ(errno, EINVAL);
    struct stat st;
    ASSERT_EQ(lstat(name.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_TRUE(DateiExistiert(anders));
    close(fdUmbenannt);
    ASSERT_EQ(unlink(name.c_str()), 0);

    const int fdNeu = DateiSperreOeffnen(name.c_str());
    ASSERT_GE(fdNeu, 0);
    EXPECT_EQ(DateiSperreEntfernen(fdNeu, name.c_str()), 0);
    EXPECT_FALSE(DateiExistiert(name));
    errno = 0;
    EXPECT_EQ(DateiSperreEntfernen(fdNeu, name.c_str()), 1);
    EXPECT_EQ(errno, ENOENT);
    close(fdNeu);
}

} // namespace
