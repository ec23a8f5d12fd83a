/* Host geographic lookups over a small built-in table of places. */
#include "prg_geo.h"

#include <strings.h>

namespace {

// Finds the longitude and latitude of a place by scanning small constant tables, one keyed by area
// code and exchange, the other by city, state and country. The two lookups are independent, keep
// no state, and return 1 on the first match. When nothing matches they return 0 and leave the
// outputs untouched.
struct Exchange {
    int32_t npa, nxx;
    double longitude, latitude;
};

// Exchanges by area code and exchange; 555 is the exchange kept for examples.
constexpr Exchange kExchanges[] = {
    {212, 555, -74.0060, 40.7128}, {312, 555, -87.6298, 41.8781},  {415, 555, -122.4194, 37.7749}, {617, 555, -71.0589, 42.3601},
    {202, 555, -77.0369, 38.9072}, {214, 555, -96.7970, 32.7767},  {303, 555, -104.9903, 39.7392}, {206, 555, -122.3321, 47.6062},
    {404, 555, -84.3880, 33.7490}, {213, 555, -118.2437, 34.0522},
};

struct City {
    const char *city, *state, *country;
    double longitude, latitude;
};

// The coordinates repeat those in kExchanges, so a changed place must be edited in both tables for
// the two lookups to agree.
constexpr City kCities[] = {
    {"New York", "NY", "US", -74.0060, 40.7128},       {"Chicago", "IL", "US", -87.6298, 41.8781},
    {"San Francisco", "CA", "US", -122.4194, 37.7749}, {"Los Angeles", "CA", "US", -118.2437, 34.0522},
    {"Boston", "MA", "US", -71.0589, 42.3601},         {"Washington", "DC", "US", -77.0369, 38.9072},
    {"Dallas", "TX", "US", -96.7970, 32.7767},         {"Denver", "CO", "US", -104.9903, 39.7392},
    {"Seattle", "WA", "US", -122.3321, 47.6062},       {"Atlanta", "GA", "US", -84.3880, 33.7490},
};

} // namespace

extern "C" int32_t prg_geo_npa_nxx_to_long_lat(int32_t npa, int32_t nxx, double *longitude, double *latitude) noexcept {
    if (!longitude || !latitude) return 0;
    for (const Exchange &e : kExchanges) {
        // Both numbers must match: 212 with 555 gives -74.0060, 40.7128, while 212 with another
        // exchange finds nothing.
        if (e.npa != npa || e.nxx != nxx) continue;
        *longitude = e.longitude;
        *latitude = e.latitude;
        return 1;
    }
    return 0;
}

extern "C" int32_t prg_geo_city_state_country_to_long_lat(const char *city, const char *state, const char *country,
                                                          double *longitude, double *latitude) noexcept {
    // Checked before the loop because strcasecmp must not be given NULL.
    if (!city || !state || !country || !longitude || !latitude) return 0;
    for (const City &c : kCities) {
        // Case is ignored, but spelling must match in full: "boston", "ma", "us" is found,
        // "Boston", "Massachusetts", "US" is not.
        if (strcasecmp(c.city, city) != 0 || strcasecmp(c.state, state) != 0 || strcasecmp(c.country, country) != 0) continue;
        *longitude = c.longitude;
        *latitude = c.latitude;
        return 1;
    }
    return 0;
}
