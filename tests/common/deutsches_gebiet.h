/* deutsches_gebiet.h -- a guard that runs part of a window test under a
** German locale or under C, for Qt (the default locale a widget takes) and
** for the C runtime (LC_NUMERIC), and puts both back when it goes.
*/
#ifndef DEUTSCHES_GEBIET_H
#define DEUTSCHES_GEBIET_H

#include "komma_locale.h"

#include <QLocale>
#include <memory>

class DeutschesGebiet
{
public:
    /* an: German for Qt and the C runtime; otherwise the C locale for Qt and
    ** the C runtime as it was. */
    explicit DeutschesGebiet(bool an) : m_alt(QLocale())
    {
        if (!an) {
            QLocale::setDefault(QLocale::c());
            return;
        }
        m_komma.reset(new KommaLocale());
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    ~DeutschesGebiet() { QLocale::setDefault(m_alt); }
    DeutschesGebiet(const DeutschesGebiet &) = delete;
    DeutschesGebiet &operator=(const DeutschesGebiet &) = delete;

    /* false when the C runtime has no German locale: that part is skipped */
    bool aktiv() const { return !m_komma || m_komma->aktiv(); }

private:
    QLocale m_alt;
    std::unique_ptr<KommaLocale> m_komma;
};

#endif
