#include "PortHandle.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

namespace kv::serial {

namespace {

bool SpeedCode(std::uint32_t baudRate, speed_t& code) {
  switch (baudRate) {
    case 9600: code = B9600; return true;
    case 19200: code = B19200; return true;
    case 38400: code = B38400; return true;
    case 57600: code = B57600; return true;
    case 115200: code = B115200; return true;
    case 230400: code = B230400; return true;
    default: return false;
  }
}

bool Configure(int fd, const S_PortSettings& settings) {
  termios tio{};
  if (tcgetattr(fd, &tio) != 0) return false;
  speed_t speed{};
  if (!SpeedCode(settings.baudRate, speed)) return false;

  // Raw bytes both ways: no echo, no line editing, no CR/LF translation, no
  // software or hardware flow control. A fresh pseudo-terminal starts in
  // cooked mode, so nothing of this can be left to the port's defaults.
  cfmakeraw(&tio);
  tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY | INPCK | ISTRIP | ICRNL | INLCR | IGNCR);
  tio.c_iflag |= IGNBRK;
  tio.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  tio.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
  tio.c_cflag |= CLOCAL | CREAD;
  switch (settings.byteSize) {
    case 5: tio.c_cflag |= CS5; break;
    case 6: tio.c_cflag |= CS6; break;
    case 7: tio.c_cflag |= CS7; break;
    case 8: tio.c_cflag |= CS8; break;
    default: return false;
  }
  switch (settings.parity) {
    case 0: break;
    case 1: tio.c_cflag |= PARENB | PARODD; break;
    case 2: tio.c_cflag |= PARENB; break;
    default: return false;
  }
  switch (settings.stopBits) {
    case 0: break;
    case 2: tio.c_cflag |= CSTOPB; break;
    default: return false;
  }
  // Reads never block: the link waits with poll and its own deadlines.
  tio.c_cc[VMIN] = 0;
  tio.c_cc[VTIME] = 0;
  if (cfsetispeed(&tio, speed) != 0 || cfsetospeed(&tio, speed) != 0) return false;
  if (tcsetattr(fd, TCSANOW, &tio) != 0) return false;

  // DTR held off. Pseudo-terminals have no modem lines and refuse the call;
  // that is no reason to fail the open.
  int dtr = TIOCM_DTR;
  (void)ioctl(fd, TIOCMBIC, &dtr);

  return tcflush(fd, TCIOFLUSH) == 0;
}

}  // namespace

std::shared_ptr<PortHandle> PortHandle::Open(const S_PortSettings& settings) {
  const int fd = ::open(settings.name.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  // Exclusive: a second program (or a second tool window's link) that opened
  // the same port would interleave its frames with ours and steal replies.
  // TIOCEXCL does not hold against the superuser; the lock does, for every
  // program that locks its ports too.
  // A port held elsewhere is left exactly as its holder has it.
  if (!isatty(fd) || ::flock(fd, LOCK_EX | LOCK_NB) != 0 || ioctl(fd, TIOCEXCL) != 0) {
    ::close(fd);
    return nullptr;
  }
  if (!Configure(fd, settings)) {
    (void)ioctl(fd, TIOCNXCL);
    ::close(fd);
    return nullptr;
  }
  int wake[2];
  if (::pipe(wake) != 0) {
    (void)ioctl(fd, TIOCNXCL);
    ::close(fd);
    return nullptr;
  }
  for (const int w : wake) {
    (void)fcntl(w, F_SETFD, FD_CLOEXEC);
    (void)fcntl(w, F_SETFL, O_NONBLOCK);
  }
  return std::shared_ptr<PortHandle>(new PortHandle(settings.name, fd, wake[0], wake[1]));
}

PortHandle::~PortHandle() {
  // The exclusive flag outlives the descriptor while anyone else still has
  // the terminal open; clear it so the port can be opened again.
  (void)ioctl(fd_, TIOCNXCL);
  ::close(fd_);
  ::close(wakeRead_);
  ::close(wakeWrite_);
}

void PortHandle::Cancel() {
  cancelled_.store(true);
  const std::uint8_t one = 1;
  (void)!::write(wakeWrite_, &one, 1);
}

WaitResult PortHandle::WaitReadable(std::chrono::milliseconds timeoutMs) const {
  return Wait(POLLIN, timeoutMs);
}

WaitResult PortHandle::WaitWritable(std::chrono::milliseconds timeoutMs) const {
  return Wait(POLLOUT, timeoutMs);
}

WaitResult PortHandle::Wait(short events, std::chrono::milliseconds timeoutMs) const {
  if (cancelled_.load()) return WaitResult::kCancelled;
  const auto ms = timeoutMs.count() < 0 ? 0 : timeoutMs.count();
  const int timeout = ms > 1'000'000 ? 1'000'000 : static_cast<int>(ms);
  pollfd fds[2] = {{fd_, events, 0}, {wakeRead_, POLLIN, 0}};
  const int n = ::poll(fds, 2, timeout);
  if (cancelled_.load()) return WaitResult::kCancelled;
  if (n < 0) return errno == EINTR ? WaitResult::kTimeout : WaitResult::kError;
  if (n == 0) return WaitResult::kTimeout;
  if ((fds[0].revents & events) != 0) return WaitResult::kReady;
  if ((fds[0].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) return WaitResult::kError;
  return WaitResult::kTimeout;
}

}  // namespace kv::serial
