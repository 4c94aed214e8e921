# The weekend league's match queue, progression overlay and rank, each after a plain first start.
# A weekend-league match played by taps from the league's screen, signed in as the data set's
# weekend holder (its own Play Games identity): the screen's next-opponent tile opens the
# comparison with the waiting opponent, its reward progress tile the reward track; two quick taps on
# the play button buy one ticket and play one match, whose report is followed by the progression
# overlay from 0 to the season's points; a second match's overlay starts from those points; the
# stand-in took one league token a match.
add_test(NAME vnt_journey_weekend_league_match_then_its_progression_overlay_by_taps_from_the_league_screen
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-weekend-progression
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/weekend-progression.vnt --seed --check weekend
                 --lines 2 "server POST /api/v2/user/payment/buy 200"
                 --lines 2 "/apply 200")
set_tests_properties(vnt_journey_weekend_league_match_then_its_progression_overlay_by_taps_from_the_league_screen PROPERTIES TIMEOUT 600
                     ENVIRONMENT VNT_PLAY_GAMES_PLAYER=weekend-holder-gpg)
# A weekend-league match watched, as the weekend holder: the play button plays one match, whose
# replay (its versus screen and its own skip) hands over to its report once; the report closed, the
# progression overlay follows from 0 to the season's points; one league token taken.
add_test(NAME vnt_journey_weekend_league_match_watched_then_its_report_and_progression_overlay
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-weekend-replay-progression
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/weekend-replay-progression.vnt --seed --check weekend
                 --lines 1 "server POST /api/v2/user/payment/buy 200" --lines 1 "/plays 200")
set_tests_properties(vnt_journey_weekend_league_match_watched_then_its_report_and_progression_overlay PROPERTIES TIMEOUT 600
                     ENVIRONMENT VNT_PLAY_GAMES_PLAYER=weekend-holder-gpg)
# The qualification dialog from the main menu's queue, on a Wednesday (the stand-in's clock set
# there), signed in as the data set's weekend qualifier from a first start: the register button
# tapped twice quickly buys the registration once and applies its ticket; the register screen then
# shows the franchise registered and the Home page's tile its registered phase.
add_test(NAME vnt_journey_weekend_league_qualification_dialog_registers_once_from_the_main_menu
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-weekend-qualification
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/weekend-qualification.vnt --check qualification
                 --vnt-option=--standin-weekday=3
                 --lines 1 "server POST /api/v2/user/payment/buy 200" --lines 1 "/apply 200")
set_tests_properties(vnt_journey_weekend_league_qualification_dialog_registers_once_from_the_main_menu PROPERTIES TIMEOUT 600
                     ENVIRONMENT VNT_PLAY_GAMES_PLAYER=weekend-qualifier-gpg)
