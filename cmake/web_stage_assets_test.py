#!/usr/bin/env python3
"""Tests of cmake/web-stage-assets.py on a small asset folder: which recordings ship as
Ogg Vorbis and which stay WAV, and the pictures' pixels kept.

  python3 cmake/web_stage_assets_test.py
"""

import contextlib
import importlib.util
import io
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import unittest.mock
import wave
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("stage", os.path.join(HERE, "web-stage-assets.py"))
stage = importlib.util.module_from_spec(spec)
spec.loader.exec_module(stage)


def write_wav(path, frames, rate=22050):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(b"".join(struct.pack("<h", (i * 37) % 2000 - 1000) for i in range(frames)))


def write_png(path, width, height):
    """An 8-bit RGBA picture, stored without compression."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    rows = b"".join(b"\0" + bytes((x * 7 + y) % 256 for x in range(width * 4)) for y in range(height))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(rows, 0)) + chunk(b"IEND", b""))


def png_pixels(path):
    """The unfiltered rows of a non-interlaced 8-bit RGBA PNG (filters 0 to 4)."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, header = 8, b"", None
    while pos < len(data):
        size, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + size]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + size
    width, height = header[0], header[1]
    raw, stride, out, prev = zlib.decompress(idat), header[0] * 4, [], bytearray(header[0] * 4)
    for y in range(height):
        kind, row = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = row[i - 4] if i >= 4 else 0
            b, c = prev[i], prev[i - 4] if i >= 4 else 0
            if kind == 1:
                row[i] = (row[i] + a) % 256
            elif kind == 2:
                row[i] = (row[i] + b) % 256
            elif kind == 3:
                row[i] = (row[i] + (a + b) // 2) % 256
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) % 256
        out.append(bytes(row))
        prev = row
    return header, b"".join(out)


@unittest.skipUnless(shutil.which("sox") and shutil.which("optipng"), "sox and optipng make the web assets")
class StagedAssets(unittest.TestCase):
    def stage_with_lengths(self, lengths):
        """Stages a folder with recordings a (1000 frames) and b (3000), the checker
        reporting `lengths`; returns the staged folder's sounds and the output."""
        tmp = self.enterContext(tempfile.TemporaryDirectory())
        assets = os.path.join(tmp, "assets")
        for sub in ("bitmaps", "atlases", "sounds"):
            os.makedirs(os.path.join(assets, sub))
        write_png(os.path.join(assets, "bitmaps", "Picture.png"), 40, 30)
        with open(os.path.join(assets, "atlases", "Sheet.json"), "w") as f:
            f.write("{}")
        write_wav(os.path.join(assets, "sounds", "a.wav"), 1000)
        write_wav(os.path.join(assets, "sounds", "b.wav"), 3000)
        checker = os.path.join(tmp, "checker")
        with open(checker, "w") as f:
            f.write("#!/bin/sh\nprintf '%s\\n' " + " ".join(str(n) for n in lengths) + "\n")
        os.chmod(checker, 0o755)
        out = os.path.join(tmp, "staged")
        argv = ["stage", "--assets", assets, "--out", out, "--cache", os.path.join(tmp, "cache"),
                "--checker", checker, "--jobs", "2"]
        printed = io.StringIO()
        with unittest.mock.patch.object(sys, "argv", argv), contextlib.redirect_stdout(printed):
            self.assertEqual(stage.main(), 0)
        self.assets, self.out = assets, out
        return sorted(os.listdir(os.path.join(out, "sounds"))), printed.getvalue()

    def test_exact_lengths_ship_as_ogg(self):
        sounds, printed = self.stage_with_lengths([1000, 3000])
        self.assertEqual(sounds, ["a.ogg", "b.ogg"])
        self.assertIn("2 of 2 as Ogg Vorbis", printed)
        self.assertEqual(os.listdir(os.path.join(self.out, "atlases")), ["Sheet.json"])

    def test_a_recording_whose_ogg_length_differs_stays_wav(self):
        sounds, printed = self.stage_with_lengths([1000, 3008])
        self.assertEqual(sounds, ["a.ogg", "b.wav"])
        self.assertIn("kept as WAV, its Ogg length differs: b.wav (3008 decoded, 3000 recorded)", printed)
        with open(os.path.join(self.assets, "sounds", "b.wav"), "rb") as f:
            original = f.read()
        with open(os.path.join(self.out, "sounds", "b.wav"), "rb") as f:
            self.assertEqual(f.read(), original)

    def test_pictures_keep_their_pixels_and_kind(self):
        self.stage_with_lengths([1000, 3000])
        before = png_pixels(os.path.join(self.assets, "bitmaps", "Picture.png"))
        after = png_pixels(os.path.join(self.out, "bitmaps", "Picture.png"))
        self.assertEqual(after, before)

    def test_real_ogg_decodes_to_the_wav_length_with_sox(self):
        # The real encoder: sox's own reading of the Ogg file agrees with the WAV's length.
        self.stage_with_lengths([1000, 3000])
        ogg = os.path.join(self.out, "sounds", "b.ogg")
        frames = subprocess.run(["soxi", "-s", ogg], check=True, capture_output=True, text=True).stdout
        self.assertEqual(int(frames), 3000)


class WavFrames(unittest.TestCase):
    def test_frames_from_the_data_chunk(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "x.wav")
            write_wav(path, 1234)
            self.assertEqual(stage.wav_frames(path), 1234)
            with open(path, "wb") as f:
                f.write(b"RIFF\0\0\0\0WAVEjunk")
            with self.assertRaises(ValueError):
                stage.wav_frames(path)


if __name__ == "__main__":
    unittest.main()
