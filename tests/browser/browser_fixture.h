/* The browser tests' fixture: devices built by the stand-in plugins from configuration texts,
 * the IP topology graph of their router descriptions, a project folder for model-assistant
 * files, and the pool balance checked after everything is released. */
#ifndef PELLARIN_TESTS_BROWSER_FIXTURE_H
#define PELLARIN_TESTS_BROWSER_FIXTURE_H

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "browser/rtr_browser.h"
#include "browser/rtr_browser_dbox.h"
#include "common/ir/config_ir.h"
#include "common/records/plugin_records.h"
#include "core/rtr_default_values.h"
#include "core/rtr_device.h"
#include "dci_ma.h"
#include "ets_dbox.h"
#include "ets_msg.h"
#include "ets_project.h"
#include "network/ma_link_fixture.h"
#include "network/rtr_ma_file_state.h"
#include "network/rtr_topo_build.h"
#include "support/pool_balance.h"

namespace browser_test {

/* Routers r1 and r2 share the LAN 10.1.0.0/24 on GigabitEthernet0/0; their serial interfaces
 * are unnumbered and unconnected; r1 also has a tunnel and a shut-down unnumbered serial; the
 * switch sw1 has three ports. */
inline const char *const kR1 = R"(hostname r1
interface Loopback0
 ip address 10.255.0.1 255.255.255.255
interface GigabitEthernet0/0
 description lan
 ip address 10.1.0.1 255.255.255.0
interface FastEthernet0/1
 description to sw1
 ip address 10.2.0.1 255.255.255.0
interface Serial0/0
 description wan a
 ip unnumbered Loopback0
interface Serial0/1
 ip unnumbered Loopback0
interface Serial0/2
 ip unnumbered Loopback0
 shutdown
interface Tunnel0
 ip unnumbered Loopback0
)";

inline const char *const kR2 = R"(hostname r2
interface Loopback0
 ip address 10.255.0.2 255.255.255.255
interface GigabitEthernet0/0
 ip address 10.1.0.2 255.255.255.0
interface Serial0/0
 description wan b
 ip unnumbered Loopback0
)";

inline const char *const kSw1 = R"(hostname sw1
vlan 10
 name users
interface FastEthernet0/1
 description desk
 switchport mode access
 switchport access vlan 10
interface FastEthernet0/2
 switchport mode access
 switchport access vlan 10
 shutdown
interface GigabitEthernet0/1
 description uplink to r1
 switchport mode trunk
)";

class BrowserTest : public PoolBalanceTest {
protected:
    void SetUp() override {
        rdv_default_values_init();
        Ets_Msg_Entries_Clear();
        PoolBalanceTest::SetUp();
        dir_ = std::filesystem::temp_directory_path() /
               ("browser_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        Ets_Project_File_Set((dir_ / "proj.prj").string().c_str(), "s");
        devices_ = prg_list_create();
        descs_ = prg_list_create();
    }
    void TearDown() override {
        Ets_Dbox_Runtime_Reset();
        rtr_IP_topo_destroy(topo_);
        prg_list_destroy(descs_, 0);
        for (int32_t i = 0; i < prg_list_size(devices_); ++i)
            rtrrec::release_device(static_cast<RtrT_Device *>(prg_list_access(devices_, i)));
        prg_list_destroy(devices_, 0);
        Ets_Project_File_Set(nullptr, nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        PoolBalanceTest::TearDown();
    }
    /* A device the plugins build from the text; kept until teardown. */
    RtrT_Device *device(const std::string &text, const char *file) {
        rtrcfg::DeviceConfig config = rtrcfg::parse_any(text);
        rtrcfg::config_complete(config, file);
        RtrT_Device *d = rtrrec::build_device(config, file);
        EXPECT_NE(d, nullptr);
        if (!d) return nullptr;
        prg_list_insert(devices_, d, PRGC_LISTPOS_TAIL);
        if (d->rtr_desc_ptr && d->device_type != RTRC_DEVICE_SWITCH) prg_list_insert(descs_, d->rtr_desc_ptr, PRGC_LISTPOS_TAIL);
        return d;
    }
    /* r1, r2 and sw1 with the graph of the routers. */
    void network() {
        device(kSw1, "sw1.cfg");
        device(kR2, "r2.cfg");
        device(kR1, "r1.cfg");
        topo_ = rtr_network_topo_build(descs_, nullptr);
    }
    /* A browser of the devices, connected from the graph. */
    RtrT_Browser *base() {
        RtrT_Browser *b = RtrT_Browser_Create();
        rtr_browser_devices_add(b, devices_, topo_);
        return b;
    }
    std::string path(const char *name) const { return (dir_ / name).string(); }

    PrgT_List *devices_ = nullptr;
    PrgT_List *descs_ = nullptr;
    RtrtopoT_Topology *topo_ = nullptr;
    std::filesystem::path dir_;
};

/* Element i of a host list. */
template <typename T>
T *at(const PrgT_List *list, int32_t i) {
    return static_cast<T *>(prg_list_access(list, i));
}

/* A model-assistant link specification (owned by the caller, or by the state it is added to). */
inline DciT_Ma_Link *ma_link(const char *sh, const char *sp, const char *dh, const char *dp, double rate) {
    return ma_link_make(sh, sp, dh, dp, rate);
}

/* The device of that host name in a browser, NULL when absent. */
inline RtrT_Browser_Device *device_named(RtrT_Browser *b, const char *name) {
    for (int32_t i = 0; i < prg_list_size(b->device_lptr); ++i)
        if (std::string(at<RtrT_Browser_Device>(b->device_lptr, i)->hostname) == name)
            return at<RtrT_Browser_Device>(b->device_lptr, i);
    return nullptr;
}

/* The interface of that name of a router (any group) or switch, NULL when absent. */
inline RtrT_Browser_Intf *intf_named(RtrT_Browser *b, const char *host, const char *name) {
    RtrT_Browser_Device *d = device_named(b, host);
    if (!d) return nullptr;
    for (int32_t c = 0; c < prg_list_size(d->child_lptr); ++c) {
        if (d->elem_type == RTRC_BROWSER_ELEM_SWITCH) {
            auto *p = at<RtrT_Browser_Intf>(d->child_lptr, c);
            if (std::string(p->name) == name) return p;
            continue;
        }
        auto *g = at<RtrT_Browser_Intf_Group>(d->child_lptr, c);
        for (int32_t i = 0; i < prg_list_size(g->intf_lptr); ++i)
            if (std::string(at<RtrT_Browser_Intf>(g->intf_lptr, i)->name) == name) return at<RtrT_Browser_Intf>(g->intf_lptr, i);
    }
    return nullptr;
}

/* The texts of an element's children. */
inline std::vector<std::string> child_texts(EtsT_Tree_Element *e) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < Ets_Tree_Element_Child_Count(e); ++i)
        out.emplace_back(Ets_Tree_Element_Text_Get(Ets_Tree_Element_Child_Nth(e, i)));
    return out;
}

} // namespace browser_test

#endif
