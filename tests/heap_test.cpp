// No heap allocation of the program's own in a whole run, counted by a
// preload library in the program as it runs on a terminal or on pipes.
#include "terminal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const char* const ALLOCCOUNT = ALLOCCOUNT_LIB;

} // namespace

// Every malloc-family call after main() is entered is counted, the C
// library's on behalf of the program included: the stdio stream buffers, for
// one, are the program's own static arrays, so a whole run allocates nothing,
// on a terminal and on pipes, to the results or to a fault.  The report names
// the owner of any block that is a stream's buffer.  Only where the program
// is linked dynamically, so that the counter can be preloaded.
TEST(Heap, NoAllocationInARun)
{
	struct heapcase {
		const char* name;
		bool piped;
		std::string answers;
		std::string end;
		std::vector<std::string> args;
	};
	const heapcase cases[] = {
		{"terminal", false, "25.4\n0.5\n", exitwith(0), {}},
		{"terminal, fault", false, "0\n\n", exitwith(131), {}},
		{"terminal, large diameter", false, "8e307\n8e307\n", exitwith(0), {}},
		{"pipes", true, "25.4\n0.5\n", exitwith(0), {}},
		{"pipes, fault", true, "1.5e308\n1.5e308\n", exitwith(132), {}},
		{"pipes, long answers",
	         true,
	         std::string(300, '1') + "\n" + std::string(300, '2') + "\n",
	         exitwith(0),
	         {}},
		{"pipes, no input", true, "", exitwith(0), {}},
		{"one reading", false, "", exitwith(0), {"25.4", "0.5"}},
		{"one reading, fault", true, "", exitwith(131), {"0", "0.2"}},
		{"batch on a terminal", false, "25.4 0.5\n0 1\n\004", exitwith(1), {"-b"}},
		{"batch from a pipe",
	         true,
	         "25.4 0.5\n0 1\nx 1\n" + std::string(3000, '1') + "\n",
	         exitwith(1),
	         {"-b"}},
	};
	std::string log = testing::TempDir() + "alloccount.XXXXXX";
	int fd = ::mkstemp(log.data());
	ASSERT_GE(fd, 0);
	::close(fd);
	for (const heapcase& c : cases) {
		SCOPED_TRACE(c.name);
		ASSERT_EQ(::truncate(log.c_str(), 0), 0);
		session s;
		wiring w;
		w.env = {"TERM=xterm", std::string("LD_PRELOAD=") + ALLOCCOUNT, "ALLOCCOUNT_LOG=" + log};
		w.inpipe = w.outpipe = w.errpipe = c.piped;
		w.input = c.answers;
		w.args = c.args;
		ASSERT_TRUE(start(s, w));
		if (!c.piped)
			type(s, c.answers);
		ASSERT_TRUE(finish(s));
		EXPECT_EQ(status(s.st), c.end);

		std::vector<std::string> blocks; // routine and owner of each block
		bool complete = false;
		if (std::FILE* f = std::fopen(log.c_str(), "r")) {
			char routine[32], owner[16];
			unsigned long size;
			while (std::fscanf(f, "%31s", routine) == 1) {
				if (std::string(routine) == "end") {
					complete = true;
					break;
				}
				if (std::fscanf(f, "%lu %15s", &size, owner) != 2)
					break;
				blocks.push_back(std::string(routine) + " " + owner);
			}
			std::fclose(f);
		}
		EXPECT_TRUE(complete) << "no complete allocation report";
		EXPECT_EQ(blocks, std::vector<std::string>{});
	}
	::unlink(log.c_str());
}
