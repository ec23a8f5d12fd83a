/* The "Authentication" columns of an RSVP interface row. */
#include "attrs/attrs_row.h"
#include "attrs/intf_kinds.h"
#include "mpls/mpls_writers.h"
#include "mpls/rtr_rsvp_auth.h"
#include "vos.h"

void rtr_attrs_config_rsvp_authentication_params(EtsT_Obj_Handle row, const RtrT_RSVP_Auth_Params *auth) noexcept {
    FIN("rtr_attrs_config_rsvp_authentication_params (row, auth)");
    if (!auth) return;
    if (auth->status != -1) Ets_Obj_Attr_Symbol_Set(row, "Authentication.Status", auth->status == 1 ? "Enabled" : "Disabled");
    rtr_row(row)
        .text("Authentication.Key-Source Key-Chain", auth->key_chain)
        .integer("Authentication.Life Time", auth->life_time)
        .integer("Authentication.Window Size", auth->window_size);
}
