// The played session's command lines and their runner on any text: every line parses or names its
// fault in one line (never a throw), and the runner plays whatever parses against a small screen
// (buttons, a list, an input) without a crash, within a budget of client frames; a push goes
// through the push service's stand-in.
//
// Input: the script, run as an interactive session (a fault does not end it).
#include <cstdint>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/FakeFirebase.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerInputModule.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextGraphic.h"
#include "startup/script/ScriptCommands.h"
#include "startup/script/ScriptRunner.h"

namespace {

// A frame budget ends the client: a hold or a wait of a day cannot keep one input running.
class FuzzHost final : public VNT::Script::ScriptHost {
 public:
  FuzzHost(Engine::Testing::EngineHarness& engine, std::shared_ptr<Engine::GameObject> screen)
      : engine_(engine), screen_(std::move(screen)) {}
  void RunFrame() override {
    ++frames_;
    engine_.RunFrames(1, 0.5);
  }
  double Now() override { return Engine::Time::unscaledTimeAsDouble(); }
  bool Ended() override { return frames_ > 400; }
  std::vector<Engine::Reader::ScreenRoot> Screens() override { return {{.name = "", .root = screen_}}; }
  void SetBackground(bool) override {}
  void Print(const std::string&) override {}
  void Error(const std::string& line) override {
    if (line.empty()) __builtin_trap();  // every fault names itself
  }

 private:
  Engine::Testing::EngineHarness& engine_;
  std::shared_ptr<Engine::GameObject> screen_;
  int frames_ = 0;
};

std::shared_ptr<Engine::GameObject> Child(Engine::GameObject& parent, const char* name, float x, float y, float w, float h) {
  auto object = Engine::GameObject::Create(name, &parent);
  auto& rect = Engine::RectTransform::GetOrAdd(*object);
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({0, 0});
  rect.SetPivot({0, 0});
  rect.SetSizeDelta({w, h});
  rect.SetAnchoredPosition({x, y});
  object->AddComponent<Engine::Graphic>();
  return object;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string script(reinterpret_cast<const char*>(data), size);
  std::istringstream lines(script);
  for (std::string line; std::getline(lines, line);) {
    const auto parsed = VNT::Script::ParseLine(line);
    if (parsed.command.has_value() && !parsed.error.empty()) __builtin_trap();  // never both
  }
  Engine::Screen::SetSize(400, 800);
  {
    Engine::Testing::EngineHarness engine;
    auto system = Engine::GameObject::Create("EventSystem");
    system->AddComponent<Engine::EventSystem>();
    system->AddComponent<Engine::PointerInputModule>();
    auto canvas = Engine::GameObject::Create("Canvas");
    Engine::RectTransform::GetOrAdd(*canvas);
    canvas->AddComponent<Engine::Canvas>();
    canvas->AddComponent<Engine::GraphicRaycaster>();
    auto screen = Child(*canvas, "Home", 0, 0, 400, 800);
    for (const char* name : {"Play", "Play", "Shop"}) {
      auto button = Child(*screen, name, 0, 600, 200, 100);
      button->AddComponent<Engine::Button>();
      Child(*button, "Label", 0, 0, 200, 100)->AddComponent<Engine::TextGraphic>()->SetText(name);
    }
    Child(*screen, "Name", 0, 400, 400, 100)->AddComponent<Engine::InputField>();
    auto list = Child(*screen, "List", 0, 0, 400, 300);
    auto content = Child(*list, "Content", 0, 0, 400, 900);
    for (int i = 0; i < 5; ++i) Child(*content, "Cell", 0, 180.0f * i, 400, 180);
    list->AddComponent<Engine::ScrollRect>()->content = Engine::RectTransform::Of(content.get());
    engine.RunFrames(1);
    auto pushes = std::make_shared<Engine::FakeFirebaseMessaging>();
    // Listened to, as the client does once its player is loaded, so a push is delivered.
    pushes->MessageReceived.Add([](const Engine::Firebase::FirebaseMessage&) {});
    Engine::FirebaseMessaging().Install(pushes);
    FuzzHost host(engine, screen);
    VNT::Script::ScriptRunner runner(host);
    std::istringstream in(script);
    runner.Run(in, VNT::Script::ScriptRunner::Mode::Interactive);
    Engine::FirebaseMessaging().Install(nullptr);
  }
  Engine::Screen::Reset();
  return 0;
}
