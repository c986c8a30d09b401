// The text screen: yellow on green, cleared, cursor at the top-left corner.
#ifndef DIAMETER_SCRINIT_H
#define DIAMETER_SCRINIT_H

// Prepare the screen when standard output is a terminal, and arrange for the
// terminal's text attributes to be reset when the process ends, normally, by
// exit() or by SIGINT, SIGTERM or SIGHUP.  Writes nothing at all when
// standard output is not a terminal.
void scrinit();

#endif
