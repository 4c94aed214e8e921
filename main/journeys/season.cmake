# The season reset's journeys (game/progression/season-reset), each after a plain first start.
# The ready player waits for no season-reset reward: its main menu asks the post-season-reset gate
# (the "main" queue holds the league replay, the play-off progression, the world champion
# celebration, the league reward claim and the gate) and shows no screen of the sequence.
add_test(NAME vnt_journey_season_a_start_without_a_waiting_reset_reward_shows_no_post_reset_screen
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-season-no-reset-reward
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/season-no-reset-reward.vnt --seed
                 --lines 1 "overlay queues: main (7)" --check season)
set_tests_properties(vnt_journey_season_a_start_without_a_waiting_reset_reward_shows_no_post_reset_screen PROPERTIES TIMEOUT 600)
# The reset player (signed in with its own Play Games identity) waits for season-reset rewards after
# the reset time: the sequence shows at start and is gone through by taps, its rewards claimed once
# at the server; the next start, on the same folder, shows no sequence.
add_test(NAME vnt_journey_season_reset_sequence_by_taps_claims_the_reset_rewards_once
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-season-reset-sequence
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/season-reset-sequence.vnt --seed
                 --lines 1 "server POST /api/v2/user/rewards/claim 200" --check season)
set_tests_properties(vnt_journey_season_reset_sequence_by_taps_claims_the_reset_rewards_once PROPERTIES TIMEOUT 600
                     ENVIRONMENT VNT_PLAY_GAMES_PLAYER=reset-player-gpg FIXTURES_SETUP vnt_season_reset_claimed)
add_test(NAME vnt_journey_season_reset_after_the_claim_a_new_start_shows_no_sequence
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-season-reset-sequence
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/season-no-reset-reward.vnt --keep --check season)
set_tests_properties(vnt_journey_season_reset_after_the_claim_a_new_start_shows_no_sequence PROPERTIES TIMEOUT 600
                     ENVIRONMENT VNT_PLAY_GAMES_PLAYER=reset-player-gpg FIXTURES_REQUIRED vnt_season_reset_claimed)
