#pragma once

#include <functional>

#include "engine/assets/image.h"
#include "engine/core/math.h"

namespace Engine::Capture {

// RGB captures come back with alpha 255; encoders then write three channels.
enum class Channels { RGB = 3, RGBA = 4 };

using Done = std::function<void(const Image&)>;

// Asks for a rectangle of this frame, read back at the end of the frame before it is
// presented. _rect is in frame pixels with the origin at the lower-left corner and is clipped
// to the frame; _done gets the pixels (top row first), or an empty image when nothing of the
// rectangle is on the frame or nothing could be read. A request made after the frame was drawn
// is served by the next frame.
void RequestFrame(RectInt _rect, Channels _channels, Done _done);
void RequestFullFrame(Channels _channels, Done _done);
bool Pending();

// Reads what is drawn now (the frame or the innermost render target).
bool ReadNow(RectInt _rect, Channels _channels, Image& _out);
// _rect clipped to a frame of _width × _height (empty when they do not meet).
RectInt ClipToFrame(RectInt _rect, int _width, int _height);

// Host stage: serves the requests once the frame has been drawn.
void RunPending();

// Writes the last frame of the run to _path (PNG, or JPEG for .jpg / .jpeg) at frame
// _frameNumber (1 = the first frame). A shot that cannot be written fails the run (exit 1).
void ScreenshotAtFrame(const std::string& _path, long _frameNumber);
// A preview holds the frame's screenshot until what it shows is on screen: the shot is then
// taken at its frame, or at once when that frame has passed. The host runs on while it waits.
void HoldScreenshot();
void ReleaseScreenshot();
bool ScreenshotHeld();
// A ScreenshotAtFrame shot not yet taken (held or still to come).
bool ScreenshotWaiting();
// Whether a screenshot has been written to _path during this run.
bool ScreenshotWritten(const std::string& _path);
// What rules _path out as a screenshot before anything runs (it is a folder, its folder does
// not exist, or its extension names no format it is written in), or an empty string.
std::string ScreenshotPathProblem(const std::string& _path);
// Writes this frame (or the next, when this one is already drawn) to _path; _done learns
// whether the file was written.
void ScreenshotNow(const std::string& _path, std::function<void(bool)> _done = nullptr);

}  // namespace Engine::Capture
