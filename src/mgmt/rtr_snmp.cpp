/* SNMP server records: device-level access, creation with defaults, lookups, tail removal,
 * destruction, text setters and the notification-type vocabulary. */
#include "mgmt/rtr_snmp.h"

#include <cstring>

#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_string.h"
#include "core/rtr_text.h"

// Manages the SNMP server record below a device's system-management record, along with its
// communities, hosts, views, access lists and permit list, and translates notification types.
// Functions built on rtr_snmp_server_get create a missing server record with defaults, while those
// built on rtr_snmp_server_access leave the device untouched and answer null. The last element of
// a list is the current one, and the curr_remove functions delete exactly that element. Many
// lookups move their hit to the tail, so finding a record and then removing the current one
// deletes the record found. Destroy functions release a record together with what it owns.
RTR_POOL(RtrT_Edm_Snmp_Server, 1);
RTR_POOL(RtrT_Edm_Snmp_Server_Community, 1);
RTR_POOL(RtrT_Edm_Snmp_Server_Host, 1);
RTR_POOL(RtrT_Edm_Snmp_Server_View, 1);
RTR_POOL(RtrT_Edm_Snmp_Server_View_Subtree, 1);
RTR_POOL(RtrT_Edm_Snmp_ACL, 16);
RTR_POOL(RtrT_Edm_Snmp_ACL_IP_Addr, 16);
RTR_POOL(RtrT_Edm_Snmp_IP_Permit_List, 16);

namespace {

// Creates the server record on first use and stores it in the system-management record. These
// defaults are applied only here, so a record taken straight from Rtr_Snmp_Server_Create does not
// carry them.
RtrT_Edm_Snmp_Server *rtr_snmp_server_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    RtrT_Edm_Sys_Mgt *mgt = Rtr_Edm_Sys_Mgt_get(common, device_type);
    if (!mgt) return nullptr;
    // The assignment runs only when no record exists, and the defaults are written only to a
    // record just created. A later call therefore cannot overwrite configured values. If creation
    // fails, the field stays null and null is returned.
    if (!mgt->snmp_server && (mgt->snmp_server = Rtr_Snmp_Server_Create()) != nullptr) {
        mgt->snmp_server->queue_length = 10;
        mgt->snmp_server->packet_size = 1500;
        mgt->snmp_server->timeout = 30;
    }
    return mgt->snmp_server;
}

// Lookup without side effects on the model. Searches and removals use it so that asking about a
// device, or deleting from it, does not leave an empty SNMP record behind.
RtrT_Edm_Snmp_Server *rtr_snmp_server_access(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    RtrT_Edm_Sys_Mgt *mgt = Rtr_Edm_Sys_Mgt_access(common, device_type);
    return mgt ? mgt->snmp_server : nullptr;
}

// Returns the community with exactly this text, adding it when the list has none, so repeated
// calls with one text do not build up duplicates. It works on a list pointer instead of a device,
// which lets it serve any community list.
RtrT_Edm_Snmp_Server_Community *rtr_snmp_community_verify_add(PrgT_List **list, const char *text, int32_t flag) noexcept {
    if (!list || !text) return nullptr;
    RtrT_Edm_Snmp_Server_Community *c = rtr_list_find<RtrT_Edm_Snmp_Server_Community>(
        *list, [&](const RtrT_Edm_Snmp_Server_Community *e) { return rtr_text_exact(e->community_str, text); });
    if (!c) {
        c = Rtr_Snmp_Server_Community_Create();
        if (!c) return nullptr;
        // The text is set before the append, so the record enters the list already findable by its
        // string.
        Rtr_Snmp_Server_Community_String_Set(c, text);
        // The destroy function goes along so that a record that could not be appended can be
        // released; it must not be used after this failure.
        if (!rtr_list_append(list, c, Rtr_Snmp_Server_Community_Destroy)) return nullptr;
    } else if (!*list) {
        *list = prg_list_create();
    }
    // The flag can only switch hosts_omitted on. A call with 1 followed by a call with 0 for the
    // same text leaves it at 1.
    if (flag) c->hosts_omitted = 1;
    return c;
}

// Looks for another host equal to the given one in name, community and UDP port, which makes it a
// duplicate check. The hit moves to the tail, where Rtr_snmp_server_host_curr_remove_destroy would
// delete it.
RtrT_Edm_Snmp_Server_Host *rtr_snmp_host_match(RtrT_Edm_Common *common, int32_t device_type,
                                               const RtrT_Edm_Snmp_Server_Host *host) noexcept {
    RtrT_Edm_Snmp_Server *s = rtr_snmp_server_access(common, device_type);
    if (!host || !s) return nullptr;
    return rtr_list_find_to_tail<RtrT_Edm_Snmp_Server_Host>(s->hosts, [&](const RtrT_Edm_Snmp_Server_Host *e) {
        // The pointer test keeps a host that is already in the list from matching itself. Two
        // hosts that differ only in port, say 162 and 1162, are not duplicates.
        return e != host && rtr_text_exact(e->host_name, host->host_name) &&
               rtr_text_exact(e->community_str, host->community_str) && e->udp_port == host->udp_port;
    });
}

// Returns the access list with this number or appends a new one. The number is only compared and
// not written to a new record, so the caller has to store it before a later lookup can find the
// record by it.
RtrT_Edm_Snmp_ACL *rtr_snmp_acl_unique(RtrT_Edm_Common *common, int32_t device_type, int32_t number) noexcept {
    RtrT_Edm_Snmp_Server *s = rtr_snmp_server_get(common, device_type);
    if (!s) return nullptr;
    // Rtr_Snmp_Server_Create does not make this list, unlike those for communities, views, hosts
    // and enabled traps, so it appears with the first use.
    if (!s->acls) s->acls = prg_list_create();
    RtrT_Edm_Snmp_ACL *a =
        rtr_list_find<RtrT_Edm_Snmp_ACL>(s->acls, [&](const RtrT_Edm_Snmp_ACL *e) { return e->number == number; });
    return a ? a : rtr_list_append_new(&s->acls, Rtr_Snmp_ACL_Create);
}

// The move argument decides whether a hit becomes the current view. Creation looks up with false
// to keep the order, the public access function with true.
RtrT_Edm_Snmp_Server_View *rtr_snmp_view_find(RtrT_Edm_Snmp_Server *server, const char *name, bool move) noexcept {
    if (!server || !name) return nullptr;
    return rtr_list_find<RtrT_Edm_Snmp_Server_View>(
        server->views, [&](const RtrT_Edm_Snmp_Server_View *v) { return rtr_text_exact(v->view_name, name); }, move);
}

// Finds a view by name or creates it. A found view keeps its place while a new one is appended, so
// the result is not necessarily the tail that Rtr_Snmp_Server_View_Curr_Remove_Destroy would
// remove.
RtrT_Edm_Snmp_Server_View *rtr_snmp_view_get(RtrT_Edm_Snmp_Server *server, const char *name) noexcept {
    if (!server || !name) return nullptr;
    if (RtrT_Edm_Snmp_Server_View *v = rtr_snmp_view_find(server, name, false)) return v;
    RtrT_Edm_Snmp_Server_View *v = Rtr_Snmp_Server_View_Create();
    // Naming comes before appending, so the next lookup by the same name finds this view instead
    // of creating a second.
    Rtr_Snmp_Server_View_Name_Set(v, name);
    return rtr_list_append(&server->views, v, Rtr_Snmp_Server_View_Destroy);
}

// Shared by access lists and permit lists, whose entries have the same type. It takes the address
// of the list pointer so that the pointer can be reset, which matters when the owner lives on
// after its entries are gone.
void rtr_snmp_entry_list_destroy(PrgT_List **addresses) noexcept {
    rtr_list_destroy_clear(addresses, Rtr_Snmp_ACL_IP_Addr_Destroy);
}

/* Symbols of the "Trap" cells, by notification type. */
constexpr const char *rtr_snmp_trap_symbols[91] = {"None",
                                                   "Aaa Server",
                                                   "Authentication",
                                                   "Atm Pvc",
                                                   "Atm Subif",
                                                   "Bgp",
                                                   "Bridge",
                                                   "Bstun",
                                                   "Calltracker",
                                                   "Casa",
                                                   "Channel",
                                                   "Chassis",
                                                   "Coldstart",
                                                   "Config",
                                                   "Copy Config",
                                                   "Dial",
                                                   "Director",
                                                   "Director Server Up",
                                                   "Director Server Down",
                                                   "Dlsw All",
                                                   "Dlsw CircuitUp",
                                                   "Dlsw CircuitDown",
                                                   "Dlsw TconnReject",
                                                   "Dlsw TconnViol",
                                                   "Dlsw TconnUp",
                                                   "Dlsw TconnDown",
                                                   "Dnis",
                                                   "Ds0 Busyout",
                                                   "Ds1 Loopback",
                                                   "Dsp",
                                                   "Dsp Card-Status",
                                                   "Dspu",
                                                   "Entity",
                                                   "Entityfru",
                                                   "Envmon All",
                                                   "Envmon Fan",
                                                   "Envmon Shutdown",
                                                   "Envmon Supply",
                                                   "Envmon Temperature",
                                                   "Envmon Voltage",
                                                   "Flash Insert",
                                                   "Flash Remove",
                                                   "Frame_Relay",
                                                   "Frame_Relay Subif",
                                                   "Gatekeeper",
                                                   "Hsrp",
                                                   "Ipmobile",
                                                   "Ipmulticast",
                                                   "Ippermit",
                                                   "Ipsec",
                                                   "Isdn All",
                                                   "Isdn Call Info",
                                                   "Isdn U-interface",
                                                   "Isdn Chan_not_avail",
                                                   "Isdn L2",
                                                   "Isdn Ietf",
                                                   "LinkUp",
                                                   "LinkDown",
                                                   "Llc2",
                                                   "Mac Notification",
                                                   "Modem Health",
                                                   "Module",
                                                   "Mpls Traffic Eng",
                                                   "Msdp",
                                                   "Pim",
                                                   "Pim Neighbor Change",
                                                   "Pim RP Mapping Change",
                                                   "Pim Invalid Pim Message",
                                                   "Pop",
                                                   "Pppoe",
                                                   "Repeater All",
                                                   "Repeater Health",
                                                   "Repeater Reset",
                                                   "Rsrb",
                                                   "Rsvp",
                                                   "Rtr",
                                                   "Sdlc",
                                                   "Sdllc",
                                                   "Snmp",
                                                   "Stun",
                                                   "Stpx",
                                                   "Syslog",
                                                   "System",
                                                   "Tty",
                                                   "Vmps",
                                                   "Voice",
                                                   "Vtp",
                                                   "Warmstart",
                                                   "X25",
                                                   "Xgcp",
                                                   "All"};

// Pairs a configuration keyword with the notification type that also indexes
// rtr_snmp_trap_symbols.
struct rtr_snmp_keyword {
    const char *keyword;
    int32_t type;
};
// Not every type has a keyword here. A word that covers a family gives the family's parent type:
// "dlsw" gives 19, shown as "Dlsw All", while its members 20 to 25 cannot be reached through this
// table. "atm" gives 3, shown as "Atm Pvc". The numbers are positions in the symbol table, so
// inserting a symbol in the middle would shift the meaning of those after it.
constexpr rtr_snmp_keyword rtr_snmp_keywords[] = {
    {"aaa_server", 1},   {"atm", 3},           {"bgp", 5},           {"bstun", 7},
    {"calltracker", 8},  {"casa", 9},          {"channel", 10},      {"config", 13},
    {"dial", 15},        {"director", 16},     {"dlsw", 19},         {"dnis", 26},
    {"ds0-busyout", 27}, {"ds1-loopback", 28}, {"dsp", 29},          {"dspu", 31},
    {"entity", 32},      {"envmon", 34},       {"frame-relay", 42},  {"gatekeeper", 44},
    {"hsrp", 45},        {"ipmobile", 46},     {"ipmulticast", 47},  {"ipsec", 49},
    {"isdn", 50},        {"llc2", 58},         {"modem-health", 60}, {"mpls-traffic-eng", 62},
    {"msdp", 63},        {"pim", 64},          {"pop", 68},          {"pppoe", 69},
    {"repeater", 70},    {"rsrb", 73},         {"rsvp", 74},         {"rtr", 75},
    {"sdlc", 76},        {"sdllc", 77},        {"snmp", 78},         {"stun", 79},
    {"syslog", 81},      {"tty", 83},          {"voice", 85},        {"vtp", 86},
    {"x25", 88},         {"xgcp", 89}};

// Linear search with an exact, case-sensitive comparison, so "bgp" gives 5 and "BGP" gives 0. Type
// 0 is also the symbol "None", so null, an unknown word and no notification look the same to the
// caller.
int32_t rtr_snmp_keyword_type(const char *keyword) noexcept {
    if (!keyword) return 0;
    for (const rtr_snmp_keyword &k : rtr_snmp_keywords)
        if (std::strcmp(k.keyword, keyword) == 0) return k.type;
    return 0;
}

// Tells whether one type belongs to the family of another, answering 1 or 0. The cases must cover
// the same parents as Rtr_Edm_Snmp_Server_Notification_Is_Parent_Type, and a new family has to be
// added in both places. A parent is not its own child: 19 with 19 gives 0.
int32_t rtr_snmp_is_child(int32_t child, int32_t parent) noexcept {
    switch (parent) {
    case 16:
        return child == 17 || child == 18;
    case 19:
        // Here the members directly follow their parent in the symbol table, so a range is enough:
        // 20, "Dlsw CircuitUp", to 25, "Dlsw TconnDown".
        return child >= 20 && child <= 25;
    case 34:
        return child >= 35 && child <= 39;
    case 50:
        return child >= 51 && child <= 55;
    case 64:
        return child >= 65 && child <= 67;
    case 70:
        return child == 71 || child == 72;
    case 78:
        // The members of "Snmp" are scattered through the table, so they are named singly:
        // Authentication, Coldstart, LinkUp, LinkDown and Warmstart.
        return child == 2 || child == 12 || child == 56 || child == 57 || child == 87;
    // Other related types are not treated as families. "Dsp" (29) and "Dsp Card-Status" (30), for
    // example, are independent of each other.
    default:
        return 0;
    }
}

} // namespace

RtrT_Edm_Snmp_Server *Rtr_Edm_snmp_server_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_snmp_server_get(common, device_type);
}
RtrT_Edm_Snmp_Server *Rtr_Edm_snmp_server_access(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_snmp_server_access(common, device_type);
}

// Appends a community without a text and without looking for duplicates. Where the text is known
// and should occur once, Rtr_Snmp_Server_Community_String_Verify_Add does both steps.
RtrT_Edm_Snmp_Server_Community *Rtr_Edm_snmp_server_community_create_add(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    RtrT_Edm_Snmp_Server *s = rtr_snmp_server_get(common, device_type);
    return s ? rtr_list_append_new(&s->communities, Rtr_Snmp_Server_Community_Create) : nullptr;
}
RtrT_Edm_Snmp_Server_Community *Rtr_Snmp_Server_Community_By_Name_Access(RtrT_Edm_Common *common, int32_t device_type,
                                                                         const char *community_str) noexcept {
    // A null text ends the search before the server is even looked up.
    RtrT_Edm_Snmp_Server *s = community_str ? rtr_snmp_server_access(common, device_type) : nullptr;
    return s ? rtr_list_find_to_tail<RtrT_Edm_Snmp_Server_Community>(
                   s->communities,
                   [&](const RtrT_Edm_Snmp_Server_Community *c) { return rtr_text_exact(c->community_str, community_str); })
             : nullptr;
}
void Rtr_Snmp_Server_Community_Curr_Remove_Destroy(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    // Goes through the non-creating access, so removing from a device without an SNMP record
    // changes nothing.
    if (RtrT_Edm_Snmp_Server *s = rtr_snmp_server_access(common, device_type))
        rtr_list_tail_destroy<RtrT_Edm_Snmp_Server_Community>(s->communities, Rtr_Snmp_Server_Community_Destroy);
}
RtrT_Edm_Snmp_Server_Community *Rtr_Snmp_Server_Community_String_Verify_Add(PrgT_List **list_pptr, const char *community_str,
                                                                            int32_t hosts_omitted_flag) noexcept {
    return rtr_snmp_community_verify_add(list_pptr, community_str, hosts_omitted_flag);
}
RtrT_Edm_Snmp_Server_Community *Rtr_Snmp_Server_Community_Create(void) noexcept {
    return rtr_pool_alloc<RtrT_Edm_Snmp_Server_Community>();
}
void Rtr_Snmp_Server_Community_Destroy(RtrT_Edm_Snmp_Server_Community *community) noexcept {
    if (!community) return;
    prg_mem_free(community->community_str);
    prg_mem_free(community->view_name);
    prg_mem_free(community->acl);
    prg_mem_free(community);
}

RtrT_Edm_Snmp_Server_Host *Rtr_Edm_snmp_server_host_create_add(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    RtrT_Edm_Snmp_Server *s = rtr_snmp_server_get(common, device_type);
    RtrT_Edm_Snmp_Server_Host *h = s ? rtr_list_append_new(&s->hosts, Rtr_Snmp_Server_Host_Create) : nullptr;
    // Port 162, the standard port for SNMP traps, is set here and not in
    // Rtr_Snmp_Server_Host_Create. Code that builds a host directly has to supply the port itself.
    if (h) h->udp_port = 162;
    return h;
}
// May create the server record but not a host, so null is the normal result before the first host
// is added. This differs from the RADIUS counterpart, which makes a first host when its list is
// missing.
RtrT_Edm_Snmp_Server_Host *Rtr_Edm_snmp_server_host_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    RtrT_Edm_Snmp_Server *s = rtr_snmp_server_get(common, device_type);
    return s ? rtr_list_tail<RtrT_Edm_Snmp_Server_Host>(s->hosts) : nullptr;
}
RtrT_Edm_Snmp_Server_Host *Rtr_Edm_snmp_server_host_by_addr_access(RtrT_Edm_Common *common, int32_t device_type,
                                                                   const char *host_name) noexcept {
    // Only the name is compared here. If several hosts share it with different communities or
    // ports, Rtr_Edm_snmp_server_host_match tells them apart.
    RtrT_Edm_Snmp_Server *s = host_name ? rtr_snmp_server_access(common, device_type) : nullptr;
    return s ? rtr_list_find_to_tail<RtrT_Edm_Snmp_Server_Host>(
                   s->hosts, [&](const RtrT_Edm_Snmp_Server_Host *h) { return rtr_text_exact(h->host_name, host_name); })
             : nullptr;
}
RtrT_Edm_Snmp_Server_Host *Rtr_Edm_snmp_server_host_match(RtrT_Edm_Common *common, int32_t device_type,
                                                          RtrT_Edm_Snmp_Server_Host *host) noexcept {
    return rtr_snmp_host_match(common, device_type, host);
}
void Rtr_snmp_server_host_curr_remove_destroy(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    if (RtrT_Edm_Snmp_Server *s = rtr_snmp_server_access(common, device_type))
        rtr_list_tail_destroy<RtrT_Edm_Snmp_Server_Host>(s->hosts, Rtr_Snmp_Server_Host_Destroy);
}
// Releases the hosts but leaves the server record and its other settings in place.
void Rtr_snmp_server_host_remove_all(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    if (RtrT_Edm_Snmp_Server *s = rtr_snmp_server_access(common, device_type))
        rtr_list_clear<RtrT_Edm_Snmp_Server_Host>(s->hosts, Rtr_Snmp_Server_Host_Destroy);
}
RtrT_Edm_Snmp_Server_Host *Rtr_Snmp_Server_Host_Create(void) noexcept {
    RtrT_Edm_Snmp_Server_Host *h = rtr_pool_alloc<RtrT_Edm_Snmp_Server_Host>();
    if (!h) return nullptr;
    h->traps = prg_list_create();
    // Receives the list so that a host whose list could not be created is released and reported as
    // null. Users of a finished host can thus count on traps being present.
    return rtr_create_done(h, Rtr_Snmp_Server_Host_Destroy, h->traps);
}
void Rtr_Snmp_Server_Host_Destroy(RtrT_Edm_Snmp_Server_Host *host) noexcept {
    if (!host) return;
    prg_mem_free(host->community_str);
    prg_mem_free(host->host_name);
    // The check is needed because this also runs for a host whose list creation failed. The
    // entries are single allocated values with nothing nested, so the list destroy can release
    // them without a destroy function of their own.
    if (host->traps) prg_list_destroy(host->traps, 1);
    prg_mem_free(host);
}

// Adds an access list without checking for an existing number, which the caller sets afterwards.
// Rtr_Edm_Snmp_ACL_Create_Add_Unique is the variant that reuses a record.
RtrT_Edm_Snmp_ACL *Rtr_Edm_Snmp_ACL_Create_Add(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    RtrT_Edm_Snmp_Server *s = rtr_snmp_server_get(common, device_type);
    return s ? rtr_list_append_new(&s->acls, Rtr_Snmp_ACL_Create) : nullptr;
}
RtrT_Edm_Snmp_ACL *Rtr_Edm_Snmp_ACL_Create_Add_Unique(RtrT_Edm_Common *common, int32_t device_type, int32_t number) noexcept {
    return rtr_snmp_acl_unique(common, device_type, number);
}
RtrT_Edm_Snmp_ACL *Rtr_Edm_Snmp_ACL_Access(RtrT_Edm_Common *common, int32_t device_type, int32_t number) noexcept {
    RtrT_Edm_Snmp_Server *s = rtr_snmp_server_access(common, device_type);
    // Besides finding the access list, this makes it current, so Rtr_Edm_Snmp_ACL_get and
    // Rtr_Edm_Snmp_ACL_curr_get return it next.
    return s ? rtr_list_find_to_tail<RtrT_Edm_Snmp_ACL>(s->acls, [&](const RtrT_Edm_Snmp_ACL *a) { return a->number == number; })
             : nullptr;
}
// Differs from Rtr_Edm_Snmp_ACL_curr_get only in creating a missing server record. Neither creates
// an access list, so both can return null.
RtrT_Edm_Snmp_ACL *Rtr_Edm_Snmp_ACL_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    RtrT_Edm_Snmp_Server *s = rtr_snmp_server_get(common, device_type);
    return s ? rtr_list_tail<RtrT_Edm_Snmp_ACL>(s->acls) : nullptr;
}
RtrT_Edm_Snmp_ACL *Rtr_Edm_Snmp_ACL_curr_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    RtrT_Edm_Snmp_Server *s = rtr_snmp_server_access(common, device_type);
    return s ? rtr_list_tail<RtrT_Edm_Snmp_ACL>(s->acls) : nullptr;
}
RtrT_Edm_Snmp_ACL *Rtr_Snmp_ACL_Create(void) noexcept { return rtr_pool_alloc<RtrT_Edm_Snmp_ACL>(); }
void Rtr_Snmp_ACL_Destroy(RtrT_Edm_Snmp_ACL *acl) noexcept {
    if (!acl) return;
    rtr_snmp_entry_list_destroy(&acl->addresses);
    prg_mem_free(acl);
}
RtrT_Edm_Snmp_ACL_IP_Addr *Rtr_Snmp_ACL_IP_Addr_Create(void) noexcept { return rtr_pool_alloc<RtrT_Edm_Snmp_ACL_IP_Addr>(); }
// Matches by address alone, so entries with one address and different netmasks are not told apart.
// The hit becomes the entry that Rtr_Snmp_ACL_IP_Addr_Curr_Remove_Destroy deletes.
RtrT_Edm_Snmp_ACL_IP_Addr *Rtr_Snmp_ACL_IP_Addr_Access(RtrT_Edm_Snmp_ACL *acl, const char *ip_addr) noexcept {
    return acl ? rtr_list_find_to_tail<RtrT_Edm_Snmp_ACL_IP_Addr>(
                     acl->addresses,
                     [&](const RtrT_Edm_Snmp_ACL_IP_Addr *e) { return rtr_string_match_nonempty(e->ip_addr, ip_addr) != 0; })
               : nullptr;
}
void Rtr_Snmp_ACL_IP_Addr_Curr_Remove_Destroy(RtrT_Edm_Snmp_ACL *acl) noexcept {
    if (acl) rtr_list_tail_destroy<RtrT_Edm_Snmp_ACL_IP_Addr>(acl->addresses, Rtr_Snmp_ACL_IP_Addr_Destroy);
}
// Serves entries of access lists and of permit lists alike, so a field added to the entry needs
// releasing only here.
void Rtr_Snmp_ACL_IP_Addr_Destroy(RtrT_Edm_Snmp_ACL_IP_Addr *entry) noexcept {
    if (!entry) return;
    prg_mem_free(entry->ip_addr);
    prg_mem_free(entry->ip_netmask);
    prg_mem_free(entry);
}
RtrT_Edm_Snmp_IP_Permit_List *Rtr_Snmp_IP_Permit_List_Create(void) noexcept {
    return rtr_pool_alloc<RtrT_Edm_Snmp_IP_Permit_List>();
}
RtrT_Edm_Snmp_ACL_IP_Addr *Rtr_Snmp_IP_Permit_List_Entry_By_Addr_Access(RtrT_Edm_Snmp_IP_Permit_List *permit_list,
                                                                        const char *ip_addr, const char *ip_netmask) noexcept {
    return permit_list
               ? rtr_list_find_to_tail<RtrT_Edm_Snmp_ACL_IP_Addr>(permit_list->addresses,
                                                                  [&](const RtrT_Edm_Snmp_ACL_IP_Addr *e) {
                                                                      // Both parts must match, in contrast to the
                                                                      // access-list lookup, so one address may appear here
                                                                      // with several netmasks.
                                                                      return rtr_string_match_nonempty(e->ip_addr, ip_addr) &&
                                                                             rtr_string_match_nonempty(e->ip_netmask, ip_netmask);
                                                                  })
               : nullptr;
}
void Rtr_Snmp_IP_Permit_List_Addr_Entry_Curr_Remove_Destroy(RtrT_Edm_Snmp_IP_Permit_List *permit_list) noexcept {
    if (permit_list) rtr_list_tail_destroy<RtrT_Edm_Snmp_ACL_IP_Addr>(permit_list->addresses, Rtr_Snmp_ACL_IP_Addr_Destroy);
}
// Empties the permit list while the record stays usable. The list pointer is reset through its
// address, which keeps a later destroy of the record from releasing the entries twice.
void Rtr_Snmp_IP_Permit_List_Addr_Entry_All_Destroy(RtrT_Edm_Snmp_IP_Permit_List *permit_list) noexcept {
    if (permit_list) rtr_snmp_entry_list_destroy(&permit_list->addresses);
}
// Accepts null, which lets Rtr_Snmp_Server_Destroy call it unchecked for a server without a permit
// list. The owner's pointer is not cleared, so destroying a list still attached to a server means
// resetting ip_permit_list as well.
void Rtr_Snmp_IP_Permit_List_Destroy(RtrT_Edm_Snmp_IP_Permit_List *permit_list) noexcept {
    if (!permit_list) return;
    rtr_snmp_entry_list_destroy(&permit_list->addresses);
    prg_mem_free(permit_list);
}

RtrT_Edm_Snmp_Server_View *Rtr_Snmp_Server_View_Create(void) noexcept {
    RtrT_Edm_Snmp_Server_View *v = rtr_pool_alloc<RtrT_Edm_Snmp_Server_View>();
    if (!v) return nullptr;
    v->subtrees = prg_list_create();
    // A view is handed out only with its subtree list in place; otherwise it goes back through
    // Rtr_Snmp_Server_View_Destroy, which therefore has to cope with a half-built view.
    return rtr_create_done(v, Rtr_Snmp_Server_View_Destroy, v->subtrees);
}
RtrT_Edm_Snmp_Server_View *Rtr_Snmp_Server_View_Get_By_Name(RtrT_Edm_Snmp_Server *server, const char *view_name) noexcept {
    return rtr_snmp_view_get(server, view_name);
}
// Unlike Rtr_Snmp_Server_View_Get_By_Name, this creates nothing and moves the hit to the tail, so
// it is the lookup to use before removing a view.
RtrT_Edm_Snmp_Server_View *Rtr_Snmp_Server_View_By_Name_Access(RtrT_Edm_Snmp_Server *server, const char *view_name) noexcept {
    return rtr_snmp_view_find(server, view_name, true);
}
void Rtr_Snmp_Server_View_Curr_Remove_Destroy(RtrT_Edm_Snmp_Server *server) noexcept {
    if (server) rtr_list_tail_destroy<RtrT_Edm_Snmp_Server_View>(server->views, Rtr_Snmp_Server_View_Destroy);
}
void Rtr_Snmp_Server_View_Destroy(RtrT_Edm_Snmp_Server_View *view) noexcept {
    if (!view) return;
    prg_mem_free(view->view_name);
    rtr_list_destroy_clear(&view->subtrees, Rtr_Snmp_Server_View_Subtree_Destroy);
    prg_mem_free(view);
}
RtrT_Edm_Snmp_Server_View_Subtree *Rtr_Snmp_Server_View_Subtree_Create(void) noexcept {
    return rtr_pool_alloc<RtrT_Edm_Snmp_Server_View_Subtree>();
}
RtrT_Edm_Snmp_Server_View_Subtree *Rtr_Snmp_Server_View_Subtree_By_Oid_Access(RtrT_Edm_Snmp_Server_View *view,
                                                                              const char *oid) noexcept {
    return view ? rtr_list_find_to_tail<RtrT_Edm_Snmp_Server_View_Subtree>(view->subtrees,
                                                                           [&](const RtrT_Edm_Snmp_Server_View_Subtree *s) {
                                                                               // Uses a different comparison from the address
                                                                               // lookups, one meant to allow for empty text, so the
                                                                               // two helpers should not be exchanged for each
                                                                               // other.
                                                                               return rtr_string_match_possible_empty(s->oid,
                                                                                                                      oid) != 0;
                                                                           })
                : nullptr;
}
void Rtr_Snmp_Server_View_Subtree_Curr_Remove_Destroy(RtrT_Edm_Snmp_Server_View *view) noexcept {
    if (view) rtr_list_tail_destroy<RtrT_Edm_Snmp_Server_View_Subtree>(view->subtrees, Rtr_Snmp_Server_View_Subtree_Destroy);
}
void Rtr_Snmp_Server_View_Subtree_Destroy(RtrT_Edm_Snmp_Server_View_Subtree *subtree) noexcept {
    if (!subtree) return;
    prg_mem_free(subtree->oid);
    prg_mem_free(subtree);
}

// Builds the record with four lists ready, so code using a finished server need not test those for
// null. The access lists and the permit list are left out and may be null.
RtrT_Edm_Snmp_Server *Rtr_Snmp_Server_Create(void) noexcept {
    RtrT_Edm_Snmp_Server *s = rtr_pool_alloc<RtrT_Edm_Snmp_Server>();
    if (!s) return nullptr;
    s->communities = prg_list_create();
    s->views = prg_list_create();
    s->hosts = prg_list_create();
    s->enabled_traps = prg_list_create();
    // All four lists are checked together at the end. If one is missing, the whole record is given
    // up through Rtr_Snmp_Server_Destroy, so there is no partial result to handle.
    return rtr_create_done(s, Rtr_Snmp_Server_Destroy, s->communities, s->views, s->hosts, s->enabled_traps);
}
// Releases the record and everything it owns, and must also handle a server whose lists were only
// partly created. A new owned field has to be added here too. The system-management record's
// pointer is not reset, so a caller destroying an attached server must clear it.
void Rtr_Snmp_Server_Destroy(RtrT_Edm_Snmp_Server *server) noexcept {
    if (!server) return;
    rtr_list_destroy_clear(&server->communities, Rtr_Snmp_Server_Community_Destroy);
    rtr_list_destroy_clear(&server->hosts, Rtr_Snmp_Server_Host_Destroy);
    rtr_list_destroy_clear(&server->views, Rtr_Snmp_Server_View_Destroy);
    if (server->enabled_traps) prg_list_destroy(server->enabled_traps, 1);
    prg_mem_free(server->trap_source_intf);
    prg_mem_free(server->contact);
    prg_mem_free(server->location);
    prg_mem_free(server->chassis_id);
    rtr_list_destroy_clear(&server->acls, Rtr_Snmp_ACL_Destroy);
    Rtr_Snmp_IP_Permit_List_Destroy(server->ip_permit_list);
    prg_mem_free(server);
}

void Rtr_Snmp_Server_Contact_Set(RtrT_Edm_Snmp_Server *server, const char *text) noexcept {
    // Passes the owner and a member pointer instead of the field's address, so the helper can
    // examine the owner before touching the field. The other text setters below follow the same
    // pattern.
    rtr_text_replace_present_in(server, &RtrT_Edm_Snmp_Server::contact, text);
}
void Rtr_Snmp_Server_Location_Set(RtrT_Edm_Snmp_Server *server, const char *text) noexcept {
    rtr_text_replace_present_in(server, &RtrT_Edm_Snmp_Server::location, text);
}
void Rtr_Snmp_Server_Chassis_Id_Set(RtrT_Edm_Snmp_Server *server, const char *text) noexcept {
    rtr_text_replace_present_in(server, &RtrT_Edm_Snmp_Server::chassis_id, text);
}
void Rtr_Snmp_Server_Trap_Source_Intf_Set(RtrT_Edm_Snmp_Server *server, const char *text) noexcept {
    rtr_text_replace_present_in(server, &RtrT_Edm_Snmp_Server::trap_source_intf, text);
}
// This text is what community lookups compare. The setter does not look for another community with
// the same text, so changing it on a listed record can create a duplicate.
void Rtr_Snmp_Server_Community_String_Set(RtrT_Edm_Snmp_Server_Community *community, const char *text) noexcept {
    rtr_text_replace_present_in(community, &RtrT_Edm_Snmp_Server_Community::community_str, text);
}
void Rtr_Snmp_Server_Community_View_Name_Set(RtrT_Edm_Snmp_Server_Community *community, const char *text) noexcept {
    rtr_text_replace_present_in(community, &RtrT_Edm_Snmp_Server_Community::view_name, text);
}
void Rtr_Snmp_Server_Host_Name_Set(RtrT_Edm_Snmp_Server_Host *host, const char *text) noexcept {
    rtr_text_replace_present_in(host, &RtrT_Edm_Snmp_Server_Host::host_name, text);
}
void Rtr_Snmp_Server_Host_Community_String_Set(RtrT_Edm_Snmp_Server_Host *host, const char *text) noexcept {
    rtr_text_replace_present_in(host, &RtrT_Edm_Snmp_Server_Host::community_str, text);
}
// The name is the key for view lookups, so after a change the view is found only under the new
// name.
void Rtr_Snmp_Server_View_Name_Set(RtrT_Edm_Snmp_Server_View *view, const char *text) noexcept {
    rtr_text_replace_present_in(view, &RtrT_Edm_Snmp_Server_View::view_name, text);
}
void Rtr_Snmp_Server_View_Subtree_Oid_Set(RtrT_Edm_Snmp_Server_View_Subtree *subtree, const char *text) noexcept {
    rtr_text_replace_present_in(subtree, &RtrT_Edm_Snmp_Server_View_Subtree::oid, text);
}

RtrT_Edm_Snmp_Server_Notification_Type Rtr_Snmp_Server_String_Id_To_Notification_Type(const char *keyword) noexcept {
    return rtr_snmp_keyword_type(keyword);
}
// Names the same seven parents as the cases in rtr_snmp_is_child: Director, Dlsw, Envmon, Isdn,
// Pim, Repeater and Snmp.
int32_t Rtr_Edm_Snmp_Server_Notification_Is_Parent_Type(RtrT_Edm_Snmp_Server_Notification_Type type) noexcept {
    return type == 16 || type == 19 || type == 34 || type == 50 || type == 64 || type == 70 || type == 78;
}
int32_t Rtr_Edm_Snmp_Server_Notification_Is_Child_Type(RtrT_Edm_Snmp_Server_Notification_Type child,
                                                       RtrT_Edm_Snmp_Server_Notification_Type parent) noexcept {
    return rtr_snmp_is_child(child, parent);
}
// Allocates one notification type as a separate block, so it can be stored as a list element such
// as an entry of traps or enabled_traps. Ownership passes to the caller until then.
RtrT_Edm_Snmp_Server_Notification_Type *Rtr_Edm_Snmp_Server_Notification_Type_Create(void) noexcept {
    auto *type =
        static_cast<RtrT_Edm_Snmp_Server_Notification_Type *>(prg_mem_alloc(sizeof(RtrT_Edm_Snmp_Server_Notification_Type)));
    // Starts as 0, "None", so the value is defined even if the caller does not set a type.
    if (type) *type = 0;
    return type;
}
const char *Rtr_Snmp_Server_Notification_Type_Symbol_Get(RtrT_Edm_Snmp_Server_Notification_Type type) noexcept {
    // The limits follow the table's 91 entries: 0 gives "None", 90 gives "All", and -1 or 91 gives
    // null instead of reading outside the array. The text is a constant and must not be freed.
    return type >= 0 && type <= 90 ? rtr_snmp_trap_symbols[type] : nullptr;
}
