// Every text of the KV610 tool shows whole under this platform's fonts,
// measured with the real font metrics: the tab titles, the labels (the
// diagram's texts at their longest values too), the drop-down lists closed
// and open, the check boxes; and no text or control runs into another.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QStyleOptionComboBox>
#include <QTabBar>

#include "Kv610Fixture.h"

namespace kv::kv610::test {
namespace {

using namespace id;

// Group boxes, frames and lines hold other controls on purpose.
bool IsBackground(const QWidget* c) {
  // A group box counts as background, and so does any frame that is not a label; QLabel derives
  // from QFrame, so without the label exclusion every label would be dropped from the checks.
  return qobject_cast<const QGroupBox*>(c) != nullptr ||
         (qobject_cast<const QFrame*>(c) != nullptr && qobject_cast<const QLabel*>(c) == nullptr);
}

// Where a control draws: a label only where its text goes.
QRect Ink(QWidget* c) {
  const QRect r = c->geometry();
  if (auto* label = qobject_cast<QLabel*>(c)) {
    // A label's ink is as wide as its text's advance in its own font, not as wide as the widget,
    // so a wide label with short text does not meet its neighbour.
    const int width = label->fontMetrics().horizontalAdvance(label->text());
    const Qt::Alignment h = label->alignment() & Qt::AlignHorizontal_Mask;
    // For example, a label at x 10 to 109 with text 40 wide starts at 39 when centred (center 59),
    // at 69 when right-aligned, and at 10 otherwise.
    const int left = (h & Qt::AlignHCenter) ? r.center().x() - width / 2
                     : (h & Qt::AlignRight)   ? r.right() - width
                                              : r.left();
    // The ink starts at the widget's top and is at most one text line tall.
    return QRect(left, r.top(), width, std::min(r.height(), label->fontMetrics().height()));
  }
  // A check box's ink is only its size hint's width, box and text, so a box stretched wider than
  // its text does not meet the control to its right.
  if (auto* box = qobject_cast<QCheckBox*>(c)) return QRect(r.topLeft(), QSize(box->sizeHint().width(), r.height()));
  return r;
}

void CheckTextsFit(platform::Dialog& w, const std::string& name) {
  SCOPED_TRACE(name);
  std::vector<QWidget*> shown;
  // Only the client area's direct children are checked, seen as visible from the dialog; nested
  // dialogs are left out here, since the caller checks each tab's page on its own.
  for (QWidget* c : w.Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (c->isVisibleTo(&w) && qobject_cast<platform::Dialog*>(c) == nullptr && !IsBackground(c)) shown.push_back(c);
  }
  for (QWidget* c : shown) {
    if (auto* label = qobject_cast<QLabel*>(c)) {
      // For rich text, text() holds the markup, so its advance would count the tags as well as the
      // shown words.
      if (label->textFormat() == Qt::RichText) continue;  // the web link
      EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
          << "label cut: " << label->text().toStdString();
    } else if (auto* list = qobject_cast<QComboBox*>(c)) {
      QStyleOptionComboBox option;
      option.initFrom(list);
      // Items are measured against the style's edit-field rectangle, which leaves out the arrow
      // and frame, not against the whole control width.
      const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                        QStyle::SC_ComboBoxEditField, list);
      int widest = 0;
      for (int i = 0; i < list->count(); ++i) {
        const int width = list->fontMetrics().horizontalAdvance(list->itemText(i));
        widest = std::max(widest, width);
        EXPECT_LE(width, field.width()) << "list cut: " << list->itemText(i).toStdString();
      }
      // The open list's viewport must be at least as wide as the widest item measured above; the
      // popup is closed again before the next control is checked.
      list->showPopup();
      EXPECT_GE(list->view()->viewport()->width(), widest) << "drop-down cut: " << list->currentText().toStdString();
      list->hidePopup();
    } else if (auto* box = qobject_cast<QCheckBox*>(c)) {
      EXPECT_GE(box->width(), box->sizeHint().width()) << "check box cut: " << box->text().toStdString();
    }
  }
  // Each pair is compared once because j starts after i: 4 shown controls give 6 checks.
  for (std::size_t i = 0; i < shown.size(); ++i) {
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      EXPECT_FALSE(Ink(shown[i]).intersects(Ink(shown[j])))
          << Ink(shown[i]).x() << "," << Ink(shown[i]).y() << " " << shown[i]->metaObject()->className() << " '"
          << shown[i]->property("text").toString().toStdString() << "' meets '"
          << shown[j]->property("text").toString().toStdString() << "'";
    }
  }
}

// The settings whose texts run longest: every field of Packet Mode 3 on,
// the longest values, the whitening text with every part.
class TextWidths : public Kv610Test {
 protected:
  void LongestTexts() {
    auto choose = [&](KvPage& page, int id, const char* item) { ASSERT_TRUE(Choose(page, id, item)) << item; };
    // The edit sits on its page, so the page is opened before the text is retyped.
    auto type = [&](KvPage& page, int id, const char* text) {
      ASSERT_TRUE(OpenPage(page));
      ASSERT_TRUE(driver.Retype(page, id, text));
    };
    choose(dlg->Page0(), CDlgPage0::kPktEncType, "Manchester Code");
    choose(dlg->Page0(), CDlgPage0::kFecType, "2/3 FEC");
    choose(dlg->Page1(), CDlgPage1::kPreamble, "Enable");
    type(dlg->Page1(), CDlgPage1::kLength, "255");
    choose(dlg->Page2(), CDlgPage2::kSyncWord, "Enable");
    choose(dlg->Page2(), CDlgPage2::kLength, "8");
    choose(dlg->Page2(), CDlgPage2::kManchester, "Enable");
    choose(dlg->Page3(), CDlgPage3::kPayloadLength, "2");
    type(dlg->Page3(), CDlgPage3::kValue, "FFFF");
    choose(dlg->Page4(), CDlgPage4::kAddressField, "Enable");
    choose(dlg->Page5(), CDlgPage5::kSeqnumField, "Enable");
    choose(dlg->Page5(), CDlgPage5::kAutoIncrease, "Configure Through Registers");
    choose(dlg->Page5(), CDlgPage5::kDataLength, "2");
    choose(dlg->Page6(), CDlgPage6::kFcs2Field, "Enable");
    choose(dlg->Page7(), CDlgPage7::kCrcFunction, "Enable");
    choose(dlg->Page7(), CDlgPage7::kLength, "32 bits");
  }
};

// The tab row: every title whole, every item inside the control, no scroll arrows.
void CheckTabRow(platform::TabControl& tabs, const std::string& name) {
  SCOPED_TRACE(name);
  QTabBar* bar = tabs.Bar();
  for (int i = 0; i < bar->count(); ++i) {
    // A title must be more than 4 pixels narrower than its tab, which leaves room beyond the bare
    // text.
    EXPECT_GT(bar->tabRect(i).width(), bar->fontMetrics().horizontalAdvance(bar->tabText(i)) + 4)
        << "tab cut: " << bar->tabText(i).toStdString();
  }
  // Only the last tab's right edge is compared with the control's width.
  EXPECT_LE(bar->tabRect(bar->count() - 1).right(), tabs.width()) << "tab row wider than its control";
}

TEST_F(TextWidths, EveryTextShowsWholeWithThisPlatformsFonts) {
  // Each mode changes the tab set, so the tab row and every page are checked in every mode, and
  // then once more with the longest values.
  const char* modes[] = {"Direct", "Packet Mode 0", "Packet Mode 1", "Packet Mode 2", "Packet Mode 3"};
  for (const char* mode : modes) {
    Mode(mode);
    CheckTabRow(Tabs(), mode);
    CheckTextsFit(*dlg, std::string(mode) + " main window");
    for (int tab = 0; tab < Tabs().TabCount(); ++tab) {
      // The tab is selected through the driver, as a user would, before its page is checked.
      ASSERT_TRUE(driver.SelectTab(*dlg, kTab, tab));
      CheckTextsFit(*dlg->PageOfTab(tab), std::string(mode) + " " + Tabs().TabText(tab));
    }
  }
  LongestTexts();
  // These three texts show that LongestTexts reached the longest values; without them the fit
  // checks below could pass on shorter texts.
  EXPECT_EQ(dlg->Text(kSyncValueText), "0x F398F398F398A7A7");
  EXPECT_EQ(dlg->Text(kDataText), "65535 Bytes");
  EXPECT_EQ(dlg->Text(kWhitenText), "2/3 FEC/ Whiten/ Manchester");
  CheckTextsFit(*dlg, "longest texts, main window");
  for (int tab = 0; tab < Tabs().TabCount(); ++tab) {
    ASSERT_TRUE(driver.SelectTab(*dlg, kTab, tab));
    CheckTextsFit(*dlg->PageOfTab(tab), "longest texts, " + Tabs().TabText(tab));
  }
}

}  // namespace
}  // namespace kv::kv610::test
