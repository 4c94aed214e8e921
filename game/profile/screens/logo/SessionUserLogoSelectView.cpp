/*
 * Previews the franchise name, user name and logo being chosen and keeps them in step with the
 * logo grid. Configure sends a position to both the preview and the grid; a tap comes back through
 * the grid's event and updates the preview only. Positions are grid rows and also index this
 * view's own collection, so both collections must list the definitions in the same order. The
 * preview user carries the collectible id, not the position.
 */
#include "game/profile/screens/logo/SessionUserLogoSelectView.h"

#include "game/profile/screens/logo/FranchiseStyleOf.h"

namespace VNT::Profile {

using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;
using Orvex::CollectionView::UICollectionViewScrollPosition;
using Orvex::Content::CollectibleDefinitionPtr;

void SessionUserLogoSelectView::Awake() {
  BaseViewControllerView::Awake();
  if (auto* grid = _franchiseLogoSelectCollectionView.get()) {
    // Weak, so that the grid's event does not keep this view alive.
    std::weak_ptr<SessionUserLogoSelectView> weak = SharedAs<SessionUserLogoSelectView>();
    _selectionListener = grid->onSelectionChanged.Add([weak](std::int64_t position, CollectibleDefinitionPtr definition) {
      if (auto self = weak.lock()) self->OnSelectedPreviewChanged(position, definition);
    });
  }
}

void SessionUserLogoSelectView::OnDestroy() {
  BaseViewControllerView::OnDestroy();
  if (auto* grid = _franchiseLogoSelectCollectionView.get()) grid->onSelectionChanged.Remove(_selectionListener);
}

CollectibleDefinitionPtr SessionUserLogoSelectView::DefinitionAt(std::int64_t position) const {
  // Negative positions are refused before the cast, which would turn -1 into a huge index. With 85
  // definitions, 84 is the last position that gives one; 85 gives null.
  if (!_collectibleDefinitionCollection || position < 0) return nullptr;
  const auto& all = _collectibleDefinitionCollection->GetAll();
  return static_cast<std::size_t>(position) < all.size() ? all[static_cast<std::size_t>(position)] : nullptr;
}

void SessionUserLogoSelectView::ShowLargeLogo(const CollectibleDefinitionPtr& definition) {
  if (auto* image = _userLogoImageView.get()) image->SetSprite(LargeLogoOf(definition.get()));
}

void SessionUserLogoSelectView::Configure(std::int32_t selectedStyleId, const std::string& franchiseName,
                                          const std::string& userName) {
  _selectedStyleId = selectedStyleId;
  const auto definition = DefinitionAt(selectedStyleId);

  auto franchise = std::make_shared<Account::FranchiseViewModel>();
  // An empty name is replaced by the localized text in the preview model only; the caller's string
  // is not changed.
  franchise->name = franchiseName.empty() ? _franchiseNameLocalizedString.GetLocalizedString() : franchiseName;
  if (auto* view = _franchiseBindableView.get()) view->Bind(franchise);

  // The preview draws its logo from logoId, a collectible id: the definition's, as a tap gives it
  // (the position itself would draw another logo than the one selected in the grid).
  auto user = std::make_shared<Account::UserViewModel>();
  // Without a definition the position goes in unchanged: position 200 in a collection of 85 gives
  // logoId 200.
  user->logoId = definition ? definition->id : selectedStyleId;
  user->name = userName.empty() ? _usernameLocalizedString.GetLocalizedString() : userName;
  if (auto* view = _userBindableView.get()) view->Bind(user);

  ShowLargeLogo(definition);

  if (auto* grid = _franchiseLogoSelectCollectionView.get()) {
    // Selecting reloads the grid, so it comes before the scroll to the row. It raises no
    // onSelectionChanged, so OnSelectedPreviewChanged is not entered from this call.
    grid->SetSelectedStyle(selectedStyleId);
    grid->ScrollToItem(IndexPath{.section = 0, .row = selectedStyleId, .index = 0, .type = UICollectionViewCellType::Cell},
                       UICollectionViewScrollPosition::Center, false);
  }
}

void SessionUserLogoSelectView::OnSelectedPreviewChanged(std::int64_t position, const CollectibleDefinitionPtr& definition) {
  _selectedStyleId = position;
  if (auto* view = _userBindableView.get()) {
    // The user already bound is changed in place, which keeps the name Configure gave it; a new
    // one is made only when none is bound. With a null definition the logo id stays as it was.
    auto user = view->model ? view->model : std::make_shared<Account::UserViewModel>();
    if (definition) user->logoId = definition->id;
    view->Bind(user);
  }
  // The franchise's values have not changed, so the model is bound again as it is; without a model
  // there is nothing to rebind.
  if (auto* view = _franchiseBindableView.get(); view && view->model) view->Rebind();
  // The style is found by position in this view's collection, not from `definition`. Without a
  // style the subtitle keeps its last colour, while the large logo is cleared.
  const auto style = FranchiseStyleOf(DefinitionAt(_selectedStyleId).get());
  if (auto* text = _subTitleTextView.get(); text && style) text->SetColor(style->contrastColor);
  if (auto* image = _userLogoImageView.get()) image->SetSprite(style ? style->largeSprite : nullptr);
}

}  // namespace VNT::Profile
