/* The MSFC and redundancy attribute writers, not written yet: each writes nothing. */
#include "import/msfc_writers.h"

int32_t rtr_attrs_config_dual_msfc_non_designated_attributes_set(RtrT_Router_Desc *) noexcept { return 0; }
void rtr_attrs_config_msfc_attributes_set(RtrT_Router_Desc *) noexcept {}
void rtr_attrs_config_redundancy_attributes_set(RtrT_Router_Desc *) noexcept {}
