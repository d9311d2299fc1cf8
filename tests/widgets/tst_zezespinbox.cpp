/* tst_zezespinbox.cpp -- decimal spin box and the number and choice delegates. */
#include "comboboxdelegate.h"
#include "spinboxdelegate.h"
#include "widgets_test.h"
#include "zezespinbox.h"
#include "auswahl_raum.h"
#include "deutsches_gebiet.h"

#include <QComboBox>
#include <QHeaderView>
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
** locale of its own shows that locale's sign, and still no group
** separator, which would read back as a decimal sign. */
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
        {"own German locale", QLocale::c(), true, 1234.5, "1234,50"},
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

/* A text is a value only when its number holds a digit: what the validator
** lets through without one ("", "-", ",") must not be read as 0, and the
** box's fixup puts its value back there; a number it leaves alone (the
** comma is a decimal sign, not a group separator). */
TEST_F(ZEZESpinBoxTest, TextWithoutADigitIsNoValue)
{
    struct Fall { const char *text; const char *suffix; QValidator::State zustand; };
    const Fall FAELLE[] = {
        {"7", "", QValidator::Acceptable},      {"-,5", "", QValidator::Acceptable},
        {"3,", "", QValidator::Acceptable},     {"2.5 m", " m", QValidator::Acceptable},
        {"", "", QValidator::Intermediate},     {"-", "", QValidator::Intermediate},
        {",", "", QValidator::Intermediate},    {"-.", "", QValidator::Intermediate},
        {" m", " m", QValidator::Intermediate}, {"- m", " m", QValidator::Intermediate},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(std::string("\"") + f.text + "\"");
        ZEZESpinBox sb(nullptr);
        sb.setSuffix(QString::fromLatin1(f.suffix));
        sb.setValue(4.5);
        QString text = QString::fromLatin1(f.text);
        int pos = 0;
        EXPECT_EQ(sb.validate(text, pos), f.zustand);
        sb.fixup(text);
        EXPECT_EQ(text, f.zustand == QValidator::Acceptable ? QString::fromLatin1(f.text)
                                                             : QStringLiteral("4.50") + sb.suffix());
    }
    ZEZESpinBox sb(nullptr);
    EXPECT_TRUE(sb.alignment() & Qt::AlignRight);
}

/* What a box told the window: how often, the field and the value kept. */
struct Behalten {
    int n = 0;
    QString feld;
    double wert = 0.0;
    int stellen = 0;
};
Behalten BEHALTEN;

void behaltenMerken(const QString &feld, double wert, int stellen)
{
    BEHALTEN.n++;
    BEHALTEN.feld = feld;
    BEHALTEN.wert = wert;
    BEHALTEN.stellen = stellen;
}

/* A box left empty or with a sign or separator alone keeps the value it
** had when the edit began and tells so once, for fields of different
** limits, in both locales, ended by Return or by leaving the field; a key
** the validator refuses ("+", " ") never replaces the old text. */
TEST_F(ZEZESpinBoxTest, KeepsItsValueWhenLeftWithoutANumber)
{
    struct Feld { const char *name; double minimum, maximum, wert; int stellen; };
    const Feld FELDER[] = {
        {"H\u00F6he h", 0.0, 99.99, 7.25, 2},
        {"Neigung", -45.0, 45.0, -12.5, 2},
        {"zw", -99.99, 99.99, 3.0, 2},
        {"Faktor", 0.5, 0.67, 0.6, 2},
        {"Ansatz mit", 0.0, 100.0, 80.0, 0},
    };
    struct Text { const char *getippt; bool meldung; };
    const Text TEXTE[] = {{"", true}, {"-", true}, {",", true}, {"-,", true}, {"+", false}, {" ", false}};
    WIDGETS_WERT_BEHALTEN = behaltenMerken;
    for (bool deutsch : {false, true}) {
        DeutschesGebiet gebiet(deutsch);
        if (!gebiet.aktiv())
            continue;
        for (const Feld &feld : FELDER) {
            for (const Text &t : TEXTE) {
                for (bool perReturn : {true, false}) {
                    SCOPED_TRACE(std::string(deutsch ? "de_DE " : "C ") + feld.name + " \"" + t.getippt + "\""
                                 + (perReturn ? " Return" : " focus out"));
                    QWidget fenster;
                    ZEZESpinBox *sb = new ZEZESpinBox(&fenster);
                    QLineEdit *andere = new QLineEdit(&fenster);
                    andere->move(0, 40);
                    sb->setDecimals(feld.stellen);
                    sb->setRange(feld.minimum, feld.maximum);
                    sb->setSuffix(QStringLiteral(" m"));
                    sb->setFeldname(QString::fromUtf8(feld.name));
                    sb->setValue(feld.wert);
                    const QString vorher = zeile(sb)->text();
                    fenster.show();
                    fenster.activateWindow();
                    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
                    sb->setFocus();
                    BEHALTEN = Behalten();
                    zeile(sb)->selectAll();
                    if (*t.getippt)
                        QTest::keyClicks(zeile(sb), QString::fromLatin1(t.getippt));
                    else
                        QTest::keyClick(zeile(sb), Qt::Key_Delete);
                    if (!t.meldung) {
                        EXPECT_EQ(zeile(sb)->text(), vorher);
                    }
                    if (perReturn)
                        QTest::keyClick(sb, Qt::Key_Return);
                    else
                        andere->setFocus();
                    QApplication::processEvents();
                    EXPECT_DOUBLE_EQ(sb->value(), feld.wert);
                    EXPECT_EQ(zeile(sb)->text(), vorher);
                    EXPECT_EQ(BEHALTEN.n, t.meldung ? 1 : 0);
                    if (t.meldung) {
                        EXPECT_EQ(BEHALTEN.feld, QString::fromUtf8(feld.name));
                        EXPECT_DOUBLE_EQ(BEHALTEN.wert, feld.wert);
                        EXPECT_EQ(BEHALTEN.stellen, feld.stellen);
                    }
                }
            }
        }
    }
}

/* The value kept is the one from before the edit, not one the box took on
** while the user typed; once an edit has ended, the next one starts from
** the value it left. */
TEST_F(ZEZESpinBoxTest, KeepsTheValueFromBeforeTheEdit)
{
    WIDGETS_WERT_BEHALTEN = behaltenMerken;
    ZEZESpinBox sb(nullptr);
    sb.setRange(0.0, 99.99);
    sb.setValue(7.25);
    sb.show();
    BEHALTEN = Behalten();
    zeile(&sb)->selectAll();
    QTest::keyClicks(zeile(&sb), QStringLiteral("12"));
    EXPECT_DOUBLE_EQ(sb.value(), 12.0);   /* the box follows the keys */
    QTest::keyClick(zeile(&sb), Qt::Key_Backspace);
    QTest::keyClick(zeile(&sb), Qt::Key_Backspace);
    QTest::keyClick(&sb, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(sb.value(), 7.25);
    EXPECT_DOUBLE_EQ(BEHALTEN.wert, 7.25);

    zeile(&sb)->selectAll();
    QTest::keyClicks(zeile(&sb), QStringLiteral("5,5"));
    QTest::keyClick(&sb, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(sb.value(), 5.5);
    zeile(&sb)->selectAll();
    QTest::keyClicks(zeile(&sb), QStringLiteral("-"));
    QTest::keyClick(&sb, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(sb.value(), 5.5);
    EXPECT_DOUBLE_EQ(BEHALTEN.wert, 5.5);
    EXPECT_EQ(BEHALTEN.n, 2);
}

/* What the box told of a rounded input. */
struct Gerundet {
    int n = 0;
    QString feld, getippt;
    double wert = 0.0;
    int stellen = 0;
};
Gerundet GERUNDET;

void gerundetMerken(const QString &feld, const QString &getippt, double wert, int stellen)
{
    GERUNDET.n++;
    GERUNDET.feld = feld;
    GERUNDET.getippt = getippt;
    GERUNDET.wert = wert;
    GERUNDET.stellen = stellen;
}

int BEGRENZT_N = 0;
void begrenztZaehlen(const QString &, const QString &, double, double, int) { BEGRENZT_N++; }

/* A typed value with more decimals than the box keeps is rounded and told
** once, with what was typed and the value taken; trailing zeros, a value
** beyond the limits (told as limited) and an untouched box tell nothing of
** rounding. */
TEST_F(ZEZESpinBoxTest, RoundedInputIsTold)
{
    struct Fall {
        const char *getippt;
        int stellen;
        double wert;        /* the value afterwards */
        bool bGerundet;     /* told as rounded */
        bool bBegrenzt;     /* told as limited */
    };
    const Fall FAELLE[] = {
        {"2.5", 0, 3.0, true, false},
        {"2,5", 0, 3.0, true, false},
        {"2,4", 0, 2.0, true, false},
        {"3", 0, 3.0, false, false},
        {"3,0", 0, 3.0, false, false},
        {"7,257", 2, 7.26, true, false},
        {"7.250", 2, 7.25, false, false},
        {"7.25", 2, 7.25, false, false},
        {"150.5", 0, 100.0, false, true},
        {"-0,4", 0, 0.0, true, false},
    };
    WIDGETS_WERT_GERUNDET = gerundetMerken;
    WIDGETS_WERT_BEGRENZT = begrenztZaehlen;
    for (bool deutsch : {false, true}) {
        DeutschesGebiet gebiet(deutsch);
        if (!gebiet.aktiv())
            continue;
        for (const Fall &f : FAELLE) {
            SCOPED_TRACE(std::string(deutsch ? "de_DE " : "C ") + f.getippt);
            ZEZESpinBox sb(nullptr);
            sb.setDecimals(f.stellen);
            sb.setRange(f.getippt[0] == '-' ? -100.0 : 0.0, 100.0);
            sb.setSuffix(QStringLiteral(" %"));
            sb.setFeldname(QStringLiteral("Ansatz mit"));
            sb.setValue(50.0);
            sb.show();
            GERUNDET = Gerundet();
            BEGRENZT_N = 0;
            zeile(&sb)->selectAll();
            QTest::keyClicks(zeile(&sb), QString::fromLatin1(f.getippt));
            QTest::keyClick(&sb, Qt::Key_Return);
            EXPECT_DOUBLE_EQ(sb.value(), f.wert);
            EXPECT_EQ(GERUNDET.n, f.bGerundet ? 1 : 0);
            EXPECT_EQ(BEGRENZT_N, f.bBegrenzt ? 1 : 0);
            if (f.bGerundet) {
                EXPECT_EQ(GERUNDET.feld, QStringLiteral("Ansatz mit"));
                EXPECT_EQ(GERUNDET.getippt, QString::fromLatin1(f.getippt).replace(QLatin1Char(','), QLatin1Char('.')));
                EXPECT_DOUBLE_EQ(GERUNDET.wert, f.wert);
                EXPECT_EQ(GERUNDET.stellen, f.stellen);
            }
            /* told once: the next Return without typing tells nothing */
            QTest::keyClick(&sb, Qt::Key_Return);
            EXPECT_EQ(GERUNDET.n, f.bGerundet ? 1 : 0);
        }
    }
}

/* The box is "in input" from the first key typed until its edit ends, but
** not during a step, whose value is finished at once. */
TEST_F(ZEZESpinBoxTest, InputLastsFromTheFirstKeyToTheEndOfTheEdit)
{
    QWidget fenster;
    ZEZESpinBox *sb = new ZEZESpinBox(&fenster);
    QLineEdit *andere = new QLineEdit(&fenster);
    andere->move(0, 40);
    sb->setRange(0.0, 1.0);
    sb->setSingleStep(0.1);
    sb->setValue(0.7);
    QList<bool> beimWert;   /* inEingabe at each valueChanged */
    QObject::connect(sb, qOverload<double>(&QDoubleSpinBox::valueChanged),
                     [&beimWert, sb](double) { beimWert << sb->inEingabe(); });
    fenster.show();
    fenster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    sb->setFocus();
    EXPECT_FALSE(sb->inEingabe());
    zeile(sb)->selectAll();
    QTest::keyClicks(zeile(sb), QStringLiteral("0.6"));
    EXPECT_TRUE(sb->inEingabe());
    EXPECT_EQ(zeile(sb)->text(), QStringLiteral("0.6"));
    ASSERT_FALSE(beimWert.isEmpty());
    EXPECT_TRUE(beimWert.last());
    /* a step in the middle of typing is whole at once */
    QTest::keyClick(zeile(sb), Qt::Key_Up);
    EXPECT_DOUBLE_EQ(sb->value(), 0.7);
    EXPECT_FALSE(beimWert.last());
    QTest::keyClicks(zeile(sb), QStringLiteral("5"));
    EXPECT_TRUE(sb->inEingabe());
    andere->setFocus();
    EXPECT_FALSE(sb->inEingabe());
    /* a value set by the program is no input */
    beimWert.clear();
    sb->setValue(0.2);
    ASSERT_EQ(beimWert.size(), 1);
    EXPECT_FALSE(beimWert.first());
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

/* The editor opens showing the number as its cell shows it, with a point,
** also under a German locale, and still reads a comma. */
TEST_F(DelegateTest, NumberCellEditorShowsThePointOfItsCell)
{
    for (bool deutsch : {false, true}) {
        SCOPED_TRACE(deutsch ? "de_DE" : "C");
        DeutschesGebiet gebiet(deutsch);
        if (!gebiet.aktiv())
            continue;
        QStandardItemModel m(0, 1);
        QTableView v;
        v.setModel(&m);
        SpinBoxDelegate d(&v, 3, -10.0, 100.0, 1.0);
        v.setItemDelegateForColumn(0, &d);
        m.appendRow(new QStandardItem(QStringLiteral("2.5")));
        const QModelIndex idx = m.index(0, 0);

        EXPECT_EQ(d.displayText(m.data(idx), QLocale()), "2.500");
        v.show();
        v.setCurrentIndex(idx);
        v.edit(idx);
        ZEZESpinBox *ed = qobject_cast<ZEZESpinBox *>(v.indexWidget(idx));
        ASSERT_NE(ed, nullptr);
        EXPECT_EQ(zeile(ed)->text(), "2.500");
        EXPECT_DOUBLE_EQ(ed->minimum(), -10.0);
        EXPECT_DOUBLE_EQ(ed->maximum(), 100.0);
        EXPECT_FALSE(ed->hasFrame());

        zeile(ed)->clear();
        QTest::keyClicks(zeile(ed), "4,25");
        d.setModelData(ed, &m, idx);
        EXPECT_DOUBLE_EQ(m.data(idx, Qt::EditRole).toDouble(), 4.25);
        EXPECT_EQ(d.displayText(m.data(idx), QLocale()), "4.250");
    }
}

/* A number cell tells of a rounded or limited entry once, with what was
** typed, when the cell takes the value (Return, Tab); Escape throws the
** entry away and tells nothing. */
TEST_F(DelegateTest, NumberCellTellsItsEntryOnlyWhenTheCellTakesIt)
{
    struct Fall {
        const char *getippt;
        Qt::Key ende;
        double wert;        /* the cell afterwards */
        int nGerundet, nBegrenzt;
    };
    const Fall FAELLE[] = {
        {"2.567", Qt::Key_Return, 2.57, 1, 0},
        {"2,567", Qt::Key_Tab, 2.57, 1, 0},
        {"2,567", Qt::Key_Escape, 1.35, 0, 0},
        {"150", Qt::Key_Return, 40.0, 0, 1},
        {"150", Qt::Key_Escape, 1.35, 0, 0},
    };
    WIDGETS_WERT_GERUNDET = gerundetMerken;
    WIDGETS_WERT_BEGRENZT = begrenztZaehlen;
    SpinBoxDelegate d(&view, 2, 0.0, 40.0, 1.0);
    view.setItemDelegateForColumn(0, &d);
    const QModelIndex idx = zelle("1.35");
    (void)zelle("2.00");
    view.show();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(std::string(f.getippt) + (f.ende == Qt::Key_Escape ? " Escape" : " taken"));
        model.setData(idx, 1.35, Qt::EditRole);
        GERUNDET = Gerundet();
        BEGRENZT_N = 0;
        view.setCurrentIndex(idx);
        view.edit(idx);
        ZEZESpinBox *ed = qobject_cast<ZEZESpinBox *>(view.indexWidget(idx));
        ASSERT_NE(ed, nullptr);
        zeile(ed)->selectAll();
        QTest::keyClicks(zeile(ed), QString::fromLatin1(f.getippt));
        QTest::keyClick(zeile(ed), f.ende);
        QApplication::processEvents();
        EXPECT_EQ(view.indexWidget(idx), nullptr);   /* the edit has ended */
        EXPECT_DOUBLE_EQ(model.data(idx, Qt::EditRole).toDouble(), f.wert);
        EXPECT_EQ(GERUNDET.n, f.nGerundet);
        EXPECT_EQ(BEGRENZT_N, f.nBegrenzt);
        if (f.nGerundet > 0) {
            EXPECT_EQ(GERUNDET.getippt, QStringLiteral("2.567"));
            EXPECT_DOUBLE_EQ(GERUNDET.wert, 2.57);
        }
    }
}

/* A number cell whose editor is left empty or with a sign alone keeps its
** value, and the user is told once under the column's name. */
TEST_F(DelegateTest, NumberCellLeftWithoutANumberKeepsItsValue)
{
    WIDGETS_WERT_BEHALTEN = behaltenMerken;
    SpinBoxDelegate d(&view, 2, 0.0, 40.0, 1.0);
    d.setFeldname(QStringLiteral("\u03B3 [kN/m\u00B3]"));
    view.setItemDelegateForColumn(0, &d);
    const QModelIndex idx = zelle("19.00");
    model.setData(idx, 19.0, Qt::EditRole);
    view.show();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    for (const char *getippt : {"", "-", ","}) {
        SCOPED_TRACE(std::string("\"") + getippt + "\"");
        BEHALTEN = Behalten();
        view.setCurrentIndex(idx);
        view.edit(idx);
        ZEZESpinBox *ed = qobject_cast<ZEZESpinBox *>(view.indexWidget(idx));
        ASSERT_NE(ed, nullptr);
        zeile(ed)->selectAll();
        if (*getippt)
            QTest::keyClicks(zeile(ed), QString::fromLatin1(getippt));
        else
            QTest::keyClick(zeile(ed), Qt::Key_Delete);
        QTest::keyClick(zeile(ed), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(view.indexWidget(idx), nullptr);   /* the edit has ended */
        EXPECT_DOUBLE_EQ(model.data(idx, Qt::EditRole).toDouble(), 19.0);
        EXPECT_EQ(BEHALTEN.n, 1);
        EXPECT_EQ(BEHALTEN.feld, QStringLiteral("\u03B3 [kN/m\u00B3]"));
        EXPECT_DOUBLE_EQ(BEHALTEN.wert, 19.0);
    }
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

/* A choice editor in a column narrower than its entries is as wide as its
** longest entry, so that no entry is cut, and stays inside the view also
** in the last column. */
TEST_F(DelegateTest, ChoiceEditorIsAsWideAsItsLongestEntry)
{
    const QStringList auswahl{"DIN 4085", "Trapez", "Rechteck", "Ril 836", "Oberfl\u00E4che"};
    model.setColumnCount(3);
    ComboBoxDelegate d(&view, auswahl);
    for (int c = 0; c < 3; c++) {
        view.setItemDelegateForColumn(c, &d);
        view.setColumnWidth(c, 30);
    }
    view.horizontalHeader()->setStretchLastSection(false);
    view.resize(200, 150);
    model.appendRow({new QStandardItem("Trapez"), new QStandardItem("Trapez"), new QStandardItem("Trapez")});
    for (int c : {0, 2}) {
        SCOPED_TRACE(c);
        const QModelIndex idx = model.index(model.rowCount() - 1, c);
        QComboBox *cb = editor<QComboBox>(idx);
        ASSERT_NE(cb, nullptr);
        QApplication::processEvents();
        /* the room for the text: the edit field of the box as drawn */
        for (const QString &e : auswahl)
            EXPECT_GE(AuswahlTextRaum(cb), cb->fontMetrics().horizontalAdvance(e)) << e.toStdString();
        EXPECT_GE(cb->x(), 0);
        EXPECT_LE(cb->geometry().right(), view.viewport()->width() - 1);
        view.closePersistentEditor(idx);
        view.setCurrentIndex(QModelIndex());
        QApplication::processEvents();
    }
}

} // namespace
