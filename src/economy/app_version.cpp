/*
 * Compares the version stored by the previous start with the running one, then stores the running
 * one for next time. The result stays in a resettable static that the getters read, so Initialize
 * has to run before they mean anything.
 */
#include "economy/app_version.h"

#include "engine/app/platform.h"
#include "engine/core/reset.h"

namespace Saves {
namespace {

struct State {
    bool versionUpdated = false;
    std::string lastVersion;
    std::string currentVersion;
};

State& S() {
    static State state;
    static bool registered = [] {
        Engine::RegisterReset("Saves::AppVersion", [] { S() = State{}; });
        return true;
    }();
    (void)registered;
    return state;
}

}  // namespace

void AppVersion::Initialize() {
    auto record = AppVersionSave::Create(AppVersionSave::kSaveName);
    record->Load();
    State& s = S();
    // Copied before SetVersion below overwrites the field that Version() refers to.
    s.lastVersion = record->Version();
    s.currentVersion = Engine::Platform::Version();
    s.versionUpdated = s.lastVersion != s.currentVersion;
    record->SetVersion(s.currentVersion);
    record->Save();
}

bool AppVersion::VersionUpdated() {
    return S().versionUpdated;
}
const std::string& AppVersion::LastVersion() {
    return S().lastVersion;
}
const std::string& AppVersion::CurrentVersion() {
    return S().currentVersion;
}

}  // namespace Saves
