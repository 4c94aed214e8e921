#pragma once
// What any mode screen or tile shows of a SeasonViewModel, and the cells of the match calendars.
//
// Season bindings (now = the server clock's process instance):
//   SeasonIsRegisteredCanvasGroupBinding       alpha 1 when (id > 0) equals `_shouldBeRegistered`
//   SeasonOpponentAvailableCanvasGroupBinding  alpha 1 when CanPlayMatches() equals `showOnCanPlayMatches`
//   wins / losses / ties / points texts        "{0}" of the count
//   SeasonMatchesRemainingTextBinding          limit − wins − losses − draws (negative without a limit)
//   SeasonWinLossesTextBinding                 `_seasonWinLossFormat` with (wins, losses)
//   SeasonWinsAndMaxWinsTextBinding            "<size=+50>{wins}</size>/NULL"
//   SeasonTimeLeftStackedProgressBarBinding    range the season's length, segment 0 the time elapsed
//   SeasonTimeLeftOffSeasonStackedProgressBarBinding
//                                              range the off-season's length, segment 0 its time left
//   SeasonTimeLeftTimerTextBinding             the countdown: unregistered, the end of an active
//                                              window or else the next start; registered, the
//                                              season's start, then its end, then the ended text
// The bars read the season's settings and leave the bar as it is without them; the countdown's
// seconds are narrowed to 32 bits for the timer format. Main thread.
#include <cstdint>
#include <memory>

#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBinding.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBindingWrapper.h"
#include "framework/presentation/binding/wrappers/StackedProgressBarBinding.h"
#include "framework/presentation/binding/wrappers/StackedProgressBarWrapper.h"
#include "framework/presentation/binding/wrappers/TextBinding.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"
#include "game/match/presentation/MatchBindings.h"
#include "game/match/presentation/MatchViewModels.h"
#include "game/modes/presentation/SeasonViewModels.h"
#include "game/ui/timer/VNTTimerTextBinding.h"
#include "game/ui/timer/VNTTimerTextBindingWrapper.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/UserBindableView.h"

namespace VNT::Modes {

class SeasonIsRegisteredCanvasGroupBinding final : public Orvex::Presentation::CanvasGroupBinding<SeasonViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<SeasonViewModel> model) override;
  bool _shouldBeRegistered = true;
};

class SeasonOpponentAvailableCanvasGroupBinding final : public Orvex::Presentation::CanvasGroupBinding<SeasonViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<SeasonViewModel> model) override;
  bool showOnCanPlayMatches = false;
};

#define VNT_SEASON_TEXT(Name)                                                                             \
  class Name final : public Orvex::Presentation::TextBinding<SeasonViewModel> {                            \
   public:                                                                                                \
    void Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<SeasonViewModel> model) override; \
  };
VNT_SEASON_TEXT(SeasonWinsTextBinding)
VNT_SEASON_TEXT(SeasonLossesTextBinding)
VNT_SEASON_TEXT(SeasonTiesTextBinding)
VNT_SEASON_TEXT(SeasonPointsTextBinding)
VNT_SEASON_TEXT(SeasonMatchesRemainingTextBinding)
VNT_SEASON_TEXT(SeasonWinsAndMaxWinsTextBinding)
#undef VNT_SEASON_TEXT

class SeasonWinLossesTextBinding final : public Orvex::Presentation::TextBinding<SeasonViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<SeasonViewModel> model) override;
  Engine::LocalizedString _seasonWinLossFormat;
};

class SeasonTimeLeftStackedProgressBarBinding final : public Orvex::Presentation::StackedProgressBarBinding<SeasonViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::View::Elements::UIStackedProgressBar> bar, std::shared_ptr<SeasonViewModel> model) override;
};

class SeasonTimeLeftOffSeasonStackedProgressBarBinding final : public Orvex::Presentation::StackedProgressBarBinding<SeasonViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::View::Elements::UIStackedProgressBar> bar, std::shared_ptr<SeasonViewModel> model) override;
};

class SeasonTimeLeftTimerTextBinding final : public UI::VNTTimerTextBinding<SeasonViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<SeasonViewModel> model) override;

  Engine::LocalizedString _seasonNotRegisteredSeasonActiveTimeRemainingLocalizedString;
  Engine::LocalizedString _seasonNotRegisteredTimeUntilStartLocalizedString;
  Engine::LocalizedString _seasonRegisteredTimeUntilStartLocalizedString;
  Engine::LocalizedString _seasonActiveTimeRemainingLocalizedString;
  Engine::LocalizedString _seasonEndedLocalizedString;
};

class SeasonBindableView : public Orvex::Presentation::BaseBindableView<SeasonViewModel> {};
class SeasonCanvasGroupBindingWrapper final : public Orvex::Presentation::CanvasGroupBindingWrapper<SeasonViewModel> {};
class SeasonStackedProgressBarWrapper final : public Orvex::Presentation::StackedProgressBarWrapper<SeasonViewModel> {};
class SeasonTextBindingWrapper final : public Orvex::Presentation::TextBindingWrapper<SeasonViewModel> {};
class SeasonTimerTextBindingWrapper final : public UI::VNTTimerTextBindingWrapper<SeasonViewModel> {};

// ---- Calendar cells ---------------------------------------------------------------------------------
// The first form binds the match; the second, seen from a franchise, also binds the opponent (the
// away side when the franchise plays at home, else the home side) and its owner (the home user when
// its id is the opponent's user id, else the away user). Without an opponent only the match is bound.

class BaseMatchCalendarCell : public Orvex::CollectionView::BaseCollectionViewCell<VNT::Match::MatchViewModelPtr> {
 public:
  using Base = Orvex::CollectionView::BaseCollectionViewCell<VNT::Match::MatchViewModelPtr>;
  void Configure(VNT::Match::MatchViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;
  void Configure(std::int64_t franchiseId, VNT::Match::MatchViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear);

  Engine::ComponentRef<VNT::Match::MatchBindableView> _matchBindableView;
  Engine::ComponentRef<Account::UserBindableView> _userBindableView;
  Engine::ComponentRef<Account::FranchiseBindableView> _franchiseBindableView;
};

class MatchCalendarByeWeekCell final : public BaseMatchCalendarCell {
 public:
  using BaseMatchCalendarCell::Configure;
  void Configure(VNT::Match::MatchViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear, bool isCurrent);

  Engine::ComponentRef<Engine::CanvasGroup> _currentBorderCanvasGroup;
};

class MatchCalendarCurrentCell final : public BaseMatchCalendarCell {};
class MatchCalendarFutureCell final : public BaseMatchCalendarCell {};
class MatchCalendarPastCell final : public BaseMatchCalendarCell {};
class MatchCalendarPlayOffCell final : public BaseMatchCalendarCell {};

}  // namespace VNT::Modes
