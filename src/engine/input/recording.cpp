/*
 * Writes a run of finger input as lines of text and reads such text back. HeaderText gives the
 * opening lines and FrameText the block of one frame, so a recording can be built up piece by
 * piece, while Parse takes the whole text at once. Parse expects the header, then the seed, then
 * size, option, frame and finger lines, and hangs each finger event on the latest frame. It stops
 * at the first fault, and the output then keeps what was read up to there.
 */
#include "engine/input/recording.h"

#include <charconv>
#include <cmath>

#include "engine/app/platform.h"

namespace Engine::RecordingFile {
namespace {

// std::to_chars ignores the locale, so the decimal mark is a point on every machine, which is what
// std::from_chars in Number expects.
void AppendFloat(std::string& _out, float _v) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), _v);
    if (ec == std::errc())
        _out.append(buffer, end);
}

const char* KindWord(FingerEventKind _kind) {
    switch (_kind) {
        case FingerEventKind::Down:
            return "down";
        case FingerEventKind::Move:
            return "move";
        case FingerEventKind::Up:
            return "up";
    }
    return "move";
}

// Splits a line at spaces.
std::vector<std::string_view> Words(std::string_view _line) {
    // The words are views into the line, so they are valid only as long as the text behind it.
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < _line.size()) {
        while (i < _line.size() && (_line[i] == ' ' || _line[i] == '\t'))
            ++i;
        size_t start = i;
        while (i < _line.size() && _line[i] != ' ' && _line[i] != '\t')
            ++i;
        if (i > start)
            words.push_back(_line.substr(start, i - start));
    }
    return words;
}

template <class T>
bool Number(std::string_view _word, T& _value) {
    // The whole word has to be used up: "12px" stops at the "p" and is refused. Values out of
    // range for T are refused too, as is a minus sign when T is unsigned.
    auto [end, ec] = std::from_chars(_word.data(), _word.data() + _word.size(), _value);
    if (ec != std::errc() || end != _word.data() + _word.size())
        return false;
    // std::from_chars accepts "inf" and "nan" as floats, so they have to be turned away here.
    if constexpr (std::is_floating_point_v<T>)
        return std::isfinite(_value);
    return true;
}

}  // namespace

std::string HeaderText(uint32_t _seed, int _width, int _height,
                       const std::vector<std::pair<std::string, std::string>>& _options) {
    std::string out = std::string(kHeader) + "\nseed " + std::to_string(_seed) + "\nsize " +
                      std::to_string(_width) + " " + std::to_string(_height) + "\n";
    // A flag gets no space after its name, so Parse reads its value back as empty.
    for (const auto& [name, value] : _options)
        out += "option " + name + (value.empty() ? "" : " " + value) + "\n";
    return out;
}

std::string FrameText(const RecordedFrame& _frame) {
    std::string out = "frame " + std::to_string(_frame.index) + " ";
    AppendFloat(out, _frame.step);
    out += "\n";
    for (const FingerEvent& e : _frame.events) {
        out += KindWord(e.kind);
        out += " " + std::to_string(e.id) + " ";
        AppendFloat(out, e.position.x);
        out += " ";
        AppendFloat(out, e.position.y);
        out += "\n";
    }
    return out;
}

bool Parse(std::string_view _text, Recording& _out, std::string& _error) {
    // Starting from an empty Recording matters beyond stale data: the checks below take a width
    // above 0 or a stored frame as a sign that such a line was already read.
    _out = Recording{};
    size_t lineNumber = 0;
    size_t pos = 0;
    bool header = false, seed = false;
    auto fail = [&](const std::string& _what) {
        _error = "line " + std::to_string(lineNumber) + ": " + _what;
        return false;
    };
    while (pos < _text.size()) {
        size_t end = _text.find('\n', pos);
        // The last line may lack its line break; pos then lands past the end and the loop stops.
        if (end == std::string_view::npos)
            end = _text.size();
        std::string_view line = _text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        std::vector<std::string_view> w = Words(line);
        if (w.empty())
            continue;
        if (!header) {
            if (line != kHeader && line != kHeaderVersion1)
                return fail(std::string("expected \"") + kHeader + "\": this is not a recording");
            header = true;
            _out.optionsRecorded = line == kHeader;
            continue;
        }
        if (!seed) {
            if (w.size() != 2 || w[0] != "seed" || !Number(w[1], _out.seed)) {
                return fail("expected \"seed N\" with a whole number from 0 to 4294967295");
            }
            seed = true;
            continue;
        }
        if (w[0] == "size") {
            // Width doubles as the "size already read" mark, since an accepted size is at least 1.
            if (!_out.frames.empty() || _out.width > 0)
                return fail("the size line belongs once, before the first frame");
            if (w.size() != 3 || !Number(w[1], _out.width) || !Number(w[2], _out.height) ||
                _out.width <= 0 || _out.height <= 0 || _out.width > Platform::kMaxFrameSide ||
                _out.height > Platform::kMaxFrameSide) {
                return fail("expected \"size WIDTH HEIGHT\" in pixels from 1 to " +
                            std::to_string(Platform::kMaxFrameSide));
            }
            continue;
        }
        if (w[0] == "option") {
            // "option --tool Circular saw": the value is the rest of the line, spaces and all.
            if (!_out.optionsRecorded || !_out.frames.empty())
                return fail("an option line belongs in a version 2 header, before the first frame");
            // The length check refuses a bare "--" with no name behind it.
            if (w.size() < 2 || w[1].rfind("--", 0) != 0 || w[1].size() < 3)
                return fail("expected \"option --NAME [VALUE]\"");
            std::string name(w[1]);
            for (const auto& option : _out.options) {
                if (option.first == name)
                    return fail("the option " + name + " is recorded twice");
            }
            // For "option --tool Circular saw" the name is found at 7 and is 6 long, so at is 13,
            // the space after it, and the value starts at 14. Only that one separator is dropped;
            // further spaces belong to the value. The search cannot hit too early, because the
            // word "option" holds no dashes.
            size_t at = line.find(w[1]) + w[1].size();
            std::string value(at < line.size() ? line.substr(at + 1) : std::string_view());
            _out.options.emplace_back(std::move(name), std::move(value));
            continue;
        }
        if (w[0] == "frame") {
            RecordedFrame frame;
            if (w.size() != 3 || !Number(w[1], frame.index) || !Number(w[2], frame.step)) {
                return fail("expected \"frame INDEX STEP\"");
            }
            // Frames count up from 1 without gaps: after frame 7 only frame 8 is accepted.
            long expected = _out.frames.empty() ? 1 : _out.frames.back().index + 1;
            if (frame.index != expected) {
                return fail("frame " + std::to_string(frame.index) +
                            " out of order: expected frame " + std::to_string(expected));
            }
            if (frame.step <= 0.0f || frame.step > 10.0f) {
                return fail("the time step must be above 0 and at most 10 seconds");
            }
            _out.frames.push_back(std::move(frame));
            continue;
        }
        FingerEvent e;
        if (w[0] == "down") {
            e.kind = FingerEventKind::Down;
        } else if (w[0] == "move") {
            e.kind = FingerEventKind::Move;
        } else if (w[0] == "up") {
            e.kind = FingerEventKind::Up;
        } else {
            return fail("unknown entry \"" + std::string(w[0]) +
                        "\": expected size, option, frame, down, move or up");
        }
        // Positions need only be finite; they are not checked against the recorded size, so a
        // finger may lie outside the frame.
        if (w.size() != 4 || !Number(w[1], e.id) || e.id < 0 || !Number(w[2], e.position.x) ||
            !Number(w[3], e.position.y)) {
            return fail("expected \"" + std::string(w[0]) + " FINGER X Y\"");
        }
        if (_out.frames.empty())
            return fail("a finger event before the first frame");
        _out.frames.back().events.push_back(e);
    }
    // Blank lines are skipped before the header as well, so a text of nothing but blank lines also
    // ends up here.
    if (!header)
        return fail("the file is empty: expected \"" + std::string(kHeader) + "\"");
    if (!seed)
        return fail("the seed line is missing");
    // Header and seed are enough: a recording without a size or any frames is accepted.
    return true;
}

}  // namespace Engine::RecordingFile
