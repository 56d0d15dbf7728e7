// RewardButtonType: which reward a rewarded-video button grants when the video was watched.
#pragma once

#include <optional>
#include <string_view>

enum class RewardButtonType { X02 = 0, X5 = 1, Diamonds5 = 2 };

// The enumerator's name as the content writes it ("X02", "X5", "Diamonds5").
inline std::optional<RewardButtonType> ParseRewardButtonType(std::string_view name) {
    if (name == "X02") return RewardButtonType::X02;
    if (name == "X5") return RewardButtonType::X5;
    if (name == "Diamonds5") return RewardButtonType::Diamonds5;
    return std::nullopt;
}
