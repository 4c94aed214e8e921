#pragma once
// The view of the logo choice opened from account creation: the logo grid, a preview of the new
// franchise with its user, the chosen logo large, and the choose button its screen wires.
//
//   Awake                     listens to the grid's onSelectionChanged (OnDestroy stops, while
//                             the grid still exists)
//   Configure(position, franchiseName, userName)
//                             the position is kept; the franchise view is bound with a new
//                             franchise named franchiseName (empty: `_franchiseNameLocalizedString`),
//                             the user view with a new user named userName (empty:
//                             `_usernameLocalizedString`) whose logoId is the id of the definition
//                             at that position; the large logo of that definition's style shows; the
//                             grid selects the position and scrolls to it, centred
//   OnSelectedPreviewChanged  the tapped position is kept; the bound user takes the definition's id
//                             as logoId and both views bind again; the subtitle takes the style's
//                             contrast colour and the large logo the style's sprite
//   GetSelectedStyleId        the position (of the collection's full list)
//
// A position outside the collection's list shows no large logo and keeps the user's logo as the
// position. The definition collection is injected (Constructor). Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "game/profile/screens/logo/SessionFranchiseLogoSelectCollectionView.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/UserBindableView.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/container/InjectionUtils.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"

namespace VNT::Profile {

class SessionUserLogoSelectView : public Orvex::Presentation::BaseViewControllerView, public Orvex::Core::IInjectable {
 public:
  // Injection method.
  void Constructor(std::shared_ptr<Orvex::Content::ICollectibleDefinitionCollection> collectibleDefinitionCollection) {
    _collectibleDefinitionCollection = std::move(collectibleDefinitionCollection);
  }

  void Configure(std::int32_t selectedStyleId, const std::string& franchiseName, const std::string& userName);
  std::int64_t GetSelectedStyleId() const noexcept { return _selectedStyleId; }
  void OnSelectedPreviewChanged(std::int64_t position, const Orvex::Content::CollectibleDefinitionPtr& definition);

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<SessionFranchiseLogoSelectCollectionView> _franchiseLogoSelectCollectionView;
  Engine::ComponentRef<Account::FranchiseBindableView> _franchiseBindableView;
  Engine::ComponentRef<Account::UserBindableView> _userBindableView;
  Engine::ComponentRef<Orvex::UI::UIImageView> _userLogoImageView;
  Engine::ComponentRef<Orvex::UI::UITextView> _subTitleTextView;
  Engine::ComponentRef<Orvex::UI::UIButton> chooseFranchiseStyleButton;
  Engine::LocalizedString _usernameLocalizedString;
  Engine::LocalizedString _franchiseNameLocalizedString;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    methods.Add(&SessionUserLogoSelectView::Constructor);
  }

 private:
  // The definition at `position` of the collection's full list, or none.
  Orvex::Content::CollectibleDefinitionPtr DefinitionAt(std::int64_t position) const;
  void ShowLargeLogo(const Orvex::Content::CollectibleDefinitionPtr& definition);

  std::shared_ptr<Orvex::Content::ICollectibleDefinitionCollection> _collectibleDefinitionCollection;
  std::int64_t _selectedStyleId = 0;
  Engine::Event<std::int64_t, Orvex::Content::CollectibleDefinitionPtr>::Token _selectionListener = 0;
};

}  // namespace VNT::Profile
