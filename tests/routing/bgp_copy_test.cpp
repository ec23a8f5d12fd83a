/* BGP copies and merges: members keep what the configuration set and inherit the rest from their
 * group; copies give the destination names and sub-records of its own. */
#include <string>

#include <gtest/gtest.h>

#include "core/rtr_admin_weight.h"
#include "core/rtr_default_values.h"
#include "prg.h"
#include "routing/rtr_bgp.h"
#include "support/pool_balance.h"

namespace {

// The vendor whose default values new records start with. The same one is passed to the copies,
// because a merge takes a field still at its default as not set.
constexpr RtrT_Default_Values_Vendor_Os_Type kIos = RTRC_DEFAULT_VALUES_CISCO_IOS;

// Source and destination are destroyed separately in these tests, so the balance check of the base
// also covers names or sub-records that a copy shared or left behind.
class BgpCopy : public PoolBalanceTest {};

// Builds a list holding the texts in the order given. Each text is copied because the record that
// receives the list frees its elements, which string literals would not survive.
PrgT_List *names(std::initializer_list<const char *> texts) {
    PrgT_List *list = prg_list_create();
    for (const char *t : texts) prg_list_insert(list, prg_string_copy(t), PRGC_LISTPOS_TAIL);
    return list;
}

// Makes a family entry with its two key numbers and its weight, and leaves the rest at the birth
// values. In these tests 1, 2 is IPv4 and 2, 2 is VPNv4. The caller owns the entry until it is put
// into a list.
RtrT_BGP_AF_Properties *af_entry(int32_t af, int32_t type, int32_t weight) {
    RtrT_BGP_AF_Properties *e = Rtr_BGP_AF_Properties_Create(kIos);
    e->af = af;
    e->af_type = type;
    e->weight = weight;
    return e;
}

} // namespace

// The group and the member are set up so that each field falls under one rule: set by the member,
// left unset, or a list with a rule of its own. One merge then shows all the outcomes side by
// side.
TEST_F(BgpCopy, NeighbourMergeKeepsSetValuesAndInheritsBirthValues) {
    RtrT_BGP_Neighbor *group = Rtr_BGP_Neighbor_Create(kIos);
    group->remote_as = 65001;
    group->props.keepalive = 60;
    group->props.hold_time = 180;
    group->props.default_metric_value = 50.0;
    group->props.ebgp_multihop = 5;
    Rtr_BGP_Properties_Update_Source_Set(&group->props, "Lo0");
    group->props.use_lptr = names({"T1"});
    group->props.session_props_ptr = Rtr_BGP_Session_Properties_Create(kIos);
    group->props.session_props_ptr->route_target_ptr = Rtr_BGP_Properties_Family_Route_Target_Create();
    group->props.af_props_lptr = prg_list_create();
    // The group lists IPv4 first with weight 10 and VPNv4 second with weight 20. The member has
    // only VPNv4, so the order after the merge can tell appending from taking over the group's
    // list.
    prg_list_insert(group->props.af_props_lptr, af_entry(1, 2, 10), PRGC_LISTPOS_TAIL);
    prg_list_insert(group->props.af_props_lptr, af_entry(2, 2, 20), PRGC_LISTPOS_TAIL);

    RtrT_BGP_Neighbor *member = Rtr_BGP_Neighbor_Create(kIos);
    member->address = 0x0A000001u;
    // The member sets the keepalive to 30 but leaves the hold time alone. It should therefore keep
    // 30 against the group's 60 and take over the group's 180.
    member->props.keepalive = 30;
    member->props.default_metric_value = -2.0;                 /* "use the IGP metric": set, so kept */
    member->props.ebgp_multihop = rdv_int_value_get(kIos, 70); /* the default: inherits */
    member->props.use_lptr = names({"OWN"});
    member->props.session_props_ptr = Rtr_BGP_Session_Properties_Create(kIos);
    member->props.session_props_ptr->password = prg_string_copy("pw");
    // This list and the neighbour's own use list above both hold one name, yet the merge treats
    // them differently: this one is replaced, the other is added to.
    member->props.session_props_ptr->use_lptr = names({"S"});
    member->props.af_props_lptr = prg_list_create();
    // The entry gets the default weight, which counts as not set, so the group's 20 can replace
    // it. The pointer is kept to check later that the merge works on this very entry.
    RtrT_BGP_AF_Properties *own_vpn = af_entry(2, 2, rdv_int_value_get(kIos, 75));
    prg_list_insert(member->props.af_props_lptr, own_vpn, PRGC_LISTPOS_TAIL);

    // The destination comes first and the source second. The final 0 asks for a merge, which fills
    // in what the member has not set; a 1 asks for an overwrite.
    Rtr_BGP_Neighbor_Copy(member, group, kIos, 0);
    EXPECT_EQ(member->address, 0x0A000001u);
    EXPECT_EQ(member->remote_as, 65001);
    EXPECT_EQ(member->props.keepalive, 30);
    EXPECT_EQ(member->props.hold_time, 180);
    EXPECT_DOUBLE_EQ(member->props.default_metric_value, -2.0);
    EXPECT_EQ(member->props.ebgp_multihop, 5);
    EXPECT_STREQ(member->props.update_source, "Lo0");
    // Both neighbours are destroyed at the end and each frees its names, so the inherited text
    // must be a copy and not the group's own pointer.
    EXPECT_NE(member->props.update_source, group->props.update_source);
    /* Session: the member's password stays, the group's filter is copied, the use list replaced
     * by the group's (none). */
    RtrT_BGP_Session_Properties *s = member->props.session_props_ptr;
    EXPECT_STREQ(s->password, "pw");
    ASSERT_NE(s->route_target_ptr, nullptr);
    EXPECT_NE(s->route_target_ptr, group->props.session_props_ptr->route_target_ptr);
    // The member had "S" and the group's session settings have no list, so the result is no list
    // at all. Here an absent list on the group's side still replaces the member's.
    EXPECT_EQ(s->use_lptr, nullptr);
    /* Address families: VPNv4 merged into the member's entry, IPv4 appended after it. */
    ASSERT_EQ(prg_list_size(member->props.af_props_lptr), 2);
    // The entry is found by its keys and merged in place: same address, same position, with the
    // weight now 20. The group's IPv4 entry had no partner and follows at index 1.
    EXPECT_EQ(prg_list_access(member->props.af_props_lptr, 0), own_vpn);
    EXPECT_EQ(own_vpn->weight, 20);
    EXPECT_EQ(static_cast<RtrT_BGP_AF_Properties *>(prg_list_access(member->props.af_props_lptr, 1))->af, 1);
    /* Neighbour use lists append. */
    ASSERT_EQ(prg_list_size(member->props.use_lptr), 2);
    EXPECT_STREQ(static_cast<const char *>(prg_list_access(member->props.use_lptr, 1)), "T1");

    Rtr_BGP_Neighbor_Destroy(member);
    Rtr_BGP_Neighbor_Destroy(group);
}

// Two ways of taking over a whole neighbour are compared: overwriting an existing one and asking
// for a new duplicate. They differ in the peer group name, which only the duplicate carries.
TEST_F(BgpCopy, NeighbourOverwriteAndDuplicate) {
    RtrT_BGP_Neighbor *src = Rtr_BGP_Neighbor_Create(kIos);
    src->address = 0xC0000201u;
    src->remote_as = 65100;
    // This is the password on the neighbour itself, not the one in the session settings. Neither
    // way of copying takes it along, as the two null checks below show.
    src->password = prg_string_copy("never copied");
    src->peer_group_name = prg_string_copy("PG");
    Rtr_BGP_Neighbor_Description_Set(src, "peer");
    // Only the source has this sub-record, so the overwrite has to create one in the destination
    // before it can copy the name.
    src->props.netscreen_props_ptr = Rtr_Netscreen_BGP_Props_Create();
    src->props.netscreen_props_ptr->md5_auth = prg_string_copy("k");
    src->props.af_props_lptr = prg_list_create();
    prg_list_insert(src->props.af_props_lptr, af_entry(1, 2, 1), PRGC_LISTPOS_TAIL);

    RtrT_BGP_Neighbor *dst = Rtr_BGP_Neighbor_Create(kIos);
    dst->props.af_props_lptr = prg_list_create();
    // The destination starts with a VPNv4 entry that the source lacks. An overwrite must drop it
    // and leave one entry; a merge would keep it and end with two.
    prg_list_insert(dst->props.af_props_lptr, af_entry(2, 2, 1), PRGC_LISTPOS_TAIL);
    Rtr_BGP_Neighbor_Copy(dst, src, kIos, 1);
    EXPECT_EQ(dst->address, src->address);
    EXPECT_EQ(dst->remote_as, 65100);
    EXPECT_STREQ(dst->props.description, "peer");
    EXPECT_EQ(dst->password, nullptr);
    EXPECT_EQ(dst->peer_group_name, nullptr);
    ASSERT_EQ(prg_list_size(dst->props.af_props_lptr), 1);
    ASSERT_NE(dst->props.netscreen_props_ptr, nullptr);
    EXPECT_STREQ(dst->props.netscreen_props_ptr->md5_auth, "k");

    // Takes no destination and no vendor: it returns a new neighbour, which the test then owns and
    // destroys below.
    RtrT_BGP_Neighbor *dup = Rtr_BGP_Neighbor_Copy_Get(src);
    ASSERT_NE(dup, nullptr);
    EXPECT_STREQ(dup->peer_group_name, "PG");
    EXPECT_EQ(dup->password, nullptr);
    EXPECT_EQ(Rtr_BGP_Neighbor_Copy_Get(nullptr), nullptr);
    // A null on either side makes the copy do nothing, checked once with an overwrite and once
    // with a merge. The destination remains valid and is destroyed as usual.
    Rtr_BGP_Neighbor_Copy(nullptr, src, kIos, 1);
    Rtr_BGP_Neighbor_Copy(dst, nullptr, kIos, 0);

    Rtr_BGP_Neighbor_Destroy(dup);
    Rtr_BGP_Neighbor_Destroy(dst);
    Rtr_BGP_Neighbor_Destroy(src);
}

// One source with something in every list checked below is copied twice with opposite flags. With
// both flags 1 the networks stay behind and the peer groups come along; with both 0 it is the
// other way round.
TEST_F(BgpCopy, InstanceCopyAndSubRecords) {
    RtrT_BGP_Instance *src = Rtr_BGP_Instance_Create(kIos);
    src->local_preference = 250;
    prg_list_insert(src->network_lptr, Rtr_BGP_Network_Create(kIos), PRGC_LISTPOS_TAIL);
    prg_list_insert(src->aggregate_lptr, Rtr_BGP_Addr_Aggregation_Create(kIos), PRGC_LISTPOS_TAIL);
    prg_list_insert(src->admin_weight_lptr, Rtr_Rtrcom_Prefix_Admin_Weight_Create(), PRGC_LISTPOS_TAIL);
    // The first reflector entry has a cluster id and a client, the second has no cluster id. Only
    // the first can be copied, so the copy ends with one entry where the source has two.
    RtrT_BGP_Route_Reflector *keyed = Rtr_BGP_Route_Reflector_Entry_Create("G", kIos);
    Rtr_BGP_Route_Refl_Cluster_ID_Set(keyed, "1.1.1.1");
    Rtr_BGP_Route_Refl_Client_Set(keyed, "c1");
    prg_list_insert(src->route_reflector_lptr, keyed, PRGC_LISTPOS_TAIL);
    prg_list_insert(src->route_reflector_lptr, Rtr_BGP_Route_Reflector_Entry_Create("NOCLUSTER", kIos), PRGC_LISTPOS_TAIL);
    // The dampening and confederation records are part of the instance itself, but their lists are
    // separate blocks, so the copy has to fill lists of its own.
    src->dampening.route_policy_lptr = names({"dp"});
    prg_list_insert(src->confederation.peer_lptr, prg_string_copy("65005"), PRGC_LISTPOS_TAIL);
    prg_list_insert(src->props.import_policy_lptr, prg_string_copy("imp"), PRGC_LISTPOS_TAIL);
    // The source has no group of this name yet, so the call creates it inside the instance. The
    // next line does the same for a neighbour inside that group, which tests whether the copy goes
    // two levels deep.
    RtrT_BGP_Peer_Group *pg = Rtr_BGP_Peergroup_By_Name_Get(src, "PG", kIos);
    Rtr_BGP_Neighbor_By_Address_Get(pg, "10.0.0.9", kIos);

    /* VPNv4: no networks, but aggregates, weights and keyed reflector entries. */
    RtrT_BGP_Instance *vpn = Rtr_BGP_Instance_Create(kIos);
    Rtr_BGP_Instance_Copy(vpn, src, 1, 1, kIos);
    EXPECT_EQ(vpn->local_preference, 250);
    EXPECT_EQ(prg_list_size(vpn->network_lptr), 0);
    EXPECT_EQ(prg_list_size(vpn->aggregate_lptr), 1);
    EXPECT_EQ(prg_list_size(vpn->admin_weight_lptr), 1);
    ASSERT_EQ(prg_list_size(vpn->route_reflector_lptr), 1);
    // Finding the entry by its cluster id shows that the key was copied, and the single client
    // shows that the list below it was copied too.
    RtrT_BGP_Route_Reflector *rr = Rtr_BGP_Route_Refl_Cluster_ID_Get(vpn, "1.1.1.1");
    ASSERT_NE(rr, nullptr);
    EXPECT_EQ(prg_list_size(rr->client_lptr), 1);
    EXPECT_EQ(prg_list_size(vpn->dampening.route_policy_lptr), 1);
    EXPECT_EQ(prg_list_size(vpn->confederation.peer_lptr), 1);
    RtrT_BGP_Peer_Group *copied = Rtr_BGP_Instance_Peergroup_by_name_access(vpn, "PG");
    ASSERT_NE(copied, nullptr);
    // The neighbour created under the source's group must be found under the copied group, so a
    // group is copied with its members and not by name alone.
    EXPECT_NE(Rtr_BGP_Peergroup_Neighbor_by_address_access(copied, "10.0.0.9"), nullptr);

    RtrT_BGP_Instance *plain = Rtr_BGP_Instance_Create(kIos);
    Rtr_BGP_Instance_Copy(plain, src, 0, 0, kIos);
    EXPECT_EQ(prg_list_size(plain->network_lptr), 1);
    EXPECT_EQ(prg_list_size(plain->peer_group_lptr), 0);
    /* Flat policy names append on every copy. */
    Rtr_BGP_Properties_Copy(&plain->props, &src->props);
    // The instance copy had already brought "imp" over, and the properties copy added it again: 1
    // + 1 = 2. Equal names are not merged, so whoever copies twice gets duplicates.
    EXPECT_EQ(prg_list_size(plain->props.import_policy_lptr), 2);
    /* The update source is copied, as a name of the destination's own. */
    src->props.update_source = prg_string_copy("Loopback0");
    Rtr_BGP_Properties_Copy(&plain->props, &src->props);
    ASSERT_NE(plain->props.update_source, nullptr);
    EXPECT_STREQ(plain->props.update_source, "Loopback0");
    // The texts are equal but the addresses differ. Both instances free their own name below, so a
    // shared pointer would be released twice.
    EXPECT_NE(plain->props.update_source, src->props.update_source);

    // Copying the entry without a cluster id directly gives null, which is why the instance copy
    // above held a single reflector. Nothing is created, so nothing needs freeing.
    EXPECT_EQ(Rtr_BGP_Route_Reflector_Copy_Create(
                  static_cast<RtrT_BGP_Route_Reflector *>(prg_list_access(src->route_reflector_lptr, 1)), kIos),
              nullptr);
    Rtr_BGP_Instance_Destroy(plain);
    Rtr_BGP_Instance_Destroy(vpn);
    Rtr_BGP_Instance_Destroy(src);
}

namespace {

/* One field a neighbour copy carries and a merge inherits: where it lives (neighbour properties,
 * their session properties or their one family entry, made on first use), how to set it to a
 * value chosen by a number, and how to read it back as text. A name is "g<N>"; a filter carries
 * N as its prefix limit. `always` marks a field the member takes from the group even when set. */
struct CarriedField {
    // Names the field in the trace message, since one loop checks the whole table and a failure
    // must say which row it belongs to.
    const char *name;
    // These are plain function pointers, so a row can use only lambdas that capture nothing.
    void (*set)(RtrT_BGP_Neighbor &, int);
    // Reading back as text lets one string comparison serve numbers, names, lists and filters. The
    // neighbour is not const because reading may create the record the field lives in.
    std::string (*get)(RtrT_BGP_Neighbor &);
    bool always = false;
};

// Returns its argument unchanged, so that the macros can treat fields of the neighbour itself like
// those of its sub-records.
RtrT_BGP_Neighbor &neighbor_of(RtrT_BGP_Neighbor &n) { return n; }
RtrT_BGP_Neighbor_Properties &props_of(RtrT_BGP_Neighbor &n) { return n.props; }

// Even a read creates the record when it is missing. A neighbour that received nothing therefore
// reads as birth values instead of following a null pointer. The neighbour owns the new record.
RtrT_BGP_Session_Properties &session_of(RtrT_BGP_Neighbor &n) {
    if (!n.props.session_props_ptr) n.props.session_props_ptr = Rtr_BGP_Session_Properties_Create(kIos);
    return *n.props.session_props_ptr;
}

/* The neighbour's VRF family entry (IPv4 unicast in VRF CE), the key a group's and a member's
 * entries meet on. */
RtrT_BGP_AF_Properties &family_of(RtrT_BGP_Neighbor &n) {
    // The size is asked before the list is known to exist, so this counts on a null list having
    // size 0. The list itself is created just below, and only if it is missing.
    if (prg_list_size(n.props.af_props_lptr) == 0) {
        // The default weight keeps the new entry in the "not set" state, so the weight row can be
        // inherited. Any other number here would look like the member's own choice.
        RtrT_BGP_AF_Properties *e = af_entry(1, 1, rdv_int_value_get(kIos, 75));
        e->vrf_name = prg_string_copy("CE");
        if (!n.props.af_props_lptr) n.props.af_props_lptr = prg_list_create();
        prg_list_insert(n.props.af_props_lptr, e, PRGC_LISTPOS_TAIL);
    }
    // Index 0 is enough because the table test keeps a single family entry per neighbour, and
    // group and member entries share the same key.
    return *static_cast<RtrT_BGP_AF_Properties *>(prg_list_access(n.props.af_props_lptr, 0));
}

// A missing name reads "(none)", which keeps it apart from a name that is present but empty.
std::string text_of(const char *name) { return name ? name : "(none)"; }
// Each element is followed by a semicolon, so one name gives "g7;" and two give "g9;g7;". A merge
// that appended where it should keep or replace would show in the text. A null list and an empty
// one both read "(none)".
std::string list_text(const PrgT_List *list) {
    std::string out;
    for (int32_t i = 0; i < prg_list_size(list); ++i) out += text_of(static_cast<const char *>(prg_list_access(list, i))) + ";";
    return out.empty() ? "(none)" : out;
}
// Filters are compared by their limit, for example "limit 7", and not by address, since a copy has
// a filter record of its own.
std::string filter_text(const RtrT_BGP_Family_Route_Target *rt) {
    return rt ? "limit " + std::to_string(rt->prefix_limit) : "(none)";
}
// Takes the address of the field because the pointer itself is replaced. The old text is freed
// first, or setting a field that already has a name would leak it.
void set_name(char **field, int v) {
    prg_mem_free(*field);
    *field = prg_string_copy(("g" + std::to_string(v)).c_str());
}
// The old list goes together with its names, then a list with one name takes its place: 7 gives
// "g7". The temporary string lives until the end of the statement, long enough for names() to copy
// it.
void set_list(PrgT_List **list, int v) {
    prg_list_destroy(*list, 1);
    *list = names({("g" + std::to_string(v)).c_str()});
}
// Keeps a filter that is already there and changes only its limit, so no second record is created.
void set_filter(RtrT_BGP_Family_Route_Target **rt, int v) {
    if (!*rt) *rt = Rtr_BGP_Properties_Family_Route_Target_Create();
    (*rt)->prefix_limit = v;
}

// Builds a table row from a function and a field: props_of and hold_time give the name
// "props_of.hold_time", a setter and a getter. Integer and floating fields both fit. A floating 7
// reads "7.000000", but a row compares only texts made by its own getter, so the format does not
// matter.
#define NUMBER(where, field)                                                                                                     \
    CarriedField {                                                                                                               \
#where "." #field, [](RtrT_BGP_Neighbor & n,                                                                             \
                              int v) { where(n).field = v; },                                                                    \
                                                           [](RtrT_BGP_Neighbor & n) { return std::to_string(where(n).field); }  \
    }
// The same for a text field. The setter passes the field's address, because the helper frees the
// old text and stores a new pointer.
#define NAME(where, field)                                                                                                       \
    CarriedField {                                                                                                               \
#where "." #field,                                                                                                       \
            [](RtrT_BGP_Neighbor & n,                                                                                            \
               int v) { set_name(&where(n).field, v); }, [](RtrT_BGP_Neighbor & n) { return text_of(where(n).field); }           \
    }
// The same for a list of names; setting it replaces the whole list and does not add to it.
#define LIST(where, field)                                                                                                       \
    CarriedField {                                                                                                               \
#where "." #field,                                                                                                       \
            [](RtrT_BGP_Neighbor & n,                                                                                            \
               int v) { set_list(&where(n).field, v); }, [](RtrT_BGP_Neighbor & n) { return list_text(where(n).field); }         \
    }
// Needs no field argument, because the neighbour properties and the session settings both call
// their filter route_target_ptr.
#define FILTER(where)                                                                                                            \
    CarriedField {                                                                                                               \
#where ".route_target_ptr",                                                                                              \
            [](RtrT_BGP_Neighbor & n,                                                                                            \
               int v) { set_filter(&where(n).route_target_ptr, v); }, [](RtrT_BGP_Neighbor &                                     \
                                                                         n) { return filter_text(where(n).route_target_ptr); }   \
    }

// The rows cover the neighbour and its properties first, then the session settings, then the
// family entry. A field is checked only if it has a row, so a newly carried field needs one here.
// The macros leave `always` false; the rows for the template flags and the session use list are
// written out because they set it.
const CarriedField kCarried[] = {
    NUMBER(neighbor_of, remote_as),
    NUMBER(props_of, ebgp_multihop),
    NUMBER(props_of, next_hop_self),
    NUMBER(props_of, export_policies_to_vpns),
    NUMBER(props_of, prefix_limit),
    NUMBER(props_of, prefix_threshold),
    NUMBER(props_of, warning_only),
    NUMBER(props_of, hold_time),
    NUMBER(props_of, keepalive),
    NUMBER(props_of, default_metric_value),
    NUMBER(props_of, default_metric_offset),
    NUMBER(props_of, connect_retry),
    NUMBER(props_of, scan_interval),
    NUMBER(props_of, min_route_adv_interval),
    NUMBER(props_of, as_override),
    NUMBER(props_of, version),
    NUMBER(props_of, speaker_id),
    NUMBER(props_of, config_bitmap),
    NUMBER(props_of, further_setting),
    NAME(props_of, update_source),
    NAME(props_of, ipsec_assoc),
    NAME(props_of, description),
    FILTER(props_of),
    CarriedField{"props_of.uses_templates", [](RtrT_BGP_Neighbor &n, int v) { n.props.uses_templates = v; },
                 [](RtrT_BGP_Neighbor &n) { return std::to_string(n.props.uses_templates); }, true},

    NUMBER(session_of, min_route_adv_interval),
    NUMBER(session_of, hold_time),
    NUMBER(session_of, connect_retry),
    NUMBER(session_of, keepalive),
    NUMBER(session_of, ebgp_multihop),
    NUMBER(session_of, local_as),
    NUMBER(session_of, password_type),
    NUMBER(session_of, shutdown),
    NUMBER(session_of, default_metric_value),
    NUMBER(session_of, default_metric_offset),
    NUMBER(session_of, remote_as),
    NUMBER(session_of, export_policies_to_vpns),
    NUMBER(session_of, password_disable),
    NUMBER(session_of, dscp),
    NUMBER(session_of, precedence),
    NAME(session_of, password),
    NAME(session_of, update_source),
    NAME(session_of, description),
    NAME(session_of, cluster_id),
    NAME(session_of, ipsec_assoc),
    NAME(session_of, key_chain),
    FILTER(session_of),
    CarriedField{"session_of.use_lptr", [](RtrT_BGP_Neighbor &n, int v) { set_list(&session_of(n).use_lptr, v); },
                 [](RtrT_BGP_Neighbor &n) { return list_text(session_of(n).use_lptr); }, true},
    CarriedField{"session_of.uses_templates", [](RtrT_BGP_Neighbor &n, int v) { session_of(n).uses_templates = v; },
                 [](RtrT_BGP_Neighbor &n) { return std::to_string(session_of(n).uses_templates); }, true},

    NUMBER(family_of, default_originate),
    NUMBER(family_of, next_hop_self),
    NUMBER(family_of, route_reflector_client),
    NUMBER(family_of, send_community),
    NUMBER(family_of, send_community_ebgp),
    NUMBER(family_of, send_ext_community_ebgp),
    NUMBER(family_of, soft_reconfig_inbound),
    NUMBER(family_of, warning_only),
    NUMBER(family_of, max_prefix),
    NUMBER(family_of, threshold),
    NUMBER(family_of, weight),
    NUMBER(family_of, allow_own_as),
    NUMBER(family_of, as_override),
    NUMBER(family_of, next_hop_unchanged),
    NUMBER(family_of, advertisement_interval),
    NUMBER(family_of, config_bitmap),
    NAME(family_of, default_originate_route_map),
    NAME(family_of, prefix_list_in),
    NAME(family_of, outbound_route_filter),
    NAME(family_of, site_of_origin),
    NAME(family_of, send_prefix_list),
    NAME(family_of, receive_prefix_list),
    NAME(family_of, further_filter_name),
    NAME(family_of, receive_path_list),
    NAME(family_of, send_path_list),
    LIST(family_of, in_policy_lptr),
    LIST(family_of, out_policy_lptr),
    LIST(family_of, use_lptr)};

#undef NUMBER
#undef NAME
#undef LIST
#undef FILTER

} // namespace

// Every field a group hands its members: a member still at its birth value takes the group's, a
// member that set its own keeps it, and a copy carries the field. The member's session settings
// and its VRF family entry exist before the merge (merged into) or not (copied whole).
TEST_F(BgpCopy, EveryCarriedFieldIsCopiedAndInherited) {
    // Each row runs twice with five new neighbours each time, so no value from one field or
    // variant can influence the next.
    for (const CarriedField &f : kCarried) {
        for (bool member_has_record : {true, false}) {
            SCOPED_TRACE(std::string(f.name) + (member_has_record ? ", member has the record" : ", member has none"));
            RtrT_BGP_Neighbor *group = Rtr_BGP_Neighbor_Create(kIos);
            // This neighbour is not copied to or from; it only supplies the birth value the others
            // are measured against.
            RtrT_BGP_Neighbor *fresh = Rtr_BGP_Neighbor_Create(kIos);
            RtrT_BGP_Neighbor *member = Rtr_BGP_Neighbor_Create(kIos);
            RtrT_BGP_Neighbor *own = Rtr_BGP_Neighbor_Create(kIos);
            RtrT_BGP_Neighbor *copy = Rtr_BGP_Neighbor_Create(kIos);
            // The numbers 7 and 9 differ from each other, so the text read after a merge shows
            // whose value won.
            f.set(*group, 7);
            f.set(*own, 9);
            const std::string birth = f.get(*fresh), group_value = f.get(*group), own_value = f.get(*own);
            // If 7 were the birth value, the inheritance check would pass even if nothing had been
            // copied. If 9 were the birth value, the merge would take it as not set and replace
            // it. Both cases must stop the test early.
            ASSERT_NE(group_value, birth);
            ASSERT_NE(own_value, birth);
            if (member_has_record) {
                // These calls matter only for their side effect of creating the records at birth
                // values; the references they return are ignored. Without them the copy meets a
                // null session pointer and no family entry.
                session_of(*member);
                family_of(*member);
                session_of(*copy);
                family_of(*copy);
            }
            Rtr_BGP_Neighbor_Copy(member, group, kIos, 0);
            // If the merge had copied no record, the getter would create one here and return the
            // birth value, so the failure shows as a wrong text and not as a crash.
            EXPECT_EQ(f.get(*member), group_value) << "inherited";
            Rtr_BGP_Neighbor_Copy(own, group, kIos, 0);
            // A member that holds 9 keeps it against the group's 7. For the `always` rows the
            // group wins: the session use list goes from "g9;" to "g7;".
            EXPECT_EQ(f.get(*own), f.always ? group_value : own_value) << "kept";
            // The last argument is now 1, so the destination takes the field whether or not it
            // already had the record.
            Rtr_BGP_Neighbor_Copy(copy, group, kIos, 1);
            EXPECT_EQ(f.get(*copy), group_value) << "copied";
            // All five are freed inside the loop, because the next round makes new ones.
            for (RtrT_BGP_Neighbor *n : {group, fresh, member, own, copy}) Rtr_BGP_Neighbor_Destroy(n);
        }
    }
}

// A member that turns its group's password off (IOS-XR "password inheritance-disable") takes
// neither the group's password nor its type, and keeps saying so.
TEST_F(BgpCopy, MemberThatTurnsThePasswordOffTakesNone) {
    // The group gets a password, its type and a hold time, while the member sets nothing but the
    // switch. What the member holds afterwards therefore comes from the merge.
    RtrT_BGP_Neighbor *group = Rtr_BGP_Neighbor_Create(kIos);
    RtrT_BGP_Neighbor *member = Rtr_BGP_Neighbor_Create(kIos);
    session_of(*group).password = prg_string_copy("0822455D0A16");
    session_of(*group).password_type = 1;
    // The hold time is the control: it must arrive, which shows that the merge did run and that
    // the missing password comes from the switch.
    session_of(*group).hold_time = 30.0;
    session_of(*member).password_disable = 1;
    Rtr_BGP_Neighbor_Copy(member, group, kIos, 0);
    EXPECT_EQ(session_of(*member).password, nullptr);
    // The type stays at its unset value of -1. Taking the group's 1 would leave the member with a
    // type for a password it does not have.
    EXPECT_EQ(session_of(*member).password_type, -1);
    EXPECT_EQ(session_of(*member).password_disable, 1);
    EXPECT_EQ(session_of(*member).hold_time, 30.0) << "the rest is inherited";
    Rtr_BGP_Neighbor_Destroy(group);
    Rtr_BGP_Neighbor_Destroy(member);
}
