#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/random/seeded_random.h"

namespace Vesk {

// Helpers over the caller's list. The seeded forms use the portable generator, so a seed
// gives the same result on every platform.
namespace ListExtensions {

inline constexpr const char* kEmptyListMessage = "Can't get a random item from an empty list !";

// Element 0 and the last element; the list must not be empty.
template <class T>
T& FirstItem(std::vector<T>& _list) {
    return _list.front();
}
template <class T>
T& LastItem(std::vector<T>& _list) {
    return _list.back();
}

// Fisher–Yates from the end: while n > 1, draw k in [0, n), decrement n, swap k and n.
template <class T>
void Shuffle(std::vector<T>& _list, Engine::SeededRandom& _generator) {
    uint32_t n = static_cast<uint32_t>(_list.size());
    while (n > 1) {
        uint32_t k = _generator.NextBelow(n);
        --n;
        std::swap(_list[k], _list[n]);
    }
}
template <class T>
void Shuffle(std::vector<T>& _list, int _seed) {
    Engine::SeededRandom generator(static_cast<uint32_t>(_seed));
    Shuffle(_list, generator);
}
// Seeded from the global generator, so a run started with --seed stays reproducible.
template <class T>
void Shuffle(std::vector<T>& _list) {
    Engine::SeededRandom generator(Engine::Random::Generator().NextUInt());
    Shuffle(_list, generator);
}

// An element at a uniform index from the global generator. An empty list logs an error and
// gives a default value.
template <class T>
T RandomItem(const std::vector<T>& _list) {
    if (_list.empty()) {
        Engine::Log::Error(kEmptyListMessage);
        return T{};
    }
    return _list[Engine::Random::Range(0, static_cast<int>(_list.size()))];
}
template <class T>
T RandomItem(const std::vector<T>& _list, int _seed) {
    if (_list.empty()) {
        Engine::Log::Error(kEmptyListMessage);
        return T{};
    }
    Engine::SeededRandom generator(static_cast<uint32_t>(_seed));
    return _list[generator.Range(0, static_cast<int>(_list.size()))];
}

// Picks deterministically from the seed while spreading consecutive seeds: every block of
// count consecutive seeds shares one shuffled order and so visits each element once. The
// caller's list is left unchanged.
template <class T>
T ShuffleRandomItem(const std::vector<T>& _list, int _seed) {
    if (_list.empty()) {
        Engine::Log::Error(kEmptyListMessage);
        return T{};
    }
    const int count = static_cast<int>(_list.size());
    if (_seed < 0) {
        // A negative remainder would index before the list.
        Engine::Log::Warning("ShuffleRandomItem needs a seed of 0 or more, got " +
                             std::to_string(_seed) + "; 0 is used");
        _seed = 0;
    }
    std::vector<T> copy = _list;
    Shuffle(copy, _seed / count);
    return copy[_seed % count];
}

template <class T>
void AddIfNotContains(std::vector<T>& _list, const T& _item) {
    if (std::find(_list.begin(), _list.end(), _item) == _list.end())
        _list.push_back(_item);
}
template <class T>
void AddIfNotContains(std::vector<T>& _list, const std::vector<T>& _items) {
    for (const T& item : _items)
        AddIfNotContains(_list, item);
}

// Removes the first equal element.
template <class T>
void RemoveIfContains(std::vector<T>& _list, const T& _item) {
    auto it = std::find(_list.begin(), _list.end(), _item);
    if (it != _list.end())
        _list.erase(it);
}
template <class T>
void RemoveIfContains(std::vector<T>& _list, const std::vector<T>& _items) {
    for (const T& item : _items)
        RemoveIfContains(_list, item);
}

}  // namespace ListExtensions
}  // namespace Vesk
