// The push messages of the game servers (game/notifications): the native entry's JSON text read
// into a string map, then the whole received handling over a collection holding every message type
// (toasts and alerts whose titles and bodies take the tab-split arguments).
//
// Input: the text. Reading it may end only with JsonException (no object of string values); the
// handling only with FormatException or OverflowException (a "MessageType" that is no 32-bit
// decimal number, or fewer arguments than a text's placeholders). The tab-split arguments joined
// with tabs give the value back.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonException.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "fuzz/FuzzSupport.h"
#include "game/notifications/presentation/RemoteMobileNotificationApplicationStateListener.h"

namespace {

using Listener = VNT::Notifications::RemoteMobileNotificationApplicationStateListener;
using Definition = VNT::Notifications::RemoteMobileNotificationDefinition;

struct PushFixture {
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Listener> listener;
  PushFixture() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(Orvex::Core::MessageBus::Default());
    auto table = std::make_shared<Engine::StringTable>("Push", "en");
    table->AddEntry("Title", "{0} and {1}", false);
    table->AddEntry("Body", "{0:plural:one|many} {0}");
    Engine::LocalizationSettings::StringDatabase().AddTable(table);
    auto english = Engine::Locale::CreateLocale("en");
    Engine::LocalizationSettings::AvailableLocales().AddLocale(english);
    Engine::LocalizationSettings::SetSelectedLocale(english);
    auto collection = std::make_shared<VNT::Notifications::RemoteMobileNotificationCollection>();
    for (int32_t type = 1; type <= 10; ++type) {
      auto definition = std::make_shared<VNT::Notifications::FriendOnlineRemoteMobileNotificationDefinition>();
      definition->messageType = static_cast<Definition::MessageType>(type);
      definition->shouldShowInGame = true;
      definition->visualizationType = type % 2 ? Definition::VisualizationType::Alert : Definition::VisualizationType::Toast;
      definition->hasDeeplink = type % 3 == 0;
      definition->titleLocalizedString = Engine::LocalizedString("Push", "Title");
      definition->bodyLocalizedString = Engine::LocalizedString("Push", "Body");
      collection->Add(definition);
    }
    auto object = Engine::GameObject::Create("RemoteMobileNotificationApplicationStateListener");
    listener = object->AddComponent<Listener>();
    listener->_collection = collection;
    collection->Initialize();
  }
};

std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? "\t" : "") + parts[i];
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static PushFixture* fixture = new PushFixture();  // one engine for the process
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);

  Orvex::Core::StringDictionary data;
  if (!Fuzz::Run<Engine::Json::JsonException>("ReadPushData", [&] { data = Listener::ReadPushData(text); })) return 0;

  for (const char* key : {"TitleLocArgs", "BodyLocArgs"}) {
    const auto parts = Listener::SplitArguments(data, key);
    const std::string* value = data.Find(key);
    FUZZ_CHECK(value ? Joined(parts) == *value : parts.empty());
  }

  Fuzz::Run<Engine::FormatException, Engine::OverflowException>("InternalProcessReceived", [&] {
    auto handling = fixture->listener->InternalProcessReceived(data);
    fixture->engine.RunFrames(1);
    FUZZ_CHECK(handling.IsCompleted());
    if (handling.IsFaulted()) std::rethrow_exception(handling.Exception());
  });
  return 0;
}
