/*
 * Turns season, balance and reward-step view models into text, sprites, styles and visibility.
 * Only the qualification points view gets its own data: it binds itself to an injected presenter
 * in Start, asks for one currency, and is called back through DidLoadBalance and DidUpdateBalance
 * until OnDestroy unbinds it. The availability view and the three bindings keep no model between
 * calls, so they show a change only when they are called again. Missing models or components lead
 * to an early return that leaves the widget as it was.
 */
#include "game/modes/weekendleague/WeekendLeagueSmallViews.h"

#include <algorithm>

#include "framework/core/foundation/Log.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Modes {

using Orvex::Economy::BalanceViewModel;
using Orvex::Economy::BalanceViewModelPtr;

// ---- Match availability ---------------------------------------------------------------------------

void WeekendLeagueMatchAvailabilityView::Configure(const SeasonViewModelPtr& seasonViewModel, const BalanceViewModelPtr& balanceViewModel) {
  if (!balanceViewModel) return;
  // Tested before the season, so an empty balance still shows its refill state when no season is
  // known.
  if (balanceViewModel->amount < 1) {
    ConfigureBalanceView(balanceViewModel);
    return;
  }
  if (!seasonViewModel) return;
  const std::int64_t limit = seasonViewModel->settingViewModel ? seasonViewModel->settingViewModel->maxFixtures : 0;
  // The smaller of tokens held and fixtures left: with 5 tokens, a limit of 20 and 18 played,
  // min(5, 2) shows 2.
  const std::int64_t left = std::min(balanceViewModel->amount, limit - seasonViewModel->GetTotalMatchesPlayed());
  if (auto* text = _opponentAmountReplenishmentTextView.get())
    text->SetText(_matchesLeftLocalizedString.GetLocalizedString({static_cast<float>(left)}));
}

void WeekendLeagueMatchAvailabilityView::ConfigureBalanceView(const BalanceViewModelPtr& balanceViewModel) {
  if (!balanceViewModel) return;
  // The flag picks one output: the bound balance view takes over completely and the text is left
  // alone, even when that view is not set.
  if (_useBalanceBindingAsFallback) {
    if (auto* view = _balanceBindableView.get()) view->Bind(balanceViewModel);
    return;
  }
  if (auto* text = _opponentAmountReplenishmentTextView.get())
    text->SetText(_matchesLeftLocalizedString.GetLocalizedString({balanceViewModel->amount}));
}

// ---- Qualification points -------------------------------------------------------------------------

void WeekendLeagueQualificationPointsAmountProgressView::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  BaseView::CollectInjectionMethods(methods);
  // Registers Constructor beside the base's own methods, so the presenter arrives by injection;
  // Start copes with it being absent.
  methods.Add(&WeekendLeagueQualificationPointsAmountProgressView::Constructor);
}

void WeekendLeagueQualificationPointsAmountProgressView::Constructor(std::shared_ptr<VNT::Shop::IBalancePresenter> balancePresenter) {
  _balancePresenter = std::move(balancePresenter);
}

void WeekendLeagueQualificationPointsAmountProgressView::Awake() {
  BaseView::Awake();
  // Hidden from the outset because no balance is known yet; DidLoadBalance is the one place here
  // that enables the group again.
  if (auto* group = _canvasGroup.get()) Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*group, false);
}

void WeekendLeagueQualificationPointsAmountProgressView::Start() {
  BaseView::Start();
  if (!_balancePresenter) return;
  // Binding comes before the load so that the presenter already has a view to report the result
  // to.
  _balancePresenter->Bind(SharedAs<WeekendLeagueQualificationPointsAmountProgressView>());
  const auto currency = _currency.GetData();
  // Without a currency there is no id to load, so the view stays bound but hidden.
  if (!currency) {
    Orvex::Core::Log::Warning(Orvex::Core::LogChannel::UI, "The qualification points currency is not known.");
    return;
  }
  _balancePresenter->LoadDataAsync(currency->id).Forget();
}

void WeekendLeagueQualificationPointsAmountProgressView::OnDestroy() {
  BaseView::OnDestroy();
  if (_balancePresenter) _balancePresenter->Unbind();
}

void WeekendLeagueQualificationPointsAmountProgressView::DidLoadBalance(BalanceViewModelPtr value) {
  if (!value) return;
  if (auto* view = _balanceBindableView.get()) view->Bind(value);
  if (auto* group = _canvasGroup.get()) Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*group, true);
  ApplyStyle(*value);
}

// Refreshes the amount and style but does not enable the canvas group, so an update that comes
// before the first load leaves the content hidden.
void WeekendLeagueQualificationPointsAmountProgressView::DidUpdateBalance(BalanceViewModelPtr newBalance, std::shared_ptr<Orvex::Core::Dictionary>) {
  if (!newBalance) return;
  if (auto* view = _balanceBindableView.get()) view->Bind(newBalance);
  ApplyStyle(*newBalance);
}

void WeekendLeagueQualificationPointsAmountProgressView::ApplyStyle(const BalanceViewModel& balance) {
  auto* style = _styleBootstrap.get();
  if (!style) return;
  // With a maximum of 100, 99 is Default and 100 is Highlighted. A balance without a currency is
  // measured against 0.
  const std::int64_t maxAmount = balance.currency ? balance.currency->settings.maxAmount : 0;
  style->ApplyStyles(balance.amount >= maxAmount ? Orvex::UI::StyleBootstrap::State::Highlighted : Orvex::UI::StyleBootstrap::State::Default);
}

// ---- Bindings -------------------------------------------------------------------------------------

void WeekendLeagueCurrentTierRewardSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image,
                                                        std::shared_ptr<SeasonRewardTrackRewardViewModel> step) {
  if (!image || !step || !_collection) return;
  // With an offset of 10, rank 14 asks for sprite 4. When the collection has none for that rank,
  // the image keeps its present sprite.
  if (auto sprite = _collection->GetSpriteByRank(step->rank - _currentRankOffset)) image->SetSprite(std::move(sprite));
}

void WeekendLeagueRankRewardCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group,
                                                      std::shared_ptr<SeasonRewardTrackRewardViewModel> step) {
  if (!group || !step) return;
  // Widened to 64 bits before subtracting, so the difference cannot overflow. With an offset of
  // 10, ranks 11 to 20 give 1 to 10 and are visible, while 10 and 21 are not.
  const std::int64_t shown = static_cast<std::int64_t>(step->rank) - _currentRankOffset;
  SetAlpha(*group, shown >= 1 && shown <= 10);
}

void WeekendLeagueFixtureBalanceAmountTimerTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                                              std::shared_ptr<BalanceViewModel> balance) {
  if (!text || !balance) return;
  // Without a currency the maximum is 0, so a balance of zero or more counts as full and the text
  // is not touched.
  const std::int64_t maximum = balance->currency ? balance->currency->settings.replenishmentMaximum : 0;
  // A full balance keeps the text the screen set.
  if (balance->amount >= maximum) return;
  // Counted from the server's clock at the moment of binding; the text is written once per call.
  const auto seconds = static_cast<std::int32_t>(balance->GetTimeUntilReplenishment(Orvex::Core::ServerDateTime::CurrentTimestamp()));
  text->SetText(_formatLocalizedString.GetLocalizedString({FormatTimer(seconds)}));
}

}  // namespace VNT::Modes
