// Replacing a file through a temporary file, and the hook that makes one step fail.
#include "vos_file_replace.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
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

}  // namespace

extern "C" {

FILE *Vos_File_Replace_Open(const char *path, const char *mode, char *tmp_path, size_t size) {
    if (!path || !*path || !tmp_path || size == 0) {
        errno = EINVAL;
        return nullptr;
    }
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
    if (!first && tmp_path && path && (vos_fault_hits(VOSC_FILE_FAULT_RENAME) || std::rename(tmp_path, path) != 0))
        fail(errno);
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

}  // extern "C"
