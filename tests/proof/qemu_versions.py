# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
"""The facts of each QEMU whose log the machine-code proof
(machine_code.py) reads, in one place, beside those of the instruction
sets (instruction_sets.py): what differs from one version to the next in
its -d op,op_opt log, each read from that version's own log.

  opening      the block's opening check for an exit request: a load of
               the CPU state's exit flag into a temporary (its name's
               prefix) and a branch to the exit when it is negative
  exit_at      the offsets from env of that flag, qemu-user's and
               qemu-system's
  memop        a guest memory access's operation in qemu_ld and qemu_st:
               a regular expression whose groups are the byte order and
               the sign and size, and what may follow it (the MMU index)
  ops          the TCG ops that the translator reads, without their _i32
               or _i64
  conditions   the conditions of setcond, movcond and brcond
  helpers      the helpers that a block may call and the translator knows
  env          the fields of the CPU state, as their offsets from env on
               a 64-bit host: those that QEMU keeps for itself before env
               (CPUNegativeOffsetState), and those of the instruction sets
               that instruction_sets.py names; a tuple of offsets where
               qemu-user and qemu-system place one otherwise
  bits         {instruction set: bits}: the width of the registers (TCG
               globals) and addresses where the version emulates them wider
               than the ABI that instruction_sets.py describes
  cc_ops       x86's numbering of cc_op: {number: (operation, bits)}, where
               "eflags" is the flags held whole in cc_src

A version that is not here is read with the newest facts, and the proof
fails by name on the first op, helper or form that they do not know.
"""
import re

# The ops of TCG that the translator reads, in every version here.
OPS = frozenset(
    """mov add sub mul and or xor andc orc eqv nand nor shl shr sar rotl rotr neg not
    ext8u ext8s ext16u ext16s ext32u ext32s extu_i32 ext_i32 extrl_i64 extrh_i64
    setcond movcond brcond clz ctz deposit extract sextract extract2 add2 sub2 mulu2 muls2
    ld8u ld8s ld16u ld16s ld32u ld32s ld st8 st16 st32 st qemu_ld qemu_st""".split()
)
CONDITIONS = frozenset("eq ne lt ge le gt ltu geu leu gtu always never".split())
HELPERS = frozenset(("lookup_tb_ptr", "cc_compute_all", "save", "restore", "check_align"))


def x86_cc_ops(eflags, first):
    """x86's cc_op: EFLAGS, then from first on four sizes (8, 16, 32, 64
    bits) of MUL, ADD, ADC, SUB, SBB and LOGIC."""
    numbers = {eflags: ("eflags", 0)}
    for index, kind in enumerate(("mul", "add", "adc", "sub", "sbb", "logic")):
        for size in range(4):
            numbers[first + 4 * index + size] = (kind, 8 << size)
    return numbers


class Version:
    def __init__(self, name, opening, memop, env, cc_ops, conditions=CONDITIONS, ops=OPS, helpers=HELPERS, bits=None,
                 exit_at=(-16, -8)):
        self.given = {"opening": opening, "memop": memop, "env": env, "cc_ops": cc_ops, "conditions": conditions,
                      "ops": ops, "helpers": helpers, "bits": bits, "exit_at": exit_at}
        self.name, self.opening, self.memop, self.env = name, opening, re.compile(memop), env
        self.exit_at = exit_at
        self.cc_ops, self.conditions, self.ops, self.helpers = cc_ops, conditions, ops, helpers
        self.bits = bits or {}

    def but(self, name, **changes):
        """Version name, whose facts are these but the changes."""
        return Version(name, **(self.given | changes))

    def cc_op(self, kind, bits):
        """The number of an operation of a width."""
        for number, known in self.cc_ops.items():
            if known == (kind, bits):
                return number
        raise KeyError(f"QEMU {self.name} numbers no cc_op for {kind} of {bits} bits")


# Debian 13: the temporaries before the optimizer are loc, the access
# says whether it may cross a page (noat) and is followed by the MMU
# index, and can_do_io, before env (qemu-user's at -12, qemu-system's
# at -4), is set at the block's start and before its last instruction; a condition may test bits (tsteq,
# tstne: x & y is 0, or not); negsetcond gives -1 or 0 (m68k);
# AArch64 checks for a BTI landing pad (guarded_page_check), SPARC
# checks the alignment of a return inline, raising the exception
# itself; PA-RISC is emulated as PA-RISC 2.0, with 64-bit registers;
# cc_op starts with EFLAGS at 0, after which ADCX, ADOX, ADCOX and
# CLR come first.
QEMU_10 = Version(
    "10.0",
    opening="tmp|loc",
    memop=r"(?:noat\+|atom\+|atpair\+|at4\+|at8\+)?(?:al[0-9]*\+|un\+)?(le|be)?([us]?[bwlq]),[0-9]+",
    env={"can_do_io": (-12, -4), "btype": 0x22C, "thumb": 0x14D, "f0": 0x80},
    cc_ops=x86_cc_ops(eflags=0, first=4),
    conditions=CONDITIONS | {"tsteq", "tstne"},
    helpers=HELPERS | {"guarded_page_check", "raise_exception"},
    ops=OPS | {"negsetcond"},
    bits={"hppa": 64, "parisc": 64},
)

VERSIONS = [
    # Debian 12.
    Version(
        "7.2",
        opening="tmp",
        memop=r"(?:al\+|un\+)?(le|be)?([us]?[bwlq])(?:,[0-9]+)?",
        env={"btype": 0x22C, "thumb": 0x14D},
        cc_ops=x86_cc_ops(eflags=1, first=2),
    ),
    QEMU_10,
    # Debian unstable: as 10.0, a 32-bit extension being an extract, with
    # ops that carry from one to the next (addco, addci, addcio, subbo,
    # subbi, subbio), AArch64's btype at 0x234 and Arm's thumb at 0x151;
    # qemu-system keeps the exit flag at env-20 and can_do_io at env-16.
    QEMU_10.but(
        "11.1",
        env={"can_do_io": (-12, -16), "btype": 0x234, "thumb": 0x151, "f0": 0x80},
        ops=QEMU_10.ops | {"addco", "addci", "addcio", "subbo", "subbi", "subbio"},
        exit_at=(-16, -20),
    ),
]

# The fields that QEMU keeps before env for itself, which no function's
# code sets: free after the block.
QEMU_FIELDS = {"can_do_io": 8}


def get(version):
    """The facts of a version ("10.0"), and whether they are its own
    (False: the newest's, for a version that is not here)."""
    for known in VERSIONS:
        if known.name == version:
            return known, True
    return VERSIONS[-1], False
