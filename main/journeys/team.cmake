# The team's screens played by taps (players, playbook, training): journeys/team-*.vnt on the
# ready player (--seed), each checking what the stand-in kept where the journey changes it.

# The Team tab's page from the main tab bar: the line-up, playbook, training, fitness and
# collection tiles with the stand-in's data.
add_test(NAME vnt_journey_team_tab_shows_the_team_tiles_with_the_server_data
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-team-tab ${CMAKE_CURRENT_SOURCE_DIR}/journeys/team-tab.vnt --seed)
set_tests_properties(vnt_journey_team_tab_shows_the_team_tiles_with_the_server_data PROPERTIES TIMEOUT 600)

# The training tile's road to the training centre: a finished training claimed by a tap on its slot
# (one claim call at the stand-in), the slot open again, the tile counting the freed slot.
add_test(NAME vnt_journey_team_training_claim_by_tap_frees_the_slot
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-team-training-claim
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/team-training-claim.vnt --seed --check team)
set_tests_properties(vnt_journey_team_training_claim_by_tap_frees_the_slot PROPERTIES TIMEOUT 600)

# The line-up tile's road to the depth chart: the offense page with each position's cards in the
# stand-in's order, closed by the back key.
add_test(NAME vnt_journey_team_lineup_shows_the_depth_chart_from_the_team_tab
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-team-lineup ${CMAKE_CURRENT_SOURCE_DIR}/journeys/team-lineup.vnt --seed)
set_tests_properties(vnt_journey_team_lineup_shows_the_depth_chart_from_the_team_tab PROPERTIES TIMEOUT 600)

# The collection tile's road to the player collection: the owned cards by position with their
# names, closed by the back key.
add_test(NAME vnt_journey_team_collection_lists_the_owned_cards_by_position
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-team-collection ${CMAKE_CURRENT_SOURCE_DIR}/journeys/team-collection.vnt --seed)
set_tests_properties(vnt_journey_team_collection_lists_the_owned_cards_by_position PROPERTIES TIMEOUT 600)

# The training centre's open slot by taps: the player select screen (a player already training
# refused), the training select screen with the chosen player's card, the one-hour training started
# (one start call at the stand-in), both selection screens closed and the slot running.
add_test(NAME vnt_journey_team_training_start_from_the_select_screens
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-team-training-start
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/team-training-start.vnt --seed --check team)
set_tests_properties(vnt_journey_team_training_start_from_the_select_screens PROPERTIES TIMEOUT 600)

# The running training finished at once for gems: the spend confirmation answered with the price
# it names (the stand-in's gems down by it), the slot finished and claimed by a tap (the player's
# focus up at the stand-in).
add_test(NAME vnt_journey_team_training_instant_finish_behind_the_spend_confirmation
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-team-training-instant-finish
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/team-training-instant-finish.vnt --seed --allow "alert: " --check team)
set_tests_properties(vnt_journey_team_training_instant_finish_behind_the_spend_confirmation PROPERTIES TIMEOUT 600)

# The depth chart's order editor from the line-up's defense tab: a collection player put into the
# last roster row by its replace button, the editor closed and the position saved (the stand-in
# moves the two cards between roster and collection).
add_test(NAME vnt_journey_team_depth_chart_substitutes_a_collection_player
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-team-depth-chart-substitute
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/team-depth-chart-substitute.vnt --seed --check team)
set_tests_properties(vnt_journey_team_depth_chart_substitutes_a_collection_player PROPERTIES TIMEOUT 600)

# The offense tile's preset list: another preset put to use (the tile names it) and renamed through
# the rename alert (list and tile show the new name); one activation and one update at the stand-in.
add_test(NAME vnt_journey_team_tactics_preset_used_and_renamed
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-team-tactics-presets
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/team-tactics-presets.vnt --seed --allow "alert: " --check team)
set_tests_properties(vnt_journey_team_tactics_preset_used_and_renamed PROPERTIES TIMEOUT 600)

# The fitness tile's road to the fitness screen: the coach's words and the recovering players in
# their unfit and fit sections; read only.
add_test(NAME vnt_journey_team_fitness_lists_the_recovering_players
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-team-fitness ${CMAKE_CURRENT_SOURCE_DIR}/journeys/team-fitness.vnt --seed)
set_tests_properties(vnt_journey_team_fitness_lists_the_recovering_players PROPERTIES TIMEOUT 600)

# A player's information from the depth chart by taps: the best quarterback's row opens his
# information screen on its details, the statistics tab shows his league figures by section, each
# the stand-in's kept figure (nothing at the server changes); the back key returns to the editor.
add_test(NAME vnt_journey_team_player_information_shows_the_kept_statistics
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-team-player-information
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/team-player-information.vnt --seed --check team)
set_tests_properties(vnt_journey_team_player_information_shows_the_kept_statistics PROPERTIES TIMEOUT 600)

# The offense editor from the preset list by taps: a setting stepped and a slot's formation picked;
# closing saves the preset (the update answered 200) and the preset opened again shows both.
add_test(NAME vnt_journey_team_tactics_editor_saves_a_setting_and_a_formation
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-team-tactics-editor
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/team-tactics-editor.vnt --seed --check team)
set_tests_properties(vnt_journey_team_tactics_editor_saves_a_setting_and_a_formation PROPERTIES TIMEOUT 600)

# A quick sale from the player collection by taps: the card's status dialog, the confirmation (an
# alert the journey visits), the sale (one call at the stand-in: the card gone, the coins up by the
# value the dialog named), the collection without the card.
add_test(NAME vnt_journey_team_quick_sell_from_the_collection
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-team-quick-sell
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/team-quick-sell.vnt --seed --allow "alert: " --check team)
set_tests_properties(vnt_journey_team_quick_sell_from_the_collection PROPERTIES TIMEOUT 600)

# A fitness refill by taps: the fitness screen's unfit player opens his information screen on the
# fitness tab; a fitness consumable applied (one apply at the stand-in: one consumable gone, his
# fitness recovering sooner).
add_test(NAME vnt_journey_team_fitness_refill_with_a_consumable
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-team-fitness-refill
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/team-fitness-refill.vnt --seed --check team)
set_tests_properties(vnt_journey_team_fitness_refill_with_a_consumable PROPERTIES TIMEOUT 600)

# The player collection's filter by taps: the filter button's grid, its position tile's screen with
# the quarterback chosen (the tile counts it), the search: the collection shows exactly the cards of
# that position the stand-in keeps.
add_test(NAME vnt_journey_team_collection_filter_by_position_shows_that_position_only
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-team-collection-filter
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/team-collection-filter.vnt --seed --check team)
set_tests_properties(vnt_journey_team_collection_filter_by_position_shows_that_position_only PROPERTIES TIMEOUT 600)

# The collection's filter by its rating tile: the grid's other tiles read the empty filter, the
# rating's lowest band applied, and the collection shows exactly the stand-in's cards of that band.
add_test(NAME vnt_journey_team_collection_filter_by_rating_shows_that_band_only
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-team-collection-rating-filter
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/team-collection-rating-filter.vnt --seed --check team)
set_tests_properties(vnt_journey_team_collection_filter_by_rating_shows_that_band_only PROPERTIES TIMEOUT 600)

# The collection's filter by its city tile, with the marketing service's "PlayerDetails.City" on:
# one city chosen, the collection shows exactly the stand-in's cards of that city's franchise.
add_test(NAME vnt_journey_team_collection_filter_by_city_shows_that_city_only
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-team-collection-city-filter
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/team-collection-city-filter.vnt --seed --check team
                 --vnt-option=--marketing-values=${CMAKE_SOURCE_DIR}/data/liveops/player-details-city.json)
set_tests_properties(vnt_journey_team_collection_filter_by_city_shows_that_city_only PROPERTIES TIMEOUT 600)

# The line-up's dropdown by taps: with the starters only each position shows as many players as the
# active presets' formations field there (the stand-in's presets and formations), on all three
# platoon pages; all players again shows each element's number.
add_test(NAME vnt_journey_team_lineup_starters_only_shows_the_formations_starters
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-team-lineup-starters
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/team-lineup-starters.vnt --seed --check team)
set_tests_properties(vnt_journey_team_lineup_starters_only_shows_the_formations_starters PROPERTIES TIMEOUT 600)

# The depth chart's automatic order by taps: the cornerbacks ordered by rating and saved; the
# stand-in's roster cornerbacks are the best by person, and the line-up shows them best first.
add_test(NAME vnt_journey_team_depth_chart_auto_order_keeps_the_best_by_person
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-team-depth-chart-auto-order
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/team-depth-chart-auto-order.vnt --seed --check team)
set_tests_properties(vnt_journey_team_depth_chart_auto_order_keeps_the_best_by_person PROPERTIES TIMEOUT 600)

# The depth chart's refusal by taps: a collection card of a person the roster holds cannot replace,
# a tap shows why; nothing is saved and no card moves at the stand-in.
add_test(NAME vnt_journey_team_depth_chart_refuses_a_person_already_in_the_roster
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-team-depth-chart-refusal
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/team-depth-chart-refusal.vnt --seed --check team)
set_tests_properties(vnt_journey_team_depth_chart_refuses_a_person_already_in_the_roster PROPERTIES TIMEOUT 600)

# A running training shortened by a rewarded video by taps: the phone's ads SDK plays each video to
# its end ("VNT_REWARDED_VIDEO"); one video ticket buys the reduction, spent on the slot's timer
# (the purchase and the apply answered 200 at the stand-in), and the slot shows that much less time.
add_test(NAME vnt_journey_team_training_video_shortens_a_running_training
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-team-training-video
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/team-training-video.vnt --seed --check team)
set_tests_properties(vnt_journey_team_training_video_shortens_a_running_training PROPERTIES TIMEOUT 600
                     ENVIRONMENT "VNT_REWARDED_VIDEO=watched")

# The Team tab's training and fitness tiles following the training centre by taps: the finished
# training claimed, the running one shortened by a watched rewarded video, finished at once for gems
# behind the spend confirmation and claimed (all slots free, one more player unfit), a one-hour
# training started; each step read on the tiles, the calls and balances at the stand-in.
add_test(NAME vnt_journey_team_training_tiles_follow_the_training_centre
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-team-training-tiles
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/team-training-tiles.vnt --seed --allow "alert: " --check team)
set_tests_properties(vnt_journey_team_training_tiles_follow_the_training_centre PROPERTIES TIMEOUT 600
                     ENVIRONMENT "VNT_REWARDED_VIDEO=watched")

# The collection's sort by taps: the best cards of each position first when it opens, then the
# lowest rated first, then by name; each order checked against the stand-in's cards.
add_test(NAME vnt_journey_team_collection_sort_orders_each_position
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-team-collection-sort
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/team-collection-sort.vnt --seed --check team)
set_tests_properties(vnt_journey_team_collection_sort_orders_each_position PROPERTIES TIMEOUT 600)

# The roster reveal's position screens on a fresh folder's guest road by taps: a position's owned
# players, one player's information without the fitness refill, back to the reveal unreloaded
# (the roster read once) and on to the league-join step.
add_test(NAME vnt_journey_team_roster_reveal_opens_a_positions_players_and_their_information
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-team-roster-reveal-positions
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/team-roster-reveal-positions.vnt
                 --lines 1 "route: the roster reveal's player list" --lines 1 "route: the roster reveal's player information"
                 --lines 1 "route: the league-join step")
set_tests_properties(vnt_journey_team_roster_reveal_opens_a_positions_players_and_their_information PROPERTIES TIMEOUT 600)

# The line-up's share button: the share screen draws the roster's picture (the franchise, the user,
# the strength figures and each position's cards as the stand-in holds them), hands it to the share
# sheet once and closes itself; nothing changed at the stand-in.
add_test(NAME vnt_journey_team_roster_share_hands_the_picture_to_the_share_sheet
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-team-roster-share
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/team-roster-share.vnt --seed --check team)
set_tests_properties(vnt_journey_team_roster_share_hands_the_picture_to_the_share_sheet PROPERTIES TIMEOUT 600)
