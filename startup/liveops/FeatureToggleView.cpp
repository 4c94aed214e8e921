/*
 * Applies a remote switch to a scene object through an injected method.
 */
#include "startup/liveops/FeatureToggleView.h"

#include "engine/core/GameObject.h"

namespace VNT::LiveOps {

void FeatureToggleView::Constructor(std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection) {
  const bool isEnabled = remoteConfigCollection->GetValue<bool>(_configKey);
  // A target that no longer exists is skipped.
  if (auto target = _target.lock()) target->SetActive(isEnabled);
}

void FeatureToggleView::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  BaseView::CollectInjectionMethods(methods);
  // Without this entry the injection would not know to call Constructor.
  methods.Add(&FeatureToggleView::Constructor);
}

}  // namespace VNT::LiveOps
