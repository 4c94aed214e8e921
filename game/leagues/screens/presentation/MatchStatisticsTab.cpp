/*
 * Loads a match's plays and players, has the statistics mapper turn them into one view model, and
 * spreads that model over the tab's texts, bars and leader cards. The controller starts the load
 * on its first appearance; the presenter waits for both lists and hands the result to the view, or
 * asks the router to remove the report when one of them is empty. The figure rows get their texts
 * from small binding classes and their bars from the view, both reading the same model, so a
 * change to how a figure is rounded has to reach both.
 */
#include "game/leagues/screens/presentation/MatchStatisticsTab.h"

#include <cmath>
#include <cstdlib>

#include "framework/core/foundation/Log.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/match/presentation/IMatchReportView.h"

namespace VNT::Leagues {

std::int32_t RoundedAverage(float average) {
  if (!std::isfinite(average)) return 0;
  const double rounded = std::nearbyint(static_cast<double>(average));  // ties to even
  // The comparison runs in double, which holds both int32 limits exactly. A value beyond them must
  // not reach the cast, whose result would be undefined.
  if (rounded <= INT32_MIN) return INT32_MIN;
  if (rounded >= INT32_MAX) return INT32_MAX;
  return static_cast<std::int32_t>(rounded);
}

// The sign is dropped, so -75 gives "01:15". For 3725 seconds there are 62 full minutes, of which
// 2 lie within the hour, and 5 seconds remain: "02:05", with the hour itself not shown.
std::string PossessionText(std::int32_t seconds) {
  // Widened before the absolute value is taken, because the lowest int32 has no positive
  // counterpart in 32 bits.
  const std::int64_t whole = std::llabs(static_cast<std::int64_t>(seconds));
  const auto minutes = (whole / 60) % 60;
  const auto rest = whole % 60;
  auto two = [](std::int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); };
  return two(minutes) + ":" + two(rest);
}

// The removal travels as a message, so callers need the bus but no router. The builder captures
// nothing and gets its router as an argument, so it depends on nothing that ends with this call.
void RemoveMatchReport(Orvex::Core::IMessageBus& messageBus) {
  Orvex::Presentation::RoutingRequestMessage message;
  message.builder = [](Orvex::Presentation::IRouter& router) { router.Remove<Match::IMatchReportView>(true); };
  messageBus.Publish(message);
}

// ---- Presenter ----------------------------------------------------------------------------------

Engine::Task<void> MatchStatisticsPresenter::LoadDataAsync(MatchViewModelPtr match, std::shared_ptr<Orvex::Core::Dictionary>,
                                                           std::int32_t tillQuarter) {
  // Held in the coroutine's frame until the load ends, because both callbacks below use this after
  // the wait.
  auto keepAlive = Self();
  // Without a match there is no id to ask for. The view is told nothing in this case: neither
  // callback runs and the report stays open.
  if (!match) {
    Orvex::Core::Log::Warning(Orvex::Core::LogChannel::General, "match statistics: no match to load");
    co_return;
  }
  // Both requests are created before either is awaited, so neither needs the other's result.
  auto playsTask = _matchPlayGetAllAction->ProcessAsync(match->matchId);
  auto playersTask = _userPlayerGetAllInMatchAction->ProcessAsync(match->matchId);
  // Named, not written inside co_await: gcc 12 destroys a closure temporary there twice.
  auto onLoaded = [this, match, tillQuarter](const Modes::MatchPlayList& plays, const Players::UserPlayerList& players) {
    // This looks at the full play list, before the quarter limit is applied. A limit that leaves
    // no plays therefore still reaches the mapper, with an empty list, and does not close the
    // report.
    if (!plays || plays->empty() || players.empty()) {
      RemoveMatchReport(*_messageBus);
      return;
    }
    // The players are mapped without regard to tillQuarter; just the plays are cut down.
    const auto playerModels = _userPlayerMapper->MapMany(players, nullptr);
    // With tillQuarter 2 the plays of quarters 1 and 2 are kept, with 0 those of the whole match.
    // Null entries are dropped here, so the mapper gets none.
    std::vector<Modes::MatchPlayPtr> kept;
    for (const auto& play : *plays)
      if (play && (tillQuarter == 0 || play->quarterNumber <= tillQuarter)) kept.push_back(play);
    // The home id goes before the away id here, the reverse of the away-first order used for the
    // bars and texts.
    auto statistics = _statisticsMapper->Map(*match, match->homeFranchiseId, match->awayFranchiseId, kept, playerModels);
    // The view is asked for when the result arrives, not before the wait, and the result is
    // dropped if there is none by then.
    if (auto view = _view()) view->DidLoadData(match, statistics);
  };
  // The exception itself is not passed on; the view learns just that the load failed.
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(playsTask, playersTask, onLoaded, onFailed);
}

// ---- Bars ---------------------------------------------------------------------------------------

void MatchStatisticsStackedBarView::Attach(std::int32_t awayValue, std::int32_t homeValue) {
  Orvex::UI::UIProgressBar* bar = _progressBar.get();
  if (!bar) return;
  // Summed in 64 bits, since two large int32 values could overflow their own type.
  const std::int64_t total = static_cast<std::int64_t>(awayValue) + homeValue;
  // Away 3 and home 1 give the range 0 to 4 and the value 3, so the away part takes three
  // quarters. Two zeros would give an empty range; 0 to 1 with the value 0.5 splits the bar in the
  // middle instead. The range is set first so that the value meets the new limits.
  bar->SetRange(0, total == 0 ? 1.0f : static_cast<float>(total));
  bar->SetValue(total == 0 ? 0.5f : static_cast<float>(awayValue), false, false);
}

void MatchStatisticsStackedBarView::SetValueTexts(const std::string& awayValue, const std::string& homeValue) {
  if (auto* away = _awayValue.get()) away->SetText(awayValue);
  if (auto* home = _homeValue.get()) home->SetText(homeValue);
}

void MatchStatisticsBannerView::Attach(std::int32_t rushYards, std::int32_t passYards) {
  if (auto* rush = _rushYardsValueTextView.get()) rush->SetText(std::to_string(rushYards));
  if (auto* pass = _passYardsValueTextView.get()) pass->SetText(std::to_string(passYards));
}

// ---- Side texts ---------------------------------------------------------------------------------

void BaseMatchStatisticsTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<MatchStatisticsViewModel> model) {
  // With either one missing the text view keeps what it showed before.
  if (!view || !model) return;
  view->SetText(Text(*model));
}

// Writes the two Text bodies for a pair of classes declared in the header. The expressions are
// pasted into functions whose parameter is m, so they must use that name.
#define VNT_SIDE_TEXT(Member, awayExpression, homeExpression)                                                            \
  std::string MatchStatisticsAway##Member##TextBinding::Text(const MatchStatisticsViewModel& m) const { return awayExpression; } \
  std::string MatchStatisticsHome##Member##TextBinding::Text(const MatchStatisticsViewModel& m) const { return homeExpression; }
// The averages pass through the same rounding as their bar: 4.5 shows as "4" and the bar is given
// 4. The model spells the two fields differently, Yards for away and Yard for home.
VNT_SIDE_TEXT(AverageYardsPerPlay, std::to_string(RoundedAverage(m.awayAverageYardsPerPlay)),
              std::to_string(RoundedAverage(m.homeAverageYardPerPlay)))
VNT_SIDE_TEXT(FieldGoals, std::to_string(m.awayFieldGoals), std::to_string(m.homeFieldGoals))
VNT_SIDE_TEXT(Interceptions, std::to_string(m.awayInterceptions), std::to_string(m.homeInterceptions))
VNT_SIDE_TEXT(PassYards, std::to_string(m.awayPassYards), std::to_string(m.homePassYards))
VNT_SIDE_TEXT(Penalties, std::to_string(m.awayPenalties), std::to_string(m.homePenalties))
VNT_SIDE_TEXT(PossessionsInSeconds, PossessionText(m.awayPossessionInSeconds), PossessionText(m.homePossessionInSeconds))
VNT_SIDE_TEXT(RushYards, std::to_string(m.awayRushYards), std::to_string(m.homeRushYards))
VNT_SIDE_TEXT(Sacks, std::to_string(m.awaySacks), std::to_string(m.homeSacks))
VNT_SIDE_TEXT(ThirdDownEfficiency, std::to_string(m.awayThirdDownEfficiency), std::to_string(m.homeThirdDownEfficiency))
VNT_SIDE_TEXT(Touchdowns, std::to_string(m.awayTouchdowns), std::to_string(m.homeTouchdowns))
#undef VNT_SIDE_TEXT

// ---- View ---------------------------------------------------------------------------------------

void MatchStatisticsView::Awake() {
  BaseViewControllerView::Awake();
  // The content starts disabled and is enabled in DidLoadData, so the unfilled rows are not
  // presented while the load runs.
  if (auto* content = _contentCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*content, false);
}

void MatchStatisticsView::DidLoadData(const MatchViewModelPtr& match, const Match::MatchStatisticsViewModelPtr& statistics) {
  // Returning here leaves the indicator and the content group as they were.
  if (!match || !statistics) return;
  if (auto* bindable = _statisticsBindableView.get()) bindable->Bind(statistics);
  // This view takes both franchises in one call, away first; the ones below take one side each.
  if (auto* compare = _statisticsCompareBindableView.get()) compare->Bind(match->awayFranchise, match->homeFranchise);
  if (auto* view = _awayFranchiseBindableView.get()) view->Bind(match->awayFranchise);
  if (auto* view = _awayUserBindableView.get()) view->Bind(match->awayUser);
  if (auto* view = _homeFranchiseBindableView.get()) view->Bind(match->homeFranchise);
  if (auto* view = _homeUserBindableView.get()) view->Bind(match->homeUser);

  const auto& s = *statistics;
  // A bar that is not assigned is skipped without affecting the others.
  auto attach = [](Engine::ComponentRef<MatchStatisticsStackedBarView>& bar, std::int32_t away, std::int32_t home) {
    if (auto* view = bar.get()) view->Attach(away, home);
  };
  attach(_penaltiesStackedView, s.awayPenalties, s.homePenalties);
  attach(_thirdDownEfficiencyStackedBarView, s.awayThirdDownEfficiency, s.homeThirdDownEfficiency);
  // The bar compares raw seconds. The "mm:ss" text drops full hours and would not give the right
  // proportion.
  attach(_possessionsInSecondsStackedBarView, s.awayPossessionInSeconds, s.homePossessionInSeconds);
  attach(_averageYardsPerPlayStackedBarView, RoundedAverage(s.awayAverageYardsPerPlay), RoundedAverage(s.homeAverageYardPerPlay));
  attach(_touchdownsStackedBarView, s.awayTouchdowns, s.homeTouchdowns);
  attach(_fieldGoalsStackedBarView, s.awayFieldGoals, s.homeFieldGoals);
  attach(_sacksStackedBarView, s.awaySacks, s.homeSacks);
  attach(_interceptionsStackedBarView, s.awayInterceptions, s.homeInterceptions);

  // Runs after the figure bars have their values, so the content is not enabled before they are
  // set.
  if (auto* indicator = _indicator.get()) indicator->SetDisabled(true);
  if (auto* content = _contentCanvasGroup.get())
    Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*content, true, 0.2f, Engine::Ease::InOutSine, 0);

  if (auto* group = _awayPlayerStatsGroupView.get()) group->Configure(s.awayPlayers);
  if (auto* group = _homePlayerStatsGroupView.get()) group->Configure(s.homePlayers);

  auto card = [](Engine::ComponentRef<Players::UserPlayerBindableView>& view, const Players::UserPlayerViewModelPtr& player) {
    if (auto* bindable = view.get()) bindable->Bind(player);
  };
  card(_awayPassingLeader, s.awayPassingLeader.player);
  card(_homePassingLeader, s.homePassingLeader.player);
  card(_awayRushingLeader, s.awayRushingLeader.player);
  card(_homeRushingLeader, s.homeRushingLeader.player);
  card(_awayReceivingLeader, s.awayReceivingLeader.player);
  card(_homeReceivingLeader, s.homeReceivingLeader.player);

  auto format = [](const Engine::LocalizedString& text, std::int32_t number) { return text.GetLocalizedString({number}); };
  // Unlike the figure rows, whose texts come from bindings, a leader row gets its bar and both
  // texts together here.
  auto leader = [&](Engine::ComponentRef<MatchStatisticsStackedBarView>& bar, std::int32_t away, std::int32_t home,
                    const std::string& awayText, const std::string& homeText) {
    if (auto* view = bar.get()) {
      view->Attach(away, home);
      view->SetValueTexts(awayText, homeText);
    }
  };
  const auto &ap = s.awayPassingLeader, &hp = s.homePassingLeader;
  // The bar compares completions, while the text adds the attempts: 18 completions in 27 attempts
  // show as "18-27".
  leader(_passLeaderAttemptsStackBarView, ap.completions, hp.completions,
         std::to_string(ap.completions) + "-" + std::to_string(ap.attempts), std::to_string(hp.completions) + "-" + std::to_string(hp.attempts));
  leader(_passLeaderYardsStackBarView, ap.yards, hp.yards, format(_yardsAbbreviationLocalizedString, ap.yards),
         format(_yardsAbbreviationLocalizedString, hp.yards));
  leader(_passLeaderTouchdownStackBarView, ap.touchdowns, hp.touchdowns, format(_touchdownsAbbreviationLocalizedString, ap.touchdowns),
         format(_touchdownsAbbreviationLocalizedString, hp.touchdowns));
  leader(_passLeaderInterceptionsStackBarView, ap.interceptions, hp.interceptions,
         format(_interceptionsAbbreviationLocalizedString, ap.interceptions), format(_interceptionsAbbreviationLocalizedString, hp.interceptions));
  // The rushing rows reuse the yards and touchdowns strings of the passing rows; carries have
  // their own.
  const auto &ar = s.awayRushingLeader, &hr = s.homeRushingLeader;
  leader(_rushLeaderAttemptsStackBarView, ar.carries, hr.carries, format(_carriesAbbreviationLocalizedString, ar.carries),
         format(_carriesAbbreviationLocalizedString, hr.carries));
  leader(_rushLeaderYardsStackBarView, ar.yards, hr.yards, format(_yardsAbbreviationLocalizedString, ar.yards),
         format(_yardsAbbreviationLocalizedString, hr.yards));
  leader(_rushLeaderTouchdownStackBarView, ar.touchdowns, hr.touchdowns, format(_touchdownsAbbreviationLocalizedString, ar.touchdowns),
         format(_touchdownsAbbreviationLocalizedString, hr.touchdowns));
  // The first receiving row compares receptions, although its field is named for attempts.
  const auto &ac = s.awayReceivingLeader, &hc = s.homeReceivingLeader;
  leader(_receiveLeaderAttemptsStackBarView, ac.receptions, hc.receptions, format(_receivesAbbreviationLocalizedString, ac.receptions),
         format(_receivesAbbreviationLocalizedString, hc.receptions));
  leader(_receiveLeaderYardsStackBarView, ac.yards, hc.yards, format(_yardsAbbreviationLocalizedString, ac.yards),
         format(_yardsAbbreviationLocalizedString, hc.yards));
  leader(_receiveLeaderTouchdownStackBarView, ac.touchdowns, hc.touchdowns, format(_touchdownsAbbreviationLocalizedString, ac.touchdowns),
         format(_touchdownsAbbreviationLocalizedString, hc.touchdowns));
}

void MatchStatisticsViewController::ViewWillAppear(bool animated) {
  Base::ViewWillAppear(animated);
  if (_loaded) return;
  // Set before the load starts, so a second appearance during the load does not start another. It
  // is not reset on failure, so this controller does not try again.
  _loaded = true;
  // A context without a "match" entry gives null, which the presenter logs before it ends.
  auto match = Orvex::Core::ValueOr<MatchViewModelPtr>(context(), "match", nullptr);
  // Not awaited: the appearance goes on at once, and the outcome comes back through the view's
  // callbacks.
  if (_presenter) _presenter->LoadDataAsync(std::move(match), context(), _tillQuarter).Forget();
}

}  // namespace VNT::Leagues
