/* Reporting and handle helpers shared by every attribute writer of the module: the three
 * message-window forms (router, interface, raw lines), the address-equality callback for host
 * list searches and the writer of an interface row's "Name". A writing problem never stops the
 * import: it becomes one logged message headed by the router (and interface) it concerns. */
#ifndef PELLARIN_ATTRS_WARN_H
#define PELLARIN_ATTRS_WARN_H

#include <cstring>
#include <stdint.h>

#include "attrs/rtr_attrs.h"
#include "core/rtr_handle_guard.h"

/* Logs the three lines unchanged; a NULL line is logged as the empty text. */
void rtr_attrs_warn(const char *line0, const char *line1, const char *line2) noexcept;
/* Logs one problem of a router under "Error while processing the router (<name>)." when the
 * node's "name" can be read, else the line alone. rtr_desc_ptr may be NULL. */
void rtr_attrs_warn_1line(const struct RtrT_Router_Desc *rtr_desc_ptr, const char *line) noexcept;
/* Logs one problem of an interface with two lines of detail under "Error while processing
 * interface (<intf>) on router (<router>).", or "Error while processing router interface." when
 * either name is missing or empty. Both pointers may be NULL. */
void rtr_attrs_intf_warn(const struct RtrT_Router_Desc *rtr_desc_ptr, const struct RtrT_Interface *intf_ptr, const char *line1,
                         const char *line2) noexcept;
/* Logs that an interface's row lacks `attribute` (a setting of the file cannot be written), in the
 * interface form: "Attribute "<attribute>" is not configured correctly." with the model advice. */
void rtr_attrs_intf_attr_warn(const struct RtrT_Router_Desc *rtr_desc_ptr, const struct RtrT_Interface *intf_ptr,
                              const char *attribute) noexcept;
/* Equality of two address values for prg_list_elem_find / prg_list_insert_sorted: the elements
 * point to 32-bit address values; 0 when equal, -1 otherwise (in both directions). */
int32_t rtr_attrs_ip_addresses_compare(const void *elem_a, const void *elem_b) noexcept;
/* Sets the text "Name" of an interface table row. */
void rtr_attrs_config_interface_name(EtsT_Obj_Handle intf_obj_h, const char *name_str) noexcept;

/* The node handle held by the description (the invalid handle for NULL). */
EtsT_Obj_Handle rtr_attrs_desc_node_get(const struct RtrT_Router_Desc *rtr_desc_ptr) noexcept;

/* An attribute path formatted into a bounded buffer ("Fate Sharing [%d].Group Name");
 * overlong paths are cut, never overrun. */
class rtr_attr_path {
public:
    rtr_attr_path(const char *fmt, ...) noexcept __attribute__((format(printf, 2, 3)));
    operator const char *() const noexcept { return buf_; }
    const char *c_str() const noexcept { return buf_; }

private:
    char buf_[256];
};

#endif
