// The tool's "Catalogue" command and its entry in the library.
#include "Kv610Fixture.h"
#include "catalogue/CCATAlogueDlg.h"
#include "catalogue/Kv610Launch.h"

namespace kv::kv610::test {
namespace {

using namespace id;

TEST_F(Kv610Test, CatalogueCommandOpensANewModelessCatalogueAndHidesTheTool) {
  auto tool = std::make_unique<CPelcorDlg>(nullptr, &catalogue::OpenModelessCatalogue);
  tool->Create();
  tool->show();
  ASSERT_TRUE(driver.MenuCommand(*tool, kCmdCatalogue));
  const auto catalogues = tool->findChildren<catalogue::CCATAlogueDlg*>(Qt::FindDirectChildrenOnly);
  ASSERT_EQ(catalogues.size(), 1);
  EXPECT_TRUE(catalogues[0]->isVisible());
  EXPECT_FALSE(catalogues[0]->IsModalRunning());
  EXPECT_FALSE(tool->isVisible());
  // The new catalogue opens further tools, the hidden one stays as it was.
  catalogues[0]->LaunchModel(0);
  const auto tools = catalogues[0]->findChildren<CPelcorDlg*>(Qt::FindDirectChildrenOnly);
  ASSERT_EQ(tools.size(), 1);
  EXPECT_TRUE(tools[0]->isVisible());
  EXPECT_FALSE(tool->isVisible());
}

TEST_F(Kv610Test, WithoutACatalogueTheCommandLeavesTheToolShown) {
  ASSERT_TRUE(driver.MenuCommand(*dlg, kCmdCatalogue));
  EXPECT_TRUE(dlg->isVisible());
}

}  // namespace
}  // namespace kv::kv610::test
