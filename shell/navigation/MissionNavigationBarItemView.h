#pragma once
// The missions item of the navigation bar: the number of claimable (else active) missions, a
// checkmark when there is none, and the mission the overview opens on.
//
//   Awake        (while the application plays) spinner after 0.2 s; content and checkmark groups
//                off at once; count hidden; binds itself to the tile presenter and loads once
//   DidLoadData  claimable first: count, the first claimable one, Highlighted. Otherwise Selected
//                when an active mission (neither claimable nor claimed) belongs to a collection
//                outside "Missions.ExcludedCollectionsForEventIndicator", else Default; with active
//                missions the count and the first non-group one after a stable sort that puts
//                collection 3 first (else the first active one); without any the checkmark, and the
//                earlier current mission stays
//   DidLoadNoData, DidFailToLoadData   spinner off, content on, no count
// Parts of the excluded list that are no integer are skipped (EventShopSchedule.h). A style is
// applied only when it differs from the last one applied (Default at first). Destroying the item
// unbinds the presenter. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/text/LocalizedString.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/ui/components/BaseView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "game/missions/presentation/IMissionOverviewTilePresenter.h"

namespace VNT::Shell {

class MissionNavigationBarItemView : public Orvex::UI::BaseView, public Missions::IMissionOverviewTileView {
 public:
  using State = Orvex::UI::StyleBootstrap::State;
  // The content collection whose missions the overview opens on first.
  static constexpr std::int64_t kPreferredCollectionId = 3;

  void Constructor(std::shared_ptr<Missions::IMissionOverviewTilePresenter> presenter,
                   std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection);

  // {"mission": the current mission, or none}.
  std::shared_ptr<Orvex::Core::Dictionary> GetDeeplinkData() const;

  void DidLoadData(const std::vector<Missions::UserMissionViewModelPtr>& missions) override;
  void DidLoadNoData() override;
  void DidFailToLoadData() override;
  // Tile operations that this item leaves empty.
  void SetTileToEnabled(bool) {}
  void SetTileToUnavailable(bool, const Engine::LocalizedString&) {}
  void FadeInContent(bool) {}
  void FadeOutContent(bool) {}

  void SetMissionAmount(std::int32_t amount);
  void SetStyle(State state);

  const Missions::UserMissionViewModelPtr& currentMission() const noexcept { return _currentMission; }

  // ---- Editor data ----
  Engine::ComponentRef<Orvex::UI::UIActivityIndicator> _activityIndicator;
  Engine::ComponentRef<Engine::CanvasGroup> _contentCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _checkmarkCanvasGroup;
  Engine::ComponentRef<Orvex::UI::UITextView> _missionAmountTextView;
  Engine::ComponentRef<Orvex::UI::StyleBootstrap> _styleBootstrap;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetAmountTextVisible(bool visible);

  std::shared_ptr<Missions::IMissionOverviewTilePresenter> _presenter;
  std::shared_ptr<Orvex::Core::IRemoteConfigCollection> _remoteConfigCollection;
  Missions::UserMissionViewModelPtr _currentMission;
  State _currentStyle = State::Default;
};

}  // namespace VNT::Shell
