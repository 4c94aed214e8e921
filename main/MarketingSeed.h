#pragma once
// What vnt's stand-in marketing service holds before the client asks: the remote variable values
// of a data file (data/liveops/clevertap-variables.json), one JSON object whose members are the
// variables by name. Texts may name the loopback stand-in game server as "{standin}" (its base
// address, ending in "/"), so a seeded image address points at the stand-in's static image route.
//
//   SeedMarketingService(*service, "data/liveops/clevertap-variables.json", standIn.BaseUrl());
//
// Members that are objects become dictionary values, texts texts, booleans booleans, integers
// 32-bit integers when they fit and other numbers floats; null and lists are left out.
//
// The member "InAppTemplates" is no variable: it lists the service's campaigns, each presenting an
// in-app template once when the client records its event:
//
//   "InAppTemplates": [{"event": "MainMenu", "template": "VNTTriggeredOfferTemplate",
//                       "arguments": {"ProductId": 251, "DiscountPercentage": 40, "Message": "…"}}]
//
// Arguments are texts or integers (an integer answers GetLong, and GetInt where it fits 32 bits).
// A campaign's "files" object names the template's files by argument (texts: GetFile answers them;
// a background's address, "{standin}images/banner-blue.png"), its "actions" object the link each
// action opens when the client triggers it ({"ConfirmButtonAction": "vnt://inbox"}: the service
// hands it to the app as the phone's system does).
// A missing or malformed file or campaign is an exception (FormatException, IOException); nothing
// is set then.
#include <string>

#include "engine/platform/FakeCleverTap.h"

namespace VNT {

inline constexpr const char* kInAppTemplates = "InAppTemplates";

// The number of variables set (the campaigns wait in the service: WaitingTemplates()).
int SeedMarketingService(Engine::FakeCleverTap& service, const std::string& file, const std::string& standInBaseUrl);

}  // namespace VNT
