// H.323 gateway records: the gateway, its identity and gatekeepers, password validation, call
// limits, RAS timers, accounting and gateway voice classes with their codecs.
#include "voip/rtr_voip_h323_gateway.h"

#include "core/rtr_description.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "voip/rtr_voip_defaults.h"

// Builds, finds and frees the tree of H.323 gateway settings that hangs from one pointer in a
// router description. Getters walk down from the description and make what is missing on the way,
// so a caller can ask for a deep record without preparing its parents. Repeated records
// (gatekeepers, timer values, voice classes, codecs) sit in lists, and the last element counts as
// the current one, which makes the order of appends significant. Each destroy function releases
// what its record owns before the record itself, so destroying the gateway takes down the whole
// tree.
RTR_POOL(RtrT_VoIP_H323_Gateway, 16);
// Each record type that a create function below takes from rtr_pool_alloc has its entry in this
// block; keep the two in step when a type is added.
RTR_POOL(RtrT_VoIP_Gateway_Inf_GW_Id, 16);
RTR_POOL(RtrT_VoIP_H323_Gateway_Inf_GK_Id, 16);
RTR_POOL(RtrT_VoIP_Gateway_Password_Validation, 16);
RTR_POOL(RtrT_VoIP_Gateway_Max_Calls_Allowed, 16);
RTR_POOL(RtrT_VoIP_Gateway_RAS_Timers, 16);
RTR_POOL(RtrT_VoIP_Gateway_RAS_Timers_Msg_Value, 16);
RTR_POOL(RtrT_VoIP_Gateway_Acct, 16);
RTR_POOL(RtrT_VoIP_Gateway_Voice_Class, 16);
RTR_POOL(RtrT_VoIP_Gateway_VC_Codec, 16);

namespace {

/* The gateway's single sub-record in `slot`, made with `create` on first use. */
template <typename T>
T *gateway_member(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr, T *RtrT_VoIP_H323_Gateway::*slot,
                  T *(*create)(DciT_Vendor) noexcept) noexcept {
    // Going through the gateway getter means a NULL description and a gateway that could not be
    // made both arrive here as a null gateway.
    RtrT_VoIP_H323_Gateway *gateway = Rtr_VoIP_Curr_H323_Gateway_Get(vendor, rtr_desc_ptr);
    if (!gateway) return nullptr;
    // The vendor matters only while the slot is empty: an existing record is returned as it is,
    // with no defaults applied again. If create fails, the slot stays null and the next call tries
    // once more.
    if (!(gateway->*slot)) gateway->*slot = create(vendor);
    return gateway->*slot;
}

} // namespace

RtrT_VoIP_H323_Gateway *Rtr_VoIP_H323_Gateway_Create(DciT_Vendor vendor) noexcept {
    RtrT_VoIP_H323_Gateway *gateway = rtr_pool_alloc<RtrT_VoIP_H323_Gateway>();
    // The allocation is tested first because the defaults are written through the pointer. For
    // vendor 1 the record starts with 15 calls per connection, UDP (2) and a 10 minute idle
    // time-out; for other vendors the zeros stay, which read as default transport and no idle
    // time-out.
    if (gateway && voip_vendor_defaults(vendor)) {
        gateway->max_calls_per_tcp_connection = 15;
        gateway->transport_protocol = 2;
        gateway->h225_tcp_call_idle_timeout = 10;
    }
    return gateway;
}

RtrT_VoIP_H323_Gateway *Rtr_VoIP_Curr_H323_Gateway_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    if (!rtr_desc_ptr) return nullptr;
    // The address of the member is passed so that a new gateway can be stored in the description.
    // The lambda carries the vendor into the create call.
    return rtr_record_get_or_create(&rtr_desc_ptr->h323_gateway_ptr, [&] { return Rtr_VoIP_H323_Gateway_Create(vendor); });
}

// Takes the pointer by value, so the description's h323_gateway_ptr is not reset here; whoever
// calls this while the description lives on must clear that member.
void Rtr_VoIP_H323_Gateway_Destroy(RtrT_VoIP_H323_Gateway *gateway_ptr) noexcept {
    if (!gateway_ptr) return;
    // The sub-records go first, since their pointers are read out of the gateway, which is
    // released last. A new owned member needs its own line here.
    Rtr_VoIP_Gateway_Inf_GW_Id_Destroy(gateway_ptr->gw_id_ptr);
    Rtr_VoIP_Gateway_Password_Validation_Destroy(gateway_ptr->password_validation_ptr);
    Rtr_VoIP_Gateway_Max_Calls_Allowed_Destroy(gateway_ptr->max_calls_allowed_ptr);
    Rtr_VoIP_Gateway_RAS_Timers_Destroy(gateway_ptr->ras_timers_ptr);
    Rtr_VoIP_Gateway_Acct_Destroy(gateway_ptr->acct_ptr);
    // Voice classes own a text and a codec list, so the list is given their destroy function to
    // release each element in full.
    rtr_list_destroy_clear(&gateway_ptr->voice_class_lptr, Rtr_VoIP_Gateway_Voice_Class_Destroy);
    prg_mem_free(gateway_ptr);
}

// The vendor is unused because this record has no vendor defaults, but the parameter must stay:
// gateway_member expects a create function of this shape.
RtrT_VoIP_Gateway_Inf_GW_Id *Rtr_VoIP_Gateway_Inf_GW_Id_Create(DciT_Vendor) noexcept {
    return rtr_pool_alloc<RtrT_VoIP_Gateway_Inf_GW_Id>();
}

RtrT_VoIP_Gateway_Inf_GW_Id *Rtr_VoIP_Curr_Gateway_GW_Id_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return gateway_member(vendor, rtr_desc_ptr, &RtrT_VoIP_H323_Gateway::gw_id_ptr, Rtr_VoIP_Gateway_Inf_GW_Id_Create);
}

void Rtr_VoIP_Gateway_Inf_GW_Id_Destroy(RtrT_VoIP_Gateway_Inf_GW_Id *gw_id_ptr) noexcept {
    if (!gw_id_ptr) return;
    prg_mem_free(gw_id_ptr->h323_gateway_id);
    prg_mem_free(gw_id_ptr->interface_name);
    // Technology prefixes are plain texts and go through the text list helper, whereas gatekeeper
    // entries are records with an owned h323_id and need their own destroy function.
    rtr_text_list_destroy(&gw_id_ptr->technology_prefix_lptr);
    rtr_list_destroy_clear(&gw_id_ptr->gk_id_lptr, Rtr_VoIP_H323_Gateway_Inf_GK_Id_Destroy);
    prg_mem_free(gw_id_ptr);
}

RtrT_VoIP_H323_Gateway_Inf_GK_Id *Rtr_VoIP_H323_Gateway_Inf_GK_Id_Create(DciT_Vendor vendor) noexcept {
    RtrT_VoIP_H323_Gateway_Inf_GK_Id *gk = rtr_pool_alloc<RtrT_VoIP_H323_Gateway_Inf_GK_Id>();
    // Vendor 1 entries start with port 1719, the well-known port for gatekeeper RAS traffic, and
    // priority 127. For other vendors both stay 0 until filled in.
    if (gk && voip_vendor_defaults(vendor)) {
        gk->port = 1719;
        gk->priority = 127;
    }
    return gk;
}

RtrT_VoIP_H323_Gateway_Inf_GK_Id *Rtr_VoIP_Gateway_GK_Id_Create_Add(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    // The identity is fetched before the append, so on an empty description the first call makes
    // the gateway, the identity and then the entry, while a second call adds just another entry.
    // Should the entry fail, the gateway and identity already made remain attached.
    return rtr_owner_list_append(Rtr_VoIP_Curr_Gateway_GW_Id_Get(vendor, rtr_desc_ptr), &RtrT_VoIP_Gateway_Inf_GW_Id::gk_id_lptr,
                                 Rtr_VoIP_H323_Gateway_Inf_GK_Id_Create, vendor);
}

RtrT_VoIP_H323_Gateway_Inf_GK_Id *Rtr_VoIP_Curr_Gateway_GK_Id_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    // The fallback is the append function above, which starts again from the description; that is
    // why rtr_desc_ptr is handed over beside the owner. It reaches the same identity, as the
    // getter in the first argument has already stored it.
    return rtr_owner_list_current(Rtr_VoIP_Curr_Gateway_GW_Id_Get(vendor, rtr_desc_ptr), &RtrT_VoIP_Gateway_Inf_GW_Id::gk_id_lptr,
                                  Rtr_VoIP_Gateway_GK_Id_Create_Add, vendor, rtr_desc_ptr);
}

void Rtr_VoIP_H323_Gateway_Inf_GK_Id_Destroy(RtrT_VoIP_H323_Gateway_Inf_GK_Id *gk_id_ptr) noexcept {
    if (!gk_id_ptr) return;
    prg_mem_free(gk_id_ptr->h323_id);
    prg_mem_free(gk_id_ptr);
}

RtrT_VoIP_Gateway_Password_Validation *Rtr_VoIP_Gateway_Password_Validation_Create(DciT_Vendor vendor) noexcept {
    RtrT_VoIP_Gateway_Password_Validation *validation = rtr_pool_alloc<RtrT_VoIP_Gateway_Password_Validation>();
    // Level 1 stands for all, so a vendor 1 record begins with validation at that level as soon as
    // a getter makes it; for other vendors it begins at 0, not set.
    if (validation && voip_vendor_defaults(vendor)) validation->level = 1;
    return validation;
}

RtrT_VoIP_Gateway_Password_Validation *Rtr_VoIP_Curr_Gateway_Password_Validation_Get(DciT_Vendor vendor,
                                                                                     RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return gateway_member(vendor, rtr_desc_ptr, &RtrT_VoIP_H323_Gateway::password_validation_ptr,
                          Rtr_VoIP_Gateway_Password_Validation_Create);
}

void Rtr_VoIP_Gateway_Password_Validation_Destroy(RtrT_VoIP_Gateway_Password_Validation *validation_ptr) noexcept {
    if (!validation_ptr) return;
    prg_mem_free(validation_ptr->password);
    prg_mem_free(validation_ptr);
}

RtrT_VoIP_Gateway_Max_Calls_Allowed *Rtr_VoIP_Gateway_Max_Calls_Allowed_Create(DciT_Vendor vendor) noexcept {
    RtrT_VoIP_Gateway_Max_Calls_Allowed *limits = rtr_pool_alloc<RtrT_VoIP_Gateway_Max_Calls_Allowed>();
    // Only the period gets a default. The call type stays 0, which reads as incoming, and
    // max_calls stays 0, so the plugin has to fill both when it means something else.
    if (limits && voip_vendor_defaults(vendor)) limits->period = 1000.0;
    return limits;
}

RtrT_VoIP_Gateway_Max_Calls_Allowed *Rtr_VoIP_Curr_Gateway_Max_Calls_Get(DciT_Vendor vendor,
                                                                         RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return gateway_member(vendor, rtr_desc_ptr, &RtrT_VoIP_H323_Gateway::max_calls_allowed_ptr,
                          Rtr_VoIP_Gateway_Max_Calls_Allowed_Create);
}

void Rtr_VoIP_Gateway_Max_Calls_Allowed_Destroy(RtrT_VoIP_Gateway_Max_Calls_Allowed *max_calls_ptr) noexcept {
    // This record holds numbers only, so there is nothing to release before it and no member is
    // read through the pointer.
    prg_mem_free(max_calls_ptr);
}

RtrT_VoIP_Gateway_RAS_Timers *Rtr_VoIP_Gateway_RAS_Timers_Create(DciT_Vendor vendor) noexcept {
    RtrT_VoIP_Gateway_RAS_Timers *timers = rtr_pool_alloc<RtrT_VoIP_Gateway_RAS_Timers>();
    // Both values are in seconds. The time-out and retry lists stay null until the first value is
    // appended to them.
    if (timers && voip_vendor_defaults(vendor)) {
        timers->request_ttl = 60;
        timers->margin = 15;
    }
    return timers;
}

RtrT_VoIP_Gateway_RAS_Timers *Rtr_VoIP_Curr_Gateway_RAS_Timers_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return gateway_member(vendor, rtr_desc_ptr, &RtrT_VoIP_H323_Gateway::ras_timers_ptr, Rtr_VoIP_Gateway_RAS_Timers_Create);
}

void Rtr_VoIP_Gateway_RAS_Timers_Destroy(RtrT_VoIP_Gateway_RAS_Timers *timers_ptr) noexcept {
    if (!timers_ptr) return;
    // Both lists hold the same element type and share one destroy function. Each list owns its
    // elements, so a record must never be put in both, or it would be freed twice.
    rtr_list_destroy_clear(&timers_ptr->timeout_lptr, Rtr_VoIP_Gateway_RAS_Timers_Msg_Value_Destroy);
    rtr_list_destroy_clear(&timers_ptr->retry_lptr, Rtr_VoIP_Gateway_RAS_Timers_Msg_Value_Destroy);
    prg_mem_free(timers_ptr);
}

RtrT_VoIP_Gateway_RAS_Timers_Msg_Value *Rtr_VoIP_Gateway_RAS_Timers_Msg_Value_Create(DciT_Vendor) noexcept {
    return rtr_pool_alloc<RtrT_VoIP_Gateway_RAS_Timers_Msg_Value>();
}

RtrT_VoIP_Gateway_RAS_Timers_Msg_Value *Rtr_VoIP_Gateway_RAS_Timers_Timeout_Create_Add(DciT_Vendor vendor,
                                                                                       RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    // Fetching the timers first means that a time-out for a vendor 1 description without a gateway
    // also brings in the timer defaults 60 and 15 and the gateway defaults.
    return rtr_owner_list_append(Rtr_VoIP_Curr_Gateway_RAS_Timers_Get(vendor, rtr_desc_ptr),
                                 &RtrT_VoIP_Gateway_RAS_Timers::timeout_lptr, Rtr_VoIP_Gateway_RAS_Timers_Msg_Value_Create,
                                 vendor);
}

RtrT_VoIP_Gateway_RAS_Timers_Msg_Value *Rtr_VoIP_Gateway_RAS_Timers_Retry_Create_Add(DciT_Vendor vendor,
                                                                                     RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    // Differs from the time-out variant only in the list member; the element does not record
    // whether its value is a time-out or a retry count, so the list it sits in decides.
    return rtr_owner_list_append(Rtr_VoIP_Curr_Gateway_RAS_Timers_Get(vendor, rtr_desc_ptr),
                                 &RtrT_VoIP_Gateway_RAS_Timers::retry_lptr, Rtr_VoIP_Gateway_RAS_Timers_Msg_Value_Create, vendor);
}

void Rtr_VoIP_Gateway_RAS_Timers_Msg_Value_Destroy(RtrT_VoIP_Gateway_RAS_Timers_Msg_Value *value_ptr) noexcept {
    if (!value_ptr) return;
    prg_mem_free(value_ptr->message);
    prg_mem_free(value_ptr);
}

// A new record has status 0, so accounting does not count as enabled until the plugin sets it to
// 1.
RtrT_VoIP_Gateway_Acct *Rtr_VoIP_Gateway_Acct_Create(DciT_Vendor) noexcept { return rtr_pool_alloc<RtrT_VoIP_Gateway_Acct>(); }

RtrT_VoIP_Gateway_Acct *Rtr_VoIP_Curr_Gateway_Acct_Get(DciT_Vendor vendor, RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return gateway_member(vendor, rtr_desc_ptr, &RtrT_VoIP_H323_Gateway::acct_ptr, Rtr_VoIP_Gateway_Acct_Create);
}

void Rtr_VoIP_Gateway_Acct_Destroy(RtrT_VoIP_Gateway_Acct *acct_ptr) noexcept {
    if (!acct_ptr) return;
    prg_mem_free(acct_ptr->method);
    rtr_text_list_destroy(&acct_ptr->method_list_lptr);
    prg_mem_free(acct_ptr);
}

RtrT_VoIP_Gateway_Voice_Class *Rtr_VoIP_Gateway_Voice_Class_Create(DciT_Vendor) noexcept {
    return rtr_pool_alloc<RtrT_VoIP_Gateway_Voice_Class>();
}

RtrT_VoIP_Gateway_Voice_Class *Rtr_VoIP_Gateway_Voice_Class_Create_Add(DciT_Vendor vendor,
                                                                       RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    // The new class becomes the current one, and codecs added afterwards go to it.
    return rtr_owner_list_append(Rtr_VoIP_Curr_H323_Gateway_Get(vendor, rtr_desc_ptr), &RtrT_VoIP_H323_Gateway::voice_class_lptr,
                                 Rtr_VoIP_Gateway_Voice_Class_Create, vendor);
}

RtrT_VoIP_Gateway_Voice_Class *Rtr_VoIP_Curr_Gateway_Voice_Class_Get(DciT_Vendor vendor,
                                                                     RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return rtr_owner_list_current(Rtr_VoIP_Curr_H323_Gateway_Get(vendor, rtr_desc_ptr), &RtrT_VoIP_H323_Gateway::voice_class_lptr,
                                  Rtr_VoIP_Gateway_Voice_Class_Create_Add, vendor, rtr_desc_ptr);
}

void Rtr_VoIP_Gateway_Voice_Class_Destroy(RtrT_VoIP_Gateway_Voice_Class *class_ptr) noexcept {
    if (!class_ptr) return;
    prg_mem_free(class_ptr->call_start_mode);
    // The codecs go before the class because the list head is stored in it.
    rtr_list_destroy_clear(&class_ptr->codec_lptr, Rtr_VoIP_Gateway_VC_Codec_Destroy);
    prg_mem_free(class_ptr);
}

// The one create function here that sets a value for every vendor: 0 is a valid RTP payload type,
// so a zeroed field could not be told apart from a chosen one.
RtrT_VoIP_Gateway_VC_Codec *Rtr_VoIP_Gateway_VC_Codec_Create(DciT_Vendor) noexcept {
    RtrT_VoIP_Gateway_VC_Codec *codec = rtr_pool_alloc<RtrT_VoIP_Gateway_VC_Codec>();
    if (codec) codec->payload = -1; /* left unwritten until a file sets it */
    return codec;
}

RtrT_VoIP_Gateway_VC_Codec *Rtr_VoIP_Gateway_Voice_Class_Codec_Create_Add(DciT_Vendor vendor,
                                                                          RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    // Codecs go to the last voice class, so append the class first and then its codecs: after
    // classes 1 and 2 are added, a codec lands in class 2. Without a class list, a class with
    // number 0 is made to hold it.
    return rtr_owner_list_append(Rtr_VoIP_Curr_Gateway_Voice_Class_Get(vendor, rtr_desc_ptr),
                                 &RtrT_VoIP_Gateway_Voice_Class::codec_lptr, Rtr_VoIP_Gateway_VC_Codec_Create, vendor);
}

void Rtr_VoIP_Gateway_VC_Codec_Destroy(RtrT_VoIP_Gateway_VC_Codec *codec_ptr) noexcept {
    if (!codec_ptr) return;
    prg_mem_free(codec_ptr->codec);
    prg_mem_free(codec_ptr);
}
