/* Out of memory, records are not made: each Create, failing at any of its allocations, gives
 * NULL and leaves nothing behind, and the lookups that make entries leave their tables whole. */
#include <gtest/gtest.h>

#include <functional>

#include "core/rtr_default_values.h"
#include "core/rtr_description.h"
#include "core/rtr_fixed_defaults.h"
#include "core/rtr_interface.h"
#include "core/rtr_layer2.h"
#include "import/rtr_plugin.h"
#include "import/rtr_summary.h"
#include "legacy/rtr_ipx.h"
#include "legacy/rtr_ipx_intf.h"
#include "legacy/rtr_legacy_bridging.h"
#include "mgmt/rtr_edm_common.h"
#include "mgmt/rtr_snmp.h"
#include "mpls/rtr_ldp_instance.h"
#include "mpls/rtr_mpls_instance.h"
#include "multicast/rtr_mc_msdp.h"
#include "network/rtr_cdp.h"
#include "network/rtr_ma_file_state.h"
#include "qos/rtr_qos.h"
#include "qos/rtr_qos_classes.h"
#include "qos/rtr_qos_queues.h"
#include "routing/rtr_bgp.h"
#include "routing/rtr_community_list.h"
#include "routing/rtr_igp_records.h"
#include "routing/rtr_nhrp.h"
#include "routing/rtr_packet_filter.h"
#include "routing/rtr_redistribution.h"
#include "routing/rtr_routing_records.h"
#include "routing/rtr_vrrp.h"
#include "security/rtr_firewall_filter.h"
#include "security/rtr_pix_fwsm.h"
#include "support/alloc_failure.h"
#include "voip/rtr_voip_config.h"
#include "voip/rtr_voip_mgcp.h"
#include "vpn/rtr_l2vpn.h"
#include "vpn/rtr_services.h"

// Runs record creation repeatedly under failing allocations through the shared walk helpers. A
// walk gets a label, an allocation count, a function that makes something, and a way to release
// it; the longer form also takes a predicate that says whether a result is an acceptable failure.
// Interfaces, descriptions and mapping entries are walked directly, while the other families go
// through tables that erase their record types. The last test covers lookups that add to an owner,
// where the owner has to be released even if no entry came out.
TEST(AllocFailure, InterfaceKinds) {
    struct Case {
        const char *what;
        RtrT_Interface *(*make)();
        int allocations; /* record, address list and address, MTU list, entry and text, (tunnel) */
    } cases[] = {
        {"physical", Rtr_Interface_Physical_Create, 6},
        {"loopback", Rtr_Interface_Loopback_Create, 6},
        {"tunnel", Rtr_Interface_Tunnel_Create, 7},
    };
    for (const Case &c : cases) alloc_failure_walk_create(c.what, c.allocations, c.make, Rtr_Interface_Destroy);
}

TEST(AllocFailure, SubinterfaceLeavesItsParentAsItWas) {
    // Made before the walk, so its own allocations are not among those that fail. The same parent
    // serves all runs, and each run must therefore leave its subinterface list empty for the next.
    RtrT_Interface *parent = Rtr_Interface_Physical_Create();
    ASSERT_NE(parent, nullptr);
    // Gives the subinterface a text to copy, which adds one more allocation that can fail.
    parent->encapsulation = prg_string_copy("dot1q");
    alloc_failure_walk(
        "subinterface", 8,
        [parent] {
            RtrT_Interface *sub = Rtr_Interface_Logical_Subinterface_Create(parent);
            // A subinterface that could not be completed must not stay in the parent's list, where
            // it would be a dangling pointer. The expected size is 1 on success and 0 on failure.
            EXPECT_EQ(prg_list_size(Rtr_Interface_Subinterfaces_Get(parent)), sub ? 1 : 0);
            return sub;
        },
        [](const RtrT_Interface *sub) { return sub == nullptr; },
        [parent](RtrT_Interface *sub) {
            // After a failed run there is nothing to take out of the list, and removing the tail
            // anyway would act on an empty list.
            if (!sub) return;
            EXPECT_STREQ(sub->encapsulation, "dot1q");
            // The parent's list holds the bare pointer, so the entry comes out before the
            // subinterface is destroyed. The cast is needed because the slot is untyped: in a
            // parent it holds the list, in a subinterface it holds the parent. The new entry is at
            // the tail.
            prg_list_remove(static_cast<PrgT_List *>(parent->parent_or_subintfs), PRGC_LISTPOS_TAIL);
            Rtr_Interface_Destroy(sub);
        });
    // The lambdas above hold this pointer, so it can go only after the walk has finished.
    Rtr_Interface_Destroy(parent);
}

// Both functions already have the shape the walk expects and are passed directly. With 22
// allocations this is the highest count given in these tests.
TEST(AllocFailure, Description) { alloc_failure_walk_create("description", 22, Rtr_Description_Create, Rtr_Description_Destroy); }

TEST(AllocFailure, PvcMappingEntryAndAddress) {
    alloc_failure_walk_create("mapping entry", 2, Rtr_Interface_Layer2_PVC_Mapping_Entry_Create,
                              Rtr_Interface_Layer2_PVC_Mapping_Entry_Destroy);
    /* An address added to a new entry: either the entry holds it whole, or the address is not
     * there (the entry itself may stay, as an entry that counts PVCs does). */
    alloc_failure_walk(
        "mapping address", 5,
        [] {
            // The table is made inside the run, so its creation can be hit as well; if that yields
            // null, the Set, the lookup and the destroy all have to cope with a null table.
            PrgT_String_Hash_Table *table = prg_string_hash_table_create(16, 4);
            Rtr_Interface_Layer2_PVC_Mapping_Entry_IP_Address_Set(table, "r1", "Serial0/0", 0x0a000001u, 1);
            return table;
        },
        [](PrgT_String_Hash_Table *table) {
            // The result of the Set is read back from the table. An entry without addresses is
            // accepted, but it must have its key: an entry without one would be half made.
            auto *e = Rtr_Interface_Layer2_PVC_Mapping_Entry_Access(table, "r1", "Serial0/0");
            return !e || (e->key_str && prg_list_size(e->address_lptr) == 0);
        },
        [](PrgT_String_Hash_Table *table) { Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Destroy(table); });
}

namespace {

/* A Create and its Destroy over untyped records, for one table of every family. */
struct FamilyCase {
    // std::function lets records of unrelated types share one table. The pointer travels as void*
    // between the two calls, so make and destroy in a row must be for the same type.
    const char *what;
    std::function<void *()> make;
    std::function<void(void *)> destroy;
};

// T is deduced from the return type of make, which is why that parameter is a real function
// pointer and not a generic callable. Since C++17 noexcept is part of the pointer's type, so a
// function or lambda without it would not match here.
template <typename T, typename Destroy>
FamilyCase family_case(const char *what, T *(*make)() noexcept, Destroy destroy) {
    // The lambdas capture by value because the returned case outlives this call's parameters. The
    // cast back to T* restores the type that the make side dropped.
    return {what, [make] { return static_cast<void *>(make()); }, [destroy](void *p) { destroy(static_cast<T *>(p)); }};
}

// Profile passed to the Creates that need a vendor system. As a namespace constant it can be used
// in lambdas without a capture, and a lambda with a capture could not become a function pointer.
constexpr RtrT_Default_Values_Vendor_Os_Type kIos = RTRC_DEFAULT_VALUES_CISCO_IOS;

} // namespace

// The records of the other families, each with parts made after the record itself.
TEST(AllocFailure, FamilyCreates) {
    // The wrapping lambdas bind the arguments some Creates need and give all of them one form. The
    // unary plus turns each lambda into a function pointer; without it T could not be deduced, as
    // template deduction does not look through that conversion. A new family needs one more row,
    // with noexcept on its lambda.
    const FamilyCase cases[] = {
        family_case(
            "IPX", +[]() noexcept { return Rtr_IPX_Create(); }, Rtr_IPX_Destroy),
        family_case(
            "IPX RIP", +[]() noexcept { return Rtr_IPX_RIP_Create(); }, Rtr_IPX_RIP_Destroy),
        family_case(
            "IPX SAP", +[]() noexcept { return Rtr_IPX_SAP_Create(); }, Rtr_IPX_SAP_Destroy),
        family_case(
            "bridge group", +[]() noexcept { return Rtr_Legacy_TB_Bridge_Group_Create(1); }, Rtr_Legacy_TB_Bridge_Group_Destroy),
        family_case(
            "DLSw group", +[]() noexcept { return Rtr_DLSW_Group_Create(); }, Rtr_DLSW_Group_Destroy),
        family_case(
            "SNMP server", +[]() noexcept { return Rtr_Snmp_Server_Create(); }, Rtr_Snmp_Server_Destroy),
        family_case(
            "logging", +[]() noexcept { return Rtr_Logging_Create(); }, Rtr_Logging_Destroy),
        family_case(
            "LDP", +[]() noexcept { return Rtr_LDP_Instance_Create(kIos); }, Rtr_LDP_Instance_Destroy),
        family_case(
            "LSP", +[]() noexcept { return Rtr_MPLS_LSP_Create(); }, Rtr_MPLS_LSP_Destroy),
        family_case(
            "QoS", +[]() noexcept { return Rtr_QoS_Create(kIos); }, Rtr_QoS_Destroy),
        family_case(
            "code point aliases", +[]() noexcept { return Rtr_QoS_Code_Point_Alias_Create(); }, Rtr_QoS_Code_Point_Alias_Destroy),
        family_case(
            "priority list", +[]() noexcept { return Rtr_QoS_PQ_List_Create(); }, Rtr_QoS_PQ_List_Destroy),
        family_case(
            "traffic class", +[]() noexcept { return Rtr_QoS_Traffic_Class_Create(); }, Rtr_QoS_Traffic_Class_Destroy),
        family_case(
            "filter term", +[]() noexcept { return Rtr_Firewall_Filter_Term_Create(); }, Rtr_Firewall_Filter_Term_Destroy),
        family_case(
            "FWSM", +[]() noexcept { return Rtr_PIX_FWSM_Instance_Create(); }, Rtr_PIX_FWSM_Instance_Destroy),
        family_case(
            "MGCP", +[]() noexcept { return Rtr_VoIP_MGCP_Create(RTRC_FIXED_DEFAULTS_IOS); }, Rtr_VoIP_MGCP_Destroy),
        family_case(
            "VFI", +[]() noexcept { return Rtr_Vfi_Create("v1", kIos); }, Rtr_Vfi_Destroy),
        family_case(
            "VPLS", +[]() noexcept { return Rtr_Services_VPLS_Create(); }, Rtr_Services_VPLS_Destroy),
        family_case(
            "NHRP", +[]() noexcept { return Rtr_Interface_NHRP_Create(); }, Rtr_Interface_NHRP_Destroy),
        family_case(
            "packet filter entry", +[]() noexcept { return Rtr_Packet_Filter_Entry_Create(); }, Rtr_Packet_Filter_Entry_Destroy),
        family_case(
            "redistribution", +[]() noexcept { return Rtr_Redistribution_Create(); }, Rtr_Redistribution_Destroy),
        family_case(
            "BGP global", +[]() noexcept { return Rtr_BGP_Global_Props_Create(kIos); }, Rtr_BGP_Global_Props_Destroy),
        family_case(
            "BGP peer group", +[]() noexcept { return Rtr_BGP_Peergroup_Create(kIos); }, Rtr_BGP_Peergroup_Destroy),
        family_case(
            "extended communities", +[]() noexcept { return Rtr_Ext_Community_Group_Create(); }, Rtr_Ext_Community_Group_Destroy),
        family_case(
            "VRRP", +[]() noexcept { return Rtr_Interface_VRRP_Create("Gi0/0", kIos); }, Rtr_Interface_VRRP_Destroy),
        family_case(
            "IGRP", +[]() noexcept { return Rtr_IGRP_Instance_Create(); }, Rtr_IGRP_Instance_Destroy),
        family_case(
            "plugin", +[]() noexcept { return Rtr_Plugin_Create(); }, Rtr_Plugin_Destroy),
        family_case(
            "summary", +[]() noexcept { return Rtr_Summary_Create(); }, Rtr_Summary_Destroy),
        family_case(
            "assistant file state", +[]() noexcept { return Rtr_Ma_File_State_Create(); }, Rtr_Ma_File_State_Destroy),
        family_case(
            "CDP neighbour", +[]() noexcept { return Rtr_CDP_Neighbor_Create(); }, Rtr_CDP_Neighbor_Destroy),
    };
    // The same count of 1 is passed for all families, so unlike the interface tests no allocation
    // count has to be kept per record type.
    for (const FamilyCase &c : cases) alloc_failure_walk_create(c.what, 1, c.make, c.destroy);
}

/* A lookup that makes its entry and appends it to its owner's list, the list itself made on the
 * first append: failing at any allocation, no entry is handed out and none is left behind
 * (before, a made entry was lost when its list could not be made). The owner is made in the
 * same run and released with everything it holds. */
struct FirstAppendCase {
    // The entry returned by append stays the property of the owner, so a row has a destroy for the
    // owner and none for the entry. The owner must be new, since a list made by an earlier append
    // would leave nothing of the first append to fail.
    const char *what;
    std::function<void *()> make_owner;
    std::function<void *(void *owner)> append;
    std::function<void(void *owner)> destroy_owner;
};

// Carries the owner along with the entry, because after a failed append the entry is null and the
// owner would otherwise be lost to the release step.
struct OwnedEntry {
    void *owner;
    void *entry;
};

TEST(AllocFailure, FirstAppendLeavesNoEntryBehind) {
    // The casts in a row must all name the type its make_owner returns, as the compiler cannot
    // check them through void*. The first two rows cover two levels of one structure: a peer group
    // within a BGP instance, then a neighbour within a peer group. The voice port row has no key
    // to look up and simply adds a port.
    const FirstAppendCase cases[] = {
        {"BGP peer group", [] { return static_cast<void *>(Rtr_BGP_Instance_Create(kIos)); },
         [](void *in) {
             return static_cast<void *>(Rtr_BGP_Peergroup_By_Name_Get(static_cast<RtrT_BGP_Instance *>(in), "core", kIos));
         },
         [](void *in) { Rtr_BGP_Instance_Destroy(static_cast<RtrT_BGP_Instance *>(in)); }},
        {"BGP neighbour", [] { return static_cast<void *>(Rtr_BGP_Peergroup_Create(kIos)); },
         [](void *pg) {
             return static_cast<void *>(
                 Rtr_BGP_Neighbor_By_Address_Get(static_cast<RtrT_BGP_Peer_Group *>(pg), "10.0.0.1", kIos));
         },
         [](void *pg) { Rtr_BGP_Peergroup_Destroy(static_cast<RtrT_BGP_Peer_Group *>(pg)); }},
        {"bridge group", [] { return static_cast<void *>(Rtr_Legacy_TB_Instance_Create()); },
         [](void *tb) {
             return static_cast<void *>(Rtr_Legacy_TB_Bridge_Group_Get(static_cast<RtrT_Legacy_TB_Instance *>(tb), 1));
         },
         [](void *tb) { Rtr_Legacy_TB_Instance_Destroy(static_cast<RtrT_Legacy_TB_Instance *>(tb)); }},
        {"voice port", [] { return static_cast<void *>(Rtr_Description_Create()); },
         [](void *d) {
             return static_cast<void *>(Rtr_VoIP_Voice_Ports_Create_Add(DCIC_VENDOR_CISCO, static_cast<RtrT_Router_Desc *>(d)));
         },
         [](void *d) { Rtr_Description_Destroy(static_cast<RtrT_Router_Desc *>(d)); }},
        {"MSDP peer", [] { return static_cast<void *>(Rtr_MC_MSDP_Create(DCIC_VENDOR_CISCO)); },
         [](void *m) {
             return static_cast<void *>(
                 Rtr_MC_MSDP_Peer_Get_By_Name(static_cast<RtrT_MC_MSDP *>(m), "10.0.0.2", DCIC_VENDOR_CISCO));
         },
         [](void *m) { Rtr_MC_MSDP_Destroy(static_cast<RtrT_MC_MSDP *>(m)); }},
    };
    for (const FirstAppendCase &c : cases) {
        // The reference capture of the row is enough, since the table outlives the loop.
        alloc_failure_walk(
            c.what, 2,
            [&c] {
                void *owner = c.make_owner();
                // If the owner could not be made, the append is skipped and the entry stays null,
                // which the predicate counts as a proper failure. The release step is then given a
                // null owner.
                return OwnedEntry{owner, owner ? c.append(owner) : nullptr};
            },
            [](const OwnedEntry &made) { return made.entry == nullptr; },
            [&c](const OwnedEntry &made) { c.destroy_owner(made.owner); });
    }
}
