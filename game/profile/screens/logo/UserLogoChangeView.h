#pragma once
// The logo change screen's view: the owned logos in sections (FranchiseLogoChangeCollectionView),
// a filter by section, a live preview of the franchise with the picked logo, and confirm.
//
//   DidLoadData      the user view model is kept (the current user's own instance, so the preview
//                    writes into it); the grid selects the user's logo (as a 32-bit id); user and
//                    franchise views bound; the groups set as the grid's data, sections in their
//                    order; a scroll to the user's logo, centred (none when it is not listed)
//   UpdatePreview    the grid's onSelect: the owned id is kept for confirm, the kept user takes the
//                    logo id and is bound again, confirm is interactable exactly when collected
//   AddListeners     grid onSelect → UpdatePreview, filter onValueChanged → SetLocationFilter
//                    (RemoveListeners undoes both)
//
// `_selectedId` is 1 until the player picks a logo, so a confirm without a pick sends 1.
// Main thread.
#include <cstdint>
#include <memory>

#include "game/profile/screens/logo/FranchiseLogoChangeCollectionView.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/UserBindableView.h"
#include "game/profile/presentation/IUserLogoChangeView.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/engine/IndexPath.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/dropdowns/LogoLocationFilterDropdown.h"

namespace VNT::Profile {

class UserLogoChangeView : public Orvex::Presentation::BaseViewControllerView, public Profile::IUserLogoChangeView {
 public:
  void DidLoadData(std::shared_ptr<Account::UserViewModel> user, std::shared_ptr<Account::FranchiseViewModel> franchise,
                   Profile::LogoGroups franchiseStyleDefinitions) override;
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}

  void UpdatePreview(std::int64_t id, std::int64_t styleId, bool collected);
  // The held user's logoId (0 before DidLoadData).
  std::int64_t GetStyleId() const noexcept { return _userViewModel ? _userViewModel->logoId : 0; }
  std::int64_t GetSelectedUserConsumableId() const noexcept { return _selectedId; }

  // The first entry, sections then rows in order, whose logo has `collectibleId`: that section and
  // row as an item path; IndexPath::empty when there is none.
  static Orvex::CollectionView::IndexPath GetSelectedIndexPath(const Profile::LogoGroups& sections, std::int64_t collectibleId);

  void AddListeners() override;
  void RemoveListeners() override;

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<FranchiseLogoChangeCollectionView> collectionView;
  Engine::ComponentRef<UI::BaseButton> confirmButton;
  Engine::ComponentRef<UI::LogoLocationFilterDropdown> logoLocationFilterDropdown;
  Engine::ComponentRef<Account::FranchiseBindableView> _franchiseBindableView;
  Engine::ComponentRef<Account::UserBindableView> _userBindableView;

 private:
  std::int64_t _selectedId = 1;
  std::shared_ptr<Account::UserViewModel> _userViewModel;
  // The parts listened to, held until the listeners are removed.
  std::shared_ptr<FranchiseLogoChangeCollectionView> _listenedCollection;
  std::shared_ptr<UI::LogoLocationFilterDropdown> _listenedDropdown;
  Engine::Event<std::int64_t, std::int64_t, bool>::Token _selectToken = 0;
  Engine::Event<std::int64_t>::Token _filterToken = 0;
};

}  // namespace VNT::Profile
