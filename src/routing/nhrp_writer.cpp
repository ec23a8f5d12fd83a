/* NHRP rows of "NHRP Parameters"."Tunnel Interfaces": one row per tunnel with NHRP settings,
 * holding the network id, server mode, the server list, static next-hop mappings, multicast
 * mapping, filters, request limit, registration, hold time, authentication and record options. */
#include <cmath>

#include "attrs/attrs_cache.h"
#include "attrs/attrs_writer.h"
#include "attrs/intf_kinds.h"
#include "core/rtr_address.h"
#include "core/rtr_interface.h"
#include "core/rtr_record.h"
#include "routing/routing_writers.h"
#include "routing/rtr_nhrp.h"
#include "vos.h"

// Turns the NHRP settings of a tunnel interface into one row of the node's tunnel table. The
// public entry checks that the interface and the cache both carry NHRP, appends a row, names it,
// and hands it to the row writer declared here. That writer fills single cells directly and builds
// the server, mapping and filter lists as tables nested in the same row. Settings at their unset
// value leave their cell as the model has it, and the report on refused cells comes last so that
// it follows every direct write.
void rtr_attrs_config_interface_NHRP(EtsT_Obj_Handle row_h, const RtrT_Interface_NHRP *nhrp, const RtrT_Router_Desc *rtr_desc,
                                     const RtrT_Interface *intf_ptr) noexcept;

namespace {

// Both buffers hold 16 characters, enough for a dotted address of 15 and its terminator. A network
// and mask that both read as all ones mean that no supported network was given, so such a server
// gets its address cell alone.
void rtr_attrs_nhrp_server(const RtrT_NHRP_Server *server, rtr_row &r) noexcept {
    r.dotted("Server Address", server->address.value);
    char value[16] = "", mask[16] = "";
    Rtr_Address_Format(server->supported_network, value, mask);
    if (rtr_text_exact(value, "255.255.255.255") && rtr_text_exact(mask, "255.255.255.255")) return;
    r.text("Supported Network Address", value).text("Supported Network Mask", mask);
}

} // namespace

void rtr_attrs_config_interface_NHRP(EtsT_Obj_Handle row_h, const RtrT_Interface_NHRP *nhrp, const RtrT_Router_Desc *rtr_desc,
                                     const RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_attrs_config_interface_NHRP (row_h, nhrp, rtr_desc, intf_ptr)");
    if (!nhrp || Ets_Obj_Invalid(row_h)) return;
    rtr_row row(row_h);
    // The id is a real number and counts as set from 1 upwards: 0.5 has floor 0 and is not
    // written, while 1 is written.
    if (std::floor(nhrp->network_id) > 0) row.real_always("Network ID", nhrp->network_id);
    row.enabled_disabled("Server-Only Mode", nhrp->server_only != 0);
    // Caching is a cell below the server mode and is touched only when that mode is on.
    if (nhrp->server_only == 1) row.enabled_disabled("Server-Only Mode.Caching", nhrp->server_caching != 0);
    rtr_attrs_sub_table_fill<const RtrT_NHRP_Server>(row_h, "NHRP Server List", nhrp->server_lptr, rtr_bad_row::skip,
                                                     rtr_attrs_nhrp_server);
    rtr_attrs_sub_table_fill<const RtrT_NHRP_Next_Hop_Mapping>(
        row_h, "Static Next Hop Mapping", nhrp->static_mapping_lptr, rtr_bad_row::skip,
        [](const RtrT_NHRP_Next_Hop_Mapping *m, rtr_row &r) {
            r.dotted("IP Address", m->protocol_address.value).dotted("NBMA Address", m->nbma_address.value);
        });
    rtr_attrs_compound_row_or_unset(row_h, "Multicast Packet Mapping", [nhrp](rtr_row &m0) {
        m0.enabled_if("Dynamic Mapping", nhrp->multicast_dynamic);
        // The parent is the handle of the multicast row, not the tunnel row, so the static
        // destinations end up inside the multicast cell.
        rtr_attrs_sub_table_fill<const RtrT_Address>(
            m0.handle(), "Static Mapping", nhrp->multicast_dest_lptr, rtr_bad_row::skip,
            [](const RtrT_Address *a, rtr_row &r) { r.dotted("NBMA Address", a->value); });
    });
    rtr_attrs_sub_table_fill<const int32_t>(row_h, "Filters", nhrp->access_list_lptr, rtr_bad_row::skip,
                                            [](const int32_t *acl, rtr_row &r) { r.number_text("Access Lists", *acl); });
    // The pair of 10 and 5 leaves the whole column untouched. Any other pair writes its usable
    // parts: 10 and 8 fill both cells, while 0 and 8 fill only the packet count.
    if (!(nhrp->max_send_interval == 10 && nhrp->max_send_packets == 5)) {
        rtr_attrs_compound_row_or_unset(row_h, "NHRP Request Limit", [nhrp](rtr_row &l0) {
            if (nhrp->max_send_interval >= 10) l0.integer_always("Interval", nhrp->max_send_interval);
            if (nhrp->max_send_packets > 0) l0.integer_always("Maximum Packets Sent Per Interval", nhrp->max_send_packets);
        });
    }
    row.enabled_disabled("Registration Unique", nhrp->registration_unique);
    if (nhrp->holdtime > 0) row.integer_always("Holdtime", nhrp->holdtime);
    /* The authentication string goes to its cell only, never into a message. */
    row.text("Authentication String", nhrp->authentication)
        .enabled_disabled("Record", nhrp->record)
        .text("Responding Interface", nhrp->responding_interface);
    /* A cell the node model does not take is reported with the interface, never dropped. */
    row.report_interface(rtr_desc, intf_ptr);
}

void rtr_attrs_config_tunnel_interface_NHRP(RtrT_Attrs_IP_H *cache, const RtrT_Router_Desc *rtr_desc,
                                            RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_attrs_config_tunnel_interface_NHRP (cache, rtr_desc, intf_ptr)");
    // These checks come before the append, so an interface without NHRP settings never leaves an
    // empty row behind.
    if (!cache || !intf_ptr || !intf_ptr->nhrp_ptr || cache->nhrp_flag == 0) return;
    const EtsT_Obj_Handle table = cache->nhrp_tunnel_h;
    const EtsT_Obj_Handle row = rtr_attrs_row_append(table);
    if (Ets_Obj_Invalid(row)) return;
    rtr_row(row).text("Name", intf_ptr->name);
    rtr_attrs_config_interface_NHRP(row, intf_ptr->nhrp_ptr, rtr_desc, intf_ptr);
}
