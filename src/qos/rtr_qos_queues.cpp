/* Rate-limit access lists, priority and custom queue lists. */
#include "qos/rtr_qos_queues.h"

#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_string.h"
#include "core/rtr_text.h"
#include "vos.h"

// Creates, searches, edits and frees the queueing records of a device: rate-limit entries,
// priority lists with four embedded queues, and custom lists whose queues are records of their
// own. Allocation goes through the typed pools declared here, and a record that needs an inner
// list is handed out once that list exists. Find and Access calls pick a record by its number.
// Removal calls walk the match lists of a priority or custom list, use a small predicate to select
// entries, and destroy what they take out. Destruction runs from owner to owned: list, queue,
// match, protocol information, name.
RTR_POOL(RtrT_QoS_Rate_Limit_ACL, 8);
RTR_POOL(RtrT_QoS_PQ_List, 8);
RTR_POOL(RtrT_QoS_CQ_List, 8);
RTR_POOL(RtrT_QoS_CQ, 8);
RTR_POOL(RtrT_QoS_Queue_Match, 8);
RTR_POOL(RtrT_QoS_Queue_Match_Protocol_Info, 8);

namespace {

// Precedence and EXP start at -1, the marker for none, because 0 is a usable value for both and
// could not be told apart from a field nobody filled in.
RtrT_QoS_Rate_Limit_ACL *acl_create() noexcept {
    auto *acl = rtr_pool_alloc<RtrT_QoS_Rate_Limit_ACL>();
    if (!acl) return nullptr;
    acl->precedence = -1;
    acl->exp_value = -1;
    return acl;
}

// Declared ahead of its body because pq_create passes it on as the cleanup for a list that was not
// fully made.
void pq_destroy(RtrT_QoS_PQ_List *pq) noexcept;

RtrT_QoS_PQ_List *pq_create() noexcept {
    auto *pq = rtr_pool_alloc<RtrT_QoS_PQ_List>();
    if (!pq) return nullptr;
    bool made = true;
    // The creation stands left of && so that it runs for each queue even after a failure. If the
    // second list cannot be made, queues three and four still get theirs and made stays false;
    // with the operands swapped, their pointers would be skipped.
    for (auto &q : pq->queues) made = (q.matches = prg_list_create()) != nullptr && made;
    return rtr_create_done(pq, pq_destroy, made);
}

// Expects a non-null record; the exported destroy call does that check. The queues are embedded in
// the record, so their match lists must go before the memory that holds the list pointers.
void pq_destroy(RtrT_QoS_PQ_List *pq) noexcept {
    for (auto &q : pq->queues) rtr_list_destroy_with<RtrT_QoS_Queue_Match>(q.matches, Rtr_QoS_Queue_Match_Destroy);
    prg_mem_free(pq);
}

// Allocates a record together with the one inner list named by the member pointer. Plain
// prg_mem_free is enough as cleanup here, since the case it serves is the one where the list was
// not made and the record owns nothing yet.
template <typename T>
T *with_list(PrgT_List *T::*member) noexcept {
    T *rec = rtr_pool_alloc<T>();
    if (!rec) return nullptr;
    rec->*member = prg_list_create();
    return rtr_create_done(rec, prg_mem_free, rec->*member);
}

// The null tests must come first, as the comparison reads both protocol records. Kind, name,
// packet property and value must all agree: an entry with value 80 does not equal a probe with
// value 81, even under the same name.
bool protocol_equal(const RtrT_QoS_Queue_Match *m, const RtrT_QoS_Queue_Match *probe) noexcept {
    if (!m || !probe || !m->protocol || !probe->protocol) return false;
    return m->match_type == probe->match_type && rtr_string_match_possible_empty(m->protocol->name, probe->protocol->name) != 0 &&
           m->protocol->packet_property == probe->protocol->packet_property && m->protocol->value == probe->protocol->value;
}

/* The match lists of a priority list (high .. low) or of a custom list's queues, in search
 * order; `visit` returns true to stop. */
template <typename Visit>
void pq_each(RtrT_QoS_PQ_List *pq, Visit visit) noexcept {
    // Array index 0 to 3 is the search order, so a true result from the first queue leaves the
    // other three untouched.
    for (auto &q : pq->queues)
        if (visit(q.matches)) return;
}
template <typename Visit>
void cq_each(RtrT_QoS_CQ_List *cq, Visit visit) noexcept {
    // Visitors change the match list of the queue at hand and not the list of queues being walked,
    // so the walk stays valid.
    for (RtrT_QoS_CQ *q : rtr_list_of<RtrT_QoS_CQ>(cq->queues))
        if (visit(q->matches)) return;
}

// Compares by address, so a different record describing the same interface does not match. The
// kind is tested as well, so an entry of another kind is kept even if its interface pointer is
// set. The pointer is captured by value, which keeps the predicate usable after this function
// returns.
auto intf_pred(const RtrT_Interface *intf) noexcept {
    return
        [intf](const RtrT_QoS_Queue_Match *m) { return m->match_type == RTR_QOS_QUEUE_MATCH_INTERFACE && m->interface == intf; };
}
// Keeps the probe's address and no copy, so the probe must stay alive and unchanged until the
// search ends.
auto probe_pred(const RtrT_QoS_Queue_Match *probe) noexcept {
    return [probe](const RtrT_QoS_Queue_Match *m) { return protocol_equal(m, probe); };
}
auto type_pred(RtrT_QoS_Queue_Match_Type type) noexcept {
    return [type](const RtrT_QoS_Queue_Match *m) { return m->match_type == type; };
}

} // namespace

extern "C" {

RtrT_QoS_Rate_Limit_ACL *Rtr_QoS_Rate_Limit_ACL_Create(void) noexcept { return acl_create(); }
RtrT_QoS_PQ_List *Rtr_QoS_PQ_List_Create(void) noexcept { return pq_create(); }
RtrT_QoS_CQ_List *Rtr_QoS_CQ_List_Create(void) noexcept { return with_list(&RtrT_QoS_CQ_List::queues); }
RtrT_QoS_CQ *Rtr_QoS_CQ_Create(void) noexcept { return with_list(&RtrT_QoS_CQ::matches); }
RtrT_QoS_Queue_Match *Rtr_QoS_Queue_Match_Create(void) noexcept { return rtr_pool_alloc<RtrT_QoS_Queue_Match>(); }
RtrT_QoS_Queue_Match_Protocol_Info *Rtr_QoS_Queue_Match_Protocol_Info_Create(void) noexcept {
    return rtr_pool_alloc<RtrT_QoS_Queue_Match_Protocol_Info>();
}

// Adds one byte for the terminator and treats a negative length as empty: 17 asks for 18 bytes,
// while 0 and -5 both ask for 1.
char *rtr_QoS_rate_limit_ACL_string_alloc(int32_t length) noexcept {
    return static_cast<char *>(prg_cmo_alloc(rtr_pool_category<RtrT_QoS_Rate_Limit_ACL>(), length < 0 ? 1 : length + 1));
}
// Passes the address of the field because the helper may put another string there; do not keep a
// pointer to the earlier text across this call.
void Rtr_QoS_Rate_Limit_ACL_MAC_Address_Set(RtrT_QoS_Rate_Limit_ACL *acl, const char *text) noexcept {
    if (acl) rtr_text_replace_unless_equal_in<RtrT_QoS_Rate_Limit_ACL>(&acl->mac_address, text);
}
void Rtr_QoS_Rate_Limit_ACL_Mask_Set(RtrT_QoS_Rate_Limit_ACL *acl, const char *text) noexcept {
    if (acl) rtr_text_replace_unless_equal_in<RtrT_QoS_Rate_Limit_ACL>(&acl->mask, text);
}
void Rtr_QoS_Queue_Match_Protocol_Name_Set(RtrT_QoS_Queue_Match_Protocol_Info *info, const char *text) noexcept {
    if (info) rtr_text_replace_unless_equal_in<RtrT_QoS_Rate_Limit_ACL>(&info->name, text);
}

// The strings are reachable only through the record, so they are freed before it.
void Rtr_QoS_Rate_Limit_ACL_Destroy(RtrT_QoS_Rate_Limit_ACL *acl) noexcept {
    if (!acl) return;
    prg_mem_free(acl->mac_address);
    prg_mem_free(acl->mask);
    prg_mem_free(acl);
}
void Rtr_QoS_PQ_List_Destroy(RtrT_QoS_PQ_List *pq) noexcept {
    if (pq) pq_destroy(pq);
}
void Rtr_QoS_CQ_List_Destroy(RtrT_QoS_CQ_List *cq_list) noexcept {
    if (!cq_list) return;
    rtr_list_destroy_with<RtrT_QoS_CQ>(cq_list->queues, Rtr_QoS_CQ_Destroy);
    prg_mem_free(cq_list);
}
// Frees the queue but does not unlink it. A queue that is still in a custom list must be taken out
// first, or destroying that list would free it a second time.
void Rtr_QoS_CQ_Destroy(RtrT_QoS_CQ *cq) noexcept {
    if (!cq) return;
    rtr_list_destroy_with<RtrT_QoS_Queue_Match>(cq->matches, Rtr_QoS_Queue_Match_Destroy);
    prg_mem_free(cq);
}
// The interface is left alone because a match merely refers to it. The protocol pointer may be
// null, as the callee returns at once in that case.
void Rtr_QoS_Queue_Match_Destroy(RtrT_QoS_Queue_Match *match) noexcept {
    if (!match) return;
    Rtr_QoS_Queue_Match_Protocol_Info_Destroy(match->protocol);
    prg_mem_free(match);
}
void Rtr_QoS_Queue_Match_Protocol_Info_Destroy(RtrT_QoS_Queue_Match_Protocol_Info *info) noexcept {
    if (!info) return;
    prg_mem_free(info->name);
    prg_mem_free(info);
}

RtrT_QoS_PQ_List *Rtr_QoS_PQ_List_Find(const RtrT_QoS *qos, int32_t n) noexcept {
    return qos ? rtr_list_find<RtrT_QoS_PQ_List>(qos->pq_lists, [n](const RtrT_QoS_PQ_List *p) { return p->list_number == n; })
               : nullptr;
}
// Changes the order of the list, so do not call it while walking pq_lists. With lists 1, 2, 3,
// accessing 1 leaves 2, 3, 1.
RtrT_QoS_PQ_List *Rtr_QoS_PQ_List_Access(RtrT_QoS *qos, int32_t n) noexcept {
    return qos ? rtr_list_find_to_tail<RtrT_QoS_PQ_List>(qos->pq_lists,
                                                         [n](const RtrT_QoS_PQ_List *p) { return p->list_number == n; })
               : nullptr;
}
RtrT_QoS_CQ_List *Rtr_QoS_CQ_List_Find(const RtrT_QoS *qos, int32_t n) noexcept {
    return qos ? rtr_list_find<RtrT_QoS_CQ_List>(qos->cq_lists, [n](const RtrT_QoS_CQ_List *p) { return p->list_number == n; })
               : nullptr;
}
// Looks in one custom list, so the owning list has to be found first, for example with
// Rtr_QoS_CQ_List_Find.
RtrT_QoS_CQ *Rtr_QoS_CQ_Find(const RtrT_QoS_CQ_List *cq_list, int32_t n) noexcept {
    return cq_list ? rtr_list_find<RtrT_QoS_CQ>(cq_list->queues, [n](const RtrT_QoS_CQ *q) { return q->queue_number == n; })
                   : nullptr;
}

void Rtr_QoS_PQ_Match_Interface_Remove(RtrT_QoS_PQ_List *pq, const RtrT_Interface *intf) noexcept {
    if (pq)
        pq_each(pq, [intf](PrgT_List *l) {
            // The removal result is passed back to pq_each, which ends the walk at the first hit;
            // the same interface in a lower queue survives this call.
            return rtr_list_remove_first<RtrT_QoS_Queue_Match>(l, intf_pred(intf), Rtr_QoS_Queue_Match_Destroy);
        });
}
void Rtr_QoS_PQ_Match_Protocol_Remove(RtrT_QoS_PQ_List *pq, const RtrT_QoS_Queue_Match *probe) noexcept {
    if (pq)
        pq_each(pq, [probe](PrgT_List *l) {
            return rtr_list_remove_first<RtrT_QoS_Queue_Match>(l, probe_pred(probe), Rtr_QoS_Queue_Match_Destroy);
        });
}
void Rtr_QoS_PQ_Match_By_Type_Remove(RtrT_QoS_PQ_List *pq, RtrT_QoS_Queue_Match_Type type) noexcept {
    if (pq)
        pq_each(pq, [type](PrgT_List *l) {
            rtr_list_remove_all<RtrT_QoS_Queue_Match>(l, type_pred(type), Rtr_QoS_Queue_Match_Destroy);
            // Returning false keeps the walk going, so the remaining queues are cleared of this
            // kind too.
            return false;
        });
}
void Rtr_QoS_CQ_Match_Interface_Remove(RtrT_QoS_CQ_List *cq, const RtrT_Interface *intf) noexcept {
    if (cq)
        cq_each(cq, [intf](PrgT_List *l) {
            // A hit in one queue ends the walk, so later queues of the custom list keep their
            // entries for this interface.
            return rtr_list_remove_first<RtrT_QoS_Queue_Match>(l, intf_pred(intf), Rtr_QoS_Queue_Match_Destroy);
        });
}
void Rtr_QoS_CQ_Match_Protocol_Remove(RtrT_QoS_CQ_List *cq, const RtrT_QoS_Queue_Match *probe) noexcept {
    if (cq)
        cq_each(cq, [probe](PrgT_List *l) {
            return rtr_list_remove_first<RtrT_QoS_Queue_Match>(l, probe_pred(probe), Rtr_QoS_Queue_Match_Destroy);
        });
}
void Rtr_QoS_CQ_Match_By_Type_Remove(RtrT_QoS_CQ_List *cq, RtrT_QoS_Queue_Match_Type type) noexcept {
    if (cq)
        cq_each(cq, [type](PrgT_List *l) {
            rtr_list_remove_all<RtrT_QoS_Queue_Match>(l, type_pred(type), Rtr_QoS_Queue_Match_Destroy);
            // As in the priority variant, false makes the walk go on to the next queue whether or
            // not something was removed.
            return false;
        });
}

} // extern "C"
