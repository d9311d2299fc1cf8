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

/* Disconnects and closes the window; nothing when none is open. */
void ZAMFensterSchliessen(void);

#endif
