/* Replacing a file through a temporary file, and the hook that makes one step fail. */
#include "vos_file_replace.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

VosT_File_Fault vos_fault_step = VOSC_FILE_FAULT_NONE;
int vos_fault_errno = 0;

// True when the pending fault is for `step`; the fault is then used up and errno set.
bool vos_fault_hits(VosT_File_Fault step) {
    if (vos_fault_step != step) return false;
    vos_fault_step = VOSC_FILE_FAULT_NONE;
    errno = vos_fault_errno ? vos_fault_errno : ENOSPC;
    return true;
}

// The process id that `name` holds after `prefix`: decimal digits only, a valid id; 0 when not.
long vos_tmp_pid_of(const char *name, const std::string &prefix) {
    if (std::strncmp(name, prefix.c_str(), prefix.size()) != 0) return 0;
    const char *digits = name + prefix.size();
    long pid = 0;
    for (const char *p = digits; *p; ++p) {
        if (*p < '0' || *p > '9' || p - digits >= 10) return 0;
        pid = pid * 10 + (*p - '0');
    }
    return *digits && pid > 0 && pid <= INT_MAX ? pid : 0;
}

} // namespace

extern "C" {

int32_t Vos_File_Replace_Stale_Remove(const char *path) {
    if (!path || !*path) return 0;
    const int saved_errno = errno;
    int32_t removed = 0;
    try {
        const std::string target(path);
        const size_t slash = target.rfind('/');
        const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
        const std::string prefix = (slash == std::string::npos ? target : target.substr(slash + 1)) + ".tmp.";
        if (prefix.size() == 5) return 0; // a folder's name: no file of its own
        const std::unique_ptr<DIR, int (*)(DIR *)> dir(opendir(folder.c_str()), &closedir);
        while (const dirent *entry = dir ? readdir(dir.get()) : nullptr) {
            const long pid = vos_tmp_pid_of(entry->d_name, prefix);
            if (pid == 0 || pid == static_cast<long>(getpid())) continue;
            // A process that runs (or that this one may not signal) may be writing it still.
            if (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
            const std::string file = folder + "/" + entry->d_name;
            struct stat st {};
            if (lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
            if (std::remove(file.c_str()) == 0) ++removed;
        }
    } catch (...) {}
    errno = saved_errno;
    return removed;
}

FILE *Vos_File_Replace_Open(const char *path, const char *mode, char *tmp_path, size_t size) {
    if (!path || !*path || !tmp_path || size == 0) {
        errno = EINVAL;
        return nullptr;
    }
    Vos_File_Replace_Stale_Remove(path);
    const int n = std::snprintf(tmp_path, size, "%s.tmp.%ld", path, static_cast<long>(getpid()));
    if (n < 0 || static_cast<size_t>(n) >= size) {
        tmp_path[0] = '\0';
        errno = ENAMETOOLONG;
        return nullptr;
    }
    return std::fopen(tmp_path, mode ? mode : "w");
}

int32_t Vos_File_Replace_Commit(FILE *file, const char *tmp_path, const char *path, int *err_no) {
    int first = 0;
    auto fail = [&first](int e) {
        if (!first) first = e ? e : EIO;
    };
    if (!file) {
        fail(EINVAL);
    } else {
        if (std::ferror(file)) fail(EIO);
        if (vos_fault_hits(VOSC_FILE_FAULT_FLUSH) || std::fflush(file) != 0) fail(errno);
        if (!first && (vos_fault_hits(VOSC_FILE_FAULT_SYNC) || fsync(fileno(file)) != 0)) fail(errno);
        // The stream is closed whatever happened before; a failing close can lose buffered text.
        const bool injected = vos_fault_hits(VOSC_FILE_FAULT_CLOSE);
        const int saved = errno;
        if (std::fclose(file) != 0 || injected) fail(injected ? saved : errno);
    }
    if (!first && tmp_path && path && (vos_fault_hits(VOSC_FILE_FAULT_RENAME) || std::rename(tmp_path, path) != 0)) fail(errno);
    if (!tmp_path || !path) fail(EINVAL);
    if (first) {
        if (tmp_path) std::remove(tmp_path);
        if (err_no) *err_no = first;
        errno = first;
        return 0;
    }
    return 1;
}

void Vos_File_Replace_Abort(FILE *file, const char *tmp_path) {
    if (file) std::fclose(file);
    if (tmp_path && *tmp_path) std::remove(tmp_path);
}

void Vos_File_Fault_Inject(VosT_File_Fault step, int err_no) {
    vos_fault_step = step;
    vos_fault_errno = err_no;
}

} // extern "C"
