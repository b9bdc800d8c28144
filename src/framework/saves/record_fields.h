#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/assets/json.h"

namespace Vesk::Saves {

// One persisted field of a record: its name in the text form and the member it lives in.
// A record lists its fields, in declaration order, in a static Fields() returning a tuple.
template <class T, class M>
struct Field {
    const char* name;
    M T::*member;
};

template <class T, class M>
constexpr Field<T, M> MakeField(const char* _name, M T::*_member) {
    return {_name, _member};
}

// How each kind of field turns into JSON and back. Decoding checks the type strictly and the
// range of integers, so a damaged file never yields a half-right value.
inline void EncodeValue(Engine::OrderedJson& _out, int32_t _v) {
    _out = _v;
}
inline void EncodeValue(Engine::OrderedJson& _out, bool _v) {
    _out = _v;
}
inline void EncodeValue(Engine::OrderedJson& _out, const std::string& _v) {
    _out = _v;
}
inline void EncodeValue(Engine::OrderedJson& _out, const std::vector<std::string>& _v) {
    _out = Engine::OrderedJson::array();
    for (const auto& s : _v)
        _out.push_back(s);
}

inline bool DecodeValue(const Engine::OrderedJson& _in, int32_t& _v) {
    return Engine::Json::ToInt32(_in, _v) == Engine::Json::NumberRead::Ok;
}
inline bool DecodeValue(const Engine::OrderedJson& _in, bool& _v) {
    if (!_in.is_boolean())
        return false;
    _v = _in.get<bool>();
    return true;
}
inline bool DecodeValue(const Engine::OrderedJson& _in, std::string& _v) {
    if (!_in.is_string())
        return false;
    _v = _in.get<std::string>();
    return true;
}
inline bool DecodeValue(const Engine::OrderedJson& _in, std::vector<std::string>& _v) {
    if (!_in.is_array())
        return false;
    std::vector<std::string> out;
    out.reserve(_in.size());
    for (const auto& e : _in) {
        if (!e.is_string())
            return false;
        out.push_back(e.get<std::string>());
    }
    _v = std::move(out);
    return true;
}

// The record's text form: a compact object of its fields in declaration order.
template <class T>
Engine::OrderedJson FieldsToJson(const T& _record) {
    Engine::OrderedJson out = Engine::OrderedJson::object();
    std::apply([&](const auto&... f) { (EncodeValue(out[f.name], _record.*(f.member)), ...); },
               T::Fields());
    return out;
}

// Overwrites the fields that have a member of their name; others keep their values, members
// without a field are ignored. False (naming the field) at the first member of the wrong type.
template <class T>
bool FieldsFromJson(T& _record, const Engine::OrderedJson& _json, std::string* _why) {
    if (!_json.is_object()) {
        if (_why)
            *_why = "the text is not a JSON object";
        return false;
    }
    bool ok = true;
    std::apply(
        [&](const auto&... f) {
            auto one = [&](const auto& _field) {
                if (!ok)
                    return;
                auto it = _json.find(_field.name);
                if (it == _json.end())
                    return;
                if (!DecodeValue(*it, _record.*(_field.member))) {
                    ok = false;
                    if (_why)
                        *_why = std::string("the field \"") + _field.name +
                                "\" has the wrong type or is out of range";
                }
            };
            (one(f), ...);
        },
        T::Fields());
    return ok;
}

// Copies only the persisted fields from one record to another.
template <class T>
void CopyFields(T& _to, const T& _from) {
    std::apply([&](const auto&... f) { ((_to.*(f.member) = _from.*(f.member)), ...); },
               T::Fields());
}

}  // namespace Vesk::Saves
