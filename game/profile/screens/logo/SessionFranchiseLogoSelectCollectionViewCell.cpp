/*
 * Shows the large logo of one definition in a grid cell. The sprite is looked up before the
 * definition is moved to the base's Configure.
 */
#include "game/profile/screens/logo/SessionFranchiseLogoSelectCollectionViewCell.h"

#include "game/profile/screens/logo/FranchiseStyleOf.h"

namespace VNT::Profile {

void SessionFranchiseLogoSelectCollectionViewCell::Configure(Orvex::Content::CollectibleDefinitionPtr model,
                                                             Orvex::CollectionView::IndexPath indexPath,
                                                             bool shouldAnimateAppear) {
  // A null definition is allowed: LargeLogoOf answers it with no sprite.
  auto sprite = LargeLogoOf(model.get());
  BaseCollectionViewCell::Configure(std::move(model), indexPath, shouldAnimateAppear);
  if (Orvex::UI::UIImageView* image = _imageView.get()) image->SetSprite(std::move(sprite));
}

}  // namespace VNT::Profile
