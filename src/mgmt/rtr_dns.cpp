/* A router description's DNS record: creation, name servers, domain list, default domain name
 * and release. */
#include "mgmt/rtr_dns.h"

#include "core/rtr_address.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_text.h"
#include "vos.h"

RTR_POOL(RtrT_DNS, 1);

namespace {

RtrT_DNS *rtr_dns_create() noexcept {
    RtrT_DNS *dns = rtr_pool_alloc<RtrT_DNS>();
    if (!dns) return nullptr;
    dns->name_server_lptr = prg_list_create();
    dns->domain_lptr = prg_list_create();
    return rtr_create_done(dns, Rtr_DNS_Destroy, dns->name_server_lptr, dns->domain_lptr);
}

void rtr_dns_server_add(RtrT_DNS *dns, const char *address_str) noexcept {
    if (!dns) return;
    auto *cell = static_cast<uint32_t *>(prg_mem_alloc(sizeof(uint32_t)));
    if (!cell) return;
    *cell = address_str && address_str[0] ? Rtr_Address_String_To_Value(address_str) : 0;
    rtr_list_append(&dns->name_server_lptr, cell, prg_mem_free);
}

void rtr_dns_domain_add(RtrT_DNS *dns, const char *domain_str) noexcept {
    if (!dns || !domain_str) return;
    rtr_text_list_append(&dns->domain_lptr, domain_str);
}

} // namespace

extern "C" {

int Rtr_DNS_Domain_List_Size(RtrT_DNS *dns) noexcept {
    FIN("Rtr_DNS_Domain_List_Size (dns)");
    return dns ? prg_list_size(dns->domain_lptr) : 0;
}

char *Rtr_DNS_Domain_List_Entry_Get(RtrT_DNS *dns, int i) noexcept {
    FIN("Rtr_DNS_Domain_List_Entry_Get (dns, i)");
    return dns ? rtr_list_at<char>(dns->domain_lptr, i) : nullptr;
}

char *Rtr_DNS_Default_Domain_Name_Get(RtrT_DNS *dns) noexcept {
    FIN("Rtr_DNS_Default_Domain_Name_Get (dns)");
    return dns ? dns->default_domain_str : nullptr;
}

RtrT_DNS *Rtr_DNS_Create(void) noexcept { return rtr_dns_create(); }
void Rtr_DNS_Destroy(RtrT_DNS *dns) noexcept {
    if (!dns) return;
    prg_mem_free(dns->default_domain_str);
    if (dns->name_server_lptr) prg_list_destroy(dns->name_server_lptr, 1);
    if (dns->domain_lptr) prg_list_destroy(dns->domain_lptr, 1);
    prg_mem_free(dns);
}
void Rtr_DNS_Server_Create_Add(RtrT_DNS *dns, const char *address_str) noexcept { rtr_dns_server_add(dns, address_str); }
void Rtr_DNS_Domain_List_Entry_Add(RtrT_DNS *dns, const char *domain_str) noexcept { rtr_dns_domain_add(dns, domain_str); }
void Rtr_DNS_Default_Domain_Name_Set(RtrT_DNS *dns, const char *domain_str) noexcept {
    if (dns && domain_str) rtr_text_replace_unless_equal_with(&dns->default_domain_str, domain_str, rtr_pool_string<RtrT_DNS>);
}

} // extern "C"
