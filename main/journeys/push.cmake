# The push journeys (game/notifications' push listener), each after a plain first start; the
# stand-in has rival-fay accept the ready player's friend request (a harness command) before the
# push of an accepted request or an added friend arrives (checks/push.py).
# Opened from its notification while the client runs in the main menu: the friends screen opens on
# its friend list, read anew with the new friend; the back key returns to the main menu.
add_test(NAME vnt_journey_push_an_opened_accepted_request_opens_the_friend_list_with_the_new_friend
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-push-opened
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/push-opened-friend-request-accepted.vnt --seed --check push
                 --lines 1 "screen stack: MainTab > FriendTab")
set_tests_properties(vnt_journey_push_an_opened_accepted_request_opens_the_friend_list_with_the_new_friend PROPERTIES TIMEOUT 600)
# Received while the client runs: announced with its toast, the kept friend lists dropped, so the
# friend list opened again is read anew and holds the new friend.
add_test(NAME vnt_journey_push_a_received_accepted_request_is_announced_and_refreshes_the_friend_list
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-push-received
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/push-received-friend-request-accepted.vnt --seed --check push)
set_tests_properties(vnt_journey_push_a_received_accepted_request_is_announced_and_refreshes_the_friend_list PROPERTIES TIMEOUT 600)
# A sold player's push opened in the main menu after the stand-in's buyer took the listing the
# journey put up: the market status screen opens on the tab the push names (the players to sell,
# the sold card no longer among them), the client books the sale once with its toast, and the
# server credited the price less the fee once.
add_test(NAME vnt_journey_push_an_opened_sold_player_opens_the_market_status_on_its_tab
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-push-sold
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/push-opened-player-sold.vnt --seed --check push)
set_tests_properties(vnt_journey_push_an_opened_sold_player_opens_the_market_status_on_its_tab PROPERTIES TIMEOUT 600)
# The league's pushes (a played match, a bye week, a started league), each received in the main
# menu (announced with its toast, nothing opened) and then opened from the tray: the league
# standings open, read from the server with the own franchise's row; nothing changes at the server.
add_test(NAME vnt_journey_push_league_pushes_are_announced_and_open_the_league_standings
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-push-league
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/push-league-standings.vnt --seed --check push)
set_tests_properties(vnt_journey_push_league_pushes_are_announced_and_open_the_league_standings PROPERTIES TIMEOUT 600)
# A friend online and a friend in the league queue, each received (its toast naming the friend) and
# then opened from the tray: the friends screen opens on its friend list holding that friend.
add_test(NAME vnt_journey_push_a_friend_online_or_in_the_league_queue_opens_the_friends_screen
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-push-online
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/push-friend-online-and-in-league-queue.vnt --seed --check push)
set_tests_properties(vnt_journey_push_a_friend_online_or_in_the_league_queue_opens_the_friends_screen PROPERTIES TIMEOUT 600)
# A friendly duel a friend played, received (its toast naming the friend) and then opened from the
# tray: the played duels open, read from the server with the duels against that friend.
add_test(NAME vnt_journey_push_a_played_friendly_duel_opens_the_played_duels
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-push-duel
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/push-friendly-duel-played.vnt --seed --check push)
set_tests_properties(vnt_journey_push_a_played_friendly_duel_opens_the_played_duels PROPERTIES TIMEOUT 600)
# The quick game's rewards reset, opened from the tray (announced, no screen opened) and received
# (its toast): each time the user rewards are read anew from the server.
add_test(NAME vnt_journey_push_a_quick_game_reset_reads_the_user_rewards_anew
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-push-reset
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/push-quick-game-reset.vnt --seed --check push)
set_tests_properties(vnt_journey_push_a_quick_game_reset_reads_the_user_rewards_anew PROPERTIES TIMEOUT 600)
# A friend the server added (a linked friend, no request; the stand-in's rival-fay accepting makes
# the friendship): received, its toast names her and the kept friend lists are dropped, so the list
# opened again is read anew with her; opened from the tray, the friends screen opens on its friend
# list, read anew with her.
add_test(NAME vnt_journey_push_a_friend_added_by_the_server_refreshes_and_opens_the_friend_list
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-push-added
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/push-facebook-friend-added.vnt --seed --check push)
set_tests_properties(vnt_journey_push_a_friend_added_by_the_server_refreshes_and_opens_the_friend_list PROPERTIES TIMEOUT 600)
