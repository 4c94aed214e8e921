#pragma once
// A deep-link definition: the designer-made description of a reachable screen. The navigation
// controller opens it (asks IsRestricted, then CreateViewController), the router finds it by URL or
// view type, the overlay queue creates its screens through it. `presentationMode` is the mode a
// screen opened from it is shown with; `metadata` (never absent) carries markers such as
// DeeplinkForceRouteMetadata. Main thread.
#include <functional>
#include <memory>

#include "engine/async/Task.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/core/foundation/OrvexMetadataCollection.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/UIViewControllerPresentationMode.h"

namespace Orvex::Presentation {

class UIViewController;

class UIDeepLinkDefinition : public Core::BaseConfigAsset {
 public:
  using Core::BaseConfigAsset::BaseConfigAsset;
  using OnDidCreate = std::function<void(std::shared_ptr<UIViewController>)>;

  UIViewControllerPresentationMode presentationMode = UIViewControllerPresentationMode::FullScreen;
  Core::OrvexMetadataCollection metadata;

  // True when the link must not be opened now. `data` may be null.
  virtual Engine::Task<bool> IsRestricted(std::shared_ptr<Core::Dictionary> data) = 0;
  // Creates the screen, calls `onDidCreate` with it once before returning, or throws.
  virtual void CreateViewController(OnDidCreate onDidCreate, std::shared_ptr<Core::Dictionary> data) = 0;
};

}  // namespace Orvex::Presentation
