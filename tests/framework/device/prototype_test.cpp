/*
 * Exercises two pools that make copies by running a builder function and then carrying the
 * template's layout over. In both, the template hides itself once a frame has run, and copies
 * appear under the same parent. A returned copy is hidden and handed out again before a new one is
 * built. Destroying the template also destroys the copies waiting in its pool. The PrototypePool
 * fixture runs the frame that hides the template, so its tests begin with a ready but empty pool.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/host.h"
#include "engine/log/log.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "framework/device/prototype.h"
#include "framework/device/publisher_prototype.h"

namespace {

using Engine::Vector2;

// A list row: a rectangle with a label, built the same way for the template and its copies.
Engine::Node* BuildRow(Engine::Node* _parent) {
    Engine::Node* row = Engine::UI::CreateUiNode("Row", _parent);
    Engine::UI::CreateUiNode("Label", row)->AddComponent<Engine::UI::Text>();
    return row;
}

class PrototypePool : public ::testing::Test {
  protected:
    void SetUp() override {
        list = Engine::UI::CreateUiNode("List", nullptr);
        row = BuildRow(list);
        // This layout is set after BuildRow, so the builder alone cannot reproduce it. A copy
        // matches only if the pool carries over the rectangle, scale and rotation.
        auto& rect = Engine::UI::RectOf(*row);
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({-40, 140});
        rect.SetAnchoredPosition({0, -20});
        row->SetLocalScale({0.9f, 0.9f});
        row->SetLocalRotation(3.0f);
        // The same function that built the template is handed over, which gives the copies the
        // same children.
        prototype = row->AddComponent<Vesk::Prototype>(&BuildRow);
        Engine::Host::RunFrame(0.02f);
    }
    Engine::Node* list = nullptr;
    Engine::Node* row = nullptr;
    Vesk::Prototype* prototype = nullptr;
};

TEST_F(PrototypePool, CopiesAreBuiltPlacedLikeTheTemplateAndReused) {
    EXPECT_FALSE(row->ActiveSelf()) << "the template is only a model";
    // The type argument picks which component of the copy is returned. BuildRow adds no Prototype,
    // so the one found here was put on by the pool.
    auto* first = prototype->Instantiate<Vesk::Prototype>();
    ASSERT_NE(first, nullptr);
    Engine::Node& copy = first->GetNode();
    EXPECT_NE(&copy, row);
    EXPECT_EQ(copy.Parent(), list);
    EXPECT_TRUE(copy.ActiveSelf());
    EXPECT_EQ(first->originalPrototype(), prototype);
    EXPECT_FALSE(first->isOriginalPrototype());
    EXPECT_TRUE(prototype->isOriginalPrototype());
    const auto& a = Engine::UI::RectOf(*row);
    const auto& b = Engine::UI::RectOf(copy);
    EXPECT_EQ(b.AnchorMin(), a.AnchorMin());
    EXPECT_EQ(b.AnchorMax(), a.AnchorMax());
    EXPECT_EQ(b.Pivot(), a.Pivot());
    EXPECT_EQ(b.SizeDelta(), a.SizeDelta());
    EXPECT_EQ(b.AnchoredPosition(), a.AnchoredPosition());
    EXPECT_EQ(copy.LocalScale(), row->LocalScale());
    EXPECT_FLOAT_EQ(copy.LocalRotation(), 3.0f);
    EXPECT_NE(copy.Find("Label"), nullptr) << "the whole tree is built";
    // GetOriginal goes from a copy to the matching component on the template, hence the same
    // address as a.
    EXPECT_EQ(first->GetOriginal<Engine::UI::RectTransform>(), &a);

    // A copy that starts stays visible.
    Engine::Host::RunFrame(0.02f);
    EXPECT_TRUE(copy.ActiveSelf());

    int returned = 0;
    first->OnReturnToPool.Add(nullptr, [&returned] { ++returned; });
    first->ReturnToPool();
    EXPECT_EQ(returned, 1);
    EXPECT_FALSE(copy.ActiveSelf());
    EXPECT_EQ(prototype->PoolCount(), 1);

    // The pool hands back the last returned copy before building a new one.
    auto* again = prototype->Instantiate<Engine::UI::RectTransform>();
    EXPECT_EQ(&again->GetNode(), &copy);
    EXPECT_TRUE(copy.ActiveSelf());
    EXPECT_EQ(prototype->PoolCount(), 0);
    auto* second = prototype->Instantiate<Vesk::Prototype>();
    EXPECT_NE(&second->GetNode(), &copy);
    // The three are the template, the reused copy and the one built when the pool had run empty.
    EXPECT_EQ(list->ChildCount(), 3);
}

TEST_F(PrototypePool, MisuseIsLoggedWithItsMessage) {
    auto* copy = prototype->Instantiate<Vesk::Prototype>();
    auto* other = prototype->Instantiate<Vesk::Prototype>();
    // Started after the two copies are made, so the count at the end covers the misuse alone.
    Engine::LogCapture log;

    // Pooling into a copy: said, then done anyway.
    copy->AddToPool(other);
    EXPECT_TRUE(
        log.Contains("Adding Row to prototype pool of Row but this appears to be an "
                     "instance itself?",
                     Engine::LogLevel::Error));
    EXPECT_FALSE(other->GetNode().ActiveSelf());

    // Returning the template itself: said, and the template goes.
    prototype->ReturnToPool();
    EXPECT_TRUE(
        log.Contains("Can't return to pool because the original prototype doesn't "
                     "exist. Is this prototype the original?",
                     Engine::LogLevel::Error));
    // No frame has run since, so the node is only marked and can still be asked.
    EXPECT_TRUE(row->IsDestroying());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2);
}

TEST_F(PrototypePool, DestroyingTheTemplateTakesThePooledPrototypesWithIt) {
    auto* pooled = prototype->Instantiate<Vesk::Prototype>();
    auto* shown = prototype->Instantiate<Vesk::Prototype>();
    pooled->ReturnToPool();
    pooled->ReturnToPool();  // twice: still handed out once
    EXPECT_EQ(prototype->PoolCount(), 1);
    // A Ref can still be asked whether its object lives once that object is gone; a plain pointer
    // could not.
    Engine::Ref<Vesk::Prototype> pooledRef(pooled), shownRef(shown);
    row->Destroy();
    Engine::Host::RunFrame(0.02f);
    EXPECT_FALSE(pooledRef.Alive());
    EXPECT_TRUE(shownRef.Alive()) << "copies in use are left alone";
}

TEST_F(PrototypePool, ATemplateWithoutBuilderSaysSo) {
    // Taken away after SetUp, so the pool is otherwise ready. The result is null with a single
    // error, and callers have to expect that null.
    prototype->builder = nullptr;
    Engine::LogCapture log;
    EXPECT_EQ(prototype->Instantiate<Vesk::Prototype>(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
}

// The publisher tool set's pool, with hooks that count.
class Bubble : public VantorTools::Core::DesignPatterns::Prototype<Bubble> {
  public:
    // Counted per instance, so a bubble that is reused reaches 2: the hook runs at each hand-out
    // and not just when the bubble is built.
    int clones = 0;
    int unclones = 0;

  protected:
    void OnClone() override { ++clones; }
    void OnUnclone() override { ++unclones; }
};

TEST(PublisherPrototype, ClonesFromTheRootOriginalAndReusesUnclonedOnes) {
    Engine::Node* parent = Engine::UI::CreateUiNode("Bubbles", nullptr);
    Engine::Node* node = BuildRow(parent);
    Engine::UI::RectOf(*node).SetSizeDelta({300, 120});
    auto* original = node->AddComponent<Bubble>();
    // This pool takes its builder as a member, not as a constructor argument, so it has to be set
    // before the first Clone.
    original->builder = &BuildRow;
    Engine::Host::RunFrame(0.02f);
    EXPECT_FALSE(node->ActiveSelf());
    EXPECT_TRUE(original->IsOriginal());

    Bubble* a = original->Clone();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->clones, 1);
    EXPECT_EQ(a->Original(), original);
    EXPECT_EQ(a->GetNode().Parent(), parent);
    EXPECT_EQ(Engine::UI::RectOf(a->GetNode()).SizeDelta(), Vector2(300, 120));
    Bubble* b = a->Clone();  // cloning a clone clones the root original
    EXPECT_EQ(b->clonedFrom.Get(), original);

    // If the original went into its own pool, the next Clone could hand out the template itself.
    original->Unclone();  // does nothing on the original
    EXPECT_TRUE(original->poolClones.empty());
    a->Unclone();
    EXPECT_EQ(a->unclones, 1);
    EXPECT_FALSE(a->GetNode().ActiveSelf());
    EXPECT_EQ(original->poolClones.size(), 1u);
    EXPECT_EQ(original->Clone(), a);
    EXPECT_EQ(a->clones, 2);
    EXPECT_TRUE(a->GetNode().ActiveSelf());

    b->Unclone();
    // Taken while the bubble is pooled but alive, so that its end can be seen after the original
    // is destroyed.
    Engine::Ref<Engine::Node> bNode(&b->GetNode());
    node->Destroy();
    Engine::Host::RunFrame(0.02f);
    EXPECT_FALSE(bNode.Alive()) << "pooled clones go with the original";
}

}  // namespace
