# The Home tab's journeys (game/leagues, game/match, game/modes), each after a plain first start.
add_test(NAME vnt_journey_home_dashboard_shows_the_league_and_modes_tiles_and_opens_the_standings
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-home-dashboard
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/home-dashboard.vnt --seed --check home)
set_tests_properties(vnt_journey_home_dashboard_shows_the_league_and_modes_tiles_and_opens_the_standings PROPERTIES TIMEOUT 600)
