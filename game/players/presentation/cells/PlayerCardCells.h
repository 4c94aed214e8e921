#pragma once
// The cells of the game's player collection views: a card cell, a line-up cell (card, highlight
// and rank) and the section header with the position's name.
//
//   PlayerCardCollectionViewCell       Configure(model): the base (appear animation when asked),
//                                      then the card binds the model; Configure(model, comparing):
//                                      never the appear animation, then the card binds both;
//                                      SetDisabled does nothing
//   PlayerCardLineupCollectionViewCell Configure(item): base, card (and the optional context card)
//                                      bind the player, style Highlighted or Default, the optional
//                                      rank text `_rankLocalization` with rank + 1; the pair form
//                                      first does that, then binds both cards with the comparing
//                                      player and sets style and rank again; SetDisabled: overlay
//                                      alpha 1 or 0
//   PlayerCardCollectionViewHeader     the position's Title from `_positionCollection`
// Main thread.
#include <cstdint>
#include <memory>
#include <tuple>

#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/ui/components/UITextView.h"
#include "game/players/data/Player.h"
#include "game/players/presentation/PlayerDefinitionCollections.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/players/presentation/UserPlayerViewModel.h"

namespace VNT::UI {

template <class TBindable>
class IPlayerCollectionViewCell {
 public:
  virtual ~IPlayerCollectionViewCell() = default;
  virtual void Configure(TBindable model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) = 0;
  virtual void Configure(TBindable model, TBindable comparing, Orvex::CollectionView::IndexPath indexPath,
                         bool shouldAnimateAppear) = 0;
  virtual void SetDisabled(bool isDisabled) = 0;
};

class PlayerCardCollectionViewCell : public Orvex::CollectionView::BaseCollectionViewCell<Players::UserPlayerViewModelPtr>,
                                     public IPlayerCollectionViewCell<Players::UserPlayerViewModelPtr> {
 public:
  void Configure(Players::UserPlayerViewModelPtr model, Orvex::CollectionView::IndexPath indexPath,
                 bool shouldAnimateAppear) override;
  void Configure(Players::UserPlayerViewModelPtr model, Players::UserPlayerViewModelPtr comparing,
                 Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;
  void SetDisabled(bool) override {}

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Players::UserPlayerBindableView> _bindableView;
};

class PlayerCardCollectionViewHeader : public Orvex::CollectionView::BaseCollectionViewCell<Players::Player::Position> {
 public:
  using BaseCollectionViewCell::Configure;
  void Configure(Players::Player::Position position, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimate) override;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UITextView> _positionTextView;
  std::shared_ptr<Players::PlayerLocalizedPositionCollection> _positionCollection;
};

// (player, highlighted, rank)
using LineupCellItem = std::tuple<Players::UserPlayerViewModelPtr, bool, std::int32_t>;

class PlayerCardLineupCollectionViewCell : public Orvex::CollectionView::BaseCollectionViewCell<LineupCellItem>,
                                           public IPlayerCollectionViewCell<LineupCellItem> {
 public:
  void Configure(LineupCellItem item, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimate) override;
  void Configure(LineupCellItem item, LineupCellItem comparing, Orvex::CollectionView::IndexPath indexPath,
                 bool shouldAnimateAppear) override;
  void SetDisabled(bool isDisabled) override;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Engine::CanvasGroup> _disabledOverlayCanvasGroup;
  Engine::ComponentRef<Players::UserPlayerBindableView> userPlayerBindableView;
  Engine::ComponentRef<Players::UserPlayerBindableView> contextUserPlayerBindableView;  // optional
  Engine::ComponentRef<Orvex::UI::UITextView> _rankTextView;                            // optional
  Engine::LocalizedString _rankLocalization;  // one argument: the rank from 1

 private:
  void ApplyStateAndRank(const LineupCellItem& item);
};

}  // namespace VNT::UI
