// WebAssembly has no terminal of its own: under node the standard streams
// are plain streams to the program, and in the page they are texts that the
// page shows in its own colours.  So the screen is left alone, and output is
// held in its buffer like output to a file (a prompt still shows before its
// answer is read, by vin's flush).
#include "scrinit.h"

void scrinit() {}

bool onterminal() { return false; }
