# SPDX-FileCopyrightText: 2026 The quv developers
# SPDX-License-Identifier: MIT
# 8-bit AVR ATmega2560 (16-bit int), with avr-libc, under simavr at 16 MHz
set(QUV_TRIPLE avr)
set(CMAKE_SYSTEM_PROCESSOR avr)
set(QUV_TARGET_FLAGS -mmcu=atmega2560)
set(QUV_TARGET_LINK_FLAGS "")
set(QUV_PACKAGES gcc-avr avr-libc simavr)
include(${CMAKE_CURRENT_LIST_DIR}/bare-metal.cmake)
quv_simavr(atmega2560 16000000)
