/* LSP records of the run state: handle slots, the installed flag and the run state's list. */
#include <gtest/gtest.h>

#include "ets_obj.h"
#include "ets_topo.h"
#include "import/rtr_state.h"
#include "import/rtr_state_lsp.h"

namespace {

// The installed flag starts at 0 and slots 0 to 2 start out invalid; a null record is accepted by
// the setters, getters and destroy alike.
TEST(StateLspTest, SlotsAndFlag) {
    RtrT_State_LSP *lsp = Rtr_State_LSP_Create();
    ASSERT_NE(lsp, nullptr);
    EXPECT_EQ(Rtr_State_LSP_Get_Installed(lsp), 0);
    EtsT_Obj_Handle model, top;
    Ets_Model_New(&model, "state_lsp_test");
    Ets_Topo_Top_Get(&top, model);
    // Each slot is checked as invalid just before it is filled, so a store into slot 0 that also
    // reached slot 1 would fail on the next pass.
    for (int32_t slot : {0, 1, 2}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(Ets_Obj_Invalid(Rtr_State_LSP_Access_Object(lsp, slot)), 1);
        Rtr_State_LSP_Set_Object(lsp, top, slot);
        EXPECT_EQ(Ets_Obj_Equal(Rtr_State_LSP_Access_Object(lsp, slot), top), 1);
    }
    Rtr_State_LSP_Set_Object(lsp, model, 3); // no such slot: nothing changes
    // Reading past the last slot gives an invalid handle, not the content of slot 2.
    EXPECT_EQ(Ets_Obj_Invalid(Rtr_State_LSP_Access_Object(lsp, 3)), 1);
    EXPECT_EQ(Ets_Obj_Invalid(Rtr_State_LSP_Access_Object(nullptr, 0)), 1);
    Rtr_State_LSP_Set_Installed(lsp, 1);
    EXPECT_EQ(Rtr_State_LSP_Get_Installed(lsp), 1);
    Rtr_State_LSP_Set_Installed(nullptr, 1);
    EXPECT_EQ(Rtr_State_LSP_Get_Installed(nullptr), 0);
    Rtr_State_LSP_Destroy(lsp, 0);
    Rtr_State_LSP_Destroy(nullptr, 1);
}

TEST(StateLspTest, ListOfTheRunState) {
    RtrT_State *state = Rtr_State_Create();
    EXPECT_EQ(Rtr_State_LSP_Count_Get(state), 0);
    EXPECT_EQ(Rtr_State_LSP_Access_By_Index(state, 0), nullptr);
    EXPECT_EQ(Rtr_State_LSP_Remove_By_Index(state, 0), nullptr);
    // The count, the access and the removal must not create the list as a side effect: its pointer
    // is still null after all three.
    EXPECT_EQ(state->lsp_lptr, nullptr);
    RtrT_State_LSP *a = Rtr_State_LSP_Create(), *b = Rtr_State_LSP_Create(), *c = Rtr_State_LSP_Create();
    Rtr_State_LSP_Insert(state, a);
    Rtr_State_LSP_Insert(state, b);
    Rtr_State_LSP_Insert(state, c);
    c->installed = 1;
    EXPECT_EQ(Rtr_State_LSP_Count_Get(state), 3);
    EXPECT_EQ(Rtr_State_LSP_Access_By_Index(state, 1), b);
    // Removal hands the record to the caller. The state no longer releases it, which is why a is
    // destroyed by hand below while b and c are left to the state.
    EXPECT_EQ(Rtr_State_LSP_Remove_By_Index(state, 0), a);
    EXPECT_EQ(Rtr_State_LSP_Count_Get(state), 2);
    Rtr_State_LSP_Destroy(a, 1);
    Rtr_State_Destroy(state); // releases b and c (LeakSanitizer checks)
    EXPECT_EQ(Rtr_State_LSP_Count_Get(nullptr), 0);
}

// With no LSPs to remove, the node itself must survive, and an invalid handle in its place must be
// tolerated.
TEST(StateLspTest, ExistingModelRemovalOfANodeWithoutLsps) {
    EtsT_Obj_Handle model, top, node;
    Ets_Model_New(&model, "state_lsp_remove");
    Ets_Topo_Top_Get(&top, model);
    Ets_Topo_Node_Create(&node, top, "R1", "router");
    Rtr_State_Existing_Model_LSP_Remove(node);
    Rtr_State_Existing_Model_LSP_Remove(Ets_Obj_Invalid_Get(nullptr));
    EXPECT_EQ(Ets_Obj_Invalid(node), 0);
}

} // namespace
