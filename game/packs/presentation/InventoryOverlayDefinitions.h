#pragma once
// The overlays of what the player holds unopened or unclaimed. No marks: each is due at every run
// of its queue while the holding lasts.
//   draft    owned packs of type Pick, as "UserPackViewModel" (stored also when empty)
//   reward   a waiting reward that `_tagFilter` matches (no filter: any), "TagFilter" the filter
//   unopened owned packs other than the reward pack (content 13612, which the shop presents), as
//            "UserPackViewModel" (set only when there is one; a failed read fails the task)
// Main thread.
#include <cstdint>
#include <memory>

#include "framework/content/core/TagFilter.h"
#include "framework/content/packs/PackActions.h"
#include "framework/content/presentation/packs/PackPresentation.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/content/rewards/RewardActions.h"
#include "framework/presentation/navigation/OverlayDefinition.h"

namespace VNT::Packs {

class DraftOverlayDefinition : public Orvex::Presentation::OverlayDefinition {
 public:
  void Constructor(std::shared_ptr<Orvex::Content::IUserPackGetAllAction> userPackGetAllAction,
                   std::shared_ptr<Orvex::Content::IUserPackViewModelMapper> userPackViewModelMapper);
  Engine::Task<bool> ShouldShow() override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

  std::shared_ptr<Orvex::Content::IUserPackGetAllAction> _userPackGetAllAction;
  std::shared_ptr<Orvex::Content::IUserPackViewModelMapper> _userPackViewModelMapper;
};

class UnopenedPackOverlayDefinition : public Orvex::Presentation::OverlayDefinition {
 public:
  static constexpr std::int64_t kRewardPackId = 13612;

  void Constructor(std::shared_ptr<Orvex::Content::IUserPackGetAllAction> userPackGetAllAction,
                   std::shared_ptr<Orvex::Content::IUserPackViewModelMapper> mapper);
  Engine::Task<bool> ShouldShow() override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

  std::shared_ptr<Orvex::Content::IUserPackGetAllAction> _userPackGetAllAction;
  std::shared_ptr<Orvex::Content::IUserPackViewModelMapper> _mapper;
};

class RewardOverlayDefinition : public Orvex::Presentation::OverlayDefinition {
 public:
  std::shared_ptr<Orvex::Content::TagFilter> _tagFilter;  // none: every reward matches

  void Constructor(std::shared_ptr<Orvex::Content::IUserRewardGetAllAction> userRewardGetAllAction,
                   std::shared_ptr<Orvex::Content::IUserRewardViewModelMapper> rewardViewModelMapper);
  Engine::Task<bool> ShouldShow() override;
  // "tagFilter": {"includes": [{"tags": [...], "mustMatchEntireSet": bool}], "excludes": [...]}; absent: none.
  void Deserialize(const Engine::AssetReader& fields) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

  std::shared_ptr<Orvex::Content::IUserRewardGetAllAction> _userRewardGetAllAction;
  std::shared_ptr<Orvex::Content::IUserRewardViewModelMapper> _rewardViewModelMapper;
};

}  // namespace VNT::Packs
