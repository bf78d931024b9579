{ SPDX-FileCopyrightText: 2026 The quv developers }
{ SPDX-License-Identifier: MIT }
{ Calls the six from Free Pascal, declared cdecl and external, linked
  against the installed shared library, and checks them against the table
  of vectors, reporting as the checker of tests/conformance does.

  usage: caller VECTORS }
program caller;

{$mode objfpc}

uses ctypes;

{ A Free Pascal program does not use the C library unless told to.  One
  that links a shared library is started by the dynamic linker all the
  same, and without the C library ld.so fails an assertion as it exits. }
{$linklib c}

function quv_serial_lt(a, b: cuint32): cint32; cdecl; external 'quv';
function quv_serial_gt(a, b: cuint32): cint32; cdecl; external 'quv';
function quv_serial_le(a, b: cuint32): cint32; cdecl; external 'quv';
function quv_serial_ge(a, b: cuint32): cint32; cdecl; external 'quv';
function quv_serial_eq(a, b: cuint32): cint32; cdecl; external 'quv';
function quv_serial_ne(a, b: cuint32): cint32; cdecl; external 'quv';

const
  names: array[0..5] of string = ('lt', 'gt', 'le', 'ge', 'eq', 'ne');

var
  table: text;
  a, b: cuint32;
  want: array[0..5] of cint32;
  got: array[0..5] of cint32;
  k: integer;
  wrong: boolean;
  pairs, mismatches: longint;

begin
  if ParamCount <> 1 then
  begin
    writeln('usage: caller VECTORS');
    halt(2);
  end;
  assign(table, ParamStr(1));
  reset(table);
  pairs := 0;
  mismatches := 0;
  while not eof(table) do
  begin
    readln(table, a, b, want[0], want[1], want[2], want[3], want[4], want[5]);
    got[0] := quv_serial_lt(a, b);
    got[1] := quv_serial_gt(a, b);
    got[2] := quv_serial_le(a, b);
    got[3] := quv_serial_ge(a, b);
    got[4] := quv_serial_eq(a, b);
    got[5] := quv_serial_ne(a, b);
    inc(pairs);
    wrong := false;
    for k := 0 to 5 do
      if got[k] <> want[k] then
        wrong := true;
    if wrong then
    begin
      inc(mismatches);
      write('mismatch: a=', a, ' b=', b, ':');
      for k := 0 to 5 do
        if got[k] <> want[k] then
          write(' ', names[k], '=', got[k], ' (want ', want[k], ')');
      writeln;
    end;
  end;
  close(table);
  writeln('quv conformance: ', pairs, ' pairs, ', mismatches, ' mismatches');
  if (pairs = 0) or (mismatches <> 0) then
    halt(1);
end.
