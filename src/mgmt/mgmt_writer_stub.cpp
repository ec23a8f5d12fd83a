/* The AAA and line-information writers, not written yet: each does nothing, so
 * the management entry can run them in their order. The management subsystem's issue fills
 * them in. */
#include "mgmt/mgmt_writers.h"

void rtr_attrs_config_aaa(RtrT_Edm_Security *, EtsT_Obj_Handle) noexcept {}
void rtr_attrs_config_aaa_line_info(RtrT_Edm_Security *, EtsT_Obj_Handle, EtsT_Obj_Handle) noexcept {}
