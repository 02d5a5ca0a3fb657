// The focus across windows offscreen: a scrolled dialog follows the focused
// control through its own scroll handlers, within their ranges; a replaced
// control keeps its place in the tab order.
#include <QApplication>
#include <QScrollBar>
#include <functional>

#include "Fixture.h"
#include "platform/EditControl.h"
#include "platform/OperationFocus.h"

namespace kv::platform::test {
namespace {

constexpr int kUnitDown = 3;    // pixels per vertical position
constexpr int kUnitAcross = 10;  // pixels per horizontal position

// Scrolls by line requests only, at most to the ends of its ranges.
class Scrolled : public Dialog {
 public:
  explicit Scrolled(DialogTemplate t) : Dialog(std::move(t)) {}
  int requests = 0;

  // Created, shown small and active, with bars over the whole template (a
  // page of 10 positions down, 4 across).
  bool ShowSmall() {
    Create();
    setFixedSize(DluX(150), DluY(100));
    show();
    activateWindow();
    if (!TestDriver::WaitFor([&] { return isActiveWindow(); })) return false;
    const QSize design(DluX(Template().cx), DluY(Template().cy));
    SetScrollInfo({0, (design.height() - ClientSize().height()) / kUnitDown + 12, 10, 0});
    SetHScrollInfo({0, (design.width() - ClientSize().width()) / kUnitAcross + 6, 4, 0});
    return true;
  }

 protected:
  void OnVScroll(ScrollCode code, int) override { Step(code, false); }
  void OnHScroll(ScrollCode code, int) override { Step(code, true); }

 private:
  void Step(ScrollCode code, bool across) {
    if (code != ScrollCode::LineUp && code != ScrollCode::LineDown) return;
    ++requests;
    const ScrollInfo info = across ? GetHScrollInfo() : GetScrollInfo();
    const int to = info.pos + (code == ScrollCode::LineDown ? 1 : -1);
    if (to < info.min || to + info.page > info.max) return;
    const int unit = across ? kUnitAcross : kUnitDown;
    if (across) {
      SetHScrollPos(to);
      ScrollClient((info.pos - to) * unit, 0);
    } else {
      SetScrollPos(to);
      ScrollClient(0, (info.pos - to) * unit);
    }
  }
};

TEST_F(PlatformTest, AScrolledDialogShowsTheFocusedControlWhole) {
  DialogTemplate t = SampleTemplate();
  t.controls.push_back({kEdit2 + 100, ControlKind::Edit, "far", 260, 180, 30, 12, style::kNone, 0, {}});
  Scrolled dlg(t);
  ASSERT_TRUE(dlg.ShowSmall());
  ASSERT_TRUE(dlg.ScrollBar()->isVisible());
  ASSERT_TRUE(dlg.HScrollBar()->isVisible());

  const auto inView = [&](int id) {
    QWidget* w = dlg.Control(id);
    return dlg.Client()->rect().contains(QRect(w->mapTo(dlg.Client(), QPoint(0, 0)), w->size()));
  };
  const auto within = [](const Dialog::ScrollInfo& s) { return s.pos >= s.min && s.pos + s.page <= s.max; };
  QWidget* far = dlg.Control(kEdit2 + 100);
  ASSERT_FALSE(inView(kEdit2 + 100));
  far->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(TestDriver::WaitFor([&] { return far->hasFocus(); }));
  EXPECT_TRUE(inView(kEdit2 + 100));
  EXPECT_GT(dlg.requests, 0) << "not through the dialog's handlers";
  EXPECT_TRUE(within(dlg.GetScrollInfo()));
  EXPECT_TRUE(within(dlg.GetHScrollInfo()));
  // Just enough: one position less would leave its corner out.
  const QRect at(far->mapTo(dlg.Client(), QPoint(0, 0)), far->size());
  EXPECT_LT(dlg.Client()->height() - (at.bottom() + 1), kUnitDown);
  EXPECT_LT(dlg.Client()->width() - (at.right() + 1), kUnitAcross);

  // Back to a control at the top left: the view goes back as far as it needs.
  dlg.Control(kEdit)->setFocus(Qt::BacktabFocusReason);
  ASSERT_TRUE(TestDriver::WaitFor([&] { return dlg.Control(kEdit)->hasFocus(); }));
  EXPECT_TRUE(inView(kEdit));
  EXPECT_TRUE(within(dlg.GetScrollInfo()));

  // A control that shows already moves nothing.
  const int requests = dlg.requests;
  dlg.Control(kEdit2)->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(TestDriver::WaitFor([&] { return dlg.Control(kEdit2)->hasFocus(); }));
  EXPECT_EQ(dlg.requests, requests);
}

TEST_F(PlatformTest, AReplacedControlKeepsItsPlaceInTheTabOrder) {
  Dialog dlg(SampleTemplate());
  dlg.Create();
  QWidget* before = dlg.Control(kEdit);
  QWidget* next = before->nextInFocusChain();
  auto* replacement = new EditControl();
  dlg.ReplaceControl(kEdit, replacement);
  EXPECT_EQ(replacement->nextInFocusChain(), next);
  EXPECT_EQ(dlg.Control(kLabel)->nextInFocusChain(), replacement);
}

// A dialog given the keyboard passes it to a control that shows it: the one
// that has it, else the one that had it last when it still can, else the
// next in the Tab order that can, a page's controls included.
TEST_F(PlatformTest, FocusControlPutsTheKeyboardOnAControl) {
  Dialog dlg(SampleTemplate());
  dlg.Create();
  Dialog page(SampleTemplate(true), dlg.Client());
  page.Create();
  page.PlaceAt(dlg.DluRect(210, 5, 80, 60));
  dlg.show();
  dlg.activateWindow();
  ASSERT_TRUE(TestDriver::WaitFor([&] { return dlg.isActiveWindow(); }));
  struct Case {
    const char* name;
    std::function<void()> before;
    QWidget* expected;
  };
  const Case cases[] = {
      {"on a control: it stays", [&] { dlg.Control(kCombo)->setFocus(); }, dlg.Control(kCombo)},
      {"on the dialog: the first that takes it", [&] { dlg.setFocus(); }, dlg.Control(kEdit)},
      {"on the dialog, the first disabled: the next",
       [&] {
         dlg.Enable(kEdit, false);
         dlg.setFocus();
       },
       dlg.Control(kEdit2)},
      {"on a page: the page's first", [&] { page.setFocus(); }, page.Control(kEdit)},
      {"on a page, its controls hidden: on past the page",
       [&] {
         for (int id : {kEdit, kEdit2, kCombo, kRadioA, kRadioB, kRadioC, kRadioD, kButton, kList, kTab}) {
           page.Show(id, false);
         }
         page.setFocus();
       },
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.before();
    TestDriver::Pump();
    dlg.FocusControl();
    TestDriver::Pump();
    QWidget* focused = QApplication::focusWidget();
    if (c.expected != nullptr) {
      EXPECT_EQ(focused, c.expected);
    } else {
      ASSERT_NE(focused, nullptr);
      EXPECT_EQ(qobject_cast<Dialog*>(focused), nullptr);
      EXPECT_FALSE(page.isAncestorOf(focused));
      EXPECT_TRUE(dlg.isAncestorOf(focused));
    }
  }
}


// An operation's button, out at the lower right of a scrolled dialog: while
// it is locked the keyboard waits on the window (disabling the button moves
// it nowhere), then comes back to the button without a scroll request;
// unless it was moved meanwhile, or the button cannot take it at the end.
TEST_F(PlatformTest, AnOperationParksTheKeyboardOnTheWindowAndGivesItBack) {
  constexpr int kFar = kButton + 100;
  DialogTemplate t = SampleTemplate();
  t.controls.push_back({kFar, ControlKind::PushButton, "BURN", 250, 180, 40, 14, style::kNone, 0, {}});
  Scrolled dlg(t);
  ASSERT_TRUE(dlg.ShowSmall());
  QWidget* button = dlg.Control(kFar);
  button->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(TestDriver::WaitFor([&] { return button->hasFocus(); }));
  // The engineer scrolls a line back: the button is partly out of view.
  dlg.UserScroll(Qt::Vertical, ScrollCode::LineUp);
  const auto view = [&] { return std::pair(dlg.GetScrollInfo().pos, dlg.GetHScrollInfo().pos); };
  const auto before = view();
  const int requests = dlg.requests;

  OperationFocus op;
  op.Started(button);
  EXPECT_EQ(QApplication::focusWidget(), &dlg);
  dlg.Enable(kFar, false);
  EXPECT_EQ(QApplication::focusWidget(), &dlg) << "the locked button handed the keyboard on";
  dlg.Enable(kFar, true);
  op.Ended();
  EXPECT_EQ(QApplication::focusWidget(), button);
  EXPECT_EQ(view(), before);
  EXPECT_EQ(dlg.requests, requests);

  struct Case {
    const char* name;
    std::function<void()> meanwhile;
    QWidget* expected;
  };
  const Case cases[] = {
      {"moved by Tab", [&] { dlg.Control(kEdit2)->setFocus(Qt::TabFocusReason); }, dlg.Control(kEdit2)},
      {"the button still locked", [&] { dlg.Enable(kFar, false); }, &dlg},
      {"the button hidden", [&] { dlg.Show(kFar, false); }, &dlg},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dlg.Show(kFar, true);
    dlg.Enable(kFar, true);
    button->setFocus(Qt::TabFocusReason);
    op.Started(button);
    c.meanwhile();
    op.Ended();
    EXPECT_EQ(QApplication::focusWidget(), c.expected);
  }
}

}  // namespace
}  // namespace kv::platform::test
