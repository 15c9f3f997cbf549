/*
 * Turns file text into a Json::Value only after two cheap pre-checks pass. parseJsonText strips a
 * byte-order mark, then rejects invalid UTF-8 with the offset of the bad byte. It also rejects
 * nesting deeper than kMaxJsonDepth, found by counting brackets. Only then does a strictly
 * configured JsonCpp reader run, and every failure, returned or thrown, becomes a Malformed result
 * with a one-line reason. readJsonFile puts the size-limited file read in front and passes read
 * failures through with their own status.
 */
#include "platform/JsonFileReader.h"

#include <json/reader.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <string_view>

namespace {

const std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// ok stays false and value stays null in every result built here.
Qor::JsonReadResult malformed(std::string error)
{
    Qor::JsonReadResult result;
    result.status = Qor::FileReadStatus::Malformed;
    result.error = std::move(error);
    return result;
}

// The offset of the first byte that is not part of well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF), or npos.
std::size_t invalidUtf8Offset(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = byte(i);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // Lead bytes 0x80–0xC1 fall to the final else. Continuation bytes cannot start a
        // character, and 0xC0 or 0xC1 could only begin overlong two-byte forms.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // After 0xE0 the second byte must be at least 0xA0, which excludes overlong three-byte
            // forms. After 0xED it must be at most 0x9F, which excludes the surrogates
            // U+D800–U+DFFF.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // After 0xF0 the second byte must be at least 0x90, which excludes overlong forms.
            // After 0xF4 it must be at most 0x8F. For example, F4 90 80 80 would be U+110000, so
            // it is reported at its lead's offset.
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return i;
        }
        // A sequence cut off by the end of the text is reported at its lead byte.
        if (i + length > text.size()) {
            return i;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const unsigned char next = byte(i + k);
            // Only the second byte has the narrowed range; third and fourth bytes may be any
            // continuation byte 0x80–0xBF.
            const unsigned char min = k == 1 ? low : 0x80;
            const unsigned char max = k == 1 ? high : 0xBF;
            if (next < min || next > max) {
                return i;
            }
        }
        i += length;
    }
    return std::string_view::npos;
}

// The deepest nesting of arrays and objects, counting brackets outside strings and comments.
// Stops counting as soon as the limit is passed, so the answer is at most limit + 1.
int nestingDepth(std::string_view text, int limit)
{
    int depth = 0;
    int deepest = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Skips a string literal so that brackets inside it are not counted. A backslash skips the
        // next character, so an escaped quote does not end the string. An unterminated string runs
        // to the end of the text.
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] == '\\') {
                    ++i;
                }
            }
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') {
                ++i;
            }
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const std::size_t end = text.find("*/", i + 2);
            i = end == std::string_view::npos ? text.size() : end + 1;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) {
                deepest = depth;
                // Returning early bounds the work however deep the text goes.
                if (deepest > limit) {
                    return deepest;
                }
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

// A trailing newline is common and harmless; JsonCpp's own message ends in one too.
std::string trimmed(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    // Inner newlines become spaces, so a multi-line parser message fits on the caller's one log
    // line.
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

} // namespace

namespace Qor {

JsonReadResult parseJsonText(const std::string& original)
{
    std::string_view text(original);
    // The mark is removed from the view only, and the caller's string is untouched. Byte offsets
    // reported below count from just after the mark.
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    const std::size_t badByte = invalidUtf8Offset(text);
    if (badByte != std::string_view::npos) {
        return malformed("is not valid UTF-8 text (byte " + std::to_string(badByte) + ")");
    }
    // This runs before the parser, so deeply nested input never reaches the parser's recursion.
    if (nestingDepth(text, kMaxJsonDepth) > kMaxJsonDepth) {
        return malformed("nests arrays and objects more than " + std::to_string(kMaxJsonDepth) + " levels deep");
    }

    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    // Comments are accepted but not kept in the parsed value.
    builder["allowComments"] = true;
    builder["allowTrailingCommas"] = false;
    // Anything but white space after the first value is an error, for example two objects written
    // back to back.
    builder["failIfExtra"] = true;
    builder["skipBom"] = false; // skipped above
    // The parser's own limit stays above ours, so it never has to throw; its exception is still
    // caught below should it ever do so.
    builder["stackLimit"] = kMaxJsonDepth + 50;

    JsonReadResult result;
    try {
        const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        std::string errors;
        // The view's bounds are passed rather than the string, so the parser never sees the
        // skipped mark.
        if (!reader->parse(text.data(), text.data() + text.size(), &result.value, &errors)) {
            return malformed("is not valid JSON: " + trimmed(errors));
        }
    } catch (const Json::Exception& error) {
        return malformed(std::string("is not valid JSON: ") + error.what());
    } catch (const std::exception& error) {
        return malformed(std::string("could not be parsed: ") + error.what());
    }
    // ok and Read are set only here, after a full and successful parse.
    result.ok = true;
    result.status = FileReadStatus::Read;
    return result;
}

JsonReadResult readJsonFile(const std::string& path, FileKind kind)
{
    const TextReadResult file = readTextFile(path, kind);
    // A failed read keeps its own status and message, and value stays null.
    if (!file.ok) {
        JsonReadResult result;
        result.status = file.status;
        result.error = file.error;
        return result;
    }
    return parseJsonText(file.text);
}

} // namespace Qor
