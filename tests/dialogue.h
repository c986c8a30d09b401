// The diameter program's texts as the tests expect them: the dialogue's
// title and prompts, its results and the fault report, and the line end of
// redirected output.  As the dialogue reaches a file or a pipe there is no
// echo of the answers, so the prompts follow each other on one line.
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

// Text as the program writes it to a file or a pipe: every "\n" as the
// platform's line end.  The fault report is written as it stands, so a
// "\n" after a "\r" stays as it is.
inline std::string eol(const std::string& s)
{
	std::string t;
	for (std::size_t i = 0; i < s.size(); i++) {
		if (s[i] == '\n' && (i == 0 || s[i - 1] != '\r'))
			t += EOL;
		else
			t += s[i];
	}
	return t;
}

inline const std::string TITLE = "DIAMETER MEASUREMENT\n\n";
inline const std::string PROMPT1 = "Measured stick/caliper distance [4] ? ";
inline const std::string PROMPT2 = "Rattle distance [0.2] ? ";

// The dialogue up to the results, redirected.
inline const std::string DIALOGUE = eol(TITLE + PROMPT1 + PROMPT2 + "\n");

// The two result lines.
inline std::string resultlines(const char* d, const char* e)
{
	return std::string("Diameter = ") + d + "\nDiameter - stick = " + e + "\n";
}

// The report of fault number (two digits) with its word.
inline std::string report(const char* number, const char* word)
{
	return std::string("\r\nrun-time error M61") + number + ": MATH\r\n- floating-point error: " + word + "\r\n";
}

#endif
