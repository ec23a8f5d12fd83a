/* Reading the IOS QoS statements into typed statements: a table of statement handlers per
 * configuration block. A top-level statement opens a block (or closes the open one); the lines
 * nested under it go to that block's handlers. Blocks not typed here pass their statements on
 * raw for the builder. */
#include <algorithm>
#include <span>
#include <string_view>

#include "common/config_ir.h"
#include "common/config_text.h"
#include "qos_ir.h"

namespace rtrcfg {

namespace {

using Words = std::vector<std::string_view>;
using text::iequals;

bool kw(const Words &w, std::size_t i, std::string_view word) { return i < w.size() && iequals(w[i], word); }
std::string_view at(const Words &w, std::size_t i) { return i < w.size() ? w[i] : std::string_view{}; }

bool number(std::string_view s, int64_t min, int64_t max, int32_t &out) {
    int64_t v = 0;
    if (!text::parse_int(s, min, max, v)) return false;
    out = static_cast<int32_t>(v);
    return true;
}

enum class Block { none, class_map, policy_map, table_map };

class QosReader;
using Handler = void (QosReader::*)(const Words &);

struct Entry {
    std::string_view keyword;
    Handler handler;
};

class QosReader {
public:
    explicit QosReader(const DeviceConfig &config) : config_(config) {}

    std::vector<QosStatement> run() {
        Words w;
        for (std::size_t i = 0; i < config_.qos_statements.size(); ++i) {
            const QosLine &l = config_.qos_statements[i];
            text::split_words(l.text, w);
            if (w.empty()) continue;
            index_ = i;
            line_ = l.line;
            text_ = l.text;
            if (!l.scope.empty()) raw();
            else if (l.depth == 0) top_level(w);
            else if (block_ == Block::table_map && l.depth == 1) dispatch(table_map_table(), w);
            else if (block_ == Block::class_map && l.depth == 1) dispatch(class_map_table(), w);
            else if (block_ == Block::policy_map) {
                /* A policy map's classes and what they configure go to the builder. */
                if (l.depth != 1 || !dispatch(policy_map_table(), w)) raw();
            } else if (block_ == Block::none) raw();
        }
        return std::move(out_);
    }

private:
    static std::span<const Entry> top_level_table();
    static std::span<const Entry> table_map_table();
    static std::span<const Entry> policy_map_table();
    static std::span<const Entry> class_map_table();

    QosStatement &emit(QosStatement::Kind kind) {
        QosStatement &s = out_.emplace_back();
        s.kind = kind;
        s.index = index_;
        s.line = line_;
        return s;
    }
    void raw() { emit(QosStatement::Kind::raw); }
    void issue(const Words &w, std::size_t words, const char *reason) {
        QosStatement &s = emit(QosStatement::Kind::issue);
        s.text = text::join(std::span<const std::string_view>(w.data(), std::min(words, w.size())), 0);
        s.reason = reason;
    }

    /* Runs the handler of the statement's first word; false when the table has none. */
    bool dispatch(std::span<const Entry> table, const Words &w) {
        for (const Entry &e : table)
            if (iequals(w[0], e.keyword)) {
                (this->*e.handler)(w);
                return true;
            }
        return false;
    }

    /* A top-level statement: a typed block's header, or one the builder reads (it closes the
     * block the reader had open). */
    void top_level(const Words &w) {
        for (const Entry &e : top_level_table())
            if (iequals(w[0], e.keyword)) {
                block_ = Block::none;
                return (this->*e.handler)(w);
            }
        block_ = Block::none;
        raw();
    }

    /* "class-map [type qos] [match-all|match-any] NAME"; other types are not QoS classes. */
    void class_map(const Words &w) {
        std::size_t i = 1;
        if (kw(w, i, "type")) {
            if (!kw(w, i + 1, "qos")) return void(emit(QosStatement::Kind::other_block));
            i += 2;
        }
        int32_t mode = 1;
        if (kw(w, i, "match-any") || kw(w, i, "match-all")) {
            mode = kw(w, i, "match-any") ? 0 : 1;
            ++i;
        }
        if (i >= w.size()) return issue(w, w.size(), "missing class name");
        QosStatement &s = emit(QosStatement::Kind::class_map);
        s.name = std::string(w[i]);
        s.from = mode;
        block_ = Block::class_map;
    }

    /* A class map's "match": its code points go through the module's alias table, so the
     * builder reads it. */
    void class_map_match(const Words &) { raw(); }

    void class_map_description(const Words &w) {
        if (w.size() > 1) emit(QosStatement::Kind::class_map_description).name = std::string(text::rest_from(text_, w, 1));
    }

    /* "policy-map [type qos] NAME" */
    void policy_map(const Words &w) {
        std::size_t i = 1;
        if (kw(w, i, "type")) {
            if (!kw(w, i + 1, "qos")) return void(emit(QosStatement::Kind::other_block));
            i += 2;
        }
        if (i >= w.size()) return issue(w, w.size(), "missing policy name");
        emit(QosStatement::Kind::policy_map).name = std::string(w[i]);
        block_ = Block::policy_map;
    }

    /* A bare "description" still closes the policy class before it: the builder reads it. */
    void policy_map_description(const Words &w) {
        if (w.size() > 1) emit(QosStatement::Kind::policy_map_description).name = std::string(text::rest_from(text_, w, 1));
        else raw();
    }

    /* "table-map NAME": a translation of code points that "set ... table NAME" applies. */
    void table_map(const Words &w) {
        if (w.size() < 2) return issue(w, 1, "missing name");
        emit(QosStatement::Kind::table_map).name = std::string(w[1]);
        block_ = Block::table_map;
    }

    /* "map from X to Y" */
    void table_map_mapping(const Words &w) {
        int32_t from = 0, to = 0;
        if (!kw(w, 1, "from") || !number(at(w, 2), 0, 99, from) || !kw(w, 3, "to") || !number(at(w, 4), 0, 99, to))
            return issue(w, 2, "expected from VALUE to VALUE");
        QosStatement &s = emit(QosStatement::Kind::table_map_mapping);
        s.from = from;
        s.to = to;
    }

    /* "default copy|ignore|N" */
    void table_map_default(const Words &w) {
        int32_t to = 0;
        if (kw(w, 1, "copy")) to = -2;
        else if (kw(w, 1, "ignore")) to = -1;
        else if (!number(at(w, 1), 0, 99, to)) return issue(w, 1, "expected copy, ignore or a value");
        emit(QosStatement::Kind::table_map_default).to = to;
    }

    const DeviceConfig &config_;
    std::vector<QosStatement> out_;
    std::size_t index_ = 0;
    int32_t line_ = 0;
    std::string_view text_;
    Block block_ = Block::none;
};

/* The handlers of each block, by the statement's first word. */
std::span<const Entry> QosReader::top_level_table() {
    static const Entry table[] = {
        {"class-map", &QosReader::class_map}, {"policy-map", &QosReader::policy_map}, {"table-map", &QosReader::table_map}};
    return table;
}
std::span<const Entry> QosReader::class_map_table() {
    static const Entry table[] = {{"match", &QosReader::class_map_match}, {"description", &QosReader::class_map_description}};
    return table;
}
std::span<const Entry> QosReader::policy_map_table() {
    static const Entry table[] = {{"description", &QosReader::policy_map_description}};
    return table;
}
std::span<const Entry> QosReader::table_map_table() {
    static const Entry table[] = {{"map", &QosReader::table_map_mapping}, {"default", &QosReader::table_map_default}};
    return table;
}

} // namespace

std::vector<QosStatement> read_ios_qos(const DeviceConfig &config) { return QosReader(config).run(); }

} // namespace rtrcfg
