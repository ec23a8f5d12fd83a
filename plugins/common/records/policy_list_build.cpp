/* BGP policy lists, damping templates and default routes of a router description, built only
 * through the module's exported Rtr_* functions and the plain members of the plugin contract. */
#include "policy_list_build.h"

#include <string>
#include <string_view>
#include <vector>

#include "common/config_text.h"
#include "core/rtr_description.h"
#include "run/rtr_description_lists.h"
#include "plugin_records.h"
#include "prg.h"
#include "routing/rtr_as_path_list.h"
#include "routing/rtr_community_list.h"
#include "routing/rtr_policy.h"
#include "routing/rtr_policy_damping.h"
#include "routing/rtr_static_route.h"

namespace rtrrec {

using rtrcfg::DeviceConfig;
using rtrcfg::text::iequals;
using Words = std::vector<std::string_view>;

namespace {

constexpr int32_t kPermit = 2;
constexpr int32_t kDeny = 1;

class PolicyListBuilder {
public:
    PolicyListBuilder(RtrT_Router_Desc *desc) : desc_(desc) {}

    void ios_line(const rtrcfg::VoiceLine &l) {
        rtrcfg::text::split_words(l.text, w_);
        line_ = &l;
        const char *reason = nullptr;
        std::size_t key = 2;
        if (w_.size() >= 3 && iequals(w_[0], "ip") && iequals(w_[1], "as-path")) key = 3, reason = as_path(3);
        else if (w_.size() >= 2 && iequals(w_[1], "community-list")) reason = community(2, false);
        else if (w_.size() >= 2 && iequals(w_[1], "extcommunity-list")) reason = community(2, true);
        else if (w_.size() >= 2 && iequals(w_[1], "default-network")) reason = default_network(2);
        else if (w_.size() >= 2 && iequals(w_[1], "default-gateway")) reason = default_gateway(2);
        else if (w_.size() >= 2 && iequals(w_[1], "dampening")) reason = dampening(2);
        else if (w_.size() >= 3 && iequals(w_[1], "local") && iequals(w_[2], "policy")) key = 3, reason = local_policy(3);
        else if (w_.size() >= 2 && (iequals(w_[0], "route-policy") || w_[0].ends_with("-set"))) rpl_name();
        if (reason) issue(key, reason);
    }

    /* JunOS "policy-options community NAME members V" / "invert-match", "policy-options as-path
     * NAME REGEX", "policy-options damping NAME half-life|reuse|suppress|max-suppress N". */
    void junos_path(const rtrcfg::VoiceLine &l) {
        rtrcfg::text::split_words(l.text, w_);
        line_ = &l;
        if (w_.size() < 3) return;
        const char *reason = nullptr;
        if (iequals(w_[1], "community")) reason = junos_community();
        else if (iequals(w_[1], "as-path")) reason = junos_as_path();
        else if (iequals(w_[1], "damping")) reason = junos_damping();
        if (reason) issue(3, reason);
    }

    DeviceConfig report; /* issues only */
    const char *file_name = nullptr;

private:
    void issue(std::size_t words, const char *reason) {
        rtrcfg::text::add_issue(report, leading_words(w_, words), reason, line_->line);
    }

    std::string rest(std::size_t from) const { return rtrcfg::text::join(std::span<const std::string_view>(w_), from); }

    static bool action_of(std::string_view word, int32_t &action) {
        if (iequals(word, "permit")) action = kPermit;
        else if (iequals(word, "deny")) action = kDeny;
        else return false;
        return true;
    }

    /* "ip local policy route-map NAME": the route map that routes the device's own packets. */
    const char *local_policy(std::size_t i) {
        if (i < w_.size() && iequals(w_[i], "route-map")) ++i;
        if (i >= w_.size()) return "missing route map";
        desc_->local_policy_ptr = Rtr_Description_Policy_By_Label_Get(desc_, std::string(w_[i]).c_str());
        return nullptr;
    }

    /* "ip as-path access-list N permit|deny REGEX" */
    const char *as_path(std::size_t i) {
        if (i >= w_.size()) return "missing list number";
        int32_t action = 0;
        if (i + 1 >= w_.size() || !action_of(w_[i + 1], action)) return "expected permit or deny";
        if (i + 2 >= w_.size()) return "missing regular expression";
        as_path_entry_add(std::string(w_[i]), action, rest(i + 2));
        return nullptr;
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

    /* "ip [ext]community-list N|standard NAME|expanded NAME [seq S] permit|deny VALUES" */
    const char *community(std::size_t i, bool extended) {
        if (i >= w_.size()) return "missing list number or name";
        int32_t type = RTRC_COMMUNITY_LIST_STANDARD;
        std::string label;
        int64_t number = 0;
        if (rtrcfg::text::parse_int(w_[i], 1, 500, number)) {
            type = number >= 100 ? RTRC_COMMUNITY_LIST_EXPANDED : RTRC_COMMUNITY_LIST_STANDARD;
            label.assign(w_[i++]);
        } else if (iequals(w_[i], "standard") || iequals(w_[i], "expanded")) {
            type = iequals(w_[i], "expanded") ? RTRC_COMMUNITY_LIST_EXPANDED : RTRC_COMMUNITY_LIST_STANDARD;
            if (++i >= w_.size()) return "missing list name";
            label.assign(w_[i++]);
        } else {
            return "expected a list number, standard or expanded";
        }
        if (i + 1 < w_.size() && iequals(w_[i], "seq")) i += 2;
        int32_t action = 0;
        if (i >= w_.size() || !action_of(w_[i], action)) return "expected permit or deny";
        ++i;
        if (i >= w_.size()) return "missing community value";
        if (extended) return ext_community_entry(label, type, action, i);
        RtrT_Community_List *list = Rtr_Description_Community_List_By_Label_Get(desc_, label.c_str(), nullptr);
        if (!list) return nullptr;
        Rtr_Community_List_Type_Set(list, type);
        Rtr_Community_List_Define(list);
        RtrT_Community_List_Entry *e = Rtr_Community_List_Entry_Create();
        if (!e) return nullptr;
        Rtr_Community_List_Entry_Action_Set(e, action);
        if (type == RTRC_COMMUNITY_LIST_EXPANDED) {
            Rtr_Community_List_Entry_Regular_Expression_Set(e, rest(i).c_str());
        } else {
            for (; i < w_.size(); ++i) Rtr_Community_Group_Single_Community_Add(e, std::string(w_[i]).c_str());
        }
        Rtr_Community_List_Insert(list, e, -1);
        return nullptr;
    }

    /* Standard: "rt V... soo V..." (each value after its keyword); expanded: a regular expression. */
    const char *ext_community_entry(const std::string &label, int32_t type, int32_t action, std::size_t i) {
        RtrT_Ext_Community_List_Entry *e = Rtr_Ext_Community_List_Entry_Create();
        if (!e) return nullptr;
        Rtr_Ext_Community_List_Entry_Action_Set(e, action);
        if (type == RTRC_COMMUNITY_LIST_EXPANDED) {
            Rtr_Ext_Community_List_Entry_Regular_Expression_Set(e, rest(i).c_str());
        } else {
            int kind = 0; /* 1 route target, 2 site of origin */
            for (; i < w_.size(); ++i) {
                if (iequals(w_[i], "rt")) kind = 1;
                else if (iequals(w_[i], "soo")) kind = 2;
                else if (kind == 1) Rtr_Ext_Community_Group_Single_Rt_Add(e, std::string(w_[i]).c_str());
                else if (kind == 2) Rtr_Ext_Community_Group_Single_Soo_Add(e, std::string(w_[i]).c_str());
                else {
                    Rtr_Ext_Community_List_Entry_Destroy(e);
                    return "expected rt or soo";
                }
            }
        }
        RtrT_Ext_Community_List *list = Rtr_Description_Ext_Community_List_By_Label_Get(desc_, label.c_str());
        if (!list) {
            Rtr_Ext_Community_List_Entry_Destroy(e);
            return nullptr;
        }
        Rtr_Ext_Community_List_Type_Set(list, type);
        Rtr_Ext_Community_List_Insert(list, e, -1);
        return nullptr;
    }

    const char *default_network(std::size_t i) {
        uint32_t network = 0;
        if (i >= w_.size() || !rtrcfg::parse_ipv4(w_[i], network)) return "expected a network address";
        if (Rtr_Description_Default_Network_Access(desc_, network)) return nullptr; /* given twice */
        auto *value = static_cast<RtrT_Address_Value *>(prg_mem_alloc(sizeof(RtrT_Address_Value)));
        if (!value) return nullptr;
        *value = network;
        Rtr_Description_Default_Network_Append(desc_, value);
        return nullptr;
    }

    /* The gateway as a route of its own that only the description's reference holds (the
     * description's destroy releases such a route). */
    const char *default_gateway(std::size_t i) {
        uint32_t gateway = 0;
        if (i >= w_.size() || !rtrcfg::parse_ipv4(w_[i], gateway)) return "expected a gateway address";
        RtrT_Static_Route *route = desc_->default_gateway_ptr;
        if (!route && !(route = Rtr_Static_Route_Create())) return nullptr;
        route->next_hop_type = RTRC_STATIC_NEXT_HOP_ADDRESS;
        route->next_hop_addr = gateway;
        desc_->default_gateway_ptr = route;
        return nullptr;
    }

    /* An IOS-XR route policy or set by name; the configuration file is the definition file. */
    void rpl_name() {
        RtrT_Route_Policy *rp = Rtr_Description_Route_Policy_Get(desc_);
        if (!rp) return;
        if (!rp->definition_file) {
            std::string_view base = file_name ? std::string_view(file_name) : std::string_view("configuration");
            if (auto slash = base.find_last_of("/\\"); slash != std::string_view::npos) base.remove_prefix(slash + 1);
            Rtr_Route_Policy_Definition_File_Set(rp, std::string(base).c_str());
        }
        const std::string name(w_[1]);
        if (iequals(w_[0], "route-policy")) Rtr_Route_Policy_Policy_Name_Add(rp, name.c_str());
        else Rtr_Route_Policy_Set_Name_Add(rp, name.c_str());
    }

    /* "bgp dampening [HALF-LIFE REUSE SUPPRESS MAX-SUPPRESS]" or "bgp dampening route-map NAME". */
    const char *dampening(std::size_t i) {
        if (i < w_.size() && iequals(w_[i], "route-map")) {
            /* the parameters come from the route map's "set dampening"; the template carries its name */
            if (i + 1 >= w_.size()) return "missing route-map name";
            Rtr_Description_Damping_Template_By_Name_Get(desc_, std::string(w_[i + 1]).c_str());
            return nullptr;
        }
        int32_t v[4] = {-1, -1, -1, -1};
        const std::size_t given = w_.size() - i;
        if (given != 0 && given != 3 && given != 4) return "expected half-life, reuse, suppress and max-suppress times";
        for (std::size_t k = 0; k < given; ++k)
            if (!number(w_[i + k], v[k], 1, 20000)) return "expected a number";
        RtrT_Policy_Damping_Template *t = Rtr_Policy_Damping_Template_Create();
        if (!t) return nullptr;
        t->half_life = v[0];
        t->reuse = v[1];
        t->suppress = v[2];
        t->max_suppress_time = v[3];
        Rtr_Description_Damping_Template_Append(desc_, t);
        return nullptr;
    }

    /* JunOS "community NAME members V..." (a value with regular-expression characters makes the
     * list expanded). */
    const char *junos_community() {
        const std::string label(w_[2]);
        if (w_.size() < 5 || !iequals(w_[3], "members")) return nullptr; /* invert-match and the like */
        RtrT_Community_List *list = Rtr_Description_Community_List_By_Label_Get(desc_, label.c_str(), nullptr);
        if (!list) return nullptr;
        Rtr_Community_List_Define(list);
        RtrT_Community_List_Entry *e = Rtr_Community_List_Entry_Create();
        if (!e) return nullptr;
        Rtr_Community_List_Entry_Action_Set(e, kPermit);
        bool expanded = false;
        std::vector<std::string_view> values;
        for (std::size_t i = 4; i < w_.size(); ++i) {
            std::string_view v = w_[i];
            if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
            if (v.empty() || v == "[" || v == "]") continue;
            values.push_back(v);
            if (v.find_first_of("*^$.[]()|+?") != std::string_view::npos) expanded = true;
            Rtr_Community_Group_Single_Community_Add(e, std::string(v).c_str());
        }
        if (expanded) {
            std::string regexp;
            for (std::string_view v : values) regexp.append(regexp.empty() ? "" : " ").append(v);
            Rtr_Community_List_Entry_Regular_Expression_Set(e, regexp.c_str());
            if (RtrT_Community_Group *g = Rtr_Community_List_Entry_Community_Group_Get(e)) {
                Rtr_Community_List_Entry_Community_Group_Set(e, nullptr);
                Rtr_Community_Group_Destroy(g);
            }
            Rtr_Community_List_Type_Set(list, RTRC_COMMUNITY_LIST_EXPANDED);
        }
        Rtr_Community_List_Insert(list, e, -1);
        return nullptr;
    }

    /* JunOS "as-path NAME REGEX" (the expression may be quoted). */
    const char *junos_as_path() {
        if (w_.size() < 4) return "missing regular expression";
        std::string regexp = rest(3);
        if (regexp.size() >= 2 && regexp.front() == '"' && regexp.back() == '"') regexp = regexp.substr(1, regexp.size() - 2);
        as_path_entry_add(std::string(w_[2]), kPermit, regexp);
        return nullptr;
    }

    const char *junos_damping() {
        RtrT_Policy_Damping_Template *t = Rtr_Description_Damping_Template_By_Name_Get(desc_, std::string(w_[2]).c_str());
        if (!t || w_.size() < 4) return nullptr;
        if (iequals(w_[3], "disable")) return nullptr;
        int32_t *field = iequals(w_[3], "half-life")      ? &t->half_life
                         : iequals(w_[3], "reuse")        ? &t->reuse
                         : iequals(w_[3], "suppress")     ? &t->suppress
                         : iequals(w_[3], "max-suppress") ? &t->max_suppress_time
                                                          : nullptr;
        if (!field) return nullptr;
        if (w_.size() < 5 || !number(w_[4], *field, 1, 20000)) return "expected a number";
        return nullptr;
    }

    RtrT_Router_Desc *desc_;
    Words w_;
    const rtrcfg::VoiceLine *line_ = nullptr;
};

} // namespace

void policy_lists_apply(RtrT_Router_Desc *desc, const DeviceConfig &config, const char *file_name) noexcept {
    if (desc == nullptr || config.policy_lines.empty()) return;
    try {
        PolicyListBuilder b(desc);
        b.file_name = file_name;
        const bool junos = config.junos();
        for (const rtrcfg::VoiceLine &l : config.policy_lines) {
            if (!junos) b.ios_line(l);
            else if (l.text.rfind("policy-options", 0) == 0) b.junos_path(l);
        }
        if (!b.report.issues.empty()) post_parse_issues(b.report, file_name);
    } catch (...) {
        /* out of memory in a std container: what is built so far stays */
    }
}

} // namespace rtrrec
