/* tst_dialog_fenster.cpp -- the register dialogs tried in the host's real
** window the way a new user works them: mouse clicks, moves and keys on the
** window widget while the dialog waits for them. The value editor's field
** shown in mm for a value in m, and the free concrete's own dialog confirmed
** once and cancelled once. Each step is saved as a PNG file in the folder
** named by ZAM_GEZEIGT_DIR (else a temporary one).
*/
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "basis_test.h"
#include "blatt_material.h"
#include "blatt_werteditor.h"
#include "host_fenster.h"
#include "rivivizave.h"
#include "rivivizave_skript.h"
#include "temp_ordner.h"

namespace {

class DialogFenster : public BasisTest {
protected:
    TempOrdner ablage, bilder;
    std::string ordner;
    std::vector<std::function<void()>> schritte;
    size_t naechster = 0;

    void SetUp() override
    {
        BasisTest::SetUp();
        const char *d = getenv("ZAM_GEZEIGT_DIR");
        ordner = d && *d ? d : ablage.pfad();
        const QString b = QString::fromStdString(bilder.pfad());
        ASSERT_TRUE(WerteditorBilder(b));
        ASSERT_TRUE(MaterialBilder(b));
        ZAMSetBitmapFolder(bilder.pfad().c_str());
        ASSERT_EQ(ZAMFensterOeffnen("VARO"), 1);
    }
    void TearDown() override
    {
        ZAMFensterSchliessen();
        ZAMSetBitmapFolder(nullptr);
    }

    static QWidget *fenster()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                return w;
        return nullptr;
    }

    /* The window's picture saved under name. */
    void bild(const char *name)
    {
        QApplication::processEvents();
        QWidget *w = fenster();
        ASSERT_NE(w, nullptr);
        w->grab().save(QString::fromStdString(ordner + "/" + name + ".png"));
    }

    /* Where the last text containing t was drawn (its baseline start). */
    static bool textStelle(const char *t, int *x, int *y)
    {
        for (int i = ZAMScreenTextCount() - 1; i >= 0; i--) {
            const ZAM_TEXT_SATZ *s = ZAMScreenText(i);
            if (strstr(s->text, t)) {
                *x = s->x;
                *y = s->y;
                return true;
            }
        }
        return false;
    }

    /* The current sheet's confirm and cancel buttons sit in its lower
    ** corners. */
    static void bestaetigen()
    {
        int x1, y1, x2, y2;
        ASSERT_EQ(ZAMSheetRect(&x1, &y1, &x2, &y2), 1);
        klick(x2 - 19, y2 - 19);
    }
    static void abbrechen()
    {
        int x1, y1, x2, y2;
        ASSERT_EQ(ZAMSheetRect(&x1, &y1, &x2, &y2), 1);
        klick(x1 + 18, y2 - 19);
    }

    /* Clicks into the value field drawn right of the label and moves the
    ** mouse on a little, as a hand does before it types. */
    static void inFeld(const char *label, int abstand)
    {
        int x = 0, y = 0;
        ASSERT_TRUE(textStelle(label, &x, &y)) << label;
        klick(x + abstand, y - 4);
        bewegen(x + abstand + 3, y - 2);
    }

    /* Appends the steps that open the field showing alt, type neu and end
    ** with Enter: each waits until the host has taken the one before. */
    void eintippen(const char *alt, int abstand, const char *neu)
    {
        schritte.push_back([alt, abstand] { inFeld(alt, abstand); });
        schritte.push_back([neu] { tasten(neu); });
        schritte.push_back([] { taste(Qt::Key_Return); });
    }
    /* Appends a step that notes whether a text reading t is on the screen
    ** and saves the picture. */
    void sehen(bool *steht, const char *t, const char *name)
    {
        schritte.push_back([this, steht, t, name] {
            int x, y;
            *steht = textStelle(t, &x, &y);
            bild(name);
        });
    }

    /* The value the caller's line "name = value" printed in out. */
    static double wert(const std::string &out, const char *name)
    {
        const size_t p = out.find(name);
        return p == std::string::npos ? -1.0 : strtod(out.c_str() + p + strlen(name), nullptr);
    }

    static void klick(int x, int y)
    {
        QTest::mouseMove(fenster(), QPoint(x, y));
        QTest::mouseClick(fenster(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    }
    static void bewegen(int x, int y) { QTest::mouseMove(fenster(), QPoint(x, y)); }
    static void tasten(const char *t) { QTest::keyClicks(fenster(), t); }
    static void taste(Qt::Key k) { QTest::keyClick(fenster(), k); }

    /* Runs the steps one by one while the dialog waits for the user: each
    ** when the host has taken every event of the one before. A failed step,
    ** or a dialog still open 10 s after the last step, closes the window:
    ** the dialog then takes its way out instead of waiting for ever.
    ** Returns what the dialog's caller printed. */
    std::string ablauf(const std::function<void()> &dialog)
    {
        naechster = 0;
        int nachLetztem = 0;
        QTimer uhr;
        QObject::connect(&uhr, &QTimer::timeout, [this, &nachLetztem] {
            if (ZAMScriptPending() > 0 || !fenster())
                return;
            if (HasFailure() || (naechster >= schritte.size() && ++nachLetztem > 100)) {
                fenster()->close();
                return;
            }
            if (naechster < schritte.size())
                schritte[naechster++]();
        });
        uhr.start(100);
        testing::internal::CaptureStdout();
        dialog();
        fflush(stdout);
        uhr.stop();
        return testing::internal::GetCapturedStdout();
    }
};

/* The thickness in m shown in mm: the user types mm, the caller gets m. */
TEST_F(DialogFenster, ValueFieldInMillimetresGivesMetres)
{
    bool feldZeigt = false;
    schritte = {
        [this] { bild("werteditor_1_offen"); },
        [] {
            int x = 0, y = 0;
            ASSERT_TRUE(textStelle("felder", &x, &y));
            klick(x + 12, y - 4);
        },
        [this] { bild("werteditor_2_wertfelder"); },
        [] { inFeld("    2.50", 30); },
        [this] { bild("werteditor_3_editor"); },
        [] { tasten("3.5"); },
        [this] { bild("werteditor_4_getippt"); },
        [] { taste(Qt::Key_Return); },
    };
    sehen(&feldZeigt, "    3.50", "werteditor_5_enter");
    schritte.push_back([] { bestaetigen(); });
    const std::string out = ablauf(BlattWerteditor);
    EXPECT_EQ(naechster, schritte.size());
    EXPECT_TRUE(feldZeigt);
    EXPECT_NE(out.find("best\x84tigt, zuletzt Register 1"), std::string::npos) << out;
    EXPECT_DOUBLE_EQ(wert(out, "d = "), 0.0035) << out;
}

/* The free concrete through the link under its grade list: a confirmed
** definition stays in the record, a cancelled change does not. */
TEST_F(DialogFenster, FreeConcreteConfirmedThenCancelled)
{
    bool stand25 = false, zeigt30 = false, zeigt45 = false;
    auto link = [] {
        int x = 0, y = 0;
        ASSERT_TRUE(textStelle("-> Betonparameter definieren", &x, &y));
        klick(x + 30, y - 4);
    };
    schritte = {[this] { bild("material_1_seite"); }, link};
    sehen(&stand25, "   25.00", "material_2_freier_beton");
    eintippen("   25.00", 20, "30");
    sehen(&zeigt30, "   30.00", "material_3_fck_30");
    schritte.push_back([] { bestaetigen(); });
    schritte.push_back([this] { bild("material_4_bestaetigt"); });
    schritte.push_back(link);
    schritte.push_back([this] { bild("material_5_wieder_offen"); });
    eintippen("   25.00", 20, "45");
    sehen(&zeigt45, "   45.00", "material_6_fck_45");
    schritte.push_back([] { abbrechen(); });
    schritte.push_back([this] { bild("material_7_abgebrochen"); });
    schritte.push_back([] { bestaetigen(); });
    const std::string out = ablauf(BlattMaterial);
    EXPECT_EQ(naechster, schritte.size());
    EXPECT_TRUE(stand25); /* the dialog starts from the standard grade, not the record */
    EXPECT_TRUE(zeigt30);
    EXPECT_TRUE(zeigt45);
    EXPECT_NE(out.find("bestaetigt\n"), std::string::npos) << out;
    /* The dialog's standard grade names the record: it is the confirmed
    ** one, not the caller's C30/37 given back. */
    EXPECT_EQ(wert(out, "freier Beton: C25/30 fck "), 30000.0) << out;
}

} // namespace
