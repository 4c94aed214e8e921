#pragma once
// The designer-made description of a screen: back-key behaviour, navigation-bar items, the
// transition animator (none: no transition at all) and typed metadata. Typed screens answer theirs
// through UIViewController::baseDefinition(); the screen copies `respondsToBackButton` when it
// starts. Data file fields: "respondsToBackButton" (default true); the references are set by the
// definition's owner. Main thread.
#include <memory>
#include <vector>

#include "framework/core/config/BaseConfigAsset.h"
#include "framework/core/foundation/OrvexMetadataCollection.h"

namespace Orvex::Presentation {

class UINavigationBarItemIdentifier;
class UIViewControllerTransitionAnimator;

class UIViewControllerDefinition : public Core::BaseConfigAsset {
 public:
  using Core::BaseConfigAsset::BaseConfigAsset;

  bool respondsToBackButton = true;
  std::vector<std::shared_ptr<UINavigationBarItemIdentifier>> navigationBarItems;
  std::shared_ptr<UIViewControllerTransitionAnimator> transitionAnimator;
  Core::OrvexMetadataCollection metadata;

  void Deserialize(const Engine::AssetReader& fields) override;
};

}  // namespace Orvex::Presentation
