/* The corpora the whole-corpus end-to-end tests import (the line accounting, the writes a node
 * model refuses or takes with a doubtful value): every configuration the project ships and the
 * shared data beside the source tree, as the imports that cover them. A folder is imported whole
 * with its subfolders; the example networks, the fixture folders and the shared sets one by one,
 * since host names repeat from one to another. The shared real-world folders that hold one case
 * per file, repeating host names (realworld/unit-*, realworld/grammar-*), are imported file by
 * file in the plain build; the sanitizer build, where an import takes seconds, imports them whole
 * (a file whose host name came before is then passed over). */
#pragma once

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/shared_data.h"

namespace test_support {

/* True in a build with AddressSanitizer (the end-to-end programs build without the host's
 * headers, so this is told here rather than by support/build_kind.h). */
constexpr bool corpus_sanitized_build() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

/* One import of a corpus: a tag for its work folder, and the folder or file it reads. */
struct CorpusImport {
    std::string tag;
    std::filesystem::path path;
};

/* The folders under `root` in name order (none when it is absent). */
inline std::vector<std::filesystem::path> corpus_subfolders(const std::filesystem::path &root) {
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    for (const std::filesystem::directory_entry &e : std::filesystem::directory_iterator(root, ec))
        if (e.is_directory()) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

/* What the project ships: each example network, each end-to-end fixture folder, the command's
 * import fixtures and tests/data when there is one. */
inline std::vector<CorpusImport> project_corpus(const std::filesystem::path &source) {
    std::vector<CorpusImport> out;
    for (const std::filesystem::path &n : corpus_subfolders(source / "examples"))
        out.push_back({"example-" + n.filename().string(), n});
    for (const std::filesystem::path &f : corpus_subfolders(source / "tests" / "e2e")) {
        /* A folder writing the same devices in several ways, a subfolder each (the same file
         * names in each), is imported a subfolder at a time: one import would take the files of
         * one name for one device. */
        std::set<std::string> names;
        bool repeated = false;
        std::error_code ec;
        for (const std::filesystem::directory_entry &e : std::filesystem::recursive_directory_iterator(f, ec))
            if (e.is_regular_file() && !names.insert(e.path().filename().string()).second) repeated = true;
        if (!repeated) {
            out.push_back({"fixture-" + f.filename().string(), f});
            continue;
        }
        for (const std::filesystem::path &way : corpus_subfolders(f))
            out.push_back({"fixture-" + f.filename().string() + "-" + way.filename().string(), way});
    }
    if (std::filesystem::is_directory(source / "tests" / "app_import" / "configs"))
        out.push_back({"app-import", source / "tests" / "app_import" / "configs"});
    if (std::filesystem::is_directory(source / "tests" / "data")) out.push_back({"data", source / "tests" / "data"});
    return out;
}

/* One part of the shared data ("samples", "fixtures", "realworld"): each set's configuration
 * folder, or each subfolder of one that keeps a network per subfolder; the files of a one-case-
 * per-file folder one by one (plain build). Empty when the part is absent. */
inline std::vector<CorpusImport> shared_corpus(const std::string &part) {
    std::vector<CorpusImport> out;
    for (const std::filesystem::path &set : corpus_subfolders(shared_data_path(part))) {
        const std::filesystem::path configs = set / "configs";
        if (!std::filesystem::is_directory(configs)) continue;
        const std::string name = set.filename().string();
        const bool case_per_file = part == "realworld" && (name.rfind("unit-", 0) == 0 || name.rfind("grammar-", 0) == 0);
        if (case_per_file && !corpus_sanitized_build()) {
            std::vector<std::filesystem::path> files;
            for (const std::filesystem::directory_entry &e : std::filesystem::directory_iterator(configs))
                if (e.is_regular_file()) files.push_back(e.path());
            std::sort(files.begin(), files.end());
            for (const std::filesystem::path &f : files) out.push_back({part + "-" + name + "-" + f.filename().string(), f});
            continue;
        }
        const std::vector<std::filesystem::path> inner = corpus_subfolders(configs);
        if (inner.empty() || case_per_file) out.push_back({part + "-" + name, configs});
        else
            for (const std::filesystem::path &n : inner) out.push_back({part + "-" + name + "-" + n.filename().string(), n});
    }
    return out;
}

} // namespace test_support
