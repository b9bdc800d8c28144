#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Engine {

enum class ReadResult { Ok, Missing, TooLarge, Failed };

// Whole-file reading, writing and deleting. Writes are atomic: the content goes to a temporary
// file in the same folder, which then replaces the target by rename, so a crash or a full disk
// mid-write leaves the previous file as it was. Nothing throws; failures return false and say why.
namespace Files {
inline constexpr size_t kDefaultMaxBytes = 1u << 20;  // 1 MiB

bool Exists(const std::string& _path);
// Reads at most _maxBytes; a longer file is refused as TooLarge (and _out is left empty). Only
// a regular file is read: a folder, pipe, device or socket is refused as Failed, without
// waiting on it. Every file the game reads comes through here.
ReadResult Read(const std::string& _path, std::string& _out, size_t _maxBytes = kDefaultMaxBytes,
                std::string* _error = nullptr);
// Whether _path is a regular file, found the way Read finds it (without waiting on a pipe), for
// readers that open files themselves; _error says what it is otherwise.
bool IsRegularFile(const std::string& _path, std::string* _error = nullptr);
bool WriteAtomic(const std::string& _path, const std::string& _content,
                 std::string* _error = nullptr);
// A missing file is not an error.
bool Delete(const std::string& _path, std::string* _error = nullptr);

// Moves _path aside to _path + _suffix, first shifting the copies already there one step older
// (_suffix.1, _suffix.2 …) and dropping the oldest, so at most _keep copies remain.
bool MoveAside(const std::string& _path, const std::string& _suffix, int _keep,
               std::string* _error = nullptr);
// The copies MoveAside keeps for _path, newest first.
std::vector<std::string> AsideCopies(const std::string& _path, const std::string& _suffix,
                                     int _keep);

// Removes the temporary files that atomic writes of a file whose name ends in _ending left in
// _folder when their process died before renaming them. Files of a running process stay: it
// may be writing them now. Returns the paths removed.
std::vector<std::string> RemoveDeadTemporaries(const std::string& _folder,
                                               const std::string& _ending);

// Test hook: the next atomic writes fail after this many bytes, as a full disk would
// (negative: no fault). Cleared by Engine::ResetAll().
void SetWriteFaultAfterBytes(long _bytes);
}  // namespace Files

}  // namespace Engine
