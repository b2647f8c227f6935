#pragma once
// The one value that travels with an event or a notification: nothing, a number,
// a text, a record of named numbers and texts, or a display object.

#include <map>
#include <string>
#include <variant>

namespace platform {

class DisplayObject;

/// A field of a record: a number or a text.
using Scalar = std::variant<double, std::string>;

/// A record of named values, such as {view: "ViewMenu"} or {health: 40, clothes: 1}.
using Record = std::map<std::string, Scalar>;

/// Nothing, a number, a text, a record, or a display object (borrowed, valid during delivery).
using Value = std::variant<std::monostate, double, std::string, Record, DisplayObject*>;

/// True when the value holds nothing.
inline bool isEmpty(const Value& v) {
    return std::holds_alternative<std::monostate>(v);
}

/// The number held, or `fallback` when the value is not a number.
inline double asNumber(const Value& v, double fallback = 0.0) {
    const double* d = std::get_if<double>(&v);
    return d ? *d : fallback;
}

/// The text held, or an empty text when the value is not a text.
inline std::string asText(const Value& v) {
    const std::string* s = std::get_if<std::string>(&v);
    return s ? *s : std::string();
}

/// The record held, or an empty record when the value is not a record.
inline Record asRecord(const Value& v) {
    const Record* r = std::get_if<Record>(&v);
    return r ? *r : Record();
}

/// The display object held, or nullptr.
inline DisplayObject* asObject(const Value& v) {
    DisplayObject* const* o = std::get_if<DisplayObject*>(&v);
    return o ? *o : nullptr;
}

/// True when the record has a field of that name.
inline bool hasField(const Record& r, const std::string& key) {
    return r.count(key) != 0;
}

/// The numeric field `key`, or `fallback` when it is absent or a text.
inline double numberField(const Record& r, const std::string& key, double fallback = 0.0) {
    auto it = r.find(key);
    if (it == r.end())
        return fallback;
    const double* d = std::get_if<double>(&it->second);
    return d ? *d : fallback;
}

/// The text field `key`, or an empty text when it is absent or a number.
inline std::string textField(const Record& r, const std::string& key) {
    auto it = r.find(key);
    if (it == r.end())
        return {};
    const std::string* s = std::get_if<std::string>(&it->second);
    return s ? *s : std::string();
}

}  // namespace platform
