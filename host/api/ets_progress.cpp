/* Progress bars: records kept for tests, a one-line drawing on a terminal, and the scripted
 * cancel button. */
#include "ets_progress.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

struct EtsT_Progress_Bar {
    EtsT_Progress_Record rec{};
    int32_t cancel_after = -1; // advances after which the scripted user cancels; -1 never
    int32_t drawn_permille = -1;
    size_t drawn_length = 0; // length of the line last drawn
    bool drawn = false;
};

namespace {

constexpr int32_t kBarWidth = 30;
constexpr int32_t kMinBarWidth = 10;
constexpr size_t kMinTitle = 12;

struct Registry {
    std::vector<std::unique_ptr<EtsT_Progress_Bar>> bars;
    std::unordered_set<const EtsT_Progress_Bar *> live; // handles that may be used
    EtsT_Progress_Bar *current = nullptr;
    bool script_set = false;
    std::string script_title;
    int32_t script_updates = -1;
    FILE *out = nullptr;
    int32_t width = 0; // fixed line width for tests; 0 = the terminal's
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

// The width of the line the bar may use: the fixed width a test set, else the terminal's
// columns (or $COLUMNS when the terminal does not say); 0 when the stream is no terminal, and
// the line is then drawn whole.
int32_t draw_width(FILE *out) {
    Registry &r = registry();
    if (r.width > 0) return r.width;
    if (!out || isatty(fileno(out)) != 1) return 0;
    struct winsize ws {};
    if (ioctl(fileno(out), TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0) return ws.ws_col;
    if (const char *env = std::getenv("COLUMNS")) {
        const long columns = std::strtol(env, nullptr, 10);
        if (columns > 0 && columns < 100000) return static_cast<int32_t>(columns);
    }
    return 0;
}

// Cuts a text to at most `room` bytes by taking out its middle ("head...tail"), where a long
// path keeps its start and its file name; the cut never splits a UTF-8 character.
std::string cut_middle(const std::string &text, size_t room) {
    if (text.size() <= room) return text;
    if (room <= 3) return std::string(room, '.');
    size_t head = (room - 3) / 3;
    size_t tail_start = text.size() - (room - 3 - head);
    auto continuation = [&](size_t i) { return i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; };
    while (head > 0 && continuation(head)) --head;
    while (continuation(tail_start)) ++tail_start;
    return text.substr(0, head) + "..." + text.substr(tail_start);
}

// The bar's line fitted to `width` columns (0: no limit). The last column stays free, since
// writing there makes many terminals wrap, and a wrapped line can no longer be redrawn in place.
// What gives way first is the bar's cells, then the title (cut in its middle); the percentage
// and the counts always stay.
std::string bar_line(const EtsT_Progress_Record &r, int32_t permille, int32_t width) {
    char counts[96];
    std::snprintf(counts, sizeof counts, "] %3d%% %d/%d%s", permille / 10, r.position, r.maximum,
                  r.cancelled ? " cancelled" : "");
    const std::string title = r.title;
    const size_t room = width > 0 ? static_cast<size_t>(width - 1) : SIZE_MAX;
    auto with_cells = [&](int32_t cells_count, const std::string &head) {
        const int32_t fill = permille * cells_count / 1000;
        std::string line = head + (head.empty() ? "[" : " [");
        for (int32_t i = 0; i < cells_count; ++i) line += i < fill ? '#' : '-';
        return line + counts;
    };
    std::string line = with_cells(kBarWidth, title);
    if (line.size() <= room) return line;
    // Too long: the bar gives up cells (down to kMinBarWidth) before the title is cut, then the
    // title is cut in its middle to what is left.
    const size_t bare = std::strlen(counts) + 2; // " [" and "]..." without cells
    if (room >= bare + kMinBarWidth + kMinTitle) {
        const size_t spare = room - bare;
        const size_t cells_count =
            std::clamp(spare > title.size() ? spare - title.size() : size_t{0}, size_t{kMinBarWidth}, size_t{kBarWidth});
        return with_cells(static_cast<int32_t>(cells_count), cut_middle(title, spare - cells_count));
    }
    if (room >= bare + kMinBarWidth) return with_cells(kMinBarWidth, std::string());
    char plain[96];
    std::snprintf(plain, sizeof plain, "%3d%% %d/%d", permille / 10, r.position, r.maximum);
    std::string text = plain;
    return text.size() <= room ? text : text.substr(0, room);
}

void draw(EtsT_Progress_Bar *bar, bool force) {
    FILE *out = draw_stream();
    if (!out) return;
    const EtsT_Progress_Record &r = bar->rec;
    int32_t permille = r.maximum > 0 ? static_cast<int32_t>(int64_t{r.position} * 1000 / r.maximum) : 1000;
    if (!force && permille == bar->drawn_permille) return;
    bar->drawn_permille = permille;
    bar->drawn = true;
    std::string line;
    try {
        line = bar_line(r, permille, draw_width(out));
    } catch (...) {
        return;
    }
    // A shorter line than the last one blanks the rest of it, so nothing old is left behind.
    const size_t drawn = line.size();
    if (line.size() < bar->drawn_length) line.append(bar->drawn_length - line.size(), ' ');
    bar->drawn_length = drawn;
    std::fprintf(out, "\r%s", line.c_str());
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

int32_t Ets_Progress_Bar_Handle_Cancelled(const EtsT_Progress_Bar *bar) noexcept { return alive(bar) ? bar->rec.cancelled : 0; }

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

int32_t Ets_Progress_Bar_Advance(int32_t steps) noexcept { return Ets_Progress_Bar_Handle_Advance(registry().current, steps); }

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

void Ets_Progress_Width_Set(int32_t columns) noexcept { registry().width = columns > 0 ? columns : 0; }

} // extern "C"
