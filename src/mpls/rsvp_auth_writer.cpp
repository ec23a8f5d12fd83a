/* The "Authentication" columns of an RSVP interface row. */
#include "attrs/attrs_row.h"
#include "attrs/intf_kinds.h"
#include "mpls/mpls_writers.h"
#include "mpls/rtr_rsvp_auth.h"
#include "vos.h"

void rtr_attrs_config_rsvp_authentication_params(EtsT_Obj_Handle row, const RtrT_RSVP_Auth_Params *auth) noexcept {
    FIN("rtr_attrs_config_rsvp_authentication_params (row, auth)");
    if (!auth) return;
    /* Status 1 is enabled, any other set value disabled; unset (-1) leaves the cell. */
    const char *status = auth->status == -1 ? nullptr : auth->status == 1 ? "Enabled" : "Disabled";
    rtr_row(row)
        .symbol("Authentication.Status", status)
        .text("Authentication.Key-Source Key-Chain", auth->key_chain)
        .integer("Authentication.Life Time", auth->life_time)
        .integer("Authentication.Window Size", auth->window_size);
}
