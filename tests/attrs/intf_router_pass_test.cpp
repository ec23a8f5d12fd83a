/* The router's interface pass in one step (pre-built subinterface rows, the reset of every routing
 * row, the walk) against the three steps run one after the other: the same cells in the same
 * rows, whatever the interfaces, and the "Routing Protocol(s)" list a protocol is added to. */
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "attrs_fixture.h"
#include "run/intf_protocol_writers.h"
#include "run/intf_writers.h"
#include "run/node_cache_writeback.h"
#include "support/obj_text.h"

namespace attrs_test {
namespace {

// Runs the interface writers over the same described router in two ways and compares the printed
// compounds of the two nodes. run() makes a fresh node and description for each way, so neither
// result contains cells written by the other. printed() turns a compound into text, which lets a
// whole table be compared with one string check.
class IntfRouterPassTest : public AttrsTest {
protected:
    /* What the host prints of compound `column` of `node_h` (set cells only). */
    static std::string printed(EtsT_Obj_Handle node_h, const char *column) {
        EtsT_Obj_Handle table{};
        if (Ets_Obj_Attr_Get_Compound(node_h, column, &table) != 1) return "<none>";
        std::string text = test_support::obj_printed(table);
        Ets_Obj_Destroy(table);
        return text;
    }
    /* Runs the interface writers on a fresh node of `ports` with a description built by `build`,
     * in one pass or in three steps. */
    EtsT_Obj_Handle run(std::initializer_list<const char *> names, const std::function<void(RtrT_Router_Desc *)> &build,
                        bool one_pass) {
        EtsT_Obj_Handle n = protocol_router(names);
        RtrT_Router_Desc *d = desc(n);
        // The description is filled before the cache is set up, because the init call takes it as
        // input.
        build(d);
        RtrT_Attrs_IP_H cache;
        EXPECT_EQ(rtr_attrs_IP_H_init(d, &cache, 1), 1);
        if (one_pass) {
            rtr_run_intf_config_router_interfaces(d, &cache, 1);
        } else {
            // The order matters: the reset comes after the subinterface rows exist so that it
            // covers them too, and the walk comes last because a later reset would wipe what it
            // wrote.
            rtr_attrs_interfaces_subinterfaces_create(&cache, d);
            rtr_run_intf_interfaces_protocols_clear(&cache);
            rtr_run_intf_config_interfaces(d, &cache, 1);
        }
        // Both ways end with the same cache reset and destroy, so a difference in the cells comes
        // from the writers above.
        rtr_attrs_IP_H_reset(&cache, d, RTRC_ATTRS_MODE_ROUTER);
        rtr_attrs_IP_H_destroy(&cache);
        return n;
    }
};

/* Gives `intf` an address (status 1). */
RtrT_Interface *addressed(RtrT_Interface *intf, const char *address) {
    Rtr_Interface_Status_Set(intf, 1);
    Rtr_Interface_Primary_IP_Address_From_Strings_Set(intf, address, "255.255.255.0");
    return intf;
}

RtrT_Interface *sub_of(RtrT_Router_Desc *d, RtrT_Interface *parent, const char *name) {
    RtrT_Interface *sub = Rtr_Interface_Logical_Subinterface_Create(parent);
    Rtr_Interface_Name_Set(sub, name);
    // The name is set before the append, so the description receives an interface that already
    // carries it.
    Rtr_Description_Interface_Append(d, sub);
    return sub;
}

TEST_F(IntfRouterPassTest, OnePassWritesWhatTheThreeStepsWrite) {
    struct Case {
        const char *what;
        int subinterfaces_create;
        // Called once for each run, so it may depend only on the description it is given.
        std::function<void(RtrT_Router_Desc *)> build;
    };
    const Case cases[] = {
        {"up, shut down, unnumbered, without address, unmatched, and a port no interface names", 1,
         [](RtrT_Router_Desc *d) {
             addressed(physical(d, "Gi0/0"), "10.0.0.1");
             // Lower case on purpose: the row must be found for port "Gi0/1" although the spelling
             // differs.
             RtrT_Interface *down = physical(d, "gi0/1");
             Rtr_Interface_Shutdown(down);
             Rtr_Interface_Status_Set(down, 2);
             RtrT_Interface *noip = physical(d, "Gi0/2");
             Rtr_Interface_Status_Set(noip, 0);
             // The node has no such port, while its port Gi0/3 is named by no interface here.
             physical(d, "Gi9/9");
         }},
        {"two interfaces named alike ignoring case: the later one's status stands", 1,
         [](RtrT_Router_Desc *d) {
             addressed(physical(d, "Gi0/0"), "10.0.0.1");
             Rtr_Interface_Shutdown(physical(d, "GI0/0"));
         }},
        {"subinterfaces pre-built and written under their parents", 1,
         [](RtrT_Router_Desc *d) {
             RtrT_Interface *gi = addressed(physical(d, "Gi0/0"), "10.0.0.1");
             addressed(sub_of(d, gi, "Gi0/0.10"), "10.0.10.1");
             sub_of(d, physical(d, "Gi0/1"), "Gi0/1.20");
         }},
        {"subinterfaces not created: a subinterface takes the row of its own name", 0,
         [](RtrT_Router_Desc *d) {
             RtrT_Interface *gi = physical(d, "Gi0/0");
             Rtr_Interface_Shutdown(gi);
             // The parent is Gi0/0 but the name is that of another port, so with creation off the
             // row of Gi0/1 is the one to take these values.
             addressed(sub_of(d, gi, "Gi0/1"), "10.0.1.1");
             Rtr_Interface_Shutdown(sub_of(d, physical(d, "Gi0/3"), "Gi0/2"));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        RtrE_Subinterfaces_Create = c.subinterfaces_create;
        const EtsT_Obj_Handle stepwise = run({"Gi0/0", "Gi0/1", "Gi0/2", "Gi0/3"}, c.build, false);
        const EtsT_Obj_Handle one_pass = run({"Gi0/0", "Gi0/1", "Gi0/2", "Gi0/3"}, c.build, true);
        EXPECT_NE(printed(stepwise, "IP Routing Parameters").find("Shutdown"), std::string::npos)
            << "a port no interface names keeps the reset's status";
        for (const char *column : {"IP Routing Parameters", "OSPF Parameters", "RIP Parameters"}) {
            SCOPED_TRACE(column);
            EXPECT_EQ(printed(one_pass, column), printed(stepwise, column));
        }
    }
    // The last case leaves this global at 0, which would carry over into tests run later in the
    // same process.
    RtrE_Subinterfaces_Create = 1;
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

TEST_F(IntfRouterPassTest, ProtocolIsAddedToTheRoutingProtocolList) {
    // 250 characters and the comma make 251, which leaves room for four of the five letters of
    // EIGRP: 251 + 4 = 255.
    const std::string long_list(250, 'x');
    const struct {
        // "None" and an empty text are replaced by the word, a word already listed is not added
        // twice, and otherwise it follows a comma.
        std::string before, word, after;
    } cases[] = {
        {"None", "OSPF", "OSPF"},
        {"RIP", "OSPF", "RIP,OSPF"},
        {"RIP,OSPF", "OSPF", "RIP,OSPF"},
        {"", "IS-IS", "IS-IS"},
        {long_list, "EIGRP", long_list + ",EIGR"}, /* cut at 255 characters */
    };
    EtsT_Obj_Handle n = node();
    ports(n, {"Gi0/0"});
    EtsT_Obj_Handle table{};
    // The assertion ends the test here on failure, because the row below is taken from this table.
    ASSERT_EQ(Ets_Obj_Attr_Get_Compound(n, "IP Routing Parameters.Interface Information", &table), 1);
    EtsT_Obj_Handle row;
    Ets_Topo_Child_Get(&row, table, ETSC_OBJTYPE_ROW, 0);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.before + " + " + c.word);
        // Each case overwrites the same cell first, so the cases do not depend on their order.
        ASSERT_EQ(Ets_Obj_Attr_Set_Text(row, "Routing Protocol(s)", c.before.c_str()), 1);
        rtr_run_intf_attr_add_protocol(row, c.word.c_str());
        EXPECT_EQ(text(row, "Routing Protocol(s)"), c.after);
    }
    Ets_Obj_Destroy(table);
}

} // namespace
} // namespace attrs_test
