#pragma once
// The screen a return from the outside web shop opens (route context "invoice_id", text).
//
//   ExternalPurchaseRedirectPresenter::LoadDataAsync(paymentId)
//       platform Web for a non-empty id, else None; IProductGetByStorePaymentIdAction through the
//       task policy (the payment lookup escapes the id into one path segment); no product or one
//       without entities -> DidLoadNoData; otherwise DidLoadData(the entities mapped by MapMany);
//       a failure -> DidFailToLoadData (after the policy's error toast). Only a bound view is told.
//   Reload()  publishes ApplicationRestartRequestMessage, which restarts the session at once; it
//       works in every state.
//   ExternalPurchaseRedirectView
//       wakes with both canvas groups off at once and the spinner due after 0.2 s; the contents or
//       the nothing-found state then hide the spinner and fade in exactly one of the two groups.
// Main thread.
#include <memory>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/content/presentation/entities/EntityReferenceBindableViews.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/economy/logic/StorePaymentActions.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/ui/contracts/IView.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Shop {

namespace ExternalPurchaseRedirectKeys {
inline constexpr const char* kInvoiceId = "invoice_id";
}

class IExternalPurchaseRedirectView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(Orvex::Content::EntityReferenceViewModelList entityReferences) = 0;
};

class IExternalPurchaseRedirectPresenter : public virtual Orvex::Presentation::IPresenter<IExternalPurchaseRedirectView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(std::string paymentId) = 0;
  virtual void Reload() = 0;
};

class ExternalPurchaseRedirectPresenter final : public Orvex::Presentation::Presenter<IExternalPurchaseRedirectView>,
                                                public IExternalPurchaseRedirectPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Economy::IProductGetByStorePaymentIdAction,
                                         Orvex::Content::IEntityReferenceViewModelMapper>;
  ExternalPurchaseRedirectPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                    std::shared_ptr<Orvex::Economy::IProductGetByStorePaymentIdAction> productGetByStorePaymentIdAction,
                                    std::shared_ptr<Orvex::Content::IEntityReferenceViewModelMapper> entityReferenceViewModelMapper)
      : Presenter(std::move(messageBus)),
        _productGetByStorePaymentIdAction(std::move(productGetByStorePaymentIdAction)),
        _entityReferenceViewModelMapper(std::move(entityReferenceViewModelMapper)) {}

  void Bind(std::shared_ptr<IExternalPurchaseRedirectView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }

  Engine::Task<void> LoadDataAsync(std::string paymentId) override;
  void Reload() override;

 private:
  std::shared_ptr<Orvex::Economy::IProductGetByStorePaymentIdAction> _productGetByStorePaymentIdAction;
  std::shared_ptr<Orvex::Content::IEntityReferenceViewModelMapper> _entityReferenceViewModelMapper;
};

class ExternalPurchaseRedirectView : public Orvex::Presentation::BaseViewControllerView, public virtual IExternalPurchaseRedirectView {
 public:
  void DidLoadData(Orvex::Content::EntityReferenceViewModelList entityReferences) override;
  void DidLoadNoData() override { ShowEmpty(); }
  void DidFailToLoadData() override { ShowEmpty(); }
  void ShowEmpty() { Show(false); }

  UI::BaseButton* reloadButton() const { return _reloadButton.get(); }

  // ---- Editor data -----------------------------------------------------------------------------
  std::shared_ptr<Orvex::UI::UIActivityIndicator> _activityIndicator;
  std::shared_ptr<Engine::CanvasGroup> _entityReferencesCanvasGroup;
  std::shared_ptr<Engine::CanvasGroup> _emptyEntityReferencesCanvasGroup;
  std::shared_ptr<Orvex::Content::EntityReferencesBindableView> _entityReferencesBindableView;
  Engine::ComponentRef<UI::BaseButton> _reloadButton;

 protected:
  void Awake() override;

 private:
  void Show(bool contents);
};

class ExternalPurchaseRedirectViewController final
    : public Orvex::Presentation::ViewController<ExternalPurchaseRedirectView, IExternalPurchaseRedirectView,
                                                 IExternalPurchaseRedirectPresenter> {
 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;
  void HandleOnReloadButtonClicked();

 private:
  Engine::Event<>::Token _reloadToken = 0;
};

void RegisterExternalPurchaseRedirectViewTypes();

}  // namespace VNT::Shop
