// The program's messages on the error output: "diameter: " and the message
// on one line, as err(3) writes them.
#ifndef DIAMETER_WARN_H
#define DIAMETER_WARN_H

// Write the message that fmt and its arguments print, after the program's
// name, with a line end.  fmt is one of the program's own short formats.
[[gnu::format(printf, 1, 2)]] void warn(const char* fmt, ...);

// warn(), then exit with the status.
[[noreturn, gnu::format(printf, 2, 3)]] void die(int status, const char* fmt, ...);

#endif
