// Feeds arbitrary bytes to the save records as the game reads them: the bytes become the file of
// each of the four records, which is loaded under its real save name and then saved again (so a
// damaged file goes through being set aside). It must report, never crash or throw.
#include <cstddef>
#include <cstdint>

#include "economy/app_version.h"
#include "economy/player_progress.h"
#include "economy/player_setting.h"
#include "economy/player_shop.h"
#include "engine/assets/paths.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "framework/saves/leftovers.h"
#include "framework/saves/save_writer.h"
#include "fuzz_folder.h"

namespace {

template <class R>
void LoadAndSave(const uint8_t* _data, size_t _size) {
    auto record = R::Create(R::kSaveName);
    auto* file = dynamic_cast<Vesk::Saves::PersistentDataPathFile<R>*>(record->GetSaveSystem());
    Fuzz::WriteFile(file->FilePath(), _data, _size);
    Fuzz::WriteFile(file->FilePath() + ".tmp2147483646-0", _data, _size);
    Vesk::Saves::RemoveLeftoverTemporaryFiles();
    record->Load();
    (void)record->ToJson();
    record->Save();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size) {
    const std::string& folder = Fuzz::ProcessFolder("save-record-fuzz");
    Engine::ResetAll();
    Engine::Paths::SetPersistentDir(folder);
    Engine::LogCapture quiet;  // keeps the messages out of the fuzzer's output
    LoadAndSave<Saves::PlayerProgress>(_data, _size);
    LoadAndSave<Saves::PlayerSetting>(_data, _size);
    LoadAndSave<Saves::PlayerShop>(_data, _size);
    LoadAndSave<Saves::AppVersionSave>(_data, _size);
    // The writer thread may still hold this run's text: a run ends when its saves have.
    Vesk::Saves::SaveWriter::Flush();
    return 0;
}
