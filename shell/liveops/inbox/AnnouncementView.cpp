/*
 * Passes the presenter's answers on to the list and the detail pane. Loading opens the first row,
 * and the resulting selection event comes back from the presenter as DidOpen, which redraws both
 * parts. Either part may be unassigned, so each is checked before use.
 */
#include "shell/liveops/inbox/AnnouncementView.h"

#include "framework/presentation/navigation/ViewTypeRegistry.h"

namespace VNT::LiveOps {

using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;

void AnnouncementView::DidLoadData(std::vector<AnnouncementViewModelPtr> announcements) {
  auto* list = collectionView.get();
  if (!list) return;
  // The data has to be in place before Open, which reads the message at the given path. Row 0 must
  // exist; the presenter sends an empty result to DidLoadNoData instead.
  list->SetDataSource(std::make_shared<std::vector<AnnouncementViewModelPtr>>(std::move(announcements)));
  list->Open(IndexPath{.section = 0, .row = 0, .index = 0, .type = UICollectionViewCellType::Cell});
}

void AnnouncementView::DidLoadNoData() {
  if (auto* list = collectionView.get()) list->ShowEmptyState(true);
  if (auto* pane = announcementSelectedView.get()) pane->Configure(nullptr);
}

void AnnouncementView::DidOpen(AnnouncementViewModelPtr announcement) {
  // Reloading rebuilds the cells, and that is when the newly stored selection and a changed
  // `isRead` reach the rows.
  if (auto* list = collectionView.get()) list->ReloadData(false);
  if (auto* pane = announcementSelectedView.get()) pane->Configure(std::move(announcement));
}

void AnnouncementView::DidFailToOpen() {
  if (auto* pane = announcementSelectedView.get()) pane->Configure(nullptr);
}

void AnnouncementView::DidBuyProduct(AnnouncementViewModelPtr announcement) {
  if (auto* pane = announcementSelectedView.get()) pane->Configure(std::move(announcement));
}

void AnnouncementView::DidFailToBuyProduct(AnnouncementViewModelPtr announcement) {
  if (auto* pane = announcementSelectedView.get()) pane->Configure(std::move(announcement));
}

void RegisterAnnouncementViewType() {
  Orvex::Presentation::ViewTypeRegistry::Register<AnnouncementView, Orvex::Presentation::BaseViewControllerView, IAnnouncementView>();
}

}  // namespace VNT::LiveOps
