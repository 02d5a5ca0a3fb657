// The Catalogue command with a catalogue library that loads but lacks its
// entry: the same message as a missing library, and the tool comes back.
#include "UiTestSupport.h"
#include "modeltool/ui/MainDialogIds.h"

namespace kv::ui::test {
namespace {

TEST_F(MainDialogTest, CatalogueLibraryWithoutEntryShowsTheToolAgain) {
  ASSERT_TRUE(driver.MenuCommand(*dlg, id::kMenuCatalogue));
  ASSERT_EQ(driver.Boxes().size(), 1u);
  EXPECT_EQ(driver.LastBox()->text, "DLL加载失败");
  EXPECT_TRUE(dlg->isVisible());
}

}  // namespace
}  // namespace kv::ui::test
