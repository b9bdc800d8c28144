/*
 * Gives a fuzz target a scratch folder of its own and puts each input there as a file, for loaders
 * that read from disk.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log/log.h"

namespace Fuzz {

// A folder of this fuzz process alone (parallel workers must not share files), emptied at start.
inline const std::string& ProcessFolder(const std::string& _target) {
    // Built on the first call; later calls return the same folder whatever target they pass.
    static const std::string folder = [&] {
        std::string f = (std::filesystem::temp_directory_path() /
                         ("salon-" + _target + "-" + std::to_string(::getpid())))
                            .string();
        std::error_code ec;
        std::filesystem::remove_all(f, ec);
        std::filesystem::create_directories(f, ec);
        Engine::Log::SetStderrLevel(Engine::LogLevel::Error);
        return f;
    }();
    return folder;
}

inline void WriteFile(const std::string& _path, const uint8_t* _data, size_t _size) {
    std::filesystem::create_directories(std::filesystem::path(_path).parent_path());
    // Truncating keeps the tail of a longer earlier input out of this one.
    std::ofstream out(_path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(_data), static_cast<std::streamsize>(_size));
}

}  // namespace Fuzz
