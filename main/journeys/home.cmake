# The Home tab's journeys (game/leagues, game/match, game/modes), each after a plain first start.
add_test(NAME vnt_journey_home_dashboard_shows_the_league_and_modes_tiles_and_opens_the_standings
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-home-dashboard
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/home-dashboard.vnt --seed --check home)
set_tests_properties(vnt_journey_home_dashboard_shows_the_league_and_modes_tiles_and_opens_the_standings PROPERTIES TIMEOUT 600)
# Last week's league replay from a fresh folder: signed in by a tap, the versus screen's skip
# tapped, the replay watched into its second quarter and its own skip tapped to the report (the
# stand-in issues the Play Games exchange's token and the session check's, answers the replay's
# plays once; the report is shown once), whose close by the back key takes the replay with it, and
# the main menu starts after it; a second start in the same folder and week shows no replay.
add_test(NAME vnt_journey_home_league_replay_by_taps_from_the_versus_skip_to_the_report_once_a_week
         COMMAND bash -c "dir='${CMAKE_CURRENT_BINARY_DIR}/run-journey-home-league-replay'; ${vnt_journey_sh} \"$dir\" '${CMAKE_CURRENT_SOURCE_DIR}/journeys/home-league-replay.vnt' --check home --tokens 2 --lines 1 'server POST /api/v1/googleplaygames/token 200' --lines 1 '/plays 200' --lines 1 'screen stack: MainTab > MatchExperience > MatchReport' --lines 1 'main menu started: ' || exit 1; ${vnt_journey_sh} \"$dir\" '${CMAKE_CURRENT_SOURCE_DIR}/journeys/home-league-replay-once.vnt' --keep --check home --tokens 1 --lines 0 'MatchExperience' --lines 1 'main menu started: '")
set_tests_properties(vnt_journey_home_league_replay_by_taps_from_the_versus_skip_to_the_report_once_a_week PROPERTIES TIMEOUT 900)
# The match preparation checklist from the Home page's fixture tile: this week's match on the tile,
# the checklist's opponent step open until the tile's tap opened the comparison with its opponent,
# then done, the percentage up by that step's points; nothing of the account changes.
add_test(NAME vnt_journey_home_match_preparation_from_the_fixture_tile
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-home-match-preparation
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/home-match-preparation.vnt --seed --check home)
set_tests_properties(vnt_journey_home_match_preparation_from_the_fixture_tile PROPERTIES TIMEOUT 600)
# The league's calendar and bracket from the Home page's tiles: this week's opponent in the calendar,
# a played week's report (its quarters add up to the week's score) closed by the back key, the
# projected bracket with the own franchise in it; nothing of the account changes.
add_test(NAME vnt_journey_home_league_calendar_and_bracket_from_the_home_tiles
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-home-league-calendar-and-bracket
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/home-league-calendar-and-bracket.vnt --seed --check home)
set_tests_properties(vnt_journey_home_league_calendar_and_bracket_from_the_home_tiles PROPERTIES TIMEOUT 600)
# A quick game by taps from the Home page's quick game tile: the opponent choice forced once with
# the two pending opponents, the first chosen and no choice after it, the skip toggle on, the
# ticket's play button tapped twice quickly (one buy, one apply) and the report with no replay; the
# stand-in took one ticket's price and applied the ticket, the reward track tile's season record
# (first as the data set holds it) counts the report's result, and the bonus mission's toast counts
# from 1 to 2 of 2, once.
add_test(NAME vnt_journey_home_quick_game_played_by_taps_from_the_home_tile
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-home-quick-game
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/home-quick-game.vnt --seed --check home
                 --lines 1 "server POST /api/v2/user/payment/buy 200"
                 --lines 1 "/apply 200")
set_tests_properties(vnt_journey_home_quick_game_played_by_taps_from_the_home_tile PROPERTIES TIMEOUT 600)
# The quick game watched: with the replay not skipped the "quickmatch" queue shows the replay, whose
# skip into its result hands over to the report once; the report's close takes the replay with it;
# one ticket bought and applied, the season record counting the result.
add_test(NAME vnt_journey_home_quick_game_watched_from_its_replay_into_the_report_once
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-home-quick-game-watched
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/home-quick-game-watched.vnt --seed --check home
                 --lines 1 "server POST /api/v2/user/payment/buy 200"
                 --lines 1 "/apply 200" --lines 1 "/plays 200")
set_tests_properties(vnt_journey_home_quick_game_watched_from_its_replay_into_the_report_once PROPERTIES TIMEOUT 600)
# The weekend league's registration from the Home page's tile: on a weekday one registration
# bought with qualification points (the register button tapped twice quickly) and its entry ticket
# applied, the screen read again showing the franchise registered; on a weekend the open window
# keeps the button closed and nothing is bought (the check tells which from the screen).
add_test(NAME vnt_journey_home_weekend_league_registration_by_taps_from_the_home_tile
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-home-weekend-league-registration
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/home-weekend-league-registration.vnt --seed --check home)
set_tests_properties(vnt_journey_home_weekend_league_registration_by_taps_from_the_home_tile PROPERTIES TIMEOUT 600)
# How qualification points are earned: the register screen's button opens the earn explanation over
# it, with its title and text; the back key leaves the register screen, and nothing is bought.
add_test(NAME vnt_journey_home_weekend_league_earn_explanation_from_the_register_screen
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-home-weekend-league-earn-explanation
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/home-weekend-league-earn-explanation.vnt --seed --check home)
set_tests_properties(vnt_journey_home_weekend_league_earn_explanation_from_the_register_screen PROPERTIES TIMEOUT 600)
# Another franchise's calendar by the calendar's franchise picker: the fourth generated franchise's
# weeks instead of the own, and its played week's report, whose quarters add up to that week's
# score across two server reads.
add_test(NAME vnt_journey_home_league_calendar_of_another_franchise_by_the_franchise_picker
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-home-league-calendar-franchise
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/home-league-calendar-franchise.vnt --seed --check home)
set_tests_properties(vnt_journey_home_league_calendar_of_another_franchise_by_the_franchise_picker PROPERTIES TIMEOUT 600)
# The match report's four tabs by taps on last week's league match from the calendar: the
# statistics' touchdowns and field goals make up each side's final score and the own leaders are of
# the kept roster, the drive list's quarters count up to the header's and a quarter opens to its
# drives, the line-up's own picture is of the kept roster and its home switch turns the offense
# picture, the feedback shows one of its tips; the back key closes the report over the calendar.
add_test(NAME vnt_journey_home_match_report_tabs_by_taps_on_a_played_league_week
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-home-match-report-tabs
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/home-match-report-tabs.vnt --seed --check home)
set_tests_properties(vnt_journey_home_match_report_tabs_by_taps_on_a_played_league_week PROPERTIES TIMEOUT 600)
# The weekend league's own screen from the Home page's tile, signed in as the data set's weekend
# player (its own Play Games identity): the tile's active phase, the screen's season record as the
# data set starts it, the play button closed while the kept account holds no league token, two taps
# on it buying nothing.
add_test(NAME vnt_journey_home_weekend_league_screen_by_taps_from_the_home_tile
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-home-weekend-league-screen
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/home-weekend-league-screen.vnt --seed --check home)
set_tests_properties(vnt_journey_home_weekend_league_screen_by_taps_from_the_home_tile PROPERTIES TIMEOUT 600
                     ENVIRONMENT VNT_PLAY_GAMES_PLAYER=weekend-player-gpg)
# The quick game's reward track claimed by taps, signed in as the data set's season-end player (its
# own Play Games identity; its quick-game season ended at 6 points): the quick game screen opens the
# track, the reached step tapped twice quickly claims it once, the stand-in credits the step's coin
# stack and holds its ticket, the reward screen shows and the next season's opponent choice follows.
add_test(NAME vnt_journey_home_quick_game_reward_track_claimed_once_by_taps
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-home-quick-game-reward-claim
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/home-quick-game-reward-claim.vnt --seed --check home
                 --lines 1 "/seasons/331/claim 200")
set_tests_properties(vnt_journey_home_quick_game_reward_track_claimed_once_by_taps PROPERTIES TIMEOUT 600
                     ENVIRONMENT VNT_PLAY_GAMES_PLAYER=season-end-player-gpg)
# The weekend league's calendar from the league's own screen, signed in as the data set's weekend
# player: the played matches oldest first with the scores the data set holds.
add_test(NAME vnt_journey_home_weekend_league_calendar_by_taps_from_the_league_screen
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-home-weekend-league-calendar
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/home-weekend-league-calendar.vnt --seed --check home)
set_tests_properties(vnt_journey_home_weekend_league_calendar_by_taps_from_the_league_screen PROPERTIES TIMEOUT 600
                     ENVIRONMENT VNT_PLAY_GAMES_PLAYER=weekend-player-gpg)
# The weekend league's rewards claimed by taps, signed in as the data set's weekend claimer (its own
# Play Games identity; its weekend-league season ended at 12 points): the tile's claim phase opens
# the reward claim screen, the claim button tapped twice quickly claims once, the stand-in credits
# the reached step's gem stack and holds its pack, the reward screen shows, and the tile turns to
# the next season.
add_test(NAME vnt_journey_home_weekend_league_rewards_claimed_once_by_taps
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-home-weekend-league-reward-claim
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/home-weekend-league-reward-claim.vnt --seed --check home
                 --lines 1 "/seasons/431/claim 200")
set_tests_properties(vnt_journey_home_weekend_league_rewards_claimed_once_by_taps PROPERTIES TIMEOUT 600
                     ENVIRONMENT VNT_PLAY_GAMES_PLAYER=weekend-claimer-gpg)
# The weekend league calendar's next match, signed in as the data set's weekend holder (its own
# Play Games identity; three matches played, two league tokens held): a scroll below the played
# slots shows the next match against the stand-in's waiting opponent, open to play.
add_test(NAME vnt_journey_home_weekend_league_calendar_next_match_a_scroll_below_the_played_slots
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-home-weekend-league-calendar-next-match
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/home-weekend-league-calendar-next-match.vnt --seed --check home)
set_tests_properties(vnt_journey_home_weekend_league_calendar_next_match_a_scroll_below_the_played_slots PROPERTIES TIMEOUT 600
                     ENVIRONMENT VNT_PLAY_GAMES_PLAYER=weekend-holder-gpg)
# The weekend league's locked explanation by taps from the Home page's tile: the stand-in numbers
# its tier ladder from 10 (a harness command; the data set's ladder goes from 1 to 5), a restart
# over the background threshold reads it anew, the tile turns to its locked phase (the kept
# franchise's tier, numbered from 10, above the limit of 9) and its tap opens the explanation.
add_test(NAME vnt_journey_home_weekend_league_locked_explanation_by_taps_above_the_tier_limit
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-home-weekend-league-locked
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/home-weekend-league-locked.vnt --seed --check home
                 --lines 1 "stand-in: tier-levels-from 10" --lines 2 "scene \"Session\" active")
set_tests_properties(vnt_journey_home_weekend_league_locked_explanation_by_taps_above_the_tier_limit PROPERTIES TIMEOUT 600)
# The weekend league calendar's next match against the waiting opponent, signed in as the data
# set's weekend holder: the league screen's calendar tile opens the calendar on the screen's stack,
# the next slot's tap the comparison of the own franchise (its kept roster) with that opponent.
add_test(NAME vnt_journey_home_weekend_league_calendar_tile_and_the_next_matchs_comparison
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-home-weekend-league-calendar-compare
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/home-weekend-league-calendar-compare.vnt --seed --check home)
set_tests_properties(vnt_journey_home_weekend_league_calendar_tile_and_the_next_matchs_comparison PROPERTIES TIMEOUT 600
                     ENVIRONMENT VNT_PLAY_GAMES_PLAYER=weekend-holder-gpg)
# A league invite followed from outside the app, signed in as the data set's league guest (its own
# Play Games identity, in no league; the attribution service on): the link reaches the app, the
# league-join screen shows the inviter and the inviter's franchise as the stand-in holds them, the
# join button tapped twice quickly joins the invited league once, and the session starts again in it.
add_test(NAME vnt_journey_home_league_join_by_invite_joins_the_inviters_league_once
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-home-league-join-by-invite
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/home-league-join-by-invite.vnt --seed --check home
                 --lines 1 "server POST /api/v1/leagues/60/join 200" --lines 2 "main menu started: ")
set_tests_properties(vnt_journey_home_league_join_by_invite_joins_the_inviters_league_once PROPERTIES TIMEOUT 600
                     ENVIRONMENT "VNT_PLAY_GAMES_PLAYER=league-guest-gpg;VNT_ATTRIBUTION=on")
# The weekend league's waiting opponent reported by taps from the next match's comparison: a report
# button on the opponent's side only, its report screen naming the opponent, the send enabled from
# the description's 21st character; one report handed to the mail client naming the opponent and
# its franchise (the report goes by mail only, so the stand-in keeps nothing of it).
add_test(NAME vnt_journey_home_weekend_league_compare_reports_the_opponent_by_mail_once
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-home-weekend-league-compare-report
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/home-weekend-league-compare-report.vnt --seed
                 --lines 1 "opened: mailto:"
                 --lines 2 "button Send \"Send report\" (not interactable)"
                 --lines 1 "Reported%20Id%3A%20802301%20%0AHead%20Coach%20Name%3A%20Coach%201%20%0AFranchise%20Name%3A%20Franchise%201%20%0ADescription%3A%20Abusive%20team%20name%20%26%20%3F"
                 --lines 1 "screen stack: MainTab > WeekendLeagueScreen > WeekendLeagueCalendar > FranchiseLeagueCompare > ReportUser")
set_tests_properties(vnt_journey_home_weekend_league_compare_reports_the_opponent_by_mail_once PROPERTIES TIMEOUT 600
                     ENVIRONMENT VNT_PLAY_GAMES_PLAYER=weekend-holder-gpg)
# A first start through a followed league invite (the attribution service on), on a fresh folder:
# the link reaches the app at the sign-in choice, the guest's account creation and roster reveal
# follow, the first session's league-join step names the inviter and the inviter's franchise as the
# stand-in holds them, its inviter button tapped twice quickly joins the invited league once, and
# the main menu starts in it (checks/home.py: the new account kept in league 60, its franchise
# there once).
add_test(NAME vnt_journey_first_start_through_a_league_invite_joins_the_inviters_league_once
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-first-start-league-join-by-invite
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/first-start-league-join-by-invite.vnt --account Ada "Ada Aces" --check home
                 --lines 1 "attribution service: deep link found" --lines 1 "route: the league-join step"
                 --lines 1 "server POST /api/v1/leagues/60/join 200" --lines 0 "server POST /api/v1/leagues/join"
                 --lines 1 "main menu started: ")
set_tests_properties(vnt_journey_first_start_through_a_league_invite_joins_the_inviters_league_once PROPERTIES TIMEOUT 600
                     ENVIRONMENT VNT_ATTRIBUTION=on)
# A league invite followed by the data set's league pal (its own Play Games identity; in no league,
# the league host its one friend; the attribution service on): the league-join screen names the
# inviter, and its subtitle counts the one friend whose franchise plays in the invited league.
add_test(NAME vnt_journey_home_league_join_by_invite_counts_the_friend_in_the_inviters_league
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-home-league-join-by-invite-friend-count
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/home-league-join-by-invite-friend-count.vnt --seed
                 --lines 1 "text Subtitle \"1 of your friends play in it\""
                 --lines 0 "server POST /api/v1/leagues/60/join")
set_tests_properties(vnt_journey_home_league_join_by_invite_counts_the_friend_in_the_inviters_league PROPERTIES TIMEOUT 600
                     ENVIRONMENT "VNT_PLAY_GAMES_PLAYER=league-pal-gpg;VNT_ATTRIBUTION=on")
# Last week's league results from the Home page's result tile: the tile's last played match, the
# match list on last week's results, another week picked in its week picker, the own match's report
# of that week closed by the back key, the list's back to the main menu; the tile, each week's rows
# and the report agree with the stand-in's generated league, and nothing of the account changes.
add_test(NAME vnt_journey_home_league_results_from_the_result_tile_and_the_week_picker
         COMMAND ${vnt_journey} ${CMAKE_CURRENT_BINARY_DIR}/run-journey-home-league-results
                 ${CMAKE_CURRENT_SOURCE_DIR}/journeys/home-league-results.vnt --seed --check home
                 --lines 1 "screen stack: MainTab > MatchList > MatchReport")
set_tests_properties(vnt_journey_home_league_results_from_the_result_tile_and_the_week_picker PROPERTIES TIMEOUT 600)
