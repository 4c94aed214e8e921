#pragma once
// The triggered-offer popup: a full-screen controller created from a designer-set template and
// opened with the offer in its context:
//   "productid"           64-bit product id, or absent
//   "discountpercentage"  32-bit percentage, or absent
//   "message"             the text shown; absent, null or not text: none (the fallback description)
//
// TriggeredOfferView      shows the model (the product alone or, when it grants anything, with its
//                         contents), locks both buttons while a purchase runs, raises onBuy with the
//                         model when the buy button is clicked, onClose(true) after a successful
//                         purchase and onClose(false) when the player closes it or, failing that, when
//                         it is destroyed (so also after a purchase).
// TriggeredOfferViewController  loads the context into its presenter, buys on onBuy and, on
//                         onClose(true), asks the presenter to remove the popup. The marketing
//                         listener instantiates the template itself, so the controller takes its
//                         presenter from the container when it loads (none registered: it only shows).
// Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "framework/economy/presentation/EconomyBindableViews.h"
#include "framework/presentation/navigation/UIViewController.h"
#include "game/shop/presentation/TriggeredOffer.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/liveops/BaseLiveOpsView.h"

namespace VNT::Shop {

class TriggeredOfferView : public UI::BaseLiveOpsView, public virtual ITriggeredOfferView {
 public:
  Engine::Event<bool> onClose;
  Engine::Event<TriggeredOfferViewModelPtr> onBuy;

  // The close path: raises onClose(bought) and removes the controller above it from its stack.
  // Only the first call counts; a popup that answered false does not answer it again when destroyed.
  void Close(bool bought);

  // ---- ITriggeredOfferView ----------------------------------------------------------------------
  void DidLoadData(TriggeredOfferViewModelPtr model) override;
  void DidStartPurchase() override;
  void DidBuyProduct() override;
  void DidFailToBuyProduct() override;
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}

  const TriggeredOfferViewModelPtr& viewModel() const noexcept { return _viewModel; }

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<UI::BaseButton> _buyButton;
  Engine::ComponentRef<Engine::Button> _closeButton;
  Engine::ComponentRef<TriggeredOfferBindableView> _triggeredOfferBindableView;
  Engine::ComponentRef<Orvex::Economy::ProductBindableView> _actionProductBindableView;
  Engine::ComponentRef<Orvex::Economy::ProductBindableView> _productBindableView;
  Engine::ComponentRef<Orvex::Economy::ProductBindableView> _bundleProductBindableView;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetButtonsInteractable(bool interactable);

  TriggeredOfferViewModelPtr _viewModel;
  bool _closed = false;
  bool _answeredFalse = false;
  Engine::Event<>::Token _buyToken = 0;
  Engine::ComponentRef<UI::BaseButton> _listenedBuyButton;
};

class TriggeredOfferViewController : public Orvex::Presentation::UIViewController {
 public:
  // Designer-set: the popup's view inside the template.
  Engine::ComponentRef<TriggeredOfferView> _view;

  TriggeredOfferView* view() const { return _view.get(); }
  // Lets a router find the popup by its view type.
  std::shared_ptr<Orvex::Presentation::UIViewController::View> baseView() const override;
  const std::shared_ptr<ITriggeredOfferPresenter>& presenter() const noexcept { return _presenter; }

  // The context's entries, absent when missing or of another type.
  std::optional<std::int64_t> productId() const;
  std::optional<std::int32_t> discountPercentage() const;
  std::string message() const;
  // The message as the offer shows it: none when missing or no text.
  std::optional<std::string> offerMessage() const;

  // Removes this controller from its navigation stack, animated.
  void Dismiss();

  void ViewDidLoad() override;
  void HandleOnBuy(TriggeredOfferViewModelPtr viewModel);
  void HandleOnClose(bool purchasedOffer);
  void AddListeners() override;
  void RemoveListeners() override;

 protected:
  void OnDestroy() override;

 private:
  void BindPresenter();

  std::shared_ptr<ITriggeredOfferPresenter> _presenter;
  Engine::Event<bool>::Token _closeToken = 0;
  Engine::Event<TriggeredOfferViewModelPtr>::Token _buyToken = 0;
  Engine::ComponentRef<TriggeredOfferView> _listenedView;
};

}  // namespace VNT::Shop
