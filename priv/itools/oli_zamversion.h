/* oli_zamversion.h -- the host version number that chooses the print-list
** forms: paragraph blocks above 334, the old table and graphic forms below. */
#ifndef OLI_ZAMVERSION_H
#define OLI_ZAMVERSION_H

extern int ITOOLS_ZAM_VERSION; /* host version number, 338 */

void OliSetZAMVersion(int version);
int OliGetZAMVersion(void);

#endif
