/*
 * Checks two readers of outside data: Base64 text in both directions, and the size that an image's
 * header declares.
 */
#include <gtest/gtest.h>

#include "engine/render/image_header.h"
#include "engine/storage/base64.h"

namespace {

using namespace engine;
using namespace std::string_view_literals;

TEST(Base64, PadsEveryLengthAndRefusesOtherTexts) {
    for (const auto& [bytes, text] :
         {std::pair{""sv, ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xfb\xff\0"sv, "+/8A"}}) {
        EXPECT_EQ(toBase64(bytes), text);
        EXPECT_EQ(fromBase64(text), bytes);
    }
    for (const char* text : {"Zg", "Z===", "Zg=a", "Z g="}) EXPECT_FALSE(fromBase64(text)) << text;
}

TEST(ImageHeader, FindsAJpegsSizeBehindItsNotesAndNeverReadsPastTheEnd) {
    // The e0 segment's length of 4 counts its own two bytes, so the ff c0 after it is note data to
    // skip. The real frame header, ff c2, gives height 0x0100 = 256, then width 0xfffe = 65534.
    const auto jpeg = "\xff\xd8\xff\xe0\0\x04\xff\xc0\xff\xc2\0\x11\x08\x01\x00\xff\xfe"sv;
    EXPECT_EQ(declaredImageSize(jpeg), Vec2(65534, 256));
    for (std::size_t length = 0; length < 10; ++length)
        EXPECT_FALSE(declaredImageSize(jpeg.substr(0, length)));
}

}  // namespace
