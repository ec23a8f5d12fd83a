/* The file date a built device's description carries: the one the host gives for the file when
 * the date was not asked before, else the date asked when the file was read (a file the host had
 * no date for leaves the description's date unset). */
#include "common/ir/config_ir.h"
#include "common/records/plugin_records.h"
#include "support/pool_balance.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/rtr_description.h"
#include "core/rtr_device.h"

namespace {

namespace fs = std::filesystem;

class DeviceFileDate : public PoolBalanceTest {
protected:
    fs::path file;

    void SetUp() override {
        PoolBalanceTest::SetUp();
        file = fs::temp_directory_path() / ("pellarin_file_date_" + std::to_string(::getpid()) + ".cfg");
        std::ofstream(file) << "hostname r1\n";
        const struct timeval times[2] = {{1500000000, 0}, {1500000000, 0}};
        ASSERT_EQ(::utimes(file.c_str(), times), 0);
    }
    void TearDown() override {
        fs::remove(file);
        PoolBalanceTest::TearDown();
    }
};

TEST_F(DeviceFileDate, FromTheHostOrFromTheRead) {
    const rtrcfg::DeviceConfig config =
        rtrcfg::parse_any("hostname r1\ninterface Ethernet0\n ip address 10.0.0.1 255.255.255.0\n");
    const std::string missing = file.string() + ".gone";
    struct Case {
        const char *what;
        std::string path;
        bool asked_before;
        rtrrec::FileDate read;
        int32_t expected;
    };
    const Case cases[] = {
        {"asked here: the file's date", file.string(), false, {}, 1500000000},
        {"asked here, no such file: unset", missing, false, {}, -1},
        {"asked when read: that date", file.string(), true, {true, 1400000000}, 1400000000},
        {"asked when read, the host had none: unset", file.string(), true, {false, 0}, -1},
    };
    for (const Case &c : cases) {
        RtrT_Device *device = rtrrec::build_device(config, c.path.c_str(), c.asked_before ? &c.read : nullptr);
        ASSERT_NE(device, nullptr) << c.what;
        RtrT_Router_Desc *desc = Rtr_Device_Router_Get(device);
        ASSERT_NE(desc, nullptr) << c.what;
        EXPECT_EQ(desc->file_date, c.expected) << c.what;
        EXPECT_STREQ(Rtr_Device_Source_File_Get(device), c.path.c_str()) << c.what;
        rtrrec::release_device(device);
    }
}

} // namespace
