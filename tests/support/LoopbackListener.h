// A listening TCP socket on the loopback for tests that prove nothing connects: a connection
// attempt waits in its queue whether or not anyone accepts it.
#pragma once

namespace testsupport {

class LoopbackListener {
 public:
  LoopbackListener();
  ~LoopbackListener();
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;

  int port() const { return port_; }
  bool HasWaitingConnection() const;
  // Connects to it, to show the listener sees a connection; true when the connect succeeded.
  bool ConnectOnce() const;

 private:
  int fd_ = -1;
  int port_ = 0;
};

}  // namespace testsupport
