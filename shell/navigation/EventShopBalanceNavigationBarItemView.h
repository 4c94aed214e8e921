#pragma once
// The event shop's balance inside its navigation-bar item.
//
//   Start   (while the application plays) registers with the timestamp ticker, mode Always, then
//           reads "Event" once at the server's now: every open shop (EventShopSchedule.h) marks a
//           running event; the one that ends first is taken (a later entry with the same end
//           replaces an earlier one; a shop without a window, end 0, beats every timed one) for
//           its currency (the entry's key), end and earn moments. With a running event the balance
//           view shows that currency and the event-shop view is bound to an EventShopViewModel
//           {end, earn, no products}; without one the item leaves the ticker.
//   Tick    Highlighted from the earn moment on, Default before it.
// A malformed entry stops the scan: it is logged, the item stays unbound, keeps what the earlier
// entries set and stays registered. A style is applied only when it differs from the last one
// applied (Default at first). Destroying the item unregisters it. Main thread.
#include <cstdint>
#include <limits>
#include <memory>

#include "shell/navigation/BalanceNavigationBarView.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "game/shop/presentation/EventShopBindableView.h"

namespace VNT::Shell {

class EventShopBalanceNavigationBarItemView : public BalanceNavigationBarView, public Orvex::Core::ITimestampTickListener {
 public:
  using State = Orvex::UI::StyleBootstrap::State;

  void Constructor(std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection,
                   std::shared_ptr<Orvex::Core::ITimestampTicker> timestampTicker);

  // {"CurrencyIdentifier": the event currency's id, 64-bit}.
  std::shared_ptr<Orvex::Core::Dictionary> GetDeeplinkData() const;
  void Tick(std::int64_t timestamp) override;
  void SetStyle(State state);

  bool hasRunningEvent() const noexcept { return _hasRunningEvent; }
  std::int64_t currencyId() const noexcept { return _currencyId; }
  std::int64_t nextEndingTimestamp() const noexcept { return _nextEndingTimestamp; }
  std::int64_t earnTimestamp() const noexcept { return _earnTimestamp; }

  // ---- Editor data ----
  std::shared_ptr<Shop::EventShopBindableView> _eventShopBindableView;
  Engine::ComponentRef<Orvex::UI::StyleBootstrap> _styleBootstrap;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;
  void Start() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<Orvex::Core::ITimestampTickListener> AsListener();
  void Evaluate();

  std::shared_ptr<Orvex::Core::IRemoteConfigCollection> _remoteConfigCollection;
  std::shared_ptr<Orvex::Core::ITimestampTicker> _timestampTicker;
  bool _registered = false;
  bool _hasRunningEvent = false;
  std::int64_t _currencyId = 0;
  std::int64_t _nextEndingTimestamp = std::numeric_limits<std::int64_t>::max();
  std::int64_t _earnTimestamp = 0;
  State _currentStyle = State::Default;
};

}  // namespace VNT::Shell
