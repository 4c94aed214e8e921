/*
 * Puts the season screens' services into the container and turns three bus messages into updates
 * of the session's seasons. A message reaches its listener, which hands the settings, the season
 * and the message's name to `Feed`; `Feed` maps the pair and stores the result in `IUserSeasons`,
 * which tells its listeners. The first registrator has to have run before a message arrives,
 * because `Feed` resolves both interfaces at that point.
 */
#include "game/modes/presentation/bootstrap/ModesPresentationRegistrators.h"

#include <string>

#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/Log.h"
#include "game/modes/logic/ModesMessages.h"
#include "game/modes/presentation/FranchiseTacticalApproach.h"
#include "game/modes/presentation/SeasonRewardTrack.h"
#include "game/modes/presentation/SeasonViewModels.h"

namespace VNT::Modes {

using Orvex::Core::DependencyContainer;
using Orvex::Core::DependencyScope;

void VNTModesCorePresentationDependencyRegistrator::Register(DependencyContainer& container) {
  container.Register<IFranchiseTacticalApproachPresenter, FranchiseTacticalApproachPresenter>(DependencyScope::PerResolve);
  container.Register<IMatchViewModelMapper, MatchViewModelMapper>(DependencyScope::PerResolve);
  container.Register<ISeasonViewModelMapper, SeasonViewModelMapper>(DependencyScope::PerResolve);
  container.Register<ISeasonSettingViewModelMapper, SeasonSettingViewModelMapper>(DependencyScope::PerResolve);
  container.Register<IFranchiseTacticalApproachViewModelMapper, FranchiseTacticalApproachViewModelMapper>(DependencyScope::PerResolve);
  container.Register<ISeasonRewardTrackViewModelMapper, SeasonRewardTrackViewModelMapper>(DependencyScope::PerResolve);
  container.Register<ISeasonRewardTrackRewardViewModelMapper, SeasonRewardTrackRewardViewModelMapper>(DependencyScope::PerResolve);
  // Shared, because `Feed` resolves the seasons anew for each message: with one instance per
  // resolve the stored season would vanish with the temporary and no screen would hear of it.
  container.Register<IUserSeasons, UserSeasons>(DependencyScope::Singleton);
}

namespace {
// Files the season under the settings' mode, not the season's own, which may be `Unknown`. With
// both records absent the warning names the settings only.
void Feed(DependencyContainer& container, const SeasonSettingsPtr& settings, const SeasonPtr& season, const char* messageName) {
  if (!settings || !season) {
    Orvex::Core::Log::Warning(Orvex::Core::LogChannel::UI, std::string("A ") + messageName + " without its " +
                                                             (settings ? "season" : "settings") + " leaves the user's seasons as they are.");
    return;
  }
  auto mapper = container.Resolve<ISeasonViewModelMapper>();
  container.Resolve<IUserSeasons>()->AddOrUpdateSeason(settings->matchMode, mapper->MapSingle(settings, season));
}
}  // namespace

void VNTModesCorePresentationScriptableActionHandlerRegistrator::RegisterHandlers(DependencyContainer& container) {
  // The callbacks keep a reference to the container, so it has to outlive them.
  Orvex::Actions::CreateScriptableEventListener<SeasonUpdatedMessage>(
      this, [&container](const SeasonUpdatedMessage& message) { Feed(container, message.settings, message.season, "SeasonUpdatedMessage"); });
  Orvex::Actions::CreateScriptableEventListener<SeasonJoinedMessage>(
      this, [&container](const SeasonJoinedMessage& message) { Feed(container, message.settings, message.season, "SeasonJoinedMessage"); });
  Orvex::Actions::CreateScriptableEventListener<SeasonClaimedMessage>(
      this, [&container](const SeasonClaimedMessage& message) { Feed(container, message.settings, message.newSeason, "SeasonClaimedMessage"); });
}

}  // namespace VNT::Modes
