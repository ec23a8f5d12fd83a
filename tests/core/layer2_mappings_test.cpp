/* Interface layer-2 mappings and the PVC mapping table: kinds, VLAN texts, PVC copies, the
 * table's key and layout, and complete release. */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/rtr_interface.h"
#include "core/rtr_layer2.h"
#include "core/rtr_layer2_internal.h"
#include "support/pool_balance.h"

namespace {

// Checks the layer-2 mapping records of an interface and the table that counts PVCs and collects
// addresses per router and interface. A record takes its kind from the first entry added, and from
// then on it owns the entries it accepts; the getters then read that one list as text, as a first
// identifier or as copied PVCs. The mapping table is shared state reached through Get, Access and
// Set, so a test that leaves one behind would affect the next. TearDown therefore destroys the
// table and clears the shared pointer.
class Layer2Test : public PoolBalanceTest {
protected:
    void TearDown() override {
        // Access only looks and gives null when there is no table. Get would create one here just
        // to destroy it.
        if (PrgT_String_Hash_Table *t = Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Access()) {
            Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Destroy(t);
            Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Set(nullptr);
        }
        PoolBalanceTest::TearDown();
    }
};

// The buffer is filled with 'x' first, so a missing terminator or a text that was never written
// shows up in the result. This matters most for a record without VLANs, where the function still
// has to write an empty string.
std::string vlan_text(RtrT_Interface_Layer2_Mappings *rec) {
    char buf[RTRC_LAYER2_VLAN_IDS_BUF_SIZE];
    std::memset(buf, 'x', sizeof buf);
    Rtr_Interface_Layer2_Mappings_VLAN_Identifiers_As_String_Get(rec, buf);
    return buf;
}

// Derives the address from the DLCI so that each PVC differs: 100 gives 0x0a000064, which is
// 10.0.0.100. The map class is copied because the record that takes the PVC releases the string
// with it.
RtrT_Interface_Layer2_Mappings_FR_PVC *fr_pvc(int dlci, const char *map_class) {
    RtrT_Interface_Layer2_Mappings_FR_PVC *pvc = Rtr_Interface_Layer2_Mappings_FR_PVC_Create();
    pvc->dlci = dlci;
    pvc->address = 0x0a000000u + static_cast<uint32_t>(dlci);
    pvc->map_class_str = map_class ? prg_string_copy(map_class) : nullptr;
    return pvc;
}

} // namespace

TEST_F(Layer2Test, FirstAddFixesTheKindAndOtherKindsAreRefused) {
    RtrT_Interface_Layer2_Mappings *rec = Rtr_Interface_Layer2_Mappings_Create();
    EXPECT_EQ(Rtr_Interface_Layer2_Mappings_Encapsulation_Get(rec), 0);
    // No list exists until the first add, so code that reads a fresh record must cope with a null
    // list.
    EXPECT_EQ(rec->list_lptr, nullptr);
    EXPECT_EQ(rec->native_vlan, 0);

    Rtr_Interface_Layer2_Mappings_VLAN_Add(rec, 10, 1);
    EXPECT_EQ(Rtr_Interface_Layer2_Mappings_Encapsulation_Get(rec), RTRC_LAYER2_ENCAP_VLAN);
    Rtr_Interface_Layer2_Mappings_Bridge_Group_Add(rec, 5);
    RtrT_Interface_Layer2_Mappings_FR_PVC *pvc = Rtr_Interface_Layer2_Mappings_FR_PVC_Create();
    Rtr_Interface_Layer2_Mappings_FR_PVC_Add(rec, pvc); // refused: stays ours
    RtrT_Interface_Layer2_Mappings_ATM_PVC *atm = Rtr_Interface_Layer2_Mappings_ATM_PVC_Create();
    Rtr_Interface_Layer2_Mappings_ATM_PVC_Add(rec, atm);
    // Still only VLAN 10: the bridge group and both PVCs were turned down without any return value
    // to say so. A caller has to compare the kind itself to learn who owns the PVC.
    EXPECT_EQ(prg_list_size(rec->list_lptr), 1);
    EXPECT_EQ(Rtr_Interface_Layer2_Mappings_Encapsulation_Get(rec), RTRC_LAYER2_ENCAP_VLAN);
    // Nothing was attached to either refused PVC, so freeing the bare block is enough.
    prg_mem_free(pvc);
    prg_mem_free(atm);

    Rtr_Interface_Layer2_Mapping_Set_Native_VLAN(rec);
    // The field is a flag: it holds 1, not the VLAN number 10.
    EXPECT_EQ(rec->native_vlan, 1);
    Rtr_Interface_Layer2_Mappings_Destroy(rec);

    RtrT_Interface_Layer2_Mappings *fr = Rtr_Interface_Layer2_Mappings_Create();
    Rtr_Interface_Layer2_Mappings_FR_PVC_Add(fr, fr_pvc(100, nullptr));
    // On a Frame Relay record the call changes nothing, so the flag stays 0.
    Rtr_Interface_Layer2_Mapping_Set_Native_VLAN(fr);
    EXPECT_EQ(fr->native_vlan, 0);
    Rtr_Interface_Layer2_Mappings_Destroy(fr);
}

TEST_F(Layer2Test, VlanIdentifiersAndBridgeGroups) {
    struct Case {
        const char *name;
        std::vector<int> vlans;
        const char *text;
        int identifier;
    } cases[] = {
        {"three", {10, 20, 30}, "10, 20, 30", 10},
        {"one", {10}, "10", 10},
        {"none", {}, "", -1},
    };
    // The identifier is the first VLAN added, or -1 when there is none. The last case adds nothing
    // and so also covers a record whose list is still null.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RtrT_Interface_Layer2_Mappings *rec = Rtr_Interface_Layer2_Mappings_Create();
        for (int v : c.vlans) Rtr_Interface_Layer2_Mappings_VLAN_Add(rec, v, 0);
        EXPECT_EQ(vlan_text(rec), c.text);
        EXPECT_EQ(Rtr_Interface_Layer2_Mappings_VLAN_Identifier_Get(rec), c.identifier);
        Rtr_Interface_Layer2_Mappings_Destroy(rec);
    }
    RtrT_Interface_Layer2_Mappings *bg = Rtr_Interface_Layer2_Mappings_Create();
    EXPECT_EQ(Rtr_Interface_Layer2_Mappings_Bridge_Identifier_Get(bg), -1);
    Rtr_Interface_Layer2_Mappings_Bridge_Group_Add(bg, 7);
    // The second group is accepted because the kind is the same, but the identifier below remains
    // that of the first, 7.
    Rtr_Interface_Layer2_Mappings_Bridge_Group_Add(bg, 8);
    EXPECT_EQ(Rtr_Interface_Layer2_Mappings_Encapsulation_Get(bg), RTRC_LAYER2_ENCAP_BRIDGE_GROUP);
    EXPECT_EQ(Rtr_Interface_Layer2_Mappings_Bridge_Identifier_Get(bg), 7);
    Rtr_Interface_Layer2_Mappings_Destroy(bg);
}

// Regression: a long VLAN list from a configuration must not run past the caller's buffer.
TEST_F(Layer2Test, VlanTextStopsAtTheBufferEnd) {
    RtrT_Interface_Layer2_Mappings *rec = Rtr_Interface_Layer2_Mappings_Create();
    // 500 four-digit numbers with 499 two-character separators would need 2998 characters, nearly
    // three times the buffer.
    for (int v = 1000; v < 1500; ++v) Rtr_Interface_Layer2_Mappings_VLAN_Add(rec, v, 0);
    std::string text = vlan_text(rec); // ASan reports any write past the 1024 bytes
    // Strictly less, because the terminator needs a byte of its own.
    EXPECT_LT(text.size(), static_cast<size_t>(RTRC_LAYER2_VLAN_IDS_BUF_SIZE));
    EXPECT_EQ(text.substr(0, 12), "1000, 1001, ");
    EXPECT_NE(text.back(), ' '); // ends on a whole number

    // "1000, 1001" takes 10 characters and a terminator, 11 of the 12 bytes. The next ", 1002"
    // needs 6 more, so it is dropped whole and not cut in the middle.
    char small[12];
    rtr_layer2_vlan_ids_to_buffer(rec, small, sizeof small);
    EXPECT_STREQ(small, "1000, 1001");
    Rtr_Interface_Layer2_Mappings_Destroy(rec);
}

TEST_F(Layer2Test, FramePvcCopiesAndDlcisComeInReverseOrder) {
    RtrT_Interface *intf = Rtr_Interface_Physical_Create();
    EXPECT_EQ(Rtr_Interface_Layer2_Mappings_FR_PVC_Get(intf), nullptr); // no record
    intf->layer2_ptr = Rtr_Interface_Layer2_Mappings_Create();
    for (int dlci : {100, 200, 300}) Rtr_Interface_Layer2_Mappings_FR_PVC_Add(intf->layer2_ptr, fr_pvc(dlci, "mc"));

    // The PVCs were added as 100, 200, 300; the result lists the last one first, so index 0 holds
    // 300 and index 2 holds 100.
    PrgT_List *dlcis = Rtr_Interface_Layer2_Mappings_FR_PVC_DLCI_Get(intf);
    ASSERT_EQ(prg_list_size(dlcis), 3);
    EXPECT_EQ(*static_cast<int32_t *>(prg_list_access(dlcis, 0)), 300);
    EXPECT_EQ(*static_cast<int32_t *>(prg_list_access(dlcis, 2)), 100);
    prg_list_destroy(dlcis, 1);

    PrgT_List *copies = Rtr_Interface_Layer2_Mappings_FR_PVC_Get(intf);
    ASSERT_EQ(prg_list_size(copies), 3);
    auto *first = static_cast<RtrT_Interface_Layer2_Mappings_FR_PVC *>(prg_list_access(copies, 0));
    // Index -1 reads the last element of the record's own list, DLCI 300, which is the source of
    // the first copy.
    auto *last_pvc = static_cast<RtrT_Interface_Layer2_Mappings_FR_PVC *>(prg_list_access(intf->layer2_ptr->list_lptr, -1));
    EXPECT_EQ(first->dlci, 300);
    EXPECT_EQ(first->map_class_str, last_pvc->map_class_str); // shared, not owned by the copy
    // The copies must go without their map class strings, which the record still needs and
    // releases itself further down.
    prg_list_destroy(copies, 1);

    // The interface destroy leaves the mappings alone: they are the pre-parse state's.
    RtrT_Interface_Layer2_Mappings *kept = intf->layer2_ptr;
    Rtr_Interface_Destroy(intf);
    Rtr_Interface_Layer2_Mappings_Destroy(kept);

    RtrT_Interface *atm_intf = Rtr_Interface_Physical_Create();
    atm_intf->layer2_ptr = Rtr_Interface_Layer2_Mappings_Create();
    // The list is not empty here but holds ATM entries. Both Frame Relay getters must look at the
    // kind and return null before they read an entry as the wrong type.
    Rtr_Interface_Layer2_Mappings_ATM_PVC_Add(atm_intf->layer2_ptr, Rtr_Interface_Layer2_Mappings_ATM_PVC_Create());
    EXPECT_EQ(Rtr_Interface_Layer2_Mappings_FR_PVC_Get(atm_intf), nullptr);
    EXPECT_EQ(Rtr_Interface_Layer2_Mappings_FR_PVC_DLCI_Get(atm_intf), nullptr);
    // Freed ahead of its interface this time. That works only because the interface destroy does
    // not follow layer2_ptr.
    Rtr_Interface_Layer2_Mappings_Destroy(atm_intf->layer2_ptr);
    Rtr_Interface_Destroy(atm_intf);
}

TEST_F(Layer2Test, DestroyReleasesPvcsWithTheirParts) {
    RtrT_Interface_Layer2_Mappings *atm = Rtr_Interface_Layer2_Mappings_Create();
    for (int i = 0; i < 2; ++i) {
        RtrT_Interface_Layer2_Mappings_ATM_PVC *pvc = Rtr_Interface_Layer2_Mappings_ATM_PVC_Create();
        // A new PVC has no contract; one is attached by hand, and destroying the record must
        // release it along with the PVC.
        EXPECT_EQ(pvc->contract_ptr, nullptr);
        pvc->contract_ptr = Rtr_Interface_Layer2_Mappings_ATM_PVC_Contract_Create();
        // Contract values start at -1, which keeps "not set" apart from a real 0.
        EXPECT_EQ(pvc->contract_ptr->category, -1);
        EXPECT_EQ(pvc->contract_ptr->pcr, -1.0);
        EXPECT_EQ(pvc->contract_ptr->mbs, -1.0);
        Rtr_Interface_Layer2_Mappings_ATM_PVC_Add(atm, pvc);
    }
    Rtr_Interface_Layer2_Mappings_Destroy(atm);

    RtrT_Interface_Layer2_Mappings *fr = Rtr_Interface_Layer2_Mappings_Create();
    Rtr_Interface_Layer2_Mappings_FR_PVC_Add(fr, fr_pvc(16, "class-a"));
    // Without a map class, so the release also has to handle a null string.
    Rtr_Interface_Layer2_Mappings_FR_PVC_Add(fr, fr_pvc(17, nullptr));
    Rtr_Interface_Layer2_Mappings_Destroy(fr);

    Rtr_Interface_Layer2_Mappings_Destroy(Rtr_Interface_Layer2_Mappings_Create());
}

TEST_F(Layer2Test, PvcMappingTableKeyAndLayout) {
    EXPECT_EQ(Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Access(), nullptr);
    PrgT_String_Hash_Table *table = Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Get();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Get(), table);
    EXPECT_EQ(Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Access(), table);

    // Looking up an entry does not create it, while the increment below does.
    EXPECT_EQ(Rtr_Interface_Layer2_PVC_Mapping_Entry_Access(table, "R1", "Serial0/0"), nullptr);
    Rtr_Interface_Layer2_PVC_Mapping_Entry_PVC_Count_Incr(table, "R1", "Serial0/0");
    Rtr_Interface_Layer2_PVC_Mapping_Entry_PVC_Count_Incr(table, "R1", "Serial0/0");
    // The lower-case router name makes a second entry. Setting addresses creates it but leaves its
    // PVC count at 0.
    Rtr_Interface_Layer2_PVC_Mapping_Entry_IP_Address_Set(table, "r1", "Serial0/0", 0x0a010101u, 1);
    Rtr_Interface_Layer2_PVC_Mapping_Entry_IP_Address_Set(table, "r1", "Serial0/0", 0x0a010101u, 0);

    // The host reads the entries through the raw table under "<router>\t<interface>".
    auto *upper = static_cast<RtrT_Interface_Layer2_PVC_Mapping_Entry *>(prg_string_hash_table_item_get(table, "R1\tSerial0/0"));
    auto *lower = static_cast<RtrT_Interface_Layer2_PVC_Mapping_Entry *>(prg_string_hash_table_item_get(table, "r1\tSerial0/0"));
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lower, nullptr);
    EXPECT_NE(upper, lower); // the key is case-sensitive
    EXPECT_EQ(prg_string_hash_table_count(table), 2);
    EXPECT_STREQ(upper->key_str, "R1\tSerial0/0");
    EXPECT_EQ(upper->pvc_count, 2);
    // An entry created by counting already has an address list, just an empty one.
    EXPECT_EQ(prg_list_size(upper->address_lptr), 0);
    EXPECT_EQ(lower->pvc_count, 0);
    ASSERT_EQ(prg_list_size(lower->address_lptr), 2); // a repeated address is listed twice
    auto *a0 = static_cast<RtrT_Interface_Layer2_PVC_Mapping_Entry_Address *>(prg_list_access(lower->address_lptr, 0));
    auto *a1 = static_cast<RtrT_Interface_Layer2_PVC_Mapping_Entry_Address *>(prg_list_access(lower->address_lptr, 1));
    EXPECT_EQ(*a0->address_ptr, 0x0a010101u);
    EXPECT_EQ(a0->broadcast, 1);
    EXPECT_EQ(a1->broadcast, 0);
    EXPECT_EQ(Rtr_Interface_Layer2_PVC_Mapping_Entry_Access(table, "R1", "Serial0/0"), upper);
    EXPECT_EQ(Rtr_Interface_Layer2_PVC_Mapping_Entry_Get(table, "R1", "Serial0/0"), upper);

    Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Destroy(table);
    // Clearing the pointer also keeps TearDown from finding the table and destroying it a second
    // time.
    Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Set(nullptr);
    EXPECT_EQ(Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Access(), nullptr);
}

TEST_F(Layer2Test, PvcMappingEntryKeyIsReplacedUnlessEqual) {
    RtrT_Interface_Layer2_PVC_Mapping_Entry *e = Rtr_Interface_Layer2_PVC_Mapping_Entry_Create();
    EXPECT_EQ(e->key_str, nullptr);
    EXPECT_EQ(e->pvc_count, 0);
    EXPECT_EQ(prg_list_size(e->address_lptr), 0);
    Rtr_Interface_Layer2_PVC_Mapping_Entry_Key_Set(e, "A\tB");
    char *kept = e->key_str;
    Rtr_Interface_Layer2_PVC_Mapping_Entry_Key_Set(e, "A\tB");
    // Setting an equal key keeps the same buffer, so the pointer itself is compared and not the
    // text.
    EXPECT_EQ(e->key_str, kept);
    Rtr_Interface_Layer2_PVC_Mapping_Entry_Key_Set(e, "A\tC");
    EXPECT_STREQ(e->key_str, "A\tC");
    Rtr_Interface_Layer2_PVC_Mapping_Entry_Destroy(e);
}
