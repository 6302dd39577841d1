#include "platform/core/content_hash.h"

#include <algorithm>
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

// Four independent lanes of eight bytes, so the multiplications overlap: a megabyte of scene
// text takes well under a tenth of a millisecond.
uint64_t ContentHash(std::string_view bytes, uint64_t seed) {
    uint64_t lanes[4] = {seed ^ kPrime1, seed ^ kPrime2, ~seed, seed + kPrime1 * kPrime2};
    size_t i = 0;
    for (; i + 32 <= bytes.size(); i += 32) {
        for (int k = 0; k < 4; ++k) {
            uint64_t word = 0;
            std::memcpy(&word, bytes.data() + i + 8 * k, 8);
            lanes[k] = (lanes[k] ^ (word * kPrime2)) * kPrime1;
            lanes[k] ^= lanes[k] >> 31;
        }
    }
    uint64_t h = Mix(static_cast<uint64_t>(bytes.size()) * kPrime2);
    for (uint64_t lane : lanes) {
        h = Mix(h ^ lane);
    }
    for (; i < bytes.size(); i += 8) {
        uint64_t word = 0;
        std::memcpy(&word, bytes.data() + i, std::min<size_t>(8, bytes.size() - i));
        h = Mix(h ^ (word * kPrime2));
    }
    return h;
}

}  // namespace fd
