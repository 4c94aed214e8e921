#pragma once
// One logo of the logo change screen (an owned logo entry, see LogoEntry): the fallback style's
// large logo until the bindings draw the entry's own; the user view bound with a new user whose
// only value is the logo's id as logoId, so the logo bindings draw that logo; full opacity when the
// logo is collected, else `_inactiveAlpha`; the Selected style state when it is the selected logo,
// else Default. Main thread.
#include <cstdint>

#include "startup/account/bindings/UserBindableView.h"
#include "game/profile/presentation/IUserLogoChangeView.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "game/content/presentation/FranchiseStyles.h"
#include "framework/ui/components/UIImageView.h"

namespace VNT::Profile {

class FranchiseLogoChangeCollectionViewCell : public Orvex::CollectionView::BaseCollectionViewCell<Profile::LogoEntry> {
 public:
  using BaseCollectionViewCell::Configure;
  // `selectedCellStyleId`: the collectible id shown as selected.
  void Configure(Profile::LogoEntry model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear,
                 std::int64_t selectedCellStyleId);

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UIImageView> _logoUiImageView;
  Engine::ComponentRef<Account::UserBindableView> _userBindableView;
  Engine::ComponentRef<Engine::CanvasGroup> _canvasGroup;
  Content::FranchiseStyleDefinitionPtr _fallbackDefinition;
  float _inactiveAlpha = 0.5f;
};

}  // namespace VNT::Profile
