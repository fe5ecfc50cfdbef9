/*
 * Converts by passing bits through a small queue: encoding pushes 8 and pops 6, decoding the
 * reverse. Each push is followed by pops, so the queue never holds more than 12 bits.
 */
#include "engine/storage/base64.h"

namespace engine {
namespace {

constexpr std::string_view alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int letterBits = 6;
constexpr int byteBits = 8;
constexpr std::size_t groupLetters = 4;

// Bits go in and come out in groups of any size, the oldest first.
class BitQueue {
public:
    int size() const { return size_; }
    void push(unsigned value, int count) {
        // Popped bits are not cleared but stay above `size_`; the mask in pop() hides them.
        bits_ = bits_ << count | value;
        size_ += count;
    }
    unsigned pop(int count) {
        size_ -= count;
        return bits_ >> size_ & ((1u << count) - 1);
    }

private:
    unsigned bits_ = 0;
    int size_ = 0;
};

}  // namespace

std::string toBase64(std::string_view bytes) {
    std::string text;
    BitQueue bits;
    for (const char byte : bytes) {
        // Without the cast, a byte of 0x80 or more could be negative and its sign bits would
        // overwrite those still queued.
        bits.push(static_cast<unsigned char>(byte), byteBits);
        while (bits.size() >= letterBits) text += alphabet[bits.pop(letterBits)];
    }
    // Fills the last letter with zero bits. "M" is 01001101: 010011 gives T, the remaining 01
    // becomes 010000 and gives Q, and padding makes it "TQ==".
    if (bits.size() > 0) {
        bits.push(0, letterBits - bits.size());
        text += alphabet[bits.pop(letterBits)];
    }
    while (text.size() % groupLetters != 0) text += '=';
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    if (text.size() % groupLetters != 0) return std::nullopt;
    // At most two are taken off; a third is not in the alphabet and makes the text invalid below.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);
    std::string bytes;
    BitQueue bits;
    for (const char letter : text) {
        const std::size_t value = alphabet.find(letter);
        if (value == alphabet.npos) return std::nullopt;
        bits.push(static_cast<unsigned>(value), letterBits);
        // Bits short of a full byte at the end are dropped: "TQ==" carries 12, of which 8 make
        // "M".
        if (bits.size() >= byteBits) bytes += static_cast<char>(bits.pop(byteBits));
    }
    return bytes;
}

}  // namespace engine
