/* The host's object handle. The type and its calls belong to the object model (ets_obj.h);
 * headers that only need the handle include this one. */
#ifndef PELLARIN_HOST_ETS_HANDLE_H
#define PELLARIN_HOST_ETS_HANDLE_H
#include "ets_obj.h"
#endif
