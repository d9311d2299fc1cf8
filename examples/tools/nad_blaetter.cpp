/* nad_blaetter.cpp -- shows the annex registry's sheets on the scripted host
** and saves the screen as PNG files: the selection sheet with the built-ins
** of the data folder and two user annexes (one with a name too long for its
** row), before and after a row is clicked, and the warning sheet.
**
**     nad_blaetter [--fenster] <data folder> <PNG folder>
**
** With --fenster the two sheets open in the host's window instead, for a
** person to work them; nothing is clicked for them and no PNG is saved.
*/
#include "host_fenster.h"
#include "nad_aktiv.h"
#include "nad_anhang.h"
#include "nad_global.h"
#include "nad_werkzeug.h"
#include "rivivizave.h"
#include "rivivizave_skript.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <string>

static bool benutzer(const std::string &dram, int k, int symbol, const char *name, int flag)
{
    NAD_DATA d;
    memset(&d, 0, sizeof d);
    NAD_Vorgabe_Satz(&d, 0);
    d.symbol = symbol;
    NAD_Name_Kuerzen(d.name, name);
    d.germanflag = flag;
    FILE *f = fopen((dram + "/NADS/" + std::to_string(k) + ".NAD").c_str(), "w");
    if (f == nullptr)
        return false;
    Write_NAD(f, &d);
    return fclose(f) == 0;
}

int main(int argc, char **argv)
{
    bool fenster = false;
    if (!Nad_Werkzeug_Aufruf(argc, argv, &fenster))
        return 2;
    QApplication app(argc, argv);
    Nad_Werkzeug_Zurueck();
    if (fenster && !ZAMFensterOeffnen("Nationaler Anhang")) {
        fprintf(stderr, "Kein Fenster\n");
        return 1;
    }

    QTemporaryDir tmp;
    const std::string dram = tmp.path().toStdString();
    const std::string png = argv[2];
    QDir().mkpath(QString::fromStdString(dram + "/NADS"));
    if (!tmp.isValid() || !benutzer(dram, 1, 3, "Testland", 0)
        || !benutzer(dram, 2, 12, "MUSTERLAND WOHNUNGSBAU 1234", 1)) {
        fprintf(stderr, "Benutzerordner nicht angelegt\n");
        return 1;
    }
    setenv("DATA", argv[1], 1);
    setenv("DRAM", dram.c_str(), 1);
    unsetenv("EXEC");
    ZAMSetBitmapFolder(argv[1]);

    Set_Activ_NADName("Testland");

    const int x1 = NPIXEL_X / 2 - 145, y1 = NPIXEL_Y / 2 - 145;
    ZAMScreenClear();
    if (!fenster) {
        ZAMScriptSavePNG((png + "/auswahl.png").c_str());
        ZAMScriptClick(x1 + 112, y1 + 60 + 5 + 3 * 25 + 11);
        ZAMScriptSavePNG((png + "/auswahl_klick.png").c_str());
        ZAMScriptClick(x1 + 26, y1 + 271);
    }
    int rc = NAD_Selection();
    printf("Auswahl: %d, aktiv %s\n", rc, Inquire_ActivNadName());

    ZAMScreenClear();
    if (!fenster) {
        ZAMScriptSavePNG((png + "/warnung.png").c_str());
        ZAMScriptKey(ZAM_KEY_ENTER);
    }
    rc = Set_Activ_NADName("Atlantis");
    printf("Warnung: %d, aktiv %s\n", rc, Inquire_ActivNadName());
    NAD_Reset_State();
    ZAMFensterSchliessen();
    return 0;
}
