/* komma_locale.h -- a guard that runs part of a test with LC_NUMERIC set to a
** German locale (decimal comma), as a Qt application does after taking the
** locale from the environment.
**
** The guard puts back the locale it found when it goes out of scope, so a
** failed ASSERT or a GTEST_SKIP never leaves the process in a comma locale
** for the tests that follow in the same process.
*/
#ifndef KOMMA_LOCALE_H
#define KOMMA_LOCALE_H

#include <clocale>
#include <string>

class KommaLocale {
public:
    /* Switches to the first German locale installed; aktiv() tells whether
    ** one was. */
    KommaLocale()
    {
        const char *alt = std::setlocale(LC_NUMERIC, nullptr);
        alt_ = alt ? alt : "C";
        for (const char *k : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
            if (std::setlocale(LC_NUMERIC, k) != nullptr) {
                aktiv_ = true;
                break;
            }
        }
    }
    ~KommaLocale() { zurueck(); }
    KommaLocale(const KommaLocale &) = delete;
    KommaLocale &operator=(const KommaLocale &) = delete;

    /* false when no German locale is installed: the test skips. */
    bool aktiv() const { return aktiv_; }

    /* Puts the old locale back now (before the checks); later calls and the
    ** destructor do nothing more. */
    void zurueck()
    {
        if (!zurueck_) {
            std::setlocale(LC_NUMERIC, alt_.c_str());
            zurueck_ = true;
        }
    }

private:
    std::string alt_;
    bool aktiv_ = false;
    bool zurueck_ = false;
};

#endif
