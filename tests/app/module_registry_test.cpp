#include "app/module_registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

namespace glimdra {
namespace {

template <typename List>
std::vector<const void*> AddressesOf(const List& modules) {
  return std::apply([](auto&... module) { return std::vector<const void*>{&module...}; }, modules);
}

// The layers' lists are joined, not merged: a module listed again by a layer
// above its own would be reset and copied twice, and one that a layer's
// tests do not reset would leak from test to test.
TEST(ModuleRegistryTest, EveryModuleIsListedOnceAndEachLayerListsThoseBelowIt) {
  const std::vector<const void*> all = AddressesOf(GameModules());
  EXPECT_EQ(std::set<const void*>(all.begin(), all.end()).size(), all.size());
  const std::vector<std::vector<const void*>> layers = {
      AddressesOf(ModulesUpToBase()),     AddressesOf(ModulesUpToSound()), AddressesOf(ModulesUpToGfx()),
      AddressesOf(ModulesUpToGamedata()), AddressesOf(ModulesUpToGame()),  all};
  for (size_t i = 1; i < layers.size(); ++i) {
    ASSERT_LT(layers[i - 1].size(), layers[i].size()) << "layer list " << i;
    EXPECT_TRUE(std::equal(layers[i - 1].begin(), layers[i - 1].end(), layers[i].begin()))
        << "layer list " << i;
  }
}

// The route search goes back to a position by copying the play modules; one
// that is not a module of the registry would also escape reset and the
// fuzzers' snapshots.
TEST(ModuleRegistryTest, ThePlayModulesAreModulesOfTheRegistry) {
  const std::vector<const void*> all = AddressesOf(GameModules());
  const std::set<const void*> registered(all.begin(), all.end());
  for (const void* module : AddressesOf(PlayModules())) EXPECT_EQ(registered.count(module), 1u) << module;
}

}  // namespace
}  // namespace glimdra
