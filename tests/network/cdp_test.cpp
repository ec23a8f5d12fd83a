/* CDP neighbour tables, device lookup by CDP name, CDP link inference with the CDP
 * model-assistant file, and the pre-parse MSFC combination. */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "dci_import.h"
#include "dci_ma.h"
#include "ets_project.h"
#include "import/rtr_options.h"
#include "import/rtr_state.h"
#include "import/rtr_summary.h"
#include "network/rtr_cdp.h"
#include "network/rtr_ma_file_state.h"
#include "support/pool_balance.h"

namespace {

// Checks how CDP reports become links. A report joins two "device;interface" keys in a
// process-wide table; the imported devices are described by pre-parse records held in a run state.
// Inference matches the two, writes a model-assistant file beside the project file, and the tests
// read that file back. Records built by this helper pass to the table when they are added, even
// when the add is refused, so a test frees only those it never adds. The fixtures clear the shared
// tables around each test and are built on a check that memory taken is given back.
RtrT_CDP_Neighbor *neighbour(const char *key, const char *platform = "cisco WS-C3750") {
    RtrT_CDP_Neighbor *n = Rtr_CDP_Neighbor_Create();
    Rtr_CDP_Neighbor_Device_Key_Set(n, key);
    if (platform) Rtr_CDP_Neighbor_Device_Platform_Set(n, platform);
    return n;
}

// Null when the table has no entry for the key.
RtrT_CDP_Neighbors_Hash_Table_Entry *entry(PrgT_String_Hash_Table *t, const char *key) {
    return static_cast<RtrT_CDP_Neighbors_Hash_Table_Entry *>(prg_string_hash_table_item_get(t, key));
}

// Lists the neighbours in the order they were recorded; a key without an entry gives an empty
// list.
std::vector<std::string> neighbour_keys(PrgT_String_Hash_Table *t, const char *key) {
    std::vector<std::string> out;
    RtrT_CDP_Neighbors_Hash_Table_Entry *e = entry(t, key);
    for (int32_t i = 0; e && i < prg_list_size(e->neighbors_lptr); ++i)
        out.push_back(static_cast<RtrT_CDP_Neighbor *>(prg_list_access(e->neighbors_lptr, i))->device_key);
    return out;
}

// Gives access to the oldest record under a key, which is how the tests see whether a later
// duplicate replaced it.
const RtrT_CDP_Neighbor *first_neighbour(PrgT_String_Hash_Table *t, const char *key) {
    RtrT_CDP_Neighbors_Hash_Table_Entry *e = entry(t, key);
    return e ? static_cast<const RtrT_CDP_Neighbor *>(prg_list_access(e->neighbors_lptr, 0)) : nullptr;
}

class CdpTableFixture : public ::testing::Test {
protected:
    // Drops a table left by earlier code before making a new one. Destroying does not clear the
    // shared pointer, so it is set to null separately; otherwise the Get call could hand back
    // freed memory.
    void SetUp() override {
        if (PrgT_String_Hash_Table *old = Rtr_CDP_Neighbors_Hash_Table_Access()) Rtr_CDP_Neighbors_Hash_Table_Destroy(old);
        Rtr_CDP_Neighbors_Hash_Table_Set(nullptr);
        table = Rtr_CDP_Neighbors_Hash_Table_Get();
    }
    void TearDown() override {
        // Asks for the current table instead of using the member, because a test may have had it
        // consumed or replaced. It can then be null.
        Rtr_CDP_Neighbors_Hash_Table_Destroy(Rtr_CDP_Neighbors_Hash_Table_Access());
        Rtr_CDP_Neighbors_Hash_Table_Set(nullptr);
        Rtr_CDP_Neighbors_Serial_Hash_Destroy();
    }
    PrgT_String_Hash_Table *table = nullptr;
};

/* Every CDP table, entry, neighbour and text a test makes is released by the table's destroy. */
using CdpTableTest = PoolBalanced<CdpTableFixture>;

TEST_F(CdpTableTest, RelationsAreKeptFromBothSidesOnce) {
    EXPECT_EQ(Rtr_CDP_Neighbors_Hash_Table_Access(), table);
    // Get creates a table only when there is none, while Access just reports the current one.
    EXPECT_EQ(Rtr_CDP_Neighbors_Hash_Table_Get(), table);

    // One report fills two entries: Q;y under P;x, and the reverse record P;x under Q;y.
    Rtr_CDP_Neighbors_Hash_Table_Entry_Add(table, "P;x", neighbour("Q;y"));
    EXPECT_EQ(neighbour_keys(table, "P;x"), std::vector<std::string>{"Q;y"});
    EXPECT_EQ(neighbour_keys(table, "Q;y"), std::vector<std::string>{"P;x"});
    EXPECT_STREQ(first_neighbour(table, "P;x")->device_platform, "cisco WS-C3750");
    // The platform text describes the reported neighbour. Nothing was reported about P;x itself,
    // so its reverse record has none.
    EXPECT_EQ(first_neighbour(table, "Q;y")->device_platform, nullptr); // reverse record
    EXPECT_STREQ(entry(table, "Q;y")->key, "Q;y");

    // Q;y already known with R;z: the reverse record joins that entry.
    Rtr_CDP_Neighbors_Hash_Table_Entry_Add(table, "Q;y", neighbour("R;z"));
    Rtr_CDP_Neighbors_Hash_Table_Entry_Add(table, "S;w", neighbour("Q;y"));
    EXPECT_EQ(neighbour_keys(table, "Q;y"), (std::vector<std::string>{"P;x", "R;z", "S;w"}));

    // The same neighbour twice under one side, and the relation reported from the other side.
    Rtr_CDP_Neighbors_Hash_Table_Entry_Add(table, "P;x", neighbour("Q;y", "other"));
    Rtr_CDP_Neighbors_Hash_Table_Entry_Add(table, "Q;y", neighbour("P;x", "router"));
    EXPECT_EQ(neighbour_keys(table, "P;x"), std::vector<std::string>{"Q;y"});
    EXPECT_STREQ(first_neighbour(table, "P;x")->device_platform, "cisco WS-C3750");
    EXPECT_EQ(first_neighbour(table, "Q;y")->device_platform, nullptr);
    EXPECT_EQ(prg_string_hash_table_count(table), 4); // P;x Q;y R;z S;w

    // Bad arguments record nothing and do not leak the record.
    Rtr_CDP_Neighbors_Hash_Table_Entry_Add(nullptr, "P;x", neighbour("T;t"));
    Rtr_CDP_Neighbors_Hash_Table_Entry_Add(table, nullptr, neighbour("T;t"));
    EXPECT_EQ(prg_string_hash_table_count(table), 4);
}

TEST_F(CdpTableTest, DeviceKeysAreNormalised) {
    // Dots in the device part become underscores, and the domain length counts from the first dot
    // up to the semicolon: ".corp.example" is 13 and ".lab" is 4. Dots after the semicolon belong
    // to the interface, so "Gi0/1.100" keeps its dot and counts 0.
    struct Case {
        const char *key;
        const char *stored;
        int32_t domain_length;
    } cases[] = {
        {"sw1.corp.example;FastEthernet0/1", "sw1_corp_example;FastEthernet0/1", 13},
        {"r1.lab;Gi0/1", "r1_lab;Gi0/1", 4},
        {"r1;Gi0/1.100", "r1;Gi0/1.100", 0},
        {"r1", "r1", 0},
        {"r1.lab", "r1_lab", 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        RtrT_CDP_Neighbor *n = Rtr_CDP_Neighbor_Create();
        Rtr_CDP_Neighbor_Device_Key_Set(n, c.key);
        EXPECT_STREQ(n->device_key, c.stored);
        EXPECT_EQ(n->domain_length, c.domain_length);
        Rtr_CDP_Neighbor_Destroy(n);
    }
    // Setting the stored key again changes nothing, the domain length included.
    RtrT_CDP_Neighbor *n = Rtr_CDP_Neighbor_Create();
    Rtr_CDP_Neighbor_Device_Key_Set(n, "r1.lab;Gi0/1");
    // 99 is a marker that no key here would give. Counting again on "r1_lab;Gi0/1", which has no
    // dot left, would give 0 and lose the length of the reported domain.
    n->domain_length = 99;
    Rtr_CDP_Neighbor_Device_Key_Set(n, "r1_lab;Gi0/1");
    EXPECT_EQ(n->domain_length, 99);
    prg_list_insert(n->details_lptr, prg_string_copy("detail"), -1); // released with the record
    Rtr_CDP_Neighbor_Destroy(n);

    RtrT_CDP_Neigbor_Detail_Instance_Info *d = Rtr_CDP_Neighbor_Detail_Instance_Create();
    d->text1 = prg_string_copy("a");
    d->value2 = 7;
    // Clearing releases the texts and zeroes the values but keeps the record, which is filled and
    // used again below.
    Rtr_CDP_Neighbor_Detail_Instance_Mem_Clear_Init(d);
    EXPECT_EQ(d->text1, nullptr);
    EXPECT_EQ(d->value2, 0);
    d->text4 = prg_string_copy("b");
    Rtr_CDP_Neighbor_Detail_Instance_Destroy(d);
    // Destroying nothing is allowed.
    Rtr_CDP_Neighbor_Detail_Instance_Destroy(nullptr);
}

TEST_F(CdpTableTest, SerialNumberTableOwnsItsValues) {
    EXPECT_EQ(Rtr_CDP_Neighbors_Serial_Number_Hash_Table_Access(), nullptr);
    PrgT_String_Hash_Table *serials = Rtr_CDP_Neighbors_Serial_Number_Hash_Table_Get();
    ASSERT_NE(serials, nullptr);
    // The table takes over the copied value and frees it in its destroy call.
    prg_string_hash_table_item_insert(serials, "FOC123", prg_string_copy("sw1"), nullptr);
    EXPECT_EQ(Rtr_CDP_Neighbors_Serial_Number_Hash_Table_Get(), serials);
    Rtr_CDP_Neighbors_Serial_Hash_Destroy(); // releases the value too (ASan would see a leak)
    EXPECT_EQ(Rtr_CDP_Neighbors_Serial_Number_Hash_Table_Access(), nullptr);
    // Destroying twice is harmless, because this call also clears the shared pointer, as the
    // Access check above shows.
    Rtr_CDP_Neighbors_Serial_Hash_Destroy();
}

// ---- run-state fixtures --------------------------------------------------------------------

RtrT_Preparser_State *device(RtrT_State *state, const char *key, int32_t type,
                             std::vector<std::pair<const char *, double>> intfs = {}, int32_t intf_type = 0) {
    RtrT_Preparser_State *p = Rtr_Preparser_State_Create();
    // The key is copied because the record frees its own text.
    p->device_key = prg_string_copy(key);
    p->device_type = type;
    // A table that came with the record is kept; replacing it would leak it.
    if (!p->intf_hptr) p->intf_hptr = prg_string_hash_table_create(20, 25);
    for (auto &[name, speed] : intfs) {
        RtrT_Preparser_State_Intf *i = Rtr_Preparser_State_Intf_Create();
        Rtr_Preparser_State_Intf_Name_Set(i, name);
        Rtr_Preparser_State_Intf_Type_Set(i, intf_type);
        Rtr_Preparser_State_Intf_Speed_Set(i, speed);
        prg_string_hash_table_item_insert(p->intf_hptr, name, i, nullptr);
    }
    // Given a state, the record belongs to it and goes when the state is destroyed. Without one,
    // the caller has to free it, as the MSFC test does.
    if (state) Rtr_State_Add_Imported_Device(state, p);
    return p;
}

using CdpLookupTest = PoolBalanceTest;

TEST_F(CdpLookupTest, NamesAreResolvedInAllForms) {
    RtrT_State *state = Rtr_State_Create();
    device(state, "sw1", 2);
    device(state, "CORE", 1);
    // Names match without regard to case, first whole and then cut at an underscore: "SW1_CORP"
    // finds "sw1". Underscores matter because they stand for the dots of a domain name. A bare
    // prefix is no match, so "sw" finds nothing.
    struct Case {
        const char *name;
        const char *found;
    } cases[] = {
        {"sw1", "sw1"},   {"SW1", "sw1"},  {"sw1_corp_example", "sw1"}, {"SW1_CORP", "sw1"}, {"core", "CORE"}, {"core_x", "CORE"},
        {"sw2", nullptr}, {"sw", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RtrT_Preparser_State *s = Rtr_CDP_Device_By_Name_Access(state, c.name);
        EXPECT_STREQ(s ? s->device_key : nullptr, c.found);
    }
    // A closer name wins over the shorter one.
    device(state, "sw1_corp", 2);
    // The name is shortened from the end, so "sw1_corp" is tried before "sw1".
    EXPECT_STREQ(Rtr_CDP_Device_By_Name_Access(state, "sw1_corp_example")->device_key, "sw1_corp");
    EXPECT_EQ(Rtr_CDP_Device_By_Name_Access(nullptr, "sw1"), nullptr);
    EXPECT_EQ(Rtr_CDP_Device_By_Name_Access(state, nullptr), nullptr);
    Rtr_State_Destroy(state);
}

// ---- inference -----------------------------------------------------------------------------

class CdpInferTest : public CdpTableTest {
protected:
    // Every test gets its own directory, named by process and test, so that parallel runs do not
    // share files.
    void SetUp() override {
        CdpTableTest::SetUp();
        dir = std::filesystem::temp_directory_path() /
              ("cdp_infer_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        // The inferred files are written beside the project file, so pointing it here keeps them
        // in the temporary directory. Project "proj" and scenario "base" also give the run step
        // its file name.
        Ets_Project_File_Set((dir / "proj.prj").string().c_str(), "base");
        state = Rtr_State_Create();
        Dci_Model_Assessment_Records_Clear();
        // Inferred links are remembered outside the run state, so they are cleared separately.
        rtr_CDP_neighbors_inferred_links_destroy();
        RtrE_Incremental_Import = 0;
        RtrE_L3_Only_Import = 0;
    }
    // Must leave things fit for another SetUp, since DataRateRules calls both between its cases.
    void TearDown() override {
        Rtr_State_Destroy(state);
        rtr_ma_cache_destroy();
        rtr_CDP_neighbors_inferred_links_destroy();
        Ets_Project_File_Set(nullptr, nullptr);
        RtrE_Incremental_Import = 0;
        RtrE_L3_Only_Import = 0;
        std::error_code ec;
        // The form with an error code does not throw, so a failed clean-up cannot break off the
        // teardown.
        std::filesystem::remove_all(dir, ec);
        CdpTableTest::TearDown();
    }
    // Infers from the table into a fresh file "out" and reads it back.
    RtrT_Ma_File_State *infer(const char *file = "out") {
        // Names are given without the ".ma" ending. The result is null when no file could be read,
        // and otherwise the caller destroys it.
        rtr_CDP_neighbors_ia_file_create(state, file, nullptr);
        PrgT_List *errors = prg_list_create();
        RtrT_Ma_File_State *s = Rtr_Ma_File_State_Read(file, errors);
        prg_list_destroy(errors, 1);
        return s;
    }
    std::string link_text(const RtrT_Ma_File_State *s, int32_t i) {
        const DciT_Ma_Link *l = Rtr_Ma_File_State_Link_Nth_Get(s, i);
        // An index past the last link gives "none", so a missing link fails a comparison instead
        // of crashing the test.
        if (!l) return "none";
        char rate[64];
        // Prints the rate as a whole number; an unknown rate shows as -1.
        std::snprintf(rate, sizeof rate, "%.0f", l->data_rate);
        return std::string(l->src_hostname) + " " + l->src_port + " -> " + l->dst_hostname + " " +
               (l->dst_port ? l->dst_port : "") + " @" + rate + (l->from_cdp ? " cdp" : "");
    }
    std::filesystem::path dir;
    RtrT_State *state = nullptr;
};

// A device that CDP reports as its own neighbour (two of its ports on one segment) gets no link
// to itself.
TEST_F(CdpInferTest, MutualReportGivesOneLinkAtTheLowerSpeed) {
    device(state, "R1", 1, {{"Gi0/0", 1e9}}, 1);
    device(state, "R2", 1, {{"Gi0/1", 1e8}}, 1);
    device(state, "R3", 1, {{"Gi0/2", 1e9}, {"Gi0/3", 1e9}}, 1);
    // Both ends report the same cable. The result is a single link at the lower of 1e9 and 1e8.
    Rtr_CDP_Neighbors_Hash_Table_Entry_Add(table, "R1;Gi0/0", neighbour("R2;Gi0/1"));
    Rtr_CDP_Neighbors_Hash_Table_Entry_Add(table, "R2;Gi0/1", neighbour("R1;Gi0/0"));
    Rtr_CDP_Neighbors_Hash_Table_Entry_Add(table, "R3;Gi0/2", neighbour("R3;Gi0/3"));
    RtrT_Ma_File_State *s = infer();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(Rtr_Ma_File_State_Link_Count_Get(s), 1);
    EXPECT_EQ(link_text(s, 0), "R1 Gi0/0 -> R2 Gi0/1 @100000000 cdp");
    EXPECT_EQ(Rtr_Ma_File_State_Rtr_Switch_Count_Get(s), 0);
    // Each neighbour named here is an imported device, so no missing-device record is made.
    EXPECT_EQ(Dci_Model_Assessment_Records_Count(), 0);
    EXPECT_EQ(rtr_CDP_neighbors_inferred_links_count(), 1);
    // The link asked about was read back from the file, so it is recognised by its content and not
    // by its address.
    EXPECT_EQ(rtr_CDP_neighbors_link_inferred(Rtr_Ma_File_State_Link_Nth_Get(s, 0)), 1);
    Rtr_Ma_File_State_Destroy(s);
}

// A layer-3-only run keeps CDP links out of a full import only: an incremental run links the
// devices it adds to those already in the network, layer-3-only or not.
TEST_F(CdpInferTest, LinksByRunKind) {
    // Only one combination suppresses the link: a full run, incremental 0, with layer-3-only 1.
    const struct { int incremental, l3_only, links; } cases[] = {{0, 0, 1}, {0, 1, 0}, {1, 0, 1}, {1, 1, 1}};
    device(state, "R1", 1, {{"Gi0/0", 1e9}}, 1);
    device(state, "R2", 1, {{"Gi0/1", 1e9}}, 1);
    Rtr_CDP_Neighbors_Hash_Table_Entry_Add(table, "R1;Gi0/0", neighbour("R2;Gi0/1"));
    for (const auto &c : cases) {
        SCOPED_TRACE("incremental " + std::to_string(c.incremental) + ", layer-3 only " + std::to_string(c.l3_only));
        RtrE_Incremental_Import = c.incremental;
        RtrE_L3_Only_Import = c.l3_only;
        // Each case begins with no remembered links; the neighbour table itself survives inference
        // and serves all four.
        rtr_CDP_neighbors_inferred_links_destroy();
        // Each case has a file name of its own, such as "out10", so an incremental run cannot pick
        // up links written by an earlier case.
        RtrT_Ma_File_State *s = infer(("out" + std::to_string(c.incremental) + std::to_string(c.l3_only)).c_str());
        EXPECT_EQ(s ? Rtr_Ma_File_State_Link_Count_Get(s) : 0, c.links) << "a file with nothing to say may not be written";
        if (!s) continue;
        if (c.links == 1) {
            EXPECT_EQ(link_text(s, 0), "R1 Gi0/0 -> R2 Gi0/1 @1000000000 cdp");
        }
        Rtr_Ma_File_State_Destroy(s);
    }
}

TEST_F(CdpInferTest, DataRateRules) {
    // A negative speed is unknown, so 1e8 with -1 gives 1e8 whichever side has it. Of two known
    // speeds the lower counts: 1e9 and 1e8 give 1e8. Zero on both sides with type 0 gives
    // 10000000, while -1 on both sides with type 1 stays -1.
    struct Case {
        double s1, s2;
        int32_t type;
        const char *rate;
    } cases[] = {
        {1e8, -1, 1, "100000000"}, {-1, 1e8, 1, "100000000"},  {0, 0, 0, "10000000"},
        {-1, -1, 1, "-1"},         {1e9, 1e8, 1, "100000000"}, {1e7, 1e7, 0, "10000000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.s1) + " " + std::to_string(c.s2));
        // Starts each case from an empty state and table; otherwise devices A and B from the case
        // before would still be there with their old speeds.
        TearDown();
        SetUp();
        device(state, "A", 1, {{"e0", c.s1}}, c.type);
        device(state, "B", 1, {{"e1", c.s2}}, c.type);
        Rtr_CDP_Neighbors_Hash_Table_Entry_Add(table, "A;e0", neighbour("B;e1"));
        RtrT_Ma_File_State *s = infer();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(link_text(s, 0), std::string("A e0 -> B e1 @") + c.rate + " cdp");
        Rtr_Ma_File_State_Destroy(s);
    }
}

TEST_F(CdpInferTest, SwitchTowardsDeviceNotImported) {
    // The second argument is the device type: 2 for the switch, 1 for the router. Both see a
    // neighbour that was not imported, but only the switch gets links towards it.
    device(state, "sw1", 2, {{"Fa0/1", -1}}, 0);
    device(state, "r1", 1, {{"Fa0/2", -1}}, 0);
    Rtr_CDP_Neighbors_Hash_Table_Entry_Add(table, "sw1;Fa0/1", neighbour("sw9.corp.example;Gi0/3"));
    Rtr_CDP_Neighbors_Hash_Table_Entry_Add(table, "r1;Fa0/2", neighbour("sw8.corp;Gi0/4"));
    RtrT_Ma_File_State *s = infer();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(Rtr_Ma_File_State_Link_Count_Get(s), 2);
    // The neighbour may be known with or without its domain, so a link is written for each form.
    // The domain length is 13, and cutting that from the 16 characters of "sw9_corp_example"
    // leaves "sw9".
    EXPECT_EQ(link_text(s, 0), "sw1 Fa0/1 -> sw9_corp_example Gi0/3 @100000000 cdp");
    EXPECT_EQ(link_text(s, 1), "sw1 Fa0/1 -> sw9 Gi0/3 @100000000 cdp");
    // One missing-device record per unresolved neighbour, the router's included.
    ASSERT_EQ(Dci_Model_Assessment_Records_Count(), 2);
    const DciT_Mcr_Record_Cfg_File *r = Dci_Model_Assessment_Records_Get(0);
    // The record names the missing device as host, and the device that reported it in the file
    // name field.
    EXPECT_STREQ(r->hostname, "sw9_corp_example");
    EXPECT_STREQ(r->file_name, "sw1");
    EXPECT_EQ(r->status, 3);
    EXPECT_EQ(r->severity, 2);
    EXPECT_EQ(r->code, 102);
    // The router's neighbour is recorded as missing even though it got no link.
    EXPECT_STREQ(Dci_Model_Assessment_Records_Get(1)->hostname, "sw8_corp");
    Rtr_Ma_File_State_Destroy(s);
}

// A neighbour name that is its domain part alone (".corp") has no shorter name: the link goes to
// the name whole, and none to an empty name.
TEST_F(CdpInferTest, NameThatIsAllDomainKeepsOneLink) {
    device(state, "sw1", 2, {{"Fa0/1", -1}}, 0);
    // The stored name is "_corp" with a domain length of 5, so cutting off the domain would leave
    // nothing.
    Rtr_CDP_Neighbors_Hash_Table_Entry_Add(table, "sw1;Fa0/1", neighbour(".corp;Gi0/3"));
    RtrT_Ma_File_State *s = infer();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(Rtr_Ma_File_State_Link_Count_Get(s), 1);
    EXPECT_EQ(link_text(s, 0), "sw1 Fa0/1 -> _corp Gi0/3 @100000000 cdp");
    Rtr_Ma_File_State_Destroy(s);
}

// A neighbour known by its serial number: resolved to the imported device the serial-number
// table names; towards a device not imported the serial name is used whole (the domain length was
// counted on the reported name, not on it).
TEST_F(CdpInferTest, NeighboursResolvedBySerialNumber) {
    device(state, "r1", 1, {{"Gi0/0", 1e9}}, 1);
    device(state, "r2", 1, {{"Gi0/1", 1e9}}, 1);
    device(state, "sw1", 2, {{"Fa0/1", -1}}, 0);
    PrgT_String_Hash_Table *serials = Rtr_CDP_Neighbors_Serial_Number_Hash_Table_Get();
    // Maps a serial number to a host name. r2 is imported and "distribution-99" is not, which
    // covers both outcomes.
    prg_string_hash_table_item_insert(serials, "SER2", prg_string_copy("r2"), nullptr);
    prg_string_hash_table_item_insert(serials, "SER9", prg_string_copy("distribution-99"), nullptr);
    for (auto [side, key, serial] :
         {std::tuple{"r1;Gi0/0", "old-r2.corp;Gi0/1", "SER2"}, std::tuple{"sw1;Fa0/1", "dist9.corp.example;Gi0/3", "SER9"}}) {
        RtrT_CDP_Neighbor *n = neighbour(key);
        Rtr_CDP_Neighbor_Device_Serial_Number_Set(n, serial);
        // The flag marks the record as known by its serial number. Without that route
        // "old-r2.corp" matches no imported device.
        n->serial_number_flag = 1;
        Rtr_CDP_Neighbors_Hash_Table_Entry_Add(table, side, n);
    }
    RtrT_Ma_File_State *s = infer();
    ASSERT_NE(s, nullptr);
    // Collected in a set so that the check does not depend on the order in which the table is
    // walked.
    std::set<std::string> links;
    for (int32_t i = 0; i < Rtr_Ma_File_State_Link_Count_Get(s); ++i) links.insert(link_text(s, i));
    // Just one link for sw1: the length 13 was counted on "dist9.corp.example", and cutting it
    // from the 15 characters of "distribution-99" would leave a bogus "di".
    EXPECT_EQ(links, (std::set<std::string>{"r1 Gi0/0 -> r2 Gi0/1 @1000000000 cdp",
                                            "sw1 Fa0/1 -> distribution-99 Gi0/3 @100000000 cdp"}));
    ASSERT_EQ(Dci_Model_Assessment_Records_Count(), 1);
    EXPECT_STREQ(Dci_Model_Assessment_Records_Get(0)->hostname, "dist9_corp_example") << "the reported name";
    Rtr_Ma_File_State_Destroy(s);
}

TEST_F(CdpInferTest, VlanInterfacesGiveRouterSwitchSpecifications) {
    device(state, "sw1", 2, {{"Vlan10", 0}, {"Gi0/1", 1e9}});
    device(state, "msfc", 1, {{"Vlan10", 0}, {"vlan20", 0}});
    device(state, "r5", 1, {{"Gi0/0", 1e9}});
    // A VLAN interface on the router facing a switch port means that the router sits inside the
    // switch, so a specification is written in place of a link.
    Rtr_CDP_Neighbors_Hash_Table_Entry_Add(table, "msfc;Vlan10", neighbour("sw1;Gi0/1"));
    // The same pair seen from the switch's side, with the interface name in lower case; it must
    // count as well.
    Rtr_CDP_Neighbors_Hash_Table_Entry_Add(table, "sw1;Gi0/1", neighbour("msfc;vlan20"));
    Rtr_CDP_Neighbors_Hash_Table_Entry_Add(table, "r5;Gi0/0", neighbour("r5;Gi0/0")); // itself
    Rtr_CDP_Neighbors_Hash_Table_Entry_Add(table, "nokey", neighbour("sw1;Gi0/1"));   // no interface part
    RtrE_L3_Only_Import = 1; // layer-3-only full run: router-switch specifications only
    RtrT_Ma_File_State *s = infer();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Rtr_Ma_File_State_Link_Count_Get(s), 0);
    ASSERT_EQ(Rtr_Ma_File_State_Rtr_Switch_Count_Get(s), 2);
    // Router and switch keep their roles whichever of them made the report.
    for (int32_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        DciT_Ma_Rtr_Switch *spec = Rtr_Ma_File_State_Rtr_Switch_Nth_Get(s, i);
        EXPECT_STREQ(spec->router_hostname, "msfc");
        EXPECT_STREQ(spec->switch_hostname, "sw1");
    }
    Rtr_Ma_File_State_Destroy(s);
}

TEST_F(CdpInferTest, NoPlatformWritesNoFile) {
    device(state, "A", 1, {{"e0", 1e8}});
    device(state, "B", 1, {{"e1", 1e8}});
    // Devices, ports and speeds would do for a link; the missing platform alone keeps it from
    // being made, and with nothing to write no file appears.
    Rtr_CDP_Neighbors_Hash_Table_Entry_Add(table, "A;e0", neighbour("B;e1", nullptr));
    rtr_CDP_neighbors_ia_file_create(state, "out", nullptr);
    EXPECT_FALSE(std::filesystem::exists(dir / "out.ma"));
}

TEST_F(CdpInferTest, RunStepWritesFileListsItFirstAndMergesIntoCache) {
    device(state, "A", 1, {{"e0", 1e8}});
    device(state, "B", 1, {{"e1", 1e8}});
    Rtr_CDP_Neighbors_Hash_Table_Entry_Add(table, "A;e0", neighbour("B;e1"));
    RtrT_Summary *summary = Rtr_Summary_Create();
    // The summary is shared through a global pointer, which is cleared again before the summary is
    // destroyed at the end.
    Rtr_Summary_Set(summary);
    // Static because the list keeps the pointer and lives until TearDown, after this function's
    // locals are gone.
    static char other[] = "other";
    prg_list_insert(state->assist_file_lptr, other, -1);
    rtr_ma_cache_create(state->assist_file_lptr); // "other" does not exist: a cache with nothing
    ASSERT_NE(rtr_ma_cache_get(), nullptr);
    // Returns 1 when a table was there to work on. The step uses the table up, so a later call
    // without a new one returns 0.
    EXPECT_EQ(rtr_network_cdp_ma_file_write(state), 1);
    EXPECT_EQ(Rtr_CDP_Neighbors_Hash_Table_Access(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(dir / "proj-base-cdp_neighbors.ma"));
    ASSERT_EQ(prg_list_size(state->assist_file_lptr), 2);
    // The CDP file goes ahead of "other", which was listed before it.
    EXPECT_STREQ(static_cast<const char *>(prg_list_access(state->assist_file_lptr, 0)), "proj-base-cdp_neighbors");
    auto *cache = static_cast<RtrT_Ma_File_State *>(rtr_ma_cache_get());
    // The link also reaches the cache that already existed, so the new file need not be loaded
    // again.
    EXPECT_EQ(Rtr_Ma_File_State_Link_Count_Get(cache), 1);
    EXPECT_STREQ(Rtr_Summary_Access()->cdp_ma_file, "proj-base-cdp_neighbors");

    // An incremental run carries the previous file's links into the new one.
    table = Rtr_CDP_Neighbors_Hash_Table_Get();
    device(state, "C", 1, {{"e2", 1e8}});
    Rtr_CDP_Neighbors_Hash_Table_Entry_Add(table, "C;e2", neighbour("B;e1"));
    RtrE_Incremental_Import = 1;
    EXPECT_EQ(rtr_network_cdp_ma_file_write(state), 1);
    EXPECT_EQ(prg_list_size(state->assist_file_lptr), 2); // listed once
    PrgT_List *errors = prg_list_create();
    RtrT_Ma_File_State *s = Rtr_Ma_File_State_Read("proj-base-cdp_neighbors", errors);
    ASSERT_NE(s, nullptr);
    // One link carried over from the earlier file, A to B, and one new, C to B.
    EXPECT_EQ(Rtr_Ma_File_State_Link_Count_Get(s), 2);
    Rtr_Ma_File_State_Destroy(s);
    prg_list_destroy(errors, 1);
    // A full run starts the file afresh.
    RtrE_Incremental_Import = 0;
    table = Rtr_CDP_Neighbors_Hash_Table_Get();
    Rtr_CDP_Neighbors_Hash_Table_Entry_Add(table, "C;e2", neighbour("A;e0"));
    EXPECT_EQ(rtr_network_cdp_ma_file_write(state), 1);
    errors = prg_list_create();
    s = Rtr_Ma_File_State_Read("proj-base-cdp_neighbors", errors);
    ASSERT_NE(s, nullptr);
    // Only C to A remains; the two links of the earlier file are gone.
    EXPECT_EQ(Rtr_Ma_File_State_Link_Count_Get(s), 1);
    Rtr_Ma_File_State_Destroy(s);
    prg_list_destroy(errors, 1);
    EXPECT_EQ(rtr_network_cdp_ma_file_write(state), 0); // no table any more
    Rtr_Summary_Set(nullptr);
    Rtr_Summary_Destroy(summary);
}

TEST_F(CdpInferTest, MsfcCombinationAttachesTheRoutingModule) {
    PrgT_String_Hash_Table *pre = prg_string_hash_table_create(16, 16);
    // Made without a run state, so these records belong to the pre-parse table and, once taken out
    // of it, to whoever holds them.
    RtrT_Preparser_State *sw = device(nullptr, "sw1", 2);
    RtrT_Preparser_State *msfc = device(nullptr, "msfc1", 1);
    RtrT_Preparser_State *sw2 = device(nullptr, "sw2", 2);
    RtrT_Preparser_State *msfc2 = device(nullptr, "msfc2", 1);
    for (RtrT_Preparser_State *p : {sw, msfc, sw2, msfc2}) prg_string_hash_table_item_insert(pre, p->device_key, p, nullptr);
    // The router reports its VLAN interface towards sw1, which marks it as that switch's routing
    // module.
    Rtr_CDP_Neighbors_Hash_Table_Entry_Add(table, "msfc1;Vlan1", neighbour("sw1;Gi1/1"));
    // A neighbour reached by serial number only: its name "msfc3.lab" is looked up as "msfc3_lab".
    RtrT_Preparser_State *msfc3 = device(nullptr, "msfc3_lab", 1);
    prg_string_hash_table_item_insert(pre, msfc3->device_key, msfc3, nullptr);
    prg_string_hash_table_item_insert(Rtr_CDP_Neighbors_Serial_Number_Hash_Table_Get(), "SER1", prg_string_copy("msfc3.lab"),
                                      nullptr);
    RtrT_CDP_Neighbor *by_serial = neighbour("unknown;Vlan5");
    Rtr_CDP_Neighbor_Device_Serial_Number_Set(by_serial, "SER1");
    by_serial->serial_number_flag = 1;
    Rtr_CDP_Neighbors_Hash_Table_Entry_Add(table, "sw2;Gi0/1", by_serial);
    // A second router for sw1, seen from the switch's side: sw1 has two routing modules.
    msfc2->file_name = prg_string_copy("msfc2.cfg");
    // Comes from the switch's side, so pairing has to work in both directions.
    Rtr_CDP_Neighbors_Hash_Table_Entry_Add(table, "sw1;Gi2/1", neighbour("msfc2;Vlan7"));
    Rtr_CDP_Preparse_MSFC_Combine(pre);
    EXPECT_EQ(sw->paired_msfc_ptr, msfc);
    EXPECT_EQ(msfc->msfc_paired, 1);
    // A paired module leaves the table, so that it is no longer handled as a separate device.
    EXPECT_EQ(prg_string_hash_table_item_get(pre, "msfc1"), nullptr);
    // The second module is the first one's redundant partner, not a device of its own.
    EXPECT_EQ(prg_string_hash_table_item_get(pre, "msfc2"), nullptr);
    EXPECT_EQ(sw->attached_router_count, 2);
    // Set once a second module is attached. sw2 has a single one and keeps 0.
    EXPECT_EQ(sw->dual_router, 1);
    // The module found first stays the paired one and records the name of the other.
    EXPECT_STREQ(msfc->non_designated_msfc, "msfc2");
    EXPECT_STREQ(sw->secondary_msfc_file, "msfc2.cfg");
    EXPECT_EQ(sw2->paired_msfc_ptr, msfc3);
    EXPECT_EQ(sw2->attached_router_count, 1);
    EXPECT_EQ(sw2->dual_router, 0);
    // The value in the serial table is rewritten to the normalised name, so later lookups by
    // serial number find the device under its stored key.
    EXPECT_STREQ(
        static_cast<const char *>(prg_string_hash_table_item_get(Rtr_CDP_Neighbors_Serial_Number_Hash_Table_Access(), "SER1")),
        "msfc3_lab");
    Rtr_CDP_Preparse_MSFC_Combine(nullptr);
    // Frees what is still in the table, the two switches. They do not free their paired modules,
    // which is why msfc and msfc3 are destroyed separately below.
    prg_string_hash_table_free_proc(pre, Rtr_Preparser_State_Destroy_Void);
    Rtr_Preparser_State_Destroy(msfc);
    Rtr_Preparser_State_Destroy(msfc3);
}

} // namespace
