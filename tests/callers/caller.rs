// SPDX-FileCopyrightText: 2026 The quv developers
// SPDX-License-Identifier: MIT
// Calls the six from Rust through extern "C", linked against the installed
// shared library, and checks them against the table of vectors, reporting
// as the checker of tests/conformance does.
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
    let (mut pairs, mut mismatches) = (0u32, 0u32);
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
        let wrong: String = (0..6)
            .filter(|&k| got[k] != fields[2 + k] as i32)
            .map(|k| format!(" {}={} (want {})", names[k], got[k], fields[2 + k]))
            .collect();
        if !wrong.is_empty() {
            mismatches += 1;
            println!("mismatch: a={} b={}:{}", a, b, wrong);
        }
    }
    println!("quv conformance: {} pairs, {} mismatches", pairs, mismatches);
    if pairs > 0 && mismatches == 0 {
        ExitCode::SUCCESS
    } else {
        ExitCode::FAILURE
    }
}
