/* Creation port types: the rate rules, the media dispatch and the serial-cloud cache rule. */
#include "import/rtr_import_start_internal.h"
#include "network/rtr_network_ports.h"
#include "network/rtr_topo_link.h"

#include "network_fixture.h"

namespace network_test {
namespace {

// Checks the text that names an interface's creation port type, such as "serial:DS1", from the
// conversion function up to whole routers. Table-driven cases pass a media number, a rate and
// sometimes a link to the converter and compare the buffer it fills. The router cases build
// interfaces, run the setter over the router description and read back the type stored on each
// interface. The model-assistant cache, the serial preference and the serial conversion table are
// globals, so a test that replaces one puts it back or clears it before the next test runs.
TEST(PortTypes, MediaAndRateRules) {
    struct Case {
        const char *name;
        int media;
        double rate;
        const char *expected;
    } cases[] = {
        {"serial DS1", 3, 1544000.0, "serial:DS1"},
        {"serial DS3", 3, 44736000.0, "serial:DS3"},
        {"serial E1", 3, 2048000.0, "serial:E1"},
        {"serial E3", 3, 34368000.0, "serial:E3"},
        {"serial other rate", 3, 64000.0, "serial:DS0"},
        {"hssi takes the serial rule", 10, 44736000.0, "serial:DS3"},
        {"multilink takes the serial rule", 13, 64000.0, "serial:DS0"},
        {"frame relay other rate", 1, 64000.0, "frame relay:T1"},
        {"frame relay E3", 1, 34368000.0, "frame relay:E3"},
        {"ethernet 10G", 4, 10000000000.0, "ethernet:1000BaseX"},
        {"ethernet 100M", 4, 100000000.0, "ethernet:100BaseT"},
        {"ethernet other rate", 4, 5.0, "ethernet:10BaseT"},
        /* faster than the rule's rates: the fastest Ethernet type there is, never 10BaseT */
        {"ethernet 25G", 4, 25000000000.0, "ethernet:10GBaseX"},
        {"ethernet 40G", 4, 40000000000.0, "ethernet:10GBaseX"},
        {"ethernet 100G", 4, 100000000000.0, "ethernet:10GBaseX"},
        {"vlan at 100G", 8, 100000000000.0, "ethernet:10GBaseX"},
        {"vlan takes the ethernet rule", 8, 1000000000.0, "ethernet:1000BaseX"},
        {"etherchannel at 1G", 14, 1000000000.0, "etherchannel:1000BaseX"},
        {"etherchannel below 1G", 14, 999999999.0, "etherchannel:100BaseT"},
        {"atm", 5, 1.0, "atm:OC3"},
        {"fddi", 2, 1.0, "fddi"},
        {"token ring", 6, 1.0, "token ring:16Mbps"},
        {"loopback", 7, 1.0, "serial:DS1"},
        {"unset", 0, 1.0, "serial:DS1"},
        {"tunnel", 15, 1.0, "serial:DS1"},
        {"management", 16, 1.0, "serial:DS1"},
    };
    // The null link leaves media and rate to decide alone. The same rate can end differently by
    // media: 64000 gives DS0 under the serial rule but T1 for frame relay. The etherchannel limit
    // is inclusive, as 1000000000 gives 1000BaseX and 999999999 gives 100BaseT.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        char buf[RTRC_PORT_TYPE_BUF_SIZE] = "";
        rtr_router_topo_node_port_type_to_string(c.media, c.rate, buf, nullptr);
        EXPECT_STREQ(buf, c.expected);
    }
}

class RouterPorts : public NetworkTest {};

TEST_F(RouterPorts, SetsEveryInterfaceAndHonoursTheSerialCloudCache) {
    RtrT_Device *d = device("r1");
    RtrT_Interface *eth = intf(d, "FastEthernet0/0", 4);
    Rtr_Interface_Data_Rate_Set(eth, 100000000.0);
    RtrT_Interface *ser = intf(d, "Serial0/0", 3);
    Rtr_Interface_Data_Rate_Set(ser, 1544000.0);

    Rtr_Router_Ports_Set(d->rtr_desc_ptr);
    EXPECT_STREQ(Rtr_Interface_Creation_Port_Type_Get(eth), "ethernet:100BaseT");
    EXPECT_STREQ(Rtr_Interface_Creation_Port_Type_Get(ser), "serial:DS1");

    // An interface named in the model-assistant cache takes the serial rule unless the preference
    // turned the serial cloud off.
    DciT_Ma_Cache cache{prg_string_hash_table_create(8, 8)};
    // The table is given the address of this variable, so it is static to outlive any use of the
    // entry; its value is not checked here.
    static int marker = 1;
    // The key is the device name, a colon and the interface name, and must match what the setter
    // builds for the lookup.
    prg_string_hash_table_item_insert(cache.intf_hptr, "r1:FastEthernet0/0", &marker, nullptr);
    Dci_Ma_Cache_Set(&cache);
    const RtrT_DCI_Serial_Pref saved = RtrE_DCI_Serial_Pref_Type;
    // 0 leaves the serial cloud on and 1 turns it off.
    RtrE_DCI_Serial_Pref_Type = static_cast<RtrT_DCI_Serial_Pref>(0);
    Rtr_Router_Ports_Set(d->rtr_desc_ptr);
    // The rate is still 100000000, which the serial rule does not list, so it falls to DS0.
    EXPECT_STREQ(Rtr_Interface_Creation_Port_Type_Get(eth), "serial:DS0");
    RtrE_DCI_Serial_Pref_Type = static_cast<RtrT_DCI_Serial_Pref>(1);
    // A further run replaces the type stored by the run before, so the setter can be repeated
    // after a preference change.
    Rtr_Router_Ports_Set(d->rtr_desc_ptr);
    EXPECT_STREQ(Rtr_Interface_Creation_Port_Type_Get(eth), "ethernet:100BaseT");
    RtrE_DCI_Serial_Pref_Type = saved;
    // The global pointer is cleared before the table is freed, since the cache itself is a local
    // of this test.
    Dci_Ma_Cache_Set(nullptr);
    prg_string_hash_table_free(cache.intf_hptr);
}

TEST_F(RouterPorts, LongNamesDoNotOverrunTheCacheKey) {
    // Guards the key buffer: configuration texts longer than it are cut, not written past it.
    RtrT_Device *d = device(std::string(3000, 'h').c_str());
    // With both names at 3000 characters, the full key with its colon would take 6001.
    Rtr_Interface_Data_Rate_Set(intf(d, std::string(3000, 'i').c_str(), 3), 1544000.0);
    // The table stays empty: the lookup has to build its key but finds no entry, so the ordinary
    // serial rule gives DS1 for 1544000.
    DciT_Ma_Cache cache{prg_string_hash_table_create(8, 8)};
    Dci_Ma_Cache_Set(&cache);
    const RtrT_DCI_Serial_Pref saved = RtrE_DCI_Serial_Pref_Type;
    RtrE_DCI_Serial_Pref_Type = static_cast<RtrT_DCI_Serial_Pref>(0);
    Rtr_Router_Ports_Set(d->rtr_desc_ptr);
    RtrE_DCI_Serial_Pref_Type = saved;
    Dci_Ma_Cache_Set(nullptr);
    prg_string_hash_table_free(cache.intf_hptr);
    EXPECT_STREQ(Rtr_Interface_Creation_Port_Type_Get(Rtr_Description_Interface_Access(d->rtr_desc_ptr, 0)), "serial:DS1");
}

} // namespace
} // namespace network_test

namespace network_test {
namespace {

// Frame relay and ATM interfaces typed by the link that reaches them.
TEST(TopoPortTypes, FrameRelayAndAtmByTheirLink) {
    RtrT_Interface *fr = Rtr_Interface_Physical_Create(), *fr2 = Rtr_Interface_Physical_Create(),
                   *atm = Rtr_Interface_Physical_Create(), *serial = Rtr_Interface_Physical_Create();
    Rtr_Interface_Media_Type_Set(fr, 1);
    Rtr_Interface_Media_Type_Set(fr2, 1);
    Rtr_Interface_Media_Type_Set(atm, 5);
    Rtr_Interface_Media_Type_Set(serial, 3);
    // As the rows use them, kind 0 means no link, 1 a far interface, 2 a cloud or switch and 3 an
    // edge LAN. For kind 2, cloud tells which: 0 frame relay, 1 ATM, 2 serial, 4 frame relay and
    // ATM together.
    struct Case {
        const char *name;
        int media;
        int32_t kind, cloud;
        RtrT_Interface *a, *b;
        const char *want;
    } cases[] = {
        {"ATM without a link", 5, 0, 0, nullptr, nullptr, "atm:OC3"},
        {"ATM to an ATM cloud", 5, 2, 1, atm, nullptr, "atm:OC3"},
        {"ATM to a frame-relay cloud", 5, 2, 0, atm, nullptr, "serial:DS0"},
        {"ATM to a frame-relay/ATM switch", 5, 2, 4, atm, nullptr, "atm:OC3"},
        {"ATM to ATM", 5, 1, 0, atm, atm, "atm:OC3"},
        {"ATM to serial", 5, 1, 0, atm, serial, "serial:DS0"},
        {"frame relay to a frame-relay cloud", 1, 2, 0, fr, nullptr, "frame relay:T1"},
        {"frame relay to a serial switch", 1, 2, 2, fr, nullptr, "serial:DS0"},
        {"frame relay to an edge LAN", 1, 3, 0, fr, nullptr, "frame relay:T1"},
        {"frame relay to a frame-relay/ATM switch", 1, 2, 4, fr, nullptr, "frame relay:T1"},
        {"frame relay to an ATM cloud", 1, 2, 1, fr, nullptr, "serial:DS0"},
        {"frame relay to frame relay", 1, 1, 0, fr, fr2, "frame relay:T1"},
        {"frame relay to serial", 1, 1, 0, fr, serial, "serial:DS0"},
        {"serial to frame relay: the far end decides too", 1, 1, 0, serial, fr, "serial:DS0"},
        {"Ethernet ignores its link", 4, 1, 0, fr, serial, "ethernet:10BaseT"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RtrT_Topo_Link_State *link = c.kind ? rtr_network_link_state_create() : nullptr;
        // The link only borrows the interfaces: the rows share them, so they must survive each
        // link's destruction and are destroyed after the loop.
        if (link) *link = RtrT_Topo_Link_State{c.kind, c.cloud, c.a, nullptr, c.b, nullptr};
        char buf[RTRC_PORT_TYPE_BUF_SIZE] = "";
        // A rate of 0 matches no listed rate, so each result shows the fallback of the rule
        // chosen: T1 for frame relay, DS0 for serial, 10BaseT for Ethernet.
        rtr_router_topo_node_port_type_to_string(c.media, 0.0, buf, link);
        EXPECT_STREQ(buf, c.want);
        rtr_network_link_state_destroy(link);
    }
    for (RtrT_Interface *i : {fr, fr2, atm, serial}) Rtr_Interface_Destroy(i);
}

// An incremental run turns an ATM interface into a serial port with its subinterfaces when the
// model holds a subinterface's network as serial; otherwise each keeps the ATM type.
TEST(TopoPortTypes, IncrementalAtmToSerialConversion) {
    PrgT_String_Hash_Table *saved = hash_convert_to_serial_ptr;
    for (bool known : {true, false}) {
        SCOPED_TRACE(known ? "network known as serial" : "unknown network");
        hash_convert_to_serial_ptr = prg_string_hash_table_create(8, 8);
        static int mark = 1;
        if (known) prg_string_hash_table_item_insert(hash_convert_to_serial_ptr, "167838208", &mark, nullptr); // 10.1.2.0
        RtrT_Interface *atm = Rtr_Interface_Physical_Create();
        Rtr_Interface_Media_Type_Set(atm, 5);
        RtrT_Interface *sub = Rtr_Interface_Logical_Subinterface_Create(atm);
        Rtr_Interface_Primary_IP_Address_From_Strings_Set(sub, "10.1.2.1", "255.255.255.0");
        char key[256] = "";
        EXPECT_EQ(rtr_get_address_mask_buf(sub, key), 1);
        EXPECT_STREQ(key, "167838208");
        EXPECT_EQ(rtr_get_address_mask_buf(atm, key), 0) << "no address";
        char buf[RTRC_PORT_TYPE_BUF_SIZE] = "";
        // Called on the physical interface alone, it also sets the type of the subinterface, whose
        // network is the one looked up because the parent has no address.
        rtr_router_incr_atm_fr_port_convert(atm, 5, buf);
        EXPECT_STREQ(Rtr_Interface_Creation_Port_Type_Get(atm), known ? "serial:DS0" : "atm:OC3");
        EXPECT_STREQ(Rtr_Interface_Creation_Port_Type_Get(sub), known ? "serial:DS0" : "atm:OC3");
        Rtr_Interface_Destroy(sub);
        Rtr_Interface_Destroy(atm);
        prg_string_hash_table_free(hash_convert_to_serial_ptr);
    }
    // The global still points at the table freed in the last pass, so the saved one must return
    // before anything else reads it.
    hash_convert_to_serial_ptr = saved;
}

} // namespace
} // namespace network_test
