/* NetScreen records: creation values and destroyers that release everything a record owns. */
#include "security/rtr_netscreen.h"

#include "core/rtr_description.h"
#include "core/rtr_device.h"
#include "core/rtr_record.h"
#include "routing/rtr_packet_filter.h"

extern "C" {

// Allocates the NetScreen records and releases them again. A creator hands out one zeroed block,
// with a few non-zero defaults for the virtual router and the import/export rule, and leaves the
// lists NULL for the plugin to create. Destruction runs from the top down: a virtual router passes
// each of its lists to rtr_list_destroy_with together with the destroyer of the entry type, and a
// policy or group does the same one level lower. A record's own block is freed last, because its
// members are read until then.
RtrT_Netscreen_Parameters *Rtr_Netscreen_Parameters_Create(void) noexcept { return rtr_plain_alloc<RtrT_Netscreen_Parameters>(); }

RtrT_Zone *Rtr_Zone_Create(void) noexcept { return rtr_plain_alloc<RtrT_Zone>(); }

RtrT_Nscr_Virtual_Router *Rtr_Nscr_Virtual_Router_Create(void) noexcept {
    auto *vr = rtr_plain_alloc<RtrT_Nscr_Virtual_Router>();
    if (!vr) return nullptr;
    // Zero would count as a configured value, so these four members start at -1, which stands for
    // unset. The booleans and pointers keep the zero they were allocated with.
    vr->destination_routing_pref = -1;
    vr->source_routing_pref = -1;
    vr->source_interface_routing_pref = -1;
    vr->max_routes = -1;
    return vr;
}

RtrT_Nscr_PBR_Policy *Rtr_Nscr_PBR_Policy_Create(void) noexcept { return rtr_plain_alloc<RtrT_Nscr_PBR_Policy>(); }
RtrT_Nscr_PBR_Policy_Entry *Rtr_Nscr_PBR_Policy_Entry_Create(void) noexcept {
    return rtr_plain_alloc<RtrT_Nscr_PBR_Policy_Entry>();
}
RtrT_Nscr_Action_Group *Rtr_Nscr_Action_Group_Create(void) noexcept { return rtr_plain_alloc<RtrT_Nscr_Action_Group>(); }
RtrT_Nscr_Action_Entry *Rtr_Nscr_Action_Entry_Create(void) noexcept { return rtr_plain_alloc<RtrT_Nscr_Action_Entry>(); }
RtrT_Nscr_Match_Group *Rtr_Nscr_Match_Group_Create(void) noexcept { return rtr_plain_alloc<RtrT_Nscr_Match_Group>(); }
RtrT_Nscr_Match_Entry *Rtr_Nscr_Match_Entry_Create(void) noexcept { return rtr_plain_alloc<RtrT_Nscr_Match_Entry>(); }

RtrT_Nscr_Route_Import_Export *Rtr_Nscr_Route_Import_Export_Create(void) noexcept {
    auto *rule = rtr_plain_alloc<RtrT_Nscr_Route_Import_Export>();
    // A new rule imports, so a plugin that records an export has to set this to 0 itself. A failed
    // allocation skips the assignment and is returned as NULL.
    if (rule) rule->import = 1;
    return rule;
}

RtrT_Interface_Nscr *Rtr_Interface_Nscr_Create(void) noexcept { return rtr_plain_alloc<RtrT_Interface_Nscr>(); }
RtrT_Nscr_NHTB_Entry *Rtr_Nscr_NHTB_Entry_Create(void) noexcept { return rtr_plain_alloc<RtrT_Nscr_NHTB_Entry>(); }

void Rtr_Zone_Destroy(RtrT_Zone *zone) noexcept {
    if (!zone) return;
    prg_mem_free(zone->name);
    prg_mem_free(zone->virtual_router);
    prg_mem_free(zone->outer_zone);
    prg_mem_free(zone->pbr_policy);
    // The screens are plain texts, not records, so the text-list helper releases them; it takes
    // the address of the member rather than the list.
    rtr_text_list_destroy(&zone->screens);
    prg_mem_free(zone);
}

void Rtr_Nscr_Virtual_Router_Destroy(RtrT_Nscr_Virtual_Router *vr) noexcept {
    if (!vr) return;
    prg_mem_free(vr->name);
    prg_mem_free(vr->aux_text);
    // Policies own a name and a list of entries, so they go through their own destroyer; freeing
    // them as single blocks would leak both.
    rtr_list_destroy_with<RtrT_Nscr_PBR_Policy>(vr->pbr_policies, Rtr_Nscr_PBR_Policy_Destroy);
    rtr_list_destroy_with<RtrT_Nscr_Route_Import_Export>(vr->route_import_export, Rtr_Nscr_Route_Import_Export_Destroy);
    // This text only names the applied policy and does not point into pbr_policies, so it is freed
    // separately.
    prg_mem_free(vr->pbr_name);
    rtr_list_destroy_with<RtrT_Nscr_Action_Group>(vr->action_groups, Rtr_Nscr_Action_Group_Destroy);
    rtr_list_destroy_with<RtrT_Nscr_Match_Group>(vr->match_groups, Rtr_Nscr_Match_Group_Destroy);
    prg_mem_free(vr);
}

void Rtr_Nscr_PBR_Policy_Destroy(RtrT_Nscr_PBR_Policy *policy) noexcept {
    if (!policy) return;
    prg_mem_free(policy->name);
    rtr_list_destroy_with<RtrT_Nscr_PBR_Policy_Entry>(policy->entries, Rtr_Nscr_PBR_Policy_Entry_Destroy);
    prg_mem_free(policy);
}

void Rtr_Nscr_PBR_Policy_Entry_Destroy(RtrT_Nscr_PBR_Policy_Entry *entry) noexcept {
    if (!entry) return;
    // Both members are texts owned by the entry, not links to group records. The groups themselves
    // belong to the virtual router's match_groups and action_groups lists and are released from
    // there.
    prg_mem_free(entry->match_group);
    prg_mem_free(entry->action_group);
    prg_mem_free(entry);
}

void Rtr_Nscr_Action_Group_Destroy(RtrT_Nscr_Action_Group *group) noexcept {
    if (!group) return;
    prg_mem_free(group->name);
    rtr_list_destroy_with<RtrT_Nscr_Action_Entry>(group->entries, Rtr_Nscr_Action_Entry_Destroy);
    prg_mem_free(group);
}

void Rtr_Nscr_Action_Entry_Destroy(RtrT_Nscr_Action_Entry *entry) noexcept {
    if (!entry) return;
    prg_mem_free(entry->next_interface);
    prg_mem_free(entry->next_hop);
    prg_mem_free(entry);
}

void Rtr_Nscr_Match_Group_Destroy(RtrT_Nscr_Match_Group *group) noexcept {
    if (!group) return;
    prg_mem_free(group->name);
    rtr_list_destroy_with<RtrT_Nscr_Match_Entry>(group->entries, Rtr_Nscr_Match_Entry_Destroy);
    prg_mem_free(group);
}

void Rtr_Nscr_Match_Entry_Destroy(RtrT_Nscr_Match_Entry *entry) noexcept {
    if (!entry) return;
    prg_mem_free(entry->extended_acl);
    prg_mem_free(entry);
}

void Rtr_Nscr_Route_Import_Export_Destroy(RtrT_Nscr_Route_Import_Export *rule) noexcept {
    if (!rule) return;
    prg_mem_free(rule->virtual_router);
    prg_mem_free(rule->route_map);
    prg_mem_free(rule->protocols);
    prg_mem_free(rule);
}

void Rtr_Interface_Nscr_Destroy(RtrT_Interface_Nscr *nscr_intf) noexcept {
    if (!nscr_intf) return;
    // The zone and the policy are held as owned texts, so the records they name are not touched
    // here.
    prg_mem_free(nscr_intf->security_zone);
    prg_mem_free(nscr_intf->pbr_policy);
    rtr_list_destroy_with<RtrT_Nscr_NHTB_Entry>(nscr_intf->nhtb_entries, Rtr_Nscr_NHTB_Entry_Destroy);
    prg_mem_free(nscr_intf);
}

void Rtr_Nscr_NHTB_Entry_Destroy(RtrT_Nscr_NHTB_Entry *binding) noexcept {
    if (!binding) return;
    prg_mem_free(binding->vpn_tunnel);
    prg_mem_free(binding->peer_address);
    prg_mem_free(binding);
}

void Rtr_Nscr_Policy_Destroy(RtrT_Packet_Filter *policy) noexcept {
    // The test keeps NULL away from the packet filter destroyer, so this function ignores NULL
    // without relying on that one.
    if (policy) Rtr_Packet_Filter_Destroy(policy);
}

} // extern "C"
