/* The entry-point bodies both stand-in plugins share: keeping the run's directory table,
 * pre-parsing the plugin's files into pre-parse states keyed by host name, and parsing one file
 * into a device record. Files are read whole (up to rtrcfg::kMaxConfigBytes) and parsed by the
 * table-driven parsers of plugins/common; anything that is no configuration is passed over and
 * counted as skipped in the run's summary. */
#include "common/entry/plugin_entry.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "common/entry/parse_ahead.h"
#include "common/ir/config_ir.h"
#include "common/records/cdp_build.h"
#include "common/records/intf_layer2.h"
#include "common/records/pix_build.h"
#include "common/records/show_listing.h"
#include "common/text/config_text.h"
#include "common/text/shared_api.h"
#include "configlet/rgc_cgt_table.h"
#include "core/rtr_description.h"
#include "core/rtr_device.h"
#include "ets_msg.h"
#include "import/rtr_address_registry.h"
#include "import/rtr_dir_table.h"
#include "import/rtr_dmsfc_redundancy.h"
#include "import/rtr_import_reimport.h"
#include "import/rtr_msfc.h"
#include "import/rtr_options.h"
#include "import/rtr_plugin.h"
#include "import/rtr_preparse.h"
#include "import/rtr_state_filters.h"
#include "import/rtr_summary.h"
#include "mgmt/rtr_edm_common.h"
#include "network/rtr_cdp.h"

namespace rtrrec {

using rtrcfg::DeviceConfig;
using rtrcfg::Syntax;

namespace {

/* Skipped-file reasons of the run summary. */
constexpr int32_t kSkipUnreadable = 1; /* missing or not readable */
constexpr int32_t kSkipNotText = 2;    /* binary data */
constexpr int32_t kSkipNotConfig = 4;  /* text that is no configuration of the plugin's vendor */

/* The copy of the run's directory table a plugin keeps in its record's first spare member: the
 * run owns and frees its own table, and a reimport run does not hand one over. */
PrgT_List *&kept_dir_table(RtrT_Router_Plugin *plugin) { return reinterpret_cast<PrgT_List *&>(plugin->reserved1); }

void dir_table_release(RtrT_Router_Plugin *plugin) {
    prg_list_destroy(kept_dir_table(plugin), 1);
    kept_dir_table(plugin) = nullptr;
}

int32_t vendor_code(PluginVendor vendor) {
    return vendor == PluginVendor::cisco ? RTRC_DIR_VENDOR_CISCO : RTRC_DIR_VENDOR_JUNIPER;
}

int32_t parser_index(PluginVendor vendor) { return vendor == PluginVendor::cisco ? 0 : 1; }

bool own_language(PluginVendor vendor, Syntax syntax) {
    if (vendor == PluginVendor::cisco) return syntax == Syntax::ios || syntax == Syntax::catos || syntax == Syntax::checkpoint;
    /* Service-router files, of neither plugin's vendor, are read by the Juniper plugin. */
    return syntax == Syntax::junos_braces || syntax == Syntax::junos_set || syntax == Syntax::screenos || syntax == Syntax::sros;
}

/* A file to pre-parse and whether it may be in the other vendor's language. A file handed to
 * the plugin by name (a reimport, a configlet run) has the rule bases its Check Point database
 * was read with (the database reads no others), and one read only for its show-command listings
 * (`listings_only`) was handed with a configuration whose device it fed. */
struct FileToRead {
    std::string path;
    bool any_language;
    bool listings_only = false;
    std::optional<std::vector<std::string>> rule_bases{};
    /* found in a folder chosen for both plugins, which each reads */
    bool both_plugins = false;
};

/* The rule bases of each Check Point database handed by name in this run, by its path: the
 * parse reads a database with those (the calling thread fills this before any worker starts). */
std::unordered_map<std::string, std::vector<std::string>> &handed_rule_bases() {
    static std::unordered_map<std::string, std::vector<std::string>> bases;
    return bases;
}

/* The stored copies of a firewall's context files handed with its system configuration's copy. */
std::unordered_map<std::string, std::vector<std::string>> &handed_contexts() {
    static std::unordered_map<std::string, std::vector<std::string>> contexts;
    return contexts;
}

const std::vector<std::string> *contexts_of(const std::string &path) {
    const auto &contexts = handed_contexts();
    const auto it = contexts.find(path);
    return it == contexts.end() ? nullptr : &it->second;
}

/* The rule bases to read a database file with: those it was handed with, or none given (the
 * rule bases of its folder) for a file found in a folder. */
const std::vector<std::string> *rule_bases_of(const std::string &path) {
    const auto &bases = handed_rule_bases();
    const auto it = bases.find(path);
    return it == bases.end() ? nullptr : &it->second;
}

/* The files named in the file selection record, each followed by the files the run notes to be
 * read with it; consumes them. A file named in its own right is read as such even when it is
 * also noted with another one. */
void selected_files_take(RtrT_Plugin_File_Selection *selection, std::vector<FileToRead> &files) {
    handed_rule_bases().clear();
    handed_contexts().clear();
    std::vector<FileToRead> with;
    while (prg_list_size(selection->files) > 0) {
        char *path = static_cast<char *>(prg_list_remove(selection->files, PRGC_LISTPOS_HEAD));
        if (path != nullptr && *path != '\0') {
            FileToRead file{path, true};
            file.rule_bases.emplace();
            const int32_t n = Rtr_Import_Companion_File_Count(path);
            for (int32_t i = 0; i < n; ++i) {
                int32_t kind = RTRC_DEVICE_COMPANION_LISTING;
                const char *other = Rtr_Import_Companion_File_Get(path, i, &kind);
                if (other == nullptr) continue;
                if (kind == RTRC_DEVICE_COMPANION_RULE_BASE) file.rule_bases->emplace_back(other);
                else if (kind == RTRC_DEVICE_COMPANION_CONTEXT) handed_contexts()[file.path].emplace_back(other);
                else with.push_back({other, true, true});
            }
            handed_rule_bases()[file.path] = *file.rule_bases;
            files.push_back(std::move(file));
        }
        prg_mem_free(path);
    }
    std::unordered_set<std::string> named;
    for (const FileToRead &f : files) named.insert(f.path);
    for (FileToRead &f : with)
        if (named.count(f.path) == 0) files.push_back(std::move(f));
    selection->explicit_files = 0;
}

/* Records in the run's summary the folder the plugin's parser reads (the first row it reads):
 * it enables the vendor's device section, and equal folders of the two parsers tell the summary
 * that a file one parser passed over was read by the other. */
void summary_dir_set(PluginVendor vendor, const char *directory) {
    RtrT_Summary *summary = Rtr_Summary_Access();
    if (summary == nullptr) return;
    char *&dir = vendor == PluginVendor::cisco ? summary->cisco_dir : summary->juniper_dir;
    prg_mem_free(dir);
    dir = prg_string_copy(directory);
}

/* The files of the kept table's rows of the plugin's vendor or of both vendors. Each plugin
 * takes the files in its own languages only, whichever vendor a folder was chosen for: a folder
 * shared by both plugins is read by each, and an IOS file in a folder chosen for the Juniper
 * plugin is skipped, not read as a Juniper device. */
void table_files_take(RtrT_Router_Plugin *plugin, PluginVendor vendor, std::vector<FileToRead> &files) {
    PrgT_List *table = kept_dir_table(plugin);
    bool first_row = true;
    for (int32_t i = 0; i < prg_list_size(table); ++i) {
        auto *row = static_cast<RtrT_Config_Dir_Table_Entry *>(prg_list_access(table, i));
        if (row == nullptr || (row->vendor != vendor_code(vendor) && row->vendor != RTRC_DIR_VENDOR_BOTH)) continue;
        row->directory[sizeof row->directory - 1] = '\0';
        if (row->directory[0] == '\0' || std::string_view(row->directory) == RTRC_DIR_PLACEHOLDER) continue;
        if (first_row) summary_dir_set(vendor, row->directory);
        first_row = false;
        PrgT_List names;
        prg_list_init(&names);
        prg_list_insert(&names, row->directory, PRGC_LISTPOS_TAIL);
        PrgT_List *found = Rtr_Gui_Find_All_Files(nullptr, &names, row->include_subfolders ? 1 : 0);
        prg_list_clear(&names, nullptr);
        for (int32_t k = 0; k < prg_list_size(found); ++k)
            if (const char *path = static_cast<const char *>(prg_list_access(found, k)))
                files.push_back({path, false, false, {}, row->vendor == RTRC_DIR_VENDOR_BOTH});
        prg_list_destroy(found, 1);
    }
    dir_table_release(plugin);
}

/* The summary's reason for a file that was not read. */
int32_t skip_reason(rtrcfg::ReadRefusal refusal) {
    switch (refusal) {
    case rtrcfg::ReadRefusal::named_pipe:
        return RTRC_SUMMARY_SKIP_NAMED_PIPE;
    case rtrcfg::ReadRefusal::socket:
        return RTRC_SUMMARY_SKIP_SOCKET;
    case rtrcfg::ReadRefusal::device:
        return RTRC_SUMMARY_SKIP_DEVICE;
    case rtrcfg::ReadRefusal::folder:
        return RTRC_SUMMARY_SKIP_FOLDER;
    case rtrcfg::ReadRefusal::too_large:
        return RTRC_SUMMARY_SKIP_TOO_LARGE;
    case rtrcfg::ReadRefusal::unreadable:
        break;
    }
    return kSkipUnreadable;
}

void file_skipped(PluginVendor vendor, const std::string &path, int32_t reason) {
    Rtr_Summary_Skipped_File_Add(Rtr_Summary_Access(), path.c_str(), reason, parser_index(vendor));
}

/* The debug listing of the lines no reader accounted for: asked for with
 * PELLARIN_LIST_UNACCOUNTED set (`pellarin import --list-unaccounted` sets it). */
bool unaccounted_listing_on() {
    const char *v = std::getenv("PELLARIN_LIST_UNACCOUNTED");
    return v != nullptr && *v != '\0' && std::string_view(v) != "0";
}

/* Prints the unaccounted lines of `text`, the file `file_name`, to the standard error, one a
 * line: "unaccounted line: FILE:LINE: TEXT" (a secret's value never shown; a configlet's line
 * named in the configlet's file). */
void unaccounted_print(const std::string &file_name, std::string_view text, const rtrcfg::LineLedger &ledger) {
    for (const rtrcfg::UnaccountedLine &u : rtrcfg::unaccounted_lines(text, ledger)) {
        const ReportPlace at = report_place(file_name.c_str(), u.line);
        std::fprintf(stderr, "unaccounted line: %s:%d: %s\n", at.file.c_str(), static_cast<int>(at.line), u.text.c_str());
    }
}

/* The unaccounted lines of a configuration parsed from `text` (its file `file_name`) and of the
 * files read with it (the security contexts of a firewall's system configuration), then the lines
 * read that no record took ("unplaced line: FILE:LINE: TEXT: REASON"). */
void unaccounted_list(const char *file_name, std::string_view text, const DeviceConfig &config,
                      const std::vector<rtrcfg::UnplacedLine> &unplaced) {
    /* The show-command listings the configuration's text holds after their prompts were read by
     * the pre-parse (their lines are found again here, as the listing is asked for). */
    {
        const rtrcfg::ledger::Scope scope(config.ledger);
        for (rtrcfg::show::Family family : {rtrcfg::show::Family::ios, rtrcfg::show::Family::junos})
            rtrcfg::show::captures_find(text, file_name, family, true);
    }
    unaccounted_print(file_name, text, config.ledger);
    const rtrcfg::CheckpointConfig &cp = config.checkpoint;
    for (std::size_t k = 0; k < cp.companion_files.size() && k < cp.companion_ledgers.size(); ++k) {
        std::string companion, error;
        if (rtrcfg::read_config_file(cp.companion_files[k].c_str(), rtrcfg::kMaxConfigBytes, companion, error))
            unaccounted_print(cp.companion_files[k], companion, cp.companion_ledgers[k]);
    }
    for (const rtrcfg::PixContext &c : config.pix.contexts) {
        if (c.config == nullptr) continue;
        std::string context_text, error;
        if (rtrcfg::read_config_file(c.file.c_str(), rtrcfg::kMaxConfigBytes, context_text, error))
            unaccounted_print(c.file, context_text, c.config->ledger);
    }
    for (const rtrcfg::UnplacedLine &u : unplaced) {
        const ReportPlace at = report_place(file_name, u.line);
        std::fprintf(stderr, "unplaced line: %s:%d: %s: %s\n", at.file.c_str(), static_cast<int>(at.line), u.text.c_str(),
                     u.reason.c_str());
    }
}

/* What the pre-parse pass learns across files: the state of each file it kept (by file) and
 * the files of security contexts that a system configuration reads for itself. */
struct PreparseRun {
    std::vector<std::pair<std::string, std::string>> kept; /* file, device key */
    std::vector<std::string> context_files;
    /* Files read with another file of their folder (Check Point rule bases), and those that
     * were: a companion no file took is reported. */
    std::vector<std::string> companions;
    std::vector<std::string> taken_companions;
    /* The second copies of a shared routing-module configuration, kept by the second module's
     * name: file, device key. */
    std::vector<std::pair<std::string, std::string>> second_copies;
};

/* A second copy of a shared routing-module configuration whose two modules nothing paired with
 * a switch: the first copy's device holds both modules already (the second one's addresses as
 * its alternates), so the second copy would make the same device twice. It is skipped as a
 * duplicate of the first copy's device. */
void second_copies_drop(PrgT_String_Hash_Table *table, const PreparseRun &run) {
    for (const auto &[file, key] : run.second_copies) {
        auto *state = static_cast<RtrT_Preparser_State *>(prg_string_hash_table_item_get(table, key.c_str()));
        if (state == nullptr || state->file_name == nullptr || file != state->file_name || state->non_designated_msfc == nullptr)
            continue;
        const auto *first =
            static_cast<const RtrT_Preparser_State *>(prg_string_hash_table_item_get(table, state->non_designated_msfc));
        if (first == nullptr) continue; /* paired with a switch: the pairing took the copies */
        Rtr_Summary_Skipped_File_Duplicate_Add(Rtr_Summary_Access(), file.c_str(), first->device_key);
        const std::string line = "File skipped: " + file + ": the same shared routing-module configuration as " +
                                 (first->file_name != nullptr ? std::string(first->file_name) : std::string()) +
                                 ", imported as the device " + first->device_key;
        Ets_Msg_Info_Logged(0, line.c_str(), nullptr, nullptr);
        prg_string_hash_table_item_remove(table, key.c_str());
        Rtr_Preparser_State_Destroy(state);
    }
}

/* A path to compare files by: canonical where the file exists, else as written. */
std::string path_key(const std::string &path) {
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::weakly_canonical(path, ec);
    return ec ? path : p.string();
}

/* A context's file is imported with its system configuration (a row of its firewall module),
 * not as a firewall of its own: its state leaves the table. */
void context_files_drop(PrgT_String_Hash_Table *table, const PreparseRun &run) {
    if (run.context_files.empty()) return;
    std::unordered_set<std::string> contexts;
    for (const std::string &f : run.context_files) contexts.insert(path_key(f));
    for (const auto &[file, key] : run.kept) {
        if (contexts.count(path_key(file)) == 0) continue;
        auto *state = static_cast<RtrT_Preparser_State *>(prg_string_hash_table_item_get(table, key.c_str()));
        if (state == nullptr || state->file_name == nullptr || file != state->file_name) continue;
        prg_string_hash_table_item_remove(table, key.c_str());
        Rtr_Preparser_State_Destroy(state);
    }
}

/* What reading one file tells the pre-parse: whether it could be read, its language, the
 * show-command listings it holds, whether it is binary data, and when it is a configuration the
 * plugin reads, what its pre-parse state is made of and the files of its security contexts.
 * Made without calling the module or the host, so worker threads make it ahead of the calling
 * thread; the parsed configuration is freed by the thread that parsed it. */
struct PreparseRead {
    bool readable = false;
    bool listings_only = false; /* read for its listings only */
    std::string error;          /* why the file could not be read */
    rtrcfg::ReadRefusal refusal = rtrcfg::ReadRefusal::unreadable;
    bool binary = false;
    bool blank = false;                          /* no configuration: empty, or blanks and comments alone */
    bool other_vendor = false;                   /* a configuration in another vendor's syntax */
    std::vector<rtrcfg::show::Capture> captures; /* show-command listings */
    std::optional<PreparseFacts> facts;
    std::vector<std::string> context_files;
    /* A file read with another one of its folder (a Check Point rule base), with the
     * statements it could not read; or, for a file that reads such companions, their names. */
    bool companion = false;
    std::optional<DeviceConfig> companion_issues;
    std::vector<std::string> companions_taken;
    /* A file of listings alone: what became of its lines, and its text for the listing of the
     * unaccounted ones (kept only when that listing is asked for). */
    rtrcfg::LineLedger listing_lines;
    std::string listing_text;
};

/* A text without a statement: empty, or blanks and comment lines ("!", "#") alone. */
bool blank_text(std::string_view text) {
    rtrcfg::text::LineReader reader(rtrcfg::text::strip_bom(text));
    rtrcfg::text::Line line;
    while (reader.next(line))
        if (!line.body.empty() && line.body[0] != '!' && line.body[0] != '#') return false;
    return true;
}

PreparseRead preparse_read(PluginVendor vendor, const FileToRead &file) {
    PreparseRead r;
    std::string text, error;
    if (!rtrcfg::read_config_file(file.path.c_str(), rtrcfg::kMaxConfigBytes, text, error, &r.refusal)) {
        r.error = std::move(error);
        return r;
    }
    r.readable = true;
    const Syntax syntax = rtrcfg::detect_syntax(text);
    if (file.listings_only) {
        /* Its listings only, after their prompts when the file is a configuration too. */
        r.listings_only = true;
        r.captures = listings_find(text, file.path.c_str(), vendor, syntax != Syntax::none);
        return r;
    }
    /* Show-command listings beside the configurations (or in them, after their prompts) are read,
     * not passed over; a file of listings only is no device of its own. */
    if (syntax == Syntax::none) {
        r.binary = rtrcfg::text::looks_binary(text);
        r.blank = !r.binary && blank_text(text);
        if (!r.binary) {
            const rtrcfg::ledger::Scope scope(r.listing_lines);
            r.captures = listings_find(text, file.path.c_str(), vendor, false);
        }
        if (!r.captures.empty() && unaccounted_listing_on()) r.listing_text = std::move(text);
    } else if (!file.any_language && !own_language(vendor, syntax)) {
        r.binary = rtrcfg::text::looks_binary(text);
        r.other_vendor = !r.binary;
    } else {
        DeviceConfig config = rtrcfg::parse_as(text, syntax);
        if (config.syntax == Syntax::checkpoint && config.checkpoint.rulebase_only) {
            r.companion = true;
            if (!config.issues.empty() || config.issues_dropped > 0 || config.truncated)
                r.companion_issues.emplace(std::move(config));
            return r;
        }
        r.captures = listings_find(text, file.path.c_str(), vendor, true);
        rtrcfg::checkpoint_complete(config, file.path.c_str(), file.rule_bases ? &*file.rule_bases : nullptr);
        r.companions_taken = config.checkpoint.companion_files;
        r.context_files = pix_context_files(config, file.path.c_str());
        r.facts.emplace(preparse_facts(config, file.path.c_str()));
    }
    return r;
}

/* Pre-parses one file into `table` from what reading it told. */
void file_preparse(PrgT_String_Hash_Table *table, PluginVendor vendor, const FileToRead &file, PreparseRead &read,
                   PreparseRun &run) {
    if (!read.readable) {
        file_skipped(vendor, file.path, skip_reason(read.refusal));
        /* The message says which file and what kept it from being read, as the summary does; a
         * file of a folder both plugins read is named once, by the Cisco plugin. */
        if (vendor == PluginVendor::juniper && file.both_plugins) return;
        const std::string line = "File skipped: " + file.path + ": " + read.error;
        Ets_Msg_Info_Logged(0, line.c_str(), nullptr, nullptr);
        return;
    }
    if (read.listings_only) {
        listings_keep(vendor, std::move(read.captures), file.path.c_str(), true);
        return;
    }
    if (read.companion) {
        /* A rule base is imported with the object database of its folder, and its faults are
         * reported against its own file here. */
        if (read.companion_issues) post_parse_issues(*read.companion_issues, file.path.c_str());
        run.companions.push_back(file.path);
        return;
    }
    for (const std::string &f : read.companions_taken) run.taken_companions.push_back(f);
    const bool listings = !read.captures.empty();
    listings_keep(vendor, std::move(read.captures), file.path.c_str());
    if (!read.facts && listings) {
        if (unaccounted_listing_on()) unaccounted_print(file.path, read.listing_text, read.listing_lines);
        return;
    }
    if (!read.facts) {
        file_skipped(vendor, file.path,
                     read.binary         ? kSkipNotText
                     : read.other_vendor ? RTRC_SUMMARY_SKIP_OTHER_VENDOR
                     : read.blank        ? RTRC_SUMMARY_SKIP_NO_CONFIGURATION
                                         : RTRC_SUMMARY_SKIP_NOT_CONFIGURATION);
        return;
    }
    for (const std::string &f : read.context_files) run.context_files.push_back(f);
    RtrT_Preparser_State *state = build_preparse_state(*read.facts, file.path.c_str());
    if (state == nullptr) {
        file_skipped(vendor, file.path, kSkipNotConfig);
        return;
    }
    if (prg_string_hash_table_item_get(table, state->device_key) != nullptr && state->non_designated_msfc != nullptr &&
        prg_string_hash_table_item_get(table, state->non_designated_msfc) == nullptr) {
        /* The second routing module's copy of a shared configuration ("hostname A alt hostname
         * B" in both files): known by the second module's name, whose designated module it is. */
        std::swap(state->designated_msfc, state->non_designated_msfc);
        prg_mem_free(state->device_key);
        state->device_key = prg_string_copy(state->designated_msfc);
        if (state->device_key != nullptr) run.second_copies.emplace_back(file.path, state->device_key);
    }
    if (prg_string_hash_table_item_get(table, state->device_key) != nullptr) {
        /* Two files of one host name: the first one is imported. */
        Rtr_Summary_Skipped_File_Duplicate_Add(Rtr_Summary_Access(), file.path.c_str(), state->device_key);
        Rtr_Preparser_State_Destroy(state);
        return;
    }
    run.kept.emplace_back(file.path, state->device_key);
    prg_string_hash_table_item_insert(table, state->device_key, state, nullptr);
}

/* Rule bases that no object database of their folder read: skipped, with their reason. */
void companions_report(PluginVendor vendor, const PreparseRun &run) {
    if (run.companions.empty()) return;
    std::unordered_set<std::string> taken;
    for (const std::string &f : run.taken_companions) taken.insert(path_key(f));
    for (const std::string &f : run.companions) {
        if (taken.count(path_key(f)) != 0) continue;
        file_skipped(vendor, f, kSkipNotConfig);
        const std::string line = "File skipped: " + f +
                                 ": Check Point rule bases without an object database in their folder (the database names the "
                                 "gateways and objects the rules use)";
        Ets_Msg_Info_Logged(0, line.c_str(), nullptr, nullptr);
    }
}

/* Pre-parses `files` in their order: worker threads read and parse ahead, the states are built
 * here one file after the other, so the table, the summary and the messages are those of reading
 * the files one by one. The import waits for the pre-parse, so this thread reads and parses files
 * too while a result it needs is not ready, and the pool has a worker for each other core. */
void files_preparse(PrgT_String_Hash_Table *table, PluginVendor vendor, const std::vector<const FileToRead *> &files,
                    PreparseRun &run) {
    /* What the workers read is freed by them once its state is built (declared before the pool,
     * so that the pool's workers are stopped before it goes). */
    Retired<PreparseRead> retired;
    auto ahead = ordered_ahead_start<PreparseRead>(
        files.size(),
        [vendor, &files, &retired](std::size_t i) {
            retired.release();
            return preparse_read(vendor, *files[i]);
        },
        AheadCaller::helps);
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::optional<PreparseRead> read;
        if (ahead) read = ahead->take(i);
        if (!read) read.emplace(preparse_read(vendor, *files[i]));
        file_preparse(table, vendor, *files[i], *read, run);
        if (ahead) retired.put(std::move(*read));
    }
}

/* What a worker reads and parses of a file the module is about to ask the plugin to parse. Held
 * through a pointer from the worker to the caller and back to a worker that frees it: a parsed
 * configuration is a large object, and moving one costs about as much as freeing an empty one. */
struct ParseRead {
    bool readable = false;
    DeviceConfig config;
    std::optional<FileDate> date; /* the file's date, asked right after its text was read */
};

/* `rule_bases`: those to read a Check Point database with (rule_bases_of); `contexts`: the stored
 * copies of a firewall's context files (contexts_of). */
std::unique_ptr<ParseRead> parse_read(const std::string &path, const std::vector<std::string> *rule_bases,
                                      const std::vector<std::string> *contexts) {
    auto read = std::make_unique<ParseRead>();
    ParseRead &r = *read;
    std::string text, error;
    if (!rtrcfg::read_config_file(path.c_str(), rtrcfg::kMaxConfigBytes, text, error)) return read;
    r.readable = true;
    /* The date the device record gives the file is asked here, on the worker, instead of by the
     * importing thread when it builds the record: the same host call of the same path. */
    FileDate date;
    VosT_Date when = 0;
    date.found = Vos_File_Mod_Date_Get(path.c_str(), &when) != 0;
    date.date = when;
    r.date = date;
    r.config = rtrcfg::parse_any(text);
    rtrcfg::config_complete(r.config, path.c_str(), rule_bases, contexts);
    return read;
}

/* The files of one plugin's pre-parse table in the order the module's file loop asks for them
 * (the table's order, a switch's routing module right after its switch), read and parsed ahead.
 * The module may skip or reorder files (a model-assistant pairing moves a router behind its
 * switch): a file asked for that is not among the next few expected is read by the caller. */
struct ParseAhead {
    std::vector<std::string> files;
    std::vector<std::optional<std::vector<std::string>>> rule_bases; /* by file, rule_bases_of */
    std::vector<std::optional<std::vector<std::string>>> contexts;   /* by file, contexts_of */
    std::size_t cursor = 0;                                          /* the first file not asked for yet */
    std::size_t window = 0;                                          /* how far ahead of the cursor an asked file is looked for */
    /* Files the caller has built its devices from, freed by the workers; declared before the
     * pool, so that the pool's workers are stopped before it goes. */
    Retired<std::unique_ptr<ParseRead>> retired;
    std::unique_ptr<OrderedAhead<std::unique_ptr<ParseRead>>> pool;
};

/* One per plugin vendor: the module runs one plugin's pre-parse and file loop after the other. */
std::unique_ptr<ParseAhead> &parse_ahead_slot(PluginVendor vendor) {
    static std::unique_ptr<ParseAhead> slots[2];
    return slots[parser_index(vendor)];
}

void parse_ahead_start(PluginVendor vendor, PrgT_String_Hash_Table *table) {
    std::unique_ptr<ParseAhead> &slot = parse_ahead_slot(vendor);
    slot.reset();
    auto ahead = std::make_unique<ParseAhead>();
    PrgT_List *states = prg_string_hash_table_items_get(table);
    try {
        for (int32_t i = 0; i < prg_list_size(states); ++i) {
            const auto *state = static_cast<const RtrT_Preparser_State *>(prg_list_access(states, i));
            if (state == nullptr || state->file_name == nullptr) continue;
            ahead->files.emplace_back(state->file_name);
            const RtrT_Preparser_State *module = state->paired_msfc_ptr;
            if (module != nullptr && module != state && module->file_name != nullptr)
                ahead->files.emplace_back(module->file_name);
        }
        for (const std::string &file : ahead->files) {
            const std::vector<std::string> *bases = rule_bases_of(file);
            ahead->rule_bases.push_back(bases ? std::optional<std::vector<std::string>>(*bases) : std::nullopt);
            const std::vector<std::string> *contexts = contexts_of(file);
            ahead->contexts.push_back(contexts ? std::optional<std::vector<std::string>>(*contexts) : std::nullopt);
        }
    } catch (...) {
        prg_list_destroy(states, 0);
        return; /* out of memory: every file is read when asked for */
    }
    prg_list_destroy(states, 0);
    ParseAhead *const run = ahead.get();
    ahead->pool = ordered_ahead_start<std::unique_ptr<ParseRead>>(run->files.size(), [run](std::size_t i) {
        run->retired.release();
        return parse_read(run->files[i], run->rule_bases[i] ? &*run->rule_bases[i] : nullptr,
                          run->contexts[i] ? &*run->contexts[i] : nullptr);
    });
    if (ahead->pool == nullptr) return;
    ahead->window = 2 * std::size_t{parse_thread_count()};
    slot = std::move(ahead);
}

/* Stops the workers of both plugins and drops what they read. */
void parse_ahead_drop() noexcept {
    for (PluginVendor vendor : {PluginVendor::cisco, PluginVendor::juniper}) parse_ahead_slot(vendor).reset();
}

/* What a worker read of `file_name`, when it is among the files expected next; `*from` is the
 * vendor whose pool read it. */
std::unique_ptr<ParseRead> parse_ahead_take(const char *file_name, PluginVendor *from) {
    for (PluginVendor vendor : {PluginVendor::cisco, PluginVendor::juniper}) {
        std::unique_ptr<ParseAhead> &slot = parse_ahead_slot(vendor);
        if (slot == nullptr) continue;
        ParseAhead &ahead = *slot;
        const std::size_t end = std::min(ahead.files.size(), ahead.cursor + ahead.window);
        for (std::size_t p = ahead.cursor; p < end; ++p) {
            if (ahead.files[p] != file_name) continue;
            std::optional<std::unique_ptr<ParseRead>> read = ahead.pool->take(p);
            *from = vendor;
            ahead.cursor = p + 1;
            if (ahead.cursor == ahead.files.size()) slot.reset();
            return read ? std::move(*read) : nullptr;
        }
    }
    return nullptr;
}

/* Hands a file the caller is done with to the workers of `vendor`'s pool to free; with no pool
 * left (the last files of a list) it is freed here. */
void parse_ahead_retire(PluginVendor vendor, std::unique_ptr<ParseRead> read) {
    std::unique_ptr<ParseAhead> &slot = parse_ahead_slot(vendor);
    if (slot != nullptr) slot->retired.put(std::move(read));
}

/* The run summary's lists of what a file leaves unknown: a configuration whose language states
 * its OS version but which states none (nor does a "show version" listing of its device), and a
 * switch's configuration that defines no VLAN. A layer-3-only import takes no switch as one: it
 * lists none. */
void missing_information_note(const DeviceConfig &config, const RtrT_Device *device, const char *file_name) {
    const bool versioned = config.syntax == Syntax::ios || config.syntax == Syntax::catos || config.junos();
    const char *version = Rtr_Edm_System_Info_OS_Version_Get(device);
    if (versioned && (version == nullptr || *version == '\0')) Rtr_Summary_Add_No_Version(file_name);
    const bool layer2 = config.kind == rtrcfg::DeviceKind::switch_l2 || config.kind == rtrcfg::DeviceKind::router_switch;
    if (layer2 && config.vlans.empty() && !RtrE_L3_Only_Import) Rtr_Summary_Add_No_VLAN_Info(file_name);
}

/* A switch or router-switch of whose CDP neighbours no listing was read: listed in the run
 * summary by its name (not in a layer-3-only import). */
void missing_cdp_note(const RtrT_Device *device) {
    if (device == nullptr || RtrE_L3_Only_Import) return;
    if (device->device_type != RTRC_DEVICE_SWITCH && device->device_type != RTRC_DEVICE_ROUTER_SWITCH) return;
    const char *host = Rtr_Device_Hostname_Get(device);
    if (host != nullptr && !listings_cdp_read(host)) Rtr_Summary_Add_No_CDP(host);
}

/* How a file is parsed: as a device of its own, or as the routing module of a switch (no
 * module marker then: the module is the switch's router half). */
enum class ParseAs { device, module };

RtrT_Device *file_parse(const char *file_name, ParseAs as = ParseAs::device) noexcept;

/* The switches whose CDP listing shows two routing modules: the first attached module is the
 * designated one and names the second as its non-designated partner; a mode the module left
 * open becomes Hybrid-DRM without configuration synchronisation (mode selector 1) or
 * Hybrid-Independent. */
void dual_modules_prepare(PrgT_String_Hash_Table *table) {
    PrgT_List *states = prg_string_hash_table_items_get(table);
    for (int32_t i = 0; i < prg_list_size(states); ++i) {
        auto *sw = static_cast<RtrT_Preparser_State *>(prg_list_access(states, i));
        RtrT_Preparser_State *module = sw != nullptr ? sw->paired_msfc_ptr : nullptr;
        if (module == nullptr || module == sw || sw->dual_router != 1 || module->device_key == nullptr) continue;
        if (module->designated_msfc == nullptr) module->designated_msfc = prg_string_copy(module->device_key);
        if (module->msfc_mode == 0 || module->msfc_mode == 10) module->msfc_mode = module->msfc_mode_selector == 1 ? 3 : 4;
    }
    prg_list_destroy(states, 0);
}

/* The switches whose "show module" listing names two routing modules by serial number, paired
 * with the modules' files by the serial numbers of the modules' "show version" listings: each
 * module is the designated one of its own file, and the pair's first module, attached to its
 * switch, names the second as its partner. A switch of which only one module's file is known
 * by its serial number still has two modules: it keeps the pair's mode and its supervisor type
 * with the module it has. The list of switches is released afterwards. */
void serial_modules_pair(PrgT_String_Hash_Table *table) {
    PrgT_List *switches = Rtr_MSFC_Switch_Info_List_Get();
    if (switches == nullptr) return;
    PrgT_String_Hash_Table *serials = Rtr_CDP_Neighbors_Serial_Number_Hash_Table_Access();
    for (int32_t i = 0; serials != nullptr && i < prg_list_size(switches); ++i) {
        const auto *entry = static_cast<const RtrT_DMSFC_Device_Module_Info *>(prg_list_access(switches, i));
        for (int32_t m = 0; entry != nullptr && m < prg_list_size(entry->msfc_lptr); ++m) {
            const auto *module = static_cast<const RtrT_DMSFC_MSFC_Info *>(prg_list_access(entry->msfc_lptr, m));
            const auto *key = module != nullptr && module->serial_number != nullptr
                                  ? static_cast<const char *>(prg_string_hash_table_item_get(serials, module->serial_number))
                                  : nullptr;
            auto *state =
                key != nullptr ? static_cast<RtrT_Preparser_State *>(prg_string_hash_table_item_get(table, key)) : nullptr;
            if (state != nullptr && state->designated_msfc == nullptr && state->device_key != nullptr)
                state->designated_msfc = prg_string_copy(state->device_key);
        }
    }
    Rtr_DMSFC_Switch_Dual_MSFC_Infer_Combine(table);
    for (int32_t i = 0; i < prg_list_size(switches); ++i) {
        const auto *entry = static_cast<const RtrT_DMSFC_Device_Module_Info *>(prg_list_access(switches, i));
        auto *sw = entry != nullptr && entry->switch_device_key != nullptr
                       ? static_cast<RtrT_Preparser_State *>(prg_string_hash_table_item_get(table, entry->switch_device_key))
                       : nullptr;
        if (sw != nullptr && sw->paired_msfc_ptr != nullptr) sw->dual_router = 1;
    }
    Rtr_MSFC_Switch_Info_List_Destroy();
}

} // namespace

PLUGIN_SHARED_API void plugin_dir_table(RtrT_Router_Plugin *plugin, PrgT_List *dir_table) noexcept {
    if (plugin == nullptr) return;
    dir_table_release(plugin);
    if (dir_table == nullptr) return;
    PrgT_List *copy = prg_list_create();
    for (int32_t i = 0; i < prg_list_size(dir_table); ++i) {
        auto *row = static_cast<const RtrT_Config_Dir_Table_Entry *>(prg_list_access(dir_table, i));
        if (row == nullptr) continue;
        auto *kept = static_cast<RtrT_Config_Dir_Table_Entry *>(prg_mem_alloc(sizeof(RtrT_Config_Dir_Table_Entry)));
        if (kept == nullptr) continue;
        *kept = *row;
        prg_list_insert(copy, kept, PRGC_LISTPOS_TAIL);
    }
    kept_dir_table(plugin) = copy;
}

PLUGIN_SHARED_API PrgT_String_Hash_Table *plugin_preparse(RtrT_Router_Plugin *plugin, PluginVendor vendor,
                                                          int32_t *cancel) noexcept {
    (void)cancel; /* the pre-parse pass has no progress bar of its own, so nothing cancels it */
    /* Files still read ahead are of no use now, whichever plugin's they are: the module runs one
     * plugin's file loop after the other, so they are left from a loop that ended early, and
     * their texts may be older than the files. */
    parse_ahead_drop();
    /* The run releases the table and every state it does not import once its file loop is over. */
    PrgT_String_Hash_Table *table = prg_string_hash_table_create(64, 64);
    if (table == nullptr) return nullptr;
    try {
        if (plugin == nullptr) return table;
        std::vector<FileToRead> files;
        RtrT_Plugin_File_Selection *selection = plugin->selection_ptr;
        const bool handed = selection != nullptr && selection->explicit_files == 1;
        if (handed) {
            selected_files_take(selection, files);
            dir_table_release(plugin);
        } else {
            handed_rule_bases().clear();
            handed_contexts().clear();
            table_files_take(plugin, vendor, files);
        }
        std::unordered_set<std::string> seen;
        std::vector<const FileToRead *> unique;
        for (const FileToRead &file : files)
            if (seen.insert(file.path).second) unique.push_back(&file);
        PreparseRun run;
        /* The listings kept for devices the other plugin did not parse are of no use now either:
         * both plugins keep theirs in the one shared library. */
        for (PluginVendor v : {PluginVendor::cisco, PluginVendor::juniper}) listings_start(v);
        files_preparse(table, vendor, unique, run);
        context_files_drop(table, run);
        companions_report(vendor, run);
        /* The listings' devices, and the serial numbers the routing-module pairing may need. */
        listings_match(vendor, table);
        /* Routing modules a switch's module listing names join their switch; those CDP shows on a
         * switch's VLAN interface join it too. Files handed by name (a reimport, a configlet run)
         * are paired as the model records their devices, by the run: the listings read with them
         * pair nothing a second time. */
        if (vendor == PluginVendor::cisco && handed) Rtr_MSFC_Switch_Info_List_Destroy();
        else if (vendor == PluginVendor::cisco) serial_modules_pair(table);
        if (vendor == PluginVendor::cisco && !handed && Rtr_CDP_Neighbors_Hash_Table_Access() != nullptr) {
            Rtr_CDP_Preparse_MSFC_Combine(table);
            dual_modules_prepare(table);
        }
        second_copies_drop(table, run);
        parse_ahead_start(vendor, table);
    } catch (...) {
        /* Out of memory: the states made so far. */
    }
    return table;
}

PLUGIN_SHARED_API RtrT_Device *plugin_parse(RtrT_Preparser_State *state) noexcept {
    if (state == nullptr) return nullptr;
    RtrT_Device *device = file_parse(state->file_name);
    missing_cdp_note(device);
    /* A switch whose routing module was attached to it (CDP saw the module on a VLAN
     * interface): the module's file is parsed too and becomes the switch's router half. */
    RtrT_Preparser_State *module = state->paired_msfc_ptr;
    if (device == nullptr || module == nullptr || module == state || module->file_name == nullptr ||
        device->device_type != RTRC_DEVICE_SWITCH)
        return device;
    RtrT_Device *router = file_parse(module->file_name, ParseAs::module);
    if (router == nullptr || Rtr_Device_Router_Get(router) == nullptr) {
        release_device(router);
        return device;
    }
    /* The switch's own description gives way to the module's. */
    RtrT_Router_Desc *own = Rtr_Device_Router_Get(device);
    layer2_release(own);
    Rtr_Description_Destroy(own);
    device->rtr_desc_ptr = nullptr;
    Rtr_State_Devices_Combine(device, router);
    /* Two routing modules: the pair's names and mode go to the description's redundancy record,
     * the second module's file is the device's secondary configuration, and the pair runs
     * redundant. */
    if (state->dual_router == 1) {
        Rtr_Preparser_State_Device_DMSFC_Load(state, device);
        RtrT_Router_Desc *desc = Rtr_Device_Router_Get(device);
        if (desc != nullptr && desc->dual_msfc == 1) {
            if (state->secondary_msfc_file != nullptr) {
                Rtr_Description_Import_Second_Source_Filename_Set(desc, state->secondary_msfc_file);
                /* The file's own date (a run that backs the file up gives the copy's). */
                VosT_Date date = 0;
                if (Vos_File_Mod_Date_Get(state->secondary_msfc_file, &date)) Rtr_Description_Second_File_Date_Set(desc, date);
            }
            if (RtrT_DMSFC_Redundancy_Info *info = Rtr_DMSFC_Redundancy_Info_Get(desc)) info->redundancy_status = 1;
        }
    }
    return device;
}

void plugin_release(RtrT_Router_Plugin *plugin) noexcept {
    if (plugin == nullptr) return;
    dir_table_release(plugin);
    parse_ahead_drop();
    for (PluginVendor vendor : {PluginVendor::cisco, PluginVendor::juniper}) listings_release(vendor);
}

namespace {

/* The start of the base text's closing top-level "end" line (an "end" alone at the margin,
 * the last one of the text), or npos when it has none. */
std::size_t closing_end_at(const std::string &text) {
    std::size_t found = std::string::npos, at = 0;
    while (at < text.size()) {
        std::size_t eol = text.find('\n', at);
        if (eol == std::string::npos) eol = text.size();
        std::string_view line(text.data() + at, eol - at);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
        if (line == "end") found = at;
        at = eol + 1;
    }
    return found;
}

/* A configlet import run: the configlets pending for this file in the module's configlet import
 * table join its base configuration, in the order recorded, in front of the base text's closing
 * top-level "end" (wherever it stands: what follows it, a comment, a prompt or a listing, stays
 * after it), or at the end of a text without one, so that the parser reads them as the file's
 * last statements. The base statements in front of them keep their line numbers. Returns where
 * each configlet's lines stand in the combined text; `closing` gets where the base text's lines
 * from its "end" on stand, when configlets moved them. */
std::vector<JoinedLines> configlets_append(const char *file_name, std::string &text, std::optional<JoinedLines> &closing) {
    std::vector<JoinedLines> placed;
    PrgT_List *configlets = rgc_cgt_import_curr_configlets_for_config_find(file_name);
    if (prg_list_size(configlets) == 0) return placed;
    const std::size_t end_at = closing_end_at(text);
    std::string tail;
    if (end_at != std::string::npos) {
        tail = text.substr(end_at);
        text.resize(end_at);
    }
    if (!text.empty() && text.back() != '\n') text += '\n';
    int32_t line = static_cast<int32_t>(std::count(text.begin(), text.end(), '\n'));
    const int32_t base_lines = line;
    for (int32_t i = 0; i < prg_list_size(configlets); ++i) {
        const auto *cgt = static_cast<const RgcT_Config_Info *>(prg_list_access(configlets, i));
        if (cgt == nullptr || cgt->config == nullptr || std::string(cgt->config) == RGCC_CGT_NONE) continue;
        std::string lines, error;
        if (!rtrcfg::read_config_file(cgt->config, rtrcfg::kMaxConfigBytes, lines, error)) {
            message_post("Device Configuration Import : The configlet file (" + text_cut(cgt->config, 900) + ") cannot be read",
                         error, "");
            continue;
        }
        if (!lines.empty() && lines.back() != '\n') lines += '\n';
        const int32_t count = static_cast<int32_t>(std::count(lines.begin(), lines.end(), '\n'));
        placed.push_back(JoinedLines{cgt->config, line + 1, line + count});
        line += count;
        text += lines;
    }
    if (!tail.empty() && line > base_lines)
        closing = JoinedLines{file_name, line + 1, std::numeric_limits<int32_t>::max(), base_lines + 1};
    text += tail;
    return placed;
}

/* Says for each configlet of a run whether the device took it: applied when at least one of
 * its statements was read; the statements it holds that were not read are reported as every
 * other statement is, naming the configlet file and their lines in it. */
void configlets_result_post(const char *file_name, const std::vector<JoinedLines> &placed, const DeviceConfig &config) {
    if (placed.empty()) return;
    std::unordered_set<int32_t> not_taken;
    for (const rtrcfg::UnaccountedLine &u : config.not_taken) not_taken.insert(u.line);
    for (const JoinedLines &c : placed) {
        int32_t read = 0, statements = 0;
        for (int32_t l = c.first; l <= c.last; ++l) {
            const rtrcfg::LineState state = config.ledger.state(l);
            if (state == rtrcfg::LineState::read) ++read;
            /* Blank lines and lines carrying nothing are no statements. */
            if (state == rtrcfg::LineState::read || state == rtrcfg::LineState::reported || not_taken.contains(l)) ++statements;
        }
        /* A configlet of comments alone has nothing to apply. */
        const bool applied = read > 0 || statements == 0;
        rgc_cgt_import_configlet_result_note(file_name, c.file.c_str(), applied ? 1 : 0);
        message_post("Device Configuration Import : The configlet file (" + text_cut(c.file, 900) +
                         (applied ? ") is applied to the device of file (" : ") is not applied to the device of file (") +
                         text_cut(file_name, 900) + ")",
                     std::to_string(read) + " of its " + std::to_string(statements) + " statements read" +
                         (read < statements ? "; the others are reported with their lines in the configlet file" : ""),
                     "");
    }
}

/* The device's interface addresses into the run's registry, which names an address another
 * device of the run configures too. */
void addresses_note(const DeviceConfig &config, const char *file_name) {
    for (const rtrcfg::Interface &intf : config.interfaces) {
        if (!intf.has_address || intf.dhcp_address || intf.primary.value == 0) continue;
        Rtr_Address_Registry_Note(intf.vrf.c_str(), intf.primary.value, static_cast<int32_t>(std::popcount(intf.primary.mask)),
                                  config.hostname.c_str(), intf.name.c_str(), file_name, intf.address_line);
    }
}

RtrT_Device *file_parse(const char *file_name, ParseAs as) noexcept {
    if (file_name == nullptr) return nullptr;
    try {
        PluginVendor from = PluginVendor::cisco;
        std::unique_ptr<ParseRead> read = parse_ahead_take(file_name, &from);
        const bool read_ahead = read != nullptr;
        /* Configlets pending for the file follow its text: it is read again here with them. The
         * listing of unaccounted lines needs the text too. */
        const bool listing = unaccounted_listing_on();
        if (read && read->readable && (listing || prg_list_size(rgc_cgt_import_curr_configlets_for_config_find(file_name)) > 0))
            read.reset();
        std::string text;
        std::vector<JoinedLines> configlets;
        std::optional<JoinedLines> closing;
        if (!read) {
            read = std::make_unique<ParseRead>();
            std::string error;
            if (!rtrcfg::read_config_file(file_name, rtrcfg::kMaxConfigBytes, text, error)) return nullptr;
            configlets = configlets_append(file_name, text, closing);
            read->readable = true;
            read->config = rtrcfg::parse_any(text);
            rtrcfg::config_complete(read->config, file_name, rule_bases_of(file_name), contexts_of(file_name));
        }
        if (!read->readable) return nullptr;
        const DeviceConfig &config = read->config;
        if (config.syntax == Syntax::none) return nullptr;
        /* A statement of a configlet is reported in the configlet's file, at its own line; one
         * after the base text's "end", at the line it has there. */
        std::vector<JoinedLines> joined_lines = configlets;
        if (closing) joined_lines.push_back(*closing);
        const JoinedLinesScope joined(file_name, joined_lines);
        post_parse_issues(config, file_name);
        RtrT_Device *device = nullptr;
        {
            /* What the build reports marks the file's lines too. */
            const rtrcfg::ledger::Scope scope(config.ledger);
            device = build_device(config, file_name, read->date ? &*read->date : nullptr);
        }
        /* The rule bases a Check Point database was read with are read with it again when the
         * device is imported again from its stored copies. */
        for (const std::string &base : config.checkpoint.companion_files)
            Rtr_Device_Companion_File_Add(device, base.c_str(), RTRC_DEVICE_COMPANION_RULE_BASE);
        /* So are a firewall's context files: their copies are stored beside the system
         * configuration's, and a reimport of that copy reads them. */
        for (const rtrcfg::PixContext &c : config.pix.contexts)
            if (c.config != nullptr && !c.file.empty())
                Rtr_Device_Companion_File_Add(device, c.file.c_str(), RTRC_DEVICE_COMPANION_CONTEXT);
        post_not_taken(config, file_name);
        if (device != nullptr) addresses_note(config, file_name);
        /* What a reader read and no record took: its text is read again for the report (the
         * parse ahead keeps none), which only such a file needs. */
        std::vector<rtrcfg::UnplacedLine> unplaced;
        if (device != nullptr && !config.ledger.unplaced().empty()) {
            std::string error;
            if (text.empty()) rtrcfg::read_config_file(file_name, rtrcfg::kMaxConfigBytes, text, error);
            unplaced = unplaced_collect(config, text);
            post_unplaced(unplaced, file_name);
        }
        configlets_result_post(file_name, configlets, config);
        if (listing) unaccounted_list(file_name, text, config, unplaced);
        /* A routing module's file read without its switch: its description is marked, so that
         * the import's partial-device and layer-3-only filters know it. */
        if (as == ParseAs::device && routing_module_config(config)) routing_module_mark(device);
        /* The device's show-command listings kept by the pre-parse. */
        for (PluginVendor vendor : {PluginVendor::cisco, PluginVendor::juniper}) listings_apply(vendor, device);
        if (device != nullptr) missing_information_note(config, device, file_name);
        if (read_ahead) parse_ahead_retire(from, std::move(read));
        return device;
    } catch (...) {
        return nullptr;
    }
}

} // namespace

} // namespace rtrrec
