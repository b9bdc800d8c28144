// Feeds arbitrary bytes past decoding: they become a customer template, a hair pattern and a
// tool template (three parts split at the byte 0x01; a part left out keeps the shipped file),
// and the sandbox then puts that customer in the chair of a headless game scene with that tool
// in the hand and steps a few frames, tweens included. Values that decode but no game could use
// must be refused where they are read, never crash, hang or eat the memory.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/host.h"
#include "engine/assets/files.h"
#include "engine/assets/paths.h"
#include "engine/core/reset.h"
#include "engine/log/log.h"
#include "framework/saves/save_writer.h"
#include "fuzz_folder.h"
#include "game/sandbox.h"
#include "game_registry.h"

namespace {

// The files the parts replace, inside a copy of the shipped data. The sandbox seats the
// "ordinary" customer and hands it the Scissors; the seeds' template grows the fuzz pattern.
const char* const kFiles[] = {"characters/ordinary.json", "hair/fuzz.json",
                              "cutters/Scissors.json"};
constexpr int kFrames = 8;

struct Data {
    std::string folder;
    std::vector<std::string> shipped;  // each file as shipped, put back when a part is missing
};

const Data& Prepare() {
    static const Data data = [] {
        Data d;
        const std::string& process = Fuzz::ProcessFolder("customer-fuzz");
        const std::string source = Engine::Paths::DataDir();
        d.folder = process + "/data";
        std::filesystem::copy(source, d.folder, std::filesystem::copy_options::recursive);
        for (const char* file : kFiles) {
            std::string text;
            const std::string shipped = source + "/" + file;
            if (Engine::Files::Read(shipped, text) != Engine::ReadResult::Ok)
                Engine::Files::Read(source + "/hair/bob.json", text);  // hair/fuzz.json
            d.shipped.push_back(text);
        }
        return d;
    }();
    return data;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* _data, size_t _size) {
    const Data& data = Prepare();
    Engine::ResetAll();
    Engine::Paths::SetDataDir(data.folder);
    Engine::Paths::SetPersistentDir(Fuzz::ProcessFolder("customer-fuzz") + "/saves");
    Engine::LogCapture quiet;

    std::string_view rest(reinterpret_cast<const char*>(_data), _size);
    bool given = true;  // the first part always is, even empty
    for (size_t i = 0; i < std::size(kFiles); ++i) {
        const size_t end = rest.find('\x01');
        const std::string text = given ? std::string(rest.substr(0, end)) : data.shipped[i];
        Fuzz::WriteFile(data.folder + "/" + kFiles[i],
                        reinterpret_cast<const uint8_t*>(text.data()), text.size());
        given = given && end != std::string_view::npos;
        rest = given ? rest.substr(end + 1) : std::string_view();
    }

    Games::PrepareGame();
    Games::Previews::Sandbox sandbox;
    sandbox.name = "ordinary";
    sandbox.toolId = "Scissors";
    Games::Previews::StartSandbox(sandbox);
    for (int frame = 0; frame < kFrames; ++frame)
        Engine::Host::RunFrame(1.0f / 60.0f);
    // Nothing of this run may still be writing when the next one starts, and its scene goes
    // now rather than at exit, after the singletons it reaches have gone.
    Vesk::Saves::SaveWriter::Flush();
    Engine::ResetAll();
    return 0;
}
