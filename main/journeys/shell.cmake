# The shell's journeys (included by main/CMakeLists.txt, where ${vnt_journey} runs a journey).
# The navigation bar on the main menu: the player's item to the tier overview, the missions item
# to the mission overview and back; nothing changed at the server (checks/shell.py).
add_test(NAME vnt_journey_shell_the_navigation_bar_opens_the_tier_and_mission_overviews
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-shell-navigation-bar
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/shell-navigation-bar.vnt --seed --check shell
                 --lines 1 "screen stack: MainTab > TierOverview"
                 --lines 1 "screen stack: MainTab > MissionOverview")
set_tests_properties(vnt_journey_shell_the_navigation_bar_opens_the_tier_and_mission_overviews PROPERTIES TIMEOUT 600)
# The profile from the navigation bar's profile item, the settings screen from the profile, each
# closed by the back key; nothing changed at the server (checks/shell.py).
add_test(NAME vnt_journey_shell_the_profile_and_its_settings_open_from_the_navigation_bar
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-shell-profile-and-settings
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/shell-profile-and-settings.vnt --seed --check shell
                 --lines 1 "screen stack: MainTab > UserProfile > Settings")
set_tests_properties(vnt_journey_shell_the_profile_and_its_settings_open_from_the_navigation_bar PROPERTIES TIMEOUT 600)
# Maintenance from the league calendar's report: the stand-in switched into maintenance (a harness
# command), the report's read refused, the server status overlay's countdown and, once the server is
# back, its retry to a new session and the main menu (two session scenes, two main menu starts);
# nothing changed at the server (checks/shell.py).
add_test(NAME vnt_journey_shell_maintenance_shows_the_server_status_overlay_and_recovers_by_retry
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-shell-maintenance
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/shell-maintenance.vnt --seed --check shell
                 --lines 1 "stand-in: maintenance on" --lines 1 "stand-in: maintenance off"
                 --lines 2 "scene \"Session\" active" --lines 2 "main menu started: ")
set_tests_properties(vnt_journey_shell_maintenance_shows_the_server_status_overlay_and_recovers_by_retry PROPERTIES TIMEOUT 600)
# A suspension from the league calendar's report: the stand-in suspends the signed-in player (a
# harness command), the report's read refreshes the token, which is refused, and the server status
# overlay's token-suspension panel covers the game (checks/shell.py: the suspension kept at the
# stand-in, one refused refresh, nothing else changed).
add_test(NAME vnt_journey_shell_a_suspended_account_sees_the_token_suspension_panel
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-shell-suspension
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/shell-token-suspension.vnt --seed --check shell
                 --lines 1 "stand-in: suspension on" --lines 1 "scene \"Session\" active")
set_tests_properties(vnt_journey_shell_a_suspended_account_sees_the_token_suspension_panel PROPERTIES TIMEOUT 600)
# No connection on the main menu: the phone reports no internet (a harness command), the server
# status overlay's no-connection panel with its spinner covers the game until the connection is
# back; nothing restarts (one session scene) and nothing changed at the server (checks/shell.py).
add_test(NAME vnt_journey_shell_no_connection_covers_the_game_until_the_connection_is_back
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-shell-no-connection
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/shell-no-connection.vnt --seed --check shell
                 --lines 1 "network: the phone reports no internet"
                 --lines 1 "scene \"Session\" active" --lines 1 "main menu started: ")
set_tests_properties(vnt_journey_shell_no_connection_covers_the_game_until_the_connection_is_back PROPERTIES TIMEOUT 600)
# The settings' language picker: its rows, German picked and confirmed, the session started again
# (an access token for the start and one for the restart) with German in use; the choice kept in
# the preferences file, nothing but the user's preferences changed at the server (checks/shell.py).
add_test(NAME vnt_journey_shell_a_language_picked_in_the_settings_restarts_the_session_in_it
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-shell-settings-language
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/shell-settings-language.vnt --seed --check shell
                 --allow "alert: " --tokens 2)
set_tests_properties(vnt_journey_shell_a_language_picked_in_the_settings_restarts_the_session_in_it PROPERTIES TIMEOUT 600)
