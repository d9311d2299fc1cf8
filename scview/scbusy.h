/* scbusy.h -- feedback drawn straight onto the screen while the program
** works or the user drags: the busy animation in a worker thread, progress
** bars (busy eyes), the stop watch, the sand clock, the saved screen frame,
** the zooming rectangle and the rubber band.
**
** Times are seconds of the host clock (ZAMClock), so that scripted runs,
** where the clock is virtual, behave exactly as interactive ones.
*/
#ifndef SCBUSY_H
#define SCBUSY_H

#include <atomic>

/* Top-left screen corner of the animated 84 x 84 picture. */
extern int BUSY_ANIMATION_XA;
extern int BUSY_ANIMATION_YA;
/* 1 while the busy animation runs. */
extern std::atomic<int> BUSY_ANIMATION_FLAG;

/* Starts the busy animation with its top-left corner at (x, y) (x or y
** negative: the middle of the screen). An animation that runs already is
** stopped first, so there is never more than one worker. Returns 0, or -1
** when the worker cannot be started. */
int Start_BusyAnimation(int x, int y);
/* Stops the animation and returns once the worker has put the screen back
** and ended; at once when none runs. */
void Stop_BusyAnimation(void);

/* Progress bars: six slots. Initialize_BusyEye gives the slot of a new bar
** w pixels wide with its top-left at (x, y) (save non-zero: the background
** is saved and a sheet box drawn around it), or -1 when all six are in use.
** Refresh_BusyEye shows the part fraction (cut to 0 .. 1) of the bar;
** Set_WaitState_of_BusyEye makes every change of the bar wait seconds;
** Exit_BusyEye removes the bar. Invalid or free slots are ignored. */
int Initialize_BusyEye(int x, int y, int w, int save);
void Refresh_BusyEye(int slot, double fraction);
void Set_WaitState_of_BusyEye(int slot, double seconds);
void Exit_BusyEye(int slot);

/* The stop watch: expired (1) once seconds have passed since the start. */
void Init_Stop_Watch(double seconds);
int Expired_Stop_Watch(void);

/* The sand clock (31 x 61 pixels at (x, y) on the background colour): the
** caller's loop calls Refresh_SandClockAnimation, which shows the next of
** its twelve frames every 0.05 seconds. It shares the stop watch's time. */
void Init_SandClockAnimation(int x, int y, int background);
void Refresh_SandClockAnimation(void);

/* Saves the screen rectangle and clears it to the sheet background; the
** restore puts the last saved one back (the progress bars with save set
** use the same one frame). */
void Save_Show_Frame(int x1, int y1, int x2, int y2);
void Restore_Show_Frame(void);

/* The zoom from one screen rectangle to another: steps + 1 frames shown
** delay milliseconds each (negative steps: the defaults 10 and 15). */
void Set_Animate_2Rectangles_Options(int steps, int delay);
void Animate_2Rectangles(int a1, int b1, int c1, int d1, int a2, int b2, int c2, int d2);

/* The rubber band from (x, y) to the mouse while the left button is held;
** x2, y2 get the last mouse position read while it was held. */
void Gum_Rectangle(int x, int y, int *x2, int *y2);

/* Stops a running animation and puts the state back to its start. Part of
** SCVIEW_Reset_State. */
void SCBUSY_Reset_State(void);

#endif
