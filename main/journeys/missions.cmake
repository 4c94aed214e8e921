# The missions' journeys (included by main/CMakeLists.txt, where ${vnt_journey} runs a journey).
# The daily mission that waits for its claim, from the Home dashboard's missions tile to the mission
# overview, claimed by a double tap on its row; the server's side: the claim once, its tickets
# granted once (checks/missions.py).
add_test(NAME vnt_journey_missions_a_completed_mission_is_claimed_from_the_overview_opened_by_its_tile
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-missions-claim
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/missions-claim.vnt --seed --check missions
                 --lines 1 "server PUT /api/v2/user/missions/8831/claim 200"
                 --lines 0 "server PUT /api/v2/user/missions/8831/claim 4"
                 --lines 1 "screen stack: MainTab > MissionOverview")
set_tests_properties(vnt_journey_missions_a_completed_mission_is_claimed_from_the_overview_opened_by_its_tile PROPERTIES TIMEOUT 600)
# The challenge tile on the Home dashboard to the challenge overview: its sections and tabs by
# grouping, a group challenge's screen and back, a tab tapped, closed by the back key; nothing
# changed at the server (checks/missions.py).
add_test(NAME vnt_journey_missions_the_challenge_tile_opens_the_overview_of_every_grouping
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-missions-challenges-browse
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/missions-challenges-browse.vnt --seed --check missions
                 --lines 1 "screen stack: MainTab > ChallengeOverview > ChallengeGroup")
set_tests_properties(vnt_journey_missions_the_challenge_tile_opens_the_overview_of_every_grouping PROPERTIES TIMEOUT 600)
# A quick game played from the Home dashboard completes the Rookie path's first mission: its toast
# over the screens counts up and its tap opens the mission path on that mission, with the path's
# lanes and locked nodes; the panel's claim sends one claim and grants the gem stack at the server
# (checks/missions.py); a locked node's details follow.
add_test(NAME vnt_journey_missions_a_path_missions_toast_opens_the_path_where_it_is_claimed
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-missions-path-toast
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/missions-path-toast.vnt --seed --check missions
                 --lines 1 "server PUT /api/v2/user/missions/8806/claim 200"
                 --lines 0 "server PUT /api/v2/user/missions/8806/claim 4"
                 --lines 1 "screen stack: MainTab > UserMissionPath")
set_tests_properties(vnt_journey_missions_a_path_missions_toast_opens_the_path_where_it_is_claimed PROPERTIES TIMEOUT 600)
# The challenge tile to a repeatable challenge's solve screen: its board of three slots, the claim
# off until auto-fill places a squad, the claim's confirmation; at the server the challenge completed
# once, the three cards taken and the ticket stack granted (checks/missions.py).
add_test(NAME vnt_journey_missions_a_challenge_is_solved_by_auto_fill_and_claimed_once
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-missions-challenge-solve
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/missions-challenge-solve.vnt --seed --check missions --allow "alert: "
                 --lines 1 "server POST /api/v2/user/challenges/60/complete 200"
                 --lines 0 "server POST /api/v2/user/challenges/60/complete 4"
                 --lines 1 "screen stack: MainTab > ChallengeOverview > ChallengeSolve > Alert")
set_tests_properties(vnt_journey_missions_a_challenge_is_solved_by_auto_fill_and_claimed_once PROPERTIES TIMEOUT 600)
# The repeatable challenge's solve screen with its requirements above the board; three slots
# filled by taps in the player picker over it, each candidate counted in by the requirements above
# the picker, the placed cards no longer offered; at the server the challenge completed once,
# exactly the three picked cards taken and the ticket stack granted (checks/missions.py).
add_test(NAME vnt_journey_missions_a_challenge_is_solved_with_players_picked_by_taps
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-missions-challenge-pick
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/missions-challenge-pick.vnt --seed --check missions --allow "alert: "
                 --lines 1 "server POST /api/v2/user/challenges/60/complete 200"
                 --lines 0 "server POST /api/v2/user/challenges/60/complete 4"
                 --lines 3 "screen stack: MainTab > ChallengeOverview > ChallengeSolve > ChallengePlayerSelect")
set_tests_properties(vnt_journey_missions_a_challenge_is_solved_with_players_picked_by_taps PROPERTIES TIMEOUT 600)
# The event trio's group screen from the challenge overview: a row per member with its mission's
# title, progress and status; a member's tap opens its solve screen, where one card picked by taps
# completes it once at the server (the card taken, the coin stack granted, checks/missions.py) and
# the group screen counts it done.
add_test(NAME vnt_journey_missions_a_group_challenges_member_rows_open_and_count_a_solved_member
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-missions-challenge-group
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/missions-challenge-group.vnt --seed --check missions --allow "alert: "
                 --lines 1 "server POST /api/v2/user/challenges/61/complete 200"
                 --lines 0 "server POST /api/v2/user/challenges/61/complete 4"
                 --lines 1 "screen stack: MainTab > ChallengeOverview > ChallengeGroup > ChallengeSolve > ChallengePlayerSelect")
set_tests_properties(vnt_journey_missions_a_group_challenges_member_rows_open_and_count_a_solved_member PROPERTIES TIMEOUT 600)
# The season history's link to its screen: a row per tracker the ready player kept in the season
# the server's setting names, the tier points with their tier, the fallback name for another
# objective; closed by its button; nothing changed at the server (checks/missions.py).
add_test(NAME vnt_journey_missions_the_season_history_shows_a_row_per_kept_tracker
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-missions-season-history
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/missions-season-history.vnt --seed --check missions
                 --lines 1 "screen stack: MainTab > SeasonHistory")
set_tests_properties(vnt_journey_missions_the_season_history_shows_a_row_per_kept_tracker PROPERTIES TIMEOUT 600)
# The season-reset trackers switched on: the navigation bar's tracker item, a tap on the tier
# points' row to its reward progress (both levels with their values and rewards, the bar's
# markers), closed back to the trackers; nothing changed at the server (checks/missions.py).
add_test(NAME vnt_journey_missions_a_trackers_row_opens_its_reward_progress
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-missions-season-reset-reward-progress
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/missions-season-reset-reward-progress.vnt --seed --check missions
                 --vnt-option=--marketing-values=${CMAKE_SOURCE_DIR}/data/liveops/season-reset-trackers.json
                 --lines 1 "screen stack: MainTab > SeasonResetTracker > SeasonResetTrackerRewardProgress")
set_tests_properties(vnt_journey_missions_a_trackers_row_opens_its_reward_progress PROPERTIES TIMEOUT 600)
# As the data set's path walker (its own Play Games identity, the Rookie path's first two missions
# running, 150 coins): a quick game's path toast opens the path, whose node cells offer the running
# mission's skip at 100 coins and a dead button after a node not owned; the skip tapped twice
# quickly is bought once and completes the mission (its button gone, its claim offered), and the 50
# coins left meet the not-enough toast (checks/missions.py: one purchase, the coins down by 100 once).
add_test(NAME vnt_journey_missions_a_path_nodes_skip_is_bought_once_by_taps
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-missions-path-buy-skip
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/missions-path-buy-skip.vnt --seed --check missions
                 --lines 1 "mission toast: mission 8806 0 -> 1/1"
                 --lines 1 "screen stack: MainTab > UserMissionPath")
set_tests_properties(vnt_journey_missions_a_path_nodes_skip_is_bought_once_by_taps PROPERTIES TIMEOUT 600
                     ENVIRONMENT VNT_PLAY_GAMES_PLAYER=path-walker-gpg)
