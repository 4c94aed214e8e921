#pragma once
// What the collection book shows: one collection group (ScrapbookViewModel) with its cards, points
// and completion reward, and one step of the collection points track (ScrapbookRewardViewModel);
// the designers' definition of each group (sprites, title, place in the book) and their collection,
// loaded by the key "ScrapbookGroupCollectionDefinition". Plain data; main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/text/LocalizedString.h"
#include "framework/content/presentation/core/GettableDefinitionCollection.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/binding/IBindable.h"
#include "game/players/presentation/UserPlayerViewModel.h"

namespace Engine {
class Sprite;
}
namespace Orvex::Economy {
struct ProductViewModel;
}

namespace VNT::Progression {

// One group's look in the book. `id` is the group id; `sortingIndex` its place among the groups.
class ScrapbookGroupDefinition : public Orvex::Core::BaseConfigAsset {
 public:
  std::int64_t id = 0;
  std::string description;
  std::shared_ptr<Engine::Sprite> header;
  std::shared_ptr<Engine::Sprite> pageLeft;
  std::shared_ptr<Engine::Sprite> pageRight;
  std::shared_ptr<Engine::Sprite> placeholder;
  std::int32_t sortingIndex = 0;
  Engine::LocalizedString groupNameLocalizedString;

  void Deserialize(const Engine::AssetReader& fields) override;
};
using ScrapbookGroupDefinitionPtr = std::shared_ptr<ScrapbookGroupDefinition>;

inline std::int64_t ScrapbookGroupDefinitionId(const ScrapbookGroupDefinition& definition) { return definition.id; }

class IScrapbookGroupCollectionDefinition : public virtual Orvex::Content::IContentCollectionGettable<ScrapbookGroupDefinition> {};
class ScrapbookGroupCollectionDefinition
    : public Orvex::Content::GettableDefinitionCollection<ScrapbookGroupDefinition, IScrapbookGroupCollectionDefinition,
                                                          &ScrapbookGroupDefinitionId> {
 public:
  static constexpr const char* kAssetKey = "ScrapbookGroupCollectionDefinition";
  using Interfaces = Orvex::Core::Deps<IScrapbookGroupCollectionDefinition>;
};

// The book's two reward kinds, told apart by tag: a group's completion reward (its `result` is the
// group id) and a step of the points track (its `result` is the points threshold).
inline constexpr const char* kScrapbookGroupRewardTag = "CollectionBookType:Group";
inline constexpr const char* kScrapbookPointsRewardTag = "CollectionBookType:Points";

// One step of the collection points track, or a group's completion reward (then only `reward`,
// `userReward` and `isClaimAble` are set).
struct ScrapbookRewardViewModel : Orvex::Presentation::IBindable {
  bool isCurrent = false;     // lower <= points < threshold
  bool isLocked = false;      // points < threshold
  std::int64_t progress = 0;  // the user's collection points
  bool isClaimAble = false;   // points >= threshold and the user reward is held
  std::pair<std::int32_t, std::int32_t> collectionPointsRange{0, 0};  // (previous threshold, threshold)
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
  std::vector<ScrapbookPlayerEntry> playerViewModels;  // by overall rating, lowest first
  std::int64_t startTimestamp = 0;
  std::int64_t completedTimestamp = 0;  // 0 while not complete
  ScrapbookGroupDefinitionPtr definition;
  ScrapbookRewardViewModelPtr reward;
  std::shared_ptr<Orvex::Economy::ProductViewModel> product;  // never set
  std::int64_t collectedPoints = 0;
  std::int64_t collectiblePoints = 0;
  // The number of collectible cards in every group whose id is below this group's.
  std::int32_t collectionIndex = 0;

  // Complete, and nothing left to claim.
  bool isCompleted() const noexcept { return !(reward && reward->isClaimAble) && completedTimestamp > 0; }
};
using ScrapbookViewModelPtr = std::shared_ptr<ScrapbookViewModel>;

// The bindings of a group and of a reward step on book pages (titles, progress, sprites).
class ScrapbookBindableView : public Orvex::Presentation::BaseBindableView<ScrapbookViewModel> {};
class ScrapbookRewardBindableView : public Orvex::Presentation::BaseBindableView<ScrapbookRewardViewModel> {};

}  // namespace VNT::Progression
