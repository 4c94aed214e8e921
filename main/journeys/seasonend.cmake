# The seasons' ends (game/leagues, game/modes): the world champion celebration, the league reward
# claim and the quick game's season reward claim of the main menu's overlay queue.
# A first start by taps after the final, signed in as the data set's champion player (its own Play
# Games identity; league 19 in its first week after the final, its franchise still in): the final's
# replay first (skipped to its report, closed by the back key), then the celebration over the Home
# page with the owner's and the franchise's names as the stand-in keeps them; its close, live once
# the celebration has ended, takes it away; the league's grid then shows the ended tile with the
# title won, which opens the standings. A second start in the same folder shows neither again.
# Nothing of the account changes.
add_test(NAME vnt_journey_league_season_end_world_champion_once_after_the_final
         COMMAND bash -c "dir='${CMAKE_CURRENT_BINARY_DIR}/run-journey-league-season-end-world-champion'; ${vnt_journey_sh} \"$dir\" '${CMAKE_CURRENT_SOURCE_DIR}/journeys/league-season-end-world-champion.vnt' --check seasonend || exit 1; ${vnt_journey_sh} \"$dir\" '${CMAKE_CURRENT_SOURCE_DIR}/journeys/league-season-end-world-champion-once.vnt' --keep --check seasonend --lines 0 'LeagueWorldChampion' --lines 1 'main menu started: '")
set_tests_properties(vnt_journey_league_season_end_world_champion_once_after_the_final PROPERTIES TIMEOUT 900
                     ENVIRONMENT VNT_PLAY_GAMES_PLAYER=champion-player-gpg)
# The league's reward claim of the main menu's overlay queue, on stored tokens, signed in as the data
# set's league claimer (its last league ended second; a reward of the league's ranks waits): the
# claim screen with that result and the reward, the claim sent once (the screen closes as it is
# tapped), the grant shown and closed; a second start in the same folder shows no claim. The
# server's side: the reward claimed, its fixture ticket held, nothing else changed
# (checks/leaguereward.py).
add_test(NAME vnt_journey_league_reward_claim_from_the_main_queue_once
         COMMAND bash -c "dir='${CMAKE_CURRENT_BINARY_DIR}/run-journey-league-reward-claim'; ${vnt_journey_sh} \"$dir\" '${CMAKE_CURRENT_SOURCE_DIR}/journeys/league-reward-claim.vnt' --seed --check leaguereward --lines 1 'server POST /api/v2/user/rewards/claim 200' || exit 1; ${vnt_journey_sh} \"$dir\" '${CMAKE_CURRENT_SOURCE_DIR}/journeys/league-reward-claim-once.vnt' --keep --check leaguereward --lines 0 'LeagueRewardClaim' --lines 0 'rewards/claim'")
set_tests_properties(vnt_journey_league_reward_claim_from_the_main_queue_once PROPERTIES TIMEOUT 900
                     ENVIRONMENT VNT_PLAY_GAMES_PLAYER=league-claimer-gpg)
# The quick game's season reward claim of the main menu's overlay queue, on stored tokens, signed in
# as the data set's season claimer (a reward of the quick game's season points waits): the claim
# screen with the points counted up and the reward, the claim sent once (the screen closes as it is
# tapped), the grant shown and closed; a second start in the same folder shows no claim. The
# server's side: the reward claimed, its fixture ticket held, nothing else changed
# (checks/seasonreward.py).
add_test(NAME vnt_journey_quick_game_season_reward_claim_from_the_main_queue_once
         COMMAND bash -c "dir='${CMAKE_CURRENT_BINARY_DIR}/run-journey-season-reward-claim'; ${vnt_journey_sh} \"$dir\" '${CMAKE_CURRENT_SOURCE_DIR}/journeys/season-reward-claim.vnt' --seed --check seasonreward --lines 1 'server POST /api/v2/user/rewards/claim 200' || exit 1; ${vnt_journey_sh} \"$dir\" '${CMAKE_CURRENT_SOURCE_DIR}/journeys/season-reward-claim-once.vnt' --keep --check seasonreward --lines 0 'QuickGameSeasonRewardClaim' --lines 0 'rewards/claim'")
set_tests_properties(vnt_journey_quick_game_season_reward_claim_from_the_main_queue_once PROPERTIES TIMEOUT 900
                     ENVIRONMENT VNT_PLAY_GAMES_PLAYER=season-claimer-gpg)
