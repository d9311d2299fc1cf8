/* fokus_rahmen.h -- the pixel check of the keyboard's focus frame: a ring
** of one colour just inside a rectangle of a grabbed widget. */
#ifndef FOKUS_RAHMEN_H
#define FOKUS_RAHMEN_H

#include <QColor>
#include <QImage>
#include <QRect>
#include <QVector>
#include <algorithm>

/* The pixels of the ring one pixel inside r. */
inline QVector<QRgb> ring(const QImage &bild, const QRect &r)
{
    QVector<QRgb> v;
    const QRect innen = r.adjusted(1, 1, -1, -1);
    for (int x = innen.left(); x <= innen.right(); x++)
        v << bild.pixel(x, innen.top()) << bild.pixel(x, innen.bottom());
    for (int y = innen.top(); y <= innen.bottom(); y++)
        v << bild.pixel(innen.left(), y) << bild.pixel(innen.right(), y);
    return v;
}

/* True when every pixel of that ring has the colour farbe. */
inline bool ringIn(const QImage &bild, const QRect &r, const QColor &farbe)
{
    const QVector<QRgb> v = ring(bild, r);
    return !v.isEmpty() && std::all_of(v.begin(), v.end(), [&](QRgb p) { return p == farbe.rgb(); });
}

#endif
