// The market status screens on a real scroll view and real buttons over recording presenters: the
// tab screen's first tab, the status list's groups, removals and keys, the count texts, the row
// cell's bindings, and the expired and active tabs' views and controllers.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/text/Culture.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/IContentRestrictionHandler.h"
#include "framework/presentation/tests/OpenContentRestrictions.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/styling/SpriteStyleDefinition.h"
#include "game/market/screens/status/MarketStatusScreens.h"

namespace VNT::Market {
namespace {

using Position = Players::Player::Position;
using Location = Players::UserPlayer::Location;
using Color = UI::BaseButton::ButtonColor;
using Lines = std::vector<std::string>;

// Besides the fields MakeList fills in, this makes the list's row matching, grouping key and
// header rule public, so that the tests can ask them directly with rows that are not in the list.
class ExposedList final : public MarketStatusCollectionView {
 public:
  using MarketStatusCollectionView::_cells;
  using MarketStatusCollectionView::_layout;
  using MarketStatusCollectionView::GetById;
  using MarketStatusCollectionView::GetKey;
  using MarketStatusCollectionView::IsDisabled;
  using MarketStatusCollectionView::SectionHasHeader;
};

// A listing row: listing `id`, owned card `id` × 10 at `position`.
MarketStatusViewModelPtr Row(std::int64_t id, Position position) {
  auto content = std::make_shared<Players::PlayerViewModel>();
  content->position = position;
  auto owned = std::make_shared<Players::UserPlayerViewModel>(Location::Market, false);
  // Removals name the owned card while selections name the listing. With different numbers a
  // mix-up shows at once: removing card 10 must take out listing 1.
  owned->id = id * 10;
  owned->content = content;
  auto row = std::make_shared<MarketStatusViewModel>();
  row->marketPlayerId = id;
  row->userPlayer = owned;
  return row;
}

// Builds a button without an indicator. The tests read its state from three places: interactable,
// the background tint through Look, and the content's alpha through Busy.
std::shared_ptr<UI::BaseButton> Button(Engine::GameObject* parent, const std::string& name) {
  auto object = Engine::GameObject::Create(name, parent);
  Engine::RectTransform::GetOrAdd(*object);
  auto root = object->AddComponent<Engine::CanvasGroup>();
  auto content = Engine::GameObject::Create(name + " content", object.get());
  auto contentGroup = content->AddComponent<Engine::CanvasGroup>();
  auto button = object->AddComponent<UI::BaseButton>();
  button->_rootCanvasGroup = root.get();
  button->_contentCanvasGroup = contentGroup.get();
  auto background = Engine::GameObject::Create(name + " background", object.get());
  Engine::RectTransform::GetOrAdd(*background);
  button->_backgroundImageView = background->AddComponent<Orvex::UI::UIImageView>().get();
  // Each colour's look tints the background with its own red value, so the look can be read back.
  for (int color = 0; color <= 7; ++color) {
    auto look = std::make_shared<Orvex::UI::SpriteStyleDefinition>();
    // Dividing by ten keeps the values 0 to 7 below 1 and a tenth apart, so colour 3 becomes red
    // 0.3 and each style can be told from the next.
    look->color = Engine::Color{static_cast<float>(color) / 10.0f, 0, 0, 1};
    button->_styles.push_back({static_cast<Color>(color), look});
  }
  button->SetStyle(Color::Green);
  return button;
}
// Undoes the tint: red 0.3 times ten rounds back to 3. Rounding matters, since a tenth has no
// exact float form and a plain cast could cut a result just under 3 down to 2.
Color Look(const UI::BaseButton& button) { return static_cast<Color>(std::lround(button._backgroundImageView->color().r * 10.0f)); }
// A busy button hides its content completely, so the test is for exactly zero. Buttons are checked
// right after a tap with no frame in between, which means a slow fade would not count as busy.
bool Busy(const UI::BaseButton& button) { return button._contentCanvasGroup->alpha() == 0.0f; }

// Its tasks are finished when they are returned, and it reports nothing to the view. A button's
// busy state therefore ends when the test calls the view's update method, not when the task
// completes.
class RecordingExpiredPresenter final : public IMarketStatusExpiredPresenter {
 public:
  Lines calls;
  // Binding is recorded as well, so a test that compares the whole record first clears what
  // opening the tab has left in it.
  void Bind(std::shared_ptr<IMarketStatusExpiredView>) override { calls.push_back("bind"); }
  void Unbind() override {}
  Engine::Task<void> LoadDataAsync() override {
    calls.push_back("load");
    return Engine::CompletedTask();
  }
  Engine::Task<void> RelistAllAsync() override {
    calls.push_back("relist all");
    return Engine::CompletedTask();
  }
  Engine::Task<void> RemoveAllExpiredAsync() override {
    calls.push_back("remove all");
    return Engine::CompletedTask();
  }
  // Notes the listing's id. For Row(1, ...) that gives "selected 1", whereas the owned card's id
  // would give 10.
  void HandleOnPlayerSelected(MarketStatusViewModelPtr row) override { calls.push_back("selected " + std::to_string(row->marketPlayerId)); }
};

// The counterpart for the active tab, which has no bulk actions: loading and selecting are what
// can be recorded after binding.
class RecordingActivePresenter final : public IMarketStatusActivePresenter {
 public:
  Lines calls;
  void Bind(std::shared_ptr<IMarketStatusActiveView>) override { calls.push_back("bind"); }
  void Unbind() override {}
  Engine::Task<void> LoadDataAsync() override {
    calls.push_back("load");
    return Engine::CompletedTask();
  }
  void HandleOnPlayerSelected(MarketStatusViewModelPtr row) override { calls.push_back("selected " + std::to_string(row->marketPlayerId)); }
};

// Shared ground for the status tests. It prepares the services, texts and row template; MakeList
// and Count then build the parts of a screen, and the tab fixtures below put them together.
class StatusScreensTest : public Orvex::CollectionView::Testing::CollectionViewFixture {
 protected:
  StatusScreensTest() {
    // Fixes the culture, so that texts holding numbers do not depend on the machine the tests run
    // on.
    Engine::Culture::SetCurrent(Engine::Culture("en-US"));
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(std::make_shared<Orvex::Core::MessageBus>());
    // Registered while still empty. The container and the fixture hold the same collection, so the
    // setting added a few lines below is found through the interface too.
    container.RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(settings);
    container.RegisterSingleton<IMarketStatusExpiredPresenter>(expiredPresenter);
    container.RegisterSingleton<IMarketStatusActivePresenter>(activePresenter);
    container.RegisterSingleton<Orvex::Presentation::IContentRestrictionHandler>(std::make_shared<Orvex::Presentation::Testing::OpenContentRestrictions>());
    auto setting = std::make_shared<Orvex::Content::SettingViewModel>();
    setting->name = "MaximumMarketPlayerAmount";
    setting->value = 8;
    // Stored under its own name, which is the identifier the active count text looks up. The value
    // 8 is the maximum in texts such as "2 of 8".
    settings->Add(setting->name, setting);
    UI::internal::StartingIndexPaths().clear();
    Engine::LocalizationSettings::Reset();
    auto en = Engine::Locale::CreateLocale("en");
    Engine::LocalizationSettings::AvailableLocales().AddLocale(en);
    Engine::LocalizationSettings::SetSelectedLocale(en);
    auto table = std::make_shared<Engine::StringTable>("StatusTest", "en");
    table->AddEntry("Count", "{0} listed");
    table->AddEntry("Active", "{0} of {1}");
    Engine::LocalizationSettings::StringDatabase().AddTable(table);

    auto rowObject = Engine::GameObject::Create("Row", templates.get());
    Engine::RectTransform::GetOrAdd(*rowObject);
    // The row template carries two child views, one for the card and one for the listing. Cells
    // made from it bind both, which ARowBindsItsCardAndItsListing checks.
    rowTemplate = rowObject->AddComponent<MarketStatusCollectionViewListCell>();
    auto card = Engine::GameObject::Create("Card", rowObject.get());
    Engine::RectTransform::GetOrAdd(*card);
    rowTemplate->userPlayerBindableView = card->AddComponent<Players::UserPlayerBindableView>().get();
    auto status = Engine::GameObject::Create("Status", rowObject.get());
    Engine::RectTransform::GetOrAdd(*status);
    rowTemplate->_marketStatusBindableView = status->AddComponent<MarketStatusBindableView>().get();
  }
  ~StatusScreensTest() override {
    // Destroyed ahead of the container and the localization settings, so the screen's components
    // end while their services still exist. It is null when a test has already cleaned up or never
    // built a list.
    if (viewObject) Engine::DestroyImmediate(viewObject.get());
    UI::internal::StartingIndexPaths().clear();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }

  // A status list with its count text inside `viewObject`, not yet woken.
  std::shared_ptr<ExposedList> MakeList() {
    viewObject = Engine::GameObject::Create("Status", canvas.get());
    Engine::RectTransform::GetOrAdd(*viewObject);
    // Stays inactive on return. The caller adds the remaining components and activates viewObject
    // itself, after which the list can take data.
    viewObject->SetActive(false);
    auto list = viewObject->AddComponent<ExposedList>();
    list->scrollView = scroll.get();
    list->_layout = VerticalLayout();
    list->_initialCellsPerFrameInstantiateLimit = 100;
    list->_cells.push_back({.template_ = rowTemplate, .initialBufferCapacity = 16});
    return list;
  }
  // Works for the plain and the active count component, since both have the three fields set here.
  // Call it after MakeList and before activation: it hangs the text under viewObject and points
  // the component at the given list.
  template <class TCount>
  std::shared_ptr<TCount> Count(ExposedList& list, const char* key) {
    auto count = Engine::GameObject::Create("Count", viewObject.get());
    Engine::RectTransform::GetOrAdd(*count);
    auto component = count->AddComponent<TCount>();
    auto text = Engine::GameObject::Create("Count text", count.get());
    Engine::RectTransform::GetOrAdd(*text);
    component->_textView = text->AddComponent<Orvex::UI::UITextView>().get();
    component->_localizedString = Engine::LocalizedString("StatusTest", key);
    component->_collectionView = &list;
    return component;
  }
  // Returns the listing ids of one group in display order. The group is dereferenced unchecked, so
  // the section must exist; the tests assert the sections first.
  static std::vector<std::int64_t> Ids(ExposedList& list, std::int32_t section) {
    std::vector<std::int64_t> ids;
    for (const auto& row : *list.GetValuesInSection(section)) ids.push_back(row->marketPlayerId);
    return ids;
  }

  std::shared_ptr<Orvex::Content::SettingViewModelCollection> settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
  std::shared_ptr<RecordingExpiredPresenter> expiredPresenter = std::make_shared<RecordingExpiredPresenter>();
  std::shared_ptr<RecordingActivePresenter> activePresenter = std::make_shared<RecordingActivePresenter>();
  std::shared_ptr<MarketStatusCollectionViewListCell> rowTemplate;
  std::shared_ptr<Engine::GameObject> viewObject;
};

TEST_F(StatusScreensTest, TheTabScreenStartsAtTheRoutesTabInEitherSpelling) {
  // The sold player's push opens the screen with {"initialtabindex": "2"}, a deep link's query
  // arrives in lower case too; "initialTabIndex" wins when both are given.
  struct Case {
    // The name is printed with a failed check, the route is copied into the screen's context, and
    // the tab is the index expected from it.
    const char* name;
    std::vector<std::pair<const char*, Orvex::Core::Value>> route;
    std::int32_t tab;
  };
  const std::vector<Case> cases = {
      {"the base's spelling, a number", {{"initialTabIndex", Orvex::Core::Value(std::int32_t{2})}}, 2},
      {"the push's spelling, a text", {{"initialtabindex", Orvex::Core::Value(std::string("2"))}}, 2},
      {"the lower-case spelling, a number", {{"initialtabindex", Orvex::Core::Value(std::int32_t{3})}}, 3},
      {"both spellings", {{"initialTabIndex", Orvex::Core::Value(std::int32_t{1})}, {"initialtabindex", Orvex::Core::Value(std::string("3"))}}, 1},
      {"neither", {{"other", Orvex::Core::Value(std::int32_t{2})}}, 0},
  };
  for (const auto& c : cases) {
    auto object = Engine::GameObject::Create("Tabs", canvas.get());
    Engine::RectTransform::GetOrAdd(*object);
    // The context has to be set before the screen wakes, so the object is built inactive and
    // activated after SetContext. Set later, the route could miss the moment when the first tab is
    // chosen.
    object->SetActive(false);
    auto controller = object->AddComponent<MarketStatusTabViewController>();
    controller->view = object->AddComponent<MarketStatusTabTabView>();
    auto route = std::make_shared<Orvex::Core::Dictionary>();
    for (const auto& [key, value] : c.route) route->Set(key, value);
    controller->SetContext(route);
    object->SetActive(true);
    engine.RunFrames(2);
    // A text such as "2" must come out as the number 2, and a route without either spelling gives
    // tab 0.
    EXPECT_EQ(controller->_initialIndex, c.tab) << c.name;
    // Each case gets a fresh screen, and the old one is removed so that it does not stay on the
    // canvas beside the next.
    Engine::DestroyImmediate(object.get());
  }
}

TEST_F(StatusScreensTest, SetRowsFormOneGroupAddedRowsJoinTheirPositionAndNoSectionHasAHeader) {
  auto list = MakeList();
  viewObject->SetActive(true);
  // The rows have different positions, QB and WR, and still end up in one group under Unknown.
  // Setting data does not group by position; adding rows later does.
  list->SetDataSource(std::make_shared<std::vector<MarketStatusViewModelPtr>>(std::vector{Row(1, Position::QB), Row(2, Position::WR)}));
  engine.RunFrames(3);
  ASSERT_EQ(list->sections(), (std::vector<Position>{Position::Unknown}));

  // New groups appear in the order in which their position first comes up: WR from row 3, then QB
  // from row 4, and row 5 joins WR. Row 1 is also a QB but stays in the Unknown group.
  list->AddPlayers({Row(3, Position::WR), Row(4, Position::QB), Row(5, Position::WR)});
  engine.RunFrames(3);
  ASSERT_EQ(list->sections(), (std::vector<Position>{Position::Unknown, Position::WR, Position::QB}));
  EXPECT_EQ(Ids(*list, 0), (std::vector<std::int64_t>{1, 2})) << "the loaded rows first";
  EXPECT_EQ(Ids(*list, 1), (std::vector<std::int64_t>{3, 5}));
  EXPECT_EQ(Ids(*list, 2), (std::vector<std::int64_t>{4}));
  for (std::int32_t section = 0; section < 3; ++section) EXPECT_FALSE(list->SectionHasHeader(section));
  EXPECT_EQ(list->GetTotalRowCount(), 5);

  // A row is the same row by its listing; an id names an owned card.
  EXPECT_TRUE(list->GetById(Row(3, Position::QB))(Row(3, Position::WR)));
  EXPECT_FALSE(list->GetById(Row(3, Position::QB))(Row(4, Position::WR)));
  // Listing 4 has owned card 40, so 40 matches and 4 does not. Passing a listing id to this
  // overload would find the wrong card or none.
  EXPECT_TRUE(list->GetById(std::int64_t{40})(Row(4, Position::QB)));
  EXPECT_FALSE(list->GetById(std::int64_t{4})(Row(4, Position::QB)));
  // The key is the row's real position, although rows that were set sit under Unknown. A removal
  // therefore cannot rely on the key to find the group.
  EXPECT_EQ(list->GetKey(Row(6, Position::K)), Position::K);
  EXPECT_FALSE(list->IsDisabled(Row(1, Position::QB))) << "no market screen excludes rows";
}

TEST_F(StatusScreensTest, RemovalsFindTheirRowInAnyGroupAndAMissOnlyReloads) {
  auto list = MakeList();
  int reloads = 0;
  // Counts the reload events. The cases below compare the count before and after a removal, so how
  // many reloads the set-up caused does not matter.
  list->OnDidReloadData.Add([&reloads] { ++reloads; });
  viewObject->SetActive(true);
  list->SetDataSource(std::make_shared<std::vector<MarketStatusViewModelPtr>>(std::vector{Row(1, Position::QB), Row(2, Position::WR)}));
  list->AddPlayers({Row(3, Position::WR)});
  engine.RunFrames(3);

  struct Case {
    const char* name;
    std::vector<std::pair<Position, std::int64_t>> pairs;
    std::vector<Position> sections;
    std::int32_t rows;
  };
  // The cases build on each other and must keep their order. From rows 1 and 2 under Unknown and
  // row 3 under WR, card 990 removes nothing, card 10 takes row 1, and card 30 takes row 3. That
  // leaves 3, 2 and then 1 row.
  for (const Case& c : {Case{"a card not shown", {{Position::QB, 990}}, {Position::Unknown, Position::WR}, 3},
                        Case{"a set row, named by its real position", {{Position::QB, 10}}, {Position::Unknown, Position::WR}, 2},
                        Case{"the last row of a group", {{Position::WR, 30}}, {Position::Unknown}, 1}}) {
    SCOPED_TRACE(c.name);
    const int before = reloads;
    list->RemovePlayers(c.pairs);
    engine.RunFrames(3);
    // A group that loses its last row disappears from the sections, while Unknown stays as long as
    // row 2 is in it.
    EXPECT_EQ(list->sections(), c.sections);
    EXPECT_EQ(list->GetTotalRowCount(), c.rows);
    // Holds for the miss as well: removing an unknown card changes no row but still sets the data
    // again, so listeners must expect a reload without a change.
    EXPECT_GT(reloads, before) << "the data is set again";
  }
}

TEST_F(StatusScreensTest, CountTextsShowTheRowsAndTheActiveOneTheMaximumWithoutFadingWhenNotAsked) {
  // The setting flag matters just for the active text, where it decides whether the identifier
  // names an existing setting.
  struct Case {
    const char* name;
    bool active;
    bool setting;
    std::string text;
  };
  for (const Case& c : {Case{"plain", false, true, "2 listed"}, Case{"active", true, true, "2 of 8"},
                        Case{"active without the setting", true, false, "2 of 0"}}) {
    SCOPED_TRACE(c.name);
    auto list = MakeList();
    std::shared_ptr<MarketStatusCollectionViewCountComponent> count;
    if (c.active) {
      auto active = Count<MarketStatusActiveCollectionViewCountComponent>(*list, "Active");
      // An identifier that is not in the settings gives a maximum of 0, so the text reads "2 of 0"
      // instead of failing. It is assigned before activation, like the other fields.
      active->_maxPlayersOnMarket.identifier = c.setting ? "MaximumMarketPlayerAmount" : "Missing";
      count = active;
    } else {
      count = Count<MarketStatusCollectionViewCountComponent>(*list, "Count");
    }
    viewObject->SetActive(true);
    list->SetDataSource(std::make_shared<std::vector<MarketStatusViewModelPtr>>(std::vector{Row(1, Position::QB), Row(2, Position::WR)}));
    engine.RunFrames(3);
    EXPECT_EQ(count->textView()->text(), c.text);
    // Full alpha after three frames shows that the text did not start a fade from transparent.
    EXPECT_FLOAT_EQ(count->textView()->color().a, 1.0f) << "shown at once";
    // Sets the count to zero but keeps the maximum, which gives "0 of 8". The list still holds its
    // two rows, so the zero does not come from counting them.
    count->SetEmptyCount();
    EXPECT_EQ(count->textView()->text(), c.active ? (c.setting ? "0 of 8" : "0 of 0") : "0 listed");
    // MakeList overwrites viewObject, so the screen of this round is destroyed here. Resetting the
    // pointer keeps the fixture's destructor from destroying the last one a second time.
    Engine::DestroyImmediate(viewObject.get());
    viewObject.reset();
  }
}

TEST_F(StatusScreensTest, ARowBindsItsCardAndItsListing) {
  auto list = MakeList();
  viewObject->SetActive(true);
  // Kept in a variable because the checks compare pointers: the cell's views must hold this very
  // row and its card, not equal copies.
  const auto row = Row(7, Position::QB);
  list->SetDataSource(std::make_shared<std::vector<MarketStatusViewModelPtr>>(std::vector{row}));
  engine.RunFrames(3);
  // Asks the list for the cell of the first row in the first section. The row is already loaded by
  // then, and a missing cell ends the test before it is dereferenced.
  auto cell = list->Dequeue<MarketStatusCollectionViewListCell>({.section = 0, .row = 0, .index = 0,
                                                                   .type = Orvex::CollectionView::UICollectionViewCellType::Cell});
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->userPlayerBindableView->model, row->userPlayer);
  EXPECT_EQ(cell->_marketStatusBindableView->model, row);
}

class ExpiredTabTest : public StatusScreensTest {
 protected:
  // Wires the expired tab on the inactive object from MakeList, then activates it and runs one
  // frame. The view is kept in the fixture because the tests drive it in place of the presenter.
  std::shared_ptr<MarketStatusExpiredViewController> Open() {
    auto list = MakeList();
    auto count = Count<MarketStatusCollectionViewCountComponent>(*list, "Count");
    view = viewObject->AddComponent<MarketStatusExpiredView>();
    view->collectionView = list.get();
    view->_countComponent = count.get();
    view->relistAllButton = Button(viewObject.get(), "Relist all").get();
    view->removeAllButton = Button(viewObject.get(), "Remove all").get();
    auto controller = viewObject->AddComponent<MarketStatusExpiredViewController>();
    controller->view = view;
    viewObject->SetActive(true);
    engine.RunFrames(1);
    return controller;
  }
  // Checks both buttons together, since the screen switches them as a pair. Neither may be busy;
  // enabled means interactable and green, disabled means not interactable and gray.
  void ExpectButtons(bool enabled) {
    for (auto* button : {view->relistAllButton.get(), view->removeAllButton.get()}) {
      EXPECT_FALSE(Busy(*button));
      EXPECT_EQ(button->interactable(), enabled);
      EXPECT_EQ(Look(*button), enabled ? Color::Green : Color::Gray);
    }
  }
  std::shared_ptr<MarketStatusExpiredView> view;
};

TEST_F(ExpiredTabTest, NothingExpiredShowsTheEmptyStateWithBothButtonsGrayAndRowsEnableThem) {
  auto controller = Open();
  // Checked before any rows have been loaded, so the gray state cannot be left over from an
  // earlier list.
  view->DidLoadNoData();
  engine.RunFrames(2);
  EXPECT_EQ(view->_countComponent->textView()->text(), "0 listed");
  ExpectButtons(false);

  view->DidLoadData({Row(1, Position::QB), Row(2, Position::WR)});
  engine.RunFrames(3);
  ExpectButtons(true);
  EXPECT_EQ(view->_countComponent->textView()->text(), "2 listed");

  // A withdrawal elsewhere takes its row out; the buttons follow at the next update.
  view->RemovePlayers({{Position::QB, 10}, {Position::WR, 20}});
  // Both cards are named by owned id, 10 and 20, and by their real positions although the rows sit
  // under Unknown. The list is empty once the frames have run.
  engine.RunFrames(3);
  EXPECT_EQ(view->collectionView->GetTotalRowCount(), 0);
  // With no rows left, this update turns the buttons off. In the next test the same method leaves
  // them on, because a row is still shown: the row count decides, not the failure.
  view->DidFailToLoadData();
  ExpectButtons(false);
}

TEST_F(ExpiredTabTest, EachAppearanceLoadsAndAButtonStaysBusyFromItsTapToTheNextUpdate) {
  auto controller = Open();
  expiredPresenter->calls.clear();
  controller->ViewWillAppear(false);
  // A second appearance loads again even though nothing changed in between, so data already
  // fetched does not hold a load back.
  controller->ViewWillAppear(false);
  EXPECT_EQ(expiredPresenter->calls, (Lines{"load", "load"}));
  view->DidLoadData({Row(1, Position::QB)});
  engine.RunFrames(3);

  Engine::PointerEventData tap;
  struct Case {
    const char* name;
    UI::BaseButton* button;
    const char* call;
    // A pointer to the view method that plays the presenter's answer, so one loop can cover both
    // buttons with their different failure updates.
    void (MarketStatusExpiredView::*update)();
  };
  for (const Case& c : {Case{"relist all, failed", view->relistAllButton.get(), "relist all", &MarketStatusExpiredView::DidFailToRelistPlayersOnMarket},
                        Case{"remove all, failed", view->removeAllButton.get(), "remove all", &MarketStatusExpiredView::DidFailToLoadData}}) {
    SCOPED_TRACE(c.name);
    expiredPresenter->calls.clear();
    c.button->OnPointerClick(tap);
    EXPECT_EQ(expiredPresenter->calls, (Lines{c.call}));
    // The presenter's task is already complete at this point, yet the button is still busy. It is
    // released by the update call in the next line.
    EXPECT_TRUE(Busy(*c.button));
    ((*view).*c.update)();
    // One row is still in the list, so a failed action makes both buttons usable again.
    ExpectButtons(true);
  }

  expiredPresenter->calls.clear();
  view->collectionView->onPlayerSelected.Raise(Row(1, Position::QB));
  // The listing's id is passed on, unlike in the sold tab, where a tap on a row has no effect.
  EXPECT_EQ(expiredPresenter->calls, (Lines{"selected 1"}));
}

class ActiveTabTest : public StatusScreensTest {
 protected:
  // Wires the active tab like the expired one but without buttons. The count's identifier is set
  // before activation, so the maximum of 8 is known from the first text on.
  std::shared_ptr<MarketStatusActiveViewController> Open() {
    auto list = MakeList();
    auto count = Count<MarketStatusActiveCollectionViewCountComponent>(*list, "Active");
    count->_maxPlayersOnMarket.identifier = "MaximumMarketPlayerAmount";
    view = viewObject->AddComponent<MarketStatusActiveView>();
    view->collectionView = list.get();
    view->_countComponent = count.get();
    auto controller = viewObject->AddComponent<MarketStatusActiveViewController>();
    controller->view = view;
    viewObject->SetActive(true);
    engine.RunFrames(1);
    return controller;
  }
  std::shared_ptr<MarketStatusActiveView> view;
};

TEST_F(ActiveTabTest, ListingsFollowTheMarketAndTheCountStandsAgainstTheMaximum) {
  auto controller = Open();
  activePresenter->calls.clear();
  controller->ViewWillAppear(false);
  EXPECT_EQ(activePresenter->calls, (Lines{"load"}));

  view->DidLoadNoData();
  // Read straight after the call with no frame run, so the empty text has to be written at once.
  EXPECT_EQ(view->_countComponent->textView()->text(), "0 of 8");

  view->DidLoadData({Row(1, Position::QB)});
  // One loaded row and three added ones make four, and the count text follows the additions
  // without a new load.
  view->AddPlayersToMarket({Row(2, Position::WR), Row(3, Position::WR), Row(4, Position::QB)});
  engine.RunFrames(3);
  EXPECT_EQ(view->collectionView->GetTotalRowCount(), 4);
  EXPECT_EQ(view->_countComponent->textView()->text(), "4 of 8");

  view->RemovePlayerFromMarket({{Position::QB, 999}});
  engine.RunFrames(3);
  EXPECT_EQ(view->collectionView->GetTotalRowCount(), 4) << "an unknown withdrawal changes nothing";
  // Card 30 belongs to listing 3, which was added under WR, so the four rows drop to three. The
  // unknown card 999 before it left them as they were.
  view->RemovePlayerFromMarket({{Position::WR, 30}});
  engine.RunFrames(3);
  EXPECT_EQ(view->collectionView->GetTotalRowCount(), 3);

  // A newly made row with the same listing id is enough, because the presenter's record uses the
  // id. Just the last entry is compared, since the load from the appearance is still in the
  // record.
  view->collectionView->onPlayerSelected.Raise(Row(4, Position::QB));
  EXPECT_EQ(activePresenter->calls.back(), "selected 4");
}

}  // namespace
}  // namespace VNT::Market
