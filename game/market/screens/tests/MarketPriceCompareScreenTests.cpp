// The price-compare view and controller over a recording presenter: the listed and unlisted
// states, the price texts of the comparables, the list button's look, the quick-sell button, the
// placeholder, a failed change, and what the list and quick-sell buttons send.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/Culture.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/styling/SpriteStyleDefinition.h"
#include "engine/ui/PointerEventData.h"
#include "game/market/screens/compare/MarketPriceCompareScreen.h"

namespace VNT::Market {
namespace {

using Color = UI::BaseButton::ButtonColor;

// Checks the price-compare screen from both ends: calls made on the view must change its texts and
// buttons, and taps must reach the presenter as the right requests. The fixture fills the
// container with settings, one currency and a recording presenter, and loads a small string table.
// Open then builds the view and its controller from bare objects and activates them with a route.
// The presenter never answers, so a test plays its part by calling the view's Did... methods
// itself. Requests are logged as short lines of text, which the tests compare whole.
template <class T>
std::shared_ptr<T> Add(Engine::GameObject* parent, const std::string& name) {
  auto object = Engine::GameObject::Create(name, parent);
  Engine::RectTransform::GetOrAdd(*object);
  return object->AddComponent<T>();
}

// Builds a button with the parts these tests read back: the root and content canvas groups, the
// background image and one look per colour. The parts are attached before the first SetStyle,
// which needs the looks and the background to show anything.
std::shared_ptr<UI::BaseButton> Button(Engine::GameObject* parent, const std::string& name) {
  auto object = Engine::GameObject::Create(name, parent);
  Engine::RectTransform::GetOrAdd(*object);
  auto root = object->AddComponent<Engine::CanvasGroup>();
  auto content = Engine::GameObject::Create(name + " content", object.get());
  auto contentGroup = content->AddComponent<Engine::CanvasGroup>();
  auto button = object->AddComponent<UI::BaseButton>();
  // Plain pointers are enough here because the game objects under the parent own the components.
  button->_rootCanvasGroup = root.get();
  button->_contentCanvasGroup = contentGroup.get();
  auto background = Engine::GameObject::Create(name + " background", object.get());
  Engine::RectTransform::GetOrAdd(*background);
  button->_backgroundImageView = background->AddComponent<Orvex::UI::UIImageView>().get();
  // Each colour's look tints the background with its own red value, so the look can be read back.
  for (int color = 0; color <= 7; ++color) {
    auto look = std::make_shared<Orvex::UI::SpriteStyleDefinition>();
    // Colour number 3 gets a red value of 0.3, and Look turns 0.3 back into 3. Eight colours stay
    // within 0 to 0.7, so each has its own value in the valid range.
    look->color = Engine::Color{static_cast<float>(color) / 10.0f, 0, 0, 1};
    button->_styles.push_back({static_cast<Color>(color), look});
  }
  // Starting from green means that a gray look found later was set by the view and is not just the
  // initial state.
  button->SetStyle(Color::Green);
  return button;
}

Color Look(const UI::BaseButton& button) {
  // Rounds instead of truncating, since a float such as 0.7 times 10 may land just below 7 and
  // would otherwise read as the colour before it.
  return static_cast<Color>(std::lround(button._backgroundImageView->color().r * 10.0f));
}

class RecordingPresenter final : public IMarketPriceComparePresenter {
 public:
  // One line per request in the order they came, such as "load 640 none 10" for card 640 without a
  // listing and a limit of 10.
  std::vector<std::string> calls;
  std::shared_ptr<Orvex::Core::Dictionary> context;
  void Bind(std::shared_ptr<IMarketPriceCompareView>) override {}
  void Unbind() override {}
  // A null card is logged as 0 and a null listing as "none", so a lost argument shows up in the
  // compared text and does not crash the test.
  Engine::Task<void> LoadDataAsync(Players::UserPlayerViewModelPtr p, Players::MarketStatusViewModelPtr status, std::int32_t limit) override {
    calls.push_back("load " + std::to_string(p ? p->id : 0) + " " + (status ? std::to_string(status->marketPlayerId) : "none") + " " +
                    std::to_string(limit));
    return Engine::CompletedTask();
  }
  // Listing and relisting both arrive here and log the same "list" line. A test can tell them
  // apart only by the button it tapped.
  Engine::Task<void> ReListOnTransferMarketAsync(Players::UserPlayerViewModelPtr p, std::int64_t price, std::int64_t currency) override {
    calls.push_back("list " + std::to_string(p ? p->id : 0) + " at " + std::to_string(price) + " in " + std::to_string(currency));
    return Engine::CompletedTask();
  }
  Engine::Task<void> RemoveFromTransferMarketAsync(Players::UserPlayerViewModelPtr p) override {
    calls.push_back("delist " + std::to_string(p ? p->id : 0));
    return Engine::CompletedTask();
  }
  Engine::Task<void> QuickSellPlayerAsync(Players::UserPlayerViewModelPtr p, std::shared_ptr<Orvex::Core::Dictionary> c) override {
    calls.push_back("quick sell " + std::to_string(p ? p->id : 0));
    // Kept so that the test can look into the dictionary after the tap, as the log line holds only
    // the card's id.
    context = std::move(c);
    return Engine::CompletedTask();
  }
};

// A comparable listing with nothing but a price, which is all that the minimum and maximum texts
// are checked for.
MarketPlayerViewModelPtr At(std::int32_t price) {
  auto listing = std::make_shared<MarketPlayerViewModel>();
  listing->price = price;
  return listing;
}

class PriceCompareScreenTest : public ::testing::Test {
 protected:
  PriceCompareScreenTest() {
    // Fixes the culture, since the expected texts and the typed prices use a comma between
    // thousands: "12,500" and "4,000" would not hold under every culture.
    Engine::Culture::SetCurrent(Engine::Culture("en-US"));
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(std::make_shared<Orvex::Core::MessageBus>());
    container.RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(settings);
    container.RegisterSingleton<Orvex::Economy::ICurrencyViewModelCollection>(currencies);
    container.RegisterSingleton<IMarketPriceComparePresenter>(presenter);
    // The expectations rest on these numbers: with a maximum of 8 a seventh own listing still
    // allows another and an eighth does not, 5 gives "Fee 5%", and 10 is the limit at the end of
    // each "load" line.
    for (const auto& [name, value] : std::vector<std::pair<std::string, std::int64_t>>{
             {"MaximumMarketPlayerAmount", 8}, {"TransferFeePercentage", 5}, {"MarketComparablePlayersLimit", 10}}) {
      auto setting = std::make_shared<Orvex::Content::SettingViewModel>();
      setting->name = name;
      setting->value = value;
      settings->Add(name, setting);
    }
    auto coins = std::make_shared<Orvex::Economy::CurrencyViewModel>();
    coins->id = 1;
    coins->definition = std::make_shared<Orvex::Economy::CurrencyDefinition>();
    // Whole numbers with thousands separators, so 1450 reads "1,450". The currency's id 1 has to
    // match the identifiers that Open gives the view and the controller.
    coins->definition->format = "{0:N0}";
    currencies->Add(1, coins);
    // The localization settings are global, so locales and tables from an earlier test are dropped
    // before this table goes in.
    Engine::LocalizationSettings::Reset();
    auto en = Engine::Locale::CreateLocale("en");
    Engine::LocalizationSettings::AvailableLocales().AddLocale(en);
    Engine::LocalizationSettings::SetSelectedLocale(en);
    auto table = std::make_shared<Engine::StringTable>("CompareTest", "en");
    table->AddEntry("Placeholder", "{0} - {1}");
    table->AddEntry("Fee", "Fee {0}%");
    Engine::LocalizationSettings::StringDatabase().AddTable(table);
  }
  // The screen is destroyed first, while the services its components may still use on the way out
  // are registered. Only then are the container and the localization emptied.
  ~PriceCompareScreenTest() override {
    if (root) Engine::DestroyImmediate(root.get());
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }

  // Builds a new screen for card 640, listed when a status is given, and overwrites root and view.
  // A test that opens twice must destroy the first root itself, because the destructor sees only
  // the last one.
  std::shared_ptr<MarketPriceCompareViewController> Open(Players::MarketStatusViewModelPtr status) {
    root = Engine::GameObject::Create("Compare");
    root->SetActive(false);
    Engine::RectTransform::GetOrAdd(*root);
    view = root->AddComponent<MarketPriceCompareView>();
    for (auto* group : {&view->_headerCanvasGroup, &view->_footerCanvasGroup, &view->_marketStatusActiveCanvasGroup,
                        &view->_marketStatusInactiveCanvasGroup})
      *group = Add<Engine::CanvasGroup>(root.get(), "Group").get();
    view->_minimumPriceTextView = Add<Orvex::UI::UITextView>(root.get(), "Min").get();
    view->_maximumPriceTextView = Add<Orvex::UI::UITextView>(root.get(), "Max").get();
    view->_feeTextView = Add<Orvex::UI::UITextView>(root.get(), "Fee").get();
    view->_placeholderTextView = Add<Orvex::UI::UITextView>(root.get(), "Placeholder").get();
    view->quickSellButton = Button(root.get(), "Quick sell").get();
    view->listButton = Button(root.get(), "List").get();
    view->relistButton = Button(root.get(), "Relist").get();
    view->delistButton = Button(root.get(), "Delist").get();
    view->priceInputView = Add<Orvex::UI::BaseInputView>(root.get(), "Price").get();
    view->_placeholderLocalizedString = Engine::LocalizedString("CompareTest", "Placeholder");
    view->_feeLocalizedString = Engine::LocalizedString("CompareTest", "Fee");
    // These identifiers must equal the setting names registered in the constructor, or the fee and
    // the limit on own listings are not found.
    view->_transferFee.identifier = "TransferFeePercentage";
    view->_maxPlayersOnMarket.identifier = "MaximumMarketPlayerAmount";
    view->_currencyIdentifier.identifier = 1;
    auto controller = root->AddComponent<MarketPriceCompareViewController>();
    controller->view = view;
    controller->_currencyIdentifier.identifier = 1;
    controller->_comparablePlayerLimitSettingIdentifier.identifier = "MarketComparablePlayersLimit";
    auto route = std::make_shared<Orvex::Core::Dictionary>();
    player = std::make_shared<Players::UserPlayerViewModel>(Players::UserPlayer::Location::Collection, true);
    player->id = 640;
    route->Set("player", Orvex::Core::Value(player));
    // An unlisted card has no "marketStatus" key at all, which is the case the "none" in the load
    // line stands for.
    if (status) route->Set("marketStatus", Orvex::Core::Value(status));
    // The route data is set before activation, because the load request made when the screen
    // starts takes its card and listing from it.
    controller->SetContext(route);
    root->SetActive(true);
    engine.RunFrames(1);
    return controller;
  }
  bool Shown(const Engine::ComponentRef<UI::BaseButton>& button) const { return button->GetGameObject()->ActiveSelf(); }
  // Asks for an alpha of exactly 1, so a group that is still fading in does not count as enabled.
  static bool Enabled(const Engine::ComponentRef<Engine::CanvasGroup>& group) { return group->alpha() == 1.0f && group->interactable(); }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Content::SettingViewModelCollection> settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
  std::shared_ptr<Orvex::Economy::CurrencyViewModelCollection> currencies = std::make_shared<Orvex::Economy::CurrencyViewModelCollection>();
  std::shared_ptr<RecordingPresenter> presenter = std::make_shared<RecordingPresenter>();
  std::shared_ptr<Engine::GameObject> root;
  std::shared_ptr<MarketPriceCompareView> view;
  Players::UserPlayerViewModelPtr player;
};

TEST_F(PriceCompareScreenTest, NotListedOffersListAndAListingOffersRelistAndDelistWithItsPrice) {
  auto controller = Open(nullptr);
  EXPECT_EQ(presenter->calls, (std::vector<std::string>{"load 640 none 10"}));
  EXPECT_TRUE(Shown(view->listButton));
  EXPECT_FALSE(Shown(view->relistButton));
  EXPECT_FALSE(Shown(view->delistButton));
  EXPECT_TRUE(Enabled(view->_marketStatusInactiveCanvasGroup));
  EXPECT_FALSE(Enabled(view->_marketStatusActiveCanvasGroup));
  EXPECT_FALSE(Enabled(view->_headerCanvasGroup)) << "hidden until the comparables arrive";

  // The first screen is removed and the log emptied, so the single "load" line expected next can
  // come only from the second screen.
  Engine::DestroyImmediate(root.get());
  presenter->calls.clear();
  auto status = std::make_shared<Players::MarketStatusViewModel>();
  status->marketPlayerId = 31;
  status->price = 12500;
  Open(status);
  EXPECT_EQ(presenter->calls, (std::vector<std::string>{"load 640 31 10"}));
  EXPECT_FALSE(Shown(view->listButton));
  EXPECT_TRUE(Shown(view->relistButton));
  EXPECT_TRUE(Shown(view->delistButton));
  EXPECT_TRUE(Enabled(view->_marketStatusActiveCanvasGroup));
  EXPECT_EQ(view->priceInputView->text(), "12,500");
  EXPECT_EQ(Look(*view->listButton.get()), Color::Gray) << "no change event: still the look of no own-listing count yet";
  Engine::PointerEventData tap;
  view->relistButton->OnPointerClick(tap);
  EXPECT_EQ(presenter->calls.back(), "list 640 at 12500 in 1") << "relisting at the same price needs no typing";
}

TEST_F(PriceCompareScreenTest, ThePricesTheListButtonTheQuickSellAndAFailedChange) {
  Open(nullptr);
  // The prices are unsorted, with the highest in the middle, so the view has to search for 620 and
  // 1450 and cannot just take the first and last entries.
  view->DidLoadData({At(800), At(1450), At(620)});
  EXPECT_EQ(view->_minimumPriceTextView->text(), "620");
  EXPECT_EQ(view->_maximumPriceTextView->text(), "1,450");
  EXPECT_EQ(view->_feeTextView->text(), "Fee 5%");
  // The header fades in, and Enabled wants it fully opaque, so time is moved on before the check.
  engine.Advance(0.3f);
  EXPECT_TRUE(Enabled(view->_headerCanvasGroup));
  // Runs after a successful load on purpose: both texts must go back to "0" and not keep the
  // earlier 620 and 1,450.
  view->DidLoadNoData();
  EXPECT_EQ(view->_minimumPriceTextView->text(), "0");
  EXPECT_EQ(view->_maximumPriceTextView->text(), "0");

  view->DidLoadMinMaxPrice(500, 20000);
  EXPECT_EQ(view->_placeholderTextView->text(), "500 - 20,000");

  struct Row {
    std::int32_t own;
    const char* text;
    bool allowed;
  };
  // Each row isolates one condition: 7 own listings with a price is allowed, 8 fails on the count,
  // and 7 with an empty text fails on the price.
  for (const auto& row : std::vector<Row>{{7, "1,000", true}, {8, "1,000", false}, {7, "", false}}) {
    SCOPED_TRACE(std::to_string(row.own) + " own, text '" + row.text + "'");
    view->UpdateMarketPlayersCount(row.own);
    view->priceInputView->SetText(row.text);
    // Depends on the count alone: in the last row it is true while the button is still gray,
    // because the look also needs a price.
    EXPECT_EQ(view->allowedToList(), row.own < 8);
    EXPECT_EQ(Look(*view->listButton.get()), row.allowed ? Color::Green : Color::Gray);
  }

  // A quick-sell price of 0 means there is nothing to sell for, so the button is off. The 350 that
  // follows must switch it on again, not only leave it as it was.
  view->DidLoadQuickSellPrice(0);
  EXPECT_FALSE(view->quickSellButton->interactable());
  view->DidLoadQuickSellPrice(350);
  EXPECT_TRUE(view->quickSellButton->interactable());

  view->priceInputView->SetText("1,000");
  // Puts both buttons into the state they have while a request runs. The failure must end that
  // state for each of them and also clear the typed price.
  view->listButton->ShowIndicator();
  view->quickSellButton->ShowIndicator();
  view->DidFailToChangePlayerStatus();
  EXPECT_TRUE(view->listButton->rootCanvasGroup()->interactable());
  EXPECT_TRUE(view->quickSellButton->rootCanvasGroup()->interactable());
  EXPECT_EQ(view->priceInputView->text(), "");
}

TEST_F(PriceCompareScreenTest, ListSendsTheParsedInputAndQuickSellSendsItsOrigin) {
  Open(nullptr);
  Engine::PointerEventData tap;
  // "4,000" is read with its separator as 4000, while an empty text and the fraction "12.5" both
  // send 0; the fraction is not cut down to 12.
  for (const auto& [text, sent] : std::vector<std::pair<std::string, std::int64_t>>{{"4,000", 4000}, {"", 0}, {"12.5", 0}}) {
    SCOPED_TRACE(text);
    view->priceInputView->SetText(text);
    view->listButton->OnPointerClick(tap);
    EXPECT_EQ(presenter->calls.back(), "list 640 at " + std::to_string(sent) + " in 1");
    // Ends the request as failed, which makes the list button respond again for the next round's
    // tap.
    view->DidFailToChangePlayerStatus();
  }
  // Without a price above 0 the quick-sell button would not be interactable, so the price comes
  // before the tap.
  view->DidLoadQuickSellPrice(350);
  view->quickSellButton->OnPointerClick(tap);
  EXPECT_EQ(presenter->calls.back(), "quick sell 640");
  ASSERT_TRUE(presenter->context);
  Orvex::Core::Value origin;
  // Checks only that the key is there; the origin's value is left open.
  EXPECT_TRUE(presenter->context->TryGetValue("origin", origin));
}

}  // namespace
}  // namespace VNT::Market
