/* tst_zeze_codec.cpp -- the host code table against Qt's code page tables. */
#include <gtest/gtest.h>

#include "zeze.h"

#ifdef VARO_HAVE_QTCORE
#include <QByteArray>
#include <QString>
#include <QTextCodec>
#endif

namespace {

/* Bytes of code page 850 that Windows-1252 lacks (box drawing, blocks) and
** the DOS glyphs below 0x20: the table maps them on purpose. */
bool IstAusnahme(int b)
{
    static const int AUSNAHMEN[] = {0x0F, 0x14, 0x15, 0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB9,
                                    0xBA, 0xBB, 0xBC, 0xBF, 0xC0, 0xC1, 0xC2, 0xC3, 0xC4,
                                    0xC5, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xCD, 0xCE, 0xD5,
                                    0xD9, 0xDA, 0xDB, 0xDC, 0xDF, 0xF2, 0xFE, 0xFF};
    for (int a : AUSNAHMEN)
        if (a == b)
            return true;
    return false;
}

TEST(ZezeCodec, OemToAnsiAgreesWithQt)
{
#ifndef VARO_HAVE_QTCORE
    GTEST_SKIP() << "built without Qt";
#else
    QTextCodec *oem = QTextCodec::codecForName("IBM 850");
    QTextCodec *ansi = QTextCodec::codecForName("windows-1252");
    ASSERT_NE(oem, nullptr);
    ASSERT_NE(ansi, nullptr);
    /* Control codes are compared below: Qt's table follows IBM's order, which
    ** swaps 0x1A, 0x1C and 0x7F among themselves. */
    for (int b = 0x20; b < 256; b++) {
        if (b == 0x7F || IstAusnahme(b))
            continue;
        char c = (char)b;
        QString u = oem->toUnicode(&c, 1);
        QByteArray w = ansi->fromUnicode(u);
        ASSERT_EQ(w.size(), 1) << std::hex << b;
        EXPECT_EQ((unsigned char)w[0], OemToAnsi[b]) << std::hex << b;
    }
    for (int b = 0; b < 0x20; b++) {
        if (!IstAusnahme(b)) {
            EXPECT_EQ(OemToAnsi[b], b) << std::hex << b;
        }
    }
    EXPECT_EQ(OemToAnsi[0x7F], 0x7F);
#endif
}

/* The host codes are plain code page 850 bytes: each survives the trip to
** Unicode and back, which the widget toolkit relies on. */
TEST(ZezeCodec, HostCodesRoundTrip)
{
#ifndef VARO_HAVE_QTCORE
    GTEST_SKIP() << "built without Qt";
#else
    QTextCodec *oem = QTextCodec::codecForName("IBM 850");
    ASSERT_NE(oem, nullptr);
    const char *CODES[] = {ZEZE_parallel, ZEZE_Promille, ZEZE_Durchmesser, ZEZE_Alpha,
                           ZEZE_Omikron, ZEZE_Pi, ZEZE_gzeta, ZEZE_alpha, ZEZE_phi,
                           ZEZE_omega_tilde, ZEZE_mult, ZEZE_GEQ, ZEZE_LEQ};
    for (const char *code : CODES) {
        QByteArray zurueck = oem->fromUnicode(oem->toUnicode(code));
        EXPECT_EQ(zurueck, QByteArray(code)) << std::hex << (int)(unsigned char)code[0];
    }
#endif
}

} // namespace
