# The push journeys (game/notifications' push listener), each after a plain first start; the
# stand-in has rival-fay accept the ready player's friend request (a harness command) before the
# push of that type arrives (checks/push.py).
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
