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
#include <string>

#include "BoardSim.h"

namespace {

void Usage() {
  std::fprintf(stderr,
               "usage: kv-boardsim [--chip HEX] [--pace] [--burned] [--no-chip]\n"
               "  --chip HEX  chip code of the chip in the socket (default 23)\n"
               "  --pace      answer at the wire speed of 115200 8N1\n"
               "  --burned    the chip's OTP area is already burned\n"
               "  --no-chip   no chip in the socket\n");
}

}  // namespace

int main(int argc, char** argv) {
  kv::boardsim::SimOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--chip" && i + 1 < argc) {
      char* end = nullptr;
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

  kv::boardsim::BoardSim sim(options);
  if (!sim.Start()) {
    std::fprintf(stderr, "kv-boardsim: cannot open a pseudo-terminal: %s\n", std::strerror(errno));
    return 1;
  }
  std::printf("%s\n", sim.PortPath().c_str());
  std::fflush(stdout);
  std::fprintf(stderr, "kv-boardsim: listening on %s (add it to KV_EXTRA_PORTS to list it)\n",
               sim.PortPath().c_str());

  int signal = 0;
  sigwait(&stopSignals, &signal);
  sim.Stop();
  return 0;
}
