#include "Operations.h"

#include <thread>

#include "BoardSteps.h"
#include "IdList.h"
#include "modeltool/core/Crc16.h"

namespace kv::protocol {

namespace {

void StartOperation(OperationContext& ctx) {
  std::this_thread::sleep_for(ctx.waits.beforeOperation);
  ctx.store.opOk.store(1);
}

// Custom burn: the register texts read from a header file stand in for the
// view's values; the CRC labels keep what they show.
void WriteCustomRegisters(OperationContext& ctx, RegisterView& view) {
  const RegisterBytes bytes = ValueTextBytes(ctx.store.customText);
  if (RunTransaction(ctx, &view, RegisterWriteFrame(bytes)) == TransactionResult::kDone &&
      IsInBurn(view)) {
    SendApply(ctx, &view);
  }
  RunTransaction(ctx, &view, CrcFrame(core::Crc16Registers(bytes)));
}

}  // namespace

void DoSet(OperationContext& ctx, RegisterView& view) {
  StartOperation(ctx);
  view.ReadListBack();
  SelectOnlineMode(ctx);
  WriteAllRegisters(ctx, view);
  SendRegisterCrc(ctx, view);
  SendApply(ctx, nullptr);
}

void DoRead(OperationContext& ctx, RegisterView& view) {
  StartOperation(ctx);
  SelectOnlineMode(ctx);
  ReadAllRegisters(ctx, view);
  view.ReadListBack();
  ShowRegisterCrc(ctx, view);
}

void DoBurnOtp(OperationContext& ctx, RegisterView& view) {
  StartOperation(ctx);
  view.ReadListBack();
  SelectBurnMode(ctx);
  WriteAllRegisters(ctx, view);
  SendRegisterCrc(ctx, view);
}

void DoReadOtp(OperationContext& ctx, RegisterView& view) {
  StartOperation(ctx);
  SelectBurnMode(ctx);
  ReadAllRegisters(ctx, view);
  view.ReadListBack();
  ShowRegisterCrc(ctx, view);
}

void DoDownload(OperationContext& ctx, RegisterView& view, DownloadVariant variant) {
  StartOperation(ctx);
  view.ReadListBack();
  switch (variant) {
    case DownloadVariant::kRegisterView:
      SendIdNoChange(ctx);
      break;
    case DownloadVariant::kWithIdMode:
      switch (IdSettingsFor(ctx).mode) {
        case core::IDMODE_NO_CHANGE: SendIdNoChange(ctx); break;
        case core::IDMODE_STEP: SendIdStep(ctx, view); break;
        case core::IDMODE_CUSTOM: SendCustomIdList(ctx, view); return;
        default: return;
      }
      break;
    case DownloadVariant::kCustomBurn:
      SelectOfflineMode(ctx);
      WriteCustomRegisters(ctx, view);
      SendDownloadDone(ctx);
      return;
  }
  SelectOfflineMode(ctx);
  WriteAllRegisters(ctx, view);
  SendRegisterCrc(ctx, view);
  SendDownloadDone(ctx);
}

void DoSendOnce(OperationContext& ctx, RegisterView& view) {
  StartOperation(ctx);
  RunTransaction(ctx, &view, SendOnceFrame());
}

std::uint8_t ProbeBurner(FrameLink& link, const core::ModelProfile& profile) {
  S_ProtocolFrame response;
  if (link.ExchangeFrame(ProbeFrame(), response) != ExchangeResult::kReply) return kProbeNoBoard;

  std::uint8_t result = kProbeNoBoard;
  bool chipCodeSent = false;
  // Index loop: the chip-code reply is appended to the same response and
  // looked at too.
  for (std::size_t i = 0; i < response.items.size(); ++i) {
    const S_ProtocolDataDef& item = response.items[i];
    if (item.flag != STATUS_OK || item.id != ITEM_PROBE) continue;
    // A probe item without its data byte is no board's answer.
    const bool boardAnswered = item.HasData() && item.data[0] == kProbeBoardFound;
    if (!boardAnswered) {
      result = kProbeNoBoard;
      continue;
    }
    if (chipCodeSent) continue;
    chipCodeSent = true;
    result = link.ExchangeFrame(ChipCodeFrame(profile.chipCode), response) == ExchangeResult::kReply
                 ? kProbeBoardFound
                 : kProbeNoBoard;
  }
  return result;
}

}  // namespace kv::protocol
