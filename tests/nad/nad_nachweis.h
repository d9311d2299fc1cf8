/* nad_nachweis.h -- the tests' own module answer to how many verifications
** of a type are active: a default for every type and single overrides, and
** the list of types asked for. */
#ifndef NAD_NACHWEIS_H
#define NAD_NACHWEIS_H

#include <map>
#include <vector>

struct NadNachweise {
    int vorgabe = 1;               /* answer for a type without override */
    std::map<int, int> antwort;    /* answer per type */
    std::vector<int> gefragt;      /* types asked for, in order */
};

/* The answers in force; a test sets them, NadNachweiseReset puts back the
** module's own answer (1 for every type). */
extern NadNachweise NAD_NACHWEISE;
void NadNachweiseReset(void);

#endif
