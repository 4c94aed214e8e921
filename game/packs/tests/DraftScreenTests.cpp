// The draft screen's views: the round's title and caption, the selection and the continue button,
// a pick and a failed pick, the strip of picked players, and the controller's calls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Console.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/packs/presentation/DraftScreen.h"

namespace VNT::Packs {
namespace {

using Color = UI::BaseButton::ButtonColor;

// Option and player get the same id, so a test can identify an option by optionId on a card and by
// model->id in a slot of the strip.
DraftPickOptionViewModelPtr Option(std::int64_t id) {
  auto option = std::make_shared<DraftPickOptionViewModel>();
  option->optionId = id;
  option->userPlayer = std::make_shared<Players::UserPlayerViewModel>(Players::UserPlayer::Location::Unassigned, false);
  option->userPlayer->id = id;
  return option;
}

// Builds the draft screen from bare objects: a view, three cards, a strip with two slots and a
// continue button. No presenter is attached; the tests record what the view raises and call
// DidLoadRound(), DidDraftPick() and the like themselves.
class DraftScreenTest : public ::testing::Test {
 protected:
  DraftScreenTest() {
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    // The test brings its own table, so the expected titles do not hang on the wording of the
    // loaded texts. In "Round {0} of {1}" the first value is the round and the second the total,
    // giving "Round 1 of 2".
    auto table = std::make_shared<Engine::StringTable>("DraftTest", "en");
    table->AddEntry("Round", "Round {0} of {1}");
    table->AddEntry("Last", "Finish");
    table->AddEntry("Next", "Next round");
    Engine::LocalizationSettings::StringDatabase().AddTable(table);
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));

    root = Engine::GameObject::Create("Draft");
    Engine::RectTransform::GetOrAdd(*root);
    root->AddComponent<Engine::Canvas>();
    // The object stays inactive while parts are added and fields are set, so the components do not
    // wake with their pointers still null. It is activated once the wiring is complete.
    root->SetActive(false);
    view = root->AddComponent<DraftView>();
    view->_viewCanvasGroup = root->AddComponent<Engine::CanvasGroup>().get();
    view->_continueButton = Button(root.get(), "Continue");
    view->_draftRoundTextView = Part<Orvex::UI::UITextView>(root.get(), "Round");
    view->_continueButtonTextView = Part<Orvex::UI::UITextView>(root.get(), "Caption");
    view->_draftRoundLocalizedString = Engine::LocalizedString("DraftTest", "Round");
    view->_continueLastRoundLocalizedString = Engine::LocalizedString("DraftTest", "Last");
    view->_continueLocalizedString = Engine::LocalizedString("DraftTest", "Next");
    // Three cards set the limit that the test with five options runs into.
    for (int i = 0; i < 3; ++i) {
      auto* card = Part<DraftCardView>(root.get(), ("Card" + std::to_string(i)).c_str());
      card->_cardButton = Part<Orvex::UI::UIButton>(card->GetGameObject(), "Tap");
      card->_pickButton = Button(card->GetGameObject(), "Pick");
      card->userPlayerBindableView = Part<Players::UserPlayerBindableView>(card->GetGameObject(), "Player");
      cards.push_back(card);
      view->_draftCardViews.push_back(card);
    }
    strip = Part<DraftSelectedView>(root.get(), "Picked");
    strip->_canvasGroup = Part<Engine::CanvasGroup>(root.get(), "PickedGroup");
    // Two slots are the strip's capacity; the third pick in the strip test goes beyond it.
    for (int i = 0; i < 2; ++i)
      strip->_draftSelectedPlayersBindableViews.push_back(Part<Players::UserPlayerBindableView>(root.get(), ("Slot" + std::to_string(i)).c_str()));
    view->_draftSelectedView = strip;
    root->SetActive(true);
    // Comes after the buttons and cards are assigned, since these are what the view listens to.
    view->AddListeners();
    view->onContinue.Add([this](std::int64_t id) { heard.push_back("continue " + std::to_string(id)); });
    view->onNext.Add([this] { heard.push_back("next"); });
  }
  // The listeners are removed while the buttons still exist, then the objects are destroyed at
  // once, and the container is emptied last, so that the message bus can still be resolved during
  // destruction.
  ~DraftScreenTest() override {
    view->RemoveListeners();
    Engine::DestroyImmediate(root.get());
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  // Gives the button the two canvas groups it works on, as siblings under the same parent.
  // ContinueBusy() reads the content group. The three colours are listed without a definition, so
  // a test can check which colour was chosen but not how it looks.
  UI::BaseButton* Button(Engine::GameObject* parent, const char* name) {
    auto* button = Part<UI::BaseButton>(parent, name);
    button->_rootCanvasGroup = Part<Engine::CanvasGroup>(parent, (std::string(name) + "Group").c_str());
    button->_contentCanvasGroup = Part<Engine::CanvasGroup>(parent, (std::string(name) + "Content").c_str());
    for (auto color : {Color::Gray, Color::Orange, Color::LightBlue}) button->_styles.push_back({.color = color, .definition = nullptr});
    return button;
  }
  // Returns a raw pointer although the local handle ends here. The object belongs to its parent,
  // so the pointer is good until the fixture destroys the root.
  template <class T>
  T* Part(Engine::GameObject* parent, const char* name) {
    auto object = Engine::GameObject::Create(name, parent);
    Engine::RectTransform::GetOrAdd(*object);
    return object->AddComponent<T>().get();
  }
  // Raises the card's click event directly, without pointer input or hit testing. The index counts
  // from zero.
  void Tap(int card) { cards[static_cast<std::size_t>(card)]->_cardButton->onClick.Raise(); }
  void Continue() { view->_continueButton->onClick.Raise(); }
  // The busy indicator hides the button's content.
  bool ContinueBusy() const { return view->_continueButton->_contentCanvasGroup->alpha() == 0.0f; }

  // Declared first and so destroyed last, after the objects and views that live in it.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> root;
  std::shared_ptr<DraftView> view;
  std::vector<DraftCardView*> cards;
  DraftSelectedView* strip = nullptr;
  std::vector<std::string> heard;
};

TEST_F(DraftScreenTest, RoundsAreCountedFromOneAndTheLastIsOrange) {
  struct Row {
    std::int32_t round, rounds;
    const char* title;
    const char* caption;
    bool last;
    Color style;
  };
  // The view receives a round counted from zero and shows it plus one: round 1 of 2 reads "Round 2
  // of 2" and is the last, as 1 + 1 equals 2. A draft of one round is first and last at once and
  // takes the caption "Finish".
  const std::vector<Row> rows = {{0, 2, "Round 1 of 2", "Next round", false, Color::LightBlue},
                                 {1, 2, "Round 2 of 2", "Finish", true, Color::Orange},
                                 {0, 1, "Round 1 of 1", "Finish", true, Color::Orange}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    SCOPED_TRACE(row.title);
    view->DidLoadRound(row.round, row.rounds, {Option(11), Option(12), Option(13)});
    EXPECT_EQ(view->_draftRoundTextView->text(), row.title);
    EXPECT_EQ(view->_continueButtonTextView->text(), row.caption);
    EXPECT_EQ(view->lastRound(), row.last);
    EXPECT_TRUE(view->_viewCanvasGroup->interactable()) << "shown when the appear sequence starts";
    EXPECT_EQ(cards[2]->model()->optionId, 13);
    // Each row taps a different card, 0, then 1, then 2, so no tap lands on a card that an earlier
    // row has selected.
    Tap(static_cast<int>(i));
    EXPECT_EQ(view->_continueButton->_defaultColor, row.style) << "the style a selection gives the continue button";
    EXPECT_TRUE(view->_continueButton->interactable());
  }
}

// Goes through a selection of two cards, a failed pick, a second try and a successful pick,
// checking at each stage whether the continue button is usable and whether it is busy.
TEST_F(DraftScreenTest, TheLastTappedCardIsPickedAndAllTappedCardsLeaveSelected) {
  view->DidLoadRound(0, 2, {Option(11), Option(12), Option(13)});
  EXPECT_FALSE(view->_continueButton->interactable()) << "nothing selected yet";
  Tap(0);
  Tap(1);
  EXPECT_TRUE(cards[0]->isSelected()) << "a card tapped earlier stays selected";
  EXPECT_TRUE(cards[1]->isSelected());
  // Both cards stay marked, but one option is sent: card 1 was tapped last, so it is 12 and not
  // 11.
  EXPECT_EQ(view->selectedOption()->optionId, 12);
  EXPECT_TRUE(view->_continueButton->interactable());
  EXPECT_EQ(view->_continueButton->_defaultColor, Color::LightBlue) << "not the last round";
  EXPECT_FALSE(ContinueBusy());
  // Nothing answers this request on its own, so the pick stays pending until the test reports a
  // failure or a success.
  Continue();
  EXPECT_EQ(heard, (std::vector<std::string>{"continue 12"}));
  EXPECT_FALSE(view->_continueButton->interactable()) << "busy while the pick is pending";
  EXPECT_TRUE(ContinueBusy());

  view->DidFailToDraftPick();
  EXPECT_TRUE(cards[1]->isSelected()) << "a failed pick keeps the selection";
  EXPECT_TRUE(view->_continueButton->interactable()) << "and continue usable again";
  EXPECT_FALSE(ContinueBusy()) << "and no longer busy";
  Continue();
  EXPECT_TRUE(ContinueBusy());
  view->DidDraftPick();
  // The checks run two frames after the pick, so the view may raise "next" and reset itself within
  // those frames rather than inside DidDraftPick().
  engine.RunFrames(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"continue 12", "continue 12", "next"}));
  // Continue was pressed twice, yet the strip holds one entry, because the failed try added
  // nothing.
  EXPECT_EQ(strip->selected().size(), 1u);
  EXPECT_EQ(strip->selected()[0]->optionId, 12);
  EXPECT_FALSE(cards[0]->isSelected() || cards[1]->isSelected()) << "every card deselected for the next round";
  EXPECT_EQ(view->selectedOption(), nullptr);
  EXPECT_FALSE(view->_continueButton->interactable());
  EXPECT_FALSE(ContinueBusy()) << "the next round starts without the busy indicator";
}

TEST_F(DraftScreenTest, TheStripGrowsShowsOnlyForSeveralRoundsAndHidesWhenFull) {
  // False stands for a draft of several rounds and true for one of a single round, the case built
  // further down.
  strip->Configure(false);
  EXPECT_FALSE(strip->_canvasGroup->interactable());
  strip->DidSelectDraftOption(Option(1));
  // Thirty frames leave time for the strip to appear, while the hiding further down is checked
  // after just three.
  engine.RunFrames(30);
  EXPECT_TRUE(strip->_canvasGroup->interactable()) << "several rounds: shown with its first entry";
  EXPECT_EQ(strip->_draftSelectedPlayersBindableViews[0]->model->id, 1);
  EXPECT_EQ(strip->_draftSelectedPlayersBindableViews[1]->model, nullptr);
  strip->DidSelectDraftOption(Option(2));
  // The third pick finds both slots taken. It is not stored, so selected() stays at 2, and it
  // makes the strip hide.
  strip->DidSelectDraftOption(Option(3));
  engine.RunFrames(3);
  EXPECT_EQ(strip->selected().size(), 2u) << "no more entries than slots";
  EXPECT_FALSE(strip->_canvasGroup->interactable()) << "more picks than slots hide it at once";

  // A second strip is built under its own inactive holder, so its group and slot are set before it
  // wakes. Its parent is the root, so the fixture destroys it with the rest.
  auto holder = Engine::GameObject::Create("OneRoundDraft", root.get());
  Engine::RectTransform::GetOrAdd(*holder);
  holder->SetActive(false);
  auto* single = Part<DraftSelectedView>(holder.get(), "OneRound");
  single->_canvasGroup = Part<Engine::CanvasGroup>(holder.get(), "OneRoundGroup");
  // One slot and one pick fill this strip without overflowing it, so its staying hidden comes from
  // Configure(true) and not from too many picks.
  single->_draftSelectedPlayersBindableViews.push_back(Part<Players::UserPlayerBindableView>(holder.get(), "OnlySlot"));
  holder->SetActive(true);
  EXPECT_FALSE(single->_canvasGroup->interactable()) << "off from its wake";
  single->Configure(true);
  single->DidSelectDraftOption(Option(4));
  engine.RunFrames(30);
  EXPECT_FALSE(single->_canvasGroup->interactable()) << "one round: the strip never changes visibility";
}

TEST_F(DraftScreenTest, OptionsBeyondTheCardsAreLeftOut) {
  // Keeps the warnings that contain "DraftView - " and cuts off whatever stands before it, so
  // neither other warnings nor a log prefix affects the comparison.
  auto warnings = [](const Engine::ConsoleCapture& console) {
    std::vector<std::string> found;
    for (const auto& text : console.Texts(Engine::LogType::Warning))
      if (text.find("DraftView - ") != std::string::npos) found.push_back(text.substr(text.find("DraftView - ")));
    return found;
  };
  {
    // The inner block ends this capture before the next one starts, which keeps the two loads'
    // messages apart.
    Engine::ConsoleCapture console;
    view->DidLoadRound(0, 1, {Option(1), Option(2), Option(3)});
    EXPECT_TRUE(warnings(console).empty()) << "as many options as cards";
  }
  Engine::ConsoleCapture console;
  // Five options meet three cards: the first three are shown in order and 5 - 3 = 2 are left out,
  // the number the warning names.
  view->DidLoadRound(0, 1, {Option(1), Option(2), Option(3), Option(4), Option(5)});
  EXPECT_EQ(cards[0]->model()->optionId, 1);
  EXPECT_EQ(cards[2]->model()->optionId, 3);
  EXPECT_EQ(warnings(console), (std::vector<std::string>{"DraftView - 2 option(s) beyond the 3 card views are not shown"}));
}

}  // namespace
}  // namespace VNT::Packs
