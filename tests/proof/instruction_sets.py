# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
"""The facts of each instruction set that the machine-code proof
(machine_code.py) rests on, in one place, keyed by the names that the
code shape uses (CMAKE_SYSTEM_PROCESSOR): the ABI's registers, its
extension of 32-bit values, the entry conditions, the widths of QEMU's
TCG globals and the models of the helpers that a function calls.

Each is written from the ABI's or the instruction set's own definition,
with QEMU's names for the registers (the TCG globals of its log), those
of every version that qemu_versions.py knows.
An entry condition is something that every call made by the ABI's rules
has, which the proof assumes and does not prove: what it trusts, with
QEMU's reading of each instruction.

  bits         the width of the registers and of an address
  endian       the byte order of the target's memory, where an argument
               or the return address is read from it (the stack)
  args         where a and b are: a register, or an offset from the
               stack pointer at the entry (the argument on the stack)
  arg_extend   how the ABI passes a 32-bit value in a wider register:
               "zero", "sign", or None (the upper bits are anything)
  result       the register of the result; result_extend, like arg_extend,
               how the result must fill it (None: its low 32 bits only)
  pc, sp       QEMU's program counter and the stack pointer; sp_after,
               what the return adds to the stack pointer
  return_address
               the return's address, from the entry state: what the pc
               must be after the block; returned, where the return sets
               more than the pc (PA-RISC's queue, SPARC's npc), the
               condition on the state after it instead
  clobbered    a regular expression: the registers (and TCG globals of
               the CPU state, such as the flags) that a function may leave
               changed; every other one that the block writes must be left
               as it was
  widths       the TCG globals that are not "bits" wide
  env          the fields of the CPU state (QEMU's CPUArchState) that a
               block stores: {name: (bits, what it must be after the
               return, or None: free)}; their offsets, which differ from
               one QEMU to the next, are in qemu_versions.py
  windows      SPARC's register windows: the names i0-i7, l0-l7 and o0-o7
               are of the window that save and restore move (machine_code.py)
  entry        the entry conditions: z3 conditions on the entry state
  traps        {helper: condition on the entry state}: the helpers that
               check the state and trap (with no output) where the
               condition fails, so that no path goes on there
  helpers      {helper: (widths of its inputs, function of the QEMU
               version's facts and them)}: the models of the helpers that
               a block calls
"""
import re

import z3


class Facts:
    def __init__(self, **fields):
        self.endian = None
        self.windows = False
        self.widths = {}
        self.env = {}
        self.helpers = {}
        self.traps = {}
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


def known(isa):
    return any(isa in names for names, _ in TABLE)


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
# r - y or r + y).  Its numbering of cc_op is each version's
# (qemu_versions.py).  Checked against QEMU's own flags by the driver
# (flags lines), and the numbering against the cc_op that QEMU gives the
# driver's operations in its log.
CF, PF, AF, ZF, SF, OF = 0x1, 0x4, 0x10, 0x40, 0x80, 0x800


def x86_flags(bits):
    def flags(qemu, dst, src1, src2, op):
        op = z3.simplify(op)
        if not z3.is_bv_value(op) or op.as_long() not in qemu.cc_ops or qemu.cc_ops[op.as_long()][0] not in (
            "eflags",
            "add",
            "sub",
            "logic",
        ):
            raise Unknown(f"cc_compute_all for an operation that the model does not know in QEMU {qemu.name}: "
                          f"cc_op = {op}")
        kind, n = qemu.cc_ops[op.as_long()]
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
    (
        ("i686", "i386", "X86", "x86"),
        Facts(
            bits=32,
            endian="little",
            # The System V i386 ABI (cdecl): a and b on the stack, above
            # the return address; the result in eax.
            args=(4, 8),
            result="eax",
            pc="eip",
            sp="esp",
            return_address=lambda e: e.load(e.reg("esp"), 4),
            sp_after=4,
            clobbered=r"eax|ecx|edx|cc_(op|src|src2|dst)",
            helpers={"cc_compute_all": x86_flags(32)},
        ),
    ),
    (
        ("ppc", "powerpc", "ppc32"),
        Facts(
            bits=32,
            # The 32-bit PowerPC System V ABI: a and b in r3 and r4, the
            # result in r3; blr returns to lr (its low two bits cut).
            args=("r3", "r4"),
            result="r3",
            pc="nip",
            sp="r1",
            return_address=lambda e: e.reg("lr") & ~3,
            # r0, r3 to r12, ctr, lr, XER's carry, summary and overflow
            # bits and cr0, cr1 and cr5 to cr7 are volatile.
            clobbered=r"r(0|[3-9]|1[0-2])|ctr|lr|CA|CA32|SO|OV|OV32|crf[01567]",
            widths={f"crf{i}": 32 for i in range(8)},
        ),
    ),
    (
        ("ppc64", "ppc64le"),
        Facts(
            bits=64,
            # The 64-bit PowerPC ELF ABIs (ELFv1, big-endian, and ELFv2,
            # little-endian): a and b in r3 and r4, zero-extended, since
            # they are unsigned; the result in r3, sign-extended, since it
            # is a signed int.  The same registers as 32-bit PowerPC are
            # volatile; cfar, the come-from address, is no ABI register.
            args=("r3", "r4"),
            arg_extend="zero",
            result="r3",
            result_extend="sign",
            pc="nip",
            sp="r1",
            return_address=lambda e: e.reg("lr") & ~3,
            clobbered=r"r(0|[3-9]|1[0-2])|ctr|lr|CA|CA32|SO|OV|OV32|crf[01567]|cfar",
            widths={f"crf{i}": 32 for i in range(8)},
        ),
    ),
    (
        ("s390x",),
        Facts(
            bits=64,
            # The s390x ELF ABI: a and b in r2 and r3, zero-extended to
            # 64 bits (unsigned); the result in r2, sign-extended; br %r14
            # returns; r0 to r5, f0 to f7 and the condition code (QEMU's
            # cc_op and its operands) are volatile, and so is the
            # breaking-event address (gbea), which a branch sets (from QEMU
            # 10 on) and no ABI names.
            args=("r2", "r3"),
            arg_extend="zero",
            result="r2",
            result_extend="sign",
            pc="psw_addr",
            sp="r15",
            return_address=lambda e: e.reg("r14"),
            clobbered=r"r[0-5]|cc_(op|src|dst|vr)|gbea",
            widths={"cc_op": 32},
            env={"f0": (64, None)},
        ),
    ),
    (
        ("mips", "mipsel"),
        Facts(
            bits=32,
            # o32: a and b in a0 and a1, the result in v0; jr ra returns.
            # at, v0, v1, a0 to a3, t0 to t9 and the branch target are
            # volatile.  jr's target's bit 0 would switch to MIPS16: the
            # caller's return address is its own, in the standard
            # instruction set (bit 0 clear), and the function runs in it
            # (hflags' MIPS16 bit clear).
            args=("a0", "a1"),
            result="v0",
            pc="PC",
            sp="sp",
            return_address=lambda e: e.reg("ra"),
            clobbered=r"at|v[01]|a[0-3]|t[0-9]|btarget|HI|LO",
            widths={"hflags": 32},
            entry=lambda e: [e.reg("ra") & 1 == 0, e.reg("hflags") & 0x400 == 0],
        ),
    ),
    (
        ("mips64", "mips64el"),
        Facts(
            bits=64,
            # n64: a and b in a0 and a1, sign-extended from 32 bits, as
            # every 32-bit value is; the result in v0, sign-extended.
            # The registers as in o32 (a4 to a7 are t0 to t3 there), and
            # the same entry conditions.
            args=("a0", "a1"),
            arg_extend="sign",
            result="v0",
            result_extend="sign",
            pc="PC",
            sp="sp",
            return_address=lambda e: e.reg("ra"),
            clobbered=r"at|v[01]|a[0-3]|t[0-9]|btarget|HI|LO",
            widths={"hflags": 32},
            entry=lambda e: [e.reg("ra") & 1 == 0, e.reg("hflags") & 0x400 == 0],
        ),
    ),
    (
        ("aarch64", "arm64", "ARM64"),
        Facts(
            bits=64,
            # AAPCS64: a and b in w0 and w1, the upper halves of x0 and x1
            # anything; the result in w0; ret returns to x30 (lr).  x0 to
            # x18, lr and the flags are volatile.  The caller's return
            # address is a user-space address, bits 63..55 clear, which
            # ret takes as it is.  BTYPE (PSTATE's branch type) is no ABI
            # state.  The library's code is on no guarded page, which
            # QEMU's check of a BTI landing pad (guarded_page_check, from
            # QEMU 10 on) traps on: its loader guards only the segments of
            # an ELF file whose notes ask for BTI, and the library is built
            # without branch protection ("guarded", the page's guard).
            args=("x0", "x1"),
            result="x0",
            pc="pc",
            sp="sp",
            return_address=lambda e: e.reg("lr"),
            clobbered=r"x([0-9]|1[0-8])|lr|[NZCV]F",
            widths={"NF": 32, "ZF": 32, "CF": 32, "VF": 32, "guarded": 1},
            env={"btype": (32, None)},
            traps={"guarded_page_check": lambda e: e.reg("guarded") == 0},
            entry=lambda e: [z3.LShR(e.reg("lr"), 55) == 0, e.reg("guarded") == 0],
        ),
    ),
    (
        ("arm", "armv7", "cortex-m0", "cortex-m4"),
        Facts(
            bits=32,
            # AAPCS: a and b in r0 and r1, the result in r0; bx lr returns
            # to r14, in the instruction set that its bit 0 names (CPU
            # state's thumb).  r0 to r3, r12, r14 and the flags are
            # volatile.  The same on the Cortex-M, called in thread mode,
            # where bx lr is a plain return (in handler mode QEMU would
            # test lr for an exception return too).
            args=("r0", "r1"),
            result="r0",
            pc="pc",
            sp="r13",
            return_address=lambda e: e.reg("r14") & ~1,
            clobbered=r"r[0-3]|r12|r14|[NZCV]F",
            env={"thumb": (8, lambda e, env: z3.Extract(7, 0, e.reg("r14") & 1))},
        ),
    ),
    (
        ("riscv64",),
        Facts(
            bits=64,
            # LP64: a and b in a0 and a1, sign-extended from 32 bits, as
            # every 32-bit value is; the result in a0, sign-extended; ret
            # returns to ra (its bit 0 cut).  ra, t0 to t6 and a0 to a7
            # are volatile.
            args=("x10/a0", "x11/a1"),
            arg_extend="sign",
            result="x10/a0",
            result_extend="sign",
            pc="pc",
            sp="x2/sp",
            return_address=lambda e: e.reg("x1/ra") & ~1,
            clobbered=r"x(1|[5-7]|1[0-7]|2[89]|3[01])/[a-z0-9]+",
        ),
    ),
    (
        ("m68k",),
        Facts(
            bits=32,
            endian="big",
            # The m68k System V ABI: a and b on the stack, above the
            # return address; the result in d0; rts pops the return
            # address.  d0, d1, a0, a1 and the condition codes are
            # volatile.
            args=(4, 8),
            result="D0",
            pc="PC",
            sp="A7",
            return_address=lambda e: e.load(e.reg("A7"), 4),
            sp_after=4,
            clobbered=r"D[01]|A[01]|CC_(OP|C|N|V|X|Z)",
        ),
    ),
    (
        ("hppa", "parisc"),
        Facts(
            bits=32,
            # The PA-RISC 32-bit runtime: a and b in r26 and r25, the
            # result in r28 (ret0); bv,n r0(rp) returns to r2 (rp), both
            # of QEMU's instruction address queues at it and the next
            # word, at the user's privilege level 3.  r1, r19 to r26, r28,
            # r29, r31, the carry/borrow bits and sar are volatile.  No
            # instruction is nullified at the entry (PSW N clear): the
            # caller's branch to it is not nullified.
            args=("r26", "r25"),
            result="r28",
            pc="iaoq_f",
            sp="r30",
            return_address=lambda e: e.reg("r2") | 3,
            returned=lambda e, final: z3.And(
                final("iaoq_f") == e.reg("r2") | 3, final("iaoq_b") == (e.reg("r2") | 3) + 4
            ),
            clobbered=r"r(1|19|2[0-689]|31)|psw_cb|psw_cb_msb|psw_v|sar|iaoq_b",
            entry=lambda e: [e.reg("psw_n") == 0],
        ),
    ),
    (
        ("alpha",),
        Facts(
            bits=64,
            # The Alpha calling standard: a and b in a0 and a1, 32-bit
            # values kept sign-extended; the result in v0, sign-extended;
            # ret returns to ra (its low two bits cut).  v0, t0 to t12,
            # a0 to a5, at and ra are volatile.
            args=("a0", "a1"),
            arg_extend="sign",
            result="v0",
            result_extend="sign",
            pc="pc",
            sp="sp",
            return_address=lambda e: e.reg("ra") & ~3,
            clobbered=r"v0|t([0-9]|1[0-2])|a[0-5]|at|ra",
        ),
    ),
    (
        ("sparc64",),
        Facts(
            bits=64,
            # The SPARC V9 ABI: a and b in the caller's o0 and o1 (the
            # function's i0 and i1 after save), zero-extended, since they
            # are unsigned; the result in o0, sign-extended; the return
            # goes to the caller's o7 + 8, past its call and the delay
            # slot, with npc the word after.  save gives the function a
            # window of its own, restore gives the caller's back: the
            # caller's ins and locals are untouched, and o0 to o5, o7, g1
            # to g4 (which GCC allocates, as the ABI allows applications)
            # and the condition codes (QEMU 7.2's cc_op and its operands,
            # from QEMU 10 on cc_N, cc_V, icc_C, icc_Z, xcc_C and xcc_Z)
            # are volatile, as the function's own window is.  Entry conditions: the caller's call is at an
            # aligned address, and a window is free, so that save does not
            # trap to spill one (the kernel's, not the function's, store).
            args=("o0", "o1"),
            arg_extend="zero",
            result="o0",
            result_extend="sign",
            pc="pc",
            sp="o6",
            return_address=lambda e: e.reg("o7") + 8,
            returned=lambda e, final: z3.And(final("pc") == e.reg("o7") + 8, final("npc") == e.reg("o7") + 12),
            clobbered=r"o[0-57]|g[1-4]|npc|cc_(op|src|src2|dst|N|V)|[ix]cc_[CZ]|w[0-9]+\.[lo][0-7]",
            widths={"cc_op": 32},
            windows=True,
            entry=lambda e: [e.reg("o7") & 3 == 0],
        ),
    ),
    (
        ("riscv32",),
        Facts(
            bits=32,
            # ILP32: a and b in a0 and a1, the result in a0; ret returns to
            # ra (its bit 0 cut); the volatile registers as in LP64.
            args=("x10/a0", "x11/a1"),
            result="x10/a0",
            pc="pc",
            sp="x2/sp",
            return_address=lambda e: e.reg("x1/ra") & ~1,
            clobbered=r"x(1|[5-7]|1[0-7]|2[89]|3[01])/[a-z0-9]+",
        ),
    ),
]
