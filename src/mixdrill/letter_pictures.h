#pragma once
// The names and numbers of the letter pictures in the data folder: one picture per key
// (letterKeyPicture, lxtyp\a.bmp to lxtyp\z.bmp) and one per shape variant (letterVariant,
// lxtyp\a1.bmp to lxtyp\z3.bmp), the variants numbered 1 to 65 by key, then by variant.
#include <string>
#include <string_view>

namespace lx::mixdrill {

inline constexpr int variantCount = 65;

// How many variants key k (1 = a to 26 = z) has.
int variantsOfKey(int keyNumber);
// The variant of number n (1 to 65): "a1" for 1, "z3" for 65; "" outside 1 to 65.
std::string letterVariant(int n);
// The key number (1 = a to 26 = z) of variant number n; 0 outside 1 to 65.
int keyNumberOfVariant(int n);
// The key number of a typed key, either case (97 to 122, 65 to 90); 0 for any other key.
int keyNumberOfKey(int keyAscii);

// Paths on the disc: discRoot & "lxtyp\" & name & ".bmp".
std::string letterKeyPicture(std::string_view discRoot, int keyNumber);  // lower-case letter
std::string letterVariantPicture(std::string_view discRoot, std::string_view variant);

}  // namespace lx::mixdrill
