#pragma once
// The mission collection overview: one card per Default or Path collection, then one tile per
// running community mission; a card opens the mission overview, or the path screen for a Path
// collection, on that collection and mission.
//
//   load          missions ([Default, Path], the base's selection) and community missions together.
//                 No missions: DidLoadNoData. Otherwise the entries (below) without the completed
//                 collections; an unreadable "Missions.Order" fails the load (DidFailToLoadData).
//                 No community missions: the view is not told; else ordered by end, then start
//   entries       "Missions.Order" intersected with the missions' collections (list order, no
//                 duplicates); missions stable-sorted by that position descending (unlisted: -1,
//                 last); grouped by collection in first-seen order, keyed by the collection's view
//                 model. Completed: all claimed and no end time (a timed collection stays)
//   refresh       every hook of the base states the cards again from the tracked missions (also
//                 none). Left open and decided: an unreadable "Missions.Order" on a refresh is
//                 logged and the cards stay as they were
//   tap           {"MissionCollectionViewModel", "mission"}, added in that order, routed to
//                 IUserMissionPathView for a Path collection, else IMissionOverviewView
//   card          the shown mission: the first claimable, else the first unclaimed group mission,
//                 else the first unclaimed, else the first; the timer: the latest end. All claimed:
//                 the completed text and look; c claimable: the claim background, the claimable text
//                 with c, indicator, shine, style Highlighted; else the available text with the
//                 missions neither claimed nor claimable
//   grid          card height (H - (max(0, s (n - 1)) + top + bottom)) / n, width aspect × height,
//                 set on the first render; a refresh re-creates the cards only (tiles stay)
// Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/base/Event.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/GridLayoutGroup.h"
#include "framework/content/presentation/entities/EntityReferenceBindableViews.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/components/UIView.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "game/missions/community/logic/CommunityMissionActions.h"
#include "game/missions/community/presentation/CommunityMissionViews.h"
#include "game/missions/presentation/MissionBindableViews.h"
#include "game/missions/screens/MissionTimestampTickPresenter.h"

namespace VNT::Missions {

// The cards' data: collections in card order, each with its missions in order.
using MissionCollectionOverviewEntries = std::vector<std::pair<MissionCollectionViewModelPtr, std::vector<UserMissionViewModelPtr>>>;

MissionCollectionOverviewEntries BuildMissionCollectionEntries(const std::vector<UserMissionViewModelPtr>& missions,
                                                               const std::vector<std::int64_t>& order,
                                                               const IMissionCollectionViewModelCollection& collections);
void RemoveCompletedMissionCollections(MissionCollectionOverviewEntries& entries);
std::vector<Community::CommunityMission> OrderCommunityMissions(std::vector<Community::CommunityMission> missions);

UserMissionViewModelPtr ChooseCollectionCardMission(const std::vector<UserMissionViewModelPtr>& missions);
UserMissionViewModelPtr LatestEndingMission(const std::vector<UserMissionViewModelPtr>& missions);

struct MissionCollectionCardState {
  enum class Kind { AllCompleted, Claimable, Available };
  Kind kind = Kind::Available;
  std::int64_t count = 0;  // claimable (Claimable) or neither claimed nor claimable (Available)
};
MissionCollectionCardState DecideMissionCollectionCardState(const std::vector<UserMissionViewModelPtr>& missions);

// The card size for a grid of `rows` rows, row spacing `spacing`, paddings and own height.
Engine::Vector2 MissionCollectionCardSize(float spacing, std::int32_t rows, float top, float bottom, float height, float aspectRatio);

class IUserMissionCollectionOverviewView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadMissionCollections(const MissionCollectionOverviewEntries& viewModels) = 0;
  virtual void DidLoadCommunityMissions(const std::vector<Community::CommunityMission>& communityMissions) = 0;
};

class IUserMissionCollectionOverviewPresenter : public virtual Orvex::Presentation::IPresenter<IUserMissionCollectionOverviewView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
  virtual void DidTapCollection(MissionCollectionViewModelPtr collection, UserMissionViewModelPtr mission) = 0;
};

class UserMissionCollectionOverviewPresenter final : public MissionTimestampTickPresenter<IUserMissionCollectionOverviewView>,
                                                     public IUserMissionCollectionOverviewPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<IUserMissions, Orvex::Core::IMessageBus, Orvex::Core::ITimestampTicker, Orvex::Core::IServerDateTime,
                                         IUserMissionViewModelMapper, IMissionCollectionViewModelCollection,
                                         Community::ICommunityMissionGetAllAction, Orvex::Core::IRemoteConfigCollection>;
  UserMissionCollectionOverviewPresenter(std::shared_ptr<IUserMissions> userMissions, std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                         std::shared_ptr<Orvex::Core::ITimestampTicker> timestampTicker,
                                         std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime,
                                         std::shared_ptr<IUserMissionViewModelMapper> mapper,
                                         std::shared_ptr<IMissionCollectionViewModelCollection> missionCollectionViewModelCollection,
                                         std::shared_ptr<Community::ICommunityMissionGetAllAction> communityMissionGetAllAction,
                                         std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection);

  Engine::Task<void> LoadDataAsync() override;
  void DidTapCollection(MissionCollectionViewModelPtr collection, UserMissionViewModelPtr mission) override;

 protected:
  void OnMissionsAdded(const std::vector<UserMissionViewModelPtr>&) override { Refresh(); }
  void OnMissionCollectionAddedHook(std::int64_t, const std::vector<UserMissionViewModelPtr>&) override { Refresh(); }
  void OnMissionUpdatedHook(const UserMissionViewModelPtr&) override { Refresh(); }
  void OnMissionsStarted(const std::vector<UserMissionViewModelPtr>&) override { Refresh(); }
  void OnMissionsEnded(const std::vector<UserMissionViewModelPtr>&) override { Refresh(); }

 private:
  Engine::Task<void> LoadMissionsAsync();
  Engine::Task<void> LoadCommunityMissionAsync();
  MissionCollectionOverviewEntries Entries(const std::vector<UserMissionViewModelPtr>& missions);
  void Refresh();

  std::shared_ptr<Community::ICommunityMissionGetAllAction> _communityMissionGetAllAction;
  std::shared_ptr<Orvex::Core::IRemoteConfigCollection> _remoteConfigCollection;
};

class UserMissionCollectionOverviewCell : public Orvex::UI::UIView {
 public:
  UserMissionCollectionOverviewCell() = default;
  // A card copied from the screen's template plays the appear of its own tree.
  UserMissionCollectionOverviewCell(const UserMissionCollectionOverviewCell& other);
  using Selected = std::function<void(MissionCollectionViewModelPtr, UserMissionViewModelPtr)>;
  void Bind(const MissionCollectionViewModelPtr& collection, const std::vector<UserMissionViewModelPtr>& missions, Selected onCollectionSelected);

  const UserMissionViewModelPtr& trackedMission() const noexcept { return _trackedMission; }
  const MissionCollectionCardState& state() const noexcept { return _state; }
  Orvex::UI::StyleBootstrap::State styleState() const noexcept { return _styleState; }
  bool isShining() const noexcept { return _isShining; }

  // ---- Editor data ----
  MissionCollectionIdentifier identifier;
  Engine::ComponentRef<Orvex::UI::UIImageView> _backgroundImageView;
  Engine::ComponentRef<Engine::RectTransform> _taskIndicator;
  Engine::ComponentRef<Orvex::UI::UITextView> _statusTextView;
  Engine::ComponentRef<Engine::CanvasGroup> _completedCanvasGroup;
  Engine::ComponentRef<Engine::RectTransform> _backgroudShiny;
  Engine::ComponentRef<Orvex::UI::StyleBootstrap> _styleBootstrap;
  Engine::ComponentRef<Orvex::Content::EntityReferencesBindableView> _entityReferencesBindable;
  Engine::ComponentRef<Orvex::UI::UIButton> button;
  Engine::ComponentRef<MissionCollectionBindableView> _missionCollectionBindableView;
  Engine::ComponentRef<UserMissionBindableView> _userMissionBindableView;
  Engine::ComponentRef<UserMissionBindableView> _userMissionTimerBindableView;
  Engine::LocalizedString _availableMissionsLocalizedString;
  Engine::LocalizedString _completedAllMissionsLocalizedString;
  Engine::LocalizedString _claimableMissionsLocalizedString;
  std::shared_ptr<Engine::IAnimationSequenceController> _appearAnimationController;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetState(const MissionCollectionViewModelPtr& collection, const std::vector<UserMissionViewModelPtr>& missions);
  void HandleTap();

  Selected _onCollectionSelected;
  UserMissionViewModelPtr _trackedMission;
  MissionCollectionViewModelPtr _collection;
  MissionCollectionCardState _state;
  Orvex::UI::StyleBootstrap::State _styleState = Orvex::UI::StyleBootstrap::State::Default;
  bool _isShining = false;
  bool _subscribed = false;
  Engine::Event<>::Token _tapToken{};
};

class UserMissionCollectionOverviewView : public Orvex::Presentation::BaseViewControllerView, public IUserMissionCollectionOverviewView {
 public:
  void DidLoadMissionCollections(const MissionCollectionOverviewEntries& viewModels) override;
  void DidLoadCommunityMissions(const std::vector<Community::CommunityMission>& communityMissions) override;

  const std::vector<std::shared_ptr<UserMissionCollectionOverviewCell>>& cells() const noexcept { return _cells; }
  const std::vector<std::shared_ptr<Community::CommunityMissionTileViewController>>& communityTiles() const noexcept {
    return _communityMissionTileViewControllers;
  }

  Engine::Event<MissionCollectionViewModelPtr, UserMissionViewModelPtr> onCollectionSelected;
  Engine::Event<std::shared_ptr<Community::CommunityMissionTileViewController>> onCommunityTileAdded;

  // ---- Editor data ----
  Engine::ComponentRef<Engine::CanvasGroup> _scrollViewCanvasGroup;
  Engine::ComponentRef<Orvex::UI::UIActivityIndicator> _activityIndicator;
  Engine::ComponentRef<Engine::GridLayoutGroup> _gridLayoutGroup;
  float _cellAspectRatio = 0.75f;
  Engine::ComponentRef<UserMissionCollectionOverviewCell> _cellTemplate;
  Engine::ComponentRef<Community::CommunityMissionTileViewController> _communityMissionTileViewController;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnWillRenderCanvases();

  std::vector<std::shared_ptr<UserMissionCollectionOverviewCell>> _cells;
  std::vector<std::shared_ptr<Community::CommunityMissionTileViewController>> _communityMissionTileViewControllers;
  bool _waitingForRender = false;
  Engine::Event<>::Token _renderToken{};
};

class UserMissionCollectionOverviewViewController
    : public Orvex::Presentation::ViewController<UserMissionCollectionOverviewView, IUserMissionCollectionOverviewView,
                                                 IUserMissionCollectionOverviewPresenter> {
  using Base = Orvex::Presentation::ViewController<UserMissionCollectionOverviewView, IUserMissionCollectionOverviewView,
                                                   IUserMissionCollectionOverviewPresenter>;

 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  Engine::Event<MissionCollectionViewModelPtr, UserMissionViewModelPtr>::Token _selectedToken{};
  Engine::Event<std::shared_ptr<Community::CommunityMissionTileViewController>>::Token _tileToken{};
};

}  // namespace VNT::Missions
