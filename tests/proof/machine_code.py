#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
"""machine_code.py ISA OBJDUMP LIBRARY DRIVER EMULATOR...: the proof of
the built library's machine code, as QEMU reads it.

EMULATOR... (a qemu-user program and its options, or with no operating
system a qemu-system one, whose DRIVER has the static LIBRARY linked in)
runs DRIVER, which calls each of the six in LIBRARY; QEMU logs each
function's one
translation block as TCG ops, before its optimizer (-d op) and after it
(-d op_opt).  Each is translated to z3 bit-vectors, with the arguments,
every other register, memory, the CPU state and every value that TCG
leaves undefined free, and z3 proves, for every a and b and every entry
state that instruction_sets.py (beside this file) allows:
  - the result is RFC 1982's answer, exactly 0 or 1, extended as the ABI
    extends 32-bit values;
  - the function returns to its caller, with the stack pointer and every
    register the ABI preserves as they were;
  - it stores nothing to memory.
QEMU's version is read from QEMU itself (--version), and the forms of
its log from that version's facts in qemu_versions.py (beside this
file), the newest's for a version that it does not know.
An op, a helper or a form that the translator does not know, or a
function that is not one block, fails it, as does a run that proves less
than every property of the six, both logs.  A property that does not
hold is shown with the pair (and the entry state) that breaks it.
"""
import copy
import os
import re
import subprocess
import sys
import tempfile
import time

import z3

# The facts beside this file, read without writing bytecode into the
# source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import instruction_sets  # noqa: E402  (beside this file)
import qemu_versions  # noqa: E402  (beside this file)

FUNCTIONS = ("lt", "gt", "le", "ge", "eq", "ne")
STAGES = (("op", "OP:"), ("op_opt", "OP after optimization and liveness analysis:"))


# Something that the translator does not know: the proof fails.
Unknown = instruction_sets.Unknown


# RFC 1982's definition, SERIAL_BITS = 32, with the half-way pair neither
# earlier nor later: i1 < i2 when (i1 < i2 and i2 - i1 < 2^31) or
# (i1 > i2 and i1 - i2 > 2^31), in numbers wide enough (34 bits) that
# nothing wraps.
def rfc1982(name, a, b):
    i1, i2 = z3.ZeroExt(2, a), z3.ZeroExt(2, b)
    half = z3.BitVecVal(2**31, 34)
    lt, gt = z3.ULT, z3.UGT
    earlier = z3.Or(z3.And(lt(i1, i2), lt(i2 - i1, half)), z3.And(gt(i1, i2), gt(i1 - i2, half)))
    later = z3.Or(z3.And(lt(i1, i2), gt(i2 - i1, half)), z3.And(gt(i1, i2), lt(i1 - i2, half)))
    return {
        "lt": earlier,
        "gt": later,
        "le": z3.Or(i1 == i2, earlier),
        "ge": z3.Or(i1 == i2, later),
        "eq": i1 == i2,
        "ne": i1 != i2,
    }[name]


# --- Finding the six and their blocks -----------------------------------


def entry_points(objdump, program):
    """{function: (address in the file, bytes up to the next symbol, its
    code as objdump shows it: the bytes of each instruction)}."""
    listing = subprocess.run([objdump, "-d", program], capture_output=True, text=True, check=True).stdout
    found = {}
    for m in re.finditer(r"^([0-9a-f]+) <\.?quv_serial_([a-z]{2})>:\n((?:[ \t]*[0-9a-f]+:.*\n)*)", listing, re.M):
        if m.group(2) not in FUNCTIONS:
            continue
        lines = m.group(3).splitlines()
        code = " ".join(line.split("\t")[1].strip() for line in lines if line.count("\t") >= 2)
        last = int(lines[-1].split(":")[0], 16) if lines else int(m.group(1), 16)
        found[m.group(2)] = (int(m.group(1), 16), last + 1 - int(m.group(1), 16), code)
    missing = [f for f in FUNCTIONS if f not in found]
    if missing:
        raise Unknown(f"{objdump} -d {program} shows no code for quv_serial_{', quv_serial_'.join(missing)}")
    return found


def linked_entry_points(objdump, library, driver):
    """The six's entry points: the shared library's own, or, for a static
    library, where the driver has them, which must be the library's code,
    byte for byte."""
    own = entry_points(objdump, library)
    if not library.endswith(".a"):
        return own
    linked = entry_points(objdump, driver)
    for function, (_, _, code) in own.items():
        if not linked[function][2].startswith(code):
            raise Unknown(f"quv_serial_{function} in {driver} is not the code of {library}")
    return linked


def run_driver(emulator, driver, log):
    """Runs the driver once, QEMU logging every block it translates into
    LOG (where the loader puts the library, which the driver prints, may
    change from run to run: QEMU 10 places it at random)."""
    command = emulator[:1] + ["-d", "in_asm,op,op_opt", "-D", log] + emulator[1:] + [driver]
    done = subprocess.run(command, capture_output=True, text=True, stdin=subprocess.DEVNULL)
    if done.returncode != 0:
        raise Unknown(f"{' '.join(command)} exited with {done.returncode}: {done.stdout}{done.stderr}")
    # Semihosting writes the program's output to QEMU's standard error.
    output = done.stdout + done.stderr
    m = re.search(r"^libquv ([0-9a-f]+)$", output, re.M)
    if not m:
        raise Unknown(f"the driver did not say where the library is: {output}")
    return int(m.group(1), 16), output


def check_flags(facts, qemu, output):
    """The model of x86's cc_compute_all against the flags that QEMU gave
    the driver's additions, subtractions and ands: the number checked."""
    _, function = facts.helpers["cc_compute_all"]
    status = 0x8D5  # OF, SF, ZF, AF, PF, CF
    checked = 0
    for m in re.finditer(r"^flags (add|sub|logic) (8|16|32|64) ([0-9a-f]+) ([0-9a-f]+) ([0-9a-f]+)$", output, re.M):
        kind, bits = m.group(1), int(m.group(2))
        x, y, seen = (int(m.group(i), 16) for i in (3, 4, 5))
        mask = (1 << bits) - 1
        r = {"add": x + y, "sub": x - y, "logic": x & y}[kind] & mask
        op = qemu.cc_op(kind, bits)
        value = z3.BitVecVal
        model = function(qemu, value(r, facts.bits), value(0 if kind == "logic" else y, facts.bits),
                         value(0, facts.bits), value(op, 32))
        got = z3.simplify(model).as_long() & status
        if got != seen & status:
            raise Unknown(f"the flags model gives 0x{got:x} for {kind} {bits} 0x{x:x} 0x{y:x}, QEMU 0x{seen & status:x}")
        checked += 1
    if checked < 100:
        raise Unknown(f"the driver printed {checked} flags of QEMU's, not the table of them")
    return checked


def check_cc_ops(facts, qemu, text):
    """x86's numbering of cc_op in the version's facts against QEMU's own:
    the cc_op that its log gives the flags of each of the driver's
    additions, subtractions and ands, which the pushf after it syncs
    before it reads them.  The number checked."""
    instruction = r"^0x([0-9a-f]+):\s+(?:[0-9a-f]{2} )+\s*"
    seen = {}
    for chunk in text.split("\nIN:")[1:]:
        pairs = re.finditer(instruction + r"(add|sub|and)([wlq])\s+%\w+, %\w+\n" + instruction + r"pushf[wlq]?\s*$",
                            chunk, re.M)
        for m in pairs:
            kind, bits = {"and": "logic"}.get(m.group(2), m.group(2)), {"w": 16, "l": 32, "q": 64}[m.group(3)]
            heading = "\n" + STAGES[1][1] + "\n"
            if heading not in chunk:
                raise Unknown(f"block 0x{m.group(1)}: no '{STAGES[1][1]}' section in the log")
            after = re.search(rf"^ ---- 0*{m.group(4)} .*\n((?: (?!---- ).*\n)*)", chunk.split(heading, 1)[1], re.M)
            number = re.search(r"^ mov_i32 cc_op,\$(0x[0-9a-f]+)", after.group(1) if after else "", re.M)
            if not number:
                raise Unknown(f"the log gives no cc_op to the flags of the driver's {kind} of {bits} bits "
                              f"at 0x{m.group(1)}")
            if int(number.group(1), 16) != qemu.cc_op(kind, bits):
                raise Unknown(f"QEMU's log numbers the cc_op of {kind} of {bits} bits {number.group(1)}, "
                              f"QEMU {qemu.name}'s facts (qemu_versions.py) 0x{qemu.cc_op(kind, bits):x}")
            seen[(kind, bits)] = seen.get((kind, bits), 0) + 1
    want = {(kind, bits) for kind in ("add", "sub", "logic") for bits in (16, 32, 64) if bits <= facts.bits}
    if set(seen) != want:
        raise Unknown(f"the log shows the cc_op of the driver's operations {sorted(seen)}, "
                      f"not of each of {sorted(want)}")
    return sum(seen.values())


def blocks(text, wanted):
    """[(guest address, {stage: [op line]})] of the blocks of a QEMU log
    whose address is wanted."""
    found = []
    for chunk in text.split("\nIN:")[1:]:
        m = re.search(r"^0x([0-9a-f]+):", chunk, re.M)
        if not m:
            raise Unknown(f"a block of the log without an address: {chunk[:200]}")
        if not wanted(int(m.group(1), 16)):
            continue
        stages = {}
        for stage, heading in STAGES:
            if "\n" + heading + "\n" not in chunk:
                raise Unknown(f"block 0x{m.group(1)}: no '{heading}' section in the log")
            body = chunk.split("\n" + heading + "\n", 1)[1]
            lines = []
            for line in body.split("\n"):
                if line and not line.startswith(" "):
                    break
                lines.append(line)
            stages[stage] = [line for line in lines if line.strip()]
        found.append((int(m.group(1), 16), stages))
    return found


# --- The translator -------------------------------------------------------

CONDITIONS = {
    "eq": lambda a, b: a == b,
    "ne": lambda a, b: a != b,
    "lt": lambda a, b: a < b,
    "ge": lambda a, b: a >= b,
    "le": lambda a, b: a <= b,
    "gt": lambda a, b: a > b,
    "ltu": z3.ULT,
    "geu": z3.UGE,
    "leu": z3.ULE,
    "gtu": z3.UGT,
    "tsteq": lambda a, b: a & b == 0,
    "tstne": lambda a, b: a & b != 0,
    "always": lambda a, b: z3.BoolVal(True),
    "never": lambda a, b: z3.BoolVal(False),
}

# A memory access's sign and size, as QEMU prints it after the byte order
# (each version's form of the whole is in qemu_versions.py).
MEMOPS = {"ub": (8, False), "sb": (8, True), "uw": (16, False), "sw": (16, True), "ul": (32, False),
          "sl": (32, True), "q": (64, False)}


def width_of(op):
    m = re.search(r"_i(32|64)$", op)
    if not m:
        raise Unknown(f"op {op}: no _i32 or _i64")
    return int(m.group(1))


class Path:
    """The values along one path through the block so far, its condition
    and its register window (SPARC: how many saves deep)."""

    def __init__(self, cond, values, env, depth=0):
        self.cond, self.values, self.env, self.depth = cond, values, env, depth


class Block:
    """One function's block, in one stage, run symbolically."""

    def __init__(self, isa, facts, qemu, ops, memory, entry, name):
        self.isa, self.facts, self.ops, self.memory, self.entry, self.name = isa, facts, ops, memory, entry, name
        self.qemu = qemu
        self.env0 = z3.Array(f"env_{name}", z3.BitVecSort(64), z3.BitVecSort(8))
        self.path = Path(z3.BoolVal(True), {}, self.env0)
        self.pending = {}  # label: [Path]
        self.exits = []  # (kind, Path)
        self.stores = []  # (condition, text)
        self.undefined = 0
        self.helper_out = {}
        self.env_stored = set()
        self.carry = None  # the carry that an op left for the next

    # Values ----------------------------------------------------------

    def fresh(self, width, why):
        self.undefined += 1
        return z3.BitVec(f"undefined{self.undefined}_{why}_{self.name}", width)

    def is_temp(self, word):
        return re.fullmatch(r"(tmp|loc|ebb)[0-9]+", word) is not None

    def global_width(self, word):
        return self.facts.width(word)

    def physical(self, word):
        """The register that a windowed register's name means in the
        current window (SPARC): at depth 0 the caller's, whose outs are
        the ins of depth 1, whose locals and outs are its own."""
        depth = self.path.depth
        if not self.facts.windows or not re.fullmatch(r"[ilo][0-7]", word) or depth == 0:
            return word
        if word[0] == "i":
            return f"o{word[1]}" if depth == 1 else f"w{depth - 1}.o{word[1]}"
        return f"w{depth}.{word}"

    def get(self, word, width):
        word = self.physical(word)
        if word.startswith("$"):
            return z3.BitVecVal(int(word[1:], 0) & ((1 << width) - 1), width)
        if word == "env":
            raise Unknown(f"env used as a value in {self.current}")
        values = self.path.values
        if word in values:
            value = values[word]
        elif self.is_temp(word):
            value = values[word] = self.fresh(width, word)
        else:
            value = self.entry.reg(word)
        if value.size() != width:
            raise Unknown(f"{word} is {value.size()} bits, used as {width} in '{self.current}'")
        return value

    def width_now(self, word):
        """The width of a value as it stands (None for a constant or a
        temporary not yet written)."""
        if word in self.path.values:
            return self.path.values[word].size()
        if word.startswith("$") or self.is_temp(word):
            return None
        return self.facts.width(word)

    def set(self, word, value):
        word = self.physical(word)
        if word.startswith("$") or word == "env":
            raise Unknown(f"'{self.current}' writes {word}")
        if not self.is_temp(word):
            want = self.global_width(word)
            if value.size() != want:
                raise Unknown(f"'{self.current}' writes {value.size()} bits to {word}, which is {want} bits")
        self.path.values[word] = z3.simplify(value)

    # Paths -----------------------------------------------------------

    def branch(self, cond, label):
        taken = Path(z3.And(self.path.cond, cond), dict(self.path.values), self.path.env, self.path.depth)
        self.pending.setdefault(label, []).append(taken)
        self.path = Path(z3.And(self.path.cond, z3.Not(cond)), self.path.values, self.path.env, self.path.depth)

    def end(self, kind):
        if kind == "return" and self.path.depth != 0:
            raise Unknown(f"'{self.current}' returns in another register window than the caller's")
        self.exits.append((kind, self.path))
        self.path = Path(z3.BoolVal(False), {}, self.env0)

    def label(self, label):
        for other in self.pending.pop(label, []):
            self.path = self.merge(other, self.path)

    def merge(self, one, two):
        if z3.is_false(z3.simplify(two.cond)):
            return one
        if one.depth != two.depth:
            raise Unknown(f"'{self.current}' joins paths in different register windows")
        values = {}
        for word in set(one.values) | set(two.values):
            probe = one.values.get(word, two.values.get(word))
            width = probe.size()
            a = one.values[word] if word in one.values else self.lookup(two, word, width)
            b = two.values[word] if word in two.values else self.lookup(one, word, width)
            values[word] = z3.If(one.cond, a, b)
        env = one.env if one.env.eq(two.env) else z3.If(one.cond, one.env, two.env)
        return Path(z3.Or(one.cond, two.cond), values, env, one.depth)

    def lookup(self, path, word, width):
        if self.is_temp(word):
            return self.fresh(width, word)
        return self.entry.reg(word)

    # The ops -----------------------------------------------------------

    def run(self):
        ops = [re.split(r"\s{2,}", line.strip())[0] for line in self.ops]
        ops = [op for op in ops if not op.startswith("---- ")]
        exits = "|".join(f"0x{at % (1 << 64):x}" for at in self.qemu.exit_at)
        # Every block opens with the check for an exit request: it leaves
        # before the first instruction, with nothing done, and the block
        # runs again.
        if (
            len(ops) < 2
            or not re.fullmatch(rf"ld_i32 ((?:{self.qemu.opening})[0-9]+),env,\$({exits})", ops[0])
            or not re.fullmatch(r"brcond_i32 " + ops[0].split()[1].split(",")[0] + r",\$0x0,lt,(\$L[0-9]+)", ops[1])
        ):
            raise Unknown(f"the block does not open with QEMU {self.qemu.name}'s exit-request check: {ops[:2]}")
        retry = ops[1].split(",")[-1]
        ops = ops[2:]
        for index, op in enumerate(ops):
            self.current = op
            if op == f"set_label {retry}":
                if z3.is_false(z3.simplify(self.path.cond)) and ops[index + 1 :] and re.fullmatch(
                    r"exit_tb \$0x[0-9a-f]+", ops[index + 1]
                ) and len(ops) == index + 2 and retry not in self.pending:
                    break
                raise Unknown(f"the exit request's label {retry} is reached other than from the block's start")
            try:
                self.step(op)
            except (IndexError, KeyError, ValueError) as error:
                raise Unknown(f"a form of an op that the translator does not know: '{op}' ({error!r})") from None
        else:
            raise Unknown("the block's exit-request label is not at its end")
        if not z3.is_false(z3.simplify(self.path.cond)):
            raise Unknown("a path runs off the end of the block")
        if self.pending:
            raise Unknown(f"branches to labels that never come: {sorted(self.pending)}")

    def step(self, op):
        name, _, rest = op.partition(" ")
        args = rest.split(",") if rest else []
        if name.rsplit("_", 1)[0] not in CARRIES:
            # A carry lasts to the op after the one that leaves it.
            self.carry = None
        if name == "set_label":
            self.label(args[0])
            return
        if name == "br":
            self.branch(z3.BoolVal(True), args[0])
            return
        if z3.is_false(z3.simplify(self.path.cond)):
            # Code after the end of every path (past a goto_ptr) that no
            # label reaches: none runs.
            return
        if name == "discard":
            self.set(args[0], self.fresh(self.facts.width(args[0]) if not self.is_temp(args[0]) else 64, args[0]))
            return
        if name == "call":
            self.call(args)
            return
        if name == "goto_ptr":
            if self.helper_out.get(args[0]) != "lookup_tb_ptr":
                raise Unknown(f"goto_ptr {args[0]}, not the result of lookup_tb_ptr")
            self.end("return")
            return
        if op == "exit_tb $0x0":
            # Back to QEMU's loop, which finds the block at the pc.
            self.end("return")
            return
        if name in ("exit_tb", "goto_tb"):
            raise Unknown(f"'{op}': the block goes on to another block, not back to its caller")
        if name.startswith("qemu_st"):
            self.stores.append((self.path.cond, op))
            return
        w = width_of(name)
        base = name[: -len("_i32")]
        if base not in self.qemu.ops:
            raise Unknown(f"an op that QEMU {self.qemu.name}'s facts (qemu_versions.py) do not name: '{op}'")
        g = lambda i, width=w: self.get(args[i], width)  # noqa: E731
        if base == "mov" and w == 32 and self.width_now(args[1]) == 64:
            # extrl_i64_i32 on a host that has no such op (x86-64): a
            # 32-bit move of the 64-bit value, which takes its low half.
            self.set(args[0], z3.Extract(31, 0, self.get(args[1], 64)))
        elif base == "mov":
            self.set(args[0], g(1))
        elif base in BINARY:
            self.set(args[0], BINARY[base](g(1), g(2)))
        elif base in ("shl", "shr", "sar", "rotl", "rotr"):
            self.set(args[0], self.shift(base, g(1), g(2), w))
        elif base in ("neg", "not"):
            self.set(args[0], -g(1) if base == "neg" else ~g(1))
        elif base in EXTEND:
            bits, signed = EXTEND[base]
            low = z3.Extract(bits - 1, 0, g(1))
            self.set(args[0], (z3.SignExt if signed else z3.ZeroExt)(w - bits, low))
        elif base in ("extu_i32", "ext_i32"):  # extu_i32_i64, ext_i32_i64
            value = self.get(args[1], 32)
            self.set(args[0], (z3.ZeroExt if base == "extu_i32" else z3.SignExt)(32, value))
        elif base in ("extrl_i64", "extrh_i64"):  # extrl_i64_i32, extrh_i64_i32
            value = self.get(args[1], 64)
            self.set(args[0], z3.Extract(31, 0, value) if base == "extrl_i64" else z3.Extract(63, 32, value))
        elif base == "setcond":
            self.set(args[0], z3.If(self.condition(args[3])(g(1), g(2)), z3.BitVecVal(1, w), z3.BitVecVal(0, w)))
        elif base == "negsetcond":
            self.set(args[0], z3.If(self.condition(args[3])(g(1), g(2)), z3.BitVecVal(-1, w), z3.BitVecVal(0, w)))
        elif base == "movcond":
            self.set(args[0], z3.If(self.condition(args[5])(g(1), g(2)), g(3), g(4)))
        elif base == "brcond":
            self.branch(self.condition(args[2])(g(0), g(1)), args[3])
        elif base in ("clz", "ctz"):
            self.set(args[0], z3.If(g(1) == 0, g(2), count_zeros(g(1), w, base == "clz")))
        elif base == "deposit":
            pos, length = const(args[3]), const(args[4])
            mask = ((1 << length) - 1) << pos
            self.set(args[0], (g(1) & ~z3.BitVecVal(mask, w)) | ((g(2) << pos) & mask))
        elif base in ("extract", "sextract"):
            pos, length = const(args[2]), const(args[3])
            field = z3.Extract(pos + length - 1, pos, g(1))
            self.set(args[0], (z3.SignExt if base == "sextract" else z3.ZeroExt)(w - length, field))
        elif base == "extract2":
            pos = const(args[3])
            self.set(args[0], z3.Extract(pos + w - 1, pos, z3.Concat(g(2), g(1))))
        elif base in ("add2", "sub2"):
            left, right = z3.Concat(g(3), g(2)), z3.Concat(g(5), g(4))
            value = left + right if base == "add2" else left - right
            self.set(args[0], z3.Extract(w - 1, 0, value))
            self.set(args[1], z3.Extract(2 * w - 1, w, value))
        elif base in CARRIES:
            # The carry (for sub, the borrow) that one op leaves to the
            # next, as TCG's own flag between them.
            carry_in, carry_out, sign = CARRIES[base]
            a, b = z3.ZeroExt(1, g(1)), z3.ZeroExt(1, g(2))
            if carry_in:
                if self.carry is None:
                    raise Unknown(f"'{op}' takes a carry that no op before it left")
                b = b + z3.ZeroExt(w, self.carry)
            full = a + b if sign > 0 else a - b
            self.set(args[0], z3.Extract(w - 1, 0, full))
            self.carry = z3.simplify(z3.Extract(w, w, full)) if carry_out else None
            return
        elif base in ("mulu2", "muls2"):
            ext = z3.ZeroExt if base == "mulu2" else z3.SignExt
            value = ext(w, g(2)) * ext(w, g(3))
            self.set(args[0], z3.Extract(w - 1, 0, value))
            self.set(args[1], z3.Extract(2 * w - 1, w, value))
        elif base in LOADS:
            bits, signed = LOADS[base] or (w, False)
            self.env_load(args, w, bits, signed)
        elif base in STORES:
            self.env_store(args, w, STORES[base] or w)
        elif base == "qemu_ld":
            self.set(args[0], self.guest_load(g(1, self.facts.bits), ",".join(args[2:]), w))
        else:
            raise Unknown(f"an op that the translator does not know: '{op}'")

    def condition(self, name):
        if name not in self.qemu.conditions:
            raise Unknown(f"'{self.current}': a condition that QEMU {self.qemu.name}'s facts do not name")
        return CONDITIONS[name]

    def shift(self, base, value, count, w):
        # A count of the width or more leaves the result undefined.
        if base == "rotl":
            return z3.RotateLeft(value, count & (w - 1))
        if base == "rotr":
            return z3.RotateRight(value, count & (w - 1))
        shifted = {"shl": value << count, "shr": z3.LShR(value, count), "sar": value >> count}[base]
        if z3.is_bv_value(count) and count.as_long() < w:
            return shifted
        return z3.If(z3.ULT(count, w), shifted, self.fresh(w, "shift"))

    def window_register(self, args, w, bits):
        """The windowed register that an access through regwptr, the
        current window's o0 to o7, l0 to l7, i0 to i7, names (how QEMU's
        optimizer reads and writes them)."""
        offset = const(args[2])
        if not self.facts.windows or bits != w or w != 64 or offset % 8 or not 0 <= offset < 24 * 8:
            raise Unknown(f"'{self.current}': an access through regwptr that is not a windowed register")
        return "oli"[offset // 64] + str(offset // 8 % 8)

    def env_load(self, args, w, bits, signed):
        if args[1] == "regwptr":
            self.set(args[0], self.get(self.window_register(args, w, bits), w))
            return
        if args[1] != "env":
            raise Unknown(f"'{self.current}': a load from a host pointer other than env")
        offset = const(args[2])
        value = load_bytes(self.path.env, z3.BitVecVal(offset, 64), bits // 8, "little")
        self.set(args[0], (z3.SignExt if signed else z3.ZeroExt)(w - bits, value) if bits < w else value)

    def env_store(self, args, w, bits):
        if args[1] == "regwptr":
            self.set(self.window_register(args, w, bits), self.get(args[0], w))
            return
        if args[1] != "env":
            raise Unknown(f"'{self.current}': a store to a host pointer other than env")
        offset = const(args[2])
        field = env_field(self.facts, self.qemu, offset, bits)
        value = z3.Extract(bits - 1, 0, self.get(args[0], w))
        env = self.path.env
        for i in range(bits // 8):
            env = z3.Store(env, z3.BitVecVal(offset + i, 64), z3.Extract(8 * i + 7, 8 * i, value))
        self.path.env = env
        self.env_stored.add(field)

    def guest_load(self, address, memop, w):
        m = self.qemu.memop.fullmatch(memop)
        if not m or (m.group(2) != "q" and len(m.group(2)) == 1) or m.group(2) not in MEMOPS:
            raise Unknown(f"'{self.current}': a memory operation that QEMU {self.qemu.name}'s facts do not know")
        bits, signed = MEMOPS[m.group(2)]
        order = {"le": "little", "be": "big", None: "little"}[m.group(1)]
        if m.group(1) is None and m.group(2)[-1] != "b":
            raise Unknown(f"'{self.current}': a load of more than a byte in no byte order")
        value = load_bytes(self.memory, address, bits // 8, order)
        return (z3.SignExt if signed else z3.ZeroExt)(w - bits, value) if bits < w else value

    def call(self, args):
        helper = args[0]
        if helper not in self.qemu.helpers:
            raise Unknown(f"a helper that QEMU {self.qemu.name}'s facts (qemu_versions.py) do not name: "
                          f"'{self.current}'")
        outputs = const(args[2])
        outs, ins = args[3 : 3 + outputs], args[3 + outputs :]
        if helper == "lookup_tb_ptr":
            if outs and ins == ["env"]:
                self.helper_out[outs[0]] = "lookup_tb_ptr"
                self.path.values[outs[0]] = self.fresh(64, "tb")
                return
        if self.facts.windows and helper in ("save", "restore") and not outs and ins == ["env"]:
            # A new register window, or back to the one before, on this
            # path; the entry conditions rule out the traps that spill or
            # fill one.
            self.path.depth += 1 if helper == "save" else -1
            if self.path.depth < 0:
                raise Unknown(f"'{self.current}': a restore past the caller's window")
            return
        if self.facts.windows and helper == "check_align" and not outs and len(ins) == 3 and ins[0] == "env":
            # A trap unless the address is aligned: no path goes on.
            address = self.get(ins[1], self.facts.bits)
            mask = z3.ZeroExt(self.facts.bits - 32, self.get(ins[2], 32))
            self.path.cond = z3.And(self.path.cond, address & mask == 0)
            return
        if helper == "raise_exception" and not outs and ins[:1] == ["env"]:
            # A guest exception: the path leaves the function without a
            # return, which the proof finds if any pair and entry state
            # take it.
            self.end("trap")
            return
        trap = self.facts.traps.get(helper)
        if trap is not None and not outs and ins == ["env"]:
            # A check that traps where the instruction set's condition
            # fails: no path goes on there.
            self.path.cond = z3.And(self.path.cond, trap(self.entry))
            return
        model = self.facts.helpers.get(helper)
        if model is None:
            raise Unknown(f"a helper that the translator does not know: '{self.current}'")
        widths, function = model
        if len(ins) != len(widths) or len(outs) != 1:
            raise Unknown(f"'{self.current}': the helper's arguments are not the model's")
        values = [self.get(word, width) for word, width in zip(ins, widths)]
        self.set(outs[0], function(self.qemu, *values))


# The ops that carry: {op: (takes the carry, leaves one, add or sub)}.
CARRIES = {"addco": (False, True, 1), "addci": (True, False, 1), "addcio": (True, True, 1),
           "subbo": (False, True, -1), "subbi": (True, False, -1), "subbio": (True, True, -1)}

BINARY = {
    "add": lambda a, b: a + b,
    "sub": lambda a, b: a - b,
    "mul": lambda a, b: a * b,
    "and": lambda a, b: a & b,
    "or": lambda a, b: a | b,
    "xor": lambda a, b: a ^ b,
    "andc": lambda a, b: a & ~b,
    "orc": lambda a, b: a | ~b,
    "eqv": lambda a, b: ~(a ^ b),
    "nand": lambda a, b: ~(a & b),
    "nor": lambda a, b: ~(a | b),
}
EXTEND = {"ext8u": (8, False), "ext8s": (8, True), "ext16u": (16, False), "ext16s": (16, True),
          "ext32u": (32, False), "ext32s": (32, True)}
LOADS = {"ld8u": (8, False), "ld8s": (8, True), "ld16u": (16, False), "ld16s": (16, True), "ld32u": (32, False),
         "ld32s": (32, True), "ld": None}
STORES = {"st8": 8, "st16": 16, "st32": 32, "st": None}


def env_field(facts, qemu, offset, bits):
    """The name of the field of the CPU state that an access to env at an
    offset touches: one that QEMU keeps for itself, or one of the
    instruction set's."""
    if offset >= 1 << 63:
        offset -= 1 << 64
    fields = dict(qemu_versions.QEMU_FIELDS, **{name: field[0] for name, field in facts.env.items()})
    for name, size in fields.items():
        at = qemu.env.get(name)
        if offset in (at if isinstance(at, tuple) else (at,)) and size == bits:
            return name
    raise Unknown(f"a store of {bits} bits to the CPU state at env{offset:+#x}, "
                  f"which QEMU {qemu.name}'s facts do not name")


def const(word):
    if not word.startswith("$"):
        raise Unknown(f"{word}: a constant is expected")
    return int(word[1:], 0)


def count_zeros(value, w, leading):
    result = z3.BitVecVal(w, w)
    bits = range(w) if leading else range(w - 1, -1, -1)
    for i in bits:
        result = z3.If(z3.Extract(i, i, value) == 1, z3.BitVecVal(w - 1 - i if leading else i, w), result)
    return result


def load_bytes(array, address, count, order):
    parts = [z3.Select(array, address + i) for i in range(count)]
    if order == "little":
        parts.reverse()
    return parts[0] if count == 1 else z3.Concat(*parts)


# --- The proof --------------------------------------------------------------


class Entry:
    """The state at the function's entry: every register, memory and the
    CPU state free, each a z3 variable."""

    def __init__(self, facts, name):
        self.facts, self.name, self.regs = facts, name, {}
        self.memory = z3.Array(f"memory_{name}", z3.BitVecSort(facts.bits), z3.BitVecSort(8))

    def reg(self, word):
        if word not in self.regs:
            self.regs[word] = z3.BitVec(f"{word}", self.facts.width(word))
        return self.regs[word]

    def load(self, address, size):
        return load_bytes(self.memory, address, size, self.facts.endian)

    def arg(self, where):
        """A 32-bit argument: in a register (its low half), or on the stack."""
        if isinstance(where, int):
            return self.load(self.reg(self.facts.sp) + where, 4)
        return z3.Extract(31, 0, self.reg(where))


def extended(value, how, width):
    if how == "zero":
        return z3.ZeroExt(width - 32, value)
    if how == "sign":
        return z3.SignExt(width - 32, value)
    raise Unknown(f"an extension that the translator does not know: {how}")


def prove(facts, function, block, entry, assumptions, replays):
    """[(property, None or counterexample text)] of one block."""
    a, b = entry.arg(facts.args[0]), entry.arg(facts.args[1])
    returns = [path for kind, path in block.exits if kind == "return"]
    if not returns:
        raise Unknown("the block has no return")

    def final(path, word):
        return path.values[word] if word in path.values else entry.reg(word)

    want = z3.If(rfc1982(function, a, b), z3.BitVecVal(1, 32), z3.BitVecVal(0, 32))
    properties = []

    def result_holds(path):
        got = final(path, facts.result)
        if facts.result_extend and got.size() > 32:
            return got == extended(want, facts.result_extend, got.size())
        return z3.Extract(31, 0, got) == want

    properties.append(("is RFC 1982's answer, 0 or 1" + (f", {facts.result_extend}-extended" if facts.result_extend
                                                           else ""), result_holds, lambda p: final(p, facts.result)))
    properties.append(("returns to its caller", lambda p: facts.returned(entry, lambda w: final(p, w)),
                       lambda p: final(p, facts.pc)))
    properties.append(("restores the stack pointer", lambda p: final(p, facts.sp) == entry.reg(facts.sp) + facts.sp_after,
                       lambda p: final(p, facts.sp)))
    written = sorted({w for p in returns for w in p.values if not block.is_temp(w)})
    for word in written:
        if word in (facts.pc, facts.sp, facts.result) or facts.may_clobber(word):
            continue
        properties.append((f"preserves {word}", lambda p, w=word: final(p, w) == entry.reg(w),
                           lambda p, w=word: final(p, w)))
    for field in sorted(block.env_stored):
        if field not in facts.env or facts.env[field][1] is None:
            continue
        bits, expect = facts.env[field]
        offset = block.qemu.env[field]

        def env_holds(p, offset=offset, bits=bits, expect=expect):
            return load_bytes(p.env, z3.BitVecVal(offset, 64), bits // 8, "little") == expect(entry, block.env0)

        properties.append((f"leaves the CPU state's {field} as the return asks", env_holds,
                           lambda p, offset=offset, bits=bits: load_bytes(p.env, z3.BitVecVal(offset, 64), bits // 8,
                                                                          "little")))

    verdicts = []
    solver = z3.Solver()
    solver.add(*assumptions)

    def check(claim):
        solver.push()
        solver.add(z3.Not(claim))
        status = solver.check()
        model = solver.model() if status == z3.sat else None
        solver.pop()
        if status == z3.unknown:
            raise Unknown(f"z3 could not decide: {solver.reason_unknown()}")
        return model

    def pair(model):
        va = model.eval(a, model_completion=True).as_long()
        vb = model.eval(b, model_completion=True).as_long()
        return f"a = 0x{va:08x}, b = 0x{vb:08x} (a - b = 0x{(va - vb) & 0xFFFFFFFF:08x})"

    # The entry conditions leave states to prove things of: were they
    # contradictory, every property would hold of none.
    if solver.check() != z3.sat:
        raise Unknown("the entry conditions contradict each other: the proof would cover nothing")
    # Every path ends in a return: none is left over.
    model = check(z3.Or(*[p.cond for p in returns]))
    verdicts.append(("ends in a return on every path", None if model is None else f"{pair(model)}: no return"))
    for text, holds, shown in properties:
        model = check(z3.And(*[z3.Implies(p.cond, holds(p)) for p in returns]))
        if model is None:
            verdicts.append((text, None))
            continue
        taken = [p for p in returns if z3.is_true(model.eval(p.cond, model_completion=True))]
        got = model.eval(shown(taken[0]), model_completion=True) if taken else "?"
        extra = ""
        if text.startswith("is RFC") and taken:
            extra = f", RFC 1982: {model.eval(want, model_completion=True)}"
            replays.append((function, model.eval(a, model_completion=True).as_long(),
                            model.eval(b, model_completion=True).as_long(), got, model.eval(want).as_long()))
        verdicts.append((text, f"{pair(model)}: got {got}{extra}"))
    store = z3.Or(*[cond for cond, _ in block.stores]) if block.stores else z3.BoolVal(False)
    model = check(z3.Not(store))
    verdicts.append(("stores nothing to memory",
                     None if model is None else f"{pair(model)}: {', '.join(op for _, op in block.stores)}"))
    volatile = [w for w in written if facts.may_clobber(w) or w in (facts.pc, facts.result)]
    return verdicts, volatile


def qemu_version(emulator):
    """The facts of the QEMU that runs the driver, by the version that it
    gives itself; for a version that qemu_versions.py does not know, the
    newest's, with which the proof fails on the first op, helper or form
    that they do not know."""
    done = subprocess.run([emulator[0], "--version"], capture_output=True, text=True, stdin=subprocess.DEVNULL)
    m = re.search(r"version ([0-9]+)\.([0-9]+)", done.stdout)
    if done.returncode != 0 or not m:
        raise Unknown(f"{emulator[0]} --version names no version: {done.stdout}{done.stderr}")
    version = f"{m.group(1)}.{m.group(2)}"
    qemu, own = qemu_versions.get(version)
    known = ", ".join(v.name for v in qemu_versions.VERSIONS)
    if own:
        print(f"{emulator[0]} is QEMU {version}, whose log the translator reads (it reads {known})")
    else:
        print(f"{emulator[0]} is QEMU {version}, which qemu_versions.py does not know (it knows {known}): "
              f"read with {qemu.name}'s facts")
    return qemu


def prove_all(isa, objdump, library, driver, emulator):
    qemu = qemu_version(emulator)
    facts = instruction_sets.get(isa)
    if isa in qemu.bits:
        # The registers as this QEMU emulates them, wider than the ABI's.
        facts = copy.copy(facts)
        facts.bits = qemu.bits[isa]
    functions = linked_entry_points(objdump, library, driver)
    with tempfile.TemporaryDirectory() as scratch:
        log = os.path.join(scratch, "qemu.log")
        bias, output = run_driver(emulator, driver, log)
        with open(log) as f:
            text = f.read()
    if "cc_compute_all" in facts.helpers:
        print(f"the model of cc_compute_all gives QEMU's flags for {check_flags(facts, qemu, output)} operations")
        print(f"QEMU {qemu.name} numbers cc_op as its facts do, for the driver's {check_cc_ops(facts, qemu, text)} "
              "operations whose flags it reads")
    spans = [(bias + address, bias + address + size) for address, size, _ in functions.values()]
    found = blocks(text, lambda pc: any(start <= pc < end for start, end in spans))
    failed = proved = 0
    replays = []
    for function, (address, size, _) in functions.items():
        start = bias + address
        mine = [(pc, stages) for pc, stages in found if start <= pc < start + size]
        if not mine:
            raise Unknown(f"quv_serial_{function}: QEMU logged no block at 0x{start:x}")
        if any(pc != start for pc, _ in mine) or any(stages != mine[0][1] for _, stages in mine):
            raise Unknown(f"quv_serial_{function} is not one block: QEMU logged blocks at "
                          + ", ".join(f"0x{pc:x}" for pc, _ in mine))
        for stage, _ in STAGES:
            began = time.monotonic()
            entry = Entry(facts, f"{function}_{stage}")
            try:
                block = Block(isa, facts, qemu, mine[0][1][stage], entry.memory, entry, f"{function}_{stage}")
                block.run()
                assumptions = facts.assumptions(entry)
                verdicts, volatile = prove(facts, function, block, entry, assumptions, replays)
            except Unknown as error:
                print(f"quv_serial_{function} ({stage}): FAIL: {error}")
                print("\n".join(mine[0][1][stage]))
                failed += 1
                continue
            bad = [(text, why) for text, why in verdicts if why]
            seconds = time.monotonic() - began
            print(f"quv_serial_{function} ({stage}, {len(block.ops)} ops, {seconds:.2f} s): "
                  + ("proved: " + "; ".join(text for text, _ in verdicts) if not bad else "FAIL"))
            print(f"  writes {', '.join(volatile) or 'no register'}, which the ABI lets it change"
                  + (f", and {len(block.env_stored)} field(s) of the CPU state" if block.env_stored else ""))
            for text, why in bad:
                print(f"  does not hold: {text}: {why}")
            if bad:
                failed += 1
            else:
                proved += 1
    replay(emulator, driver, replays)
    return proved, failed


def replay(emulator, driver, replays):
    """Each pair that z3 found for a wrong result, run under QEMU: what
    the function really returns there."""
    if not replays:
        return
    pairs = [f"{x:x}" for _, a, b, _, _ in replays for x in (a, b)]
    if "-kernel" in emulator:
        print("the counterexamples are not replayed with no operating system, where the driver takes no arguments")
        return
    command = emulator + [driver] + pairs
    output = subprocess.run(command, capture_output=True, text=True, stdin=subprocess.DEVNULL).stdout
    for function, a, b, got, want in replays:
        m = re.search(rf"^quv_serial_{function} {a:08x} {b:08x} (-?[0-9]+)$", output, re.M)
        seen = m.group(1) if m else "nothing"
        verdict = "as z3 says" if m and int(m.group(1)) % 2**32 == got.as_long() % 2**32 else "NOT as z3 says"
        print(f"replayed under QEMU: quv_serial_{function}(0x{a:08x}, 0x{b:08x}) = {seen}, {verdict}"
              f" (RFC 1982: {want})")


def main():
    if len(sys.argv) < 6:
        print(__doc__.split("\n\n")[0], file=sys.stderr)
        return 2
    isa, objdump, library, driver = sys.argv[1:5]
    emulator = sys.argv[5:]
    if not instruction_sets.known(isa):
        print(f"no facts for the instruction set {isa} in instruction_sets.py: skipped")
        return 77
    try:
        proved, failed = prove_all(isa, objdump, library, driver, emulator)
    except (Unknown, subprocess.CalledProcessError) as error:
        print(f"FAIL: {error}")
        return 1
    want = len(FUNCTIONS) * len(STAGES)
    if failed or proved != want:
        print(f"FAIL: {proved} of the {want} blocks (six functions, QEMU's ops before and after its optimizer) proved")
        return 1
    print(f"proved on {isa}: the six functions' machine code, for every a and b, both logs")
    return 0


if __name__ == "__main__":
    sys.exit(main())
