/*
 * Carries a side's match figures from a record to text and to a coloured graphic. The mapper makes
 * one view model per record; the bindings then read a single figure of it through a pointer to
 * member given as a template argument, so two templates hold the logic and the small final classes
 * only pick the figure. The compare path splits in two: the base class does the null checks and
 * the styling, and the template below it answers which side is better.
 */
#pragma once
// The eight averaged match figures of the head-to-head comparison, as one view model per side.
//
//   ILeagueMatchStaticsViewModelMapper   MatchStatistics -> LeagueMatchStatisticsViewModel, field by
//                                        field; MapMany keeps the order. None maps to none.
//   LeagueMatchStatistics...TextBinding  the figure as a plain decimal integer ("-3", "0", "1250").
//   LeagueMatchStatistics...CompareGraphicBinding
//                                        the pair bind (this side, the other side) colours the graphic
//                                        with the active style when this side's figure is strictly
//                                        better (scored: higher, conceded: lower), else the inactive
//                                        style; the one-model bind leaves the graphic alone.
// Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/binding/wrappers/GraphicBinding.h"
#include "framework/presentation/binding/wrappers/GraphicBindingWrapper.h"
#include "framework/presentation/binding/wrappers/TextBinding.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"
#include "framework/ui/styling/ColorStyleDefinition.h"
#include "game/leagues/presentation/LeagueViewModelMappers.h"
#include "game/modes/data/MatchStatistics.h"

namespace VNT::Leagues {

using LeagueMatchStatisticsViewModelPtr = std::shared_ptr<LeagueMatchStatisticsViewModel>;

class ILeagueMatchStaticsViewModelMapper {
 public:
  virtual ~ILeagueMatchStaticsViewModelMapper() = default;
  virtual LeagueMatchStatisticsViewModelPtr MapSingle(const Modes::MatchStatisticsPtr& statistics) = 0;
  virtual std::vector<LeagueMatchStatisticsViewModelPtr> MapMany(const std::vector<Modes::MatchStatisticsPtr>& statistics) = 0;
};
// Keeps no state: each call builds fresh view models, so mapping the same record twice gives two
// independent objects.
class LeagueMatchStaticsViewModelMapper final : public ILeagueMatchStaticsViewModelMapper {
 public:
  LeagueMatchStatisticsViewModelPtr MapSingle(const Modes::MatchStatisticsPtr& statistics) override;
  std::vector<LeagueMatchStatisticsViewModelPtr> MapMany(const std::vector<Modes::MatchStatisticsPtr>& statistics) override;
};

class LeagueMatchStatisticsBindableView : public Orvex::Presentation::BaseBindableView<LeagueMatchStatisticsViewModel> {};

// Chooses between two styles by the answer of `Compare`, asked only when the graphic and both
// models are present; a subclass therefore needs no null handling.
class BaseFranchiseCompareStatisticsGraphicBinding : public Orvex::Presentation::GraphicBinding<LeagueMatchStatisticsViewModel> {
 public:
  // Used when `Compare` answers true; it may be unset, as may the inactive one, which is used for
  // false and so also for equal figures.
  std::shared_ptr<Orvex::UI::ColorStyleDefinition> _activeColorStyleDefinition;
  std::shared_ptr<Orvex::UI::ColorStyleDefinition> _inactiveColorStyleDefinition;

  using Orvex::Presentation::GraphicBinding<LeagueMatchStatisticsViewModel>::Bind;
  // The order of the models matters: the first is the side being coloured, the other only its
  // yardstick. The using-declaration above keeps the inherited one-model overload visible, which
  // this declaration would otherwise hide.
  void Bind(std::shared_ptr<Engine::Graphic> graphic, std::shared_ptr<LeagueMatchStatisticsViewModel> firstModel,
            std::shared_ptr<LeagueMatchStatisticsViewModel> otherModel) override;

 protected:
  // Must be strict, false for equal figures, to keep ties inactive on both sides.
  virtual bool Compare(const LeagueMatchStatisticsViewModel& firstModel, const LeagueMatchStatisticsViewModel& otherModel) const = 0;
};

// One compare binding per figure; `Better` is "higher wins" for scored and "lower wins" for conceded.
template <std::int32_t LeagueMatchStatisticsViewModel::*Field, bool HigherIsBetter>
class LeagueMatchStatisticsFigureCompareGraphicBinding : public BaseFranchiseCompareStatisticsGraphicBinding {
 protected:
  bool Compare(const LeagueMatchStatisticsViewModel& first, const LeagueMatchStatisticsViewModel& other) const override {
    // With `HigherIsBetter` true, 310 against 280 yards answers true; with false the same pair
    // answers false, as conceding 310 is worse. Equal figures answer false either way.
    return HigherIsBetter ? first.*Field > other.*Field : first.*Field < other.*Field;
  }
};

// Each figure gets a type of its own from the two arguments; a new figure needs both its member
// and its direction stated.
class LeagueMatchStatisticsPointsCompareGraphicBinding final
    : public LeagueMatchStatisticsFigureCompareGraphicBinding<&LeagueMatchStatisticsViewModel::points, true> {};
class LeagueMatchStatisticsYardsCompareGraphicBinding final
    : public LeagueMatchStatisticsFigureCompareGraphicBinding<&LeagueMatchStatisticsViewModel::yards, true> {};
class LeagueMatchStatisticsPassingYardsCompareGraphicBinding final
    : public LeagueMatchStatisticsFigureCompareGraphicBinding<&LeagueMatchStatisticsViewModel::passingYards, true> {};
class LeagueMatchStatisticsRunningYardsCompareGraphicBinding final
    : public LeagueMatchStatisticsFigureCompareGraphicBinding<&LeagueMatchStatisticsViewModel::runningYards, true> {};
// From here on the figures are conceded ones, so the flag turns to false: 14 points against beats
// 20.
class LeagueMatchStatisticsPointsAgainstCompareGraphicBinding final
    : public LeagueMatchStatisticsFigureCompareGraphicBinding<&LeagueMatchStatisticsViewModel::pointsAgainst, false> {};
class LeagueMatchStatisticsYardsAgainstCompareGraphicBinding final
    : public LeagueMatchStatisticsFigureCompareGraphicBinding<&LeagueMatchStatisticsViewModel::yardsAgainst, false> {};
class LeagueMatchStatisticsPassingYardsAgainstCompareGraphicBinding final
    : public LeagueMatchStatisticsFigureCompareGraphicBinding<&LeagueMatchStatisticsViewModel::passingYardsAgainst, false> {};
class LeagueMatchStatisticsRunningYardsAgainstCompareGraphicBinding final
    : public LeagueMatchStatisticsFigureCompareGraphicBinding<&LeagueMatchStatisticsViewModel::runningYardsAgainst, false> {};

// Text counterpart of the compare template; it takes no direction, as a single model is shown.
template <std::int32_t LeagueMatchStatisticsViewModel::*Field>
class LeagueMatchStatisticsFigureTextBinding : public Orvex::Presentation::TextBinding<LeagueMatchStatisticsViewModel> {
 public:
  using Orvex::Presentation::TextBinding<LeagueMatchStatisticsViewModel>::Bind;
  // Replaces the base's bind without calling it, so the text is written here alone.
  void Bind(std::shared_ptr<Orvex::UI::UITextView> textView, std::shared_ptr<LeagueMatchStatisticsViewModel> model) override {
    // A missing view or model leaves the old text standing; std::to_string adds no digit grouping,
    // whatever the language.
    if (textView && model) textView->SetText(std::to_string((*model).*Field));
  }
};

// Scored and conceded figures are written alike; the choice of member is the only difference
// between these eight.
class LeagueMatchStatisticsPointsTextBinding final : public LeagueMatchStatisticsFigureTextBinding<&LeagueMatchStatisticsViewModel::points> {};
class LeagueMatchStatisticsYardsTextBinding final : public LeagueMatchStatisticsFigureTextBinding<&LeagueMatchStatisticsViewModel::yards> {};
class LeagueMatchStatisticsPassingYardsTextBinding final
    : public LeagueMatchStatisticsFigureTextBinding<&LeagueMatchStatisticsViewModel::passingYards> {};
class LeagueMatchStatisticsRunningYardsTextBinding final
    : public LeagueMatchStatisticsFigureTextBinding<&LeagueMatchStatisticsViewModel::runningYards> {};
class LeagueMatchStatisticsPointsAgainstTextBinding final
    : public LeagueMatchStatisticsFigureTextBinding<&LeagueMatchStatisticsViewModel::pointsAgainst> {};
class LeagueMatchStatisticsYardsAgainstTextBinding final
    : public LeagueMatchStatisticsFigureTextBinding<&LeagueMatchStatisticsViewModel::yardsAgainst> {};
class LeagueMatchStatisticsPassingYardsAgainstTextBinding final
    : public LeagueMatchStatisticsFigureTextBinding<&LeagueMatchStatisticsViewModel::passingYardsAgainst> {};
class LeagueMatchStatisticsRunningYardsAgainstTextBinding final
    : public LeagueMatchStatisticsFigureTextBinding<&LeagueMatchStatisticsViewModel::runningYardsAgainst> {};

// The wrappers are typed by the view model, not by the figure, so one wrapper class can hold the
// binding of whichever figure is wanted.
class LeagueMatchStatisticsGraphicBindingWrapper final : public Orvex::Presentation::GraphicBindingWrapper<LeagueMatchStatisticsViewModel> {};
class LeagueMatchStatisticsTextBindingWrapper final : public Orvex::Presentation::TextBindingWrapper<LeagueMatchStatisticsViewModel> {};

}  // namespace VNT::Leagues
