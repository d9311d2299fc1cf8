/* nad_aktiv_intern.h -- what the registry, its sheets and the German default
** set share inside the library. */
#ifndef NAD_AKTIV_INTERN_H
#define NAD_AKTIV_INTERN_H

/* Replaces the active name by a heap copy of name cut to NAD_NAME_MAX. */
void NAD_Setze_AktivName(const char *name);

/* The warning sheet: the annex gesucht was not found and aktiv is active
** instead. Returns the result of the selection sheet when the user opened
** it there, else 0. */
int NAD_Warnung(const char *gesucht, const char *aktiv);

/* The sheets' remembered centres and colours back to their start. */
void NAD_Auswahl_Reset_State(void);

/* The German default cache of the EN 1992 block back to unloaded. */
void NAD_EC2_Deutsch_Reset_State(void);

#endif
