#pragma once
// One card of the live-ops players popup: the styled cell's configuration, then its card view bound
// with the model. Main thread only.
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/players/presentation/UserPlayerViewModel.h"

namespace VNT::LiveOps {

class MarketingEventPlayerCollectionViewCell
    : public Orvex::CollectionView::BaseCollectionViewCell<Players::UserPlayerViewModelPtr> {
 public:
  using BaseCollectionViewCell::Configure;
  void Configure(Players::UserPlayerViewModelPtr model, Orvex::CollectionView::IndexPath indexPath,
                 bool shouldAnimateAppear) override;

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Players::UserPlayerBindableView> userPlayerBindableView;
};

}  // namespace VNT::LiveOps
