/* The description and interface destroys release the interior-routing records completely:
 * IGRP/RIP/IS-IS instances with their lists, EIGRP processes with instances and networks, and
 * an interface's HSRP settings with groups, virtual addresses and tracked interfaces. */
#include <gtest/gtest.h>

#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_interface.h"
#include "prg.h"
#include "routing/rtr_igp_records.h"
#include "support/pool_balance.h"

namespace {

using IgpRecordsReleaseTest = PoolBalanceTest;

// Builds a group in which the texts and both lists are filled, so that a release that skips one of
// them shows up in the pool balance. The caller owns the result and passes it on by inserting it
// into an interface's group list.
RtrT_HSRP_Group *filled_group(int32_t number) {
    RtrT_HSRP_Group *group = Rtr_HSRP_Group_Create();
    group->number = number;
    Rtr_HSRP_Group_Name_Set(group, "grp");
    Rtr_HSRP_Group_Auth_Key_Set(group, "key");
    // Assigned directly rather than through a setter, so the text has to be a prg_string_copy; a
    // literal could not be freed by the group's destroy.
    group->mac_address_str = prg_string_copy("0000.0c07.ac01");
    group->virtual_addr_lptr = prg_list_create();
    RtrT_Address *vip = Rtr_Address_Create();
    Rtr_Address_Parse("10.0.0.254", "255.255.255.0", vip);
    prg_list_insert(group->virtual_addr_lptr, vip, PRGC_LISTPOS_TAIL);
    group->tracked_intf_lptr = prg_list_create();
    RtrT_HSRP_Tracked_Interface *tracked = Rtr_HSRP_Tracked_Intf_Create();
    Rtr_HSRP_Tracked_Interface_Name_Set(tracked, "Serial0/0");
    prg_list_insert(group->tracked_intf_lptr, tracked, PRGC_LISTPOS_TAIL);
    return group;
}

TEST_F(IgpRecordsReleaseTest, DescriptionDestroyReleasesInstancesAndInterfaceHsrp) {
    // The records below are hung onto this description and never destroyed by the test itself.
    // From each insertion on, the release depends on the description's destroy walking down to
    // them.
    RtrT_Router_Desc *d = Rtr_Description_Create();

    RtrT_IGRP_Instance *igrp = Rtr_IGRP_Instance_Create();
    // The list entries are allocated copies because the instance's destroy frees them together
    // with the list.
    prg_list_insert(igrp->networks, prg_string_copy("10.0.0.0"), PRGC_LISTPOS_TAIL);
    prg_list_insert(igrp->passive_interfaces, prg_string_copy("Gi0/1"), PRGC_LISTPOS_TAIL);
    prg_list_insert(d->igrp_instance_lptr, igrp, PRGC_LISTPOS_TAIL);

    RtrT_EIGRP_Process *eigrp = Rtr_EIGRP_Process_Create();
    // Two processes of two networks each make four network records. In each pair one has a mask
    // text and the other has none, so the release must handle a null text next to a filled one.
    for (int32_t as : {100, 200}) {
        RtrT_EIGRP_Instance *inst = Rtr_EIGRP_Instance_Create();
        inst->as_number = as;
        RtrT_EIGRP_Network *net = Rtr_EIGRP_Network_Create();
        net->mask_text = prg_string_copy("0.0.0.255");
        prg_list_insert(inst->networks, net, PRGC_LISTPOS_TAIL);
        prg_list_insert(inst->networks, Rtr_EIGRP_Network_Create(), PRGC_LISTPOS_TAIL);
        prg_list_insert(eigrp->instances, inst, PRGC_LISTPOS_TAIL);
    }
    prg_list_insert(d->eigrp_process_lptr, eigrp, PRGC_LISTPOS_TAIL);

    RtrT_RIP_Instance *rip = Rtr_RIP_Instance_Create();
    prg_list_insert(rip->passive_intf_lptr, prg_string_copy("Gi0/2"), PRGC_LISTPOS_TAIL);
    prg_list_insert(d->rip_instance_lptr, rip, PRGC_LISTPOS_TAIL);

    RtrT_ISIS_Instance *isis = Rtr_ISIS_Instance_Create(5);
    isis->process_tag = prg_string_copy("core");
    prg_list_insert(isis->interfaces, prg_string_copy("Gi0/0"), PRGC_LISTPOS_TAIL);
    prg_list_insert(isis->passive_interfaces, prg_string_copy("Lo0"), PRGC_LISTPOS_TAIL);
    prg_list_insert(d->isis_instance_lptr, isis, PRGC_LISTPOS_TAIL);

    RtrT_Interface *intf = Rtr_Interface_Physical_Create();
    Rtr_Interface_Name_Set(intf, "Gi0/0");
    // The settings record and its two optional parts are created by hand, giving the interface a
    // chain of interface, settings, group, address and tracked interface to be released from the
    // top.
    intf->hsrp_ptr = Rtr_Interface_HSRP_Create();
    intf->hsrp_ptr->icmp_redirects_ptr = Rtr_HSRP_ICMP_Redirects_Create();
    intf->hsrp_ptr->standby_delay_ptr = Rtr_HSRP_Standby_Delay_Create();
    prg_list_insert(intf->hsrp_ptr->group_lptr, filled_group(1), PRGC_LISTPOS_TAIL);
    prg_list_insert(intf->hsrp_ptr->group_lptr, filled_group(2), PRGC_LISTPOS_TAIL);
    // After the append the interface belongs to the description and must not be destroyed
    // separately.
    Rtr_Description_Interface_Append(d, intf);

    // One call has to release everything built above, including the nested networks and HSRP
    // groups.
    Rtr_Description_Destroy(d);
    /* The fixture checks that every pool and string category is back where it started. */
}

TEST_F(IgpRecordsReleaseTest, DestroysIgnoreNullAndEmptyRecords) {
    // Callers may pass on a pointer that was never filled: null is accepted by these five
    // destroys.
    Rtr_IGRP_Instance_Destroy(nullptr);
    Rtr_EIGRP_Process_Destroy(nullptr);
    Rtr_RIP_Instance_Destroy(nullptr);
    Rtr_ISIS_Instance_Destroy(nullptr);
    Rtr_Interface_HSRP_Destroy(nullptr);
    // A record straight from its create function has nothing added yet. Destroying it must still
    // return the record and whatever its create function allocated, which the fixture's balance
    // check confirms.
    Rtr_IGRP_Instance_Destroy(Rtr_IGRP_Instance_Create());
    Rtr_EIGRP_Process_Destroy(Rtr_EIGRP_Process_Create());
    Rtr_RIP_Instance_Destroy(Rtr_RIP_Instance_Create());
    Rtr_ISIS_Instance_Destroy(Rtr_ISIS_Instance_Create(5));
    Rtr_Interface_HSRP_Destroy(Rtr_Interface_HSRP_Create());
}

} // namespace
