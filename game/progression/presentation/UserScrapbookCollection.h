#pragma once
// What other screens read of the season progression: whether the user's collection book holds an
// entity, and the view of the owned-player collection tile (the count, then a localized word).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/text/LocalizedString.h"
#include "framework/presentation/tiles/TileViewControllerView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/contracts/IView.h"
#include "game/content/VNTEntityType.h"

namespace VNT::Progression {

// The collection book's index (the scrapbook): which content items are collectible, in which book
// group and for how many points, and which of them the user holds. Filled while the load screen runs
// (game/progression/collection-book, which also defines the two records named here); a lookup for an
// item outside the book answers 0 or none, and IsCollected answers true for it, so the player cards
// mark only what the user can still collect.
struct BaseCollectibleGroup;
struct CollectedEntity;

class IUserScrapbookCollection {
 public:
  using GroupArray = std::vector<std::shared_ptr<BaseCollectibleGroup>>;
  using CollectedArray = std::vector<std::shared_ptr<CollectedEntity>>;

  virtual ~IUserScrapbookCollection() = default;
  virtual void AddCollection(std::int64_t contentId) = 0;
  // Builds the lookup tables anew; a key met twice fails and keeps the old tables.
  virtual void SetupCaches(const GroupArray& groups) = 0;
  // Refills the held set from the collected records whose collectible is in the tables.
  virtual void SetupCollection(const CollectedArray& collected) = 0;
  // True for an item outside the book; else whether the user holds it.
  virtual bool IsCollected(Orvex::Content::VNTEntityType type, std::int64_t entityId) const = 0;
  virtual std::int64_t GetPointsByEntity(Orvex::Content::VNTEntityType type, std::int64_t entityId) const = 0;
  virtual std::int64_t GetCollectibleEntity(Orvex::Content::VNTEntityType type, std::int64_t entityId) const = 0;
  // The first group of `groups` whose id is the item's group, or none.
  virtual std::shared_ptr<BaseCollectibleGroup> GetGroupByEntity(Orvex::Content::VNTEntityType type, std::int64_t entityId,
                                                                 const GroupArray& groups) const = 0;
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
