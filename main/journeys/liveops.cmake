# The live-ops popups' journeys (included by main/CMakeLists.txt, where ${vnt_journey} runs a
# journey): each a marketing campaign presenting its popup at the main menu (data/liveops), what
# the popup showed and what the marketing service heard (checks/liveops.py).
# The centre popup's confirm: its action's link opens the inbox, the popup goes once.
add_test(NAME vnt_journey_liveops_the_centre_popups_confirm_answers_the_service_and_opens_its_link
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-liveops-center-popup
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/liveops-center-popup.vnt --seed --check liveops
                 --vnt-option=--marketing-values=${CMAKE_SOURCE_DIR}/data/liveops/center-popup.json
                 --lines 1 "marketing service: template \"VNTCenterPopupTemplate\" presented"
                 --lines 1 "screen stack: MainTab > LiveOpsCenterPopup > Inbox")
set_tests_properties(vnt_journey_liveops_the_centre_popups_confirm_answers_the_service_and_opens_its_link PROPERTIES TIMEOUT 600)
# The players popup: the event's cards from the stand-in, closed by its close button.
add_test(NAME vnt_journey_liveops_the_players_popup_shows_the_events_cards_and_closes
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-liveops-players-popup
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/liveops-players-popup.vnt --seed --check liveops
                 --vnt-option=--marketing-values=${CMAKE_SOURCE_DIR}/data/liveops/players-popup.json
                 --lines 1 "marketing service: template \"VNTEventPlayersPopupTemplate\" presented"
                 --lines 1 "screen stack: MainTab > LiveOpsPlayersPopup")
set_tests_properties(vnt_journey_liveops_the_players_popup_shows_the_events_cards_and_closes PROPERTIES TIMEOUT 600)
