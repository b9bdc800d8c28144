/*
 * Shows or erases the saved data from the command line. A small table pairs each listed record
 * type with one closure that prints it and one that deletes it, so RunSaveCommand and
 * EraseSavedData walk the same list without knowing the types. RunSaveCommand settles the wording
 * and the folder first, then prints or deletes, shuts the save writer down and turns the outcome
 * into an exit status. EraseSavedData does the deleting and can also be called on its own.
 */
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
#include "economy/vip_photos.h"
#include "engine/app/app.h"
#include "engine/assets/files.h"
#include "engine/assets/paths.h"
#include "engine/assets/preferences.h"
#include "framework/saves/leftovers.h"
#include "framework/saves/save_writer.h"
#include "services/local/journal.h"

namespace Saves {
namespace {

struct RecordEntry {
    const char* saveName;
    // Prints the record's decoded text, "no file", or that the file is damaged, then the
    // damaged copies kept beside it. False when the record is damaged.
    std::function<bool()> show;
    // Deletes the record's file; false when it is still there afterwards.
    std::function<bool()> reset;
};

// Builds the table row for record type R. The closures capture nothing and make a fresh record at
// each call, so a row can be copied freely and does no file work until it is called.
template <class R>
RecordEntry Entry() {
    RecordEntry entry;
    entry.saveName = R::kSaveName;
    entry.show = [] {
        auto record = R::Create(R::kSaveName);
        // Null when the record is kept by another kind of save system: there is then no path to
        // test, and Load alone decides what is printed.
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
            // Copies are listed even when the record itself has no file, and they do not change
            // the result.
            for (const std::string& copy : Vesk::Saves::DamagedCopies(file->FilePath()))
                std::printf("%s: damaged copy kept as %s\n", R::kSaveName, copy.c_str());
        }
        return ok;
    };
    entry.reset = [] {
        auto record = R::Create(R::kSaveName);
        record->Delete();
        auto* file = dynamic_cast<Vesk::Saves::PersistentDataPathFile<R>*>(record->GetSaveSystem());
        std::error_code ec;
        // Success means the file is gone, whatever Delete met on the way, so a record that never
        // had a file counts as reset.
        return !file || !std::filesystem::exists(file->FilePath(), ec);
    };
    return entry;
}

std::vector<RecordEntry> Records() {
    return {Entry<PlayerProgress>(), Entry<PlayerSetting>(), Entry<PlayerShop>(),
            Entry<AppVersionSave>()};
}

}  // namespace

std::vector<std::string> EraseSavedData() {
    std::vector<std::string> remaining;
    for (const RecordEntry& record : Records()) {
        if (!record.reset())
            remaining.emplace_back(record.saveName);
    }
    Vesk::Saves::RemoveLeftoverTemporaryFiles();
    // An open journal would go on writing into the deleted file.
    Vantor::Local::Journal::Close();
    for (const char* name : {Engine::Preferences::kFileName, Vantor::Local::Journal::kFileName}) {
        if (!Engine::Files::Delete(Engine::Paths::Persistent(name)))
            remaining.emplace_back(name);
    }
    return remaining;
}

int RunSaveCommand(const Engine::CommandLine& _commandLine) {
    const auto& words = _commandLine.Positional();
    if (words.empty() || words[0] != "save")
        return -1;
    const std::string what = words.size() > 1 ? words[1] : "";
    // Once the first word is "save", exactly one known word must follow: "save" alone and "save
    // show all" are both refused here.
    if (words.size() != 2 || (what != "show" && what != "reset")) {
        return Engine::App::Refuse("the save command is \"save show\" or \"save reset\"");
    }
    // Only looking: a folder that is not there is not made, nor one that is written to.
    if (what == "show")
        Engine::Paths::LookOnlyAtPersistentDir();
    const std::string& folder = Engine::Paths::PersistentDirPath();
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        // Something else under that name is an error; nothing under it only means that nothing was
        // saved, which ends with status 0.
        if (std::filesystem::exists(folder, ec)) {
            return Engine::App::Refuse("the save folder " + folder + " is not a folder");
        }
        if (what == "reset") {
            std::printf("There is no save folder at %s: nothing to delete.\n", folder.c_str());
        } else {
            for (const RecordEntry& record : Records())
                std::printf("%s: no file\n", record.saveName);
        }
        return 0;
    }
    bool allReadable = true;
    std::string remaining;
    if (what == "show") {
        // show() stands first in the &&, so the records after a damaged one are still printed
        // while the false result sticks.
        for (const RecordEntry& record : Records())
            allReadable = record.show() && allReadable;
        for (const VipPhotos::Photo& photo : VipPhotos::List(folder))
            std::printf("%s\n", VipPhotos::Describe(photo).c_str());
    } else {
        for (const std::string& name : EraseSavedData())
            remaining += (remaining.empty() ? "" : ", ") + name;
    }
    Vesk::Saves::SaveWriter::Shutdown();
    if (what == "reset") {
        if (!remaining.empty()) {
            std::fprintf(stderr,
                         "salon: these save records could not be deleted and remain in %s: %s\n",
                         folder.c_str(), remaining.c_str());
            return 1;
        }
        std::printf(
            "The save files, the preferences (%s, with the consent answer) and the "
            "analytics journal (%s) were deleted.\n",
            Engine::Preferences::kFileName, Vantor::Local::Journal::kFileName);
    }
    // A damaged record is worth a status a script can see.
    return allReadable ? 0 : 1;
}

}  // namespace Saves
