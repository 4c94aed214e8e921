/*
 * Wires the modes core into the container and connects its messages. One registrator binds the
 * data sources, each a cached form around a server form, then the actions and consumable handlers
 * that work on them. The other attaches two reactions: a joined season drops its cached entry, and
 * a claim publishes its result as a message. Both registrators keep a reference to the container
 * inside their lambdas and resolve from it later, so the container must outlive the factories and
 * the listener.
 */
#include "game/modes/bootstrap/ModesRegistrators.h"

#include "framework/content/core/VersionDataSource.h"
#include "framework/core/api/ApiClient.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/Log.h"
#include "framework/core/storage/ICache.h"
#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/content/consumables/ConsumableActions.h"
#include "game/modes/logic/ConsumableApplyHandlers.h"
#include "game/modes/logic/ModeActions.h"
#include "game/modes/logic/FixturePlayActions.h"
#include "game/modes/logic/MatchPlayedAction.h"
#include "game/players/logic/UserPlayerActions.h"
#include "game/modes/logic/MatchReadActions.h"
#include "game/modes/logic/MatchStatisticsActions.h"
#include "game/modes/logic/ModesMessages.h"
#include "game/modes/data/SeasonModeCachedDataSources.h"
#include "game/modes/data/SeasonModeDataSources.h"
#include "startup/account/logic/FranchiseActions.h"
#include "startup/account/logic/UserActions.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Modes {

namespace {

using Orvex::Core::DependencyContainer;
using Orvex::Core::DependencyScope;

// One cached source over its server source, made on first resolve (so a registrator run never
// needs the client or cache before they are registered).
template <class TInterface, class TCached, class TServer>
void RegisterCached(DependencyContainer& container) {
  // Only the cached form is bound to TInterface; the server form lives inside it and cannot be
  // resolved by itself. The template fits sources whose server form takes the API client alone and
  // whose cached form takes the inner source and the cache.
  container.RegisterFactory<TInterface>(
      [&container]() -> std::shared_ptr<TInterface> {
        auto cache = container.Resolve<Orvex::Core::ICache>();
        return std::make_shared<TCached>(std::make_shared<TServer>(container.Resolve<Orvex::Core::IApiClient>()), cache);
      },
      DependencyScope::Singleton);
}

}  // namespace

void VNTModesCoreDependencyRegistrator::Register(DependencyContainer& container) {
  RegisterCached<IFixtureDataSource, FixtureCachedDataSource, FixtureDataSource>(container);
  RegisterCached<IMatchDataSource, MatchCachedDataSource, MatchDataSource>(container);
  RegisterCached<IMatchPlayDataSource, MatchPlayCachedDataSource, MatchPlayDataSource>(container);
  RegisterCached<IMatchStatisticsDataSource, MatchStatisticsCachedDataSource, MatchStatisticsDataSource>(container);
  RegisterCached<ISeasonDataSource, SeasonCachedDataSource, SeasonDataSource>(container);
  // Written out instead of using RegisterCached because the settings' server source takes a second
  // argument, the content-version source, which the template has no way to pass.
  container.RegisterFactory<ISeasonSettingsDataSource>(
      [&container]() -> std::shared_ptr<ISeasonSettingsDataSource> {
        auto apiClient = container.Resolve<Orvex::Core::IApiClient>();
        auto cache = container.Resolve<Orvex::Core::ICache>();
        // The modes' own content-version pair over the shared cache (one "Version" entry for all).
        auto version = std::make_shared<Orvex::Content::VersionCachedDataSource>(
            std::make_shared<Orvex::Content::VersionDataSource>(apiClient), cache);
        // Two cached layers are nested here: the settings cache wraps the settings' server source,
        // which in turn asks the cached version source. Both layers use the same cache object and
        // both server forms the same client, so a version already cached there can serve the
        // settings read too.
        return std::make_shared<SeasonSettingsCachedDataSource>(std::make_shared<SeasonSettingsDataSource>(apiClient, version), cache);
      },
      DependencyScope::Singleton);

  // The actions and handlers, made on first resolve; the match-played action anew for every resolve.
  container.Register<IMatchPlayGetAllAction, MatchPlayGetAllAction>(DependencyScope::Singleton);
  // The one binding here that is not a singleton: two resolves give two separate objects, so state
  // kept in one instance is not seen through another. Code that needs the same instance twice has
  // to hold on to it.
  container.Register<IMatchPlayedAction, MatchPlayedAction>(DependencyScope::PerResolve);
  container.Register<IFixtureGetPendingAction, FixtureGetPendingAction>(DependencyScope::Singleton);
  container.Register<IFixtureGetAllPendingAction, FixtureGetAllPendingAction>(DependencyScope::Singleton);
  container.Register<IFixtureGetPendingOpponentAction, FixtureGetPendingOpponentAction>(DependencyScope::Singleton);
  container.Register<IFixtureSimulateByCurrencyAction, FixtureSimulateByCurrencyAction>(DependencyScope::Singleton);
  container.Register<IFixtureSimulateByVideoAction, FixtureSimulateByVideoAction>(DependencyScope::Singleton);
  container.Register<IFixtureRefreshByVideoAction, FixtureRefreshByVideoAction>(DependencyScope::Singleton);
  // This handler and the two other consumable handlers below are what the modes module resolves
  // for its table entries, so removing one of these bindings also affects the module's start-up
  // step.
  container.Register<IFixtureTicketUserConsumableApplyHandler, FixtureTicketUserConsumableApplyHandler>(DependencyScope::Singleton);
  container.Register<IFixtureChoosePendingOpponentUserConsumableApplyHandler, FixtureChoosePendingOpponentUserConsumableApplyHandler>(
      DependencyScope::Singleton);
  container.Register<IMatchGetRecentAction, MatchGetRecentAction>(DependencyScope::Singleton);
  container.Register<IMatchGetFirstRecentAction, MatchGetFirstRecentAction>(DependencyScope::Singleton);
  container.Register<IMatchStatisticsGetAction, MatchStatisticsGetAction>(DependencyScope::Singleton);
  container.Register<ISeasonGetAction, SeasonGetAction>(DependencyScope::Singleton);
  container.Register<ISeasonGetAllAction, SeasonGetAllAction>(DependencyScope::Singleton);
  container.Register<ISeasonClaimAction, SeasonClaimAction>(DependencyScope::Singleton);
  container.Register<ISeasonSettingsGetAllAction, SeasonSettingsGetAllAction>(DependencyScope::Singleton);
  container.Register<ISeasonSettingsGetByMatchModeAction, SeasonSettingsGetByMatchModeAction>(DependencyScope::Singleton);
  container.Register<ISeasonEntryTicketUserConsumableApplyHandler, SeasonEntryTicketUserConsumableApplyHandler>(DependencyScope::Singleton);
}

// ---- handlers ------------------------------------------------------------------------------------

void VNTModesCoreScriptableActionHandlerRegistrator::RegisterHandlers(DependencyContainer& container) {
  // A joined season is read anew on the next read of its mode.
  Orvex::Actions::CreateScriptableEventListener<SeasonJoinedMessage>(this, [&container](const SeasonJoinedMessage& message) {
    // The settings pointer is dereferenced below for its match mode, so a message without settings
    // has to stop here. Nothing is deleted in that case, and the cached seasons stay as they are.
    if (!message.settings) {
      Orvex::Core::Log::Warning(Orvex::Core::LogChannel::Logic, "A SeasonJoinedMessage without its settings names no season to read anew.");
      return;
    }
    // The cache is resolved when a message arrives, not when the listener is attached. The key
    // comes from the cached source's own GetCacheKey, so the deletion keeps hitting the right
    // entry if the key's form changes. Only the joined mode's entry goes; seasons of other modes
    // stay cached.
    container.Resolve<Orvex::Core::ICache>()->Delete(SeasonCachedDataSource::GetCacheKey(message.settings->matchMode));
  });
  // The claim's output type carries the season and its settings together, and the lambda copies
  // both into the message, so a listener gets the claimed season without reading it again.
  Orvex::Actions::AddHandlers<ISeasonClaimAction, SeasonClaimAction, SeasonClaimInput, SeasonClaimOutput>(this)
      .AddPublishMessageHandler<SeasonClaimedMessage>([](SeasonClaimedMessage& message, const SeasonClaimOutput& output) {
        message.newSeason = output.claimed.season;
        message.settings = output.claimed.settings;
      });
}

}  // namespace VNT::Modes
