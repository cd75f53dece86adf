/*
 * Mixes text and ground colours channel by channel, taking the truncated mean of each pair.
 */
#include "widgets/OwnColours.h"

wxColour DisabledShade(const wxColour& text, const wxColour& ground) {
    // The sum is taken as int, so it cannot wrap: 200 and 101 give 150.
    const auto half = [](unsigned char a, unsigned char b) { return static_cast<unsigned char>((a + b) / 2); };
    return wxColour(half(text.Red(), ground.Red()), half(text.Green(), ground.Green()),
                    half(text.Blue(), ground.Blue()));
}
