// The catalogue window: its table and look, NEXT, the keys and the close box.
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <algorithm>
#include <tuple>

#include "CatalogueFixture.h"
#include "catalogue/CatalogueTable.h"
#include "platform/ReportListControl.h"
#include "tests/support/Pictures.h"

namespace kv::catalogue::test {
namespace {

using platform::ReportListControl;

TEST(CatalogueColumns, WidthFollowsTheClientWidth) {
  struct Case {
    int clientWidth;
    int column;
  };
  for (const Case c : {Case{644, 100}, Case{643, 99}, Case{0, 0}, Case{728, 113}, Case{1288, 200},
                       Case{6, 0}, Case{7, 1}}) {
    EXPECT_EQ(CatalogueColumnWidth(c.clientWidth), c.column) << c.clientWidth;
  }
}

const platform::ControlTemplate& ControlOf(const platform::DialogTemplate& t, int id) {
  const auto it = std::find_if(t.controls.begin(), t.controls.end(),
                               [id](const platform::ControlTemplate& c) { return c.id == id; });
  EXPECT_NE(it, t.controls.end()) << id;
  return it != t.controls.end() ? *it : t.controls.front();
}
// A control of a template that outlives the call, never of a temporary one.
const platform::ControlTemplate& ControlOf(platform::DialogTemplate&&, int) = delete;

// Eight rows or fewer: the list's first rectangle; each further row makes the
// list and the window one row taller and moves NEXT down as far.
TEST(CatalogueLayout, ListAndWindowGrowByOneRowForEachRowBeyondEight) {
  struct Case {
    int rows;
    int listHeight;
  };
  for (const Case c : {Case{1, 109}, Case{7, 109}, Case{8, 109}, Case{9, 121}, Case{10, 133}, Case{11, 145}}) {
    SCOPED_TRACE(c.rows);
    const platform::DialogTemplate t = CatalogueTemplateFor(c.rows);
    const platform::ControlTemplate& list = ControlOf(t, id::kModelList);
    const platform::ControlTemplate& next = ControlOf(t, id::kNext);
    const platform::ControlTemplate& picture = ControlOf(t, id::kPicture);
    EXPECT_EQ(std::tie(list.x, list.y, list.cx, list.cy), std::make_tuple(11, 27, 342, c.listHeight));
    EXPECT_EQ(std::tie(next.x, next.y, next.cx, next.cy), std::make_tuple(152, 42 + c.listHeight, 63, 21));
    EXPECT_EQ(std::tie(picture.x, picture.y, picture.cx, picture.cy), std::make_tuple(11, 0, 86, 23));
    EXPECT_EQ(std::tie(t.cx, t.cy), std::make_tuple(364, 71 + c.listHeight));
  }
}

TEST_F(CatalogueTest, ListsEveryRowOfTheTableInItsColumns) {
  auto* list = dlg->ControlAs<ReportListControl>(id::kModelList);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->columnCount(), 6);
  ASSERT_EQ(list->ItemCount(), kCatalogueRows);
  const char* headings[] = {" Part Number", " Function", " Band", " Modulation", " Data Rate", " Package"};
  for (int c = 0; c < 6; ++c) {
    EXPECT_EQ(list->horizontalHeaderItem(c)->text().toStdString(), headings[c]);
    EXPECT_EQ(list->columnWidth(c), CatalogueColumnWidth(dlg->ClientSize().width()));
  }
  for (int r = 0; r < kCatalogueRows; ++r) {
    for (int c = 0; c < 6; ++c) {
      EXPECT_EQ(driver.CellText(*dlg, id::kModelList, r, c),
                kCatalogue[static_cast<std::size_t>(r)].columns[static_cast<std::size_t>(c)]);
      EXPECT_EQ(list->item(r, c)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    }
  }
  // Two rows as written, so that the table itself is checked too.
  const CatalogueRow kv431 = {"KV431", "Tx+Encoder", "200-960MHz", "(G)FSK/OOK", "0.5-300Kbps", "SOP16"};
  const CatalogueRow kv610 = {"KV610", "TRx", "200-960MHz", "(G)FSK/OOK", "0.1-300Kbps", "QFN20(4x4)"};
  EXPECT_EQ(kCatalogue[0].columns, kv610);
  EXPECT_TRUE(std::any_of(kCatalogue.begin(), kCatalogue.end(),
                          [&](const CatalogueEntry& row) { return row.columns == kv431; }));
}

TEST_F(CatalogueTest, LooksLikeAListViewWithEveryRowAndColumnInView) {
  EXPECT_EQ(dlg->windowTitle().toStdString(), "Tarnel");
  EXPECT_FALSE(dlg->windowIcon().isNull());
  EXPECT_FALSE(dlg->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_FALSE(dlg->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(dlg->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

  auto* list = dlg->ControlAs<ReportListControl>(id::kModelList);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->selectionBehavior(), QAbstractItemView::SelectRows);
  EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
  EXPECT_TRUE(list->showGrid());
  // Row 0 is selected when the catalogue opens.
  EXPECT_EQ(driver.SelectedRow(*dlg, id::kModelList), 0);
  // The headings neither sort, nor resize, nor move.
  QHeaderView* header = list->horizontalHeader();
  EXPECT_FALSE(header->sectionsClickable());
  EXPECT_FALSE(header->sectionsMovable());
  EXPECT_TRUE(header->testAttribute(Qt::WA_TransparentForMouseEvents));
  for (int c = 0; c < 6; ++c) EXPECT_EQ(header->sectionResizeMode(c), QHeaderView::Fixed);
  // Six columns across the list, every row in view without scrolling and
  // empty space under the last one. A row takes no more than the list grows
  // by for each row, so a longer table fits as well.
  const QRect viewport = list->viewport()->rect();
  EXPECT_LE(list->CellRect(0, 5).right(), viewport.right());
  EXPECT_LT(list->CellRect(kCatalogueRows - 1, 0).bottom() + list->CellRect(0, 0).height() / 2, viewport.bottom());
  EXPECT_LE(list->CellRect(0, 0).height(), dlg->DluY(kListRowDlu));
  EXPECT_FALSE(list->verticalScrollBar()->isVisible());
  EXPECT_FALSE(list->horizontalScrollBar()->isVisible());

  // NEXT in 13-point Arial; the banner above the list.
  const QFont next = dlg->Control(id::kNext)->font();
  EXPECT_EQ(next.family().toStdString(), "Arial");
  EXPECT_EQ(next.pixelSize(), 17);
  EXPECT_EQ(driver.Text(*dlg, id::kNext), "NEXT");
  auto* picture = dlg->ControlAs<QLabel>(id::kPicture);
  ASSERT_NE(picture, nullptr);
  EXPECT_FALSE(picture->pixmap().isNull());
  // Where the template for this table puts them.
  const platform::DialogTemplate shown = CatalogueTemplate();
  for (const int control : {id::kPicture, id::kModelList, id::kNext}) {
    const platform::ControlTemplate& c = ControlOf(shown, control);
    EXPECT_EQ(dlg->Control(control)->geometry(), dlg->DluRect(c.x, c.y, c.cx, c.cy)) << control;
  }
}

TEST_F(CatalogueTest, NextWithoutSelectionWarnsAndStartsNothing) {
  // A click on empty space below the rows drops the selection, as in a list view.
  ASSERT_TRUE(driver.ClickRow(*dlg, id::kModelList, -1));
  EXPECT_EQ(driver.SelectedRow(*dlg, id::kModelList), -1);
  ASSERT_TRUE(driver.Click(*dlg, id::kNext));
  ASSERT_EQ(driver.Boxes().size(), 1u);
  const platform::MessageBoxRecord box = driver.Boxes()[0];
  EXPECT_EQ(box.text, "请选择信息");
  EXPECT_EQ(box.caption, "Warning");
  EXPECT_EQ(box.icon, platform::BoxIcon::Warning);
  EXPECT_EQ(box.buttons, platform::BoxButtons::Ok);
  EXPECT_EQ(box.owner, dlg.get());
  EXPECT_TRUE(dlg->isVisible());
  EXPECT_FALSE(platform::QuitPending());
}

// A modal frame: the window cannot be resized or maximised.
TEST_F(CatalogueTest, KeepsItsSize) {
  platform::TestDriver::Pump();
  EXPECT_EQ(dlg->minimumSize(), dlg->maximumSize());
  EXPECT_EQ(dlg->size(), dlg->TemplateSize());
  EXPECT_FALSE(dlg->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(CatalogueTest, HomeAndEndSelectTheFirstAndLastRow) {
  const int last = dlg->ControlAs<ReportListControl>(id::kModelList)->ItemCount() - 1;
  ASSERT_GT(last, 1);
  ASSERT_TRUE(driver.Key(*dlg, id::kModelList, Qt::Key_Down));
  ASSERT_EQ(driver.SelectedRow(*dlg, id::kModelList), 1);
  ASSERT_TRUE(driver.Key(*dlg, id::kModelList, Qt::Key_End));
  EXPECT_EQ(driver.SelectedRow(*dlg, id::kModelList), last);
  ASSERT_TRUE(driver.Key(*dlg, id::kModelList, Qt::Key_Home));
  EXPECT_EQ(driver.SelectedRow(*dlg, id::kModelList), 0);
  ASSERT_TRUE(driver.Key(*dlg, id::kModelList, Qt::Key_End));
  EXPECT_EQ(driver.SelectedRow(*dlg, id::kModelList), last);
}

TEST_F(CatalogueTest, DoubleClickOnEmptySpaceStartsNothing) {
  // Row 0 is selected at first; the double click beside the rows clears it.
  ASSERT_TRUE(driver.DoubleClickRow(*dlg, id::kModelList, -1));
  EXPECT_EQ(driver.SelectedRow(*dlg, id::kModelList), -1);
  EXPECT_TRUE(driver.Boxes().empty());
  EXPECT_TRUE(dlg->isVisible());
  EXPECT_FALSE(platform::QuitPending());
}

TEST_F(CatalogueTest, EnterAndEscDoNothingTheCloseBoxQuitsWithoutAsking) {
  for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    ASSERT_TRUE(driver.Key(*dlg, id::kModelList, key));
    ASSERT_TRUE(driver.Key(*dlg, 0, key));
  }
  platform::TestDriver::Pump();
  EXPECT_TRUE(dlg->isVisible());
  EXPECT_FALSE(platform::QuitPending());
  EXPECT_TRUE(driver.Boxes().empty());

  driver.CloseBox(*dlg);
  EXPECT_FALSE(dlg->isVisible());
  EXPECT_TRUE(driver.Boxes().empty());
  EXPECT_EQ(platform::TakeQuit(), 0);
}

TEST_F(CatalogueTest, TheModalCatalogueEndsAtItsCloseBox) {
  dlg.reset();
  CCATAlogueDlg modal(nullptr, KV_STANDIN_DIR);
  bool shown = false;
  driver.WhenModal([&](QWidget& window) {
    shown = window.isVisible();
    driver.CloseBox(modal);
  });
  EXPECT_EQ(modal.DoModal(), platform::kIdCancel);
  EXPECT_TRUE(shown);
  EXPECT_EQ(platform::TakeQuit(), 0);
}

TEST_F(CatalogueTest, SavePictureForTheDocumentation) {
  EXPECT_TRUE(kv::test::SaveSettledPicture(*dlg, kv::test::PictureFolder() + "/catalogue.png"));
}

}  // namespace
}  // namespace kv::catalogue::test
