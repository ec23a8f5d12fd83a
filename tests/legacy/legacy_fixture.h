/* A fixture for the legacy-protocol tests: router descriptions written into nodes of the shipped
 * "router" model through the node handle cache and the legacy dispatcher, readers of the written
 * cells; the attribute fixture checks that every record pool is back at its start after teardown. */
#pragma once

#include "attrs/attrs_fixture.h"
#include "core/rtr_description_protocols.h"
#include "legacy/legacy_writers.h"
#include "legacy/rtr_ipx.h"
#include "legacy/rtr_legacy_bridging.h"
#include "run/rtr_description_lists.h"

namespace legacy_test {

class LegacyTest : public attrs_test::AttrsTest {
protected:
    /* A description on a new node of the shipped router model (or of `model`). */
    RtrT_Router_Desc *router(const char *name = "R1", const char *model = "router") {
        EtsT_Obj_Handle n;
        Ets_Topo_Node_Create(&n, top_, name, model);
        EXPECT_EQ(Ets_Obj_Invalid(n), 0);
        node_ = n;
        return desc(n);
    }
    /* Runs the legacy step for the description as the router attribute writer does. */
    void write(RtrT_Router_Desc *d) {
        RtrT_Attrs_IP_H cache;
        ASSERT_EQ(rtr_attrs_IP_H_init(d, &cache, 1), 1);
        rtr_attrs_config_legacy_protocols(d, &cache);
        rtr_attrs_IP_H_destroy(&cache);
    }
    std::string cell(const std::string &path) const { return text(node_, path); }
    int32_t rows(const std::string &path) const { return count(node_, path); }
    static char *dup(const char *s) { return prg_string_copy(s); }

    EtsT_Obj_Handle node_{};
};

} // namespace legacy_test
