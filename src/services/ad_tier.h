#pragma once
// The three ad unit tiers of the fallback chain, by their suffixes: a request starts at _hf, a
// tier that fails to load hands over to the next, and _lf hands back to _hf.

namespace fd::game {

/// One tier of the chain.
enum class AdTier { Hf, Mf, Lf };

/// The tier requested when `tier` fails to load.
constexpr AdTier NextTier(AdTier tier) {
    return tier == AdTier::Hf ? AdTier::Mf : tier == AdTier::Mf ? AdTier::Lf : AdTier::Hf;
}

}  // namespace fd::game
