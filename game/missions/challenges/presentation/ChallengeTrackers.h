#pragma once
// The challenge trackers: missions that ask for completed challenges count up on the client.
//
//   ChallengeTrackerDefinition           a completion of challenge `challengeId` adds 1 to the
//                                        first tracked mission only (claimed ones are left alone),
//                                        without the window test
//   ChallengeCompletedTrackerDefinition  every completion, or with shouldTrackSpecificChallenge only
//                                        that of the identifier's challenge, adds 1 to every tracked
//                                        mission inside its window
//
// The bindable views show a challenge and a challenge mission; UserChallengeBindableView styles
// its row Highlighted while the mission or a member's mission is claimable. Main thread.
#include <cstdint>
#include <memory>

#include "engine/ui/ComponentRef.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBindingWrapper.h"
#include "framework/presentation/binding/wrappers/ImageViewBindingWrapper.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SpriteBindingWrapper.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"
#include "framework/presentation/binding/wrappers/TimerTextBindingWrapper.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "game/missions/challenges/logic/ChallengeMessages.h"
#include "game/missions/challenges/presentation/UserChallengeViewModel.h"
#include "game/missions/core/logic/MissionTrackerDefinition.h"
#include "game/missions/presentation/MissionBindableViews.h"

namespace VNT::Missions {

class ChallengeTrackerDefinition : public MissionTrackerDefinition, public Orvex::Core::ISubscriber<UserChallengeCompletedMessage> {
 public:
  using MissionTrackerDefinition::OnMessage;
  std::int64_t challengeId = 0;

  // As the base: the pairs whose mission key equals the tracker's; no array tracks none.
  void SetMission(UserMissionPairList missions) override;
  void OnMessage(const UserChallengeCompletedMessage& message) override;
  void Deserialize(const Engine::AssetReader& fields) override;
};

class ChallengeCompletedTrackerDefinition : public MissionTrackerDefinition,
                                            public Orvex::Core::ISubscriber<UserChallengeCompletedMessage> {
 public:
  using MissionTrackerDefinition::OnMessage;
  bool shouldTrackSpecificChallenge = false;
  ChallengeIdentifier identifier;

  bool ShouldTrack(const UserChallengeCompletedMessage& message) const;
  void OnMessage(const UserChallengeCompletedMessage& message) override;
  void Deserialize(const Engine::AssetReader& fields) override;
};

class ChallengeBindableView : public Orvex::Presentation::BaseBindableView<ChallengeViewModel> {};

class UserChallengeBindableView : public Orvex::Presentation::BaseBindableView<UserChallengeViewModel> {
 public:
  using BaseBindableView::Bind;
  // Parts of the layout: a copied cell's point at the copy's parts.
  Engine::ComponentRef<ChallengeBindableView> _challengeBindableView;
  Engine::ComponentRef<UserMissionBindableView> _userMissionBindableView;
  Engine::ComponentRef<Orvex::UI::StyleBootstrap> _styleBootstrap;

  void Bind(std::shared_ptr<UserChallengeViewModel> viewModel) override;
};

class UserChallengeCanvasGroupBindingWrapper : public Orvex::Presentation::CanvasGroupBindingWrapper<UserChallengeViewModel> {};
class UserChallengeImageViewBindingWrapper : public Orvex::Presentation::ImageViewBindingWrapper<UserChallengeViewModel> {};
class UserChallengeTextBindingWrapper : public Orvex::Presentation::TextBindingWrapper<UserChallengeViewModel> {};
class UserChallengeTimerTextBindingWrapper : public Orvex::Presentation::TimerTextBindingWrapper<UserChallengeViewModel> {};
class ChallengeCanvasGroupBindingWrapper : public Orvex::Presentation::CanvasGroupBindingWrapper<ChallengeViewModel> {};
class ChallengeLocalizedTextBindingWrapper : public Orvex::Presentation::LocalizedTextBindingWrapper<ChallengeViewModel> {};
class ChallengeSpriteBindingWrapper : public Orvex::Presentation::SpriteBindingWrapper<ChallengeViewModel> {};
class ChallengeTextBindingWrapper : public Orvex::Presentation::TextBindingWrapper<ChallengeViewModel> {};

// The tracker asset type of a specific challenge (the completed-challenges tracker's asset name is
// the game trackers').
void RegisterChallengeTrackerAssetTypes();

}  // namespace VNT::Missions
