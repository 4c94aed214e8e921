// What the book's bindings write (percentages, progress, reward texts and bars, the claimed overlay,
// the status sprite, the definition's sprites and title), the index entries and the index page that
// fills them, and the book's tile.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/progress/UIProgressBar.h"
#include "game/progression/collection-book/presentation/ScrapbookBindings.h"
#include "game/progression/collection-book/presentation/ScrapbookIndexPage.h"

namespace VNT::Progression {
namespace {

using State = Orvex::UI::StyleBootstrap::State;

std::shared_ptr<Engine::GameObject> Ui(const char* name, Engine::GameObject* parent = nullptr) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// Fills in the definition, the reward step and the reward inside it, so that a binding can follow
// these pointers. The claimable flag sits on the reward step, not on the group, and a completed
// time of 0 stands for a group that is not complete.
ScrapbookViewModelPtr Group(std::int64_t id, std::int64_t collected, std::int64_t collectible, bool claimable = false,
                            std::int64_t completed = 0) {
  auto group = std::make_shared<ScrapbookViewModel>();
  group->definition = std::make_shared<ScrapbookGroupDefinition>();
  group->definition->id = id;
  group->collectedPoints = collected;
  group->collectiblePoints = collectible;
  group->completedTimestamp = completed;
  group->reward = std::make_shared<ScrapbookRewardViewModel>();
  group->reward->reward = std::make_shared<Orvex::Content::RewardViewModel>();
  group->reward->isClaimAble = claimable;
  return group;
}

// The reward (400, 900) at `points`, current when inside it.
ScrapbookRewardViewModelPtr Step(std::int64_t points, bool claimable = false, bool held = false) {
  auto step = std::make_shared<ScrapbookRewardViewModel>();
  step->reward = std::make_shared<Orvex::Content::RewardViewModel>();
  step->reward->result = 900;
  step->collectionPointsRange = {400, 900};
  step->progress = points;
  // The range is half open: 400 and 899 are current, 900 is not. A step at 300 is locked without
  // being current, and one at 900 is neither.
  step->isCurrent = 400 <= points && points < 900;
  step->isLocked = points < 900;
  step->isClaimAble = claimable;
  // Held is independent of claimable, so a test can build a step that is flagged claimable but has
  // no user reward behind it.
  if (held) step->userReward = std::make_shared<Orvex::Content::UserRewardViewModel>();
  return step;
}

// Stands in for real style data and notes the states it is asked to apply, in order. It writes
// through a raw pointer, so the vector must outlive the recorder's last use.
class Recorder final : public Orvex::UI::StyleBootstrap::BaseStyleData {
 public:
  std::vector<State>* applied;
  explicit Recorder(std::vector<State>* into) : applied(into) {}
  void ApplyStyles(State state) override { applied->push_back(state); }
};

// Gives a test one root under which its components are created, and destroys that root in the
// destructor's body, while the harness member is still alive.
class ScrapbookBindingTest : public ::testing::Test {
 protected:
  ~ScrapbookBindingTest() override { Engine::DestroyImmediate(root.get()); }
  // Puts the component on a new child of the root, so that two bound components do not share an
  // object.
  template <class T>
  std::shared_ptr<T> Add(const char* name) {
    return Ui(name, root.get())->AddComponent<T>();
  }
  // Must stay above the root: members are initialised in order of declaration, and the root's
  // initialiser already creates a game object.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> root = Ui("Root");
};

TEST_F(ScrapbookBindingTest, GroupPercentagesAndProgress) {
  struct Case {
    std::int64_t collected, collectible;
    const char* percent;
  };
  // 5 of 0 (inconsistent points) would convert an infinite quotient: shown as 0.
  const std::vector<Case> cases = {{37, 150, "24%"}, {0, 120, "0%"}, {119, 120, "99%"}, {120, 120, "100%"}, {0, 0, "0%"}, {5, 0, "0%"}};
  for (const auto& c : cases) {
    EXPECT_EQ(ScrapbookBindingTexts::Percentage(*Group(1, c.collected, c.collectible)), c.percent) << c.collected << "/" << c.collectible;
  }
  auto text = Add<Orvex::UI::UITextView>("Percent");
  ScrapbookProgressBarPercentageTextBinding().Bind(text, Group(1, 37, 150));
  EXPECT_EQ(text->text(), "24%");
  ScrapbookProgressTextBinding().Bind(text, Group(1, 37, 150));
  EXPECT_EQ(text->text(), "37/150");
  auto bar = Add<Orvex::UI::UIProgressBar>("Bar");
  int callbacks = 0;
  bar->OnValueChanged.Add([&](float) { ++callbacks; });
  // The range is in points, 0 to 120, while the value read back is the fraction of that range: 30
  // / 120 = 0.25.
  ScrapbookProgressBarBinding().Bind(bar, Group(1, 30, 120));
  EXPECT_EQ(bar->range().min, 0);
  EXPECT_EQ(bar->range().max, 120);
  EXPECT_FLOAT_EQ(bar->value, 0.25f);
  EXPECT_EQ(callbacks, 0) << "set without callback";
}

TEST_F(ScrapbookBindingTest, TheClaimedOverlayShowsOnlyForACompleteGroupWithNothingToClaim) {
  auto overlay = Add<Engine::CanvasGroup>("Claimed");
  struct Case {
    bool claimable;
    std::int64_t completed;
    float alpha;
  };
  // One overlay serves all four combinations. The first shows it and the second must hide it
  // again, so the binding has to write the alpha in both directions.
  for (const auto& c : std::vector<Case>{{false, 1, 1}, {true, 1, 0}, {false, 0, 0}, {true, 0, 0}}) {
    ScrapbookClaimedCanvasGroupBinding().Bind(overlay, Group(1, 0, 1, c.claimable, c.completed));
    EXPECT_EQ(overlay->alpha(), c.alpha) << "claimable " << c.claimable << ", completed " << c.completed;
  }
}

TEST_F(ScrapbookBindingTest, TheDefinitionsSpritesAndTitle) {
  auto group = Group(1, 0, 1);
  auto& definition = *group->definition;
  // Four different sprites go into one reused image, so a binding that read a neighbouring field
  // would fail its own comparison.
  definition.header = std::make_shared<Engine::Sprite>(Engine::Sprite::Definition{.name = "header"});
  definition.pageLeft = std::make_shared<Engine::Sprite>(Engine::Sprite::Definition{.name = "left"});
  definition.pageRight = std::make_shared<Engine::Sprite>(Engine::Sprite::Definition{.name = "right"});
  definition.placeholder = std::make_shared<Engine::Sprite>(Engine::Sprite::Definition{.name = "placeholder"});
  definition.groupNameLocalizedString = Engine::LocalizedString("Scrapbook", "Rookies");
  auto image = Add<Orvex::UI::UIImageView>("Image");
  ScrapbookSectionGroupHeaderSpriteBinding().Bind(image, group);
  EXPECT_EQ(image->sprite(), definition.header);
  ScrapbookSectionGroupPageLeftSpriteBinding().Bind(image, group);
  EXPECT_EQ(image->sprite(), definition.pageLeft);
  ScrapbookSectionGroupPageRightSpriteBinding().Bind(image, group);
  EXPECT_EQ(image->sprite(), definition.pageRight);
  ScrapbookSectionGroupPlaceholderSpriteBinding().Bind(image, group);
  EXPECT_EQ(image->sprite(), definition.placeholder);
  auto title = Add<Orvex::UI::LocalizeStringEvent>("Title");
  // Despite its name this binding sets no sprite: it hands the group's localized name to the text
  // component, and the test compares the table entry.
  ScrapbookSectionTitleSpriteBinding().Bind(title, group);
  EXPECT_EQ(title->StringReference().TableEntryReference(), "Rookies");
}

TEST_F(ScrapbookBindingTest, RewardStepsTextsBarsAndStatus) {
  struct Case {
    const char* name;
    ScrapbookRewardViewModelPtr step;
    float bar;
    std::string text;
  };
  // The bar's value is in points: the progress itself while the step is current, the upper bound
  // of 900 once it is reached or passed, and 0 before the range begins, even though 300 points are
  // held. The text has the progress in front only for the current step. It is empty for the
  // unclaimable step at 1,000, but a step exactly at 900 still shows its threshold.
  const std::vector<Case> cases = {
      {"current at 620", Step(620), 620, "<sprite name=\"CP\"> 620/ 900"},
      {"passed at 1,000, not claimable", Step(1'000), 900, ""},
      {"later at 300", Step(300), 0, "<sprite name=\"CP\"> 900"},
      {"claimable at 900", Step(900, true, true), 900, "<sprite name=\"CP\"> 900"},
      {"exactly at the threshold, claimed", Step(900), 900, "<sprite name=\"CP\"> 900"},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(ScrapbookBindingTexts::RewardBarValue(*c.step), c.bar) << c.name;
    EXPECT_EQ(ScrapbookBindingTexts::RewardProgress(*c.step), c.text) << c.name;
  }
  auto bar = Add<Orvex::UI::UIProgressBar>("Bar");
  // The bar runs over the step's own range, not from zero: (650 - 400) / (900 - 400) = 0.5.
  ScrapbookRewardProgressBarBinding().Bind(bar, Step(650));
  EXPECT_EQ(bar->range().min, 400);
  EXPECT_EQ(bar->range().max, 900);
  EXPECT_FLOAT_EQ(bar->value, 0.5f);

  auto button = Add<Engine::CanvasGroup>("Claim");
  // The button needs both the claimable flag and a user reward; the second binding drops just the
  // user reward and the alpha goes to 0.
  ScrapbookRewardClaimButtonCanvasGroupBinding().Bind(button, Step(900, true, true));
  EXPECT_EQ(button->alpha(), 1);
  ScrapbookRewardClaimButtonCanvasGroupBinding().Bind(button, Step(900, true, false));
  EXPECT_EQ(button->alpha(), 0) << "no user reward held";

  ScrapbookRewardStatusSpriteBinding status;
  status._lockedSprite = std::make_shared<Engine::Sprite>(Engine::Sprite::Definition{.name = "locked"});
  status._claimSprite = std::make_shared<Engine::Sprite>(Engine::Sprite::Definition{.name = "claim"});
  status._claimedSprite = std::make_shared<Engine::Sprite>(Engine::Sprite::Definition{.name = "claimed"});
  auto image = Add<Orvex::UI::UIImageView>("Status");
  // A contradictory step, below its threshold yet claimable and held, built to show that the lock
  // is decided first.
  auto lockedButClaimable = Step(620, true, true);
  struct Status {
    ScrapbookRewardViewModelPtr step;
    const char* sprite;
  };
  // The order of choice is locked, then claim, then claimed. At 620 the threshold of 900 is not
  // reached, so the locked sprite wins whatever the other flags say; at 1,000 without a claimable
  // reward the step counts as claimed.
  for (const auto& s : std::vector<Status>{{Step(620), "locked"}, {lockedButClaimable, "locked"}, {Step(900, true, true), "claim"},
                                            {Step(1'000), "claimed"}}) {
    status.Bind(image, s.step);
    EXPECT_EQ(image->sprite()->name(), s.sprite) << "points " << s.step->progress;
  }
}

// Adds index entries wired by hand and a jump action that records its calls instead of moving the
// book.
class ScrapbookIndexTest : public ScrapbookBindingTest {
 protected:
  // Holds the shared pointers of one entry's parts, because the cell is given raw ones, together
  // with the list of states its style was asked for.
  struct Entry {
    std::shared_ptr<ScrapbookIndexPageCellView> cell;
    std::shared_ptr<Orvex::UI::UIButton> button;
    std::shared_ptr<ScrapbookBindableView> group;
    std::shared_ptr<Orvex::Content::RewardBindableView> reward;
    std::vector<State> styles;
  };
  // The entry lives on the heap because its recorder points at the styles member. A vector of
  // entries may then grow and move the unique pointers without changing that address.
  std::unique_ptr<Entry> MakeEntry() {
    auto entry = std::make_unique<Entry>();
    auto object = Ui("Entry", root.get());
    entry->cell = object->AddComponent<ScrapbookIndexPageCellView>();
    auto style = object->AddComponent<Orvex::UI::StyleBootstrap>();
    // Replaces the style data with the recorder alone, so the list holds just what the cell
    // applies.
    style->_styleData = std::vector<std::shared_ptr<Orvex::UI::StyleBootstrap::BaseStyleData>>{std::make_shared<Recorder>(&entry->styles)};
    entry->cell->_styleBootstrap = style.get();
    entry->button = Ui("Link", object.get())->AddComponent<Orvex::UI::UIButton>();
    entry->cell->_linkToSectionButton = entry->button.get();
    entry->group = Ui("Group", object.get())->AddComponent<ScrapbookBindableView>();
    entry->cell->_scrapbookBindableView = entry->group.get();
    entry->reward = Ui("Reward", object.get())->AddComponent<Orvex::Content::RewardBindableView>();
    entry->cell->_rewardBindableView = entry->reward.get();
    return entry;
  }
  std::vector<std::pair<PageType, std::int32_t>> jumps;
  // Captures the fixture, so a cell must not raise it after the test object is gone.
  JumpAction jump = [this](PageType type, std::int32_t id) { jumps.emplace_back(type, id); };
};

TEST_F(ScrapbookIndexTest, AnEntryStylesItsGroupAndJumpsToItsPagesOnce) {
  auto entry = MakeEntry();
  struct Case {
    ScrapbookViewModelPtr group;
    State style;
  };
  // A waiting reward outranks completion: group 2 has a completed time like group 1, but is
  // highlighted because it is claimable. Selected means complete with nothing left to claim, and
  // Default is neither.
  const std::vector<Case> cases = {{Group(1, 1, 1, false, 77), State::Selected},
                                   {Group(2, 1, 1, true, 77), State::Highlighted},
                                   {Group(3, 0, 1, false, 0), State::Default}};
  for (const auto& c : cases) {
    entry->cell->Configure(c.group, jump);
    EXPECT_EQ(entry->styles.back(), c.style) << c.group->definition->id;
    EXPECT_EQ(entry->group->model, c.group);
    EXPECT_EQ(entry->reward->model, c.group->reward->reward);
  }
  // A single click after three configurations must give a single jump, to group 3. The listener
  // therefore reads the cell's current group when clicked and not the one it was attached with.
  entry->button->onClick.Raise();
  EXPECT_EQ(jumps, (std::vector<std::pair<PageType, std::int32_t>>{{PageType::Collection, 3}})) << "attached once over three configurations";

  // The 64-bit id is 2^32 + 5. The jump takes a 32-bit id, so just the low half, 5, arrives.
  auto big = Group(4'294'967'301, 0, 1);
  entry->cell->Configure(big, jump);
  jumps.clear();
  entry->cell->LinkToSection();
  EXPECT_EQ(jumps, (std::vector<std::pair<PageType, std::int32_t>>{{PageType::Collection, 5}})) << "the id cut to 32 bits";

  const auto styled = entry->styles.size();
  // Configuring without a group leaves the cell's model, style and jump as they were, but binds
  // the reward view with null. The new action fails the test if it is ever called, which the click
  // below would do if it had replaced the earlier one.
  entry->cell->Configure(nullptr, [](PageType, std::int32_t) { FAIL() << "kept the earlier jump"; });
  EXPECT_EQ(entry->styles.size(), styled) << "no group: the style stays";
  EXPECT_EQ(entry->cell->viewModel(), big);
  EXPECT_EQ(entry->reward->model, nullptr) << "bound with none";
  jumps.clear();
  entry->button->onClick.Raise();
  EXPECT_EQ(jumps.size(), 1u);
}

TEST_F(ScrapbookIndexTest, AnIndexPageGivesEachEntryItsGroupFromTheStartIndex) {
  auto page = Ui("Page", root.get())->AddComponent<ScrapbookIndexPagePoolAbleView>();
  std::vector<std::unique_ptr<Entry>> entries;
  for (int i = 0; i < 6; ++i) {
    entries.push_back(MakeEntry());
    page->_scrapbookBindableViews.push_back(entries.back()->cell);
  }
  auto number = Ui("Number", root.get())->AddComponent<Orvex::UI::UITextView>();
  page->_pageNumberTextView = number.get();
  // A claimable group, so the entries it fills are highlighted and differ from the groups of the
  // page, which are not claimable.
  auto earlier = Group(99, 0, 1, true);
  for (int i = 3; i < 6; ++i) entries[static_cast<std::size_t>(i)]->cell->Configure(earlier, jump);

  auto spread = std::make_shared<Page>();
  // Fifteen groups read from index 12 leave three, 12 to 14, for six entries. The last three
  // entries have no group to take and must keep what they were given before.
  for (int g = 0; g < 15; ++g) spread->models.push_back(Group(100 + g, 0, 1));
  spread->pageNumber = 7;
  // The start index also decides the number shown: from 12 the page counts as the right one of its
  // spread, so 7 becomes 8.
  page->Configure(spread, 12, jump);
  EXPECT_EQ(number->text(), "8") << "a right page shows the next number";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(entries[static_cast<std::size_t>(i)]->cell->viewModel(), spread->models[static_cast<std::size_t>(12 + i)]);
  for (int i = 3; i < 6; ++i) {
    const auto& entry = *entries[static_cast<std::size_t>(i)];
    EXPECT_EQ(entry.cell->viewModel(), earlier) << "entry " << i << " keeps its state";
    EXPECT_EQ(entry.styles.back(), State::Highlighted);
  }
  // Without a page the call must return before it touches an entry, so entry 0 still has the group
  // from index 12.
  page->Configure(nullptr, 0, jump);
  EXPECT_EQ(entries[0]->cell->viewModel(), spread->models[12]) << "no page: entries untouched";
}

// Counts the loads and returns a finished task, so the tile has nothing to wait for. It keeps the
// bound view until it is unbound.
class CountingTilePresenter final : public IScrapbookTilePresenter {
 public:
  int loads = 0;
  std::shared_ptr<IScrapbookTileView> bound;
  Engine::Task<void> LoadDataAsync() override {
    ++loads;
    return Engine::CompletedTask();
  }
  void Bind(std::shared_ptr<IScrapbookTileView> view) override { bound = std::move(view); }
  void Unbind() override { bound.reset(); }
};

// Makes the two content callbacks callable from the test, so either answer can be given without a
// real content request.
class ExposedTile final : public ScrapbookTileViewController {
 public:
  void Available() { OnRemoteContentAvailable(); }
  void Unavailable() { OnRemoteContentUnavailable(); }
};

TEST_F(ScrapbookBindingTest, TheTileLoadsOnEitherContentAnswerAndStylesWaitingRewards) {
  auto object = Ui("Tile", root.get());
  auto view = object->AddComponent<ScrapbookTileView>();
  std::vector<State> styles;
  auto style = object->AddComponent<Orvex::UI::StyleBootstrap>();
  style->_styleData = std::vector<std::shared_ptr<Orvex::UI::StyleBootstrap::BaseStyleData>>{std::make_shared<Recorder>(&styles)};
  view->_styleBootstrap = style.get();
  auto tile = object->AddComponent<ExposedTile>();
  tile->view = view;
  auto presenter = std::make_shared<CountingTilePresenter>();
  using Screen = Orvex::Presentation::BaseViewController<ScrapbookTileView, IScrapbookTileView, IScrapbookTilePresenter,
                                                         Orvex::Presentation::TileViewControllerDefinition>;
  // The cast selects the base class whose Constructor takes the presenter; after this call the
  // presenter already holds the view.
  static_cast<Screen&>(*tile).Constructor(presenter);
  EXPECT_EQ(presenter->bound, view);
  tile->Available();
  // Missing remote content also starts a load, so the two answers together make two loads.
  tile->Unavailable();
  EXPECT_EQ(presenter->loads, 2);
  // Cleared so that the comparison below sees just the two states that follow from the loaded
  // data: highlighted when rewards wait, default when none do.
  styles.clear();
  view->DidLoadData(true);
  view->DidLoadData(false);
  EXPECT_EQ(styles, (std::vector<State>{State::Highlighted, State::Default}));
}

}  // namespace
}  // namespace VNT::Progression
