// The validated input's rules on any typed or pasted text (arbitrary bytes, so also ill-formed
// UTF-8) under any number-style flags, limits, counts and one of the templates' patterns, plus the
// 64-bit number reader they use. Nothing may fail or hang; whenever the number rule applies (a
// number format, a value limit, a consistent range, a single-line field, a decimal style), a final
// text that reads as a number lies within the limits.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/Culture.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/input/BaseInputView.h"
#include "framework/ui/input/Int64Parsing.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Orvex::UI::BaseInputView;
using Orvex::UI::Int64ParseStatus;
using Orvex::UI::NumberStyles;

const char* const kPatterns[] = {"[A-Za-z0-9 ]*", "[A-Za-z ]*", "[0-9]+", "-?[0-9]*", "[0-4]*", ".*", "\\p{L}+"};

struct InputFixture {
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> limited, plain;
  std::shared_ptr<BaseInputView> numberInput, textInput;
  InputFixture() {
    numberInput = Make(limited, true);
    textInput = Make(plain, false);
  }
  static std::shared_ptr<BaseInputView> Make(std::shared_ptr<Engine::GameObject>& object, bool valueLimit) {
    object = Engine::GameObject::Create("input");
    Engine::RectTransform::GetOrAdd(*object);
    object->SetActive(false);
    auto input = object->AddComponent<BaseInputView>();
    input->_hasMinValueLimit = valueLimit;  // picks the content type when it wakes
    object->SetActive(true);
    return input;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  static InputFixture* fixture = new InputFixture();  // one engine for the process
  FuzzedDataProvider data(bytes, size);
  const auto flags = data.ConsumeIntegral<std::uint16_t>();
  const auto styles = static_cast<NumberStyles>(data.ConsumeIntegral<std::uint16_t>() & 1023);
  BaseInputView& input = (flags & 1) ? *fixture->numberInput : *fixture->textInput;
  input._hasCharacterSetRegex = (flags & 2) != 0;
  input._characterSetRegex = kPatterns[data.ConsumeIntegralInRange<std::size_t>(0, std::size(kPatterns) - 1)];
  input._hasCharacterLimit = (flags & 4) != 0;
  input._characterCountMin = data.ConsumeIntegral<int>();
  input._characterCountMax = data.ConsumeIntegral<int>();
  input._hasNumberFormat = (flags & 8) != 0;
  input._numberFormat = (flags & 16) ? "N0" : "D";
  input._numberStyle = styles;
  input._hasMinValueLimit = (flags & 32) != 0;
  input._hasMaxValueLimit = (flags & 64) != 0;
  input.SetMinValueLimit(data.ConsumeIntegral<std::int64_t>());
  input.SetMaxValueLimit(data.ConsumeIntegral<std::int64_t>());
  input._validateOnValueChanged = (flags & 128) != 0;
  input._validateOnSelect = (flags & 256) != 0;
  input._validateOnEndEdit = (flags & 512) != 0;
  input.multiLine = (flags & 1024) != 0;
  const std::string text = data.ConsumeRemainingBytesAsString();

  Fuzz::Run<>("validation", [&] {
    input.SetTextWithoutNotify("");
    input.SetText(text);
    input.Validate();
    input.onEndEdit.Raise(input.text());
    input.onSelect.Raise(input.text());
    input.Validate();
  });

  const std::int64_t lower = input._hasMinValueLimit ? input._minValue : 0;
  const std::int64_t upper = input._hasMaxValueLimit ? input._maxValue : std::numeric_limits<std::int64_t>::max();
  // Hexadecimal styles are left out: a value limit makes the field take digits only, and numbers
  // are written back in decimal, so such a template cannot hold hexadecimal numbers at all.
  if (input._hasNumberFormat && input.HasValueLimit() && lower <= upper && !input.multiLine &&
      !Orvex::UI::HasStyle(styles, NumberStyles::AllowHexSpecifier)) {
    const auto parsed = Orvex::UI::ParseInt64(input.text(), styles, Engine::Culture::Invariant());
    if (parsed.status == Int64ParseStatus::Ok) FUZZ_CHECK(lower <= parsed.value && parsed.value <= upper);
  }

  // The reader alone: whatever it reads, its plain decimal form reads back the same.
  static const Engine::Culture german("de-DE");
  for (const Engine::Culture* culture : {&Engine::Culture::Invariant(), &german}) {
    const auto parsed = Orvex::UI::ParseInt64(text, styles, *culture);
    if (parsed.status == Int64ParseStatus::Ok) {
      const auto again = Orvex::UI::ParseInt64(std::to_string(parsed.value), NumberStyles::Integer, *culture);
      FUZZ_CHECK(again.status == Int64ParseStatus::Ok && again.value == parsed.value);
    }
  }
  return 0;
}
