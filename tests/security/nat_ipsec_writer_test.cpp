/* The NAT and IPsec writers through the router attribute pass, against the shipped "router"
 * node model: every written cell is accepted (read back with its value), edge cases of the
 * writers hold, and nothing is logged. */
#include "../attrs/attrs_fixture.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_srp.h"
#include "security/ipsec_symbols.h"
#include "security/rtr_ipsec.h"
#include "security/rtr_nat.h"

namespace attrs_test {
namespace {

PrgT_List *names(std::initializer_list<const char *> items) {
    PrgT_List *l = prg_list_create();
    for (const char *s : items) prg_list_insert(l, prg_string_copy(s), PRGC_LISTPOS_TAIL);
    return l;
}

// Takes the list pointer by reference, so a null field of a record gets its list on the first call
// and later calls add to the same one. A list that already exists, even an empty one, is kept. The
// element itself goes in, not a copy, so callers can link a record first and fill its fields
// afterwards through the returned pointer, and can link one record into two lists.
template <typename T>
T *append(PrgT_List *&list, T *elem) {
    if (!list) list = prg_list_create();
    prg_list_insert(list, elem, PRGC_LISTPOS_TAIL);
    return elem;
}

// Both numbers carry the first octet in the highest byte: 0x0A010203 is 10.1.2.3. A mask of 0
// counts as not given, and the translation writer then works out the classful mask.
RtrT_Address *address(uint32_t value, uint32_t mask) {
    RtrT_Address *a = Rtr_Address_Create();
    a->value = value;
    a->mask = mask;
    return a;
}

// The tests share one order: make the node, get its description, hang records on that description,
// run the pass, then read the node's attributes back by path. Records filled in after the pass
// would not reach the cells that are read.
class NatIpsecWriterTest : public AttrsTest {
protected:
    // Returns a node of the "router" model under top_ with four rows in its RIP interface table.
    // GoogleTest's ASSERT macros need a function returning void, so the handle check here is an
    // EXPECT: a failed creation fails the test, but the function still returns.
    EtsT_Obj_Handle router(const char *name) {
        EtsT_Obj_Handle n;
        Ets_Topo_Node_Create(&n, top_, name, "router");
        EXPECT_EQ(Ets_Obj_Invalid(n), 0);
        Ets_Obj_Attr_Set(n, "RIP Parameters.Interface Information.count", 4);
        return n;
    }
};

// Row indexes in the expected paths are positions in the record lists, so the order of the append
// calls is part of the test: stat, dyn and odd are translation rows 0, 1 and 2. A record inserted
// before them shifts the indexes below, and a new one at the end still changes the counts.
TEST_F(NatIpsecWriterTest, NatPoolsTranslationsTimeoutsLimitsAndInterfaceRows) {
    EtsT_Obj_Handle n = router("nat-edge");
    ports(n, {"Gi0/0", "Gi0/1"});
    RtrT_Router_Desc *d = desc(n);
    RtrT_Interface *inside = physical(d, "Gi0/0");
    RtrT_Interface *outside = physical(d, "Gi0/1");
    physical(d, "Gi0/2"); /* no NAT settings: no row */

    // The pass receives just the description, so the instance has to hang on d->nat_ptr to be
    // written; nat is a second pointer to the same object.
    RtrT_NAT_Instance *nat = d->nat_ptr = Rtr_NAT_Instance_Create();
    RtrT_NAT_Pool *pool = append(nat->pool_list, Rtr_NAT_Pool_Create());
    pool->name = prg_string_copy("PUBLIC");
    RtrT_NAT_Pool_Entry *e = append(pool->entry_list, Rtr_NAT_Pool_Entry_Create());
    // Type 4 is the value that shows up as Rotary "Enabled".
    e->pool_type = 4;
    e->addr_pool = prg_string_copy("203.0.113.10-203.0.113.20");
    e->mask = prg_string_copy("255.255.255.0");
    // An interface name and an address range in one entry: both cells are expected, so neither
    // setting keeps the other out.
    RtrT_NAT_Pool_Entry *both = append(pool->entry_list, Rtr_NAT_Pool_Entry_Create());
    both->intf_name = prg_string_copy("Gi0/1");
    both->addr_pool = prg_string_copy("198.51.100.1");
    RtrT_NAT_Pool *nameless = append(nat->pool_list, Rtr_NAT_Pool_Create()); /* NULL name: skipped, no crash */
    (void)nameless;

    RtrT_NAT_Xlate *stat = append(nat->xlate_list, Rtr_NAT_Xlate_Create());
    stat->xlate_id = prg_string_copy("static-web");
    // Mode 0 reads "Static". The direction is left alone, and its creation value of 1 reads
    // "Outbound".
    stat->mode = 0;
    stat->extendable = 1;
    stat->orig_pkt = Rtr_NAT_Orig_Pkt_Create();
    stat->orig_pkt->src = Rtr_NAT_Orig_Pkt_Src_Create();
    stat->orig_pkt->src->address = address(0x0A010203, 0); /* 10.1.2.3, mask 0: classful */
    // The address set just above takes precedence: with both present, the access list cell has to
    // stay empty.
    stat->orig_pkt->src->acl_name = prg_string_copy("not-written");
    // The IP protocol number of TCP, which comes back as the text "TCP".
    stat->orig_pkt->protocol = 6;
    stat->orig_pkt->port = Rtr_NAT_Pkt_Port_Create();
    stat->orig_pkt->port->port = prg_string_copy("80");
    stat->xlated_pkt = Rtr_NAT_Xlated_Pkt_Create();
    stat->xlated_pkt->src = Rtr_NAT_Xlated_Pkt_Src_Create();
    stat->xlated_pkt->src->address = address(0xCB00710A, 0xFFFFFFFF);
    stat->xlated_pkt->port = Rtr_NAT_Pkt_Port_Create();
    stat->xlated_pkt->port->port = prg_string_copy("8080");
    RtrT_NAT_Xlate *dyn = append(nat->xlate_list, Rtr_NAT_Xlate_Create());
    dyn->xlate_id = prg_string_copy("inside-pool");
    // Mode 2 reads "Overload", and direction 0 reads "Inbound". Alias and payload are 1 from
    // creation, so they have to be cleared here for their cells to show "Disabled".
    dyn->mode = 2;
    dyn->direction = 0;
    dyn->alias = 0;
    dyn->payload = 0;
    dyn->add_route = 1;
    dyn->orig_pkt = Rtr_NAT_Orig_Pkt_Create();
    dyn->orig_pkt->src = Rtr_NAT_Orig_Pkt_Src_Create();
    dyn->orig_pkt->src->acl_name = prg_string_copy("1");
    // Loses to the access list name: when a source has both, the list is written and the route map
    // cell stays empty.
    dyn->orig_pkt->src->route_map_name = prg_string_copy("not-written");
    // ICMP's protocol number. The expected cell is "Any", not a protocol name.
    dyn->orig_pkt->protocol = 1;
    dyn->xlated_pkt = Rtr_NAT_Xlated_Pkt_Create();
    dyn->xlated_pkt->src = Rtr_NAT_Xlated_Pkt_Src_Create();
    dyn->xlated_pkt->src->pool_name = prg_string_copy("PUBLIC");
    // The pool name wins over this flag: the pool cell holds "PUBLIC" and the interface cell still
    // reads "No".
    dyn->xlated_pkt->src->interface = 1;
    RtrT_NAT_Xlate *odd = append(nat->xlate_list, Rtr_NAT_Xlate_Create()); /* mode 7, no id */
    // The row is written all the same: it counts towards the three translations, its mode reads
    // "Dynamic" and nothing is logged about the code.
    odd->mode = 7;

    RtrT_NAT_Dual_Xlate *dual = append(nat->dual_xlate_list, Rtr_NAT_Dual_Xlate_Create());
    dual->xlate_id = prg_string_copy("dual-1");
    dual->dnat_ip_addr = 0x0A000001;
    dual->foreign_ip_addr = 0xC0000201;
    RtrT_NAT_Fixup_Protocol *ftp = append(nat->fixup_protocol_list, Rtr_NAT_Fixup_Protocol_Create());
    ftp->name = prg_string_copy("ftp");
    // With the end port still at its creation value of -1, the port text is the single number
    // "21".
    ftp->start_port_num = 21;
    RtrT_NAT_Fixup_Protocol *range = append(nat->fixup_protocol_list, Rtr_NAT_Fixup_Protocol_Create());
    range->name = prg_string_copy("h323");
    range->start_port_num = 1024;
    // A start and an end together are written as one text, "1024-1030". Clearing tcp, which is 1
    // from creation, turns the protocol from "TCP" to "UDP".
    range->end_port_num = 1030;
    range->tcp = 0;
    RtrT_NAT_Fixup_Protocol *noport = append(nat->fixup_protocol_list, Rtr_NAT_Fixup_Protocol_Create());
    noport->name = prg_string_copy("sip");
    // An end without a start: start_port_num is still -1, and the port cell must stay empty and
    // not show 5070 or a half-open range.
    noport->end_port_num = 5070;

    nat->timeouts = Rtr_NAT_Timeouts_Create();
    // The three values cover the codes of a timeout: -2 reads "Never", while 300 and 0 are written
    // as numbers, so 0 does not count as unset. The DNS timeout is left at -1 from creation and
    // reads "Not Configured".
    nat->timeouts->xlate = -2;
    nat->timeouts->udp = 300;
    nat->timeouts->tcp = 0;
    RtrT_NAT_Port_Timeout *pt = append(nat->timeouts->port_timeout_list, Rtr_NAT_Port_Timeout_Create());
    pt->port_num = 53;
    // A port timeout is for TCP unless this is cleared. Its timeout uses the same code as the
    // general ones, so -2 again reads "Never".
    pt->tcp = 0;
    pt->timeout = -2;
    nat->max_entries = Rtr_NAT_Max_Entries_Create();
    nat->max_entries->general_limit = 4000;
    // A VRF limit without a name stands for all VRFs: its name cell reads "All".
    RtrT_NAT_Limit *all = append(nat->max_entries->vrf_limit_list, Rtr_NAT_Limit_Create());
    all->limit = 100;
    RtrT_NAT_Limit *host = append(nat->max_entries->host_limit_list, Rtr_NAT_Limit_Create());
    host->name = prg_string_copy("10.0.0.9");
    host->limit = 10;

    // The Status cell comes from this name: "inside" gives "Inside", while a name that does not
    // match exactly gives "N/A".
    inside->firewall_intf_name = prg_string_copy("inside");
    inside->nat_ptr = Rtr_NAT_Interface_Create();
    // The interface list refers to records that the instance's list already holds; nothing is
    // copied. The rows under the interface show the identifiers of those same records.
    append(inside->nat_ptr->xlate_list, stat);
    append(inside->nat_ptr->xlate_list, dyn);
    outside->firewall_intf_name = prg_string_copy("Outside"); /* capital O: not "outside" */
    outside->nat_ptr = Rtr_NAT_Interface_Create();
    // An empty list in place of a null one. It must produce no translation rows and must not stop
    // the dual translation of the same interface from being written.
    outside->nat_ptr->xlate_list = prg_list_create();
    append(outside->nat_ptr->dual_xlate_list, dual);

    // The records have to be complete by this point, since the pass turns them into attributes of
    // n. It also changes one of them: the missing mask of the static source address is filled in.
    Rtr_Attrs_From_Description_Set(d, nullptr, 1);

    EXPECT_EQ(messages(), std::vector<std::string>{});
    const std::string p = "NAT Parameters.";
    // Counts both pools: the nameless one still takes up row 1, though nothing is written in it.
    EXPECT_EQ(count(n, p + "Pool Configuration"), 2);
    expect_texts(n, {
                        {p + "Pool Configuration [0].Pool Name", "PUBLIC"},
                        {p + "Pool Configuration [0].Pool Configuration [0].Rotary", "Enabled"},
                        {p + "Pool Configuration [0].Pool Configuration [0].Address", "203.0.113.10-203.0.113.20"},
                        {p + "Pool Configuration [0].Pool Configuration [0].Mask", "255.255.255.0"},
                        {p + "Pool Configuration [0].Pool Configuration [1].Interface Name", "Gi0/1"},
                        {p + "Pool Configuration [0].Pool Configuration [1].Address", "198.51.100.1"},
                    });
    EXPECT_EQ(count(n, p + "Pool Configuration [1].Pool Configuration"), 0);

    // The trailing space belongs to the path: adding "[0].Translation ID" gives "Translation
    // Configuration [0].Translation ID". The row count below uses the table name without space or
    // index.
    const std::string t = p + "Translation Configuration ";
    EXPECT_EQ(count(n, p + "Translation Configuration"), 3);
    expect_texts(n, {
                        {t + "[0].Translation ID", "static-web"},
                        {t + "[0].Original Packets.Source.IP Address", "10.1.2.3"},
                        {t + "[0].Original Packets.Source.Subnet Mask", "255.0.0.0"},
                    });
    // The first octet is 10, below 128, so the address is class A and its mask is 255.0.0.0. The
    // writer puts the derived mask into the record as well as into the cell, so code that runs
    // after the pass sees 0xFF000000 where 0 was set.
    EXPECT_EQ(stat->orig_pkt->src->address->mask, 0xFF000000u) << "the classful mask stays in the record";
    expect_texts(n, {
                        {t + "[0].Original Packets.Source.Access Control List", ""},
                        {t + "[0].Original Packets.Protocol", "TCP"},
                        {t + "[0].Original Packets.Port.Port", "80"},
                        {t + "[0].Translated Packets.Source.IP Address", "203.0.113.10"},
                        {t + "[0].Translated Packets.Port.Port", "8080"},
                        {t + "[0].Translation Parameters.Translation Mode", "Static"},
                        {t + "[0].Translation Parameters.Direction", "Outbound"},
                        {t + "[0].Translation Parameters.Extendable Static Translation", "Enabled"},
                        {t + "[1].Original Packets.Source.Access Control List", "1"},
                        {t + "[1].Original Packets.Source.Route Map", ""},
                        {t + "[1].Original Packets.Protocol", "Any"},
                        {t + "[1].Translated Packets.Source.Pool", "PUBLIC"},
                        {t + "[1].Translated Packets.Source.Interface", "No"},
                        {t + "[1].Translation Parameters.Translation Mode", "Overload"},
                        {t + "[1].Translation Parameters.Direction", "Inbound"},
                        {t + "[1].Translation Parameters.Generate Translation Alias", "Disabled"},
                        {t + "[1].Translation Parameters.Payload Translation", "Disabled"},
                        {t + "[1].Translation Parameters.Add Route", "Enable"},
                        {t + "[2].Translation ID", ""},
                        {t + "[2].Translation Parameters.Translation Mode", "Dynamic"},
                    });
    EXPECT_EQ(count(n, p + "Translations"), 0) << "no Check Point settings";

    expect_texts(n, {
                        {p + "Dual NAT Configuration [0].DNAT IP Address", "10.0.0.1"},
                        {p + "Dual NAT Configuration [0].Foreign IP Address", "192.0.2.1"},
                        {p + "Dual NAT Configuration [0].Subnet Mask", ""},
                        {p + "Fixup Protocols [0].Port Number", "21"},
                        {p + "Fixup Protocols [0].Protocol", "TCP"},
                        {p + "Fixup Protocols [1].Port Number", "1024-1030"},
                        {p + "Fixup Protocols [1].Protocol", "UDP"},
                        {p + "Fixup Protocols [2].Port Number", ""},
                    });

    expect_texts(n, {
                        {p + "Timeouts.Dynamic Translations", "Never"},
                        {p + "Timeouts.UDP", "300"},
                        {p + "Timeouts.TCP", "0"},
                        {p + "Timeouts.DNS", "Not Configured"},
                        {p + "Timeouts.Ports [0].Port Number", "53"},
                        {p + "Timeouts.Ports [0].Protocol", "UDP"},
                        {p + "Timeouts.Ports [0].Timeout", "Never"},
                        {p + "Maximum NAT Entries.General NAT Limit", "4000"},
                        {p + "Maximum NAT Entries.VRF NAT Limit [0].VRF Name", "All"},
                        {p + "Maximum NAT Entries.VRF NAT Limit [0].NAT Limit", "100"},
                        {p + "Maximum NAT Entries.Host NAT Limit [0].IP Address", "10.0.0.9"},
                    });
    // No ACL limit list was created, so a null list has to leave the table without rows while its
    // VRF and host neighbours are filled.
    EXPECT_EQ(count(n, p + "Maximum NAT Entries.ACL NAT Limit"), 0);

    const std::string rows = p + "Interface Information";
    // Three interfaces exist but two have NAT settings, so rows are numbered by interfaces
    // written, not by interfaces described. ASSERT ends the test on a wrong count, before the
    // reads below go to rows that are not there.
    ASSERT_EQ(count(n, rows), 2);
    EXPECT_EQ(text(n, rows + " [0].Name"), "Gi0/0");
    EXPECT_EQ(text(n, rows + " [0].Status"), "Inside");
    EXPECT_EQ(count(n, rows + " [0].Translations"), 2);
    expect_texts(n, {
                        {rows + " [0].Translations [1].Name", "inside-pool"},
                        {rows + " [1].Name", "Gi0/1"},
                        {rows + " [1].Status", "N/A"},
                    });
    EXPECT_EQ(count(n, rows + " [1].Translations"), 0);
    EXPECT_EQ(text(n, rows + " [1].Dual Translations [0].Name"), "dual-1");
}

// Codes go in as constants and are expected back as the model's texts. IKE proposals and transform
// sets use different authentication codes: RTRC_IPSEC_AUTH_SHA1 reads "SHA1" and
// RTRC_IPSEC_AUTH_HMAC_SHA1 reads "HMAC-SHA1". As in the NAT test, row indexes follow the order of
// the append calls.
TEST_F(NatIpsecWriterTest, IpsecIkeProposalsPoliciesTransformSetsAndCryptoMaps) {
    EtsT_Obj_Handle n = router("vpn-edge");
    ports(n, {"Gi0/1"});
    RtrT_Router_Desc *d = desc(n);
    RtrT_Interface *wan = physical(d, "Gi0/1");
    wan->security_ptr = Rtr_Interface_Security_Create();
    // The interface names its crypto map set by text. It equals the name of the association built
    // below, and the interface table repeats it as "VPN".
    wan->security_ptr->crypto_map_set_str = prg_string_copy("VPN");

    RtrT_IPSec_Security *root = d->ipsec_ptr = Rtr_IPSec_Security_Create();
    root->keepalive_interval = 10;
    // Identity 0 is a real value, not a missing one: it reads "Hostname".
    root->identity = 0;
    // Doubles as the fallback for maps: neither dmap nor ike sets a timed lifetime, and both are
    // expected to show 3600.
    root->sa_lifetime_timed = 3600;
    root->ike_global = Rtr_IPSec_IKE_Proposal_Create();
    root->ike_global->lifetime = 86400;
    RtrT_IPSec_IKE_Proposal *p10 = append(root->ike_proposals, Rtr_IPSec_IKE_Proposal_Create());
    p10->priority = 10;
    p10->encr_algo = RTRC_IPSEC_ENCR_AES;
    p10->auth_algo = RTRC_IPSEC_AUTH_SHA1;
    p10->auth_method = RTRC_IPSEC_METHOD_PRESHARED;
    p10->dh_group = 4; /* no symbol */
    // Zero is written as "0"; it is neither skipped nor replaced by the global lifetime of 86400.
    p10->lifetime = 0;
    RtrT_IPSec_IKE_Policy *peer = append(root->ike_policies, Rtr_IPSec_IKE_Policy_Create());
    peer->peer_address = 0x0A000001;
    peer->peer_name = prg_string_copy("ignored-name");
    peer->auth_method = RTRC_IPSEC_METHOD_PRESHARED;
    peer->auth_key = prg_string_copy("example-psk");
    // Several names end up in one cell, joined by a comma without a space: "p1,p2".
    peer->proposal_names = names({"p1", "p2"});
    peer->certificates = Rtr_IPSec_IKE_Policy_Certificates_Create();
    peer->certificates->peer_ca_id = prg_string_copy("ca-1");
    RtrT_IPSec_IKE_Policy *named = append(root->ike_policies, Rtr_IPSec_IKE_Policy_Create());
    named->peer_name = prg_string_copy("branch.example.net");
    named->ike_mode = RTRC_IPSEC_IKE_MODE_AGGRESSIVE;
    // A list that exists but is empty reads "All", meaning the policy is not limited to particular
    // proposals.
    named->proposal_names = prg_list_create();

    RtrT_IPSec_IPSec_Proposal *ts = append(root->ipsec_proposals, Rtr_IPSec_IPSec_Proposal_Create());
    ts->name = prg_string_copy("TS-AES");
    ts->mode = RTRC_IPSEC_MODE_TUNNEL;
    ts->protocol = RTRC_IPSEC_PROTO_ESP;
    ts->encr_algo = RTRC_IPSEC_ENCR_AES;
    ts->auth_algo = RTRC_IPSEC_AUTH_HMAC_SHA1;

    RtrT_IPSec_Dynamic_Map_Set *dset = append(root->dyn_map_sets, Rtr_IPSec_Dynamic_Map_Set_Create());
    dset->name = prg_string_copy("DYN");
    RtrT_IPSec_Map *dmap = append(dset->maps, Rtr_IPSec_Map_Create());
    dmap->type = RTRC_IPSEC_MAP_IKE;
    dmap->sequence_number = 5;
    dmap->proposal_names = names({"TS-AES"});
    // The volume is the map's own while the timed lifetime in the same row comes from the root, so
    // the two are filled independently.
    dmap->lifetime_volume = 4608000;
    append(root->dyn_map_sets, Rtr_IPSec_Dynamic_Map_Set_Create()); /* no map list: counted as empty */

    RtrT_IPSec_Security_Association *sa = append(root->sas, Rtr_IPSec_Security_Association_Create());
    sa->name = prg_string_copy("VPN");
    sa->local_address = prg_string_copy("Gi0/1");
    RtrT_IPSec_Map *ike = append(sa->maps, Rtr_IPSec_Map_Create());
    ike->type = RTRC_IPSEC_MAP_IKE;
    ike->sequence_number = 10;
    ike->access_list = prg_string_copy("101");
    // An IKE map gets a peer table with one row per name, three here.
    ike->peers = names({"192.0.2.1", "192.0.2.2", "192.0.2.3"});
    ike->proposal_names = names({"TS-AES"});
    // The code is the group's number, so 2 reads "Group 2".
    ike->pfs_group = 2;
    RtrT_IPSec_Map *viadyn = append(sa->maps, Rtr_IPSec_Map_Create());
    viadyn->type = RTRC_IPSEC_MAP_IKE;
    viadyn->sequence_number = 20;
    // Naming a dynamic set changes what is written for the map: the set's name goes in, and the
    // static properties are left out, which is why the access list below must not appear.
    viadyn->dyn_map_set_name = prg_string_copy("DYN");
    viadyn->access_list = prg_string_copy("not-written");
    // The type is left at its creation value, which reads "Manual".
    RtrT_IPSec_Map *manual = append(sa->maps, Rtr_IPSec_Map_Create());
    manual->sequence_number = 30;
    // A manual map has a single peer cell in place of a table, and the first of the three names
    // goes into it.
    manual->peers = names({"198.51.100.1", "198.51.100.2", "198.51.100.3"});
    manual->manual_props = Rtr_IPSec_Manual_Map_Properties_Create();
    // The direction itself is not set: its creation value reads "Inbound". The record is filled
    // before it is linked, and append creates the directions list.
    RtrT_IPSec_Manual_Map_Direction_Properties *in = Rtr_IPSec_Manual_Map_Direction_Properties_Create();
    in->spi = 256;
    in->protocol = RTRC_IPSEC_PROTO_ESP;
    in->encr_algo = RTRC_IPSEC_ENCR_3DES;
    in->encr_key = prg_string_copy("0123456789abcdef");
    append(manual->manual_props->directions, in);
    RtrT_IPSec_Map *other = append(sa->maps, Rtr_IPSec_Map_Create());
    // The map still counts as one of the four rows, and its sequence number is written.
    other->type = 2;
    other->sequence_number = 40;

    Rtr_Attrs_From_Description_Set(d, nullptr, 1);

    EXPECT_EQ(messages(), std::vector<std::string>{});
    const std::string r = "IPSec Parameters.IPSec Information.";
    expect_texts(n, {
                        {r + "IKE Parameters.Status", "Enabled"},
                        {r + "IKE Parameters.Keepalive Interval", "10"},
                        {r + "IKE Parameters.Identity", "Hostname"},
                        {r + "IKE Parameters.IKE Proposals.Global Properties.Lifetime", "86400"},
                        {r + "IKE Parameters.IKE Proposals.Proposals [0].Priority", "10"},
                        {r + "IKE Parameters.IKE Proposals.Proposals [0].Name", ""},
                        {r + "IKE Parameters.IKE Proposals.Proposals [0].Encryption Algorithm", "AES"},
                        {r + "IKE Parameters.IKE Proposals.Proposals [0].Authentication Algorithm", "SHA1"},
                        {r + "IKE Parameters.IKE Proposals.Proposals [0].Authentication Method", "Preshared Keys"},
                        {r + "IKE Parameters.IKE Proposals.Proposals [0].DH Group", "<Not Set>"},
                        {r + "IKE Parameters.IKE Proposals.Proposals [0].Lifetime", "0"},
                    });
    const std::string pol = r + "IKE Parameters.IKE Policies ";
    expect_texts(n, {
                        {pol + "[0].Remote Peer Name/Address", "10.0.0.1"},
                        {pol + "[0].Authentication.Authentication Method", "Preshared Keys"},
                        {pol + "[0].Authentication.Authentication Key", "example-psk"},
                        {pol + "[0].IKE Proposals", "p1,p2"},
                        {pol + "[0].Certificates.Peer Certificate Authority ID", "ca-1"},
                        {pol + "[1].Remote Peer Name/Address", "branch.example.net"},
                        {pol + "[1].Mode", "Aggressive"},
                        {pol + "[1].IKE Proposals", "All"},
                    });

    const std::string tsp = r + "IPSec Proposals/Transform Sets.Proposals/Transform Sets [0].";
    expect_texts(n, {
                        {tsp + "Name", "TS-AES"},
                        {tsp + "Mode", "Tunnel"},
                        {tsp + "Protocol", "ESP"},
                        {tsp + "Encryption Algorithm", "AES"},
                        {tsp + "Authentication Algorithm", "HMAC-SHA1"},
                    });

    const std::string dyn = r + "IPSec Policies/Dynamic Crypto Map Sets ";
    EXPECT_EQ(count(n, r + "IPSec Policies/Dynamic Crypto Map Sets"), 2);
    expect_texts(n, {
                        {dyn + "[0].Name", "DYN"},
                        {dyn + "[0].IPSec Policy/Dynamic Crypto Maps [0].Sequence Number", "5"},
                        {dyn + "[0].IPSec Policy/Dynamic Crypto Maps [0].IPSec Proposals/Transform Sets", "TS-AES"},
                        {dyn + "[0].IPSec Policy/Dynamic Crypto Maps [0].Lifetime.Timed", "3600"},
                        {dyn + "[0].IPSec Policy/Dynamic Crypto Maps [0].Lifetime.Traffic Volume", "4608000"},
                    });
    EXPECT_EQ(count(n, dyn + "[1].IPSec Policy/Dynamic Crypto Maps"), 0);

    const std::string sas = r + "Security Associations/Static Crypto Map Sets [0].";
    EXPECT_EQ(text(n, sas + "Name"), "VPN");
    EXPECT_EQ(text(n, sas + "Local Address"), "Gi0/1");
    const std::string maps = sas + "Security Associations/Crypto Maps ";
    EXPECT_EQ(count(n, sas + "Security Associations/Crypto Maps"), 4);
    EXPECT_EQ(text(n, maps + "[0].Type"), "IKE");
    // Leads into the IKE branch of map 0. Manual maps have a branch of their own, so the same
    // setting sits under a different path for map 2.
    const std::string stat = maps + "[0].IKE SA/Crypto Map Properties.Static Crypto Map Properties.";
    expect_texts(n, {
                        {stat + "IPSec Proposals/Transform Sets", "TS-AES"},
                        {stat + "Access List", "101"},
                        {stat + "Perfect Forward Secrecy", "Group 2"},
                        {stat + "Lifetime.Timed", "3600"},
                    });
    EXPECT_EQ(count(n, stat + "Peers"), 3);
    expect_texts(n, {
                        {stat + "Peers [2].Peer", "192.0.2.3"},
                        {maps + "[1].IKE SA/Crypto Map Properties.IPSec Policy/Dynamic Crypto Map Set.Name", "DYN"},
                        {maps + "[1].IKE SA/Crypto Map Properties.Static Crypto Map Properties.Access List", ""},
                        {maps + "[2].Type", "Manual"},
                        {maps + "[2].Manual SA/Crypto Map Properties.Peer", "198.51.100.1"},
                    });
    const std::string dir = maps + "[2].Manual SA/Crypto Map Properties.Direction Specific Properties [0].";
    expect_texts(n, {
                        {dir + "Direction", "Inbound"},
                        {dir + "Protocol", "ESP"},
                        {dir + "Encryption Algorithm", "3DES"},
                        {dir + "Encryption Key", "0123456789abcdef"},
                        {dir + "Security Parameter Index", "256"},
                    });
    EXPECT_EQ(text(n, maps + "[3].Type"), "IKE") << "type 2 writes no type: the default stays";
    EXPECT_EQ(text(n, maps + "[3].Sequence Number"), "40");

    // The interface table lies beside "IPSec Information", not below it, so the prefix r does not
    // apply here.
    EXPECT_EQ(text(n, "IPSec Parameters.Interface Information [0].Name"), "Gi0/1");
    EXPECT_EQ(text(n, "IPSec Parameters.Interface Information [0].Security Association/Crypto Map Set Name"), "VPN");
}

// The status acts as a switch for the IKE part alone. The keepalive and the proposal are filled in
// to show that they are held back, and the transform set to show that records outside that part
// are still written.
TEST_F(NatIpsecWriterTest, DisabledIkeWritesOnlyItsStatusAndTheRestStillGoesIn) {
    EtsT_Obj_Handle n = router("ike-off");
    RtrT_Router_Desc *d = desc(n);
    RtrT_IPSec_Security *root = d->ipsec_ptr = Rtr_IPSec_Security_Create();
    // Has to be cleared by hand: the test above leaves the status alone and gets "Enabled".
    root->ike_status = 0;
    root->keepalive_interval = 30;
    append(root->ike_proposals, Rtr_IPSec_IKE_Proposal_Create());
    RtrT_IPSec_IPSec_Proposal *ts = append(root->ipsec_proposals, Rtr_IPSec_IPSec_Proposal_Create());
    ts->name = prg_string_copy("ts");
    Rtr_Attrs_From_Description_Set(d, nullptr, 1);
    const std::string r = "IPSec Parameters.IPSec Information.";
    EXPECT_EQ(text(n, r + "IKE Parameters.Status"), "Disabled");
    // The record holds 30, so "0" here shows that the interval was not written.
    EXPECT_EQ(text(n, r + "IKE Parameters.Keepalive Interval"), "0");
    EXPECT_EQ(count(n, r + "IKE Parameters.IKE Proposals.Proposals"), 0);
    EXPECT_EQ(text(n, r + "IPSec Proposals/Transform Sets.Proposals/Transform Sets [0].Name"), "ts");
}

/* The DH and PFS group codes are the groups' numbers: the groups the model names (14 and up
 * among them) are written, other codes leave the model's default. */
TEST_F(NatIpsecWriterTest, DhAndPfsGroupsByTheirNumbers) {
    // Two texts per code, because the cells have different defaults: for 3 and 31, which have no
    // named group, the DH cell keeps "<Not Set>" and the PFS cell keeps "None".
    const struct {
        int32_t code;
        const char *dh, *pfs;
    } cases[] = {{1, "Group 1", "Group 1"},    {3, "<Not Set>", "None"},     {5, "Group 5", "Group 5"},
                 {14, "Group 14", "Group 14"}, {19, "Group 19", "Group 19"}, {24, "Group 24", "Group 24"},
                 {31, "<Not Set>", "None"}};
    for (const auto &c : cases) {
        // Puts the code into failure messages, as all the cases run through the same checks.
        SCOPED_TRACE(c.code);
        // A new node for each code, so a group written for one case cannot pass for the default of
        // the next. The temporary string lives until the end of the full expression, long enough
        // for the call that uses its c_str().
        EtsT_Obj_Handle n = router(("groups-" + std::to_string(c.code)).c_str());
        RtrT_Router_Desc *d = desc(n);
        RtrT_IPSec_Security *root = d->ipsec_ptr = Rtr_IPSec_Security_Create();
        append(root->ike_proposals, Rtr_IPSec_IKE_Proposal_Create())->dh_group = c.code;
        RtrT_IPSec_Security_Association *sa = append(root->sas, Rtr_IPSec_Security_Association_Create());
        sa->name = prg_string_copy("VPN");
        sa->maps = prg_list_create();
        RtrT_IPSec_Map *map = append(sa->maps, Rtr_IPSec_Map_Create());
        // Puts the map into the IKE branch, where the PFS cell read below is. With the type from
        // creation it would be a manual map.
        map->type = 1;
        map->pfs_group = c.code;
        Rtr_Attrs_From_Description_Set(d, nullptr, 1);
        const std::string r = "IPSec Parameters.IPSec Information.";
        EXPECT_EQ(text(n, r + "IKE Parameters.IKE Proposals.Proposals [0].DH Group"), c.dh);
        EXPECT_EQ(text(n, r + "Security Associations/Static Crypto Map Sets [0].Security Associations/Crypto Maps [0].IKE SA/"
                              "Crypto Map Properties.Static Crypto Map Properties.Perfect Forward Secrecy"),
                  c.pfs);
        // Checked inside the loop, so codes without a named group are also shown to log nothing.
        EXPECT_EQ(messages(), std::vector<std::string>{});
    }
}

} // namespace
} // namespace attrs_test
