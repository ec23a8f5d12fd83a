/* The interfaces of a list found by name ignoring case, the first of a name winning: the
 * answers a scan of the list comparing names ignoring case gives, for writers that look up one
 * name per table row of a device (a scan per row would cost interfaces x rows). Built once per
 * use with one fold and one sort; valid while the list and its names stay. */
#ifndef PELLARIN_ATTRS_INTF_NAMES_H
#define PELLARIN_ATTRS_INTF_NAMES_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/rtr_interface.h"
#include "prg.h"

class rtr_attrs_intf_names {
public:
    explicit rtr_attrs_intf_names(const PrgT_List *interfaces);
    /* The first interface of the list named `name` ignoring case; NULL when none (or NULL). */
    RtrT_Interface *find(const char *name) const;

private:
    struct Entry {
        size_t offset, length;
        RtrT_Interface *intf;
    };
    std::string_view view(const Entry &e) const { return std::string_view(text_).substr(e.offset, e.length); }
    std::string text_; /* the names folded to lower case, one after another */
    std::vector<Entry> entries_;
};

#endif
