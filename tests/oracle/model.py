#!/usr/bin/env python3
"""Reference model of the value library valueio: cf, ndec, vpr and vin.

Written from the library's rules for type formats, display and prompting,
and from the choices that the header valueio/valueio.h documents where those
rules leave the choice open.  It does not look at the library's sources.

Choices taken where the rules leave them open (from valueio.h):
engineering notation of zero is "0 E0"; integer defaults that are NaN or
infinite give 0, others go in as the low bits of the exact truncated value;
a T_F default beyond single range becomes an infinity without a fault; only
blanks and tabs are skipped before a number, and a real is a plain decimal
number ("inf", "nan" and hexadecimal give no value); an answer line ends at a
line feed, a carriage return just before it belongs to the line end, and a
longer line keeps its first 39 characters, the rest of it being discarded; a
working format longer than VIO_FMT_ROOM - 1 characters, an unsuitable
conversion, '*', '%n' or a second conversion is refused with "vpr ERROR", as
are a field or precision wider than the display room (512 with the
terminator) and a display text other than a T_S text that does not fit it;
the trial texts of ndec always fit their room, so bare conversions are shown
whole.  Formatted printing rounds
exactly (the C library's way).  Engineering notation of doubles below
1e-308 is the implementer's: the model raises Corner there.

Texts are bytes throughout: a type format, a label, a value of type T_S, an
answer line.  Python's %-formatting of reals rounds exactly, as the C
library's printf does; single precision goes through struct.
"""

import math
import re
import struct

T_C, T_S, T_HD, T_HU, T_D, T_U, T_LD, T_LU, T_F, T_LF = range(10)
NAMES = ["T_C", "T_S", "T_HD", "T_HU", "T_D", "T_U", "T_LD", "T_LU", "T_F", "T_LF"]

# Bytes of the caller's variable by type code (T_S: a text).
WIDTH = {T_C: 1, T_HD: 1, T_HU: 1, T_D: 2, T_U: 2, T_LD: 4, T_LU: 4, T_F: 4, T_LF: 8}

REAL_LETTERS = b"eEfFgG"
TOLERANCE = 1e-9  # ndec's read-back tolerance, absolute, strict
LINE = 40         # answer line: 39 characters and the terminator
FMT_ROOM = 64     # valueio.h, VIO_FMT_ROOM: room for one working format and its terminator
DISP_ROOM = 512   # valueio.h: the display room, a display text and its terminator

FAULT_OVERFLOW = 4
FAULT_WORDS = {1: b"invalid", 3: b"divide by 0", 4: b"overflow"}


class Fault(Exception):
    """A floating-point fault that ends the process (Overview, Conventions)."""

    def __init__(self, number):
        super().__init__(number)
        self.number = number


def fault_report(n):
    return (b"\r\nrun-time error M61%02d: MATH\r\n- floating-point error: " % n
            + FAULT_WORDS[n] + b"\r\n")


class Corner(Exception):
    """The model reached a corner that the rules leave to the implementer."""


# ------------------------------------------------------------ numbers

def to_single(x):
    """Nearest single (ties to even) as a Python float; second item tells
    whether a finite x overflowed to an infinity."""
    try:
        return struct.unpack("<f", struct.pack("<f", x))[0], False
    except OverflowError:
        return math.copysign(math.inf, x), True


def single_bits(x):
    return struct.pack("<f", to_single(x)[0])


def f32(b):
    return struct.unpack("<f", b[:4])[0]


def f64(b):
    return struct.unpack("<d", b[:8])[0]


def signed(v, bits):
    v &= (1 << bits) - 1
    return v - (1 << bits) if v >> (bits - 1) else v


def has_any(text, chars):
    return any(c in text for c in chars)


# ------------------------------------------------------------ cf

def cf(fmt):
    """Type code of a type format, and what cf prints."""
    if b"c" in fmt:
        return T_C, b""
    if b"s" in fmt:
        return T_S, b""
    code = -1
    if b"d" in fmt or b"i" in fmt:
        code = 4
    if b"u" in fmt:
        code = 5
    if has_any(fmt, REAL_LETTERS):
        code = 8
    if b"h" in fmt:
        code -= 2
    if b"l" in fmt or b"L" in fmt:
        code += 1 if code == 8 else 2
    return code, (b"cf ERROR\n" if code < 0 else b"")


def real_letter(fmt):
    """Index and value of the first character of fmt that is one of eEfFgG."""
    for i, c in enumerate(fmt):
        if c in REAL_LETTERS:
            return i, chr(c)
    return None, None


# ------------------------------------------------------------ formatted printing

CONV_RE = re.compile(rb"%([-+ #0]*)([0-9]+|\*)?(?:\.([0-9]*|\*))?(hh|h|ll|l|L|q|j|z|Z|t)?(.?)", re.S)


def parse_format(fmt):
    """Split a printf format into literal pieces (bytes) and conversions (dict)."""
    pieces, i, lit = [], 0, b""
    while i < len(fmt):
        if fmt[i:i + 1] != b"%":
            lit += fmt[i:i + 1]
            i += 1
            continue
        if fmt[i:i + 2] == b"%%":
            lit += b"%"
            i += 2
            continue
        m = CONV_RE.match(fmt, i)
        if lit:
            pieces.append(lit)
            lit = b""
        prec = m.group(3)
        pieces.append({
            "flags": m.group(1).decode(),
            "width": m.group(2).decode() if m.group(2) else None,
            "prec": prec.decode() if prec is not None else None,
            "length": (m.group(4) or b"").decode(),
            "conv": m.group(5).decode("latin-1"),
            "text": m.group(0),
        })
        i = m.end()
    if lit:
        pieces.append(lit)
    return pieces


def pad(body, cnv, zero_ok):
    """Pad a converted body (sign, prefix, digits) to the field width."""
    sign, prefix, digits = body
    width = int(cnv["width"]) if cnv["width"] else 0
    text = sign + prefix + digits
    if len(text) >= width:
        return text
    if "-" in cnv["flags"]:
        return text + b" " * (width - len(text))
    if "0" in cnv["flags"] and zero_ok:
        return sign + prefix + b"0" * (width - len(text)) + digits
    return b" " * (width - len(text)) + text


def format_int(cnv, value, code):
    """One integer or character conversion of C's printf; value is what the
    conversion receives (an int, or a long for T_LD and T_LU)."""
    conv = cnv["conv"]
    if conv == "c":
        return pad((b"", b"", bytes([value & 0xFF])), cnv, False)
    if code in (T_LD, T_LU) or cnv["length"] in ("l", "ll", "L", "q", "j"):
        bits = 64
    elif cnv["length"] == "hh":
        bits = 8
    elif cnv["length"] == "h":
        bits = 16
    else:
        bits = 32
    if conv in "di":
        v = signed(value, bits)
    else:
        v = value & ((1 << bits) - 1)
    base = {"d": 10, "i": 10, "u": 10, "o": 8, "x": 16, "X": 16}[conv]
    digits = {10: "%d", 8: "%o", 16: "%x"}[base] % abs(v)
    if conv == "X":
        digits = digits.upper()
    prec = cnv["prec"]
    if prec is not None:
        p = int(prec or "0")
        digits = digits.rjust(p, "0")
        if p == 0 and v == 0:
            digits = ""
    prefix = ""
    if "#" in cnv["flags"]:
        if conv == "o" and not digits.startswith("0"):
            digits = "0" + digits
        if conv in "xX" and v != 0:
            prefix = "0" + conv
    sign = ""
    if conv in "di":
        sign = "-" if v < 0 else "+" if "+" in cnv["flags"] else " " if " " in cnv["flags"] else ""
    return pad((sign.encode(), prefix.encode(), digits.encode()), cnv, prec is None)


def format_text(cnv, text):
    if cnv["prec"] is not None:
        text = text[:int(cnv["prec"] or "0")]
    return pad((b"", b"", text), cnv, False)


def format_real(cnv, x):
    """One real conversion of C's printf (the value as a double)."""
    conv = cnv["conv"]
    if math.isnan(x) or math.isinf(x):
        neg = math.copysign(1.0, x) < 0
        sign = b"-" if neg else b"+" if "+" in cnv["flags"] else b" " if " " in cnv["flags"] else b""
        word = b"nan" if math.isnan(x) else b"inf"
        if conv in "EFGA":
            word = word.upper()
        return pad((sign, b"", word), cnv, False)
    py = "%" + cnv["flags"] + (cnv["width"] or "")
    if cnv["prec"] is not None:
        py += "." + (cnv["prec"] or "0")
    py += conv
    return (py % x).encode()


def real_conv(prec, conv):
    return {"flags": "", "width": None, "prec": str(prec), "length": "", "conv": conv}


def strtod(text):
    """Leading number of a text that printf made of a real."""
    return float(text.decode())


# ------------------------------------------------------------ ndec

def ndec_value(v, fmt):
    """ndec for a value already read at its width (a float holding a single
    for T_F)."""
    code, _ = cf(fmt)
    _, letter = real_letter(fmt)
    for i in range(10):
        text = format_real(real_conv(i, letter), v)
        back = strtod(text)
        if code == T_F:
            back = to_single(back)[0]
        if abs(v - back) < TOLERANCE:
            return i
    return 10


def read_real(code, value):
    return f32(value) if code == T_F else f64(value)


def ndec(value, fmt):
    """ndec(address of value, fmt): value is the raw bytes (4 for T_F, else 8)."""
    code, out = cf(fmt)
    return ndec_value(read_real(code, value), fmt), out


# ------------------------------------------------------------ vpr

def is_digit(c):
    return 0x30 <= c <= 0x39


def group(num):
    """Digit grouping of one printed number (the conversion's output only)."""
    if not any(is_digit(c) for c in num):
        return num
    dp = num.find(b".")
    if dp >= 0:
        end = dp
    else:
        end = max(i for i, c in enumerate(num) if is_digit(c)) + 1
    start = end
    while start > 0 and is_digit(num[start - 1]):
        start -= 1
    out = bytearray(num)
    p = end - 3
    while p > start:
        out[p:p] = b","
        p -= 3
    return bytes(out)


def engineering(v, code):
    """Engineering notation of a finite real: (mantissa text, exponent text)."""
    if v == 0:
        return b"0", b" E0"  # the header's choice for zero
    a = abs(v)
    e = math.floor(math.log10(a))
    try:
        p = 10.0 ** (-e)
    except OverflowError:
        raise Corner("double below 1e-308 in engineering notation") from None
    if code == T_F:
        m = to_single(a * p)[0]
    else:
        m = a * p
    while not (abs(e) % 3 == 0 and m >= 1):
        m = m * 10
        if code == T_F:
            m = to_single(m)[0]
        e -= 1
    m = m * (1.0 if v > 0 else -1.0)
    if code == T_F:
        n = ndec_value(m, b"f")
    else:
        n = ndec_value(m, b"lf")
    return format_real(real_conv(n, "f"), m), b" E%d" % e


class Refused(Exception):
    """A format that the header says vpr refuses with "vpr ERROR"."""


INT_CONVS = "cdiouxX"
REAL_CONVS = "aAeEfFgG"


def fits(working):
    """valueio.h: a working format that does not fit VIO_FMT_ROOM is refused."""
    if len(working) > FMT_ROOM - 1:
        raise Refused("working format too long")


def one_conversion(working, suits):
    fits(working)
    pieces = parse_format(working)
    convs = [p for p in pieces if isinstance(p, dict)]
    if len(convs) != 1:
        raise Refused("not exactly one conversion")
    cnv = convs[0]
    if cnv["width"] == "*" or cnv["prec"] == "*":
        raise Refused("'*'")
    # valueio.h: a field or precision wider than the display room.
    for field in (cnv["width"], cnv["prec"]):
        if field and int(field) > DISP_ROOM:
            raise Refused("field wider than the display room")
    if cnv["conv"] == "" or cnv["conv"] not in suits:
        raise Refused("unsuitable conversion")
    k = pieces.index(cnv)
    prefix = b"".join(pieces[:k])
    suffix = b"".join(pieces[k + 1:])
    return prefix, cnv, suffix


def display_text(value, fmt, code):
    """vpr's display text of the value (raw bytes) for a valid code."""
    working = fmt if b"%" in fmt else b"%" + fmt
    if code in (T_F, T_LF):
        v = read_real(code, value)
        if b"%" not in fmt:
            idx, letter = real_letter(fmt)
            n = ndec_value(v, fmt)
            cnv = real_conv(n, letter)
            prefix, suffix = b"", fmt[idx + 1:]
            fits(working)  # the working format of step 2 (the header does not say which)
        else:
            prefix, cnv, suffix = one_conversion(working, REAL_CONVS)
        num = format_real(cnv, v)
        if b"e" in num or b"E" in num:
            mant, expo = engineering(v, code)
            return prefix + group(mant) + expo + suffix
        return prefix + group(num) + suffix
    if code == T_S:
        prefix, cnv, suffix = one_conversion(working, "s")
        text = value.split(b"\0")[0]
        return prefix + format_text(cnv, text) + suffix
    prefix, cnv, suffix = one_conversion(working, INT_CONVS)
    if code in (T_C, T_HD):
        arg = signed(value[0], 8)
    elif code == T_HU:
        arg = value[0]
    elif code == T_D:
        arg = struct.unpack("<h", value[:2])[0]
    elif code == T_U:
        arg = struct.unpack("<H", value[:2])[0]
    elif code == T_LD:
        arg = struct.unpack("<i", value[:4])[0]
    else:
        arg = struct.unpack("<I", value[:4])[0]
    num = format_int(cnv, arg, code)
    if T_D <= code <= T_LU:
        num = group(num)
    return prefix + num + suffix


def vpr(label, value, fmt):
    """Everything vpr(label, address of value, fmt) prints; value is raw bytes
    (a terminated text for T_S)."""
    code, out = cf(fmt)
    if code < 0:
        return out + b"vpr ERROR\n"
    try:
        text = display_text(value, fmt, code)
    except Refused:
        return out + b"vpr ERROR\n"
    # valueio.h: a printed text that does not fit the display room; a T_S
    # text is printed directly.
    if code != T_S and len(text) > DISP_ROOM - 1:
        return out + b"vpr ERROR\n"
    text = text.split(b"\0")[0]  # the display text is a terminated text
    if label:
        out += label + b" = "
    out += text
    if b"\n" in fmt and b"\n" not in text:
        out += b"\n"
    return out


# ------------------------------------------------------------ vin

def read_line(inp):
    """One answer line from the input: (line or None at end of input, rest)."""
    if not inp:
        return None, b""
    lf = inp.find(b"\n")
    if lf < 0:
        raw, rest = inp, b""
    else:
        raw, rest = inp[:lf], inp[lf + 1:]
        if raw.endswith(b"\r"):
            raw = raw[:-1]
    return raw[:LINE - 1], rest


def convert_default(code, d, def_bits):
    """The default converted to the variable's type, as raw bytes."""
    if code == T_LF:
        return def_bits
    if code == T_F:
        return single_bits(d)
    if math.isnan(d) or math.isinf(d):
        n = 0
    else:
        n = int(d)  # truncation toward zero, exact
    w = WIDTH[code]
    return (n & ((1 << (8 * w)) - 1)).to_bytes(w, "little")


INT_RE = re.compile(rb"[ \t]*([+-]?[0-9]+)")
REAL_RE = re.compile(rb"[ \t]*([+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][+-]?[0-9]+)?)")


def scan(code, line):
    """Raw bytes of the value scanned from the line, or None."""
    if line is None or line == b"":
        return None
    if code == T_C:
        return line[:1]
    if code in (T_F, T_LF):
        m = REAL_RE.match(line)
        if not m:
            return None
        x = float(m.group(1).decode())
        if code == T_LF:
            return struct.pack("<d", x)
        s, overflow = to_single(x)
        if overflow:
            raise Fault(FAULT_OVERFLOW)
        return struct.pack("<f", s)
    m = INT_RE.match(line)
    if not m:
        return None
    w = WIDTH[code]
    return (int(m.group(1)) & ((1 << (8 * w)) - 1)).to_bytes(w, "little")


def vin(prompt, fmt, def_bits, unit, var, inp):
    """vin(prompt, var, fmt, default, unit) with the given input.

    Returns a dict: status (exit status, 0 when vin returned), out, err,
    var (the variable's bytes afterwards; None when the process ended) and
    rest (the input left unread; None when the process ended)."""
    out = prompt + b" ["
    tail = b" " + unit + b"] ? " if unit else b"] ? "
    code, msg = cf(fmt)
    out += msg
    if code < 0 or code > 9:
        return {"status": 0, "out": out + b"VIN ERROR\n", "err": b"", "var": var, "rest": inp}
    if code == T_S:
        cur = var.split(b"\0")[0]
        out += cur + b"] ? "
        line, rest = read_line(inp)
        if line:
            var = line + b"\0" + var[len(line) + 1:]
        return {"status": 0, "out": out, "err": b"", "var": var, "rest": rest}
    d = f64(def_bits)
    copy = convert_default(code, d, def_bits)
    out += vpr(b"", copy, fmt) + tail
    line, rest = read_line(inp)
    try:
        got = scan(code, line)
    except Fault as f:
        return {"status": 128 + f.number, "out": out, "err": fault_report(f.number),
                "var": None, "rest": None}
    if got is None:
        got = copy
    var = got + var[len(got):]
    return {"status": 0, "out": out, "err": b"", "var": var, "rest": rest}
