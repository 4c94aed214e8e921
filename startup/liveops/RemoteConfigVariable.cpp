/*
 * Holds the shared step that copies a handle's current value into a variable, compiled here once
 * for each supported kind.
 */
#include "startup/liveops/RemoteConfigVariable.h"

#include <type_traits>

namespace VNT::LiveOps {

template <class T>
void RemoteConfigVariable<T>::OnVariableChanged() {
  // For dictionary and list kinds the body compiles to nothing, so their subclasses must do the
  // update themselves.
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, float> ||
                std::is_same_v<T, std::string>) {
    if (!_backingVariable) return;
    const Engine::CleverTapValue current = _backingVariable->Value();
    // When the handle holds another type, the previous value stays.
    if (const T* held = current.If<T>()) value = *held;
  }
}

// These lines pair with the extern declarations in the header; a new kind needs both.
template class RemoteConfigVariable<bool>;
template class RemoteConfigVariable<std::int32_t>;
template class RemoteConfigVariable<float>;
template class RemoteConfigVariable<std::string>;
template class RemoteConfigVariable<std::shared_ptr<Orvex::Core::Dictionary>>;
template class RemoteConfigVariable<std::vector<std::int32_t>>;

}  // namespace VNT::LiveOps
