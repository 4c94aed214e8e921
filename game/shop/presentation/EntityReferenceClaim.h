#pragma once
// The items-received overlay's presenter and view (its controller derives from the reward overlay
// base and lives with the packs).
//
//   EntityReferenceClaimPresenter::LoadDataAsync(references)
//       the `entity` of every granted reference, in order, mapped by MapMany; no models (an empty
//       or absent list included) -> DidFailToLoadData, else DidLoadData(models) on the bound view.
//       Completes at once.
//   EntityReferenceClaimView
//       DidLoadData     binds the models into `_entityReferencesBindableView` (which may group by
//                       content id) and plays `_appearAnimation`
//       DidLoadNoData   raises onDismiss, which closes the screen
//       DidFailToLoadData  nothing: the empty screen waits for its close button
// Main thread.
#include <memory>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "framework/content/entities/EntityReference.h"
#include "framework/content/presentation/entities/EntityReferenceBindableViews.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/contracts/IView.h"

namespace VNT::Shop {

namespace EntityReferenceClaimKeys {
inline constexpr const char* kEntityReferences = "entityReferences";
}

class IEntityReferenceClaimView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(Orvex::Content::EntityReferenceViewModelList entityReferenceViewModels) = 0;
};

class IEntityReferenceClaimPresenter : public virtual Orvex::Presentation::IPresenter<IEntityReferenceClaimView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(Orvex::Content::UserEntityReferenceList entityReferences) = 0;
};

class EntityReferenceClaimPresenter final : public Orvex::Presentation::Presenter<IEntityReferenceClaimView>,
                                            public IEntityReferenceClaimPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Content::IEntityReferenceViewModelMapper>;
  EntityReferenceClaimPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                std::shared_ptr<Orvex::Content::IEntityReferenceViewModelMapper> entityReferenceViewModelMapper)
      : Presenter(std::move(messageBus)), _entityReferenceViewModelMapper(std::move(entityReferenceViewModelMapper)) {}

  void Bind(std::shared_ptr<IEntityReferenceClaimView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }

  Engine::Task<void> LoadDataAsync(Orvex::Content::UserEntityReferenceList entityReferences) override;

 private:
  std::shared_ptr<Orvex::Content::IEntityReferenceViewModelMapper> _entityReferenceViewModelMapper;
};

class EntityReferenceClaimView : public Orvex::Presentation::BaseViewControllerView, public virtual IEntityReferenceClaimView {
 public:
  Engine::Event<> onDismiss;

  void DidLoadData(Orvex::Content::EntityReferenceViewModelList entityReferenceViewModels) override;
  void DidLoadNoData() override;
  void DidFailToLoadData() override { BaseViewControllerView::DidFailToLoadData(); }

  Orvex::UI::UIButton* closeButton() const { return _closeButton.get(); }

  // ---- Editor data -----------------------------------------------------------------------------
  std::shared_ptr<Orvex::Content::EntityReferencesBindableView> _entityReferencesBindableView;
  std::shared_ptr<Engine::IAnimationSequenceController> _appearAnimation;
  Engine::ComponentRef<Orvex::UI::UIButton> _closeButton;
};

}  // namespace VNT::Shop
