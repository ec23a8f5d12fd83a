/* Interfaces found by name ignoring case through the sorted index give the answers of the scan
 * they replace: the first interface of a name in list order, names differing in case alone,
 * names that are prefixes of others, missing and NULL names, unnamed and NULL elements. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attrs/attrs_intf_names.h"
#include "core/rtr_interface.h"
#include "core/rtr_list.h"
#include "prg.h"

namespace {

const char *name_of(const RtrT_Interface *intf) { return Rtr_Interface_Name_Get(intf); }

TEST(AttrsIntfNames, AnswersAsTheScanIgnoringCaseDoes) {
    /* nullptr: an interface without a name; "#null": a NULL element of the list. */
    const std::vector<const char *> names = {"GigabitEthernet0/1",
                                             "gigabitethernet0/1",
                                             "GigabitEthernet0/10",
                                             nullptr,
                                             "#null",
                                             "Serial0/0.100",
                                             "SERIAL0/0",
                                             "ge-0/0/0",
                                             "GE-0/0/0",
                                             "Vlan10",
                                             "x\xC3\x89y"};
    PrgT_List *list = prg_list_create();
    std::vector<RtrT_Interface *> made;
    for (const char *name : names) {
        if (name && std::string(name) == "#null") {
            prg_list_insert(list, nullptr, PRGC_LISTPOS_TAIL);
            continue;
        }
        RtrT_Interface *intf = Rtr_Interface_Physical_Create();
        if (name) Rtr_Interface_Name_Set(intf, name);
        made.push_back(intf);
        prg_list_insert(list, intf, PRGC_LISTPOS_TAIL);
    }
    const rtr_attrs_intf_names index(list);
    const char *queries[] = {"GigabitEthernet0/1",
                             "GIGABITETHERNET0/1",
                             "gigabitethernet0/10",
                             "GigabitEthernet0/",
                             "GigabitEthernet0/100",
                             "serial0/0",
                             "Serial0/0.100",
                             "Serial0/0.1",
                             "ge-0/0/0",
                             "Ge-0/0/0",
                             "vlan10",
                             "Vlan1",
                             "",
                             "x\xC3\x89Y",
                             "x\xC3\xA9y",
                             "missing"};
    for (const char *q : queries) {
        SCOPED_TRACE(q);
        EXPECT_EQ(index.find(q), rtr_list_find_name_ci<RtrT_Interface>(list, q, name_of));
    }
    EXPECT_EQ(index.find(nullptr), nullptr);
    /* The first of the names alike in list order. */
    EXPECT_EQ(index.find("gigabitethernet0/1"), made[0]);
    EXPECT_EQ(index.find("ge-0/0/0"), made[6]);
    for (RtrT_Interface *intf : made) Rtr_Interface_Destroy(intf);
    prg_list_destroy(list, 0);
}

TEST(AttrsIntfNames, EmptyAndNullListsFindNothing) {
    PrgT_List *empty = prg_list_create();
    EXPECT_EQ(rtr_attrs_intf_names(empty).find("Ethernet0"), nullptr);
    EXPECT_EQ(rtr_attrs_intf_names(nullptr).find("Ethernet0"), nullptr);
    prg_list_destroy(empty, 0);
}

} // namespace
