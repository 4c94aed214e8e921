/*
 * Builds the default shop as a dictionary of sections. Lists of Product are filled first, partly
 * row by row and partly through AddRange and AddWithPriority; Section then turns a list into
 * entries keyed by product id. The lists are locals passed by pointer, which works because Section
 * copies what it needs before it returns. An id may occur once in a section but can be shared
 * between sections, as 717 is by "packs" and "premiumpacks".
 */
#include "startup/liveops/RemoteConfigDictionaryVariableShop.h"

#include <cstdint>
#include <vector>

#include "startup/liveops/DefaultDictionaryEntries.h"

namespace VNT::LiveOps {

namespace {

using Orvex::Core::Dictionary;
using Orvex::Core::Value;

// One row of the tables below. Members left out of the braces keep their defaults: {781, 1} is a
// disabled product without a streak id, while {1292, 1, false, 23} sets all four.
struct Product {
  std::int32_t id;
  std::int32_t priority;
  bool isEnabled = false;
  std::int32_t productStreakId = 0;  // > 0: the product-track form of the entry
};

// Products first .. last with priorities from `firstPriority` on, one each.
void AddRange(std::vector<Product>& products, std::int32_t first, std::int32_t last, std::int32_t firstPriority,
              bool isEnabled = false) {
  // The priority rises with the id: 607 to 610 from priority 13 take 13 to 16, so a block that
  // follows on starts at 17.
  for (std::int32_t id = first; id <= last; ++id) products.push_back({id, firstPriority + (id - first), isEnabled});
}

// Unlike AddRange, gives all the ids the same priority. The products are disabled, as isEnabled
// keeps its default.
void AddWithPriority(std::vector<Product>& products, std::int32_t priority, std::initializer_list<std::int32_t> ids) {
  for (std::int32_t id : ids) products.push_back({id, priority});
}

// A null products pointer leaves the "products" key out altogether, whereas an empty list would
// give an empty dictionary under that key.
std::shared_ptr<Dictionary> Section(bool isEnabled, std::int32_t priority, const std::vector<Product>* products) {
  auto section = internal::MakeDictionary({{"isEnabled", Value(isEnabled)}, {"priority", Value(priority)}});
  if (products) {
    auto entries = std::make_shared<Dictionary>();
    for (const Product& product : *products) {
      // The streak id picks the form of the entry: 1292 with 23 gets the product-track form, 1749
      // with 0 the plain one. A repeated id would make Add throw and so fail the whole default.
      entries->Add(std::to_string(product.id),
                   Value(product.productStreakId > 0
                             ? internal::ProductTrackShopProductEntry(product.isEnabled, product.priority,
                                                                      product.productStreakId)
                             : internal::ShopProductEntry(product.isEnabled, product.priority)));
    }
    section->Add("products", Value(entries));
  }
  return section;
}

}  // namespace

std::shared_ptr<Dictionary> RemoteConfigDictionaryVariableShop::CreateDefaultDictionary() {
  const std::vector<Product> free{{480, 1, true}, {781, 1}};

  // Only the first four products are enabled. Priorities may repeat and need not rise: 309 and 315
  // both have 2.
  const std::vector<Product> freeMultistep{
      {239, 1, true}, {309, 2, true}, {489, 3, true}, {488, 4, true}, {792, 4},  {820, 4},  {930, 4},
      {1017, 4},      {311, 1},       {315, 2},       {559, 3},       {778, 3},  {593, 4},  {846, 4},
      {931, 4},       {1018, 4},      {1198, 4},      {1199, 4},      {1212, 4}, {1213, 4}, {845, 4},
      {1347, 4},      {1348, 4},      {1663, 4},      {1664, 4}};

  std::vector<Product> promotions;
  // The blocks and single rows carry on one count by hand: 465 to 476 take 1 to 12, 607 goes on
  // with 13, and 1379 ends at 46. The four rows with a streak id stand outside it at priority 1,
  // and 1749 resumes at 47. A product put in the middle means shifting the start of each later
  // block.
  AddRange(promotions, 465, 476, 1);
  AddRange(promotions, 607, 610, 13);
  AddRange(promotions, 735, 738, 17);
  AddRange(promotions, 753, 756, 21);
  promotions.insert(promotions.end(), {{761, 25}, {784, 26}, {785, 27}, {833, 28}, {834, 29}});
  AddRange(promotions, 872, 875, 30);
  AddRange(promotions, 955, 960, 34);
  AddRange(promotions, 1373, 1379, 40);
  promotions.insert(promotions.end(), {{1292, 1, false, 23}, {1382, 1, false, 30}, {1631, 1, false, 33}, {1635, 1, false, 34}});
  promotions.insert(promotions.end(), {{1749, 47}, {1750, 48}});

  const std::vector<Product> packs{{293, 1, true}, {294, 2, true}, {295, 3, true}, {582, 4},  {586, 5},
                                   {717, 10},      {723, 11},      {579, 12},      {718, 13}, {719, 14},
                                   {720, 15},      {556, 16},      {943, 17},      {1151, 34}};

  // A priority belongs to the section and not to the product: 579 has 25 here and 12 in packs.
  std::vector<Product> premiumPacks{{300, 2, true}, {301, 1, true}, {485, 4},  {486, 5},  {502, 6},  {503, 7},
                                    {509, 8},       {512, 9},       {513, 10}, {518, 11}, {523, 29}, {594, 11},
                                    {576, 14},      {577, 15},      {579, 25}, {578, 16}, {591, 17}, {601, 18},
                                    {717, 23},      {723, 24},      {718, 26}, {719, 27}, {720, 28}, {724, 30},
                                    {727, 31},      {782, 33},      {789, 34}};
  // These fifteen ids take 35 to 49, which is why 835 follows with 50.
  AddRange(premiumPacks, 804, 818, 35);
  premiumPacks.insert(premiumPacks.end(), {{835, 50}, {838, 51}});
  // From here on priorities no longer count up: these ids all tie at 34 with 789 above.
  AddWithPriority(premiumPacks, 34, {887, 888, 892, 893, 932, 935, 938, 940, 988, 990});
  premiumPacks.push_back({1123, 35});
  AddWithPriority(premiumPacks, 34, {1127, 1150, 1149, 1146, 1145, 1144, 1160, 1222, 1224, 1234, 1236,
                                     1237, 1240, 1244, 1246, 1241, 1243, 1284, 1281, 1280, 1277, 1285,
                                     1287, 1365, 1390, 1392, 1385, 1387, 1395, 1550, 1570, 1616, 1647});
  premiumPacks.push_back({1662, 35});
  premiumPacks.insert(premiumPacks.end(), {{1726, 34}, {1739, 34}});

  std::vector<Product> goldBars;
  // The only range added as enabled: 250 to 255 with priorities 1 to 6. The rows after it are
  // disabled and reuse the same numbers.
  AddRange(goldBars, 250, 255, 1, true);
  goldBars.insert(goldBars.end(), {{455, 3}, {456, 4}, {457, 5}, {458, 6}, {459, 1}, {460, 2}, {461, 3},
                                   {462, 4}, {463, 5}, {464, 6}, {477, 1}, {478, 2}});

  const std::vector<Product> energy{{288, 1, true}, {289, 2, true}};
  const std::vector<Product> consumables{{492, 1, true}, {493, 2, true}};

  auto shop = std::make_shared<Dictionary>();
  shop->Add("free", Value(Section(true, 0, &free)));
  shop->Add("free_multistep", Value(Section(true, 2, &freeMultistep)));
  // Null makes this an enabled section without products; "externalshop" below is built the same
  // way but disabled.
  shop->Add("rewards", Value(Section(true, 3, nullptr)));
  shop->Add("promotions", Value(Section(true, 4, &promotions)));
  shop->Add("packs", Value(Section(true, 5, &packs)));
  shop->Add("premiumpacks", Value(Section(true, 6, &premiumPacks)));
  shop->Add("goldbars", Value(Section(true, 7, &goldBars)));
  shop->Add("energy", Value(Section(true, 8, &energy)));
  // A section's priority is independent of the order of the Add calls: this one shares 7 with
  // "goldbars" although it is added after "energy", which has 8.
  shop->Add("consumables", Value(Section(true, 7, &consumables)));
  shop->Add("externalshop", Value(Section(false, 9, nullptr)));
  return shop;
}

}  // namespace VNT::LiveOps
