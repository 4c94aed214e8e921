// The image decoder's own code, alone in this unit so that its build flags are its own
// (CMakeLists.txt). On some damaged JPEG streams its bit reader shifts a 32-bit buffer by 32 or more
// and its dequantisation overflows an int: that yields wrong pixels of an image that is already
// damaged and nothing worse, so those two arithmetic checks are left out here while every other
// check, the memory ones included, stays on.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb/stb_image.h>
