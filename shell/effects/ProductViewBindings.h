#pragma once
// Product bindings of the shop's tiles: a pack product's tile and a player product's card, with
// their binding bases and components.
//
//   ProductPackViewComponentBinding            the tile's product = the model; its amount = the
//                                              amount of the product's first pack reference (entity
//                                              type 1), 0 without one
//   ProductPlayerBindableViewComponentBinding  the card binds the content id of the product's first
//                                              entity reference; a product without references binds
//                                              nothing
//
// An absent model binds nothing. Main thread.
#include <memory>

#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/binding/BaseBinding.h"
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"
#include "game/players/presentation/PlayerBindableView.h"
#include "game/shop/presentation/ProductPackView.h"

namespace VNT::Effects {

template <Orvex::Presentation::Bindable TViewModel>
class ProductPackViewBinding : public Orvex::Presentation::BaseBinding<Shop::ProductPackView, TViewModel> {};

template <Orvex::Presentation::Bindable TViewModel>
class ProductPlayerBindableViewBinding : public Orvex::Presentation::BaseBinding<Players::PlayerBindableView, TViewModel> {};

class ProductPackViewComponentBinding : public ProductPackViewBinding<Orvex::Economy::ProductViewModel> {
 public:
  void Bind(std::shared_ptr<Shop::ProductPackView> view, std::shared_ptr<Orvex::Economy::ProductViewModel> model) override;
};

class ProductPlayerBindableViewComponentBinding : public ProductPlayerBindableViewBinding<Orvex::Economy::ProductViewModel> {
 public:
  void Bind(std::shared_ptr<Players::PlayerBindableView> view, std::shared_ptr<Orvex::Economy::ProductViewModel> model) override;
};

class ProductPackViewBindingWrapper final
    : public Orvex::Presentation::BaseComponentBindingWrapper<Orvex::Economy::ProductViewModel,
                                                              ProductPackViewBinding<Orvex::Economy::ProductViewModel>, Shop::ProductPackView> {};

class ProductPlayerBindableViewBindingWrapper final
    : public Orvex::Presentation::BaseComponentBindingWrapper<Orvex::Economy::ProductViewModel,
                                                              ProductPlayerBindableViewBinding<Orvex::Economy::ProductViewModel>,
                                                              Players::PlayerBindableView> {};

}  // namespace VNT::Effects
