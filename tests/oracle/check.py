#!/usr/bin/env python3
"""Compare the value library with the reference model on generated cases.

Usage: check.py HARNESS [-v] [--emulator PROGRAM]

Generates some 28,000 cases with a fixed seed: cf on arbitrary texts; ndec
and vpr on values of every type with their edge values (zero and minus
zero, the tolerance 1e-9 and its neighbours, powers of ten and their
neighbours, exact halfway values, the largest and smallest doubles and
singles, infinities and NaNs), through bare conversions and whole formats
with flags, widths, precisions, length modifiers and literal text; vin for
every type code with defaults in and out of range and answers with blanks,
tabs, signs, exponents, huge integers, grouping commas, CR LF, long lines,
end of input and a failing read.  It runs the harness once on all of them,
compares every byte printed, stored and left unread with model.py, prints
each difference and exits 1 on any difference (2 when the harness or the
model itself fails: the model is first checked against the library's worked
examples).

Where the rules leave the choice open, the cases follow valueio.h or
keep out of the corner:
  - formatted printing is taken to round exactly, as the C library does;
  - a working format longer than VIO_FMT_ROOM - 1 characters ("%" and a
    bare type format, or a whole format) is refused with "vpr ERROR", as are
    unsuitable conversions, '*', '%n' and a second conversion (valueio.h);
  - display texts and trial texts go up to the library's rooms (512 and
    330 characters), which the model holds too (valueio.h);
  - T_F answers and defaults between the largest single and the overflow
    threshold, whose reading the rules leave vague, are not generated;
  - integer defaults beyond the 64-bit range, NaN and infinities follow
    valueio.h (the low bits of the exact integer, and 0);
  - engineering notation of doubles below 1e-308, whose scaling is the
    implementer's, is checked only for its form and its value.
"""

import math
import os
import random
import re
import struct
import subprocess
import sys
import time
from decimal import Decimal

sys.dont_write_bytecode = True  # nothing is left in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import model as M  # noqa: E402

SEED = 20240611
FLT_MAX = struct.unpack("<f", b"\xff\xff\x7f\x7f")[0]


# ------------------------------------------------------------ escaping

def esc(b):
    out = []
    for c in b:
        if c == 0x5C:
            out.append("\\\\")
        elif c == 9:
            out.append("\\t")
        elif c == 10:
            out.append("\\n")
        elif c == 13:
            out.append("\\r")
        elif 0x20 <= c < 0x7F:
            out.append(chr(c))
        else:
            out.append("\\x%02x" % c)
    return "".join(out)


def unesc(s):
    out = bytearray()
    i = 0
    while i < len(s):
        c = s[i]
        if c != "\\":
            out += c.encode("latin-1")
            i += 1
            continue
        n = s[i + 1]
        if n == "x":
            out.append(int(s[i + 2:i + 4], 16))
            i += 4
        else:
            out += {"\\": b"\\", "t": b"\t", "n": b"\n", "r": b"\r"}[n]
            i += 2
    return bytes(out)


# ------------------------------------------------------------ cases

class Case:
    """One call: its harness line, what the model expects and how to compare."""

    def __init__(self, group, op, fields, expect, desc, code=None, loose=None):
        self.group = group
        self.op = op
        self.fields = fields  # strings, already escaped or hex
        self.expect = expect  # dict: status, out, err, ret, var, rest
        self.desc = desc
        self.code = code      # vin: the type code (T_S compares the text)
        self.loose = loose    # a function(out) -> error text or None

    def line(self):
        return "\t".join([self.op] + self.fields)


def d64(x):
    return struct.pack("<d", x)


def pf(b):
    return repr(b)[1:]


def cf_case(fmt):
    code, out = M.cf(fmt)
    return Case("cf", "cf", [esc(fmt)],
                {"status": 0, "out": out, "err": b"", "ret": str(code)},
                "cf(%s)" % pf(fmt))


def ndec_case(value, fmt):
    n, out = M.ndec(value, fmt)
    return Case("ndec", "ndec", [value.hex(), esc(fmt)],
                {"status": 0, "out": out, "err": b"", "ret": str(n)},
                "ndec(%s [%s], %s)" % (show_value(value, fmt), value.hex(), pf(fmt)))


def show_value(value, fmt):
    code, _ = M.cf(fmt)
    if code == M.T_F:
        return repr(M.f32(value))
    if code == M.T_LF:
        return repr(M.f64(value))
    if code == M.T_S:
        return pf(value.split(b"\0")[0])
    return "bytes " + value.hex()


def vpr_case(group, label, value, fmt):
    desc = "vpr(%s, %s [%s], %s)" % (pf(label), show_value(value, fmt), value.hex(), pf(fmt))
    fields = [esc(label), value.hex(), esc(fmt)]
    try:
        out = M.vpr(label, value, fmt)
    except M.Corner:
        return Case("vpr-loose", "vpr", fields, None, desc,
                    loose=lambda got: loose_engineering(label, value, fmt, got))
    return Case(group, "vpr", fields, {"status": 0, "out": out, "err": b"", "ret": "-"}, desc)


ENG_RE = re.compile(rb"^(-?)([0-9]{1,3}(?:,[0-9]{3})?)(?:\.([0-9]+))? E(-?[0-9]+)$")


def loose_engineering(label, value, fmt, got):
    """Form and value of engineering notation where the scaling is the
    implementer's: mantissa in [1, 1000], exponent a multiple of 3, the
    shown mantissa within ndec's tolerance of the exact scaled value."""
    code, _ = M.cf(fmt)
    v = M.read_real(code, value)
    prefix = label + b" = " if label else b""
    trail = fmt[M.real_letter(fmt)[0] + 1:]
    if not got.startswith(prefix) or not got.endswith(trail):
        return "label or trailing text wrong"
    text = got[len(prefix):len(got) - len(trail)]
    m = ENG_RE.match(text)
    if not m:
        return "not in engineering notation"
    sign, ip, fp, e = m.groups()
    if (sign == b"-") != (v < 0):
        return "sign wrong"
    mant = Decimal((ip.replace(b",", b"") + (b"." + fp if fp else b"")).decode())
    e = int(e)
    if e % 3 != 0 or not (1 <= mant <= 1000):
        return "mantissa or exponent out of form"
    exact = Decimal(abs(v)) * Decimal(10) ** (-e)
    if abs(mant - exact) > Decimal("1.000001e-9"):
        return "mantissa %s is not within 1e-9 of %s" % (mant, exact)
    return None


def vin_case(group, prompt, fmt, default_bits, unit, var, inp, closed=False):
    r = M.vin(prompt, fmt, default_bits, unit, var, b"" if closed else inp)
    code, _ = M.cf(fmt)
    desc = "vin(%s, var=%s, %s, %r [%s], %s) input %s" % (
        pf(prompt), var.hex(), pf(fmt), M.f64(default_bits), default_bits.hex(), pf(unit),
        "closed" if closed else pf(inp))
    expect = {"status": r["status"], "out": r["out"], "err": r["err"], "ret": "-",
              "var": r["var"], "rest": r["rest"]}
    return Case(group, "vinclosed" if closed else "vin",
                [esc(prompt), esc(fmt), default_bits.hex(), esc(unit), var.hex(), esc(inp)],
                expect, desc, code=code)


# ------------------------------------------------------------ values

EDGE_D = [
    0.0, -0.0, 1.0, -1.0, 0.1, 0.2, 0.3, 0.5, 1 / 3, 2 / 3, 0.1 + 0.2, 2.5, 3.25, 4.0, 10.0,
    100.0, 999.0, 1000.0, 1e-9, 1e-10, 5e-10, 9.999999999e-10, 1.0000000001e-9, 1.5e-9, 4e-9,
    1.5e-7, 1.5e7, -0.000123, 1.2345e-12, 1.5e-5, 123456789012.0, 1234567.5, -1234.5, -123.5,
    12345678.0, 0.00015, 999.9999999996, 999.99999999, 99.99999999996, 0.9999999999996, 1e15,
    1e16, 2.0 ** 53, 2.0 ** 53 + 2, 1e17, 1e21, 1e22, 1e23, 1e-5, 1e-4, 1e-3, 1e6, 1e100,
    1e200, 1e-100, 1e-200, 1e-300, 1e-307, 2.2250738585072014e-308, 5e-7, 0.125, 0.0625,
    1.0005, 2.675, 1.005, 0.045, 7e-10, 1 - 1e-10, 1 + 1e-10, 0.1234567891, 0.12345678949,
    0.1234567895000001, 987654.321, -987654.321, 3.14159265358979, math.e, math.pi,
    1.7976931348623157e308, -1.7976931348623157e308, 1e78, 9.99e76, 123.456, 0.000999999999,
    1e-6, 1e-7, 1e-8, 1.25e-8, 999999.9999999999, 1e9, 1e12, -1e12, 65535.0, 4294967295.0,
    math.inf, -math.inf, math.nan, -math.nan,
]

EDGE_F = [
    0.0, -0.0, 1.0, -1.0, 0.1, 0.2, 1 / 3, 2 / 3, 2.5, 1.5e-7, 1e-9, 1e-10, 16777216.0,
    16777217.0, 123456.789, 1234567.5, FLT_MAX, -FLT_MAX, 1.1754943508222875e-38, 1.4e-45,
    1e-40, 1e38, 3e38, 999.99994, 1000.0, 0.001, 1e-5, 1e10, 1e20, 65504.0, 0.3, 0.7,
    math.inf, -math.inf, math.nan,
]


def rand_double(r, small_ok=True):
    """A double: edge values, short decimals, random bits, near-tolerance values."""
    k = r.random()
    if k < 0.25:
        x = r.choice(EDGE_D)
    elif k < 0.55:
        digits = r.randint(1, 17)
        mant = r.randint(1, 10 ** digits - 1)
        x = float("%de%d" % (mant, r.randint(-25, 22) - digits // 2))
    elif k < 0.7:
        e = r.randint(1023 - 70, 1023 + 75)
        bits = (e << 52) | r.getrandbits(52)
        x = struct.unpack("<d", struct.pack("<Q", bits))[0]
    elif k < 0.85:
        base = r.randint(0, 10 ** r.randint(1, 6)) / 10 ** r.randint(0, 9)
        delta = r.choice([1, -1]) * r.choice([1e-11, 3e-10, 9e-10, 1e-9, 1.1e-9, 2e-9, 5e-9, 1e-8])
        x = base + delta
    elif k < 0.95:
        x = float(r.randint(0, 10 ** r.randint(1, 15)))
    else:
        x = r.choice([1.0, 10.0, 100.0, 1000.0]) * 10.0 ** r.randint(-12, 20) * r.choice([1, 1 + 1e-12, 1 - 1e-12])
    if not small_ok and x != 0 and abs(x) < 1e-307:
        x = 1e-307 * r.randint(1, 100)
    return -x if r.random() < 0.3 else x


def rand_single(r):
    k = r.random()
    if k < 0.3:
        x = r.choice(EDGE_F)
    else:
        x = rand_double(r)
        if not math.isinf(x) and not math.isnan(x) and abs(x) > 3e38:
            x = r.choice([1e30, 3e38, 1.5e-40]) * (1 if x > 0 else -1)
    return M.to_single(x)[0]


# ------------------------------------------------------------ type formats

REAL_PRE_F = ["", "", "", "8.3", "-", "+", "10", ".2", "hl", "lh", "\n", "d"]
REAL_PRE_LF = ["l", "l", "l", "L", "8.3l", "-l", ".2L", "12l", "\nl", "ll"]
REAL_TRAIL = ["", "", "", "\n", " mm", " m2", " kg", "\t|", " 2x", " ft", " E3", " e", " mm\n", "7"]
INT_CONVS = {
    M.T_D: ["d", "i"], M.T_U: ["u"], M.T_LD: ["ld", "li", "lld", "Ld"], M.T_LU: ["lu", "llu", "Lu"],
    M.T_HD: ["hd", "hhd", "hi"], M.T_HU: ["hu", "hhu"], M.T_C: ["c"],
}
INT_PRE = ["", "", "", "5", "-8", "08", "+", " ", ".6", "+08", "-+7", "012", "3", "-", "0", "1", ".0", "+.4"]
INT_TRAIL = ["", "", "", "\n", " mm", " m2", "|", " x9", " pt", "]", "\n\n", "0"]
WHOLE_PRE = ["", "", "", "x=", "n2=", "[", "v2 ", "e: ", "\n", "Len = ", "E "]
WHOLE_SUF = ["", "", "\n", " mm", "]", " e3", " 42", "|", "E"]


def real_bare(r, code):
    pre = r.choice(REAL_PRE_F if code == M.T_F else REAL_PRE_LF)
    return (pre + r.choice("eEfFgG") + r.choice(REAL_TRAIL)).encode()


def real_whole(r):
    flags = "".join(r.sample("-+ #0", r.choice([0, 0, 1, 1, 2, 3])))
    width = r.choice(["", "", str(r.randint(1, 30))])
    prec = r.choice(["", "." + str(r.randint(0, 17)), "." + str(r.randint(0, 3)), "."])
    length = r.choice(["", "l", "L"])
    return (r.choice(WHOLE_PRE) + "%" + flags + width + prec + length + r.choice("eEfFgG")
            + r.choice(WHOLE_SUF)).encode()


def int_bare(r, code):
    pre = r.choice(INT_PRE if code != M.T_C else ["", "3", "-3", "1"])
    trail = r.choice(INT_TRAIL if code != M.T_C else ["", "\n", "|", "]"])
    return (pre + r.choice(INT_CONVS[code]) + trail).encode()


def int_whole(r, code):
    flags = "".join(r.sample("-+ 0", r.choice([0, 0, 1, 2])))
    width = r.choice(["", "", str(r.randint(1, 15))])
    prec = r.choice(["", "", "." + str(r.randint(0, 8)), "."])
    if code == M.T_C:
        return r.choice([b"%c", b"[%c]", b"%3c|", b"%-4c]", b"%d cm", b"%5d c", b"%u c",
                         b"%x c", b"%#o c", b"%+.3d c", b"%hhx c", b"%#X c", b"%-#6x| c", b"%.0d c"])
    if code in (M.T_HD, M.T_HU) and r.random() < 0.3:
        tail = b" d" if code == M.T_HD else b" u"
        return r.choice([b"%hhx", b"%#hhx", b"%hx", b"%#hho", b"%X", b"%08hhX", b"%-5o", b"%.4x", b"%#.0o"]) + tail
    return (r.choice(WHOLE_PRE[:6]) + "%" + flags + width + prec + r.choice(INT_CONVS[code])
            + r.choice(["", "\n", "]", " mm", "|", " 42"])).encode()


def int_value(r, code):
    w = M.WIDTH[code]
    bits = 8 * w
    k = r.random()
    if k < 0.4:
        lo = -(1 << (bits - 1))
        n = r.choice([0, 1, -1, 9, 10, 99, 100, 999, 1000, -999, -1000, 12345, 65, 0x41, 0xC8,
                      lo, lo + 1, -lo - 1, (1 << bits) - 1, 1 << (bits - 1), 100000, 1234567,
                      999999, -100000, 0x20, 0x7F, 0x80, 0])
    elif k < 0.7:
        n = r.randint(-(10 ** r.randint(1, 10)), 10 ** r.randint(1, 10))
    else:
        n = r.getrandbits(bits)
    return (n & ((1 << bits) - 1)).to_bytes(w, "little")


TEXT_CHARS = ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
              " .,;:-+*/=()[]{}<>!?'\"#%&_@~^|$").encode() + b"\\\t\xc8\xe9"


def rand_text(r, n):
    return bytes(r.choice(TEXT_CHARS) for _ in range(n))


# ------------------------------------------------------------ generated groups

def gen_cf(r):
    cases = []
    fixed = [b"lf", b"hd", b"hu", b"ld", b"lu", b"Lf", b"i", b"hf", b"hlf", b"hld", b"l", b"h", b"hl",
             b"", b"D", b"%8.2f", b"%10.3le", b"%d\n", b"%5.1f cm", b"%ld items", b"%lx", b"%x",
             b"c", b"s", b"d", b"u", b"f", b"e", b"g", b"E", b"F", b"G", b"du", b"ud", b"hu d",
             b"lu", b"Lu", b"Ld", b"hLf", b"LLf", b"lg", b"x", b"X", b"%", b"%%", b"\n", b"U", b"I",
             b"H", b"S", b"C", b"hh", b"hhd", b"llf", b"eh", b"dh", b"%hlu", b"5.2"]
    cases += [cf_case(f) for f in fixed]
    alpha = b"csdiuefgEFGhlLDxXHICSU%0123.\n -*#"
    for _ in range(1500):
        n = r.randint(0, 7)
        cases.append(cf_case(bytes(r.choice(alpha) for _ in range(n))))
    return cases


def gen_ndec(r):
    cases = []
    for x in [4.0, 0.2, 1 / 3, 1e-10, 1e-9, 123456789012.0]:
        cases.append(ndec_case(d64(x), b"lf"))
    cases.append(ndec_case(d64(123456789012.0), b"le"))
    cases.append(ndec_case(M.single_bits(1 / 3), b"f"))
    cases.append(ndec_case(M.single_bits(0.2), b"f"))
    for _ in range(2500):
        fmt = r.choice([b"lf", b"le", b"lg", b"lE", b"LF", b"lG", b"Lf", b"%.3lf", b"8.2le", b"lf\n"])
        x = rand_double(r)
        if fmt[-1:] in b"fF" or b"f" in fmt or b"F" in fmt:
            if not math.isinf(x) and abs(x) >= 1e77:
                x = x / 1e250
        cases.append(ndec_case(d64(x), fmt))
    for _ in range(1500):
        fmt = r.choice([b"f", b"e", b"g", b"E", b"F", b"G", b"8.3f", b"hlf", b"%.2e"])
        cases.append(ndec_case(M.single_bits(rand_single(r)), fmt))
    return cases


def gen_vpr_real(r):
    cases = []
    ex = [(4.0, b"lf"), (0.2, b"lf"), (1e-10, b"lf"), (0.1 + 0.2, b"lf"), (1 / 3, b"lf"),
          (1234567.5, b"lf"), (-1234.5, b"lf"), (-123.5, b"lf"), (1234.5, b"%.3lf"),
          (12345678.0, b"lg"), (0.00015, b"lg"), (1.5e-7, b"le"), (1.5e7, b"le"),
          (-0.000123, b"le"), (1.2345e-12, b"le"), (1.5e-5, b"lg"), (123456789012.0, b"lg"),
          (1.5e-7, b"le\n"), (3.25, b"lf"), (3.25, b"lf\n"), (3.25, b"\nlf"), (0.0, b"le"),
          (-0.0, b"le"), (0.0, b"%e"), (math.inf, b"le"), (-math.inf, b"lE"), (math.nan, b"lg"),
          (999.9999999996, b"le"), (1e23, b"le"), (1e-307, b"le")]
    for x, f in ex:
        for label in (b"", b"x"):
            cases.append(vpr_case("vpr-real", label, d64(x), f))
    for x, f in [(2.5, b"F"), (2.5, b"f"), (0.2, b"f"), (2 / 3, b"f"), (1.5e-7, b"e"), (1.5e-7, b"f"),
                 (999.99994, b"e"), (FLT_MAX, b"f"), (FLT_MAX, b"e"), (1.4e-45, b"e"), (0.0, b"E")]:
        cases.append(vpr_case("vpr-real", b"", M.single_bits(x), f))
    labels = [b"", b"", b"", b"x", b"Value", b"a%d", b"Diameter - stick", b"L\tR"]
    n = 0
    while n < 6000:
        code = r.choice([M.T_F, M.T_LF])
        whole = r.random() < 0.35
        fmt = real_whole(r) if whole else real_bare(r, code)
        code, _ = M.cf(fmt)
        if code not in (M.T_F, M.T_LF):
            continue
        if code == M.T_F:
            value = M.single_bits(rand_single(r))
        else:
            x = rand_double(r, small_ok=False)
            value = d64(x)
        label = r.choice(labels)
        c = vpr_case("vpr-real", label, value, fmt)
        cases.append(c)
        n += 1
    return cases


def gen_vpr_ties(r):
    """Exact halfway values (k / 2^n), which formatted printing rounds to
    even, through whole formats with fewer decimals than they need, and
    neighbours of powers of ten for the exponent of 'e' and 'g'."""
    cases = []
    for _ in range(1500):
        n = r.randint(1, 12)
        k = 2 * r.randint(0, 2 ** min(n + 8, 40)) + 1
        x = k / 2 ** n * r.choice([1, -1])
        sig = len(("%.17g" % abs(x)).replace(".", "").lstrip("0").rstrip("0")) or 1
        letter = r.choice("fFeEgG")
        if letter in "fF":
            prec = max(0, n - 1 - r.randint(0, 2))
        elif letter in "eE":
            prec = max(0, sig - 2 - r.randint(0, 2))
        else:
            prec = max(0, sig - 1 - r.randint(0, 2))
        flags = r.choice(["", "", "#", "+", " ", "-", "0"])
        width = r.choice(["", "", "12"])
        fmt = ("%" + flags + width + "." + str(prec) + r.choice(["l", ""]) + letter).encode()
        code, _ = M.cf(fmt)
        value = d64(x) if code == M.T_LF else M.single_bits(x)
        c = vpr_case("vpr-ties", b"", value, fmt)
        cases.append(c)
    for _ in range(600):
        p = r.randint(-30, 30)
        x = 10.0 ** p
        bits = struct.unpack("<Q", d64(x))[0] + r.randint(-3, 3)
        x = struct.unpack("<d", struct.pack("<Q", bits))[0]
        fmt = r.choice([b"le", b"lg", b"lE", b"lG", b"%.3le", b"%.0lg", b"%#.4lg", b"%.15lg", b"%.16le"])
        cases.append(vpr_case("vpr-ties", b"", d64(x), fmt))
        fmt = r.choice([b"e", b"g", b"%.3e", b"%.7g", b"%#.0e"])
        cases.append(vpr_case("vpr-ties", b"", M.single_bits(x), fmt))
    return cases


def gen_vpr_heads(r):
    """Whole formats whose conversion is written long (repeated flags, widths
    and precisions with leading zeros) yet fits VIO_FMT_ROOM; and "%%"."""
    cases = []
    values = {M.T_C: b"A", M.T_HD: b"\xc8", M.T_D: struct.pack("<h", 1234), M.T_U: struct.pack("<H", 65535),
              M.T_LD: struct.pack("<i", -123456), M.T_LU: struct.pack("<I", 4000000000),
              M.T_F: M.single_bits(1234.5), M.T_LF: d64(-1234.5), M.T_S: b"abc\0"}
    convs = {M.T_C: "c", M.T_HD: "hd", M.T_D: "d", M.T_U: "u", M.T_LD: "ld", M.T_LU: "lu", M.T_F: "f",
             M.T_LF: "le", M.T_S: "s"}
    for code, conv in convs.items():
        for head in ("-" * 20, "-" * 26, "-" * 29, "-" * 30, "-" * 40, "0" * 33 + "8", "+" * 28 + ".2",
                     "." + "0" * 35 + "3", "-" * 18 + "0" * 12 + "9", " " * 31):
            if "0" in head and code in (M.T_C, M.T_S):
                continue  # the '0' flag is undefined for 'c' and 's'
            fmt = ("%" + head + conv + "|").encode()
            if M.cf(fmt)[0] == code and len(fmt) < M.FMT_ROOM:
                cases.append(vpr_case("vpr-heads", b"", values[code], fmt))
    for v, f in [(struct.pack("<h", 1234), b"%d%%"), (struct.pack("<h", 1234), b"100%% %d"),
                 (d64(12.5), b"%.1lf%%"), (b"abc\0", b"%s%%"), (struct.pack("<h", 1), b"%%d"),
                 (d64(1.5e-7), b"%%%le%%")]:
        cases.append(vpr_case("vpr-heads", b"", v, f))
    return cases


def gen_vpr_loose(r):
    cases = []
    tiny = [5e-324, -5e-324, 1e-310, 1.5e-310, -2.5e-315, 1e-308, 9.99e-309, 1.2345e-320, 4.9e-322]
    for x in tiny:
        for f in (b"le", b"lg", b"lE"):
            cases.append(vpr_case("vpr-loose", b"", d64(x), f))
    for _ in range(30):
        bits = r.getrandbits(52) | (r.randint(0, 1) << 63)
        cases.append(vpr_case("vpr-loose", b"", struct.pack("<Q", bits), r.choice([b"le", b"lg", b"LE"])))
    return cases


def gen_vpr_int(r):
    cases = []
    pk = struct.pack
    ex = [(pk("<h", 12345), b"d"), (pk("<h", -32768), b"d"), (pk("<H", 65535), b"u"),
          (pk("<i", -2147483648), b"ld"), (pk("<I", 4294967295), b"lu"), (b"\xc8", b"hd"),
          (b"\xc8", b"hu"), (b"A", b"c"), (pk("<h", 123), b"d"), (pk("<h", -1234), b"d"),
          (pk("<h", 12345), b"08d"), (pk("<h", -12345), b"08d"), (pk("<h", 12345), b"d m2"),
          (pk("<h", 12345), b"n2=%d"), (pk("<h", 1234), b"-8d|"), (b"\x00", b"c"), (b"\x00", b"c\n"),
          (b"\x00", b"3c")]
    for v, f in ex:
        cases.append(vpr_case("vpr-int", b"", v, f))
    labels = [b"", b"", b"n", b"count", b"%s"]
    for _ in range(4000):
        code = r.choice([M.T_C, M.T_HD, M.T_HU, M.T_D, M.T_U, M.T_LD, M.T_LU])
        fmt = int_whole(r, code) if r.random() < 0.3 else int_bare(r, code)
        got, _ = M.cf(fmt)
        if got != code:
            continue
        cases.append(vpr_case("vpr-int", r.choice(labels), int_value(r, code), fmt))
    return cases


def gen_vpr_text(r):
    cases = []
    fmts = [b"s", b"s", b"10s", b"-10s", b".3s", b"s\n", b"%s!", b"<%-6s>", b"[%.2s]", b"%20s", b"\ns"]
    for _ in range(600):
        text = rand_text(r, r.choice([0, 1, 3, 10, 20, 39, 40, 60, 120]))
        cases.append(vpr_case("vpr-text", r.choice([b"", b"name"]), text + b"\0", r.choice(fmts)))
    return cases


def gen_vpr_refused(r):
    """Formats that the header says vpr refuses with "vpr ERROR", and the
    invalid ones that cf reports."""
    cases = []
    items = [(b"A", b"%5.1f cm"), (b"text\0", b"%ld items"), (b"text\0", b"%lx"), (b"text\0", b"l"),
             (d64(1.5), b"%*lf"), (d64(1.5), b"%.*lf"), (b"\x05\x00", b"*d"), (b"\x05\x00", b"%*d"),
             (b"\x05\x00", b"%d%n"), (b"\x05\x00", b"%d %d"), (d64(1.5), b"%lf %lf"),
             (b"\x05\x00\x00\x00", b"hf"), (b"text\0", b"%s %s"), (b"\x05", b"x"), (b"\x05", b"h"),
             (b"\x05", b""), (b"\x05", b"hl"), (b"\x05", b"D"), (b"\x05\x00", b"%p d")]
    for v, f in items:
        for label in (b"", b"x"):
            cases.append(vpr_case("vpr-refused", label, v, f))
    return cases


PROMPTS = [b"Measured stick/caliper distance", b"Rattle distance", b"", b"n", b"Speed %d",
           b"Width (mm)", b"x" * 60, b"100% sure", b"tab\there"]
UNITS = [b"", b"", b"", b"mm", b"cm", b"kg", b"m/s", b"%s", b"%d%%", b"x" * 34, b"a b", b"y" * 50]

VIN_FORMATS = {
    M.T_C: [b"c", b"c", b"3c"], M.T_S: [b"s", b"l", b"10s"],
    M.T_HD: [b"hd", b"hi", b"hhd"], M.T_HU: [b"hu", b"hhu"], M.T_D: [b"d", b"i", b"5d", b"%d"],
    M.T_U: [b"u", b"08u"], M.T_LD: [b"ld", b"li", b"Ld"], M.T_LU: [b"lu", b"Lu"],
    M.T_F: [b"f", b"e", b"g", b"E", b"F", b"G", b"8.3f", b"%8.2f", b"hlf", b"f\n"],
    M.T_LF: [b"lf", b"le", b"lg", b"LF", b"lE", b"%10.3le", b"Lg", b"%lf", b"lG", b"x=%.2lf"],
}
INVALID_FORMATS = [b"x", b"h", b"", b"hl", b"D", b"X", b"%x"]

INT_DEFAULTS = [0.0, 2.9, -2.9, -1.0, 300.0, 200.0, 4000000000.0, 65535.0, 65536.0, -32768.0,
                70000.0, 127.9, -128.5, 255.99, 2.0 ** 31, -2.0 ** 31, 2.0 ** 32, 2.0 ** 53, 1e19,
                -1e19, 9.2e18, 0.5, -0.5, -0.0, 1e300, 123456.0, -1e-300, math.nan, math.inf,
                -math.inf, 65.0, 4.0]
F_DEFAULTS = [4.0, 0.2, 1 / 3, 1e38, 3.4e38, FLT_MAX, -FLT_MAX, 1e39, -1e300, math.inf, math.nan,
              1.4e-45, 1e-50, 0.0, -0.0, 1.5e-7, 123456.789, 1e10]
LF_DEFAULTS = [4.0, 0.2, 1 / 3, 0.0, -0.0, 1.5e-7, 1e300, -1e-300, math.inf, -math.inf, math.nan,
               -math.nan, 1234567.5, 123456789012.0, 2.5e6]

INT_ANSWERS = [b"", b" ", b"\t", b"abc", b"5abc", b"   7", b"\t-7", b"+5", b"-5", b"+", b"-", b"+-5",
               b"- 5", b"12,345", b"1 2", b"0x10", b"007", b"1e3", b"1.9", b"-0", b"\r5", b"\x0b5",
               b"\x0c5", b"  ", b"-1", b"70000", b"300", b"200", b"-129", b"65535", b"65536",
               b"4294967295", b"4294967296", b"-2147483649", b"99999999999999999999999999",
               b"-123456789012345678901234567890", b"\t \t42 x"]
REAL_ANSWERS = [b"", b" ", b"2.5", b"-.5e-2", b".5", b"5.", b".", b"-", b"+.", b"1e", b"1e+", b"1.2.3",
                b"1 E3", b"1E3", b"1e400", b"-1e400", b"1e-400", b"-1e-400", b"inf", b"nan", b"-inf",
                b"0x1p3", b"  3.25", b"\t-7.5e+2", b"1,234.5", b"abc", b"4.9e-324", b"1.7976931348623158e308",
                b"1.5 E-9", b"150 E-9", b"1e-310", b"-2.5e-320", b"2.2250738585072011e-308",
                b"2.4703282292062328e-324", b"2.4703282292062327e-324", b"-1e-323", b"1.4e-45", b"7e-46", b"150E-9", b"+0", b"-0", b"1e-46", b"1e-40", b"3.4e38", b"3.5e38",
                b"1e39", b"-1e39", b"1e309", b"e5", b"\r2", b"0.1", b"1e+0010", b"00000.000001e6"]
C_ANSWERS = [b"", b"A", b" x", b"\tb", b"xyz", b"\xc8", b"%", b"\x7f", b"\rq", b"5"]
S_ANSWERS = [b"", b"hello", b"  spaced  ", b"   ", b"a%sb%d", b"tab\there", b"\xc8\xe9", b"x\ry"]
ENDINGS = [b"\n", b"\n", b"\n", b"\r\n", b"\r\n", b"", b"\nNEXT\n", b"\r\nNEXT\r\n", b"\nNEXT",
           b"\r\r\n", b"\n\n"]


def rand_int_answer(r):
    k = r.random()
    if k < 0.45:
        return r.choice(INT_ANSWERS)
    if k < 0.8:
        sign = r.choice(["", "", "-", "+"])
        return (r.choice(["", " ", "\t", "  "]) + sign + str(r.randint(0, 10 ** r.randint(1, 25)))
                + r.choice(["", "", "x", " 5", ".7", ","])).encode()
    return (r.choice(["", " "]) + r.choice(["", "-"]) + "".join(r.choice("0123456789") for _ in range(r.randint(30, 70)))).encode()


def rand_real_answer(r, code):
    k = r.random()
    if k < 0.45:
        a = r.choice(REAL_ANSWERS)
    elif k < 0.85:
        x = rand_double(r)
        if math.isnan(x) or math.isinf(x):
            x = 1.25
        form = r.choice(["%r", "%.3e", "%.10g", "%.17g", "%f", "%.0f", "%.12E", "%e"])
        a = (r.choice(["", " ", "\t"]) + form % x + r.choice(["", "", "x", " 5", "e", "E+", ",5"])).encode()
    else:
        a = (r.choice(["", "-"]) + "".join(r.choice("0123456789") for _ in range(r.randint(30, 60)))
             + r.choice(["", ".5", "e-30"])).encode()
    if code == M.T_F:
        m = M.REAL_RE.match(a[:M.LINE - 1])
        if m:
            x = float(m.group(1).decode())
            if FLT_MAX < abs(x) < 2.0 ** 128:
                a = b"3.4e38"  # keep out of the sliver between FLT_MAX and the overflow threshold
    return a


def rand_long_line(r):
    return r.choice([b"1" * 39, b"1" * 40, b"1" * 41, b"1" * 60, b"   " + b"9" * 45, b"0." + b"0" * 40 + b"1",
                     b"1" + b"0" * 45, b"x" * 200, b"-" + b"7" * 38 + b"5", b"12345678901234567890123456789012345678X9",
                     rand_text(r, r.choice([38, 39, 40, 41, 80]))])


def var_bytes(r, code):
    if code == M.T_S:
        text = rand_text(r, r.choice([0, 1, 5, 12, 39]))
        return text + b"\0" + bytes(r.getrandbits(8) for _ in range(63 - len(text)))
    return bytes(r.getrandbits(8) for _ in range(64))


def default_for(r, code):
    k = r.random()
    if code in (M.T_F,):
        x = r.choice(F_DEFAULTS) if k < 0.5 else rand_double(r, small_ok=False)
        if not math.isinf(x) and not math.isnan(x) and FLT_MAX < abs(x) < 2.0 ** 128:
            x = 1e38
        return d64(x)
    if code == M.T_LF:
        x = r.choice(LF_DEFAULTS) if k < 0.4 else rand_double(r, small_ok=False)
        return d64(x)
    if k < 0.5:
        return d64(r.choice(INT_DEFAULTS))
    x = rand_double(r)
    if not math.isinf(x) and not math.isnan(x) and abs(x) >= 2.0 ** 63:
        x = math.fmod(x, 2.0 ** 63)
    return d64(x)


def gen_vin(r):
    cases = []
    z = bytes(64)
    # The worked examples.
    cases.append(vin_case("vin", b"Measured stick/caliper distance", b"lf", d64(4.0), b"", z, b"\n"))
    cases.append(vin_case("vin", b"Rattle distance", b"lf", d64(0.2), b"", z, b"\n"))
    cases.append(vin_case("vin", b"Rattle distance", b"lf", d64(0.2), b"mm", z, b""))
    cases.append(vin_case("vin", b"n", b"d", d64(2.9), b"", z, b"12,345\n"))
    cases.append(vin_case("vin", b"n", b"d", d64(-2.9), b"", z, b"\n"))
    cases.append(vin_case("vin", b"n", b"u", d64(-1.0), b"", z, b"-1\n"))
    cases.append(vin_case("vin", b"n", b"hu", d64(300.0), b"", z, b"300\n"))
    cases.append(vin_case("vin", b"n", b"hd", d64(200.0), b"", z, b"\n"))
    cases.append(vin_case("vin", b"n", b"lu", d64(4000000000.0), b"", z, b"\n"))
    cases.append(vin_case("vin", b"n", b"lf", d64(1.5e-7), b"", z, b"150 E-9\n"))
    cases.append(vin_case("vin", b"n", b"x", d64(1.0), b"", z, b"7\nrest\n"))
    cases.append(vin_case("vin", b"n", b"f", d64(1.0), b"", z, b"1e39\n"))
    for code in range(10):
        for _ in range(800):
            fmt = r.choice(VIN_FORMATS[code])
            if r.random() < 0.15 and code not in (M.T_S,):
                fmt = (real_bare(r, code) if code in (M.T_F, M.T_LF) else int_bare(r, code))
                if M.cf(fmt)[0] != code:
                    continue
            k = r.random()
            if k < 0.06:
                inp = b""
            elif k < 0.14:
                inp = rand_long_line(r) + r.choice(ENDINGS)
            else:
                if code == M.T_S:
                    ans = r.choice(S_ANSWERS) if r.random() < 0.6 else rand_text(r, r.randint(1, 39))
                elif code == M.T_C:
                    ans = r.choice(C_ANSWERS)
                elif code in (M.T_F, M.T_LF):
                    ans = rand_real_answer(r, code)
                else:
                    ans = rand_int_answer(r)
                inp = ans + r.choice(ENDINGS)
            if code == M.T_S and r.random() < 0.03:
                inp = r.choice([b"abc\r", b"\r"])  # a carriage return that no line feed follows
            if code == M.T_F:
                m = M.REAL_RE.match(M.read_line(inp)[0] or b"")
                if m and FLT_MAX < abs(float(m.group(1).decode())) < 2.0 ** 128:
                    continue
            default = default_for(r, code)
            try:
                c = vin_case("vin", r.choice(PROMPTS), fmt, default, r.choice(UNITS), var_bytes(r, code), inp)
            except M.Corner:
                continue
            cases.append(c)
    for _ in range(60):
        cases.append(vin_case("vin", r.choice(PROMPTS), r.choice(INVALID_FORMATS), d64(1.0), r.choice(UNITS),
                              var_bytes(r, M.T_D), r.choice([b"7\nrest\n", b"", b"abc"])))
    return cases


def gen_vin_edge(r):
    """Line ends and lengths around the 39 characters an answer line keeps,
    carriage returns, a read error, and every type at end of input."""
    cases = []
    z = bytes(64)
    old = b"old text\0" + bytes(55)
    lines = []
    for n in (37, 38, 39, 40, 41):
        body = (b"123456789" * 5)[:n]
        for end in (b"\n", b"\r\n", b"\r\r\n", b"", b"\rx\n", b"\r"):
            lines.append(body + end + b"NEXT\n")
            lines.append(body + end)
    lines += [b"\r\n", b"\r", b"\n\r\n", b"5\r6\n", b"\r\n7\n", b"ab\rcd\n", b"x" * 5000 + b"\nNEXT\n",
              b" " * 38 + b"7\n", b" " * 39 + b"7\n", b"-" + b"0" * 37 + b"5\n", b"-" + b"0" * 38 + b"5\n"]
    for inp in lines:
        for fmt in (b"s", b"d", b"c", b"lf", b"f", b"lu"):
            var = old if fmt == b"s" else z
            cases.append(vin_case("vin-edge", b"p", fmt, d64(9.0), b"", var, inp))
    for code in range(10):
        fmt = VIN_FORMATS[code][0]
        for _ in range(3):
            var = var_bytes(r, code)
            default = default_for(r, code)
            cases.append(vin_case("vin-edge", b"p", fmt, default, b"u", var, b"", closed=True))
            cases.append(vin_case("vin-edge", b"p", fmt, default, b"u", var, b""))
    return cases


def gen_vpr_room(r):
    """The header's refusal of a format that does not fit VIO_FMT_ROOM, next
    to formats inside it; values with long display texts."""
    cases = []
    v = struct.pack("<h", 1234)
    for n in (30, 61, 62, 63, 100):
        cases.append(vpr_case("vpr-room", b"", v, b"%d" + b"z" * n))
        cases.append(vpr_case("vpr-room", b"", v, b"d" + b"z" * n))
        cases.append(vpr_case("vpr-room", b"", b"abc\0", b"%s" + b"z" * n))
    for n in (30, 56, 57, 58, 59, 100):
        cases.append(vpr_case("vpr-room", b"", d64(1.5), b"lf" + b"z" * n))
        cases.append(vpr_case("vpr-room", b"", M.single_bits(1.5), b"f" + b"z" * n))
    cases.append(vpr_case("vpr-room", b"", d64(-1.7976931348623157e308), b"lf"))
    cases.append(vpr_case("vpr-room", b"", d64(1.7976931348623157e308), b"lf\n"))
    cases.append(vpr_case("vpr-room", b"", M.single_bits(-FLT_MAX), b"f"))
    # Far wider than any bare conversion can print: refused.
    for f in (b"%.2000lf", b"%2000lf", b"%2000d"):
        c = vpr_case("vpr-room", b"", d64(1.5), f)
        c.expect["out"] = b"vpr ERROR\n"
        cases.append(c)
    # The edges of the display room: fields as wide as the room and one
    # wider, texts with commas and literal text just inside and just beyond.
    for w in (509, 510, 511, 512, 513):
        for f in (b"%%%dd" % w, b"%%%dd|" % w, b"%%-%dd|" % w, b"%%%dhd" % w):
            cases.append(vpr_case("vpr-room", b"", struct.pack("<h", 1234), f))
        cases.append(vpr_case("vpr-room", b"", b"abc\0", b"%%%ds" % w))
        cases.append(vpr_case("vpr-room", b"", b"abc\0", b"%%.%ds|" % w))
        cases.append(vpr_case("vpr-room", b"", d64(-1234.5), b"%%%d.1lf" % w))
        cases.append(vpr_case("vpr-room", b"", d64(1.5e300), b"%%.%dle" % (w - 300)))
    for x in (1e100, 1.7976931348623157e308):
        for f in (b"%.180lf", b"%.200lf", b"%lf", b"%.1lf"):
            cases.append(vpr_case("vpr-room", b"", d64(x), f))
    return cases


def model_examples():
    """The model on the worked examples: a list of failures."""
    bad = []
    dd = d64
    sb = M.single_bits

    def eq(what, got, want):
        if got != want:
            bad.append("%s: model gives %r, the example %r" % (what, got, want))

    for f, c in [(b"lf", 9), (b"hd", 2), (b"hu", 3), (b"ld", 6), (b"lu", 7), (b"Lf", 9), (b"i", 4), (b"hf", 6),
                 (b"hlf", 8), (b"hld", 4), (b"l", 1), (b"h", -3), (b"hl", -1), (b"", -1), (b"D", -1),
                 (b"%8.2f", 8), (b"%10.3le", 9), (b"%d\n", 4), (b"%5.1f cm", 0), (b"%ld items", 1),
                 (b"%lx", 1), (b"%x", -1)]:
        eq("cf " + repr(f), M.cf(f)[0], c)
    for v, f, n in [(dd(4), b"lf", 0), (dd(0.2), b"lf", 1), (dd(1 / 3), b"lf", 9), (sb(1 / 3), b"f", 8),
                    (dd(1e-10), b"lf", 0), (dd(1e-9), b"lf", 9), (dd(123456789012), b"le", 10)]:
        eq("ndec %r %r" % (v, f), M.ndec(v, f)[0], n)
    pk = struct.pack
    for v, f, s in [(dd(4), b"lf", b"4"), (sb(2.5), b"F", b"2.5"), (dd(0.2), b"lf", b"0.2"), (sb(0.2), b"f", b"0.2"),
                    (dd(1e-10), b"lf", b"0"), (dd(0.1 + 0.2), b"lf", b"0.3"), (dd(1 / 3), b"lf", b"0.333333333"),
                    (sb(2 / 3), b"f", b"0.6666667"), (dd(1234567.5), b"lf", b"1,234,567.5"),
                    (dd(-1234.5), b"lf", b"-1,234.5"), (dd(-123.5), b"lf", b"-123.5"),
                    (dd(1234.5), b"%.3lf", b"1,234.500"), (dd(12345678), b"lg", b"12,345,678"),
                    (dd(0.00015), b"lg", b"0.00015"), (pk("<h", 12345), b"d", b"12,345"),
                    (pk("<h", -32768), b"d", b"-32,768"), (pk("<H", 65535), b"u", b"65,535"),
                    (pk("<i", -2147483648), b"ld", b"-2,147,483,648"), (pk("<I", 4294967295), b"lu", b"4,294,967,295"),
                    (b"\xc8", b"hd", b"-56"), (b"\xc8", b"hu", b"200"), (b"A", b"c", b"A"),
                    (dd(1.5e-7), b"le", b"150 E-9"), (dd(1.5e7), b"le", b"15 E6"), (dd(-0.000123), b"le", b"-123 E-6"),
                    (dd(1.2345e-12), b"le", b"1.2345 E-12"), (dd(1.5e-5), b"lg", b"15 E-6"),
                    (dd(123456789012), b"lg", b"123.456789012 E9"), (dd(1.5e-7), b"le\n", b"150 E-9\n"),
                    (sb(1.5e-7), b"e", b"150 E-9"), (sb(2.5e6), b"e", b"2.5 E6"), (dd(5), b"le", b"5 E0"),
                    (b"x", b"x", b"cf ERROR\nvpr ERROR\n")]:
        eq("vpr %r %r" % (v, f), M.vpr(b"", v, f), s)
    eq("vpr label", M.vpr(b"x", dd(3.25), b"lf"), b"x = 3.25")
    eq("vpr label lf\\n", M.vpr(b"x", dd(3.25), b"lf\n"), b"x = 3.25\n")
    eq("vpr label \\nlf", M.vpr(b"x", dd(3.25), b"\nlf"), b"x = 3.25\n")
    z = bytes(64)
    eq("vin stick", M.vin(b"Measured stick/caliper distance", b"lf", dd(4), b"", z, b"\n")["out"],
       b"Measured stick/caliper distance [4] ? ")
    eq("vin stick value", M.vin(b"S", b"lf", dd(4), b"", z, b"\n")["var"][:8], dd(4.0))
    eq("vin rattle", M.vin(b"Rattle distance", b"lf", dd(0.2), b"", z, b"")["out"], b"Rattle distance [0.2] ? ")
    for fmt, dflt, inp, want in [(b"d", 1.0, b"5abc\n", pk("<h", 5)), (b"d", 1.0, b"   7\n", pk("<h", 7)),
                                 (b"d", 1.0, b"abc\n", pk("<h", 1)), (b"d", 2.9, b"\n", pk("<h", 2)),
                                 (b"d", -2.9, b"\n", pk("<h", -2)), (b"u", 1.0, b"-1\n", pk("<H", 65535)),
                                 (b"d", 1.0, b"70000\n", pk("<h", 4464)), (b"hu", 1.0, b"300\n", b"\x2c"),
                                 (b"hu", 300.0, b"\n", b"\x2c"), (b"hd", 200.0, b"\n", pk("<b", -56)),
                                 (b"lu", 4e9, b"\n", pk("<I", 4000000000)), (b"d", 1.0, b"12,345\n", pk("<h", 12)),
                                 (b"c", 1.0, b" x\n", b" "), (b"c", 1.0, b"xyz\n", b"x"),
                                 (b"lf", 1.0, b"150 E-9\n", dd(150.0)), (b"lf", 1.0, b"150E-9\n", dd(150e-9)),
                                 (b"%8.3le", 1.0, b"2.5\n", dd(2.5)), (b"G", 1.0, b"2.5\n", sb(2.5))]:
        got = M.vin(b"p", fmt, dd(dflt), b"", z, inp)["var"][:len(want)]
        eq("vin %r %r %r" % (fmt, dflt, inp), got, want)
    eq("vin unit", M.vin(b"p", b"d", dd(3), b"mm", z, b"")["out"], b"p [3 mm] ? ")
    eq("vin T_S keeps", M.vin(b"p", b"s", dd(3), b"mm", b"old\0" + bytes(60), b"\n")["var"][:4], b"old\0")
    eq("vin T_S blanks", M.vin(b"p", b"s", dd(3), b"mm", b"old\0" + bytes(60), b"  \n")["var"][:3], b"  \0")
    eq("vin T_S prompt", M.vin(b"p", b"s", dd(3), b"mm", b"old\0" + bytes(60), b"")["out"], b"p [old] ? ")
    r = M.vin(b"p", b"x", dd(3), b"", z, b"7\n")
    eq("vin invalid", (r["out"], r["rest"]), (b"p [cf ERROR\nVIN ERROR\n", b"7\n"))
    r = M.vin(b"p", b"f", dd(3), b"", z, b"1e39\n")
    eq("vin overflow", r["status"], 132)
    return bad


# ------------------------------------------------------------ comparison

def compare(c, got):
    """Differences between the model's expectation and the harness's result."""
    f = got.split("\t")
    if f[0] == "error" or len(f) != 6:
        return ["harness could not run the case: %s" % got]
    status, out, err, ret, var, rest = f
    out, err = unesc(out), unesc(err)
    st = int(status[1:]) if status.startswith("x") else None
    if c.loose is not None:
        if st != 0:
            return ["status %s" % status]
        why = c.loose(out)
        return ["printed %r: %s" % (out, why)] if why else []
    e = c.expect
    diffs = []
    if st != e["status"]:
        diffs.append("status: model %d, library %s" % (e["status"], status))
    if out != e["out"]:
        diffs.append("stdout: model %r, library %r" % (e["out"], out))
    if err != e["err"]:
        diffs.append("stderr: model %r, library %r" % (e["err"], err))
    if ret != e["ret"]:
        diffs.append("result: model %s, library %s" % (e["ret"], ret))
    if c.op in ("vin", "vinclosed"):
        if e["var"] is None:
            if var != "-":
                diffs.append("variable: model none (process ended), library %s" % var)
        else:
            gv = bytes.fromhex(var) if var != "-" else None
            if gv is None:
                diffs.append("variable: model %s, library none" % e["var"].hex())
            elif c.code == M.T_S:
                if gv.split(b"\0")[0] != e["var"].split(b"\0")[0] or gv[M.LINE:] != e["var"][M.LINE:]:
                    diffs.append("text variable: model %r, library %r" % (e["var"], gv))
            elif gv != e["var"]:
                w = M.WIDTH.get(c.code, 64)
                diffs.append("variable: model %s|%s, library %s|%s" % (
                    e["var"][:w].hex(), e["var"][w:].hex(), gv[:w].hex(), gv[w:].hex()))
        grest = unesc(rest) if rest != "-" else None
        if grest != e["rest"]:
            diffs.append("input left: model %r, library %r" % (e["rest"], grest))
    return diffs


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    harness = sys.argv[1]
    verbose = "-v" in sys.argv[2:]
    # A harness built for another machine runs under its emulator.
    run = [harness]
    if "--emulator" in sys.argv[2:-1]:
        run = [sys.argv[sys.argv.index("--emulator", 2) + 1], harness]
    t0 = time.time()

    bad = model_examples()
    for b in bad:
        print("MODEL DISAGREES WITH A WORKED EXAMPLE: " + b)
    if bad:
        return 2

    r = random.Random(SEED)
    cases = (gen_cf(r) + gen_ndec(r) + gen_vpr_real(r) + gen_vpr_ties(r) + gen_vpr_heads(r) + gen_vpr_loose(r) + gen_vpr_int(r)
             + gen_vpr_text(r) + gen_vpr_refused(r) + gen_vpr_room(r) + gen_vin(r) + gen_vin_edge(r))
    data = "".join(c.line() + "\n" for c in cases).encode("latin-1")
    proc = subprocess.run(run, input=data, stdout=subprocess.PIPE, timeout=600)
    if proc.returncode != 0:
        print("harness failed with status %d" % proc.returncode)
        return 2
    lines = proc.stdout.decode("latin-1").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if len(lines) != len(cases):
        print("harness gave %d results for %d cases" % (len(lines), len(cases)))
        return 2

    failed = {}
    counts = {}
    for i, (c, got) in enumerate(zip(cases, lines)):
        counts[c.group] = counts.get(c.group, 0) + 1
        diffs = compare(c, got)
        if diffs:
            failed[c.group] = failed.get(c.group, 0) + 1
            print("DIFF #%d [%s] %s" % (i, c.group, c.desc))
            for d in diffs:
                print("    " + d)
        elif verbose:
            print("ok #%d %s" % (i, c.desc))
    total = sum(failed.values())
    summary = ", ".join("%s %d/%d" % (g, failed.get(g, 0), n) for g, n in counts.items())
    print("valueio oracle: %d cases, %d differences (%s) in %.1f s"
          % (len(cases), total, summary, time.time() - t0))
    return 1 if total else 0


if __name__ == "__main__":
    sys.exit(main())
