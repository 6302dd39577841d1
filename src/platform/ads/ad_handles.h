#pragma once
// Handles to the ad network's objects, as the game keeps them in its fields: a banner view, an
// interstitial and a rewarded ad. A handle is a small value (the session and the object's id);
// copies refer to the same object. An empty handle (never created) ignores every call. A handle
// is valid within the process that created it.

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/ads/ad_format.h"
#include "platform/ads/ad_network.h"
#include "platform/core/field_codec.h"

namespace fd {

class AdSession;
class Component;

/// What the three handles share.
class AdHandle {
public:
    /// True when the handle was never given an object.
    bool IsNull() const { return session_ == nullptr; }
    /// The object's id (0 when empty).
    AdId id() const { return id_; }
    /// The object's unit ("" when empty).
    const std::string& unit() const;
    /// The object's phase; Destroyed when empty or gone.
    AdPhase phase() const;
    /// True when an ad has loaded and has not been shown or destroyed.
    bool IsLoaded() const { return phase() == AdPhase::Loaded; }
    /// Loads an ad into the object; a Loaded or FailedToLoad event answers.
    void LoadAd(const AdRequest& request);
    /// Destroys the object: it leaves the screen and raises no more events.
    void Destroy();
    /// Runs `fn` when an ad has loaded (for `owner`, while it lives).
    void OnAdLoaded(Component& owner, std::function<void()> fn);
    /// Runs `fn` when a load has failed.
    void OnAdFailedToLoad(Component& owner, std::function<void(const AdError&)> fn);

    friend bool operator==(const AdHandle& a, const AdHandle& b) {
        return a.session_ == b.session_ && a.id_ == b.id_;
    }

protected:
    AdHandle() = default;
    AdHandle(AdSession* session, AdId id) : session_(session), id_(id) {}
    ~AdHandle() = default;
    AdHandle(const AdHandle&) = default;
    AdHandle& operator=(const AdHandle&) = default;

    AdSession* session_ = nullptr;
    AdId id_ = 0;
};

/// A banner view: a rect of its size at its position, shown once loaded and asked to show.
class BannerView final : public AdHandle {
public:
    BannerView() = default;
    /// Shows the view now if it has loaded, else as soon as it loads.
    void Show();
    /// Takes the view off the screen until Show.
    void Hide();
    /// True while the view is on the screen.
    bool IsShown() const;

private:
    friend class AdSession;
    BannerView(AdSession* s, AdId id) : AdHandle(s, id) {}
};

class InterstitialAd final : public AdHandle {
public:
    InterstitialAd() = default;
    /// Shows a loaded ad; an ad that is not loaded (or already shown, or destroyed) is not shown.
    void Show();
    /// Runs `fn` when the shown ad has been closed.
    void OnAdClosed(Component& owner, std::function<void()> fn);

private:
    friend class AdSession;
    InterstitialAd(AdSession* s, AdId id) : AdHandle(s, id) {}
};

/// A full-screen rewarded ad; watching it to the end earns its reward.
class RewardedAd final : public AdHandle {
public:
    RewardedAd() = default;
    /// Shows a loaded ad, as InterstitialAd::Show.
    void Show();
    /// What watching it grants (amount 0 when empty).
    Reward GetReward() const;
    /// Runs `fn` when the shown ad has been closed.
    void OnAdClosed(Component& owner, std::function<void()> fn);
    /// Runs `fn` when the ad was watched to its end, before it closes.
    void OnUserEarnedReward(Component& owner, std::function<void(const Reward&)> fn);

private:
    friend class AdSession;
    RewardedAd(AdSession* s, AdId id) : AdHandle(s, id) {}
};

namespace detail {
/// Scene data may only write null for an ad handle: the objects are made at run time.
void ReadNullAdHandle(const nlohmann::json& j);
/// The dump form of a handle: null, or its id, unit and phase.
nlohmann::json WriteAdHandle(const AdHandle& h);
}  // namespace detail

/// Ad handles as fields: null in scene data, their object's state in dumps.
template <class H>
requires std::is_base_of_v<AdHandle, H>
struct FieldCodec<H> {
    static std::string TypeName() {
        if constexpr (std::is_same_v<H, BannerView>) {
            return "banner view";
        } else if constexpr (std::is_same_v<H, InterstitialAd>) {
            return "interstitial ad";
        } else {
            return "rewarded ad";
        }
    }
    static void Read(H& v, const nlohmann::json& j, FieldReadContext&) {
        detail::ReadNullAdHandle(j);
        v = H{};
    }
    // A JSON value; deduced, as the JSON type is complete only where codecs are used.
    static auto Write(const H& v) { return detail::WriteAdHandle(v); }
};

}  // namespace fd
