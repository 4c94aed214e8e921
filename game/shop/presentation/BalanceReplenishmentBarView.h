#pragma once
// A refilling currency's bar: the amount against the refill ceiling, the timer text and a slider
// running over the current cycle. Hidden until its first tick with a balance; at or above the
// ceiling the bar shows full (0..1 at 1) with an empty timer text. Follows the currency's balance
// and refill listeners of the balance store and the main-menu ticker. Main thread.
#include <memory>

#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/economy/presentation/EconomyBindableViews.h"
#include "framework/ui/components/BaseView.h"
#include "framework/ui/components/UISlider.h"
#include "framework/ui/components/UITextView.h"

namespace VNT::Shop {

class BalanceReplenishmentBarView : public Orvex::UI::BaseView,
                                    public Orvex::Core::ITimestampTickListener,
                                    public Orvex::Economy::IBalanceReplenishmentUpdateListener,
                                    public Orvex::Economy::IBalanceUpdateListener {
 public:
  Orvex::Economy::CurrencyIdentifier _currencyDefinition;
  Engine::CanvasGroup* _canvasGroup = nullptr;
  Orvex::UI::UITextView* _balanceAmountTextView = nullptr;
  Orvex::UI::UITextView* _timerInformationTextView = nullptr;
  Orvex::Economy::BalanceBindableView* _balanceBindableView = nullptr;
  Orvex::UI::UISlider* _timerSliderView = nullptr;
  Engine::LocalizedString _balanceAmountLocalizedString;  // amount, replenishment maximum
  Engine::LocalizedString _timerLocalizedString;          // the currency's glyph

  void Constructor(std::shared_ptr<Orvex::Core::ITimestampTicker> timestampTicker,
                   std::shared_ptr<Orvex::Economy::IUserBalances> userBalances);

  void Tick(std::int64_t timestamp) override;
  void OnUpdated(const Orvex::Economy::BalanceViewModelPtr& viewModel) override { Apply(viewModel); }
  void OnUpdated(const Orvex::Economy::BalanceViewModelPtr& viewModel, std::int64_t) override { Apply(viewModel); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  void Apply(const Orvex::Economy::BalanceViewModelPtr& balance);
  void WriteAmount();
  std::int64_t Maximum() const;

  std::shared_ptr<Orvex::Core::ITimestampTicker> _timestampTicker;
  std::shared_ptr<Orvex::Economy::IUserBalances> _userBalances;
  Orvex::Economy::BalanceViewModelPtr _balance;
  bool _isListening = false;
};

}  // namespace VNT::Shop
