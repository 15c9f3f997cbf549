#pragma once

#include <algorithm>
#include <cctype>
#include <string>

// Whether two texts are equal when ASCII letters are compared without regard to case (how the
// creator matches a stored trait or pronoun set against its options).
inline bool equalIgnoringAsciiCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
