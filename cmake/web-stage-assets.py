#!/usr/bin/env python3
"""Stages the game's assets for the web build's file package.

Copies the atlases (atlases/*.json) of a native build, the pictures (bitmaps/*.png)
recompressed by optipng without any change of pixels or pixel format (the game's fast
decoder reads 8-bit RGB and RGBA), and turns every recording (sounds/*.wav) into Ogg Vorbis, which SDL_mixer's bundled decoder
reads, to keep the first download small. A recording stays a WAV when the Ogg file does
not decode to exactly its number of samples (so loops keep their seams); the game looks
for sounds/<name>.ogg first, then sounds/<name>.wav. Conversions are kept in a cache
folder and made again only when their WAV changes.
"""

import argparse
import concurrent.futures
import os
import shutil
import struct
import subprocess
import sys

OGG_QUALITY = "4"


def wav_frames(path):
    """The number of sample frames in a PCM WAV file (its data chunk over its frame size)."""
    with open(path, "rb") as f:
        header = f.read(12)
        if header[:4] != b"RIFF" or header[8:12] != b"WAVE":
            raise ValueError(f"{path} is not a WAV file")
        frame = None
        while True:
            chunk = f.read(8)
            if len(chunk) < 8:
                raise ValueError(f"{path} has no data chunk")
            name, size = chunk[:4], struct.unpack("<I", chunk[4:])[0]
            if name == b"fmt ":
                fmt = f.read(size)
                channels, bits = struct.unpack("<H", fmt[2:4])[0], struct.unpack("<H", fmt[14:16])[0]
                frame = channels * bits // 8
                if size % 2:
                    f.read(1)
            elif name == b"data":
                if not frame:
                    raise ValueError(f"{path} has its data before its format")
                return size // frame
            else:
                f.seek(size + (size % 2), os.SEEK_CUR)


def up_to_date(target, source):
    return os.path.exists(target) and os.path.getmtime(target) >= os.path.getmtime(source)


def encode(wav, cache):
    """The cached Ogg file for `wav`, made by sox when the WAV is newer."""
    ogg = os.path.join(cache, os.path.splitext(os.path.basename(wav))[0] + ".ogg")
    if not up_to_date(ogg, wav):
        tmp = ogg + ".tmp.ogg"
        subprocess.run(["sox", wav, "-C", OGG_QUALITY, tmp], check=True)
        os.replace(tmp, ogg)
    return ogg


def recompress(png, cache):
    """The cached recompressed copy of `png`, made again when the picture is newer."""
    out = os.path.join(cache, os.path.basename(png))
    if not up_to_date(out, png):
        tmp = out + ".tmp.png"
        subprocess.run(["optipng", "-quiet", "-nx", "-o2", "-strip", "all", "-out", tmp, "--", png],
                       check=True)
        os.replace(tmp, out)
    return out


def decoded_frames(checker, oggs):
    """The sample frames stb_vorbis decodes from each file, in order."""
    out = subprocess.run([checker, *oggs], check=True, capture_output=True, text=True).stdout
    return [int(line) for line in out.split()]


def convert_all(folder, suffix, cache, convert, jobs):
    """The files of `folder` ending in `suffix`, sorted, and their conversions by
    `convert(file, cache)`, made on `jobs` threads."""
    os.makedirs(cache, exist_ok=True)
    files = sorted(os.path.join(folder, n) for n in os.listdir(folder) if n.endswith(suffix))
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        return files, list(pool.map(lambda f: convert(f, cache), files))


def copy_tree(src, dst, suffix):
    os.makedirs(dst, exist_ok=True)
    for name in sorted(os.listdir(src)):
        if name.endswith(suffix):
            shutil.copy2(os.path.join(src, name), os.path.join(dst, name))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", required=True, help="the native build's assets folder")
    parser.add_argument("--out", required=True, help="the staged folder (replaced)")
    parser.add_argument("--cache", required=True, help="where the conversions are kept")
    parser.add_argument("--checker", required=True, help="the program printing decoded lengths")
    parser.add_argument("--jobs", type=int, default=6)
    args = parser.parse_args()

    shutil.rmtree(args.out, ignore_errors=True)
    copy_tree(os.path.join(args.assets, "atlases"), os.path.join(args.out, "atlases"), ".json")

    pngs, recompressed = convert_all(os.path.join(args.assets, "bitmaps"), ".png",
                                     os.path.join(args.cache, "bitmaps"), recompress, args.jobs)
    os.makedirs(os.path.join(args.out, "bitmaps"))
    for png in recompressed:
        shutil.copy2(png, os.path.join(args.out, "bitmaps"))
    before = sum(os.path.getsize(p) for p in pngs)
    after = sum(os.path.getsize(p) for p in recompressed)
    print(f"Pictures: {len(pngs)}, {before / 1e6:.1f} MB recompressed to {after / 1e6:.1f} MB")

    sounds_out = os.path.join(args.out, "sounds")
    os.makedirs(sounds_out)
    wavs, oggs = convert_all(os.path.join(args.assets, "sounds"), ".wav",
                             os.path.join(args.cache, "sounds"), encode, args.jobs)
    decoded = decoded_frames(args.checker, oggs)

    kept = []
    wav_bytes = ogg_bytes = 0
    for wav, ogg, frames in zip(wavs, oggs, decoded):
        wav_bytes += os.path.getsize(wav)
        if frames == wav_frames(wav):
            shutil.copy2(ogg, sounds_out)
            ogg_bytes += os.path.getsize(ogg)
        else:
            shutil.copy2(wav, sounds_out)
            ogg_bytes += os.path.getsize(wav)
            kept.append(f"{os.path.basename(wav)} ({frames} decoded, {wav_frames(wav)} recorded)")
    print(f"Recordings: {len(wavs) - len(kept)} of {len(wavs)} as Ogg Vorbis, "
          f"{wav_bytes / 1e6:.1f} MB of WAV to {ogg_bytes / 1e6:.1f} MB")
    for line in kept:
        print(f"  kept as WAV, its Ogg length differs: {line}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
