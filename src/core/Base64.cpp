/*
 * Converts between bytes and standard Base64 text in groups: three bytes become four 6-bit
 * alphabet indices and back. EncodedLength and DecodedLength size the output first, and each emit
 * writes into that presized string while counting what it would have written; the final count
 * against the size is the success answer.
 */
#include "core/Base64.h"

#include <cstddef>

bool Base64::Encode(const std::string& in, std::string* out)
{
    out->assign(static_cast<std::size_t>(EncodedLength(in)), '\0');
    std::size_t written = 0;
    unsigned char a3[3];
    unsigned char a4[4];
    std::size_t inGroup = 0;

    // Writes only inside the presized string but counts every character, so an overrun shows up as
    // a size mismatch rather than a write past the end.
    const auto emit = [&](int count) {
        for (int k = 0; k < count; ++k) {
            if (written < out->size()) {
                (*out)[written] = kBase64Alphabet[a4[k]];
            }
            ++written;
        }
    };

    for (const char c : in) {
        a3[inGroup++] = static_cast<unsigned char>(c);
        if (inGroup == 3) {
            a3_to_a4(a4, a3);
            emit(4);
            inGroup = 0;
        }
    }
    // A trailing group of one or two bytes is zero-filled and gives inGroup + 1 characters and 3 -
    // inGroup pads; 5 bytes give 4 characters, then 3 and one "=", matching EncodedLength(5) = 8.
    if (inGroup > 0) {
        for (std::size_t k = inGroup; k < 3; ++k) {
            a3[k] = 0;
        }
        a3_to_a4(a4, a3);
        emit(static_cast<int>(inGroup) + 1);
        for (std::size_t k = inGroup; k < 3; ++k) {
            if (written < out->size()) {
                (*out)[written] = '=';
            }
            ++written;
        }
    }
    return written == out->size();
}

bool Base64::Decode(const std::string& in, std::string* out)
{
    out->assign(static_cast<std::size_t>(DecodedLength(in)), '\0');
    std::size_t decoded = 0;
    bool foreignCharacterTaken = false;
    unsigned char a3[3];
    unsigned char a4[4];
    std::size_t inGroup = 0;

    // Bytes beyond the computed size (padding where the length needs none) are dropped; they
    // still count, so the answer reports the mismatch.
    const auto emit = [&](int count) {
        for (int k = 0; k < count; ++k) {
            if (decoded < out->size()) {
                (*out)[decoded] = static_cast<char>(a3[k]);
            }
            ++decoded;
        }
    };

    for (const char c : in) {
        // Everything after the first "=" is ignored, including any further characters.
        if (c == '=') {
            break;
        }
        const unsigned char value = b64_lookup(static_cast<unsigned char>(c));
        if (value == 255) {
            foreignCharacterTaken = true;
        }
        a4[inGroup++] = value;
        if (inGroup == 4) {
            a4_to_a3(a3, a4);
            emit(3);
            inGroup = 0;
        }
    }
    // A leftover of two or three characters yields one or two bytes; a single leftover character
    // carries only 6 bits and yields none. For 8 characters ending in "==", one group gives 3
    // bytes and the 2 left give 1, matching DecodedLength = 6 - 2 = 4.
    if (inGroup > 1) {
        for (std::size_t k = inGroup; k < 4; ++k) {
            a4[k] = 0;
        }
        a4_to_a3(a3, a4);
        emit(static_cast<int>(inGroup) - 1);
    }
    return decoded == out->size() && !foreignCharacterTaken;
}

int Base64::EncodedLength(unsigned long n)
{
    // Rounds n up to a multiple of 3: n = 4 gives 6 - 0 = 6, so 8 characters; n = 0 gives 0.
    const unsigned long rounded = n + 2 - ((n + 2) % 3);
    return static_cast<int>(rounded / 3 * 4);
}

int Base64::EncodedLength(const std::string& in)
{
    return EncodedLength(static_cast<unsigned long>(in.size()));
}

int Base64::DecodedLength(const std::string& in)
{
    int padding = 0;
    for (auto it = in.rbegin(); it != in.rend() && *it == '='; ++it) {
        ++padding;
    }
    const int length = static_cast<int>((6 * in.size()) / 8) - padding;
    return length > 0 ? length : 0;
}

void Base64::a3_to_a4(unsigned char* a4, const unsigned char* a3)
{
    // Splits the 24 bits of three bytes into four 6-bit values, high bits first; a4_to_a3 puts
    // them back together.
    a4[0] = static_cast<unsigned char>((a3[0] & 0xfc) >> 2);
    a4[1] = static_cast<unsigned char>(((a3[0] & 0x03) << 4) + ((a3[1] & 0xf0) >> 4));
    a4[2] = static_cast<unsigned char>(((a3[1] & 0x0f) << 2) + ((a3[2] & 0xc0) >> 6));
    a4[3] = static_cast<unsigned char>(a3[2] & 0x3f);
}

void Base64::a4_to_a3(unsigned char* a3, const unsigned char* a4)
{
    a3[0] = static_cast<unsigned char>((a4[0] << 2) + ((a4[1] & 0x30) >> 4));
    a3[1] = static_cast<unsigned char>(((a4[1] & 0x0f) << 4) + ((a4[2] & 0x3c) >> 2));
    a3[2] = static_cast<unsigned char>(((a4[2] & 0x03) << 6) + a4[3]);
}

unsigned char Base64::b64_lookup(unsigned char c)
{
    if (c >= 'A' && c <= 'Z') {
        return static_cast<unsigned char>(c - 'A');
    }
    if (c >= 'a' && c <= 'z') {
        return static_cast<unsigned char>(c - 'a' + 26);
    }
    if (c >= '0' && c <= '9') {
        return static_cast<unsigned char>(c - '0' + 52);
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    return 255;
}
