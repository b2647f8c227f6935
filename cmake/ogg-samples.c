/* Prints the number of sample frames stb_vorbis (the decoder SDL_mixer's web build
   uses) decodes from each Ogg Vorbis file named, one number a line; -1 when it cannot. */
#include <stdio.h>

#include "stb_vorbis.h"

static long decodedFrames(const char* file) {
    int error = 0;
    stb_vorbis* v = stb_vorbis_open_filename(file, &error, NULL);
    if (!v)
        return -1;
    const int channels = stb_vorbis_get_info(v).channels;
    short buffer[4096];
    long frames = 0;
    int got;
    while ((got = stb_vorbis_get_samples_short_interleaved(v, channels, buffer, 4096)) > 0)
        frames += got;
    stb_vorbis_close(v);
    return frames;
}

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        printf("%ld\n", decodedFrames(argv[i]));
    return 0;
}
