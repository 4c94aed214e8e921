#pragma once
// The tier overview screen, least form: the presenter hands the view every tier with the
// franchise's tier points (0 without a franchise); the modal screen asks it when the screen loads.
// Main thread.
#include <memory>

#include "engine/async/Task.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ModalViewController.h"
#include "game/content/presentation/Tiers.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Progression {

class TierOverviewPresenter final : public Orvex::Presentation::Presenter<Orvex::Content::ITierOverviewView>,
                                    public Orvex::Content::ITierOverviewPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Content::ITier, Account::IFranchise>;
  TierOverviewPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Orvex::Content::ITier> tier,
                        std::shared_ptr<Account::IFranchise> franchise)
      : Presenter(std::move(messageBus)), _tier(std::move(tier)), _franchise(std::move(franchise)) {}

  void Bind(std::shared_ptr<Orvex::Content::ITierOverviewView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }
  Engine::Task<void> LoadDataAsync() override;

 private:
  std::shared_ptr<Orvex::Content::ITier> _tier;
  std::shared_ptr<Account::IFranchise> _franchise;
};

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
