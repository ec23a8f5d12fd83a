/* Clearing the firewall names of a device's interfaces: each interface's firewall name, and the
 * security level of its PIX settings. */
#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_interface.h"
#include "core/rtr_list.h"
#include "core/rtr_text.h"
#include "security/rtr_security_records.h"
#include "vos.h"

void Rtr_Description_Clear_Interface_Alias(RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    FIN("Rtr_Description_Clear_Interface_Alias (rtr_desc_ptr)");
    if (!rtr_desc_ptr) return;
    for (RtrT_Interface *intf : rtr_list_of<RtrT_Interface>(rtr_desc_ptr->interfaces_lptr)) {
        if (!intf) continue;
        rtr_text_free(&intf->firewall_intf_name);
        if (intf->pix_ptr) intf->pix_ptr->security_level = -1;
    }
}
