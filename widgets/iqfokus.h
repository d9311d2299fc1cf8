/* iqfokus.h -- the keyboard's focus mark of the toolkit's widgets.
**
** The mark shows where the keyboard acts, and only while the user works
** with the keyboard: a key pressed (Tab among them), or the focus moved by
** a shortcut, turns it on; a mouse button, or the focus moved by the mouse,
** turns it off. It is decided by each of these inputs, not once per window:
** a click after Tab leaves no mark, a key after a click shows one. The
** styles' own focus marks follow the same rule: the watcher keeps the
** windows' Qt::WA_KeyboardFocusChange in step with it.
*/
#ifndef IQFOKUS_H
#define IQFOKUS_H

class QAbstractButton;
class QColor;
class QPainter;
class QRect;
class QWidget;

/* True while w has the focus and the user's last input came from the
** keyboard (see above). Starts watching the input on its first call. */
bool IQTastaturFokus(const QWidget *w);

/* Starts watching the user's input, once per application: from then on a
** change between keyboard and mouse repaints the widget with the focus.
** Every widget that draws the mark calls it when it is built. */
void IQTastaturBeobachten(void);

/* Makes a flat button draw the mark on top of itself while
** IQTastaturFokus holds for it: a flat button has no frame, and the styles
** show its focus with that frame alone. The look under the mouse stays. */
void IQFokusRahmenAnbringen(QAbstractButton *knopf);

/* Draws the keyboard's focus mark with p: a frame of two pixels in the
** colour farbe, just inside r. */
void IQFokusRahmenZeichnen(QPainter *p, const QRect &r, const QColor &farbe);

#endif
