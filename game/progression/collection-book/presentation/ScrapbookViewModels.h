#pragma once
// What a collection book page shows: one collection group (ScrapbookViewModel) with its cards, and
// one step of the collection points track (ScrapbookRewardViewModel). These are the least the book's
// pages need; the book's presenter maps them from the user's collection groups and rewards.
// Plain data, compared by value; main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/binding/IBindable.h"
#include "game/players/presentation/UserPlayerViewModel.h"

namespace VNT::Progression {

// The content group a book group shows; its id identifies the group.
struct ScrapbookGroupDefinition {
  std::int64_t id = 0;
  bool operator==(const ScrapbookGroupDefinition&) const = default;
};
using ScrapbookGroupDefinitionPtr = std::shared_ptr<ScrapbookGroupDefinition>;

// One step of the collection points track.
struct ScrapbookRewardViewModel : Orvex::Presentation::IBindable {
  bool isCurrent = false;
  bool isLocked = false;
  float progress = 0;
  bool isClaimAble = false;
  std::int64_t collectionPointsRange = 0;
  Orvex::Content::RewardViewModelPtr reward;
  Orvex::Content::UserRewardViewModelPtr userReward;  // none until the server granted the step
};
using ScrapbookRewardViewModelPtr = std::shared_ptr<ScrapbookRewardViewModel>;

// One card slot of a group: the player, whether the user holds it, what it is worth.
struct ScrapbookPlayerEntry {
  Players::UserPlayerViewModelPtr player;
  bool collected = false;
  std::int64_t collectiblePoints = 0;
};

// One collection group.
struct ScrapbookViewModel : Orvex::Presentation::IBindable {
  std::vector<ScrapbookPlayerEntry> playerViewModels;
  ScrapbookGroupDefinitionPtr definition;
  ScrapbookRewardViewModelPtr reward;
  // The number of collectible cards in every base group whose id is below this group's.
  std::int32_t collectionIndex = 0;
  bool isCompleted = false;
};
using ScrapbookViewModelPtr = std::shared_ptr<ScrapbookViewModel>;

// The bindings of a group and of a reward step on book pages (titles, progress, sprites).
class ScrapbookBindableView : public Orvex::Presentation::BaseBindableView<ScrapbookViewModel> {};
class ScrapbookRewardBindableView : public Orvex::Presentation::BaseBindableView<ScrapbookRewardViewModel> {};

}  // namespace VNT::Progression
