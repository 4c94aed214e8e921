#pragma once
// One tab of a tab screen or a layout, made by designers: the template of the tab's screen
// (addressed by asset key; its root carries a UIViewController), the tab button's icon and title
// (none hides them), the availability rules handed to the content restriction handler, and the
// badge tasks counted on the tab's button (handed on whatever hasTaskNotification says).
//
// Data file fields (each optional, the defaults above): "viewControllerTemplate" (the key),
// "isAlwaysAvailable", "restrictions" (restriction assets by key), "hasTaskNotification",
// "taskNotificationIdentifiers" (identifier assets by key or inline, {"value": "UnopenedPack"}).
// The icon and title are editor art and text references, not read from data files. A restriction
// key naming no restriction is a FormatException naming the asset.
#include <memory>
#include <string>
#include <vector>

#include "engine/text/LocalizedString.h"
#include "engine/ui/Sprite.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/presentation/navigation/ContentRestrictionBase.h"
#include "framework/ui/notifications/UITaskNotificationIdentifier.h"

namespace Orvex::Presentation {

class TabDefinition : public Core::BaseConfigAsset {
 public:
  std::string viewControllerTemplate;  // the template's asset key
  std::shared_ptr<Engine::Sprite> icon;
  Engine::LocalizedString title;
  bool isAlwaysAvailable = true;  // available without asking its restrictions
  std::vector<std::shared_ptr<ContentRestrictionBase>> restrictions;
  bool hasTaskNotification = false;
  std::vector<std::shared_ptr<UI::UITaskNotificationIdentifier>> taskNotificationIdentifiers;

  void Deserialize(const Engine::AssetReader& fields) override;
};

}  // namespace Orvex::Presentation
