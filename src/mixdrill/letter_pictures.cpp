/*
 * Maps the 65 letter-shape variants to their keys and names by counting through the per-key
 * variant table, and builds the picture paths on the disc.
 */
#include "mixdrill/letter_pictures.h"

namespace lx::mixdrill {

namespace {

// Variants per key, a to z.
constexpr int perKey[26] = {2, 4, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 2, 2, 3, 3, 2, 3, 3, 2, 3, 2, 3, 4, 3, 3};

}  // namespace

int variantsOfKey(int keyNumber) { return keyNumber >= 1 && keyNumber <= 26 ? perKey[keyNumber - 1] : 0; }

// Walks the keys and takes away each key's count until n falls within one. Example: n = 5 is past
// a's 2, leaving 3, which lies within b's 4, so the key is 2.
int keyNumberOfVariant(int n) {
    if (n < 1 || n > variantCount) return 0;
    for (int k = 0; k < 26; ++k) {
        if (n <= perKey[k]) return k + 1;
        n -= perKey[k];
    }
    return 0;
}

// first is the number of the key's first variant. For n = 5 it is 1 + 2 = 3, which gives "b" and
// variant 5 − 3 + 1 = 3, so "b3".
std::string letterVariant(int n) {
    const int key = keyNumberOfVariant(n);
    if (!key) return {};
    int first = 1;
    for (int k = 1; k < key; ++k) first += perKey[k - 1];
    return std::string(1, static_cast<char>('a' + key - 1)) + std::to_string(n - first + 1);
}

int keyNumberOfKey(int keyAscii) {
    if (keyAscii >= 'a' && keyAscii <= 'z') return keyAscii - 'a' + 1;
    if (keyAscii >= 'A' && keyAscii <= 'Z') return keyAscii - 'A' + 1;
    return 0;
}

// keyNumber is not range-checked here; the callers shown pass only 1 to 26.
std::string letterKeyPicture(std::string_view discRoot, int keyNumber) {
    return std::string(discRoot) + "lxtyp\\" + static_cast<char>('a' + keyNumber - 1) + ".bmp";
}

std::string letterVariantPicture(std::string_view discRoot, std::string_view variant) {
    return std::string(discRoot) + "lxtyp\\" + std::string(variant) + ".bmp";
}

}  // namespace lx::mixdrill
