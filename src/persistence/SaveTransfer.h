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

// What becomes of the farm an import replaces: kept as its own file until the next import
// (a save brought back from elsewhere), or only as the backup, as every save keeps the one before
// (going back to an earlier save of the same farm).
enum class Replaced { KeptAside, AsBackup };

// Replaces the running game's records with `saveText` and saves it at once. False, with `why`
// (a text term; `detail`, when given, receives what its "{0}" stands for), when it does not
// read or the replaced farm could not be kept aside: nothing changed then. Also false, with
// the records replaced, when the new save could not be written yet.
bool ImportIntoGame(SaveManager& manager, std::string_view saveText, std::string& why, std::string* detail = nullptr,
                    Replaced replaced = Replaced::KeptAside);

// Writes `line` to the export file in `dataFolder`; false when it could not be written, with
// what failed in `error` (the step, the file and the system's reason).
bool WriteExportFile(const std::filesystem::path& dataFolder, const std::string& line, std::string* error = nullptr);
// The export file's text; nothing when there is none or it cannot be used, with `why` (a text
// term) and `detail` (its "{0}") saying which.
std::optional<std::string> ReadExportFile(const std::filesystem::path& dataFolder, std::string* why = nullptr,
                                          std::string* detail = nullptr);

}  // namespace persistence
