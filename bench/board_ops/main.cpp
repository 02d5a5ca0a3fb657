// Times each board operation against the simulated board at the real wire
// speed and prints "<case> <seconds> <wire_seconds>": the wall time of the
// operation and the time its bytes (requests and replies) take on a
// 115200 8N1 line. The operation also holds the fixed waits it names:
// 100 ms at its start and 10 ms after every reply. set_from_button is the
// main dialog's SET press, from the click until its buttons are back (it also
// holds the press's own 100 ms wait).
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "models/Profiles.h"
#include "shared/text/HexText.h"
#include "modeltool/protocol/Operations.h"
#include "shared/serial/CSerialLink.h"
#include "tools/boardsim/BoardSim.h"
#ifdef KV_BENCH_SET_FROM_BUTTON
#include "SetFromButton.h"
#endif

namespace {

using namespace kv;

class QuietUi : public protocol::OperationUi {
 public:
  protocol::BoxAnswer ShowMessageBox(const protocol::MessageBoxRequest& request) override {
    if (request.text != "Download Success!") std::fprintf(stderr, "message: %s\n", request.text.c_str());
    return protocol::BoxAnswer::kNo;
  }
  void SetMainCrcLabel(const std::string&) override {}
  void ReportIdProgress(int) override {}
};

class ImageView : public protocol::RegisterView {
 public:
  explicit ImageView(const core::RegisterImage& image) {
    for (std::size_t i = 0; i < image.size(); ++i) {
      cells_[i] = kv::text::RegisterText(image[i]);
      values_[i] = cells_[i].substr(2);
    }
  }
  void ReadListBack() override {
    for (std::size_t i = 0; i < cells_.size(); ++i) values_[i] = cells_[i].substr(cells_[i].find('x') + 1);
  }
  std::array<std::string, core::kRegisterCount> Values() override { return values_; }
  bool ModeListShowsBurn() override { return false; }
  bool BurnFlag() override { return false; }
  void SetRegisterCell(int row, int column, const std::string& text) override {
    cells_.at(static_cast<std::size_t>(row * 5 + (column - 1) / 2)) = text;
  }
  void ShowCrc(const std::string&) override {}

 private:
  std::array<std::string, core::kRegisterCount> cells_{};
  std::array<std::string, core::kRegisterCount> values_{};
};

}  // namespace

int main() {
  boardsim::SimOptions options;
  options.pace = true;
  boardsim::BoardSim sim(options);
  if (!sim.Start()) {
    std::fprintf(stderr, "board_ops: no pseudo-terminal\n");
    return 1;
  }
  serial::CSerialLink link;
  if (!link.ConnectPort(sim.PortPath())) {
    std::fprintf(stderr, "board_ops: cannot open %s\n", sim.PortPath().c_str());
    return 1;
  }
  const core::ModelProfile& profile = models::Kv431Profile();
  core::S_RegisterStore store;
  QuietUi ui;
  protocol::OperationContext ctx{store, profile, link, ui};
  ImageView view(profile.defaultImage);

  const std::filesystem::path list =
      std::filesystem::temp_directory_path() / ("kv-board-ops-" + std::to_string(::getpid()) + ".txt");
  {
    std::ofstream out(list, std::ios::binary);
    for (unsigned id = 0; id < 10000; ++id) out << std::hex << (0x10000000u + id) << "; id\r\n";
  }

  // Columns: the operation, its time and the time its bytes take on the wire alone.
  std::printf("operation seconds wire_seconds\n");
  const auto run = [&](const char* name, const std::function<void()>& operation) {
    sim.ClearLog();
    const auto start = std::chrono::steady_clock::now();
    operation();
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    std::size_t bytes = 0;
    for (const boardsim::SimExchange& e : sim.Log()) bytes += e.request.size() + e.reply.size();
    const std::chrono::duration<double> wire = bytes * boardsim::kWireByteTime;
    std::printf("%s %.4f %.4f\n", name, seconds.count(), wire.count());
    std::fflush(stdout);
  };

  run("set", [&] { protocol::DoSet(ctx, view); });
  run("read", [&] { protocol::DoRead(ctx, view); });
  store.idMode = core::IDMODE_NO_CHANGE;
  run("download_nochange", [&] { protocol::DoDownload(ctx, view, protocol::DownloadVariant::kWithIdMode); });
  store.idMode = core::IDMODE_STEP;
  store.idStepValue = {1, 0, 0, 0};
  run("download_step", [&] { protocol::DoDownload(ctx, view, protocol::DownloadVariant::kWithIdMode); });
  store.idMode = core::IDMODE_CUSTOM;
  store.idListPath = list.string();
  run("download_list_10000",
      [&] { protocol::DoDownload(ctx, view, protocol::DownloadVariant::kWithIdMode); });

  std::filesystem::remove(list);

#ifdef KV_BENCH_SET_FROM_BUTTON
  // The main dialog connects on its own.
  link.DisconnectPort();
  const bool pressed = bench::WithSetFromButton(sim.PortPath(), [&](const std::function<void()>& press) {
    run("set_from_button", press);
  });
  if (!pressed) {
    std::fprintf(stderr, "board_ops: the main dialog could not connect\n");
    return 1;
  }
#endif
  return 0;
}
