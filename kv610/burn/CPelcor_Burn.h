#pragma once
// The KV610 burn dialog (template 163, modeless): connects to a KV610
// transmitter or receiver through the programming board, reads its frequency
// and crystal, and writes them back with the first row of the rate table.
//
// One exchange at a time: while the probe, READ or BURN runs, Connect, READ
// and BURN are disabled. Closing the dialog, losing the port, or destroying
// the dialog cuts a running exchange short; the destructor returns only once
// its worker has ended.
#include <QPointer>
#include <string>
#include <vector>

#include "kv610/link/Kv610Link.h"
#include "shared/serial/PortList.h"
#include "platform/Dialog.h"
#include "platform/OperationFocus.h"
#include "toolui/PortWatch.h"
#include "toolui/WorkerThreads.h"

namespace kv::kv610 {

class CPelcor_Burn : public platform::Dialog {
 public:
  // mainDialog: the KV610 main dialog, the owner (this dialog stays above
  // it); it is disabled while this dialog shows and enabled again whenever
  // this dialog closes. The owner's creator keeps this dialog and destroys
  // it before the owner.
  CPelcor_Burn(Kv610Link& link, QWidget* mainDialog);
  ~CPelcor_Burn() override;

  // Where the port list comes from (tests), and how often it is looked at.
  void SetPortSources(const serial::PortListSources& sources) { portSources_ = sources; }
  void SetPortPollInterval(int ms) { portWatch_.SetInterval(ms); }
  bool ExchangeRunning() const { return workers_.Running() > 0; }

 protected:
  void OnInitDialog() override;
  void OnClose() override;
  void OnOK() override;
  void OnCancel() override;

 private:
  void OnBnClickedConnect();
  void OnBnClickedRead();
  void OnBnClickedBurn();
  platform::LResult OnProbeResult(platform::WParam result);
  void OnDeviceChange();
  void OnNMDblclkRateList();
  void OnEnKillfocusCellEdit();
  // Opens the cell editor over a cell with its text, the keyboard on it.
  void EditCell(int row, int column);

  void SetUpRateList();
  void RefillPorts(const std::vector<std::string>& ports);
  void ShowNote(std::string_view text);
  // Locks Connect, READ and BURN and runs work on a worker thread; they are
  // unlocked when it has ended, and the keyboard is back on the button
  // pressed unless the engineer moved it.
  void StartExchange(int button, std::function<void()> work);
  // Every way the dialog closes: the main dialog back, a running exchange cut.
  void Closing();

  Kv610Link& link_;
  QPointer<QWidget> mainDialog_;
  serial::PortListSources portSources_;
  toolui::PortWatch portWatch_;
  int editRow_ = -1;
  int editColumn_ = -1;
  platform::OperationFocus exchangeFocus_;
  toolui::WorkerThreads workers_;
};

// The one link of the KV610 tool's library, created on first use.
Kv610Link& GetSerialLink();

}  // namespace kv::kv610
