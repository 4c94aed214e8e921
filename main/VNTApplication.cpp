/*
 * Puts the game client together: the constructor names the 93 dependency registrators, 41
 * scriptable action builders and 24 game modules the application is made of. Each is given as a
 * template argument to a call that is chained on the one before, with no conditions, so each
 * application object gets the same set in the same order. The includes serve only to make these
 * types known. A new feature has to be named in each of the three lists it takes part in, since an
 * entry in one adds nothing to the others.
 */
#include "main/VNTApplication.h"

#include "framework/actions/OrvexCoreRegistrators.h"
#include "framework/content/coinstacks/OrvexCoinStacksDependencyRegistrator.h"
#include "framework/content/coinstacks/presentation/OrvexCoinStacksPresentationDependencyRegistrator.h"
#include "framework/content/collectibles/OrvexCollectiblesRegistrators.h"
#include "framework/content/consumables/OrvexConsumablesRegistrators.h"
#include "framework/content/core/OrvexContentCoreDependencyRegistrator.h"
#include "framework/content/entities/OrvexEntitiesDependencyRegistrator.h"
#include "framework/content/packs/OrvexPacksDependencyRegistrator.h"
#include "framework/content/presentation/collectibles/OrvexCollectiblesPresentationRegistrators.h"
#include "framework/content/presentation/consumables/OrvexConsumablesPresentationDependencyRegistrator.h"
#include "framework/content/presentation/entities/OrvexEntitiesPresentationDependencyRegistrator.h"
#include "framework/content/presentation/packs/OrvexPacksPresentationDependencyRegistrator.h"
#include "framework/content/presentation/rewards/OrvexRewardsPresentationRegistrators.h"
#include "framework/content/rewards/OrvexRewardsRegistrators.h"
#include "framework/content/segmentation/OrvexSegmentationDependencyRegistrator.h"
#include "framework/content/settings/OrvexSettingsDependencyRegistrator.h"
#include "framework/core/api/OrvexCoreApiDependencyRegistrator.h"
#include "framework/economy/ads/OrvexEconomyAdsRegistrators.h"
#include "framework/economy/bootstrap/OrvexEconomyRegistrators.h"
#include "framework/economy/presentation/bootstrap/OrvexEconomyPresentationRegistrators.h"
#include "framework/presentation/bootstrap/OrvexUIDependencyRegistrator.h"
#include "framework/services/ads/OrvexAdsDependencyRegistrator.h"
#include "framework/services/audio/OrvexAudioDependencyRegistrator.h"
#include "framework/services/authentication/bootstrap/OrvexAuthenticationDependencyRegistrator.h"
#include "framework/services/authentication/bootstrap/OrvexAuthenticationScriptableActionHandlerRegistrator.h"
#include "framework/services/consent/bootstrap/OrvexConsentDependencyRegistrator.h"
#include "framework/services/haptics/OrvexHapticsDependencyRegistrator.h"
#include "framework/services/localization/OrvexLocalizationDependencyRegistrator.h"
#include "framework/services/localization/OrvexLocalizationsScriptableActionHandlerRegistrator.h"
#include "framework/services/memory/OrvexMemoryDependencyRegistrator.h"
#include "framework/services/performance/OrvexPerformanceCoreDependencyRegistrator.h"
#include "framework/ui/assets/OrvexAssetsDependencyRegistrator.h"

#include "startup/account/bootstrap/VNTAccountDependencyRegistrator.h"
#include "startup/account/bootstrap/VNTAccountPresentationDependencyRegistrator.h"
#include "startup/account/bootstrap/VNTAccountPresentationScriptableActionHandlerRegistrator.h"
#include "startup/account/bootstrap/VNTAccountScriptableActionHandlerRegistrator.h"

#include "game/content/VNTContentRegistrators.h"
#include "game/content/presentation/bootstrap/VNTContentPresentationDependencyRegistrator.h"
#include "game/friends/bootstrap/FriendsModule.h"
#include "game/friends/bootstrap/FriendsRegistrators.h"
#include "game/friends/screens/bootstrap/FriendScreensModule.h"
#include "game/friends/screens/bootstrap/FriendsPresentationRegistrators.h"
#include "game/leagues/bootstrap/LeagueRegistrators.h"
#include "game/leagues/bootstrap/LeaguesModule.h"
#include "game/leagues/bootstrap/StandingsRegistrators.h"
#include "game/leagues/screens/bootstrap/LeaguePresentationRegistrators.h"
#include "game/leagues/screens/bootstrap/LeagueScreensModule.h"
#include "game/market/bootstrap/MarketModule.h"
#include "game/market/bootstrap/VNTMarketPresentationRegistrators.h"
#include "game/market/bootstrap/VNTMarketRegistrators.h"
#include "game/market/screens/bootstrap/MarketScreensModule.h"
#include "game/match/bootstrap/MatchModule.h"
#include "game/match/bootstrap/VNTMatchPresentationDependencyRegistrator.h"
#include "game/missions/bootstrap/MissionsModule.h"
#include "game/missions/challenges/bootstrap/OrvexMissionsChallengesRegistrators.h"
#include "game/missions/challenges/presentation/bootstrap/OrvexMissionsChallengesPresentationDependencyRegistrator.h"
#include "game/missions/challenges/presentation/bootstrap/VNTMissionsChallengesPresentationDependencyRegistrator.h"
#include "game/missions/challenges/screens/bootstrap/ChallengeScreensModule.h"
#include "game/missions/community/bootstrap/VNTCommunityMissionsDependencyRegistrator.h"
#include "game/missions/community/bootstrap/VNTCommunityMissionsPresentationDependencyRegistrator.h"
#include "game/missions/core/bootstrap/OrvexMissionsRegistrators.h"
#include "game/missions/path/bootstrap/VNTMissionsPathPresentationRegistrators.h"
#include "game/missions/presentation/bootstrap/OrvexMissionsPresentationRegistrators.h"
#include "game/missions/screens/bootstrap/VNTMissionsPresentationRegistrators.h"
#include "game/missions/trackers/bootstrap/MissionTrackersModule.h"
#include "game/modes/bootstrap/DuelRegistrators.h"
#include "game/modes/bootstrap/ModesModule.h"
#include "game/modes/bootstrap/ModesRegistrators.h"
#include "game/modes/presentation/bootstrap/ModesPresentationRegistrators.h"
#include "game/modes/quickgame/bootstrap/QuickGameRegistrators.h"
#include "game/modes/weekendleague/bootstrap/WeekendLeagueRegistrators.h"
#include "game/packs/bootstrap/PacksModule.h"
#include "game/packs/bootstrap/VNTPacksRegistrators.h"
#include "game/packs/experience/bootstrap/VNTPackExperiencePresentationDependencyRegistrator.h"
#include "game/playbook/bootstrap/PlaybookModule.h"
#include "game/playbook/bootstrap/VNTPlaybookPresentationRegistrators.h"
#include "game/playbook/bootstrap/VNTPlaybookRegistrators.h"
#include "game/players/bootstrap/PlayersModule.h"
#include "game/players/bootstrap/VNTPlayersPresentationRegistrators.h"
#include "game/players/bootstrap/VNTPlayersRegistrators.h"
#include "game/players/screens/bootstrap/PlayerScreensModule.h"
#include "game/profile/bootstrap/ProfileModule.h"
#include "game/progression/bootstrap/ProgressionModule.h"
#include "game/progression/bootstrap/VNTTierPointStacksRegistrators.h"
#include "game/progression/collection-book/bootstrap/ScrapbookModule.h"
#include "game/progression/collection-book/bootstrap/VNTScrapbookRegistrators.h"
#include "game/progression/leaderboards/bootstrap/LeaderboardsModule.h"
#include "game/progression/leaderboards/bootstrap/VNTLeaderboardsRegistrators.h"
#include "game/progression/rewards/VNTRewardsRegistrators.h"
#include "game/progression/rewards/router/VNTRewardsPresentationRegistrators.h"
#include "game/progression/season-reset/bootstrap/SeasonResetModule.h"
#include "game/progression/season-reset/bootstrap/VNTSeasonResetRegistrators.h"
#include "game/settings/bootstrap/SettingsModule.h"
#include "game/shop/VNTShopRegistrators.h"
#include "game/shop/bootstrap/ShopModule.h"
#include "game/training/bootstrap/TrainingModule.h"
#include "game/training/bootstrap/VNTPlayerTrainingRegistrators.h"
#include "game/training/playerselect/bootstrap/VNTPlayerTrainingPresentationDependencyRegistrator.h"

#include "shell/bootstrap/QVOrvexRegistrators.h"
#include "shell/bootstrap/VNTRegistrators.h"
#include "shell/liveops/VNTAppsFlyerScriptableActionHandlerRegistrator.h"
#include "shell/liveops/bootstrap/LiveOpsModule.h"
#include "shell/review/VNTAppReviewRegistrators.h"

namespace VNT {

// The number at the end of a line is the entry's place in its list, so inserting or removing one
// means renumbering those after it. The list is not sorted by layer: framework entries (Orvex)
// stand between game entries, as with authentication at 71, long after the game's account at 14,
// and the framework's UI at 76. Many features have two entries, one for their logic and one for
// their presentation, such as the market at 57 and 58; they are separate types and both must be
// named.
VNTApplication::VNTApplication() {
  WithDependencyRegistrator<Orvex::Services::OrvexAudioDependencyRegistrator>()                // 1
      .WithDependencyRegistrator<Orvex::Actions::OrvexCoreDependencyRegistrator>()             // 2
      .WithDependencyRegistrator<Orvex::Core::OrvexCoreApiDependencyRegistrator>()             // 3
      .WithDependencyRegistrator<Orvex::Performance::OrvexPerformanceCoreDependencyRegistrator>()  // 4
      .WithDependencyRegistrator<Orvex::Content::OrvexEntitiesDependencyRegistrator>()         // 5
      .WithDependencyRegistrator<Orvex::Content::OrvexEntitiesPresentationDependencyRegistrator>()  // 6
      .WithDependencyRegistrator<Orvex::Content::OrvexPacksDependencyRegistrator>()            // 7
      .WithDependencyRegistrator<Orvex::Content::OrvexPacksPresentationDependencyRegistrator>()  // 8
      .WithDependencyRegistrator<Orvex::Content::OrvexCollectiblesDependencyRegistrator>()     // 9
      .WithDependencyRegistrator<Orvex::Content::OrvexCollectiblesPresentationDependencyRegistrator>()  // 10
      .WithDependencyRegistrator<Orvex::Content::OrvexConsumablesDependencyRegistrator>()      // 11
      .WithDependencyRegistrator<Orvex::Content::OrvexConsumablesPresentationDependencyRegistrator>()  // 12
      .WithDependencyRegistrator<Shop::VNTEntitiesPresentationDependencyRegistrator>()         // 13
      .WithDependencyRegistrator<Account::VNTAccountDependencyRegistrator>()                   // 14
      .WithDependencyRegistrator<Account::VNTAccountPresentationDependencyRegistrator>()       // 15
      .WithDependencyRegistrator<Players::VNTPlayersDependencyRegistrator>()                   // 16
      .WithDependencyRegistrator<Players::VNTPlayersPresentationDependencyRegistrator>()       // 17
      .WithDependencyRegistrator<Shell::QVOrvexDataDependencyRegistrator>()                    // 18
      .WithDependencyRegistrator<Shell::QVOrvexLogicDependencyRegistrator>()                   // 19
      .WithDependencyRegistrator<Orvex::UI::OrvexAssetsDependencyRegistrator>()                // 20
      .WithDependencyRegistrator<Orvex::Consent::OrvexConsentDependencyRegistrator>()          // 21
      .WithDependencyRegistrator<Orvex::Ads::OrvexAdsDependencyRegistrator>()                  // 22
      .WithDependencyRegistrator<Orvex::Content::OrvexSegmentationDependencyRegistrator>()     // 23
      .WithDependencyRegistrator<Orvex::Content::OrvexSettingsDependencyRegistrator>()         // 24
      .WithDependencyRegistrator<Orvex::Content::OrvexSettingsPresentationDependencyRegistrator>()  // 25
      .WithDependencyRegistrator<Orvex::Content::VNTContentDependencyRegistrator>()            // 26
      .WithDependencyRegistrator<Orvex::Content::OrvexContentCoreDependencyRegistrator>()      // 27
      .WithDependencyRegistrator<Orvex::Content::VNTContentPresentationDependencyRegistrator>()  // 28
      .WithDependencyRegistrator<Orvex::Economy::OrvexEconomyDependencyRegistrator>()          // 29
      .WithDependencyRegistrator<Orvex::Economy::OrvexEconomyPresentationDependencyRegistrator>()  // 30
      .WithDependencyRegistrator<Orvex::Economy::OrvexEconomyAdsDependencyRegistrator>()       // 31
      .WithDependencyRegistrator<Orvex::Content::OrvexCoinStacksDependencyRegistrator>()       // 32
      .WithDependencyRegistrator<Orvex::Content::OrvexCoinStacksPresentationDependencyRegistrator>()  // 33
      .WithDependencyRegistrator<Shop::VNTCoinStacksDependencyRegistrator>()                   // 34
      .WithDependencyRegistrator<Progression::VNTTierPointStacksDependencyRegistrator>()       // 35
      .WithDependencyRegistrator<Progression::VNTTierPointStacksPresentationDependencyRegistrator>()  // 36
      .WithDependencyRegistrator<Orvex::Localization::OrvexLocalizationDependencyRegistrator>()  // 37
      .WithDependencyRegistrator<Packs::VNTPackExperiencePresentationDependencyRegistrator>()  // 38
      .WithDependencyRegistrator<Modes::VNTModesCoreDependencyRegistrator>()                   // 39
      .WithDependencyRegistrator<Modes::VNTModesCorePresentationDependencyRegistrator>()       // 40
      .WithDependencyRegistrator<Leagues::VNTModesLeagueStandingsDependencyRegistrator>()      // 41
      .WithDependencyRegistrator<Leagues::VNTModesLeagueDependencyRegistrator>()               // 42
      .WithDependencyRegistrator<Leagues::VNTModesLeaguePresentationDependencyRegistrator>()   // 43
      .WithDependencyRegistrator<Leagues::VNTModesLeagueRewardPresentationDependencyRegistrator>()  // 44
      .WithDependencyRegistrator<Leagues::VNTModesLeagueStandingsPresentationDependencyRegistrator>()  // 45
      .WithDependencyRegistrator<Modes::VNTModesDuelDependencyRegistrator>()                   // 46
      .WithDependencyRegistrator<Modes::VNTModesDuelPresentationDependencyRegistrator>()       // 47
      .WithDependencyRegistrator<Modes::VNTModesWeekendLeagueDependencyRegistrator>()          // 48
      .WithDependencyRegistrator<Modes::VNTModesWeekendLeaguePresentationDependencyRegistrator>()  // 49
      .WithDependencyRegistrator<Packs::VNTPacksDependencyRegistrator>()                       // 50
      .WithDependencyRegistrator<Packs::VNTPacksPresentationDependencyRegistrator>()           // 51
      .WithDependencyRegistrator<Progression::VNTRewardsPresentationDependencyRegistrator>()   // 52
      .WithDependencyRegistrator<Shop::VNTConsumablesDependencyRegistrator>()                  // 53
      .WithDependencyRegistrator<Shop::VNTConsumablesPresentationDependencyRegistrator>()      // 54
      .WithDependencyRegistrator<Shop::VNTEconomyPresentationDependencyRegistrator>()          // 55
      .WithDependencyRegistrator<Orvex::Services::OrvexMemoryDependencyRegistrator>()          // 56
      .WithDependencyRegistrator<Market::VNTMarketDependencyRegistrator>()                     // 57
      .WithDependencyRegistrator<Market::VNTMarketPresentationDependencyRegistrator>()         // 58
      .WithDependencyRegistrator<Missions::OrvexMissionsDependencyRegistrator>()               // 59
      .WithDependencyRegistrator<Missions::OrvexMissionsPresentationDependencyRegistrator>()   // 60
      .WithDependencyRegistrator<Missions::VNTMissionsPresentationDependencyRegistrator>()     // 61
      .WithDependencyRegistrator<Missions::VNTMissionsChallengesPresentationDependencyRegistrator>()  // 62
      .WithDependencyRegistrator<Missions::Path::VNTMissionsPathPresentationDependencyRegistrator>()  // 63
      .WithDependencyRegistrator<Missions::Community::VNTCommunityMissionsDependencyRegistrator>()  // 64
      .WithDependencyRegistrator<Missions::Community::VNTCommunityMissionsPresentationDependencyRegistrator>()  // 65
      .WithDependencyRegistrator<Friends::VNTSocialPresentationDependencyRegistrator>()        // 66
      .WithDependencyRegistrator<Friends::VNTSocialFriendsDependencyRegistrator>()             // 67
      .WithDependencyRegistrator<Progression::VNTTiersPresentationDependencyRegistrator>()     // 68
      .WithDependencyRegistrator<Modes::VNTModesQuickGameDependencyRegistrator>()              // 69
      .WithDependencyRegistrator<Modes::VNTModesQuickGamePresentationDependencyRegistrator>()  // 70
      .WithDependencyRegistrator<Orvex::Authentication::OrvexAuthenticationDependencyRegistrator>()  // 71
      .WithDependencyRegistrator<Orvex::Content::OrvexRewardsDependencyRegistrator>()          // 72
      .WithDependencyRegistrator<Orvex::Content::OrvexRewardsPresentationDependencyRegistrator>()  // 73
      .WithDependencyRegistrator<Progression::VNTScrapbookDependencyRegistrator>()             // 74
      .WithDependencyRegistrator<Progression::VNTScrapbookPresentationDependencyRegistrator>()  // 75
      .WithDependencyRegistrator<Orvex::UI::OrvexUIDependencyRegistrator>()                    // 76
      .WithDependencyRegistrator<Orvex::Services::OrvexHapticsDependencyRegistrator>()         // 77
      .WithDependencyRegistrator<Missions::OrvexMissionsChallengesDependencyRegistrator>()     // 78
      .WithDependencyRegistrator<Missions::OrvexMissionsChallengesPresentationDependencyRegistrator>()  // 79
      .WithDependencyRegistrator<Leaderboards::VNTLeaderboardsDependencyRegistrator>()         // 80
      .WithDependencyRegistrator<Leaderboards::VNTLeaderboardsPresentationDependencyRegistrator>()  // 81
      .WithDependencyRegistrator<Playbook::VNTPlaybookDependencyRegistrator>()                 // 82
      .WithDependencyRegistrator<Playbook::VNTPlaybookPresentationDependencyRegistrator>()     // 83
      .WithDependencyRegistrator<Training::VNTPlayerTrainingDependencyRegistrator>()           // 84
      .WithDependencyRegistrator<Training::VNTPlayerTrainingPresentationDependencyRegistrator>()  // 85
      .WithDependencyRegistrator<Match::VNTMatchPresentationDependencyRegistrator>()           // 86
      .WithDependencyRegistrator<SeasonReset::VNTSeasonResetPresentationDependencyRegistrator>()  // 87
      .WithDependencyRegistrator<SeasonReset::VNTSeasonResetTrackerDependencyRegistrator>()    // 88
      .WithDependencyRegistrator<SeasonReset::VNTSeasonResetTrackerPresentationDependencyRegistrator>()  // 89
      .WithDependencyRegistrator<Shop::VNTCollectiblesDependencyRegistrator>()                 // 90
      .WithDependencyRegistrator<Shell::VNTAppReviewPresentationDependencyRegistrator>()       // 91
      .WithDependencyRegistrator<Shell::VNTDependencyRegistrator>()                            // 92
      .WithDependencyRegistrator<Shell::QVOrvexPresentationDependencyRegistrator>();           // 93
  // A second chain with its own numbering from 1. A feature's entries here are independent of
  // those above: the market has 57 and 58 there, 18 and 19 here, while audio and season reset have
  // none here. In the module chain that follows, position decides when hooks run: the friends,
  // market, leagues, players and missions modules stand before the screen modules of those areas,
  // so their hooks come first at each place, and the live-ops module comes last. Moving a module
  // line therefore changes behaviour, even though the set stays the same.
  WithScriptableActionBuilder<Account::VNTAccountScriptableActionHandlerRegistrator>()        // 1
      .WithScriptableActionBuilder<Orvex::Actions::OrvexCoreScriptableActionHandlerRegistrator>()  // 2
      .WithScriptableActionBuilder<Account::VNTAccountPresentationScriptableActionHandlerRegistrator>()  // 3
      .WithScriptableActionBuilder<Orvex::Authentication::OrvexAuthenticationScriptableActionHandlerRegistrator>()  // 4
      .WithScriptableActionBuilder<Orvex::Content::VNTContentScriptableActionHandlerRegistrator>()  // 5
      .WithScriptableActionBuilder<Orvex::Economy::OrvexEconomyScriptableActionHandlerRegistrator>()  // 6
      .WithScriptableActionBuilder<Orvex::Economy::OrvexEconomyPresentationScriptableActionHandlerRegistrator>()  // 7
      .WithScriptableActionBuilder<Orvex::Economy::OrvexEconomyAdsScriptableActionHandlerRegistrator>()  // 8
      .WithScriptableActionBuilder<Orvex::Content::OrvexConsumablesScriptableActionHandlerRegistrator>()  // 9
      .WithScriptableActionBuilder<Orvex::Content::OrvexCollectiblesScriptableActionRegistrator>()  // 10
      .WithScriptableActionBuilder<Missions::OrvexMissionsChallengesScriptableActionsHandlerRegistrator>()  // 11
      .WithScriptableActionBuilder<Shop::VNTConsumablesScriptableActionHandlerRegistrator>()   // 12
      .WithScriptableActionBuilder<Orvex::Content::OrvexCollectiblesPresentationScriptableActionHandlerRegistrator>()  // 13
      .WithScriptableActionBuilder<Shop::VNTCollectiblesScriptableActionHandlerRegistrator>()  // 14
      .WithScriptableActionBuilder<Shop::VNTCoinStacksScriptableActionHandlerRegistrator>()    // 15
      .WithScriptableActionBuilder<Leagues::VNTModesLeagueScriptableActionHandlerRegistrator>()  // 16
      .WithScriptableActionBuilder<Leaderboards::VNTLeaderboardsPresentationScriptableActionHandlerRegistrator>()  // 17
      .WithScriptableActionBuilder<Market::VNTMarketScriptableActionHandlerRegistrator>()      // 18
      .WithScriptableActionBuilder<Market::VNTMarketPresentationScriptableActionHandlerRegistrator>()  // 19
      .WithScriptableActionBuilder<Shop::VNTEconomyPresentationScriptableActionHandlerRegistrator>()  // 20
      .WithScriptableActionBuilder<Missions::OrvexMissionsScriptableActionHandlerRegistrator>()  // 21
      .WithScriptableActionBuilder<Missions::OrvexMissionsPresentationScriptableActionHandlerRegistrator>()  // 22
      .WithScriptableActionBuilder<Missions::VNTMissionsPresentationScriptableActionHandlerRegistrator>()  // 23
      .WithScriptableActionBuilder<Missions::Path::VNTMissionsPathPresentationScriptableActionHandlerRegistrator>()  // 24
      .WithScriptableActionBuilder<Players::VNTPlayersScriptableActionHandlerRegistrator>()    // 25
      .WithScriptableActionBuilder<Players::VNTPlayerPresentationScriptableActionHandlerRegistrator>()  // 26
      .WithScriptableActionBuilder<Progression::VNTScrapbookPresentationScriptableActionHandlerRegistrator>()  // 27
      .WithScriptableActionBuilder<Friends::VNTSocialFriendsScriptableActionHandlerRegistrator>()  // 28
      .WithScriptableActionBuilder<Friends::VNTSocialPresentationScriptableActionHandlerRegistrator>()  // 29
      .WithScriptableActionBuilder<Shell::VNTScriptableActionHandlerRegistrator>()             // 30
      .WithScriptableActionBuilder<Progression::VNTRewardsScriptableActionHandlerRegistrator>()  // 31
      .WithScriptableActionBuilder<Progression::VNTTierPointStacksScriptableActionHandlerRegistrator>()  // 32
      .WithScriptableActionBuilder<Playbook::VNTPlaybookScriptableActionHandlerRegistrator>()  // 33
      .WithScriptableActionBuilder<Playbook::VNTPlaybookPresentationScriptableActionHandlerRegistrator>()  // 34
      .WithScriptableActionBuilder<Training::VNTPlayerTrainingScriptableActionHandlerRegistrator>()  // 35
      .WithScriptableActionBuilder<Modes::VNTModesCoreScriptableActionHandlerRegistrator>()    // 36
      .WithScriptableActionBuilder<Modes::VNTModesCorePresentationScriptableActionHandlerRegistrator>()  // 37
      .WithScriptableActionBuilder<Modes::VNTModesQuickGameScriptableActionHandlerRegistrator>()  // 38
      .WithScriptableActionBuilder<Orvex::Localization::OrvexLocalizationsScriptableActionHandlerRegistrator>()  // 39
      .WithScriptableActionBuilder<LiveOps::VNTAppsFlyerScriptableActionHandlerRegistrator>()  // 40
      .WithScriptableActionBuilder<Packs::VNTPacksScriptableActionHandlerRegistrator>();       // 41
  // The game modules, in the order their hooks run at each game-level place (the shared preload
  // groups keep their own order by slot).
  WithGameModule<Friends::FriendsModule>()
      .WithGameModule<Market::MarketModule>()
      .WithGameModule<Leagues::LeaguesModule>()
      .WithGameModule<Players::PlayersModule>()
      .WithGameModule<Playbook::PlaybookModule>()
      .WithGameModule<Training::TrainingModule>()
      .WithGameModule<Modes::ModesModule>()
      .WithGameModule<Missions::MissionsModule>()
      .WithGameModule<Progression::ProgressionModule>()
      .WithGameModule<Progression::ScrapbookModule>()
      .WithGameModule<Leaderboards::LeaderboardsModule>()
      .WithGameModule<SeasonReset::SeasonResetModule>()
      .WithGameModule<Missions::Trackers::MissionTrackersModule>()
      .WithGameModule<Shop::ShopModule>()
      .WithGameModule<Packs::PacksModule>()
      .WithGameModule<Profile::ProfileModule>()
      .WithGameModule<Settings::SettingsModule>()
      .WithGameModule<Match::MatchModule>()
      .WithGameModule<Leagues::LeagueScreensModule>()
      .WithGameModule<Players::PlayerScreensModule>()
      .WithGameModule<Missions::ChallengeScreensModule>()
      .WithGameModule<Market::MarketScreensModule>()
      .WithGameModule<Friends::FriendScreensModule>()
      .WithGameModule<LiveOps::LiveOpsModule>();
}

}  // namespace VNT
