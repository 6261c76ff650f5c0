#pragma once
// The five groups of items a fighter fetches before a battle, in the order its side handlers run.
namespace game {

enum class FetchGroup { Stab, Gun, Pet, Armor, Shield };
inline constexpr int kFetchGroupCount = 5;

}  // namespace game
