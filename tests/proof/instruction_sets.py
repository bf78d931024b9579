# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
"""The facts of each instruction set that the machine-code proof
(machine_code.py) rests on, in one place, keyed by the names that the
code shape uses (CMAKE_SYSTEM_PROCESSOR): the ABI's registers, its
extension of 32-bit values, the entry conditions, the widths of QEMU's
TCG globals and the models of the helpers that a function calls.

Each is written from the ABI's or the instruction set's own definition,
with QEMU 7.2's names for the registers (the TCG globals of its log).
An entry condition is something that every call made by the ABI's rules
has, which the proof assumes and does not prove: what it trusts, with
QEMU's reading of each instruction.

  bits         the width of the registers and of an address
  endian       the byte order of the target's memory
  args         where a and b are: a register, or an offset from the
               stack pointer at the entry (the argument on the stack)
  arg_extend   how the ABI passes a 32-bit value in a wider register:
               "zero", "sign", or None (the upper bits are anything)
  result       the register of the result; result_extend, like arg_extend,
               how the result must fill it (None: its low 32 bits only)
  pc, sp       QEMU's program counter and the stack pointer; sp_after,
               what the return adds to the stack pointer
  returned     the return's address, from the entry state: what the pc
               must be after the block
  clobbered    a regular expression: the registers (and TCG globals of
               the CPU state, such as the flags) that a function may leave
               changed; every other one that the block writes must be left
               as it was
  widths       the TCG globals that are not "bits" wide
  env          the fields of the CPU state (QEMU's CPUArchState, as its
               offset in the ops) that a block stores: {name: (offset,
               bits, what it must be after the return, or None: free)}
  entry        the entry conditions: z3 conditions on the entry state
  helpers      {helper: (widths of its inputs, function of them)}: the
               models of the helpers that a block calls
"""
import re

import z3


class Facts:
    def __init__(self, **fields):
        self.widths = {}
        self.env = {}
        self.helpers = {}
        self.arg_extend = None
        self.result_extend = None
        self.sp_after = 0
        self.entry = lambda e: []
        self.__dict__.update(fields)
        self.clobber_pattern = re.compile(fields["clobbered"])

    def width(self, word):
        return self.widths.get(word, self.bits)

    def may_clobber(self, word):
        return self.clobber_pattern.fullmatch(word) is not None

    def returned(self, entry, final):
        return final(self.pc) == self.return_address(entry)

    def env_field(self, offset, bits):
        for name, (at, size, _) in self.env.items():
            if at == offset and size == bits:
                return name
        raise Unknown(f"a store of {bits} bits to the CPU state at env+0x{offset:x}, which the facts do not name")

    def env_final(self, name):
        return self.env[name][2]

    def assumptions(self, entry):
        found = list(self.entry(entry))
        for where in self.args:
            if isinstance(where, int) or self.width(where) == 32:
                continue
            value = entry.reg(where)
            low = z3.Extract(31, 0, value)
            if self.arg_extend == "zero":
                found.append(value == z3.ZeroExt(self.width(where) - 32, low))
            elif self.arg_extend == "sign":
                found.append(value == z3.SignExt(self.width(where) - 32, low))
        return found


class Unknown(Exception):
    """Something that the proof does not know: it fails."""


def get(isa):
    for names, facts in TABLE:
        if isa in names:
            return facts
    raise Unknown(f"no facts for the instruction set {isa}")


# x86's flags, as QEMU keeps them lazily: the last operation (cc_op) and
# its operands (cc_dst, cc_src, cc_src2), from which the helper
# cc_compute_all makes EFLAGS' CF, PF, AF, ZF, SF and OF.  The flags of
# each operation are the Intel manual's: for a result r of n bits,
#   ZF: r = 0; SF: bit n-1 of r; PF: bits 0..7 of r hold an even number
#   of ones;
#   ADD x + y: CF the carry out of bit n-1, AF the carry out of bit 3,
#   OF: x and y have the same sign and r another;
#   SUB x - y: CF the borrow (x < y unsigned), AF the borrow from bit 4,
#   OF: x and y have different signs and r's is not x's;
#   AND, OR, XOR, TEST (logic): CF = OF = 0, AF undefined (QEMU: 0).
# QEMU keeps r in cc_dst and, for ADD and SUB, y in cc_src (x is then
# r - y or r + y).  Its numbering of cc_op: after DYNAMIC and EFLAGS,
# four sizes (8, 16, 32, 64 bits) of MUL, ADD, ADC, SUB, SBB, LOGIC.
# Checked against QEMU's own flags by the driver (flags lines).
CC_OPS = {1: ("eflags", 0)}
for number, kind in enumerate(("mul", "add", "adc", "sub", "sbb", "logic")):
    for size in range(4):
        CC_OPS[2 + 4 * number + size] = (kind, 8 << size)
CF, PF, AF, ZF, SF, OF = 0x1, 0x4, 0x10, 0x40, 0x80, 0x800


def x86_flags(bits):
    def flags(dst, src1, src2, op):
        op = z3.simplify(op)
        if not z3.is_bv_value(op) or op.as_long() not in CC_OPS or CC_OPS[op.as_long()][0] not in (
            "eflags",
            "add",
            "sub",
            "logic",
        ):
            raise Unknown(f"cc_compute_all for an operation that the model does not know: cc_op = {op}")
        kind, n = CC_OPS[op.as_long()]
        if kind == "eflags":
            return src1
        r = z3.Extract(n - 1, 0, dst)
        y = z3.Extract(n - 1, 0, src1)
        x = r - y if kind == "add" else r + y
        one = lambda cond, bit: z3.If(cond, z3.BitVecVal(bit, bits), z3.BitVecVal(0, bits))  # noqa: E731
        sign = lambda v: z3.Extract(n - 1, n - 1, v) == 1  # noqa: E731
        byte = z3.Extract(7, 0, r)
        ones = sum(z3.ZeroExt(3, z3.Extract(i, i, byte)) for i in range(8))
        common = one(r == 0, ZF) | one(sign(r), SF) | one(z3.Extract(0, 0, ones) == 0, PF)
        if kind == "logic":
            return common
        nibble = z3.Extract(4, 4, x ^ y ^ r) == 1
        if kind == "add":
            carry = z3.ULT(r, x)
            overflow = z3.And(sign(x) == sign(y), sign(r) != sign(x))
        else:
            carry = z3.ULT(x, y)
            overflow = z3.And(sign(x) != sign(y), sign(r) != sign(x))
        return common | one(carry, CF) | one(nibble, AF) | one(overflow, OF)

    return ((bits, bits, bits, 32), flags)


TABLE = [
    (
        ("x86_64", "AMD64", "amd64"),
        Facts(
            bits=64,
            endian="little",
            # System V AMD64 ABI: a and b in edi and esi, the upper halves
            # of their registers anything; the result in eax.
            args=("rdi", "rsi"),
            result="rax",
            pc="rip",
            sp="rsp",
            # call pushes the return address; ret pops it.
            return_address=lambda e: e.load(e.reg("rsp"), 8),
            sp_after=8,
            clobbered=r"r[ac]x|rdx|rsi|rdi|r([89]|1[01])|cc_(op|src|src2|dst)",
            widths={"cc_op": 32},
            helpers={"cc_compute_all": x86_flags(64)},
        ),
    ),
]
