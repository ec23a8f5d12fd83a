// Progress bars: records kept for tests, a one-line drawing on a terminal, and the scripted
// cancel button.
#include "ets_progress.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

struct EtsT_Progress_Bar {
    EtsT_Progress_Record rec{};
    int32_t cancel_after = -1; // advances after which the scripted user cancels; -1 never
    int32_t drawn_permille = -1;
    bool drawn = false;
};

namespace {

constexpr int32_t kBarWidth = 30;

struct Registry {
    std::vector<std::unique_ptr<EtsT_Progress_Bar>> bars;
    std::unordered_set<const EtsT_Progress_Bar *> live; // handles that may be used
    EtsT_Progress_Bar *current = nullptr;
    bool script_set = false;
    std::string script_title;
    int32_t script_updates = -1;
    FILE *out = nullptr;
};

Registry &registry() {
    static auto *r = new Registry;
    return *r;
}

// The stream to draw on, or NULL when bars are silent.
FILE *draw_stream() {
    Registry &r = registry();
    if (r.out) return r.out;
    static const bool tty = isatty(STDERR_FILENO) == 1;
    return tty ? stderr : nullptr;
}

void draw(EtsT_Progress_Bar *bar, bool force) {
    FILE *out = draw_stream();
    if (!out) return;
    const EtsT_Progress_Record &r = bar->rec;
    int32_t permille = r.maximum > 0 ? static_cast<int32_t>(int64_t{r.position} * 1000 / r.maximum) : 1000;
    if (!force && permille == bar->drawn_permille) return;
    bar->drawn_permille = permille;
    bar->drawn = true;
    int32_t fill = permille * kBarWidth / 1000;
    char cells[kBarWidth + 1];
    for (int32_t i = 0; i < kBarWidth; ++i) cells[i] = i < fill ? '#' : '-';
    cells[kBarWidth] = '\0';
    std::fprintf(out, "\r%s [%s] %3d%% %d/%d%s", r.title, cells, permille / 10, r.position, r.maximum,
                 r.cancelled ? " cancelled" : "");
    std::fflush(out);
}

bool alive(const EtsT_Progress_Bar *bar) { return bar && registry().live.count(bar) != 0; }

int32_t after_step(EtsT_Progress_Bar *bar) {
    EtsT_Progress_Record &r = bar->rec;
    ++r.advances;
    if (bar->cancel_after >= 0 && r.advances > bar->cancel_after) r.cancelled = 1;
    draw(bar, false);
    return r.cancelled;
}

} // namespace

extern "C" {

EtsT_Progress_Bar *Ets_Progress_Bar_Handle_Start(const char *title, int32_t maximum, int32_t) noexcept {
    try {
        Registry &reg = registry();
        auto bar = std::make_unique<EtsT_Progress_Bar>();
        prg_string_copy_to_buffer(bar->rec.title, sizeof bar->rec.title, title ? title : "");
        bar->rec.maximum = std::max(maximum, 0);
        if (reg.script_set && (reg.script_title.empty() || std::strstr(bar->rec.title, reg.script_title.c_str()))) {
            bar->cancel_after = reg.script_updates;
            reg.script_set = false;
        }
        EtsT_Progress_Bar *p = bar.get();
        reg.live.insert(p);
        reg.bars.push_back(std::move(bar));
        draw(p, true);
        return p;
    } catch (...) {
        return nullptr;
    }
}

void Ets_Progress_Bar_Handle_Title_Set(EtsT_Progress_Bar *bar, const char *title) noexcept {
    if (!alive(bar)) return;
    prg_string_copy_to_buffer(bar->rec.title, sizeof bar->rec.title, title ? title : "");
    if (!bar->rec.ended) draw(bar, true);
}

int32_t Ets_Progress_Bar_Handle_Advance(EtsT_Progress_Bar *bar, int32_t steps) noexcept {
    if (!alive(bar) || bar->rec.ended) return 0;
    EtsT_Progress_Record &r = bar->rec;
    int64_t pos = int64_t{r.position} + std::max(steps, 0);
    r.position = static_cast<int32_t>(std::min<int64_t>(pos, r.maximum));
    return after_step(bar);
}

int32_t Ets_Progress_Bar_Handle_Update(EtsT_Progress_Bar *bar, int32_t done) noexcept {
    if (!alive(bar) || bar->rec.ended) return 0;
    bar->rec.position = std::clamp(done, 0, bar->rec.maximum);
    return after_step(bar);
}

double Ets_Progress_Bar_Handle_Fraction_Get(const EtsT_Progress_Bar *bar) noexcept {
    if (!alive(bar)) return 0.0;
    if (bar->rec.maximum <= 0) return 1.0;
    return static_cast<double>(bar->rec.position) / bar->rec.maximum;
}

int32_t Ets_Progress_Bar_Handle_Cancelled(const EtsT_Progress_Bar *bar) noexcept {
    return alive(bar) ? bar->rec.cancelled : 0;
}

void Ets_Progress_Bar_Handle_End(EtsT_Progress_Bar *bar, int32_t position) noexcept {
    if (!alive(bar) || bar->rec.ended) return;
    if (position >= 0) bar->rec.position = std::min(position, bar->rec.maximum);
    bar->rec.ended = 1;
    if (bar->drawn) {
        draw(bar, true);
        if (FILE *out = draw_stream()) std::fputc('\n', out);
    }
    if (registry().current == bar) registry().current = nullptr;
}

const EtsT_Progress_Record *Ets_Progress_Bar_Handle_Record(const EtsT_Progress_Bar *bar) noexcept {
    return alive(bar) ? &bar->rec : nullptr;
}

void Ets_Progress_Bar_Start(const char *title, int32_t maximum) noexcept {
    Registry &r = registry();
    if (r.current) Ets_Progress_Bar_Handle_End(r.current, -1);
    r.current = Ets_Progress_Bar_Handle_Start(title, maximum, 1);
}

int32_t Ets_Progress_Bar_Advance(int32_t steps) noexcept {
    return Ets_Progress_Bar_Handle_Advance(registry().current, steps);
}

void Ets_Progress_Bar_End(void) noexcept { Ets_Progress_Bar_Handle_End(registry().current, -1); }

void Ets_Progress_Cancel_Script_Set(const char *title_part, int32_t updates) noexcept {
    Registry &r = registry();
    try {
        r.script_title = title_part ? title_part : "";
    } catch (...) {
        r.script_title.clear();
    }
    r.script_updates = updates;
    r.script_set = updates >= 0;
}

void Ets_Progress_Bar_Handle_Cancel(EtsT_Progress_Bar *bar) noexcept {
    if (alive(bar) && !bar->rec.ended) bar->rec.cancelled = 1;
}

int32_t Ets_Progress_Records_Count(void) noexcept { return static_cast<int32_t>(registry().bars.size()); }

const EtsT_Progress_Record *Ets_Progress_Records_Get(int32_t i) noexcept {
    auto &v = registry().bars;
    return i < 0 || i >= static_cast<int32_t>(v.size()) ? nullptr : &v[static_cast<size_t>(i)]->rec;
}

void Ets_Progress_Records_Clear(void) noexcept {
    Registry &r = registry();
    r.live.clear();
    r.bars.clear();
    r.current = nullptr;
    r.script_set = false;
    r.script_title.clear();
}

void Ets_Progress_Output_Set(FILE *out) noexcept { registry().out = out; }

} // extern "C"
