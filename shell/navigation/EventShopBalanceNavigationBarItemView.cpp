/*
 * Picks the running event shop from remote config and shows its balance, then switches the item's
 * style as server time passes. Start registers for ticks and evaluates the config once; the result
 * stays in the fields that Tick, the getters and the deep-link data read. Registration is tracked
 * by a flag, so the item leaves the ticker once, either when no event runs or on destruction.
 */
#include "shell/navigation/EventShopBalanceNavigationBarItemView.h"

#include <exception>

#include "shell/navigation/EventShopSchedule.h"
#include "engine/core/Runtime.h"
#include "framework/core/foundation/Log.h"

namespace VNT::Shell {

using Orvex::Core::Dictionary;

void EventShopBalanceNavigationBarItemView::Constructor(std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection,
                                                        std::shared_ptr<Orvex::Core::ITimestampTicker> timestampTicker) {
  _remoteConfigCollection = std::move(remoteConfigCollection);
  _timestampTicker = std::move(timestampTicker);
}

void EventShopBalanceNavigationBarItemView::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  BalanceNavigationBarView::CollectInjectionMethods(methods);
  methods.Add(&EventShopBalanceNavigationBarItemView::Constructor);
}

// Builds a pointer to the listener base that shares ownership with the whole component. Every call
// yields the same address, so adding and removing name the same listener. The component must be
// owned by a shared pointer whenever this is called.
std::shared_ptr<Orvex::Core::ITimestampTickListener> EventShopBalanceNavigationBarItemView::AsListener() {
  return std::shared_ptr<Orvex::Core::ITimestampTickListener>(shared_from_this(),
                                                              static_cast<Orvex::Core::ITimestampTickListener*>(this));
}

void EventShopBalanceNavigationBarItemView::Start() {
  BalanceNavigationBarView::Start();
  if (!Engine::Application::isPlaying()) return;
  // Registration has to come before Evaluate, which takes the item off the ticker again when no
  // event is running. In the reverse order an item without an event would stay registered.
  if (_timestampTicker) {
    _timestampTicker->AddListener(Orvex::Core::TimestampTickerUpdateMode::Always, AsListener());
    _registered = true;
  }
  Evaluate();
}

void EventShopBalanceNavigationBarItemView::Evaluate() {
  // Seeded with the present currency and earn moment, so a scan that finds nothing leaves these
  // two as they were unless it writes them itself.
  EventShopSchedule::RunningShop shop{.currencyId = _currencyId, .earnTimestamp = _earnTimestamp};
  // Copies the scan's result into the fields. It runs on success and on failure, so entries read
  // before an error still count.
  const auto keep = [&] {
    _hasRunningEvent = shop.hasRunningEvent;
    _currencyId = shop.currencyId;
    _nextEndingTimestamp = shop.endTimestamp;
    _earnTimestamp = shop.earnTimestamp;
  };
  try {
    const auto events = _remoteConfigCollection
                            ? _remoteConfigCollection->GetValue<std::shared_ptr<Dictionary>>(EventShopSchedule::kEventVariable)
                            : nullptr;
    // Thrown inside the try block so that a missing collection or variable is handled like a
    // malformed entry: one warning, no binding.
    if (!events) throw Engine::InvalidCastException("The \"Event\" variable is no map.");
    EventShopSchedule::FindRunningShop(*events, Orvex::Core::ServerDateTime::CurrentTimestamp(), shop);
  } catch (const std::exception& error) {
    keep();
    Orvex::Core::Log::Warning(Orvex::Core::LogChannel::UI,
                              "The event shop item stopped reading \"Event\": " + std::string(error.what()), this);
    return;
  }
  keep();
  if (_hasRunningEvent) {
    if (_balanceView) _balanceView->SetCurrency(_currencyId);
    if (_eventShopBindableView) {
      // Only the two moments are filled in; the rest of the model keeps its defaults.
      auto model = std::make_shared<Shop::EventShopViewModel>();
      model->endTimestamp = _nextEndingTimestamp;
      model->earnTimestamp = _earnTimestamp;
      _eventShopBindableView->Bind(model);
    }
  } else if (_registered) {
    // The ticker needs no null check, because the flag is set only after a listener was added to
    // it. Clearing the flag keeps OnDestroy from removing the listener again.
    _timestampTicker->RemoveListener(AsListener());
    _registered = false;
  }
}

std::shared_ptr<Dictionary> EventShopBalanceNavigationBarItemView::GetDeeplinkData() const {
  auto data = std::make_shared<Dictionary>();
  // The id is 0 until an evaluation has set another one.
  data->Set("CurrencyIdentifier", Orvex::Core::Value(_currencyId));
  return data;
}

void EventShopBalanceNavigationBarItemView::Tick(std::int64_t timestamp) {
  // The earn moment itself already counts: with 1000, a tick at 999 gives Default and one at 1000
  // gives Highlighted.
  SetStyle(timestamp >= _earnTimestamp ? State::Highlighted : State::Default);
}

void EventShopBalanceNavigationBarItemView::SetStyle(State state) {
  // Ticks keep arriving with the same state, so the styles are applied only on a change. The new
  // state is remembered even when there is no bootstrap to apply it.
  if (state == _currentStyle) return;
  _currentStyle = state;
  if (auto* bootstrap = _styleBootstrap.get()) bootstrap->ApplyStyles(state);
}

void EventShopBalanceNavigationBarItemView::OnDestroy() {
  BalanceNavigationBarView::OnDestroy();
  // The ticker holds its listeners; a destroyed item must not be kept and ticked.
  if (_registered && _timestampTicker) _timestampTicker->RemoveListener(AsListener());
  _registered = false;
}

}  // namespace VNT::Shell
