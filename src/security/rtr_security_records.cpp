// Destroys of the security records the device model core holds: the PIX instance (family not
// built yet, released whole) and the PIX interface settings.
#include "security/rtr_security_records.h"

void Rtr_PIX_Instance_Destroy(RtrT_PIX_Instance *pix) noexcept { prg_mem_free(pix); }

void Rtr_PIX_Interface_Destroy(RtrT_PIX_Interface *pix_intf) noexcept {
    if (!pix_intf) return;
    prg_mem_free(pix_intf->text);
    prg_list_destroy(pix_intf->lptr, 1);
    prg_mem_free(pix_intf);
}
