#pragma once
// The board operations behind the SET, READ, BURN OTP, READ OTP, DOWNLOAD and
// SEND ONCE buttons, and the probe of a newly connected board. Each operation
// waits ctx.waits.beforeOperation, sets the store's opOk to 1 and sends its
// frames in a fixed order; after the first failure the rest is skipped
// silently (steps that send nothing still run). The register writes check
// their 63 values first and send nothing when one of them is not exactly one
// byte.
#include <cstddef>
#include <cstdint>
#include <string>

#include "shared/frames/FrameLink.h"
#include "OperationContext.h"
#include "modeltool/core/ModelProfile.h"

namespace kv::protocol {

enum class DownloadVariant {
  kRegisterView = 0,  // unchanged IDs
  kWithIdMode = 1,    // the store's idMode decides the ID handling
  kCustomBurn = 2,    // the store's customText instead of the view's values
};

// Refusal of a register write whose values hold a text that is not exactly
// one byte (an empty cell, "zz", "0x100", "5Z"): nothing is sent.
std::string UnreadableValueText(std::size_t address);

void DoSet(OperationContext& ctx, RegisterView& view);
void DoRead(OperationContext& ctx, RegisterView& view);
void DoBurnOtp(OperationContext& ctx, RegisterView& view);
void DoReadOtp(OperationContext& ctx, RegisterView& view);
// Every variant first sets the ID list's progress to 0.
void DoDownload(OperationContext& ctx, RegisterView& view, DownloadVariant variant);
void DoSendOnce(OperationContext& ctx, RegisterView& view);

inline constexpr std::uint8_t kProbeBoardFound = 6;
inline constexpr std::uint8_t kProbeNoBoard = 0xFF;

// Asks the link whether a programming board answers and, when it does, tells
// it the profile's chip code (once). Returns kProbeBoardFound or
// kProbeNoBoard; shows nothing and leaves the abort flag alone.
std::uint8_t ProbeBurner(kv::frames::FrameLink& link, const core::ModelProfile& profile);

}  // namespace kv::protocol
