/* The router browser's editing actions: Connect, Disconnect and Apply to selected, with the
 * link-specification edits, the connect and disconnect fixes, the data-rate fixes, the row
 * refreshes and the counting of advisories resolved and restored. Each edit keeps the
 * model-assistant state, the four browsers with their rows and the import summary in step. */
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "browser/rtr_browser_dbox.h"
#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "core/rtr_string.h"
#include "dci_ma.h"
#include "import/rtr_summary.h"
#include "network/rtr_ma_file_state.h"
#include "vos.h"

namespace {

const char *const kLeftTree = "tv_left_router_list";
const char *const kRightTree = "tv_right_router_list";
// Stands in as the port when the far end is a cloud or an orphan. It has to stay equal to
// specify_port in rtr_browser_dup.cpp, or links made here would not be found again.
const char *const kSpecify = "Specify...";

// Null for a null interface and for one without a group, so callers can pass on what a failed
// search gave them.
RtrT_Browser_Device *router_of(const RtrT_Browser_Intf *intf) noexcept {
    return intf && intf->intf_grp_ptr ? intf->intf_grp_ptr->router_ptr : nullptr;
}

const char *owner_hostname(const RtrT_Browser_Intf *intf) noexcept {
    if (intf->switch_ptr) return intf->switch_ptr->hostname;
    RtrT_Browser_Device *router = router_of(intf);
    return router ? router->hostname : "";
}

// Accepts null. Switch ports pass the test too, so code that needs a router interface has to look
// at switch_ptr as well.
bool is_intf(const void *record) noexcept {
    return record && *static_cast<const RtrT_Browser_Elem_Type *>(record) == RTRC_BROWSER_ELEM_INTF;
}

/* The state of the element selected in the tree control (the first one), NULL when none. */
void *selected_state(EtsT_Dbox *dbox, const char *control) noexcept {
    PrgT_List selected;
    prg_list_init(&selected);
    rtr_browser_tree_selection_get(Ets_Dbox_Ctl_Get(dbox, control), &selected);
    auto *elem = rtr_list_at<EtsT_Tree_Element>(&selected, 0);
    prg_list_clear(&selected, nullptr);
    return elem ? Ets_Tree_Element_State_Get(elem) : nullptr;
}

/* Takes the last end off an interface's connections; returns it. */
void *conn_pop(RtrT_Browser_Intf *intf) noexcept { return prg_list_remove(intf->conn_lptr, PRGC_LISTPOS_TAIL); }

/* Takes `end` off an interface's connections: one entry that is this very record, so that a
 * peer with several connections keeps the others. */
void conn_drop(RtrT_Browser_Intf *intf, const void *end) noexcept {
    // The comparison is by address, not by name. An end that is not in the list gives a negative
    // index and nothing is removed.
    const int32_t k = rtr_list_index_of(intf->conn_lptr, end);
    if (k >= 0) prg_list_remove(intf->conn_lptr, k);
}

/* Replaces the root shown in the right tree: the old one is destroyed unless it is the prepared
 * candidate tree. */
void right_root_set(EtsT_Dbox *dbox, RtrT_Browser_Dbox_State *s, EtsT_Tree_Element *root) noexcept {
    EtsT_Ctl *right = Ets_Dbox_Ctl_Get(dbox, kRightTree);
    if (!right) {
        // With no control to take the new root, it would have no owner, so it is destroyed here
        // unless it is the candidate tree, which the dialog state holds on to.
        if (root != s->connect_root) Ets_Tree_Element_Destroy(root);
        return;
    }
    EtsT_Tree_Element *old = Ets_Ctl_Tree_Root_Element_Get(right);
    // Setting the same root again must stop here, or the tree about to be shown would be destroyed
    // first.
    if (old == root) return;
    // The old root is taken out of the control before it is destroyed, so the control doesn't
    // point at a destroyed tree in between.
    Ets_Ctl_Tree_Root_Element_Set(right, nullptr);
    if (old && old != s->connect_root) Ets_Tree_Element_Destroy(old);
    Ets_Ctl_Tree_Root_Element_Set(right, root);
}

// Expects an interface that has a row; both refresh functions check tree_elem_ptr before they get
// here.
void row_text_set(RtrT_Browser_Intf *intf, const char *rate, const char *connected) noexcept {
    char text[256];
    rtr_browser_row_text(text, intf->name, rate, connected, intf->shutdown);
    Ets_Tree_Element_Text_Set(intf->tree_elem_ptr, text);
}

void row_icons_set(RtrT_Browser_Intf *intf) noexcept {
    const char *icon = rtr_browser_port_icon(intf, 0);
    Ets_Tree_Element_Icon_Set(intf->tree_elem_ptr, icon, icon);
}

void parent_icons_set(RtrT_Browser_Intf *intf, const RtrT_Browser_Device *device) noexcept {
    EtsT_Tree_Element *parent = Ets_Tree_Element_Parent_Get(intf->tree_elem_ptr);
    // The icon is changed only if the parent row stands for the device itself. If the interface
    // hangs below some other row, that row is left alone.
    if (!parent || !device || Ets_Tree_Element_State_Get(parent) != device) return;
    const char *icon = rtr_browser_node_icon(device);
    Ets_Tree_Element_Icon_Set(parent, icon, icon);
}

/* Rate, resolution and refresh of one router interface of a view. */
void router_rate_resolve(RtrT_Browser_Dbox_State *s, RtrT_Browser_Intf *intf, double rate, bool count_summary) noexcept {
    intf->data_rate = rate;
    // The summary looks at the advisory count before the call below lowers it. Callers ask for
    // summary counting in the base browser only, so an interface that also appears in the
    // data-rate view is counted once.
    if (count_summary && intf->advy_count > 0)
        if (RtrT_Summary *summary = Rtr_Summary_Access()) ++summary->ia_data_rate_resolved;
    rtr_browser_dbox_state_router_advy_count_dec(intf);
    // The refresh comes last, because row text and icons are made from the rate and counts set
    // above.
    rtr_browser_dbox_state_router_elem_fix(s, intf);
}

// The same order of steps as in router_rate_resolve, with the counting and refresh for ports,
// whose switch is their direct owner.
void switch_rate_resolve(RtrT_Browser_Dbox_State *s, RtrT_Browser_Intf *port, double rate, bool count_summary) noexcept {
    port->data_rate = rate;
    if (count_summary && port->advy_count > 0)
        if (RtrT_Summary *summary = Rtr_Summary_Access()) ++summary->ia_data_rate_resolved;
    rtr_browser_dbox_state_switch_advy_count_dec(port);
    rtr_browser_dbox_state_switch_elem_fix(s, port);
}

} // namespace

/* ---- held candidates ----------------------------------------------------------------------------------- */

void rtr_browser_dbox_held_put_back(RtrT_Browser_Dbox_State *s) noexcept {
    // Nothing to do when no candidate is held, so the buttons can call this without a check.
    if (!s || !s->held_element) return;
    int32_t pos = -2;
    // The position of the device in connect_browser is used as the position of its node, so the
    // device list and the children of connect_root have to stay in the same order.
    if (!rtr_browser_device_find(s->connect_browser, s->held_device, &pos)) pos = -2;
    Ets_Tree_Element_Child_Add(s->connect_root, s->held_element, pos);
    // Both fields are cleared together, so that a second call cannot add the node twice.
    s->held_element = nullptr;
    s->held_device = nullptr;
}

/* ---- selection ------------------------------------------------------------------------------------------ */

void rtr_browser_tree_selection_get(EtsT_Ctl *ctl, PrgT_List *out) noexcept {
    if (!ctl || !out) return;
    PrgT_List *selected = Ets_Ctl_Tree_Multiple_Selected_Get(ctl);
    // Elements are appended to whatever out already holds. The list got from the control is then
    // destroyed here; the elements themselves are still in use by the caller.
    for (void *element : rtr_list_of<void>(selected)) prg_list_insert(out, element, PRGC_LISTPOS_TAIL);
    prg_list_destroy(selected, 0);
}

/* ---- link specifications ---------------------------------------------------------------------------------- */

DciT_Ma_Link *rtr_browser_dbox_state_intf_scheme_connect(const RtrT_Browser_Intf *a, const void *b) noexcept {
    // Builds a link from a to b without adding it to a state. The caller has to add it or destroy
    // it.
    if (!a || !b) return nullptr;
    DciT_Ma_Link *link = Dci_Ma_Link_Create();
    if (!link) return nullptr;
    Dci_Ma_Link_Src_Hostname_Set(link, owner_hostname(a));
    Dci_Ma_Link_Src_Port_Set(link, a->name);
    if (is_intf(b)) {
        const auto *peer = static_cast<const RtrT_Browser_Intf *>(b);
        Dci_Ma_Link_Dst_Hostname_Set(link, owner_hostname(peer));
        Dci_Ma_Link_Dst_Port_Set(link, peer->name);
        // The rate of a comes first, then that of the peer: 0.0 and 1000.0 give 1000.0. If neither
        // is known the link is made with 0.0, which the browsers read as unknown.
        Dci_Ma_Link_Data_Rate_Set(link, a->data_rate != 0.0 ? a->data_rate : peer->data_rate);
        return link;
    }
    char far[400];
    rtr_browser_end_text(b, far, sizeof far);
    Dci_Ma_Link_Dst_Hostname_Set(link, far);
    // A cloud or orphan has no port of its own, so the placeholder goes in;
    // rtr_browser_ma_link_spec_find expects it for such ends.
    Dci_Ma_Link_Dst_Port_Set(link, kSpecify);
    Dci_Ma_Link_Data_Rate_Set(link, a->data_rate);
    return link;
}

void rtr_browser_dbox_state_intf_scheme_disconnect(RtrT_Browser_Dbox_State *s, const RtrT_Browser_Intf *intf) noexcept {
    if (!s) return;
    // The link is identified through the interface's last connection, so this has to run before
    // that connection is taken off.
    if (DciT_Ma_Link *link = rtr_browser_ma_link_spec_find(s->ma_file_state, intf))
        Rtr_Ma_File_State_Link_Remove(s->ma_file_state, link);
}

void rtr_browser_dbox_state_router_intf_scheme_data_rate(RtrT_Browser_Dbox_State *s, RtrT_Browser_Intf *intf,
                                                         const char *rate_text) noexcept {
    if (!s || !intf) return;
    DciT_Ma_Link *link = rtr_browser_ma_link_spec_find(s->ma_file_state, intf);
    // A connection that came from elsewhere may have no link yet. One is made from the last
    // connection so that the chosen rate has a place in the state.
    if (!link && prg_list_size(intf->conn_lptr) > 0) {
        link = rtr_browser_dbox_state_intf_scheme_connect(intf, rtr_list_tail<void>(intf->conn_lptr));
        // Any result but 1 means that the state did not take the link, which is then still ours to
        // destroy. It serves as the key for finding the equal link, so the match comes before the
        // destroy.
        if (link && Rtr_Ma_File_State_Link_Add(s->ma_file_state, link) != 1) {
            /* An equal link is there already: that one gets the rate. */
            DciT_Ma_Link *held = Rtr_Ma_File_State_Link_Match(s->ma_file_state, link);
            Dci_Ma_Link_Destroy(link);
            link = held;
        }
    }
    // Without a connection, or when no equal link was found, link is null and the state stays as
    // it is.
    if (link) Dci_Ma_Link_Data_Rate_Set(link, Dci_Ma_Link_Data_Rate_From_Symbol_Get(rate_text));
}

void rtr_browser_dbox_state_switch_intf_scheme_data_rate(RtrT_Browser_Dbox_State *s, RtrT_Browser_Intf *port,
                                                         const char *rate_text) noexcept {
    if (!s || !port || !port->switch_ptr) return;
    // A port gets its rate through an existing link; no link is made for it here.
    if (DciT_Ma_Link *link = Rtr_Ma_File_State_Link_Find(s->ma_file_state, port->switch_ptr->hostname, port->name))
        Dci_Ma_Link_Data_Rate_Set(link, Dci_Ma_Link_Data_Rate_From_Symbol_Get(rate_text));
}

/* ---- counting ------------------------------------------------------------------------------------------------- */

void rtr_browser_dbox_state_router_advy_count_dec(RtrT_Browser_Intf *intf) noexcept {
    if (!intf) return;
    RtrT_Browser_Intf_Group *group = intf->intf_grp_ptr;
    RtrT_Browser_Device *router = router_of(intf);
    // Each level counts the members below it that still have an advisory, and the chain of
    // conditions passes a decrease upwards only when a level reaches 0. With counts 1, 2 and 1 for
    // interface, group and router, the result is 0, 1 and 1. An interface already at 0 changes
    // nothing above it.
    if (intf->advy_count > 0 && --intf->advy_count == 0 && group && --group->advy_count == 0 && router) --router->advy_count;
    // Changes climb the same way, on the step from 0 to 1. A second change on the same interface
    // raises its own count and leaves group and router alone.
    if (intf->chgd_count++ == 0 && group && group->chgd_count++ == 0 && router) ++router->chgd_count;
}

void rtr_browser_dbox_state_advy_count_inc(RtrT_Browser_Intf *intf) noexcept {
    if (!intf) return;
    RtrT_Browser_Intf_Group *group = intf->intf_grp_ptr;
    RtrT_Browser_Device *router = router_of(intf);
    // The reverse of rtr_browser_dbox_state_router_advy_count_dec: an advisory climbs on the step
    // from 0 to 1.
    if (intf->advy_count++ == 0 && group && group->advy_count++ == 0 && router) ++router->advy_count;
    // Takes back one change, so the interface is expected to have been counted as changed before.
    // With chgd_count 1 it drops to 0 and the group loses one changed member; with 2 it drops to 1
    // and nothing above it moves.
    if (--intf->chgd_count == 0 && group && --group->chgd_count == 0 && router) --router->chgd_count;
}

void rtr_browser_dbox_state_switch_advy_count_dec(RtrT_Browser_Intf *port) noexcept {
    if (!port) return;
    RtrT_Browser_Device *sw = port->switch_ptr;
    // Ports have no group, so the switch counts its ports directly.
    if (port->advy_count > 0 && --port->advy_count == 0 && sw) --sw->advy_count;
    if (port->chgd_count++ == 0 && sw) ++sw->chgd_count;
}

/* ---- row refreshes ---------------------------------------------------------------------------------------------- */

void rtr_browser_dbox_state_router_elem_fix(RtrT_Browser_Dbox_State *s, RtrT_Browser_Intf *intf) noexcept {
    // Records without a row are passed over, and so is null. The fixes therefore hand over search
    // results without checking them.
    if (!intf || !intf->tree_elem_ptr) return;
    row_icons_set(intf);
    char rate[64] = "";
    DciT_Ma_Link *link = s ? rtr_browser_ma_link_spec_find(s->ma_file_state, intf) : nullptr;
    if (link) Dci_Ma_Link_Symbol_From_Data_Rate_Get(Dci_Ma_Link_Data_Rate_Get(link), rate, sizeof rate);
    // The link's rate is shown first. The interface's own rate is used when there is no link or
    // the link's rate is unspecified; the order of the two tests matters, as rate is filled only
    // when a link exists.
    if (!link || std::strcmp(rate, "<unspecified>") == 0)
        rtr_data_rate_symbol_from_value(rtr_browser_intf_data_rate_get(intf), rate);
    char connected[400] = "<not connected>";
    if (prg_list_size(intf->conn_lptr) == 1)
        rtr_browser_end_text(rtr_list_at<void>(intf->conn_lptr, 0), connected, sizeof connected);
    row_text_set(intf, rate, connected);
    parent_icons_set(intf, router_of(intf));
}

void rtr_browser_dbox_state_switch_elem_fix(RtrT_Browser_Dbox_State *s, RtrT_Browser_Intf *port) noexcept {
    if (!port || !port->tree_elem_ptr || !port->switch_ptr) return;
    row_icons_set(port);
    DciT_Ma_Link *link = s ? Rtr_Ma_File_State_Link_Find(s->ma_file_state, port->switch_ptr->hostname, port->name) : nullptr;
    // The text of a port row comes from its link. Without one the icon has been refreshed and the
    // old text stays.
    if (!link) return;
    char rate[64];
    Dci_Ma_Link_Symbol_From_Data_Rate_Get(Dci_Ma_Link_Data_Rate_Get(link), rate, sizeof rate);
    const char *src = Dci_Ma_Link_Src_Hostname_Get(link);
    // The link may name the port at either end, and the row shows the other one. For port P3 of
    // sw1 and a link from r1/Eth0 to sw1/P3, the source is not sw1, so the row reads "r1.Eth0".
    const bool near_is_source = src && std::strcmp(src, port->switch_ptr->hostname) == 0;
    const char *host = near_is_source ? Dci_Ma_Link_Dst_Hostname_Get(link) : src;
    const char *far_port = near_is_source ? Dci_Ma_Link_Dst_Port_Get(link) : Dci_Ma_Link_Src_Port_Get(link);
    char connected[400];
    std::snprintf(connected, sizeof connected, "%s.%s", host ? host : "", far_port ? far_port : "");
    row_text_set(port, rate, connected);
    parent_icons_set(port, port->switch_ptr);
}

/* ---- fixes ---------------------------------------------------------------------------------------------------------- */

void rtr_browser_dbox_state_connect_fix(RtrT_Browser_Dbox_State *s, RtrT_Browser_Intf *left, RtrT_Browser_Intf *right) noexcept {
    FIN("rtr_browser_dbox_state_connect_fix (rtr_browser_dbox_state_ptr, left, right)");
    if (!s || !left || !right) return;
    // left and right may be records of other views. The connection is made between the base
    // browser's own records, and the partner is then read as the last entry, where
    // rtr_browser_connect_intf has just put it.
    RtrT_Browser_Intf *b1 = rtr_browser_connect_intf(s->base_browser, left, right);
    auto *b2 = b1 ? rtr_list_tail<RtrT_Browser_Intf>(b1->conn_lptr) : nullptr;
    rtr_browser_dbox_state_router_advy_count_dec(b1);
    rtr_browser_dbox_state_router_advy_count_dec(b2);
    // The same for the unnumbered view. If the pair is not found there, u1 and u2 are null, which
    // the counting and refresh functions accept.
    RtrT_Browser_Intf *u1 = rtr_browser_connect_intf(s->unnumbered_browser, left, right);
    auto *u2 = u1 ? rtr_list_tail<RtrT_Browser_Intf>(u1->conn_lptr) : nullptr;
    rtr_browser_dbox_state_router_advy_count_dec(u1);
    rtr_browser_dbox_state_router_advy_count_dec(u2);
    // One connection settles two interfaces. rtr_browser_dbox_state_disconnect_fix takes the same
    // two off again.
    if (RtrT_Summary *summary = Rtr_Summary_Access()) summary->ia_unnumbered_resolved += 2;
    const auto rates_apply = [](const RtrT_Browser_Intf *i) { return i->intf_type != 3 && i->intf_type != 4; };
    if (rates_apply(left) && rates_apply(right)) {
        if (left->data_rate == 0.0 && right->data_rate == 0.0) {
            // With no rate on either side the new connection is itself a data-rate question, so
            // both interfaces enter that view. They have to be inserted before the connect below,
            // which looks up both records there.
            if (u1)
                rtr_browser_intf_insert(s->data_rate_browser, u1, s->data_rate_root, s->ma_file_state,
                                        RTRC_BROWSER_FILTER_DATA_RATE, 0);
            if (u2)
                rtr_browser_intf_insert(s->data_rate_browser, u2, s->data_rate_root, s->ma_file_state,
                                        RTRC_BROWSER_FILTER_DATA_RATE, 0);
            if (RtrT_Browser_Intf *d1 = rtr_browser_connect_intf(s->data_rate_browser, left, right)) {
                rtr_browser_dbox_state_router_elem_fix(s, d1);
                rtr_browser_dbox_state_router_elem_fix(s, rtr_list_tail<RtrT_Browser_Intf>(d1->conn_lptr));
            }
            /* A connected interface without data rate carries the data-rate advisory. */
            if (b1 && prg_list_size(b1->conn_lptr) == 1) rtr_browser_router_intf_advy_inc(b1);
            // The advisory is added with the first connection only. An interface that already had
            // one now counts 2 and doesn't get it again.
            if (b2 && prg_list_size(b2->conn_lptr) == 1) rtr_browser_router_intf_advy_inc(b2);
        } else if (left->data_rate == 0.0) {
            // Only the right side has a rate, so the left side's records in both views take it
            // over. The right side's records need no change.
            const double rate = right->data_rate;
            if (b1) b1->data_rate = rate;
            if (u1) u1->data_rate = rate;
        } else {
            // The left rate is known here. It goes to the right side's records even if the right
            // side had a rate of its own, so that both ends agree.
            const double rate = left->data_rate;
            if (b2) b2->data_rate = rate;
            if (u2) u2->data_rate = rate;
        }
    }
    // The rows are refreshed once rates and counts are final. Entries may be null when a view
    // doesn't have the pair.
    for (RtrT_Browser_Intf *i : {b1, b2, u1, u2}) rtr_browser_dbox_state_router_elem_fix(s, i);
}

void rtr_browser_dbox_state_disconnect_fix(RtrT_Browser_Dbox_State *s, RtrT_Browser_Intf *intf) noexcept {
    FIN("rtr_browser_dbox_state_disconnect_fix (rtr_browser_dbox_state_ptr, intf)");
    if (!s || !intf) return;
    RtrT_Browser_Intf *u2 = nullptr;
    // In both views the last connection is taken off the near record, and the matching entry off
    // the far one. The views are handled separately because each has its own records.
    for (RtrT_Browser *view : {s->base_browser, s->unnumbered_browser}) {
        RtrT_Browser_Intf *near = rtr_browser_router_intf_find(view, intf);
        if (!near || prg_list_size(near->conn_lptr) == 0) continue;
        void *end = conn_pop(near);
        RtrT_Browser_Intf *far = is_intf(end) ? static_cast<RtrT_Browser_Intf *>(end) : nullptr;
        if (far) conn_drop(far, near);
        // Brings back the advisory that connecting had resolved. When the end is a cloud or
        // orphan, far is null and both calls below pass it over.
        rtr_browser_dbox_state_advy_count_inc(near);
        rtr_browser_dbox_state_advy_count_inc(far);
        rtr_browser_dbox_state_router_elem_fix(s, near);
        rtr_browser_dbox_state_router_elem_fix(s, far);
        // Kept as a second key for the data-rate view, in case that view has the far interface but
        // not the near one.
        if (view == s->unnumbered_browser) u2 = far;
    }
    if (RtrT_Summary *summary = Rtr_Summary_Access()) summary->ia_unnumbered_resolved -= 2;
    RtrT_Browser_Intf *d1 = rtr_browser_router_intf_find(s->data_rate_browser, intf);
    if (!d1 && u2) d1 = rtr_browser_router_intf_find(s->data_rate_browser, u2);
    if (!d1) return;
    /* Both sides of the connection are taken apart before either interface goes, so that
     * neither keeps a pointer to the other. */
    void *d2 = conn_pop(d1);
    if (is_intf(d2)) conn_drop(static_cast<RtrT_Browser_Intf *>(d2), d1);
    // intf may be this very record when the selection came from the data-rate view, so it must not
    // be used from here on.
    rtr_browser_intf_remove(s->data_rate_browser, d1);
    if (!d2) return;
    if (is_intf(d2)) {
        rtr_browser_intf_remove(s->data_rate_browser, static_cast<RtrT_Browser_Intf *>(d2));
        return;
    }
    // The end is no interface, so it can be an orphan of this view. It is destroyed only if the
    // orphan list holds it; a cloud is not in that list and is left alone.
    PrgT_List *orphans = s->data_rate_browser->orphan_lptr;
    const int32_t k = rtr_list_index_of(orphans, d2);
    if (k < 0) return;
    prg_list_remove(orphans, k);
    rtr_browser_orphan_destroy(static_cast<RtrT_Browser_Orphan *>(d2));
}

void rtr_browser_dbox_state_router_data_rate_fix(RtrT_Browser_Dbox_State *s, RtrT_Browser_Intf *intf, double rate) noexcept {
    if (!s || !intf) return;
    // In the base browser both ends of the connection take the rate, and the import summary counts
    // the advisories this resolves.
    if (RtrT_Browser_Intf *b = rtr_browser_router_intf_find(s->base_browser, intf)) {
        router_rate_resolve(s, b, rate, true);
        // The list is read as interfaces but may also hold clouds or orphans, so the type is
        // tested before an entry is used as one.
        for (RtrT_Browser_Intf *end : rtr_list_of<RtrT_Browser_Intf>(b->conn_lptr))
            if (is_intf(end)) router_rate_resolve(s, end, rate, true);
    }
    // An advisory in this view is about a missing connection, not a missing rate, so rate and row
    // change here and the counts don't.
    if (RtrT_Browser_Intf *u = rtr_browser_router_intf_find(s->unnumbered_browser, intf)) {
        u->data_rate = rate;
        rtr_browser_dbox_state_router_elem_fix(s, u);
        for (RtrT_Browser_Intf *end : rtr_list_of<RtrT_Browser_Intf>(u->conn_lptr))
            if (is_intf(end)) {
                end->data_rate = rate;
                rtr_browser_dbox_state_router_elem_fix(s, end);
            }
    }
    if (RtrT_Browser_Intf *d = rtr_browser_router_intf_find(s->data_rate_browser, intf)) {
        // Counts in the view itself are updated, but not the summary, which the base browser's
        // pass has already raised.
        router_rate_resolve(s, d, rate, false);
        for (RtrT_Browser_Intf *end : rtr_list_of<RtrT_Browser_Intf>(d->conn_lptr))
            if (is_intf(end)) router_rate_resolve(s, end, rate, false);
    }
}

void rtr_browser_dbox_state_switch_data_rate_fix(RtrT_Browser_Dbox_State *s, RtrT_Browser_Intf *port, double rate) noexcept {
    if (!s || !port || !port->switch_ptr) return;
    const char *hostname = port->switch_ptr->hostname;
    if (RtrT_Browser_Intf *sp = rtr_browser_switch_intf_find(s->base_browser, port)) switch_rate_resolve(s, sp, rate, true);
    // The far end of a port is found through the link, not through the port's connections. Without
    // a link the fix ends with the port's record in the base browser.
    DciT_Ma_Link *link = Rtr_Ma_File_State_Link_Find(s->ma_file_state, hostname, port->name);
    if (!link) return;
    const char *src = Dci_Ma_Link_Src_Hostname_Get(link);
    // The far end is whichever side of the link is not this switch. For sw1 and a link from sw2/P1
    // to sw1/P3, the source differs from sw1, so the far end is sw2/P1.
    const bool far_is_source = !src || std::strcmp(src, hostname) != 0;
    const char *far_host = far_is_source ? src : Dci_Ma_Link_Dst_Hostname_Get(link);
    const char *far_port = far_is_source ? Dci_Ma_Link_Src_Port_Get(link) : Dci_Ma_Link_Dst_Port_Get(link);
    // The search covers switch ports. If the far end is not found as one, it is left as it is.
    if (RtrT_Browser_Intf *o = rtr_browser_switch_intf_find_by_name(s->base_browser, far_host, far_port))
        switch_rate_resolve(s, o, rate, true);
    if (RtrT_Browser_Intf *d = rtr_browser_switch_intf_find(s->data_rate_browser, port)) {
        switch_rate_resolve(s, d, rate, false);
        if (RtrT_Browser_Intf *o = rtr_browser_switch_intf_find_by_name(s->data_rate_browser, far_host, far_port))
            switch_rate_resolve(s, o, rate, false);
    }
}

/* ---- buttons ---------------------------------------------------------------------------------------------------------- */

void rtr_browser_dbox_btn_connect(EtsT_Dbox *dbox, int32_t, int32_t, const char *, void *) noexcept {
    FIN("rtr_browser_dbox_btn_connect (dbox_ptr, message, submessage, control, data)");
    auto *s = static_cast<RtrT_Browser_Dbox_State *>(Ets_Dbox_State_Get(dbox));
    if (!s) return;
    auto *left = static_cast<RtrT_Browser_Intf *>(selected_state(dbox, kLeftTree));
    // The left interface must be free; one that has a connection has to be disconnected first.
    // is_intf also catches an empty selection.
    if (!is_intf(left) || prg_list_size(left->conn_lptr) != 0) return;
    auto *right = static_cast<RtrT_Browser_Intf *>(selected_state(dbox, kRightTree));
    if (!is_intf(right) || right->switch_ptr || left->switch_ptr) return;
    // On a result of 1 the state has taken over the link. Otherwise it is still ours and is
    // destroyed.
    if (DciT_Ma_Link *link = rtr_browser_dbox_state_intf_scheme_connect(left, right))
        if (Rtr_Ma_File_State_Link_Add(s->ma_file_state, link) != 1) Dci_Ma_Link_Destroy(link);
    // This has to come before the removals below: right was selected in the candidate tree, and
    // its record is taken out of connect_browser there.
    rtr_browser_dbox_state_connect_fix(s, left, right);
    s->changed = 1;
    // An empty root takes the candidates off the screen before their tree is changed.
    // right_root_set spares connect_root, which the next Disconnect shows again.
    right_root_set(dbox, s, Ets_Tree_Element_Create("browser", nullptr, nullptr, nullptr, nullptr, 0));
    // The held router goes back into connect_root first, so that its node is in the tree when the
    // left interface's candidate is removed.
    rtr_browser_dbox_held_put_back(s);
    rtr_browser_intf_remove(s->connect_browser, right);
    // left belongs to the left tree's view, so its candidate has to be looked up. Both ends are
    // now connected and no longer on offer.
    rtr_browser_intf_remove(s->connect_browser, rtr_browser_router_intf_find(s->connect_browser, left));
}

void rtr_browser_dbox_btn_disconnect(EtsT_Dbox *dbox, int32_t, int32_t, const char *, void *) noexcept {
    FIN("rtr_browser_dbox_btn_disconnect (dbox_ptr, message, submessage, control, data)");
    auto *s = static_cast<RtrT_Browser_Dbox_State *>(Ets_Dbox_State_Get(dbox));
    if (!s) return;
    auto *left = static_cast<RtrT_Browser_Intf *>(selected_state(dbox, kLeftTree));
    if (!is_intf(left) || left->unnumbered != 1 || prg_list_size(left->conn_lptr) == 0) return;
    void *peer = rtr_list_tail<void>(left->conn_lptr);
    /* What the later steps need of the left interface and its peer is taken now: the fix may
     * destroy the left interface when it is a record of the data-rate view. */
    RtrT_Browser_Intf *base_left = rtr_browser_router_intf_find(s->base_browser, left);
    RtrT_Browser_Intf *base_peer =
        is_intf(peer) ? rtr_browser_router_intf_find(s->base_browser, static_cast<RtrT_Browser_Intf *>(peer)) : nullptr;
    // The link goes first, because it is found through the connection that the next call takes
    // off.
    rtr_browser_dbox_state_intf_scheme_disconnect(s, left);
    rtr_browser_dbox_state_disconnect_fix(s, left);
    s->changed = 1;
    // The node held since an earlier Disconnect returns first; the held fields have room for one
    // router, and they may be set again below.
    rtr_browser_dbox_held_put_back(s);
    // The base records are the source for the new candidates. The fix above has already taken off
    // their connection, and the connect filter asks for interfaces without one.
    for (RtrT_Browser_Intf *b : {base_left, base_peer})
        if (b) rtr_browser_intf_insert(s->connect_browser, b, s->connect_root, nullptr, RTRC_BROWSER_FILTER_CONNECT, 1);
    int32_t pos = -1;
    RtrT_Browser_Device *own = base_left ? rtr_browser_device_find(s->connect_browser, router_of(base_left), &pos) : nullptr;
    // The interface's own router is taken out of the candidate tree, so that it is not offered a
    // peer on the same router. Its device stays in connect_browser, and pos, its place there, also
    // serves as the index of its node.
    if (own) {
        s->held_device = own;
        s->held_element = Ets_Tree_Element_Child_Remove(s->connect_root, pos);
    }
    right_root_set(dbox, s, s->connect_root);
}

void rtr_browser_dbox_btn_apply_to_selected(EtsT_Dbox *dbox, int32_t, int32_t, const char *, void *) noexcept {
    FIN("rtr_browser_dbox_btn_apply_to_selected (dbox_ptr, message, submessage, control, data)");
    auto *s = static_cast<RtrT_Browser_Dbox_State *>(Ets_Dbox_State_Get(dbox));
    if (!s) return;
    const int32_t index = Ets_Ctl_Selected_Item_Get(Ets_Dbox_Ctl_Get(dbox, "menu_data_rate"));
    const char *text = static_cast<const char *>(prg_list_access(s->data_rate_entries, index));
    if (!text) return;
    // This entry opens the dialog for editing the rates. It is not a rate, so the selection is
    // left untouched.
    if (std::strcmp(text, "Edit...") == 0) {
        Ets_Dbox_Show(s->data_rate_dbox);
        return;
    }
    const double rate = rtr_data_rate_value_from_symbol(text);
    EtsT_Ctl *left = Ets_Dbox_Ctl_Get(dbox, kLeftTree);
    PrgT_List selected;
    prg_list_init(&selected);
    rtr_browser_tree_selection_get(left, &selected);
    const RtrT_Browser_Intf *previous = nullptr;
    for (EtsT_Tree_Element *selected_elem : rtr_list_of<EtsT_Tree_Element>(&selected)) {
        auto *intf = static_cast<RtrT_Browser_Intf *>(Ets_Tree_Element_State_Get(selected_elem));
        /* A row and its detail line stand for one interface: it is handled once. */
        if (!is_intf(intf) || intf == previous) continue;
        previous = intf;
        if (intf->switch_ptr) {
            // The link gets the rate before the rows are refreshed, because a row takes its rate
            // text from the link.
            rtr_browser_dbox_state_switch_intf_scheme_data_rate(s, intf, text);
            rtr_browser_dbox_state_switch_data_rate_fix(s, intf, rate);
        } else {
            // A router interface without connections has no link end to store a rate for, so it is
            // skipped and does not mark the dialog as changed.
            if (prg_list_size(intf->conn_lptr) == 0) continue;
            // Same order as for ports: were the link set after the fix, the refreshed rows would
            // still show its old rate.
            rtr_browser_dbox_state_router_intf_scheme_data_rate(s, intf, text);
            rtr_browser_dbox_state_router_data_rate_fix(s, intf, rate);
        }
        s->changed = 1;
        Ets_Ctl_Refresh(left);
    }
    prg_list_clear(&selected, nullptr);
}
