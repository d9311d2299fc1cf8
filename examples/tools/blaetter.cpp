/* blaetter.cpp -- opens a property sheet of the library by its name, on the
** scripted host or in the host's window.
**
**     zam_blaetter [--fenster] [--skript <file>] [--png <file>] <sheet>
**     zam_blaetter --liste
**
** Without --fenster the sheet runs on the host's screen in memory, fed by the
** script (one action per line: "klick x y", "ziehen x1 y1 x2 y2", "bewegen x
** y", "taste <code>", "text <characters>", "rad <steps>", "menue <pick>" for
** the next menu, "png <file>" to save the screen at that point, "rechtsklick
** x y" for the right button; '#' starts a comment). With --fenster the
** user operates it in the window. --png saves the screen after the sheet.
** The sheet's result is written to standard output.
*/
#include "blaetter_liste.h"
#include "blatt_material.h"
#include "blatt_werteditor.h"
#include "host_fenster.h"
#include "host_global.h"
#include "itools_global.h"
#include "nad_filter.h"
#include "nad_global.h"
#include "psmenue.h"
#include "rivivizave.h"
#include "rivivizave_skript.h"
#include "scview.h"
#include "scview_global.h"
#include "va_global.h"
#include "sctab.h"
#include "ucomment.h"
#include "projekt.h"
#include "zamlib_global.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

/* ==================== Pictures ==================== */

/* Copies the files of von into nach, folders with their contents. */
static bool ordnerKopieren(const QString &von, const QString &nach)
{
    const QDir quelle(von);
    for (const QString &name : quelle.entryList(QDir::Files))
        QFile::copy(quelle.filePath(name), nach + "/" + name);
    for (const QString &name : quelle.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (!QDir(nach).mkpath(name) || !ordnerKopieren(quelle.filePath(name), nach + "/" + name))
            return false;
    return true;
}

/* The four faces of the menus' buttons, 24 x 24 each on the transparent
** silver, side by side (or one above the other). */
static bool knopfBilder(const QString &ordner)
{
    for (int senkrecht = 0; senkrecht < 2; senkrecht++) {
        QImage b(senkrecht ? 24 : 4 * 29, senkrecht ? 4 * 29 : 24, QImage::Format_RGB32);
        b.fill(QColor(192, 192, 192));
        QPainter p(&b);
        p.setPen(QPen(Qt::black, 2));
        for (int k = 0; k < 4; k++) {
            const int x = senkrecht ? 0 : 29 * k, y = senkrecht ? 29 * k : 0;
            p.setBrush(QColor(k == 0 ? 0xC00000 : k == 1 ? 0x0000C0 : k == 2 ? 0x008000 : 0x806000));
            if (k == 0)
                p.drawEllipse(x + 5, y + 5, 14, 14);
            else if (k == 1)
                p.drawRect(x + 5, y + 5, 14, 14);
            else if (k == 2)
                p.drawPolygon(QPolygon({QPoint(x + 12, y + 4), QPoint(x + 20, y + 19), QPoint(x + 4, y + 19)}));
            else {
                p.drawLine(x + 5, y + 5, x + 19, y + 19);
                p.drawLine(x + 19, y + 5, x + 5, y + 19);
            }
        }
        p.end();
        if (!b.save(ordner + (senkrecht ? "/menue_v.bmp" : "/menue_h.bmp"), "BMP"))
            return false;
    }
    /* The pictures the build ships lie beside the program, with their
    ** folders (NAD/ of the annex sheets). */
    return ordnerKopieren(QCoreApplication::applicationDirPath() + "/bitmaps", ordner);
}

/* ==================== Script ==================== */

static bool skriptLesen(const char *pfad)
{
    FILE *f = fopen(pfad, "r");
    if (!f) {
        fprintf(stderr, "Skript nicht lesbar: %s\n", pfad);
        return false;
    }
    char zeile[600];
    int nr = 0;
    bool ok = true;
    while (fgets(zeile, sizeof zeile, f)) {
        nr++;
        zeile[strcspn(zeile, "\r\n")] = '\0';
        char wort[32], rest[520];
        int a, b, c, d;
        if (zeile[0] == '#' || sscanf(zeile, "%31s", wort) != 1)
            continue;
        if (strcmp(wort, "klick") == 0 && sscanf(zeile, "%*s %d %d", &a, &b) == 2)
            ZAMScriptClick(a, b);
        else if (strcmp(wort, "rechtsklick") == 0 && sscanf(zeile, "%*s %d %d", &a, &b) == 2) {
            ZAMScriptEvent(ZAM_EV_DRUECKEN, a, b, 2);
            ZAMScriptEvent(ZAM_EV_LOSLASSEN, a, b, 2);
        } else if (strcmp(wort, "ziehen") == 0 && sscanf(zeile, "%*s %d %d %d %d", &a, &b, &c, &d) == 4)
            ZAMScriptDrag(a, b, c, d);
        else if (strcmp(wort, "bewegen") == 0 && sscanf(zeile, "%*s %d %d", &a, &b) == 2)
            ZAMScriptMove(a, b);
        else if (strcmp(wort, "taste") == 0 && sscanf(zeile, "%*s %d", &a) == 1)
            ZAMScriptKey(a);
        else if (strcmp(wort, "rad") == 0 && sscanf(zeile, "%*s %d", &a) == 1)
            ZAMScriptEvent(ZAM_EV_RAD, 0, 0, a);
        else if (strcmp(wort, "text") == 0 && sscanf(zeile, "%*s %519[^\n]", rest) == 1)
            ZAMScriptText(rest);
        else if (strcmp(wort, "menue") == 0 && sscanf(zeile, "%*s %d", &a) == 1)
            ZAMScriptMenu(a);
        else if (strcmp(wort, "png") == 0 && sscanf(zeile, "%*s %519s", rest) == 1)
            ZAMScriptSavePNG(rest);
        else {
            fprintf(stderr, "%s:%d: unbekannte Zeile: %s\n", pfad, nr, zeile);
            ok = false;
        }
    }
    fclose(f);
    return ok;
}

/* ==================== Main ==================== */

int main(int argc, char **argv)
{
    bool fenster = false;
    const char *skript = nullptr, *png = nullptr, *name = nullptr;
    for (int i = 1; i < argc; i++) {
        if (strcmp(argv[i], "--fenster") == 0)
            fenster = true;
        else if (strcmp(argv[i], "--skript") == 0 && i + 1 < argc)
            skript = argv[++i];
        else if (strcmp(argv[i], "--png") == 0 && i + 1 < argc)
            png = argv[++i];
        else if (strcmp(argv[i], "--liste") == 0) {
            for (int k = 0; k < BLAETTER_ZAHL; k++)
                printf("%-12s %s\n", BLAETTER[k].name, BLAETTER[k].was);
            return 0;
        } else
            name = argv[i];
    }
    const BLATT *blatt = nullptr;
    for (int k = 0; k < BLAETTER_ZAHL; k++)
        if (name && strcmp(BLAETTER[k].name, name) == 0)
            blatt = &BLAETTER[k];
    if (!blatt) {
        fprintf(stderr, "Aufruf: zam_blaetter [--fenster] [--skript <datei>] [--png <datei>] <blatt>\n"
                        "        zam_blaetter --liste\n");
        return 2;
    }
    /* Without the window the screen needs fonts, not a display. */
    if (!fenster && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    HOST_Reset_State();
    VALIB_Reset_State();
    ITOOLS_Reset_State();
    SCVIEW_Reset_State();
    ZAMLIB_Reset_State();
    ZAMInitStdioFct();
    NAD_Reset_State();

    QTemporaryDir bilder;
    if (qEnvironmentVariableIsEmpty("ZAM_BITMAP_DIR")) {
        if (!bilder.isValid() || !knopfBilder(bilder.path()) || !WerteditorBilder(bilder.path())
            || !MaterialBilder(bilder.path())) {
            fprintf(stderr, "Knopfbilder nicht angelegt\n");
            return 1;
        }
        ZAMSetBitmapFolder(bilder.path().toLocal8Bit().constData());
    }
    if (skript && !skriptLesen(skript))
        return 2;
    if (fenster && !ZAMFensterOeffnen(blatt->name)) {
        fprintf(stderr, "Kein Fenster\n");
        return 1;
    }
    blatt->lauf();
    fflush(stdout);
    int rc = 0;
    if (png && !ZAMScreenSavePNG(png, 0, 0, 0, 0)) {
        fprintf(stderr, "Bildschirm nicht gespeichert: %s\n", png);
        rc = 1;
    }
    ZAMFensterSchliessen();
    return rc;
}
