/* Building blocks of the global configlet dialog: sorted and separator-path placement, the
 * position of a new configlet, check marks, tracked devices, the combo list's separators, the
 * mapping import's result message and moving configlets up and down. */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "configlet/rtr_cgtg_dbox.h"
#include "ets_dbox.h"
#include "ets_msg.h"

namespace {

// Reads the labels in child order, so comparisons check placement as well as content.
std::vector<std::string> child_texts(EtsT_Tree_Element *e) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < Ets_Tree_Element_Child_Count(e); ++i)
        out.push_back(Ets_Tree_Element_Text_Get(Ets_Tree_Element_Child_Nth(e, i)));
    return out;
}

// Builds an element with a basic state and no configlet data. The destroy callback is handed over
// with the state, so destroying the element is enough to clean up.
EtsT_Tree_Element *plain(const char *text) {
    return Ets_Tree_Element_Create(text, "", "", new Rgc_Tree_Element_State(text, nullptr, nullptr),
                                   rtr_cgtg_tree_elem_destroy_proc, 0);
}

// The live element count is taken before the root is made and must be reached again once the root
// is destroyed. A test therefore has to hang what it creates under root_, directly or through a
// parent, or the teardown check fails.
class CgtgBlocks : public ::testing::Test {
protected:
    void SetUp() override {
        live_ = Ets_Tree_Elements_Live_Count();
        root_ = plain("Root");
        Ets_Msg_Entries_Clear();
    }
    void TearDown() override {
        Ets_Tree_Element_Destroy(root_);
        EXPECT_EQ(Ets_Tree_Elements_Live_Count(), live_) << "every element released";
        Ets_Msg_Entries_Clear();
    }
    // Appends at the end (-1), so call order is child order; the position checks rely on that.
    EtsT_Tree_Element *cgt(EtsT_Tree_Element *parent, const char *path, int32_t marked) {
        EtsT_Tree_Element *e = rtr_cgtg_create_configlet_tree_element(nullptr, 0, marked, 0, -1, path, "cgt_new_unselec");
        Ets_Tree_Element_Child_Add(parent, e, -1);
        return e;
    }
    int64_t live_ = 0;
    EtsT_Tree_Element *root_ = nullptr;
};

} // namespace

TEST_F(CgtgBlocks, SortedChildrenAndSeparatorPaths) {
    // The labels arrive unsorted, so plain appending would give b, A, c and fail.
    for (const char *t : {"b", "A", "c"}) rtr_cgtg_add_child_tree_elem_sorted(root_, plain(t));
    EXPECT_EQ(child_texts(root_), (std::vector<std::string>{"A", "b", "c"}));

    EtsT_Tree_Element *net = plain("net");
    EtsT_Tree_Element *c =
        rtr_cgtg_add_elem_to_htree("a.b.c", "router", "subnet", ".", net, new Rgc_Tree_Element_State("c", nullptr, nullptr));
    EtsT_Tree_Element *d =
        rtr_cgtg_add_elem_to_htree("a.b.d", "router", "subnet", ".", net, new Rgc_Tree_Element_State("d", nullptr, nullptr));
    EXPECT_EQ(child_texts(net), (std::vector<std::string>{"a"})) << "branches are reused";
    EtsT_Tree_Element *b = Ets_Tree_Element_Parent_Get(c);
    EXPECT_EQ(Ets_Tree_Element_Parent_Get(d), b);
    EXPECT_STREQ(Ets_Tree_Element_Text_Get(b), "b");
    // The option value separates the two kinds of element: 16 on a branch made along the way, 0 on
    // the leaf.
    EXPECT_EQ(Ets_Tree_Element_Option_Get(b), 16);
    EXPECT_EQ(Ets_Tree_Element_Option_Get(c), 0);
    EXPECT_EQ(child_texts(b), (std::vector<std::string>{"c", "d"}));
    EXPECT_EQ(rtr_cgtg_get_child_with_name(net, "A"), nullptr) << "exact text";
    // Positions count from 0, so the second child d is at 1; an element that is not a child of b
    // gives -1.
    EXPECT_EQ(rtr_cgtg_get_child_position(b, d), 1);
    EXPECT_EQ(rtr_cgtg_get_child_position(b, net), -1);
    // net was built without a parent. Attaching it here lets the teardown destroy it with the
    // root.
    Ets_Tree_Element_Child_Add(root_, net, -1);
}

TEST_F(CgtgBlocks, PlaceOfANewConfigletAndCheckMarks) {
    EtsT_Tree_Element *dev = plain("r1");
    Ets_Tree_Element_Child_Add(root_, dev, -1);
    EXPECT_EQ(rtr_cgtg_get_child_position_for_config_file(dev, "/c/x.cgt"), 0);
    cgt(dev, "/c/a.cgt", 0);
    EXPECT_EQ(rtr_cgtg_get_child_position_for_config_file(dev, "/c/x.cgt"), 0) << "no marked configlet";
    // The children are now a.cgt (unmarked, index 0) and b.cgt (marked, index 1), so a new
    // configlet goes to 1 + 1 = 2. The check for a path already present ignores marks, which is
    // why the unmarked a.cgt still gives -1.
    EtsT_Tree_Element *b = cgt(dev, "/c/b.cgt", 1);
    EXPECT_EQ(rtr_cgtg_get_child_position_for_config_file(dev, "/c/x.cgt"), 2) << "after the last marked one";
    EXPECT_EQ(rtr_cgtg_get_child_position_for_config_file(dev, "/c/a.cgt"), -1) << "already there";

    // The callback takes a tree node pointer but works on the element behind it, hence the cast.
    auto *node = reinterpret_cast<MmiT_Tree_Node *>(b);
    // The result is 2 for checked, 1 for unchecked and 0 for an element without a box. With 0 as
    // last argument the mark is only reported; with 1 it is flipped first, so the same element
    // goes from 2 to 1 and to_be_imported is cleared.
    EXPECT_EQ(rtr_cgtg_checkmarking_proc(nullptr, node, 0), 2) << "first query: the mark as it is";
    EXPECT_EQ(rgc_cgt_state_of(b)->to_be_imported, 1);
    EXPECT_EQ(rtr_cgtg_checkmarking_proc(nullptr, node, 1), 1);
    EXPECT_EQ(rgc_cgt_state_of(b)->to_be_imported, 0) << "later queries flip it";
    EXPECT_EQ(rtr_cgtg_checkmarking_proc(nullptr, reinterpret_cast<MmiT_Tree_Node *>(dev), 0), 0) << "no check box";
    EXPECT_STREQ(Ets_Tree_Element_Text_Get(b), "b.cgt") << "labelled by file name";
}

TEST_F(CgtgBlocks, TrackedDevicesCombosAndMessages) {
    RtrT_Cgtg_Dbox_State *s = rtr_cgtg_dbox_create_state();
    EtsT_Tree_Element *dev = plain("r1");
    Ets_Tree_Element_Child_Add(root_, dev, -1);
    rtr_cgtg_add_node_to_cgtg_list(s, dev);
    // Adding the same device again changes nothing, so a single remove empties the list.
    rtr_cgtg_add_node_to_cgtg_list(s, dev);
    EXPECT_EQ(prg_list_size(s->cgtg_node_lptr), 1);
    rtr_cgtg_remove_node_from_cgtg_list(s, dev);
    EXPECT_EQ(prg_list_size(s->cgtg_node_lptr), 0);
    rtr_cgtg_dbox_free_state(s);

    PrgT_List *l = prg_list_create();
    for (const char *t : {"All devices (3)", "Role: core (1)", "Role: edge (2)", "Selection Set: lab (2)", ""})
        prg_list_insert(l, prg_string_copy(t), PRGC_LISTPOS_TAIL);
    // An empty entry goes in where the kind of entry changes: before the first "Role:" and before
    // "Selection Set:", but not between the two roles. The empty entry already at the end gets no
    // second one.
    rtr_cgtg_add_separator_to_list(l);
    std::vector<std::string> got;
    for (int32_t i = 0; i < prg_list_size(l); ++i) got.push_back(static_cast<const char *>(prg_list_access(l, i)));
    EXPECT_EQ(got, (std::vector<std::string>{"All devices (3)", "", "Role: core (1)", "Role: edge (2)", "",
                                             "Selection Set: lab (2)", ""}));
    prg_list_destroy(l, 1);

    struct Case {
        int32_t applied, total;
        const char *line;
    } cases[] = {
        {0, 0, "No mappings were found in the file."},           {0, 3, "No valid mappings (out of 3) were found. None applied."},
        {1, 1, "1 out of 1 mapping was successfully applied."},  {4, 4, "All 4 mappings were successfully applied."},
        {1, 4, "1 out of 4 mappings was successfully applied."}, {2, 4, "2 out of 4 mappings were successfully applied."},
    };
    // The noun follows the total and the verb the applied count: 1 of 4 gives "mappings was", 2 of
    // 4 "mappings were". "All" is used when both counts are equal and above 1; a total of 0 and an
    // applied count of 0 have their own texts.
    for (const Case &c : cases) {
        // Cleared for each row, so that entry 0 is the message of this row.
        Ets_Msg_Entries_Clear();
        rtr_cgtg_import_and_apply_mapping_msg_write(c.applied, c.total);
        ASSERT_EQ(Ets_Msg_Entries_Count(), 1);
        EXPECT_STREQ(Ets_Msg_Entries_Get(0)->title, "Mapping file loaded");
        EXPECT_STREQ(Ets_Msg_Entries_Get(0)->lines[0], c.line);
    }
}

// Membership has no fixed limit: with 40 filters (more than the bits of a 32-bit mask), each
// filter hides exactly the devices outside it, and showing all brings every device back.
TEST_F(CgtgBlocks, EveryFilterHidesExactlyItsNonMembers) {
    RtrT_Cgtg_Dbox_State *s = rtr_cgtg_dbox_create_state();
    // The devices are entered in this table by name further down, so it must exist, whether or not
    // the new state brought one.
    if (!s->hostname_hptr) s->hostname_hptr = prg_string_hash_table_create(8, 64);
    EtsT_Tree_Element *net = plain("net");
    Ets_Tree_Element_Child_Add(root_, net, -1);
    const std::vector<std::string> names = {"d0", "d1", "d2", "d3"};
    std::vector<EtsT_Tree_Element *> devices;
    for (const std::string &n : names) {
        // There is no model behind these devices, so they carry the invalid object.
        auto *st =
            new Rgc_Device_Tree_Element_State(n.c_str(), nullptr, nullptr, RgcC_Tree_Elem_Device, Ets_Obj_Invalid_Get(nullptr));
        EtsT_Tree_Element *e = Ets_Tree_Element_Create(n.c_str(), "", "", st, rtr_cgtg_tree_elem_destroy_proc, 0);
        Ets_Tree_Element_Child_Add(net, e, -1);
        prg_string_hash_table_item_insert(s->hostname_hptr, n.c_str(), e, nullptr);
        devices.push_back(e);
    }
    // Filter k holds devices k % 4 and (k / 4) % 4: one or two members, in every combination.
    std::vector<RtrT_Cgtg_Filter *> filters;
    for (int k = 0; k < 40; ++k) {
        RtrT_Cgtg_Filter *f = rtr_cgtg_filter_create(s, prg_string_copy(("Selection Set: s" + std::to_string(k)).c_str()));
        ASSERT_NE(f, nullptr);
        rtr_cgtg_filter_bit_for_node_set(devices[static_cast<size_t>(k % 4)], f);
        // Skips the second member when both formulas name the same device. For k = 5 both give d1,
        // so one member; for k = 6 they give d2 and d1, so two. num_devices is later compared with
        // these sizes.
        if ((k / 4) % 4 != k % 4) rtr_cgtg_filter_bit_for_node_set(devices[static_cast<size_t>((k / 4) % 4)], f);
        filters.push_back(f);
    }
    for (int k = 0; k < 40; ++k) {
        SCOPED_TRACE(k);
        std::vector<std::string> members = {names[static_cast<size_t>(k % 4)]};
        if ((k / 4) % 4 != k % 4) members.push_back(names[static_cast<size_t>((k / 4) % 4)]);
        // Both sides are sorted because only membership matters while a filter is active; k = 6
        // lists d2 before d1.
        std::sort(members.begin(), members.end());
        EXPECT_EQ(filters[static_cast<size_t>(k)]->num_devices, static_cast<int32_t>(members.size()));
        rtr_cgtg_filter_devices(s, filters[static_cast<size_t>(k)]->filter_str);
        std::vector<std::string> shown = child_texts(net);
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, members);
        // Has to run before the next filter is applied, so that each round starts from the full
        // tree. The comparison with names is unsorted on purpose: the original order must return
        // too.
        rtr_cgtg_show_all_devices(s);
        EXPECT_EQ(child_texts(net), names) << "every device back in its place";
    }
    // Releases the state; the devices remain below root_ and go with it in the teardown.
    rtr_cgtg_dbox_free_state(s);
}
