// stb_image compiled into the program, so its decoders run under the
// sanitizers and, in the fuzz target, with coverage (the Debian library is
// built with neither); the program's definitions take the library's place.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
