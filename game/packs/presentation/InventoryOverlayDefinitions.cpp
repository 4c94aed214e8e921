/*
 * Decides whether each overlay is due. ShouldShow awaits the player's holdings, filters them, puts
 * what the screen needs into `parameters` and returns true when something is left to show.
 * CollectInjectionMethods registers Constructor after the base class's methods; that injection has
 * to happen before ShouldShow, which uses the actions and mappers without a null check. The reward
 * overlay also depends on a filter read from its asset data.
 */
#include "game/packs/presentation/InventoryOverlayDefinitions.h"

#include <vector>

#include "engine/content/AssetReader.h"

namespace VNT::Packs {

using Orvex::Core::Value;
namespace Content = Orvex::Content;

void DraftOverlayDefinition::Constructor(std::shared_ptr<Content::IUserPackGetAllAction> userPackGetAllAction,
                                         std::shared_ptr<Content::IUserPackViewModelMapper> userPackViewModelMapper) {
  _userPackGetAllAction = std::move(userPackGetAllAction);
  _userPackViewModelMapper = std::move(userPackViewModelMapper);
}

void DraftOverlayDefinition::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  OverlayDefinition::CollectInjectionMethods(methods);
  // The cast spells out Constructor's signature, so a parameter changed there must be changed here
  // too or this stops compiling.
  methods.Add(static_cast<void (DraftOverlayDefinition::*)(std::shared_ptr<Content::IUserPackGetAllAction>,
                                                           std::shared_ptr<Content::IUserPackViewModelMapper>)>(
      &DraftOverlayDefinition::Constructor));
}

Engine::Task<bool> DraftOverlayDefinition::ShouldShow() {
  // Cleared ahead of the await, so a run that finds no owned packs leaves no list from an earlier
  // run behind.
  parameters->Clear();
  const Content::UserPackList owned = co_await _userPackGetAllAction->ProcessAsync();
  if (!owned || owned->empty()) co_return false;
  auto picks = std::make_shared<std::vector<Content::UserPackViewModelPtr>>();
  for (const Content::UserPackViewModelPtr& pack : _userPackViewModelMapper->MapMany(*owned)) {
    // The type is read from the mapped model, so mapping comes first. With five owned packs of
    // which two are of type Pick, the list holds two and the result is true; with none, an empty
    // list is stored and the result is false.
    if (pack && pack->content && pack->content->type == Content::Pack::Type::Pick) picks->push_back(pack);
  }
  parameters->Set("UserPackViewModel", Value(picks));
  co_return !picks->empty();
}

void UnopenedPackOverlayDefinition::Constructor(std::shared_ptr<Content::IUserPackGetAllAction> userPackGetAllAction,
                                                std::shared_ptr<Content::IUserPackViewModelMapper> mapper) {
  _userPackGetAllAction = std::move(userPackGetAllAction);
  _mapper = std::move(mapper);
}

void UnopenedPackOverlayDefinition::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  OverlayDefinition::CollectInjectionMethods(methods);
  methods.Add(static_cast<void (UnopenedPackOverlayDefinition::*)(std::shared_ptr<Content::IUserPackGetAllAction>,
                                                                  std::shared_ptr<Content::IUserPackViewModelMapper>)>(
      &UnopenedPackOverlayDefinition::Constructor));
}

Engine::Task<bool> UnopenedPackOverlayDefinition::ShouldShow() {
  const Content::UserPackList owned = co_await _userPackGetAllAction->ProcessAsync();
  std::vector<Content::UserPackPtr> offered;
  if (owned) {
    // Filtered on `baseId` before mapping, so the reward pack never reaches the mapper: ids 13612,
    // 5 and 13612 leave one pack to map.
    for (const Content::UserPackPtr& pack : *owned)
      if (pack && pack->baseId != kRewardPackId) offered.push_back(pack);
  }
  if (offered.empty()) co_return false;
  auto models = std::make_shared<std::vector<Content::UserPackViewModelPtr>>(_mapper->MapMany(offered));
  // Checked again because the stored list is the mapper's result, not `offered`. Both false
  // returns leave `parameters` untouched.
  if (models->empty()) co_return false;
  parameters->Set("UserPackViewModel", Value(models));
  co_return true;
}

void RewardOverlayDefinition::Constructor(std::shared_ptr<Content::IUserRewardGetAllAction> userRewardGetAllAction,
                                          std::shared_ptr<Content::IUserRewardViewModelMapper> rewardViewModelMapper) {
  _userRewardGetAllAction = std::move(userRewardGetAllAction);
  _rewardViewModelMapper = std::move(rewardViewModelMapper);
}

void RewardOverlayDefinition::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  OverlayDefinition::CollectInjectionMethods(methods);
  methods.Add(static_cast<void (RewardOverlayDefinition::*)(std::shared_ptr<Content::IUserRewardGetAllAction>,
                                                            std::shared_ptr<Content::IUserRewardViewModelMapper>)>(
      &RewardOverlayDefinition::Constructor));
}

void RewardOverlayDefinition::Deserialize(const Engine::AssetReader& fields) {
  OverlayDefinition::Deserialize(fields);
  // Reset first, so reading data without a filter drops one left from an earlier read.
  _tagFilter = nullptr;
  if (!fields.Has("tagFilter")) return;
  const Engine::AssetReader filter = fields.GetObject("tagFilter");
  auto Entries = [&filter](const char* name) {
    std::vector<Content::TagFilter::Entry> entries;
    for (const Engine::AssetReader& entry : filter.GetObjectList(name))
      entries.push_back({entry.GetStringList("tags"), entry.GetBool("mustMatchEntireSet")});
    return entries;
  };
  // A "tagFilter" object with empty lists still creates a filter, so ShouldShow then asks Matches
  // instead of accepting any reward.
  _tagFilter = std::make_shared<Content::TagFilter>();
  _tagFilter->includes = Entries("includes");
  _tagFilter->excludes = Entries("excludes");
}

Engine::Task<bool> RewardOverlayDefinition::ShouldShow() {
  const Content::UserRewardList waiting = co_await _userRewardGetAllAction->ProcessAsync();
  if (!waiting || waiting->empty()) co_return false;
  for (const Content::UserRewardViewModelPtr& reward : _rewardViewModelMapper->MapMany(*waiting)) {
    if (!reward) continue;
    // The first match settles it, since the screen is given the filter and not the rewards. For a
    // null entry, a mismatch and a match, the loop returns true at the third; without a filter,
    // the first non-null reward is enough and a null filter is stored.
    if (!_tagFilter || _tagFilter->Matches(reward->content)) {
      parameters->Set("TagFilter", Value(_tagFilter));
      co_return true;
    }
  }
  co_return false;
}

}  // namespace VNT::Packs
