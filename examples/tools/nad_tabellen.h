/* nad_tabellen.h -- the EN 1991 table files of the installation's data
** folder, written with the annex library's own writer. */
#ifndef NAD_TABELLEN_H
#define NAD_TABELLEN_H

/* Writes VOKA-Tabs.def and VOKA-Tabs.val into the folder ordner (the data
** folder's NAD, which must exist): a definition file without tables and
** a values file with the entries of the built-in annexes and of
** "DIN 1055-(4+5)", each holding only the default settings. Returns 0 when
** both were written, 1 otherwise. */
int NadTabellenSchreiben(const char *ordner);

#endif
