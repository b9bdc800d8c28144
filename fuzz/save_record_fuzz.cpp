// Feeds arbitrary bytes to the save record loader: it must report, never crash or throw.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "economy/player_progress.h"
#include "economy/player_shop.h"
#include "engine/assets/paths.h"
#include "engine/log/log.h"

namespace {

const std::string& Folder() {
    static const std::string folder = [] {
        std::string f = (std::filesystem::temp_directory_path() / "salon-save-fuzz").string();
        std::filesystem::create_directories(f);
        Engine::Paths::SetPersistentDir(f);
        Engine::Log::SetStderrLevel(Engine::LogLevel::Error);
        return f;
    }();
    return folder;
}

template <class R>
void LoadFrom(const uint8_t* _data, size_t _size) {
    auto record = R::Create("Fuzz");
    auto* file = dynamic_cast<Vesk::Saves::PersistentDataPathFile<R>*>(record->GetSaveSystem());
    {
        std::ofstream out(file->FilePath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(_data), static_cast<std::streamsize>(_size));
    }
    record->Load();
    (void)record->ToJson();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size) {
    Folder();
    Engine::LogCapture quiet;  // keeps the messages out of the fuzzer's output
    LoadFrom<Saves::PlayerProgress>(_data, _size);
    LoadFrom<Saves::PlayerShop>(_data, _size);
    return 0;
}
