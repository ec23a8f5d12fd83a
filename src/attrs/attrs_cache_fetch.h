/* The fetch helpers both set-ups of the node handle cache stand on (the router set-up and the
 * firewall-module context set-up): a compound or table fetched into its cache slot, a fetched
 * table emptied, a first row taken (or given to a copy without rows), and one-line warnings
 * about the description. */
#ifndef PELLARIN_ATTRS_CACHE_FETCH_H
#define PELLARIN_ATTRS_CACHE_FETCH_H

#include "attrs/attrs_cache.h"
#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"

/* One set-up run: the description for warnings, the cache to fill, and whether missing optional
 * compounds go unreported (`quiet`, for server devices). */
class rtr_attrs_cache_fetch {
public:
    rtr_attrs_cache_fetch(RtrT_Router_Desc *desc, RtrT_Attrs_IP_H *h, bool quiet = false) noexcept
        : desc_(desc), h_(h), quiet_(quiet) {}

    RtrT_Attrs_IP_H &h() noexcept { return *h_; }
    RtrT_Router_Desc *desc() const noexcept { return desc_; }
    bool quiet() const noexcept { return quiet_; }

    /* Fetches `name` from `parent` into `slot`; true when found. */
    bool fetch(EtsT_Obj_Handle parent, const char *name, EtsT_Obj_Handle &slot) noexcept {
        return Ets_Obj_Attr_Get(parent, name, &slot) == 1;
    }
    /* Fetches and, when found, empties the table. A copy without rows is left as it is unless
     * `always`: the emptying would only drop a symbol the copy holds instead of rows, and such
     * a table is set back only after a writer gave it rows, which drops that symbol too. A
     * table the write-back sets back whatever it holds (OSPF's loopback table) is emptied
     * always, so it goes back without the symbol as before. */
    bool fetch_emptied(EtsT_Obj_Handle parent, const char *name, EtsT_Obj_Handle &slot, bool always = false) noexcept {
        if (!fetch(parent, name, slot)) return false;
        if (always || Ets_Topo_Child_Count_Get(slot, ETSC_OBJTYPE_ROW) > 0) Ets_Obj_Attr_Set(slot, "count", 0);
        return true;
    }
    /* Gives a fetched copy without rows its first row: a compound holding a symbol ("None",
     * "Not Configured", "Disabled") has none, and a writer fills row 0. */
    void row_give(EtsT_Obj_Handle table) noexcept {
        int32_t rows = 0;
        if (Ets_Obj_Attr_Get(table, "count", &rows) == 1 && rows == 0) Ets_Obj_Attr_Set(table, "count", 1);
    }
    /* Takes the first row of `table` into `slot` and returns it. */
    EtsT_Obj_Handle first_row(EtsT_Obj_Handle table, EtsT_Obj_Handle &slot) noexcept {
        return Ets_Topo_Child_Get(&slot, table, ETSC_OBJTYPE_ROW, 0);
    }
    void warn(const char *line) noexcept { rtr_attrs_warn_1line(desc_, line); }
    /* Warns unless the set-up is quiet. */
    void warn_loud(const char *line) noexcept {
        if (!quiet_) warn(line);
    }
    /* "IP Routing Parameters" of the node and its first row's "Interface Information": the row
     * into `row`; false (reported) when the node lacks either. */
    bool fetch_ip_routing_row(EtsT_Obj_Handle &row) noexcept {
        RtrT_Attrs_IP_H &c = *h_;
        if (!fetch(c.node_h, "IP Routing Parameters", c.ip_comp_h)) {
            warn(RTR_MSG_NO_IP_ROUTING);
            return false;
        }
        row = first_row(c.ip_comp_h, c.ip_row_h);
        if (!fetch(row, "Interface Information", c.ip_intf_info_h)) {
            warn(RTR_MSG_NO_IP_INTF_INFO);
            return false;
        }
        return true;
    }
    /* `parent`'s "OSPF Parameters" (reported unless quiet when missing) with its first row's
     * "Processes" and "Interface Information" (the OSPF flag set when that is there). Returns the
     * row; an invalid handle when the compound or its row is missing. */
    EtsT_Obj_Handle fetch_ospf_row(EtsT_Obj_Handle parent) noexcept {
        RtrT_Attrs_IP_H &c = *h_;
        if (!fetch(parent, "OSPF Parameters", c.ospf_comp_h)) {
            warn_loud(RTR_MSG_NO_OSPF);
            return Ets_Obj_Invalid_Get(nullptr);
        }
        const EtsT_Obj_Handle row = first_row(c.ospf_comp_h, c.ospf_row_h);
        if (Ets_Obj_Invalid(row)) return row;
        if (!fetch(row, "Processes", c.ospf_processes_h)) warn(RTR_MSG_OSPF_NO_PROCESSES);
        if (fetch(row, "Interface Information", c.ospf_intf_info_h)) c.ospf_flag = 1;
        else warn(RTR_MSG_OSPF_NO_INTF_INFO);
        return row;
    }
    /* "IPSec Parameters" of the node: sets the IPsec flag and fetches its first row's "IPSec
     * Information" (with that table's first row) and "Interface Information". Returns the row;
     * an invalid handle when the node lacks the compound (reported) or the compound has no row
     * (with `give_row`, a copy without rows gets its first). */
    EtsT_Obj_Handle fetch_ipsec_row(bool give_row = false) noexcept {
        RtrT_Attrs_IP_H &c = *h_;
        if (!fetch(c.node_h, "IPSec Parameters", c.ipsec_comp_h)) {
            warn_loud(RTR_MSG_NO_IPSEC);
            return Ets_Obj_Invalid_Get(nullptr);
        }
        if (give_row) row_give(c.ipsec_comp_h);
        const EtsT_Obj_Handle row = first_row(c.ipsec_comp_h, c.ipsec_row_h);
        if (Ets_Obj_Invalid(row)) return row;
        c.ipsec_flag = 1;
        if (fetch(row, "IPSec Information", c.ipsec_info_h)) first_row(c.ipsec_info_h, c.ipsec_info_row_h);
        fetch(row, "Interface Information", c.ipsec_intf_info_h);
        return row;
    }

private:
    RtrT_Router_Desc *desc_;
    RtrT_Attrs_IP_H *h_;
    bool quiet_;
};

#endif
