/* tst_txbpuffer.cpp -- text-box buffers: creation and their block in files,
** byte for byte, with truncated, oversized and CR LF blocks. */
#include <gtest/gtest.h>

#include <cstring>

#include "txbpuffer.h"
#include "zxp_datei.h"

namespace {

using TxbPuffer = ZxpTest;

TEST_F(TxbPuffer, CreateHoldsTheTextOrOneLineFeedInAZeroFilledBlock)
{
    char *b = Create_TextBoxBuffer(nullptr, 10);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(std::string(b, 11), std::string("\n\0\0\0\0\0\0\0\0\0\0", 11));
    EXPECT_EQ(Sizeof_TextBoxText(b), 2u);
    Free_TextBoxText(b);

    b = Create_TextBoxBuffer("abcdef\n", 4); /* cut to the maximum */
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(b, "abcd");
    Free_TextBoxText(b);

    b = Create_TextBoxBuffer(nullptr, 0); /* no room for the line feed */
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(b, "");
    Free_TextBoxText(b);

    EXPECT_EQ(Create_TextBoxBuffer("x", -1), nullptr);
    EXPECT_EQ(Sizeof_TextBoxText(nullptr), 0u);
    Free_TextBoxText(nullptr);
}

TEST_F(TxbPuffer, WritesChunksOfAHundredBytesWithLineFeedsAsOne)
{
    FILE *f = datei();
    ASSERT_TRUE(Write_TextBoxText(f, "ab\nc\n"));
    EXPECT_EQ(inhalt(f), "TXB5\n\xAE"
                         "ab\x01"
                         "c\x01\xAF\n");

    f = datei();
    std::string lang(250, 'x');
    ASSERT_TRUE(Write_TextBoxText(f, lang.c_str()));
    EXPECT_EQ(inhalt(f), "TXB250\n\xAE" + std::string(100, 'x') + "\xAF\n\xAE" +
                             std::string(100, 'x') + "\xAF\n\xAE" + std::string(50, 'x') +
                             "\xAF\n");
    char *b = Read_TextBoxText(f);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(std::string(b), lang);
    Free_TextBoxText(b);

    f = datei();
    ASSERT_TRUE(Write_TextBoxText(f, nullptr));
    EXPECT_EQ(inhalt(f), "TXB0\n");
    EXPECT_EQ(Read_TextBoxText(f), nullptr);
    EXPECT_EQ(Write_TextBoxText(nullptr, "x"), 0);
}

/* Blocks as other programs may leave them. */
TEST_F(TxbPuffer, ReadsOnlyWhatTheHeaderDeclares)
{
    struct Fall {
        const char *name;
        std::string bytes;
        const char *text; /* null: no buffer */
        std::string rest; /* what the next read finds */
    } faelle[] = {
        {"Part example", "TXB5\n\xAE" "ab\x01" "c\x01\xAF\n#EOC\n", "ab\nc\n", "#EOC"},
        {"declared 3, chunk of 5", "TXB3\n\xAE" "abcde\xAF\nX\n", "abc", "X"},
        {"CR LF", "\r\n TXB5\r\n\xAE" "ab\x01\xAF\r\n\xAE" "c\x01\xAF\r\n#EOC\r\n", "ab\nc\n", "#EOC\r"},
        {"truncated", "TXB9\n\xAE" "ab\xAF\n#EOC\n", "ab", "#EOC"},
        {"length 0", "TXB0\n", nullptr, ""},
        {"negative length", "TXB-4\n\xAE" "ab\xAF\n", nullptr, "\xAE" "ab\xAF"},
        {"no header", "TBX5\n", nullptr, "BX5"},
        {"another byte", "xTXB5\n", nullptr, "TXB5"},
        {"huge length", "TXB2147483647\n\xAE" "ab\xAF\n", nullptr, "\xAE" "ab\xAF"},
    };
    ZAMAllocDumpFILE(nullptr); /* the refused huge block is reported */
    for (const Fall &t : faelle) {
        SCOPED_TRACE(t.name);
        FILE *f = datei(t.bytes);
        char *b = Read_TextBoxText(f);
        if (t.text == nullptr) {
            EXPECT_EQ(b, nullptr);
        } else {
            ASSERT_NE(b, nullptr);
            EXPECT_STREQ(b, t.text);
        }
        Free_TextBoxText(b);
        int c;
        while ((c = getc(f)) == '\n' || c == '\r' || c == ' ')
            ;
        if (c != EOF)
            ungetc(c, f);
        EXPECT_EQ(restZeile(f), t.rest);
    }
    EXPECT_EQ(Read_TextBoxText(nullptr), nullptr);
}

/* "TXB1000000000" once took 1 GB and many seconds for an empty text. A length
** the rest of the file cannot hold is refused before anything behind the
** header is read; from a pipe the buffer grows only with the text read. */
TEST_F(TxbPuffer, ALengthBeyondTheFileTakesNoMemory)
{
    const long vorher = DEBUG_ALLOC_SIZE;
    FILE *f = datei("TXB1000000000\n#EOC\n");
    EXPECT_EQ(Read_TextBoxText(f), nullptr);
    EXPECT_EQ(DEBUG_ALLOC_SIZE, vorher);
    EXPECT_EQ(restZeile(f), "");
    EXPECT_EQ(restZeile(f), "#EOC");

    char *b = Read_TextBoxText(stromOhneGroesse("TXB1000000000\n\xAE" "ab\x01\xAF\n#EOC\n"));
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(b, "ab\n");
    EXPECT_LT(DEBUG_ALLOC_SIZE - vorher, 64 * 1024);
    Free_TextBoxText(b);

    /* A long text from a pipe grows past the first block and ends whole. */
    std::string text, block = "TXB5000\n";
    for (int i = 0; i < 5000; i++)
        text += (char)('a' + i % 26);
    for (size_t i = 0; i < text.size(); i += 100)
        block += "\xAE" + text.substr(i, 100) + "\xAF\n";
    b = Read_TextBoxText(stromOhneGroesse(block));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(std::string(b), text);
    Free_TextBoxText(b);
}

} // namespace
