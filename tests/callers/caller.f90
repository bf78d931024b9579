! SPDX-FileCopyrightText: 2026 The quv developers
! SPDX-License-Identifier: MIT
! Calls the six from Fortran through bind(C) interfaces with value
! arguments, linked against the installed shared library, and checks them
! against the table of vectors, reporting as the checker of tests/conformance
! does.
!
! usage: caller VECTORS
program caller
  use, intrinsic :: iso_c_binding, only: c_int32_t
  use, intrinsic :: iso_fortran_env, only: int64
  implicit none

  interface
    ! Fortran has no unsigned type: a serial number travels as the
    ! int32_t of the same bits.
    integer(c_int32_t) function quv_serial_lt(a, b) bind(C, name="quv_serial_lt")
      import :: c_int32_t
      integer(c_int32_t), value :: a, b
    end function
    integer(c_int32_t) function quv_serial_gt(a, b) bind(C, name="quv_serial_gt")
      import :: c_int32_t
      integer(c_int32_t), value :: a, b
    end function
    integer(c_int32_t) function quv_serial_le(a, b) bind(C, name="quv_serial_le")
      import :: c_int32_t
      integer(c_int32_t), value :: a, b
    end function
    integer(c_int32_t) function quv_serial_ge(a, b) bind(C, name="quv_serial_ge")
      import :: c_int32_t
      integer(c_int32_t), value :: a, b
    end function
    integer(c_int32_t) function quv_serial_eq(a, b) bind(C, name="quv_serial_eq")
      import :: c_int32_t
      integer(c_int32_t), value :: a, b
    end function
    integer(c_int32_t) function quv_serial_ne(a, b) bind(C, name="quv_serial_ne")
      import :: c_int32_t
      integer(c_int32_t), value :: a, b
    end function
  end interface

  character(len=2), parameter :: names(6) = ['lt', 'gt', 'le', 'ge', 'eq', 'ne']
  character(len=4096) :: path
  integer(int64) :: wide_a, wide_b
  integer(c_int32_t) :: a, b, want(6), got(6)
  integer :: unit, status, k, pairs, mismatches

  if (command_argument_count() /= 1) then
    print '(a)', 'usage: caller VECTORS'
    stop 2
  end if
  call get_command_argument(1, path)
  open (newunit=unit, file=trim(path), status='old', action='read')
  pairs = 0
  mismatches = 0
  do
    read (unit, *, iostat=status) wide_a, wide_b, want
    if (status /= 0) exit
    a = to_bits(wide_a)
    b = to_bits(wide_b)
    got = [quv_serial_lt(a, b), quv_serial_gt(a, b), quv_serial_le(a, b), &
           quv_serial_ge(a, b), quv_serial_eq(a, b), quv_serial_ne(a, b)]
    pairs = pairs + 1
    if (any(got /= want)) then
      mismatches = mismatches + 1
      write (*, '(a,i0,a,i0,a)', advance='no') 'mismatch: a=', wide_a, ' b=', wide_b, ':'
      do k = 1, 6
        if (got(k) /= want(k)) then
          write (*, '(a,a,a,i0,a,i0,a)', advance='no') ' ', names(k), '=', got(k), ' (want ', want(k), ')'
        end if
      end do
      write (*, '(a)') ''
    end if
  end do
  close (unit)
  print '(a,i0,a,i0,a)', 'quv conformance: ', pairs, ' pairs, ', mismatches, ' mismatches'
  if (pairs == 0 .or. mismatches /= 0) stop 1

contains

  ! The int32_t with the bits of an unsigned 32-bit value.
  integer(c_int32_t) function to_bits(value)
    integer(int64), intent(in) :: value
    if (value >= 2_int64**31) then
      to_bits = int(value - 2_int64**32, c_int32_t)
    else
      to_bits = int(value, c_int32_t)
    end if
  end function

end program caller
