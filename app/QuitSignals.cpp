/*
 * Swaps in one handler for three quit signals while a QuitSignals object lives, and keeps the
 * latest signal in a file-wide flag that the static queries poll. The previous handlers share one
 * array, so only one object may exist at a time.
 */
#include "app/QuitSignals.h"

#include <csignal>
#include <iterator>

namespace App {

namespace {

constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

volatile std::sig_atomic_t g_signal = 0;
struct sigaction g_previous[std::size(kQuitSignals)];

extern "C" void NoteQuitSignal(int signal) { g_signal = signal; }

} // namespace

QuitSignals::QuitSignals() {
    g_signal = 0;
    struct sigaction action {};
    action.sa_handler = NoteQuitSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND restores the default action per signal: after a noted SIGTERM, a first SIGINT
    // is still only noted.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (size_t index = 0; index < std::size(kQuitSignals); ++index) {
        sigaction(kQuitSignals[index], &action, &g_previous[index]);
    }
}

QuitSignals::~QuitSignals() {
    for (size_t index = 0; index < std::size(kQuitSignals); ++index) {
        sigaction(kQuitSignals[index], &g_previous[index], nullptr);
    }
}

int QuitSignals::Signal() { return g_signal; }

const char* QuitSignals::SignalName() {
    switch (g_signal) {
        case SIGTERM: return "SIGTERM";
        case SIGINT: return "SIGINT";
        case SIGHUP: return "SIGHUP";
        default: return "";
    }
}

} // namespace App
