/*
 * Turns completion messages into mission progress and binds a challenge row to its parts. The two
 * trackers differ in the UpdateProgress call they make: ChallengeTrackerDefinition passes one pair
 * from the list SetMission built, so that list must be set before a completion can count, while
 * ChallengeCompletedTrackerDefinition passes only the amount.
 */
#include "game/missions/challenges/presentation/ChallengeTrackers.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "framework/core/config/ConfigAssetRegistry.h"

namespace VNT::Missions {

void ChallengeTrackerDefinition::SetMission(UserMissionPairList missions) {
  // Mended: no array dereferenced nothing; it tracks none, as the base does.
  std::vector<UserMissionPair> tracked;
  // Each call replaces the earlier list as a whole, so a null list also clears what was tracked
  // before.
  if (missions)
    for (const auto& pair : *missions)
      if (pair.second && pair.second->progressKey == progressKey) tracked.push_back(pair);
  _trackedMissions = std::move(tracked);
}

void ChallengeTrackerDefinition::OnMessage(const UserChallengeCompletedMessage& message) {
  // The empty test guards front(), which is undefined on an empty vector.
  if (!message.challenge || message.challenge->id != challengeId || _trackedMissions.empty()) return;
  UpdateProgress(_trackedMissions.front(), 1, ProgressMode::Increment);
}

void ChallengeTrackerDefinition::Deserialize(const Engine::AssetReader& fields) {
  MissionTrackerDefinition::Deserialize(fields);
  challengeId = fields.GetLong("challengeId");
}

bool ChallengeCompletedTrackerDefinition::ShouldTrack(const UserChallengeCompletedMessage& message) const {
  // Without the flag even a message that carries no challenge counts; with it, such a message is
  // refused.
  if (!shouldTrackSpecificChallenge) return true;
  return message.challenge && message.challenge->id == identifier.identifier;
}

void ChallengeCompletedTrackerDefinition::OnMessage(const UserChallengeCompletedMessage& message) {
  if (ShouldTrack(message)) UpdateProgress(1, ProgressMode::Increment);
}

void ChallengeCompletedTrackerDefinition::Deserialize(const Engine::AssetReader& fields) {
  MissionTrackerDefinition::Deserialize(fields);
  shouldTrackSpecificChallenge = fields.GetBool("shouldTrackSpecificChallenge");
  identifier.identifier = fields.GetLong("identifier");
}

void UserChallengeBindableView::Bind(std::shared_ptr<UserChallengeViewModel> viewModel) {
  BaseBindableView::Bind(viewModel);
  // On null only the base is told: the part views and the style keep what they last had.
  if (!viewModel) return;
  if (auto* mission = _userMissionBindableView.get()) mission->Bind(viewModel->mission);
  if (auto* challenge = _challengeBindableView.get()) challenge->Bind(viewModel->challenge);
  auto* style = _styleBootstrap.get();
  if (!style) return;
  auto claimable = [](const UserChallengeViewModelPtr& model) { return model && model->mission && model->mission->isClaimable(); };
  bool highlighted = claimable(viewModel) || std::any_of(viewModel->challenges.begin(), viewModel->challenges.end(), claimable);
  using State = Orvex::UI::StyleBootstrap::State;
  // Default is applied explicitly, so a row bound again to another record loses an earlier
  // highlight.
  style->ApplyStyles(highlighted ? State::Highlighted : State::Default);
}

void RegisterChallengeTrackerAssetTypes() {
  if (!Orvex::Core::ConfigAssetRegistry::IsRegistered("ChallengeTrackerDefinition"))
    Orvex::Core::ConfigAssetRegistry::RegisterType<ChallengeTrackerDefinition>();
}

}  // namespace VNT::Missions
