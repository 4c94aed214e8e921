#pragma once
// The tip groups of the post-match feedback. Each judges one thing of the finished match and
// answers on top (positive) and below (negative) with GetTopLocalization / GetTipLocalization, the
// seed being the league match's `id` (the screens group: the played match's `matchId`).
//
// Terms: band = focus / 20 clamped 0..4; matching lean = 0 for bands 0 and 1, 1 for 2, 2 for 3 and
// 4; lean(formations) = GetBoundaries' lean; pass bands {3, 4}, rush bands {0, 1}; conservative
// {Conservative, VeryConservative}, aggressive {Aggressive, VeryAggressive}; averages over a side's
// players in double precision.
//
// A group that cannot judge gives no answer for the side it is asked about: a tactic it reads is
// empty, a players list it averages or takes the highest of is empty, a setting it compares with is
// not resolved, the own offence has no quarterback at depth index 1 (the second of the chart) or
// his card has fewer than four ratings.
// Designer data (texts, priorities, settings); main thread.
#include <cstdint>
#include <memory>
#include <optional>

#include "framework/content/settings/SettingIdentifier.h"
#include "game/match/presentation/MatchFeedback.h"
#include "game/training/logic/PlayerFitnessCalculator.h"

namespace VNT::Match {

// A group whose two answers are conditions on the model; none when IsValid fails or a condition
// cannot be judged (nullopt).
class MatchFeedbackConditionGroupBase : public MatchFeedbackGroupDefinitionBase {
 public:
  MatchFeedbackAnswer GetLocalizedDataForTop(const MatchFeedbackViewModel& model) const final;
  MatchFeedbackAnswer GetLocalizedDataForTip(const MatchFeedbackViewModel& model) const final;

 protected:
  virtual bool IsValid(const MatchFeedbackViewModel&) const { return true; }
  virtual std::optional<bool> Top(const MatchFeedbackViewModel& model) const = 0;
  virtual std::optional<bool> Tip(const MatchFeedbackViewModel& model) const = 0;
  virtual std::int64_t Seed(const MatchFeedbackViewModel& model) const;
};

#define VNT_MATCH_FEEDBACK_GROUP(Name, ...)                                        \
  class Name final : public MatchFeedbackConditionGroupBase {                      \
   public:                                                                         \
    __VA_ARGS__                                                                    \
   protected:                                                                      \
    bool IsValid(const MatchFeedbackViewModel& model) const override;              \
    std::optional<bool> Top(const MatchFeedbackViewModel& model) const override;   \
    std::optional<bool> Tip(const MatchFeedbackViewModel& model) const override;   \
  };

VNT_MATCH_FEEDBACK_GROUP(MatchFeedbackOffensiveAttitudeGroupDefinition)
VNT_MATCH_FEEDBACK_GROUP(MatchFeedbackDefensiveAttitudeGroupDefinition)
VNT_MATCH_FEEDBACK_GROUP(MatchFeedbackOffensiveFormationsSelectedGroupDefinition)
VNT_MATCH_FEEDBACK_GROUP(MatchFeedbackDefensiveFormationsSelectedGroupDefinition)
VNT_MATCH_FEEDBACK_GROUP(MatchFeedbackOffensiveFormationsMatchTacticsGroupDefinition)
VNT_MATCH_FEEDBACK_GROUP(MatchFeedbackDefensiveFormationsMatchTacticsGroupDefinition)
VNT_MATCH_FEEDBACK_GROUP(MatchFeedbackOffensiveFormationsMatchRosterGroupDefinition)
VNT_MATCH_FEEDBACK_GROUP(MatchFeedbackDefensiveFormationsMatchRosterGroupDefinition)
VNT_MATCH_FEEDBACK_GROUP(MatchFeedbackOffensiveFormationsUnbalancedGroupDefinition)
VNT_MATCH_FEEDBACK_GROUP(MatchFeedbackDefensiveFormationsUnbalancedGroupDefinition)
VNT_MATCH_FEEDBACK_GROUP(MatchFeedbackOffensiveTacticsCounteredOpponentGroupDefinition)
VNT_MATCH_FEEDBACK_GROUP(MatchFeedbackDefensiveTacticsCounteredOpponentGroupDefinition)
VNT_MATCH_FEEDBACK_GROUP(MatchFeedbackMistifyOffensiveRolesGroupDefinition)
VNT_MATCH_FEEDBACK_GROUP(MatchFeedbackMistifyDefensiveRolesGroupDefinition)
VNT_MATCH_FEEDBACK_GROUP(MatchFeedbackMystifyBlitzingGroupDefinition)
VNT_MATCH_FEEDBACK_GROUP(MatchFeedbackOverallRatingGroupDefinition)
VNT_MATCH_FEEDBACK_GROUP(MatchFeedbackUnluckyGroupDefinition)

class MatchFeedbackMystifyScreensGroupDefinition final : public MatchFeedbackConditionGroupBase {
 protected:
  std::optional<bool> Top(const MatchFeedbackViewModel& model) const override;
  std::optional<bool> Tip(const MatchFeedbackViewModel& model) const override;
  std::int64_t Seed(const MatchFeedbackViewModel& model) const override;
};

VNT_MATCH_FEEDBACK_GROUP(MatchFeedbackFocusCompareOpponentGroupDefinition,
                         Orvex::Content::SettingIdentifier _focusThreshold;
                         void Deserialize(const Engine::AssetReader& fields) override;)
VNT_MATCH_FEEDBACK_GROUP(MatchFeedbackOverallUnEvenlyMatchedGroupDefinition,
                         std::int32_t _overallDifference = 3;
                         void Deserialize(const Engine::AssetReader& fields) override;)
VNT_MATCH_FEEDBACK_GROUP(MatchFeedbackRosterFitnessGroupDefinition,
                         // None: the container's calculator at the moment of the choice.
                         std::shared_ptr<Training::IPlayerFitnessCalculator> _calculator;
                         Orvex::Content::SettingIdentifier _fitnessThreshold;
                         void Deserialize(const Engine::AssetReader& fields) override;)
VNT_MATCH_FEEDBACK_GROUP(MatchFeedbackRosterFocusGroupDefinition,
                         Orvex::Content::SettingIdentifier _topFocusThreshold;
                         Orvex::Content::SettingIdentifier _tipFocusThreshold;
                         void Deserialize(const Engine::AssetReader& fields) override;)
VNT_MATCH_FEEDBACK_GROUP(MatchFeedbackUnbalancedRosterGroupDefinition,
                         std::int32_t _maxRatingDiff = 5;
                         void Deserialize(const Engine::AssetReader& fields) override;)

#undef VNT_MATCH_FEEDBACK_GROUP

// Makes the groups and the collection readable from data files.
void RegisterMatchFeedbackAssetTypes();

}  // namespace VNT::Match
