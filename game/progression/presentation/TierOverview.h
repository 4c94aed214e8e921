#pragma once
// The tier overview screen: the modal screen asks its presenter (tiers/TierOverviewPresenter.h) when
// it loads; the view keeps what it was given. Main thread.
#include <memory>

#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ModalViewController.h"
#include "game/content/presentation/Tiers.h"

namespace VNT::Progression {

class TierOverviewView : public Orvex::Presentation::BaseViewControllerView, public virtual Orvex::Content::ITierOverviewView {
 public:
  void DidLoadData(const Orvex::Content::TierViewModelList& model, std::int32_t tierPoints) override {
    _tiers = model;
    _tierPoints = tierPoints;
  }
  const Orvex::Content::TierViewModelList& tiers() const noexcept { return _tiers; }
  std::int32_t tierPoints() const noexcept { return _tierPoints; }

 private:
  Orvex::Content::TierViewModelList _tiers;
  std::int32_t _tierPoints = 0;
};

class TierOverviewViewController final
    : public Orvex::Presentation::ModalViewController<TierOverviewView, Orvex::Content::ITierOverviewView,
                                                      Orvex::Content::ITierOverviewPresenter> {
  using Base = Orvex::Presentation::ModalViewController<TierOverviewView, Orvex::Content::ITierOverviewView,
                                                        Orvex::Content::ITierOverviewPresenter>;

 public:
  void ViewDidLoad() override {
    Base::ViewDidLoad();
    if (_presenter) _presenter->LoadDataAsync().Forget();
  }
};

}  // namespace VNT::Progression
