/*
 * Turns granted references into view models in one pass without suspending and hands them to the
 * bound view, which binds them before it starts its opening animation.
 */
#include "game/shop/presentation/EntityReferenceClaim.h"

#include <vector>

namespace VNT::Shop {

Engine::Task<void> EntityReferenceClaimPresenter::LoadDataAsync(Orvex::Content::UserEntityReferenceList entityReferences) {
  std::vector<Orvex::Content::EntityReferencePtr> entities;
  // An absent list and null references are skipped, but a null entity inside a reference still
  // goes to the mapper.
  if (entityReferences)
    for (const auto& reference : *entityReferences)
      if (reference) entities.push_back(reference->entity);
  const auto models = _entityReferenceViewModelMapper->MapMany(entities);
  auto view = _view();
  if (!models || models->empty()) {
    if (view) view->DidFailToLoadData();
    co_return;
  }
  if (view) view->DidLoadData(models);
}

void EntityReferenceClaimView::DidLoadData(Orvex::Content::EntityReferenceViewModelList entityReferenceViewModels) {
  if (_entityReferencesBindableView) _entityReferencesBindableView->Bind(std::move(entityReferenceViewModels));
  if (_appearAnimation) _appearAnimation->Play();
}

void EntityReferenceClaimView::DidLoadNoData() {
  BaseViewControllerView::DidLoadNoData();
  onDismiss.Raise();
}

}  // namespace VNT::Shop
