/* knopfleiste_test.h -- the check every dialog's button box shares: OK,
** Cancel and Help show only their pictures, with their tool tips. */
#ifndef KNOPFLEISTE_TEST_H
#define KNOPFLEISTE_TEST_H

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QIcon>
#include <QPushButton>
#include <QSize>
#include <QString>

/* Checks the three standard buttons of box: each present, without text, flat,
** with a 30 x 28 icon taken from our 41 x 41 pictures of the style sheet (not
** a platform icon), and with its tool tip. A missing button fails the check
** and the others are still checked. */
inline void PruefeKnopfleiste(const QDialogButtonBox *box)
{
    struct Knopf { QDialogButtonBox::StandardButton art; const char *tipp; };
    const Knopf KNOEPFE[] = {
        {QDialogButtonBox::Ok, "<p>best&auml;tigen</p>"},
        {QDialogButtonBox::Cancel, "abbrechen"},
        {QDialogButtonBox::Help, "Hilfe"},
    };
    ASSERT_NE(box, nullptr);
    for (const Knopf &k : KNOEPFE) {
        SCOPED_TRACE(k.tipp);
        QPushButton *pb = box->button(k.art);
        if (!pb) {
            ADD_FAILURE() << "button missing";
            continue;
        }
        EXPECT_TRUE(pb->text().isEmpty());
        EXPECT_TRUE(pb->isFlat());
        EXPECT_EQ(pb->iconSize(), QSize(30, 28));
        EXPECT_EQ(pb->toolTip(), QString::fromLatin1(k.tipp));
        EXPECT_TRUE(pb->icon().availableSizes().contains(QSize(41, 41)));
    }
}

#endif
