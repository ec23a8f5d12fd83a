/* The NAT writer: a router description's NAT instance into "NAT Parameters" row 0:
 *   "Pool Configuration", "Translation Configuration", "Translations" (devices with Check Point
 *   settings), "Dual NAT Configuration", "Fixup Protocols" in path style (counts and indexed
 *   paths set on the row), "Timeouts" and "Maximum NAT Entries" in table style (row 0 of the
 *   fetched compound, set back at the end).
 * Nothing is reported. Texts a record leaves NULL are skipped rather than handed to the host. */
#include "security/nat_writer.h"

#include <cstddef>
#include <cstdio>

#include "attrs/attrs_row.h"
#include "attrs/attrs_warn.h"
#include "core/rtr_address.h"
#include "core/rtr_description.h"
#include "core/rtr_list.h"
#include "security/rtr_pix.h"
#include "security/security_writers.h"
#include "vos.h"

namespace {

void rtr_nat_text(EtsT_Obj_Handle row, const char *path, const char *text) noexcept {
    if (text) Ets_Obj_Attr_Set(row, path, text);
}

void rtr_nat_dotted(EtsT_Obj_Handle row, const char *path, RtrT_Address_Value value) noexcept {
    char dotted[16];
    Rtr_Address_Value_To_String(value, dotted);
    Ets_Obj_Attr_Set(row, path, dotted);
}

/* An original-packet side: address and mask, else ACL, else route map, else object group. */
void rtr_nat_orig_side(EtsT_Obj_Handle row, int32_t i, const char *side_name, RtrT_NAT_Orig_Pkt_Src *side) noexcept {
    if (!side) return;
    if (side->address) {
        if (side->address->mask == 0) side->address->mask = Rtr_Address_Mask_Classful_Get(side->address->value);
        rtr_nat_dotted(row, rtr_attr_path("Translation Configuration [%d].Original Packets.%s.IP Address", i, side_name),
                       side->address->value);
        rtr_nat_dotted(row, rtr_attr_path("Translation Configuration [%d].Original Packets.%s.Subnet Mask", i, side_name),
                       side->address->mask);
    } else if (side->acl_name) {
        rtr_nat_text(row, rtr_attr_path("Translation Configuration [%d].Original Packets.%s.Access Control List", i, side_name),
                     side->acl_name);
    } else if (side->route_map_name) {
        rtr_nat_text(row, rtr_attr_path("Translation Configuration [%d].Original Packets.%s.Route Map", i, side_name),
                     side->route_map_name);
    } else if (side->network_object_group) {
        rtr_nat_text(row, rtr_attr_path("Translation Configuration [%d].Original Packets.%s.Network Object Group", i, side_name),
                     side->network_object_group);
    }
}

/* A translated-packet side: address, else pool, else the interface, else object group. */
void rtr_nat_xlated_side(EtsT_Obj_Handle row, int32_t i, const char *side_name, const RtrT_NAT_Xlated_Pkt_Src *side) noexcept {
    if (!side) return;
    if (side->address) {
        rtr_nat_dotted(row, rtr_attr_path("Translation Configuration [%d].Translated Packets.%s.IP Address", i, side_name),
                       side->address->value);
    } else if (side->pool_name) {
        rtr_nat_text(row, rtr_attr_path("Translation Configuration [%d].Translated Packets.%s.Pool", i, side_name),
                     side->pool_name);
    } else if (side->interface) {
        Ets_Obj_Attr_Symbol_Set(
            row, rtr_attr_path("Translation Configuration [%d].Translated Packets.%s.Interface", i, side_name), "Yes");
    } else if (side->network_object_group) {
        rtr_nat_text(row,
                     rtr_attr_path("Translation Configuration [%d].Translated Packets.%s.Network Object Group", i, side_name),
                     side->network_object_group);
    }
}

void rtr_nat_port(EtsT_Obj_Handle row, int32_t i, const char *packets, const RtrT_NAT_Pkt_Port *port) noexcept {
    if (!port) return;
    if (port->port) rtr_nat_text(row, rtr_attr_path("Translation Configuration [%d].%s.Port.Port", i, packets), port->port);
    else
        rtr_nat_text(row, rtr_attr_path("Translation Configuration [%d].%s.Port.Service Object Group", i, packets),
                     port->service_object_group);
}

/* Steps 2 to 5 of a translation: the packet before translation. */
void rtr_attrs_config_nat_orig_pkt(EtsT_Obj_Handle row, int32_t i, RtrT_NAT_Orig_Pkt *pkt) noexcept {
    rtr_nat_orig_side(row, i, "Source", pkt->src);
    rtr_nat_orig_side(row, i, "Destination", pkt->dest);
    if (pkt->protocol != -1 && pkt->protocol != -2) {
        const char *symbol = pkt->protocol == 6 ? "TCP" : pkt->protocol == 17 ? "UDP" : "Any";
        Ets_Obj_Attr_Symbol_Set(row, rtr_attr_path("Translation Configuration [%d].Original Packets.Protocol", i), symbol);
    }
    rtr_nat_port(row, i, "Original Packets", pkt->port);
}

/* Steps 6 to 9: the packet after translation. */
void rtr_attrs_config_nat_xlated_pkt(EtsT_Obj_Handle row, int32_t i, const RtrT_NAT_Xlated_Pkt *pkt) noexcept {
    rtr_nat_xlated_side(row, i, "Source", pkt->src);
    rtr_nat_xlated_side(row, i, "Destination", pkt->dest);
    rtr_nat_text(row, rtr_attr_path("Translation Configuration [%d].Translated Packets.Interface", i), pkt->intf_name);
    rtr_nat_port(row, i, "Translated Packets", pkt->port);
}

/* "Never" for -2, nothing for -1, else the number. */
void rtr_nat_timeout(EtsT_Obj_Handle row, const char *column, int32_t value) noexcept {
    if (value == -1) return;
    if (value == -2) Ets_Obj_Attr_Symbol_Set(row, column, "Never");
    else Ets_Obj_Attr_Set(row, column, value);
}

/* Fetches `column` of `parent` into `table`, sets "count" to the list's size and calls
 * fill(row, element) per element; then sets it back and releases it. */
template <typename T, typename Fill>
void rtr_nat_nested_table(EtsT_Obj_Handle parent, const char *column, const PrgT_List *lptr, Fill fill) noexcept {
    rtr_handle_guard table;
    /* A model without this table leaves it unwritten. */
    if (Ets_Obj_Attr_Get(parent, column, table.out()) != 1) return;
    Ets_Obj_Attr_Set(table.get(), "count", prg_list_size(lptr));
    int32_t j = 0;
    for (T *elem : rtr_list_of<T>(lptr)) {
        EtsT_Obj_Handle row;
        Ets_Topo_Child_Get(&row, table.get(), ETSC_OBJTYPE_ROW, j++);
        if (elem) fill(row, elem);
    }
    Ets_Obj_Attr_Set(parent, column, table.get());
}

void rtr_nat_limits(EtsT_Obj_Handle row0, const char *table, const char *name_column, const PrgT_List *lptr,
                    bool all_for_nameless) noexcept {
    rtr_nat_nested_table<RtrT_NAT_Limit>(row0, table, lptr, [&](EtsT_Obj_Handle row, const RtrT_NAT_Limit *limit) {
        if (limit->name) Ets_Obj_Attr_Set(row, name_column, limit->name);
        else if (all_for_nameless) Ets_Obj_Attr_Symbol_Set(row, name_column, "All");
        Ets_Obj_Attr_Set(row, "NAT Limit", limit->limit);
    });
}

/* Path style: "<table>.count" set to the list's size on the row (nothing for an empty list),
 * then fill(element, i) for each element, i its list position. */
template <typename T, typename Fill>
void rtr_nat_flat_table(EtsT_Obj_Handle row, const char *table, const PrgT_List *lptr, Fill fill) noexcept {
    const int32_t n = prg_list_size(lptr);
    if (n <= 0) return;
    Ets_Obj_Attr_Set(row, rtr_attr_path("%s.count", table), n);
    int32_t i = 0;
    for (T *elem : rtr_list_of<T>(lptr)) {
        if (elem) fill(elem, i);
        ++i;
    }
}

} // namespace

void rtr_attrs_config_nat(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *cache) noexcept {
    FIN("rtr_attrs_config_nat (rtr_desc, cache)");
    const RtrT_NAT_Instance *nat = rtr_desc && cache ? rtr_desc->nat_ptr : nullptr;
    if (!nat) return;
    const EtsT_Obj_Handle row = cache->nat_row_h;
    if (nat->pool_list) rtr_attrs_config_nat_pools(nat->pool_list, row);
    if (nat->xlate_list) {
        rtr_attrs_config_nat_xlates(nat->xlate_list, row);
        if (rtr_attrs_is_checkpoint_configured(rtr_desc) == 1) rtr_attrs_config_nat_applied_xlates(nat->xlate_list, row);
    }
    if (nat->dual_xlate_list) rtr_attrs_config_nat_dual_xlates(nat->dual_xlate_list, row);
    if (nat->fixup_protocol_list) rtr_attrs_config_nat_fixup_protocols(nat->fixup_protocol_list, row);
    if (nat->timeouts) rtr_attrs_config_nat_timeouts(nat->timeouts, row);
    if (nat->max_entries) rtr_attrs_config_nat_max_entries(nat->max_entries, row);
}

void rtr_attrs_config_nat_pools(const PrgT_List *nat_pool_lptr, EtsT_Obj_Handle nat_params_obj_h) noexcept {
    const EtsT_Obj_Handle row = nat_params_obj_h;
    rtr_nat_flat_table<const RtrT_NAT_Pool>(row, "Pool Configuration", nat_pool_lptr, [&](const RtrT_NAT_Pool *pool, int32_t i) {
        rtr_nat_text(row, rtr_attr_path("Pool Configuration [%d].Pool Name", i), pool->name);
        Ets_Obj_Attr_Set(row, rtr_attr_path("Pool Configuration [%d].Pool Configuration.count", i),
                         prg_list_size(pool->entry_list));
        int32_t next = 0;
        for (const RtrT_NAT_Pool_Entry *e : rtr_list_of<const RtrT_NAT_Pool_Entry>(pool->entry_list)) {
            const int32_t j = next++;
            auto cell = [&](const char *column) {
                return rtr_attr_path("Pool Configuration [%d].Pool Configuration [%d].%s", i, j, column);
            };
            if (!e) continue;
            if (e->pool_type == 1) Ets_Obj_Attr_Symbol_Set(row, cell("Type"), "local");
            if (e->pool_type == 4) Ets_Obj_Attr_Symbol_Set(row, cell("Rotary"), "Enabled");
            if (e->pool_type == 5) Ets_Obj_Attr_Symbol_Set(row, cell("Match Host"), "Enabled");
            if (e->intf_name) {
                Ets_Obj_Attr_Set(row, cell("Interface Name"), e->intf_name);
                Ets_Obj_Attr_Symbol_Set(row, cell("Address"), "Interface");
            }
            rtr_nat_text(row, cell("Address"), e->addr_pool);
            rtr_nat_text(row, cell("Mask"), e->mask);
            rtr_nat_text(row, cell("Port"), e->port);
            if (e->address_shift) Ets_Obj_Attr_Symbol_Set(row, cell("Address Shift"), "Enabled");
        }
    });
}

void rtr_attrs_config_nat_xlates(const PrgT_List *nat_translation_lptr, EtsT_Obj_Handle nat_params_obj_h) noexcept {
    const EtsT_Obj_Handle row = nat_params_obj_h;
    rtr_nat_flat_table<RtrT_NAT_Xlate>(row, "Translation Configuration", nat_translation_lptr, [&](RtrT_NAT_Xlate *x, int32_t i) {
        rtr_nat_text(row, rtr_attr_path("Translation Configuration [%d].Translation ID", i), x->xlate_id);
        if (x->orig_pkt) rtr_attrs_config_nat_orig_pkt(row, i, x->orig_pkt);
        if (x->xlated_pkt) rtr_attrs_config_nat_xlated_pkt(row, i, x->xlated_pkt);
        auto param = [&](const char *column) {
            return rtr_attr_path("Translation Configuration [%d].Translation Parameters.%s", i, column);
        };
        Ets_Obj_Attr_Symbol_Set(row, param("Translation Mode"), x->mode == 0 ? "Static" : x->mode == 2 ? "Overload" : "Dynamic");
        if (x->direction == 0) Ets_Obj_Attr_Symbol_Set(row, param("Direction"), "Inbound");
        if (x->extendable) Ets_Obj_Attr_Symbol_Set(row, param("Extendable Static Translation"), "Enabled");
        if (x->alias == 0) Ets_Obj_Attr_Symbol_Set(row, param("Generate Translation Alias"), "Disabled");
        if (x->payload == 0) Ets_Obj_Attr_Symbol_Set(row, param("Payload Translation"), "Disabled");
        if (x->add_route) Ets_Obj_Attr_Symbol_Set(row, param("Add Route"), "Enable");
    });
}

int rtr_attrs_is_checkpoint_configured(const RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    if (!rtr_desc_ptr || !rtr_desc_ptr->pix_ptr) return 0;
    return rtr_desc_ptr->pix_ptr->checkpoint_global_preferences ? 1 : 0;
}

void rtr_attrs_config_nat_applied_xlates(const PrgT_List *nat_translation_lptr, EtsT_Obj_Handle nat_params_obj_h) noexcept {
    const EtsT_Obj_Handle row = nat_params_obj_h;
    rtr_nat_flat_table<const RtrT_NAT_Xlate>(row, "Translations", nat_translation_lptr, [&](const RtrT_NAT_Xlate *x, int32_t i) {
        rtr_nat_text(row, rtr_attr_path("Translations [%d].Name", i), x->xlate_id);
    });
}

void rtr_attrs_config_nat_dual_xlates(const PrgT_List *dnat_translation_lptr, EtsT_Obj_Handle nat_params_obj_h) noexcept {
    const EtsT_Obj_Handle row = nat_params_obj_h;
    rtr_nat_flat_table<const RtrT_NAT_Dual_Xlate>(
        row, "Dual NAT Configuration", dnat_translation_lptr, [&](const RtrT_NAT_Dual_Xlate *d, int32_t i) {
            rtr_nat_text(row, rtr_attr_path("Dual NAT Configuration [%d].Translation ID", i), d->xlate_id);
            rtr_nat_dotted(row, rtr_attr_path("Dual NAT Configuration [%d].DNAT IP Address", i), d->dnat_ip_addr);
            rtr_nat_dotted(row, rtr_attr_path("Dual NAT Configuration [%d].Foreign IP Address", i), d->foreign_ip_addr);
            if (d->netmask != 0) rtr_nat_dotted(row, rtr_attr_path("Dual NAT Configuration [%d].Subnet Mask", i), d->netmask);
        });
}

void rtr_attrs_config_nat_fixup_protocols(const PrgT_List *fixup_protocols_lptr, EtsT_Obj_Handle nat_params_obj_h) noexcept {
    const EtsT_Obj_Handle row = nat_params_obj_h;
    rtr_nat_flat_table<const RtrT_NAT_Fixup_Protocol>(
        row, "Fixup Protocols", fixup_protocols_lptr, [&](const RtrT_NAT_Fixup_Protocol *f, int32_t i) {
            rtr_nat_text(row, rtr_attr_path("Fixup Protocols [%d].Name", i), f->name);
            if (f->tcp == 0) Ets_Obj_Attr_Symbol_Set(row, rtr_attr_path("Fixup Protocols [%d].Protocol", i), "UDP");
            rtr_nat_text(row, rtr_attr_path("Fixup Protocols [%d].Access Control List", i), f->acl_name);
            if (f->start_port_num == -1) return;
            char ports[32];
            if (f->end_port_num != -1) std::snprintf(ports, sizeof ports, "%d-%d", f->start_port_num, f->end_port_num);
            else std::snprintf(ports, sizeof ports, "%d", f->start_port_num);
            Ets_Obj_Attr_Set(row, rtr_attr_path("Fixup Protocols [%d].Port Number", i), ports);
        });
}

void rtr_attrs_config_nat_timeouts(const RtrT_NAT_Timeouts *timeouts_ptr, EtsT_Obj_Handle nat_params_obj_h) noexcept {
    const RtrT_NAT_Timeouts *t = timeouts_ptr;
    rtr_handle_guard compound;
    /* A model without "Timeouts" leaves the timeouts unwritten. */
    if (Ets_Obj_Attr_Get(nat_params_obj_h, "Timeouts", compound.out()) != 1) return;
    EtsT_Obj_Handle row0;
    Ets_Topo_Child_Get(&row0, compound.get(), ETSC_OBJTYPE_ROW, 0);
    rtr_nat_timeout(row0, "Dynamic Translations", t->xlate);
    rtr_nat_timeout(row0, "UDP", t->udp);
    rtr_nat_timeout(row0, "DNS", t->dns);
    rtr_nat_timeout(row0, "TCP", t->tcp);
    rtr_nat_timeout(row0, "FIN/RST", t->fin_rst);
    rtr_nat_timeout(row0, "ICMP", t->icmp);
    rtr_nat_timeout(row0, "PPTP", t->pptp);
    rtr_nat_timeout(row0, "SYN", t->syn);
    if (t->port_timeout_list)
        rtr_nat_nested_table<RtrT_NAT_Port_Timeout>(row0, "Ports", t->port_timeout_list,
                                                    [](EtsT_Obj_Handle row, const RtrT_NAT_Port_Timeout *p) {
                                                        Ets_Obj_Attr_Set(row, "Port Number", p->port_num);
                                                        if (p->tcp == 0) Ets_Obj_Attr_Symbol_Set(row, "Protocol", "UDP");
                                                        if (p->timeout == -2) Ets_Obj_Attr_Symbol_Set(row, "Timeout", "Never");
                                                        else Ets_Obj_Attr_Set(row, "Timeout", p->timeout);
                                                    });
    Ets_Obj_Attr_Set(nat_params_obj_h, "Timeouts", compound.get());
}

void rtr_attrs_config_nat_max_entries(const RtrT_NAT_Max_Entries *max_entries_ptr, EtsT_Obj_Handle nat_params_obj_h) noexcept {
    const RtrT_NAT_Max_Entries *m = max_entries_ptr;
    rtr_handle_guard compound;
    if (Ets_Obj_Attr_Get(nat_params_obj_h, "Maximum NAT Entries", compound.out()) != 1) return;
    EtsT_Obj_Handle row0;
    Ets_Topo_Child_Get(&row0, compound.get(), ETSC_OBJTYPE_ROW, 0);
    rtr_row(row0).integer("General NAT Limit", m->general_limit);
    if (m->vrf_limit_list) rtr_nat_limits(row0, "VRF NAT Limit", "VRF Name", m->vrf_limit_list, true);
    if (m->acl_limit_list) rtr_nat_limits(row0, "ACL NAT Limit", "List Name", m->acl_limit_list, false);
    if (m->host_limit_list) rtr_nat_limits(row0, "Host NAT Limit", "IP Address", m->host_limit_list, false);
    Ets_Obj_Attr_Set(nat_params_obj_h, "Maximum NAT Entries", compound.get());
}
