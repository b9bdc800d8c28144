#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/scene/node.h"

namespace Engine {

// Something the game copies (a customer, a strand, a tool, a hat, a UI prototype): an authored
// data asset plus a builder that makes a fresh node tree from it. "Copying the template" is
// building a new instance; components are never cloned.
template <class Data>
class Template {
  public:
    using Builder = std::function<Node*(const Data&, Node* _parent)>;

    Template() = default;
    Template(std::string _path, Data _data, Builder _builder)
        : m_path(std::move(_path)), m_data(std::move(_data)), m_builder(std::move(_builder)) {}

    // The asset path it was loaded from (empty for one made in code).
    const std::string& Path() const { return m_path; }
    const Data& GetData() const { return m_data; }
    bool IsSet() const { return static_cast<bool>(m_builder); }

    // Builds a new instance under _parent (a root of the active scene when null). The whole
    // tree comes to life together: its components run their creation steps in execution order
    // before this returns. Returns null for an empty template.
    Node* Instantiate(Node* _parent = nullptr) const {
        if (!m_builder)
            return nullptr;
        CreationBatch batch;
        return m_builder(m_data, _parent);
    }

  private:
    std::string m_path;
    Data m_data{};
    Builder m_builder;
};

}  // namespace Engine
