#pragma once
// Shows or hides a scene object by a remote switch: when the view wakes (its injection), the target
// becomes active exactly when the Boolean variable named `_configKey` is true. A name that no
// Boolean variable bears — a text variable's, say — hides it. Decided once per wake; a later change
// of the value shows the next time the view is made.
#include <memory>
#include <string>

#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/ui/components/BaseView.h"

namespace Engine {
class GameObject;
}

namespace VNT::LiveOps {

class FeatureToggleView : public Orvex::UI::BaseView {
 public:
  std::string _configKey;
  std::weak_ptr<Engine::GameObject> _target;

  void Constructor(std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection);

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;
};

}  // namespace VNT::LiveOps
