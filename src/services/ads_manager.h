#pragma once
// The one entry point through which the menus, the loading overlay and the gameplay HUD show and
// remove ads. It sits on the services object with the six ad components it drives, hands them
// their unit identifiers and test settings when it is created, starts the ad network, and then
// forwards each request to the right component. Callers reach it through `instance`.
//
// The thirteen identifiers are scene fields; any left empty is filled from settings.json when the
// manager is created (ads.units.interstitial_hf ... rewarded_lf, videoAds.gameId), so the prefab
// need not repeat them. Test mode takes the video network's test game ids from
// videoAds.testGameIds and the ad network's test units from ads.testUnits.
//
// The C++ names of the operations drop the leading underscore the game gives them (an
// underscore before a capital is reserved in C++); they are registered under the game's names
// (`_ShowBannerAd` ...), which scene data, delayed calls and the game driver use.

#include <string>
#include <utility>

#include "platform/core/behaviour.h"
#include "platform/core/field_codec.h"
#include "platform/core/object_ref.h"
#include "platform/core/reflection.h"

namespace fd::game {

class AdsManager;
class PagroInterstitial;
class PagroBanner;
class PagroBannerCustom;
class PagroRewarded;
class AdsInitializer;
class OrvoInterstitial;

/// The manager's process-wide state.
struct AdsManagerStatics {
    /// The manager all callers use; the most recently created one.
    Ref<AdsManager> instance;
};

/// The ads facade.
class AdsManager : public Behaviour {
public:
    static constexpr const char* kTypeName = "AdsManager";

    /// Test or live units.
    enum class AdsType { TestAds = 0, LiveAds = 1 };
    /// Where the standard banner sits.
    enum class BannerPosition { Top = 0, Bottom = 1 };

    /// Every field below in declaration order, `instance`, and the seven operations.
    static void Describe(TypeBuilder<AdsManager>& t);
    /// The manager callers use (empty before one is created); deref throws MissingReference.
    static Ref<AdsManager>& instance(Process& process);

    /// On creation: publishes the instance, fetches the six components, hands them their
    /// identifiers and test settings.
    void Awake() override;
    /// Starts the ad network; an error raised by that call disables ad-network ads for good.
    void Start() override;
    /// The six components are on this object, and every identifier has a value or a setting.
    Expected<void> CheckFields() const override;

    /// `_ShowBannerAd`: load the standard banner, shown when loaded.
    void ShowBannerAd();
    /// `_DestroyBannerAd`.
    void DestroyBannerAd();
    /// `_ShowCustomBanner`: load the medium rectangle, shown when loaded.
    void ShowCustomBanner();
    /// `_DestroyCustomBannerAd`.
    void DestroyCustomBannerAd();
    /// `_ShowInterstitialAd`: show a loaded interstitial, else start loading one.
    void ShowInterstitialAd();
    /// `_ShowRewardedAd`: show a loaded rewarded ad, else start loading one.
    void ShowRewardedAd();
    /// `_ShowOrvoAd`: show the video network's interstitial once that network is ready.
    void ShowOrvoAd();

    bool adsLoaded = true;
    AdsType adsType = AdsType::TestAds;
    BannerPosition bannerPosition = BannerPosition::Top;
    Ref<PagroInterstitial> pagroInterstitial;
    Ref<PagroBanner> pagroBanner;
    Ref<PagroBannerCustom> pagroBannerCustom;
    Ref<PagroRewarded> pagroRewarded;
    Ref<AdsInitializer> adsInitializer;
    Ref<OrvoInterstitial> orvoInterstitial;
    std::string OrvoAdsID;
    std::string InterstitialID_LF;
    std::string InterstitialID_MF;
    std::string InterstitialID_HF;
    std::string BannerID_LF;
    std::string BannerID_MF;
    std::string BannerID_HF;
    std::string CustomBannerID_LF;
    std::string CustomBannerID_MF;
    std::string CustomBannerID_HF;
    std::string RewardedID_LF;
    std::string RewardedID_MF;
    std::string RewardedID_HF;

private:
    void FillFromSettings();
};

}  // namespace fd::game

namespace fd {
/// Scene-data names of AdsManager.AdsType.
template <>
struct EnumNames<game::AdsManager::AdsType> {
    static constexpr std::pair<game::AdsManager::AdsType, const char*> values[] = {
        {game::AdsManager::AdsType::TestAds, "TestAds"},
        {game::AdsManager::AdsType::LiveAds, "LiveAds"}};
};
/// Scene-data names of AdsManager.BannerPosition.
template <>
struct EnumNames<game::AdsManager::BannerPosition> {
    static constexpr std::pair<game::AdsManager::BannerPosition, const char*> values[] = {
        {game::AdsManager::BannerPosition::Top, "Top"},
        {game::AdsManager::BannerPosition::Bottom, "Bottom"}};
};
}  // namespace fd
