/* host_fenster.h -- the host stand-in's window: shows the screen image and
** puts the user's mouse and keys into the host's event queue, so that the
** blocking calls (Edit_Prop_Sheet, getkey, ...) wait for the user.
**
** The program creates its QApplication first. Closing the window ends the
** waiting: the calls then see the queue dry and every sheet takes its way out.
** F12 saves the screen as a PNG file (ZAM_SCREEN_PNG, else "bildschirm.png").
*/
#ifndef HOST_FENSTER_H
#define HOST_FENSTER_H

/* Opens the window with the given title and connects it to the host's
** queue and screen. Returns 1, or 0 when there is no GUI application. */
int ZAMFensterOeffnen(const char *titel);

/* The part of the host's screen, from its top left corner, that the open
** window shows inside the available area of the real screen (without task
** bars and docks): *breite x *hoehe pixels. A sheet that must be seen
** whole lies inside it. Returns 1; without a window 0 and the whole screen. */
int ZAMFensterSichtbar(int *breite, int *hoehe);

/* Disconnects and closes the window; nothing when none is open. */
void ZAMFensterSchliessen(void);

#endif
