/* varo_ui_test.h -- fixture and helpers of the window tests.
**
** Every test starts from the reset state of all libraries. Modal windows are
** answered by a timer, so that no test blocks in exec().
*/
#ifndef VARO_UI_TEST_H
#define VARO_UI_TEST_H

#include "boden_global.h"
#include "datei_ersetzen.h"
#include "host_global.h"
#include "itools_global.h"
#include "mainwindow.h"
#include "temp_ordner.h"
#include "varo_app_global.h"
#include "varo_global.h"
#include "varo_ui_global.h"
#include "widgets_global.h"
#include "zamalloc.h"
#include "va_global.h"
#include "zamlib_global.h"

#include <QApplication>
#include <QStatusBar>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <grp.h>
#include <memory>
#include <mutex>
#include <ostream>
#include <sys/stat.h>
#include <thread>
#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

/* Failure messages show strings as UTF-8 text. */
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << '{';
    for (const QString &s : l)
        *os << '"' << s.toStdString() << "\" ";
    *os << '}';
}

inline void alleZuruecksetzen()
{
    VAROUI_Reset_State();
    WIDGETS_Reset_State();
    VARO_Reset_State();
    BODEN_Reset_State();
    VALIB_Reset_State();
    ZAMLIB_Reset_State();
    ITOOLS_Reset_State();
    HOST_Reset_State();
}

class VaroUiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        alleZuruecksetzen();
        unsetenv("ZAM_HELPVIEW_CMD");
        /* Settings files of a test go to its own folder. */
        std::snprintf(INIFILENAME, sizeof INIFILENAME, "%s", ordner.datei("proj_03.ini").c_str());
        std::snprintf(INIFILENAME_FONTS, sizeof INIFILENAME_FONTS, "%s", ordner.datei("varo_fonts").c_str());
    }
    void TearDown() override
    {
        fenster.reset();
        alleZuruecksetzen();
    }

    /* Builds the main window the way start-up does and makes it mainWin. */
    MainWindow *baueFenster()
    {
        fenster.reset();
        mainWin = nullptr;
        fenster.reset(new MainWindow());
        mainWin = fenster.get();
        return mainWin;
    }

    TempOrdner ordner;
    std::unique_ptr<MainWindow> fenster;
};

/* Runs the answer on the next modal window as soon as it is shown, and keeps
** doing so for every further one while it lives. The answer must close the
** window. Lives on the test's stack; its timer ends with it. */
class ModalAntwort
{
public:
    explicit ModalAntwort(std::function<void(QWidget *)> antwort)
        : m_antwort(std::move(antwort))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this]() {
            QWidget *w = QApplication::activeModalWidget();
            if (!w || !w->isVisible() || w == m_letztes)
                return;
            m_letztes = w;
            m_anzahl++;
            m_antwort(w);
            m_letztes = nullptr;
        });
        m_timer.start();
    }
    ~ModalAntwort() { m_timer.stop(); }

    /* How many modal windows were answered. */
    int anzahl() const { return m_anzahl; }

private:
    std::function<void(QWidget *)> m_antwort;
    QTimer m_timer;
    QWidget *m_letztes = nullptr;
    int m_anzahl = 0;
};

/* The whole notice in the status bar of w: its text, or the whole of a
** shortened one from the bar's tool tip. */
inline QString statusHinweisGanz(MainWindow *w)
{
    QStatusBar *pLeiste = w->statusBar();
    return pLeiste->toolTip().isEmpty() ? pLeiste->currentMessage() : pLeiste->toolTip();
}

/* ==================== The position's files and their neighbours ==================== */

/* The files of a position that the program replaces by renaming a temporary
** file over them, as extensions of the stem "<folder>/<name>_<NN>". */
inline const char *const ERSETZTE_ENDUNGEN[] = {".inp", ".oli", ".bak", ".clcbak", ".cmp"};

/* What a user may keep beside such a file: copies whose names end, after a
** dot, in six letters or digits like an earlier form of the temporary names,
** and other usual ones. The program must never touch them. */
inline const char *const DOPPELGAENGER[] = {"backup", "old123", "BACKUP", "202412", "Kopie1",
                                            "bak",    "orig",   "backup1"};

/* Writes every look-alike beside each replaced file of the stem, each holding
** its own name; returns their paths. */
inline std::vector<std::string> doppelgaengerAnlegen(const std::string &stamm)
{
    std::vector<std::string> pfade;
    for (const char *endung : ERSETZTE_ENDUNGEN)
        for (const char *zusatz : DOPPELGAENGER) {
            const std::string pfad = stamm + endung + "." + zusatz;
            EXPECT_TRUE(DateiSchreiben(pfad, pfad + "\n"));
            pfade.push_back(pfad);
        }
    return pfade;
}

/* The look-alikes of doppelgaengerAnlegen that are gone or changed. */
inline std::vector<std::string> doppelgaengerVeraendert(const std::vector<std::string> &pfade)
{
    std::vector<std::string> v;
    for (const std::string &pfad : pfade)
        if (!DateiExistiert(pfad) || DateiLesen(pfad) != pfad + "\n")
            v.push_back(pfad);
    return v;
}

/* The name under which the program writes a new version of the file
** "<folder>/<base>": ".<base>.varo-tmp." and six letters or digits. */
inline std::string tempName(const std::string &ordner, const std::string &basis, const char *zeichen)
{
    return ordner + "/." + basis + ".varo-tmp." + zeichen;
}

/* Leaves on disk what a write of the file pfad that was killed halfway
** leaves: its temporary file, unlocked, holding the first bytes of the new
** version. Returns the temporary file's path. */
inline std::string abgebrochenesSchreiben(const std::string &pfad, const std::string &teil)
{
    NEUE_DATEI neu;
    FILE *f = NeueDateiOeffnen(&neu, pfad.c_str());
    EXPECT_NE(f, nullptr) << pfad;
    if (f == nullptr)
        return std::string();
    std::fputs(teil.c_str(), f);
    /* A killed process finishes nothing: its descriptors close, the file
    ** and its name stay. */
    std::fclose(f);
    close(neu.fdSperre);
    const std::string tmp = neu.zTmp;
    FREEN_(&neu.zTmp);
    FREEN_(&neu.zZiel);
    return tmp;
}

/* The program's temporary files in a folder (names only). */
inline std::vector<std::string> tempDateien(const std::string &ordner)
{
    std::vector<std::string> v;
    for (const auto &e : std::filesystem::directory_iterator(ordner)) {
        const std::string n = e.path().filename().string();
        if (n[0] == '.' && n.find(".varo-tmp.") != std::string::npos)
            v.push_back(n);
    }
    return v;
}

/* ==================== Other users and pipes ==================== */

constexpr uid_t NOBODY = 65534;
constexpr gid_t NOGROUP = 65534;

/* While this lives, the test process acts as the user nobody: effective
** user and group nobody, no supplementary groups, so that file permissions
** count as for any other user (root ignores them). Root only; the ids come
** back at the end. */
class AlsNobody
{
public:
    AlsNobody()
    {
        const int n = getgroups(0, nullptr);
        m_gruppen.resize(n > 0 ? (size_t)n : 0);
        if (n > 0 && getgroups(n, m_gruppen.data()) != n)
            m_gruppen.clear();
        m_bOk = setgroups(0, nullptr) == 0 && setegid(NOGROUP) == 0 && seteuid(NOBODY) == 0;
    }
    ~AlsNobody()
    {
        EXPECT_EQ(seteuid(0), 0);
        EXPECT_EQ(setegid(0), 0);
        EXPECT_EQ(setgroups(m_gruppen.size(), m_gruppen.data()), 0);
    }
    AlsNobody(const AlsNobody &) = delete;
    AlsNobody &operator=(const AlsNobody &) = delete;

    bool ok() const { return m_bOk; }

private:
    std::vector<gid_t> m_gruppen;
    bool m_bOk = false;
};

/* A pipe made at pfad (mode 0666), and a guard against a program that waits
** on it: a reader blocked in opening or reading a pipe without writer waits
** for ever. After its patience the guard opens the pipe's writing end and
** closes it at once, again and again until it ends, which lets a blocked
** reader go on (it reads the end of the file); musste() then tells that it
** had to. A program that never opens the pipe is never disturbed. */
class PipeWaechter
{
public:
    explicit PipeWaechter(const std::string &pfad, int nGeduldSekunden = 20)
        : m_pfad(pfad)
    {
        EXPECT_EQ(mkfifo(pfad.c_str(), 0666), 0) << pfad;
        (void)chmod(pfad.c_str(), 0666);
        m_faden = std::thread([this, nGeduldSekunden]() {
            std::unique_lock<std::mutex> sperre(m_mutex);
            if (m_cv.wait_for(sperre, std::chrono::seconds(nGeduldSekunden), [this] { return m_bEnde; }))
                return;
            while (!m_bEnde) {
                const int fd = open(m_pfad.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    m_bMusste = true;
                    close(fd);
                }
                m_cv.wait_for(sperre, std::chrono::milliseconds(50), [this] { return m_bEnde; });
            }
        });
    }
    ~PipeWaechter() { ende(); }
    PipeWaechter(const PipeWaechter &) = delete;
    PipeWaechter &operator=(const PipeWaechter &) = delete;

    /* Stops the guard. */
    void ende()
    {
        {
            std::lock_guard<std::mutex> sperre(m_mutex);
            m_bEnde = true;
        }
        m_cv.notify_all();
        if (m_faden.joinable())
            m_faden.join();
    }

    /* True when a reader waited on the pipe and the guard had to free it. */
    bool musste() const { return m_bMusste; }

    /* True while pfad is still the pipe (nobody replaced it). */
    bool istPipe() const
    {
        struct stat st;
        return lstat(m_pfad.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
    }

private:
    std::string m_pfad;
    std::thread m_faden;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_bEnde = false;
    std::atomic<bool> m_bMusste{false};
};

#endif
