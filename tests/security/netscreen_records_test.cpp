/* NetScreen records as a plugin builds them: creation values, lists filled directly, destroyers
 * that release everything a record owns (a virtual router's own description included) and
 * ignore NULL. */
#include "core/rtr_description.h"
#include "core/rtr_device.h"
#include "core/rtr_interface.h"
#include "routing/rtr_packet_filter.h"
#include "routing/rtr_static_route.h"
#include "security/rtr_netscreen.h"
#include "support/plugin_records.h"
#include "support/pool_balance.h"

namespace {

using NetscreenRecordsTest = PoolBalanceTest;

// Each block creates one kind of record, checks the values it starts with and passes it to its own
// destroyer. The writer tests lean on these values: a field left as created is how they describe a
// setting that was not configured.
TEST_F(NetscreenRecordsTest, CreationValues) {
    RtrT_Nscr_Virtual_Router *vr = Rtr_Nscr_Virtual_Router_Create();
    // Preferences and the route limit start at -1 rather than 0. In the writer tests a source
    // routing preference left at -1 produces no readable cell.
    EXPECT_EQ(vr->destination_routing_pref, -1);
    EXPECT_EQ(vr->source_routing_pref, -1);
    EXPECT_EQ(vr->source_interface_routing_pref, -1);
    EXPECT_EQ(vr->max_routes, -1);
    for (int32_t flag : {vr->advertise_inactive_interface, vr->nsrp_config_sync, vr->source_based_routing,
                         vr->source_interface_based_routing, vr->auto_route_export, vr->default_virtual_router, vr->sharable})
        EXPECT_EQ(flag, 0);
    // The lists start as NULL, not as empty lists, so whatever appends the first element has to
    // create the list too. The casts give these differently typed pointers one common type, which
    // the braced list needs.
    for (const void *p : {(const void *)vr->name, (const void *)vr->aux_text, (const void *)vr->pbr_policies,
                          (const void *)vr->route_import_export, (const void *)vr->pbr_name, (const void *)vr->action_groups,
                          (const void *)vr->match_groups})
        EXPECT_EQ(p, nullptr);
    Rtr_Nscr_Virtual_Router_Destroy(vr);

    RtrT_Nscr_Route_Import_Export *rule = Rtr_Nscr_Route_Import_Export_Create();
    // A new rule is an import rule: the writer shows an untouched one as "Import from". An export
    // rule has to clear the field explicitly, as full_virtual_router does.
    EXPECT_EQ(rule->import, 1);
    EXPECT_EQ(rule->default_route, 0);
    Rtr_Nscr_Route_Import_Export_Destroy(rule);

    RtrT_Zone *zone = Rtr_Zone_Create();
    for (int32_t v : {zone->zone_type, zone->asymmetric_vpn, zone->intra_zone_blocking, zone->reassembly_for_alg, zone->tcp_rst})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(zone->screens, nullptr);
    Rtr_Zone_Destroy(zone);

    RtrT_Nscr_PBR_Policy_Entry *pe = Rtr_Nscr_PBR_Policy_Entry_Create();
    RtrT_Nscr_Action_Entry *ae = Rtr_Nscr_Action_Entry_Create();
    RtrT_Nscr_Match_Entry *me = Rtr_Nscr_Match_Entry_Create();
    // Zero stands for no number given; for action entries the writer tests show that sequence
    // number 0 leaves the cell unset.
    EXPECT_EQ(pe->entry_id, 0);
    EXPECT_EQ(ae->sequence_number, 0);
    EXPECT_EQ(me->group_entry_id, 0);
    Rtr_Nscr_PBR_Policy_Entry_Destroy(pe);
    Rtr_Nscr_Action_Entry_Destroy(ae);
    Rtr_Nscr_Match_Entry_Destroy(me);

    RtrT_Netscreen_Parameters *params = Rtr_Netscreen_Parameters_Create();
    EXPECT_EQ(params->virtual_routers, nullptr);
    EXPECT_EQ(params->service_object_groups, nullptr);
    Rtr_Netscreen_Parameters_Destroy(params); // all lists absent: only the record
}

/* Every record made empty and every destroyer given NULL: both release cleanly. */
TEST_F(NetscreenRecordsTest, EmptyRecordsAndNullDestroys) {
    // The create and destroy calls are reduced to void pointers so that records of unrelated types
    // can share one table and one loop.
    struct Case {
        const char *name;
        void *(*create)();
        void (*destroy)(void *);
    };
// Builds one row from a type and a name stem. NS_CASE(RtrT_Zone, Zone) gives the label "Zone" and
// lambdas calling Rtr_Zone_Create and Rtr_Zone_Destroy. The lambdas capture nothing, which is what
// lets them convert to plain function pointers, and the destroy lambda casts back to T because the
// real destroyer takes a typed pointer.
#define NS_CASE(T, stem)                                                                                                         \
    Case {                                                                                                                       \
#stem, [] { return (void *)Rtr_##stem##_Create(); }, [](void *p) { Rtr_##stem##_Destroy(static_cast<T *>(p)); }          \
    }
    const Case cases[] = {
        NS_CASE(RtrT_Netscreen_Parameters, Netscreen_Parameters),
        NS_CASE(RtrT_Zone, Zone),
        NS_CASE(RtrT_Nscr_Virtual_Router, Nscr_Virtual_Router),
        NS_CASE(RtrT_Nscr_PBR_Policy, Nscr_PBR_Policy),
        NS_CASE(RtrT_Nscr_PBR_Policy_Entry, Nscr_PBR_Policy_Entry),
        NS_CASE(RtrT_Nscr_Action_Group, Nscr_Action_Group),
        NS_CASE(RtrT_Nscr_Action_Entry, Nscr_Action_Entry),
        NS_CASE(RtrT_Nscr_Match_Group, Nscr_Match_Group),
        NS_CASE(RtrT_Nscr_Match_Entry, Nscr_Match_Entry),
        NS_CASE(RtrT_Nscr_Route_Import_Export, Nscr_Route_Import_Export),
        NS_CASE(RtrT_Interface_Nscr, Interface_Nscr),
        NS_CASE(RtrT_Nscr_NHTB_Entry, Nscr_NHTB_Entry),
    };
#undef NS_CASE
    for (const Case &c : cases) {
        // The loop body is the same for each row, so the trace is what tells which record a
        // failure belongs to.
        SCOPED_TRACE(c.name);
        void *record = c.create();
        ASSERT_NE(record, nullptr);
        c.destroy(record);
        c.destroy(nullptr);
    }
    // This destroyer has no row in the table above, so only its NULL case is exercised here.
    Rtr_Nscr_Policy_Destroy(nullptr);
}

/* A virtual router's settings with every list filled, two entries deep. */
RtrT_Nscr_Virtual_Router *full_virtual_router(const char *name) {
    // The caller owns the result and either destroys it directly or hangs it on a description that
    // will. Every text comes from its own plugin_text call, because the destroyers release the
    // strings along with the records.
    RtrT_Nscr_Virtual_Router *vr = Rtr_Nscr_Virtual_Router_Create();
    vr->name = plugin_text(name);
    vr->aux_text = plugin_text("aux");
    vr->pbr_name = plugin_text("pbr-out");
    // plugin_append returns the element it added, so a record can be filled in after it is already
    // in its list.
    RtrT_Nscr_PBR_Policy *policy = plugin_append(vr->pbr_policies, Rtr_Nscr_PBR_Policy_Create());
    // The same text as pbr_name, but from a separate call: the link between the two is by name,
    // and sharing one pointer would release it twice.
    policy->name = plugin_text("pbr-out");
    // Two entries make the destroyer go past the head of the list. "mg" and "ag" name the groups
    // added below; they are texts and not pointers, so the groups may be released in any order.
    for (int32_t id : {10, 20}) {
        RtrT_Nscr_PBR_Policy_Entry *e = plugin_append(policy->entries, Rtr_Nscr_PBR_Policy_Entry_Create());
        e->entry_id = id;
        e->match_group = plugin_text("mg");
        e->action_group = plugin_text("ag");
    }
    RtrT_Nscr_Action_Group *ag = plugin_append(vr->action_groups, Rtr_Nscr_Action_Group_Create());
    ag->name = plugin_text("ag");
    RtrT_Nscr_Action_Entry *ae = plugin_append(ag->entries, Rtr_Nscr_Action_Entry_Create());
    ae->next_interface = plugin_text("ethernet0/1");
    ae->next_hop = plugin_text("10.0.0.1");
    ae->sequence_number = 1;
    RtrT_Nscr_Match_Group *mg = plugin_append(vr->match_groups, Rtr_Nscr_Match_Group_Create());
    mg->name = plugin_text("mg");
    RtrT_Nscr_Match_Entry *me = plugin_append(mg->entries, Rtr_Nscr_Match_Entry_Create());
    me->extended_acl = plugin_text("101");
    me->group_entry_id = 1;
    RtrT_Nscr_Route_Import_Export *rule = plugin_append(vr->route_import_export, Rtr_Nscr_Route_Import_Export_Create());
    rule->import = 0;
    rule->virtual_router = plugin_text("untrust-vr");
    rule->route_map = plugin_text("rm");
    // Several protocols share one string, separated by a space.
    rule->protocols = plugin_text("static ospf");
    return vr;
}

TEST_F(NetscreenRecordsTest, VirtualRouterSettingsReleaseEveryList) {
    RtrT_Nscr_Virtual_Router *vr = full_virtual_router("trust-vr");
    // The sizes are checked before the release, so the test cannot pass on lists that were never
    // filled.
    EXPECT_EQ(prg_list_size(vr->pbr_policies), 1);
    auto *policy = static_cast<RtrT_Nscr_PBR_Policy *>(prg_list_access(vr->pbr_policies, PRGC_LISTPOS_HEAD));
    EXPECT_EQ(prg_list_size(policy->entries), 2);
    // Appending keeps order: 10 goes in first and stays at the head, 20 ends at the tail.
    EXPECT_EQ(static_cast<RtrT_Nscr_PBR_Policy_Entry *>(prg_list_access(policy->entries, PRGC_LISTPOS_TAIL))->entry_id, 20);
    Rtr_Nscr_Virtual_Router_Destroy(vr);
}

/* The NetScreen record owns one device per virtual router: destroying it destroys each
 * virtual router's description, with the NetScreen settings and routing records on it, and the
 * zones, policies and groups. */
TEST_F(NetscreenRecordsTest, ParametersDestroyReachesVirtualRouterDescriptions) {
    RtrT_Router_Desc *desc = Rtr_Description_Create();
    RtrT_Netscreen_Parameters *params = Rtr_Netscreen_Parameters_Create();
    // From here the description owns the record, so the single destroy call at the end has to
    // reach everything built below.
    desc->netscreen_params_ptr = params;
    for (const char *name : {"trust-vr", "untrust-vr"}) {
        RtrT_Device *device = plugin_append(params->virtual_routers, Rtr_Device_Create());
        RtrT_Router_Desc *vr_desc = Rtr_Description_Create();
        // This completes the chain from the outer description through the NetScreen record and the
        // device to the virtual router's own description. What is attached to vr_desc afterwards
        // is released through it.
        Rtr_Device_Router_Set(device, vr_desc);
        vr_desc->netscreen_vr_ptr = full_virtual_router(name);
        RtrT_Static_Route *route = Rtr_Static_Route_Create();
        plugin_append(vr_desc->static_route_lptr, route);
        RtrT_Packet_Filter *acl = Rtr_Packet_Filter_Create();
        // The label matches the extended_acl text in the match entry; again only the name connects
        // them.
        Rtr_Packet_Filter_Label_Set(acl, "101");
        plugin_append(vr_desc->packet_filter_lptr, acl);
    }
    for (const char *name : {"Trust", "Untrust"}) {
        RtrT_Zone *zone = plugin_append(params->zones, Rtr_Zone_Create());
        zone->name = plugin_text(name);
        zone->virtual_router = plugin_text("trust-vr");
        zone->outer_zone = plugin_text("Untrust");
        zone->pbr_policy = plugin_text("pbr-out");
        // Screens are bare strings in the list, not records, so releasing a zone means releasing
        // each element as text.
        plugin_append(zone->screens, plugin_text("syn-flood"));
        plugin_append(zone->screens, plugin_text("ping-death"));
    }
    // Here a policy is a packet filter placed in the NetScreen record's own list, separate from
    // the packet filters on a description.
    RtrT_Packet_Filter *policy = Rtr_Packet_Filter_Create();
    Rtr_Packet_Filter_Label_Set(policy, "1");
    plugin_append(params->policies, policy);
    Rtr_Description_Destroy(desc);
}

/* The interface destroyer releases the NetScreen settings and their tunnel bindings. */
TEST_F(NetscreenRecordsTest, InterfaceSettingsGoWithTheInterface) {
    RtrT_Interface *intf = Rtr_Interface_Physical_Create();
    RtrT_Interface_Nscr *ns = Rtr_Interface_Nscr_Create();
    EXPECT_EQ(ns->security_zone, nullptr);
    EXPECT_EQ(ns->nhtb_entries, nullptr);
    ns->security_zone = plugin_text("Trust");
    ns->pbr_policy = plugin_text("pbr-out");
    for (const char *peer : {"192.0.2.1", "192.0.2.2"}) {
        // Both bindings name the same tunnel and differ in the peer, each with its own copy of the
        // text.
        RtrT_Nscr_NHTB_Entry *b = plugin_append(ns->nhtb_entries, Rtr_Nscr_NHTB_Entry_Create());
        b->vpn_tunnel = plugin_text("vpn-a");
        b->peer_address = plugin_text(peer);
    }
    // The interface takes over the settings here, so the test must not destroy ns itself.
    intf->nscr_ptr = ns;
    Rtr_Interface_Destroy(intf);
}

} // namespace
