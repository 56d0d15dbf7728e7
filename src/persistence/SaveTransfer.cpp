/*
 * Turns a save into one prefixed base64 line and back, carries that line through a file in the
 * data folder, and swaps the running game's records for those of an imported save. Text coming in
 * goes through SaveTextOf, which trims, decodes and parses it without touching the game.
 * ImportIntoGame parses the resulting save text again, keeps the current farm aside when asked,
 * and only then applies and saves. Failures come back as a message in `why`, with `detail` filling
 * its {0} where there is one.
 */
#include "persistence/SaveTransfer.h"

#include <array>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "persistence/SaveFileManager.h"
#include "persistence/SaveFormat.h"
#include "persistence/SaveManager.h"

namespace persistence {

namespace {

// A character's index is its six-bit value. The encoder and the decoder's reverse table both use
// this string, so its order is part of the format: changing it would make lines already exported
// unreadable.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs three bytes into a 24-bit number and writes it as four characters, highest bits first:
// "Man" becomes "TWFu". Empty input gives an empty string.
std::string Base64(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 = 2 groups, so 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        // The cast to uint8_t must come first: where char is signed, a byte of 0x80 or more would
        // widen with its upper bits set and spoil the other bytes' places.
        const uint32_t n = uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 | uint8_t(bytes[i + 2]);
        for (int shift : {18, 12, 6, 0}) out.push_back(kAlphabet[(n >> shift) & 63]);
    }
    // One or two bytes are left over; the missing ones count as zero bits and '=' fills the group.
    // "M" becomes "TQ==" and "Ma" becomes "TWE=".
    if (const size_t rest = bytes.size() - i) {
        uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
        if (rest == 2) n |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(rest == 2 ? kAlphabet[(n >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

// Strict: only the alphabet and its padding, in groups of four; nullopt for anything else.
std::optional<std::string> FromBase64(std::string_view text) {
    std::array<int, 256> value;
    // -1 marks every byte outside the alphabet. '=' stays at -1 too, so padding in a wrong place
    // is refused like any other stray character.
    value.fill(-1);
    for (int k = 0; k < 64; ++k) value[uint8_t(kAlphabet[k])] = k;
    // Catches most cut lines early. A cut that removes whole groups of four passes here and is
    // left to the parser in SaveTextOf.
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int pad = 0;
        uint32_t n = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            // Padding counts only in the last two places of the last group. The shift keeps the
            // earlier characters in position: "TQ==" gives n = 0x4D0000, whose top byte is "M".
            if (c == '=' && last && k >= 2) {
                ++pad;
                n <<= 6;
                continue;
            }
            const int v = value[uint8_t(c)];
            // The test on pad refuses a character that follows padding, as in "TQ=A".
            if (v < 0 || pad > 0) return std::nullopt;
            n = n << 6 | uint32_t(v);
        }
        // Four characters fill exactly 24 bits, so this shift leaves one byte. One '=' drops the
        // third byte, two drop the second as well.
        out.push_back(char(n >> 16));
        if (pad < 2) out.push_back(char(n >> 8 & 255));
        if (pad < 1) out.push_back(char(n & 255));
    }
    return out;
}

// A text editor may put a UTF-8 byte-order mark before the line.
std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    if (text.starts_with(kMark)) text.remove_prefix(kMark.size());
    return text;
}

// Only narrows the view, so the result lives no longer than the caller's text. The mark goes first
// because its bytes are not blanks and would stop the trimming at the front.
std::string_view Trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    s = WithoutByteOrderMark(s);
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

// Base64 has no line breaks, so even a save text of many lines becomes one line.
std::string ExportLine(std::string_view saveText) { return std::string(kExportPrefix) + Base64(saveText); }

std::optional<std::string> SaveTextOf(std::string_view line, std::string& why) {
    line = Trimmed(line);
    std::string text;
    if (line.starts_with(kExportPrefix)) {
        auto decoded = FromBase64(line.substr(kExportPrefix.size()));
        if (!decoded) {
            why = "The text is not a complete Bee Farm save: it may have been cut short or changed.";
            return std::nullopt;
        }
        text = std::move(*decoded);
    } else if (line.starts_with("{")) {
        text = std::string(line);
    } else {
        why = "The text is not a Bee Farm save.";
        return std::nullopt;
    }
    // Measures the decoded text, not the line, and runs before the parser has to work through it.
    if (text.size() > kMaxSaveBytes) {
        why = "The text is far too long for a Bee Farm save.";
        return std::nullopt;
    }
    // The parse only decides whether the text is accepted; the text itself is returned, and
    // ImportIntoGame parses it again.
    const ParseResult parsed = ParseSavingData(text);
    if (!parsed.data || parsed.Missing("gameRData")) {
        // A save without the farm's own record would start a new farm: no one exports that.
        engine::Log::Warnf("import refused: {}", parsed.data ? "no gameRData" : parsed.error);
        why = "The save in the text cannot be read; your farm was not changed.";
        return std::nullopt;
    }
    return text;
}

// The steps run from harmless to final: parse, keep the old farm, apply, save. Each return before
// Apply leaves the running game as it was.
bool ImportIntoGame(SaveManager& manager, std::string_view saveText, std::string& why, std::string* detail, Replaced replaced) {
    ParseResult parsed = ParseSavingData(saveText);
    if (!parsed.data || parsed.Missing("gameRData")) {
        why = "The save cannot be read; your farm was not changed.";
        return false;
    }
    if (replaced == Replaced::KeptAside) {
        // The farm as it is this moment, not as it was at the last save. Its own file, because
        // the backup turns into the new farm's save at the next autosave.
        const std::filesystem::path aside = SaveFileManager::BeforeImportOf(SaveManager::kFileName);
        std::string error;
        // This write must succeed before Apply, which replaces the records that BuildSavingData
        // reads here.
        if (!SaveFileManager::EnsureSaveFolder() ||
            !engine::WriteFileAtomic(aside, SerializeSavingData(manager.BuildSavingData()), &error)) {
            engine::Log::Errorf("import refused: the farm it would replace cannot be kept: {}", error);
            why = "Your farm could not be kept aside, so it was not replaced: {0}";
            if (detail) *detail = error;
            return false;
        }
    }
    // Runs before Apply so that the game receives the values as the range check leaves them.
    for (const std::string& line : BringIntoRange(*parsed.data, manager.Limits())) engine::Log::Warnf("import: {}", line);
    manager.Apply(*parsed.data, &parsed);
    engine::Log::Info("a save was imported; saving it now");
    // The new records are already in place and are not rolled back, so false here means loaded but
    // not yet on disk.
    if (!manager.Save()) {
        why = "The save was loaded but could not be written to the disk yet ({0}); the game keeps trying.";
        if (detail) *detail = manager.lastSaveError();
        return false;
    }
    return true;
}

// The line break added here is trimmed again by SaveTextOf when the file comes back.
bool WriteExportFile(const std::filesystem::path& dataFolder, const std::string& line, std::string* error) {
    std::string why;
    if (engine::WriteFileAtomic(dataFolder / kExportFileName, line + "\n", &why)) return true;
    engine::Log::Errorf("cannot write the export file: {}", why);
    if (error) *error = std::move(why);
    return false;
}

// Returns the file's text unchecked; SaveTextOf decides whether it is a save.
std::optional<std::string> ReadExportFile(const std::filesystem::path& dataFolder, std::string* why, std::string* detail) {
    using Status = engine::ReadResult::Status;
    // Twice the largest save leaves room for its base64 and blanks around it.
    engine::ReadResult r = engine::ReadFileResult(dataFolder / kExportFileName, kMaxSaveBytes * 2);
    if (r.ok()) return std::move(r.text);
    // The file name fills {0} in the first two messages; for other failures the read error
    // replaces it.
    std::string term, value = kExportFileName;
    switch (r.status) {
        case Status::Missing: term = "There is no {0} in the game's folder."; break;
        case Status::TooLarge: term = "{0} in the game's folder is too large to be a Bee Farm save."; break;
        default:
            term = "The file cannot be read: {0}";
            value = r.error;
            break;
    }
    // A missing file is an ordinary answer, so only the other failures are logged.
    if (r.status != Status::Missing) engine::Log::Warnf("import refused: {}", r.error);
    if (why) *why = std::move(term);
    if (detail) *detail = std::move(value);
    return std::nullopt;
}

}  // namespace persistence
