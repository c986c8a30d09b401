// The decimal numbers of the command line and of the lines of a batch, read
// by the same rule as an answer at a prompt; here the text must hold the
// number and nothing else.
#include "reading.h"

#include "numeric/decimal.h"
#include "numeric/readreal.h"

bool readnum(const char* s, std::size_t n, double* x)
{
	if (n >= static_cast<std::size_t>(numeric::READREAL_ROOM))
		return false;
	int len = static_cast<int>(n);
	if (len == 0 || numeric::numlen(s, len) != len)
		return false;
	*x = numeric::readreal(s, len);
	return true;
}
