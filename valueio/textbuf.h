// Text built piece by piece into a caller's fixed buffer, every piece
// bounded, with one sticky error in place of a check after each piece.
// Header only, so that the program can build its text with it too.
// Internal; not installed.
#ifndef VALUEIO_TEXTBUF_H
#define VALUEIO_TEXTBUF_H

#include <cstddef>
#include <cstring>

namespace valueio {

// Text under construction in s[0, cap): len characters and a terminator.
// ok turns false at the first piece that does not fit, and the text is
// then never used.
struct textbuf {
	char* s;
	int len;
	int cap;
	bool ok;
};

// Append the n characters at s.
inline void put(textbuf* t, const char* s, int n)
{
	if (!t->ok || n < 0 || n >= t->cap - t->len) {
		t->ok = false;
		return;
	}
	std::memcpy(t->s + t->len, s, static_cast<std::size_t>(n));
	t->len += n;
	t->s[t->len] = '\0';
}

// Record a print straight into t->s: it wrote n characters, or failed
// (n < 0).
inline void printed(textbuf* t, int n)
{
	t->ok = t->ok && n >= 0 && n < t->cap;
	t->len = t->ok ? n : 0;
}

} // namespace valueio

#endif
