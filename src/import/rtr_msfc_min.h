/* Kept for the files that include the MSFC records under this name. */
#ifndef PELLARIN_RTR_MSFC_MIN_H
#define PELLARIN_RTR_MSFC_MIN_H
#include "import/rtr_msfc.h"
#endif
