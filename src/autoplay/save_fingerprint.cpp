/*
 * Hashes the names and contents of the regular files directly inside a folder, sorted by name so
 * that the order of the directory listing does not matter, into 16 hex digits.
 */
#include "autoplay/save_fingerprint.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/assets/files.h"

namespace Autoplay {
namespace {

// What a run writes beside the saves without it being part of them.
bool PartOfTheSave(const std::string& _name) {
    // Matches by prefix, so a name that merely starts with either of these is left out too.
    if (_name.rfind("salon.log", 0) == 0 || _name.rfind("analytics.jsonl", 0) == 0)
        return false;
    return _name.find(".tmp") == std::string::npos;
}

void Mix(uint64_t& _hash, const std::string& _bytes) {
    for (unsigned char c : _bytes) {
        _hash ^= c;
        _hash *= 1099511628211ull;
    }
    // Closes each string, so that "ab" then "c" mixes differently from "a" then "bc".
    _hash ^= 0xFF;
    _hash *= 1099511628211ull;
}

}  // namespace

std::string SaveFingerprint(const std::string& _folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // A folder that cannot be opened sets ec and yields no names, which leaves the starting hash
    // as the result.
    for (std::filesystem::directory_iterator it(_folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError) && PartOfTheSave(it->path().filename().string()))
            names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    uint64_t hash = 14695981039346656037ull;
    for (const std::string& name : names) {
        std::string content;
        if (Engine::Files::Read((std::filesystem::path(_folder) / name).string(), content) !=
            Engine::ReadResult::Ok)
            content = "?";
        Mix(hash, name);
        Mix(hash, content);
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace Autoplay
