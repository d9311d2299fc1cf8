/* tst_lasten.cpp -- the load tables and the load-combination list of the
** main window: the depth cell of freely introduced loads, the factor texts,
** the editor opened from the list, and rows of the list that come and go.
*/
#include "fenster_test.h"
#include "dialoglkedit.h"
#include "fokus_rahmen.h"
#include "iqtabellenansicht.h"
#include "zamalloc.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

/* Loads of VRD: the images by type and p, the combinations with their
** settings; every image on the surface. */
struct Bild { int typ; const char *name; double p; };
struct Kombi {
    const char *name;
    int g, w;
    double fg, fw;
    std::vector<int> ein;
    std::vector<double> faktor;
};

void setzeLasten(const std::vector<Bild> &bilder, const std::vector<Kombi> &kombis)
{
    VARO_LAST *l = &VRD.last;
    Destroy_VARO_LAST(l);
    Init_VARO_LAST(l);
    l->anzLastbild = (int)bilder.size();
    if (!bilder.empty())
        l->lastbild = (VARO_LASTBILD *)ReallocCheck_(nullptr, bilder.size() * sizeof(VARO_LASTBILD));
    for (size_t i = 0; i < bilder.size(); i++) {
        VARO_LASTBILD *b = Init_VARO_LASTBILD(&l->lastbild[i]);
        b->typ = bilder[i].typ;
        b->lastfall = (int)i;
        std::snprintf(b->name, sizeof b->name, "%s", bilder[i].name);
        b->p = bilder[i].p;
        b->aufOberflaeche = 1;
    }
    l->anzLk = (int)kombis.size();
    if (!kombis.empty())
        l->lk = (VARO_LK *)ReallocCheck_(nullptr, kombis.size() * sizeof(VARO_LK));
    for (size_t k = 0; k < kombis.size(); k++) {
        VARO_LK *p = &l->lk[k];
        InitAlloc_VARO_LK(p, l->anzLastbild);
        p->nr = (int)k;
        std::snprintf(p->name, sizeof p->name, "%s", kombis[k].name);
        p->g = kombis[k].g;
        p->w = kombis[k].w;
        p->fg = kombis[k].fg;
        p->fw = kombis[k].fw;
        for (int j = 0; j < l->anzLastbild; j++) {
            p->ein[j] = kombis[k].ein.at(j);
            p->faktor[j] = kombis[k].faktor.at(j);
        }
    }
}

class Lasten : public FensterTest
{
protected:
    QString faktorText(int row) const
    {
        return fenster->tabLastkombinationen->model->item(row, ISP_FAKTOREN)->text();
    }

    /* The active window on the combination list, with one area load and the
    ** combinations "Bau" (soil and water, the load off) and "Ende" (soil
    ** x 1.35, the load x 1.5). */
    MainWindow *zweiKombinationenZeigen()
    {
        setzeLasten({{VARO_LASTTYP_FLAECHE, "Verkehr", 10.0}},
                    {{"Bau", 1, 1, 1.0, 1.0, {0}, {1.0}}, {"Ende", 1, 0, 1.35, 1.0, {1}, {1.5}}});
        MainWindow *w = starteFenster();
        w->resize(900, 600);
        aktivZeigen(w);
        w->tabWidget->setCurrentWidget(w->tab_lastkollektive);
        return w;
    }

    /* A click into a cell of the list's view. */
    void klicke(IQTabelle *t, int row, int modelCol)
    {
        emit t->tv->clicked(t->model->index(row, modelCol));
    }
};

/* ==================== Depth of freely introduced loads ==================== */

TEST_F(Lasten, DepthCellOnlyForFreeIntroduction)
{
    MainWindow *w = starteFenster();
    struct Fall { const char *name; IQTabelle *t; int spEinleitung; int spZ; };
    const Fall FAELLE[] = {
        {"strip", w->tabStreifenlast, ISP_EINLEITUNG_SL, ISP_Z_SL},
        {"block", w->tabBlocklast, ISP_EINLEITUNG_BL, ISP_Z_BL},
        {"line", w->tabLinienlast, ISP_EINLEITUNG_LL, ISP_Z_LL},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        f.t->neuClicked();
        QStandardItem *pEinleitung = f.t->model->item(0, f.spEinleitung);
        QStandardItem *pZ = f.t->model->item(0, f.spZ);
        ASSERT_NE(pZ, nullptr);
        EXPECT_EQ(pEinleitung->text(), QStringLiteral("Oberfl\u00E4che"));
        EXPECT_FALSE(pZ->isEnabled());

        pEinleitung->setData(QStringLiteral("Frei"), Qt::EditRole);
        EXPECT_TRUE(pZ->isEnabled());
        pZ->setData(QStringLiteral("1.50"), Qt::EditRole);
        pEinleitung->setData(QStringLiteral("Oberfl\u00E4che"), Qt::EditRole);
        EXPECT_FALSE(pZ->isEnabled());
        EXPECT_EQ(pZ->text(), QStringLiteral("1.50"));
    }
    /* the z column of a strip load reaches below the wall head */
    w->tabStreifenlast->model->item(0, ISP_EINLEITUNG_SL)->setData(QStringLiteral("Frei"), Qt::EditRole);
    setzeZelle(w->tabStreifenlast, 0, 6, QStringLiteral("-2.00"));
    QDATA.getQtData();
    /* p is still 0: the rows are kept, but they load nothing yet; the strip
    ** load comes first */
    ASSERT_EQ(VRD.last.anzLastbild, 3);
    ASSERT_EQ(VRD.last.lastbild[0].typ, 1);
    EXPECT_EQ(VaroLastbildWirkt(&VRD.last.lastbild[0]), 0);
    setzeZelle(w->tabStreifenlast, 0, 1, QStringLiteral("10.00"));
    QDATA.getQtData();
    EXPECT_EQ(VaroLastbildWirkt(&VRD.last.lastbild[0]), 1);
    EXPECT_EQ(VRD.last.lastbild[0].aufOberflaeche, 0);
    EXPECT_DOUBLE_EQ(VRD.last.lastbild[0].z, -2.0);
}

/* ==================== Factor texts ==================== */

TEST_F(Lasten, FactorTextOfEachCombination)
{
    /* images: F1, S1, S2, B1, L1 */
    const std::vector<Bild> BILDER = {
        {VARO_LASTTYP_FLAECHE, "Verkehr", 10.0}, {VARO_LASTTYP_STREIFEN, "Kran", 20.0},
        {VARO_LASTTYP_STREIFEN, "Bagger", 30.0}, {VARO_LASTTYP_BLOCK, "Fundament", 100.0},
        {VARO_LASTTYP_LINIE, "Schiene", 5.0},
    };
    struct Fall { const char *name; Kombi kombi; const char *text; };
    const Fall FAELLE[] = {
        {"worked example", {"a", 1, 1, 1.35, 1.0, {0, 1, 0, 0, 0}, {1.0, 1.5, 1.0, 1.0, 1.0}},
         "1,35\u00B7G + W + 1,5\u00B7S1"},
        {"everything off", {"b", 0, 0, 1.35, 1.0, {0, 0, 0, 0, 0}, {1.0, 1.0, 1.0, 1.0, 1.0}}, "-"},
        {"every factor 0", {"c", 1, 1, 0.0, 0.0, {1, 1, 1, 1, 1}, {0.0, 0.0, 0.0, 0.0, 0.0}}, "-"},
        {"all factors 1", {"d", 1, 1, 1.0, 1.0, {1, 0, 1, 1, 1}, {1.0, 1.0, 1.0, 1.0, 1.0}},
         "G + W + F1 + S2 + B1 + L1"},
        {"0.004 counts as 0", {"e", 1, 1, 1.0, 1.0, {1, 0, 0, 0, 0}, {0.004, 1.0, 1.0, 1.0, 1.0}}, "G + W"},
        {"0.005 is shown", {"f", 1, 0, 1.0, 1.0, {1, 0, 0, 0, 0}, {0.005, 1.0, 1.0, 1.0, 1.0}},
         "G + 0,01\u00B7F1"},
        {"switched-off factor is not shown", {"g", 1, 0, 1.0, 1.0, {0, 0, 1, 0, 0}, {2.5, 1.0, 0.75, 1.0, 1.0}},
         "G + 0,75\u00B7S2"},
    };
    std::vector<Kombi> kombis;
    for (const Fall &f : FAELLE)
        kombis.push_back(f.kombi);
    setzeLasten(BILDER, kombis);
    starteFenster();
    for (int k = 0; k < (int)(sizeof FAELLE / sizeof FAELLE[0]); k++) {
        SCOPED_TRACE(FAELLE[k].name);
        EXPECT_EQ(faktorText(k), QString::fromUtf8(FAELLE[k].text));
    }
}

TEST_F(Lasten, FactorTerm)
{
    EXPECT_EQ(_fakTxt(1.0, "G"), QStringLiteral("G + "));
    EXPECT_EQ(_fakTxt(1.35, "W"), QString::fromUtf8("1,35\u00B7W + "));
    EXPECT_EQ(_fakTxt(0.5, "L2"), QString::fromUtf8("0,5\u00B7L2 + "));
    /* a factor that the formatter writes as 1 contributes its name alone */
    EXPECT_EQ(_fakTxt(1.001, "F1"), QStringLiteral("F1 + "));
}

/* ==================== The editor opened from the list ==================== */

TEST_F(Lasten, EditColumnOpensTheEditorAndTheRowFollowsIt)
{
    setzeLasten({{VARO_LASTTYP_STREIFEN, "Kran", 20.0}},
                {{"Bau", 1, 1, 1.0, 1.0, {0}, {1.0}}, {"Wind", 1, 1, 1.0, 1.0, {0}, {1.0}},
                 {"Ende", 1, 0, 1.0, 1.0, {1}, {1.5}}});
    MainWindow *w = starteFenster();
    IQTabelle *t = w->tabLastkombinationen;
    EXPECT_EQ(faktorText(2), QString::fromUtf8("G + 1,5\u00B7S1"));

    /* other columns open nothing */
    klicke(t, 2, ISP_FAKTOREN);
    EXPECT_FALSE(w->dialogLkEdit->isVisible());
    EXPECT_EQ(w->lkEditZeile, -1);

    klicke(t, 2, ISP_CALL_LKEDIT);
    ASSERT_TRUE(w->dialogLkEdit->isVisible());
    EXPECT_EQ(w->dialogLkEdit->windowTitle(), QStringLiteral("Lastkombination 3: Ende"));
    EXPECT_EQ(w->lkEditZeile, 2);
    EXPECT_TRUE(w->property("Dialog").toBool());

    /* water on, the strip load at 1.25 */
    IQTabelle *e = w->dialogLkEdit->tabelle;
    e->model->item(1, ISP_AKTIV)->setCheckState(Qt::Checked);
    e->model->item(2, ISP_FAKTOR)->setData(QStringLiteral("1.25"), Qt::EditRole);
    w->dialogLkEdit->accept();
    EXPECT_EQ(faktorText(2), QString::fromUtf8("G + W + 1,25\u00B7S1"));
    EXPECT_EQ(w->lkEditZeile, -1);
    EXPECT_FALSE(w->property("Dialog").toBool());
    EXPECT_TRUE(w->actionDaten_sichern->isEnabled());

    /* cancelling leaves the text and the record as they were */
    klicke(t, 0, ISP_CALL_LKEDIT);
    ASSERT_TRUE(w->dialogLkEdit->isVisible());
    w->dialogLkEdit->tabelle->model->item(0, ISP_AKTIV)->setCheckState(Qt::Unchecked);
    w->dialogLkEdit->reject();
    EXPECT_EQ(faktorText(0), QStringLiteral("G + W"));
    EXPECT_EQ(VRD.last.lk[0].g, 1);
    EXPECT_EQ(w->lkEditZeile, -1);
}

/* Return and F2 on a row of the list, and Space on a cell without an
** editor of its own, open the editor as the pencil does; the focus is back
** on the list when the editor closes. */
TEST_F(Lasten, KeysOnACombinationOpenItsEditor)
{
    MainWindow *w = nullptr;
    ASSERT_NO_FATAL_FAILURE(w = zweiKombinationenZeigen());
    IQTabelle *t = w->tabLastkombinationen;
    const int spName = t->indexSpalte0();
    struct Fall { const char *name; int spalte; Qt::Key key; Qt::KeyboardModifiers mod; bool bOeffnet; };
    const Fall FAELLE[] = {
        {"Return on the name", spName, Qt::Key_Return, Qt::NoModifier, true},
        {"Enter of the keypad on the name", spName, Qt::Key_Enter, Qt::KeypadModifier, true},
        {"F2 on the name", spName, Qt::Key_F2, Qt::NoModifier, true},
        {"F2 on the factors", ISP_FAKTOREN, Qt::Key_F2, Qt::NoModifier, true},
        {"Space on the factors", ISP_FAKTOREN, Qt::Key_Space, Qt::NoModifier, true},
        {"Space on the pencil", ISP_CALL_LKEDIT, Qt::Key_Space, Qt::NoModifier, true},
        /* the name's own editor takes Space as a typed blank */
        {"Space on the name", spName, Qt::Key_Space, Qt::NoModifier, false},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        t->tv->setFocus(Qt::TabFocusReason);
        t->tv->setCurrentIndex(t->model->index(1, f.spalte));
        QTest::keyClick(t->tv, f.key, f.mod);
        QApplication::processEvents();
        EXPECT_EQ(w->dialogLkEdit->isVisible(), f.bOeffnet);
        if (!f.bOeffnet) {
            EXPECT_EQ(w->lkEditZeile, -1);
            QWidget *pEditor = w->focusWidget();
            ASSERT_TRUE(pEditor && t->tv->viewport()->isAncestorOf(pEditor));
            QTest::keyClick(pEditor, Qt::Key_Escape);
            continue;
        }
        EXPECT_EQ(w->dialogLkEdit->windowTitle(), QStringLiteral("Lastkombination 2: Ende"));
        EXPECT_EQ(w->lkEditZeile, 1);
        EXPECT_TRUE(w->property("Dialog").toBool());
        w->dialogLkEdit->reject();
        EXPECT_EQ(w->lkEditZeile, -1);
        EXPECT_EQ(w->focusWidget(), t->tv);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    EXPECT_EQ(t->anzahlZeilen(), 2);
    EXPECT_EQ(t->model->item(1, spName)->text(), QStringLiteral("Ende"));

    /* confirmed, the editor opened by Return writes as the one of the pencil */
    t->tv->setFocus(Qt::TabFocusReason);
    t->tv->setCurrentIndex(t->model->index(1, spName));
    QTest::keyClick(t->tv, Qt::Key_Return);
    ASSERT_TRUE(w->dialogLkEdit->isVisible());
    w->dialogLkEdit->tabelle->model->item(1, ISP_AKTIV)->setCheckState(Qt::Checked);
    w->dialogLkEdit->accept();
    EXPECT_EQ(faktorText(1), QString::fromUtf8("1,35\u00B7G + W + 1,5\u00B7F1"));
    EXPECT_EQ(VRD.last.lk[1].w, 1);
}

/* Opened by Return on a combination, the editor starts on its first cell,
** the soil's switch, with the keyboard's frame: Space toggles that switch
** and closes nothing. Tab leads out of the table to the buttons, which show
** the frame too; Space or Return on OK confirms, on Cancel cancels. Every
** opening starts so, also after a button had the focus; opened by the
** pencil, it starts there without the frame. */
TEST_F(Lasten, EditorOpenedByKeysIsWorkedByKeys)
{
    MainWindow *w = nullptr;
    ASSERT_NO_FATAL_FAILURE(w = zweiKombinationenZeigen());
    IQTabelle *t = w->tabLastkombinationen;
    DialogLkEdit *d = w->dialogLkEdit;
    IQTabellenAnsicht *e = d->tabelle->tv;
    const QString bilder = QString::fromLocal8Bit(qgetenv("VARO_BILDER_ORDNER"));
    struct Fall { const char *name; QDialogButtonBox::StandardButton knopf; Qt::Key key; bool bSchreibt; };
    const Fall FAELLE[] = {
        {"Space on OK", QDialogButtonBox::Ok, Qt::Key_Space, true},
        {"Return on OK", QDialogButtonBox::Ok, Qt::Key_Return, true},
        {"Space on Cancel", QDialogButtonBox::Cancel, Qt::Key_Space, false},
        {"Return on Cancel", QDialogButtonBox::Cancel, Qt::Key_Return, false},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        const int g = VRD.last.lk[1].g;
        t->tv->setFocus(Qt::TabFocusReason);
        t->tv->setCurrentIndex(t->model->index(1, t->indexSpalte0()));
        QTest::keyClick(t->tv, Qt::Key_Return);
        ASSERT_TRUE(d->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        EXPECT_EQ(QApplication::focusWidget(), e);
        EXPECT_EQ(e->currentIndex(), d->tabelle->model->index(0, ISP_AKTIV));
        EXPECT_TRUE(e->zeigtTastaturRahmen());
        if (!bilder.isEmpty() && f.knopf == QDialogButtonBox::Ok && f.key == Qt::Key_Space)
            d->grab().save(bilder + QStringLiteral("/lkedit_offen.png"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        ASSERT_TRUE(d->isVisible());
        EXPECT_EQ(d->tabelle->model->item(0, ISP_AKTIV)->checkState(), g ? Qt::Unchecked : Qt::Checked);

        QPushButton *pb = d->buttonBox->button(f.knopf);
        QTest::keyClick(e, Qt::Key_Tab, Qt::ControlModifier);
        for (int i = 0; i < 3 && QApplication::focusWidget() != pb; i++)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), pb);
        EXPECT_TRUE(ringIn(pb->grab().toImage(), pb->rect(), pb->palette().color(QPalette::Highlight)));
        if (!bilder.isEmpty() && f.knopf == QDialogButtonBox::Ok && f.key == Qt::Key_Space)
            d->grab().save(bilder + QStringLiteral("/lkedit_ok.png"));
        QTest::keyClick(pb, f.key);
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(VRD.last.lk[1].g, f.bSchreibt ? !g : g);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    /* opened by the pencil: on the first cell, without the frame */
    QTest::mouseClick(t->tv->viewport(), Qt::LeftButton, Qt::NoModifier,
                      t->tv->visualRect(t->model->index(0, ISP_CALL_LKEDIT)).center());
    ASSERT_TRUE(d->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    EXPECT_EQ(QApplication::focusWidget(), e);
    EXPECT_EQ(e->currentIndex(), d->tabelle->model->index(0, ISP_AKTIV));
    EXPECT_FALSE(e->zeigtTastaturRahmen());
    d->reject();
}

TEST_F(Lasten, DeletedCombinationLeavesTheRecordAtOnce)
{
    setzeLasten({{VARO_LASTTYP_FLAECHE, "Verkehr", 10.0}},
                {{"Bau", 1, 1, 1.0, 1.0, {0}, {1.0}}, {"Wind", 0, 1, 1.0, 1.0, {1}, {2.0}},
                 {"Ende", 1, 0, 1.0, 1.0, {1}, {1.5}}});
    MainWindow *w = baueFenster();
    QDATA.setQtData();
    QDATA.getQtData();
    eingabeAusVRD();
    w->setConnects();
    ASSERT_FALSE(w->actionDaten_sichern->isEnabled());
    IQTabelle *t = w->tabLastkombinationen;

    /* the delete cell of the second row */
    klicke(t, 1, 0);
    ASSERT_EQ(t->anzahlZeilen(), 2);
    ASSERT_EQ(VRD.last.anzLk, 2);
    EXPECT_STREQ(VRD.last.lk[1].name, "Ende");
    EXPECT_EQ(VRD.last.lk[1].w, 0);
    EXPECT_TRUE(w->actionDaten_sichern->isEnabled());

    /* the editor of the second row now edits "Ende" */
    klicke(t, 1, ISP_CALL_LKEDIT);
    EXPECT_EQ(w->dialogLkEdit->windowTitle(), QStringLiteral("Lastkombination 2: Ende"));
    EXPECT_EQ(w->dialogLkEdit->tabelle->model->item(2, ISP_FAKTOR)->text(), QStringLiteral("1.50"));
    w->dialogLkEdit->tabelle->model->item(2, ISP_FAKTOR)->setData(QStringLiteral("1.75"), Qt::EditRole);
    w->dialogLkEdit->accept();
    EXPECT_DOUBLE_EQ(VRD.last.lk[1].faktor[0], 1.75);
    EXPECT_DOUBLE_EQ(VRD.last.lk[0].faktor[0], 1.0);
    EXPECT_EQ(faktorText(1), QString::fromUtf8("G + 1,75\u00B7F1"));

    /* clearing the list leaves no combination */
    t->clear();
    EXPECT_EQ(VRD.last.anzLk, 0);
    EXPECT_EQ(VRD.last.lk, nullptr);
}

/* Deleting, inserting or emptying a load renames the images behind it
** ("F2" becomes "F1"): the list's texts follow at once, as the editor and
** the print list do. */
TEST_F(Lasten, LoadTableChangesRebuildTheCombinationTexts)
{
    setzeLasten({{VARO_LASTTYP_FLAECHE, "Verkehr", 10.0}, {VARO_LASTTYP_FLAECHE, "Lager", 5.0},
                 {VARO_LASTTYP_STREIFEN, "Kran", 20.0}},
                {{"Bau", 1, 1, 1.0, 1.0, {1, 0, 1}, {1.0, 1.0, 1.0}},
                 {"Ende", 1, 1, 1.0, 1.0, {0, 1, 0}, {1.0, 1.5, 1.0}}});
    MainWindow *w = starteFenster();
    EXPECT_EQ(faktorText(0), QStringLiteral("G + W + F1 + S1"));
    EXPECT_EQ(faktorText(1), QString::fromUtf8("G + W + 1,5\u00B7F2"));

    /* the delete cell of F1 */
    klicke(w->tabFlaechenlast, 0, 0);
    ASSERT_EQ(VRD.last.anzLastbild, 2);
    EXPECT_EQ(faktorText(0), QStringLiteral("G + W + S1"));
    EXPECT_EQ(faktorText(1), QString::fromUtf8("G + W + 1,5\u00B7F1"));

    /* a new area load in front: the old one is F2 again, and off in both */
    w->tabFlaechenlast->neueZeile(w->tabFlaechenlast->defaultZeile(), 0);
    setzeZelle(w->tabFlaechenlast, 0, 1, QStringLiteral("3.00"));
    ASSERT_EQ(VRD.last.anzLastbild, 3);
    EXPECT_EQ(faktorText(0), QStringLiteral("G + W + S1"));
    EXPECT_EQ(faktorText(1), QString::fromUtf8("G + W + 1,5\u00B7F2"));

    /* a load set to 0 stays in the record but is no load image for the
    ** calculation: the strip load keeps its name, the area load behind the
    ** emptied one moves up */
    setzeZelle(w->tabFlaechenlast, 0, 1, QStringLiteral("0.00"));
    ASSERT_EQ(VRD.last.anzLastbild, 3);
    EXPECT_EQ(faktorText(0), QStringLiteral("G + W + S1"));
    EXPECT_EQ(faktorText(1), QString::fromUtf8("G + W + 1,5\u00B7F1"));
}

/* A deleted load leaves every combination that used it: the status bar
** names the load as its table shows it (by its label in the factor texts
** only where it has no name) and the combinations by their names, once
** the list's texts are new; a load that stands in no factor
** text (switched off, factor 0, or loading nothing) is deleted without a
** word. By the Delete key, the delete cell and emptying the table; the
** saved position holds the combinations as the list shows them. */
TEST_F(Lasten, DeletedLoadTellsWhichCombinationsLostIt)
{
    const std::vector<Bild> BILDER = {
        {VARO_LASTTYP_FLAECHE, "Verkehr", 10.0}, {VARO_LASTTYP_STREIFEN, "Kran", 20.0},
        {VARO_LASTTYP_STREIFEN, "Bagger", 30.0}, {VARO_LASTTYP_STREIFEN, "leer", 0.0},
        {VARO_LASTTYP_BLOCK, "Fundament", 100.0},
    };
    const std::vector<Kombi> KOMBIS = {
        {"Bau", 1, 1, 1.0, 1.0, {1, 1, 0, 1, 0}, {1.0, 1.5, 1.0, 1.0, 1.0}},
        {"Wind", 1, 1, 1.0, 1.0, {0, 1, 1, 0, 0}, {1.0, 1.0, 1.0, 1.0, 1.0}},
        {"Ende", 1, 1, 1.0, 1.0, {0, 0, 1, 0, 0}, {1.0, 1.0, 2.0, 1.0, 1.0}},
        /* the crane switched on with factor 0: not in the text */
        {"Null", 1, 0, 1.0, 1.0, {0, 1, 0, 0, 0}, {1.0, 0.0, 1.0, 1.0, 1.0}},
    };
    enum Weg { TASTE, ZELLE, LEEREN };
    struct Fall {
        const char *name;
        int typ;            /* table */
        int zeile;          /* row deleted (TASTE, ZELLE) */
        Weg weg;
        const char *umbenannt;   /* name typed into the row before, null: as read */
        const char *hinweis;
        std::vector<const char *> texte;   /* factor texts afterwards */
        std::vector<std::vector<int>> ein; /* switches of the images left, per combination */
    };
    const Fall FAELLE[] = {
        {"crane by the Delete key", VARO_LASTTYP_STREIFEN, 0, TASTE, nullptr,
         "Lastbild \u201EKran\u201C gel\u00F6scht und aus den Lastkombinationen \u201EBau\u201C und "
         "\u201EWind\u201C entfernt.",
         {"G + W + F1", "G + W + S1", "G + W + 2\u00B7S1", "G"},
         {{1, 0, 1, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}}},
        {"crane renamed in the table", VARO_LASTTYP_STREIFEN, 0, TASTE, "Portalkran",
         "Lastbild \u201EPortalkran\u201C gel\u00F6scht und aus den Lastkombinationen \u201EBau\u201C und "
         "\u201EWind\u201C entfernt.",
         {"G + W + F1", "G + W + S1", "G + W + 2\u00B7S1", "G"},
         {{1, 0, 1, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}}},
        {"crane without a name", VARO_LASTTYP_STREIFEN, 0, TASTE, "",
         "Lastbild S1 gel\u00F6scht und aus den Lastkombinationen \u201EBau\u201C und \u201EWind\u201C entfernt.",
         {"G + W + F1", "G + W + S1", "G + W + 2\u00B7S1", "G"},
         {{1, 0, 1, 0}, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}}},
        {"area load by its delete cell", VARO_LASTTYP_FLAECHE, 0, ZELLE, nullptr,
         "Lastbild \u201EVerkehr\u201C gel\u00F6scht und aus der Lastkombination \u201EBau\u201C entfernt.",
         {"G + W + 1,5\u00B7S1", "G + W + S1 + S2", "G + W + 2\u00B7S2", "G"},
         {{1, 0, 1, 0}, {1, 1, 0, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}}},
        {"block load in no combination", VARO_LASTTYP_BLOCK, 0, TASTE, nullptr, "",
         {"G + W + F1 + 1,5\u00B7S1", "G + W + S1 + S2", "G + W + 2\u00B7S2", "G"},
         {{1, 1, 0, 1}, {0, 1, 1, 0}, {0, 0, 1, 0}, {0, 1, 0, 0}}},
        {"load of 0 that no text shows", VARO_LASTTYP_STREIFEN, 2, ZELLE, nullptr, "",
         {"G + W + F1 + 1,5\u00B7S1", "G + W + S1 + S2", "G + W + 2\u00B7S2", "G"},
         {{1, 1, 0, 0}, {0, 1, 1, 0}, {0, 0, 1, 0}, {0, 1, 0, 0}}},
        {"strip-load table emptied", VARO_LASTTYP_STREIFEN, -1, LEEREN, nullptr,
         "Lastbilder gel\u00F6scht und aus Lastkombinationen entfernt: \u201EKran\u201C aus \u201EBau\u201C und "
         "\u201EWind\u201C, \u201EBagger\u201C aus \u201EWind\u201C und \u201EEnde\u201C.",
         {"G + W + F1", "G + W", "G + W", "G"},
         {{1, 0}, {0, 0}, {0, 0}, {0, 0}}},
    };
    for (const Fall &f : FAELLE) {
        SCOPED_TRACE(f.name);
        setzeLasten(BILDER, KOMBIS);
        MainWindow *w = starteFenster();
        const int breite = w->width();
        ASSERT_NO_FATAL_FAILURE(aktivZeigen(w));
        ASSERT_EQ(faktorText(0), QString::fromUtf8("G + W + F1 + 1,5\u00B7S1"));
        ASSERT_EQ(faktorText(3), QStringLiteral("G"));
        IQTabelle *t = f.typ == VARO_LASTTYP_FLAECHE    ? (IQTabelle *)w->tabFlaechenlast
                       : f.typ == VARO_LASTTYP_STREIFEN ? (IQTabelle *)w->tabStreifenlast
                                                          : (IQTabelle *)w->tabBlocklast;
        w->tabWidget->setCurrentWidget(w->tab_belastung);
        w->tab_belastung_tab->setCurrentWidget(f.typ == VARO_LASTTYP_FLAECHE    ? w->tab_belastung_tab_flaechenlast
                                               : f.typ == VARO_LASTTYP_STREIFEN ? w->tab_belastung_tab_streifenlast
                                                                                  : w->tab_belastung_tab_blocklast);
        if (f.umbenannt)
            setzeZelle(t, f.zeile, 0, QString::fromUtf8(f.umbenannt));
        w->statusBar()->clearMessage();
        const int n = t->anzahlZeilen();
        if (f.weg == TASTE) {
            t->tv->setFocus();
            t->tv->setCurrentIndex(t->model->index(f.zeile, t->indexSpalte0()));
            QTest::keyClick(t->tv, Qt::Key_Delete);
            ASSERT_EQ(t->anzahlZeilen(), n - 1);
        } else if (f.weg == ZELLE) {
            const QRect r = t->tv->visualRect(t->model->index(f.zeile, 0));
            QTest::mouseClick(t->tv->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
            ASSERT_EQ(t->anzahlZeilen(), n - 1);
        } else {
            ModalAntwort ja([](QWidget *m) { beantworte(m, true); });
            t->clearQuestion();
            ASSERT_EQ(t->anzahlZeilen(), 0);
        }
        EXPECT_EQ(w->statusBar()->currentMessage(), QString::fromUtf8(f.hinweis));
        EXPECT_LE(w->statusBar()->fontMetrics().horizontalAdvance(QString::fromUtf8(f.hinweis)), breite - 40);
        for (int k = 0; k < (int)f.texte.size(); k++)
            EXPECT_EQ(faktorText(k), QString::fromUtf8(f.texte[k])) << k;
        if (const char *bilder = std::getenv("VARO_BILDER_ORDNER"))
            if (*f.hinweis) {
                w->tabWidget->setCurrentWidget(w->tab_lastkollektive);
                QApplication::processEvents();
                w->grab().save(QString::fromLocal8Bit(bilder)
                               + QStringLiteral("/lastbild_geloescht_%1.png").arg((int)f.weg));
            }

        /* saved and read back */
        ASSERT_EQ(w->speichern(), 0);
        FILE *fd = std::fopen(INPUT_FILE, "r");
        ASSERT_NE(fd, nullptr);
        EXPECT_EQ(VaroLiesAll(fd), 0);
        std::fclose(fd);
        ASSERT_EQ(VRD.last.anzLk, 4);
        for (int k = 0; k < 4; k++) {
            ASSERT_EQ(VRD.last.anzLastbild, (int)f.ein[k].size());
            for (int j = 0; j < VRD.last.anzLastbild; j++)
                EXPECT_EQ(VRD.last.lk[k].ein[j], f.ein[k][j]) << "combination " << k << ", image " << j;
        }
        fenster.reset();
    }
}

/* Many combinations, or long names, that lose a load: the notice stays on
** one line of the window's first width and counts what does not fit. */
TEST_F(Lasten, NoticeOfADeletedLoadFitsOneLine)
{
    const char *const NAME = "Bauzustand mit Kran und Baggerlast an der Strasse";
    std::vector<Kombi> kombis;
    for (int k = 0; k < 12; k++)
        kombis.push_back({NAME, 1, 1, 1.0, 1.0, {1}, {1.0}});
    kombis.push_back({"kurz", 1, 1, 1.0, 1.0, {1}, {1.0}});
    setzeLasten({{VARO_LASTTYP_FLAECHE, "Verkehr", 10.0}}, kombis);
    MainWindow *w = starteFenster();
    const int breite = w->width();
    w->statusBar()->clearMessage();
    klicke(w->tabFlaechenlast, 0, 0);
    const QString hinweis = w->statusBar()->currentMessage();
    EXPECT_TRUE(hinweis.startsWith(
        QStringLiteral("Lastbild \u201EVerkehr\u201C gel\u00F6scht und aus den Lastkombinationen \u201E")))
        << hinweis.toStdString();
    EXPECT_TRUE(hinweis.contains(QString::fromUtf8(NAME))) << hinweis.toStdString();
    EXPECT_TRUE(hinweis.endsWith(QStringLiteral(" weiteren entfernt."))) << hinweis.toStdString();
    EXPECT_LE(w->statusBar()->fontMetrics().horizontalAdvance(hinweis), breite - 40);
    if (const char *bilder = std::getenv("VARO_BILDER_ORDNER")) {
        w->tabWidget->setCurrentWidget(w->tab_lastkollektive);
        w->grab().save(QString::fromLocal8Bit(bilder) + QStringLiteral("/lastbild_geloescht_viele.png"));
    }
    for (int k = 0; k < 13; k++)
        EXPECT_EQ(faktorText(k), QStringLiteral("G + W"));
}

TEST_F(Lasten, DuplicatedCombinationCountsAsAChange)
{
    setzeLasten({{VARO_LASTTYP_FLAECHE, "Verkehr", 10.0}}, {{"Bau", 1, 0, 1.35, 1.0, {1}, {1.5}}});
    MainWindow *w = baueFenster();
    QDATA.setQtData();
    QDATA.getQtData();
    eingabeAusVRD();
    w->setConnects();
    ASSERT_FALSE(w->actionDaten_sichern->isEnabled());

    /* the duplicate cell copies the row with its factor text */
    klicke(w->tabLastkombinationen, 0, 1);
    ASSERT_EQ(VRD.last.anzLk, 2);
    EXPECT_EQ(faktorText(1), QString::fromUtf8("1,35\u00B7G + 1,5\u00B7F1"));
    EXPECT_TRUE(w->actionDaten_sichern->isEnabled());

    /* a new row gets its text at once */
    w->tabLastkombinationen->neuClicked();
    EXPECT_EQ(faktorText(2), QStringLiteral("G + W"));
}

} // namespace
