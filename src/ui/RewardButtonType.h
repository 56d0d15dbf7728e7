// RewardButtonType: which reward a rewarded-video button grants when the video was watched.
#pragma once

#include <optional>
#include <string_view>

// PiggyBank opens the piggy bank: its diamonds are the player's and it starts again from 0.
enum class RewardButtonType { X02 = 0, X5 = 1, Diamonds5 = 2, PiggyBank = 3 };

// The enumerator's name as the content writes it ("X02", "X5", "Diamonds5", "PiggyBank").
inline std::optional<RewardButtonType> ParseRewardButtonType(std::string_view name) {
    if (name == "X02") return RewardButtonType::X02;
    if (name == "X5") return RewardButtonType::X5;
    if (name == "Diamonds5") return RewardButtonType::Diamonds5;
    if (name == "PiggyBank") return RewardButtonType::PiggyBank;
    return std::nullopt;
}
