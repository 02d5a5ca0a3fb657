#pragma once
// What a model's tool must show, taken from the chip's data sheet and the
// model's agreed behaviour, never from this code: the values
// the per-model tests (tests/models) compare each built model with. Every
// model folder has one (<Stem>Expected.cpp); it is compiled into those tests
// only, never into a model library.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "models/BuiltModels.h"

namespace kv::models {

// A group box of the main dialog's template on this model.
enum class FrameState { Shown, Hidden, Absent };

// A control's place in its window, in dialog units: left, top and, where it
// is given, the size (0, 0: only the place is given).
struct ControlPlace {
  int control;
  int x, y;
  int cx = 0, cy = 0;
};

struct ModelExpected {
  using Registers = std::vector<std::pair<int, int>>;  // address, value
  std::uint8_t chipCode;
  std::uint16_t defaultCrc;  // of DefaultRegisterImage
  std::uint16_t startCrc;    // the tool as it opens (Packet mode unless Direct only)
  Registers start;           // registers of that image worth naming
  std::uint16_t directCrc;   // after choosing Direct, panel at its start values
  Registers direct;
  std::size_t headerRows;    // register rows of the exported header
  struct Frames {
    FrameState lbdAndLed, gpio, lower;  // the LBD and LED groups, GPIO Settings, the lower area
  } frames;
  // The settings of the "Basic Settings" group (MainDialogIds.h); each label
  // stands above its control.
  std::vector<ControlPlace> basicSettings;
  // Further places of the main dialog: the COM group, the mode radios, the
  // places of the tab host and of the Direct panel (MainDialogIds.h).
  std::vector<ControlPlace> mainPlaces;
  // Places of the Direct panel's controls relative to the panel
  // (DirectIds.h; a label's id where the look gives it one); empty where the
  // model keeps the shared panel's.
  std::vector<ControlPlace> directPlaces;
  // The header a Direct-only model exports from its start state (tests/header):
  // the image from 0x00 on (the rest 00), its register rows in order and the
  // summary lines (key, value) before the CRC line. Empty for the other models.
  struct DirectHeader {
    std::vector<int> startImage;
    std::vector<int> rows;
    std::vector<std::pair<std::string, std::string>> summary;
  };
  std::optional<DirectHeader> directHeader = std::nullopt;
  // Places on the key page of the packet models (PageIds.h): the key-code
  // group box, the picture and key-grid frames. Empty where none is given.
  std::vector<ControlPlace> keyPlaces = {};
};

#define KV_DECLARE_EXPECTED(name, stem, entry, testOnly) const ModelExpected& stem##Expected();
KV_FOR_EACH_BUILT_MODEL(KV_DECLARE_EXPECTED)
#undef KV_DECLARE_EXPECTED

// The expected values of a built model by its name; nullptr for another name.
inline const ModelExpected* FindExpected(std::string_view name) {
#define KV_EXPECTED_OF(model, stem, entry, testOnly) \
  if (name == #model) return &stem##Expected();
  KV_FOR_EACH_BUILT_MODEL(KV_EXPECTED_OF)
#undef KV_EXPECTED_OF
  return nullptr;
}

}  // namespace kv::models
