// Device records and their extended attributes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rtr_description.h"
#include "core/rtr_device.h"
#include "core/rtr_extended_attr.h"
#include "core_pools.h"
#include "import/rtr_options.h"

// Takes device records from creation to release, mostly through the pairs of setters and getters
// that callers use. The device holds its own lists (secondary configuration texts, extended
// attributes, companion files), while hostname and chassis live in a router description attached
// to it and are reached only when device_type says router. A description is released separately,
// before its device. Where a test ends with the pool check, an allocation still live at that point
// fails it, so replaced texts and dropped entries have to be freed along the way.
TEST(RtrDevice, VendorHostnameChassisAndMachineType) {
    EXPECT_STREQ(Rtr_Device_Vendor_Name_Get(nullptr), "Cisco Systems");
    RtrT_Device *d = Rtr_Device_Create();
    EXPECT_STREQ(Rtr_Device_Vendor_Name_Get(d), "Unknown");
    d->vendor = DCIC_VENDOR_JUNIPER;
    EXPECT_STREQ(Rtr_Device_Vendor_Name_Get(d), "Juniper Networks");
    RtrT_Router_Desc *desc = Rtr_Description_Create();
    Rtr_Device_Router_Set(d, desc);
    // The type has to be set before the hostname: the setter writes through to the attached
    // description only for a router type. The dot is also replaced on the way in, so "a.b" is
    // stored as "a_b".
    d->device_type = RTRC_DEVICE_ROUTER;
    Rtr_Device_Hostname_Set(d, "a.b");
    EXPECT_STREQ(Rtr_Device_Hostname_Get(d), "a_b");
    // With type 8 the description is still attached but no longer reached. Setting "c.d" leaves
    // the stored "a_b" alone, and the chassis getter answers null.
    d->device_type = 8;
    Rtr_Device_Hostname_Set(d, "c.d");
    EXPECT_STREQ(desc->hostname, "a_b");
    EXPECT_EQ(Rtr_Device_Chassis_Get(d), nullptr);
    d->device_type = RTRC_DEVICE_ROUTER;
    Rtr_Device_Chassis_Set(d, "7200");
    EXPECT_STREQ(Rtr_Device_Chassis_Get(d), "7200");
    // The chassis text "7200" was stored a moment ago, so the null shows that the type is checked
    // on reading too, not just on writing.
    d->device_type = 12;
    EXPECT_EQ(Rtr_Device_Chassis_Get(d), nullptr);

    d->device_type = RTRC_DEVICE_ROUTER;
    desc->voip_configured = 1;
    // The option is global and outlives the test, so its value is kept here and put back after the
    // three machine type reads.
    VosT_Boolean saved = Rtr_Gui_Option_For_Voip_Conf_Info_Import_Get();
    Rtr_Gui_Option_For_Voip_Conf_Info_Import_Set(1);
    // These three reads depend on their order. The option is on for the first and the last, yet
    // the first gives "multi-service switch" and the last "router", because voip_configured does
    // not survive the sequence.
    EXPECT_STREQ(Rtr_Device_Machine_Type_Get(d), "multi-service switch");
    Rtr_Gui_Option_For_Voip_Conf_Info_Import_Set(0);
    EXPECT_STREQ(Rtr_Device_Machine_Type_Get(d), "router");
    Rtr_Gui_Option_For_Voip_Conf_Info_Import_Set(1);
    EXPECT_STREQ(Rtr_Device_Machine_Type_Get(d), "router"); // the flag was cleared
    Rtr_Gui_Option_For_Voip_Conf_Info_Import_Set(saved);
    d->device_type = RTRC_DEVICE_ROUTER_SWITCH;
    EXPECT_STREQ(Rtr_Device_Machine_Type_Get(d), "router switch");
    // The device type stays the same here; dual_msfc alone turns "router switch" into
    // "multi-module switch".
    desc->dual_msfc = 1;
    EXPECT_STREQ(Rtr_Device_Machine_Type_Get(d), "multi-module switch");
    // The score is compared as text, so the single decimal is part of the expected result.
    EXPECT_STREQ(Rtr_Device_Score_Get(d), "20001.0");
    // A name set explicitly takes precedence over the one derived from the vendor code, which gave
    // "Juniper Networks" above. The second call replaces the first text, whose copy must be freed
    // for the pool check to pass.
    Rtr_Device_Vendor_Name_Set(d, "Acme");
    Rtr_Device_Vendor_Name_Set(d, "Acme 2");
    EXPECT_STREQ(Rtr_Device_Vendor_Name_Get(d), "Acme 2");
    Rtr_Description_Destroy(desc);
    Rtr_Device_Destroy(d, 1);
    EXPECT_POOLS_EMPTY();
}

TEST(RtrDevice, SecondaryConfigInfoNewestWins) {
    RtrT_Device *d = Rtr_Device_Create();
    Rtr_Device_Secondary_Config_Info_Add(d, 5, "A");
    Rtr_Device_Secondary_Config_Info_Add(d, 5, "B");
    Rtr_Device_Secondary_Config_Info_Add(d, 9, "X");
    // The text returned belongs to the caller, who frees it with prg_mem_free. Of the two entries
    // added under 5, the later one is returned.
    char *text = Rtr_Device_Secondary_Config_Info_Access(d, 5);
    EXPECT_STREQ(text, "B");
    prg_mem_free(text);
    EXPECT_EQ(Rtr_Device_Secondary_Config_Info_Access(d, 1), nullptr);
    EXPECT_EQ(Rtr_Device_Secondary_Config_Info_Access(d, 9), nullptr);
    // Three adds leave two entries, and the lookup under 9 has just found nothing.
    EXPECT_EQ(prg_list_size(d->secondary_config_info_list), 2);
    Rtr_Device_Destroy(d, 1);
}

TEST(RtrDevice, ExtendedAttributes) {
    RtrT_Device *d = Rtr_Device_Create();
    EXPECT_EQ(Rtr_Device_Num_Of_Extended_Attr_Get(d), 0);
    EXPECT_EQ(Rtr_Device_Extended_Attr_By_Index_Access(d, 0), nullptr);
    // Names are compared with case. "Site" and "site" are two attributes, while the second "Site"
    // overwrites the value "A" with "C" and keeps index 0. A null value or a null device adds
    // nothing, so the five calls leave two attributes.
    Rtr_Device_Extended_Attr_Add(d, "Site", "A");
    Rtr_Device_Extended_Attr_Add(d, "site", "b");
    Rtr_Device_Extended_Attr_Add(d, "Site", "C");
    Rtr_Device_Extended_Attr_Add(d, "Null", nullptr);
    Rtr_Device_Extended_Attr_Add(nullptr, "x", "y");
    ASSERT_EQ(Rtr_Device_Num_Of_Extended_Attr_Get(d), 2);
    EXPECT_STREQ(Rtr_Extended_Attr_Name_Get(Rtr_Device_Extended_Attr_By_Index_Access(d, 0)), "Site");
    EXPECT_STREQ(Rtr_Extended_Attr_Value_Get(Rtr_Device_Extended_Attr_By_Index_Access(d, 0)), "C");
    EXPECT_STREQ(Rtr_Extended_Attr_Value_Get(Rtr_Device_Extended_Attr_By_Name_Access(d, "site")), "b");
    // Three new names, "0" to "2", bring the count from 2 to 5. The name is a temporary string
    // that is gone after the call, so the attribute needs its own copy.
    for (int i = 0; i < 3; ++i) Rtr_Device_Extended_Attr_Add(d, std::to_string(i).c_str(), "v");
    EXPECT_EQ(Rtr_Device_Num_Of_Extended_Attr_Get(d), 5);
    Rtr_Device_Destroy(d, 0);
    EXPECT_POOLS_EMPTY();
}

// The files read with a device's configuration: each once, never the device's own configuration
// files, with the kind given; moved to the device that takes over (a switch taking its routing
// module), where a file it has already or its own configuration is dropped.
TEST(RtrDevice, CompanionFilesOncePerDeviceAndMovedOnCombining) {
    // Turns the companion list into plain strings in list order, so one comparison checks content,
    // order and kind together.
    auto names = [](const RtrT_Device *d) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < prg_list_size(Rtr_Device_Companion_File_List_Get(d)); ++i) {
            const auto *f =
                static_cast<const RtrT_Device_Companion_File *>(prg_list_access(Rtr_Device_Companion_File_List_Get(d), i));
            out.push_back(std::string(f->file_name) + (f->kind == RTRC_DEVICE_COMPANION_RULE_BASE ? " (rule base)" : ""));
            EXPECT_EQ(f->date, -1) << "a file that does not exist has no date";
        }
        return out;
    };
    RtrT_Device *sw = Rtr_Device_Create();
    RtrT_Device *module = Rtr_Device_Create();
    RtrT_Router_Desc *desc = Rtr_Description_Create();
    Rtr_Device_Router_Set(module, desc);
    module->device_type = RTRC_DEVICE_ROUTER;
    // The source file is set before the adds because the device's own file is recognised by
    // comparing against it.
    Rtr_Device_Source_File_Set(module, "/cfg/msfc.cfg");
    Rtr_Device_Companion_File_Add(module, "/cfg/msfc.cfg", RTRC_DEVICE_COMPANION_LISTING); // its own file
    Rtr_Device_Companion_File_Add(module, "/cfg/msfc.log", RTRC_DEVICE_COMPANION_LISTING);
    Rtr_Device_Companion_File_Add(module, "/cfg/msfc.log", RTRC_DEVICE_COMPANION_LISTING);
    Rtr_Device_Companion_File_Add(module, "/cfg/shared.log", RTRC_DEVICE_COMPANION_LISTING);
    Rtr_Device_Companion_File_Add(module, "/cfg/sw.cfg", RTRC_DEVICE_COMPANION_LISTING);
    Rtr_Device_Companion_File_Add(module, "", RTRC_DEVICE_COMPANION_LISTING);
    Rtr_Device_Companion_File_Add(module, nullptr, RTRC_DEVICE_COMPANION_LISTING);
    Rtr_Device_Companion_File_Add(nullptr, "/cfg/x.log", RTRC_DEVICE_COMPANION_LISTING);
    Rtr_Device_Companion_File_Add(sw, "/cfg/shared.log", RTRC_DEVICE_COMPANION_LISTING);
    Rtr_Device_Companion_File_Add(sw, "/cfg/rules.fws", RTRC_DEVICE_COMPANION_RULE_BASE);
    // Of the seven adds on the module, three remain: its own file, the repeated log, the empty
    // name and the null name are refused. The file sw.cfg is accepted for now, since it is not the
    // module's own.
    EXPECT_EQ(names(module), (std::vector<std::string>{"/cfg/msfc.log", "/cfg/shared.log", "/cfg/sw.cfg"}));
    // The switch's own file is its configuration once it is the combined device's.
    Rtr_Device_Router_Set(sw, Rtr_Description_Create());
    sw->device_type = RTRC_DEVICE_ROUTER;
    Rtr_Device_Source_File_Set(sw, "/cfg/sw.cfg");
    // The move goes through the module's three files: msfc.log is new and goes behind the switch's
    // entries, shared.log is there already, and sw.cfg is now the target's own configuration. The
    // module's list ends up empty, so the two dropped entries do not stay behind either.
    Rtr_Device_Companion_Files_Move(sw, module);
    EXPECT_EQ(names(sw), (std::vector<std::string>{"/cfg/shared.log", "/cfg/rules.fws (rule base)", "/cfg/msfc.log"}));
    EXPECT_TRUE(names(module).empty());
    // This description was created inside the setter call, so it is fetched back from the device,
    // which must still exist at this point.
    Rtr_Description_Destroy(Rtr_Device_Router_Get(sw));
    Rtr_Description_Destroy(desc);
    Rtr_Device_Destroy(sw, 1);
    Rtr_Device_Destroy(module, 1);
    EXPECT_POOLS_EMPTY();
}
