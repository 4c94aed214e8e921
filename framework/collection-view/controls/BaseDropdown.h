#pragma once
// Deprecated (new dropdowns derive from UIDropdown directly). The base of most of the game's
// dropdowns: a UIDropdown that runs injection once more after the dropdown's own wake, so every
// injection method of such a dropdown runs twice, the second time after the persistent state was
// restored. Kept so, since the dropdowns derived from it rely on it.
#include "framework/collection-view/controls/UIDropdown.h"

namespace Orvex::CollectionView {

template <class T = UIDropdownCell>
class BaseDropdown : public UIDropdown<T> {
 protected:
  void Awake() override {
    UIDropdown<T>::Awake();
    InjectDependencies();
  }

 private:
  void InjectDependencies() { Core::InjectionUtils::HandleConstructorInjection(*this); }
};

}  // namespace Orvex::CollectionView
