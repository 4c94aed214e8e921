// The head-to-head figures: the mapper, the figure texts and the compare colours, alone and through
// a bindable view bound with both sides.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "game/leagues/presentation/LeagueMatchStatistics.h"

namespace VNT::Leagues {
namespace {

using Model = LeagueMatchStatisticsViewModel;

// The RectTransform is attached here, so every component the tests add afterwards lands on an
// object that already has one.
std::shared_ptr<Engine::GameObject> Ui(const std::string& name) {
  auto object = Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// Green, blue and alpha are fixed, so the red channel alone identifies a style and the tests
// compare only that.
std::shared_ptr<Orvex::UI::ColorStyleDefinition> Colour(float red) {
  auto style = std::make_shared<Orvex::UI::ColorStyleDefinition>();
  style->color = {red, 0, 0, 1};
  return style;
}

// Three different red levels keep the outcomes apart: 0.9 is the better side, 0.1 a side that is
// not better, and 0.5 an image no binding has written to.
constexpr float kActive = 0.9f, kInactive = 0.1f, kUntouched = 0.5f;

// Returning the base pointer gives each instantiation the same signature, which lets different
// compare bindings sit in one table as factories.
template <class TBinding>
std::shared_ptr<BaseFranchiseCompareStatisticsGraphicBinding> Styled() {
  auto binding = std::make_shared<TBinding>();
  binding->_activeColorStyleDefinition = Colour(kActive);
  binding->_inactiveColorStyleDefinition = Colour(kInactive);
  return binding;
}

// No two of the eight figures share a value, so a mapper that crossed two of them would fail; the
// -8 also shows that the sign survives.
TEST(LeagueMatchStatisticsTest, TheMapperCopiesEveryFieldAndKeepsTheOrder) {
  auto record = std::make_shared<Modes::MatchStatistics>(Modes::MatchStatistics{.id = 7, .matchId = 70, .franchiseId = 700,
      .points = 1, .yards = 2, .passingYards = 3, .runningYards = 4, .pointsAgainst = 5, .yardsAgainst = 6,
      .passingYardsAgainst = 7, .runningYardsAgainst = -8});
  LeagueMatchStaticsViewModelMapper mapper;
  const auto model = mapper.MapSingle(record);
  // A fatal check, because the lines below dereference the model.
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(std::tie(model->id, model->matchId, model->franchiseId), std::make_tuple(7, 70, 700));
  EXPECT_EQ(std::tie(model->points, model->yards, model->passingYards, model->runningYards), std::make_tuple(1, 2, 3, 4));
  EXPECT_EQ(std::tie(model->pointsAgainst, model->yardsAgainst, model->passingYardsAgainst, model->runningYardsAgainst),
            std::make_tuple(5, 6, 7, -8));
  EXPECT_EQ(mapper.MapSingle(nullptr), nullptr);

  // Only the id is set, since the second record is there to prove order: ids 7 and 8 must come out
  // as 7 and 8.
  auto second = std::make_shared<Modes::MatchStatistics>();
  second->id = 8;
  const auto many = mapper.MapMany({record, second});
  // Must stay fatal, as the next lines index both elements.
  ASSERT_EQ(many.size(), 2u);
  EXPECT_EQ(many[0]->id, 7);
  EXPECT_EQ(many[1]->id, 8);
}

// For a side's own figures the higher number wins, for the "against" figures the lower one does,
// and a tie leaves both sides inactive. So points 24 v 17 lights the first side, points against 10
// v 14 also lights the first, and 17 v 17 lights neither.
TEST(LeagueMatchStatisticsTest, EachFigureColoursOnlyTheStrictlyBetterSide) {
  // Declared before the other locals, so it is destroyed after them.
  Engine::Testing::EngineHarness engine;
  using Factory = std::function<std::shared_ptr<BaseFranchiseCompareStatisticsGraphicBinding>()>;
  struct Case {
    const char* name;
    Factory binding;
    // A pointer to member lets the single loop body fill whichever figure the row is about.
    std::int32_t Model::*field;
    std::int32_t first, other;
    bool firstActive, otherActive;
  };
  // Both flags are spelled out because they are not simply opposites: the tie rows expect false
  // for both sides.
  const Case cases[] = {
      {"points 21 v 28", Styled<LeagueMatchStatisticsPointsCompareGraphicBinding>, &Model::points, 21, 28, false, true},
      {"points 24 v 17", Styled<LeagueMatchStatisticsPointsCompareGraphicBinding>, &Model::points, 24, 17, true, false},
      {"yards 310 v 300", Styled<LeagueMatchStatisticsYardsCompareGraphicBinding>, &Model::yards, 310, 300, true, false},
      {"passing 90 v 120", Styled<LeagueMatchStatisticsPassingYardsCompareGraphicBinding>, &Model::passingYards, 90, 120, false, true},
      {"running 5 v 5", Styled<LeagueMatchStatisticsRunningYardsCompareGraphicBinding>, &Model::runningYards, 5, 5, false, false},
      {"against 17 v 17", Styled<LeagueMatchStatisticsPointsAgainstCompareGraphicBinding>, &Model::pointsAgainst, 17, 17, false, false},
      {"against 10 v 14", Styled<LeagueMatchStatisticsPointsAgainstCompareGraphicBinding>, &Model::pointsAgainst, 10, 14, true, false},
      {"yards against 300 v 280", Styled<LeagueMatchStatisticsYardsAgainstCompareGraphicBinding>, &Model::yardsAgainst, 300, 280, false, true},
      {"passing against 40 v 41", Styled<LeagueMatchStatisticsPassingYardsAgainstCompareGraphicBinding>, &Model::passingYardsAgainst, 40, 41, true, false},
      {"running against 99 v 12", Styled<LeagueMatchStatisticsRunningYardsAgainstCompareGraphicBinding>, &Model::runningYardsAgainst, 99, 12, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto first = std::make_shared<Model>(), other = std::make_shared<Model>();
    (*first).*c.field = c.first;
    (*other).*c.field = c.other;
    auto binding = c.binding();
    auto left = Ui("Left")->AddComponent<Orvex::UI::UIImageView>();
    auto right = Ui("Right")->AddComponent<Orvex::UI::UIImageView>();
    // Seeded with a colour neither style uses, so a write by the one-model bind would show up.
    left->SetColor({kUntouched, 0, 0, 1});
    binding->Bind(left, first);
    EXPECT_FLOAT_EQ(left->color().r, kUntouched) << "one model alone colours nothing";
    binding->Bind(left, first, other);
    // The same binding serves the right image with the models swapped, because the first model
    // passed is the side being coloured. With points 21 v 28, left gets 0.1 and right gets 0.9.
    binding->Bind(right, other, first);
    EXPECT_FLOAT_EQ(left->color().r, c.firstActive ? kActive : kInactive);
    EXPECT_FLOAT_EQ(right->color().r, c.otherActive ? kActive : kInactive);
  }
}

TEST(LeagueMatchStatisticsTest, FiguresPrintAsPlainIntegers) {
  Engine::Testing::EngineHarness engine;
  // One text view serves all rows; as no two rows expect the same text, a bind that wrote nothing
  // would leave the previous row's text and fail.
  auto text = Ui("Text")->AddComponent<Orvex::UI::UITextView>();
  struct Case {
    std::shared_ptr<Orvex::Presentation::TextBinding<Model>> binding;
    std::int32_t Model::*field;
    std::int32_t value;
    const char* expected;
  };
  // The values cover a minus sign, a bare zero and a number over a thousand, which must print as
  // 12500 without a grouping separator.
  const Case cases[] = {
      {std::make_shared<LeagueMatchStatisticsPointsTextBinding>(), &Model::points, -3, "-3"},
      {std::make_shared<LeagueMatchStatisticsYardsTextBinding>(), &Model::yards, 0, "0"},
      {std::make_shared<LeagueMatchStatisticsPassingYardsTextBinding>(), &Model::passingYards, 12500, "12500"},
      {std::make_shared<LeagueMatchStatisticsRunningYardsTextBinding>(), &Model::runningYards, 88, "88"},
      {std::make_shared<LeagueMatchStatisticsPointsAgainstTextBinding>(), &Model::pointsAgainst, 27, "27"},
      {std::make_shared<LeagueMatchStatisticsYardsAgainstTextBinding>(), &Model::yardsAgainst, 301, "301"},
      {std::make_shared<LeagueMatchStatisticsPassingYardsAgainstTextBinding>(), &Model::passingYardsAgainst, 1, "1"},
      {std::make_shared<LeagueMatchStatisticsRunningYardsAgainstTextBinding>(), &Model::runningYardsAgainst, -40, "-40"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    auto model = std::make_shared<Model>();
    (*model).*c.field = c.value;
    model->franchiseId = 99;  // another field never leaks into the text
    c.binding->Bind(text, model);
    EXPECT_EQ(text->text(), c.expected);
  }
}

// The using-declaration makes the inherited list public, so the test can fill it directly.
class TestStatisticsView final : public LeagueMatchStatisticsBindableView {
 public:
  using LeagueMatchStatisticsBindableView::_bindings;
};

TEST(LeagueMatchStatisticsTest, TheBindableViewWritesTextsAloneAndColoursOnlyWithBothSides) {
  Engine::Testing::EngineHarness engine;
  auto view = Ui("Statistics")->AddComponent<TestStatisticsView>();
  auto textWrapper = Ui("PointsText")->AddComponent<LeagueMatchStatisticsTextBindingWrapper>();
  textWrapper->component = Ui("Points")->AddComponent<Orvex::UI::UITextView>();
  textWrapper->binding = std::make_shared<LeagueMatchStatisticsPointsTextBinding>();
  auto graphicWrapper = Ui("PointsColour")->AddComponent<LeagueMatchStatisticsGraphicBindingWrapper>();
  auto graphic = Ui("Fill")->AddComponent<Orvex::UI::UIImageView>();
  graphic->SetColor({kUntouched, 0, 0, 1});
  graphicWrapper->component = graphic;
  graphicWrapper->binding = Styled<LeagueMatchStatisticsPointsCompareGraphicBinding>();
  // A text and a graphic wrapper share one list, so a single Bind on the view has to reach both
  // kinds.
  view->_bindings = {textWrapper, graphicWrapper};

  auto own = std::make_shared<Model>(), other = std::make_shared<Model>();
  own->points = 30, other->points = 13;
  // With one side only, the text already shows 30 while the image keeps its 0.5 red.
  view->Bind(own);
  EXPECT_EQ(textWrapper->component->text(), "30");
  EXPECT_FLOAT_EQ(graphic->color().r, kUntouched);
  view->Bind(own, other);
  EXPECT_FLOAT_EQ(graphic->color().r, kActive);
  // Depends on the two-sided bind just before it: the image is at 0.9 from 30 v 13, so a null
  // other side must neither switch it to the inactive 0.1 nor restore the initial 0.5.
  view->Bind(own, nullptr);
  EXPECT_FLOAT_EQ(graphic->color().r, kActive) << "without the other side nothing changes";
}

}  // namespace
}  // namespace VNT::Leagues
