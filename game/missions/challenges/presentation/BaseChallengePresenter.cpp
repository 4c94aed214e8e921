/*
 * Loads the user's challenges and decides what selecting one of them does. Loading runs two
 * requests in turn and hands both results to mappers that build the view models. Selection is a
 * chain of checks where the first match wins, and each outcome is published on the message bus as
 * a route or a toast. Both messages carry a builder callback, so whatever it needs must be
 * captured by value.
 */
#include "game/missions/challenges/presentation/BaseChallengePresenter.h"

#include <string>

#include "engine/text/FormatArg.h"
#include "engine/text/LocalizedString.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "framework/ui/contracts/IToastView.h"
#include "game/missions/challenges/presentation/ChallengeSolvePresenter.h"
#include "game/missions/screens/MissionBindings.h"

namespace VNT::Missions {

namespace {

constexpr std::int32_t kChallengeCollectionType = 2;

// The builder shares ownership of the dictionary, which therefore lives as long as the message
// does, even after this function has returned.
template <class TView>
void RouteWithChallenge(Orvex::Core::IMessageBus& messageBus, const UserChallengeViewModelPtr& model) {
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  parameters->Set("challenge", Orvex::Core::Value(model));
  Orvex::Presentation::RoutingRequestMessage message;
  message.builder = [parameters](Orvex::Presentation::IRouter& router) { router.Route<TView>(parameters); };
  messageBus.Publish(message);
}

// Title and text are looked up when the builder runs, not when the message is published. An empty
// textArguments means no arguments; it has to be tested, because calling an empty std::function
// throws.
void Toast(Orvex::Core::IMessageBus& messageBus, std::string id, std::string table, std::string title, std::string text,
           std::function<std::vector<Engine::FormatArg>()> textArguments) {
  Orvex::Presentation::DisplayToastMessage message;
  message.id = std::move(id);
  message.builder = [table, title, text, textArguments](Orvex::Presentation::IToastView& toast) {
    toast.SetTitle(Engine::LocalizedString(table, title), {});
    toast.SetText(Engine::LocalizedString(table, text), textArguments ? textArguments() : std::vector<Engine::FormatArg>{});
  };
  messageBus.Publish(message);
}

}  // namespace

// The shared pointers are taken by value so that the coroutine keeps the actions and mappers alive
// while it is suspended; references could dangle. An exception from either request leaves through
// the task, so no partial list is returned.
Engine::Task<std::vector<UserChallengeViewModelPtr>> LoadAllChallenges(
    std::shared_ptr<IUserMissionGetAllByCollectionTypeAction> userMissionGetAllAction,
    std::shared_ptr<IUserChallengeProgressGetAllAction> challengeProgressGetAllAction,
    std::shared_ptr<IUserMissionViewModelMapper> missionViewModelMapper,
    std::shared_ptr<IUserChallengeViewModelMapper> userChallengeViewModelMapper) {
  // Named, not braced in the call: gcc 12 cannot keep an initializer list's array across co_await.
  std::vector<std::int32_t> types(1, kChallengeCollectionType);
  UserMissionList userMissions = co_await userMissionGetAllAction->ProcessAsync(types);
  std::vector<UserMissionViewModelPtr> missions;
  // A null mission list counts as no missions: the progress is still requested and the mapper gets
  // an empty vector.
  if (userMissions) missions = missionViewModelMapper->MapMany(*userMissions);
  ProgressList progresses = co_await challengeProgressGetAllAction->ProcessAsync();
  co_return userChallengeViewModelMapper->MapMany(missions, progresses);
}

void SelectChallenge(Orvex::Core::IMessageBus& messageBus, const UserChallengeViewModelPtr& model) {
  if (!model || !model->mission || !model->mission->content) return;
  const auto& mission = model->mission;
  // Must stay ahead of the lock checks, or a locked group could no longer be opened.
  if (mission->content->isGroup) {
    RouteWithChallenge<IChallengeGroupView>(messageBus, model);
    return;
  }
  // Both lock toasts share this id, built from the content id: content 12 gives
  // "Mission_Locked_12". The completed toast further down uses the user mission's id instead.
  const std::string lockedId = "Mission_Locked_" + std::to_string(mission->content->id);
  MissionLockedConditionDefinitionPtr condition;
  if (model->IsLockedByCondition(condition)) {
    // Capturing the condition pointer keeps it alive until the toast asks for its text.
    Toast(messageBus, lockedId, "Missions", "Mission_Locked_Condition_Title", "Mission_Locked_Condition_SubTitle",
          [condition] { return std::vector<Engine::FormatArg>{condition->feedbackLocalizedString.GetLocalizedString()}; });
    return;
  }
  if (mission->lockedByMissions) {
    for (const auto& locking : *mission->lockedByMissions) {
      // Null entries and claimed missions do not lock. The first unclaimed one is reported and
      // ends the selection, so several locking missions still give one toast; if all are claimed,
      // control goes on to the solve check.
      if (!locking || locking->isClaimed()) continue;
      Toast(messageBus, lockedId, "Missions", "Mission_Locked_Title", "Mission_Locked_SubTitle", [locking] {
        // Mended: a locking mission without title metadata gives an empty argument, no dereference.
        std::string title;
        std::shared_ptr<MissionTitleMetadata> metadata;
        if (locking->content && locking->content->definition && locking->content->definition->metadata.TryGetMetaData(metadata) &&
            metadata)
          title = metadata->localization.GetLocalizedString();
        return std::vector<Engine::FormatArg>{title};
      });
      return;
    }
  }
  // A claimed challenge still opens when it is repeatable; only one that is claimed and not
  // repeatable reaches the toast below.
  if (mission->content->isRepeatable || !mission->isClaimed()) {
    RouteWithChallenge<IChallengeSolveView>(messageBus, model);
    return;
  }
  Toast(messageBus, "challenge_already_complete_" + std::to_string(mission->id), "Challenges", "toast_challenge_completed_title",
        "toast_challenge_completed_message", {});
}

}  // namespace VNT::Missions
