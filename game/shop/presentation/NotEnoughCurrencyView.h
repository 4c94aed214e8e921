#pragma once
// The not-enough-currency screen a currency button routes to (INotEnoughCurrencyView) with the
// currency under "currency".
//
//   NotEnoughCurrencyView        the currency's large icon; the body without a running refill cycle
//                                is the without-refill text with the currency's localized name; with
//                                one, the refill text with (placement, placement, time to the next
//                                refill), rewritten by SetTimer
//   NotEnoughCurrencyViewController  loads the currency's balance through IBalancePresenter, calls
//                                SetTimer on each main-menu ticker second, and its store button
//                                removes the screen, then asks for the shop's gold bars
// Main thread.
#include <cstdint>
#include <memory>

#include "engine/base/Event.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/InjectionUtils.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ModalViewController.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/time/ITimeTextFormatter.h"
#include "game/shop/presentation/BalancePresenters.h"
#include "game/ui/buttons/INotEnoughCurrencyView.h"

namespace VNT::Shop {

class NotEnoughCurrencyView : public Orvex::Presentation::BaseViewControllerView,
                              public Orvex::Core::IInjectable,
                              public virtual UI::INotEnoughCurrencyView,
                              public virtual IBalanceView {
 public:
  void Constructor(std::shared_ptr<Orvex::UI::ITimeTextFormatter> timeTextFormatter) {
    _timeTextFormatter = std::move(timeTextFormatter);
  }
  void Configure(Orvex::Economy::CurrencyViewModelPtr currency) { _currencyViewModel = std::move(currency); }
  void DidLoadBalance(Orvex::Economy::BalanceViewModelPtr value) override;
  void DidUpdateBalance(Orvex::Economy::BalanceViewModelPtr, std::shared_ptr<Orvex::Core::Dictionary>) override {}
  // The refill text when a balance with a running cycle is loaded; otherwise the body stays.
  void SetTimer();

  Orvex::UI::UIButton* goToStoreButton() const { return _goToStoreButton.get(); }

  // ---- Editor data (the two body texts' names are spelled as the templates have them) ---------
  Engine::LocalizedString _contenWithBalanceReplenishmenttLocalizedString;
  Engine::LocalizedString _contenWithOutBalanceReplenishmenttLocalizedString;
  Engine::ComponentRef<Orvex::UI::UITextView> _contentText;
  Engine::ComponentRef<Orvex::UI::UIButton> _goToStoreButton;
  Engine::ComponentRef<Orvex::UI::UIImageView> _currencyIcon;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    methods.Add(&NotEnoughCurrencyView::Constructor);
  }

 private:
  Orvex::Economy::CurrencyViewModelPtr _currencyViewModel;
  Orvex::Economy::BalanceViewModelPtr _balanceViewModel;
  std::shared_ptr<Orvex::UI::ITimeTextFormatter> _timeTextFormatter;
};

class NotEnoughCurrencyViewController : public Orvex::Presentation::ModalViewController<NotEnoughCurrencyView>,
                                        public Orvex::Core::ITimestampTickListener {
 public:
  void Constructor(std::shared_ptr<IBalancePresenter> balancePresenter,
                   std::shared_ptr<Orvex::Core::ITimestampTicker> timestampTicker,
                   std::shared_ptr<Orvex::Core::IMessageBus> messageBus);
  void ViewDidLoad() override;
  void HandleDestroy() override;
  void Tick(std::int64_t timestamp) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    ModalViewController::CollectInjectionMethods(methods);
    methods.Add(&NotEnoughCurrencyViewController::Constructor);
  }

 private:
  void GoToStore();

  std::shared_ptr<Orvex::Core::ITimestampTicker> _timestampTicker;
  std::shared_ptr<Orvex::Core::IMessageBus> _messageBus;
  std::shared_ptr<IBalancePresenter> _presenter;
  Orvex::Economy::CurrencyViewModelPtr _currency;
  Engine::Event<>::Token _storeToken = 0;
  bool _storeListening = false;
  bool _ticking = false;
};

}  // namespace VNT::Shop
