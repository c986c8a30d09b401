// The diameter program's dialogue as it reaches a file or a pipe: no echo of
// the answers, so the prompts follow each other on one line.
#ifndef TESTS_DIALOGUE_H
#define TESTS_DIALOGUE_H

#include <string>

// The line end of redirected text output: on Windows the C library writes
// "\r\n" for every "\n" of a text stream.
#ifdef _WIN32
inline const std::string EOL = "\r\n";
#else
inline const std::string EOL = "\n";
#endif

// s with every "\n" as the platform's line end.
inline std::string eol(const std::string& s)
{
	std::string t;
	for (char c : s) {
		if (c == '\n')
			t += EOL;
		else
			t += c;
	}
	return t;
}

inline const std::string DIALOGUE = eol("DIAMETER MEASUREMENT\n"
                                        "\n"
                                        "Measured stick/caliper distance [4] ? "
                                        "Rattle distance [0.2] ? "
                                        "\n");

#endif
