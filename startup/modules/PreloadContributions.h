#pragma once
// The shared preload groups' members and handlers, each at a slot of its group's order. The
// members of a group start together but in this order; its handlers run one after another in this
// order. Modules add their entries in any order; the game-level registrator builds each group from
// its sorted entries (a member is resolved, a handler constructed, at that point and in that order).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/actions/ScriptableActionBuilders.h"

namespace VNT::Startup {

// The content preload group's members.
enum class ContentPreloadMember {
  ChallengeGetAll, BaseCollectibleGroupGetAll, CurrencyGetAll, BaseEventWithScheduleGetAll, BehaviourGetAll,
  BasePlayerTrainingGetAll, ProductGetAll, BaseSettingGetAll, BaseQuickSellPriceGetAll, BaseTierGetAll, FormationsGet,
  SeasonSettingsGetAll, TierPointStackGetAll, BalanceGetAll, CoinStackGetAll, MissionCollectionGetAll, MissionGetAll,
};
// The content preload group's handlers.
enum class ContentPreloadHandler {
  CurrencyViewModels, CollectibleViewModels, ConsumableViewModels, BehaviourViewModels, PackViewModels,
  PlayerTrainings, PlayerViewModels, ProductViewModels, RewardViewModels, SettingViewModels, EventViewModels,
  MissionCollectionViewModels, MissionViewModels, CoinStackViewModels, TierPointStackViewModels, UserBalances,
  ChallengeViewModels, UserLineup, UserScrapbook, UserMissions,
};
// The user preload group's members.
enum class UserPreloadMember {
  BalanceGetAll, BalanceReplenishmentGetAll, ExternalConnectionGetAll, UserPackGetAll, UserMissionGetAll,
  UserConsumableGetAll, UserCollectibleGetAll, UserPlayerGetAll, UserRewardGetAll, UserProductPurchaseGetAll,
  UserPreferenceGetAll,
};
// The user preload group's handlers.
enum class UserPreloadHandler { TierMap, CountryCode, UserStrength, UserProductPurchases, UserFocus };
// The franchise preload group's members (it has no handlers).
enum class FranchisePreloadMember { LineupGet, ActiveTacticsIdsGet, DefenseTacticsGetAll, OffenseTacticsGetAll, TimerGetAll };

// Entries at slots, read back by slot (equal slots keep the order they were added in).
template <class TSlot, class T>
class Slotted {
 public:
  Slotted& Add(TSlot slot, std::function<T()> make) {
    _entries.push_back({static_cast<int>(slot), std::move(make)});
    return *this;
  }
  std::vector<T> Build() const {
    auto entries = _entries;
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.slot < b.slot; });
    std::vector<T> built;
    built.reserve(entries.size());
    for (const auto& entry : entries) built.push_back(entry.make());
    return built;
  }

 private:
  struct Entry {
    int slot;
    std::function<T()> make;
  };
  std::vector<Entry> _entries;
};

using GroupMember = Orvex::Actions::ActionGroupMember;
using FranchiseGroupMember = Orvex::Actions::ActionGroupInputMember<std::int64_t>;
using GroupHandler = std::shared_ptr<Orvex::Actions::IScriptableActionHandler<void>>;

// The container's TAction, resolved when the group is built.
template <class TAction, class TMember = GroupMember>
std::function<TMember()> Member() {
  return [] { return TMember(Orvex::Core::DependencyContainer::Instance().Resolve<TAction>()); };
}
// A new THandler through its declared dependencies, when the group is built.
template <class THandler>
std::function<GroupHandler()> Handler() {
  return [] { return GroupHandler(Orvex::Actions::Constructor::Invoke<THandler>(Orvex::Core::DependencyContainer::Instance())); };
}

struct PreloadContributions {
  Slotted<ContentPreloadMember, GroupMember> contentMembers;
  Slotted<ContentPreloadHandler, GroupHandler> contentHandlers;
  Slotted<UserPreloadMember, GroupMember> userMembers;
  Slotted<UserPreloadHandler, GroupHandler> userHandlers;
  Slotted<FranchisePreloadMember, FranchiseGroupMember> franchiseMembers;
};

}  // namespace VNT::Startup
