#pragma once

#include <memory>
#include <string>

#include "engine/assets/json.h"
#include "framework/saves/persistent_data_path_file.h"
#include "framework/saves/record_fields.h"
#include "framework/saves/save_system.h"

namespace Vesk::Saves {

// A saved record. T derives from Data<T>, lists its persisted fields in a static Fields(), and
// gets naming, loading and saving from here. Copies carry the fields and the name, never the
// save system.
template <class T>
class Data {
  public:
    virtual ~Data() = default;

    // A record with the class's defaults under this save name; nothing is read from disk.
    static std::unique_ptr<T> Create(const std::string& _name) {
        auto record = std::make_unique<T>();
        record->m_name = _name;
        record->saveSystem = SaveSystem<T>::Create(*record);
        return record;
    }

    // Renames the record itself (no copy) and binds it to the file of the new name.
    static T& Duplicate(T& _original, const std::string& _name) {
        Data<T>& base = _original;
        base.m_name = _name;
        base.saveSystem = SaveSystem<T>::Create(base);
        return _original;
    }

    // A new, unnamed record built from the text form (defaults for what the text lacks or when
    // the text is not a record).
    static std::unique_ptr<T> FromJson(const std::string& _json) {
        auto record = std::make_unique<T>();
        std::string why;
        auto json = Engine::Json::Parse(_json, "record text", &why);
        if (!json || !FieldsFromJson(*record, *json, &why)) {
            Engine::Log::Warning("A record could not be read from its text: " + why);
            return std::make_unique<T>();
        }
        return record;
    }

    std::string ToJson() const { return Engine::Json::Dump(FieldsToJson(Self())); }

    const std::string& Name() const { return m_name; }
    SaveSystem<T>* GetSaveSystem() const { return saveSystem.get(); }

    // Returns at once; the file is written on the save writer thread. The text is taken now.
    void Save() {
        OnBeforeSave();
        if (saveSystem)
            saveSystem->Save();
        OnAfterSave();
    }
    // False when a file existed but was damaged; the record then keeps every value.
    bool Load() {
        OnBeforeLoad();
        bool ok = !saveSystem || saveSystem->Load();
        OnAfterLoad();
        return ok;
    }
    void Unload() {
        OnBeforeUnload();
        if (saveSystem)
            saveSystem->Unload();
        OnAfterUnload();
    }
    void Delete() {
        OnBeforeDelete();
        if (saveSystem)
            saveSystem->Delete();
        OnAfterDelete();
    }

  protected:
    Data() = default;
    Data(const Data& _other) : m_name(_other.m_name) {}
    Data& operator=(const Data& _other) {
        m_name = _other.m_name;
        return *this;
    }

    virtual void OnBeforeSave() {}
    virtual void OnAfterSave() {}
    virtual void OnBeforeLoad() {}
    virtual void OnAfterLoad() {}
    virtual void OnBeforeUnload() {}
    virtual void OnAfterUnload() {}
    virtual void OnBeforeDelete() {}
    virtual void OnAfterDelete() {}

    std::unique_ptr<SaveSystem<T>> saveSystem;

  private:
    const T& Self() const { return static_cast<const T&>(*this); }
    std::string m_name;
};

// For scene components that keep their state in a record of type D. Nothing implements it yet.
template <class D>
class ISceneData {
  public:
    virtual ~ISceneData() = default;
    virtual D Serialize() = 0;
    virtual void Deserialize(D _data) = 0;
};

}  // namespace Vesk::Saves
