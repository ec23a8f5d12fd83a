/* A model-assistant link specification for tests (owned by the caller, or by the state it is
 * added to). */
#ifndef PELLARIN_TESTS_MA_LINK_FIXTURE_H
#define PELLARIN_TESTS_MA_LINK_FIXTURE_H

#include "dci_ma.h"

inline DciT_Ma_Link *ma_link_make(const char *sh, const char *sp, const char *dh, const char *dp, double rate) {
    DciT_Ma_Link *l = Dci_Ma_Link_Create();
    Dci_Ma_Link_Src_Hostname_Set(l, sh);
    Dci_Ma_Link_Src_Port_Set(l, sp);
    Dci_Ma_Link_Dst_Hostname_Set(l, dh);
    Dci_Ma_Link_Dst_Port_Set(l, dp);
    Dci_Ma_Link_Data_Rate_Set(l, rate);
    return l;
}

#endif
