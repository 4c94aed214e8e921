#pragma once
// The views of a reward: RewardBindableView binds through its base and then, with a model, the
// model's entities into its row of entity slots; UserRewardBindableView binds through its base and
// then, with a model, its content into its reward view. Without a model neither binds anything
// further. A copy made by Instantiate binds its own parts. RewardNameLocalizedTextBinding shows the definition's title. Main thread.
#include <memory>

#include "engine/core/SharedCloneRemap.h"
#include "framework/content/presentation/entities/EntityReferenceBindableViews.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBindingWrapper.h"

namespace Orvex::Content {

class RewardBindableView : public Presentation::BaseBindableView<RewardViewModel> {
 public:
  using Presentation::BaseBindableView<RewardViewModel>::Bind;
  RewardBindableView() = default;
  // A copy made by Instantiate (a cell from its template) binds the copy's own row.
  RewardBindableView(const RewardBindableView& other)
      : BaseBindableView(other), _entityReferencesBindableView(other._entityReferencesBindableView) {
    Engine::RepointSharedOnCopy(_entityReferencesBindableView);
  }
  std::shared_ptr<EntityReferencesBindableView> _entityReferencesBindableView;

  void Bind(std::shared_ptr<RewardViewModel> viewModel) override {
    BaseBindableView::Bind(viewModel);
    if (viewModel && !Engine::IsNullOrDestroyed(_entityReferencesBindableView))
      _entityReferencesBindableView->Bind(viewModel->entities);
  }
};

class UserRewardBindableView : public Presentation::BaseBindableView<UserRewardViewModel> {
 public:
  using Presentation::BaseBindableView<UserRewardViewModel>::Bind;
  UserRewardBindableView() = default;
  // A copy made by Instantiate binds the copy's own reward view.
  UserRewardBindableView(const UserRewardBindableView& other)
      : BaseBindableView(other), _rewardBindableView(other._rewardBindableView) {
    Engine::RepointSharedOnCopy(_rewardBindableView);
  }
  std::shared_ptr<RewardBindableView> _rewardBindableView;

  void Bind(std::shared_ptr<UserRewardViewModel> viewModel) override {
    BaseBindableView::Bind(viewModel);
    if (viewModel && !Engine::IsNullOrDestroyed(_rewardBindableView)) _rewardBindableView->Bind(viewModel->content);
  }
};

class RewardNameLocalizedTextBinding : public Presentation::LocalizedTextBinding<RewardViewModel> {
 public:
  void Bind(std::shared_ptr<UI::LocalizeStringEvent> text, std::shared_ptr<RewardViewModel> model) override {
    if (model->definition) text->SetStringReference(model->definition->titleLocalization);
  }
};

class RewardLocalizedTextBindingWrapper : public Presentation::LocalizedTextBindingWrapper<RewardViewModel> {};

}  // namespace Orvex::Content
