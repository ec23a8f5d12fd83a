/* Fetching a compound attribute and setting it back must cost the same for a table of 10 rows
 * and one of 10,000: copies share their rows and copy on write. */
#include <benchmark/benchmark.h>

#include <string>

#include "ets_topo.h"

namespace {

const char *kModel = R"({"attributes": {"Interface Information": {"type": "compound", "rows": 0,
  "columns": {"Name": "text", "MTU": {"type": "integer", "default": 1500}}}}})";

EtsT_Obj_Handle node_with_rows(int rows) {
    Ets_Node_Model_Register("bench_router", kModel, nullptr, 0);
    EtsT_Obj_Handle model, top, node;
    Ets_Model_New(&model, "bench");
    Ets_Topo_Top_Get(&top, model);
    Ets_Topo_Node_Create(&node, top, "R1", "bench_router");
    Ets_Obj_Attr_Set(node, "Interface Information.count", rows);
    for (int i = 0; i < rows; ++i)
        Ets_Obj_Attr_Set(node, ("Interface Information [" + std::to_string(i) + "].Name").c_str(),
                         ("Gi0/" + std::to_string(i)).c_str());
    return node;
}

// Fetch, set back, release.
void BM_FetchAndSetBack(benchmark::State &state) {
    EtsT_Obj_Handle node = node_with_rows(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        EtsT_Obj_Handle table;
        Ets_Obj_Attr_Get(node, "Interface Information", &table);
        Ets_Obj_Attr_Set(node, "Interface Information", table);
        Ets_Obj_Destroy(table);
    }
}
BENCHMARK(BM_FetchAndSetBack)->Arg(10)->Arg(10000);

// Fetch, write one cell of the last row, set back, release: the write copies the row list once.
void BM_FetchWriteOneRowSetBack(benchmark::State &state) {
    EtsT_Obj_Handle node = node_with_rows(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        EtsT_Obj_Handle table, row;
        Ets_Obj_Attr_Get(node, "Interface Information", &table);
        Ets_Topo_Child_Get(&row, table, 0, static_cast<int32_t>(state.range(0)) - 1);
        Ets_Obj_Attr_Set(row, "MTU", 9000);
        Ets_Obj_Attr_Set(node, "Interface Information", table);
        Ets_Obj_Destroy(table);
    }
}
BENCHMARK(BM_FetchWriteOneRowSetBack)->Arg(10)->Arg(10000);

} // namespace
