#include "game/shop/presentation/EventShopTemplate.h"

#include <memory>

#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/presentation/navigation/UIViewControllerPresentationMode.h"
#include "framework/ui/components/UIImageView.h"
#include "game/shop/presentation/EventShopBindableView.h"
#include "game/shop/presentation/EventShopView.h"
#include "game/shop/presentation/ShopCellTemplates.h"
#include "game/ui/kit/KitComponents.h"
#include "game/ui/templates/BindingParts.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Shop {

using VNT::UI::Templates::Band;
using VNT::UI::Templates::MakeButton;
using VNT::UI::Templates::MakeRow;
using VNT::UI::Templates::MakeScreenObject;
using VNT::UI::Templates::Part;
using VNT::UI::Templates::StackTouchable;
using VNT::UI::Templates::With;

namespace {

// The content's height; the cells' widths are a share of it.
constexpr float kContentHeight = 1500;

// A shortcut button in a slot of its own: the view shows or hides the slot by the event's links.
UI::BaseButton* Shortcut(const char* name, Engine::GameObject* parent) {
  auto slot = Part(name, parent);
  return MakeButton("Button", slot.get());
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakeEventShopTemplate() {
  auto screen = MakeScreenObject(kEventShopTemplate);
  auto* root = screen.get();
  // Touch: the cells' price buttons and the shortcuts take taps, the products drag.
  root->AddComponent<Engine::GraphicRaycaster>();
  auto view = root->AddComponent<EventShopView>();

  auto spinner = Part("Spinner", root);
  auto indicator = spinner->AddComponent<UI::ActivityIndicator>();
  indicator->_canvasGroup = spinner->AddComponent<Engine::CanvasGroup>().get();
  view->_indicator = indicator.get();
  view->_sideBackgroundView = With<Orvex::UI::UIImageView>("EventPicture", root);

  // The countdown, the event's own bindable view.
  auto timer = Part("Timer", root);
  view->_timerCanvasGroup = timer->AddComponent<Engine::CanvasGroup>().get();
  auto* event = UI::Templates::Bindable<EventShopBindableView>("Event", timer.get());
  UI::Templates::BoundText<EventShopTimerTextBindingWrapper, EventShopTimerTextBinding>("Countdown", event->GetGameObject(), *event);
  view->_eventShopBindableView = event;

  // The products: a large row of packs and players beside a grid of the rest, scrolled sideways.
  // The page below the shortcuts; a drag moves it by its own length, so the grid comes into view.
  auto scrollObject = Part("Products", root);
  Band(*Engine::RectTransform::Of(scrollObject.get()), 0, 0.75f);
  auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->inertia = false;
  scroll->vertical = false;
  auto content = Part("Content", scrollObject.get());
  auto& contentRect = *Engine::RectTransform::Of(content.get());
  // A fixed height, the width of the two rows side by side.
  contentRect.SetAnchorMin({0, 0.5f});
  contentRect.SetAnchorMax({0, 0.5f});
  contentRect.SetPivot({0, 0.5f});
  contentRect.SetSizeDelta({4000, kContentHeight});
  scroll->content = &contentRect;
  view->_scrollView = scroll.get();
  view->_contentCanvasGroup = content->AddComponent<Engine::CanvasGroup>().get();
  MakeRow(*content, false);
  content->AddComponent<Engine::ContentSizeFitter>()->SetHorizontalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
  view->_contentHorizontalLayoutGroup = content->GetComponent<Engine::HorizontalLayoutGroup>().get();
  auto large = Part("Large", content.get());
  view->_largeSectionRectTransform = Engine::RectTransform::Of(large.get());
  MakeRow(*large, false);
  view->_largeSectionLayoutGroup = large->GetComponent<Engine::HorizontalLayoutGroup>().get();
  auto small = Part("Small", content.get());
  view->_smallSectionRectTransform = Engine::RectTransform::Of(small.get());
  auto grid = small->AddComponent<Engine::GridLayoutGroup>();
  grid->SetConstraintCount(2);
  view->_smallSectionLayoutGroup = grid.get();

  auto templates = Part("CellTemplates", root);
  templates->SetActive(false);
  view->_packsTemplate = Templates::PurchasableCell<EventShopPurchasableProductView>("PackCell", templates.get());
  view->_currencyTemplate = Templates::PurchasableCell<EventShopPurchasableProductView>("CurrencyCell", templates.get());

  // The five shortcuts in link order, top down.
  auto shortcuts = Part("Shortcuts", root);
  Band(*Engine::RectTransform::Of(shortcuts.get()), 0.75f, 0.95f);
  view->playGamesButton = Shortcut("PlayGames", shortcuts.get());
  view->watchAdsButton = Shortcut("WatchAds", shortcuts.get());
  view->buyPacksButton = Shortcut("BuyPacks", shortcuts.get());
  view->missionsButton = Shortcut("Missions", shortcuts.get());
  view->productTrackButton = Shortcut("ProductTrack", shortcuts.get());
  StackTouchable({view->playGamesButton->GetGameObject()->Parent(), view->watchAdsButton->GetGameObject()->Parent(),
                  view->buyPacksButton->GetGameObject()->Parent(), view->missionsButton->GetGameObject()->Parent(),
                  view->productTrackButton->GetGameObject()->Parent()});

  auto controller = root->AddComponent<EventShopViewController>();
  controller->view = view;
  return screen;
}

void RegisterEventShopTemplate() {
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kEventShopTemplate, [] {
    auto screen = MakeEventShopTemplate();
    screen->SetActive(true);
    return screen;
  });
  // The tier overview's and the navigation bar's event shop, of the currency under "CurrencyIdentifier".
  UI::Templates::AddMainLink(UI::Templates::MakeLink(kEventShopTemplate, "vnt://eventshop", Engine::TypeOf<EventShopView>(),
                                                     Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext));
}

}  // namespace VNT::Shop
