/*
 * Takes pictures of the game frame, set up by chained calls. TakeScreenshot resets the registered
 * instance, requests a full frame and returns the instance, so the setters run after the request
 * but before the frame arrives. Capture then crops the frame, writes files if asked, and hands the
 * path and a texture to the callbacks. The settings live on the instance and not in the request,
 * so requests waiting for the same frame share the last ones made.
 */
#include "framework/screenshots/vesk_screen_shot.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <utility>

#include "engine/app/platform.h"
#include "engine/assets/paths.h"
#include "engine/capture/capture.h"
#include "engine/capture/encode.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "engine/render/frame.h"
#include "engine/scene/node.h"

namespace Vesk {
namespace {

Engine::Ref<VeskScreenShot>& Registered() {
    static Engine::Ref<VeskScreenShot> instance;
    // The initialiser runs once, on the first call, so the hook is registered once. The hook
    // itself calls Registered(), so it must run later, not from inside RegisterReset, where it
    // would re-enter this initialisation.
    static bool registered = [] {
        Engine::RegisterReset("Vesk::VeskScreenShot", [] { Registered().Reset(); });
        return true;
    }();
    (void)registered;
    return instance;
}

// "Screenshot_" and the local date and time, 2021_03_05_14_07_59.
std::string DefaultName() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The text takes 19 characters and its terminator for a four-digit year.
    char text[32];
    std::strftime(text, sizeof text, "%Y_%m_%d_%H_%M_%S", &local);
    return std::string("Screenshot_") + text;
}

// _rect (lower-left origin) of a frame read top row first.
Engine::Image Crop(const Engine::Image& _frame, Engine::RectInt _rect) {
    Engine::Image out;
    Engine::RectInt r = Engine::Capture::ClipToFrame(_rect, _frame.width, _frame.height);
    if (r.width <= 0)
        return out;
    out.width = r.width;
    out.height = r.height;
    out.pixels.resize(static_cast<size_t>(r.width) * r.height);
    // Converts the lower-left origin to a row index counted from the top. In a frame 1080 high, a
    // rectangle at y 100 with height 200 starts at row 1080 - 300 = 780 and ends at row 979.
    const int top = _frame.height - (r.y + r.height);
    for (int row = 0; row < r.height; ++row) {
        const Engine::Color32* from = &_frame.pixels[static_cast<size_t>(top + row) * _frame.width];
        std::copy(from + r.x, from + r.x + r.width,
                  &out.pixels[static_cast<size_t>(row) * r.width]);
    }
    return out;
}

// A box-filtered copy whose longest side is at most _size.
Engine::Image Shrink(const Engine::Image& _image, int _size) {
    const int longest = std::max(_image.width, _image.height);
    // The block size, rounded up so that the result never exceeds _size, which must be positive.
    // For 1920×1080 and a size of 256, the step is 2175 / 256 = 8 and the copy is 240×135. An
    // image already small enough gets step 1 and is not enlarged.
    const int step = std::max(1, (longest + _size - 1) / _size);
    Engine::Image out;
    // A side shorter than one block still yields one pixel. Otherwise the columns and rows left
    // over after the last whole block are dropped.
    out.width = std::max(1, _image.width / step);
    out.height = std::max(1, _image.height / step);
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            // The count is of pixels really read, since a block may be cut off by the image's
            // edge. For a non-empty image the block's first pixel is always inside, so the
            // division below never meets zero.
            int sum[4] = {0, 0, 0, 0}, count = 0;
            for (int dy = 0; dy < step && y * step + dy < _image.height; ++dy) {
                for (int dx = 0; dx < step && x * step + dx < _image.width; ++dx) {
                    Engine::Color32 p = _image.At(x * step + dx, y * step + dy);
                    sum[0] += p.r;
                    sum[1] += p.g;
                    sum[2] += p.b;
                    sum[3] += p.a;
                    ++count;
                }
            }
            out.At(x, y) = {
                static_cast<uint8_t>(sum[0] / count), static_cast<uint8_t>(sum[1] / count),
                static_cast<uint8_t>(sum[2] / count), static_cast<uint8_t>(sum[3] / count)};
        }
    }
    return out;
}

}  // namespace

VeskScreenShot* VeskScreenShot::Instance() {
    return Registered().Get();
}

// Gives null when no instance is registered, so a caller must test the result before chaining
// setters on it.
VeskScreenShot* VeskScreenShot::TakeScreenshot() {
    VeskScreenShot* instance = Instance();
    if (!instance) {
        Engine::Log::Info("No instance of VeskScreenShot");
        return nullptr;
    }
    instance->ResetSettings();
    // Every request is served with the settings the instance holds when the frame ends.
    Engine::Ref<VeskScreenShot> self(instance);
    // Alpha is requested every time because SetTransparent can only be called after this. The
    // callback holds a Ref, so a component destroyed before the frame arrives is skipped.
    Engine::Capture::RequestFullFrame(Engine::Capture::Channels::RGBA,
                                      [self](const Engine::Image& _frame) {
                                          if (VeskScreenShot* shot = self.Get())
                                              shot->Capture(_frame);
                                      });
    return instance;
}

void VeskScreenShot::OnCreate() {
    VeskScreenShot* previous = Registered().Get();
    if (previous && previous != this && !previous->IsDestroying())
        Engine::Log::Error(
            "Attention, there is 2 instances of VeskScreenShot on the scene, only one is "
            "available");
    // The latest instance takes over, even after the error above.
    Registered() = Engine::Ref<VeskScreenShot>(this);
}

void VeskScreenShot::OnDestroy() {
    // An older instance may be destroyed after a newer one has registered; it must not clear the
    // newer one's entry.
    if (Registered().Get() == this)
        Registered().Reset();
}

void VeskScreenShot::ResetSettings() {
    screenshotPath = Engine::Paths::PersistentDir();
    screenshotName = DefaultName();
    factor = 1.0f;
    transparent = false;
    callbackGrabPath = nullptr;
    callbackGrabTexture = nullptr;
    callbackGrabPathTexture = nullptr;
    autoDestroyTexture = true;
    savePicture = false;
    thumbnail = false;
}

VeskScreenShot* VeskScreenShot::SetFactor(float _factor) {
    factor = _factor;
    return this;
}

VeskScreenShot* VeskScreenShot::SetSavePicture(bool _savePicture) {
    savePicture = _savePicture;
    return this;
}

VeskScreenShot* VeskScreenShot::SetPath(std::string _path) {
    screenshotPath = std::move(_path);
    return this;
}

VeskScreenShot* VeskScreenShot::SetName(std::string _name) {
    screenshotName = std::move(_name);
    return this;
}

VeskScreenShot* VeskScreenShot::SetTransparent(bool _transparent) {
    transparent = _transparent;
    return this;
}

VeskScreenShot* VeskScreenShot::SetCallbackPath(std::function<void(const std::string&)> _callback) {
    callbackGrabPath = std::move(_callback);
    return this;
}

VeskScreenShot* VeskScreenShot::SetCallbackTexture(std::function<void(Image)> _callback) {
    callbackGrabTexture = std::move(_callback);
    autoDestroyTexture = false;
    return this;
}

VeskScreenShot* VeskScreenShot::SetCallbackPathTexture(
    std::function<void(const std::string&, Image)> _callback) {
    callbackGrabPathTexture = std::move(_callback);
    autoDestroyTexture = false;
    return this;
}

// Takes effect only together with SetSavePicture(true), and only once the picture itself has been
// written.
VeskScreenShot* VeskScreenShot::SetThumbnail(bool _thumbnail) {
    thumbnail = _thumbnail;
    return this;
}

// _factor is width over height in both branches, and zero or less means no crop by ratio. At
// 1920×1080, factor 1 gives 1080 columns starting at 420; factor 2 would need 2160, so it is
// capped at the full 1920. In a portrait or square frame the width comes from the world viewport
// and the height follows: a strip 1080 wide in a frame 1920 high gives, at factor 1, 1080 rows
// starting at 420.
Engine::RectInt VeskScreenShot::CaptureRect(Engine::Vector2 _frameSize, float _factor) {
    const int frameW = static_cast<int>(_frameSize.x), frameH = static_cast<int>(_frameSize.y);
    if (frameW > frameH) {
        // Landscape: a rectangle _factor × H wide, centred on the whole frame.
        int width = _factor > 0.0f ? static_cast<int>(std::floor(_factor * frameH)) : frameW;
        width = std::min(width, frameW);
        return {static_cast<int>(std::floor((frameW - width) * 0.5)), 0, width, frameH};
    }
    const Engine::Rect strip = Engine::Render::Frame::WorldViewport(_frameSize);
    const int left = static_cast<int>(std::floor(strip.x));
    const int W = static_cast<int>(std::floor(strip.width)), H = frameH;
    int height = _factor > 0.0f ? static_cast<int>(std::floor(W / _factor)) : H;
    height = std::min(height, H);
    return {left, static_cast<int>(std::floor((H - height) * 0.5)), W, height};
}

std::string VeskScreenShot::PathFor(const std::string& _folder, const std::string& _name,
                                    bool _transparent) {
    // An empty folder adds no slash, which would otherwise point at the filesystem root. JPEG has
    // no alpha channel, so transparent pictures are named .png.
    return _folder + (_folder.empty() ? "" : "/") + _name + (_transparent ? ".png" : ".jpg");
}

std::string VeskScreenShot::ThumbnailPathFor(const std::string& _picturePath) {
    // Only the last extension is replaced: "a/shot.jpg" becomes "a/shot.thumb.png".
    return std::filesystem::path(_picturePath).replace_extension(".thumb.png").string();
}

void VeskScreenShot::Capture(const Engine::Image& _frame) {
    using Engine::Capture::Channels;
    Engine::Image image = Crop(
        _frame,
        CaptureRect({static_cast<float>(_frame.width), static_cast<float>(_frame.height)}, factor));
    if (image.Empty())
        Engine::Log::Warning("The screenshot " + screenshotName + " found nothing on the frame");
    // The texture given to the callbacks keeps its alpha channel, so writing the file as RGB would
    // not be enough to make it opaque.
    if (!transparent) {
        for (Engine::Color32& p : image.pixels)
            p.a = 255;
    }
    const std::string path = PathFor(screenshotPath, screenshotName, transparent);
    if (savePicture && !image.Empty()) {
        const Channels channels = transparent ? Channels::RGBA : Channels::RGB;
        if (Engine::Capture::WriteImage(path, image, channels)) {
            Engine::Log::Info("Saved the picture " + path);
            if (thumbnail)
                Engine::Capture::WriteImage(ThumbnailPathFor(path), Shrink(image, kThumbnailSize),
                                            channels);
        }
    }
    // Copied first: a callback may ask for the next capture, which resets them.
    const auto grabPath = callbackGrabPath;
    const auto grabTexture = callbackGrabTexture;
    const auto grabPathTexture = callbackGrabPathTexture;
    const bool release = autoDestroyTexture;
    Image texture;
    if (!image.Empty()) {
        Engine::Render::TextureOptions options;
        options.name = screenshotName;
        // The pixels are moved out here, so the picture and its thumbnail have to be written
        // before this.
        texture = Engine::Render::Texture::FromImage(std::move(image), options);
    }
    lastImage = texture;
    // The callbacks run even when the crop was empty or no file was written. The path is then only
    // the name the picture would have had, and after an empty crop the texture is an empty handle.
    if (grabPath)
        grabPath(path);
    if (grabTexture)
        grabTexture(texture);
    if (grabPathTexture)
        grabPathTexture(path, texture);
    if (release)
        texture.reset();
}

// Draws nothing itself; it hands the address to the platform to open.
void VeskReviewRequest::DisplayPopup(const std::string& _playStoreURL) {
    Engine::Platform::OpenUrl(_playStoreURL);
}

}  // namespace Vesk
