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
# The settings' language picker: its rows, German picked and confirmed, the session started again
# (an access token for the start and one for the restart) with German in use; the choice kept in
# the preferences file, nothing but the user's preferences changed at the server (checks/shell.py).
add_test(NAME vnt_journey_shell_a_language_picked_in_the_settings_restarts_the_session_in_it
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-shell-settings-language
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/shell-settings-language.vnt --seed --check shell
                 --allow "alert: " --tokens 2)
set_tests_properties(vnt_journey_shell_a_language_picked_in_the_settings_restarts_the_session_in_it PROPERTIES TIMEOUT 600)
