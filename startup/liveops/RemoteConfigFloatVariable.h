#pragma once
// A remote 32-bit float, stored as text in the invariant culture ("0.5", whatever the
// current culture's decimal mark); stored text that does not read as a number gives the designer's
// "defaultValue", silently, as does a missing key.
#include <cstdint>
#include <string>

#include "startup/liveops/RemoteConfigVariable.h"

namespace VNT::LiveOps {

class RemoteConfigFloatVariable : public RemoteConfigVariable<float> {
 public:
  void Deserialize(const Engine::AssetReader& fields) override;
  void Define() override;
  void OnVariableChanged() override;
};

}  // namespace VNT::LiveOps
