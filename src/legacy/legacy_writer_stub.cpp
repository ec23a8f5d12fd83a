/* The legacy-protocol attribute writer, not written yet: it does nothing. */
#include "legacy/legacy_writers.h"

void rtr_attrs_config_legacy_protocols(RtrT_Router_Desc *, RtrT_Attrs_IP_H *) noexcept {}
