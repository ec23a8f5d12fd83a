/* BGP policy lists, damping templates and default routes of a router description, built only
 * through the module's exported Rtr_* functions and the plain members of the plugin contract. */
#include "common/records/policy_list_build.h"

#include <string>
#include <string_view>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/ir/policy_ir.h"
#include "common/records/plugin_records.h"
#include "common/text/config_text.h"
#include "core/rtr_default_values.h"
#include "core/rtr_description.h"
#include "prg.h"
#include "routing/rtr_as_path_list.h"
#include "routing/rtr_community_list.h"
#include "routing/rtr_policy.h"
#include "routing/rtr_policy_damping.h"
#include "routing/rtr_static_route.h"
#include "run/rtr_description_lists.h"

namespace rtrrec {

using rtrcfg::DeviceConfig;
using Kind = rtrcfg::PolicyListStatement::Kind;

namespace {

constexpr int32_t kPermit = 2;
constexpr int32_t kDeny = 1;

class PolicyListBuilder {
public:
    PolicyListBuilder(RtrT_Router_Desc *desc) : desc_(desc) {}

    /* The statement's records, then the problem found in it. */
    void replay(const rtrcfg::PolicyListStatement &st) {
        switch (st.kind) {
        case Kind::none:
            break;
        case Kind::as_path:
            as_path_entry_add(st.name, action(st), st.text);
            break;
        case Kind::community:
            community(st);
            break;
        case Kind::ext_community:
            ext_community(st);
            break;
        case Kind::default_network:
            default_network(st.address);
            break;
        case Kind::default_gateway:
            default_gateway(st.address);
            break;
        case Kind::dampening:
            dampening(st.times);
            break;
        case Kind::dampening_route_map:
            Rtr_Description_Damping_Template_By_Name_Get(desc_, st.name.c_str());
            break;
        case Kind::local_policy:
            desc_->local_policy_ptr = Rtr_Description_Policy_By_Label_Get(desc_, st.name.c_str());
            break;
        case Kind::route_policy:
        case Kind::policy_set:
            rpl_name(st);
            break;
        case Kind::junos_community:
            junos_community(st);
            break;
        case Kind::junos_damping:
            junos_damping(st); /* a template that cannot be made leaves its statement's report to post */
            break;
        case Kind::source_route:
            source_route(!st.deny);
            break;
        case Kind::static_inter_vrf:
            desc_->static_routes_across_vrfs = st.deny ? 0 : 1;
            break;
        }
        if (st.reason != nullptr) rtrcfg::text::add_issue(report, st.where, st.reason, st.line);
    }

    DeviceConfig report; /* issues only */
    const char *file_name = nullptr;

private:
    static int32_t action(const rtrcfg::PolicyListStatement &st) { return st.deny ? kDeny : kPermit; }

    /* "[no] ip source-route": whether datagrams with a source-route option are kept. The
     * record is made for the statement alone: its static-route limit, which no statement
     * configured, is left unset. */
    void source_route(bool keep) {
        if (desc_->ipv4_config_ptr == nullptr) {
            desc_->ipv4_config_ptr = Rtr_Desc_IPv4_Config_Create(RTRC_DEFAULT_VALUES_CISCO_IOS);
            if (desc_->ipv4_config_ptr == nullptr) return;
            desc_->ipv4_config_ptr->max_static_routes = 0;
        }
        desc_->ipv4_config_ptr->source_route_datagrams = keep ? 1 : 0;
    }

    /* An entry appended to the AS-path list of that label, which the configuration defines. */
    void as_path_entry_add(const std::string &label, int32_t action, const std::string &regexp) {
        RtrT_AS_Path_List *list = Rtr_Description_AS_Path_List_By_Label_Get(desc_, label.c_str(), nullptr);
        if (!list) return;
        Rtr_AS_Path_List_Define(list);
        RtrT_AS_Path_List_Entry *e = Rtr_AS_Path_List_Entry_Create();
        if (!e) return;
        Rtr_AS_Path_List_Entry_Action_Set(e, action);
        Rtr_AS_Path_List_Entry_Regular_Expression_Set(e, regexp.c_str());
        Rtr_AS_Path_List_Insert(list, e, -1);
    }

    void community(const rtrcfg::PolicyListStatement &st) {
        const int32_t type = st.expanded ? RTRC_COMMUNITY_LIST_EXPANDED : RTRC_COMMUNITY_LIST_STANDARD;
        RtrT_Community_List *list = Rtr_Description_Community_List_By_Label_Get(desc_, st.name.c_str(), nullptr);
        if (!list) return;
        Rtr_Community_List_Type_Set(list, type);
        Rtr_Community_List_Define(list);
        RtrT_Community_List_Entry *e = Rtr_Community_List_Entry_Create();
        if (!e) return;
        Rtr_Community_List_Entry_Action_Set(e, action(st));
        if (st.expanded) Rtr_Community_List_Entry_Regular_Expression_Set(e, st.text.c_str());
        else
            for (const std::string &v : st.values) Rtr_Community_Group_Single_Community_Add(e, v.c_str());
        Rtr_Community_List_Insert(list, e, -1);
    }

    /* Standard: route targets and sites of origin; expanded: a regular expression. */
    void ext_community(const rtrcfg::PolicyListStatement &st) {
        RtrT_Ext_Community_List_Entry *e = Rtr_Ext_Community_List_Entry_Create();
        if (!e) return;
        Rtr_Ext_Community_List_Entry_Action_Set(e, action(st));
        if (st.expanded) {
            Rtr_Ext_Community_List_Entry_Regular_Expression_Set(e, st.text.c_str());
        } else {
            for (const std::string &v : st.values) Rtr_Ext_Community_Group_Single_Rt_Add(e, v.c_str());
            for (const std::string &v : st.soo) Rtr_Ext_Community_Group_Single_Soo_Add(e, v.c_str());
        }
        RtrT_Ext_Community_List *list = Rtr_Description_Ext_Community_List_By_Label_Get(desc_, st.name.c_str());
        if (!list) {
            Rtr_Ext_Community_List_Entry_Destroy(e);
            return;
        }
        Rtr_Ext_Community_List_Type_Set(list, st.expanded ? RTRC_COMMUNITY_LIST_EXPANDED : RTRC_COMMUNITY_LIST_STANDARD);
        Rtr_Ext_Community_List_Insert(list, e, -1);
    }

    void default_network(uint32_t network) {
        if (Rtr_Description_Default_Network_Access(desc_, network)) return; /* given twice */
        auto *value = static_cast<RtrT_Address_Value *>(prg_mem_alloc(sizeof(RtrT_Address_Value)));
        if (!value) return;
        *value = network;
        Rtr_Description_Default_Network_Append(desc_, value);
    }

    /* The gateway as a route of its own that only the description's reference holds (the
     * description's destroy releases such a route). */
    void default_gateway(uint32_t gateway) {
        RtrT_Static_Route *route = desc_->default_gateway_ptr;
        if (!route && !(route = Rtr_Static_Route_Create())) return;
        route->next_hop_type = RTRC_STATIC_NEXT_HOP_ADDRESS;
        route->next_hop_addr = gateway;
        desc_->default_gateway_ptr = route;
    }

    /* An IOS-XR route policy or set by name; the configuration file is the definition file. */
    void rpl_name(const rtrcfg::PolicyListStatement &st) {
        RtrT_Route_Policy *rp = Rtr_Description_Route_Policy_Get(desc_);
        if (!rp) return;
        if (!rp->definition_file) {
            std::string_view base = file_name ? std::string_view(file_name) : std::string_view("configuration");
            if (auto slash = base.find_last_of("/\\"); slash != std::string_view::npos) base.remove_prefix(slash + 1);
            Rtr_Route_Policy_Definition_File_Set(rp, std::string(base).c_str());
        }
        if (st.kind == Kind::route_policy) Rtr_Route_Policy_Policy_Name_Add(rp, st.name.c_str());
        else Rtr_Route_Policy_Set_Name_Add(rp, st.name.c_str());
    }

    void dampening(const int32_t (&v)[4]) {
        RtrT_Policy_Damping_Template *t = Rtr_Policy_Damping_Template_Create();
        if (!t) return;
        t->half_life = v[0];
        t->reuse = v[1];
        t->suppress = v[2];
        t->max_suppress_time = v[3];
        Rtr_Description_Damping_Template_Append(desc_, t);
    }

    /* JunOS "community NAME members V...": a permit entry of the values, or of their regular
     * expression when the list is expanded. */
    void junos_community(const rtrcfg::PolicyListStatement &st) {
        RtrT_Community_List *list = Rtr_Description_Community_List_By_Label_Get(desc_, st.name.c_str(), nullptr);
        if (!list) return;
        Rtr_Community_List_Define(list);
        RtrT_Community_List_Entry *e = Rtr_Community_List_Entry_Create();
        if (!e) return;
        Rtr_Community_List_Entry_Action_Set(e, kPermit);
        for (const std::string &v : st.values) Rtr_Community_Group_Single_Community_Add(e, v.c_str());
        if (st.expanded) {
            Rtr_Community_List_Entry_Regular_Expression_Set(e, st.text.c_str());
            if (RtrT_Community_Group *g = Rtr_Community_List_Entry_Community_Group_Get(e)) {
                Rtr_Community_List_Entry_Community_Group_Set(e, nullptr);
                Rtr_Community_Group_Destroy(g);
            }
            Rtr_Community_List_Type_Set(list, RTRC_COMMUNITY_LIST_EXPANDED);
        }
        Rtr_Community_List_Insert(list, e, -1);
    }

    /* JunOS "damping NAME FIELD N". */
    void junos_damping(const rtrcfg::PolicyListStatement &st) {
        RtrT_Policy_Damping_Template *t = Rtr_Description_Damping_Template_By_Name_Get(desc_, st.name.c_str());
        if (!t) return;
        int32_t *fields[] = {&t->half_life, &t->reuse, &t->suppress, &t->max_suppress_time};
        if (st.field >= 0 && st.field < 4 && st.value) *fields[st.field] = *st.value;
    }

    RtrT_Router_Desc *desc_;
};

} // namespace

void policy_lists_apply(RtrT_Router_Desc *desc, const DeviceConfig &config, const char *file_name) noexcept {
    if (desc == nullptr) return;
    /* A JunOS backup router for every destination is the device's default gateway, as IOS's
     * "ip default-gateway" is. */
    const rtrcfg::GatewayRoute *backup = nullptr;
    for (const rtrcfg::GatewayRoute &gw : config.gateway_routes)
        if (config.junos() && !gw.has_destination && backup == nullptr) backup = &gw;
    if (config.policy_lists.empty() && backup == nullptr) return;
    try {
        PolicyListBuilder b(desc);
        b.file_name = file_name;
        for (const rtrcfg::PolicyListStatement &st : config.policy_lists) b.replay(st);
        if (backup != nullptr) {
            rtrcfg::PolicyListStatement gateway;
            gateway.kind = Kind::default_gateway;
            gateway.address = backup->gateway;
            b.replay(gateway);
        }
        if (!b.report.issues.empty()) post_parse_issues(b.report, file_name);
    } catch (...) {
        /* out of memory in a std container: what is built so far stays */
    }
}

} // namespace rtrrec
