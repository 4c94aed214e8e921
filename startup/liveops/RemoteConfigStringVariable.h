#pragma once
// A remote text, stored as text; the designer's "defaultValue" stands until a value is stored.
#include <cstdint>
#include <string>

#include "startup/liveops/RemoteConfigVariable.h"

namespace VNT::LiveOps {

class RemoteConfigStringVariable : public RemoteConfigVariable<std::string> {
 public:
  void Deserialize(const Engine::AssetReader& fields) override;
  void Define() override;
  void OnVariableChanged() override;
};

}  // namespace VNT::LiveOps
