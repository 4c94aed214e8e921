// The price readers of the player filter on any text, in a culture that groups with commas and one
// that groups with periods: the price screen's reader (PlayerFilterPriceText::Parse) gives a value
// or no value and never throws; the kit's reader (BaseInputViewExtensions::GetValueAsPrice over an
// input, ParsePrice over the text) gives a value or fails with FormatException or
// OverflowException, and the two agree: a non-empty text the kit reads is the screen's value, one it
// refuses is no value, and the empty text is 0 to the kit and no value to the screen.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/Culture.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/input/BaseInputView.h"
#include "fuzz/FuzzSupport.h"
#include "game/players/presentation/filters/PlayerFilterViews.h"
#include "game/ui/kit/KitUtilities.h"

namespace {

struct InputFixture {
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> object;
  std::shared_ptr<Orvex::UI::BaseInputView> input;
  InputFixture() {
    object = Engine::GameObject::Create("price");
    Engine::RectTransform::GetOrAdd(*object);
    input = object->AddComponent<Orvex::UI::BaseInputView>();
  }
};

void Check(Orvex::UI::BaseInputView& input, const std::string& text) {
  const std::optional<std::int64_t> screen = VNT::Players::PlayerFilterPriceText::Parse(text);
  std::int64_t kit = 0;
  const bool read = Fuzz::Run<Engine::FormatException, Engine::OverflowException>(
      "ParsePrice", [&] { kit = VNT::UI::BaseInputViewExtensions::ParsePrice(text); });
  input.SetTextWithoutNotify(text);
  std::int64_t typed = 0;
  const bool typedRead = Fuzz::Run<Engine::FormatException, Engine::OverflowException>(
      "GetValueAsPrice", [&] { typed = VNT::UI::BaseInputViewExtensions::GetValueAsPrice(input); });
  if (input.text() == text) {
    FUZZ_CHECK(typedRead == read);
    FUZZ_CHECK(!read || typed == kit);
  }
  if (text.empty()) {
    FUZZ_CHECK(read && kit == 0 && !screen);
  } else if (read) {
    FUZZ_CHECK(screen && *screen == kit);
  } else {
    FUZZ_CHECK(!screen);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static InputFixture* fixture = new InputFixture();  // one engine for the process
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  for (const char* culture : {"en-US", "de-DE"}) {
    Engine::ScopedCulture scoped{Engine::Culture(culture)};
    Check(*fixture->input, text);
  }
  return 0;
}
