/* tst_zezespinbox.cpp -- decimal spin box and the number and choice delegates. */
#include "comboboxdelegate.h"
#include "spinboxdelegate.h"
#include "widgets_test.h"
#include "zezespinbox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

namespace {

class ZEZESpinBoxTest : public WidgetsTest {};

/* The spin box's line edit (its accessor is protected). */
QLineEdit *zeile(QAbstractSpinBox *sb)
{
    return sb->findChild<QLineEdit *>();
}

TEST_F(ZEZESpinBoxTest, ReadsCommaAndPoint)
{
    struct Fall { const char *text; const char *prefix; const char *suffix; double wert; };
    const Fall FAELLE[] = {
        {"3,5", "", "", 3.5},
        {"3.5", "", "", 3.5},
        {"-2,25", "", "", -2.25},
        {",5", "", "", 0.5},
        {"3,5 m", "", " m", 3.5},
        {"ca. 7,5", "ca. ", "", 7.5},
        {"7,257", "", "", 7.26},   /* held to the two decimals the box shows */
        {"abc", "", "", 0.0},
        {"", "", "", 0.0},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.text);
        ZEZESpinBox sb(nullptr);
        sb.setPrefix(QString::fromLatin1(f.prefix));
        sb.setSuffix(QString::fromLatin1(f.suffix));
        EXPECT_DOUBLE_EQ(sb.valueFromText(QString::fromLatin1(f.text)), f.wert);
    }
}

/* Typing goes through the validator: what it refuses never reaches the text. */
TEST_F(ZEZESpinBoxTest, ValidatorLimitsWhatCanBeTyped)
{
    struct Fall { const char *name; const char *getippt; const char *text; double wert; };
    const Fall FAELLE[] = {
        {"comma", "3,5", "3,5", 3.5},
        {"point", "3.5", "3.5", 3.5},
        {"letter refused", "3a,5", "3,5", 3.5},
        {"second separator refused", "3,5,1", "3,51", 3.51},
        {"point after comma refused", "3,.5", "3,5", 3.5},
        {"nine decimals", "1,123456789", "1,123456789", 1.123456789},
        {"tenth decimal refused", "1,1234567891", "1,123456789", 1.123456789},
        {"leading minus", "-5,5", "-5,5", -5.5},
        {"minus after a digit refused", "5-5", "55", 55.0},
        {"second minus refused", "--5", "-5", -5.0},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        ZEZESpinBox sb(nullptr);
        sb.setRange(-1000.0, 1000.0);
        sb.setDecimals(9);
        zeile(&sb)->clear();
        QTest::keyClicks(zeile(&sb), QString::fromLatin1(f.getippt));
        EXPECT_EQ(zeile(&sb)->text(), QString::fromLatin1(f.text));
        sb.interpretText();
        EXPECT_NEAR(sb.value(), f.wert, 1e-12);
    }
}

/* A box with a prefix or suffix keeps them in its line edit: a key typed
** between them must reach the number, not be refused with the whole text. */
TEST_F(ZEZESpinBoxTest, TypesBetweenPrefixAndSuffix)
{
    struct Fall {
        const char *name, *prefix, *suffix;
        int cursor;            /* where the key goes, counted in the whole text */
        const char *getippt;
        const char *text;      /* the line edit afterwards */
        double wert;
    };
    const Fall FAELLE[] = {
        {"digit before the suffix", "", " m", 1, "2", "12.00 m", 12.0},
        {"digit at the end of the number", "", " m", 4, "7", "1.007 m", 1.01},
        {"digit after the prefix", "ca. ", "", 5, "2", "ca. 12.00", 12.0},
        {"letter still refused", "", " m", 1, "x", "1.00 m", 1.0},
        {"both", "ca. ", " cm", 4, "3", "ca. 31.00 cm", 31.0},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        ZEZESpinBox sb(nullptr);
        sb.setPrefix(QString::fromLatin1(f.prefix));
        sb.setSuffix(QString::fromLatin1(f.suffix));
        sb.setRange(0.0, 100.0);
        sb.setValue(1.0);
        zeile(&sb)->setCursorPosition(f.cursor);
        QTest::keyClicks(zeile(&sb), QString::fromLatin1(f.getippt));
        EXPECT_EQ(zeile(&sb)->text(), QString::fromLatin1(f.text));
        sb.interpretText();
        EXPECT_DOUBLE_EQ(sb.value(), f.wert);
    }
}

/* The box shows its value with a point and without group separator, as the
** tables show their numbers, whatever the user's locale; a box given a
** locale of its own (a cell editor: German) shows that locale's sign, and
** still no group separator, which would read back as a decimal sign. */
TEST_F(ZEZESpinBoxTest, ShowsNoGroupSeparatorWhateverTheLocale)
{
    struct Fall {
        const char *name;
        QLocale standard;      /* the user's locale */
        bool eigeneDeutsch;    /* the box gets the German locale itself */
        double wert;
        const char *text;
    };
    const Fall FAELLE[] = {
        {"C", QLocale::c(), false, 7.25, "7.25"},
        {"German", QLocale(QLocale::German, QLocale::Germany), false, 7.25, "7.25"},
        {"German, thousands", QLocale(QLocale::German, QLocale::Germany), false, 1234.5, "1234.50"},
        {"C, thousands", QLocale::c(), false, -1234.5, "-1234.50"},
        {"cell editor", QLocale::c(), true, 1234.5, "1234,50"},
    };
    const QLocale alt;
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        QLocale::setDefault(f.standard);
        {
            ZEZESpinBox sb(nullptr);
            if (f.eigeneDeutsch)
                sb.setLocale(QLocale(QLocale::German, QLocale::Germany));
            sb.setRange(-10000.0, 10000.0);
            sb.setGroupSeparatorShown(true);
            sb.setValue(f.wert);
            EXPECT_EQ(zeile(&sb)->text(), QString::fromLatin1(f.text));
            sb.interpretText();
            EXPECT_DOUBLE_EQ(sb.value(), f.wert);
        }
        QLocale::setDefault(alt);
    }
}

TEST_F(ZEZESpinBoxTest, ValidateIsAlwaysAcceptable)
{
    ZEZESpinBox sb(nullptr);
    QString text = QStringLiteral("x,y,z");
    int pos = 0;
    EXPECT_EQ(sb.validate(text, pos), QValidator::Acceptable);
    EXPECT_TRUE(sb.alignment() & Qt::AlignRight);
}

/* A view with one model column whose cells the delegate edits. */
class DelegateTest : public WidgetsTest
{
protected:
    void SetUp() override
    {
        WidgetsTest::SetUp();
        model.setColumnCount(1);
        view.setModel(&model);
        view.resize(300, 200);
    }
    QModelIndex zelle(const QString &text)
    {
        model.appendRow(new QStandardItem(text));
        return model.index(model.rowCount() - 1, 0);
    }
    /* Opens the editor of the cell and returns it. */
    template<class T> T *editor(const QModelIndex &index)
    {
        view.show();
        view.setCurrentIndex(index);
        view.edit(index);
        return qobject_cast<T *>(view.indexWidget(index));
    }

    QStandardItemModel model;
    QTableView view;
};

TEST_F(DelegateTest, NumberCellShowsPointInTableAndCommaInEditor)
{
    SpinBoxDelegate d(&view, 3, -10.0, 100.0, 1.0);
    view.setItemDelegateForColumn(0, &d);
    const QModelIndex idx = zelle("2.5");

    EXPECT_EQ(d.displayText(model.data(idx), QLocale(QLocale::German)), "2.500");
    ZEZESpinBox *ed = editor<ZEZESpinBox>(idx);
    ASSERT_NE(ed, nullptr);
    EXPECT_EQ(zeile(ed)->text(), "2,500");
    EXPECT_DOUBLE_EQ(ed->minimum(), -10.0);
    EXPECT_DOUBLE_EQ(ed->maximum(), 100.0);
    EXPECT_FALSE(ed->hasFrame());

    zeile(ed)->clear();
    QTest::keyClicks(zeile(ed), "4,25");
    d.setModelData(ed, &model, idx);
    EXPECT_DOUBLE_EQ(model.data(idx, Qt::EditRole).toDouble(), 4.25);
    EXPECT_EQ(d.displayText(model.data(idx), QLocale(QLocale::German)), "4.250");
}

TEST_F(DelegateTest, NumberTextWithDecimals)
{
    struct Fall { const char *wert; int stellen; const char *text; };
    const Fall FAELLE[] = {{"19", 2, "19.00"}, {"-0.125", 1, "-0.1"}, {"1234.5", 2, "1234.50"}, {"x", 2, "0.00"}};
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.wert);
        SpinBoxDelegate d(nullptr, f.stellen, -1e6, 1e6, 1.0);
        EXPECT_EQ(d.displayText(QVariant(QString::fromLatin1(f.wert)), QLocale(QLocale::German)),
                  QString::fromLatin1(f.text));
    }
}

TEST_F(DelegateTest, ChoiceCellOpensOnItsChoiceOrTheFirst)
{
    const QStringList auswahl{"DIN 4085", "Trapez", "Rechteck"};
    ComboBoxDelegate d(&view, auswahl);
    view.setItemDelegateForColumn(0, &d);

    struct Fall { const char *zelle; int index; };
    const Fall FAELLE[] = {{"Trapez", 1}, {"Unbekannt", 0}, {"trapez", 0}};
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.zelle);
        const QModelIndex idx = zelle(QString::fromLatin1(f.zelle));
        QComboBox *cb = editor<QComboBox>(idx);
        ASSERT_NE(cb, nullptr);
        EXPECT_EQ(cb->count(), 3);
        EXPECT_EQ(cb->currentIndex(), f.index);
        /* opening the editor changes nothing in the cell */
        EXPECT_EQ(model.data(idx).toString(), QString::fromLatin1(f.zelle));
        view.closePersistentEditor(idx);
        view.setCurrentIndex(QModelIndex());
        QApplication::processEvents();
    }
}

TEST_F(DelegateTest, ChoiceLandsInCellAtOnce)
{
    ComboBoxDelegate d(&view, {"Oberfl\u00E4che", "Frei"});
    view.setItemDelegateForColumn(0, &d);
    const QModelIndex idx = zelle("Oberfl\u00E4che");
    QPointer<QComboBox> cb = editor<QComboBox>(idx);
    ASSERT_TRUE(cb);
    cb->setCurrentIndex(1);
    EXPECT_EQ(model.data(idx).toString(), "Frei");
    EXPECT_TRUE(cb && cb->isVisible());   /* the cell stays in edit */
}

} // namespace
