/*
 * Reads, writes, rotates and deletes whole files through POSIX calls and std::filesystem,
 * reporting failures by return value and an optional error text. Read and IsRegularFile share
 * OpenRegular, which decides what may be opened. WriteAtomic fills a uniquely named temporary
 * file, syncs it and renames it over the target; RemoveDeadTemporaries later recognises leftovers
 * by that same naming scheme, so the two must change together. The write fault and the
 * temporary-file counter are process-wide atomics.
 */
#include "engine/assets/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/reset.h"

namespace Engine::Files {
namespace {

// Holds the byte count after which writes fail, or -1 for none. The first call also registers the
// reset, exactly once, through the initialiser of a static.
std::atomic<long>& WriteFault() {
    static std::atomic<long> fault{-1};
    static bool registered = [] {
        RegisterReset("Engine::Files", [] { WriteFault() = -1; });
        return true;
    }();
    (void)registered;
    return fault;
}

// Temporary files are named <target><kTempMark><pid>-<counter>.
constexpr const char* kTempMark = ".tmp";

// fetch_add gives each write in this process its own number, so two threads writing the same
// target don't share a temporary file.
std::atomic<unsigned>& TempCounter() {
    static std::atomic<unsigned> counter{0};
    return counter;
}

void SetError(std::string* _error, const std::string& _text) {
    if (_error)
        *_error = _text;
}

std::string ErrnoText(int _errno) {
    return std::strerror(_errno);
}

// write may accept fewer bytes than asked, so the loop continues from what is done. With 100 bytes
// of content and a fault at 40, 40 bytes reach the file and the call then fails with ENOSPC; a
// fault at 100 or more has no effect.
bool WriteAll(int _fd, const std::string& _content, long _faultAfter, int& _errno) {
    size_t limit = _content.size();
    bool fault = _faultAfter >= 0 && static_cast<size_t>(_faultAfter) < limit;
    if (fault)
        limit = static_cast<size_t>(_faultAfter);
    size_t done = 0;
    while (done < limit) {
        ssize_t n = ::write(_fd, _content.data() + done, limit - done);
        if (n < 0) {
            // A signal interrupted the call before anything was written, so the same bytes are
            // tried again.
            if (errno == EINTR)
                continue;
            _errno = errno;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (fault) {
        _errno = ENOSPC;
        return false;
    }
    return true;
}

}  // namespace

// Folders and other non-regular files give false, and so does a path that can't be examined, since
// the error code is dropped.
bool Exists(const std::string& _path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(_path, ec);
}

namespace {

// Opened without blocking, then checked: opening a pipe for reading waits for a writer, and a
// device can be endless. Only a regular file is opened (the descriptor, else -1 and _result).
int OpenRegular(const std::string& _path, struct stat& _info, ReadResult& _result,
                std::string* _error) {
    int fd = ::open(_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // Saved at once, because building the message strings below could change errno.
        const int err = errno;
        // ENOTDIR means that a parent in the path is not a folder, so the file can't exist and
        // counts as missing too.
        _result = err == ENOENT || err == ENOTDIR ? ReadResult::Missing : ReadResult::Failed;
        SetError(_error, _result == ReadResult::Missing
                             ? _path + " does not exist"
                             : _path + " cannot be opened: " + ErrnoText(err));
        return -1;
    }
    // Asks about the open descriptor rather than the path, so the type and size belong to the very
    // file that will be read, even if the path is replaced meanwhile.
    if (::fstat(fd, &_info) != 0 || !S_ISREG(_info.st_mode)) {
        const bool folder = S_ISDIR(_info.st_mode);
        ::close(fd);
        _result = ReadResult::Failed;
        SetError(_error, folder ? _path + " is a folder, not a file"
                                : _path +
                                      " is not a regular file (a pipe, device or socket) "
                                      "and was not read");
        return -1;
    }
    _result = ReadResult::Ok;
    return fd;
}

}  // namespace

bool IsRegularFile(const std::string& _path, std::string* _error) {
    struct stat info {};
    ReadResult result = ReadResult::Ok;
    int fd = OpenRegular(_path, info, result, _error);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

ReadResult Read(const std::string& _path, std::string& _out, size_t _maxBytes,
                std::string* _error) {
    // Cleared before anything can fail and filled only at the end, so a caller never sees partial
    // content.
    _out.clear();
    struct stat info {};
    ReadResult opened = ReadResult::Ok;
    int fd = OpenRegular(_path, info, opened, _error);
    if (fd < 0)
        return opened;
    // Refuses by the reported size first, before reserving memory or reading.
    if (static_cast<unsigned long long>(info.st_size) > _maxBytes) {
        ::close(fd);
        SetError(_error, _path + " is larger than " + std::to_string(_maxBytes) +
                             " bytes and was not read");
        return ReadResult::TooLarge;
    }
    // The size may change while it is read: the limit holds whatever the file does.
    std::string data;
    data.reserve(static_cast<size_t>(info.st_size));
    char buffer[16384];
    bool tooLarge = false;
    bool failed = false;
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            failed = true;
            break;
        }
        if (n == 0)
            break;
        // Tested before appending, so data never grows past the limit. At a limit of 1048576 with
        // 1040000 bytes held, a full 16384-byte chunk would make 1056384 and is refused.
        if (data.size() + static_cast<size_t>(n) > _maxBytes) {
            tooLarge = true;
            break;
        }
        data.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    if (tooLarge) {
        SetError(_error, _path + " is larger than " + std::to_string(_maxBytes) +
                             " bytes and was not read");
        return ReadResult::TooLarge;
    }
    if (failed) {
        SetError(_error, _path + " could not be read to the end");
        return ReadResult::Failed;
    }
    _out = std::move(data);
    return ReadResult::Ok;
}

// The order matters: write, sync, close, then rename. Each step runs only if the earlier ones
// succeeded, except close, which must always release the descriptor.
bool WriteAtomic(const std::string& _path, const std::string& _content, std::string* _error) {
    // For "a.json" in process 4321 the first name is "a.json.tmp4321-0". Being beside the target
    // keeps the rename within one folder.
    std::string temp = _path + kTempMark + std::to_string(::getpid()) + "-" +
                       std::to_string(TempCounter().fetch_add(1));
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        SetError(_error, "cannot create " + temp + ": " + ErrnoText(errno));
        return false;
    }
    int err = 0;
    bool ok = WriteAll(fd, _content, WriteFault().load(), err);
    // Flushes the content before the rename, so the target's name isn't given to data that the
    // disk has not yet accepted.
    if (ok && ::fsync(fd) != 0) {
        err = errno;
        ok = false;
    }
    // close is called first in the condition so that it runs even after a failure, while the
    // earlier error is the one kept.
    if (::close(fd) != 0 && ok) {
        err = errno;
        ok = false;
    }
    if (ok && std::rename(temp.c_str(), _path.c_str()) != 0) {
        err = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        SetError(_error, "cannot write " + _path + ": " + ErrnoText(err));
    }
    return ok;
}

bool Delete(const std::string& _path, std::string* _error) {
    std::error_code ec;
    if (!std::filesystem::exists(_path, ec))
        return true;
    // remove returns false without an error code if the file vanished after the check above, and
    // that is reported as a failure too.
    if (!std::filesystem::remove(_path, ec) || ec) {
        SetError(_error, "cannot delete " + _path + ": " + ec.message());
        return false;
    }
    return true;
}

namespace {

// Where MoveAside keeps copies of _path, newest first: _suffix, _suffix.1, _suffix.2 …
std::vector<std::string> AsideSlots(const std::string& _path, const std::string& _suffix,
                                    int _keep) {
    std::vector<std::string> slots;
    for (int i = 0; i < _keep; ++i)
        slots.push_back(_path + _suffix + (i == 0 ? "" : "." + std::to_string(i)));
    return slots;
}

}  // namespace

bool MoveAside(const std::string& _path, const std::string& _suffix, int _keep,
               std::string* _error) {
    namespace fs = std::filesystem;
    // At least one slot is needed, since both slots.back() and slots.front() are used below.
    const std::vector<std::string> slots = AsideSlots(_path, _suffix, std::max(_keep, 1));
    std::error_code ec;
    fs::remove(slots.back(), ec);
    // Goes from oldest to newest so that each rename lands on a slot already vacated. With _keep
    // at 3: ".2" is removed, ".1" becomes ".2", the plain suffix becomes ".1", and then _path
    // takes the plain suffix.
    for (size_t i = slots.size() - 1; i > 0; --i) {
        if (fs::exists(slots[i - 1], ec))
            fs::rename(slots[i - 1], slots[i], ec);
        if (ec) {
            SetError(_error,
                     "cannot move " + slots[i - 1] + " to " + slots[i] + ": " + ec.message());
            return false;
        }
    }
    fs::rename(_path, slots.front(), ec);
    if (ec) {
        SetError(_error, "cannot move " + _path + " to " + slots.front() + ": " + ec.message());
        return false;
    }
    return true;
}

std::vector<std::string> AsideCopies(const std::string& _path, const std::string& _suffix,
                                     int _keep) {
    std::vector<std::string> copies;
    // Slots can have gaps, so each one is tested and only existing files are returned; their order
    // stays newest first.
    for (std::string& slot : AsideSlots(_path, _suffix, _keep)) {
        if (Exists(slot))
            copies.push_back(std::move(slot));
    }
    return copies;
}

std::vector<std::string> RemoveDeadTemporaries(const std::string& _folder,
                                               const std::string& _ending) {
    namespace fs = std::filesystem;
    std::vector<std::string> removed;
    const std::string mark = _ending + kTempMark;
    std::error_code ec;
    // A folder that can't be opened sets ec, so the loop doesn't run and the result is empty.
    for (fs::directory_iterator it(_folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Searches from the right, so a mark that also occurs earlier in the file's own name is
        // passed over.
        size_t at = name.rfind(mark);
        if (at == std::string::npos || !it->is_regular_file(ec))
            continue;
        // What follows the mark is "<pid>-<counter>".
        const std::string rest = name.substr(at + mark.size());
        size_t dash = rest.find('-');
        // Requires one to ten characters before the first dash, and digits and dashes only, so
        // unrelated files are left alone and stol, which throws on text that is no number, gets
        // digits.
        if (dash == 0 || dash == std::string::npos || dash > 10 ||
            rest.find_first_not_of("0123456789-") != std::string::npos) {
            continue;
        }
        const long pid = std::stol(rest.substr(0, dash));
        // Signal 0 delivers nothing and only tests whether the process exists. ESRCH alone proves
        // it gone; a refusal such as EPERM means it is there. Zero is not passed to kill, where it
        // would mean the caller's own process group.
        if (pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH))
            continue;  // still running (or not ours to ask about)
        // Kept apart from ec, which the loop condition tests: one file that can't be removed must
        // not end the scan.
        std::error_code removeError;
        if (fs::remove(it->path(), removeError))
            removed.push_back(it->path().string());
    }
    return removed;
}

// The setting isn't used up by a failed write; it applies to each later WriteAtomic until it is
// changed or reset.
void SetWriteFaultAfterBytes(long _bytes) {
    WriteFault() = _bytes;
}

}  // namespace Engine::Files
