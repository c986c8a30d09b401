#!/usr/bin/env python3
"""The program's uncertainty by the GUM against an independent computation.

Usage: gum_check.py DIAMETER [--emulator PROGRAM [ARG...]]

For each reading L, R and standard uncertainty u, the combined standard
uncertainty u_c = sqrt(c_L^2 + c_R^2) u is worked out here from the closed
form of the diameter,

    D = L cos(a1) / ((1 + cos(a2)) / 2),  a1 = asin(R/2L), a2 = asin(R/L)

(each argument limited to [-1, 1]), with the sensitivity coefficients c_L
and c_R taken as central finite differences at 80 significant digits,
where the step's error is far below anything the six decimals show, for
the readings as the program holds them (the doubles nearest them).  The
program is run as `diameter -b --uncertainty u` on the readings of each u,
and its two fields must be u_c and 2 u_c rounded to six decimals (a value
within a hair of a rounding boundary may round either way).  Exits 1 on
any difference.
"""

import subprocess
import sys
from decimal import Decimal, getcontext

getcontext().prec = 80

# L, R, u: small and large rattles, either side of the ridge at R = L, the
# flat part beyond R = 2L, a negative stick, and an uncertainty large enough
# that the six decimals show a dozen digits of the coefficients.
CASES = [
    ("24.95", "3.5", "0.0028867513459481"),
    ("24.95", "3.5", "1000000"),
    ("25.4", "0.5", "1"),
    ("4", "0.2", "1000"),
    ("4", "0", "1"),
    ("4", "3.99", "1"),
    ("4", "3.999999", "1"),
    ("4", "4.000001", "1"),
    ("4", "5", "1"),
    ("4", "7.9", "1000"),
    ("4", "9", "1"),
    ("-4", "0.2", "10"),
    ("4", "-2", "10"),
    ("0.001", "0.0005", "1000"),
    ("1000000", "300000", "100000"),
    ("101.6", "35", "0.01"),
]


def sqrt(x):
    return x.sqrt()


def diameter(l, r):
    """The closed form at high precision, depending on |R| and odd in L."""
    sign = -1 if l < 0 else 1
    a = abs(l)
    s = abs(r)
    q1 = min(s / (2 * a), Decimal(1))
    q2 = min(s / a, Decimal(1))
    cos1 = sqrt(1 - q1 * q1)
    cos2 = sqrt(1 - q2 * q2)
    return sign * a * cos1 / ((1 + cos2) / 2)


def combined(l, r, u):
    h = abs(l) * Decimal("1e-30")
    cl = (diameter(l + h, r) - diameter(l - h, r)) / (2 * h)
    cr = (diameter(l, r + h) - diameter(l, r - h)) / (2 * h)
    return sqrt(cl * cl + cr * cr) * u


def agrees(printed, exact):
    """Whether the six decimals printed are exact's, rounded to nearest."""
    p = Decimal(printed)
    unit = Decimal("0.000001")
    nearest = exact.quantize(unit)
    if p == nearest:
        return True
    # Near a boundary halfway between two six-decimal values either will do.
    half = abs(abs(exact - p) - unit / 2)
    return abs(p - exact) <= unit and half <= abs(exact) * Decimal("1e-14") + Decimal("1e-20")


def main():
    args = sys.argv[1:]
    emulator = []
    if "--emulator" in args:
        at = args.index("--emulator")
        emulator = args[at + 1 :]
        del args[at:]
    program = emulator + [args[0]]
    bad = 0
    # One run for all the readings of an uncertainty, in their order.
    for u in dict.fromkeys(c[2] for c in CASES):
        readings = [(l, r) for l, r, cu in CASES if cu == u]
        run = subprocess.run(
            program + ["-b", "--uncertainty", u],
            input="".join(l + " " + r + "\n" for l, r in readings).encode(),
            capture_output=True,
            timeout=120,
        )
        lines = run.stdout.decode().replace("\r\n", "\n").split("\n")[:-1]
        if run.returncode != 0 or len(lines) != len(readings):
            print(f"u {u}: status {run.returncode}, output {run.stdout!r}, {run.stderr!r}")
            bad += 1
            continue
        for (l, r), line in zip(readings, lines):
            fields = line.split("\t")
            # The readings as the program holds them: the nearest doubles.
            uc = combined(Decimal(float(l)), Decimal(float(r)), Decimal(float(u)))
            for name, printed, exact in (("u_c", fields[4], uc), ("U", fields[5], 2 * uc)):
                if fields[:2] != [l, r] or not agrees(printed, exact):
                    print(f"L {l} R {r} u {u}: {name} printed {printed}, GUM {exact:.12f}")
                    bad += 1
    print(f"{len(CASES)} readings, {bad} differences")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
