#pragma once
// The designer's catalogue behind a player's league statistics screen: per position, which lines
// exist, in which section and under which title, and for each line the text binding that writes
// one figure of a PlayerStatisticsViewModel.
//
//   auto sections = collection.GetSections(Player::Position::K);   // none: the position has no entry
//   for (const auto& [type, lines] : *sections)                     // ascending type: screen order
//     title = collection.GetTitle(type);                            // none: no title entry
//
// GetSections takes the first entry of the position (a position listed twice keeps its first) and
// groups its lines by section, each group in list order; sections without a line get no key.
// The bindings write integers as they are and the averages and percentages with the current
// culture's group separator and one decimal ("{0:N1}", "{0:N1}%": the value is already a
// percentage). `fieldGoalYards` has no line. Main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/text/LocalizedString.h"
#include "framework/presentation/binding/wrappers/TextBinding.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"
#include "game/players/data/Player.h"
#include "game/players/presentation/PlayerStatisticsViewModel.h"

namespace VNT::Leagues {

using Players::PlayerStatisticsViewModel;

enum class PlayerStatisticsType : std::int32_t {
  Matches = 0, Passing = 1, Rushing = 2, Receiving = 3, Defense = 4, Kicking = 5, Punting = 6, Other = 7,
};

// The binding asset of one statistic line.
class BasePlayerStatisticsTextBinding : public Orvex::Presentation::TextBinding<PlayerStatisticsViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<PlayerStatisticsViewModel> model) override;
  // The line's text for `model` (none for no model).
  virtual std::optional<std::string> Text(const PlayerStatisticsViewModel& model) const = 0;
};

// The binding component pairing a text view with such a binding.
class PlayerStatisticsTextBindingWrapper final : public Orvex::Presentation::TextBindingWrapper<PlayerStatisticsViewModel> {};

// One statistic line (a configuration asset).
struct PlayerStatisticsDefinition : Engine::Object {
  PlayerStatisticsType type = PlayerStatisticsType::Matches;
  Engine::LocalizedString titleLocalization;
  std::shared_ptr<BasePlayerStatisticsTextBinding> binding;
};
using PlayerStatisticsDefinitionPtr = std::shared_ptr<PlayerStatisticsDefinition>;

struct PlayerStatisticsLocalizedTitle {
  std::string name;  // editor label only
  PlayerStatisticsType type = PlayerStatisticsType::Matches;
  Engine::LocalizedString localizedString;
};

struct PlayerStatisticsPosition {
  std::string name;  // editor label only
  Players::Player::Position position = Players::Player::Position::Unknown;
  std::vector<PlayerStatisticsDefinitionPtr> definitions;
};

using PlayerStatisticsSections = std::map<PlayerStatisticsType, std::vector<PlayerStatisticsDefinitionPtr>>;

// The catalogue (a configuration asset).
class PlayerStatisticsCollection : public Engine::Object {
 public:
  std::optional<PlayerStatisticsSections> GetSections(Players::Player::Position position) const;
  std::optional<Engine::LocalizedString> GetTitle(PlayerStatisticsType type) const;

  std::vector<PlayerStatisticsLocalizedTitle> _localizedTitles;
  std::vector<PlayerStatisticsPosition> _definitions;
};

namespace internal {
template <auto Field>
class IntegerLine : public BasePlayerStatisticsTextBinding {
 public:
  std::optional<std::string> Text(const PlayerStatisticsViewModel& model) const override {
    return std::to_string(model.*Field);
  }
};
// "{0:N1}" of the field, with a percent sign after it when `Percent`.
std::string OneDecimal(float value, bool percent);
template <auto Field, bool Percent>
class DecimalLine : public BasePlayerStatisticsTextBinding {
 public:
  std::optional<std::string> Text(const PlayerStatisticsViewModel& model) const override {
    return OneDecimal(model.*Field, Percent);
  }
};
template <auto Field>
using AverageLine = DecimalLine<Field, false>;
template <auto Field>
using PercentageLine = DecimalLine<Field, true>;
}  // namespace internal

#define VNT_STATISTICS_LINE(Name, Kind, Field) \
  class Name final : public internal::Kind<&PlayerStatisticsViewModel::Field> {};
VNT_STATISTICS_LINE(PlayerStatisticsMatchesPlayedValueTextBinding, IntegerLine, matchesPlayed)
VNT_STATISTICS_LINE(PlayerStatisticsPassesValueTextBinding, IntegerLine, passes)
VNT_STATISTICS_LINE(PlayerStatisticsCompletePassesValueTextBinding, IntegerLine, completePasses)
VNT_STATISTICS_LINE(PlayerStatisticsCompletePassesPercentageValueTextBinding, PercentageLine, completePassesPercentage)
VNT_STATISTICS_LINE(PlayerStatisticsPassingYardsValueTextBinding, IntegerLine, passingYards)
VNT_STATISTICS_LINE(PlayerStatisticsPassingYardsAverageValueTextBinding, AverageLine, passingYardsAverage)
VNT_STATISTICS_LINE(PlayerStatisticsPassingSacksValueTextBinding, IntegerLine, passingSacks)
VNT_STATISTICS_LINE(PlayerStatisticsPassingInterceptionsValueTextBinding, IntegerLine, passingInterceptions)
VNT_STATISTICS_LINE(PlayerStatisticsRunsValueTextBinding, IntegerLine, runs)
VNT_STATISTICS_LINE(PlayerStatisticsRunningYardsValueTextBinding, IntegerLine, runningYards)
VNT_STATISTICS_LINE(PlayerStatisticsRunningYardsAverageValueTextBinding, AverageLine, runningYardsAverage)
VNT_STATISTICS_LINE(PlayerStatisticsYardsReceivedValueTextBinding, IntegerLine, yardsReceived)
VNT_STATISTICS_LINE(PlayerStatisticsYardsReceivedAverageValueTextBinding, AverageLine, yardsReceivedAverage)
VNT_STATISTICS_LINE(PlayerStatisticsYardsAfterCatchValueTextBinding, IntegerLine, yardsAfterCatch)
VNT_STATISTICS_LINE(PlayerStatisticsYardsAfterCatchAverageValueTextBinding, AverageLine, yardsAfterCatchAverage)
VNT_STATISTICS_LINE(PlayerStatisticsFumblesValueTextBinding, IntegerLine, fumbles)
VNT_STATISTICS_LINE(PlayerStatisticsTouchDownsValueTextBinding, IntegerLine, touchDowns)
VNT_STATISTICS_LINE(PlayerStatisticsTacklesValueTextBinding, IntegerLine, tackles)
VNT_STATISTICS_LINE(PlayerStatisticsInterceptionsValueTextBinding, IntegerLine, interceptions)
VNT_STATISTICS_LINE(PlayerStatisticsSacksValueTextBinding, IntegerLine, sacks)
VNT_STATISTICS_LINE(PlayerStatisticsSacksAllowedValueTextBinding, IntegerLine, sacksAllowed)
VNT_STATISTICS_LINE(PlayerStatisticsBlocksValueTextBinding, IntegerLine, blocks)
VNT_STATISTICS_LINE(PlayerStatisticsFieldGoalsValueTextBinding, IntegerLine, fieldGoals)
VNT_STATISTICS_LINE(PlayerStatisticsFieldGoalScoredValueTextBinding, IntegerLine, fieldGoalScored)
VNT_STATISTICS_LINE(PlayerStatisticsFieldGoalsScoredPercentageValueTextBinding, PercentageLine, fieldGoalScoredPercentage)
VNT_STATISTICS_LINE(PlayerStatisticsFieldGoalYardAverageValueTextBinding, AverageLine, fieldGoalYardAverage)
VNT_STATISTICS_LINE(PlayerStatisticsPuntsValueTextBinding, IntegerLine, punts)
VNT_STATISTICS_LINE(PlayerStatisticsPuntingYardsValueTextBinding, IntegerLine, puntingYards)
VNT_STATISTICS_LINE(PlayerStatisticsPuntingYardsAverageValueTextBinding, AverageLine, puntingYardsAverage)
VNT_STATISTICS_LINE(PlayerStatisticsTwentyYardsZonePuntsValueTextBinding, IntegerLine, twentyYardsZonePunts)
#undef VNT_STATISTICS_LINE

}  // namespace VNT::Leagues
