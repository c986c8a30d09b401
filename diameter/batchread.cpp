// The lines of a batch's file: blocks read by the platform's calls, UTF-16
// decoded into UTF-8 on the way, line ends found and taken off.
#include "batchread.h"

#include "platform/files.h"
#include "text/textbuf.h"

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace sheet {

namespace {

using text::textbuf;

// A UTF-16 code unit of two bytes.
unsigned unit(const reader* r, std::size_t i)
{
	unsigned b0 = static_cast<unsigned char>(r->raw[i]);
	unsigned b1 = static_cast<unsigned char>(r->raw[i + 1]);
	return r->code == UTF16LE ? b0 | b1 << 8 : b1 | b0 << 8;
}

void put8(textbuf* t, unsigned c)
{
	char u[4];
	std::size_t n = 0;
	if (c < 0x80) {
		u[n++] = static_cast<char>(c);
	} else if (c < 0x800) {
		u[n++] = static_cast<char>(0xC0 | c >> 6);
		u[n++] = static_cast<char>(0x80 | (c & 0x3F));
	} else if (c < 0x10000) {
		u[n++] = static_cast<char>(0xE0 | c >> 12);
		u[n++] = static_cast<char>(0x80 | (c >> 6 & 0x3F));
		u[n++] = static_cast<char>(0x80 | (c & 0x3F));
	} else {
		u[n++] = static_cast<char>(0xF0 | c >> 18);
		u[n++] = static_cast<char>(0x80 | (c >> 12 & 0x3F));
		u[n++] = static_cast<char>(0x80 | (c >> 6 & 0x3F));
		u[n++] = static_cast<char>(0x80 | (c & 0x3F));
	}
	put(t, u, n);
}

// Decode the whole code points in raw into t, as far as it has room for
// each (four bytes at most), and keep the rest of raw for the next read.
void decode(reader* r, textbuf* t)
{
	std::size_t i = 0;
	while (i + 2 <= r->rawn && fits(t, 4)) {
		unsigned c = unit(r, i);
		std::size_t used = 2;
		if (c >= 0xD800 && c < 0xDC00) {
			if (i + 4 > r->rawn && !r->ended)
				break;
			unsigned low = i + 4 <= r->rawn ? unit(r, i + 2) : 0;
			if (low >= 0xDC00 && low < 0xE000) {
				c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
				used = 4;
			} else {
				c = 0xFFFD;
			}
		} else if (c >= 0xDC00 && c < 0xE000) {
			c = 0xFFFD;
		}
		put8(t, c);
		i += used;
	}
	if (r->ended && i < r->rawn && i + 2 > r->rawn && fits(t, 3)) {
		put8(t, 0xFFFD);
		i = r->rawn;
	}
	std::memmove(r->raw, r->raw + i, r->rawn - i);
	r->rawn -= i;
}

// Keep the unread bytes from at on, at the start of buf, and read more
// after them.  False when nothing more came: at the end, after a failed
// read, at a stop.
bool fill(reader* r)
{
	r->crknown = false;
	std::memmove(r->buf, r->buf + r->at, r->end - r->at);
	r->end -= r->at;
	r->at = 0;
	if (r->ended)
		return false;
	std::size_t before = r->end;
	for (;;) {
		if (r->code != UTF8) {
			textbuf t{r->buf, sizeof r->buf, r->end, false};
			decode(r, &t);
			r->end = t.n;
		}
		if (r->end > before || r->ended)
			break;
		char* into = r->code == UTF8 ? r->buf + r->end : r->raw + r->rawn;
		std::size_t room = r->code == UTF8 ? BLOCK - r->end : sizeof r->raw - r->rawn;
		if (room == 0)
			break;
		long got = readsome(r->fd, into, room);
		if (got < 0) {
			r->failed = true;
			r->err = errno;
		}
		if (got <= 0)
			r->ended = true;
		else if (r->code == UTF8)
			r->end += static_cast<std::size_t>(got);
		else
			r->rawn += static_cast<std::size_t>(got);
	}
	return r->end > before;
}

// UTF-16 without a byte-order mark, by its NUL bytes: the high bytes of
// the ASCII characters, all in odd places (little-endian) or all in even
// ones (big-endian), and in at least half of the first characters.
coding nulls(const unsigned char* b, std::size_t n)
{
	std::size_t pairs = (n < 512 ? n : 512) / 2;
	std::size_t even = 0;
	std::size_t odd = 0;
	for (std::size_t i = 0; i < pairs; i++) {
		even += b[2 * i] == 0;
		odd += b[2 * i + 1] == 0;
	}
	if (pairs == 0 || (even > 0 && odd > 0))
		return UTF8;
	if (2 * odd >= pairs && odd > 0)
		return UTF16LE;
	if (2 * even >= pairs && even > 0)
		return UTF16BE;
	return UTF8;
}

} // namespace

void begin(reader* r, int fd)
{
	r->fd = fd;
	r->code = UTF8;
	r->ended = false;
	r->failed = false;
	r->err = 0;
	r->at = 0;
	r->end = 0;
	r->rawn = 0;
	r->crknown = false;
	// Enough to tell the encoding: four bytes, or a whole first line.
	while ((r->end < 4 && !std::memchr(r->buf, '\n', r->end)) && fill(r)) {
	}
	const auto* b = reinterpret_cast<const unsigned char*>(r->buf);
	std::size_t mark = 0;
	if (r->end >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
		r->at = 3;
	} else if (r->end >= 2 && ((b[0] == 0xFF && b[1] == 0xFE) || (b[0] == 0xFE && b[1] == 0xFF))) {
		r->code = b[0] == 0xFF ? UTF16LE : UTF16BE;
		mark = 2;
	} else {
		r->code = nulls(b, r->end);
	}
	if (r->code != UTF8) {
		r->rawn = r->end - mark;
		std::memcpy(r->raw, r->buf + mark, r->rawn);
		r->end = 0;
		textbuf t{r->buf, sizeof r->buf, 0, false};
		decode(r, &t);
		r->end = t.n;
	}
}

namespace {

// Where the first line end in buf[i, end) starts, end for none.  The
// first carriage return is looked for once for many lines: in a file
// without them, once for the block.
// Where the first line feed in s[i, n) stands, n for none: eight bytes at
// a time, each byte's match found exactly (no borrow between bytes), so
// that the first one in the text's order is the first set in the word's.
std::size_t linefeed(const char* s, std::size_t i, std::size_t n)
{
	constexpr std::uint64_t LOW7 = 0x7f7f7f7f7f7f7f7fU;
	constexpr std::uint64_t LF = 0x0a0a0a0a0a0a0a0aU;
	for (; i + 8 <= n; i += 8) {
		std::uint64_t w = 0;
		std::memcpy(&w, s + i, 8);
		w ^= LF;
		std::uint64_t zero = ~(((w & LOW7) + LOW7) | w | LOW7);
		if (zero != 0) {
			int bit = std::endian::native == std::endian::little ? std::countr_zero(zero)
			                                                     : std::countl_zero(zero);
			return i + static_cast<std::size_t>(bit / 8);
		}
	}
	while (i < n && s[i] != '\n')
		i++;
	return i;
}

std::size_t lineat(reader* r, std::size_t i)
{
	std::size_t at = linefeed(r->buf, i, r->end);
	if (!r->crknown || r->cr < i) {
		const void* cr = std::memchr(r->buf + i, '\r', r->end - i);
		r->cr = cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - r->buf) : r->end;
		r->crknown = true;
	}
	return r->cr < at ? r->cr : at;
}

// The length of the line end at buf[i]: a line feed, a carriage return
// alone, or one or two carriage returns before a line feed.
std::size_t endlen(reader* r, std::size_t* i)
{
	for (bool more = true; more && r->end - *i < 3;) {
		std::size_t from = r->at;
		more = fill(r);
		*i -= from;
	}
	const char* b = r->buf + *i;
	std::size_t left = r->end - *i;
	if (b[0] == '\n')
		return 1;
	if (left >= 2 && b[1] == '\n')
		return 2;
	if (left >= 3 && b[1] == '\r' && b[2] == '\n')
		return 3;
	return 1;
}

} // namespace

got nextline(reader* r, const char** s, std::size_t* len)
{
	bool toolong = false;
	std::size_t i = r->at;
	for (;;) {
		i = lineat(r, i);
		if (i < r->end)
			break;
		if (i - r->at > LINE_ROOM) {
			toolong = true;
			r->at = r->end;
		}
		std::size_t from = r->at;
		bool more = fill(r);
		i -= from;
		if (!more) {
			if (r->end == 0 && !toolong)
				return END;
			break;
		}
	}
	std::size_t n = i - r->at;
	// A line too long for a reading is not kept while its end is read.
	if (n > LINE_ROOM) {
		toolong = true;
		r->at = i;
		n = 0;
	}
	std::size_t next = i;
	if (i < r->end) {
		std::size_t e = endlen(r, &i);
		next = i + e;
	}
	*s = r->buf + (i - n);
	*len = n;
	r->at = next;
	return toolong ? TOOLONG : LINE;
}

} // namespace sheet
