#pragma once

// The program's name: the window caption, the settings file and its section, and who holds
// off sleep.
inline constexpr const char* ProgramName = "Quorvane";
// The maker's name: the folder that holds the settings file.
inline constexpr const char* MakerName = "Pellimor";
