#pragma once
// The definition assets designers fill in for each kind of screen (all derive from
// UIViewControllerDefinition):
//   BaseViewControllerDefinition   context title, tracking, help, surfacing and refresh-boost
//                                  settings, read by other subsystems through `baseDefinition()`
//   ViewControllerDefinition, GridViewControllerDefinition   standard and grid screens
//   ModalViewControllerDefinition  the navigation-bar item kept in front of the modal screen
//   TileViewControllerDefinition   (directly from UIViewControllerDefinition) tile availability
// Data file fields carry the flags and texts; asset references are set by the owner. Main thread.
#include <memory>
#include <string>
#include <vector>

#include "engine/text/LocalizedString.h"
#include "framework/presentation/navigation/ContentRestrictionBase.h"
#include "framework/presentation/navigation/UINavigationBarItemIdentifier.h"
#include "framework/presentation/navigation/UIViewControllerDefinition.h"
#include "framework/presentation/screens/HelpDefinition.h"

namespace Orvex::Presentation {

class BaseViewControllerDefinition : public UIViewControllerDefinition {
 public:
  using UIViewControllerDefinition::UIViewControllerDefinition;

  bool hasContextTitle = false;
  Engine::LocalizedString titleLocalization;
  Engine::LocalizedString subTitleLocalization;
  bool isTrackingEnabled = false;
  std::string trackedName;
  bool hasHelpTexts = false;
  std::shared_ptr<HelpDefinition> helpDefinition;
  bool hasSurfacing = false;
  Engine::LocalizedString surfacingLocalization;
  bool hasCustomSurfacingKey = false;
  std::string customSurfacingKey;
  bool shouldContinuousBoost = false;

  void Deserialize(const Engine::AssetReader& fields) override;
};

class ViewControllerDefinition : public BaseViewControllerDefinition {
 public:
  using BaseViewControllerDefinition::BaseViewControllerDefinition;
};

class GridViewControllerDefinition : public BaseViewControllerDefinition {
 public:
  using BaseViewControllerDefinition::BaseViewControllerDefinition;
};

class ModalViewControllerDefinition : public BaseViewControllerDefinition {
 public:
  using BaseViewControllerDefinition::BaseViewControllerDefinition;

  bool shouldHighlightNavigationBarItem = false;
  std::shared_ptr<UINavigationBarItemIdentifier> navigationBarItem;

  void Deserialize(const Engine::AssetReader& fields) override;
};

class TileViewControllerDefinition : public UIViewControllerDefinition {
 public:
  using UIViewControllerDefinition::UIViewControllerDefinition;

  bool isAlwaysAvailable = true;
  std::vector<std::shared_ptr<ContentRestrictionBase>> restrictions;

  void Deserialize(const Engine::AssetReader& fields) override;
};

}  // namespace Orvex::Presentation
