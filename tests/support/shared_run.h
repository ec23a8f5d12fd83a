/* Runs of the `pellarin` command that several end-to-end tests read: an example network is
 * checked by its canonical dump, by the rows of several tests and by other programs, and each
 * sanitised run costs seconds. Under ctest, PELLARIN_E2E_SHARED names a folder that is emptied
 * when the test run starts (see tests/CMakeLists.txt): the first test that asks for a run makes
 * it there, in a folder of its own, while the others that ask for the same run wait; every test
 * after it, of this program or another, in any order, reads what that run left. A shared folder
 * is read, never written, once made. Without PELLARIN_E2E_SHARED (a test program started by
 * hand) every run is made afresh in the caller's own folder. */
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace test_support {

/* The folder the runs of this test run share, empty when they are not shared. */
inline std::filesystem::path shared_runs_dir() {
    const char *dir = std::getenv("PELLARIN_E2E_SHARED");
    return dir != nullptr && *dir != '\0' ? std::filesystem::path(dir) : std::filesystem::path();
}

/* What a run depends on besides its command: the program's settings and the sanitizers' options
 * from the environment, each "NAME=value" on a line, in name order. */
inline std::string run_environment() {
    std::vector<std::string> entries;
    for (char **e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (entry.rfind("PELLARIN_", 0) == 0 || entry.rfind("ASAN_OPTIONS=", 0) == 0 || entry.rfind("UBSAN_OPTIONS=", 0) == 0 ||
            entry.rfind("TZ=", 0) == 0)
            entries.push_back(entry);
    }
    std::sort(entries.begin(), entries.end());
    std::string out;
    for (const std::string &entry : entries) out += entry + "\n";
    return out;
}

/* A run made once for `key` (the command and whatever else decides its outcome): `make` runs it
 * in the empty folder it is given and returns its exit status. Returns the folder the run left
 * and the status. When runs are not shared (or `share` is false) the folder is `own` (made empty
 * first), which the caller removes; a shared folder stays for the other tests. */
struct SharedRun {
    std::filesystem::path work;
    int status = -1;
    bool shared = false;
};

inline SharedRun shared_run(const std::string &key, const std::filesystem::path &own,
                            const std::function<int(const std::filesystem::path &)> &make, bool share = true) {
    namespace fs = std::filesystem;
    SharedRun run;
    auto own_run = [&] {
        fs::remove_all(own);
        fs::create_directories(own);
        run.work = own;
        run.status = make(own);
        run.shared = false;
        return run;
    };
    const fs::path root = shared_runs_dir();
    if (root.empty() || !share) return own_run();
    /* The folder is named by a hash of the key; the key is kept beside it and compared, so two
     * keys of one hash never share a run (the second makes its own). */
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : key) hash = (hash ^ c) * 1099511628211ull;
    char name[17];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(hash));
    fs::create_directories(root);
    const fs::path work = root / name, done = root / (std::string(name) + ".done");
    const int lock = ::open((root / (std::string(name) + ".lock")).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0 || ::flock(lock, LOCK_EX) != 0) {
        if (lock >= 0) ::close(lock);
        return own_run();
    }
    std::ifstream in(done, std::ios::binary);
    std::string status_line, kept;
    if (in && std::getline(in, status_line)) {
        std::ostringstream rest;
        rest << in.rdbuf();
        kept = rest.str();
    }
    in.close();
    if (!status_line.empty() && kept == key) {
        run.work = work;
        run.status = std::atoi(status_line.c_str());
        run.shared = true;
    } else if (status_line.empty()) {
        fs::remove_all(work);
        fs::create_directories(work);
        run.work = work;
        run.status = make(work);
        run.shared = true;
        const fs::path part = root / (std::string(name) + ".part");
        std::ofstream(part, std::ios::binary) << run.status << "\n" << key;
        fs::rename(part, done);
    }
    ::flock(lock, LOCK_UN);
    ::close(lock);
    /* Another key of the same hash holds the folder. */
    return run.shared ? run : own_run();
}

} // namespace test_support
