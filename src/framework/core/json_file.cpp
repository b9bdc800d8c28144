/*
 * Reads JSON in two layers: ReadJsonFile turns a load into a value or nothing, and ReadDataObject
 * puts a path check before it and a root-type check after it. Failures found in the outer layer
 * leave through one lambda, which either fills the caller's struct or logs.
 */
#include "framework/core/json_file.h"

#include "engine/assets/paths.h"
#include "engine/log/log.h"

namespace Vesk {

std::optional<Engine::OrderedJson> ReadJsonFile(const std::string& _path, bool* _missing) {
    std::string error;
    Engine::ReadResult read = Engine::ReadResult::Ok;
    auto json = Engine::Json::LoadFile(_path, &error, &read);
    // An empty result alone can't tell an absent file from a broken one, so the read status
    // decides which is logged.
    const bool missing = read == Engine::ReadResult::Missing;
    if (_missing)
        *_missing = missing;
    if (!json && !missing)
        Engine::Log::Warning(error + "; defaults are used");
    return json;
}

std::optional<Engine::OrderedJson> ReadDataObject(const std::string& _dataPath,
                                                  DataObjectFailure* _failure) {
    using Kind = DataObjectFailure::Kind;
    DataObjectFailure failure;
    auto fail = [&](Kind _kind) -> std::optional<Engine::OrderedJson> {
        failure.kind = _kind;
        if (_failure) {
            *_failure = std::move(failure);
        } else if (_kind == Kind::Refused) {
            Engine::Log::Warning(_dataPath + " " + failure.why + ": it is not read");
        } else if (_kind == Kind::Missing) {
            Engine::Log::Warning(_dataPath + " is not in the data folder");
        } else if (_kind == Kind::NotAnObject) {
            Engine::Log::Warning(_dataPath + " should hold a JSON object");
        }
        return std::nullopt;
    };
    if (!Engine::Paths::ResolveData(_dataPath, nullptr, &failure.why))
        return fail(Kind::Refused);
    bool missing = false;
    auto json = ReadJsonFile(Engine::Paths::Data(_dataPath), &missing);
    // Tested before the empty check, since a missing file also gives no value and would otherwise
    // come back as Malformed.
    if (missing)
        return fail(Kind::Missing);
    if (!json)
        return fail(Kind::Malformed);  // told by the file reader, with the place of the mistake
    if (!json->is_object())
        return fail(Kind::NotAnObject);
    // Clears what an earlier call left in a reused struct, so success reads as Kind::None.
    if (_failure)
        *_failure = {};
    return json;
}

}  // namespace Vesk
