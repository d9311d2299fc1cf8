/* bench_fenster.cpp -- the position and the globals of window mode for the
** window benchmarks.
*/
#include "bench_fenster.h"
#include "bench_position.h"
#include "ibak.h"
#include "iqmsg.h"
#include "projekt.h"
#include "varo_app_global.h"
#include "varo_start.h"
#include "varo_ui_global.h"

#include <clocale>
#include <cstdio>

// Callers make the QApplication first; the resource and message settings below come after it.
void BenchFensterVorbereiten(const std::string &stamm, int n)
{
    std::setlocale(LC_NUMERIC, "C");
    Q_INIT_RESOURCE(widgets);
    Q_INIT_RESOURCE(varo);
    IQMsg::setMsgOn(false);

    // All names derive from stamm: for stamm "/tmp/speichern" the input is "/tmp/speichern_01.inp"
    // and the settings "/tmp/speichern_01.ini".
    SetProjectName(stamm.c_str());
    std::snprintf(PRESUFFIX, sizeof PRESUFFIX, "_01");
    std::snprintf(INPUT_FILE, sizeof INPUT_FILE, "%s_01.inp", stamm.c_str());
    std::snprintf(INIFILENAME, sizeof INIFILENAME, "%s_01.ini", stamm.c_str());
    INIFILENAME_FONTS[0] = '\0';
    IBAK_Init(SchreibBackup, stamm.c_str(), "_01");
    // VRD is filled last, after the names are set.
    BenchPositionFuellen(n);
}
