/* farbhelligkeit.h -- the lightness of a colour in the HLS model of the
** sheets; the print list brightens its colours the same way.
*/
#ifndef FARBHELLIGKEIT_H
#define FARBHELLIGKEIT_H

/* Changes the lightness of the colour (components 0..255, in place) by
** percent (positive lighter) in the HLS model. The lightness and the
** components are not limited: a large percentage gives values above 255. */
void FarbHelligkeitRGB(int *r, int *g, int *b, double percent);
/* The palette colour nearest to colour ci changed as by FarbHelligkeitRGB. */
int FarbHelligkeit(int ci, double percent);

#endif
