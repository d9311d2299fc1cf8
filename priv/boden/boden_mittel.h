/* boden_mittel.h -- thickness-weighted mean of a layer value over a depth interval.
**
** Depths in m, measured downwards from the top of the first layer (depth 0);
** the layers lie one below the other.
*/
#ifndef BODEN_MITTEL_H
#define BODEN_MITTEL_H

/* Mean of the layer values v[0..n-1] over the depth interval [z0, z0 + L],
** each layer weighted by the part of its thickness d[i] that lies in the
** interval. A part of the interval below the last layer adds nothing to the
** sum but still counts in the divisor L; a part above depth 0 counts with the
** first layer. L <= 0 gives the value of the layer that holds z0 (a depth on a
** boundary belongs to the upper layer, a depth below the last layer to the
** last one). n <= 0 gives 0, and so does an interval that ends at or above
** depth 0. No effect besides the result. */
double GewogenesMittel(double L,         /* interval length */
                       double z0,        /* interval start */
                       int n,            /* number of layers */
                       const double *d,  /* thicknesses */
                       const double *v); /* values */

#endif
