// A Windows program built for the desktop has no console of its own, so a
// start from the Start menu opens no black window. Started from a command
// prompt, its words (--help, a worksheet's errors) still go to that prompt.
#pragma once

namespace quorvale {

// Where standard output or error lead nowhere and the starting program has a
// console, they are joined to it. Output already sent to a file or a pipe
// stays there. Does nothing on other platforms.
void JoinParentConsole();

} // namespace quorvale
