// Read accessors of a router description's DNS record.
#include "mgmt/rtr_dns.h"

#include "vos.h"

extern "C" {

int Rtr_DNS_Domain_List_Size(RtrT_DNS *dns) noexcept {
    FIN("Rtr_DNS_Domain_List_Size (dns)");
    return dns ? prg_list_size(dns->domain_lptr) : 0;
}

char *Rtr_DNS_Domain_List_Entry_Get(RtrT_DNS *dns, int i) noexcept {
    FIN("Rtr_DNS_Domain_List_Entry_Get (dns, i)");
    if (!dns || i < 0) return nullptr;
    return static_cast<char *>(prg_list_access(dns->domain_lptr, i));
}

char *Rtr_DNS_Default_Domain_Name_Get(RtrT_DNS *dns) noexcept {
    FIN("Rtr_DNS_Default_Domain_Name_Get (dns)");
    return dns ? dns->default_domain_str : nullptr;
}

} // extern "C"
