// kv-boardsim: the simulated programming board on a pseudo-terminal, for
// trying the tool without hardware. Prints the port's path, then answers
// frames until interrupted.
#include <pthread.h>
#include <signal.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "BoardSim.h"
#include "Kv610Sim.h"
#include "SimFrame.h"

namespace {

void Usage() {
  std::fprintf(stderr,
               "usage: kv-boardsim [--chip HEX] [--pace] [--burned] [--no-chip] [--log]\n"
               "       kv-boardsim --kv610 transmitter|receiver [--frequency MHZ] [--xtal MHZ] [--log]\n"
               "  --chip HEX  chip code of the chip in the socket (default 23)\n"
               "  --pace      answer at the wire speed of 115200 8N1\n"
               "  --burned    the chip's OTP area is already burned\n"
               "  --no-chip   no chip in the socket\n"
               "  --log       print each frame it reads (>) and writes (<) on stderr\n"
               "  --kv610     a KV610 device instead, for the KV610 burn dialog;\n"
               "              --frequency and --xtal are what it reads (433.92, 26)\n");
}

// Prints the port, answers until a stop signal comes.
int Serve(kv::boardsim::PtySim& sim, sigset_t& stopSignals) {
  if (!sim.Start()) {
    std::fprintf(stderr, "kv-boardsim: cannot open a pseudo-terminal: %s\n", std::strerror(errno));
    return 1;
  }
  // The path goes alone on stdout and is flushed at once, so a script reading a pipe
  // (block-buffered) gets it without waiting; the note for a person goes to stderr.
  std::printf("%s\n", sim.PortPath().c_str());
  std::fflush(stdout);
  std::fprintf(stderr, "kv-boardsim: listening on %s (add it to KV_EXTRA_PORTS to list it)\n",
               sim.PortPath().c_str());

  // Both signals are blocked in this thread and in the board's thread, which inherits the mask, so
  // they stay pending until sigwait takes one here; then the board is stopped and the tool exits
  // 0.
  int signal = 0;
  sigwait(&stopSignals, &signal);
  sim.Stop();
  return 0;
}

// --log: each frame read (>) and written (<) on stderr.
void PrintExchange(const kv::boardsim::SimExchange& e) {
  // The request is shown without flags; the reply with them, so each item's status follows its id.
  // An empty reply prints no "<" line.
  std::fprintf(stderr, "> %s\n", kv::boardsim::FrameText(e.request, false).c_str());
  if (!e.reply.empty()) std::fprintf(stderr, "< %s\n", kv::boardsim::FrameText(e.reply, true).c_str());
}

// A number of MHz from the command line; false when it is none.
bool ParseMhz(const char* text, double& mhz) {
  char* end = nullptr;
  mhz = std::strtod(text, &end);
  // strtod must consume the whole text and the value must lie in [0, 4096): "433.92" passes,
  // "26MHz" and "" fail, and "nan" fails because every comparison with NaN is false.
  return end != text && *end == '\0' && mhz >= 0 && mhz < 4096;
}

}  // namespace

int main(int argc, char** argv) {
  kv::boardsim::SimOptions options;
  std::optional<kv::boardsim::Kv610Config> kv610;
  double frequency = 433.92;
  double xtal = 26.0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Options taking a value only match when one follows; "--kv610" as the last argument falls
    // through to Usage and exit 2.
    if (arg == "--kv610" && i + 1 < argc) {
      const std::string kind = argv[++i];
      if (kind != "transmitter" && kind != "receiver") {
        Usage();
        return 2;
      }
      // emplace starts from a fresh config, so a repeated --kv610 keeps only the last kind.
      kv610.emplace();
      kv610->kind = kind == "receiver" ? kv::boardsim::Kv610Kind::kReceiver : kv::boardsim::Kv610Kind::kTransmitter;
    } else if ((arg == "--frequency" || arg == "--xtal") && i + 1 < argc) {
      // The option picks which variable is filled; both values only take effect with --kv610.
      if (!ParseMhz(argv[++i], arg == "--xtal" ? xtal : frequency)) {
        Usage();
        return 2;
      }
    } else if (arg == "--chip" && i + 1 < argc) {
      char* end = nullptr;
      // Base 16, so "23" gives 0x23 and "0x23" is taken too; "100" and "-1" (wrapped to a huge
      // unsigned value) fail the 0xFF check.
      const unsigned long code = std::strtoul(argv[++i], &end, 16);
      if (end == argv[i] || *end != '\0' || code > 0xFF) {
        Usage();
        return 2;
      }
      options.board.chipCode = static_cast<std::uint8_t>(code);
    } else if (arg == "--pace") {
      options.pace = true;
    } else if (arg == "--burned") {
      options.board.otpBurned = true;
    } else if (arg == "--no-chip") {
      options.board.chipPresent = false;
    } else if (arg == "--log") {
      options.onExchange = PrintExchange;
    } else {
      Usage();
      return 2;
    }
  }

  // Block the stop signals before the board's thread starts so that only
  // sigwait below sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  if (kv610) {
    // The MHz values, given or the defaults 433.92 and 26, become the words the KV610 device
    // reports.
    kv610->frequencyWord = kv::boardsim::FrequencyWord(frequency);
    kv610->xtalWord = kv::boardsim::XtalWord(xtal);
    // The same --log callback serves either device; the sim lives until Serve returns after Stop.
    kv::boardsim::Kv610Sim sim(*kv610, options.onExchange);
    return Serve(sim, stopSignals);
  }
  kv::boardsim::BoardSim sim(options);
  return Serve(sim, stopSignals);
}
