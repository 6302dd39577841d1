/*
 * Drives all ad display for the game from one component. Awake finds the sibling ad components and
 * copies identifiers and test flags into them, after gaps in the identifiers have been filled from
 * the settings. Start then initialises the ad network, and the show and destroy operations forward
 * to the stored components. Two flags gate those operations: adsLoaded for the ad network and
 * canShowOrvoAds, kept by the initializer, for the video network. One table of identifier fields
 * feeds registration, validation and filling, so the three cannot drift apart.
 */
#include "services/ads_manager.h"

#include "platform/ads/ad_network.h"
#include "platform/ads/ad_session.h"
#include "platform/ads/settings_reader.h"
#include "platform/core/process.h"
#include "platform/core/type_builder.h"
#include "platform/device/application.h"
#include "platform/videoads/video_ad_network.h"
#include "services/ads_initializer.h"
#include "services/orvo_interstitial.h"
#include "services/pagro_banner.h"
#include "services/pagro_banner_custom.h"
#include "services/pagro_interstitial.h"
#include "services/pagro_rewarded.h"

namespace fd::game {

namespace {

// Each unit identifier field and the ads.units setting that fills it when the scene leaves it
// empty.
struct UnitSetting {
    // A pointer to member, so one table entry can be applied to whichever manager is being
    // described, checked or filled.
    std::string AdsManager::*field;
    const char* fieldName;
    const char* setting;
};
// Describe registers the fields in this order, which is also their declaration order in the
// header. A new identifier needs a row here to be registered, checked and filled.
constexpr UnitSetting kUnitSettings[] = {
    {&AdsManager::InterstitialID_LF, "InterstitialID_LF", "interstitial_lf"},
    {&AdsManager::InterstitialID_MF, "InterstitialID_MF", "interstitial_mf"},
    {&AdsManager::InterstitialID_HF, "InterstitialID_HF", "interstitial_hf"},
    {&AdsManager::BannerID_LF, "BannerID_LF", "banner_lf"},
    {&AdsManager::BannerID_MF, "BannerID_MF", "banner_mf"},
    {&AdsManager::BannerID_HF, "BannerID_HF", "banner_hf"},
    {&AdsManager::CustomBannerID_LF, "CustomBannerID_LF", "customBanner_lf"},
    {&AdsManager::CustomBannerID_MF, "CustomBannerID_MF", "customBanner_mf"},
    {&AdsManager::CustomBannerID_HF, "CustomBannerID_HF", "customBanner_hf"},
    {&AdsManager::RewardedID_LF, "RewardedID_LF", "rewarded_lf"},
    {&AdsManager::RewardedID_MF, "RewardedID_MF", "rewarded_mf"},
    {&AdsManager::RewardedID_HF, "RewardedID_HF", "rewarded_hf"},
};

}  // namespace

void AdsManager::Describe(TypeBuilder<AdsManager>& t) {
    t.Static<AdsManagerStatics>("instance", &AdsManagerStatics::instance)
        .Field("adsLoaded", &AdsManager::adsLoaded)
        .Field("adsType", &AdsManager::adsType)
        .Field("bannerPosition", &AdsManager::bannerPosition)
        .Field("pagroInterstitial", &AdsManager::pagroInterstitial)
        .Field("pagroBanner", &AdsManager::pagroBanner)
        .Field("pagroBannerCustom", &AdsManager::pagroBannerCustom)
        .Field("pagroRewarded", &AdsManager::pagroRewarded)
        .Field("adsInitializer", &AdsManager::adsInitializer)
        .Field("orvoInterstitial", &AdsManager::orvoInterstitial)
        .Field("OrvoAdsID", &AdsManager::OrvoAdsID);
    // The remaining twelve identifiers come from the table and follow OrvoAdsID, as they do in the
    // header.
    for (const UnitSetting& u : kUnitSettings) {
        t.Field(u.fieldName, u.field);
    }
    t.Method("_ShowBannerAd", &AdsManager::ShowBannerAd)
        .Method("_DestroyBannerAd", &AdsManager::DestroyBannerAd)
        .Method("_ShowCustomBanner", &AdsManager::ShowCustomBanner)
        .Method("_DestroyCustomBannerAd", &AdsManager::DestroyCustomBannerAd)
        .Method("_ShowInterstitialAd", &AdsManager::ShowInterstitialAd)
        .Method("_ShowRewardedAd", &AdsManager::ShowRewardedAd)
        .Method("_ShowOrvoAd", &AdsManager::ShowOrvoAd);
}

// Returns a reference to the slot itself, so Awake can assign through it. The slot belongs to the
// process, not to any one manager.
Ref<AdsManager>& AdsManager::instance(Process& process) {
    return process.Statics<AdsManagerStatics>().instance;
}

// Gathers every problem before failing, so one run reports them all. It looks the components up on
// the object rather than through the stored references, which are only set in Awake.
Expected<void> AdsManager::CheckFields() const {
    std::string problems;
    // Puts "; " before every problem but the first: "a" then "b" gives "a; b".
    auto add = [&](const std::string& p) { problems += (problems.empty() ? "" : "; ") + p; };
    const SceneObject& self = gameObject();
    if (self.GetComponent<PagroInterstitial>() == nullptr) {
        add("needs a PagroInterstitial on its own object");
    }
    if (self.GetComponent<PagroBanner>() == nullptr) {
        add("needs a PagroBanner on its own object");
    }
    if (self.GetComponent<PagroBannerCustom>() == nullptr) {
        add("needs a PagroBannerCustom on its own object");
    }
    if (self.GetComponent<PagroRewarded>() == nullptr) {
        add("needs a PagroRewarded on its own object");
    }
    if (self.GetComponent<AdsInitializer>() == nullptr) {
        add("needs an AdsInitializer on its own object");
    }
    if (self.GetComponent<OrvoInterstitial>() == nullptr) {
        add("needs an OrvoInterstitial on its own object");
    }
    Environment& env = process().env();
    const std::string& file = env.settings().displayName();
    AdNetwork& network = AdNetwork::Of(env);
    VideoAdNetwork& video = VideoAdNetwork::Of(env);
    // Runs in test mode too, so the live identifiers are required whatever adsType is. With
    // BannerID_MF empty and no banner_mf setting, the problem names ads.units.banner_mf and ends
    // in "missing (BannerID_MF is empty)".
    for (const UnitSetting& u : kUnitSettings) {
        if ((this->*u.field).empty() && !network.ConfiguredUnit(u.setting)) {
            add(SettingsMessage(file, std::string("ads.units.") + u.setting,
                                std::string("missing (") + u.fieldName + " is empty)"));
        }
    }
    // Checked apart from the table because this identifier comes from the video network, where an
    // empty string rather than an absent optional means it is not configured.
    if (OrvoAdsID.empty() && video.configuredGameId().empty()) {
        add(SettingsMessage(file, "videoAds.gameId", "missing (OrvoAdsID is empty)"));
    }
    // Test units and test game ids matter only in this mode, so a live setup may leave them out.
    // TestAds is the default, so a scene that does not set adsType needs them.
    if (adsType == AdsType::TestAds) {
        for (AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded}) {
            if (network.TestUnit(kind).empty()) {
                add(SettingsMessage(file, "ads.testUnits." + std::string(AdKindName(kind)),
                                    "missing (needed with adsType TestAds)"));
            }
        }
        if (video.testGameIdAndroid().empty()) {
            add(SettingsMessage(file, "videoAds.testGameIds.android",
                                "missing (needed with adsType TestAds)"));
        }
        if (video.testGameIdIos().empty()) {
            add(SettingsMessage(file, "videoAds.testGameIds.ios",
                                "missing (needed with adsType TestAds)"));
        }
    }
    if (!problems.empty()) {
        return Fail(problems);
    }
    return Ok();
}

// A value set in the scene wins; only empty fields are replaced. An identifier with no setting
// either stays empty, which is the case CheckFields reports.
void AdsManager::FillFromSettings() {
    Environment& env = process().env();
    AdNetwork& network = AdNetwork::Of(env);
    for (const UnitSetting& u : kUnitSettings) {
        std::string& value = this->*u.field;
        if (value.empty()) {
            value = network.ConfiguredUnit(u.setting).value_or("");
        }
    }
    if (OrvoAdsID.empty()) {
        OrvoAdsID = VideoAdNetwork::Of(env).configuredGameId();
    }
}

void AdsManager::Awake() {
    // A later manager overwrites the slot, so callers move over to the newest one.
    instance(process()) = SelfRef<AdsManager>();
    SceneObject& self = gameObject();
    pagroInterstitial = self.GetRef<PagroInterstitial>();
    pagroBanner = self.GetRef<PagroBanner>();
    pagroBannerCustom = self.GetRef<PagroBannerCustom>();
    pagroRewarded = self.GetRef<PagroRewarded>();
    adsInitializer = self.GetRef<AdsInitializer>();
    orvoInterstitial = self.GetRef<OrvoInterstitial>();

    // Must come before the assignments below: they read these fields, and a later fill would not
    // reach the banner components, which hold their own string copies.
    FillFromSettings();
    PagroInterstitial& interstitial = *pagroInterstitial;
    interstitial.interstitialId_lf = InterstitialID_LF;
    interstitial.interstitialId_mf = InterstitialID_MF;
    interstitial.interstitialId_hf = InterstitialID_HF;
    PagroBanner& banner = *pagroBanner;
    banner.bannerId_lf = BannerID_LF;
    banner.bannerId_mf = BannerID_MF;
    banner.bannerId_hf = BannerID_HF;
    PagroBannerCustom& custom = *pagroBannerCustom;
    custom.customBannerId_lf = CustomBannerID_LF;
    custom.customBannerId_mf = CustomBannerID_MF;
    custom.customBannerId_hf = CustomBannerID_HF;
    PagroRewarded& rewarded = *pagroRewarded;
    rewarded.rewardedId_lf = RewardedID_LF;
    rewarded.rewardedId_mf = RewardedID_MF;
    rewarded.rewardedId_hf = RewardedID_HF;
    AdsInitializer& initializer = *adsInitializer;
    // One game id serves both platforms here. The test branch below replaces it with a separate id
    // for each, so it has to run after these two lines.
    initializer._androidGameId = OrvoAdsID;
    initializer._iOSGameId = OrvoAdsID;

    // Live mode changes no flags here, so each banner component keeps its default of false.
    if (adsType == AdsType::TestAds) {
        VideoAdNetwork& video = VideoAdNetwork::Of(process().env());
        initializer._androidGameId = video.testGameIdAndroid();
        initializer._iOSGameId = video.testGameIdIos();
        interstitial.TestAds = true;
        banner.TestAds = true;
        custom.TestAds = true;
        rewarded.TestAds = true;
        initializer._testMode = true;
    }
    // Bottom needs no branch, because TopBanner starts false and the banner then goes to the
    // bottom.
    if (bannerPosition == BannerPosition::Top) {
        banner.TopBanner = true;
    }
}

void AdsManager::Start() {
    // Only an AdInitializationError thrown by the call itself is handled; any other exception
    // passes on to the caller of Start.
    try {
        // The completion status is not looked at.
        AdSession::Of(process()).Initialize(*this, [](const AdInitStatus&) {});
    } catch (const AdInitializationError&) {
        // The flag starts true and nothing here sets it again, so from now on the six operations
        // that test it do nothing. ShowOrvoAd does not test it and keeps working.
        adsLoaded = false;
    }
}

// Starts at the _hf tier on every call, even if a lower tier loaded last time; the component's
// chain falls back from there.
void AdsManager::ShowBannerAd() {
    if (adsLoaded) {
        pagroBanner->RequestBanner_hf();
    }
}

void AdsManager::DestroyBannerAd() {
    if (adsLoaded) {
        pagroBanner->DestroyBanner();
    }
}

void AdsManager::ShowCustomBanner() {
    if (adsLoaded) {
        pagroBannerCustom->RequestBanner_hf();
    }
}

void AdsManager::DestroyCustomBannerAd() {
    if (adsLoaded) {
        pagroBannerCustom->DestroyCustomBanner();
    }
}

void AdsManager::ShowInterstitialAd() {
    if (adsLoaded) {
        pagroInterstitial->ShowInterstitial();
    }
}

void AdsManager::ShowRewardedAd() {
    if (adsLoaded) {
        pagroRewarded->ShowRewardedVideo();
    }
}

// Tests the video network's own flag, so a failed ad network start does not block it, and a
// request made before that network is ready is dropped, not queued.
void AdsManager::ShowOrvoAd() {
    if (adsInitializer->canShowOrvoAds) {
        orvoInterstitial->ShowAd();
    }
}

}  // namespace fd::game
