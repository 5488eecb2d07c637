// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets share: scratch files on tmpfs, and the stop on a broken promise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A path in the process's own scratch folder (on /dev/shm where there is one, so the saves'
// syncs cost nothing); the folder goes when the process ends normally.
std::string ScratchPath(const std::string& Name);
void WriteScratch(const std::string& Path, const uint8_t* Data, size_t Size);
std::vector<uint8_t> ReadScratch(const std::string& Path);

// A property the code must keep did not hold: print it and abort, which the fuzzer records.
[[noreturn]] void Finding(const char* What);
