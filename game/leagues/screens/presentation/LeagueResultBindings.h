#pragma once
// The row components of one league result (LeagueResultViewModel): the list's rows and the reward
// claim screen show a result through LeagueResultBindableView and these bindings.
//
// Final rank bands (the play-off field is 14 franchises, 7 per conference):
//   1 world champion · 2 runner-up · 3, 4 and any rank below 1 a lost conference championship ·
//   5 to 8 the divisional week · 9 to 14 the wild-card week · 15 and above the regular season.
//
// The win fraction is wins ÷ (wins + losses + ties) in single precision; a result without games has
// none (not a number): the two percentage texts then show the culture's not-a-number symbol, and the
// stacked bar fills 0 (a bar handed NaN would draw nothing sensible). Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/text/LocalizedString.h"
#include "engine/ui/Sprite.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/binding/wrappers/SpriteBinding.h"
#include "framework/presentation/binding/wrappers/SpriteBindingWrapper.h"
#include "framework/presentation/binding/wrappers/StackedProgressBarBinding.h"
#include "framework/presentation/binding/wrappers/StackedProgressBarWrapper.h"
#include "framework/presentation/binding/wrappers/TextBinding.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"
#include "game/leagues/presentation/LeagueViewModelMappers.h"

namespace VNT::Leagues {

enum class LeagueResultBand { WorldChampion, RunnerUp, Championship, Division, Wildcard, RegularSeason };
LeagueResultBand BandOf(std::int32_t rank);

// wins ÷ games as a float; NaN without games.
float WinFraction(const LeagueResultViewModel& result);

using LeagueResultTextBinding = Orvex::Presentation::TextBinding<LeagueResultViewModel>;

// A text binding that writes a text computed from the model (none: the view is left as it was).
class BaseLeagueResultTextBinding : public LeagueResultTextBinding {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<LeagueResultViewModel> model) override;
  virtual std::optional<std::string> Text(const LeagueResultViewModel& model) const = 0;
};

#define VNT_LEAGUE_RESULT_TEXT(Name)                                                      \
  class Name final : public BaseLeagueResultTextBinding {                                 \
   public:                                                                                \
    std::optional<std::string> Text(const LeagueResultViewModel& model) const override;  \
  };
VNT_LEAGUE_RESULT_TEXT(LeagueResultWinsTextBinding)
VNT_LEAGUE_RESULT_TEXT(LeagueResultLossesTextBinding)
VNT_LEAGUE_RESULT_TEXT(LeagueResultTiesTextBinding)
VNT_LEAGUE_RESULT_TEXT(LeagueResultRankTextBinding)
VNT_LEAGUE_RESULT_TEXT(LeagueResultPointsScoredTextBinding)
VNT_LEAGUE_RESULT_TEXT(LeagueResultPointsAgainstTextBinding)
VNT_LEAGUE_RESULT_TEXT(LeagueResultNetPointsTextBinding)
VNT_LEAGUE_RESULT_TEXT(LeagueResultWinLoseTiesTextBinding)
VNT_LEAGUE_RESULT_TEXT(LeagueResultWinningPercentageTextBinding)
VNT_LEAGUE_RESULT_TEXT(LeagueResultWinPercentageTextBinding)
VNT_LEAGUE_RESULT_TEXT(LeagueResultDateTextBinding)
#undef VNT_LEAGUE_RESULT_TEXT

// The localized text of the rank band, resolved when bound.
class LeagueResultFinishedTextBinding final : public BaseLeagueResultTextBinding {
 public:
  std::optional<std::string> Text(const LeagueResultViewModel& model) const override;
  const Engine::LocalizedString& For(LeagueResultBand band) const;

  Engine::LocalizedString _worldChampionshipLocalizedString;
  Engine::LocalizedString _runnerUpLocalizedString;
  Engine::LocalizedString _championshipFinishedLocalizedString;
  Engine::LocalizedString _divisionFinishedLocalizedString;
  Engine::LocalizedString _wildcardFinishedLocalizedString;
  Engine::LocalizedString _regularSeasonFinishedLocalizedString;
};

class LeagueResultRankSpriteBinding final : public Orvex::Presentation::SpriteBinding<LeagueResultViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> view, std::shared_ptr<LeagueResultViewModel> model) override;
  std::shared_ptr<Engine::Sprite> For(LeagueResultBand band) const;

  std::shared_ptr<Engine::Sprite> _worldChampionshipSprite;
  std::shared_ptr<Engine::Sprite> _runnerUpLocalizedSprite;
  std::shared_ptr<Engine::Sprite> _championshipFinishedSprite;
  std::shared_ptr<Engine::Sprite> _divisionFinishedSprite;
  std::shared_ptr<Engine::Sprite> _wildcardFinishedSprite;
  std::shared_ptr<Engine::Sprite> _regularSeasonFinishedSprite;
};

// Segment 0, opaque green, at the win fraction × 100 (0 for a result without games).
class LeagueResultWinLoseRationStackedProgressBarBinding final
    : public Orvex::Presentation::StackedProgressBarBinding<LeagueResultViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::View::Elements::UIStackedProgressBar> bar,
            std::shared_ptr<LeagueResultViewModel> model) override;
};

class LeagueResultTextBindingWrapper final : public Orvex::Presentation::TextBindingWrapper<LeagueResultViewModel> {};
class LeagueResultSpriteBindingWrapper final : public Orvex::Presentation::SpriteBindingWrapper<LeagueResultViewModel> {};
class LeagueResultStackedProgressBarBindingWrapper final
    : public Orvex::Presentation::StackedProgressBarWrapper<LeagueResultViewModel> {};

class LeagueResultBindableView final : public Orvex::Presentation::BaseBindableView<LeagueResultViewModel> {};

}  // namespace VNT::Leagues
