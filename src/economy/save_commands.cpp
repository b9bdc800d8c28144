#include "economy/save_commands.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "economy/app_version.h"
#include "economy/player_progress.h"
#include "economy/player_setting.h"
#include "economy/player_shop.h"
#include "framework/saves/leftovers.h"
#include "framework/saves/save_writer.h"

namespace Saves {
namespace {

struct RecordEntry {
    const char* saveName;
    // Prints the record's decoded text, "no file", or that the file is damaged, then the
    // damaged copies kept beside it. False when the record is damaged.
    std::function<bool()> show;
    std::function<void()> reset;
};

template <class R>
RecordEntry Entry() {
    RecordEntry entry;
    entry.saveName = R::kSaveName;
    entry.show = [] {
        auto record = R::Create(R::kSaveName);
        auto* file = dynamic_cast<Vesk::Saves::PersistentDataPathFile<R>*>(record->GetSaveSystem());
        std::error_code ec;
        bool ok = true;
        if (file && !std::filesystem::exists(file->FilePath(), ec)) {
            std::printf("%s: no file\n", R::kSaveName);
        } else if (record->Load()) {
            std::printf("%s: %s\n", R::kSaveName, record->ToJson().c_str());
        } else {
            std::printf("%s: damaged, left as it was\n", R::kSaveName);
            ok = false;
        }
        if (file) {
            for (const std::string& copy : Vesk::Saves::DamagedCopies(file->FilePath()))
                std::printf("%s: damaged copy kept as %s\n", R::kSaveName, copy.c_str());
        }
        return ok;
    };
    entry.reset = [] { R::Create(R::kSaveName)->Delete(); };
    return entry;
}

std::vector<RecordEntry> Records() {
    return {Entry<PlayerProgress>(), Entry<PlayerSetting>(), Entry<PlayerShop>(),
            Entry<AppVersionSave>()};
}

}  // namespace

int RunSaveCommand(const Engine::CommandLine& _commandLine) {
    const auto& words = _commandLine.Positional();
    if (words.empty() || words[0] != "save")
        return -1;
    const std::string what = words.size() > 1 ? words[1] : "";
    if (words.size() != 2 || (what != "show" && what != "reset")) {
        std::fprintf(stderr, "salon: the save command is \"save show\" or \"save reset\"\n");
        return 2;
    }
    bool allReadable = true;
    for (const RecordEntry& record : Records()) {
        if (what == "show") {
            allReadable = record.show() && allReadable;
        } else {
            record.reset();
        }
    }
    if (what == "reset") {
        Vesk::Saves::RemoveLeftoverTemporaryFiles();
        std::printf("The save files were deleted.\n");
    }
    Vesk::Saves::SaveWriter::Shutdown();
    return allReadable ? 0 : 1;
}

}  // namespace Saves
