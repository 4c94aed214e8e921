#pragma once
// Shared pieces of the presenter tests: a bus with a toast recorder on it, a toast view that
// records what builders set, a view and a presenter that opens the protected policy to the tests.
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/EngineHarness.h"
#include "engine/text/FormatArg.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/LocalizedString.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "framework/ui/contracts/IView.h"
#include "framework/presentation/presenters/Presenter.h"

namespace Orvex::Presentation::Testing {

// What a builder wrote into a toast view.
struct ToastContent {
  std::string rawTitle, rawText, title, text;  // title/text: the localized string's "table/key"
  int calls = 0;
};

class RecordingToastView : public IToastView {
 public:
  ToastContent content;
  IToastView& SetRawTitle(const std::string& text) override { return Record(content.rawTitle, text); }
  IToastView& SetRawText(const std::string& text) override { return Record(content.rawText, text); }
  IToastView& SetTitle(const Engine::LocalizedString& s, const std::vector<Engine::FormatArg>&) override {
    return Record(content.title, s.TableReference() + "/" + s.TableEntryReference());
  }
  IToastView& SetText(const Engine::LocalizedString& s, const std::vector<Engine::FormatArg>&) override {
    return Record(content.text, s.TableReference() + "/" + s.TableEntryReference());
  }
  IToastView& SetRawIcon(std::shared_ptr<Engine::Texture2D>) override { return Count(); }
  IToastView& SetIcon(std::shared_ptr<Engine::Sprite>) override { return Count(); }
  IToastView& SetAutoDismissAfter(float) override { return Count(); }

 private:
  IToastView& Record(std::string& field, const std::string& value) {
    field = value;
    return Count();
  }
  IToastView& Count() {
    ++content.calls;
    return *this;
  }
};

// Every toast published, with what its builder writes into a fresh view; `events` interleaves the
// publications with the failure callbacks of a test, to pin their order.
class ToastRecorder : public Core::ISubscriber<DisplayToastMessage> {
 public:
  struct Toast {
    DisplayToastMessage message;
    ToastContent content;
  };
  std::vector<Toast> toasts;
  std::vector<std::string>* events = nullptr;

  void OnMessage(const DisplayToastMessage& message) override {
    RecordingToastView view;
    if (message.builder) message.builder(view);
    toasts.push_back({message, view.content});
    if (events) events->push_back("toast:" + message.id);
  }
};

struct TestView : IView {
  int noData = 0, failed = 0;
  void DidLoadNoData() override { ++noData; }
  void DidFailToLoadData() override { ++failed; }
};

class TestPresenter : public Presenter<TestView> {
 public:
  using Presenter::Presenter;
  using Presenter::ExecuteAsync;
  using Presenter::IsDataEmpty;
  using Presenter::_view;
  using PresenterBase::_cancellationToken;
};

// An engine (playing, so errors are logged), a bus with a toast recorder, string tables in code.
class PresenterFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::LocalizationSettings::Reset();
    auto en = Engine::Locale::CreateLocale("en");
    Engine::LocalizationSettings::AvailableLocales().AddLocale(en);
    Engine::LocalizationSettings::SetSelectedLocale(en);
    auto apiErrors = std::make_shared<Engine::StringTable>("api-errors", "en");
    apiErrors->AddEntry("user-notfound", "No such user");
    Engine::LocalizationSettings::StringDatabase().AddTable(apiErrors);
    bus->Subscribe(recorder);
  }
  void TearDown() override { Engine::LocalizationSettings::Reset(); }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Core::IMessageBus> bus = std::make_shared<Core::MessageBus>();
  std::shared_ptr<ToastRecorder> recorder = std::make_shared<ToastRecorder>();
  std::shared_ptr<TestPresenter> presenter = std::make_shared<TestPresenter>(bus);
  std::shared_ptr<TestView> view = std::make_shared<TestView>();
};

}  // namespace Orvex::Presentation::Testing
