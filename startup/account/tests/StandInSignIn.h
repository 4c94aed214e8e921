// A client of its own signed in at the stand-in, beside the one the container holds: tests that
// act as a second account (a buyer, a friend, an opponent) sign in with it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/testing/EngineHarness.h"
#include "framework/core/api/ApiClient.h"
#include "framework/core/api/RequestFactory.h"
#include "framework/core/api/TokenDataSource.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/storage/PlayerPrefWrapper.h"

namespace VNT::Account::Testing {

inline std::shared_ptr<Orvex::Core::ApiClient> SignInAtStandIn(Engine::Testing::EngineHarness& engine, const std::string& baseUrl,
                                                               const std::string& name, const std::string& password) {
  auto signedIn = Orvex::Core::ApiClient::Create(
      "vnt-test", "test-secret", baseUrl, 1,
      std::make_shared<Orvex::Core::TokenDataSource>(std::make_shared<Orvex::Core::PlayerPrefWrapper>()),
      std::make_shared<Orvex::Core::ApiRequestFactory>(), std::make_shared<Orvex::Core::MessageBus>(), "u");
  auto token = signedIn->AuthenticateAsync(name, password);
  EXPECT_TRUE(engine.PumpUntil([&] { return token.IsCompleted(); }));
  EXPECT_TRUE(token.IsCompletedSuccessfully() && token.Result().has_value());
  return signedIn;
}

}  // namespace VNT::Account::Testing
