// The player status dialog on real engine objects: which actions each kind of player gets (one
// table), the price input and the list button, the controller's buttons and what it hands the
// presenter, and the stat difference of the roster action.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/UIDeepLinkDefinition.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "game/players/presentation/status/PlayerStatusDialog.h"
#include "game/ui/kit/KitUtilities.h"
#include "framework/presentation/tests/NavigationTestSupport.h"

namespace VNT::Players {
namespace {

using Location = UserPlayer::Location;
using Color = UI::BaseButton::ButtonColor;
using State = MarketStatusViewModel::State;

// Builds an owned card with its content attached. The mainId tells the person: two cards with
// different ids but the same mainId are editions of one person, which the duplicate rules depend
// on. The rating fills the first slot, the one that is compared.
UserPlayerViewModelPtr Card(std::int64_t id, Location location, std::int64_t mainId, std::int32_t rating = 70) {
  auto model = std::make_shared<UserPlayerViewModel>(location, true);
  model->id = id;
  auto content = std::make_shared<PlayerViewModel>();
  content->mainId = mainId;
  content->fullName = "Player " + std::to_string(id);
  content->ratings = {rating, 0, 0, 0};
  model->content = content;
  return model;
}

// Puts a component on a child object of its own, giving the object its RectTransform first.
// Callers mostly keep a plain pointer from the result, so it is the parent that keeps the child
// alive.
template <class T>
std::shared_ptr<T> Add(Engine::GameObject* parent, const std::string& name) {
  auto object = Engine::GameObject::Create(name, parent);
  Engine::RectTransform::GetOrAdd(*object);
  return object->AddComponent<T>();
}

// A button with a look for every colour, its two canvas groups and a title.
std::shared_ptr<UI::BaseButton> Button(Engine::GameObject* parent, const std::string& name) {
  auto object = Engine::GameObject::Create(name, parent);
  Engine::RectTransform::GetOrAdd(*object);
  // The root group sits on the button's own object and the content group on a child. The tests
  // read the root group's interactable flag to see whether a button is busy.
  auto root = object->AddComponent<Engine::CanvasGroup>();
  auto content = Engine::GameObject::Create(name + " content", object.get());
  auto contentGroup = content->AddComponent<Engine::CanvasGroup>();
  auto button = object->AddComponent<UI::BaseButton>();
  button->_rootCanvasGroup = root.get();
  button->_contentCanvasGroup = contentGroup.get();
  // One style for each colour number from 0 to 7, with no look attached. The tests compare the
  // chosen colour itself, so nothing needs to be drawn.
  for (int color = 0; color <= 7; ++color) button->_styles.push_back({static_cast<Color>(color), nullptr});
  return button;
}

// What the overlay of an action view shows: none while hidden.
std::string Reason(const PlayerStatusBaseView& view) {
  // A missing overlay, a missing group and an alpha of 0 all give "", which the table reads as
  // "available". Otherwise the result is the key of the text, not its translation, so the checks
  // do not depend on a language.
  auto* overlay = view._disabledOverlayView.get();
  auto* group = overlay ? overlay->unavailableCanvasGroup() : nullptr;
  if (!group || group->alpha() == 0) return "";
  return overlay->_unavailableLocalizedText->StringReference().TableEntryReference();
}

// Notes the name of each call and its player, and answers with a finished task. It never calls
// back into the view, so a test has to make the DidLoad, DidChange and DidFail calls itself to
// play the presenter's part.
class FakePresenter final : public IPlayerStatusDialogPresenter {
 public:
  std::vector<std::string> calls;
  // Starts at -1 to mark that nothing was listed yet, because 0 is a value the dialog really sends
  // when a price does not parse.
  std::int64_t price = -1, currency = -1;
  std::shared_ptr<Orvex::Core::Dictionary> context;
  UserPlayerViewModelPtr player;
  void Bind(std::shared_ptr<IPlayerStatusDialogView>) override {}
  void Unbind() override {}
  Engine::Task<void> LoadDataAsync(UserPlayerViewModelPtr p) override { return Record("load", p); }
  Engine::Task<void> MoveToCollectionAsync(UserPlayerViewModelPtr p) override { return Record("to collection", p); }
  Engine::Task<void> SubstituteAsync(UserPlayerViewModelPtr p) override { return Record("to roster", p); }
  Engine::Task<void> SubstitutePlayerAsync(UserPlayerViewModelPtr p) override { return Record("swap", p); }
  Engine::Task<void> ReListOnTransferMarketAsync(UserPlayerViewModelPtr p, std::int64_t value, std::int64_t currencyId) override {
    price = value;
    currency = currencyId;
    return Record("list", p);
  }
  Engine::Task<void> RemoveFromTransferMarketAsync(UserPlayerViewModelPtr p) override { return Record("delist", p); }
  // Keeps the context so that a test can look into what the dialog passed along with the sale.
  Engine::Task<void> QuickSellPlayerAsync(UserPlayerViewModelPtr p, std::shared_ptr<Orvex::Core::Dictionary> c) override {
    context = c;
    return Record("quick sell", p);
  }

 private:
  // The call list grows until Build() clears it, while the player is replaced on each call, so a
  // test should check the player right after its tap.
  Engine::Task<void> Record(const char* call, UserPlayerViewModelPtr p) {
    calls.emplace_back(call);
    player = std::move(p);
    return Engine::CompletedTask();
  }
};

// Does nothing, so that code asking the container for the manager gets an object without any
// new-player state to prepare.
class NoNewPlayers final : public INewPlayerManager {
 public:
  void AddListener(const std::shared_ptr<INewPlayerManagerDelegate>&) override {}
  void RemoveListener(const INewPlayerManagerDelegate*) override {}
  void RefreshListener(const std::shared_ptr<INewPlayerManagerDelegate>&) override {}
  void MarkAsSeen(const UserPlayerPtr&) override {}
};

// Builds the whole dialog by hand on engine objects, with the fake presenter in the global
// container. The container and the localization settings outlive a test, so the constructor fills
// them and the destructor empties them.
class StatusDialogTest : public ::testing::Test {
 protected:
  StatusDialogTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The services are registered before Build() at the end, so whatever the dialog asks the
    // container for while it is being made or woken is already there.
    container.RegisterSingleton<Orvex::Core::IMessageBus>(bus);
    container.RegisterSingleton<IPlayerStatusDialogPresenter>(presenter);
    container.RegisterSingleton<INewPlayerManager>(std::make_shared<NoNewPlayers>());
    // Allows 5 market listings. The name must match the identifier given to the market view in
    // Build(), or the view would not find the limit that the "maximum" rows need.
    auto maximum = std::make_shared<Orvex::Content::SettingViewModel>();
    maximum->name = "MaximumMarketPlayerAmount";
    maximum->value = 5;
    settings->Add(maximum->name, maximum);
    container.RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(settings);
    // Drops texts left from an earlier test before loading the tables afresh.
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::InitializationOperation();
    // Made before Build(), which assigns these two strings to each new roster view. The literal
    // texts are what the tests look for on the title and the description.
    duplicateTitle = UI::LocalizationHelpers::CreateLocalization("PlayerStatusTest", "DuplicateTitle", "Same person, other edition");
    duplicateSubtitle = UI::LocalizationHelpers::CreateLocalization("PlayerStatusTest", "DuplicateSubtitle", "Replaces the other edition");
    Build();
  }
  ~StatusDialogTest() override {
    // The dialog goes first, while its services are still registered, so components that reach for
    // them on destruction still find them.
    Engine::DestroyImmediate(root.get());
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }

  // A new dialog, as the screen makes it.
  void Build() {
    // A test may call this once per table row. The old dialog is destroyed and the call list
    // cleared, so each row can expect exactly one "load". The presenter's price, player and
    // context are kept.
    if (root) Engine::DestroyImmediate(root.get());
    presenter->calls.clear();
    root = Engine::GameObject::Create("Dialog");
    root->SetActive(false);  // wakes when built
    Engine::RectTransform::GetOrAdd(*root);
    // The fields are filled while the root is inactive, so the components do not wake with missing
    // references. Open() or the test activates the root later.
    view = root->AddComponent<PlayerStatusDialogView>();
    view->actionCanvasGroup = Add<Engine::CanvasGroup>(root.get(), "Actions").get();
    view->userPlayerBinding = Add<UserPlayerBindableView>(root.get(), "Card").get();
    view->toRosterView = Action<PlayerStatusToRosterView>("Roster").get();
    view->substituteView = Action<PlayerStatusSubstituteView>("Swap").get();
    view->quickSellView = Action<PlayerStatusQuickSellView>("Quick sell").get();
    auto market = Action<PlayerStatusToMarketView>("Market");
    market->priceInputView = Add<Orvex::UI::BaseInputView>(market->GetGameObject(), "Price").get();
    market->_listButton = Button(market->GetGameObject(), "List").get();
    market->_relistButton = Button(market->GetGameObject(), "Relist").get();
    market->_delistButton = Button(market->GetGameObject(), "Delist").get();
    market->_maxPlayersOnMarket.identifier = "MaximumMarketPlayerAmount";
    // The entry keys given to the views here are the very words in the expected columns of the
    // action table, since Reason() returns the key. Changing a key means changing the table too.
    market->_nonSellableLocalizedString = Engine::LocalizedString("PlayerStatus", "unsellable");
    market->_inRosterLocalizedString = Engine::LocalizedString("PlayerStatus", "in roster");
    market->_maxOnTransferListLocalizedString = Engine::LocalizedString("PlayerStatus", "maximum");
    view->toMarketView = market.get();
    view->openPlayerButton = Button(root.get(), "Open").get();
    view->cancelButton = Button(root.get(), "Cancel").get();
    view->sendToCollectionButton = Button(root.get(), "To collection").get();
    view->newIndicatorView = Add<NewPlayerIndicatorView>(root.get(), "New").get();
    auto& roster = *view->toRosterView.get();
    roster._inRosterLocalizedString = Engine::LocalizedString("PlayerStatus", "in roster");
    roster._noSubstitutesLocalizedString = Engine::LocalizedString("PlayerStatus", "no substitute");
    roster._duplciateReplaceTextTitle = duplicateTitle;
    roster._duplciateReplaceTextSubTitle = duplicateSubtitle;
    roster._mainStatDifferenceIndicator = Add<PlayerMainStatDifferenceIndicator>(roster.GetGameObject(), "Difference").get();
    auto& difference = *roster._mainStatDifferenceIndicator.get();
    difference.toSubstituteUserPlayerBindableView = Add<UserPlayerBindableView>(roster.GetGameObject(), "Mine").get();
    difference.fromSubstituteUserPlayerBindableView = Add<UserPlayerBindableView>(roster.GetGameObject(), "Theirs").get();
    // The rect transforms belong to the same objects as the two bound card views, so scaling or
    // hiding one of them acts on the card drawn there.
    difference._toSubstitutePlayerRectTransform = Engine::RectTransform::Of(difference.toSubstituteUserPlayerBindableView->GetGameObject());
    difference._fromSubstitutePlayerRectTransform = Engine::RectTransform::Of(difference.fromSubstituteUserPlayerBindableView->GetGameObject());
    difference._substituteDifferenceValueTextView = Add<Orvex::UI::UITextView>(roster.GetGameObject(), "Delta").get();
    difference._substituteDirectionIndicator = Add<Orvex::UI::UIImageView>(roster.GetGameObject(), "Direction").get();
    auto& swap = *view->substituteView.get();
    swap._inMarketLocalizedString = Engine::LocalizedString("PlayerStatus", "in market");
    swap._duplicateLocalizedString = Engine::LocalizedString("PlayerStatus", "duplicate");
    auto& sell = *view->quickSellView.get();
    sell._nonSellableLocalizedString = Engine::LocalizedString("PlayerStatus", "unsellable");
    sell._inRosterLocalizedString = Engine::LocalizedString("PlayerStatus", "in roster");
    sell._cantQuickSellLocalizedString = Engine::LocalizedString("PlayerStatus", "cannot quick sell");

    // Added last, when the view it receives has all its parts. The currency 1 set below is the one
    // the price test expects back from the presenter.
    controller = root->AddComponent<PlayerStatusDialogViewController>();
    controller->view = view;
    controller->_currencyIdentifier.identifier = 1;
  }

  // Builds one action view of type T with what all four kinds share: an overlay for the reason, a
  // title, a description and a button. Parts belonging to a single kind are added in Build().
  template <class T>
  std::shared_ptr<T> Action(const std::string& name) {
    auto action = Add<T>(root.get(), name);
    auto* object = action->GetGameObject();
    auto overlay = Add<Orvex::Presentation::TileUnavailableOverlayView>(object, name + " overlay");
    // The word template is needed because the overlay's type depends on T, through the object it
    // is created under; without it the angle bracket would be parsed as a comparison.
    overlay->_unavailableCanvasGroup = overlay->GetGameObject()->template AddComponent<Engine::CanvasGroup>().get();
    overlay->_unavailableLocalizedText = Add<Orvex::UI::LocalizeStringEvent>(overlay->GetGameObject(), name + " reason").get();
    // Hidden from the start, so a reason can be read only after the code under test has shown the
    // overlay.
    overlay->_unavailableCanvasGroup->SetAlpha(0);
    action->_disabledOverlayView = overlay.get();
    action->_titleTextView = Add<Orvex::UI::UITextView>(object, name + " title").get();
    action->_descriptionTextView = Add<Orvex::UI::UITextView>(object, name + " description").get();
    action->_button = Button(object, name + " button").get();
    return action;
  }

  // Walks the controller through its start by hand, as there is no navigation stack here: the
  // origin first, then waking, then the route with the player, then ViewDidLoad, which asks the
  // presenter to load. It expects the fresh, inactive root that Build() leaves.
  void Open(UserPlayerViewModelPtr player, Location from = Location::Collection) {
    controller->SetFromLocation(from);
    root->SetActive(true);
    auto route = std::make_shared<Orvex::Core::Dictionary>();
    route->Set("player", Orvex::Core::Value(player));
    controller->SetContext(route);
    controller->ViewDidLoad();
  }

  // Members are created in this order and destroyed in reverse, so the engine exists before any
  // object made on it and outlasts the pointers below.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<FakePresenter> presenter = std::make_shared<FakePresenter>();
  std::shared_ptr<Orvex::Content::SettingViewModelCollection> settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
  std::shared_ptr<Engine::GameObject> root;
  std::shared_ptr<PlayerStatusDialogView> view;
  std::shared_ptr<PlayerStatusDialogViewController> controller;
  Engine::LocalizedString duplicateTitle, duplicateSubtitle;
};

// One row of the table: the player and its data first, then what the dialog must show. The rows
// fill it by position, so the field order matters.
struct ActionCase {
  const char* name;
  Location location;
  // When true, the substitute gets the player's own mainId, 900, otherwise 901. It has no effect
  // in a row without a substitute.
  bool substituteSamePerson;
  bool hasSubstitute;
  std::int64_t behaviour;  // 0: none
  std::int64_t quickSellValue;
  // Without a value the market data is delivered with a null status, meaning the card is not
  // listed. Such rows use the price -1, which must leave the input empty.
  std::optional<State> listing;
  std::int32_t price;
  std::int32_t listings;
  // What each action shows: its overlay's reason ("" when available).
  const char* toRoster;
  const char* swap;
  const char* quickSell;
  const char* market;
  bool listShown, delistShown;
  const char* priceText;
  // True when the roster action must replace its usual title and description with the pair about
  // another edition of the same person.
  bool duplicateTexts;
};

TEST_F(StatusDialogTest, EachKindOfPlayerGetsItsActionsAndReasons) {
  // The rows also settle which rule wins. An unsellable card worth 0 shows "unsellable", not
  // "cannot quick sell". Five listings block a card that is not listed yet, but not one that
  // already is. The same person as substitute blocks the swap and leaves the roster action open
  // with other texts. An active listing offers delisting alone, an expired one also listing again.
  const std::vector<ActionCase> cases = {
      {"roster card", Location::Roster, false, true, 0, 350, std::nullopt, -1, 0, "in roster", "", "in roster", "in roster", true, false, "",
       false},
      {"collection card with the same person as substitute", Location::Collection, true, true, 0, 350, std::nullopt, -1, 0, "", "duplicate",
       "", "", true, false, "", true},
      {"active listing at 12500", Location::Market, false, true, 0, 350, State::Active, 12500, 1, "", "in market", "", "", false, true,
       "12,500", false},
      {"expired listing", Location::Market, false, true, 0, 350, State::Expired, 900, 1, "", "in market", "", "", true, true, "900", false},
      {"quick-sell value 0", Location::Collection, false, true, 0, 0, std::nullopt, -1, 0, "", "", "cannot quick sell", "", true, false, "",
       false},
      {"unsellable with value 0", Location::Collection, false, true, 1, 0, std::nullopt, -1, 0, "", "", "unsellable", "unsellable", true,
       false, "", false},
      {"no substitute", Location::Collection, false, false, 0, 350, std::nullopt, -1, 0, "no substitute", "", "", "", true, false, "", false},
      {"no listing at the maximum count", Location::Collection, false, true, 0, 350, std::nullopt, -1, 5, "", "", "", "maximum", true, false,
       "", false},
      {"listed at the maximum count", Location::Market, false, true, 0, 350, State::Active, 700, 5, "", "in market", "", "", false, true,
       "700", false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    Build();  // every row on its own dialog
    auto player = Card(11, row.location, 900, 75);
    // Ids 11 and 12 differ in each row, so whether the two count as the same person rests on the
    // mainId alone.
    if (row.hasSubstitute) player->substituteUserPlayer = Card(12, Location::Roster, row.substituteSamePerson ? 900 : 901, 70);
    if (row.behaviour) {
      player->behaviour = std::make_shared<Orvex::Content::BehaviourViewModel>();
      player->behaviour->id = row.behaviour;
    }
    Open(player);
    auto& dialog = *view;
    // The fake presenter loads nothing, so the test delivers the data itself, part by part, with
    // the market data last.
    dialog.DidLoadRosterData(player);
    dialog.DidLoadSubstituteData(player);
    dialog.DidLoadQuickSellData(player, row.quickSellValue);
    dialog.DidLoadMinMaxValue(100, 20000);
    MarketStatusViewModelPtr status;
    if (row.listing) {
      status = std::make_shared<MarketStatusViewModel>();
      status->state = *row.listing;
    }
    dialog.DidLoadMarketData(player, status, row.price, row.listings);

    EXPECT_EQ(Reason(*dialog.toRosterView.get()), row.toRoster);
    EXPECT_EQ(Reason(*dialog.substituteView.get()), row.swap);
    EXPECT_EQ(Reason(*dialog.quickSellView.get()), row.quickSell);
    EXPECT_EQ(Reason(*dialog.toMarketView.get()), row.market);
    auto& market = *dialog.toMarketView.get();
    EXPECT_EQ(market._listButton->GetGameObject()->ActiveSelf(), row.listShown);
    EXPECT_EQ(market._delistButton->GetGameObject()->ActiveSelf(), row.delistShown);
    // Stays hidden in every row, the expired one included: there the ordinary list button is shown
    // for listing again.
    EXPECT_FALSE(market._relistButton->GetGameObject()->ActiveSelf());
    EXPECT_EQ(market.priceInputView->text(), row.priceText);
    // The expected reason doubles as the expected state of the button: no reason means that it can
    // be pressed.
    const bool quickSellOpen = std::string(row.quickSell).empty();
    EXPECT_EQ(dialog.quickSellView->button()->interactable(), quickSellOpen);
    auto* difference = dialog.toRosterView->_mainStatDifferenceIndicator.get();
    const bool compared = std::string(row.toRoster).empty();
    EXPECT_EQ(difference->toSubstituteUserPlayerBindableView->model == player, compared) << "the difference is bound only when the action is open";
    EXPECT_EQ(dialog.toRosterView->_titleTextView->text() == "Same person, other edition", row.duplicateTexts);
    EXPECT_EQ(dialog.toRosterView->_descriptionTextView->text() == "Replaces the other edition", row.duplicateTexts);
    // Opening and filling the dialog must ask for data once and start no action by itself.
    EXPECT_EQ(presenter->calls, std::vector<std::string>{"load"});
  }
}

TEST_F(StatusDialogTest, TheListButtonFollowsThePriceTextAndSendsWhatParses) {
  auto player = Card(21, Location::Collection, 1);
  Open(player);
  // No status, no price and no listings: the plain case in which the list button is shown and the
  // price input starts empty.
  view->DidLoadMarketData(player, nullptr, -1, 0);
  auto& market = *view->toMarketView.get();
  EXPECT_EQ(market._listButton->_defaultColor, Color::Gray) << "an empty input at wake";
  // The colour tells whether there is any text, not whether it is a number. The last field is what
  // must reach the presenter after parsing, with 0 for a text that does not parse.
  struct Row {
    const char* text;
    Color color;
    std::int64_t sent;
  };
  // "1,500" shows that the thousands separator is accepted on the way in, matching the "12,500"
  // that the dialog writes itself. The gray button of the empty row still passes its tap on, with
  // the price 0.
  const std::vector<Row> rows = {
      {"", Color::Gray, 0},
      {"1,500", Color::LightBlue, 1500},
      {"12.5", Color::LightBlue, 0},                 // a fraction does not parse: 0, refused by the presenter
      {"abc", Color::LightBlue, 0},                  // nor letters
      {"99999999999999999999", Color::LightBlue, 0},  // nor beyond 64 bits
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    // Setting the text alone must recolour the button; no further call on the view is needed.
    market.priceInputView->SetText(row.text);
    EXPECT_EQ(market._listButton->_defaultColor, row.color);
    Engine::PointerEventData tap;
    market._listButton->OnPointerClick(tap);
    EXPECT_EQ(presenter->calls.back(), "list");
    EXPECT_EQ(presenter->price, row.sent);
    EXPECT_EQ(presenter->currency, 1);
    EXPECT_EQ(presenter->player, player);
    EXPECT_FALSE(market._listButton->rootCanvasGroup()->interactable()) << "busy until the presenter answers";
    // The presenter's answer, here a failure, is what ends the busy state. Without it the next row
    // would begin with a blocked button.
    view->DidFailToChangePlayerStatus();
    EXPECT_TRUE(market._listButton->rootCanvasGroup()->interactable());
  }
}

TEST_F(StatusDialogTest, FromTheMarketACollectionCardIsSentToTheCollectionAndNotAutoMarked) {
  // Two places matter: where the dialog was opened from and where the card is now. The four rows
  // show that neither decides alone.
  struct Row {
    const char* name;
    Location from, location;
    bool cancelShown, autoMarks;
  };
  const std::vector<Row> rows = {
      {"market, collection card", Location::Market, Location::Collection, false, false},
      {"market, market card", Location::Market, Location::Market, true, false},
      {"collection, collection card", Location::Collection, Location::Collection, true, true},
      {"roster, roster card", Location::Roster, Location::Roster, true, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Build();
    Open(Card(31, row.location, 3), row.from);
    EXPECT_EQ(view->cancelButton->GetGameObject()->ActiveSelf(), row.cancelShown);
    // Exactly one of the two buttons is shown, so a single flag in the row describes both.
    EXPECT_EQ(view->sendToCollectionButton->GetGameObject()->ActiveSelf(), !row.cancelShown);
    EXPECT_EQ(view->actionCanvasGroup->alpha(), 0.0f) << "hidden until the market data";
    // Marking needs both the origin and the card to be in the collection. A collection card opened
    // from the market is not marked, and neither is a roster card opened from the roster.
    EXPECT_EQ(view->newIndicatorView->_autoMarkAsSeen, row.autoMarks) << "only from the collection";
  }
}

TEST_F(StatusDialogTest, EachActionShowsEveryBusyIndicatorAndCallsThePresenter) {
  auto player = Card(41, Location::Collection, 4);
  // The substitute has another mainId, 5 against 4, so the duplicate rule does not close the swap
  // action.
  player->substituteUserPlayer = Card(42, Location::Roster, 5);
  Open(player);
  view->DidLoadRosterData(player);
  view->DidLoadSubstituteData(player);
  view->DidLoadQuickSellData(player, 350);
  view->DidLoadMarketData(player, nullptr, -1, 0);
  // The action group is hidden until the market data and needs time to appear. Moving the clock by
  // 0.3 seconds brings it to full alpha, after which it must also accept input.
  engine.Advance(0.3);
  EXPECT_EQ(view->actionCanvasGroup->alpha(), 1.0f);
  EXPECT_TRUE(view->actionCanvasGroup->interactable());

  Engine::PointerEventData tap;
  // Pairs each button with the word the fake presenter records for it, so a button wired to the
  // wrong action fails under its own name.
  const std::vector<std::pair<UI::BaseButton*, const char*>> taps = {
      {view->toRosterView->button(), "to roster"},
      {view->substituteView->button(), "swap"},
      {view->quickSellView->button(), "quick sell"},
      {view->toMarketView->_delistButton.get(), "delist"},
  };
  for (const auto& [button, call] : taps) {
    SCOPED_TRACE(call);
    // The card has no listing, so the delist button is hidden. It is switched on by hand to let
    // the same loop tap it as well.
    view->toMarketView->_delistButton->GetGameObject()->SetActive(true);
    button->OnPointerClick(tap);
    EXPECT_EQ(presenter->calls.back(), call);
    EXPECT_EQ(presenter->player, player);
    // One tap must block all four actions, not just the tapped one, so that a second change cannot
    // start on the same card while the first is waiting.
    for (auto* busy : {view->toRosterView->button(), view->substituteView->button(), view->quickSellView->button(),
                       view->toMarketView->_listButton.get()})
      EXPECT_FALSE(busy->rootCanvasGroup()->interactable());
    // Success ends the busy state just as failure does in the price test, which leaves the buttons
    // ready for the next turn of the loop.
    view->DidChangePlayerStatus();
    EXPECT_TRUE(view->quickSellView->button()->rootCanvasGroup()->interactable());
  }
  ASSERT_TRUE(presenter->context);
  // The quick sell passes the place of its button under "origin". The value is stored as a shared
  // pointer to a RectTransform and has to be read back as that same type.
  auto origin = presenter->context->At("origin").As<std::shared_ptr<Engine::RectTransform>>();
  EXPECT_EQ(origin.get(), Engine::RectTransform::Of(view->quickSellView->button()->GetGameObject()));
}

TEST_F(StatusDialogTest, TheDifferenceShowsGainOrLossAgainstTheSubstitute) {
  // The last flag marks the downgrade row: it says that the player's own card is the one drawn
  // smaller, and it also selects the expected colour below.
  struct Row {
    const char* name;
    std::int32_t mine, theirs;
    bool isUpgrade;
    const char* text;
    bool mineScaled;
  };
  // The text is the player's rating minus the substitute's, with its sign: 78 against 70 gives
  // "+8", 64 against 70 gives "-6", and equal ratings give "+0", not an empty text.
  const std::vector<Row> rows = {
      {"equal", 70, 70, false, "+0", false},
      {"upgrade", 78, 70, true, "+8", false},
      {"downgrade", 64, 70, false, "-6", true},
  };
  // Wakes the dialog without Open(), since the indicator is bound directly and needs neither a
  // route nor loaded data.
  root->SetActive(true);
  auto& indicator = *view->toRosterView->_mainStatDifferenceIndicator.get();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto player = Card(51, Location::Collection, 6, row.mine);
    player->isUpgrade = row.isUpgrade;
    player->substituteUserPlayer = Card(52, Location::Roster, 7, row.theirs);
    indicator.Bind(player);
    EXPECT_EQ(indicator._substituteDifferenceValueTextView->text(), row.text);
    const auto color = indicator._substituteDifferenceValueTextView->color();
    // Equal ratings are tested first, so a tie is neutral. Of the rest, the downgrade flag picks
    // the loss colour, and what remains is a gain.
    EXPECT_EQ(color, row.mine == row.theirs ? indicator._neutralColor : row.mineScaled ? indicator._downgradeColor : indicator._upgradeColor);
    EXPECT_EQ(indicator._substituteDirectionIndicator->color(), color);
    const Engine::Vector3 full(1, 1, 1);
    // Exactly one of the two cards is reduced. In a downgrade it is the player's own, otherwise
    // the substitute's, and that includes the tie.
    EXPECT_EQ(indicator._toSubstitutePlayerRectTransform->localScale(), row.mineScaled ? indicator._downgradeScale : full);
    EXPECT_EQ(indicator._fromSubstitutePlayerRectTransform->localScale(), row.mineScaled ? full : indicator._downgradeScale);
    EXPECT_EQ(indicator.fromSubstituteUserPlayerBindableView->model, player->substituteUserPlayer);
    EXPECT_TRUE(indicator._fromSubstitutePlayerRectTransform->GetGameObject()->ActiveSelf());
  }

  SCOPED_TRACE("no substitute");
  auto alone = Card(53, Location::Collection, 6, 75);
  // The indicator still carries the downgrade row: "-6", a reduced card and a visible substitute.
  // Binding a player without a substitute must undo all of it, or the old comparison would stay on
  // the screen.
  indicator.Bind(alone);
  EXPECT_EQ(indicator._substituteDifferenceValueTextView->text(), "") << "nothing to compare with";
  EXPECT_FALSE(indicator._fromSubstitutePlayerRectTransform->GetGameObject()->ActiveSelf()) << "the drawn card shows alone";
  EXPECT_FALSE(indicator._substituteDirectionIndicator->GetGameObject()->ActiveSelf());
  EXPECT_EQ(indicator._toSubstitutePlayerRectTransform->localScale(), Engine::Vector3(1, 1, 1));
  EXPECT_EQ(indicator.toSubstituteUserPlayerBindableView->model, alone);
}

// On a real stack: the card's button opens the information screen with the player on its first
// tab, and cancel takes the dialog off the stack.
class StatusDialogNavigationTest : public Orvex::Presentation::Testing::NavigationFixture {
 protected:
  // The presenter is registered before any dialog is made. Home goes to the bottom of the stack,
  // so closing the dialog has a screen to return to and the expected names begin alike; the frames
  // let that first push settle.
  StatusDialogNavigationTest() {
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<IPlayerStatusDialogPresenter>(presenter);
    Start();
    stack->Add(Orvex::Presentation::Testing::MakeScreen("Home"), false, Orvex::Presentation::UIViewControllerPresentationMode::FullScreen);
    engine.RunFrames(3);
  }
  std::shared_ptr<FakePresenter> presenter = std::make_shared<FakePresenter>();
};

TEST_F(StatusDialogNavigationTest, TheCardOpensTheInformationOnItsFirstTabAndCancelCloses) {
  // Wires just the buttons and the card that this path touches. The action views are left out, so
  // the dialog must open, load and close without them.
  auto object = Engine::GameObject::Create("Status");
  object->SetActive(false);
  Engine::RectTransform::GetOrAdd(*object);
  auto dialog = object->AddComponent<PlayerStatusDialogView>();
  dialog->openPlayerButton = Button(object.get(), "Open").get();
  dialog->cancelButton = Button(object.get(), "Cancel").get();
  dialog->userPlayerBinding = Add<UserPlayerBindableView>(object.get(), "Card").get();
  auto controller = object->AddComponent<PlayerStatusDialogViewController>();
  controller->view = dialog;
  controller->_playerInformationDeeplink = Definition("Information");
  auto player = Card(61, Location::Collection, 8);
  auto route = std::make_shared<Orvex::Core::Dictionary>();
  route->Set("player", Orvex::Core::Value(player));
  // The route is set before the object wakes and is pushed, so the player is there when the stack
  // starts the dialog. Unlike in Open(), no test code calls ViewDidLoad: the single "load" below
  // comes from the stack.
  controller->SetContext(route);
  object->SetActive(true);
  stack->Add(controller, false, Orvex::Presentation::UIViewControllerPresentationMode::FullScreen);
  engine.RunFrames(5);
  ASSERT_EQ(Names(), (std::vector<std::string>{"Home", "Status"}));
  EXPECT_EQ(presenter->calls, std::vector<std::string>{"load"});
  EXPECT_EQ(presenter->player, player);

  Engine::PointerEventData tap;
  dialog->openPlayerButton->OnPointerClick(tap);
  engine.RunFrames(5);
  ASSERT_EQ(Names(), (std::vector<std::string>{"Home", "Status", "Information"}));
  // The context of the new top screen is what the dialog handed over: exactly two entries, the
  // same player object and the tab index 0, stored as a 32-bit integer and read back as one.
  auto opened = stack->topViewController()->context();
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->Count(), 2);
  EXPECT_EQ(opened->At("player").As<UserPlayerViewModelPtr>(), player);
  EXPECT_EQ(opened->At("initialtabindex").As<std::int32_t>(), 0);

  // Takes the information screen away first, so the dialog is on top again when its cancel button
  // is tapped.
  stack->Remove(stack->topViewController(), false);
  engine.RunFrames(5);
  dialog->cancelButton->OnPointerClick(tap);
  engine.Advance(1.0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Home"}));
}

// A dialog whose template names no information link (its module sits below the information
// screen's) opens the link the information screen's module set as the default; its own link wins.
TEST_F(StatusDialogNavigationTest, WithoutItsOwnLinkTheCardOpensTheDefaultInformationLink) {
  // A null own link means that the controller's field is left unset, and the last field names the
  // screen that must then appear.
  struct Case {
    const char* name;
    const char* own;
    const char* opened;
  };
  // The default is static and is set through the reference the function returns, so it holds for
  // all controllers, including those of later tests, until it is cleared at the end.
  PlayerStatusDialogViewController::DefaultPlayerInformationDeeplink() = Definition("DefaultInformation");
  for (const Case& c : {Case{"no own link", nullptr, "DefaultInformation"}, Case{"its own link", "Information", "Information"}}) {
    SCOPED_TRACE(c.name);
    auto object = Engine::GameObject::Create("Status");
    object->SetActive(false);
    Engine::RectTransform::GetOrAdd(*object);
    auto dialog = object->AddComponent<PlayerStatusDialogView>();
    dialog->openPlayerButton = Button(object.get(), "Open").get();
    dialog->userPlayerBinding = Add<UserPlayerBindableView>(object.get(), "Card").get();
    auto controller = object->AddComponent<PlayerStatusDialogViewController>();
    controller->view = dialog;
    // Set only when the row has a link of its own. In that row both links exist, which shows that
    // the own link comes before the default.
    if (c.own) controller->_playerInformationDeeplink = Definition(c.own);
    auto route = std::make_shared<Orvex::Core::Dictionary>();
    route->Set("player", Orvex::Core::Value(Card(61, Location::Collection, 8)));
    controller->SetContext(route);
    object->SetActive(true);
    stack->Add(controller, false, Orvex::Presentation::UIViewControllerPresentationMode::FullScreen);
    engine.RunFrames(5);
    Engine::PointerEventData tap;
    dialog->openPlayerButton->OnPointerClick(tap);
    engine.RunFrames(5);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Home", "Status", c.opened}));
    // Goes back to Home so that the next row starts from the same stack. The top screen is looked
    // up afresh each round, and frames are run before the names are counted again, to let the
    // removal take effect.
    while (Names().size() > 1) {
      stack->Remove(stack->topViewController(), false);
      engine.RunFrames(5);
    }
  }
  // Clears the shared default, so that later tests do not open this link by accident.
  PlayerStatusDialogViewController::DefaultPlayerInformationDeeplink() = nullptr;
}

}  // namespace
}  // namespace VNT::Players
