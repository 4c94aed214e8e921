#include "game/shop/presentation/TriggeredOfferTemplate.h"

#include <memory>

#include "engine/content/AssetRegistry.h"
#include "engine/base/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ComponentRef.h"
#include "framework/economy/presentation/EconomyBindableViews.h"
#include "framework/economy/presentation/EconomyBindingWrappers.h"
#include "framework/ui/components/UIButton.h"
#include "framework/economy/presentation/ProductBindings.h"
#include "game/shop/presentation/ProductTileBindings.h"
#include "game/shop/presentation/ShopCellTemplates.h"
#include "game/shop/presentation/TriggeredOffer.h"
#include "game/shop/presentation/TriggeredOfferViewController.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/BindingParts.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Shop {

using VNT::UI::Templates::Bindable;
using VNT::UI::Templates::BoundText;
using VNT::UI::Templates::MakeButton;
using VNT::UI::Templates::MakeScreenObject;
using VNT::UI::Templates::Part;
using VNT::UI::Templates::MakeTouchable;
using VNT::UI::Templates::With;

namespace {

// The editor's listener on the close button: the player closes the popup without buying. Its
// references point into the copy it is cloned with.
class CloseOfferOnClick final : public Engine::Component {
 public:
  Engine::ComponentRef<Orvex::UI::UIButton> button;
  Engine::ComponentRef<TriggeredOfferView> view;

  void Awake() override {
    auto* close = button.get();
    if (!close) return;
    _listened = close;
    _token = close->onClick.Add([this] {
      if (auto* shown = view.get()) shown->Close(false);
    });
  }
  void OnDestroy() override {
    if (auto* close = _listened.get()) close->onClick.Remove(_token);
    _listened = nullptr;
  }

 private:
  Engine::ComponentRef<Orvex::UI::UIButton> _listened;
  Engine::Event<>::Token _token = 0;
};

}  // namespace

std::shared_ptr<Engine::GameObject> MakeTriggeredOfferTemplate() {
  auto screen = MakeScreenObject(kTriggeredOfferTemplate);
  auto* root = screen.get();
  auto* view = With<TriggeredOfferView>("View", root);
  auto* viewObject = view->GetGameObject();
  // No content group: the marketing listener loads no background for this popup, and the live-ops
  // base keeps a content group hidden until one has loaded.
  auto content = Part("Content", viewObject);

  // The offer's own texts.
  auto* offer = Bindable<TriggeredOfferBindableView>("Offer", content.get());
  auto* message = BoundText<TriggeredOfferTextBindingWrapper, TriggeredOfferMessageTextBinding>("Message", offer->GetGameObject(), *offer);
  std::static_pointer_cast<TriggeredOfferMessageTextBinding>(
      message->GetGameObject()->GetComponent<TriggeredOfferTextBindingWrapper>()->binding)
      ->_fallbackDescription = Engine::LocalizedString("Shop", "TriggeredOffer_Description");
  auto* discount = BoundText<TriggeredOfferTextBindingWrapper, TriggeredOfferDiscountValueTextBinding>("Discount", offer->GetGameObject(), *offer);
  std::static_pointer_cast<TriggeredOfferDiscountValueTextBinding>(
      discount->GetGameObject()->GetComponent<TriggeredOfferTextBindingWrapper>()->binding)
      ->_formatLocalizedString = Engine::LocalizedString("Shop", "TriggeredOffer_Discount");
  view->_triggeredOfferBindableView = offer;

  // The product shown alone or, when it grants anything, as a bundle.
  // Each named as the shop's cells name their products.
  view->_productBindableView = Bindable<Orvex::Economy::ProductBindableView>("Product", content.get());
  Templates::ProductName(*view->_productBindableView.get());
  view->_bundleProductBindableView = Bindable<Orvex::Economy::ProductBindableView>("Bundle", content.get());
  Templates::ProductName(*view->_bundleProductBindableView.get());

  // The buy button shows the first price, bound to the product it buys.
  auto* action = Bindable<Orvex::Economy::ProductBindableView>("Action", content.get());
  auto* buy = MakeButton("Buy", action->GetGameObject());
  BoundText<Orvex::Economy::ProductTextBindingWrapper, ProductVirtualPriceTextBinding>("Price", buy->_contentCanvasGroup->GetGameObject(),
                                                                                       *action);
  // A store product has no currency price: the store's own price then.
  BoundText<Orvex::Economy::ProductTextBindingWrapper, Orvex::Economy::ProductIAPPriceTextBinding>(
      "StorePrice", buy->_contentCanvasGroup->GetGameObject(), *action);
  view->_actionProductBindableView = action;
  view->_buyButton = buy;
  auto* close = With<Orvex::UI::UIButton>("Close", content.get());
  view->_closeButton = close;
  auto closing = close->GetGameObject()->AddComponent<CloseOfferOnClick>();
  closing->button = close;
  closing->view = view;

  root->AddComponent<TriggeredOfferViewController>()->_view = view;
  // Full screen: the buy and close buttons (not siblings) each in their own band of the screen.
  MakeTouchable(*root);
  return screen;
}

void RegisterTriggeredOfferTemplate() {
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kTriggeredOfferTemplate, [] {
    auto screen = MakeTriggeredOfferTemplate();
    screen->SetActive(true);
    return screen;
  });
}

}  // namespace VNT::Shop
