// Creation port types: the rate rules, the media dispatch and the serial-cloud cache rule.
#include "network/rtr_network_ports.h"

#include "network_fixture.h"

namespace network_test {
namespace {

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
    static int marker = 1;
    prg_string_hash_table_item_insert(cache.intf_hptr, "r1:FastEthernet0/0", &marker, nullptr);
    Dci_Ma_Cache_Set(&cache);
    const RtrT_DCI_Serial_Pref saved = RtrE_DCI_Serial_Pref_Type;
    RtrE_DCI_Serial_Pref_Type = static_cast<RtrT_DCI_Serial_Pref>(0);
    Rtr_Router_Ports_Set(d->rtr_desc_ptr);
    EXPECT_STREQ(Rtr_Interface_Creation_Port_Type_Get(eth), "serial:DS0");
    RtrE_DCI_Serial_Pref_Type = static_cast<RtrT_DCI_Serial_Pref>(1);
    Rtr_Router_Ports_Set(d->rtr_desc_ptr);
    EXPECT_STREQ(Rtr_Interface_Creation_Port_Type_Get(eth), "ethernet:100BaseT");
    RtrE_DCI_Serial_Pref_Type = saved;
    Dci_Ma_Cache_Set(nullptr);
    prg_string_hash_table_free(cache.intf_hptr);
}

TEST_F(RouterPorts, LongNamesDoNotOverrunTheCacheKey) {
    // Guards the key buffer: configuration texts longer than it are cut, not written past it.
    RtrT_Device *d = device(std::string(3000, 'h').c_str());
    Rtr_Interface_Data_Rate_Set(intf(d, std::string(3000, 'i').c_str(), 3), 1544000.0);
    DciT_Ma_Cache cache{prg_string_hash_table_create(8, 8)};
    Dci_Ma_Cache_Set(&cache);
    const RtrT_DCI_Serial_Pref saved = RtrE_DCI_Serial_Pref_Type;
    RtrE_DCI_Serial_Pref_Type = static_cast<RtrT_DCI_Serial_Pref>(0);
    Rtr_Router_Ports_Set(d->rtr_desc_ptr);
    RtrE_DCI_Serial_Pref_Type = saved;
    Dci_Ma_Cache_Set(nullptr);
    prg_string_hash_table_free(cache.intf_hptr);
    EXPECT_STREQ(Rtr_Interface_Creation_Port_Type_Get(Rtr_Description_Interface_Access(d->rtr_desc_ptr, 0)),
                 "serial:DS1");
}

} // namespace
} // namespace network_test
