#include "ui/app/termination_signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <utility>

namespace quillon::ui {
namespace {

// A signal handler may only write to a descriptor; the event loop reads the other end. The
// descriptors live as long as the process, written by the handler and read by the notifier.
int signalPipe[2] = {-1, -1};

void onTerminationSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
}

}  // namespace

void quitOnTerminationSignals(QObject* parent, std::function<void()> beforeQuit) {
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
  auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, parent);
  QObject::connect(notifier, &QSocketNotifier::activated, parent,
                   [beforeQuit = std::move(beforeQuit)] {
                     char byte = 0;
                     [[maybe_unused]] const auto read = ::read(signalPipe[1], &byte, 1);
                     if (beforeQuit) beforeQuit();
                     QCoreApplication::exit(0);
                   });
  struct sigaction action {};
  action.sa_handler = onTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

}  // namespace quillon::ui
