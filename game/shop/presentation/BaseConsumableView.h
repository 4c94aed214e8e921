#pragma once
// How many of a set of consumables (`_items`) the user owns, with a deep link to the shop's
// consumables section. From wake to destruction it is bound to its IConsumablePresenter, which
// counts the owned fitness-timer units of those bases; the count is written as decimal text, and
// no data or a failure writes "0". The deep-link button's data gets {"ShopLocation": 8} when the
// view wakes. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/content/presentation/consumables/ConsumablePresentation.h"
#include "framework/presentation/navigation/BaseDeeplinkButton.h"
#include "framework/ui/components/BaseView.h"
#include "framework/ui/components/UITextView.h"
#include "game/shop/presentation/ConsumablePresenter.h"

namespace VNT::Shop {

class BaseConsumableView : public Orvex::UI::BaseView, public IConsumableView {
 public:
  void Constructor(std::shared_ptr<IConsumablePresenter> presenter) { _presenter = std::move(presenter); }

  void DidLoadItems(std::int32_t count) override;
  void DidLoadNoData() override;
  void DidFailToLoadData() override;

  // ---- Editor data ----------------------------------------------------------------------------
  Orvex::UI::UITextView* _amountTextView = nullptr;
  Orvex::Presentation::BaseDeeplinkButton* _storeDeeplink = nullptr;
  std::vector<Orvex::Content::ConsumableIdentifier> _items;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    BaseView::CollectInjectionMethods(methods);
    methods.Add(&BaseConsumableView::Constructor);
  }

 private:
  void ShowCount(std::int32_t count);

  std::shared_ptr<IConsumablePresenter> _presenter;
};

}  // namespace VNT::Shop
