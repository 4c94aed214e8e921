/*
 * Fills one logo cell from its entry. The values needed for the user, the opacity and the style
 * state are read first, because the entry is then moved into the base's Configure.
 */
#include "game/profile/screens/logo/FranchiseLogoChangeCollectionViewCell.h"

#include <memory>

namespace VNT::Profile {

void FranchiseLogoChangeCollectionViewCell::Configure(Profile::LogoEntry model, Orvex::CollectionView::IndexPath indexPath,
                                                      bool shouldAnimateAppear, std::int64_t selectedCellStyleId) {
  // An entry without a logo gets id 0, so it shows as selected while the selected id is 0 too.
  const std::int64_t logoId = model.logo ? model.logo->id : 0;
  const bool collected = model.owned;
  BaseCollectionViewCell::Configure(std::move(model), indexPath, shouldAnimateAppear);
  if (auto* image = _logoUiImageView.get(); image && _fallbackDefinition) image->SetSprite(_fallbackDefinition->largeSprite);
  if (auto* view = _userBindableView.get()) {
    // A new user on each call, so no value of the entry shown before stays in a reused cell.
    auto user = std::make_shared<Account::UserViewModel>();
    user->logoId = logoId;
    view->Bind(user);
  }
  if (auto* group = _canvasGroup.get()) group->SetAlpha(collected ? 1.0f : _inactiveAlpha);
  ApplyStyles(selectedCellStyleId == logoId ? Orvex::UI::StyleBootstrap::State::Selected
                                            : Orvex::UI::StyleBootstrap::State::Default);
}

}  // namespace VNT::Profile
