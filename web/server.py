#!/usr/bin/env python3
"""Serves the web build's site (build/web/site) for browsers.

  web/server.py [--root DIR] [--host ADDR] [--port N] [--cert FILE --key FILE] [--quiet]

Binds 127.0.0.1 unless --host names another address (a phone on the same network reaches
the machine's own address). With --cert and --key it serves HTTPS: browsers grant a page
from another machine its service worker, installing, device motion and threads only over
HTTPS (a page from localhost has them over plain HTTP). Every response carries the cross-origin isolation headers
(COOP, COEP, CORP), so the page may use threads; files go out with their MIME types,
gzip-compressed when the browser accepts it and it pays. Only files under the root are
served: no directory listings, no dot files, nothing outside it through `..` or links.
"""

import argparse
import email.utils
import gzip
import http.server
import os
import posixpath
import socket
import ssl
import sys
import threading
import urllib.parse

MIME_TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".ico": "image/x-icon",
    ".ogg": "audio/ogg",
    ".wav": "audio/wav",
    ".txt": "text/plain; charset=utf-8",
}
DEFAULT_TYPE = "application/octet-stream"

# Types worth compressing; the others (PNG, Ogg) are compressed already.
COMPRESSIBLE = ("text/", "application/javascript", "application/json", "application/manifest+json",
                "application/wasm", "image/svg+xml", "application/octet-stream", "audio/wav")
# A compressed body is sent only when it saves at least this share of the bytes.
MIN_SAVING = 0.05

ISOLATION_HEADERS = {
    "Cross-Origin-Opener-Policy": "same-origin",
    "Cross-Origin-Embedder-Policy": "require-corp",
    "Cross-Origin-Resource-Policy": "same-origin",
}


def mime_type(name):
    """The Content-Type for a file name."""
    return MIME_TYPES.get(os.path.splitext(name)[1].lower(), DEFAULT_TYPE)


def gzip_body(content_type, raw):
    """The gzip body to send for `raw` of `content_type`, or None when sending it plain is
    as good (a type compressed already, or too small a saving)."""
    if not content_type.startswith(COMPRESSIBLE):
        return None
    packed = gzip.compress(raw, compresslevel=9, mtime=0)
    return packed if len(packed) <= len(raw) * (1 - MIN_SAVING) else None


def accepts_gzip(header):
    """Whether an Accept-Encoding header admits gzip (a q of 0 refuses it)."""
    for part in (header or "").split(","):
        fields = [f.strip() for f in part.split(";")]
        if fields[0].lower() not in ("gzip", "*"):
            continue
        q = 1.0
        for field in fields[1:]:
            if field.lower().startswith("q="):
                try:
                    q = float(field[2:])
                except ValueError:
                    q = 0.0
        return q > 0
    return False


class SiteFiles:
    """The files under one root folder, with their compressed bodies kept while unchanged."""

    def __init__(self, root):
        self.root = os.path.realpath(root)
        self._gzip = {}
        self._lock = threading.Lock()

    def resolve(self, url_path):
        """The file for a URL path, or None when it is outside the root, hidden, or not
        there. A folder stands for its index.html; a folder without one is not served."""
        path = urllib.parse.unquote(url_path, errors="strict")
        if "\0" in path or "\\" in path:
            return None
        parts = [p for p in path.split("/") if p]
        if any(p == ".." or p.startswith(".") for p in parts):
            return None
        candidate = os.path.join(self.root, *parts)
        real = os.path.realpath(candidate)
        if real != self.root and not real.startswith(self.root + os.sep):
            return None
        if os.path.isdir(real):
            real = os.path.join(real, "index.html")
        return real if os.path.isfile(real) else None

    def warm_up(self):
        """Compresses every file of the site ahead of its first request (on a thread of its
        own), so a first visit waits for no compression."""
        def run():
            for folder, dirs, names in os.walk(self.root):
                dirs[:] = [d for d in dirs if not d.startswith(".")]
                for name in names:
                    file = os.path.join(folder, name)
                    try:
                        self.gzip_of(file, os.stat(file), mime_type(file))
                    except OSError:
                        pass  # gone meanwhile: compressed on request, if it comes back
        threading.Thread(target=run, daemon=True).start()

    def gzip_of(self, file, stat, content_type):
        """The compressed body of `file` (None when plain is as good), made once per version."""
        key = (file, stat.st_mtime_ns, stat.st_size)
        with self._lock:
            if key in self._gzip:
                return self._gzip[key]
        with open(file, "rb") as f:
            body = gzip_body(content_type, f.read())
        with self._lock:
            self._gzip[key] = body
        return body


class SiteHandler(http.server.BaseHTTPRequestHandler):
    """Answers GET and HEAD with the site's files; everything else is refused."""

    server_version = "TantrumSite/1"
    protocol_version = "HTTP/1.1"
    files = None  # a SiteFiles, set on the subclass made for one server
    quiet = False

    def do_GET(self):
        self.respond(send_body=True)

    def do_HEAD(self):
        self.respond(send_body=False)

    def respond(self, send_body):
        url = urllib.parse.urlsplit(self.path)
        try:
            file = self.files.resolve(url.path)
        except UnicodeDecodeError:
            file = None
        if file is None:
            self.send_plain(404, "Not found\n", send_body)
            return
        # A folder named without its slash: send the browser to the folder, so the page's
        # relative addresses resolve inside it.
        if not url.path.endswith("/") and os.path.basename(file) == "index.html" and \
                not url.path.endswith("index.html"):
            self.send_response(301)
            self.send_header("Location", url.path + "/" + (("?" + url.query) if url.query else ""))
            self.send_common_headers()
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        stat = os.stat(file)
        content_type = mime_type(file)
        etag = '"%x-%x"' % (stat.st_mtime_ns, stat.st_size)
        body_gzip = None
        if accepts_gzip(self.headers.get("Accept-Encoding")):
            body_gzip = self.files.gzip_of(file, stat, content_type)
        if body_gzip is not None:
            etag = etag[:-1] + '-gz"'
        if etag in [t.strip() for t in (self.headers.get("If-None-Match") or "").split(",")]:
            self.send_response(304)
            self.send_header("ETag", etag)
            self.send_common_headers()
            self.end_headers()
            return
        if body_gzip is not None:
            body = body_gzip
        else:
            with open(file, "rb") as f:
                body = f.read()
        self.send_response(200)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        if body_gzip is not None:
            self.send_header("Content-Encoding", "gzip")
        self.send_header("ETag", etag)
        self.send_header("Last-Modified", email.utils.formatdate(stat.st_mtime, usegmt=True))
        self.send_common_headers()
        self.end_headers()
        if send_body:
            self.wfile.write(body)

    def send_common_headers(self):
        for name, value in ISOLATION_HEADERS.items():
            self.send_header(name, value)
        # Always asked again (a 304 while unchanged): the service worker keeps the site
        # for offline starts, so the browser's own cache never serves an old build.
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("X-Content-Type-Options", "nosniff")

    def send_plain(self, status, text, send_body):
        body = text.encode()
        self.send_response(status)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.send_common_headers()
        self.end_headers()
        if send_body:
            self.wfile.write(body)

    def log_message(self, format, *args):
        if not self.quiet:
            super().log_message(format, *args)


class SiteServer(http.server.ThreadingHTTPServer):
    """A threading HTTP server on IPv4 or IPv6, as its address asks."""

    daemon_threads = True

    def __init__(self, address, handler):
        self.address_family = socket.AF_INET6 if ":" in address[0] else socket.AF_INET
        super().__init__(address, handler)


def make_server(root, host, port, quiet=False):
    """A server for `root` bound to host:port (port 0 picks a free one)."""
    files = SiteFiles(root)
    handler = type("BoundSiteHandler", (SiteHandler,), {"files": files, "quiet": quiet})
    server = SiteServer((host, port), handler)
    files.warm_up()
    return server


def address_line(host, port, scheme="http"):
    shown = f"[{host}]" if ":" in host else host
    return f"Serving Tantrum at {scheme}://{shown}:{port}/"


def serve_tls(httpd, cert, key):
    """Makes `httpd` answer over TLS with the certificate chain `cert` and its key."""
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.minimum_version = ssl.TLSVersion.TLSv1_2
    context.load_cert_chain(cert, key)
    # The handshake happens on the first read, in the thread of that connection, so a
    # client that never completes it holds up no other.
    httpd.socket = context.wrap_socket(httpd.socket, server_side=True, do_handshake_on_connect=False)


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description="Serves the web build's site.")
    parser.add_argument("--root", default=os.path.join(here, "..", "build", "web", "site"),
                        help="the site folder (default: build/web/site)")
    parser.add_argument("--host", default="127.0.0.1",
                        help="the address to listen on (default 127.0.0.1, this machine only)")
    parser.add_argument("--port", type=int, default=8080, help="the port (0: any free one)")
    parser.add_argument("--cert", help="a PEM certificate (chain): serve HTTPS")
    parser.add_argument("--key", help="the PEM private key of --cert")
    parser.add_argument("--quiet", action="store_true", help="no line per request")
    args = parser.parse_args(argv)
    if bool(args.cert) != bool(args.key):
        parser.error("--cert and --key go together")

    if not os.path.isfile(os.path.join(args.root, "index.html")):
        print(f"{args.root} has no index.html: build the site first (./scripts/web --no-serve)",
              file=sys.stderr)
        return 1
    try:
        server = make_server(args.root, args.host, args.port, args.quiet)
    except OSError as e:
        print(f"Cannot listen on {args.host}:{args.port}: {e.strerror}", file=sys.stderr)
        return 1
    scheme = "http"
    if args.cert:
        try:
            serve_tls(server, args.cert, args.key)
        except (OSError, ssl.SSLError) as e:
            print(f"Cannot use the certificate {args.cert} with the key {args.key}: {e}", file=sys.stderr)
            server.server_close()
            return 1
        scheme = "https"
    print(address_line(args.host, server.server_address[1], scheme), flush=True)
    if args.host in ("0.0.0.0", "::"):
        print("  (on every network interface: a phone opens this machine's network address)",
              flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
