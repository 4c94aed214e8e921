# The season reset's journeys (game/progression/season-reset), each after a plain first start.
# The ready player waits for no season-reset reward: its main menu asks the post-season-reset gate
# (the "main" queue holds the league replay and the gate) and shows no screen of the sequence.
add_test(NAME vnt_journey_season_a_start_without_a_waiting_reset_reward_shows_no_post_reset_screen
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-season-no-reset-reward
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/season-no-reset-reward.vnt --seed
                 --lines 1 "overlay queues: main (2)" --check season)
set_tests_properties(vnt_journey_season_a_start_without_a_waiting_reset_reward_shows_no_post_reset_screen PROPERTIES TIMEOUT 600)
