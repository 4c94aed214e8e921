#pragma once
// The concrete deep-link definition: a screen template addressed by key, the view type the screen
// presents, the base URL ("vnt://shop": scheme and authority only) and the restrictions guarding it.
//
//   CreateViewController   instantiates `viewControllerTemplate` through ContentDelivery at the
//                          scene's root and waits for it synchronously; takes the UIViewController
//                          on the instance's root object, gives it `data` as context (null keeps
//                          its context) and calls `onDidCreate` with it before returning
//   IsRestricted           false without restrictions; otherwise every restriction is asked at
//                          once with its own copy of `data` (an empty map for null) and the answer
//                          is true when any says false; a failing restriction fails the task
//
// Icon, title, badge identifiers and type codes are carried for others. Main thread.
//
// Data file fields (asset type "DeeplinkDefinition"): "viewControllerTemplate" (the key, required),
// "url", "type" (the view type's dotted full name, "VNT.Leagues.FranchiseLeagueCompareView") and
// "presentationMode" (0 full screen, the default; 1 over the current context). Icon, title,
// restrictions and badges are editor references, not read from data files. A missing key or an
// unknown mode is a FormatException naming the asset.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/LocalizedString.h"
#include "framework/core/config/SerializableSystemType.h"
#include "framework/presentation/navigation/ContentRestrictionBase.h"
#include "framework/presentation/navigation/UIDeepLinkDefinition.h"
#include "framework/presentation/navigation/UITaskNotificationIdentifier.h"

namespace Engine {
class Sprite;
}

namespace Orvex::Presentation {

class DeeplinkDefinition : public UIDeepLinkDefinition {
 public:
  using UIDeepLinkDefinition::UIDeepLinkDefinition;

  std::string viewControllerTemplate;  // the template's asset key
  Core::SerializableSystemType type;
  std::vector<std::shared_ptr<ContentRestrictionBase>> restrictions;
  std::shared_ptr<Engine::Sprite> icon;
  Engine::LocalizedString title;
  std::vector<std::shared_ptr<UITaskNotificationIdentifier>> taskNotificationIdentifiers;
  std::string url;
  std::vector<std::int32_t> countdownTimerType;
  std::vector<std::int32_t> eventNotificationType;
  std::vector<std::int32_t> pushNotificationTypes;

  Engine::Task<bool> IsRestricted(std::shared_ptr<Core::Dictionary> data) override;
  void CreateViewController(OnDidCreate onDidCreate, std::shared_ptr<Core::Dictionary> data) override;
  void Deserialize(const Engine::AssetReader& fields) override;
};

// Makes deep links readable from data files under "DeeplinkDefinition".
void RegisterDeeplinkAssetType();

}  // namespace Orvex::Presentation
