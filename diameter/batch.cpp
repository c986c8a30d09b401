// Many readings, one per line.  Memory is fixed whatever the input: one line
// of at most LINE_ROOM characters is held at a time, and the rest of a
// longer line is read and dropped.
#include "batch.h"

#include "diam.h"
#include "fpfault/fpfault.h"
#include "reading.h"
#include "sixdec.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// The longest line that can hold a reading, its line end not counted.
constexpr std::size_t LINE_ROOM = 1024;

enum got { LINE, TOOLONG, END, FAILED };

bool isblank(char c) { return c == ' ' || c == '\t'; }

// Room for a line that can hold a reading, with a carriage return before
// its line feed.
constexpr std::size_t ROOM = LINE_ROOM + 1;

// Lines are read a character at a time into a buffer of their own, so that
// a line may hold any byte (NUL bytes included), and a line typed at a
// terminal is worked out as soon as it ends.  The program has one thread,
// so the stream needs no lock for each character where the C library
// offers that.
struct reader {
	std::FILE* f;
	char buf[ROOM];
};

void begin(reader* r, std::FILE* f) { r->f = f; }

int next(std::FILE* f)
{
#ifdef _WIN32
	return std::getc(f);
#else
	return getc_unlocked(f);
#endif
}

// Read one line, without its line end (a line feed, or a carriage return
// and a line feed), and point *s at it.  A line of more than LINE_ROOM
// characters is read to its end and dropped.  The last line of a file
// counts also without a line end.
got nextline(reader* r, const char** s, std::size_t* len)
{
	std::size_t n = 0;
	bool any = false;
	bool toolong = false;
	int c;
	while ((c = next(r->f)) != EOF) {
		any = true;
		if (c == '\n')
			break;
		if (n < ROOM)
			r->buf[n++] = static_cast<char>(c);
		else
			toolong = true;
	}
	if (c == EOF && std::ferror(r->f))
		return FAILED;
	if (!any)
		return END;
	if (n > 0 && r->buf[n - 1] == '\r')
		n--;
	if (toolong || n > LINE_ROOM)
		return TOOLONG;
	*s = r->buf;
	*len = n;
	return LINE;
}

// One field: the characters up to a blank, a tab, a comma or the end.
struct field {
	const char* s;
	std::size_t n;
};

std::size_t skipblanks(const char* s, std::size_t n, std::size_t i)
{
	while (i < n && isblank(s[i]))
		i++;
	return i;
}

field takefield(const char* s, std::size_t n, std::size_t* i)
{
	std::size_t from = *i;
	while (*i < n && !isblank(s[*i]) && s[*i] != ',')
		(*i)++;
	return {s + from, *i - from};
}

// Split a line into its two fields and read them.  Returns nullptr for a
// reading, a reason for a line that is not one (the first thing wrong with
// it, from the left), and sets *skip for a line that holds nothing to read.
const char* split(const char* s, std::size_t n, field* l, field* r, double* lv, double* rv, bool* skip)
{
	std::size_t i = skipblanks(s, n, 0);
	*skip = i == n || s[i] == '#';
	if (*skip)
		return nullptr;
	*l = takefield(s, n, &i);
	i = skipblanks(s, n, i);
	if (i < n && s[i] == ',')
		i = skipblanks(s, n, i + 1);
	*r = takefield(s, n, &i);
	i = skipblanks(s, n, i);
	if (l->n == 0)
		return "no stick distance";
	if (!readnum(l->s, l->n, lv))
		return "the stick distance is not a number";
	if (r->n == 0)
		return "no rattle distance";
	if (!readnum(r->s, r->n, rv))
		return "the rattle distance is not a number";
	if (i < n)
		return "more than two fields";
	return nullptr;
}

void put(char* out, std::size_t* at, const char* s, std::size_t n)
{
	std::memcpy(out + *at, s, n);
	*at += n;
}

// A number with six decimals, the digits "%.6f" prints.
void putsix(char* out, std::size_t* at, double x) { *at += sixdec(x, out + *at); }

// One message, after the results before it: standard output is flushed
// first, so that the two streams keep their order where they meet.
void complain(const char* name, long line, const char* reason, const char* detail)
{
	std::fflush(stdout);
	if (line > 0)
		std::fprintf(stderr, "%s:%ld: %s%s\n", name, line, reason, detail);
	else
		std::fprintf(stderr, "%s: %s%s\n", name, reason, detail);
}

// The readings of one open file.  False when any line gave no results or
// the file could not be read to its end.  Sets *outfailed when standard
// output failed; the rest of the file is not read then.
bool readings(std::FILE* f, const char* name, bool* outfailed)
{
	reader in;
	begin(&in, f);
	char out[2 * LINE_ROOM + 2 * SIX_ROOM + 4];
	bool ok = true;
	long number = 0;
	for (;;) {
		const char* line = nullptr;
		std::size_t n = 0;
		got g = nextline(&in, &line, &n);
		if (g == END)
			return ok;
		if (g == FAILED) {
			complain(name, 0, "cannot read: ", std::strerror(errno));
			return false;
		}
		number++;
		if (g == TOOLONG) {
			complain(name, number, "line too long for a reading", "");
			ok = false;
			continue;
		}
		field l{};
		field r{};
		bool skip = false;
		double lv = 0;
		double rv = 0;
		const char* reason = split(line, n, &l, &r, &lv, &rv, &skip);
		if (skip)
			continue;
		if (reason != nullptr) {
			complain(name, number, reason, "");
			ok = false;
			continue;
		}
		double d = 0;
		double e = 0;
		if (int fault = diamfault(lv, rv, &d, &e)) {
			complain(name, number, "floating-point error: ", fpfault::word(fault));
			ok = false;
			continue;
		}
		std::size_t at = 0;
		put(out, &at, l.s, l.n);
		out[at++] = '\t';
		put(out, &at, r.s, r.n);
		out[at++] = '\t';
		putsix(out, &at, d);
		out[at++] = '\t';
		putsix(out, &at, e);
		out[at++] = '\n';
		if (std::fwrite(out, 1, at, stdout) != at) {
			*outfailed = true;
			return false;
		}
	}
}

} // namespace

int batch(char* const* files, int n)
{
	const char* const standard[] = {"-"};
	const char* const* names = n > 0 ? files : standard;
	int count = n > 0 ? n : 1;
	bool ok = true;
	bool outfailed = false;
	for (int i = 0; i < count && !outfailed; i++) {
		const char* name = names[i];
		if (std::strcmp(name, "-") == 0) {
			std::clearerr(stdin);
			ok = readings(stdin, STDIN_NAME, &outfailed) && ok;
			continue;
		}
		std::FILE* f = std::fopen(name, "rb");
		if (f == nullptr) {
			complain(name, 0, "cannot open: ", std::strerror(errno));
			ok = false;
			continue;
		}
		// The stream reads into this buffer, not one of its own.
		char buf[BUFSIZ];
		std::setvbuf(f, buf, _IOFBF, sizeof buf);
		ok = readings(f, name, &outfailed) && ok;
		std::fclose(f);
	}
	return ok ? 0 : 1;
}
