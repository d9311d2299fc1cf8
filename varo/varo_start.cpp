/* varo_start.cpp -- start-up and refresh mode of the program varo.
**
** The steps run once, in a fixed order, and fill the application globals on
** the way. Names derived from the command line are checked for length before
** anything is done with them: a name that does not fit is refused, never cut.
*/
#include "varo_start.h"

#include "datei.h"
#include "datei_ersetzen.h"
#include "datei_lesen.h"
#include "ibak.h"
#include "iqmsg.h"
#include "mainwindow.h"
#include "msgpuffer.h"
#include "iqstring.h"
#include "txtpuf.h"
#include "va_global.h"
#include "projekt.h"
#include "rivivizave.h"
#include "varo_app_global.h"
#include "varo_data.h"
#include "varo_dateigrund.h"
#include "varo_einstellungen.h"
#include "varo_datei.h"
#include "varo_daten.h"
#include "varo_lauf.h"
#include "varo_reste.h"
#include "varo_ui_global.h"
#include "widgets_global.h"
#include "zamalloc.h"
#include "zamconsole.h"
#include "zammsg.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <cerrno>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#define VARO_POSTEXT_BUF 300          /* the title: 299 characters and the end */
#define VARO_GRUND_BUF (MSG_MAXLEN + 1)  /* the reader's reason */
#define VARO_FEHLERTEXT_BUF (VARO_DATEINAME_LEN + VARO_GRUND_BUF + 64)

/* The suffixes of the position's files; ".clcbak" is the longest one that
** the backups add to the same stem. */
static const char *const ENDUNG_LAENGSTE = ".clcbak";

/* ==================== Command line ==================== */

static int aufrufZeigen(const char *zProgramm);

/* Reads a decimal integer as "%d" does (leading white space, a sign, the
** digits; anything behind them is ignored). Returns 1 and the value, or 0
** when there are no digits or the number is beyond the range of an int. */
static int leseGanzzahl(const char *zText, int *pWert)
{
    if (zText == nullptr)
        return 0;
    errno = 0;
    char *zEnde = nullptr;
    long n = strtol(zText, &zEnde, 10);
    if (zEnde == zText || errno == ERANGE || n < INT_MIN || n > INT_MAX)
        return 0;
    /* strtol also takes "0x" and the like only as the digit 0, as "%d" does. */
    *pWert = (int)n;
    return 1;
}

/* 1 when stem and suffix with every extension of the position's files fit the
** file-name buffers (the application's and the backups'), else 0. */
static int dateinamenPassen(const char *zStamm, const char *zSuffix)
{
    const size_t n = strlen(zStamm) + strlen(zSuffix);
    return n + strlen(".inp") < VARO_DATEINAME_LEN && n + strlen(ENDUNG_LAENGSTE) < IBAK_NAME_BUF;
}

/* Stem, suffix and extension into ziel of VARO_DATEINAME_LEN bytes; the
** caller has checked with dateinamenPassen that it fits. */
static void dateiname(char *zZiel, const char *zEndung)
{
    snprintf(zZiel, VARO_DATEINAME_LEN, "%s%s%s", ProjectName(), PRESUFFIX, zEndung);
}

/* ==================== Position title ==================== */

/* Cuts the text at its first line feed. */
static void zeileKuerzen(char *zZeile)
{
    char *p = strchr(zZeile, '\n');
    if (p != nullptr)
        *p = '\0';
}

/* POSTEXT from the position text file "%s%s.txt": "POS. <number>: <title>"
** from its second and third line, "???" when the file has fewer than three
** lines or does not open. A title beyond 299 characters is shortened.
** Returns 0 when the file was read or is missing; else the reason why a
** file that is there was not read: EINVAL for no regular file (a pipe
** would block the start for ever, a socket does not open),
** DATEI_FREMDER_LINK for another user's link that reading does not follow,
** EFBIG for a file beyond DATEI_GRENZE_KLEIN (its sizes in *pUmfang), or
** the system's number. The title is then "???", and window mode says so in
** a box naming the file and the reason. */
static int positionstextSetzen(DATEI_UMFANG *pUmfang)
{
    char zText[VARO_POSTEXT_BUF] = "???";
    char zDatei[VARO_DATEINAME_LEN];
    dateiname(zDatei, ".txt");

    int nAbgewiesen = 0;
    FILE *f = DateiLesenBegrenzt(zDatei, DATEI_GRENZE_KLEIN, pUmfang);
    if (f == nullptr && errno != ENOENT && errno != ENOTDIR) {
        nAbgewiesen = errno;
    } else if (f != nullptr) {
        char zErste[255], zNummer[99], zTitel[199];
        if (fgets(zErste, sizeof zErste, f) && fgets(zNummer, sizeof zNummer, f)
            && fgets(zTitel, sizeof zTitel, f)) {
            zeileKuerzen(zNummer);
            zeileKuerzen(zTitel);
            /* A title beyond the buffer is shortened; it is no file name. */
            const int n = snprintf(zText, sizeof zText, "POS. %s: ", zNummer);
            const size_t nFrei = sizeof zText - 1 - (size_t)n;
            snprintf(zText + n, nFrei + 1, "%.*s", (int)nFrei, zTitel);
        }
        fclose(f);
    }
    if (POSTEXT != nullptr)
        FREEN_(&POSTEXT);
    POSTEXT = ZAMStrdup(zText);
    IfNULLErrExit(POSTEXT);
    if (nAbgewiesen != 0)
        VaroDateiNichtGelesen(zDatei, nAbgewiesen,
                              QStringLiteral("nicht gelesen; die Position erh\u00E4lt den Titel \u201E???\u201C"),
                              pUmfang);
    return nAbgewiesen;
}

/* ==================== Environment ==================== */

/* The module folder from "EXEC", the host's data paths and the font file. */
static void umgebungUebernehmen(void)
{
    const char *zExec = ZAMGetEnv("EXEC");
    VARO_EXEC_PATH = QString::fromLocal8Bit(zExec ? zExec : "") + QStringLiteral("/NOVX-VARO");

    /* The host hands the path over as UTF-8; the host's own calls take it as
    ** 8-bit text. */
    const char *zPrivat = CurOb_Privat_Datapath();
    const QByteArray pfad = QString::fromUtf8(zPrivat ? zPrivat : "").toLatin1();
    Set_CurOb_Privat_Datapath(pfad.constData());
    Set_ZAM_Data_Path(pfad.constData());
}

/* INIFILENAME_FONTS: "<DRAM>/varo_fonts". Without a user folder ("DRAM"
** unset or empty), or with a name that does not fit, it stays empty: the
** font settings are then neither read nor written, as "/varo_fonts" at the
** root of the file system is no user's file. */
static void schriftdateiSetzen(void)
{
    const char *zDram = ZAMGetEnv("DRAM");
    INIFILENAME_FONTS[0] = '\0';
    if (zDram == nullptr || zDram[0] == '\0')
        return;
    int n = snprintf(INIFILENAME_FONTS, VARO_DATEINAME_LEN, "%s/varo_fonts", zDram);
    if (n < 0 || n >= VARO_DATEINAME_LEN)
        INIFILENAME_FONTS[0] = '\0';
}

/* ==================== Input ==================== */

/* Why a file of the input was not read. */
typedef struct {
    int nFehler;                  /* the system's error number when it did not open, else 0 */
    char zGrund[VARO_GRUND_BUF];  /* the reason as text (code page 850) */
} VARO_LESEFEHLER;

/* What start-up knows about the input it loaded. */
typedef struct {
    int bFehler;                          /* refresh mode must not calculate */
    char zText[VARO_FEHLERTEXT_BUF];      /* why, for the console */
    int nTitelAbgewiesen;                 /* why the position text file was not read, or 0 */
    DATEI_UMFANG titelUmfang;             /* its sizes, when it was too large */
    int bUngelesen;                       /* the position's input file is there but was not read */
    VARO_LESEFEHLER ungelesen;            /* why not */
    int bSicherungBehalten;               /* a left-over backup that was not loaded */
    int bSicherungUnlesbar;               /* something that cannot be read stands in the backup's place */
    EingabeStand stand;                   /* the input file as it was read */
} VARO_START_EINGABE;

/* The lines of message buffer nPuffer joined into zZiel (without markup and
** line ends). */
static void pufferText(int nPuffer, char *zZiel, size_t nZiel)
{
    zZiel[0] = '\0';
    for (int i = 0; i < MSGLINE[nPuffer]; i++) {
        const char *zZeile = MSGBUFFER[nPuffer] + (size_t)i * MSGBUFFER_SLOT;
        while (zZeile[0] == '^' && zZeile[1] != '\0')
            zZeile += 2;
        size_t nLaenge = strcspn(zZeile, "\n");
        size_t nBelegt = strlen(zZiel);
        snprintf(zZiel + nBelegt, nZiel - nBelegt, "%s%.*s", nBelegt ? " " : "", (int)nLaenge, zZeile);
    }
}

/* Reads the input from the open stream f into VRD and closes f; f NULL
** means the file did not open, with the reason in errno (EFBIG: too large,
** with its sizes in *pUmfang, which may be NULL otherwise). Returns 0 when
** read; else 1 with the reason in *pGrund: the system's for a file that did
** not open, else the reader's own message. The reader's messages are
** collected for that; in window mode they also go on where they went
** before (the console), in refresh mode the console line carries them. */
static int eingabeLesen(FILE *f, VARO_LESEFEHLER *pGrund, const DATEI_UMFANG *pUmfang = nullptr)
{
    char *zGrund = pGrund->zGrund;
    const size_t nGrund = sizeof pGrund->zGrund;
    pGrund->nFehler = 0;
    zGrund[0] = '\0';
    if (f == nullptr) {
        pGrund->nFehler = errno;
        if (pGrund->nFehler == EINVAL)
            snprintf(zGrund, nGrund, "keine regul\x84re Datei");
        else if (pGrund->nFehler == EFBIG && pUmfang != nullptr)
            (void)DateiZuGrossText(pUmfang, zGrund, nGrund);
        else
            snprintf(zGrund, nGrund, "Datei nicht lesbar: %s", DateiFehlerText(pGrund->nFehler));
        return 1;
    }

    const int nModus = OUTPUT_MODE;
    const int nAktuell = AKTBUFFER;
    const int nPuffer = MsgBufferOpen();
    if (nPuffer >= 0)
        MsgModeSet(2);

    const int rc = QDATA.read_data(f);
    fclose(f);

    if (nPuffer >= 0) {
        MsgModeSet(nModus);
        pufferText(nPuffer, zGrund, nGrund);
        if (!REFRESH_CALC) {
            TXTPUF z = TXTPUF_LEER;
            for (int i = 0; MsgBufferNrZeile(nPuffer, i, &z); i++)
                Msg("%s", TxtPufText(&z));
            TxtPufFrei(&z);
        }
        MsgBufferClose(nPuffer);
        if (nAktuell != nPuffer)
            (void)MsgBufferSet(nAktuell);
    }
    if (rc == 0 && GetDVersnr() == -1.0) {
        /* The file says it holds no data: VRD is left as it was. Refresh mode
        ** must not take that for the position's wall. */
        snprintf(zGrund, nGrund, "keine Daten");
        return REFRESH_CALC ? 1 : 0;
    }
    if (rc != 0 && zGrund[0] == '\0') {
        /* The reader reports a too new file in the message window itself. */
        if (GetDVersnr() > VARO_DATENVERSION)
            snprintf(zGrund, nGrund, "Alte Programmversion -> kann Daten nicht lesen!");
        else
            snprintf(zGrund, nGrund, "Daten nicht lesbar");
    }
    return rc != 0 ? 1 : 0;
}

/* The reason of *pGrund for a box: the system's text in the user's
** language for a file that did not open, else the reader's message. */
static QString lesefehlerText(const VARO_LESEFEHLER *pGrund)
{
    if (pGrund->nFehler == EFBIG)
        return QStringLiteral("Datei ") + convert_const_char_2_QString(pGrund->zGrund);
    if (pGrund->nFehler != 0 && pGrund->nFehler != EINVAL)
        return QStringLiteral("Datei nicht lesbar: ") + VaroDateiGrund(pGrund->nFehler);
    return convert_const_char_2_QString(pGrund->zGrund);
}

/* The error box of a file of the input that could not be read: the
** caller's first and last text, between them the file and the reason. */
static void lesefehlerZeigen(const char *zAnfang, const char *zDatei, const VARO_LESEFEHLER *pGrund,
                             const char *zEnde)
{
    IQMsg fehler;
    fehler.SetSymbol(IQMsg::MSG_FEHLER);
    fehler.AddText(zAnfang);
    fehler.AddText("\n\n");
    fehler.AddText(VaroDateiName(zDatei) + QStringLiteral(":\n") + lesefehlerText(pGrund));
    fehler.AddText("\n\n");
    fehler.AddText(zEnde);
    fehler.Msg();
}

/* Opens the position's input file for reading and, in window mode, notes in
** *pStand what it holds, as the window's first save must know what it would
** replace; refresh mode never saves and keeps no copy. A file beyond
** DATEI_GRENZE_EINGABE is refused before it is read (EFBIG, the sizes in
** *pUmfang). The stream is returned at its start, NULL with the reason in
** errno. */
static FILE *eingabeOeffnen(EingabeStand *pStand, DATEI_UMFANG *pUmfang)
{
    FILE *f = DateiLesenBegrenzt(INPUT_FILE, DATEI_GRENZE_EINGABE, pUmfang);
    const int nFehler = errno;
    if (!REFRESH_CALC)
        *pStand = eingabeStandVon(f, nFehler);
    errno = nFehler;
    return f;
}

/* 1 when a file that did not open with the error number nFehler is not
** there: it, or a folder on its way, is missing. Every other refusal (a
** link loop, a chain of links longer than the system follows, no
** permission) finds a name that is there and is its own reason. */
static int dateiFehlt(int nFehler)
{
    return nFehler == ENOENT || nFehler == ENOTDIR;
}

/* The temporary backup opened for reading through the door, whoever keeps
** it: without waiting (a pipe in its place is refused), and refused beyond
** DATEI_GRENZE_EINGABE before it is read (EFBIG, the sizes in *pUmfang).
** NULL with the reason in errno. */
static FILE *sicherungOeffnen(DATEI_UMFANG *pUmfang)
{
    return DateiLesenBegrenzt(BACKUP_DAT, DATEI_GRENZE_EINGABE, pUmfang);
}

/* Reads the temporary backup from the open stream f into VRD and closes f;
** f NULL means it did not open, with the reason in errno (EFBIG: the sizes
** in *pUmfang). The one reader of a left-over, for the start and for a
** window that took the backup over. Returns 0 and 1 as VaroSicherungLaden,
** with its box. */
static int sicherungLesen(FILE *f, const DATEI_UMFANG *pUmfang, const char *zEnde)
{
    const int nFehler = errno;
    /* Read into a record of its own: what the backup leaves out is the
    ** initial value, not what VRD held before. */
    QDATA.init_data();
    errno = nFehler;
    VARO_LESEFEHLER grund;
    int rc = eingabeLesen(f, &grund, pUmfang);
    /* A file that says it holds no data loads nothing: the window would
    ** show the initial values in place of any input. */
    if (rc == 0 && GetDVersnr() == -1.0)
        rc = 1;
    if (rc == 0)
        return 0;
    lesefehlerZeigen("Die tempor\xE4re Sicherung ist fehlerhaft !", BACKUP_DAT, &grund, zEnde);
    return 1;
}

/* 1 when both files are open and fNeu was last written after fAlt, as
** their descriptors tell; else 0 (also for the same time). */
static int spaeterGeschrieben(FILE *fNeu, FILE *fAlt)
{
    struct stat stNeu, stAlt;
    if (fNeu == nullptr || fAlt == nullptr || fstat(fileno(fNeu), &stNeu) != 0 || fstat(fileno(fAlt), &stAlt) != 0)
        return 0;
    if (stNeu.st_mtim.tv_sec != stAlt.st_mtim.tv_sec)
        return stNeu.st_mtim.tv_sec > stAlt.st_mtim.tv_sec;
    return stNeu.st_mtim.tv_nsec > stAlt.st_mtim.tv_nsec;
}

/* Left-over temporary backup: asks whether to load it instead of the regular
** input. Returns 1 when the backup was loaded. *pbOliLoeschen is set once the
** question was answered: the print list then goes. While another window has
** the position open, no backup is a left-over: the user is told that the
** position is open there, and that this window keeps the backup only once
** no other window keeps it. */
static int backupAnbieten(int *pbOliLoeschen, VARO_START_EINGABE *pEingabe)
{
    /* Refresh mode neither loads nor removes a backup, and opens the
    ** position for no window: it leaves no lock file behind. */
    if (REFRESH_CALC)
        return 0;
    const int nBackup = IBAK_BackupPruefen();
    if (nBackup == IBAK_KEINE)
        return 0;
    if (nBackup == IBAK_IN_BENUTZUNG) {
        IQMsg box;
        box.SetTitel("Position bereits ge\xF6" "ffnet");
        box.SetSymbol(IQMsg::MSG_WARNUNG);
        box.AddText(QStringLiteral("Die Position\n") + VaroDateiName(INPUT_FILE)
                    + QStringLiteral("\nist bereits in einem anderen Fenster ge\u00F6ffnet.\n\n"
                                     "Die tempor\u00E4re Sicherung legt immer nur ein Fenster an: Dieses Fenster "
                                     "\u00FCbernimmt sie, sobald kein anderes sie mehr h\u00E4lt, und meldet das in "
                                     "der Statuszeile. Speichern fragt, bevor es \u00C4nderungen eines anderen "
                                     "Fensters an der Eingabedatei ersetzt."));
        (void)box.Msg();
        return 0;
    }

    /* Only what can be read is offered: for anything else a question could
    ** only fail. It is named with the reason and left as it is. */
    IBAK_PLATZ platz;
    IBAK_BackupAnsehen(&platz);
    if (platz.nArt == IBAK_PLATZ_LEER)
        return 0;
    if (platz.nArt == IBAK_PLATZ_UNLESBAR) {
        IQMsg box;
        box.SetTitel("Tempor\xE4re Sicherung");
        box.SetSymbol(IQMsg::MSG_WARNUNG);
        box.AddText(sicherungGrundText(SICHERUNG_START));
        (void)box.Msg();
        pEingabe->bSicherungUnlesbar = 1;
        return 0;
    }

    /* Both files are opened before the question, and what they are then
    ** is what the answer reads: their times come from the open files. The
    ** input file is read all the same: whether it could be read, and what
    ** it held, guards the first save over it, whatever the window's data
    ** come from. */
    DATEI_UMFANG umfangSicherung;
    FILE *fSicherung = sicherungOeffnen(&umfangSicherung);
    const int nSicherungFehler = errno;
    DATEI_UMFANG umfangEingabe;
    FILE *fEingabe = eingabeOeffnen(&pEingabe->stand, &umfangEingabe);
    const int nEingabeFehler = errno;
    const int bEingabeNeuer = spaeterGeschrieben(fEingabe, fSicherung);

    IQMsg frage;
    frage.SetSymbol(IQMsg::MSG_WARNUNG);
    frage.AddText("Es existiert noch eine tempor\xE4re Sicherung, die w\xE4hrend der letzten "
                  "Bearbeitung angelegt wurde. ");
    /* An irregular end only where the lock tells that no window keeps it. */
    frage.AddText(sicherungGrundText(SICHERUNG_START_FRAGE));
    /* A file another user left there may hold his work, not the runner's. */
    if (platz.uidEigner != geteuid())
        frage.AddText(QStringLiteral("\n\nDie Sicherung geh\u00F6rt dem Benutzer \u201E")
                      + VaroBenutzerName(platz.uidEigner) + QStringLiteral("\u201C."));
    frage.AddText("\n\n");
    if (bEingabeNeuer) {
        /* Saved after the backup was last written: a default "ja" would
        ** put older data over the newer. */
        frage.AddText("Die Eingabedatei wurde nach der tempor\xE4ren Sicherung geschrieben; die regul\xE4re "
                      "Sicherung ist die neuere.\n\n");
        frage.AddText("Soll die tempor\xE4re Sicherung trotzdem anstelle der neueren regul\xE4ren Sicherung "
                      "geladen werden ?");
        frage.SetFrageStandardNein(true);
    } else {
        frage.AddText("Soll die tempor\xE4re Sicherung anstelle der \xE4lteren regul\xE4ren Sicherung "
                      "geladen werden ?");
    }
    const bool bJa = frage.Frage();
    *pbOliLoeschen = 1;
    /* Not loaded, the backup keeps the broken-off work until the user
    ** changes something. */
    pEingabe->bSicherungBehalten = 1;
    if (!bJa) {
        if (fSicherung != nullptr)
            fclose(fSicherung);
        if (fEingabe != nullptr)
            fclose(fEingabe);
        return 0;
    }

    if (fEingabe != nullptr || !dateiFehlt(nEingabeFehler)) {
        VARO_LESEFEHLER eingabe;
        errno = nEingabeFehler;
        if (eingabeLesen(fEingabe, &eingabe, &umfangEingabe) != 0) {
            pEingabe->bUngelesen = 1;
            pEingabe->ungelesen = eingabe;
        }
    }

    errno = nSicherungFehler;
    if (sicherungLesen(fSicherung, &umfangSicherung, "Es wird die regul\xE4re Sicherung geladen.") == 0) {
        pEingabe->bSicherungBehalten = 0;
        /* Loaded, the left-over is the window's to replace (where a lock
        ** tells that it is no live window's). */
        (void)IBAK_UebrigErsetzen();
        return 1;
    }
    /* The regular input is read anew and tells for itself. */
    pEingabe->bUngelesen = 0;
    return 0;
}

int VaroSicherungLaden(const char *zEnde)
{
    DATEI_UMFANG umfang;
    FILE *f = sicherungOeffnen(&umfang);
    return sicherungLesen(f, &umfang, zEnde);
}

/* The regular input: the position's input file, else the module's default
** input, else the built-in defaults. In refresh mode a position input file
** that is missing, holds no data or cannot be read is a failure instead: VRD
** is not used then, since the defaults or another wall's data would replace
** the position's print list. In window mode the error box names the file
** that is there but could not be read, and why. */
static void eingabeLaden(VARO_START_EINGABE *pErgebnis)
{
    VARO_LESEFEHLER grund;
    DATEI_UMFANG umfang;
    int rc;
    const char *zGelesen = nullptr;   /* the file that was there and tried */
    QByteArray vorgabe;

    /* Whether the input is there is told by opening it: a name that is
    ** there but does not open (a link loop, no permission) is named with
    ** its reason, not taken for a missing file. */
    FILE *f = eingabeOeffnen(&pErgebnis->stand, &umfang);
    if (f != nullptr || !dateiFehlt(errno)) {
        zGelesen = INPUT_FILE;
        rc = eingabeLesen(f, &grund, &umfang);
        if (rc != 0 && REFRESH_CALC) {
            /* Defaults would overwrite the position's print list with the
            ** results of another wall. */
            pErgebnis->bFehler = 1;
            const int n = snprintf(pErgebnis->zText, sizeof pErgebnis->zText,
                                   grund.nFehler == EFBIG ? "Die Eingabedatei '%s' ist %s."
                                                          : "Die Eingabedatei '%s' ist fehlerhaft: %s",
                                   INPUT_FILE, grund.zGrund);
            (void)n;
            return;
        }
        if (rc != 0) {
            /* The user's first save must not replace it unasked. */
            pErgebnis->bUngelesen = 1;
            pErgebnis->ungelesen = grund;
        }
    } else if (REFRESH_CALC) {
        pErgebnis->bFehler = 1;
        snprintf(pErgebnis->zText, sizeof pErgebnis->zText, "Die Eingabedatei '%s' ist nicht vorhanden.",
                 INPUT_FILE);
        return;
    } else {
        vorgabe = (VARO_EXEC_PATH + QStringLiteral("/varo.inp")).toLocal8Bit();
        f = DateiLesenBegrenzt(vorgabe.constData(), DATEI_GRENZE_EINGABE, &umfang);
        rc = eingabeLesen(f, &grund, &umfang);
        /* grund.nFehler is 0 for a file that opened. */
        if (rc != 0 && !dateiFehlt(grund.nFehler))
            zGelesen = vorgabe.constData();
    }

    if (rc != 0) {
        if (zGelesen != nullptr) {
            lesefehlerZeigen("Die Eingabedatei ist fehlerhaft oder nicht vorhanden !", zGelesen, &grund,
                             "Alle Daten werden auf Default Werte gesetzt.");
        } else {
            IQMsg fehler;
            fehler.SetSymbol(IQMsg::MSG_FEHLER);
            fehler.AddText("Die Eingabedatei ist fehlerhaft oder nicht vorhanden !");
            fehler.AddText("\n\n");
            fehler.AddText("Alle Daten werden auf Default Werte gesetzt.");
            fehler.Msg();
        }
        QDATA.init_data();
    }
}

/* ==================== Modes ==================== */

/* Recalculates the print list and reports on standard output, whatever the
** console switch says: these lines are the host's only news of the run. */
static void refreshRechnen(const VARO_START_EINGABE *pEingabe)
{
    /* Each line is flushed at once: a run that is killed has said so far. */
    CFprintf(stdout, "\nAktualisierung von '%s' gestartet.\n", POSTEXT);
    if (pEingabe->nTitelAbgewiesen != 0) {
        char zDatei[VARO_DATEINAME_LEN];
        dateiname(zDatei, ".txt");
        char zGross[96];
        if (pEingabe->nTitelAbgewiesen == EINVAL)
            CFprintf(stdout, "Die Positionstextdatei '%s' ist keine regul\x84re Datei und wird nicht gelesen.\n",
                     zDatei);
        else if (pEingabe->nTitelAbgewiesen == EFBIG)
            CFprintf(stdout, "Die Positionstextdatei '%s' ist %s und wird nicht gelesen.\n", zDatei,
                     DateiZuGrossText(&pEingabe->titelUmfang, zGross, sizeof zGross));
        else
            CFprintf(stdout, "Die Positionstextdatei '%s' wird nicht gelesen: %s\n", zDatei,
                     DateiFehlerText(pEingabe->nTitelAbgewiesen));
    }
    fflush(stdout);
    int rc = 1;
    /* Another user's link in the place of the position text file: the run
    ** must not go on as if the position were sound, and the old print list
    ** stays. */
    if (pEingabe->bFehler || pEingabe->nTitelAbgewiesen == DATEI_FREMDER_LINK) {
        if (pEingabe->zText[0] != '\0')
            CFprintf(stdout, "%s\n", pEingabe->zText);
        fflush(stdout);
    } else {
        /* The new print list replaces the old one only when complete. */
        rc = VARO_Calc(OLI_FILE, &VRD);
    }
    if (rc == 0)
        CFprintf(stdout, "Aktualisierung von '%s' beendet -> OK\n", POSTEXT);
    else
        CFprintf(stdout, "Aktualisierung von '%s' beendet -> FEHLER!\n", POSTEXT);
    fflush(stdout);
}

/* 1 when the open folder fdOrdner refuses this user a new file: no write
** or search permission for him (as the system grants it, ACL included).
** Asked of the open folder itself, so that the folder tested is the one the
** door checked. */
static int ordnerVerweigert(int fdOrdner)
{
    if (faccessat(fdOrdner, "", W_OK | X_OK, AT_EACCESS | AT_EMPTY_PATH) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOENT)
        return 1;
    /* A system that takes no empty name here: the open folder by its
    ** descriptor's own path, which names that very folder. */
    char zFd[64];
    snprintf(zFd, sizeof zFd, "/proc/self/fd/%d", fdOrdner);
    return faccessat(AT_FDCWD, zFd, W_OK | X_OK, AT_EACCESS) != 0;
}

/* 1 when the folder fdOrdner (-1: it did not open), not the file zDatei in
** it, is why no new version of the file can be made (error number nFehler
** of the attempt): it takes no new file (no write or search permission, a
** read-only or full file system), it is missing, it is immutable or
** append-only, or it is sticky and refuses the rename. Not permitted
** otherwise is the file's own cause (immutable, append-only). */
static int ordnerIstGrund(int nFehler, int fdOrdner, const char *zDatei)
{
    switch (nFehler) {
    case EROFS:
    case ENOSPC:
    case EDQUOT:
    case ENOENT:
    case ENOTDIR:
    case DATEI_ORDNER_GESPERRT:
        return 1;
    case EPERM:
        return DateiKlebrigFremd(zDatei);
    case EACCES:
        /* The file's own permissions give the same error: the folder is the
        ** cause only where it refuses this user, or where the way to it
        ** does. */
        return fdOrdner < 0 || ordnerVerweigert(fdOrdner);
    default:
        return 0;
    }
}

/* Tells the user before he edits when the input cannot be saved, naming
** what is in the way: the position's folder (read-only, full, missing, or
** sticky with another user's input in it), or the input file itself (one he
** may not write, immutable or append-only, no regular file, a link of
** another user, a name too long for the temporary file). The trial writes nothing but a temporary file,
** removed at once. */
static void speicherbarPruefen(void)
{
    /* The folder is taken first, as the door resolves the name: the trial
    ** then checks that same folder, and the message names it and tests it
    ** open, whatever a link on the way says by then. */
    char *zOrdner = nullptr;
    const int fdOrdner = DateiOrdnerDerDatei(INPUT_FILE, &zOrdner);
    const QString ordner = QString::fromLocal8Bit(zOrdner != nullptr ? zOrdner : "");
    free(zOrdner);
    NEUE_DATEI neu;
    if (NeueDateiOeffnen(&neu, INPUT_FILE) != nullptr) {
        (void)NeueDateiAbschliessen(&neu, 0);
        if (fdOrdner >= 0)
            close(fdOrdner);
        return;
    }
    const int nFehler = errno;
    const int bOrdnerGrund = ordnerIstGrund(nFehler, fdOrdner, INPUT_FILE);
    if (fdOrdner >= 0)
        close(fdOrdner);
    const QString grund = VaroDateiGrund(nFehler);
    QString text;
    if (!bOrdnerGrund)
        text = QStringLiteral("Die Eingabedatei\n") + VaroDateiName(INPUT_FILE)
               + QStringLiteral("\nkann nicht geschrieben werden:\n") + grund;
    else if (nFehler == EPERM)
        /* The sticky bit: only the owner of a file or of the folder may
        ** remove or replace it there. */
        text = QStringLiteral("Der Ordner\n") + QDir::toNativeSeparators(ordner)
               + QStringLiteral("\nerlaubt nur dem Eigent\u00FCmer der Eingabedatei oder des Ordners, "
                                "sie zu ersetzen:\n")
               + grund;
    else
        text = QStringLiteral("Der Ordner\n") + QDir::toNativeSeparators(ordner)
               + QStringLiteral("\nnimmt keine neue Datei auf:\n") + grund;
    IQMsg box;
    box.SetTitel("Speichern nicht m\xF6glich");
    box.SetSymbol(IQMsg::MSG_WARNUNG);
    box.AddText(text + QStringLiteral(".\n\n\u00C4nderungen an dieser Position k\u00F6nnen nicht gesichert werden."));
    (void)box.Msg();
}

/* Builds the main window on this stack and runs the event loop until the
** application quits. An input file that was there but not read is handed
** to the window, whose first save asks before it replaces the file. */
static void fensterZeigen(const VARO_START_EINGABE *pEingabe)
{
    MainWindow w;
    mainWin = &w;
    w.setEingabeStand(pEingabe->stand);
    if (pEingabe->bUngelesen)
        w.setEingabeUngelesen(lesefehlerText(&pEingabe->ungelesen));
    if (pEingabe->bSicherungBehalten)
        w.alteSicherungBehalten();
    if (pEingabe->bSicherungUnlesbar)
        w.sicherungGrundGemeldet();
    w.sperreMelden();
    /* Filled before the reactions are connected, so that filling starts no
    ** change detection; connecting runs the first one. */
    w.eingabeZeigen();
    w.setConnects();
    w.loadSettingsWindow();
    w.show();
    w.refreshMyStyleSheet();
    (void)QApplication::exec();
    mainWin = nullptr;
}

/* ==================== Start ==================== */

int SchreibBackup(FILE *f)
{
    return QDATA.write_data(f) != 0 ? 1 : 0;
}

int VaroStart(int argc, char **argv)
{
    if (argc < 5)
        return aufrufZeigen(argc > 0 ? argv[0] : nullptr);
    SetProjectName(argv[1]);

    int nNachweistyp = 0;
    if (!leseGanzzahl(argv[2], &nNachweistyp)) {
        consolePrintf("Nachweistyp nicht lesbar\n");
        return 0;
    }
    int nProzess = 0;
    char zSuffix[VARO_PRESUFFIX_LEN];
    if (!leseGanzzahl(argv[3], &nProzess)) {
        consolePrintf("ProzessNr. nicht lesbar\n");
        return 0;
    }
    const int nSuffix = snprintf(zSuffix, sizeof zSuffix, "_%02d", nProzess);
    if (nSuffix < 0 || nSuffix >= (int)sizeof zSuffix) {
        consolePrintf("ProzessNr. nicht lesbar\n");
        return 0;
    }
    if (strlen(argv[1]) > ZAM_MAX_NAME || !dateinamenPassen(argv[1], zSuffix)) {
        consolePrintf("Bauteilkennung zu lang\n");
        return 0;
    }
    memcpy(PRESUFFIX, zSuffix, sizeof zSuffix);

    if (argc > 5 && strcmp(argv[5], "-refresh") == 0) {
        REFRESH_CALC = true;
        setConsolePrintfOn(0);
        IQMsg::setMsgOn(false);
    }

    /* A write beyond the file-size limit must fail like one on a full disk:
    ** the run reports it and keeps the old print list, instead of dying in
    ** the middle of it without a word. */
    signal(SIGXFSZ, SIG_IGN);

    VARO_START_EINGABE eingabe;
    eingabe.bFehler = 0;
    eingabe.zText[0] = '\0';
    eingabe.bUngelesen = 0;
    eingabe.bSicherungBehalten = 0;
    eingabe.bSicherungUnlesbar = 0;

    umgebungUebernehmen();
    eingabe.nTitelAbgewiesen = positionstextSetzen(&eingabe.titelUmfang);
    dateiname(INPUT_FILE, ".inp");
    dateiname(OLI_FILE, ".oli");
    dateiname(INIFILENAME, ".ini");
    schriftdateiSetzen();

    Init_Helpview(CurOb_Privat_Datapath(), "VARO.HLP");
    IBAK_Init(SchreibBackup, ProjectName(), PRESUFFIX);
    /* Temporary files of writes killed in an earlier run, in either mode; the
    ** files of another run of this position still writing stay. */
    (void)VaroResteEntfernen();
    /* The private settings folders of windows killed before. */
    if (!REFRESH_CALC)
        (void)VaroEinstellungsResteEntfernen();

    int bOliLoeschen = 0;
    const int bBackupGeladen = backupAnbieten(&bOliLoeschen, &eingabe);
    /* The print list may not belong to the stored input any more: a new one
    ** from it replaces the list, or the list goes where it could be
    ** replaced. Refresh mode replaces it with its own run, and a failed
    ** start leaves it as it was. */
    if (bOliLoeschen && !REFRESH_CALC)
        (void)_oliAusGespeichert(true);
    if (!bBackupGeladen)
        eingabeLaden(&eingabe);

    if (REFRESH_CALC) {
        refreshRechnen(&eingabe);
    } else {
        speicherbarPruefen();
        fensterZeigen(&eingabe);
    }
    return 1;
}

/* ==================== Program ==================== */

/* The usage line, for a command line with too few arguments. */
static int aufrufZeigen(const char *zProgramm)
{
    consolePrintf("usage: %s Bauteilkennung Nachweistyp ProcNr Plotfilename [-refresh]\n",
                  zProgramm ? zProgramm : "varo");
    return VARO_EXIT_AUFRUF;
}

/* 1 when the command line chooses the Qt platform. */
static int plattformGewaehlt(int argc, char **argv)
{
    for (int i = 1; i < argc; i++) {
        const char *zArg = argv[i];
        if (zArg == nullptr)
            continue;
        /* Qt takes its options with one dash or two. */
        if (zArg[0] == '-' && zArg[1] == '-')
            zArg++;
        if (strcmp(zArg, "-platform") == 0)
            return 1;
    }
    return 0;
}

int VaroMain(int argc, char **argv)
{
    /* Too few arguments, whatever Qt would take out of them: the usage line
    ** comes before any window system is asked for, so that it appears also
    ** where no display exists. */
    if (argc < 5)
        return aufrufZeigen(argc > 0 ? argv[0] : nullptr);

    /* Refresh mode is a batch job: it must run where no display exists, also
    ** when the environment names a platform that needs one. Only a platform
    ** chosen on the command line itself is kept. */
    if (argv[5] && strcmp(argv[5], "-refresh") == 0 && !plattformGewaehlt(argc, argv))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    QApplication app(argc, argv);
    /* Input files and print lists carry '.' as the decimal sign whatever the
    ** user's locale says. */
    std::setlocale(LC_NUMERIC, "C");
    ZAMInitQT();
    /* The base library reaches the property-sheet layer through its hooks. */
    VALIB_Einhaengen();
    Q_INIT_RESOURCE(widgets);
    Q_INIT_RESOURCE(varo);
    WIDGETS_HELPVIEW = Helpview;

    return VaroStart(argc, argv);
}
