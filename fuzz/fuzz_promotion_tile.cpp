// The promotion tile's reading of the remote variable "Promotions" and its tap rule: the input is
// the variable's JSON (read as the remote configuration stores dictionaries), loaded by the tile's
// presenter with the real mapper, and every banner it hands the view is tapped; the raw input is
// also asked as a message id.
//
// Promises: the reader answers or fails only with InvalidCastException, FormatException or
// OverflowException; when it answers it keeps one promotion per entry in the dictionary's order,
// an absent "priority" being the largest 64-bit value, and the view receives them ordered by
// priority. A message id counts as a marketing one exactly when it reads as a 64-bit integer
// within [-2^31, 49]. A tap records "tile_<id>_trigger" for such an id and nothing else; otherwise
// the browser opens only https addresses, and in-game links never reach it.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "startup/liveops/NestedDictionaryConverter.h"
#include "startup/liveops/presentation/PromotionTilePresenter.h"
#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"
#include "engine/core/ExternalBrowser.h"
#include "engine/platform/FakeCleverTap.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/foundation/IDictionaryExtensions.h"
#include "framework/core/foundation/Log.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Orvex::Core::Dictionary;
using VNT::LiveOps::PromotionTilePresenter;
using VNT::LiveOps::PromotionViewModel;

class Variables final : public Orvex::Core::IRemoteConfigCollection {
 public:
  std::shared_ptr<Dictionary> promotions;
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  const void* FindValue(const std::string& name, Engine::TypeId type) override {
    return name == "Promotions" && type == Engine::TypeOf<std::shared_ptr<Dictionary>>() ? &promotions : nullptr;
  }
};

class View final : public VNT::LiveOps::IPromotionTileView {
 public:
  VNT::LiveOps::PromotionViewModelList models;
  int loads = 0;
  void DidLoadData(VNT::LiveOps::PromotionViewModelList m) override {
    models = std::move(m);
    ++loads;
  }
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
};

std::shared_ptr<Variables> g_variables;
std::shared_ptr<View> g_view;
std::shared_ptr<Engine::FakeCleverTap> g_marketing;
std::shared_ptr<PromotionTilePresenter> g_presenter;

bool ExpectedMarketing(std::string_view messageId) {
  std::int64_t id = 0;
  return Orvex::Core::Extensions::StringExtensions::TryParseNumericString(messageId, id) &&
         id >= std::numeric_limits<std::int32_t>::min() && id <= 49;
}

bool IsHttps(const std::string& url) {
  if (url.size() < 8) return false;
  std::string scheme = url.substr(0, 8);
  for (char& c : scheme)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return scheme == "https://";
}

void Tap(const std::shared_ptr<PromotionViewModel>& promotion) {
  g_marketing->ClearCalls();
  Engine::ExternalBrowser::Reset();
  g_presenter->DidTapPromotion(promotion);
  const auto events = g_marketing->Calls();
  const auto opened = Engine::ExternalBrowser::OpenedURLs();
  if (ExpectedMarketing(promotion->messageId)) {
    FUZZ_CHECK(events.size() == 1 && events[0] == "RecordEvent tile_" + promotion->messageId + "_trigger");
    FUZZ_CHECK(opened.empty());
    return;
  }
  FUZZ_CHECK(events.empty());
  FUZZ_CHECK(opened.size() <= 1);
  for (const auto& url : opened) {
    FUZZ_CHECK(url == promotion->deeplink);
    FUZZ_CHECK(IsHttps(url));
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Orvex::Core::Log::SetChannels(static_cast<Orvex::Core::LogChannel>(0));
  g_variables = std::make_shared<Variables>();
  g_view = std::make_shared<View>();
  g_marketing = std::make_shared<Engine::FakeCleverTap>();
  Engine::CleverTap().Install(g_marketing);
  g_presenter = std::make_shared<PromotionTilePresenter>(std::make_shared<Orvex::Core::MessageBus>(),
                                                         std::make_shared<VNT::LiveOps::PromotionViewModelMapper>(), g_variables);
  g_presenter->Bind(g_view);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // Refused links are logged; keep them off the fuzzer's output.
  Engine::ConsoleCapture console;

  FUZZ_CHECK(PromotionTilePresenter::IsMarketingMessageId(input) == ExpectedMarketing(input));
  auto raw = std::make_shared<PromotionViewModel>();
  raw->messageId = std::string(input.substr(0, input.size() / 2));
  raw->deeplink = std::string(input.substr(input.size() / 2));
  Tap(raw);

  std::shared_ptr<Dictionary> promotions;
  if (!Fuzz::Run<Engine::FormatException>(
          "ReadDictionary", [&] { promotions = VNT::LiveOps::NestedDictionaryConverter::ReadDictionary(input); }))
    return 0;
  if (!promotions) return 0;

  std::vector<VNT::LiveOps::PromotionTuple> read;
  if (!Fuzz::Run<Engine::InvalidCastException, Engine::FormatException, Engine::OverflowException>(
          "ReadPromotions", [&] { read = PromotionTilePresenter::ReadPromotions(*promotions); }))
    return 0;
  FUZZ_CHECK(read.size() == promotions->Count());

  g_variables->promotions = promotions;
  g_view->loads = 0;
  Fuzz::Run<>("LoadData", [&] { g_presenter->LoadData(); });
  g_variables->promotions = nullptr;
  FUZZ_CHECK(g_view->loads == 1 && g_view->models.size() == read.size());
  for (std::size_t i = 1; i < g_view->models.size(); ++i)
    FUZZ_CHECK(g_view->models[i - 1]->priority <= g_view->models[i]->priority);
  std::size_t at = 0;
  for (const auto& [name, entry] : *promotions) {
    const auto& fields = *entry.As<std::shared_ptr<Dictionary>>();
    if (!fields.ContainsKey("priority")) FUZZ_CHECK(std::get<4>(read[at]) == std::numeric_limits<std::int64_t>::max());
    ++at;
  }
  for (const auto& model : g_view->models) Tap(model);
  return 0;
}
