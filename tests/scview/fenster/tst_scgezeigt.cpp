/* tst_scgezeigt.cpp -- the screen as a user sees it in the host's window:
** the busy box over a sheet while its text changes, progress bars filling
** and shrinking, and the internal-force import with the object selection's
** wait box and the question about the previous object. Each step is saved
** as a PNG file in the folder named by ZAM_GEZEIGT_DIR (else a temporary
** one) and compared.
*/
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "bildschirm_test.h"
#include "bitmap_test.h"
#include "host_fenster.h"
#include "msgpuffer.h"
#include "rivivizave.h"
#include "rivivizave_skript.h"
#include "scbusy.h"
#include "scschnitt.h"
#include "werkzeug_test.h"

namespace {

/* Saves the screen at the n-th flush (for pictures of loops that take no
** event). */
int s_flushZiel = 0, s_flushZahl = 0;
std::string s_flushPng;
void flushBild()
{
    if (++s_flushZahl == s_flushZiel)
        ZAMScreenSavePNG(s_flushPng.c_str(), 0, 0, 0, 0);
}

class Gezeigt : public WerkzeugTest {
protected:
    TempOrdner ablage, bilder;
    std::string ordner;

    void SetUp() override
    {
        WerkzeugTest::SetUp();
        const char *d = getenv("ZAM_GEZEIGT_DIR");
        ordner = d && *d ? d : ablage.pfad();
        ZAMSetBitmapFolder(bilder.pfad().c_str());
        ASSERT_EQ(ZAMFensterOeffnen("VARO"), 1);
        /* The busy picture: a ring of twelve dots, one of them dark, that
        ** moves on by one dot per frame. */
        ASSERT_TRUE(BmpSchreiben(bilder.datei("Anima2.bmp"), 1 + 85 * 12, 86, [](int x, int y) {
            const int k = x / 85;
            const double px = x - 85 * k - 42.5, py = y - 42.5;
            for (int i = 0; i < 12; i++) {
                const double w = i * M_PI / 6;
                if (std::hypot(px - 30 * std::cos(w), py - 30 * std::sin(w)) < 6)
                    return i == k ? 0x203080 : 0xA0B0D0;
            }
            return 0xFFFF00; /* the transparent colour */
        }));
    }
    void TearDown() override
    {
        ZAMFensterSchliessen();
        ZAMSetBitmapFolder(nullptr);
        WerkzeugTest::TearDown();
    }

    std::string png(const char *name) { return ordner + "/" + name + ".png"; }

    /* What the window shows in the rectangle (the whole window when it is
    ** empty), after Qt has handled what is pending. */
    static QImage fenster(const QRect &teil = QRect())
    {
        QApplication::processEvents();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                return w->grab(teil.isNull() ? w->rect() : teil).toImage().convertToFormat(QImage::Format_RGB32);
        return QImage();
    }

    /* The window's picture saved under name; true when it shows the host's
    ** screen pixel for pixel. */
    bool fensterBild(const char *name)
    {
        QImage bild = fenster();
        bild.save(QString::fromStdString(png(name)));
        std::vector<unsigned int> px((size_t)NPIXEL_X * NPIXEL_Y);
        ZAMScreenCopy(px.data());
        if (bild.width() != NPIXEL_X || bild.height() != NPIXEL_Y)
            return false;
        for (int y = 0; y < NPIXEL_Y; y++)
            if (memcmp(bild.constScanLine(y), &px[(size_t)y * NPIXEL_X], (size_t)NPIXEL_X * 4) != 0)
                return false;
        return true;
    }

    /* Lets the window run (at most 60 s) until its picture of the square at
    ** (x, y) differs from vorher: it has shown a new frame of the worker. */
    static bool fensterZeigtNeuesBild(int x, int y, const QImage &vorher)
    {
        const QRect quadrat(x, y, 84, 84);
        const QImage alt = vorher.copy(quadrat);
        QElapsedTimer uhr;
        uhr.start();
        while (uhr.elapsed() < 60000) {
            QImage jetzt = fenster(quadrat);
            if (!jetzt.isNull() && jetzt != alt)
                return true;
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return false;
    }

    /* A sheet with a title and a few lines of text, as the caller's screen. */
    void blatt()
    {
        const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
        Define_Prop_Sheet(cx - 250, cy - 180, cx + 250, cy + 180, 1, 1, "Bauteil Tr\x84ger 1", 1, 1);
        Add_Single_Button_to_PS(cx + 200, cy + 140, 1, 1, 0, SYMBOLIC_OK_RASTER, 0);
        Activate_Prop_Sheet();
        pxFgc(BLACK_CI);
        Pop_RFont(4096);
        const char *zeilen[] = {"Spannweite      6.00 m", "Querschnitt     b/h = 30/60 cm",
                                "Beton           C30/37", "Lasten          g = 12.5 kN/m"};
        for (int i = 0; i < 4; i++)
            pxText(cx - 230, cy - 130 + 22 * i, zeilen[i], (int)strlen(zeilen[i]));
        Push_RFont();
        pxFlsh();
    }

};

TEST_F(Gezeigt, BusyBoxOverASheet)
{
    blatt();
    const int ax = NPIXEL_X / 2 - 48, ay = NPIXEL_Y / 2 - 62;
    const std::vector<int> vorher = bildschirm();
    EXPECT_TRUE(fensterBild("busy_1_vorher"));
    const QImage fensterVorher = fenster();

    testing::internal::CaptureStderr();
    IMsgBusyStart("Schritt 1 von 2: Lasten");
    /* The window repaints the worker's frames while this thread only lets
    ** Qt handle its events. */
    ASSERT_TRUE(fensterZeigtNeuesBild(ax, ay, fensterVorher));
    fenster().save(QString::fromStdString(png("busy_2_waehrend")));
    const QImage bild1 = fenster();
    IMsgBusyUpdate("Schritt 2 von 2: Bemessung");
    ASSERT_TRUE(fensterZeigtNeuesBild(ax, ay, bild1)); /* still running after the text changed */
    fenster().save(QString::fromStdString(png("busy_3_neuer_text")));
    IMsgBusyEnde();
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(fensterBild("busy_4_nachher"));

    EXPECT_EQ(BUSY_ANIMATION_FLAG, 0);
    /* The animation's square is as before; the busy box's text line is the
    ** message window's own and stays until the sheet is redrawn. */
    const std::vector<int> nachher = bildschirm();
    const int cy = NPIXEL_Y / 2;
    int anders = 0;
    for (int y = 0; y < NPIXEL_Y; y++)
        for (int x = 0; x < NPIXEL_X; x++)
            if (nachher[(size_t)y * NPIXEL_X + x] != vorher[(size_t)y * NPIXEL_X + x] &&
                !(y >= cy + 47 && y <= cy + 59))
                anders++;
    EXPECT_EQ(anders, 0);
    Undefine_Prop_Sheet();
}

TEST_F(Gezeigt, ProgressBarsFillAndShrink)
{
    blatt();
    const std::vector<int> vorher = bildschirm();
    const int x = NPIXEL_X / 2 - 150, y = NPIXEL_Y / 2 + 40;
    int a = Initialize_BusyEye(x, y, 300, 1);
    int b = Initialize_BusyEye(x, y + 40, 300, 0);
    Refresh_BusyEye(a, 0.25);
    Refresh_BusyEye(b, 0.9);
    EXPECT_TRUE(fensterBild("balken_1"));
    Refresh_BusyEye(a, 0.75);
    Refresh_BusyEye(b, 0.3);
    EXPECT_TRUE(fensterBild("balken_2"));
    Exit_BusyEye(b);
    Exit_BusyEye(a);
    EXPECT_TRUE(fensterBild("balken_3_nachher"));
    /* The saved bar puts its frame back; the other one leaves the sheet's
    ** background where it stood. */
    const std::vector<int> nachher = bildschirm();
    int anders = 0;
    for (int yy = 0; yy < NPIXEL_Y; yy++)
        for (int xx = 0; xx < NPIXEL_X; xx++)
            if (nachher[(size_t)yy * NPIXEL_X + xx] != vorher[(size_t)yy * NPIXEL_X + xx] &&
                !(xx >= x - 1 && xx <= x + 301 && yy >= y + 39 && yy <= y + 48))
                anders++;
    EXPECT_EQ(anders, 0);
    Undefine_Prop_Sheet();
}

TEST_F(Gezeigt, InternalForceImportAsANewUser)
{
    blatt();
    const std::vector<int> vorher = bildschirm();
    antwort("Velmora.exe", "1 7 \xAETr\x84ger 1\xAF \xAE\xAF \xAE\xAF \xAE" + temp.datei("pos 1") +
                               "\xAF \xAE\xAF \xAE\xAF 0\n");
    antwort("Quarnix.exe", "V:1\n2 6\n"
                           "0 12.5 0 0 -45.2 0 1 0.8 \xAELK 1\xAF \xAE" "Feld\xAF\n"
                           "0 -30.1 0 0 61.7 0 2 0.9 \xAELK 2\xAF \xAE\xAF\n");
    /* The wait box of the object selection, some steps into its squares. */
    s_flushZiel = 6;
    s_flushZahl = 0;
    s_flushPng = png("import_1_warten");
    ZAMSetShowFunction(flushBild); /* the window shows again from its waits */
    ASSERT_TRUE(DateiSchreiben(fake.datei("Velmora.exe.halt"), ""));
    std::thread weiter([this] {
        /* The user picks the object a little later. */
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        std::remove(fake.datei("Velmora.exe.halt").c_str());
    });
    EXPECT_EQ(Import_BeamCutResults(1, 0, 0, 0), 2);
    weiter.join();
    ZAMFensterOeffnen("VARO");
    EXPECT_EQ(bildschirm(), vorher); /* the wait boxes are gone */
    EXPECT_TRUE(fensterBild("import_3_nach_auswahl"));

    /* The second import asks whether to keep the object; the screen is
    ** saved when the question waits for its answer. */
    ZAMScriptSavePNG(png("import_2_frage").c_str());
    ZAMScriptAnswer(1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Import_BeamCutResults(1, 0, 0, 0), 2);
    const std::string frage = testing::internal::GetCapturedStderr();
    EXPECT_NE(frage.find("Gleiches Bauteil\n(Tr\x84ger 1)\nwie zuvor?\n"), std::string::npos);

    /* The imported lines read back. */
    float v[6];
    ASSERT_EQ(Get_BeamCutResultValues(1, v), 1);
    EXPECT_EQ(v[1], -30.1f);
    EXPECT_EQ(v[4], 61.7f);
    EXPECT_EQ(Get_BeamCutResultBemessungssituation(1), 2);
    EXPECT_FLOAT_EQ(Get_BeamCutResultKmod(0), 0.8f);
    EXPECT_STREQ(Get_BeamCutResultName(0), "LK 1");
    EXPECT_STREQ(Get_BeamCutResultComment(0), "Feld");
    EXPECT_EQ(Get_BeamCutResultComment(1), nullptr);
    EXPECT_EQ(starts("Velmora.exe").size(), 1u);
    EXPECT_EQ(starts("Quarnix.exe").size(), 2u);
    EXPECT_TRUE(fensterBild("import_4_fertig"));
    Undefine_Prop_Sheet();
}

} // namespace
