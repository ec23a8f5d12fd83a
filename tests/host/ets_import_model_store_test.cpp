/* The import model's stored texts: every characteristic of objects and ports reads back as
 * given (repeated names and values, a value equal to the port's name, ports with more
 * characteristics than most, long texts), through the object's readers and through the node's
 * ports, which stay readable after the import model is destroyed; a name given again starts a
 * fresh object that replaces the earlier unconverted one. */
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "ets_import_model.h"
#include "ets_nt_node.h"
#include "ets_objlist.h"
#include "ets_topo.h"
#include "vos.h"

namespace {

// Builds import models through the public calls, reads the stored texts back, converts them and
// reads the resulting nodes. Expected values come from plain C++ strings kept beside the calls, so
// each check compares the store with an independent copy. Most tests fill everything first and
// read only afterwards, because later additions are what could disturb earlier texts. Conversion
// comes before the import model is destroyed, and node checks after that show that the node holds
// its own data. Null results are turned into a visible marker, which keeps a missing text distinct
// from an empty one.
std::string text(const char *s) { return s ? s : "<NULL>"; }

// What one port was given and must give back. The characteristics are an ordered list and not a
// map, because they are read back by position as well as by name.
struct PortSpec {
    std::string name;
    std::vector<std::pair<std::string, std::string>> chars;
};

// Port i gets its variety from remainders: by 3 a ".100" suffix, by 4 the repeated "Auto Assigned"
// for both address and mask, by 5 six extra characteristics. Port 0 meets all three: it is
// "GigabitEthernet0/0.100" with nine characteristics, while port 1 is plain with three. With the
// empty port at the end the list has 41 entries.
std::vector<PortSpec> sample_ports() {
    std::vector<PortSpec> ports;
    for (int i = 0; i < 40; ++i) {
        const std::string name = "GigabitEthernet0/" + std::to_string(i) + (i % 3 == 0 ? ".100" : "");
        PortSpec p{name,
                   {{"IP Address", i % 4 == 0 ? "Auto Assigned" : "10.0." + std::to_string(i) + ".1"},
                    {"IP Subnet Mask", i % 4 == 0 ? "Auto Assigned" : "255.255.255.252"},
                    {"Interface Name", name}}};
        // Extra texts differ in both length and letter, from 40 times 'a' for "Extra 0" to 45
        // times 'f' for "Extra 5", so a text cut short or swapped with its neighbour shows up.
        if (i % 5 == 0) // a port with more characteristics than the usual three
            for (int k = 0; k < 6; ++k)
                p.chars.emplace_back("Extra " + std::to_string(k), std::string(40 + k, static_cast<char>('a' + k)));
        ports.push_back(std::move(p));
    }
    // This port lands at index 40, an even one, so the test adds it with neither type nor
    // interface class.
    ports.push_back(PortSpec{"", {{"IP Address", ""}}}); // empty texts
    return ports;
}

// Checks ports by position, so the caller must have added them in the order of the list and with
// type and class on odd indexes only. A failed ASSERT leaves just this helper, not the test that
// called it.
void expect_object_ports(EtsT_Nt_Import_Object *o, const std::vector<PortSpec> &ports) {
    ASSERT_EQ(Ets_Nt_Import_Object_Port_Count_Get(o), static_cast<int32_t>(ports.size()));
    for (size_t i = 0; i < ports.size(); ++i) {
        EtsT_Nt_Import_Port *p = Ets_Nt_Import_Object_Port_Get(o, static_cast<int32_t>(i));
        EXPECT_EQ(text(Ets_Nt_Import_Port_Name_Get(p)), ports[i].name);
        // The two absent fields read back differently: a port added with a null type gives an
        // empty string, while one added with a null interface class gives null.
        EXPECT_STREQ(Ets_Nt_Import_Port_Type_Get(p), i % 2 ? "serial:DS1" : "");
        EXPECT_EQ(text(Ets_Nt_Import_Port_Ifclass_Get(p)), i % 2 ? "ip" : "<NULL>");
        ASSERT_EQ(Ets_Nt_Import_Port_Characteristic_Count_Get(p), static_cast<int32_t>(ports[i].chars.size()));
        for (size_t k = 0; k < ports[i].chars.size(); ++k) {
            const char *value = nullptr;
            EXPECT_EQ(text(Ets_Nt_Import_Port_Characteristic_Nth_Get(p, static_cast<int32_t>(k), &value)),
                      ports[i].chars[k].first);
            EXPECT_EQ(text(value), ports[i].chars[k].second);
        }
        // The index one past the last characteristic gives null, and the value pointer may be null
        // as well.
        EXPECT_EQ(Ets_Nt_Import_Port_Characteristic_Nth_Get(p, static_cast<int32_t>(ports[i].chars.size()), nullptr), nullptr);
    }
}

TEST(ImportModelStore, CharacteristicsAndPortsReadBackThroughTheObjectAndTheNode) {
    EtsT_Obj_Handle model{};
    Ets_Model_New(&model, "store");
    EtsT_Nt_Import_Model *imp = Ets_Nt_Import_Model_Create();
    const std::vector<PortSpec> ports = sample_ports();

    // A first object of the name, replaced before conversion.
    EtsT_Nt_Import_Object *first = Ets_Nt_Import_Object_Create_From_Hname("Imported Network.r1", 0, imp);
    Ets_Nt_Import_Object_Port_Add(first, "Serial0", "serial:DS1", nullptr);
    EtsT_Nt_Import_Object *o = Ets_Nt_Import_Object_Create_From_Hname("Imported Network.r1", 0, imp);
    // The second creation must give a distinct object, since the first one is still read below:
    // the lookup by name finds the new one, yet the old pointer keeps its name.
    ASSERT_NE(o, first);
    EXPECT_EQ(Ets_Nt_Import_Model_Object_Find(imp, "Imported Network.r1"), o);
    EXPECT_STREQ(Ets_Nt_Import_Object_Hname_Get(first), "Imported Network.r1");

    // Added first on purpose: it takes index 0, so "alias i" is later read at index i + 1.
    Ets_Nt_Import_Object_Characteristic_Add(o, "machine type", "router");
    std::vector<std::string> aliases;
    for (int i = 0; i < 30; ++i) {
        aliases.push_back(i % 2 ? "10.1." + std::to_string(i) + ".1/30" : "r1.example.net");
        Ets_Nt_Import_Object_Characteristic_Add(o, ("alias " + std::to_string(i)).c_str(), aliases.back().c_str());
    }
    Ets_Nt_Import_Object_Characteristic_Score_Add(o, "Vendor", "Cisco", 100.0, "Equals", 1);
    for (size_t i = 0; i < ports.size(); ++i) {
        // Odd ports get a type and a class, even ports get null for both; the helper that reads
        // them back relies on the same parity.
        EtsT_Nt_Import_Port *p =
            Ets_Nt_Import_Object_Port_Add(o, ports[i].name.c_str(), i % 2 ? "serial:DS1" : nullptr, i % 2 ? "ip" : nullptr);
        for (const auto &[n, v] : ports[i].chars) EXPECT_EQ(Ets_Nt_Import_Port_Characteristic_Add(p, n.c_str(), v.c_str()), 1);
    }

    // One machine type, 30 aliases and one vendor make 32, which puts the vendor at index 31.
    ASSERT_EQ(Ets_Nt_Import_Object_Characteristic_Count_Get(o), 32);
    for (int i = 0; i < 30; ++i) {
        const char *value = nullptr;
        // The outputs start with values other than the expected ones, so the checks below prove
        // that the reader writes them: a characteristic added without a score gives a null
        // comparison, a score of -1.0 and a pass of -1.
        const char *comparison = "unset";
        double score = 0;
        int32_t pass = 0;
        EXPECT_EQ(text(Ets_Nt_Import_Object_Characteristic_Nth_Get(o, i + 1, &value, &score, &comparison, &pass)),
                  "alias " + std::to_string(i));
        EXPECT_EQ(text(value), aliases[static_cast<size_t>(i)]);
        EXPECT_EQ(comparison, nullptr);
        EXPECT_EQ(score, -1.0);
        EXPECT_EQ(pass, -1);
    }
    const char *value = nullptr, *comparison = nullptr;
    double score = 0;
    int32_t pass = 0;
    EXPECT_STREQ(Ets_Nt_Import_Object_Characteristic_Nth_Get(o, 31, &value, &score, &comparison, &pass), "Vendor");
    EXPECT_STREQ(value, "Cisco");
    EXPECT_STREQ(comparison, "Equals");
    EXPECT_EQ(score, 100.0);
    EXPECT_EQ(pass, 1);
    EXPECT_STREQ(Ets_Nt_Import_Object_Characteristic_Get(o, "alias 3"), "10.1.3.1/30");
    EXPECT_EQ(Ets_Nt_Import_Object_Characteristic_Get(o, "alias 99"), nullptr);
    expect_object_ports(o, ports);

    EtsT_Obj_List *made = Ets_Nt_Import_Model_Convert(imp, model, 0);
    ASSERT_EQ(Ets_Obj_List_Count_Get(made), 1) << "the replaced object is not converted";
    EtsT_Obj_Handle node;
    Ets_Obj_List_Object_Get(&node, made, 0);
    // Only the list goes here; the node handle taken from it is used for the rest of the test.
    Ets_Obj_List_Destroy(made);
    expect_object_ports(o, ports); // the object keeps its ports after conversion

    // The node's ports outlive the import model.
    Ets_Nt_Import_Model_Destroy(imp);
    ASSERT_EQ(Ets_Nt_Node_Port_Count_Get(node), static_cast<int32_t>(ports.size()));
    for (size_t i = 0; i < ports.size(); ++i) {
        const int32_t at = static_cast<int32_t>(i);
        EXPECT_EQ(text(Ets_Nt_Node_Port_Name_Get(node, at)), ports[i].name);
        // Here the lookup is by name instead of position. The port with empty texts must give an
        // empty string for its address, not null, which the marker for null would reveal.
        for (const auto &[n, v] : ports[i].chars)
            EXPECT_EQ(text(Ets_Nt_Node_Port_Characteristic_Get(node, at, n.c_str())), v) << n;
        // No sample port has this characteristic, so null here means not found.
        EXPECT_EQ(Ets_Nt_Node_Port_Characteristic_Get(node, at, "VLANs"), nullptr);
    }
    EXPECT_EQ(Ets_Nt_Node_Port_Name_Get(node, static_cast<int32_t>(ports.size())), nullptr);
}

// A device adds characteristics before, between and after its ports: objects that add both
// alternately, each past the lists' first room, read back whole, also once later objects have
// been filled (an object's lists give their unused room back when the next object starts).
TEST(ImportModelStore, CharacteristicsAndPortsAddedAlternatelyReadBack) {
    EtsT_Nt_Import_Model *imp = Ets_Nt_Import_Model_Create();
    std::vector<EtsT_Nt_Import_Object *> objects;
    auto value_of = [](int object, int i) { return "10." + std::to_string(object) + "." + std::to_string(i) + ".1"; };
    // The objects get 20, 30 and 40 pairs of port and alias, so their lists outgrow their room at
    // different points.
    for (int n = 0; n < 3; ++n) {
        EtsT_Nt_Import_Object *o =
            Ets_Nt_Import_Object_Create_From_Hname(("Imported Network.r" + std::to_string(n)).c_str(), 0, imp);
        // Fatal, because the object is used by each call that follows.
        ASSERT_NE(o, nullptr);
        objects.push_back(o);
        Ets_Nt_Import_Object_Characteristic_Add(o, "machine type", "router");
        for (int i = 0; i < 20 + 10 * n; ++i) {
            const std::string port = "Serial" + std::to_string(n) + "/" + std::to_string(i);
            EtsT_Nt_Import_Port *p = Ets_Nt_Import_Object_Port_Add(o, port.c_str(), nullptr, nullptr);
            Ets_Nt_Import_Port_Characteristic_Add(p, "IP Address", value_of(n, i).c_str());
            Ets_Nt_Import_Object_Characteristic_Add(o, ("alias " + std::to_string(i)).c_str(), value_of(n, i).c_str());
        }
    }
    // Reading starts only after the last object is filled, so that the first two are checked after
    // later objects have been started.
    for (int n = 0; n < 3; ++n) {
        EtsT_Nt_Import_Object *o = objects[static_cast<size_t>(n)];
        const int count = 20 + 10 * n;
        // The extra one is the machine type at index 0, which also shifts the aliases to i + 1
        // below.
        ASSERT_EQ(Ets_Nt_Import_Object_Characteristic_Count_Get(o), count + 1);
        ASSERT_EQ(Ets_Nt_Import_Object_Port_Count_Get(o), count);
        EXPECT_STREQ(Ets_Nt_Import_Object_Characteristic_Get(o, "machine type"), "router");
        for (int i = 0; i < count; ++i) {
            const char *value = nullptr;
            // Outputs the caller does not want may be passed as null.
            EXPECT_EQ(text(Ets_Nt_Import_Object_Characteristic_Nth_Get(o, i + 1, &value, nullptr, nullptr, nullptr)),
                      "alias " + std::to_string(i));
            EXPECT_EQ(text(value), value_of(n, i));
            EtsT_Nt_Import_Port *p = Ets_Nt_Import_Object_Port_Get(o, i);
            EXPECT_EQ(text(Ets_Nt_Import_Port_Name_Get(p)), "Serial" + std::to_string(n) + "/" + std::to_string(i));
            EXPECT_EQ(text(Ets_Nt_Import_Port_Characteristic_Nth_Get(p, 0, &value)), "IP Address");
            EXPECT_EQ(text(value), value_of(n, i));
        }
    }
    Ets_Nt_Import_Model_Destroy(imp);
}

// Names that come through one buffer the caller rewrites between calls (the same pointer, a new
// text each time), and the same literal again and again, read back as they were given: stored
// names are never taken from a call with another text at the same address.
TEST(ImportModelStore, NamesGivenThroughAReusedBufferReadBackAsGiven) {
    EtsT_Nt_Import_Model *imp = Ets_Nt_Import_Model_Create();
    EtsT_Nt_Import_Object *o = Ets_Nt_Import_Object_Create_From_Hname("Imported Network.r2", 0, imp);
    EtsT_Nt_Import_Port *p = Ets_Nt_Import_Object_Port_Add(o, "Gi0/0", "ethernet:1000BaseX", "ip");
    char name[32];
    // The order matters: "alias 1" comes back after another name, "alias 10" only extends it, and
    // "IP Address" repeats with other names between. The empty name comes last, when the buffer
    // has just held a longer text.
    const char *const kNames[] = {"alias 0", "alias 1", "IP Address", "alias 1", "alias 10", "IP Address", ""};
    for (const char *n : kNames) {
        std::snprintf(name, sizeof name, "%s", n);
        // The name comes from the rewritten buffer but the value from the literal, so the two
        // arguments have different addresses and equal text. The scored call below passes the
        // buffer as its comparison, which puts that text to the same test.
        EXPECT_EQ(Ets_Nt_Import_Object_Characteristic_Add(o, name, n), 1);
        EXPECT_EQ(Ets_Nt_Import_Object_Characteristic_Score_Add(o, "Vendor", n, 1.0, name, 0), 1);
        EXPECT_EQ(Ets_Nt_Import_Port_Characteristic_Add(p, name, n), 1);
    }
    const int32_t count = static_cast<int32_t>(std::size(kNames));
    // Each round adds two characteristics to the object, and repeated names are appended rather
    // than merged: seven names give 14 on the object and seven on the port. Round i has its plain
    // entry at 2 * i and its scored one at 2 * i + 1.
    ASSERT_EQ(Ets_Nt_Import_Object_Characteristic_Count_Get(o), 2 * count);
    ASSERT_EQ(Ets_Nt_Import_Port_Characteristic_Count_Get(p), count);
    for (int32_t i = 0; i < count; ++i) {
        SCOPED_TRACE(kNames[i]);
        const char *value = nullptr, *comparison = nullptr;
        EXPECT_STREQ(Ets_Nt_Import_Object_Characteristic_Nth_Get(o, 2 * i, &value, nullptr, nullptr, nullptr), kNames[i]);
        EXPECT_STREQ(value, kNames[i]);
        EXPECT_STREQ(Ets_Nt_Import_Object_Characteristic_Nth_Get(o, 2 * i + 1, &value, nullptr, &comparison, nullptr), "Vendor");
        EXPECT_STREQ(comparison, kNames[i]);
        EXPECT_STREQ(Ets_Nt_Import_Port_Characteristic_Nth_Get(p, i, &value), kNames[i]);
        EXPECT_STREQ(value, kNames[i]);
    }
    Ets_Nt_Import_Model_Destroy(imp);
}

// A converted node keeps the object's aliases (each once, in order) and the name and type of its
// ports, in the project file too; importing the device again replaces both.
TEST(ImportModelStore, NodeKeepsItsAliasesAndPortTypesInTheProject) {
    // Flattens a node into one list of strings, ports first as "name=type" and then aliases with a
    // prefix, so one comparison covers content, order and count. The texts are copied into strings
    // before the lists are destroyed.
    auto lists_of = [](EtsT_Obj_Handle node) {
        std::vector<std::string> out;
        PrgT_List *names = prg_list_create(), *types = prg_list_create();
        Ets_Nt_Node_Port_Types_Get(node, names, types);
        for (int32_t i = 0; i < prg_list_size(names); ++i)
            out.push_back(std::string(static_cast<const char *>(prg_list_access(names, i))) + "=" +
                          static_cast<const char *>(prg_list_access(types, i)));
        prg_list_destroy(names, 1);
        prg_list_destroy(types, 1);
        // A null list simply adds no alias entries.
        if (PrgT_List *aliases = Ets_Nt_Node_Aliases_Get(node)) {
            for (int32_t i = 0; i < prg_list_size(aliases); ++i)
                out.push_back(std::string("alias ") + static_cast<const char *>(prg_list_access(aliases, i)));
            prg_list_destroy(aliases, 1);
        }
        return out;
    };
    // Runs one whole import of device r1 and destroys the import model before returning, so
    // whatever the caller reads comes from the node alone. It returns an invalid handle unless
    // exactly one object was converted.
    auto import = [](EtsT_Obj_Handle model, const std::vector<std::pair<const char *, const char *>> &chars,
                     const std::vector<std::pair<const char *, const char *>> &ports) {
        EtsT_Nt_Import_Model *imp = Ets_Nt_Import_Model_Create();
        EtsT_Nt_Import_Object *o = Ets_Nt_Import_Object_Create_From_Hname("Imported Network.r1", 0, imp);
        Ets_Nt_Import_Object_Characteristic_Add(o, "machine type", "router");
        for (const auto &[n, v] : chars) Ets_Nt_Import_Object_Characteristic_Add(o, n, v);
        for (const auto &[n, t] : ports) Ets_Nt_Import_Object_Port_Add(o, n, t, "ip");
        EtsT_Obj_List *made = Ets_Nt_Import_Model_Convert(imp, model, 0);
        EtsT_Obj_Handle node = Ets_Obj_Invalid_Get(nullptr);
        if (Ets_Obj_List_Count_Get(made) == 1) Ets_Obj_List_Object_Get(&node, made, 0);
        Ets_Obj_List_Destroy(made);
        Ets_Nt_Import_Model_Destroy(imp);
        return node;
    };
    EtsT_Obj_Handle model{};
    Ets_Model_New(&model, "kept");
    // The input holds a repeated alias, an empty one, a characteristic that is no alias between
    // them, a tab in a port name and a port without a type.
    EtsT_Obj_Handle node = import(model,
                                  {{"alias 0", "r1.lab"},
                                   {"alias 1", "AS_65001"},
                                   {"alias 2", "r1.lab"},
                                   {"alias 3", ""},
                                   {"Vendor", "Cisco"},
                                   {"alias 4", "10.0.0.1/30"}},
                                  {{"Serial0/0", "serial:DS1"}, {"Gi0/0\tx", "ethernet:100BaseT"}, {"Tunnel0", nullptr}});
    ASSERT_FALSE(Ets_Obj_Invalid(node));
    // Six entries remain: the second "r1.lab" and the empty alias are dropped, the vendor is not
    // listed, the tab reads back as a space, and the missing type is an empty text.
    const std::vector<std::string> want = {"Serial0/0=serial:DS1", "Gi0/0 x=ethernet:100BaseT", "Tunnel0=", "alias r1.lab",
                                           "alias AS_65001",       "alias 10.0.0.1/30"};
    EXPECT_EQ(lists_of(node), want);
    EXPECT_FALSE(Ets_Obj_Invalid(Ets_Nt_Node_By_Alias_Find(nullptr, model, "10.0.0.1/30")));

    const std::string path = ::testing::TempDir() + "kept-ports.json";
    char err[512] = "";
    ASSERT_EQ(Ets_Project_Save(model, path.c_str(), err, sizeof err), 1) << err;
    EtsT_Obj_Handle loaded{};
    ASSERT_EQ(Ets_Project_Load(path.c_str(), &loaded, err, sizeof err), 1) << err;
    std::remove(path.c_str());
    // The loaded project is a separate model, so the node is looked up there by name and the
    // earlier handle is not reused.
    EtsT_Obj_Handle again = Ets_Topo_Node_Find(nullptr, loaded, "r1");
    ASSERT_FALSE(Ets_Obj_Invalid(again));
    EXPECT_EQ(lists_of(again), want);

    // This import goes into the loaded model and matches the existing r1, so the handle found
    // before it shows the new lists.
    EXPECT_FALSE(Ets_Obj_Invalid(import(loaded, {{"alias 0", "r1.lab"}}, {{"Serial0/1", "frame relay:T1"}})));
    EXPECT_EQ(lists_of(again), (std::vector<std::string>{"Serial0/1=frame relay:T1", "alias r1.lab"}));

    // A port's type changed later: only the named port, and only a port the node has.
    EXPECT_EQ(Ets_Nt_Node_Port_Type_Set(again, "Serial0/1", "serial:E1"), 1);
    EXPECT_EQ(Ets_Nt_Node_Port_Type_Set(again, "Serial0/0", "serial:E1"), 0) << "a port of the earlier import";
    EXPECT_EQ(Ets_Nt_Node_Port_Type_Set(again, "Serial0/1", nullptr), 0);
    EXPECT_EQ(Ets_Nt_Node_Port_Type_Set(Ets_Obj_Invalid_Get(nullptr), "Serial0/1", "serial:E1"), 0);
    // One comparison covers all four calls: the accepted change is there, and the three refused
    // ones (unknown port, null type, invalid node) left nothing behind.
    EXPECT_EQ(lists_of(again), (std::vector<std::string>{"Serial0/1=serial:E1", "alias r1.lab"}));
}

// The nodes' ports are kept apart from the import model, their texts in chunks: many nodes
// whose texts fill several chunks, a value longer than a chunk, values repeated from port to
// port and a node imported again (which reads its new ports) all read back as given, from
// every node, after the import models are gone.
TEST(ImportModelStore, NodePortsOfManyNodesReadBackAfterTheImportModels) {
    EtsT_Obj_Handle model{};
    Ets_Model_New(&model, "many");
    auto value_of = [](int node, int port) {
        if (port % 3 == 0) return std::string("Auto Assigned");
        if (node == 7 && port == 1) return std::string(3 << 20, 'v'); // longer than a chunk
        return "10." + std::to_string(node / 256) + "." + std::to_string(node % 256) + "." + std::to_string(port) +
               std::string(static_cast<size_t>(port * 20), 'x');
    };
    auto name_of = [](int port) { return "GigabitEthernet0/" + std::to_string(port); };
    constexpr int kNodes = 300, kPorts = 12;
    std::vector<EtsT_Obj_Handle> nodes;
    // Imports devices from up to but not including to, each batch in its own import model, which
    // is gone when the handles are returned. The suffix changes port names and their "Interface
    // Name" but not the addresses.
    auto import = [&](int from, int to, int ports, const char *name_suffix) {
        EtsT_Nt_Import_Model *imp = Ets_Nt_Import_Model_Create();
        for (int n = from; n < to; ++n) {
            EtsT_Nt_Import_Object *o =
                Ets_Nt_Import_Object_Create_From_Hname(("Imported Network.r" + std::to_string(n)).c_str(), 0, imp);
            for (int k = 0; k < ports; ++k) {
                const std::string name = name_of(k) + name_suffix;
                EtsT_Nt_Import_Port *p = Ets_Nt_Import_Object_Port_Add(o, name.c_str(), "ethernet:1000BaseX", "ip");
                Ets_Nt_Import_Port_Characteristic_Add(p, "IP Address", value_of(n, k).c_str());
                Ets_Nt_Import_Port_Characteristic_Add(p, "Interface Name", name.c_str());
            }
        }
        EtsT_Obj_List *made = Ets_Nt_Import_Model_Convert(imp, model, 0);
        std::vector<EtsT_Obj_Handle> out;
        // The handles are collected in list order, and the checks below use the position as the
        // device number, so conversion has to keep the order in which the objects were created.
        for (int32_t i = 0; i < Ets_Obj_List_Count_Get(made); ++i) out.push_back(Ets_Obj_List_Object_Get(nullptr, made, i));
        Ets_Obj_List_Destroy(made);
        Ets_Nt_Import_Model_Destroy(imp);
        return out;
    };
    nodes = import(0, kNodes / 2, kPorts, "");
    // The second half goes through a separate import model, so nodes from two conversions are held
    // side by side.
    for (EtsT_Obj_Handle h : import(kNodes / 2, kNodes, kPorts, "")) nodes.push_back(h);
    ASSERT_EQ(nodes.size(), static_cast<size_t>(kNodes));
    const std::vector<EtsT_Obj_Handle> again = import(5, 6, 2, ".1"); // r5 again, with two other ports
    ASSERT_EQ(again.size(), 1u);
    // The second import must match the existing node; the loop below reads r5 through its first
    // handle and expects the new ports there.
    EXPECT_TRUE(Ets_Obj_Equal(again[0], nodes[5]));
    for (int n = 0; n < kNodes; ++n) {
        SCOPED_TRACE("r" + std::to_string(n));
        // Device 5 now has two ports instead of twelve. Its addresses are still those for ports 0
        // and 1, as only the names took the suffix.
        const int ports = n == 5 ? 2 : kPorts;
        const std::string suffix = n == 5 ? ".1" : "";
        ASSERT_EQ(Ets_Nt_Node_Port_Count_Get(nodes[static_cast<size_t>(n)]), ports);
        for (int k = 0; k < ports; ++k) {
            EXPECT_EQ(text(Ets_Nt_Node_Port_Name_Get(nodes[static_cast<size_t>(n)], k)), name_of(k) + suffix);
            EXPECT_EQ(text(Ets_Nt_Node_Port_Characteristic_Get(nodes[static_cast<size_t>(n)], k, "IP Address")), value_of(n, k));
            EXPECT_EQ(text(Ets_Nt_Node_Port_Characteristic_Get(nodes[static_cast<size_t>(n)], k, "Interface Name")),
                      name_of(k) + suffix);
            EXPECT_EQ(Ets_Nt_Node_Port_Characteristic_Get(nodes[static_cast<size_t>(n)], k, "IP Subnet Mask"), nullptr);
        }
        // Both ends of the index range are checked: the count itself and -1 give null.
        EXPECT_EQ(Ets_Nt_Node_Port_Name_Get(nodes[static_cast<size_t>(n)], ports), nullptr);
        EXPECT_EQ(Ets_Nt_Node_Port_Name_Get(nodes[static_cast<size_t>(n)], -1), nullptr);
    }
    // Another current model keeps none of them.
    EtsT_Obj_Handle other{};
    Ets_Model_New(&other, "other");
    // This node had twelve ports in the loop above and reports none once another model is made, so
    // this check has to come after all the others.
    EXPECT_EQ(Ets_Nt_Node_Port_Count_Get(nodes[0]), 0);
}

} // namespace
