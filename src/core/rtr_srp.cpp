/* Interface SRP and security settings records. */
#include "core/rtr_srp.h"

#include "core/rtr_interface.h"
#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "vos.h"

RTR_POOL(RtrT_Interface_Security, 8);

namespace {

void rtr_srp_ring_topology_data_destroy(RtrT_SRP_Ring_Topology_Data *entry) noexcept {
    if (!entry) return;
    prg_mem_free(entry->text1);
    prg_mem_free(entry->text2);
    prg_mem_free(entry->text3);
    prg_mem_free(entry);
}

void rtr_srp_rejected_source_destroy(RtrT_SRP_Rejected_Source *entry) noexcept {
    if (!entry) return;
    prg_mem_free(entry->text);
    prg_mem_free(entry);
}

} // namespace

extern "C" {

RtrT_Interface_SRP *Rtr_Interface_SRP_Get(RtrT_Interface *intf_ptr) noexcept {
    FIN("Rtr_Interface_SRP_Get (intf_ptr)");
    if (!intf_ptr) return nullptr;
    return rtr_record_get_or_create(&intf_ptr->srp_ptr, Rtr_Interface_SRP_Create);
}

RtrT_Interface_SRP *Rtr_Interface_SRP_Create(void) noexcept {
    FIN("Rtr_Interface_SRP_Create ()");
    auto *srp = static_cast<RtrT_Interface_SRP *>(prg_mem_alloc(sizeof(RtrT_Interface_SRP)));
    if (!srp) return nullptr;
    srp->value1 = 8192;
    srp->value2 = 4096;
    srp->value3 = 4096;
    srp->value4 = 1;
    srp->value5 = 1;
    srp->value6 = 60;
    srp->value7 = 6;
    srp->value8 = 1;
    srp->value9 = 1;
    srp->value11 = -1;
    srp->value16 = -1;
    srp->value17 = -1.0;
    srp->value19 = 1;
    return srp;
}

RtrT_SRP_Ring_Topology_Data *Rtr_SPR_Ring_Topology_Data_Create(void) noexcept {
    FIN("Rtr_SPR_Ring_Topology_Data_Create ()");
    return static_cast<RtrT_SRP_Ring_Topology_Data *>(prg_mem_alloc(sizeof(RtrT_SRP_Ring_Topology_Data)));
}

RtrT_SRP_Rejected_Source *Rtr_SRP_Rejected_Sources_Create(void) noexcept {
    FIN("Rtr_SRP_Rejected_Sources_Create ()");
    return static_cast<RtrT_SRP_Rejected_Source *>(prg_mem_alloc(sizeof(RtrT_SRP_Rejected_Source)));
}

void Rtr_Interface_SRP_Destroy(RtrT_Interface_SRP *srp_ptr) noexcept {
    FIN("Rtr_Interface_SRP_Destroy (srp_ptr)");
    if (!srp_ptr) return;
    rtr_list_destroy_with<RtrT_SRP_Ring_Topology_Data>(srp_ptr->ring_topology_lptr, rtr_srp_ring_topology_data_destroy);
    rtr_list_destroy_with<RtrT_SRP_Rejected_Source>(srp_ptr->rejected_source_lptr, rtr_srp_rejected_source_destroy);
    prg_mem_free(srp_ptr);
}

RtrT_Interface_Security *Rtr_Interface_Security_Create(void) noexcept {
    FIN("Rtr_Interface_Security_Create ()");
    return rtr_pool_alloc<RtrT_Interface_Security>();
}

void Rtr_Interface_Security_Destroy(RtrT_Interface_Security *sec_intf_ptr) noexcept {
    FIN("Rtr_Interface_Security_Destroy (sec_intf_ptr)");
    if (!sec_intf_ptr) return;
    prg_mem_free(sec_intf_ptr->crypto_map_set_str);
    prg_mem_free(sec_intf_ptr);
}

} // extern "C"
