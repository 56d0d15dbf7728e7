// JsonWriter: compact JSON text in the save file's format. Members are written in the order the
// caller gives; doubles in shortest round-trip form ("300.0", "0.1", "1E+20", "1E-05") and the
// non-numbers as the strings "NaN", "Infinity" and "-Infinity".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace persistence {

// The number text of a finite double, or NaN/Infinity/-Infinity without quotes.
std::string FormatDouble(double value);
// Shortest text that reads back to the same float, in the same notation as FormatDouble.
std::string FormatFloat(float value);

class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view key);

    JsonWriter& Double(double v);
    JsonWriter& Float(float v);
    JsonWriter& Int(int64_t v);
    JsonWriter& Bool(bool v);
    JsonWriter& String(std::string_view v);
    JsonWriter& Null();

    // Key and value in one call.
    template <class F>
    JsonWriter& Member(std::string_view key, F&& writeValue) {
        Key(key);
        writeValue(*this);
        return *this;
    }

    const std::string& str() const { return out_; }
    std::string Take() { return std::move(out_); }

private:
    void BeforeValue();
    void AppendNumberOrString(const std::string& text, bool finite);

    std::string out_;
    std::vector<bool> first_;  // one flag per open container: nothing written in it yet
    bool afterKey_ = false;
};

}  // namespace persistence
