/* The management record set's slot rule, the SNMP server records and the logging and
 * timestamp records: defaults, lookups, tail removal and release (every pool, string category
 * and general allocation is back where it started after each test). */
#include <gtest/gtest.h>

#include "mgmt/rtr_edm_common.h"
#include "mgmt/rtr_logging.h"
#include "mgmt/rtr_snmp.h"
#include "prg.h"
#include "support/pool_balance.h"

namespace {

// Exercises the management records directly, without a writer: which slot a device type selects,
// what a getter creates, and how lookups and removals act on the lists. SetUp runs the base class
// first, so the record set is created after the balance is taken, and TearDown destroys the set
// before the base class compares. Whatever a test leaves attached to common_ is thus released by
// the set, while anything held outside it must be freed by the test itself. Many checks depend on
// order, because a lookup can change which element is current.
class MgmtRecordsTest : public PoolBalanceTest {
protected:
    void SetUp() override {
        PoolBalanceTest::SetUp();
        common_ = Rtr_Edm_Common_Create();
    }
    void TearDown() override {
        Rtr_Edm_Common_Destroy(common_);
        PoolBalanceTest::TearDown();
    }
    static char *block(const char *text) { return prg_string_copy(text); }
    RtrT_Edm_Common *common_ = nullptr;
};

TEST_F(MgmtRecordsTest, DeviceTypeSelectsHalf) {
    // Access functions only look: before any get call there is no record, and asking does not make
    // one. The get functions create the record when it is absent.
    EXPECT_EQ(Rtr_Edm_Security_Access(common_, 1), nullptr);
    RtrT_Edm_Security *sw = Rtr_Edm_Security_get(common_, 2);
    ASSERT_NE(sw, nullptr);
    // Types 2 and 4 share the switch slot, so the second call must return the same record and not
    // a new one.
    EXPECT_EQ(Rtr_Edm_Security_get(common_, 4), sw);
    EXPECT_EQ(common_->security_switch, sw);
    EXPECT_EQ(Rtr_Edm_Security_Access(common_, 1), nullptr);
    RtrT_Edm_Security *rt = Rtr_Edm_Security_get(common_, 1);
    EXPECT_EQ(common_->security_router, rt);
    EXPECT_NE(rt, sw);
    // Making the switch record afterwards must not replace the router record, which the next check
    // confirms by comparing pointers.
    RtrT_Edm_Sys_Mgt *mgt = Rtr_Edm_Sys_Mgt_get(common_, 1);
    Rtr_Edm_Sys_Mgt_get(common_, 2);
    EXPECT_EQ(Rtr_Edm_Sys_Mgt_access(common_, 1), mgt);
    for (int32_t type : {0, 3, 5, 6, -1}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(Rtr_Edm_Sys_Mgt_access(common_, type), nullptr);
        EXPECT_EQ(Rtr_Edm_Security_Access(common_, type), nullptr);
        /* No slot can hold a record for these types: nothing is made (and nothing leaks). */
        EXPECT_EQ(Rtr_Edm_Sys_Mgt_get(common_, type), nullptr);
        EXPECT_EQ(Rtr_Edm_snmp_server_community_create_add(common_, type), nullptr);
        EXPECT_EQ(Rtr_Edm_logging_get(common_, type, 0), nullptr);
    }
    // A null record set is tested with types that have a slot (1, 2, 4) and with one that has none
    // (5); each combination must return null.
    for (int32_t type : {1, 2, 4, 5}) {
        EXPECT_EQ(Rtr_Edm_Sys_Mgt_access(nullptr, type), nullptr);
        EXPECT_EQ(Rtr_Edm_Security_Access(nullptr, type), nullptr);
        EXPECT_EQ(Rtr_Edm_Security_get(nullptr, type), nullptr);
    }
    // Destroying a null record must be accepted without effect.
    Rtr_Sys_Mgt_Destroy(nullptr);
    /* The spare blocks go with the set. */
    common_->spare_block_1 = prg_mem_alloc(16);
}

TEST_F(MgmtRecordsTest, SnmpServerDefaultsOnlyFromDeviceGet) {
    // A bare server starts with zeros. The limits of 10, 1500 and 30 are filled in by the
    // device-level getter, so code that creates a server directly does not get them.
    RtrT_Edm_Snmp_Server *bare = Rtr_Snmp_Server_Create();
    EXPECT_EQ(bare->queue_length, 0);
    EXPECT_EQ(bare->packet_size, 0);
    EXPECT_EQ(bare->timeout, 0);
    Rtr_Snmp_Server_Destroy(bare);

    // The parent record is made first, so the calls below run with a management record but no SNMP
    // server in it.
    Rtr_Edm_Sys_Mgt_get(common_, 1);
    EXPECT_EQ(Rtr_Edm_snmp_server_access(common_, 1), nullptr);
    EXPECT_EQ(Rtr_Snmp_Server_Community_By_Name_Access(common_, 1, "x"), nullptr);
    // Neither removing a current host nor asking for the current access list may create the
    // server; the access after them must still give null.
    Rtr_snmp_server_host_curr_remove_destroy(common_, 1);
    EXPECT_EQ(Rtr_Edm_Snmp_ACL_curr_get(common_, 1), nullptr);
    EXPECT_EQ(Rtr_Edm_snmp_server_access(common_, 1), nullptr);
    // There is no host to return, but unlike the calls above this one creates the server as a side
    // effect, complete with its defaults.
    EXPECT_EQ(Rtr_Edm_snmp_server_host_get(common_, 1), nullptr);
    RtrT_Edm_Snmp_Server *s = Rtr_Edm_snmp_server_access(common_, 1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->queue_length, 10);
    EXPECT_EQ(s->packet_size, 1500);
    EXPECT_EQ(s->timeout, 30);
    EXPECT_EQ(Rtr_Edm_snmp_server_get(common_, 1), s);
}

TEST_F(MgmtRecordsTest, CommunityLookupsAndVerifyAdd) {
    RtrT_Edm_Snmp_Server_Community *pub = Rtr_Edm_snmp_server_community_create_add(common_, 1);
    Rtr_Snmp_Server_Community_String_Set(pub, "Public");
    RtrT_Edm_Snmp_Server_Community *priv = Rtr_Edm_snmp_server_community_create_add(common_, 1);
    Rtr_Snmp_Server_Community_String_Set(priv, "s3cret");
    Rtr_Edm_snmp_server_community_create_add(common_, 1); /* no text: never matches */
    // The comparison is case-sensitive: "public" does not find "Public".
    EXPECT_EQ(Rtr_Snmp_Server_Community_By_Name_Access(common_, 1, "public"), nullptr);
    EXPECT_EQ(Rtr_Snmp_Server_Community_By_Name_Access(common_, 1, "nowhere"), nullptr);
    EXPECT_EQ(Rtr_Snmp_Server_Community_By_Name_Access(common_, 1, "Public"), pub);
    /* The hit is now the current element: removing the current one removes it. */
    Rtr_Snmp_Server_Community_Curr_Remove_Destroy(common_, 1);
    RtrT_Edm_Snmp_Server *s = Rtr_Edm_snmp_server_access(common_, 1);
    // Three communities were added and one was removed. The one without text is still counted
    // although no lookup can find it.
    EXPECT_EQ(prg_list_size(s->communities), 2);
    EXPECT_EQ(Rtr_Snmp_Server_Community_By_Name_Access(common_, 1, "Public"), nullptr);

    /* Setting the same text keeps the stored buffer. */
    const char *stored = priv->community_str;
    // Setting an equal text must not free and copy again, so pointers to the stored string stay
    // valid.
    Rtr_Snmp_Server_Community_String_Set(priv, "s3cret");
    EXPECT_EQ(priv->community_str, stored);

    PrgT_List *list = nullptr;
    // A null list address or a null text is refused, and list is still null for the first real
    // add.
    EXPECT_EQ(Rtr_Snmp_Server_Community_String_Verify_Add(nullptr, "a", 0), nullptr);
    EXPECT_EQ(Rtr_Snmp_Server_Community_String_Verify_Add(&list, nullptr, 0), nullptr);
    // The list is passed by address because the first add has to create it.
    RtrT_Edm_Snmp_Server_Community *c = Rtr_Snmp_Server_Community_String_Verify_Add(&list, "ro", 0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(c->privilege, 0);
    EXPECT_EQ(c->hosts_omitted, 0);
    // An existing text returns the same record, and the last argument can raise hosts_omitted from
    // 0 to 1. The call after it passes 0 and the field stays 1, so the flag is never cleared this
    // way.
    EXPECT_EQ(Rtr_Snmp_Server_Community_String_Verify_Add(&list, "ro", 1), c);
    EXPECT_EQ(c->hosts_omitted, 1);
    EXPECT_EQ(Rtr_Snmp_Server_Community_String_Verify_Add(&list, "ro", 0), c);
    EXPECT_EQ(c->hosts_omitted, 1);
    EXPECT_EQ(prg_list_size(list), 1);
    // This list hangs on no record set, so the test must free it: first the community taken out of
    // it, then the list. Otherwise the balance check would fail.
    Rtr_Snmp_Server_Community_Destroy(static_cast<RtrT_Edm_Snmp_Server_Community *>(prg_list_remove(list, PRGC_LISTPOS_TAIL)));
    prg_list_destroy(list, 0);
}

TEST_F(MgmtRecordsTest, HostsViewsAndMatch) {
    RtrT_Edm_Snmp_Server_Host *a = Rtr_Edm_snmp_server_host_create_add(common_, 1);
    EXPECT_EQ(a->udp_port, 162);
    Rtr_Snmp_Server_Host_Name_Set(a, "10.0.0.1");
    Rtr_Snmp_Server_Host_Community_String_Set(a, "c");
    // Name and community equal those of the first host, which leaves the port as the one
    // difference. 162 against 1162 is enough to prevent a match.
    RtrT_Edm_Snmp_Server_Host *b = Rtr_Edm_snmp_server_host_create_add(common_, 1);
    Rtr_Snmp_Server_Host_Name_Set(b, "10.0.0.1");
    Rtr_Snmp_Server_Host_Community_String_Set(b, "c");
    b->udp_port = 1162;
    EXPECT_EQ(Rtr_Edm_snmp_server_host_match(common_, 1, a), nullptr); /* differs only in port */
    b->udp_port = 162;
    // The match skips the host it is given and finds its twin, so a yields b and b yields a.
    EXPECT_EQ(Rtr_Edm_snmp_server_host_match(common_, 1, a), b);
    EXPECT_EQ(Rtr_Edm_snmp_server_host_match(common_, 1, b), a);
    EXPECT_EQ(Rtr_Edm_snmp_server_host_match(common_, 1, nullptr), nullptr);
    EXPECT_EQ(Rtr_Edm_snmp_server_host_by_addr_access(common_, 1, "10.0.0.2"), nullptr);
    // The trap type is a separately allocated number. Once it is in the host's list, removing all
    // hosts must release it too, or the pool balance is off.
    auto *t = Rtr_Edm_Snmp_Server_Notification_Type_Create();
    *t = 45;
    prg_list_insert(a->traps, t, PRGC_LISTPOS_TAIL);
    Rtr_snmp_server_host_remove_all(common_, 1);
    RtrT_Edm_Snmp_Server *s = Rtr_Edm_snmp_server_access(common_, 1);
    EXPECT_EQ(prg_list_size(s->hosts), 0);

    // The getter by name creates a view that is missing and returns the existing one on a later
    // call, without moving it in the list.
    RtrT_Edm_Snmp_Server_View *v = Rtr_Snmp_Server_View_Get_By_Name(s, "all");
    Rtr_Snmp_Server_View_Get_By_Name(s, "other");
    EXPECT_EQ(Rtr_Snmp_Server_View_Get_By_Name(s, "all"), v);
    EXPECT_EQ(prg_list_access(s->views, 0), v); /* not reordered */
    EXPECT_EQ(prg_list_size(s->views), 2);
    EXPECT_EQ(Rtr_Snmp_Server_View_By_Name_Access(s, "ALL"), nullptr);
    // Unlike the getter, this lookup moves the hit to the tail. The order of the list therefore
    // changes from all, other to other, all.
    EXPECT_EQ(Rtr_Snmp_Server_View_By_Name_Access(s, "all"), v);
    EXPECT_EQ(prg_list_access(s->views, PRGC_LISTPOS_TAIL), v);
    RtrT_Edm_Snmp_Server_View_Subtree *st = Rtr_Snmp_Server_View_Subtree_Create();
    Rtr_Snmp_Server_View_Subtree_Oid_Set(st, "1.3.6");
    prg_list_insert(v->subtrees, st, PRGC_LISTPOS_TAIL);
    RtrT_Edm_Snmp_Server_View_Subtree *no_oid = Rtr_Snmp_Server_View_Subtree_Create();
    prg_list_insert(v->subtrees, no_oid, PRGC_LISTPOS_TAIL);
    // A null OID finds the subtree that has none. The access-list lookup in the next test acts
    // differently and never matches an entry without an address.
    EXPECT_EQ(Rtr_Snmp_Server_View_Subtree_By_Oid_Access(v, nullptr), no_oid);
    EXPECT_EQ(Rtr_Snmp_Server_View_Subtree_By_Oid_Access(v, "1.3.6"), st);
    // The view "all" is still the current one after the lookup above, so it goes together with its
    // two subtrees and "other" remains.
    Rtr_Snmp_Server_View_Curr_Remove_Destroy(s);
    EXPECT_EQ(prg_list_size(s->views), 1);
}

TEST_F(MgmtRecordsTest, AccessListsAndPermitList) {
    // The number 5 is used just for the search and is not stored. The new record has number 0, so
    // the second call finds no 5 and creates another; once the caller sets it, the third call
    // returns that record.
    RtrT_Edm_Snmp_ACL *first = Rtr_Edm_Snmp_ACL_Create_Add_Unique(common_, 1, 5);
    RtrT_Edm_Snmp_ACL *second = Rtr_Edm_Snmp_ACL_Create_Add_Unique(common_, 1, 5);
    EXPECT_NE(first, second); /* the caller stores the number */
    EXPECT_EQ(second->number, 0);
    second->number = 5;
    EXPECT_EQ(Rtr_Edm_Snmp_ACL_Create_Add_Unique(common_, 1, 5), second);
    EXPECT_EQ(Rtr_Edm_Snmp_ACL_Access(common_, 1, 5), second);
    EXPECT_EQ(Rtr_Edm_Snmp_ACL_curr_get(common_, 1), second);
    // The address list is made by the caller here, as is the permit list's own further down.
    second->addresses = prg_list_create();
    RtrT_Edm_Snmp_ACL_IP_Addr *e = Rtr_Snmp_ACL_IP_Addr_Create();
    e->ip_addr = block("10.1.1.1");
    prg_list_insert(second->addresses, e, PRGC_LISTPOS_TAIL);
    prg_list_insert(second->addresses, Rtr_Snmp_ACL_IP_Addr_Create(), PRGC_LISTPOS_TAIL);
    EXPECT_EQ(Rtr_Snmp_ACL_IP_Addr_Access(second, "10.1.1.1"), e);
    EXPECT_EQ(Rtr_Snmp_ACL_IP_Addr_Access(second, nullptr), nullptr); /* never an entry without address */

    RtrT_Edm_Snmp_Server *s = Rtr_Edm_snmp_server_access(common_, 1);
    s->ip_permit_list = Rtr_Snmp_IP_Permit_List_Create();
    s->ip_permit_list->addresses = prg_list_create();
    RtrT_Edm_Snmp_ACL_IP_Addr *p = Rtr_Snmp_ACL_IP_Addr_Create();
    p->ip_addr = block("192.0.2.0");
    p->ip_netmask = block("255.255.255.0");
    prg_list_insert(s->ip_permit_list->addresses, p, PRGC_LISTPOS_TAIL);
    EXPECT_EQ(Rtr_Snmp_IP_Permit_List_Entry_By_Addr_Access(s->ip_permit_list, "192.0.2.0", "255.255.255.0"), p);
    EXPECT_EQ(Rtr_Snmp_IP_Permit_List_Entry_By_Addr_Access(s->ip_permit_list, "192.0.2.0", "255.0.0.0"), nullptr);
    // The entries and their list are freed and the pointer is reset to null, while the permit list
    // itself stays on the server.
    Rtr_Snmp_IP_Permit_List_Addr_Entry_All_Destroy(s->ip_permit_list);
    EXPECT_EQ(s->ip_permit_list->addresses, nullptr);
}

TEST_F(MgmtRecordsTest, NotificationVocabulary) {
    // Names are matched with their exact case. 0 is the answer for an unknown name and for null,
    // so callers can test for it.
    EXPECT_EQ(Rtr_Snmp_Server_String_Id_To_Notification_Type("envmon"), 34);
    EXPECT_EQ(Rtr_Snmp_Server_String_Id_To_Notification_Type("ENVMON"), 0);
    EXPECT_EQ(Rtr_Snmp_Server_String_Id_To_Notification_Type(nullptr), 0);
    EXPECT_EQ(Rtr_Edm_Snmp_Server_Notification_Is_Parent_Type(78), 1);
    EXPECT_EQ(Rtr_Edm_Snmp_Server_Notification_Is_Parent_Type(90), 0);
    // The relation is checked from the child's side: 87 belongs to parent 78, but 40 does not
    // belong to 34, the number found for "envmon".
    EXPECT_EQ(Rtr_Edm_Snmp_Server_Notification_Is_Child_Type(87, 78), 1);
    EXPECT_EQ(Rtr_Edm_Snmp_Server_Notification_Is_Child_Type(40, 34), 0);
    EXPECT_STREQ(Rtr_Snmp_Server_Notification_Type_Symbol_Get(90), "All");
    EXPECT_STREQ(Rtr_Snmp_Server_Notification_Type_Symbol_Get(45), "Hsrp");
    // 90 is still a valid number with a text, and 91 lies past the end and gives null instead of
    // reading beyond the table.
    EXPECT_EQ(Rtr_Snmp_Server_Notification_Type_Symbol_Get(91), nullptr);
}

TEST_F(MgmtRecordsTest, LoggingAndTimestamps) {
    // The values below are set when the record is created. The later call with a last argument of
    // 0 returns the same record and must not reset its buffer size of 500.
    RtrT_Edm_Logging *lg = Rtr_Edm_logging_get(common_, 2, 2);
    EXPECT_EQ(lg->buffer_size, 500);
    EXPECT_EQ(lg->status, 1);
    EXPECT_EQ(lg->syslog_level, 6);
    EXPECT_EQ(Rtr_Edm_logging_get(common_, 2, 0), lg);
    EXPECT_EQ(lg->buffer_size, 500);
    EXPECT_EQ(Rtr_Edm_logging_get(common_, 1, 0)->buffer_size, 4096);

    // The second "b" is recognised as a duplicate, so four calls leave three hosts.
    for (const char *h : {"a", "b", "c", "b"}) Rtr_Logging_Syslog_Host_Create_Add(lg, h);
    EXPECT_EQ(prg_list_size(lg->syslog_hosts), 3);
    EXPECT_EQ(Rtr_Logging_Syslog_Host_Access(lg, "B"), 0);
    EXPECT_EQ(Rtr_Logging_Syslog_Host_Access(nullptr, "b"), 0);
    // The lookup returns 1 or 0, not the host, but a hit also makes "b" current. The removal after
    // it relies on that and leaves "a" and "c".
    EXPECT_EQ(Rtr_Logging_Syslog_Host_Access(lg, "b"), 1);
    Rtr_Logging_Syslog_Host_Curr_Remove_Destroy(lg);
    ASSERT_EQ(prg_list_size(lg->syslog_hosts), 2);
    EXPECT_STREQ(static_cast<const char *>(prg_list_access(lg->syslog_hosts, 1)), "c");
    Rtr_Logging_Syslog_Facility_Set(lg, "local7");
    const char *stored = lg->syslog_facility;
    Rtr_Logging_Syslog_Facility_Set(lg, "local7");
    EXPECT_EQ(lg->syslog_facility, stored);
    Rtr_Logging_Syslog_Source_Intf_Set(lg, "Loopback0");

    EXPECT_EQ(Rtr_Edm_log_timestamps_access(common_, 1), nullptr);
    // Creating the debug record must not bring the log record into being; the two are separate
    // although they have the same parent.
    Rtr_Edm_debug_timestamps_get(common_, 1);
    EXPECT_EQ(Rtr_Edm_log_timestamps_access(common_, 1), nullptr);
    EXPECT_NE(Rtr_Edm_debug_timestamps_access(common_, 1), nullptr);
    // The created status depends on the device type: 0 for type 1 and 1 for type 4.
    EXPECT_EQ(Rtr_Edm_timestamps_get(common_, 1)->status, 0);
    EXPECT_EQ(Rtr_Edm_timestamps_get(common_, 4)->status, 1);
}

} // namespace
