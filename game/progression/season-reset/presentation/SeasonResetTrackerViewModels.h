#pragma once
// What the season-reset screens show per tracker: its designer-made look, its reward levels and the
// tracker itself with its current and next level.
//
// A level is one threshold of the tracker's season-reset rewards (catalogue rewards tagged
// "Season:Reset" whose "Type" tag is the tracker's key; `result` is the value needed). Levels come
// lowest threshold first; `minProgress`..`maxProgress` is the level's range up to the next
// threshold. Roster-rating thresholds are in hundredths of a point, their ranges in points.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/text/LocalizedString.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/core/config/CollectionConfigAssetBase.h"
#include "framework/presentation/binding/IBindable.h"

namespace Engine {
class Sprite;
}

namespace VNT::SeasonReset {

// The look of one objective's tracker (a configuration asset, one per objective).
class SeasonResetTrackerVisualDataDefinition : public Orvex::Core::BaseConfigAsset {
 public:
  std::string objectiveType;
  Engine::LocalizedString title;
  Engine::LocalizedString titleReward;
  std::shared_ptr<Engine::Sprite> icon;  // none: the screens show the next level's icon
  Engine::Color color{1, 1, 1, 1};
  std::int32_t priority = 0;             // ascending on screen
  double minProgress = 0;                // lowest value the tracker's bar shows

  void Deserialize(const Engine::AssetReader& fields) override;
};
using SeasonResetTrackerVisualDataDefinitionPtr = std::shared_ptr<SeasonResetTrackerVisualDataDefinition>;

class ISeasonResetTrackerVisualDataDefinitionCollection {
 public:
  virtual ~ISeasonResetTrackerVisualDataDefinitionCollection() = default;
  // The one definition of the objective; none without one; InvalidOperationException for two.
  virtual SeasonResetTrackerVisualDataDefinitionPtr GetByObjective(const std::string& objective) = 0;
};

class SeasonResetTrackerVisualDataCollection
    : public Orvex::Core::CollectionConfigAssetBase<SeasonResetTrackerVisualDataDefinition>,
      public ISeasonResetTrackerVisualDataDefinitionCollection {
 public:
  using Interfaces = Orvex::Core::Deps<ISeasonResetTrackerVisualDataDefinitionCollection>;
  SeasonResetTrackerVisualDataDefinitionPtr GetByObjective(const std::string& objective) override;
};

struct SeasonResetRewardViewModel : Orvex::Presentation::IBindable {
  double progress = 0;  // the tracker's value, unscaled
  float minProgress = 0;
  float maxProgress = 0;
  std::int32_t level = 0;  // 1 for the lowest threshold
  bool isLast = false;
  bool isUnlocked = false;
  bool isNext = false;
  bool isCurrent = false;
  std::shared_ptr<Engine::Sprite> icon;  // tier-point levels only
  std::vector<Orvex::Content::RewardViewModelPtr> rewardViewModels;
};
using SeasonResetRewardViewModelPtr = std::shared_ptr<SeasonResetRewardViewModel>;

struct SeasonResetTrackerViewModel : Orvex::Presentation::IBindable {
  std::string key;
  double progress = 0;
  SeasonResetRewardViewModelPtr currentRewardViewModel;
  SeasonResetRewardViewModelPtr nextRewardViewModel;
  std::int32_t currentRewardIndex = -1;
  std::int32_t totalRewardCount = 0;
  std::vector<SeasonResetRewardViewModelPtr> rewardViewModels;
  SeasonResetTrackerVisualDataDefinitionPtr seasonResetTrackerVisualDataDefinition;
};
using SeasonResetTrackerViewModelPtr = std::shared_ptr<SeasonResetTrackerViewModel>;
using SeasonResetTrackerViewModelList = std::vector<SeasonResetTrackerViewModelPtr>;

// The text of a number for the tracker texts: a value with a fractional part in "N{decimals}", a
// whole one in "N0", under the current culture ("70.4", "74", "12,500").
namespace DoubleExtensions {
std::string FormatWithDecimals(double value, std::int32_t decimals);
}
namespace FloatExtensions {
std::string FormatWithDecimals(float value, std::int32_t decimals);
}

}  // namespace VNT::SeasonReset
