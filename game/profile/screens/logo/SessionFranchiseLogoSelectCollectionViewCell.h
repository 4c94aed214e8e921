#pragma once
// One logo of the account-creation grid: the large logo of the definition's franchise style (none
// when the definition carries no style, so a reused cell never shows the logo it showed before).
// The grid puts the cell into its Selected or Default style state after configuring it. Main thread.
#include <memory>

#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/content/presentation/collectibles/CollectiblePresentation.h"
#include "framework/ui/components/UIImageView.h"

namespace VNT::Profile {

class SessionFranchiseLogoSelectCollectionViewCell
    : public Orvex::CollectionView::BaseCollectionViewCell<Orvex::Content::CollectibleDefinitionPtr> {
 public:
  using BaseCollectionViewCell::Configure;
  void Configure(Orvex::Content::CollectibleDefinitionPtr model, Orvex::CollectionView::IndexPath indexPath,
                 bool shouldAnimateAppear) override;

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UIImageView> _imageView;
};

}  // namespace VNT::Profile
