/*
 * Turns stored announcements into the view models the inbox binds, resolving the product a message
 * offers along the way. MapMany runs MapSingle on each non-null entry, and a malformed product id
 * thrown there ends the whole batch without a list.
 */
#include "startup/liveops/presentation/AnnouncementViewModel.h"

#include "framework/core/foundation/IDictionaryExtensions.h"

namespace VNT::LiveOps {

AnnouncementViewModelList AnnouncementViewModelMapper::MapMany(const AnnouncementList& announcements) {
  AnnouncementViewModelList viewModels;
  viewModels.reserve(announcements.size());
  // Null entries are kept, so index i of the result still belongs to index i of the input.
  for (const auto& announcement : announcements) viewModels.push_back(announcement ? MapSingle(*announcement) : nullptr);
  return viewModels;
}

AnnouncementViewModelPtr AnnouncementViewModelMapper::MapSingle(const Announcement& announcement) const {
  const std::int64_t productId =
      announcement.data ? Orvex::Core::Extensions::GetLongValue(*announcement.data, AnnouncementKeys::kProductId, 0) : 0;
  auto viewModel = std::make_shared<AnnouncementViewModel>();
  viewModel->id = announcement.id;
  viewModel->title = announcement.title;
  viewModel->subTitle = announcement.subTitle;
  viewModel->isRead = announcement.isRead;
  viewModel->imageUrl = announcement.imageUrl;
  viewModel->deliveryDate = announcement.deliveryDate;
  // The dictionary is shared with the announcement, not copied; only a missing one is replaced by
  // a new, empty one.
  viewModel->data = announcement.data ? announcement.data : std::make_shared<Orvex::Core::Dictionary>();
  viewModel->cleverTapInboxMessage = announcement.cleverTapInboxMessage;
  // With id 0 or no collection `product` stays null.
  if (productId != 0 && _productViewModelCollection) viewModel->product = _productViewModelCollection->GetByIdentifier(productId);
  return viewModel;
}

}  // namespace VNT::LiveOps
