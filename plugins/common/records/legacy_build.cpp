/* Filling a router description's legacy-protocol records from the legacy part of a parsed IOS
 * configuration (legacy_ir.h): the IPX instance with its static routes, access lists, RIP and
 * EIGRP processes and interface settings; transparent bridging; source-route bridging with its
 * ring groups, interfaces, MAC access lists and translational bridges; the RSRB and DLSw+ groups.
 * Only exported Rtr_* functions and the members the plugin contract lets a plugin write. */
#include "common/records/legacy_build.h"

#include <cstring>
#include <set>
#include <unordered_map>

#include "core/rtr_description_intf.h"
#include "core/rtr_description_protocols.h"
#include "core/rtr_interface.h"
#include "legacy/rtr_ipx.h"
#include "legacy/rtr_legacy_bridging.h"
#include "legacy/rtr_legacy_codes.h"
#include "prg.h"
#include "run/rtr_description_lists.h"

namespace rtrrec {

using rtrcfg::IntfKind;
using rtrcfg::LegacyConfig;
using rtrcfg::LegacyIntf;

namespace {

// An empty string becomes a null pointer, so a field the configuration did not give stays null in
// the record instead of pointing at "". It serves the members that are assigned directly, with no
// setter in between; a non-empty string goes in as a copy, so the record does not point into the
// parsed configuration.
char *copy(const std::string &s) { return s.empty() ? nullptr : prg_string_copy(s.c_str()); }

/* IPX network numbers compare as hexadecimal numbers ("00AA" is "aa"). */
bool same_ipx_network(const std::string &a, const std::string &b) {
    // Reduces a network to a comparable form: leading zeros go, letters become lower case and
    // everything from the first dot on is cut. "00AA.0000.0c12.3456" gives "aa".
    auto strip = [](const std::string &s) {
        std::string out;
        // The test on i + 1 leaves the last character alone even when it is a zero, so "0000"
        // becomes "0" and not an empty string.
        std::size_t i = 0;
        while (i + 1 < s.size() && s[i] == '0') ++i;
        // The cast to unsigned char is needed because std::tolower is undefined for a negative
        // char other than EOF.
        for (; i < s.size() && s[i] != '.'; ++i) out += static_cast<char>(std::tolower(static_cast<unsigned char>(s[i])));
        return out;
    };
    return strip(a) == strip(b);
}

/* The encapsulation an interface uses when "ipx network" names none. */
int32_t default_encapsulation(rtrcfg::Media media) {
    // ipx_interface asks for this once per interface and uses it for each network whose own
    // encapsulation is unset. A medium without a case here yields RTR_IPX_ENCAP_UNSET, so such a
    // network is still written, with its encapsulation unset.
    switch (media) {
    case rtrcfg::Media::ethernet:
        return RTR_IPX_ENCAP_NOVELL_ETHER;
    case rtrcfg::Media::serial:
        return RTR_IPX_ENCAP_HDLC;
    case rtrcfg::Media::token_ring:
        return RTR_IPX_ENCAP_SAP;
    case rtrcfg::Media::fddi:
        return RTR_IPX_ENCAP_SNAP;
    default:
        return RTR_IPX_ENCAP_UNSET;
    }
}

using Filters = std::vector<std::pair<const rtrcfg::IpxProcess *, const rtrcfg::IpxProcess::InterfaceFilter *>>;

// Builds the records of one router in a single pass. Each protocol section first checks whether
// the configuration uses it and returns before asking the description for an instance or creating
// a group, so an unused protocol leaves nothing behind. Most methods read the parsed settings from
// lc_ and pair an interface's settings with its record through the index in LegacyIntf::intf. The
// one member filled during the build is filters_by_interface_, written by ipx() and read by
// ipx_interface().
class LegacyBuilder {
public:
    // The configuration and the record vector are kept by reference, so both must outlive the
    // builder. Position i in records must belong to the interface at position i in
    // config.interfaces, as record() and parsed() are called with the same index.
    LegacyBuilder(RtrT_Router_Desc *desc, const rtrcfg::DeviceConfig &config, const std::vector<RtrT_Interface *> &records)
        : desc_(desc), config_(config), lc_(config.legacy), records_(records) {}

    // The description gets its RSRB and DLSw+ groups when they are complete, while IPX and the two
    // bridging sections fill an instance that they fetch from the description first. If one
    // section throws, the later ones do not run.
    void build() {
        ipx();
        bridging();
        source_route_bridging();
        rsrb();
        dlsw();
    }

private:
    // Gives null for an index past the end, and the vector may itself hold null entries, so
    // callers test the result before using it.
    RtrT_Interface *record(std::size_t index) const { return index < records_.size() ? records_[index] : nullptr; }
    // The parsed interface for the same index as record(), or null past the end. It supplies what
    // the record is not asked for here: the kind, the medium and the configured name.
    const rtrcfg::Interface *parsed(std::size_t index) const {
        return index < config_.interfaces.size() ? &config_.interfaces[index] : nullptr;
    }

    // ---- IPX ----------------------------------------------------------------------------------

    bool ipx_interface_used(const LegacyIntf &li) const {
        // "Not given" has a different mark from field to field: an empty string or list, a
        // negative number for delay, 0 for link_delay. A new per-interface setting has to be added
        // here or in rip_used or sap_used, or an interface that has just that setting is passed
        // over by ipx().
        return !li.networks.empty() || !li.helper_address.empty() || !li.access_in.empty() || !li.access_out.empty() ||
               !li.router_filter.empty() || !li.router_sap_filter.empty() || li.type20 || li.delay >= 0 || li.link_delay != 0 ||
               !li.eigrp.empty() || rip_used(li) || sap_used(li);
    }
    // For the interval, -99 means not given, so any other value, negative ones included, counts as
    // a setting. The other numbers count from 0 upwards.
    static bool rip_used(const LegacyIntf &li) {
        return !li.network_in.empty() || !li.network_out.empty() || li.rip_interval != -99 || li.rip_max_packetsize >= 0 ||
               li.rip_response_delay >= 0 || li.rip_multiplier >= 0 || !li.advertise_default_only.empty();
    }
    // Decides whether ipx_interface asks for the interface's SAP settings at all. The multiplier
    // counts from 1 here, unlike the RIP one, and ipx_interface_sap writes it under the same
    // condition; the two tests must stay in step.
    static bool sap_used(const LegacyIntf &li) {
        return !li.sap_in.empty() || !li.sap_out.empty() || !li.ggs_filter.empty() || !li.gns_filter.empty() ||
               li.gns_reply_disable || li.gns_response_delay >= 0 || li.sap_multiplier > 0 || li.sap_interval != -99 ||
               li.sap_split_horizon;
    }

    bool sap_process_used() const {
        if (!lc_.sap_routes.empty()) return true;
        // A timer of 0 is a configured value; a negative one was not given. One configured timer
        // is enough to need the SAP process.
        for (int32_t t : lc_.sap_timer)
            if (t >= 0) return true;
        return false;
    }

    /* The SAP process: static SAP routes and the process-wide timers. */
    void ipx_sap(RtrT_IPX *ipx) const {
        if (!sap_process_used()) return;
        RtrT_IPX_SAP *sap = Rtr_IPX_SAP_Instance_Get(ipx);
        if (sap == nullptr) return;
        // The position in sap_timer decides the meaning: 0 output delay, 1 triggered delay, 2
        // triggered holddown, 3 GNS response delay. A negative entry is skipped, so the instance
        // keeps what it has for that timer.
        if (lc_.sap_timer[0] >= 0) Rtr_IPX_SAP_Default_Output_Delay_Set(sap, lc_.sap_timer[0]);
        if (lc_.sap_timer[1] >= 0) Rtr_IPX_SAP_Default_Triggered_Delay_Set(sap, lc_.sap_timer[1]);
        if (lc_.sap_timer[2] >= 0) Rtr_IPX_SAP_Default_Triggered_Holddown_Set(sap, lc_.sap_timer[2]);
        if (lc_.sap_timer[3] >= 0) Rtr_IPX_SAP_GNS_Response_Delay_Set(sap, lc_.sap_timer[3]);
        for (const rtrcfg::IpxSapRoute &r : lc_.sap_routes) {
            RtrT_IPX_SAP_Static_Route *route = Rtr_IPX_SAP_Static_Route_Create();
            if (route == nullptr) continue;
            Rtr_IPX_SAP_Static_Route_Service_Type_Set(route, r.service_type.c_str());
            Rtr_IPX_SAP_Static_Route_Name_Set(route, r.server_name.c_str());
            Rtr_IPX_SAP_Static_Route_Address_Set(route, r.address.c_str());
            Rtr_IPX_SAP_Static_Route_Socket_Set(route, r.socket.c_str());
            // A hop count of 0 is written; a negative one means the statement gave none.
            if (r.hops >= 0) Rtr_IPX_SAP_Static_Route_Hop_Count_Set(route, r.hops);
            Rtr_IPX_SAP_Static_Route_Append(sap, route);
        }
    }

    void ipx() {
        // IPX can be in use without "ipx routing": an access list, a routing process, SAP settings
        // or one interface with IPX settings is enough.
        bool any = lc_.ipx_routing || !lc_.ipx_acl.empty() || !lc_.ipx_processes.empty() || sap_process_used();
        for (const LegacyIntf &li : lc_.intfs) any = any || ipx_interface_used(li);
        if (!any) return;
        RtrT_IPX *ipx = Rtr_Description_IPX_Instance_Get(desc_);
        if (ipx == nullptr) return;
        // The status carries the difference between IPX being switched on and merely having
        // settings: a configuration that has an IPX access list but no "ipx routing" gets an
        // instance with status 0.
        Rtr_IPX_Status_Set(ipx, lc_.ipx_routing ? 1 : 0);
        if (!lc_.ipx_node.empty()) Rtr_IPX_Router_Id_From_String_Set(ipx, lc_.ipx_node.c_str());
        // Written just for the "no" form; otherwise the instance keeps the value it was created
        // with.
        if (lc_.ipx_no_default_route) Rtr_IPX_Default_Route_Set(ipx, 0);
        if (lc_.ipx_maximum_hops > 0) Rtr_IPX_Maximum_Hops_Set(ipx, lc_.ipx_maximum_hops);
        if (lc_.ipx_type20_helpered) Rtr_IPX_Type20_Broadcast_Helped_Set(ipx, 1);
        for (const rtrcfg::IpxStaticRoute &r : lc_.ipx_routes) {
            // Each static route is filled completely before it is appended. The mask, ticks, hops
            // and floating flag are written when given, while network and next hop are written
            // without a test.
            RtrT_IPX_Static_Route *route = Rtr_IPX_Static_Route_Create();
            if (route == nullptr) continue;
            Rtr_IPX_Static_Route_Network_From_String_Set(route, r.network.c_str());
            if (!r.mask.empty()) Rtr_IPX_Static_Route_Mask_From_String_Set(route, r.mask.c_str());
            Rtr_IPX_Static_Route_Next_Hop_From_String_Set(route, r.next_hop.c_str());
            if (r.ticks >= 0) Rtr_IPX_Static_Route_Tick_Delay_Set(route, r.ticks);
            if (r.hops >= 0) Rtr_IPX_Static_Route_Hop_Count_Set(route, r.hops);
            if (r.floating) Rtr_IPX_Static_Route_Floating_Set(route, 1);
            Rtr_IPX_Static_Route_Append(ipx, route);
        }
        ipx_acls();
        ipx_processes(ipx);
        ipx_sap(ipx);
        // This map must be complete before the interface loop below, because ipx_interface looks
        // its interface up by name. Two processes that filter the same interface give two pairs
        // under one key, in configuration order. The stored pointers lead into the configuration,
        // which stays unchanged during the build.
        for (const rtrcfg::IpxProcess &p : lc_.ipx_processes)
            for (const rtrcfg::IpxProcess::InterfaceFilter &f : p.interface_filters)
                filters_by_interface_[f.interface].push_back({&p, &f});
        for (const LegacyIntf &li : lc_.intfs)
            if (ipx_interface_used(li)) ipx_interface(ipx, li);
    }

    // Entries come as one flat sequence, and each finds its list by label, so entries with the
    // same label gather in one list in configuration order. Kind 0 is a standard list, 1 an
    // extended one, and anything else is handled as a SAP list.
    void ipx_acls() {
        for (const rtrcfg::IpxAclEntry &e : lc_.ipx_acl) {
            const char *label = e.label.c_str();
            if (e.kind == 0) {
                RtrT_IPX_ACL *acl = Rtr_Description_IPX_ACL_By_Label_Get(desc_, label);
                // Done before the test on the action, so that a list named by an entry with action
                // 0 is still marked as defined although no entry is added to it.
                Rtr_IPX_ACL_Define(acl);
                // Action 0 means that the entry just names its list: the list has been looked up,
                // and there is nothing to insert.
                if (e.action == 0 || acl == nullptr) continue;
                RtrT_IPX_ACL_Entry *x = Rtr_IPX_ACL_Entry_Create();
                if (x == nullptr) continue;
                Rtr_IPX_ACL_Entry_Action_Set(x, e.action);
                // Networks and masks that the entry leaves out stay null through copy(), which
                // keeps "not given" apart from a real value.
                x->src_network = copy(e.src);
                x->src_mask = copy(e.src_mask);
                x->dst_network = copy(e.dst);
                x->dst_mask = copy(e.dst_mask);
                Rtr_IPX_ACL_Insert(acl, x);
            } else if (e.kind == 1) {
                RtrT_IPX_ACL_Extended *acl = Rtr_Description_IPX_ACL_Extended_By_Label_Get(desc_, label);
                // As for standard lists, the lookup by label has already happened when an entry
                // with action 0 is skipped.
                if (e.action == 0 || acl == nullptr) continue;
                RtrT_IPX_ACL_Extended_Entry *x = Rtr_IPX_ACL_Extended_Entry_Create();
                if (x == nullptr) continue;
                Rtr_IPX_ACL_Extended_Entry_Action_Set(x, e.action);
                x->protocol = e.protocol;
                x->src_network = copy(e.src);
                x->src_mask = copy(e.src_mask);
                x->src_socket = copy(e.src_socket);
                x->dst_network = copy(e.dst);
                x->dst_mask = copy(e.dst_mask);
                x->dst_socket = copy(e.dst_socket);
                x->log = e.log ? 1 : 0;
                Rtr_IPX_ACL_Extended_Insert(acl, x);
            } else {
                // A SAP entry matches on one network and mask, taken from the entry's source
                // fields, plus the service type and server name; the destination fields are not
                // used.
                RtrT_IPX_ACL_SAP *acl = Rtr_Description_IPX_ACL_SAP_By_Label_Get(desc_, label);
                if (e.action == 0 || acl == nullptr) continue;
                RtrT_IPX_ACL_SAP_Entry *x = Rtr_IPX_ACL_SAP_Entry_Create();
                if (x == nullptr) continue;
                Rtr_IPX_ACL_SAP_Entry_Action_Set(x, e.action);
                x->network = copy(e.src);
                x->mask = copy(e.src_mask);
                x->service_type = copy(e.service_type);
                x->server_name = copy(e.server_name);
                Rtr_IPX_ACL_SAP_Insert(acl, x);
            }
        }
    }

    // Builds the redistribution record shared in form by RIP and EIGRP: five numeric values and a
    // list of AS numbers. It returns null when the process redistributes nothing or the record
    // cannot be created; the caller then has no record to attach. The caller takes over the
    // result.
    static RtrT_IPX_Rte_Proto_Redist *redistribution(const rtrcfg::IpxProcess &p) {
        bool any = !p.redistribute_as.empty();
        // A nonzero value or a single AS number is enough. With all five values 0 and the AS
        // numbers 100 and 200, the record still comes out, with zero values and a list of two.
        for (int32_t v : p.redistribute) any = any || v != 0;
        if (!any) return nullptr;
        RtrT_IPX_Rte_Proto_Redist *r = Rtr_IPX_Rte_Proto_Redist_Create();
        if (r == nullptr) return nullptr;
        // The bound of 5 has to match both the record's value array and the parsed redistribute
        // array.
        for (int k = 0; k < 5; ++k) r->value[k] = p.redistribute[k];
        for (int32_t as : p.redistribute_as) {
            // The list is created at the first AS number, so a process that redistributes values
            // but names no AS gets no list from here.
            if (!r->elem_lptr) r->elem_lptr = prg_list_create();
            // The list holds pointers, so each AS number needs a heap block of its own. Asking for
            // the block only when the list exists lets the one null test below cover both
            // failures.
            auto *block = r->elem_lptr ? static_cast<int32_t *>(prg_mem_alloc(sizeof(int32_t))) : nullptr;
            if (block == nullptr) continue;
            *block = as;
            prg_list_insert(r->elem_lptr, block, PRGC_LISTPOS_TAIL);
        }
        return r;
    }

    void ipx_processes(RtrT_IPX *ipx) {
        for (const rtrcfg::IpxProcess &p : lc_.ipx_processes) {
            // RIP and EIGRP are modelled the opposite way round: RIP records the networks it is
            // kept off, EIGRP the networks it runs on.
            if (p.protocol == "rip") {
                RtrT_IPX_RIP *rip = Rtr_IPX_RIP_Instance_Get(ipx);
                if (rip == nullptr) continue;
                for (const std::string &n : p.no_networks) Rtr_IPX_RIP_No_Network_Append(rip, n.c_str());
                if (!p.route_in.empty()) Rtr_IPX_RIP_Receive_Route_Filter_Set(rip, p.route_in.c_str());
                if (!p.route_out.empty()) Rtr_IPX_RIP_Send_Route_Filter_Set(rip, p.route_out.c_str());
                if (!p.sap_in.empty()) Rtr_IPX_RIP_Receive_Periodic_SAP_Filter_Set(rip, p.sap_in.c_str());
                if (!p.sap_out.empty()) Rtr_IPX_RIP_Send_Periodic_SAP_Filter_Set(rip, p.sap_out.c_str());
                // Every "rip" entry is applied to the instance fetched from the same IPX record,
                // which may already hold a redistribution record. That one is destroyed before the
                // pointer is replaced, and it is left alone when this process redistributes
                // nothing.
                if (RtrT_IPX_Rte_Proto_Redist *r = redistribution(p)) {
                    Rtr_IPX_Rte_Proto_Redist_Destroy(rip->redist);
                    rip->redist = r;
                }
            } else if (p.protocol == "eigrp") {
                RtrT_IPX_EIGRP *eigrp = Rtr_IPX_EIGRP_Instance_Get(ipx);
                if (eigrp == nullptr) continue;
                // EIGRP is switched on in the instance before the process record is created; each
                // AS then gets a process record of its own.
                Rtr_IPX_EIGRP_Status_Set(eigrp, 1);
                RtrT_IPX_EIGRP_Process *proc = Rtr_IPX_EIGRP_Create_AS(p.as_number);
                if (proc == nullptr) continue;
                for (const std::string &n : p.networks) Rtr_IPX_EIGRP_Process_Network_Append(proc, n.c_str());
                // "network all" can be stored as such only when nothing is excluded. Otherwise it
                // is spelled out: with interfaces on 10, 20 and 30 and "no network 20", the
                // process gets 10 and 30 by name.
                if (p.all_networks && p.no_networks.empty()) Rtr_IPX_EIGRP_Process_Network_All(proc);
                /* "network all" less the networks "no network" takes out: the router's other
                 * networks, by name (the model has no "all but") */
                else if (p.all_networks)
                    for (const std::string &n : eigrp_networks(p)) Rtr_IPX_EIGRP_Process_Network_Append(proc, n.c_str());
                if (!p.route_in.empty()) Rtr_IPX_EIGRP_Process_Receive_Route_Filter_Set(proc, p.route_in.c_str());
                if (!p.route_out.empty()) Rtr_IPX_EIGRP_Process_Send_Route_Filter_Set(proc, p.route_out.c_str());
                if (!p.sap_in.empty()) Rtr_IPX_EIGRP_Process_Receive_Periodic_SAP_Filter_Set(proc, p.sap_in.c_str());
                if (!p.sap_out.empty()) Rtr_IPX_EIGRP_Process_Send_Periodic_SAP_Filter_Set(proc, p.sap_out.c_str());
                // The process was created just above, so the result is assigned directly, null
                // included, without freeing an earlier record as the RIP branch does.
                proc->redist = redistribution(p);
                // The process joins the instance last, when its networks, filters and
                // redistribution are in place.
                Rtr_IPX_EIGRP_Process_Append(eigrp, proc);
            }
        }
    }

    /* The networks of the router's interfaces an EIGRP process of "network all" runs on: each
     * once, less those its "no network" statements take out and those it names itself. */
    std::vector<std::string> eigrp_networks(const rtrcfg::IpxProcess &p) const {
        // Collects in interface order and keeps the first spelling of a network: with "00AA" on
        // one interface and "aa" on the next, the result holds just "00AA". The search in out is
        // linear, so the cost grows with the square of the number of networks.
        std::vector<std::string> out;
        // Membership goes through same_ipx_network and not string equality, since the same network
        // may be written with other letter case or leading zeros in a "network" statement.
        const auto among = [](const std::vector<std::string> &list, const std::string &n) {
            return std::any_of(list.begin(), list.end(), [&](const std::string &x) { return same_ipx_network(x, n); });
        };
        for (const LegacyIntf &li : lc_.intfs)
            for (const rtrcfg::IpxNetwork &n : li.networks)
                if (!n.alt && !among(p.no_networks, n.network) && !among(p.networks, n.network) && !among(out, n.network))
                    out.push_back(n.network);
        return out;
    }

    /* Whether EIGRP process `p` runs on a network of the interface (not an "alt" one). */
    static bool eigrp_covers(const rtrcfg::IpxProcess &p, const LegacyIntf &li) {
        // One covered network is enough, the primary or a secondary. For "network all" with "no
        // network 20", an interface on 20 alone is not covered, while one on 20 with a secondary
        // 30 is.
        for (const rtrcfg::IpxNetwork &n : li.networks) {
            if (n.alt) continue;
            bool on = p.all_networks;
            for (const std::string &pn : p.networks) on = on || same_ipx_network(pn, n.network);
            // Runs after the inclusion tests, so an exclusion wins even over a network that the
            // process names itself.
            for (const std::string &no : p.no_networks) on = on && !same_ipx_network(no, n.network);
            if (on) return true;
        }
        return false;
    }

    /* The IPX interface of a bridge-group virtual interface (IPX routed between the bridge group
     * and the other interfaces, "bridge N route ipx"): made and appended as a physical
     * interface's is, which the description's lookup does not do for this kind. */
    RtrT_IPX_Interface *bvi_ipx_interface(RtrT_Interface *rec) {
        // Reached when the lookup by name returned no IPX interface. The instance is fetched from
        // the description again because ipx_interface does not use its own instance parameter.
        RtrT_IPX *ipx = Rtr_Description_IPX_Instance_Get(desc_);
        RtrT_IPX_Interface *x = ipx != nullptr ? Rtr_IPX_Interface_Create() : nullptr;
        if (x == nullptr) return nullptr;
        // Ties the new IPX interface to the BVI's interface record before it is appended to the
        // instance.
        Rtr_IPX_Interface_Reference_Set(x, rec);
        Rtr_IPX_Interface_Append(ipx, x);
        return x;
    }

    /* RIP is switched off on an interface every network of which the RIP process names with "no
     * network": it still runs on a network (the primary, a secondary) the process leaves on. */
    bool rip_off(const LegacyIntf &li) const {
        // Stays false when the interface has no network other than "alt" ones, so that an
        // interface without networks is not reported as switched off.
        bool any = false;
        for (const rtrcfg::IpxNetwork &n : li.networks) {
            if (n.alt) continue;
            bool off = false;
            for (const rtrcfg::IpxProcess &p : lc_.ipx_processes)
                if (p.protocol == "rip")
                    for (const std::string &no : p.no_networks) off = off || same_ipx_network(no, n.network);
            // One network that no RIP process excludes settles it: RIP still runs here. With "no
            // network 10", an interface on 10 alone is off, and one on 10 with a secondary 20 is
            // not.
            if (!off) return false;
            any = true;
        }
        return any;
    }

    void ipx_interface(RtrT_IPX *, const LegacyIntf &li) {
        RtrT_Interface *rec = record(li.intf);
        const rtrcfg::Interface *intf = parsed(li.intf);
        // The name is required as well as the record, because the description finds IPX interfaces
        // by name.
        if (!rec || !intf || !Rtr_Interface_Name_Get(rec)) return;
        // The parent is looked up first and the result dropped: the call is made so that the
        // parent's IPX interface exists before the subinterface's own lookup below.
        if (intf->kind == IntfKind::subinterface)
            if (RtrT_Interface *parent = Rtr_Interface_Parent_Interface_Get(rec))
                Rtr_Description_IPX_Interface_By_Name_Get(desc_, Rtr_Interface_Name_Get(parent));
        RtrT_IPX_Interface *x = Rtr_Description_IPX_Interface_By_Name_Get(desc_, Rtr_Interface_Name_Get(rec));
        // The fallback is limited to bridge-group virtual interfaces; an interface of another kind
        // that the lookup does not give is skipped.
        if (!x && intf->kind == IntfKind::bvi) x = bvi_ipx_interface(rec);
        if (!x) return;
        const int32_t default_encap = default_encapsulation(intf->media);
        for (const rtrcfg::IpxNetwork &n : li.networks) {
            RtrT_IPX_Interface_Network *net = Rtr_IPX_Interface_Network_Create();
            if (net == nullptr) continue;
            Rtr_IPX_Interface_Network_Address_Set(net, n.network.c_str());
            // The encapsulation given with the network wins; the medium's default fills in when
            // there is none. A network on Ethernet without one gets RTR_IPX_ENCAP_NOVELL_ETHER.
            Rtr_IPX_Interface_Network_Encap_Type_Set(net,
                                                     n.encapsulation != RTR_IPX_ENCAP_UNSET ? n.encapsulation : default_encap);
            // A network listed as down is still recorded, with status 0. The comparison is
            // hexadecimal, so a down network "AA" matches a network written "00aa".
            for (const std::string &down : li.down_networks)
                if (same_ipx_network(down, n.network)) net->status = 0;
            // Two flags give four places for the network. The combined test must come first, as
            // the plain "alt" test would also catch the secondary alternates.
            if (n.alt && n.secondary) Rtr_IPX_Interface_DMSFC_Alt_Secondary_Network_Append(x, net);
            else if (n.alt) Rtr_IPX_Interface_DMSFC_Alt_Primary_Network_Set(x, net);
            else if (n.secondary) Rtr_IPX_Interface_Secondary_Network_Append(x, net);
            else Rtr_IPX_Interface_Primary_Network_Set(x, net);
        }
        if (!li.helper_address.empty()) Rtr_IPX_Interface_Helper_Address_Set(x, li.helper_address.c_str());
        if (!li.helper_list.empty()) Rtr_IPX_Interface_Helper_Address_List_Set(x, li.helper_list.c_str());
        if (!li.access_in.empty()) Rtr_IPX_Interface_Receive_Packet_Filter_Set(x, li.access_in.c_str());
        if (!li.access_out.empty()) Rtr_IPX_Interface_Send_Packet_Filter_Set(x, li.access_out.c_str());
        if (!li.router_filter.empty()) Rtr_IPX_Interface_Routing_Neighbor_Filter_Set(x, li.router_filter.c_str());
        if (!li.router_sap_filter.empty()) Rtr_IPX_Interface_SAP_Neighbor_Filter_Set(x, li.router_sap_filter.c_str());
        if (li.type20) Rtr_IPX_Interface_Type_20_Propagation_Set(x, 1);
        if (li.delay >= 0) Rtr_IPX_Interface_Metric_Delay_Set(x, li.delay);
        // For the link delay 0 means not given, unlike the delay above, where 0 is a value to
        // write.
        if (li.link_delay != 0) Rtr_IPX_Interface_Metric_Link_Delay_Set(x, li.link_delay);
        // Stays null when no routing process has a filter for this interface; the RIP and EIGRP
        // methods test for that. The key is the name in the configuration, not the name in the
        // record.
        const Filters *filters = nullptr;
        if (auto it = filters_by_interface_.find(intf->name); it != filters_by_interface_.end()) filters = &it->second;
        bool rip_filtered = false;
        if (filters)
            for (const auto &[proc, f] : *filters) rip_filtered = rip_filtered || proc->protocol == "rip";
        // Three reasons lead to RIP settings: the interface has its own, a RIP process filters it,
        // or RIP is switched off on it. The last needs settings too, since they hold the status 0
        // that says so.
        if (rip_used(li) || rip_off(li) || rip_filtered) ipx_interface_rip(Rtr_IPX_Interface_RIP_Settings_Get(x), li, filters);
        if (sap_used(li)) ipx_interface_sap(Rtr_IPX_Interface_SAP_Settings_Get(x), li);
        // Called without a condition, because the method works out for itself whether an EIGRP AS
        // concerns the interface.
        ipx_interface_eigrp(x, li, filters);
    }

    void ipx_interface_rip(RtrT_IPX_Interface_RIP *rip, const LegacyIntf &li, const Filters *filters) const {
        // The record is filled even when RIP is off, so filters and timers from the configuration
        // are kept beside the status 0.
        Rtr_IPX_Interface_RIP_Status_Set(rip, rip_off(li) ? 0 : 1);
        /* The RIP process's filters of this interface; the interface's own network filters win. */
        if (filters)
            for (const auto &[proc, f] : *filters) {
                if (proc->protocol != "rip") continue;
                const char *list = f->list.c_str();
                // SAP filters of the process are written without a further test, since the
                // interface has no RIP setting of its own that competes with them. Route filters
                // are written only if the interface gives none for that direction: with its own
                // input list and a process filter for each direction, just the output one comes
                // from the process.
                if (f->sap)
                    (f->in ? Rtr_IPX_Interface_RIP_Receive_Periodic_SAP_Filter_Set
                           : Rtr_IPX_Interface_RIP_Send_Periodic_SAP_Filter_Set)(rip, list);
                else if (f->in && li.network_in.empty()) Rtr_IPX_Interface_RIP_Receive_Route_Filter_Set(rip, list);
                else if (!f->in && li.network_out.empty()) Rtr_IPX_Interface_RIP_Send_Route_Filter_Set(rip, list);
            }
        if (!li.network_in.empty()) Rtr_IPX_Interface_RIP_Receive_Route_Filter_Set(rip, li.network_in.c_str());
        if (!li.network_out.empty()) Rtr_IPX_Interface_RIP_Send_Route_Filter_Set(rip, li.network_out.c_str());
        /* A new record reads as updates on changes only; an interval the file does not give is
         * left unwritten instead. */
        Rtr_IPX_Interface_RIP_Update_Interval_Set(rip,
                                                  li.rip_interval != -99 ? li.rip_interval : RTRC_IPX_UPDATE_INTERVAL_NOT_SET);
        // From here on 0 is a real value and a negative number means not given, so the record
        // keeps its initial value for a setting that is absent.
        if (li.rip_max_packetsize >= 0) Rtr_IPX_Interface_RIP_Max_Packetsize_Set(rip, li.rip_max_packetsize);
        if (li.rip_response_delay >= 0) Rtr_IPX_Interface_RIP_Response_Delay_Set(rip, li.rip_response_delay);
        if (li.rip_multiplier >= 0) Rtr_IPX_Interface_RIP_Multiplier_Set(rip, li.rip_multiplier);
        if (!li.advertise_default_only.empty())
            Rtr_IPX_Interface_RIP_Advertise_Default_Only_Set(rip, li.advertise_default_only.c_str());
    }

    static void ipx_interface_sap(RtrT_IPX_Interface_SAP *sap, const LegacyIntf &li) {
        // Written in both cases, so the record states the reply setting explicitly whether or not
        // it was disabled.
        Rtr_IPX_Interface_SAP_GNS_Reply_Disable_Set(sap, li.gns_reply_disable ? 1 : 0);
        if (!li.sap_in.empty()) Rtr_IPX_Interface_SAP_Input_Filter_Set(sap, li.sap_in.c_str());
        if (!li.sap_out.empty()) Rtr_IPX_Interface_SAP_Output_Filter_Set(sap, li.sap_out.c_str());
        if (!li.ggs_filter.empty()) Rtr_IPX_Interface_SAP_Output_GGS_Filter_Set(sap, li.ggs_filter.c_str());
        if (!li.gns_filter.empty()) Rtr_IPX_Interface_SAP_Output_GNS_Filter_Set(sap, li.gns_filter.c_str());
        /* The record starts with a delay of 1; an interface that sets none takes the router's
         * value, written once for the router, so its own stays unset (0, not written). */
        Rtr_IPX_Interface_SAP_GNS_Response_Delay_Set(sap, li.gns_response_delay >= 0 ? li.gns_response_delay : 0);
        if (li.sap_multiplier > 0) Rtr_IPX_Interface_SAP_Multiplier_Set(sap, li.sap_multiplier);
        // The same -99 mark as for the RIP interval, but here an absent interval leaves the
        // record's initial value in place.
        if (li.sap_interval != -99) Rtr_IPX_Interface_SAP_Update_Interval_Set(sap, li.sap_interval);
        if (li.sap_split_horizon) Rtr_IPX_Interface_SAP_Split_Horizon_Set(sap, 1);
    }

    /* The ASes whose process covers one of the interface's networks, then the per-AS values: of
     * a value given more than once for one AS, the last one, as the router keeps it. */
    void ipx_interface_eigrp(RtrT_IPX_Interface *x, const LegacyIntf &li, const Filters *filters) const {
        // Gathers AS numbers from three sources: processes that cover a network of the interface,
        // values given per AS on the interface, and process filters that name it. One AS may be
        // met several times; the append below is the one that keeps numbers unique.
        std::vector<int32_t> ases;
        for (const rtrcfg::IpxProcess &p : lc_.ipx_processes) {
            if (p.protocol == "eigrp" && eigrp_covers(p, li)) ases.push_back(p.as_number);
        }
        for (const rtrcfg::IpxEigrpValue &v : li.eigrp) ases.push_back(v.as_number);
        if (filters)
            for (const auto &[proc, f] : *filters)
                if (proc->protocol == "eigrp") ases.push_back(proc->as_number);
        // Leaves before the settings are requested, so an interface that no EIGRP process concerns
        // gets none from here.
        if (ases.empty()) return;
        RtrT_IPX_Interface_EIGRP *e = Rtr_IPX_Interface_EIGRP_Settings_Get(x);
        // All AS numbers are entered before the values, since each value further down is set for a
        // particular AS number.
        for (int32_t as : ases) Rtr_IPX_Interface_EIGRP_AS_Number_Append_Unique(e, as);
        if (filters)
            for (const auto &[proc, f] : *filters) {
                if (proc->protocol != "eigrp") continue;
                const char *list = f->list.c_str();
                // The sap flag picks the kind of filter and the in flag the direction; both
                // setters of a pair take the same arguments, so the choice is made on the function
                // itself.
                if (f->sap)
                    (f->in ? Rtr_IPX_Interface_EIGRP_Receive_SAP_Filter_Set : Rtr_IPX_Interface_EIGRP_Send_SAP_Filter_Set)(e,
                                                                                                                           list);
                else
                    (f->in ? Rtr_IPX_Interface_EIGRP_Receive_Router_Filter_Set
                           : Rtr_IPX_Interface_EIGRP_Send_Router_Filter_Set)(e, list);
            }
        std::set<std::pair<int, int32_t>> seen; /* (kind, AS) met walking from the end */
        std::vector<const rtrcfg::IpxEigrpValue *> last;
        // Walking from the end makes the first value met for a kind and AS the last one given, and
        // insert() refuses the earlier ones. For hello 5, holdtime 15, hello 10 in one AS, last
        // becomes hello 10, holdtime 15, and hello 5 is dropped.
        for (auto it = li.eigrp.rbegin(); it != li.eigrp.rend(); ++it)
            if (seen.insert({it->kind, it->as_number}).second) last.push_back(&*it);
        // The second reversal puts the survivors back in configuration order: in the example
        // above, holdtime 15 and then hello 10.
        for (auto it = last.rbegin(); it != last.rend(); ++it) {
            const rtrcfg::IpxEigrpValue &v = **it;
            // The kind numbers are an agreement with the code that fills IpxEigrpValue; a kind
            // without a case is ignored.
            switch (v.kind) {
            case 0:
                Rtr_IPX_Interface_EIGRP_Hello_Interval_Set(e, v.as_number, v.value);
                break;
            case 1:
                Rtr_IPX_Interface_EIGRP_Holdtime_Set(e, v.as_number, v.value);
                break;
            case 2:
                Rtr_IPX_Interface_EIGRP_Holddown_Set(e, v.as_number, v.value);
                break;
            case 3:
                Rtr_IPX_Interface_EIGRP_Bandwidth_Percent_Set(e, v.as_number, v.value);
                break;
            case 4:
                Rtr_IPX_Interface_EIGRP_Split_Horizon_Set(e, v.as_number, v.value);
                break;
            case 5:
                // This kind sets two things: incremental SAP is switched on for the AS whatever
                // the value is, and the value itself goes to the RSUP-only flag.
                Rtr_IPX_Interface_EIGRP_SAP_Incremental_Set(e, v.as_number, 1);
                Rtr_IPX_Interface_EIGRP_SAP_Incremental_RSUP_Only_Set(e, v.as_number, v.value);
                break;
            default:
                break;
            }
        }
    }

    // ---- transparent bridging -----------------------------------------------------------------

    void bridging() {
        // An interface placed in a bridge group is enough to need the instance, even when no
        // bridge group or bridging mode is configured globally.
        bool any = lc_.bridge_mode != RTR_BRIDGE_MODE_NONE || !lc_.bridge_groups.empty();
        for (const LegacyIntf &li : lc_.intfs) any = any || li.bridge_group > 0;
        if (!any) return;
        RtrT_Legacy_TB_Instance *tb = Rtr_Description_Legacy_TB_Instance_Get(desc_);
        if (tb == nullptr) return;
        tb->mode = lc_.bridge_mode;
        for (const rtrcfg::BridgeGroupConfig &b : lc_.bridge_groups) {
            RtrT_Legacy_TB_Bridge_Group *g = Rtr_Legacy_TB_Bridge_Group_Get(tb, b.id);
            if (g == nullptr) continue;
            if (!b.protocol.empty()) {
                // The group may already hold a protocol name; it is freed before the pointer is
                // replaced, as it would be lost otherwise. Without a configured protocol the
                // existing name stays.
                prg_mem_free(g->stp_protocol);
                g->stp_protocol = copy(b.protocol);
            }
            // A priority of 0 is valid and is written, whereas a hello interval has to be above 0
            // to count as given.
            if (b.priority >= 0) g->stp_priority = b.priority;
            if (b.hello > 0) g->hello_interval = b.hello;
            g->domain_id = b.domain;
            // Routing a protocol and no longer bridging it are separate statements, so the two
            // lists are applied independently to the same group.
            for (const std::string &p : b.routed) Rtr_Legacy_TB_Add_Routed_Protocol(g, p.c_str());
            for (const std::string &p : b.not_bridged) Rtr_Legacy_TB_Remove_Bridged_Protocol(g, p.c_str());
        }
        /* Interfaces first, so that a subinterface finds its parent's record. */
        for (bool subinterfaces : {false, true})
            for (const LegacyIntf &li : lc_.intfs) {
                const rtrcfg::Interface *intf = parsed(li.intf);
                RtrT_Interface *rec = record(li.intf);
                // Each pass takes one half of the interfaces: the first skips subinterfaces and
                // the second skips everything else. An interface outside any bridge group, or one
                // without a record, is skipped in both.
                if (li.bridge_group <= 0 || !intf || !rec || (intf->kind == IntfKind::subinterface) != subinterfaces) continue;
                // The result is not needed. The call makes sure that the group exists when an
                // interface refers to a number that has no bridge group configuration of its own.
                Rtr_Legacy_TB_Bridge_Group_Get(tb, li.bridge_group);
                RtrT_Legacy_TB_Intf *t = Rtr_Legacy_TB_Intf_Create();
                if (t == nullptr) continue;
                Rtr_Legacy_TB_Intf_Reference_Set(t, rec);
                Rtr_Legacy_TB_Intf_Id_Set(t, li.bridge_group);
                if (li.bridge_path_cost >= 0) Rtr_Legacy_TB_Intf_Cost_Set(t, li.bridge_path_cost);
                if (li.bridge_priority >= 0) Rtr_Legacy_TB_Intf_Priority_Set(t, li.bridge_priority);
                // Written just when spanning tree is disabled; otherwise the new record keeps its
                // initial status.
                if (li.spanning_disabled) Rtr_Legacy_TB_Intf_STP_Status_Set(t, 0);
                RtrT_Interface *parent = subinterfaces ? Rtr_Interface_Parent_Interface_Get(rec) : nullptr;
                // The subinterface goes under its parent's bridging record when there is one. A
                // parent that is in no bridge group has none, and the subinterface is then
                // appended to the instance like a main interface.
                if (RtrT_Legacy_TB_Intf *pt = parent ? Rtr_Legacy_TB_Intf_Reference_Access(tb, parent) : nullptr)
                    Rtr_Legacy_TB_Intf_Subinterface_Append(pt, t);
                else Rtr_Legacy_TB_Intf_Append(tb, t);
            }
    }

    // ---- source-route bridging, RSRB, DLSw+ ---------------------------------------------------

    void source_route_bridging() {
        bool any = !lc_.ring_groups.empty() || !lc_.tlbs.empty() || !lc_.mac_acl.empty();
        // The same condition as in the interface loop below: a local ring number, where 0 counts,
        // or the spanning flag. If one changes, the other has to follow.
        for (const LegacyIntf &li : lc_.intfs) any = any || li.srb_local >= 0 || li.srb_spanning;
        if (!any) return;
        RtrT_Legacy_SB_Instance *sb = Rtr_Description_Legacy_SB_Instance_Get(desc_);
        if (sb == nullptr) return;
        for (const auto &[number, mac] : lc_.ring_groups) {
            // Ring groups are appended in the order of the configuration; the virtual MAC address
            // is optional.
            RtrT_Legacy_SB_Ring_Group *rg = Rtr_Legacy_SB_Ring_Group_Create(number);
            if (rg == nullptr) continue;
            if (!mac.empty()) Rtr_Legacy_SB_Ring_Group_Virtual_Mac_Address_Set(rg, mac.c_str());
            Rtr_Legacy_SB_Ring_Group_Append(sb, rg);
        }
        for (const LegacyIntf &li : lc_.intfs) {
            RtrT_Interface *rec = record(li.intf);
            if (!rec || (li.srb_local < 0 && !li.srb_spanning)) continue;
            RtrT_Legacy_Source_Intf *s = Rtr_Legacy_SB_Intf_Create();
            if (s == nullptr) continue;
            Rtr_Legacy_SB_Intf_Reference_Set(s, rec);
            // Ring, bridge and target ring are written without a test, so an interface that has
            // just the spanning flag passes its negative "not given" ring number on to the record.
            Rtr_Legacy_SB_Intf_Source_Ring_Set(s, li.srb_local);
            Rtr_Legacy_SB_Intf_Bridge_Number_Set(s, li.srb_bridge);
            Rtr_Legacy_SB_Intf_Target_Ring_Number_Set(s, li.srb_target);
            Rtr_Legacy_SB_Intf_Spanning_Status_Set(s, li.srb_spanning ? 1 : 0);
            if (!li.srb_input_list.empty()) Rtr_Legacy_SB_Intf_Input_Address_List_Set(s, li.srb_input_list.c_str());
            if (!li.srb_output_list.empty()) Rtr_Legacy_SB_Intf_Output_Address_List_Set(s, li.srb_output_list.c_str());
            Rtr_Legacy_SB_Intf_Ring_Speed_Set(s, li.ring_speed);
            if (li.bridge_group > 0) Rtr_Legacy_SB_Intf_Bridge_Group_Set(s, li.bridge_group);
            if (!li.multiring.empty()) {
                // The list is created only for interfaces with multiring settings. If it or one of
                // its elements cannot be created, the loop stops, and the interface is still
                // appended with the elements made so far.
                s->rif_lptr = prg_list_create();
                for (const auto &[protocols, spanning] : li.multiring) {
                    RtrT_DLSW_Intf_Rif *rif = s->rif_lptr != nullptr ? Rtr_Legacy_SB_Intf_Rif_Create() : nullptr;
                    if (rif == nullptr) break;
                    rif->protocols = copy(protocols);
                    rif->route_explorer = spanning ? 1 : 0;
                    prg_list_insert(s->rif_lptr, rif, PRGC_LISTPOS_TAIL);
                }
            }
            Rtr_Legacy_SB_Intf_Append(sb, s);
        }
        for (const std::vector<int32_t> &t : lc_.tlbs) {
            // Each vector must hold at least four numbers, in this order: ring group, pseudoring,
            // source bridge, transparent bridge.
            RtrT_Legacy_SB_TLB *tlb = Rtr_Legacy_SB_TLB_Create(t[0]);
            if (tlb == nullptr) continue;
            Rtr_Legacy_SB_TLB_Pseudoring_Set(tlb, t[1]);
            Rtr_Legacy_SB_TLB_Source_Bridge_Set(tlb, t[2]);
            Rtr_Legacy_SB_TLB_Transparent_Bridge_Set(tlb, t[3]);
            Rtr_Legacy_SB_TLB_Append(sb, tlb);
        }
        for (const std::vector<std::string> &m : lc_.mac_acl) {
            // Each vector must hold at least four strings: list label, action, source address,
            // source mask. Entries that share a label go to the same list, which belongs to the
            // description and not to the source-route bridging instance.
            RtrT_Legacy_SB_ACL *acl = Rtr_Description_MAC_ACL_Standard_By_Label_Get(desc_, m[0].c_str());
            RtrT_Legacy_SB_ACL_Entry *e = acl != nullptr ? Rtr_Legacy_SB_ACL_Entry_Create() : nullptr;
            if (e == nullptr) continue;
            // The action arrives as text: "2" becomes 2, and anything else becomes 1.
            Rtr_Legacy_SB_ACL_Entry_Action_Set(e, m[1] == "2" ? 2 : 1);
            Rtr_Legacy_SB_ACL_Entry_Source_Address_Set(e, m[2].c_str());
            Rtr_Legacy_SB_ACL_Entry_Source_Mask_Set(e, m[3].c_str());
            // Inserting at the tail keeps the entries in configuration order, which matters
            // because an access list is evaluated from the top.
            prg_list_insert(acl->entry_lptr, e, PRGC_LISTPOS_TAIL);
        }
    }

    /* An RSRB peer whose address is one of the device's own is the local peer. */
    bool own_address(uint32_t a) const {
        // Compares the numeric address with the primary and secondary addresses of all interfaces.
        // The primary value is looked at only when has_address says that there is one.
        for (const rtrcfg::Interface &i : config_.interfaces) {
            if (i.has_address && i.primary.value == a) return true;
            for (const rtrcfg::Address &s : i.secondary)
                if (s.value == a) return true;
        }
        return false;
    }

    void rsrb() {
        if (lc_.rsrb_peers.empty()) return;
        // The group is built apart from the description and handed over at the end, when its peers
        // are in it. A peer that cannot be created is left out and the others go on.
        RtrT_RSRB_Group *group = Rtr_RSRB_Group_Create();
        if (group == nullptr) return;
        for (const rtrcfg::LegacyPeer &p : lc_.rsrb_peers) {
            RtrT_RSRB_Peer *peer = Rtr_RSRB_Peer_Create(p.ring_or_list);
            if (peer == nullptr) continue;
            Rtr_RSRB_Peer_Encapsulation_Set(peer, p.encapsulation);
            if (!p.address.empty()) Rtr_RSRB_Peer_IP_Address_Set(peer, p.address.c_str());
            if (!p.interface.empty()) Rtr_RSRB_Peer_Interface_Name_Set(peer, p.interface.c_str());
            Rtr_RSRB_Peer_DLCI_Number_Set(peer, p.dlci);
            Rtr_RSRB_Peer_Local_ACK_Status_Set(peer, p.local_ack ? 1 : 0);
            Rtr_RSRB_Peer_TCP_Receive_Window_Set(peer, p.window);
            Rtr_RSRB_Peer_Largest_Frame_Set(peer, p.largest_frame);
            if (p.backup_group > 0) peer->backup_ring_group = p.backup_group;
            if (p.ip && own_address(*p.ip)) peer->status = 0;
            Rtr_RSRB_Group_Peer_Append(group, peer);
        }
        Rtr_Description_RSRB_Group_Set(desc_, group);
    }

    // The first number of each pair is the list number. The same number may occur in several
    // pairs, and one is enough.
    static bool list_defined(const std::vector<std::pair<int32_t, int32_t>> &lists, int32_t n) {
        for (const auto &l : lists)
            if (l.first == n) return true;
        return false;
    }

    void dlsw() {
        // A group needs a local peer or at least one remote peer. Ring lists, port lists, bridge
        // group lists and timers are added to such a group but do not bring one about.
        if (!lc_.dlsw_local.present && lc_.dlsw_peers.empty()) return;
        RtrT_DLSW_Group *group = Rtr_DLSW_Group_Create();
        if (group == nullptr) return;
        if (lc_.dlsw_local.present) {
            const rtrcfg::DlswLocalPeer &l = lc_.dlsw_local;
            RtrT_DLSW_Local_Peer *lp = Rtr_DLSW_Local_Peer_Create();
            if (!l.address.empty()) Rtr_DLSW_Local_Peer_Address_Set(lp, l.address.c_str());
            Rtr_DLSW_Local_Peer_Group_Set(lp, l.group);
            Rtr_DLSW_Local_Peer_Cluster_ID_Set(lp, l.cluster);
            Rtr_DLSW_Local_Peer_Cost_Set(lp, l.cost);
            Rtr_DLSW_Local_Peer_Border_Set(lp, l.border ? 1 : 0);
            Rtr_DLSW_Local_Peer_Keepalive_Set(lp, l.keepalive);
            Rtr_DLSW_Local_Peer_Passive_Set(lp, l.passive ? 1 : 0);
            Rtr_DLSW_Local_Peer_Promiscuous_Set(lp, l.promiscuous ? 1 : 0);
            Rtr_DLSW_Group_Local_Peer_Set(group, lp);
        }
        for (const rtrcfg::LegacyPeer &p : lc_.dlsw_peers) {
            RtrT_DLSW_Remote_Peer *rp = Rtr_DLSW_Remote_Peer_Create();
            if (rp == nullptr) continue;
            Rtr_DLSW_Remote_Peer_Encapsulation_Set(rp, p.encapsulation);
            if (!p.address.empty()) Rtr_DLSW_Remote_Peer_IP_Address_Set(rp, p.address.c_str());
            if (!p.interface.empty()) Rtr_DLSW_Remote_Peer_Interface_Name_Set(rp, p.interface.c_str());
            if (!p.dest_mac.empty()) Rtr_DLSW_Remote_Peer_Destination_MAC_Address_Set(rp, p.dest_mac.c_str());
            if (!p.dest_mac_filter.empty()) Rtr_DLSW_Remote_Peer_Destination_MAC_Filter_Set(rp, p.dest_mac_filter.c_str());
            Rtr_DLSW_Remote_Peer_DLCI_Number_Set(rp, p.dlci);
            Rtr_DLSW_Remote_Peer_Cluster_ID_Set(rp, p.cluster);
            Rtr_DLSW_Remote_Peer_Cost_Set(rp, p.cost);
            Rtr_DLSW_Remote_Peer_Passive_Status_Set(rp, p.passive ? 1 : 0);
            Rtr_DLSW_Remote_Peer_RIF_Passthru_Status_Set(rp, p.rif_passthru ? 1 : 0);
            /* The peer's list number names whichever lists carry it. */
            const int32_t n = p.ring_or_list;
            // The number 0 means that the peer names no list. A list number may be in use for more
            // than one sort of list: if 3 is both a ring list and a port list, ring_list and
            // port_list both become 3 and bridge_list is left as it was.
            if (n != 0) {
                if (list_defined(lc_.dlsw_rings, n)) rp->ring_list = n;
                if (list_defined(lc_.dlsw_bgroups, n)) rp->bridge_list = n;
                for (const auto &port : lc_.dlsw_ports)
                    if (port.first == n) rp->port_list = n;
            }
            Rtr_DLSW_Group_Remote_Peer_Append(group, rp);
        }
        /* "backup-peer A" makes this peer a backup of the remote peer A. */
        for (std::size_t i = 0; i < lc_.dlsw_peers.size(); ++i) {
            const rtrcfg::LegacyPeer &p = lc_.dlsw_peers[i];
            if (p.backup_of.empty()) continue;
            // The primary is searched among the records in the group, not among the parsed peers,
            // since it is the record that receives the backup entry. When no address matches, the
            // statement has no effect.
            for (int32_t k = 0; k < Rtr_DLSW_Group_Num_Remote_Peers_Get(group); ++k) {
                RtrT_DLSW_Remote_Peer *primary = Rtr_DLSW_Group_Remote_Peer_Access(group, k);
                // The address is compared as text. The null tests come first because a peer
                // defined by interface may have no address, and a std::string must not be compared
                // with a null pointer.
                if (!primary || !primary->ip_address || p.backup_of != primary->ip_address) continue;
                // Created with the first backup, so several peers that back up the same primary
                // share one list.
                if (!primary->backup_lptr) primary->backup_lptr = prg_list_create();
                RtrT_DLSW_Remote_Peer_Backup *b = primary->backup_lptr ? Rtr_DLSW_Remote_Peer_Backup_Create() : nullptr;
                if (b == nullptr) break;
                // A backup peer without an address is identified by its interface name.
                b->peer_id = copy(p.address.empty() ? p.interface : p.address);
                b->linger = p.linger;
                prg_list_insert(primary->backup_lptr, b, PRGC_LISTPOS_TAIL);
                // Stops at the first primary with that address, so one "backup-peer" statement
                // adds one entry at most.
                break;
            }
        }
        // Each pair of list number and ring becomes a record of its own; a list with three rings
        // gives three records with the same list number. Ports and bridge groups below work the
        // same way.
        for (const auto &[list, ring] : lc_.dlsw_rings) {
            RtrT_DLSW_Ring *r = Rtr_DLSW_Ring_Create();
            Rtr_DLSW_Ring_List_Number_Set(r, list);
            Rtr_DLSW_Ring_Number_Set(r, ring);
            Rtr_DLSW_Group_Ring_Append(group, r);
        }
        for (const auto &[list, name] : lc_.dlsw_ports) {
            RtrT_DLSW_Port *port = Rtr_DLSW_Port_Create();
            Rtr_DLSW_Port_List_Number_Set(port, list);
            Rtr_DLSW_Port_Interface_Name_Set(port, name.c_str());
            Rtr_DLSW_Group_Port_Append(group, port);
        }
        for (const auto &[list, bgroup] : lc_.dlsw_bgroups) {
            RtrT_DLSW_Bridge *b = Rtr_DLSW_Bridge_Create();
            Rtr_DLSW_Bridge_Ring_List_Number_Set(b, list);
            Rtr_DLSW_Bridge_Group_Number_Set(b, bgroup);
            Rtr_DLSW_Group_Bridge_Append(group, b);
        }
        // One flag stands for all four timers, which are written together by position: explorer
        // wait, explorer delay, NetBIOS explorer timeout, SNA explorer timeout.
        if (lc_.dlsw_timer_set) {
            RtrT_DLSW_Timer *t = Rtr_DLSW_Timer_Create();
            Rtr_DLSW_Timer_Explorer_Wait_Time_Set(t, lc_.dlsw_timer[0]);
            Rtr_DLSW_Timer_Explorer_Delay_Time_Set(t, lc_.dlsw_timer[1]);
            Rtr_DLSW_Timer_Netbios_Explorer_Timeout_Set(t, lc_.dlsw_timer[2]);
            Rtr_DLSW_Timer_Sna_Explorer_Timeout_Set(t, lc_.dlsw_timer[3]);
            Rtr_DLSW_Group_Timer_Set(group, t);
        }
        // The group reaches the description as the last step, with its peers, backups, lists and
        // timers in place.
        Rtr_Description_DLSW_Group_Set(desc_, group);
    }

    RtrT_Router_Desc *desc_;
    const rtrcfg::DeviceConfig &config_;
    // A shorthand for config_.legacy, not a copy.
    const LegacyConfig &lc_;
    // Parallel to config_.interfaces: the same index means the same interface. Entries may be
    // null.
    const std::vector<RtrT_Interface *> &records_;
    /* Per interface name, the routing-process filters that name it. */
    std::unordered_map<std::string, Filters> filters_by_interface_;
};

} // namespace

// The function is noexcept, so an exception from the string, vector, set or map operations of the
// build would end the program if it were not caught here. Nothing reports to the caller that the
// build stopped early.
void legacy_apply(RtrT_Router_Desc *desc, const rtrcfg::DeviceConfig &config,
                  const std::vector<RtrT_Interface *> &records) noexcept {
    // A configuration without legacy settings is turned away before a builder is made, so the
    // description is not touched.
    if (!desc || config.legacy.empty()) return;
    try {
        // The builder is a temporary that lives until build() returns, which keeps its references
        // to the caller's configuration and records valid for the whole build.
        LegacyBuilder(desc, config, records).build();
    } catch (...) {
        /* Out of memory: the records built so far stay with the description. */
    }
}

} // namespace rtrrec
