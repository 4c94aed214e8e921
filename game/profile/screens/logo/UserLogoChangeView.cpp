/*
 * Fills the logo change screen and turns the player's picks into a live preview. DidLoadData has
 * to come first for the preview, since the user model it keeps is what a pick writes to and what
 * GetStyleId reads back. After that, control arrives through the two events wired in AddListeners:
 * a pick in the grid runs UpdatePreview, and a dropdown value goes on to the grid's filter.
 */
#include "game/profile/screens/logo/UserLogoChangeView.h"

#include <utility>

namespace VNT::Profile {

using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;
using Orvex::CollectionView::UICollectionViewScrollPosition;

// Entries without a logo are passed over but still count as rows: a match in the third row of the
// second section gives section 1, row 2.
IndexPath UserLogoChangeView::GetSelectedIndexPath(const Profile::LogoGroups& sections, std::int64_t collectibleId) {
  for (std::size_t section = 0; section < sections.size(); ++section) {
    const auto& entries = sections[section].second;
    for (std::size_t row = 0; row < entries.size(); ++row)
      if (entries[row].logo && entries[row].logo->id == collectibleId)
        return IndexPath{.section = static_cast<std::int32_t>(section), .row = static_cast<std::int32_t>(row), .index = 0,
                         .type = UICollectionViewCellType::Cell};
  }
  return IndexPath::empty;
}

void UserLogoChangeView::DidLoadData(std::shared_ptr<Account::UserViewModel> user,
                                     std::shared_ptr<Account::FranchiseViewModel> franchise,
                                     Profile::LogoGroups franchiseStyleDefinitions) {
  _userViewModel = std::move(user);
  // Read only after the model is stored, because GetStyleId looks into _userViewModel; a null user
  // gives 0.
  const std::int64_t logoId = GetStyleId();
  auto* grid = collectionView.get();
  if (grid) grid->SetSelectedStyle(static_cast<std::int32_t>(logoId));
  if (auto* view = _userBindableView.get()) view->Bind(_userViewModel);
  if (auto* view = _franchiseBindableView.get()) view->Bind(std::move(franchise));
  if (!grid) return;
  auto data = std::make_shared<FranchiseLogoChangeCollectionView::DataSource>();
  // When two groups share a section key, only the first is added. The entries are copied into a
  // vector of the data source's own.
  for (const auto& [section, entries] : franchiseStyleDefinitions)
    if (!data->ContainsKey(section)) data->Add(section, std::make_shared<std::vector<Profile::LogoEntry>>(entries));
  grid->SetDataSource(std::move(data));
  const IndexPath selected = GetSelectedIndexPath(franchiseStyleDefinitions, logoId);
  if (!(selected == IndexPath::empty)) grid->ScrollToItem(selected, UICollectionViewScrollPosition::Center, false);
}

void UserLogoChangeView::UpdatePreview(std::int64_t id, std::int64_t styleId, bool collected) {
  _selectedId = id;
  if (_userViewModel) {
    // Writes into the shared model, not a copy, so GetStyleId returns the picked logo from here
    // on, even one that is not collected.
    _userViewModel->logoId = styleId;
    if (auto* view = _userBindableView.get()) view->Bind(_userViewModel);
  }
  if (auto* button = confirmButton.get()) button->SetInteractable(collected);
}

void UserLogoChangeView::AddListeners() {
  BaseViewControllerView::AddListeners();
  // The handlers hold the view weakly, so a subscription does not keep it alive and a late event
  // does nothing.
  std::weak_ptr<UserLogoChangeView> weak = SharedAs<UserLogoChangeView>();
  if (auto* grid = collectionView.get()) {
    _listenedCollection = grid->SharedAs<FranchiseLogoChangeCollectionView>();
    _selectToken = grid->onSelect.Add([weak](std::int64_t id, std::int64_t styleId, bool collected) {
      if (auto self = weak.lock()) self->UpdatePreview(id, styleId, collected);
    });
  }
  if (auto* dropdown = logoLocationFilterDropdown.get()) {
    _listenedDropdown = dropdown->SharedAs<UI::LogoLocationFilterDropdown>();
    _filterToken = dropdown->onValueChanged.Add([weak](std::int64_t value) {
      auto self = weak.lock();
      if (!self) return;
      if (auto* grid = self->collectionView.get()) grid->SetLocationFilter(value);
    });
  }
}

void UserLogoChangeView::RemoveListeners() {
  BaseViewControllerView::RemoveListeners();
  // Goes through the held pointers, so each token returns to the object that issued it; the resets
  // below make a repeated call skip this.
  if (_listenedCollection) _listenedCollection->onSelect.Remove(_selectToken);
  if (_listenedDropdown) _listenedDropdown->onValueChanged.Remove(_filterToken);
  _listenedCollection.reset();
  _listenedDropdown.reset();
}

}  // namespace VNT::Profile
