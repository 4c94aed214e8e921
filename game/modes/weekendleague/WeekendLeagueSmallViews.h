#pragma once
// The weekend league's small views and bindings:
//   WeekendLeagueMatchAvailabilityView                  the matches left (tokens held, capped by the
//                                                       season's remaining fixtures), or with no token
//                                                       the refill countdown (the balance view) or 0
//   WeekendLeagueQualificationPointsAmountProgressView  the qualification-points balance, shown once
//                                                       loaded, styled Highlighted from the currency's
//                                                       maximum up
//   WeekendLeagueCurrentTierRewardSpriteBinding         the rank sprite of rank − offset
//   WeekendLeagueRankRewardCanvasGroupBinding           visible for the ten ranks after the offset
//   WeekendLeagueFixtureBalanceAmountTimerTextBinding   the refill countdown, written only below the
//                                                       refill maximum
#include <cstdint>
#include <memory>

#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/economy/presentation/EconomyBindableViews.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBinding.h"
#include "framework/presentation/binding/wrappers/TimerTextBinding.h"
#include "framework/ui/components/BaseView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "game/modes/presentation/SeasonRewardTrackViews.h"
#include "game/modes/presentation/SeasonViewModels.h"
#include "game/shop/presentation/BalancePresenters.h"

namespace VNT::Modes {

class WeekendLeagueMatchAvailabilityView : public Orvex::UI::BaseView {
 public:
  bool _useBalanceBindingAsFallback = false;
  Engine::ComponentRef<Orvex::UI::UITextView> _opponentAmountReplenishmentTextView;
  Engine::ComponentRef<Orvex::Economy::BalanceBindableView> _balanceBindableView;
  Engine::LocalizedString _matchesLeftLocalizedString;  // {0}: the matches left

  // A missing season or balance changes nothing.
  void Configure(const SeasonViewModelPtr& seasonViewModel, const Orvex::Economy::BalanceViewModelPtr& balanceViewModel);
  void ConfigureBalanceView(const Orvex::Economy::BalanceViewModelPtr& balanceViewModel);
};

class WeekendLeagueQualificationPointsAmountProgressView : public Orvex::UI::BaseView, public virtual VNT::Shop::IBalanceView {
 public:
  Engine::ComponentRef<Engine::CanvasGroup> _canvasGroup;
  Engine::ComponentRef<Orvex::Economy::BalanceBindableView> _balanceBindableView;
  Engine::ComponentRef<Orvex::UI::StyleBootstrap> _styleBootstrap;  // optional
  Orvex::Economy::CurrencyIdentifier _currency;

  void Constructor(std::shared_ptr<VNT::Shop::IBalancePresenter> balancePresenter);

  void DidLoadBalance(Orvex::Economy::BalanceViewModelPtr value) override;
  void DidUpdateBalance(Orvex::Economy::BalanceViewModelPtr newBalance, std::shared_ptr<Orvex::Core::Dictionary> context) override;
  // The content stays hidden.
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ApplyStyle(const Orvex::Economy::BalanceViewModel& balance);

  std::shared_ptr<VNT::Shop::IBalancePresenter> _balancePresenter;
};

class WeekendLeagueCurrentTierRewardSpriteBinding final : public Orvex::Presentation::SpriteBinding<SeasonRewardTrackRewardViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<SeasonRewardTrackRewardViewModel> step) override;
  std::int32_t _currentRankOffset = 0;
  std::shared_ptr<SeasonRewardTrackRankSpriteCollection> _collection;
};

class WeekendLeagueRankRewardCanvasGroupBinding final : public Orvex::Presentation::CanvasGroupBinding<SeasonRewardTrackRewardViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<SeasonRewardTrackRewardViewModel> step) override;
  std::int32_t _currentRankOffset = 0;
};

class WeekendLeagueFixtureBalanceAmountTimerTextBinding final : public Orvex::Presentation::TimerTextBinding<Orvex::Economy::BalanceViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<Orvex::Economy::BalanceViewModel> balance) override;
  Engine::LocalizedString _formatLocalizedString;  // {0}: the formatted countdown
};

}  // namespace VNT::Modes
