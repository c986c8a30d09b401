#include "decimal.h"

namespace numeric {

int numlen(const char* s, int n, decimal* d, bool comma)
{
	decimal x = {false, 0, 0, true};
	int i = 0;
	x.neg = i < n && s[i] == '-';
	if (i < n && (s[i] == '-' || s[i] == '+'))
		i++;
	int sig = 0; // digits in m, leading zeros not counted
	bool point = false;
	bool digit = false;
	for (; i < n && (isdig(s[i]) || ((s[i] == '.' || (comma && s[i] == ',')) && !point)); i++) {
		if (!isdig(s[i])) {
			point = true;
			continue;
		}
		digit = true;
		if (x.m == 0 && s[i] == '0') {
			x.scale -= point;
			continue;
		}
		if (sig == 19) {
			x.whole = false;
			continue;
		}
		x.m = x.m * 10 + static_cast<std::uint64_t>(s[i] - '0');
		sig++;
		x.scale -= point;
	}
	if (!digit)
		return 0;
	// An 'e' without digits after it is not part of the number.
	if (i < n && (s[i] == 'e' || s[i] == 'E')) {
		int j = i + 1;
		bool eneg = j < n && s[j] == '-';
		if (j < n && (s[j] == '-' || s[j] == '+'))
			j++;
		if (j < n && isdig(s[j])) {
			int e = 0;
			for (i = j; i < n && isdig(s[i]); i++) {
				if (e > 9999)
					x.whole = false;
				else
					e = e * 10 + (s[i] - '0');
			}
			x.scale += eneg ? -e : e;
		}
	}
	if (d)
		*d = x;
	return i;
}

} // namespace numeric
