/* PIX/ASA firewall records: the instance, its object groups, names table, connection lists,
 * idle durations and content filters, and the PIX settings of an interface. */
#include "security/rtr_pix.h"

#include <cstring>

#include "core/rtr_record.h"
#include "core/rtr_text.h"
#include "security/rtr_checkpoint.h"
#include "vos.h"

namespace {

// Creates, searches and frees the PIX firewall records, from the instance with its object groups,
// aliases, filters and connection lists down to the settings of one interface. Destroying an
// instance walks its lists and hands each entry to the destroyer of its type, so one call releases
// the whole tree. Lookups come in pairs over one matching rule or a similar one: an access
// function leaves the entry in its list, while a remove function unlinks it and returns it without
// destroying it. The caller of a remove function must therefore release the record with the
// matching destroyer.
void rtr_pix_addresses_destroy(PrgT_List *lptr) noexcept { rtr_list_destroy_with<RtrT_Address>(lptr, Rtr_Address_Destroy); }

/* The Check Point records hang on the instance but belong to their own family; until that
 * family gives them destroyers of their own, each entry is released as one block. */
void rtr_pix_blocks_destroy(PrgT_List *lptr) noexcept {
    // Only the entry's own block is freed, so this suits flat records alone; texts or lists
    // hanging on an entry would leak. Rtr_PIX_Interface_Destroy uses it for the filters of an
    // interface, so giving those entries an owned member means giving them a destroyer too.
    rtr_list_destroy_with<void>(lptr, [](void *p) { prg_mem_free(p); });
}

// Works for any type that has these five owned text members under these names, which is how the
// ActiveX, FTP, Java, HTTPS and URL filters share it. If one filter type gains another owned
// member, it must be freed separately, since this template will not see it.
template <typename F>
void rtr_pix_filter_strings_free(F *f) noexcept {
    prg_mem_free(f->port);
    prg_mem_free(f->local_addr);
    prg_mem_free(f->local_mask);
    prg_mem_free(f->foreign_addr);
    prg_mem_free(f->foreign_mask);
}

template <typename F>
void rtr_pix_filter_destroy(F *f) noexcept {
    // The test has to come first because the helper below reads the members without checking the
    // pointer.
    if (!f) return;
    rtr_pix_filter_strings_free(f);
    prg_mem_free(f);
}

// Single search behind the access and remove functions of all five filter types. The five texts
// together form the key, and remove decides whether the entry found is also taken out of the list.
template <typename F>
F *rtr_pix_filter_find(PrgT_List *lptr, const char *port, const char *local_addr, const char *local_mask,
                       const char *foreign_addr, const char *foreign_mask, bool remove) noexcept {
    return rtr_list_find_unlink<F>(
        lptr,
        [&](const F *f) {
            // Every text has to match. Two filters that share port, local address and local mask
            // but differ in the foreign mask are separate entries, so a caller must pass all five
            // values as they were recorded. NULL arguments are not turned away beforehand; they
            // reach the comparison helper as they are.
            return rtr_text_ci_or_absent(f->port, port) && rtr_text_ci_or_absent(f->local_addr, local_addr) &&
                   rtr_text_ci_or_absent(f->local_mask, local_mask) && rtr_text_ci_or_absent(f->foreign_addr, foreign_addr) &&
                   rtr_text_ci_or_absent(f->foreign_mask, foreign_mask);
        },
        remove);
}

// Shared by the access, remove and combined functions for outbound parameters, so that all three
// agree on what identifies an entry.
RtrT_PIX_Outbound_Connection_Param *rtr_pix_outbound_param_find(PrgT_List *lptr, const char *ip_addr, const char *mask,
                                                                const char *port, const char *protocol,
                                                                RtrT_PIX_Outbound_Connection_Action action,
                                                                bool remove) noexcept {
    return rtr_list_find_unlink<RtrT_PIX_Outbound_Connection_Param>(
        lptr,
        [&](const RtrT_PIX_Outbound_Connection_Param *p) {
            // The action is part of the key: a permit and a deny for the same address, mask, port
            // and protocol are different entries. A parameter still carrying the -1 it was created
            // with is found only by a caller that passes -1.
            return p->action == action && rtr_text_ci_or_absent(p->ip_addr, ip_addr) && rtr_text_ci_or_absent(p->mask, mask) &&
                   rtr_text_ci_or_absent(p->port, port) && rtr_text_ci_or_absent(p->protocol, protocol);
        },
        remove);
}

// An interface filter is identified by both numbers. With entries (3, 0) and (3, 1) in the list,
// asking for list_id 3 and dest 1 passes over the first and returns the second.
RtrT_PIX_Interface_Filter *rtr_pix_interface_filter_find(PrgT_List *lptr, int32_t list_id, int32_t dest, bool remove) noexcept {
    return rtr_list_find_unlink<RtrT_PIX_Interface_Filter>(
        lptr, [&](const RtrT_PIX_Interface_Filter *f) { return f->list_id == list_id && f->dest == dest; }, remove);
}

/* A template member set only when the entry has it and equal byte for byte. */
bool rtr_pix_template_text(const char *tmpl, const char *value) noexcept { return !tmpl || rtr_text_exact(tmpl, value); }

} // namespace

extern "C" {

/* ---- instance ------------------------------------------------------------------------------ */

RtrT_PIX_Instance *Rtr_PIX_Instance_Create(void) noexcept {
    FIN("Rtr_PIX_Instance_Create ()");
    auto *pix = rtr_plain_alloc<RtrT_PIX_Instance>();
    // Stops before the defaults are written, since a failed allocation leaves nothing to write to.
    if (!pix) return nullptr;
    // These are the two members set explicitly at creation; the lists and sub-records start out as
    // NULL, and the plugin attaches them as it needs them.
    pix->tcp_mss = -1;
    pix->floodguard = 1;
    return pix;
}

void Rtr_PIX_Instance_Destroy(RtrT_PIX_Instance *pix_ptr) noexcept {
    FIN("Rtr_PIX_Instance_Destroy (pix_ptr)");
    if (!pix_ptr) return;
    // From here on each list is released with the destroyer of its entry type, because the entries
    // own texts and lists of their own. The instance block must stay valid until the end, as every
    // step reads a member from it.
    rtr_list_destroy_with<RtrT_PIX_Address_Alias>(pix_ptr->address_aliases, Rtr_PIX_Address_Alias_Destroy);
    rtr_list_destroy_with<RtrT_PIX_Network_Object_Group>(pix_ptr->network_object_groups, Rtr_PIX_Network_Object_Group_Destroy);
    rtr_list_destroy_with<RtrT_PIX_Protocol_Object_Group>(pix_ptr->protocol_object_groups, Rtr_PIX_Protocol_Object_Group_Destroy);
    rtr_list_destroy_with<RtrT_PIX_Service_Object_Group>(pix_ptr->service_object_groups, Rtr_PIX_Service_Object_Group_Destroy);
    rtr_list_destroy_with<RtrT_PIX_ICMP_Object_Group>(pix_ptr->icmp_object_groups, Rtr_PIX_ICMP_Object_Group_Destroy);
    // The idle durations and the filters are single records, not lists, and an instance may have
    // neither.
    if (pix_ptr->max_idle_duration) Rtr_PIX_Max_Idle_Duration_Destroy(pix_ptr->max_idle_duration);
    if (pix_ptr->filters) Rtr_PIX_Filters_Destroy(pix_ptr->filters);
    rtr_list_destroy_with<RtrT_PIX_Outbound_Connection>(pix_ptr->outbound_connections, Rtr_PIX_Outbound_Connection_Destroy);
    rtr_list_destroy_with<RtrT_PIX_Estab_Connection>(pix_ptr->estab_connections, Rtr_PIX_Estab_Connection_Destroy);
    // The entries of these two lists are plain texts, so no record destroyer is involved.
    rtr_text_list_destroy(&pix_ptr->connection_permits);
    rtr_text_list_destroy(&pix_ptr->no_proxy_arp_interfaces);
    // The pointer is passed on without a test, unlike the two single records above, so this step
    // depends on the Check Point destroyer accepting NULL.
    Rtr_CheckPoint_Global_Preferences_Destroy(pix_ptr->checkpoint_global_preferences);
    rtr_list_destroy_with<RtrT_CheckPoint_Packet_Filter>(pix_ptr->checkpoint_packet_filters,
                                                         Rtr_CheckPoint_Packet_Filter_Destroy);
    rtr_list_destroy_with<RtrT_CheckPoint_SiteToSite_VPN_Community>(pix_ptr->checkpoint_vpn_communities,
                                                                    Rtr_CheckPoint_SiteToSite_VPN_Community_Destroy);
    rtr_list_destroy_with<RtrT_CheckPoint_Gateway_Object>(pix_ptr->checkpoint_gateway_objects,
                                                          Rtr_CheckPoint_Gateway_Object_Destroy);
    prg_mem_free(pix_ptr);
}

/* ---- object groups and the names table ----------------------------------------------------- */

RtrT_PIX_Network_Object_Group *Rtr_PIX_Network_Object_Group_Create(void) noexcept {
    return rtr_plain_alloc<RtrT_PIX_Network_Object_Group>();
}
RtrT_PIX_Protocol_Object_Group *Rtr_PIX_Protocol_Object_Group_Create(void) noexcept {
    return rtr_plain_alloc<RtrT_PIX_Protocol_Object_Group>();
}
RtrT_PIX_ICMP_Object_Group *Rtr_PIX_ICMP_Object_Group_Create(void) noexcept {
    return rtr_plain_alloc<RtrT_PIX_ICMP_Object_Group>();
}

RtrT_PIX_Service_Object_Group *Rtr_PIX_Service_Object_Group_Create(void) noexcept {
    auto *g = rtr_plain_alloc<RtrT_PIX_Service_Object_Group>();
    // Rtr_PIX_Service_Object_Group_Remove compares the service type as well as the name, so a
    // group left at this default is found there only when the caller asks for
    // RTRC_PIX_SERVICE_TCP_UDP.
    if (g) g->service_type = RTRC_PIX_SERVICE_TCP_UDP;
    return g;
}

RtrT_PIX_Service_Object_Group_Port_Values *Rtr_PIX_Service_Object_Group_Port_Values_Create(void) noexcept {
    auto *p = rtr_plain_alloc<RtrT_PIX_Service_Object_Group_Port_Values>();
    // A port entry carries its own type, separate from that of the group holding it. Changing the
    // group's service_type later does not change its ports, so a plugin has to set both.
    if (p) p->type = RTRC_PIX_SERVICE_TCP_UDP;
    return p;
}

RtrT_PIX_Address_Alias *Rtr_PIX_Address_Alias_Create(void) noexcept { return rtr_plain_alloc<RtrT_PIX_Address_Alias>(); }

void Rtr_PIX_Network_Object_Group_Destroy(RtrT_PIX_Network_Object_Group *group) noexcept {
    if (!group) return;
    prg_mem_free(group->name);
    prg_mem_free(group->description);
    // Included and excluded addresses are separate lists of address records, and each is released
    // in full. An address record must therefore not be placed in both lists, or it would be freed
    // twice.
    rtr_pix_addresses_destroy(group->addresses);
    rtr_pix_addresses_destroy(group->excluded_addresses);
    // Sub-groups are recorded as texts. Destroying a group frees those texts and leaves the groups
    // they refer to alone; these are released through whichever list holds them.
    rtr_text_list_destroy(&group->sub_groups);
    rtr_text_list_destroy(&group->excluded_sub_groups);
    prg_mem_free(group->security_zone);
    prg_mem_free(group);
}

void Rtr_PIX_Protocol_Object_Group_Destroy(RtrT_PIX_Protocol_Object_Group *group) noexcept {
    if (!group) return;
    prg_mem_free(group->name);
    prg_mem_free(group->description);
    rtr_text_list_destroy(&group->protocols);
    rtr_text_list_destroy(&group->sub_groups);
    prg_mem_free(group);
}

void Rtr_PIX_ICMP_Object_Group_Destroy(RtrT_PIX_ICMP_Object_Group *group) noexcept {
    if (!group) return;
    prg_mem_free(group->name);
    prg_mem_free(group->description);
    rtr_text_list_destroy(&group->icmp_types);
    rtr_text_list_destroy(&group->sub_groups);
    prg_mem_free(group);
}

void Rtr_PIX_Service_Object_Group_Destroy(RtrT_PIX_Service_Object_Group *group) noexcept {
    if (!group) return;
    prg_mem_free(group->name);
    prg_mem_free(group->description);
    // Port entries own a text, so both port lists go through the port destroyer rather than being
    // freed as plain blocks.
    rtr_list_destroy_with<RtrT_PIX_Service_Object_Group_Port_Values>(group->ports,
                                                                     Rtr_PIX_Service_Object_Group_Port_Values_Destroy);
    rtr_list_destroy_with<RtrT_PIX_Service_Object_Group_Port_Values>(group->excluded_ports,
                                                                     Rtr_PIX_Service_Object_Group_Port_Values_Destroy);
    rtr_text_list_destroy(&group->sub_groups);
    rtr_text_list_destroy(&group->excluded_sub_groups);
    prg_mem_free(group);
}

void Rtr_PIX_Service_Object_Group_Port_Values_Destroy(RtrT_PIX_Service_Object_Group_Port_Values *port) noexcept {
    if (!port) return;
    prg_mem_free(port->port);
    prg_mem_free(port);
}

void Rtr_PIX_Address_Alias_Destroy(RtrT_PIX_Address_Alias *addr_alias_ptr) noexcept {
    if (!addr_alias_ptr) return;
    prg_mem_free(addr_alias_ptr->name);
    prg_mem_free(addr_alias_ptr);
}

RtrT_PIX_Network_Object_Group *Rtr_PIX_Network_Object_Group_Access(void *holder, const char *name) noexcept {
    // A NULL zone turns the zone test off, so a group is found by name whatever its security zone
    // is.
    return Rtr_PIX_Network_Object_Group_Access_Core(holder, name, nullptr);
}

RtrT_PIX_Network_Object_Group *Rtr_PIX_Network_Object_Group_Access_Core(void *holder, const char *name,
                                                                        const char *zone) noexcept {
    // Both are needed: the holder is dereferenced on the next line, and the name is the part of
    // the key that cannot be left out.
    if (!holder || !name) return nullptr;
    // The holder is read as the address of a list pointer. A caller passes the address of the
    // member that holds the list, or a record whose very first member is that list. Passing the
    // list itself compiles as well, because the parameter is void *, but would misread its
    // contents.
    const PrgT_List *lptr = *static_cast<PrgT_List **>(holder);
    return rtr_list_find<RtrT_PIX_Network_Object_Group>(lptr, [&](const RtrT_PIX_Network_Object_Group *g) {
        // With groups "web" in zone "dmz" and "web" in zone "trust", a NULL zone lets either one
        // match, while zone "trust" accepts only the second. The name must be equal byte for byte.
        return rtr_text_exact(g->name, name) && (!zone || rtr_text_exact(g->security_zone, zone));
    });
}

RtrT_PIX_Network_Object_Group *Rtr_PIX_Network_Object_Group_By_Zone_Access(void *holder, const char *name,
                                                                           const char *zone) noexcept {
    // The zone is not required here: with NULL this gives the same result as the lookup by name
    // alone.
    return Rtr_PIX_Network_Object_Group_Access_Core(holder, name, zone);
}

RtrT_PIX_Protocol_Object_Group *Rtr_PIX_Protocol_Object_Group_Access(RtrT_PIX_Instance *pix, const char *name) noexcept {
    // The NULL test guards the member access below. A missing instance or name gives the same
    // answer as a group that does not exist.
    if (!pix || !name) return nullptr;
    return rtr_list_find<RtrT_PIX_Protocol_Object_Group>(
        pix->protocol_object_groups, [&](const RtrT_PIX_Protocol_Object_Group *g) { return rtr_text_exact(g->name, name); });
}

RtrT_PIX_Service_Object_Group *Rtr_PIX_Service_Object_Group_Access(RtrT_PIX_Instance *pix, const char *name) noexcept {
    if (!pix || !name) return nullptr;
    return rtr_list_find<RtrT_PIX_Service_Object_Group>(
        pix->service_object_groups, [&](const RtrT_PIX_Service_Object_Group *g) { return rtr_text_exact(g->name, name); });
}

RtrT_PIX_Network_Object_Group *Rtr_PIX_Network_Object_Group_Remove(PrgT_List *lptr, const char *name) noexcept {
    // The name is compared with rtr_text_ci_or_absent, whereas the access functions use
    // rtr_text_exact, so the two need not accept the same names. A caller that must remove exactly
    // the group it looked up should not assume that both rules agree. The zone plays no part in
    // this match.
    return rtr_list_find_unlink<RtrT_PIX_Network_Object_Group>(
        lptr, [&](const RtrT_PIX_Network_Object_Group *g) { return rtr_text_ci_or_absent(g->name, name); }, true);
}

RtrT_PIX_Protocol_Object_Group *Rtr_PIX_Protocol_Object_Group_Remove(PrgT_List *lptr, const char *group_id) noexcept {
    return rtr_list_find_unlink<RtrT_PIX_Protocol_Object_Group>(
        lptr, [&](const RtrT_PIX_Protocol_Object_Group *g) { return rtr_text_ci_or_absent(g->name, group_id); }, true);
}

RtrT_PIX_Service_Object_Group *Rtr_PIX_Service_Object_Group_Remove(PrgT_List *lptr, const char *group_id,
                                                                   RtrT_PIX_Service_Type service_type) noexcept {
    return rtr_list_find_unlink<RtrT_PIX_Service_Object_Group>(
        lptr,
        [&](const RtrT_PIX_Service_Object_Group *g) {
            // Groups of the same name but different service types can share a list, so both have
            // to agree. The number is compared first, which spares the text comparison for groups
            // of another type.
            return g->service_type == service_type && rtr_text_ci_or_absent(g->name, group_id);
        },
        true);
}

RtrT_PIX_ICMP_Object_Group *Rtr_PIX_ICMP_Object_Group_Remove(PrgT_List *lptr, const char *group_id) noexcept {
    // This removal uses the exact comparison, unlike those for network, protocol and service
    // groups, and gives up at once when no identifier is passed.
    if (!group_id) return nullptr;
    return rtr_list_find_unlink<RtrT_PIX_ICMP_Object_Group>(
        lptr, [&](const RtrT_PIX_ICMP_Object_Group *g) { return rtr_text_exact(g->name, group_id); }, true);
}

RtrT_Address *Rtr_PIX_Network_Object_Group_Address_Access(PrgT_List *lptr, RtrT_Address_Value addr,
                                                          RtrT_Address_Value mask) noexcept {
    return rtr_list_find_unlink<RtrT_Address>(
        lptr, [&](const RtrT_Address *a) { return a->value == addr && a->mask == mask; }, false);
}

RtrT_Address *Rtr_PIX_Network_Object_Group_Address_Remove(PrgT_List *lptr, RtrT_Address_Value addr,
                                                          RtrT_Address_Value mask) noexcept {
    // Applies the same match as the access function, but the final true unlinks the entry. It then
    // no longer belongs to the group, and the caller has to release it with Rtr_Address_Destroy.
    return rtr_list_find_unlink<RtrT_Address>(
        lptr, [&](const RtrT_Address *a) { return a->value == addr && a->mask == mask; }, true);
}

void Rtr_PIX_Network_Object_Group_Security_Zone_Set(RtrT_PIX_Network_Object_Group *group, const char *zone) noexcept {
    // A NULL zone is ignored rather than clearing the member, so a zone that has been set can be
    // replaced here but not removed.
    if (group && zone) rtr_text_replace_unless_equal(&group->security_zone, zone);
}

char *Rtr_PIX_Network_Object_Group_Security_Zone_Get(const RtrT_PIX_Network_Object_Group *group) noexcept {
    // Returns the group's own text, not a copy. The caller must not free it, and must not keep it
    // past a later change of the zone or the destruction of the group.
    return group ? group->security_zone : nullptr;
}

RtrT_PIX_Address_Alias *Rtr_PIX_Addr_Alias_From_Name_Access(PrgT_List *addr_alias_lptr, const char *name) noexcept {
    if (!name) return nullptr;
    // Names are matched byte for byte, so "Server" does not find an alias called "server".
    return rtr_list_find<RtrT_PIX_Address_Alias>(addr_alias_lptr,
                                                 [&](const RtrT_PIX_Address_Alias *a) { return rtr_text_exact(a->name, name); });
}

RtrT_PIX_Address_Alias *Rtr_PIX_Addr_Alias_From_Addr_Access(PrgT_List *addr_alias_lptr, RtrT_Address_Value addr) noexcept {
    // The search goes by address alone. When several names stand for one address, the result is a
    // single alias, and its name need not be the one the caller has in mind.
    return rtr_list_find_unlink<RtrT_PIX_Address_Alias>(
        addr_alias_lptr, [&](const RtrT_PIX_Address_Alias *a) { return a->address == addr; }, false);
}

RtrT_PIX_Address_Alias *Rtr_PIX_Addr_Alias_From_Addr_Remove(PrgT_List *addr_alias_lptr, RtrT_Address_Value addr) noexcept {
    // Unlinks one alias per call, so an address with two aliases needs two calls before none is
    // left. Each alias returned must be released with Rtr_PIX_Address_Alias_Destroy.
    return rtr_list_find_unlink<RtrT_PIX_Address_Alias>(
        addr_alias_lptr, [&](const RtrT_PIX_Address_Alias *a) { return a->address == addr; }, true);
}

/* ---- idle durations, filters, connection lists ---------------------------------------------- */

RtrT_PIX_Max_Idle_Duration *Rtr_PIX_Max_Idle_Duration_Create(void) noexcept {
    return rtr_plain_alloc<RtrT_PIX_Max_Idle_Duration>();
}

void Rtr_PIX_Max_Idle_Duration_Destroy(RtrT_PIX_Max_Idle_Duration *idle) noexcept {
    if (!idle) return;
    // Walks the members as an array of twelve char pointers starting at translation. This holds
    // only while those twelve members stand next to each other with nothing of another type
    // between them; when a duration is added, moved or removed, the count and the starting member
    // must be kept in step.
    char **texts = &idle->translation;
    for (int i = 0; i < 12; ++i) prg_mem_free(texts[i]);
    prg_mem_free(idle);
}

RtrT_PIX_Filters *Rtr_PIX_Filters_Create(void) noexcept { return rtr_plain_alloc<RtrT_PIX_Filters>(); }
RtrT_PIX_ActiveX_Filter *Rtr_PIX_ActiveX_Filter_Create(void) noexcept { return rtr_plain_alloc<RtrT_PIX_ActiveX_Filter>(); }
RtrT_PIX_FTP_Filter *Rtr_PIX_FTP_Filter_Create(void) noexcept { return rtr_plain_alloc<RtrT_PIX_FTP_Filter>(); }
RtrT_PIX_Java_Filter *Rtr_PIX_Java_Filter_Create(void) noexcept { return rtr_plain_alloc<RtrT_PIX_Java_Filter>(); }
RtrT_PIX_HTTPS_Filter *Rtr_PIX_HTTPS_Filter_Create(void) noexcept { return rtr_plain_alloc<RtrT_PIX_HTTPS_Filter>(); }
RtrT_PIX_URL_Filter *Rtr_PIX_URL_Filter_Create(void) noexcept { return rtr_plain_alloc<RtrT_PIX_URL_Filter>(); }

// The five typed destroyers share one template but remain separate functions, so that each can be
// exported and handed to rtr_list_destroy_with for its own list.
void Rtr_PIX_ActiveX_Filter_Destroy(RtrT_PIX_ActiveX_Filter *filter_ptr) noexcept { rtr_pix_filter_destroy(filter_ptr); }
void Rtr_PIX_FTP_Filter_Destroy(RtrT_PIX_FTP_Filter *filter_ptr) noexcept { rtr_pix_filter_destroy(filter_ptr); }
void Rtr_PIX_Java_Filter_Destroy(RtrT_PIX_Java_Filter *filter_ptr) noexcept { rtr_pix_filter_destroy(filter_ptr); }
void Rtr_PIX_HTTPS_Filter_Destroy(RtrT_PIX_HTTPS_Filter *filter_ptr) noexcept { rtr_pix_filter_destroy(filter_ptr); }
void Rtr_PIX_URL_Filter_Destroy(RtrT_PIX_URL_Filter *filter_ptr) noexcept { rtr_pix_filter_destroy(filter_ptr); }

void Rtr_PIX_Filters_Destroy(RtrT_PIX_Filters *filters_ptr) noexcept {
    if (!filters_ptr) return;
    // Each kind of filter has its own list and is paired with its own destroyer. A new kind needs
    // a line here, or its filters would leak with the container.
    rtr_list_destroy_with<RtrT_PIX_ActiveX_Filter>(filters_ptr->activex, Rtr_PIX_ActiveX_Filter_Destroy);
    rtr_list_destroy_with<RtrT_PIX_FTP_Filter>(filters_ptr->ftp, Rtr_PIX_FTP_Filter_Destroy);
    rtr_list_destroy_with<RtrT_PIX_Java_Filter>(filters_ptr->java, Rtr_PIX_Java_Filter_Destroy);
    rtr_list_destroy_with<RtrT_PIX_HTTPS_Filter>(filters_ptr->https, Rtr_PIX_HTTPS_Filter_Destroy);
    rtr_list_destroy_with<RtrT_PIX_URL_Filter>(filters_ptr->url, Rtr_PIX_URL_Filter_Destroy);
    prg_mem_free(filters_ptr);
}

// Defines three functions for one filter kind. For URL these are Rtr_PIX_URL_Filter_Access,
// Rtr_PIX_URL_Filter_Remove and Rtr_PIX_URL_Filter_Access_Remove, which differ only in the last
// argument of the shared search: false, true, or the caller's int, where any non-zero value means
// remove.
#define RTR_PIX_FILTER_LOOKUP_DEFS(Kind, Type)                                                                                   \
    Type *Rtr_PIX_##Kind##_Filter_Access(PrgT_List *lptr, const char *port, const char *local_addr, const char *local_mask,      \
                                         const char *foreign_addr, const char *foreign_mask) noexcept {                          \
        return rtr_pix_filter_find<Type>(lptr, port, local_addr, local_mask, foreign_addr, foreign_mask, false);                 \
    }                                                                                                                            \
    Type *Rtr_PIX_##Kind##_Filter_Remove(PrgT_List *lptr, const char *port, const char *local_addr, const char *local_mask,      \
                                         const char *foreign_addr, const char *foreign_mask) noexcept {                          \
        return rtr_pix_filter_find<Type>(lptr, port, local_addr, local_mask, foreign_addr, foreign_mask, true);                  \
    }                                                                                                                            \
    Type *Rtr_PIX_##Kind##_Filter_Access_Remove(PrgT_List *lptr, const char *port, const char *local_addr,                       \
                                                const char *local_mask, const char *foreign_addr, const char *foreign_mask,      \
                                                int remove) noexcept {                                                           \
        return rtr_pix_filter_find<Type>(lptr, port, local_addr, local_mask, foreign_addr, foreign_mask, remove != 0);           \
    }
// The first argument is pasted into the function names, so its spelling is part of the exported
// interface and must match the declarations.
RTR_PIX_FILTER_LOOKUP_DEFS(ActiveX, RtrT_PIX_ActiveX_Filter)
RTR_PIX_FILTER_LOOKUP_DEFS(FTP, RtrT_PIX_FTP_Filter)
RTR_PIX_FILTER_LOOKUP_DEFS(Java, RtrT_PIX_Java_Filter)
RTR_PIX_FILTER_LOOKUP_DEFS(HTTPS, RtrT_PIX_HTTPS_Filter)
RTR_PIX_FILTER_LOOKUP_DEFS(URL, RtrT_PIX_URL_Filter)
#undef RTR_PIX_FILTER_LOOKUP_DEFS

RtrT_PIX_Estab_Connection *Rtr_PIX_Estab_Connection_Create(void) noexcept { return rtr_plain_alloc<RtrT_PIX_Estab_Connection>(); }

void Rtr_PIX_Estab_Connection_Destroy(RtrT_PIX_Estab_Connection *estab) noexcept {
    if (!estab) return;
    // Treats the seven texts starting at dest_protocol as one array, so they have to stay adjacent
    // in the struct. A text added to the record calls for a higher count here and a further
    // comparison in Rtr_PIX_Estab_Connection_Remove.
    char **texts = &estab->dest_protocol;
    for (int i = 0; i < 7; ++i) prg_mem_free(texts[i]);
    prg_mem_free(estab);
}

RtrT_PIX_Estab_Connection *Rtr_PIX_Estab_Connection_Remove(PrgT_List *lptr,
                                                           const RtrT_PIX_Estab_Connection *temp_estab_conn_ptr) noexcept {
    // Without a template there is nothing to compare with, and the reference below needs a valid
    // record.
    if (!temp_estab_conn_ptr) return nullptr;
    const RtrT_PIX_Estab_Connection &t = *temp_estab_conn_ptr;
    return rtr_list_find_unlink<RtrT_PIX_Estab_Connection>(
        lptr,
        [&](const RtrT_PIX_Estab_Connection *e) {
            // Members left NULL in the template are not compared. A template with only dest_port
            // "80" therefore matches an entry with that port whatever its other six texts are, and
            // an entirely empty template matches any entry. To remove one particular connection,
            // fill in every member that tells it apart.
            return rtr_pix_template_text(t.dest_protocol, e->dest_protocol) && rtr_pix_template_text(t.dest_port, e->dest_port) &&
                   rtr_pix_template_text(t.source_port, e->source_port) &&
                   rtr_pix_template_text(t.permit_to_protocol, e->permit_to_protocol) &&
                   rtr_pix_template_text(t.permit_from_protocol, e->permit_from_protocol) &&
                   rtr_pix_template_text(t.permit_from_port, e->permit_from_port) &&
                   rtr_pix_template_text(t.permit_to_port, e->permit_to_port);
        },
        true);
}

RtrT_PIX_Outbound_Connection *Rtr_PIX_Outbound_Connection_Create(void) noexcept {
    return rtr_plain_alloc<RtrT_PIX_Outbound_Connection>();
}

RtrT_PIX_Outbound_Connection_Param *Rtr_PIX_Outbound_Connection_Param_Create(void) noexcept {
    auto *p = rtr_plain_alloc<RtrT_PIX_Outbound_Connection_Param>();
    // The action starts at -1 so that a parameter whose action was never set does not pass for one
    // with action 0.
    if (p) p->action = -1;
    return p;
}

void Rtr_PIX_Outbound_Connection_Param_Destroy(RtrT_PIX_Outbound_Connection_Param *param) noexcept {
    if (!param) return;
    prg_mem_free(param->ip_addr);
    prg_mem_free(param->mask);
    prg_mem_free(param->port);
    prg_mem_free(param->protocol);
    prg_mem_free(param);
}

void Rtr_PIX_Outbound_Connection_Destroy(RtrT_PIX_Outbound_Connection *outbound_conn_ptr) noexcept {
    if (!outbound_conn_ptr) return;
    // The parameters go first, since their list can only be reached through the connection record.
    rtr_list_destroy_with<RtrT_PIX_Outbound_Connection_Param>(outbound_conn_ptr->params,
                                                              Rtr_PIX_Outbound_Connection_Param_Destroy);
    prg_mem_free(outbound_conn_ptr);
}

RtrT_PIX_Outbound_Connection_Param *
Rtr_PIX_Outbound_Connection_Param_Access(PrgT_List *lptr, const char *ip_addr, const char *mask, const char *port,
                                         const char *protocol, RtrT_PIX_Outbound_Connection_Action action) noexcept {
    // The parameter found stays in the list and still belongs to it, so the caller must not
    // destroy it.
    return rtr_pix_outbound_param_find(lptr, ip_addr, mask, port, protocol, action, false);
}
RtrT_PIX_Outbound_Connection_Param *
Rtr_PIX_Outbound_Connection_Param_Remove(PrgT_List *lptr, const char *ip_addr, const char *mask, const char *port,
                                         const char *protocol, RtrT_PIX_Outbound_Connection_Action action) noexcept {
    // The parameter is unlinked, and the caller takes over releasing it with
    // Rtr_PIX_Outbound_Connection_Param_Destroy.
    return rtr_pix_outbound_param_find(lptr, ip_addr, mask, port, protocol, action, true);
}
RtrT_PIX_Outbound_Connection_Param *Rtr_PIX_Outbound_Connection_Param_Access_Remove(PrgT_List *lptr, const char *ip_addr,
                                                                                    const char *mask, const char *port,
                                                                                    const char *protocol,
                                                                                    RtrT_PIX_Outbound_Connection_Action action,
                                                                                    int remove) noexcept {
    // Who owns the result depends on the flag: with 0 it stays with the list, with any other value
    // it passes to the caller.
    return rtr_pix_outbound_param_find(lptr, ip_addr, mask, port, protocol, action, remove != 0);
}

/* ---- interface settings --------------------------------------------------------------------- */

RtrT_PIX_Interface *Rtr_PIX_Interface_Create(void) noexcept {
    auto *p = rtr_plain_alloc<RtrT_PIX_Interface>();
    // A level of -1 keeps an interface without a recorded level distinct from one whose level is
    // 0.
    if (p) p->security_level = -1;
    return p;
}

RtrT_PIX_Interface_Frag_Settings *Rtr_PIX_Interface_Frag_Settings_Create(void) noexcept {
    auto *f = rtr_plain_alloc<RtrT_PIX_Interface_Frag_Settings>();
    if (!f) return nullptr;
    // A plugin that changes just one of these keeps the other two defaults; setting only the
    // timeout to 10, for example, leaves 24 fragments and a database size of 200.
    f->max_fragments = 24;
    f->database_size = 200;
    f->timeout = 5;
    return f;
}

RtrT_PIX_Interface_Filter *Rtr_PIX_Interface_Filter_Create(void) noexcept { return rtr_plain_alloc<RtrT_PIX_Interface_Filter>(); }

void Rtr_PIX_Interface_Destroy(RtrT_PIX_Interface *pix_intf_ptr) noexcept {
    if (!pix_intf_ptr) return;
    // The fragment settings are freed as one block without a destroyer of their own, so an owned
    // member added to them would have to be released here first.
    prg_mem_free(pix_intf_ptr->frag_settings);
    rtr_pix_blocks_destroy(pix_intf_ptr->filters);
    rtr_text_list_destroy(&pix_intf_ptr->inside_networks);
    prg_mem_free(pix_intf_ptr);
}

RtrT_PIX_Interface_Filter *Rtr_PIX_Interface_Filter_Access(PrgT_List *lptr, int32_t list_id, int32_t dest) noexcept {
    // The search never allocates: a result of NULL means that no filter has this pair of numbers,
    // and creating one is up to the caller.
    return rtr_pix_interface_filter_find(lptr, list_id, dest, false);
}
RtrT_PIX_Interface_Filter *Rtr_PIX_Interface_Filter_Remove(PrgT_List *lptr, int32_t list_id, int32_t dest) noexcept {
    return rtr_pix_interface_filter_find(lptr, list_id, dest, true);
}
RtrT_PIX_Interface_Filter *Rtr_PIX_Interface_Filter_Access_Remove(PrgT_List *lptr, int32_t list_id, int32_t dest,
                                                                  int remove) noexcept {
    // Any non-zero flag unlinks the filter, which the caller then owns and frees; with 0 the
    // filter remains part of the interface.
    return rtr_pix_interface_filter_find(lptr, list_id, dest, remove != 0);
}

} // extern "C"
