/* nad_filter.h -- the per-program display filter of the annex pages, as far
** as the registry needs it: building it once before the first annex is
** handed out. */
#ifndef NAD_FILTER_H
#define NAD_FILTER_H

/* Builds the filter table from the programs' filter files once per process
** and selects the entry of the current program; later calls do nothing. */
void Prepare_Filter(void);

#endif
