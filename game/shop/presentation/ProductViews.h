#pragma once
// Plain product displays configured with a list of products (main thread):
//
//   VNTProductView          the family's base: Configure(products)
//   ProductEntityTypeView   binds the first product
//   ProductItemLogoView     binds the first product
//   ProductItemDefaultView  binds the first product; its amount text is the number of products
//   ProductBundleView       binds the first product; its entity lists are enabled with it
//   ShopTileView            the main menu's shop tile (nothing of its own)
#include <memory>
#include <vector>

#include "engine/ui/ComponentRef.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/economy/presentation/EconomyBindableViews.h"
#include "framework/presentation/tiles/TileViewControllerView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/components/UIView.h"
#include "game/shop/presentation/ProductPackView.h"

namespace VNT::Shop {

class VNTProductView : public Orvex::UI::UIView {
 public:
  virtual void Configure(const std::vector<Orvex::Economy::ProductViewModelPtr>& products) = 0;

 protected:
  static Orvex::Economy::ProductViewModelPtr First(const std::vector<Orvex::Economy::ProductViewModelPtr>& products) {
    return products.empty() ? nullptr : products.front();
  }
};

class ProductEntityTypeView : public VNTProductView {
 public:
  void Configure(const std::vector<Orvex::Economy::ProductViewModelPtr>& products) override;
  Engine::ComponentRef<Orvex::Economy::ProductBindableView> _bindableView;
};

class ProductItemLogoView : public VNTProductView {
 public:
  void Configure(const std::vector<Orvex::Economy::ProductViewModelPtr>& products) override;
  Engine::ComponentRef<Orvex::Economy::ProductBindableView> _bindableView;
};

class ProductItemDefaultView : public VNTProductView {
 public:
  void Configure(const std::vector<Orvex::Economy::ProductViewModelPtr>& products) override;
  Engine::ComponentRef<Orvex::Economy::ProductBindableView> _bindableView;
  Engine::ComponentRef<Orvex::UI::UITextView> _amountTextView;
};

class ProductBundleView : public VNTProductView {
 public:
  void Configure(const std::vector<Orvex::Economy::ProductViewModelPtr>& products) override;
  Engine::ComponentRef<Orvex::Economy::ProductBindableView> _bindableView;
  std::vector<Engine::ComponentRef<RewardViewList>> _entities;
};

class ShopTileView : public Orvex::Presentation::TileViewControllerView {};

}  // namespace VNT::Shop
