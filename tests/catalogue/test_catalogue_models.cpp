// The catalogue's launch rows and the model libraries the build defines name
// the same models: each model row starts a built library by its entry, and
// each built model has its row (but a test build's throwaway model, which is
// never shipped).
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "catalogue/CatalogueTable.h"
#include "models/BuiltModels.h"

namespace kv::catalogue::test {
namespace {

struct BuiltModel {
  std::string_view name, entry;
  bool testOnly;
};

#define KV_BUILT_MODEL(name, stem, entry, testOnly) BuiltModel{#name, #entry, testOnly != 0},
constexpr BuiltModel kBuilt[] = {KV_FOR_EACH_BUILT_MODEL(KV_BUILT_MODEL)};
#undef KV_BUILT_MODEL

TEST(CatalogueModels, LaunchRowsAndBuiltModelsAgree) {
  for (const CatalogueEntry& row : kCatalogue) {
    if (row.library.empty()) continue;  // the KV610 tool of this library
    const auto built = std::find_if(std::begin(kBuilt), std::end(kBuilt),
                                    [&](const BuiltModel& m) { return m.name == row.library; });
    ASSERT_NE(built, std::end(kBuilt)) << PartNumber(row) << ": no kv_model_library line builds " << row.library;
    EXPECT_EQ(built->entry, row.entry) << PartNumber(row);
    EXPECT_EQ(PartNumber(row), row.library);
    EXPECT_FALSE(built->testOnly) << PartNumber(row);
  }
  for (const BuiltModel& model : kBuilt) {
    if (model.testOnly) continue;
    EXPECT_TRUE(std::any_of(kCatalogue.begin(), kCatalogue.end(),
                            [&](const CatalogueEntry& row) { return row.library == model.name; }))
        << model.name << " is built but the catalogue has no row for it";
  }
}

}  // namespace
}  // namespace kv::catalogue::test
