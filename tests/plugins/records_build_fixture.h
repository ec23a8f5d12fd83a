/* The fixture of the record-building tests: parses a configuration text, builds its device
 * through the plugin's record builder, keeps the devices for release at teardown, and checks that
 * every pool and general allocation is back where it started. Messages posted while building are
 * read back one entry a text, lines joined by "|". */
#ifndef PELLARIN_TESTS_PLUGINS_RECORDS_BUILD_FIXTURE_H
#define PELLARIN_TESTS_PLUGINS_RECORDS_BUILD_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/records/plugin_records.h"
#include "common/text/line_ledger.h"
#include "core/rtr_default_values.h"
#include "core/rtr_device.h"
#include "ets_msg.h"
#include "prg.h"
#include "support/messages.h"
#include "support/pool_balance.h"

/* Element i of a host list. */
template <typename T>
T *at(PrgT_List *list, int32_t i) {
    return static_cast<T *>(prg_list_access(list, i));
}

/* The problems the parser found in a configuration, one a line: "line N: statement: reason". */
inline std::string issues_text(const rtrcfg::DeviceConfig &config) {
    std::string out;
    for (const rtrcfg::Issue &i : config.issues)
        out += "line " + std::to_string(i.line) + ": " + i.statement + ": " + i.reason + "\n";
    return out;
}

/* The configuration of `text` (the file r.cfg) once its device was built and released, its
 * ledger holding what the parse and the build made of each line. */
inline rtrcfg::DeviceConfig built_config(std::string_view text) {
    rtrcfg::DeviceConfig config = rtrcfg::parse_any(text);
    rtrcfg::config_complete(config, "r.cfg");
    const rtrcfg::ledger::Scope scope(config.ledger);
    RtrT_Device *device = rtrrec::build_device(config, "r.cfg");
    EXPECT_NE(device, nullptr);
    if (device != nullptr) rtrrec::release_device(device);
    return config;
}

class RecordsBuildTest : public PoolBalanceTest {
protected:
    void SetUp() override {
        rdv_default_values_init();
        Ets_Msg_Entries_Clear();
        PoolBalanceTest::SetUp();
    }
    void TearDown() override {
        for (RtrT_Device *d : devices_) rtrrec::release_device(d);
        PoolBalanceTest::TearDown();
    }
    /* The router description built from `text` as the file `file_name`; NULL (and a failure)
     * when the builder gives no device. */
    RtrT_Router_Desc *make(const std::string &text, const char *file_name = "r.cfg") {
        rtrcfg::DeviceConfig config = rtrcfg::parse_any(text);
        rtrcfg::config_complete(config, file_name);
        RtrT_Device *device = rtrrec::build_device(config, file_name);
        EXPECT_NE(device, nullptr);
        if (device == nullptr) return nullptr;
        devices_.push_back(device);
        return Rtr_Device_Router_Get(device);
    }
    static std::vector<std::string> messages() { return message_entries(); }

private:
    std::vector<RtrT_Device *> devices_;
};

#endif
