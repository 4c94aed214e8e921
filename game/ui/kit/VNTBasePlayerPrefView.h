#pragma once
// The base of a control bound to one stored preference. Subclasses read (GetPlayerPrefValue: the
// stored value, else `_defaultValue`) and write (SetPlayerPrefValue: store, then show on
// `component`, with or without the control's own change event).
//
// UpdatePlayerPrefValue(value, notify) writes and shows the value; `onDidUpdatePlayerPref` follows
// only when the value differs from the stored one or the key held nothing, so a fresh key is
// written and announced even with the default value, and re-applying the stored value only
// refreshes the control. With `_preFillKey` the current value is applied that way when the view
// wakes (after injection). Main thread.
#include <memory>
#include <string>
#include <utility>

#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/ui/components/BaseView.h"

namespace VNT::UI {

template <class TValue, class TComponent>
class VNTBasePlayerPrefView : public Orvex::UI::BaseView {
 public:
  Engine::Event<TValue> onDidUpdatePlayerPref;

  void Constructor(std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> playerPrefWrapper) {
    _playerPrefWrapper = std::move(playerPrefWrapper);
  }
  void SetKey(std::string key, bool notify) {
    _playerPrefKey = std::move(key);
    UpdatePlayerPrefValue(GetPlayerPrefValue(), notify);
  }
  TComponent* component() const { return _component.get(); }

  // ---- Editor data ----------------------------------------------------------------------------
  TValue _defaultValue{};
  bool _preFillKey = false;
  std::string _playerPrefKey;
  Engine::ComponentRef<TComponent> _component;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    Orvex::UI::BaseView::CollectInjectionMethods(methods);
    methods.Add(&VNTBasePlayerPrefView::Constructor);
  }

  void Awake() override {
    Orvex::UI::BaseView::Awake();
    if (_preFillKey) UpdatePlayerPrefValue(GetPlayerPrefValue(), true);
  }

  virtual TValue GetPlayerPrefValue() = 0;
  virtual void SetPlayerPrefValue(TValue value, bool notify) = 0;

  void UpdatePlayerPrefValue(TValue value, bool notify) {
    const TValue current = GetPlayerPrefValue();
    const bool known = _playerPrefWrapper && _playerPrefWrapper->HasKey(_playerPrefKey);
    SetPlayerPrefValue(value, notify);
    if (current == value && known) return;
    onDidUpdatePlayerPref.Raise(value);
  }

  std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> _playerPrefWrapper;
};

}  // namespace VNT::UI
