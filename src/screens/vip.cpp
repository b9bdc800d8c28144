#include "screens/vip.h"

#include <cmath>
#include <memory>

#include "engine/tween/tween.h"
#include "engine/ui/animator.h"
#include "engine/ui/rect_transform.h"
#include "framework/tasks/task_queue.h"

namespace Menus {
namespace {

using Engine::UI::RectTransform;

// The art of a band is its first child: it is held still against the band's moving edges, so
// the band's rectangle works as a window that opens and closes over it.
RectTransform* ArtOf(RectTransform& _band) {
    Engine::Node& node = _band.GetNode();
    return node.ChildCount() > 0 ? Engine::UI::RectOfNode(*node.Child(0)) : nullptr;
}

// What one flash of the queue needs, copied so that the queue outlives the screen.
struct FlashShot {
    Engine::Ref<Engine::Animator> flash;
    Vesk::Range scaleRange, distanceRange, rotationRange;
    std::shared_ptr<float> angle;  // shared by the shots of one queue

    void Fire() const {
        Engine::Animator* animator = flash.Get();
        if (!animator)
            return;  // gone with its screen
        Engine::Node& node = animator->GetNode();
        const float scale = scaleRange.Random();
        node.SetLocalScale({scale, scale});
        *angle += rotationRange.Random();
        const float distance = distanceRange.Random();
        // (0, d) turned by the angle about the axis facing the viewer.
        const float radians = *angle * Engine::kDegToRad;
        const Engine::Vector2 at{-distance * std::sin(radians), distance * std::cos(radians)};
        if (RectTransform* rect = Engine::UI::RectOfNode(node))
            rect->SetAnchoredPosition(at);
        else
            node.SetLocalPosition({at, 0.0f});
        animator->SetTrigger("Flash");
    }
};

}  // namespace

void Vip::SetBandRightInset(RectTransform* _band, float _inset) {
    if (!_band)
        return;
    _band->SetOffsetMax({-_inset, _band->OffsetMax().y});
    if (RectTransform* art = ArtOf(*_band))
        art->SetOffsetMax({_inset, art->OffsetMax().y});
}

void Vip::SetBandLeftInset(RectTransform* _band, float _inset) {
    if (!_band)
        return;
    _band->SetOffsetMin({_inset, _band->OffsetMin().y});
    if (RectTransform* art = ArtOf(*_band))
        art->SetOffsetMin({-_inset, art->OffsetMin().y});
}

void Vip::OnLoadStarted() {
    for (RectTransform* band : {vipRectTransformA.Get(), vipRectTransformB.Get()})
        SetBandRightInset(band, vipRectSize);
    PlayBand(vipRectTransformA.Get(), 0.0f);
    PlayBand(vipRectTransformB.Get(), vipBandDelta);
}

void Vip::PlayBand(RectTransform* _band, float _delay) {
    if (!_band)
        return;
    Engine::Ref<RectTransform> band(_band);
    const float size = vipRectSize;
    Engine::Tween sequence = Engine::Tweens::Sequence().SetOwner(&GetNode());
    if (_delay > 0.0f)
        sequence.AppendInterval(_delay);
    // In from its left edge, a pause, then out towards its right edge.
    sequence.Append(Engine::Tweens::FromTo(1.0f, 0.0f, vipBandAnimation, [band, size](float _v) {
                        SetBandRightInset(band.Get(), size * _v);
                    }).SetEase(Engine::Ease::OutCubic));
    sequence.AppendInterval(vipBandDisplayed);
    sequence.Append(Engine::Tweens::FromTo(0.0f, 1.0f, vipBandAnimation, [band, size](float _v) {
                        SetBandLeftInset(band.Get(), size * _v);
                    }).SetEase(Engine::Ease::InCubic));
}

void Vip::OnLoadEnded() {
    auto angle = std::make_shared<float>(-rotationRange.Random());
    std::shared_ptr<Vesk::TaskQueue> queue = Vesk::TaskQueue::Create();
    for (const Engine::Ref<Engine::Animator>& flash : flashes) {
        FlashShot shot{flash, scaleRange, distanceRange, rotationRange, angle};
        queue->AddTask([shot] { shot.Fire(); });
        queue->AddWait(waitBetweenRange.Random());
    }
    // Not owned by the screen: the last flashes may go off after it has closed.
    queue->Start();
}

void FollowPositionOf::OnLateFrame() {
    if (Engine::Node* followed = target.Get())
        GetNode().SetPosition(followed->Position());
}

}  // namespace Menus
