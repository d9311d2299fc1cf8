/* varo_data.h -- the binding between the main window and the input record
** VRD: reading and writing the input file, and (with the window) the copy of
** every widget into the record and back.
**
** There is one instance, QDATA. While no main window exists, VRD itself is
** the master copy of the input and the writes take it as it stands.
*/
#ifndef VARO_DATA_H
#define VARO_DATA_H

#include <QByteArray>
#include <QObject>
#include <cstdio>

#include "varo_daten.h"

class VARO_DATA : public QObject
{
    Q_OBJECT

public:
    /* Initialises VRD and the test values (VaroInitAll). */
    VARO_DATA();

    /* Copies the widgets of the main window into VRD and the test values:
    ** the scalar inputs, then layers, slope segments, load images and
    ** combinations, each array replaced as a whole. A load-table row becomes
    ** a load image only when its vertical or horizontal ordinate does not
    ** round to 0.00; every combination keeps the switch and factor of each
    ** image by its type and row id. Without a main window there is nothing
    ** to copy. Returns 0. */
    int getQtData();

    /* Rebuilds the n combinations that *lk points to (each with nBilder
    ** load-image entries) from the rows of the load-combination list: a row
    ** keeps the settings of the old combination with its row id, a row right
    ** below a row of the same name starts with that row's settings, any
    ** other row starts with soil and water on and every load image off.
    ** Frees the old elements and array; *lk is null for an empty list.
    ** Returns the new count, which the caller stores as anzLk. */
    int getQTLastkomb(int n, VARO_LK **lk, int nBilder);

public slots:
    /* VRD and the four test values back to their initial values: releases
    ** what the record holds, initialises it, test values 0, 0, 0, 45.0.
    ** Returns 0. */
    int init_data();

    /* Reads the input file from the open stream f into VRD (VaroLiesAll).
    ** Returns 0 when read, 1 for a null stream, a damaged or a too new file;
    ** VRD then stays as it was. The caller opens and closes f. */
    int read_data(FILE *f);

    /* Fills the widgets and tables of the main window from VRD and the test
    ** values, with signals blocked, and disables the save action. Expects the
    ** freshly built, empty tables. The load images are numbered per table and
    ** the combinations in order first, as the rows filled from them are, so
    ** that settings stay with their rows whatever numbers the file held.
    ** Returns 0. */
    int setQtData();

    /* getQtData, then writes VRD to the open stream f (VaroSchreibAll).
    ** Returns 0 when written, 1 for a null stream or a failed write. f stays
    ** open: the caller owns and closes it. */
    int write_data(FILE *f);

    /* getQtData, then writes VRD as the file outfilename. The data go to a
    ** temporary file beside it first (NeueDateiOeffnen), which replaces the
    ** file only once it is complete and on the disk, so a failed write never
    ** leaves a damaged input file behind. Returns 0 when written, 1 when the
    ** file cannot be made or written (the old file is then unchanged and no
    ** temporary file is left), with the system's reason in errno, or errno 0
    ** when there is none; VARO_DATA_UNBESTAETIGT when the new file took the
    ** old one's place but that is not known to be on the disk (the folder
    ** could not be synced), the reason in errno. */
    int write_data(char *outfilename);

    /* getQtData, then the input as write_data(FILE *) writes it, into
    ** *pText. Returns 0 when written, 1 when the writer fails (*pText is
    ** then empty). */
    int write_text(QByteArray *pText);

    /* Writes the bytes as the file outfilename, as write_data(char *) does
    ** (a temporary file renamed over it when complete and on the disk), but
    ** without copying the widgets: the caller rendered them with
    ** write_text. Results and errno as write_data(char *). */
    int write_bytes(char *outfilename, const QByteArray &bytes);

    /* write_data(char *) with the position's input file INPUT_FILE. */
    int write_data_input();
};

/* write_data(char *): written, but the rename not confirmed on the disk. */
#define VARO_DATA_UNBESTAETIGT 2

/* The test values of the calculation as they stand when noted, so that
** they can be put back after a file was read whose own must not count. */
struct VaroTestWerte {
    int nVglZumpo = TEST_VGL_ZUMPO;
    int nTamsel = TEST_TAMSEL_WIRKA;
    int nZwang = TEST_ZWANGSGLEITFLAECHE;
    double fThetaZwang = TEST_THETAZWANG;

    void zurueck() const
    {
        TEST_VGL_ZUMPO = nVglZumpo;
        TEST_TAMSEL_WIRKA = nTamsel;
        TEST_ZWANGSGLEITFLAECHE = nZwang;
        TEST_THETAZWANG = fThetaZwang;
    }
};

/* ==================== Extern declarations ==================== */

/* The binding; constructed before main runs, so VRD holds its initial
** values before anything is read. */
extern VARO_DATA QDATA;

#endif
