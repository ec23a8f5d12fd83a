// SIP records: the SIP configuration with its registrars, timers and servers, and the survivable
// remote-site registration record with its registration pools and their entries.
#include "voip/rtr_voip_sip.h"

#include "core/rtr_description.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "voip/rtr_voip_defaults.h"

// Builds, finds and releases a tree that starts at the description's SIP record: registrar, timer
// and server lists on one side, and on the other a single SRST record with a list of registration
// pools. Each add function walks down from the description, creating records on the way as needed,
// and appends to the record it reaches. Entries of a registration pool go to the current one, so a
// pool must be added before the entries meant for it. Release starts at the top, each owner
// freeing its children before itself.
RTR_POOL(RtrT_VoIP_SIP, 16);
RTR_POOL(RtrT_VoIP_SIP_Registrar, 16);
RTR_POOL(RtrT_VoIP_SIP_Timers, 16);
RTR_POOL(RtrT_VoIP_SIP_Server, 16);
RTR_POOL(RtrT_VoIP_SIP_SRST, 16);
RTR_POOL(RtrT_VoIP_SIP_SRST_Registration, 16);
RTR_POOL(RtrT_VoIP_SIP_SRST_Regt_ID, 16);
RTR_POOL(RtrT_VoIP_SIP_SRST_Regt_Proxy, 16);
RTR_POOL(RtrT_VoIP_SIP_SRST_Registration_Msg_Handling, 16);
RTR_POOL(RtrT_VoIP_SIP_SRST_Translation, 16);
RTR_POOL(RtrT_VoIP_SIP_SRST_PSTN_SIP_Alias, 16);
RTR_POOL(RtrT_VoIP_SIP_SRST_Call_Restr, 16);

namespace {

using Pool = RtrT_VoIP_SIP_SRST_Registration;

/* Appends to the SIP list `slot` (SIP record made on demand). */
template <typename T>
T *sip_append(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr, PrgT_List *RtrT_VoIP_SIP::*slot,
              T *(*create)(DciT_Vendor) noexcept) noexcept {
    // The slot is a pointer to a member, so one template serves the registrar, timer and server
    // lists. The lists are untyped: T ties the create function to the returned type but not to the
    // slot, so a wrong slot would compile and the record would later reach the wrong destroy
    // function.
    return rtr_owner_list_append(Rtr_VoIP_Curr_SIP_Get(vendor, rtr_desc_ptr), slot, create, vendor);
}

/* Appends to the current pool's list `slot`; nothing without a current pool (an existing but
 * empty pool list). */
template <typename T>
T *pool_append(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr, PrgT_List *Pool::*slot,
               T *(*create)(DciT_Vendor) noexcept) noexcept {
    // Finding the registration pool can itself create records. On an empty description, adding one
    // Regt_ID entry makes the SIP record, the SRST record, a first pool and then the entry: four
    // records from one call. With two pools present, the entry goes to the last one.
    return rtr_owner_list_append(Rtr_VoIP_Curr_SIP_SRST_Registration_Get(vendor, rtr_desc_ptr), slot, create, vendor);
}

/* The current element of the current pool's list `slot`. */
template <typename T>
T *pool_current(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr, PrgT_List *Pool::*slot,
                T *(*append)(DciT_Vendor, RtrT_Router_Desc *) noexcept) noexcept {
    // The append function takes the description rather than the list, so it looks up the
    // registration pool a second time. It gets the same one, since the first lookup has already
    // created it if needed.
    return rtr_owner_list_current(Rtr_VoIP_Curr_SIP_SRST_Registration_Get(vendor, rtr_desc_ptr), slot, append, vendor,
                                  rtr_desc_ptr);
}

} // namespace

/* ---- SIP ----------------------------------------------------------------------------------- */

RtrT_VoIP_SIP *Rtr_VoIP_SIP_Create(DciT_Vendor vendor) noexcept {
    RtrT_VoIP_SIP *sip = rtr_pool_alloc<RtrT_VoIP_SIP>();
    if (sip && voip_vendor_defaults(vendor)) {
        sip->registrar_request_timeout = 500;
        sip->registrar_retries = 10;
    }
    return sip;
}

RtrT_VoIP_SIP *Rtr_VoIP_Curr_SIP_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    if (!rtr_desc_ptr) return nullptr;
    // The vendor code counts only when the record is first made. A later call with another code
    // returns the existing record and leaves its defaults as they were.
    return rtr_record_get_or_create(&rtr_desc_ptr->sip_ptr, [&] { return Rtr_VoIP_SIP_Create(vendor); });
}

// Takes the record alone and cannot reset the description's sip_ptr. A caller that keeps the
// description has to clear that pointer itself, or the next Rtr_VoIP_Curr_SIP_Get would return
// freed memory.
void Rtr_VoIP_SIP_Destroy(RtrT_VoIP_SIP *sip_ptr) noexcept {
    if (!sip_ptr) return;
    prg_mem_free(sip_ptr->source_interface);
    rtr_list_destroy_clear(&sip_ptr->registrar_lptr, Rtr_VoIP_SIP_Registrar_Destroy);
    rtr_list_destroy_clear(&sip_ptr->timer_lptr, Rtr_VoIP_SIP_Timers_Destroy);
    rtr_list_destroy_clear(&sip_ptr->server_lptr, Rtr_VoIP_SIP_Server_Destroy);
    Rtr_VoIP_SIP_SRST_Destroy(sip_ptr->srst_ptr);
    prg_mem_free(sip_ptr);
}

RtrT_VoIP_SIP_Registrar *Rtr_VoIP_SIP_Registrar_Create(DciT_Vendor vendor) noexcept {
    RtrT_VoIP_SIP_Registrar *registrar = rtr_pool_alloc<RtrT_VoIP_SIP_Registrar>();
    if (registrar && voip_vendor_defaults(vendor)) {
        registrar->expiry_timer = 3600;
        registrar->transport = 2;
    }
    return registrar;
}

RtrT_VoIP_SIP_Registrar *Rtr_VoIP_SIP_Registrar_Create_Add(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return sip_append(vendor, rtr_desc_ptr, &RtrT_VoIP_SIP::registrar_lptr, Rtr_VoIP_SIP_Registrar_Create);
}

// With no list yet, this creates and appends a registrar, so a mere lookup can change the
// description. To test whether a registrar exists, read the list itself.
RtrT_VoIP_SIP_Registrar *Rtr_VoIP_Curr_SIP_Registrar_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return rtr_owner_list_current(Rtr_VoIP_Curr_SIP_Get(vendor, rtr_desc_ptr), &RtrT_VoIP_SIP::registrar_lptr,
                                  Rtr_VoIP_SIP_Registrar_Create_Add, vendor, rtr_desc_ptr);
}

void Rtr_VoIP_SIP_Registrar_Destroy(RtrT_VoIP_SIP_Registrar *registrar_ptr) noexcept {
    if (!registrar_ptr) return;
    prg_mem_free(registrar_ptr->identifier);
    prg_mem_free(registrar_ptr);
}

RtrT_VoIP_SIP_Timers *Rtr_VoIP_SIP_Timers_Create(DciT_Vendor) noexcept { return rtr_pool_alloc<RtrT_VoIP_SIP_Timers>(); }

// Appends a new record on each call. Its type is still unset at this point, so a second timer of
// the same type is not noticed here.
RtrT_VoIP_SIP_Timers *Rtr_VoIP_SIP_Timers_Create_Add(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return sip_append(vendor, rtr_desc_ptr, &RtrT_VoIP_SIP::timer_lptr, Rtr_VoIP_SIP_Timers_Create);
}

void Rtr_VoIP_SIP_Timers_Destroy(RtrT_VoIP_SIP_Timers *timers_ptr) noexcept {
    if (!timers_ptr) return;
    prg_mem_free(timers_ptr->type);
    prg_mem_free(timers_ptr);
}

RtrT_VoIP_SIP_Server *Rtr_VoIP_SIP_Server_Create(DciT_Vendor) noexcept {
    RtrT_VoIP_SIP_Server *server = rtr_pool_alloc<RtrT_VoIP_SIP_Server>();
    // Every vendor code gets -1, so a server without a port can be told from one whose port was
    // set to 0.
    if (server) server->port = -1;
    return server;
}

RtrT_VoIP_SIP_Server *Rtr_VoIP_SIP_Server_Create_Add(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return sip_append(vendor, rtr_desc_ptr, &RtrT_VoIP_SIP::server_lptr, Rtr_VoIP_SIP_Server_Create);
}

void Rtr_VoIP_SIP_Server_Destroy(RtrT_VoIP_SIP_Server *server_ptr) noexcept {
    if (!server_ptr) return;
    prg_mem_free(server_ptr->host_identifier);
    prg_mem_free(server_ptr);
}

/* ---- survivable remote-site registration --------------------------------------------------- */

RtrT_VoIP_SIP_SRST *Rtr_VoIP_SIP_SRST_Create(DciT_Vendor vendor) noexcept {
    RtrT_VoIP_SIP_SRST *srst = rtr_pool_alloc<RtrT_VoIP_SIP_SRST>();
    if (srst && voip_vendor_defaults(vendor)) {
        srst->expiry_max = 3600;
        srst->expiry_min = 60;
    }
    return srst;
}

RtrT_VoIP_SIP_SRST *Rtr_VoIP_Curr_SIP_SRST_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    // The SIP record owns the SRST record, so it has to exist first. It is null for a null
    // description or when it could not be made, and srst_ptr cannot be reached then.
    RtrT_VoIP_SIP *sip = Rtr_VoIP_Curr_SIP_Get(vendor, rtr_desc_ptr);
    if (!sip) return nullptr;
    return rtr_record_get_or_create(&sip->srst_ptr, [&] { return Rtr_VoIP_SIP_SRST_Create(vendor); });
}

void Rtr_VoIP_SIP_SRST_Destroy(RtrT_VoIP_SIP_SRST *srst_ptr) noexcept {
    if (!srst_ptr) return;
    rtr_list_destroy_clear(&srst_ptr->registration_lptr, Rtr_VoIP_SIP_SRST_Registration_Destroy);
    prg_mem_free(srst_ptr);
}

RtrT_VoIP_SIP_SRST_Registration *Rtr_VoIP_SIP_SRST_Registration_Create(DciT_Vendor vendor) noexcept {
    Pool *pool = rtr_pool_alloc<Pool>();
    // Placed ahead of the vendor check so that registration pools of every vendor code start with
    // -1; moving it below would leave 0 for the codes without defaults.
    if (pool) pool->max_registrations = -1; /* left unwritten until a file sets it */
    if (!pool || !voip_vendor_defaults(vendor)) return pool;
    pool->application = prg_string_copy("System Session");
    return rtr_create_done(pool, Rtr_VoIP_SIP_SRST_Registration_Destroy, pool->application);
}

// The new registration pool goes to the end of the list and so becomes the current one: after two
// calls, entries added next go to the second pool, and the first can be extended only through its
// own pointer.
RtrT_VoIP_SIP_SRST_Registration *Rtr_VoIP_SIP_SRST_Registration_Create_Add(DciT_Vendor vendor,
                                                                           RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return rtr_owner_list_append(Rtr_VoIP_Curr_SIP_SRST_Get(vendor, rtr_desc_ptr), &RtrT_VoIP_SIP_SRST::registration_lptr,
                                 Rtr_VoIP_SIP_SRST_Registration_Create, vendor);
}

RtrT_VoIP_SIP_SRST_Registration *Rtr_VoIP_Curr_SIP_SRST_Registration_Get(DciT_Vendor vendor,
                                                                         RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return rtr_owner_list_current(Rtr_VoIP_Curr_SIP_SRST_Get(vendor, rtr_desc_ptr), &RtrT_VoIP_SIP_SRST::registration_lptr,
                                  Rtr_VoIP_SIP_SRST_Registration_Create_Add, vendor, rtr_desc_ptr);
}

void Rtr_VoIP_SIP_SRST_Registration_Destroy(RtrT_VoIP_SIP_SRST_Registration *registration_ptr) noexcept {
    if (!registration_ptr) return;
    rtr_list_destroy_clear(&registration_ptr->regt_id_lptr, Rtr_VoIP_SIP_SRST_Regt_ID_Destroy);
    prg_mem_free(registration_ptr->application);
    rtr_list_destroy_clear(&registration_ptr->regt_proxy_lptr, Rtr_VoIP_SIP_SRST_Regt_Proxy_Destroy);
    // Voice class entries are of the type used for dial peers and have no RTR_POOL line above.
    // This destroy function must stay the match of the create function passed in
    // Rtr_VoIP_SIP_SRST_Registration_Voice_Class_Create_Add.
    rtr_list_destroy_clear(&registration_ptr->voice_class_lptr, Rtr_VoIP_Dial_Peer_Voice_Class_Destroy);
    rtr_list_destroy_clear(&registration_ptr->msg_handling_lptr, Rtr_VoIP_SIP_SRST_Registration_Msg_Handling_Destroy);
    rtr_list_destroy_clear(&registration_ptr->translation_lptr, Rtr_VoIP_SIP_SRST_Translation_Destroy);
    rtr_list_destroy_clear(&registration_ptr->pstn_sip_alias_lptr, Rtr_VoIP_SIP_SRST_PSTN_SIP_Alias_Destroy);
    rtr_list_destroy_clear(&registration_ptr->call_restr_lptr, Rtr_VoIP_SIP_SRST_Call_Restr_Destroy);
    prg_mem_free(registration_ptr);
}

RtrT_VoIP_SIP_SRST_Regt_ID *Rtr_VoIP_SIP_SRST_Regt_ID_Create(DciT_Vendor) noexcept {
    return rtr_pool_alloc<RtrT_VoIP_SIP_SRST_Regt_ID>();
}

RtrT_VoIP_SIP_SRST_Regt_ID *Rtr_VoIP_SIP_SRST_Regt_ID_Create_Add(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return pool_append(vendor, rtr_desc_ptr, &Pool::regt_id_lptr, Rtr_VoIP_SIP_SRST_Regt_ID_Create);
}

// Repeated calls return the same entry until another one is added, so its fields can be filled
// over several calls. A second entry has to be started with the add function.
RtrT_VoIP_SIP_SRST_Regt_ID *Rtr_VoIP_Curr_SIP_SRST_Regt_ID_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return pool_current(vendor, rtr_desc_ptr, &Pool::regt_id_lptr, Rtr_VoIP_SIP_SRST_Regt_ID_Create_Add);
}

void Rtr_VoIP_SIP_SRST_Regt_ID_Destroy(RtrT_VoIP_SIP_SRST_Regt_ID *id_ptr) noexcept {
    if (!id_ptr) return;
    prg_mem_free(id_ptr->network_address);
    prg_mem_free(id_ptr->mask);
    prg_mem_free(id_ptr->mac_address);
    prg_mem_free(id_ptr);
}

RtrT_VoIP_SIP_SRST_Regt_Proxy *Rtr_VoIP_SIP_SRST_Regt_Proxy_Create(DciT_Vendor) noexcept {
    return rtr_pool_alloc<RtrT_VoIP_SIP_SRST_Regt_Proxy>();
}

// Fills regt_proxy_lptr despite the different wording of its name; the matching release is
// Rtr_VoIP_SIP_SRST_Regt_Proxy_Destroy.
RtrT_VoIP_SIP_SRST_Regt_Proxy *Rtr_VoIP_SIP_SRST_Registration_Proxy_Create_Add(DciT_Vendor vendor,
                                                                               RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return pool_append(vendor, rtr_desc_ptr, &Pool::regt_proxy_lptr, Rtr_VoIP_SIP_SRST_Regt_Proxy_Create);
}

void Rtr_VoIP_SIP_SRST_Regt_Proxy_Destroy(RtrT_VoIP_SIP_SRST_Regt_Proxy *proxy_ptr) noexcept {
    if (!proxy_ptr) return;
    prg_mem_free(proxy_ptr->host_identifier);
    prg_mem_free(proxy_ptr->alternate_ip_address);
    prg_mem_free(proxy_ptr);
}

RtrT_VoIP_Dial_Peer_Voice_Class *Rtr_VoIP_SIP_SRST_Registration_Voice_Class_Create_Add(DciT_Vendor vendor,
                                                                                       RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return pool_append(vendor, rtr_desc_ptr, &Pool::voice_class_lptr, Rtr_VoIP_Dial_Peer_Voice_Class_Create);
}

RtrT_VoIP_SIP_SRST_Registration_Msg_Handling *Rtr_VoIP_SIP_SRST_Registration_Msg_Handling_Create(DciT_Vendor) noexcept {
    return rtr_pool_alloc<RtrT_VoIP_SIP_SRST_Registration_Msg_Handling>();
}

RtrT_VoIP_SIP_SRST_Registration_Msg_Handling *
Rtr_VoIP_SIP_SRST_Registration_Msg_Handling_Create_Add(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return pool_append(vendor, rtr_desc_ptr, &Pool::msg_handling_lptr, Rtr_VoIP_SIP_SRST_Registration_Msg_Handling_Create);
}

void Rtr_VoIP_SIP_SRST_Registration_Msg_Handling_Destroy(RtrT_VoIP_SIP_SRST_Registration_Msg_Handling *handling_ptr) noexcept {
    if (!handling_ptr) return;
    prg_mem_free(handling_ptr->tag);
    prg_mem_free(handling_ptr->phone_number_pattern);
    prg_mem_free(handling_ptr);
}

RtrT_VoIP_SIP_SRST_Translation *Rtr_VoIP_SIP_SRST_Translation_Create(DciT_Vendor) noexcept {
    return rtr_pool_alloc<RtrT_VoIP_SIP_SRST_Translation>();
}

RtrT_VoIP_SIP_SRST_Translation *Rtr_VoIP_SIP_SRST_Translations_Create_Add(DciT_Vendor vendor,
                                                                          RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return pool_append(vendor, rtr_desc_ptr, &Pool::translation_lptr, Rtr_VoIP_SIP_SRST_Translation_Create);
}

// Frees the record but does not unlink it. An entry still in a registration pool's
// translation_lptr must not be passed here, because releasing that pool would free it a second
// time.
void Rtr_VoIP_SIP_SRST_Translation_Destroy(RtrT_VoIP_SIP_SRST_Translation *translation_ptr) noexcept {
    if (!translation_ptr) return;
    prg_mem_free(translation_ptr->rule_tag);
    prg_mem_free(translation_ptr);
}

RtrT_VoIP_SIP_SRST_PSTN_SIP_Alias *Rtr_VoIP_SIP_SRST_PSTN_SIP_Alias_Create(DciT_Vendor) noexcept {
    return rtr_pool_alloc<RtrT_VoIP_SIP_SRST_PSTN_SIP_Alias>();
}

RtrT_VoIP_SIP_SRST_PSTN_SIP_Alias *Rtr_VoIP_SIP_SRST_PSTN_SIP_Alias_Create_Add(DciT_Vendor vendor,
                                                                               RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return pool_append(vendor, rtr_desc_ptr, &Pool::pstn_sip_alias_lptr, Rtr_VoIP_SIP_SRST_PSTN_SIP_Alias_Create);
}

void Rtr_VoIP_SIP_SRST_PSTN_SIP_Alias_Destroy(RtrT_VoIP_SIP_SRST_PSTN_SIP_Alias *alias_ptr) noexcept {
    if (!alias_ptr) return;
    // Both fields are owned, so they have to hold texts that prg_mem_free can release, not
    // literals or pointers borrowed from another record.
    prg_mem_free(alias_ptr->pattern);
    prg_mem_free(alias_ptr->alternate_target_number);
    prg_mem_free(alias_ptr);
}

RtrT_VoIP_SIP_SRST_Call_Restr *Rtr_VoIP_SIP_SRST_Call_Restr_Create(DciT_Vendor) noexcept {
    return rtr_pool_alloc<RtrT_VoIP_SIP_SRST_Call_Restr>();
}

RtrT_VoIP_SIP_SRST_Call_Restr *Rtr_VoIP_SIP_SRST_COR_Create_Add(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return pool_append(vendor, rtr_desc_ptr, &Pool::call_restr_lptr, Rtr_VoIP_SIP_SRST_Call_Restr_Create);
}

RtrT_VoIP_SIP_SRST_Call_Restr *Rtr_VoIP_Curr_SIP_SRST_COR_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    // The slot and the append function must name the same list. Otherwise a fresh entry would go
    // to one list while later lookups read the other.
    return pool_current(vendor, rtr_desc_ptr, &Pool::call_restr_lptr, Rtr_VoIP_SIP_SRST_COR_Create_Add);
}

void Rtr_VoIP_SIP_SRST_Call_Restr_Destroy(RtrT_VoIP_SIP_SRST_Call_Restr *restr_ptr) noexcept {
    if (!restr_ptr) return;
    // The two numbers are texts, not integers, so each needs its own release before the record
    // goes.
    prg_mem_free(restr_ptr->list_name);
    prg_mem_free(restr_ptr->starting_number);
    prg_mem_free(restr_ptr->ending_number);
    prg_mem_free(restr_ptr);
}
