/*
 * Looks up what a payment granted and shows its entities or an empty state, with a button that
 * requests an application restart. The controller takes the payment id from its context and starts
 * the presenter's lookup without waiting for it. The presenter reports to whichever view is bound
 * when the answer arrives, and each outcome ends in Show, which swaps the spinner for one of two
 * canvas groups.
 */
#include "game/shop/presentation/ExternalPurchaseRedirect.h"

#include <functional>

#include "framework/core/foundation/ValueOr.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "startup/ApplicationRestartRequestMessage.h"

namespace VNT::Shop {

using Orvex::Economy::StorePayment;

Engine::Task<void> ExternalPurchaseRedirectPresenter::LoadDataAsync(std::string paymentId) {
  // The callbacks below capture this, so the coroutine holds the presenter until ExecuteAsync is
  // done with them.
  auto keepAlive = Self();
  // The platform must be worked out before the next statement moves the id away.
  const auto platform = paymentId.empty() ? StorePayment::Platform::None : StorePayment::Platform::Web;
  auto lookup = _productGetByStorePaymentIdAction->ProcessAsync({std::move(paymentId), platform});
  const std::function<void(const Orvex::Economy::ProductPtr&)> loaded = [this](const Orvex::Economy::ProductPtr& product) {
    // The view is fetched when the result arrives, not when the lookup starts, so a screen unbound
    // in between hears nothing.
    auto view = _view();
    if (!view) return;
    if (!product || product->entities.empty()) {
      view->DidLoadNoData();
      return;
    }
    view->DidLoadData(_entityReferenceViewModelMapper->MapMany(product->entities));
  };
  const Orvex::Presentation::FailureCallback failed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(lookup, loaded, failed);
}

void ExternalPurchaseRedirectPresenter::Reload() { _messageBus->Publish(Startup::ApplicationRestartRequestMessage{}); }

void ExternalPurchaseRedirectView::Awake() {
  BaseViewControllerView::Awake();
  using Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup;
  if (_entityReferencesCanvasGroup) DisableCanvasGroup(*_entityReferencesCanvasGroup, false);
  if (_emptyEntityReferencesCanvasGroup) DisableCanvasGroup(*_emptyEntityReferencesCanvasGroup, false);
  if (_activityIndicator) _activityIndicator->SetEnabledWithDelay(0.2f);
}

void ExternalPurchaseRedirectView::DidLoadData(Orvex::Content::EntityReferenceViewModelList entityReferences) {
  // Bound before Show, so the group already has its contents when it appears.
  if (_entityReferencesBindableView) _entityReferencesBindableView->Bind(std::move(entityReferences));
  Show(true);
}

void ExternalPurchaseRedirectView::Show(bool contents) {
  using Orvex::UI::CanvasGroupExtensions::SetCanvasGroupEnabled;
  if (_activityIndicator) _activityIndicator->SetDisabled();
  // The two groups get opposite flags, so a later call with the other value swaps them instead of
  // showing both.
  if (_entityReferencesCanvasGroup) SetCanvasGroupEnabled(*_entityReferencesCanvasGroup, contents, true);
  if (_emptyEntityReferencesCanvasGroup) SetCanvasGroupEnabled(*_emptyEntityReferencesCanvasGroup, !contents, true);
}

void ExternalPurchaseRedirectViewController::ViewDidLoad() {
  ViewController::ViewDidLoad();
  // A missing id becomes an empty string; the lookup still runs, with platform None.
  const auto paymentId = Orvex::Core::ValueOr<std::string>(context(), ExternalPurchaseRedirectKeys::kInvoiceId, std::string());
  if (_presenter) _presenter->LoadDataAsync(paymentId).Forget();
}

void ExternalPurchaseRedirectViewController::AddListeners() {
  ViewController::AddListeners();
  auto* button = view ? view->reloadButton() : nullptr;
  if (!button) return;
  std::weak_ptr<ExternalPurchaseRedirectViewController> weak = SharedAs<ExternalPurchaseRedirectViewController>();
  // There is room for one token only, so each add needs its remove before the next add.
  _reloadToken = button->onClick.Add([weak] {
    if (auto self = weak.lock()) self->HandleOnReloadButtonClicked();
  });
}

void ExternalPurchaseRedirectViewController::RemoveListeners() {
  ViewController::RemoveListeners();
  auto* button = view ? view->reloadButton() : nullptr;
  // A token of 0 means nothing is subscribed; resetting it afterwards makes a repeated call
  // harmless.
  if (button && _reloadToken) button->onClick.Remove(_reloadToken);
  _reloadToken = 0;
}

void ExternalPurchaseRedirectViewController::HandleOnReloadButtonClicked() {
  if (_presenter) _presenter->Reload();
}

// Has to run before the registry is asked for either of these types.
void RegisterExternalPurchaseRedirectViewTypes() {
  Orvex::Presentation::ViewTypeRegistry::Register<ExternalPurchaseRedirectView, IExternalPurchaseRedirectView>();
  Orvex::Presentation::ViewTypeRegistry::Register<ExternalPurchaseRedirectViewController>();
}

}  // namespace VNT::Shop
