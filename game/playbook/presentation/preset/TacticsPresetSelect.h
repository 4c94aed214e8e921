#pragma once
// The preset lists of a side (offense and defense, twins): the current franchise's presets with the
// active one marked, and a create row in each free place up to three.
//
//   LoadDataAsync()        busy; all presets and the active one together through the task policy;
//                          entries (is active, preset) in the list's order, then not busy and the
//                          entries; a failure of either half: the view's failed state (the list
//                          on screen stays). Yields (list, active), both empty after a failure.
//                          Loads are not serialised: the last to finish is shown
//   DidTapSelectAsync(vm)  busy; the side's activation; then not busy and, on success, a reload
//   CreateAsync()          busy while the alert is open. The alert (table "Playbook"): title, text
//                          at 36, the name input (the default name, at most 20, 80 high, one line;
//                          every change is the new preset's name), "Alert_Button_Create" (Blue)
//                          and "Alert_Button_Cancel" (DarkBlue, not busy and closes); closing ends
//                          the busy state. Create: the button busy, the alert deaf; the side's
//                          create action with Empty(franchise).ToModel() under the typed name;
//                          success: reload, close, then the editor on the reloaded preset with the
//                          server's id (none in the list: no editor, logged); failure: not busy
//                          and close
//   DidTapRenameAsync(vm)  the same alert for the rename ("Alert_Rename_*", "Alert_Button_Rename"),
//                          starting with the preset's name; the side's update action with
//                          vm.ToModel() under the typed name (sent as typed, also empty); success:
//                          reload, then close; failure: not busy and close
//   DidTapEditAsync(vm)    routes to the side's editor with {"<Side>TacticsViewModel": vm}
//   the side's updated message: a reload
//
// Main thread. Later completions of an unbound presenter find no view and show nothing.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/ui/ComponentRef.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/ui/contracts/IAlertView.h"
#include "game/playbook/logic/TacticsMessages.h"
#include "game/playbook/presentation/TacticsPresenters.h"
#include "game/playbook/presentation/TacticsViews.h"
#include "game/playbook/presentation/bindings/TacticsBindings.h"
#include "game/playbook/presentation/editor/TacticsEditors.h"

namespace VNT::Playbook {

inline constexpr std::int32_t presetNameCharacterLimit = 20;

template <class TView, class TViewModel>
class ITacticsPresetSelectBasePresenter : public virtual Orvex::Presentation::IPresenter<TView> {
 public:
  virtual Engine::Task<void> DidTapSelectAsync(std::shared_ptr<TViewModel> viewModel) = 0;
  virtual Engine::Task<void> CreateAsync() = 0;
  virtual Engine::Task<void> DidTapEditAsync(std::shared_ptr<TViewModel> viewModel) = 0;
  virtual Engine::Task<void> DidTapRenameAsync(std::shared_ptr<TViewModel> viewModel) = 0;
};

class ITacticsPresetSelectView : public virtual Orvex::Presentation::IView {
 public:
  virtual void SetLoadingEnabled(bool isEnabled) = 0;
};

// The list half of a side's view.
template <class TViewModel>
class ITacticsPresetSelectListView : public virtual ITacticsPresetSelectView {
 public:
  virtual void DidLoadData(std::vector<TacticsPresetEntry<TViewModel>> models) = 0;
};

class IOffenseTacticsPresetSelectView : public virtual ITacticsPresetSelectListView<OffenseTacticsViewModel> {};
class IDefenseTacticsPresetSelectView : public virtual ITacticsPresetSelectListView<DefenseTacticsViewModel> {};

template <class TViewModel>
using TacticsPresetLoad = std::pair<std::vector<std::shared_ptr<TViewModel>>, std::shared_ptr<TViewModel>>;

class IOffenseTacticsPresetSelectPresenter
    : public virtual ITacticsPresetSelectBasePresenter<IOffenseTacticsPresetSelectView, OffenseTacticsViewModel> {
 public:
  virtual Engine::Task<TacticsPresetLoad<OffenseTacticsViewModel>> LoadDataAsync() = 0;
};
class IDefenseTacticsPresetSelectPresenter
    : public virtual ITacticsPresetSelectBasePresenter<IDefenseTacticsPresetSelectView, DefenseTacticsViewModel> {
 public:
  virtual Engine::Task<TacticsPresetLoad<DefenseTacticsViewModel>> LoadDataAsync() = 0;
};

// The names of one side.
struct OffensePresetSide {
  using ViewModel = OffenseTacticsViewModel;
  using Model = OffenseTactics;
  using View = IOffenseTacticsPresetSelectView;
  using PresenterInterface = IOffenseTacticsPresetSelectPresenter;
  using PresenterBase = BaseOffenseTacticsPresenter<IOffenseTacticsPresetSelectView>;
  using EditorView = IOffenseTacticsView;
  using CreateAction = IOffenseTacticsCreateAction;
  using UpdateAction = IOffenseTacticsUpdateAction;
  using UpdateActiveAction = IOffenseTacticsUpdateActiveAction;
  using UpdateActiveInput = OffenseTacticsUpdateActiveInput;
  using UpdatedMessage = OffenseTacticsUpdatedMessage;
  static constexpr const char* editorKey = "OffenseTacticsViewModel";
};
struct DefensePresetSide {
  using ViewModel = DefenseTacticsViewModel;
  using Model = DefenseTactics;
  using View = IDefenseTacticsPresetSelectView;
  using PresenterInterface = IDefenseTacticsPresetSelectPresenter;
  using PresenterBase = BaseDefenseTacticsPresenter<IDefenseTacticsPresetSelectView>;
  using EditorView = IDefenseTacticsView;
  using CreateAction = IDefenseTacticsCreateAction;
  using UpdateAction = IDefenseTacticsUpdateAction;
  using UpdateActiveAction = IDefenseTacticsUpdateActiveAction;
  using UpdateActiveInput = DefenseTacticsUpdateActiveInput;
  using UpdatedMessage = DefenseTacticsUpdatedMessage;
  static constexpr const char* editorKey = "DefenseTacticsViewModel";
};

// Both sides' presenter, compiled once per side in the .cpp.
template <class Side>
class TacticsPresetSelectPresenter : public Side::PresenterBase,
                                     public Side::PresenterInterface,
                                     public Orvex::Core::ISubscriber<typename Side::UpdatedMessage> {
 public:
  using ViewModel = typename Side::ViewModel;
  using ViewModelPtr = std::shared_ptr<ViewModel>;
  using Model = typename Side::Model;
  using Entry = TacticsPresetEntry<ViewModel>;

  template <class... TBase>
  TacticsPresetSelectPresenter(std::shared_ptr<typename Side::CreateAction> create, std::shared_ptr<typename Side::UpdateAction> update,
                               std::shared_ptr<typename Side::UpdateActiveAction> updateActive, TBase&&... base)
      : Side::PresenterBase(std::forward<TBase>(base)...),
        _createAction(std::move(create)),
        _updateAction(std::move(update)),
        _updateActiveAction(std::move(updateActive)) {}

  void Bind(std::shared_ptr<typename Side::View> view) override { Orvex::Presentation::Presenter<typename Side::View>::Bind(std::move(view)); }
  void Unbind() override { Orvex::Presentation::Presenter<typename Side::View>::Unbind(); }

  Engine::Task<TacticsPresetLoad<ViewModel>> LoadDataAsync() override;
  Engine::Task<void> DidTapSelectAsync(ViewModelPtr viewModel) override;
  Engine::Task<void> CreateAsync() override;
  Engine::Task<void> DidTapEditAsync(ViewModelPtr viewModel) override;
  Engine::Task<void> DidTapRenameAsync(ViewModelPtr viewModel) override;
  void OnMessage(const typename Side::UpdatedMessage& message) override;

 private:
  enum class AlertKind { Create, Rename };
  void SetLoading(bool isEnabled);
  std::int64_t FranchiseId() const;
  void ShowNameAlert(AlertKind kind, std::shared_ptr<Model> preset);
  Engine::Task<void> ConfirmCreateAsync(std::shared_ptr<Orvex::Presentation::IAlertView> alert,
                                        std::shared_ptr<Orvex::UI::UIButton> button, std::shared_ptr<Model> preset);
  Engine::Task<void> ConfirmRenameAsync(std::shared_ptr<Orvex::Presentation::IAlertView> alert,
                                        std::shared_ptr<Orvex::UI::UIButton> button, std::shared_ptr<Model> preset);

  std::shared_ptr<typename Side::CreateAction> _createAction;
  std::shared_ptr<typename Side::UpdateAction> _updateAction;
  std::shared_ptr<typename Side::UpdateActiveAction> _updateActiveAction;
};

class OffenseTacticsPresetSelectPresenter final : public TacticsPresetSelectPresenter<OffensePresetSide> {
 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, IStartingLimitsGetAllOffenseAction, IActiveTacticsIdsGetAction,
                        Players::IUserPlayerWithContentGetAllByFranchiseAction, ILineupGetAction, Account::IFranchise,
                        IFormationGetAllOffenseAction, IOffenseTacticsGetAllByFranchiseAction, IOffenseTacticsViewModelMapper,
                        IOffenseTacticsUpdateAction, IOffenseTacticsCreateAction, IOffenseTacticsUpdateActiveAction>;
  OffenseTacticsPresetSelectPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                      std::shared_ptr<IStartingLimitsGetAllOffenseAction> limits,
                                      std::shared_ptr<IActiveTacticsIdsGetAction> activeIds,
                                      std::shared_ptr<Players::IUserPlayerWithContentGetAllByFranchiseAction> players,
                                      std::shared_ptr<ILineupGetAction> lineup, std::shared_ptr<Account::IFranchise> franchise,
                                      std::shared_ptr<IFormationGetAllOffenseAction> formations,
                                      std::shared_ptr<IOffenseTacticsGetAllByFranchiseAction> presets,
                                      std::shared_ptr<IOffenseTacticsViewModelMapper> mapper,
                                      std::shared_ptr<IOffenseTacticsUpdateAction> offenseTacticsUpdateAction,
                                      std::shared_ptr<IOffenseTacticsCreateAction> offenseTacticsCreateAction,
                                      std::shared_ptr<IOffenseTacticsUpdateActiveAction> offenseTacticsUpdateActiveAction)
      : TacticsPresetSelectPresenter(std::move(offenseTacticsCreateAction), std::move(offenseTacticsUpdateAction),
                                     std::move(offenseTacticsUpdateActiveAction), std::move(messageBus), std::move(limits),
                                     std::move(activeIds), std::move(players), std::move(lineup), std::move(franchise),
                                     std::move(formations), std::move(presets), std::move(mapper)) {}
};

class DefenseTacticsPresetSelectPresenter final : public TacticsPresetSelectPresenter<DefensePresetSide> {
 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, IStartingLimitsGetAllDefenseAction, IActiveTacticsIdsGetAction,
                        Players::IUserPlayerWithContentGetAllByFranchiseAction, ILineupGetAction, Account::IFranchise,
                        IFormationGetAllDefenseAction, IDefenseTacticsGetAllByFranchiseAction, IDefenseTacticsViewModelMapper,
                        IDefenseTacticsCreateAction, IDefenseTacticsUpdateAction, IDefenseTacticsUpdateActiveAction>;
  DefenseTacticsPresetSelectPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                      std::shared_ptr<IStartingLimitsGetAllDefenseAction> limits,
                                      std::shared_ptr<IActiveTacticsIdsGetAction> activeIds,
                                      std::shared_ptr<Players::IUserPlayerWithContentGetAllByFranchiseAction> players,
                                      std::shared_ptr<ILineupGetAction> lineup, std::shared_ptr<Account::IFranchise> franchise,
                                      std::shared_ptr<IFormationGetAllDefenseAction> formations,
                                      std::shared_ptr<IDefenseTacticsGetAllByFranchiseAction> presets,
                                      std::shared_ptr<IDefenseTacticsViewModelMapper> mapper,
                                      std::shared_ptr<IDefenseTacticsCreateAction> defenseTacticsCreateAction,
                                      std::shared_ptr<IDefenseTacticsUpdateAction> defenseTacticsUpdateAction,
                                      std::shared_ptr<IDefenseTacticsUpdateActiveAction> defenseTacticsUpdateActiveAction)
      : TacticsPresetSelectPresenter(std::move(defenseTacticsCreateAction), std::move(defenseTacticsUpdateAction),
                                     std::move(defenseTacticsUpdateActiveAction), std::move(messageBus), std::move(limits),
                                     std::move(activeIds), std::move(players), std::move(lineup), std::move(franchise),
                                     std::move(formations), std::move(presets), std::move(mapper)) {}
};

// ---- Cells, lists, views, screens ----------------------------------------------------------------

class OffenseTacticsPresetSelectCollectionViewCell : public BaseTacticsPresetSelectCollectionViewCell<OffenseTacticsViewModel> {
 public:
  using BaseTacticsPresetSelectCollectionViewCell::Configure;
  void Configure(TacticsPresetEntry<OffenseTacticsViewModel> entry, Orvex::CollectionView::IndexPath indexPath, bool isLoading,
                 bool shouldAnimate) override;
  Engine::ComponentRef<OffensiveTacticsBindableView> _bindableView;
};
class DefenseTacticsPresetSelectCollectionViewCell : public BaseTacticsPresetSelectCollectionViewCell<DefenseTacticsViewModel> {
 public:
  using BaseTacticsPresetSelectCollectionViewCell::Configure;
  void Configure(TacticsPresetEntry<DefenseTacticsViewModel> entry, Orvex::CollectionView::IndexPath indexPath, bool isLoading,
                 bool shouldAnimate) override;
  Engine::ComponentRef<DefensiveTacticsBindableView> _bindableView;
};

// A preset row for an entry with a preset, the create row for one without.
class OffenseTacticsPresetSelectCollectionView : public TacticsPresetSelectCollectionView<OffenseTacticsViewModel> {
 protected:
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
};
class DefenseTacticsPresetSelectCollectionView : public TacticsPresetSelectCollectionView<DefenseTacticsViewModel> {
 protected:
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
};

class OffenseTacticsPresetSelectView : public Orvex::Presentation::BaseViewControllerView, public IOffenseTacticsPresetSelectView {
 public:
  void DidLoadData(std::vector<TacticsPresetEntry<OffenseTacticsViewModel>> models) override;
  void SetLoadingEnabled(bool isEnabled) override;
  void DidFailToLoadData() override { SetLoadingEnabled(false); }
  Engine::ComponentRef<OffenseTacticsPresetSelectCollectionView> collectionView;
};
class DefenseTacticsPresetSelectView : public Orvex::Presentation::BaseViewControllerView, public IDefenseTacticsPresetSelectView {
 public:
  void DidLoadData(std::vector<TacticsPresetEntry<DefenseTacticsViewModel>> models) override;
  void SetLoadingEnabled(bool isEnabled) override;
  void DidFailToLoadData() override { SetLoadingEnabled(false); }
  Engine::ComponentRef<DefenseTacticsPresetSelectCollectionView> collectionView;
};

// ViewDidLoad: the first load. The list's four callbacks call the presenter, none awaited.
class OffenseTacticsPresetSelectViewController
    : public Orvex::Presentation::ViewController<OffenseTacticsPresetSelectView, IOffenseTacticsPresetSelectView,
                                                 IOffenseTacticsPresetSelectPresenter> {
  using Base = Orvex::Presentation::ViewController<OffenseTacticsPresetSelectView, IOffenseTacticsPresetSelectView,
                                                   IOffenseTacticsPresetSelectPresenter>;

 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;
};
class DefenseTacticsPresetSelectViewController
    : public Orvex::Presentation::ViewController<DefenseTacticsPresetSelectView, IDefenseTacticsPresetSelectView,
                                                 IDefenseTacticsPresetSelectPresenter> {
  using Base = Orvex::Presentation::ViewController<DefenseTacticsPresetSelectView, IDefenseTacticsPresetSelectView,
                                                   IDefenseTacticsPresetSelectPresenter>;

 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;
};

extern template class TacticsPresetSelectPresenter<OffensePresetSide>;
extern template class TacticsPresetSelectPresenter<DefensePresetSide>;

}  // namespace VNT::Playbook
