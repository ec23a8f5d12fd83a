/* The message-window forms of attribute-writing problems, the release rule for host handles,
 * the address-equality callback and the interface "Name" writer. */
#include "attrs/attrs_warn.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "attrs/attrs_messages.h"
#include "core/rtr_address.h"
#include "core/rtr_description.h"
#include "core/rtr_interface.h"
#include "ets_msg.h"
#include "vos.h"

namespace {

/* Reads the node's "name"; 1 when the read succeeded (the text may be empty). */
int32_t rtr_attrs_router_name_read(const RtrT_Router_Desc *rtr_desc_ptr, char (&name)[ETSC_ATTR_TEXT_MAX + 1]) {
    // The buffer is emptied before the NULL check, so a caller that ignores the result, as
    // rtr_attrs_intf_warn does, can still test name[0] when there is no description.
    name[0] = '\0';
    if (!rtr_desc_ptr) return 0;
    return Ets_Obj_Attr_Get(rtr_attrs_desc_node_get(rtr_desc_ptr), "name", name) == 1 ? 1 : 0;
}

} // namespace

rtr_attr_path::rtr_attr_path(const char *fmt, ...) noexcept {
    va_list ap;
    va_start(ap, fmt);
    // The size passed includes the terminating zero, so at most 255 characters of a path are kept.
    // The text lives inside the object, so a pointer obtained from it is valid only as long as the
    // object is.
    std::vsnprintf(buf_, sizeof buf_, fmt, ap);
    va_end(ap);
}

EtsT_Obj_Handle rtr_attrs_desc_node_get(const RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    EtsT_Obj_Handle h;
    Ets_Obj_Invalid_Get(&h);
    // Without a description the result is the handle the host itself marks as invalid, so callers
    // can pass it to Ets_Obj_Invalid like any other.
    return rtr_desc_ptr ? rtr_desc_ptr->obj_handle : h;
}

void rtr_attrs_warn(const char *line0, const char *line1, const char *line2) noexcept {
    FIN("rtr_attrs_warn (line0, line1, line2)");
    Ets_Msg_Info_Logged(0, line0 ? line0 : "", line1 ? line1 : "", line2 ? line2 : "");
}

void rtr_attrs_warn_1line(const RtrT_Router_Desc *rtr_desc_ptr, const char *line) noexcept {
    FIN("rtr_attrs_warn_1line (rtr_desc_ptr, line)");
    char name[ETSC_ATTR_TEXT_MAX + 1];
    // Success of the read decides here, not the text: a node whose name reads as empty still gets
    // the router headline, with nothing in the name's place.
    if (rtr_attrs_router_name_read(rtr_desc_ptr, name)) {
        char headline[ETSC_ATTR_TEXT_MAX + 64];
        std::snprintf(headline, sizeof headline, RTR_MSG_ROUTER_HEADLINE, name);
        rtr_attrs_warn(headline, line, "");
    } else {
        // With no headline to put above it, the problem text moves up to the first line so that
        // the message does not open with a blank one.
        rtr_attrs_warn(line, "", "");
    }
}

void rtr_attrs_intf_warn(const RtrT_Router_Desc *rtr_desc_ptr, const RtrT_Interface *intf_ptr, const char *line1,
                         const char *line2) noexcept {
    FIN("rtr_attrs_intf_warn (rtr_desc_ptr, intf_ptr, line1, line2)");
    char router_name[ETSC_ATTR_TEXT_MAX + 1];
    rtr_attrs_router_name_read(rtr_desc_ptr, router_name);
    const char *intf_name = intf_ptr ? Rtr_Interface_Name_Get(intf_ptr) : nullptr;
    if (router_name[0] != '\0' && intf_name) {
        // Room for two names of full length plus 64 bytes for the fixed words and the terminator;
        // snprintf cuts anything longer.
        char headline[2 * ETSC_ATTR_TEXT_MAX + 64];
        std::snprintf(headline, sizeof headline, RTR_MSG_INTF_HEADLINE, intf_name, router_name);
        rtr_attrs_warn(headline, line1, line2);
    } else {
        rtr_attrs_warn(RTR_MSG_INTF_HEADLINE_GENERIC, line1, line2);
    }
}

void rtr_attrs_intf_attr_warn(const RtrT_Router_Desc *rtr_desc_ptr, const RtrT_Interface *intf_ptr,
                              const char *attribute) noexcept {
    char line[ETSC_ATTR_TEXT_MAX + 64];
    std::snprintf(line, sizeof line, RTR_MSG_INTF_ATTR_NOT_CONFIGURED, attribute ? attribute : "");
    rtr_attrs_intf_warn(rtr_desc_ptr, intf_ptr, line, RTR_MSG_INTF_MODEL_ADVICE);
}

void rtr_attrs_safe_Ets_Obj_Destroy(EtsT_Obj_Handle obj_h) noexcept {
    /* The invalid handle is all-zero bytes: a guard whose fetch never happened (or failed)
     * costs no host call. */
    if (rtr_handle_is_none(obj_h)) return;
    FIN("rtr_attrs_safe_Ets_Obj_Destroy (obj_h)");
    // A handle that is not all zeros may still be one the host regards as invalid, so the host is
    // asked before the destroy.
    if (Ets_Obj_Invalid(obj_h) == 0) Ets_Obj_Destroy(obj_h);
}

int32_t rtr_attrs_ip_addresses_compare(const void *elem_a, const void *elem_b) noexcept {
    /* Only equality carries meaning for the callers; the list's order is used for nothing. */
    if (!elem_a || !elem_b) return elem_a == elem_b ? 0 : -1;
    const RtrT_Address_Value a = *static_cast<const RtrT_Address_Value *>(elem_a);
    const RtrT_Address_Value b = *static_cast<const RtrT_Address_Value *>(elem_b);
    return a == b ? 0 : -1;
}

void rtr_attrs_config_interface_name(EtsT_Obj_Handle intf_obj_h, const char *name_str) noexcept {
    FIN("rtr_attrs_config_interface_name (intf_obj_h, name_str)");
    // The result of the set is discarded and nothing is returned, so callers cannot learn from
    // here whether the row took the name.
    Ets_Obj_Attr_Set(intf_obj_h, "Name", name_str);
}
