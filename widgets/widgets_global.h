/* widgets_global.h -- process-wide state of the widget toolkit and its reset.
**
** The toolkit does not link the host window library: the help viewer is
** reached through WIDGETS_HELPVIEW, which the application sets at start-up.
*/
#ifndef WIDGETS_GLOBAL_H
#define WIDGETS_GLOBAL_H

#include <QString>
#include <QStringList>

class QWidget;

/* A help viewer: opens the given topic; the result is not used. */
typedef int (*WIDGETS_HELPVIEW_FCT)(const char *topic);

/* Told when a spin box of the toolkit limited a value the user typed. */
typedef void (*WIDGETS_BEGRENZT_FCT)(const QString &feld,  /* the field's name, may be empty */
                                     const QString &getippt, /* the text as typed */
                                     double minimum,         /* the limits the value was held to */
                                     double maximum,
                                     int decimals);          /* decimals the field shows */

/* Told when a spin box of the toolkit kept its value because the text the
** user left in it held no number. */
typedef void (*WIDGETS_BEHALTEN_FCT)(const QString &feld, /* the field's name, may be empty */
                                     double wert,         /* the value kept */
                                     int decimals);       /* decimals the field shows */

/* Told when a spin box of the toolkit took a typed value rounded to the
** decimals it keeps ("2.5" in a field of whole numbers became 3). */
typedef void (*WIDGETS_GERUNDET_FCT)(const QString &feld,    /* the field's name, may be empty */
                                     const QString &getippt, /* the text as typed */
                                     double wert,            /* the value taken */
                                     int decimals);          /* decimals the field keeps */

/* What one entry into a text field did not take as the user typed or
** pasted it: everything since the entry began (the field took the focus,
** a cell's editor opened), each character once, in the order met. */
struct WIDGETS_TEXT_MELDUNG {
    QStringList weggelassen;   /* characters left out: host text cannot hold them */
    QStringList ersetzt;       /* characters taken as their plain twin */
    QStringList zwillinge;     /* the twin of each of ersetzt, in the same order */
    QString abgeschnitten;     /* text cut off for the length, in the order typed */
    int maxZeichen = 0;        /* characters the field keeps, 0 any */
};

/* Told when a text field of the toolkit did not take everything the user
** typed or pasted: characters that host text cannot hold, characters put
** in as a plain twin, or the end of a text longer than the field keeps.
** Told again, with all the entry left out so far, each time it leaves
** out more. */
typedef void (*WIDGETS_TEXT_FCT)(const QString &feld,                /* the field's name, may be empty */
                                 const WIDGETS_TEXT_MELDUNG &meldung, /* what the entry left out */
                                 QWidget *wer);                      /* the field typed into, may be null */

/* ==================== Extern declarations ==================== */

/* The host's help viewer, asked by the toolkit's dialogs for their topic;
** null (the start value) opens nothing. */
extern WIDGETS_HELPVIEW_FCT WIDGETS_HELPVIEW;

/* Where the window tells the user of a value held to its limits; null (the
** start value) tells no one. */
extern WIDGETS_BEGRENZT_FCT WIDGETS_WERT_BEGRENZT;

/* Where the window tells the user that a field without a number kept its
** value; null (the start value) tells no one. */
extern WIDGETS_BEHALTEN_FCT WIDGETS_WERT_BEHALTEN;

/* True while the user's last input came from the keyboard: a key, or the
** focus moved by a shortcut; false after a mouse button or a focus by the
** mouse, and at the start. Kept by the watcher of iqfokus.h. */
extern bool WIDGETS_TASTATUR;
/* Where the window tells the user that a typed value was rounded to the
** field's decimals; null (the start value) tells no one. */
extern WIDGETS_GERUNDET_FCT WIDGETS_WERT_GERUNDET;

/* Where the window tells the user that a text field left out characters
** or cut a text; null (the start value) tells no one. */
extern WIDGETS_TEXT_FCT WIDGETS_TEXT_GEKUERZT;

/* Copy of the text last converted by convert_const_char_2_QString, on the C
** runtime heap; null until the first call. */
extern char *IQSTRING_CONST_KOPIE;

/* Asks the help viewer for a topic; does nothing while none is set. */
void WIDGETS_Helpview(const char *topic);

/* Puts every process-wide variable of the toolkit back to its start value:
** message boxes on, no help viewer, no one told of limited, kept or
** rounded values nor of shortened texts, no keyboard input seen, the conversion copy released.
** Called at start-up and by the test fixtures. */
void WIDGETS_Reset_State(void);

#endif
