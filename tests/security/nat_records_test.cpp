/* NAT records: creation values, lookups (case rules, moving hits), removals, the translation
 * match, and destroys that release everything an instance owns. */
#include "security/rtr_nat.h"
#include "support/pool_balance.h"

namespace {

// Makes a record for a packet source to hold. The keys passed to the address lookups are stack
// values instead, since they serve just for comparison.
RtrT_Address *address(uint32_t value, uint32_t mask) {
    RtrT_Address *a = Rtr_Address_Create();
    a->value = value;
    a->mask = mask;
    return a;
}

/* A static translation from `local` to `global` with an optional source ACL. */
RtrT_NAT_Xlate *xlate(const char *id, uint32_t local, uint32_t global, const char *acl = nullptr) {
    RtrT_NAT_Xlate *x = Rtr_NAT_Xlate_Create();
    x->mode = 0;
    x->xlate_id = id ? prg_string_copy(id) : nullptr;
    // Both packet records and their sources are created even when no address or list is given, so
    // tests can set further fields through orig_pkt->src and xlated_pkt directly.
    x->orig_pkt = Rtr_NAT_Orig_Pkt_Create();
    x->orig_pkt->src = Rtr_NAT_Orig_Pkt_Src_Create();
    // Zero means no address record at all, which is not the same as a record holding 0.0.0.0. The
    // lookup test needs the second kind and adds it by hand.
    if (local) x->orig_pkt->src->address = address(local, 0xFFFFFFFFu);
    if (acl) x->orig_pkt->src->acl_name = prg_string_copy(acl);
    x->xlated_pkt = Rtr_NAT_Xlated_Pkt_Create();
    x->xlated_pkt->src = Rtr_NAT_Xlated_Pkt_Src_Create();
    if (global) x->xlated_pkt->src->address = address(global, 0xFFFFFFFFu);
    return x;
}

// A start of -1 gives a fixup without a port, the kind found by service name. The end port stays
// at its creation value, and tcp is 1 for TCP and 0 for UDP.
RtrT_NAT_Fixup_Protocol *fixup(const char *name, int32_t start, int32_t tcp, const char *acl = nullptr) {
    RtrT_NAT_Fixup_Protocol *f = Rtr_NAT_Fixup_Protocol_Create();
    f->name = prg_string_copy(name);
    f->start_port_num = start;
    f->tcp = tcp;
    if (acl) f->acl_name = prg_string_copy(acl);
    return f;
}

using NATRecordsTest = PoolBalanceTest;

// The writers rely on these values to tell an untouched field from a set one: a timeout of -1, for
// example, is written as "Not Configured". Changing a default here changes what is written for
// records that leave the field alone.
TEST_F(NATRecordsTest, CreationValues) {
    RtrT_NAT_Xlate *x = Rtr_NAT_Xlate_Create();
    EXPECT_EQ(x->direction, 1);
    EXPECT_EQ(x->alias, 1);
    EXPECT_EQ(x->payload, 1);
    EXPECT_EQ(x->extendable, 0);
    Rtr_NAT_Xlate_Destroy(x);
    RtrT_NAT_Orig_Pkt *pkt = Rtr_NAT_Orig_Pkt_Create();
    // An unset protocol is -2, whereas unset ports, timeouts and limits are -1, so one shared test
    // for "not set" would not work.
    EXPECT_EQ(pkt->protocol, -2);
    Rtr_NAT_Orig_Pkt_Destroy(pkt);
    RtrT_NAT_Timeouts *t = Rtr_NAT_Timeouts_Create();
    for (int32_t v : {t->xlate, t->udp, t->dns, t->tcp, t->fin_rst, t->icmp, t->pptp, t->syn}) EXPECT_EQ(v, -1);
    Rtr_NAT_Timeouts_Destroy(t);
    RtrT_NAT_Port_Timeout *pt = Rtr_NAT_Port_Timeout_Create();
    EXPECT_EQ(pt->port_num, -1);
    EXPECT_EQ(pt->tcp, 1);
    EXPECT_EQ(pt->timeout, -1);
    Rtr_NAT_Port_Timeout_Destroy(pt);
    RtrT_NAT_Fixup_Protocol *f = Rtr_NAT_Fixup_Protocol_Create();
    EXPECT_EQ(f->start_port_num, -1);
    EXPECT_EQ(f->end_port_num, -1);
    EXPECT_EQ(f->tcp, 1);
    Rtr_NAT_Fixup_Protocol_Destroy(f);
    RtrT_NAT_Max_Entries *m = Rtr_NAT_Max_Entries_Create();
    EXPECT_EQ(m->general_limit, -1);
    Rtr_NAT_Max_Entries_Destroy(m);
    RtrT_NAT_Limit *l = Rtr_NAT_Limit_Create();
    EXPECT_EQ(l->limit, -1);
    Rtr_NAT_Limit_Destroy(l);
    RtrT_NAT_Rule_Entry *r = Rtr_NAT_Rule_Entry_Create();
    // The two values start differently, 0 and -1, so they cannot be swapped or cleared alike.
    EXPECT_EQ(r->value_1, 0);
    EXPECT_EQ(r->value_2, -1);
    Rtr_NAT_Rule_Entry_Destroy(r);
    // Null must be accepted by these destroys, which lets an owner pass on optional members
    // without checking them.
    Rtr_NAT_Pkt_Port_Destroy(nullptr);
    Rtr_NAT_Limit_Destroy(nullptr);
    Rtr_NAT_Rule_Entry_Destroy(nullptr);
}

/* An instance with every list and record, and an interface's settings referring to its
 * translations: destroying the settings first leaves the instance whole for its own destroy. */
TEST_F(NATRecordsTest, InstanceAndInterfaceDestroysReleaseWhatEachOwns) {
    RtrT_NAT_Instance *nat = Rtr_NAT_Instance_Create();
    nat->pool_list = prg_list_create();
    RtrT_NAT_Pool *pool = Rtr_NAT_Pool_Create();
    pool->name = prg_string_copy("POOL");
    pool->entry_list = prg_list_create();
    RtrT_NAT_Pool_Entry *e = Rtr_NAT_Pool_Entry_Create();
    e->addr_pool = prg_string_copy("10.0.0.1-10.0.0.3");
    e->mask = prg_string_copy("255.255.255.0");
    prg_list_insert(pool->entry_list, e, PRGC_LISTPOS_TAIL);
    prg_list_insert(nat->pool_list, pool, PRGC_LISTPOS_TAIL);
    nat->xlate_list = prg_list_create();
    RtrT_NAT_Xlate *x = xlate("1", 0x0A000001, 0xC0000201, "ACL");
    // The helper leaves the port and the interface name null. Filling them gives the destroy
    // deeper levels to release: a string within a port record within a packet.
    x->orig_pkt->port = Rtr_NAT_Pkt_Port_Create();
    x->orig_pkt->port->port = prg_string_copy("80");
    x->xlated_pkt->intf_name = prg_string_copy("Gi0/1");
    prg_list_insert(nat->xlate_list, x, PRGC_LISTPOS_TAIL);
    nat->dual_xlate_list = prg_list_create();
    RtrT_NAT_Dual_Xlate *d = Rtr_NAT_Dual_Xlate_Create();
    d->xlate_id = prg_string_copy("D1");
    prg_list_insert(nat->dual_xlate_list, d, PRGC_LISTPOS_TAIL);
    nat->fixup_protocol_list = prg_list_create();
    prg_list_insert(nat->fixup_protocol_list, fixup("ftp", 21, 1, "A"), PRGC_LISTPOS_TAIL);
    nat->timeouts = Rtr_NAT_Timeouts_Create();
    // The timeouts and the maximum entries have lists of their own, so the instance's destroy has
    // to go through these records and not just free them.
    nat->timeouts->port_timeout_list = prg_list_create();
    prg_list_insert(nat->timeouts->port_timeout_list, Rtr_NAT_Port_Timeout_Create(), PRGC_LISTPOS_TAIL);
    nat->max_entries = Rtr_NAT_Max_Entries_Create();
    nat->max_entries->host_limit_list = prg_list_create();
    RtrT_NAT_Limit *l = Rtr_NAT_Limit_Create();
    l->name = prg_string_copy("10.0.0.9");
    prg_list_insert(nat->max_entries->host_limit_list, l, PRGC_LISTPOS_TAIL);
    nat->policy_list = prg_list_create();
    RtrT_NAT_Policy *p = Rtr_NAT_Policy_Create();
    p->name = prg_string_copy("Pol");
    p->plugin_text = prg_string_copy("x");
    prg_list_insert(nat->policy_list, p, PRGC_LISTPOS_TAIL);
    nat->rule_entry_list = prg_list_create();
    RtrT_NAT_Rule_Entry *r = Rtr_NAT_Rule_Entry_Create();
    r->text_1 = prg_string_copy("a");
    r->text_4 = prg_string_copy("d");
    prg_list_insert(nat->rule_entry_list, r, PRGC_LISTPOS_TAIL);

    RtrT_NAT_Interface *ni = Rtr_NAT_Interface_Create();
    ni->xlate_list = prg_list_create();
    // x and d are now in two lists each, but the instance remains their owner. The interface's
    // destroy has to release its lists and leave the elements alone.
    prg_list_insert(ni->xlate_list, x, PRGC_LISTPOS_TAIL);
    ni->dual_xlate_list = prg_list_create();
    prg_list_insert(ni->dual_xlate_list, d, PRGC_LISTPOS_TAIL);
    Rtr_NAT_Interface_Destroy(ni);
    // Reads x after the interface settings are gone; had their destroy taken the translations
    // along, this would read freed memory.
    EXPECT_STREQ(x->xlate_id, "1");
    EXPECT_EQ(Rtr_NAT_Access_Policy_By_Name(nat, "Pol"), p);
    // Policy names compare with letter case, unlike the access list names of translations, and a
    // null name finds nothing.
    EXPECT_EQ(Rtr_NAT_Access_Policy_By_Name(nat, "pol"), nullptr);
    EXPECT_EQ(Rtr_NAT_Access_Policy_By_Name(nat, nullptr), nullptr);
    // Releases everything built above in one call. Destroying x, d or the pool separately as well
    // would release them twice.
    Rtr_NAT_Instance_Destroy(nat);
}

TEST_F(NATRecordsTest, TranslationLookupsAndTheirCaseRules) {
    RtrT_NAT_Instance *nat = Rtr_NAT_Instance_Create();
    EXPECT_EQ(Rtr_NAT_Xlate_By_Acl_Name_Access(nat, "ACL", 1), nullptr); /* no list */
    nat->xlate_list = prg_list_create();
    RtrT_NAT_Xlate *a = xlate("a", 0, 0, "Inside-Hosts");
    RtrT_NAT_Xlate *b = xlate("b", 0x0A000005, 0xC0000205);
    RtrT_NAT_Xlate *c = xlate("c", 0, 0);
    c->orig_pkt->src->route_map_name = prg_string_copy("RM-Nat");
    RtrT_NAT_Xlate *zero = xlate("z", 0, 0);
    zero->orig_pkt->src->address = address(0, 0);
    for (auto *x : {a, b, c, zero}) prg_list_insert(nat->xlate_list, x, PRGC_LISTPOS_TAIL);

    EXPECT_EQ(Rtr_NAT_Xlate_By_Acl_Name_Access(nat, "inside-hosts", 1), a);
    // Position -1 is the last element. The list began as a, b, c, zero, and the hit makes it b, c,
    // zero, a, so positions noted before a lookup no longer hold after it.
    EXPECT_EQ(prg_list_access(nat->xlate_list, -1), a) << "a hit moves to the tail";
    // The last argument chooses the side, 1 for the source and 0 for the destination. The name is
    // on the source of a, so the same name finds nothing here.
    EXPECT_EQ(Rtr_NAT_Xlate_By_Acl_Name_Access(nat, "inside-hosts", 0), nullptr) << "no destination side";
    EXPECT_EQ(Rtr_NAT_Xlate_By_Acl_Name_Access(nat, nullptr, 1), nullptr);
    EXPECT_EQ(Rtr_NAT_Xlate_By_RouteMap_Name_Access(nat, "rm-nat"), nullptr) << "route maps compare with case";
    EXPECT_EQ(Rtr_NAT_Xlate_By_RouteMap_Name_Access(nat, "RM-Nat"), c);
    // The keys have mask 0 while the addresses in b have full masks, so the hits below show that
    // these lookups compare the address and not the mask.
    RtrT_Address local{0x0A000005, 0}, global{0xC0000205, 0}, none{0, 0};
    EXPECT_EQ(Rtr_NAT_Xlate_By_Local_Addr_Access(nat, &local), b);
    EXPECT_EQ(Rtr_NAT_Xlate_By_Local_Addr_Access(nat, &none), nullptr) << "0.0.0.0 never matches";
    EXPECT_EQ(Rtr_NAT_Xlate_By_Local_Global_Addr_Access(nat, &local, &global), b);
    // Both addresses have to agree: the local one fits b, but 0x0A000005 is not its global address
    // 0xC0000205.
    EXPECT_EQ(Rtr_NAT_Xlate_By_Local_Global_Addr_Access(nat, &local, &local), nullptr);
    Rtr_NAT_Instance_Destroy(nat);
}

// b is not put into the list. It serves as a template whose contents select a, so the removals
// give back a and leave b to be destroyed separately.
TEST_F(NATRecordsTest, TranslationMatchAndTemplateRemoval) {
    RtrT_NAT_Xlate *a = xlate("one", 0x0A000001, 0xC0000201, "Acl-1");
    RtrT_NAT_Xlate *b = xlate("two", 0x0A000001, 0xC0000201, "ACL-1");
    EXPECT_EQ(Rtr_NAT_Xlate_Match(a, b), 1) << "identifiers and ACL letter case take no part";
    b->extendable = 1;
    EXPECT_EQ(Rtr_NAT_Xlate_Match(a, b), 0);
    // Each change to b is undone before the next one, so a mismatch can be put down to a single
    // difference.
    b->extendable = 0;
    // Keeps hold of the packet while the field is null; without it the packet could be neither put
    // back nor released with b.
    RtrT_NAT_Orig_Pkt *held = b->orig_pkt;
    b->orig_pkt = nullptr;
    EXPECT_EQ(Rtr_NAT_Xlate_Match(a, b), 0) << "with and without an original packet";
    b->orig_pkt = held;
    b->orig_pkt->src->address->mask = 0xFFFFFF00u;
    EXPECT_EQ(Rtr_NAT_Xlate_Match(a, b), 0) << "masks compare";
    b->orig_pkt->src->address->mask = 0xFFFFFFFFu;
    EXPECT_EQ(Rtr_NAT_Xlate_Match(a, nullptr), 0);

    PrgT_List *list = prg_list_create();
    prg_list_insert(list, a, PRGC_LISTPOS_TAIL);
    EXPECT_EQ(Rtr_NAT_Xlate_Access(list, b), a);
    // The last argument decides about removal: with 0 the record is found and stays, so the size
    // is still 1 and the next call can take it out.
    EXPECT_EQ(Rtr_NAT_Xlate_Access_Remove(list, b, 0), a);
    EXPECT_EQ(prg_list_size(list), 1);
    EXPECT_EQ(Rtr_NAT_Xlate_Remove(list, b), a);
    EXPECT_EQ(prg_list_size(list), 0);
    prg_list_destroy(list, 0);
    // Removal unlinks and hands the record back without destroying it, so the caller has to do
    // that.
    Rtr_NAT_Xlate_Destroy(a);
    Rtr_NAT_Xlate_Destroy(b);
}

TEST_F(NATRecordsTest, PoolEntryAndDualLookupsAndRemovals) {
    PrgT_List *entries = prg_list_create();
    RtrT_NAT_Pool_Entry *masked = Rtr_NAT_Pool_Entry_Create();
    masked->addr_pool = prg_string_copy("Pool-A");
    masked->mask = prg_string_copy("255.255.255.0");
    RtrT_NAT_Pool_Entry *bare = Rtr_NAT_Pool_Entry_Create();
    // Same address text as the first entry and no mask, so the mask alone decides which of the two
    // is found.
    bare->addr_pool = prg_string_copy("Pool-A");
    prg_list_insert(entries, masked, PRGC_LISTPOS_TAIL);
    prg_list_insert(entries, bare, PRGC_LISTPOS_TAIL);
    EXPECT_EQ(Rtr_NAT_Pool_Entry_Access(entries, 0, "pool-a", nullptr, nullptr), bare) << "NULL mask finds the NULL mask";
    EXPECT_EQ(Rtr_NAT_Pool_Entry_Access(entries, 0, "POOL-A", "255.255.255.0", nullptr), masked);
    // The type takes part in the match as well: both entries have type 0, so 4 finds neither.
    EXPECT_EQ(Rtr_NAT_Pool_Entry_Access(entries, 4, "pool-a", nullptr, nullptr), nullptr);
    // With 1 as the last argument the hit is unlinked too. This call and the next one empty the
    // list.
    EXPECT_EQ(Rtr_NAT_Pool_Entry_Access_Remove(entries, 0, "pool-a", nullptr, nullptr, 1), bare);
    EXPECT_EQ(Rtr_NAT_Pool_Entry_Remove(entries, 0, "pool-a", "255.255.255.0", nullptr), masked);
    EXPECT_EQ(prg_list_size(entries), 0);
    Rtr_NAT_Pool_Entry_Destroy(bare);
    Rtr_NAT_Pool_Entry_Destroy(masked);
    prg_list_destroy(entries, 0);

    PrgT_List *duals = prg_list_create();
    RtrT_NAT_Dual_Xlate *d = Rtr_NAT_Dual_Xlate_Create();
    // Small distinct numbers are enough here. The mask is left alone, and the lookups show that 0
    // matches it and 3 does not.
    d->dnat_ip_addr = 1;
    d->foreign_ip_addr = 2;
    prg_list_insert(duals, d, PRGC_LISTPOS_TAIL);
    EXPECT_EQ(Rtr_NAT_Dual_Xlate_Access(duals, 1, 2, 0), d);
    EXPECT_EQ(Rtr_NAT_Dual_Xlate_Access(duals, 1, 2, 3), nullptr);
    // Passing 0 last leaves the record in place, which is why the following removal can still find
    // it.
    EXPECT_EQ(Rtr_NAT_Dual_Xlate_Access_Remove(duals, 1, 2, 0, 0), d);
    EXPECT_EQ(Rtr_NAT_Dual_Xlate_Remove(duals, 1, 2, 0), d);
    EXPECT_EQ(prg_list_size(duals), 0);
    Rtr_NAT_Dual_Xlate_Destroy(d);
    prg_list_destroy(duals, 0);
}

// The Curr_Remove calls take no key: they act on the latest hit of a lookup. The order of the
// calls is therefore part of the test, and a lookup added before such a removal can change which
// record goes.
TEST_F(NATRecordsTest, FixupLimitAndPortTimeoutLookups) {
    RtrT_NAT_Instance *nat = Rtr_NAT_Instance_Create();
    nat->fixup_protocol_list = prg_list_create();
    RtrT_NAT_Fixup_Protocol *ftp = fixup("ftp", 21, 1), *dns = fixup("dns", 53, 0), *svc = fixup("Sqlnet", -1, 1);
    for (auto *f : {ftp, dns, svc}) prg_list_insert(nat->fixup_protocol_list, f, PRGC_LISTPOS_TAIL);
    // The lookup takes IP protocol numbers, 17 for UDP and 6 for TCP, and holds them against the
    // tcp flag. The last argument says whether the fixup has an access list; dns has none, so 0
    // fits.
    EXPECT_EQ(Rtr_NAT_Fixup_Protocol_By_Port_Num_Access(nat, 17, 53, 0), dns);
    EXPECT_EQ(Rtr_NAT_Fixup_Protocol_By_Port_Num_Access(nat, 6, 53, 0), nullptr) << "a UDP fixup is not a TCP one";
    EXPECT_EQ(Rtr_NAT_Fixup_Protocol_By_Port_Num_Access(nat, 6, 21, 1), nullptr) << "the ACL flag must agree";
    EXPECT_EQ(Rtr_NAT_Fixup_Protocol_By_Service_Access(nat, "sqlnet"), svc);
    EXPECT_EQ(Rtr_NAT_Fixup_Protocol_By_Service_Access(nat, "ftp"), nullptr) << "a fixup with a port";
    // Has to be the last lookup before the removal: a hit on dns at this point would make dns the
    // one destroyed.
    EXPECT_EQ(Rtr_NAT_Fixup_Protocol_By_Port_Num_Access(nat, 6, 21, 0), ftp);
    Rtr_NAT_Fixup_Protocol_Curr_Remove(nat); /* destroys ftp, the latest hit */
    ASSERT_EQ(prg_list_size(nat->fixup_protocol_list), 2);
    EXPECT_EQ(prg_list_access(nat->fixup_protocol_list, 0), dns);
    EXPECT_EQ(prg_list_access(nat->fixup_protocol_list, 1), svc);

    nat->max_entries = Rtr_NAT_Max_Entries_Create();
    PrgT_List *vrfs = nat->max_entries->vrf_limit_list = prg_list_create();
    RtrT_NAT_Limit *all = Rtr_NAT_Limit_Create(), *blue = Rtr_NAT_Limit_Create();
    blue->name = prg_string_copy("Blue");
    prg_list_insert(vrfs, blue, PRGC_LISTPOS_TAIL);
    prg_list_insert(vrfs, all, PRGC_LISTPOS_TAIL);
    // A null name finds the limit without a name, the one that stands for all VRFs; it does not
    // match just the first element, which is blue.
    EXPECT_EQ(Rtr_NAT_Limit_By_Name_And_Type_Access(vrfs, nullptr), all);
    EXPECT_EQ(Rtr_NAT_Limit_By_Name_And_Type_Access(vrfs, "BLUE"), blue);
    Rtr_NAT_Limit_Curr_Remove(vrfs); /* blue */
    ASSERT_EQ(prg_list_size(vrfs), 1);
    EXPECT_EQ(prg_list_access(vrfs, 0), all);
    // A null list is accepted and nothing happens.
    Rtr_NAT_Limit_Curr_Remove(nullptr);

    EXPECT_EQ(Rtr_NAT_Port_Timeout_By_Protocol_And_Port_Access(nat, 17, 53), nullptr) << "no timeouts yet";
    nat->timeouts = Rtr_NAT_Timeouts_Create();
    nat->timeouts->port_timeout_list = prg_list_create();
    RtrT_NAT_Port_Timeout *tcp53 = Rtr_NAT_Port_Timeout_Create(), *udp53 = Rtr_NAT_Port_Timeout_Create();
    // Both records are for port 53 and tcp53 keeps the flag from creation, so the protocol alone
    // tells them apart.
    tcp53->port_num = udp53->port_num = 53;
    udp53->tcp = 0;
    prg_list_insert(nat->timeouts->port_timeout_list, tcp53, PRGC_LISTPOS_TAIL);
    prg_list_insert(nat->timeouts->port_timeout_list, udp53, PRGC_LISTPOS_TAIL);
    EXPECT_EQ(Rtr_NAT_Port_Timeout_By_Protocol_And_Port_Access(nat, 17, 53), udp53);
    EXPECT_EQ(Rtr_NAT_Port_Timeout_By_Protocol_And_Port_Access(nat, 6, 53), tcp53);
    // Protocol 1 is neither TCP nor UDP, so it finds nothing even though the port fits both
    // records.
    EXPECT_EQ(Rtr_NAT_Port_Timeout_By_Protocol_And_Port_Access(nat, 1, 53), nullptr);
    Rtr_NAT_Instance_Destroy(nat);
}

} // namespace
