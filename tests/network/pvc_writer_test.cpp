/* The PVC attribute writer (list pass, whole-model pass, removal), its contract parameters and
 * the removal of a reimported node's PVCs. */
#include "core/rtr_address.h"
#include "core/rtr_cfg_file.h"
#include "core/rtr_layer2.h"
#include "ets_install.h"
#include "import/rtr_preparse.h"
#include "import/rtr_state.h"
#include "network/rtr_pvc.h"
#include "network_fixture.h"
#include "prg_ip.h"

namespace network_test {
namespace {

// Builds a small model of two nodes joined by a PVC link, runs the PVC attribute code on it and
// reads the mapping rows and contract values back from the node and link attributes. Three things
// feed that code: the link, whose name spells both ends, the import state with its layer-2 records
// per interface, and a global mapping table of circuits. A test fills the table or the state
// first, creates the link, and then starts a list pass, a whole-model pass, a removal or the
// contract writer. The table is global, so it can outlast a test unless teardown drops it.
constexpr const char kFr[] = "IP Routing Parameters [0].Interface Information [0].Layer 2 Mappings.Frame Relay PVC Mapping";
constexpr const char kAtm[] = "IP Routing Parameters [0].Interface Information [0].Layer 2 Mappings.ATM PVC Mapping";

class PvcWriter : public NetworkTest {
protected:
    void SetUp() override {
        NetworkTest::SetUp();
        state_ = Rtr_State_Create();
        a_ = node("r1");
        b_ = node("r2");
        row(a_, "Serial0/0", "10.9.0.1", "255.255.255.0");
        row(b_, "Serial1/0", "10.9.0.2", "255.255.255.0");
    }
    void TearDown() override {
        Rtr_State_Destroy(state_);
        // A pass may have destroyed the table already, in which case the access gives null.
        // Otherwise the global pointer is cleared after the destroy, or the next test would work
        // on a freed table.
        if (PrgT_String_Hash_Table *t = Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Access()) {
            Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Destroy(t);
            Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Set(nullptr);
        }
        NetworkTest::TearDown();
    }
    // With the defaults this makes a PVC the writer accepts: a Frame Relay model, an inferred
    // origin and a name of the form "node : interface <-> node : interface". The ports handed to
    // the link stay Serial0/0 and Serial1/0 even when a test passes another name.
    EtsT_Obj_Handle pvc(const char *model, const char *name = "r1 : Serial0/0 <-> r2 : Serial1/0",
                        const char *data = "DCI.Inferred") {
        EtsT_Obj_Handle l;
        Ets_Topo_Link_Create(&l, a_, "Serial0/0", b_, "Serial1/0", name, 0);
        Ets_Obj_Attr_Set(l, "model", model);
        Ets_Obj_Attr_Set(l, "creation source", "DCI Import");
        Ets_Obj_Attr_Set(l, "creation data", data);
        // The contract tests expect default rates such as 56000 on a PVC that has this compound,
        // so it must be open before the contract writer runs.
        Ets_Obj_Attr_Open_Compound_Add(l, "Contract Parameters");
        return l;
    }
    /* The run imported this device: a pre-parse state with one interface. */
    RtrT_Preparser_State_Intf *imported(const char *host, const char *intf_name, const char *addr) {
        RtrT_Preparser_State *s = Rtr_Preparser_State_Create();
        s->device_key = prg_string_copy(host);
        RtrT_Preparser_State_Intf *i = Rtr_Preparser_State_Intf_Create();
        Rtr_Preparser_State_Intf_Name_Set(i, intf_name);
        PrgT_Ip_Address ip{};
        prg_ip_address_parse((std::string(addr) + "/24").c_str(), &ip);
        Rtr_Preparser_State_Intf_Addr_Set(i, ip);
        if (!s->intf_hptr) s->intf_hptr = prg_string_hash_table_create(8, 8);
        // The table key must be the same text as the interface name a test later passes to the
        // writer, here for example "Serial0/0".
        prg_string_hash_table_item_insert(s->intf_hptr, intf_name, i, nullptr);
        Rtr_State_Add_Imported_Device(state_, s);
        // The interface is already registered in the state, so whatever a caller hangs on the
        // returned pointer is seen by later calls that look the device up.
        return i;
    }
    // Runs the list pass over one link. The list is temporary; the link stays in the model, and
    // tests go on using its handle for a removal.
    void run_list(EtsT_Obj_Handle l) {
        EtsT_Obj_List *list = Ets_Obj_List_Create();
        Ets_Obj_List_Insert(list, l, -1);
        rtr_attrs_config_pvcs(state_, list);
        Ets_Obj_List_Destroy(list);
    }
    RtrT_State *state_ = nullptr;
    EtsT_Obj_Handle a_{}, b_{};
};

TEST_F(PvcWriter, ListPassWritesBothEndsAndDestroysTheMappingTable) {
    PrgT_String_Hash_Table *t = Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Get();
    Rtr_Interface_Layer2_PVC_Mapping_Entry_PVC_Count_Incr(t, "r1", "Serial0/0");
    // The last argument is the broadcast flag: 1 here comes back as "Enabled" in r1's row.
    Rtr_Interface_Layer2_PVC_Mapping_Entry_IP_Address_Set(t, "r1", "Serial0/0", Rtr_Address_String_To_Value("10.9.0.2"), 1);
    EtsT_Obj_Handle l = pvc("fr_pvc");
    run_list(l);
    EXPECT_EQ(integer(a_, std::string(kFr).append(".count")), 1);
    EXPECT_EQ(text(a_, std::string(kFr).append(" [0].Frame Relay PVC Name")), "r1 : Serial0/0 <-> r2 : Serial1/0");
    EXPECT_EQ(text(a_, std::string(kFr).append(" [0].IP Address")), "10.9.0.2");
    EXPECT_EQ(text(a_, std::string(kFr).append(" [0].Broadcast")), "Enabled");
    // r2 has no entry in the mapping table, yet it gets a row: the address is that of the
    // interface at the far end, and broadcast falls back to "Disabled".
    EXPECT_EQ(text(b_, std::string(kFr).append(" [0].IP Address")), "10.9.0.1");
    EXPECT_EQ(text(b_, std::string(kFr).append(" [0].Broadcast")), "Disabled");
    // The list pass uses the table up: it destroys it and clears the global pointer, so a second
    // pass needs a newly filled one.
    EXPECT_EQ(Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Access(), nullptr);
    // Attribute copies the writer takes while reading the model must be given back by the time it
    // returns.
    EXPECT_EQ(Ets_Obj_Live_Copies_Count(), 0);
}

// Each case spoils one thing about a PVC, be it the model, the origin or the name, and expects
// neither end to get a Frame Relay row.
TEST_F(PvcWriter, PassesOverWhatIsNoInferredPvc) {
    struct Case {
        const char *name, *model, *data, *pvc_name;
    } cases[] = {
        {"not a PVC model", "ppp_adv", "DCI.Inferred", "r1 : Serial0/0 <-> r2 : Serial1/0"},
        {"configured PVC", "fr_pvc", "DCI.Configuration", "r1 : Serial0/0 <-> r2 : Serial1/0"},
        {"no separator", "fr_pvc", "DCI.Inferred", "r1 : Serial0/0 to r2 : Serial1/0"},
        {"interface with underscore", "fr_pvc", "DCI.Inferred", "r1 : Serial0_0 <-> r2 : Serial1/0x"},
        {"names shorter than the node name", "fr_pvc", "DCI.Inferred", "r <-> r"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EtsT_Obj_Handle l = pvc(c.model, c.pvc_name, c.data);
        // A null list selects the whole-model pass, which finds the link by itself.
        rtr_attrs_config_pvcs(state_, nullptr);
        EXPECT_EQ(integer(a_, std::string(kFr).append(".count")), 0);
        EXPECT_EQ(integer(b_, std::string(kFr).append(".count")), 0);
        // The next round scans the whole model again, so this round's link has to go or it would
        // be examined along with the new one.
        Ets_Obj_Uninstall(l);
    }
}

TEST_F(PvcWriter, AtmFrInterworkingUsesTheAtmTableAtTheAtmEnd) {
    // The row must carry the interface name used in the link name, since the writer matches the
    // two. The link's own port is still Serial0/0.
    Ets_Obj_Attr_Set(a_, "IP Routing Parameters [0].Interface Information [0].Name", "ATM1/0");
    EtsT_Obj_Handle l = pvc("atm_fr_pvc", "r1 : ATM1/0 <-> r2 : Serial1/0");
    run_list(l);
    EXPECT_EQ(integer(a_, std::string(kAtm).append(".count")), 1);
    EXPECT_EQ(text(a_, std::string(kAtm).append(" [0].ATM PVC Name")), "r1 : ATM1/0 <-> r2 : Serial1/0");
    EXPECT_EQ(integer(b_, std::string(kFr).append(".count")), 1);
    // The two tables are chosen per end: r2 is the Frame Relay side of the interworking circuit
    // and must not get an ATM row as well.
    EXPECT_EQ(integer(b_, std::string(kAtm).append(".count")), 0);
}

TEST_F(PvcWriter, UnusableFarAddressGivesAny) {
    // The far address is read from the model, so text that is no address there makes r1's row fall
    // back to "Any" instead of copying it.
    Ets_Obj_Attr_Set(b_, "IP Routing Parameters [0].Interface Information [0].Address", "No IP Address");
    run_list(pvc("fr_pvc"));
    EXPECT_EQ(text(a_, std::string(kFr).append(" [0].IP Address")), "Any");
}

TEST_F(PvcWriter, WholeModelPassFollowsTheMappingTable) {
    imported("r2", "Serial1/0", "10.9.0.2");
    PrgT_String_Hash_Table *t = Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Get();
    Rtr_Interface_Layer2_PVC_Mapping_Entry_PVC_Count_Incr(t, "r1", "Serial0/0"); // count 1, no address: "Any"
    Rtr_Interface_Layer2_PVC_Mapping_Entry_PVC_Count_Incr(t, "r2", "Serial1/0");
    Rtr_Interface_Layer2_PVC_Mapping_Entry_IP_Address_Set(t, "r2", "Serial1/0", Rtr_Address_String_To_Value("10.7.7.7"), 0);
    pvc("fr_pvc");
    rtr_attrs_config_pvcs(state_, nullptr);
    EXPECT_EQ(text(a_, std::string(kFr).append(" [0].IP Address")), "Any");
    EXPECT_EQ(integer(b_, std::string(kFr).append(".count")), 0); // its mapped address is not the far one
}

// Two circuits leave r1's Serial0/0, one to r2 and one to r3. Removing the first for the
// reimported node r2 must empty r2's table but take just the matching row out of r1's.
TEST_F(PvcWriter, RemovalEmptiesTheReimportedEndAndDropsTheRowAtTheOther) {
    EtsT_Obj_Handle l = pvc("fr_pvc");
    run_list(l);
    EtsT_Obj_Handle c = node("r3");
    row(c, "Serial2/0", "10.9.0.3", "255.255.255.0");
    EtsT_Obj_Handle other;
    // Made by hand because pvc() joins r1 and r2 in every case; the three attributes below give it
    // the same standing as an inferred PVC.
    Ets_Topo_Link_Create(&other, a_, "Serial0/0", c, "Serial2/0", "r1 : Serial0/0 <-> r3 : Serial2/0", 0);
    Ets_Obj_Attr_Set(other, "model", "fr_pvc");
    Ets_Obj_Attr_Set(other, "creation source", "DCI Import");
    Ets_Obj_Attr_Set(other, "creation data", "DCI.Inferred");
    run_list(other);
    // Both rows have to exist before the removal, or the count of 1 checked afterwards would prove
    // nothing.
    ASSERT_EQ(integer(a_, std::string(kFr).append(".count")), 2);
    rtr_attrs_config_pvc(state_, l, 1, 0, 1, "r2");
    EXPECT_EQ(integer(b_, std::string(kFr).append(".count")), 0);
    EXPECT_EQ(integer(a_, std::string(kFr).append(".count")), 1);
    // The removed circuit held row 0. The row for r3 has moved up from index 1, so rows are
    // matched by PVC name and close up after a removal.
    EXPECT_EQ(text(a_, std::string(kFr).append(" [0].Frame Relay PVC Name")), "r1 : Serial0/0 <-> r3 : Serial2/0");
}

TEST_F(PvcWriter, ReimportUninstallsOnlyPvcs) {
    EtsT_Obj_Handle l = pvc("fr_pvc");
    run_list(l);
    EtsT_Obj_Handle plain;
    Ets_Topo_Link_Create(&plain, a_, "Gi0/0", b_, "Gi0/0", "plain", 1);
    Ets_Obj_Attr_Set(plain, "model", "100BaseT");
    // A PVC by its model, but with a creation source other than the import and a name that spells
    // no ends.
    EtsT_Obj_Handle foreign = pvc("atm_spvx", "foreign");
    Ets_Obj_Attr_Set(foreign, "creation source", "Somebody");
    rtr_network_incremental_device_connected_pvcs_uninstall(state_, b_);
    // Of three links one is left, the 100BaseT one: the model decides, so the PVC from another
    // source goes as well.
    EXPECT_EQ(Ets_Topo_Object_Count_Get(model_, ETSC_OBJTYPE_LINK), 1);
    EXPECT_FALSE(Ets_Obj_Invalid(plain));
    EXPECT_EQ(integer(b_, std::string(kFr).append(".count")), 0);
    // r1 was not reimported, but its row named a circuit that no longer exists, so it must vanish
    // too.
    EXPECT_EQ(integer(a_, std::string(kFr).append(".count")), 0);
}

class PvcContract : public PvcWriter {
protected:
    // Attaches a fresh layer-2 record to an imported interface. The tests use encapsulation 1 with
    // Frame Relay PVC records and 2 with ATM ones; the record's PVC list is left for the caller to
    // create.
    RtrT_Interface_Layer2_Mappings *l2(RtrT_Preparser_State_Intf *i, int encapsulation) {
        i->layer2_ptr = Rtr_Interface_Layer2_Mappings_Create();
        Rtr_Interface_Layer2_Mappings_Encapsulation_Set(i->layer2_ptr, encapsulation);
        return i->layer2_ptr;
    }
};

TEST_F(PvcContract, FrameRelayMapClassDefaultsAndDlciAlias) {
    RtrT_Preparser_State_Intf *ia = imported("r1", "Serial0/0", "10.9.0.1");
    RtrT_Preparser_State_Intf *ib = imported("r2", "Serial1/0", "10.9.0.2");
    RtrT_Interface_Layer2_Mappings *m = l2(ia, 1);
    m->list_lptr = prg_list_create();
    // The memory comes uninitialised from the allocator, so the assignment below must set every
    // field before the record enters the list.
    auto *fr = static_cast<RtrT_Interface_Layer2_Mappings_FR_PVC *>(prg_mem_alloc(sizeof(RtrT_Interface_Layer2_Mappings_FR_PVC)));
    *fr = {Rtr_Address_String_To_Value("10.9.0.2"), 102, prg_string_copy("gold")};
    prg_list_insert(m->list_lptr, fr, -1);
    // The map class belongs to the device, not the interface. The circuit refers to it by the name
    // "gold", which must match the name set below.
    RtrT_Preparser_State *sa = Rtr_State_Device_By_Key_Access(state_, "r1");
    sa->fr_map_class_lptr = prg_list_create();
    RtrT_Frame_Relay_Map_Class *gold = Rtr_Description_FR_Map_Class_Create();
    gold->name = prg_string_copy("gold");
    gold->rates[1] = 128000.0; // outgoing CIR only
    prg_list_insert(sa->fr_map_class_lptr, gold, -1);
    EtsT_Obj_Handle l = pvc("fr_pvc");
    Ets_Obj_Attr_Set(l, "Source Node Interface Aliases", "IP:10.9.0.1;IFName:Serial0/0");

    rtr_attrs_config_pvc_contract_parameters(state_, l, "r1", "Serial0/0", "r2", "Serial1/0");
    // The second call is deliberate: the alias list must still end in a single ";DLCI:102", so
    // writing the contract again may not append another one.
    rtr_attrs_config_pvc_contract_parameters(state_, l, "r1", "Serial0/0", "r2", "Serial1/0");
    EXPECT_EQ(real(l, "Contract Parameters.Outgoing CIR"), 128000.0);
    // The map class gives no outgoing Bc or Be, so these two take the default of 7000 while the
    // CIR keeps its 128000.
    EXPECT_EQ(real(l, "Contract Parameters.Outgoing Bc"), 7000.0);
    EXPECT_EQ(real(l, "Contract Parameters.Outgoing Be"), 7000.0);
    EXPECT_EQ(text(l, "Source Node Interface Aliases"), "IP:10.9.0.1;IFName:Serial0/0;DLCI:102");
    // End B has no layer-2 record: the defaults, since the PVC has "Contract Parameters".
    EXPECT_EQ(real(l, "Contract Parameters.Incoming CIR"), 56000.0);
    (void)ib;
}

// An interface mapping several circuits: the alias names the DLCI of the circuit to this PVC's far
// end, wherever its record stands; without a record for the far end, the first DLCI.
TEST_F(PvcContract, DlciAliasNamesTheCircuitToTheFarEnd) {
    RtrT_Preparser_State_Intf *ia = imported("r1", "Serial0/0", "10.9.0.1");
    imported("r2", "Serial1/0", "10.9.0.2");
    imported("r4", "Serial4/0", "10.9.0.4");
    RtrT_Interface_Layer2_Mappings *m = l2(ia, 1);
    m->list_lptr = prg_list_create();
    // The wanted circuit stands last, behind one to another address and one with DLCI -1, so
    // picking by position would give 103 instead of 102.
    for (auto [address, dlci] : {std::pair{"10.9.0.3", 103}, std::pair{"10.9.0.9", -1}, std::pair{"10.9.0.2", 102}}) {
        auto *fr =
            static_cast<RtrT_Interface_Layer2_Mappings_FR_PVC *>(prg_mem_alloc(sizeof(RtrT_Interface_Layer2_Mappings_FR_PVC)));
        *fr = {Rtr_Address_String_To_Value(address), dlci, nullptr};
        prg_list_insert(m->list_lptr, fr, -1);
    }
    struct Case {
        const char *far_node, *far_intf, *alias;
    } cases[] = {
        {"r2", "Serial1/0", "IP:10.9.0.1;IFName:Serial0/0;DLCI:102"}, // the third record maps 10.9.0.2
        {"r4", "Serial4/0", "IP:10.9.0.1;IFName:Serial0/0;DLCI:103"}, // no record for 10.9.0.4
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.far_node);
        // The name leaves out the far interface; the contract writer gets both ends as arguments.
        EtsT_Obj_Handle l = pvc("fr_pvc", (std::string("r1 : Serial0/0 <-> ") + c.far_node).c_str());
        Ets_Obj_Attr_Set(l, "Source Node Interface Aliases", "IP:10.9.0.1;IFName:Serial0/0");
        rtr_attrs_config_pvc_contract_parameters(state_, l, "r1", "Serial0/0", c.far_node, c.far_intf);
        EXPECT_EQ(text(l, "Source Node Interface Aliases"), c.alias);
    }
}

TEST_F(PvcContract, EmptyFrameRelayRecordGetsDefaults) {
    // Guards the first-record fallback: a Frame Relay record with no PVC list is not dereferenced.
    RtrT_Preparser_State_Intf *ia = imported("r1", "Serial0/0", "10.9.0.1");
    // The record has its encapsulation set but no PVC list, which is the state this test needs.
    l2(ia, 1);
    EtsT_Obj_Handle l = pvc("fr_pvc");
    rtr_attrs_config_pvc_contract_parameters(state_, l, "r1", "Serial0/0", "r2", "Serial1/0");
    EXPECT_EQ(real(l, "Contract Parameters.Outgoing CIR"), 56000.0);
    EXPECT_EQ(real(l, "Contract Parameters.Incoming Be"), 7000.0);
}

// Each category number must give two spellings: the attribute symbol with an underscore, such as
// RT_VBR, and the QoS name with a hyphen, RT-VBR. Numbers 2 and 3 both end up as UBR.
TEST_F(PvcContract, AtmCategoriesAndRates) {
    struct Case {
        int category;
        const char *symbol, *qos;
    } cases[] = {{0, "CBR", "CBR"},       {2, "UBR", "UBR"},         {3, "UBR", "UBR"},
                 {4, "RT_VBR", "RT-VBR"}, {5, "NRT_VBR", "NRT-VBR"}, {-1, "<unreadable>", "<unreadable>"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.category);
        // A new state per round keeps one "r1" device in it, so the lookup cannot meet the record
        // of an earlier category. TearDown destroys the last one.
        Rtr_State_Destroy(state_);
        state_ = Rtr_State_Create();
        RtrT_Preparser_State_Intf *ia = imported("r1", "Serial0/0", "10.9.0.1");
        RtrT_Interface_Layer2_Mappings *m = l2(ia, 2);
        m->list_lptr = prg_list_create();
        auto *atm =
            static_cast<RtrT_Interface_Layer2_Mappings_ATM_PVC *>(prg_mem_alloc(sizeof(RtrT_Interface_Layer2_Mappings_ATM_PVC)));
        *atm = {0, 0, Rtr_Interface_Layer2_Mappings_ATM_PVC_Contract_Create()};
        atm->contract_ptr->category = c.category;
        // PCR is the one rate given here. MCR stays unset in the contract and must come out as
        // -999, not as a zero rate.
        atm->contract_ptr->pcr = 1000.0;
        prg_list_insert(m->list_lptr, atm, -1);
        EtsT_Obj_Handle l = pvc("atm_spvx", "atm");
        // The rate compounds must be open before the call so that their "Outgoing" fields can be
        // written and read back.
        for (const char *rate : {"PCR", "MCR", "SCR", "MBS"})
            Ets_Obj_Attr_Open_Compound_Add(l, (std::string("Traffic Contract.Requested Traffic Contract.") + rate).c_str());
        rtr_attrs_config_pvc_contract_parameters(state_, l, "r1", "Serial0/0", "r2", "Serial1/0");
        EXPECT_EQ(text(l, "Traffic Contract.Category"), c.symbol);
        EXPECT_EQ(text(l, "Traffic Contract.Requested QoS"), c.qos);
        EXPECT_EQ(real(l, "Traffic Contract.Requested Traffic Contract.PCR.Outgoing"), 1000.0);
        EXPECT_EQ(real(l, "Traffic Contract.Requested Traffic Contract.MCR.Outgoing"), -999.0);
        Ets_Obj_Uninstall(l);
    }
}

TEST(PvcNames, InterfaceHelpers) {
    EXPECT_EQ(rtr_attrs_intf_is_ima("ATM0/ima1"), 1);
    EXPECT_EQ(rtr_attrs_intf_is_ima("IMA0"), 1);
    // The test for IMA accepts "ima" or "IMA" but not mixed case, so it is no general case-blind
    // comparison.
    EXPECT_EQ(rtr_attrs_intf_is_ima("Ima0"), 0);
    EXPECT_EQ(rtr_attrs_intf_is_ima(nullptr), 0);
    // A dot in the name marks a subinterface, which does not count as physical.
    EXPECT_EQ(rtr_attrs_intf_is_physical("Serial0/0.1"), 0);
    char parent[8];
    // Eight bytes hold seven characters and the terminator, so a longer parent name is cut to
    // "Serial0" and still ends properly.
    rtr_attrs_parent_intf_name_get("Serial0/0.1.7", parent, sizeof parent);
    EXPECT_STREQ(parent, "Serial0"); // cut to the buffer
}

} // namespace
} // namespace network_test
