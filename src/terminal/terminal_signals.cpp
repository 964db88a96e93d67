#include "terminal/terminal_signals.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace ct {

namespace {

// Sent from outside; the real-time signals, whose numbers are known only at run time, are
// of this kind too.
constexpr int kStopSignals[] = {
    SIGHUP,    SIGINT,    SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGPIPE,
    SIGALRM,   SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGIO,
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

// A handler has no context: what it needs lives here. Written only outside handlers, and
// before the flag that lets a handler read it.
volatile std::sig_atomic_t g_stop_signal = 0;
volatile std::sig_atomic_t g_restore_armed = 0;
int g_restore_fd = -1;
termios g_restore_modes = {};
char g_restore_bytes[512];
std::size_t g_restore_length = 0;

bool g_installed = false;
bool g_caught[NSIG] = {};
struct sigaction g_previous[NSIG] = {};

// Enough for the few calls of the crash path, so that it runs even when the stack itself
// has overflowed.
alignas(16) char g_alternate_stack[64 * 1024];

void GiveTerminalBackNow() {
  if (g_restore_armed == 0) return;
  g_restore_armed = 0;
  // TCSANOW: waiting for the output to drain could wait for ever on a stopped terminal.
  tcsetattr(g_restore_fd, TCSANOW, &g_restore_modes);
  const char* at = g_restore_bytes;
  std::size_t left = g_restore_length;
  while (left > 0) {
    const ssize_t written = write(g_restore_fd, at, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    at += written;
    left -= static_cast<std::size_t>(written);
  }
}

// A fault of the program's own (a bad access, a division by zero, an illegal instruction)
// happens again when its handler returns: the action it meets then sees the fault itself,
// with its address and cause. A signal that was sent, an abort or a trap does not repeat.
bool RepeatsOnReturn(int sig, const siginfo_t* info) {
  const bool fault = sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE || sig == SIGILL;
  return fault && info != nullptr && info->si_code > 0;
}

extern "C" void OnCrashSignal(int sig, siginfo_t* info, void*) {
  const int saved_errno = errno;
  GiveTerminalBackNow();
  // The action found at start (the default one, or a sanitizer's report) has the signal
  // again. Raised here, it waits until the handler returns and unblocks it.
  sigaction(sig, &g_previous[sig], nullptr);
  if (!RepeatsOnReturn(sig, info)) raise(sig);
  errno = saved_errno;
}

extern "C" void OnStopSignal(int sig, siginfo_t* info, void* context) {
  if (g_stop_signal == 0) {
    g_stop_signal = sig;
    return;
  }
  OnCrashSignal(sig, info, context);
}

// A sanitizer may have set up a stack of its own for its handlers: that one serves.
void ProvideAlternateStack() {
  stack_t current = {};
  if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) == 0) return;
  stack_t ours = {};
  ours.ss_sp = g_alternate_stack;
  ours.ss_size = sizeof g_alternate_stack;
  sigaltstack(&ours, nullptr);
}

bool Ignored(const struct sigaction& action) {
  return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_IGN;
}

void Catch(int sig, void (*handler)(int, siginfo_t*, void*)) {
  if (sig <= 0 || sig >= NSIG || sigaction(sig, nullptr, &g_previous[sig]) != 0) return;
  g_caught[sig] = !Ignored(g_previous[sig]);
  if (!g_caught[sig]) return;
  struct sigaction action = {};
  action.sa_sigaction = handler;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a wait for a key must end when a signal comes.
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigaction(sig, &action, nullptr);
}

}  // namespace

void CatchEndingSignals() {
  if (g_installed) return;
  ProvideAlternateStack();
  for (int sig : kStopSignals) Catch(sig, OnStopSignal);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) Catch(sig, OnStopSignal);
  for (int sig : kCrashSignals) Catch(sig, OnCrashSignal);
  g_installed = true;
}

void ReleaseEndingSignals() {
  if (!g_installed) return;
  for (int sig = 1; sig < NSIG; ++sig) {
    if (g_caught[sig]) sigaction(sig, &g_previous[sig], nullptr);
    g_caught[sig] = false;
  }
  g_installed = false;
}

int RecordedStopSignal() {
  return g_stop_signal;
}

bool SignalCaught(int sig) {
  return sig > 0 && sig < NSIG && g_caught[sig];
}

void ArmCrashRestore(int fd, const termios& modes, std::string_view bytes) {
  g_restore_armed = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  g_restore_fd = fd;
  g_restore_modes = modes;
  g_restore_length = bytes.size() < sizeof g_restore_bytes ? bytes.size() : 0;
  std::memcpy(g_restore_bytes, bytes.data(), g_restore_length);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  g_restore_armed = 1;
}

void DisarmCrashRestore() {
  g_restore_armed = 0;
}

void EndBySignal(int sig) {
  std::fflush(nullptr);
  struct sigaction default_action = {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  sigaction(sig, &default_action, nullptr);
  sigset_t only = {};
  sigemptyset(&only);
  sigaddset(&only, sig);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(sig);
}

}  // namespace ct
