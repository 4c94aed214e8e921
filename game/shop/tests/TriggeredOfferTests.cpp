/*
 * Exercises the triggered-offer controller and view on two bare objects wired by hand, without
 * template or presenter. One controller receives a row of contexts and is read back after each, so
 * a value kept from an earlier context would show. The view is then closed twice and its parent
 * destroyed, while a listener collects the answers in order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/RectTransform.h"
#include "game/shop/presentation/TriggeredOfferViewController.h"

namespace VNT::Shop {
namespace {

using Orvex::Core::Dictionary;
using Orvex::Core::Value;

TEST(TriggeredOffer, TheContextIsReadByExactKindAndCloseAnswersOnce) {
  Engine::Testing::EngineHarness engine;
  auto object = Engine::GameObject::Create("TriggeredOffer");
  Engine::RectTransform::GetOrAdd(*object);
  auto controller = object->AddComponent<TriggeredOfferViewController>();
  auto viewObject = Engine::GameObject::Create("View", object.get());
  Engine::RectTransform::GetOrAdd(*viewObject);
  auto view = viewObject->AddComponent<TriggeredOfferView>();
  // The test makes this link itself, and the controller holds a plain pointer; the local shared
  // pointer keeps the view alive.
  controller->_view = view.get();

  EXPECT_FALSE(controller->productId().has_value()) << "no context";
  struct Case {
    Value productId;
    Value discount;
    Value message;
    std::optional<std::int64_t> expectedId;
    std::optional<std::int32_t> expectedDiscount;
    std::string expectedMessage;
  };
  // In the third row the widths are swapped: a 32-bit 8801 and a 64-bit 40 both read as absent,
  // and the number 5 gives an empty message. The fourth row shows that digits in a string are not
  // parsed.
  const Case cases[] = {
      {Value(std::int64_t{8801}), Value(std::int32_t{40}), Value("Today only"), 8801, 40, "Today only"},
      {Value(), Value(), Value(""), std::nullopt, std::nullopt, ""},
      {Value(std::int32_t{8801}), Value(std::int64_t{40}), Value(5), std::nullopt, std::nullopt, ""},
      {Value("8801"), Value("40"), Value(), std::nullopt, std::nullopt, ""},
  };
  for (const auto& c : cases) {
    auto context = std::make_shared<Dictionary>();
    context->Add("productid", c.productId);
    context->Add("discountpercentage", c.discount);
    context->Add("message", c.message);
    controller->SetContext(context);
    EXPECT_EQ(controller->productId(), c.expectedId);
    EXPECT_EQ(controller->discountPercentage(), c.expectedDiscount);
    EXPECT_EQ(controller->message(), c.expectedMessage);
  }

  std::vector<bool> answers;
  view->onClose.Add([&](bool bought) { answers.push_back(bought); });
  view->Close(true);
  view->Close(false);
  EXPECT_EQ(answers, std::vector<bool>{true}) << "a popup answers once; off any stack it only answers";
  // Destruction happens while `answers` is still in scope, because the listener holds a reference
  // to it.
  Engine::DestroyImmediate(object.get());
  EXPECT_EQ(answers, (std::vector<bool>{true, false})) << "its destruction still answers false, after a purchase too";
}

}  // namespace
}  // namespace VNT::Shop
