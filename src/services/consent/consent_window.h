#pragma once

#include <functional>
#include <string_view>

#include "framework/menus/menu.h"

namespace Vantor {

// The desktop consent helper's window: a short plain text about what analytics records, and
// the two answers. Either button closes the window and hands the answer to the helper.
class ConsentWindow : public Vesk::Menu<ConsentWindow> {
  public:
    static constexpr std::string_view kClassName = "Vantor.ConsentWindow";

    // Opens the window (nothing when it is already open or opening); _atOpened runs once its
    // open animation has ended.
    static void Show(std::function<void()> _atOpened = nullptr);

    // The buttons, through the one-tap gate.
    void ButtonAccept();
    void ButtonRefuse();

  protected:
    void OnLoadStarted() override {}
    void OnLoadEnded() override {}
    void OnUnloadStarted() override {}
    void OnUnloadEnded() override {}

  private:
    void Answer(bool _accepted);
    bool m_answered = false;
};

}  // namespace Vantor
