#pragma once
// Whether a franchise passes or runs more, from the average of its three most recent matches.
//
// FranchiseTacticalApproachPresenter::LoadDataAsync(franchise, modes): a franchise id below 1 is
// no data, with no request; otherwise the recent matches of those modes (amount 3, awaited
// directly: a failure fails the returned task); none gives a balanced view model without a
// statistics read; otherwise the statistics of the match ids in order (through the shared task
// policy): none is no data, a failure is the failure state, else the franchise's average.
//
// The approach is passing ÷ (passing + running) yards, 0.5 when the sum is below 1; the visual is
// the first listed item (the fallback left out) whose range holds it, both ends inclusive, else the
// fallback. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Sprite.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/core/config/CollectionConfigAssetBase.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBinding.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SpriteBinding.h"
#include "framework/presentation/binding/wrappers/SpriteBindingWrapper.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/ui/contracts/IView.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "game/modes/data/MatchStatistics.h"
#include "game/modes/logic/MatchActions.h"
#include "game/modes/logic/MatchStatisticsActions.h"

namespace VNT::Modes {

struct VNTModesCorePresentationConstants {
  static constexpr float normalizedFranchiseTacticalApproachBalanced = 0.5f;
  static constexpr std::int32_t amountOfRecentMatches = 3;
};

struct FranchiseTacticalApproachViewModel : Orvex::Presentation::IBindable {
  std::int32_t totalRushingYards = 0;
  std::int32_t totalPassingYards = 0;
  // 0 only running, 1 only passing; balanced when the sum is below 1.
  float GetNormalizedTacticalApproach() const noexcept;
};
using FranchiseTacticalApproachViewModelPtr = std::shared_ptr<FranchiseTacticalApproachViewModel>;

class FranchiseTacticalApproachVisualDefinition : public Orvex::Core::BaseConfigAsset {
 public:
  float normalizedRangeMin = 0;
  float normalizedRangeMax = 0;
  std::shared_ptr<Engine::Sprite> iconSprite;
  Engine::LocalizedString titleLocalizedString;

  void Deserialize(const Engine::AssetReader& fields) override;
};
using FranchiseTacticalApproachVisualDefinitionPtr = std::shared_ptr<FranchiseTacticalApproachVisualDefinition>;

class FranchiseTacticalApproachVisualDefinitionCollection
    : public Orvex::Core::CollectionConfigAssetBase<FranchiseTacticalApproachVisualDefinition> {
 public:
  std::vector<FranchiseTacticalApproachVisualDefinitionPtr>& GetAllItems() { return GetAll(); }
  FranchiseTacticalApproachVisualDefinitionPtr GetByNormalizedTacticalApproach(float value);
  // The items, and the fallback named by key under "fallback" (none without the field).
  void Deserialize(const Engine::AssetReader& fields) override;

  FranchiseTacticalApproachVisualDefinitionPtr _fallback;
};

class IFranchiseTacticalApproachViewModelMapper {
 public:
  virtual ~IFranchiseTacticalApproachViewModelMapper() = default;
  virtual FranchiseTacticalApproachViewModelPtr Map(std::int64_t franchiseId, const std::vector<MatchStatisticsPtr>& statistics) = 0;
};

// The franchise's average running and passing yards (MatchStatisticsCollection::GetAverage).
class FranchiseTacticalApproachViewModelMapper final : public IFranchiseTacticalApproachViewModelMapper {
 public:
  FranchiseTacticalApproachViewModelPtr Map(std::int64_t franchiseId, const std::vector<MatchStatisticsPtr>& statistics) override;
};

class IFranchiseTacticalApproachView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(const FranchiseTacticalApproachViewModelPtr& viewModel) = 0;
};

class IFranchiseTacticalApproachPresenter : public virtual Orvex::Presentation::IPresenter<IFranchiseTacticalApproachView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(std::int64_t franchiseId, std::vector<MatchMode> matchModes) = 0;
};

class FranchiseTacticalApproachPresenter final : public Orvex::Presentation::Presenter<IFranchiseTacticalApproachView>,
                                                 public IFranchiseTacticalApproachPresenter {
 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, IMatchGetRecentAction, IMatchStatisticsGetAction, IFranchiseTacticalApproachViewModelMapper>;
  FranchiseTacticalApproachPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<IMatchGetRecentAction> recent,
                                     std::shared_ptr<IMatchStatisticsGetAction> statistics,
                                     std::shared_ptr<IFranchiseTacticalApproachViewModelMapper> mapper)
      : Presenter(std::move(messageBus)), _recent(std::move(recent)), _statistics(std::move(statistics)), _mapper(std::move(mapper)) {}

  Engine::Task<void> LoadDataAsync(std::int64_t franchiseId, std::vector<MatchMode> matchModes) override;

 private:
  std::shared_ptr<IMatchGetRecentAction> _recent;
  std::shared_ptr<IMatchStatisticsGetAction> _statistics;
  std::shared_ptr<IFranchiseTacticalApproachViewModelMapper> _mapper;
};

// The picked visual's title on a localized text, its icon on an image.
class FranchiseTacticalApproachLocalizedTextBinding final : public Orvex::Presentation::LocalizedTextBinding<FranchiseTacticalApproachViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text, std::shared_ptr<FranchiseTacticalApproachViewModel> model) override;
  std::shared_ptr<FranchiseTacticalApproachVisualDefinitionCollection> _collection;
};

class FranchiseTacticalApproachSpriteBinding final : public Orvex::Presentation::SpriteBinding<FranchiseTacticalApproachViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<FranchiseTacticalApproachViewModel> model) override;
  std::shared_ptr<FranchiseTacticalApproachVisualDefinitionCollection> _assetReference;
};

class FranchiseTacticalApproachLocalizedTextBindingWrapper final
    : public Orvex::Presentation::LocalizedTextBindingWrapper<FranchiseTacticalApproachViewModel> {};
class FranchiseTacticalApproachSpriteBindingWrapper final
    : public Orvex::Presentation::SpriteBindingWrapper<FranchiseTacticalApproachViewModel> {};
class FranchiseTacticalApproachBindableView final : public Orvex::Presentation::BaseBindableView<FranchiseTacticalApproachViewModel> {};

// Wakes with the icon and the texts hidden; loading shows the indicator after 0.2 s. No data and a
// failure show the balanced approach.
class FranchiseTacticalApproachView : public Orvex::Presentation::BaseViewControllerView, public virtual IFranchiseTacticalApproachView {
 public:
  Engine::ComponentRef<Orvex::UI::UIActivityIndicator> _activityIndicator;
  Engine::ComponentRef<Engine::CanvasGroup> _iconCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _textContainerCanvasGroup;
  Engine::ComponentRef<FranchiseTacticalApproachBindableView> _bindableView;

  void DidLoadData(const FranchiseTacticalApproachViewModelPtr& viewModel) override;
  void DidLoadNoData() override;
  void DidFailToLoadData() override;
  void ToggleLoading(bool isLoading, bool animated);
  void ToggleContentVisibility(bool isVisible, bool animated);

 protected:
  void Awake() override;

 private:
  void ShowBalanced();
};

class FranchiseTacticalApproachViewController final
    : public Orvex::Presentation::ViewController<FranchiseTacticalApproachView, IFranchiseTacticalApproachView,
                                                 IFranchiseTacticalApproachPresenter> {
 public:
  // Shows the loading state, then loads the franchise's approach in those modes.
  Engine::Task<void> Configure(std::int64_t franchiseId, std::vector<MatchMode> matchModes);
};

}  // namespace VNT::Modes
