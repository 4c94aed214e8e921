/*
 * On waking, passes the base ids of its items to the presenter and then writes each count that
 * comes back, with an empty or failed load shown as zero.
 */
#include "game/shop/presentation/BaseConsumableView.h"

#include <string>

#include "game/shop/presentation/ShopNavigation.h"

namespace VNT::Shop {

void BaseConsumableView::Awake() {
  BaseView::Awake();
  if (_presenter) {
    std::vector<std::int64_t> ids;
    ids.reserve(_items.size());
    for (const auto& item : _items) ids.push_back(item.identifier);
    // Bound before loading, because ConsumablePresenter drops a result that finds no view.
    _presenter->Bind(SharedAs<BaseConsumableView>());
    _presenter->LoadDataAsync(std::move(ids)).Forget();
  }
  if (_storeDeeplink) {
    auto data = std::make_shared<Orvex::Core::Dictionary>();
    // Stored as a 32-bit integer rather than as the enum, so a reader of "ShopLocation" has to ask
    // for that type.
    data->Set("ShopLocation", Orvex::Core::Value(static_cast<std::int32_t>(ShopLocation::Consumables)));
    _storeDeeplink->SetData(std::move(data));
  }
}

void BaseConsumableView::OnDestroy() {
  BaseView::OnDestroy();
  if (_presenter) _presenter->Unbind();
}

void BaseConsumableView::DidLoadItems(std::int32_t count) { ShowCount(count); }

void BaseConsumableView::DidLoadNoData() { ShowCount(0); }

void BaseConsumableView::DidFailToLoadData() { ShowCount(0); }

void BaseConsumableView::ShowCount(std::int32_t count) {
  if (_amountTextView) _amountTextView->SetText(std::to_string(count));
}

}  // namespace VNT::Shop
