#pragma once

#include <memory>
#include <string>

namespace Vesk::Saves {

template <class T>
class Data;

// Where and how one record is stored. The record owns its save system exclusively.
template <class T>
class SaveSystem {
  public:
    explicit SaveSystem(Data<T>& _data) : data(&_data) {}
    virtual ~SaveSystem() = default;
    SaveSystem(const SaveSystem&) = delete;
    SaveSystem& operator=(const SaveSystem&) = delete;

    virtual void Save() = 0;
    // False when a file existed but could not be used (the record then keeps its values).
    virtual bool Load() = 0;
    virtual void Unload() = 0;
    virtual void Delete() = 0;

    // Every record is stored in the persistent folder.
    static std::unique_ptr<SaveSystem<T>> Create(Data<T>& _data);

  protected:
    Data<T>* data;
};

}  // namespace Vesk::Saves
