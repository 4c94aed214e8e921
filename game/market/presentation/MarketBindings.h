#pragma once
// The binding components and assets that carry the market's view models into texts and canvas
// groups. Amounts use the display format of the binding's currency ("{0}" without one). The
// statistics label shows the count jittered by a uniform factor in [0.975, 1.025], drawn afresh
// at every binding, multiplied in single precision and rounded half to even (clamped to 32 bits).
// Main thread.
#include <memory>

#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBinding.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBindingWrapper.h"
#include "framework/presentation/binding/wrappers/TextBinding.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"
#include "framework/ui/styling/TextColorStyleDefinition.h"
#include "game/market/presentation/MarketViewModels.h"
#include "game/ui/timer/VNTTimerTextBinding.h"
#include "game/ui/timer/VNTTimerTextBindingWrapper.h"

namespace VNT::Market {

namespace P = Orvex::Presentation;

// Listing found by a search.
class MarketPlayerBindableView : public P::BaseBindableView<MarketPlayerViewModel> {};
class MarketPlayerTextBindingWrapper : public P::TextBindingWrapper<MarketPlayerViewModel> {};
class MarketPlayerCanvasGroupBindingWrapper : public P::CanvasGroupBindingWrapper<MarketPlayerViewModel> {};

class MarketPlayerPriceTextBinding : public P::TextBinding<MarketPlayerViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<MarketPlayerViewModel> model) override;
  Orvex::Economy::CurrencyIdentifier currencyIdentifier;
};

// The expired colour below one second left, else the default; then the seconds left.
class MarketPlayerTimeLeftTextBinding : public UI::VNTTimerTextBinding<MarketPlayerViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<MarketPlayerViewModel> model) override;
  std::shared_ptr<Orvex::UI::TextColorStyleDefinition> _defaultTextColor;
  std::shared_ptr<Orvex::UI::TextColorStyleDefinition> _expiredTextColor;
};
// The search list's time-left text: the game kit's wrapper, re-bound every second.
class MarketPlayerTimeLeftTextBindingWrapper : public UI::VNTTimerTextBindingWrapper<MarketPlayerViewModel> {};

// The franchise's listings.
class MarketStatusBindableView : public P::BaseBindableView<MarketStatusViewModel> {};
class MarketStatusTextBindingWrapper : public P::TextBindingWrapper<MarketStatusViewModel> {};
class MarketStatusTimerTextBindingWrapper : public UI::VNTTimerTextBindingWrapper<MarketStatusViewModel> {};

// The seconds left, negative once expired.
class MarketStatusExpireTimeTextBinding : public UI::VNTTimerTextBinding<MarketStatusViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<MarketStatusViewModel> model) override;
};
class MarketStatusPriceTextBinding : public P::TextBinding<MarketStatusViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<MarketStatusViewModel> model) override;
  Orvex::Economy::CurrencyIdentifier _currencyIdentifier;
};
class MarketStatusAcquiredPriceTextBinding : public P::TextBinding<MarketStatusViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<MarketStatusViewModel> model) override;
  Orvex::Economy::CurrencyIdentifier _currencyIdentifier;
};
class MarketStatusNetPriceTextBinding : public P::TextBinding<MarketStatusViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<MarketStatusViewModel> model) override;
  Orvex::Economy::CurrencyIdentifier _currencyIdentifier;
};

// Players on the market.
class MarketStatisticsBindableView : public P::BaseBindableView<MarketStatisticsViewModel> {};
class MarketStatisticsTextBindingWrapper : public P::TextBindingWrapper<MarketStatisticsViewModel> {};

class MarketStatisticsPlayersOnMarketTextBinding : public P::TextBinding<MarketStatisticsViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<MarketStatisticsViewModel> model) override;
  // The jittered count, as shown.
  static std::int32_t ApproximateCount(std::int64_t activePlayerCount, float factor);
  // The draw; a source seeded from the device when none was injected.
  void SetRandomSource(std::shared_ptr<IUniformRandomSource> source) { _random = std::move(source); }
  Engine::LocalizedString _localizedString;

 private:
  std::shared_ptr<IUniformRandomSource> _random;
};

// Owned-card marks of a listing: alpha 1 or 0.
class PlayerIsOwnCanvasGroupBinding : public P::CanvasGroupBinding<Players::UserPlayerViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<Players::UserPlayerViewModel> model) override;
};
class PlayerOwnedCanvasGroupBinding : public P::CanvasGroupBinding<Players::UserPlayerViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<Players::UserPlayerViewModel> model) override;
};

}  // namespace VNT::Market
