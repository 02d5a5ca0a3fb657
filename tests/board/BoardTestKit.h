#pragma once
// Test doubles of the windows an operation talks to, and a fixture with the
// simulated board on a pseudo-terminal and a connected link.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <deque>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "models/Profiles.h"
#include "modeltool/protocol/OperationContext.h"
#include "shared/serial/CSerialLink.h"
#include "tests/support/FrameSummary.h"
#include "tools/boardsim/BoardSim.h"

namespace kv::testkit {

using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

// "BB 01 00 05" -> bytes.
inline Bytes Hex(const std::string& text) {
  std::istringstream in(text);
  Bytes bytes;
  unsigned value = 0;
  while (in >> std::hex >> value) bytes.push_back(static_cast<std::uint8_t>(value));
  return bytes;
}

using kv::test::Summary;

class RecordingUi : public protocol::OperationUi {
 public:
  protocol::BoxAnswer ShowMessageBox(const protocol::MessageBoxRequest& request) override {
    std::lock_guard lock(mutex_);
    boxes.push_back(request);
    if (request.buttons == protocol::BoxButtons::kOk) return protocol::BoxAnswer::kOk;
    if (answers.empty()) return protocol::BoxAnswer::kNo;
    const protocol::BoxAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void SetMainCrcLabel(const std::string& text) override {
    std::lock_guard lock(mutex_);
    mainCrc = text;
  }
  void ReportIdProgress(int percent) override {
    std::lock_guard lock(mutex_);
    progress.push_back(percent);
  }
  std::vector<std::string> Texts() {
    std::lock_guard lock(mutex_);
    std::vector<std::string> texts;
    for (const auto& box : boxes) texts.push_back(box.text);
    return texts;
  }

  std::mutex mutex_;
  std::vector<protocol::MessageBoxRequest> boxes;
  std::deque<protocol::BoxAnswer> answers;  // for Yes/No questions; empty: No
  std::string mainCrc;
  std::vector<int> progress;
};

// The register table: row a / 5, value column (a % 5) * 2 + 1.
class TableView : public protocol::RegisterView {
 public:
  explicit TableView(const std::array<std::uint8_t, 63>& image = {}) {
    for (std::size_t a = 0; a < 63; ++a) {
      char name[8];
      std::snprintf(name, sizeof name, "reg%02X", static_cast<unsigned>(a));
      Cell(a, 0) = name;
      SetValue(a, image[a]);
    }
    ReadListBack();
  }
  std::string& Cell(std::size_t address, int column) {
    return cells[address / 5][(address % 5) * 2 + static_cast<std::size_t>(column)];
  }
  void SetValue(std::size_t address, std::uint8_t value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", value);
    Cell(address, 1) = text;
  }
  void ReadListBack() override {
    for (std::size_t a = 0; a < 63; ++a) {
      const std::string& text = Cell(a, 1);
      const std::size_t x = text.find('x');
      values[a] = x == std::string::npos ? text : text.substr(x + 1);
    }
  }
  std::array<std::string, 63> Values() override { return values; }
  bool ModeListShowsBurn() override { return modeListBurn; }
  bool BurnFlag() override { return burnFlag; }
  void SetRegisterCell(int row, int column, const std::string& text) override {
    cells.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column)) = text;
    ++cellWrites;
  }
  void ShowCrc(const std::string& text) override { crcText = text; }

  std::array<std::array<std::string, 10>, 13> cells{};
  std::array<std::string, 63> values{};
  bool modeListBurn = false;
  bool burnFlag = false;
  std::string crcText;
  int cellWrites = 0;
};

// A reply from the simulated board must arrive inside one receive also on a
// loaded two-core machine under a sanitizer, or a test would see a retry the
// board never caused; a test waiting out a silence pays one limit per attempt.
inline constexpr std::chrono::milliseconds kReceiveLimit = 500ms;
// How long a test waits for something that happens soon (a request reaching
// the board): a wait that ends as soon as it happens, so only a failing test
// waits it out.
inline constexpr std::chrono::seconds kEventLimit = 20s;
// A receive limit no test waits out: what ends such an exchange early must be
// the event under test.
inline constexpr std::chrono::seconds kLongReceive = 3 * kEventLimit;

inline serial::LinkTimings FastTimings() {
  serial::LinkTimings timings;
  timings.receiveLimit = kReceiveLimit;
  timings.writeLimit = 500ms;
  timings.attempts = 3;
  return timings;
}

class BoardTest : public ::testing::Test {
 protected:
  explicit BoardTest(boardsim::SimOptions options = {}) : sim(options) {}
  void SetUp() override {
    ASSERT_TRUE(sim.Start());
    ASSERT_TRUE(link.ConnectPort(sim.PortPath()));
  }
  std::vector<std::string> Seen() const {
    std::vector<std::string> seen;
    for (const Bytes& request : sim.Requests()) seen.push_back(Summary(request));
    return seen;
  }
  void AddFault(boardsim::BoardFault::Kind kind, std::optional<std::uint16_t> itemId,
                std::uint8_t status = 0) {
    boardsim::BoardFault fault;
    fault.kind = kind;
    fault.itemId = itemId;
    fault.status = status;
    sim.AddFault(fault);
  }

  boardsim::BoardSim sim;
  serial::CSerialLink link{FastTimings()};
  core::S_RegisterStore store;
  RecordingUi ui;
  protocol::OperationContext ctx{store, models::Kv431Profile(), link, ui, {0ms, 0ms}};
};

}  // namespace kv::testkit
