/* scbusy.cpp -- busy animation, progress bars, stop watch, sand clock, saved
** frame, zooming rectangle and rubber band.
**
** The busy animation is the only code that starts a thread. Its worker keeps
** the background of its square in a buffer of its own instead of the host's
** stack of saved rectangles, which the calling thread uses at the same time:
** a restore there drops everything saved after it, so a shared stack could
** lose the worker's background. The host's pixel calls each take the screen
** lock; the worker draws only inside its square.
*/
#include "scbusy.h"

#include "rivivizave.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

/* ==================== Process-wide state ==================== */

int BUSY_ANIMATION_XA = 0;
int BUSY_ANIMATION_YA = 0;
std::atomic<int> BUSY_ANIMATION_FLAG(0);

#define BUSY_SEITE   84      /* the animated square */
#define BUSY_BILDER  12      /* frames of the strip bitmap */
#define BUSY_PAUSE   100     /* ms between frames */

static std::thread s_worker;
static std::mutex s_pauseLock;
static std::condition_variable s_pause;

/* A program that ends while the animation runs lets the worker end first. */
static struct WorkerEnde {
    ~WorkerEnde() { Stop_BusyAnimation(); }
} s_workerEnde;

#define BEYE_N 6

typedef struct BUSY_EYE {
    int aktiv;
    int x, y;        /* left end of the bar's top row */
    int w;           /* width in pixels */
    int save;        /* background saved in the show frame */
    int laenge;      /* shown length in pixels */
    double warten;   /* seconds to wait after each change */
} BUSY_EYE;

static BUSY_EYE BEYE[BEYE_N];
static int BUSY_EYE_BLUE1, BUSY_EYE_BLUE2, BUSY_EYE_BLUE3, BUSY_EYE_BLUE4, BUSY_EYE_BLUE5;
static int BUSY_EYE_BLACK, BUSY_EYE_WHITE, BUSY_EYE_LIGHT;

static int SHOWFRAME_XA, SHOWFRAME_YA, SHOWFRAME_XE, SHOWFRAME_YE;
static double STOP_WATCH_VALUE = 0.0;
static int SANDCLOCK_PIC, SANDCLOCK_XA, SANDCLOCK_YA, SANDCLOCK_BGCI;

#define ANIMATE_INCREMENT_STANDARD 10
#define ANIMATE_DELAY_STANDARD     15
static int ANIMATE_INCREMENT = ANIMATE_INCREMENT_STANDARD;
static int ANIMATE_DELAY = ANIMATE_DELAY_STANDARD;

/* Now in seconds of the host clock. */
static double jetzt(void)
{
    return ZAMClock() * 0.001;
}

void SCBUSY_Reset_State(void)
{
    Stop_BusyAnimation();
    BUSY_ANIMATION_XA = BUSY_ANIMATION_YA = 0;
    for (BUSY_EYE &e : BEYE)
        e = BUSY_EYE();
    BUSY_EYE_BLUE1 = BUSY_EYE_BLUE2 = BUSY_EYE_BLUE3 = BUSY_EYE_BLUE4 = BUSY_EYE_BLUE5 = 0;
    BUSY_EYE_BLACK = BUSY_EYE_WHITE = BUSY_EYE_LIGHT = 0;
    SHOWFRAME_XA = SHOWFRAME_YA = SHOWFRAME_XE = SHOWFRAME_YE = 0;
    STOP_WATCH_VALUE = 0.0;
    SANDCLOCK_PIC = SANDCLOCK_XA = SANDCLOCK_YA = SANDCLOCK_BGCI = 0;
    ANIMATE_INCREMENT = ANIMATE_INCREMENT_STANDARD;
    ANIMATE_DELAY = ANIMATE_DELAY_STANDARD;
}

/* ==================== Busy animation ==================== */

/* The worker: shows the frames of "Anima2.bmp" on the background found at
** the start until the flag is cleared, then puts that background back. */
static void Do_BusyAnimation(void)
{
    const int x = BUSY_ANIMATION_XA, y = BUSY_ANIMATION_YA;
    const int x2 = x + BUSY_SEITE - 1, y2 = y + BUSY_SEITE - 1;
    void *hintergrund = malloc((size_t)pxQSvR(x, y, x2, y2));
    if (!hintergrund)
        return;
    pxSvRc(x, y, x2, y2, hintergrund);
    while (BUSY_ANIMATION_FLAG) {
        for (int k = 0; k < BUSY_BILDER && BUSY_ANIMATION_FLAG; k++) {
            pxStRc(x, y, hintergrund);
            pxDrawPartialTransparentDIB("Anima2.bmp", 1 + 85 * k, 1, BUSY_SEITE, BUSY_SEITE, x, y, x2, y2, 0,
                                        0, 255, 255, 0);
            pxFlsh();
            /* The pause ends at once when the flag is cleared. */
            std::unique_lock<std::mutex> l(s_pauseLock);
            s_pause.wait_for(l, std::chrono::milliseconds(BUSY_PAUSE), [] { return !BUSY_ANIMATION_FLAG; });
        }
    }
    pxStRc(x, y, hintergrund);
    pxFlsh();
    free(hintergrund);
}

int Start_BusyAnimation(int x, int y)
{
    Stop_BusyAnimation();
    if (x < 0 || y < 0) {
        x = NPIXEL_X / 2 - 41;
        y = NPIXEL_Y / 2 - 41;
    }
    BUSY_ANIMATION_XA = x;
    BUSY_ANIMATION_YA = y;
    BUSY_ANIMATION_FLAG = 1;
    try {
        s_worker = std::thread(Do_BusyAnimation);
    } catch (...) {
        BUSY_ANIMATION_FLAG = 0;
        return -1;
    }
    return 0;
}

void Stop_BusyAnimation(void)
{
    {
        std::lock_guard<std::mutex> l(s_pauseLock);
        BUSY_ANIMATION_FLAG = 0;
    }
    s_pause.notify_all();
    if (s_worker.joinable())
        s_worker.join();
}

/* ==================== Progress bars ==================== */

static BUSY_EYE *aktiverBalken(int slot)
{
    if (slot < 0 || slot >= BEYE_N || !BEYE[slot].aktiv)
        return nullptr;
    return &BEYE[slot];
}

static void linie(int ci, int x1, int y1, int x2, int y2)
{
    pxFgc(ci);
    pxLine(x1, y1, x2, y2);
}

static void flaeche(int ci, int x1, int y1, int x2, int y2)
{
    pxFgc(ci);
    pxRect(x1, y1, x2, y2);
}

int Initialize_BusyEye(int x, int y, int w, int save)
{
    int slot = 0;
    while (slot < BEYE_N && BEYE[slot].aktiv)
        slot++;
    if (slot == BEYE_N)
        return -1;
    BUSY_EYE &e = BEYE[slot];
    e.aktiv = 1;
    e.x = x;
    e.y = y;
    e.w = w;
    e.save = save;
    e.laenge = 0;
    e.warten = 0.0;
    if (save) {
        SHOWFRAME_XA = x - 10;
        SHOWFRAME_YA = y - 10;
        SHOWFRAME_XE = x + w + 20;
        SHOWFRAME_YE = y + 28;
        Save_Screen_Rectangle(SHOWFRAME_XA, SHOWFRAME_YA, SHOWFRAME_XE, SHOWFRAME_YE);
        flaeche(GetZAMColor(-1), SHOWFRAME_XA, SHOWFRAME_YA, SHOWFRAME_XE, SHOWFRAME_YE);
        Draw_Prop_Sheet_Box(x - 10, y - 10, x + w + 10, y + 18);
    }
    BUSY_EYE_BLUE1 = Nearest_Color_Index(32, 96, 192);
    BUSY_EYE_BLUE2 = Nearest_Color_Index(0, 127, 207);
    BUSY_EYE_BLUE3 = Nearest_Color_Index(113, 175, 229);
    BUSY_EYE_BLUE4 = Nearest_Color_Index(166, 202, 240);
    BUSY_EYE_BLUE5 = Nearest_Color_Index(32, 64, 128);
    BUSY_EYE_BLACK = Nearest_Color_Index(0, 0, 0);
    BUSY_EYE_WHITE = Nearest_Color_Index(255, 251, 240);
    BUSY_EYE_LIGHT = Nearest_Color_Index(235, 245, 225);
    flaeche(BUSY_EYE_LIGHT, x, y, x + w, y + 7);
    linie(BUSY_EYE_BLACK, x - 1, y - 1, x + w, y - 1);
    linie(BUSY_EYE_BLACK, x - 1, y - 1, x - 1, y + 7);
    linie(BUSY_EYE_WHITE, x, y + 8, x + w + 1, y + 8);
    linie(BUSY_EYE_WHITE, x + w + 1, y, x + w + 1, y + 7);
    return slot;
}

void Refresh_BusyEye(int slot, double fraction)
{
    BUSY_EYE *e = aktiverBalken(slot);
    if (!e)
        return;
    if (!(fraction > 0.0))   /* also a fraction that is no number */
        fraction = 0.0;
    if (fraction > 1.0)
        fraction = 1.0;
    int n = (int)(e->w * fraction);
    if (n < 0)
        n = 0;
    if (n > e->w)
        n = e->w;
    if (n == e->laenge)
        return;
    const int x = e->x, y = e->y;
    if (n > e->laenge) {
        const int x1 = x + e->laenge, x2 = x + n;
        const int reihe[8] = {BUSY_EYE_BLUE1, BUSY_EYE_BLUE2, BUSY_EYE_BLUE3, BUSY_EYE_BLUE4,
                              BUSY_EYE_BLUE3, BUSY_EYE_BLUE2, BUSY_EYE_BLUE1, BUSY_EYE_BLUE5};
        for (int r = 0; r < 8; r++)
            linie(reihe[r], x1, y + r, x2, y + r);
    } else {
        flaeche(BUSY_EYE_LIGHT, x + n, y, x + e->laenge, y + 7);
    }
    linie(BUSY_EYE_BLACK, x + n, y, x + n, y + 7);
    e->laenge = n;
    pxFlsh();
    if (e->warten > 0.0)
        ZAMSleep((int)(e->warten * 1000.0 + 0.5));
}

void Set_WaitState_of_BusyEye(int slot, double seconds)
{
    BUSY_EYE *e = aktiverBalken(slot);
    if (e)
        e->warten = seconds;
}

void Exit_BusyEye(int slot)
{
    BUSY_EYE *e = aktiverBalken(slot);
    if (!e)
        return;
    if (e->save)
        Restore_Show_Frame();
    else
        flaeche(GetZAMColor(-1), e->x - 1, e->y - 1, e->x + e->w + 1, e->y + 8);
    e->aktiv = 0;
}

/* ==================== Stop watch and sand clock ==================== */

void Init_Stop_Watch(double seconds)
{
    STOP_WATCH_VALUE = jetzt() + seconds;
}

int Expired_Stop_Watch(void)
{
    return jetzt() >= STOP_WATCH_VALUE ? 1 : 0;
}

void Init_SandClockAnimation(int x, int y, int background)
{
    SANDCLOCK_PIC = 0;
    SANDCLOCK_XA = x;
    SANDCLOCK_YA = y;
    SANDCLOCK_BGCI = background;
    STOP_WATCH_VALUE = jetzt();
}

void Refresh_SandClockAnimation(void)
{
    const double t = jetzt();
    if (t < STOP_WATCH_VALUE)
        return;
    const int x = SANDCLOCK_XA, y = SANDCLOCK_YA;
    flaeche(SANDCLOCK_BGCI, x, y, x + 31, y + 61);
    pxDrawPartialTransparentDIB("animsandclock.bmp", SANDCLOCK_PIC * 31, 0, -1, -1, x, y, x + 31, y + 61, 201,
                                -1, 192, 192, 192);
    pxFlsh();
    SANDCLOCK_PIC = SANDCLOCK_PIC >= 11 ? 0 : SANDCLOCK_PIC + 1;
    STOP_WATCH_VALUE = t + 0.05;
}

/* ==================== Saved frame ==================== */

void Save_Show_Frame(int x1, int y1, int x2, int y2)
{
    SHOWFRAME_XA = x1;
    SHOWFRAME_YA = y1;
    SHOWFRAME_XE = x2;
    SHOWFRAME_YE = y2;
    Save_Screen_Rectangle(x1, y1, x2, y2);
    flaeche(GetZAMColor(-1), x1, y1, x2, y2);
}

void Restore_Show_Frame(void)
{
    Restore_Screen_Rectangle(SHOWFRAME_XA, SHOWFRAME_YA, SHOWFRAME_XE, SHOWFRAME_YE);
}

/* ==================== Zoom and rubber band ==================== */

void Set_Animate_2Rectangles_Options(int steps, int delay)
{
    if (steps < 0) {
        ANIMATE_INCREMENT = ANIMATE_INCREMENT_STANDARD;
        ANIMATE_DELAY = ANIMATE_DELAY_STANDARD;
        return;
    }
    ANIMATE_INCREMENT = steps;
    ANIMATE_DELAY = delay;
}

/* The outline of the rectangle (a, b)-(c, d) as four lines. */
static void umriss(int a, int b, int c, int d)
{
    pxLine(a, b, c, b);
    pxLine(c, b, c, d);
    pxLine(c, d, a, d);
    pxLine(a, d, a, b);
}

void Animate_2Rectangles(int a1, int b1, int c1, int d1, int a2, int b2, int c2, int d2)
{
    const int farbe = pxQFgc();
    pxFgc(100);
    pxSBop(3);
    for (int i = 0; i <= ANIMATE_INCREMENT; i++) {
        const double t = (double)i / (ANIMATE_INCREMENT + 1);
        const int a = (int)(a1 + t * (a2 - a1)), b = (int)(b1 + t * (b2 - b1));
        const int c = (int)(c1 + t * (c2 - c1)), d = (int)(d1 + t * (d2 - d1));
        umriss(a, b, c, d);
        pxFlsh();
        ZAMSleep(ANIMATE_DELAY);
        umriss(a, b, c, d);
    }
    pxFgc(farbe);
    pxSBop(0);
}

void Gum_Rectangle(int x, int y, int *x2, int *y2)
{
    Get_Mouse_Event();
    int mx = M_XPOS, my = M_YPOS;
    pxFgc(2);
    msVisi(-1);
    pxSBop(3);
    umriss(x, y, mx, my);
    while (M_LEFT) {
        pxSBop(0);
        Get_Mouse_Event();
        pxSBop(3);
        if (x2)
            *x2 = M_XPOS;
        if (y2)
            *y2 = M_YPOS;
        if (M_XPOS != mx || M_YPOS != my) {
            umriss(x, y, mx, my);
            mx = M_XPOS;
            my = M_YPOS;
            umriss(x, y, mx, my);
        }
    }
    umriss(x, y, mx, my);
    pxSBop(0);
    msVisi(0);
}
