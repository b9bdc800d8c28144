#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace Vesk {

// Captures a centred rectangle of the frame at its end, hands the image and its file path to
// callbacks and, when asked, writes the picture. One component in the scene serves every
// request; TakeScreenshot() resets its settings, and the caller adjusts them in the same frame.
class VeskScreenShot : public Engine::Component {
  public:
    static constexpr std::string_view kClassName = "Vesk.VeskScreenShot";

    using Image = std::shared_ptr<Engine::Render::Texture>;

    // The registered instance with fresh settings and a capture scheduled for the end of this
    // frame, or none (logged) when the scene has no instance.
    static VeskScreenShot* TakeScreenshot();
    static VeskScreenShot* Instance();

    VeskScreenShot* SetFactor(float _factor);
    VeskScreenShot* SetSavePicture(bool _savePicture);
    VeskScreenShot* SetPath(std::string _path);
    VeskScreenShot* SetName(std::string _name);
    VeskScreenShot* SetTransparent(bool _transparent);
    VeskScreenShot* SetCallbackPath(std::function<void(const std::string&)> _callback);
    // The receiver owns the image: it is not released after the callbacks.
    VeskScreenShot* SetCallbackTexture(std::function<void(Image)> _callback);
    VeskScreenShot* SetCallbackPathTexture(
        std::function<void(const std::string&, Image)> _callback);
    // Also writes a small PNG copy beside the file (the album shows those).
    VeskScreenShot* SetThumbnail(bool _thumbnail);

    // The rectangle taken from a frame of _frameSize pixels (origin at the lower left). A
    // portrait frame wider than the world's strip is measured on that strip, so no bars show;
    // a factor of 0 or less takes the whole strip, and the rectangle never leaves it.
    static Engine::RectInt CaptureRect(Engine::Vector2 _frameSize, float _factor);
    // The file of a capture: folder, "/" unless it is empty, name, ".png" or ".jpg".
    static std::string PathFor(const std::string& _folder, const std::string& _name,
                               bool _transparent);
    // The small PNG copy written beside _picturePath.
    static std::string ThumbnailPathFor(const std::string& _picturePath);
    // Longest side of a thumbnail, in pixels.
    static constexpr int kThumbnailSize = 256;

    std::string screenshotPath;
    std::string screenshotName;
    float factor = 1.0f;
    bool transparent = false;
    std::function<void(const std::string&)> callbackGrabPath;
    std::function<void(Image)> callbackGrabTexture;
    std::function<void(const std::string&, Image)> callbackGrabPathTexture;
    bool autoDestroyTexture = true;
    bool savePicture = false;
    bool thumbnail = false;

    // The image of the last capture; it expires once the image is released.
    std::weak_ptr<Engine::Render::Texture> lastImage;

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    void ResetSettings();
    void Capture(const Engine::Image& _frame);
};

// Opens the game's store page so that the player can rate it.
class VeskReviewRequest {
  public:
    static void DisplayPopup(const std::string& _playStoreURL);
};

// The other phone platform's in-app review. Nothing on this platform calls for it.
class iOSReviewRequest {
  public:
    static void Request() {}
};

}  // namespace Vesk
