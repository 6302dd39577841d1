#pragma once
// The game's saved keys and one typed accessor pair for each. The key texts are the ones the
// game has always saved under (mixed spelling included); changing one loses players' progress.

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/core/prefs.h"
#include "shell/level_plan.h"

namespace fd::game {

/// Every key the game saves under, exactly as stored.
namespace PrefKeys {
/// Saved under "Levels".
inline constexpr std::string_view Levels = "Levels";
/// Saved under "Unlock".
inline constexpr std::string_view Unlock = "Unlock";
/// Saved under "UnlockStatus".
inline constexpr std::string_view UnlockStatus = "UnlockStatus";
/// The player's coins.
inline constexpr std::string_view Coins = "Coins";
/// The chosen bus; also the prefix of the per-bus purchase keys (SelectedBus3).
inline constexpr std::string_view SelectedBus = "SelectedBus";
/// The chosen car.
inline constexpr std::string_view SelectedCar = "SelectedCar";
/// Saved under "Accept".
inline constexpr std::string_view Accept = "Accept";
/// Saved under "FreeMode".
inline constexpr std::string_view FreeMode = "FreeMode";
/// Saved under "GameSound".
inline constexpr std::string_view GameSound = "GameSound";
/// Saved under "RateUsPanel".
inline constexpr std::string_view RateUsPanel = "RateUsPanel";
/// Saved under "ShowRatePanel".
inline constexpr std::string_view ShowRatePanel = "ShowRatePanel";
/// Saved under "Secore" (that spelling is what existing saves hold).
inline constexpr std::string_view Secore = "Secore";
/// Saved under "chk" (lower case).
inline constexpr std::string_view Chk = "chk";
/// When the daily reward was last claimed.
inline constexpr std::string_view RewardClaimDatetime = "Reward_Claim_Datetime";
/// When the next daily reward becomes available.
inline constexpr std::string_view NextRewardDatetime = "NextReward_Datetime";
/// Which daily reward comes next.
inline constexpr std::string_view NextRewardIndex = "Next_Reward_Index";
}  // namespace PrefKeys

/// One accessor pair per saved key; reads go to the store every time (never cached).
class SavedProgress {
public:
    /// Reads and writes through `prefs`, which must outlive this object.
    explicit SavedProgress(Prefs& prefs) : prefs_(&prefs) {}

    /// "Levels", the level to play; a value outside 0 to 9 (a save another program wrote, or
    /// the 10 "Next" stores after the last level) reads as the nearest level and is left in the
    /// file as it is until the level is next saved.
    int Levels() const { return std::clamp(Get(PrefKeys::Levels), 0, kLevelCount - 1); }
    /// Saves "Levels".
    void SetLevels(int v) { Set(PrefKeys::Levels, v); }
    /// "Unlock".
    int Unlock() const { return Get(PrefKeys::Unlock); }
    /// Saves "Unlock".
    void SetUnlock(int v) { Set(PrefKeys::Unlock, v); }
    /// "UnlockStatus".
    int UnlockStatus() const { return Get(PrefKeys::UnlockStatus); }
    /// Saves "UnlockStatus".
    void SetUnlockStatus(int v) { Set(PrefKeys::UnlockStatus, v); }
    /// "Coins"; a negative count (a save another program wrote) shows and spends as 0 and is
    /// left as it is in the file until coins are next saved.
    int Coins() const { return std::max(0, Get(PrefKeys::Coins)); }
    /// Saves "Coins".
    void SetCoins(int v) { Set(PrefKeys::Coins, v); }
    /// Credits `amount` coins, held at the largest count the save can keep.
    void AddCoins(int amount) { SetCoins(AddSaturated(Coins(), amount)); }
    /// "SelectedBus".
    int SelectedBus() const { return Get(PrefKeys::SelectedBus); }
    /// Saves "SelectedBus".
    void SetSelectedBus(int v) { Set(PrefKeys::SelectedBus, v); }
    /// Whether bus `vehicleIndex` was bought ("SelectedBus" + index).
    int BusPurchased(int vehicleIndex) const;
    /// Saves the purchase state of bus `vehicleIndex`.
    void SetBusPurchased(int vehicleIndex, int v);
    /// "SelectedBus" followed by the decimal index (SelectedBus3); throws
    /// std::invalid_argument for a negative index.
    static std::string BusPurchaseKey(int vehicleIndex);
    /// "SelectedCar".
    int SelectedCar() const { return Get(PrefKeys::SelectedCar); }
    /// Saves "SelectedCar".
    void SetSelectedCar(int v) { Set(PrefKeys::SelectedCar, v); }
    /// "Accept".
    int Accept() const { return Get(PrefKeys::Accept); }
    /// Saves "Accept".
    void SetAccept(int v) { Set(PrefKeys::Accept, v); }
    /// "FreeMode".
    int FreeMode() const { return Get(PrefKeys::FreeMode); }
    /// Saves "FreeMode".
    void SetFreeMode(int v) { Set(PrefKeys::FreeMode, v); }
    /// "GameSound".
    int GameSound() const { return Get(PrefKeys::GameSound); }
    /// Saves "GameSound".
    void SetGameSound(int v) { Set(PrefKeys::GameSound, v); }
    /// "RateUsPanel".
    int RateUsPanel() const { return Get(PrefKeys::RateUsPanel); }
    /// Saves "RateUsPanel".
    void SetRateUsPanel(int v) { Set(PrefKeys::RateUsPanel, v); }
    /// "ShowRatePanel".
    int ShowRatePanel() const { return Get(PrefKeys::ShowRatePanel); }
    /// Saves "ShowRatePanel".
    void SetShowRatePanel(int v) { Set(PrefKeys::ShowRatePanel, v); }
    /// "Secore".
    int Secore() const { return Get(PrefKeys::Secore); }
    /// Saves "Secore".
    void SetSecore(int v) { Set(PrefKeys::Secore, v); }
    /// "chk".
    int Chk() const { return Get(PrefKeys::Chk); }
    /// Saves "chk".
    void SetChk(int v) { Set(PrefKeys::Chk, v); }
    /// "Reward_Claim_Datetime"; "" when never saved.
    std::string RewardClaimDatetime() const;
    /// Saves "Reward_Claim_Datetime".
    void SetRewardClaimDatetime(std::string_view t);
    /// True once "Reward_Claim_Datetime" was saved.
    bool HasRewardClaimDatetime() const;
    /// "NextReward_Datetime"; "" when never saved.
    std::string NextRewardDatetime() const;
    /// Saves "NextReward_Datetime".
    void SetNextRewardDatetime(std::string_view t);
    /// True once "NextReward_Datetime" was saved.
    bool HasNextRewardDatetime() const;
    /// "Next_Reward_Index".
    int NextRewardIndex() const { return Get(PrefKeys::NextRewardIndex); }
    /// Saves "Next_Reward_Index".
    void SetNextRewardIndex(int v) { Set(PrefKeys::NextRewardIndex, v); }
    /// A cash or diamond reward account, named by scene data; negative reads as 0, like Coins.
    int Account(std::string_view key) const { return std::max(0, Get(key)); }
    /// Saves a reward account.
    void SetAccount(std::string_view key, int v) { Set(key, v); }

private:
    int Get(std::string_view key) const { return prefs_->GetInt(key); }
    void Set(std::string_view key, int v) { prefs_->SetInt(key, v); }

    Prefs* prefs_;
};

}  // namespace fd::game
