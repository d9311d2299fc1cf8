/* tst_nad_seitenlage.cpp -- the sheet of the annex page tool: the page
** area and both buttons inside the sheet, the buttons clear of the area,
** and in the host's window the sheet inside the available area of the
** real screen. */
#include <gtest/gtest.h>

#include <QApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include "basis_test.h"
#include "host_fenster.h"
#include "nad_seiten_lage.h"
#include "rivivizave.h"

namespace {

QRect flaeche(const NadSeitenLage &l) { return QRect(QPoint(l.x1, l.y1), QPoint(l.x2 + ZAM_SCHIEBER_BREITE, l.y2)); }
QRect blatt(const NadSeitenLage &l) { return QRect(QPoint(l.bx1, l.by1), QPoint(l.bx2, l.by2)); }
QRect knopf(int x, int y) { return QRect(x, y, NAD_SEITEN_KNOPF_B, NAD_SEITEN_KNOPF_H); }

/* For each seen part of the screen: the sheet lies inside it, the area
** (with its slider) and both buttons inside the sheet, and no button
** touches the area. */
TEST(NadSeitenLage, AreaAndButtonsInsideTheSheetAndTheSheetInsideTheSeenPart)
{
    struct Fall { const char *name; int breite, hoehe; };
    const Fall FAELLE[] = {
        {"whole screen", 1280, 1024},
        {"below a title bar", 1280, 994},
        {"title bar and task bar", 1280, 954},
        {"small screen", 1024, 720},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        const NadSeitenLage l = Nad_Seiten_Lage(f.breite, f.hoehe, true);
        const QRect gesehen(0, 0, f.breite, f.hoehe);
        EXPECT_TRUE(gesehen.contains(blatt(l))) << l.by2;
        EXPECT_TRUE(blatt(l).contains(flaeche(l)));
        for (const QRect &k : {knopf(l.abbruchX, l.abbruchY), knopf(l.okX, l.okY)}) {
            EXPECT_TRUE(blatt(l).contains(k)) << k.x() << "/" << k.y();
            EXPECT_FALSE(k.intersects(flaeche(l))) << k.x() << "/" << k.y();
        }
        EXPECT_LT(l.abbruchX + NAD_SEITEN_KNOPF_B, l.okX);
    }
    /* Without buttons, on the whole screen, the saved pictures keep their
    ** place and size. */
    const NadSeitenLage l = Nad_Seiten_Lage(1280, 1024, false);
    EXPECT_EQ(blatt(l), QRect(QPoint(20, 10), QPoint(620, 1020)));
    EXPECT_EQ(QRect(QPoint(l.x1, l.y1), QPoint(l.x2, l.y2)), QRect(QPoint(40, 40), QPoint(600, 1000)));
}

class NadSeitenFenster : public BasisTest {
protected:
    void SetUp() override
    {
        BasisTest::SetUp();
        ASSERT_EQ(ZAMFensterOeffnen("Nationaler Anhang"), 1);
    }
    void TearDown() override { ZAMFensterSchliessen(); }

    static QWidget *fenster()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                return w;
        return nullptr;
    }
};

/* In the host's window the sheet laid out for the part the window shows
** lies, on the real screen, inside the screen's available area. */
TEST_F(NadSeitenFenster, SheetLiesInsideTheAvailableScreenArea)
{
    int breite = 0, hoehe = 0;
    ASSERT_EQ(ZAMFensterSichtbar(&breite, &hoehe), 1);
    QWidget *w = fenster();
    ASSERT_NE(w, nullptr);
    const QRect frei = w->screen()->availableGeometry();
    ASSERT_TRUE(frei.contains(w->frameGeometry().topLeft()));
    EXPECT_GT(breite, 0);
    EXPECT_GT(hoehe, 0);
    const NadSeitenLage l = Nad_Seiten_Lage(breite, hoehe, true);
    const QRect aufDemSchirm(w->mapToGlobal(QPoint(l.bx1, l.by1)), w->mapToGlobal(QPoint(l.bx2, l.by2)));
    EXPECT_TRUE(frei.contains(aufDemSchirm)) << aufDemSchirm.bottom() << " " << frei.bottom();
}

/* Without a window the whole screen counts as seen. */
TEST(NadSeitenLage, WithoutAWindowTheWholeScreenIsSeen)
{
    int breite = 0, hoehe = 0;
    EXPECT_EQ(ZAMFensterSichtbar(&breite, &hoehe), 0);
    EXPECT_EQ(breite, NPIXEL_X);
    EXPECT_EQ(hoehe, NPIXEL_Y);
}

} // namespace
