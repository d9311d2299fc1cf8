/* bench_position.h -- scaled positions for the benchmarks.
**
** Position n has 30 n layers over a 15 m wall with groundwater, 40 n load
** images of all four types and 20 n combinations; n = 1 is the large position
** of the benchmark, n = 2 its doubled one.
*/
#ifndef BENCH_POSITION_H
#define BENCH_POSITION_H

/* Puts the scaled position n (1 or more) into VRD, replacing what VRD held. */
void BenchPositionFuellen(int n);

#endif
