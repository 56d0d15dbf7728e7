// SaveTransfer: the whole save as one line of text a player can keep elsewhere (a note, a mail
// to themselves, another machine) and bring back, and the checks that make bringing back safe:
// a text that is not a readable save is refused before anything changes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class SaveManager;

namespace persistence {

// "BEEFARM1:" and the save's bytes in base64: one line, safe through clipboards and mail.
inline constexpr std::string_view kExportPrefix = "BEEFARM1:";
// Where an export is written and an import read, in the data folder.
inline constexpr const char* kExportFileName = "saveExport.txt";

std::string ExportLine(std::string_view saveText);

// The save text an exported line carries; a save file's own text is taken as it is. Nullopt,
// with `why` in plain words, when the text is not a save that reads (damaged, cut short, or
// without the game's record).
std::optional<std::string> SaveTextOf(std::string_view line, std::string& why);

// Replaces the running game's records with `saveText` and saves it at once (the save it
// replaces stays as the backup). False, with `why`, and nothing changed when it does not read.
bool ImportIntoGame(SaveManager& manager, std::string_view saveText, std::string& why);

// Writes `line` to the export file in `dataFolder`; false when it could not be written.
bool WriteExportFile(const std::filesystem::path& dataFolder, const std::string& line);
std::optional<std::string> ReadExportFile(const std::filesystem::path& dataFolder);

}  // namespace persistence
