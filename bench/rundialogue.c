/* The yardstick of bench/runcost.sh: a minimal C program that holds the
 * same dialogue as the diameter program (the title, two prompts with their
 * defaults, the answers read as numbers, the diameter by the arc sine and
 * cosine of the C library, two result lines) in plain double arithmetic,
 * with no value library, no fault tests and no terminal handling.  Not part
 * of the product. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

static double ask(const char* prompt, double def)
{
	char line[40];
	char* end;
	double v;
	printf("%s", prompt);
	fflush(stdout);
	if (!fgets(line, sizeof line, stdin))
		return def;
	v = strtod(line, &end);
	return end == line ? def : v;
}

static double limit(double q) { return fabs(q) < 1 ? q : q > 0 ? 1 : -1; }

int main(void)
{
	double l, r, d;
	puts("DIAMETER MEASUREMENT\n");
	l = ask("Measured stick/caliper distance [4] ? ", 4.0);
	r = ask("Rattle distance [0.2] ? ", 0.2);
	printf("\n");
	d = l * cos(asin(limit(r * 0.5 / l))) / ((1 + cos(asin(limit(r / l)))) / 2);
	printf("Diameter = %.6lf\n", d);
	printf("Diameter - stick = %.6lf\n", d - l);
	return 0;
}
