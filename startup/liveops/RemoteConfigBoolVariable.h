#pragma once
// A remote switch. Stored as the integer 1 (true) or 0 (false); a stored value reads true only
// when it is 1 (2 reads false). The designer's "defaultValue" stands until a value is stored.
#include <cstdint>
#include <string>

#include "startup/liveops/RemoteConfigVariable.h"

namespace VNT::LiveOps {

class RemoteConfigBoolVariable : public RemoteConfigVariable<bool> {
 public:
  void Deserialize(const Engine::AssetReader& fields) override;
  void Define() override;
  void OnVariableChanged() override;
};

}  // namespace VNT::LiveOps
