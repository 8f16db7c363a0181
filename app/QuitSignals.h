#pragma once
// SIGTERM, SIGINT and SIGHUP end a run the way a phone's quit does: the handler only notes the signal, and the
// frame loop sees it and quits through the normal path (quit handlers, the report, the store's flush). A second
// signal of the same kind ends the process at once, for a quit that hangs.
namespace App {

class QuitSignals {
public:
    QuitSignals();    // installs the handlers
    ~QuitSignals();   // puts back the handlers there were before
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    static bool Received() { return Signal() != 0; }
    static int Signal();                // the signal that asked to quit; 0 when none did
    static const char* SignalName();    // "SIGTERM", "SIGINT" or "SIGHUP"; empty when none did
};

} // namespace App
