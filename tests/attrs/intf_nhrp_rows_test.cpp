/* NHRP rows of tunnel interfaces written through the router write entry against the shipped
 * "router" node model: the row's columns, its sub-tables and the value rules of each. */
#include <cmath>

#include "attrs/rtr_attrs.h"
#include "attrs_fixture.h"
#include "core/rtr_interface_tunnel.h"
#include "routing/rtr_nhrp.h"

namespace attrs_test {

// Checks how a tunnel's NHRP settings turn into one row with nested tables. A test gets a router
// with a single tunnel, changes the settings record, writes the description and reads row [0] of
// the NHRP tunnel table. One test fills nearly all columns through the setter functions; the other
// assigns the fields directly to try pairs of values against each other. Settings must be in place
// before write(), as the checks look at the node alone.
class IntfNhrpRowsTest : public AttrsTest {
protected:
    /* A router with one tunnel; the tunnel's NHRP settings are returned through `nhrp`. */
    EtsT_Obj_Handle tunnel_router(RtrT_Router_Desc **d, RtrT_Interface_NHRP **nhrp) {
        // Returns the node and hands out two pointers into the same description. The settings
        // belong to the tunnel interface, so a test changes them in place and does not release
        // them.
        EtsT_Obj_Handle n = protocol_router({"Gi0/0"});
        *d = desc(n);
        RtrT_Interface *tun = Rtr_Interface_Tunnel_Create();
        Rtr_Interface_Name_Set(tun, "Tunnel0");
        Rtr_Description_Interface_Append(*d, tun);
        *nhrp = Rtr_Interface_NHRP_Get(tun);
        return n;
    }
    static void write(RtrT_Router_Desc *d) { Rtr_Attrs_From_Description_Set(d, nullptr, 1); }
    static RtrT_Address addr(const char *value, const char *mask) {
        // Starts zeroed, so a field that the parse does not fill reads as 0 and not as stack
        // contents.
        RtrT_Address a{};
        Rtr_Address_Parse(value, mask, &a);
        return a;
    }
};

TEST_F(IntfNhrpRowsTest, ARowWithEveryColumnAndSubTable) {
    RtrT_Router_Desc *d = nullptr;
    RtrT_Interface_NHRP *nhrp = nullptr;
    EtsT_Obj_Handle n = tunnel_router(&d, &nhrp);
    Rtr_NHRP_Network_ID_Set(nhrp, 1.0);
    Rtr_NHRP_Server_Mode_Set(nhrp, 2); /* not exactly 1: no caching column */
    Rtr_NHRP_Server_Add(
        nhrp, Rtr_NHRP_Server_Create(addr("10.0.0.254", "255.255.255.255"), addr("255.255.255.255", "255.255.255.255")));
    Rtr_NHRP_Server_Add(nhrp, Rtr_NHRP_Server_Create(addr("10.0.0.253", "255.255.255.255"), addr("10.1.0.0", "255.255.255.0")));
    Rtr_NHRP_Static_Next_Hop_Mapping_Add(nhrp,
                                         Rtr_NHRP_Static_Next_Hop_Mapping_Create("10.0.0.2", "198.51.100.2", "255.255.255.255"));
    Rtr_NHRP_Multicast_Dynamic_Mapping_Set(nhrp, 1);
    // Allocated and then handed to the settings, unlike the server addresses, which are passed by
    // value. The test does not release it.
    RtrT_Address *dest = Rtr_Address_Create();
    *dest = addr("198.51.100.3", "255.255.255.255");
    Rtr_NHRP_Multicast_Destination_Add(nhrp, dest);
    Rtr_NHRP_Access_List_Add(nhrp, 101);
    Rtr_NHRP_Packet_Limit_Set(nhrp, 5, 5); /* interval under 10: the packet count alone */
    Rtr_NHRP_Authentication_String_Set(nhrp, "s3cret");

    write(d);

    ASSERT_EQ(count(n, "NHRP Parameters.Tunnel Interfaces"), 1);
    const std::string r = "NHRP Parameters.Tunnel Interfaces [0].";
    // Registration Unique, Holdtime and Record are not set by this test. Their expected values pin
    // what an untouched settings record leads to, so changing a default shows up here.
    expect_texts(n, {
                        {r + "Name", "Tunnel0"},
                        {r + "Server-Only Mode", "Enabled"},
                        {r + "NHRP Server List [0].Server Address", "10.0.0.254"},
                        {r + "NHRP Server List [0].Supported Network Address", ""}, /* no supported network */
                        {r + "NHRP Server List [1].Supported Network Address", "10.1.0.0"},
                        {r + "NHRP Server List [1].Supported Network Mask", "255.255.255.0"},
                        {r + "Static Next Hop Mapping [0].IP Address", "10.0.0.2"},
                        {r + "Static Next Hop Mapping [0].NBMA Address", "198.51.100.2"},
                        {r + "Multicast Packet Mapping [0].Dynamic Mapping", "Enabled"},
                        {r + "Multicast Packet Mapping [0].Static Mapping [0].NBMA Address", "198.51.100.3"},
                        {r + "Filters [0].Access Lists", "101"},
                        {r + "NHRP Request Limit [0].Maximum Packets Sent Per Interval", "5"},
                        {r + "Registration Unique", "Disabled"},
                        {r + "Holdtime", "7200"},
                        {r + "Authentication String", "s3cret"},
                        {r + "Record", "Enabled"},
                    });
    EXPECT_EQ(real_at(n, r + "Network ID"), 1.0);
    EXPECT_EQ(test_support::cell_text_or_unset(n, r + "NHRP Request Limit [0].Interval"), test_support::kNotWritten)
        << "an interval under 10 is not written";
    // An unset or skipped column is a normal case and must not log anything.
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

TEST_F(IntfNhrpRowsTest, ValueRules) {
    /* Caching goes below "Server-Only Mode" only with server-only mode exactly 1; the stand-in
     * host keeps no rows under a compound set to a symbol, so only its absence is checked. */
    struct Case {
        // 0.5 is expected to come out as 0.0, while 2.0 is kept as it is.
        double network_id;
        // The interval and the packet count are judged as a pair. Interval 10 with 5 packets gives
        // "0" in both columns, while 10 with 8 is written as "10" and "8". The first test shows
        // the third outcome: interval 5 with 5 packets writes the count alone. Holdtime 0 is
        // written as "0", and record code 2 means "Disabled".
        int32_t server_only, interval, packets, holdtime, record;
        double id_value;
        const char *mode, *interval_text, *packets_text, *holdtime_text, *record_text;
    } cases[] = {
        {0.5, 2, 10, 5, 0, 2, 0.0, "Enabled", "0", "0", "0", "Disabled"},
        {2.0, 0, 10, 8, 60, 1, 2.0, "Disabled", "10", "8", "60", "Enabled"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.network_id);
        RtrT_Router_Desc *d = nullptr;
        RtrT_Interface_NHRP *nhrp = nullptr;
        EtsT_Obj_Handle n = tunnel_router(&d, &nhrp);
        // The fields are assigned directly and not through the setters, so the numbers in the
        // table reach the writer exactly as they stand.
        nhrp->network_id = c.network_id;
        nhrp->server_only = c.server_only;
        nhrp->max_send_interval = c.interval;
        nhrp->max_send_packets = c.packets;
        nhrp->holdtime = c.holdtime;
        nhrp->record = c.record;
        write(d);
        const std::string r = "NHRP Parameters.Tunnel Interfaces [0].";
        EXPECT_EQ(real_at(n, r + "Network ID"), c.id_value);
        // The first case has server-only code 2, which enables the mode but must not bring the
        // caching column with it.
        expect_texts(n, {
                            {r + "Server-Only Mode", c.mode},
                            {r + "Server-Only Mode.Caching", "<unreadable>"},
                            {r + "NHRP Request Limit [0].Interval", c.interval_text},
                            {r + "NHRP Request Limit [0].Maximum Packets Sent Per Interval", c.packets_text},
                            {r + "Holdtime", c.holdtime_text},
                            {r + "Record", c.record_text},
                        });
    }
}

} // namespace attrs_test
