/*
 * Feeds a sectioned list from a map of user rewards, then answers the list's two requests for an
 * index path: the cell to show and its size. Both read the item back through GetValue, so the data
 * source comes first. An item's width depends on its own reward, while its height comes from the
 * layout.
 */
#include "game/progression/presentation/UserRewardClaimCollectionView.h"

#include <algorithm>
#include <vector>

namespace Orvex::CollectionView {
// The header declares these three as extern templates, so files including it emit no code of their
// own and link against the instantiations here.
template class UICollectionView<std::int64_t, Orvex::Content::UserRewardViewModelPtr>;
template class internal::StatusCollectionView<std::int64_t, Orvex::Content::UserRewardViewModelPtr>;
template class BaseCollectionView<std::int64_t, Orvex::Content::UserRewardViewModelPtr>;
}  // namespace Orvex::CollectionView

namespace VNT::Progression {

using Orvex::CollectionView::IndexPath;

void UserRewardClaimCollectionViewCell::Configure(Orvex::Content::UserRewardViewModelPtr reward,
                                                  Orvex::CollectionView::IndexPath indexPath,
                                                  bool shouldAnimateAppear) {
  BaseRewardCollectionViewCell::Configure(reward, indexPath, shouldAnimateAppear);
  // Has to run before the move below, which may leave `reward` empty.
  SetReward(reward.get());
  if (auto* view = _userRewardBindableView.get()) view->Bind(std::move(reward));
}

void UserRewardClaimCollectionView::SetDataSource(const UserRewardsById& rewards) {
  auto data = std::make_shared<DataSource>();
  for (const auto& [id, list] : rewards) data->Add(id, std::make_shared<ItemList>(list));
  // Picks the base overload that takes a data source, kept visible by the header's
  // using-declaration, so this does not call itself.
  SetDataSource(std::move(data));
}

float UserRewardClaimCollectionView::ItemWidth(const Orvex::Content::UserRewardViewModel& reward) const {
  // Stands in when the content or its entity list is missing; the width then comes to 0.
  static const std::vector<Orvex::Content::EntityReferenceViewModelPtr> none;
  const auto& entities = reward.content && reward.content->entities ? *reward.content->entities : none;
  std::vector<const Orvex::Content::EntityReferenceViewModel*> distinct;
  for (const auto& entity : entities) {
    const auto* value = entity.get();
    // The pointer comparison comes first so that two null references count as one; values are
    // compared only when both sides exist.
    const bool seen = std::any_of(distinct.begin(), distinct.end(), [value](const auto* other) {
      return other == value || (other && value && *other == *value);
    });
    if (!seen) distinct.push_back(value);
  }
  // The size is unsigned: for an empty list, subtracting 1 would wrap to a huge number instead of
  // giving no gaps.
  const float gaps = entities.empty() ? 0.0f : static_cast<float>(entities.size() - 1);
  return _width * static_cast<float>(distinct.size()) + _spacing * gaps;
}

std::shared_ptr<UserRewardClaimCollectionView::Cell> UserRewardClaimCollectionView::GetCellForIndexPath(
    const IndexPath& indexPath) {
  auto cell = Dequeue<UserRewardClaimCollectionViewCell>(indexPath);
  if (cell) cell->Configure(GetValue(indexPath), indexPath, true);
  return cell;
}

Engine::Vector2 UserRewardClaimCollectionView::SizeForItemAtIndexPath(const IndexPath& indexPath) {
  float height = 0;
  if (Engine::RectTransform* content = contentTransform.get(); content && layout())
    height = layout()->GetDesiredInsetSize(*content);
  // Only item rows are laid out here: the list has no headers or footers.
  const Orvex::Content::UserRewardViewModelPtr reward = Exists(indexPath) ? GetValue(indexPath) : nullptr;
  // A path without an item, or with a null reward, takes no width.
  return {reward ? ItemWidth(*reward) : 0.0f, height};
}

}  // namespace VNT::Progression
