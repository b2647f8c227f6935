#!/usr/bin/env python3
"""Assembles the web build's site and reports its first download.

Copies the page, both programs (tantrum.* without threads, tantrum-mt.* with them), the
asset package, the manifest and its icons into a new folder, writes the service worker
with the build's version (a hash of every other file of the site) and its file lists,
then puts the new folder in place of the old one. Prints what a first visit downloads
before the menu, compressed as web/server.py serves it.
"""

import argparse
import hashlib
import json
import os
import shutil
import sys

PROGRAMS = {
    "single": ["tantrum.js", "tantrum.wasm"],
    "threads": ["tantrum-mt.js", "tantrum-mt.wasm", "tantrum-mt.worker.js"],
}
PACKAGE = ["tantrum.data"]
ICONS = ["icon-192.png", "icon-512.png"]
# What a page loads before the menu besides its program (the browser fetches the
# manifest's icons itself, later; the service worker's own fetches are answered 304).
PAGE_LOAD = ["index.html", "manifest.webmanifest", "sw.js"] + PACKAGE


def site_version(site, names):
    """A hash of the named files' names and contents: it changes whenever one does."""
    digest = hashlib.sha256()
    for name in sorted(names):
        digest.update(name.encode() + b"\0")
        with open(os.path.join(site, name), "rb") as f:
            digest.update(f.read())
        digest.update(b"\0")
    return digest.hexdigest()[:16]


def served_size(server, path):
    """The bytes the server sends for a file to a browser that accepts gzip."""
    with open(path, "rb") as f:
        raw = f.read()
    packed = server.gzip_body(server.mime_type(path), raw)
    return len(packed if packed is not None else raw)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, help="the web build folder")
    parser.add_argument("--page", required=True, help="the page (index.html)")
    parser.add_argument("--web", required=True, help="the source folder of the site's own files")
    parser.add_argument("--out", required=True, help="the site folder (replaced whole)")
    args = parser.parse_args()

    sys.path.insert(0, args.web)
    import server  # web/server.py: the same MIME types and compression as served

    if not os.path.isfile(args.page):
        print(f"The page {args.page} is missing", file=sys.stderr)
        return 1
    new = args.out + ".new"
    shutil.rmtree(new, ignore_errors=True)
    os.makedirs(new)
    shutil.copy2(args.page, os.path.join(new, "index.html"))
    shutil.copy2(os.path.join(args.web, "manifest.webmanifest"), new)
    for name in PROGRAMS["single"] + PROGRAMS["threads"] + PACKAGE + ICONS:
        shutil.copy2(os.path.join(args.build, name), os.path.join(new, name))

    common = ["index.html", "manifest.webmanifest"] + PACKAGE + ICONS
    version = site_version(new, common + PROGRAMS["single"] + PROGRAMS["threads"])
    files = {"common": common, "single": PROGRAMS["single"], "threads": PROGRAMS["threads"]}
    with open(os.path.join(args.web, "sw.js"), encoding="utf-8") as f:
        worker = f.read()
    for placeholder in ("__TANTRUM_BUILD__", "__TANTRUM_FILES__"):
        if placeholder not in worker:
            print(f"web/sw.js lacks {placeholder}", file=sys.stderr)
            return 1
    worker = worker.replace("__TANTRUM_BUILD__", version)
    worker = worker.replace("__TANTRUM_FILES__", json.dumps(files))
    with open(os.path.join(new, "sw.js"), "w", encoding="utf-8") as f:
        f.write(worker)

    old = args.out + ".old"
    shutil.rmtree(old, ignore_errors=True)
    if os.path.exists(args.out):
        os.rename(args.out, old)
    os.rename(new, args.out)
    shutil.rmtree(old, ignore_errors=True)

    print(f"Site {args.out} (build {version})")
    for variant, label in (("threads", "with threads"), ("single", "without threads")):
        names = PAGE_LOAD + PROGRAMS[variant]
        total = sum(served_size(server, os.path.join(args.out, n)) for n in names)
        print(f"  first download {label}: {total / 1e6:.2f} MB as served "
              f"({', '.join(f'{n} {served_size(server, os.path.join(args.out, n)) / 1e6:.2f}' for n in names)})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
