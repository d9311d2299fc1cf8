/* tst_iqcss.cpp -- style sheets assembled from files, with macros. */
#include "iqcss.h"
#include "datei_ersetzen.h"
#include "widgets_test.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

class IQcssTest : public WidgetsTest
{
protected:
    // Writes inhalt to the given name in the temporary folder and fails the test if the file
    // cannot be opened or fully written; a later write replaces earlier content.
    void schreibe(const char *name, const QByteArray &inhalt)
    {
        QFile f(dir.path() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(inhalt), inhalt.size());
    }
    // Builds a new IQcss on each call, so nothing carries over between calls; with common set,
    // zeze.css is read as well, as the test of the common file shows.
    QString blatt(bool common = true)
    {
        IQcss css(dir.path(), "varo.css");
        css.getMyStyleSheet(common);
        return css.styleSheet();
    }

    QTemporaryDir dir;
};

TEST_F(IQcssTest, MacrosAreExpanded)
{
    struct Fall { const char *name; const char *css; const char *erwartet; };
    // A macro is "@name", '=' and a value up to '*'; its definition text stays in the sheet, and
    // each "$name" is replaced. For example, "@e *= x; [$e]" has its star before the '=', so $e
    // gets an empty value and "[]" results.
    const Fall FAELLE[] = {
        {"comment stays, macro replaced",
         "/* @rand = 1px solid grey */\nQPushButton { border: $rand; }",
         "/* @rand = 1px solid grey */\nQPushButton { border: 1px solid grey; }"},
        {"longer name replaced first",
         "/* @farbe = red* @farbe2 = blue* */ a{color:$farbe2} b{color:$farbe}",
         "/* @farbe = red* @farbe2 = blue* */ a{color:blue} b{color:red}"},
        {"first definition wins",
         "/* @x = 1* @x = 2* */ $x",
         "/* @x = 1* @x = 2* */ 1"},
        {"at sign as first character",
         "@a=b* $a",
         "@a=b* b"},
        {"at without equals and star defines nothing; a later at starts afresh",
         "@a b @c = d* $a $c",
         "@a b @c = d* $a d"},
        {"star before equals gives an empty value",
         "@e *= x; [$e]",
         "@e *= x; []"},
        {"tabs and line breaks belong to the value",
         "@t =\tx\ny  * $t",
         "@t =\tx\ny  * \tx\ny"},
        {"case-sensitive names",
         "@Farbe = red* $farbe $Farbe",
         "@Farbe = red* $farbe red"},
        {"no macros",
         "QWidget { color: black; }",
         "QWidget { color: black; }"},
    };
    // SCOPED_TRACE names the case in failures; each case overwrites varo.css and builds the sheet
    // without the common file.
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        schreibe("varo.css", f.css);
        EXPECT_EQ(blatt(false), QString::fromLatin1(f.erwartet));
    }
}

TEST_F(IQcssTest, CommonFileComesFirstAndLendsItsMacros)
{
    // With common, zeze.css comes first and its @hg fills $hg in varo.css; without it, "$hg" stays
    // as written.
    schreibe("zeze.css", "/* @hg = #FEFCF0 */\n");
    schreibe("varo.css", "QDialog { background: $hg; }");
    EXPECT_EQ(blatt(true), "/* @hg = #FEFCF0 */\nQDialog { background: #FEFCF0; }");
    EXPECT_EQ(blatt(false), "QDialog { background: $hg; }");
}

TEST_F(IQcssTest, MissingFiles)
{
    // With neither file present, both kinds of build give an empty sheet; zeze.css alone is enough
    // for a build with common.
    EXPECT_EQ(blatt(false), "");
    EXPECT_EQ(blatt(true), "");
    schreibe("zeze.css", "a{}");
    EXPECT_EQ(blatt(true), "a{}");

    // Before getMyStyleSheet is called, the sheet is empty.
    IQcss css(dir.path(), "varo.css");
    EXPECT_EQ(css.styleSheet(), "");
}

TEST_F(IQcssTest, BytesAreLatin1UpToZero)
{
    // The 18 bytes hold a zero byte after "a{}"; everything from that zero on is dropped, and the
    // high bytes are read as Latin-1, as the expected string shows.
    schreibe("varo.css", QByteArray("/* Gr\xF6\xDF" "e */ a{}\0b{}", 18));
    EXPECT_EQ(blatt(false), QString::fromUtf16(u"/* Gr\u00F6\u00DFe */ a{}"));
}

TEST_F(IQcssTest, RebuildStartsAfresh)
{
    schreibe("varo.css", "a{}");
    IQcss css(dir.path(), "varo.css");
    css.getMyStyleSheet(false);
    css.getMyStyleSheet(false);
    EXPECT_EQ(css.styleSheet(), "a{}");
    QFile::remove(dir.path() + "/varo.css");
    // The default argument is used here, and zeze.css is absent, so the empty result shows that a
    // rebuild discards the earlier sheet instead of keeping it.
    css.getMyStyleSheet();
    EXPECT_EQ(css.styleSheet(), "");
}

/* A sheet is read as every file of the program is: a socket (which does
** not open) is no regular file, and another user's link to a file he may
** not read himself is not followed. Both are left out and named with the
** reason, the other sheet is used. */
TEST_F(IQcssTest, ASocketOrAnotherUsersLinkIsLeftOutWithTheReason)
{
    const QString pfad = dir.path() + "/varo.css";
    const QString geheim = dir.path() + "/geheim";
    // bRoot marks the case that needs root to hand a link to another owner; nGrund is the reason
    // abgewiesenGrund must report for the refused path.
    struct Fall { const char *name; bool bRoot; int nGrund; };
    const Fall FAELLE[] = {
        {"a socket", false, EINVAL},
        {"another user's link to root's sheet", true, DATEI_FREMDER_LINK},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        // Giving a link to another owner with lchown needs root, so this case is skipped for other
        // users.
        if (f.bRoot && geteuid() != 0)
            continue;
        schreibe("zeze.css", "a{}");
        int fdSocket = -1;
        const QByteArray name = QFile::encodeName(pfad);
        if (!f.bRoot) {
            // A Unix socket bound at the sheet's path puts a file there that is not a regular
            // file; the path must first be checked to fit into sun_path.
            fdSocket = socket(AF_UNIX, SOCK_STREAM, 0);
            ASSERT_GE(fdSocket, 0);
            struct sockaddr_un adr = {};
            adr.sun_family = AF_UNIX;
            ASSERT_LT((size_t)name.size(), sizeof adr.sun_path);
            std::strcpy(adr.sun_path, name.constData());
            ASSERT_EQ(bind(fdSocket, (struct sockaddr *)&adr, sizeof adr), 0);
        } else {
            // A folder with mode 0700 holds the real sheet; the link to it is then given to uid
            // 4242, a user who could not read the target himself.
            ASSERT_EQ(mkdir(QFile::encodeName(geheim).constData(), 0700), 0);
            schreibe("geheim/varo.css", "geheim{}");
            ASSERT_EQ(symlink(QFile::encodeName(geheim + "/varo.css").constData(), name.constData()), 0);
            ASSERT_EQ(lchown(name.constData(), 4242, 4242), 0);
        }
        IQcss css(dir.path(), "varo.css");
        css.getMyStyleSheet();
        EXPECT_EQ(css.styleSheet(), "a{}");
        // Only varo.css is refused; zeze.css still supplies "a{}" and reports the reason 0.
        EXPECT_EQ(css.abgewiesen(), QStringList{pfad});
        EXPECT_EQ(css.abgewiesenGrund(pfad), f.nGrund);
        EXPECT_EQ(css.abgewiesenGrund(dir.path() + "/zeze.css"), 0);
        if (fdSocket >= 0)
            close(fdSocket);
        // Removing the socket or the link frees the path for the next case.
        QFile::remove(pfad);
    }
}

} // namespace
