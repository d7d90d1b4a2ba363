/*
 * Opens a listening loopback socket on a port the system picks and lets a test ask whether a
 * connection waits in its queue.
 */
#include "support/LoopbackListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {

namespace {
sockaddr_in Loopback(int port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(uint16_t(port));
  return a;
}
}  // namespace

LoopbackListener::LoopbackListener() {
  fd_ = socket(AF_INET, SOCK_STREAM, 0);
  // Port 0 asks for any free port; getsockname then reads back the one chosen.
  sockaddr_in a = Loopback(0);
  socklen_t size = sizeof a;
  if (bind(fd_, reinterpret_cast<sockaddr*>(&a), size) == 0 && listen(fd_, 8) == 0 &&
      getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &size) == 0)
    port_ = ntohs(a.sin_port);
}

LoopbackListener::~LoopbackListener() { close(fd_); }

bool LoopbackListener::HasWaitingConnection() const {
  // A waiting connection makes a listening socket readable, and timeout 0 returns at once.
  pollfd p{fd_, POLLIN, 0};
  return poll(&p, 1, 0) == 1;
}

bool LoopbackListener::ConnectOnce() const {
  int client = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a = Loopback(port_);
  bool ok = connect(client, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  close(client);
  return ok;
}

}  // namespace testsupport
