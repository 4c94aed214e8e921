# The market's journeys (journeys/market-*.vnt) against the stand-in, each checked on the server's
# side by checks/market.py.
# A listing searched and bought by taps from the Market tab (buy tapped twice at once): the coins
# down by the price once, one purchase sent, the listing gone from the results searched again.
add_test(NAME vnt_journey_market_search_and_buy_takes_the_price_once_and_the_listing_leaves_the_results
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-market-buy
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/market-search-and-buy.vnt --seed --check market)
set_tests_properties(vnt_journey_market_search_and_buy_takes_the_price_once_and_the_listing_leaves_the_results PROPERTIES TIMEOUT 600)
# A card listed by taps from the status tile's Sell tab on the price-compare screen (list tapped
# twice at once): one listing at the server and one toast, no coins moved, the Active tab showing it with one listing more.
add_test(NAME vnt_journey_market_list_a_player_shows_the_listing_in_the_active_tab
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-market-list
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/market-list-a-player.vnt --seed --check market)
set_tests_properties(vnt_journey_market_list_a_player_shows_the_listing_in_the_active_tab PROPERTIES TIMEOUT 600)
# A buy dearer than the coins, by taps: refused by the server once with a toast in words, the coins
# as they were, the buy screen still there.
add_test(NAME vnt_journey_market_not_enough_coins_is_refused_and_keeps_the_coins
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-market-coins
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/market-not-enough-coins.vnt --seed --check market)
set_tests_properties(vnt_journey_market_not_enough_coins_is_refused_and_keeps_the_coins PROPERTIES TIMEOUT 600)
# The expired listings relisted by taps from the Expired tab (relist all tapped twice at once): one
# relist at the server, the tab
# emptied, the Active tab counting them.
add_test(NAME vnt_journey_market_relist_expired_moves_them_to_the_active_tab
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-market-relist
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/market-relist-expired.vnt --seed --check market)
set_tests_properties(vnt_journey_market_relist_expired_moves_them_to_the_active_tab PROPERTIES TIMEOUT 600)
# The sold results cleared by taps from the Sold tab: one dismissal at the server, the tab's empty
# state, the status tile counting none sold when read again.
add_test(NAME vnt_journey_market_clear_sold_results_empties_the_sold_tab_and_the_tile
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-market-sold
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/market-clear-sold-results.vnt --seed --check market)
set_tests_properties(vnt_journey_market_clear_sold_results_empties_the_sold_tab_and_the_tile PROPERTIES TIMEOUT 600)
# A listing withdrawn by taps from the Active tab on its price-compare screen (delist tapped twice
# at once): one withdrawal at the server, one toast in words, the Active tab counting one fewer;
# the other listing withdrawn too, the tab's empty state.
add_test(NAME vnt_journey_market_withdraw_a_listing_takes_it_off_the_active_tab
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-market-withdraw
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/market-withdraw-a-listing.vnt --seed --check market)
set_tests_properties(vnt_journey_market_withdraw_a_listing_takes_it_off_the_active_tab PROPERTIES TIMEOUT 600)
# The search narrowed by taps: the filter's price bounds give exactly the market's active listings
# in them, and the sort's "Lowest price" shows the same listings cheapest first; the position tile
# then gives exactly the tight ends in that range, and cornerbacks none (the empty state, nothing
# of the rows before it under it).
add_test(NAME vnt_journey_market_search_filter_and_sort_show_the_listings_in_range_cheapest_first
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-market-filter
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/market-search-filter-and-sort.vnt --seed --check market)
set_tests_properties(vnt_journey_market_search_filter_and_sort_show_the_listings_in_range_cheapest_first PROPERTIES TIMEOUT 600)
# The market filled by taps from the Sell tab up to the maximum (two of the special editions ask
# first), then a bought card's listing from its status dialog refused with the maximum's toast and
# sent to no server.
add_test(NAME vnt_journey_market_maximum_listings_refuses_one_more_with_its_toast
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-market-maximum
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/market-maximum-listings.vnt --seed --allow "alert: " --check market)
set_tests_properties(vnt_journey_market_maximum_listings_refuses_one_more_with_its_toast PROPERTIES TIMEOUT 600)
# A listing sold at the stand-in (its data set's buyer takes a listing put up at 2,222 at once), by
# taps: the delist meets the sale, the server credits the price less the fee once, the client books
# it once with its toast, the Sold tab shows the net price and is cleared.
add_test(NAME vnt_journey_market_listing_sold_is_credited_less_the_fee_once_and_cleared
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-market-listing-sold
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/market-listing-sold.vnt --seed --check market)
set_tests_properties(vnt_journey_market_listing_sold_is_credited_less_the_fee_once_and_cleared PROPERTIES TIMEOUT 600)
# The filter's other property screens opened by taps from its grid and read (the name search, the
# rarities' empty state, a rating preset, the sub-ratings after one position, age, height, weight),
# then the grid cleared: nothing changed at the server.
add_test(NAME vnt_journey_market_filter_screens_open_from_their_tiles_and_change_nothing
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-market-filter-screens
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/market-filter-screens.vnt --seed --check market)
set_tests_properties(vnt_journey_market_filter_screens_open_from_their_tiles_and_change_nothing PROPERTIES TIMEOUT 600)
# With the remote variables offering two rarities and the city tile (data/liveops/market-filters.json),
# the search narrowed by taps to a rarity, then a city, then a player chosen by name: each time
# exactly the stand-in's active listings of those cards; nothing changed at the server.
add_test(NAME vnt_journey_market_rarity_city_and_name_filters_find_exactly_their_listings
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-market-rarity-city
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/market-rarity-and-city-filters.vnt --seed --check market
                 --vnt-option=--marketing-values=${CMAKE_SOURCE_DIR}/data/liveops/market-filters.json)
set_tests_properties(vnt_journey_market_rarity_city_and_name_filters_find_exactly_their_listings PROPERTIES TIMEOUT 600)
