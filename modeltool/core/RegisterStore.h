#pragma once
// The one register store of a model library (reached through its ModelContext).
#include <array>
#include <atomic>
#include <cstdint>
#include <string>

#include "RegisterImage.h"

namespace kv::core {

// ID handling of an offline download (data of the board's ID-mode item).
enum IdMode : std::int32_t {
  IDMODE_NO_CHANGE = 0,
  IDMODE_STEP = 1,
  IDMODE_CUSTOM = 2,
};

struct S_RegisterStore {
  // Current image as the settings define it (written on the UI thread only).
  RegisterImage regs{};
  // Base image: the model's defaults while nothing was imported, else the imported image.
  RegisterImage saved{};
  // regs as "0x%02X" texts, rebuilt by every refresh.
  std::array<std::string, kRegisterCount> hexText{};
  // Register texts read from a header file by Custom Burn, by address.
  std::array<std::string, kRegisterCount> customText{};
  // ID step value of an offline download, least significant byte first.
  std::array<std::uint8_t, 4> idStepValue{};
  std::int32_t idMode = IDMODE_NO_CHANGE;
  // Custom ID list file chosen on the ID/ADDR page.
  std::string idListPath;
  // 1 while the running board operation may go on; the first failed
  // transaction clears it. Shared between the UI thread and a worker.
  std::atomic<std::int32_t> opOk{0};
  // 1 once a header import succeeded; never cleared again.
  std::int32_t imported = 0;
};

// The three ID-mode radios of an ID/ADDR page, as they are checked.
struct IdModeRadios {
  bool noChange = false;  // 1174 "No Change"
  bool step = false;      // 1179 "Step"
  bool custom = false;    // 1180 "Custom"
};

// Each checked radio, in the order No Change, Step, Custom, sets idMode (the
// last checked wins); none checked keeps it. Returns idMode.
std::int32_t ReadIdModeRadios(S_RegisterStore& store, const IdModeRadios& radios);

}  // namespace kv::core
