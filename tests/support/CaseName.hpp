#pragma once
// Names for the cases of parameterised tests: the same on every listing, so that a case
// can be picked with ctest -R and two runs compared line by line.

#include <cctype>
#include <string>
#include <type_traits>

namespace tantrum::testing {

/// Words in camel case with everything but letters and digits dropped:
/// "quick travel to the left" gives "QuickTravelToTheLeft".
inline std::string caseName(const std::string& words) {
    std::string name;
    bool upper = true;
    for (const char c : words) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (std::isalnum(u)) {
            name += upper ? static_cast<char>(std::toupper(u)) : c;
            upper = false;
        } else {
            upper = true;
        }
    }
    return name.empty() ? "Case" : name;
}

/// caseName of a number's shortest decimal form ("-1" gives "Minus1", 0.5 "0p5").
template <class Number>
requires std::is_arithmetic_v<Number> std::string caseName(Number n) {
    std::string text = std::to_string(n);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    std::string name;
    for (const char c : text)
        name += c == '-' ? std::string("Minus") : c == '.' ? std::string("p") : std::string(1, c);
    return name;
}

}  // namespace tantrum::testing
