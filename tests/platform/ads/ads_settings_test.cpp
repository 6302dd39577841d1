// The "ads" and "videoAds" sections of settings.json: what they hold, and a message naming the
// file, the key and the problem for each bad value, all of them in one go.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/ads_settings.h"
#include "platform/core/scene_data_error.h"
#include "platform/core/settings.h"
#include "platform/videoads/video_ad_network.h"

namespace fd {
namespace {

// The tests parse their text in memory and pass this name along with it, so that messages can
// begin with it.
constexpr const char* kFile = "assets/settings.json";

// The sections are pasted in behind the "scenes" list, so they must be empty or start with a
// comma. An empty text gives {"scenes": ["A"]}.
Settings With(const std::string& sections) {
    return Settings::FromJson(nlohmann::json::parse(R"({"scenes": ["A"])" + sections + "}"), kFile);
}

// An empty result means that the read was accepted. An exception of another type is not caught and
// fails the test.
std::vector<std::string> Problems(const std::function<void()>& read) {
    try {
        read();
    } catch (const SceneDataError& e) {
        return e.Messages();
    }
    return {};
}

// A missing section is not an error: the game runs with ads that fill, answer after half a second
// and last 5 seconds on screen.
TEST(AdsSettings, AbsentSectionsGiveTheDefaults) {
    AdsSettings ads = ReadAdsSettings(With(""));
    EXPECT_EQ(ads.policy, AdPolicy::Fill());
    EXPECT_DOUBLE_EQ(ads.eventDelay, 0.5);
    EXPECT_DOUBLE_EQ(ads.fullScreenSeconds, 5);
    EXPECT_FALSE(ads.failInitialization);
    EXPECT_TRUE(ads.units.empty());
    EXPECT_TRUE(ads.testUnits.empty());
    VideoAdsSettings video = ReadVideoAdsSettings(With(""));
    EXPECT_EQ(video.gameId, "");
    EXPECT_FALSE(video.failInitialization);
}

TEST(AdsSettings, ReadsEveryKey) {
    // An event delay of 0 is within the range. The keys under "units" are free names, as
    // "anything" shows, while those under "testUnits" are a fixed set.
    AdsSettings ads = ReadAdsSettings(With(R"(, "ads": {
        "policy": "fail-first:2", "eventDelay": 0, "fullScreenSeconds": 3,
        "reward": {"amount": 2.5, "type": "gems"}, "failInitialization": true,
        "testUnits": {"banner": "t/b", "interstitial": "t/i", "rewarded": "t/r"},
        "units": {"banner_hf": "u/b", "anything": "u/x"}})"));
    EXPECT_EQ(ads.policy, AdPolicy::FailFirst(2));
    EXPECT_DOUBLE_EQ(ads.eventDelay, 0);
    EXPECT_DOUBLE_EQ(ads.fullScreenSeconds, 3);
    EXPECT_DOUBLE_EQ(ads.reward.amount, 2.5);
    EXPECT_EQ(ads.reward.type, "gems");
    EXPECT_TRUE(ads.failInitialization);
    EXPECT_EQ(ads.testUnits.at("interstitial"), "t/i");
    EXPECT_EQ(ads.units.at("anything"), "u/x");
    VideoAdsSettings video = ReadVideoAdsSettings(With(
        R"(, "videoAds": {"gameId": "g", "testGameIds": {"android": "a", "ios": "i"},
                          "failInitialization": true})"));
    EXPECT_EQ(video.gameId, "g");
    EXPECT_EQ(video.testGameIdAndroid, "a");
    EXPECT_EQ(video.testGameIdIos, "i");
    EXPECT_TRUE(video.failInitialization);
}

TEST(AdsSettings, EachBadValueIsNamed) {
    // The messages are compared as a whole list, so one that is missing, extra or out of order
    // fails the row.
    struct Case {
        const char* name;
        const char* sections;
        std::vector<std::string> messages;
    };
    const std::string f = std::string(kFile) + ": ";
    // Within an object, unknown keys are reported before bad values of known ones: "kind" is
    // written last in the reward but named first. The accepted ranges are 0 to 3600 for
    // eventDelay, 0.1 to 3600 for fullScreenSeconds and 0 to 2147483647 for the reward's amount.
    const Case cases[] = {
        {"not an object",
         R"(, "ads": 3)",
         {f + "ads: expected an object of settings, got a number"}},
        {"unknown policy",
         R"(, "ads": {"policy": "often"})",
         {f + "ads.policy: unknown ad policy \"often\" (fill, fail or fail-first:N)"}},
        {"fail-first without a count",
         R"(, "ads": {"policy": "fail-first:x"})",
         {f + "ads.policy: ad policy \"fail-first:x\": N must be a whole number from 0 to "
              "1000000"}},
        {"a typo", R"(, "ads": {"polcy": "fill"})", {f + "ads.polcy: unknown setting"}},
        {"negative delay",
         R"(, "ads": {"eventDelay": -1})",
         {f + "ads.eventDelay: expected a number of at least 0, got -1"}},
        {"delay as text",
         R"(, "ads": {"eventDelay": "1s"})",
         {f + "ads.eventDelay: expected a number, got a text"}},
        {"full-screen ads that close at once",
         R"(, "ads": {"fullScreenSeconds": 0})",
         {f + "ads.fullScreenSeconds: expected a number of at least 0.1, got 0"}},
        {"reward",
         R"(, "ads": {"reward": {"amount": -2, "type": "", "kind": 1}})",
         {f + "ads.reward.kind: unknown setting",
          f + "ads.reward.amount: expected a number of at least 0, got -2",
          f + "ads.reward.type: expected a non-empty text, got \"\""}},
        {"numbers beyond what the game can count",
         R"(, "ads": {"eventDelay": 1e308, "fullScreenSeconds": 1e308,
                      "reward": {"amount": 99999999999}})",
         {f + "ads.eventDelay: expected a number of at most 3600, got 1e+308",
          f + "ads.fullScreenSeconds: expected a number of at most 3600, got 1e+308",
          f + "ads.reward.amount: expected a number of at most 2147483647, got 99999999999"}},
        {"start-up switch",
         R"(, "ads": {"failInitialization": "yes"})",
         {f + "ads.failInitialization: expected true or false, got a text"}},
        {"test units",
         R"(, "ads": {"testUnits": {"video": "x", "banner": 4}})",
         {f + "ads.testUnits.video: unknown setting",
          f + "ads.testUnits.banner: expected a non-empty text, got a number"}},
        {"units",
         R"(, "ads": {"units": {"banner_hf": ""}})",
         {f + "ads.units.banner_hf: expected a non-empty text, got \"\""}},
        {"units not an object",
         R"(, "ads": {"units": ["a"]})",
         {f + "ads.units: expected an object, got a list"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The settings are built outside Problems, so an error in building them is not taken for
        // one of the messages under test.
        Settings s = With(c.sections);
        // A single read must collect all the problems and not stop at the first; the reward row
        // expects three from one call.
        EXPECT_EQ(Problems([&] { ReadAdsSettings(s); }), c.messages);
    }
}

TEST(AdsSettings, EachBadVideoValueIsNamed) {
    const std::string f = std::string(kFile) + ": ";
    // "gameId" may be left out, which gives an empty text, but a value that is present must be a
    // text. The number 1 does not pass for true.
    Settings s = With(R"(, "videoAds": {"gameId": 7, "testGameIds": {"android": "", "tv": "x"},
                                        "failInitialization": 1, "units": {}})");
    // The order follows the reader, not the text: "units" is written last but reported first as
    // unknown. Then come the known keys in turn, and inside "testGameIds" the unknown "tv" again
    // precedes the bad "android".
    EXPECT_EQ(Problems([&] { ReadVideoAdsSettings(s); }),
              (std::vector<std::string>{
                  f + "videoAds.units: unknown setting",
                  f + "videoAds.gameId: expected a non-empty text, got a number",
                  f + "videoAds.testGameIds.tv: unknown setting",
                  f + "videoAds.testGameIds.android: expected a non-empty text, got \"\"",
                  f + "videoAds.failInitialization: expected true or false, got a number"}));
}

}  // namespace
}  // namespace fd
