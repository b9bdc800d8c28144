#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/assets/paths.h"
#include "framework/saves/save_writer.h"

namespace TestSupport {

// A fresh folder under the system's temporary folder, removed when the fixture ends. It also
// becomes the persistent folder, so save files and preferences land in it.
// (Test support, so it may reach past the engine to the save writer.)
class TempFolder {
  public:
    TempFolder() {
        static int counter = 0;
        m_path = (std::filesystem::temp_directory_path() /
                  ("salon-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                     .string();
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
        Engine::Paths::SetPersistentDir(m_path);
    }
    ~TempFolder() {
        Vesk::Saves::SaveWriter::Flush();  // saves in flight belong to this folder
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string File(const std::string& _name) const { return m_path + "/" + _name; }

    void Write(const std::string& _name, const std::string& _content) const {
        std::ofstream(File(_name), std::ios::binary) << _content;
    }
    std::string Read(const std::string& _name) const {
        std::ifstream in(File(_name), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    bool Has(const std::string& _name) const { return std::filesystem::exists(File(_name)); }
    // Number of entries in the folder (to catch temporary files left behind).
    int Count() const {
        int n = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(m_path))
            ++n;
        return n;
    }

  private:
    std::string m_path;
};

// Points the data folder at a temporary one holding the given asset files, for one test.
class DataFolder {
  public:
    DataFolder() : m_previous(Engine::Paths::DataDir()) {
        std::filesystem::create_directories(m_folder.File("Datas"));
        Engine::Paths::SetDataDir(m_folder.Path());
    }
    ~DataFolder() { Engine::Paths::SetDataDir(m_previous); }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    // Datas/<_name>.json
    void Asset(const std::string& _name, const std::string& _json) {
        m_folder.Write("Datas/" + _name + ".json", _json);
    }

  private:
    TempFolder m_folder;
    std::string m_previous;
};

}  // namespace TestSupport
