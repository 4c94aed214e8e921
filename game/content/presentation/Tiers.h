#pragma once
// The client's picture of the tier ladder: the tier view model and its mapper, the designers' tier
// definitions, the `Tier` session variable (every tier, the franchise's tier points and the current
// tier) and the bindings that show a tier.
//
// Level 1 is the top tier; the levels count downwards, so the bottom tier's level is the number of
// tiers. A tier covers [minPoints, maxPoints); the top tier's maxPoints is 2147483647.
//
// Tier (ITier):
//   SetTiers(tiers, points)  stores both; the current tier becomes the first of the list holding the
//                            points (its isCurrent set; the update event raised), none when none does
//   UpdateTier(amount)       adds the amount, saturating at the 32-bit bounds; a non-zero amount
//                            raises onTierPointsChanged(old, new). A gain past the current tier's
//                            maxPoints (below the top) or a loss below its minPoints (above the
//                            bottom) moves the current tier to the one holding the new points, which
//                            may skip tiers, and raises onTierChanged(old level, new level) once.
//                            Answers true only for a move upwards.
// isUnlocked and isNext are left as mapped: UpdateTier does not recompute them.
//
// Mended (the design left both open): before SetTiers, or when no tier holds the points, UpdateTier
// only changes the points — no onTierChanged names a tier that is not there, nothing fails; SetTiers
// with points no tier holds leaves no current tier. The sum is saturated: 32-bit overflow near the
// top tier's bound would otherwise be undefined.
//
// Main thread; the mapper reads only its input and the two collections.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Sprite.h"
#include "framework/content/presentation/core/GettableDefinitionCollection.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBindingWrapper.h"
#include "framework/presentation/binding/wrappers/GraphicBindingWrapper.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBindingWrapper.h"
#include "framework/presentation/binding/wrappers/ProgressBarBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SpriteBindingWrapper.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"
#include "framework/presentation/presenters/IPresenter.h"
#include "framework/presentation/presenters/SessionVariable.h"
#include "framework/ui/contracts/IView.h"
#include "framework/ui/overrides/OrvexSpriteAssetReference.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "game/content/GameContent.h"

namespace Orvex::Content {

class TierDefinition : public Core::BaseConfigAsset, public Presentation::IBindable {
 public:
  std::int64_t id = 0;
  std::int32_t level = 0;
  std::int32_t minPoints = 0;
  std::int32_t maxPoints = 0;
  std::shared_ptr<Engine::Sprite> largeTierSprite;
  std::shared_ptr<Engine::Sprite> smallTierSprite;
  Engine::Color mainTierColor = Engine::Color::white();
  Engine::LocalizedString title;

  void Deserialize(const Engine::AssetReader& fields) override;
};
using TierDefinitionPtr = std::shared_ptr<TierDefinition>;

class ITierCollection {
 public:
  virtual ~ITierCollection() = default;
  // The first definition of the level, else the fallback definition.
  virtual TierDefinitionPtr GetByLevelOrDefault(std::int32_t level) = 0;
  // The first definition whose [minPoints, maxPoints) holds the points, else none.
  virtual TierDefinitionPtr GetByPoints(std::int32_t tierPoints) = 0;
};

inline std::int64_t TierDefinitionId(const TierDefinition& definition) { return definition.id; }
class TierDefinitionCollection : public ContentDefinitionCollection<TierDefinition>, public ITierCollection {
 public:
  using Interfaces = Core::Deps<ITierCollection>;
  TierDefinitionPtr GetByLevelOrDefault(std::int32_t level) override;
  TierDefinitionPtr GetByPoints(std::int32_t tierPoints) override;

 protected:
  std::int64_t _getIdFunc(const TierDefinition& definition) const override { return definition.id; }
};

// A tier definition collection loaded by asset key, for screens that load it themselves.
class TierDefinitionCollectionAssetReference : public UI::OrvexAssetReferenceT<TierDefinitionCollection> {
 public:
  using OrvexAssetReferenceT::OrvexAssetReferenceT;
};

// Plain and mutable; compared by identity.
struct TierViewModel : Presentation::IBindable {
  std::int64_t id = 0;
  std::int32_t level = 0;
  std::int32_t minPoints = 0;
  std::int32_t maxPoints = 0;
  bool isUnlocked = false;
  bool isCurrent = false;
  bool isNext = false;
  TierDefinitionPtr definition;
  RewardViewModelPtr reward;
};
using TierViewModelPtr = std::shared_ptr<TierViewModel>;
using TierViewModelList = std::vector<TierViewModelPtr>;

class ITierViewModelMapper {
 public:
  virtual ~ITierViewModelMapper() = default;
  virtual TierViewModelPtr MapSingle(const BaseTierPtr& baseTier, std::int32_t currentTierPoints, std::int32_t highestTierPoints) = 0;
  // In the order given; none (or no tiers) gives an empty list.
  virtual TierViewModelList MapMany(const BaseTierList& tiers, std::int32_t currentTierPoints, std::int32_t highestTierPoints) = 0;
};

// isUnlocked: highest points at least minPoints; isCurrent: current points in [minPoints,
// maxPoints); the definition of the level (or the fallback); the reward: the first reward view model
// carrying both "Objective:Tier" and "TierLevel:{level}", or none. MapMany marks isNext on the tier
// after the first current one; on the current tier itself when it is the last; on the first tier
// when none is current.
class TierViewModelMapper final : public ITierViewModelMapper {
 public:
  using Dependencies = Core::Deps<ITierCollection, IRewardViewModelCollection>;
  TierViewModelMapper(std::shared_ptr<ITierCollection> tiers, std::shared_ptr<IRewardViewModelCollection> rewards)
      : _tiers(std::move(tiers)), _rewards(std::move(rewards)) {}
  TierViewModelPtr MapSingle(const BaseTierPtr& baseTier, std::int32_t currentTierPoints, std::int32_t highestTierPoints) override;
  TierViewModelList MapMany(const BaseTierList& tiers, std::int32_t currentTierPoints, std::int32_t highestTierPoints) override;

 private:
  std::shared_ptr<ITierCollection> _tiers;
  std::shared_ptr<IRewardViewModelCollection> _rewards;
};

class ITier : public Presentation::ISessionVariable<TierViewModelPtr> {
 public:
  // The tier below the current one (level + 1), or none.
  virtual TierViewModelPtr previousTier() const = 0;
  // The tier above the current one (level − 1), or none.
  virtual TierViewModelPtr nextTier() const = 0;
  virtual const TierViewModelList& allTiers() const = 0;
  virtual std::int32_t amountOfTiers() const = 0;
  // (old level, new level)
  virtual Engine::Event<std::int32_t, std::int32_t>& onTierChanged() = 0;
  // (old points, new points)
  virtual Engine::Event<std::int32_t, std::int32_t>& onTierPointsChanged() = 0;
  virtual bool UpdateTier(std::int32_t amount) = 0;
  virtual void SetTiers(TierViewModelList tiers, std::int32_t tierPoints) = 0;
};

class Tier final : public ITier {
 public:
  const TierViewModelPtr& current() const override { return _current.current(); }
  void SetCurrent(TierViewModelPtr value) override { _current.SetCurrent(std::move(value)); }
  Engine::Event<>& onUpdated() override { return _current.onUpdated(); }
  void Reset() override { _current.Reset(); }

  TierViewModelPtr previousTier() const override;
  TierViewModelPtr nextTier() const override;
  const TierViewModelList& allTiers() const override { return _tiers; }
  std::int32_t amountOfTiers() const override { return static_cast<std::int32_t>(_tiers.size()); }
  Engine::Event<std::int32_t, std::int32_t>& onTierChanged() override { return _onTierChanged; }
  Engine::Event<std::int32_t, std::int32_t>& onTierPointsChanged() override { return _onTierPointsChanged; }
  bool UpdateTier(std::int32_t amount) override;
  void SetTiers(TierViewModelList tiers, std::int32_t tierPoints) override;

  std::int32_t tierPoints() const { return _tierPoints; }

 private:
  TierViewModelPtr HoldingPoints(std::int32_t points) const;
  TierViewModelPtr ByLevel(std::int64_t level) const;
  void SetCurrentTier(std::int32_t points);
  bool ChangeCurrentTier();

  // The session-variable behaviour of the current tier (raised on every non-null write).
  Presentation::SessionVariable<TierViewModelPtr> _current;
  TierViewModelList _tiers;
  std::int32_t _tierPoints = 0;
  Engine::Event<std::int32_t, std::int32_t> _onTierChanged;
  Engine::Event<std::int32_t, std::int32_t> _onTierPointsChanged;
};

// The tier overview screen's contract; season progression implements it.
class ITierOverviewView : public virtual Presentation::IView {
 public:
  virtual void DidLoadData(const TierViewModelList& model, std::int32_t tierPoints) = 0;
};
class ITierOverviewPresenter : public virtual Presentation::IPresenter<ITierOverviewView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
};

// ---- Bindings -------------------------------------------------------------------------------------

// The top tier (maxPoints 2147483647) shows the large sprite of level + 1's definition from
// `_collection`; every other tier its own definition's.
class TierBeforeLastLargeSpriteBinding : public Presentation::SpriteBinding<TierViewModel> {
 public:
  std::shared_ptr<TierDefinitionCollection> _collection;
  void Bind(std::shared_ptr<UI::UIImageView> image, std::shared_ptr<TierViewModel> model) override;
};
// Enabled at once when the tier is unlocked or both current and next; else disabled at once.
class TierCanvasGroupBinding : public Presentation::CanvasGroupBinding<TierViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<TierViewModel> model) override;
};
class TierDefinitionSmallSpriteBinding : public Presentation::SpriteBinding<TierDefinition> {
 public:
  void Bind(std::shared_ptr<UI::UIImageView> image, std::shared_ptr<TierDefinition> model) override;
};
class TierLargeSpriteBinding : public Presentation::SpriteBinding<TierViewModel> {
 public:
  void Bind(std::shared_ptr<UI::UIImageView> image, std::shared_ptr<TierViewModel> model) override;
};
class TierSmallSpriteBinding : public Presentation::SpriteBinding<TierViewModel> {
 public:
  void Bind(std::shared_ptr<UI::UIImageView> image, std::shared_ptr<TierViewModel> model) override;
};
class TierLevelTextBinding : public Presentation::TextBinding<TierViewModel> {
 public:
  void Bind(std::shared_ptr<UI::UITextView> text, std::shared_ptr<TierViewModel> model) override;
};
class TierLocalizedNameBinding : public Presentation::LocalizedTextBinding<TierViewModel> {
 public:
  void Bind(std::shared_ptr<UI::LocalizeStringEvent> text, std::shared_ptr<TierViewModel> model) override;
};
class TierMainColorBinding : public Presentation::GraphicBinding<TierViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::Graphic> graphic, std::shared_ptr<TierViewModel> model) override;
};
class TierUnlockedColorBinding : public Presentation::GraphicBinding<TierViewModel> {
 public:
  Engine::Color unlockedColor = Engine::Color::white();
  Engine::Color lockedColor = Engine::Color::white();
  void Bind(std::shared_ptr<Engine::Graphic> graphic, std::shared_ptr<TierViewModel> model) override;
};
// "<sprite name=\"TP\"> {minPoints}"
class TierMinPointsTextBinding : public Presentation::TextBinding<TierViewModel> {
 public:
  void Bind(std::shared_ptr<UI::UITextView> text, std::shared_ptr<TierViewModel> model) override;
};
// "<sprite name=\"TP\"> {maxPoints}"
class TierMaxPointsTextBinding : public Presentation::TextBinding<TierViewModel> {
 public:
  void Bind(std::shared_ptr<UI::UITextView> text, std::shared_ptr<TierViewModel> model) override;
};
// The range [minPoints, maxPoints] below the top; the top tier's (minPoints, minPoints).
class TierProgressBarBinding : public Presentation::ProgressBarBinding<TierViewModel> {
 public:
  using ProgressBarBinding::Bind;
  void Bind(std::shared_ptr<UI::UIProgressBar> bar, std::shared_ptr<TierViewModel> model) override;
};
// The bound component's object is active only below the top tier (level not 1).
class TierProgressBarComponentBinding : public Presentation::BaseBinding<Engine::Component, TierViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::Component> component, std::shared_ptr<TierViewModel> model) override;
};

class TierCanvasGroupBindingWrapper : public Presentation::CanvasGroupBindingWrapper<TierViewModel> {};
class TierGraphicBindingWrapper : public Presentation::GraphicBindingWrapper<TierViewModel> {};
class TierLocalizedTextBindingWrapper : public Presentation::LocalizedTextBindingWrapper<TierViewModel> {};
class TierProgressBarBindingWrapper : public Presentation::ProgressBarBindingWrapper<TierViewModel> {};
class TierSpriteBindingWrapper : public Presentation::SpriteBindingWrapper<TierViewModel> {};
class TierTextBindingWrapper : public Presentation::TextBindingWrapper<TierViewModel> {};
class TierDefinitionSpriteBindingWrapper : public Presentation::SpriteBindingWrapper<TierDefinition> {};
class TierProgressBarComponentBindingWrapper
    : public Presentation::BaseComponentBindingWrapper<TierViewModel, TierProgressBarComponentBinding, Engine::Component> {};

class TierBindableView : public Presentation::BaseBindableView<TierViewModel> {};
class TierDefinitionBindableView : public Presentation::BaseBindableView<TierDefinition> {};

// Binds like any bindable view, then styles `_rewardStyleBootstrap` Inactive when the tier is
// unlocked or both current and next, else Default. None leaves the style as it was.
class TierRewardBindableView : public Presentation::BaseBindableView<TierViewModel> {
 public:
  using BaseBindableView::Bind;
  void Bind(std::shared_ptr<TierViewModel> viewModel) override;
  Engine::ComponentRef<UI::StyleBootstrap> _rewardStyleBootstrap;
};

// Whether a tier counts as reached for the reward and canvas-group displays.
inline bool IsReachedOrCurrentNext(const TierViewModel& tier) { return tier.isUnlocked || (tier.isCurrent && tier.isNext); }

}  // namespace Orvex::Content
