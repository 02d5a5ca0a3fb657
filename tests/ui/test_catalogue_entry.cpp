// The Catalogue command against a library in the catalogue's place (built
// into "lib" beside this test program).
#include "UiTestSupport.h"
#include "modeltool/logic/MainDialogIds.h"

namespace kv::ui::test {
namespace {

#ifdef KV_WITH_CATALOGUE_ENTRY
TEST_F(MainDialogTest, CatalogueRunsWhileTheToolStaysHidden) {
  ASSERT_TRUE(driver.MenuCommand(*dlg, logic::id::kMenuCatalogue));
  ASSERT_EQ(driver.Boxes().size(), 1u);
  EXPECT_EQ(driver.LastBox()->text, "catalogue ran");
  // The catalogue decides what comes next; the tool's run goes on hidden.
  EXPECT_FALSE(dlg->isVisible());
}
#else
TEST_F(MainDialogTest, CatalogueLibraryWithoutEntryShowsTheToolAgain) {
  ASSERT_TRUE(driver.MenuCommand(*dlg, logic::id::kMenuCatalogue));
  ASSERT_EQ(driver.Boxes().size(), 1u);
  EXPECT_EQ(driver.LastBox()->text, "DLL加载失败");
  EXPECT_TRUE(dlg->isVisible());
}
#endif

}  // namespace
}  // namespace kv::ui::test
