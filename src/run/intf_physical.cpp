/* The physical interface row of "IP Routing Parameters" -> "Interface Information" and the
 * column writers for status, MTU, description and addresses that every interface row writer
 * shares. */
#include <cstdio>
#include <cstring>

#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_address.h"
#include "core/rtr_interface_address.h"
#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "run/intf_writers.h"
#include "vos.h"

namespace {

/* Dotted text of an address value; false for an address of 127.0.0.0/8, which is never written. */
bool rtr_attrs_address_text(RtrT_Address_Value value, char (&dotted)[16]) noexcept {
    Rtr_Address_Value_To_String(value, dotted);
    return std::strncmp(dotted, "127", 3) != 0;
}

/* "Secondary Address Information" from entries 1.. of an address list (entry 0 is the primary
 * address), one row per address written; the model's table is left when there is none. */
void rtr_attrs_config_sec_addresses(EtsT_Obj_Handle intf_obj_h, const PrgT_List *address_lptr) noexcept {
    // The primary entry is remembered by pointer, not by value, so a later entry that repeats the
    // primary address still gets its own row.
    const void *primary = rtr_list_at<const void>(address_lptr, 0);
    rtr_attrs_sub_table_fill_if<const RtrT_Address>(
        intf_obj_h, "Secondary Address Information", address_lptr,
        [primary](const RtrT_Address *address) {
            char dotted[16];
            // The dotted text is needed only for the 127 test here; the row callback below writes
            // from the address value again.
            return address != primary && rtr_attrs_address_text(address->value, dotted);
        },
        [](const RtrT_Address *address, rtr_row &row) {
            row.dotted("Address", address->value);
            // A mask of 0 counts as not given, so the address is written without a mask. The
            // primary address follows the same rule.
            if (address->mask != 0) row.dotted("Subnet Mask", address->mask);
        });
}

} // namespace

void rtr_run_intf_config_physical_interface(RtrT_Attrs_IP_H *cache, RtrT_Router_Desc *rtr_desc, RtrT_Interface *intf_ptr,
                                            EtsT_Obj_Handle intf_obj_h) noexcept {
    FIN("rtr_run_intf_config_physical_interface (cache, rtr_desc, intf_ptr, intf_obj_h)");
    // A row without an "Address" column is not taken for an interface row, and nothing at all is
    // written to it. The row writer called next does not repeat this test, so code that calls it
    // directly must already know that the row is of the right kind.
    if (Ets_Obj_Attr_Exists(intf_obj_h, "Address") != 1) return;
    rtr_run_intf_config_physical_interface_row(cache, rtr_desc, intf_ptr, intf_obj_h);
}

// Runs the column writers one after another on the same row. The null test here covers the whole
// sequence; some of the calls, such as the address list size and the MTU step, use intf_ptr
// without testing it again.
void rtr_run_intf_config_physical_interface_row(RtrT_Attrs_IP_H *cache, RtrT_Router_Desc *rtr_desc, RtrT_Interface *intf_ptr,
                                                EtsT_Obj_Handle intf_obj_h) noexcept {
    if (!intf_ptr) return;
    rtr_attrs_config_interface_name(intf_obj_h, Rtr_Interface_Name_Get(intf_ptr));
    rtr_run_intf_config_interface_status(intf_obj_h, intf_ptr);
    rtr_run_intf_config_interface_mtus(intf_obj_h, intf_ptr);
    rtr_run_intf_config_interface_description(intf_obj_h, Rtr_Interface_Description_Get(intf_ptr));
    // The primary address may be null here; the address writer treats that like an address of 0
    // and warns only if the interface status calls for an address.
    rtr_attrs_config_interface_address_and_mask(intf_obj_h, rtr_desc, intf_ptr, Rtr_Interface_Primary_IP_Address_Get(intf_ptr));
    // Entry 0 is the primary address, so a list of one has nothing for the secondary table and the
    // call is skipped.
    if (prg_list_size(intf_ptr->address_lptr) > 1) rtr_run_intf_config_interface_sec_address_and_mask(intf_obj_h, intf_ptr);
    rtr_run_intf_config_interface_metric_information(intf_obj_h, rtr_desc, intf_ptr);
    rtr_run_intf_config_physical_interface_routing_protocols(cache, intf_obj_h, rtr_desc, intf_ptr);
    rtr_attrs_config_physical_interface_security(cache, intf_ptr);
    rtr_run_intf_config_interface_layer2_mappings(intf_obj_h, intf_ptr);
    rtr_run_intf_config_interface_packet_filter(intf_obj_h, intf_ptr);
    rtr_run_intf_config_interface_policy_routing(intf_obj_h, intf_ptr);
    rtr_run_intf_config_interface_vrf_sitemap(intf_obj_h, Rtr_Interface_Vrf_Sitemap_Get(intf_ptr));
    rtr_run_intf_config_interface_vrf_name(intf_obj_h, intf_ptr);
    rtr_run_intf_config_interface(intf_obj_h, intf_ptr);
    rtr_run_intf_config_interface_aggr_parms(intf_ptr, intf_obj_h);
    rtr_run_intf_config_interface_encapsulation(intf_obj_h, intf_ptr);
    rtr_run_intf_config_interface_speed(intf_obj_h, intf_ptr);
}

void rtr_run_intf_config_interface_status(EtsT_Obj_Handle intf_obj_h, const RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_run_intf_config_interface_status (intf_obj_h, intf_ptr)");
    if (!intf_ptr) return;
    const char *status = "Active";
    // The interface's own shutdown is tested before its parent, so a shut-down subinterface of an
    // active parent reads "Shutdown" and not "Same as Parent". An interface of any other type that
    // is not shut down stays "Active".
    if (Rtr_Interface_Is_Shutdown(intf_ptr) == 1) {
        status = "Shutdown";
    } else if (Rtr_Interface_Type_Get(intf_ptr) == RTRC_INTF_LOGICAL_SUBINTERFACE) {
        /* A subinterface of a shut-down parent keeps the status its row already holds; one
         * without a parent follows no parent either. */
        const RtrT_Interface *parent = Rtr_Interface_Parent_Interface_Get(intf_ptr);
        // A null status makes the symbol call below leave the cell unchanged.
        status = parent && Rtr_Interface_Is_Shutdown(parent) != 1 ? "Same as Parent" : nullptr;
    }
    /* Operational status 1 is down, 2 up; any other leaves the cell. */
    static constexpr const char *kOperational[] = {"Down", "Up"};
    rtr_row(intf_obj_h)
        .symbol("Status", status)
        .symbol_of("Operational Status", Rtr_Interface_Operational_Status_Get(intf_ptr), 1, kOperational);
}

void rtr_run_intf_config_interfaces_mtu(EtsT_Obj_Handle intf_obj_h, int32_t mtu) noexcept {
    FIN("rtr_run_intf_config_interfaces_mtu (intf_obj_h, mtu)");
    // -3 is the value that stands for the parent's MTU and is written as words; a value such as
    // 1500 is written as a number.
    rtr_row(intf_obj_h).integer_or_symbol("MTU", mtu, -3, "Same as Parent");
}

void rtr_run_intf_config_interface_mtus(EtsT_Obj_Handle intf_obj_h, const RtrT_Interface *intf_ptr) noexcept {
    // The flag decides only about the interface's own MTU. The protocol MTUs below are written
    // whether or not it is set. There is no null test here, so the caller must pass an interface.
    if (Rtr_Interface_Flags_Get(intf_ptr) & RTRC_INTF_FLAG_MTU_SET)
        rtr_run_intf_config_interfaces_mtu(intf_obj_h, Rtr_Interface_MTU_Get(intf_ptr));
    rtr_run_intf_config_interface_protocol_mtu(intf_obj_h, intf_ptr);
}

// A null interface leaves the table as it was, whereas an interface with an empty list clears it.
void rtr_run_intf_config_interface_protocol_mtu(EtsT_Obj_Handle intf_obj_h, const RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_run_intf_config_interface_protocol_mtu (intf_obj_h, intf_ptr)");
    if (!intf_ptr) return;
    /* An empty list still sets the table back with no row; a row without the column (or one
     * holding no table) gets nothing. */
    rtr_attrs_sub_table_fill<const RtrT_Interface_Protocol_MTU>(
        intf_obj_h, "Protocol MTUs", intf_ptr->protocol_mtu_lptr, rtr_bad_row::skip,
        [](const RtrT_Interface_Protocol_MTU *entry, rtr_row &row) {
            row.text("Protocol", entry->protocol_str).integer_always("MTU", entry->mtu);
        },
        rtr_empty_list::clear);
}

void rtr_run_intf_config_interface_description(EtsT_Obj_Handle intf_obj_h, const char *description_str) noexcept {
    FIN("rtr_run_intf_config_interface_description (intf_obj_h, description_str)");
    rtr_row(intf_obj_h).text("Description", description_str);
}

// The interface status picks the form of the "Address" cell before the address itself is looked
// at: 0 writes "No IP Address", 2 writes the unnumbered form, and any other status needs a real
// address. The first two return early, so an address that is passed along with them is ignored and
// no mask is written.
void rtr_attrs_config_interface_address_and_mask(EtsT_Obj_Handle intf_obj_h, RtrT_Router_Desc *rtr_desc, RtrT_Interface *intf_ptr,
                                                 RtrT_Address *address_ptr) noexcept {
    FIN("rtr_attrs_config_interface_address_and_mask (intf_obj_h, rtr_desc, intf_ptr, address_ptr)");
    if (!intf_ptr) return;
    rtr_row row(intf_obj_h);
    const int status = Rtr_Interface_Status_Get(intf_ptr);
    if (status == 0) {
        row.symbol("Address", "No IP Address");
        return;
    }
    if (status == 2) {
        /* An unnumbered interface without a named source still says it is unnumbered. */
        const char *source = intf_ptr->unnumbered_intf_name;
        // A source named Loopback0 gives "Unnumbered Loopback0". A null name is replaced by an
        // empty string because a null pointer must not reach "%s".
        row.text("Address", rtr_attr_path("Unnumbered %s", source ? source : ""));
        return;
    }
    const RtrT_Address_Value value = address_ptr ? address_ptr->value : 0;
    // A missing address and an address of 0 are handled alike: a warning naming the interface goes
    // out for the router and both cells stay as they were. Returning here also guarantees that
    // address_ptr is not null when the mask is read below.
    if (value == 0) {
        char line[512];
        // snprintf cuts the message at 511 characters, so a long interface name cannot overrun the
        // buffer.
        std::snprintf(line, sizeof line, RTR_MSG_INTF_NO_VALID_ADDRESS,
                      Rtr_Interface_Name_Get(intf_ptr) ? Rtr_Interface_Name_Get(intf_ptr) : "");
        rtr_attrs_warn_1line(rtr_desc, line);
        return;
    }
    char dotted[16];
    if (!rtr_attrs_address_text(value, dotted)) return;
    row.text("Address", dotted);
    if (address_ptr->mask != 0) row.dotted("Subnet Mask", address_ptr->mask);
}

void rtr_run_intf_config_interface_sec_address_and_mask(EtsT_Obj_Handle intf_obj_h, RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_run_intf_config_interface_sec_address_and_mask (intf_obj_h, intf_ptr)");
    // The list size is not tested here; the filter drops entry 0, so a list holding just the
    // primary address yields no rows.
    if (intf_ptr) rtr_attrs_config_sec_addresses(intf_obj_h, intf_ptr->address_lptr);
}

void rtr_attrs_config_dmsfc_interface_sec_address_and_mask(EtsT_Obj_Handle intf_obj_h, RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_attrs_config_dmsfc_interface_sec_address_and_mask (intf_obj_h, intf_ptr)");
    // Reads the alternate address list instead of the main one. Entry 0 of that list is skipped in
    // the same way, so only its second and later entries can become rows.
    if (intf_ptr) rtr_attrs_config_sec_addresses(intf_obj_h, intf_ptr->alt_address_lptr);
}
