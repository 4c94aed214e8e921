#pragma once
// The season history: what the player reached in one past season, one row per history tracker in
// server order (never "UniqueRookies2024"), each with its key's icon, name and value, and for
// "TierPoints" the tier that value falls in. The season is the server setting
// "SeasonHistoryDisplayYear", not the player's choice; a tile opens the screen.
//
// Loading: the year's history under the task policy; no rows (none sent, or only hidden keys):
// DidLoadNoData; a failure: DidFailToLoadData; both show the list's empty state. Mended: without
// the setting (and without a fallback) the load used to read through none; it now fails, logged,
// into the empty state.
//
// Row texts: the value with its definition's numeric pattern under the current culture ("N0" of
// 12,345.4 reads "12,345"); the tier cell takes the tier holding the value truncated to a whole
// number (2,999.7 reads as 2,999), its large sprite and its level. A value in no tier's range shows
// no sprite and an empty level text. A key without a definition takes the fallback definition.
//
// Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/ui/ComponentRef.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/config/CollectionConfigAssetBase.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SpriteBindingWrapper.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/presentation/tiles/TileViewController.h"
#include "framework/presentation/tiles/TileViewControllerView.h"
#include "game/content/presentation/Tiers.h"
#include "game/progression/presentation/history/SeasonHistoryCollectionView.h"
#include "game/progression/season-reset/logic/SeasonResetTrackerActions.h"

namespace VNT::SeasonReset {

using Progression::SeasonHistoryDefinition;
using Progression::SeasonHistoryDefinitionPtr;
using Progression::SeasonHistoryTrackerViewModel;
using Progression::SeasonHistoryTrackerViewModelPtr;
using SeasonHistoryTrackerViewModelList = std::vector<SeasonHistoryTrackerViewModelPtr>;

struct SeasonResetHistoryConstants {
  static constexpr const char* tierPointsKey = "TierPoints";
  static constexpr const char* seasonHistoryYearSettingIdentifier = "SeasonHistoryDisplayYear";
  static const std::vector<std::string>& BlacklistedKeys();
};

class ISeasonHistoryDefinitionCollection {
 public:
  virtual ~ISeasonHistoryDefinitionCollection() = default;
  // The first definition of the key, else the fallback definition.
  virtual SeasonHistoryDefinitionPtr GetByKeyOrDefault(const std::string& key) = 0;
};

class SeasonHistoryDefinitionCollection : public Orvex::Core::CollectionConfigAssetBase<SeasonHistoryDefinition>,
                                          public ISeasonHistoryDefinitionCollection {
 public:
  using Interfaces = Orvex::Core::Deps<ISeasonHistoryDefinitionCollection>;
  SeasonHistoryDefinitionPtr GetByKeyOrDefault(const std::string& key) override;
  void Deserialize(const Engine::AssetReader& fields) override;

  SeasonHistoryDefinitionPtr _fallbackDefinition;
};

class ISeasonHistoryTrackerViewModelMapper {
 public:
  virtual ~ISeasonHistoryTrackerViewModelMapper() = default;
  virtual SeasonHistoryTrackerViewModelPtr MapSingle(const SeasonResetHistoryTrackerPtr& tracker) = 0;
  // Server order, without the hidden keys.
  virtual SeasonHistoryTrackerViewModelList MapMany(const SeasonResetHistoryTrackerList& trackers) = 0;
};

class SeasonHistoryTrackerViewModelMapper final : public ISeasonHistoryTrackerViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Content::ITierCollection, ISeasonHistoryDefinitionCollection>;
  SeasonHistoryTrackerViewModelMapper(std::shared_ptr<Orvex::Content::ITierCollection> tiers,
                                      std::shared_ptr<ISeasonHistoryDefinitionCollection> definitions)
      : _tiers(std::move(tiers)), _definitions(std::move(definitions)) {}
  SeasonHistoryTrackerViewModelPtr MapSingle(const SeasonResetHistoryTrackerPtr& tracker) override;
  SeasonHistoryTrackerViewModelList MapMany(const SeasonResetHistoryTrackerList& trackers) override;

 private:
  std::shared_ptr<Orvex::Content::ITierCollection> _tiers;
  std::shared_ptr<ISeasonHistoryDefinitionCollection> _definitions;
};

// ---- Screen ---------------------------------------------------------------------------------------

class ISeasonHistoryView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(const SeasonHistoryTrackerViewModelList& trackers) = 0;
};

class ISeasonHistoryPresenter : public virtual Orvex::Presentation::IPresenter<ISeasonHistoryView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
};

class SeasonHistoryPresenter final : public Orvex::Presentation::Presenter<ISeasonHistoryView>, public ISeasonHistoryPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, ISeasonResetHistoryTrackerGetAction, ISeasonHistoryTrackerViewModelMapper,
                                         Orvex::Content::ISettingViewModelCollection>;
  SeasonHistoryPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<ISeasonResetHistoryTrackerGetAction> historyGetAction,
                         std::shared_ptr<ISeasonHistoryTrackerViewModelMapper> mapper,
                         std::shared_ptr<Orvex::Content::ISettingViewModelCollection> settings)
      : Presenter(std::move(messageBus)),
        _historyGetAction(std::move(historyGetAction)),
        _mapper(std::move(mapper)),
        _settings(std::move(settings)) {}

  void Bind(std::shared_ptr<ISeasonHistoryView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }
  Engine::Task<void> LoadDataAsync() override;

 private:
  std::shared_ptr<ISeasonResetHistoryTrackerGetAction> _historyGetAction;
  std::shared_ptr<ISeasonHistoryTrackerViewModelMapper> _mapper;
  std::shared_ptr<Orvex::Content::ISettingViewModelCollection> _settings;
};

class SeasonHistoryView : public Orvex::Presentation::BaseViewControllerView, public virtual ISeasonHistoryView {
 public:
  void DidLoadData(const SeasonHistoryTrackerViewModelList& trackers) override;
  void DidLoadNoData() override { ShowEmptyState(); }
  void DidFailToLoadData() override { ShowEmptyState(); }

  Engine::ComponentRef<Progression::SeasonHistoryCollectionView> collectionView;

 private:
  void ShowEmptyState();
};

class SeasonHistoryViewController final
    : public Orvex::Presentation::ViewController<SeasonHistoryView, ISeasonHistoryView, ISeasonHistoryPresenter> {
  using Base = Orvex::Presentation::ViewController<SeasonHistoryView, ISeasonHistoryView, ISeasonHistoryPresenter>;

 public:
  void ViewDidLoad() override {
    Base::ViewDidLoad();
    if (_presenter) _presenter->LoadDataAsync().Forget();
  }
};

class SeasonHistoryTileView : public Orvex::Presentation::TileViewControllerView {};
// Opens its editor-set deep link; no presenter.
class SeasonHistoryTileViewController final : public Orvex::Presentation::TileViewController<SeasonHistoryTileView> {};

// ---- Row bindings ---------------------------------------------------------------------------------

namespace HP = Orvex::Presentation;

// The localized-text component's string reference = the definition's name.
class SeasonHistoryKeyTextBinding : public HP::LocalizedTextBinding<SeasonHistoryTrackerViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text, std::shared_ptr<SeasonHistoryTrackerViewModel> model) override;
};

// The value in the definition's numeric pattern.
class SeasonHistoryProgressTextBinding : public HP::TextBinding<SeasonHistoryTrackerViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<SeasonHistoryTrackerViewModel> model) override;
  static std::string GetText(const SeasonHistoryTrackerViewModel& model);
};

class SeasonHistorySpriteBinding : public HP::SpriteBinding<SeasonHistoryTrackerViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<SeasonHistoryTrackerViewModel> model) override;
};

// The tier holding the value truncated to a whole number; none when no tier's range holds it.
Orvex::Content::TierDefinitionPtr SeasonHistoryTier(const SeasonHistoryTrackerViewModel& model);

class SeasonHistoryTierSpriteBinding : public HP::SpriteBinding<SeasonHistoryTrackerViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<SeasonHistoryTrackerViewModel> model) override;
};

class SeasonHistoryTierProgressTextBinding : public HP::TextBinding<SeasonHistoryTrackerViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<SeasonHistoryTrackerViewModel> model) override;
  static std::string GetText(const SeasonHistoryTrackerViewModel& model);
};

class SeasonHistoryTextBindingWrapper : public HP::TextBindingWrapper<SeasonHistoryTrackerViewModel> {};
class SeasonHistoryLocalizedTextBindingWrapper : public HP::LocalizedTextBindingWrapper<SeasonHistoryTrackerViewModel> {};
class SeasonHistorySpriteBindingWrapper : public HP::SpriteBindingWrapper<SeasonHistoryTrackerViewModel> {};

}  // namespace VNT::SeasonReset
