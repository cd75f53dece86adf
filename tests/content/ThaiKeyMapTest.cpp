// The key table of the Thai keyboard box, without a display.
#include <gtest/gtest.h>

#include "testing/core/ThaiKeyMap.h"

namespace {

TEST(ThaiKeyMapTest, MapsTheNinetyTwoKeysFrom33To125ButTheGraveAccent) {
    int mapped = 0;
    for (long code = -1; code < 300; ++code) {
        const bool inside = code >= 33 && code <= 125 && code != 96;
        EXPECT_EQ(ThaiKeyCharacter(code) != 0, inside) << "key code " << code;
        if (inside) ++mapped;
    }
    EXPECT_EQ(mapped, 92);
}

TEST(ThaiKeyMapTest, TheEndsOfTheTable) {
    EXPECT_EQ(ThaiKeyCharacter(32), 0);        // space
    EXPECT_EQ(ThaiKeyCharacter(33), 0x002B);   // exclamation mark
    EXPECT_EQ(ThaiKeyCharacter(95), 0x0E58);   // low line
    EXPECT_EQ(ThaiKeyCharacter(96), 0);        // grave accent
    EXPECT_EQ(ThaiKeyCharacter(97), 0x0E1F);   // a
    EXPECT_EQ(ThaiKeyCharacter(125), 0x002C);  // right curly bracket
    EXPECT_EQ(ThaiKeyCharacter(126), 0);       // tilde
    EXPECT_EQ(ThaiKeyCharacter(0x0E01), 0);    // a Thai character typed on a Thai layout
}

}  // namespace
