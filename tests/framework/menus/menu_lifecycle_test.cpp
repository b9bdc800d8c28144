/*
 * Drives one small menu through loading, unloading and overlapping requests, and checks in which
 * frame and order its hooks, animation triggers and request actions run. The hooks and actions
 * append lines to a shared log, each stamped with the frame number, and the tests compare that log
 * as a whole or by line start. Scenes are built by registered functions that copy the shared
 * animation settings onto the new menu, so a test has to fill those settings before it runs the
 * frame that loads the scene. Time moves on only when a test runs a frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/host.h"
#include "engine/log/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "engine/ui/animator.h"
#include "framework/menus/menu.h"

namespace {

std::vector<std::string> g_log;

// The stamp makes timing part of the comparison: an end action that runs in frame 4 is logged as
// "AtEnd@4", and the same action one frame late no longer matches.
void Note(const std::string& _what) {
    g_log.push_back(_what + "@" + std::to_string(Engine::Time::FrameCount()));
}

class Popup : public Vesk::Menu<Popup> {
  public:
    // The same text is the second argument of AddData in SetUp and the key given to
    // MenuIsLoadedOrInLoad, so the three have to change together.
    static constexpr std::string_view kClassName = "Menus.Popup";

  protected:
    void OnLoadStarted() override {
        Note(std::string("OnLoadStarted loaded=") + (IsLoaded() ? "1" : "0"));
    }
    void OnLoadEnded() override { Note("OnLoadEnded"); }
    void OnUnloadStarted() override { Note("OnUnloadStarted"); }
    // The tests expect loaded=1 here: the menu still counts as loaded while its last hook runs,
    // and stops counting only after it.
    void OnUnloadEnded() override {
        Note(std::string("OnUnloadEnded loaded=") + (IsLoaded() ? "1" : "0"));
    }
};

// Settings for the next Popup to be built. Changing them has no effect on a menu that is already
// open, since the scene function copies the values once.
struct Animation {
    bool atLoad = false;
    float loadTime = 0.0f;
    bool atUnload = false;
    float unloadTime = 0.0f;
};
Animation g_animation;

class Menus : public ::testing::Test {
  protected:
    void SetUp() override {
        g_log.clear();
        g_animation = {};
        Vesk::MenuManagers::MenuList::AddData("Popup", "Menus.Popup", "Menu_Popup");
        Engine::SceneManager::Register("Menu_Popup", [](Engine::Scene&) {
            Engine::Node* node = Engine::Node::Create("Popup");
            auto* animator = node->AddComponent<Engine::Animator>();
            for (const char* trigger : {"Load", "Unload"}) {
                // The trigger returns an empty tween, so the waits the tests measure come from the
                // load and unload times set below and not from the length of an animation.
                animator->AddTrigger(trigger, [trigger] {
                    Note(std::string("trigger ") + trigger);
                    return Engine::Tween();
                });
            }
            Popup* popup = node->AddComponent<Popup>();
            // These are assigned after AddComponent returns, so a menu that read them while being
            // added would see its defaults instead.
            popup->animationAtLoad = g_animation.atLoad;
            popup->animationAtLoadTime = g_animation.loadTime;
            popup->animationAtUnload = g_animation.atUnload;
            popup->animationAtUnloadTime = g_animation.unloadTime;
        });
        Engine::SceneManager::Register("Game",
                                       [](Engine::Scene&) { Engine::Node::Create("GameRoot"); });
        // The frame numbers written in the tests count from here: a request started right after
        // SetUp is made in frame 1 and its scene is seen loaded in frame 2.
        Frame();  // frame 1
    }
    // Frames of 0.25 s: exact in binary, so waits land on a known frame.
    void Frame() { Engine::Host::RunFrame(0.25f); }
    void Frames(int _count) {
        for (int i = 0; i < _count; ++i)
            Frame();
    }
};

TEST_F(Menus, WithoutAnimationEverythingRunsInTheFrameTheSceneIsSeenLoaded) {
    Popup::Loader().AtInit([] { Note("AtInit"); }).AtEnd([] { Note("AtEnd"); }).Start();
    // From Start until the next frame the menu is in load but not yet loaded, and the two queries
    // have to tell these states apart.
    EXPECT_TRUE(Vesk::MenuManager::MenuIsLoadedOrInLoad("Menus.Popup"));
    EXPECT_FALSE(Popup::IsLoaded());
    Frame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"OnLoadStarted loaded=1@2", "AtInit@2",
                                               "OnLoadEnded@2", "AtEnd@2"}));
    EXPECT_TRUE(Popup::IsLoaded());
    // The untyped and the typed accessor must give the same object, as code that does not know the
    // menu's class goes through the first.
    EXPECT_EQ(Vesk::MenuNotTyped::instance(), Popup::instanceTyped());
    Frame();
    EXPECT_FALSE(Engine::SceneManager::IsLoaded("Menu_Popup"))
        << "its scene closes, the menu stays";
    EXPECT_TRUE(Popup::IsLoaded());
}

// At 0.25 s a frame, the 0.5 s opening takes two frames, from 2 to 4, and the 0.75 s closing takes
// three, from 4 to 7. The unload trigger and OnUnloadStarted run inside Start itself, which is why
// they carry frame 4 although no frame has run since.
TEST_F(Menus, OpenAnimationDelaysTheEndByItsTime) {
    g_animation = {true, 0.5f, true, 0.75f};
    Popup::Loader().AtEnd([] { Note("AtEnd"); }).Start();
    Frames(3);
    EXPECT_EQ(g_log, (std::vector<std::string>{"OnLoadStarted loaded=1@2", "trigger Load@2",
                                               "OnLoadEnded@4", "AtEnd@4"}));
    g_log.clear();
    Popup::Unloader().AtEnd([] { Note("Unloaded"); }).Start();
    Frames(4);
    EXPECT_EQ(g_log, (std::vector<std::string>{"trigger Unload@4", "OnUnloadStarted@4",
                                               "OnUnloadEnded loaded=1@7", "Unloaded@7"}));
    EXPECT_FALSE(Popup::IsLoaded());
    EXPECT_EQ(Vesk::MenuNotTyped::instance(), nullptr);
}

// A request that comes while an earlier one is still loading the menu joins it: its actions
// run on that one instance, so a caller waiting on them is never left waiting.
TEST_F(Menus, ALoaderWhileTheMenuStillLoadsRunsItsActionsOnThatInstance) {
    for (bool animated : {false, true}) {
        SCOPED_TRACE(animated ? "with an open animation" : "without");
        g_log.clear();
        g_animation = {animated, 0.5f, false, 0.0f};
        Popup::Loader().AtInit([] { Note("first init"); }).AtEnd([] { Note("first end"); }).Start();
        Popup::Loader()
            .AtInit([] { Note("second init"); })
            .AtEnd([] { Note("second end"); })
            .Start();
        // The frame is worked out and not written as a number because the second pass starts
        // later: the first one opens in frame 2 and the animated one in frame 7.
        const int open = Engine::Time::FrameCount() + 1;
        Frames(4);
        auto at = [](const char* _what, int _frame) {
            return std::string(_what) + "@" + std::to_string(_frame);
        };
        // Without an animation the load has ended when the second request joins it.
        std::vector<std::string> expected =
            animated ? std::vector<std::string>{at("OnLoadStarted loaded=1", open),
                                                at("first init", open),
                                                at("trigger Load", open),
                                                at("second init", open),
                                                at("OnLoadEnded", open + 2),
                                                at("first end", open + 2),
                                                at("second end", open + 2)}
                     : std::vector<std::string>{at("OnLoadStarted loaded=1", open),
                                                at("first init", open),
                                                at("OnLoadEnded", open),
                                                at("first end", open),
                                                at("second init", open),
                                                at("second end", open)};
        EXPECT_EQ(g_log, expected);
        // Once open, a join that comes late is answered at once, and only once.
        g_log.clear();
        // Join accepts a null init action. The single line in the log also shows that joining does
        // not run OnLoadEnded again, unlike a second Loader on an open menu.
        Popup::instanceTyped()->Join(nullptr, [] { Note("late end"); });
        EXPECT_EQ(g_log.size(), 1u);
        // The next pass needs a menu built with its own animation settings; an instance left open
        // would be reused with the old ones.
        Vesk::MenuManager::ForceUnloadAll();
        Frame();
    }
}

// The menu is set to close over 1 s, which would be four frames. With NoAnimation the trigger line
// is absent and the close goes from frame 2 to frame 3.
TEST_F(Menus, NoAnimationWaitsExactlyOneFrameAndSticksToTheInstance) {
    g_animation = {false, 0.0f, true, 1.0f};
    Popup::Loader().Start();
    Frame();
    g_log.clear();
    Popup::Unloader().NoAnimation().Start();
    EXPECT_EQ(g_log, (std::vector<std::string>{"OnUnloadStarted@2"}));
    Frame();
    EXPECT_EQ(g_log.back(), "OnUnloadEnded loaded=1@3");
    // Passes when the instance is gone, and otherwise asks that the request has switched the
    // animation off on the instance itself.
    EXPECT_FALSE(Popup::instanceTyped() && Popup::instanceTyped()->animationAtUnload);
}

// With nothing to close, the end action runs inside Start, still in frame 1, and none of the
// menu's hooks run. Callers can therefore chain on AtEnd without asking first whether the menu is
// open.
TEST_F(Menus, UnloadingAMenuThatIsNotLoadedEndsAtOnce) {
    Popup::Unloader().AtEnd([] { Note("AtEnd"); }).Start();
    EXPECT_EQ(g_log, (std::vector<std::string>{"AtEnd@1"}));
}

// No frame runs between the second Start and the check, so everything happens inside that call, in
// frame 2. OnLoadStarted is not repeated, but OnLoadEnded is, and the first request's end action
// runs a second time because it is still subscribed. An AtEnd action on a menu that may be
// reopened has to bear being run again.
TEST_F(Menus, LoadingAnOpenMenuAgainReusesItAndEveryAtEndStaysSubscribed) {
    Popup::Loader().AtEnd([] { Note("first end"); }).Start();
    Frame();
    Popup* first = Popup::instanceTyped();
    g_log.clear();
    Popup::Loader().AtInit([] { Note("second init"); }).AtEnd([] { Note("second end"); }).Start();
    EXPECT_EQ(Popup::instanceTyped(), first);
    EXPECT_EQ(g_log, (std::vector<std::string>{"second init@2", "OnLoadEnded@2", "first end@2",
                                               "second end@2"}));
}

// A load asked for while the menu closes waits for the close, then opens a fresh instance and
// runs its actions on that one, never on the instance about to be destroyed.
TEST_F(Menus, ALoadDuringTheCloseOpensAFreshInstanceAfterIt) {
    enum class From { CloseAnimation, UnloaderEnd };
    for (From from : {From::CloseAnimation, From::UnloaderEnd}) {
        SCOPED_TRACE(from == From::CloseAnimation ? "during the close animation"
                                                  : "from the unloader's end action");
        g_log.clear();
        g_animation = {false, 0.0f, true, 0.5f};
        Popup::Loader().Start();
        Frame();
        // The Ref turns false once the menu is destroyed, which a raw pointer could not show; a
        // new instance might even be given the same address.
        Engine::Ref<Popup> closing(Popup::instanceTyped());
        ASSERT_TRUE(closing);
        // The actions write to these locals by reference, so they have to run before this pass
        // ends. Six frames leave room for the 0.5 s close, which takes two, and the load that
        // follows.
        Popup* initOn = nullptr;
        Popup* endOn = nullptr;
        auto reopen = [&] {
            Popup::Loader()
                .AtInit([&] { initOn = Popup::instanceTyped(); })
                .AtEnd([&] { endOn = Popup::instanceTyped(); })
                .Start();
        };
        if (from == From::CloseAnimation) {
            Popup::Unloader().Start();
            reopen();
        } else {
            // Here the new request is made from inside the end action of the old one, at the very
            // end of the close.
            Popup::Unloader().AtEnd(reopen).Start();
        }
        EXPECT_EQ(initOn, nullptr) << "nothing opens while the old instance closes";
        Frames(6);
        EXPECT_FALSE(closing) << "the closing instance is gone";
        ASSERT_TRUE(Popup::IsLoaded()) << "a fresh one is open";
        EXPECT_EQ(initOn, Popup::instanceTyped());
        EXPECT_EQ(endOn, Popup::instanceTyped());
        Vesk::MenuManager::ForceUnloadAll();
        Frame();
    }
}

// Loading the menu again in the frame its first load ended is a normal sequence: its scene
// is already on its way out and must not be unloaded a second time.
TEST_F(Menus, ReopeningInTheFrameTheLoadEndedWarnsOfNothing) {
    Engine::LogCapture log;
    Popup::Loader().Start();
    Frame();
    // Still in the frame in which the load ended, as no frame has run since. The frames after it
    // give the scene time to close, so a second unload of it would show up as a warning.
    Popup::Loader().Start();
    Frames(3);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
    EXPECT_FALSE(Engine::SceneManager::IsLoaded("Menu_Popup"));
    EXPECT_TRUE(Popup::IsLoaded());
}

// A second unload of a menu that is already closing joins the close under way: the menu closes
// once, and both end actions run.
TEST_F(Menus, UnloadingAClosingMenuClosesItOnce) {
    for (bool animated : {false, true}) {
        SCOPED_TRACE(animated ? "with a close animation" : "without");
        g_log.clear();
        g_animation = {false, 0.0f, animated, 0.5f};
        Popup::Loader().Start();
        Frame();
        g_log.clear();
        Popup::Unloader().AtEnd([] { Note("first"); }).Start();
        // After one frame an animated close of 0.5 s is only half done, so the second request
        // arrives in the middle of it. Should the close be over by then, the request ends at once,
        // as for any menu that is not loaded.
        Frame();
        Popup::Unloader().AtEnd([] { Note("second"); }).Start();
        Frames(4);
        EXPECT_FALSE(Popup::IsLoaded());
        // Matches by line start because the frame stamp differs between the passes: rfind with
        // position 0 looks only at the beginning, so "OnUnloadEnded" finds "OnUnloadEnded
        // loaded=1@5".
        auto count = [](std::string_view _start) {
            return std::count_if(g_log.begin(), g_log.end(), [_start](const std::string& _line) {
                return _line.rfind(_start, 0) == 0;
            });
        };
        EXPECT_EQ(count("OnUnloadStarted"), 1);
        EXPECT_EQ(count("OnUnloadEnded"), 1);
        EXPECT_EQ(count("first"), 1);
        EXPECT_EQ(count("second"), 1);
    }
}

// The log is cleared after the opening, so an empty log at the end means neither unload hook ran.
// Work that has to happen on closing cannot rely on those hooks when menus are forced out.
TEST_F(Menus, ForceUnloadAllDestroysWithoutCallbacks) {
    Popup::Loader().Start();
    Frame();
    g_log.clear();
    Vesk::MenuManager::ForceUnloadAll();
    Frame();
    EXPECT_TRUE(g_log.empty());
    EXPECT_FALSE(Popup::IsLoaded());
    EXPECT_TRUE(Vesk::MenuManager::LoadedMenus().empty());
}

TEST_F(Menus, LoadedMenusSurviveTheGameSceneBeingReplaced) {
    // Nothing in the test loads "Game" before this request, so finding it loaded below shows that
    // the loader brought the scene in along with the menu.
    Popup::Loader().OnScene("Game").Start();
    Frames(3);
    EXPECT_TRUE(Engine::SceneManager::IsLoaded("Game"));
    EXPECT_TRUE(Popup::IsLoaded());
    Engine::SceneManager::LoadAsync("Game", Engine::LoadMode::Replace);
    Frame();
    EXPECT_TRUE(Popup::IsLoaded());
}

}  // namespace

namespace {

// Has a class name but is not passed to AddData, so the manager cannot find a scene for it. Its
// hooks stay empty because it is not meant to open.
class Unlisted : public Vesk::Menu<Unlisted> {
  public:
    static constexpr std::string_view kClassName = "Menus.Unlisted";

  protected:
    void OnLoadStarted() override {}
    void OnLoadEnded() override {}
    void OnUnloadStarted() override {}
    void OnUnloadEnded() override {}
};

TEST(MenuList, AMenuWithoutAnEntryIsRefusedWithAMessageThatSaysWhere) {
    Engine::LogCapture log;
    bool ended = false;
    Unlisted::Loader().AtEnd([&] { ended = true; }).Start();
    Engine::Host::RunFrame(0.25f);
    // A refused request does not run its end action, so code waiting on AtEnd gets no answer; the
    // logged error, which names the list to look in, is the only sign.
    EXPECT_FALSE(ended);
    EXPECT_TRUE(log.Contains("Vesk.MenuManagers.MenuList.json", Engine::LogLevel::Error));
    EXPECT_FALSE(Vesk::MenuManager::MenuIsLoadedOrInLoad("Menus.Unlisted"));
}

}  // namespace
