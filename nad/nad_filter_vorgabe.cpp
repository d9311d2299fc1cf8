/* nad_filter_vorgabe.cpp -- stand-in for the display filter as far as the
** registry calls it: nothing to prepare. The filter's own source replaces
** this file.
*/
#include "nad_filter.h"

void Prepare_Filter(void)
{
}
