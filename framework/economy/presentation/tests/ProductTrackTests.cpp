/*
 * Follows product tracks from the content endpoint to the player's view of them and the badge for
 * a free entry. Content is fetched through a cache and mapped into a shared collection; a second
 * mapper combines each track with the purchases, the balance and the clock to set the entry flags
 * and unlock time. Those results go into a store of user tracks, which tells listeners about
 * updates, and the badge reads that store. Flags are fixed when a track is mapped, so tests set
 * the clock, balance and purchases first and map again to see a change.
 */
#include <set>
#include <string>
#include <vector>

#include "framework/economy/presentation/ProductTrackPresentation.h"
#include "framework/economy/presentation/ProductTrackViewModels.h"
#include "framework/economy/presentation/UserProductTracks.h"
#include "framework/economy/presentation/tests/EconomyPresentationTestSupport.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/ui/notifications/TaskNotificationCachedDataSource.h"
#include "framework/ui/notifications/TaskNotificationDataSource.h"

// gcc 12 counts the empty marker base of a designated initializer's record (IBindable, IMessage) as
// a member left out; the base holds nothing to initialise, and clang does not warn.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace Orvex::Economy::Testing {
namespace {

using Mode = ProductTrack::UnlockMode;
using Time = ProductTrack::TimeMode;
using Missed = ProductTrack::MissedBehaviour;

// Stands in for the moment the player's account was created; the map action measures signup tracks
// from it.
class FixedCreatedTimestamp final : public IUserCreatedTimestampProvider {
 public:
  explicit FixedCreatedTimestamp(std::int64_t timestamp) : timestamp(timestamp) {}
  std::int64_t Provide() override { return timestamp; }
  std::int64_t timestamp;
};

class RecordingTrackListener final : public IUserProductTrackUpdateListener {
 public:
  RecordingTrackListener(std::vector<std::string>* log, std::string name) : log(log), name(std::move(name)) {}
  // Logs the listener's name with the content id, so a test can check who was told, about which
  // track and in what order.
  void OnTrackUpdated(const UserProductTrackViewModelPtr& viewModel) override {
    log->push_back(name + ":" + std::to_string(viewModel->content->id));
  }
  std::vector<std::string>* log;
  std::string name;
};

class ProductTrackTest : public EconomyPresentationTest {
 protected:
  // The base set-up runs first because the client and the cache used below come from the base
  // fixture.
  void SetUp() override {
    EconomyPresentationTest::SetUp();
    using Core::DependencyScope;
    auto& container = Core::DependencyContainer::Instance();
    // The version source shares the cache with the track source, and the track request takes its
    // version parameter from it.
    std::shared_ptr<Content::IVersionDataSource> version =
        std::make_shared<Content::VersionCachedDataSource>(std::make_shared<Content::VersionDataSource>(client), cache);
    container.RegisterSingleton<IProductTrackDataSource>(
        std::make_shared<ProductTrackCachedDataSource>(std::make_shared<ProductTrackDataSource>(client, version), cache));
    container.Register<IProductTrackGetAllAction, ProductTrackGetAllAction>(DependencyScope::Singleton);
    // Kept as a member as well as registered, so a test can add definitions to the same collection
    // the mapper looks in.
    trackDefinitions = DefinitionCollectionWithFallback<ProductTrackDefinitionCollection>();
    container.RegisterSingleton<IProductTrackDefinitionCollection>(trackDefinitions);
    container.Register<IProductTrackViewModelCollection, ProductTrackViewModelCollection>(DependencyScope::Singleton);
    container.Register<IProductTrackViewModelMapper, ProductTrackViewModelMapper>(DependencyScope::Singleton);
    container.Register<IUserProductTracks, UserProductTracks>(DependencyScope::Singleton);
    container.Register<IUserProductTrackViewModelMapper, UserProductTrackViewModelMapper>(DependencyScope::Singleton);
  }

  // The answer is captured by value, so the caller's string may go away. A later call takes over
  // the path, which lets one test go from a failure to an empty list.
  void ServeTracks(const std::string& json, int status = 200) {
    server.Route("GET", "api/v2/content/producttracks", [json, status](const VNT::Tools::RecordedRequest&) {
      return VNT::Tools::ScriptedAnswer{.status = status, .body = json};
    });
  }
  // A handler holds no results of its own: each new one works on the same registered collection,
  // so what an earlier run left there is what the next one finds.
  ProductTrackViewModelCollectionMapHandler Handler() {
    return ProductTrackViewModelCollectionMapHandler(Get<IProductTrackViewModelCollection>(), Get<IProductTrackGetAllAction>(),
                                                     Get<IProductTrackViewModelMapper>());
  }
  ProductTrackViewModelPtr Track(std::int64_t id) { return Get<IProductTrackViewModelCollection>()->GetByIdentifier(id); }

  std::shared_ptr<ProductTrackDefinitionCollection> trackDefinitions;
};

TEST_F(ProductTrackTest, TheDataSetsDailyTrackIsFetchedWithTheContentVersionAndCachedWithoutIt) {
  auto first = Await(Get<IProductTrackGetAllAction>()->ProcessAsync()).Result();
  auto second = Await(Get<IProductTrackGetAllAction>()->ProcessAsync()).Result();

  // Comparing shared pointers compares identity, so this fails if the second call maps or copies
  // the list again, even with equal contents.
  EXPECT_EQ(first, second);  // the cached array itself
  auto requests = server.RequestsTo("api/v2/content/producttracks");
  ASSERT_EQ(requests.size(), 1u);
  // The version belongs to the request but not to the cache key, so a cached list is found without
  // knowing which version it was fetched for.
  EXPECT_EQ(requests[0].query, "version=2026.12.4");
  EXPECT_EQ(cache->Get<ProductTrackList>("ProductTrack"), first);
  EXPECT_EQ(ProductTrackCachedDataSource::GetCacheKey(), "ProductTrack");

  ASSERT_TRUE(first);
  ASSERT_EQ(first->size(), 1u);
  const ProductTrack& daily = *first->at(0);
  EXPECT_EQ(daily.id, 9);
  EXPECT_TRUE(daily.isEnabled);
  EXPECT_EQ(daily.tags, TagList{"Track:Daily"});
  EXPECT_EQ(daily.entries.size(), 3u);
  // Settings compare by value, field by field, which is why one equality check is enough here.
  const ProductTrack::Settings expected{.id = 91, .currencyId = 3, .timeMode = Time::Slot, .unlockMode = Mode::Cycle,
                                        .missedBehaviour = Missed::None};
  EXPECT_EQ(daily.settings, expected);
}

TEST_F(ProductTrackTest, MappingKeepsTheFirstTrackOfAnIdAndSharesOneSettingsObjectPerTrack) {
  // Currencies and products have to be loaded before the tracks, since the mapper resolves both by
  // id from their collections.
  LoadViewModels();
  ServeTracks(R"([
    {"id": 5, "isEnabled": true, "name": "first", "tags": ["a"], "trackTypeId": 4, "startTimestamp": 100, "endTimestamp": 200,
     "entries": [{"id": 1, "productId": 1101}, {"id": 2, "productId": 999}, {"id": 3, "productId": 1103}],
     "settings": {"id": 50, "currencyId": 3, "timeMode": 1, "unlockMode": 1, "missedBehaviour": 2}},
    {"id": 5, "name": "second"},
    {"id": 6, "isEnabled": true, "name": "twin",
     "entries": [{"id": 4, "productId": 1101}],
     "settings": {"id": 60, "currencyId": 3, "timeMode": 1, "unlockMode": 1, "missedBehaviour": 2}}])");
  auto definition = std::make_shared<ProductTrackDefinition>();
  definition->id = 5;
  // Added before the handler runs, because the definition is attached during mapping. Track 6 gets
  // none and shows the null case.
  trackDefinitions->definitions().push_back(definition);

  Rethrow(Await(Handler().HandleAsync()));

  auto collection = Get<IProductTrackViewModelCollection>();
  ASSERT_EQ(collection->ViewModels().size(), 2u);
  auto five = Track(5);
  EXPECT_EQ(five->name, "first");
  EXPECT_EQ(five->trackTypeId, 4);
  EXPECT_EQ(five->startTimestamp, 100);
  EXPECT_EQ(five->endTimestamp, 200);
  EXPECT_EQ(five->definition, definition);
  EXPECT_EQ(Track(6)->definition, nullptr);  // no definition, and no fallback either
  EXPECT_EQ(five->settings->currency, Get<ICurrencyViewModelCollection>()->GetByIdentifier(3));
  EXPECT_EQ(five->settings->missedBehaviour, Missed::BuyForward);

  // The entry with the unknown product 999 keeps its place with a null product. Dropping it would
  // shift the third entry from index 2 to 1.
  ASSERT_EQ(five->entries->size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(five->entries->at(i)->index, static_cast<std::int32_t>(i));
    EXPECT_EQ(five->entries->at(i)->settings, five->settings);  // the same object
  }
  EXPECT_EQ(five->entries->at(0)->product, Get<IProductViewModelCollection>()->GetByIdentifier(1101));
  EXPECT_EQ(five->entries->at(1)->product, nullptr);  // unknown product: the collection's (absent) fallback

  // Equal settings, two objects.
  EXPECT_NE(Track(6)->settings, five->settings);
  // Tracks 5 and 6 have the same setting values under different settings ids, 50 and 60, and still
  // compare equal, so the id plays no part in this comparison.
  EXPECT_EQ(*Track(6)->settings, *five->settings);
}

// The collection is cleared before the request goes out, so a failure leaves it empty instead of
// showing tracks from an earlier load. The limited purchases store does the opposite and keeps its
// contents.
TEST_F(ProductTrackTest, TheHandlerClearsBeforeFetchingSoAFailedFetchLeavesNothing) {
  LoadViewModels();
  Rethrow(Await(Handler().HandleAsync()));
  ASSERT_EQ(Get<IProductTrackViewModelCollection>()->ViewModels().size(), 1u);

  // Without this the next run would be answered from the cache and the 500 would never be reached.
  cache->Delete("ProductTrack");
  ServeTracks("{}", 500);
  auto failed = Await(Handler().HandleAsync());
  EXPECT_TRUE(failed.IsFaulted());
  EXPECT_TRUE(Get<IProductTrackViewModelCollection>()->ViewModels().empty());

  // An empty array is a valid answer: the handler succeeds and the collection stays empty.
  ServeTracks("[]");
  Rethrow(Await(Handler().HandleAsync()));
  EXPECT_TRUE(Get<IProductTrackViewModelCollection>()->ViewModels().empty());
}

TEST(ProductTrackViewModelWindow, ActiveInsideTheWindowBothEndsIncludedAndNeverWhileDisabled) {
  struct Case {
    bool enabled;
    std::int64_t start, end, now;
    bool active;
  };
  // Both ends belong to the window: 5000 and 6000 are active, 4999 and 6001 are not. Zero for both
  // ends means no window, so the track is active at any time while it is enabled. Being disabled
  // wins over either.
  const Case cases[] = {
      {true, 5000, 6000, 5000, true},  {true, 5000, 6000, 6000, true},  {true, 5000, 6000, 4999, false},
      {true, 5000, 6000, 6001, false}, {true, 0, 0, 123456789, true},   {false, 5000, 6000, 5500, false},
      {false, 0, 0, 1, false},
  };
  for (const Case& c : cases) {
    ProductTrackViewModel track;
    track.isEnabled = c.enabled;
    track.startTimestamp = c.start;
    track.endTimestamp = c.end;
    EXPECT_EQ(track.IsActiveAndEnabled(c.now), c.active) << c.enabled << " " << c.start << ".." << c.end << " at " << c.now;
  }
}

// ---- the player's view of a track ----

constexpr std::int64_t kNow = 1798606800;  // a Wednesday, 05:00 UTC
constexpr std::int64_t kDay = 86400;

class UserProductTrackTest : public ProductTrackTest {
 protected:
  void SetUp() override {
    ProductTrackTest::SetUp();
    Fix(kNow);
  }

  // The currency is not added to the currency collection; the track settings and the balance point
  // straight at it. An offset of 0 means no daily moment.
  CurrencyViewModelPtr Currency(std::int64_t id, std::int32_t duration = 3600, std::int32_t offset = 0) {
    auto currency = std::make_shared<CurrencyViewModel>();
    currency->id = id;
    currency->settings.replenishmentCycleDuration = duration;
    currency->settings.scheduleOffset = offset;
    return currency;
  }
  // Without a cycle start the balance has no replenishment, which sends the unlock time to its
  // fallbacks. Call it before mapping, since the mapped track takes its balance at that point.
  void Hold(const CurrencyViewModelPtr& currency, std::int64_t amount, std::optional<std::int64_t> cycleStart = std::nullopt) {
    auto balance = std::make_shared<BalanceViewModel>(700 + currency->id, currency);
    balance->amount = amount;
    if (cycleStart) balance->replenishment = std::make_shared<BalanceViewModel::ReplenishmentViewModel>(
                        BalanceViewModel::ReplenishmentViewModel{.id = 1, .cycleStartTimestamp = *cycleStart});
    Balances()->AddOrUpdateBalance(balance);
  }
  // A track of `n` entries, each with its own product (ids 100 × track id + index), in the given currency.
  ProductTrackViewModelPtr MakeTrack(std::int64_t id, Mode unlock, Time time, Missed missed, int n, CurrencyViewModelPtr currency,
                                     std::int64_t start = 0) {
    // One settings object is shared by the track and its entries, as the content mapper does it.
    auto settings = std::make_shared<ProductTrackViewModel::SettingsViewModel>();
    settings->currency = std::move(currency);
    settings->timeMode = time;
    settings->unlockMode = unlock;
    settings->missedBehaviour = missed;
    auto entries = std::make_shared<std::vector<ProductTrackViewModel::EntryPtr>>();
    for (int i = 0; i < n; ++i) {
      auto product = std::make_shared<ProductViewModel>();
      // Products differ between tracks as well as entries: track 2 has 200, 201 and so on.
      // Purchases are stored by product, so buying in one track leaves the others untouched.
      product->id = 100 * id + i;
      entries->push_back(std::make_shared<ProductTrackViewModel::EntryViewModel>(
          ProductTrackViewModel::EntryViewModel{.product = product, .index = i, .settings = settings}));
    }
    auto track = std::make_shared<ProductTrackViewModel>(id, true, "t", TagList{}, 0, entries, settings, nullptr);
    track->startTimestamp = start;
    return track;
  }
  // The indices are positions in the track, and at() throws for one that is out of range.
  void Buy(const ProductTrackViewModel& track, std::initializer_list<int> indices) {
    for (int i : indices) {
      auto purchase = std::make_shared<UserProductPurchaseViewModel>();
      purchase->product = track.entries->at(static_cast<std::size_t>(i))->product;
      // Shortly before the fixed time, so the purchase lies in the past when the track is mapped.
      purchase->createdTimestamp = kNow - 10;
      Get<IUserProductPurchases>()->AddPurchase(purchase);
    }
  }
  // Each entry as its flags: M missed, C current-purchasable, P purchasable, c current cycle,
  // n next cycle, B bought.
  static std::vector<std::string> Flags(const UserProductTrackViewModel& track) {
    // The letters come in a fixed order, M C P c n B, so "CPc" is the entry that can be taken now.
    // An entry with no flag set is an empty string.
    std::vector<std::string> out;
    for (const auto& e : track.entries)
      out.push_back(std::string(e->isMissed ? "M" : "") + (e->isCurrentPurchasable ? "C" : "") + (e->isPurchasable ? "P" : "") +
                    (e->isCurrentCycle ? "c" : "") + (e->isNextCycle ? "n" : "") + (e->isPurchased ? "B" : ""));
    return out;
  }
};

TEST_F(UserProductTrackTest, EntryStatesFollowTheUnlockTimeAndMissedModes) {
  struct Case {
    const char* name;
    Mode unlock;
    Time time;
    Missed missed;
    int entries;
    std::initializer_list<int> bought;
    std::optional<std::int64_t> balance;  // none: no balance of the track currency
    std::int64_t startedAgo;
    std::vector<std::string> expected;
  };
  // In most rows the current cycle "c" sits at the number of entries bought: three bought puts it
  // at index 3 and "n" at 4. Buy back counts days since the start instead, so three days in it
  // sits at index 3 with one bought. Signup offers the lowest unbought entry, so with 2-4 bought
  // entry 0 is "CP" while "c" stays at 3. Cycle mode also needs a balance above zero; purchase
  // mode does not.
  const Case cases[] = {
      {"cycle, slot, bought 0-2", Mode::Cycle, Time::Slot, Missed::None, 5, {0, 1, 2}, 2, 0, {"B", "B", "B", "CPc", "n"}},
      {"cycle, slot, balance 0", Mode::Cycle, Time::Slot, Missed::None, 4, {0, 1}, 0, 0, {"B", "B", "c", "n"}},
      {"cycle, slot, buy forward two days in", Mode::Cycle, Time::Slot, Missed::BuyForward, 4, {}, 1, 2 * kDay + 3600,
       {"CPc", "MPn", "MP", ""}},
      {"cycle, slot, buy back three days in", Mode::Cycle, Time::Slot, Missed::BuyBack, 5, {0}, 1, 3 * kDay + 5 * 3600,
       {"MB", "MP", "MP", "CPc", "n"}},
      {"cycle, signup, 2-4 bought", Mode::Cycle, Time::Signup, Missed::None, 5, {2, 3, 4}, 1, 0, {"CP", "M", "B", "cB", "nB"}},
      {"purchase, signup, 1 and 3 bought", Mode::Purchase, Time::Signup, Missed::None, 5, {1, 3}, 0, 0,
       {"CP", "B", "Mc", "nB", ""}},
      {"purchase, slot: index T is current even bought", Mode::Purchase, Time::Slot, Missed::None, 3, {1}, 0, 0,
       {"", "CcB", "n"}},
      {"unknown unlock mode", Mode::Unknown, Time::Slot, Missed::None, 3, {1}, 5, 0, {"", "B", ""}},
      {"cycle, slot, no balance held", Mode::Cycle, Time::Slot, Missed::None, 3, {}, std::nullopt, 0, {"c", "n", ""}},
      {"no entries", Mode::Cycle, Time::Slot, Missed::None, 0, {}, 1, 0, {}},
  };
  std::int64_t id = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Currency and track ids move on with each case, so balances and purchases left by earlier
    // cases cannot reach this one.
    auto currency = Currency(10 + id);
    if (c.balance) Hold(currency, *c.balance);
    auto track = MakeTrack(id++, c.unlock, c.time, c.missed, c.entries, currency, kNow - c.startedAgo);
    Buy(*track, c.bought);
    auto user = Get<IUserProductTrackViewModelMapper>()->MapSingle(track);
    EXPECT_EQ(Flags(*user), c.expected);
    EXPECT_EQ(user->content, track);
    EXPECT_EQ(user->balance, c.balance ? Balances()->GetBalanceByCurrency(currency->id) : nullptr);
    // front() and back() on an empty vector are undefined, and the last case has no entries.
    if (!user->entries.empty()) {
      EXPECT_TRUE(user->entries.front()->isFirst);
      EXPECT_TRUE(user->entries.back()->isLast);
      EXPECT_EQ(user->entries.back()->doesSupportMissedBehaviour, c.missed != Missed::None);
      EXPECT_EQ(user->entries.back()->content, track->entries->back());
    }
  }
}

TEST_F(UserProductTrackTest, TheUnlockTimeIsTheCyclesEndElseTheDailyMomentElseNowPlusTheDuration) {
  struct Case {
    const char* name;
    std::int32_t duration, offset;
    bool held;
    std::optional<std::int64_t> cycleStart;
    std::int64_t expected;
  };
  // The first source that applies wins. A running cycle gives 20000 + 7200 = 27200, even though
  // that is long past and an offset is set. An offset of 3600 means 01:00 UTC; at 05:00 on
  // Wednesday that has gone by, so Thursday's is taken. With neither, the result is now plus the
  // duration.
  const Case cases[] = {
      {"running cycle", 7200, 3600, true, 20000, 27200},
      {"daily moment", 7200, 3600, true, std::nullopt, 1798678800},  // Thursday 01:00 UTC
      {"neither", 7200, 0, true, std::nullopt, kNow + 7200},
      {"no balance: the currency's settings", 7200, 0, false, std::nullopt, kNow + 7200},
      {"no balance, daily moment", 7200, 3600, false, std::nullopt, 1798678800},
  };
  std::int64_t id = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto currency = Currency(20 + id, c.duration, c.offset);
    if (c.held) Hold(currency, 1, c.cycleStart);
    auto track = MakeTrack(id++, Mode::Cycle, Time::Slot, Missed::None, 3, currency);
    auto user = Get<IUserProductTrackViewModelMapper>()->MapSingle(track);
    // The unlock time belongs to the track's cycle, so its entries share one value.
    for (const auto& entry : user->entries) EXPECT_EQ(entry->unlockTimestamp, c.expected);
  }
}

TEST_F(UserProductTrackTest, TheMapActionMovesSignupWindowsOntoThePlayerOnceAndAddsEveryTrack) {
  auto collection = Get<IProductTrackViewModelCollection>();
  auto signup = MakeTrack(1, Mode::Cycle, Time::Signup, Missed::None, 2, Currency(3), 50);
  // For a signup track the content end is a length counted from account creation: 604,800 s is
  // seven days. contentEndTimestamp keeps that length while endTimestamp is overwritten.
  signup->endTimestamp = signup->contentEndTimestamp = 604800;
  auto slot = MakeTrack(2, Mode::Cycle, Time::Slot, Missed::None, 2, Currency(3), 50);
  slot->endTimestamp = slot->contentEndTimestamp = 90;
  collection->Add(1, signup);
  collection->Add(2, slot);
  UserProductTrackMapAction action(Get<IUserProductTracks>(), collection, Get<IBalanceReplenishmentGetAllAction>(),
                                   Get<IUserProductTrackViewModelMapper>(), std::make_shared<FixedCreatedTimestamp>(1700000000));

  Rethrow(Await(action.HandleAsync()));
  // The content's own start of 50 is replaced, not added: the window runs from 1,700,000,000 to
  // 1,700,000,000 + 604,800. The view model in the collection is changed in place.
  EXPECT_EQ(collection->GetByIdentifier(1)->startTimestamp, 1700000000);
  EXPECT_EQ(collection->GetByIdentifier(1)->endTimestamp, 1700604800);
  EXPECT_EQ(slot->startTimestamp, 50);  // other time modes keep theirs
  EXPECT_EQ(slot->endTimestamp, 90);
  auto tracks = Get<IUserProductTracks>();
  EXPECT_EQ(tracks->GetByTrackId(1)->content, signup);
  EXPECT_EQ(tracks->GetByTrackId(2)->content, slot);

  // A second run over the same collection: the window stays the player's (it used to move on by
  // the whole window); the store is not cleared.
  Rethrow(Await(action.HandleAsync()));
  EXPECT_EQ(signup->startTimestamp, 1700000000);
  EXPECT_EQ(signup->endTimestamp, 1700604800);
  // Two tracks were added by each run. Add appends without looking for an existing entry, unlike
  // Update, which replaces one.
  EXPECT_EQ(tracks->current()->size(), 4u);
}

TEST_F(UserProductTrackTest, UpdateReplacesAKnownTrackAndTellsItsListenersInOrder) {
  auto tracks = Get<IUserProductTracks>();
  auto mapper = Get<IUserProductTrackViewModelMapper>();
  auto track = MakeTrack(7, Mode::Purchase, Time::Slot, Missed::None, 2, Currency(3));
  std::vector<std::string> heard;
  auto a = std::make_shared<RecordingTrackListener>(&heard, "a");
  auto b = std::make_shared<RecordingTrackListener>(&heard, "b");
  tracks->AddTrackListener(a, 7);
  tracks->AddTrackListener(b, 7);
  // The second registration of a is kept as a separate one, so a is told twice, in its places in
  // the order. The listener for track 8 must stay silent.
  tracks->AddTrackListener(a, 7);
  tracks->AddTrackListener(b, 8);

  tracks->Update(mapper->MapSingle(track));  // not in the store yet
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(tracks->GetByTrackId(7), nullptr);

  tracks->Add(mapper->MapSingle(track));
  EXPECT_TRUE(heard.empty());  // adding tells nobody
  auto replacement = mapper->MapSingle(track);
  tracks->Update(replacement);
  EXPECT_EQ(tracks->GetByTrackId(7), replacement);
  EXPECT_EQ(heard, (std::vector<std::string>{"a:7", "b:7", "a:7"}));

  heard.clear();
  tracks->RemoveTrackListener(a, 7);  // both copies
  // Removing a listener from a track that has none registered changes nothing.
  tracks->RemoveTrackListener(a, 99);
  tracks->Update(mapper->MapSingle(track));
  EXPECT_EQ(heard, std::vector<std::string>{"b:7"});
}


// ---- the free entry badge ----

class FreeTrackEntryBadge : public UserProductTrackTest {
 protected:
  // Leaves entry 0 of track 9 takeable: one ticket is held, nothing is bought and the entry is
  // priced in tickets. The balance has to be held before MapSingle, which fixes the flags.
  void SetUp() override {
    UserProductTrackTest::SetUp();
    tickets = Currency(3);
    Hold(tickets, 1);
    auto daily = MakeTrack(9, Mode::Cycle, Time::Slot, Missed::None, 2, tickets);
    PriceIn(*daily->entries->at(0)->product, tickets);
    trackEntryProduct = daily->entries->at(0)->product;
    Get<IUserProductTracks>()->Add(Get<IUserProductTrackViewModelMapper>()->MapSingle(daily));
    // Track 10 uses currency id 0, which the badge treats as having no currency to listen to.
    auto free = MakeTrack(10, Mode::Purchase, Time::Slot, Missed::None, 1, Currency(0));
    Get<IUserProductTracks>()->Add(Get<IUserProductTrackViewModelMapper>()->MapSingle(free));

    store = std::make_shared<StoreDefinition>();
    section = std::make_shared<StoreSectionDefinition>();
    store->sections.push_back(section);
    Listen<UI::TaskNotificationCreatedMessage>("created", [](const auto& m) { return m.taskNotification.identifier; });
    Listen<UI::TaskNotificationDeletedMessage>("deleted", [](const auto& m) { return m.taskNotification.identifier; });
  }
  // The stores hold their listeners strongly and the badge holds the stores (both live for the
  // application): the test breaks the cycle so the fixture's objects are released.
  void TearDown() override {
    // The badge's own lists of registered ids tell which listeners to remove. This has to happen
    // before the base TearDown, while the container can still supply the stores.
    for (const auto& badge : made) {
      for (std::int64_t id : badge->registeredTrackIds()) Get<IUserProductTracks>()->RemoveTrackListener(badge, id);
      for (std::int64_t id : badge->registeredCurrencyIds()) Balances()->RemoveBalanceListener(badge, id);
    }
    made.clear();
    UserProductTrackTest::TearDown();
  }
  // Replaces the whole price list, so a second call takes the earlier currency away. The product
  // is shared with the mapped track, so the change is visible without mapping again.
  static void PriceIn(ProductViewModel& product, const CurrencyViewModelPtr& currency) {
    product.prices = std::make_shared<std::vector<ProductViewModel::PriceViewModel>>();
    product.prices->push_back({.id = 1, .amount = 1, .currency = currency});
  }
  // A store product (in the product collection) opening `trackId`, listed in the section.
  ProductViewModelPtr Offer(std::int64_t productId, std::int64_t trackId, bool enabled = true) {
    // Offers have to be made before Badge(), which collects the linked tracks from the section
    // when it is constructed.
    auto product = std::make_shared<ProductViewModel>();
    product->id = productId;
    product->definition = std::make_shared<ProductDefinition>();
    auto link = std::make_shared<ProductTrackMetadata>();
    link->trackId = trackId;
    product->definition->metadata.AddMetadata(link);
    Get<IProductViewModelCollection>()->Add(productId, product);
    // The section entry refers to the product by id and has its own enabled flag, so an offer can
    // be switched off without touching the product.
    StoreSectionDefinition::Data entry;
    entry.identifier.identifier = productId;
    entry.isEnabled = enabled;
    section->products.push_back(entry);
    return product;
  }
  std::shared_ptr<UserProductTrackFreeTaskNotification> Badge() {
    auto badge = std::make_shared<UserProductTrackFreeTaskNotification>();
    badge->identifier = std::make_shared<UI::UITaskNotificationIdentifier>("track-free");
    badge->_storeDefinition = store;
    // The base Constructor is called by its qualified name because the badge's own overload hides
    // it. It supplies the badge store and the bus, and the second call supplies the track data and
    // registers the listeners.
    badge->UI::TaskNotificationDefinition::Constructor(std::make_shared<Presentation::ContentRestrictionHandler>(), badges,
                                                      Core::MessageBus::Default());
    badge->Constructor(Get<IUserProductTracks>(), Balances(), Get<Core::IServerDateTime>());
    made.push_back(badge);
    return badge;
  }
  // Any badge in the store counts, which is enough because these tests use the single identifier
  // "track-free".
  bool Shown() { return !badges->GetAll()->empty(); }

  std::vector<std::shared_ptr<UserProductTrackFreeTaskNotification>> made;
  CurrencyViewModelPtr tickets;
  ProductViewModelPtr trackEntryProduct;
  StoreDefinitionPtr store;
  StoreSectionDefinitionPtr section;
  // This initialiser runs while the fixture is being constructed, before any SetUp, so it takes
  // the cache the base fixture holds at that point.
  std::shared_ptr<UI::TaskNotificationCachedDataSource> badges =
      std::make_shared<UI::TaskNotificationCachedDataSource>(std::make_shared<UI::TaskNotificationDataSource>(), cache);
};

TEST_F(FreeTrackEntryBadge, ListenersAreRegisteredOncePerTrackAndCurrencyAndMissingTracksArePassedOver) {
  Offer(5001, 9);
  Offer(5002, 9, false);  // disabled entries count for listening
  Offer(5003, 10);        // a track without a currency: no balance listener
  Offer(5004, 77);        // a track the store does not hold
  auto badge = Badge();
  // Track 9 is linked by two offers but registered once. Track 77 is listened to although the
  // store lacks it, so the id comes from the offer's link and not from a stored track.
  EXPECT_EQ(badge->registeredTrackIds(), (std::vector<std::int64_t>{9, 10, 77}));
  EXPECT_EQ(badge->registeredCurrencyIds(), std::vector<std::int64_t>{3});

  // One balance listener: a change of the track currency schedules once.
  log.clear();
  // A change of 0 leaves the amount at 1 but still notifies the listeners. The predicate below
  // never holds, so the loop simply runs for its 10 ms and gives the scheduled work time to
  // finish.
  Balances()->AddAmount(3, 0, 1);
  engine.PumpUntil([] { return false; }, std::chrono::milliseconds(10));
  EXPECT_EQ(log, std::vector<std::string>{"created:track-free"});
  // One track listener: an update of the track schedules once, with the states as mapped.
  log.clear();
  Get<IUserProductTracks>()->Update(Get<IUserProductTrackViewModelMapper>()->MapSingle(
      Get<IUserProductTracks>()->GetByTrackId(9)->content));
  // The badge was already shown and nothing deleted it, yet "created" is logged again: each
  // schedule that finds a free entry publishes the message anew.
  EXPECT_EQ(log, std::vector<std::string>{"created:track-free"});
}

TEST_F(FreeTrackEntryBadge, TheBadgeShowsForAnEnabledAvailableOfferWhoseTrackEntryCanBeTakenWithTheTrackCurrency) {
  auto offer = Offer(5001, 9);
  auto badge = Badge();
  // ScheduleAsync is awaited directly, so the check does not depend on a listener firing. Rethrow
  // turns a failure inside it into a failed test instead of a missing badge.
  Rethrow(Await(badge->ScheduleAsync()));
  EXPECT_TRUE(Shown());

  section->products[0].isEnabled = false;
  Rethrow(Await(badge->ScheduleAsync()));
  EXPECT_FALSE(Shown()) << "a disabled store entry";
  section->products[0].isEnabled = true;

  // The window sits on the store product, not on the track, and it can be added after the badge
  // was built because each schedule reads the metadata again.
  auto window = std::make_shared<IsTemporarilyAvailableStoreProductMetadata>();
  window->startTimestamp = 1000;
  window->endTimestamp = 2000;
  offer->definition->metadata.AddMetadata(window);
  // Moving the clock back to 2000 does not disturb the track flags, which were fixed at mapping.
  // Only the offer's window is measured against the new time, and its end is inclusive.
  Fix(2000);
  Rethrow(Await(badge->ScheduleAsync()));
  EXPECT_TRUE(Shown()) << "at the window's end";
  Fix(2001);
  Rethrow(Await(badge->ScheduleAsync()));
  EXPECT_FALSE(Shown()) << "after the window";
  Fix(1500);
  Rethrow(Await(badge->ScheduleAsync()));
  EXPECT_TRUE(Shown());

  // The track still runs on currency 3, so an entry priced solely in currency 2 does not count,
  // although its flags still say it can be bought.
  PriceIn(*trackEntryProduct, Currency(2));
  Rethrow(Await(badge->ScheduleAsync()));
  EXPECT_FALSE(Shown()) << "a price only in another currency";
}

TEST_F(FreeTrackEntryBadge, TheBadgeReadsTheStatesAsLastMappedAndAStoreWithoutLinksAlwaysDeletes) {
  Offer(5001, 9);
  auto badge = Badge();
  // The listener schedules again, but the flags stay as mapped when one ticket was held. An amount
  // of 0 therefore does not hide the badge until the track is mapped again.
  Balances()->AddAmount(3, -1, 1);  // to 0: heard, but the mapped track still says purchasable
  engine.PumpUntil([] { return false; }, std::chrono::milliseconds(10));
  EXPECT_TRUE(Shown());
  auto tracks = Get<IUserProductTracks>();
  tracks->Update(Get<IUserProductTrackViewModelMapper>()->MapSingle(tracks->GetByTrackId(9)->content));
  EXPECT_FALSE(Shown()) << "mapped again with no tickets";

  section->products.clear();
  // Put there by hand so that the deletion can be seen; the badge was already gone, and the last
  // check would pass without any work being done.
  badges->Add({.identifier = "track-free"});
  // Built after the section was emptied, so it finds no links and registers no listeners.
  // Scheduling it still removes the badge under its identifier instead of leaving an old one in
  // place.
  auto unlinked = Badge();
  EXPECT_TRUE(unlinked->registeredTrackIds().empty());
  Rethrow(Await(unlinked->ScheduleAsync()));
  EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace Orvex::Economy::Testing
