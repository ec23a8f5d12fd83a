/* Builds the pre-parse state of one configuration file: what the import run needs to know of a
 * device before parsing it (file, host name, domain name, VLANs, interfaces with addresses and
 * speeds), through the module's exported Rtr_Preparser_* functions. */
#include "common/entry/plugin_entry.h"

#include <vector>

#include "common/records/intf_plan.h"
#include "core/rtr_description.h"
#include "import/rtr_preparse.h"
#include "prg.h"
#include "prg_ip.h"

namespace rtrrec {

using rtrcfg::DeviceConfig;

namespace {

/* Sets the primary address an address source gives (a later source's replaces an earlier one)
 * and appends its secondary addresses. */
void address_merge(RtrT_Preparser_State_Intf *rec, const PreparseFacts::Merge &m) {
    Rtr_Preparser_State_Intf_Addr_Set(rec, PrgT_Ip_Address{m.primary.value, m.primary.mask});
    PrgT_List *secondary = Rtr_Preparser_State_Intf_Sec_Addr_Get(rec);
    for (const rtrcfg::Address &sec : m.secondary) {
        if (secondary == nullptr) {
            secondary = prg_list_create();
            Rtr_Preparser_State_Intf_Sec_Addr_Set(rec, secondary);
        }
        auto *value = static_cast<PrgT_Ip_Address *>(prg_mem_alloc(sizeof(PrgT_Ip_Address)));
        if (value == nullptr) continue;
        *value = PrgT_Ip_Address{sec.value, sec.mask};
        prg_list_insert(secondary, value, PRGC_LISTPOS_TAIL);
    }
}

/* An interface's addresses as a merge source: none without a primary address. */
void merge_add(PreparseFacts::Intf &out, const rtrcfg::Interface &intf) {
    if (!intf.has_address || intf.primary.value == 0) return;
    PreparseFacts::Merge &m = out.merges.emplace_back();
    m.primary = intf.primary;
    for (const rtrcfg::Address &sec : intf.secondary)
        if (sec.value != 0) m.secondary.push_back(sec);
}

void interfaces_add(RtrT_Preparser_State *state, const PreparseFacts &facts) {
    state->intf_hptr = prg_string_hash_table_create(20, 25);
    state->intf_table_guard = 1; /* the state's destroy releases the table while this is set */
    for (const PreparseFacts::Intf &intf : facts.interfaces) {
        if (prg_string_hash_table_item_get(state->intf_hptr, intf.name.c_str()) != nullptr) continue;
        RtrT_Preparser_State_Intf *rec = Rtr_Preparser_State_Intf_Create();
        if (rec == nullptr) continue;
        Rtr_Preparser_State_Intf_Name_Set(rec, intf.name.c_str());
        Rtr_Preparser_State_Intf_Type_Set(rec, RTRC_PREPARSER_INTF_PLUGIN);
        Rtr_Preparser_State_Intf_Speed_Set(rec, intf.speed);
        for (const PreparseFacts::Merge &m : intf.merges) address_merge(rec, m);
        prg_string_hash_table_item_insert(state->intf_hptr, intf.name.c_str(), rec, nullptr);
    }
}

void vlans_add(RtrT_Preparser_State *state, const PreparseFacts &facts) {
    if (facts.vlans.empty()) return;
    state->vlan_lptr = prg_list_create();
    for (const rtrcfg::Vlan &vlan : facts.vlans) {
        RtrT_Preparser_Vlan_State *rec = Rtr_Preparser_Vlan_State_Create();
        if (rec == nullptr) continue;
        rec->value1 = vlan.id; /* VLAN id */
        if (!vlan.name.empty()) rec->text = prg_string_copy(vlan.name.c_str());
        prg_list_insert(state->vlan_lptr, rec, PRGC_LISTPOS_TAIL);
    }
}

} // namespace

PreparseFacts preparse_facts(const DeviceConfig &config, const char *file_name) {
    PreparseFacts facts;
    if (config.syntax == rtrcfg::Syntax::none) return facts;
    facts.config = true;
    facts.hostname = device_hostname(config, file_name);
    facts.domain_name = config.domain_name;
    const IntfPlan plan = plan_interfaces(config);
    facts.interfaces.reserve(config.interfaces.size());
    for (std::size_t i = 0; i < config.interfaces.size(); ++i) {
        const rtrcfg::Interface &intf = config.interfaces[i];
        if (plan.skip[i] || intf.name.empty()) continue;
        PreparseFacts::Intf &out = facts.interfaces.emplace_back();
        out.name = intf.name;
        const double speed = intf.speed_bps > 0.0 ? intf.speed_bps : intf.name_speed_bps;
        out.speed = speed > 0.0 ? speed : 0.0;
        merge_add(out, intf);
        if (plan.folded_unit[i] >= 0) merge_add(out, config.interfaces[plan.folded_unit[i]]);
    }
    facts.vlans = config.vlans;
    facts.redundancy_mode = config.redundancy_mode;
    facts.alt_hostname = config.alt_hostname;
    return facts;
}

RtrT_Preparser_State *build_preparse_state(const PreparseFacts &facts, const char *file_name) noexcept {
    if (!facts.config) return nullptr;
    RtrT_Preparser_State *state = Rtr_Preparser_State_Create();
    if (state == nullptr) return nullptr;
    try {
        if (file_name != nullptr) state->file_name = prg_string_copy(file_name);
        std::string key = facts.hostname;
        Rtr_Description_Hostname_Format(key.data()); /* as the description will spell it */
        state->device_key = prg_string_copy(key.c_str());
        if (!facts.domain_name.empty()) Rtr_Preparser_State_Domain_Name_Set(state, facts.domain_name.c_str());
        interfaces_add(state, facts);
        vlans_add(state, facts);
        /* A configured mode is kept through the pairing of routing modules. */
        if (facts.redundancy_mode > 0) state->msfc_mode = facts.redundancy_mode;
        /* A shared routing-module configuration names both modules: this file's is the
         * designated one. */
        if (!facts.alt_hostname.empty()) {
            std::string other = facts.alt_hostname;
            Rtr_Description_Hostname_Format(other.data());
            state->designated_msfc = prg_string_copy(key.c_str());
            state->non_designated_msfc = prg_string_copy(other.c_str());
        }
        return state;
    } catch (...) {
        Rtr_Preparser_State_Destroy(state);
        return nullptr;
    }
}

RtrT_Preparser_State *build_preparse_state(const DeviceConfig &config, const char *file_name) noexcept {
    try {
        return build_preparse_state(preparse_facts(config, file_name), file_name);
    } catch (...) {
        return nullptr;
    }
}

} // namespace rtrrec
