#pragma once
// The season-reset tracker's view inside its navigation-bar item. When it wakes in the running
// application its object is active exactly when the remote switch "SeasonReset.Trackers.Active" is
// true (decided once per wake). The route data the bar gives the tracker screen when the item is
// pressed is a new, empty map. Main thread.
#include <memory>

#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/core/foundation/Value.h"
#include "framework/ui/components/BaseView.h"

namespace VNT::Progression {

class SeasonResetTrackerNavigationBarItemView : public Orvex::UI::BaseView {
 public:
  static constexpr const char* kActiveVariable = "SeasonReset.Trackers.Active";

  void Constructor(std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection) {
    _remoteConfigCollection = std::move(remoteConfigCollection);
  }
  std::shared_ptr<Orvex::Core::Dictionary> GetDeeplinkData() const;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    BaseView::CollectInjectionMethods(methods);
    methods.Add(&SeasonResetTrackerNavigationBarItemView::Constructor);
  }
  void Awake() override;

 private:
  std::shared_ptr<Orvex::Core::IRemoteConfigCollection> _remoteConfigCollection;
};

}  // namespace VNT::Progression
