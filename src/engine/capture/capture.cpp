/*
 * Reads drawn pixels back into images and builds screenshots on top of that. A request joins a
 * queue and asks for a frame to be drawn; RunPending, called once the frame is drawn, reads each
 * area and hands the image to its callback, an empty image meaning failure. A screenshot is a
 * full-frame request whose callback writes the file and records its path. One planned for a given
 * frame waits in the shared state until a stage that runs before each frame starts it, unless it
 * is held.
 */
#include "engine/capture/capture.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include <SDL.h>

#include "engine/app/host.h"
#include "engine/capture/encode.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "engine/render/device.h"
#include "engine/render/draw.h"
#include "engine/render/frame.h"
#include "engine/time/time.h"

namespace Engine::Capture {
namespace {

// rect has its origin at the lower left. With fullFrame it is ignored, and the size is taken when
// the frame is read, so a resize in between is followed.
struct Request {
    RectInt rect;
    bool fullFrame = false;
    Channels channels = Channels::RGBA;
    Done done;
};

struct CaptureState {
    std::vector<Request> pending;
    // Empty means that no planned screenshot is waiting.
    std::string screenshotPath;
    long screenshotFrame = -1;
    bool screenshotHeld = false;
    bool screenshotStage = false;
    std::vector<std::string> written;
};

CaptureState& C() {
    static CaptureState state;
    static bool registered = false;
    if (!registered) {
        registered = true;
        RegisterReset("Engine.Capture", [] {
            CaptureState& c = C();
            // Requests still waiting are dropped without their callbacks being called.
            c.pending.clear();
            c.screenshotPath.clear();
            c.screenshotFrame = -1;
            c.screenshotHeld = false;
            c.written.clear();
        });
    }
    return state;
}

}  // namespace

// In a 100 x 100 frame, {-10, 5, 30, 20} has corners (0, 5) and (20, 25) after clipping and gives
// {0, 5, 20, 20}. No overlap gives an all-zero rectangle, which ReadNow recognises by its width.
RectInt ClipToFrame(RectInt _rect, int _width, int _height) {
    int x0 = std::max(_rect.x, 0), y0 = std::max(_rect.y, 0);
    int x1 = std::min(_rect.x + _rect.width, _width),
        y1 = std::min(_rect.y + _rect.height, _height);
    if (x1 <= x0 || y1 <= y0)
        return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

void RequestFrame(RectInt _rect, Channels _channels, Done _done) {
    C().pending.push_back({_rect, false, _channels, std::move(_done)});
    Render::Frame::RequestDraw();
}

void RequestFullFrame(Channels _channels, Done _done) {
    C().pending.push_back({{}, true, _channels, std::move(_done)});
    Render::Frame::RequestDraw();
}

bool Pending() {
    return !C().pending.empty();
}

bool ReadNow(RectInt _rect, Channels _channels, Image& _out) {
    _out = {};
    if (!Render::Device::IsOpen())
        return false;
    // Draws still queued must reach the target first, or the pixels would lack them.
    Render::Draw::Flush();
    int w = Render::Draw::TargetWidth(), h = Render::Draw::TargetHeight();
    RectInt r = ClipToFrame(_rect, w, h);
    if (r.width <= 0)
        return false;
    Image image;
    image.width = r.width;
    image.height = r.height;
    image.pixels.resize(static_cast<size_t>(r.width) * r.height);
    // SDL counts rows from the top.
    SDL_Rect sdl{r.x, h - (r.y + r.height), r.width, r.height};
    // With h = 100, an area at y = 10 that is 20 high starts at SDL row 70. SDL delivers the top
    // row first, the order Image keeps, so no rows are swapped. The pitch of width * 4 means rows
    // without padding.
    if (SDL_RenderReadPixels(Render::Device::Sdl(), &sdl, SDL_PIXELFORMAT_RGBA32,
                             image.pixels.data(), r.width * 4) != 0) {
        Log::Error(std::string("The frame could not be read back: ") + SDL_GetError());
        return false;
    }
    // The frame is opaque as shown; masks use its alpha channel only while they draw.
    if (_channels == Channels::RGB || Render::Draw::DrawingToFrame()) {
        // Only an RGBA read from a target other than the frame keeps the alpha it was drawn with.
        for (Color32& p : image.pixels)
            p.a = 255;
    }
    _out = std::move(image);
    return true;
}

void RunPending() {
    CaptureState& c = C();
    if (c.pending.empty())
        return;
    if (!Render::Frame::DrewThisFrame()) {
        // Asked for after this frame was drawn (or headless and skipped): serve the next one.
        if (Render::Device::IsOpen()) {
            // The queue is kept for the next call. With no device open no frame would ever come,
            // so that case goes on and the callbacks get empty images.
            Render::Frame::RequestDraw();
            return;
        }
    }
    std::vector<Request> requests;
    // Emptied before any callback runs, because a callback may request another capture: that one
    // waits for the next call and cannot disturb the loop below.
    requests.swap(c.pending);
    for (Request& r : requests) {
        RectInt rect =
            r.fullFrame ? RectInt{0, 0, Render::Device::Width(), Render::Device::Height()} : r.rect;
        Image image;
        // The result can be ignored, since a failed read leaves the image empty and the callback
        // checks for that.
        ReadNow(rect, r.channels, image);
        if (r.done)
            r.done(image);
    }
}

void ScreenshotAtFrame(const std::string& _path, long _frameNumber) {
    CaptureState& c = C();
    // A second call replaces a screenshot that is still waiting.
    c.screenshotPath = _path;
    c.screenshotFrame = _frameNumber;
    if (c.screenshotStage)
        return;
    // The stage is added once and reads the shared state every frame, so later calls need only
    // change the path and the frame.
    c.screenshotStage = true;
    Host::AddStage(HostStage::BeforeFrame, [] {
        CaptureState& s = C();
        if (s.screenshotPath.empty() || s.screenshotHeld)
            return;
        // Headless runs draw only the frames they capture, and the first frame drawn shows no
        // masked sprites: the frame before the shot is drawn too.
        if (Time::FrameCount() + 1 == s.screenshotFrame)
            Render::Frame::RequestDraw();
        // For frame 10, the stage asks for a draw at 9 and takes the shot at 10. A frame already
        // past is taken at the next chance.
        if (Time::FrameCount() < s.screenshotFrame)
            return;
        std::string path = std::move(s.screenshotPath);
        // Cleared so the shot is taken once, as a moved-from string may still hold text.
        // ScreenshotWaiting is false from here on, though the file is written only when RunPending
        // serves the request.
        s.screenshotPath.clear();
        ScreenshotNow(path, [](bool _written) {
            if (!_written)
                Host::SetExitStatus(1);
        });
    });
}

void HoldScreenshot() {
    C().screenshotHeld = true;
}

// If frame 10 was planned and the count is now 50, the shot moves to 51 and frame 50 is drawn
// before it. A planned frame still ahead stays as it is.
void ReleaseScreenshot() {
    CaptureState& c = C();
    if (!c.screenshotHeld)
        return;
    c.screenshotHeld = false;
    // Taken on the next frame at the earliest, so the one before it is drawn.
    if (c.screenshotFrame <= Time::FrameCount())
        c.screenshotFrame = Time::FrameCount() + 1;
    Render::Frame::RequestDraw();
}

bool ScreenshotHeld() {
    return C().screenshotHeld;
}

bool ScreenshotWaiting() {
    return !C().screenshotPath.empty();
}

// Paths are compared as text, so "a.png" does not match "./a.png".
bool ScreenshotWritten(const std::string& _path) {
    const auto& written = C().written;
    return std::find(written.begin(), written.end(), _path) != written.end();
}

std::string ScreenshotPathProblem(const std::string& _path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory(_path, ec))
        return "the screenshot " + _path + " is a folder: name a file in it, such as " + _path +
               "/shot.png";
    fs::path folder = fs::path(_path).parent_path();
    // A bare name such as "shot.png" has no parent and goes to the working directory, so there is
    // no folder to check.
    if (!folder.empty() && !fs::is_directory(folder, ec))
        return "cannot write the screenshot " + _path + ": its folder " + folder.string() +
               " does not exist";
    std::string extension = fs::path(_path).extension().string();
    // Lower case lets "Shot.PNG" pass. The unsigned char matters because tolower is undefined for
    // negative values.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char _c) { return static_cast<char>(std::tolower(_c)); });
    if (extension != ".png" && extension != ".jpg" && extension != ".jpeg")
        return "the screenshot " + _path + " needs a name ending in .png, .jpg or .jpeg";
    return "";
}

// Only queues the shot: the file is written when RunPending reaches the request. The path and
// callback are captured by copy because this call has returned by then.
void ScreenshotNow(const std::string& _path, std::function<void(bool)> _done) {
    RequestFullFrame(Channels::RGBA, [_path, _done](const Image& _image) {
        bool written = false;
        if (_image.Empty()) {
            Log::Error("The screenshot " + _path + " was not taken: nothing could be read");
        } else if (WriteImage(_path, _image, Channels::RGBA)) {
            written = true;
            C().written.push_back(_path);
            Log::Info("Wrote the screenshot " + _path + " (" + std::to_string(_image.width) + "x" +
                      std::to_string(_image.height) + ")");
        }
        if (_done)
            _done(written);
    });
}

}  // namespace Engine::Capture
