# The league tab's journeys (game/leagues): its grid, overlays and screens.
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
# The league grid from the Home page's league tile after a plain first start: the ready player's
# tiles (the league and standing tiles open, the history tile counting the data set's results, the
# tiles of other phases closed with their reasons), the results list newest first, the reward
# overview on its league rank tab and the standings, each closed by the back key; nothing changed.
add_test(NAME vnt_journey_league_tab_grid_shows_the_leagues_tiles_and_opens_their_screens
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-league-tab-grid
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/league-tab-grid.vnt --seed --check leaguetab)
set_tests_properties(vnt_journey_league_tab_grid_shows_the_leagues_tiles_and_opens_their_screens PROPERTIES TIMEOUT 600)
# The league guest's grid (its own Play Games identity; its franchise in no league): only the join
# tile open; its league-join screen's random league, tapped twice quickly, joined once; after the
# session's new start the grid of the league still filling up opens the matchmaking tile, whose
# screen shows the kept tier and opens the reward overview on its matches tab.
add_test(NAME vnt_journey_league_tab_join_tile_joins_once_and_the_matchmaking_tile_opens_its_screen
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-league-tab-join-and-matchmaking
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/league-tab-join-and-matchmaking.vnt --seed --check leaguetab
                 --lines 1 "server POST /api/v1/leagues/join 200" --lines 2 "main menu started: ")
set_tests_properties(vnt_journey_league_tab_join_tile_joins_once_and_the_matchmaking_tile_opens_its_screen PROPERTIES TIMEOUT 600
                     ENVIRONMENT VNT_PLAY_GAMES_PLAYER=league-guest-gpg)
# The play-off progression overlay for the data set's finalist (its own Play Games identity; league 16
# in the conference championship week) from a first start: behind last week's replay, shown at its
# end once the report is closed, its upcoming match naming the kept franchise; one tap takes it
# away. A second start in the same folder and week shows neither the overlay nor the replay.
add_test(NAME vnt_journey_league_play_off_progression_closes_by_a_tap_and_shows_once_a_week
         COMMAND bash -c "dir='${CMAKE_CURRENT_BINARY_DIR}/run-journey-league-play-off-progression'; ${vnt_journey_sh} \"$dir\" '${CMAKE_CURRENT_SOURCE_DIR}/journeys/league-play-off-progression.vnt' --check leaguetab --lines 1 'screen stack: MainTab > MatchPlayOffProgression > MatchExperience > MatchReport' || exit 1; ${vnt_journey_sh} \"$dir\" '${CMAKE_CURRENT_SOURCE_DIR}/journeys/league-play-off-progression-once.vnt' --keep --lines 0 'MatchPlayOffProgression' --lines 1 'main menu started: '")
set_tests_properties(vnt_journey_league_play_off_progression_closes_by_a_tap_and_shows_once_a_week PROPERTIES TIMEOUT 900
                     ENVIRONMENT VNT_PLAY_GAMES_PLAYER=finalist-player-gpg)
# The top seed's grid in the wild-card week, signed in as the data set's seed-one player: the
# top-seed tile open with the own franchise as seed 1, its bracket passing the franchise into the
# divisional round; nothing of the account changes.
add_test(NAME vnt_journey_league_tab_the_top_seed_tile_opens_in_the_wild_card_week
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-league-tab-seed-one
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/league-tab-seed-one.vnt --seed --check leaguetab)
set_tests_properties(vnt_journey_league_tab_the_top_seed_tile_opens_in_the_wild_card_week PROPERTIES TIMEOUT 600
                     ENVIRONMENT VNT_PLAY_GAMES_PLAYER=seed-one-player-gpg)
