// NHRP rows of "NHRP Parameters"."Tunnel Interfaces": one row per tunnel with NHRP settings,
// holding the network id, server mode, the server list, static next-hop mappings, multicast
// mapping, filters, request limit, registration, hold time, authentication and record options.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "attrs/attrs_cache.h"
#include "attrs/attrs_writer.h"
#include "attrs/intf_kinds.h"
#include "core/rtr_address.h"
#include "core/rtr_interface.h"
#include "routing/routing_writers.h"
#include "routing/rtr_nhrp.h"
#include "vos.h"

void rtr_attrs_config_interface_NHRP(EtsT_Obj_Handle row_h, const RtrT_Interface_NHRP *nhrp) noexcept;

namespace {

void rtr_attrs_nhrp_dotted(EtsT_Obj_Handle h, const char *column, RtrT_Address_Value value) noexcept {
    char dotted[16];
    Rtr_Address_Value_To_String(value, dotted);
    Ets_Obj_Attr_Set(h, column, dotted);
}

void rtr_attrs_nhrp_server(const RtrT_NHRP_Server *server, EtsT_Obj_Handle r) noexcept {
    rtr_attrs_nhrp_dotted(r, "Server Address", server->address.value);
    char value[16] = "", mask[16] = "";
    Rtr_Address_Format(server->supported_network, value, mask);
    if (std::strcmp(value, "255.255.255.255") == 0 && std::strcmp(mask, "255.255.255.255") == 0) return;
    Ets_Obj_Attr_Set(r, "Supported Network Address", value);
    Ets_Obj_Attr_Set(r, "Supported Network Mask", mask);
}

} // namespace

void rtr_attrs_config_interface_NHRP(EtsT_Obj_Handle row_h, const RtrT_Interface_NHRP *nhrp) noexcept {
    FIN("rtr_attrs_config_interface_NHRP (row_h, nhrp)");
    if (!nhrp || Ets_Obj_Invalid(row_h)) return;
    if (std::floor(nhrp->network_id) > 0) Ets_Obj_Attr_Set(row_h, "Network ID", nhrp->network_id);
    Ets_Obj_Attr_Symbol_Set(row_h, "Server-Only Mode", nhrp->server_only != 0 ? "Enabled" : "Disabled");
    if (nhrp->server_only == 1)
        Ets_Obj_Attr_Symbol_Set(row_h, "Server-Only Mode.Caching", nhrp->server_caching != 0 ? "Enabled" : "Disabled");
    rtr_attrs_sub_table_fill<const RtrT_NHRP_Server>(row_h, "NHRP Server List", nhrp->server_lptr, rtr_bad_row::skip,
                                                     rtr_attrs_nhrp_server);
    rtr_attrs_sub_table_fill<const RtrT_NHRP_Next_Hop_Mapping>(
        row_h, "Static Next Hop Mapping", nhrp->static_mapping_lptr, rtr_bad_row::skip,
        [](const RtrT_NHRP_Next_Hop_Mapping *m, EtsT_Obj_Handle r) {
            rtr_attrs_nhrp_dotted(r, "IP Address", m->protocol_address.value);
            rtr_attrs_nhrp_dotted(r, "NBMA Address", m->nbma_address.value);
        });
    {
        rtr_attrs_table_guard multicast;
        if (Ets_Obj_Attr_Get(row_h, "Multicast Packet Mapping", multicast.out()) == 1) {
            const EtsT_Obj_Handle m0 = rtr_attrs_row_at(multicast.get(), 0);
            if (!Ets_Obj_Invalid(m0)) {
                if (nhrp->multicast_dynamic == 1) Ets_Obj_Attr_Symbol_Set(m0, "Dynamic Mapping", "Enabled");
                rtr_attrs_sub_table_fill<const RtrT_Address>(
                    m0, "Static Mapping", nhrp->multicast_dest_lptr, rtr_bad_row::skip,
                    [](const RtrT_Address *a, EtsT_Obj_Handle r) { rtr_attrs_nhrp_dotted(r, "NBMA Address", a->value); });
                Ets_Obj_Attr_Set(row_h, "Multicast Packet Mapping", multicast.get());
            }
        }
    }
    rtr_attrs_sub_table_fill<const int32_t>(row_h, "Filters", nhrp->access_list_lptr, rtr_bad_row::skip,
                                            [](const int32_t *acl, EtsT_Obj_Handle r) {
                                                char text[16];
                                                std::snprintf(text, sizeof text, "%d", *acl);
                                                Ets_Obj_Attr_Set(r, "Access Lists", text);
                                            });
    if (!(nhrp->max_send_interval == 10 && nhrp->max_send_packets == 5)) {
        rtr_attrs_table_guard limit;
        if (Ets_Obj_Attr_Get(row_h, "NHRP Request Limit", limit.out()) == 1) {
            const EtsT_Obj_Handle l0 = rtr_attrs_row_at(limit.get(), 0);
            if (!Ets_Obj_Invalid(l0)) {
                if (nhrp->max_send_interval >= 10) Ets_Obj_Attr_Set(l0, "Interval", nhrp->max_send_interval);
                if (nhrp->max_send_packets > 0) Ets_Obj_Attr_Set(l0, "Maximum Packets Sent Per Interval", nhrp->max_send_packets);
                Ets_Obj_Attr_Set(row_h, "NHRP Request Limit", limit.get());
            }
        }
    }
    rtr_attrs_enabled_disabled(row_h, "Registration Unique", nhrp->registration_unique);
    if (nhrp->holdtime > 0) Ets_Obj_Attr_Set(row_h, "Holdtime", nhrp->holdtime);
    /* The authentication string goes to its cell only, never into a message. */
    rtr_attrs_text_set(row_h, "Authentication String", nhrp->authentication);
    rtr_attrs_enabled_disabled(row_h, "Record", nhrp->record);
    rtr_attrs_text_set(row_h, "Responding Interface", nhrp->responding_interface);
}

void rtr_attrs_config_tunnel_interface_NHRP(RtrT_Attrs_IP_H *cache, RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_attrs_config_tunnel_interface_NHRP (cache, intf_ptr)");
    if (!cache || !intf_ptr || !intf_ptr->nhrp_ptr || cache->nhrp_flag == 0) return;
    const EtsT_Obj_Handle table = cache->nhrp_tunnel_h;
    const EtsT_Obj_Handle row = rtr_attrs_row_append(table);
    if (Ets_Obj_Invalid(row)) return;
    rtr_attrs_text_set(row, "Name", intf_ptr->name);
    rtr_attrs_config_interface_NHRP(row, intf_ptr->nhrp_ptr);
}
