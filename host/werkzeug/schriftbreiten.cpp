/* schriftbreiten.cpp -- prints the tables of the host's screen fonts
** (rivivizave_schriftbreiten.h) from the fonts the screen draws with, for
** when a font or its sizes change: the advances of the proportional fonts
** and, for every font, the rows each glyph inks above and below the
** baseline.
**
**     QT_QPA_PLATFORM=offscreen zam_schriftbreiten > tabellen.txt
*/
#include "rivivizave_zeichen.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <string>

static QFont schrift(const char *familie, int groesse)
{
    QFont f(QString::fromLatin1(familie));
    f.setPixelSize(groesse);
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

static void tabelle(const char *name, const int *werte)
{
    printf("static const %s %s[256] = {\n", "unsigned char", name);
    for (int c = 0; c < 256; c++)
        printf("%s%2d,%s", c % 16 == 0 ? "    " : "", werte[c], c % 16 == 15 ? "\n" : " ");
    printf("};\n\n");
}

/* Rows inked above the baseline (oben, 0 for none) and below it (unten, 0
** for none: the baseline row is the first above). */
static void tinte(const QFont &f, const char *name)
{
    int oben[256], unten[256];
    for (int c = 0; c < 256; c++) {
        oben[c] = unten[c] = 0;
        if (c < 33)
            continue;
        QImage b(40, 40, QImage::Format_RGB32);
        b.fill(Qt::white);
        QPainter p(&b);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(10, 25, QString(QChar(ZAMHostZeichen((unsigned char)c))));
        p.end();
        for (int y = 0; y < 40; y++)
            for (int x = 0; x < 40; x++)
                if ((b.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                    if (25 - y > oben[c])
                        oben[c] = 25 - y;
                    if (y - 25 + 1 > unten[c])
                        unten[c] = y - 25 + 1;
                }
    }
    tabelle((std::string("TINTE_OBEN_") + name).c_str(), oben);
    tabelle((std::string("TINTE_UNTEN_") + name).c_str(), unten);
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    for (int g : {11, 9}) {
        QFontMetrics m(schrift("Liberation Sans", g));
        printf("static const unsigned char BREITEN_%d[256] = {\n", g);
        for (int c = 0; c < 256; c++) {
            int w = c < 32 ? 0 : m.horizontalAdvance(QChar(ZAMHostZeichen((unsigned char)c)));
            printf("%s%2d,%s", c % 16 == 0 ? "    " : "", w, c % 16 == 15 ? "\n" : " ");
        }
        printf("};\n\n");
    }
    tinte(schrift("Liberation Sans", 11), "11");
    tinte(schrift("Liberation Sans", 9), "9");
    tinte(schrift("DejaVu Sans Mono", 12), "FEST");
    return 0;
}
