// The franchise tile with its user: binding order (user, then franchise) and its selection state.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "shell/session/FranchisePreview.h"

namespace VNT::Shell {
namespace {

using Orvex::UI::StyleBootstrap;
using Strings = std::vector<std::string>;

// The views are created through AddComponent<T>(), which takes no arguments here, so they reach
// the test's list through this global. The fixture points it at its own list and resets it on
// destruction; a recording view bound outside that span would dereference null.
Strings* g_heard = nullptr;

class RecordingUserView final : public Account::UserBindableView {
 public:
  void Bind(std::shared_ptr<Account::UserViewModel> viewModel) override {
    // Recorded before the base class runs, so the list shows the order of the Bind calls
    // themselves. The name must be read here, because the next line moves viewModel away. A null
    // model is recorded as "user none".
    g_heard->push_back("user " + (viewModel ? viewModel->name : std::string("none")));
    UserBindableView::Bind(std::move(viewModel));
  }
};

class RecordingFranchiseView final : public Account::FranchiseBindableView {
 public:
  void Bind(std::shared_ptr<Account::FranchiseViewModel> viewModel) override {
    g_heard->push_back("franchise " + (viewModel ? viewModel->name : std::string("none")));
    FranchiseBindableView::Bind(std::move(viewModel));
  }
};

// Keeps the whole sequence of states, not just the latest one, so a dropped or repeated
// ApplyStyles call shows up in the comparison.
class LastState final : public StyleBootstrap::BaseStyleData {
 public:
  std::vector<StyleBootstrap::State> applied;
  void ApplyStyles(StyleBootstrap::State state) override { applied.push_back(state); }
};

class FranchisePreviewTileTest : public ::testing::Test {
 protected:
  FranchisePreviewTileTest() {
    g_heard = &heard;
    object = Engine::GameObject::Create("FranchisePreview");
    Engine::RectTransform::GetOrAdd(*object);
    preview = object->AddComponent<FranchisePreview>().get();
    preview->userBindableView = Part<RecordingUserView>("User");
    preview->franchiseBindableView = Part<RecordingFranchiseView>("Franchise");
    auto bootstrap = object->AddComponent<StyleBootstrap>();
    // The recorder is the only entry in the style list, so what the bootstrap applies can be read
    // back from style->applied.
    bootstrap->_styleData = std::vector<std::shared_ptr<StyleBootstrap::BaseStyleData>>{style};
    preview->styleBootstrap = bootstrap.get();
  }
  ~FranchisePreviewTileTest() override { g_heard = nullptr; }

  template <class T>
  T* Part(const char* name) {
    // The local handle ends with this call, so the returned raw pointer relies on the parent
    // object keeping the child alive.
    auto part = Engine::GameObject::Create(name, object.get());
    Engine::RectTransform::GetOrAdd(*part);
    return part->AddComponent<T>().get();
  }

  // Declared first and therefore destroyed last: the object and its components are released while
  // the engine harness still exists.
  Engine::Testing::EngineHarness engine;
  Strings heard;
  std::shared_ptr<Engine::GameObject> object;
  FranchisePreview* preview = nullptr;
  std::shared_ptr<LastState> style = std::make_shared<LastState>();
};

TEST_F(FranchisePreviewTileTest, BindsTheUserFirstThenTheFranchise) {
  auto user = std::make_shared<Account::UserViewModel>();
  user->name = "Ada";
  auto franchise = std::make_shared<Account::FranchiseViewModel>();
  franchise->name = "Ada Hawks";
  preview->Bind(franchise, user);
  EXPECT_EQ(heard, (Strings{"user Ada", "franchise Ada Hawks"}));
  // Pointer equality: the view must hold the very model that was passed in, not an equal copy.
  EXPECT_EQ(preview->userBindableView->model, user);
  EXPECT_EQ(preview->franchiseBindableView->model, franchise);

  // A tile without its user view still shows the franchise.
  heard.clear();
  preview->userBindableView = nullptr;
  preview->Bind(franchise, user);
  EXPECT_EQ(heard, (Strings{"franchise Ada Hawks"}));
}

TEST_F(FranchisePreviewTileTest, SelectionIsTheSelectedStyleElseTheDefault) {
  // Three calls must give three entries, in order; switching back to false applies Default as a
  // state of its own.
  preview->SetSelected(true);
  preview->SetSelected(false);
  preview->SetSelected(true);
  EXPECT_EQ(style->applied, (std::vector<StyleBootstrap::State>{StyleBootstrap::State::Selected, StyleBootstrap::State::Default,
                                                                StyleBootstrap::State::Selected}));
}

}  // namespace
}  // namespace VNT::Shell
