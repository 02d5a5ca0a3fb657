#pragma once
// The KV610 offline tool's main window (template 103): radio settings, packet
// mode, the packet-structure diagram, the eight settings pages on a tab
// control, Export and the menus. Every page and the diagram act on the main
// window that created them, so several tool windows never drive each other.
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "kv610/logic/DesignSpace.h"
#include "platform/Dialog.h"

namespace kv::kv610 {

class KvPage;
class CDlgPage0;
class CDlgPage1;
class CDlgPage2;
class CDlgPage3;
class CDlgPage4;
class CDlgPage5;
class CDlgPage6;
class CDlgPage7;

class CPelcorDlg : public platform::Dialog {
 public:
  // Opens a new modeless catalogue whose parent is the given window and
  // returns it (null: none opened). The library that carries the catalogue
  // gives it; without one the "Catalogue" command does nothing.
  using CatalogueOpener = std::function<QWidget*(QWidget* parent)>;

  // parent: none for the modal tool, the catalogue for a modeless one.
  explicit CPelcorDlg(QWidget* parent = nullptr, CatalogueOpener openCatalogue = {});
  // The same window from another template (tests: another font, so another
  // client size).
  CPelcorDlg(platform::DialogTemplate tpl, QWidget* parent, CatalogueOpener openCatalogue = {});
  ~CPelcorDlg() override;

  static platform::DialogTemplate MainTemplate();

  // --- pages: (window, id) addresses a control, as ids repeat across pages ---
  KvPage& Page(int n) const;  // 0..7
  CDlgPage0& Page0() const { return *page0_; }
  CDlgPage1& Page1() const { return *page1_; }
  CDlgPage2& Page2() const { return *page2_; }
  CDlgPage3& Page3() const { return *page3_; }
  CDlgPage4& Page4() const { return *page4_; }
  CDlgPage5& Page5() const { return *page5_; }
  CDlgPage6& Page6() const { return *page6_; }
  CDlgPage7& Page7() const { return *page7_; }
  // The page shown by tab item `tab` in the current mode (nullptr: none).
  KvPage* PageOfTab(int tab) const;
  int CurrentTab() const { return currentTab_; }
  // Brings a page of the current tab row to the front, as its tab would.
  void ShowPage(const KvPage& page);

  // --- layout in the design space ---
  ClientPixels MeasuredClient() const { return measured_; }
  ScrollOffset Scroll() const;
  // Moves a control of this window to design point (x, y) of the content,
  // wherever the window is scrolled; its size stays.
  void PlaceDesign(int id, int x, int y);
  // Resizes a bar to w x h design units at the client origin.
  void SizeBar(int id, int w, int h);
  // The rectangle every page takes inside the tab control.
  QRect PageRect() const;

  // --- handlers that the header import replays (and the user's choices run) ---
  void OnCbnSelchangePacketMode();
  void OnCbnSelchangeMatchingNetwork();
  void OnCbnSelchangeModulation();
  void OnCbnSelchangeBuckDcdc();
  void OnEnChangeDataRate();
  void OnTcnSelchangeTab();
  void DisablePageControls();

  // Folder of the host program, with its trailing separator.
  const std::string& HostDirectory() const { return hostDirectory_; }
  const std::string& DeviationText() const { return deviationText_; }

 protected:
  void OnInitDialog() override;
  void OnClose() override;
  void OnOK() override {}
  void OnCancel() override {}
  void OnSize(int width, int height) override;
  void OnVScroll(platform::ScrollCode code, int thumbPos) override;
  void OnHScroll(platform::ScrollCode code, int thumbPos) override;
  void OnPaint(QPainter& painter) override;

 private:
  void WireHandlers();
  void InitTabPages();
  void SetStartValues();
  void DrawStartDiagram();
  void ShowPageOfTab(int tab, bool show);
  void SelectTabByButton(int buttonId);
  void OnEnKillfocusDataRate();
  void OnEnKillfocusXtal();
  // Reads the number fields in their fixed order; stops at the first
  // field without a number, with the number prompt.
  bool ReadNumberMembers(bool withDeviation);
  void OnMenuCatalogue();
  void OnMenuAbout();
  void OnMenuBurn();
  void ApplyModeTabs(int mode);
  void ApplyModeDiagram(int mode);
  void ApplyModePageSteps(int mode);
  void ShowPacketSetOfBasicPage();

  ClientPixels measured_;
  bool fittedScroll_ = false;  // scroll ranges of a small screen, not of a wide window
  std::unique_ptr<CDlgPage0> page0_;
  std::unique_ptr<CDlgPage1> page1_;
  std::unique_ptr<CDlgPage2> page2_;
  std::unique_ptr<CDlgPage3> page3_;
  std::unique_ptr<CDlgPage4> page4_;
  std::unique_ptr<CDlgPage5> page5_;
  std::unique_ptr<CDlgPage6> page6_;
  std::unique_ptr<CDlgPage7> page7_;
  std::array<KvPage*, 8> pageOfTab_{};
  int currentTab_ = 0;

  float xtal_ = 0;
  float frequency_ = 0;
  float dataRate_ = 0;
  float deviation_ = 0;
  float computedDeviation_ = 0;
  // Kept per window: the last data rate, its deviation text and the last network.
  double lastDataRate_ = 0;
  std::string deviationText_;
  int previousNetwork_ = 0;
  std::string hostDirectory_;

  CatalogueOpener openCatalogue_;
  QPointer<QWidget> lastCatalogue_;
  QPointer<QWidget> lastBurn_;
};

}  // namespace kv::kv610
