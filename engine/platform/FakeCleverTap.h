#pragma once
// A marketing-automation service that records the variables defined with it and hands out the
// remote values a test sets:
//
//   auto service = std::make_shared<Engine::FakeCleverTap>();
//   Engine::CleverTap().Install(service);
//   … the client defines its variables …
//   service->SetRemoteValue("Shop", Engine::CleverTapValue(dictionary));
//   service->RaiseVariablesChanged();       // as when a fetch delivered
//
// Every Define makes its own handle. A handle answers the remote value set for its name when that
// value is of the same kind as its default (a text set for a bool variable is not taken), else its
// default. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/CleverTap.h"
#include "engine/platform/FakeCleverTapInbox.h"

namespace Engine {

class FakeCleverTap final : public ICleverTap, public FakeCleverTapInbox {
 public:
  struct DefineCall {
    std::string name;
    CleverTapValue defaultValue;
  };

  std::shared_ptr<ICleverTapVar> Define(const std::string& name, bool defaultValue) override;
  std::shared_ptr<ICleverTapVar> Define(const std::string& name, std::int32_t defaultValue) override;
  std::shared_ptr<ICleverTapVar> Define(const std::string& name, float defaultValue) override;
  std::shared_ptr<ICleverTapVar> Define(const std::string& name, const std::string& defaultValue) override;
  std::shared_ptr<ICleverTapVar> Define(const std::string& name, const CleverTapValue::Dictionary& defaultValue) override;
  using ICleverTap::Define;
  Event<>& VariablesChanged() override { return variablesChanged_; }

  // The Define calls so far, in order.
  const std::vector<DefineCall>& Defines() const { return defines_; }
  // The value the service now holds for `name` (what a fetch would bring).
  void SetRemoteValue(const std::string& name, CleverTapValue value);
  void ClearRemoteValues();
  void RaiseVariablesChanged() { variablesChanged_.Raise(); }

 private:
  class Var;
  std::shared_ptr<ICleverTapVar> Add(const std::string& name, CleverTapValue defaultValue);

  std::vector<DefineCall> defines_;
  std::shared_ptr<std::map<std::string, CleverTapValue>> remote_ = std::make_shared<std::map<std::string, CleverTapValue>>();
  Event<> variablesChanged_;
};

}  // namespace Engine
