#pragma once
// Scaffolding of the feature-layer view tests (on top of CollectionViewFixture's engine, canvas and
// 600 × 1000 scroll view): a spinner that records when it shows and hides, a status text, styled
// cells that count their press and release, a rule that sorts ints and counts its calls, and a
// helper that counts the reloads a view performs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/collection-view/views/SortDescriptorDefinition.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/indicators/UIActivityIndicator.h"

namespace Orvex::CollectionView::Testing {

// "show" / "hide" with the time of the frame, in order.
class RecordingIndicator : public UI::UIActivityIndicator {
 public:
  std::shared_ptr<Log> log = std::make_shared<Log>();
  bool visible = false;

 protected:
  void Show(bool animated) override {
    visible = true;
    log->push_back(std::string("show") + (animated ? " animated" : ""));
  }
  void Hide(bool animated) override {
    visible = false;
    log->push_back(std::string("hide") + (animated ? " animated" : ""));
  }
};

// A styled cell that counts its press and release in a log shared with its template's copies.
class PressCell : public BaseCollectionViewCell<int> {
 public:
  std::shared_ptr<Log> log = std::make_shared<Log>();
  void Press() override {
    log->push_back("press " + Describe(IndexPath));
    BaseCollectionViewCell::Press();
  }
  void Release() override {
    log->push_back("release " + Describe(IndexPath));
    BaseCollectionViewCell::Release();
  }
};

// Sorts ints ascending or descending into a new list (the given one unchanged) and logs each call.
class IntRule : public SortDescriptorDefinition<int> {
 public:
  explicit IntRule(std::string name = "rule") : name(std::move(name)) {}
  std::string name;
  int calls = 0;
  std::vector<ListPtr> inputs;
  ListPtr Sort(ListPtr dataSource, bool ascending) override {
    ++calls;
    inputs.push_back(dataSource);
    auto sorted = std::make_shared<List>(*dataSource);
    if (ascending) std::stable_sort(sorted->begin(), sorted->end());
    else std::stable_sort(sorted->begin(), sorted->end(), std::greater<int>());
    return sorted;
  }
};

inline std::shared_ptr<std::vector<int>> List(std::initializer_list<int> values) {
  return std::make_shared<std::vector<int>>(values);
}

// Counts OnDidReloadData of a view from construction on.
class ReloadCounter {
 public:
  template <class View>
  explicit ReloadCounter(View& view) : event_(&view.OnDidReloadData) {
    token_ = event_->Add([this] { ++count; });
  }
  ~ReloadCounter() { event_->Remove(token_); }
  int count = 0;

 private:
  Engine::Event<>* event_;
  Engine::Event<>::Token token_;
};

class FeatureViewFixture : public CollectionViewFixture {
 protected:
  FeatureViewFixture() {
    auto templateObject = Engine::GameObject::Create("PressCell", templates.get());
    Engine::RectTransform::GetOrAdd(*templateObject);
    pressTemplate = templateObject->AddComponent<PressCell>();
    pressTemplate->log = cellLog;

    auto spinnerObject = Engine::GameObject::Create("Spinner", canvas.get());
    Engine::RectTransform::GetOrAdd(*spinnerObject);
    indicator = spinnerObject->AddComponent<RecordingIndicator>();
    indicator->log = spinnerLog;

    auto textObject = Engine::GameObject::Create("Status", canvas.get());
    Engine::RectTransform::GetOrAdd(*textObject);
    statusText = textObject->AddComponent<UI::UITextView>();
    statusText->SetColor({1, 1, 1, 1});
  }

  // Adds a view of type V (which makes `_layout` and `_cells` public) to a new inactive object, lets `setup` fill its editor data, wakes it.
  template <class V>
  std::shared_ptr<V> Wake(const std::function<void(V&)>& setup = {}) {
    viewObject = Engine::GameObject::Create("View", canvas.get());
    Engine::RectTransform::GetOrAdd(*viewObject);
    viewObject->SetActive(false);
    auto view = viewObject->AddComponent<V>();
    view->scrollView = scroll.get();
    view->_layout = VerticalLayout();
    view->_initialCellsPerFrameInstantiateLimit = 100;
    view->_cells.push_back({.template_ = pressTemplate, .initialBufferCapacity = 16});
    if (setup) setup(*view);
    viewObject->SetActive(true);
    return view;
  }

  float StatusAlpha() const { return statusText->color().a; }

  std::shared_ptr<Log> spinnerLog = std::make_shared<Log>();
  std::shared_ptr<PressCell> pressTemplate;
  std::shared_ptr<RecordingIndicator> indicator;
  std::shared_ptr<UI::UITextView> statusText;
};

}  // namespace Orvex::CollectionView::Testing
