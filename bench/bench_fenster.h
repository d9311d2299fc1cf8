/* bench_fenster.h -- the window of window mode on a scaled position, for the
** benchmarks that count what the window does.
*/
#ifndef BENCH_FENSTER_H
#define BENCH_FENSTER_H

#include <string>

/* After the QApplication is made: numbers with '.', the resources, no box
** that waits for an answer, and the position "<stamm>_01" (its input,
** settings and backup names; no font settings) with the scaled position n
** in VRD. The window is then built, filled and connected by the caller. */
void BenchFensterVorbereiten(const std::string &stamm, int n);

#endif
