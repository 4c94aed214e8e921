/*
 * Checks the order in which views wake, inject and call their bindings, and how instances are made
 * from record descriptors. Bindings and views write a line to a shared log at each step, and the
 * tests compare that log, often line by line. The fixture points the log at its own vector and
 * registers the message bus that injection needs, then undoes both. Views are built inactive, so
 * waking happens at a moment the test picks. The record test needs no fixture and works on type
 * descriptors written by hand.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/binding/BaseComponentBindingWrapper.h"
#include "framework/presentation/binding/TypeExtensions.h"

namespace Orvex::Presentation {
namespace {

// Points at the running fixture's log and is null otherwise, in which case Log drops the line.
std::vector<std::string>* gLog = nullptr;
void Log(std::string line) {
  if (gLog) gLog->push_back(std::move(line));
}

struct ScoreViewModel : IBindable {
  int points = 0;
};
// Serves only the compile-time check that a wrapper for another model type does not fit a view's
// list.
struct OtherViewModel : IBindable {};

struct Label : Engine::Component {
  std::string text;
};

// A binding asset writing the points into a label, under its own name.
class PointsBinding : public BaseBinding<Label, ScoreViewModel> {
 public:
  explicit PointsBinding(const std::string& name) : BaseBinding(name), name_(name) {}
  // Makes the one-model Bind throw before it logs or writes, so a failed bind leaves no line
  // behind.
  bool fail = false;
  // The default covers every field, so a binding that is not narrowed runs after any change.
  BoundFields reads = kEveryField;
  BoundFields ReadFields() const noexcept override { return reads; }

  // Only the fact of the call matters; the bus is ignored. It still has to be registered for the
  // injection to supply it.
  void Constructor(std::shared_ptr<Core::IMessageBus>) { Log(name_ + ":inject"); }
  // Logs before the base call, so whatever that call sets off appears after this line.
  void Initialize() override {
    Log(name_ + ":initialize");
    BaseBinding::Initialize();
  }
  void Bind(std::shared_ptr<Label> label, std::shared_ptr<ScoreViewModel> model) override {
    if (fail) throw Engine::InvalidOperationException("binding failed");
    Log(name_ + ":bind " + std::to_string(model->points));
    if (label) label->text = std::to_string(model->points);
  }
  // The comparing form only logs and leaves the label as it was.
  void Bind(std::shared_ptr<Label>, std::shared_ptr<ScoreViewModel> current,
            std::shared_ptr<ScoreViewModel> other) override {
    Log(name_ + ":compare " + std::to_string(current->points) + " with " + std::to_string(other->points));
  }

 protected:
  // Names the method that injection calls; without this entry no inject line would appear.
  void CollectInjectionMethods(Core::InjectionMethods& methods) override {
    methods.Add(&PointsBinding::Constructor);
  }

 private:
  std::string name_;
};

using PointsBindingComponent = BaseComponentBindingWrapper<ScoreViewModel, PointsBinding, Label>;

// Publishes protected members for the tests and logs its own injection, which shows where the view
// stands relative to its bindings.
class ScoreView : public BaseBindableView<ScoreViewModel> {
 public:
  using BaseBindableView::_bindings;
  using BaseBindableView::_disableViewOnNullViewModel;
  void Constructor(std::shared_ptr<Core::IMessageBus>) { Log("view:inject"); }

 protected:
  void CollectInjectionMethods(Core::InjectionMethods& methods) override { methods.Add(&ScoreView::Constructor); }
};

// A feature view extending the single form: Rebind runs it too.
class HighlightedScoreView : public ScoreView {
 public:
  // Logs before the base call, so its line comes ahead of those of the bindings.
  void Bind(std::shared_ptr<ScoreViewModel> viewModel) override {
    Log("feature bind");
    ScoreView::Bind(std::move(viewModel));
  }
};

class BindingCore : public ::testing::Test {
 protected:
  // The bus has to be there before a view wakes, because the injected methods take it as a
  // parameter.
  BindingCore() {
    gLog = &log;
    Core::DependencyContainer::Instance().RegisterSingleton<Core::IMessageBus>(std::make_shared<Core::MessageBus>());
  }
  // The log pointer is cleared first because members are destroyed after this body, in reverse
  // order: the log goes before the engine. A line logged while the engine shuts down would
  // otherwise go into a destroyed vector.
  ~BindingCore() override {
    gLog = nullptr;
    Core::DependencyContainer::Instance().ClearAll();
  }

  // A view on an inactive object with binding components (one per asset; null = an empty entry).
  template <class V = ScoreView>
  std::shared_ptr<V> MakeView(const std::vector<std::shared_ptr<PointsBinding>>& assets) {
    auto object = Engine::GameObject::Create("View");
    object->SetActive(false);
    auto view = object->AddComponent<V>();
    for (const auto& asset : assets) {
      // An empty entry keeps its place in the list, so list positions match those of the assets
      // passed in.
      if (!asset) {
        view->_bindings.push_back(nullptr);
        continue;
      }
      // Each binding gets its own child object and label, so two bindings of one view never write
      // to the same text.
      auto child = Engine::GameObject::Create("Binding", object.get());
      auto wrapper = child->AddComponent<PointsBindingComponent>();
      wrapper->component = child->AddComponent<Label>();
      // The asset is shared, not copied: passing the same one to two views gives two wrappers
      // around one binding.
      wrapper->binding = asset;
      view->_bindings.push_back(wrapper);
    }
    return view;
  }
  static std::shared_ptr<ScoreViewModel> Score(int points) {
    auto model = std::make_shared<ScoreViewModel>();
    model->points = points;
    return model;
  }
  // The cast is unchecked, so the index must name a filled entry. For the list A, empty, B, index
  // 2 is B's label.
  static std::string LabelText(const ScoreView& view, size_t index) {
    auto wrapper = std::static_pointer_cast<PointsBindingComponent>(view._bindings[index]);
    return wrapper->component->text;
  }

  Engine::Testing::EngineHarness engine;
  std::vector<std::string> log;
  std::shared_ptr<PointsBinding> a = std::make_shared<PointsBinding>("A");
  std::shared_ptr<PointsBinding> b = std::make_shared<PointsBinding>("B");
};

TEST_F(BindingCore, APresentModelActivatesTheViewWhichInitializesItsBindingsFirst) {
  auto view = MakeView({a, nullptr, b});
  view->Bind(Score(3));
  EXPECT_TRUE(view->GetGameObject()->ActiveSelf());
  // Bind activates the object first. Waking then initializes and injects each binding in list
  // order and the view last, and only after that does the model reach the bindings. The empty
  // middle entry is passed over in both rounds.
  EXPECT_EQ(log, (std::vector<std::string>{"A:initialize", "A:inject", "B:initialize", "B:inject", "view:inject",
                                           "A:bind 3", "B:bind 3"}));
  EXPECT_EQ(view->model->points, 3);
  EXPECT_EQ(LabelText(*view, 2), "3");
}

TEST_F(BindingCore, AnAbsentModelKeepsOrHidesTheViewAndReachesNoBinding) {
  // With the flag off the view stays visible without a model; with it on the view is hidden. The
  // bindings are not called in either case.
  for (bool disable : {false, true}) {
    auto view = MakeView({a});
    view->_disableViewOnNullViewModel = disable;
    view->Bind(Score(5));
    // Drops the lines of waking and of the first bind, so the empty log below speaks only for the
    // absent model.
    log.clear();
    view->Bind(nullptr);
    EXPECT_EQ(view->model, nullptr);
    EXPECT_EQ(view->GetGameObject()->ActiveSelf(), !disable);
    EXPECT_EQ(LabelText(*view, 0), "5") << "the bindings keep the previous values";
    view->Rebind();
    EXPECT_TRUE(log.empty());
  }
  auto never = MakeView({a});
  never->_disableViewOnNullViewModel = true;
  // Activated by hand, so the view is awake and visible but has never been given a model. The log
  // is cleared afterwards because waking fills it.
  never->GetGameObject()->SetActive(true);
  log.clear();
  never->Rebind();
  EXPECT_FALSE(never->GetGameObject()->ActiveSelf()) << "Rebind of a never-bound view binds an absent model";
  EXPECT_TRUE(log.empty());
}

TEST_F(BindingCore, ThePairFormLeavesActivationAlone) {
  auto view = MakeView({a, b});
  auto first = Score(1);
  // Without a second model there is nothing to compare: the first is stored, but no binding runs.
  view->Bind(first, nullptr);
  EXPECT_EQ(view->model, first);
  EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(log.empty());

  view->Bind(Score(2), Score(9));
  EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
  // There are no initialize lines here: the comparison reaches bindings whose view has not woken
  // yet.
  EXPECT_EQ(log, (std::vector<std::string>{"A:compare 2 with 9", "B:compare 2 with 9"}));
  view->Bind(nullptr, Score(9));
  EXPECT_EQ(view->model, nullptr);
  // Still the two lines from before: without a current model the stored one is cleared and no
  // comparison runs.
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(BindingCore, RebindRunsTheFeatureViewsOverride) {
  auto view = MakeView<HighlightedScoreView>({a});
  view->Bind(Score(4));
  log.clear();
  view->Rebind();
  // The feature line proves that Rebind goes through the virtual Bind and does not call the
  // bindings directly.
  EXPECT_EQ(log, (std::vector<std::string>{"feature bind", "A:bind 4"}));
}

// After a change of some fields of the shown model only the bindings that read one of them run; a
// binding that names no fields reads them all. Another model, or none, is a plain Bind.
TEST_F(BindingCore, BindChangedReachesOnlyTheBindingsOfTheChangedFields) {
  // Each field is one bit, so a set of changes is built with or: points and rank together are 3. A
  // binding runs when its own bits overlap the changed ones.
  constexpr BoundFields kPoints = 1, kRank = 2;
  auto points = std::make_shared<PointsBinding>("points");
  points->reads = kPoints;
  auto rank = std::make_shared<PointsBinding>("rank");
  rank->reads = kRank;
  auto all = std::make_shared<PointsBinding>("all");
  auto view = MakeView({points, rank, all});
  // The cases below capture this variable by reference, and the last one replaces it. That case
  // has to stay last, since those before it expect 3 points.
  auto shown = Score(3);
  view->Bind(shown);
  struct Case {
    const char* name;
    // A function instead of a value, so the new model is made when its case runs. Built along with
    // the table, it would replace the shown model before the first case.
    std::function<std::shared_ptr<ScoreViewModel>()> model;
    BoundFields changed;
    std::vector<std::string> binds;
  } cases[] = {
      {"the points", [&] { return shown; }, kPoints, {"points:bind 3", "all:bind 3"}},
      {"the rank", [&] { return shown; }, kRank, {"rank:bind 3", "all:bind 3"}},
      {"both", [&] { return shown; }, kPoints | kRank, {"points:bind 3", "rank:bind 3", "all:bind 3"}},
      {"nothing", [&] { return shown; }, 0, {}},
      {"another model", [&] { return shown = Score(4); }, kPoints, {"points:bind 4", "rank:bind 4", "all:bind 4"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    // The changed bits count only while the model is the one already shown. For the new model with
    // 4 points the rank binding runs too, although only the points bit is passed.
    view->BindChanged(c.model(), c.changed);
    EXPECT_EQ(log, c.binds);
    EXPECT_EQ(view->model, shown);
  }
  log.clear();
  view->_disableViewOnNullViewModel = true;
  view->BindChanged(nullptr, kPoints);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(view->GetGameObject()->ActiveSelf()) << "none: as Bind(none)";
  view->GetGameObject()->SetActive(false);
  // Set by hand so that the next call sees the same model and takes the path for partial changes.
  // That path must show the hidden view as well.
  view->model = shown;
  view->BindChanged(shown, kRank);
  EXPECT_TRUE(view->GetGameObject()->ActiveSelf()) << "a present model shows the view, as Bind does";
}

TEST_F(BindingCore, ASharedAssetIsInjectedOnceAcrossViews) {
  auto first = MakeView({a});
  auto second = MakeView({a});
  // Activation alone wakes a view, so initialization and injection happen here without any model.
  first->GetGameObject()->SetActive(true);
  second->GetGameObject()->SetActive(true);
  // Each of the two wrappers initializes the asset, but the asset itself is injected only the
  // first time.
  EXPECT_EQ(std::count(log.begin(), log.end(), "A:inject"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "A:initialize"), 2);
}

TEST_F(BindingCore, MissingAssetsAndFailingBindings) {
  auto view = MakeView({a, b});
  auto empty = Engine::GameObject::Create("Empty", view->GetGameObject())->AddComponent<PointsBindingComponent>();
  // The list is now A, a wrapper without an asset, B. B's line below shows that the gap does not
  // end the round.
  view->_bindings.insert(view->_bindings.begin() + 1, empty);  // a binding component without an asset
  view->Bind(Score(1));
  EXPECT_EQ(log.back(), "B:bind 1");

  a->fail = true;
  log.clear();
  // The exception passes through the view to the caller. A comes first and throws before logging,
  // so an empty log means that B was not reached.
  EXPECT_THROW(view->Bind(Score(2)), Engine::InvalidOperationException);
  EXPECT_TRUE(log.empty()) << "the bindings after the failing one are not called";

  b->fail = false;
  a->fail = false;
  // The list still holds a shared pointer to this wrapper, so the entry is not null although it is
  // destroyed. Skipping it takes a check for destroyed components, not just for null.
  Engine::DestroyImmediate(view->_bindings[0].get());
  log.clear();
  view->Bind(Score(3));
  EXPECT_EQ(log, std::vector<std::string>{"B:bind 3"}) << "a destroyed entry is skipped";
}

// A binding component made for another kind of view model cannot enter a view's list (the editor
// would leave that entry empty, which binding skips): the list is typed by the view's model.
TEST_F(BindingCore, ABindingOfAnotherViewModelKindIsNoEntryOfTheView) {
  using Entry = std::shared_ptr<BaseBindingWrapper<ScoreViewModel>>;
  // The matching type is checked first, so that the refusal on the next line can't come from a
  // list type that accepts nothing.
  static_assert(std::is_convertible_v<std::shared_ptr<PointsBindingComponent>, Entry>);
  static_assert(!std::is_convertible_v<std::shared_ptr<BaseBindingWrapper<OtherViewModel>>, Entry>);
  auto view = MakeView({nullptr, a});
  view->Bind(Score(8));
  EXPECT_EQ(log.back(), "A:bind 8");
}

// ---- TypeExtensions -------------------------------------------------------------------------------

struct Money {
  int64_t amount;
  std::string currency;
};
// Contains another record, so making a price means making its money first.
struct Price {
  Money money;
  int32_t quantity;
};

TEST(TypeExtensions, RecordsAndTheirGeneratedInstances) {
  // These three have no constructors, and their values come from createUninitialized: zero for the
  // numbers and an empty text.
  TypeDescriptor number{.name = "Int32", .createUninitialized = [] { return std::any(int32_t{0}); }};
  TypeDescriptor int64{.name = "Int64", .createUninitialized = [] { return std::any(int64_t{0}); }};
  TypeDescriptor text{.name = "String", .createUninitialized = [] { return std::any(std::string()); }};
  // Made by its parameterless constructor. The single element marks a list that really came from
  // there, which the tie case reads back as size 1.
  TypeDescriptor list{.name = "List",
                      .publicConstructors = {{.parameters = {},
                                              .invoke = [](const auto&) { return std::any(std::vector<int>{7}); }}}};
  // Has neither a constructor nor createUninitialized, so no value can be made for a parameter of
  // this type.
  TypeDescriptor iface{.name = "IWallet"};
  std::vector<std::string> chosen;
  // Offers an empty and a two-parameter constructor. As a record it must be made by the longer
  // one, also when it is only an argument of another record. The descriptors refer to each other
  // by pointer, so they have to live as long as the test uses them.
  TypeDescriptor money{
      .name = "Money",
      .nonPublicProperties = {"EqualityContract"},
      .publicConstructors = {
          {.parameters = {}, .invoke = [&](const auto&) { chosen.push_back("money()"); return std::any(Money{}); }},
          {.parameters = {&int64, &text},
           .invoke =
               [&](const std::vector<std::any>& args) {
                 chosen.push_back("money(amount, currency)");
                 return std::any(Money{std::any_cast<int64_t>(args[0]), std::any_cast<std::string>(args[1])});
               }},
      }};
  TypeDescriptor price{.name = "Price",
                       .nonPublicProperties = {"EqualityContract"},
                       .publicConstructors = {{.parameters = {&money, &number},
                                               .invoke = [&](const std::vector<std::any>& args) {
                                                 chosen.push_back("price(money, quantity)");
                                                 // any_cast throws when the held type differs, so the
                                                 // arguments must arrive in the declared parameter
                                                 // order and with exactly these types.
                                                 return std::any(Price{std::any_cast<Money>(args[0]),
                                                                       std::any_cast<int32_t>(args[1])});
                                               }}}};
  // The price has the non-public EqualityContract property that C# records carry; the list has
  // none.
  EXPECT_TRUE(TypeExtensions::IsRecord(price));
  EXPECT_FALSE(TypeExtensions::IsRecord(list));

  auto made = std::any_cast<Price>(TypeExtensions::CreateRecordInstance(price));
  EXPECT_EQ(made.money.amount, 0);
  EXPECT_EQ(made.quantity, 0);
  // Arguments are made before the constructor that takes them: money from 0 and an empty text,
  // then the price from that money and quantity 0.
  EXPECT_EQ(chosen, (std::vector<std::string>{"money(amount, currency)", "price(money, quantity)"}));

  // A tie of three parameters each: the first declared; a parameterless-constructible type is made by it.
  chosen.clear();
  TypeDescriptor tie{.name = "Tie",
                     .nonPublicProperties = {"EqualityContract"},
                     .publicConstructors = {
                         {.parameters = {&number, &list, &text},
                          .invoke = [&](const std::vector<std::any>& args) {
                            chosen.push_back("first, list of " +
                                             std::to_string(std::any_cast<std::vector<int>>(args[1]).size()));
                            return std::any(1);
                          }},
                         {.parameters = {&number, &number, &number},
                          .invoke = [&](const auto&) { chosen.push_back("second"); return std::any(2); }}}};
  // Both constructors take three parameters, so the result 1 shows that the earlier one wins.
  EXPECT_EQ(std::any_cast<int>(TypeExtensions::CreateRecordInstance(tie)), 1);
  EXPECT_EQ(chosen, std::vector<std::string>{"first, list of 1"});

  TypeDescriptor onlyDefault{.name = "Empty",
                             .nonPublicProperties = {"EqualityContract"},
                             .publicConstructors = {{.parameters = {}, .invoke = [](const auto&) { return std::any(); }}}};
  TypeDescriptor none{.name = "None", .nonPublicProperties = {"EqualityContract"}};
  // A record with only a parameterless constructor fails just like one with no constructor at all,
  // and with the same message.
  for (const TypeDescriptor* type : {&onlyDefault, &none}) {
    try {
      TypeExtensions::CreateRecordInstance(*type);
      // Reached only when no exception was thrown; it names the type, because both run through the
      // same loop.
      ADD_FAILURE() << type->name << " made";
    } catch (const Engine::InvalidOperationException& e) {
      EXPECT_EQ(e.Message(), "No suitable constructor found for the record type.");
    }
  }
  // Here a constructor is found but its interface argument can't be made, which is reported with a
  // different exception type than a missing constructor.
  TypeDescriptor needsInterface{.name = "Holder",
                                .nonPublicProperties = {"EqualityContract"},
                                .publicConstructors = {{.parameters = {&iface},
                                                        .invoke = [](const auto&) { return std::any(); }}}};
  EXPECT_THROW(TypeExtensions::CreateRecordInstance(needsInterface), Engine::ArgumentException);
}

}  // namespace
}  // namespace Orvex::Presentation
