/* bilder_werkzeug.cpp -- helpers of the image drawing programs. */
#include "bilder_werkzeug.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPen>
#include <QString>
#include <cstdio>

QImage leer(int w, int h)
{
    // ARGB32 keeps an alpha channel; the fill is needed because a new QImage's pixels are not
    // initialised.
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

void stift(QPainter &p, const QColor &farbe, double breite)
{
    p.setPen(QPen(farbe, breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

int BilderSchreiben(int argc, char **argv, const char *aufruf, const BILD *aBild, int nBild)
{
    // The application is built before argc is checked because QGuiApplication removes the Qt
    // options it recognises from argc and argv.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s\n", aufruf);
        return 1;
    }
    // With the trailing slash each name in aBild joins as a relative path, subfolders included.
    const QString ziel = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/");
    int fehlerAnzahl = 0;
    for (int i = 0; i < nBild; i++) {
        const QString pfad = ziel + QString::fromLatin1(aBild[i].datei);
        // Creates the file's folder with its missing parents; if that fails, the save below fails
        // and is counted.
        QDir().mkpath(QFileInfo(pfad).path());
        const QByteArray format = pfad.endsWith(QLatin1String(".ico"))   ? "ICO"
                                  : pfad.endsWith(QLatin1String(".bmp")) ? "BMP"
                                                                         : "PNG";
        // A failed image does not stop the loop: the rest are still written, and only the count
        // decides the exit code.
        if (!aBild[i].zeichne().save(pfad, format.constData())) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(pfad));
            fehlerAnzahl++;
        }
    }
    return fehlerAnzahl ? 1 : 0;
}
