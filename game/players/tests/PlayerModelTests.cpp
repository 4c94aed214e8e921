// The card records and their queries: the display order of positions, equality, a new owned card
// made from a content card, decoding (short ratings, no injury), and the lookups, filters, joins and
// grouping by position.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/json/JsonException.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/api/ApiDecode.h"
#include "framework/core/time/ServerDateTime.h"
#include "game/players/data/PlayerCollection.h"
#include "game/players/data/VNTPlayersConstants.h"

namespace VNT::Players {
namespace {

using P = Player::Position;
using L = UserPlayer::Location;

// Makes a content card whose four ratings fall by one from the given value: 80 gives 80, 79, 78,
// 77. The first is the primary rating that the grouping sorts by; fields not set here keep their
// defaults.
PlayerPtr Content(std::int64_t id, P position, std::int32_t rating) {
  auto card = std::make_shared<Player>();
  card->id = id;
  card->position = position;
  card->ratings = {rating, rating - 1, rating - 2, rating - 3};
  return card;
}

// The join matches baseId to the id of a content card, while id names the owned card itself. With
// the default franchise 42, two cards made with the same id count as equal, so a test about
// franchises has to pass its own.
UserPlayerPtr Owned(std::int64_t id, std::int64_t baseId, L location = L::Roster, std::int64_t franchiseId = 42) {
  auto card = std::make_shared<UserPlayer>();
  card->id = id;
  card->baseId = baseId;
  card->location = location;
  card->franchiseId = franchiseId;
  return card;
}

// Dereferences the content half of each pair, so a list holding a pair without content must not be
// passed in. The groups made by position meet this, because such pairs are left out of them.
std::vector<std::int32_t> RatingsOf(const UserPlayerWithContentList& pairs) {
  std::vector<std::int32_t> ratings;
  for (const auto& pair : pairs) ratings.push_back(std::get<1>(pair)->primaryRating());
  return ratings;
}

TEST(PlayerPositions, SortByDisplayOrderPutsUnknownFirstAndDefensiveLinemenBeforeLinebackers) {
  // The input is out of display order on purpose. Sorting by the raw numbers would put LB (8)
  // before DE (12), so the expected result can come only from the sorter's own ranking.
  std::vector<P> positions = {P::LB, P::DT, P::K, P::Unknown, P::QB, P::DE};
  std::stable_sort(positions.begin(), positions.end(),
                   [](P a, P b) { return Player::defaultSorter(a) < Player::defaultSorter(b); });
  EXPECT_EQ(positions, (std::vector<P>{P::Unknown, P::QB, P::DT, P::DE, P::LB, P::K}));

  std::vector<P> all;
  // Runs past both ends of the named positions: 0, 15 and 16 have no name of their own. They share
  // one rank at the front, which is why "Unknown" opens the expected list three times before QB.
  for (int n = 0; n <= 16; ++n) all.push_back(static_cast<P>(n));
  std::stable_sort(all.begin(), all.end(), [](P a, P b) { return Player::defaultSorter(a) < Player::defaultSorter(b); });
  std::vector<std::string_view> names;
  for (P p : all) names.push_back(ToString(p));
  EXPECT_EQ(names, (std::vector<std::string_view>{"Unknown", "Unknown", "Unknown", "QB", "RB", "WR", "TE", "C", "OT", "OG",
                                                  "DT", "DE", "LB", "CB", "S", "K", "P"}))
      << "numbers outside 1 to 14 sort with Unknown";
  // The numbers are part of the data format: a decoded card with position 12 must become DE.
  // Display order can change in the sorter, but renumbering the enumeration would misread such
  // cards.
  EXPECT_EQ(static_cast<int>(P::LB), 8);
  EXPECT_EQ(static_cast<int>(P::DE), 12);
  // A number below the range gets rank 0 too, so a negative position can be sorted without a check
  // by the caller.
  EXPECT_EQ(Player::defaultSorter(static_cast<P>(-1)), 0);
  EXPECT_EQ(VNTPlayersConstants::rosterPlayerCount, 53);
}

TEST(PlayerEquality, ContentCardsByIdOwnedCardsByIdAndFranchise) {
  // Same id, but another position, other ratings and, on the next line, another name. The cards
  // must still be equal, and their hashes must agree, or hashed containers would treat equal cards
  // as different.
  Player a = *Content(7, P::QB, 80), b = *Content(7, P::K, 60);
  b.fullName = "Someone Else";
  EXPECT_EQ(a, b);
  EXPECT_EQ(std::hash<Player>{}(a), std::hash<Player>{}(b));
  EXPECT_NE(a, *Content(8, P::QB, 80));

  // These two differ in franchise alone and must be unequal. The copy below differs from the first
  // in location alone and must stay equal to it, so moving a card does not change its identity.
  const UserPlayer in42 = *Owned(5, 1, L::Roster, 42), in43 = *Owned(5, 1, L::Roster, 43);
  UserPlayer moved = in42;
  moved.location = L::Market;
  EXPECT_NE(in42, in43);
  EXPECT_EQ(in42, moved);
  // Three cards go in and two stay: the moved copy equals in42 and is dropped as a duplicate,
  // while in43 belongs to another franchise. This works only while the hash agrees with equality.
  std::unordered_set<UserPlayer> kept{in42, in43, moved};
  EXPECT_EQ(kept.size(), 2u) << "a list keyed by equality keeps one card per franchise";
}

TEST(PlayerToPlayer, MakesAnUnassignedCardOnTheDeviceClock) {
  const auto device = Engine::DateTime::FromCivil(Engine::DateTimeKind::Utc, 2026, 5, 1, 12, 0, 30);
  // Holds the device clock at 12:00:30 for the rest of the test, so the acquired time can be
  // compared exactly and does not depend on when the test runs.
  Engine::ScopedDeviceClock clock(device);
  Orvex::Core::ServerDateTime server;
  // The offset sets the two clocks apart. Without it, a stamp taken from the server clock would
  // equal one taken from the device clock, and the last two checks could not tell them apart.
  server.UpdateServerTimeOffset(600);  // the server runs 600 s ahead
  // The new card takes id 900, franchise 42 and behaviour 3 from the arguments, and its baseId,
  // 120, from the content card's own id.
  auto card = Content(120, P::WR, 77)->ToPlayer(900, 42, 3, Orvex::Content::VNTEntityType::Player);
  ASSERT_TRUE(card);
  EXPECT_EQ(card->id, 900);
  EXPECT_EQ(card->franchiseId, 42);
  EXPECT_EQ(card->baseId, 120);
  EXPECT_EQ(card->behaviourId, 3);
  EXPECT_EQ(card->location, L::Unassigned);
  EXPECT_EQ(card->focus, 0);
  EXPECT_EQ(card->userId, 0);
  EXPECT_EQ(card->acquiredPrice, 0);
  EXPECT_EQ(card->fitnessReplenishedTimestamp, 0);
  EXPECT_FALSE(card->IsInjured());
  // The device time is in microseconds and the card stores whole seconds, hence the division by
  // 1,000,000.
  EXPECT_EQ(card->acquiredTimestamp, device.UnixMicroseconds() / 1000000);
  EXPECT_EQ(server.GetCurrentTimestamp(), card->acquiredTimestamp + 600);
}

TEST(PlayerDecoding, FieldsByNameShortRatingsReadZeroAndNoInjuryIsNotInjured) {
  // Enumerations arrive as plain numbers: quality 4, rarity 27 and position 12 must become
  // GoldRare, Rookie and DE. Two of the four ratings are sent, so reading slots 2 and 3 goes past
  // the end of the data.
  const auto card = Orvex::Core::DecodeJsonAs<PlayerPtr>(
      R"({"id":3001,"mainId":9001,"franchiseId":4,"firstName":"Avery","lastName":"Abbott","fullName":"Avery Abbott",
          "birthTimestamp":631152000,"height":74,"weight":215,"sellMinValue":800,"sellMaxValue":8000,"sellCurrencyId":1,
          "quality":4,"rarity":27,"position":12,"ratings":[88,70],"isActive":false,"imageUrl":"images/a.png","wave":3})");
  ASSERT_TRUE(card);
  EXPECT_EQ(card->mainId, 9001);
  EXPECT_EQ(card->fullName, "Avery Abbott");
  EXPECT_EQ(card->quality, Orvex::Content::Quality::GoldRare);
  EXPECT_EQ(card->rarity, Orvex::Content::Rarity::Rookie);
  EXPECT_EQ(card->position, P::DE);
  EXPECT_EQ(card->primaryRating(), 88);
  EXPECT_EQ(card->Rating(1), 70);
  EXPECT_EQ(card->Rating(2), 0) << "a rating the server left out reads 0";
  EXPECT_EQ(card->Rating(3), 0);
  // A card with no ratings at all must also read 0, not index into an empty list.
  EXPECT_EQ(Player{}.primaryRating(), 0);
  EXPECT_FALSE(card->isActive);
  EXPECT_EQ(card->wave, 3);

  // Three shapes of element in one list: a card with its injury given as null, a card with few
  // fields but a real injury, and a null in place of a card. The size check of 3 shows that the
  // null keeps its slot, so indexes still match the input.
  const auto owned = Orvex::Core::DecodeJsonAs<SharedUserPlayerList>(
      R"([{"id":501,"franchiseId":77,"baseId":3001,"userId":9,"focus":64,"fitnessReplenishedTimestamp":1700000100,
           "injury":null,"location":1,"acquiredTimestamp":1690000000,"acquiredPrice":1200,"behaviourId":4},
          {"id":502,"injury":{"ratingLossPercentage":15,"type":2},"location":2}, null])");
  ASSERT_TRUE(owned);
  ASSERT_EQ(owned->size(), 3u);
  const auto& first = *(*owned)[0];
  EXPECT_EQ(first.franchiseId, 77);
  EXPECT_EQ(first.focus, 64);
  EXPECT_FALSE(first.IsInjured());
  EXPECT_EQ(first.location, L::Roster);
  EXPECT_EQ(first.acquiredPrice, 1200);
  ASSERT_TRUE((*owned)[1]->injury);
  EXPECT_EQ((*owned)[1]->injury->ratingLossPercentage, 15);
  EXPECT_EQ((*owned)[2], nullptr) << "a null element stays as none";
  // Ratings are whole numbers, so 1.5 makes the decoding throw instead of being cut to 1.
  EXPECT_THROW(Orvex::Core::DecodeJsonAs<PlayerPtr>(R"({"ratings":[1.5]})"), Engine::Json::JsonException);
}

TEST(PlayerCollections, GroupingByPositionKeepsFirstSeenOrderAndSortsEachGroupUpward) {
  // WR comes first, then QB, then K, with the WR and QB cards interleaved and out of rating order.
  // Cards 1 and 6 are both WR with 70, which gives the stability check its tie.
  const PlayerList cards = {Content(1, P::WR, 70), Content(2, P::QB, 88), Content(3, P::WR, 65), Content(4, P::QB, 81),
                            Content(5, P::K, 60), Content(6, P::WR, 70)};
  UserPlayerWithContentList pairs;
  // Owned ids are the content id plus 100, so the flattened lists below can be read back to the
  // cards: 103 is content 3.
  for (const auto& card : cards) pairs.emplace_back(Owned(100 + card->id, card->id), card);
  pairs.emplace_back(Owned(200, 999), nullptr);  // a card without content has no position

  const auto byPosition = PlayerCollection::ToPositionDictionary(pairs);
  std::vector<P> order;
  for (const auto& [position, list] : byPosition) order.push_back(position);
  EXPECT_EQ(order, (std::vector<P>{P::WR, P::QB, P::K}));
  // Find gives a pointer to the group, or null when no card has that position, as for TE below.
  // Dereferencing it directly is right here because the three groups were just checked.
  EXPECT_EQ(RatingsOf(*byPosition.Find(P::WR)), (std::vector<std::int32_t>{65, 70, 70}));
  EXPECT_EQ(std::get<1>((*byPosition.Find(P::WR))[1])->id, 1) << "equal ratings keep their input order";
  EXPECT_EQ(RatingsOf(*byPosition.Find(P::QB)), (std::vector<std::int32_t>{81, 88}));
  EXPECT_EQ(RatingsOf(*byPosition.Find(P::K)), (std::vector<std::int32_t>{60}));
  EXPECT_EQ(byPosition.Find(P::TE), nullptr);

  std::vector<std::int64_t> owned;
  for (const auto& card : PlayerDictionary::GetUserPlayers(byPosition)) owned.push_back(card->id);
  // Flattening walks the groups in first-seen order and each group from low to high: WR gives 103
  // (65), 101 and 106 (70 each), QB gives 104 (81) and 102 (88), K gives 105. Card 200 had no
  // content and is absent.
  EXPECT_EQ(owned, (std::vector<std::int64_t>{103, 101, 106, 104, 102, 105}));
  EXPECT_EQ(PlayerDictionary::GetContentPlayers(byPosition).front()->id, 3);

  const auto content = PlayerCollection::ToPositionDictionary(cards);
  // The overload for plain content cards follows the same rules: the weaker QB, card 4 with 81,
  // comes before card 2 with 88.
  EXPECT_EQ(content.Find(P::QB)->front()->id, 4);
  EXPECT_TRUE(PlayerCollection::ToPositionDictionary(PlayerList{}).empty());
}

// The grouping counts ratings into buckets when they span a small range and sorts keys otherwise;
// both, and positions outside the enumeration, must give each group stably sorted, lowest first.
TEST(PlayerCollections, GroupingSortsStablyOverAnyRatingRangeAndPosition) {
  // The first row spans 0 to 99. The second spans from minus to plus two thousand million, a
  // difference that does not fit in 32 bits, so the span has to be computed in a wider type.
  struct Case {
    const char* name;
    std::vector<std::int32_t> ratings;
  } cases[] = {
      {"narrow", {70, 65, 70, 99, 0, 65, 70, 81}},
      {"wide and negative", {1'000'000, -5, 70, -2'000'000'000, 70, 2'000'000'000, -5, 0}},
  };
  // Runs parallel to the ratings, eight of each. In the narrow row WR holds cards 1, 3 and 6 with
  // 70, 70 and 65, so its group must come out as 6, 1, 3.
  const P positions[] = {P::WR, static_cast<P>(40), P::WR, static_cast<P>(-3), static_cast<P>(40), P::WR, P::QB, static_cast<P>(-3)};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerList cards;
    // Ids count up from 1 in input order. Comparing ids, not ratings, is what reveals two equal
    // cards that changed places.
    for (std::size_t i = 0; i < c.ratings.size(); ++i) cards.push_back(Content(static_cast<std::int64_t>(i + 1), positions[i], c.ratings[i]));
    const auto byPosition = PlayerCollection::ToPositionDictionary(cards);
    std::vector<P> order;
    for (const auto& [position, list] : byPosition) {
      order.push_back(position);
      // The expected group is built the slow way, by filtering the input and sorting it stably, so
      // it shares no code with the grouping under test.
      PlayerList expected;
      for (const auto& card : cards)
        if (card->position == position) expected.push_back(card);
      std::stable_sort(expected.begin(), expected.end(), [](const PlayerPtr& a, const PlayerPtr& b) { return a->primaryRating() < b->primaryRating(); });
      std::vector<std::int64_t> ids, expectedIds;
      for (const auto& card : list) ids.push_back(card->id);
      for (const auto& card : expected) expectedIds.push_back(card->id);
      EXPECT_EQ(ids, expectedIds) << "position " << static_cast<int>(position);
    }
    EXPECT_EQ(order, (std::vector<P>{P::WR, static_cast<P>(40), static_cast<P>(-3), P::QB}));
  }
}

TEST(PlayerCollections, LookupsFiltersAndTheJoinWithContent) {
  // The list has two cards with id 1, a null entry, and a card whose base 99 matches no content.
  // The lookups and filters below must all get past the null.
  const UserPlayerList owned = {Owned(1, 10, L::Roster), Owned(2, 11, L::Collection), Owned(1, 12, L::Market), nullptr,
                                Owned(3, 99, L::Roster)};
  EXPECT_EQ(PlayerCollection::GetById(owned, 1)->baseId, 10) << "the first of two";
  EXPECT_EQ(PlayerCollection::GetById(owned, 7), nullptr);
  EXPECT_EQ(PlayerCollection::GetByLocation(owned, L::Roster).size(), 2u);
  EXPECT_TRUE(PlayerCollection::GetByLocation(owned, L::Unassigned).empty());

  const PlayerList content = {Content(10, P::QB, 80), Content(11, P::K, 70), Content(12, P::QB, 75)};
  EXPECT_EQ(PlayerCollection::GetByPosition(content, P::QB).size(), 2u);
  const auto pairs = PlayerCollection::ToUserContentPlayer(&owned, content);
  ASSERT_TRUE(pairs);
  // The join gives one pair for each owned entry, null included, so a pair's index is also the
  // index of its owned card. The two checks below rely on that.
  ASSERT_EQ(pairs->size(), owned.size());
  EXPECT_EQ(std::get<1>((*pairs)[2])->id, 12);
  EXPECT_EQ(std::get<1>((*pairs)[4]), nullptr) << "content 99 is missing";
  // Owned cards with bases 10 and 12 are quarterbacks. The null entry and the pair without content
  // have no position and are not counted.
  EXPECT_EQ(PlayerCollection::GetByPosition(*pairs, P::QB).size(), 2u);
  EXPECT_EQ(PlayerCollection::GetByLocation(*pairs, L::Market).size(), 1u);
  EXPECT_FALSE(PlayerCollection::ToUserContentPlayer(nullptr, content)) << "no owned cards: none";
  // Two content cards with the id 10 make the join ambiguous, so it throws instead of picking one.
  EXPECT_THROW(PlayerCollection::ToUserContentPlayer(&owned, {Content(10, P::QB, 80), Content(10, P::K, 60)}),
               Engine::ArgumentException);
}

}  // namespace
}  // namespace VNT::Players
