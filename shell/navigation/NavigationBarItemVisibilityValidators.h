#pragma once
// The game's visibility rules of navigation-bar items (configuration assets an item definition
// may reference). The bar asks them before each screen that is not shown over the current context
// appears; they hold no state of their own.
//
//   Back        the screen is presented FullScreen
//   Help        the screen's definition is a ViewControllerDefinition (or derives from it) with
//               help texts; grid and modal definitions are its siblings and never qualify
//   Inventory   never
//   EventShop   an event shop is open now (EventShopSchedule.h): the entries of "Event" in the
//               map's order, enabled ones with no window or strictly inside it; the screen is not
//               consulted. Any failure while reading the variable answers false.
#include <memory>

#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/presentation/navigation/UINavigationBarItemVisibilityValidator.h"

namespace VNT::Shell {

class BackNavigationBarItemVisibilityValidator final : public Orvex::Presentation::UINavigationBarItemVisibilityValidator {
 public:
  bool CanBecomeVisible(const std::shared_ptr<Orvex::Presentation::UIViewController>& controller) override;
};

class HelpNavigationBarItemVisibilityValidator final : public Orvex::Presentation::UINavigationBarItemVisibilityValidator {
 public:
  bool CanBecomeVisible(const std::shared_ptr<Orvex::Presentation::UIViewController>& controller) override;
};

class InventoryNavigationBarItemVisibilityValidator final
    : public Orvex::Presentation::UINavigationBarItemVisibilityValidator {
 public:
  bool CanBecomeVisible(const std::shared_ptr<Orvex::Presentation::UIViewController>&) override { return false; }
};

class EventShopNavigationBarItemVisibilityValidator final
    : public Orvex::Presentation::UINavigationBarItemVisibilityValidator {
 public:
  bool CanBecomeVisible(const std::shared_ptr<Orvex::Presentation::UIViewController>& controller) override;

 private:
  // Resolved from the container on first use.
  std::shared_ptr<Orvex::Core::IRemoteConfigCollection> _remoteConfigCollection;
};

}  // namespace VNT::Shell
