// The standard streams carry bytes. Windows' C runtime opens them in text
// mode, which ends the input at a Ctrl-Z, drops the CR of a CR LF and writes
// every LF as CR LF; the driver's lines must reach it and leave it unchanged.
#pragma once

namespace borvanto::driver {

#ifdef _WIN32
// Puts standard input and output into binary mode.
void UseBinaryStreams();
#else
// Other systems have no text mode.
inline void UseBinaryStreams() {}
#endif

}  // namespace borvanto::driver
