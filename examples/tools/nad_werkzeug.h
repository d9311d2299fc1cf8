/* nad_werkzeug.h -- the start-up the annex example tools share: the call
** checked, Qt on the offscreen platform unless one is set, and every library
** back to its start with the host's glyphs drawn. */
#ifndef NAD_WERKZEUG_H
#define NAD_WERKZEUG_H

#include "host_global.h"
#include "itools_global.h"
#include "nad_global.h"
#include "rivivizave_skript.h"
#include "scview_global.h"
#include "zamlib_global.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <cstring>

/* True for a call with a data folder and a PNG folder; otherwise prints the
** usage. Sets the offscreen platform unless QT_QPA_PLATFORM is set, so call it
** before the QApplication is made. A tool that can show its pages in the
** host's window passes fenster: a leading "--fenster" is then taken off the
** arguments and sets *fenster, and the platform stays the window system's. */
inline bool Nad_Werkzeug_Aufruf(int &argc, char **argv, bool *fenster = nullptr)
{
    if (fenster) {
        *fenster = argc > 1 && strcmp(argv[1], "--fenster") == 0;
        if (*fenster) {
            for (int i = 1; i + 1 <= argc; i++)
                argv[i] = argv[i + 1];
            argc--;
        }
    }
    if (argc != 3) {
        fprintf(stderr, "Aufruf: %s %s<Datenordner> <PNG-Ordner>\n", argv[0], fenster ? "[--fenster] " : "");
        return false;
    }
    if (!(fenster && *fenster) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}

/* Every library back to its start, with the host's glyphs drawn. */
inline void Nad_Werkzeug_Zurueck()
{
    HOST_Reset_State();
    ITOOLS_Reset_State();
    SCVIEW_Reset_State();
    ZAMLIB_Reset_State();
    NAD_Reset_State();
    ZAMSetGlyphsEnabled(1);
}

#endif
