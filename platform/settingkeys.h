#pragma once

#include "platform/programname.h"

// Every value the program keeps between starts, declared once: its key and its default.
struct SettingKey {
    const char* key;
    const char* defaultValue; // nullptr: worked out when read (the output folder)
};

// The one section every setting is stored under.
inline constexpr const char* SettingsSection = ProgramName;

// Booleans are written as these words; reading also takes numbers (Settings::toBool).
inline constexpr const char* StoredTrue = "True";
inline constexpr const char* StoredFalse = "False";

namespace Setting
{
// The output folder box; its default is the desktop folder.
inline constexpr SettingKey OutputFolder{"Output Folder", nullptr};
// The save-location options: results into the folder box's folder, or beside each input.
inline constexpr SettingKey SaveToFolder{"Option1", "1"};
inline constexpr SettingKey SaveBesideInput{"Option2", "0"};
// The last extension typed for "Add All FLV File(s) In Folder", and the folder picked there.
inline constexpr SettingKey Extension{"Extension", "flv"};
inline constexpr SettingKey LastFolder{"LastFolder", ""};
// The folder last picked with the output folder's "..." button.
inline constexpr SettingKey LastOutputFolder{"LastFolderDot", ""};
// The scrambled record of the example files.
inline constexpr SettingKey Snapshot{"Snapshot", ""};
} // namespace Setting
