/* Builds the records of a Check Point gateway from its management server's exports: the PIX
 * instance a Check Point firewall is imported into, carrying the global properties, the rule
 * bases applied on the gateway, the VPN communities it takes part in and the database's gateway
 * objects with their interfaces; the rules installed on the gateway as the entries of one packet
 * filter per rule base; and the address translation rules as NAT translations. */
#include "common/records/checkpoint_build.h"

#include <string>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/records/plugin_records.h"
#include "common/text/config_text.h"
#include "core/rtr_address.h"
#include "core/rtr_description.h"
#include "core/rtr_record.h"
#include "routing/rtr_packet_filter.h"
#include "run/rtr_description_lists.h"
#include "security/rtr_checkpoint.h"
#include "security/rtr_nat.h"
#include "security/rtr_pix.h"

namespace rtrrec {

using rtrcfg::CheckpointConfig;
using rtrcfg::CpCell;
using rtrcfg::CpInterface;
using rtrcfg::CpNetObject;
using rtrcfg::CpService;
using rtrcfg::DeviceConfig;
using rtrcfg::text::iequals;

namespace {

/* Entries one rule may become (sources x destinations x services); the rest is reported. */
constexpr std::size_t kMaxEntriesPerRule = 256;

template <typename T>
T *append(PrgT_List *&list, T *elem) {
    if (elem == nullptr) return nullptr;
    if (list == nullptr) list = prg_list_create();
    if (list == nullptr) return nullptr;
    prg_list_insert(list, elem, PRGC_LISTPOS_TAIL);
    return elem;
}

/* Appends a new record made by `create`, making the list first so that a record is never made
 * without a list to hold it; NULL when either cannot be made. */
template <typename T>
T *append_new(PrgT_List *&list, T *(*create)() noexcept) {
    return rtr_list_append_new(&list, create);
}

std::string joined(const std::vector<std::string> &names) {
    std::string out;
    for (const std::string &n : names) out.append(out.empty() ? "" : ", ").append(n);
    return out;
}

/* Whether a rule installed on `install` applies to the device's gateway: on any target, on the
 * gateway, or on targets none of which is a gateway of the database (a policy-target group). */
bool installed_here(const CheckpointConfig &cp, const CpCell &install) {
    if (install.any() || cp.gateway.empty()) return true;
    bool other_gateway = false;
    for (const std::string &n : install.names) {
        if (iequals(n, cp.gateway)) return true;
        const CpNetObject *o = cp.object_named(n);
        if (o != nullptr && o->gateway()) other_gateway = true;
    }
    return !other_gateway;
}

/* ---- global properties ----------------------------------------------------------------------- */

bool any_set(const int32_t *v, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k)
        if (v[k] >= 0) return true;
    return false;
}

void set_if(int32_t &field, int32_t value) {
    if (value >= 0) field = value;
}

void text_if(char *&field, const std::string &value) {
    if (!value.empty()) set_text(field, value);
}

RtrT_CheckPoint_Global_Preferences *preferences_build(const CheckpointConfig &cp) {
    RtrT_CheckPoint_Global_Preferences *prefs = Rtr_CheckPoint_Global_Preferences_Create();
    if (prefs == nullptr) return nullptr;
    const rtrcfg::CpGlobalProperties &p = cp.properties;
    if (any_set(p.implied, 9) && (prefs->implied_rules = Rtr_CheckPoint_Implied_Rules_Create()) != nullptr) {
        int32_t *f[] = {&prefs->implied_rules->control_connections,
                        &prefs->implied_rules->remote_access_control,
                        &prefs->implied_rules->gateway_outgoing,
                        &prefs->implied_rules->rip,
                        &prefs->implied_rules->dns_udp,
                        &prefs->implied_rules->dns_tcp,
                        &prefs->implied_rules->icmp_requests,
                        &prefs->implied_rules->cprid_connections,
                        &prefs->implied_rules->dhcp_traffic};
        for (std::size_t k = 0; k < 9; ++k) set_if(*f[k], p.implied[k]);
    }
    if (any_set(p.stateful, 8) && (prefs->stateful_inspection = Rtr_CheckPoint_Stateful_Inspection_Create()) != nullptr) {
        RtrT_CheckPoint_Stateful_Inspection *s = prefs->stateful_inspection;
        int32_t *f[] = {&s->udp_replies, &s->udp_replies_any_port, &s->icmp_replies,     &s->icmp_errors,
                        &s->stateful_ip, &s->out_of_state_tcp,     &s->out_of_state_udp, &s->out_of_state_icmp};
        for (std::size_t k = 0; k < 8; ++k) set_if(*f[k], p.stateful[k]);
    }
    if (any_set(p.nat, 3) && (prefs->nat_preferences = Rtr_CheckPoint_NAT_Preferences_Create()) != nullptr) {
        set_if(prefs->nat_preferences->translate_dest_client_side, p.nat[0]);
        set_if(prefs->nat_preferences->bidirectional_nat, p.nat[1]);
        set_if(prefs->nat_preferences->automatic_arp, p.nat[2]);
    }
    bool log = false;
    for (const std::string &t : p.log) log = log || !t.empty();
    if (log && (prefs->log_preference = Rtr_CheckPoint_Log_Preference_Create()) != nullptr) {
        text_if(prefs->log_preference->implied_rules_log, p.log[0]);
        text_if(prefs->log_preference->ip_options_drop, p.log[1]);
        text_if(prefs->log_preference->admin_notifications, p.log[2]);
        text_if(prefs->log_preference->sla_violation, p.log[3]);
    }
    if (any_set(p.vpn, 2) && (prefs->vpn_preference = Rtr_CheckPoint_VPN_Preference_Create()) != nullptr) {
        set_if(prefs->vpn_preference->enable_backup_gateway, p.vpn[0]);
        set_if(prefs->vpn_preference->mep_load_distribution, p.vpn[1]);
    }
    if ((p.vpn_net_security >= 0 || p.vpn_net_nat >= 0 || !p.vpn_net_track_accepted.empty() ||
         !p.vpn_net_track_dropped.empty()) &&
        (prefs->vpn_net_preference = Rtr_CheckPoint_VPN_Net_Preference_Create()) != nullptr) {
        set_if(prefs->vpn_net_preference->security_policy, p.vpn_net_security);
        set_if(prefs->vpn_net_preference->nat_policy, p.vpn_net_nat);
        text_if(prefs->vpn_net_preference->track_accepted, p.vpn_net_track_accepted);
        text_if(prefs->vpn_net_preference->track_dropped, p.vpn_net_track_dropped);
    }
    /* The products installed on the gateway. */
    const CpNetObject *gw = cp.gateway.empty() ? nullptr : cp.object_named(cp.gateway);
    if (gw != nullptr && any_set(gw->products.data(), gw->products.size()) &&
        (prefs->modules = Rtr_CheckPoint_Modules_Create()) != nullptr) {
        RtrT_CheckPoint_Modules *m = prefs->modules;
        int32_t *f[] = {&m->firewall,
                        &m->vpn1,
                        &m->vpn1_net,
                        &m->secureclient_proxy,
                        &m->secureclient_distribution,
                        &m->secondary_management,
                        &m->log_server,
                        &m->smartview_reporter,
                        &m->smartview_monitor,
                        &m->ua_server,
                        &m->ua_web_access};
        for (std::size_t k = 0; k < gw->products.size() && k < std::size(f); ++k) set_if(*f[k], gw->products[k]);
    }
    return prefs;
}

/* ---- communities and gateway objects ---------------------------------------------------------- */

bool member_of(const rtrcfg::CpCommunity &c, const std::string &gateway) {
    for (const std::vector<std::string> *list : {&c.gateways, &c.satellites})
        for (const std::string &n : *list)
            if (iequals(n, gateway)) return true;
    return false;
}

void communities_build(RtrT_PIX_Instance *pix, const CheckpointConfig &cp) {
    for (const rtrcfg::CpCommunity &c : cp.communities) {
        if (!cp.gateway.empty() && !member_of(c, cp.gateway)) continue;
        RtrT_CheckPoint_SiteToSite_VPN_Community *rec =
            append_new(pix->checkpoint_vpn_communities, Rtr_CheckPoint_SiteToSite_VPN_Community_Create);
        if (rec == nullptr) continue;
        text_if(rec->name, c.name);
        rec->kind = c.star ? RTRC_CP_COMMUNITY_STAR : RTRC_CP_COMMUNITY_MESHED;
        text_if(rec->gateways, joined(c.gateways));
        text_if(rec->satellite_gateways, joined(c.satellites));
        text_if(rec->excluded_services, joined(c.excluded_services));
        set_if(rec->mesh_central, c.mesh_center);
        set_if(rec->accept_all_encrypted, c.accept_all_encrypted);
        set_if(rec->disable_nat, c.disable_nat);
        set_if(rec->shared_secret, c.shared_secret);
        set_if(rec->satellite_routing, c.satellite_routing);
        set_if(rec->ike_encryption, c.ike_encryption);
        set_if(rec->ike_hash, c.ike_hash);
        set_if(rec->ike_rekey_time, c.ike_rekey);
        set_if(rec->ipsec_encryption, c.ipsec_encryption);
        set_if(rec->ipsec_hash, c.ipsec_hash);
        set_if(rec->ipsec_rekey_time, c.ipsec_rekey);
    }
}

RtrT_CheckPoint_Gateway_Object_Interface *interface_build(const CpInterface &ci) {
    RtrT_CheckPoint_Gateway_Object_Interface *rec = Rtr_CheckPoint_Object_Interface_Create();
    if (rec == nullptr) return nullptr;
    text_if(rec->name, ci.name);
    text_if(rec->alias, ci.alias);
    for (const rtrcfg::CpAddress &a : ci.addresses) {
        RtrT_Address *addr = append_new(rec->addresses, Rtr_Address_Create);
        if (addr == nullptr) continue;
        addr->value = a.value;
        addr->mask = a.mask;
    }
    if (ci.inside_networks_given) {
        if (rec->inside_networks == nullptr) rec->inside_networks = prg_list_create();
        for (const std::string &n : ci.inside_networks) push_text(rec->inside_networks, n);
    }
    if (ci.subinterfaces_given) {
        if (rec->subinterfaces == nullptr) rec->subinterfaces = prg_list_create();
        for (const CpInterface &sub : ci.subinterfaces)
            rtr_list_append(&rec->subinterfaces, interface_build(sub), Rtr_CheckPoint_Gateway_Object_Interface_Destroy);
    }
    return rec;
}

void gateways_build(RtrT_PIX_Instance *pix, const CheckpointConfig &cp) {
    for (const CpNetObject &o : cp.network_objects) {
        if (!o.gateway()) continue;
        RtrT_CheckPoint_Gateway_Object *rec = append_new(pix->checkpoint_gateway_objects, Rtr_CheckPoint_Gateway_Object_Create);
        if (rec == nullptr) continue;
        text_if(rec->name, o.name);
        if (!o.interfaces.empty()) {
            rec->interfaces = prg_list_create();
            for (const CpInterface &ci : o.interfaces)
                rtr_list_append(&rec->interfaces, interface_build(ci), Rtr_CheckPoint_Gateway_Object_Interface_Destroy);
        }
        text_if(rec->vpn_domain, o.vpn_domain);
        text_if(rec->backup_gateway, o.backup_gateway);
    }
}

/* A service a service group row holds: TCP or UDP destination ports (a port or range read, or
 * every port), from any source port, not either way. */
bool group_row(const CpService *s) {
    return s != nullptr && (s->type == "tcp" || s->type == "udp") && s->unheld.empty() && s->src_port.empty() &&
           !s->either_port && (s->port.empty() || !s->ports.empty());
}

/* A group row's port text: "80", "1024-65535", "gt 1023" for ">1023", "lt 1024" for "<1024";
 * every port for a service without one. */
std::string group_port(const CpService &s) {
    if (s.port.empty()) return rtrcfg::kEveryPort;
    if (s.port[0] == '>' || s.port[0] == '<') return (s.port[0] == '>' ? "gt " : "lt ") + s.port.substr(1);
    return s.port;
}

/* The database's groups as the firewall's object groups: a network group with the addresses of
 * its host and network members and its other members as sub-groups (a group with exclusion:
 * its base included, its exception excluded); a service group with the ports of its TCP and UDP
 * members and its other members as sub-groups. */
void object_groups_build(RtrT_PIX_Instance *pix, const CheckpointConfig &cp) {
    auto members = [&cp](const std::vector<std::string> &names, PrgT_List *&addresses, PrgT_List *&groups) {
        for (const std::string &m : names) {
            const CpNetObject *member = cp.object_named(m);
            if (member != nullptr && member->has_address && (member->type == "host" || member->type == "network")) {
                RtrT_Address *addr = append_new(addresses, Rtr_Address_Create);
                if (addr == nullptr) continue;
                addr->value = member->address.value;
                addr->mask = member->address.mask;
            } else {
                push_text(groups, m);
            }
        }
    };
    for (const CpNetObject &o : cp.network_objects) {
        if (o.type != "group" && o.type != "group_with_exclusion") continue;
        RtrT_PIX_Network_Object_Group *rec = append_new(pix->network_object_groups, Rtr_PIX_Network_Object_Group_Create);
        if (rec == nullptr) continue;
        rec->name = dup(o.name);
        members(o.members, rec->addresses, rec->sub_groups);
        members(o.excluded, rec->excluded_addresses, rec->excluded_sub_groups);
    }
    for (const CpService &s : cp.services) {
        if (s.type != "group") continue;
        RtrT_PIX_Service_Object_Group *rec = append_new(pix->service_object_groups, Rtr_PIX_Service_Object_Group_Create);
        if (rec == nullptr) continue;
        rec->name = dup(s.name);
        bool tcp = false, udp = false;
        for (const std::string &m : s.members) {
            const CpService *member = cp.service_named(m);
            if (member != nullptr && member->type == "group") {
                push_text(rec->sub_groups, m);
                continue;
            }
            if (!group_row(member)) continue; /* a rule naming the group is left out, and says why */
            RtrT_PIX_Service_Object_Group_Port_Values *port =
                append_new(rec->ports, Rtr_PIX_Service_Object_Group_Port_Values_Create);
            if (port == nullptr) continue;
            port->port = dup(group_port(*member));
            port->type = member->type == "tcp" ? 0 : 1;
            (member->type == "tcp" ? tcp : udp) = true;
        }
        rec->service_type = tcp && !udp ? 0 : udp && !tcp ? 1 : 2;
    }
}

/* ---- rules ----------------------------------------------------------------------------------- */

/* A cell's object as the entry's address: an address for a host or network object, else the
 * object's name as a network object group. */
void address_set(const CheckpointConfig &cp, const std::string &name, RtrT_Packet_Filter_Entry *e, bool source) {
    const CpNetObject *o = name.empty() ? nullptr : cp.object_named(name);
    if (name.empty()) return;
    if (o != nullptr && o->has_address && (o->type == "host" || o->type == "network")) {
        const RtrT_Address a{o->address.value, o->address.mask};
        if (source) Rtr_Packet_Filter_Entry_Source_IP_Address_Set(e, a);
        else Rtr_Packet_Filter_Entry_Destination_IP_Address_Set(e, a);
        return;
    }
    set_text(source ? e->src_network_object_group : e->dst_network_object_group, name);
}

/* The comparison operator of a service's port test. */
int32_t port_operator(rtrcfg::CpService::PortTest::Op op) {
    using Op = rtrcfg::CpService::PortTest::Op;
    return op == Op::gt ? RTRC_PORT_OP_GT : op == Op::lt ? RTRC_PORT_OP_LT : RTRC_PORT_OP_EQ;
}

int32_t service_protocol(const CpService &s) {
    if (s.type == "tcp") return 6;
    if (s.type == "udp") return 17;
    if (s.type == "icmp") return 1;
    if (s.type == "other" && s.protocol >= 0) return s.protocol;
    return -1;
}

/* Why an entry cannot hold service `s` (named `name`, a member of group `group` when that is not
 * empty) in its own columns, as the words of a report ("echo: icmp_type 8"); empty when it can:
 * TCP or UDP with its destination and source ports (either way), ICMP, an IP protocol. */
std::string service_unheld(const CpService &s, const std::string &name, const std::string &group) {
    const std::string who = name + (group.empty() ? std::string() : " in group " + group) + ": ";
    if (!s.unheld.empty()) return who + s.unheld;
    if (!s.port.empty() && s.ports.empty()) return who + ":port " + s.port + " is no port or range";
    if (!s.src_port.empty() && s.src_ports.empty()) return who + ":src_port " + s.src_port + " is no port or range";
    if (s.either_port && !s.src_port.empty()) return who + ":src_port with :either_port";
    return {};
}

/* A group a service group row holds whole: each member, through its sub-groups, defined and TCP
 * or UDP destination ports. */
bool group_rows(const CheckpointConfig &cp, const CpService &g, int depth = 0) {
    for (const std::string &m : g.members) {
        const CpService *s = cp.service_named(m);
        if (s != nullptr && s->type == "group" ? depth > 8 || !group_rows(cp, *s, depth + 1) : !group_row(s)) return false;
    }
    return true;
}

/* What a rule's entries hold of its service cell: a service, or a group a service group row
 * holds whole, by name (an entry each); of another group each member, through its sub-groups,
 * in its own columns. A service no entry holds (an ICMP type, another kind of service) is kept
 * apart with the words of its report; a name the database does not define leaves the rule out. */
struct RuleServices {
    std::vector<std::string> held;
    std::vector<std::pair<const CpService *, std::string>> unheld;
    std::string undefined; /* the report when a name is not defined */

    void add(const CheckpointConfig &cp, const std::string &name, const std::string &group = {}, int depth = 0) {
        const CpService *s = cp.service_named(name);
        const std::string in = group.empty() ? std::string() : " in group " + group;
        if (s == nullptr || depth > 8) {
            if (undefined.empty())
                undefined = s == nullptr
                                ? "left out: service " + name + in + " is not defined in the object database"
                                : std::string(rtrcfg::kConditionLeftOut) + " (" + name + in + ": groups nested too deep)";
            return;
        }
        if (s->type == "group" && group_rows(cp, *s)) held.push_back(name);
        else if (s->type == "group")
            for (const std::string &m : s->members) add(cp, m, name, depth + 1);
        else if (std::string why = service_unheld(*s, name, group); !why.empty()) unheld.emplace_back(s, std::move(why));
        else held.push_back(name);
    }
};

/* Whether a later rule of the rule base of rule `index` drops every packet of IP protocol
 * `protocol` (-1: of any) that rule takes, before a rule that might accept one: a drop of the same
 * (or any) sources and destinations, through any community, of any service or a service of that
 * protocol on every port. The end of a rule base does not count (the gateway's implied rules
 * may accept there), nor a rule past the 1024th after it. */
bool later_rules_drop(const CheckpointConfig &cp, std::size_t index, int32_t protocol) {
    const rtrcfg::CpRule &rule = cp.rules[index];
    const auto same_or_any = [](const CpCell &later, const CpCell &own) { return later.any() || later.names == own.names; };
    std::size_t seen = 0;
    for (std::size_t j = index + 1; j < cp.rules.size(); ++j) {
        const rtrcfg::CpRule &r = cp.rules[j];
        if (r.rule_base != rule.rule_base || !installed_here(cp, r.install)) continue;
        if (++seen > 1024) return false;
        RuleServices svcs;
        for (const std::string &name : r.services.names) svcs.add(cp, name);
        bool may = r.services.any() || !svcs.undefined.empty(), every_port = r.services.any();
        for (const auto &[svc, why] : svcs.unheld)
            may = may || protocol < 0 || service_protocol(*svc) < 0 || service_protocol(*svc) == protocol;
        for (const std::string &name : svcs.held) {
            const CpService *s = cp.service_named(name);
            const int32_t p = s == nullptr || s->type == "group" ? -1 : service_protocol(*s);
            may = may || protocol < 0 || p < 0 || p == protocol;
            every_port = every_port || (s != nullptr && p == protocol && s->type != "group" && s->ports.empty() &&
                                        s->src_ports.empty() && s->port.empty() && s->src_port.empty());
        }
        if (!may) continue;
        return r.action == 1 && every_port && svcs.unheld.empty() && svcs.undefined.empty() && r.through.any() &&
               same_or_any(r.source, rule.source) && same_or_any(r.destination, rule.destination);
    }
    return false;
}

/* Port comparisons into an entry: `insert` the entry's list to take them. */
void port_tests_set(const std::vector<rtrcfg::CpService::PortTest> &tests, RtrT_Packet_Filter_Entry *e,
                    void (*insert)(RtrT_Packet_Filter_Entry *, RtrT_Port_Comparison *)) {
    for (const rtrcfg::CpService::PortTest &test : tests) {
        RtrT_Port_Comparison *cmp = Rtr_Port_Comparison_Create();
        if (cmp == nullptr) continue;
        Rtr_Port_Comparison_Operator_Set(cmp, port_operator(test.op));
        Rtr_Port_Comparison_Number_Set(cmp, test.value);
        insert(e, cmp);
    }
}

/* The service of an entry (one RuleServices holds); true when the entry is an either-port one. */
bool service_set(const CheckpointConfig &cp, const std::string &name, RtrT_Packet_Filter_Entry *e) {
    if (name.empty()) {
        Rtr_Packet_Filter_Entry_Protocol_Set(e, -1);
        return false;
    }
    const CpService *s = cp.service_named(name);
    if (s == nullptr || s->type == "group") {
        set_text(e->dst_port_service_object_group, name);
        return false;
    }
    Rtr_Packet_Filter_Entry_Protocol_Set(e, service_protocol(*s));
    port_tests_set(s->src_ports, e, Rtr_Packet_Filter_Entry_Source_Port_Comparison_Insert);
    port_tests_set(s->ports, e,
                   s->either_port ? Rtr_Packet_Filter_Entry_Either_Port_Comparison_Insert
                                  : Rtr_Packet_Filter_Entry_Destination_Port_Comparison_Insert);
    if (s->either_port && !s->ports.empty()) {
        e->either_port = 1;
        return true;
    }
    return false;
}

/* The first object of a rule's source or destination cell the database does not define; null
 * when it defines them all. */
const std::string *cell_undefined(const CheckpointConfig &cp, const CpCell &cell) {
    for (const std::string &name : cell.names)
        if (cp.object_named(name) == nullptr) return &name;
    return nullptr;
}

/* Why rule `index` is left out: an object or service its cells name that the database does
 * not define (the gateway's rule base holds no such rule), a service cell of which no service
 * an entry holds, or a drop of more entries than a rule may become (`combinations`), which
 * written in part would let the rest through. Empty when its entries hold the rest: a service
 * no entry holds (an ICMP type) is left out of them, reported by the caller. */
std::string rule_unheld(const CheckpointConfig &cp, std::size_t index, const RuleServices &svcs, std::size_t combinations) {
    const rtrcfg::CpRule &r = cp.rules[index];
    for (const auto &[cell, which] : {std::pair{&r.source, ":src"}, std::pair{&r.destination, ":dst"}})
        if (const std::string *name = cell_undefined(cp, *cell))
            return "left out: network object " + *name + " of its " + which + " cell is not defined in the object database";
    if (!svcs.undefined.empty()) return svcs.undefined;
    if (r.action == 1 && combinations > kMaxEntriesPerRule)
        return "left out: more than 256 source, destination and service combinations, which in part would drop less";
    if (svcs.held.empty() && !svcs.unheld.empty())
        return std::string(rtrcfg::kConditionLeftOut) + " (" + svcs.unheld.front().second + ")";
    return {};
}

std::vector<std::string> cell_or_any(const CpCell &c) { return c.any() ? std::vector<std::string>{std::string()} : c.names; }

/* What the build reports of a rule, posted with the file the rule is written in (the database,
 * or the rule-base file read with it), whose lines it marks. */
class RuleIssues {
public:
    explicit RuleIssues(const CheckpointConfig &cp) : cp_(cp), companions_(cp.companion_files.size()) {}
    void add(int32_t file, const std::string &where, const std::string &reason, int32_t line) {
        if (file < 0 || static_cast<std::size_t>(file) >= companions_.size() ||
            static_cast<std::size_t>(file) >= cp_.companion_ledgers.size()) {
            rtrcfg::text::add_issue(own_.add_to(), where, reason, line);
            return;
        }
        const rtrcfg::ledger::Scope scope(cp_.companion_ledgers[static_cast<std::size_t>(file)]);
        rtrcfg::text::add_issue(companions_[static_cast<std::size_t>(file)].add_to(), where, reason, line);
    }
    void post(const char *file_name) const {
        own_.post(file_name);
        for (std::size_t k = 0; k < companions_.size(); ++k) companions_[k].post(cp_.companion_files[k].c_str());
    }

private:
    const CheckpointConfig &cp_;
    IssueList own_;
    std::vector<IssueList> companions_;
};

void rules_build(RtrT_Router_Desc *desc, const CheckpointConfig &cp, std::vector<std::string> &applied, RuleIssues &issues) {
    for (const rtrcfg::CpRule &r : cp.rules) {
        if (!installed_here(cp, r.install)) continue;
        RtrT_Packet_Filter *filter = Rtr_Description_Packet_Filter_By_Label_Get(desc, r.rule_base.c_str(), nullptr);
        if (filter == nullptr) continue;
        bool listed = false;
        for (const std::string &a : applied) listed = listed || a == r.rule_base;
        if (!listed) applied.push_back(r.rule_base);
        const std::vector<std::string> sources = cell_or_any(r.source), destinations = cell_or_any(r.destination);
        const std::string where = "rule " + std::to_string(r.number) + " of " + r.rule_base;
        RuleServices svcs;
        if (r.services.any()) svcs.held.emplace_back();
        for (const std::string &svc : r.services.names) svcs.add(cp, svc);
        const std::size_t combinations = sources.size() * destinations.size() * svcs.held.size();
        if (const std::string unheld = rule_unheld(cp, static_cast<std::size_t>(&r - cp.rules.data()), svcs, combinations);
            !unheld.empty()) {
            /* written without it, the rule would match more than the gateway's */
            issues.add(r.file, where, unheld, r.line);
            if (r.action == 1) issues.add(r.file, where, rtrcfg::kDenyLeftOut, r.line);
            continue;
        }
        for (const auto &[svc, why] : svcs.unheld)
            issues.add(r.file, where,
                       "not read: " + why + " " +
                           (r.action != 1 ? rtrcfg::kMemberNarrowerPermit
                            : later_rules_drop(cp, static_cast<std::size_t>(&r - cp.rules.data()), service_protocol(*svc))
                                ? rtrcfg::kMemberDeniedLater
                                : rtrcfg::kMemberDeniedNowMeets),
                       r.line);
        const std::vector<std::string> &services = svcs.held;
        std::size_t made = 0;
        bool cut = false;
        for (const std::string &src : sources)
            for (const std::string &dst : destinations)
                for (const std::string &svc : services) {
                    if (made == kMaxEntriesPerRule) {
                        cut = true;
                        continue;
                    }
                    RtrT_Packet_Filter_Entry *e = Rtr_Packet_Filter_Entry_Create();
                    if (e == nullptr) continue;
                    ++made;
                    Rtr_Packet_Filter_Entry_Action_Set(e, r.action);
                    Rtr_Packet_Filter_Entry_Source_IP_Address_Set(e, RtrT_Address{0, 0});
                    Rtr_Packet_Filter_Entry_Destination_IP_Address_Set(e, RtrT_Address{0, 0});
                    address_set(cp, src, e, true);
                    address_set(cp, dst, e, false);
                    if (service_set(cp, svc, e)) filter->either_port_entries += 1;
                    if (r.track > 0) Rtr_Packet_Filter_Entry_Log_Set(e, r.track);
                    for (const std::string &c : r.through.names) push_text(e->vpn_community_lptr, c);
                    if (!r.tunnel.empty()) set_text(e->tunnel_name, r.tunnel);
                    Rtr_Packet_Filter_Insert(filter, e);
                }
        if (cut)
            issues.add(r.file, where, "more than 256 source, destination and service combinations; the first 256 are read",
                       r.line);
    }
}

/* ---- address translation --------------------------------------------------------------------- */

RtrT_Address *address_of(const rtrcfg::CpAddress &a) {
    RtrT_Address *out = Rtr_Address_Create();
    if (out != nullptr) {
        out->value = a.value;
        out->mask = a.mask;
    }
    return out;
}

/* The first object of a cell; the others are reported. */
std::string first_of(const CpCell &c, bool &more) {
    if (c.names.size() > 1) more = true;
    return c.names.empty() ? std::string() : c.names[0];
}

RtrT_NAT_Orig_Pkt_Src *orig_side(const CheckpointConfig &cp, const std::string &name) {
    if (name.empty()) return nullptr;
    RtrT_NAT_Orig_Pkt_Src *side = Rtr_NAT_Orig_Pkt_Src_Create();
    if (side == nullptr) return nullptr;
    const CpNetObject *o = cp.object_named(name);
    if (o != nullptr && o->has_address && (o->type == "host" || o->type == "network")) side->address = address_of(o->address);
    else side->network_object_group = dup(name);
    return side;
}

RtrT_NAT_Xlated_Pkt_Src *xlated_side(const CheckpointConfig &cp, const std::string &name) {
    if (name.empty()) return nullptr;
    RtrT_NAT_Xlated_Pkt_Src *side = Rtr_NAT_Xlated_Pkt_Src_Create();
    if (side == nullptr) return nullptr;
    const CpNetObject *o = cp.object_named(name);
    if (o != nullptr && iequals(o->name, cp.gateway)) side->interface = 1; /* hidden behind the gateway */
    else if (o != nullptr && o->has_address && o->type == "host") side->address = address_of(o->address);
    else side->network_object_group = dup(name);
    return side;
}

RtrT_NAT_Pkt_Port *port_of(const CheckpointConfig &cp, const std::string &name) {
    if (name.empty()) return nullptr;
    RtrT_NAT_Pkt_Port *port = Rtr_NAT_Pkt_Port_Create();
    if (port == nullptr) return nullptr;
    const CpService *s = cp.service_named(name);
    if (s != nullptr && s->type != "group" && !s->port.empty()) port->port = dup(s->port);
    else port->service_object_group = dup(name);
    return port;
}

void nat_build(RtrT_Router_Desc *desc, const CheckpointConfig &cp, std::vector<std::string> &applied, RuleIssues &issues) {
    for (const rtrcfg::CpNatRule &r : cp.nat_rules) {
        if (!installed_here(cp, r.install)) continue;
        if (desc->nat_ptr == nullptr) desc->nat_ptr = Rtr_NAT_Instance_Create();
        if (desc->nat_ptr == nullptr) return;
        bool listed = false;
        for (const std::string &a : applied) listed = listed || a == r.rule_base;
        if (!listed) applied.push_back(r.rule_base);
        RtrT_NAT_Xlate *x = append_new(desc->nat_ptr->xlate_list, Rtr_NAT_Xlate_Create);
        if (x == nullptr) continue;
        x->xlate_id = dup(r.rule_base + "-" + std::to_string(r.number));
        const bool hide = r.source_method == 1 || r.destination_method == 1;
        const bool fixed = r.source_method == 0 || r.destination_method == 0;
        x->mode = hide ? 2 : fixed ? 0 : 1;
        if (!r.xlated_destination.any()) x->direction = 0; /* a destination is translated on the way in */
        bool more = false;
        x->orig_pkt = Rtr_NAT_Orig_Pkt_Create();
        if (x->orig_pkt != nullptr) {
            x->orig_pkt->src = orig_side(cp, first_of(r.orig_source, more));
            x->orig_pkt->dest = orig_side(cp, first_of(r.orig_destination, more));
            const std::string svc = first_of(r.orig_service, more);
            if (const CpService *s = svc.empty() ? nullptr : cp.service_named(svc)) {
                const int32_t p = service_protocol(*s);
                if (p == 6 || p == 17) x->orig_pkt->protocol = p;
            }
            x->orig_pkt->port = port_of(cp, svc);
        }
        x->xlated_pkt = Rtr_NAT_Xlated_Pkt_Create();
        if (x->xlated_pkt != nullptr) {
            x->xlated_pkt->src = xlated_side(cp, first_of(r.xlated_source, more));
            x->xlated_pkt->dest = xlated_side(cp, first_of(r.xlated_destination, more));
            x->xlated_pkt->port = port_of(cp, first_of(r.xlated_service, more));
        }
        if (more)
            issues.add(r.file, "translation rule " + std::to_string(r.number) + " of " + r.rule_base,
                       "a cell of several objects; only its first object is read", r.line);
    }
}

} // namespace

void checkpoint_apply(RtrT_Router_Desc *desc, const DeviceConfig &config, const char *file_name) noexcept {
    if (desc == nullptr || config.syntax != rtrcfg::Syntax::checkpoint) return;
    RuleIssues issues(config.checkpoint);
    try {
        const CheckpointConfig &cp = config.checkpoint;
        if (desc->pix_ptr == nullptr) desc->pix_ptr = Rtr_PIX_Instance_Create();
        RtrT_PIX_Instance *pix = desc->pix_ptr;
        if (pix == nullptr) return;
        /* Always present on a Check Point gateway, so that its translations are listed as applied;
         * only the sections the database gives are written. */
        if (pix->checkpoint_global_preferences == nullptr) pix->checkpoint_global_preferences = preferences_build(cp);
        std::vector<std::string> applied;
        rules_build(desc, cp, applied, issues);
        nat_build(desc, cp, applied, issues);
        for (const std::string &name : applied) {
            RtrT_CheckPoint_Packet_Filter *f = append_new(pix->checkpoint_packet_filters, Rtr_CheckPoint_Packet_Filter_Create);
            if (f == nullptr) continue;
            f->name = dup(name);
            for (const rtrcfg::CpRuleBase &b : cp.rule_bases)
                if (b.name == name && b.apply >= 0) f->apply = b.apply;
        }
        communities_build(pix, cp);
        gateways_build(pix, cp);
        object_groups_build(pix, cp);
    } catch (...) {
        /* out of memory in a std container: what is built so far stays */
    }
    issues.post(file_name);
}

} // namespace rtrrec
