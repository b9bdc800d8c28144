/*
 * Answers menus with one injected finger. Step walks the loaded screens from the top, Choose names
 * a button for a screen or leaves it alone, FindNamed and TapPoint turn the name into a point, and
 * the finger goes down there; the next Step lifts it and starts a pause. What was decided for a
 * screen is kept in its Opening, so asking Choose again each frame does not draw anew. The
 * Menus.MagicMenu and Menus.Home branches also share m_panel and m_shopVisited, which put a shop
 * visit ahead of the panel's own button.
 */
#include "autoplay/screen_driver.h"

#include <string_view>
#include <vector>

#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_node.h"
#include "framework/device/event_system_manager.h"
#include "framework/menus/menu_manager.h"
#include "services/local/video_screen.h"
#include "shop/catalogue.h"
#include "shop/shop_screen.h"

namespace Autoplay {
namespace {

bool IsUnder(const Engine::Node* _node, const Engine::Node* _root) {
    for (; _node; _node = _node->Parent()) {
        if (_node == _root)
            return true;
    }
    return false;
}

// The screens the bot answers.
constexpr std::string_view kAnswered[] = {
    "Menus.Continue",           "Menus.Picture",   "Menus.FreeTool",
    "Menus.OpenThePig",         "Menus.RateApp",   "Vantor.ConsentWindow",
    "Vantor.Local.VideoScreen", "Menus.MagicMenu", "Menus.Shop"};

}  // namespace

// A screen still loading counts already, before Step could tap it. Menus.Home is not in the list
// although Choose can tap it, so that screen alone is no offer.
bool ScreenDriver::OfferShowing() {
    for (std::string_view type : kAnswered) {
        if (Vesk::MenuManager::MenuIsLoadedOrInLoad(type))
            return true;
    }
    return false;
}

ScreenDriver::ScreenDriver(Choices _choices, BotRandom& _random)
    : m_choices(_choices), m_random(_random) {}

// Depth first, a parent before its children, so the first of several equal names wins. Inactive
// nodes are found as well; TapPoint turns those down.
Engine::Node* ScreenDriver::FindNamed(Engine::Node& _root, const std::string& _name) {
    if (_root.Name() == _name)
        return &_root;
    for (int i = 0; i < _root.ChildCount(); ++i) {
        if (Engine::Node* child = _root.Child(i)) {
            if (Engine::Node* found = FindNamed(*child, _name))
                return found;
        }
    }
    return nullptr;
}

std::optional<Engine::Vector2> ScreenDriver::TapPoint(Engine::Node& _button) {
    if (!_button.ActiveInHierarchy())
        return std::nullopt;
    Engine::UI::RectTransform* rect = Engine::UI::RectOfNode(_button);
    if (!rect)
        return std::nullopt;
    const Engine::Vector2 centre = rect->ScreenBounds().Center();  // y down
    // The graphic hit may be a child of the button, hence the walk up through the parents.
    // Anything else on top at the centre means the tap would not arrive.
    Engine::UI::Graphic* hit = Engine::PointerRouter::HitTest(centre);
    if (!hit || !IsUnder(&hit->GetNode(), &_button))
        return std::nullopt;
    // Bounds count y downwards and fingers upwards: on a screen 1000 high, 300 becomes 700.
    return Engine::Vector2{centre.x, Engine::UI::Canvas::ScreenSize().y - centre.y};
}

bool ScreenDriver::Busy() const {
    return m_down.has_value() || Engine::Time::RealNow() < m_settleUntil;
}

std::optional<ScreenDriver::Tapped> ScreenDriver::TakeTapped() {
    std::optional<Tapped> t = m_tapped;
    m_tapped.reset();
    return t;
}

std::string ScreenDriver::Choose(Vesk::MenuNotTyped& _menu, Opening& _o, int64_t _money) {
    const std::string_view type = _menu.TypeName();
    // Draws on the first call for an opening and repeats that answer afterwards, however many
    // frames pass before the tap.
    auto once = [&](const char* _yes, const char* _no) {
        if (_o.choice.empty())
            _o.choice = Take() ? _yes : _no;
        return _o.choice;
    };
    if (type == "Menus.Continue" || type == "Menus.Picture" || type == "Menus.FreeTool")
        return once("ButtonYes", "ButtonNo");
    if (type == "Menus.OpenThePig")
        return once("ButtonMultiplicator", "ButtonNoThank");
    if (type == "Vantor.ConsentWindow")
        return once("Accept", "Refuse");
    if (type == "Menus.RateApp") {
        if (_o.choice.empty()) {
            _o.choice = m_choices == Choices::No ? "ButtonNo"
                        : m_choices == Choices::Yes
                            ? "ButtonStar5"
                            : "ButtonStar" + std::to_string(m_random.Range(1, 5));
        }
        return _o.choice;
    }
    if (type == "Vantor.Local.VideoScreen") {
        // The end card shows once the reward is earned; a player closes it then. A random
        // player sometimes gives up a second in, which earns nothing.
        auto* video = dynamic_cast<Vantor::Local::VideoScreen*>(&_menu);
        // The random value is drawn only under Choices::Random; the other modes settle on "end"
        // and use up no draw.
        if (_o.choice.empty())
            _o.choice =
                m_choices == Choices::Random && m_random.Value() < kGiveUpShare ? "early" : "end";
        if (!video)
            return "";
        if (video->RewardEarned() || (_o.choice == "early" && video->Elapsed() >= 1.0f))
            return "Close";
        return "";
    }
    if (type == "Menus.MagicMenu") {
        // The first look at the panel settles whether the shop comes first and makes it the panel
        // that the Menus.Home branch looks for.
        if (_o.choice.empty()) {
            _o.choice = "ButtonContinue";
            _o.shopVisit = Take();
            m_panel = Engine::Ref<Vesk::MenuNotTyped>(&_menu);
            m_shopVisited = false;
        }
        if (_o.shopVisit && !m_shopVisited && Vesk::MenuManager::MenuIsLoadedOrInLoad("Menus.Home"))
            return "";  // the home screen's shop button goes first
        return _o.choice;
    }
    if (type == "Menus.Home") {
        Vesk::MenuNotTyped* panel = m_panel.Get();
        bool visit = false;
        // The visit holds only while the panel's own opening is still listed; once the panel has
        // gone, the home screen is left alone.
        for (const Opening& o : m_openings)
            visit = visit || (panel && o.menu.Get() == panel && o.shopVisit);
        if (visit && !m_shopVisited)
            return "ButtonShopCutter";
        return "";
    }
    if (type == "Menus.Shop") {
        auto* shop = dynamic_cast<Menus::Shop*>(&_menu);
        // A visit: perhaps a random unlock when affordable, perhaps a video for coins, then back.
        while (_o.step < 3) {
            // The step moves on before its outcome is known, so a declined offer falls through to
            // the next one in the same call. With 400 coins and a cost of 500, step 0 passes
            // without a draw, since Take comes last in the condition, and step 1 is asked at once.
            // Step puts the count back if the button cannot be tapped yet.
            const int step = _o.step++;
            if (step == 0) {
                Menus::ScrollPage* page = shop ? shop->SelectedPage() : nullptr;
                const Shops::Coin* coin = page ? Menus::Shop::CoinGroup(*page) : nullptr;
                Engine::UI::Button* unlock = shop ? shop->unlockRandomButton.Get() : nullptr;
                if (coin && unlock && unlock->GetNode().ActiveInHierarchy() &&
                    _money >= coin->Cost() && Take())
                    return "ButtonUnlockRandom";
            } else if (step == 1) {
                if (Take())
                    return "ButtonMoreCoin";
            } else {
                return "ButtonReturn";
            }
        }
        return "ButtonReturn";
    }
    return "";
}

ScreenDriver::Opening& ScreenDriver::OpeningOf(Vesk::MenuNotTyped& _menu) {
    for (Opening& o : m_openings) {
        if (o.menu.Get() == &_menu)
            return o;
    }
    // Growing the list can move its elements, so a reference returned earlier must not be used
    // after this call.
    m_openings.push_back({});
    m_openings.back().menu = Engine::Ref<Vesk::MenuNotTyped>(&_menu);
    return m_openings.back();
}

void ScreenDriver::Step(int64_t _money) {
    // Lifting comes before the pause and the click gate are looked at, so neither can hold the
    // finger down. It lifts where it came down, which makes a tap and not a drag.
    if (m_down) {
        Engine::Input::InjectUp(kFinger, *m_down);
        m_down.reset();
        m_settleUntil = Engine::Time::RealNow() + kReaction;
        return;
    }
    const double now = Engine::Time::RealNow();
    const auto& loaded = Vesk::MenuManager::LoadedMenus();
    // Forget the screens that went.
    std::erase_if(m_openings, [](const Opening& _o) { return !_o.menu.Get(); });
    if (now < m_settleUntil || !Vesk::EventSystemManager::ClickEnabled())
        return;
    // The topmost screen with something to tap takes it.
    for (size_t i = loaded.size(); i-- > 0;) {
        Vesk::MenuNotTyped* menu = loaded[i].Get();
        if (!menu || !menu->LoadEnded() || menu->IsUnloading())
            continue;
        Opening& opening = OpeningOf(*menu);
        if (opening.readyAt < 0.0)
            opening.readyAt = now;
        // Returns instead of going on to the next screen: one that has just become ready holds
        // back taps on those beneath it for the whole reaction time.
        if (now < opening.readyAt + kReaction)
            return;
        const int stepBefore = opening.step;
        const std::string name = Choose(*menu, opening, _money);
        if (name.empty())
            continue;
        Engine::Node* button = FindNamed(menu->GetNode(), name);
        if (!button) {
            const std::string key = std::string(menu->TypeName()) + "/" + name;
            // Reported once for each screen type and button name, as this is reached again every
            // frame while the button is missing.
            if (m_missingReported.insert(key).second) {
                Engine::Log::Error("Autoplay: the screen " + std::string(menu->TypeName()) +
                                   " has no button named " + name);
            }
            return;
        }
        std::optional<Engine::Vector2> point = TapPoint(*button);
        if (!point) {
            // Hidden or under another screen: tried again next frame, as a player would wait;
            // meanwhile the screen above it may want a tap.
            opening.step = stepBefore;
            continue;
        }
        Engine::Input::InjectDown(kFinger, *point);
        m_down = point;
        // Set only once the finger is really down, so a covered shop button is tried again.
        if (name == "ButtonShopCutter")
            m_shopVisited = true;
        const std::string_view type = menu->TypeName();
        // Has to come first, because "ButtonYes" on this screen would otherwise count as Video
        // below.
        if (type == "Menus.Continue" && name == "ButtonYes")
            m_tapped = Tapped::SecondChance;
        else if (name == "ButtonYes" || name == "ButtonMultiplicator" || name == "ButtonMoreCoin")
            m_tapped = Tapped::Video;
        else
            m_tapped = Tapped::Other;
        return;
    }
}

}  // namespace Autoplay
