# The league tab's journeys (game/leagues): its overlay and screens, each after a plain first start.
# The invite overlay by its link: one friend token asked for the invitation, whose link (made by
# vnt's attribution service) the share sheet offers with the signed-in user, that token and league
# 12; the back key closes the overlay.
add_test(NAME vnt_journey_league_tab_invite_overlay_shares_the_league_once
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-league-tab-invite
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/league-tab-invite.vnt --seed --check leaguetab
                 --lines 1 "server POST /api/v1/user/friends/generatetoken 200"
                 --lines 1 "attribution service: invite link made " --lines 1 "share sheet: text ")
set_tests_properties(vnt_journey_league_tab_invite_overlay_shares_the_league_once PROPERTIES TIMEOUT 600
                     ENVIRONMENT VNT_ATTRIBUTION=on)
# The matchmaking screen by its link for a franchise in no league: the kept franchise's tier and no
# league countdown; nothing joined.
add_test(NAME vnt_journey_league_tab_matchmaking_screen_for_a_franchise_in_no_league
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-league-tab-matchmaking
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/league-tab-matchmaking.vnt --seed --check leaguetab)
set_tests_properties(vnt_journey_league_tab_matchmaking_screen_for_a_franchise_in_no_league PROPERTIES TIMEOUT 600
                     ENVIRONMENT VNT_PLAY_GAMES_PLAYER=league-guest-gpg)
# The play-off progression overlay for the data set's finalist (its own Play Games identity; league 16
# in the conference championship week) from a first start: behind last week's replay, shown at its
# end once the report is closed, its upcoming match naming the kept franchise; one tap takes it
# away. A second start in the same folder and week shows neither the overlay nor the replay.
add_test(NAME vnt_journey_league_play_off_progression_closes_by_a_tap_and_shows_once_a_week
         COMMAND bash -c "dir='${CMAKE_CURRENT_BINARY_DIR}/run-journey-league-play-off-progression'; ${vnt_journey_sh} \"$dir\" '${CMAKE_CURRENT_SOURCE_DIR}/journeys/league-play-off-progression.vnt' --check leaguetab --lines 1 'screen stack: MainTab > MatchPlayOffProgression > MatchExperience > MatchReport' || exit 1; ${vnt_journey_sh} \"$dir\" '${CMAKE_CURRENT_SOURCE_DIR}/journeys/league-play-off-progression-once.vnt' --keep --lines 0 'MatchPlayOffProgression' --lines 1 'main menu started: '")
set_tests_properties(vnt_journey_league_play_off_progression_closes_by_a_tap_and_shows_once_a_week PROPERTIES TIMEOUT 900
                     ENVIRONMENT VNT_PLAY_GAMES_PLAYER=finalist-player-gpg)
