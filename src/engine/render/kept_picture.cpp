#include "engine/render/kept_picture.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/bounding_rect.h"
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
    // The picture's pixels are what held says (while unused too, so a picture taken up again
    // after a change is drawn again only where it changed).
    bool heldValid = false;
    uint64_t drawnAt = 0;  // the frame it was last drawn in
    std::vector<uint64_t> keys;
    std::vector<uint64_t> signatures;  // of each settled drawable, this frame
    // What the picture holds, in order: each drawable's identity (itself and its signature,
    // never looked into again: it may be gone) and where on the frame it drew.
    struct Held {
        uint64_t identity = 0;
        Rect pixels;
    };
    std::vector<Held> held;
    std::vector<Held> next;            // the same for this frame's kept drawables
    std::vector<uint64_t> sortedHeld;  // identities, for looking up
    std::vector<uint64_t> sortedNext;
    uint64_t pictureView = 0;  // the view it was drawn under
    uint64_t viewKey = 0;      // where the camera looked last frame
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

uint64_t Identity(const Drawable* _d, uint64_t _signature) {
    DrawHash hash;
    hash.Add(_d);
    hash.Add(_signature);
    return hash.value;
}

// The pixels _d draws into, rounded out to whole pixels with one more for filtering; the whole
// frame when it cannot say.
Rect ScreenPixels(const Drawable& _d, const DrawContext& _context, int _width, int _height) {
    const Rect frame{0.0f, 0.0f, static_cast<float>(_width), static_cast<float>(_height)};
    const Rect w = _d.WorldBounds();
    if (w.width <= 0.0f && w.height <= 0.0f)
        return frame;
    const Transform2D& t = _context.worldToScreen;
    const Vector2 corners[4] = {t.Apply({w.x, w.y}), t.Apply({w.XMax(), w.y}),
                                t.Apply({w.XMax(), w.YMax()}), t.Apply({w.x, w.YMax()})};
    const Rect b = BoundingRect(corners);
    const float x0 = std::max(0.0f, std::floor(b.x) - 1.0f);
    const float y0 = std::max(0.0f, std::floor(b.y) - 1.0f);
    const float x1 = std::min(frame.width, std::ceil(b.XMax()) + 1.0f);
    const float y1 = std::min(frame.height, std::ceil(b.YMax()) + 1.0f);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Empty(const Rect& _r) {
    return _r.width <= 0.0f || _r.height <= 0.0f;
}

Rect Union(const Rect& _a, const Rect& _b) {
    if (Empty(_a))
        return _b;
    if (Empty(_b))
        return _a;
    const float x0 = std::min(_a.x, _b.x), y0 = std::min(_a.y, _b.y);
    return {x0, y0, std::max(_a.XMax(), _b.XMax()) - x0, std::max(_a.YMax(), _b.YMax()) - y0};
}

bool Meet(const Rect& _a, const Rect& _b) {
    return _a.x < _b.XMax() && _b.x < _a.XMax() && _a.y < _b.YMax() && _b.y < _a.YMax();
}

// Where the picture held and the one to draw differ: the old placement of each drawable that
// left or changed and the new placement of each that came or changed.
Rect Damage(State& _s) {
    auto sortedIdentities = [](const std::vector<State::Held>& _from, std::vector<uint64_t>& _out) {
        _out.clear();
        for (const State::Held& h : _from)
            _out.push_back(h.identity);
        std::sort(_out.begin(), _out.end());
    };
    sortedIdentities(_s.held, _s.sortedHeld);
    sortedIdentities(_s.next, _s.sortedNext);
    Rect damage;
    for (const State::Held& h : _s.held)
        if (!std::binary_search(_s.sortedNext.begin(), _s.sortedNext.end(), h.identity))
            damage = Union(damage, h.pixels);
    for (const State::Held& h : _s.next)
        if (!std::binary_search(_s.sortedHeld.begin(), _s.sortedHeld.end(), h.identity))
            damage = Union(damage, h.pixels);
    return damage;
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
    s.signatures.clear();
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
            s.signatures.push_back(signature);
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
        s.heldValid = false;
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
        s.next.clear();
        for (size_t i = 0; i < kept; ++i)
            s.next.push_back({Identity(_list[i], s.signatures[i]),
                              ScreenPixels(*_list[i], _context, width, height)});
        // Under the same view only what changed is drawn again, clipped to where it was and
        // is; a region over most of the frame costs about what the whole does.
        Rect damage;
        bool partial = false;
        if (!grow && s.heldValid && s.pictureView == view) {
            damage = Damage(s);
            partial = damage.width * damage.height <
                      kPartialShare * static_cast<float>(width) * static_cast<float>(height);
        }
        Draw::PushTarget(s.picture.get());
        if (Draw::DrawingToFrame()) {  // the target could not be entered
            s.pictureCount = 0;
            s.heldValid = false;
            return 0;
        }
        Color background = _context.camera ? _context.camera->backgroundColor : Color::Black();
        background.a = 1.0f;
        if (grow) {
            // A picture that grows already holds the unchanged drawables before the new ones:
            // only those are drawn over it, in order, as drawing them all would.
            for (size_t i = s.pictureCount; i < kept; ++i)
                _list[i]->Submit(_context);
        } else if (partial) {
            if (!Empty(damage)) {
                Draw::PushClip(damage);
                Draw::Fill(damage, background);
                for (size_t i = 0; i < kept; ++i)
                    if (Meet(s.next[i].pixels, damage))
                        _list[i]->Submit(_context);
                Draw::PopClip();
            }
            ++s.counters.partialRedraws;
        } else {
            Draw::ClearTarget(background);
            for (size_t i = 0; i < kept; ++i)
                _list[i]->Submit(_context);
        }
        Draw::PopTarget();
        s.held.swap(s.next);
        s.pictureKey = s.keys[kept - 1];
        s.pictureCount = kept;
        s.pictureView = view;
        s.heldValid = true;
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
