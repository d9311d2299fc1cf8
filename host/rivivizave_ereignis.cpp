/* rivivizave_ereignis.cpp -- the host's input: one queue of events that every
** blocking or polling call takes from, the mouse and key state, and the clock.
**
** A test fills the queue before it runs the code that reads it; the window
** fills it from the user and lets blocking calls wait. When the queue is empty
** and nothing waits, the state is "nobody there": buttons up, no key, the
** mouse far outside, so that every loop of the callers ends.
*/
#include "rivivizave.h"
#include "rivivizave_intern.h"
#include "rivivizave_skript.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

/* ==================== Process-wide state ==================== */

int M_LEFT = 0;
int M_RIGHT = 0;
int M_XPOS = RIV_MAUS_FERN;
int M_YPOS = RIV_MAUS_FERN;
int M_SCROLL = 0;

/* The mouse as the events left it. Callers may write the M_ variables (a
** simulated click); the next event taken puts them back to this state. */
static int s_links = 0, s_rechts = 0;
static int s_mausX = RIV_MAUS_FERN, s_mausY = RIV_MAUS_FERN;

#define QUEUE_LEN 4096
#define KEY_LEN   64

static std::recursive_mutex s_lock;
static ZAM_EREIGNIS s_queue[QUEUE_LEN];
static int s_head = 0, s_count = 0, s_lost = 0;
static int s_keys[KEY_LEN];
static int s_nKeys = 0;
static int s_answers[KEY_LEN];
static int s_nAnswers = 0;
static int s_menus[KEY_LEN];
static int s_nMenus = 0;
static int s_closeRequests = 0;
static std::atomic<long> s_clock(0);
static ZAM_WARTE_FCT s_warte = nullptr;
/* 1 while a window is there whose user may still act: an empty queue then
** means "nothing yet", not "nobody there". */
static int s_fensterLebt = 0;
static int s_savedX = 0, s_savedY = 0;
static int s_cursorShape = 0;
#define BILD_PFADE 32
static char s_bildPfad[BILD_PFADE][520];
static int s_nBildPfade = 0;

void RIVIVIZAVE_Ereignis_Reset_State(void)
{
    std::lock_guard<std::recursive_mutex> g(s_lock);
    s_head = s_count = s_lost = 0;
    s_nKeys = s_nAnswers = s_nMenus = 0;
    s_closeRequests = 0;
    s_clock = 0;
    M_LEFT = M_RIGHT = M_SCROLL = 0;
    M_XPOS = M_YPOS = RIV_MAUS_FERN;
    s_links = s_rechts = 0;
    s_mausX = s_mausY = RIV_MAUS_FERN;
    s_savedX = s_savedY = 0;
    s_cursorShape = 0;
    s_nBildPfade = 0;
    s_fensterLebt = 0;
    /* The window's wait function is the program's wiring: kept. */
}

/* ==================== Queue ==================== */

void ZAMScriptEvent(int art, int x, int y, int wert)
{
    std::lock_guard<std::recursive_mutex> g(s_lock);
    if (s_count >= QUEUE_LEN) {
        s_lost++;
        return;
    }
    ZAM_EREIGNIS *e = &s_queue[(s_head + s_count) % QUEUE_LEN];
    e->art = art;
    e->x = x;
    e->y = y;
    e->wert = wert;
    s_count++;
}

void ZAMScriptMove(int x, int y)
{
    ZAMScriptEvent(ZAM_EV_BEWEGEN, x, y, 0);
}

void ZAMScriptClick(int x, int y)
{
    ZAMScriptEvent(ZAM_EV_BEWEGEN, x, y, 0);
    ZAMScriptEvent(ZAM_EV_DRUECKEN, x, y, 1);
    ZAMScriptEvent(ZAM_EV_LOSLASSEN, x, y, 1);
}

void ZAMScriptDrag(int x1, int y1, int x2, int y2)
{
    ZAMScriptEvent(ZAM_EV_BEWEGEN, x1, y1, 0);
    ZAMScriptEvent(ZAM_EV_DRUECKEN, x1, y1, 1);
    ZAMScriptEvent(ZAM_EV_BEWEGEN, x2, y2, 0);
    ZAMScriptEvent(ZAM_EV_LOSLASSEN, x2, y2, 1);
}

void ZAMScriptKey(int code)
{
    ZAMScriptEvent(ZAM_EV_TASTE, 0, 0, code);
}

void ZAMScriptText(const char *text)
{
    for (const char *p = text; p && *p; p++)
        ZAMScriptKey((unsigned char)*p);
}

void ZAMScriptAnswer(int answer)
{
    ZAMScriptEvent(ZAM_EV_ANTWORT, 0, 0, answer);
}

void ZAMScriptMenu(int pick)
{
    ZAMScriptEvent(ZAM_EV_MENUE, 0, 0, pick);
}

void ZAMScriptSavePNG(const char *path)
{
    std::lock_guard<std::recursive_mutex> g(s_lock);
    if (!path || s_nBildPfade >= BILD_PFADE)
        return;
    snprintf(s_bildPfad[s_nBildPfade], sizeof s_bildPfad[0], "%s", path);
    ZAMScriptEvent(ZAM_EV_BILD, 0, 0, s_nBildPfade++);
}

int ZAMScriptPending(void)
{
    std::lock_guard<std::recursive_mutex> g(s_lock);
    return s_count;
}

int ZAMScriptLost(void)
{
    return s_lost;
}

int ZAMScriptDry(void)
{
    std::lock_guard<std::recursive_mutex> g(s_lock);
    return s_count == 0 && !s_warte;
}

void ZAMScriptClear(void)
{
    std::lock_guard<std::recursive_mutex> g(s_lock);
    s_head = s_count = 0;
    s_nKeys = s_nAnswers = s_nMenus = 0;
    s_closeRequests = 0;
}

void ZAMSetWaitFunction(ZAM_WARTE_FCT fct)
{
    s_warte = fct;
}

/* The head of the queue without taking it; with warten the window may be
** asked for more first. Returns 0 when the queue is empty. */
static int kopf(ZAM_EREIGNIS *ev, int warten)
{
    for (;;) {
        {
            std::lock_guard<std::recursive_mutex> g(s_lock);
            if (s_count > 0) {
                if (ev)
                    *ev = s_queue[s_head];
                return 1;
            }
        }
        s_fensterLebt = s_warte && s_warte(warten ? -1 : 0);
        if (!s_fensterLebt || !warten) {
            std::lock_guard<std::recursive_mutex> g(s_lock);
            if (s_count > 0) {
                if (ev)
                    *ev = s_queue[s_head];
                return 1;
            }
            return 0;
        }
    }
}

static void pushInt(int *list, int *n, int v)
{
    if (*n < KEY_LEN)
        list[(*n)++] = v;
}

static int popInt(int *list, int *n)
{
    if (*n == 0)
        return -1;
    int v = list[0];
    memmove(list, list + 1, (size_t)(*n - 1) * sizeof(int));
    (*n)--;
    return v;
}

/* Applies a taken event to the mouse state and the pending lists. */
static void anwenden(const ZAM_EREIGNIS *e)
{
    switch (e->art) {
    case ZAM_EV_BEWEGEN:
        s_mausX = e->x;
        s_mausY = e->y;
        break;
    case ZAM_EV_DRUECKEN:
    case ZAM_EV_LOSLASSEN:
        s_mausX = e->x;
        s_mausY = e->y;
        if (e->wert == 2)
            s_rechts = e->art == ZAM_EV_DRUECKEN;
        else
            s_links = e->art == ZAM_EV_DRUECKEN;
        break;
    case ZAM_EV_RAD:
        M_SCROLL += e->wert;
        break;
    case ZAM_EV_TASTE:
        pushInt(s_keys, &s_nKeys, e->wert);
        break;
    case ZAM_EV_ANTWORT:
        pushInt(s_answers, &s_nAnswers, e->wert);
        break;
    case ZAM_EV_MENUE:
        pushInt(s_menus, &s_nMenus, e->wert);
        break;
    case ZAM_EV_SCHLIESSEN:
        s_closeRequests++;
        break;
    case ZAM_EV_BILD:
        if (e->wert >= 0 && e->wert < s_nBildPfade && !ZAMScreenSavePNG(s_bildPfad[e->wert], 0, 0, 0, 0))
            fprintf(stderr, "Bildschirm nicht gespeichert: %s\n", s_bildPfad[e->wert]);
        break;
    default:
        break;
    }
    M_LEFT = s_links;
    M_RIGHT = s_rechts;
    M_XPOS = s_mausX;
    M_YPOS = s_mausY;
}

/* Nobody there: the state the callers' loops end on. */
static void niemand(void)
{
    s_links = s_rechts = 0;
    s_mausX = s_mausY = RIV_MAUS_FERN;
    M_LEFT = 0;
    M_RIGHT = 0;
    M_XPOS = RIV_MAUS_FERN;
    M_YPOS = RIV_MAUS_FERN;
}

int ZAMScriptPeek(ZAM_EREIGNIS *ev)
{
    return kopf(ev, 0);
}

int ZAMScriptTake(ZAM_EREIGNIS *ev, int warten)
{
    ZAM_EREIGNIS e;
    if (!kopf(&e, warten)) {
        /* A user who holds a button without moving stays there. */
        if (!s_fensterLebt)
            niemand();
        return 0;
    }
    {
        std::lock_guard<std::recursive_mutex> g(s_lock);
        s_head = (s_head + 1) % QUEUE_LEN;
        s_count--;
    }
    anwenden(&e);
    if (e.art == ZAM_EV_BEWEGEN)
        RivMausBewegt();
    if (ev)
        *ev = e;
    return 1;
}

int RivSchliessenAngefordert(void)
{
    if (s_closeRequests > 0) {
        s_closeRequests--;
        return 1;
    }
    return 0;
}

int RivMenueWahl(void)
{
    return popInt(s_menus, &s_nMenus);
}

int ZAMNextAnswer(void)
{
    /* Answers already taken by other calls first, then the queue up to the
    ** next answer. */
    if (s_nAnswers > 0)
        return popInt(s_answers, &s_nAnswers);
    ZAM_EREIGNIS e;
    while (ZAMScriptTake(&e, 1))
        if (e.art == ZAM_EV_ANTWORT)
            return popInt(s_answers, &s_nAnswers);
    return -1;
}

/* ==================== Mouse ==================== */

int Get_Mouse_Event(void)
{
    /* With a window the call must not spin: it waits a little for the user. */
    if (s_warte && ZAMScriptPending() == 0)
        s_warte(10);
    return ZAMScriptTake(nullptr, 0);
}

void msStat(int *x, int *y, int *buttons)
{
    if (x)
        *x = M_XPOS;
    if (y)
        *y = M_YPOS;
    if (buttons)
        *buttons = (M_LEFT ? 1 : 0) | (M_RIGHT ? 2 : 0);
}

void msStCu(int x, int y)
{
    ZAMPxLog("msStCu %d %d", x, y);
    s_mausX = M_XPOS = x;
    s_mausY = M_YPOS = y;
}

void Save_Mouse_Position(void)
{
    s_savedX = M_XPOS;
    s_savedY = M_YPOS;
}

void Restore_Mouse_Position(void)
{
    msStCu(s_savedX, s_savedY);
}

void Init_Mouse_Move_Restriction(void)
{
    ZAMPxLog("Init_Mouse_Move_Restriction");
}

void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2)
{
    ZAMPxLog("Pop_Mouse_Move_Restriction %d %d %d %d", x1, y1, x2, y2);
}

void Push_Mouse_Move_Restriction(void)
{
    ZAMPxLog("Push_Mouse_Move_Restriction");
}

void setMouseCursor(int shape)
{
    ZAMPxLog("setMouseCursor %d", shape);
    s_cursorShape = shape;
}

int currentMouseCursor(void)
{
    return s_cursorShape;
}

void msVisi(int state)
{
    ZAMPxLog("msVisi %d", state);
}

/* ==================== Keys ==================== */

int hitkey(void)
{
    if (s_nKeys > 0)
        return s_keys[0];
    ZAM_EREIGNIS e;
    if (kopf(&e, 0) && e.art == ZAM_EV_TASTE)
        return e.wert;
    return -1;
}

int getkey(void)
{
    if (s_nKeys > 0)
        return popInt(s_keys, &s_nKeys);
    ZAM_EREIGNIS e;
    while (ZAMScriptTake(&e, 1))
        if (e.art == ZAM_EV_TASTE)
            return popInt(s_keys, &s_nKeys);
    return -1;
}

int getkeymask(void)
{
    return 0;
}

/* ==================== Messages ==================== */

void InitZAMMessage(ZAMMESSAGE *rec)
{
    if (rec)
        memset(rec, 0, sizeof *rec);
}

static int ereignisBits(const ZAM_EREIGNIS *e)
{
    switch (e->art) {
    case ZAM_EV_BEWEGEN: return ZAM_MSG_BEWEGT;
    case ZAM_EV_DRUECKEN: return e->wert == 2 ? ZAM_MSG_RECHTS : ZAM_MSG_LINKS;
    case ZAM_EV_LOSLASSEN: return ZAM_MSG_LOS;
    case ZAM_EV_RAD: return ZAM_MSG_RAD;
    case ZAM_EV_TASTE: return ZAM_MSG_TASTE;
    case ZAM_EV_SCHLIESSEN: return ZAM_MSG_FENSTER;
    default: return 0;
    }
}

static void fuelle(ZAMMESSAGE *rec, int bits, int taste)
{
    if (!rec)
        return;
    rec->art = bits;
    rec->x = M_XPOS;
    rec->y = M_YPOS;
    rec->knoepfe = (M_LEFT ? 1 : 0) | (M_RIGHT ? 2 : 0);
    rec->rad = M_SCROLL;
    rec->taste = taste;
}

int GetZAMMessage(int mask, ZAMMESSAGE *rec)
{
    /* Keys taken earlier by mouse calls are still pending: they come first. */
    if ((mask & ZAM_MSG_TASTE) && s_nKeys > 0) {
        fuelle(rec, ZAM_MSG_TASTE, s_keys[0]);
        return ZAM_MSG_TASTE;
    }
    if (mask & ZAM_MSG_JETZT) {
        ZAM_EREIGNIS e;
        if (!ZAMScriptTake(&e, 0))
            return 0;
        int bits = ereignisBits(&e);
        if (e.art == ZAM_EV_TASTE) {
            fuelle(rec, bits, e.wert);
            return bits;
        }
        fuelle(rec, bits, 0);
        return bits;
    }
    int warte = (mask & ZAM_MSG_ZEIT) && rec ? rec->warte : -1;
    if (warte >= 0 && ZAMScriptPending() == 0) {
        /* Nothing pends: the wait runs out (the window may bring an event). */
        if (s_warte)
            s_warte(warte);
        if (ZAMScriptPending() == 0) {
            ZAMSleep(warte);
            fuelle(rec, ZAM_MSG_ZEIT, 0);
            return ZAM_MSG_ZEIT;
        }
    }
    ZAM_EREIGNIS e;
    while (ZAMScriptTake(&e, warte < 0)) {
        int bits = ereignisBits(&e) & mask;
        if (bits) {
            fuelle(rec, bits, e.art == ZAM_EV_TASTE ? e.wert : 0);
            return bits;
        }
        /* A key that the caller did not ask for stays pending for getkey. */
        if (warte >= 0 && ZAMScriptPending() == 0) {
            fuelle(rec, ZAM_MSG_ZEIT, 0);
            return ZAM_MSG_ZEIT;
        }
    }
    fuelle(rec, 0, 0);
    return 0;
}

/* ==================== Clock ==================== */

void ZAMSleep(int ms)
{
    if (ms <= 0)
        return;
    s_clock += ms;
    if (s_warte)
        s_warte(ms);
}

long ZAMClock(void)
{
    return s_clock;
}
