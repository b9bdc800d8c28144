/*
 * Fills a page with one card per item of a group, works out its height, and runs the roulette that
 * unlocks one locked tool. Initialize comes first: it sets the row count that LayOut measures with
 * and the buttons that the roulette picks from. The roulette is a queue of delayed tasks that
 * outlives the call, so its tasks share an index on the heap and reach the page and its cards
 * through Refs.
 */
#include "shop/scroll_page.h"

#include <algorithm>
#include <memory>

#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/scene/node.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_transform.h"
#include "framework/tasks/task_queue.h"
#include "shop/button_product.h"
#include "shop/catalogue.h"
#include "shop/shop_screen.h"

namespace Menus {

// Buttons are appended and nothing is cleared, so a second call would add a second set of cards.
// Without a template the group and row count are still set, but no card is made.
void ScrollPage::Initialize(Shops::Group& _group) {
    group = &_group;
    const int items = static_cast<int>(_group.Items().size());
    const int columns = std::max(1, column);
    // Division rounded up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows, and no items give 0.
    // The floor of 1 on columns prevents a division by zero.
    row = (items + columns - 1) / columns;
    Engine::Node* model = buttonProduct.Get() ? &buttonProduct.Get()->GetNode() : nullptr;
    for (const std::unique_ptr<Shops::Item>& item : _group.Items()) {
        Engine::Node* copy = model ? Vesk::BuildCopy(buttonProductBuilder, *model) : nullptr;
        ButtonProduct* button = copy ? copy->GetComponent<ButtonProduct>() : nullptr;
        if (!button)
            continue;
        copy->SetActive(true);
        button->Initialize(*item);
        buttonProducts.emplace_back(button);
    }
    if (model)
        model->SetActive(false);
}

bool ScrollPage::AvailableProductToUnlock() const {
    return !LockedProducts().empty();
}

// Scans afresh on each call, so a tool unlocked since the last one drops out. VIP cards have no
// itemCutter and are skipped.
std::vector<ButtonProduct*> ScrollPage::LockedProducts() const {
    std::vector<ButtonProduct*> locked;
    for (const Engine::Ref<ButtonProduct>& ref : buttonProducts) {
        ButtonProduct* button = ref.Get();
        if (button && button->itemCutter && !button->itemCutter->IsUnlocked())
            locked.push_back(button);
    }
    return locked;
}

// With 8 steps, t is 0 at step 8 and 0.875 at step 1, so it never reaches 1 during the roulette.
float ScrollPage::StepDuration(int _step) const {
    const float t =
        1.0f - static_cast<float>(_step) / static_cast<float>(std::max(1, unlockStepNumber));
    return unlockStepDuration.Lerp(t);
}

void ScrollPage::UnlockRandom(std::function<void()> _callback) {
    std::vector<Engine::Ref<ButtonProduct>> locked;
    for (ButtonProduct* button : LockedProducts())
        locked.emplace_back(button);
    const int n = static_cast<int>(locked.size());
    if (n == 0) {
        if (_callback)
            _callback();
        return;
    }
    // Every step asks whether the page is still there: a shop closed under the roulette is
    // left alone, and the gate it holds is still given back at the end.
    Engine::Ref<ScrollPage> self(this);
    // Shared by all the tasks, which run after this function's locals are gone.
    auto index = std::make_shared<int>(0);
    auto queue = Vesk::TaskQueue::Create();
    auto highlight = [self, locked, index] {
        if (!self.Get())
            return;
        // The index only grows and is wrapped here: with 4 cards, a hop of 2 from index 3 gives 5,
        // which is card 1.
        Shop::SetSelectedButton(
            locked[static_cast<size_t>(*index % static_cast<int>(locked.size()))].Get());
    };
    // A single card leaves no other to hop to, so it is highlighted once and held for the longest
    // wait.
    if (n == 1) {
        queue->AddTask(highlight);
        queue->AddWait(unlockStepDuration.max);
    } else {
        for (int step = unlockStepNumber; step >= 1; --step) {
            queue->AddTask([highlight, index, n] {
                // 1..n-1 never lands where the last hop stopped.
                *index += Engine::Random::Range(1, n);
                highlight();
            });
            queue->AddWait(StepDuration(step));
        }
    }
    // Reads the index the last hop left, so the card unlocked is the one highlighted last.
    queue->AddTask([self, locked, index] {
        if (!self.Get())
            return;
        if (ButtonProduct* won =
                locked[static_cast<size_t>(*index % static_cast<int>(locked.size()))].Get())
            won->Unlock();
    });
    // Keeps the callback to one run even if Ended fires again.
    auto called = std::make_shared<bool>(false);
    queue->Ended.Add(nullptr, [_callback, called] {
        if (*called)
            return;
        *called = true;
        if (_callback)
            _callback();
    });
    queue->Start();
}

// Returns 0 and changes nothing while a reference is missing.
float ScrollPage::LayOut() {
    Engine::UI::RectTransform* container = containerRectTransform.Get();
    Engine::UI::RectTransform* page = rectTransform.Get();
    Engine::UI::GridLayout* grid = gridLayoutGroup.Get();
    if (!container || !page || !grid)
        return 0.0f;
    const int columns = std::max(1, column);
    const float w = container->Size().x;
    // With a width of 900, 3 columns, spacing 36 and no padding, a cell is (900 - 72) / 3 = 276,
    // and two rows are 276 * 2 + 36 = 588 high.
    const float cell = (w - grid->spacing.x * static_cast<float>(std::max(0, columns - 1)) -
                        (grid->padding.left + grid->padding.right)) /
                       static_cast<float>(columns);
    const Engine::Vector2 size{w, cell * static_cast<float>(row) +
                                      grid->spacing.y * static_cast<float>(std::max(0, row - 1)) +
                                      grid->padding.top + grid->padding.bottom};
    // Set only on a change, so a still screen lays out nothing.
    if (page->SizeDelta() != size)
        page->SetSizeDelta(size);
    if (grid->cellSize != Engine::Vector2{cell, cell})
        grid->cellSize = {cell, cell};
    return size.y;
}

}  // namespace Menus
