/* Interface aggregation: EtherChannel settings, their parameter records and the member
 * post-processing that attaches member ports to their channel interface. */
#include "core/rtr_aggregation.h"

#include <cstdio>
#include <cstring>

#include "core/rtr_core_messages.h"
#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_interface.h"
#include "core/rtr_interface_codes.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_text.h"
#include "ets_msg.h"
#include "vos.h"

// Manages the channel record that hangs off an interface, with its Ethernet, serial and channel
// parameter records below it, and links member ports to their channel. Where a record has them,
// Get creates what is missing, Access only looks, Set stores a pointer and Destroy frees the
// record with what it owns. A member port's record names its channel, while the channel's own
// record lists the member ports. The post-processing step at the end resolves that name, joins the
// two sides and works out the channel's rate from its members, so it needs the interfaces to be in
// the description already.
RTR_POOL(RtrT_Interface_EtherChannel, 2);

namespace {

/* The rate a channel assumes per member when its members disagree or report no rate. */
constexpr double rtr_aggregation_default_member_rate = 100000000.0;

} // namespace

extern "C" {

RtrT_Interface_EtherChannel *Rtr_Interface_EtherChannel_Create(void) noexcept {
    FIN("Rtr_Interface_EtherChannel_Create ()");
    auto *ethch = rtr_pool_alloc<RtrT_Interface_EtherChannel>();
    if (!ethch) return nullptr;
    ethch->reserved = -1;
    return ethch;
}

RtrT_Interface_EtherChannel *Rtr_Interface_EtherChannel_Get(RtrT_Interface *intf_ptr) noexcept {
    FIN("Rtr_Interface_EtherChannel_Get (intf_ptr)");
    if (!intf_ptr) return nullptr;
    // The new record is stored in the interface's own slot, so later calls return the same one.
    // Use Access where merely asking must not turn an interface into one with channel settings.
    return rtr_record_get_or_create(&intf_ptr->ethch_ptr, Rtr_Interface_EtherChannel_Create);
}

RtrT_Interface_EtherChannel *Rtr_Interface_EtherChannel_Access(RtrT_Interface *intf_ptr) noexcept {
    FIN("Rtr_Interface_EtherChannel_Access (intf_ptr)");
    return intf_ptr ? intf_ptr->ethch_ptr : nullptr;
}

void Rtr_Interface_EtherChannel_Set(RtrT_Interface *intf_ptr, RtrT_Interface_EtherChannel *ethch_intf_ptr) noexcept {
    FIN("Rtr_Interface_EtherChannel_Set (intf_ptr, ethch_intf_ptr)");
    // Only the pointer changes: a record held before is not freed, and the interface is not
    // entered in the new record's reference list. When several interfaces share one record, enter
    // each with Rtr_Interface_Etherchannel_Ref_Interface_Unique_Add, so that Destroy can clear
    // their pointers.
    if (intf_ptr) intf_ptr->ethch_ptr = ethch_intf_ptr;
}

// Frees the name and the parameter records, but only the list structure for members and
// references, since the interfaces in them are not owned here. Every interface in the reference
// list is dereferenced, so those interfaces must still exist when this runs.
void Rtr_Interface_EtherChannel_Destroy(RtrT_Interface_EtherChannel *ethch_intf_ptr) noexcept {
    FIN("Rtr_Interface_EtherChannel_Destroy (ethch_intf_ptr)");
    if (!ethch_intf_ptr) return;
    prg_list_destroy(ethch_intf_ptr->member_lptr, 0); // the interfaces belong to the description
    prg_mem_free(ethch_intf_ptr->channel_name);
    Rtr_Interface_EtherChannel_Eth_Parms_Destroy(ethch_intf_ptr->eth_params_ptr);
    Rtr_Interface_EtherChannel_Ser_Parms_Destroy(ethch_intf_ptr->ser_params_ptr);
    Rtr_Interface_Channel_Aggr_Parm_Destroy(ethch_intf_ptr->channel_aggr_ptr);
    if (PrgT_List *refs = ethch_intf_ptr->ref_intf_lptr) {
        // Interfaces sharing this record must not destroy it a second time.
        while (refs->size > 0) {
            auto *intf = static_cast<RtrT_Interface *>(prg_list_remove(refs, PRGC_LISTPOS_TAIL));
            // An interface may have been given a different record since it was entered; only a
            // pointer to the record now being freed is cleared.
            if (intf && intf->ethch_ptr == ethch_intf_ptr) intf->ethch_ptr = nullptr;
        }
        prg_list_destroy(refs, 0);
    }
    ethch_intf_ptr->channel_intf_ptr = nullptr;
    prg_mem_free(ethch_intf_ptr);
}

void Rtr_Interface_EtherChannel_Parent_Name_Set(RtrT_Interface_EtherChannel *ethch_intf_ptr,
                                                const char *parent_name_str) noexcept {
    FIN("Rtr_Interface_EtherChannel_Parent_Name_Set (ethch_intf_ptr, parent_name_str)");
    // A NULL name leaves the current one in place, so this call cannot be used to clear it.
    if (!ethch_intf_ptr || !parent_name_str) return;
    rtr_text_replace_unless_equal_with(&ethch_intf_ptr->channel_name, parent_name_str,
                                       rtr_pool_string<RtrT_Interface_EtherChannel>);
}

char *Rtr_Interface_EtherChannel_Parent_Name_Get(RtrT_Interface_EtherChannel *ethch_intf_ptr) noexcept {
    FIN("Rtr_Interface_EtherChannel_Parent_Name_Get (ethch_intf_ptr)");
    return ethch_intf_ptr ? ethch_intf_ptr->channel_name : nullptr;
}

void Rtr_Interface_EtherChannel_Parent_Set(RtrT_Interface_EtherChannel *ethch_intf_ptr, RtrT_Interface *intf_ptr) noexcept {
    FIN("Rtr_Interface_EtherChannel_Parent_Set (ethch_intf_ptr, intf_ptr)");
    // The parent is a borrowed pointer that Destroy does not free. It is separate from
    // channel_intf_ptr, which the member post-processing fills in.
    if (ethch_intf_ptr) ethch_intf_ptr->parent_intf_ptr = intf_ptr;
}

PrgT_List *Rtr_Interface_EtherChannel_Member_List_Get(RtrT_Interface_EtherChannel *ethch_intf_ptr) noexcept {
    FIN("Rtr_Interface_EtherChannel_Member_List_Get (ethch_intf_ptr)");
    // This is the live list, not a copy, and its interfaces are borrowed. It stays NULL until
    // post-processing creates it for the first member or something else sets it.
    return ethch_intf_ptr ? ethch_intf_ptr->member_lptr : nullptr;
}

int Rtr_Interface_EtherChannel_Num_Member_Interfaces_Get(RtrT_Interface_EtherChannel *ethch_intf_ptr) noexcept {
    FIN("Rtr_Interface_EtherChannel_Num_Member_Interfaces_Get (ethch_intf_ptr)");
    return ethch_intf_ptr ? prg_list_size(ethch_intf_ptr->member_lptr) : 0;
}

void Rtr_Interface_Etherchannel_Ref_Interface_Unique_Add(RtrT_Interface_EtherChannel *ethch_intf_ptr,
                                                         RtrT_Interface *intf_ptr) noexcept {
    FIN("Rtr_Interface_Etherchannel_Ref_Interface_Unique_Add (ethch_intf_ptr, intf_ptr)");
    if (!ethch_intf_ptr || !intf_ptr) return;
    if (!ethch_intf_ptr->ref_intf_lptr) ethch_intf_ptr->ref_intf_lptr = prg_list_create();
    PrgT_List *refs = ethch_intf_ptr->ref_intf_lptr;
    // Entries are matched by pointer, so adding the same interface again changes nothing. The
    // interface's own ethch_ptr is not set here; that remains the caller's step.
    if (rtr_list_index_of(refs, intf_ptr) < 0) prg_list_insert(refs, intf_ptr, PRGC_LISTPOS_TAIL);
}

RtrT_Intf_Aggr_Eth_Params *Rtr_Interface_EtherChannel_Eth_Parms_Create(int protocol) noexcept {
    FIN("Rtr_Interface_EtherChannel_Eth_Parms_Create (protocol)");
    auto *eth = rtr_plain_alloc<RtrT_Intf_Aggr_Eth_Params>();
    if (!eth) return nullptr;
    // Only 1 is kept as given; every other number becomes 0, so a protocol of 7 is stored as 0.
    eth->protocol = protocol == 1 ? 1 : 0;
    return eth;
}

RtrT_Intf_Aggr_Eth_Params *Rtr_Interface_EtherChannel_Eth_Parms_Get(RtrT_Interface_EtherChannel *ethch_intf_ptr,
                                                                    int protocol) noexcept {
    FIN("Rtr_Interface_EtherChannel_Eth_Parms_Get (ethch_intf_ptr, protocol)");
    if (!ethch_intf_ptr) return nullptr;
    // The protocol counts only when the record is created. If one exists already, it is returned
    // with the protocol it has, even when the caller passes another.
    return rtr_record_get_or_create(&ethch_intf_ptr->eth_params_ptr,
                                    [&] { return Rtr_Interface_EtherChannel_Eth_Parms_Create(protocol); });
}

void Rtr_Interface_EtherChannel_Eth_Parms_Set(RtrT_Interface_EtherChannel *ethch_intf_ptr,
                                              RtrT_Intf_Aggr_Eth_Params *eth_parms_ptr) noexcept {
    FIN("Rtr_Interface_EtherChannel_Eth_Parms_Set (ethch_intf_ptr, eth_parms_ptr)");
    if (ethch_intf_ptr) ethch_intf_ptr->eth_params_ptr = eth_parms_ptr;
}

RtrT_Intf_Aggr_Eth_Params *Rtr_Interface_EtherChannel_Eth_Parms_Access(RtrT_Interface_EtherChannel *ethch_intf_ptr) noexcept {
    FIN("Rtr_Interface_EtherChannel_Eth_Parms_Access (ethch_intf_ptr)");
    return ethch_intf_ptr ? ethch_intf_ptr->eth_params_ptr : nullptr;
}

void Rtr_Interface_EtherChannel_Eth_Parms_Destroy(RtrT_Intf_Aggr_Eth_Params *eth_parms_ptr) noexcept {
    FIN("Rtr_Interface_EtherChannel_Eth_Parms_Destroy (eth_parms_ptr)");
    if (!eth_parms_ptr) return;
    // The PAgP and LACP records are reachable only through this one, so they have to go first.
    Rtr_Interface_EtherChannel_Eth_PAGP_Destroy(eth_parms_ptr->pagp_ptr);
    Rtr_Interface_EtherChannel_Eth_LACP_Destroy(eth_parms_ptr->lacp_ptr);
    prg_mem_free(eth_parms_ptr);
}

RtrT_Intf_Aggr_Ser_Params *Rtr_Interface_EtherChannel_Ser_Parms_Create(void) noexcept {
    FIN("Rtr_Interface_EtherChannel_Ser_Parms_Create ()");
    return rtr_plain_alloc<RtrT_Intf_Aggr_Ser_Params>();
}

RtrT_Intf_Aggr_Ser_Params *Rtr_Interface_EtherChannel_Ser_Parms_Get(RtrT_Interface_EtherChannel *ethch_intf_ptr) noexcept {
    FIN("Rtr_Interface_EtherChannel_Ser_Parms_Get (ethch_intf_ptr)");
    if (!ethch_intf_ptr) return nullptr;
    return rtr_record_get_or_create(&ethch_intf_ptr->ser_params_ptr, Rtr_Interface_EtherChannel_Ser_Parms_Create);
}

void Rtr_Interface_EtherChannel_Ser_Parms_Set(RtrT_Interface_EtherChannel *ethch_intf_ptr,
                                              RtrT_Intf_Aggr_Ser_Params *ser_parms_ptr) noexcept {
    FIN("Rtr_Interface_EtherChannel_Ser_Parms_Set (ethch_intf_ptr, ser_parms_ptr)");
    if (ethch_intf_ptr) ethch_intf_ptr->ser_params_ptr = ser_parms_ptr;
}

RtrT_Intf_Aggr_Ser_Params *Rtr_Interface_EtherChannel_Ser_Parms_Access(RtrT_Interface_EtherChannel *ethch_intf_ptr) noexcept {
    FIN("Rtr_Interface_EtherChannel_Ser_Parms_Access (ethch_intf_ptr)");
    return ethch_intf_ptr ? ethch_intf_ptr->ser_params_ptr : nullptr;
}

void Rtr_Interface_EtherChannel_Ser_Parms_Destroy(RtrT_Intf_Aggr_Ser_Params *ser_parms_ptr) noexcept {
    FIN("Rtr_Interface_EtherChannel_Ser_Parms_Destroy (ser_parms_ptr)");
    prg_mem_free(ser_parms_ptr);
}

RtrT_Interface_Channel_Aggr_Parm *Rtr_Interface_Channel_Aggr_Parm_Create(void) noexcept {
    FIN("Rtr_Interface_Channel_Aggr_Parm_Create ()");
    auto *parm = rtr_plain_alloc<RtrT_Interface_Channel_Aggr_Parm>();
    if (!parm) return nullptr;
    // These defaults are what a caller sees on first access through Get. The key starts at -1,
    // which keeps a configured key of 0 distinguishable from one that was not set.
    parm->aggregation_type = 3;
    parm->minimum_links = 1;
    parm->distribution_algorithm = RTRC_DISTRIB_NONE;
    parm->admin_key = -1;
    return parm;
}

RtrT_Interface_Channel_Aggr_Parm *Rtr_Interface_Channel_Aggr_Parm_Get(RtrT_Interface_EtherChannel *ethch_intf_ptr) noexcept {
    FIN("Rtr_Interface_Channel_Aggr_Parm_Get (ethch_intf_ptr)");
    // Unlike the other Get functions, a NULL owner yields a fresh record with the defaults instead
    // of NULL. Nothing holds that record, so the caller owns it and must release it with
    // Rtr_Interface_Channel_Aggr_Parm_Destroy; two such calls give two separate records.
    if (!ethch_intf_ptr) return Rtr_Interface_Channel_Aggr_Parm_Create();
    return rtr_record_get_or_create(&ethch_intf_ptr->channel_aggr_ptr, Rtr_Interface_Channel_Aggr_Parm_Create);
}

void Rtr_Interface_Channel_Aggr_Parm_Set(RtrT_Interface_EtherChannel *ethch_intf_ptr,
                                         RtrT_Interface_Channel_Aggr_Parm *aggr_parm_ptr) noexcept {
    FIN("Rtr_Interface_Channel_Aggr_Parm_Set (ethch_intf_ptr, aggr_parm_ptr)");
    if (ethch_intf_ptr) ethch_intf_ptr->channel_aggr_ptr = aggr_parm_ptr;
}

RtrT_Interface_Channel_Aggr_Parm *Rtr_Interface_Channel_Aggr_Parm_Access(RtrT_Interface_EtherChannel *ethch_intf_ptr) noexcept {
    FIN("Rtr_Interface_Channel_Aggr_Parm_Access (ethch_intf_ptr)");
    return ethch_intf_ptr ? ethch_intf_ptr->channel_aggr_ptr : nullptr;
}

void Rtr_Interface_Channel_Aggr_Parm_Destroy(RtrT_Interface_Channel_Aggr_Parm *aggr_parm_ptr) noexcept {
    FIN("Rtr_Interface_Channel_Aggr_Parm_Destroy (aggr_parm_ptr)");
    prg_mem_free(aggr_parm_ptr);
}

RtrT_Interface_Aggr_LACP *Rtr_Interface_EtherChannel_Eth_LACP_Create(void) noexcept {
    FIN("Rtr_Interface_EtherChannel_Eth_LACP_Create ()");
    auto *lacp = rtr_plain_alloc<RtrT_Interface_Aggr_LACP>();
    if (!lacp) return nullptr;
    lacp->mode = 5;
    // 32768 is the customary LACP port priority, the middle of the 16-bit range; a lower number
    // means a higher priority.
    lacp->port_priority = 32768;
    lacp->transmit_rate = 0;
    return lacp;
}

RtrT_Interface_Aggr_LACP *Rtr_Interface_EtherChannel_Eth_LACP_Get(RtrT_Intf_Aggr_Eth_Params *eth_parms_ptr) noexcept {
    FIN("Rtr_Interface_EtherChannel_Eth_LACP_Get (eth_parms_ptr)");
    if (!eth_parms_ptr) return nullptr;
    return rtr_record_get_or_create(&eth_parms_ptr->lacp_ptr, Rtr_Interface_EtherChannel_Eth_LACP_Create);
}

void Rtr_Interface_EtherChannel_Eth_LACP_Set(RtrT_Intf_Aggr_Eth_Params *eth_parms_ptr,
                                             RtrT_Interface_Aggr_LACP *lacp_ptr) noexcept {
    FIN("Rtr_Interface_EtherChannel_Eth_LACP_Set (eth_parms_ptr, lacp_ptr)");
    if (eth_parms_ptr) eth_parms_ptr->lacp_ptr = lacp_ptr;
}

RtrT_Interface_Aggr_LACP *Rtr_Interface_EtherChannel_Eth_LACP_Access(RtrT_Intf_Aggr_Eth_Params *eth_parms_ptr) noexcept {
    FIN("Rtr_Interface_EtherChannel_Eth_LACP_Access (eth_parms_ptr)");
    return eth_parms_ptr ? eth_parms_ptr->lacp_ptr : nullptr;
}

void Rtr_Interface_EtherChannel_Eth_LACP_Destroy(RtrT_Interface_Aggr_LACP *lacp_ptr) noexcept {
    FIN("Rtr_Interface_EtherChannel_Eth_LACP_Destroy (lacp_ptr)");
    prg_mem_free(lacp_ptr);
}

void Rtr_Interface_EtherChannel_Eth_LACP_Juniper_Defaults_Set(RtrT_Interface_Aggr_LACP *lacp_ptr) noexcept {
    FIN("Rtr_Interface_EtherChannel_Eth_LACP_Juniper_Defaults_Set (lacp_ptr)");
    // Only the mode changes, from the 5 that Create sets to 4; priority and rate keep their
    // values. Call it before applying a configured mode, because it overwrites whatever is there.
    if (lacp_ptr) lacp_ptr->mode = 4;
}

RtrT_Interface_Aggr_PAgP *Rtr_Interface_EtherChannel_Eth_PAGP_Create(void) noexcept {
    FIN("Rtr_Interface_EtherChannel_Eth_PAGP_Create ()");
    auto *pagp = rtr_plain_alloc<RtrT_Interface_Aggr_PAgP>();
    if (!pagp) return nullptr;
    // The new record belongs to nobody until it is stored in an Ethernet parameter record's
    // pagp_ptr, from where it is freed along with its owner.
    pagp->mode = 2;
    pagp->silent = 1;
    return pagp;
}

RtrT_Interface_Aggr_PAgP *Rtr_Interface_EtherChannel_Eth_PAGP_Access(RtrT_Intf_Aggr_Eth_Params *eth_parms_ptr) noexcept {
    FIN("Rtr_Interface_EtherChannel_Eth_PAGP_Access (eth_parms_ptr)");
    return eth_parms_ptr ? eth_parms_ptr->pagp_ptr : nullptr;
}

void Rtr_Interface_EtherChannel_Eth_PAGP_Destroy(RtrT_Interface_Aggr_PAgP *pagp_ptr) noexcept {
    FIN("Rtr_Interface_EtherChannel_Eth_PAGP_Destroy (pagp_ptr)");
    prg_mem_free(pagp_ptr);
}

// Attaches one member port to the channel it names and updates the channel's rate. Returns 1 once
// the port is in the member list, otherwise 0. Run it once per port: there is no duplicate check,
// so a second run would list the port again and count its rate twice. With two matching ports of
// 1000000000, the first sets the channel to that rate and the second raises it to 2000000000.
int rtr_parse_postproc_intf_ethch_member_ref(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Interface *intf_ptr) noexcept {
    FIN("rtr_parse_postproc_intf_ethch_member_ref (rtr_desc_ptr, intf_ptr)");
    // An interface without a channel name is not a member of anything, so it is passed over
    // without a message.
    if (!rtr_desc_ptr || !intf_ptr || !intf_ptr->ethch_ptr || !intf_ptr->ethch_ptr->channel_name) return 0;
    RtrT_Interface_EtherChannel *member_ethch = intf_ptr->ethch_ptr;
    const char *hostname = rtr_desc_ptr->hostname ? rtr_desc_ptr->hostname : "";
    char line1[1024], line2[256];

    RtrT_Interface *channel = Rtr_Description_Interface_By_Name_Access(rtr_desc_ptr, member_ethch->channel_name);
    // A port may name a channel that the description does not contain. This is logged and the port
    // stays unattached, with its channel_intf_ptr untouched.
    if (!channel) {
        std::snprintf(line1, sizeof line1, rtr_msg_channel_not_configured, intf_ptr->name ? intf_ptr->name : "", hostname,
                      member_ethch->channel_name);
        Ets_Msg_Info_Logged(0, rtr_msg_device_import, line1, "");
        return 0;
    }
    member_ethch->channel_intf_ptr = channel;

    // Get rather than Access, because the channel interface may have no record of its own yet and
    // needs one to hold the member list.
    RtrT_Interface_EtherChannel *channel_ethch = Rtr_Interface_EtherChannel_Get(channel);
    if (!channel_ethch) return 0;
    if (!channel_ethch->member_lptr) channel_ethch->member_lptr = prg_list_create();
    PrgT_List *members = channel_ethch->member_lptr;
    if (!members) return 0;

    if (members->size == 0) {
        prg_list_insert(members, intf_ptr, PRGC_LISTPOS_TAIL);
        // The first member's rate replaces whatever rate the channel had; from here on the
        // channel's rate is a sum over its members.
        channel->data_rate = intf_ptr->data_rate;
        return 1;
    }
    // A rate of 0.0 marks a channel that runs on the default rate, as the mismatch case below
    // leaves it. Comparing exactly is sound because 0.0 is assigned, not calculated. Later ports
    // then skip the comparison and each add one default share: after a mismatch at two members the
    // default is 200000000, and a third port makes it 300000000.
    if (channel->data_rate == 0.0) {
        prg_list_insert(members, intf_ptr, PRGC_LISTPOS_TAIL);
        channel->default_data_rate += rtr_aggregation_default_member_rate;
        return 1;
    }
    // Comparing with the first member is enough: while the channel's rate is a sum, the members
    // accepted earlier matched that same port.
    auto *first = rtr_list_at<RtrT_Interface>(members, 0);
    bool compatible = first && first->media_type == intf_ptr->media_type && first->data_rate == intf_ptr->data_rate;
    // The port joins even when it does not match, and it must be inserted before the default is
    // worked out below, since that uses the member count including this port.
    prg_list_insert(members, intf_ptr, PRGC_LISTPOS_TAIL);
    if (compatible) {
        channel->data_rate += intf_ptr->data_rate;
        return 1;
    }
    // This message appears once per channel rather than for each further port, because the rate
    // set to 0.0 below sends later members through the earlier branch.
    std::snprintf(line1, sizeof line1, rtr_msg_channel_incompatible, channel->name ? channel->name : "", hostname);
    std::snprintf(line2, sizeof line2, rtr_msg_channel_default_rate, rtr_aggregation_default_member_rate);
    Ets_Msg_Info_Logged(0, rtr_msg_device_import, line1, line2);
    channel->data_rate = 0.0;
    // The default is recalculated from the member count and the sum gathered so far is dropped.
    // Two ports of 1000000000 followed by one of 100000000 give 3 * 100000000 = 300000000, not
    // 2100000000.
    channel->default_data_rate = members->size * rtr_aggregation_default_member_rate;
    return 1;
}

} // extern "C"
