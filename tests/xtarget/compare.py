#!/usr/bin/env python3
"""The same bytes on every target: generated cases through the build
machine's build and through every cross target's, compared byte for byte.

Usage: compare.py NATIVE_BUILD TARGETS_FILE [PRESET...]

Generates some 120,000 cases with a fixed seed: vpr of every type code by
bare conversions and whole formats (flags, widths, precisions, length
letters, literal text) on edge and random values; ndec; vin with defaults
and answers of every kind; the diameter of readings in every regime (R
below L, between L and 2L, beyond 2L, the limits themselves, the ends of
the double range, faults); the same readings as one batch of the program
(diameter -b); the project's cosine and arc sine of the published lists
of the arguments hardest to round (tests/numeric_hard*.inc); and a few
whole dialogues of the program.  The build
machine's results are the reference.

TARGETS_FILE holds one line per target: its CMake preset, the program that
runs its executables (its build directory is build-PRESET; a command with
arguments in quotes) and what the target may print otherwise:
  crlf         its text streams end lines with CR LF
Nothing else may differ: every target computes the same bits.
Only the presets named are compared (all of the file's when none is).
Exits 1 on any other difference.
"""

import os
import random
import shlex
import struct
import subprocess
import sys

SEED = 14
RS = b"\x1e\n"


def hx(b):
    return b.hex() if b else "-"


def dbits(x):
    return struct.pack("<d", x)


def fbits(x):
    return struct.pack("<f", x)


# --- values -----------------------------------------------------------------

def edge_doubles():
    v = [0.0, -0.0, 1.0, -1.0, 0.5, 0.2, 0.1, 1 / 3, 2 / 3, 1e-9, 1e-10, 4.0,
         1234567.5, -1234.5, 1.5e-7, 1.5e7, -0.000123, 1.2345e-12, 12345678.0,
         123456789012.0, 1e21, -1e21, 1e22, 1e23, 1e-23, 1e-210, 1e210,
         9999.9995, 9999.999999999996, 99999.95, 0.00015, 5e-7, 2.5e6,
         1.7976931348623157e308, 2.2250738585072014e-308, 5e-324, 1e-320,
         float("inf"), float("-inf"), float("nan"), 3.4028234663852886e38]
    for k in range(-330, 331, 7):
        p = float("1e%d" % k)
        v += [p, -p]
    return v


def rnd_double(r):
    k = r.random()
    if k < 0.1:
        return r.choice(edge_doubles())
    if k < 0.2:
        return struct.unpack("<d", struct.pack("<Q", r.getrandbits(64)))[0]
    if k < 0.35:
        # next to the width boundaries of %g and to powers of ten
        base = 10.0 ** r.randint(-8, 12)
        return base * (1 - r.choice([1, 2, 5, 50, 500]) * 1e-16 * r.choice([1, -1, 1e3, 1e6]))
    if k < 0.5:
        # exact halves at various decimals: rounding midpoints
        d = r.randint(0, 6)
        return (r.randint(-10**6, 10**6) + 0.5) / 10 ** d
    sig = r.choice([1, -1]) * r.random() * 10
    return sig * 10.0 ** r.randint(-30, 30)


def rnd_single(r):
    while True:
        x = rnd_double(r)
        if x != x or abs(x) in (float("inf"),) or abs(x) < 3.4e38:
            try:
                return struct.unpack("<f", struct.pack("<f", x))[0]
            except OverflowError:
                continue


# --- formats ------------------------------------------------------------------

INT_TYPES = {
    # code: (bare letters, length letters of a whole format, value size, signed)
    "hd": (["hd", "hi", "hhd"], ["h", "hh"], 1, True),
    "hu": (["hu", "hhu"], ["h", "hh"], 1, False),
    "d": (["d", "i"], [""], 2, True),
    "u": (["u"], [""], 2, False),
    "ld": (["ld", "li"], ["l"], 4, True),
    "lu": (["lu"], ["l"], 4, False),
}
SAFE_POST = ["", "\n", " mm", "]", " 42", " %%", "|", ".", "  "]
SAFE_PRE = ["", "x=", "[", "v2 ", "%%", "\n", "Len = "]


def flags(r):
    return "".join(r.choice("-+ #0") for _ in range(r.choice([0, 0, 1, 1, 2, 3])))


def width(r):
    return r.choice(["", "", str(r.randint(0, 12)), str(r.randint(13, 30))])


def prec(r, most):
    return r.choice(["", "", ".", "." + str(r.randint(0, most))])


def int_format(r, t):
    bare, mods, _, issigned = INT_TYPES[t]
    if r.random() < 0.35:
        return r.choice(["", flags(r) + width(r)]) + r.choice(bare) + r.choice(SAFE_POST)
    letter = t[-1]
    post = r.choice(SAFE_POST)
    if r.random() < 0.25:
        # another conversion letter; the type's own letter stays in the text
        letter = r.choice("oxX" + ("c" if t in ("d", "u", "hd", "hu") else ""))
        post += " " + t[-1]
        if letter == "c":
            post = post.replace("c", "")
    return r.choice(SAFE_PRE) + "%" + flags(r) + width(r) + prec(r, 12) + r.choice(mods) + letter + post


def real_format(r, double):
    letter = r.choice("eEfFgG")
    if r.random() < 0.4:
        mod = r.choice(["l", "L"]) if double else ""
        if not double and letter in "eE" and r.random() < 0.5:
            letter = r.choice("fg")
        pre = r.choice(["", flags(r) + width(r) + prec(r, 5)])
        if not double:
            mod = r.choice(["", "hl"])
        return pre + mod + letter + r.choice(SAFE_POST)
    mod = r.choice(["l", "L"]) if double else ""
    return (r.choice(SAFE_PRE) + "%" + flags(r) + width(r) + prec(r, 17) + mod + letter
            + r.choice(SAFE_POST))


def int_value(r, size, issigned):
    k = r.random()
    bits = size * 8
    if k < 0.3:
        edges = [0, 1, 127, 128, 255, 32767, 32768, 65535, 2 ** 31 - 1, 2 ** 31, 2 ** 32 - 1, 11511, 128, 1000, 999]
        v = r.choice(edges)
    else:
        v = r.getrandbits(bits)
    return (v % 2 ** bits).to_bytes(size, "little")


def label(r):
    return r.choice(["", "", "x", "Value", "Diameter - stick", "a%d", "L\tR"])


def gen_vpr(r, n):
    out = []
    for _ in range(n):
        k = r.random()
        lab = label(r).encode()
        if k < 0.45:
            t = r.choice(list(INT_TYPES))
            fmt = int_format(r, t)
            _, _, size, issigned = INT_TYPES[t]
            val = int_value(r, size, issigned)
        elif k < 0.85:
            fmt = real_format(r, True)
            val = dbits(rnd_double(r))
        elif k < 0.95:
            fmt = real_format(r, False)
            val = fbits(rnd_single(r))
        elif k < 0.98:
            fmt = r.choice(["c", "%c", "%5c|", "%-3c]"])
            val = bytes([r.randint(32, 126)])
        else:
            fmt = r.choice(["s", "%s", "%10s", "%-10s|", "%.3s", "%8.2s"])
            val = r.choice([b"abc", b"", b"stick distance", b"x" * 45]) + b"\0"
        out.append("p %s %s %s" % (hx(lab), hx(fmt.encode()), hx(val)))
    return out


def gen_ndec(r, n):
    out = []
    for _ in range(n):
        fmt = r.choice(["f", "e", "g", "E", "lf", "le", "lg", "LG"])
        if "l" in fmt or "L" in fmt:
            val = dbits(rnd_double(r))
        else:
            val = fbits(rnd_single(r))
        out.append("n %s %s" % (hx(fmt.encode()), hx(val)))
    return out


def answer(r, single):
    k = r.random()
    if k < 0.15:
        return ""
    if k < 0.25:
        return r.choice(["abc", " ", "\t-", "+", "-0", "1,5", "1e", ".", "-.5e-3x", " 12 34", "0x10"])
    if k < 0.4:
        return str(r.randint(-2 ** 40, 2 ** 40))
    x = rnd_double(r)
    if x != x or x in (float("inf"), float("-inf")) or (single and abs(x) >= 3e38):
        x = 1.5
    return r.choice(["%r", "%.3g", "  %r", "%.17e"]) % x


def gen_vin(r, n):
    cases, answers = [], []
    for _ in range(n):
        k = r.random()
        single = False
        if k < 0.4:
            t = r.choice(list(INT_TYPES))
            fmt = r.choice(INT_TYPES[t][0])
            if r.random() < 0.3:
                fmt = r.choice(["% 04", "%6", "%-8", "%+"]) + fmt[-2:] if len(fmt) > 1 else fmt
                if "%" in fmt and not any(c in fmt for c in "hl") and t[0] in "hl":
                    fmt = fmt[:-1] + t[:-1] + fmt[-1]
            default = float(r.choice([0, 4, -1, 128, 11511, 65536, 1e10, -2 ** 31, 2 ** 32 - 1, r.randint(-99999, 99999)]))
        elif k < 0.8:
            fmt = r.choice(["lf", "le", "lg", "Lf", "%6lG", "%8lg", "%.3lf", "% 10.4le"])
            default = rnd_double(r)
            if default != default:
                default = 0.2
        elif k < 0.93:
            single = True
            fmt = r.choice(["f", "e", "g", "%8g", "%.2f"])
            default = rnd_single(r)
            if default != default or abs(default) == float("inf"):
                default = 0.2
        else:
            fmt = r.choice(["c", "s", "%5c"])
            default = 65.0
        unit = r.choice(["", "", "mm", "in"])
        cases.append("i %s %s %s %s" % (hx(b"Value"), hx(fmt.encode()), hx(dbits(default)), hx(unit.encode())))
        a = answer(r, single)
        if fmt in ("c", "%5c") and a == "":
            a = "q"
        answers.append(a)
    return cases, answers


def typed(x):
    if x != x:
        return None
    if x in (float("inf"), float("-inf")):
        return "1e999" if x > 0 else "-1e999"
    return repr(x)


def rnd_reading(r):
    def mag():
        k = r.random()
        if k < 0.3:
            return r.uniform(-10, 10) * 10.0 ** r.randint(-6, 15)
        if k < 0.4:
            x = struct.unpack("<d", struct.pack("<Q", r.getrandbits(63)))[0]
            return x if x == x and x != float("inf") else 1.0
        return 10 ** r.uniform(-6, 6) * r.choice([1, -1])
    lval = mag()
    c = r.random()
    if c < 0.25:
        rv = lval * r.uniform(2, 1e6)
    elif c < 0.45:
        rv = lval * r.uniform(0.999, 2.001)
    elif c < 0.55:
        import math
        e = [0.0, lval, 2 * lval, math.nextafter(lval, 0), math.nextafter(2 * lval, 0),
             math.nextafter(2 * lval, 4 * lval), float("inf"), 1e300, 5e-324]
        rv = r.choice(e) * r.choice([1, -1])
    else:
        rv = mag()
    if rv != rv:
        rv = 0.5
    return lval, rv


def gen_readings(r, n):
    v = [(4.0, 0.2), (25.4, 0.5), (4.0, 5.0), (4.0, 8.0), (4.0, 9.0), (4.0, float("inf")), (-4.0, 0.2),
         (10.0, 0.0), (0.0, 1.0), (0.0, 0.0), (0.0, float("inf")), (1.5e308, 1.5e308), (1e-300, 1e300),
         (1e15, 3e15), (float("inf"), 1.0), (5e-324, 0.2), (8e307, 8e307), (-1.7976931348623157e308 / 4, 1.7976931348623157e308)]
    while len(v) < n:
        v.append(rnd_reading(r))
    return v


DIALOGUES = ["", "\n\n", "25.4\n0.5\n", "4\n5\n", "4\n8\n", "1e15\n3e15\n", "-4\n0.2\n", "0\n5\n", "0\n0\n",
             "1e999\n1\n", "1.5e308\n1.5e308\n", "abc\n\n", "4\n", "  7.5  \n1e-3\n"]


# --- running ------------------------------------------------------------------

def hard_cases(op, name):
    """The arguments of a list of the hardest cases, as cases of op."""
    path = os.path.join(os.path.dirname(__file__), "..", name)
    with open(path) as f:
        return ["%s %s" % (op, hx(dbits(float.fromhex(line.split("{")[1].split(",")[0]))))
                for line in f if line.startswith("\t{")]


def run(cmd, stdin_path=None, data=None, cwd=None):
    if stdin_path:
        with open(stdin_path, "rb") as f:
            data = f.read()
    p = subprocess.run(cmd, input=data if data is not None else b"", stdout=subprocess.PIPE,
                       stderr=subprocess.PIPE, cwd=cwd, timeout=3600)
    return p.returncode, p.stdout, p.stderr


def exe(build, name):
    for suffix in ("", ".exe", ".js"):
        path = os.path.join(build, name + suffix)
        if os.path.exists(path):
            return os.path.abspath(path)
    sys.exit("compare.py: no %s in %s" % (name, build))


def results(build, emulator, work):
    pre = shlex.split(emulator) if emulator and emulator != "-" else []
    xcase = exe(os.path.join(build, "tests"), "xcase")
    prog = exe(os.path.join(build, "diameter"), "diameter")
    got = {}
    got["cases"] = run(pre + [xcase, "cases.txt"], stdin_path=os.path.join(work, "answers.txt"), cwd=work)
    got["batch"] = run(pre + [prog, "-b", "readings.txt"], cwd=work)
    for i, d in enumerate(DIALOGUES):
        got["dialogue %d" % i] = run(pre + [prog], data=d.encode(), cwd=work)
    return got


def parse_targets(path):
    targets = []
    for line in open(path):
        line = shlex.split(line, comments=True)
        if line:
            targets.append((line[0], line[1], set(line[2:])))
    return targets


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    native = sys.argv[1]
    targets = parse_targets(sys.argv[2])
    wanted = sys.argv[3:]
    if wanted:
        targets = [t for t in targets if t[0] in wanted]

    r = random.Random(SEED)
    vpr = gen_vpr(r, 80000)
    ndec = gen_ndec(r, 6000)
    vin, answers = gen_vin(r, 14000)
    readings = gen_readings(r, 20000)
    dcases = ["d %s %s" % (hx(dbits(l)), hx(dbits(x))) for l, x in readings]
    maths = hard_cases("c", "numeric_hardcos.inc") + hard_cases("s", "numeric_hardasin.inc")
    cases = vpr + ndec + vin + dcases + maths
    work = os.path.abspath(os.path.join(native, "xtarget"))
    os.makedirs(work, exist_ok=True)
    with open(os.path.join(work, "cases.txt"), "w") as f:
        f.write("".join(c + "\n" for c in cases))
    with open(os.path.join(work, "answers.txt"), "w") as f:
        f.write("".join(a + "\n" for a in answers))
    lines = [typed(l) + " " + typed(x) for l, x in readings if typed(l) and typed(x)]
    with open(os.path.join(work, "readings.txt"), "w") as f:
        f.write("".join(s + "\n" for s in lines))
    ncases = len(cases) + len(lines) + len(DIALOGUES)
    print("compare: %d cases (%d vpr, %d ndec, %d vin, %d readings, %d cosines and arc sines, "
          "%d batch lines, %d dialogues)"
          % (ncases, len(vpr), len(ndec), len(vin), len(dcases), len(maths), len(lines), len(DIALOGUES)))

    ref = results(native, None, work)
    recs = ref["cases"][1].split(RS)
    if len(recs) != len(cases) + 1:
        print("compare: the native driver gave %d records for %d cases" % (len(recs) - 1, len(cases)))
        return 1

    status = 0
    for preset, emulator, allow in targets:
        build = "build-" + preset
        got = results(build, emulator, work)
        bad = 0
        kinds = {}  # differences by kind of case
        for what in ref:
            want = ref[what]
            have = got[what]
            out, err = have[1], have[2]
            if "crlf" in allow:
                # A text stream's CR LF, and a CR LF written as such, both
                # count as a line feed on either side.
                out, err = out.replace(b"\r\n", b"\n"), err.replace(b"\r\n", b"\n")
                want = (want[0], want[1].replace(b"\r\n", b"\n"), want[2].replace(b"\r\n", b"\n"))
            if have[0] != want[0]:
                print("%s: %s: exit status %d, native %d" % (preset, what, have[0], want[0]))
                bad += 1
            if err != want[2]:
                print("%s: %s: error output differs:\n  %r\n  native %r" % (preset, what, err[:300], want[2][:300]))
                bad += 1
            if out == want[1]:
                continue
            if what == "cases":
                a, b = out.split(RS), want[1].split(RS)
                if len(a) != len(b):
                    print("%s: cases: %d records, native %d" % (preset, len(a), len(b)))
                    bad += 1
                for i, (x, y) in enumerate(zip(a, b)):
                    if x == y:
                        continue
                    bad += 1
                    kind = {"p": "vpr", "n": "ndec", "i": "vin", "d": "readings"}[cases[i][0]]
                    kinds[kind] = kinds.get(kind, 0) + 1
                    if bad <= 40:
                        print("%s: case %d: %s\n  got    %r\n  native %r" % (preset, i, cases[i], x, y))
            elif what == "batch":
                a, b = out.split(b"\n"), want[1].split(b"\n")
                if len(a) != len(b):
                    print("%s: batch: %d lines, native %d" % (preset, len(a), len(b)))
                    bad += 1
                for x, y in zip(a, b):
                    if x == y:
                        continue
                    bad += 1
                    kinds["batch"] = kinds.get("batch", 0) + 1
                    if bad <= 40:
                        print("%s: batch line\n  got    %r\n  native %r" % (preset, x, y))
            else:
                print("%s: %s: output differs:\n  %r\n  native %r" % (preset, what, out[:400], want[1][:400]))
                bad += 1
        by = "".join(", %s %d" % kv for kv in sorted(kinds.items()))
        print("compare: %s: %d differences%s" % (preset, bad, by))
        status = status or (bad > 0)
    return 1 if status else 0


if __name__ == "__main__":
    sys.exit(main())
