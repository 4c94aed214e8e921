/*
 * Runs the popup on screen: the controller reads the offer from its context, binds a presenter and
 * loads the data, and the view shows it and turns clicks into onBuy and onClose. The controller
 * listens to both events and passes them on to the presenter, whose answers come back to the view.
 * The popup leaves by two routes: after a purchase the presenter asks the router to remove it, and
 * on a plain close the controller removes itself from its navigation stack.
 */
#include "game/shop/presentation/TriggeredOfferViewController.h"

#include "engine/core/GameObject.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/UINavigationController.h"

namespace VNT::Shop {

namespace {

// Null when there is no context or no such key. The result is borrowed, so callers read it at once
// and do not keep it.
const Orvex::Core::Value* Entry(const Orvex::Presentation::UIViewController& controller, const char* key) {
  const auto& context = controller.context();
  return context ? context->Find(key) : nullptr;
}

void SetShown(Orvex::Economy::ProductBindableView* view, bool shown) {
  if (!view) return;
  if (auto* object = view->GetGameObject()) object->SetActive(shown);
}

}  // namespace

// ---- View -----------------------------------------------------------------------------------------

void TriggeredOfferView::Awake() {
  BaseLiveOpsView::Awake();
  if (auto* buy = _buyButton.get()) {
    // Remembered apart from _buyButton so that OnDestroy removes the token from the button it came
    // from, even if the field has changed since.
    _listenedBuyButton = buy;
    // _viewModel is read at the click, not here, because the model arrives after Awake.
    _buyToken = buy->onClick.Add([this] { onBuy.Raise(_viewModel); });
  }
}

void TriggeredOfferView::OnDestroy() {
  if (auto* buy = _listenedBuyButton.get()) buy->onClick.Remove(_buyToken);
  _listenedBuyButton = nullptr;
  BaseLiveOpsView::OnDestroy();
  // Tells listeners that the popup went away, unless Close(false) has already said so. A purchase
  // does not set this flag, so a listener that got true is also sent false here.
  if (!_answeredFalse) {
    _answeredFalse = true;
    onClose.Raise(false);
  }
}

void TriggeredOfferView::Close(bool bought) {
  if (_closed) return;
  _closed = true;
  // Set before raising, so the destruction that follows from Dismiss does not report false a
  // second time.
  if (!bought) _answeredFalse = true;
  onClose.Raise(bought);
  auto object = GetGameObject();
  if (!object) return;
  if (auto controller = object->GetComponentInParent<TriggeredOfferViewController>(true)) controller->Dismiss();
}

void TriggeredOfferView::DidLoadData(TriggeredOfferViewModelPtr model) {
  _viewModel = std::move(model);
  if (!_viewModel) return;
  if (auto* bindable = _triggeredOfferBindableView.get()) bindable->Bind(_viewModel);
  if (auto* action = _actionProductBindableView.get()) action->Bind(_viewModel->product);
  const auto& product = _viewModel->product;
  // A product with two entities is shown as a bundle; a null product, or one whose entity list is
  // null or empty, uses the single product view.
  const bool bundle = product && product->entities && !product->entities->empty();
  auto* shown = bundle ? _bundleProductBindableView.get() : _productBindableView.get();
  auto* hidden = bundle ? _productBindableView.get() : _bundleProductBindableView.get();
  // Bound before it is activated, so it does not appear with old content. The hidden view is not
  // bound.
  if (shown) shown->Bind(product);
  SetShown(shown, true);
  SetShown(hidden, false);
}

void TriggeredOfferView::SetButtonsInteractable(bool interactable) {
  if (auto* close = _closeButton.get()) close->SetInteractable(interactable);
  if (auto* buy = _buyButton.get()) buy->SetInteractable(interactable);
}

void TriggeredOfferView::DidStartPurchase() {
  // Both buttons are locked, so the player can neither start a second purchase nor close the popup
  // while this one runs.
  SetButtonsInteractable(false);
  if (auto* buy = _buyButton.get()) buy->ShowIndicator();
}

void TriggeredOfferView::DidBuyProduct() {
  // The buy button stays disabled, since the offer has been bought; closing is possible again.
  if (auto* close = _closeButton.get()) close->SetInteractable(true);
  onClose.Raise(true);
  if (auto* buy = _buyButton.get()) buy->HideIndicator();
}

void TriggeredOfferView::DidFailToBuyProduct() {
  // Both buttons come back, so the player can try again or leave.
  SetButtonsInteractable(true);
  if (auto* buy = _buyButton.get()) buy->HideIndicator();
}

// ---- Controller -----------------------------------------------------------------------------------

std::optional<std::int64_t> TriggeredOfferViewController::productId() const {
  const auto* value = Entry(*this, "productid");
  // The kind has to match exactly: an id stored as Int32 is treated as absent, not widened.
  if (!value || value->Kind() != Orvex::Core::ValueKind::Int64) return std::nullopt;
  return value->As<std::int64_t>();
}

std::optional<std::int32_t> TriggeredOfferViewController::discountPercentage() const {
  const auto* value = Entry(*this, "discountpercentage");
  // Here Int32 is expected, so a discount of 20 stored as Int64 counts as absent and loads as 0.
  if (!value || value->Kind() != Orvex::Core::ValueKind::Int32) return std::nullopt;
  return value->As<std::int32_t>();
}

// Merges an absent message with an empty one; offerMessage keeps them apart, which the fallback
// text depends on.
std::string TriggeredOfferViewController::message() const { return offerMessage().value_or(std::string()); }

std::optional<std::string> TriggeredOfferViewController::offerMessage() const {
  const auto* value = Entry(*this, "message");
  if (!value || value->Kind() != Orvex::Core::ValueKind::String) return std::nullopt;
  return value->As<std::string>();
}

std::shared_ptr<Orvex::Presentation::UIViewController::View> TriggeredOfferViewController::baseView() const {
  auto* shown = view();
  return shown ? shown->SharedAs<TriggeredOfferView>() : nullptr;
}

void TriggeredOfferViewController::Dismiss() {
  // The stack is held weakly; once it is gone there is nothing to be removed from.
  auto stack = navigationController.lock();
  if (!stack) return;
  stack->Remove(SharedAs<Orvex::Presentation::UIViewController>(), true);
}

void TriggeredOfferViewController::BindPresenter() {
  // Keeps the presenter already resolved. Where none is registered, _presenter stays null and the
  // later steps that use it are skipped.
  if (_presenter) return;
  auto& container = Orvex::Core::DependencyContainer::Instance();
  if (!container.IsRegistered(Engine::TypeOf<ITriggeredOfferPresenter>())) return;
  _presenter = container.Resolve<ITriggeredOfferPresenter>();
  if (auto* shown = view()) _presenter->Bind(shown->SharedAs<TriggeredOfferView>());
}

void TriggeredOfferViewController::ViewDidLoad() {
  UIViewController::ViewDidLoad();
  BindPresenter();
  // Must follow BindPresenter, because the loaded model reaches the view through the presenter. A
  // missing id or discount becomes 0, while a missing message stays absent.
  if (_presenter) _presenter->LoadData(productId().value_or(0), discountPercentage().value_or(0), offerMessage());
}

void TriggeredOfferViewController::HandleOnBuy(TriggeredOfferViewModelPtr viewModel) {
  // Not awaited; the result shows up as calls on the view.
  if (_presenter) _presenter->BuyOfferAsync(std::move(viewModel)).Forget();
}

void TriggeredOfferViewController::HandleOnClose(bool purchasedOffer) {
  // False needs no action: it comes from Close, which dismisses the popup itself, or from a view
  // already being destroyed.
  if (purchasedOffer && _presenter) _presenter->HandleTriggeredOffer();
}

void TriggeredOfferViewController::AddListeners() {
  UIViewController::AddListeners();
  auto* shown = view();
  // A repeated call adds no second pair of handlers, which would start two purchases on one click.
  if (!shown || _listenedView.get()) return;
  _listenedView = shown;
  // Held weakly so that handlers stored in the view's events do not keep the controller alive.
  std::weak_ptr<TriggeredOfferViewController> weak = SharedAs<TriggeredOfferViewController>();
  _closeToken = shown->onClose.Add([weak](bool purchasedOffer) {
    if (auto self = weak.lock()) self->HandleOnClose(purchasedOffer);
  });
  _buyToken = shown->onBuy.Add([weak](TriggeredOfferViewModelPtr viewModel) {
    if (auto self = weak.lock()) self->HandleOnBuy(std::move(viewModel));
  });
}

void TriggeredOfferViewController::RemoveListeners() {
  if (auto* shown = _listenedView.get()) {
    shown->onClose.Remove(_closeToken);
    shown->onBuy.Remove(_buyToken);
  }
  // Cleared so that AddListeners can attach again later.
  _listenedView = nullptr;
  UIViewController::RemoveListeners();
}

void TriggeredOfferViewController::OnDestroy() {
  UIViewController::OnDestroy();
  // Lets go of the view, so a purchase still running does not report to it.
  if (_presenter) _presenter->Unbind();
}

}  // namespace VNT::Shop
