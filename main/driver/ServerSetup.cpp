#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/content/AssetReader.h"
#include "engine/base/DamagedFile.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/net/HTTPRequest.h"
#include "framework/content/coinstacks/presentation/CoinStackPresentation.h"
#include "framework/content/presentation/collectibles/CollectiblePresentation.h"
#include "framework/economy/presentation/EconomyPresentationAssetTypes.h"
#include "framework/services/localization/TimeSpanFormatterSettings.h"
#include "framework/services/ads/OrvexAdsConfiguration.h"
#include "framework/services/analytics/EnvironmentsDefinition.h"
#include "shell/liveops/LiveOpsServiceSettings.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/core/config/EnvironmentProfiles.h"
#include "framework/services/authentication/logic/CountryCodeSettings.h"
#include "main/driver/Session.h"
#include "main/driver/Setup.h"
#include "main/VNTApplication.h"
#include "shell/overlays/ShellOverlayAssetTypes.h"
#include "shell/navigation/ScreenTransitionAnimators.h"
#include "startup/OrvexSettings.h"
#include "startup/liveops/RemoteConfigAssetTypes.h"
#include "tools/standin/StandInServer.h"
#include "startup/account/bindings/FranchiseDefinitions.h"
#include "startup/modules/GameModule.h"
#include "startup/modules/GameModules.h"

namespace VNT::Driver {

using namespace Orvex::Core;

namespace {

// The first two are read before the splash (the stand-in's address goes into them); the definition
// collections are what the content, economy and game registrators' mappers and handlers resolve.
const char* const kConfigAssets[] = {"Environments",
                                     "CountryCodeSettings",
                                     "OrvexSettings",
                                     "RemoteConfigCollection",
                                     "CurrencyDefinitionCollection",
                                     "ProductDefinitionCollection",
                                     "ProductTrackDefinitionCollection",
                                     "StoreStyleDefinitionCollection",
                                     "CollectibleDefinitionCollection",
                                     "ConsumableDefinitionCollection",
                                     "CoinStackDefinitionCollection",
                                     "PackDefinitionCollection",
                                     "RewardDefinitionCollection",
                                     "ItemDefinitionCollection",
                                     "TierDefinitionCollection",
                                     "SeasonResetTrackerVisualDataCollection",
                                     "SeasonHistoryDefinitionCollection",
                                     "MissionDefinitionCollection",
                                     "MissionCollectionDefinitionCollection",
                                     "MissionLockedConditionDefinitionCollection",
                                     "ChallengeDefinitionCollection",
                                     "ChallengeLocalizedRulesDefinition",
                                     "EntityPropertyLocalizationResolver",
                                     "EntityPropertyValueLocalizationResolver",
                                     "MissionTrackerDefinitionCollection",
                                     "PlayerRarityDefinitionCollection",
                                     "PlayerLocalizedPositionCollection",
                                     "RatingSpriteCollection",
                                     "PlayerLocalizedRatingTitleCollection.RatingOne",
                                     "PlayerLocalizedRatingTitleCollection.RatingTwo",
                                     "PlayerLocalizedRatingTitleCollection.RatingThree",
                                     "FormationCollection",
                                     "FranchiseDefinitionCollection",
                                     "PlayerFitnessCalculator",
                                     "PlayerTrainingEfficiencyCalculator",
                                     "PlayerTrainingDefinitionCollection",
                                     "MatchPreparationDefinitionCollection",
                                     "SeasonRewardTrackDefinitionCollection",
                                     "LeaderboardDefinitionCollection",
                                     "TimeSpanFormatterSettings"};

// The assets that typed references load by their own type (the settings' version text and links;
// the modules' own, such as the calculators the bindings and the training tracker name): their own
// key answers that type, and the splash's configuration step loads them under "<key>.config". An
// entry answers one type only.
using VNT::Startup::TypedConfigAsset;

template <class T>
void RegisterTyped(const std::string& key, const std::shared_ptr<BaseConfigAsset>& asset) {
  auto typed = std::dynamic_pointer_cast<T>(asset);
  if (!typed) throw Engine::InvalidOperationException("The configuration asset '" + key + "' is not a " + Engine::TypeOf<T>()->FullName() + ".");
  Engine::AssetRegistry::Register<T>(key, [typed] { return typed; });
}

const TypedConfigAsset kTypedConfigAssets[] = {{"OrvexSettings", &RegisterTyped<VNT::Startup::OrvexSettings>}};

std::optional<TypedConfigAsset> TypedEntryOf(const std::string& key) {
  for (const auto& entry : kTypedConfigAssets)
    if (key == entry.key) return entry;
  for (const auto& module : VNT::VNTApplication::Instance()->gameModules().All())
    for (const auto& entry : module->TypedConfigAssets())
      if (entry.key && key == entry.key) return entry;
  return std::nullopt;
}

std::string RandomText(size_t length) {
  static const char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device device;
  std::string out;
  for (size_t i = 0; i < length; ++i) out += alphabet[device() % (sizeof alphabet - 1)];
  return out;
}

// The stand-in's folder in the persistent one, and the port it listened on there before (the
// second run answers at the same address).
std::string StandInStateDirectory() { return Engine::Application::persistentDataPath() + "/standin"; }

int StoredStandInPort() {
  std::ifstream in(StandInStateDirectory() + "/port");
  int port = 0;
  if (in >> port && port > 0 && port < 65536) return port;
  return 0;
}

}  // namespace

std::span<const char* const> ConfigAssetKeys() { return kConfigAssets; }

std::string ConfigReferenceKey(const std::string& key) { return TypedEntryOf(key) ? key + ".config" : key; }

void PrepareServer(Session& session) {
  ConfigAssetRegistry::RegisterType<EnvironmentProfileDefinition>();
  ConfigAssetRegistry::RegisterType<EnvironmentProfileDefinitionCollection>();
  ConfigAssetRegistry::RegisterType<Orvex::Authentication::CountryCodeSettings>();
  ConfigAssetRegistry::RegisterType<VNT::Startup::OrvexSettings>();
  VNT::LiveOps::RegisterRemoteConfigAssetTypes();
  // The engine and framework families the game's data files name.
  Orvex::Content::RegisterCoinStackPresentationAssetTypes();
  Orvex::Economy::RegisterEconomyPresentationAssetTypes();
  // The base franchises, the cities of the filters and the card details.
  VNT::Account::RegisterFranchiseDefinitionAssetTypes();
  // Every composed module's types (definitions, overlays, restrictions), as the start-up registers
  // them: before any data file below is read.
  VNT::Shell::RegisterShellOverlayAssetTypes(VNT::VNTApplication::Instance()->gameModules());
  // The screen-transition animators screen definitions name (the Home grid's).
  VNT::Shell::RegisterScreenTransitionAnimatorTypes();
  // The service settings the listeners read by their type's name.
  VNT::LiveOps::RegisterLiveOpsServiceSettingsTypes();
  Orvex::Ads::RegisterAdsAssetTypes();
  ConfigAssetRegistry::RegisterType<Orvex::Analytics::EnvironmentsDefinition>();
  // The durations' unit texts, refreshed by a language change.
  ConfigAssetRegistry::RegisterType<Orvex::Localization::TimeSpanFormatterSettings>();
  auto environments = std::dynamic_pointer_cast<EnvironmentProfileDefinitionCollection>(ConfigAssetRegistry::Load("Environments"));
  if (!environments) throw Engine::InvalidOperationException("No environment profiles in " + Engine::ConfigAssetFiles::ContentPath());
  auto countryCode =
      std::dynamic_pointer_cast<Orvex::Authentication::CountryCodeSettings>(ConfigAssetRegistry::Load("CountryCodeSettings"));
  auto profile = environments->GetActive();
  if (!profile) throw Engine::InvalidOperationException("No environment profile is active.");
  session.profile = profile;
  if (profile->endPoint.empty()) {
    if (profile->clientSecret.empty()) profile->clientSecret = RandomText(32);
    std::filesystem::create_directories(StandInStateDirectory());
    VNT::Tools::StandInOptions standInOptions{profile->clientId, profile->clientSecret, StoredStandInPort()};
    standInOptions.stateDirectory = StandInStateDirectory();
    standInOptions.answerDelay = session.options->standInDelay;
    if (session.options->standInWeekday) {
      const auto today = std::chrono::weekday(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
      const int ahead = static_cast<int>((std::chrono::weekday(*session.options->standInWeekday) - today).count());
      standInOptions.clockOffset = std::chrono::days(ahead);
      Print("stand-in clock: " + std::to_string(ahead) + " day(s) ahead, on weekday " +
            std::to_string(*session.options->standInWeekday));
    }
    // Kept state that cannot be read is kept aside and the stand-in starts over as on a fresh folder.
    const std::string stateFile = StandInStateDirectory() + "/standin-state.json";
    auto setAside = [&stateFile](const std::string& cause) {
      auto aside = Engine::SetAsideDamagedFile(stateFile);
      if (!aside) return false;
      Engine::WarnSetAside("stand-in's kept state", cause, *aside);
      return true;
    };
    std::error_code probe;
    if (std::filesystem::exists(std::filesystem::symlink_status(stateFile, probe)) &&
        !std::filesystem::is_regular_file(stateFile, probe))
      setAside(stateFile + " is not a file");
    try {
      session.standIn = std::make_unique<VNT::Tools::StandInServer>(standInOptions);
    } catch (const std::exception& damaged) {
      if (!setAside(damaged.what())) throw;
      session.standIn = std::make_unique<VNT::Tools::StandInServer>(standInOptions);
    }
    try {
      session.standIn->Start();
    } catch (const std::exception&) {
      if (standInOptions.port == 0) throw;
      // The earlier address is taken: any free one will do (the tokens are kept per host).
      standInOptions.port = 0;
      session.standIn = std::make_unique<VNT::Tools::StandInServer>(standInOptions);
      session.standIn->Start();
    }
    std::ofstream(StandInStateDirectory() + "/port") << session.standIn->Port() << "\n";
    profile->endPoint = session.standIn->BaseUrl();
    // The stand-in answers the geolocation service's "/country" too.
    if (countryCode) countryCode->_serviceAddress = profile->endPoint;
    Print("stand-in game server listening on " + profile->endPoint);
  }
  Print("environment " + profile->environmentName + " at " + profile->endPoint);
  // What a request to a dead server is held to, so a run's reader can judge it against the client's
  // own limits (tests/check_dead_server.py).
  const auto timeouts = Engine::HTTPManager::DefaultTimeouts();
  Print("request time-outs: connecting " + std::to_string(timeouts.connect.count()) + " ms, the whole answer " +
        std::to_string(timeouts.processing.count()) + " ms");

  // The content-delivery entries of the listed assets, read from their data files (the ones read
  // above handed out as they are: the profile now points at the stand-in).
  std::shared_ptr<BaseConfigAsset> loaded[std::size(kConfigAssets)] = {environments, countryCode};
  for (size_t i = 0; i < std::size(kConfigAssets); ++i) {
    const std::string key = kConfigAssets[i];
    auto asset = loaded[i];
    if (!asset) asset = ConfigAssetRegistry::Load(key);
    if (!asset) continue;  // no data file: not listed
    Engine::AssetRegistry::Register<BaseConfigAsset>(ConfigReferenceKey(key), [asset] { return asset; });
    if (const auto typed = TypedEntryOf(key)) typed->registration(key, asset);
  }
  // Without a data file the screens read the settings' built-in values.
  if (!Engine::AssetRegistry::Contains("OrvexSettings")) {
    auto settings = std::make_shared<VNT::Startup::OrvexSettings>();
    Engine::AssetRegistry::Register<VNT::Startup::OrvexSettings>("OrvexSettings", [settings] { return settings; });
  }
}

}  // namespace VNT::Driver
