/*
 * Checks SavedProgress against the Prefs store beneath it, mostly by writing through one and
 * reading through the other, so that a wrong key or a changed range shows. The fixture gives its
 * tests an empty store in a folder of their own, and tables of accessors run the same checks over
 * the integer and the text entries. Keys are written out as literals instead of being taken from
 * PrefKeys, because a constant changed by mistake would otherwise change the expectation with it.
 * Tests without the fixture need no store, as they cover only the key texts.
 */
#include "shell/saved_progress.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace fd::game {
namespace {

// A fresh store in its own folder per test.
class SavedProgressStore : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so the pattern must be a writable
        // string; afterwards it holds the name of the folder created.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "fd-progress-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        log_.SetConsole(false);
        prefs_ = std::make_unique<Prefs>(dir_ / "prefs.db", log_);
    }
    void TearDown() override {
        // The store is closed before its folder, which holds prefs.db, is deleted.
        prefs_.reset();
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path dir_;
    // Declared ahead of prefs_, which is built with it, so that it is destroyed after the store.
    Log log_;
    std::unique_ptr<Prefs> prefs_;
};

struct IntAccessor {
    const char* key;  // the exact text existing saves use, spelled out here on purpose
    // std::function lets a row hold either a plain member function or a lambda that fixes an extra
    // argument, such as the bus index or the account key.
    std::function<int(const SavedProgress&)> get;
    std::function<void(SavedProgress&, int)> set;
    // What a read shows of any saved value: counts never below 0, the level within 0 to 9.
    int lowest = std::numeric_limits<int>::min();
    int highest = std::numeric_limits<int>::max();
};

// One row per key. A row without bounds keeps the full int range, so its reads must return the
// saved value unchanged; Coins and _coinsCash give only a lower bound of 0.
const std::vector<IntAccessor>& IntAccessors() {
    static const std::vector<IntAccessor> accessors = {
        {"Levels", &SavedProgress::Levels, &SavedProgress::SetLevels, 0, 9},
        {"Unlock", &SavedProgress::Unlock, &SavedProgress::SetUnlock},
        {"UnlockStatus", &SavedProgress::UnlockStatus, &SavedProgress::SetUnlockStatus},
        {"Coins", &SavedProgress::Coins, &SavedProgress::SetCoins, 0},
        {"SelectedBus", &SavedProgress::SelectedBus, &SavedProgress::SetSelectedBus},
        {"SelectedCar", &SavedProgress::SelectedCar, &SavedProgress::SetSelectedCar},
        {"Accept", &SavedProgress::Accept, &SavedProgress::SetAccept},
        {"FreeMode", &SavedProgress::FreeMode, &SavedProgress::SetFreeMode},
        {"GameSound", &SavedProgress::GameSound, &SavedProgress::SetGameSound},
        {"RateUsPanel", &SavedProgress::RateUsPanel, &SavedProgress::SetRateUsPanel},
        {"ShowRatePanel", &SavedProgress::ShowRatePanel, &SavedProgress::SetShowRatePanel},
        {"Secore", &SavedProgress::Secore, &SavedProgress::SetSecore},
        {"chk", &SavedProgress::Chk, &SavedProgress::SetChk},
        {"Next_Reward_Index", &SavedProgress::NextRewardIndex, &SavedProgress::SetNextRewardIndex},
        {"SelectedBus0", [](const SavedProgress& p) { return p.BusPurchased(0); },
         [](SavedProgress& p, int v) { p.SetBusPurchased(0, v); }},
        {"SelectedBus3", [](const SavedProgress& p) { return p.BusPurchased(3); },
         [](SavedProgress& p, int v) { p.SetBusPurchased(3, v); }},
        {"SelectedBus12", [](const SavedProgress& p) { return p.BusPurchased(12); },
         [](SavedProgress& p, int v) { p.SetBusPurchased(12, v); }},
        {"_coinsCash", [](const SavedProgress& p) { return p.Account("_coinsCash"); },
         [](SavedProgress& p, int v) { p.SetAccount("_coinsCash", v); }, 0},
    };
    return accessors;
}

TEST_F(SavedProgressStore, EveryIntAccessorWritesAndReadsItsExactKey) {
    SavedProgress progress(*prefs_);
    const auto& accessors = IntAccessors();
    // Every row is written before the first is checked. If two rows shared a key, the later write
    // would replace the earlier value and the earlier row would fail.
    for (std::size_t i = 0; i < accessors.size(); ++i) {
        accessors[i].set(progress, 100 + static_cast<int>(i));
    }
    for (std::size_t i = 0; i < accessors.size(); ++i) {
        // The limits apply to reads only. For Levels, row 0, the store holds 100, then 1000, then
        // -1, while the accessor returns 9, 9 and 0. For Coins, row 3, the store holds 103, 1003
        // and -4, and the accessor returns 103, 1003 and 0.
        const IntAccessor& a = accessors[i];
        SCOPED_TRACE(a.key);
        // Distinct values prove no two accessors share a key.
        EXPECT_EQ(prefs_->GetInt(a.key), 100 + static_cast<int>(i));
        EXPECT_EQ(a.get(progress), std::clamp(100 + static_cast<int>(i), a.lowest, a.highest));
        // Reads go to the store each time: a change made behind the facade shows at once.
        prefs_->SetInt(a.key, 1000 + static_cast<int>(i));
        EXPECT_EQ(a.get(progress), std::clamp(1000 + static_cast<int>(i), a.lowest, a.highest));
        // The extra -1 makes row 0 negative as well; plain -i would give it 0 and leave the lower
        // bound of Levels untested.
        prefs_->SetInt(a.key, -static_cast<int>(i) - 1);
        EXPECT_EQ(a.get(progress), std::clamp(-static_cast<int>(i) - 1, a.lowest, a.highest));
        EXPECT_EQ(prefs_->GetInt(a.key), -static_cast<int>(i) - 1) << "the read rewrites nothing";
    }
}

// The default of 0 lies within the bounds of every row, so no clamping is involved here. A missing
// entry and a saved 0 read the same through these accessors.
TEST_F(SavedProgressStore, IntAccessorsReadZeroWhenNothingIsSaved) {
    const SavedProgress progress(*prefs_);
    for (const IntAccessor& a : IntAccessors()) {
        EXPECT_EQ(a.get(progress), 0) << a.key;
    }
}

struct TextAccessor {
    const char* key;
    std::function<std::string(const SavedProgress&)> get;
    std::function<void(SavedProgress&, std::string_view)> set;
    // Needed beside get, which returns an empty text both for a missing entry and for one saved
    // empty.
    std::function<bool(const SavedProgress&)> has;
};

TEST_F(SavedProgressStore, EveryDatetimeAccessorWritesAndReadsItsExactKey) {
    const TextAccessor accessors[] = {
        {"Reward_Claim_Datetime", &SavedProgress::RewardClaimDatetime,
         &SavedProgress::SetRewardClaimDatetime, &SavedProgress::HasRewardClaimDatetime},
        {"NextReward_Datetime", &SavedProgress::NextRewardDatetime,
         &SavedProgress::SetNextRewardDatetime, &SavedProgress::HasNextRewardDatetime},
    };
    SavedProgress progress(*prefs_);
    for (const TextAccessor& a : accessors) {
        SCOPED_TRACE(a.key);
        // Both rows use the same store without clearing it, so for the second row this also proves
        // that the first row's write did not reach its key.
        EXPECT_FALSE(a.has(progress));
        EXPECT_EQ(a.get(progress), "");
        a.set(progress, std::string("2026-03-01T08:00:00 ") + a.key);
        EXPECT_TRUE(a.has(progress));
        EXPECT_EQ(prefs_->GetString(a.key), std::string("2026-03-01T08:00:00 ") + a.key);
        EXPECT_EQ(a.get(progress), prefs_->GetString(a.key));
        prefs_->SetString(a.key, "changed behind the facade");
        EXPECT_EQ(a.get(progress), "changed behind the facade");
    }
    // An empty time is still a saved time.
    prefs_->Clear();
    progress.SetNextRewardDatetime("");
    EXPECT_TRUE(progress.HasNextRewardDatetime());
    EXPECT_FALSE(progress.HasRewardClaimDatetime());
}

// The index is appended without padding, up to the largest int. A negative index throws instead of
// giving a key such as "SelectedBus-1".
TEST(SavedProgressKeys, BusPurchaseKeyIsThePrefixAndTheDecimalIndex) {
    const std::pair<int, const char*> cases[] = {{0, "SelectedBus0"},
                                                 {3, "SelectedBus3"},
                                                 {10, "SelectedBus10"},
                                                 {12, "SelectedBus12"},
                                                 {2147483647, "SelectedBus2147483647"}};
    for (const auto& [index, key] : cases) {
        EXPECT_EQ(SavedProgress::BusPurchaseKey(index), key) << index;
    }
    EXPECT_THROW(SavedProgress::BusPurchaseKey(-1), std::invalid_argument);
}

// The key of the selected bus is also the prefix of every purchase key, so "SelectedBus" holding 2
// must not make bus 2 look bought, nor may buying bus 1 or 12 change the selection.
TEST_F(SavedProgressStore, BusPurchasesDoNotTouchTheSelectedBus) {
    SavedProgress progress(*prefs_);
    progress.SetSelectedBus(2);
    progress.SetBusPurchased(1, 1);
    progress.SetBusPurchased(12, 1);
    EXPECT_EQ(progress.SelectedBus(), 2);
    EXPECT_EQ(progress.BusPurchased(1), 1);
    EXPECT_EQ(progress.BusPurchased(12), 1);
    EXPECT_EQ(progress.BusPurchased(2), 0);
    progress.SetSelectedBus(0);
    EXPECT_EQ(progress.BusPurchased(0), 0);
    EXPECT_EQ(progress.BusPurchased(1), 1);
    EXPECT_THROW(progress.SetBusPurchased(-1, 1), std::invalid_argument);
    EXPECT_THROW(static_cast<void>(progress.BusPurchased(-3)), std::invalid_argument);
}

// A text cannot be worked out from its constant's name: Chk is saved as "chk" and NextRewardIndex
// as "Next_Reward_Index". Changing one would leave the values in existing saves unread.
TEST(SavedProgressKeys, KeyConstantsHoldTheSavedTexts) {
    const std::pair<std::string_view, const char*> cases[] = {
        {PrefKeys::Levels, "Levels"},
        {PrefKeys::Unlock, "Unlock"},
        {PrefKeys::UnlockStatus, "UnlockStatus"},
        {PrefKeys::Coins, "Coins"},
        {PrefKeys::SelectedBus, "SelectedBus"},
        {PrefKeys::SelectedCar, "SelectedCar"},
        {PrefKeys::Accept, "Accept"},
        {PrefKeys::FreeMode, "FreeMode"},
        {PrefKeys::GameSound, "GameSound"},
        {PrefKeys::RateUsPanel, "RateUsPanel"},
        {PrefKeys::ShowRatePanel, "ShowRatePanel"},
        {PrefKeys::Secore, "Secore"},
        {PrefKeys::Chk, "chk"},
        {PrefKeys::RewardClaimDatetime, "Reward_Claim_Datetime"},
        {PrefKeys::NextRewardDatetime, "NextReward_Datetime"},
        {PrefKeys::NextRewardIndex, "Next_Reward_Index"},
    };
    // Comparing a string_view with a C string compares the characters, not the addresses.
    for (const auto& [constant, text] : cases) {
        EXPECT_EQ(constant, text);
    }
}

TEST_F(SavedProgressStore, ProgressSurvivesAReopen) {
    {
        // The facade works on *prefs_, so it lives in an inner block that ends before the store is
        // closed.
        SavedProgress progress(*prefs_);
        progress.SetLevels(4);
        progress.SetCoins(1500);
        progress.SetBusPurchased(2, 1);
        progress.SetRewardClaimDatetime("2026-03-01T08:00:00");
    }
    // The old store has to go first: with the assignment alone, the new one would open prefs.db
    // while the old one still existed.
    prefs_.reset();
    prefs_ = std::make_unique<Prefs>(dir_ / "prefs.db", log_);
    // Every value read here comes through the new store, so it must have been in the file. Levels
    // is 4 because a value within 0 to 9 reads back unclamped.
    const SavedProgress progress(*prefs_);
    EXPECT_EQ(progress.Levels(), 4);
    EXPECT_EQ(progress.Coins(), 1500);
    EXPECT_EQ(progress.BusPurchased(2), 1);
    EXPECT_EQ(progress.RewardClaimDatetime(), "2026-03-01T08:00:00");
}

}  // namespace
}  // namespace fd::game
