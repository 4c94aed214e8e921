# The store's journeys (included by main/CMakeLists.txt, where ${vnt_journey} runs a journey).
# A pack bought with coins in the Store tab's Packs section, opened on the plain pack screen (its
# Silver card walked out by name) and its cards assigned to the collection by taps; the server's
# side: the coins paid and the pack's coin stack credited, the pack opened once, the cards assigned
# (checks/store.py), each call once.
add_test(NAME vnt_journey_store_a_pack_bought_with_coins_is_opened_and_its_card_assigned
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-store-buy-pack
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/store-buy-pack.vnt --seed --check store
                 --lines 1 "server POST /api/v2/user/payment/buy 200"
                 --lines 1 "server PUT /api/v3/user/players/location 200"
                 --lines 1 "screen stack: MainTab > PackOpen > PackAssign")
set_tests_properties(vnt_journey_store_a_pack_bought_with_coins_is_opened_and_its_card_assigned PROPERTIES TIMEOUT 600)
# A fitness refill bought with coins in the Consumables section, its price tapped twice quickly: one
# purchase, one claim screen and its close by taps; the server's side: the coins and the item owned
# once (checks/store.py).
add_test(NAME vnt_journey_store_an_item_bought_with_coins_is_shown_on_the_claim_screen_and_owned
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-store-buy-item
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/store-buy-item.vnt --seed --check store
                 --lines 1 "server POST /api/v2/user/payment/buy 200"
                 --lines 1 "screen stack: MainTab > EntityReferenceClaim")
set_tests_properties(vnt_journey_store_an_item_bought_with_coins_is_shown_on_the_claim_screen_and_owned PROPERTIES TIMEOUT 600)
# A premium pack the player's gems do not cover: the not-enough screen with the gems' text and its
# store button back to the store by taps; nothing bought at the server (checks/store.py).
add_test(NAME vnt_journey_store_a_short_balance_shows_the_not_enough_screen_and_buys_nothing
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-store-not-enough
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/store-not-enough.vnt --seed --check store
                 --lines 1 "screen stack: MainTab > NotEnoughCurrency")
set_tests_properties(vnt_journey_store_a_short_balance_shows_the_not_enough_screen_and_buys_nothing PROPERTIES TIMEOUT 600)
# The owned shop reward pack opened from the rewards section's claim button, its card assigned by
# taps, the emptied section gone; the server's side: the pack opened, its card in the collection,
# nothing paid (checks/store.py).
add_test(NAME vnt_journey_store_the_owned_reward_pack_is_opened_from_the_shop_and_its_card_assigned
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-store-open-reward-pack
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/store-open-reward-pack.vnt --seed --check store
                 --lines 0 "server POST /api/v2/user/payment/buy"
                 --lines 1 "server PUT /api/v2/user/packs/603/open 200"
                 --lines 1 "server PUT /api/v3/user/players/location 200")
set_tests_properties(vnt_journey_store_the_owned_reward_pack_is_opened_from_the_shop_and_its_card_assigned PROPERTIES TIMEOUT 600)
# The not-enough screen's store button to the gold bars, the first gold bars bought in the phone's
# store by taps (tapped twice quickly), then the gold pack's price asks to confirm the spend the
# credited gems now cover (cancelled); the server's side: the purchase validated once, the gems
# credited, nothing paid in coins (checks/store.py).
add_test(NAME vnt_journey_store_gold_bars_bought_in_the_phones_store_after_the_not_enough_screen_credit_the_gems
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-store-buy-gems
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/store-buy-gems.vnt --seed --allow "alert: " --check store
                 --lines 1 "server POST /api/v2/user/payment/playstore/process 200"
                 --lines 0 "server POST /api/v2/user/payment/buy"
                 --lines 1 "screen stack: MainTab > NotEnoughCurrency")
set_tests_properties(vnt_journey_store_gold_bars_bought_in_the_phones_store_after_the_not_enough_screen_credit_the_gems PROPERTIES TIMEOUT 600)
# The same owned reward pack opened in the pack experience, switched on for this run through the
# marketing service's values (data/liveops/pack-experience.json): its assign step by taps; the
# server's side as for the plain screen (checks/store.py), the open and the assignment sent once.
add_test(NAME vnt_journey_store_the_reward_pack_is_opened_in_the_pack_experience_and_its_card_assigned
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-store-pack-experience
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/store-pack-experience.vnt --seed --check store
                 --vnt-option=--marketing-values=${CMAKE_SOURCE_DIR}/data/liveops/pack-experience.json
                 --lines 0 "server POST /api/v2/user/payment/buy"
                 --lines 1 "server PUT /api/v2/user/packs/603/open 200"
                 --lines 1 "server PUT /api/v3/user/players/location 200"
                 --lines 0 "screen stack: MainTab > PackOpen")
set_tests_properties(vnt_journey_store_the_reward_pack_is_opened_in_the_pack_experience_and_its_card_assigned PROPERTIES TIMEOUT 600)
# The product track opened from its cell in the shop's offers section, the current day's claim
# tapped twice quickly: one purchase, the row reloaded with the day taken and the next one current
# (read from the cells' headers, claim buttons and claimed marks); the server's side: one limited
# purchase of the day's product, paid in the track's currency (checks/store.py).
add_test(NAME vnt_journey_store_the_product_tracks_current_day_is_claimed_once_from_the_shop
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-store-product-track
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/store-product-track.vnt --seed --check store
                 --lines 1 "server POST /api/v2/user/payment/buy 200"
                 --lines 1 "screen stack: MainTab > ProductTrack")
set_tests_properties(vnt_journey_store_the_product_tracks_current_day_is_claimed_once_from_the_shop PROPERTIES TIMEOUT 600)
# The Store tab's page read section by section from its tabs, the wide sections dragged across:
# every section's cells in display order with their prices, nothing changed at the server
# (checks/store.py).
add_test(NAME vnt_journey_store_the_store_page_shows_every_section_and_its_cells_in_display_order
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-store-page
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/store-page.vnt --seed --check store
                 --lines 0 "server POST /api/v2/user/payment/"
                 --lines 0 "screen stack: MainTab > ")
set_tests_properties(vnt_journey_store_the_store_page_shows_every_section_and_its_cells_in_display_order PROPERTIES TIMEOUT 600)
# The same pack bought with the pack experience switched on: the 88 walks out by name on the top
# walk-out, the assign step lists the four items, continue assigns them; the server's side as for
# the plain screen (checks/store.py), the open and the assignment sent once.
add_test(NAME vnt_journey_store_a_bought_pack_walks_out_in_the_pack_experience_and_its_cards_are_assigned
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-store-buy-pack-experience
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/store-buy-pack-experience.vnt --seed --check store
                 --vnt-option=--marketing-values=${CMAKE_SOURCE_DIR}/data/liveops/pack-experience.json
                 --lines 1 "server POST /api/v2/user/payment/buy 200"
                 --lines 1 "server PUT /api/v3/user/players/location 200"
                 --lines 0 "screen stack: MainTab > PackOpen")
set_tests_properties(vnt_journey_store_a_bought_pack_walks_out_in_the_pack_experience_and_its_cards_are_assigned PROPERTIES TIMEOUT 600)
# The triggered offer a marketing campaign presents at the main menu
# (data/liveops/triggered-offer.json: the gold bars chest, product 251), bought by taps (tapped twice
# quickly: one validation) or closed unbought; the server's side and the offer's answer to the
# marketing service (checks/store.py).
add_test(NAME vnt_journey_store_a_triggered_offer_at_the_main_menu_is_bought_once_in_the_phones_store
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-store-triggered-offer-bought
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/store-triggered-offer-bought.vnt --seed --check store
                 --vnt-option=--marketing-values=${CMAKE_SOURCE_DIR}/data/liveops/triggered-offer.json
                 --lines 1 "marketing service: template \"VNTTriggeredOfferTemplate\" presented"
                 --lines 1 "server POST /api/v2/user/payment/playstore/process 200"
                 --lines 0 "server POST /api/v2/user/payment/buy"
                 --lines 1 "screen stack: MainTab > TriggeredOffer(Clone)")
set_tests_properties(vnt_journey_store_a_triggered_offer_at_the_main_menu_is_bought_once_in_the_phones_store PROPERTIES TIMEOUT 600)
add_test(NAME vnt_journey_store_a_triggered_offer_closed_unbought_buys_nothing_and_is_declined
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-store-triggered-offer-closed
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/store-triggered-offer-closed.vnt --seed --check store
                 --vnt-option=--marketing-values=${CMAKE_SOURCE_DIR}/data/liveops/triggered-offer.json
                 --lines 1 "marketing service: template \"VNTTriggeredOfferTemplate\" presented"
                 --lines 0 "server POST /api/v2/user/payment/"
                 --lines 1 "screen stack: MainTab > TriggeredOffer(Clone)")
set_tests_properties(vnt_journey_store_a_triggered_offer_closed_unbought_buys_nothing_and_is_declined PROPERTIES TIMEOUT 600)
# The event shop of the event currency, opened from the tier overview the navigation bar's player
# item opens: the event's products in their rows with their event-currency prices, a coin stack's
# price tapped twice quickly; the server's side: one purchase, the event currency down by the price
# once, the stack's coins held (checks/store.py).
add_test(NAME vnt_journey_store_the_event_shop_sells_its_products_for_the_event_currency_once
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-store-event-shop
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/store-event-shop.vnt --seed --check store
                 --lines 1 "server POST /api/v2/user/payment/buy 200")
set_tests_properties(vnt_journey_store_the_event_shop_sells_its_products_for_the_event_currency_once PROPERTIES TIMEOUT 600)
# The gold bars bought in the phone's store pay for the offers' bundle, whose grant presents the
# pack choice: its draft pack opens the draft, whose options are the stand-in's (names as shown);
# one pick by taps (continue tapped twice quickly), the assign step's continue, back on the pack
# choice; the server's side: the draft pack gone, its player owned once, nothing else changed but
# the purchases' (checks/store.py).
add_test(NAME vnt_journey_store_the_draft_pack_from_the_pack_choice_is_picked_once_by_taps
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-store-draft-pick
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/store-draft-pick.vnt --seed --allow "alert: " --check store
                 --lines 1 "server PUT /api/v2/user/packs/602/open 200"
                 --lines 1 "server PUT /api/v2/user/packs/pickoptions/"
                 --lines 1 "server POST /api/v2/user/payment/buy 200"
                 --lines 1 "screen stack: MainTab > PackOpenSelect > Draft > PackAssign")
set_tests_properties(vnt_journey_store_the_draft_pack_from_the_pack_choice_is_picked_once_by_taps PROPERTIES TIMEOUT 600)
# The pack choice the bought bundle's grant presents, its first starter pack tapped twice quickly:
# opened once on the plain pack screen, its cards assigned by taps, back on the pack choice without
# it; the same in the pack experience, switched on through the marketing service's values. The
# server's side: the pack opened once, its contents owned once, the other packs held
# (checks/store.py).
add_test(NAME vnt_journey_store_a_pack_from_the_pack_choice_opens_once_on_the_plain_pack_screen
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-store-pack-choice-plain
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/store-pack-choice-plain.vnt --seed --allow "alert: " --check store
                 --lines 1 "server PUT /api/v2/user/packs/601/open 200"
                 --lines 1 "server PUT /api/v3/user/players/location 200"
                 --lines 0 "screen stack: MainTab > PackOpenSelect > PackExperience")
set_tests_properties(vnt_journey_store_a_pack_from_the_pack_choice_opens_once_on_the_plain_pack_screen PROPERTIES TIMEOUT 600)
add_test(NAME vnt_journey_store_a_pack_from_the_pack_choice_opens_once_in_the_pack_experience
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-store-pack-choice-experience
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/store-pack-choice-experience.vnt --seed --allow "alert: " --check store
                 --vnt-option=--marketing-values=${CMAKE_SOURCE_DIR}/data/liveops/pack-experience.json
                 --lines 1 "server PUT /api/v2/user/packs/601/open 200"
                 --lines 1 "server PUT /api/v3/user/players/location 200"
                 --lines 0 "screen stack: MainTab > PackOpenSelect > PackOpen")
set_tests_properties(vnt_journey_store_a_pack_from_the_pack_choice_opens_once_in_the_pack_experience PROPERTIES TIMEOUT 600)
# The Store tab's multistep offer by taps: each step names what its video gives over the video
# tickets left; a later step explains it is not unlocked; the first step's video, tapped twice
# quickly and played to its end, buys that step once with a ticket, and the next step opens
# (checks/store.py: one ticket spent, the step's coins credited once).
add_test(NAME vnt_journey_store_the_multistep_offers_first_video_buys_its_step_once_and_opens_the_next
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-store-multistep-video
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/store-multistep-video.vnt --seed --check store
                 --lines 1 "toast: Unlocks after the step before"
                 --lines 1 "server POST /api/v2/user/payment/buy 200"
                 --lines 0 "screen stack: MainTab > ")
set_tests_properties(vnt_journey_store_the_multistep_offers_first_video_buys_its_step_once_and_opens_the_next PROPERTIES TIMEOUT 600
                     ENVIRONMENT "VNT_REWARDED_VIDEO=watched")
# The reward overview, opened from the tier overview: the first tab (what a match pays) empty, the
# league's ranks' one reward, the quick game's and the weekend league's season rewards by tier with their names and entities, the
# tier picker's tiers, the close button back to the tier overview. It asks the server for nothing:
# the catalogue is the content the start loaded.
add_test(NAME vnt_journey_store_the_reward_overview_lists_each_modes_rewards_by_tier
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-store-reward-overview
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/store-reward-overview.vnt --seed
                 --lines 1 "button RewardOverview_Tab_Matches \"Matches\" (selected)"
                 --lines 1 "button RewardOverview_Tab_QuickGame \"Quick game season\" (selected)"
                 --lines 2 "button RewardOverview_Tab_WeekendLeague \"Weekend league\" (selected)"
                 --lines 1 "list Rewards 0 of 0 in view"
                 --lines 3 "image Emblem 'tier-5-small'"
                 --lines 1 "button RewardOverview_Tab_LeagueRank \"League rank\" (selected)"
                 --lines 1 "screen stack: MainTab > TierOverview > RewardOverview")
set_tests_properties(vnt_journey_store_the_reward_overview_lists_each_modes_rewards_by_tier PROPERTIES TIMEOUT 600)
