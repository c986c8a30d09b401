// The diameter program's dialogue as it reaches a file or a pipe: no echo of
// the answers, so the prompts follow each other on one line.
#ifndef TESTS_DIALOGUE_H
#define TESTS_DIALOGUE_H

#include <string>

inline const std::string DIALOGUE = "DIAMETER MEASUREMENT\n"
				    "\n"
				    "Measured stick/caliper distance [4] ? "
				    "Rattle distance [0.2] ? "
				    "\n";

#endif
