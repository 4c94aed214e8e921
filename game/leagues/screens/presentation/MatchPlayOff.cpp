/*
 * Loads the play-off bracket and lays it out stage by stage. The controller starts the presenter's
 * load, the presenter fetches format and bracket, sorts the mapped matches by week and passes them
 * to the view, and the view places each match by its index. A tap travels the other way: button,
 * view event, controller, presenter, then a routing or toast message on the bus. The view picks
 * the stage models by fixed position, so it depends on the order in which the presenter's
 * constructor builds them. The controller's click handler holds a raw pointer to it and so must be
 * removed when listening ends.
 */
#include "game/leagues/screens/presentation/MatchPlayOff.h"

#include <algorithm>
#include <string>

#include "engine/text/LocalizedString.h"
#include "framework/core/foundation/Log.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/leagues/presentation/IFranchiseCompareView.h"
#include "game/match/presentation/IMatchReportView.h"

namespace VNT::Leagues {

using Match::MatchViewModelPtr;
using Orvex::Core::Dictionary;
using Orvex::Core::Value;

MatchPlayOffPresenter::MatchPlayOffPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                             std::shared_ptr<Match::IMatchViewModelMapper> mapper, std::shared_ptr<ILeague> league,
                                             std::shared_ptr<Account::IFranchise> franchise,
                                             std::shared_ptr<IFranchiseFormatGetAllInLeagueByFranchiseAction> formatGet,
                                             std::shared_ptr<IMatchInteractor> interactor)
    : Presenter(std::move(messageBus)),
      _mapper(std::move(mapper)),
      _league(std::move(league)),
      _franchise(std::move(franchise)),
      _formatGet(std::move(formatGet)),
      _interactor(std::move(interactor)) {
  // Week is the outer loop, so a model sits at (week - 19) * 2 + (conference - 1): week 21,
  // conference 2 lands at 5. The view's offsets 0, 2, 4 and 6 rely on this order.
  for (std::int32_t week = 19; week <= kFinalWeek; ++week)
    for (std::int32_t conference = 1; conference <= 2; ++conference)
      _stages.push_back(std::make_shared<Match::MatchPlayOffViewModel>(week, conference));
}

// Falls back to 0 when there is no current franchise; the id goes into both the format request and
// the mapping of own matches.
std::int64_t MatchPlayOffPresenter::OwnFranchiseId() const {
  const auto& own = _franchise ? _franchise->current() : nullptr;
  return own ? own->id : 0;
}

Engine::Task<void> MatchPlayOffPresenter::LoadDataAsync() {
  // The callbacks below capture this, so the presenter holds itself until the coroutine ends, even
  // if its owner lets go during the wait.
  auto keepAlive = Self();
  const LeagueViewModelPtr league = _league ? _league->current() : nullptr;
  if (!league) {
    if (auto view = _view()) view->DidFailToLoadData();
    co_return;
  }
  Engine::Task<FranchiseFormatPtr> format = _formatGet->ProcessAsync(LeagueFranchiseInput{league->id, OwnFranchiseId()});
  Engine::Task<LeagueMatchParticipantsList> bracket = _interactor->GetPlayOffsWithParticipantsAsync(league->id);
  // Named, not written inside co_await: gcc 12 destroys a closure temporary there twice. A mapping
  // that throws is logged by the task policy and handed to the failure callback.
  auto onLoaded = [this, league](const FranchiseFormatPtr& ownFormat, const LeagueMatchParticipantsList& records) {
    Deliver(*league, ownFormat, records);
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(format, bracket, onLoaded, onFailed);
}

void MatchPlayOffPresenter::Deliver(const LeagueViewModel& league, const FranchiseFormatPtr& format,
                                    const LeagueMatchParticipantsList& records) {
  auto view = _view();
  if (!view) return;
  const std::int64_t own = OwnFranchiseId();
  const std::vector<LeagueMatchParticipants> rows = records ? *records : std::vector<LeagueMatchParticipants>{};
  view->SetConference(format ? format->conferenceId : 0);
  const auto finalRow = std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row.match && row.match->week == kFinalWeek; });
  const std::vector<MatchViewModelPtr> all = _mapper->MapMany(rows, league.week, own);
  // Without a week-22 row an empty record goes in, so the end iterator is not dereferenced and the
  // outcome is left to the mapper.
  const MatchViewModelPtr final = _mapper->MapSingle(finalRow != rows.end() ? *finalRow : LeagueMatchParticipants{}, league.week, own);

  // The strict comparison moves on only for a later week: own matches in weeks 19, 21 and 20 leave
  // the one of week 21.
  MatchViewModelPtr current;
  for (const auto& match : all)
    if (match && match->isOwnMatch && (!current || match->week > current->week)) current = match;

  MatchPlayOffMatches matches;
  for (std::int32_t week = 19; week < kFinalWeek; ++week) {
    auto& stage = matches[week];
    for (const auto& match : all)
      if (match && match->week == week) stage.push_back(match);
  }
  matches[kFinalWeek] = {final};
  // The view is asked for again because it may have been unbound since SetConference was called on
  // it.
  if ((view = _view())) view->DidLoadData(_stages, std::move(matches), current);
}

void MatchPlayOffPresenter::DidTapMatch(const MatchViewModelPtr& match) {
  if (!match) return;
  if (match->homeFranchise && match->awayFranchise) {
    Orvex::Presentation::RoutingRequestMessage message;
    if (match->hasBeenPlayed) {
      // The builder may run after this method has returned, so it captures its own share of the
      // match and not the reference parameter.
      message.builder = [match](Orvex::Presentation::IRouter& router) {
        auto parameters = std::make_shared<Dictionary>();
        parameters->Set("match", Value(match));
        parameters->Set("replay", Value(true));
        router.Route<Match::IMatchReportView>(std::move(parameters));
      };
    } else {
      auto parameters = std::make_shared<Dictionary>();
      parameters->Set("franchiseId", Value(match->awayFranchiseId));
      parameters->Set("otherFranchiseId", Value(match->homeFranchiseId));
      parameters->Set("matchType", Value(match->matchMode));
      message.builder = [parameters](Orvex::Presentation::IRouter& router) { router.Route<IFranchiseLeagueCompareView>(parameters); };
    }
    _messageBus->Publish(message);
    return;
  }
  Orvex::Presentation::DisplayToastMessage toast;
  toast.id = kFutureToastId;
  toast.builder = [](Orvex::Presentation::IToastView& toastView) {
    toastView.SetText(Engine::LocalizedString("Match", "ToastFutureMatch"), {});
  };
  _messageBus->Publish(toast);
}

}  // namespace VNT::Leagues

// ---- View ---------------------------------------------------------------------------------------

namespace VNT::Leagues {

bool MatchPlayOffView::ShouldInverseSuperBowl(const Match::MatchViewModel& match) {
  return match.homeStanding && match.homeStanding->conferenceId == 1;
}

void MatchPlayOffView::Awake() {
  BaseViewControllerView::Awake();
  if (auto* scroll = _scrollView.get()) {
    scroll->SetHorizontalNormalizedPosition(0);
    // The scroll view stores the handler, so a weak pointer keeps it from prolonging this view's
    // life or touching it once destroyed.
    std::weak_ptr<MatchPlayOffView> weak = SharedAs<MatchPlayOffView>();
    scroll->onValueChanged.Add([weak](Engine::Vector2 position) {
      auto self = weak.lock();
      if (!self) return;
      if (auto* left = self->_superBowlLeftPlayer.get()) left->SetValue(position.x);
      if (auto* right = self->_superBowlRightPlayer.get()) right->SetValue(position.x);
    });
  }
  if (auto* content = _contentCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*content, false);
  if (auto* spinner = _activityIndicator.get()) spinner->SetEnabledWithDelay(0.2f, true);
  if (auto* button = _rewardOverviewButton.get()) {
    // Which reward list the bracket's button opens is not settled; it has always carried 2.
    auto data = std::make_shared<Dictionary>();
    data->Set("MatchMode", Value(static_cast<Modes::MatchMode>(kRewardOverviewMatchMode)));
    button->SetData(std::move(data));
  }
}

void MatchPlayOffView::DidLoadData(MatchPlayOffViewModelList models, MatchPlayOffMatches matches, MatchViewModelPtr current) {
  // Binds up to two neighbouring models, starting at first: 4 gives the two conferences of week
  // 21. Missing backgrounds or models end the loop early.
  const auto bindPair = [&models](const std::vector<Engine::ComponentRef<MatchPlayOffBindableView>>& backgrounds, std::size_t first) {
    for (std::size_t i = 0; i < 2 && i < backgrounds.size() && first + i < models.size(); ++i)
      if (auto* background = backgrounds[i].get()) background->Bind(models[first + i]);
  };
  bindPair(_wildcardConferenceBackgroundView, 0);
  bindPair(_divisionalConferenceBackgroundView, 2);
  bindPair(_championshipConferenceBackgroundView, 4);
  bindPair(_superBowlConferenceBackgroundView, 6);

  ConfigureStage(_wildcardMatchViews, matches[19], false, current);
  ConfigureStage(_divisionalMatchViews, matches[20], false, current);
  ConfigureStage(_championshipMatchViews, matches[21], false, current);
  ConfigureStage(MatchViews{_superBowlMatchView}, matches[22], _isInverted, current);

  if (auto* content = _contentCanvasGroup.get())
    Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*content, true, 0.2f, Engine::Ease::InOutSine);
  if (auto* spinner = _activityIndicator.get()) spinner->SetDisabled(false);
}

// Gives each match to the view of its own slot, so the list's order does not decide the place, and
// views without a match are left untouched.
void MatchPlayOffView::ConfigureStage(const MatchViews& views, const std::vector<MatchViewModelPtr>& matches, bool reverse,
                                      const MatchViewModelPtr& current) {
  for (const auto& match : matches) {
    if (!match) continue;
    // Indexes count from 1: index 1 is slot 0, while index 0 becomes -1 and finds no view. The
    // signed type makes that test possible.
    const std::int64_t slot = static_cast<std::int64_t>(match->index) - 1;
    MatchResultView* view = slot >= 0 && slot < static_cast<std::int64_t>(views.size()) ? views[static_cast<std::size_t>(slot)].get() : nullptr;
    // The template holds a view per index the stage has; a record beyond them is the server's slip.
    if (view == nullptr) {
      Orvex::Core::Log::Warning(Orvex::Core::LogChannel::General,
                                "play-off bracket: no view for week " + std::to_string(match->week) + " index " + std::to_string(match->index),
                                this);
      continue;
    }
    view->Bind(match, reverse);
    view->SetHighlight(match->isOwnMatch && match->week != MatchPlayOffPresenter::kFinalWeek);
    // For the final the side order is decided by the match itself, so this second Bind overrides
    // the reverse flag used above.
    if (match->week == MatchPlayOffPresenter::kFinalWeek) view->Bind(match, ShouldInverseSuperBowl(*match));
    if (auto* button = view->button()) {
      button->SetInteractable(match->hasBeenPlayed);
      // A repeated load would otherwise leave the old handler in place, and one tap would raise
      // both the old and the new match.
      if (auto found = _clickTokens.find(view); found != _clickTokens.end()) button->onClick.Remove(found->second);
      std::weak_ptr<MatchPlayOffView> weak = SharedAs<MatchPlayOffView>();
      _clickTokens[view] = button->onClick.Add([weak, match] {
        if (auto self = weak.lock()) self->OnMatchResultClicked.Raise(match);
      });
    }
    // The final is mapped separately from the list that current comes from, so ids are compared
    // and not pointers.
    if (current && current->id == match->id) ScrollToStage(*view);
  }
}

// Expects the match view two levels below an element whose horizontal anchors give the stage's
// place in the content; if a part of that chain is missing, nothing scrolls.
void MatchPlayOffView::ScrollToStage(MatchResultView& view) {
  auto* scroll = _scrollView.get();
  Engine::RectTransform* holder = view.rectTransform().parent();
  Engine::RectTransform* stage = holder ? holder->parent() : nullptr;
  Engine::RectTransform* content = scroll ? scroll->content.get() : nullptr;
  Engine::RectTransform* viewport = scroll ? scroll->viewportRect() : nullptr;
  if (!stage || !content || !viewport) return;
  const float centre = stage->anchorMin().x + (stage->anchorMax().x - stage->anchorMin().x) * 0.5f;
  const float contentWidth = content->rect().width;
  const float viewportWidth = viewport->rect().width;
  if (contentWidth <= viewportWidth) return;  // nothing to scroll
  // Turns the stage's centre into a scroll position that puts it mid-viewport. With a centre of
  // 0.375, content 2000 wide and a viewport of 800: (750 - 400) / 1200 is about 0.29. A centre of
  // 0.1 gives (200 - 400) / 1200, which is negative and clamped to 0, so a stage near the left
  // edge cannot be fully centred.
  const float position = std::clamp((centre * contentWidth - viewportWidth * 0.5f) / (contentWidth - viewportWidth), 0.0f, 1.0f);
  scroll->ScrollToHorizontalNormalizedPosition(position, true);
}

void MatchPlayOffViewController::ViewDidLoad() {
  ViewController::ViewDidLoad();
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

void MatchPlayOffViewController::AddListeners() {
  ViewController::AddListeners();
  auto* shown = view.get();
  if (!shown) return;
  // Keeps the very view that was subscribed to, so that removal hits the same event even if view
  // has changed or been cleared meanwhile.
  _shown = shown->SharedAs<MatchPlayOffView>();
  _clickToken = _shown->OnMatchResultClicked.Add([this](MatchViewModelPtr match) {
    if (_presenter) _presenter->DidTapMatch(match);
  });
}

void MatchPlayOffViewController::RemoveListeners() {
  ViewController::RemoveListeners();
  if (_shown) _shown->OnMatchResultClicked.Remove(_clickToken);
  _shown.reset();
  _clickToken = 0;
}

}  // namespace VNT::Leagues
