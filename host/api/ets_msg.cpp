/* The logged message window: a list of entries that tests read and the app prints, and the
 * scripted answers of confirmations. */
#include "ets_msg.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

#include "ets_dbox.h"

namespace {

// The texts of the kept entries, carved from chunks: an import logs a message or more per
// device, so each text costs its bytes instead of a string of its own (with its allocation) per
// line. Texts stay where they are until the window is cleared. A text equal to one kept lately
// is not copied again: a file's reports all start with the same line naming the file, so a
// small table of the texts kept last, by hash, keeps them once (more than half of an import's
// message text).
class TextChunks {
public:
    const char *copy(const char *text) {
        if (!text || !*text) return "";
        const size_t n = std::strlen(text) + 1;
        const char *&recent = recent_[std::hash<std::string_view>()(std::string_view(text, n - 1)) % kRecent];
        if (recent && std::strcmp(recent, text) == 0) return recent;
        if (n > left_) {
            const size_t size = std::max(kChunk, n);
            chunks_.push_back(std::make_unique<char[]>(size));
            next_ = chunks_.back().get();
            left_ = size;
        }
        char *p = next_;
        std::memcpy(p, text, n);
        next_ += n;
        left_ -= n;
        recent = p;
        return p;
    }
    void clear() {
        chunks_.clear();
        next_ = nullptr;
        left_ = 0;
        std::fill(std::begin(recent_), std::end(recent_), nullptr);
    }

private:
    static constexpr size_t kChunk = 64 * 1024;
    static constexpr size_t kRecent = 1024;
    std::vector<std::unique_ptr<char[]>> chunks_;
    char *next_ = nullptr;
    size_t left_ = 0;
    const char *recent_[kRecent] = {}; // by the text's hash: the last text kept of that hash
};

// Entries live in a deque so that views handed out stay valid while later entries are added;
// their texts are in the window's chunks.
struct Window {
    std::deque<EtsT_Msg_Entry> entries;
    TextChunks texts;
    std::deque<int32_t> answers;
    int32_t default_answer = 1;
    bool echo = false;
};

Window &window() {
    static auto *w = new Window; // never destroyed: messages may be posted during exit
    return *w;
}

const char *kind_text(int32_t kind) {
    switch (kind) {
    case ETSC_MSG_KIND_INFO:
        return "Info";
    case ETSC_MSG_KIND_WARNING:
        return "Warning";
    case ETSC_MSG_KIND_ERROR:
        return "Error";
    case ETSC_MSG_KIND_CONFIRM:
        return "Confirm";
    default:
        return "Message";
    }
}

// With PELLARIN_TIMINGS set, each echoed message starts with the seconds since the host library
// was loaded, so that the time between an import's phase messages can be read off (benchmarks).
const auto g_loaded = std::chrono::steady_clock::now();

void print_time(FILE *out) {
    static const bool timings = std::getenv("PELLARIN_TIMINGS") != nullptr;
    if (!timings) return;
    std::fprintf(out, "%9.3f ", std::chrono::duration<double>(std::chrono::steady_clock::now() - g_loaded).count());
}

void print_entry(FILE *out, const EtsT_Msg_Entry &e) {
    int32_t last = e.line_count;
    while (last > 0 && e.lines[last - 1][0] == '\0') --last;
    print_time(out);
    std::fprintf(out, "[%s]", kind_text(e.kind));
    if (e.title[0]) std::fprintf(out, " %s:", e.title);
    if (last == 0) std::fputc('\n', out);
    for (int32_t i = 0; i < last; ++i) std::fprintf(out, i == 0 ? " %s\n" : "    %s\n", e.lines[i]);
}

const EtsT_Msg_Entry *post(int32_t kind, int32_t level, EtsT_Dbox *dbox, const char *title, const char *l1, const char *l2,
                           const char *l3, int32_t answer) noexcept {
    try {
        Window &w = window();
        const char *given[3] = {l1, l2, l3};
        int32_t count = 0;
        for (int32_t i = 0; i < 3; ++i)
            if (given[i]) count = i + 1;
        EtsT_Msg_Entry view{};
        view.kind = kind;
        view.level = level;
        view.line_count = count;
        view.answer = answer;
        view.title = w.texts.copy(title);
        const char *dname = dbox ? Ets_Dbox_Name_Get(dbox) : nullptr;
        view.dbox_name = w.texts.copy(dname);
        for (int32_t i = 0; i < 3; ++i) view.lines[i] = i < count ? w.texts.copy(given[i]) : nullptr;
        EtsT_Msg_Entry &e = w.entries.emplace_back(view);
        if (w.echo) print_entry(stderr, e);
        return &e;
    } catch (...) {
        return nullptr; // out of memory: the message is lost, the caller goes on
    }
}

} // namespace

extern "C" {

void Ets_Msg_Info_Logged(int32_t level, const char *line1, const char *line2, const char *line3) noexcept {
    post(ETSC_MSG_KIND_INFO, level, nullptr, nullptr, line1, line2, line3, 0);
}

void Ets_Msg_Warning(EtsT_Dbox *dbox, const char *line1, const char *line2, const char *line3) noexcept {
    post(ETSC_MSG_KIND_WARNING, 0, dbox, nullptr, line1, line2, line3, 0);
}

void Ets_Msg_Error(EtsT_Dbox *dbox, const char *line1, const char *line2, const char *line3) noexcept {
    post(ETSC_MSG_KIND_ERROR, 0, dbox, nullptr, line1, line2, line3, 0);
}

int32_t Ets_Msg_Confirm(EtsT_Dbox *dbox, const char *title, const char *line1, const char *line2, const char *line3) noexcept {
    Window &w = window();
    int32_t answer = w.default_answer;
    if (!w.answers.empty()) {
        answer = w.answers.front();
        w.answers.pop_front();
    }
    post(ETSC_MSG_KIND_CONFIRM, 0, dbox, title, line1, line2, line3, answer);
    return answer;
}

void Ets_Msg_Confirm_Answer_Push(int32_t answer) noexcept {
    try {
        window().answers.push_back(answer);
    } catch (...) {}
}

void Ets_Msg_Confirm_Default_Set(int32_t answer) noexcept { window().default_answer = answer; }

int32_t Ets_Msg_Confirm_Answers_Pending(void) noexcept { return static_cast<int32_t>(window().answers.size()); }

int32_t Ets_Msg_Entries_Count(void) noexcept { return static_cast<int32_t>(window().entries.size()); }

const EtsT_Msg_Entry *Ets_Msg_Entries_Get(int32_t i) noexcept {
    auto &v = window().entries;
    return i < 0 || i >= static_cast<int32_t>(v.size()) ? nullptr : &v[static_cast<size_t>(i)];
}

int32_t Ets_Msg_Entries_Count_Containing(const char *text) noexcept {
    if (!text) return 0;
    int32_t n = 0;
    for (const EtsT_Msg_Entry &e : window().entries) {
        bool hit = std::strstr(e.title, text) != nullptr;
        for (int32_t i = 0; i < e.line_count && !hit; ++i) hit = std::strstr(e.lines[i], text) != nullptr;
        n += hit;
    }
    return n;
}

void Ets_Msg_Entries_Clear(void) noexcept {
    Window &w = window();
    w.entries.clear();
    w.texts.clear();
    w.answers.clear();
    w.default_answer = 1;
}

int32_t Ets_Msg_Window_Print(FILE *out) noexcept {
    if (!out) return 0;
    int32_t n = 0;
    for (const EtsT_Msg_Entry &e : window().entries) {
        print_entry(out, e);
        ++n;
    }
    return n;
}

void Ets_Msg_Echo_Set(int32_t echo) noexcept { window().echo = echo != 0; }

} // extern "C"
