#include "engine/render/kept_picture.h"

#include <memory>
#include <vector>

#include "engine/core/reset.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/draw.h"

namespace Engine::Render {

// The kept picture's bookkeeping inside each drawable.
struct KeptPictureAccess {
    enum class Stillness { Unknown, Moving, Settled };
    // Settled once _d has shown the same Signature for kSettleFrames frames in a row; Unknown
    // when it cannot say what it draws.
    static Stillness Look(Drawable& _d, const Drawable* _before, uint64_t _frame,
                          uint64_t& _signature) {
        DrawHash hash;
        if (!_d.Signature(hash))
            return Stillness::Unknown;
        hash.Add(_before);
        _signature = hash.value;
        if (_d.m_stillSeen + 1 != _frame || _d.m_stillSignature != hash.value)
            _d.m_stillFrames = 0;
        _d.m_stillSignature = hash.value;
        _d.m_stillSeen = _frame;
        ++_d.m_stillFrames;
        return _d.m_stillFrames >= KeptPicture::kSettleFrames ? Stillness::Settled
                                                              : Stillness::Moving;
    }
};

namespace KeptPicture {
namespace {

struct State {
    bool enabled = true;
    uint64_t frame = 0;
    std::shared_ptr<Texture> picture;
    uint64_t pictureKey = 0;
    size_t pictureCount = 0;  // drawables it holds; 0: none, or stale
    uint64_t drawnAt = 0;     // the frame it was last drawn in
    std::vector<uint64_t> keys;
    uint64_t viewKey = 0;  // where the camera looked last frame
    int viewStill = 0;
    Counters counters;
};

State& S() {
    static State state;
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterReset("Engine.Render.KeptPicture", [] {
            const bool enabled = S().enabled;
            S() = {};
            S().enabled = enabled;  // a setting of the run, not of a scene
        });
    }
    return state;
}

// What the camera and the frame decide about every kept pixel.
uint64_t ViewKey(const DrawContext& _context, int _width, int _height) {
    DrawHash hash;
    hash.AddPlacement(_context.worldToScreen);
    hash.Add(_width);
    hash.Add(_height);
    hash.Add(_context.camera ? _context.camera->backgroundColor : Color::Black());
    hash.Add(Device::Generation());
    return hash.value;
}

}  // namespace

size_t DrawLeading(std::span<Drawable* const> _list, const DrawContext& _context) {
    State& s = S();
    // The software renderer places what it draws into a target a row apart from the frame.
    if (!s.enabled || Device::GetBackend() != Backend::OpenGL)
        return 0;
    ++s.frame;
    if (!Draw::DrawingToFrame() || !Draw::Untouched())
        return 0;
    const int width = Draw::TargetWidth(), height = Draw::TargetHeight();
    const uint64_t view = ViewKey(_context, width, height);
    s.viewStill = view == s.viewKey ? s.viewStill + 1 : 1;
    s.viewKey = view;
    // Every drawable that can say what it draws is looked at, so each one's count of still
    // frames runs even while one before it moves. What comes before a drawable is part of what
    // it draws: one leaving or joining the list unsettles the next.
    DrawHash key;
    key.Add(view);
    size_t settled = 0;
    s.keys.clear();  // the key of the first i + 1 settled drawables at i
    // After the camera moved (or the scene began) things take a while to settle: a customer
    // walks in, a rig finishes its blend. A picture made at once would be thrown away then.
    bool leading = s.viewStill >= kGrowFrames;
    const Drawable* before = nullptr;
    for (Drawable* d : _list) {
        using Stillness = KeptPictureAccess::Stillness;
        uint64_t signature = 0;
        if (d->maskInteraction != MaskInteraction::None)
            break;
        const Stillness still = KeptPictureAccess::Look(*d, before, s.frame, signature);
        if (still == Stillness::Unknown)
            break;  // nothing after it can be kept
        before = d;
        leading = leading && still == Stillness::Settled;
        if (leading) {
            key.Add(d);
            key.Add(signature);
            s.keys.push_back(key.value);
            ++settled;
        }
    }
    // The picture ends where the drawing order moves to another sorting order, never inside a
    // run of one (the strands of a head): a cut going through the run would otherwise redraw
    // it a strand at a time.
    while (settled > 0 && settled < _list.size() &&
           _list[settled - 1]->sortingLayer == _list[settled]->sortingLayer &&
           _list[settled - 1]->sortingOrder == _list[settled]->sortingOrder)
        --settled;
    const uint64_t keyOfPicture =
        s.pictureCount > 0 && s.pictureCount <= settled ? s.keys[s.pictureCount - 1] : 0;
    if (!s.picture || s.picture->Width() != width || s.picture->Height() != height) {
        s.picture = Texture::CreateTarget(width, height, "kept picture", false);
        s.pictureCount = 0;
    }
    // The picture is used while what it holds is still there unchanged. It takes in more only
    // when it has not been redrawn for a while: a cut that removes one strand after another
    // would otherwise redraw it in most frames.
    const bool holds =
        s.pictureCount > 0 && settled >= s.pictureCount && keyOfPicture == s.pictureKey;
    size_t kept = holds ? s.pictureCount : settled;
    const bool grow = holds && settled > s.pictureCount && s.frame - s.drawnAt >= kGrowFrames;
    if (grow)
        kept = settled;
    // One drawable is not worth a picture: copying the picture costs about as much as drawing
    // it, and making the picture costs both, in a frame that draws everything else directly.
    if (kept < kMinKept || !s.picture) {
        s.counters.kept = 0;
        s.pictureCount = 0;
        return 0;
    }
    s.counters.kept = kept;
    if (!holds || grow) {
        Draw::PushTarget(s.picture.get());
        if (Draw::DrawingToFrame()) {  // the target could not be entered
            s.pictureCount = 0;
            return 0;
        }
        // A picture that grows already holds the unchanged drawables before the new ones: only
        // those are drawn over it, in order, as drawing them all would.
        size_t from = 0;
        if (grow) {
            from = s.pictureCount;
        } else {
            Color background = _context.camera ? _context.camera->backgroundColor : Color::Black();
            background.a = 1.0f;
            Draw::ClearTarget(background);
        }
        for (size_t i = from; i < kept; ++i)
            _list[i]->Submit(_context);
        Draw::PopTarget();
        s.pictureKey = s.keys[kept - 1];
        s.pictureCount = kept;
        s.drawnAt = s.frame;
        ++s.counters.redraws;
    }
    // Opaque: the picture holds the cleared frame under what it keeps.
    Draw::Rectangle(s.picture.get(),
                    {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}, kFullUv,
                    Color::White(), BlendMode::Opaque);
    ++s.counters.copies;
    return kept;
}

void SetEnabled(bool _enabled) {
    S().enabled = _enabled;
}

bool Enabled() {
    return S().enabled;
}

const Counters& Stats() {
    return S().counters;
}

}  // namespace KeptPicture
}  // namespace Engine::Render
