// The reward track's screen side: the step sizes and the bar's sections and value, the step
// bindings, taps while claiming, showing a loaded track, and the back key following the dismiss
// toggle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/collection-view/engine/UICollectionViewHorizontalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/screens/ViewControllerDefinitions.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "game/modes/presentation/SeasonRewardTrackViews.h"

namespace VNT::Modes {
namespace {

using Orvex::CollectionView::IndexPath;
using Orvex::Content::EntityReferenceViewModel;
using Orvex::Content::RewardViewModel;
using Orvex::Content::RewardViewModelPtr;
using Strings = std::vector<std::string>;

IndexPath Cell(std::int32_t row) {
  // Row and index are equal because the tests use a single section; with more than one they would
  // differ.
  return IndexPath{.section = 0, .row = row, .index = row, .type = Orvex::CollectionView::UICollectionViewCellType::Cell};
}

// Each type number adds one entity. In these tests type 1 counts as a pack and type 2 as a coin
// stack, so the default is a reward without a pack.
RewardViewModelPtr Reward(std::int64_t id, std::vector<std::int32_t> entityTypes = {2}) {
  auto reward = std::make_shared<RewardViewModel>();
  reward->id = id;
  reward->entities = std::make_shared<std::vector<std::shared_ptr<EntityReferenceViewModel>>>();
  for (const auto type : entityTypes) {
    auto entity = std::make_shared<EntityReferenceViewModel>();
    entity->typeId = type;
    reward->entities->push_back(entity);
  }
  return reward;
}

SeasonRewardTrackRewardViewModelPtr Step(std::int32_t rank, std::int32_t min, std::int32_t max, std::int32_t progress) {
  auto step = std::make_shared<SeasonRewardTrackRewardViewModel>();
  step->rank = rank;
  step->minProgress = min;
  step->maxProgress = max;
  step->progress = progress;
  // Ranks count down towards the end of the track, so rank 1 is the last step. The other flags
  // keep their defaults, and there is no visual definition until a test sets one.
  step->isLast = rank == 1;
  return step;
}

// The three-step track of 12, 12..20 and 20 at `points`, the middle current below 20.
SeasonRewardTrackViewModelPtr Track(std::int32_t points) {
  // The lower bound belongs to a step: 12 points make the middle step current and 20 the last one.
  // All three steps carry the same points as progress. The packs are spread unevenly, none, two
  // and one, so that the cards differ in width.
  auto track = std::make_shared<SeasonRewardTrackViewModel>();
  auto first = Step(3, 0, 12, points);
  auto middle = Step(2, 12, 20, points);
  auto last = Step(1, 20, 20, points);
  first->rewardViewModels = {Reward(1)};
  middle->rewardViewModels = {Reward(2, {1, 1}), Reward(3, {2})};
  last->rewardViewModels = {Reward(4, {1})};
  (points < 12 ? first : points < 20 ? middle : last)->isCurrent = true;
  track->seasonRewardTrackRewardViewModels = {first, middle, last};
  track->seasonViewModel = std::make_shared<SeasonViewModel>();
  track->rewardTrackDefinition = std::make_shared<SeasonRewardTrackDefinition>();
  track->rewardTrackDefinition->matchMode = MatchMode::WeekendLeague;
  return track;
}

class TrackViewTest : public ::testing::Test {
 protected:
  TrackViewTest() {
    // Localization is global state, so it is reset before the test texts go in and again at the
    // end. The small table gives each binding a recognisable English text with at most one
    // placeholder.
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    auto table = std::make_shared<Engine::StringTable>("Track", "en");
    table->AddEntry("Next", "Next at {0}");
    table->AddEntry("Claim", "Claim now");
    table->AddEntry("Current", "Reach {0}");
    table->AddEntry("More", "+{0} more");
    Engine::LocalizationSettings::StringDatabase().AddTable(table);
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
    visual->nextCellHeaderLocalizedString = Engine::LocalizedString("Track", "Next");
    visual->claimableCellFooterLocalizedString = Engine::LocalizedString("Track", "Claim");
    visual->currentCellFooterLocalizedString = Engine::LocalizedString("Track", "Current");
    root = Engine::GameObject::Create("Root");
    Engine::RectTransform::GetOrAdd(*root);
  }
  ~TrackViewTest() override {
    for (auto& object : objects) Engine::Destroy(object.get());
    // Tests register their own reward collection or presenter in the shared container; clearing it
    // keeps them out of the next test.
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }
  std::shared_ptr<Engine::GameObject> Object(const std::string& name, Engine::GameObject* parent = nullptr) {
    // Without a parent the object hangs below the root. Each one gets a RectTransform, as the
    // interface components need one for their geometry.
    auto object = Engine::GameObject::Create(name, parent ? parent : root.get());
    Engine::RectTransform::GetOrAdd(*object);
    return object;
  }
  template <class T>
  std::shared_ptr<T> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
    return Object(name, parent)->AddComponent<T>();
  }
  // A horizontal track collection in a scroll view whose content is 500 high, content insets 10
  // all round and item spacing 30.
  template <class T = SeasonRewardTrackCollectionView>
  std::shared_ptr<T> Collection(Engine::GameObject* parent = nullptr) {
    auto object = Object("Steps", parent);
    // The object stays inactive while it is put together, so the collection has its scroll view,
    // content and layout by the time it first becomes active.
    object->SetActive(false);
    auto scroll = object->AddComponent<Orvex::CollectionView::UIScrollView>();
    Engine::RectTransform::GetOrAdd(*object).SetSizeDelta({1000, 500});
    auto content = Object("Content", object.get());
    auto& rect = Engine::RectTransform::GetOrAdd(*content);
    scroll->content = &rect;
    auto collection = object->AddComponent<T>();
    collection->scrollView = scroll.get();
    auto layout = std::make_shared<Orvex::CollectionView::UICollectionViewHorizontalLayout>();
    layout->contentInsets = {.top = 10, .right = 10, .bottom = 10, .left = 10};
    layout->itemSpacing = 30;
    collection->SetLayoutEngine(layout);
    object->SetActive(true);
    rect.SetSizeDelta({2000, 0});  // stretched over the view's 500 by the horizontal layout
    return collection;
  }

  // Declared first, so it is created before the other members and destroyed after them; the game
  // objects below are released while the engine still exists.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<SeasonRewardTrackVisualDefinition> visual = std::make_shared<SeasonRewardTrackVisualDefinition>();
  std::shared_ptr<Engine::GameObject> root;
  std::vector<std::shared_ptr<Engine::GameObject>> objects;
};

// ---- Geometry ----------------------------------------------------------------------------------------------

TEST_F(TrackViewTest, SectionsAndTheBarValueFollowTheCardCentres) {
  // A section runs from the centre of one card to the centre of the next. With widths 280, 280 and
  // 440 and a gap of 30 the centres are 280 ÷ 2 = 140, 280 + 30 + 140 = 450 and 280 + 30 + 280 +
  // 30 + 220 = 840. Nothing follows the last card, so its end stays 0.
  const auto sections = SeasonRewardTrackLayout::Sections({280, 280, 440}, 30);
  ASSERT_EQ(sections.size(), 3u);
  const float starts[] = {140, 450, 840};
  const float ends[] = {450, 840, 0};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(sections[i].start, starts[i]) << i;
    EXPECT_FLOAT_EQ(sections[i].end, ends[i]) << i << " (the last section keeps no end)";
  }
  struct Case {
    const char* name;
    std::size_t section;
    SeasonRewardTrackRewardViewModelPtr step;
    float value;
  };
  // The value moves through a section in step with the progress between the two thresholds. For 16
  // points in 12..20 it is 450 + (840 − 450) × 4 ÷ 8 = 645, and for 6 in 0..12 it is 140 + 310 ÷ 2
  // = 295. The last step has no width in points, 20..20, so its value is the start of its section,
  // however many points there are.
  const Case cases[] = {
      {"half way through 12..20", 1, Step(2, 12, 20, 16), 645},
      {"at the threshold: the card's centre", 1, Step(2, 12, 20, 12), 450},
      {"the last step: its own centre", 2, Step(1, 20, 20, 25), 840},
      {"the first step from 0", 0, Step(3, 0, 12, 6), 295},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(SeasonRewardTrackLayout::BarValue(sections[c.section], *c.step), c.value) << c.name;
  EXPECT_TRUE(SeasonRewardTrackLayout::Sections({}, 30).empty());
}

TEST_F(TrackViewTest, AStepIsSizedForItsPacks) {
  auto collection = Collection();
  auto steps = Track(16)->seasonRewardTrackRewardViewModels;
  // The middle step holds two rewards with three entities between them, but just the two packs
  // count.
  EXPECT_EQ(SeasonRewardTrackLayout::PackCount(*steps[1]), 2) << "two packs and a coin stack";
  collection->SetDataSource(std::make_shared<SeasonRewardTrackRewardViewModelList>(steps));
  const auto size = collection->GetSizeForItemAtIndexPath(Cell(1));
  EXPECT_FLOAT_EQ(size.x, 768) << "40 + (500 − 40 − 20) × 0.6 × 2 + 200";
  EXPECT_FLOAT_EQ(size.y, 480) << "the content less the insets";
  // The expected widths grow evenly with the packs: 160 without one, 464 with one and 768 with
  // two, which is 304 more each time. That is the 440 × 0.6 = 264 of a pack plus 40.
  EXPECT_FLOAT_EQ(collection->GetSizeForItemAtIndexPath(Cell(2)).x, 464) << "one pack";
}

TEST_F(TrackViewTest, EveryConfigurationOfTheBarStartsAfresh) {
  auto collection = Collection();
  auto bar = Ui<SeasonRewardTrackBarView>("Bar");
  auto slider = Ui<Orvex::UI::UISlider>("Slider", bar->GetGameObject());
  auto markers = Object("Markers", bar->GetGameObject());
  auto markerTemplate = Ui<SeasonRewardTracksRewardBindableView>("Marker", markers.get());
  // The template is the pattern for the markers and not a marker itself, so it stays hidden; it
  // still counts as a child of the container later on.
  markerTemplate->GetGameObject()->SetActive(false);
  auto current = Ui<SeasonRewardTracksRewardBindableView>("Current", bar->GetGameObject());
  bar->_progressBar = slider.get();
  bar->_collectionView = collection.get();
  bar->_rankContainerParentRectTransform = &Engine::RectTransform::GetOrAdd(*markers);
  bar->_rankMarkerTemplate = markerTemplate.get();
  bar->rewardTracksRewardBindableView = current.get();

  auto track = Track(16);
  // The bar works out its sections from the card sizes of this collection, so the steps have to be
  // in the collection before the bar is configured.
  collection->SetDataSource(std::make_shared<SeasonRewardTrackRewardViewModelList>(track->seasonRewardTrackRewardViewModels));
  // The same track is configured twice. If the second round added to the first, there would be six
  // sections and markers, and the later positions would be off.
  for (int load = 1; load <= 2; ++load) {
    bar->Configure(track);
    ASSERT_EQ(bar->progressSections().size(), 3u) << "load " << load;
    // Widths 160 (no pack), 768 and 464 with spacing 30.
    EXPECT_FLOAT_EQ(bar->progressSections()[0].start, 80) << load;
    // The centres again come from widths and gaps: 160 ÷ 2 = 80, then 160 + 30 + 384 = 574, then
    // 160 + 30 + 768 + 30 + 232 = 1220. The slider runs from the first to the last of them.
    EXPECT_FLOAT_EQ(bar->progressSections()[1].start, 574) << load;
    EXPECT_FLOAT_EQ(bar->progressSections()[2].start, 1220) << load;
    ASSERT_EQ(bar->rankMarkers().size(), 3u) << "load " << load << ": the earlier markers are gone";
    // Sections are measured from the first card, while markers are placed in the container, so the
    // left inset of 10 is added: 10 + 574 = 584.
    EXPECT_FLOAT_EQ(bar->rankMarkers()[1]->rectTransform().anchoredPosition().x, 584) << "left inset + start";
    EXPECT_EQ(bar->rankMarkers()[2]->model, track->seasonRewardTrackRewardViewModels[2]);
    EXPECT_FLOAT_EQ(slider->minValue(), 80);
    EXPECT_FLOAT_EQ(slider->maxValue(), 1220);
    EXPECT_FLOAT_EQ(slider->value(), 897) << load << ": 574 + (1220 − 574) ÷ 8 × 4";
    EXPECT_EQ(current->model, track->seasonRewardTrackRewardViewModels[1]);
  }
  // The markers of the first load have left the bar's list at once, but their objects may still
  // hang in the container until a frame has run, so the children are counted after it.
  engine.RunFrames(1);
  EXPECT_EQ(markers->ChildCount(), 4u) << "the template and the three markers of the last load";

  // No steps: no section, no marker, the slider's value left alone.
  auto empty = Track(16);
  // Empties a separate track, so the one shown before keeps its steps. Sections, markers and the
  // current step of the earlier load must all be gone afterwards.
  empty->seasonRewardTrackRewardViewModels.clear();
  bar->Configure(empty);
  EXPECT_TRUE(bar->progressSections().empty());
  EXPECT_TRUE(bar->rankMarkers().empty());
  EXPECT_EQ(bar->currentStep(), nullptr);
}

// ---- Step bindings ------------------------------------------------------------------------------------------

TEST_F(TrackViewTest, StepTexts) {
  auto text = Ui<Orvex::UI::UITextView>("Text");
  // Sets the visual definition on the step it is given and returns the same pointer, so that a
  // step can be made and completed in one expression.
  auto with = [this](SeasonRewardTrackRewardViewModelPtr step) {
    step->visualDefinition = visual;
    return step;
  };
  auto last = with(Step(1, 20, 20, 25));
  auto middle = with(Step(2, 12, 20, 16));
  struct Case {
    const char* name;
    std::shared_ptr<Orvex::Presentation::TextBinding<SeasonRewardTrackStep>> binding;
    SeasonRewardTrackRewardViewModelPtr step;
    const char* expected;
  };
  // The wins text of the middle step names its lower threshold: 16 points in 12..20 read "12/12".
  // The last step shows the real points, "25/20", and a step with a maximum of 0 shows a plain
  // "0". The points text looks ahead instead and sets the progress against the upper threshold,
  // "16/20".
  const Case cases[] = {
      {"wins within a step", std::make_shared<SeasonRewardTrackWinsTextBinding>(), middle, "12/12"},
      {"wins on the last step", std::make_shared<SeasonRewardTrackWinsTextBinding>(), last, "25/20"},
      {"wins without a maximum", std::make_shared<SeasonRewardTrackWinsTextBinding>(), Step(3, 0, 0, 4), "0"},
      {"points required", std::make_shared<SeasonRewardTrackPointsRequiredTextBinding>(), middle, "16/20"},
      {"rank index", std::make_shared<SeasonRewardTrackRankIndexTextBinding>(), middle, "2"},
  };
  for (const auto& c : cases) {
    // Overwritten before each binding, so a binding that writes nothing cannot pass with the text
    // of the case before.
    text->SetText("unset");
    c.binding->Bind(text, c.step);
    EXPECT_EQ(text->text(), c.expected) << c.name;
  }
  // The form with two models is called with rank 2 first and rank 1 second; the text must follow
  // the second.
  SeasonRewardTrackRankIndexTextBinding().Bind(text, middle, last);
  EXPECT_EQ(text->text(), "1") << "the second model's rank";

  // Reward count less the offset; below one nothing.
  SeasonRewardTrackRewardCountTextBinding count;
  count._localizedString = Engine::LocalizedString("Track", "More");
  // The offset takes off rewards that are already shown elsewhere: 3 − 1 leaves 2. With one reward
  // left the result is 0, and the text is emptied so that the earlier "+2 more" does not stay.
  count._offset = 1;
  auto three = Step(2, 12, 20, 16);
  three->rewardViewModels = {Reward(1), Reward(2), Reward(3)};
  count.Bind(text, three);
  EXPECT_EQ(text->text(), "+2 more");
  three->rewardViewModels.resize(1);
  count.Bind(text, three);
  EXPECT_EQ(text->text(), "");
}

TEST_F(TrackViewTest, TheFooterTellsNextCurrentAndClaimableSteps) {
  auto text = Ui<Orvex::UI::UITextView>("Footer");
  SeasonRewardTrackFooterTextBinding binding;
  auto step = Step(2, 12, 20, 16);
  step->visualDefinition = visual;
  struct Case {
    const char* name;
    bool next, current, claimable;
    const char* expected;
  };
  // A claimable step is also current, so claimable has to be asked first, or it would read "Reach
  // 20". Next and current both name the upper threshold, 20. A step that is none of these leaves
  // the text alone, which is why "unset" survives.
  const Case cases[] = {
      {"next", true, false, false, "Next at 20"},
      {"current and claimable", false, true, true, "Claim now"},
      {"current", false, true, false, "Reach 20"},
      {"any other", false, false, false, "unset"},
  };
  for (const auto& c : cases) {
    step->isNext = c.next;
    step->isCurrent = c.current;
    step->isClaimable = c.claimable;
    text->SetText("unset");
    binding.Bind(text, step);
    EXPECT_EQ(text->text(), c.expected) << c.name;
  }
  auto group = Ui<Engine::CanvasGroup>("FooterGroup");
  SeasonRewardTrackFooterCanvasGroupBinding footer;
  // The loop ends with all three flags off. With next switched on the footer is visible, and with
  // it off again there is nothing to tell and the group becomes transparent.
  step->isCurrent = false;
  step->isNext = true;
  footer.Bind(group, step);
  EXPECT_EQ(group->alpha(), 1);
  step->isNext = false;
  footer.Bind(group, step);
  EXPECT_EQ(group->alpha(), 0);
  SeasonRewardTrackMaxTierCanvasGroupBinding maxTier;
  maxTier.Bind(group, Step(2, 12, 20, 16));
  EXPECT_EQ(group->alpha(), 1);
  maxTier.Bind(group, Step(1, 20, 20, 16));
  EXPECT_EQ(group->alpha(), 0) << "hidden on rank 1";
}

TEST_F(TrackViewTest, RankSpritesRepeatAndFillsStayWithinOne) {
  SeasonRewardTrackRankSpriteCollection collection;
  for (const char* name : {"gold", "silver", "bronze", "iron"}) collection.sprites.push_back(Engine::Sprite::Create({.name = name}));
  std::vector<std::size_t> picked;
  // Ranks start at 1 and the sprites at index 0, so the index is (rank − 1) modulo the count. With
  // four sprites rank 4 takes the last one, rank 5 starts over at 0 and rank 6 takes 1.
  for (std::int32_t rank = 1; rank <= 6; ++rank) {
    const auto sprite = collection.GetSpriteByRank(rank);
    picked.push_back(static_cast<std::size_t>(std::find(collection.sprites.begin(), collection.sprites.end(), sprite) - collection.sprites.begin()));
  }
  EXPECT_EQ(picked, (std::vector<std::size_t>{0, 1, 2, 3, 0, 1}));
  SeasonRewardTrackRankSpriteCollection none;
  EXPECT_EQ(none.GetSpriteByRank(1), nullptr) << "an empty list gives no sprite";
  auto image = Ui<Orvex::UI::UIImageView>("Rank");
  SeasonRewardTrackRankSpriteBinding sprite;
  sprite._collection = std::make_shared<SeasonRewardTrackRankSpriteCollection>(collection);
  sprite.Bind(image, Step(3, 0, 12, 0));
  EXPECT_EQ(image->sprite(), collection.sprites[2]);

  SeasonRewardTrackCellFillImageBinding fill;
  struct Case {
    const char* name;
    SeasonRewardTrackRewardViewModelPtr step;
    float fill;
  };
  // The fill is the progress divided by the maximum, 6 ÷ 12 = 0.5, kept between 0 and 1: 25 ÷ 20
  // stops at 1 and −3 points at 0. A maximum of 0 cannot be divided by and counts as full.
  const Case cases[] = {
      {"no maximum", Step(3, 0, 0, 0), 1},
      {"the first step from 0", Step(3, 0, 12, 6), 0.5f},
      {"above the maximum", Step(1, 20, 20, 25), 1},
      {"negative points", Step(3, 0, 12, -3), 0},
  };
  for (const auto& c : cases) {
    fill.Bind(image, c.step);
    EXPECT_FLOAT_EQ(image->fillAmount(), c.fill) << c.name;
  }

  auto slider = Ui<Orvex::UI::UISlider>("Slider");
  // Unlike the fill, the slider takes the step's bounds and progress as they are, without turning
  // them into a share.
  SeasonRewardTrackSliderBinding().Bind(slider, Step(2, 12, 20, 16));
  EXPECT_FLOAT_EQ(slider->minValue(), 12);
  EXPECT_FLOAT_EQ(slider->maxValue(), 20);
  EXPECT_FLOAT_EQ(slider->value(), 16);
}

// ---- Taps, loading and the dismiss toggle -----------------------------------------------------------------

class TappableCollection final : public SeasonRewardTrackCollectionView {
 public:
  void Tap(const IndexPath& path) {
    // Without the press animation the selection is reported during the call, so a test can look at
    // the result straight after the tap.
    _animateCellPress = false;
    auto cell = GetGameObject()->AddComponent<SeasonRewardTrackCollectionViewCell>();
    DidSelectItem(*cell, path);
  }
};

TEST_F(TrackViewTest, WhileClaimingATapOnTheClaimableStepIsIgnored) {
  auto collection = Collection<TappableCollection>();
  auto track = Track(16);
  track->seasonRewardTrackRewardViewModels[1]->isClaimable = true;
  collection->SetDataSource(std::make_shared<SeasonRewardTrackRewardViewModelList>(track->seasonRewardTrackRewardViewModels));
  // Rows are collected in the order they are reported. The first tap on row 1 is swallowed, row 2
  // gets through even while claiming, and row 1 is reported once claiming is over, hence 2 before
  // 1.
  std::vector<std::int32_t> selected;
  collection->onDidSelectItem.Add([&](SeasonRewardTrackRewardViewModelPtr, IndexPath path) { selected.push_back(path.row); });
  const IndexPath claimable = Cell(1);
  const IndexPath other = Cell(2);
  collection->SetClaiming(true);
  collection->Tap(claimable);
  collection->Tap(other);
  collection->SetClaiming(false);
  collection->Tap(claimable);
  EXPECT_EQ(selected, (std::vector<std::int32_t>{2, 1}));
}

class ScreenView final : public SeasonRewardTrackView {};

TEST_F(TrackViewTest, ALoadedTrackLinksItsModeAndShowsTheFinalReward) {
  auto rewards = std::make_shared<Orvex::Content::RewardViewModelCollection>();
  // Reward 99 is in no step. If it shows up, it can only have come from the collection through the
  // definition's fallback identifier.
  rewards->Add(99, Reward(99));
  Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Content::IRewardViewModelCollection>(rewards);

  auto object = Object("Track");
  auto view = object->AddComponent<ScreenView>();
  auto close = Ui<Orvex::UI::UIButton>("Close", object.get());
  auto link = Ui<Orvex::Presentation::BaseDeeplinkButton>("Overview", object.get());
  auto indicator = Ui<UI::FocusOnFinalRewardView>("Final", object.get());
  auto finalReward = Ui<Orvex::Content::RewardBindableView>("FinalReward", object.get());
  indicator->_rewardBindableView = finalReward.get();
  view->_closeButton = close.get();
  view->rewardOverviewDeeplinkButton = link.get();
  view->focusOnFinalRewardView = indicator.get();
  std::vector<bool> toggles;
  // Listens to the dismiss toggle, so each load and the failed claim can be judged by the value
  // reported last.
  view->onToggleDismiss.Add([&](bool on) { toggles.push_back(on); });

  auto track = Track(16);
  track->rewardTrackDefinition->fallbackFinalProductIdentifier.identifier = 99;
  // The view has neither a collection nor a bar here. Loading must still set the link, the final
  // reward and the dismiss controls.
  view->DidLoadData(track);
  ASSERT_TRUE(link->data());
  EXPECT_EQ(link->data()->Count(), 1u);
  EXPECT_EQ(link->data()->At("MatchMode").As<MatchMode>(), MatchMode::WeekendLeague);
  EXPECT_EQ(finalReward->model->id, 4) << "the last step's first reward";
  EXPECT_EQ(toggles, std::vector<bool>{true}) << "nothing claimable: dismissible";

  // Two changes at once: the last step exists but has no reward to show, so the fallback steps in,
  // and the claimable step must be claimed before the screen can be left.
  track->seasonRewardTrackRewardViewModels[2]->rewardViewModels.clear();
  track->seasonRewardTrackRewardViewModels[1]->isClaimable = true;
  view->DidLoadData(track);
  EXPECT_EQ(finalReward->model->id, 99) << "the definition's fallback";
  EXPECT_EQ(toggles.back(), false) << "a claimable step locks the dismiss controls";
  EXPECT_FALSE(close->GetGameObject()->ActiveSelf());

  auto empty = Track(16);
  empty->rewardTrackDefinition->fallbackFinalProductIdentifier.identifier = 99;
  empty->seasonRewardTrackRewardViewModels.clear();
  // The load before this one already showed reward 99. Without the reset the next check would pass
  // even if the empty track set nothing.
  finalReward->model.reset();
  view->DidLoadData(empty);
  EXPECT_EQ(finalReward->model->id, 99) << "no steps: the fallback";

  view->DidFailToClaim();
  EXPECT_EQ(toggles.back(), true) << "a failed claim makes the track dismissible again";
  EXPECT_TRUE(close->GetGameObject()->ActiveSelf());
}

// Remembers the view it was bound to and counts the claims. Its tasks are finished at once and it
// never calls the view, so what the screen does in these tests comes from the screen itself.
class StubTrackPresenter final : public ISeasonRewardTrackPresenter<ISeasonRewardTrackView> {
 public:
  void Bind(std::shared_ptr<ISeasonRewardTrackView> view) override { bound = view; }
  void Unbind() override {}
  Engine::Task<void> LoadDataAsync() override { return Engine::CompletedTask(); }
  Engine::Task<void> ClaimAsync() override {
    ++claims;
    return Engine::CompletedTask();
  }
  std::shared_ptr<ISeasonRewardTrackView> bound;
  int claims = 0;
};

class TrackScreen final : public SeasonRewardTrackViewController<ScreenView, ISeasonRewardTrackView, ISeasonRewardTrackPresenter<ISeasonRewardTrackView>> {};

TEST_F(TrackViewTest, TheBackKeyFollowsTheDismissToggleUntilTheScreenGoes) {
  auto presenter = std::make_shared<StubTrackPresenter>();
  Orvex::Core::DependencyContainer::Instance().RegisterSingleton<ISeasonRewardTrackPresenter<ISeasonRewardTrackView>>(presenter);
  auto object = Object("Screen");
  // Inactive until the view, the collection and the definition are all in place. Activating the
  // object is what binds the presenter, as the check right after it shows.
  object->SetActive(false);
  auto view = object->AddComponent<ScreenView>();
  auto collection = Collection<TappableCollection>(object.get());
  view->collectionView = collection.get();
  auto screen = object->AddComponent<TrackScreen>();
  screen->view = view;
  auto definition = std::make_shared<Orvex::Presentation::ViewControllerDefinition>();
  screen->definition = definition;
  object->SetActive(true);
  ASSERT_EQ(presenter->bound, view);

  // One toggle has to reach two places: the flag on the screen and the one in its definition. Both
  // are checked in both directions, so a flag that was merely left at its default would show.
  view->ToggleDismiss(false);
  EXPECT_FALSE(screen->respondsToBackButton);
  EXPECT_FALSE(definition->respondsToBackButton);
  view->ToggleDismiss(true);
  EXPECT_TRUE(screen->respondsToBackButton);
  EXPECT_TRUE(definition->respondsToBackButton);

  // A tap on the claimable step claims; on another it does not.
  auto track = Track(16);
  track->seasonRewardTrackRewardViewModels[1]->isClaimable = true;
  collection->SetDataSource(std::make_shared<SeasonRewardTrackRewardViewModelList>(track->seasonRewardTrackRewardViewModels));
  collection->Tap(Cell(0));
  EXPECT_EQ(presenter->claims, 0);
  collection->Tap(Cell(1));
  EXPECT_EQ(presenter->claims, 1);

  // Leaves the definition locked on purpose. The definition outlives this screen, so without the
  // reset a later screen using it would start with a dead back key.
  view->ToggleDismiss(false);
  Engine::Destroy(object.get());
  // The frame gives the destruction time to take effect before the definition is checked.
  engine.RunFrames(1);
  EXPECT_TRUE(definition->respondsToBackButton) << "the shared definition is set back when the screen goes";
}

}  // namespace
}  // namespace VNT::Modes
