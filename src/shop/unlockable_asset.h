#pragma once

#include <string>

#include "framework/core/delegate.h"

namespace Shops {

// A new random identifier in the 36-character hyphenated lower-case form.
std::string NewGuid();

// Every catalogue element: a stable identifier that saves refer to, a label and an unlocked
// state that is reported to the save adapter at the element's own level.
class UnlockableAsset {
  public:
    UnlockableAsset() : m_ID(NewGuid()) {}
    virtual ~UnlockableAsset() = default;
    UnlockableAsset(const UnlockableAsset&) = delete;
    UnlockableAsset& operator=(const UnlockableAsset&) = delete;

    const std::string& ID() const { return m_ID; }
    const std::string& Label() const { return m_label; }
    bool IsUnlocked() const { return m_isUnlocked; }
    bool IsUnlockedDefault() const { return m_isUnlockedDefault; }

    // An unlocked element is never locked again by this call.
    void SetIsUnlocked(bool _value) {
        if (m_isUnlocked)
            return;
        m_isUnlocked = _value;
        IsUnlockedToSave(_value);
        OnisUnlockedChanged.Invoke(_value);
    }
    void RegenerateID() { m_ID = NewGuid(); }

    Vesk::Multicast<bool> OnisUnlockedChanged;

    // Authoring: set by the catalogue loader.
    std::string m_ID;
    std::string m_label;
    bool m_isUnlockedDefault = false;

  protected:
    virtual void IsUnlockedToSave(bool _value) = 0;

    bool m_isUnlocked = false;
};

}  // namespace Shops
