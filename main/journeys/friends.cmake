# The friends, the account and the alerts, played by taps (main/CMakeLists.txt includes this file
# where ${vnt_journey} is set and ${CMAKE_CURRENT_SOURCE_DIR} is main/).
# The Friends tab on the seeded ready player: the friends tile of its page, the friends screen on its
# request tab, the own id's copy, a look-up of an id no player has (asked of the server, which
# knows none) and its friend list, then back to the main menu.
add_test(NAME vnt_journey_friends_tab_shows_the_tile_the_requests_and_the_friend_list
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-friends-tab
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/friends-tab.vnt --seed
                 --lines 1 "screen stack: MainTab > FriendTab"
                 --lines 1 "server GET /api/v1/users/999999/franchises 404" --lines 1 "toast: No player has that user id."
                 --lines 1 "toast: Your user id was copied.")
set_tests_properties(vnt_journey_friends_tab_shows_the_tile_the_requests_and_the_friend_list PROPERTIES TIMEOUT 600)
# The back key at the root by taps: the quit alert's screen, kept playing, then asked again and quit.
add_test(NAME vnt_journey_quit_alert_keeps_playing_then_quits_by_taps
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-quit-alert
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/account-quit-alert.vnt --seed --allow "alert: "
                 --lines 2 "alert: title Generic/QuitTitle \"Quit the game?\"" --lines 2 "alert: button Generic/ButtonQuit"
                 --lines 2 "screen stack: MainTab > Alert" --lines 1 "scene \"Quit\" active")
set_tests_properties(vnt_journey_quit_alert_keeps_playing_then_quits_by_taps PROPERTIES TIMEOUT 600)
# A received request accepted by taps from the request tab: one accept at the server, the friend
# list and the tile counting one friend more when read again, the request gone.
add_test(NAME vnt_journey_friends_accept_a_request_adds_the_friend
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-friends-accept
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/friends-accept-request.vnt --seed --check friends)
set_tests_properties(vnt_journey_friends_accept_a_request_adds_the_friend PROPERTIES TIMEOUT 600)
# A received request declined by a tap: one rejection at the server, the request gone
# when read again and no friend added.
add_test(NAME vnt_journey_friends_decline_a_request_once_and_adds_no_friend
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-friends-decline
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/friends-decline-request.vnt --seed --check friends)
set_tests_properties(vnt_journey_friends_decline_a_request_once_and_adds_no_friend PROPERTIES TIMEOUT 600)
# The suggestion tab by taps: the league board's neighbours of the ready player, asked of the
# server once for the own entry and once for the page around it, each named with its request button;
# a tap on a row's names opens the comparison and sends no request.
add_test(NAME vnt_journey_friends_suggestions_list_the_boards_neighbours
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-friends-suggestions
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/friends-suggestions.vnt --seed
                 --lines 1 "server GET /api/v1/leaderboards/1/franchiseentries 200"
                 --lines 1 "server POST /api/v1/leaderboards/1/franchiseentries/filter 200"
                 --lines 1 "screen stack: MainTab > FriendTab > FranchiseLeagueCompare"
                 --lines 0 "server POST /api/v1/user/friends/sentrequests")
set_tests_properties(vnt_journey_friends_suggestions_list_the_boards_neighbours PROPERTIES TIMEOUT 600)
# A friend duel by taps from the Friends tab's duel tile: the coins play on the friend in view, the
# replay of the duel the server played, skipped to its report, the record read again and the played duels;
# at the server one purchase, its coins taken, the ticket used and the record one duel more.
add_test(NAME vnt_journey_friends_duel_played_through_its_replay_back_to_the_duels
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-friends-duel
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/friends-duel.vnt --seed --check friendduel
                 --lines 1 "screen stack: MainTab > FriendDuel > MatchExperience > MatchReport"
                 --lines 1 "screen stack: MainTab > FriendDuel > FriendDuelMatchList")
set_tests_properties(vnt_journey_friends_duel_played_through_its_replay_back_to_the_duels PROPERTIES TIMEOUT 600)
# The invite screen by its link: the ready player's milestones as the server holds them, the
# waiting one claimed once by two quick taps and then shown claimed, also when opened anew; at the
# server one claim, its coins credited once and the reward no longer waiting.
add_test(NAME vnt_journey_friends_invite_claim_claims_the_reached_milestone_once
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-friends-invite-claim
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/friends-invite-claim.vnt --seed --check friends
                 --lines 1 "server POST /api/v2/user/rewards/claim 200")
set_tests_properties(vnt_journey_friends_invite_claim_claims_the_reached_milestone_once PROPERTIES TIMEOUT 600)
# The inbox by taps from the navigation bar: the marketing service's messages, the newest one's
# product claimed by two quick taps (one purchase, one claim screen; the second tap says it is claimed
# only if it landed after the claim ended), then once more (the claimed toast),
# another opened and its call-to-action followed; the second read shows both read, and the server
# took the price once and granted the bundle's tickets (checks/inbox.py); the league's invitation
# followed opens the league invite overlay, which shares the league once (checks/leaguetab.py); the
# inbox item's badge shows until the last unread message is read.
add_test(NAME vnt_journey_inbox_claims_a_gift_once_and_follows_a_messages_call_to_action
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-inbox
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/inbox-read-claim-and-follow.vnt --seed --check inbox --check leaguetab
                 --lines 1 "server POST /api/v2/user/payment/buy 200"
                 --lines 1 "screen stack: MainTab > Inbox > EntityReferenceClaim"
                 --lines 1 "server POST /api/v1/user/friends/generatetoken 200"
                 --lines 1 "attribution service: invite link made " --lines 1 "share sheet: text ")
set_tests_properties(vnt_journey_inbox_claims_a_gift_once_and_follows_a_messages_call_to_action PROPERTIES TIMEOUT 600
                     ENVIRONMENT VNT_ATTRIBUTION=on)
# The franchise renamed from the profile by taps: a name the server's validator refuses shows its
# message, then a name it takes closes the screen and shows everywhere (checks/profile.py: the
# name kept, one rename paid for, nothing else changed).
add_test(NAME vnt_journey_profile_a_refused_franchise_name_shows_why_and_a_taken_one_is_kept
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-profile-rename
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/profile-rename-franchise.vnt --seed --check profile
                 --lines 1 "toast: This franchise name is not allowed."
                 --lines 1 "server PUT /api/v1/user/franchise/name 200"
                 --lines 2 "screen stack: MainTab > UserProfile > FranchiseNameChange")
set_tests_properties(vnt_journey_profile_a_refused_franchise_name_shows_why_and_a_taken_one_is_kept PROPERTIES TIMEOUT 600)
# The franchise's logo changed from the profile by taps: the owned logos in their section, one
# picked and confirmed (checks/profile.py: the picked logo active at the server, nothing else
# changed).
add_test(NAME vnt_journey_profile_a_picked_logo_becomes_the_franchises
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-profile-logo
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/profile-change-logo.vnt --seed --check profile
                 --lines 1 "server POST /api/v2/user/activecollectibles 200"
                 --lines 1 "screen stack: MainTab > UserProfile > UserLogoChange")
set_tests_properties(vnt_journey_profile_a_picked_logo_becomes_the_franchises PROPERTIES TIMEOUT 600)
# The logo change screen's section filter by taps: a section without an owned logo empties the
# list, "All" shows the owned logos again (checks/profile.py: what each choice showed, nothing
# changed at the server).
add_test(NAME vnt_journey_profile_the_logo_filter_shows_one_section_or_all
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-profile-logo-filter
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/profile-filter-logos.vnt --seed --check profile
                 --lines 1 "screen stack: MainTab > UserProfile > UserLogoChange")
set_tests_properties(vnt_journey_profile_the_logo_filter_shows_one_section_or_all PROPERTIES TIMEOUT 600)
# A friend request from the head-to-head comparison by taps: the look-up of a league player's user
# id opens the comparison with that player's franchise, whose request button, tapped twice quickly,
# sends one request (toasted with the player's name) and then offers its withdrawal; the request
# lists count it, and the stand-in holds that one request (its player accepts exactly one).
add_test(NAME vnt_journey_friends_compare_sends_one_friend_request_by_two_quick_taps
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-friends-compare-request
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/friends-lookup-compare-request.vnt --seed
                 --lines 1 "server POST /api/v1/user/friends/sentrequests 200"
                 --lines 0 "server POST /api/v1/user/friends/sentrequests 400"
                 --lines 1 "button Button \"Add\"  @FranchiseLeagueCompare/Content/FriendRequest/Button"
                 --lines 1 "toast: Friend request sent to Lena Marsh."
                 --lines 1 "button Button \"Cancel\" (selected)  @FranchiseLeagueCompare/Content/FriendRequest/Button"
                 --lines 1 "cell SentHeader(Clone) \"Sent requests 2/25\""
                 --lines 1 "stand-in: league-host accepted 1 request")
set_tests_properties(vnt_journey_friends_compare_sends_one_friend_request_by_two_quick_taps PROPERTIES TIMEOUT 600)
