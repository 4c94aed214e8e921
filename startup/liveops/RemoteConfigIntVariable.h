#pragma once
// A remote 32-bit number, stored as an integer; the designer's "defaultValue" stands until
// a value is stored.
#include <cstdint>
#include <string>

#include "startup/liveops/RemoteConfigVariable.h"

namespace VNT::LiveOps {

class RemoteConfigIntVariable : public RemoteConfigVariable<std::int32_t> {
 public:
  void Deserialize(const Engine::AssetReader& fields) override;
  void Define() override;
  void OnVariableChanged() override;
};

}  // namespace VNT::LiveOps
