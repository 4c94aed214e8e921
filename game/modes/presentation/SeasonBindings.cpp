/*
 * Writes the state of a season into text, progress bars and canvas groups, and fills the cells of
 * the match calendars. Each season binding is handed its target and a SeasonViewModel, and does
 * nothing when either is null, so the target keeps what it showed before. Time-based bindings
 * compare the model's timestamps with the server clock at the moment of binding; they do not tick
 * by themselves, so a later value needs another Bind. The calendar cells pass their match on to
 * child views, which are optional.
 */
#include "game/modes/presentation/SeasonBindings.h"

#include <string>

#include "engine/core/Runtime.h"
#include "framework/core/time/ServerDateTime.h"

namespace VNT::Modes {

namespace {
std::int64_t Now() { return Orvex::Core::ServerDateTime::Instance()->GetCurrentTimestamp(); }
}  // namespace

void SeasonIsRegisteredCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<SeasonViewModel> model) {
  if (!group || !model) return;
  // Compares two flags, so one class serves both cases: with id 0, a group set to
  // _shouldBeRegistered false is shown and one set to true is hidden.
  SetAlpha(*group, (model->id > 0) == _shouldBeRegistered);
}

void SeasonOpponentAvailableCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<SeasonViewModel> model) {
  if (!group || !model) return;
  // With the flag at its default of false, the group shows while no match can be played.
  SetAlpha(*group, model->CanPlayMatches() == showOnCanPlayMatches);
}

void SeasonWinsTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<SeasonViewModel> model) {
  if (view && model) view->SetText(std::to_string(model->wins));
}
void SeasonLossesTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<SeasonViewModel> model) {
  if (view && model) view->SetText(std::to_string(model->losses));
}
void SeasonTiesTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<SeasonViewModel> model) {
  if (view && model) view->SetText(std::to_string(model->draws));
}
void SeasonPointsTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<SeasonViewModel> model) {
  if (view && model) view->SetText(std::to_string(model->points));
}
void SeasonMatchesRemainingTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<SeasonViewModel> model) {
  if (!view || !model) return;
  // With maxFixtures 10 and 6 matches played the text is 4. Missing settings count as a limit of
  // 0.
  const std::int64_t limit = model->settingViewModel ? model->settingViewModel->maxFixtures : 0;
  view->SetText(std::to_string(limit - model->GetTotalMatchesPlayed()));
}
void SeasonWinsAndMaxWinsTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<SeasonViewModel> model) {
  if (view && model) view->SetText("<size=+50>" + std::to_string(model->wins) + "</size>/NULL");
}

void SeasonWinLossesTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<SeasonViewModel> model) {
  if (!view || !model) return;
  // The order matters: the format's first argument is the wins, its second the losses.
  const Engine::FormatArg arguments[] = {model->wins, model->losses};
  FormatString(*view, _seasonWinLossFormat, arguments);
}

void SeasonTimeLeftStackedProgressBarBinding::Bind(std::shared_ptr<Orvex::View::Elements::UIStackedProgressBar> bar,
                                                   std::shared_ptr<SeasonViewModel> model) {
  if (!bar || !model || !model->settingViewModel) return;
  const auto& settings = *model->settingViewModel;
  // The subtraction comes before the cast, because a float holds whole numbers exactly only up to
  // 16,777,216 and large timestamps would lose seconds. With start 1000, end 5000 and now 2000,
  // the range is 4000 and the value 1000.
  bar->SetRange(0, static_cast<float>(settings.endTimestamp - settings.startTimestamp));
  bar->SetValue(0, static_cast<float>(Now() - settings.startTimestamp));
}

void SeasonTimeLeftOffSeasonStackedProgressBarBinding::Bind(std::shared_ptr<Orvex::View::Elements::UIStackedProgressBar> bar,
                                                            std::shared_ptr<SeasonViewModel> model) {
  if (!bar || !model || !model->settingViewModel) return;
  const auto& settings = *model->settingViewModel;
  // Runs the other way from the season bar: the value falls to 0 as the next start nears. With end
  // 5000, next start 6000 and now 5250, the range is 1000 and the value 750.
  bar->SetRange(0, static_cast<float>(settings.nextStartTimestamp - settings.endTimestamp));
  bar->SetValue(0, static_cast<float>(settings.nextStartTimestamp - Now()));
}

void SeasonTimeLeftTimerTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<SeasonViewModel> model) {
  if (!view || !model) return;
  // Read once, so the branch chosen and the seconds shown come from the same instant.
  const std::int64_t now = Now();
  const Engine::LocalizedString* text = nullptr;
  std::int64_t seconds = 0;
  // Without a registration the times come from the settings; with one, from the season model
  // itself.
  if (model->id < 1) {
    const auto& settings = model->settingViewModel;
    if (settings && settings->IsSeasonActive()) {
      text = &_seasonNotRegisteredSeasonActiveTimeRemainingLocalizedString;
      seconds = settings->endTimestamp - now;
    } else {
      text = &_seasonNotRegisteredTimeUntilStartLocalizedString;
      seconds = settings ? settings->nextStartTimestamp - now : 0;
    }
  } else if (model->startTimestamp - now >= 1) {
    // At least one whole second must remain, so a countdown never shows 0 here: with start 1000
    // and now 1000, the end of the season is counted instead.
    text = &_seasonRegisteredTimeUntilStartLocalizedString;
    seconds = model->startTimestamp - now;
  } else if (model->endTimestamp - now >= 1) {
    text = &_seasonActiveTimeRemainingLocalizedString;
    seconds = model->endTimestamp - now;
  } else {
    // The ended text takes no timer, so this branch returns before the formatting below.
    if (Engine::Application::isPlaying()) view->SetText(_seasonEndedLocalizedString.GetLocalizedString());
    return;
  }
  if (!Engine::Application::isPlaying()) return;
  // Kept in a named local because the span on the next line only points at it.
  const Engine::FormatArg timer = GetFormatTimer(static_cast<std::int32_t>(seconds));
  view->SetText(text->GetLocalizedString(std::span(&timer, 1)));
}

// ---- Calendar cells ---------------------------------------------------------------------------------

void BaseMatchCalendarCell::Configure(VNT::Match::MatchViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) {
  Base::Configure(model, indexPath, shouldAnimateAppear);
  if (auto* match = _matchBindableView.get()) match->Bind(model);
}

void BaseMatchCalendarCell::Configure(std::int64_t franchiseId, VNT::Match::MatchViewModelPtr model, Orvex::CollectionView::IndexPath indexPath,
                                      bool shouldAnimateAppear) {
  // Calls the base class rather than the overload above, which would bind the match view a second
  // time.
  Base::Configure(model, indexPath, shouldAnimateAppear);
  if (!model) return;
  // An id that matches neither side also yields the home franchise, as only the home id is
  // compared.
  const auto& opponent = franchiseId == model->homeFranchiseId ? model->awayFranchise : model->homeFranchise;
  if (!opponent) return;
  // The owner is matched by user id, not by side; a missing home user leads to the away user.
  const auto& user = model->homeUser && model->homeUser->id == opponent->userId ? model->homeUser : model->awayUser;
  if (auto* match = _matchBindableView.get()) match->Bind(model);
  if (auto* owner = _userBindableView.get()) owner->Bind(user);
  if (auto* franchise = _franchiseBindableView.get()) franchise->Bind(opponent);
}

void MatchCalendarByeWeekCell::Configure(VNT::Match::MatchViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear,
                                         bool isCurrent) {
  // Picks the form without a franchise id, so the user and franchise views are not bound for a bye
  // week.
  BaseMatchCalendarCell::Configure(std::move(model), indexPath, shouldAnimateAppear);
  // Set in both cases, so a cell configured again for another week loses its border.
  if (auto* border = _currentBorderCanvasGroup.get()) border->SetAlpha(isCurrent ? 1.0f : 0.0f);
}

}  // namespace VNT::Modes
