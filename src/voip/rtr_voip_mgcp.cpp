// MGCP records: the MGCP configuration, its call agents and its profiles with their time-outs.
#include "voip/rtr_voip_mgcp.h"

#include "core/rtr_description.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "voip/rtr_voip_defaults.h"

// Builds, finds and releases the MGCP part of a router description. Adding or fetching a call
// agent first goes through the description's MGCP record, made on demand, and then through that
// record's agent list. Profiles and time-outs are created unattached, and a profile can own agents
// of the same type as the main list. Release follows ownership downwards and leaves the
// description's own pointer untouched.
RTR_POOL(RtrT_VoIP_MGCP, 16);
RTR_POOL(RtrT_VoIP_MGCP_Call_Agent, 16);
RTR_POOL(RtrT_VoIP_MGCP_Profile, 16);
RTR_POOL(RtrT_VoIP_MGCP_Profile_Timeout, 16);

RtrT_VoIP_MGCP *Rtr_VoIP_MGCP_Create(DciT_Vendor vendor) noexcept {
    RtrT_VoIP_MGCP *mgcp = rtr_pool_alloc<RtrT_VoIP_MGCP>();
    // Set before the vendor check, so a record for a code without defaults also carries -1 and is
    // not entirely zero.
    if (mgcp) mgcp->restart_delay = -1; /* left unwritten until a file sets it */
    if (!mgcp || !voip_vendor_defaults(vendor)) return mgcp;
    mgcp->request_timeout_min = 500;
    mgcp->request_timeout_max = 4000;
    mgcp->gateway_port = 2427;
    mgcp->message_piggybacking = 1;
    mgcp->default_package = prg_string_copy("trunk-package");
    mgcp->default_codec = prg_string_copy("g711ulaw");
    mgcp->packetization_period = 10;
    mgcp->default_profile_name = prg_string_copy("Default");
    // The texts copied above are listed here along with the function that releases the whole
    // record, so a further default text has to be added to this call as well.
    return rtr_create_done(mgcp, Rtr_VoIP_MGCP_Destroy, mgcp->default_package, mgcp->default_codec, mgcp->default_profile_name);
}

RtrT_VoIP_MGCP *Rtr_VoIP_Curr_MGCP_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    if (!rtr_desc_ptr) return nullptr;
    // The vendor code matters only for the call that creates the record; a later call with another
    // code gets the same record with its first defaults.
    return rtr_record_get_or_create(&rtr_desc_ptr->mgcp_ptr, [&] { return Rtr_VoIP_MGCP_Create(vendor); });
}

void Rtr_VoIP_MGCP_Destroy(RtrT_VoIP_MGCP *mgcp_ptr) noexcept {
    if (!mgcp_ptr) return;
    rtr_list_destroy_clear(&mgcp_ptr->call_agent_lptr, Rtr_VoIP_MGCP_Call_Agent_Destroy);
    prg_mem_free(mgcp_ptr->default_package);
    rtr_text_list_destroy(&mgcp_ptr->package_lptr);
    rtr_text_list_destroy(&mgcp_ptr->host_lptr);
    rtr_texts_free({mgcp_ptr->switchback_mode, mgcp_ptr->switchback_value, mgcp_ptr->source_interface, mgcp_ptr->default_codec,
                    mgcp_ptr->default_profile_name});
    rtr_list_destroy_clear(&mgcp_ptr->profile_lptr, Rtr_VoIP_MGCP_Profile_Destroy);
    prg_mem_free(mgcp_ptr);
}

RtrT_VoIP_MGCP_Call_Agent *Rtr_VoIP_MGCP_Call_Agent_Create(DciT_Vendor vendor) noexcept {
    RtrT_VoIP_MGCP_Call_Agent *agent = rtr_pool_alloc<RtrT_VoIP_MGCP_Call_Agent>();
    if (!agent || !voip_vendor_defaults(vendor)) return agent;
    agent->port = 2727;
    agent->service_type = prg_string_copy("MGCP");
    return rtr_create_done(agent, Rtr_VoIP_MGCP_Call_Agent_Destroy, agent->service_type);
}

RtrT_VoIP_MGCP_Call_Agent *Rtr_VoIP_MGCP_Call_Agent_Create_Add(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return rtr_owner_list_append(Rtr_VoIP_Curr_MGCP_Get(vendor, rtr_desc_ptr), &RtrT_VoIP_MGCP::call_agent_lptr,
                                 Rtr_VoIP_MGCP_Call_Agent_Create, vendor);
}

RtrT_VoIP_MGCP_Call_Agent *Rtr_VoIP_Curr_MGCP_Call_Agent_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    // The append function passed here looks up the MGCP record again from the description. It
    // finds the one already resolved, so a new agent lands in the same list.
    return rtr_owner_list_current(Rtr_VoIP_Curr_MGCP_Get(vendor, rtr_desc_ptr), &RtrT_VoIP_MGCP::call_agent_lptr,
                                  Rtr_VoIP_MGCP_Call_Agent_Create_Add, vendor, rtr_desc_ptr);
}

void Rtr_VoIP_MGCP_Call_Agent_Destroy(RtrT_VoIP_MGCP_Call_Agent *agent_ptr) noexcept {
    if (!agent_ptr) return;
    prg_mem_free(agent_ptr->host_identifier);
    prg_mem_free(agent_ptr->service_type);
    prg_mem_free(agent_ptr->version);
    prg_mem_free(agent_ptr);
}

RtrT_VoIP_MGCP_Profile *Rtr_VoIP_MGCP_Profile_Create(DciT_Vendor) noexcept { return rtr_pool_alloc<RtrT_VoIP_MGCP_Profile>(); }

void Rtr_VoIP_MGCP_Profile_Destroy(RtrT_VoIP_MGCP_Profile *profile_ptr) noexcept {
    if (!profile_ptr) return;
    prg_mem_free(profile_ptr->name);
    // The main agent list uses the same destroy function, so an agent must belong to one list
    // only; sharing it with a profile would free it twice.
    rtr_list_destroy_clear(&profile_ptr->call_agent_lptr, Rtr_VoIP_MGCP_Call_Agent_Destroy);
    rtr_list_destroy_clear(&profile_ptr->timeout_lptr, Rtr_VoIP_MGCP_Profile_Timeout_Destroy);
    prg_mem_free(profile_ptr);
}

RtrT_VoIP_MGCP_Profile_Timeout *Rtr_VoIP_MGCP_Profile_Timeout_Create(DciT_Vendor) noexcept {
    return rtr_pool_alloc<RtrT_VoIP_MGCP_Profile_Timeout>();
}

void Rtr_VoIP_MGCP_Profile_Timeout_Destroy(RtrT_VoIP_MGCP_Profile_Timeout *timeout_ptr) noexcept {
    if (!timeout_ptr) return;
    prg_mem_free(timeout_ptr->timeout_type);
    prg_mem_free(timeout_ptr);
}
