/* fuzz_saat.cpp -- writes the seed files of the exchange-format harnesses
** with this program's own writers, so that the seeds always have the form
** the readers are meant for:
**
**     fuzz_saat FOLDER    (makes FOLDER/zxp, FOLDER/txb and FOLDER/schnitt)
*/
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <sys/stat.h>

#include "fuzz_datei.h"
#include "txbpuffer.h"
#include "zamexport.h"
#include "zamparam.h"

static std::string ORDNER;

/* Opens FOLDER/sub/name for writing; ends the program when it cannot. */
static FILE *neu(const char *sub, const char *name)
{
    std::string pfad = ORDNER + "/" + sub;
    mkdir(pfad.c_str(), 0777);
    pfad += "/";
    pfad += name;
    FILE *f = fopen(pfad.c_str(), "wb");
    if (f == nullptr) {
        perror(pfad.c_str());
        exit(1);
    }
    return f;
}

/* A beam object k with comment, cross-section and a few params. */
static ZAMExportObject *balken(int k)
{
    std::string name = "Schnitt " + std::to_string(k);
    ZAMExportObject *o = Create_ZAMExportObject(3, k, 0, name.c_str(), 1, nullptr);
    if (o == nullptr)
        exit(1);
    ZAMExportQuerGeo q;
    memset(&q, 0, sizeof q);
    for (int i = 0; i < 5; i++)
        q.I[i] = i + k;
    for (int i = 0; i < 8; i++)
        q.R[i] = 0.125 * (i + 1);
    q.name = const_cast<char *>("HEB 200");
    Set_ZAMExportObject_PointOnBeam_QuerGeo(o, &q);
    Set_ZAMExportObject_Comment(o, "Balken im\nAchsraster B");
    const double r[3] = {1.5, -2.25, 3e-3};
    const int ganz[3] = {0, 7, 12};
    char *c[1] = {const_cast<char *>("Tr\x84ger")};
    Set_ZAMParam(&o->params, ganz, nullptr, 3, nullptr, r, nullptr, 3, nullptr, c, nullptr, 1, nullptr);
    return o;
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    ORDNER = argv[1];
    mkdir(ORDNER.c_str(), 0777);
    FuzzZuruecksetzen();

    /* Exchange file: objects in a block, the header, keyed param records. */
    FILE *f = neu("zxp", "objekte.zxp");
    Write_ZAMExportBlock_Name(f, 3);
    for (int k = 1; k <= 2; k++) {
        ZAMExportObject *o = balken(k);
        Write_ZAMExportObject(f, o);
        Free_ZAMExportObject(o);
    }
    ZAMExportObject *leer = Create_ZAMExportObject(4, 9, 1, "Knoten", 0, nullptr);
    Write_ZAMExportObject(f, leer);
    Free_ZAMExportObject(leer);
    Write_End_Of_ZAMExportBlock(f, 3);
    fclose(f);

    f = neu("zxp", "kopf.zxp");
    Write_ZAMExportObject_Header(f, nullptr);
    fclose(f);

    f = neu("zxp", "param.zxp");
    Write_ZAMExportBlock_Name(f, 4);
    for (int art = 0; art < 4; art++) {
        ZAMExportParam p;
        Init_ZAMExportParam(&p);
        for (int i = 0; i < 7; i++)
            p.key[i] = -1;
        p.key[0] = 10 + art;
        p.key[1] = 3;
        p.key[6] = art;
        double r[13];
        for (int i = 0; i < 13; i++)
            r[i] = 0.5 * i - art;
        const int ganz[1] = {art};
        Set_ZAMParam(&p.params, ganz, nullptr, 1, nullptr, r, nullptr, 13, nullptr, nullptr, nullptr, 0,
                     nullptr);
        Write_ZAMExportParam(f, &p);
        Destroy_ZAMExportParam(&p);
    }
    Write_End_Of_ZAMExportBlock(f, 4);
    fclose(f);

    /* Text-box blocks and a name record carrying one. */
    f = neu("txb", "kurz.txb");
    Write_TextBoxText(f, "Wand in Achse 3\n");
    fclose(f);
    f = neu("txb", "lang.txb");
    std::string lang;
    for (int i = 0; i < 260; i++)
        lang += i % 40 == 39 ? '\n' : (char)('a' + i % 26);
    Write_TextBoxText(f, lang.c_str());
    fputs("#EOC\n", f);
    fclose(f);
    f = neu("txb", "name.txb");
    ZAMName n;
    Init_ZAMName(&n);
    Set_ZAMName(0x2f, 7, 3, "Tr\x84ger", &n);
    Set_ZAMName_Comment(Create_TextBoxBuffer("Kommentar\nzweite Zeile", 40), &n);
    Schreibe_ZAMName(f, &n);
    Destroy_ZAMName(&n);
    fclose(f);

    /* Result files of the selection tool: one cut, and two cuts with their
    ** export objects. The tool's own lines are written as the tool does. */
    f = neu("schnitt", "ein.txt");
    fputs("V:1\n2 3\n", f);
    fputs("1.5 2.5 3.5 1 0.8 \xAELK 1\xAF \xAE" "Kommentar\xAF\n", f);
    fputs("-1.5 0 7 2 1 \xAELK 2\xAF \xAE\xAF\n", f);
    fputs("2 Info\n", f);
    fputs("\xAE" "Balken\xAF \xAE" "B1\xAF \xAES235\xAF \xAE" "Biegung\xAF \xAE" "Ergebnis\xAF\n", f);
    fputs("\xAE" "Balken\xAF \xAE" "B1\xAF \xAES235\xAF \xAE" "Biegung\xAF \xAE" "Ergebnis\xAF\n", f);
    fclose(f);
    f = neu("schnitt", "mehr.txt");
    fputs("V:1\nMULTICUT 2\n", f);
    for (int k = 1; k <= 2; k++) {
        ZAMExportObject *o = balken(k);
        Write_ZAMExportObject(f, o);
        Free_ZAMExportObject(o);
    }
    fputs("\nRESULTS\n1 1\n", f);
    for (int z = 0; z < 2; z++) {
        for (int j = 0; j < 12; j++)
            fprintf(f, "%d.5 ", j + z);
        fprintf(f, "%d 0.9 \xAELK %d\xAF \xAE\xAF\r\n", z + 1, z + 1);
    }
    fclose(f);
    return 0;
}
