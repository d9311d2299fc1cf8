/* tst_iqcss.cpp -- style sheets assembled from files, with macros. */
#include "iqcss.h"
#include "widgets_test.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

namespace {

class IQcssTest : public WidgetsTest
{
protected:
    void schreibe(const char *name, const QByteArray &inhalt)
    {
        QFile f(dir.path() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(inhalt), inhalt.size());
    }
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
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        schreibe("varo.css", f.css);
        EXPECT_EQ(blatt(false), QString::fromLatin1(f.erwartet));
    }
}

TEST_F(IQcssTest, CommonFileComesFirstAndLendsItsMacros)
{
    schreibe("zeze.css", "/* @hg = #FEFCF0 */\n");
    schreibe("varo.css", "QDialog { background: $hg; }");
    EXPECT_EQ(blatt(true), "/* @hg = #FEFCF0 */\nQDialog { background: #FEFCF0; }");
    EXPECT_EQ(blatt(false), "QDialog { background: $hg; }");
}

TEST_F(IQcssTest, MissingFiles)
{
    EXPECT_EQ(blatt(false), "");
    EXPECT_EQ(blatt(true), "");
    schreibe("zeze.css", "a{}");
    EXPECT_EQ(blatt(true), "a{}");

    IQcss css(dir.path(), "varo.css");
    EXPECT_EQ(css.styleSheet(), "");
}

TEST_F(IQcssTest, BytesAreLatin1UpToZero)
{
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
    css.getMyStyleSheet();
    EXPECT_EQ(css.styleSheet(), "");
}

} // namespace
