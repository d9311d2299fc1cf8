/* tst_datei_sperre.cpp -- lock files: opened or made by the link rule of
** reading, never a link of another user, never anything but a regular file;
** removed only while the name still names the locked file. */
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
    /* the runner's own link is followed, to a file it makes where missing */
    const std::string eigenerLink = tmp_.datei("eigen.lck");
    ASSERT_EQ(symlink("ziel.lck", eigenerLink.c_str()), 0);
    EXPECT_EQ(oeffnen(eigenerLink), O_RDWR + 1);
    EXPECT_TRUE(DateiExistiert(tmp_.datei("ziel.lck")));
    umask(nMaske);

    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    /* a colleague's link to root's file in a folder only root may enter:
    ** neither opened nor, where missing, made */
    const std::string privat = tmp_.datei("privat");
    ASSERT_EQ(mkdir(privat.c_str(), 0700), 0);
    ASSERT_TRUE(DateiSchreiben(privat + "/dienst.lock", ""));
    for (const char *ziel : {"dienst.lock", "fehlt.lock"}) {
        SCOPED_TRACE(ziel);
        const std::string link = tmp_.datei(std::string("fremd_") + ziel);
        ASSERT_EQ(symlink((privat + "/" + ziel).c_str(), link.c_str()), 0);
        ASSERT_EQ(lchown(link.c_str(), KOLLEGE, KOLLEGE), 0);
        EXPECT_EQ(oeffnen(link), -DATEI_FREMDER_LINK);
    }
    EXPECT_FALSE(DateiExistiert(privat + "/fehlt.lock"));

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
