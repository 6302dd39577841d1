/*
 * Forwards calls on ad handles to the session that owns the objects, passing the handle's id each
 * time. A handle keeps no ad state itself: unit, phase and visibility are looked up afresh, so
 * copies agree. Event methods wrap the caller's function in one that takes the general event
 * arguments and passes on just the part it needs. The functions at the end read and write handles
 * as fields.
 */
#include "platform/ads/ad_handles.h"

#include "platform/ads/ad_session.h"
#include "platform/core/basic_codecs.h"

namespace fd {

const std::string& AdHandle::unit() const {
    // The result is a reference, so the empty case needs a string that outlives the call.
    static const std::string none;
    const AdState* s = session_ != nullptr ? session_->State(id_) : nullptr;
    return s != nullptr ? s->unit : none;
}

AdPhase AdHandle::phase() const {
    const AdState* s = session_ != nullptr ? session_->State(id_) : nullptr;
    // An unknown id and an empty handle both read as Destroyed, which makes IsLoaded false without
    // a check of its own.
    return s != nullptr ? s->phase : AdPhase::Destroyed;
}

void AdHandle::LoadAd(const AdRequest& request) {
    // On an empty handle nothing is asked, so neither a Loaded nor a FailedToLoad event will
    // follow.
    if (session_ != nullptr) {
        session_->Load(id_, request);
    }
}

void AdHandle::Destroy() {
    if (session_ != nullptr) {
        session_->Destroy(id_);
    }
}

void AdHandle::OnAdLoaded(Component& owner, std::function<void()> fn) {
    if (session_ != nullptr) {
        session_->Subscribe(id_, AdEvent::Loaded, owner,
                            [fn = std::move(fn)](const AdEventArgs&) { fn(); });
    }
}

void AdHandle::OnAdFailedToLoad(Component& owner, std::function<void(const AdError&)> fn) {
    if (session_ != nullptr) {
        session_->Subscribe(id_, AdEvent::FailedToLoad, owner,
                            [fn = std::move(fn)](const AdEventArgs& a) { fn(a.error); });
    }
}

void BannerView::Show() {
    if (session_ != nullptr) {
        session_->Show(id_);
    }
}

void BannerView::Hide() {
    if (session_ != nullptr) {
        session_->Hide(id_);
    }
}

bool BannerView::IsShown() const {
    const AdState* s = session_ != nullptr ? session_->State(id_) : nullptr;
    // Tests visible, not showWanted, so a view asked to show while still loading reports false.
    return s != nullptr && s->visible;
}

void InterstitialAd::Show() {
    if (session_ != nullptr) {
        session_->Show(id_);
    }
}

void InterstitialAd::OnAdClosed(Component& owner, std::function<void()> fn) {
    if (session_ != nullptr) {
        session_->Subscribe(id_, AdEvent::Closed, owner,
                            [fn = std::move(fn)](const AdEventArgs&) { fn(); });
    }
}

void RewardedAd::Show() {
    if (session_ != nullptr) {
        session_->Show(id_);
    }
}

Reward RewardedAd::GetReward() const {
    return session_ != nullptr ? session_->RewardOf(id_) : Reward{};
}

void RewardedAd::OnAdClosed(Component& owner, std::function<void()> fn) {
    if (session_ != nullptr) {
        session_->Subscribe(id_, AdEvent::Closed, owner,
                            [fn = std::move(fn)](const AdEventArgs&) { fn(); });
    }
}

void RewardedAd::OnUserEarnedReward(Component& owner, std::function<void(const Reward&)> fn) {
    if (session_ != nullptr) {
        session_->Subscribe(id_, AdEvent::EarnedReward, owner,
                            [fn = std::move(fn)](const AdEventArgs& a) { fn(a.reward); });
    }
}

namespace detail {

void ReadNullAdHandle(const nlohmann::json& j) {
    // Even the object that WriteAdHandle produces is refused, so a dump of a live handle cannot be
    // read back.
    if (!j.is_null()) {
        throw FieldError("expected null (ad objects are made while the game runs), got " +
                         JsonKind(j));
    }
}

nlohmann::json WriteAdHandle(const AdHandle& h) {
    // A handle whose object is gone is not null: it still writes its id, with an empty unit and
    // the phase "destroyed".
    if (h.IsNull()) {
        return nullptr;
    }
    return {{"id", h.id()}, {"unit", h.unit()}, {"phase", std::string(AdPhaseName(h.phase()))}};
}

}  // namespace detail

}  // namespace fd
