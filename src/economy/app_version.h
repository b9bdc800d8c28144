#pragma once

#include <string>
#include <string_view>

#include "framework/saves/data.h"

namespace Saves {

// The application version seen at the previous start.
class AppVersionSave : public Vesk::Saves::Data<AppVersionSave> {
  public:
    static constexpr std::string_view kClassName = "Saves.AppVersionSave";
    static constexpr const char* kSaveName = "AppVersion";

    const std::string& Version() const { return version; }
    void SetVersion(const std::string& _value) { version = _value; }

    static auto Fields() {
        return std::make_tuple(Vesk::Saves::MakeField("version", &AppVersionSave::version));
    }

  private:
    std::string version = "0.0.0";
};

// Whether this start runs a different version from the previous one.
class AppVersion {
  public:
    static constexpr std::string_view kClassName = "Saves.AppVersion";

    // Reads the previous version, records the current one and saves it. Called once at start-up.
    static void Initialize();

    static bool VersionUpdated();
    static const std::string& LastVersion();
    static const std::string& CurrentVersion();
};

// A VIP customer's saved state; plain value, not saved by itself.
struct Vip {
    explicit Vip(std::string _saveID) : SaveID(std::move(_saveID)) {}
    std::string SaveID;
    bool Unlocked = false;
    std::string PicturePath;
};

}  // namespace Saves
