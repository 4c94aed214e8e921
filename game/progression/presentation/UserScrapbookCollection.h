#pragma once
// What other screens read of the season progression: whether the user's collection book holds an
// entity, and the view of the owned-player collection tile (the count, then a localized word).
#include <cstdint>
#include <memory>

#include "engine/text/LocalizedString.h"
#include "framework/presentation/tiles/TileViewControllerView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/contracts/IView.h"

namespace VNT::Progression {

class IUserScrapbookCollection {
 public:
  virtual ~IUserScrapbookCollection() = default;
  // For entity type 3, a content player card.
  virtual bool IsCollected(std::int32_t entityType, std::int64_t entityId) const = 0;
};

class IUserPlayerCollectionTileView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(std::int32_t playerCount) = 0;
};

class UserPlayerCollectionTileView : public Orvex::Presentation::TileViewControllerView, public IUserPlayerCollectionTileView {
 public:
  void DidFailToLoadData() override { TileViewControllerView::DidFailToLoadData(); }
  void DidLoadNoData() override {}
  // "{0} {1}": the count, then the localized word.
  void DidLoadData(std::int32_t playerCount) override {
    if (_playerCountAmountTextView) {
      _playerCountAmountTextView->SetText(std::to_string(playerCount) + " " + _playerCountAmountLocalizedString.GetLocalizedString());
    }
  }

  // ---- Editor data ----------------------------------------------------------------------------
  std::shared_ptr<Orvex::UI::UITextView> _playerCountAmountTextView;
  Engine::LocalizedString _playerCountAmountLocalizedString;
};

}  // namespace VNT::Progression
