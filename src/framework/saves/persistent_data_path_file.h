#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/assets/files.h"
#include "engine/assets/json.h"
#include "engine/assets/paths.h"
#include "engine/log/log.h"
#include "framework/saves/hex_text.h"
#include "framework/saves/leftovers.h"
#include "framework/saves/record_fields.h"
#include "framework/saves/save_system.h"
#include "framework/saves/save_writer.h"

namespace Vesk::Saves {

// A record stored as one file in the persistent folder: the file is named after the hexadecimal
// form of the save name and holds the hexadecimal form of the record's compact JSON text.
template <class T>
class PersistentDataPathFile : public SaveSystem<T> {
  public:
    explicit PersistentDataPathFile(Data<T>& _data)
        : SaveSystem<T>(_data),
          fileName(ConvertAsciiToHex(_data.Name())),
          filePath(Engine::Paths::PersistentDir() + "/" + fileName + ".save") {}

    const std::string& FileName() const { return fileName; }
    const std::string& FilePath() const { return filePath; }

    // The text is taken now, on the caller's thread; the writer thread only writes it.
    void Save() override {
        if (damaged && !SetDamagedFileAside())
            return;
        SaveWriter::Enqueue(filePath, ConvertAsciiToHex(this->data->ToJson()), fileName);
    }

    bool Load() override {
        SaveWriter::Flush(filePath);  // a save of it in flight is read back, not the file before
        damaged = false;
        std::error_code ec;
        if (!std::filesystem::exists(filePath, ec))
            return true;  // a first start
        std::string content, why;
        if (Engine::Files::Read(filePath, content, Engine::Files::kDefaultMaxBytes, &why) !=
            Engine::ReadResult::Ok) {
            return Fail(why);
        }
        std::string text;
        if (!ConvertHexToAscii(content, text, &why))
            return Fail("its content: " + why);
        std::string parseError;
        auto json = Engine::Json::Parse(text, filePath, &parseError);
        if (!json)
            return Fail(parseError);
        // Decode into a copy, so a file that is bad half-way changes nothing.
        T copy(static_cast<const T&>(*this->data));
        if (!FieldsFromJson(copy, *json, &why))
            return Fail(why);
        CopyFields(static_cast<T&>(*this->data), copy);
        return true;
    }

    void Unload() override {}

    void Delete() override {
        SaveWriter::Flush(filePath);  // a save of it in flight must not bring the file back
        std::string why;
        if (!Engine::Files::Delete(filePath, &why)) {
            Engine::Log::Error("Error deletion the file \"" + fileName + "\"");
            Engine::Log::Info("The save could not be deleted: " + why);
        }
    }

  private:
    bool Fail(const std::string& _why) {
        Engine::Log::Error("Error reading the file \"" + fileName + "\"");
        Engine::Log::Info("The save record " + this->data->Name() + " is damaged (" + _why +
                          "): its file is left as it was and its values are not used");
        damaged = true;
        return false;
    }

    // The player's only copy of what the damaged file held: it is kept, never overwritten. If
    // it cannot be moved, the save is skipped (and tried again next time) rather than lose it.
    bool SetDamagedFileAside() {
        SaveWriter::Flush(filePath);
        if (Engine::Files::Exists(filePath)) {
            std::string why;
            if (!Engine::Files::MoveAside(filePath, kDamagedSuffix, kDamagedCopiesKept, &why)) {
                Engine::Log::Error("Error writing the file \"" + fileName + "\"");
                Engine::Log::Info(
                    "The damaged save could not be set aside, so it was not replaced: " + why);
                return false;
            }
            Engine::Log::Warning("The damaged save record " + this->data->Name() + " was kept as " +
                                 filePath + kDamagedSuffix +
                                 " and its defaults are used in its place");
        }
        damaged = false;
        return true;
    }

    std::string fileName;
    std::string filePath;
    bool damaged = false;  // the file failed to load and has not been set aside yet
};

template <class T>
std::unique_ptr<SaveSystem<T>> SaveSystem<T>::Create(Data<T>& _data) {
    return std::make_unique<PersistentDataPathFile<T>>(_data);
}

}  // namespace Vesk::Saves
