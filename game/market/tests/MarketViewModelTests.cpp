// The market's view models on a fixed device clock: the mappers (net price, state, the server's
// figures of a finished listing, argument errors), the bindings on real components (prices, the
// jittered count with a seeded draw, time-left colours, the ownership marks) and the sorting rules.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/Culture.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/LocalizedStringDatabase.h"
#include "engine/text/StringTable.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/ui/time/TimeTextFormatter.h"
#include "game/market/presentation/MarketBindings.h"
#include "game/market/presentation/MarketSortDescriptors.h"
#include "game/market/presentation/MarketViewModels.h"

namespace VNT::Market {
namespace {

using Players::UserPlayerViewModel;
using Players::UserPlayerViewModelPtr;
using State = MarketStatusViewModel::State;

// Expiries in the tests are offsets from this value, so kNow + 60 means sixty seconds left and
// kNow - 5 means five seconds past the end.
constexpr std::int64_t kNow = 1'700'000'000;  // the device clock V

// Maps the card's id through and records whether the squad was handed over.
class RecordingUserPlayerMapper final : public Players::IUserPlayerViewModelMapper {
 public:
  // Dereferences the card without a check, so a listing without a card has to be rejected by the
  // mapper under test before it gets here. The argument error checks depend on that order.
  UserPlayerViewModelPtr MapSingle(const Players::UserPlayerPtr& player, const Players::UserPlayersByPosition* allPlayers) override {
    squads.push_back(allPlayers);
    auto model = std::make_shared<UserPlayerViewModel>();
    model->id = player->id;
    return model;
  }
  // The other overloads return nothing, so a mapper that went through them would fail the checks
  // on card ids and on the recorded squads.
  std::vector<UserPlayerViewModelPtr> MapMany(const Players::UserPlayerList&, const Players::UserPlayersByPosition*) override {
    return {};
  }
  UserPlayerViewModelPtr MapSingle(const Players::PlayerPtr&, const Players::UserPlayersByPosition*) override { return nullptr; }
  std::vector<UserPlayerViewModelPtr> MapMany(const Players::PlayerList&, const Players::UserPlayersByPosition*) override {
    return {};
  }
  // One entry for each mapped card, in call order, with nullptr kept when no squad was given. The
  // pointers are not owned and are only compared by address.
  std::vector<const Players::UserPlayersByPosition*> squads;
};

// Hands out the factors it was given, in turn.
class SeededSource final : public IUniformRandomSource {
 public:
  // Inside the parentheses the name means the parameter, which hides the member, so the argument
  // is moved into the field.
  explicit SeededSource(std::vector<float> factors) : factors(std::move(factors)) {}
  // Also checks the bounds that the binding asks for, which are 2.5 percent either side of 1.
  float Next(float minimum, float maximum) override {
    EXPECT_EQ(minimum, 0.975f);
    EXPECT_EQ(maximum, 1.025f);
    // Starts over after the last factor, so the list must not be empty or the remainder would
    // divide by zero. The counter itself keeps growing past the end of the list.
    return factors.at(draws++ % factors.size());
  }
  std::vector<float> factors;
  std::size_t draws = 0;
};

// Builds a listing created 100 seconds before the clock and bought for 900. The card's id is ten
// times the listing's, so listing 2 carries card 20 and a mix-up of the two ids shows. Without
// withCard the player pointer stays null.
MarketPlayerPtr Listing(std::int64_t id, std::int32_t price, std::int64_t expiry, bool withCard = true) {
  auto listing = std::make_shared<MarketPlayer>();
  listing->id = id;
  listing->price = price;
  listing->acquiredPrice = 900;
  listing->createdTimestamp = kNow - 100;
  listing->expirationTimestamp = expiry;
  if (withCard) {
    listing->player = std::make_shared<Players::UserPlayer>();
    listing->player->id = id * 10;
  }
  return listing;
}

class MarketViewModelTest : public ::testing::Test {
 protected:
  // The localization settings and the container are shared by the whole process, so both are
  // emptied before they are filled. The tables have to be loaded before the extra entry can be
  // added to one of them. That entry has a fixed text, which keeps the expected strings
  // independent of the real translations.
  MarketViewModelTest() {
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::InitializationOperation();
    Engine::LocalizationSettings::StringDatabase().GetTable("Players")->AddEntry("Test_OnMarket", "label");
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::UI::ITimeTextFormatter>(
        std::make_shared<Orvex::UI::TimeTextFormatter>());
    // One object carries both the text view and the canvas group, so binding tests write to the
    // same two components again and again.
    object = Engine::GameObject::Create("Row");
    Engine::RectTransform::GetOrAdd(*object);
    text = object->AddComponent<Orvex::UI::UITextView>();
    group = object->AddComponent<Engine::CanvasGroup>();
  }
  // The object goes first, while the container and the localization are still filled for any
  // component that is being torn down. The members follow after this body in reverse order, which
  // leaves the clock until last.
  ~MarketViewModelTest() override {
    Engine::DestroyImmediate(object.get());
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }
  // The status mapper holds this same collection, so a fee added here applies to a mapper that
  // already exists. Until it is called, the mapper finds no fee and the net price equals the
  // price.
  void SetFee(std::int64_t fee) {
    auto setting = std::make_shared<Orvex::Content::SettingViewModel>();
    setting->name = "TransferFeePercentage";
    setting->value = fee;
    settings->Add(setting->name, setting);
  }

  // Members are built in the order they are declared. The clock is therefore fixed before the
  // engine starts, and the recording mapper and the settings exist before the two mappers that
  // take them.
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(kNow, Engine::DateTimeKind::Utc)};
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<RecordingUserPlayerMapper> userPlayers = std::make_shared<RecordingUserPlayerMapper>();
  std::shared_ptr<Orvex::Content::SettingViewModelCollection> settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
  MarketStatusViewModelMapper statusMapper{userPlayers, settings};
  MarketPlayerViewModelMapper listingMapper{userPlayers};
  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<Orvex::UI::UITextView> text;
  std::shared_ptr<Engine::CanvasGroup> group;
};

TEST_F(MarketViewModelTest, TheNetPriceTakesTheTransferFeeOffCutTowardZero) {
  EXPECT_EQ(statusMapper.MapSingle(Listing(1, 2350, kNow + 60))->netPrice, 2350) << "no setting: the price";
  SetFee(7);
  struct Case {
    std::int32_t price;
    std::int64_t net;
  };
  // With a fee of 7, 2350 * 7 / 100 is 164.5, cut to 164, which leaves 2186. For 14 the fee is
  // 0.98, cut to 0, so the whole price remains. Rounding to the nearest number would charge 1
  // there and give 13.
  for (const Case& row : {Case{2350, 2186}, Case{14, 14}, Case{100, 93}, Case{0, 0}}) {
    const auto status = statusMapper.MapSingle(Listing(1, row.price, kNow + 60));
    EXPECT_EQ(status->netPrice, row.net) << row.price;
    EXPECT_EQ(status->price, row.price);
  }
  // 2147483647 * 7 is 15032385529, which does not fit 32 bits. Divided by 100 it is cut to
  // 150323855, and the price less that is 1997159792.
  EXPECT_EQ(MarketStatusViewModelMapper::NetPrice(std::numeric_limits<std::int32_t>::max(), 7), 1'997'159'792)
      << "fee times price in 64 bits";
}

TEST_F(MarketViewModelTest, StatesAndTimeLeftFollowTheDeviceClock) {
  SetFee(7);
  // The two expiries lie one second apart on either side of the limit: a listing whose expiry
  // equals the current second already counts as expired.
  const auto expired = statusMapper.MapSingle(Listing(1, 500, kNow));
  const auto active = statusMapper.MapSingle(Listing(2, 500, kNow + 1));
  EXPECT_EQ(expired->state, State::Expired) << "expiry at V";
  EXPECT_EQ(active->state, State::Active) << "expiry at V + 1";
  EXPECT_EQ(active->marketPlayerId, 2);
  EXPECT_EQ(active->acquiredPrice, 900);
  EXPECT_EQ(active->userPlayer->id, 20);
  EXPECT_EQ(userPlayers->squads.back(), nullptr) << "own listings are mapped without the squad";

  const auto listing = listingMapper.MapSingle(Listing(3, 500, kNow), nullptr);
  // Both view models give 0 at the moment of expiry. They differ only afterwards, which is why the
  // clock is moved on below.
  EXPECT_EQ(listing->GetTimeRemaining(), 0);
  EXPECT_EQ(expired->GetTimeRemaining(), 0);
  clock.AdvanceSeconds(7200);
  // A listing from the market stops at 0, while the player's own status keeps counting below it.
  // The active one ended one second after the start, so after 7200 seconds it stands at 1 - 7200 =
  // -7199.
  EXPECT_EQ(listing->GetTimeRemaining(), 0) << "two hours after expiry";
  EXPECT_EQ(expired->GetTimeRemaining(), -7200);
  EXPECT_EQ(active->GetTimeRemaining(), -7199);
  // The remaining time is worked out from the clock at each call, but the state is a snapshot. A
  // model that outlives its expiry has to be mapped again before its state changes.
  EXPECT_EQ(active->state, State::Active) << "fixed when mapped";
}

TEST_F(MarketViewModelTest, AFinishedListingKeepsTheServersFigures) {
  // A fee of 50 percent would turn the price of 1000 into 500. The expected 930 can therefore only
  // come from the result's own net price.
  SetFee(50);
  auto result = std::make_shared<MarketPlayerResult>();
  result->id = 77;
  result->price = 1000;
  result->acquiredPrice = 321;
  result->netPrice = 930;
  result->expirationTimestamp = kNow - 5;
  result->player = std::make_shared<Players::UserPlayer>();
  result->player->id = 4;
  // The same result is passed twice, so the check on distinct pointers below also rules out one
  // view model being reused for one source object.
  const auto models = statusMapper.MapMany(std::vector<MarketPlayerResultPtr>{result, result});
  ASSERT_EQ(models.size(), 2u);
  EXPECT_EQ(models[0]->netPrice, 930);
  EXPECT_EQ(models[0]->acquiredPrice, 321);
  EXPECT_EQ(models[0]->marketPlayerId, 77);
  EXPECT_EQ(models[0]->state, State::Expired);
  EXPECT_NE(models[0], models[1]) << "fresh view models";
}

TEST_F(MarketViewModelTest, AListingIsMappedAgainstTheSquadInOrderAndBadListingsNameWhatIsMissing) {
  Players::UserPlayersByPosition squad;
  // The ids and the expiries both fall from the first listing to the second, so sorting by either
  // in ascending order would swap them. The output has to keep the input order.
  const auto models = listingMapper.MapMany({Listing(5, 10, kNow + 9), Listing(4, 20, kNow + 8)}, &squad);
  ASSERT_EQ(models.size(), 2u);
  EXPECT_EQ(models[0]->id, 5);
  EXPECT_EQ(models[1]->id, 4);
  EXPECT_EQ(models[1]->price, 20);
  EXPECT_EQ(models[1]->createdTimestamp, kNow - 100);
  EXPECT_EQ(models[1]->expirationTimestamp, kNow + 8);
  EXPECT_EQ(models[0]->GetTimeRemaining(), 9);
  // The squad's address arrives once for each card, so the mapper passes the caller's object on
  // and does not hand over a copy.
  EXPECT_EQ(userPlayers->squads, (std::vector<const Players::UserPlayersByPosition*>{&squad, &squad}));

  // Runs the call and returns the parameter name from the error. Only the null argument error is
  // caught; another exception type would escape and fail the test, and a call that throws nothing
  // gives a text that matches no expected name.
  const auto names = [](auto map) {
    try {
      map();
    } catch (const Engine::ArgumentNullException& error) {
      return error.ParamName();
    }
    return std::string("nothing thrown");
  };
  // The two names tell the cases apart: a listing without a card reports the card, and a missing
  // listing reports the listing itself.
  EXPECT_EQ(names([&] { listingMapper.MapSingle(Listing(1, 1, kNow, false), &squad); }), "UserPlayer");
  EXPECT_EQ(names([&] { listingMapper.MapSingle(nullptr, &squad); }), "marketPlayer");
  EXPECT_EQ(names([&] { statusMapper.MapSingle(Listing(1, 1, kNow, false)); }), "UserPlayer");
  EXPECT_EQ(names([&] { statusMapper.MapSingle(MarketPlayerPtr{}); }), "marketPlayer");
}

TEST_F(MarketViewModelTest, PlayersOnTheMarketShowTheCountJitteredByEachDraw) {
  // The culture is set because the expected texts contain its thousands separator, as in 1,980.
  Engine::Culture::SetCurrent(Engine::Culture("en-US"));
  MarketStatisticsPlayersOnMarketTextBinding binding;
  binding._localizedString = Engine::LocalizedString("Players", "Test_OnMarket");
  // One factor for each row below, in order: 2000 * 0.99 is 1980, 1234 * 0.975 is 1203.15 and
  // shows as 1203, 20 * 1.025 is 20.5 and shows as 20, and 0 stays 0.
  auto source = std::make_shared<SeededSource>(std::vector<float>{0.99f, 0.975f, 1.025f, 1.0f});
  binding.SetRandomSource(source);
  MarketStatisticsViewModelMapper mapper;
  struct Case {
    std::int64_t count;
    std::string shown;
  };
  for (const Case& row : {Case{2000, "1,980 label"}, Case{1234, "1,203 label"}, Case{20, "20 label"}, Case{0, "0 label"}}) {
    auto statistics = std::make_shared<MarketStatistics>();
    statistics->activePlayerCount = row.count;
    binding.Bind(text, mapper.MapSingle(statistics));
    EXPECT_EQ(text->text(), row.shown) << row.count;
  }
  // A draw is taken even for a count of 0, so binding the same statistics again can show a
  // different number.
  EXPECT_EQ(source->draws, 4u) << "a new draw at every binding";

  // A count past 32 bits clamps instead of converting out of range.
  EXPECT_EQ(MarketStatisticsPlayersOnMarketTextBinding::ApproximateCount(10'000'000'000, 1.0f),
            std::numeric_limits<std::int32_t>::max());
  // The lower end is checked as well, because in C++ converting a floating-point value that does
  // not fit the integer type is undefined.
  EXPECT_EQ(MarketStatisticsPlayersOnMarketTextBinding::ApproximateCount(-10'000'000'000, 1.0f),
            std::numeric_limits<std::int32_t>::min());
  // The real source with a fixed seed gives a repeatable run. The loop checks only that the
  // factors stay within the bounds, both ends included, and not how they are spread.
  UniformRandomSource seeded(42);
  for (int draw = 0; draw < 200; ++draw) {
    const float factor = seeded.Next(0.975f, 1.025f);
    ASSERT_GE(factor, 0.975f);
    ASSERT_LE(factor, 1.025f);
  }
}

TEST_F(MarketViewModelTest, TimeLeftTurnsToTheExpiredColourBelowOneSecondAndMarksShowOwnership) {
  auto normal = std::make_shared<Orvex::UI::TextColorStyleDefinition>();
  normal->color = Engine::Color{0, 1, 0, 1};
  auto ended = std::make_shared<Orvex::UI::TextColorStyleDefinition>();
  ended->color = Engine::Color{1, 0, 0, 1};
  MarketPlayerTimeLeftTextBinding timeLeft;
  timeLeft._defaultTextColor = normal;
  timeLeft._expiredTextColor = ended;
  struct Case {
    std::int64_t expiry;
    bool expired;
  };
  // The rows go from normal to expired, stay expired, and return to normal on the same text view.
  // The last row therefore shows that the binding writes the normal colour back and does not leave
  // the expired one in place.
  for (const Case& row : {Case{kNow + 1, false}, Case{kNow, true}, Case{kNow - 60, true}, Case{kNow + 3600, false}}) {
    timeLeft.Bind(text, listingMapper.MapSingle(Listing(1, 1, row.expiry), nullptr));
    EXPECT_EQ(text->color(), row.expired ? ended->color : normal->color) << row.expiry - kNow;
    // After the end the listing's remaining time is held at 0, so an expiry 60 seconds ago is
    // formatted like one that ends now.
    EXPECT_EQ(text->text(), timeLeft.GetFormatTimer(static_cast<std::int32_t>(row.expired ? 0 : row.expiry - kNow)));
  }

  MarketStatusExpireTimeTextBinding statusTime;
  const auto status = statusMapper.MapSingle(Listing(1, 1, kNow - 60));
  statusTime.Bind(text, status);
  // The status binding passes the negative value on, so the formatter receives -60 and not 0.
  EXPECT_EQ(text->text(), statusTime.GetFormatTimer(-60));

  PlayerIsOwnCanvasGroupBinding own;
  PlayerOwnedCanvasGroupBinding owned;
  // The two flags always have opposite values, so a binding that reads the wrong one gives the
  // wrong alpha. Both bindings write to the same group, and each has to set 1 as well as 0.
  for (const bool mark : {true, false}) {
    auto card = std::make_shared<UserPlayerViewModel>();
    card->isOwn = mark;
    card->isOwned = !mark;
    own.Bind(group, card);
    EXPECT_EQ(group->alpha(), mark ? 1.0f : 0.0f);
    owned.Bind(group, card);
    EXPECT_EQ(group->alpha(), mark ? 0.0f : 1.0f);
  }
}

// Records the listeners and their modes; ticks them by hand.
class RecordingTicker final : public Orvex::Core::ITimestampTicker {
 public:
  // Holds its listeners by shared pointer, so a wrapper that does not remove itself would stay
  // registered here.
  std::vector<std::pair<Orvex::Core::TimestampTickerUpdateMode, std::shared_ptr<Orvex::Core::ITimestampTickListener>>> listeners;
  void AddListener(Orvex::Core::TimestampTickerUpdateMode mode, std::shared_ptr<Orvex::Core::ITimestampTickListener> listener) override {
    listeners.emplace_back(mode, std::move(listener));
  }
  void RemoveListener(const std::shared_ptr<Orvex::Core::ITimestampTickListener>& listener) override {
    // Compares by address and removes every entry of that listener, whatever its mode.
    std::erase_if(listeners, [&](const auto& entry) { return entry.second.get() == listener.get(); });
  }
  void Tick(std::int64_t timestamp) {
    // Walks a copy, so a listener may add or remove entries during its tick without breaking the
    // loop. One that is removed midway still gets the current tick.
    for (const auto& [mode, listener] : std::vector(listeners)) listener->Tick(timestamp);
  }
};

TEST_F(MarketViewModelTest, TimerWrappersRebindTheirLastModelOnEveryAlwaysTick) {
  // The ticker has to be in the container before the root becomes active, because the wrappers are
  // expected to be registered with it right after that.
  auto ticker = std::make_shared<RecordingTicker>();
  Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Core::ITimestampTicker>(ticker);
  auto root = Engine::GameObject::Create("Timers");
  Engine::RectTransform::GetOrAdd(*root);
  // The root stays inactive until both wrappers have their component and binding, so activation
  // does not meet a half-filled wrapper.
  root->SetActive(false);
  auto status = root->AddComponent<MarketStatusTimerTextBindingWrapper>();
  // This wrapper writes to the fixture's text view, which is not under the root and so outlives
  // it. The listing gets a view of its own, which lets the two texts be checked side by side.
  status->component = text;
  status->binding = std::make_shared<MarketStatusExpireTimeTextBinding>();
  auto listingObject = Engine::GameObject::Create("Listing", root.get());
  Engine::RectTransform::GetOrAdd(*listingObject);
  auto listingText = listingObject->AddComponent<Orvex::UI::UITextView>();
  auto timeLeft = root->AddComponent<MarketPlayerTimeLeftTextBindingWrapper>();
  timeLeft->component = listingText;
  timeLeft->binding = std::make_shared<MarketPlayerTimeLeftTextBinding>();
  root->SetActive(true);
  ASSERT_EQ(ticker->listeners.size(), 2u);
  for (const auto& [mode, listener] : ticker->listeners) EXPECT_EQ(mode, Orvex::Core::TimestampTickerUpdateMode::Always);

  ticker->Tick(kNow);  // nothing bound yet: nothing written
  EXPECT_TRUE(text->text().empty());
  const auto expiring = statusMapper.MapSingle(Listing(1, 1, kNow + 2));
  status->Bind(expiring);
  timeLeft->Bind(listingMapper.MapSingle(Listing(2, 1, kNow + 2), nullptr));
  // The starting texts are kept so that the checks after the loop can prove that the ticks really
  // changed what is shown.
  const std::string statusAtStart = text->text();
  const std::string listingAtStart = listingText->text();
  // With two seconds to run, the status gets 1, 0 and -1, and the listing gets 1, 0 and 0. Neither
  // wrapper is bound again by the test, so each change comes from the tick alone.
  for (const int second : {1, 2, 3}) {
    // The remaining time is read from the device clock, so the clock has to move before the tick
    // rewrites the text.
    clock.AdvanceSeconds(1);
    ticker->Tick(kNow + second);
    EXPECT_EQ(text->text(), status->binding->GetFormatTimer(2 - second)) << second;
    EXPECT_EQ(listingText->text(), timeLeft->binding->GetFormatTimer(std::max(2 - second, 0))) << second;
  }
  EXPECT_NE(text->text(), statusAtStart);
  EXPECT_NE(listingText->text(), listingAtStart);
  // Destroying the root has to take both wrappers off the ticker, which would otherwise go on
  // holding and calling them.
  Engine::DestroyImmediate(root.get());
  EXPECT_TRUE(ticker->listeners.empty());
}

TEST_F(MarketViewModelTest, AmountsUseThePlainNumberWithoutACurrency) {
  SetFee(10);
  // The price has four digits so that a thousands separator would show if one were used. Ten
  // percent of 1999 is 199.9, cut to 199, which leaves 1800. The 900 below is the fixed purchase
  // price from Listing.
  const auto status = statusMapper.MapSingle(Listing(1, 1999, kNow + 5));
  MarketStatusPriceTextBinding price;
  MarketStatusNetPriceTextBinding net;
  MarketStatusAcquiredPriceTextBinding acquired;
  MarketPlayerPriceTextBinding listingPrice;
  price.Bind(text, status);
  EXPECT_EQ(text->text(), "1999");
  net.Bind(text, status);
  EXPECT_EQ(text->text(), "1800");
  acquired.Bind(text, status);
  EXPECT_EQ(text->text(), "900");
  listingPrice.Bind(text, listingMapper.MapSingle(Listing(2, 250, kNow + 5), nullptr));
  EXPECT_EQ(text->text(), "250");
}

// ---- sorting rules -----------------------------------------------------------------------------

MarketPlayerViewModelPtr Row(std::int64_t id, std::int32_t price, std::int64_t expiry) {
  // Sets only the id and the two values that the listing rules sort by.
  auto model = std::make_shared<MarketPlayerViewModel>();
  model->id = id;
  model->price = price;
  model->expirationTimestamp = expiry;
  return model;
}
UserPlayerViewModelPtr Rated(std::int64_t id, std::int32_t rating, std::int64_t acquired) {
  auto model = std::make_shared<UserPlayerViewModel>();
  model->id = id;
  model->acquiredTimestamp = acquired;
  // The rating sits in the content model, so that has to exist before the rating can be set. Each
  // card gets exactly one rating.
  model->content = std::make_shared<Players::PlayerViewModel>();
  model->content->ratings = {rating};
  return model;
}
MarketStatusViewModelPtr StatusRow(std::int64_t id, std::int64_t expiry, std::int32_t rating) {
  auto model = std::make_shared<MarketStatusViewModel>();
  model->marketPlayerId = id;
  model->expirationTimestamp = expiry;
  // Every row has the same acquisition time, so it cannot influence the order.
  model->userPlayer = Rated(id, rating, 0);
  return model;
}
// Reduces a sorted list to its ids, so that an order can be compared as plain numbers and a
// mismatch is readable in the test output.
template <class List, class IdOf>
std::vector<std::int64_t> Ids(const List& list, IdOf idOf) {
  std::vector<std::int64_t> ids;
  for (const auto& item : *list) ids.push_back(idOf(item));
  return ids;
}

TEST(MarketSortTest, ListingRulesKeepTheirDirectionAndTiesTheirOrder) {
  // A 700, B 250, C 700, D 250; expiries in another order.
  auto list = std::make_shared<std::vector<MarketPlayerViewModelPtr>>(
      std::vector<MarketPlayerViewModelPtr>{Row(1, 700, 30), Row(2, 250, 10), Row(3, 700, 40), Row(4, 250, 20)});
  // Copies the pointers and not the models, so the final comparison covers the order and identity
  // of the entries but not their contents.
  const auto before = *list;
  const auto id = [](const MarketPlayerViewModelPtr& m) { return m->id; };
  struct Case {
    std::shared_ptr<MarketPlayerSortDescriptorBase> rule;
    std::vector<std::int64_t> order;
  };
  // Rows 1 and 3 share the price 700, and rows 2 and 4 share 250. Descending gives 1, 3, 2, 4 and
  // not 3, 1, 4, 2, so it is no plain reversal of the ascending order: equal prices stay as they
  // came in. The expiries 30, 10, 40 and 20 have no ties, so there the two directions are exact
  // opposites.
  const Case cases[] = {
      {std::make_shared<MarketPlayerPriceSortDescriptor>(), {2, 4, 1, 3}},
      {std::make_shared<MarketPlayerPriceDescendingSortDescriptor>(), {1, 3, 2, 4}},
      {std::make_shared<MarketPlayerTimerAscendingSortDescriptor>(), {2, 4, 1, 3}},
      {std::make_shared<MarketPlayerTimerDescendingSortDescriptor>(), {3, 1, 4, 2}},
  };
  for (const Case& row : cases) {
    for (const bool ascending : {true, false}) {
      // The direction belongs to the rule's type, so both values of the flag must give the same
      // order. The result is also a new list.
      const auto sorted = row.rule->Sort(list, ascending);
      EXPECT_EQ(Ids(sorted, id), row.order) << "the flag is ignored: " << ascending;
      EXPECT_NE(sorted, list);
    }
    EXPECT_TRUE(row.rule->Sort(std::make_shared<std::vector<MarketPlayerViewModelPtr>>(), true)->empty());
  }
  EXPECT_EQ(*list, before) << "the input is not changed";
}

TEST(MarketSortTest, AcquiredRulesOrderByRatingAndStatusRulesFollowTheFlag) {
  // Acquired in the opposite order of their ratings: the rating decides.
  auto cards = std::make_shared<std::vector<UserPlayerViewModelPtr>>(
      std::vector<UserPlayerViewModelPtr>{Rated(1, 80, 100), Rated(2, 60, 300), Rated(3, 80, 200), Rated(4, 90, 50)});
  const auto cardId = [](const UserPlayerViewModelPtr& m) { return m->id; };
  // Sorted by acquisition time the ascending order would be 4, 1, 3, 2, which is the reverse of
  // the expected ends. Cards 1 and 3 both have 80 and stay in input order in either direction.
  for (const bool ascending : {true, false}) {
    EXPECT_EQ(Ids(PlayerAcquiredAscendingSortDescriptor().Sort(cards, ascending), cardId), (std::vector<std::int64_t>{2, 1, 3, 4}));
    EXPECT_EQ(Ids(PlayerAcquiredDescendingSortDescriptor().Sort(cards, ascending), cardId), (std::vector<std::int64_t>{4, 1, 3, 2}));
  }

  auto rows = std::make_shared<std::vector<MarketStatusViewModelPtr>>(
      std::vector<MarketStatusViewModelPtr>{StatusRow(1, 50, 70), StatusRow(2, 10, 85), StatusRow(3, 50, 60)});
  const auto rowId = [](const MarketStatusViewModelPtr& m) { return m->marketPlayerId; };
  PlayerMarketExpirationTimestampRatingSortDescriptor byExpiry;
  PlayerMarketStatusPrimaryRatingSortDescriptor byRating;
  // Rows 1 and 3 both expire at 50. Changing the flag moves row 2 from the front to the back but
  // leaves 1 before 3.
  EXPECT_EQ(Ids(byExpiry.Sort(rows, true), rowId), (std::vector<std::int64_t>{2, 1, 3}));
  EXPECT_EQ(Ids(byExpiry.Sort(rows, false), rowId), (std::vector<std::int64_t>{1, 3, 2}));
  // The ratings 70, 85 and 60 all differ, so here the two directions are exact opposites.
  EXPECT_EQ(Ids(byRating.Sort(rows, true), rowId), (std::vector<std::int64_t>{3, 1, 2}));
  EXPECT_EQ(Ids(byRating.Sort(rows, false), rowId), (std::vector<std::int64_t>{2, 1, 3}));
  EXPECT_TRUE(byRating.Sort(std::make_shared<std::vector<MarketStatusViewModelPtr>>(), false)->empty());
}

}  // namespace
}  // namespace VNT::Market
