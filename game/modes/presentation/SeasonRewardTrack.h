#pragma once
// The season reward track: one step per points threshold of a mode's season rewards, each with the
// rewards a franchise earns when its season ends with at least that many points.
//
// Steps come from the reward view models tagged "Tier:{tier level}", "Season:Points" and
// "MatchMode:{mode number}", grouped by equal `result` in ascending order. The last step has rank 1.
// A step is current when the points fall in [threshold, next threshold), the first also below its
// threshold, the last also above it; unlocked when not current and the points are strictly above
// its threshold; claimable when current, the definition allows claiming on the track and the
// season has ended (end − now < 1). The display target is the first claimable step, else the first
// next, else the first current one.
//
// SeasonRewardTrackPresenter<TViewInterface>: loads the season and builds the track when the view
// asks, when the state moves to PreSeason or PostSeason and on every season update of its mode;
// claims the claimable step on the server and closes the screen, after the reward router has
// presented the grants when there are any. A claim before any load, or with nothing claimable,
// does nothing. The last completed load wins. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/LocalizedString.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/core/config/CollectionConfigAssetBase.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/binding/IBindable.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/IView.h"
#include "framework/ui/overrides/OrvexSpriteAssetReference.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "game/content/presentation/Tiers.h"
#include "game/modes/presentation/SeasonPresenters.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"

namespace VNT::Modes {

// The texts of a track's steps.
class SeasonRewardTrackVisualDefinition : public Orvex::Core::BaseConfigAsset {
 public:
  Engine::LocalizedString rankLocalizedString;
  Engine::LocalizedString progressLocalizedString;
  Engine::LocalizedString currentCellFooterLocalizedString;
  Engine::LocalizedString claimableCellFooterLocalizedString;
  Engine::LocalizedString nextCellHeaderLocalizedString;

  void Deserialize(const Engine::AssetReader& fields) override;
};
using SeasonRewardTrackVisualDefinitionPtr = std::shared_ptr<SeasonRewardTrackVisualDefinition>;

class SeasonRewardTrackVisualDefinitionAssetReference : public Orvex::UI::OrvexAssetReferenceT<SeasonRewardTrackVisualDefinition> {
 public:
  using OrvexAssetReferenceT::OrvexAssetReferenceT;
};

// One mode's track as the designers set it up.
class SeasonRewardTrackDefinition : public Orvex::Core::BaseConfigAsset {
 public:
  bool canClaimInTrack = false;
  std::string tag;  // for the designers only
  MatchMode matchMode = MatchMode::Unknown;
  std::shared_ptr<SeasonRewardTrackVisualDefinitionAssetReference> visualDefinition;
  Orvex::Content::RewardIdentifier fallbackFinalProductIdentifier;  // the final reward of a track without one

  void Deserialize(const Engine::AssetReader& fields) override;
};
using SeasonRewardTrackDefinitionPtr = std::shared_ptr<SeasonRewardTrackDefinition>;

class ISeasonRewardTrackDefinitionCollection {
 public:
  virtual ~ISeasonRewardTrackDefinitionCollection() = default;
  // The first definition of the mode, else the fallback definition.
  virtual SeasonRewardTrackDefinitionPtr GetByMatchMode(MatchMode matchMode) = 0;
};

class SeasonRewardTrackDefinitionCollection : public Orvex::Core::CollectionConfigAssetBase<SeasonRewardTrackDefinition>,
                                              public ISeasonRewardTrackDefinitionCollection {
 public:
  using Interfaces = Orvex::Core::Deps<ISeasonRewardTrackDefinitionCollection>;
  SeasonRewardTrackDefinitionPtr GetByMatchMode(MatchMode matchMode) override;
  // The items, and the fallback named by key under "fallbackDefinition" (none without the field).
  void Deserialize(const Engine::AssetReader& fields) override;

  SeasonRewardTrackDefinitionPtr _fallbackDefinition;
};

// The track's and the tactical approach's designer assets, by their type names.
void RegisterModesPresentationAssetTypes();

// One step of the track.
struct SeasonRewardTrackRewardViewModel : Orvex::Presentation::IBindable {
  std::vector<Orvex::Content::RewardViewModelPtr> rewardViewModels;  // all with the same result
  SeasonRewardTrackVisualDefinitionPtr visualDefinition;
  std::int32_t rank = 0;         // 1 for the last step
  std::int32_t minProgress = 0;  // own threshold; 0 for the first step
  std::int32_t maxProgress = 0;  // the next threshold; the own one for the last step
  std::int32_t progress = 0;     // the season's points
  bool isCurrent = false;
  bool isUnlocked = false;
  bool isNext = false;
  bool isLast = false;
  bool isPrevious = false;
  bool isClaimable = false;
  bool isDisplayTarget = false;

  // Inactive when claimable, else Highlighted when next or last, else Selected when current.
  Orvex::UI::StyleBootstrap::State GetState() const noexcept;
  bool ContainsProgress(std::int32_t points) const noexcept;
};
using SeasonRewardTrackRewardViewModelPtr = std::shared_ptr<SeasonRewardTrackRewardViewModel>;
using SeasonRewardTrackRewardViewModelList = std::vector<SeasonRewardTrackRewardViewModelPtr>;

struct SeasonRewardTrackViewModel : Orvex::Presentation::IBindable {
  SeasonViewModelPtr seasonViewModel;
  SeasonRewardTrackRewardViewModelList seasonRewardTrackRewardViewModels;
  SeasonRewardTrackDefinitionPtr rewardTrackDefinition;

  SeasonRewardTrackRewardViewModelPtr GetCurrent() const;
  SeasonRewardTrackRewardViewModelPtr GetClaimable() const;
  SeasonRewardTrackRewardViewModelPtr GetDisplayTarget() const;
  bool CanClaim() const noexcept { return rewardTrackDefinition && rewardTrackDefinition->canClaimInTrack; }
};
using SeasonRewardTrackViewModelPtr = std::shared_ptr<SeasonRewardTrackViewModel>;

class ISeasonRewardTrackRewardViewModelMapper {
 public:
  virtual ~ISeasonRewardTrackRewardViewModelMapper() = default;
  virtual SeasonRewardTrackRewardViewModelList MapMany(std::int32_t tier, const SeasonViewModelPtr& season,
                                                      const SeasonRewardTrackDefinitionPtr& definition) = 0;
};

// The visual definition is loaded through the definition's reference (waiting for it); a
// definition without one gives steps without texts. No season counts as 0 points, never ended.
class SeasonRewardTrackRewardViewModelMapper final : public ISeasonRewardTrackRewardViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Content::IRewardViewModelCollection, Orvex::Core::IServerDateTime>;
  SeasonRewardTrackRewardViewModelMapper(std::shared_ptr<Orvex::Content::IRewardViewModelCollection> rewards,
                                         std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime)
      : _rewards(std::move(rewards)), _serverDateTime(std::move(serverDateTime)) {}
  SeasonRewardTrackRewardViewModelList MapMany(std::int32_t tier, const SeasonViewModelPtr& season,
                                              const SeasonRewardTrackDefinitionPtr& definition) override;

 private:
  std::shared_ptr<Orvex::Content::IRewardViewModelCollection> _rewards;
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
};

class ISeasonRewardTrackViewModelMapper {
 public:
  virtual ~ISeasonRewardTrackViewModelMapper() = default;
  virtual SeasonRewardTrackViewModelPtr MapSingle(const SeasonWithSettings& season, const SeasonRewardTrackDefinitionPtr& definition) = 0;
};

// The season view model, the steps of the current tier's level (0 without a tier) and the definition.
class SeasonRewardTrackViewModelMapper final : public ISeasonRewardTrackViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Content::ITier, ISeasonViewModelMapper, ISeasonRewardTrackRewardViewModelMapper>;
  SeasonRewardTrackViewModelMapper(std::shared_ptr<Orvex::Content::ITier> tier, std::shared_ptr<ISeasonViewModelMapper> seasonMapper,
                                   std::shared_ptr<ISeasonRewardTrackRewardViewModelMapper> stepMapper)
      : _tier(std::move(tier)), _seasonMapper(std::move(seasonMapper)), _stepMapper(std::move(stepMapper)) {}
  SeasonRewardTrackViewModelPtr MapSingle(const SeasonWithSettings& season, const SeasonRewardTrackDefinitionPtr& definition) override;

 private:
  std::shared_ptr<Orvex::Content::ITier> _tier;
  std::shared_ptr<ISeasonViewModelMapper> _seasonMapper;
  std::shared_ptr<ISeasonRewardTrackRewardViewModelMapper> _stepMapper;
};

class ISeasonRewardTrackView : public virtual Orvex::Presentation::IView, public virtual IBaseSeasonView {
 public:
  virtual void DidLoadData(const SeasonRewardTrackViewModelPtr& track) = 0;
  virtual void WillClaim() = 0;
  virtual void DidClaim() = 0;
  virtual void DidFailToClaim() = 0;
};

template <class TViewInterface>
class ISeasonRewardTrackPresenter : public virtual Orvex::Presentation::IPresenter<TViewInterface> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
  virtual Engine::Task<void> ClaimAsync() = 0;
};

namespace internal {
Engine::Task<void> DiscardClaim(Engine::Task<SeasonClaimOutput> task);
void Route(const std::shared_ptr<Orvex::Core::IMessageBus>& bus, const std::function<void(Orvex::Presentation::IRouter&)>& builder);
}  // namespace internal

template <class TViewInterface>
class SeasonRewardTrackPresenter : public BaseSeasonPresenter<TViewInterface>, public virtual ISeasonRewardTrackPresenter<TViewInterface> {
  using Base = BaseSeasonPresenter<TViewInterface>;

 public:
  SeasonRewardTrackPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Orvex::Core::ITimestampTicker> ticker,
                             std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime, std::shared_ptr<Account::IUser> user,
                             std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<ISeasonGetAction> seasonGetAction,
                             std::shared_ptr<ISeasonViewModelMapper> seasonViewModelMapper,
                             std::shared_ptr<IFixtureGetPendingAction> fixtureGetPendingAction,
                             std::shared_ptr<ISeasonClaimAction> seasonClaimAction,
                             std::shared_ptr<ISeasonRewardTrackViewModelMapper> rewardTrackViewModelMapper,
                             std::shared_ptr<ISeasonRewardTrackDefinitionCollection> seasonRewardTrackDefinitionCollection)
      : Base(std::move(messageBus), std::move(ticker), std::move(serverDateTime), std::move(user), std::move(franchise),
             std::move(seasonGetAction), std::move(seasonViewModelMapper), std::move(fixtureGetPendingAction)),
        _seasonClaimAction(std::move(seasonClaimAction)),
        _rewardTrackViewModelMapper(std::move(rewardTrackViewModelMapper)),
        _seasonRewardTrackDefinitionCollection(std::move(seasonRewardTrackDefinitionCollection)) {}

  Engine::Task<void> LoadDataAsync() override {
    auto loading = this->LoadSeasonData();
    const std::function<void(const SeasonData&)> onLoaded = [this](const SeasonData& data) {
      auto view = this->_view();
      if (this->IsDataEmpty(data.season.settings) || this->IsDataEmpty(data.season.season)) {
        if (view) view->DidFailToLoadData();
        return;
      }
      _trackedViewModel =
          _rewardTrackViewModelMapper->MapSingle(data.season, _seasonRewardTrackDefinitionCollection->GetByMatchMode(this->_matchMode));
      if (view) view->DidLoadData(_trackedViewModel);
    };
    const Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) {
      if (auto view = this->_view()) view->DidFailToLoadData();
    };
    return internal::Discard(this->ExecuteAsync(loading, onLoaded, onFailed));
  }

  Engine::Task<void> ClaimAsync() override {
    auto claimable = _trackedViewModel ? _trackedViewModel->GetClaimable() : nullptr;
    if (!claimable) return Engine::CompletedTask();
    if (auto view = this->_view()) view->WillClaim();
    const SeasonClaimInput input(this->_user && this->_user->current() ? this->_user->current()->id : 0,
                                 internal::CurrentFranchiseId(this->_franchise), this->_matchMode);
    auto claiming = _seasonClaimAction->ProcessAsync(input);
    auto bus = this->_messageBus;
    const std::function<void(const SeasonClaimOutput&)> onClaimed = [this, claimable, bus](const SeasonClaimOutput& output) {
      claimable->isClaimable = false;
      if (auto view = this->_view()) view->DidClaim();
      // The track's screen goes, animated and without completion.
      const std::function<void(Orvex::Presentation::IRouter&)> remove = [](Orvex::Presentation::IRouter& router) {
        router.template Remove<TViewInterface>(true);
      };
      if (!output.grants || output.grants->empty()) {
        internal::Route(bus, remove);
        return;
      }
      Progression::RoutingRewardRequestMessage request;
      request.entityReferences = output.grants;
      request.onComplete = [bus, remove] { internal::Route(bus, remove); };
      bus->Publish(request);
    };
    const Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) {
      if (auto view = this->_view()) view->DidFailToClaim();
    };
    return internal::DiscardClaim(this->ExecuteAsync(claiming, onClaimed, onFailed));
  }

  const SeasonRewardTrackViewModelPtr& trackedViewModel() const noexcept { return _trackedViewModel; }

 protected:
  Engine::Task<void> StateChangedTo(SeasonState state) override {
    if (state == SeasonState::PreSeason || state == SeasonState::PostSeason) return LoadDataAsync();
    return Engine::CompletedTask();
  }
  void OnSeasonUpdated() override { LoadDataAsync().Forget(); }

  std::shared_ptr<ISeasonClaimAction> _seasonClaimAction;
  std::shared_ptr<ISeasonRewardTrackViewModelMapper> _rewardTrackViewModelMapper;
  std::shared_ptr<ISeasonRewardTrackDefinitionCollection> _seasonRewardTrackDefinitionCollection;
  SeasonRewardTrackViewModelPtr _trackedViewModel;
};

}  // namespace VNT::Modes
