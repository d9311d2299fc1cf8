/* tst_ucomment_fenster.cpp -- the user-comment editor in the host's real
** window: the user's mouse and keys arrive as Qt events one after another
** while the editor waits, the way a person works.
*/
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "basis_test.h"
#include "host_fenster.h"
#include "rivivizave.h"
#include "rivivizave_skript.h"
#include "ucomment.h"

namespace {

/* Where the sheet's parts lie on the 1280 x 1024 screen (see tst_ucomment). */
const int BOX_X1 = 350, BOX_Y1 = 406;
const int KNOPF_Y = 379;
inline int KnopfX(int i) { return 832 + 40 * i; }

class UserCommentFenster : public BasisTest {
protected:
    QWidget *fenster = nullptr;
    std::vector<std::function<void()>> schritte;

    void SetUp() override
    {
        BasisTest::SetUp();
        ZAMSetBitmapFolder(VARO_SOURCE_DIR "/scview/bitmaps");
        ASSERT_EQ(ZAMFensterOeffnen("Anmerkung"), 1);
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->width() == NPIXEL_X)
                fenster = w;
        ASSERT_NE(fenster, nullptr);
    }
    void TearDown() override { ZAMFensterSchliessen(); }

    void maus(QEvent::Type art, int x, int y, Qt::MouseButton knopf, Qt::MouseButtons gehalten)
    {
        QMouseEvent e(art, QPointF(x, y), knopf, gehalten, Qt::NoModifier);
        QApplication::sendEvent(fenster, &e);
    }
    /* One user action per step. */
    void druecken(int x, int y, Qt::MouseButton k = Qt::LeftButton)
    {
        schritte.push_back([=] { maus(QEvent::MouseButtonPress, x, y, k, k); });
    }
    void loslassen(int x, int y, Qt::MouseButton k = Qt::LeftButton)
    {
        schritte.push_back([=] { maus(QEvent::MouseButtonRelease, x, y, k, Qt::NoButton); });
    }
    void ziehen(int x, int y)
    {
        schritte.push_back([=] { maus(QEvent::MouseMove, x, y, Qt::NoButton, Qt::LeftButton); });
    }
    void klick(int x, int y, Qt::MouseButton k = Qt::LeftButton)
    {
        schritte.push_back([=] { maus(QEvent::MouseMove, x, y, Qt::NoButton, Qt::NoButton); });
        druecken(x, y, k);
        loslassen(x, y, k);
    }
    void taste(int key, Qt::KeyboardModifiers mod = Qt::NoModifier, const QString &text = QString())
    {
        schritte.push_back([=] {
            QKeyEvent e(QEvent::KeyPress, key, mod, text);
            QApplication::sendEvent(fenster, &e);
        });
    }
    void tippen(const QString &text)
    {
        for (QChar c : text)
            taste(0, Qt::NoModifier, QString(c));
    }

    /* Plays the steps 20 ms apart while the editor runs, each step starting
    ** the next one's timer so that they keep their order; ten seconds after
    ** the last one the window is closed should the editor still wait. */
    void spielen(size_t i)
    {
        if (i < schritte.size()) {
            schritte[i]();
            QTimer::singleShot(20, Qt::PreciseTimer, fenster, [this, i] { spielen(i + 1); });
        } else {
            notbremse.start(10000);
        }
    }
    char *Bearbeiten(char *comment)
    {
        notbremse.setSingleShot(true);
        QObject::connect(&notbremse, &QTimer::timeout, fenster, &QWidget::close, Qt::UniqueConnection);
        QTimer::singleShot(20, Qt::PreciseTimer, fenster, [this] { spielen(0); });
        char *r = Edit_User_Comment(comment, "Anmerkung zum Bauteil");
        notbremse.stop();
        schritte.clear();
        return r;
    }
    QTimer notbremse;
};

TEST_F(UserCommentFenster, TypeMarkCutPasteSpecialCharacterConfirmThenCancel)
{
    const int zeile0 = BOX_Y1 + 12;
    auto vor = [](int i) { return BOX_X1 + 9 + ZAMTextWidth(4099, "Die Wand steht dichtem auf Kies.", i); };
    klick(BOX_X1 + 30, zeile0);
    tippen(QString::fromUtf8("Die Wand steht dichtem auf Kies."));
    taste(Qt::Key_Return);
    taste(Qt::Key_Return);
    tippen(QString::fromUtf8("Drainage pr\xC3\xBC" "fen, Winkel 35"));
    /* The box menu and the chooser's degree sign. */
    klick(BOX_X1 + 300, BOX_Y1 + 100, Qt::RightButton);
    klick(BOX_X1 + 320, BOX_Y1 + 110);
    klick(NPIXEL_X / 2 - 90 + 2 + 8 * 18 + 9, NPIXEL_Y / 2 - 40 + 2 + 18 + 9);
    /* "dichtem " (characters 15 to 22) marked by a slow drag: the button is
    ** held while no event comes. */
    schritte.push_back([=] { maus(QEvent::MouseMove, vor(15), zeile0, Qt::NoButton, Qt::NoButton); });
    druecken(vor(15), zeile0);
    schritte.push_back([] {});
    schritte.push_back([] {});
    ziehen(vor(19), zeile0);
    schritte.push_back([] {});
    ziehen(vor(23), zeile0);
    schritte.push_back([] {});
    loslassen(vor(23), zeile0);
    taste(Qt::Key_X, Qt::ControlModifier, QString(QChar(24)));
    /* Pasted before "Kies.", now character 19: from the text start. */
    taste(Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < 19; i++)
        taste(Qt::Key_Right);
    taste(Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
    klick(BOX_X1 + 200, BOX_Y1 - 30);
    klick(KnopfX(2), KNOPF_Y);

    char *c = Bearbeiten(nullptr);
    ASSERT_NE(c, nullptr);
    const std::string erwartet = "Die Wand steht auf dichtem Kies.\n\nDrainage pr\x81" "fen, Winkel 35\xF8\n";
    EXPECT_EQ(std::string(c), erwartet);
    EXPECT_EQ(ZAMSheetCount(), 0);

    /* Second run: typed into, then the cancel button, one click from the
    ** box. */
    klick(BOX_X1 + 30, zeile0);
    tippen("Entwurf");
    klick(KnopfX(0), KNOPF_Y);
    EXPECT_EQ(Bearbeiten(c), c);
    EXPECT_EQ(std::string(c), erwartet);
    free(c);
}

} // namespace
