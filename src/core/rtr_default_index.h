/* Reading the vendor-default tables by named index. Each record family names the indexes it
 * reads in enums of its own (one per table, the numbers the tables' own) and ties each enum to
 * its table with RTR_DEFAULT_TABLE; rtr_default(profile, index) then reads the right table, and
 * an index of the wrong table, or a bare number, does not compile. */
#ifndef PELLARIN_RTR_DEFAULT_INDEX_H
#define PELLARIN_RTR_DEFAULT_INDEX_H

#include <stdint.h>

#include "core/rtr_default_values.h"

enum class rtr_default_table { integer, boolean, real };

template <typename Index>
struct rtr_default_table_of; /* specialised by RTR_DEFAULT_TABLE */

/* RTR_DEFAULT_TABLE(Enum, integer | boolean | real): Enum indexes that table. */
#define RTR_DEFAULT_TABLE(Index, table_kind)                                                                                     \
    template <>                                                                                                                  \
    struct rtr_default_table_of<Index> {                                                                                         \
        static constexpr rtr_default_table table = rtr_default_table::table_kind;                                                \
    }

/* The default at `index` for the profile: int32_t for the integer and boolean tables, double
 * for the real one; -1 (-1.0) for the no-vendor profile. */
template <typename Index>
auto rtr_default(RtrT_Default_Values_Vendor_Os_Type vendor_os, Index index) noexcept {
    constexpr rtr_default_table table = rtr_default_table_of<Index>::table;
    if constexpr (table == rtr_default_table::integer) return static_cast<int32_t>(rdv_int_value_get(vendor_os, index));
    else if constexpr (table == rtr_default_table::boolean) return static_cast<int32_t>(rdv_boolean_value_get(vendor_os, index));
    else return rdv_double_value_get(vendor_os, index);
}

#endif
