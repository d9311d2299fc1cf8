/* dialogoliparam.cpp -- the print-list settings dialog.
**
** The widgets are filled without blocking their signals: the reactions that
** keep one result form switched on and the resultant box in step with the
** vertical one run during the fill, so the dialog never shows a state the
** user could not have reached.
*/
#include "dialogoliparam.h"
#include "dialogknoepfe.h"
#include "dialogbemerkung.h"
#include "iqstring.h"
#include "mainwindow.h"
#include "rivivizave.h"
#include "varo_ui_global.h"
#include "zamalloc.h"

#include <QCoreApplication>
#include <QPushButton>

#include <cmath>
#include <cstdlib>
#include <cstring>

/* Texts set by code, translated in the form's context like the form's own. */
static QString tx(const char *text)
{
    return QCoreApplication::translate("DialogOliParam", text);
}

DialogOliParam::DialogOliParam() : QDialog(nullptr), dialogBemerkung(nullptr), m_oli(nullptr)
{
    setupUi(this);
    gb_seitenvorschub->hide();

    dialogBemerkung = new DialogBemerkung();
    dialogBemerkung->titel = tx("Vorbemerkung");
    dialogBemerkung->labelText = tx("Der nachstehende Text wird am Anfang des Druckdokumentes ausgegeben");

    verticalScrollBar->hide();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    setDialogKnoepfe(buttonBox, "DialogOliParam");

    connect(cb_prolog, &QCheckBox::toggled, this, &DialogOliParam::checkAktivitaet);
    connect(pb_edit_bemerkung, &QPushButton::clicked, dialogBemerkung, &DialogBemerkung::showDialogBemerkung);
    connect(pb_alles, &QPushButton::clicked, this, &DialogOliParam::setAlles);
    connect(gb_extremale_grafik, &QGroupBox::toggled, this, &DialogOliParam::ergebnisGrafischToggled);
    connect(cb_extremal_tabelle, &QCheckBox::toggled, this, &DialogOliParam::ergebnisTabellarischToggled);
    connect(cb_mit_eav, &QCheckBox::clicked, this, &DialogOliParam::checkAktivitaet);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &DialogOliParam::getData);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DialogOliParam::showHelpview);
}

DialogOliParam::~DialogOliParam()
{
    /* The remark dialog is a window of its own, without a parent. */
    delete dialogBemerkung;
}

void DialogOliParam::set_pointer(VARO_OLI *oli)
{
    m_oli = oli;
}

void DialogOliParam::showOliParam()
{
    if (!m_oli)
        return;
    setData();
    show();
}

void DialogOliParam::setData()
{
    if (!m_oli)
        return;
    const VARO_OLI *o = m_oli;

    cb_prolog->setChecked(o->vorbemerkung != 0);
    dialogBemerkung->bemerkung = o->text ? convert_char_2_QString(o->text) : QString();

    gb_systemgrafik->setChecked(o->systemBild != 0);
    dsp_system_hoehe->setValue(o->systemHoehe);
    cb_nummerierung->setChecked(o->numerierung != 0);
    gb_extremale_grafik->setChecked(o->diagramme != 0);

    rb_extremal_grafik_hoehe_auto->setChecked(o->diagrammRelativ != 0);
    /* Ties go to the even percentage: the initial 0.705 shows as 70 %. */
    sb_extremal_grafik_hoehe_auto_proz->setValue((int)std::nearbyint(o->diagrammFaktor * 100.0));
    rb_extremal_grafik_hoehe_absolut->setChecked(o->diagrammRelativ == 0);
    dsp_extremal_grafik_hoehe_cm->setValue(o->diagrammHoehe);

    cb_extremal_tabelle->setChecked(o->tabellen != 0);
    cb_mit_delta->setChecked(o->tabellenFlagA != 0);
    cb_mit_theta->setChecked(o->tabellenFlagB != 0);
    cb_mit_eav->setChecked(o->ohneVertikal == 0);
    cb_mit_eares->setChecked(o->ohneResultierende == 0);

    checkAktivitaet();

    cb_erlaeuterungen->setChecked(o->erlaeuterungen != 0);
    cb_zusammenfassung->setChecked(o->zusammenfassung != 0);

    m_fSystemHoehe = dsp_system_hoehe->value();
    m_fProzent = sb_extremal_grafik_hoehe_auto_proz->value();
    m_fHoeheCm = dsp_extremal_grafik_hoehe_cm->value();
    m_bemerkung = dialogBemerkung->bemerkung;
}

void DialogOliParam::getData()
{
    if (!m_oli)
        return;
    VARO_OLI *o = m_oli;

    o->vorbemerkung = cb_prolog->isChecked() ? 1 : 0;

    const QString &bemerkung = dialogBemerkung->bemerkung;
    const int nLaenge = bemerkung.size();
    if (nLaenge > 0 && o->text && bemerkung == m_bemerkung) {
        /* untouched: the stored bytes stay */
    } else if (nLaenge < 1) {
        FREEN_(&o->text);
    } else {
        o->text = (char *)ReallocCheck_(o->text, (size_t)nLaenge + 1);
        char *zHost = convert_QString_2_char(bemerkung);
        std::strncpy(o->text, zHost, (size_t)nLaenge);
        o->text[nLaenge] = '\0';
        std::free(zHost);
    }

    o->systemBild = gb_systemgrafik->isChecked() ? 1 : 0;
    /* The fields round to their decimals, and hold the value to their
    ** limits, when they are filled: a field that still shows what it was
    ** filled with leaves the stored value as it is. */
    if (dsp_system_hoehe->value() != m_fSystemHoehe)
        o->systemHoehe = dsp_system_hoehe->value();
    o->numerierung = cb_nummerierung->isChecked() ? 1 : 0;
    o->diagramme = gb_extremale_grafik->isChecked() ? 1 : 0;
    o->diagrammRelativ = rb_extremal_grafik_hoehe_auto->isChecked() ? 1 : 0;
    if (sb_extremal_grafik_hoehe_auto_proz->value() != m_fProzent)
        o->diagrammFaktor = sb_extremal_grafik_hoehe_auto_proz->value() / 100.0;
    if (dsp_extremal_grafik_hoehe_cm->value() != m_fHoeheCm)
        o->diagrammHoehe = dsp_extremal_grafik_hoehe_cm->value();
    o->tabellen = cb_extremal_tabelle->isChecked() ? 1 : 0;
    o->tabellenFlagA = cb_mit_delta->isChecked() ? 1 : 0;
    o->tabellenFlagB = cb_mit_theta->isChecked() ? 1 : 0;
    o->ohneVertikal = cb_mit_eav->isChecked() ? 0 : 1;
    o->ohneResultierende = cb_mit_eares->isChecked() ? 0 : 1;
    o->erlaeuterungen = cb_erlaeuterungen->isChecked() ? 1 : 0;
    o->zusammenfassung = cb_zusammenfassung->isChecked() ? 1 : 0;

    if (mainWin)
        mainWin->Toolbar_ButtonAktivitat();
}

void DialogOliParam::showHelpview()
{
    (void)Helpview("OliParameter");
}

void DialogOliParam::setAlles()
{
    gb_systemgrafik->setChecked(true);
    gb_extremale_grafik->setChecked(true);
    for (QCheckBox *cb : {cb_extremal_tabelle, cb_mit_delta, cb_mit_theta, cb_mit_eav, cb_mit_eares,
                          cb_erlaeuterungen, cb_zusammenfassung})
        cb->setChecked(true);
    checkAktivitaet();
}

void DialogOliParam::ergebnisGrafischToggled()
{
    if (!gb_extremale_grafik->isChecked() && !cb_extremal_tabelle->isChecked())
        cb_extremal_tabelle->setChecked(true);
}

void DialogOliParam::ergebnisTabellarischToggled()
{
    if (!cb_extremal_tabelle->isChecked() && !gb_extremale_grafik->isChecked())
        gb_extremale_grafik->setChecked(true);
}

void DialogOliParam::checkAktivitaet()
{
    pb_edit_bemerkung->setEnabled(cb_prolog->isChecked());
    if (cb_mit_eav->isChecked()) {
        cb_mit_eares->setEnabled(true);
    } else {
        cb_mit_eares->setEnabled(false);
        cb_mit_eares->setChecked(false);
    }
}
