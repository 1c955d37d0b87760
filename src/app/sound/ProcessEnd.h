// How the program ends once its own work is done (its windows closed, the
// record written or kept): with the exit status, but without the libraries'
// exit handlers. Qt Multimedia 6.4 drops its PulseAudio connection in one of
// them while PulseAudio's own thread may still be polling it, which now and
// then brings down a loaded machine's process at exit (SIGSEGV in
// pa_pdispatch_run) after a reward sound has played.
#pragma once

namespace quorvale {

// Flushes standard output and error, runs the leak check of a sanitised
// build, and ends the process with status.
[[noreturn]] void LeaveProcess(int status);

} // namespace quorvale
