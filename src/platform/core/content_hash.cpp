#include "platform/core/content_hash.h"

#include <cstring>

namespace fd {

namespace {

constexpr uint64_t kPrime1 = 0x9E3779B185EBCA87ULL;
constexpr uint64_t kPrime2 = 0xC2B2AE3D27D4EB4FULL;

uint64_t Mix(uint64_t h) {
    h ^= h >> 33;
    h *= kPrime2;
    h ^= h >> 29;
    h *= kPrime1;
    h ^= h >> 32;
    return h;
}

}  // namespace

// Eight bytes a step: a megabyte of scene text takes a fraction of a millisecond.
uint64_t ContentHash(std::string_view bytes, uint64_t seed) {
    uint64_t h = Mix(seed ^ kPrime1) ^ (static_cast<uint64_t>(bytes.size()) * kPrime2);
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        uint64_t word = 0;
        std::memcpy(&word, bytes.data() + i, 8);
        h = (h ^ (word * kPrime2)) * kPrime1;
        h ^= h >> 31;
    }
    if (i < bytes.size()) {
        uint64_t tail = 0;
        std::memcpy(&tail, bytes.data() + i, bytes.size() - i);
        h = (h ^ (tail * kPrime2)) * kPrime1;
    }
    return Mix(h);
}

}  // namespace fd
