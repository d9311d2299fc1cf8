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

/* True for a call with a data folder and a PNG folder; otherwise prints the
** usage. Sets the offscreen platform unless QT_QPA_PLATFORM is set, so call it
** before the QApplication is made. */
inline bool Nad_Werkzeug_Aufruf(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "Aufruf: %s <Datenordner> <PNG-Ordner>\n", argv[0]);
        return false;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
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
