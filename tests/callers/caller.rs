// SPDX-FileCopyrightText: 2026 The quv developers
// SPDX-License-Identifier: MIT
// Calls the six from Rust through extern "C", linked against the installed
// shared library, and checks them against the table of vectors.
//
// usage: caller VECTORS
use std::env;
use std::fs;
use std::process::ExitCode;

#[link(name = "quv")]
extern "C" {
    fn quv_serial_lt(a: u32, b: u32) -> i32;
    fn quv_serial_gt(a: u32, b: u32) -> i32;
    fn quv_serial_le(a: u32, b: u32) -> i32;
    fn quv_serial_ge(a: u32, b: u32) -> i32;
    fn quv_serial_eq(a: u32, b: u32) -> i32;
    fn quv_serial_ne(a: u32, b: u32) -> i32;
}

fn main() -> ExitCode {
    let path = env::args().nth(1).expect("usage: caller VECTORS");
    let table = fs::read_to_string(&path).expect("cannot read the vectors");
    let names = ["lt", "gt", "le", "ge", "eq", "ne"];
    let (mut pairs, mut bad) = (0u32, 0u32);
    for line in table.lines() {
        let fields: Vec<u32> = line.split_whitespace().map(|f| f.parse().expect("not a number")).collect();
        let (a, b) = (fields[0], fields[1]);
        let got = unsafe {
            [
                quv_serial_lt(a, b),
                quv_serial_gt(a, b),
                quv_serial_le(a, b),
                quv_serial_ge(a, b),
                quv_serial_eq(a, b),
                quv_serial_ne(a, b),
            ]
        };
        pairs += 1;
        for k in 0..6 {
            if got[k] != fields[2 + k] as i32 {
                bad += 1;
                println!("quv_serial_{}({:#010x}, {:#010x}) = {}, want {}", names[k], a, b, got[k], fields[2 + k]);
            }
        }
    }
    println!("Rust: {} pairs, {} results wrong", pairs, bad);
    if pairs > 0 && bad == 0 {
        ExitCode::SUCCESS
    } else {
        ExitCode::FAILURE
    }
}
