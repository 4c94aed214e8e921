#pragma once
// Standard screens (ViewControllerDefinition). Disposal (HandleDestroy) releases the screen's
// object. The presenter form runs a layout pass over `_layoutGroups` in ViewDidLoad (after the
// base hook: each group's horizontal input, vertical input, horizontal layout, vertical layout), so
// rows and columns are settled before the first frame is drawn.
//
//   class ShopScreen : public ViewController<ShopView, IShopView, ShopPresenter> {};
#include <memory>
#include <vector>

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "framework/presentation/screens/BaseViewController.h"
#include "framework/presentation/screens/ScreenRelease.h"
#include "framework/presentation/screens/ViewControllerDefinitions.h"

namespace Orvex::Presentation {

template <class TView, class TViewInterface = void, class TPresenter = void>
class ViewController : public BaseViewController<TView, TViewInterface, TPresenter, ViewControllerDefinition> {
 public:
  void ViewDidLoad() override {
    BaseViewController<TView, TViewInterface, TPresenter, ViewControllerDefinition>::ViewDidLoad();
    for (const auto& group : _layoutGroups) {
      if (!group) continue;
      group->CalculateLayoutInputHorizontal();
      group->CalculateLayoutInputVertical();
      group->SetLayoutHorizontal();
      group->SetLayoutVertical();
    }
  }
  void HandleDestroy() override { ReleaseScreenObject(*this); }

  std::vector<std::shared_ptr<Engine::HorizontalOrVerticalLayoutGroup>> _layoutGroups;
  std::shared_ptr<UI::UIComponent> _contextTitleView;  // read by the screen's own code
};

template <class TView>
class ViewController<TView, void, void> : public BaseViewController<TView, ViewControllerDefinition> {
 public:
  void HandleDestroy() override { ReleaseScreenObject(*this); }

  std::shared_ptr<UI::UIComponent> _contextTitleView;
};

}  // namespace Orvex::Presentation
