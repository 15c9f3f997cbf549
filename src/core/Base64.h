#pragma once

#include <string>

// The standard Base64 alphabet, "=" pads. Internal linkage: each source file has its own copy.
static const char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                      "abcdefghijklmnopqrstuvwxyz"
                                      "0123456789+/";

// Standard Base64 (one line, always padded). Pictures travel inside character and memento files
// as Base64 text, and the name colours are derived from a name's encoding.
class Base64 {
public:
    // Writes the encoding of `in` into *out (replacing it). Always answers true.
    static bool Encode(const std::string& in, std::string* out);

    // Writes the decoded bytes of `in` into *out (replacing it), stopping at the first "=".
    // Padded and unpadded texts both decode. Answers false when the number of bytes decoded
    // differs from DecodedLength(in), or when a character outside the alphabet was taken: such a
    // character still goes into the bit packing (the bytes around it come out wrong), but the
    // caller is told the data is damaged.
    static bool Decode(const std::string& in, std::string* out);

    // 4 * ceil(n / 3).
    static int EncodedLength(unsigned long n);
    static int EncodedLength(const std::string& in);
    // (6 * length) / 8 minus the "=" characters at the end, never below 0.
    static int DecodedLength(const std::string& in);

private:
    static void a3_to_a4(unsigned char* a4, const unsigned char* a3);
    static void a4_to_a3(unsigned char* a3, const unsigned char* a4);
    // The 6-bit value of an alphabet character; 255 for any other character.
    static unsigned char b64_lookup(unsigned char c);
};
