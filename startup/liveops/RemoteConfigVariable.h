#pragma once
// RemoteConfigVariable<T>: a remote variable whose values are T (see RemoteConfigVariableBase.h).
// The kinds in use, each with its concrete asset and stored form (key = variableName):
//
//   bool                                  RemoteConfigBoolVariable              integer 1 or 0
//   std::int32_t                          RemoteConfigIntVariable               integer
//   float                                 RemoteConfigFloatVariable             invariant text ("0.5")
//   std::string                           RemoteConfigStringVariable            text
//   std::shared_ptr<Orvex::Core::Dictionary>  RemoteConfigDictionaryVariable (abstract)  JSON of the dictionary
//   std::vector<std::int32_t>             RemoteConfigDictionaryToIntListVariable  JSON of the service's dictionary
//
// The common part is compiled once per kind (RemoteConfigVariable.cpp).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "startup/liveops/RemoteConfigVariableBase.h"
#include "engine/platform/CleverTap.h"
#include "framework/core/foundation/Value.h"

namespace VNT::LiveOps {

template <class T>
class RemoteConfigVariable : public RemoteConfigVariableBase {
 public:
  using ValueT = T;

  // Designer-set; not used by dictionary variables, which build their default in code.
  T defaultValue{};
  // What readers get.
  T value{};

  // value = the handle's current value (scalar kinds; dictionary and list kinds override).
  void OnVariableChanged() override;
  Engine::TypeId ValueType() const override { return Engine::TypeOf<T>(); }
  const void* ValuePointer() const override { return &value; }

 protected:
  // The service's handle, absent until Define (and without a service).
  std::shared_ptr<Engine::ICleverTapVar> _backingVariable;
};

extern template class RemoteConfigVariable<bool>;
extern template class RemoteConfigVariable<std::int32_t>;
extern template class RemoteConfigVariable<float>;
extern template class RemoteConfigVariable<std::string>;
extern template class RemoteConfigVariable<std::shared_ptr<Orvex::Core::Dictionary>>;
extern template class RemoteConfigVariable<std::vector<std::int32_t>>;

}  // namespace VNT::LiveOps
