/* Host geographic lookups: the longitude and latitude (degrees) of a telephone exchange (area
 * code NPA and exchange NXX) or of a city. This host knows a small built-in table of places;
 * a place it does not know is no match. */
#ifndef PELLARIN_HOST_PRG_GEO_H
#define PELLARIN_HOST_PRG_GEO_H

#include <stdint.h>

#include "prg.h"

#ifdef __cplusplus
#define PRG_GEO_NOEXCEPT noexcept
extern "C" {
#else
#define PRG_GEO_NOEXCEPT
#endif

/* 1 with *longitude and *latitude set when the exchange is known, else 0 (outputs untouched). */
PRG_API int32_t prg_geo_npa_nxx_to_long_lat(int32_t npa, int32_t nxx, double *longitude, double *latitude) PRG_GEO_NOEXCEPT;
/* 1 with *longitude and *latitude set when the city of the state and country is known (names
 * compared ignoring case), else 0 (outputs untouched). */
PRG_API int32_t prg_geo_city_state_country_to_long_lat(const char *city, const char *state, const char *country,
                                                       double *longitude, double *latitude) PRG_GEO_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
