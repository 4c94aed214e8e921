#pragma once
// The main menu's promotion tile: the running promotions as a paging carousel with page dots.
//
//   PromotionTileView            DidLoadData keeps every promotion and, at the end of the frame,
//                                shows the visible ones; each main-menu second it computes them
//                                again: the same number → the carousel only gets the timestamp (so
//                                it keeps its list even when one ended and another began), another
//                                number → the new list is shown. Showing: the carousel's data
//                                source, the dots rebuilt (hidden below two, else one per promotion
//                                with the first active); onPromoChanged moves the active dot.
//   PromotionTileViewController  LoadData when the tile loads; the tile button passes the carousel's
//                                selected promotion to DidTapPromotion; a press on the carousel plays
//                                the scale-out and its release the scale-in and DidTapPromotion, only
//                                when the selected promotion CanDeeplink(); a drag or exit plays the
//                                scale-in.
// Main thread.
#include <memory>

#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/controls/UIPageIndicatorView.h"
#include "framework/core/container/InjectionUtils.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/tiles/TileViewController.h"
#include "framework/presentation/tiles/TileViewControllerView.h"
#include "framework/ui/buttons/SelectableInteractionAnimation.h"
#include "startup/liveops/presentation/IPromotionTilePresenter.h"
#include "startup/liveops/promotions/PromotionCollectionView.h"

namespace VNT::Packs {

class PromotionTileView : public Orvex::Presentation::TileViewControllerView,
                          public Orvex::Core::IInjectable,
                          public virtual LiveOps::IPromotionTileView,
                          public Orvex::Core::ITimestampTickListener {
 public:
  void Constructor(std::shared_ptr<Orvex::Core::ITimestampTicker> timestampTicker) {
    _timestampTicker = std::move(timestampTicker);
  }

  void DidLoadData(LiveOps::PromotionViewModelList models) override;
  void DidLoadNoData() override {}
  void DidFailToLoadData() override { TileViewControllerView::DidFailToLoadData(); }
  void Tick(std::int64_t timestamp) override;

  const LiveOps::PromotionViewModelList& allPromotions() const noexcept { return _allPromotions; }
  const LiveOps::PromotionViewModelList& visiblePromotions() const noexcept { return _visiblePromotions; }

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<LiveOps::PromotionCollectionView> collectionView;
  Engine::ComponentRef<Orvex::CollectionView::UIPageIndicatorView> _pageIndicatorView;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    methods.Add(&PromotionTileView::Constructor);
  }

 private:
  LiveOps::PromotionViewModelList Visible() const;
  void Show(LiveOps::PromotionViewModelList promotions);
  void OnPromoChanged(std::int32_t to);
  static Engine::Task<void> ShowAtEndOfFrameAsync(std::weak_ptr<PromotionTileView> weak);

  std::shared_ptr<Orvex::Core::ITimestampTicker> _timestampTicker;
  bool _ticking = false;
  LiveOps::PromotionViewModelList _allPromotions;
  LiveOps::PromotionViewModelList _visiblePromotions;
  Engine::Event<std::int32_t>::Token _promoToken = 0;
  Engine::ComponentRef<LiveOps::PromotionCollectionView> _listened;
};

class PromotionTileViewController
    : public Orvex::Presentation::TileViewController<PromotionTileView, LiveOps::IPromotionTileView,
                                                     LiveOps::IPromotionTilePresenter> {
 public:
  void ViewDidLoad() override;

  Engine::ComponentRef<Orvex::UI::SelectableInteractionAnimation> _selectableAnimator;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  LiveOps::PromotionViewModelPtr Selected() const;
  void Disconnect();

  Engine::Event<>::Token _buttonToken = 0;
  Engine::Event<Orvex::CollectionView::IndexPath>::Token _willSelectToken = 0;
  Engine::Event<Orvex::CollectionView::IndexPath>::Token _didSelectToken = 0;
  Engine::Event<Orvex::CollectionView::IndexPath>::Token _didUnselectToken = 0;
  Engine::ComponentRef<LiveOps::PromotionCollectionView> _connected;
  bool _buttonConnected = false;
};

}  // namespace VNT::Packs
