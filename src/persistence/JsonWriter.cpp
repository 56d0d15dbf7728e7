/*
 * Builds JSON text by appending to one string, with the commas placed by the writer and not the
 * caller. Every value passes through BeforeValue, which consults a stack with one flag per open
 * container and a mark left by Key. Float and double share one number template. Begin and End
 * calls must pair up, and inside an object each value needs a Key first.
 */
#include "persistence/JsonWriter.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/NumberText.h"

namespace persistence {

namespace {

// Lays out shortest digits the way the general round-trip format does: plain decimals while the
// point sits within max(15, digits) places left of the end and no more than three zeros after
// it, otherwise d.dddE+XX with at least two exponent digits.
template <class T>
std::string Format(T value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    std::string out;
    if (std::signbit(value)) out += '-';
    // Zero returns here, after the sign, so negative zero keeps it as -0.0.
    if (value == 0) return out + "0.0";

    char buf[64];
    auto res = engine::ToCharsScientific(buf, buf + sizeof buf, std::fabs(value));
    assert(res.ec == std::errc());
    // buf holds "d[.ddd]e[+-]XX".
    std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
    const size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e)) {
        if (c != '.') digits += c;
    }
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    const int n = static_cast<int>(digits.size());
    // Scale counts the digits before the point: 300 has digit 3, exponent 2 and scale 3, while
    // 0.0001 has digit 1, exponent -4 and scale -3, its three zeros after the point.
    const int scale = exponent + 1;  // position of the point after the first digit
    const int maxDigits = n > 15 ? n : 15;

    // Scale 21 for 1e20 exceeds 15 and gives 1E+20; scale -4 for 1e-5 gives 1E-05.
    if (scale > maxDigits || scale < -3) {
        out += digits[0];
        if (n > 1) {
            out += '.';
            out.append(digits, 1, std::string::npos);
        }
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
        out += exp;
        return out;
    }
    if (scale <= 0) {
        out += "0.";
        out.append(static_cast<size_t>(-scale), '0');
        out += digits;
    } else if (scale < n) {
        out.append(digits, 0, static_cast<size_t>(scale));
        out += '.';
        out.append(digits, static_cast<size_t>(scale), std::string::npos);
    } else {
        // 300 has one digit and scale 3, so two zeros fill it up to 300.0.
        out += digits;
        out.append(static_cast<size_t>(scale - n), '0');
        out += ".0";
    }
    return out;
}

}  // namespace

std::string FormatDouble(double value) { return Format(value); }
std::string FormatFloat(float value) { return Format(value); }

// A value right after its key takes no comma and clears the mark; otherwise each entry but the
// container's first gets one. With no container open, nothing is written.
void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back()) out_ += ',';
        first_.back() = false;
    }
}

JsonWriter& JsonWriter::BeginObject() {
    BeforeValue();
    out_ += '{';
    first_.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::EndObject() {
    assert(!first_.empty() && !afterKey_);
    first_.pop_back();
    out_ += '}';
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    BeforeValue();
    out_ += '[';
    first_.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    assert(!first_.empty() && !afterKey_);
    first_.pop_back();
    out_ += ']';
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
    assert(!afterKey_ && "two keys in a row");
    // String runs BeforeValue while the mark is still unset, so the comma between members lands
    // before the key. Setting the mark earlier would lose it.
    String(key);
    out_ += ':';
    afterKey_ = true;
    return *this;
}

// JSON has no number form for NaN or the infinities, so these go out quoted.
void JsonWriter::AppendNumberOrString(const std::string& text, bool finite) {
    BeforeValue();
    if (finite) {
        out_ += text;
    } else {
        out_ += '"';
        out_ += text;
        out_ += '"';
    }
}

JsonWriter& JsonWriter::Double(double v) {
    AppendNumberOrString(FormatDouble(v), std::isfinite(v));
    return *this;
}

JsonWriter& JsonWriter::Float(float v) {
    AppendNumberOrString(FormatFloat(v), std::isfinite(v));
    return *this;
}

JsonWriter& JsonWriter::Int(int64_t v) {
    BeforeValue();
    // The longest int64_t takes 20 characters with its sign, so to_chars has room.
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, res.ptr);
    return *this;
}

JsonWriter& JsonWriter::Bool(bool v) {
    BeforeValue();
    out_ += v ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Null() {
    BeforeValue();
    out_ += "null";
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view v) {
    BeforeValue();
    out_ += '"';
    for (char c : v) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
        // characters below 0x20.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out_ += "\\\""; break;
            case '\\': out_ += "\\\\"; break;
            case '\n': out_ += "\\n"; break;
            case '\r': out_ += "\\r"; break;
            case '\t': out_ += "\\t"; break;
            case '\b': out_ += "\\b"; break;
            case '\f': out_ += "\\f"; break;
            default:
                if (u < 0x20) {
                    char esc[8];
                    std::snprintf(esc, sizeof esc, "\\u%04x", u);
                    out_ += esc;
                } else {
                    out_ += c;  // UTF-8 passes through unchanged
                }
        }
    }
    out_ += '"';
    return *this;
}

}  // namespace persistence
