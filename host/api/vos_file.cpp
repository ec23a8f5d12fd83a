/* Host files, folders and dates over the C++ file-system library and the C time functions. */
#include "vos_file.h"

#include "vos_clock.h"
#include "vos_date_internal.h"

#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Paths built with the host's other separator work as well.
std::string host_path(const char *path) {
    std::string p = path;
    std::replace(p.begin(), p.end(), '\\', '/');
    return p;
}

bool is_separator(char c) { return c == '/' || c == '\\'; }

char *copy_out(const std::string &text, char *buf, size_t size) {
    if (buf != nullptr && size > 0) prg_string_copy_to_buffer(buf, size, text.c_str());
    return buf;
}

const char *const day_names[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
using vos_date::month_index;
using vos_date::month_names;

bool local_time(VosT_Date date, std::tm *out) {
    std::time_t t = static_cast<std::time_t>(date);
    return localtime_r(&t, out) != nullptr;
}

// Day and month names are the host's own English texts, whatever the process locale.
std::string date_text(VosT_Date date, bool with_day) {
    std::tm tm{};
    if (!local_time(date, &tm)) return std::string();
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s%s%s %02d %02d:%02d:%02d %d", with_day ? day_names[tm.tm_wday % 7] : "",
                  with_day ? " " : "", month_names[tm.tm_mon % 12], tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                  tm.tm_year + 1900);
    return buf;
}

bool is_day_name(const char *name) {
    for (const char *d : day_names)
        if (std::strcmp(name, d) == 0) return true;
    return false;
}

} // namespace

VosT_Boolean Vos_File_Verify(const char *path) {
    if (path == nullptr || path[0] == '\0') return VOSC_FALSE;
    struct stat st;
    return stat(host_path(path).c_str(), &st) == 0 ? VOSC_TRUE : VOSC_FALSE;
}

namespace {

// The library's copy: any source and target, an existing target replaced.
bool vos_copy_replacing(const std::string &from, const std::string &to) {
    std::error_code ec;
    bool ok = fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    return ok && !ec;
}

int vos_close_keeping_errno(int fd) {
    const int saved = errno;
    const int rc = ::close(fd);
    errno = saved;
    return rc;
}

// Copies `size` bytes from `in` to `out`, by sendfile and, where the kernel refuses it for
// these files, by read and write. A source that ends early ends the copy.
bool vos_copy_bytes(int in, int out, off_t size) {
    off_t done = 0;
    while (done < size) {
        const size_t want = static_cast<size_t>(std::min<off_t>(size - done, off_t{1} << 30));
        const ssize_t n = ::sendfile(out, in, nullptr, want);
        if (n > 0) {
            done += n;
            continue;
        }
        if (n == 0) return true;
        if (errno == EINTR) continue;
        if (errno != EINVAL && errno != ENOSYS) return false;
        char buf[64 * 1024];
        while (true) {
            const ssize_t r = ::read(in, buf, sizeof buf);
            if (r == 0) return true;
            if (r < 0) {
                if (errno == EINTR) continue;
                return false;
            }
            for (ssize_t w = 0; w < r;) {
                const ssize_t k = ::write(out, buf + w, static_cast<size_t>(r - w));
                if (k < 0 && errno == EINTR) continue;
                if (k <= 0) return false;
                w += k;
            }
        }
    }
    return true;
}

// Copies `source` to `target` as the library's copy does (a regular source; the target gets the
// source's bytes and permissions; an existing target is replaced), with the fewest file-system
// calls for the common case of a new target: the target is created exclusively, so no status
// call of the target is needed before; its status after the copy, read from the open file,
// gives the permissions to mend (when the creation mask took some away).
bool vos_copy(const std::string &from, const std::string &to) {
    // Not blocking: a pipe as source is refused below instead of waiting for a writer.
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in < 0) return false;
    struct stat src;
    if (::fstat(in, &src) != 0 || !S_ISREG(src.st_mode)) {
        vos_close_keeping_errno(in);
        return false;
    }
    const mode_t perms = src.st_mode & 07777;
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, perms);
    if (out < 0) {
        vos_close_keeping_errno(in);
        // Something is there already (a file to replace, the source itself, a link, a folder):
        // the library's copy decides it.
        return errno == EEXIST && vos_copy_replacing(from, to);
    }
    bool ok = vos_copy_bytes(in, out, src.st_size);
    struct stat dst;
    const bool known = ok && ::fstat(out, &dst) == 0;
    if (known && (dst.st_mode & 07777) != perms && ::fchmod(out, perms) != 0) ok = false;
    if (::close(out) != 0) ok = false;
    ::close(in);
    return ok;
}

} // namespace

VosT_Boolean Vos_File_Copy_Quiet(const char *source, const char *target) {
    if (source == nullptr || target == nullptr) return VOSC_FALSE;
    return vos_copy(host_path(source), host_path(target)) ? VOSC_TRUE : VOSC_FALSE;
}

VosT_Boolean Vos_File_Remove(const char *path) {
    if (path == nullptr) return VOSC_FALSE;
    return std::remove(host_path(path).c_str()) == 0 ? VOSC_TRUE : VOSC_FALSE;
}

VosT_Boolean Vos_File_Move(const char *source, const char *target) {
    if (source == nullptr || target == nullptr) return VOSC_FALSE;
    std::string from = host_path(source), to = host_path(target);
    if (std::rename(from.c_str(), to.c_str()) == 0) return VOSC_TRUE;
    if (errno != EXDEV) return VOSC_FALSE;
    // Another file system: copy, then remove the source only once the copy is complete.
    if (!Vos_File_Copy_Quiet(source, target)) return VOSC_FALSE;
    return std::remove(from.c_str()) == 0 ? VOSC_TRUE : VOSC_FALSE;
}

char *Vos_File_Base_Name_Get(const char *path, char *name, size_t size) {
    if (path == nullptr) return copy_out("", name, size);
    const char *base = path;
    for (const char *c = path; *c != '\0'; ++c)
        if (is_separator(*c)) base = c + 1;
    return copy_out(base, name, size);
}

VosT_Boolean Vos_File_Dir_Path_Get(const char *path, int32_t level, char *dir, size_t size) {
    copy_out("", dir, size);
    if (path == nullptr || level < 1) return VOSC_FALSE;
    std::string p = path;
    size_t end = p.size(); // the folder part is p[0, end)
    for (int32_t i = 0; i < level; ++i) {
        if (end == 0) return VOSC_FALSE;
        // Step over the separator that ends the previous level, then find the one before.
        size_t search = i == 0 ? end : end - 1;
        size_t sep = std::string::npos;
        for (size_t j = search; j > 0; --j)
            if (is_separator(p[j - 1])) {
                sep = j - 1;
                break;
            }
        if (sep == std::string::npos) return VOSC_FALSE;
        end = sep + 1;
    }
    copy_out(p.substr(0, end), dir, size);
    return VOSC_TRUE;
}

VosT_Boolean Vos_File_Dir_Delete(const char *path) {
    if (path == nullptr || *path == '\0') return 0;
    try {
        std::error_code ec;
        const fs::path dir = host_path(path);
        fs::remove_all(dir, ec);
        return !fs::exists(dir, ec) && !ec ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

PrgT_List *prg_dir_contents(const char *path) {
    PrgT_List *list = prg_list_create();
    if (path == nullptr) return list;
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(host_path(path), ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    for (const std::string &n : names) prg_list_insert(list, prg_string_copy(n.c_str()), PRGC_LISTPOS_TAIL);
    return list;
}

void Vos_Date_Current_Get(VosT_Date *date) {
    if (date != nullptr) *date = static_cast<VosT_Date>(Vos_Clock_Now_Get());
}

VosT_Boolean Vos_File_Mod_Date_Get(const char *path, VosT_Date *date) {
    struct stat st;
    bool ok = path != nullptr && stat(host_path(path).c_str(), &st) == 0;
    if (date != nullptr) *date = ok ? static_cast<VosT_Date>(st.st_mtime) : -1;
    return ok ? VOSC_TRUE : VOSC_FALSE;
}

int32_t Vos_Date_Order(VosT_Date first, VosT_Date second) { return first < second ? 1 : first > second ? -1 : 0; }

char *Vos_Date_To_Str_Local(VosT_Date date, char *buf, size_t size) { return copy_out(date_text(date, true), buf, size); }

char *Vos_Date_To_Str_Local_No_Day(VosT_Date date, char *buf, size_t size) { return copy_out(date_text(date, false), buf, size); }

char *Vos_Date_To_File_Suffix(VosT_Date date, char *buf, size_t size) {
    std::tm tm{};
    char text[32] = "";
    if (local_time(date, &tm))
        std::snprintf(text, sizeof text, "%04d%02d%02d_%02d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                      tm.tm_min, tm.tm_sec);
    return copy_out(text, buf, size);
}

VosT_Boolean Vos_Date_From_Single_String_Core(const char *text, VosT_Date *date, int32_t /*mode*/) {
    if (text == nullptr || date == nullptr) return VOSC_FALSE;
    char first[8] = "", month[8] = "";
    int day = 0, hour = 0, min = 0, sec = 0, year = 0, used = 0;
    const char *rest = text;
    if (std::sscanf(rest, " %7s%n", first, &used) != 1) return VOSC_FALSE;
    if (is_day_name(first)) rest += used;
    used = 0;
    if (std::sscanf(rest, " %7s %d %d:%d:%d %d %n", month, &day, &hour, &min, &sec, &year, &used) != 6 || used == 0)
        return VOSC_FALSE;
    if (rest[used] != '\0') return VOSC_FALSE;
    std::time_t t = 0;
    if (!vos_date::local_fields_to_time(year, month_index(month), day, hour, min, sec, &t) || t < 0 || t > INT32_MAX)
        return VOSC_FALSE;
    *date = static_cast<VosT_Date>(t);
    return VOSC_TRUE;
}
