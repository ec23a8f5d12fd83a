/* Reading large and degenerate configurations grows linearly with their size: each input at N and
 * larger N, with the complexity Google Benchmark fits to the times (expected O(N)). The same
 * inputs are checked for their results, without a clock, by ConfigFuzz.LargeAndDegenerateInputs. */
#include <benchmark/benchmark.h>

#include <string>

#include "common/ir/config_ir.h"

namespace {

std::string many_interfaces(int n) {
    std::string t = "hostname big\n";
    for (int i = 0; i < n; ++i)
        t += "interface GigabitEthernet0/" + std::to_string(i) + "\n ip address 10.0.0.1 255.255.255.0\n!\n";
    return t;
}

std::string many_set_lines(int n) {
    std::string t = "set system host-name s\n";
    for (int i = 0; i < n; ++i) t += "set interfaces ge-0/0/" + std::to_string(i) + " unit 0 family inet address 10.0.0.1/24\n";
    return t;
}

std::string many_malformed(int n) {
    std::string t = "hostname m\ninterface Ethernet0\n";
    for (int i = 0; i < n; ++i)
        t += " ip address 10.0.0." + std::to_string(300 + i) + " 255.255.255.0\n mtu " + std::to_string(i % 60) + "\n";
    return t;
}

std::string deep_nesting(int n) { return "system { host-name d; }\n" + std::string(n, '{') + std::string(n, '}'); }

std::string unterminated_banners(int n) {
    std::string t = "hostname b\n";
    for (int i = 0; i < n; ++i) t += "banner motd ^C\n";
    return t;
}

std::string one_huge_line(int n) { return "hostname x\ninterface " + std::string(static_cast<size_t>(n) * 200, 'a') + "\n"; }

template <std::string (*Make)(int)>
void BM_Parse(benchmark::State &state) {
    const std::string text = Make(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(rtrcfg::parse_any(text));
    state.SetComplexityN(state.range(0));
}

#define PARSE_BENCH(make) BENCHMARK_TEMPLATE(BM_Parse, make)->RangeMultiplier(2)->Range(5000, 40000)->Complexity()
PARSE_BENCH(many_interfaces);
PARSE_BENCH(many_set_lines);
PARSE_BENCH(many_malformed);
PARSE_BENCH(deep_nesting);
PARSE_BENCH(unterminated_banners);
PARSE_BENCH(one_huge_line);

} // namespace
