// Many readings, one per line, from files or standard input.
#ifndef DIAMETER_BATCH_H
#define DIAMETER_BATCH_H

// Read the n files named (standard input for "-", and for none at all) and
// write one line of results for each reading to standard output:
//
//     L <tab> R <tab> D <tab> D - L
//
// L and R as they stand in the line, D and D - L with six decimals.  A line
// holds L and R separated by blanks or tabs or by one comma, with blanks
// and tabs allowed around them; a carriage return before the line end is
// part of the line end; empty lines, lines of blanks and lines whose first
// character other than a blank is '#' are skipped.  A line that holds no
// reading, one that is too long to be one, a reading that faults and a file
// that cannot be opened or read each get one message on the error output,
// "FILE:LINE: reason" or "FILE: reason", and the run goes on.  Returns 0 when
// every line gave results and every file was read, 1 otherwise; stops early,
// returning 1, when standard output fails.  The fields that x asks for
// (addfields(), tolerance.h) follow D - L.
struct extra;
int batch(char* const* files, int n, const extra* x);

// How a batch names standard input in its messages.
inline constexpr char STDIN_NAME[] = "(standard input)";

#endif
