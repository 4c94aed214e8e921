#pragma once
// From the trackers and the catalogue's season-reset rewards to what the screens show.
//
// ISeasonResetTrackerViewModelMapper::MapMany takes every reward tagged "Season:Reset", groups them
// by their "Type" tag in catalogue order, maps each tracker (server order) that has a group, and
// orders the result by the visual definition's priority (stable). A "Season:Reset" reward without
// "Type" fails with KeyNotFoundException; a tracker with rewards but no definition fails with
// InvalidOperationException.
//
// ISeasonResetRewardViewModelMapper::MapMany builds the levels: one per distinct `result`,
// ascending. A level is current when the value lies in [its threshold, the next threshold), the
// last one from its threshold on; unlocked when current or its threshold is below the value; next
// when the level below is current, or the first level when none is. Its range starts at the larger
// of its threshold and the whole part of the definition's minimum and ends at the next threshold
// (the last level's range is empty). "RosterOVR" compares the value times 100 and keeps its range
// in points; "TierPoints" levels carry the tier icon of level count - i (top tier at the top).
#include <cstdint>
#include <memory>
#include <vector>

#include "game/content/presentation/Tiers.h"
#include "game/progression/season-reset/data/SeasonResetTrackerModels.h"
#include "game/progression/season-reset/presentation/SeasonResetTrackerViewModels.h"

namespace VNT::SeasonReset {

using RewardViewModels = std::vector<Orvex::Content::RewardViewModelPtr>;

class ISeasonResetRewardViewModelMapper {
 public:
  virtual ~ISeasonResetRewardViewModelMapper() = default;
  virtual std::vector<SeasonResetRewardViewModelPtr> MapMany(const RewardViewModels& rewardViewModels, double progress,
                                                             double minProgress) = 0;
};

class SeasonResetRewardViewModelMapper final : public ISeasonResetRewardViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Content::ITierCollection>;
  explicit SeasonResetRewardViewModelMapper(std::shared_ptr<Orvex::Content::ITierCollection> tiers) : _tiers(std::move(tiers)) {}

  std::vector<SeasonResetRewardViewModelPtr> MapMany(const RewardViewModels& rewardViewModels, double progress,
                                                     double minProgress) override;

  static SeasonResetRewardViewModelPtr MapSingle(const RewardViewModels& rewards, const Orvex::Content::RewardViewModelPtr& next,
                                                 double progress, double minProgress, std::int32_t level);
  static SeasonResetRewardViewModelPtr MapRosterSingle(const RewardViewModels& rewards, const Orvex::Content::RewardViewModelPtr& next,
                                                       double progress, double minProgress, std::int32_t level);
  SeasonResetRewardViewModelPtr MapTierSingle(const RewardViewModels& rewards, const Orvex::Content::RewardViewModelPtr& next,
                                              double progress, double minProgress, std::int32_t index, std::int32_t count);

 private:
  std::shared_ptr<Orvex::Content::ITierCollection> _tiers;
};

class ISeasonResetTrackerViewModelMapper {
 public:
  virtual ~ISeasonResetTrackerViewModelMapper() = default;
  virtual SeasonResetTrackerViewModelList MapMany(const SeasonResetTrackerList& trackers) = 0;
  virtual SeasonResetTrackerViewModelPtr MapSingle(const SeasonResetTrackerPtr& tracker, const RewardViewModels& rewardViewModels) = 0;
};

class SeasonResetTrackerViewModelMapper final : public ISeasonResetTrackerViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Content::IRewardViewModelCollection, ISeasonResetRewardViewModelMapper,
                                         ISeasonResetTrackerVisualDataDefinitionCollection>;
  SeasonResetTrackerViewModelMapper(std::shared_ptr<Orvex::Content::IRewardViewModelCollection> rewards,
                                    std::shared_ptr<ISeasonResetRewardViewModelMapper> rewardMapper,
                                    std::shared_ptr<ISeasonResetTrackerVisualDataDefinitionCollection> definitions)
      : _rewards(std::move(rewards)), _rewardMapper(std::move(rewardMapper)), _definitions(std::move(definitions)) {}

  SeasonResetTrackerViewModelList MapMany(const SeasonResetTrackerList& trackers) override;
  SeasonResetTrackerViewModelPtr MapSingle(const SeasonResetTrackerPtr& tracker, const RewardViewModels& rewardViewModels) override;

 private:
  std::shared_ptr<Orvex::Content::IRewardViewModelCollection> _rewards;
  std::shared_ptr<ISeasonResetRewardViewModelMapper> _rewardMapper;
  std::shared_ptr<ISeasonResetTrackerVisualDataDefinitionCollection> _definitions;
};

}  // namespace VNT::SeasonReset
