/*
 * Exercises the entity filter view model, the model it converts to, and the bindings that show its
 * state as text or canvas-group visibility. A filter holds an ordered list of property filters
 * plus a separate price range. Setting a value on a new property fixes its method from the
 * argument type, Contains for a list and Range for a pair, and later edits keep that method. The
 * readers, ToModel and the bindings then work from this state, so the tests edit a filter, read it
 * back and bind it again after each change.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/base/Exceptions.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "framework/content/presentation/entities/EntityFilterBindings.h"
#include "framework/content/presentation/tests/PresentationTestSupport.h"
#include "framework/ui/components/UITextView.h"

namespace Orvex::Content::Testing {
namespace {

using Values = std::vector<std::int64_t>;
// Returns a shared list because the filter keeps the pointer it is given, which a later test
// checks by identity.
std::shared_ptr<Values> List(Values values) { return std::make_shared<Values>(std::move(values)); }

class EntityFilterTest : public SceneTest {
 protected:
  EntityFilterTest() {
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    auto table = std::make_shared<Engine::StringTable>("Filters", "en");
    table->AddEntry("Any", "Any");
    table->AddEntry("Count", "{0} chosen");
    table->AddEntry("Range", "{0} to {1}");
    table->AddEntry("Nothing", "set");
    Engine::LocalizationSettings::StringDatabase().AddTable(table);
    Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));
    text = Object("Text")->AddComponent<UI::UITextView>();
  }
  ~EntityFilterTest() override { Engine::LocalizationSettings::Reset(); }

  // Binds a fresh count binding to the fixture's text view and returns what it wrote. The text is
  // the number of set properties in parentheses, with a set price counting as one more.
  std::string CountText(const std::shared_ptr<EntityFilterViewModel>& filter) {
    EntityFilterCountTextBinding count;
    count.Bind(text, filter);
    return text->text();
  }

  std::shared_ptr<UI::UITextView> text;
};

// A single filter runs through the steps in sequence, so each check relies on the edits before it.
// Inserting or moving a step changes the expected counts and values of those after it.
TEST_F(EntityFilterTest, EditingAFilterAndTheModelItGives) {
  struct Step {
    const char* what;
    std::function<void(EntityFilterViewModel&)> edit;
    std::function<void(const EntityFilterViewModel&, const EntityFilter&)> check;
    const char* countText;
  };
  const std::vector<Step> steps = {
      {"new", [](EntityFilterViewModel&) {},
       [](const EntityFilterViewModel& filter, const EntityFilter& model) {
         EXPECT_TRUE(model.containsFilters.empty());
         EXPECT_TRUE(model.rangeFilters.empty());
         EXPECT_EQ(model.minPrice, 0);
         // This is the largest 64-bit signed value, so a filter without a price gives a model with
         // no effective upper limit.
         EXPECT_EQ(model.maxPrice, 9223372036854775807);
         EXPECT_EQ(model.limit, 30);
         EXPECT_FALSE(filter.IsAnyPropertySet());
         // The reader returns 0 to 0 for an unset price, unlike the model's 0 to maximum. Callers
         // need IsPriceSet to tell an unset price from a real range of zero.
         EXPECT_EQ(filter.GetValueForPrice(), (EntityValueRange{0, 0}));
       },
       "(0)"},
      {"price", [](EntityFilterViewModel& filter) { filter.SetPrice({250, 900}); },
       [](const EntityFilterViewModel& filter, const EntityFilter& model) {
         EXPECT_TRUE(filter.IsPriceSet());
         EXPECT_EQ(filter.GetValueForPrice(), (EntityValueRange{250, 900}));
         EXPECT_EQ(model.minPrice, 250);
         EXPECT_EQ(model.maxPrice, 900);
       },
       "(1)"},
      {"property 8 to a list", [](EntityFilterViewModel& filter) { filter.SetPropertyValues(8, List({2, 5})); },
       [](const EntityFilterViewModel& filter, const EntityFilter&) {
         EXPECT_EQ(filter.GetPropertyFilterMethod(8), FilterMethod::Contains);
         // Reading a list as a single number yields its first element, here 2 out of {2, 5}.
         EXPECT_EQ(filter.GetValueForPropertyAsLong(8), 2);
       },
       "(2)"},
      {"property 3 to a range", [](EntityFilterViewModel& filter) { filter.SetPropertyValues(3, EntityValueRange{60, 80}); },
       [](const EntityFilterViewModel& filter, const EntityFilter&) {
         EXPECT_EQ(filter.GetValueForPropertyAsRange(3), (EntityValueRange{60, 80}));
       },
       "(3)"},
      {"property 8 to a pair: method and place kept",
       [](EntityFilterViewModel& filter) { filter.SetPropertyValues(8, EntityValueRange{1, 4}); },
       [](const EntityFilterViewModel& filter, const EntityFilter& model) {
         // Property 8 began as a list, so the pair {1, 4} does not turn it into a range. The two
         // bounds become two accepted values, "1" and "4", and 2 and 3 are not among them.
         EXPECT_EQ(filter.GetPropertyFilterMethod(8), FilterMethod::Contains);
         EXPECT_EQ((*filter.filters)[0]->propertyId, 8);
         ASSERT_EQ(model.containsFilters.size(), 1u);
         EXPECT_EQ(model.containsFilters[0], (EntityFilter::EntityPropertyContainsFilter{8, {"1", "4"}}));
         ASSERT_EQ(model.rangeFilters.size(), 1u);
         // Contains filters carry their values as strings, while range filters carry numeric
         // bounds.
         EXPECT_EQ(model.rangeFilters[0], (EntityFilter::EntityPropertyRangeFilter{3, 60, 80}));
         EXPECT_EQ(model.minPrice, 250);
       },
       "(3)"},
      {"clear all keeps the price", [](EntityFilterViewModel& filter) { filter.ClearAll(); },
       [](const EntityFilterViewModel& filter, const EntityFilter& model) {
         // Properties 8 and 3 are gone but the price stays, so the count falls from 3 to 1.
         EXPECT_FALSE(filter.IsPropertySet(8));
         EXPECT_TRUE(filter.IsPriceSet());
         EXPECT_TRUE(model.containsFilters.empty() && model.rangeFilters.empty());
         EXPECT_EQ(model.maxPrice, 900);
       },
       "(1)"},
      {"no price can be set", [](EntityFilterViewModel& filter) {
         // Clearing first removes the 250 to 900 range, so an unset price afterwards shows that
         // SetPrice was ignored while canSetPrice is false.
         filter.ClearPrice();
         filter.canSetPrice = false;
         filter.SetPrice({1, 2});
       },
       [](const EntityFilterViewModel& filter, const EntityFilter& model) {
         EXPECT_FALSE(filter.IsPriceSet());
         EXPECT_EQ(model.maxPrice, 9223372036854775807);
       },
       "(0)"},
  };
  auto filter = std::make_shared<EntityFilterViewModel>();
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.edit(*filter);
    // The model is built after the edit, so the check sees the state that this step produced.
    step.check(*filter, filter->ToModel());
    EXPECT_EQ(CountText(filter), step.countText);
  }
}

TEST_F(EntityFilterTest, ReadersOfAPropertyAndClearingSeveral) {
  EntityFilterViewModel filter;
  auto values = List({5, 9});
  filter.SetPropertyValues(4, values);
  // An empty list still creates an entry: property 2 survives the clearing below and holds the
  // first place.
  filter.SetPropertyValues(2, List({}));
  filter.SetPropertyValues(7, EntityValueRange{1, 2});
  filter.SetPropertyValues(9, List({3}));

  EXPECT_EQ(filter.GetValueForPropertyAsList(4), values);  // the list itself
  EXPECT_EQ(filter.GetValueForPropertyAsLong(4), 5);
  // A property set to an empty list reads as 0, the same as one never set, so this reader cannot
  // tell the two apart.
  EXPECT_EQ(filter.GetValueForPropertyAsLong(2), 0);
  // Property 1 was never set. Its readers return neutral values (0, null, Unknown, an empty range)
  // instead of throwing.
  EXPECT_EQ(filter.GetValueForPropertyAsLong(1), 0);
  EXPECT_EQ(filter.GetValueForPropertyAsList(1), nullptr);
  EXPECT_EQ(filter.GetPropertyFilterMethod(1), FilterMethod::Unknown);
  EXPECT_EQ(filter.GetValueForPropertyAsRange(1), (EntityValueRange{0, 0}));

  // The entries stand in the order 4, 2, 7, 9; removing 4 and 7 must leave 2 and 9 in their
  // relative order.
  filter.ClearFilterForProperty({4, 7});
  ASSERT_EQ(filter.filters->size(), 2u);
  EXPECT_EQ((*filter.filters)[0]->propertyId, 2);
  EXPECT_EQ((*filter.filters)[1]->propertyId, 9);

  EntityFilterViewModel copy = filter;  // shares list and price filter
  EXPECT_EQ(copy, filter);
  // The limit is a plain value held by the copy, so changing it leaves the original alone and
  // makes the two unequal.
  copy.limit = 5;
  EXPECT_NE(copy, filter);
}

TEST_F(EntityFilterTest, ARangeOfFewerThanTwoValuesIsRefusedNotReadPast) {
  EntityFilterViewModel filter;
  filter.SetPropertyValues(3, EntityValueRange{60, 80});
  filter.SetPropertyValues(3, List({70}));  // the list form keeps the method Range
  EXPECT_EQ(filter.GetPropertyFilterMethod(3), FilterMethod::Range);
  // The method is still Range but one value, 70, is stored, so there is no second bound to read.
  // Both the reader and ToModel must throw.
  EXPECT_THROW(filter.GetValueForPropertyAsRange(3), Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(filter.ToModel(), Engine::ArgumentOutOfRangeException);
  filter.SetPrice({1, 2});
  // SetPrice takes a pair and so stores two values; the test removes one directly from the stored
  // list to reach the short case.
  filter.priceFilter->values->pop_back();
  EXPECT_THROW(filter.GetValueForPrice(), Engine::ArgumentOutOfRangeException);
}

TEST_F(EntityFilterTest, StatusTextsFollowTheMethodAndTheInversion) {
  auto formatter = std::make_shared<DefaultFormatter>();
  EntityFilterPropertyStatusTextBinding status;
  status._formatter = formatter;
  status._anyFilterLocalizedString = {"Filters", "Any"};
  status._filterLocalizedString = {"Filters", "Range"};
  status._propertyIdentifier = 3;
  auto filter = std::make_shared<EntityFilterViewModel>();

  // Nothing is set for property 3 yet, so the binding shows the "any" text instead of formatting a
  // range.
  status.Bind(text, filter);
  EXPECT_EQ(text->text(), "Any");
  filter->SetPropertyValues(3, EntityValueRange{60, 80});
  status.Bind(text, filter);
  EXPECT_EQ(text->text(), "60 to 80");
  status._invertValues = true;
  status.Bind(text, filter);
  EXPECT_EQ(text->text(), "80 to 60");  // the formatted upper bound first

  // The same binding now points at a Contains property, so {0} receives the number of values, 3,
  // and not the values themselves. The inversion flag is still on and has no effect on a count.
  status._propertyIdentifier = 8;
  status._filterLocalizedString = {"Filters", "Count"};
  filter->SetPropertyValues(8, List({1, 2, 3}));
  status.Bind(text, filter);
  EXPECT_EQ(text->text(), "3 chosen");

  EntityFilterPriceStatusTextBinding price;
  price._formatter = formatter;
  price._anyFilterLocalizedString = {"Filters", "Any"};
  price._filterLocalizedString = {"Filters", "Range"};
  // The property filters already set do not count as a price, so the "any" text appears until
  // SetPrice is called.
  price.Bind(text, filter);
  EXPECT_EQ(text->text(), "Any");
  filter->SetPrice({250, 900});
  price.Bind(text, filter);
  EXPECT_EQ(text->text(), "250 to 900");
}

TEST_F(EntityFilterTest, CanvasGroupsShowWhatIsSet) {
  auto group = Object("Group")->AddComponent<Engine::CanvasGroup>();
  auto filter = std::make_shared<EntityFilterViewModel>();
  filter->SetPropertyValues(8, List({1}));
  EntityFilterPropertySetCanvasGroupBinding set;
  set._propertyIdentifier = 8;
  EntityFilterPropertyNotSetCanvasGroupBinding notSet;
  notSet._propertyIdentifier = 8;
  EntityFilterPriceSetCanvasGroupBinding priceSet;
  EntityFilterPriceNotSetCanvasGroupBinding priceNotSet;
  EntityFilterPriceCanSetCanvasGroupBinding canSet;

  // Turned off first so the test can see that the set binding leaves interactable as it finds it.
  group->SetInteractable(false);
  set.Bind(group, filter);
  EXPECT_EQ(group->alpha(), 1.0f);
  EXPECT_FALSE(group->interactable());  // alpha alone
  // The bindings share one group, and from here each expected alpha is the opposite of the one
  // before (1, 0, 1, 0), so a binding that did nothing would be noticed.
  notSet.Bind(group, filter);
  EXPECT_EQ(group->alpha(), 0.0f);
  priceNotSet.Bind(group, filter);
  EXPECT_EQ(group->alpha(), 1.0f);
  priceSet.Bind(group, filter);
  EXPECT_EQ(group->alpha(), 0.0f);

  // This binding shows the group while canSetPrice is false and hides it while true. It also
  // writes interactable and blocksRaycasts, which is why interactable comes back on after being
  // switched off above.
  filter->canSetPrice = false;
  canSet.Bind(group, filter);
  EXPECT_EQ(group->alpha(), 1.0f);
  EXPECT_TRUE(group->interactable() && group->blocksRaycasts());
  filter->canSetPrice = true;
  canSet.Bind(group, filter);
  EXPECT_EQ(group->alpha(), 0.0f);
  EXPECT_FALSE(group->interactable() || group->blocksRaycasts());
}

}  // namespace
}  // namespace Orvex::Content::Testing
