#pragma once
// The inbox list: one section of messages, newest first, with the selected row highlighted.
//   GetCellForIndexPath   an AnnouncementCollectionViewCell configured with the message, whether
//                         the path is `_selectedIndexPath` (section, row and type) and the appear flag
//   a tap on a row        Open(path), nothing else (no selection event, no release animation)
//   Open(path)            `_selectedIndexPath` = path; the message there raised through
//                         onAnnouncementSelected (the screen forwards it to its presenter)
// The selection survives reloads. The layout sizes the rows. Main thread.
#include <cstdint>

#include "shell/liveops/inbox/IAnnouncementView.h"
#include "engine/base/Event.h"
#include "framework/collection-view/views/OrvexCollectionView.h"

namespace VNT::LiveOps {

class AnnouncementCollectionView
    : public Orvex::CollectionView::OrvexCollectionView<std::int32_t, AnnouncementViewModelPtr> {
 public:
  Engine::Event<AnnouncementViewModelPtr> onAnnouncementSelected;

  void Open(const Orvex::CollectionView::IndexPath& indexPath);
  const Orvex::CollectionView::IndexPath& selectedIndexPath() const noexcept { return _selectedIndexPath; }

 protected:
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  void DidSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) override;

 private:
  Orvex::CollectionView::IndexPath _selectedIndexPath{
      .section = 0, .row = 0, .index = 0, .type = Orvex::CollectionView::UICollectionViewCellType::Cell};
};

}  // namespace VNT::LiveOps

namespace Orvex::CollectionView {
extern template class UICollectionView<std::int32_t, VNT::LiveOps::AnnouncementViewModelPtr>;
extern template class internal::StatusCollectionView<std::int32_t, VNT::LiveOps::AnnouncementViewModelPtr>;
extern template class OrvexCollectionView<std::int32_t, VNT::LiveOps::AnnouncementViewModelPtr>;
}  // namespace Orvex::CollectionView
