/*
 * Builds the numbered per-bus purchase keys and stores the two reward times as plain text, passing
 * each call straight to Prefs without parsing or checking the value.
 */
#include "shell/saved_progress.h"

#include <stdexcept>

namespace fd::game {

// The index always adds at least one digit, so a purchase key never equals the plain "SelectedBus"
// key that holds the chosen bus.
std::string SavedProgress::BusPurchaseKey(int vehicleIndex) {
    if (vehicleIndex < 0) {
        throw std::invalid_argument("bus purchase key: vehicle index must not be negative, got " +
                                    std::to_string(vehicleIndex));
    }
    return std::string(PrefKeys::SelectedBus) + std::to_string(vehicleIndex);
}

int SavedProgress::BusPurchased(int vehicleIndex) const {
    return prefs_->GetInt(BusPurchaseKey(vehicleIndex));
}

void SavedProgress::SetBusPurchased(int vehicleIndex, int v) {
    prefs_->SetInt(BusPurchaseKey(vehicleIndex), v);
}

std::string SavedProgress::RewardClaimDatetime() const {
    return prefs_->GetString(PrefKeys::RewardClaimDatetime);
}

void SavedProgress::SetRewardClaimDatetime(std::string_view t) {
    prefs_->SetString(PrefKeys::RewardClaimDatetime, t);
}

// Tells a time that was never saved from one saved as empty text; RewardClaimDatetime returns ""
// for both.
bool SavedProgress::HasRewardClaimDatetime() const {
    return prefs_->HasKey(PrefKeys::RewardClaimDatetime);
}

std::string SavedProgress::NextRewardDatetime() const {
    return prefs_->GetString(PrefKeys::NextRewardDatetime);
}

void SavedProgress::SetNextRewardDatetime(std::string_view t) {
    prefs_->SetString(PrefKeys::NextRewardDatetime, t);
}

bool SavedProgress::HasNextRewardDatetime() const {
    return prefs_->HasKey(PrefKeys::NextRewardDatetime);
}

}  // namespace fd::game
